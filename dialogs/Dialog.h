#pragma once

#include <string>

#include "dialogs/DialogHost.h"
#include "dialogs/DialogTemplate.h"

class IUserInterface;

// The frame every dialog is built on: a dialog is its template, its fields and its handlers. A
// host (the GTK window or the tests' script) makes the controls from the template, calls `Open`,
// passes on the commands and notices of the controls, and calls `Close` when the run ends. The
// dialog speaks to its controls only through the host's operations while it is open.
class CDialog {
  public:
    // The dialog shows the template's texts in the language the program speaks.
    explicit CDialog(const DialogTemplate& dialogTemplate) : dialogTemplate(dialogTemplate) {}
    virtual ~CDialog() = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog modally over the game window: 1 after OK, 2 after Cancel, another value
    // when it could not be run.
    int DoModal(IUserInterface& ui);

    // What the hosts call.
    const DialogTemplate& Template() const { return dialogTemplate.Get(); }
    // The controls exist and the dialog is not shown yet: fills the controls from the fields.
    void Open(IDialogHost& host);
    // A push button with this id was pressed; Enter presses the default button, Escape and the
    // close box send Cancel (2).
    void Command(int id);
    // The selected tab of a tab control changed.
    void TabChanged(int tabControlId);
    // The check box of a list row changed, by the user or by the dialog itself.
    void ListRowChanged(int listId, int row);
    // The run has ended; the controls are gone.
    void Close() { host = nullptr; }
    bool IsOpen() const { return host != nullptr; }

  protected:
    virtual void OnInitDialog() = 0;
    // Ends with 1; dialogs that read their controls back override it.
    virtual void OnOK();
    // Ends with 2 and reads nothing.
    virtual void OnCancel();
    // Another push button was pressed.
    virtual void OnCommand(int id);
    virtual void OnTabChanged(int tabControlId);
    virtual void OnListRowChanged(int listId, int row);

    // The controls of the open dialog.
    IDialogHost& Controls() const { return *host; }
    void EndDialog(int result) { host->EndDialog(result); }

    // Moves a radio group's checked button from or to `index`: the position of the button among
    // the radio buttons of the group that starts at `firstId`, -1 for none.
    void ExchangeRadio(int firstId, int& index, bool save);
    // Moves an edit box's text from or to `text`. On failure it beeps, gives the control the
    // focus and answers false, and the caller skips the exchanges that follow.
    bool ExchangeText(int id, std::wstring& text, bool save);

  private:
    TranslatedTemplate dialogTemplate;
    IDialogHost* host = nullptr;
};
