#include "platform/gtk/GtkDialogHost.h"

#include <gdk/gdkkeysyms.h>
#include <gdkmm/display.h>
#include <gdkmm/pixbufloader.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/cellrenderertext.h>
#include <gtkmm/entry.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/scrolledwindow.h>

#include <algorithm>
#include <array>

#include "common/ResourceData.h"
#include "common/TextEncoding.h"
#include "platform/gtk/DialogRows.h"
#include "platform/gtk/GtkSession.h"
#include "platform/gtk/ModalRun.h"

namespace {

constexpr int kMaxListColumns = 4;

// The model of a check list: the tick, the row's data and the texts of its columns.
struct ListColumns : Gtk::TreeModelColumnRecord {
    Gtk::TreeModelColumn<bool> checked;
    Gtk::TreeModelColumn<int> data;
    Gtk::TreeModelColumn<bool> hasData;
    std::array<Gtk::TreeModelColumn<Glib::ustring>, kMaxListColumns> texts;

    ListColumns() {
        add(checked);
        add(data);
        add(hasData);
        for (auto& text : texts) {
            add(text);
        }
    }
};

// GTK is started before the first widget is made.
Glib::ustring StartGtkForCaption(const DialogTemplate& dialog) {
    EnsureGtkStarted();
    return WideToUtf8(std::wstring(dialog.caption));
}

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

bool IsEnter(const GdkEventKey* key) {
    return key->keyval == GDK_KEY_Return || key->keyval == GDK_KEY_KP_Enter ||
           key->keyval == GDK_KEY_ISO_Enter;
}

}  // namespace

struct GtkDialogHost::CheckList {
    ListColumns columns;
    Glib::RefPtr<Gtk::ListStore> store = Gtk::ListStore::create(columns);
    Gtk::TreeView view;
    Gtk::TreeViewColumn* checkColumn = nullptr;
    int id = kNoControlId;
    // The width each text column asked for, in the order they were added.
    std::vector<int> askedWidths;
    // The text column that takes the room the others leave and wraps its texts; -1 for none.
    int wrappingColumn = -1;
};

GtkDialogHost::GtkDialogHost(CDialog& dialog)
    : dialog(dialog), window(StartGtkForCaption(dialog.Template())), units(window) {
    const DialogTemplate& dialogTemplate = dialog.Template();
    window.set_resizable(false);

    placed.resize(dialogTemplate.controls.size());
    for (size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        MakeControl(static_cast<int>(i));
    }
    Gtk::Box* content = window.get_content_area();
    auto* body = new Gtk::Box(Gtk::ORIENTATION_VERTICAL);
    widgets.emplace_back(body);
    FillRows(*body, -1);
    content->pack_start(*body, false, false);
    MakeButtonRow(*content);
    // As wide as the template; as tall as the controls need, since hidden ones take no room.
    content->set_size_request(units.X(dialogTemplate.width), -1);
    content->show_all();

    window.signal_delete_event().connect(
        [this](GdkEventAny*) {
            // Escape and the close box: the dialog decides whether that cancels it.
            if (!ended) {
                this->dialog.Command(kIdCancel);
            }
            return true;
        },
        false);
    // GtkDialog answers Escape and the close box with a response of its own before the handler
    // above is asked; only the dialog's own ending may close it.
    window.signal_response().connect(
        [this](int) {
            if (!ended) {
                g_signal_stop_emission_by_name(window.gobj(), "response");
            }
        },
        false);
}

GtkDialogHost::~GtkDialogHost() = default;

int GtkDialogHost::Run(sf::Window& owner) {
    dialog.Open(*this);
    if (!ended) {
        RunModalOver(window, owner);
    }
    dialog.Close();
    return ended ? result : 0;
}

Gtk::Widget* GtkDialogHost::Widget(int id) {
    auto found = byId.find(id);
    return found != byId.end() ? found->second : nullptr;
}

template <typename T>
T* GtkDialogHost::Find(int id) const {
    auto found = byId.find(id);
    return found != byId.end() ? dynamic_cast<T*>(found->second) : nullptr;
}

