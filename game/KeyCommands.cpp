/*
 * Turns the game window's key presses and typed characters into KeyCommand values, and names the
 * keys for button tags and the keys card. A press is tried as a Ctrl shortcut, then refused with
 * Alt or the system key, then looked up in kButtonKeys, then as an arrow or the board's and card's
 * own keys; a typed character as a row letter, '?', then the table's digits. One table entry holds
 * a button's key and its written name.
 */
#include "game/KeyCommands.h"

#include <algorithm>

#include "common/Translation.h"

using enum ButtonId;

namespace {

// A button's key: a key going down (F-keys, Ctrl+Q), or a typed character (the digits, which
// come as text whatever the keyboard layout needs to type them).
struct ButtonKey {
    ButtonId button;
    // Unknown where the button is reached by typed text instead.
    sf::Keyboard::Key key;
    // Must equal the press's Ctrl state: Ctrl+F9 matches no entry.
    bool control;
    // 0 where the button is reached by a key going down.
    wchar_t text;
    std::wstring_view name;
};

// The bunnies in the header's order, left to right; the strip top to bottom.
constexpr std::array<ButtonKey, 12> kButtonKeys = {{
    {BtnBlackBunny, sf::Keyboard::Unknown, false, L'1', L"1"},
    {BtnRedBunny, sf::Keyboard::Unknown, false, L'2', L"2"},
    {BtnYellowBunny, sf::Keyboard::Unknown, false, L'3', L"3"},
    {BtnPinkBunny, sf::Keyboard::Unknown, false, L'4', L"4"},
    {BtnEndPhase, sf::Keyboard::F9, false, 0, L"F9"},
    {BtnAddCity, sf::Keyboard::F3, false, 0, L"F3"},
    {BtnAddFarm, sf::Keyboard::F4, false, 0, L"F4"},
    {BtnAddPost, sf::Keyboard::F5, false, 0, L"F5"},
    {BtnAddSkyTower, sf::Keyboard::F6, false, 0, L"F6"},
    {BtnAddCamp, sf::Keyboard::F7, false, 0, L"F7"},
    {BtnRemoveAll, sf::Keyboard::F8, false, 0, L"F8"},
    {BtnExit, sf::Keyboard::Q, true, 0, N_(L"Ctrl+Q")},
}};

// The score sheet's button is drawn by the game itself, not in the strip's table of buttons.
constexpr sf::Keyboard::Key kScoreSheetKey = sf::Keyboard::F2;
constexpr std::wstring_view kScoreSheetKeyName = L"F2";

bool IsRowLetter(wchar_t c) {
    // The board's rows only: other letters reach the table, which has no letters as text.
    return (c >= L'a' && c <= L'j') || (c >= L'A' && c <= L'J');
}

std::optional<CursorStep> StepOfKey(sf::Keyboard::Key key) {
    switch (key) {
        case sf::Keyboard::Up:
            return CursorStep::Up;
        case sf::Keyboard::Down:
            return CursorStep::Down;
        case sf::Keyboard::Left:
            return CursorStep::Left;
        case sf::Keyboard::Right:
            return CursorStep::Right;
        default:
            return std::nullopt;
    }
}

}  // namespace

KeyCommand CommandOfKey(const sf::Event::KeyEvent& key) {
    // Ctrl+Z undoes and Ctrl+Shift+Z and Ctrl+Y redo; Ctrl+Shift with Y, N or H falls through the
    // rest and ends as nothing.
    if (key.control && !key.alt && !key.system) {
        if (key.code == sf::Keyboard::Z) {
            return key.shift ? KeyCommand(keys::Redo{}) : KeyCommand(keys::Undo{});
        }
        if (key.code == sf::Keyboard::Y && !key.shift) {
            return keys::Redo{};
        }
        if (key.code == sf::Keyboard::N && !key.shift) {
            return keys::NewGame{};
        }
        if (key.code == sf::Keyboard::H && !key.shift) {
            return keys::ShowHistory{};
        }
    }
    // Alt and the system key go with the desktop's own shortcuts.
    if (key.alt || key.system) {
        return {};
    }
    for (const ButtonKey& bound : kButtonKeys) {
        // Shift blocks every table key, so Shift+F9 gives nothing; Ctrl+Q is Exit because that
        // entry alone wants Ctrl.
        if (bound.key != sf::Keyboard::Unknown && bound.key == key.code &&
            bound.control == key.control && !key.shift) {
            return keys::PressButton{bound.button};
        }
    }
    // Any other Ctrl chord is nothing, so Ctrl with an arrow, Enter or Escape does not act.
    if (key.control) {
        return {};
    }
    // Shift is not checked from here on: Shift with an arrow, Enter, Space, Escape, F1 or F2 acts
    // as the key alone.
    if (const std::optional<CursorStep> step = StepOfKey(key.code)) {
        return keys::MoveCursor{*step};
    }
    switch (key.code) {
        case sf::Keyboard::Enter:
        case sf::Keyboard::Space:
            return keys::ActOnCursor{};
        case sf::Keyboard::Escape:
            return keys::DropTool{};
        case sf::Keyboard::F1:
            return keys::ShowKeys{};
        case kScoreSheetKey:
            return keys::ToggleScoreSheet{};
        default:
            return {};
    }
}

