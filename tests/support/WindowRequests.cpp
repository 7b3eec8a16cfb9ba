// Xlib's macros clash with SFML's names: keep them in this file alone.
#include "support/WindowRequests.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Sends the window an event that `fill` writes, on a connection of its own.
template <typename Fill>
void SendToWindow(sf::WindowHandle window, long mask, Fill fill) {
    // Each call opens and closes a connection of its own, so no Display is shared with the
    // window's thread; when no X server can be reached, nothing is sent.
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    XEvent event{};
    fill(display, event);
    // With propagate False, the event goes to clients that selected the mask on the window; with
    // NoEventMask, it goes to the window's creator.
    XSendEvent(display, window, False, mask, &event);
    XFlush(display);
    XCloseDisplay(display);
}

}  // namespace

void RequestClose(sf::WindowHandle window) {
    SendToWindow(window, NoEventMask, [window](Display* display, XEvent& event) {
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        // The window manager's close request: a WM_PROTOCOLS client message carrying
        // WM_DELETE_WINDOW in its first 32-bit slot and the time in its second.
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
    });
}

void SendPointerMove(sf::WindowHandle window, int x, int y) {
    SendToWindow(window, PointerMotionMask, [window, x, y](Display* display, XEvent& event) {
        event.xmotion.type = MotionNotify;
        event.xmotion.window = window;
        event.xmotion.root = DefaultRootWindow(display);
        event.xmotion.x = x;
        event.xmotion.y = y;
        event.xmotion.same_screen = True;
    });
}

sf::Vector2i SmallestWindowSizeHint(sf::WindowHandle window) {
    sf::Vector2i smallest;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return smallest;
    }
    XSizeHints* hints = XAllocSizeHints();
    long given = 0;
    // XGetWMNormalHints returns 0 when the window has no such property, and the minimum counts
    // only with PMinSize set; otherwise the result stays {0, 0}.
    if (XGetWMNormalHints(display, window, hints, &given) != 0 && (hints->flags & PMinSize) != 0) {
        smallest = {hints->min_width, hints->min_height};
    }
    XFree(hints);
    XCloseDisplay(display);
    return smallest;
}

std::vector<unsigned long> WindowIconProperty(sf::WindowHandle window) {
    std::vector<unsigned long> icon;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return icon;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // Reads up to 1<<24 32-bit items from offset 0 without deleting the property; count holds how
    // many came back.
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0,
                           1L << 24, False, XA_CARDINAL, &type, &format, &count, &left,
                           &data) == Success &&
        format == 32 && data != nullptr) {
        // Xlib hands 32-bit values over as longs, sign-extended.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            // A pixel 0xFF000000 arrives as a negative long; masking keeps its low 32 bits, so it
            // reads back as 0xFF000000.
            icon.push_back(values[i] & 0xFFFFFFFFul);
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    XCloseDisplay(display);
    return icon;
}
