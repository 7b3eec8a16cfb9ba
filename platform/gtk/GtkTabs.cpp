#include "platform/gtk/GtkTabs.h"

#include "common/TextEncoding.h"

GtkTabs::GtkTabs(std::function<void()> changed) : area(Gtk::ORIENTATION_VERTICAL) {
    tabs.set_show_border(false);
    tabs.set_scrollable(true);
    area.pack_start(tabs, false, false);
    tabs.signal_switch_page().connect([changed](Gtk::Widget*, guint) { changed(); });
}

GtkTabs::~GtkTabs() = default;

int GtkTabs::Append(const std::wstring& text) {
    auto& page = *pages.emplace_back(std::make_unique<Gtk::Box>());
    page.show();
    return tabs.append_page(page, WideToUtf8(text));
}

int GtkTabs::Selected() const {
    return tabs.get_current_page();
}
