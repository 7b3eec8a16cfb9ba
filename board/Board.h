#pragma once

#include <array>
#include <cstdint>

#include "board/BoardTypes.h"

// One territory: its printed terrain and resource, and what play has made of it.
struct BoardCell {
    TerrainType terrain = TerrainType::Plains;
    ResourceType resource = ResourceType::None;
    // Position of the containing Fief in the owning bunny's Fief list; -1 when in no Fief.
    int32_t fiefIndex = -1;
    BunnyColor owner = Bunny::None;
    // Round in which `owner` took the territory; 0 when not taken.
    int32_t roundTaken = 0;
    // The other end of this territory's sky-tower link; kNoCell when none.
    CellIndex linkedCell = kNoCell;
    BuildingType building = BuildingType::None;
    // Round in which `building` was placed; 0 for the printed cities and an empty territory.
    int32_t roundBuilt = 0;

    bool operator==(const BoardCell&) const = default;
};

// The 100 territories of the one board of the run. It is never copied: whoever needs it is
// handed a reference.
struct Board {
    std::array<BoardCell, kCellCount> cells;

    Board() = default;
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    BoardCell& operator[](CellIndex cell) { return cells[cell]; }
    const BoardCell& operator[](CellIndex cell) const { return cells[cell]; }
};

// Writes the fixed map: terrain and printed resource of every territory, and a level-1 city on
// each of the 18 printed city territories that is still empty. Play state is left as it is.
void InitBoard(Board& board);

// The bunny a territory counts for: its owner, or else the bunny whose camp stands on it.
BunnyColor OwnerOrCampBunny(const BoardCell& cell);
