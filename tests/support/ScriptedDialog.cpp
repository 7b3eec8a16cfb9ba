/*
 * Stands in for the live controls of a CDialog. The constructor copies each control of the
 * dialog's template into `controls`, at the same index, so `FindControl` on the template also
 * indexes `controls`. The user-side calls (Click, Type, PressEnter, PressEscape, SelectTab,
 * TickRow) go through `Reachable`, which refuses controls that are missing, disabled or hidden,
 * and refuses everything once the dialog has ended. They then report to the dialog through
 * Command, TabChanged or ListRowChanged. The dialog-side calls (SetText, LimitText, AppendTab,
 * AppendListRow and the rest) need only `Find`, so they work on hidden or disabled controls and
 * after EndDialog.
 */
#include "support/ScriptedDialog.h"

#include <algorithm>
#include <utility>

// Only kind, hidden state and text come from the template; the rest of each Control starts from
// its own defaults.
ScriptedDialog::ScriptedDialog(CDialog& dialog) : dialog(dialog) {
    const DialogTemplate& dialogTemplate = dialog.Template();
    caption = dialogTemplate.caption;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        Control made;
        made.kind = control.kind;
        made.hidden = control.hidden;
        made.text = control.text;
        controls.push_back(made);
    }
}

// A push button reports a Command. A radio button only changes the checks in its group and reports
// nothing. Any other kind of control, or one that cannot be reached, returns false.
bool ScriptedDialog::Click(int id) {
    Control* control = Reachable(id);
    if (control == nullptr) {
        return false;
    }
    if (control->kind == ControlKind::PushButton) {
        dialog.Command(id);
        return true;
    }
    if (control->kind != ControlKind::RadioButton) {
        return false;
    }
    for (int member : RadioGroupHolding(dialog.Template(), id)) {
        // Each member of the group is checked exactly when it is the clicked one, so clicking an
        // already checked button leaves the group as it was.
        Find(member)->checked = member == id;
    }
    return true;
}

// Typed text replaces the selection and is cut to fit the limit. For example, with text "abcd",
// limit 5 and selection {1,3}, two characters are kept, "xyzw" is cut to "xyz", the text becomes
// "axyzd" and the caret sits at 4. A limit of 0 means no limit.
bool ScriptedDialog::Type(int id, const std::wstring& text) {
    Control* control = Reachable(id);
    if (control == nullptr || control->kind != ControlKind::Edit) {
        return false;
    }
    auto [start, end] = control->selection;
    std::wstring typed = text;
    if (control->limit > 0) {
        int kept = static_cast<int>(control->text.size()) - (end - start);
        // std::max keeps the length non-negative when the kept text already exceeds the limit, for
        // instance when LimitText came after a longer SetText. Nothing is then typed.
        typed = typed.substr(0, std::max(0, control->limit - kept));
    }
    control->text.replace(start, end - start, typed);
    int caret = start + static_cast<int>(typed.size());
    control->selection = {caret, caret};
    return true;
}

// Enter clicks the first control in template order that is marked default. It fails when there is
// none, or when that control cannot be reached.
bool ScriptedDialog::PressEnter() {
    const DialogTemplate& dialogTemplate = dialog.Template();
    auto isDefault = [](const ControlTemplate& control) { return control.isDefault; };
    auto button =
        std::find_if(dialogTemplate.controls.begin(), dialogTemplate.controls.end(), isDefault);
    return button != dialogTemplate.controls.end() && Click(button->id);
}

// Escape needs no reachable control; only an ended dialog ignores it.
void ScriptedDialog::PressEscape() {
    if (!ended) {
        dialog.Command(kIdCancel);
    }
}

// TabChanged is sent only when the selection really moves; choosing the tab already selected
// returns true without a report.
bool ScriptedDialog::SelectTab(int id, int index) {
    Control* control = Reachable(id);
    if (control == nullptr || index < 0 || index >= static_cast<int>(control->tabs.size())) {
        return false;
    }
    if (control->selectedTab != index) {
        control->selectedTab = index;
        dialog.TabChanged(id);
    }
    return true;
}

