/*
 * Checks SplitMessageText over named cases: the first sentence of a message becomes the main text
 * and the rest becomes the secondary text.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/gtk/MessageText.h"
#include "support/NamedCases.h"

namespace {

struct SplitCase {
    const char* name;
    // The message given, then the main and secondary texts it must split into.
    std::wstring text;
    std::wstring main;
    std::wstring secondary;
};

class MessageTextSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(MessageTextSplit, SetsTheFirstSentenceApart) {
    const MessageText shown = SplitMessageText(GetParam().text);
    EXPECT_EQ(shown.main, GetParam().main);
    EXPECT_EQ(shown.secondary, GetParam().secondary);
}

// A period followed by a non-blank, as in "1.0", ends no sentence. When only blanks follow the
// first sentence, the whole text, blanks included, stays main and the secondary text is empty.
// Question and exclamation marks end sentences too.
INSTANTIATE_TEST_SUITE_P(
    Texts, MessageTextSplit,
    testing::Values(
        SplitCase{"OneQuestion", L"Are you sure you want to end the game?",
                  L"Are you sure you want to end the game?", L""},
        SplitCase{"QuestionAndWhatFollows",
                  L"Are you sure you want to end the current phase? This will end the current "
                  L"round.",
                  L"Are you sure you want to end the current phase?",
                  L"This will end the current round."},
        SplitCase{"FinalMessage",
                  L"The game is now over! Time it took to play: 1 hour 25 minutes. Final "
                  L"score:\n\nBlack bunny : 50\nRed bunny : 45\n\nThe winner is... Red bunny (won "
                  L"by Opportunist)! Congratulations!",
                  L"The game is now over!",
                  L"Time it took to play: 1 hour 25 minutes. Final score:\n\nBlack bunny : "
                  L"50\nRed bunny : 45\n\nThe winner is... Red bunny (won by Opportunist)! "
                  L"Congratulations!"},
        SplitCase{"StopsInsideAWord", L"Version 1.0 of it", L"Version 1.0 of it", L""},
        SplitCase{"NothingButBlanksAfter", L"Done. \n", L"Done. \n", L""},
        SplitCase{"Empty", L"", L"", L""}),
    CaseName());

}  // namespace
