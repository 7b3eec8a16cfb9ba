/*
 * Shows the game history in a non-modal GTK window with two notebook pages, games and player
 * statistics, built on the first Show and reused after. Show copies the listing and the caller's
 * actions into the shared Widgets, refills both list stores and the chart's player choice, and
 * shows or raises the window beside the game window. Each game row carries its index into the
 * listing, so the selection maps back to listing rows however the view is sorted. The view, resume
 * and export buttons act on those indexes through the stored actions. Close only hides the window,
 * keeping the widgets for the next Show.
 */
#include "platform/gtk/GtkHistoryWindow.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/box.h>
#include <gtkmm/button.h>
#include <gtkmm/buttonbox.h>
#include <gtkmm/comboboxtext.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/filechooserdialog.h>
#include <gtkmm/label.h>
#include <gtkmm/liststore.h>
#include <gtkmm/messagedialog.h>
#include <gtkmm/notebook.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/TextEncoding.h"
#include "common/Texts.h"
#include "common/Translation.h"
#include "platform/gtk/GtkSession.h"
#include "platform/gtk/HistoryChart.h"
#include "platform/gtk/ModalRun.h"
#include "platform/gtk/WindowOwnership.h"

namespace {

// The window's default size in pixels.
constexpr int kWidth = 900;
constexpr int kHeight = 520;
// Only the chart's height is requested; its width follows the page.
constexpr int kChartHeight = 220;

Glib::ustring Utf8(const std::wstring& text) {
    return WideToUtf8(text);
}

// Translates the English text first, then converts the result to UTF-8 for GTK.
Glib::ustring Translated(std::wstring_view english) {
    return WideToUtf8(Translate(english));
}

// The games' list: each shown text, and what the date and play time sort by.
class GameColumns : public Gtk::TreeModelColumnRecord {
  public:
    // Only the first six columns are shown. `when` and `played` are only sort keys, and `index`
    // maps a row back to the listing.
    GameColumns() {
        add(date);
        add(playTime);
        add(rounds);
        add(bunnies);
        add(winner);
        add(state);
        add(when);
        add(played);
        add(index);
    }
    Gtk::TreeModelColumn<Glib::ustring> date, playTime;
    Gtk::TreeModelColumn<int> rounds;
    Gtk::TreeModelColumn<Glib::ustring> bunnies, winner, state;
    // Raw numbers, so the date and play-time columns sort by time rather than by their text.
    Gtk::TreeModelColumn<gint64> when, played;
    Gtk::TreeModelColumn<guint> index;  // the game's place in the listing
};

// One row for each player. Average, points per round and play time are text as given, so those
// columns sort by their text, not by value.
class PlayerColumns : public Gtk::TreeModelColumnRecord {
  public:
    PlayerColumns() {
        add(player);
        add(games);
        add(wins);
        add(average);
        add(best);
        add(perRound);
        add(playTime);
    }
    Gtk::TreeModelColumn<Glib::ustring> player;
    Gtk::TreeModelColumn<int> games, wins;
    Gtk::TreeModelColumn<Glib::ustring> average;
    Gtk::TreeModelColumn<int> best;
    Gtk::TreeModelColumn<Glib::ustring> perRound, playTime;
};

// Draws `totals` through DrawTotalsChart at the area's current size on each redraw; answering true
// marks the draw as handled.
class ChartArea : public Gtk::DrawingArea {
  public:
    std::vector<int32_t> totals;

  protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
        DrawTotalsChart(cr, totals, get_allocated_width(), get_allocated_height());
        return true;
    }
};

// Adds a column showing `shown`, sorted by `sortedBy`, headed by its translated heading.
template <typename Shown, typename Sorted>
void AddColumn(Gtk::TreeView& view, std::wstring_view heading,
               const Gtk::TreeModelColumn<Shown>& shown,
               const Gtk::TreeModelColumn<Sorted>& sortedBy) {
    // append_column answers the new number of columns, so the new column sits at count - 1.
    const int count = view.append_column(Translated(heading), shown);
    Gtk::TreeViewColumn* column = view.get_column(count - 1);
    // The header becomes clickable and sorts the store by `sortedBy`, which may differ from the
    // column shown.
    column->set_sort_column(sortedBy);
    column->set_resizable(true);
}

}  // namespace

