#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "dialogs/Dialog.h"

// "Enter bunny coordinates": a list of territories typed as text, and the bunny they go to.
class CEnterCoordsDlg : public CDialog {
  public:
    CEnterCoordsDlg();

    // Inputs: the edit box's preset (the letter typed on the board), the preset bunny as a
    // BunnySlot, the round, and the Fief counts by BunnySlot.
    std::wstring text;
    int bunnySlot = 0;
    int round = 0;
    std::array<int, kBunnyCount> fiefCounts{};
    // Output of OK: the territories read from `text`, in order, repeats kept.
    std::vector<CellIndex> cells;

    // The bunny of the checked radio button; Bunny::None when none is checked.
    BunnyColor ChosenBunny();
    std::vector<CellIndex> ChosenCells() const { return cells; }

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    // Reads or writes the edit box and the radio group; the group is skipped when the text fails.
    void Exchange(bool save);
};
