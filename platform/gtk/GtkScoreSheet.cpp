/*
 * Shows the score sheet in a GTK utility window beside the game: a chart of the bunnies' totals
 * above a tree of the sheet's rows. Show builds the widgets on first use, then each call refills
 * the chart and the tree store from the sheet, and shows the window only if it was hidden. Close
 * hides it and stores its position in the shared Widgets, so the next opening puts it back there.
 * Only the first opening places it beside the game window.
 */
#include "platform/gtk/GtkScoreSheet.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/box.h>
#include <gtkmm/drawingarea.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/treestore.h>
#include <gtkmm/treeview.h>
#include <gtkmm/window.h>

#include <optional>
#include <utility>

#include "board/BunnyName.h"
#include "common/TextEncoding.h"
#include "common/Translation.h"
#include "dialogs/ScoreSheetRows.h"
#include "platform/gtk/GtkSession.h"
#include "platform/gtk/ScoreChart.h"
#include "platform/gtk/WindowOwnership.h"

namespace {

// The window's default height and the chart's requested size, in pixels.
constexpr int kHeight = 660;
constexpr int kChartWidth = 500;
constexpr int kChartHeight = 230;

class SheetColumns : public Gtk::TreeModelColumnRecord {
  public:
    SheetColumns() {
        // Each text column gets its own model column. `bold` is added last and is shared by the
        // whole row.
        for (Gtk::TreeModelColumn<Glib::ustring>& column : texts) {
            add(column);
        }
        add(bold);
    }
    // Label, details, points, total.
    std::array<Gtk::TreeModelColumn<Glib::ustring>, 4> texts;
    Gtk::TreeModelColumn<int> bold;  // Pango weight: the bunnies and their final scores stand out
};

class ChartArea : public Gtk::DrawingArea {
  public:
    ScoreChart chart;

  protected:
    bool on_draw(const Cairo::RefPtr<Cairo::Context>& cr) override {
        DrawScoreChart(cr, chart, get_allocated_width(), get_allocated_height());
        return true;
    }
};

}  // namespace

struct GtkScoreSheet::Widgets {
    Gtk::Window window;
    Gtk::Box box{Gtk::ORIENTATION_VERTICAL};
    ChartArea chart;
    Gtk::ScrolledWindow scroll;
    SheetColumns columns;
    Glib::RefPtr<Gtk::TreeStore> store = Gtk::TreeStore::create(columns);
    Gtk::TreeView view{store};
    std::optional<std::pair<int, int>> leftAt;  // where it was when it last closed
};

GtkScoreSheet::GtkScoreSheet(sf::Window& gameWindow) : gameWindow(gameWindow) {}

GtkScoreSheet::~GtkScoreSheet() = default;

