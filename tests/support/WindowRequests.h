#pragma once

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/WindowHandle.hpp>
#include <vector>

// Asks the window manager's way to close the window, as its close box does: the window then
// receives a close event.
void RequestClose(sf::WindowHandle window);

// The window's icon as the window manager reads it (_NET_WM_ICON): for each size its width, its
// height and its pixels as 0xAARRGGBB. Empty when the window has none.
std::vector<unsigned long> WindowIconProperty(sf::WindowHandle window);

// The smallest size the window manager is told the window may have (WM_NORMAL_HINTS); {0, 0}
// when it is told none.
sf::Vector2i SmallestWindowSizeHint(sf::WindowHandle window);

// Tells the window that the pointer moved to a point of it, as the X server does for a player
// moving the mouse there, whatever lies over the window. Like RequestClose it speaks to the X
// server on a connection of its own, so that another thread may call it while the window's
// thread runs.
void SendPointerMove(sf::WindowHandle window, int x, int y);
