#include "platform/gtk/GtkSession.h"

#include <gtkmm/application.h>

namespace {
Glib::RefPtr<Gtk::Application> application;
}

void EnsureGtkStarted() {
    if (application) {
        return;
    }
    gdk_set_allowed_backends("x11");
    gtk_disable_setlocale();
    application =
        Gtk::Application::create("org.quendrel.CompanionApp", Gio::APPLICATION_NON_UNIQUE);
    application->register_application();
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
