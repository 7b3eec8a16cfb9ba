#pragma once

#include <array>
#include <cstdint>

#include "board/Board.h"
#include "session/Control.h"

// A building the board holds only so many of, and the control that builds it.
struct BuildingLimit {
    Control control;
    int32_t built;  // on the board now
    int32_t limit;

    bool Reached() const { return built >= limit; }
};

// The sky towers, camps and trading posts, as the board holds them now.
std::array<BuildingLimit, 3> BuildingLimits(const Board& board);
