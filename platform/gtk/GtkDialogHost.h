#pragma once

#include <gtkmm/box.h>
#include <gtkmm/dialog.h>
#include <gtkmm/liststore.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/treeview.h>
#include <SFML/Window/Window.hpp>

#include <map>
#include <memory>
#include <vector>

#include "dialogs/Dialog.h"
#include "dialogs/DialogHost.h"
#include "platform/gtk/DialogRows.h"
#include "platform/gtk/DialogUnits.h"

// A dialog shown as a GTK window built from its template: labels, entries, radio buttons in
// their groups, pictures, push buttons with the default one, tabs and a list with check boxes.
// Enter presses the default button; Escape and the close box send Cancel, which the dialog may
// ignore.
class GtkDialogHost : public IDialogHost {
  public:
    explicit GtkDialogHost(CDialog& dialog);
    ~GtkDialogHost() override;
    GtkDialogHost(const GtkDialogHost&) = delete;
    GtkDialogHost& operator=(const GtkDialogHost&) = delete;

    // Runs the dialog modally over the game window and answers the command that ended it, or 0
    // when the window was closed some other way.
    int Run(sf::Window& owner);

    // The window and the widget of a control, for tests that play the user.
    Gtk::Dialog& Window() { return window; }
    Gtk::Widget* Widget(int id);

    bool HasControl(int id) const override;
    void EnableControl(int id, bool enabled) override;
    void SetFocus(int id) override;
    void SetCaption(const std::wstring& caption) override;
    void Beep() override;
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
    struct CheckList;

    // Makes the widget of the control at `index` and files it under its id.
    void MakeControl(int index);
    // Lays out the rows of the controls inside `container` (-1: the dialog) into `box`.
    void FillRows(Gtk::Box& box, int container);
    // The widget of a column: its control, or its controls stacked.
    Gtk::Widget& PlaceColumn(const DialogColumn& column);
    void MakeButtonRow(Gtk::Box& box);
    Gtk::Widget& MakeTabs(int index);
    Gtk::Widget& MakeCheckList(int index);
    void ArrangeListColumns(CheckList& list);
    // Wraps the texts of the list's wrapping column at the width the column has now.
    void WrapToColumn(CheckList& list, int column);
    // Ticks or unticks a row and tells the dialog, when that changes it.
    void SetRowChecked(CheckList& list, int row, bool checked);
    CheckList* FindList(int id) const;
    // The row of a check list; a false iterator when there is none.
    Gtk::TreeModel::iterator FindRow(int id, int row) const;

    template <typename T>
    T* Find(int id) const;

    CDialog& dialog;
    Gtk::Dialog window;
    DialogUnits units;
    // Every widget of the dialog; the window's containers only hold them.
    std::vector<std::unique_ptr<Gtk::Widget>> widgets;
    std::map<int, Gtk::Widget*> byId;
    // The widget that stands in the layout for each control of the template.
    std::vector<Gtk::Widget*> placed;
    // The hidden button of the radio group being made.
    Gtk::RadioButton* groupNone = nullptr;
    // Each radio group's hidden button, checked when none of the group's visible buttons is.
    std::map<int, Gtk::RadioButton*> noneOfGroup;
    std::map<int, std::unique_ptr<CheckList>> lists;
    bool ended = false;
    int result = 0;
};
