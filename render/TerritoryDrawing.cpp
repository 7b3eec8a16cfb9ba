/*
 * Places atlas pictures and territory sprites on the board's territories, and works out the window
 * rectangles they cover. The offset functions centre a picture in a territory's cell from the
 * layout's sizes. DrawOnTerritory and OnTerritoryArea share one placement, so a drawn picture and
 * its reported area always agree. The Fief highlight draws the darkened sprites of the hovered
 * Fief's territories and gathers every other territory's inside into one triangle array drawn in a
 * single call. DrawTerritories draws every sky tower link before any building or spot, so the
 * pictures lie over the lines.
 */
#include "render/TerritoryDrawing.h"

#include <SFML/Graphics/VertexArray.hpp>

#include "board/BoardLayout.h"
#include "board/Fiefs.h"
#include "render/Colours.h"
#include "render/LayoutView.h"
#include "render/LinkLine.h"

namespace {

// The offset that centres a picture of this size in a territory. Half the difference of two
// 32-bit sizes always fits in 32 bits again.
sf::Vector2i CentringOffset(const Settings& layout, int32_t width, int32_t height) {
    // The sizes are widened to 64 bits before subtracting, so the difference cannot overflow. A
    // cell 40 wide and a picture 30 wide give 5. A picture 31 wide gives 9 / 2 = 4. A picture
    // wider than the cell gives a negative offset and spills over both edges evenly.
    return {static_cast<int>((int64_t{layout.CellWidth} - width) / 2),
            static_cast<int>((int64_t{layout.CellHeight} - height) / 2)};
}

sf::Sprite PlacedOnTerritory(const sf::Sprite& picture, CellIndex cell, sf::Vector2i offset,
                             const Settings& layout) {
    // The placement is made on a copy, so the shared atlas sprite keeps its own position for every
    // other caller.
    sf::Sprite copy = picture;
    const WindowPoint origin = CellOrigin(cell, layout);
    // The origin and the offset are summed in 64 bits and only then turned into a float position.
    copy.setPosition(static_cast<float>(int64_t{origin.x} + offset.x),
                     static_cast<float>(int64_t{origin.y} + offset.y));
    return copy;
}

}  // namespace

sf::Vector2i BuildingOffset(BuildingType building, const Settings& layout) {
    if (IsCity(building)) {
        // Every city level is centred by the one castle size.
        return CentringOffset(layout, layout.CastleWidth, layout.CastleHeight);
    }
    if (IsFarm(building) || IsCamp(building)) {
        // Farms and camps share a single picture size.
        return CentringOffset(layout, layout.AllFarmsWidth, layout.AllFarmsHeight);
    }
    // Any other building, None included, starts at the territory's top-left corner.
    return {0, 0};
}

sf::Vector2i SpotOffset(const Settings& layout) {
    return CentringOffset(layout, layout.BunnySpotWidth, layout.BunnySpotHeight);
}

sf::Vector2i NoSignOffset(const Settings& layout) {
    return CentringOffset(layout, layout.RedCircleWidth, layout.RedCircleWidth);
}

void DrawOnTerritory(sf::RenderTarget& target, const sf::Sprite& picture, CellIndex cell,
                     sf::Vector2i offset, const Settings& layout, sf::Color tint) {
    sf::Sprite copy = PlacedOnTerritory(picture, cell, offset, layout);
    // The tint goes on the copy only; the default white shows the picture unchanged.
    copy.setColor(tint);
    target.draw(copy);
}

sf::FloatRect OnTerritoryArea(const sf::Sprite& picture, CellIndex cell, sf::Vector2i offset,
                              const Settings& layout) {
    // This uses the same placement as DrawOnTerritory, so these bounds are exactly where it draws.
    return PlacedOnTerritory(picture, cell, offset, layout).getGlobalBounds();
}

sf::FloatRect CellArea(CellIndex cell, const Settings& layout) {
    const WindowPoint origin = CellOrigin(cell, layout);
    return {static_cast<float>(origin.x), static_cast<float>(origin.y),
            static_cast<float>(layout.CellWidth), static_cast<float>(layout.CellHeight)};
}

sf::Vector2f CellCentre(CellIndex cell, const Settings& layout) {
    const WindowPoint origin = CellOrigin(cell, layout);
    // The centre is worked out in floats, so an odd size gives a half pixel: a width of 41 puts
    // the centre 20.5 in.
    return {origin.x + 0.5f * layout.CellWidth, origin.y + 0.5f * layout.CellHeight};
}

