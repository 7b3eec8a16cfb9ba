#pragma once

#include <cstdint>

// The sizes the game window may have, in pixels. At least one pixel; at most a side that every
// current screen fits in (the largest show 7680 by 4320) and that stays well below what the
// OpenGL drivers draw: the software driver of the virtual desktops stops at 16384 and crashes
// the program at 32767.
inline constexpr int32_t kSmallestWindowSide = 1;
inline constexpr int32_t kLargestWindowSide = 8192;

inline constexpr bool IsShowableWindowSide(int64_t side) {
    return side >= kSmallestWindowSide && side <= kLargestWindowSide;
}
