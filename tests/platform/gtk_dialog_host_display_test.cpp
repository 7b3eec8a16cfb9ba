#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/notebook.h>
#include <gtkmm/radiobutton.h>
#include <gtkmm/treeview.h>
#include <SFML/Window/Window.hpp>

#include <utility>
#include <vector>

#include "GtkKeys.h"
#include "app/ResourceData.h"
#include "dialogs/Dialog.h"
#include "platform/gtk/GtkDialogHost.h"
#include "platform/gtk/GtkSession.h"

namespace {

constexpr int kLabel = 100;
constexpr int kIcon = 101;
constexpr int kPicture = 102;
constexpr int kAlpha = 110;
constexpr int kBeta = 111;
constexpr int kGamma = 112;
constexpr int kEdit = 120;
constexpr int kReadOnly = 121;
constexpr int kTabs = 130;
constexpr int kList = 131;

// A control of every kind.
constexpr ControlTemplate kControls[] = {
    {.id = kLabel,
     .kind = ControlKind::Text,
     .text = L"Choose:",
     .x = 7,
     .y = 7,
     .width = 60,
     .height = 10},
    {.id = kIcon,
     .kind = ControlKind::Icon,
     .text = L"",
     .x = 180,
     .y = 7,
     .width = 20,
     .height = 20,
     .resource = ResourceId::kIcon},
    {.id = kAlpha,
     .kind = ControlKind::RadioButton,
     .text = L"Alpha",
     .x = 7,
     .y = 30,
     .width = 50,
     .height = 10,
     .groupStart = true},
    {.id = kBeta,
     .kind = ControlKind::RadioButton,
     .text = L"Beta",
     .x = 60,
     .y = 30,
     .width = 50,
     .height = 10},
    {.id = kPicture,
     .kind = ControlKind::Picture,
     .text = L"",
     .x = 60,
     .y = 44,
     .width = 30,
     .height = 27,
     .hidden = true,
     .resource = ResourceId::kRedBunny},
    {.id = kGamma,
     .kind = ControlKind::RadioButton,
     .text = L"Gamma",
     .x = 113,
     .y = 30,
     .width = 50,
     .height = 10},
    {.id = kEdit,
     .kind = ControlKind::Edit,
     .text = L"",
     .x = 7,
     .y = 80,
     .width = 100,
     .height = 14,
     .groupStart = true},
    {.id = kReadOnly,
     .kind = ControlKind::Edit,
     .text = L"",
     .x = 113,
     .y = 80,
     .width = 40,
     .height = 14,
     .readOnly = true},
    {.kind = ControlKind::CentredText,
     .text = L"In the middle",
     .x = 7,
     .y = 100,
     .width = 200,
     .height = 10},
    {.id = kTabs,
     .kind = ControlKind::TabControl,
     .text = L"",
     .x = 7,
     .y = 115,
     .width = 200,
     .height = 100,
     .groupStart = true},
    {.id = kList,
     .kind = ControlKind::CheckList,
     .text = L"",
     .x = 12,
     .y = 135,
     .width = 190,
     .height = 75},
    {.id = kIdOk,
     .kind = ControlKind::PushButton,
     .text = L"OK",
     .x = 100,
     .y = 225,
     .width = 50,
     .height = 14,
     .groupStart = true,
     .isDefault = true},
    {.id = kIdCancel,
     .kind = ControlKind::PushButton,
     .text = L"Cancel",
     .x = 155,
     .y = 225,
     .width = 50,
     .height = 14},
};
constexpr DialogTemplate kTemplate = {
    .caption = L"Every control", .width = 214, .height = 245, .controls = kControls};

// Fills every control, reads the choice and the text back on OK, and records the notices.
class EveryControlDlg : public CDialog {
  public:
    EveryControlDlg() : CDialog(kTemplate) {}

    bool ignoreCancel = false;
    int choice = 2;
    std::wstring text = L"ab";
    std::vector<int> tabNotices;                   // the selected tab at each notice
    std::vector<std::pair<int, bool>> rowNotices;  // the row and its tick at each notice
    GtkDialogHost* host = nullptr;                 // to look at while open

