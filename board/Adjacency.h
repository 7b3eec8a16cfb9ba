#pragma once

#include <array>
#include <utility>

#include "board/BoardTypes.h"

// The eight pairs of side-by-side territories that a wall separates.
extern const std::array<std::pair<CellIndex, CellIndex>, 8> Barriers;

// True when the two territories share a side and no wall stands between them. Diagonal
// territories, a territory and itself, and -1 are never neighbours.
bool AreAdjacent(CellIndex a, CellIndex b);
