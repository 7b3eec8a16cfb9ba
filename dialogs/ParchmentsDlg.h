#pragma once

#include <array>
#include <vector>

#include "board/Board.h"
#include "board/GameState.h"
#include "dialogs/Dialog.h"
#include "parchments/ParchmentEntry.h"

// "Parchment scoring": a tab for each bunny with Fiefs, on which the user ticks the Parchments
// the bunny holds; every tick recomputes the bunny's Parchment scores and total. It closes only
// with OK.
class CParchmentsDlg : public CDialog {
  public:
    CParchmentsDlg(const Board& board, const GameState& state, bool usePromotionalCards);

    // Notices of the tabs and the list are acted on only while true, so that the dialog's own
    // changes to the list are not taken for the user's ticks.
    bool ready = false;
    const Board& board;
    const GameState& state;
    bool usePromotionalCards;
    // The tab of each bunny by BunnySlot; -2 for a bunny without a tab.
    std::array<int, kBunnyCount> tabIndex{-2, -2, -2, -2};
    // Each bunny's Parchments by BunnySlot, one entry per list row in row order.
    std::array<std::vector<ParchmentEntry>, kBunnyCount> entries;
    // Each bunny's Parchment total as last shown, by BunnySlot.
    std::array<int, kBunnyCount> totals{};

    // True when the bunny in this slot has ticked the Opportunist.
    bool HoldsOpportunist(BunnySlot slot) const;

  protected:
    void OnInitDialog() override;
    // Escape and the close box leave the dialog open.
    void OnCancel() override {}
    void OnTabChanged(int tabControlId) override;
    void OnListRowChanged(int listId, int row) override;

  private:
    void AddParchmentRow(ParchmentId id);
    // Shows the current bunny's ticks and scores, recomputing the scores of its held Parchments
    // from the top row down, the order in which the rules read each other's scores.
    void RefreshRows();
    // Adds up the current bunny's held Parchments into its total and its total box.
    void UpdateTotal();
    // The slot of the bunny whose tab is selected; -1 when there is none.
    BunnySlot CurrentSlot() const;
};
