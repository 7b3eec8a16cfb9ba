// The game history's window as the players and their screen readers read it: the games and the
// players' statistics through the accessibility tree, sorted by a column, and the buttons acting
// on the game chosen, whatever the order shown.
#include <atk/atk.h>
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/main.h>
#include <gtkmm/notebook.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>
#include <SFML/Window/Window.hpp>

#include <string>
#include <vector>

#include "game/HistoryFolder.h"
#include "game/HistoryListing.h"
#include "platform/gtk/GtkHistoryWindow.h"
#include "platform/gtk/GtkSession.h"
#include "support/UtcTimeZone.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

template <typename Widget>
std::vector<Widget*> FindAll(Gtk::Widget& widget) {
    std::vector<Widget*> found;
    if (auto* match = dynamic_cast<Widget*>(&widget)) {
        found.push_back(match);
    }
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
        for (Gtk::Widget* child : container->get_children()) {
            for (Widget* inner : FindAll<Widget>(*child)) {
                found.push_back(inner);
            }
        }
    }
    return found;
}

Gtk::Window* HistoryWindow() {
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
        if (window->get_visible() && window->get_title() == "Game history") {
            return window;
        }
    }
    return nullptr;
}

// GTK's pending work done, as the program's loop does between frames.
void Settle() {
    for (int i = 0; i < 50; ++i) {
        while (Gtk::Main::events_pending()) {
            Gtk::Main::iteration(false);
        }
    }
}

// A list as the accessibility tree gives it: its column headers, then each row's cells by name.
Table ReadThroughAccessibility(Gtk::TreeView& view) {
    AtkObject* accessible = gtk_widget_get_accessible(GTK_WIDGET(view.gobj()));
    AtkTable* table = ATK_TABLE(accessible);
    Table read;
    const int rows = atk_table_get_n_rows(table);
    const int columns = atk_table_get_n_columns(table);
    std::vector<std::string> headings;
    for (int column = 0; column < columns; ++column) {
        AtkObject* heading = atk_table_get_column_header(table, column);
        headings.push_back(heading != nullptr ? atk_object_get_name(heading) : "");
    }
    read.push_back(headings);
    for (int row = 0; row < rows; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < columns; ++column) {
            AtkObject* cell = atk_table_ref_at(table, row, column);
            const char* name = cell != nullptr ? atk_object_get_name(cell) : nullptr;
            cells.push_back(name != nullptr ? name : "");
            if (cell != nullptr) {
                g_object_unref(cell);
            }
        }
        read.push_back(cells);
    }
    return read;
}

class HistoryWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        EnsureGtkStarted();
        listing = ListingOf(ReadHistory(*folder.store));
        HistoryActions actions;
        actions.view = [this](size_t game) { viewed.push_back(game); };
        actions.csv = [](const std::vector<size_t>&) { return std::string(); };
        history.Show(listing, actions);
        Settle();
        window = HistoryWindow();
        ASSERT_NE(window, nullptr);
        views = FindAll<Gtk::TreeView>(*window);
        ASSERT_EQ(views.size(), 2u);
    }
    void TearDown() override { history.Close(); }

    Gtk::Button& ButtonLabelled(const std::string& label) {
        for (Gtk::Button* button : FindAll<Gtk::Button>(*window)) {
            if (button->get_label() == label) {
                return *button;
            }
        }
        ADD_FAILURE() << "no button " << label;
        return *FindAll<Gtk::Button>(*window).front();
    }

    UtcTimeZone utc;
    HistoryFolder folder;
    HistoryListing listing;
    std::vector<size_t> viewed;
    sf::Window gameWindow{sf::VideoMode(300, 200), "game"};
    GtkHistoryWindow history{gameWindow};
    Gtk::Window* window = nullptr;
    std::vector<Gtk::TreeView*> views;
};

const std::vector<std::string> kGameHeadings = {"Date",    "Play time", "Rounds",
                                                "Bunnies", "Winner",    "State"};

TEST_F(HistoryWindowTest, ListsEveryGameNewestFirst) {
    const Table expected = {
        kGameHeadings,
        {"2026-03-04 08:00", "", "0", "", "", "Damaged: the file is damaged"},
        {"2026-03-03 10:00", "1 minutes", "1", "Red bunny 3, Black bunny (Ben) 1", "", "Put aside"},
        {"2026-03-02 20:00", "1 hour 5 minutes", "4", "Red bunny (Anna) 12, Black bunny 4", "Anna",
         "Finished"},
        {"2026-03-01 20:00", "20 minutes", "4", "Black bunny 4, Red bunny 4",
         "Black bunny, Red bunny", "Finished"},
    };
    EXPECT_EQ(ReadThroughAccessibility(*views[0]), expected);
}

// Sorted by play time, shortest first, the game chosen is still the one viewed.
TEST_F(HistoryWindowTest, SortsByAColumnAndViewsTheGameChosen) {
    Gtk::TreeView& games = *views[0];
    games.get_column(1)->clicked();
    Settle();
    const Table read = ReadThroughAccessibility(games);
    ASSERT_EQ(read.size(), 5u);
    const std::vector<std::string> order = {read[1][1], read[2][1], read[3][1], read[4][1]};
    EXPECT_EQ(order, (std::vector<std::string>{"", "1 minutes", "20 minutes", "1 hour 5 minutes"}));

    Gtk::Button& view = ButtonLabelled("_View");
    EXPECT_FALSE(view.get_sensitive());
    // The third row shown: the tied game, the listing's fourth.
    games.get_selection()->select(Gtk::TreeModel::Path("2"));
    Settle();
    EXPECT_TRUE(view.get_sensitive());
    view.clicked();
    EXPECT_EQ(viewed, std::vector<size_t>{3});
    // A damaged game cannot be viewed.
    games.get_selection()->unselect_all();
    games.get_selection()->select(Gtk::TreeModel::Path("0"));
    Settle();
    EXPECT_FALSE(view.get_sensitive());
}

TEST_F(HistoryWindowTest, ShowsEachPlayersStatisticsAndTheirTotals) {
    const Table expected = {
        {"Player", "Games", "Wins", "Average total", "Best total", "Points per round",
         "Time played"},
        {"Anna", "1", "1", "12.0", "12", "3.0", "1 hour 5 minutes"},
        {"Ben", "0", "0", "0.0", "0", "0.0", "1 minutes"},
        {"Black bunny", "2", "1", "4.0", "4", "1.0", "1 hour 25 minutes"},
        {"Red bunny", "1", "1", "4.0", "4", "1.0", "21 minutes"},
    };
    EXPECT_EQ(ReadThroughAccessibility(*views[1]), expected);
    std::vector<Gtk::DrawingArea*> charts = FindAll<Gtk::DrawingArea>(*window);
    ASSERT_EQ(charts.size(), 1u);
    AtkObject* chart = gtk_widget_get_accessible(GTK_WIDGET(charts[0]->gobj()));
    EXPECT_STREQ(atk_object_get_name(chart), "Chart of the totals");
    // The first player's, Anna's, one game.
    EXPECT_STREQ(atk_object_get_description(chart), "12");
}

}  // namespace