void GtkDialogHost::MakeControl(int index) {
    const ControlTemplate& control = dialog.Template().controls[index];
    if (control.groupStart) {
        groupNone = nullptr;
    }
    Glib::ustring text = WideToUtf8(std::wstring(control.text));
    Gtk::Widget* widget = nullptr;
    Gtk::Widget* outer = nullptr;
    switch (control.kind) {
        case ControlKind::Text:
        case ControlKind::CentredText: {
            auto* label = new Gtk::Label(text);
            bool centred = control.kind == ControlKind::CentredText;
            label->set_xalign(centred ? 0.5f : 0.0f);
            label->set_justify(centred ? Gtk::JUSTIFY_CENTER : Gtk::JUSTIFY_LEFT);
            label->set_line_wrap(true);
            // Four dialog units are one average character.
            label->set_max_width_chars(control.width / 4);
            widget = label;
            break;
        }
        case ControlKind::Edit: {
            auto* entry = new Gtk::Entry();
            entry->set_text(text);
            entry->set_width_chars(1);
            entry->set_activates_default(true);
            entry->set_editable(!control.readOnly);
            // The text just before an edit box names it, for screen readers too.
            if (auto* label = index > 0 ? dynamic_cast<Gtk::Label*>(placed[index - 1]) : nullptr) {
                label->set_mnemonic_widget(*entry);
            }
            widget = entry;
            break;
        }
        case ControlKind::RadioButton: {
            auto* radio = new Gtk::RadioButton(text);
            // GTK always checks one button of a group: a hidden one stands for "none".
            if (groupNone == nullptr) {
                groupNone = new Gtk::RadioButton();
                widgets.emplace_back(groupNone);
            }
            Gtk::RadioButton::Group group = groupNone->get_group();
            radio->set_group(group);
            noneOfGroup[control.id] = groupNone;
            widget = radio;
            break;
        }
        case ControlKind::PushButton: {
            auto* button = new Gtk::Button(text);
            int id = control.id;
            button->signal_clicked().connect([this, id] {
                if (!ended) {
                    dialog.Command(id);
                }
            });
            if (control.isDefault) {
                button->set_can_default(true);
            }
            widget = button;
            break;
        }
        case ControlKind::Picture:
            widget = new Gtk::Image(LoadPicture(control.kind, control.resource));
            break;
        case ControlKind::Icon: {
            Glib::RefPtr<Gdk::Pixbuf> icon = LoadPicture(control.kind, control.resource);
            widget = new Gtk::Image(icon);
            // An icon shows at its own size at the left of its rectangle, and the rest of the
            // rectangle stays empty: the texts beside it start where the template puts them,
            // in line with the texts below it.
            const int iconWidth = icon ? icon->get_width() : 0;
            widget->set_margin_end(std::max(0, units.X(control.width) - iconWidth));
            break;
        }
        case ControlKind::TabControl:
            outer = &MakeTabs(index);
            widget = byId[control.id];
            break;
        case ControlKind::CheckList:
            outer = &MakeCheckList(index);
            widget = &lists[control.id]->view;
            break;
    }
    if (outer == nullptr) {
        widgets.emplace_back(widget);
        outer = widget;
    }
    if (control.id != kNoControlId) {
        byId[control.id] = widget;
    }
    placed[index] = outer;
}

void GtkDialogHost::FillRows(Gtk::Box& box, int container) {
    const DialogTemplate& dialogTemplate = dialog.Template();
    std::vector<DialogRow> rows = ArrangeRows(dialogTemplate, container);
    if (rows.empty()) {
        return;
    }
    // Inside a container the rows keep their inset; the dialog's margins are its own.
    int left = dialogTemplate.width;
    for (const DialogRow& row : rows) {
        left = std::min(left, row.columns.front().left);
    }
    int right = dialogTemplate.width - left;
    if (container >= 0) {
        const ControlTemplate& outer = dialogTemplate.controls[container];
        left = outer.x;
        right = outer.x + outer.width;
    } else {
        box.set_margin_top(units.Y(rows.front().top));
        box.set_margin_start(units.X(left));
        box.set_margin_end(units.X(left));
    }
    int above = rows.front().top;
    for (const DialogRow& row : rows) {
        auto* line = new Gtk::Box(Gtk::ORIENTATION_HORIZONTAL);
        widgets.emplace_back(line);
        line->set_margin_top(units.Y(std::max(0, row.top - above)));
        int beside = left;
        for (const DialogColumn& column : row.columns) {
            Gtk::Widget& widget = PlaceColumn(column);
            widget.set_margin_start(units.X(std::max(0, column.left - beside)));
            line->pack_start(widget, false, false);
            beside = column.right;
        }
        line->set_margin_end(units.X(std::max(0, right - beside)));
        box.pack_start(*line, false, false);
        above = row.bottom;
    }
}