KeyCommand CommandOfText(uint32_t unicode) {
    // Only the low 16 bits of the code point are kept for the checks below.
    const auto c = static_cast<wchar_t>(unicode & 0xFFFF);
    if (IsRowLetter(c)) {
        return keys::EnterCoordinates{c};
    }
    if (c == L'?') {
        return keys::ShowKeys{};
    }
    for (const ButtonKey& bound : kButtonKeys) {
        // The 0 test skips key-only entries, which a character masked to 0 would otherwise match.
        if (bound.text != 0 && bound.text == c) {
            return keys::PressButton{bound.button};
        }
    }
    return {};
}

std::optional<std::wstring_view> ButtonKeyName(ButtonId button) {
    const auto bound = std::find_if(kButtonKeys.begin(), kButtonKeys.end(),
                                    [button](const ButtonKey& b) { return b.button == button; });
    if (bound == kButtonKeys.end()) {
        return std::nullopt;
    }
    return bound->name;
}

std::vector<ButtonId> ButtonsWithKeys() {
    std::vector<ButtonId> buttons;
    for (const ButtonKey& bound : kButtonKeys) {
        // Table order: the bunnies left to right, then the strip top to bottom.
        buttons.push_back(bound.button);
    }
    return buttons;
}

std::wstring_view KeysCardName(KeysCardRow row) {
    // Button rows read their name from the table, so a key changed there renames its row too; each
    // dereference holds as these buttons all have entries. The other rows follow CommandOfKey only
    // by hand.
    switch (row) {
        case KeysCardRow::Cursor:
            return N_(L"Arrow keys");
        case KeysCardRow::Act:
            return N_(L"Enter, Space");
        case KeysCardRow::Bunnies:
            return L"1  2  3  4";
        case KeysCardRow::Coordinates:
            return N_(L"A to J");
        case KeysCardRow::EndPhase:
            return *ButtonKeyName(BtnEndPhase);
        case KeysCardRow::ScoreSheet:
            return kScoreSheetKeyName;
        case KeysCardRow::City:
            return *ButtonKeyName(BtnAddCity);
        case KeysCardRow::Farm:
            return *ButtonKeyName(BtnAddFarm);
        case KeysCardRow::TradingPost:
            return *ButtonKeyName(BtnAddPost);
        case KeysCardRow::SkyTower:
            return *ButtonKeyName(BtnAddSkyTower);
        case KeysCardRow::Camp:
            return *ButtonKeyName(BtnAddCamp);
        case KeysCardRow::Remove:
            return *ButtonKeyName(BtnRemoveAll);
        case KeysCardRow::DropTool:
            return N_(L"Esc");
        case KeysCardRow::UndoRedo:
            return N_(L"Ctrl+Z, Ctrl+Y");
        case KeysCardRow::NewGame:
            return N_(L"Ctrl+N");
        case KeysCardRow::Exit:
            return *ButtonKeyName(BtnExit);
        case KeysCardRow::Card:
            return N_(L"F1, ?");
        case KeysCardRow::History:
            return N_(L"Ctrl+H");
        case KeysCardRow::ViewerStep:
            return N_(L"Left, Right");
        case KeysCardRow::ViewerEnds:
            return N_(L"Home, End");
        case KeysCardRow::ViewerPlay:
            return N_(L"Space");
        case KeysCardRow::ViewerLeave:
            return N_(L"Esc");
    }
    // Reached only for a value that is none of the enumerators: an empty name.
    return {};
}
