#pragma once

#include <gtkmm/box.h>
#include <gtkmm/notebook.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A dialog's tabs. They choose what the controls below them show, and those controls belong to
// no page: every page is empty, and the controls stand in the area under the tabs.
class GtkTabs {
  public:
    // `changed` is told when another tab is selected.
    explicit GtkTabs(std::function<void()> changed);
    ~GtkTabs();
    GtkTabs(const GtkTabs&) = delete;
    GtkTabs& operator=(const GtkTabs&) = delete;

    // What stands in the dialog: the tabs, and below them the controls laid into it.
    Gtk::Box& Area() { return area; }
    Gtk::Notebook& Notebook() { return tabs; }

    // The index of the new tab, -1 when it could not be added.
    int Append(const std::wstring& text);
    // The selected tab, -1 when there is none.
    int Selected() const;

  private:
    // The pages outlive the notebook: a page that goes first leaves the notebook while it still
    // tells its page changes, to a dialog being taken down.
    std::vector<std::unique_ptr<Gtk::Box>> pages;
    Gtk::Box area;
    Gtk::Notebook tabs;
};
