#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include "common/Settings.h"
#include "dialogs/UserInterface.h"
#include "game/IGameMode.h"

// What handling the window's pending events came to.
struct HandledEvents {
    int count = 0;         // events handed to the mode or answered by closing
    bool aborted = false;  // the mode asked to abort; it is already de-initialised
};

// Hands every pending window event to the mode, in order. A close request is confirmed with the
// user first; a confirmed close, or the mode's Quit, closes the window and leaves the rest for
// the next round. Any other answer than the mode's own id re-initialises the mode.
HandledEvents HandleWindowEvents(sf::RenderWindow& window, IGameMode& mode,
                                 const Settings& settings, IUserInterface& ui);
