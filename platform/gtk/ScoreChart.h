#pragma once

#include <cairomm/context.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Bunny.h"

// The score sheet's chart: each bunny's total after every round, a line in the bunny's colour
// with a mark of its own shape and a dash of its own at every point, so that it reads on a grey
// print too. Columns: the start, the four rounds and the end of the game.
struct ScoreChart {
    // By BunnySlot: the totals in the order of ScoreSheet::ChartTotals, at most six.
    std::array<std::vector<int32_t>, kBunnyCount> totals;
    // By BunnySlot.
    std::array<std::wstring, kBunnyCount> names;
};

inline constexpr int32_t kChartColumns = 6;

// Where the chart draws a total in an area of this size: the centre of its mark.
struct ChartPoint {
    double x = 0;
    double y = 0;
};

// The plotting area and its scale in an area of `width` by `height`.
class ChartFrame {
  public:
    ChartFrame(const ScoreChart& chart, int width, int height);
    ChartPoint At(int32_t column, int32_t total) const;
    // The value of the highest line of the scale, a round number at or above every total.
    int32_t Top() const { return top; }
    // The value of the lowest line: 0, or below the lowest total when one is below 0.
    int32_t Bottom() const { return bottom; }
    int32_t Step() const { return step; }
    double Left() const { return left; }
    double Right() const { return right; }
    double Upper() const { return upper; }
    double Lower() const { return lower; }

  private:
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t step = 1;
    double left = 0;
    double right = 0;
    double upper = 0;
    double lower = 0;
};

// The bunny's colour on the chart, as red, green and blue from 0 to 1.
std::array<double, 3> ChartColour(BunnySlot slot);

// Draws the chart over a white area of `width` by `height` pixels.
void DrawScoreChart(const Cairo::RefPtr<Cairo::Context>& cr, const ScoreChart& chart, int width,
                    int height);
