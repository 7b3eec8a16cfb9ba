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
#include "render/FrameLayers.h"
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

// A frame is the kept layers, the picture of the game with the pointer nowhere, and over them
// the pointer's part: the whole frame drawn again, but only where the pointer changes it. So it
// is the same picture as a frame drawn whole, at the cost of what the pointer changed. The Fief
// under the pointer changes the whole board, veiling every other territory: there the veiled
// layers, the picture with every territory veiled, are copied, and only the Fief is drawn.
//
// A frame that shows a change of the game or the view is drawn whole, straight into the window,
// and shown whole, exactly as without kept layers, so that a click shows as soon. The layers are
// drawn anew at the next frame that only follows the pointer. A window that still holds the last
// frame gets back only the kept layers where the last pointer's part was, and then the new one:
// the frame changes where the pointer's part changed.
void CMainGameMode::DrawBackground(sf::RenderWindow& window) {
    ShowControls();
    pointer = LayoutPoint(window, sf::Mouse::getPosition(window));
    // The note over the board comes and goes with time: its coming and going changes the view.
    noteNow = Note();
    if (shown && shown->noteShown != !noteNow.empty()) {
        ++changes;
    }
    pointerPart = PointerPartAt(window, pointer);
    changedArea.reset();
    layersShown = false;
    veiledKept = false;
    // The final message stands over a frame drawn whole.
    const bool changed = !shown || shown->revision != session.Revision() ||
                         shown->changes != changes || finalMessageDue;
    const auto drawLayers = [this](sf::RenderTarget& target) {
        frame.DrawBackground(target);
        DrawScene(target, std::nullopt);
    };
    if (wholeFrames || changed || !layers.Refresh(window, Revision(), drawLayers)) {
        frame.DrawBackground(window);
        return;
    }
    const auto drawVeiledLayers = [this](sf::RenderTarget& target) {
        frame.DrawBackground(target);
        DrawScene(target, std::nullopt, true);
    };
    if (pointerPart.veiled.width > 0 &&
        !veiledLayers.Refresh(window, Revision(), drawVeiledLayers)) {
        pointerPart = {pointerPart.Bounds(), {}};
    }
    layersShown = true;
    if (!lastFrameKept) {
        layers.Show(window);
        changedArea = sf::IntRect(0, 0, static_cast<int>(window.getSize().x),
                                  static_cast<int>(window.getSize().y));
        return;
    }
    // From one Fief to the same or another, the window keeps the veiled layers, and gets them
    // back where the last frame drew; otherwise it gets back the kept layers wherever the last
    // pointer's part was. Where the new pointer's part covers that, Draw draws over it anyway.
    veiledKept = lastPointerPart.veiled.width > 0 && pointerPart.veiled.width > 0;
    const FrameLayers& under = veiledKept ? veiledLayers : layers;
    const sf::IntRect last = veiledKept ? lastPointerPart.drawn : lastPointerPart.Bounds();
    changedArea = last;
    if (last.width > 0 && !Contains(pointerPart.drawn, last) &&
        (veiledKept || !Contains(pointerPart.veiled, last))) {
        DrawInside(window, last, [&] { under.Show(window); });
    }
}

void CMainGameMode::Draw(sf::RenderWindow& window) {
    shown = ShownFrame{session.Revision(), changes, ViewAt(pointer), !noteNow.empty()};
    if (layersShown) {
        if (pointerPart.veiled.width > 0 && !veiledKept) {
            DrawInside(window, pointerPart.veiled, [&] { veiledLayers.Show(window); });
            changedArea = Union(*changedArea, pointerPart.veiled);
        }
        if (pointerPart.drawn.width > 0) {
            DrawInside(window, pointerPart.drawn, [&] {
                frame.DrawBackground(window);
                DrawScene(window, pointer);
            });
        }
        changedArea = Union(*changedArea, pointerPart.drawn);
    } else {
        DrawScene(window, pointer);
    }
    lastPointerPart = pointerPart;
    KeepScoreSheetUp();
    EndOfGameTick(window);
    OfferSavedGame(window);
    TellIfCannotSave();
}

// Each step paints over the ones before it. The pointer's part: the lit button, the Fief under
// the pointer or the keyboard's cursor, the picture that follows them with the link it would
// make, and the cursor's frame.
void CMainGameMode::DrawScene(sf::RenderTarget& target, std::optional<sf::Vector2i> pointerAt,
                              bool everyTerritoryVeiled) {
    const Board& board = session.GameBoard();
    const GameState& state = session.State();
    const CellIndex hovered = pointerAt ? PointedCell(*pointerAt) : kNoCell;

    DrawButtons(target, pointerAt);
    DrawNewGameButton(target, pointerAt);
    DrawLimitsReached(target);
    if (everyTerritoryVeiled) {
        DrawVeilOnEveryTerritory(target, settings);
    } else if (settings.HighlightFiefOnHover) {
        DrawFiefHighlight(target, board, hovered, frame.Highlights(), settings);
    }
    const PointerPicture picture = PointerPictureAt(hovered);
    DrawPreviewLink(target, picture);
    frame.DrawBoard(target, session);
    DrawToolMarks(target);
    DrawPointerPicture(target, picture);
    if (pointerAt && cursorShown) {
        DrawCursorFrame(target, cursor.Cell(), settings);
    }
    frame.DrawHeaderNumbers(target, session);
    frame.DrawHeaderNames(target, session);
    DrawKeyTags(target);
    frame.DrawRoundAndPhase(target, state);
    DrawSheetButton(target, pointerAt);
    DrawHistoryButton(target, pointerAt);
    // Only while undo or redo can do something.
    if (session.CanUndo() || session.CanRedo()) {
        target.draw(undoHint);
    }
    if (!noteNow.empty()) {
        boardNote.Draw(target, noteNow);
    }
}

