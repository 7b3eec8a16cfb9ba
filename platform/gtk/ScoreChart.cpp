#include "platform/gtk/ScoreChart.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "common/TextEncoding.h"
#include "common/Texts.h"
#include "common/Translation.h"

namespace {

constexpr double kMarginLeft = 44;
constexpr double kMarginRight = 26;
constexpr double kMarginTop = 34;  // the legend's row
constexpr double kMarginBottom = 32;
constexpr double kMarkRadius = 4.5;
constexpr int32_t kMostScaleLines = 5;

// A step of the scale of the form 1, 2 or 5 times a power of ten, that needs no more than
// kMostScaleLines lines for `span`.
int32_t ScaleStep(int32_t span) {
    int32_t power = 1;
    while (true) {
        for (int32_t factor : {1, 2, 5}) {
            const int64_t step = static_cast<int64_t>(factor) * power;
            if (step * kMostScaleLines >= span) {
                return static_cast<int32_t>(step);
            }
        }
        power *= 10;
    }
}

int32_t RoundUp(int32_t value, int32_t step) {
    return value <= 0 ? -(-value / step) * step : (value + step - 1) / step * step;
}

int32_t RoundDown(int32_t value, int32_t step) {
    return -RoundUp(-value, step);
}

// Each bunny's own dash, from solid to dash-dot.
std::vector<double> Dash(BunnySlot slot) {
    switch (slot) {
        case 1:
            return {7, 3};
        case 2:
            return {2, 3};
        case 3:
            return {7, 3, 2, 3};
        default:
            return {};
    }
}

// Each bunny's own mark: a circle, a square, a triangle and a diamond, outlined dark.
void DrawMark(const Cairo::RefPtr<Cairo::Context>& cr, BunnySlot slot, ChartPoint at) {
    const double r = kMarkRadius;
    switch (slot) {
        case 0:
            cr->arc(at.x, at.y, r, 0, 2 * M_PI);
            break;
        case 1:
            cr->rectangle(at.x - r, at.y - r, 2 * r, 2 * r);
            break;
        case 2:
            cr->move_to(at.x, at.y - r - 1);
            cr->line_to(at.x + r + 1, at.y + r);
            cr->line_to(at.x - r - 1, at.y + r);
            cr->close_path();
            break;
        default:
            cr->move_to(at.x, at.y - r - 1.5);
            cr->line_to(at.x + r + 1.5, at.y);
            cr->line_to(at.x, at.y + r + 1.5);
            cr->line_to(at.x - r - 1.5, at.y);
            cr->close_path();
            break;
    }
    const auto colour = ChartColour(slot);
    cr->set_source_rgb(colour[0], colour[1], colour[2]);
    cr->fill_preserve();
    cr->set_dash(std::vector<double>{}, 0);
    cr->set_line_width(1);
    cr->set_source_rgb(0.1, 0.1, 0.1);
    cr->stroke();
}

// Writes `text` with its left edge at x (or its right edge, or its centre) and its middle at y;
// answers its width.
enum class Align { Left, Right, Centre };
int Write(const Cairo::RefPtr<Cairo::Context>& cr, const std::wstring& text, double x, double y,
          Align align) {
    // Pango's own calls: they need no toolkit started, so the chart can be drawn anywhere.
    PangoLayout* layout = pango_cairo_create_layout(cr->cobj());
    PangoFontDescription* font = pango_font_description_from_string("Sans 9");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    const std::string utf8 = WideToUtf8(text);
    pango_layout_set_text(layout, utf8.c_str(), static_cast<int>(utf8.size()));
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    const double left = align == Align::Left    ? x
                        : align == Align::Right ? x - width
                                                : x - width / 2.0;
    cr->set_source_rgb(0.1, 0.1, 0.1);
    cr->move_to(left, y - height / 2.0);
    pango_cairo_show_layout(cr->cobj(), layout);
    g_object_unref(layout);
    return width;
}

std::wstring ColumnLabel(int32_t column) {
    if (column == 0) {
        // TRANSLATORS: the chart's first column, before the first round.
        return Translate(N_(L"Start"));
    }
    if (column == kChartColumns - 1) {
        // TRANSLATORS: the chart's last column, the final scores with the Parchments.
        return Translate(N_(L"End"));
    }
    return IntToText(column);
}

}  // namespace

