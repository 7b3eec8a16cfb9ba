#pragma once

#include "common/ScreenRect.h"

// Where a window of this size goes so that its centre lies on the centre of `target`, pushed
// back inside `workArea`; its left and top edges win when it is larger than the work area. An
// empty work area leaves the centred position as it is.
ScreenRect CentredOn(const ScreenRect& target, int width, int height, const ScreenRect& workArea);

// Where a window of this size goes beside `target`, its top edge level with the target's: to its
// right where it fits in `workArea`, else to its left, else over the target against the work
// area's edge on the side with more room; always inside the work area, its left and top edges
// winning when it is larger.
ScreenRect BesideOf(const ScreenRect& target, int width, int height, const ScreenRect& workArea);
