#pragma once

#include <optional>
#include <string>

// The operations a dialog uses on its controls while it runs, all by control id. The GTK host
// shows real widgets; the tests' host keeps the controls in memory and plays the user.
class IDialogHost {
  public:
    virtual ~IDialogHost() = default;

    virtual bool HasControl(int id) const = 0;
    virtual void EnableControl(int id, bool enabled) = 0;
    virtual void SetFocus(int id) = 0;
    virtual void SetCaption(const std::wstring& caption) = 0;
    virtual void Beep() = 0;
    // Ends the modal run with `result` once the current handler returns.
    virtual void EndDialog(int result) = 0;

    // Texts of static texts and edit boxes. Writing fails when there is no such control.
    virtual bool SetText(int id, const std::wstring& text) = 0;
    virtual std::wstring GetText(int id) const = 0;
    virtual void LimitText(int id, int maxLength) = 0;
    // Selects the characters from `start` up to `end` of an edit box; start == end puts the caret.
    virtual void SelectRange(int id, int start, int end) = 0;

    // Radio buttons.
    virtual void SetChecked(int id, bool checked) = 0;
    virtual bool IsChecked(int id) const = 0;

    // Tabs: the index of the appended tab (-1 when it could not be added), the selected one (-1
    // when none is).
    virtual int AppendTab(int id, const std::wstring& text) = 0;
    virtual int SelectedTab(int id) const = 0;

    // Rows of a check list. A row index is -1 when the row could not be added. A column's width
    // is the room it asks for: nothing is cut off, so the column that asks for the most takes
    // what the others leave and wraps its texts, and the others are as wide as their texts.
    virtual void AddListColumn(int id, const std::wstring& title, int width) = 0;
    virtual int AppendListRow(int id, const std::wstring& firstCell) = 0;
    virtual int ListRowCount(int id) const = 0;
    virtual void SetListCell(int id, int row, int column, const std::wstring& text) = 0;
    virtual std::wstring ListCell(int id, int row, int column) const = 0;
    virtual void SetListRowData(int id, int row, int data) = 0;
    virtual std::optional<int> ListRowData(int id, int row) const = 0;
    virtual void SetListRowChecked(int id, int row, bool checked) = 0;
    virtual bool IsListRowChecked(int id, int row) const = 0;
};
