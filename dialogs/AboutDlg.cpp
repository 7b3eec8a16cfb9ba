/*
 * Describes the About dialog as a fixed template holding an icon, three texts and an OK button.
 * The one text the template leaves empty is filled in when the dialog opens.
 */
#include "dialogs/AboutDlg.h"

#include "common/ResourceData.h"
#include "common/TextIds.h"
#include "common/Texts.h"

namespace {

constexpr int kUndoTextId = 1030;

constexpr ControlTemplate kControls[] = {
    {kNoControlId, ControlKind::Icon, L"", {17, 14, 20, 20}, 0, ResourceId::kIcon},
    {kNoControlId, ControlKind::Text, N_(L"VedidaraRivazirorAdi, Version 1.0"), {57, 14, 187, 8}},
    {kNoControlId,
     ControlKind::Text,
     N_(L"Keeps the score of a Quendrel board game."),
     {57, 26, 187, 8}},
    {kUndoTextId, ControlKind::Text, L"", {57, 40, 187, 16}},
    {kIdOk, ControlKind::PushButton, N_(L"OK"), {194, 74, 50, 14}, kGroupStart | kDefault},
};

constexpr DialogTemplate kTemplate = {.caption = N_(L"About VedidaraRivazirorAdi"),
                                      .width = 251,
                                      .height = 95,
                                      .controls = kControls};

}  // namespace

CAboutDlg::CAboutDlg() : CDialog(kTemplate) {}

void CAboutDlg::OnInitDialog() {
    // The undo-keys text comes from the string table through LoadText when the dialog opens, so it
    // follows the language spoken at that moment.
    Controls().SetText(kUndoTextId, LoadText(TextId::kAboutUndo));
}
