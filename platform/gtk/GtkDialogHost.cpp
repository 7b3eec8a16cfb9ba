/*
 * Builds a GTK dialog window from a CDialog's template and relays between the two until the dialog
 * ends. The constructor starts GTK, makes every control through MakeControls, lays them out and
 * hooks the window's close signals. Run opens the dialog, runs the window modally unless the
 * dialog already ended while opening, and then closes the dialog. The shared `ended` flag is set
 * only by EndDialog. It stops every notice to the dialog once set, and it is the only thing that
 * lets a response close the window. The other methods pass requests on by control id; the tab and
 * list ones answer -1, 0, an empty text, nullopt or false when no such control was made under that
 * id.
 */
#include "platform/gtk/GtkDialogHost.h"

#include <gdkmm/display.h>

#include "common/TextEncoding.h"
#include "platform/gtk/GtkSession.h"
#include "platform/gtk/ModalRun.h"

namespace {

// GTK is started before the first widget is made.
Glib::ustring StartGtkForCaption(const DialogTemplate& dialog) {
    // The caption becomes the window's title, converted from wide text to UTF-8.
    EnsureGtkStarted();
    return WideToUtf8(std::wstring(dialog.caption));
}

}  // namespace

// Members are initialised in declaration order, and `layout` is declared last. So `controls`,
// `tabs`, `lists` and `ended` are ready when MakeControls runs inside its initialiser, and `units`
// is made from the window that already exists.
GtkDialogHost::GtkDialogHost(CDialog& dialog)
    : dialog(dialog),
      window(StartGtkForCaption(dialog.Template())),
      units(window),
      layout(dialog.Template(), units, MakeControls()) {
    window.set_resizable(false);
    Gtk::Box& content = *window.get_content_area();
    layout.Fill(content);
    content.show_all();

    // Connected with after set to false, so it runs before GTK's default handler. Answering true
    // stops the delete event, so the window is never closed here; Cancel only reaches the dialog.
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
            // EndDialog sets `ended` before calling response(), so its own emission passes; any
            // other response is stopped here and the modal run goes on.
            if (!ended) {
                g_signal_stop_emission_by_name(window.gobj(), "response");
            }
        },
        false);
}

GtkDialogHost::~GtkDialogHost() = default;

// Makes one widget for each template control, in template order, so placed[i] matches controls[i]
// for the layout. Tabs and check lists are kept in their own maps by id. Every other kind goes to
// DialogControls with the previous control's widget (null for the first) and a callback that sends
// its id as a command while the dialog has not ended.
std::vector<Gtk::Widget*> GtkDialogHost::MakeControls() {
    const std::span<const ControlTemplate> all = dialog.Template().controls;
    std::vector<Gtk::Widget*> placed(all.size());
    for (size_t index = 0; index < all.size(); ++index) {
        const ControlTemplate& control = all[index];
        if (control.kind == ControlKind::TabControl) {
            placed[index] = &MakeTabs(control.id).Area();
        } else if (control.kind == ControlKind::CheckList) {
            placed[index] = &MakeCheckList(control).Outer();
        } else {
            Gtk::Widget* before = index > 0 ? placed[index - 1] : nullptr;
            placed[index] = controls.Make(control, before, units, [this](int id) {
                if (!ended) {
                    dialog.Command(id);
                }
            });
        }
    }
    return placed;
}

// Assigning into the map under an id already used replaces and destroys the earlier tabs. The
// notebook is filed with `controls` under the same id.
GtkTabs& GtkDialogHost::MakeTabs(int id) {
    auto made = std::make_unique<GtkTabs>([this, id] {
        if (!ended) {
            dialog.TabChanged(id);
        }
    });
    controls.File(id, made->Notebook());
    return *(tabs[id] = std::move(made));
}

// The template's width and height go through `units` before the list is made, and the list's view
// is filed with `controls` under the control's id.
GtkCheckList& GtkDialogHost::MakeCheckList(const ControlTemplate& control) {
    const int id = control.id;
    GtkCheckList::Notices notices;
    notices.rowTicked = [this, id](int row) {
        if (!ended) {
            dialog.ListRowChanged(id, row);
        }
    };
    // Enter in the list presses the dialog's default button.
    notices.enterPressed = [this] { window.activate_default(); };
    auto made = std::make_unique<GtkCheckList>(units.X(control.width), units.Y(control.height),
                                               std::move(notices));
    controls.File(id, made->View());
    return *(lists[id] = std::move(made));
}