// Everything DrawScene draws for the pointer that it does not draw without one. Outside the Fief
// under the pointer and the rest of the pointer's part, the frame is the veiled layers.
CMainGameMode::PointerPart CMainGameMode::PointerPartAt(const sf::RenderWindow& window,
                                                        sf::Vector2i pointerAt) {
    const CellIndex hovered = PointedCell(pointerAt);
    sf::FloatRect area = HoverArea(pointerAt);
    sf::IntRect veiled;
    if (settings.HighlightFiefOnHover) {
        const sf::FloatRect fief =
            FiefHighlightArea(session.GameBoard(), hovered, frame.Highlights(), settings);
        if (fief.width > 0) {
            area = Union(area, fief);
            veiled = WindowArea(window, TerritoriesArea(settings));
        }
    }
    if (InSheetButton(pointerAt.x, pointerAt.y)) {
        area = Union(area, sf::FloatRect(sheetButton));
    }
    if (const sf::IntRect newGame = NewGameButtonArea(settings); newGame.contains(pointerAt)) {
        area = Union(area, sf::FloatRect(newGame));
    }
    if (const sf::IntRect history = HistoryButton(); history.contains(pointerAt)) {
        area = Union(area, sf::FloatRect(history));
    }
    const PointerPicture picture = PointerPictureAt(hovered);
    if (PreviewsLink(picture)) {
        area = Union(area, LinkLineArea(CellCentre(session.WaitingTower(), settings),
                                        CellCentre(picture.cell, settings)));
    }
    if (const sf::Sprite* sprite = PictureSprite(picture)) {
        area =
            Union(area, OnTerritoryArea(*sprite, picture.cell, PictureOffset(picture), settings));
    }
    if (cursorShown && IsCell(cursor.Cell())) {
        area = Union(area, CellArea(cursor.Cell(), settings));
    }
    return {WindowArea(window, area), veiled};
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
bool CMainGameMode::PreviewsLink(const PointerPicture& picture) const {
    return picture.kind == PointerPicture::Kind::Building &&
           session.Tool() == BuildingType::SkyTower && IsCell(session.WaitingTower());
}

void CMainGameMode::DrawPreviewLink(sf::RenderTarget& target, const PointerPicture& picture) {
    if (PreviewsLink(picture)) {
        const CellIndex tower = session.WaitingTower();
        DrawLinkLine(target, CellCentre(tower, settings), CellCentre(picture.cell, settings),
                     session.GameBoard()[tower].owner);
    }
}

const sf::Sprite* CMainGameMode::PictureSprite(const PointerPicture& picture) {
    switch (picture.kind) {
        case PointerPicture::Kind::Spot:
            return &frame.Atlas().SpotSprite(session.State().activeBunny);
        case PointerPicture::Kind::Building:
            return &frame.Atlas().BuildingSprite(session.Tool());
        case PointerPicture::Kind::NoSign:
            return &frame.Atlas().Sprite(AtlasSprite::NoSign);
        case PointerPicture::Kind::None:
            break;
    }
    return nullptr;
}

sf::Vector2i CMainGameMode::PictureOffset(const PointerPicture& picture) const {
    switch (picture.kind) {
        case PointerPicture::Kind::Spot:
            return SpotOffset(settings);
        case PointerPicture::Kind::Building:
            return BuildingOffset(session.Tool(), settings);
        case PointerPicture::Kind::NoSign:
            return NoSignOffset(settings);
        case PointerPicture::Kind::None:
            break;
    }
    return {};
}

// A spot or building not placed yet is drawn see-through, the "no" sign as it is.
void CMainGameMode::DrawPointerPicture(sf::RenderTarget& target, const PointerPicture& picture) {
    if (const sf::Sprite* sprite = PictureSprite(picture)) {
        DrawOnTerritory(
            target, *sprite, picture.cell, PictureOffset(picture), settings,
            picture.kind == PointerPicture::Kind::NoSign ? sf::Color::White : PreviewTint);
    }
}

// A building button that takes no new tool because all its buildings are on the board looks
// out of use, and a tag on its top right corner, above its label, says why: "6/6".
void CMainGameMode::DrawLimitsReached(sf::RenderTarget& target) {
    for (const BuildingLimit& limit : session.Limits()) {
        const ButtonId button = ButtonOfControl(limit.control);
        if (!limit.Reached() || !IsButtonEnabled(button) || IsButtonActive(button)) {
            continue;
        }
        const sf::IntRect area = ButtonArea(button);
        sf::RectangleShape cover(sf::Vector2f(area.width, area.height));
        cover.setPosition(area.left, area.top);
        cover.setFillColor(LimitReachedCover);
        target.draw(cover);

        limitText.setString(std::to_string(limit.built) + "/" + std::to_string(limit.limit));
        const sf::Vector2f tagSize = TagSize(limitText);
        DrawTag(target, limitText,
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

void CMainGameMode::DrawNewGameButton(sf::RenderTarget& target,
                                      std::optional<sf::Vector2i> pointerAt) {
    const sf::IntRect area = NewGameButtonArea(settings);
    DrawDrawnButton(target, newGameLabel, area, pointerAt && area.contains(*pointerAt));
}