Gtk::Widget& GtkDialogHost::PlaceColumn(const DialogColumn& column) {
    const DialogTemplate& dialogTemplate = dialog.Template();
    Gtk::Box* stack = nullptr;
    if (column.controls.size() > 1) {
        stack = new Gtk::Box(Gtk::ORIENTATION_VERTICAL);
        widgets.emplace_back(stack);
        stack->set_valign(Gtk::ALIGN_START);
    }
    int above = dialogTemplate.controls[column.controls.front()].y;
    Gtk::Widget* last = nullptr;
    for (int index : column.controls) {
        const ControlTemplate& control = dialogTemplate.controls[index];
        last = placed[index];
        if (control.kind != ControlKind::Icon && control.kind != ControlKind::TabControl) {
            int width = 0;
            int height = 0;
            last->get_size_request(width, height);
            last->set_size_request(units.X(control.width), height);
        }
        if (control.kind == ControlKind::TabControl) {
            FillRows(dynamic_cast<Gtk::Box&>(*last), index);
        }
        if (stack != nullptr) {
            last->set_margin_top(units.Y(std::max(0, control.y - above)));
            last->set_margin_start(units.X(control.x - column.left));
            stack->pack_start(*last, false, false);
        } else {
            last->set_valign(Gtk::ALIGN_CENTER);
        }
        above = control.y + control.height;
    }
    return stack != nullptr ? *stack : *last;
}

void GtkDialogHost::MakeButtonRow(Gtk::Box& box) {
    auto* buttons = new Gtk::ButtonBox(Gtk::ORIENTATION_HORIZONTAL);
    widgets.emplace_back(buttons);
    buttons->set_layout(Gtk::BUTTONBOX_END);
    buttons->set_spacing(units.X(4));
    buttons->set_margin_start(units.X(7));
    buttons->set_margin_end(units.X(7));
    buttons->set_margin_top(units.Y(7));
    buttons->set_margin_bottom(units.Y(7));
    Gtk::Widget* defaultButton = nullptr;
    for (int index : ButtonRow(dialog.Template())) {
        const ControlTemplate& control = dialog.Template().controls[index];
        Gtk::Widget& button = *placed[index];
        button.set_size_request(units.X(control.width), -1);
        buttons->pack_start(button, false, false);
        if (control.isDefault) {
            defaultButton = &button;
        }
    }
    box.pack_end(*buttons, false, false);
    // Only a button inside the window can become its default.
    if (defaultButton != nullptr) {
        defaultButton->grab_default();
    }
}

Gtk::Widget& GtkDialogHost::MakeTabs(int index) {
    const ControlTemplate& control = dialog.Template().controls[index];
    // The tabs choose what the controls below them show; those controls belong to no page.
    auto* area = new Gtk::Box(Gtk::ORIENTATION_VERTICAL);
    auto* tabs = new Gtk::Notebook();
    widgets.emplace_back(area);
    widgets.emplace_back(tabs);
    tabs->set_show_border(false);
    tabs->set_scrollable(true);
    area->pack_start(*tabs, false, false);
    int id = control.id;
    tabs->signal_switch_page().connect([this, id](Gtk::Widget*, guint) {
        if (!ended) {
            dialog.TabChanged(id);
        }
    });
    byId[id] = tabs;
    return *area;
}

Gtk::Widget& GtkDialogHost::MakeCheckList(int index) {
    const ControlTemplate& control = dialog.Template().controls[index];
    auto list = std::make_unique<CheckList>();
    CheckList& made = *list;
    made.id = control.id;
    made.view.set_model(made.store);
    made.view.set_enable_search(false);
    made.view.set_headers_clickable(false);

    auto* tick = Gtk::manage(new Gtk::CellRendererToggle());
    tick->set_activatable(true);
    tick->signal_toggled().connect([this, &made](const Glib::ustring& path) {
        int row = Gtk::TreeModel::Path(path).front();
        SetRowChecked(made, row, !IsListRowChecked(made.id, row));
    });
    int column = made.view.append_column("", *tick);
    made.checkColumn = made.view.get_column(column - 1);
    made.checkColumn->add_attribute(tick->property_active(), made.columns.checked);

    made.view.signal_key_press_event().connect(
        [this, &made](GdkEventKey* key) {
            // Enter presses the dialog's default button, space ticks the row under the cursor.
            if (IsEnter(key)) {
                window.activate_default();
                return true;
            }
            if (key->keyval != GDK_KEY_space) {
                return false;
            }
            Gtk::TreeModel::Path path;
            Gtk::TreeViewColumn* focusColumn = nullptr;
            made.view.get_cursor(path, focusColumn);
            if (!path.empty()) {
                SetRowChecked(made, path.front(), !IsListRowChecked(made.id, path.front()));
            }
            return true;
        },
        false);
    made.view.signal_row_activated().connect(
        [this, &made](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn* activated) {
            if (activated != made.checkColumn) {
                SetRowChecked(made, path.front(), !IsListRowChecked(made.id, path.front()));
            }
        });

    auto* scroller = new Gtk::ScrolledWindow();
    widgets.emplace_back(scroller);
    scroller->set_shadow_type(Gtk::SHADOW_IN);
    scroller->set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    scroller->set_size_request(units.X(control.width), units.Y(control.height));
    scroller->add(made.view);
    lists[control.id] = std::move(list);
    return *scroller;
}

