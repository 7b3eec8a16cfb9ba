#pragma once

#include "dialogs/Dialog.h"

// A dialog whose answer is one button of a radio group, such as the level of a city. `selection`
// is the position of a button in the group: the preset before the dialog opens, and the choice
// after OK.
class CRadioChoiceDlg : public CDialog {
  public:
    int selection = 0;

  protected:
    // The group starts at the radio button `firstButtonId` of the template.
    CRadioChoiceDlg(const DialogTemplate& dialogTemplate, int firstButtonId)
        : CDialog(dialogTemplate), firstButtonId(firstButtonId) {}

    // Checks the button of `selection`.
    void ShowSelection() { ExchangeRadio(firstButtonId, selection, false); }
    // The checked button: read from the dialog while it is open, else the choice made at OK.
    int Choice();
    // Reads the choice and ends with 1.
    void OnOK() override;

    const int firstButtonId;
};
