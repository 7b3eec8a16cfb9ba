#pragma once

#include <gtkmm/liststore.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A list with a check box at the start of every row, a few text columns and a number kept with
// each row. Space ticks the row under the cursor, activating a row ticks it too, and Enter is
// handed on. Nothing the list shows is cut off: every column is as wide as its title and its
// widest text, except the one that asked for the most room, which takes what the others leave
// and wraps its texts into as many lines as they need.
class GtkCheckList {
  public:
    static constexpr int kMaxColumns = 4;

    struct Notices {
        std::function<void(int row)> rowTicked;  // a row's tick changed
        std::function<void()> enterPressed;
    };

    GtkCheckList(int width, int height, Notices notices);
    GtkCheckList(const GtkCheckList&) = delete;
    GtkCheckList& operator=(const GtkCheckList&) = delete;

    // What stands in the dialog: the list in its scrolled frame of the given size in pixels.
    Gtk::Widget& Outer() { return scroller; }
    Gtk::TreeView& View() { return view; }

    void AddColumn(const std::wstring& title, int width);
    int AppendRow(const std::wstring& firstCell);
    int RowCount() const;
    void SetCell(int row, int column, const std::wstring& text);
    std::wstring Cell(int row, int column) const;
    void SetRowData(int row, int data);
    std::optional<int> RowData(int row) const;
    // Ticks or unticks a row, and tells when that changes it.
    void SetRowChecked(int row, bool checked);
    bool IsRowChecked(int row) const;

  private:
    // The model: the tick, the row's data and the texts of its columns.
    struct Columns : Gtk::TreeModelColumnRecord {
        Gtk::TreeModelColumn<bool> checked;
        Gtk::TreeModelColumn<int> data;
        Gtk::TreeModelColumn<bool> hasData;
        std::array<Gtk::TreeModelColumn<Glib::ustring>, kMaxColumns> texts;

        Columns();
    };

    void ToggleRow(int row);
    void ArrangeColumns();
    // Wraps the texts of the wrapping column at the width the column has now.
    void WrapToColumn(int column);
    // The row; a false iterator when there is none.
    Gtk::TreeModel::iterator FindRow(int row) const;

    Notices notices;
    Columns columns;
    Glib::RefPtr<Gtk::ListStore> store;
    Gtk::ScrolledWindow scroller;
    Gtk::TreeView view;
    Gtk::TreeViewColumn* checkColumn = nullptr;
    // The width each text column asked for, in the order they were added.
    std::vector<int> askedWidths;
    // The text column that takes the room the others leave and wraps its texts; -1 for none.
    int wrappingColumn = -1;
};
