/*
 * Checks where each picture sits in the sprite atlas, and which picture stands for each building
 * and bunny. AtlasRectangle takes the layout settings and a sprite and gives the sprite's
 * rectangle. Default settings are checked against a table; then the farm, post, tower and camp
 * tiles are checked to lie side by side at multiples of the shared tile width, even where that
 * product passes 32 bits. BuildingPicture and SpotPicture must fall back to the blank sprite for
 * codes with no picture.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "render/SpriteAtlas.h"
#include "support/NamedCases.h"

namespace {

// One table row: the sprite asked for, and the rectangle (left, top, width, height) that default
// settings must give.
struct RectangleCase {
    const char* name;
    AtlasSprite sprite;
    sf::IntRect expected;
};

class DefaultAtlasRectangle : public testing::TestWithParam<RectangleCase> {};

TEST_P(DefaultAtlasRectangle, MatchesTheAtlasPicture) {
    EXPECT_EQ(AtlasRectangle(Settings(), GetParam().sprite), GetParam().expected);
}

// With the default 68-pixel tile, left edges are multiples of 68. In the row at 125, SpiceFarm is
// tile 5 (340) and Quarry4 is tile 9 (612); in the row at 201, SkyTower is tile 1 (68) and
// PinkCamp is tile 8 (544).
INSTANTIATE_TEST_SUITE_P(
    Sprites, DefaultAtlasRectangle,
    testing::Values(
        RectangleCase{"BlackSpot", AtlasSprite::BlackSpot, {35, 0, 35, 35}},
        RectangleCase{"RedSpot", AtlasSprite::RedSpot, {0, 0, 35, 35}},
        RectangleCase{"PinkSpot", AtlasSprite::PinkSpot, {105, 0, 35, 35}},
        RectangleCase{"ConstructionLabel", AtlasSprite::ConstructionLabel, {400, 40, 175, 33}},
        RectangleCase{"RightArrow", AtlasSprite::RightArrow, {176, 38, 175, 21}},
        RectangleCase{"Castle2", AtlasSprite::Castle2, {72, 64, 60, 58}},
        RectangleCase{"NoSign", AtlasSprite::NoSign, {299, 0, 37, 37}},
        RectangleCase{"SpiceFarm", AtlasSprite::SpiceFarm, {340, 125, 68, 65}},
        RectangleCase{"Quarry4", AtlasSprite::Quarry4, {612, 125, 68, 65}},
        RectangleCase{"RedCamp", AtlasSprite::RedCamp, {340, 201, 68, 65}},
        RectangleCase{"PinkCamp", AtlasSprite::PinkCamp, {544, 201, 68, 65}},
        RectangleCase{"WoodTradingPost", AtlasSprite::WoodTradingPost, {0, 201, 68, 65}},
        RectangleCase{"FishTradingPost", AtlasSprite::FishTradingPost, {204, 201, 68, 65}},
        RectangleCase{"CarrotTradingPost", AtlasSprite::CarrotTradingPost, {272, 201, 68, 65}},
        RectangleCase{"SkyTower", AtlasSprite::SkyTower, {68, 201, 68, 65}},
        RectangleCase{"Blank", AtlasSprite::Blank, {0, 0, 0, 0}}),
    CaseName());

// At a width of 50, Quarry1 (tile 6) starts at 300 and YellowCamp (tile 7 of the lower row) at
// 350, while both rows keep their tops.
TEST(AtlasRectangle, MarkerTilesFollowTheirWidth) {
    Settings settings;
    settings.AllFarmsWidth = 50;
    settings.AllFarmsHeight = 40;
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::WoodFarm), sf::IntRect(0, 125, 50, 40));
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::Quarry1), sf::IntRect(300, 125, 50, 40));
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::SkyTower), sf::IntRect(50, 201, 50, 40));
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::YellowCamp), sf::IntRect(350, 201, 50, 40));
}

// A tile that would start beyond 32 bits starts at their limit, outside every picture.
TEST(AtlasRectangle, MarkerTilesOfHugeWidthStopAtTheLimitsOf32Bits) {
    Settings settings;
    settings.AllFarmsWidth = INT32_MAX;
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::WoodFarm).left, 0);
    // FishFarm comes after WoodFarm, so its start would pass INT32_MAX; tile 0 stays at 0 whatever
    // the width.
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::FishFarm).left, INT32_MAX);
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::Quarry4).left, INT32_MAX);
    settings.AllFarmsWidth = INT32_MIN;
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::PinkCamp).left, INT32_MIN);
    settings.AllFarmsWidth = -3;
    // A small negative width multiplies exactly: PinkCamp is tile 8, and 8 × -3 = -24.
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::PinkCamp).left, -24);
}

TEST(AtlasRectangle, NoSignIsSquare) {
    Settings settings;
    settings.RedCircleWidth = 40;
    settings.RedCircleY = 7;
    // The sign's height follows RedCircleWidth, its top follows RedCircleY, and its left stays at
    // 299.
    EXPECT_EQ(AtlasRectangle(settings, AtlasSprite::NoSign), sf::IntRect(299, 7, 40, 40));
}

// Codes with no picture (None, the remove tool, and values outside the enum on either side) must
// give Blank.
TEST(BuildingPicture, EveryCodeHasItsPicture) {
    const std::pair<BuildingType, AtlasSprite> pictures[] = {
        {BuildingType::None, AtlasSprite::Blank},
        {BuildingType::CityLevel1, AtlasSprite::Castle1},
        {BuildingType::CityLevel2, AtlasSprite::Castle2},
        {BuildingType::CityLevel3, AtlasSprite::Castle3},
        {BuildingType::WoodFarm, AtlasSprite::WoodFarm},
        {BuildingType::FishFarm, AtlasSprite::FishFarm},
        {BuildingType::CarrotFarm, AtlasSprite::CarrotFarm},
        {BuildingType::PearlFarm, AtlasSprite::PearlFarm},
        {BuildingType::MushroomFarm, AtlasSprite::MushroomFarm},
        {BuildingType::SpiceFarm, AtlasSprite::SpiceFarm},
        {BuildingType::Quarry1, AtlasSprite::Quarry1},
        {BuildingType::Quarry2, AtlasSprite::Quarry2},
        {BuildingType::Quarry3, AtlasSprite::Quarry3},
        {BuildingType::Quarry4, AtlasSprite::Quarry4},
        {BuildingType::TradingPostWood, AtlasSprite::WoodTradingPost},
        {BuildingType::TradingPostFish, AtlasSprite::FishTradingPost},
        {BuildingType::TradingPostCarrot, AtlasSprite::CarrotTradingPost},
        {BuildingType::SkyTower, AtlasSprite::SkyTower},
        {BuildingType::CampRed, AtlasSprite::RedCamp},
        {BuildingType::CampBlack, AtlasSprite::BlackCamp},
        {BuildingType::CampYellow, AtlasSprite::YellowCamp},
        {BuildingType::CampPink, AtlasSprite::PinkCamp},
        {BuildingType::RemoveTool, AtlasSprite::Blank},
        {static_cast<BuildingType>(99), AtlasSprite::Blank},
        {static_cast<BuildingType>(-1), AtlasSprite::Blank},
    };
    for (const auto& [building, picture] : pictures) {
        // The code is streamed as a number so that a failure names the building.
        EXPECT_EQ(BuildingPicture(building), picture) << static_cast<int>(building);
    }
}

TEST(SpotPicture, BunniesHaveTheirSpotsAndOthersNone) {
    EXPECT_EQ(SpotPicture(Bunny::Red), AtlasSprite::RedSpot);
    EXPECT_EQ(SpotPicture(Bunny::Black), AtlasSprite::BlackSpot);
    EXPECT_EQ(SpotPicture(Bunny::Yellow), AtlasSprite::YellowSpot);
    EXPECT_EQ(SpotPicture(Bunny::Pink), AtlasSprite::PinkSpot);
    // Only the four bunnies have spots; None and a value past them give Blank.
    EXPECT_EQ(SpotPicture(Bunny::None), AtlasSprite::Blank);
    EXPECT_EQ(SpotPicture(5), AtlasSprite::Blank);
}

}  // namespace
