/*
 * Checks how DialogRows.h lays out the control templates of real dialogs. ArrangeRows groups a
 * template's controls into rows of columns, each column a list of indices into the template's
 * controls. ButtonRow returns the buttons' indices apart from those rows. Passing -1 arranges the
 * whole dialog, while passing a control's index arranges what lies inside that control. The two
 * helpers turn rows into ids or first texts, so the expectations read as the dialogs' own values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/Board.h"
#include "board/GameState.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AddCampDlg.h"
#include "dialogs/AddFarmDlg.h"
#include "dialogs/ParchmentsDlg.h"
#include "platform/gtk/DialogRows.h"

namespace {

// The ids of a row's controls, column by column.
std::vector<std::vector<int>> Ids(const DialogTemplate& dialog, const DialogRow& row) {
    std::vector<std::vector<int>> ids;
    for (const DialogColumn& column : row.columns) {
        ids.emplace_back();
        for (int index : column.controls) {
            // Columns hold indices into dialog.controls rather than ids, so each index is looked
            // up here.
            ids.back().push_back(dialog.controls[index].id);
        }
    }
    return ids;
}

// The texts of the first control of each row.
std::vector<std::wstring_view> FirstTexts(const DialogTemplate& dialog,
                                          const std::vector<DialogRow>& rows) {
    std::vector<std::wstring_view> texts;
    for (const DialogRow& row : rows) {
        // Takes the first control of the first column, so every row passed in must have at least
        // one column with a control.
        texts.push_back(dialog.controls[row.columns.front().controls.front()].text);
    }
    return texts;
}

// The About box: two texts beside its icon, and the undo keys in a row of their own below.
TEST(DialogRows, StacksTextsThatStandBesideATallerIcon) {
    CAboutDlg about;
    const DialogTemplate& dialog = about.Template();
    std::vector<DialogRow> rows = ArrangeRows(dialog, -1);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].columns.size(), 2u);
    EXPECT_EQ(rows[0].columns[0].controls, std::vector<int>{0});
    // Indices 1 and 2 share one column, stacked, because together they stand beside the icon at
    // index 0.
    EXPECT_EQ(rows[0].columns[1].controls, (std::vector<int>{1, 2}));
    ASSERT_EQ(rows[1].columns.size(), 1u);
    EXPECT_EQ(rows[1].columns[0].controls, std::vector<int>{3});
    // The button at index 4 appears in no row; ButtonRow reports it separately.
    EXPECT_EQ(ButtonRow(dialog), std::vector<int>{4});
}

TEST(DialogRows, OrdersRowsByTheirPlaceNotByTheTemplateOrder) {
    CAddFarmDlg farm;
    const DialogTemplate& dialog = farm.Template();
    std::vector<DialogRow> rows = ArrangeRows(dialog, -1);
    std::vector<std::wstring_view> texts = FirstTexts(dialog, rows);
    // Nine rows in all. The three checked in the middle are ordered by where they sit on the
    // dialog.
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[3], L"Carrot farm");
    EXPECT_EQ(texts[4],
              L"Or select a Luxury Resource farm (these farms have buildling restrictions):");
    EXPECT_EQ(texts[5], L"Pearl farm (can only be built on water spaces)");
}

TEST(DialogRows, LeavesOutHiddenControlsAndGathersTheButtons) {
    CAddCampDlg camp;
    const DialogTemplate& dialog = camp.Template();
    std::vector<DialogRow> rows = ArrangeRows(dialog, -1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Ids(dialog, rows[1]),
              (std::vector<std::vector<int>>{{1001}, {1002}, {1003}, {1004}}));
    // ButtonRow yields indices, with OK before Cancel.
    std::vector<int> buttons = ButtonRow(dialog);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(dialog.controls[buttons[0]].id, kIdOk);
    EXPECT_EQ(dialog.controls[buttons[1]].id, kIdCancel);
}

TEST(DialogRows, PutsTheListInsideTheTabsAndTheTotalsSideBySide) {
    Board board;
    GameState state;
    CParchmentsDlg parchments(board, state, true);
    const DialogTemplate& dialog = parchments.Template();
    std::vector<DialogRow> rows = ArrangeRows(dialog, -1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(Ids(dialog, rows[1]), (std::vector<std::vector<int>>{{1017}}));
    int tabs = rows[1].columns[0].controls[0];
    // Arranging with the tabs control's index gives the single row inside it, which holds the list
    // 1018.
    std::vector<DialogRow> inside = ArrangeRows(dialog, tabs);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(Ids(dialog, inside[0]), (std::vector<std::vector<int>>{{1018}}));
    // The totals row has eight columns in on-screen order rather than by id (1023 comes before
    // 1021). Each control with an id is preceded by one whose id is kNoControlId.
    EXPECT_EQ(Ids(dialog, rows[3]), (std::vector<std::vector<int>>{{kNoControlId},
                                                                   {1019},
                                                                   {kNoControlId},
                                                                   {1023},
                                                                   {kNoControlId},
                                                                   {1021},
                                                                   {kNoControlId},
                                                                   {1022}}));
}

}  // namespace
