/*
 * Implements a check list on a Gtk::TreeView backed by a ListStore. Its record holds the tick, an
 * optional integer per row and up to four texts. Every tick change, whether from a click, Space,
 * row activation or a caller, goes through SetRowChecked, which reports only real changes through
 * notices.rowTicked. Text columns are added with AddColumn after construction. Each addition
 * chooses the wrapping column again, and that column's renderer wraps at whatever width GTK gives
 * the column.
 */
#include "platform/gtk/GtkCheckList.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/cellrenderertoggle.h>

#include <algorithm>

#include "common/TextEncoding.h"

namespace {

bool IsEnter(const GdkEventKey* key) {
    return key->keyval == GDK_KEY_Return || key->keyval == GDK_KEY_KP_Enter ||
           key->keyval == GDK_KEY_ISO_Enter;
}

}  // namespace

// The record must be complete before the store is created from it; `columns` is declared before
// `store`, so it is built first.
GtkCheckList::Columns::Columns() {
    add(checked);
    add(data);
    add(hasData);
    for (auto& text : texts) {
        add(text);
    }
}

GtkCheckList::GtkCheckList(int width, int height, Notices notices)
    : notices(std::move(notices)), store(Gtk::ListStore::create(columns)) {
    view.set_model(store);
    view.set_enable_search(false);
    view.set_headers_clickable(false);

    auto* tick = Gtk::manage(new Gtk::CellRendererToggle());
    tick->set_activatable(true);
    tick->signal_toggled().connect(
        [this](const Glib::ustring& path) { ToggleRow(Gtk::TreeModel::Path(path).front()); });
    const int column = view.append_column("", *tick);
    // append_column returns the new number of columns, so the new one sits at that number less
    // one.
    checkColumn = view.get_column(column - 1);
    checkColumn->add_attribute(tick->property_active(), columns.checked);

    view.signal_key_press_event().connect(
        [this](GdkEventKey* key) {
            if (IsEnter(key)) {
                this->notices.enterPressed();
                return true;
            }
            if (key->keyval != GDK_KEY_space) {
                return false;
            }
            Gtk::TreeModel::Path path;
            Gtk::TreeViewColumn* focusColumn = nullptr;
            view.get_cursor(path, focusColumn);
            if (!path.empty()) {
                ToggleRow(path.front());
            }
            return true;
        },
        false);
    view.signal_row_activated().connect(
        [this](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn* activated) {
            // Activation on the tick column is left to the toggle renderer's own signal, so a row
            // is not toggled twice.
            if (activated != checkColumn) {
                ToggleRow(path.front());
            }
        });

    scroller.set_shadow_type(Gtk::SHADOW_IN);
    scroller.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    scroller.set_size_request(width, height);
    scroller.add(view);
}

void GtkCheckList::ToggleRow(int row) {
    SetRowChecked(row, !IsRowChecked(row));
}

void GtkCheckList::AddColumn(const std::wstring& title, int width) {
    // The first column is the check box.
    const int column = static_cast<int>(view.get_n_columns()) - 1;
    if (column >= kMaxColumns) {
        return;
    }
    auto* renderer = Gtk::manage(new Gtk::CellRendererText());
    view.append_column(WideToUtf8(title), *renderer);
    Gtk::TreeViewColumn* added = view.get_column(column + 1);
    added->add_attribute(renderer->property_text(), columns.texts[column]);
    // Every width change of the column recomputes its wrap width; only the wrapping column acts on
    // it.
    added->property_width().signal_changed().connect([this, column] { WrapToColumn(column); });
    askedWidths.push_back(width);
    ArrangeColumns();
}

