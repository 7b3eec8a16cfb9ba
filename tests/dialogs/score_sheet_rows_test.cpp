/*
 * Checks the rows that ScoreSheetRows builds from a replayed game's score sheet, and the text of
 * ChartDescription. Rows form a tree by depth: 0 heads a bunny, 1 is a round, the parchments, the
 * bonus or the final score, and 2 is a fief or parchment under it. Each row holds a label, a
 * detail, a change and a running total, and heading and final rows end with true. WholeGame
 * supplies the moves; cutting them at kUpToRound2City leaves round 2 open.
 */
#include <gtest/gtest.h>

#include "common/Translation.h"
#include "dialogs/ScoreSheetRows.h"
#include "record/SheetGame.h"

namespace {

using namespace sheet_game;

// The rows of one bunny: its own row and all below it up to the next bunny.
std::vector<SheetRow> RowsOf(const std::vector<SheetRow>& rows, const std::wstring& bunny) {
    std::vector<SheetRow> found;
    for (const SheetRow& row : rows) {
        // A depth-0 row ends the search once rows were found, and depth-0 rows of other bunnies
        // are passed over. Deeper rows are therefore taken only after the wanted heading, so
        // asking for "Red bunny" skips all of Black's rows.
        if (row.depth == 0) {
            if (!found.empty()) {
                break;
            }
            if (row.label != bunny) {
                continue;
            }
        }
        if (row.depth == 0 || !found.empty()) {
            found.push_back(row);
        }
    }
    return found;
}

TEST(ScoreSheetRows, WholeGameTellsRoundsFiefsParchmentsBonusAndPlace) {
    const std::vector<SheetRow> rows = ScoreSheetRows(MakeScoreSheet(WholeGame()));
    const std::wstring fief = L"A3 A4 A5: cities 1 × resource kinds 2";
    // Red's total climbs by 2 a round to 8, then parchments bring it to 14 and the Opportunist's
    // bonus of 10 brings it to 24.
    EXPECT_EQ(RowsOf(rows, L"Red bunny"),
              (std::vector<SheetRow>{
                  {0, L"Red bunny", L"", L"", L"24", true},
                  {1, L"Round 1", L"", L"+2", L"2"},
                  {2, L"Fief 1", L"A3 A4: cities 1 × resource kinds 2", L"+2", L""},
                  {1, L"Round 2", L"", L"+2", L"4"},
                  {2, L"Fief 1", fief, L"+2", L""},
                  {1, L"Round 3", L"", L"+2", L"6"},
                  {2, L"Fief 1", fief, L"+2", L""},
                  {1, L"Round 4", L"", L"+2", L"8"},
                  {2, L"Fief 1", fief, L"+2", L""},
                  {1, L"Parchments", L"", L"+6", L"14"},
                  {2, L"Royal Carrot", L"", L"+6", L""},
                  {2, L"Opportunist", L"", L"0", L""},
                  {1, L"Opportunist's bonus", L"", L"+10", L"24"},
                  {1, L"Final score", L"Place 1", L"", L"24", true},
              }));
    // No bonus line without the Opportunist; no place without points.
    const std::vector<SheetRow> black = RowsOf(rows, L"Black bunny");
    // The size check keeps end() - 3 from reaching before begin().
    ASSERT_GE(black.size(), 3u);
    // Black holds no Opportunist parchment, so no bonus row stands between the parchments and the
    // final score.
    EXPECT_EQ(std::vector<SheetRow>(black.end() - 3, black.end()),
              (std::vector<SheetRow>{{1, L"Parchments", L"", L"+1", L"20"},
                                     {2, L"Royal Ring", L"", L"+1", L""},
                                     {1, L"Final score", L"Place 2", L"", L"20", true}}));
    const std::vector<SheetRow> pink = RowsOf(rows, L"Pink bunny");
    ASSERT_GE(pink.size(), 2u);
    // Pink scored 0, so its final row names no place.
    EXPECT_EQ(std::vector<SheetRow>(pink.end() - 2, pink.end()),
              (std::vector<SheetRow>{{1, L"Parchments", L"", L"0", L"0"},
                                     {1, L"Final score", L"", L"", L"0", true}}));
}

TEST(ScoreSheetRows, TheRoundBeingPlayedSaysWhatItWouldBring) {
    std::vector<Move> moves = WholeGame();
    // Round 2 is unfinished, so its row is marked "if it ended now". Fief 2 has grown to J4 with
    // cities 3 × resource kinds 2 = +6, so the total is 1 + 6 = 7.
    moves.resize(kUpToRound2City);
    EXPECT_EQ(RowsOf(ScoreSheetRows(MakeScoreSheet(moves)), L"Black bunny"),
              (std::vector<SheetRow>{
                  {0, L"Black bunny", L"", L"", L"1", true},
                  {1, L"Round 1", L"", L"+1", L"1"},
                  {2, L"Fief 1", L"A10: cities 0 × resource kinds 1", L"0", L""},
                  {2, L"Fief 2", L"J1 J2 J3: cities 1 × resource kinds 1", L"+1", L""},
                  {1, L"Round 2, if it ended now", L"", L"+6", L"7"},
                  {2, L"Fief 1", L"A10: cities 0 × resource kinds 1", L"0", L""},
                  {2, L"Fief 2", L"J1 J2 J3 J4: cities 3 × resource kinds 2", L"+6", L""},
              }));
}

TEST(ScoreSheetRows, ChartDescriptionListsEveryBunnysTotals) {
    // Each bunny gets six totals: 0 before play, one after each of the four rounds, and the final
    // score.
    EXPECT_EQ(ChartDescription(MakeScoreSheet(WholeGame())),
              L"Each bunny's total after every round: Black bunny: 0, 1, 7, 13, 19, 20; Red "
              L"bunny: 0, 2, 4, 6, 8, 24; Yellow bunny: 0, 0, 0, 0, 0, 0; Pink bunny: 0, 0, 0, 0, "
              L"0, 0.");
}

// The players' names follow their bunnies' in the headings and in the chart's words.
TEST(ScoreSheetRows, NameThePlayersBesideTheirBunnies) {
    ScoreSheet sheet = MakeScoreSheet(WholeGame());
    // Empty names leave their headings bare.
    sheet.names = {L"", L"Anna", L"", L"Pia"};
    std::vector<std::wstring> headings;
    for (const SheetRow& row : ScoreSheetRows(sheet)) {
        if (row.depth == 0) {
            headings.push_back(row.label);
        }
    }
    EXPECT_EQ(headings, (std::vector<std::wstring>{L"Black bunny", L"Red bunny (Anna)",
                                                   L"Yellow bunny", L"Pink bunny (Pia)"}));
    // The leading "; " shows Red is not listed first, and "0, 2," shows its first totals follow
    // the named heading.
    EXPECT_NE(ChartDescription(sheet).find(L"; Red bunny (Anna): 0, 2,"), std::wstring::npos);
}

TEST(ScoreSheetRows, SpeakTheLanguageSpoken) {
    ASSERT_TRUE(UseLanguage("de"));
    const std::vector<SheetRow> rows = ScoreSheetRows(MakeScoreSheet(WholeGame()));
    const std::wstring title = ScoreSheetTitle();
    // The second row is Black's "Round 1", read while German is in use.
    const std::wstring bonus = rows.at(1).label;
    // The language is restored before any check, so a failing expectation cannot leave German in
    // place for later tests.
    UseLanguage("");
    EXPECT_NE(title, L"Score sheet");
    EXPECT_NE(bonus, L"Round 1");
    EXPECT_EQ(ScoreSheetTitle(), L"Score sheet");
}

}  // namespace
