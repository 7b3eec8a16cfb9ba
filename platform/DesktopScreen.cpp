// Xlib's macros (None, Status, ...) clash with other headers: keep them in this file alone.
#include "platform/DesktopScreen.h"

#include <X11/Xatom.h>
#include <X11/Xresource.h>
#include <gdk/gdkx.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/gtk/GtkSession.h"

namespace {

// How long the window manager is given to tell the frame it would give a window.
constexpr std::chrono::milliseconds kFrameAnswerWait(500);

// The desktop's font resolution against the 96 dpi of scale 1; 0 when not set.
double XftScale(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (resources == nullptr) {
        return 0;
    }
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    char* type = nullptr;
    XrmValue value{};
    double dpi = 0;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr) {
        dpi = std::atof(value.addr);
    }
    XrmDestroyDatabase(database);
    return dpi > 0 ? dpi / 96.0 : 0;
}

// The values of a CARDINAL property of the window; empty when it has none.
std::vector<long> CardinalProperty(Display* display, Window window, const char* name) {
    std::vector<long> values;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32) {
            const long* longs = reinterpret_cast<const long*>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

bool WindowManagerAnswersFrameRequests(Display* display, Window root) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    bool supported = false;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), 0, 4096,
                           False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        supported = std::find(atoms, atoms + count, request) != atoms + count;
        XFree(data);
    }
    return supported;
}

// Asks the window manager which frame it would give a new window, on a window that is never
// shown; no frame when there is no window manager or it does not answer in time.
FrameExtents AskFrame(Display* display) {
    const Window root = DefaultRootWindow(display);
    if (!WindowManagerAnswersFrameRequests(display, root)) {
        return {};
    }
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 100, 100, 0, 0, 0);
    XSelectInput(display, probe, PropertyChangeMask);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);

    FrameExtents frame;
    const auto until = std::chrono::steady_clock::now() + kFrameAnswerWait;
    bool answered = false;
    while (!answered) {
        while (!answered && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            answered = event.type == PropertyNotify && event.xproperty.window == probe &&
                       event.xproperty.atom == extents;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (answered || left.count() <= 0) {
            break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    const std::vector<long> sides = CardinalProperty(display, probe, "_NET_FRAME_EXTENTS");
    if (sides.size() == 4) {
        frame = {static_cast<int32_t>(sides[0]), static_cast<int32_t>(sides[1]),
                 static_cast<int32_t>(sides[2]), static_cast<int32_t>(sides[3])};
    }
    XDestroyWindow(display, probe);
    return frame;
}

}  // namespace

DesktopScreen ReadDesktopScreen() {
    DesktopScreen screen;
    EnsureGtkStarted();
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    if (gdkDisplay == nullptr || !GDK_IS_X11_DISPLAY(gdkDisplay)) {
        return screen;
    }
    GdkMonitor* monitor = gdk_display_get_primary_monitor(gdkDisplay);
    if (monitor == nullptr && gdk_display_get_n_monitors(gdkDisplay) > 0) {
        monitor = gdk_display_get_monitor(gdkDisplay, 0);
    }
    double scale = 1;
    if (monitor != nullptr) {
        // GDK counts the work area in its own pixels, each `scale` device pixels wide.
        const int gdkScale = std::max(gdk_monitor_get_scale_factor(monitor), 1);
        GdkRectangle area{};
        gdk_monitor_get_workarea(monitor, &area);
        screen.workArea = {area.x * gdkScale, area.y * gdkScale, area.width * gdkScale,
                           area.height * gdkScale};
        scale = gdkScale;
    }
    // A connection of its own: the probe's events must not reach GDK's queue.
    Display* display = XOpenDisplay(nullptr);
    if (display != nullptr) {
        scale = std::max(scale, XftScale(display));
        screen.frame = AskFrame(display);
        XCloseDisplay(display);
    }
    screen.scale = scale;
    return screen;
}
