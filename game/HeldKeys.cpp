#include "game/HeldKeys.h"

namespace {

// The keys that press, cancel or toggle in a dialog, and act on the board too.
constexpr sf::Keyboard::Key kDialogKeys[] = {sf::Keyboard::Enter, sf::Keyboard::Space,
                                             sf::Keyboard::Escape};

}  // namespace

void HeldKeys::NoteKeysDown(const KeyIsDown& isDown) {
    for (sf::Keyboard::Key key : kDialogKeys) {
        if (!seenDown.contains(key) && isDown(key)) {
            heldElsewhere.insert(key);
        }
    }
}

bool HeldKeys::Swallows(const sf::Event& event) {
    switch (event.type) {
        case sf::Event::KeyPressed:
            if (heldElsewhere.contains(event.key.code)) {
                return true;
            }
            seenDown.insert(event.key.code);
            return false;
        case sf::Event::KeyReleased:
            seenDown.erase(event.key.code);
            heldElsewhere.erase(event.key.code);
            return false;
        case sf::Event::LostFocus:
            // What goes up while another window has the keyboard is not seen going up.
            seenDown.clear();
            return false;
        default:
            return false;
    }
}
