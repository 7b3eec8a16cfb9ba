#pragma once

#include <gtkmm/window.h>
#include <SFML/Window/WindowHandle.hpp>

// Makes the realized `dialog` a transient of the game window `owner` and moves it so that its
// centre lies on the centre of the game window, kept inside the work area of the monitor (its
// left and top edges win when it is larger).
void OwnAndCentre(Gtk::Window& dialog, sf::WindowHandle owner);

// Makes the realized `window` a transient of the game window `owner` and moves it beside the game
// window, where it hides none of it when the work area has the room (Centring.h, BesideOf).
void OwnBeside(Gtk::Window& window, sf::WindowHandle owner);
