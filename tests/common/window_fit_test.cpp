// How large the window opens and where: the desktop's scale, made smaller so that the window and
// its frame fit the work area.

#include <gtest/gtest.h>

#include "common/WindowFit.h"
#include "common/WindowLimits.h"
#include "support/NamedCases.h"

namespace {

// Sizes of a window frame. The bounds checks further down add 2 to the width and 27 to the height
// for this frame, so its first two values make up the horizontal frame and its last two the
// vertical one.
const FrameExtents kOpenboxFrame{1, 1, 22, 5};
// With no frame, the window is centred bare. In the zero-scale case, for example, x = (1920 -
// 1000) / 2 = 460 and y = (1080 - 800) / 2 = 140.
const FrameExtents kNoFrame{};

// One screen, the layout's logical size and the fit expected for it. A DesktopScreen holds the
// desktop scale, the work area as x, y, width and height, and the frame.
struct FitCase {
    const char* name;
    DesktopScreen screen;
    int32_t logicalWidth;
    int32_t logicalHeight;
    // Written in the cases as scale, width, height, x, y. Here x and y are the frame's outer
    // corner: 459 = (1920 - 1000 - 2) / 2 puts the one-pixel left border inside the area.
    WindowFit expected;
};

class Fit : public testing::TestWithParam<FitCase> {};

TEST_P(Fit, ScalesSizesAndCentresTheWindow) {
    const FitCase& c = GetParam();
    const WindowFit fit = FitWindow(c.screen, c.logicalWidth, c.logicalHeight);
    // The scale is compared within 1e-4 because values such as 741 / 800 are not exact in binary.
    // Sizes and positions are whole pixels and are compared exactly.
    EXPECT_NEAR(fit.scale, c.expected.scale, 1e-4);
    EXPECT_EQ(fit.width, c.expected.width);
    EXPECT_EQ(fit.height, c.expected.height);
    EXPECT_EQ(fit.x, c.expected.x);
    EXPECT_EQ(fit.y, c.expected.y);
}

// 1366 by 768 with a 27-pixel high frame: 741 pixels for the inside, 741 / 800 of the layout.
constexpr double kLaptopScale = 741.0 / 800;

// Worked case FourKAtScaleTwo: 2000 by 1600 fits, so x = (3840 - 2000 - 2) / 2 = 919 and y = (2160
// - 1600 - 27) / 2 = 266.5, expected as 266, so half pixels are dropped. An empty work area keeps
// the scale and places the window at 0, 0. The width-limited case takes min(900 / 1000, 2000 /
// 800) = 0.9. A frame taller than the area leaves the scale as it was.
INSTANTIATE_TEST_SUITE_P(Screens, Fit,
                         testing::Values(FitCase{"FullHdAtScaleOne",
                                                 {1.0, {0, 0, 1920, 1080}, kOpenboxFrame},
                                                 1000,
                                                 800,
                                                 {1.0, 1000, 800, 459, 126}},
                                         FitCase{"LaptopTooLowForTheLayout",
                                                 {1.0, {0, 0, 1366, 768}, kOpenboxFrame},
                                                 1000,
                                                 800,
                                                 {kLaptopScale, 926, 741, 219, 0}},
                                         FitCase{"FourKAtScaleTwo",
                                                 {2.0, {0, 0, 3840, 2160}, kOpenboxFrame},
                                                 1000,
                                                 800,
                                                 {2.0, 2000, 1600, 919, 266}},
                                         FitCase{"ScaleTwoOnFullHdShrinksToTheWorkArea",
                                                 {2.0, {0, 0, 1920, 1080}, kNoFrame},
                                                 1000,
                                                 800,
                                                 {1.35, 1350, 1080, 285, 0}},
                                         FitCase{"FractionalDesktopScale",
                                                 {1.5, {0, 0, 2560, 1440}, kNoFrame},
                                                 1000,
                                                 800,
                                                 {1.5, 1500, 1200, 530, 120}},
                                         FitCase{"PanelsLeaveAWorkAreaOffTheCorner",
                                                 {1.0, {64, 32, 1856, 1016}, kNoFrame},
                                                 1000,
                                                 800,
                                                 {1.0, 1000, 800, 492, 140}},
                                         FitCase{"WiderThanTallWorkAreaLimitsByWidth",
                                                 {1.0, {0, 0, 900, 2000}, kNoFrame},
                                                 1000,
                                                 800,
                                                 {0.9, 900, 720, 0, 640}},
                                         FitCase{"UnknownWorkAreaKeepsTheScale",
                                                 {2.0, {}, kNoFrame},
                                                 1000,
                                                 800,
                                                 {2.0, 2000, 1600, 0, 0}},
                                         FitCase{"NoScaleAtAllCountsAsOne",
                                                 {0.0, {0, 0, 1920, 1080}, kNoFrame},
                                                 1000,
                                                 800,
                                                 {1.0, 1000, 800, 460, 140}},
                                         FitCase{"NeverPastTheLargestWindowSide",
                                                 {2.0, {}, kNoFrame},
                                                 8192,
                                                 100,
                                                 {1.0, 8192, 100, 0, 0}},
                                         FitCase{
                                             "AFrameLargerThanTheWorkAreaLeavesTheScale",
                                             {1.0, {0, 0, 100, 100}, FrameExtents{0, 0, 200, 0}},
                                             1000,
                                             800,
                                             {1.0, 1000, 800, 0, 0}}),
                         CaseName());

// Whatever the screen, the window with its frame lies inside the work area when it fits at all.
TEST(Fit, TheFramedWindowLiesInsideTheWorkArea) {
    // Every mix of these work areas and scales is tried with the area moved to 10, 20, so the
    // bounds below also check that the area's offset is added.
    for (int width : {640, 800, 1024, 1280, 1366, 1600, 1920, 2560, 3840}) {
        for (int height : {480, 600, 720, 768, 900, 1080, 1440, 2160}) {
            for (double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
                const DesktopScreen screen{scale, {10, 20, width, height}, kOpenboxFrame};
                const WindowFit fit = FitWindow(screen, 1000, 800);
                SCOPED_TRACE(testing::Message() << width << "x" << height << " at " << scale);
                EXPECT_GE(fit.x, 10);
                EXPECT_GE(fit.y, 20);
                // 2 and 27 are the frame's horizontal and vertical extents. The framed window has
                // to end inside the area's right and bottom edges.
                EXPECT_LE(fit.x + fit.width + 2, 10 + width);
                EXPECT_LE(fit.y + fit.height + 27, 20 + height);
                // Fitting may only shrink: the fitted scale must not pass the desktop scale given.
                EXPECT_LE(fit.scale, scale);
                // The picture keeps its proportions to a pixel.
                EXPECT_NEAR(fit.width * 800.0 / fit.height, 1000.0, 2.0);
            }
        }
    }
}

// The smallest window shows the layout at three quarters of its size, rounded up to whole pixels,
// and is at least a pixel wide.
TEST(SmallestWindowSide, IsThreeQuartersOfTheLayoutsSideRoundedUp) {
    // Each pair is a layout side and its smallest window side. For 3, three quarters is 2.25,
    // which rounds up to 3. For 1, 0.75 gives 1. For 0, the result is raised to the one-pixel
    // floor.
    const std::pair<int32_t, int32_t> sides[] = {{1000, 750}, {800, 600}, {3, 3},
                                                 {4, 3},      {1, 1},     {0, 1}};
    for (auto [layout, smallest] : sides) {
        EXPECT_EQ(SmallestWindowSide(layout), smallest) << layout;
    }
}

}  // namespace
