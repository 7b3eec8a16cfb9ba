#include "dialogs/AboutDlg.h"

#include "app/ResourceData.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {.kind = ControlKind::Icon,
     .text = L"",
     .x = 17,
     .y = 14,
     .width = 20,
     .height = 20,
     .resource = ResourceId::kIcon},
    {.kind = ControlKind::Text,
     .text = L"VedidaraRivazirorAdi, Version 1.0",
     .x = 57,
     .y = 14,
     .width = 187,
     .height = 8},
    {.kind = ControlKind::Text,
     .text = L"Keeps the score of a Quendrel board game.",
     .x = 57,
     .y = 26,
     .width = 187,
     .height = 8},
    {.id = kIdOk,
     .kind = ControlKind::PushButton,
     .text = L"OK",
     .x = 194,
     .y = 74,
     .width = 50,
     .height = 14,
     .groupStart = true,
     .isDefault = true},
};

constexpr DialogTemplate kTemplate = {
    .caption = L"About VedidaraRivazirorAdi", .width = 251, .height = 95, .controls = kControls};

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(kTemplate) {}
