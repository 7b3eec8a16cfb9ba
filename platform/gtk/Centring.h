#pragma once

// A rectangle of the screen, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where a window of this size goes so that its centre lies on the centre of `target`, pushed
// back inside `workArea`; its left and top edges win when it is larger than the work area. An
// empty work area leaves the centred position as it is.
ScreenRect CentredOn(const ScreenRect& target, int width, int height, const ScreenRect& workArea);
