#pragma once

#include <algorithm>
#include <cstdint>

// The sizes the game window may have, in pixels. At least one pixel; at most a side that every
// current screen fits in (the largest show 7680 by 4320) and that stays well below what the
// OpenGL drivers draw: the software driver of the virtual desktops stops at 16384 and crashes
// the program at 32767.
inline constexpr int32_t kSmallestWindowSide = 1;
inline constexpr int32_t kLargestWindowSide = 8192;

// The window shows its layout no smaller than this share of the layout's size: there the smallest
// type of the pictures and texts (12 layout pixels) is still 9 device pixels high.
inline constexpr double kSmallestShownScale = 0.75;
inline constexpr int32_t kSmallestTextSize = 12;

// The least a side of the window may be to show a layout's side of `layoutSide` pixels.
inline constexpr int32_t SmallestWindowSide(int32_t layoutSide) {
    const double side = layoutSide * kSmallestShownScale;
    int32_t whole = static_cast<int32_t>(side);
    if (whole < side) {
        ++whole;
    }
    return std::max(whole, kSmallestWindowSide);
}

inline constexpr bool IsShowableWindowSide(int64_t side) {
    return side >= kSmallestWindowSide && side <= kLargestWindowSide;
}
