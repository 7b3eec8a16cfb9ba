// GLX's headers bring Xlib's macros (None, Status, ...): keep them in this file alone.
#include "platform/FramePresenter.h"

#include <GL/glx.h>

#include <cstring>

namespace {

bool copyRefused = false;

int NoteRefusedCopy(::Display*, XErrorEvent*) {
    copyRefused = true;
    return 0;
}

}  // namespace

FramePresenter::FramePresenter(sf::RenderWindow& window) : window(window) {
    if (!window.setActive(true)) {
        return;
    }
    ::Display* display = glXGetCurrentDisplay();
    if (display == nullptr) {
        return;
    }
    const char* extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    if (extensions != nullptr && std::strstr(extensions, "GLX_MESA_copy_sub_buffer") != nullptr) {
        copySubBuffer = reinterpret_cast<CopySubBuffer>(
            glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCopySubBufferMESA")));
    }
}

void FramePresenter::Present(std::optional<sf::IntRect> area) {
    // The driver sizes the back buffer anew at a swap: a window of another size is shown whole.
    const sf::Vector2u size = window.getSize();
    if (!area || copySubBuffer == nullptr || size != swappedAt || !window.isOpen() ||
        !window.setActive(true)) {
        window.display();
        swappedAt = size;
        kept = false;
        return;
    }
    kept = true;
    if (area->width <= 0 || area->height <= 0) {
        return;  // nothing changed, nothing to show
    }
    // A copy the X server refuses (the window changed its size meanwhile) is not fatal: the
    // frame is then shown whole.
    ::Display* display = glXGetCurrentDisplay();
    XSync(display, False);
    copyRefused = false;
    const auto previousHandler = XSetErrorHandler(NoteRefusedCopy);
    // GLX counts rows from the bottom of the window.
    copySubBuffer(display, glXGetCurrentDrawable(), area->left,
                  static_cast<int>(size.y) - area->top - area->height, area->width, area->height);
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    if (copyRefused) {
        window.display();
        kept = false;
    }
}
