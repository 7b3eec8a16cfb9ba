/*
 * Decides whether a move is allowed in the game as it stands and, if it is, carries it out.
 * PlayMove hands the Move variant to MovePlayer through std::visit, and the overload for its kind
 * checks the phase, the cells and the board, with helpers such as CanTake and CanPlaceBuilding,
 * before changing anything. Only when all of its checks pass does it change the board or state, by
 * direct assignment, ToggleTerritory, ApplyConstructionTool, GameState::EndPhase or the final
 * Parchment scoring, and answer true. A refused move leaves both untouched.
 */
#include "record/MoveRules.h"

#include <algorithm>

#include "board/PlacementRules.h"
#include "parchments/FinalScoring.h"
#include "parchments/HeldParchments.h"

namespace {

bool Building(const GameState& state) {
    return state.phase == GamePhase::Construction;
}

// Every check runs on the board as it was before any territory changes, so a cell named twice
// would pass the owner test both times; the inner loop is what refuses it. A camp flag that
// disagrees with the cell is refused as well, for example a camp taken without removing it.
bool CanTake(const Board& board, const moves::Take& take) {
    if (!IsBunny(take.bunny) || take.territories.empty()) {
        return false;
    }
    for (size_t i = 0; i < take.territories.size(); ++i) {
        const moves::TakenTerritory& taken = take.territories[i];
        if (!IsCell(taken.cell) || board[taken.cell].owner != Bunny::None ||
            IsCamp(board[taken.cell].building) != taken.removesCamp) {
            return false;
        }
        for (size_t j = 0; j < i; ++j) {
            if (take.territories[j].cell == taken.cell) {
                return false;
            }
        }
    }
    return true;
}

// Only the owner can give back a territory, and only during exploration in the same round it was
// taken.
bool CanGiveBack(const Board& board, const GameState& state, const moves::GiveBack& giveBack) {
    return state.phase == GamePhase::Exploration && IsCell(giveBack.cell) &&
           IsBunny(giveBack.bunny) && board[giveBack.cell].owner == giveBack.bunny &&
           board[giveBack.cell].roundTaken == state.round;
}

// The tools that put one building on a territory: sky towers come in their own moves.
bool IsSingleBuilding(BuildingType building) {
    // The range rests on the order of BuildingType's codes, so any code lying between these two
    // counts as a single building.
    return building >= BuildingType::CityLevel1 && building <= BuildingType::CampPink &&
           building != BuildingType::SkyTower;
}

// Each bunny's list names each Parchment once, in the order of the Parchments list, and only a
// bunny with a Fief has a tab on which to tick them.
bool CanHold(const GameState& state, const moves::HoldParchments& hold) {
    if (state.phase != GamePhase::GameOver) {
        return false;
    }
    const std::vector<ParchmentId> order = ParchmentListOrder(true);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const std::vector<ParchmentId>& held = hold.held[slot];
        if (!held.empty() && state.FiefCount(BunnyOfSlot(slot)) == 0) {
            return false;
        }
        // `next` moves past each match, so each id must stand later in `order` than the one before
        // it. With an order of 4, 1, 7 the list 1, 7 passes, while 7, 1 or 1, 1 fails.
        auto next = order.begin();
        for (ParchmentId id : held) {
            next = std::find(next, order.end(), id);
            if (next == order.end()) {
                return false;
            }
            ++next;
        }
    }
    return true;
}

// The final scores: each bunny's score with its Parchments, and the Opportunist's bonus.
void ScoreParchments(const Board& board, GameState& state, const moves::HoldParchments& hold) {
    // Each slot pairs the score so far with what its Parchments add. FinishScoring's final scores
    // then replace every bunny's score.
    std::array<BunnyFinish, kBunnyCount> bunnies;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const BunnyColor bunny = BunnyOfSlot(slot);
        const HeldParchmentsScore parchments =
            ScoreHeldParchments(board, state, bunny, hold.held[slot]);
        bunnies[slot] = {state.ScoreOf(bunny), parchments.total, parchments.holdsOpportunist};
    }
    const GameResult result = FinishScoring(bunnies, 0);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        state.SetScore(BunnyOfSlot(slot), result.finalScores[slot]);
    }
}

