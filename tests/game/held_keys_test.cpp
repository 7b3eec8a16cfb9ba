#include "game/HeldKeys.h"

#include <gtest/gtest.h>

#include <set>

#include "dialogs/AboutDlg.h"
#include "support/ScriptedUserInterface.h"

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
// repeats, each a release and a press while the key stays down, are no new presses, until it comes
// up; the next press acts again.
TEST(HeldKeys, SwallowTheRepeatsOfAKeyLeftDownByADialog) {
    Keyboard keyboard;
    HeldKeys held(keyboard.IsDown());
    keyboard.down = {sf::Keyboard::Enter, sf::Keyboard::Right};
    held.NoteKeysDown();
    for (int repeat = 0; repeat < 3; ++repeat) {
        EXPECT_FALSE(held.Swallows(Release(sf::Keyboard::Enter)));
        EXPECT_TRUE(held.Swallows(Press(sf::Keyboard::Enter)));
    }
    EXPECT_FALSE(held.Swallows(Press(sf::Keyboard::Space)));
    // Only the keys that close dialogs: an arrow held through a dialog moves the cursor.
    EXPECT_FALSE(held.Swallows(Press(sf::Keyboard::Right)));
    keyboard.down.clear();
    EXPECT_FALSE(held.Swallows(Release(sf::Keyboard::Enter)));
    keyboard.down = {sf::Keyboard::Enter};
    EXPECT_FALSE(held.Swallows(Press(sf::Keyboard::Enter)));
}

// Escape cancelled a dialog and came up while the next one was open, where its release did not
// reach the game window: once that one closes with no key down, Escape acts again.
TEST(HeldKeys, ForgetAKeyThatCameUpDuringTheNextDialog) {
    Keyboard keyboard;
    HeldKeys held(keyboard.IsDown());
    keyboard.down = {sf::Keyboard::Escape};
    held.NoteKeysDown();
    keyboard.down.clear();
    held.NoteKeysDown();
    EXPECT_FALSE(held.Swallows(Press(sf::Keyboard::Escape)));
}

// The keys are looked at once the dialog or the question has closed, with what the user left
// down in it.
TEST(KeyNotingUserInterface, NotesTheKeysDownWhenEachDialogAndQuestionHasClosed) {
    ScriptedUserInterface scripted;
    Keyboard keyboard;
    HeldKeys held(keyboard.IsDown());
    KeyNotingUserInterface ui(scripted, held);
    scripted.OnDialog([&keyboard](ScriptedDialog& dialog) {
        keyboard.down = {sf::Keyboard::Enter};
        dialog.PressEnter();
    });
    CAboutDlg about;
    EXPECT_EQ(about.DoModal(ui), 1);
    EXPECT_TRUE(held.Swallows(Press(sf::Keyboard::Enter)));

    keyboard.down = {sf::Keyboard::Space};
    scripted.Answer(MessageAnswer::Yes);
    EXPECT_EQ(ui.ShowMessage(L"?", L"", MessageButtons::YesNo, MessageIcon::Question),
              MessageAnswer::Yes);
    EXPECT_TRUE(held.Swallows(Press(sf::Keyboard::Space)));
    EXPECT_FALSE(held.Swallows(Press(sf::Keyboard::Enter)));
}

}  // namespace
