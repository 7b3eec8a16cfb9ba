#include <SFML/Graphics/RectangleShape.hpp>
#include <cmath>

#include "common/Texts.h"
#include "common/Ticks.h"
#include "common/Translation.h"
#include "game/MainGameMode.h"
#include "record/MoveNotes.h"
#include "render/Colours.h"
#include "render/LayoutView.h"

namespace {

// How long a note of undo or redo stays on the board.
constexpr uint32_t kNoteMilliseconds = 2000;

constexpr float kSheetButtonHeight = 22.0f;
constexpr float kSheetButtonGap = 3.0f;  // below the Remove bld. button
constexpr unsigned kSheetButtonTextSize = 13;

}  // namespace

void CMainGameMode::ToggleScoreSheet() {
    scoreSheet.Toggle(session, session.Revision());
}

void CMainGameMode::ShowScoreSheet() {
    scoreSheet.Show(session, session.Revision());
}

void CMainGameMode::Uncovered() {
    scoreSheet.Forget();
    ++changes;
}

void CMainGameMode::KeepScoreSheetUp() {
    scoreSheet.KeepUp(session, session.Revision());
}

void CMainGameMode::Undo() {
    const std::vector<Move> step = session.Undo();
    if (const Move* named = NamingMove(step)) {
        ShowNote(UndoneNote(MoveText(*named)));
    }
}

void CMainGameMode::Redo() {
    const std::vector<Move> step = session.Redo();
    if (const Move* named = NamingMove(step)) {
        ShowNote(RedoneNote(MoveText(*named)));
    }
}

void CMainGameMode::ShowNote(std::wstring text) {
    note = std::move(text);
    noteUntil = GetTickCount() + kNoteMilliseconds;
    ++changes;
}

std::wstring CMainGameMode::Note() const {
    // As a signed difference, which stays right across a wrap of the tick count.
    const bool showing = static_cast<int32_t>(noteUntil - GetTickCount()) > 0;
    return showing ? note : std::wstring();
}

// In the gap under the Remove bld. button, as wide as the buttons; the undo hint stands below it.
void CMainGameMode::SetUpSheetButton() {
    const float top = static_cast<float>(int64_t{settings.BtnRemoveAllY} + settings.AllBtnHeight) +
                      kSheetButtonGap;
    sheetButton = {static_cast<float>(settings.AllBtnX), top,
                   static_cast<float>(settings.AllBtnWidth), kSheetButtonHeight};
    sheetButtonText.setFont(frame.Font());
    sheetButtonText.setFillColor(LimitTagFill);
    // TRANSLATORS: the button that opens the score sheet; F2 does the same.
    sheetButtonText.setString(sf::String(Translate(N_(L"Score sheet (F2)"))));
    unsigned size = kSheetButtonTextSize;
    SetTextSize(sheetButtonText, size, shownScale);
    while (sheetButtonText.getGlobalBounds().width > sheetButton.width - 8 && size > 8) {
        SetTextSize(sheetButtonText, --size, shownScale);
    }
    const sf::FloatRect bounds = sheetButtonText.getLocalBounds();
    sheetButtonText.setOrigin(std::round(bounds.left + bounds.width / 2),
                              std::round(bounds.top + bounds.height / 2));
    sheetButtonText.setPosition(std::round(sheetButton.left + sheetButton.width / 2),
                                std::round(sheetButton.top + sheetButton.height / 2));
}

bool CMainGameMode::InSheetButton(int32_t x, int32_t y) const {
    return scoreSheet.Available() &&
           sheetButton.contains(static_cast<float>(x), static_cast<float>(y));
}

void CMainGameMode::DrawSheetButton(sf::RenderTarget& target,
                                    std::optional<sf::Vector2i> pointerAt) {
    if (!scoreSheet.Available()) {
        return;
    }
    sf::RectangleShape button({sheetButton.width - 2, sheetButton.height - 2});
    button.setPosition(sheetButton.left + 1, sheetButton.top + 1);
    button.setFillColor(pointerAt && InSheetButton(pointerAt->x, pointerAt->y) ? ButtonHoverTint
                                                                               : sf::Color::White);
    button.setOutlineColor(LimitTagFill);
    button.setOutlineThickness(1);
    target.draw(button);
    target.draw(sheetButtonText);
}
