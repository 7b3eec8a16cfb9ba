// Xlib's macros (None, Status, ...) clash with other headers: keep them in this file alone.
#include "platform/WindowSizeLimit.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

void SetSmallestWindowSize(sf::WindowHandle window, int32_t width, int32_t height) {
    if (window == 0) {
        return;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    // Keeps what SFML or others said before, such as the window's place.
    XSizeHints* hints = XAllocSizeHints();
    long given = 0;
    XGetWMNormalHints(display, window, hints, &given);
    hints->flags |= PMinSize;
    hints->min_width = width;
    hints->min_height = height;
    XSetWMNormalHints(display, window, hints);
    XFree(hints);
    XCloseDisplay(display);
}
