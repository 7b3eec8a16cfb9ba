#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <functional>
#include <set>

// The keys that went down while a dialog or another window had the keyboard, and are still down
// when the game window has it again: Enter that pressed a dialog's OK, Escape that cancelled it.
// The presses of such a key that reach the game window are its repeats, not new presses, and are
// swallowed until the key comes up.
class HeldKeys {
  public:
    using KeyIsDown = std::function<bool(sf::Keyboard::Key)>;

    // Looks which of the keys that close dialogs are down without the window having seen them go
    // down; called after each event, since any event may have run a dialog or brought the focus
    // back.
    void NoteKeysDown(const KeyIsDown& isDown);
    // True for a press that is only the repeat of such a key. Keeps count of the presses and
    // releases the window sees.
    bool Swallows(const sf::Event& event);

  private:
    std::set<sf::Keyboard::Key> seenDown;
    std::set<sf::Keyboard::Key> heldElsewhere;
};
