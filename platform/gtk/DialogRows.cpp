/*
 * Groups a template's controls into rows and columns for the GTK layout, and picks out the push
 * buttons for the button row. ArrangeRows sorts the visible members of one container by top edge,
 * then sweeps them once, growing each row and column as controls join. Both functions return
 * indices into the template's controls.
 */
#include "platform/gtk/DialogRows.h"

#include <algorithm>

namespace {

// True when `inner`'s rectangle lies within `outer`'s.
bool Contains(const ControlTemplate& outer, const ControlTemplate& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The tab control whose rectangle holds the control at `index`, or -1.
int ContainerOf(const DialogTemplate& dialog, int index) {
    // The first tab control in template order that contains the control wins. A control inside two
    // tab controls is therefore filed under the earlier one.
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        if (static_cast<int>(i) != index && dialog.controls[i].kind == ControlKind::TabControl &&
            Contains(dialog.controls[i], dialog.controls[index])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

std::vector<int> ButtonRow(const DialogTemplate& dialog) {
    std::vector<int> buttons;
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].kind == ControlKind::PushButton && !dialog.controls[i].hidden) {
            buttons.push_back(static_cast<int>(i));
        }
    }
    // The stable sort keeps template order among buttons with equal x.
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](int a, int b) { return dialog.controls[a].x < dialog.controls[b].x; });
    return buttons;
}

std::vector<DialogRow> ArrangeRows(const DialogTemplate& dialog, int container) {
    std::vector<int> members;
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        if (!control.hidden && control.kind != ControlKind::PushButton &&
            ContainerOf(dialog, static_cast<int>(i)) == container) {
            members.push_back(static_cast<int>(i));
        }
    }
    auto top = [&](int index) { return dialog.controls[index].y; };
    std::stable_sort(members.begin(), members.end(), [&](int a, int b) { return top(a) < top(b); });

    // A control joins the row above when their heights overlap, and a column of that row when
    // their widths overlap.
    std::vector<DialogRow> rows;
    for (int index : members) {
        const ControlTemplate& control = dialog.controls[index];
        // A control starting at or below the current row's bottom opens a new row. Example: with a
        // row spanning 10 to 24, a control at y 24 opens a new row, while one at y 20 joins and
        // can stretch the bottom further.
        if (rows.empty() || control.y >= rows.back().bottom) {
            rows.push_back({{}, control.y, control.y});
        }
        DialogRow& row = rows.back();
        row.bottom = std::max(row.bottom, control.y + control.height);
        int left = control.x;
        int right = control.x + control.width;
        auto column =
            std::find_if(row.columns.begin(), row.columns.end(),
                         [&](const DialogColumn& c) { return left < c.right && c.left < right; });
        if (column == row.columns.end()) {
            row.columns.push_back({{index}, left, right});
        } else {
            column->controls.push_back(index);
            column->left = std::min(column->left, left);
            column->right = std::max(column->right, right);
        }
    }
    // Controls joined the columns in order of top edge, so the columns are sorted by left edge
    // only at the end.
    for (DialogRow& row : rows) {
        std::stable_sort(
            row.columns.begin(), row.columns.end(),
            [](const DialogColumn& a, const DialogColumn& b) { return a.left < b.left; });
    }
    return rows;
}
