#include "dialogs/AddFarmDlg.h"

#include <array>

namespace {

constexpr int kWood = 1006;
constexpr int kQuarry = 1012;
constexpr int kQuarrySelection = 6;
constexpr int kMaxQuarries = 4;

constexpr ControlTemplate kControls[] = {
    {.kind = ControlKind::Text,
     .text = L"Select a Basic Farm type (can be built anywhere):",
     .x = 7,
     .y = 7,
     .width = 258,
     .height = 10},
    {.id = kWood,
     .kind = ControlKind::RadioButton,
     .text = L"Wood farm",
     .x = 7,
     .y = 23,
     .width = 208,
     .height = 10,
     .groupStart = true},
    {.id = 1007,
     .kind = ControlKind::RadioButton,
     .text = L"Fish farm",
     .x = 7,
     .y = 38,
     .width = 208,
     .height = 10},
    {.id = 1008,
     .kind = ControlKind::RadioButton,
     .text = L"Carrot farm",
     .x = 7,
     .y = 52,
     .width = 208,
     .height = 10},
    {.id = 1011,
     .kind = ControlKind::RadioButton,
     .text = L"Pearl farm (can only be built on water spaces)",
     .x = 7,
     .y = 90,
     .width = 230,
     .height = 10},
    {.id = 1009,
     .kind = ControlKind::RadioButton,
     .text = L"Mushroom farm (can only be built on forest spaces)",
     .x = 7,
     .y = 105,
     .width = 230,
     .height = 10},
    {.id = 1010,
     .kind = ControlKind::RadioButton,
     .text = L"Spice farm (can only be built on field spaces)",
     .x = 7,
     .y = 120,
     .width = 230,
     .height = 10},
    {.id = kQuarry,
     .kind = ControlKind::RadioButton,
     .text = L"Quarry - gold, copper, jewels or stone (can only be built in mountains)",
     .x = 7,
     .y = 135,
     .width = 269,
     .height = 10},
    {.kind = ControlKind::Text,
     .text = L"Or select a Luxury Resource farm (these farms have buildling restrictions):",
     .x = 7,
     .y = 73,
     .width = 258,
     .height = 10,
     .groupStart = true},
    {.id = kIdOk,
     .kind = ControlKind::PushButton,
     .text = L"OK",
     .x = 172,
     .y = 171,
     .width = 50,
     .height = 14,
     .groupStart = true,
     .isDefault = true},
    {.id = kIdCancel,
     .kind = ControlKind::PushButton,
     .text = L"Cancel",
     .x = 226,
     .y = 171,
     .width = 50,
     .height = 14},
};

constexpr DialogTemplate kTemplate = {
    .caption = L"Add farm", .width = 283, .height = 192, .controls = kControls};

// The six farms in the order of the radio group, with their buttons.
constexpr std::array<int, 6> kFarmButtonIds = {kWood, 1007, 1008, 1011, 1009, 1010};
constexpr std::array<BuildingType, 6> kFarmTypes = {
    BuildingType::WoodFarm,  BuildingType::FishFarm,     BuildingType::CarrotFarm,
    BuildingType::PearlFarm, BuildingType::MushroomFarm, BuildingType::SpiceFarm};

}  // namespace

CAddFarmDlg::CAddFarmDlg() : CDialog(kTemplate) {}

BuildingType CAddFarmDlg::GetResult() {
    if (IsOpen()) {
        ExchangeRadio(kWood, selection, true);
    }
    if (selection >= 0 && selection < static_cast<int>(kFarmTypes.size())) {
        return kFarmTypes[selection];
    }
    // Each quarry is another luxury resource: the next one gets the next code.
    if (selection == kQuarrySelection && quarries >= 0 && quarries < kMaxQuarries) {
        return static_cast<BuildingType>(static_cast<int>(BuildingType::Quarry1) + quarries);
    }
    return BuildingType::WoodFarm;
}

void CAddFarmDlg::OnInitDialog() {
    const std::array<int, 6> counts = {woodFarms,  fishFarms,     carrotFarms,
                                       pearlFarms, mushroomFarms, spiceFarms};
    bool allFarmsBuilt = true;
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
    if (allFarmsBuilt) {
        selection = kQuarrySelection;
    }
    ExchangeRadio(kWood, selection, false);
    if (allFarmsBuilt && quarriesFull) {
        Controls().EnableControl(kIdOk, false);
    }
    Controls().SetFocus(kWood);
}

void CAddFarmDlg::OnOK() {
    ExchangeRadio(kWood, selection, true);
    EndDialog(kIdOk);
}
