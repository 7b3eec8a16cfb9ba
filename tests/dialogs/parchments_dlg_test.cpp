/*
 * Tests the Parchment scoring dialog, where each bunny with fiefs gets a tab and ticks the
 * Parchments it holds in a shared list. A fixture builds a board and game state, and Give assigns
 * territories as one-fief holdings. Open then creates the dialog and its ScriptedDialog over that
 * state. Each tick recomputes the scores of every ticked Parchment for the bunny of the current
 * tab. The score column and that bunny's total box show the results, and the totals member keeps
 * them for the game end. Ticks are kept per bunny, so switching tabs reloads the list for the
 * other bunny.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/GameState.h"
#include "dialogs/ParchmentsDlg.h"
#include "support/ScriptedDialog.h"

namespace {

constexpr int kTabs = 1017;
constexpr int kList = 1018;
// The list column that shows a ticked Parchment's points and is empty otherwise.
constexpr int kScoreColumn = 2;
// The total boxes of Black, Red, Yellow and Pink.
constexpr int kBlackTotal = 1019;
// The box ids do not follow the bunny order: Red is 1023 while Yellow and Pink are 1021 and 1022.
constexpr int kRedTotal = 1023;
constexpr int kYellowTotal = 1021;
constexpr int kPinkTotal = 1022;

constexpr BunnySlot kBlack = 0;
constexpr BunnySlot kRed = 1;
constexpr BunnySlot kPink = 3;

// A board after the last round on which the bunnies of `slots` hold the territories `cells`,
// one Fief each.
class ParchmentsDialog : public testing::Test {
  protected:
    ParchmentsDialog() { InitBoard(board); }

    // Each cell gets the bunny as owner and fief index 0, and the state records one fief of index
    // 0 over all the cells.
    void Give(BunnySlot slot, const std::vector<CellIndex>& cells) {
        for (CellIndex cell : cells) {
            board[cell].owner = BunnyOfSlot(slot);
            board[cell].fiefIndex = 0;
        }
        state.fiefs[slot].push_back({0, cells});
    }

    // Opens the dialog on the state as it is.
    ScriptedDialog& Open(bool usePromotionalCards = true) {
        // Each call builds a new dialog and wrapper over the current board and state. Everything
        // given before it is seen, and changes made after it are not.
        dialog = std::make_unique<CParchmentsDlg>(board, state, usePromotionalCards);
        controls = std::make_unique<ScriptedDialog>(*dialog);
        controls->Open();
        return *controls;
    }

    // The list row of the Parchment with this name, or -1.
    int Row(const std::wstring& name) const {
        // A missing name gives -1, which Tick and Score pass on to the list unchanged.
        for (int row = 0; row < controls->ListRowCount(kList); ++row) {
            if (controls->ListCell(kList, row, 0) == name) {
                return row;
            }
        }
        return -1;
    }

    bool Tick(const std::wstring& name, bool ticked = true) {
        return controls->TickRow(kList, Row(name), ticked);
    }

    std::wstring Score(const std::wstring& name) const {
        return controls->ListCell(kList, Row(name), kScoreColumn);
    }

    Board board;
    GameState state;
    std::unique_ptr<CParchmentsDlg> dialog;
    std::unique_ptr<ScriptedDialog> controls;
};

// Only Red and Pink hold fiefs, so they get tabs 0 and 1. tabIndex marks the tabless bunnies with
// -2. No total is shown before anything is ticked.
TEST_F(ParchmentsDialog, HasATabForEachBunnyWithFiefs) {
    Give(kRed, {44});
    Give(kPink, {55});
    ScriptedDialog& shown = Open();
    EXPECT_EQ(shown.Caption(), L"Parchment scoring");
    EXPECT_EQ(shown.Tabs(kTabs), (std::vector<std::wstring>{L"Red bunny", L"Pink bunny"}));
    EXPECT_EQ(shown.SelectedTab(kTabs), 0);
    EXPECT_EQ(dialog->tabIndex, (std::array<int, 4>{-2, 0, -2, 1}));
    for (int box : {kBlackTotal, kRedTotal, kYellowTotal, kPinkTotal}) {
        EXPECT_EQ(shown.GetText(box), L"") << box;
    }
}

// The list holds 35 Parchments without the promotional cards and 38 with them, and those three
// come last. Each bunny's entries hold all 35 rows, even Pink's, which has no fiefs here.
TEST_F(ParchmentsDialog, ListsTheCatalogueWithThePromotionalCardsLastWhenAskedFor) {
    Give(kBlack, {44});
    ScriptedDialog& without = Open(false);
    EXPECT_EQ(without.Columns(kList),
              (std::vector<std::wstring>{L"Parchment", L"Description", L"Score"}));
    ASSERT_EQ(without.ListRowCount(kList), 35);
    EXPECT_EQ(without.ListCell(kList, 34, 0), L"Opportunist");
    EXPECT_EQ(without.ListCell(kList, 10, 0), L"Woodland King");
    EXPECT_EQ(without.ListCell(kList, 10, 1), L"20 points if you produce at least 7 wood");
    EXPECT_EQ(dialog->entries[kPink].size(), 35u);

    ScriptedDialog& with = Open(true);
    ASSERT_EQ(with.ListRowCount(kList), 38);
    EXPECT_EQ(with.ListCell(kList, 35, 0), L"Bunnoleon");
    EXPECT_EQ(with.ListCell(kList, 36, 0), L"Bunny Jones");
    EXPECT_EQ(with.ListCell(kList, 37, 0), L"Collector");
    for (int row = 0; row < 38; ++row) {
        EXPECT_FALSE(with.IsListRowChecked(kList, row));
        EXPECT_EQ(with.ListCell(kList, row, kScoreColumn), L"") << row;
    }
}

// Alone, Left Glove scores 1. Once Right Glove is ticked, both are recomputed to 4 each, making a
// total of 8.
TEST_F(ParchmentsDialog, RecomputesEveryHeldParchmentOnEachTick) {
    Give(kRed, {44});
    ScriptedDialog& shown = Open();
    ASSERT_TRUE(Tick(L"Left Glove"));
    EXPECT_EQ(Score(L"Left Glove"), L"1");
    EXPECT_EQ(shown.GetText(kRedTotal), L"1");
    ASSERT_TRUE(Tick(L"Right Glove"));
    EXPECT_EQ(Score(L"Left Glove"), L"4");
    EXPECT_EQ(Score(L"Right Glove"), L"4");
    EXPECT_EQ(shown.GetText(kRedTotal), L"8");
    EXPECT_EQ(dialog->totals[kRed], 8);
}

// Royal Crown scores 5. Unticking it empties its cell and drops the total back to 0.
TEST_F(ParchmentsDialog, UntickingEmptiesTheScoreAndLowersTheTotal) {
    Give(kRed, {44});
    ScriptedDialog& shown = Open();
    Tick(L"Royal Crown");
    EXPECT_EQ(shown.GetText(kRedTotal), L"5");
    Tick(L"Royal Crown", false);
    EXPECT_EQ(Score(L"Royal Crown"), L"");
    EXPECT_EQ(shown.GetText(kRedTotal), L"0");
    EXPECT_EQ(dialog->totals[kRed], 0);
}

// A Treasure ticked and unticked again keeps its last points in its entry; neither the list nor
// the total the game end reads may count them.
TEST_F(ParchmentsDialog, ATreasureUntickedCountsNothingForTheTreasureHunter) {
    Give(kRed, {44});
    ScriptedDialog& shown = Open();
    Tick(L"Royal Carrot");
    Tick(L"Royal Ring");
    Tick(L"Royal Carrot", false);
    Tick(L"Treasure Hunter");
    EXPECT_EQ(Score(L"Treasure Hunter"), L"1");
    EXPECT_EQ(shown.GetText(kRedTotal), L"2");
    EXPECT_EQ(dialog->totals[kRed], 2);
}

// The total of 1 is Royal Ring's alone. HoldsOpportunist is true only for the bunny that ticked
// it.
TEST_F(ParchmentsDialog, ShowsTheOpportunistAsUnknownAndLeavesItOutOfTheTotal) {
    Give(kRed, {44});
    Give(kPink, {55});
    ScriptedDialog& shown = Open();
    Tick(L"Royal Ring");
    Tick(L"Opportunist");
    EXPECT_EQ(Score(L"Opportunist"), L"?");
    EXPECT_EQ(shown.GetText(kRedTotal), L"1");
    EXPECT_TRUE(dialog->HoldsOpportunist(kRed));
    EXPECT_FALSE(dialog->HoldsOpportunist(kPink));
    EXPECT_FALSE(dialog->HoldsOpportunist(kBlack));
}

// Pink's tab shows none of Red's ticks, and Red's total box keeps its 6. Returning to Red shows
// Royal Carrot ticked again with its score, and the totals hold both bunnies.
TEST_F(ParchmentsDialog, KeepsEachBunnysTicksAcrossTabChanges) {
    Give(kRed, {44});
    Give(kPink, {55});
    ScriptedDialog& shown = Open();
    Tick(L"Royal Carrot");
    ASSERT_TRUE(shown.SelectTab(kTabs, 1));
    EXPECT_FALSE(shown.IsListRowChecked(kList, Row(L"Royal Carrot")));
    EXPECT_EQ(Score(L"Royal Carrot"), L"");
    EXPECT_EQ(shown.GetText(kRedTotal), L"6") << "a tab change leaves the totals as shown";
    Tick(L"Royal Coat");
    EXPECT_EQ(shown.GetText(kPinkTotal), L"2");

    ASSERT_TRUE(shown.SelectTab(kTabs, 0));
    EXPECT_TRUE(shown.IsListRowChecked(kList, Row(L"Royal Carrot")));
    EXPECT_FALSE(shown.IsListRowChecked(kList, Row(L"Royal Coat")));
    EXPECT_EQ(Score(L"Royal Carrot"), L"6");
    EXPECT_EQ(dialog->totals, (std::array<int, 4>{0, 6, 0, 2}));
}

// Red's second fief of index 1 covers cell 9. With two corners Explorer scores 6 for Red, and with
// one corner it scores 3 for Pink.
TEST_F(ParchmentsDialog, ScoresTheSameParchmentByEachBunnysOwnBoard) {
    // Red holds two corners, Pink one.
    Give(kRed, {0});
    state.fiefs[kRed].push_back({1, {9}});
    board[9].owner = Bunny::Red;
    Give(kPink, {90});
    ScriptedDialog& shown = Open();
    Tick(L"Explorer");
    EXPECT_EQ(Score(L"Explorer"), L"6");
    shown.SelectTab(kTabs, 1);
    Tick(L"Explorer");
    EXPECT_EQ(Score(L"Explorer"), L"3");
    EXPECT_EQ(dialog->totals, (std::array<int, 4>{0, 6, 0, 3}));
}

// Escape does not end this dialog; only Enter on OK does.
TEST_F(ParchmentsDialog, ClosesOnlyWithOk) {
    Give(kBlack, {44});
    ScriptedDialog& shown = Open();
    shown.PressEscape();
    EXPECT_FALSE(shown.Ended());
    shown.PressEnter();
    EXPECT_TRUE(shown.Ended());
    EXPECT_EQ(shown.Result(), kIdOk);
}

// With no fiefs there are no tabs but all 38 rows. A tick then scores nothing, the totals stay 0
// and no entry is marked selected.
TEST_F(ParchmentsDialog, WithoutFiefsHasNoTabsAndTicksChangeNothing) {
    ScriptedDialog& shown = Open();
    EXPECT_TRUE(shown.Tabs(kTabs).empty());
    ASSERT_EQ(shown.ListRowCount(kList), 38);
    Tick(L"Royal Carrot");
    EXPECT_EQ(Score(L"Royal Carrot"), L"");
    EXPECT_EQ(dialog->totals, (std::array<int, 4>{0, 0, 0, 0}));
    for (const std::vector<ParchmentEntry>& entries : dialog->entries) {
        for (const ParchmentEntry& entry : entries) {
            EXPECT_FALSE(entry.selected);
        }
    }
}

}  // namespace
