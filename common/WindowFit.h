#pragma once

#include <cstdint>

#include "common/ScreenRect.h"

// What the window manager adds around a window's inside: title bar and borders, in pixels.
struct FrameExtents {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
};

// What the desktop tells about the screen a new window opens on, in device pixels.
struct DesktopScreen {
    double scale = 1.0;   // how much larger than at 96 dpi the desktop draws
    ScreenRect workArea;  // where windows may go, panels left out; empty when unknown
    FrameExtents frame;   // the frame a window gets; zero without a window manager
};

// How the window shows its picture of `logicalWidth` by `logicalHeight` layout pixels: scaled by
// `scale`, at `width` by `height` device pixels, its frame's top-left corner at (x, y).
struct WindowFit {
    double scale = 1.0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// The desktop's scale, made smaller where needed so that the window with its frame fits the work
// area, and smaller still where the window would grow past the largest side a window may have;
// the frame centred in the work area, its left and top edges inside it.
WindowFit FitWindow(const DesktopScreen& screen, int32_t logicalWidth, int32_t logicalHeight);
