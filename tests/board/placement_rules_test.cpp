/*
 * Checks the placement rules: ToggleTerritory for clicked or entered territories, the decision
 * about removing a camp, CanPlaceBuilding and ApplyConstructionTool for each tool, sky tower
 * pairing and cancelling, and CellsTakingTool, which lists the cells a tool may go to. The
 * PlacementRules fixture wraps these calls on a fresh TestGame. It also counts how often
 * ApplyConstructionTool reports a change through its callback. The Placement fixture and
 * MarkedBoard set up fixed owners and buildings so that each case checks one rule. Cell indexes
 * run row by row, ten to a row, so A1 is 0 and J10 is 99.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/PlacementRules.h"
#include "board/TestGame.h"
#include "support/NamedCases.h"

namespace {

using B = BuildingType;

class PlacementRules : public ::testing::Test {
  protected:
    TestGame game;
    // The callback passed to ApplyConstructionTool increments this, and tests compare it to the
    // number of tools applied.
    int limitUpdates = 0;

    void Click(const wchar_t* name, BunnyColor bunny,
               CampRemoval campRemoval = CampRemoval::Declined) {
        // true marks a click, which may also give a territory back; Enter passes false instead.
        ToggleTerritory(game.board, game.state, Cell(name), bunny, true, campRemoval);
    }
    void Enter(const wchar_t* name, BunnyColor bunny) {
        ToggleTerritory(game.board, game.state, Cell(name), bunny, false, CampRemoval::Declined);
    }
    bool CanPlace(const wchar_t* name, BuildingType tool, CellIndex firstTower = kNoCell) {
        // The check uses the state's current round, which decides what the remove tool may take.
        return CanPlaceBuilding(game.board, Cell(name), tool, game.state.round, firstTower);
    }
    // Applies the tool where the rules allow it, as the game does; fails the test otherwise.
    void Apply(const wchar_t* name, BuildingType tool, CellIndex firstTower = kNoCell) {
        // An ASSERT inside a void helper only returns from the helper, so a refused tool is never
        // applied.
        ASSERT_TRUE(CanPlace(name, tool, firstTower));
        ApplyConstructionTool(game.board, game.state, Cell(name), tool, firstTower,
                              [this] { ++limitUpdates; });
    }
    void PlaceTowerPair(const wchar_t* first, const wchar_t* second) {
        Apply(first, B::SkyTower);
        // The second tower receives the first tower's cell, which is how the pair is linked.
        Apply(second, B::SkyTower, Cell(first));
    }
};

TEST_F(PlacementRules, AClickTakesAndGivesBackOnlyInTheSameRound) {
    Click(L"a1", Bunny::Red);
    EXPECT_EQ(game.At(L"a1").owner, Bunny::Red);
    // roundTaken records the round of the click.
    EXPECT_EQ(game.At(L"a1").roundTaken, 1);
    EXPECT_EQ(game.state.FiefCount(Bunny::Red), 1);

    // A second click in the same round releases the cell and clears its round and its Fief index.
    Click(L"a1", Bunny::Red);
    EXPECT_EQ(game.At(L"a1").owner, Bunny::None);
    EXPECT_EQ(game.At(L"a1").roundTaken, 0);
    EXPECT_EQ(game.At(L"a1").fiefIndex, -1);
    EXPECT_EQ(game.state.FiefCount(Bunny::Red), 0);

    Click(L"a1", Bunny::Red);
    // Retaken in round 1, the cell is kept when clicked again in round 2.
    game.state.round = 2;
    Click(L"a1", Bunny::Red);
    EXPECT_EQ(game.At(L"a1").owner, Bunny::Red);
    EXPECT_EQ(game.At(L"a1").roundTaken, 1);
}

TEST_F(PlacementRules, OthersTerritoriesAndEnteredCoordinatesNeverChangeHands) {
    Click(L"b5", Bunny::Red);
    // Black's click on Red's B5 has no effect.
    Click(L"b5", Bunny::Black);
    EXPECT_EQ(game.At(L"b5").owner, Bunny::Red);
    EXPECT_EQ(game.state.FiefCount(Bunny::Black), 0);

    // Entering an owned coordinate does not release it, unlike a click.
    Enter(L"b5", Bunny::Red);
    EXPECT_EQ(game.At(L"b5").owner, Bunny::Red);
    EXPECT_EQ(game.At(L"b5").fiefIndex, 0);

    // Entering a free coordinate takes it in the current round.
    Enter(L"c5", Bunny::Yellow);
    EXPECT_EQ(game.At(L"c5").owner, Bunny::Yellow);
    EXPECT_EQ(game.At(L"c5").roundTaken, 1);
}

TEST_F(PlacementRules, TakingAPrintedCityKeepsItForGood) {
    // Taking A4 turns its printed city into a CityLevel1 building that counts 1 city. Together
    // with A5 the Fief scores 1, and the remove tool refuses A4.
    Click(L"a4", Bunny::Pink);
    Click(L"a5", Bunny::Pink);
    ASSERT_EQ(game.state.FiefCount(Bunny::Pink), 1);
    EXPECT_EQ(FiefScore(game.board, game.state.FiefsOf(Bunny::Pink)[0]), 1);
    EXPECT_EQ(game.At(L"a4").building, B::CityLevel1);
    EXPECT_FALSE(CanPlace(L"a4", B::RemoveTool));
}

struct CampRemovalCase {
    const char* name;
    CampRemoval campRemoval;
    bool removed;
};

class CampInTheWay : public PlacementRules,
                     public ::testing::WithParamInterface<CampRemovalCase> {};

TEST_P(CampInTheWay, OnlyAConfirmedRemovalTakesTheCampsTerritory) {
    // The camp is built and counted for Black before Red clicks its cell.
    game.Build(L"e5", B::CampBlack);
    game.state.AddCamp(Bunny::Black);
    EXPECT_TRUE(TogglingRemovesCamp(game.board, Cell(L"e5"), Bunny::Red));
    Click(L"e5", Bunny::Red, GetParam().campRemoval);

    const BoardCell& cell = game.At(L"e5");
    // Black's camp count stays at 1 in both outcomes, because the click itself does not change it.
    EXPECT_EQ(game.state.CampsOf(Bunny::Black), 1);
    if (GetParam().removed) {
        EXPECT_EQ(cell.building, B::None);
        EXPECT_EQ(cell.owner, Bunny::Red);
        EXPECT_EQ(game.state.FiefCount(Bunny::Black), 0);
        EXPECT_EQ(game.state.FiefCount(Bunny::Red), 1);
        // Once the camp is gone, the cell belongs to Red and no longer asks for a decision.
        EXPECT_FALSE(TogglingRemovesCamp(game.board, Cell(L"e5"), Bunny::Red));
    } else {
        EXPECT_EQ(cell.building, B::CampBlack);
        EXPECT_EQ(cell.owner, Bunny::None);
        EXPECT_EQ(game.state.FiefCount(Bunny::Black), 1);
        EXPECT_EQ(game.state.FiefCount(Bunny::Red), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    PlacementRules, CampInTheWay,
    ::testing::Values(CampRemovalCase{"Confirmed", CampRemoval::Confirmed, true},
                      CampRemovalCase{"Declined", CampRemoval::Declined, false}),
    CaseName());

// Only a camp asks for a decision, and only when the toggle would act at all.
TEST_F(PlacementRules, OnlyACampOnATerritoryNeedsADecision) {
    game.Build(L"e5", B::CampBlack);
    game.Own(Bunny::Yellow, {L"e6"});
    // Another bunny's territory, a printed city, no bunny, and the off-board indexes kNoCell and
    // kCellCount all give false.
    EXPECT_FALSE(TogglingRemovesCamp(game.board, Cell(L"e6"), Bunny::Red));
    EXPECT_FALSE(TogglingRemovesCamp(game.board, Cell(L"a4"), Bunny::Red));  // a printed city
    EXPECT_FALSE(TogglingRemovesCamp(game.board, Cell(L"e5"), Bunny::None));
    EXPECT_FALSE(TogglingRemovesCamp(game.board, kNoCell, Bunny::Red));
    EXPECT_FALSE(TogglingRemovesCamp(game.board, kCellCount, Bunny::Red));
}

struct PlaceCase {
    const char* name;
    const wchar_t* cell;
    BuildingType tool;
    bool allowed;
};

// On the board of this fixture Red owns A1 (forest), A5 (water), B1 (mountain), C7 (field),
// E5 (plains) and A4 (printed city); E9 was built on in round 1 and D8 in this round, 2.
class Placement : public PlacementRules, public ::testing::WithParamInterface<PlaceCase> {
  protected:
    // Ownership is set in round 1, so E9's wood farm dates from round 1 and D8's fish farm from
    // round 2.
    void SetUp() override {
        game.Own(Bunny::Red, {L"a1", L"a5", L"b1", L"c7", L"e5", L"a4", L"e9", L"d8"});
        game.Build(L"e9", B::WoodFarm);
        game.state.round = 2;
        game.Build(L"d8", B::FishFarm);
    }
};

TEST_P(Placement, FollowsTheTerrainAndOwnershipRules) {
    EXPECT_EQ(CanPlace(GetParam().cell, GetParam().tool), GetParam().allowed);
}

// Pearl farms need water, mushroom farms forest, spice farms field, and quarries and level-3
// cities mountain. Wood farms, level-2 cities and trading posts are accepted on other terrain
// here. The other tools need a territory that is owned and empty. Camps need an unowned cell
// without a printed city. The remove tool takes only a building of the current round that is not a
// printed city. No tool is never allowed.
INSTANTIATE_TEST_SUITE_P(
    PlacementRules, Placement,
    ::testing::Values(PlaceCase{"PearlOnWater", L"a5", B::PearlFarm, true},
                      PlaceCase{"PearlOnForest", L"a1", B::PearlFarm, false},
                      PlaceCase{"MushroomOnForest", L"a1", B::MushroomFarm, true},
                      PlaceCase{"MushroomOnPlains", L"e5", B::MushroomFarm, false},
                      PlaceCase{"SpiceOnField", L"c7", B::SpiceFarm, true},
                      PlaceCase{"SpiceOnWater", L"a5", B::SpiceFarm, false},
                      PlaceCase{"QuarryOnMountain", L"b1", B::Quarry3, true},
                      PlaceCase{"QuarryOnPlains", L"e5", B::Quarry1, false},
                      PlaceCase{"CityLevel3OnMountain", L"b1", B::CityLevel3, true},
                      PlaceCase{"CityLevel3OnField", L"c7", B::CityLevel3, false},
                      PlaceCase{"WoodFarmOnWater", L"a5", B::WoodFarm, true},
                      PlaceCase{"CityLevel2OnMountain", L"b1", B::CityLevel2, true},
                      PlaceCase{"TradingPostOnForest", L"a1", B::TradingPostCarrot, true},
                      PlaceCase{"FarmOnUnowned", L"a2", B::WoodFarm, false},
                      PlaceCase{"CityOnUnowned", L"e6", B::CityLevel1, false},
                      PlaceCase{"PearlOnUnownedWater", L"a6", B::PearlFarm, false},
                      PlaceCase{"SkyTowerOnUnowned", L"e6", B::SkyTower, false},
                      PlaceCase{"FarmOnPrintedCity", L"a4", B::FishFarm, false},
                      PlaceCase{"TradingPostOnTradingPostsPlace", L"e9", B::TradingPostWood, false},
                      PlaceCase{"CampOnUnowned", L"a2", B::CampYellow, true},
                      PlaceCase{"CampOnOwned", L"e5", B::CampRed, false},
                      PlaceCase{"CampOnUnownedPrintedCity", L"b3", B::CampPink, false},
                      PlaceCase{"RemoveBuiltThisRound", L"d8", B::RemoveTool, true},
                      PlaceCase{"RemoveBuiltEarlier", L"e9", B::RemoveTool, false},
                      PlaceCase{"RemoveNothing", L"e5", B::RemoveTool, false},
                      PlaceCase{"RemovePrintedCity", L"a4", B::RemoveTool, false},
                      PlaceCase{"NoTool", L"e5", B::None, false}),
    CaseName());

TEST_F(PlacementRules, NothingIsPlacedOffTheBoard) {
    // kNoCell and kCellCount lie outside the board, so even a camp, which needs no owner, is
    // refused.
    EXPECT_FALSE(CanPlaceBuilding(game.board, kNoCell, B::CampRed, 1, kNoCell));
    EXPECT_FALSE(CanPlaceBuilding(game.board, kCellCount, B::CampRed, 1, kNoCell));
}

TEST_F(PlacementRules, BuildingsAreStampedWithTheRoundAndRecounted) {
    game.Own(Bunny::Red, {L"e5"});
    game.state.round = 3;
    // ApplyConstructionTool stores the state's round in roundBuilt and calls the callback once.
    Apply(L"e5", B::TradingPostFish);
    EXPECT_EQ(game.At(L"e5").building, B::TradingPostFish);
    EXPECT_EQ(game.At(L"e5").roundBuilt, 3);
    EXPECT_EQ(limitUpdates, 1);
}

TEST_F(PlacementRules, ACampCountsForItsBunnyUntilRemovedInTheSameRound) {
    game.Own(Bunny::Black, {L"e4"});
    game.Own(Bunny::Red, {L"a1"});
    // The Black camp on E5 (44) lies next to Black's E4 (43) and joins that Fief, and it is
    // counted in the state's camps.
    Apply(L"e5", B::CampBlack);
    EXPECT_EQ(game.state.CampsOf(Bunny::Black), 1);
    EXPECT_EQ(game.FiefCells(Bunny::Black), (std::vector<std::vector<CellIndex>>{{43, 44}}));

    // Removing in the same round clears the building and its round, takes the camp off Black's
    // count, and rebuilds the Fiefs. Red's Fief is unaffected.
    Apply(L"e5", B::RemoveTool);
    EXPECT_EQ(game.At(L"e5").building, B::None);
    EXPECT_EQ(game.At(L"e5").roundBuilt, 0);
    EXPECT_EQ(game.state.CampsOf(Bunny::Black), 0);
    EXPECT_EQ(game.FiefCells(Bunny::Black), (std::vector<std::vector<CellIndex>>{{43}}));
    EXPECT_EQ(game.state.FiefCount(Bunny::Red), 1);
    // The empty territory belongs to no Fief any more, so hovering it highlights nothing.
    EXPECT_EQ(game.At(L"e5").fiefIndex, -1);
    EXPECT_FALSE(InSameFief(game.At(L"e5"), game.At(L"a1")));
    EXPECT_EQ(limitUpdates, 2);
}

TEST_F(PlacementRules, SecondSkyTowerMustJoinTwoFiefsOfTheSameBunny) {
    game.Own(Bunny::Red, {L"a1", L"a2", L"j10"});
    game.Own(Bunny::Black, {L"e5", L"g8"});
    Apply(L"a1", B::SkyTower);
    const CellIndex first = Cell(L"a1");
    EXPECT_FALSE(CanPlace(L"a2", B::SkyTower, first));  // same Fief
    EXPECT_FALSE(CanPlace(L"e5", B::SkyTower, first));  // another bunny
    // Black's second Fief has another index than Red's Fief of the first tower: only the owner
    // keeps the link from joining two bunnies.
    ASSERT_NE(game.At(L"g8").fiefIndex, game.At(L"a1").fiefIndex);
    EXPECT_FALSE(CanPlace(L"g8", B::SkyTower, first));
    EXPECT_FALSE(CanPlace(L"a1", B::SkyTower, first));  // the first tower itself
    EXPECT_TRUE(CanPlace(L"e5", B::SkyTower));          // as a first tower of Black's
    // The first tower stays unlinked until its partner is placed.
    EXPECT_EQ(game.At(L"a1").linkedCell, kNoCell);

    Apply(L"j10", B::SkyTower, first);
    // Each tower stores the other's cell: A1 is 0 and J10 is 99.
    EXPECT_EQ(game.At(L"a1").linkedCell, 99);
    EXPECT_EQ(game.At(L"j10").linkedCell, 0);
    // The link is followed before A1's neighbour A2, so the Fief reads 0, 99, 1.
    EXPECT_EQ(game.FiefCells(Bunny::Red), (std::vector<std::vector<CellIndex>>{{0, 99, 1}}));
    // The callback runs once for each tower applied.
    EXPECT_EQ(limitUpdates, 2);
}

TEST_F(PlacementRules, RemovingATowerTakesItsPartnerOfTheSameRound) {
    game.Own(Bunny::Red, {L"a1", L"j10"});
    PlaceTowerPair(L"a1", L"j10");
    ASSERT_EQ(game.state.FiefCount(Bunny::Red), 1);

    // Removing either tower of a pair built in the same round removes both and clears both links,
    // but the territories stay owned. The Fief splits back into two.
    Apply(L"j10", B::RemoveTool);
    for (const wchar_t* name : {L"a1", L"j10"}) {
        EXPECT_EQ(game.At(name).building, B::None);
        EXPECT_EQ(game.At(name).linkedCell, kNoCell);
        EXPECT_EQ(game.At(name).owner, Bunny::Red);
    }
    EXPECT_EQ(game.state.FiefCount(Bunny::Red), 2);
}

TEST_F(PlacementRules, APartnerFromAnEarlierRoundStaysUnlinked) {
    game.Own(Bunny::Red, {L"a1", L"j10", L"e5"});
    Apply(L"a1", B::SkyTower);
    game.state.round = 2;
    Apply(L"j10", B::SkyTower, Cell(L"a1"));

    // J10's tower is from round 2 and removable, but A1's is from round 1. A1's tower therefore
    // stays with its link cleared, and A1, J10 and E5 form three Fiefs.
    Apply(L"j10", B::RemoveTool);
    EXPECT_EQ(game.At(L"a1").building, B::SkyTower);
    EXPECT_EQ(game.At(L"a1").linkedCell, kNoCell);
    EXPECT_EQ(game.At(L"j10").building, B::None);
    EXPECT_EQ(game.state.FiefCount(Bunny::Red), 3);
    // Unlinked, the old tower can start a new pair.
    Apply(L"e5", B::SkyTower, Cell(L"a1"));
    // E5 is cell 44.
    EXPECT_EQ(game.At(L"a1").linkedCell, 44);
}

TEST_F(PlacementRules, CancellingAWaitingTowerRemovesItOnlyInItsRound) {
    game.Own(Bunny::Red, {L"a1", L"a2"});
    Apply(L"a1", B::SkyTower);
    // In round 1, cancelling removes the waiting tower on A1 but keeps Red's ownership.
    CancelPendingSkyTower(game.board, game.state, Cell(L"a1"));
    EXPECT_EQ(game.At(L"a1").building, B::None);
    EXPECT_EQ(game.At(L"a1").roundBuilt, 0);
    EXPECT_EQ(game.At(L"a1").owner, Bunny::Red);

    Apply(L"a2", B::SkyTower);
    game.state.round = 2;
    // In a later round the tower stays.
    CancelPendingSkyTower(game.board, game.state, Cell(L"a2"));
    EXPECT_EQ(game.At(L"a2").building, B::SkyTower);
    // Passing kNoCell must not fail.
    CancelPendingSkyTower(game.board, game.state, kNoCell);
}

// A fixed board on which every tool has its own territories. Red: A1 and B1 (forest and mountain,
// one Fief), A4 (a printed city), E5 (a city of this round), J10 (water). Black: D4 (field), E7
// and J1 (forest), Fiefs 0 to 2, so that Black's Fiefs have the indexes of Red's. A Pink camp on
// D8, placed in this round.
struct MarkedBoard : TestGame {
    MarkedBoard() {
        // Under the lowest-cell numbering, A1 and B1 are Red's Fief 0, A4 Fief 1, E5 Fief 2 and
        // J10 Fief 3.
        Own(Bunny::Red, {L"a1", L"b1", L"a4", L"e5", L"j10"});
        Own(Bunny::Black, {L"d4", L"e7", L"j1"});
        Build(L"e5", B::CityLevel2);
        Build(L"d8", B::CampPink);
    }
};

// One CellsTakingTool case: the tool, the waiting first tower if any, and the expected cells in
// ascending index order.
struct MarkCase {
    const char* name;
    BuildingType tool;
    const wchar_t* firstTower;  // nullptr: none waits
    std::vector<const wchar_t*> cells;
};

class ToolMarks : public ::testing::TestWithParam<MarkCase> {};

TEST_P(ToolMarks, AreTheTerritoriesTheToolMayGoTo) {
    const MarkedBoard game;
    const MarkCase& marks = GetParam();
    std::vector<CellIndex> expected;
    for (const wchar_t* name : marks.cells) {
        expected.push_back(Cell(name));
    }
    // The whole list is compared, so both the set of cells and their order matter.
    EXPECT_EQ(CellsTakingTool(game.board, marks.tool, game.state.round,
                              marks.firstTower ? Cell(marks.firstTower) : kNoCell),
              expected);
}

// Owned cells without a building, in ascending order: A1 0, B1 10, D4 33, E7 46, J1 90, J10 99.
// A4's printed city and E5's city are left out.
const std::vector<const wchar_t*> kOwnedAndEmpty = {L"a1", L"b1", L"d4", L"e7", L"j1", L"j10"};

// A partner tower must go to an owned empty cell of the same bunny in another Fief. From J10,
// Red's A1 and B1 qualify, but A4 and E5 are built on. The remove tool marks only D8's camp and
// E5's city, both from this round.
INSTANTIATE_TEST_SUITE_P(
    PlacementRules, ToolMarks,
    ::testing::Values(MarkCase{"City", B::CityLevel1, nullptr, kOwnedAndEmpty},
                      MarkCase{"CityLevel3", B::CityLevel3, nullptr, {L"b1"}},
                      MarkCase{"Farm", B::CarrotFarm, nullptr, kOwnedAndEmpty},
                      MarkCase{"PearlFarm", B::PearlFarm, nullptr, {L"j10"}},
                      MarkCase{"MushroomFarm", B::MushroomFarm, nullptr, {L"a1", L"j1"}},
                      MarkCase{"SpiceFarm", B::SpiceFarm, nullptr, {L"d4"}},
                      MarkCase{"Quarry", B::Quarry2, nullptr, {L"b1"}},
                      MarkCase{"TradingPost", B::TradingPostFish, nullptr, kOwnedAndEmpty},
                      MarkCase{"FirstSkyTower", B::SkyTower, nullptr, kOwnedAndEmpty},
                      MarkCase{"PartnerOfRedsFief0", B::SkyTower, L"a1", {L"j10"}},
                      MarkCase{"PartnerOfBlacksFief0", B::SkyTower, L"d4", {L"e7", L"j1"}},
                      MarkCase{"PartnerOfRedsFief3", B::SkyTower, L"j10", {L"a1", L"b1"}},
                      MarkCase{"Remove", B::RemoveTool, nullptr, {L"d8", L"e5"}}),
    CaseName());

// The result is checked by membership and by its size, not compared as a full list.
TEST(ToolMarks, ACampGoesWhereNobodyHoldsOrBuilt) {
    const MarkedBoard game;
    const std::vector<CellIndex> cells =
        CellsTakingTool(game.board, B::CampRed, game.state.round, kNoCell);
    auto marked = [&](const wchar_t* name) {
        return std::find(cells.begin(), cells.end(), Cell(name)) != cells.end();
    };
    EXPECT_TRUE(marked(L"a2"));
    EXPECT_TRUE(marked(L"j9"));
    EXPECT_FALSE(marked(L"a1"));  // Red's
    EXPECT_FALSE(marked(L"b3"));  // a printed city
    EXPECT_FALSE(marked(L"d8"));  // Pink's camp
    // All but the 8 territories held, the camp and the 17 printed cities nobody holds.
    EXPECT_EQ(cells.size(), 100u - 8u - 1u - 17u);
}

}  // namespace
