/*
 * Builds a score sheet by replaying moves on a fresh game and noting what each PlayMove changed.
 * An EndPhase played in Construction records every bunny's ended round with its Fiefs and points.
 * HoldParchments records every bunny's end, which is scored before the move is played. After the
 * loop, a game that is not over gets an unscored round holding what its Fiefs would bring now, and
 * then ranks are set.
 */
#include "record/ScoreSheet.h"

#include "board/Fiefs.h"
#include "parchments/FinalScoring.h"
#include "parchments/HeldParchments.h"
#include "record/MoveRules.h"
#include "record/Replay.h"

namespace {

std::vector<SheetFief> FiefsOf(const Board& board, const GameState& state, BunnyColor bunny) {
    std::vector<SheetFief> fiefs;
    for (const Fief& fief : state.FiefsOf(bunny)) {
        const FiefScoreParts parts = ScorePartsOf(board, fief);
        fiefs.push_back(
            {fief.index, fief.cells, parts.cities, parts.kinds, parts.cities * parts.kinds});
    }
    return fiefs;
}

int32_t SumOfPoints(const std::vector<SheetFief>& fiefs) {
    int32_t sum = 0;
    for (const SheetFief& fief : fiefs) {
        sum += fief.points;
    }
    return sum;
}

// The bunnies' ends of the game, worked out before the Parchments are added to the scores.
std::array<SheetEnd, kBunnyCount> ScoreTheEnd(const Board& board, const GameState& state,
                                              const moves::HoldParchments& hold) {
    std::array<SheetEnd, kBunnyCount> ends;
    std::array<BunnyFinish, kBunnyCount> finishes;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const BunnyColor bunny = BunnyOfSlot(slot);
        const HeldParchmentsScore held = ScoreHeldParchments(board, state, bunny, hold.held[slot]);
        for (const HeldParchmentPoints& card : held.cards) {
            ends[slot].parchments.push_back({card.id, card.points});
        }
        ends[slot].parchmentPoints = held.total;
        finishes[slot] = {state.ScoreOf(bunny), held.total, held.holdsOpportunist};
    }
    const GameResult result = FinishScoring(finishes, 0);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        // The bonus is what FinishScoring adds beyond the kept score and the Parchments: a final
        // 40 from a score of 30 and Parchments worth 8 gives 2.
        ends[slot].opportunistBonus =
            result.finalScores[slot] - finishes[slot].score - finishes[slot].parchmentTotal;
    }
    return ends;
}

// Places by final score among the bunnies that end with points; equal scores share a place.
void Rank(std::array<BunnySheet, kBunnyCount>& bunnies) {
    for (BunnySheet& sheet : bunnies) {
        // A bunny with no end, or with a total of zero or below, keeps rank 0.
        if (!sheet.end || sheet.end->total <= 0) {
            continue;
        }
        sheet.end->rank = 1;
        for (const BunnySheet& other : bunnies) {
            // The rank is one plus the count of strictly higher totals, so ties share a place:
            // totals 50, 50 and 30 rank 1, 1 and 3.
            if (other.end && other.end->total > sheet.end->total) {
                ++sheet.end->rank;
            }
        }
    }
}

}  // namespace

std::array<std::vector<int32_t>, kBunnyCount> ScoreSheet::ChartTotals() const {
    std::array<std::vector<int32_t>, kBunnyCount> totals;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const BunnySheet& sheet = bunnies[slot];
        // The chart starts at 0 and takes only scored rounds, so the round being played is left
        // out.
        totals[slot].push_back(0);
        for (const SheetRound& round : sheet.rounds) {
            if (round.scored) {
                totals[slot].push_back(round.total);
            }
        }
        if (sheet.end) {
            totals[slot].push_back(sheet.end->total);
        }
    }
    return totals;
}

ScoreSheet MakeScoreSheet(const std::vector<Move>& moves) {
    Board board;
    GameState state;
    StartNewGame(board, state);
    ScoreSheet sheet;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        sheet.bunnies[slot].bunny = BunnyOfSlot(slot);
    }
    for (const Move& move : moves) {
        // The Parchments end the game: nothing that follows them is kept.
        if (sheet.bunnies[0].end) {
            break;
        }
        const bool endsRound =
            std::holds_alternative<moves::EndPhase>(move) && state.phase == GamePhase::Construction;
        std::array<SheetRound, kBunnyCount> ended;
        std::optional<std::array<SheetEnd, kBunnyCount>> ends;
        for (BunnySlot slot = 0; endsRound && slot < kBunnyCount; ++slot) {
            ended[slot] = {state.round, true, FiefsOf(board, state, BunnyOfSlot(slot)), 0, 0};
        }
        if (const auto* hold = std::get_if<moves::HoldParchments>(&move)) {
            // The ends are scored on the state before the move; if PlayMove refuses the move, the
            // loop breaks and they are dropped.
            ends = ScoreTheEnd(board, state, *hold);
        }
        // Kept so that a round's points are the score difference its ending move made.
        const GameState before = state;
        if (!PlayMove(board, state, move)) {
            break;
        }
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            BunnySheet& bunny = sheet.bunnies[slot];
            if (endsRound) {
                // A score of 12 before and 20 after gives 8 points and a total of 20.
                ended[slot].points = state.score[slot] - before.score[slot];
                ended[slot].total = state.score[slot];
                bunny.rounds.push_back(std::move(ended[slot]));
            }
            if (ends) {
                bunny.end = std::move((*ends)[slot]);
                // The total is the score the game keeps after the Parchments move has been played.
                bunny.end->total = state.score[slot];
            }
        }
    }
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        BunnySheet& bunny = sheet.bunnies[slot];
        bunny.score = state.score[slot];
        // Until the game is over, each bunny gets an unscored round whose total is its score plus
        // what its Fiefs would bring now.
        if (state.phase != GamePhase::GameOver) {
            std::vector<SheetFief> fiefs = FiefsOf(board, state, bunny.bunny);
            const int32_t points = SumOfPoints(fiefs);
            bunny.rounds.push_back(
                {state.round, false, std::move(fiefs), points, bunny.score + points});
        }
    }
    Rank(sheet.bunnies);
    sheet.round = state.round;
    sheet.phase = state.phase;
    return sheet;
}
