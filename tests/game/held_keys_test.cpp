#include "game/HeldKeys.h"

#include <gtest/gtest.h>

#include <set>

namespace {

sf::Event KeyEvent(sf::Event::EventType type, sf::Keyboard::Key code) {
    sf::Event event;
    event.type = type;
    event.key = {code, false, false, false, false};
    return event;
}

sf::Event Press(sf::Keyboard::Key code) {
    return KeyEvent(sf::Event::KeyPressed, code);
}

sf::Event Release(sf::Keyboard::Key code) {
    return KeyEvent(sf::Event::KeyReleased, code);
}

// The keyboard as the display tells it: which keys are down now.
struct Keyboard {
    std::set<sf::Keyboard::Key> down;
    HeldKeys::KeyIsDown IsDown() const {
        return [this](sf::Keyboard::Key key) { return down.contains(key); };
    }
};

// Enter pressed OK in a dialog and is still down when the window has the keyboard again: its
// repeats are no new presses, until it comes up; the next press acts again.
TEST(HeldKeys, SwallowTheRepeatsOfAKeyThatWentDownInADialog) {
    HeldKeys held;
    Keyboard keyboard;
    keyboard.down = {sf::Keyboard::Enter};
    held.NoteKeysDown(keyboard.IsDown());
    EXPECT_TRUE(held.Swallows(Press(sf::Keyboard::Enter)));
    EXPECT_TRUE(held.Swallows(Press(sf::Keyboard::Enter)));
    EXPECT_FALSE(held.Swallows(Press(sf::Keyboard::Right)));
    EXPECT_FALSE(held.Swallows(Release(sf::Keyboard::Enter)));
    keyboard.down.clear();
    held.NoteKeysDown(keyboard.IsDown());
    EXPECT_FALSE(held.Swallows(Press(sf::Keyboard::Enter)));
}

// A key whose press the window saw is its own: still down after the event it acted on, it is not
// taken for one held from elsewhere.
TEST(HeldKeys, LeaveTheKeysTheWindowSawGoDown) {
    HeldKeys held;
    Keyboard keyboard;
    for (sf::Keyboard::Key key : {sf::Keyboard::Enter, sf::Keyboard::Space, sf::Keyboard::Escape}) {
        EXPECT_FALSE(held.Swallows(Press(key)));
        keyboard.down = {key};
        held.NoteKeysDown(keyboard.IsDown());
        EXPECT_FALSE(held.Swallows(Release(key)));
        keyboard.down.clear();
        EXPECT_FALSE(held.Swallows(Press(key))) << key;
    }
}

// Enter went down on the board, the focus went to another window where Enter came up and went
// down again: when the focus comes back with Enter down, its presses are repeats.
TEST(HeldKeys, ForgetWhatWasDownWhenTheFocusWentAway) {
    HeldKeys held;
    Keyboard keyboard;
    EXPECT_FALSE(held.Swallows(Press(sf::Keyboard::Enter)));
    sf::Event lost;
    lost.type = sf::Event::LostFocus;
    EXPECT_FALSE(held.Swallows(lost));
    keyboard.down = {sf::Keyboard::Enter};
    held.NoteKeysDown(keyboard.IsDown());
    EXPECT_TRUE(held.Swallows(Press(sf::Keyboard::Enter)));
}

}  // namespace
