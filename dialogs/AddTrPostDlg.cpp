#include "dialogs/AddTrPostDlg.h"

#include "app/Texts.h"

namespace {

constexpr int kWood = 1001;
constexpr int kChangeCaptionText = 112;

constexpr ControlTemplate kControls[] = {
    {.kind = ControlKind::CentredText,
     .text = L"Select the type of the trading post (you can change the type later):",
     .x = 7,
     .y = 16,
     .width = 260,
     .height = 15},
    {.id = kWood,
     .kind = ControlKind::RadioButton,
     .text = L"Wood",
     .x = 22,
     .y = 41,
     .width = 59,
     .height = 13,
     .groupStart = true},
    {.id = 1002,
     .kind = ControlKind::RadioButton,
     .text = L"Fish",
     .x = 112,
     .y = 41,
     .width = 59,
     .height = 13},
    {.id = 1003,
     .kind = ControlKind::RadioButton,
     .text = L"Carrot",
     .x = 192,
     .y = 41,
     .width = 59,
     .height = 13},
    {.id = kIdOk,
     .kind = ControlKind::PushButton,
     .text = L"OK",
     .x = 162,
     .y = 84,
     .width = 50,
     .height = 14,
     .groupStart = true,
     .isDefault = true},
    {.id = kIdCancel,
     .kind = ControlKind::PushButton,
     .text = L"Cancel",
     .x = 217,
     .y = 84,
     .width = 50,
     .height = 14},
};

constexpr DialogTemplate kTemplate = {
    .caption = L"Add trading post", .width = 274, .height = 105, .controls = kControls};

}  // namespace

CAddTrPostDlg::CAddTrPostDlg() : CDialog(kTemplate) {}

BuildingType CAddTrPostDlg::GetResult() {
    if (IsOpen()) {
        ExchangeRadio(kWood, selection, true);
    }
    switch (selection) {
        case 1:
            return BuildingType::TradingPostFish;
        case 2:
            return BuildingType::TradingPostCarrot;
        default:
            return BuildingType::TradingPostWood;
    }
}

void CAddTrPostDlg::OnInitDialog() {
    ExchangeRadio(kWood, selection, false);
    if (!adding) {
        Controls().SetCaption(LoadText(kChangeCaptionText));
    }
    Controls().SetFocus(kWood);
}

void CAddTrPostDlg::OnOK() {
    ExchangeRadio(kWood, selection, true);
    EndDialog(kIdOk);
}
