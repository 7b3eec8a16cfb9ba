/*
 * Opens the Parchments dialog in a GTK host above an SFML owner window. Once the list view is laid
 * out, it checks that the list holds 38 rows and that every text fits its cell. It also checks
 * that the score column is exactly as wide as its header button's natural width. It then presses
 * Return, so that Run ends with kIdOk.
 */
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/treeview.h>
#include <SFML/Window/Window.hpp>

#include "GtkKeys.h"
#include "ListCells.h"
#include "board/Board.h"
#include "board/GameState.h"
#include "dialogs/ParchmentsDlg.h"
#include "platform/gtk/GtkDialogHost.h"
#include "platform/gtk/GtkSession.h"

namespace {

constexpr int kList = 1018;
constexpr int kScoreColumn = 3;  // after the check box, the name and the description

// The Parchments dialog on the real toolkit, every Parchment listed, as a player reads it.
TEST(ParchmentsListOnScreen, ShowsEveryTextWholeAndTheScoreColumnAsNarrowAsItsTitle) {
    sf::Window owner(sf::VideoMode(500, 400), "Owner");
    EnsureGtkStarted();
    Board board;
    InitBoard(board);
    GameState state;
    state.Reset();
    CParchmentsDlg dialog(board, state, true);
    GtkDialogHost host(dialog);
    auto& view = *dynamic_cast<Gtk::TreeView*>(host.Widget(kList));
    WhenLaidOut(view, [&] {
        ASSERT_EQ(view.get_model()->children().size(), 38u);
        ExpectEveryTextFitsItsCell(view);
        Gtk::TreeViewColumn& score = *view.get_column(kScoreColumn);
        int minimum = 0;
        int natural = 0;
        score.get_button()->get_preferred_width(minimum, natural);
        EXPECT_EQ(score.get_width(), natural);
        // The key is sent from inside the laid-out callback, so the dialog closes and Run below
        // returns kIdOk.
        SendKey(host.Window(), GDK_KEY_Return);
    });
    EXPECT_EQ(host.Run(owner), kIdOk);
}

}  // namespace