// The control must be reachable for the user to tick a row. SetListRowChecked then reports only a
// change of state.
bool ScriptedDialog::TickRow(int id, int row, bool ticked) {
    if (Reachable(id) == nullptr || FindRow(id, row) == nullptr) {
        return false;
    }
    SetListRowChecked(id, row, ticked);
    return true;
}

// The read-only queries use Find, not Reachable, so they still answer for hidden controls and
// after the dialog has ended.
bool ScriptedDialog::IsEnabled(int id) const {
    const Control* control = Find(id);
    return control != nullptr && control->enabled;
}

int ScriptedDialog::TextLimit(int id) const {
    const Control* control = Find(id);
    return control != nullptr ? control->limit : 0;
}

std::pair<int, int> ScriptedDialog::Selection(int id) const {
    const Control* control = Find(id);
    return control != nullptr ? control->selection : std::pair<int, int>{0, 0};
}

std::vector<std::wstring> ScriptedDialog::Tabs(int id) const {
    const Control* control = Find(id);
    return control != nullptr ? control->tabs : std::vector<std::wstring>{};
}

std::vector<std::wstring> ScriptedDialog::Columns(int id) const {
    const Control* control = Find(id);
    return control != nullptr ? control->columns : std::vector<std::wstring>{};
}

// Makes every later SetText on this control fail, so tests can exercise the dialog's handling of a
// failed write.
void ScriptedDialog::FailTextWrites(int id) {
    if (Control* control = Find(id)) {
        control->failWrites = true;
    }
}

bool ScriptedDialog::HasControl(int id) const {
    return Find(id) != nullptr;
}

void ScriptedDialog::EnableControl(int id, bool enabled) {
    if (Control* control = Find(id)) {
        control->enabled = enabled;
    }
}

// From here on Reachable returns null, so user input is refused and PressEscape does nothing; the
// getters keep working.
void ScriptedDialog::EndDialog(int code) {
    ended = true;
    result = code;
}

// Unlike Type, SetText ignores the limit. It also moves the selection back to {0,0}.
bool ScriptedDialog::SetText(int id, const std::wstring& text) {
    Control* control = Find(id);
    if (control == nullptr || control->failWrites) {
        return false;
    }
    control->text = text;
    control->selection = {0, 0};
    return true;
}

std::wstring ScriptedDialog::GetText(int id) const {
    const Control* control = Find(id);
    return control != nullptr ? control->text : std::wstring();
}

void ScriptedDialog::LimitText(int id, int maxLength) {
    if (Control* control = Find(id)) {
        control->limit = maxLength;
    }
}

void ScriptedDialog::SelectRange(int id, int start, int end) {
    if (Control* control = Find(id)) {
        int length = static_cast<int>(control->text.size());
        // Both ends are clamped to the text. For a three-letter text, SelectRange(id, -2, 10)
        // gives {0,3}.
        control->selection = {std::clamp(start, 0, length), std::clamp(end, 0, length)};
    }
}

void ScriptedDialog::SetChecked(int id, bool checked) {
    if (Control* control = Find(id)) {
        control->checked = checked;
    }
}

bool ScriptedDialog::IsChecked(int id) const {
    const Control* control = Find(id);
    return control != nullptr && control->checked;
}

// The first tab appended becomes the selected one and is reported through TabChanged. Returns the
// new tab's index, or -1 when the control is missing or is not a tab control.
int ScriptedDialog::AppendTab(int id, const std::wstring& text) {
    Control* control = Find(id);
    if (control == nullptr || control->kind != ControlKind::TabControl) {
        return -1;
    }
    control->tabs.push_back(text);
    if (control->selectedTab < 0) {
        control->selectedTab = 0;
        dialog.TabChanged(id);
    }
    return static_cast<int>(control->tabs.size()) - 1;
}

