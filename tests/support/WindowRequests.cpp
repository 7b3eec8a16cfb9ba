// Xlib's macros clash with SFML's names: keep them in this file alone.
#include "support/WindowRequests.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

void RequestClose(sf::WindowHandle window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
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
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), 0,
                           1L << 24, False, XA_CARDINAL, &type, &format, &count, &left,
                           &data) == Success &&
        format == 32 && data != nullptr) {
        // Xlib hands 32-bit values over as longs, sign-extended.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            icon.push_back(values[i] & 0xFFFFFFFFul);
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    XCloseDisplay(display);
    return icon;
}

void SendPointerMove(sf::WindowHandle window, int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    XEvent event{};
    event.xmotion.type = MotionNotify;
    event.xmotion.window = window;
    event.xmotion.root = DefaultRootWindow(display);
    event.xmotion.x = x;
    event.xmotion.y = y;
    event.xmotion.same_screen = True;
    XSendEvent(display, window, False, PointerMotionMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}
