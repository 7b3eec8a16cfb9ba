/*
 * Shows the program's message box through GtkUserInterface::ShowMessage over an owner window. It
 * then finds the visible GTK message dialog among the top-level windows and checks its title,
 * text, buttons and icon. Each BoxCase says which responses have buttons and either presses one of
 * them or sends a key; the answer ShowMessage returns must match. A second test checks that the
 * text is split into a main first sentence and secondary text, with markup off in both.
 */
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>
#include <gtkmm/image.h>
#include <gtkmm/messagedialog.h>
#include <SFML/Window/Window.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "GtkKeys.h"
#include "platform/gtk/GtkSession.h"
#include "platform/gtk/GtkUserInterface.h"
#include "support/NamedCases.h"

namespace {

// How the user closes the box: by a button's response, or by a key.
struct BoxCase {
    const char* name;
    MessageButtons buttons;
    MessageIcon icon;
    std::vector<int> offered;  // the responses of the box's buttons
    int pressed;               // a response to press, or 0 to send `key`
    // Sent only when pressed is 0; Return or Escape in the cases below.
    guint key;
    // What ShowMessage must return once the box closes.
    MessageAnswer answer;
};

// The message box on screen, or null.
Gtk::MessageDialog* ShownBox() {
    // Returns the first visible message dialog among the top-level windows; hidden ones are passed
    // over.
    for (Gtk::Window* window : Gtk::Window::list_toplevels()) {
        auto* box = dynamic_cast<Gtk::MessageDialog*>(window);
        if (box != nullptr && box->get_visible()) {
            return box;
        }
    }
    return nullptr;
}

class GtkMessageBox : public testing::TestWithParam<BoxCase> {};

TEST_P(GtkMessageBox, ShowsTheQuestionAndAnswersTheButtonPressed) {
    const BoxCase& box = GetParam();
    EnsureGtkStarted();
    sf::Window owner(sf::VideoMode(400, 300), "Owner");
    GtkUserInterface ui(owner);
    WhenShown([&box] {
        Gtk::MessageDialog* shown = ShownBox();
        // Fails the case and returns without pressing anything.
        if (shown == nullptr) {
            ADD_FAILURE() << "no message box on screen";
            return;
        }
        EXPECT_EQ(shown->get_title(), "Quendrel Companion App");
        EXPECT_EQ(shown->property_text().get_value(), "Are you sure?");
        // All four responses are checked both ways: each offered one must have a widget and each
        // other one must have none.
        for (int response :
             {Gtk::RESPONSE_YES, Gtk::RESPONSE_NO, Gtk::RESPONSE_CANCEL, Gtk::RESPONSE_OK}) {
            bool offered =
                std::find(box.offered.begin(), box.offered.end(), response) != box.offered.end();
            EXPECT_EQ(shown->get_widget_for_response(response) != nullptr, offered) << response;
        }
        auto* image = dynamic_cast<Gtk::Image*>(shown->get_image());
        // A missing image counts as an empty icon name, which matches neither expected name.
        EXPECT_EQ(image != nullptr ? image->property_icon_name().get_value() : "",
                  box.icon == MessageIcon::Question ? "dialog-question" : "dialog-information");
        if (box.pressed != 0) {
            shown->get_widget_for_response(box.pressed)->activate();
        } else {
            SendKey(*shown, box.key);
        }
    });
    EXPECT_EQ(ui.ShowMessage(L"Are you sure?", L"Quendrel Companion App", box.buttons, box.icon),
              box.answer);
}

// The responses that each button set offers, shared by the cases below.
const std::vector<int> kYesNoCancel = {Gtk::RESPONSE_YES, Gtk::RESPONSE_NO, Gtk::RESPONSE_CANCEL};
const std::vector<int> kYesNo = {Gtk::RESPONSE_YES, Gtk::RESPONSE_NO};
const std::vector<int> kOk = {Gtk::RESPONSE_OK};

// Escape answers Cancel when there are three buttons but No when only Yes and No are shown; Enter
// on two buttons answers Yes.
INSTANTIATE_TEST_SUITE_P(
    Boxes, GtkMessageBox,
    testing::Values(BoxCase{"YesOfThree", MessageButtons::YesNoCancel, MessageIcon::Question,
                            kYesNoCancel, Gtk::RESPONSE_YES, 0, MessageAnswer::Yes},
                    BoxCase{"NoOfThree", MessageButtons::YesNoCancel, MessageIcon::Question,
                            kYesNoCancel, Gtk::RESPONSE_NO, 0, MessageAnswer::No},
                    BoxCase{"EscapeOfThree", MessageButtons::YesNoCancel, MessageIcon::Question,
                            kYesNoCancel, 0, GDK_KEY_Escape, MessageAnswer::Cancel},
                    BoxCase{"EnterOfTwo", MessageButtons::YesNo, MessageIcon::Question, kYesNo, 0,
                            GDK_KEY_Return, MessageAnswer::Yes},
                    BoxCase{"EscapeOfTwo", MessageButtons::YesNo, MessageIcon::Question, kYesNo, 0,
                            GDK_KEY_Escape, MessageAnswer::No},
                    BoxCase{"Information", MessageButtons::Ok, MessageIcon::Information, kOk,
                            Gtk::RESPONSE_OK, 0, MessageAnswer::Ok}),
    CaseName());

// Only the first sentence is set in bold as the box's main text; the rest reads as normal text.
TEST(GtkMessageBoxText, ShowsTheFirstSentenceAsMainTextAndTheRestAsSecondaryText) {
    EnsureGtkStarted();
    sf::Window owner(sf::VideoMode(400, 300), "Owner");
    GtkUserInterface ui(owner);
    WhenShown([] {
        Gtk::MessageDialog* shown = ShownBox();
        ASSERT_NE(shown, nullptr);
        // raw() compares the UTF-8 bytes; the main text ends at the first sentence's exclamation
        // mark.
        EXPECT_EQ(shown->property_text().get_value().raw(), "The game is now over!");
        EXPECT_EQ(shown->property_secondary_text().get_value().raw(),
                  "Time it took to play: 5 minutes. Final score:\n\nRed bunny : 4");
        // With markup off in both texts, any characters in the message are shown as typed.
        EXPECT_FALSE(shown->property_use_markup() || shown->property_secondary_use_markup());
        SendKey(*shown, GDK_KEY_Return);
    });
    ui.ShowMessage(
        L"The game is now over! Time it took to play: 5 minutes. Final score:\n\nRed bunny : 4",
        L"Game over", MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace
