#pragma once

#include <SFML/Graphics/Text.hpp>
#include <array>
#include <cstdint>

#include "board/Bunny.h"
#include "common/Settings.h"

// A bunny's part of the header, by BunnySlot: its panel and where its numbers stand.
struct HeaderPlace {
    int32_t panelX;
    int32_t panelWidth;
    int32_t fiefTextX;
    int32_t scoreTextX;
};

std::array<HeaderPlace, kBunnyCount> HeaderPlaces(const Settings& s);

// The least room between a number's last letter and the frame on its panel's right edge.
inline constexpr float kHeaderNumberMargin = 4.0f;

// Puts a header number at `x`, or further left where it would come closer to its panel's frame
// than the margin, so that a wide number never touches the frame.
void PlaceHeaderNumber(sf::Text& number, int32_t x, const HeaderPlace& place);
