/*
 * Sizes and draws small text tags in layout pixels. LayoutBounds scales the text's local bounds by
 * the text's own scale; TagSize and DrawTag both use it, so the drawn box matches the reported
 * size.
 */
#include "render/TextTag.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <cmath>

namespace {

const sf::Vector2f kTagPadding(5.0f, 3.0f);

// The text's bounds in layout pixels.
sf::FloatRect LayoutBounds(const sf::Text& text) {
    // Local bounds are used rather than global ones, so the size does not depend on where the text
    // was last placed.
    const sf::Vector2f scale = text.getScale();
    const sf::FloatRect local = text.getLocalBounds();
    return {local.left * scale.x, local.top * scale.y, local.width * scale.x,
            local.height * scale.y};
}

}  // namespace

sf::Vector2f TagSize(const sf::Text& text) {
    const sf::FloatRect bounds = LayoutBounds(text);
    return {std::round(bounds.width) + 2 * kTagPadding.x,
            std::round(bounds.height) + 2 * kTagPadding.y};
}

void DrawTag(sf::RenderTarget& target, sf::Text& text, sf::Vector2f topLeft, sf::Color fill,
             float frame) {
    const sf::Vector2f size = TagSize(text);
    // An SFML outline grows outward, so the box shrinks by the frame on each side. With the
    // outline, it then covers exactly TagSize; a frame of 0 leaves the full size.
    sf::RectangleShape box(size - sf::Vector2f(2 * frame, 2 * frame));
    box.setPosition(topLeft + sf::Vector2f(frame, frame));
    box.setFillColor(fill);
    box.setOutlineThickness(frame);
    box.setOutlineColor(text.getFillColor());
    target.draw(box);
    const sf::FloatRect bounds = LayoutBounds(text);
    // Subtracting the bounds' left and top cancels the gap between the text's origin and its
    // glyphs. The rounding keeps the text on whole pixels.
    text.setPosition(std::round(topLeft.x + kTagPadding.x - bounds.left),
                     std::round(topLeft.y + kTagPadding.y - bounds.top));
    target.draw(text);
}