// Binds the board and state for a single PlayMove call. Each overload checks first and changes
// something only when it is about to answer true.
struct MovePlayer {
    Board& board;
    GameState& state;

    bool operator()(const moves::ChooseBunny& choose) {
        // Choosing the bunny that is already active would change nothing, so it is refused.
        if (state.phase != GamePhase::Exploration || !IsBunny(choose.bunny) ||
            choose.bunny == state.activeBunny) {
            return false;
        }
        state.activeBunny = choose.bunny;
        return true;
    }

    bool operator()(const moves::Take& take) {
        if (!CanTake(board, take)) {
            return false;
        }
        for (const moves::TakenTerritory& taken : take.territories) {
            ToggleTerritory(board, state, taken.cell, take.bunny, false,
                            taken.removesCamp ? CampRemoval::Confirmed : CampRemoval::Declined);
        }
        return true;
    }

    bool operator()(const moves::GiveBack& giveBack) {
        if (!CanGiveBack(board, state, giveBack)) {
            return false;
        }
        ToggleTerritory(board, state, giveBack.cell, giveBack.bunny, true, CampRemoval::Declined);
        return true;
    }

    bool operator()(const moves::Build& build) {
        if (!Building(state) || !IsSingleBuilding(build.building) ||
            !CanPlaceBuilding(board, build.cell, build.building, state.round, kNoCell)) {
            return false;
        }
        ApplyConstructionTool(board, state, build.cell, build.building, kNoCell, {});
        return true;
    }

    bool operator()(const moves::SkyTowerPair& pair) {
        // Both towers are checked before either is placed, the second with the first as its
        // partner, so a refused pair leaves no tower behind.
        if (!Building(state) || pair.first == pair.second ||
            !CanPlaceBuilding(board, pair.first, BuildingType::SkyTower, state.round, kNoCell) ||
            !CanPlaceBuilding(board, pair.second, BuildingType::SkyTower, state.round,
                              pair.first)) {
            return false;
        }
        ApplyConstructionTool(board, state, pair.first, BuildingType::SkyTower, kNoCell, {});
        ApplyConstructionTool(board, state, pair.second, BuildingType::SkyTower, pair.first, {});
        return true;
    }

    bool operator()(const moves::LoneSkyTower& tower) {
        if (!Building(state) ||
            !CanPlaceBuilding(board, tower.cell, BuildingType::SkyTower, state.round, kNoCell)) {
            return false;
        }
        ApplyConstructionTool(board, state, tower.cell, BuildingType::SkyTower, kNoCell, {});
        return true;
    }

    bool operator()(const moves::Remove& remove) {
        if (!Building(state) ||
            !CanPlaceBuilding(board, remove.cell, BuildingType::RemoveTool, state.round, kNoCell)) {
            return false;
        }
        ApplyConstructionTool(board, state, remove.cell, BuildingType::RemoveTool, kNoCell, {});
        return true;
    }

    bool operator()(const moves::ChangeTradingPost& change) {
        // Only a trading post can become another kind of trading post, and choosing the kind it
        // already is would change nothing.
        if (!Building(state) || !IsCell(change.cell) || !IsTradingPost(change.post) ||
            !IsTradingPost(board[change.cell].building) ||
            board[change.cell].building == change.post) {
            return false;
        }
        board[change.cell].building = change.post;
        return true;
    }

    bool operator()(const moves::EndPhase&) {
        // Ending the phase is allowed in any phase before GameOver.
        if (state.phase == GamePhase::GameOver) {
            return false;
        }
        state.EndPhase(board);
        return true;
    }

    bool operator()(const moves::HoldParchments& hold) {
        if (!CanHold(state, hold)) {
            return false;
        }
        ScoreParchments(board, state, hold);
        return true;
    }
};

}  // namespace

bool PlayMove(Board& board, GameState& state, const Move& move) {
    return std::visit(MovePlayer{board, state}, move);
}
