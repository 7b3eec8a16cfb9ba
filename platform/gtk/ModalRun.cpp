#include "platform/gtk/ModalRun.h"

#include <glibmm/main.h>
#include <SFML/Window/Event.hpp>

#include "platform/EndSignals.h"
#include "platform/gtk/GtkSession.h"
#include "platform/gtk/WindowOwnership.h"

namespace {
constexpr unsigned kPumpIntervalMs = 30;
}

void DropPendingInput(sf::Window& owner) {
    sf::Event event;
    // The game acts on nothing but input and the close box, and both belong to the question
    // while it is open: every pending event can go.
    while (owner.pollEvent(event)) {
    }
}

int RunModalOver(Gtk::Dialog& dialog, sf::Window& owner) {
    // The program is ending: nothing more is asked, and what is open closes as by its close box.
    if (EndRequested()) {
        return Gtk::RESPONSE_DELETE_EVENT;
    }
    EnsureGtkStarted();
    dialog.set_modal(true);
    dialog.set_type_hint(Gdk::WINDOW_TYPE_HINT_DIALOG);
    OwnAndCentre(dialog, owner.isOpen() ? owner.getSystemHandle() : 0);
    // A modal window can be moved and closed, not minimised or maximised.
    dialog.get_window()->set_functions(Gdk::FUNC_MOVE | Gdk::FUNC_CLOSE);

    // The pump lives exactly as long as the run: it must never fire for a closed dialog.
    sigc::connection pump = Glib::signal_timeout().connect(
        [&owner, &dialog] {
            DropPendingInput(owner);
            if (EndRequested()) {
                dialog.response(Gtk::RESPONSE_DELETE_EVENT);
            }
            return true;
        },
        kPumpIntervalMs);
    int response = dialog.run();
    pump.disconnect();

    dialog.hide();
    DispatchPendingGtkWork();
    DropPendingInput(owner);
    return response;
}
