#pragma once

#include <cstdint>

#include "board/Board.h"
#include "board/GameState.h"

// The Parchment rules that weigh Fiefs or compare the bunnies, as points for `bunny`.

// Little Prince: the bunny's Fief scores once more, all but its best Fief (the highest score;
// of several equally good ones, just one is left out). 0 with fewer than two Fiefs.
int32_t LittlePrincePoints(const Board& board, const GameState& state, BunnyColor bunny);

// Bun-Shee: 2 for each City in the bunny's Fiefs that produce nothing at all.
int32_t BunSheePoints(const Board& board, const GameState& state, BunnyColor bunny);

// Matriarch: 12 when the bunny alone controls the most territories and another bunny controls
// some as well.
int32_t MatriarchPoints(const Board& board, BunnyColor bunny);

// Bunnoleon: 8 when the bunny holds the one largest Fief of the board (no tie, and at least two
// Fiefs on the board).
int32_t BunnoleonPoints(const GameState& state, BunnyColor bunny);
