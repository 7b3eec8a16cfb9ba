#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include "common/Settings.h"
#include "game/IGameMode.h"

// Initialises the game mode, which makes the window, and gives the window the program's icon
// and its smallest size.
void StartMode(IGameMode& mode, sf::RenderWindow& window, const Settings& settings);
