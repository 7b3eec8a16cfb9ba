/*
 * Checks MakeScoreSheet, which turns a list of moves into one sheet per bunny: its rounds with
 * their Fiefs, its score and, once the game is over, its Parchments. The fixed cases cut the
 * scripted WholeGame at a chosen move count and compare every field. They then replay the same
 * moves on a fresh Board and GameState, so the sheet's score is tied to the game's own. Other
 * tests cover the chart's running totals, a sheet that halts at a refused move, and random games
 * whose ended rounds are checked against RoundScores, a separate model of round scoring.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "monkey/RoundScores.h"
#include "record/MoveRules.h"
#include "record/RandomMoves.h"
#include "record/Replay.h"
#include "record/ScoreSheet.h"
#include "record/SheetGame.h"
#include "support/NamedCases.h"

namespace {

using namespace sheet_game;

// Only the cells vary between Red's Fiefs; its last number, 2, is the product of the two before it
// (1 × 2), as the random test requires of every Fief.
SheetFief RedFief(std::vector<CellIndex> cells) {
    return {0, std::move(cells), 1, 2, 2};
}

// Black's water Fief of cell 9 brings 0 in every round, so each round's points come from its other
// Fief alone: 1 in round 1, then 3 × 2 = 6 from round 2 on, giving running totals 1, 7, 13 and 19.
const SheetFief kBlackWater{0, {9}, 0, 1, 0};
const SheetFief kBlackRound1{1, {90, 91, 92}, 1, 1, 1};
const SheetFief kBlackLater{1, {90, 91, 92, 93}, 3, 2, 6};

// One expected sheet: how many WholeGame moves to keep, the round and phase the sheet reports, and
// each bunny's full sheet.
struct SheetCase {
    const char* name;
    size_t moveCount;
    int32_t round;
    GamePhase phase;
    // By BunnySlot.
    std::array<BunnySheet, kBunnyCount> bunnies;
};

class ScoreSheetOfAGame : public ::testing::TestWithParam<SheetCase> {};

TEST_P(ScoreSheetOfAGame, ExplainsEveryNumber) {
    const SheetCase& expected = GetParam();
    std::vector<Move> moves = WholeGame();
    // Truncating keeps a prefix of the scripted game, so each case is the sheet as it stands after
    // that many moves.
    moves.resize(expected.moveCount);
    const ScoreSheet sheet = MakeScoreSheet(moves);
    EXPECT_EQ(sheet.round, expected.round);
    EXPECT_EQ(sheet.phase, expected.phase);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const BunnySheet& bunny = sheet.bunnies[slot];
        const BunnySheet& want = expected.bunnies[slot];
        EXPECT_EQ(bunny.bunny, want.bunny);
        EXPECT_EQ(bunny.score, want.score) << "slot " << slot;
        // Asserted rather than expected, so the loop below never indexes past the sheet's rounds.
        ASSERT_EQ(bunny.rounds.size(), want.rounds.size()) << "slot " << slot;
        for (size_t r = 0; r < want.rounds.size(); ++r) {
            EXPECT_EQ(bunny.rounds[r], want.rounds[r]) << "slot " << slot << ", round " << r + 1;
        }
        EXPECT_EQ(bunny.end, want.end) << "slot " << slot;
    }

    // The game's own scores.
    Board board;
    GameState state;
    // An empty result is required before the game's scores are trusted for comparison.
    ASSERT_EQ(Replay(board, state, moves), std::nullopt);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        EXPECT_EQ(sheet.bunnies[slot].score, state.score[slot]);
    }
}

// While round 2 is built, its entry is unscored but already carries points and a running total
// (Black 6, total 7), while the score stays at round 1's 1. At the end Black has 19 + 1 Parchment
// point = 20, and Red 8 + 6 + a bonus of 10 = 24.
INSTANTIATE_TEST_SUITE_P(
    ScoreSheet, ScoreSheetOfAGame,
    ::testing::Values(
        // Round 2 is being built: what it would bring now, on top of round 1.
        SheetCase{"WhileRound2IsBuilt",
                  kUpToRound2City,
                  2,
                  GamePhase::Construction,
                  {{{Bunny::Black,
                     {{1, true, {kBlackWater, kBlackRound1}, 1, 1},
                      {2, false, {kBlackWater, kBlackLater}, 6, 7}},
                     1,
                     std::nullopt},
                    {Bunny::Red,
                     {{1, true, {RedFief({2, 3})}, 2, 2}, {2, false, {RedFief({2, 3, 4})}, 2, 4}},
                     2,
                     std::nullopt},
                    {Bunny::Yellow, {{1, true, {}, 0, 0}, {2, false, {}, 0, 0}}, 0, std::nullopt},
                    {Bunny::Pink, {{1, true, {}, 0, 0}, {2, false, {}, 0, 0}}, 0, std::nullopt}}}},
        // Black 19 and Red 8 after the rounds; with the Parchments Black 20, Red 14, and Red's
        // Opportunist brings it to 24.
        SheetCase{
            "WholeGame",
            WholeGame().size(),
            kLastRound + 1,
            GamePhase::GameOver,
            {{{Bunny::Black,
               {{1, true, {kBlackWater, kBlackRound1}, 1, 1},
                {2, true, {kBlackWater, kBlackLater}, 6, 7},
                {3, true, {kBlackWater, kBlackLater}, 6, 13},
                {4, true, {kBlackWater, kBlackLater}, 6, 19}},
               20,
               SheetEnd{{{Parchment::RoyalRing, 1}}, 1, 0, 20, 2}},
              {Bunny::Red,
               {{1, true, {RedFief({2, 3})}, 2, 2},
                {2, true, {RedFief({2, 3, 4})}, 2, 4},
                {3, true, {RedFief({2, 3, 4})}, 2, 6},
                {4, true, {RedFief({2, 3, 4})}, 2, 8}},
               24,
               SheetEnd{{{Parchment::RoyalCarrot, 6}, {Parchment::Opportunist, 0}}, 6, 10, 24, 1}},
              {Bunny::Yellow,
               {{1, true, {}, 0, 0},
                {2, true, {}, 0, 0},
                {3, true, {}, 0, 0},
                {4, true, {{0, {45}, 1, 0, 0}}, 0, 0}},
               0,
               SheetEnd{}},
              {Bunny::Pink,
               {{1, true, {}, 0, 0}, {2, true, {}, 0, 0}, {3, true, {}, 0, 0}, {4, true, {}, 0, 0}},
               0,
               SheetEnd{}}}}}),
    CaseName());

// Each series starts at 0, adds one total per ended round and ends with the final score, so
// Black's 19 after round 4 is followed by 20 with the Parchment.
TEST(ScoreSheet, ChartHasEveryEndedRoundAndTheFinalTotal) {
    const ScoreSheet sheet = MakeScoreSheet(WholeGame());
    const auto totals = sheet.ChartTotals();
    EXPECT_EQ(totals[SlotOfBunny(Bunny::Black)], (std::vector<int32_t>{0, 1, 7, 13, 19, 20}));
    EXPECT_EQ(totals[SlotOfBunny(Bunny::Red)], (std::vector<int32_t>{0, 2, 4, 6, 8, 24}));

    std::vector<Move> twoRounds = WholeGame();
    // One move past the first case's cut, Red's chart holds three entries.
    twoRounds.resize(kUpToRound2City + 1);
    EXPECT_EQ(MakeScoreSheet(twoRounds).ChartTotals()[SlotOfBunny(Bunny::Red)],
              (std::vector<int32_t>{0, 2, 4}));
}

TEST(ScoreSheet, StopsAtAMoveTheRulesRefuse) {
    std::vector<Move> moves = {Take(Bunny::Red, {L"a3"}), Build(BuildingType::CityLevel2, L"a3"),
                               Take(Bunny::Red, {L"a4"})};
    // Red's only Fief keeps a single cell, so the sheet stopped before the Take of a4 was counted.
    const ScoreSheet sheet = MakeScoreSheet(moves);
    const BunnySheet& red = sheet.bunnies[SlotOfBunny(Bunny::Red)];
    ASSERT_EQ(red.rounds.size(), 1u);
    EXPECT_EQ(red.rounds[0].fiefs, (std::vector<SheetFief>{{0, {2}, 0, 1, 0}}));
}

// Random whole games: the sheet against the game's own scores, and each ended round against
// the Fiefs scored by a model of the rules written apart from the program's.
TEST(ScoreSheet, AgreesWithTheGameAfterEveryRoundOfRandomGames) {
    // Fixed seeds keep every failure reproducible.
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 20261217u}) {
        RandomMoves player(seed);
        Board board;
        GameState state;
        StartNewGame(board, state);
        std::vector<Move> moves;
        // By BunnySlot, what each ended round brought in the model's reckoning.
        std::array<std::vector<int64_t>, kBunnyCount> modelRounds;
        while (!EndsTheGame(moves)) {
            const Move move = player.Next(board, state);
            // Read before the move is played, because playing it changes the phase: an End phase
            // pressed during Construction is what closes a round.
            const bool endsRound = std::holds_alternative<moves::EndPhase>(move) &&
                                   state.phase == GamePhase::Construction;
            // Taken from the board before the move, while the round's Fiefs still stand as they
            // are when the round is closed.
            const std::array<int64_t, 4> model = RoundScores::Of(board);
            // Refused moves are never recorded, so MakeScoreSheet only ever sees moves the rules
            // accept.
            if (!PlayMove(board, state, move)) {
                continue;
            }
            moves.push_back(move);
            // The sheet is rebuilt only after a round or the game ends, not after every move.
            if (!endsRound && !EndsTheGame(moves)) {
                continue;
            }
            // A game that ends without closing a round adds nothing to the model's rounds.
            for (BunnySlot slot = 0; endsRound && slot < kBunnyCount; ++slot) {
                modelRounds[slot].push_back(model[slot]);
            }
            const ScoreSheet sheet = MakeScoreSheet(moves);
            ASSERT_EQ(sheet.round, state.round);
            for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
                const BunnySheet& bunny = sheet.bunnies[slot];
                SCOPED_TRACE(testing::Message()
                             << "seed " << seed << ", move " << moves.size() << ", slot " << slot);
                EXPECT_EQ(bunny.score, state.score[slot]);
                int32_t total = 0;
                size_t ended = 0;
                for (const SheetRound& round : bunny.rounds) {
                    const int32_t fiefPoints = std::accumulate(
                        round.fiefs.begin(), round.fiefs.end(), 0,
                        [](int32_t sum, const SheetFief& fief) { return sum + fief.points; });
                    EXPECT_EQ(round.points, fiefPoints) << "round " << round.round;
                    for (const SheetFief& fief : round.fiefs) {
                        EXPECT_EQ(fief.points, fief.cities * fief.kinds);
                    }
                    // Only scored rounds are matched against the model, in order; ended counts how
                    // many have been used.
                    if (round.scored) {
                        ASSERT_LT(ended, modelRounds[slot].size());
                        EXPECT_EQ(round.points, modelRounds[slot][ended++]);
                    }
                    total += round.points;
                    EXPECT_EQ(round.total, total);
                }
                // Every round the model reckoned must have a scored counterpart, none left over.
                EXPECT_EQ(ended, modelRounds[slot].size());
                // Without an end the game is still running, so the last round lists the live Fiefs
                // of state.fiefs in the same order.
                if (!bunny.end) {
                    // The Fiefs of the round being played are those the board highlights.
                    ASSERT_FALSE(bunny.rounds.empty());
                    const std::vector<Fief>& fiefs = state.fiefs[slot];
                    ASSERT_EQ(bunny.rounds.back().fiefs.size(), fiefs.size());
                    for (size_t f = 0; f < fiefs.size(); ++f) {
                        const SheetFief& shown = bunny.rounds.back().fiefs[f];
                        EXPECT_EQ(shown.cells, fiefs[f].cells);
                        for (CellIndex cell : shown.cells) {
                            EXPECT_EQ(board[cell].fiefIndex, shown.index);
                        }
                    }
                    continue;
                }
                const SheetEnd& end = *bunny.end;
                EXPECT_EQ(end.parchmentPoints,
                          std::accumulate(end.parchments.begin(), end.parchments.end(), 0,
                                          [](int32_t sum, const SheetParchment& card) {
                                              return sum + card.points;
                                          }));
                EXPECT_EQ(end.total, state.score[slot]);
                // For example, Red's 8 from the rounds plus 6 for Parchments plus a bonus of 10
                // gives 24.
                EXPECT_EQ(total + end.parchmentPoints + end.opportunistBonus, end.total);
            }
        }
    }
}

}  // namespace
