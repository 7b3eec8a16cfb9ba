#pragma once

#include <cstdint>

#include "board/Board.h"
#include "board/GameState.h"

// Replaces the bunny's Fief list with one freshly computed from the board and writes its
// members' `fiefIndex`. Other bunnies' lists and territories are not touched. Fiefs come in
// increasing order of their lowest territory.
void BuildFiefs(Board& board, GameState& state, BunnyColor bunny);

// Depth-first fill of `fief` from `start`: follows the sky-tower link first, then the
// neighbours north, south, west and east that count for `bunny` (owned by it, or holding its
// camp `camp`) and are not yet in a Fief.
void FloodFief(Board& board, CellIndex start, Fief& fief, BuildingType camp, BunnyColor bunny);

// What a Fief's score is made of: its city total (levels 1..3) and the number of distinct
// resource kinds in it, of ten.
struct FiefScoreParts {
    int32_t cities = 0;
    int32_t kinds = 0;
    bool operator==(const FiefScoreParts&) const = default;
};
FiefScoreParts ScorePartsOf(const Board& board, const Fief& fief);

// City total times the number of distinct resource kinds in the Fief.
int32_t FiefScore(const Board& board, const Fief& fief);

// True when `other` lies in the same Fief of the same bunny as `hovered`.
bool InSameFief(const BoardCell& hovered, const BoardCell& other);
