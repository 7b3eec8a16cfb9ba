#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "history/GameHistory.h"

// The games as comma-separated values in UTF-8, for a spreadsheet: a header line, then a line
// for each bunny of each game: date (local time), play time, bunny, name, final total, rank,
// winner. An unfinished game's bunnies have their score so far, and no rank nor winner; a game
// that cannot be read has no lines.
std::string HistoryCsv(const std::vector<HistoryGame>& games);

// One field as the CSV format needs it: in double quotes, with quotes doubled, when it holds a
// comma, a quote, a line break or blanks at either end.
std::string CsvField(std::string_view text);
