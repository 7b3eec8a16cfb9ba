/*
 * Reads the checked radio button into selection: live while the dialog is open, and again at OK.
 */
#include "dialogs/RadioChoiceDlg.h"

int CRadioChoiceDlg::Choice() {
    if (IsOpen()) {
        ExchangeRadio(firstButtonId, selection, true);
    }
    return selection;
}

void CRadioChoiceDlg::OnOK() {
    ExchangeRadio(firstButtonId, selection, true);
    EndDialog(kIdOk);
}
