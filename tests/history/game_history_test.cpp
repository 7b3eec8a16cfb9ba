// The history of games read from a store's folders, made by playing games through the session:
// finished and put aside, damaged, of older record versions, with and without players' names;
// the statistics counted by hand, and the CSV export.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "history/GameHistory.h"
#include "history/HistoryCsv.h"
#include "history/HistoryStatistics.h"
#include "session/SessionTable.h"
#include "support/NamedCases.h"

namespace fs = std::filesystem;

// Bunnies print as colour:total, rank and a star for a winner, with the name in brackets.
void PrintTo(const HistoryBunny& b, std::ostream* out) {
    *out << b.bunny << ":" << b.total << " #" << b.rank << (b.winner ? "*" : "") << " ("
         << testing::PrintToString(b.name) << ")";
}

void PrintTo(const PlayerStatistics& p, std::ostream* out) {
    *out << testing::PrintToString(p.player) << ": " << p.games << " games, " << p.wins
         << " wins, totals " << p.totalSum << " best " << p.bestTotal << " in " << p.roundsPlayed
         << " rounds, " << p.playedMilliseconds << " ms";
}

namespace {

constexpr int64_t kMinute = 60 * 1000;

// Red takes A4 and A5, Black B3 and B4, each a Fief worth 1 point a round, Red's 3 with a city
// on it; the phases end up to the end of the given round.
void PlayTwoFiefs(GameSession& session, bool redBuildsACity, int32_t rounds) {
    session.ClickTerritory(Cell(L"A4"));
    session.ClickTerritory(Cell(L"A5"));
    session.ChooseBunny(Bunny::Black);
    session.ClickTerritory(Cell(L"B3"));
    session.ClickTerritory(Cell(L"B4"));
    session.EndPhase();
    if (redBuildsACity) {
        session.PressControl(Control::AddCity);
        session.TakeTool(BuildingType::CityLevel2);
        session.ClickTerritory(Cell(L"A5"));
    }
    for (int phase = 1; phase < 2 * rounds; ++phase) {
        session.EndPhase();
    }
}

// A game played through the session: the names given, the moves made, the time it took.
GameRecord Played(const std::function<void(GameSession&)>& play, int64_t playedMilliseconds,
                  PlayerNames names = {}) {
    TestClock clock;
    GameSession session(nullptr, clock.Reader());
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        session.NamePlayer(BunnyOfSlot(slot), names[slot]);
    }
    play(session);
    clock.now = static_cast<uint32_t>(playedMilliseconds);
    if (session.AwaitsParchments()) {
        session.HoldParchments({});
    }
    GameRecord record = session.Record();
    record.playedMilliseconds = playedMilliseconds;
    return record;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The text an older version of the program wrote for a record with no names.
std::string OlderVersionText(const GameRecord& record, int version) {
    const std::string text = RecordText(record);
    const std::string body = "quendrel-companion-record " + std::to_string(version) +
                             text.substr(text.find('\n'), text.rfind("end ") - text.find('\n'));
    return body + RecordEndLine(body, record.moves.size());
}

constexpr std::time_t kJanuary15 = 1768435200;  // 2026-01-15T00:00:00Z
const std::wstring kBen = L"Ben, \"the\" builder";

// A store holding every kind of game the history must show.
class History : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/quendrel-history-XXXXXX";
        folder = mkdtemp(pattern);
        store = std::make_unique<GameStore>(folder);
        const fs::path finished = store->FinishedFolder();
        const fs::path aside = store->AsideFolder();