// Every widget of the window, with the listing and actions from the last Show. It is owned through
// `widgets`, so it is made once and lives as long as this object.
struct GtkHistoryWindow::Widgets {
    Gtk::Window window;
    Gtk::Notebook tabs;
    // The games.
    Gtk::Box gamesPage{Gtk::ORIENTATION_VERTICAL, 6};
    Gtk::ScrolledWindow gamesScroll;
    GameColumns gameColumns;
    Glib::RefPtr<Gtk::ListStore> games = Gtk::ListStore::create(gameColumns);
    Gtk::TreeView gamesView{games};
    Gtk::ButtonBox buttons{Gtk::ORIENTATION_HORIZONTAL};
    Gtk::Button view, resume, exportCsv, exportRecord;
    // The players.
    Gtk::Box playersPage{Gtk::ORIENTATION_VERTICAL, 6};
    Gtk::ScrolledWindow playersScroll;
    PlayerColumns playerColumns;
    Glib::RefPtr<Gtk::ListStore> players = Gtk::ListStore::create(playerColumns);
    Gtk::TreeView playersView{players};
    Gtk::Label totalTime;
    Gtk::Box chartRow{Gtk::ORIENTATION_HORIZONTAL, 6};
    Gtk::Label chartLabel;
    Gtk::ComboBoxText chartPlayer;
    ChartArea chart;

    // A copy of the last listing. Selected rows and the chart's choice are looked up in it by
    // index after the stores are filled.
    HistoryListing listing;
    HistoryActions actions;

    // The buttons that act on the games chosen, usable when they can.
    void ShowChoice() {
        // View and resume need exactly one game whose listing row allows it; CSV export needs any
        // choice; the saved-game export needs one game with a file. `chosen.front()` is read only
        // when `one` holds, since && stops first.
        const std::vector<size_t> chosen = Chosen();
        const bool one = chosen.size() == 1;
        view.set_sensitive(one && listing.games[chosen.front()].canView);
        resume.set_sensitive(one && listing.games[chosen.front()].canResume);
        exportCsv.set_sensitive(!chosen.empty());
        exportRecord.set_sensitive(one && !listing.games[chosen.front()].file.empty());
    }

    // Maps each selected path through the `index` column, so the answer indexes `listing.games`
    // whatever the sort order.
    std::vector<size_t> Chosen() const {
        std::vector<size_t> chosen;
        for (const Gtk::TreeModel::Path& path : gamesView.get_selection()->get_selected_rows()) {
            const Gtk::TreeModel::Row row = *games->get_iter(path);
            chosen.push_back(row[gameColumns.index]);
        }
        return chosen;
    }
};

GtkHistoryWindow::GtkHistoryWindow(sf::Window& gameWindow) : gameWindow(gameWindow) {}

GtkHistoryWindow::~GtkHistoryWindow() = default;

