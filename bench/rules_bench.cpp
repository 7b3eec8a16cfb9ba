#include <benchmark/benchmark.h>

#include <random>

#include "board/Fiefs.h"
#include "parchments/ParchmentEntry.h"

namespace {

// A board late in a game: every territory taken by one of the four bunnies at random, a few
// camps on the last row, buildings on a third of the territories and three sky-tower links.
// Every bunny holds a few dozen territories in many Fiefs.
void FillCrowdedBoard(Board& board, GameState& state) {
    InitBoard(board);
    std::mt19937 random(7);
    for (CellIndex i = 0; i < kCellCount; ++i) {
        BoardCell& cell = board[i];
        const BunnyColor bunny = BunnyOfSlot(static_cast<BunnySlot>(random() % kBunnyCount));
        if (i >= kCellCount - kBoardSide && i % 3 == 0) {
            cell.building = CampOf(bunny);
            continue;
        }
        cell.owner = bunny;
        if (cell.building == BuildingType::None && random() % 3 == 0) {
            cell.building = static_cast<BuildingType>(1 + random() % 16);
        }
    }
    for (const auto& [a, b] : {std::pair{0, 55}, std::pair{9, 90}, std::pair{33, 77}}) {
        board[a].building = board[b].building = BuildingType::SkyTower;
        board[a].linkedCell = b;
        board[b].linkedCell = a;
    }
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        BuildFiefs(board, state, BunnyOfSlot(slot));
        state.AddCamp(BunnyOfSlot(slot));
    }
}

void BuildFiefsForAllBunnies(benchmark::State& run) {
    Board board;
    GameState state;
    FillCrowdedBoard(board, state);
    for (auto _ : run) {
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            BuildFiefs(board, state, BunnyOfSlot(slot));
        }
        benchmark::DoNotOptimize(state.fiefs);
    }
    int fiefs = 0;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        fiefs += state.FiefCount(BunnyOfSlot(slot));
    }
    run.counters["fiefs"] = fiefs;
}
BENCHMARK(BuildFiefsForAllBunnies);

// Every bunny holds all 38 Parchments; one pass computes them all in list order.
void ScoreAllParchmentsForAllBunnies(benchmark::State& run) {
    Board board;
    GameState state;
    FillCrowdedBoard(board, state);
    std::array<std::vector<ParchmentEntry>, kBunnyCount> lists;
    for (std::vector<ParchmentEntry>& entries : lists) {
        for (const ParchmentId id : ParchmentListOrder(true)) {
            entries.emplace_back(id, state);
            entries.back().selected = true;
        }
    }
    for (auto _ : run) {
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            for (ParchmentEntry& entry : lists[slot]) {
                benchmark::DoNotOptimize(entry.ComputeScore(board, BunnyOfSlot(slot), lists[slot]));
            }
        }
    }
}
BENCHMARK(ScoreAllParchmentsForAllBunnies);

}  // namespace
