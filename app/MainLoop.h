#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Time.hpp>

#include "common/Settings.h"
#include "dialogs/UserInterface.h"
#include "game/IGameMode.h"

// Runs the game mode in the window until the window closes or the mode asks to abort, and returns
// the program's exit status: 0 after a normal end, -101 after an abort. The close box asks first;
// a request to end from outside (EndRequested) closes the window as the Exit button's Yes does.
// The loop sleeps while nothing happens, at most `longestWait` at a time: a notice from the window
// system that went missing leaves the window stale no longer than that.
int RunMainLoop(sf::RenderWindow& window, IGameMode& mode, const Settings& settings,
                IUserInterface& ui, sf::Time longestWait = sf::seconds(1));
