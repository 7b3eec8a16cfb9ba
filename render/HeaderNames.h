#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <functional>
#include <string>
#include <string_view>

#include "common/Settings.h"
#include "render/HeaderNumbers.h"

// Where a player's name stands on a bunny's panel, in layout pixels: beside the bunny's picture,
// above the numbers, clear of the key tag in the panel's top right corner.
sf::FloatRect HeaderNameArea(const HeaderPlace& place, const Settings& s);

// The name as it fits `width`: whole when it does, otherwise its longest beginning that fits
// with an ellipsis after it ("Alexandr…"); only the ellipsis, or nothing, where even that is
// too wide. `widthOf` measures a text as it would be drawn.
std::wstring ShortenedToWidth(std::wstring_view name, float width,
                              const std::function<float(std::wstring_view)>& widthOf);
