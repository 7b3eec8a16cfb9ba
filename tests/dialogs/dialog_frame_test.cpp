/*
 * Tests the CDialog base through ExchangeDlg, a small dialog built from a fixed template with two
 * radio groups, a picture between radio buttons and an edit box. ExchangeDlg writes its text and
 * choice into the controls when opening and reads them back on OK. The choice is exchanged only
 * after the text exchange succeeds, so a failed text write also shows that later exchanges are
 * skipped. ScriptedDialog plays the user, and ScriptedUserInterface runs DoModal against queued
 * scripts. gtest-spi is needed to expect the test failures that a missing or unfinished script
 * raises.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "dialogs/Dialog.h"
#include "support/ScriptedUserInterface.h"

namespace {

constexpr int kFirst = 10;
constexpr int kSecond = 11;
constexpr int kThird = 12;
constexpr int kOtherGroup = 13;
constexpr int kEdit = 20;

// Two radio groups with a picture inside the first, and an edit box.
constexpr ControlTemplate kControls[] = {
    {kFirst, ControlKind::RadioButton, L"First", {0, 0, 0, 0}, kGroupStart},
    {kSecond, ControlKind::RadioButton, L"Second", {0, 0, 0, 0}},
    {30, ControlKind::Picture, L"", {0, 0, 0, 0}},
    {kThird, ControlKind::RadioButton, L"Third", {0, 0, 0, 0}},
    {kOtherGroup, ControlKind::RadioButton, L"Other", {0, 0, 0, 0}, kGroupStart},
    {kEdit, ControlKind::Edit, L"", {0, 0, 0, 0}, kGroupStart},
    {kIdOk, ControlKind::PushButton, L"OK", {0, 0, 0, 0}, kDefault},
    {kIdCancel, ControlKind::PushButton, L"Cancel", {0, 0, 0, 0}},
};
// Designated initialisers name the caption and the control list; ScriptedUserInterface records the
// caption for each dialog.
constexpr DialogTemplate kTemplate = {.caption = L"Exchange", .controls = kControls};

// Moves a text and a choice like the coordinates dialog: the choice only when the text went.
class ExchangeDlg : public CDialog {
  public:
    ExchangeDlg() : CDialog(kTemplate) {}
    // Index among the radio buttons of the group that starts at kFirst; -1 means none.
    int choice = 0;
    std::wstring text;

  protected:
    // Passing false writes the members into the controls; OnOK passes true to read them back.
    void OnInitDialog() override { Exchange(false); }
    void OnOK() override {
        Exchange(true);
        EndDialog(kIdOk);
    }

  private:
    // ExchangeText reports success, and only then is the radio group exchanged.
    void Exchange(bool save) {
        if (ExchangeText(kEdit, text, save)) {
            ExchangeRadio(kFirst, choice, save);
        }
    }
};

struct RadioCase {
    int choice;
    int checked;  // the id expected checked, or 0 for none
};

void PrintTo(const RadioCase& radio, std::ostream* out) {
    *out << radio.choice;
}

class RadioWrite : public testing::TestWithParam<RadioCase> {};

// The other group is checked before opening, so writing the first group must leave it checked. The
// picture between Second and Third is not counted, so choice 2 checks Third, while -1 and 3 check
// nothing.
TEST_P(RadioWrite, ChecksTheButtonAtTheIndexAmongTheGroupsRadioButtons) {
    ExchangeDlg dialog;
    dialog.choice = GetParam().choice;
    ScriptedDialog controls(dialog);
    controls.Click(kOtherGroup);
    controls.Open();
    for (int id : {kFirst, kSecond, kThird}) {
        EXPECT_EQ(controls.IsChecked(id), id == GetParam().checked) << id;
    }
    EXPECT_TRUE(controls.IsChecked(kOtherGroup)) << "the next group is left alone";
}

INSTANTIATE_TEST_SUITE_P(Choices, RadioWrite,
                         testing::Values(RadioCase{-1, 0}, RadioCase{0, kFirst},
                                         RadioCase{1, kSecond}, RadioCase{2, kThird},
                                         RadioCase{3, 0}));

// With nothing checked the read gives -1. Clicking Third gives 2, not 3, since the picture is
// skipped.
TEST(RadioRead, GivesTheIndexOfTheCheckedButtonOrMinusOne) {
    ExchangeDlg dialog;
    dialog.choice = -1;
    ScriptedDialog controls(dialog);
    controls.Open();
    controls.PressEnter();
    EXPECT_EQ(dialog.choice, -1);

    ExchangeDlg picked;
    ScriptedDialog pickedControls(picked);
    pickedControls.Open();
    pickedControls.Click(kThird);
    pickedControls.PressEnter();
    EXPECT_EQ(picked.choice, 2);
}

// With Second and Third both checked, the later one in the group wins, giving 2.
TEST(RadioRead, TakesTheLastOfSeveralCheckedButtons) {
    ExchangeDlg dialog;
    ScriptedDialog controls(dialog);
    controls.Open();
    controls.SetChecked(kSecond, true);
    controls.SetChecked(kThird, true);
    controls.PressEnter();
    EXPECT_EQ(dialog.choice, 2);
}

// 1996 a's plus "bc" makes 1998 characters. The read keeps the first 1997, dropping the final c.
TEST(TextExchange, WritesTheTextAndReadsItBackCutTo1997Characters) {
    ExchangeDlg dialog;
    dialog.text = L"preset";
    ScriptedDialog controls(dialog);
    controls.Open();
    EXPECT_EQ(controls.GetText(kEdit), L"preset");
    controls.SetText(kEdit, std::wstring(1996, L'a') + L"bc");
    controls.PressEnter();
    EXPECT_EQ(dialog.text, std::wstring(1996, L'a') + L"b");
}

TEST(TextExchange, ReadsAnEmptyBoxAsAnEmptyText) {
    ExchangeDlg dialog;
    dialog.text = L"preset";
    ScriptedDialog controls(dialog);
    controls.Open();
    controls.SetText(kEdit, L"");
    controls.PressEnter();
    EXPECT_EQ(dialog.text, L"");
}

// The failed write at opening beeps once and moves focus to the box. Choice 1 would check Second,
// so Second staying unchecked shows the radio write was skipped.
TEST(TextExchange, FailingBeepsFocusesTheBoxAndSkipsTheExchangesAfterIt) {
    ExchangeDlg dialog;
    dialog.choice = 1;
    ScriptedDialog controls(dialog);
    controls.FailTextWrites(kEdit);
    controls.Open();
    EXPECT_EQ(controls.Beeps(), 1);
    EXPECT_EQ(controls.Focus(), kEdit);
    EXPECT_FALSE(controls.IsChecked(kSecond));
}

// Scripts are used in the order queued, one per DoModal. Clicking Cancel and pressing Escape both
// end with Cancel, the dialog is closed afterwards, and each run records its caption.
TEST(DoModal, AnswersOkOrCancelThroughTheUserInterface) {
    ScriptedUserInterface ui;
    ui.OnDialog([](ScriptedDialog& controls) { controls.Click(kIdOk); });
    ui.OnDialog([](ScriptedDialog& controls) { controls.Click(kIdCancel); });
    ui.OnDialog([](ScriptedDialog& controls) { controls.PressEscape(); });
    ExchangeDlg dialog;
    EXPECT_EQ(dialog.DoModal(ui), kIdOk);
    EXPECT_EQ(dialog.DoModal(ui), kIdCancel);
    EXPECT_EQ(dialog.DoModal(ui), kIdCancel);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(ui.Dialogs(), std::vector<std::wstring>(3, L"Exchange"));
}

// With no script queued, DoModal fails the test with "Unexpected dialog". An empty script leaves
// the dialog open, which fails with "left the dialog open". Neither run gives OK.
TEST(DoModal, FailsTheTestOnADialogWithoutScriptOrLeftOpen) {
    ScriptedUserInterface ui;
    ExchangeDlg dialog;
    EXPECT_NONFATAL_FAILURE(EXPECT_NE(dialog.DoModal(ui), kIdOk), "Unexpected dialog");
    ui.OnDialog([](ScriptedDialog&) {});
    EXPECT_NONFATAL_FAILURE(EXPECT_NE(dialog.DoModal(ui), kIdOk), "left the dialog open");
}

}  // namespace
