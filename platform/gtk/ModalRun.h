#pragma once

#include <gtkmm/dialog.h>
#include <SFML/Window/Window.hpp>

// Runs `dialog` modally over the game window and returns its response. While it runs, the game
// window's events are taken and dropped, which keeps it answering the window manager; once it
// closes, the dialog disappears at once and what reached the game window meanwhile is dropped
// too, so nothing typed or clicked during the dialog acts afterwards. Once the program is asked
// to end, a dialog open closes as by its close box, and none opens.
int RunModalOver(Gtk::Dialog& dialog, sf::Window& owner);

// Drops the game window's pending events.
void DropPendingInput(sf::Window& owner);
