#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Window/Mouse.hpp>
#include <cmath>
#include <string>

#include "board/BoardLayout.h"
#include "game/ControlButtons.h"
#include "game/MainGameMode.h"
#include "render/ButtonId.h"
#include "render/Colours.h"
#include "render/CursorFrame.h"
#include "render/DrawnButton.h"
#include "render/HeaderNames.h"
#include "render/HeaderNumbers.h"
#include "render/HeaderTexts.h"
#include "render/LayoutView.h"
#include "render/LinkLine.h"
#include "render/TerritoryDrawing.h"
#include "render/TextTag.h"

namespace {

// Where the count tag of a button at its limit stands: in from the button's right edge, and half
// out over its top edge, clear of the label.
const sf::Vector2f kTagInset(6.0f, 7.0f);

}  // namespace

// Each step paints over the ones before it.
void CMainGameMode::Draw(sf::RenderWindow& window) {
    ShowControls();
    pointer = LayoutPoint(window, sf::Mouse::getPosition(window));
    const std::wstring noteNow = Note();
    shown = ShownFrame{session.Revision(), changes, ViewAt(pointer), !noteNow.empty()};
    const Board& board = session.GameBoard();
    const GameState& state = session.State();
    const CellIndex hovered = PointedCell(pointer);

    DrawButtons(window, pointer.x, pointer.y);
    DrawNewGameButton(window);
    DrawLimitsReached(window);
    if (settings.HighlightFiefOnHover) {
        DrawFiefHighlight(window, board, hovered, territorySprites, settings);
    }
    const PointerPicture picture = PointerPictureAt(hovered);
    DrawPreviewLink(window, picture);
    DrawTerritories(window, board, settings, atlas);
    DrawToolMarks(window);
    if (state.phase == GamePhase::Exploration) {
        const BunnySlot slot = SlotOfBunny(state.activeBunny);
        window.draw(bunnyInfoSprites[slot >= 0 ? slot : SlotOfBunny(Bunny::Black)]);
    }
    DrawPointerPicture(window, picture);
    if (cursorShown) {
        DrawCursorFrame(window, cursor.Cell(), settings);
    }
    DrawHeaderNumbers(window);
    DrawHeaderNames(window);
    DrawKeyTags(window);
    DrawRoundAndPhase(window);
    DrawSheetButton(window);
    // Only while undo or redo can do something.
    if (session.CanUndo() || session.CanRedo()) {
        window.draw(undoHint);
    }
    if (!noteNow.empty()) {
        boardNote.Draw(window, noteNow);
    }
    KeepScoreSheetUp();
    EndOfGameTick(window);
    OfferSavedGame(window);
    TellIfCannotSave();
}

// What the territory under the pointer shows: the active bunny's spot while exploring; while
// building, the tool in hand where it would stand, or the "no" sign where it may not be used.
// Nothing follows the pointer off the board, or within a territory.
PointerPicture CMainGameMode::PointerPictureAt(CellIndex hovered) const {
    if (!IsCell(hovered)) {
        return {};
    }
    if (session.State().phase == GamePhase::Exploration) {
        return {PointerPicture::Kind::Spot, hovered};
    }
    if (session.State().phase != GamePhase::Construction || session.Tool() == BuildingType::None) {
        return {};
    }
    if (!session.ToolFits(hovered)) {
        return {PointerPicture::Kind::NoSign, hovered};
    }
    return {PointerPicture::Kind::Building, hovered};
}

// The partner of a waiting tower shows the link it would make, beneath the pictures as links are.
void CMainGameMode::DrawPreviewLink(sf::RenderWindow& window, const PointerPicture& picture) {
    const CellIndex tower = session.WaitingTower();
    if (picture.kind == PointerPicture::Kind::Building &&
        session.Tool() == BuildingType::SkyTower && IsCell(tower)) {
        DrawLinkLine(window, CellCentre(tower, settings), CellCentre(picture.cell, settings),
                     session.GameBoard()[tower].owner);
    }
}

// A spot or building not placed yet is drawn see-through, the "no" sign as it is.
void CMainGameMode::DrawPointerPicture(sf::RenderWindow& window, const PointerPicture& picture) {
    switch (picture.kind) {
        case PointerPicture::Kind::None:
            break;
        case PointerPicture::Kind::Spot:
            DrawOnTerritory(window, atlas.SpotSprite(session.State().activeBunny), picture.cell,
                            SpotOffset(settings), settings, PreviewTint);
            break;
        case PointerPicture::Kind::Building:
            DrawOnTerritory(window, atlas.BuildingSprite(session.Tool()), picture.cell,
                            BuildingOffset(session.Tool(), settings), settings, PreviewTint);
            break;
        case PointerPicture::Kind::NoSign:
            DrawOnTerritory(window, atlas.Sprite(AtlasSprite::NoSign), picture.cell,
                            NoSignOffset(settings), settings);
            break;
    }
}

