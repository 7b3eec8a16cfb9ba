#include <gtest/gtest.h>

#include <map>

#include "board/TestGame.h"
#include "parchments/ParchmentEntry.h"
#include "support/NamedCases.h"

namespace {

using namespace Parchment;
using B = BuildingType;

// Scores a bunny's held Parchments the way the Parchments list does: every catalogue row is an
// entry, and the held ones are computed top to bottom.
class ParchmentScoring : public ::testing::Test {
  protected:
    TestGame game;

    std::map<ParchmentId, int32_t> Scores(BunnyColor bunny, const std::vector<ParchmentId>& held) {
        std::vector<ParchmentEntry> entries;
        for (const ParchmentId id : ParchmentListOrder(true)) {
            entries.emplace_back(id, game.state);
            entries.back().selected = std::find(held.begin(), held.end(), id) != held.end();
        }
        std::map<ParchmentId, int32_t> scores;
        for (ParchmentEntry& entry : entries) {
            if (entry.selected) {
                scores[entry.id] = entry.ComputeScore(game.board, bunny, entries);
                EXPECT_EQ(entry.score, scores[entry.id]);
            }
        }
        return scores;
    }

    int32_t Points(BunnyColor bunny, ParchmentId id) { return Scores(bunny, {id})[id]; }

    // Gives the bunny `count` territories of the terrain, first to last.
    void OwnTerrain(BunnyColor bunny, TerrainType terrain, int count) {
        for (CellIndex i = 0; i < kCellCount && count > 0; ++i) {
            if (game.board[i].terrain == terrain && game.board[i].owner == Bunny::None) {
                game.board[i].owner = bunny;
                --count;
            }
        }
        ASSERT_EQ(count, 0);
        BuildFiefs(game.board, game.state, bunny);
    }

