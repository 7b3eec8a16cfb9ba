#pragma once

#include <algorithm>
#include <cstdint>

#include "board/Board.h"

// The number of territories that pass the test.
template <typename CellTest>
int32_t CountTerritories(const Board& board, CellTest test) {
    return static_cast<int32_t>(std::count_if(board.cells.begin(), board.cells.end(), test));
}

// The number of territories holding this building.
inline int32_t CountBuilding(const Board& board, BuildingType building) {
    return CountTerritories(
        board, [building](const BoardCell& cell) { return cell.building == building; });
}
