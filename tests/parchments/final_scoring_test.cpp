/*
 * Checks the end of a game. FinishScoring turns each bunny's finish into the final message and the
 * final scores. PlayTimeText writes elapsed ticks as hours and minutes. ApplyOpportunist adds the
 * runner-up's bonus to a ranking and sorts it again. The cases fix the message word for word, the
 * colon spacing in each language, players' names after their bunnies, ties, bunnies left off the
 * list for having no points, and games with fewer than two scorers.
 */
#include <gtest/gtest.h>

#include "common/TextEncoding.h"
#include "common/Translation.h"
#include "parchments/FinalScoring.h"
#include "support/NamedCases.h"

// Rows print as bunny:total, with a star for the Opportunist's holder.
void PrintTo(const FinalEntry& e, std::ostream* out) {
    *out << e.bunny << ":" << e.total << (e.holdsOpportunist ? "*" : "");
}

namespace {

// Ticks are milliseconds, so a minute is 60000 ticks and an hour 3600000.
constexpr uint32_t kMinute = 60 * 1000;
constexpr uint32_t kHour = 60 * kMinute;

// Finishes by BunnySlot: Black, Red, Yellow, Pink.
using Finishes = std::array<BunnyFinish, kBunnyCount>;

TEST(FinalScoring, WritesTheWholeMessageAndTheOpportunistsWin) {
    const Finishes finishes = {{{40, 10, false}, {45, 0, true}, {25, 5, false}, {0, 0, true}}};
    // The 59 seconds are dropped, not rounded up, so the message reads 1 hour 25 minutes.
    const GameResult result = FinishScoring(finishes, kHour + 25 * kMinute + 59 * 1000);
    EXPECT_EQ(WideToUtf8(result.message),
              "The game is now over! Time it took to play: 1 hour 25 minutes. Final score:\n"
              "\n"
              "Black bunny : 50\n"
              "Red bunny : 45\n"
              "Yellow bunny : 30\n"
              "\n"
              "The winner is... Red bunny (won by Opportunist)! Congratulations!");
    // The first two values of a finish add up: Black 40+10=50 and Yellow 25+5=30. The list shows
    // Red at 45, while finalScores carry Red's 55 with the Opportunist's 10. Pink also holds the
    // card but scores 0 and is left out.
    EXPECT_EQ(result.finalScores, (std::array<int32_t, 4>{50, 55, 30, 0}));
}

struct ScoreLineCase {
    const char* name;
    const char* language;
    const char* line;  // Black's line, UTF-8
};

class ScoreLine : public testing::TestWithParam<ScoreLineCase> {
  protected:
    // Each case switches the language, so the destructor puts back the default that the other
    // tests expect; the English case shows that "" selects it.
    ~ScoreLine() override { UseLanguage(""); }
};

// Each language spaces the colon of a score line its own way.
TEST_P(ScoreLine, SpacesTheColonAsTheLanguageDoes) {
    ASSERT_TRUE(UseLanguage(GetParam().language));
    // Only Black's line is matched, and the newlines on both sides make sure it is a whole line of
    // the message.
    const Finishes finishes = {{{40, 10, false}, {45, 0, false}, {0, 0, false}, {0, 0, false}}};
    const GameResult result = FinishScoring(finishes, kMinute);
    EXPECT_NE(WideToUtf8(result.message).find(std::string("\n") + GetParam().line + "\n"),
              std::string::npos)
        << WideToUtf8(result.message);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScoreLine,
                         testing::Values(ScoreLineCase{"English", "", "Black bunny : 50"},
                                         ScoreLineCase{"German", "de", "Schwarzer Hase: 50"},
                                         ScoreLineCase{"French", "fr", "Lapin noir\u00a0: 50"}),
                         CaseName());

// A player's name follows its bunny's wherever the message names the bunny; a bunny without one
// is named as ever.
TEST(FinalScoring, NamesThePlayersAfterTheirBunnies) {
    const Finishes finishes = {{{60, 0, false}, {60, 0, false}, {20, 0, false}, {0, 0, false}}};
    // Black's empty name adds nothing, Red and Yellow get their names in brackets, and Pink, with
    // no points, is never named.
    const GameResult result = FinishScoring(finishes, 0, {L"", L"Anna", L"Zoë", L"Pia"});
    EXPECT_EQ(WideToUtf8(result.message),
              "The game is now over! Time it took to play: 0 minutes. Final score:\n"
              "\n"
              "Black bunny : 60\n"
              "Red bunny (Anna) : 60\n"
              "Yellow bunny (Zoë) : 20\n"
              "\n"
              "The winner is... Black bunny and Red bunny (Anna)! Congratulations!");
}

TEST(FinalScoring, PlayTime) {
    // Minutes are truncated, as in 2 hours 1 minute 59.999 seconds. "hour" is singular only at
    // exactly 1. UINT32_MAX ms is 4294967 s, which is 71582 minutes, or 1193 hours and 2 minutes.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, " 0 minutes"},
        {59 * kMinute + 59 * 1000, " 59 minutes"},
        {kHour, " 1 hour 0 minutes"},
        {2 * kHour, " 2 hours 0 minutes"},
        {2 * kHour + 61 * 1000 + 999, " 2 hours 1 minutes"},
        {UINT32_MAX, " 1193 hours 2 minutes"},
    };
    for (const auto& [ticks, text] : cases) {
        EXPECT_EQ(WideToUtf8(PlayTimeText(ticks)), text) << ticks;
    }
    // The tick count wraps after 49.7 days; the unsigned difference still gives the play time.
    const uint32_t start = UINT32_MAX - 1000;
    const uint32_t now = start + 3 * kMinute;
    EXPECT_EQ(WideToUtf8(PlayTimeText(now - start)), " 3 minutes");
}

