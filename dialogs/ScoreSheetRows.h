#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "record/ScoreSheet.h"

// The score sheet as the players read it: a tree of rows in their language. A bunny, under it
// its rounds with their Fiefs, then at the end its Parchments, the Opportunist's bonus and its
// final score.
struct SheetRow {
    // 0 a bunny; 1 a round, the Parchments, the bonus or the final score; 2 a Fief or a
    // Parchment.
    int32_t depth = 0;
    std::wstring label;
    std::wstring details;
    // What the row adds, signed ("+6"); empty where it adds nothing of its own.
    std::wstring points;
    // The bunny's total after the row; empty where the row is a part of its parent's points.
    std::wstring total;
    // The bunny's own row and its final score stand out.
    bool strong = false;
    bool operator==(const SheetRow&) const = default;
};

std::vector<SheetRow> ScoreSheetRows(const ScoreSheet& sheet);

// The headings of the label, details, points and total columns.
std::array<std::wstring, 4> ScoreSheetHeadings();

// The window's title: "Score sheet".
std::wstring ScoreSheetTitle();

// What the chart shows, in words: each bunny's name and its totals in order, for those who
// cannot see it.
std::wstring ChartDescription(const ScoreSheet& sheet);
