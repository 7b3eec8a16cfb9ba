// The game history's window as the players and their screen readers read it: the games and the
// players' statistics through the accessibility tree, sorted by a column, and the buttons acting
// on the game chosen, whatever the order shown.
#include <atk/atk.h>
#include <glibmm/main.h>
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/main.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/notebook.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>
#include <SFML/Window/Window.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/HistoryFolder.h"
#include "game/HistoryListing.h"
#include "platform/gtk/GtkHistoryWindow.h"
#include "platform/gtk/GtkSession.h"
#include "support/FileContents.h"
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

// Answers the first window of the kind `Dialog` that shows, as a player would: `answer` is asked
// at every tick while it shows until it says it answered. The export's questions are asked by
// modal runs of their own.
template <typename Dialog>
sigc::connection Answer(std::function<bool(Dialog&)> answer) {
    return Glib::signal_timeout().connect(
        [answer] {
            for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
                if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->get_visible()) {
                    return !answer(*dialog);
                }
            }
            return true;
        },
        20);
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

// What the file chooser of an export offered, and where the player then said to write.
struct ChooserSeen {
    std::string title;
    std::string suggestedName;
};

class HistoryExportTest : public HistoryWindowTest {
  protected:
    void SetUp() override {
        HistoryWindowTest::SetUp();
        char pattern[] = "/tmp/quendrel-history-export-XXXXXX";
        target = mkdtemp(pattern);
        // The games chosen, as the comma-separated values the game would give.
        HistoryActions actions;
        actions.csv = [](const std::vector<size_t>& games) {
            std::string csv = "games";
            for (size_t game : games) {
                csv += "," + std::to_string(game);
            }
            return csv + "\n";
        };
        history.Show(listing, actions);
        Settle();
    }
    void TearDown() override {
        HistoryWindowTest::TearDown();
        std::filesystem::remove_all(target);
    }

    // Chooses the rows shown at these places, presses the button and, in the file chooser that
    // opens, names `name` in `folder`.
    ChooserSeen Export(const std::vector<std::string>& rows, const std::string& button,
                       const std::filesystem::path& folder, const std::string& name) {
        Gtk::TreeView& games = *views[0];
        games.get_selection()->unselect_all();
        for (const std::string& row : rows) {
            games.get_selection()->select(Gtk::TreeModel::Path(row));
        }
        Settle();
        ChooserSeen seen;
        const std::string chosen = (folder / name).string();
        sigc::connection answer = Answer<Gtk::FileChooserDialog>(
            [&seen, folder, name, chosen](Gtk::FileChooserDialog& chooser) {
                if (seen.title.empty()) {
                    seen = {chooser.get_title(), chooser.get_current_name()};
                    chooser.set_current_folder(folder.string());
                    chooser.set_current_name(name);
                }
                // The chooser goes to the folder in its own time.
                if (chooser.get_filename() != chosen) {
                    return false;
                }
                chooser.response(Gtk::RESPONSE_ACCEPT);
                return true;
            });
        ButtonLabelled(button).clicked();
        answer.disconnect();
        return seen;
    }

    std::filesystem::path target;
};

TEST_F(HistoryExportTest, WritesTheChosenGamesAsCsvWhereThePlayersSay) {
    // The second and third rows shown: Ben's game put aside and Anna's.
    const ChooserSeen seen = Export({"1", "2"}, "Export as _CSV…", target, "ours.csv");
    EXPECT_EQ(seen.title, "Export as CSV");
    EXPECT_EQ(seen.suggestedName, "games.csv");
    EXPECT_EQ(Contents(target / "ours.csv"), "games,1,2\n");
}

TEST_F(HistoryExportTest, CopiesTheChosenSavedGameAsItIs) {
    const std::filesystem::path source = listing.games[2].file;
    ASSERT_FALSE(source.empty());
    const ChooserSeen seen = Export({"2"}, "Export the _saved game…", target, "anna.txt");
    EXPECT_EQ(seen.title, "Export the saved game");
    EXPECT_EQ(seen.suggestedName, source.filename().string());
    EXPECT_EQ(Contents(target / "anna.txt"), Contents(source));
    EXPECT_FALSE(Contents(source).empty());
}

// /proc: a folder where no file can be made, even by the system's administrator.
TEST_F(HistoryExportTest, SaysWhenTheFileCannotBeWritten) {
    for (const std::string button : {"Export as _CSV…", "Export the _saved game…"}) {
        std::string told;
        sigc::connection warning = Answer<Gtk::MessageDialog>([&told](Gtk::MessageDialog& box) {
            told =
                box.property_text().get_value() + " | " + box.property_secondary_text().get_value();
            box.response(Gtk::RESPONSE_OK);
            return true;
        });
        Export({"2"}, button, "/proc", "quendrel-games.csv");
        warning.disconnect();
        EXPECT_EQ(told, "The file could not be written. | /proc/quendrel-games.csv") << button;
    }
}

}  // namespace
