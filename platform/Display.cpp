#include "platform/Display.h"

#include <X11/Xlib.h>

#include <cstdlib>

bool DisplayCanShowWindows(std::string& problem) {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        problem = "no display could be opened: DISPLAY is not set";
        return false;
    }
    Display* display = XOpenDisplay(name);
    if (display == nullptr) {
        problem = std::string("no display could be opened: cannot reach display \"") + name + "\"";
        return false;
    }
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    const bool drawsWithOpenGl = XQueryExtension(display, "GLX", &opcode, &firstEvent, &firstError);
    XCloseDisplay(display);
    if (!drawsWithOpenGl) {
        problem =
            std::string("display \"") + name + "\" cannot show the window: it has no OpenGL (GLX)";
        return false;
    }
    return true;
}
