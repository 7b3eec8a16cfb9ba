/*
 * The Enter bunny coordinates dialog: a template with an edit box, one radio group of four bunny
 * buttons and four hidden pictures, and handlers that move `text` and `bunnySlot` to and from
 * those controls through Exchange. Opening writes them in; OK reads them back and parses the text
 * into `cells`.
 */
#include "dialogs/EnterCoordsDlg.h"

#include "common/ResourceData.h"
#include "dialogs/BunnyChoice.h"
#include "dialogs/CoordinateParser.h"

namespace {

constexpr int kEditId = 1000;
constexpr int kMaxTextLength = 200;

// In this order the radio group runs from Black to OK, the next group start; the pictures between
// are not radio buttons and are left out.
constexpr ControlTemplate kControls[] = {
    {kNoControlId,
     ControlKind::Text,
     N_(L"Enter coordinates, separated by comma, space symbol or a semicolon, like "
        "this:\n\na1 a2 i8\n\nOr simply this: a1a2"),
     {7, 7, 266, 42}},
    {kEditId, ControlKind::Edit, L"", {7, 53, 266, 14}, kGroupStart},
    {kNoControlId,
     ControlKind::Text,
     N_(L"For which bunny do you enter the coordinates?"),
     {7, 76, 266, 10}},
    {kBunnyButtonIds[0], ControlKind::RadioButton, N_(L"Black"), {36, 92, 44, 10}, kGroupStart},
    {kBunnyButtonIds[1], ControlKind::RadioButton, N_(L"Red"), {92, 92, 40, 10}},
    {kBunnyButtonIds[2], ControlKind::RadioButton, N_(L"Yellow"), {148, 92, 42, 10}},
    {kBunnyButtonIds[3], ControlKind::RadioButton, N_(L"Pink"), {204, 92, 44, 10}},
    {kNoControlId, ControlKind::Picture, L"", {33, 108, 30, 27}, kHidden, ResourceId::kBlackBunny},
    {kNoControlId, ControlKind::Picture, L"", {90, 108, 30, 27}, kHidden, ResourceId::kRedBunny},
    {1014, ControlKind::Picture, L"", {146, 108, 30, 27}, kHidden, ResourceId::kYellowBunny},
    {1013, ControlKind::Picture, L"", {202, 108, 30, 27}, kHidden, ResourceId::kPinkBunny},
    {kIdOk, ControlKind::PushButton, N_(L"OK"), {169, 162, 50, 14}, kGroupStart | kDefault},
    {kIdCancel, ControlKind::PushButton, N_(L"Cancel"), {223, 162, 50, 14}},
};

constexpr DialogTemplate kTemplate = {
    .caption = N_(L"Enter bunny coordinates"), .width = 280, .height = 183, .controls = kControls};

}  // namespace

CEnterCoordsDlg::CEnterCoordsDlg() : CDialog(kTemplate) {}

BunnyColor CEnterCoordsDlg::ChosenBunny() {
    // While the dialog is open, the buttons are read back first, so the answer follows the current
    // choice.
    if (IsOpen()) {
        Exchange(true);
    }
    return BunnyOfSlot(bunnySlot);
}

void CEnterCoordsDlg::OnInitDialog() {
    // Runs before Exchange(false), so the button that gets checked is the one for the slot this
    // returns.
    bunnySlot = GreyOutBunniesWithoutFiefs(Controls(), round, fiefCounts, bunnySlot);
    Controls().LimitText(kEditId, kMaxTextLength);
    Exchange(false);
    int end = static_cast<int>(text.size());
    // Puts the caret after the preset text, at 1 for a preset "a", so typing carries on from it.
    Controls().SelectRange(kEditId, end, end);
    Controls().SetFocus(kEditId);
}

void CEnterCoordsDlg::OnOK() {
    Exchange(true);
    cells = ParseCoordinates(text);
    EndDialog(kIdOk);
}

void CEnterCoordsDlg::Exchange(bool save) {
    if (ExchangeText(kEditId, text, save)) {
        ExchangeRadio(kBunnyButtonIds[0], bunnySlot, save);
    }
}
