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
        DrawFiefHighlight(window, board, hovered, frame.Highlights(), settings);
    }
    const PointerPicture picture = PointerPictureAt(hovered);
    DrawPreviewLink(window, picture);
    frame.DrawBoard(window, session);
    DrawToolMarks(window);
    DrawPointerPicture(window, picture);
    if (cursorShown) {
        DrawCursorFrame(window, cursor.Cell(), settings);
    }
    frame.DrawHeaderNumbers(window, session);
    frame.DrawHeaderNames(window, session);
    DrawKeyTags(window);
    frame.DrawRoundAndPhase(window, state);
    DrawSheetButton(window);
    DrawHistoryButton(window);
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
            DrawOnTerritory(window, frame.Atlas().SpotSprite(session.State().activeBunny),
                            picture.cell, SpotOffset(settings), settings, PreviewTint);
            break;
        case PointerPicture::Kind::Building:
            DrawOnTerritory(window, frame.Atlas().BuildingSprite(session.Tool()), picture.cell,
                            BuildingOffset(session.Tool(), settings), settings, PreviewTint);
            break;
        case PointerPicture::Kind::NoSign:
            DrawOnTerritory(window, frame.Atlas().Sprite(AtlasSprite::NoSign), picture.cell,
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
    view.onHistoryButton = HistoryButton().contains(point);
    return view;
}

void CMainGameMode::DrawNewGameButton(sf::RenderWindow& window) {
    const sf::IntRect area = NewGameButtonArea(settings);
    DrawDrawnButton(window, newGameLabel, area, area.contains(pointer));
}
