#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/Board.h"

enum class GamePhase : int32_t { Exploration = 0, Construction = 1, GameOver = 2 };

// Rounds 1..4 are played; the round after the last one marks the end of the game.
inline constexpr int32_t kLastRound = 4;

// One connected group of territories counting for one bunny.
struct Fief {
    // Position in the bunny's Fief list; every member's `fiefIndex` holds it.
    int32_t index = 0;
    // The members, in the order in which the flood fill reached them.
    std::vector<CellIndex> cells;

    bool operator==(const Fief&) const = default;
};

// The record of one game apart from the board. Per-bunny arrays are indexed by BunnySlot; reach
// them through the accessors, which take a BunnyColor.
struct GameState {
    int32_t round = 1;
    GamePhase phase = GamePhase::Exploration;
    BunnyColor activeBunny = Bunny::Red;
    // Written only by BuildFiefs.
    std::array<std::vector<Fief>, kBunnyCount> fiefs;
    std::array<int32_t, kBunnyCount> score{};
    std::array<int32_t, kBunnyCount> camps{};

    bool operator==(const GameState&) const = default;

    // Starts a new game. Camp counts are left as they are.
    void Reset();

    // Advances the phase; the end of a Construction phase adds every bunny's Fief scores, read
    // from `board`, to its score and starts the next round. After the first round the active
    // bunny is one that holds a Fief, when any does.
    void EndPhase(const Board& board);

    // These ignore (or answer 0 or an empty list for) a value that names no bunny.
    void SetScore(BunnyColor bunny, int32_t value);
    int32_t FiefCount(BunnyColor bunny) const;
    int32_t ScoreOf(BunnyColor bunny) const;
    int32_t CampsOf(BunnyColor bunny) const;
    void AddCamp(BunnyColor bunny);
    void RemoveCamp(BunnyColor bunny);
    const std::vector<Fief>& FiefsOf(BunnyColor bunny) const;

  private:
    void ReplaceActiveBunnyWithoutFiefs();
};