void GtkCheckList::ArrangeColumns() {
    // The column that asked for the most width wraps, and max_element picks the first one on a
    // tie. This runs after each addition, so a later, wider column takes the role over.
    wrappingColumn = static_cast<int>(std::max_element(askedWidths.begin(), askedWidths.end()) -
                                      askedWidths.begin());
    for (int column = 0; column < static_cast<int>(askedWidths.size()); ++column) {
        Gtk::TreeViewColumn& shown = *view.get_column(column + 1);
        const bool wraps = column == wrappingColumn;
        shown.set_expand(wraps);
        // The wrapping column starts at its asked width and expands into the room left over; the
        // other columns size to their contents.
        shown.set_sizing(wraps ? Gtk::TREE_VIEW_COLUMN_FIXED : Gtk::TREE_VIEW_COLUMN_AUTOSIZE);
        if (wraps) {
            shown.set_fixed_width(askedWidths[column]);
        }
    }
}

void GtkCheckList::WrapToColumn(int column) {
    if (column != wrappingColumn) {
        return;
    }
    Gtk::TreeViewColumn& shown = *view.get_column(column + 1);
    auto* renderer = dynamic_cast<Gtk::CellRendererText*>(shown.get_cells().front());
    // A cell is the column less the list's spacing between columns, the text the cell less its
    // padding.
    int separator = 0;
    view.get_style_property("horizontal-separator", separator);
    int xpad = 0;
    int ypad = 0;
    renderer->get_padding(xpad, ypad);
    // Example: a 300-pixel column with a 4-pixel separator and 2 pixels of xpad gives 292. The
    // floor of 1 keeps the wrap width positive.
    const int wrapWidth = std::max(1, shown.get_width() - separator - 2 * xpad);
    // An unchanged width leaves early, so no resize is queued for nothing.
    if (renderer->property_wrap_width() == wrapWidth) {
        return;
    }
    renderer->property_wrap_mode() = Pango::WRAP_WORD_CHAR;
    renderer->property_wrap_width() = wrapWidth;
    // The rows are measured again with the new width.
    shown.queue_resize();
}

int GtkCheckList::AppendRow(const std::wstring& firstCell) {
    Gtk::TreeModel::Row row = *store->append();
    row[columns.texts[0]] = WideToUtf8(firstCell);
    // The new row is appended last, unticked and without data, so its index is the count less one.
    return RowCount() - 1;
}

int GtkCheckList::RowCount() const {
    return static_cast<int>(store->children().size());
}

// Rows out of range, negative ones included, give an empty iterator, which every accessor below
// treats as no row.
Gtk::TreeModel::iterator GtkCheckList::FindRow(int row) const {
    if (row < 0 || row >= RowCount()) {
        return {};
    }
    return store->children()[row];
}

void GtkCheckList::SetCell(int row, int column, const std::wstring& text) {
    Gtk::TreeModel::iterator found = FindRow(row);
    if (found && column >= 0 && column < kMaxColumns) {
        (*found)[columns.texts[column]] = WideToUtf8(text);
    }
}

std::wstring GtkCheckList::Cell(int row, int column) const {
    Gtk::TreeModel::iterator found = FindRow(row);
    if (!found || column < 0 || column >= kMaxColumns) {
        return {};
    }
    Glib::ustring text = (*found)[columns.texts[column]];
    return Utf8ToWide(text.raw());
}

void GtkCheckList::SetRowData(int row, int data) {
    if (Gtk::TreeModel::iterator found = FindRow(row)) {
        (*found)[columns.data] = data;
        (*found)[columns.hasData] = true;
    }
}

std::optional<int> GtkCheckList::RowData(int row) const {
    Gtk::TreeModel::iterator found = FindRow(row);
    // hasData tells a row given data with SetRowData apart from one whose data column still holds
    // its default.
    if (!found || !(*found)[columns.hasData]) {
        return std::nullopt;
    }
    return (*found)[columns.data];
}

void GtkCheckList::SetRowChecked(int row, bool checked) {
    Gtk::TreeModel::iterator found = FindRow(row);
    // Setting the state a row already has neither writes nor notifies.
    if (!found || (*found)[columns.checked] == checked) {
        return;
    }
    (*found)[columns.checked] = checked;
    // The notice comes after the write, so a handler that calls IsRowChecked sees the new state.
    notices.rowTicked(row);
}

bool GtkCheckList::IsRowChecked(int row) const {
    Gtk::TreeModel::iterator found = FindRow(row);
    return found && (*found)[columns.checked];
}
