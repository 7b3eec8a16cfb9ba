/*
 * Builds a dialog that holds one control of each kind inside a GTK host, drives it as a user would
 * and reads the dialog's state back. EveryControlDlg fills the controls in OnInitDialog, copies
 * the edit text and the radio choice back only in OnOK, and records tab and list-row notices once
 * filling is done. Each test does one of two things. It either opens the dialog directly and calls
 * the host's accessors, or hands WhenShown or WhenLaidOut a body that acts on the visible window
 * while Run waits, then checks the id that Run returns.
 */
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/treeview.h>
#include <SFML/Window/Window.hpp>

#include <algorithm>
#include <utility>
#include <vector>

#include "GtkKeys.h"
#include "ListCells.h"
#include "common/ResourceData.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/Dialog.h"
#include "platform/gtk/GtkDialogHost.h"
#include "platform/gtk/GtkSession.h"

namespace {

constexpr int kLabel = 100;
constexpr int kIcon = 101;
constexpr int kPicture = 102;
// Alpha, Beta and Gamma answer to choice values 0, 1 and 2: a choice of 2 checks Gamma even though
// the hidden picture sits between Beta and Gamma in the template.
constexpr int kAlpha = 110;
constexpr int kBeta = 111;
constexpr int kGamma = 112;
constexpr int kEdit = 120;
constexpr int kReadOnly = 121;
constexpr int kTabs = 130;
constexpr int kList = 131;

// A control of every kind.
constexpr ControlTemplate kControls[] = {
    {kLabel, ControlKind::Text, L"Choose:", {7, 7, 60, 10}},
    {kIcon, ControlKind::Icon, L"", {180, 7, 20, 20}, 0, ResourceId::kIcon},
    {kAlpha, ControlKind::RadioButton, L"Alpha", {7, 30, 50, 10}, kGroupStart},
    {kBeta, ControlKind::RadioButton, L"Beta", {60, 30, 50, 10}},
    {kPicture, ControlKind::Picture, L"", {60, 44, 30, 27}, kHidden, ResourceId::kRedBunny},
    {kGamma, ControlKind::RadioButton, L"Gamma", {113, 30, 50, 10}},
    {kNoControlId, ControlKind::Text, L"Name:", {7, 82, 30, 10}, kGroupStart},
    {kEdit, ControlKind::Edit, L"", {40, 80, 67, 14}},
    {kReadOnly, ControlKind::Edit, L"", {113, 80, 40, 14}, kReadOnly},
    {kNoControlId, ControlKind::CentredText, L"In the middle", {7, 100, 200, 10}},
    {kTabs, ControlKind::TabControl, L"", {7, 115, 200, 100}, kGroupStart},
    {kList, ControlKind::CheckList, L"", {12, 135, 190, 75}},
    {kIdOk, ControlKind::PushButton, L"OK", {100, 225, 50, 14}, kGroupStart | kDefault},
    {kIdCancel, ControlKind::PushButton, L"Cancel", {155, 225, 50, 14}},
};
// Positions and sizes are in the template's dialog units, which the host turns into pixels.
constexpr DialogTemplate kTemplate = {
    .caption = L"Every control", .width = 214, .height = 245, .controls = kControls};

// Fills every control, reads the choice and the text back on OK, and records the notices.
class EveryControlDlg : public CDialog {
  public:
    EveryControlDlg() : CDialog(kTemplate) {}

    // When true, OnCancel does nothing, so Escape and the close box leave the dialog open and only
    // OnOK can end it.
    bool ignoreCancel = false;
    // Index within the radio group that starts at Alpha: 2 checks Gamma when the dialog opens, and
    // OnOK writes the checked index back here.
    int choice = 2;
    // Preset edit text; the box accepts four characters, so at most two more can be typed after
    // it.
    std::wstring text = L"ab";
    // Wider than the list: its column wraps it.
    std::wstring longName = L"Apple, green and sour, picked long before it was ripe";
    std::vector<int> tabNotices;                   // the selected tab at each notice
    std::vector<std::pair<int, bool>> rowNotices;  // the row and its tick at each notice
    GtkDialogHost* host = nullptr;                 // to look at while open

