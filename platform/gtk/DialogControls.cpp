/*
 * Builds GTK widgets for the plain controls of a dialog template and keeps a map from control id
 * to widget. Every getter and setter goes through that map. Make must be called on the controls in
 * template order. A group start ends the current radio group, and each radio button joins the
 * hidden button of its group, which SetChecked checks to clear the group. Widgets made by Make are
 * owned in `owned` and live as long as this object; widgets filed with File are only referenced.
 */
#include "platform/gtk/DialogControls.h"

#include <gdkmm/pixbufloader.h>
#include <gtkmm/button.h>
#include <gtkmm/entry.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>

#include <algorithm>

#include "common/ResourceData.h"
#include "common/TextEncoding.h"

namespace {

// Feeds the resource's raw bytes to a pixbuf loader, which works out the image format itself. Both
// write and close must succeed, since the image is only complete once the loader is closed. It
// returns a null pixbuf when the resource has no bytes or loading fails, and any error is freed so
// it does not leak.
Glib::RefPtr<Gdk::Pixbuf> LoadPicture(ControlKind kind, ResourceId resource) {
    ResourceBytes bytes = FindResourceBytes(
        kind == ControlKind::Icon ? ResourceKind::Icon : ResourceKind::Bitmap, resource);
    if (bytes.size == 0) {
        return {};
    }
    Glib::RefPtr<Gdk::PixbufLoader> loader = Gdk::PixbufLoader::create();
    GError* error = nullptr;
    bool read = gdk_pixbuf_loader_write(loader->gobj(), bytes.data, bytes.size, &error) &&
                gdk_pixbuf_loader_close(loader->gobj(), &error);
    if (error != nullptr) {
        g_error_free(error);
    }
    return read ? loader->get_pixbuf() : Glib::RefPtr<Gdk::Pixbuf>();
}

Gtk::Label* MakeText(const ControlTemplate& control, const Glib::ustring& text) {
    auto* label = new Gtk::Label(text);
    const bool centred = control.kind == ControlKind::CentredText;
    // Centred texts centre both the label within its space and its wrapped lines; other texts
    // align left.
    label->set_xalign(centred ? 0.5f : 0.0f);
    label->set_justify(centred ? Gtk::JUSTIFY_CENTER : Gtk::JUSTIFY_LEFT);
    label->set_line_wrap(true);
    // Four dialog units are one average character.
    label->set_max_width_chars(control.width / 4);
    return label;
}

Gtk::Entry* MakeEdit(const ControlTemplate& control, const Glib::ustring& text,
                     Gtk::Widget* before) {
    auto* entry = new Gtk::Entry();
    entry->set_text(text);
    // One character keeps the entry's own width request small, so the width the layout sets from
    // the template decides its size.
    entry->set_width_chars(1);
    // Enter in the entry activates the window's default button.
    entry->set_activates_default(true);
    entry->set_editable(!control.readOnly);
    // Only a label directly before the entry becomes its mnemonic label; any other widget before
    // it is ignored.
    if (auto* label = dynamic_cast<Gtk::Label*>(before)) {
        label->set_mnemonic_widget(*entry);
    }
    return entry;
}

Gtk::Image* MakeIcon(const ControlTemplate& control, const DialogUnits& units) {
    Glib::RefPtr<Gdk::Pixbuf> icon = LoadPicture(control.kind, control.resource);
    auto* image = new Gtk::Image(icon);
    // An icon shows at its own size at the left of its rectangle, and the rest of the rectangle
    // stays empty: the texts beside it start where the template puts them, in line with the
    // texts below it.
    const int iconWidth = icon ? icon->get_width() : 0;
    // Example: a 20-unit rectangle at 1.5 pixels per unit is 30 pixels. A 16-pixel icon gets a
    // 14-pixel margin, a 32-pixel icon gets max(0, -2) = 0, and a missing icon gets all 30.
    image->set_margin_end(std::max(0, units.X(control.width) - iconWidth));
    return image;
}

}  // namespace

