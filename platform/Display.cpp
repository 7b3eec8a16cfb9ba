/*
 * Checks, before any window is made, that the display named by DISPLAY can be opened and has the
 * GLX extension, keeping the opened connection in display_ until Release closes it.
 */
#include "platform/Display.h"

#include <X11/Xlib.h>

#include <cstdlib>

bool DisplayCheck::CanShowWindows(std::string& problem) {
    // A connection left from an earlier check is closed first, so repeated calls hold at most one.
    Release();
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') {
        problem = "no display could be opened: DISPLAY is not set";
        return false;
    }
    display_ = XOpenDisplay(name);
    if (display_ == nullptr) {
        problem = std::string("no display could be opened: cannot reach display \"") + name + "\"";
        return false;
    }
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    if (!XQueryExtension(display_, "GLX", &opcode, &firstEvent, &firstError)) {
        problem =
            std::string("display \"") + name + "\" cannot show the window: it has no OpenGL (GLX)";
        return false;
    }
    return true;
}

void DisplayCheck::Release() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
        display_ = nullptr;
    }
}
