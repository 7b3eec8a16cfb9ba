#include "dialogs/ParchmentsDlg.h"

#include "app/Texts.h"

namespace {

constexpr int kTabsId = 1017;
constexpr int kListId = 1018;
// The total boxes in BunnySlot order (Black, Red, Yellow, Pink).
constexpr std::array<int, kBunnyCount> kTotalBoxIds = {1019, 1023, 1021, 1022};
// The tab names in BunnySlot order: "Black bunny", "Red bunny", "Yellow bunny", "Pink bunny".
constexpr std::array<int, kBunnyCount> kBunnyNameTexts = {113, 114, 115, 116};

constexpr int kScoreColumn = 2;
struct Column {
    int title;
    int widthPixels;
};
constexpr Column kColumns[] = {{117, 170}, {118, 350}, {136, 80}};

constexpr ControlTemplate kControls[] = {
    {.kind = ControlKind::Text,
     .text = L"Select parchments for each of the bunnies. The total score from the parchments "
             L"is shown below, it will be added to the final scoring after you press the OK "
             L"button.",
     .x = 7,
     .y = 18,
     .width = 394,
     .height = 21},
    {.id = kTabsId,
     .kind = ControlKind::TabControl,
     .text = L"",
     .x = 7,
     .y = 44,
     .width = 394,
     .height = 234,
     .groupStart = true},
    {.id = kListId,
     .kind = ControlKind::CheckList,
     .text = L"",
     .x = 15,
     .y = 70,
     .width = 376,
     .height = 201,
     .groupStart = true},
    {.id = kIdOk,
     .kind = ControlKind::PushButton,
     .text = L"OK",
     .x = 178,
     .y = 325,
     .width = 50,
     .height = 14,
     .groupStart = true,
     .isDefault = true},
    {.kind = ControlKind::Text,
     .text = L"Total parchments score for each bunny:",
     .x = 7,
     .y = 283,
     .width = 394,
     .height = 10},
    {.kind = ControlKind::Text, .text = L"Black:", .x = 7, .y = 299, .width = 22, .height = 10},
    {.id = kTotalBoxIds[0],
     .kind = ControlKind::Edit,
     .text = L"",
     .x = 33,
     .y = 297,
     .width = 40,
     .height = 14,
     .readOnly = true},
    {.kind = ControlKind::Text, .text = L"Red:", .x = 87, .y = 299, .width = 22, .height = 10},
    {.id = kTotalBoxIds[1],
     .kind = ControlKind::Edit,
     .text = L"",
     .x = 113,
     .y = 297,
     .width = 40,
     .height = 14,
     .readOnly = true},
    {.kind = ControlKind::Text, .text = L"Yellow:", .x = 168, .y = 299, .width = 22, .height = 10},
    {.id = kTotalBoxIds[2],
     .kind = ControlKind::Edit,
     .text = L"",
     .x = 194,
     .y = 297,
     .width = 40,
     .height = 14,
     .readOnly = true},
    {.kind = ControlKind::Text, .text = L"Pink:", .x = 251, .y = 299, .width = 22, .height = 10},
    {.id = kTotalBoxIds[3],
     .kind = ControlKind::Edit,
     .text = L"",
     .x = 277,
     .y = 297,
     .width = 40,
     .height = 14,
     .readOnly = true},
};

constexpr DialogTemplate kTemplate = {
    .caption = L"Parchment scoring", .width = 408, .height = 346, .controls = kControls};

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
        if (state.FiefCount(BunnyOfSlot(slot)) > 0) {
            tabIndex[slot] = Controls().AppendTab(kTabsId, LoadText(kBunnyNameTexts[slot]));
        }
    }
    for (const Column& column : kColumns) {
        Controls().AddListColumn(kListId, LoadText(column.title), column.widthPixels);
    }
    for (ParchmentId id : ParchmentListOrder(usePromotionalCards)) {
        AddParchmentRow(id);
    }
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
    if (position < 0 || position >= static_cast<int>(entries[0].size()) || slot < 0) {
        return;
    }
    entries[slot][position].selected = Controls().IsListRowChecked(listId, row);
    ready = false;
    RefreshRows();
    ready = true;
    UpdateTotal();
}

void CParchmentsDlg::AddParchmentRow(ParchmentId id) {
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
    totals[slot] = total;
    Controls().SetText(kTotalBoxIds[slot], IntToText(total));
}

BunnySlot CParchmentsDlg::CurrentSlot() const {
    int selected = Controls().SelectedTab(kTabsId);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        if (selected >= 0 && tabIndex[slot] == selected) {
            return slot;
        }
    }
    return -1;
}
