#pragma once

#include <vector>

#include "dialogs/DialogTemplate.h"

// How the GTK host lays out a dialog template: the controls stand in rows, top to bottom, and
// side by side within a row as in the template, so that a larger font moves them apart instead
// of making them overlap or clip.

// Controls of a row that stand one above the other, by their position in the template, top to
// bottom, and the left and right edges they share, in dialog units.
struct DialogColumn {
    std::vector<int> controls;
    int left = 0;
    int right = 0;
};

// The columns of one row, left to right, and the row's top and bottom edges in dialog units.
struct DialogRow {
    std::vector<DialogColumn> columns;
    int top = 0;
    int bottom = 0;
};

// The push buttons, left to right: they stand together in the dialog's button row.
std::vector<int> ButtonRow(const DialogTemplate& dialog);

// The rows of the visible controls, other than push buttons, that lie directly inside the
// container at position `container` (a tab control), or inside no container when it is -1.
std::vector<DialogRow> ArrangeRows(const DialogTemplate& dialog, int container);
