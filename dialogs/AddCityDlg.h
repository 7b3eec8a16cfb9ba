#pragma once

#include "board/BoardTypes.h"
#include "dialogs/RadioChoiceDlg.h"

// "Add city": the level of the city to build; full levels are greyed out.
class CAddCityDlg : public CRadioChoiceDlg {
  public:
    CAddCityDlg();

    // Cities of each level on the board; level 1 counts only those built during play.
    int builtLevel1 = 0;
    int builtLevel2 = 0;
    int builtLevel3 = 0;

    // The city of the chosen level; `selection` is 0 for level 1, 1 for level 2, 2 for level 3.
    BuildingType GetResult();

  protected:
    void OnInitDialog() override;
};
