#pragma once

#include <gtk/gtk.h>
#include <gtkmm/window.h>

#include <functional>

#include <glibmm/main.h>

// Sends a key press and release to a window as the keyboard would, whether or not the window
// has the input focus: the window hands it to its focused widget.
inline void SendKey(Gtk::Window& window, guint keyval) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window.gobj()));
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
        GdkEvent* event = gdk_event_new(type);
        event->key.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
        event->key.send_event = TRUE;
        event->key.time = GDK_CURRENT_TIME;
        event->key.keyval = keyval;
        event->key.hardware_keycode = count > 0 ? keys[0].keycode : 0;
        gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
        gtk_main_do_event(event);
        gdk_event_free(event);
    }
    g_free(keys);
}

// Runs `act` once the modal loop that follows is running and has shown its window.
inline void WhenShown(std::function<void()> act) {
    Glib::signal_timeout().connect_once(act, 200);
}

// Runs `act` once the modal loop that follows is running and the widget is on screen with its
// size, and every layout that was due then is done, however busy the machine.
inline void WhenLaidOut(Gtk::Widget& widget, std::function<void()> act) {
    Glib::signal_timeout().connect(
        [&widget, act] {
            if (!widget.get_mapped() || widget.get_allocated_width() <= 1) {
                return true;
            }
            // Below the priority of the toolkit's drawing, so it comes after the next layout.
            Glib::signal_idle().connect_once(act, Glib::PRIORITY_LOW);
            return false;
        },
        20);
}
