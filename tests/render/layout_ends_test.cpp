// Offsets and hit tests of the drawing with layout values at the ends of 32 bits, as a settings
// file can give them: worked out exactly, without leaving 32 bits on the way.
#include <gtest/gtest.h>

#include <cstdint>

#include "render/ButtonedWindow.h"
#include "render/TerritoryDrawing.h"

namespace {

TEST(BuildingOffset, CentresPicturesOfAnySizeInCellsOfAnySize) {
    Settings layout;
    EXPECT_EQ(BuildingOffset(BuildingType::CityLevel2, layout), sf::Vector2i(5, 4));
    EXPECT_EQ(BuildingOffset(BuildingType::WoodFarm, layout), sf::Vector2i(1, 1));
    EXPECT_EQ(SpotOffset(layout), sf::Vector2i(17, 16));

    layout.CellWidth = INT32_MAX;
    layout.CastleWidth = INT32_MIN;
    layout.CellHeight = INT32_MIN;
    layout.CastleHeight = INT32_MAX;
    EXPECT_EQ(BuildingOffset(BuildingType::CityLevel1, layout),
              sf::Vector2i(INT32_MAX, -INT32_MAX));
    layout.BunnySpotWidth = -1;
    layout.BunnySpotHeight = 1;
    EXPECT_EQ(SpotOffset(layout), sf::Vector2i(1073741824, -1073741824));
}

TEST(ButtonContains, ReachesTheFarEdgeOfAButtonAtTheEndOf32Bits) {
    Button button;
    button.x = INT32_MAX - 10;
    button.y = INT32_MIN;
    button.width = INT32_MAX;
    button.height = INT32_MAX;
    EXPECT_TRUE(button.Contains(INT32_MAX, INT32_MIN));
    EXPECT_TRUE(button.Contains(INT32_MAX - 10, -1));
    EXPECT_FALSE(button.Contains(INT32_MAX - 11, 0));

    // A button of negative size holds no point.
    button.x = INT32_MIN;
    button.width = INT32_MIN;
    EXPECT_FALSE(button.Contains(INT32_MIN, INT32_MIN));
}

}  // namespace