void GtkDialogHost::SetRowChecked(CheckList& list, int row, bool checked) {
    Gtk::TreeModel::iterator found = FindRow(list.id, row);
    if (!found || (*found)[list.columns.checked] == checked) {
        return;
    }
    (*found)[list.columns.checked] = checked;
    if (!ended) {
        dialog.ListRowChanged(list.id, row);
    }
}

GtkDialogHost::CheckList* GtkDialogHost::FindList(int id) const {
    auto found = lists.find(id);
    return found != lists.end() ? found->second.get() : nullptr;
}

Gtk::TreeModel::iterator GtkDialogHost::FindRow(int id, int row) const {
    CheckList* list = FindList(id);
    if (list == nullptr || row < 0 || row >= static_cast<int>(list->store->children().size())) {
        return {};
    }
    return list->store->children()[row];
}

bool GtkDialogHost::HasControl(int id) const {
    return byId.count(id) != 0;
}

void GtkDialogHost::EnableControl(int id, bool enabled) {
    if (Gtk::Widget* widget = Find<Gtk::Widget>(id)) {
        widget->set_sensitive(enabled);
    }
}

void GtkDialogHost::SetFocus(int id) {
    // An entry that takes the focus would select its text, and the next key would replace it.
    if (auto* entry = Find<Gtk::Entry>(id)) {
        entry->grab_focus_without_selecting();
    } else if (Gtk::Widget* widget = Find<Gtk::Widget>(id)) {
        widget->grab_focus();
    }
}

void GtkDialogHost::SetCaption(const std::wstring& caption) {
    window.set_title(WideToUtf8(caption));
}

void GtkDialogHost::Beep() {
    Gdk::Display::get_default()->beep();
}

void GtkDialogHost::EndDialog(int code) {
    ended = true;
    result = code;
    window.response(code);
}

