#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Window/Mouse.hpp>
#include <cmath>
#include <string>

#include "board/BoardLayout.h"
#include "game/ControlButtons.h"
#include "game/MainGameMode.h"
#include "render/ButtonId.h"
#include "render/Colours.h"
#include "render/FrameLayers.h"
#include "render/HeaderTexts.h"
#include "render/LayoutView.h"
#include "render/LinkLine.h"
#include "render/TerritoryDrawing.h"

namespace {

// The count tag of a button at its limit: the room around its text, and where it stands: in from
// the button's right edge, and half out over its top edge, clear of the label.
const sf::Vector2f kTagPadding(5.0f, 3.0f);
const sf::Vector2f kTagInset(6.0f, 7.0f);

}  // namespace

// A frame is the kept layers, the picture of the game with the pointer nowhere, and over them
// the pointer's part: the whole frame drawn again, but only where the pointer changes it. So it
// is the same picture as a frame drawn whole, at the cost of what the pointer changed.
//
// A window that still holds the last frame gets back only the kept layers where the last
// pointer's part was, and then the new one: the frame changes where the pointer's part changed.
// A frame that shows a change of the game or the view is drawn whole, straight into the window,
// so that the change shows as soon as before; the layers are drawn again for the next frame that
// only follows the pointer.
void CMainGameMode::DrawBackground(sf::RenderWindow& window) {
    ShowControls();
    changedArea = sf::IntRect(0, 0, static_cast<int>(window.getSize().x),
                              static_cast<int>(window.getSize().y));
    layersShown = false;
    const bool changed =
        !shown || shown->revision != session.Revision() || shown->changes != changes;
    const auto drawLayers = [this](sf::RenderTarget& target) {
        DrawBoardPicture(target);
        DrawScene(target, std::nullopt);
    };
    if (wholeFrames || changed || !layers.Refresh(window, Revision(), drawLayers)) {
        DrawBoardPicture(window);
        return;
    }
    layersShown = true;
    if (!lastFrameKept) {
        layers.Show(window);
        return;
    }
    changedArea = lastPointerArea;
    if (lastPointerArea.width > 0) {
        DrawInside(window, lastPointerArea, [&] { layers.Show(window); });
    }
}

void CMainGameMode::Draw(sf::RenderWindow& window) {
    pointer = LayoutPoint(window, sf::Mouse::getPosition(window));
    shown = ShownFrame{session.Revision(), changes, ViewAt(pointer)};
    const sf::IntRect area = PointerPartArea(window, pointer);
    if (layersShown) {
        if (area.width > 0) {
            DrawInside(window, area, [&] {
                DrawBoardPicture(window);
                DrawScene(window, pointer);
            });
        }
        changedArea = Union(changedArea, area);
    } else {
        DrawScene(window, pointer);
    }
    lastPointerArea = area;
    EndOfGameTick(window);
    OfferSavedGame(window);
    TellIfCannotSave();
}

void CMainGameMode::DrawBoardPicture(sf::RenderTarget& target) {
    // The border around the layout, and whatever of the layout the board picture leaves free.
    target.clear(DisabledButtonFill);
    target.draw(backgroundSprite);
}

// Each step paints over the ones before it. The pointer's part: the lit button, the Fief under
// the pointer, and the picture that follows it with the link it would make.
void CMainGameMode::DrawScene(sf::RenderTarget& target, std::optional<sf::Vector2i> pointerAt) {
    const Board& board = session.GameBoard();
    const GameState& state = session.State();
    const CellIndex hovered =
        pointerAt ? CellAtPoint({pointerAt->x, pointerAt->y}, settings) : kNoCell;

    DrawButtons(target, pointerAt);
    DrawLimitsReached(target);
    if (settings.HighlightFiefOnHover) {
        DrawFiefHighlight(target, board, hovered, territorySprites);
    }
    const PointerPicture picture = PointerPictureAt(hovered);
    DrawPreviewLink(target, picture);
    DrawTerritories(target, board, settings, atlas);
    if (state.phase == GamePhase::Exploration) {
        const BunnySlot slot = SlotOfBunny(state.activeBunny);
        target.draw(bunnyInfoSprites[slot >= 0 ? slot : SlotOfBunny(Bunny::Black)]);
    }
    DrawPointerPicture(target, picture);
    DrawHeaderNumbers(target);
    DrawRoundAndPhase(target);
    if (!session.Finished()) {
        target.draw(undoHint);
    }
}

