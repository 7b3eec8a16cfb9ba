/*
 * Builds the rows of the history window from the history's games. Each game gives one row, in the
 * order given; a game whose record has a problem gets only its date, file and a damaged state.
 * Player rows come from StatisticsOf, each given that player's totals from finished, readable
 * games, found by name and put in time order.
 */
#include "game/HistoryListing.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <map>

#include "board/BunnyName.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "common/Translation.h"
#include "history/HistoryStatistics.h"
#include "parchments/FinalScoring.h"
#include "session/StoreTexts.h"

namespace {

std::wstring LocalDate(std::time_t when) {
    std::tm parts{};
    // Local time, written as year-month-day hours:minutes, which fits the 32-character buffer.
    localtime_r(&when, &parts);
    wchar_t text[32];
    std::wcsftime(text, std::size(text), L"%Y-%m-%d %H:%M", &parts);
    return text;
}

// " 1 hour 25 minutes" without its leading blank.
std::wstring PlayTime(int64_t milliseconds) {
    // PlayTimeText takes 32 bits: a negative time shows as zero, and one longer than about 49.7
    // days as the largest it can show.
    const auto clamped = static_cast<uint32_t>(
        std::clamp<int64_t>(milliseconds, 0, std::numeric_limits<uint32_t>::max()));
    std::wstring text = PlayTimeText(clamped);
    // find_first_not_of gives npos on an all-blank text, and erase then leaves it empty.
    text.erase(0, text.find_first_not_of(L' '));
    return text;
}

std::wstring OneDecimal(double value) {
    wchar_t text[32];
    std::swprintf(text, std::size(text), L"%.1f", value);
    return text;
}

std::wstring PlayerOf(const HistoryBunny& bunny) {
    // The key for a player's totals below: unnamed players of one colour share a key.
    return bunny.name.empty() ? BunnyName(bunny.bunny) : bunny.name;
}

// "Red bunny (Anna) 65", the name only where one was given.
std::wstring BunnyWithTotal(const HistoryBunny& bunny) {
    std::wstring text = BunnyName(bunny.bunny);
    if (!bunny.name.empty()) {
        text += L" (" + bunny.name + L")";
    }
    return text + L" " + std::to_wstring(bunny.total);
}

std::wstring Joined(const std::vector<std::wstring>& parts) {
    std::wstring text;
    for (const std::wstring& part : parts) {
        // A separator only between parts: two parts give "A, B", none give an empty text.
        text += (text.empty() ? L"" : L", ") + part;
    }
    return text;
}

HistoryListRow RowOf(const HistoryGame& game) {
    HistoryListRow row;
    row.date = LocalDate(game.when);
    row.when = game.when;
    row.file = game.file;
    if (game.problem) {
        // TRANSLATORS: the state of a game in the history whose record cannot be read, and why.
        row.state = FillText(Translate(N_(L"Damaged: %s")), {RecordProblemText(*game.problem)});
        // A damaged row returns before play time, bunnies, winner and the view and resume flags
        // are set.
        return row;
    }
    row.playTime = PlayTime(game.record.playedMilliseconds);
    row.playedMilliseconds = game.record.playedMilliseconds;
    row.rounds = game.roundsPlayed;
    std::vector<std::wstring> bunnies;
    std::vector<std::wstring> winners;
    for (const HistoryBunny& bunny : game.bunnies) {
        bunnies.push_back(BunnyWithTotal(bunny));
        // Winners are listed only for finished games, every bunny marked winner among them.
        if (game.finished && bunny.winner) {
            winners.push_back(PlayerOf(bunny));
        }
    }
    row.bunnies = Joined(bunnies);
    row.winner = Joined(winners);
    row.finished = game.finished;
    row.state = game.finished ? Translate(N_(L"Finished")) : Translate(N_(L"Put aside"));
    row.canView = true;
    row.canResume = !game.finished;
    return row;
}

}  // namespace

HistoryListing ListingOf(const std::vector<HistoryGame>& games) {
    HistoryListing listing;
    std::map<std::wstring, std::vector<std::pair<std::time_t, int32_t>>> totals;
    for (const HistoryGame& game : games) {
        listing.games.push_back(RowOf(game));
        // Damaged and put-aside games still give a game row but add no player totals.
        if (game.problem || !game.finished) {
            continue;
        }
        for (const HistoryBunny& bunny : game.bunnies) {
            totals[PlayerOf(bunny)].emplace_back(game.when, bunny.total);
        }
    }
    const HistoryStatistics statistics = StatisticsOf(games);
    for (const PlayerStatistics& player : statistics.players) {
        HistoryPlayerRow row{player.player,
                             player.games,
                             player.wins,
                             OneDecimal(player.AverageTotal()),
                             player.bestTotal,
                             OneDecimal(player.PointsPerRound()),
                             PlayTime(player.playedMilliseconds),
                             {}};
        // operator[] gives an empty list for a player with no totals here, whose row then has
        // none.
        std::vector<std::pair<std::time_t, int32_t>> played = totals[player.player];
        // Stable, so games at the same time keep their given order.
        std::stable_sort(played.begin(), played.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [when, total] : played) {
            row.totals.push_back(total);
        }
        listing.players.push_back(row);
    }
    listing.totalPlayTime = PlayTime(statistics.playedMilliseconds);
    return listing;
}
