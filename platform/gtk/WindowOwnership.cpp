// Xlib's macros (None, Status, ...) clash with other headers: keep them in this file alone.
#include "platform/gtk/WindowOwnership.h"

#include <gdk/gdkx.h>

#include <algorithm>

#include "platform/gtk/Centring.h"

namespace {

// The game window's client area in root coordinates, in GDK's pixels (each `scale` device
// pixels wide, by GDK_SCALE or the desktop's setting); an empty rectangle when it is not shown.
ScreenRect ClientRectOnScreen(GdkDisplay* display, Window window, int scale) {
    Display* xdisplay = gdk_x11_display_get_xdisplay(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(xdisplay, window, &attributes) ||
        attributes.map_state != IsViewable) {
        return {};
    }
    int rootX = 0;
    int rootY = 0;
    Window child = 0;
    XTranslateCoordinates(xdisplay, window, attributes.root, 0, 0, &rootX, &rootY, &child);
    return {rootX / scale, rootY / scale, attributes.width / scale, attributes.height / scale};
}

// Makes the realized `dialog` a transient of the game window and moves it where `place` puts
// it, given the game window's frame, the dialog's size with a frame like it and the work area.
template <typename Place>
void OwnAndPlace(Gtk::Window& dialog, sf::WindowHandle owner, Place place) {
    GtkWidget* widget = GTK_WIDGET(dialog.gobj());
    gtk_widget_realize(widget);
    GdkDisplay* display = gtk_widget_get_display(widget);
    if (!GDK_IS_X11_DISPLAY(display) || owner == 0) {
        return;
    }
    GdkWindow* ownerWindow = gdk_x11_window_foreign_new_for_display(display, owner);
    if (ownerWindow == nullptr) {
        return;
    }
    gdk_window_set_transient_for(gtk_widget_get_window(widget), ownerWindow);

    // The game window's frame is the rectangle to centre on; the dialog will get a frame like
    // it from the window manager, so its decorations count as the game window's do.
    // X counts in device pixels, GDK in its own: everything below is in GDK's.
    const int scale = std::max(gdk_window_get_scale_factor(ownerWindow), 1);
    ScreenRect client = ClientRectOnScreen(display, owner, scale);
    ScreenRect game = client;
    GdkRectangle frame{};
    gdk_window_get_frame_extents(ownerWindow, &frame);
    if (frame.width >= client.width && frame.height >= client.height && client.width > 0) {
        game = {frame.x, frame.y, frame.width, frame.height};
    }
    g_object_unref(ownerWindow);

    int width = 0;
    int height = 0;
    dialog.get_size(width, height);
    width += game.width - client.width;
    height += game.height - client.height;
    GdkRectangle area{};
    GdkMonitor* monitor = gdk_display_get_monitor_at_point(display, game.x + game.width / 2,
                                                           game.y + game.height / 2);
    if (monitor != nullptr) {
        gdk_monitor_get_workarea(monitor, &area);
    }
    ScreenRect workArea{area.x, area.y, area.width, area.height};
    // A hidden or minimised game window has no place to go by: the work area is the place.
    const ScreenRect placed = place(client.width > 0 ? game : workArea, width, height, workArea);
    dialog.move(placed.x, placed.y);
}

}  // namespace

void OwnAndCentre(Gtk::Window& dialog, sf::WindowHandle owner) {
    OwnAndPlace(dialog, owner, CentredOn);
}

void OwnBeside(Gtk::Window& window, sf::WindowHandle owner) {
    OwnAndPlace(window, owner, BesideOf);
}
