/*
 * Checks how BuildFiefs groups a bunny's territories and camps into Fiefs, and how a Fief is
 * scored. Cells are numbered row by row, ten to a row, so A1 is 0, A2 is 1, B1 is 10 and J10 is
 * 99. FiefCells lists each Fief's cells in fill order, and the Fiefs themselves are ordered by
 * their lowest cell. Each TestGame starts from a fresh board, and the expectations depend on that
 * board's walls and printed terrain. The scoring cases run as a parameterised suite named through
 * CaseName.
 */
#include <gtest/gtest.h>

#include "board/Fiefs.h"
#include "board/TestGame.h"
#include "support/NamedCases.h"

namespace {

using Cells = std::vector<std::vector<CellIndex>>;

TEST(Fiefs, NoTerritoryNoFief) {
    TestGame game;
    // With no owned cell the rebuild yields zero Fiefs, not one empty Fief.
    BuildFiefs(game.board, game.state, Bunny::Red);
    EXPECT_EQ(game.state.FiefCount(Bunny::Red), 0);
}

TEST(Fiefs, FillGoesLinkFirstThenNorthSouthWestEast) {
    TestGame game;
    game.Own(Bunny::Red, {L"a1", L"a2", L"b1"});
    // A1 is filled first, then its south neighbour B1 (10) before its east neighbour A2 (1),
    // giving 0, 10, 1.
    EXPECT_EQ(game.FiefCells(Bunny::Red), (Cells{{0, 10, 1}}));

    // From D5 south to E5 and on south to F5, then E5's west E4 and east E6, and from E6 north
    // to D6, which the wall keeps from D5.
    TestGame plus;
    plus.Own(Bunny::Red, {L"d5", L"e4", L"e5", L"e6", L"f5", L"d6"});
    EXPECT_EQ(plus.FiefCells(Bunny::Red), (Cells{{34, 44, 54, 43, 45, 35}}));
}

TEST(Fiefs, WallsSplitAndFiefsAreNumberedByTheirLowestTerritory) {
    TestGame game;
    game.Own(Bunny::Red, {L"b1", L"b2", L"j10", L"a9"});
    // B1 and B2 end up in separate Fiefs, so a wall lies between them. A9 (8) is the lowest cell
    // and so Fief 0, followed by B1, B2 and J10.
    EXPECT_EQ(game.FiefCells(Bunny::Red), (Cells{{8}, {10}, {11}, {99}}));
    // An unowned cell such as A1 carries fiefIndex -1.
    const std::pair<const wchar_t*, int32_t> indexes[] = {
        {L"a9", 0}, {L"b1", 1}, {L"b2", 2}, {L"j10", 3}, {L"a1", -1}};
    for (const auto& [name, index] : indexes) {
        EXPECT_EQ(game.At(name).fiefIndex, index);
    }
    // Row ends do not wrap: A10 and B1 are not neighbours.
    TestGame wrap;
    wrap.Own(Bunny::Red, {L"a10", L"b1"});
    EXPECT_EQ(wrap.state.FiefCount(Bunny::Red), 2);
}

TEST(Fiefs, CampsCountForTheirBunny) {
    TestGame game;
    game.Own(Bunny::Red, {L"c1"});
    game.Build(L"c2", BuildingType::CampRed);
    // The Red camp on C2 (21) joins C1 (20) as if it were Red territory and shares that Fief's
    // index.
    EXPECT_EQ(game.FiefCells(Bunny::Red), (Cells{{20, 21}}));
    EXPECT_EQ(game.At(L"c2").fiefIndex, 0);

    game.Build(L"h8", BuildingType::CampRed);
    // A lone camp on H8 (77) forms a Fief of its own.
    EXPECT_EQ(game.FiefCells(Bunny::Red), (Cells{{20, 21}, {77}}));
    // Another bunny's camp does not join.
    game.Build(L"c3", BuildingType::CampBlack);
    BuildFiefs(game.board, game.state, Bunny::Red);
    EXPECT_EQ(game.state.FiefCount(Bunny::Red), 2);
    // The Black camp on C3 (22) lies next to Red's C2, yet it forms a single-cell Fief of Black's.
    EXPECT_EQ(game.FiefCells(Bunny::Black), (Cells{{22}}));
}

TEST(Fiefs, SkyTowerLinksJoinFarFiefsUntilRemoved) {
    TestGame game;
    game.Own(Bunny::Red, {L"a1", L"j10"});
    ASSERT_EQ(game.state.FiefCount(Bunny::Red), 2);
    game.Link(L"a1", L"j10");
    // The link is followed before any neighbour, so J10 (99) comes right after A1 in the same
    // Fief.
    EXPECT_EQ(game.FiefCells(Bunny::Red), (Cells{{0, 99}}));
    EXPECT_EQ(game.At(L"j10").fiefIndex, 0);

    // Clearing both ends of the link and rebuilding splits the Fief again.
    game.At(L"a1").linkedCell = kNoCell;
    game.At(L"j10").linkedCell = kNoCell;
    BuildFiefs(game.board, game.state, Bunny::Red);
    EXPECT_EQ(game.FiefCells(Bunny::Red), (Cells{{0}, {99}}));
}

TEST(Fiefs, RebuildLeavesOtherBunniesAlone) {
    TestGame game;
    game.Own(Bunny::Black, {L"e5", L"e7"});
    game.Own(Bunny::Red, {L"e6"});
    const Cells blackBefore = game.FiefCells(Bunny::Black);
    // Red's new cells D6 and F6 join E6, which lies between Black's E5 and E7. Black's Fiefs and
    // their indexes must stay as they were.
    game.Own(Bunny::Red, {L"d6", L"f6"});
    EXPECT_EQ(game.FiefCells(Bunny::Black), blackBefore);
    EXPECT_EQ(game.At(L"e5").fiefIndex, 0);
    EXPECT_EQ(game.At(L"e7").fiefIndex, 1);
    // Filling starts at D6 (35), goes south to E6 (45) and on south to F6 (55).
    EXPECT_EQ(game.FiefCells(Bunny::Red), (Cells{{35, 45, 55}}));
}

// One scoring case: Red owns the listed cells, the buildings are then placed, and the single
// resulting Fief must yield the given parts.
struct ScoreCase {
    const char* name;
    std::vector<const wchar_t*> owned;
    std::vector<std::pair<const wchar_t*, BuildingType>> buildings;
    FiefScoreParts parts;  // city total and resource kinds
};

class FiefScoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(FiefScoring, IsCityTotalTimesKinds) {
    TestGame game;
    for (const wchar_t* name : GetParam().owned) {
        game.Own(Bunny::Red, {name});
    }
    for (const auto& [name, building] : GetParam().buildings) {
        game.Build(name, building);
    }
    ASSERT_EQ(game.state.FiefCount(Bunny::Red), 1);
    const Fief& fief = game.state.FiefsOf(Bunny::Red)[0];
    const FiefScoreParts& parts = GetParam().parts;
    EXPECT_EQ(ScorePartsOf(game.board, fief), parts);
    // The score is the product of the two parts, so a Fief with no city or no resource kind scores
    // 0.
    EXPECT_EQ(FiefScore(game.board, fief), parts.cities * parts.kinds);
}

using B = BuildingType;

// In AddedCityAndFarm, the printed city counts 1 and the level-2 city counts 2, giving 3 cities.
// Wood and fish make 2 kinds, so the score is 3 x 2 = 6. A trading post of a kind already present
// adds no kind, and neither do a camp or a tower.
INSTANTIATE_TEST_SUITE_P(
    Fiefs, FiefScoring,
    ::testing::Values(
        // A4 holds a printed city, A3 is forest.
        ScoreCase{"PrintedCityAndWood", {L"a3", L"a4"}, {}, {1, 1}},
        ScoreCase{"AddedCityAndFarm",
                  {L"a3", L"a4", L"b4", L"a2"},
                  {{L"b4", B::CityLevel2}, {L"a2", B::FishFarm}},
                  {3, 2}},
        ScoreCase{"TradingPostOfAPrintedKindAddsNothing",
                  {L"a3", L"a4", L"a2"},
                  {{L"a2", B::TradingPostWood}},
                  {1, 1}},
        ScoreCase{"TwoQuarriesAreTwoKinds",
                  {L"b1", L"c1", L"c2"},
                  {{L"b1", B::Quarry1}, {L"c2", B::Quarry2}},
                  {1, 2}},
        ScoreCase{"EveryKindOnce",
                  {L"c3", L"c4", L"d3", L"d4", L"e3", L"e4", L"e5", L"d5", L"c5", L"f4", L"f5"},
                  {{L"c3", B::CityLevel3},
                   {L"e4", B::WoodFarm},
                   {L"c4", B::PearlFarm},
                   {L"f4", B::MushroomFarm},
                   {L"d4", B::SpiceFarm},
                   {L"d5", B::Quarry1},
                   {L"e5", B::Quarry4},
                   {L"c5", B::Quarry3},
                   {L"f5", B::Quarry2}},
                  {4, 10}},
        // E6 holds a printed city; A1 and A2 are forest.
        ScoreCase{"CitiesWithoutResources", {L"e5", L"e6"}, {{L"e5", B::CityLevel2}}, {3, 0}},
        ScoreCase{"ResourcesWithoutCity", {L"a1", L"a2"}, {{L"a2", B::CarrotFarm}}, {0, 2}},
        ScoreCase{"CampAndTowerAddNoKind",
                  {L"e5", L"e6"},
                  {{L"e5", B::SkyTower}, {L"e7", B::CampRed}},
                  {1, 0}},
        ScoreCase{"ACampTerritoryGivesItsPrintedResource",
                  {L"e6"},
                  {{L"e7", B::CampRed}, {L"d7", B::CampRed}},
                  {1, 1}}),
    CaseName());

// InSameFief compares owner and fiefIndex together. Equal indexes held by two bunnies, or two
// unowned cells both at -1, do not count as one Fief.
TEST(Fiefs, InSameFiefNeedsTheSameIndexAndTheSameBunny) {
    TestGame game;
    game.Own(Bunny::Red, {L"a1", L"a2"});
    game.Own(Bunny::Black, {L"j10"});
    game.Build(L"e5", BuildingType::CampBlack);
    const BoardCell& a1 = game.At(L"a1");
    EXPECT_TRUE(InSameFief(a1, a1));
    EXPECT_TRUE(InSameFief(a1, game.At(L"a2")));
    EXPECT_FALSE(InSameFief(a1, game.At(L"e5")));               // both Fief 0, of Red and of Black
    EXPECT_FALSE(InSameFief(game.At(L"j10"), game.At(L"e5")));  // Black's Fiefs 1 and 0
    EXPECT_FALSE(InSameFief(game.At(L"c5"), game.At(L"c6")));   // both in no Fief
}

}  // namespace
