/*
 * The Parchment scoring dialog: one tab per bunny with Fiefs over a single shared check list, one
 * Parchment per row. Each bunny keeps its own ParchmentEntry list, parallel to the rows, and each
 * row's data is its position in those lists. Switching tabs redraws the list from the selected
 * bunny's entries; ticking a row stores the tick, recomputes that bunny's scores and updates its
 * total box. The `ready` flag keeps the dialog's own writes to the list from being taken for
 * ticks.
 */
#include "dialogs/ParchmentsDlg.h"

#include "board/BunnyName.h"
#include "common/Texts.h"

namespace {

constexpr int kTabsId = 1017;
constexpr int kListId = 1018;
// The total boxes in BunnySlot order (Black, Red, Yellow, Pink).
constexpr std::array<int, kBunnyCount> kTotalBoxIds = {1019, 1023, 1021, 1022};

// The third column, after the name and the description; AddParchmentRow writes the description at
// column 1.
constexpr int kScoreColumn = 2;
struct Column {
    TextId title;
    // The room the column asks for. The description asks for the most, so it takes what the name
    // and score leave and wraps its text.
    int widthPixels;
};
constexpr Column kColumns[] = {
    {TextId::kParchmentColumn, 170}, {TextId::kDescriptionColumn, 350}, {TextId::kScoreColumn, 80}};

constexpr ControlTemplate kControls[] = {
    {kNoControlId,
     ControlKind::Text,
     N_(L"Select parchments for each of the bunnies. The total score from the parchments "
        "is shown below, it will be added to the final scoring after you press the OK "
        "button."),
     {7, 18, 394, 21}},
    {kTabsId, ControlKind::TabControl, L"", {7, 44, 394, 234}, kGroupStart},
    {kListId, ControlKind::CheckList, L"", {15, 70, 376, 201}, kGroupStart},
    {kIdOk, ControlKind::PushButton, N_(L"OK"), {178, 325, 50, 14}, kGroupStart | kDefault},
    {kNoControlId,
     ControlKind::Text,
     N_(L"Total parchments score for each bunny:"),
     {7, 283, 394, 10}},
    {kNoControlId, ControlKind::Text, N_(L"Black:"), {7, 299, 22, 10}},
    {kTotalBoxIds[0], ControlKind::Edit, L"", {33, 297, 40, 14}, kReadOnly},
    {kNoControlId, ControlKind::Text, N_(L"Red:"), {87, 299, 22, 10}},
    {kTotalBoxIds[1], ControlKind::Edit, L"", {113, 297, 40, 14}, kReadOnly},
    {kNoControlId, ControlKind::Text, N_(L"Yellow:"), {168, 299, 22, 10}},
    {kTotalBoxIds[2], ControlKind::Edit, L"", {194, 297, 40, 14}, kReadOnly},
    {kNoControlId, ControlKind::Text, N_(L"Pink:"), {251, 299, 22, 10}},
    {kTotalBoxIds[3], ControlKind::Edit, L"", {277, 297, 40, 14}, kReadOnly},
};

constexpr DialogTemplate kTemplate = {
    .caption = N_(L"Parchment scoring"), .width = 408, .height = 346, .controls = kControls};

}  // namespace

CParchmentsDlg::CParchmentsDlg(const Board& board, const GameState& state, bool usePromotionalCards)
    : CDialog(kTemplate), board(board), state(state), usePromotionalCards(usePromotionalCards) {}

bool CParchmentsDlg::HoldsOpportunist(BunnySlot slot) const {
    if (slot < 0 || slot >= kBunnyCount) {
        return false;
    }
    for (const ParchmentEntry& entry : entries[slot]) {
        if (entry.id == Parchment::Opportunist && entry.selected) {
            return true;
        }
    }
    return false;
}