struct WinnerCase {
    const char* name;
    Finishes finishes;
    const char* winner;
    std::array<int32_t, kBunnyCount> finalScores;
};

class Winner : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(Winner, IsNamedAfterTheOpportunist) {
    const GameResult result = FinishScoring(GetParam().finishes, 0);
    const std::string message = WideToUtf8(result.message);
    // The winner sentence is the last line of the message, after its final newline.
    const std::string last = message.substr(message.rfind('\n') + 1);
    EXPECT_EQ(last, std::string("The winner is... ") + GetParam().winner + "! Congratulations!");
    EXPECT_EQ(result.finalScores, GetParam().finalScores);
}

// Winners are joined by "and" in slot order. In TieForFirstGetsNoBonus, Red's 50+10=60 already
// ties Black for first, so Red gets no bonus. In OpportunistJoinsTheTie, Yellow's 50 ties Red for
// second and rises to 60. In PlainWin, Black holds the card but comes third on 10, behind Red's 30
// and Yellow's 15.
INSTANTIATE_TEST_SUITE_P(
    FinalScoring, Winner,
    ::testing::Values(WinnerCase{"TieForFirstGetsNoBonus",
                                 {{{60, 0, false}, {50, 10, true}, {0, 0, false}, {0, 0, false}}},
                                 "Black bunny and Red bunny",
                                 {60, 60, 0, 0}},
                      WinnerCase{"OpportunistJoinsTheTie",
                                 {{{60, 0, false}, {50, 0, false}, {50, 0, true}, {0, 0, false}}},
                                 "Black bunny and Yellow bunny",
                                 {60, 50, 60, 0}},
                      WinnerCase{"FourWayTie",
                                 {{{20, 0, false}, {20, 0, false}, {10, 10, false}, {20, 0, true}}},
                                 "Black bunny and Red bunny and Yellow bunny and Pink bunny",
                                 {20, 20, 20, 20}},
                      WinnerCase{"ThreeWayTieLeavesTheFourthOut",
                                 {{{30, 0, false}, {20, 0, false}, {30, 0, false}, {30, 0, true}}},
                                 "Black bunny and Yellow bunny and Pink bunny",
                                 {30, 20, 30, 30}},
                      WinnerCase{"PlainWin",
                                 {{{10, 0, true}, {0, 30, false}, {15, 0, false}, {0, -5, false}}},
                                 "Red bunny",
                                 {10, 30, 15, -5}}),
    CaseName());

// Yellow's -3+2 gives -1 and Black has 0, so both are left off the list but still appear in
// finalScores. Pink's 0+4 gives 4, so Pink is listed.
TEST(FinalScoring, OnlyBunniesWithPointsAreListed) {
    const Finishes finishes = {{{0, 0, false}, {12, 0, false}, {-3, 2, false}, {0, 4, false}}};
    const GameResult result = FinishScoring(finishes, 0);
    const std::string message = WideToUtf8(result.message);
    EXPECT_NE(message.find("\n\nRed bunny : 12\nPink bunny : 4\n\n"), std::string::npos);
    EXPECT_EQ(message.find("Black"), std::string::npos);
    EXPECT_EQ(message.find("Yellow"), std::string::npos);
    EXPECT_EQ(result.finalScores, (std::array<int32_t, 4>{0, 12, -1, 4}));
}

// With fewer than two bunnies above 0 the game still ends with its message, and every bunny's
// Parchments count.
struct FewScorersCase {
    const char* name;
    Finishes finishes;
    const char* afterHeader;  // the message after its first line and the blank line below it
    std::array<int32_t, kBunnyCount> finalScores;
};

