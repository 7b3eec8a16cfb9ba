/*
 * Cuts one sprite per territory from the board picture at that territory's own window rectangle.
 * Each sprite is set at the same place and tinted with OverlayTint, so when drawn over the board
 * it lines up with the picture beneath.
 */
#include "render/TerritorySprites.h"

#include "board/BoardLayout.h"
#include "render/Colours.h"

void SetUpTerritorySprites(TerritorySprites& sprites, const LayoutPicture& boardPicture,
                           const Settings& layout) {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        const WindowPoint origin = CellOrigin(cell, layout);
        sf::Sprite& sprite = sprites[cell];
        CutSprite(sprite, boardPicture, {origin.x, origin.y, layout.CellWidth, layout.CellHeight});
        sprite.setPosition(origin.x, origin.y);
        sprite.setColor(OverlayTint);
    }
}