void CParchmentsDlg::OnInitDialog() {
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        // A bunny without Fiefs gets no tab and keeps tabIndex -2, so CurrentSlot never returns
        // it.
        if (state.FiefCount(BunnyOfSlot(slot)) > 0) {
            tabIndex[slot] = Controls().AppendTab(kTabsId, BunnyName(BunnyOfSlot(slot)));
        }
    }
    for (const Column& column : kColumns) {
        Controls().AddListColumn(kListId, LoadText(column.title), column.widthPixels);
    }
    for (ParchmentId id : ParchmentListOrder(usePromotionalCards)) {
        AddParchmentRow(id);
    }
    // Set last, so any notices raised while the tabs and rows are added are ignored.
    ready = true;
}

void CParchmentsDlg::OnTabChanged(int) {
    if (!ready) {
        return;
    }
    ready = false;
    RefreshRows();
    ready = true;
}

void CParchmentsDlg::OnListRowChanged(int listId, int row) {
    if (!ready) {
        return;
    }
    int position = Controls().ListRowData(listId, row).value_or(-1);
    BunnySlot slot = CurrentSlot();
    // All four lists have the same length, since AddParchmentRow appends to each one, so the first
    // list bounds the position.
    if (position < 0 || position >= static_cast<int>(entries[0].size()) || slot < 0) {
        return;
    }
    // The tick is stored before RefreshRows recomputes the scores, and UpdateTotal runs after, so
    // it adds up fresh scores.
    entries[slot][position].selected = Controls().IsListRowChecked(listId, row);
    ready = false;
    RefreshRows();
    ready = true;
    UpdateTotal();
}

void CParchmentsDlg::AddParchmentRow(ParchmentId id) {
    // Every bunny gets an entry, which keeps the lists parallel. The row's data is the new entry's
    // position, so the third Parchment added gets 2.
    for (std::vector<ParchmentEntry>& list : entries) {
        list.emplace_back(id, state);
    }
    int row = Controls().AppendListRow(kListId, ParchmentName(id));
    if (row < 0) {
        return;
    }
    Controls().SetListCell(kListId, row, 1, ParchmentDescription(id));
    Controls().SetListRowData(kListId, row, static_cast<int>(entries[0].size()) - 1);
}

void CParchmentsDlg::RefreshRows() {
    BunnySlot slot = CurrentSlot();
    if (slot < 0) {
        return;
    }
    std::vector<ParchmentEntry>& list = entries[slot];
    int rows = Controls().ListRowCount(kListId);
    for (int row = 0; row < rows; ++row) {
        int position = Controls().ListRowData(kListId, row).value_or(0);
        if (position < 0 || position >= static_cast<int>(list.size())) {
            continue;
        }
        ParchmentEntry& entry = list[position];
        Controls().SetListRowChecked(kListId, row, entry.selected);
        std::wstring score;
        // An unticked row shows no score and is not recomputed; ComputeScore is given the bunny's
        // whole list.
        if (entry.selected) {
            entry.ComputeScore(board, BunnyOfSlot(slot), list);
            // The Opportunist's points depend on the final ranking, known only after OK.
            score = entry.id == Parchment::Opportunist ? L"?" : IntToText(entry.score);
        }
        Controls().SetListCell(kListId, row, kScoreColumn, score);
    }
}

void CParchmentsDlg::UpdateTotal() {
    BunnySlot slot = CurrentSlot();
    if (slot < 0) {
        return;
    }
    int total = 0;
    for (const ParchmentEntry& entry : entries[slot]) {
        if (entry.selected) {
            total += entry.score;
        }
    }
    // Kept per bunny, so a bunny's total stays in its box and in totals while another tab is
    // shown.
    totals[slot] = total;
    Controls().SetText(kTotalBoxIds[slot], IntToText(total));
}

BunnySlot CParchmentsDlg::CurrentSlot() const {
    int selected = Controls().SelectedTab(kTabsId);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        // The selected >= 0 test keeps a tab that could not be added (-1) from matching when no
        // tab is selected. With tabs for only Black and Pink, tabIndex is {0, -2, -2, 1}, and
        // selecting tab 1 gives slot 3.
        if (selected >= 0 && tabIndex[slot] == selected) {
            return slot;
        }
    }
    return -1;
}
