/*
 * Describes the Add camp dialog: four bunny radio buttons with hidden pictures, plus OK and
 * Cancel. The caller sets round and fiefCounts before running it. When the dialog opens, the
 * buttons of bunnies without Fiefs are greyed and the preset is moved off them. After OK, the
 * chosen slot becomes that bunny's camp.
 */
#include "dialogs/AddCampDlg.h"

#include "common/ResourceData.h"
#include "dialogs/BunnyChoice.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {kNoControlId,
     ControlKind::Text,
     N_(L"For which bunny do you want to add a camp?"),
     {7, 16, 266, 10}},
    {kBunnyButtonIds[0], ControlKind::RadioButton, N_(L"Black"), {36, 38, 44, 10}, kGroupStart},
    {kBunnyButtonIds[1], ControlKind::RadioButton, N_(L"Red"), {92, 38, 40, 10}},
    {kBunnyButtonIds[2], ControlKind::RadioButton, N_(L"Yellow"), {148, 38, 42, 10}},
    {kBunnyButtonIds[3], ControlKind::RadioButton, N_(L"Pink"), {204, 38, 44, 10}},
    {1016, ControlKind::Picture, L"", {33, 57, 30, 27}, kHidden, ResourceId::kBlackBunny},
    {1015, ControlKind::Picture, L"", {90, 57, 30, 27}, kHidden, ResourceId::kRedBunny},
    {1014, ControlKind::Picture, L"", {146, 57, 30, 27}, kHidden, ResourceId::kYellowBunny},
    {1013, ControlKind::Picture, L"", {202, 57, 30, 27}, kHidden, ResourceId::kPinkBunny},
    {kIdOk, ControlKind::PushButton, N_(L"OK"), {169, 112, 50, 14}, kGroupStart | kDefault},
    {kIdCancel, ControlKind::PushButton, N_(L"Cancel"), {223, 112, 50, 14}},
};

constexpr DialogTemplate kTemplate = {
    .caption = N_(L"Add camp"), .width = 280, .height = 133, .controls = kControls};

}  // namespace

CAddCampDlg::CAddCampDlg() : CRadioChoiceDlg(kTemplate, kBunnyButtonIds[0]) {}

BuildingType CAddCampDlg::GetResult() {
    // The choice is read as a BunnySlot, which holds only while the group's buttons follow
    // kBunnyButtonIds order.
    return CampOf(BunnyOfSlot(Choice()));
}

void CAddCampDlg::OnInitDialog() {
    // The preset is adjusted before ShowSelection, so the button checked next is the moved one and
    // not a greyed-out bunny.
    selection = GreyOutBunniesWithoutFiefs(Controls(), round, fiefCounts, selection);
    ShowSelection();
    Controls().SetFocus(kBunnyButtonIds[0]);
}
