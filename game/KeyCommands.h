#pragma once

#include <SFML/Window/Event.hpp>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "board/BoardCursor.h"
#include "dialogs/KeysCardDlg.h"
#include "render/ButtonId.h"

// What the keys of the game window stand for. Every key of a button takes the button's own road,
// as a click on it does; the board's keys move the cursor and act on its territory as a click
// there does. The letters a to j (either case) open the coordinates dialog with the letter in it,
// so no other command takes a key whose text is one of them.
namespace keys {
struct PressButton {
    ButtonId button;
    bool operator==(const PressButton&) const = default;
};
struct MoveCursor {
    CursorStep step;
    bool operator==(const MoveCursor&) const = default;
};
struct ActOnCursor {
    bool operator==(const ActOnCursor&) const = default;
};
struct DropTool {
    bool operator==(const DropTool&) const = default;
};
struct ShowKeys {
    bool operator==(const ShowKeys&) const = default;
};
struct Undo {
    bool operator==(const Undo&) const = default;
};
struct Redo {
    bool operator==(const Redo&) const = default;
};
struct ToggleScoreSheet {
    bool operator==(const ToggleScoreSheet&) const = default;
};
struct NewGame {
    bool operator==(const NewGame&) const = default;
};
struct ShowHistory {
    bool operator==(const ShowHistory&) const = default;
};
struct EnterCoordinates {
    wchar_t letter;
    bool operator==(const EnterCoordinates&) const = default;
};
}  // namespace keys

using KeyCommand = std::variant<std::monostate, keys::PressButton, keys::MoveCursor,
                                keys::ActOnCursor, keys::DropTool, keys::ShowKeys, keys::Undo,
                                keys::Redo, keys::ToggleScoreSheet, keys::NewGame,
                                keys::ShowHistory, keys::EnterCoordinates>;

// The command of a key going down; nothing for keys that only type (those come as text).
KeyCommand CommandOfKey(const sf::Event::KeyEvent& key);

// The command of a typed character: the bunnies' digits, the help's "?", and the row letters.
KeyCommand CommandOfText(uint32_t unicode);

// A button's key as it is written beside the button, in English: the translators' key.
std::optional<std::wstring_view> ButtonKeyName(ButtonId button);

// The buttons that have a key.
std::vector<ButtonId> ButtonsWithKeys();

// The keys of a row of the keys card, named in English: the translators' key.
std::wstring_view KeysCardName(KeysCardRow row);
