#pragma once

#include <gtkmm/widget.h>

// Pixels of dialog units in the widget's font: a unit is a quarter of the font's average
// character width across and an eighth of its line height down, so templates drawn for one font
// keep their proportions in another.
class DialogUnits {
  public:
    explicit DialogUnits(Gtk::Widget& widget);

    int X(int units) const { return static_cast<int>(units * pixelsPerUnitX + 0.5); }
    int Y(int units) const { return static_cast<int>(units * pixelsPerUnitY + 0.5); }

  private:
    double pixelsPerUnitX = 1.5;
    double pixelsPerUnitY = 1.625;
};
