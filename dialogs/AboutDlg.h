#pragma once

#include "dialogs/Dialog.h"

// The program's name, version and icon, and the keys that take back a move and make it again;
// closing it is all it does.
class CAboutDlg : public CDialog {
  public:
    CAboutDlg();

  protected:
    void OnInitDialog() override;
};
