/*
 * Describes the Add farm dialog: six farms, each allowed once on the board, and quarries, of which
 * up to four may be added. The caller fills the counts before running it. When the dialog opens,
 * every farm already built is greyed, the preset moves to the first free farm or else to the
 * quarry, and OK is disabled when nothing is left to add. After OK, the chosen position maps to a
 * farm type or to the code of the next quarry.
 */
#include "dialogs/AddFarmDlg.h"

#include <array>

namespace {

constexpr int kWood = 1006;
constexpr int kQuarry = 1012;
// The quarry's position among the group's radio buttons, after the six farm buttons; the label
// marked kGroupStart after it ends the group.
constexpr int kQuarrySelection = 6;
constexpr int kMaxQuarries = 4;

constexpr ControlTemplate kControls[] = {
    {kNoControlId,
     ControlKind::Text,
     N_(L"Select a Basic Farm type (can be built anywhere):"),
     {7, 7, 258, 10}},
    {kWood, ControlKind::RadioButton, N_(L"Wood farm"), {7, 23, 208, 10}, kGroupStart},
    {1007, ControlKind::RadioButton, N_(L"Fish farm"), {7, 38, 208, 10}},
    {1008, ControlKind::RadioButton, N_(L"Carrot farm"), {7, 52, 208, 10}},
    {1011,
     ControlKind::RadioButton,
     N_(L"Pearl farm (can only be built on water spaces)"),
     {7, 90, 230, 10}},
    {1009,
     ControlKind::RadioButton,
     N_(L"Mushroom farm (can only be built on forest spaces)"),
     {7, 105, 230, 10}},
    {1010,
     ControlKind::RadioButton,
     N_(L"Spice farm (can only be built on field spaces)"),
     {7, 120, 230, 10}},
    {kQuarry,
     ControlKind::RadioButton,
     N_(L"Quarry - gold, copper, jewels or stone (can only be built in mountains)"),
     {7, 135, 269, 10}},
    {kNoControlId,
     ControlKind::Text,
     N_(L"Or select a Luxury Resource farm (these farms have buildling restrictions):"),
     {7, 73, 258, 10},
     kGroupStart},
    {kIdOk, ControlKind::PushButton, N_(L"OK"), {172, 171, 50, 14}, kGroupStart | kDefault},
    {kIdCancel, ControlKind::PushButton, N_(L"Cancel"), {226, 171, 50, 14}},
};

constexpr DialogTemplate kTemplate = {
    .caption = N_(L"Add farm"), .width = 283, .height = 192, .controls = kControls};

// The six farms in the order of the radio group, with their buttons.
constexpr std::array<int, 6> kFarmButtonIds = {kWood, 1007, 1008, 1011, 1009, 1010};
// Indexed by the same positions as kFarmButtonIds and the counts built in OnInitDialog, so the
// three must keep one order.
constexpr std::array<BuildingType, 6> kFarmTypes = {
    BuildingType::WoodFarm,  BuildingType::FishFarm,     BuildingType::CarrotFarm,
    BuildingType::PearlFarm, BuildingType::MushroomFarm, BuildingType::SpiceFarm};

}  // namespace

CAddFarmDlg::CAddFarmDlg() : CRadioChoiceDlg(kTemplate, kWood) {}

BuildingType CAddFarmDlg::GetResult() {
    const int choice = Choice();
    if (choice >= 0 && choice < static_cast<int>(kFarmTypes.size())) {
        return kFarmTypes[choice];
    }
    // Each quarry is another luxury resource: the next one gets the next code.
    if (choice == kQuarrySelection && quarries >= 0 && quarries < kMaxQuarries) {
        // With two quarries already on the board, the quarry choice gives the code two after
        // Quarry1. This relies on the quarry codes being consecutive.
        return static_cast<BuildingType>(static_cast<int>(BuildingType::Quarry1) + quarries);
    }
    // A choice outside the group, such as -1 when no button is checked, or a quarry choice with
    // the count already at four, yields a wood farm.
    return BuildingType::WoodFarm;
}

void CAddFarmDlg::OnInitDialog() {
    const std::array<int, 6> counts = {woodFarms,  fishFarms,     carrotFarms,
                                       pearlFarms, mushroomFarms, spiceFarms};
    bool allFarmsBuilt = true;
    // Only the first unbuilt farm in group order becomes the preset; allFarmsBuilt stays true
    // until one is found. With wood and fish built, selection becomes 2 (Carrot).
    for (size_t farm = 0; farm < counts.size(); ++farm) {
        if (counts[farm] > 0) {
            Controls().EnableControl(kFarmButtonIds[farm], false);
        } else if (allFarmsBuilt) {
            selection = static_cast<int>(farm);
            allFarmsBuilt = false;
        }
    }
    bool quarriesFull = quarries >= kMaxQuarries;
    if (quarriesFull) {
        Controls().EnableControl(kQuarry, false);
    }
    // With all six farms built, the preset goes to the quarry even when quarries are full; that
    // case disables OK below.
    if (allFarmsBuilt) {
        selection = kQuarrySelection;
    }
    ShowSelection();
    if (allFarmsBuilt && quarriesFull) {
        Controls().EnableControl(kIdOk, false);
    }
    Controls().SetFocus(kWood);
}
