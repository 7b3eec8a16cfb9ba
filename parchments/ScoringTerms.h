#pragma once

#include <cstdint>

#include "board/Board.h"

// The words the Parchment rules are written in, for the bunny being scored.

// The bunny controls a territory it owns, or an unowned one holding its camp.
inline bool Controls(const BoardCell& cell, BunnyColor bunny) {
    return OwnerOrCampBunny(cell) == bunny;
}

// The number of territories the bunny controls for which `matches(cellIndex, cell)` holds.
template <typename Predicate>
int32_t CountControlled(const Board& board, BunnyColor bunny, Predicate matches) {
    int32_t count = 0;
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (Controls(board[i], bunny) && matches(i, board[i])) {
            ++count;
        }
    }
    return count;
}

// How much of a basic resource (Wood, Fish or Carrot) the bunny produces: over the territories
// it controls, 1 for the printed resource plus 1 for that resource's farm or trading post.
int32_t ProducedCount(const Board& board, BunnyColor bunny, ResourceType resource);
