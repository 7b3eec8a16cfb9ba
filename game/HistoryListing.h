#pragma once

#include <vector>

#include "dialogs/HistoryWindow.h"
#include "history/GameHistory.h"

// The games of the history as the history window lists them, worded in the players' language:
// a row for each game in the order given, and a row for each player over the finished games.
HistoryListing ListingOf(const std::vector<HistoryGame>& games);
