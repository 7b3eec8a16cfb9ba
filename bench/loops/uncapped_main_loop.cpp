// The main loop as first written, kept to measure the program against: it polls and redraws the
// whole frame as fast as it can, also while nothing changes. tools/bench-cpu.sh builds the
// program with this file in place of app/MainLoop.cpp.
#include "app/ExitCode.h"
#include "app/MainLoop.h"
#include "app/WindowEvents.h"
#include "platform/gtk/GtkSession.h"

int RunMainLoop(sf::RenderWindow& window, IGameMode& mode, const Settings& settings,
                IUserInterface& ui, sf::Time) {
    while (window.isOpen()) {
        if (HandleWindowEvents(window, mode, settings, ui).aborted) {
            return ExitCode::kAborted;
        }
        DispatchPendingGtkWork();
        mode.DrawBackground(window);
        mode.Draw(window);
        window.display();
    }
    return ExitCode::kNormal;
}
