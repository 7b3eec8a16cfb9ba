#include "platform/gtk/DialogUnits.h"

#include <pangomm/layout.h>

DialogUnits::DialogUnits(Gtk::Widget& widget) {
    // The average width over the Latin letters, as dialog units have always been measured.
    constexpr int kLetterCount = 52;
    Glib::RefPtr<Pango::Layout> layout =
        widget.create_pango_layout("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    int width = 0;
    int height = 0;
    layout->get_pixel_size(width, height);
    if (width > 0 && height > 0) {
        pixelsPerUnitX = static_cast<double>(width) / kLetterCount / 4;
        pixelsPerUnitY = static_cast<double>(height) / 8;
    }
}
