/*
 * Decides whether two territories are neighbours. A pair listed in Barriers is rejected in either
 * order; otherwise the row and column distances must show exactly one step along a row or a
 * column.
 */
#include "board/Adjacency.h"

#include <algorithm>
#include <cstdlib>

const std::array<std::pair<CellIndex, CellIndex>, 8> Barriers = {{
    {10, 11},  // B1 | B2
    {15, 25},  // B6 / C6
    {21, 31},  // C2 / D2
    {27, 28},  // C8 | C9
    {34, 35},  // D5 | D6
    {51, 52},  // F2 | F3
    {86, 96},  // I7 / J7
    {87, 97},  // I8 / J8
}};

bool AreAdjacent(CellIndex a, CellIndex b) {
    if (a < 0 || b < 0) {
        return false;
    }
    const bool walled = std::any_of(Barriers.begin(), Barriers.end(), [&](const auto& wall) {
        return (wall.first == a && wall.second == b) || (wall.first == b && wall.second == a);
    });
    if (walled) {
        return false;
    }
    const int32_t rowDistance = std::abs(a / kBoardSide - b / kBoardSide);
    const int32_t columnDistance = std::abs(a % kBoardSide - b % kBoardSide);
    // On the same row the columns must be one apart, so 9 and 10 are not neighbours: they differ
    // by one row and nine columns.
    if (rowDistance == 0) {
        return columnDistance == 1;
    }
    return rowDistance == 1 && columnDistance == 0;
}