// If the dialog ends itself inside Open, the modal run is skipped. Close is called whichever way
// the run finished. The answer is the code given to EndDialog, or 0 when it was never called.
int GtkDialogHost::Run(sf::Window& owner) {
    dialog.Open(*this);
    if (!ended) {
        RunModalOver(window, owner);
    }
    dialog.Close();
    return ended ? result : 0;
}

GtkTabs* GtkDialogHost::FindTabs(int id) const {
    auto found = tabs.find(id);
    return found != tabs.end() ? found->second.get() : nullptr;
}

GtkCheckList* GtkDialogHost::FindList(int id) const {
    auto found = lists.find(id);
    return found != lists.end() ? found->second.get() : nullptr;
}

bool GtkDialogHost::HasControl(int id) const {
    return controls.Has(id);
}

void GtkDialogHost::EnableControl(int id, bool enabled) {
    controls.Enable(id, enabled);
}

void GtkDialogHost::SetFocus(int id) {
    controls.Focus(id);
}

void GtkDialogHost::SetCaption(const std::wstring& caption) {
    window.set_title(WideToUtf8(caption));
}

void GtkDialogHost::Beep() {
    Gdk::Display::get_default()->beep();
}

// From here on no command, tab or row notice reaches the dialog, and the response handler lets
// this response through.
void GtkDialogHost::EndDialog(int code) {
    ended = true;
    result = code;
    window.response(code);
}

bool GtkDialogHost::SetText(int id, const std::wstring& text) {
    return controls.SetText(id, text);
}

std::wstring GtkDialogHost::GetText(int id) const {
    return controls.Text(id);
}

void GtkDialogHost::LimitText(int id, int maxLength) {
    controls.LimitText(id, maxLength);
}

void GtkDialogHost::SelectRange(int id, int start, int end) {
    controls.SelectRange(id, start, end);
}

void GtkDialogHost::SetChecked(int id, bool checked) {
    controls.SetChecked(id, checked);
}

bool GtkDialogHost::IsChecked(int id) const {
    return controls.IsChecked(id);
}

int GtkDialogHost::AppendTab(int id, const std::wstring& text) {
    GtkTabs* found = FindTabs(id);
    // -1 when no tab control was made under this id.
    return found != nullptr ? found->Append(text) : -1;
}

int GtkDialogHost::SelectedTab(int id) const {
    GtkTabs* found = FindTabs(id);
    return found != nullptr ? found->Selected() : -1;
}

void GtkDialogHost::AddListColumn(int id, const std::wstring& title, int width) {
    if (GtkCheckList* list = FindList(id)) {
        list->AddColumn(title, width);
    }
}

int GtkDialogHost::AppendListRow(int id, const std::wstring& firstCell) {
    GtkCheckList* list = FindList(id);
    return list != nullptr ? list->AppendRow(firstCell) : -1;
}

int GtkDialogHost::ListRowCount(int id) const {
    GtkCheckList* list = FindList(id);
    // 0 rows, not -1, for an id with no list.
    return list != nullptr ? list->RowCount() : 0;
}

void GtkDialogHost::SetListCell(int id, int row, int column, const std::wstring& text) {
    if (GtkCheckList* list = FindList(id)) {
        list->SetCell(row, column, text);
    }
}

std::wstring GtkDialogHost::ListCell(int id, int row, int column) const {
    GtkCheckList* list = FindList(id);
    return list != nullptr ? list->Cell(row, column) : std::wstring();
}

void GtkDialogHost::SetListRowData(int id, int row, int data) {
    if (GtkCheckList* list = FindList(id)) {
        list->SetRowData(row, data);
    }
}

std::optional<int> GtkDialogHost::ListRowData(int id, int row) const {
    GtkCheckList* list = FindList(id);
    // nullopt both for an id with no list and for whatever the list answers for the row.
    return list != nullptr ? list->RowData(row) : std::nullopt;
}

void GtkDialogHost::SetListRowChecked(int id, int row, bool checked) {
    if (GtkCheckList* list = FindList(id)) {
        list->SetRowChecked(row, checked);
    }
}

bool GtkDialogHost::IsListRowChecked(int id, int row) const {
    GtkCheckList* list = FindList(id);
    // False for an id with no list.
    return list != nullptr && list->IsRowChecked(row);
}
