/*
 * Checks the pure mapping from keyboard input to game commands. CommandOfKey turns a key-down
 * event, with its modifiers, into a KeyCommand variant, and CommandOfText turns a typed character
 * into one; std::monostate means the input is unbound. Table-driven cases pin each binding and
 * show that modifiers must match exactly. Two further tests check that the coordinate letters are
 * left to typed text and that each keyed button has its own displayable key name.
 */
#include "game/KeyCommands.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dialogs/CoordinateParser.h"
#include "support/NamedCases.h"

using enum ButtonId;

namespace {

// The braces follow the field order of sf::Event::KeyEvent (code, alt, control, shift, system),
// not the parameter order, and system is always false.
sf::Event::KeyEvent KeyEvent(sf::Keyboard::Key code, bool control = false, bool shift = false,
                             bool alt = false) {
    return {code, alt, control, shift, false};
}

// One row of the key table; name must be a plain identifier, since gtest accepts only letters,
// digits and underscores in parameter names.
struct KeyCase {
    const char* name;
    sf::Event::KeyEvent key;
    KeyCommand command;
};

class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, GivesTheKeysCommand) {
    // The whole variant is compared, so both the alternative and its payload (the button or cursor
    // step) must match.
    EXPECT_TRUE(CommandOfKey(GetParam().key) == GetParam().command);
}

using sf::Keyboard;

// Modifiers must match exactly: Ctrl+Q exits but Ctrl+Shift+Q does nothing, and Ctrl+Shift+Z is
// Redo while Ctrl+Shift+Y is unbound.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    testing::Values(
        KeyCase{"F9", KeyEvent(Keyboard::F9), keys::PressButton{BtnEndPhase}},
        KeyCase{"F2", KeyEvent(Keyboard::F2), keys::ToggleScoreSheet{}},
        KeyCase{"F3", KeyEvent(Keyboard::F3), keys::PressButton{BtnAddCity}},
        KeyCase{"F4", KeyEvent(Keyboard::F4), keys::PressButton{BtnAddFarm}},
        KeyCase{"F5", KeyEvent(Keyboard::F5), keys::PressButton{BtnAddPost}},
        KeyCase{"F6", KeyEvent(Keyboard::F6), keys::PressButton{BtnAddSkyTower}},
        KeyCase{"F7", KeyEvent(Keyboard::F7), keys::PressButton{BtnAddCamp}},
        KeyCase{"F8", KeyEvent(Keyboard::F8), keys::PressButton{BtnRemoveAll}},
        KeyCase{"CtrlQ", KeyEvent(Keyboard::Q, true), keys::PressButton{BtnExit}},
        KeyCase{"Q", KeyEvent(Keyboard::Q), std::monostate{}},
        KeyCase{"CtrlShiftQ", KeyEvent(Keyboard::Q, true, true), std::monostate{}},
        KeyCase{"ShiftF9", KeyEvent(Keyboard::F9, false, true), std::monostate{}},
        KeyCase{"CtrlF3", KeyEvent(Keyboard::F3, true), std::monostate{}},
        KeyCase{"AltF4", KeyEvent(Keyboard::F4, false, false, true), std::monostate{}},
        KeyCase{"Up", KeyEvent(Keyboard::Up), keys::MoveCursor{CursorStep::Up}},
        KeyCase{"Down", KeyEvent(Keyboard::Down), keys::MoveCursor{CursorStep::Down}},
        KeyCase{"Left", KeyEvent(Keyboard::Left), keys::MoveCursor{CursorStep::Left}},
        KeyCase{"Right", KeyEvent(Keyboard::Right), keys::MoveCursor{CursorStep::Right}},
        KeyCase{"CtrlRight", KeyEvent(Keyboard::Right, true), std::monostate{}},
        KeyCase{"Enter", KeyEvent(Keyboard::Enter), keys::ActOnCursor{}},
        KeyCase{"Space", KeyEvent(Keyboard::Space), keys::ActOnCursor{}},
        KeyCase{"AltEnter", KeyEvent(Keyboard::Enter, false, false, true), std::monostate{}},
        KeyCase{"Escape", KeyEvent(Keyboard::Escape), keys::DropTool{}},
        KeyCase{"F1", KeyEvent(Keyboard::F1), keys::ShowKeys{}},
        KeyCase{"CtrlZ", KeyEvent(Keyboard::Z, true), keys::Undo{}},
        KeyCase{"CtrlY", KeyEvent(Keyboard::Y, true), keys::Redo{}},
        KeyCase{"CtrlShiftZ", KeyEvent(Keyboard::Z, true, true), keys::Redo{}},
        KeyCase{"CtrlShiftY", KeyEvent(Keyboard::Y, true, true), std::monostate{}},
        KeyCase{"CtrlN", KeyEvent(Keyboard::N, true), keys::NewGame{}},
        KeyCase{"CtrlShiftN", KeyEvent(Keyboard::N, true, true), std::monostate{}},
        KeyCase{"CtrlAltN", KeyEvent(Keyboard::N, true, false, true), std::monostate{}},
        KeyCase{"CtrlH", KeyEvent(Keyboard::H, true), keys::ShowHistory{}},
        KeyCase{"CtrlShiftH", KeyEvent(Keyboard::H, true, true), std::monostate{}},
        KeyCase{"AltCtrlH", KeyEvent(Keyboard::H, true, false, true), std::monostate{}},
        // The digits and letters act by the text they type, whatever the layout needs to type
        // it; their key going down does nothing.
        KeyCase{"Num1", KeyEvent(Keyboard::Num1), std::monostate{}},
        KeyCase{"B", KeyEvent(Keyboard::B), std::monostate{}}),
    CaseName());