int ScriptedDialog::SelectedTab(int id) const {
    const Control* control = Find(id);
    return control != nullptr ? control->selectedTab : -1;
}

// The width is ignored; only the column titles are kept.
void ScriptedDialog::AddListColumn(int id, const std::wstring& title, int) {
    if (Control* control = Find(id)) {
        control->columns.push_back(title);
    }
}

int ScriptedDialog::AppendListRow(int id, const std::wstring& firstCell) {
    Control* control = Find(id);
    if (control == nullptr || control->kind != ControlKind::CheckList) {
        return -1;
    }
    Row row;
    // Rows get one cell per column, and at least one so that the first cell always fits. Columns
    // added later do not grow rows that already exist.
    row.cells.resize(std::max<size_t>(control->columns.size(), 1));
    row.cells[0] = firstCell;
    control->rows.push_back(row);
    return static_cast<int>(control->rows.size()) - 1;
}

int ScriptedDialog::ListRowCount(int id) const {
    const Control* control = Find(id);
    return control != nullptr ? static_cast<int>(control->rows.size()) : 0;
}

void ScriptedDialog::SetListCell(int id, int row, int column, const std::wstring& text) {
    Row* found = FindRow(id, row);
    // A write to a missing row or to a column outside the row is dropped without a trace.
    if (found != nullptr && column >= 0 && column < static_cast<int>(found->cells.size())) {
        found->cells[column] = text;
    }
}

std::wstring ScriptedDialog::ListCell(int id, int row, int column) const {
    const Row* found = FindRow(id, row);
    if (found == nullptr || column < 0 || column >= static_cast<int>(found->cells.size())) {
        return {};
    }
    return found->cells[column];
}

void ScriptedDialog::SetListRowData(int id, int row, int data) {
    if (Row* found = FindRow(id, row)) {
        found->data = data;
    }
}

std::optional<int> ScriptedDialog::ListRowData(int id, int row) const {
    const Row* found = FindRow(id, row);
    // Empty when the row does not exist.
    return found != nullptr ? found->data : std::nullopt;
}

void ScriptedDialog::SetListRowChecked(int id, int row, bool checked) {
    Row* found = FindRow(id, row);
    // Setting the state a row already has neither changes it nor calls ListRowChanged, so each
    // real change is reported once.
    if (found == nullptr || found->checked == checked) {
        return;
    }
    found->checked = checked;
    dialog.ListRowChanged(id, row);
}

bool ScriptedDialog::IsListRowChecked(int id, int row) const {
    const Row* found = FindRow(id, row);
    return found != nullptr && found->checked;
}

ScriptedDialog::Control* ScriptedDialog::Find(int id) {
    // The non-const lookup reuses the const one so that both follow one rule.
    return const_cast<Control*>(std::as_const(*this).Find(id));
}

const ScriptedDialog::Control* ScriptedDialog::Find(int id) const {
    // The index into the template is also the index into `controls`, which the constructor built
    // in template order.
    int index = FindControl(dialog.Template(), id);
    return index < 0 ? nullptr : &controls[index];
}

ScriptedDialog::Row* ScriptedDialog::FindRow(int id, int row) {
    return const_cast<Row*>(std::as_const(*this).FindRow(id, row));
}

const ScriptedDialog::Row* ScriptedDialog::FindRow(int id, int row) const {
    const Control* control = Find(id);
    // Negative or too-large row numbers give null rather than an out-of-range access.
    if (control == nullptr || row < 0 || row >= static_cast<int>(control->rows.size())) {
        return nullptr;
    }
    return &control->rows[row];
}

ScriptedDialog::Control* ScriptedDialog::Reachable(int id) {
    Control* control = Find(id);
    // Reachable is the single gate for user input: an ended dialog, a missing control, a disabled
    // one or a hidden one all refuse.
    if (ended || control == nullptr || !control->enabled || control->hidden) {
        return nullptr;
    }
    return control;
}
