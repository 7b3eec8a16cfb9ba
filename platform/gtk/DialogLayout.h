#pragma once

#include <gtkmm/box.h>

#include <memory>
#include <vector>

#include "dialogs/DialogTemplate.h"
#include "platform/gtk/DialogRows.h"
#include "platform/gtk/DialogUnits.h"

// Puts a dialog's widgets where its template places them: the controls in the rows of
// `ArrangeRows`, the controls inside a tab control in the area under its tabs, and the push
// buttons in the button row at the bottom, the default one made the window's default. Owns the
// boxes that hold them.
class DialogLayout {
  public:
    // `placed` is the widget that stands in the layout for each control of the template; a tab
    // control's is the box of its area.
    DialogLayout(const DialogTemplate& dialog, const DialogUnits& units,
                 std::vector<Gtk::Widget*> placed);
    DialogLayout(const DialogLayout&) = delete;
    DialogLayout& operator=(const DialogLayout&) = delete;

    // Lays everything into the dialog's content area, as wide as the template.
    void Fill(Gtk::Box& content);

  private:
    // Lays out the rows of the controls inside `container` (-1: the dialog) into `box`.
    void FillRows(Gtk::Box& box, int container);
    // The widget of a column: its control, or its controls stacked.
    Gtk::Widget& PlaceColumn(const DialogColumn& column);
    void MakeButtonRow(Gtk::Box& box);
    Gtk::Box& MakeBox(Gtk::Orientation orientation);

    const DialogTemplate& dialog;
    const DialogUnits& units;
    std::vector<Gtk::Widget*> placed;
    std::vector<std::unique_ptr<Gtk::Box>> boxes;
};