// Typed text arrives as char32_t, while EnterCoordinates holds a wchar_t.
struct TextCase {
    const char* name;
    char32_t text;
    KeyCommand command;
};

class TextTable : public testing::TestWithParam<TextCase> {};

TEST_P(TextTable, GivesTheTextsCommand) {
    EXPECT_TRUE(CommandOfText(GetParam().text) == GetParam().command);
}

// Only the digits 1 to 4 pick bunnies; for the last case, 0x10061 has the low 16 bits 0x0061, the
// code of 'a'.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextTable,
    testing::Values(TextCase{"One", U'1', keys::PressButton{BtnBlackBunny}},
                    TextCase{"Two", U'2', keys::PressButton{BtnRedBunny}},
                    TextCase{"Three", U'3', keys::PressButton{BtnYellowBunny}},
                    TextCase{"Four", U'4', keys::PressButton{BtnPinkBunny}},
                    TextCase{"Five", U'5', std::monostate{}},
                    TextCase{"Zero", U'0', std::monostate{}},
                    TextCase{"QuestionMark", U'?', keys::ShowKeys{}},
                    TextCase{"SmallA", U'a', keys::EnterCoordinates{L'a'}},
                    TextCase{"CapitalJ", U'J', keys::EnterCoordinates{L'J'}},
                    TextCase{"SmallK", U'k', std::monostate{}},
                    TextCase{"SpaceTyped", U' ', std::monostate{}},
                    TextCase{"EnterTyped", U'\r', std::monostate{}},
                    // A character beyond 16 bits whose low bits are a row letter or a digit.
                    TextCase{"BeyondSixteenBits", 0x10061, keys::EnterCoordinates{L'a'}}),
    CaseName());

// Every character that begins a coordinate the coordinates dialog reads opens the dialog with
// it, and no key going down is bound where its text is such a letter: the dialog gets it.
TEST(KeyCommands, LeaveTheCoordinateLettersToTheCoordinatesDialog) {
    std::set<wchar_t> rowLetters;
    // Probes each character up to 0x1FFF by parsing it followed by '1', such as "a1"; a non-empty
    // parse means the character can begin a coordinate.
    for (wchar_t c = 1; c < 0x2000; ++c) {
        if (!ParseCoordinates(std::wstring{c, L'1'}).empty()) {
            rowLetters.insert(c);
            EXPECT_TRUE(CommandOfText(c) == KeyCommand(keys::EnterCoordinates{c}))
                << static_cast<int>(c);
        }
    }
    // Exactly twenty characters may start a coordinate; a stray extra one would open the dialog
    // for text that should do nothing.
    EXPECT_EQ(rowLetters.size(), 20u);
    // Relies on Keyboard::A through Keyboard::J being consecutive enum values; with or without
    // Shift, none of these keys may be bound on key-down.
    for (int code = Keyboard::A; code <= Keyboard::J; ++code) {
        for (bool shift : {false, true}) {
            EXPECT_TRUE(std::holds_alternative<std::monostate>(
                CommandOfKey(KeyEvent(static_cast<Keyboard::Key>(code), false, shift))))
                << code << (shift ? " with Shift" : "");
        }
    }
}

// Every button of the header and the strip has a key of its own, named on its tag.
TEST(KeyCommands, GiveEveryButtonAKeyOfItsOwn) {
    // Set comparison ignores order and duplicates; a duplicate would give a repeated name, and the
    // size check at the end then fails.
    const std::vector<ButtonId> buttons = ButtonsWithKeys();
    const std::set<ButtonId> expected = {BtnBlackBunny,  BtnRedBunny, BtnYellowBunny, BtnPinkBunny,
                                         BtnEndPhase,    BtnAddCity,  BtnAddFarm,     BtnAddPost,
                                         BtnAddSkyTower, BtnAddCamp,  BtnRemoveAll,   BtnExit};
    EXPECT_EQ(std::set<ButtonId>(buttons.begin(), buttons.end()), expected);
    std::set<std::wstring_view> names;
    for (ButtonId id : buttons) {
        // ASSERT stops the test before the next line dereferences an empty optional.
        ASSERT_TRUE(ButtonKeyName(id).has_value());
        names.insert(*ButtonKeyName(id));
    }
    EXPECT_EQ(names.size(), buttons.size());
}

}  // namespace
