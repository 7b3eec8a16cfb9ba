#pragma once

#include <array>

#include "board/BoardTypes.h"
#include "dialogs/Dialog.h"

// "Add camp": the bunny whose camp to place; from round 2 on, bunnies without Fiefs are greyed.
class CAddCampDlg : public CDialog {
  public:
    CAddCampDlg();

    // 0 Black, 1 Red, 2 Yellow, 3 Pink (a BunnySlot): the preset, and the choice after OK.
    int selection = 0;
    int round = 0;
    // Fief counts by BunnySlot.
    std::array<int, kBunnyCount> fiefCounts{};

    BuildingType GetResult();

  protected:
    void OnInitDialog() override;
    void OnOK() override;
};
