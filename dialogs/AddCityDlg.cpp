/*
 * Describes the Add city dialog, with one radio button per city level, and greys out each level
 * that has reached its limit. The caller fills the built counts before running it. When the dialog
 * opens, the preset moves to the first level still open. After OK, the position in the group is
 * mapped to a city type.
 */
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
    {kNoControlId,
     ControlKind::CentredText,
     N_(L"Select the level of the city to add:"),
     {7, 14, 260, 15}},
    {kLevel1, ControlKind::RadioButton, N_(L"City Level 1"), {22, 37, 59, 13}, kGroupStart},
    {kLevel2, ControlKind::RadioButton, N_(L"City Level 2"), {107, 37, 59, 13}},
    {kLevel3, ControlKind::RadioButton, N_(L"City Level 3"), {192, 37, 59, 13}},
    {kIdOk, ControlKind::PushButton, N_(L"OK"), {162, 84, 50, 14}, kGroupStart | kDefault},
    {kIdCancel, ControlKind::PushButton, N_(L"Cancel"), {217, 84, 50, 14}},
};

constexpr DialogTemplate kTemplate = {
    .caption = N_(L"Add city"), .width = 274, .height = 105, .controls = kControls};

}  // namespace

CAddCityDlg::CAddCityDlg() : CRadioChoiceDlg(kTemplate, kLevel1) {}

BuildingType CAddCityDlg::GetResult() {
    // Position 0, and any other value such as -1, yields a level 1 city.
    switch (Choice()) {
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
    // The preset climbs only while every level below it is full. With level 1 full and level 2
    // open, selection becomes 1. With level 1 open, the caller's preset stays even if a higher
    // level is full. When all three levels are full, OK is disabled, so the dialog can only be
    // cancelled.
    if (level1Full) {
        selection = 1;
        if (level2Full) {
            selection = 2;
            if (level3Full) {
                Controls().EnableControl(kIdOk, false);
            }
        }
    }
    ShowSelection();
    Controls().SetFocus(kLevel1);
}
