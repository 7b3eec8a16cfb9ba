#include "platform/gtk/GtkSession.h"

#include <gtkmm/application.h>

#include <clocale>

#include "platform/LostDisplay.h"

namespace {
Glib::RefPtr<Gtk::Application> application;
}

void EnsureGtkStarted() {
    if (application) {
        return;
    }
    gdk_set_allowed_backends("x11");
    // GTK's own words (an entry's menu: copy, paste) in the desktop's language, while numbers
    // keep being written and read as in C: GTK would set every part of the locale.
    gtk_disable_setlocale();
    std::setlocale(LC_MESSAGES, "");
    application =
        Gtk::Application::create("org.quendrel.CompanionApp", Gio::APPLICATION_NON_UNIQUE);
    application->register_application();
    RestoreLostDisplayHandler();
}

bool GtkStarted() {
    return static_cast<bool>(application);
}

void DispatchPendingGtkWork() {
    if (!application) {
        return;
    }
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}
