#include "dialogs/AddCampDlg.h"

#include "app/ResourceData.h"
#include "dialogs/BunnyChoice.h"

namespace {

constexpr int kBlack = kBunnyButtonIds[0];

constexpr ControlTemplate kControls[] = {
    {.kind = ControlKind::Text,
     .text = L"For which bunny do you want to add a camp?",
     .x = 7,
     .y = 16,
     .width = 266,
     .height = 10},
    {.id = kBlack,
     .kind = ControlKind::RadioButton,
     .text = L"Black",
     .x = 36,
     .y = 38,
     .width = 44,
     .height = 10,
     .groupStart = true},
    {.id = 1002,
     .kind = ControlKind::RadioButton,
     .text = L"Red",
     .x = 92,
     .y = 38,
     .width = 40,
     .height = 10},
    {.id = 1003,
     .kind = ControlKind::RadioButton,
     .text = L"Yellow",
     .x = 148,
     .y = 38,
     .width = 42,
     .height = 10},
    {.id = 1004,
     .kind = ControlKind::RadioButton,
     .text = L"Pink",
     .x = 204,
     .y = 38,
     .width = 44,
     .height = 10},
    {.id = 1016,
     .kind = ControlKind::Picture,
     .text = L"",
     .x = 33,
     .y = 57,
     .width = 30,
     .height = 27,
     .hidden = true,
     .resource = ResourceId::kBlackBunny},
    {.id = 1015,
     .kind = ControlKind::Picture,
     .text = L"",
     .x = 90,
     .y = 57,
     .width = 30,
     .height = 27,
     .hidden = true,
     .resource = ResourceId::kRedBunny},
    {.id = 1014,
     .kind = ControlKind::Picture,
     .text = L"",
     .x = 146,
     .y = 57,
     .width = 30,
     .height = 27,
     .hidden = true,
     .resource = ResourceId::kYellowBunny},
    {.id = 1013,
     .kind = ControlKind::Picture,
     .text = L"",
     .x = 202,
     .y = 57,
     .width = 30,
     .height = 27,
     .hidden = true,
     .resource = ResourceId::kPinkBunny},
    {.id = kIdOk,
     .kind = ControlKind::PushButton,
     .text = L"OK",
     .x = 169,
     .y = 112,
     .width = 50,
     .height = 14,
     .groupStart = true,
     .isDefault = true},
    {.id = kIdCancel,
     .kind = ControlKind::PushButton,
     .text = L"Cancel",
     .x = 223,
     .y = 112,
     .width = 50,
     .height = 14},
};

constexpr DialogTemplate kTemplate = {
    .caption = L"Add camp", .width = 280, .height = 133, .controls = kControls};

}  // namespace

CAddCampDlg::CAddCampDlg() : CDialog(kTemplate) {}

BuildingType CAddCampDlg::GetResult() {
    if (IsOpen()) {
        ExchangeRadio(kBlack, selection, true);
    }
    return CampOf(BunnyOfSlot(selection));
}

void CAddCampDlg::OnInitDialog() {
    selection = GreyOutBunniesWithoutFiefs(Controls(), round, fiefCounts, selection);
    ExchangeRadio(kBlack, selection, false);
    Controls().SetFocus(kBlack);
}

void CAddCampDlg::OnOK() {
    ExchangeRadio(kBlack, selection, true);
    EndDialog(kIdOk);
}
