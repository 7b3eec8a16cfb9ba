#pragma once

#include "board/BoardTypes.h"
#include "dialogs/RadioChoiceDlg.h"

// "Add trading post", or, for a post already on the board, "Change trading post type".
class CAddTrPostDlg : public CRadioChoiceDlg {
  public:
    CAddTrPostDlg();

    // True for a new post, false to change the type of an existing one.
    bool adding = true;

    // The chosen trading post; `selection` is 0 Wood, 1 Fish, 2 Carrot, preset to the post's
    // type when changing it.
    BuildingType GetResult();

  protected:
    void OnInitDialog() override;
};
