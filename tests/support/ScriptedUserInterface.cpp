/*
 * Plays the test's queued answers and dialog scripts in queue order, one per message box or dialog
 * the program shows, recording each one first, so an unexpected one still shows up in Messages or
 * Dialogs after failing the test.
 */
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include "common/TextEncoding.h"

MessageAnswer ScriptedUserInterface::ShowMessage(const std::wstring& text,
                                                 const std::wstring& caption,
                                                 MessageButtons buttons, MessageIcon icon) {
    messages.push_back({text, caption, buttons, icon});
    if (answers.empty()) {
        ADD_FAILURE() << "Unexpected message box: " << WideToUtf8(text);
        return MessageAnswer::Cancel;
    }
    MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedUserInterface::RunDialog(CDialog& dialog) {
    dialogs.emplace_back(dialog.Template().caption);
    if (scripts.empty()) {
        ADD_FAILURE() << "Unexpected dialog: " << WideToUtf8(dialogs.back());
        return 0;
    }
    DialogScript script = std::move(scripts.front());
    scripts.pop_front();
    ScriptedDialog controls(dialog);
    controls.Open();
    script(controls);
    // Close runs after the script even when the script left the dialog open, so the dialog is torn
    // down before the check, and an open dialog then reports 0.
    dialog.Close();
    if (!controls.Ended()) {
        ADD_FAILURE() << "The script left the dialog open: " << WideToUtf8(dialogs.back());
        return 0;
    }
    return controls.Result();
}
