/*
 * Hands each pending event to the mode and acts on the id it answers: close the window, abort, or
 * restart the mode under its new id.
 */
#include "app/WindowEvents.h"

#include "app/StartMode.h"
#include "dialogs/Questions.h"

HandledEvents HandleWindowEvents(sf::RenderWindow& window, IGameMode& mode,
                                 const Settings& settings, IUserInterface& ui) {
    HandledEvents handled;
    sf::Event event;
    while (window.pollEvent(event)) {
        ++handled.count;
        // A close the user declines is handed to the mode like any other event.
        if (event.type == sf::Event::Closed && UserConfirmsEndOfGame(ui)) {
            window.close();
            break;
        }
        GameModeId next = mode.HandleEvent(event, window);
        if (next == GameMode::kQuit) {
            window.close();
            break;
        }
        if (next != mode.GetModeId()) {
            mode.Deinit();
            if (next == GameMode::kAbort) {
                handled.aborted = true;
                break;
            }
            StartMode(mode, window, settings);
        }
    }
    return handled;
}