namespace {

// Every territory's inside, between the grid lines, under a light veil, but those `inFief` names,
// which are drawn darker.
template <typename InFief>
void DrawVeil(sf::RenderTarget& target, const TerritorySprites* territorySprites,
              const Settings& layout, InFief inFief) {
    // All the veiled territories go into this one array, which is drawn once after the loop.
    sf::VertexArray veil(sf::Triangles);
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        // The sprites are read only on this path, so DrawVeilOnEveryTerritory can pass null
        // together with a test that never holds.
        if (inFief(cell)) {
            target.draw((*territorySprites)[cell]);
            continue;
        }
        const WindowPoint origin = CellOrigin(cell, layout);
        // The inset of one pixel on each side leaves the grid lines between territories uncovered.
        const float left = origin.x + 1.0f, top = origin.y + 1.0f;
        const float right = origin.x + layout.CellWidth - 1.0f;
        const float bottom = origin.y + layout.CellHeight - 1.0f;
        // Each rectangle is made of two triangles: top-left, top-right, bottom-right, then
        // top-left, bottom-right, bottom-left.
        for (sf::Vector2f corner :
             {sf::Vector2f(left, top), sf::Vector2f(right, top), sf::Vector2f(right, bottom),
              sf::Vector2f(left, top), sf::Vector2f(right, bottom), sf::Vector2f(left, bottom)}) {
            veil.append(sf::Vertex(corner, OutsideFiefVeil));
        }
    }
    target.draw(veil);
}

}  // namespace

void DrawFiefHighlight(sf::RenderTarget& target, const Board& board, CellIndex hovered,
                       const TerritorySprites& territorySprites, const Settings& layout) {
    // A point off the board, or a territory with a negative fiefIndex, lies in no Fief, so nothing
    // is drawn.
    if (!IsCell(hovered) || board[hovered].fiefIndex < 0) {
        return;
    }
    DrawVeil(target, &territorySprites, layout,
             [&](CellIndex cell) { return InSameFief(board[hovered], board[cell]); });
}

void DrawVeilOnEveryTerritory(sf::RenderTarget& target, const Settings& layout) {
    DrawVeil(target, nullptr, layout, [](CellIndex) { return false; });
}

sf::FloatRect FiefHighlightArea(const Board& board, CellIndex hovered,
                                const TerritorySprites& territorySprites, const Settings& layout) {
    sf::FloatRect area;
    // The area starts empty and is returned empty for the same cases in which DrawFiefHighlight
    // draws nothing.
    if (!IsCell(hovered) || board[hovered].fiefIndex < 0) {
        return area;
    }
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (InSameFief(board[hovered], board[cell])) {
            // Each territory of the Fief adds both its square and its sprite's bounds.
            area = Union(area,
                         Union(CellArea(cell, layout), territorySprites[cell].getGlobalBounds()));
        }
    }
    return area;
}

sf::FloatRect TerritoriesArea(const Settings& layout) {
    sf::FloatRect area;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        area = Union(area, CellArea(cell, layout));
    }
    return area;
}

void DrawTerritories(sf::RenderTarget& target, const Board& board, const Settings& layout,
                     CSpriteAtlas& atlas) {
    // The links first, so that they run beneath the towers they join and the pictures they
    // cross. Both ends draw theirs, each in its owner's colour: the later end's colour shows.
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const BoardCell& territory = board[cell];
        // A sky tower with a negative linkedCell has no partner, so no line is drawn for it.
        if (territory.building == BuildingType::SkyTower && territory.linkedCell >= 0) {
            DrawLinkLine(target, CellCentre(cell, layout), CellCentre(territory.linkedCell, layout),
                         territory.owner);
        }
    }
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const BoardCell& territory = board[cell];
        // None has no picture, so it is skipped.
        if (territory.building != BuildingType::None) {
            DrawOnTerritory(target, atlas.BuildingSprite(territory.building), cell,
                            BuildingOffset(territory.building, layout), layout);
        }
        // The spot comes after the building in each territory, so it lies on top of it.
        if (territory.owner != Bunny::None) {
            DrawOnTerritory(target, atlas.SpotSprite(territory.owner), cell, SpotOffset(layout),
                            layout);
        }
    }
}
