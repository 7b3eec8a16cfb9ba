#include "dialogs/AddCityDlg.h"

namespace {

constexpr int kLevel1 = 1001;
constexpr int kLevel2 = 1002;
constexpr int kLevel3 = 1003;
// Cities that play may add: nine of level 1 (beside the printed ones), nine of level 2 and
// three of level 3.
constexpr int kMaxLevel1 = 9;
constexpr int kMaxLevel2 = 9;
constexpr int kMaxLevel3 = 3;

constexpr ControlTemplate kControls[] = {
    {.kind = ControlKind::CentredText,
     .text = L"Select the level of the city to add:",
     .x = 7,
     .y = 14,
     .width = 260,
     .height = 15},
    {.id = kLevel1,
     .kind = ControlKind::RadioButton,
     .text = L"City Level 1",
     .x = 22,
     .y = 37,
     .width = 59,
     .height = 13,
     .groupStart = true},
    {.id = kLevel2,
     .kind = ControlKind::RadioButton,
     .text = L"City Level 2",
     .x = 107,
     .y = 37,
     .width = 59,
     .height = 13},
    {.id = kLevel3,
     .kind = ControlKind::RadioButton,
     .text = L"City Level 3",
     .x = 192,
     .y = 37,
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
    .caption = L"Add city", .width = 274, .height = 105, .controls = kControls};

}  // namespace

CAddCityDlg::CAddCityDlg() : CDialog(kTemplate) {}

BuildingType CAddCityDlg::GetResult() {
    if (IsOpen()) {
        ExchangeRadio(kLevel1, selection, true);
    }
    switch (selection) {
        case 1:
            return BuildingType::CityLevel2;
        case 2:
            return BuildingType::CityLevel3;
        default:
            return BuildingType::CityLevel1;
    }
}

void CAddCityDlg::OnInitDialog() {
    bool level1Full = builtLevel1 >= kMaxLevel1;
    bool level2Full = builtLevel2 >= kMaxLevel2;
    bool level3Full = builtLevel3 >= kMaxLevel3;
    Controls().EnableControl(kLevel1, !level1Full);
    Controls().EnableControl(kLevel2, !level2Full);
    Controls().EnableControl(kLevel3, !level3Full);
    if (level1Full) {
        selection = 1;
        if (level2Full) {
            selection = 2;
            if (level3Full) {
                Controls().EnableControl(kIdOk, false);
            }
        }
    }
    ExchangeRadio(kLevel1, selection, false);
    Controls().SetFocus(kLevel1);
}

void CAddCityDlg::OnOK() {
    ExchangeRadio(kLevel1, selection, true);
    EndDialog(kIdOk);
}
