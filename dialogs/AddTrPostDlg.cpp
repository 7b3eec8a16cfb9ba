/*
 * Describes the trading post dialog with Wood, Fish and Carrot radio buttons, used both to add a
 * post and to change the type of one already placed. The caller presets selection and sets adding.
 * When the dialog opens, the caption is swapped for the change text if not adding. After OK, the
 * position maps to a trading post type.
 */
#include "dialogs/AddTrPostDlg.h"

#include "common/TextIds.h"
#include "common/Texts.h"

namespace {

constexpr int kWood = 1001;

constexpr ControlTemplate kControls[] = {
    {kNoControlId,
     ControlKind::CentredText,
     N_(L"Select the type of the trading post (you can change the type later):"),
     {7, 16, 260, 15}},
    {kWood, ControlKind::RadioButton, N_(L"Wood"), {22, 41, 59, 13}, kGroupStart},
    {1002, ControlKind::RadioButton, N_(L"Fish"), {112, 41, 59, 13}},
    {1003, ControlKind::RadioButton, N_(L"Carrot"), {192, 41, 59, 13}},
    {kIdOk, ControlKind::PushButton, N_(L"OK"), {162, 84, 50, 14}, kGroupStart | kDefault},
    {kIdCancel, ControlKind::PushButton, N_(L"Cancel"), {217, 84, 50, 14}},
};

constexpr DialogTemplate kTemplate = {
    .caption = N_(L"Add trading post"), .width = 274, .height = 105, .controls = kControls};

}  // namespace

CAddTrPostDlg::CAddTrPostDlg() : CRadioChoiceDlg(kTemplate, kWood) {}

BuildingType CAddTrPostDlg::GetResult() {
    // Any position other than 1 or 2, including -1 when none is checked, gives a wood post.
    switch (Choice()) {
        case 1:
            return BuildingType::TradingPostFish;
        case 2:
            return BuildingType::TradingPostCarrot;
        default:
            return BuildingType::TradingPostWood;
    }
}

void CAddTrPostDlg::OnInitDialog() {
    ShowSelection();
    if (!adding) {
        Controls().SetCaption(LoadText(TextId::kChangeTradingPostCaption));
    }
    Controls().SetFocus(kWood);
}
