#pragma once

#include <gtkmm/radiobutton.h>
#include <gtkmm/widget.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/DialogTemplate.h"
#include "platform/gtk/DialogUnits.h"

// A dialog's controls by id, and the widgets of its plain controls: texts, edit boxes, radio
// buttons in their groups, push buttons and pictures. Tabs and lists are made elsewhere and
// filed here under their ids.
class DialogControls {
  public:
    DialogControls() = default;
    DialogControls(const DialogControls&) = delete;
    DialogControls& operator=(const DialogControls&) = delete;

    // Makes the widget of a plain control and files it under its id; nothing for tabs and lists.
    // `before` is the widget of the control just before it in the template, if any: a text there
    // names an edit box, for screen readers too. `pressed` is told the id of a push button that
    // was clicked.
    Gtk::Widget* Make(const ControlTemplate& control, Gtk::Widget* before, const DialogUnits& units,
                      const std::function<void(int id)>& pressed);
    // Files a widget made elsewhere under its control's id.
    void File(int id, Gtk::Widget& widget);

    Gtk::Widget* Widget(int id) const;
    bool Has(int id) const;

    void Enable(int id, bool enabled);
    void Focus(int id);
    // Texts of static texts and edit boxes; writing fails when there is no such control.
    bool SetText(int id, const std::wstring& text);
    std::wstring Text(int id) const;
    void LimitText(int id, int maxLength);
    void SelectRange(int id, int start, int end);
    void SetChecked(int id, bool checked);
    bool IsChecked(int id) const;

  private:
    template <typename T>
    T* Find(int id) const;
    Gtk::RadioButton& MakeRadio(const ControlTemplate& control);

    std::vector<std::unique_ptr<Gtk::Widget>> owned;
    std::map<int, Gtk::Widget*> byId;
    // The hidden button of the radio group being made.
    Gtk::RadioButton* groupNone = nullptr;
    // Each radio button's hidden partner in its group, checked when none of the group's visible
    // buttons is: GTK always checks one button of a group.
    std::map<int, Gtk::RadioButton*> noneOfGroup;
};