  protected:
    void OnInitDialog() override {
        Controls().EnableControl(kBeta, false);
        Controls().LimitText(kEdit, 4);
        ExchangeText(kEdit, text, false);
        ExchangeRadio(kAlpha, choice, false);
        Controls().AppendTab(kTabs, L"First");
        Controls().AppendTab(kTabs, L"Second");
        Controls().AddListColumn(kList, L"Name", 80);
        Controls().AddListColumn(kList, L"Points", 40);
        for (const wchar_t* name : {L"Apple", L"Pear"}) {
            int row = Controls().AppendListRow(kList, name);
            Controls().SetListRowData(kList, row, 10 + row);
        }
        Controls().SetListCell(kList, 1, 1, L"7");
        Controls().SelectRange(kEdit, 2, 2);
        Controls().SetFocus(kEdit);
        notify = true;
    }
    void OnOK() override {
        ExchangeText(kEdit, text, true);
        ExchangeRadio(kAlpha, choice, true);
        EndDialog(kIdOk);
    }
    void OnCancel() override {
        if (!ignoreCancel) {
            CDialog::OnCancel();
        }
    }
    void OnTabChanged(int id) override {
        if (notify) {
            tabNotices.push_back(Controls().SelectedTab(id));
        }
    }
    void OnListRowChanged(int id, int row) override {
        if (notify) {
            rowNotices.emplace_back(row, Controls().IsListRowChecked(id, row));
        }
    }

  private:
    bool notify = false;
};

class GtkDialogHostTest : public testing::Test {
  protected:
    GtkDialogHostTest() : owner(sf::VideoMode(500, 400), "Owner") { EnsureGtkStarted(); }

    template <typename T>
    T& WidgetOf(GtkDialogHost& host, int id) {
        return *dynamic_cast<T*>(host.Widget(id));
    }

    sf::Window owner;
    EveryControlDlg dialog;
};

TEST_F(GtkDialogHostTest, BuildsEveryControlAndReadsItBack) {
    GtkDialogHost host(dialog);
    dialog.Open(host);
    EXPECT_TRUE(host.HasControl(kPicture));
    EXPECT_FALSE(host.HasControl(999));
    EXPECT_FALSE(host.SetText(999, L"nowhere"));
    EXPECT_EQ(host.GetText(kLabel), L"Choose:");
    EXPECT_TRUE(host.SetText(kLabel, L"Pick:"));
    EXPECT_EQ(host.GetText(kLabel), L"Pick:");
    EXPECT_EQ(host.GetText(kEdit), L"ab");
    EXPECT_EQ(host.GetText(kReadOnly), L"");

    EXPECT_TRUE(host.IsChecked(kGamma));
    host.SetChecked(kGamma, false);
    EXPECT_FALSE(host.IsChecked(kAlpha) || host.IsChecked(kBeta) || host.IsChecked(kGamma))
        << "a group can show no checked button";
    host.SetChecked(kAlpha, true);
    EXPECT_TRUE(host.IsChecked(kAlpha));

    EXPECT_EQ(host.SelectedTab(kTabs), 0);
    EXPECT_EQ(host.AppendTab(kList, L"Not tabs"), -1);
    EXPECT_EQ(host.ListRowCount(kList), 2);
    EXPECT_EQ(host.ListCell(kList, 1, 0), L"Pear");
    EXPECT_EQ(host.ListCell(kList, 1, 1), L"7");
    EXPECT_EQ(host.ListRowData(kList, 1), 11);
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
        list.set_cursor(Gtk::TreeModel::Path("1"));
        SendKey(host.Window(), GDK_KEY_space);
        SendKey(host.Window(), GDK_KEY_Return);
    });
    EXPECT_EQ(host.Run(owner), kIdOk);
    EXPECT_EQ(dialog.choice, 0);
    EXPECT_EQ(dialog.text, L"abxy");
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

TEST_F(GtkDialogHostTest, EscapeCancelsAndReadsNothing) {
    GtkDialogHost host(dialog);
    WhenShown([&] {
        WidgetOf<Gtk::RadioButton>(host, kAlpha).clicked();
        SendKey(host.Window(), GDK_KEY_Escape);
    });
    EXPECT_EQ(host.Run(owner), kIdCancel);
    EXPECT_EQ(dialog.choice, 2);
}

TEST_F(GtkDialogHostTest, ADialogWithoutCancelStaysOpenOnEscapeAndTheCloseBox) {
    dialog.ignoreCancel = true;
    GtkDialogHost host(dialog);
    WhenShown([&] {
        SendKey(host.Window(), GDK_KEY_Escape);
        host.Window().close();
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        EXPECT_TRUE(host.Window().get_visible());
        EXPECT_TRUE(dialog.IsOpen());
        WidgetOf<Gtk::Button>(host, kIdOk).clicked();
    });
    EXPECT_EQ(host.Run(owner), kIdOk);
}

}  // namespace
