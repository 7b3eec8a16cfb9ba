#pragma once

#include <array>
#include <string>

#include "dialogs/Dialog.h"

// The rows of the keys card, top to bottom: what the keys of each row do.
enum class KeysCardRow {
    Cursor,
    Act,
    Bunnies,
    Coordinates,
    EndPhase,
    ScoreSheet,
    City,
    Farm,
    TradingPost,
    SkyTower,
    Camp,
    Remove,
    DropTool,
    UndoRedo,
    NewGame,
    Exit,
    Card,
    History,
    // In a game shown from the history.
    ViewerStep,
    ViewerEnds,
    ViewerPlay,
    ViewerLeave,
};
inline constexpr int kKeysCardRowCount = static_cast<int>(KeysCardRow::ViewerLeave) + 1;

// The keys of the game window and the commands that have no button: giving a territory back,
// changing a trading post's type, the About box, which its About button opens after it.
class CKeysCardDlg : public CDialog {
  public:
    CKeysCardDlg();

    // The keys of each row, in the language spoken, as the game binds them.
    std::array<std::wstring, kKeysCardRowCount> keyNames;

    // The player pressed About: the card closed with OK, and the About box is to follow.
    bool AboutAsked() const { return aboutAsked; }

  protected:
    void OnInitDialog() override;
    void OnCommand(int id) override;

  private:
    bool aboutAsked = false;
};
