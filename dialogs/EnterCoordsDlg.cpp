#include "dialogs/EnterCoordsDlg.h"

#include "app/ResourceData.h"
#include "dialogs/BunnyChoice.h"
#include "dialogs/CoordinateParser.h"

namespace {

constexpr int kEditId = 1000;
constexpr int kMaxTextLength = 200;

constexpr ControlTemplate kControls[] = {
    {.kind = ControlKind::Text,
     .text = L"Enter coordinates, separated by comma, space symbol or a semicolon, like "
             L"this:\n\na1 a2 i8\n\nOr simply this: a1a2",
     .x = 7,
     .y = 7,
     .width = 266,
     .height = 42},
    {.id = kEditId,
     .kind = ControlKind::Edit,
     .text = L"",
     .x = 7,
     .y = 53,
     .width = 266,
     .height = 14,
     .groupStart = true},
    {.kind = ControlKind::Text,
     .text = L"For which bunny do you enter the coordinates?",
     .x = 7,
     .y = 76,
     .width = 266,
     .height = 10},
    {.id = 1001,
     .kind = ControlKind::RadioButton,
     .text = L"Black",
     .x = 36,
     .y = 92,
     .width = 44,
     .height = 10,
     .groupStart = true},
    {.id = 1002,
     .kind = ControlKind::RadioButton,
     .text = L"Red",
     .x = 92,
     .y = 92,
     .width = 40,
     .height = 10},
    {.id = 1003,
     .kind = ControlKind::RadioButton,
     .text = L"Yellow",
     .x = 148,
     .y = 92,
     .width = 42,
     .height = 10},
    {.id = 1004,
     .kind = ControlKind::RadioButton,
     .text = L"Pink",
     .x = 204,
     .y = 92,
     .width = 44,
     .height = 10},
    {.kind = ControlKind::Picture,
     .text = L"",
     .x = 33,
     .y = 108,
     .width = 30,
     .height = 27,
     .hidden = true,
     .resource = ResourceId::kBlackBunny},
    {.kind = ControlKind::Picture,
     .text = L"",
     .x = 90,
     .y = 108,
     .width = 30,
     .height = 27,
     .hidden = true,
     .resource = ResourceId::kRedBunny},
    {.id = 1014,
     .kind = ControlKind::Picture,
     .text = L"",
     .x = 146,
     .y = 108,
     .width = 30,
     .height = 27,
     .hidden = true,
     .resource = ResourceId::kYellowBunny},
    {.id = 1013,
     .kind = ControlKind::Picture,
     .text = L"",
     .x = 202,
     .y = 108,
     .width = 30,
     .height = 27,
     .hidden = true,
     .resource = ResourceId::kPinkBunny},
    {.id = kIdOk,
     .kind = ControlKind::PushButton,
     .text = L"OK",
     .x = 169,
     .y = 162,
     .width = 50,
     .height = 14,
     .groupStart = true,
     .isDefault = true},
    {.id = kIdCancel,
     .kind = ControlKind::PushButton,
     .text = L"Cancel",
     .x = 223,
     .y = 162,
     .width = 50,
     .height = 14},
};

constexpr DialogTemplate kTemplate = {
    .caption = L"Enter bunny coordinates", .width = 280, .height = 183, .controls = kControls};

}  // namespace

CEnterCoordsDlg::CEnterCoordsDlg() : CDialog(kTemplate) {}

BunnyColor CEnterCoordsDlg::ChosenBunny() {
    if (IsOpen()) {
        Exchange(true);
    }
    return BunnyOfSlot(bunnySlot);
}

void CEnterCoordsDlg::OnInitDialog() {
    bunnySlot = GreyOutBunniesWithoutFiefs(Controls(), round, fiefCounts, bunnySlot);
    Controls().LimitText(kEditId, kMaxTextLength);
    Exchange(false);
    int end = static_cast<int>(text.size());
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
