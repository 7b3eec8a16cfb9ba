#pragma once

#include "dialogs/Dialog.h"

// The program's name, version and icon; closing it is all it does.
class CAboutDlg : public CDialog {
  public:
    CAboutDlg();

  protected:
    void OnInitDialog() override {}
};
