/*
 * Feeds each case's presses, in order, to one DoubleClick and checks every answer. Two presses on
 * one target up to 400 ticks apart make a double, a third quick press starts a new pair, a target
 * of -1 never pairs, and the gap is measured across the wrap of the 32-bit tick.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/DoubleClick.h"
#include "support/NamedCases.h"

namespace {

struct Press {
    int target;
    uint32_t tick;
};

struct ClickCase {
    const char* name;
    std::vector<Press> presses;
    // One answer per press, in the same order as presses.
    std::vector<bool> doubles;  // what each press answers
};

class DoubleClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(DoubleClicks, AreTwoQuickPressesOnOneTarget) {
    // Shared by all of a case's presses, so each answer depends on the presses before it.
    DoubleClick clicks;
    std::vector<bool> answered;
    for (const Press& press : GetParam().presses) {
        answered.push_back(clicks.Press(press.target, press.tick));
    }
    EXPECT_EQ(answered, GetParam().doubles);
}

// In across_the_clock_wrap, 0x10 minus 0xFFFFFF00 is 0x110 (272) modulo 2^32, which is within the
// limit.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleClicks,
    testing::Values(
        ClickCase{"quick_on_one_panel", {{1, 1000}, {1, 1300}}, {false, true}},
        ClickCase{"at_the_limit", {{1, 1000}, {1, 1400}}, {false, true}},
        ClickCase{"too_slow", {{1, 1000}, {1, 1401}}, {false, false}},
        ClickCase{"on_two_panels", {{1, 1000}, {2, 1100}}, {false, false}},
        ClickCase{"off_every_panel", {{-1, 1000}, {-1, 1100}}, {false, false}},
        ClickCase{"three_quick_make_one", {{1, 1000}, {1, 1100}, {1, 1200}}, {false, true, false}},
        ClickCase{"four_quick_make_two",
                  {{1, 1000}, {1, 1100}, {1, 1200}, {1, 1300}},
                  {false, true, false, true}},
        ClickCase{"slow_then_quick", {{3, 1000}, {3, 2000}, {3, 2100}}, {false, false, true}},
        ClickCase{"across_the_clock_wrap", {{0, 0xFFFFFF00u}, {0, 0x00000010u}}, {false, true}}),
    CaseName());

}  // namespace
