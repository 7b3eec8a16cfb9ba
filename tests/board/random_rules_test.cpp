#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "board/PlacementRules.h"
#include "board/TestGame.h"

namespace {

bool IsPrintedCity(const Board& printed, CellIndex cell) {
    return printed[cell].building == BuildingType::CityLevel1;
}

// Checks everything the rules promise about the board after any change, and that every
// bunny's Fief list is exactly what a fresh rebuild gives.
void ExpectConsistent(const TestGame& game, const Board& printed) {
    const Board& board = game.board;
    std::array<int32_t, kBunnyCount> campsOnBoard{};
    for (CellIndex i = 0; i < kCellCount; ++i) {
        const BoardCell& cell = board[i];
        ASSERT_FALSE(cell.owner != Bunny::None && IsCamp(cell.building)) << i;
        ASSERT_EQ(cell.fiefIndex >= 0, OwnerOrCampBunny(cell) != Bunny::None) << i;
        if (IsCell(cell.linkedCell)) {
            ASSERT_EQ(board[cell.linkedCell].linkedCell, i);
            ASSERT_EQ(cell.building, BuildingType::SkyTower) << i;
        }
        if (cell.building == BuildingType::None) {
            ASSERT_EQ(cell.roundBuilt, 0) << i;
        } else if (cell.roundBuilt == 0) {
            ASSERT_TRUE(IsPrintedCity(printed, i) && cell.building == BuildingType::CityLevel1)
                << i;
        } else {
            ASSERT_TRUE(cell.roundBuilt >= 1 && cell.roundBuilt <= kLastRound) << i;
        }
        if (IsCamp(cell.building)) {
            ++campsOnBoard[SlotOfBunny(CampBunny(cell.building))];
        }
    }

    Board fresh;
    fresh.cells = board.cells;
    GameState rebuilt = game.state;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const BunnyColor bunny = BunnyOfSlot(slot);
        BuildFiefs(fresh, rebuilt, bunny);
        ASSERT_GE(game.state.CampsOf(bunny), campsOnBoard[slot]);
        const std::vector<Fief>& fiefs = game.state.FiefsOf(bunny);
        const std::vector<Fief>& expected = rebuilt.FiefsOf(bunny);
        ASSERT_EQ(fiefs.size(), expected.size()) << "bunny " << bunny;
        for (size_t f = 0; f < fiefs.size(); ++f) {
            ASSERT_EQ(fiefs[f].index, static_cast<int32_t>(f));
            ASSERT_EQ(fiefs[f].cells, expected[f].cells);
        }
    }
    for (CellIndex i = 0; i < kCellCount; ++i) {
        ASSERT_EQ(board[i].fiefIndex, fresh[i].fiefIndex) << i;
    }
}

// Plays many games of random moves the way the game offers them: clicks during Exploration,
// typed coordinates at any time, building tools during Construction, sky towers in pairs,
// camps removed or kept at random when a territory is taken from under them.
TEST(RandomRules, InvariantsHoldAfterEveryMove) {
    std::mt19937 random(20240611);
    const auto pick = [&](uint32_t count) { return static_cast<int32_t>(random() % count); };
    Board printed;
    InitBoard(printed);
    auto game = std::make_unique<TestGame>();
    CellIndex firstTower = kNoCell;
    int games = 0;

    for (int step = 0; step < 20000; ++step) {
        GameState& state = game->state;
        Board& board = game->board;
        const CellIndex cell = pick(kCellCount);
        const BunnyColor bunny = BunnyOfSlot(pick(kBunnyCount));
        const int32_t move = pick(100);
        if (move < 2) {
            state.EndPhase(board);
            firstTower = kNoCell;
        } else if (move < 12 || state.phase != GamePhase::Construction) {
            const bool byClick = move >= 12 && state.phase == GamePhase::Exploration;
            // The user says Yes to one camp question in three.
            CampRemoval campRemoval = CampRemoval::Declined;
            if (IsCamp(board[cell].building) && pick(3) == 0) {
                campRemoval = CampRemoval::Confirmed;
            }
            ToggleTerritory(board, state, cell, bunny, byClick, campRemoval);
        } else if (move < 16 && firstTower != kNoCell) {
            CancelPendingSkyTower(board, state, firstTower);
            firstTower = kNoCell;
        } else {
            // While a first tower waits, the sky tower stays the tool in hand. Otherwise towers
            // and removals half of the time, each other tool now and then. The tool goes to the
            // first of a few random territories that accepts it.
            const int32_t kind = firstTower != kNoCell ? 0 : pick(4);
            const BuildingType tool = kind == 0   ? BuildingType::SkyTower
                                      : kind == 1 ? BuildingType::RemoveTool
                                                  : static_cast<BuildingType>(1 + pick(21));
            for (int attempt = 0; attempt < 30; ++attempt) {
                const CellIndex target = pick(kCellCount);
                if (CanPlaceBuilding(board, target, tool, state.round, firstTower)) {
                    ApplyConstructionTool(board, state, target, tool, firstTower, [] {});
                    if (tool == BuildingType::SkyTower) {
                        firstTower = firstTower == kNoCell ? target : kNoCell;
                    }
                    break;
                }
            }
        }
        ExpectConsistent(*game, printed);
        if (HasFatalFailure()) {
            FAIL() << "after step " << step;
        }
        if (state.phase == GamePhase::GameOver) {
            game = std::make_unique<TestGame>();
            firstTower = kNoCell;
            ++games;
        }
    }
    EXPECT_GT(games, 10);
}

}  // namespace
