#pragma once

#include <gtest/gtest.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/treeview.h>
#include <pangomm/layout.h>

// Checks that every text cell of a list on screen shows its whole text: the text, as its
// renderer lays it out (wrapped at the renderer's wrap width when it has one), fits the cell.
inline void ExpectEveryTextFitsItsCell(Gtk::TreeView& view) {
    Glib::RefPtr<Gtk::TreeModel> model = view.get_model();
    for (const Gtk::TreeModel::Row& row : model->children()) {
        const Gtk::TreeModel::Path path = model->get_path(row);
        for (Gtk::TreeViewColumn* column : view.get_columns()) {
            column->cell_set_cell_data(model, row, false, false);
            auto* renderer = dynamic_cast<Gtk::CellRendererText*>(column->get_cells().front());
            if (renderer == nullptr) {
                continue;
            }
            const Glib::ustring text = renderer->property_text();
            EXPECT_EQ(renderer->property_ellipsize(), Pango::ELLIPSIZE_NONE) << text;
            Glib::RefPtr<Pango::Layout> layout = view.create_pango_layout(text);
            const int wrapWidth = renderer->property_wrap_width();
            if (wrapWidth >= 0) {
                layout->set_width(wrapWidth * PANGO_SCALE);
                layout->set_wrap(renderer->property_wrap_mode());
            }
            int width = 0;
            int height = 0;
            layout->get_pixel_size(width, height);
            int xpad = 0;
            int ypad = 0;
            renderer->get_padding(xpad, ypad);
            Gdk::Rectangle cell;
            view.get_cell_area(path, *column, cell);
            EXPECT_LE(width + 2 * xpad, cell.get_width()) << text;
            EXPECT_LE(height + 2 * ypad, cell.get_height()) << text;
        }
    }
}
