/*
 * Draws one player's totals over past games with Cairo. ChartTop picks a round top for the scale.
 * DrawTotalsChart spans the scale from that top down to 0 or the lowest total and maps game
 * indices and totals to pixels inside fixed margins. It then draws the grid with its numbers, the
 * game numbers below, the maroon line through the totals and a dot at each.
 */
#include "platform/gtk/HistoryChart.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t kSteps = 4;  // lines of the scale above 0
// Margins in pixels around the plotting area; the left one holds the scale's numbers, the bottom
// one the game numbers.
constexpr double kLeft = 44;
constexpr double kRight = 16;
constexpr double kTop = 14;
constexpr double kBottom = 26;
// Radius of the dot at each total.
constexpr double kMark = 3.5;

}  // namespace

// Example with a highest total of 37 and 4 steps: 4, 8 and 20 fall short, 40 reaches it, so the
// top is 40. With no totals, or none above 0, the first try already reaches, so the top is
// `steps`.
int32_t ChartTop(const std::vector<int32_t>& totals, int32_t steps) {
    const int32_t highest = totals.empty() ? 0 : *std::max_element(totals.begin(), totals.end());
    // The smallest step of 1, 2 or 5 times a power of ten that reaches the highest total.
    for (int64_t power = 1;; power *= 10) {
        for (const int64_t factor : {1, 2, 5}) {
            if (power * factor * steps >= highest) {
                return static_cast<int32_t>(power * factor * steps);
            }
        }
    }
}

void DrawTotalsChart(const Cairo::RefPtr<Cairo::Context>& cr, const std::vector<int32_t>& totals,
                     int width, int height) {
    cr->set_source_rgb(1, 1, 1);
    cr->paint();
    const int32_t lowest = totals.empty() ? 0 : *std::min_element(totals.begin(), totals.end());
    const int32_t bottom = std::min(0, lowest);
    const int32_t top = ChartTop(totals, kSteps);
    const double plotWidth = width - kLeft - kRight;
    const double plotHeight = height - kTop - kBottom;
    const auto yOf = [&](int32_t value) {
        return kTop + plotHeight * (top - value) / std::max(1, top - bottom);
    };
    const auto xOf = [&](size_t game) {
        // With one game or none the point sits in the middle; otherwise the first game is at the
        // left edge and the last at the right.
        return totals.size() < 2 ? kLeft + plotWidth / 2
                                 : kLeft + plotWidth * static_cast<double>(game) /
                                               static_cast<double>(totals.size() - 1);
    };

    // The scale: a grey line and its number at every step.
    cr->set_font_size(11);
    cr->set_line_width(1);
    for (int32_t step = 0; step <= kSteps; ++step) {
        // Integer division, so a line's value need not be round when bottom is below 0: bottom -10
        // and top 40 give -10, 2, 15, 27 and 40.
        const int32_t value = bottom + (top - bottom) * step / kSteps;
        // Rounding and adding a half puts the one-pixel line on a single pixel row, so it is drawn
        // sharp.
        const double y = std::round(yOf(value)) + 0.5;
        cr->set_source_rgb(0.85, 0.85, 0.85);
        cr->move_to(kLeft, y);
        cr->line_to(width - kRight, y);
        cr->stroke();
        const std::string label = std::to_string(value);
        Cairo::TextExtents extents;
        cr->get_text_extents(label, extents);
        cr->set_source_rgb(0.3, 0.3, 0.3);
        cr->move_to(kLeft - 6 - extents.x_advance, y + extents.height / 2);
        cr->show_text(label);
    }
    // The games, numbered from the first.
    for (size_t game = 0; game < totals.size(); ++game) {
        const std::string label = std::to_string(game + 1);
        Cairo::TextExtents extents;
        cr->get_text_extents(label, extents);
        // Each game number is centred under its point, 16 pixels below the plot.
        cr->move_to(xOf(game) - extents.x_advance / 2, height - kBottom + 16);
        cr->show_text(label);
    }

    // The board's maroon, as the program's own marks.
    cr->set_source_rgb(122 / 255.0, 24 / 255.0, 45 / 255.0);
    cr->set_line_width(2);
    for (size_t game = 0; game < totals.size(); ++game) {
        if (game == 0) {
            cr->move_to(xOf(game), yOf(totals[game]));
        } else {
            cr->line_to(xOf(game), yOf(totals[game]));
        }
    }
    cr->stroke();
    for (size_t game = 0; game < totals.size(); ++game) {
        // Each dot is its own path; fill clears it, so the next arc does not join the last.
        cr->arc(xOf(game), yOf(totals[game]), kMark, 0, 2 * 3.14159265358979);
        cr->fill();
    }
}
