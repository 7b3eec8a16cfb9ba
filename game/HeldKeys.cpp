/*
 * Keeps a key that closed a message box or dialog from acting again in the game window: each
 * wrapped ask runs first, then NoteKeysDown records which of Enter, Space and Escape are down, and
 * Swallows drops their presses until they come up.
 */
#include "game/HeldKeys.h"

namespace {

// The keys that press, cancel or toggle in a dialog, and act on the board too.
constexpr sf::Keyboard::Key kDialogKeys[] = {sf::Keyboard::Enter, sf::Keyboard::Space,
                                             sf::Keyboard::Escape};

}  // namespace

void HeldKeys::NoteKeysDown() {
    // Cleared first, so a key let go while the dialog was open is not swallowed after it.
    held.clear();
    for (sf::Keyboard::Key key : kDialogKeys) {
        if (isDown(key)) {
            held.insert(key);
        }
    }
}

bool HeldKeys::Swallows(const sf::Event& event) {
    if (event.type == sf::Event::KeyPressed) {
        return held.contains(event.key.code);
    }
    if (event.type == sf::Event::KeyReleased && !isDown(event.key.code)) {
        held.erase(event.key.code);
    }
    return false;
}

MessageAnswer KeyNotingUserInterface::ShowMessage(const std::wstring& text,
                                                  const std::wstring& caption,
                                                  MessageButtons buttons, MessageIcon icon) {
    const MessageAnswer answer = inner.ShowMessage(text, caption, buttons, icon);
    held.NoteKeysDown();
    return answer;
}

int KeyNotingUserInterface::RunDialog(CDialog& dialog) {
    const int result = inner.RunDialog(dialog);
    held.NoteKeysDown();
    return result;
}
