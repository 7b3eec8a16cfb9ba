/*
 * Drives CPlayerNamesDlg through a scripted user interface. The callback given to OnDialog
 * inspects and edits the controls while the dialog is open. After DoModal returns, the test checks
 * the result code and the names array.
 */
#include <gtest/gtest.h>

#include <array>

#include "dialogs/PlayerNamesDlg.h"
#include "support/ScriptedUserInterface.h"

namespace {

// The edit boxes in BunnySlot order: Black, Red, Yellow, Pink.
constexpr std::array<int, 4> kNameEdits = {1001, 1002, 1003, 1004};

TEST(PlayerNamesDialog, ShowsTheNamesGivenAndGivesBackThoseTyped) {
    ScriptedUserInterface ui;
    ui.OnDialog([](ScriptedDialog& controls) {
        EXPECT_EQ(controls.Caption(), L"Players' names");
        EXPECT_EQ(controls.Focus(), kNameEdits[0]);
        for (const int edit : kNameEdits) {
            // Each box's limit is the dialog's longestName, which both tests set to 40.
            EXPECT_EQ(controls.TextLimit(edit), 40) << edit;
        }
        EXPECT_EQ(controls.GetText(kNameEdits[0]), L"");
        EXPECT_EQ(controls.GetText(kNameEdits[1]), L"Anna");
        EXPECT_EQ(controls.GetText(kNameEdits[3]), L"Pia");
        controls.Type(kNameEdits[0], L"Ben");
        // Selecting all three characters of "Pia" and typing nothing empties the Pink box, so that
        // name comes back as an empty string.
        controls.SelectRange(kNameEdits[3], 0, 3);
        controls.Type(kNameEdits[3], L"");
        controls.PressEnter();
    });
    CPlayerNamesDlg dialog;
    dialog.names = {L"", L"Anna", L"", L"Pia"};
    dialog.longestName = 40;
    // Enter closes the dialog with kIdOk, and the typed texts replace names in BunnySlot order.
    ASSERT_EQ(dialog.DoModal(ui), kIdOk);
    EXPECT_EQ(dialog.names, (std::array<std::wstring, 4>{L"Ben", L"Anna", L"", L""}));
}

TEST(PlayerNamesDialog, CancelledKeepsTheNamesAsTheyWere) {
    ScriptedUserInterface ui;
    ui.OnDialog([](ScriptedDialog& controls) {
        controls.Type(kNameEdits[2], L"Zoë");
        controls.PressEscape();
    });
    CPlayerNamesDlg dialog;
    dialog.names = {L"Ben", L"", L"", L""};
    dialog.longestName = 40;
    // Escape closes with kIdCancel, and the Yellow name typed before it is dropped.
    ASSERT_EQ(dialog.DoModal(ui), kIdCancel);
    EXPECT_EQ(dialog.names, (std::array<std::wstring, 4>{L"Ben", L"", L"", L""}));
}

}  // namespace
