#pragma once

#include <string>

// A message box's text as the box shows it: its first sentence as the main text, which the box
// sets in bold, and what follows as the secondary text in the normal face.
struct MessageText {
    std::wstring main;
    std::wstring secondary;
};

// The first sentence ends at the first '.', '!' or '?' followed by a blank; that blank is
// dropped. A text of one sentence is all main text.
MessageText SplitMessageText(const std::wstring& text);
