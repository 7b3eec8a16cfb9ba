#pragma once

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "dialogs/UserInterface.h"

// The keys still down when a question or dialog closes and gives the game window the keyboard
// back: Enter that pressed OK, Escape that cancelled, Space that pressed a button. The presses of
// such a key that reach the game window afterwards are its repeats, not new presses, and are
// swallowed until the key comes up. A repeat comes as a release and a press: a release while the
// keyboard still has the key down is one.
class HeldKeys {
  public:
    // Tells whether a key is down on the keyboard now.
    using KeyIsDown = std::function<bool(sf::Keyboard::Key)>;

    explicit HeldKeys(KeyIsDown isDown) : isDown(std::move(isDown)) {}

    // A dialog has just closed: notes which of the keys that close dialogs are down.
    void NoteKeysDown();
    // True for a press that is only the repeat of such a key.
    bool Swallows(const sf::Event& event);

  private:
    KeyIsDown isDown;
    std::set<sf::Keyboard::Key> held;
};

// Asks through another user interface, and once each message box or dialog has closed, has the
// held keys note which keys it left down.
class KeyNotingUserInterface : public IUserInterface {
  public:
    KeyNotingUserInterface(IUserInterface& inner, HeldKeys& held) : inner(inner), held(held) {}

    MessageAnswer ShowMessage(const std::wstring& text, const std::wstring& caption,
                              MessageButtons buttons, MessageIcon icon) override;
    int RunDialog(CDialog& dialog) override;

  private:
    IUserInterface& inner;
    HeldKeys& held;
};
