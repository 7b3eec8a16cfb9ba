#include "platform/EndSignals.h"

#include <glib-unix.h>

#include <csignal>
#include <initializer_list>

namespace {

bool requested = false;

gboolean NoteEndRequest(gpointer) {
    requested = true;
    // The main context is woken to look at the request even when it was asleep for long.
    g_main_context_wakeup(nullptr);
    return G_SOURCE_CONTINUE;
}

}  // namespace

void ListenForEndSignals() {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        g_unix_signal_add(signal, NoteEndRequest, nullptr);
    }
}

bool EndRequested() {
    return requested;
}