class FewScorers : public ::testing::TestWithParam<FewScorersCase> {};

TEST_P(FewScorers, StillEndWithTheMessageAndTheParchmentsAdded) {
    const GameResult result = FinishScoring(GetParam().finishes, 3 * kMinute);
    EXPECT_EQ(
        WideToUtf8(result.message),
        std::string("The game is now over! Time it took to play: 3 minutes. Final score:\n\n") +
            GetParam().afterHeader);
    EXPECT_EQ(result.finalScores, GetParam().finalScores);
}

// A lone scorer still gets the winner sentence, but its Opportunist card adds nothing, so Black
// stays at 30+2=32. With nobody above 0, the list and the winner sentence become one sentence.
// finalScores still hold each sum, such as Pink's -2+1=-1.
INSTANTIATE_TEST_SUITE_P(
    FinalScoring, FewScorers,
    ::testing::Values(
        FewScorersCase{"LoneScorerWins",
                       {{{0, 0, false}, {40, 5, false}, {0, 0, true}, {0, 0, false}}},
                       "Red bunny : 45\n\nThe winner is... Red bunny! Congratulations!",
                       {0, 45, 0, 0}},
        FewScorersCase{"LoneScorerGetsNoOpportunistBonus",
                       {{{30, 2, true}, {0, 0, false}, {0, 0, false}, {0, 0, false}}},
                       "Black bunny : 32\n\nThe winner is... Black bunny! Congratulations!",
                       {32, 0, 0, 0}},
        FewScorersCase{"ParchmentsAloneMakeTheLoneScorer",
                       {{{0, 0, false}, {0, 0, false}, {-3, 2, false}, {0, 6, false}}},
                       "Pink bunny : 6\n\nThe winner is... Pink bunny! Congratulations!",
                       {0, 0, -1, 6}},
        FewScorersCase{"NobodyScored", {}, "Nobody scored any points.", {0, 0, 0, 0}},
        FewScorersCase{"NobodyAboveZero",
                       {{{0, 0, true}, {-4, 4, false}, {0, 0, false}, {-2, 1, false}}},
                       "Nobody scored any points.",
                       {0, 0, 0, -1}}),
    CaseName());

struct OpportunistCase {
    const char* name;
    std::vector<FinalEntry> ranking;
    std::vector<FinalEntry> expected;
};

class Opportunist : public ::testing::TestWithParam<OpportunistCase> {};

TEST_P(Opportunist, RewardsTheRunnerUp) {
    std::vector<FinalEntry> ranking = GetParam().ranking;
    ApplyOpportunist(ranking);
    EXPECT_EQ(ranking, GetParam().expected);
}

// Short names keep the rankings below readable; K stands for Black, as assigned here.
constexpr BunnyColor R = Bunny::Red, K = Bunny::Black, Y = Bunny::Yellow, P = Bunny::Pink;

// Rankings enter in descending order. Only the second row can gain 10, or the third when it ties
// the second. The gainer moves up past lower rows but not past an equal one. In SecondOvertakes,
// Red's 55 goes above Black's 50. In SecondGains, Red's new 50 stays below Black's 50. A row tied
// for first, a third row below second, and the fourth row are left unchanged.
INSTANTIATE_TEST_SUITE_P(
    FinalScoring, Opportunist,
    ::testing::Values(
        OpportunistCase{"SecondGains",
                        {{K, 50, false}, {R, 40, true}, {Y, 30, false}},
                        {{K, 50, false}, {R, 50, true}, {Y, 30, false}}},
        OpportunistCase{
            "SecondOvertakes", {{K, 50, false}, {R, 45, true}}, {{R, 55, true}, {K, 50, false}}},
        OpportunistCase{
            "TieForFirst", {{K, 50, false}, {R, 50, true}}, {{K, 50, false}, {R, 50, true}}},
        OpportunistCase{"ThirdTiedWithSecondGains",
                        {{K, 50, false}, {R, 40, false}, {Y, 40, true}},
                        {{K, 50, false}, {Y, 50, true}, {R, 40, false}}},
        OpportunistCase{"ThirdBelowSecondGainsNothing",
                        {{K, 50, false}, {R, 40, false}, {Y, 39, true}},
                        {{K, 50, false}, {R, 40, false}, {Y, 39, true}}},
        OpportunistCase{"FourthIsNeverExamined",
                        {{K, 50, false}, {R, 40, false}, {Y, 40, false}, {P, 40, true}},
                        {{K, 50, false}, {R, 40, false}, {Y, 40, false}, {P, 40, true}}},
        OpportunistCase{"OnlyOneRow", {{K, 50, true}}, {{K, 50, true}}}),
    CaseName());

}  // namespace
