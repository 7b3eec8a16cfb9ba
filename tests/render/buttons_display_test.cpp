#include <gtest/gtest.h>

#include <optional>

#include "render/ButtonedWindow.h"

namespace {

constexpr ButtonId kFirst = ButtonId::BtnAddCity;
constexpr ButtonId kSecond = ButtonId::BtnAddFarm;
constexpr ButtonId kUnknown = ButtonId::BtnExit;  // no button has it
constexpr std::nullopt_t kNone = std::nullopt;

// Two buttons side by side that share their common edge, and a third with the first one's id.
class Buttons : public testing::Test {
  protected:
    void SetUp() override {
        buttons.AddButton(picture, kFirst, 10, 20, 30, 40, false);
        buttons.AddButton(picture, kSecond, 40, 20, 30, 40, true);
        buttons.AddButton(picture, kFirst, 100, 100, 10, 10, false);
    }

    // Not loaded: no picture is needed to hit-test.
    LayoutPicture picture{ResourceId::kBoardPicture, ResourceId::kBoardPicture2x};
    CButtonedWindow buttons;
};

TEST_F(Buttons, BothEdgesAreInside) {
    const struct {
        int x, y;
        std::optional<ButtonId> id;
    } hits[] = {
        // (40, 60) lies on the edge both buttons share, which goes to the first added.
        {10, 20, kFirst}, {39, 60, kFirst}, {40, 60, kFirst}, {41, 60, kSecond}, {70, 20, kSecond},
        {71, 20, kNone},  {70, 61, kNone},  {9, 20, kNone},   {10, 19, kNone},
    };
    for (const auto& hit : hits) {
        EXPECT_EQ(buttons.ButtonAt(hit.x, hit.y), hit.id) << hit.x << "," << hit.y;
    }
}

TEST_F(Buttons, DisabledOrInactiveButtonsAreNotHit) {
    buttons.SetButtonEnabled(kFirst, false);
    EXPECT_EQ(buttons.ButtonAt(40, 60), kSecond);
    EXPECT_EQ(buttons.ButtonAt(20, 30), kNone);
    buttons.SetButtonEnabled(kFirst, true);
    buttons.SetButtonActive(kSecond, false);
    EXPECT_EQ(buttons.ButtonAt(50, 30), kNone);
    EXPECT_TRUE(buttons.IsButtonEnabled(kSecond));
}

TEST_F(Buttons, LookupsByIdTakeTheFirstAndIgnoreUnknownIds) {
    buttons.SetButtonEnabled(kFirst, false);
    EXPECT_EQ(buttons.ButtonAt(105, 105), kFirst);  // the second button with that id is untouched
    buttons.SetButtonEnabled(kUnknown, false);
    buttons.SetButtonActive(kUnknown, false);
    EXPECT_EQ(buttons.ButtonAt(50, 30), kSecond);
    EXPECT_FALSE(buttons.IsButtonEnabled(kUnknown));
}

}  // namespace
