/*
 * Connects a dialog to the host that shows it. Open stores the host and lets the dialog fill its
 * controls. Command sends OK and Cancel to their handlers and every other id to OnCommand, and
 * Close clears the host. The exchange helpers move values between fields and controls in the
 * direction chosen by save, and need the host to be set.
 */
#include "dialogs/Dialog.h"

#include "dialogs/UserInterface.h"

namespace {
// Texts are read through a buffer of 2000 characters, which keeps room for a terminator and two
// spare characters.
constexpr size_t kMaxTextRead = 1997;
}  // namespace

int CDialog::DoModal(IUserInterface& ui) {
    return ui.RunDialog(*this);
}

void CDialog::Open(IDialogHost& controls) {
    host = &controls;
    OnInitDialog();
}

void CDialog::Command(int id) {
    if (id == kIdOk) {
        OnOK();
    } else if (id == kIdCancel) {
        OnCancel();
    } else {
        OnCommand(id);
    }
}

void CDialog::TabChanged(int tabControlId) {
    OnTabChanged(tabControlId);
}

void CDialog::ListRowChanged(int listId, int row) {
    OnListRowChanged(listId, row);
}

void CDialog::OnOK() {
    EndDialog(kIdOk);
}

void CDialog::OnCancel() {
    EndDialog(kIdCancel);
}

void CDialog::OnCommand(int) {}

void CDialog::OnTabChanged(int) {}

void CDialog::OnListRowChanged(int, int) {}

void CDialog::ExchangeRadio(int firstId, int& index, bool save) {
    // The group is taken from the template, so positions follow the template order of its radio
    // buttons. When saving, no checked button yields -1; if several are checked, the last one
    // wins.
    std::vector<int> group = RadioGroupIds(Template(), firstId);
    if (save) {
        index = -1;
        for (size_t i = 0; i < group.size(); ++i) {
            if (host->IsChecked(group[i])) {
                index = static_cast<int>(i);
            }
        }
        return;
    }
    for (size_t i = 0; i < group.size(); ++i) {
        host->SetChecked(group[i], static_cast<int>(i) == index);
    }
}

bool CDialog::ExchangeText(int id, std::wstring& text, bool save) {
    bool done = host->HasControl(id);
    if (done && save) {
        // Text longer than kMaxTextRead is cut short, not refused.
        text = host->GetText(id).substr(0, kMaxTextRead);
    } else if (done) {
        done = host->SetText(id, text);
    }
    if (!done) {
        host->Beep();
        host->SetFocus(id);
    }
    return done;
}
