// Xlib's macros clash with other libraries' names: the X headers come last, in this file alone.
#include "platform/LostDisplay.h"

#include <unistd.h>

#include <string_view>

#include <X11/Xlib.h>

namespace {

std::function<void()> keepGameOnLoss;
int lostStatus = 1;

// Runs as Xlib's I/O error handler and never returns; the static flag limits keepGameOnLoss to a
// single run if the handler is entered again, while the message and exit still follow.
int EndAfterLoss(::Display*) {
    static bool ending = false;
    if (!ending) {
        ending = true;
        keepGameOnLoss();
    }
    constexpr std::string_view kMessage =
        "Quendrel Companion App: the connection to the display was lost; the game is saved for "
        "the next start.\n";
    // Writes straight to the standard error descriptor and then ends with _exit, which skips
    // atexit handlers and static destructors.
    [[maybe_unused]] const ssize_t written =
        ::write(STDERR_FILENO, kMessage.data(), kMessage.size());
    ::_exit(lostStatus);
}

}  // namespace

void EndOnLostDisplay(std::function<void()> keepGame, int exitStatus) {
    keepGameOnLoss = std::move(keepGame);
    lostStatus = exitStatus;
    XSetIOErrorHandler(EndAfterLoss);
}

void RestoreLostDisplayHandler() {
    if (keepGameOnLoss) {
        XSetIOErrorHandler(EndAfterLoss);
    }
}
