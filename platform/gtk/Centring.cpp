/*
 * Works out where a window of a given size should go, either centred on a target rectangle or
 * placed beside it. When a work area is given, the result is then pushed back inside it. Both
 * functions keep the requested width and height.
 */
#include "platform/gtk/Centring.h"

#include <algorithm>

ScreenRect CentredOn(const ScreenRect& target, int width, int height, const ScreenRect& workArea) {
    int x = target.x + (target.width - width) / 2;
    int y = target.y + (target.height - height) / 2;
    if (!workArea.Empty()) {
        // min comes first and max last, so the work area's left edge wins. Example: a 500-wide
        // window in a 400-wide area at x 0 gives min(x, -100), then max(-100, 0) = 0.
        x = std::max(std::min(x, workArea.x + workArea.width - width), workArea.x);
        y = std::max(std::min(y, workArea.y + workArea.height - height), workArea.y);
    }
    return {x, y, width, height};
}

ScreenRect BesideOf(const ScreenRect& target, int width, int height, const ScreenRect& workArea) {
    if (workArea.Empty()) {
        return {target.x + target.width, target.y, width, height};
    }
    const int workRight = workArea.x + workArea.width;
    // Room on each side is measured from the target's edges to the work area's edges, and can be
    // negative when the target sticks out.
    const int roomRight = workRight - (target.x + target.width);
    const int roomLeft = target.x - workArea.x;
    int x = 0;
    if (width <= roomRight) {
        x = target.x + target.width;
    } else if (width <= roomLeft) {
        x = target.x - width;
    } else {
        // Against the edge of the work area on the roomier side: it hides as little as it can.
        x = roomRight >= roomLeft ? workRight - width : workArea.x;
    }
    // The clamp matters when the window is wider than the work area; then the left edge wins, as
    // in CentredOn.
    x = std::max(std::min(x, workRight - width), workArea.x);
    const int y = std::max(std::min(target.y, workArea.y + workArea.height - height), workArea.y);
    return {x, y, width, height};
}
