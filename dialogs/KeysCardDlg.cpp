/*
 * Lays out the keys card as a template: a heading, then one row per KeysCardRow with an empty
 * key-name text on the left and a fixed description on the right, then notes on commands without a
 * button, then the About and OK buttons. Each row's position and key-name id are both computed
 * from the row's index, so the enum order is the order on the card. OnInitDialog fills in the key
 * names from keyNames; the About button ends the dialog and leaves a flag for the caller.
 */
#include "dialogs/KeysCardDlg.h"

namespace {

// The About button, and the texts that name each row's keys, by row.
constexpr int kAboutId = 3;
// A key-name id is this plus the row index, so History, row 17, gets 1117; OnInitDialog relies on
// this to find each row's text.
constexpr int kFirstKeyNameId = 1100;

constexpr int kKeyX = 7;
constexpr int kKeyWidth = 72;
constexpr int kWhatX = 84;
constexpr int kWhatWidth = 212;
// Rows are 10 units apart, starting 22 down; the texts are 8 high, which leaves 2 between rows.
constexpr int kRowTop = 22;
constexpr int kRowHeight = 10;

constexpr int RowY(int row) {
    return kRowTop + row * kRowHeight;
}

// The key name starts empty; OnInitDialog writes it from keyNames.
constexpr ControlTemplate KeyName(KeysCardRow row) {
    const int r = static_cast<int>(row);
    return {kFirstKeyNameId + r, ControlKind::Text, L"", {kKeyX, RowY(r), kKeyWidth, 8}};
}

// Descriptions need no id, because nothing writes to them after the template.
constexpr ControlTemplate What(KeysCardRow row, std::wstring_view text) {
    return {kNoControlId,
            ControlKind::Text,
            text,
            {kWhatX, RowY(static_cast<int>(row)), kWhatWidth, 8}};
}

// The notes start below the last row: with 22 rows, RowY(22) is 242, so they start at 250. The
// buttons sit 72 below that, at 322, and the dialog, 93 taller, is 343 high.
constexpr int kHiddenTop = RowY(kKeysCardRowCount) + 8;

// Only About starts a group, so About and OK form one keyboard group, with OK as the default.
constexpr ControlTemplate kControls[] = {
    {kNoControlId,
     ControlKind::Text,
     N_(L"The whole game can be played from the keyboard:"),
     {kKeyX, 7, 289, 8}},
    KeyName(KeysCardRow::Cursor),
    What(KeysCardRow::Cursor, N_(L"Move the cursor over the board")),
    KeyName(KeysCardRow::Act),
    What(KeysCardRow::Act, N_(L"Act on the territory under the cursor, as a click does")),
    KeyName(KeysCardRow::Bunnies),
    What(KeysCardRow::Bunnies, N_(L"Choose the Black, Red, Yellow or Pink bunny")),
    KeyName(KeysCardRow::Coordinates),
    What(KeysCardRow::Coordinates, N_(L"Type coordinates, such as a1 a2 i8")),
    KeyName(KeysCardRow::EndPhase),
    What(KeysCardRow::EndPhase, N_(L"End the phase")),
    KeyName(KeysCardRow::ScoreSheet),
    What(KeysCardRow::ScoreSheet, N_(L"Open or close the score sheet")),
    KeyName(KeysCardRow::City),
    What(KeysCardRow::City, N_(L"Add a city")),
    KeyName(KeysCardRow::Farm),
    What(KeysCardRow::Farm, N_(L"Add a farm")),
    KeyName(KeysCardRow::TradingPost),
    What(KeysCardRow::TradingPost, N_(L"Add a trading post")),
    KeyName(KeysCardRow::SkyTower),
    What(KeysCardRow::SkyTower, N_(L"Add sky towers")),
    KeyName(KeysCardRow::Camp),
    What(KeysCardRow::Camp, N_(L"Add a camp")),
    KeyName(KeysCardRow::Remove),
    What(KeysCardRow::Remove, N_(L"Remove a building")),
    KeyName(KeysCardRow::DropTool),
    What(KeysCardRow::DropTool, N_(L"Put the tool in hand down")),
    KeyName(KeysCardRow::UndoRedo),
    What(KeysCardRow::UndoRedo, N_(L"Take back the last move, make it again")),
    KeyName(KeysCardRow::NewGame),
    What(KeysCardRow::NewGame, N_(L"Start a new game; the game in play is put aside")),
    KeyName(KeysCardRow::Exit),
    What(KeysCardRow::Exit, N_(L"Exit")),
    KeyName(KeysCardRow::Card),
    What(KeysCardRow::Card, N_(L"This card")),
    KeyName(KeysCardRow::History),
    What(KeysCardRow::History, N_(L"The game history: every game kept, and statistics")),
    KeyName(KeysCardRow::ViewerStep),
    What(KeysCardRow::ViewerStep, N_(L"In a game viewed from the history: a move back, forward")),
    KeyName(KeysCardRow::ViewerEnds),
    What(KeysCardRow::ViewerEnds, N_(L"The board before the first move, after the last")),
    KeyName(KeysCardRow::ViewerPlay),
    What(KeysCardRow::ViewerPlay, N_(L"Play the game back, two moves a second; pause")),
    KeyName(KeysCardRow::ViewerLeave),
    What(KeysCardRow::ViewerLeave, N_(L"Back to the game in progress")),
    {kNoControlId,
     ControlKind::Text,
     N_(L"Commands without a button:"),
     {kKeyX, kHiddenTop, 289, 8}},
    {kNoControlId,
     ControlKind::Text,
     N_(L"To give a territory back, click it again (or press Enter on it) in the round it was "
        "taken, with the bunny that took it."),
     {kKeyX + 8, kHiddenTop + 12, 281, 16}},
    {kNoControlId,
     ControlKind::Text,
     N_(L"To change a trading post's type, click it (or press Enter on it) in the Construction "
        "phase with no tool in hand."),
     {kKeyX + 8, kHiddenTop + 30, 281, 16}},
    {kNoControlId,
     ControlKind::Text,
     N_(L"The About box opens with a click on the round and phase at the top right, or with the "
        "About button below."),
     {kKeyX + 8, kHiddenTop + 48, 281, 16}},
    {kAboutId,
     ControlKind::PushButton,
     N_(L"About"),
     {kKeyX, kHiddenTop + 72, 50, 14},
     kGroupStart},
    {kIdOk, ControlKind::PushButton, N_(L"OK"), {246, kHiddenTop + 72, 50, 14}, kDefault},
};

constexpr DialogTemplate kTemplate = {.caption = N_(L"Keys and hidden commands"),
                                      .width = 303,
                                      .height = kHiddenTop + 93,
                                      .controls = kControls};

}  // namespace

CKeysCardDlg::CKeysCardDlg() : CDialog(kTemplate) {}

void CKeysCardDlg::OnInitDialog() {
    for (int row = 0; row < kKeysCardRowCount; ++row) {
        // Row r's text has id kFirstKeyNameId + r, so keyNames must follow the KeysCardRow order.
        Controls().SetText(kFirstKeyNameId + row, keyNames[row]);
    }
    Controls().SetFocus(kIdOk);
}

void CKeysCardDlg::OnCommand(int id) {
    // Only About is handled here. It ends the dialog just as OK does, so the caller tells the two
    // apart with AboutAsked.
    if (id == kAboutId) {
        aboutAsked = true;
        EndDialog(kIdOk);
    }
}