        const std::string redAhead =
            RecordText(Played([](GameSession& s) { PlayTwoFiefs(s, true, 4); }, 120 * kMinute,
                              {L"", L"Anna", L"", L""}));
        Write(finished / "game-2026-03-01T20-00-00Z.txt", redAhead);
        Write(finished / "game-2026-03-02T20-00-00Z.txt",
              RecordText(Played([](GameSession& s) { PlayTwoFiefs(s, false, 4); },
                                60 * kMinute - 1000, {kBen, L"Anna", L"", L""})));
        Write(aside / "unfinished-2026-03-03T10-00-00Z.txt",
              RecordText(Played([](GameSession& s) { PlayTwoFiefs(s, true, 1); }, 90 * 1000)));
        std::string damaged = redAhead;
        damaged[damaged.find("A5")] = 'B';
        Write(finished / "game-2026-03-04T08-00-00Z.txt", damaged);
        // Red's only two territories in a version that knew no names, finished: Red wins alone.
        Write(finished / "game-2026-02-02T12-00-00Z-2.txt",
              OlderVersionText(Played(
                                   [](GameSession& s) {
                                       s.ClickTerritory(Cell(L"A4"));
                                       s.ClickTerritory(Cell(L"A5"));
                                       for (int phase = 0; phase < 8; ++phase) {
                                           s.EndPhase();
                                       }
                                   },
                                   10 * kMinute),
                               2));
        Write(aside / "unfinished-2026-02-01T09-00-00Z.txt",
              OlderVersionText(Played(PlayIntoBuilding, 30 * 1000), 1));
        Write(aside / "unreadable-2026-02-03T09-00-00Z.txt",
              RecordText({.moves = {moves::Remove{Cell(L"A1")}}}));
        Write(aside / "unreadable-2026-01-01T00-00-00Z.txt", "[GameLogic]\n");
        // A game copied in by hand, dated by when it was written.
        const fs::path copied = aside / "copied.txt";
        Write(copied, RecordText(Played(PlayIntoBuilding, 1000)));
        fs::last_write_time(copied, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                        std::chrono::seconds(kJanuary15))));
        Write(finished / "game-2026-03-05T00-00-00Z.txt.new", redAhead);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    std::unique_ptr<GameStore> store;
};

// One row of the history as the players must see it.
struct Row {
    std::string file;
    std::optional<RecordFault> fault;
    bool finished = false;
    int32_t rounds = 0;
    std::vector<HistoryBunny> bunnies;
};

TEST_F(History, ListsEveryGameNewestFirstWithItsBunniesAndProblems) {
    const std::vector<Row> expected = {
        {"game-2026-03-04T08-00-00Z.txt", RecordFault::Damaged, false, 0, {}},
        {"unfinished-2026-03-03T10-00-00Z.txt",
         std::nullopt,
         false,
         1,
         {{Bunny::Red, L"", 3, 0, false}, {Bunny::Black, L"", 1, 0, false}}},
        {"game-2026-03-02T20-00-00Z.txt",
         std::nullopt,
         true,
         4,
         {{Bunny::Black, kBen, 4, 1, true}, {Bunny::Red, L"Anna", 4, 1, true}}},
        {"game-2026-03-01T20-00-00Z.txt",
         std::nullopt,
         true,
         4,
         {{Bunny::Red, L"Anna", 12, 1, true}, {Bunny::Black, L"", 4, 2, false}}},
        {"unreadable-2026-02-03T09-00-00Z.txt", RecordFault::RefusedMove, false, 0, {}},
        {"game-2026-02-02T12-00-00Z-2.txt", std::nullopt, true, 4, {{Bunny::Red, L"", 4, 1, true}}},
        {"unfinished-2026-02-01T09-00-00Z.txt",
         std::nullopt,
         false,
         0,
         {{Bunny::Red, L"", 0, 0, false}}},
        {"copied.txt", std::nullopt, false, 0, {{Bunny::Red, L"", 0, 0, false}}},
        {"unreadable-2026-01-01T00-00-00Z.txt", RecordFault::NotARecord, false, 0, {}},
    };
    const std::vector<HistoryGame> games = ReadHistory(*store);
    ASSERT_EQ(games.size(), expected.size());
    for (size_t i = 0; i < games.size(); ++i) {
        const HistoryGame& game = games[i];
        const Row& row = expected[i];
        SCOPED_TRACE(row.file);
        EXPECT_EQ(game.file.filename(), row.file);
        EXPECT_EQ(game.problem.has_value(), row.fault.has_value());
        if (row.fault) {
            EXPECT_EQ(game.problem->fault, *row.fault);
            continue;
        }
        EXPECT_EQ(game.finished, row.finished);
        EXPECT_EQ(game.roundsPlayed, row.rounds);
        EXPECT_EQ(game.bunnies, row.bunnies);
    }
    EXPECT_EQ(games[4].problem->line, 3);  // the refused move's line
    EXPECT_EQ(games[7].when, kJanuary15);  // when the copied game was written
    EXPECT_EQ(games[3].when, 1772395200);  // 2026-03-01T20:00:00Z, from its name
    EXPECT_NE(games[3].resultMessage.find(L"Red bunny (Anna) : 12"), std::wstring::npos);
    EXPECT_NE(games[5].resultMessage.find(L"The winner is... Red bunny!"), std::wstring::npos);
}