void GtkScoreSheet::Show(const ScoreSheet& sheet) {
    EnsureGtkStarted();
    // Read before the widgets are made: with none yet, the sheet counts as closed, so the first
    // Show opens it.
    const bool opening = !IsOpen();
    if (!widgets) {
        widgets = std::make_unique<Widgets>();
        Widgets& w = *widgets;
        // As wide as the rows need, in every language.
        w.window.set_default_size(-1, kHeight);
        w.window.set_type_hint(Gdk::WINDOW_TYPE_HINT_UTILITY);
        // The players go on at the board: the sheet does not take the keyboard when it opens.
        w.window.set_focus_on_map(false);
        w.window.signal_delete_event().connect([this](GdkEventAny*) {
            Close();
            return true;
        });
        w.window.signal_key_press_event().connect([this](GdkEventKey* key) {
            // F2 and Escape close the sheet; other keys go on to the window.
            if (key->keyval == GDK_KEY_F2 || key->keyval == GDK_KEY_Escape) {
                Close();
                return true;
            }
            return false;
        });
        w.chart.set_size_request(kChartWidth, kChartHeight);
        w.box.pack_start(w.chart, Gtk::PACK_SHRINK);
        // Points and total (columns 2 and 3) are right-aligned so their digits line up.
        const std::array<std::wstring, 4> headings = ScoreSheetHeadings();
        for (size_t i = 0; i < headings.size(); ++i) {
            auto* renderer = Gtk::manage(new Gtk::CellRendererText());
            if (i >= 2) {
                renderer->property_xalign() = 1.0;
            }
            // append_column answers the new number of columns, so minus one is the new column's
            // index.
            const int column = w.view.append_column(WideToUtf8(headings[i]), *renderer) - 1;
            Gtk::TreeViewColumn* shown = w.view.get_column(column);
            shown->add_attribute(renderer->property_text(), w.columns.texts[i]);
            // The weight comes from the row, so a strong row is bold in every column.
            shown->add_attribute(renderer->property_weight(), w.columns.bold);
        }
        w.view.get_column(1)->set_expand(true);
        w.scroll.add(w.view);
        // There is no horizontal scrolling; with the natural width propagated, the window widens
        // to fit the rows.
        w.scroll.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_AUTOMATIC);
        w.scroll.set_propagate_natural_width(true);
        w.box.pack_start(w.scroll, Gtk::PACK_EXPAND_WIDGET);
        w.window.add(w.box);
        w.box.show_all();
    }
    Widgets& w = *widgets;
    w.window.set_title(WideToUtf8(ScoreSheetTitle()));
    w.view.get_accessible()->set_name(WideToUtf8(ScoreSheetTitle()));

    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        w.chart.chart.names[slot] = NamedBunny(BunnyOfSlot(slot), sheet.names);
    }
    w.chart.chart.totals = sheet.ChartTotals();
    // TRANSLATORS: the accessible name of the score sheet's chart.
    w.chart.get_accessible()->set_name(WideToUtf8(Translate(N_(L"Chart of the totals"))));
    w.chart.get_accessible()->set_description(WideToUtf8(ChartDescription(sheet)));
    w.chart.queue_draw();

    // The tree is rebuilt from scratch on every Show.
    w.store->clear();
    // The last row made at each depth: the parents of the rows that follow.
    std::vector<Gtk::TreeModel::iterator> parents;
    for (const SheetRow& row : ScoreSheetRows(sheet)) {
        const auto depth = static_cast<size_t>(row.depth);
        // Trimming to the row's depth leaves its parent at the back. Depths 0, 1, 1, 0 give a top
        // row, two children of it, then a new top row, as the stack holds 1, 2, 2, 1 iterators. A
        // row deeper than the stack goes under the last row made.
        parents.resize(std::min(parents.size(), depth));
        Gtk::TreeModel::iterator made =
            parents.empty() ? w.store->append() : w.store->append(parents.back()->children());
        const std::wstring texts[] = {row.label, row.details, row.points, row.total};
        for (size_t i = 0; i < w.columns.texts.size(); ++i) {
            (*made)[w.columns.texts[i]] = WideToUtf8(texts[i]);
        }
        (*made)[w.columns.bold] = row.strong ? Pango::WEIGHT_BOLD : Pango::WEIGHT_NORMAL;
        parents.push_back(made);
    }
    // Every level is opened, since the rows are there to be read.
    w.view.expand_all();
    // Rows are read, not chosen.
    w.view.get_selection()->set_mode(Gtk::SELECTION_NONE);

    // The position is touched only when opening, so a refill while the window is shown leaves it
    // where it is.
    if (opening) {
        // Beside the game the first time; where the players left it after that.
        if (w.leftAt) {
            w.window.move(w.leftAt->first, w.leftAt->second);
        } else {
            OwnBeside(w.window, gameWindow.isOpen() ? gameWindow.getSystemHandle() : 0);
        }
        w.window.show();
    }
}

void GtkScoreSheet::Close() {
    if (IsOpen()) {
        std::pair<int, int> place;
        // The position is read before hide, while the window is still shown.
        widgets->window.get_position(place.first, place.second);
        widgets->leftAt = place;
        widgets->window.hide();
    }
}

bool GtkScoreSheet::IsOpen() const {
    return widgets && widgets->window.get_visible();
}
