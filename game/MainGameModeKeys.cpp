#include <algorithm>
#include <cmath>
#include <cstdint>

#include "board/BoardLayout.h"
#include "common/Translation.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/KeysCardDlg.h"
#include "game/MainGameMode.h"
#include "render/Colours.h"
#include "render/DrawnButton.h"
#include "render/LayoutView.h"
#include "render/TextTag.h"

namespace {

constexpr unsigned kKeyTagTextSize = 12;
// A strip button's tag stands left of it, in the strip's margin, so that the button stays as
// painted; a bunny's tag stands inside its panel's top right corner, above the numbers.
constexpr float kStripTagGap = 6.0f;
const sf::Vector2f kPanelTagInset(4.0f, 3.0f);
constexpr float kKeyTagFrame = 1.0f;
// Under the board, centred: where the keys card is.
constexpr unsigned kKeysHintTextSize = 14;
const sf::Color kKeysHintColour(90, 40, 50);

}  // namespace

GameModeId CMainGameMode::OnKeyCommand(const KeyCommand& command) {
    if (const auto* press = std::get_if<keys::PressButton>(&command)) {
        // A key presses its button only where a click could.
        if (IsButtonEnabled(press->button) && IsButtonActive(press->button)) {
            return PressButton(press->button);
        }
    } else if (const auto* move = std::get_if<keys::MoveCursor>(&command)) {
        ShowCursor();
        cursor.Step(move->step);
    } else if (std::holds_alternative<keys::ActOnCursor>(command)) {
        // Hidden, the cursor first shows where the key would act.
        if (cursorShown) {
            OnTerritoryClick(cursor.Cell());
        }
        ShowCursor();
    } else if (std::holds_alternative<keys::DropTool>(command)) {
        session.PutToolDown();
    } else if (std::holds_alternative<keys::ShowKeys>(command)) {
        ShowKeysCard();
    } else if (std::holds_alternative<keys::Undo>(command)) {
        Undo();
    } else if (std::holds_alternative<keys::Redo>(command)) {
        Redo();
    } else if (std::holds_alternative<keys::ToggleScoreSheet>(command)) {
        ToggleScoreSheet();
    } else if (std::holds_alternative<keys::NewGame>(command)) {
        AskNewGame();
    } else if (std::holds_alternative<keys::ShowHistory>(command)) {
        ToggleHistory();
    } else if (const auto* coordinates = std::get_if<keys::EnterCoordinates>(&command)) {
        Ask(session.TypeLetter(coordinates->letter));
    }
    return GameMode::kMainMode;
}

void CMainGameMode::ShowKeysCard() {
    CKeysCardDlg card;
    for (int row = 0; row < kKeysCardRowCount; ++row) {
        card.keyNames[row] = Translate(KeysCardName(static_cast<KeysCardRow>(row)));
    }
    if (card.DoModal(ui) == kIdOk && card.AboutAsked()) {
        CAboutDlg about;
        about.DoModal(ui);
    }
}

// The keyboard takes over from the pointer where the pointer is, when it is on the board.
void CMainGameMode::ShowCursor() {
    if (!cursorShown) {
        cursor.MoveTo(CellAtPoint({pointer.x, pointer.y}, settings));
        cursorShown = true;
    }
}

void CMainGameMode::FollowPointer(sf::Vector2i point) {
    if (point == pointer) {
        return;
    }
    pointer = point;
    cursorShown = false;
    cursor.MoveTo(CellAtPoint({point.x, point.y}, settings));
}

CellIndex CMainGameMode::PointedCell(sf::Vector2i point) const {
    return cursorShown ? cursor.Cell() : CellAtPoint({point.x, point.y}, settings);
}

void CMainGameMode::SetUpKeyTags() {
    keysHint.setFont(frame.Font());
    keysHint.setFillColor(kKeysHintColour);
    keysHint.setString(
        sf::String(Translate(N_(L"F1: all keys, and the commands without a button"))));
    const sf::IntRect room = KeysHintArea(settings);
    FitTextInArea(keysHint, room, kKeysHintTextSize, shownScale);
    const sf::FloatRect bounds = keysHint.getLocalBounds();
    keysHint.setOrigin(std::round(bounds.left + bounds.width / 2),
                       std::round(bounds.top + bounds.height / 2));
    // In 64 bits: a settings file can put these anywhere a 32-bit number reaches.
    keysHint.setPosition(static_cast<float>(room.left + int64_t{room.width} / 2),
                         static_cast<float>(room.top + int64_t{room.height} / 2));

    keyTags.clear();
    for (ButtonId id : ButtonsWithKeys()) {
        const std::optional<std::wstring_view> name = ButtonKeyName(id);
        if (!name) {
            continue;
        }
        sf::Text text;
        text.setFont(frame.Font());
        text.setFillColor(KeyTagInk);
        text.setString(sf::String(Translate(*name)));
        SetTextSize(text, kKeyTagTextSize, shownScale);
        keyTags.emplace_back(id, text);
    }
}

// Each usable button shows its key on a tag; a button that takes no click now (greyed, at its
// limit, a bunny outside Exploration), whose key does nothing either, shows none.
void CMainGameMode::DrawKeyTags(sf::RenderTarget& target) {
    target.draw(keysHint);
    for (auto& [id, text] : keyTags) {
        if (!IsButtonEnabled(id) || !IsButtonActive(id)) {
            continue;
        }
        const sf::IntRect area = ButtonArea(id);
        const sf::Vector2f size = TagSize(text);
        const bool panel =
            std::find(kBunnyButtons.begin(), kBunnyButtons.end(), id) != kBunnyButtons.end();
        const sf::Vector2f at =
            panel ? sf::Vector2f(
                        static_cast<float>(area.left) + area.width - kPanelTagInset.x - size.x,
                        static_cast<float>(area.top) + kPanelTagInset.y)
                  : sf::Vector2f(static_cast<float>(area.left) - kStripTagGap - size.x,
                                 std::round(area.top + (area.height - size.y) / 2));
        DrawTag(target, text, at, KeyTagFill, kKeyTagFrame);
    }
}
