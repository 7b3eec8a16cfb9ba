/*
 * Shows message boxes and runs dialogs over the game window. ShowMessage splits the text into a
 * bold first sentence and the rest, takes the box's kind and icon from the MessageIcon, adds
 * translated buttons for the MessageButtons and runs the box modally through RunModalOver.
 * AnswerOf then turns GTK's response into a MessageAnswer. RunDialog hands a CDialog to a
 * GtkDialogHost for one run.
 */
#include "platform/gtk/GtkUserInterface.h"

#include <gtkmm/image.h>
#include <gtkmm/messagedialog.h>

#include "common/TextEncoding.h"
#include "common/Translation.h"
#include "platform/gtk/GtkDialogHost.h"
#include "platform/gtk/GtkSession.h"
#include "platform/gtk/MessageText.h"
#include "platform/gtk/ModalRun.h"

namespace {

// RESPONSE_CANCEL, which only the Yes/No/Cancel box's button gives, falls to the default and so
// gives Cancel.
MessageAnswer AnswerOf(int response, MessageButtons buttons) {
    switch (response) {
        case Gtk::RESPONSE_YES:
            return MessageAnswer::Yes;
        case Gtk::RESPONSE_NO:
            return MessageAnswer::No;
        case Gtk::RESPONSE_OK:
            return MessageAnswer::Ok;
        default:
            // Escape and the close box: the box's way of saying "not now".
            return buttons == MessageButtons::Ok      ? MessageAnswer::Ok
                   : buttons == MessageButtons::YesNo ? MessageAnswer::No
                                                      : MessageAnswer::Cancel;
    }
}

// A message box's kind, as GTK and the accessibility tree tell it, and its icon.
struct IconLook {
    Gtk::MessageType type;
    const char* name;
};

// Information, and any value outside the three named ones, takes the information look.
IconLook LookOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Question:
            return {Gtk::MESSAGE_QUESTION, "dialog-question"};
        case MessageIcon::Warning:
            return {Gtk::MESSAGE_WARNING, "dialog-warning"};
        case MessageIcon::Information:
            break;
    }
    return {Gtk::MESSAGE_INFO, "dialog-information"};
}

}  // namespace

MessageAnswer GtkUserInterface::ShowMessage(const std::wstring& text, const std::wstring& caption,
                                            MessageButtons buttons, MessageIcon icon) {
    // A box may be the first GTK window of the run, so GTK is started before any widget is made.
    EnsureGtkStarted();
    const MessageText shown = SplitMessageText(text);
    const IconLook look = LookOf(icon);
    // The text is shown as it is, not as markup; with BUTTONS_NONE the translated buttons added
    // below are the only ones, and the last argument makes the box modal.
    Gtk::MessageDialog box(WideToUtf8(shown.main), false, look.type, Gtk::BUTTONS_NONE, true);
    if (!shown.secondary.empty()) {
        box.set_secondary_text(WideToUtf8(shown.secondary));
    }
    box.set_title(WideToUtf8(caption));
    box.set_resizable(false);
    // GTK no longer shows a message box's icon by itself.
    Gtk::Image* image = Gtk::manage(new Gtk::Image());
    image->set_from_icon_name(look.name, Gtk::ICON_SIZE_DIALOG);
    image->show();
    box.set_image(*image);
    // N_ only marks the labels; they are translated here, when the button is made.
    auto addButton = [&box](std::wstring_view label, Gtk::ResponseType response) {
        box.add_button(WideToUtf8(Translate(label)), response);
    };
    // TRANSLATORS: the buttons of the questions; the letter after "_" presses the button with Alt.
    const std::wstring_view yes = N_(L"_Yes"), no = N_(L"_No"), cancel = N_(L"_Cancel");
    switch (buttons) {
        case MessageButtons::YesNoCancel:
            addButton(yes, Gtk::RESPONSE_YES);
            addButton(no, Gtk::RESPONSE_NO);
            addButton(cancel, Gtk::RESPONSE_CANCEL);
            // Enter presses Yes.
            box.set_default_response(Gtk::RESPONSE_YES);
            break;
        case MessageButtons::YesNo:
            addButton(yes, Gtk::RESPONSE_YES);
            addButton(no, Gtk::RESPONSE_NO);
            box.set_default_response(Gtk::RESPONSE_YES);
            break;
        case MessageButtons::Ok:
            addButton(N_(L"_OK"), Gtk::RESPONSE_OK);
            box.set_default_response(Gtk::RESPONSE_OK);
            break;
    }
    // When the program is ending, RunModalOver answers RESPONSE_DELETE_EVENT, which AnswerOf
    // treats like the close box.
    return AnswerOf(RunModalOver(box, gameWindow), buttons);
}

// The host lives for this one run; its result is passed back unchanged.
int GtkUserInterface::RunDialog(CDialog& dialog) {
    GtkDialogHost host(dialog);
    return host.Run(gameWindow);
}
