/*
 * Builds the GTK box tree for a dialog from its template. The body box holds one horizontal box
 * per row from ArrangeRows, each row holds its columns, and a button box is packed at the end of
 * the content. Gaps in the template become margins converted by DialogUnits, so spacing scales
 * with the font while widgets keep the heights they ask for. A tab control recurses: its area box
 * is filled with the rows of the controls it contains. The boxes live as long as this object.
 */
#include "platform/gtk/DialogLayout.h"

#include <gtkmm/buttonbox.h>

#include <algorithm>

DialogLayout::DialogLayout(const DialogTemplate& dialog, const DialogUnits& units,
                           std::vector<Gtk::Widget*> placed)
    : dialog(dialog), units(units), placed(std::move(placed)) {}

Gtk::Box& DialogLayout::MakeBox(Gtk::Orientation orientation) {
    return *boxes.emplace_back(std::make_unique<Gtk::Box>(orientation));
}

void DialogLayout::Fill(Gtk::Box& content) {
    Gtk::Box& body = MakeBox(Gtk::ORIENTATION_VERTICAL);
    // -1 asks for the controls that lie in no tab control.
    FillRows(body, -1);
    content.pack_start(body, false, false);
    MakeButtonRow(content);
    // As wide as the template; as tall as the controls need, since hidden ones take no room.
    content.set_size_request(units.X(dialog.width), -1);
}

void DialogLayout::FillRows(Gtk::Box& box, int container) {
    std::vector<DialogRow> rows = ArrangeRows(dialog, container);
    if (rows.empty()) {
        return;
    }
    // Inside a container the rows keep their inset; the dialog's margins are its own.
    int left = dialog.width;
    // Columns are sorted by left edge, so each row's first column is its leftmost. The right
    // margin mirrors the left: in a 200-unit dialog whose leftmost control starts at 7, right =
    // 193.
    for (const DialogRow& row : rows) {
        left = std::min(left, row.columns.front().left);
    }
    int right = dialog.width - left;
    if (container >= 0) {
        const ControlTemplate& outer = dialog.controls[container];
        left = outer.x;
        right = outer.x + outer.width;
    } else {
        box.set_margin_top(units.Y(rows.front().top));
        box.set_margin_start(units.X(left));
        box.set_margin_end(units.X(left));
    }
    int above = rows.front().top;
    for (const DialogRow& row : rows) {
        Gtk::Box& line = MakeBox(Gtk::ORIENTATION_HORIZONTAL);
        // Each row's top margin is the gap below the previous row's bottom, not a distance from
        // the dialog's top. A row that grows taller therefore pushes later rows down. Example: a
        // row ending at 30 and the next starting at 34 give 4 units.
        line.set_margin_top(units.Y(std::max(0, row.top - above)));
        int beside = left;
        for (const DialogColumn& column : row.columns) {
            Gtk::Widget& widget = PlaceColumn(column);
            // Column margins likewise measure from the previous column's right edge; columns that
            // touch or overlap get zero.
            widget.set_margin_start(units.X(std::max(0, column.left - beside)));
            line.pack_start(widget, false, false);
            beside = column.right;
        }
        // The end margin runs to the right edge, so every line asks for the same width.
        line.set_margin_end(units.X(std::max(0, right - beside)));
        box.pack_start(line, false, false);
        above = row.bottom;
    }
}

Gtk::Widget& DialogLayout::PlaceColumn(const DialogColumn& column) {
    Gtk::Box* stack = nullptr;
    // A single control is placed directly; several controls sharing a column get a vertical stack
    // aligned to its top.
    if (column.controls.size() > 1) {
        stack = &MakeBox(Gtk::ORIENTATION_VERTICAL);
        stack->set_valign(Gtk::ALIGN_START);
    }
    int above = dialog.controls[column.controls.front()].y;
    Gtk::Widget* last = nullptr;
    for (int index : column.controls) {
        const ControlTemplate& control = dialog.controls[index];
        last = placed[index];
        if (control.kind != ControlKind::Icon && control.kind != ControlKind::TabControl) {
            int width = 0;
            int height = 0;
            // Only the width comes from the template; the height the widget already asked for is
            // kept, -1 when it asked for none.
            last->get_size_request(width, height);
            last->set_size_request(units.X(control.width), height);
        }
        if (control.kind == ControlKind::TabControl) {
            // A tab control's placed widget must be a Gtk::Box; otherwise the reference
            // dynamic_cast throws std::bad_cast.
            FillRows(dynamic_cast<Gtk::Box&>(*last), index);
        }
        if (stack != nullptr) {
            last->set_margin_top(units.Y(std::max(0, control.y - above)));
            // A column spans the union of its controls, so each control is inset by its own x less
            // the column's left edge.
            last->set_margin_start(units.X(control.x - column.left));
            stack->pack_start(*last, false, false);
        } else {
            // A lone control is centred vertically in its row.
            last->set_valign(Gtk::ALIGN_CENTER);
        }
        above = control.y + control.height;
    }
    return stack != nullptr ? *stack : *last;
}

void DialogLayout::MakeButtonRow(Gtk::Box& box) {
    auto made = std::make_unique<Gtk::ButtonBox>(Gtk::ORIENTATION_HORIZONTAL);
    Gtk::ButtonBox& row = *made;
    boxes.push_back(std::move(made));
    row.set_layout(Gtk::BUTTONBOX_END);
    row.set_spacing(units.X(4));
    row.set_margin_start(units.X(7));
    row.set_margin_end(units.X(7));
    row.set_margin_top(units.Y(7));
    row.set_margin_bottom(units.Y(7));
    Gtk::Widget* defaultButton = nullptr;
    for (int index : ButtonRow(dialog)) {
        const ControlTemplate& control = dialog.controls[index];
        Gtk::Widget& button = *placed[index];
        button.set_size_request(units.X(control.width), -1);
        row.pack_start(button, false, false);
        if (control.isDefault) {
            defaultButton = &button;
        }
    }
    // pack_end keeps the button row at the bottom of the content, below the body.
    box.pack_end(row, false, false);
    // Only a button inside the window can become its default.
    if (defaultButton != nullptr) {
        defaultButton->grab_default();
    }
}
