#include "dialogs/AboutDlg.h"

#include "common/ResourceData.h"

namespace {

constexpr ControlTemplate kControls[] = {
    {kNoControlId, ControlKind::Icon, L"", {17, 14, 20, 20}, 0, ResourceId::kIcon},
    {kNoControlId, ControlKind::Text, L"VedidaraRivazirorAdi, Version 1.0", {57, 14, 187, 8}},
    {kNoControlId,
     ControlKind::Text,
     L"Keeps the score of a Quendrel board game.",
     {57, 26, 187, 8}},
    {kIdOk, ControlKind::PushButton, L"OK", {194, 74, 50, 14}, kGroupStart | kDefault},
};

constexpr DialogTemplate kTemplate = {
    .caption = L"About VedidaraRivazirorAdi", .width = 251, .height = 95, .controls = kControls};

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(kTemplate) {}