// A building button that takes no new tool because all its buildings are on the board looks
// out of use, and a tag on its top right corner, above its label, says why: "6/6".
void CMainGameMode::DrawLimitsReached(sf::RenderWindow& window) {
    for (const BuildingLimit& limit : session.Limits()) {
        const ButtonId button = ButtonOfControl(limit.control);
        if (!limit.Reached() || !IsButtonEnabled(button) || IsButtonActive(button)) {
            continue;
        }
        const sf::IntRect area = ButtonArea(button);
        sf::RectangleShape cover(sf::Vector2f(area.width, area.height));
        cover.setPosition(area.left, area.top);
        cover.setFillColor(LimitReachedCover);
        window.draw(cover);

        limitText.setString(std::to_string(limit.built) + "/" + std::to_string(limit.limit));
        const sf::Vector2f tagSize = TagSize(limitText);
        DrawTag(window, limitText,
                {static_cast<float>(area.left) + area.width - kTagInset.x - tagSize.x,
                 area.top - kTagInset.y},
                LimitTagFill);
    }
}

bool CMainGameMode::FrameOutdated() {
    // A failed save is told at the end of a frame.
    return session.AwaitsParchments() || finalMessageDue || session.SaveProblem() || !shown ||
           shown->revision != session.Revision() || shown->changes != changes ||
           shown->pointer != ViewAt(pointer) || shown->noteShown != !Note().empty();
}

CMainGameMode::PointerView CMainGameMode::ViewAt(sf::Vector2i point) const {
    PointerView view;
    view.button = ButtonAt(point.x, point.y);
    const CellIndex hovered = PointedCell(point);
    const Board& board = session.GameBoard();
    if (settings.HighlightFiefOnHover && IsCell(hovered) && board[hovered].fiefIndex >= 0) {
        view.fiefOwner = OwnerOrCampBunny(board[hovered]);
        view.fiefIndex = board[hovered].fiefIndex;
    }
    view.picture = PointerPictureAt(hovered);
    view.cursorShown = cursorShown;
    view.onSheetButton = InSheetButton(point.x, point.y);
    view.newGameLit = NewGameButtonArea(settings).contains(point);
    return view;
}

// A bunny's numbers show only while its header button is enabled.
void CMainGameMode::DrawHeaderNumbers(sf::RenderWindow& window) {
    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        if (!IsButtonEnabled(kBunnyButtons[slot])) {
            continue;
        }
        const BunnyColor bunny = BunnyOfSlot(slot);
        scoreTexts[slot].setString(ScoreText(session.State().ScoreOf(bunny)));
        PlaceHeaderNumber(scoreTexts[slot], header[slot].scoreTextX, header[slot]);
        window.draw(scoreTexts[slot]);
        fiefTexts[slot].setString(std::to_string(session.State().FiefCount(bunny)));
        PlaceHeaderNumber(fiefTexts[slot], header[slot].fiefTextX, header[slot]);
        window.draw(fiefTexts[slot]);
    }
}

void CMainGameMode::DrawNewGameButton(sf::RenderWindow& window) {
    const sf::IntRect area = NewGameButtonArea(settings);
    DrawDrawnButton(window, newGameLabel, area, area.contains(pointer));
}

// Each player's name beside their bunny, shortened to its place on the panel.
void CMainGameMode::DrawHeaderNames(sf::RenderWindow& window) {
    const std::array<HeaderPlace, kBunnyCount> header = HeaderPlaces(settings);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const std::wstring& name = session.NameOf(BunnyOfSlot(slot));
        if (name.empty()) {
            continue;
        }
        sf::Text& text = nameTexts[slot];
        const sf::FloatRect area = HeaderNameArea(header[slot], settings);
        const auto widthOf = [&text](std::wstring_view shown) {
            text.setString(sf::String(std::wstring(shown)));
            return text.getGlobalBounds().width;
        };
        text.setString(sf::String(ShortenedToWidth(name, area.width, widthOf)));
        // The text's own top is above its letters: its letters start at the area's top.
        text.setPosition(area.left, area.top - std::round(text.getLocalBounds().top / shownScale));
        window.draw(text);
    }
}

void CMainGameMode::DrawRoundAndPhase(sf::RenderWindow& window) {
    const GameState& state = session.State();
    roundText.setString(RoundText(state.round));
    window.draw(roundText);
    window.draw(
        atlas.Sprite(state.round % 2 != 0 ? AtlasSprite::LeftArrow : AtlasSprite::RightArrow));
    switch (state.phase) {
        case GamePhase::Exploration:
            window.draw(atlas.Sprite(AtlasSprite::ExplorationLabel));
            break;
        case GamePhase::Construction:
            window.draw(atlas.Sprite(AtlasSprite::ConstructionLabel));
            break;
        case GamePhase::GameOver:
            window.draw(atlas.Sprite(AtlasSprite::GameOverLabel));
            break;
    }
}
