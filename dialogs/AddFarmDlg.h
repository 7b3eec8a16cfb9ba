#pragma once

#include "board/BoardTypes.h"
#include "dialogs/RadioChoiceDlg.h"

// "Add farm": one of the six farms, each of which the board holds once, or the next quarry.
class CAddFarmDlg : public CRadioChoiceDlg {
  public:
    CAddFarmDlg();

    // Farms of each kind on the board, and quarries of any kind.
    int woodFarms = 0;
    int fishFarms = 0;
    int carrotFarms = 0;
    int pearlFarms = 0;
    int mushroomFarms = 0;
    int spiceFarms = 0;
    int quarries = 0;

    // The chosen farm; `selection` is 0 Wood, 1 Fish, 2 Carrot, 3 Pearl, 4 Mushroom, 5 Spice,
    // 6 the next quarry.
    BuildingType GetResult();

  protected:
    void OnInitDialog() override;
};