ChartFrame::ChartFrame(const ScoreChart& chart, int width, int height) {
    int32_t highest = 0;
    int32_t lowest = 0;
    for (const std::vector<int32_t>& totals : chart.totals) {
        for (int32_t total : totals) {
            highest = std::max(highest, total);
            lowest = std::min(lowest, total);
        }
    }
    step = ScaleStep(std::max(highest - lowest, 1));
    top = std::max(RoundUp(highest, step), step);
    bottom = RoundDown(lowest, step);
    left = kMarginLeft;
    right = std::max(left + 1, width - kMarginRight);
    upper = kMarginTop;
    lower = std::max(upper + 1, height - kMarginBottom);
}

ChartPoint ChartFrame::At(int32_t column, int32_t total) const {
    const double x = left + (right - left) * column / (kChartColumns - 1);
    const double y = lower - (lower - upper) * (total - bottom) / static_cast<double>(top - bottom);
    return {x, y};
}

std::array<double, 3> ChartColour(BunnySlot slot) {
    switch (slot) {
        case 1:
            return {0.85, 0.1, 0.1};
        case 2:
            return {0.95, 0.75, 0.0};
        case 3:
            return {0.95, 0.45, 0.75};
        default:
            return {0.1, 0.1, 0.1};
    }
}

void DrawScoreChart(const Cairo::RefPtr<Cairo::Context>& cr, const ScoreChart& chart, int width,
                    int height) {
    cr->save();
    cr->set_source_rgb(1, 1, 1);
    cr->paint();
    const ChartFrame frame(chart, width, height);

    // The scale: a light line at every step, its value on the left.
    cr->set_line_width(1);
    for (int32_t value = frame.Bottom(); value <= frame.Top(); value += frame.Step()) {
        const double y = std::round(frame.At(0, value).y) + 0.5;
        cr->set_source_rgb(value == 0 ? 0.4 : 0.82, value == 0 ? 0.4 : 0.82,
                           value == 0 ? 0.4 : 0.82);
        cr->move_to(frame.Left(), y);
        cr->line_to(frame.Right(), y);
        cr->stroke();
        Write(cr, IntToText(value), frame.Left() - 6, y, Align::Right);
    }
    for (int32_t column = 0; column < kChartColumns; ++column) {
        Write(cr, ColumnLabel(column), frame.At(column, 0).x, frame.Lower() + kMarginBottom / 2 + 2,
              Align::Centre);
    }

    // A line for every bunny, then its marks on top.
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const std::vector<int32_t>& totals = chart.totals[slot];
        const auto colour = ChartColour(slot);
        cr->set_source_rgb(colour[0], colour[1], colour[2]);
        cr->set_line_width(2);
        cr->set_dash(Dash(slot), 0);
        for (size_t i = 0; i < totals.size() && i < kChartColumns; ++i) {
            const ChartPoint at = frame.At(static_cast<int32_t>(i), totals[i]);
            if (i == 0) {
                cr->move_to(at.x, at.y);
            } else {
                cr->line_to(at.x, at.y);
            }
        }
        cr->stroke();
        for (size_t i = 0; i < totals.size() && i < kChartColumns; ++i) {
            DrawMark(cr, slot, frame.At(static_cast<int32_t>(i), totals[i]));
        }
    }

    // The legend: each bunny's line and mark, and its name, one after the other.
    double x = frame.Left() - 24;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const double y = kMarginTop / 2 - 2;
        const auto colour = ChartColour(slot);
        cr->set_source_rgb(colour[0], colour[1], colour[2]);
        cr->set_line_width(2);
        cr->set_dash(Dash(slot), 0);
        cr->move_to(x, y);
        cr->line_to(x + 24, y);
        cr->stroke();
        DrawMark(cr, slot, {x + 12, y});
        x += 30 + Write(cr, chart.names[slot], x + 30, y, Align::Left) + 16;
    }
    cr->restore();
}
