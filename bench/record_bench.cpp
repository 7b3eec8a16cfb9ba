#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "board/PlacementRules.h"
#include "record/BackgroundSaver.h"
#include "record/GameStore.h"
#include "record/MoveRules.h"
#include "record/Replay.h"

namespace {

// A long game of `count` moves: each Exploration takes territories, gives some back and takes
// them again; each Construction builds cities and removes them; four rounds, the phases ended
// evenly through the game.
std::vector<Move> LongGame(size_t count) {
    Board board;
    GameState state;
    StartNewGame(board, state);
    std::vector<Move> played;
    const auto play = [&](const Move& move) {
        if (played.size() < count && PlayMove(board, state, move)) {
            played.push_back(move);
        }
    };
    const size_t perPhase = count / (2 * kLastRound);
    CellIndex next = 0;
    while (played.size() < count && state.phase != GamePhase::GameOver) {
        const size_t phaseEnd = played.size() + perPhase;
        while (played.size() + 1 < phaseEnd) {
            const size_t before = played.size();
            if (state.phase == GamePhase::Exploration) {
                // Take a free territory, give it back, take it again and keep it.
                while (next < kCellCount && board[next].owner != Bunny::None) {
                    ++next;
                }
                const BunnyColor bunny = BunnyOfSlot(next % kBunnyCount);
                play(moves::Take{bunny, {{next % kCellCount, false}}});
                play(moves::GiveBack{bunny, next % kCellCount});
                play(moves::Take{bunny, {{next % kCellCount, false}}});
            } else {
                for (CellIndex cell = 0; cell < kCellCount; ++cell) {
                    if (CanPlaceBuilding(board, cell, BuildingType::CityLevel1, state.round,
                                         kNoCell)) {
                        play(moves::Build{BuildingType::CityLevel1, cell});
                        play(moves::Remove{cell});
                        break;
                    }
                }
            }
            if (played.size() == before) {
                break;
            }
        }
        play(moves::EndPhase{});
    }
    return played;
}

GameRecord LongRecord(size_t count) {
    return {.playedMilliseconds = 3600000, .moves = LongGame(count)};
}

// The median, the 99th percentile and the longest of times taken one by one.
void ReportTimes(benchmark::State& run, std::vector<double> milliseconds) {
    std::sort(milliseconds.begin(), milliseconds.end());
    if (!milliseconds.empty()) {
        run.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
        run.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
        run.counters["max_ms"] = milliseconds.back();
    }
}

// Resuming a long game: its text read and every move played from a new game.
void ResumeLongGame(benchmark::State& run) {
    const std::string text = RecordText(LongRecord(static_cast<size_t>(run.range(0))));
    Board board;
    GameState state;
    for (auto _ : run) {
        const auto read = ReadRecordText(text);
        const auto refused = Replay(board, state, std::get<GameRecord>(read).moves);
        benchmark::DoNotOptimize(refused);
    }
}
BENCHMARK(ResumeLongGame)->Arg(500)->Unit(benchmark::kMillisecond);

// Writing the record after one move, as the saving thread does: the whole record written anew,
// flushed to the disk and renamed over the old one. Each write is timed alone; the median and
// the 99th percentile are reported.
void WriteRecordToDisk(benchmark::State& run) {
    char pattern[] = "/tmp/quendrel-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    GameRecord record = LongRecord(static_cast<size_t>(run.range(0)));
    std::vector<double> milliseconds;
    {
        GameStore store(folder);
        for (auto _ : run) {
            const auto start = std::chrono::steady_clock::now();
            const bool saved = store.Save(record);
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            if (!saved) {
                run.SkipWithError("the record could not be written");
                break;
            }
            ++record.playedMilliseconds;
        }
    }
    std::filesystem::remove_all(folder);
    ReportTimes(run, milliseconds);
}
BENCHMARK(WriteRecordToDisk)->Arg(50)->Arg(500)->Iterations(1000)->Unit(benchmark::kMillisecond);

// What a move costs the game itself: handing the record to the saving thread. Timed alone, one
// hand-over after each move, with the thread writing meanwhile as it does in play.
void SaveAfterOneMove(benchmark::State& run) {
    char pattern[] = "/tmp/quendrel-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    GameRecord record = LongRecord(static_cast<size_t>(run.range(0)));
    std::vector<double> milliseconds;
    {
        GameStore store(folder);
        BackgroundSaver saver(store);
        for (auto _ : run) {
            const auto start = std::chrono::steady_clock::now();
            saver.Save(record);
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            ++record.playedMilliseconds;
            // A player makes a move every second or so; a tenth of that keeps the run short.
            run.PauseTiming();
            usleep(2000);
            run.ResumeTiming();
        }
        saver.Flush();
        if (saver.Failed()) {
            run.SkipWithError("the record could not be written");
        }
    }
    std::filesystem::remove_all(folder);
    ReportTimes(run, milliseconds);
}
BENCHMARK(SaveAfterOneMove)->Arg(500)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The long game the other benchmarks use holds as many moves as asked for.
void LongGameHasItsMoves(benchmark::State& run) {
    for (auto _ : run) {
        run.counters["moves"] = static_cast<double>(LongGame(500).size());
    }
}
BENCHMARK(LongGameHasItsMoves)->Iterations(1);

}  // namespace
