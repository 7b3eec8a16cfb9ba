#pragma once

#include <cairomm/context.h>

#include <cstdint>
#include <vector>

// One player's final totals over their finished games, oldest first: a line from game to game
// with a mark at each total, over a scale of round numbers from 0 (or the lowest total below it)
// to the highest total.
void DrawTotalsChart(const Cairo::RefPtr<Cairo::Context>& cr, const std::vector<int32_t>& totals,
                     int width, int height);

// The scale's top line: a round number (1, 2 or 5 times a power of ten, times the step count) at
// or above every total; at least `steps`.
int32_t ChartTop(const std::vector<int32_t>& totals, int32_t steps);
