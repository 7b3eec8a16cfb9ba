#pragma once

#include "common/WindowFit.h"

// What the desktop tells about the screen the game window opens on, the primary monitor: its
// scale (GDK's, which follows GDK_SCALE and the desktop's setting, or Xft.dpi / 96, whichever is
// larger), its work area, and the frame the window manager gives a window (it is asked, and
// waited for a moment). Unknown parts keep their defaults: scale 1, no work area, no frame.
DesktopScreen ReadDesktopScreen();
