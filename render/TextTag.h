#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>

// A short text in a small box on a button's corner: the count of a building button at its limit,
// the key of a button. Sizes and places are in layout pixels; the text is drawn at its size on
// the screen (SetTextSize).

// The box around the text, with its padding, in layout pixels.
sf::Vector2f TagSize(const sf::Text& text);

// Draws the box at `topLeft` and the text in it. A frame of `frame` pixels in the text's colour
// goes inside the box; 0 draws none.
void DrawTag(sf::RenderTarget& target, sf::Text& text, sf::Vector2f topLeft, sf::Color fill,
             float frame = 0.0f);