    // Gives the bunny `count` territories from `first` on, in index order.
    void OwnRun(BunnyColor bunny, CellIndex first, int count) {
        for (CellIndex i = first; i < first + count; ++i) {
            game.board[i].owner = bunny;
        }
        BuildFiefs(game.board, game.state, bunny);
    }
};

TEST_F(ParchmentScoring, FixedPointCards) {
    const std::pair<ParchmentId, int32_t> cases[] = {
        {RoyalCarrot, 6}, {RoyalCrown, 5}, {RoyalChalice, 4}, {RoyalScepter, 3},
        {RoyalCoat, 2},   {RoyalRing, 1},  {BunnyJones, 2},   {Opportunist, 0},
    };
    for (const auto& [id, points] : cases) {
        EXPECT_EQ(Points(Bunny::Red, id), points) << id;
    }
}

TEST_F(ParchmentScoring, GlovesAndTreasures) {
    EXPECT_EQ(Scores(Bunny::Red, {LeftGlove})[LeftGlove], 1);
    EXPECT_EQ(Scores(Bunny::Red, {RightGlove})[RightGlove], 1);
    const auto scores =
        Scores(Bunny::Red, {RoyalCarrot, LeftGlove, RightGlove, TreasureHunter, TreasureGuardian});
    EXPECT_EQ(scores.at(LeftGlove), 4);
    EXPECT_EQ(scores.at(RightGlove), 4);
    EXPECT_EQ(scores.at(TreasureHunter), 14);
    EXPECT_EQ(scores.at(TreasureGuardian), 9);
}

// A Treasure that was held and let go keeps its last points in its entry; the cards that count
// Treasures look only at those still held.
TEST_F(ParchmentScoring, TreasuresLetGoCountNothing) {
    std::vector<ParchmentEntry> entries;
    for (const ParchmentId id : {RoyalCarrot, RoyalRing, TreasureGuardian, TreasureHunter}) {
        entries.emplace_back(id, game.state);
    }
    entries[0].score = 6;  // Royal Carrot, no longer held
    entries[1].selected = true;
    entries[1].ComputeScore(game.board, Bunny::Red, entries);
    entries[2].selected = true;
    entries[3].selected = true;
    EXPECT_EQ(entries[2].ComputeScore(game.board, Bunny::Red, entries), 3);
    EXPECT_EQ(entries[3].ComputeScore(game.board, Bunny::Red, entries), 1);
}

TEST_F(ParchmentScoring, ProductionCountsPrintedResourcesFarmsAndTradingPosts) {
    game.Own(Bunny::Red, {L"a1", L"a5", L"c7", L"e5"});
    game.Build(L"a1", B::WoodFarm);           // forest: 2 wood
    game.Build(L"a5", B::TradingPostWood);    // water: 1 fish, 1 wood
    game.Build(L"e5", B::TradingPostCarrot);  // plains: 1 carrot
    game.Build(L"e6", B::CampRed);            // plains city under a camp: nothing
    game.Build(L"j1", B::CampRed);            // forest under a camp: 1 wood
    game.Own(Bunny::Black, {L"a2"});          // another bunny's wood
    const auto scores = Scores(
        Bunny::Red, {Carpenter, MasterCarpenter, Fisher, MasterFisher, Farmer, MasterFarmer});
    EXPECT_EQ(scores.at(Carpenter), 4);
    EXPECT_EQ(scores.at(MasterCarpenter), 8);
    EXPECT_EQ(scores.at(Fisher), 1);
    EXPECT_EQ(scores.at(MasterFisher), 2);
    EXPECT_EQ(scores.at(Farmer), 2);  // C7 is a field
    EXPECT_EQ(scores.at(MasterFarmer), 4);
}

struct ThresholdCase {
    const char* name;
    ParchmentId id;
    TerrainType terrain;
    int territories;
    int32_t points;
};

class ProductionThreshold : public ParchmentScoring,
                            public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ProductionThreshold, ScoresFromTheThresholdOn) {
    OwnTerrain(Bunny::Yellow, GetParam().terrain, GetParam().territories);
    EXPECT_EQ(Points(Bunny::Yellow, GetParam().id), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(
    ParchmentScoring, ProductionThreshold,
    ::testing::Values(ThresholdCase{"WoodlandKing7", WoodlandKing, TerrainType::Forest, 7, 20},
                      ThresholdCase{"WoodlandKing6", WoodlandKing, TerrainType::Forest, 6, 0},
                      ThresholdCase{"FisherKing7", FisherKing, TerrainType::Water, 7, 20},
                      ThresholdCase{"FisherKing6", FisherKing, TerrainType::Water, 6, 0},
                      ThresholdCase{"CarrotKing5", CarrotKing, TerrainType::Field, 5, 15},
                      ThresholdCase{"CarrotKing4", CarrotKing, TerrainType::Field, 4, 0}),
    CaseName());

TEST_F(ParchmentScoring, FiefCountCards) {
    // Ten territories no two of which touch: ten Fiefs.
    game.Own(Bunny::Pink, {L"a1", L"a3", L"a5", L"a7", L"a9", L"c1", L"c3", L"c5", L"c7"});
    EXPECT_EQ(Points(Bunny::Pink, Harecingetorix), 9);
    EXPECT_EQ(Points(Bunny::Pink, HunNuKing), 0);
    game.Own(Bunny::Pink, {L"c9"});
    EXPECT_EQ(Points(Bunny::Pink, Harecingetorix), 10);
    EXPECT_EQ(Points(Bunny::Pink, HunNuKing), 12);
    EXPECT_EQ(Points(Bunny::Pink, Carrotistador), 0);

    game.Own(Bunny::Pink, {L"b1", L"b3", L"b4"});      // C1-B1 split by nothing: A1-B1-C1 is one
    EXPECT_EQ(Points(Bunny::Pink, Carrotistador), 8);  // A1 B1 C1, and A3 B3 C3 B4
}

TEST_F(ParchmentScoring, CityCards) {
    const wchar_t* cities[] = {L"a4", L"b3", L"b7", L"b9", L"c1", L"d3", L"d9", L"e6", L"e10"};
    for (int count = 8; count <= 9; ++count) {
        for (int i = 0; i < count; ++i) {
            game.Own(Bunny::Red, {cities[i]});
        }
        EXPECT_EQ(Points(Bunny::Red, Burgomaster), count);
        EXPECT_EQ(Points(Bunny::Red, KingOfThieves), count == 9 ? 12 : 0);
    }
    // A city counts once whatever its level.
    game.Own(Bunny::Red, {L"e5"});
    game.Build(L"e5", B::CityLevel3);
    EXPECT_EQ(Points(Bunny::Red, Burgomaster), 10);
    EXPECT_EQ(Points(Bunny::Black, Burgomaster), 0);
}

TEST_F(ParchmentScoring, ACampOnAMountainIsControlled) {
    game.Build(L"b1", B::CampBlack);
    game.Own(Bunny::Red, {L"e5"});
    EXPECT_EQ(Points(Bunny::Black, MasterOfTheMountains), 2);
    EXPECT_EQ(Points(Bunny::Black, PanPanTheBarbarian), 2);
    game.Own(Bunny::Red, {L"j7"});  // a mountain of Red's: not Black's
    EXPECT_EQ(Points(Bunny::Black, MasterOfTheMountains), 2);
    EXPECT_EQ(Points(Bunny::Red, MasterOfTheMountains), 2);
    // Red 2 territories, Black 1: Red leads.
    EXPECT_EQ(Points(Bunny::Red, Matriarch), 12);
    game.Build(L"b2", B::CampBlack);
    EXPECT_EQ(Points(Bunny::Red, Matriarch), 0);
}

TEST_F(ParchmentScoring, CornersAndEdges) {
    game.Own(Bunny::Red, {L"a1"});
    EXPECT_EQ(Points(Bunny::Red, Diplomat), 0);
    EXPECT_EQ(Points(Bunny::Red, Explorer), 3);

    game.Own(Bunny::Yellow, {L"a2", L"j10"});
    EXPECT_EQ(Points(Bunny::Yellow, Diplomat), 1);
    EXPECT_EQ(Points(Bunny::Yellow, Explorer), 3);

    // The whole rim: 4 corners and 32 other edge territories.
    TestGame rim;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const int row = i / kBoardSide;
        const int column = i % kBoardSide;
        if (row == 0 || row == 9 || column == 0 || column == 9) {
            rim.board[i].owner = Bunny::Pink;
        }
    }
    std::swap(game.board.cells, rim.board.cells);
    EXPECT_EQ(Points(Bunny::Pink, Diplomat), 32);
    EXPECT_EQ(Points(Bunny::Pink, Explorer), 12);
}

TEST_F(ParchmentScoring, PanPanCountsTerritoriesWithoutCityOrResource) {
    game.Own(Bunny::Red, {L"e5", L"e7", L"e9", L"a1", L"e6", L"e4", L"b1"});
    game.Build(L"e5", B::SkyTower);  // plains with a tower: counts
    game.Build(L"e7", B::TradingPostFish);
    game.Build(L"e4", B::WoodFarm);
    game.Build(L"b1", B::Quarry2);
    // e9 (empty plains) counts; a1 is forest, e6 holds a printed city.
    EXPECT_EQ(Points(Bunny::Red, PanPanTheBarbarian), 4);
    EXPECT_EQ(Points(Bunny::Red, Merchant), 3);
}

TEST_F(ParchmentScoring, ColonistCountsCampCards) {
    game.state.AddCamp(Bunny::Yellow);
    game.state.AddCamp(Bunny::Yellow);
    game.state.AddCamp(Bunny::Red);
    EXPECT_EQ(Points(Bunny::Yellow, Colonist), 6);
    EXPECT_EQ(Points(Bunny::Pink, Colonist), 0);
    EXPECT_EQ(Points(Bunny::None, Colonist), 0);
}

TEST_F(ParchmentScoring, MatriarchNeedsASoleLeaderAndARival) {
    OwnRun(Bunny::Red, 0, 31);
    EXPECT_EQ(Points(Bunny::Red, Matriarch), 0);  // alone on the board
    OwnRun(Bunny::Black, 31, 30);
    EXPECT_EQ(Points(Bunny::Red, Matriarch), 12);
    EXPECT_EQ(Points(Bunny::Black, Matriarch), 0);

    game.board[30].owner = Bunny::Yellow;
    OwnRun(Bunny::Yellow, 61, 9);
    BuildFiefs(game.board, game.state, Bunny::Red);
    EXPECT_EQ(Points(Bunny::Red, Matriarch), 0);  // Red 30, Black 30, Yellow 10
    EXPECT_EQ(Points(Bunny::Black, Matriarch), 0);
    EXPECT_EQ(Points(Bunny::Yellow, Matriarch), 0);
}

TEST_F(ParchmentScoring, BunnoleonNeedsTheOneLargestFief) {
    game.Own(Bunny::Black, {L"a1"});
    EXPECT_EQ(Points(Bunny::Black, Bunnoleon), 0);  // a single Fief on the board

    OwnRun(Bunny::Black, 40, 6);
    OwnRun(Bunny::Black, 60, 6);
    game.Own(Bunny::Red, {L"j1", L"j2", L"j3"});
    EXPECT_EQ(Points(Bunny::Black, Bunnoleon), 0);  // Black's two Fiefs of six tie
    EXPECT_EQ(Points(Bunny::Red, Bunnoleon), 0);

    game.Own(Bunny::Black, {L"e7"});
    EXPECT_EQ(Points(Bunny::Black, Bunnoleon), 8);
    EXPECT_EQ(Points(Bunny::Red, Bunnoleon), 0);

    OwnRun(Bunny::Pink, 80, 8);
    EXPECT_EQ(Points(Bunny::Pink, Bunnoleon), 8);
    EXPECT_EQ(Points(Bunny::Black, Bunnoleon), 0);
}

TEST_F(ParchmentScoring, CollectorAndBureaucratCountHeldCards) {
    const auto scores = Scores(Bunny::Red, {HunNuKing, Opportunist, RoyalRing, Collector});
    EXPECT_EQ(scores.at(Collector), 5);
    EXPECT_EQ(Scores(Bunny::Red, {Bureaucrat})[Bureaucrat], 1);
    EXPECT_EQ(Scores(Bunny::Red, {Bureaucrat, RoyalRing, Collector})[Bureaucrat], 3);
    // Scores of the same pass: Bureaucrat held alone earns points, so Collector finds none.
    EXPECT_EQ(Scores(Bunny::Red, {Bureaucrat, Collector})[Collector], 0);
}

TEST_F(ParchmentScoring, LittlePrinceLeavesOutTheBestFief) {
    game.Own(Bunny::Red, {L"a3", L"a4"});  // city x wood = 1, the first Fief
    EXPECT_EQ(Points(Bunny::Red, LittlePrince), 0);
    game.Own(Bunny::Red, {L"g9", L"h9", L"h10", L"g10"});  // city x wood = 1
    game.Build(L"g10", B::CityLevel2);                     // 3 cities
    game.Build(L"h9", B::FishFarm);                        // x 2 kinds = 6
    game.Own(Bunny::Red, {L"j3", L"j4"});                  // city x fish = 1
    ASSERT_EQ(game.state.FiefCount(Bunny::Red), 3);
    EXPECT_EQ(Points(Bunny::Red, LittlePrince), 2);
}

TEST_F(ParchmentScoring, BunSheeCountsCitiesOfFiefsThatProduceNothing) {
    game.Own(Bunny::Red, {L"e5", L"e6"});
    game.Build(L"e5", B::CityLevel2);             // two cities, nothing produced
    game.Own(Bunny::Red, {L"g5", L"g6", L"g4"});  // a city and nothing else
    game.Own(Bunny::Red, {L"a3", L"a4"});         // a city beside wood
    game.Own(Bunny::Red, {L"i1", L"i2"});
    game.Build(L"i2", B::TradingPostFish);  // a city beside a trading post
    EXPECT_EQ(Points(Bunny::Red, BunShee), 6);
    EXPECT_EQ(Points(Bunny::Black, BunShee), 0);
}

TEST_F(ParchmentScoring, UnknownIdsKeepTheirScore) {
    std::vector<ParchmentEntry> entries;
    entries.emplace_back(38, game.state);
    entries[0].selected = true;
    entries[0].score = 7;
    EXPECT_EQ(entries[0].ComputeScore(game.board, Bunny::Red, entries), 7);
    EXPECT_EQ(entries[0].score, 7);
    EXPECT_FALSE(entries[0].isTreasure);
    EXPECT_TRUE(ParchmentEntry(RightGlove, game.state).isTreasure);
}

}  // namespace
