// Xlib's macros (None, Status, ...) clash with other headers: keep them in this file alone.
#include "platform/WindowIcon.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

void SetWindowIcon(sf::WindowHandle window, const std::vector<IconPicture>& sizes) {
    // The window manager reads the sizes one after the other: width, height, then the pixels
    // row by row as 0xAARRGGBB, each in a long of its own.
    std::vector<unsigned long> icon;
    for (const IconPicture& picture : sizes) {
        icon.push_back(picture.width);
        icon.push_back(picture.height);
        const std::uint8_t* pixel = picture.rgba;
        for (unsigned i = 0; i < picture.width * picture.height; ++i, pixel += 4) {
            icon.push_back(static_cast<unsigned long>(pixel[3]) << 24 |
                           static_cast<unsigned long>(pixel[0]) << 16 |
                           static_cast<unsigned long>(pixel[1]) << 8 | pixel[2]);
        }
    }
    if (icon.empty() || window == 0) {
        return;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return;
    }
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(icon.data()),
                    static_cast<int>(icon.size()));
    XCloseDisplay(display);
}