  protected:
    // Runs once the controls exist; every tab appended, row added and cell set here happens before
    // notify is set, so none of it reaches the notice lists.
    void OnInitDialog() override {
        Controls().EnableControl(kBeta, false);
        // With a limit of four and the preset "ab", typing x, y and z keeps only "abxy".
        Controls().LimitText(kEdit, 4);
        ExchangeText(kEdit, text, false);
        // Passing false writes the member into the controls; OnOK passes true to read them back.
        ExchangeRadio(kAlpha, choice, false);
        Controls().AppendTab(kTabs, L"First");
        Controls().AppendTab(kTabs, L"Second");
        Controls().AddListColumn(kList, L"Name", 80);
        Controls().AddListColumn(kList, L"Points", 40);
        for (const wchar_t* name : {L"Apple", L"Pear"}) {
            // Rows come back as 0 and 1, so their data are 10 and 11.
            int row = Controls().AppendListRow(kList, name);
            Controls().SetListRowData(kList, row, 10 + row);
        }
        // Row 1 is Pear and column 1 is Points: Pear gets 7, while Apple's points stay empty.
        Controls().SetListCell(kList, 1, 1, L"7");
        // Replaces Apple in column 0 with a text wider than the 80-wide column, for the test that
        // every list text shows whole.
        Controls().SetListCell(kList, 0, 0, longName);
        // An empty selection at 2 puts the caret after "ab", so typed keys append rather than
        // replace.
        Controls().SelectRange(kEdit, 2, 2);
        Controls().SetFocus(kEdit);
        // Set last, so only changes made after the dialog is filled are recorded.
        notify = true;
    }
    // The only place the edit text and the choice are read back; a cancelled run leaves both
    // members as they were.
    void OnOK() override {
        ExchangeText(kEdit, text, true);
        ExchangeRadio(kAlpha, choice, true);
        EndDialog(kIdOk);
    }
    // With ignoreCancel set, Escape and the close box reach here and are swallowed.
    void OnCancel() override {
        if (!ignoreCancel) {
            CDialog::OnCancel();
        }
    }
    // Records the tab selected after the change, not the control's id.
    void OnTabChanged(int id) override {
        if (notify) {
            tabNotices.push_back(Controls().SelectedTab(id));
        }
    }
    // Records the row and its tick after the change, whether the user or the dialog itself changed
    // it.
    void OnListRowChanged(int id, int row) override {
        if (notify) {
            rowNotices.emplace_back(row, Controls().IsListRowChecked(id, row));
        }
    }

  private:
    bool notify = false;
};

// The text of the label that names a widget for screen readers, or an empty text.
std::string AccessibleLabel(Gtk::Widget& widget) {
    AtkObject* accessible = gtk_widget_get_accessible(widget.gobj());
    // The relation set comes back as a new reference and is released before returning; only the
    // first labelled-by target is read.
    AtkRelationSet* relations = atk_object_ref_relation_set(accessible);
    AtkRelation* labelledBy =
        atk_relation_set_get_relation_by_type(relations, ATK_RELATION_LABELLED_BY);
    std::string name;
    // No labelled-by relation, or one without targets, leaves the name empty.
    if (labelledBy != nullptr && atk_relation_get_target(labelledBy)->len > 0) {
        auto* label =
            static_cast<AtkObject*>(g_ptr_array_index(atk_relation_get_target(labelledBy), 0));
        name = atk_object_get_name(label);
    }
    g_object_unref(relations);
    return name;
}

class GtkDialogHostTest : public testing::Test {
  protected:
    // GTK is started in the body, after owner and dialog are built and before any test makes a
    // host.
    GtkDialogHostTest() : owner(sf::VideoMode(500, 400), "Owner") { EnsureGtkStarted(); }

    template <typename T>
    T& WidgetOf(GtkDialogHost& host, int id) {
        // The caller must name the widget's real type: the cast's result is dereferenced without a
        // check.
        return *dynamic_cast<T*>(host.Widget(id));
    }

