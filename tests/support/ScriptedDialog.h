#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/Dialog.h"
#include "dialogs/DialogHost.h"

// A dialog's controls kept in memory, for tests: the dialog works on them as on real widgets,
// and the test reads them and acts as the user would. The user's actions answer false, and do
// nothing, when a user could not do them: on a missing or greyed-out control, or once the dialog
// has ended. Changes of the selected tab and of a row's check box are told to the dialog whoever
// makes them, as a real list does.
class ScriptedDialog : public IDialogHost {
  public:
    // Makes the controls of the dialog's template; `Open` then runs its initialisation.
    explicit ScriptedDialog(CDialog& dialog);

    void Open() { dialog.Open(*this); }

    // The user's actions.
    bool Click(int id);                           // a radio button or a push button
    bool Type(int id, const std::wstring& text);  // replaces the selection of an edit box
    bool PressEnter();                            // the default button
    void PressEscape();                           // also the close box
    bool SelectTab(int id, int index);
    bool TickRow(int id, int row, bool ticked);

    // What the user sees.
    bool Ended() const { return ended; }
    int Result() const { return result; }
    const std::wstring& Caption() const { return caption; }
    bool IsEnabled(int id) const;
    int Focus() const { return focus; }
    int Beeps() const { return beeps; }
    int TextLimit(int id) const;
    std::pair<int, int> Selection(int id) const;
    std::vector<std::wstring> Tabs(int id) const;
    std::vector<std::wstring> Columns(int id) const;

    // Makes every later write of this control's text fail, as a broken control would.
    void FailTextWrites(int id);

    // The operations of the dialog host.
    bool HasControl(int id) const override;
    void EnableControl(int id, bool enabled) override;
    void SetFocus(int id) override { focus = id; }
    void SetCaption(const std::wstring& text) override { caption = text; }
    void Beep() override { ++beeps; }
    void EndDialog(int code) override;
    bool SetText(int id, const std::wstring& text) override;
    std::wstring GetText(int id) const override;
    void LimitText(int id, int maxLength) override;
    void SelectRange(int id, int start, int end) override;
    void SetChecked(int id, bool checked) override;
    bool IsChecked(int id) const override;
    int AppendTab(int id, const std::wstring& text) override;
    int SelectedTab(int id) const override;
    void AddListColumn(int id, const std::wstring& title, int width) override;
    int AppendListRow(int id, const std::wstring& firstCell) override;
    int ListRowCount(int id) const override;
    void SetListCell(int id, int row, int column, const std::wstring& text) override;
    std::wstring ListCell(int id, int row, int column) const override;
    void SetListRowData(int id, int row, int data) override;
    std::optional<int> ListRowData(int id, int row) const override;
    void SetListRowChecked(int id, int row, bool checked) override;
    bool IsListRowChecked(int id, int row) const override;

  private:
    struct Row {
        std::vector<std::wstring> cells;
        std::optional<int> data;
        bool checked = false;
    };
    struct Control {
        ControlKind kind = ControlKind::Text;
        bool hidden = false;
        bool enabled = true;
        bool checked = false;
        bool failWrites = false;
        std::wstring text;
        int limit = 0;  // 0: no limit
        std::pair<int, int> selection{0, 0};
        std::vector<std::wstring> tabs;
        int selectedTab = -1;
        std::vector<std::wstring> columns;
        std::vector<Row> rows;
    };

    Control* Find(int id);
    const Control* Find(int id) const;
    Row* FindRow(int id, int row);
    const Row* FindRow(int id, int row) const;
    // The control with this id when the user can reach it: it exists, is enabled and visible.
    Control* Reachable(int id);

    CDialog& dialog;
    std::vector<Control> controls;
    std::wstring caption;
    int focus = kNoControlId;
    int beeps = 0;
    bool ended = false;
    int result = 0;
};