void GtkHistoryWindow::MakeWidgets() {
    widgets = std::make_unique<Widgets>();
    Widgets& w = *widgets;
    w.window.set_default_size(kWidth, kHeight);
    // Answering true stops the default destroy, so the close box only hides the window through
    // Close and the widgets stay for the next Show.
    w.window.signal_delete_event().connect([this](GdkEventAny*) {
        Close();
        return true;
    });
    w.window.signal_key_press_event().connect([this](GdkEventKey* key) {
        // Both h and H are accepted, since Shift or Caps Lock changes the keyval. Answering false
        // lets other keys reach the focused widget.
        const bool ctrlH = (key->state & GDK_CONTROL_MASK) != 0 &&
                           (key->keyval == GDK_KEY_h || key->keyval == GDK_KEY_H);
        if (ctrlH || key->keyval == GDK_KEY_Escape) {
            Close();
            return true;
        }
        return false;
    });

    // TRANSLATORS: the columns of the history's list of games.
    AddColumn(w.gamesView, N_(L"Date"), w.gameColumns.date, w.gameColumns.when);
    AddColumn(w.gamesView, N_(L"Play time"), w.gameColumns.playTime, w.gameColumns.played);
    AddColumn(w.gamesView, N_(L"Rounds"), w.gameColumns.rounds, w.gameColumns.rounds);
    AddColumn(w.gamesView, N_(L"Bunnies"), w.gameColumns.bunnies, w.gameColumns.bunnies);
    AddColumn(w.gamesView, N_(L"Winner"), w.gameColumns.winner, w.gameColumns.winner);
    AddColumn(w.gamesView, N_(L"State"), w.gameColumns.state, w.gameColumns.state);
    // Several games can be chosen so CSV export can take them all; view and resume still need
    // exactly one.
    w.gamesView.get_selection()->set_mode(Gtk::SELECTION_MULTIPLE);
    w.gamesView.get_accessible()->set_name(Translated(N_(L"Games")));
    w.gamesScroll.add(w.gamesView);
    w.gamesScroll.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    w.gamesPage.pack_start(w.gamesScroll, Gtk::PACK_EXPAND_WIDGET);

    // TRANSLATORS: the history's buttons; the letter after "_" presses the button with Alt.
    w.view.set_label(Translated(N_(L"_View")));
    w.resume.set_label(Translated(N_(L"_Resume")));
    w.exportCsv.set_label(Translated(N_(L"Export as _CSV…")));
    w.exportRecord.set_label(Translated(N_(L"Export the _saved game…")));
    for (Gtk::Button* button : {&w.view, &w.resume, &w.exportCsv, &w.exportRecord}) {
        button->set_use_underline(true);
        w.buttons.pack_start(*button);
    }
    w.buttons.set_layout(Gtk::BUTTONBOX_END);
    w.buttons.set_spacing(6);
    w.gamesPage.pack_start(w.buttons, Gtk::PACK_SHRINK);
    w.gamesPage.set_border_width(6);
    // These handlers check the choice count and whether the action was given again, apart from the
    // sensitivity that ShowChoice sets.
    w.view.signal_clicked().connect([this] {
        const std::vector<size_t> chosen = widgets->Chosen();
        if (chosen.size() == 1 && widgets->actions.view) {
            widgets->actions.view(chosen.front());
        }
    });
    w.resume.signal_clicked().connect([this] {
        const std::vector<size_t> chosen = widgets->Chosen();
        if (chosen.size() == 1 && widgets->actions.resume) {
            widgets->actions.resume(chosen.front());
        }
    });
    // True writes the chosen games as CSV; false copies the one chosen game's saved file.
    w.exportCsv.signal_clicked().connect([this] { Export(true); });
    w.exportRecord.signal_clicked().connect([this] { Export(false); });
    w.gamesView.get_selection()->signal_changed().connect([this] { widgets->ShowChoice(); });
    // A double click views the game it was on.
    w.gamesView.signal_row_activated().connect(
        [this](const Gtk::TreeModel::Path& path, Gtk::TreeViewColumn*) {
            // The double-clicked row becomes the only selection before view is clicked, so Chosen
            // answers just that game.
            widgets->gamesView.get_selection()->unselect_all();
            widgets->gamesView.get_selection()->select(path);
            widgets->view.clicked();
        });

    // TRANSLATORS: the columns of the history's statistics, one row for each player.
    AddColumn(w.playersView, N_(L"Player"), w.playerColumns.player, w.playerColumns.player);
    AddColumn(w.playersView, N_(L"Games"), w.playerColumns.games, w.playerColumns.games);
    AddColumn(w.playersView, N_(L"Wins"), w.playerColumns.wins, w.playerColumns.wins);
    AddColumn(w.playersView, N_(L"Average total"), w.playerColumns.average,
              w.playerColumns.average);
    AddColumn(w.playersView, N_(L"Best total"), w.playerColumns.best, w.playerColumns.best);
    AddColumn(w.playersView, N_(L"Points per round"), w.playerColumns.perRound,
              w.playerColumns.perRound);
    AddColumn(w.playersView, N_(L"Time played"), w.playerColumns.playTime,
              w.playerColumns.playTime);
    w.playersView.get_accessible()->set_name(Translated(N_(L"Statistics")));
    w.playersScroll.add(w.playersView);
    w.playersScroll.set_policy(Gtk::POLICY_AUTOMATIC, Gtk::POLICY_AUTOMATIC);
    w.playersPage.pack_start(w.playersScroll, Gtk::PACK_EXPAND_WIDGET);
    w.totalTime.set_xalign(0);
    w.playersPage.pack_start(w.totalTime, Gtk::PACK_SHRINK);
    // TRANSLATORS: before the list of players whose totals the chart shows.
    w.chartLabel.set_text_with_mnemonic(Translated(N_(L"_Totals of:")));
    // Alt with the marked letter moves the focus to the player choice.
    w.chartLabel.set_mnemonic_widget(w.chartPlayer);
    w.chartRow.pack_start(w.chartLabel, Gtk::PACK_SHRINK);
    w.chartRow.pack_start(w.chartPlayer, Gtk::PACK_SHRINK);
    w.playersPage.pack_start(w.chartRow, Gtk::PACK_SHRINK);
    w.chart.set_size_request(-1, kChartHeight);
    w.playersPage.pack_start(w.chart, Gtk::PACK_SHRINK);
    w.playersPage.set_border_width(6);
    // Any change of the active player redraws the chart, including the changes Show makes while
    // refilling the choice.
    w.chartPlayer.signal_changed().connect([this] { ShowChart(); });

    w.tabs.append_page(w.gamesPage, Translated(N_(L"Games")));
    w.tabs.append_page(w.playersPage, Translated(N_(L"Statistics")));
    w.window.add(w.tabs);
    // show_all marks the children visible, but the window itself stays hidden until Show, so
    // IsOpen answers false until then.
    w.tabs.show_all();
}

