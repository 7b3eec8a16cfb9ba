/*
 * Tests the non-modal score sheet window of GtkScoreSheet. Each check calls Show or a close
 * action, then dispatches pending GTK work before it looks at the toolkit. SheetWindows finds the
 * shown windows by title, and Find walks a widget tree for the first widget of a type. ReadRows
 * turns the tree model back into SheetRow values, which are compared with ScoreSheetRows. The
 * window must show the sheet, carry the chart's description, follow a newer sheet in one window,
 * and close and reopen in each of four ways.
 */
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>
#include <SFML/Window/Window.hpp>

#include <functional>

#include "GtkKeys.h"
#include "common/TextEncoding.h"
#include "dialogs/ScoreSheetRows.h"
#include "platform/gtk/GtkScoreSheet.h"
#include "platform/gtk/GtkSession.h"
#include "record/SheetGame.h"
#include "support/NamedCases.h"

namespace {

using namespace sheet_game;

// The shown toplevel windows titled "Score sheet".
std::vector<Gtk::Window*> SheetWindows() {
    std::vector<Gtk::Window*> found;
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
        // Hidden windows are left out, so a sheet window that was only hidden after closing counts
        // as gone.
        if (window->get_visible() && window->get_title() == "Score sheet") {
            found.push_back(window);
        }
    }
    return found;
}

template <typename Widget>
Widget* Find(Gtk::Widget& widget) {
    // Pre-order and depth first: the widget itself is tested before its children, and the first
    // match wins. The result is null when nothing in the tree matches.
    if (auto* found = dynamic_cast<Widget*>(&widget)) {
        return found;
    }
    if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
        for (Gtk::Widget* child : container->get_children()) {
            if (Widget* found = Find<Widget>(*child)) {
                return found;
            }
        }
    }
    return nullptr;
}

// The rows of a tree as the sheet's rows, depth first.
void ReadRows(const Gtk::TreeModel::Children& children, int32_t depth,
              std::vector<SheetRow>& rows) {
    // Each row is pushed before its children, so the list comes out in pre-order, with depth
    // rising by one per level of nesting.
    for (const Gtk::TreeModel::Row& row : children) {
        SheetRow read;
        read.depth = depth;
        // Model columns 0 to 3 map in order to label, details, points and total. No strong flag is
        // read from the model.
        std::wstring* texts[] = {&read.label, &read.details, &read.points, &read.total};
        for (int column = 0; column < 4; ++column) {
            Glib::ustring text;
            row.get_value(column, text);
            *texts[column] = Utf8ToWide(text.raw());
        }
        rows.push_back(read);
        ReadRows(row.children(), depth + 1, rows);
    }
}

std::vector<SheetRow> Shown(Gtk::Window& window) {
    Gtk::TreeView* view = Find<Gtk::TreeView>(window);
    // EXPECT rather than ASSERT, so a missing view yields an empty list and the later comparison
    // fails with both row lists shown.
    EXPECT_NE(view, nullptr);
    std::vector<SheetRow> rows;
    if (view != nullptr) {
        ReadRows(view->get_model()->children(), 0, rows);
    }
    return rows;
}

std::vector<SheetRow> Expected(const ScoreSheet& sheet) {
    std::vector<SheetRow> rows = ScoreSheetRows(sheet);
    for (SheetRow& row : rows) {
        // ReadRows reads no strong flag, so it is cleared on the expected side and only the texts
        // and depths are compared.
        row.strong = false;
    }
    return rows;
}

void RunPendingWork() {
    // Show and the close actions only take effect in the toolkit once its queued work runs, so
    // each check follows this call.
    DispatchPendingGtkWork();
}

TEST(ScoreSheetWindow, ShowsTheSheetAndFollowsTheGameInOneWindow) {
    sf::Window owner(sf::VideoMode(400, 300), "Owner");
    GtkScoreSheet sheetWindow(owner);
    EXPECT_FALSE(sheetWindow.IsOpen());

    std::vector<Move> moves = WholeGame();
    // The first kUpToRound2City (10) moves of the whole game, so the sheet shows a game still
    // being played.
    moves.resize(kUpToRound2City);
    const ScoreSheet during = MakeScoreSheet(moves);
    sheetWindow.Show(during);
    RunPendingWork();
    EXPECT_TRUE(sheetWindow.IsOpen());
    std::vector<Gtk::Window*> windows = SheetWindows();
    ASSERT_EQ(windows.size(), 1u);
    // Not modal, so the game can go on while the sheet is open.
    EXPECT_FALSE(windows[0]->get_modal());
    EXPECT_EQ(Shown(*windows[0]), Expected(during));
    EXPECT_NE(Find<Gtk::DrawingArea>(*windows[0]), nullptr);
    const Glib::ustring description =
        Find<Gtk::DrawingArea>(*windows[0])->get_accessible()->get_description();
    // The chart area's accessible description must be the text ChartDescription gives for the same
    // sheet.
    EXPECT_EQ(Utf8ToWide(description.raw()), ChartDescription(during));

    const ScoreSheet after = MakeScoreSheet(WholeGame());
    // A second Show on an open sheet refills the same window rather than opening another, as the
    // count of one below requires.
    sheetWindow.Show(after);
    RunPendingWork();
    windows = SheetWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(Shown(*windows[0]), Expected(after));
}

struct CloseCase {
    const char* name;
    std::function<void(Gtk::Window&, GtkScoreSheet&)> close;
};

class ScoreSheetCloses : public testing::TestWithParam<CloseCase> {};

TEST_P(ScoreSheetCloses, AndOpensAgain) {
    sf::Window owner(sf::VideoMode(400, 300), "Owner");
    GtkScoreSheet sheetWindow(owner);
    const ScoreSheet sheet = MakeScoreSheet(WholeGame());
    // Run twice, so each way of closing must leave the sheet able to open again.
    for (int time = 0; time < 2; ++time) {
        sheetWindow.Show(sheet);
        RunPendingWork();
        std::vector<Gtk::Window*> windows = SheetWindows();
        ASSERT_EQ(windows.size(), 1u);
        GetParam().close(*windows[0], sheetWindow);
        RunPendingWork();
        EXPECT_FALSE(sheetWindow.IsOpen());
        EXPECT_TRUE(SheetWindows().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScoreSheetWindow, ScoreSheetCloses,
    testing::Values(
        CloseCase{"ByTheGame", [](Gtk::Window&, GtkScoreSheet& sheet) { sheet.Close(); }},
        CloseCase{"ByF2", [](Gtk::Window& window, GtkScoreSheet&) { SendKey(window, GDK_KEY_F2); }},
        CloseCase{"ByEscape",
                  [](Gtk::Window& window, GtkScoreSheet&) { SendKey(window, GDK_KEY_Escape); }},
        CloseCase{"ByTheCloseBox",
                  [](Gtk::Window& window, GtkScoreSheet&) {
                      // Builds a delete event, as the window manager sends for the close box, and
                      // hands it straight to GTK's dispatcher.
                      GdkEvent* event = gdk_event_new(GDK_DELETE);
                      // The extra reference is owned by the event, and gdk_event_free drops it
                      // again.
                      event->any.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
                      event->any.send_event = TRUE;
                      gtk_main_do_event(event);
                      gdk_event_free(event);
                  }}),
    CaseName());

}  // namespace
