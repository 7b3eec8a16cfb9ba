/*
 * Splits a message at the first '.', '!' or '?' followed by a space with more than blanks after
 * it; "Saved. " stays whole.
 */
#include "platform/gtk/MessageText.h"

MessageText SplitMessageText(const std::wstring& text) {
    for (auto end = text.find_first_of(L".!?"); end != std::wstring::npos;
         end = text.find_first_of(L".!?", end + 1)) {
        const auto blank = end + 1;
        if (blank < text.size() && text[blank] == L' ' &&
            text.find_first_not_of(L" \n", blank) != std::wstring::npos) {
            return {text.substr(0, blank), text.substr(blank + 1)};
        }
    }
    return {text, L""};
}