// Can be called again while the window is open: the lists are refilled in place and the window is
// only raised.
void GtkHistoryWindow::Show(const HistoryListing& listing, HistoryActions actions) {
    EnsureGtkStarted();
    if (!widgets) {
        MakeWidgets();
    }
    Widgets& w = *widgets;
    w.listing = listing;
    w.actions = std::move(actions);
    w.window.set_title(Translated(N_(L"Game history")));
    // Resume is hidden, not just greyed, when no resume action is given.
    w.resume.set_visible(static_cast<bool>(w.actions.resume));

    w.games->clear();
    for (size_t i = 0; i < listing.games.size(); ++i) {
        const HistoryListRow& game = listing.games[i];
        Gtk::TreeModel::Row row = *w.games->append();
        row[w.gameColumns.date] = Utf8(game.date);
        row[w.gameColumns.playTime] = Utf8(game.playTime);
        row[w.gameColumns.rounds] = game.rounds;
        row[w.gameColumns.bunnies] = Utf8(game.bunnies);
        row[w.gameColumns.winner] = Utf8(game.winner);
        row[w.gameColumns.state] = Utf8(game.state);
        row[w.gameColumns.when] = game.when;
        row[w.gameColumns.played] = game.playedMilliseconds;
        // The listing position i is stored with the row, so Chosen still finds the game after any
        // sort.
        row[w.gameColumns.index] = static_cast<guint>(i);
    }
    // Newest first, as the listing comes, until the players sort by another column.
    w.games->set_sort_column(w.gameColumns.when, Gtk::SORT_DESCENDING);
    // Cleared because the old indexes may point to other games in the new listing; ShowChoice then
    // greys the buttons that need a choice.
    w.gamesView.get_selection()->unselect_all();
    w.ShowChoice();

    w.players->clear();
    // The charted player's name is kept across remove_all. If that name is gone, the first player
    // is charted; with no players none is, and ShowChart draws an empty chart.
    const Glib::ustring charted = w.chartPlayer.get_active_text();
    w.chartPlayer.remove_all();
    for (const HistoryPlayerRow& player : listing.players) {
        Gtk::TreeModel::Row row = *w.players->append();
        row[w.playerColumns.player] = Utf8(player.player);
        row[w.playerColumns.games] = player.games;
        row[w.playerColumns.wins] = player.wins;
        row[w.playerColumns.average] = Utf8(player.averageTotal);
        row[w.playerColumns.best] = player.bestTotal;
        row[w.playerColumns.perRound] = Utf8(player.pointsPerRound);
        row[w.playerColumns.playTime] = Utf8(player.playTime);
        w.chartPlayer.append(Utf8(player.player));
    }
    w.chartPlayer.set_active_text(charted);
    if (w.chartPlayer.get_active_row_number() < 0 && !listing.players.empty()) {
        w.chartPlayer.set_active(0);
    }
    // TRANSLATORS: under the statistics: the play time of every game kept.
    w.totalTime.set_text(
        Utf8(FillText(Translate(N_(L"Total time played: %s")), {listing.totalPlayTime})));
    ShowChart();

    // Placed beside the game only when the window is hidden, so a refill does not move a window
    // that is already shown; present() raises it either way.
    if (!IsOpen()) {
        // Beside the game, hiding none of the board where the screen has the room.
        OwnBeside(w.window, gameWindow.isOpen() ? gameWindow.getSystemHandle() : 0);
        w.window.show();
    }
    w.window.present();
}

