// Xlib's macros (None, Status, ...) clash with the window library's names: the X headers come
// after every other header, in this file alone.
#include "platform/WindowWaiter.h"

#include <glib.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

// Without the window's connection the loop can only look again this often.
constexpr int kBlindWaitMs = 10;

int WholeMilliseconds(sf::Time time) {
    const double ms = std::ceil(time.asMicroseconds() / 1000.0);
    return ms <= 0 ? 0 : static_cast<int>(std::min(ms, 1e9));
}

Bool IsForAnotherWindow(::Display*, XEvent* event, XPointer window) {
    return event->xany.window != reinterpret_cast<::Window>(window);
}

// The window library reads its connection only for events of its window; anything else stays
// in Xlib's queue for good. Hands such events to the input method, keeps the keyboard mapping
// current, and drops the rest. Answers whether events of the window wait in the queue.
bool WindowEventsQueued(::Display* display, ::Window window) {
    if (XPending(display) == 0) {
        return false;
    }
    XEvent event;
    while (XCheckIfEvent(display, &event, IsForAnotherWindow, reinterpret_cast<XPointer>(window))) {
        if (!XFilterEvent(&event, 0) && event.type == MappingNotify) {
            XRefreshKeyboardMapping(&event.xmapping);
        }
    }
    return XEventsQueued(display, QueuedAlready) > 0;
}

// Every context of the window library lives on the library's one connection, the window's.
::Display* WindowDisplay(sf::Window& window) {
    ::Display* display = glXGetCurrentDisplay();
    if (display == nullptr && window.setActive(true)) {
        display = glXGetCurrentDisplay();
    }
    return display;
}

// One pass of GLib's main context, as g_main_context_iteration makes it, whose poll also watches
// the given connections: it sleeps at most `timeout` milliseconds, less when GLib has a source
// due sooner, and then runs GLib's sources that are ready. `fds` is kept between calls.
void PollWithGlib(std::vector<GPollFD>& fds, const std::vector<::Display*>& connections,
                  int timeout) {
    GMainContext* context = g_main_context_default();
    const bool owned = g_main_context_acquire(context);
    gint priority = G_PRIORITY_DEFAULT;
    gint glibFds = 0;
    if (owned) {
        g_main_context_prepare(context, &priority);
        gint glibTimeout = -1;
        while ((glibFds = g_main_context_query(context, priority, &glibTimeout, fds.data(),
                                               static_cast<gint>(fds.size()))) >
               static_cast<gint>(fds.size())) {
            fds.resize(glibFds);
        }
        if (glibTimeout >= 0) {
            timeout = std::min(timeout, glibTimeout);
        }
    }
    fds.resize(glibFds);
    for (::Display* connection : connections) {
        GPollFD fd{};
        fd.fd = ConnectionNumber(connection);
        fd.events = G_IO_IN | G_IO_HUP | G_IO_ERR;
        fds.push_back(fd);
    }
    g_main_context_get_poll_func(context)(fds.data(), static_cast<guint>(fds.size()), timeout);
    if (owned) {
        if (g_main_context_check(context, priority, fds.data(), glibFds)) {
            g_main_context_dispatch(context);
        }
        g_main_context_release(context);
    }
}

}  // namespace

// The window library's own connection carries the window's input; the waiter's own connection
// carries only the exposures of the window, which the window library does not ask for.
struct WindowWaiter::Connections {
    ::Display* watch = nullptr;
    ::Window watched = 0;
    bool exposed = false;
    std::vector<GPollFD> fds;

    // Asks for the exposures of the window, once per window: the window library creates a new
    // one whenever the window is re-created.
    void Watch(::Window window) {
        if (watch == nullptr || window == 0 || window == watched) {
            return;
        }
        XSelectInput(watch, window, ExposureMask);
        // Settled before the window library can destroy the window on its own connection.
        XSync(watch, False);
        watched = window;
    }

    void ReadExposures() {
        if (watch == nullptr) {
            return;
        }
        while (XPending(watch) > 0) {
            XEvent event;
            XNextEvent(watch, &event);
            exposed = exposed || event.type == Expose;
        }
    }
};

WindowWaiter::WindowWaiter(sf::Window& window)
    : window(window), connections(std::make_unique<Connections>()) {
    connections->watch = XOpenDisplay(nullptr);
}

WindowWaiter::~WindowWaiter() {
    if (connections->watch != nullptr) {
        XCloseDisplay(connections->watch);
    }
}

bool WindowWaiter::TakeExposure() {
    const bool exposed = connections->exposed;
    connections->exposed = false;
    return exposed;
}

void WindowWaiter::Wait(sf::Time limit) {
    Connections& c = *connections;
    const auto handle = static_cast<::Window>(window.isOpen() ? window.getSystemHandle() : 0);
    c.Watch(handle);
    c.ReadExposures();
    ::Display* display = WindowDisplay(window);

    std::vector<::Display*> watched;
    int timeout = WholeMilliseconds(limit);
    if (display != nullptr) {
        watched.push_back(display);
        if (WindowEventsQueued(display, handle)) {
            timeout = 0;
        }
    } else {
        timeout = std::min(timeout, kBlindWaitMs);
    }
    if (c.watch != nullptr) {
        watched.push_back(c.watch);
    }
    if (c.exposed) {
        timeout = 0;
    }
    PollWithGlib(c.fds, watched, timeout);
    c.ReadExposures();
}
