/*
 * Draws the keyboard cursor as two nested outline rectangles inside a territory's square, one
 * DrawFrame call each, and does nothing for an index that is not a cell.
 */
#include "render/CursorFrame.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include "board/BoardLayout.h"
#include "render/Colours.h"

namespace {

// A frame of kCursorFrameWidth pixels whose outer edge is `inset` pixels inside the square.
void DrawFrame(sf::RenderTarget& target, WindowPoint origin, const Settings& layout, int32_t inset,
               sf::Color ink) {
    const float width = static_cast<float>(kCursorFrameWidth);
    // SFML draws an outline outside its shape, so shrinking by inset plus width on each side keeps
    // the whole outline inside the square.
    sf::RectangleShape frame(
        sf::Vector2f(static_cast<float>(layout.CellWidth) - 2 * (inset + width),
                     static_cast<float>(layout.CellHeight) - 2 * (inset + width)));
    frame.setPosition(static_cast<float>(origin.x) + inset + width,
                      static_cast<float>(origin.y) + inset + width);
    frame.setFillColor(sf::Color::Transparent);
    frame.setOutlineThickness(width);
    frame.setOutlineColor(ink);
    target.draw(frame);
}

}  // namespace

void DrawCursorFrame(sf::RenderTarget& target, CellIndex cell, const Settings& layout) {
    if (!IsCell(cell)) {
        return;
    }
    const WindowPoint origin = CellOrigin(cell, layout);
    DrawFrame(target, origin, layout, 0, CursorOuterInk);
    // The white frame is inset by one frame width, so it starts where the dark one ends.
    DrawFrame(target, origin, layout, kCursorFrameWidth, CursorInnerInk);
}