// A game killed during its final message is left as the current game with its Parchments held:
// the next start asks nothing about it, and the history shows it finished, with its result.
TEST_F(History, AFinishedGameNeverShownIsFiledAndShownWithItsResult) {
    Write(store->CurrentFile(), RecordText(Played([](GameSession& s) { PlayTwoFiefs(s, true, 4); },
                                                  kMinute, {L"", L"Anna", L"", L""})));
    {
        GameSession session(store.get());
        EXPECT_FALSE(session.HasSavedGameToOffer());
        EXPECT_TRUE(std::holds_alternative<std::monostate>(session.OfferSavedGame()));
    }
    EXPECT_FALSE(fs::exists(store->CurrentFile()));
    const std::vector<HistoryGame> games = ReadHistory(*store);
    ASSERT_EQ(games.size(), 10u);
    EXPECT_EQ(games[0].file.parent_path(), store->FinishedFolder());  // filed today: the newest
    EXPECT_TRUE(games[0].finished);
    EXPECT_NE(games[0].resultMessage.find(L"Black bunny : 4\nRed bunny (Anna) : 12\n"),
              std::wstring::npos);
}

// Counted by hand from the games above. Finished: Anna won with Red at 12 against Black at 4,
// and tied with Ben at 4; an unnamed Red won alone at 4. Put aside: an unnamed Red and Black
// in round 2 after 90 seconds; an unnamed Red after 30 seconds, and again after 1 second.
TEST_F(History, StatisticsCountEachPlayersGamesWinsTotalsAndTime) {
    const HistoryStatistics statistics = StatisticsOf(ReadHistory(*store));
    const int64_t aside = 90 * 1000 + 30 * 1000 + 1000;
    EXPECT_EQ(statistics.playedMilliseconds,
              120 * kMinute + 60 * kMinute - 1000 + 10 * kMinute + aside);
    const std::vector<PlayerStatistics> expected = {
        {L"Anna", 2, 2, 16, 12, 8, 180 * kMinute - 1000},
        {kBen, 1, 1, 4, 4, 4, 60 * kMinute - 1000},
        {L"Black bunny", 1, 0, 4, 4, 4, 120 * kMinute + 90 * 1000},
        {L"Red bunny", 1, 1, 4, 4, 4, 10 * kMinute + aside},
    };
    EXPECT_EQ(statistics.players, expected);
    EXPECT_DOUBLE_EQ(statistics.players[0].AverageTotal(), 8.0);
    EXPECT_DOUBLE_EQ(statistics.players[0].PointsPerRound(), 2.0);
}

TEST_F(History, ExportsEveryReadableGameAsCsv) {
    const char* zone = getenv("TZ");
    const std::string oldZone = zone != nullptr ? zone : "";
    setenv("TZ", "UTC", 1);
    tzset();
    const std::string csv = HistoryCsv(ReadHistory(*store));
    zone != nullptr ? setenv("TZ", oldZone.c_str(), 1) : unsetenv("TZ");
    tzset();
    EXPECT_EQ(csv,
              "date,play time,bunny,name,final total,rank,winner\r\n"
              "2026-03-03 10:00,0:01:30,Red,,3,,\r\n"
              "2026-03-03 10:00,0:01:30,Black,,1,,\r\n"
              "2026-03-02 20:00,0:59:59,Black,\"Ben, \"\"the\"\" builder\",4,1,yes\r\n"
              "2026-03-02 20:00,0:59:59,Red,Anna,4,1,yes\r\n"
              "2026-03-01 20:00,2:00:00,Red,Anna,12,1,yes\r\n"
              "2026-03-01 20:00,2:00:00,Black,,4,2,no\r\n"
              "2026-02-02 12:00,0:10:00,Red,,4,1,yes\r\n"
              "2026-02-01 09:00,0:00:30,Red,,0,,\r\n"
              "2026-01-15 00:00,0:00:01,Red,,0,,\r\n");
}

struct CsvCase {
    const char* name;
    std::string text;
    std::string field;
};

class CsvFields : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvFields, AreQuotedWhereTheFormatNeedsIt) {
    EXPECT_EQ(CsvField(GetParam().text), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(Names, CsvFields,
                         testing::Values(CsvCase{"plain", "Anna", "Anna"}, CsvCase{"empty", "", ""},
                                         CsvCase{"blank_inside", "Anna Maria", "Anna Maria"},
                                         CsvCase{"comma", "Ben, Jr", "\"Ben, Jr\""},
                                         CsvCase{"quote", "The \"Boss\"", "\"The \"\"Boss\"\"\""},
                                         CsvCase{"line_break", "a\nb", "\"a\nb\""},
                                         CsvCase{"carriage_return", "a\rb", "\"a\rb\""},
                                         CsvCase{"blank_at_the_start", " x", "\" x\""},
                                         CsvCase{"beyond_ascii", "Zo\xc3\xab", "Zo\xc3\xab"}),
                         CaseName());

}  // namespace
