#pragma once

#include <cstdint>

#include "board/BoardTypes.h"
#include "common/Settings.h"

// A point of the game window, in pixels from its top-left corner.
struct WindowPoint {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const WindowPoint&) const = default;
};

// Top-left corner of a territory's square in the window; a corner beyond the reach of 32 bits,
// which only a settings file can ask for, stops at its limits.
WindowPoint CellOrigin(CellIndex cell, const Settings& layout);

// The territory under a window point; kNoCell off the board and on its far edges.
CellIndex CellAtPoint(WindowPoint point, const Settings& layout);
