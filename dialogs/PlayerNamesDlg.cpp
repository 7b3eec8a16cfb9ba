/*
 * The Players' names dialog: a row per bunny with a label and an edit box, laid out from the slot
 * number. Its handlers copy `names` into the boxes on opening and back out on OK, both through
 * Exchange.
 */
#include "dialogs/PlayerNamesDlg.h"

namespace {

// The edit boxes by BunnySlot: Black, Red, Yellow, Pink, in the order the header shows them.
constexpr std::array<int, kBunnyCount> kNameEditIds = {1001, 1002, 1003, 1004};

constexpr int kLabelX = 7;
constexpr int kLabelWidth = 44;
constexpr int kEditX = 54;
constexpr int kEditWidth = 150;
constexpr int kRowTop = 24;
constexpr int kRowHeight = 18;

// Rows are 18 units apart, starting 24 down, so slot 2, Yellow, is at 60.
constexpr int RowY(BunnySlot slot) {
    return kRowTop + slot * kRowHeight;
}

constexpr ControlTemplate Label(BunnySlot slot, std::wstring_view bunny) {
    // The label sits 3 lower than its 14-high edit box, so the 8-high text is centred beside it.
    return {kNoControlId, ControlKind::Text, bunny, {kLabelX, RowY(slot) + 3, kLabelWidth, 8}};
}

// Each box starts a keyboard group of its own.
constexpr ControlTemplate NameEdit(BunnySlot slot) {
    return {kNameEditIds[slot],
            ControlKind::Edit,
            L"",
            {kEditX, RowY(slot), kEditWidth, 14},
            kGroupStart};
}

// Below the fourth row: RowY(4) is 96, so the buttons are at 102 and the dialog is 123 high.
constexpr int kButtonsY = RowY(kBunnyCount) + 6;

constexpr ControlTemplate kControls[] = {
    {kNoControlId,
     ControlKind::Text,
     N_(L"Who plays which bunny? Every name may be left empty."),
     {kLabelX, 7, 197, 10}},
    Label(0, N_(L"Black")),
    NameEdit(0),
    Label(1, N_(L"Red")),
    NameEdit(1),
    Label(2, N_(L"Yellow")),
    NameEdit(2),
    Label(3, N_(L"Pink")),
    NameEdit(3),
    {kIdOk, ControlKind::PushButton, N_(L"OK"), {100, kButtonsY, 50, 14}, kGroupStart | kDefault},
    {kIdCancel, ControlKind::PushButton, N_(L"Cancel"), {154, kButtonsY, 50, 14}},
};

constexpr DialogTemplate kTemplate = {.caption = N_(L"Players' names"),
                                      .width = 211,
                                      .height = kButtonsY + 21,
                                      .controls = kControls};

}  // namespace

CPlayerNamesDlg::CPlayerNamesDlg() : CDialog(kTemplate) {}

void CPlayerNamesDlg::OnInitDialog() {
    for (const int id : kNameEditIds) {
        Controls().LimitText(id, static_cast<int>(longestName));
    }
    Exchange(false);
    Controls().SetFocus(kNameEditIds[0]);
}

void CPlayerNamesDlg::OnOK() {
    Exchange(true);
    EndDialog(kIdOk);
}

void CPlayerNamesDlg::Exchange(bool save) {
    // Stops at the first box whose exchange fails, leaving the later names as they were.
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        if (!ExchangeText(kNameEditIds[slot], names[slot], save)) {
            return;
        }
    }
}
