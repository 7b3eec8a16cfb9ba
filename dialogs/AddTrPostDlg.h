#pragma once

#include "board/BoardTypes.h"
#include "dialogs/Dialog.h"

// "Add trading post", or, for a post already on the board, "Change trading post type".
class CAddTrPostDlg : public CDialog {
  public:
    CAddTrPostDlg();

    // 0 Wood, 1 Fish, 2 Carrot: the preset (the post's type when changing), and the choice.
    int selection = 0;
    // True for a new post, false to change the type of an existing one.
    bool adding = true;

    BuildingType GetResult();

  protected:
    void OnInitDialog() override;
    void OnOK() override;
};
