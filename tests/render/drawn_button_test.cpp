#include <gtest/gtest.h>

#include "common/WindowLimits.h"
#include "render/DrawnButton.h"

namespace {

// The New game and History buttons stand side by side under the board, within its width and the
// window, and the keys' hint has the room right of them.
TEST(UnderBoardButtons, StandSideBySideLeftOfTheKeysHint) {
    const Settings s;
    const sf::IntRect newGame = NewGameButtonArea(s);
    const sf::IntRect history = HistoryButtonArea(s);
    EXPECT_EQ(newGame.left, s.FieldXOffset);
    for (const sf::IntRect& button : {newGame, history}) {
        EXPECT_GE(button.top, s.FieldBottom);
        EXPECT_LE(button.top + button.height, s.WindowHeight);
        EXPECT_LE(button.left + button.width, s.FieldRight);
        EXPECT_GE(button.height, kSmallestTextSize + 8);
        EXPECT_GE(button.width, 120);
    }
    EXPECT_EQ(history.top, newGame.top);
    EXPECT_GT(history.left, newGame.left + newGame.width);
    const sf::IntRect hint = KeysHintArea(s);
    EXPECT_GT(hint.left, history.left + history.width);
    EXPECT_EQ(hint.left + hint.width, s.FieldRight);
    // Room for the hint's words at a readable size.
    EXPECT_GE(hint.width, 300);
    EXPECT_LE(hint.top, history.top);
    EXPECT_GE(hint.top + hint.height, history.top + history.height);
}

// A settings file whose board reaches the window's bottom, or is narrower than the buttons,
// leaves them no room: nothing of negative size, nothing past the board's right edge.
TEST(UnderBoardButtons, TakeNoRoomWhereThereIsNone) {
    Settings low;
    low.WindowHeight = low.FieldBottom - 10;
    Settings narrow;
    narrow.FieldRight = narrow.FieldXOffset + 100;
    for (const Settings& s : {low, narrow}) {
        for (const sf::IntRect& area :
             {NewGameButtonArea(s), HistoryButtonArea(s), KeysHintArea(s)}) {
            EXPECT_GE(area.width, 0);
            EXPECT_GE(area.height, 0);
            EXPECT_GE(area.left, s.FieldXOffset);
            EXPECT_LE(area.left + area.width, std::max(s.FieldRight, area.left));
        }
    }
    EXPECT_EQ(NewGameButtonArea(low).height, 0);
    EXPECT_EQ(HistoryButtonArea(narrow).width, 0);
    EXPECT_EQ(KeysHintArea(narrow).width, 0);
}

}  // namespace
