// The history as its window lists it: every game of a store's folder with its date, play time,
// rounds, bunnies, winners and state, and each player's statistics, in words.
#include <gtest/gtest.h>

#include "common/TextEncoding.h"
#include "game/HistoryFolder.h"
#include "game/HistoryListing.h"
#include "support/UtcTimeZone.h"

void PrintTo(const HistoryPlayerRow& p, std::ostream* out) {
    *out << WideToUtf8(p.player) << ": " << p.games << " games, " << p.wins << " wins, average "
         << WideToUtf8(p.averageTotal) << ", best " << p.bestTotal << ", "
         << WideToUtf8(p.pointsPerRound) << " a round, " << WideToUtf8(p.playTime) << ", totals";
    for (const int32_t total : p.totals) {
        *out << ' ' << total;
    }
}

namespace {

// The dates in the file names are in UTC; so are the ones shown here.
class HistoryListingTest : public testing::Test {
  protected:
    UtcTimeZone utc;
    HistoryFolder games;
};

struct ListedGame {
    std::wstring date, playTime;
    int32_t rounds;
    std::wstring bunnies, winner, state;
    bool canView, canResume;
};

TEST_F(HistoryListingTest, ListsEveryGameNewestFirstInWords) {
    const HistoryListing listing = ListingOf(ReadHistory(*games.store));
    const ListedGame expected[] = {
        {L"2026-03-04 08:00", L"", 0, L"", L"", L"Damaged: the file is damaged", false, false},
        // The final message's words for the play time.
        {L"2026-03-03 10:00", L"1 minutes", 1, L"Red bunny 3, Black bunny (Ben) 1", L"",
         L"Put aside", true, true},
        {L"2026-03-02 20:00", L"1 hour 5 minutes", 4, L"Red bunny (Anna) 12, Black bunny 4",
         L"Anna", L"Finished", true, false},
        // A tie: both win.
        {L"2026-03-01 20:00", L"20 minutes", 4, L"Black bunny 4, Red bunny 4",
         L"Black bunny, Red bunny", L"Finished", true, false},
    };
    ASSERT_EQ(listing.games.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const HistoryListRow& row = listing.games[i];
        EXPECT_EQ(row.date, expected[i].date);
        EXPECT_EQ(row.playTime, expected[i].playTime);
        EXPECT_EQ(row.rounds, expected[i].rounds);
        EXPECT_EQ(row.bunnies, expected[i].bunnies);
        EXPECT_EQ(row.winner, expected[i].winner);
        EXPECT_EQ(row.state, expected[i].state);
        EXPECT_EQ(row.canView, expected[i].canView);
        EXPECT_EQ(row.canResume, expected[i].canResume);
    }
}

// Counted by hand: Anna won her one game with 12 in 4 rounds; Ben only put a game aside; Black
// (no name) tied one game and lost the other with 4 each time; Red (no name) tied with 4, and
// played the game put aside too.
TEST_F(HistoryListingTest, CountsEachPlayersGamesWinsTotalsAndTime) {
    const HistoryListing listing = ListingOf(ReadHistory(*games.store));
    const std::vector<HistoryPlayerRow> expected = {
        {L"Anna", 1, 1, L"12.0", 12, L"3.0", L"1 hour 5 minutes", {12}},
        {L"Ben", 0, 0, L"0.0", 0, L"0.0", L"1 minutes", {}},
        {L"Black bunny", 2, 1, L"4.0", 4, L"1.0", L"1 hour 25 minutes", {4, 4}},
        {L"Red bunny", 1, 1, L"4.0", 4, L"1.0", L"21 minutes", {4}},
    };
    EXPECT_EQ(listing.players, expected);
    EXPECT_EQ(listing.totalPlayTime, L"1 hour 26 minutes");
}

}  // namespace
