#pragma once

#include "board/BoardTypes.h"
#include "dialogs/Dialog.h"

// "Add city": the level of the city to build; full levels are greyed out.
class CAddCityDlg : public CDialog {
  public:
    CAddCityDlg();

    // 0 level 1, 1 level 2, 2 level 3: the preset, and the choice after OK.
    int selection = 0;
    // Cities of each level on the board; level 1 counts only those built during play.
    int builtLevel1 = 0;
    int builtLevel2 = 0;
    int builtLevel3 = 0;

    BuildingType GetResult();

  protected:
    void OnInitDialog() override;
    void OnOK() override;
};
