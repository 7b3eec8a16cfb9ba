#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "board/Bunny.h"
#include "dialogs/Dialog.h"

// "Players' names": one edit box a bunny, each name optional, to tell who plays which bunny.
class CPlayerNamesDlg : public CDialog {
  public:
    CPlayerNamesDlg();

    // In and out, by BunnySlot: the names as given; empty where none is given.
    std::array<std::wstring, kBunnyCount> names;
    // The most characters a name may have; the edit boxes take no more.
    size_t longestName = 0;

  protected:
    void OnInitDialog() override;
    void OnOK() override;

  private:
    void Exchange(bool save);
};
