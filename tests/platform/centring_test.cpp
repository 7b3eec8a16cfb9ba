/*
 * Checks the two placement functions in Centring.h against one fixed work area. CentredOn puts a
 * window of the given size over the middle of a target rectangle. BesideOf puts it next to the
 * target. Both then keep it inside the work area, and each case also checks that the size comes
 * back unchanged.
 */
#include <gtest/gtest.h>

#include "platform/gtk/Centring.h"
#include "support/NamedCases.h"

namespace {

struct CentringCase {
    const char* name;
    ScreenRect target;
    int width;
    int height;
    int x;
    int y;
};

// Read as x, y, width and height: a band 994 high starting at y 30, so the lowest allowed bottom
// edge is 30 + 994 = 1024.
constexpr ScreenRect kWorkArea = {0, 30, 1280, 994};

class Centring : public testing::TestWithParam<CentringCase> {};

TEST_P(Centring, CentresOnTheTargetWithinTheWorkArea) {
    const CentringCase& centring = GetParam();
    ScreenRect place = CentredOn(centring.target, centring.width, centring.height, kWorkArea);
    EXPECT_EQ(place.x, centring.x);
    EXPECT_EQ(place.y, centring.y);
    EXPECT_EQ(place.width, centring.width);
    EXPECT_EQ(place.height, centring.height);
}

// Centred works out as x = 140 + (1002 − 500) / 2 = 391 and y = 100 + (821 − 200) / 2 = 410, with
// the half pixel dropped. A window wider or taller than the work area is set against its left or
// top edge instead.
INSTANTIATE_TEST_SUITE_P(
    Places, Centring,
    testing::Values(CentringCase{"Centred", {140, 100, 1002, 821}, 500, 200, 391, 410},
                    CentringCase{"PushedInFromTheRight", {900, 100, 800, 600}, 500, 200, 780, 300},
                    CentringCase{"PushedDownFromTheTop", {100, -300, 800, 600}, 500, 400, 250, 30},
                    CentringCase{"WiderThanTheWorkArea", {140, 100, 1000, 800}, 1500, 200, 0, 400},
                    CentringCase{
                        "TallerThanTheWorkArea", {140, 100, 1000, 800}, 300, 1200, 490, 30},
                    CentringCase{"OnTheWorkAreaItself", kWorkArea, 400, 300, 440, 377}),
    CaseName());

TEST(Centring, WithoutAWorkAreaOnlyCentres) {
    // An empty work area turns off clamping, so the place is plain centring: x = 1000 + (800 −
    // 400) / 2 = 1200, y = 900 + (600 − 300) / 2 = 1050.
    ScreenRect place = CentredOn({1000, 900, 800, 600}, 400, 300, {});
    EXPECT_EQ(place.x, 1200);
    EXPECT_EQ(place.y, 1050);
}

class Beside : public testing::TestWithParam<CentringCase> {};

TEST_P(Beside, GoesRightThenLeftThenAgainstTheRoomierEdge) {
    const CentringCase& beside = GetParam();
    ScreenRect place = BesideOf(beside.target, beside.width, beside.height, kWorkArea);
    EXPECT_EQ(place.x, beside.x);
    EXPECT_EQ(place.y, beside.y);
    EXPECT_EQ(place.width, beside.width);
    EXPECT_EQ(place.height, beside.height);
}

// In MoreRoomOnTheLeft the target ends at 1142, leaving 138 pixels on the right and 140 on the
// left, so the window goes against the left edge at 0. PulledUpIntoTheWorkArea moves the top to
// 1024 − 400 = 624.
INSTANTIATE_TEST_SUITE_P(
    Places, Beside,
    testing::Values(CentringCase{"ToTheRight", {0, 100, 700, 600}, 500, 400, 700, 100},
                    CentringCase{"RightEdgeToTheRightEdge", {0, 100, 780, 600}, 500, 400, 780, 100},
                    CentringCase{"ToTheLeft", {600, 100, 600, 600}, 500, 400, 100, 100},
                    CentringCase{"LeftEdgeToTheLeftEdge", {500, 100, 600, 600}, 500, 400, 0, 100},
                    CentringCase{"MoreRoomOnTheLeft", {140, 100, 1002, 821}, 500, 200, 0, 100},
                    CentringCase{"MoreRoomOnTheRight", {100, 100, 1002, 821}, 500, 200, 780, 100},
                    CentringCase{"WiderThanTheWorkArea", {100, 100, 1002, 821}, 1500, 200, 0, 100},
                    CentringCase{"PulledUpIntoTheWorkArea", {0, 800, 700, 600}, 500, 400, 700, 624},
                    CentringCase{"PushedDownFromTheTop", {0, -50, 700, 600}, 500, 400, 700, 30}),
    CaseName());

}  // namespace
