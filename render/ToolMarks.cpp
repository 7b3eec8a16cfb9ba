/*
 * Draws a hollow frame on each listed territory. A single rectangle shape is built once, then
 * moved to each cell and drawn.
 */
#include "render/ToolMarks.h"

#include <SFML/Graphics/RectangleShape.hpp>

#include "board/BoardLayout.h"
#include "render/Colours.h"

namespace {

// How far the frame stands in from the territory's edges, and how thick it is.
constexpr float kInset = 4.0f;
constexpr float kThickness = 2.0f;

}  // namespace

void DrawToolMarks(sf::RenderTarget& target, const std::vector<CellIndex>& cells,
                   const Settings& layout) {
    // The outline lies outside the shape, so the shape shrinks by inset plus thickness on each
    // side. For a cell 40 wide, the shape is 28 wide at 6, and its outline runs from 4 to 36.
    sf::RectangleShape frame(sf::Vector2f(layout.CellWidth - 2 * (kInset + kThickness),
                                          layout.CellHeight - 2 * (kInset + kThickness)));
    frame.setFillColor(sf::Color::Transparent);
    frame.setOutlineColor(ToolMarkColour);
    frame.setOutlineThickness(kThickness);
    for (CellIndex cell : cells) {
        const WindowPoint origin = CellOrigin(cell, layout);
        frame.setPosition(static_cast<float>(origin.x) + kInset + kThickness,
                          static_cast<float>(origin.y) + kInset + kThickness);
        target.draw(frame);
    }
}
