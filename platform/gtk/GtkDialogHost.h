#pragma once

#include <gtkmm/dialog.h>
#include <SFML/Window/Window.hpp>

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "dialogs/Dialog.h"
#include "dialogs/DialogHost.h"
#include "platform/gtk/DialogControls.h"
#include "platform/gtk/DialogLayout.h"
#include "platform/gtk/DialogUnits.h"
#include "platform/gtk/GtkCheckList.h"
#include "platform/gtk/GtkTabs.h"

// A dialog shown as a GTK window built from its template, from its making to its end: the
// controls are made (`DialogControls`, `GtkTabs`, `GtkCheckList`) and laid out
// (`DialogLayout`), the window runs modally over the game window, and the dialog hears of
// clicks, tab changes and ticks until it ends itself. Enter presses the default button; Escape
// and the close box send Cancel, which the dialog may ignore.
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
    Gtk::Widget* Widget(int id) { return controls.Widget(id); }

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
    // Makes the controls of the template, and answers the widget that stands for each in the
    // layout.
    std::vector<Gtk::Widget*> MakeControls();
    GtkTabs& MakeTabs(int id);
    GtkCheckList& MakeCheckList(const ControlTemplate& control);
    GtkTabs* FindTabs(int id) const;
    GtkCheckList* FindList(int id) const;

    CDialog& dialog;
    Gtk::Dialog window;
    DialogUnits units;
    bool ended = false;
    int result = 0;
    DialogControls controls;
    std::map<int, std::unique_ptr<GtkTabs>> tabs;
    std::map<int, std::unique_ptr<GtkCheckList>> lists;
    DialogLayout layout;
};
