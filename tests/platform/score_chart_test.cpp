#include <cairomm/context.h>
#include <cairomm/surface.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/gtk/ScoreChart.h"
#include "support/NamedCases.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 240;

struct Picture {
    Cairo::RefPtr<Cairo::ImageSurface> surface;

    explicit Picture(const ScoreChart& chart)
        : surface(Cairo::ImageSurface::create(Cairo::FORMAT_RGB24, kWidth, kHeight)) {
        DrawScoreChart(Cairo::Context::create(surface), chart, kWidth, kHeight);
        surface->flush();
    }

    // Red, green and blue at a pixel, 0 to 255.
    std::array<int, 3> At(double x, double y) const {
        const unsigned char* row =
            surface->get_data() + surface->get_stride() * static_cast<int>(std::lround(y));
        const unsigned char* pixel = row + 4 * static_cast<int>(std::lround(x));
        return {pixel[2], pixel[1], pixel[0]};
    }

    // The pixels around a point that are darker than the paper, as a grey print shows them.
    std::vector<bool> InkAround(ChartPoint at, int radius) const {
        std::vector<bool> ink;
        for (int dy = -radius; dy <= radius; ++dy) {
            for (int dx = -radius; dx <= radius; ++dx) {
                const auto [r, g, b] = At(at.x + dx, at.y + dy);
                ink.push_back(0.3 * r + 0.59 * g + 0.11 * b < 235);
            }
        }
        return ink;
    }
};

ScoreChart Chart(std::array<std::vector<int32_t>, kBunnyCount> totals) {
    return {std::move(totals), {L"Black", L"Red", L"Yellow", L"Pink"}};
}

// Every total of every bunny is drawn where the frame puts it, in the bunny's colour.
TEST(ScoreChart, MarksEveryTotalInTheBunnysColour) {
    // Apart by 12 points in every column, so that no mark covers another.
    std::array<std::vector<int32_t>, kBunnyCount> totals;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        for (int32_t column = 0; column < kChartColumns; ++column) {
            totals[slot].push_back(column == 0 ? 0 : column * 4 + slot * 12);
        }
    }
    const ScoreChart chart = Chart(totals);
    const Picture picture(chart);
    const ChartFrame frame(chart, kWidth, kHeight);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const auto colour = ChartColour(slot);
        for (int32_t column = 1; column < kChartColumns; ++column) {
            const ChartPoint at = frame.At(column, chart.totals[slot][column]);
            const auto pixel = picture.At(at.x, at.y);
            for (int c = 0; c < 3; ++c) {
                EXPECT_NEAR(pixel[c], colour[c] * 255, 40)
                    << "slot " << slot << ", column " << column << ", channel " << c;
            }
        }
    }
}

// Without colour the bunnies are told apart by their marks: each bunny alone at the same total
// leaves another shape of ink.
TEST(ScoreChart, MarksDifferInShapeOnAGreyPrint) {
    std::vector<std::vector<bool>> shapes;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        std::array<std::vector<int32_t>, kBunnyCount> totals;
        totals[slot] = {50};
        const ScoreChart chart = Chart(totals);
        const ChartPoint at = ChartFrame(chart, kWidth, kHeight).At(0, 50);
        shapes.push_back(Picture(chart).InkAround(at, 7));
    }
    for (size_t a = 0; a < shapes.size(); ++a) {
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            size_t differing = 0;
            for (size_t i = 0; i < shapes[a].size(); ++i) {
                differing += shapes[a][i] != shapes[b][i];
            }
            EXPECT_GE(differing, 8u) << "slots " << a << " and " << b;
        }
    }
}

struct ScaleCase {
    const char* name;
    int32_t highest;
    int32_t top;
    int32_t step;
};

class ChartScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(ChartScale, IsARoundNumberAboveTheHighestTotal) {
    const ScoreChart chart = Chart({{{0, GetParam().highest}, {0}, {0}, {0}}});
    const ChartFrame frame(chart, kWidth, kHeight);
    EXPECT_EQ(frame.Top(), GetParam().top);
    EXPECT_EQ(frame.Step(), GetParam().step);
    EXPECT_EQ(frame.Bottom(), 0);
    // The highest line at the top of the plot, 0 at its bottom.
    EXPECT_DOUBLE_EQ(frame.At(0, frame.Top()).y, frame.Upper());
    EXPECT_DOUBLE_EQ(frame.At(0, 0).y, frame.Lower());
    EXPECT_DOUBLE_EQ(frame.At(kChartColumns - 1, 0).x, frame.Right());
}

INSTANTIATE_TEST_SUITE_P(ScoreChart, ChartScale,
                         testing::Values(ScaleCase{"NoPointsYet", 0, 1, 1},
                                         ScaleCase{"Five", 5, 5, 1}, ScaleCase{"Six", 6, 6, 2},
                                         ScaleCase{"TwentyFour", 24, 25, 5},
                                         ScaleCase{"TwoHundredTwentyOne", 221, 250, 50},
                                         ScaleCase{"ARoundTop", 1000, 1000, 200}),
                         CaseName());

}  // namespace
