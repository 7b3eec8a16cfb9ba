#pragma once

#include <SFML/Window/WindowHandle.hpp>

// Asks the window manager's way to close the window, as its close box does: the window then
// receives a close event.
void RequestClose(sf::WindowHandle window);
