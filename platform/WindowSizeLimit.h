#pragma once

#include <SFML/Window/WindowHandle.hpp>
#include <cstdint>

// Tells the window manager that the window may not be made smaller than `width` by `height`
// pixels. Without a display nothing changes.
void SetSmallestWindowSize(sf::WindowHandle window, int32_t width, int32_t height);
