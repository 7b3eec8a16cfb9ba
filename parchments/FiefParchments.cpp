/*
 * Scores the four Parchments that weigh Fiefs or compare the bunnies: Little Prince, Bun-Shee,
 * Matriarch and Bunnoleon. Each reads only the board and the Fiefs in the game state, and returns
 * the points for one bunny.
 */
#include "parchments/FiefParchments.h"

#include <algorithm>
#include <array>

#include "board/Fiefs.h"
#include "parchments/ScoringTerms.h"

namespace {

// A cell produces when it has a resource, a farm or a trading post.
bool Produces(const BoardCell& cell) {
    return cell.resource != ResourceType::None || IsFarm(cell.building) ||
           IsTradingPost(cell.building);
}

}  // namespace

int32_t LittlePrincePoints(const Board& board, const GameState& state, BunnyColor bunny) {
    const std::vector<Fief>& fiefs = state.FiefsOf(bunny);
    if (fiefs.size() < 2) {
        return 0;
    }
    int32_t sum = 0;
    int32_t best = 0;
    for (const Fief& fief : fiefs) {
        const int32_t score = FiefScore(board, fief);
        sum += score;
        best = std::max(best, score);
    }
    // Fief scores 5, 8 and 8 give 21 - 8 = 13: only one of the equal best Fiefs is dropped.
    return sum - best;
}

int32_t BunSheePoints(const Board& board, const GameState& state, BunnyColor bunny) {
    int32_t cities = 0;
    for (const Fief& fief : state.FiefsOf(bunny)) {
        const auto producing = [&](CellIndex cell) { return Produces(board[cell]); };
        // Only Fiefs with no producing cell count their Cities.
        if (std::none_of(fief.cells.begin(), fief.cells.end(), producing)) {
            cities += static_cast<int32_t>(
                std::count_if(fief.cells.begin(), fief.cells.end(),
                              [&](CellIndex cell) { return IsCity(board[cell].building); }));
        }
    }
    return 2 * cities;
}

int32_t MatriarchPoints(const Board& board, BunnyColor bunny) {
    std::array<int32_t, kBunnyCount> counts{};
    for (const BoardCell& cell : board.cells) {
        const BunnyColor controller = OwnerOrCampBunny(cell);
        if (IsBunny(controller)) {
            ++counts[SlotOfBunny(controller)];
        }
    }
    // Counts 6, 3, 0, 0 give 12 to the first bunny. Counts 5, 5, 2, 0 tie the lead, and 6, 0, 0, 0
    // leave no other bunny with territories, so both give 0. When nobody controls anything, the
    // most is 0 and nothing is awarded.
    const int32_t most = *std::max_element(counts.begin(), counts.end());
    const auto holders = std::count(counts.begin(), counts.end(), most);
    const auto others = std::count_if(counts.begin(), counts.end(),
                                      [&](int32_t count) { return count > 0 && count < most; });
    const bool soleLeader = holders == 1 && others > 0;
    return soleLeader && IsBunny(bunny) && counts[SlotOfBunny(bunny)] == most ? 12 : 0;
}

int32_t BunnoleonPoints(const GameState& state, BunnyColor bunny) {
    size_t largest = 0;
    size_t runnerUp = 0;
    size_t fiefCount = 0;
    BunnyColor largestOwner = Bunny::None;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        for (const Fief& fief : state.FiefsOf(BunnyOfSlot(slot))) {
            ++fiefCount;
            const size_t size = fief.cells.size();
            // Keeps the two largest sizes seen. A Fief equal to the largest goes to runnerUp, so
            // sizes 4 and 4 end as a tie.
            if (size > largest) {
                runnerUp = largest;
                largest = size;
                largestOwner = BunnyOfSlot(slot);
            } else if (size > runnerUp) {
                runnerUp = size;
            }
        }
    }
    if (fiefCount < 2 || largest == runnerUp) {
        return 0;
    }
    return largestOwner == bunny ? 8 : 0;
}