    sf::Window owner;
    EveryControlDlg dialog;
};

TEST_F(GtkDialogHostTest, BuildsEveryControlAndReadsItBack) {
    // Opening without Run lets the host's accessors be called directly; Close at the end ends the
    // dialog.
    GtkDialogHost host(dialog);
    dialog.Open(host);
    EXPECT_TRUE(host.HasControl(kPicture));
    // Unknown ids report absence: HasControl and SetText both answer false for 999.
    EXPECT_FALSE(host.HasControl(999));
    EXPECT_FALSE(host.SetText(999, L"nowhere"));
    EXPECT_EQ(host.GetText(kLabel), L"Choose:");
    EXPECT_TRUE(host.SetText(kLabel, L"Pick:"));
    EXPECT_EQ(host.GetText(kLabel), L"Pick:");
    EXPECT_EQ(host.GetText(kEdit), L"ab");
    EXPECT_EQ(host.GetText(kReadOnly), L"");
    EXPECT_EQ(AccessibleLabel(*host.Widget(kEdit)), "Name:")
        << "the text before an edit box names it";

    // Checked by the preset choice of 2 when the dialog was filled.
    EXPECT_TRUE(host.IsChecked(kGamma));
    host.SetChecked(kGamma, false);
    EXPECT_FALSE(host.IsChecked(kAlpha) || host.IsChecked(kBeta) || host.IsChecked(kGamma))
        << "a group can show no checked button";
    host.SetChecked(kAlpha, true);
    EXPECT_TRUE(host.IsChecked(kAlpha));

    EXPECT_EQ(host.SelectedTab(kTabs), 0);
    // Appending a tab to a control that is not a tab control gives -1.
    EXPECT_EQ(host.AppendTab(kList, L"Not tabs"), -1);
    EXPECT_EQ(host.ListRowCount(kList), 2);
    EXPECT_EQ(host.ListCell(kList, 1, 0), L"Pear");
    EXPECT_EQ(host.ListCell(kList, 1, 1), L"7");
    // Row 1's data was set to 10 + 1.
    EXPECT_EQ(host.ListRowData(kList, 1), 11);
    // The new row gets index 2 and no data, and row 3 does not exist, so both read as nullopt.
    EXPECT_EQ(host.AppendListRow(kList, L"Plum"), 2);
    EXPECT_EQ(host.ListRowData(kList, 2), std::nullopt);
    EXPECT_EQ(host.ListRowData(kList, 3), std::nullopt);

    host.SetListRowChecked(kList, 0, true);
    EXPECT_TRUE(host.IsListRowChecked(kList, 0));
    EXPECT_EQ(dialog.rowNotices, (std::vector<std::pair<int, bool>>{{0, true}}))
        << "the dialog's own ticks are told like the user's";
    dialog.Close();
}

TEST_F(GtkDialogHostTest, PlaysRadioTextTabsAndTicksAndAnswersOkOnEnter) {
    GtkDialogHost host(dialog);
    // Beta was disabled in OnInitDialog; clicking Alpha moves the choice to 0.
    WhenShown([&] {
        EXPECT_TRUE(host.Window().get_visible());
        EXPECT_FALSE(WidgetOf<Gtk::Widget>(host, kBeta).get_sensitive());
        WidgetOf<Gtk::RadioButton>(host, kAlpha).clicked();
        // The caret stands after the preset; the box takes four characters.
        for (guint key : {GDK_KEY_x, GDK_KEY_y, GDK_KEY_z}) {
            SendKey(host.Window(), key);
        }
        WidgetOf<Gtk::Notebook>(host, kTabs).set_current_page(1);
        auto& list = WidgetOf<Gtk::TreeView>(host, kList);
        list.grab_focus();
        // Puts the cursor on row 1, Pear, so space ticks it and the notice reads {1, true}.
        list.set_cursor(Gtk::TreeModel::Path("1"));
        SendKey(host.Window(), GDK_KEY_space);
        // Return presses the default OK button, whose OnOK copies "abxy" and 0 into the dialog.
        SendKey(host.Window(), GDK_KEY_Return);
    });
    EXPECT_EQ(host.Run(owner), kIdOk);
    EXPECT_EQ(dialog.choice, 0);
    EXPECT_EQ(dialog.text, L"abxy");
    // Only the switch to the second tab is recorded; the tabs were appended before notify was set.
    EXPECT_EQ(dialog.tabNotices, std::vector<int>{1});
    EXPECT_EQ(dialog.rowNotices, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(GtkDialogHostTest, LaysTheTemplatesRowsOutWithoutClipping) {
    GtkDialogHost host(dialog);
    WhenShown([&] {
        // The radio buttons stand side by side, the edit boxes below them.
        Gtk::Allocation alpha = host.Widget(kAlpha)->get_allocation();
        Gtk::Allocation beta = host.Widget(kBeta)->get_allocation();
        Gtk::Allocation gamma = host.Widget(kGamma)->get_allocation();
        Gtk::Allocation edit = host.Widget(kEdit)->get_allocation();
        EXPECT_EQ(alpha.get_y(), beta.get_y());
        EXPECT_EQ(beta.get_y(), gamma.get_y());
        EXPECT_LT(alpha.get_x() + alpha.get_width(), beta.get_x());
        EXPECT_LT(beta.get_x() + beta.get_width(), gamma.get_x());
        EXPECT_GT(edit.get_y(), alpha.get_y() + alpha.get_height());
        // The hidden picture and the text-free controls are left out; each listed widget must get
        // at least its natural width.
        for (int id : {kLabel, kIcon, kAlpha, kBeta, kGamma, kEdit, kReadOnly, kIdOk, kIdCancel}) {
            Gtk::Widget& widget = *host.Widget(id);
            int minimum = 0;
            int natural = 0;
            // The preferred width counts the margins, the allocation does not.
            widget.get_preferred_width(minimum, natural);
            int margins = widget.get_margin_start() + widget.get_margin_end();
            EXPECT_GE(widget.get_allocated_width() + margins, natural) << id;
        }
        EXPECT_FALSE(host.Widget(kPicture)->get_visible());
        SendKey(host.Window(), GDK_KEY_Escape);
    });
    EXPECT_EQ(host.Run(owner), kIdCancel);
}

// Where the texts of a window start, left to right in the window; the buttons' own texts are
// left out.
void CollectTextLefts(Gtk::Widget& widget, Gtk::Widget& window, std::vector<int>& lefts) {
    // The label's top-left corner is translated into the window's coordinates and only its x is
    // kept.
    if (auto* label = dynamic_cast<Gtk::Label*>(&widget)) {
        int x = 0;
        int y = 0;
        label->translate_coordinates(window, 0, 0, x, y);
        lefts.push_back(x);
    }
    auto* container = dynamic_cast<Gtk::Container*>(&widget);
    // Buttons are not descended into, so their own labels are left out.
    if (container != nullptr && dynamic_cast<Gtk::Button*>(&widget) == nullptr) {
        for (Gtk::Widget* child : container->get_children()) {
            CollectTextLefts(*child, window, lefts);
        }
    }
}

// The About box's texts beside the icon and the one below them start where the template puts
// them all, one above the other, whatever the icon's own size.
TEST_F(GtkDialogHostTest, TextsBesideAnIconStartInLineWithTheTextsBelowIt) {
    CAboutDlg about;
    GtkDialogHost host(about);
    WhenLaidOut(host.Window(), [&] {
        std::vector<int> lefts;
        CollectTextLefts(host.Window(), host.Window(), lefts);
        // Exactly three labels: the texts beside the icon and the one below them.
        ASSERT_EQ(lefts.size(), 3u);
        // Dialog units are rounded to whole pixels one gap at a time.
        EXPECT_LE(*std::max_element(lefts.begin(), lefts.end()) -
                      *std::min_element(lefts.begin(), lefts.end()),
                  1)
            << lefts[0] << " " << lefts[1] << " " << lefts[2];
        SendKey(host.Window(), GDK_KEY_Escape);
    });
    EXPECT_EQ(host.Run(owner), kIdCancel);
}

// The list's widest column wraps a text too long for it; nothing is cut off.
TEST_F(GtkDialogHostTest, ShowsEveryTextOfAListWhole) {
    GtkDialogHost host(dialog);
    auto& list = WidgetOf<Gtk::TreeView>(host, kList);
    WhenLaidOut(list, [&] {
        ExpectEveryTextFitsItsCell(list);
        SendKey(host.Window(), GDK_KEY_Escape);
    });
    EXPECT_EQ(host.Run(owner), kIdCancel);
}

TEST_F(GtkDialogHostTest, EnterOnARadioButtonPressesTheDefaultButton) {
    GtkDialogHost host(dialog);
    WhenShown([&] {
        // Focusing Alpha does not check it, so OK reads back the preset choice of 2.
        host.SetFocus(kAlpha);
        SendKey(host.Window(), GDK_KEY_Return);
    });
    EXPECT_EQ(host.Run(owner), kIdOk);
    EXPECT_EQ(dialog.choice, 2);
}

TEST_F(GtkDialogHostTest, EscapeCancelsAndReadsNothing) {
    GtkDialogHost host(dialog);
    WhenShown([&] {
        // Alpha is clicked, yet Escape skips OnOK, so choice keeps its preset 2.
        WidgetOf<Gtk::RadioButton>(host, kAlpha).clicked();
        SendKey(host.Window(), GDK_KEY_Escape);
    });
    EXPECT_EQ(host.Run(owner), kIdCancel);
    EXPECT_EQ(dialog.choice, 2);
}

TEST_F(GtkDialogHostTest, ADialogWithoutCancelStaysOpenOnEscapeAndTheCloseBox) {
    // OnCancel then swallows both Escape and the close box below.
    dialog.ignoreCancel = true;
    GtkDialogHost host(dialog);
    sigc::connection pressOk;
    WhenShown([&] {
        SendKey(host.Window(), GDK_KEY_Escape);
        host.Window().close();
        // OK comes a while later: a run that Escape or the close box ended is over by then.
        pressOk = Glib::signal_timeout().connect(
            [&] {
                EXPECT_TRUE(host.Window().get_visible());
                EXPECT_TRUE(dialog.IsOpen());
                WidgetOf<Gtk::Button>(host, kIdOk).clicked();
                // Returning false stops the timeout after one firing.
                return false;
            },
            200);
    });
    int result = host.Run(owner);
    // Drops the timeout if Run ended before it fired.
    pressOk.disconnect();
    EXPECT_EQ(result, kIdOk);
}

}  // namespace
