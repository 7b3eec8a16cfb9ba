/*
 * Translates dialog templates and finds their controls by id or by radio group. TranslatedTemplate
 * points its template's caption, control texts and control span into its own vectors, so that
 * template is valid only while the object lives, and the object cannot be copied. The radio
 * helpers turn an id into a position with FindControl, then collect ids forward with
 * RadioGroupFrom.
 */
#include "dialogs/DialogTemplate.h"

namespace {

// The radio buttons from the control at `first` up to the next control that starts a group.
std::vector<int> RadioGroupFrom(const DialogTemplate& dialog, int first) {
    std::vector<int> ids;
    for (size_t i = first; i < dialog.controls.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        // The control at `first` belongs to the group even when it starts one; only a later group
        // start ends it.
        if (control.groupStart && static_cast<int>(i) != first) {
            break;
        }
        if (control.kind == ControlKind::RadioButton) {
            ids.push_back(control.id);
        }
    }
    return ids;
}

}  // namespace

TranslatedTemplate::TranslatedTemplate(const DialogTemplate& source)
    : controls(source.controls.begin(), source.controls.end()), translated(source) {
    // Every text is in place before the views into them are taken.
    texts.reserve(controls.size() + 1);
    texts.push_back(Translate(source.caption));
    for (const ControlTemplate& control : controls) {
        texts.push_back(Translate(control.text));
    }
    translated.caption = texts.front();
    for (size_t i = 0; i < controls.size(); ++i) {
        controls[i].text = texts[i + 1];
    }
    translated.controls = controls;
}

int FindControl(const DialogTemplate& dialog, int id) {
    // Static texts share this id, so it never matches any control.
    if (id == kNoControlId) {
        return -1;
    }
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        if (dialog.controls[i].id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<int> RadioGroupIds(const DialogTemplate& dialog, int firstId) {
    int first = FindControl(dialog, firstId);
    return first < 0 ? std::vector<int>() : RadioGroupFrom(dialog, first);
}

std::vector<int> RadioGroupHolding(const DialogTemplate& dialog, int id) {
    int start = FindControl(dialog, id);
    if (start < 0) {
        return {};
    }
    // Walks back to the nearest group start at or before the control, or else to the first
    // control. In the coordinates dialog, Yellow walks back to Black, and the group is the four
    // bunny buttons up to OK, with the pictures between skipped.
    while (start > 0 && !dialog.controls[start].groupStart) {
        --start;
    }
    return RadioGroupFrom(dialog, start);
}
