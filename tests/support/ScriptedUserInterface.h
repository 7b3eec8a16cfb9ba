#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/UserInterface.h"
#include "support/ScriptedDialog.h"

// A user interface for tests: answers message boxes and plays dialogs from queues the test fills,
// records every box and dialog shown, and fails the test when one appears that the test did not
// expect.
class ScriptedUserInterface : public IUserInterface {
  public:
    struct Message {
        std::wstring text;
        std::wstring caption;
        MessageButtons buttons;
        MessageIcon icon;
    };

    // Queues the answer to the next message box.
    void Answer(MessageAnswer answer) { answers.push_back(answer); }

    MessageAnswer ShowMessage(const std::wstring& text, const std::wstring& caption,
                              MessageButtons buttons, MessageIcon icon) override;

    // What the user does in the next dialog: called once the dialog has filled its controls. A
    // dialog that the script leaves open fails the test.
    using DialogScript = std::function<void(ScriptedDialog&)>;
    void OnDialog(DialogScript script) { scripts.push_back(std::move(script)); }

    int RunDialog(CDialog& dialog) override;

    // The captions of the dialogs shown so far, in order.
    const std::vector<std::wstring>& Dialogs() const { return dialogs; }
    // Dialog scripts queued but not used yet.
    size_t PendingScripts() const { return scripts.size(); }

    // Every message box shown so far, in order.
    const std::vector<Message>& Messages() const { return messages; }
    // Answers queued but not used yet.
    size_t PendingAnswers() const { return answers.size(); }

  private:
    std::deque<MessageAnswer> answers;
    std::vector<Message> messages;
    std::deque<DialogScript> scripts;
    std::vector<std::wstring> dialogs;
};