bool GtkDialogHost::SetText(int id, const std::wstring& text) {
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

std::wstring GtkDialogHost::GetText(int id) const {
    if (auto* entry = Find<Gtk::Entry>(id)) {
        return Utf8ToWide(entry->get_text().raw());
    }
    if (auto* label = Find<Gtk::Label>(id)) {
        return Utf8ToWide(label->get_text().raw());
    }
    return {};
}

void GtkDialogHost::LimitText(int id, int maxLength) {
    if (auto* entry = Find<Gtk::Entry>(id)) {
        entry->set_max_length(maxLength);
    }
}

void GtkDialogHost::SelectRange(int id, int start, int end) {
    if (auto* entry = Find<Gtk::Entry>(id)) {
        entry->select_region(start, end);
    }
}

void GtkDialogHost::SetChecked(int id, bool checked) {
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

bool GtkDialogHost::IsChecked(int id) const {
    auto* radio = Find<Gtk::RadioButton>(id);
    return radio != nullptr && radio->get_active();
}

int GtkDialogHost::AppendTab(int id, const std::wstring& text) {
    auto* tabs = Find<Gtk::Notebook>(id);
    if (tabs == nullptr) {
        return -1;
    }
    auto* page = new Gtk::Box();
    widgets.emplace_back(page);
    page->show();
    return tabs->append_page(*page, WideToUtf8(text));
}

int GtkDialogHost::SelectedTab(int id) const {
    auto* tabs = Find<Gtk::Notebook>(id);
    return tabs != nullptr ? tabs->get_current_page() : -1;
}

void GtkDialogHost::AddListColumn(int id, const std::wstring& title, int width) {
    CheckList* list = FindList(id);
    // The first column is the check box.
    int column = list != nullptr ? static_cast<int>(list->view.get_n_columns()) - 1 : -1;
    if (column < 0 || column >= kMaxListColumns) {
        return;
    }
    auto* renderer = Gtk::manage(new Gtk::CellRendererText());
    list->view.append_column(WideToUtf8(title), *renderer);
    Gtk::TreeViewColumn* added = list->view.get_column(column + 1);
    added->add_attribute(renderer->property_text(), list->columns.texts[column]);
    added->property_width().signal_changed().connect(
        [this, list, column] { WrapToColumn(*list, column); });
    list->askedWidths.push_back(width);
    ArrangeListColumns(*list);
}

// Nothing a list shows may be cut off: every column is as wide as its title and its widest text,
// except the one that asked for the most room, which takes what the others leave and wraps its
// texts into as many lines as they need.
void GtkDialogHost::ArrangeListColumns(CheckList& list) {
    const std::vector<int>& asked = list.askedWidths;
    list.wrappingColumn =
        static_cast<int>(std::max_element(asked.begin(), asked.end()) - asked.begin());
    for (int column = 0; column < static_cast<int>(asked.size()); ++column) {
        Gtk::TreeViewColumn& shown = *list.view.get_column(column + 1);
        const bool wraps = column == list.wrappingColumn;
        shown.set_expand(wraps);
        shown.set_sizing(wraps ? Gtk::TREE_VIEW_COLUMN_FIXED : Gtk::TREE_VIEW_COLUMN_AUTOSIZE);
        if (wraps) {
            shown.set_fixed_width(asked[column]);
        }
    }
}

void GtkDialogHost::WrapToColumn(CheckList& list, int column) {
    if (column != list.wrappingColumn) {
        return;
    }
    Gtk::TreeViewColumn& shown = *list.view.get_column(column + 1);
    auto* renderer = dynamic_cast<Gtk::CellRendererText*>(shown.get_cells().front());
    // A cell is the column less the list's spacing between columns, the text the cell less its
    // padding.
    int separator = 0;
    list.view.get_style_property("horizontal-separator", separator);
    int xpad = 0;
    int ypad = 0;
    renderer->get_padding(xpad, ypad);
    const int wrapWidth = std::max(1, shown.get_width() - separator - 2 * xpad);
    if (renderer->property_wrap_width() == wrapWidth) {
        return;
    }
    renderer->property_wrap_mode() = Pango::WRAP_WORD_CHAR;
    renderer->property_wrap_width() = wrapWidth;
    // The rows are measured again with the new width.
    shown.queue_resize();
}

int GtkDialogHost::AppendListRow(int id, const std::wstring& firstCell) {
    CheckList* list = FindList(id);
    if (list == nullptr) {
        return -1;
    }
    Gtk::TreeModel::Row row = *list->store->append();
    row[list->columns.texts[0]] = WideToUtf8(firstCell);
    return static_cast<int>(list->store->children().size()) - 1;
}

int GtkDialogHost::ListRowCount(int id) const {
    CheckList* list = FindList(id);
    return list != nullptr ? static_cast<int>(list->store->children().size()) : 0;
}

void GtkDialogHost::SetListCell(int id, int row, int column, const std::wstring& text) {
    Gtk::TreeModel::iterator found = FindRow(id, row);
    if (found && column >= 0 && column < kMaxListColumns) {
        (*found)[FindList(id)->columns.texts[column]] = WideToUtf8(text);
    }
}

std::wstring GtkDialogHost::ListCell(int id, int row, int column) const {
    Gtk::TreeModel::iterator found = FindRow(id, row);
    if (!found || column < 0 || column >= kMaxListColumns) {
        return {};
    }
    Glib::ustring text = (*found)[FindList(id)->columns.texts[column]];
    return Utf8ToWide(text.raw());
}

void GtkDialogHost::SetListRowData(int id, int row, int data) {
    if (Gtk::TreeModel::iterator found = FindRow(id, row)) {
        (*found)[FindList(id)->columns.data] = data;
        (*found)[FindList(id)->columns.hasData] = true;
    }
}

std::optional<int> GtkDialogHost::ListRowData(int id, int row) const {
    Gtk::TreeModel::iterator found = FindRow(id, row);
    if (!found || !(*found)[FindList(id)->columns.hasData]) {
        return std::nullopt;
    }
    return (*found)[FindList(id)->columns.data];
}

void GtkDialogHost::SetListRowChecked(int id, int row, bool checked) {
    if (CheckList* list = FindList(id)) {
        SetRowChecked(*list, row, checked);
    }
}

bool GtkDialogHost::IsListRowChecked(int id, int row) const {
    Gtk::TreeModel::iterator found = FindRow(id, row);
    return found && (*found)[FindList(id)->columns.checked];
}
