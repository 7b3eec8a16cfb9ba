/*
 * Gathers per-player statistics from the history, skipping games with a problem. A map keyed by
 * player merges every bunny with the same name, and nameless bunnies of one colour under that
 * colour's name. Play time counts every readable game; games, wins, totals, best and rounds count
 * only finished ones. Walking the map fills the result in name order.
 */
#include "history/HistoryStatistics.h"

#include <algorithm>
#include <map>

#include "board/BunnyName.h"

HistoryStatistics StatisticsOf(const std::vector<HistoryGame>& games) {
    std::map<std::wstring, PlayerStatistics> byPlayer;
    HistoryStatistics statistics;
    for (const HistoryGame& game : games) {
        if (game.problem) {
            continue;
        }
        statistics.playedMilliseconds += game.record.playedMilliseconds;
        for (const HistoryBunny& bunny : game.bunnies) {
            // Two bunnies of one game under the same name feed one row, so that game's play time
            // is added to it twice.
            const std::wstring player = bunny.name.empty() ? BunnyName(bunny.bunny) : bunny.name;
            PlayerStatistics& row = byPlayer[player];
            row.player = player;
            row.playedMilliseconds += game.record.playedMilliseconds;
            if (!game.finished) {
                continue;
            }
            // While the row has no finished game, the first total sets the best, even when it is
            // zero or negative.
            row.bestTotal = row.games == 0 ? bunny.total : std::max(row.bestTotal, bunny.total);
            ++row.games;
            row.wins += bunny.winner ? 1 : 0;
            row.totalSum += bunny.total;
            row.roundsPlayed += game.roundsPlayed;
        }
    }
    for (auto& [player, row] : byPlayer) {
        statistics.players.push_back(std::move(row));
    }
    return statistics;
}
