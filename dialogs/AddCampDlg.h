#pragma once

#include <array>

#include "board/BoardTypes.h"
#include "dialogs/RadioChoiceDlg.h"

// "Add camp": the bunny whose camp to place; from round 2 on, bunnies without Fiefs are greyed.
class CAddCampDlg : public CRadioChoiceDlg {
  public:
    CAddCampDlg();

    int round = 0;
    // Fief counts by BunnySlot.
    std::array<int, kBunnyCount> fiefCounts{};

    // The camp of the chosen bunny; `selection` is its BunnySlot (0 Black, 1 Red, 2 Yellow,
    // 3 Pink).
    BuildingType GetResult();

  protected:
    void OnInitDialog() override;
};