// The active row is used as an index into `listing.players`, which holds because the choice is
// filled in that order. -1 or an index out of range gives empty totals.
void GtkHistoryWindow::ShowChart() {
    Widgets& w = *widgets;
    const int chosen = w.chartPlayer.get_active_row_number();
    w.chart.totals = chosen >= 0 && static_cast<size_t>(chosen) < w.listing.players.size()
                         ? w.listing.players[chosen].totals
                         : std::vector<int32_t>{};
    // TRANSLATORS: the accessible name of the chart of one player's totals.
    w.chart.get_accessible()->set_name(Translated(N_(L"Chart of the totals")));
    // The totals are also given as the chart's accessible description: totals 12, 30 and 45 become
    // "12, 30, 45", so a screen reader hears the numbers the chart draws.
    std::wstring described;
    for (const int32_t total : w.chart.totals) {
        described += (described.empty() ? L"" : L", ") + std::to_wstring(total);
    }
    w.chart.get_accessible()->set_description(Utf8(described));
    w.chart.queue_draw();
}

// The chosen games as CSV, or the one chosen game's saved file as it is, where the players say.
void GtkHistoryWindow::Export(bool asCsv) {
    // Nothing happens with no choice, with more than one game for the saved file, or with no CSV
    // action.
    Widgets& w = *widgets;
    const std::vector<size_t> chosen = w.Chosen();
    if (chosen.empty() || (!asCsv && chosen.size() != 1) || (asCsv && !w.actions.csv)) {
        return;
    }
    Gtk::FileChooserDialog chooser(
        w.window, Translated(asCsv ? N_(L"Export as CSV") : N_(L"Export the saved game")),
        Gtk::FILE_CHOOSER_ACTION_SAVE);
    chooser.add_button(Translated(N_(L"_Cancel")), Gtk::RESPONSE_CANCEL);
    chooser.add_button(Translated(N_(L"_Save")), Gtk::RESPONSE_ACCEPT);
    // GTK asks before replacing a file, which is why the copy below may overwrite it.
    chooser.set_do_overwrite_confirmation(true);
    const std::filesystem::path source = w.listing.games[chosen.front()].file;
    // The saved-game copy keeps the source file's name; the CSV starts from a fixed name.
    chooser.set_current_name(asCsv ? "games.csv" : source.filename().string());
    // Anything but Save, including closing the chooser, ends the export without writing.
    if (RunModalOver(chooser, gameWindow) != Gtk::RESPONSE_ACCEPT) {
        return;
    }
    const std::filesystem::path target = chooser.get_filename();
    bool written = false;
    if (asCsv) {
        // Binary mode writes the CSV text as the action returns it, with no line-ending
        // translation. Success is checked after close, so a failed flush also counts as a failure.
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << w.actions.csv(chosen);
        out.close();
        written = !out.fail();
    } else {
        std::error_code failed;
        // The error_code overload reports a failed copy instead of throwing.
        std::filesystem::copy_file(source, target,
                                   std::filesystem::copy_options::overwrite_existing, failed);
        written = !failed;
    }
    // On failure the players get a warning naming the target path.
    if (!written) {
        // TRANSLATORS: when an export could not be written; then the file's name.
        Gtk::MessageDialog box(w.window, Translated(N_(L"The file could not be written.")), false,
                               Gtk::MESSAGE_WARNING, Gtk::BUTTONS_OK, true);
        box.set_secondary_text(target.string());
        RunModalOver(box, gameWindow);
    }
}

// Only hides the window; the widgets, listing and actions stay.
void GtkHistoryWindow::Close() {
    if (IsOpen()) {
        widgets->window.hide();
    }
}

bool GtkHistoryWindow::IsOpen() const {
    // False before the first Show, when there are no widgets yet.
    return widgets && widgets->window.get_visible();
}
