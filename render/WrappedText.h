#pragma once

#include <SFML/Graphics/Text.hpp>
#include <string>

// `message` with a new line wherever its next word would make a line wider than `width` (in the
// units of `text`'s bounds), as drawn by `text`; a single word wider than that keeps its line.
// Leaves `text` showing the wrapped message.
std::wstring WrapToWidth(sf::Text& text, const std::wstring& message, float width);
