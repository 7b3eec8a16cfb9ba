#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/GameHistory.h"

// What the history tells of one player: a player's name, or a bunny's colour for the games in
// which its player gave no name.
struct PlayerStatistics {
    std::wstring player;  // the name, or the bunny's name ("Red bunny")
    // Finished games and their totals.
    int32_t games = 0;
    int32_t wins = 0;  // a tie for first place is a win for each bunny in it
    int64_t totalSum = 0;
    int32_t bestTotal = 0;
    int32_t roundsPlayed = 0;
    // Every readable game the player took part in, finished or put aside.
    int64_t playedMilliseconds = 0;

    double AverageTotal() const { return games > 0 ? double(totalSum) / games : 0.0; }
    double PointsPerRound() const {
        return roundsPlayed > 0 ? double(totalSum) / roundsPlayed : 0.0;
    }
    bool operator==(const PlayerStatistics&) const = default;
};

struct HistoryStatistics {
    // By player, in the order of their names.
    std::vector<PlayerStatistics> players;
    // All readable games, finished or put aside.
    int64_t playedMilliseconds = 0;
};

HistoryStatistics StatisticsOf(const std::vector<HistoryGame>& games);
