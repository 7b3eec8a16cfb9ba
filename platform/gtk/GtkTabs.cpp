#include "platform/gtk/GtkTabs.h"

#include "common/TextEncoding.h"

GtkTabs::GtkTabs(std::function<void()> changed) : area(Gtk::ORIENTATION_VERTICAL) {
    tabs.set_show_border(false);
    tabs.set_scrollable(true);
    area.pack_start(tabs, false, false);
    tabs.signal_switch_page().connect([changed](Gtk::Widget*, guint) { changed(); });
}

GtkTabs::~GtkTabs() {
    // The accessible of a page asks the notebook for the page's tab label while the page is
    // being taken out, when the page is no longer the notebook's, and GTK answers with a
    // critical warning. Without tabs shown it asks for no label. The dialog is closed by now.
    tabs.set_show_tabs(false);
}

int GtkTabs::Append(const std::wstring& text) {
    auto& page = *pages.emplace_back(std::make_unique<Gtk::Box>());
    page.show();
    return tabs.append_page(page, WideToUtf8(text));
}

int GtkTabs::Selected() const {
    return tabs.get_current_page();
}
