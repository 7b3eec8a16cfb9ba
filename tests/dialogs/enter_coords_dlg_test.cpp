/*
 * Tests the coordinates dialog, which takes a typed list of territories and a bunny chosen among
 * four radio buttons. Round, fief counts and the preset bunny slot are set before opening. They
 * decide which buttons are greyed and which one starts checked. After OK, ChosenCells parses the
 * edited text and ChosenBunny names the checked bunny. Cancel leaves text, slot and cells
 * untouched.
 */
#include <gtest/gtest.h>

#include <array>

#include "dialogs/EnterCoordsDlg.h"
#include "support/NamedCases.h"
#include "support/ScriptedUserInterface.h"

namespace {

constexpr int kEdit = 1000;
// The bunny buttons in BunnySlot order: Black, Red, Yellow, Pink.
constexpr std::array<int, 4> kBunnyButtons = {1001, 1002, 1003, 1004};

// Round, fief counts and preset slot go in; enabled and checkedSlot are what the buttons should
// show.
struct PresetCase {
    const char* name;
    int round;
    std::array<int, 4> fiefCounts;
    int preset;
    std::array<bool, 4> enabled;
    int checkedSlot;  // -1 for none
};

class CoordinatesPreset : public testing::TestWithParam<PresetCase> {};

// A one-letter text is set so the edit box is not empty when the dialog opens.
TEST_P(CoordinatesPreset, GreysOutBunniesWithoutFiefsFromRoundTwoAndMovesThePresetOn) {
    const PresetCase& preset = GetParam();
    CEnterCoordsDlg dialog;
    dialog.text = L"c";
    dialog.round = preset.round;
    dialog.fiefCounts = preset.fiefCounts;
    dialog.bunnySlot = preset.preset;
    ScriptedDialog controls(dialog);
    controls.Open();
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(controls.IsEnabled(kBunnyButtons[slot]), preset.enabled[slot]) << slot;
        EXPECT_EQ(controls.IsChecked(kBunnyButtons[slot]), slot == preset.checkedSlot) << slot;
    }
}

// From round two, bunnies with no fiefs are greyed, and a greyed preset moves on to the next
// offered bunny. If nobody after it is offered, as for Yellow in round three, the check ends on
// Pink even though Pink is greyed too. A preset of -1 checks nobody.
INSTANTIATE_TEST_SUITE_P(
    Presets, CoordinatesPreset,
    testing::Values(
        PresetCase{"RoundOneKeepsEveryBunny", 1, {0, 0, 0, 0}, 0, {true, true, true, true}, 0},
        PresetCase{"PinkStaysPreset", 2, {0, 2, 1, 1}, 3, {false, true, true, true}, 3},
        PresetCase{"BlackMovesToRed", 2, {0, 2, 1, 1}, 0, {false, true, true, true}, 1},
        PresetCase{"BlackMovesPastRedToYellow", 2, {0, 0, 1, 1}, 0, {false, false, true, true}, 2},
        PresetCase{"YellowMovesToGreyedPink", 3, {1, 1, 0, 0}, 2, {true, true, false, false}, 3},
        PresetCase{"NobodyLeftEndsOnPink", 2, {0, 0, 0, 0}, 0, {false, false, false, false}, 3},
        PresetCase{"NoPresetChecksNone", 2, {1, 1, 1, 1}, -1, {true, true, true, true}, -1}),
    CaseName());

// The caret at 1, 1 sits after the preset "c", so typing "5 d1" gives "c5 d1". A cell is the
// column letter's index times 10 plus the row minus one: c5 = 2 * 10 + 4 = 24 and d1 = 3 * 10 + 0
// = 30.
TEST(CoordinatesDialog, ContinuesAfterThePresetLetterAndGivesTheTypedTerritories) {
    ScriptedUserInterface ui;
    ui.OnDialog([](ScriptedDialog& controls) {
        EXPECT_EQ(controls.Caption(), L"Enter bunny coordinates");
        EXPECT_EQ(controls.Focus(), kEdit);
        EXPECT_EQ(controls.TextLimit(kEdit), 200);
        EXPECT_EQ(controls.Selection(kEdit), std::make_pair(1, 1));
        controls.Type(kEdit, L"5 d1");
        controls.Click(kBunnyButtons[2]);
        controls.PressEnter();
    });
    CEnterCoordsDlg dialog;
    dialog.text = L"c";
    dialog.bunnySlot = 1;
    dialog.round = 1;
    // The script ends with OK, and DoModal gives 1 for it here; Cancel by Escape gives 2, as
    // below.
    ASSERT_EQ(dialog.DoModal(ui), 1);
    EXPECT_EQ(dialog.text, L"c5 d1");
    EXPECT_EQ(dialog.ChosenCells(), (std::vector<CellIndex>{24, 30}));
    EXPECT_EQ(dialog.ChosenBunny(), Bunny::Yellow);
}

TEST(CoordinatesDialog, NamesTheBunnyOfEachButton) {
    const std::array<BunnyColor, 4> bunnies = {Bunny::Black, Bunny::Red, Bunny::Yellow,
                                               Bunny::Pink};
    // Round one greys nobody, so each button can be clicked and mapped to its bunny.
    for (int slot = 0; slot < 4; ++slot) {
        ScriptedUserInterface ui;
        ui.OnDialog([slot](ScriptedDialog& controls) {
            controls.Click(kBunnyButtons[slot]);
            controls.Click(kIdOk);
        });
        CEnterCoordsDlg dialog;
        dialog.round = 1;
        ASSERT_EQ(dialog.DoModal(ui), 1);
        EXPECT_EQ(dialog.ChosenBunny(), bunnies[slot]);
    }
}

TEST(CoordinatesDialog, WithoutACheckedBunnyChoosesNone) {
    ScriptedUserInterface ui;
    ui.OnDialog([](ScriptedDialog& controls) { controls.PressEnter(); });
    CEnterCoordsDlg dialog;
    dialog.text = L"a1";
    // Slot -1 checks no button, so OK gives Bunny::None.
    dialog.bunnySlot = -1;
    ASSERT_EQ(dialog.DoModal(ui), 1);
    EXPECT_EQ(dialog.ChosenBunny(), Bunny::None);
}

// Typing and clicking before Escape must reach none of the members, and no cells are parsed.
TEST(CoordinatesDialog, CancelReadsNothing) {
    ScriptedUserInterface ui;
    ui.OnDialog([](ScriptedDialog& controls) {
        controls.Type(kEdit, L"1 b2");
        controls.Click(kBunnyButtons[3]);
        controls.PressEscape();
    });
    CEnterCoordsDlg dialog;
    dialog.text = L"a";
    dialog.bunnySlot = 0;
    EXPECT_EQ(dialog.DoModal(ui), 2);
    EXPECT_EQ(dialog.text, L"a");
    EXPECT_EQ(dialog.bunnySlot, 0);
    EXPECT_TRUE(dialog.ChosenCells().empty());
}

}  // namespace
