#include <gtest/gtest.h>

#include "common/WindowLimits.h"
#include "render/DrawnButton.h"

namespace {

// The New game button stands under the board, within its width and the window, and the keys'
// hint is centred in the room right of it.
TEST(NewGameButton, StandsUnderTheBoardLeftOfTheKeysHint) {
    const Settings s;
    const sf::IntRect button = NewGameButtonArea(s);
    EXPECT_EQ(button.left, s.FieldXOffset);
    EXPECT_GE(button.top, s.FieldBottom);
    EXPECT_LE(button.top + button.height, s.WindowHeight);
    EXPECT_LE(button.left + button.width, s.FieldRight);
    EXPECT_GE(button.height, kSmallestTextSize + 8);
    const sf::Vector2f hint = KeysHintCentre(s);
    EXPECT_GT(hint.x, static_cast<float>(button.left + button.width));
    EXPECT_LT(hint.x, static_cast<float>(s.FieldRight));
    // As far from the button, past a gap of 10, as from the board's right edge.
    EXPECT_NEAR(hint.x - (button.left + button.width + 10), s.FieldRight - hint.x, 1.0f);
    EXPECT_GT(hint.y, static_cast<float>(button.top));
    EXPECT_LT(hint.y, static_cast<float>(button.top + button.height));
}

// A settings file whose board reaches the window's bottom leaves no room: nothing of negative
// size, and the hint where the board ends.
TEST(NewGameButton, TakesNoRoomWhereThereIsNone) {
    Settings s;
    s.WindowHeight = s.FieldBottom - 10;
    s.FieldRight = s.FieldXOffset;
    EXPECT_EQ(NewGameButtonArea(s).height, 0);
    EXPECT_EQ(NewGameButtonArea(s).width, 0);
    EXPECT_GE(KeysHintCentre(s).x, static_cast<float>(s.FieldXOffset));
}

}  // namespace
