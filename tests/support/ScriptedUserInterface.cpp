#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include "app/TextEncoding.h"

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