Gtk::Widget* DialogControls::Make(const ControlTemplate& control, Gtk::Widget* before,
                                  const DialogUnits& units,
                                  const std::function<void(int id)>& pressed) {
    // A group start ends the previous radio group, so the next radio button makes a new hidden
    // button.
    if (control.groupStart) {
        groupNone = nullptr;
    }
    const Glib::ustring text = WideToUtf8(std::wstring(control.text));
    Gtk::Widget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::Text:
        case ControlKind::CentredText:
            widget = MakeText(control, text);
            break;
        case ControlKind::Edit:
            widget = MakeEdit(control, text, before);
            break;
        case ControlKind::RadioButton:
            widget = &MakeRadio(control);
            break;
        case ControlKind::PushButton: {
            auto* button = new Gtk::Button(text);
            const int id = control.id;
            // The id and the callback are captured by value, so the handler does not refer to
            // `control` after Make returns.
            button->signal_clicked().connect([pressed, id] { pressed(id); });
            // Only the template's default button may become the window's default. DialogLayout
            // grabs it once it is inside the window.
            button->set_can_default(control.isDefault);
            widget = button;
            break;
        }
        case ControlKind::Picture:
            widget = new Gtk::Image(LoadPicture(control.kind, control.resource));
            break;
        case ControlKind::Icon:
            widget = MakeIcon(control, units);
            break;
        case ControlKind::TabControl:
        case ControlKind::CheckList:
            // Nothing is made, owned or filed for these kinds here.
            return nullptr;
    }
    owned.emplace_back(widget);
    File(control.id, *widget);
    return widget;
}

// The hidden button is made at the first radio of each group and owned here. Every radio of the
// group records it in noneOfGroup, so SetChecked can clear the group by checking it.
Gtk::RadioButton& DialogControls::MakeRadio(const ControlTemplate& control) {
    auto* radio = new Gtk::RadioButton(WideToUtf8(std::wstring(control.text)));
    if (groupNone == nullptr) {
        groupNone = new Gtk::RadioButton();
        owned.emplace_back(groupNone);
    }
    Gtk::RadioButton::Group group = groupNone->get_group();
    radio->set_group(group);
    noneOfGroup[control.id] = groupNone;
    return *radio;
}

void DialogControls::File(int id, Gtk::Widget& widget) {
    // Controls without an id are not filed. A second control with the same id replaces the first
    // in the map.
    if (id != kNoControlId) {
        byId[id] = &widget;
    }
}

Gtk::Widget* DialogControls::Widget(int id) const {
    auto found = byId.find(id);
    return found != byId.end() ? found->second : nullptr;
}

bool DialogControls::Has(int id) const {
    return byId.count(id) != 0;
}

// Null both when the id is unknown and when its widget is not a T.
template <typename T>
T* DialogControls::Find(int id) const {
    return dynamic_cast<T*>(Widget(id));
}

void DialogControls::Enable(int id, bool enabled) {
    if (Gtk::Widget* widget = Widget(id)) {
        widget->set_sensitive(enabled);
    }
}

void DialogControls::Focus(int id) {
    // An entry that takes the focus would select its text, and the next key would replace it.
    if (auto* entry = Find<Gtk::Entry>(id)) {
        entry->grab_focus_without_selecting();
    } else if (Gtk::Widget* widget = Widget(id)) {
        widget->grab_focus();
    }
}

bool DialogControls::SetText(int id, const std::wstring& text) {
    // Entries are tried before labels. Any other widget, or an unknown id, returns false and
    // changes nothing.
    if (auto* entry = Find<Gtk::Entry>(id)) {
        entry->set_text(WideToUtf8(text));
        return true;
    }
    if (auto* label = Find<Gtk::Label>(id)) {
        label->set_text(WideToUtf8(text));
        return true;
    }
    return false;
}

std::wstring DialogControls::Text(int id) const {
    if (auto* entry = Find<Gtk::Entry>(id)) {
        return Utf8ToWide(entry->get_text().raw());
    }
    if (auto* label = Find<Gtk::Label>(id)) {
        return Utf8ToWide(label->get_text().raw());
    }
    return {};
}

void DialogControls::LimitText(int id, int maxLength) {
    if (auto* entry = Find<Gtk::Entry>(id)) {
        entry->set_max_length(maxLength);
    }
}

void DialogControls::SelectRange(int id, int start, int end) {
    if (auto* entry = Find<Gtk::Entry>(id)) {
        entry->select_region(start, end);
    }
}

// Since GTK keeps one button of each group checked, unchecking the active radio checks the group's
// hidden button instead. Unchecking a radio that is already unchecked does nothing.
void DialogControls::SetChecked(int id, bool checked) {
    auto* radio = Find<Gtk::RadioButton>(id);
    if (radio == nullptr) {
        return;
    }
    if (checked) {
        radio->set_active(true);
    } else if (radio->get_active()) {
        noneOfGroup[id]->set_active(true);
    }
}

bool DialogControls::IsChecked(int id) const {
    auto* radio = Find<Gtk::RadioButton>(id);
    return radio != nullptr && radio->get_active();
}
