#include <gtest/gtest.h>

#include "render/ButtonedWindow.h"

namespace {

// Two buttons side by side that share their common edge, and a third with the first one's id.
class Buttons : public testing::Test {
  protected:
    void SetUp() override {
        buttons.AddButton(texture, 1, 10, 20, 30, 40, false);
        buttons.AddButton(texture, 2, 40, 20, 30, 40, true);
        buttons.AddButton(texture, 1, 100, 100, 10, 10, false);
    }

    sf::Texture texture;  // empty: no picture is needed to hit-test
    CButtonedWindow buttons;
};

TEST_F(Buttons, BothEdgesAreInside) {
    const struct {
        int x, y, id;
    } hits[] = {
        {10, 20, 1}, {39, 60, 1}, {40, 60, 1},  // the shared edge goes to the first added
        {41, 60, 2}, {70, 20, 2}, {71, 20, -1}, {70, 61, -1}, {9, 20, -1}, {10, 19, -1},
    };
    for (const auto& hit : hits) {
        EXPECT_EQ(buttons.ButtonAt(hit.x, hit.y), hit.id) << hit.x << "," << hit.y;
    }
}

TEST_F(Buttons, DisabledOrInactiveButtonsAreNotHit) {
    buttons.SetButtonEnabled(1, false);
    EXPECT_EQ(buttons.ButtonAt(40, 60), 2);
    EXPECT_EQ(buttons.ButtonAt(20, 30), -1);
    buttons.SetButtonEnabled(1, true);
    buttons.SetButtonActive(2, false);
    EXPECT_EQ(buttons.ButtonAt(50, 30), -1);
    EXPECT_TRUE(buttons.IsButtonEnabled(2));
}

TEST_F(Buttons, LookupsByIdTakeTheFirstAndIgnoreUnknownIds) {
    buttons.SetButtonEnabled(1, false);
    EXPECT_EQ(buttons.ButtonAt(105, 105), 1);  // the second button with id 1 is untouched
    buttons.SetButtonEnabled(7, false);
    buttons.SetButtonActive(7, false);
    EXPECT_EQ(buttons.ButtonAt(50, 30), 2);
    EXPECT_FALSE(buttons.IsButtonEnabled(7));
}

}  // namespace
