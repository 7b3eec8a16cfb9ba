#pragma once

#include <SFML/Window/WindowHandle.hpp>
#include <cstdint>
#include <vector>

// One size of an icon: its pixels as red, green, blue and alpha bytes, row by row.
struct IconPicture {
    unsigned width = 0;
    unsigned height = 0;
    const std::uint8_t* rgba = nullptr;
};

// Gives the window its icon, at every size given, for the title bar and the task switcher to
// choose from. Without pictures, or without a display, nothing changes.
void SetWindowIcon(sf::WindowHandle window, const std::vector<IconPicture>& sizes);
