#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/UserInterface.h"

// A user interface for tests: answers message boxes from a queue the test fills, records every
// box shown, and fails the test when a box appears that the test did not expect.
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

    // Every message box shown so far, in order.
    const std::vector<Message>& Messages() const { return messages; }
    // Answers queued but not used yet.
    size_t PendingAnswers() const { return answers.size(); }

  private:
    std::deque<MessageAnswer> answers;
    std::vector<Message> messages;
};