// Everything DrawScene draws for the pointer that it does not draw without one.
sf::IntRect CMainGameMode::PointerPartArea(const sf::RenderWindow& window, sf::Vector2i pointerAt) {
    const CellIndex hovered = CellAtPoint({pointerAt.x, pointerAt.y}, settings);
    sf::FloatRect area = HoverArea(pointerAt);
    if (settings.HighlightFiefOnHover) {
        area = Union(area, FiefHighlightArea(session.GameBoard(), hovered, territorySprites));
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
    return WindowArea(window, area);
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
            return &atlas.SpotSprite(session.State().activeBunny);
        case PointerPicture::Kind::Building:
            return &atlas.BuildingSprite(session.Tool());
        case PointerPicture::Kind::NoSign:
            return &atlas.Sprite(AtlasSprite::NoSign);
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
        // The text's bounds in layout pixels: it is drawn at its size on the screen.
        const sf::Vector2f textScale = limitText.getScale();
        const sf::FloatRect local = limitText.getLocalBounds();
        const sf::FloatRect text(local.left * textScale.x, local.top * textScale.y,
                                 local.width * textScale.x, local.height * textScale.y);
        const sf::Vector2f tagSize(std::round(text.width) + 2 * kTagPadding.x,
                                   std::round(text.height) + 2 * kTagPadding.y);
        const sf::Vector2f tagAt(
            static_cast<float>(area.left) + area.width - kTagInset.x - tagSize.x,
            area.top - kTagInset.y);
        sf::RectangleShape tag(tagSize);
        tag.setPosition(tagAt);
        tag.setFillColor(LimitTagFill);
        target.draw(tag);
        limitText.setPosition(std::round(tagAt.x + kTagPadding.x - text.left),
                              std::round(tagAt.y + kTagPadding.y - text.top));
        target.draw(limitText);
    }
}

bool CMainGameMode::FrameOutdated() {
    // A failed save is told at the end of a frame.
    return session.AwaitsParchments() || session.SaveProblem() || !shown ||
           shown->revision != session.Revision() || shown->changes != changes ||
           shown->pointer != ViewAt(pointer);
}

CMainGameMode::PointerView CMainGameMode::ViewAt(sf::Vector2i point) const {
    PointerView view;
    view.button = ButtonAt(point.x, point.y);
    const CellIndex hovered = CellAtPoint({point.x, point.y}, settings);
    const Board& board = session.GameBoard();
    if (settings.HighlightFiefOnHover && IsCell(hovered) && board[hovered].fiefIndex >= 0) {
        view.fiefOwner = OwnerOrCampBunny(board[hovered]);
        view.fiefIndex = board[hovered].fiefIndex;
    }
    view.picture = PointerPictureAt(hovered);
    return view;
}

// A bunny's numbers show only while its header button is enabled.
void CMainGameMode::DrawHeaderNumbers(sf::RenderTarget& target) {
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        if (!IsButtonEnabled(kBunnyButtons[slot])) {
            continue;
        }
        const BunnyColor bunny = BunnyOfSlot(slot);
        scoreTexts[slot].setString(ScoreText(session.State().ScoreOf(bunny)));
        target.draw(scoreTexts[slot]);
        fiefTexts[slot].setString(std::to_string(session.State().FiefCount(bunny)));
        target.draw(fiefTexts[slot]);
    }
}

void CMainGameMode::DrawRoundAndPhase(sf::RenderTarget& target) {
    const GameState& state = session.State();
    roundText.setString(RoundText(state.round));
    target.draw(roundText);
    target.draw(
        atlas.Sprite(state.round % 2 != 0 ? AtlasSprite::LeftArrow : AtlasSprite::RightArrow));
    switch (state.phase) {
        case GamePhase::Exploration:
            target.draw(atlas.Sprite(AtlasSprite::ExplorationLabel));
            break;
        case GamePhase::Construction:
            target.draw(atlas.Sprite(AtlasSprite::ConstructionLabel));
            break;
        case GamePhase::GameOver:
            break;
    }
}
