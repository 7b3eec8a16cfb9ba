/*
 * Checks a running game against rules that must hold after every event, and returns the first
 * broken rule as text. The constructor notes which cells held a building at set-up, treating them
 * as printed cities, and keeps the starting state as `previous`. `Check` runs the cell, Fief,
 * count and flow checks in that order, stops at the first failure, and then stores the current
 * state as `previous`. `CheckFlow` compares against that stored state, so the scores of a round
 * end are only checked when exactly one round passed since the last call. `StartOver` resets that
 * baseline after a new game.
 */
#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "board/Adjacency.h"
#include "board/Board.h"
#include "board/GameState.h"
#include "game/MainGameMode.h"
#include "monkey/RoundScores.h"
#include "render/ButtonId.h"

// What must hold of a game after every event, whatever the player did. `Check` answers the
// first broken rule, or an empty text when all hold.
class GameInvariants {
  public:
    // Ends of rounds whose scores were checked, and the points the bunnies earned in them.
    int roundsScored = 0;
    // Sum over all bunnies of the points earned at every round end that `CheckFlow` saw one at a
    // time.
    int64_t pointsScored = 0;

    // Call on the freshly set-up game: the printed cities are the buildings it starts with.
    GameInvariants(const Board& board, const GameState& state) {
        // Any cell with a building at set-up counts as a printed city. `CheckCells` lets only
        // these keep `roundBuilt` 0, and only while they are a level-1 city. `CheckCounts` leaves
        // them out of the limits.
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            printedCity[cell] = board[cell].building != BuildingType::None;
        }
        // The first `Check` compares rounds and scores against this set-up state.
        previous = state;
    }

    // A new game, started by the New game button: its rounds and scores start over.
    void StartOver(const GameState& state) { previous = state; }

    // The sub-checks run in a fixed order, and a later one runs only if every earlier one passed.
    std::string Check(const Board& board, const CMainGameMode& mode) {
        const GameState& state = mode.Session().State();
        std::string broken = CheckCells(board, state);
        if (broken.empty()) {
            broken = CheckFiefs(board, state);
        }
        if (broken.empty()) {
            broken = CheckCounts(board);
        }
        if (broken.empty()) {
            broken = CheckFlow(board, mode);
        }
        // This runs even when a rule broke, so the next call compares against this state, not the
        // last one that passed.
        previous = state;
        return broken;
    }

  private:
    // Relies on the camp types lying next to each other in `BuildingType`, from `CampRed` to
    // `CampPink`.
    static bool IsCamp(BuildingType b) {
        return b >= BuildingType::CampRed && b <= BuildingType::CampPink;
    }

    std::string CheckCells(const Board& board, const GameState& state) const {
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            const BoardCell& c = board[cell];
            const std::string at = " at " + std::to_string(cell);
            if (IsCamp(c.building) && c.owner != Bunny::None) {
                return "a camp on an owned territory" + at;
            }
            // A cell is owned exactly when `roundTaken` is positive, and it cannot have been taken
            // in a round that has not yet come.
            if ((c.owner != Bunny::None) != (c.roundTaken > 0) || c.roundTaken > state.round) {
                return "owner and round taken disagree" + at;
            }
            // A cell counts for a bunny through its owner or its camp, and it has a Fief index
            // exactly then.
            if ((OwnerOrCampBunny(c) != Bunny::None) != (c.fiefIndex >= 0)) {
                return "a territory in a Fief that counts for nobody, or the reverse" + at;
            }
            // With no building, `roundBuilt` must be 0. A `roundBuilt` of 0 is allowed only for a
            // printed city still at level 1, so a printed cell holding a level-2 city with
            // `roundBuilt` 0 fails. Otherwise the building must not date from a later round.
            if (c.building == BuildingType::None ? c.roundBuilt != 0
                : c.roundBuilt == 0 ? !(printedCity[cell] && c.building == BuildingType::CityLevel1)
                                    : c.roundBuilt > state.round) {
                return "a building without a possible round of building" + at;
            }
            if (c.linkedCell != kNoCell) {
                // The link must point back, join two sky towers, and both cells must be owned by
                // the same bunny.
                if (!IsCell(c.linkedCell) || board[c.linkedCell].linkedCell != cell ||
                    c.building != BuildingType::SkyTower ||
                    board[c.linkedCell].building != BuildingType::SkyTower ||
                    c.owner == Bunny::None || board[c.linkedCell].owner != c.owner) {
                    return "a sky-tower link that is not one pair of one bunny's towers" + at;
                }
            }
        }
        return {};
    }

    // Each bunny's Fiefs are exactly the connected groups of the territories that count for it,
    // numbered in order of their lowest territory.
    static std::string CheckFiefs(const Board& board, const GameState& state) {
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            const BunnyColor bunny = BunnyOfSlot(slot);
            const std::vector<Fief>& fiefs = state.FiefsOf(bunny);
            // Maps each cell to this bunny's Fief index, with -1 for none. It catches a cell
            // listed in two Fiefs or twice in one Fief.
            std::array<int, kCellCount> fiefOf;
            fiefOf.fill(-1);
            CellIndex previousLowest = -1;
            for (size_t i = 0; i < fiefs.size(); ++i) {
                const Fief& fief = fiefs[i];
                // Also guards the `front()` and `min_element` calls below, which need a non-empty
                // Fief.
                if (fief.index != static_cast<int32_t>(i) || fief.cells.empty()) {
                    return "a Fief out of place in its list";
                }
                CellIndex lowest = *std::min_element(fief.cells.begin(), fief.cells.end());
                // The lowest cell must also be listed first, and the lowest cells must rise
                // strictly down the list. Lowest cells 7 then 3 fail here.
                if (lowest != fief.cells.front() || lowest <= previousLowest) {
                    return "Fiefs not in order of their lowest territory";
                }
                previousLowest = lowest;
                for (CellIndex cell : fief.cells) {
                    if (!IsCell(cell) || fiefOf[cell] != -1 ||
                        OwnerOrCampBunny(board[cell]) != bunny ||
                        board[cell].fiefIndex != fief.index) {
                        return "a Fief member that does not count for its bunny, or twice";
                    }
                    fiefOf[cell] = fief.index;
                }
            }
            // Every cell counting for the bunny must sit in a Fief, and any joined cell of the
            // same bunny in the same Fief. With `Connected` below, this makes the Fiefs exactly
            // the connected groups.
            for (CellIndex cell = 0; cell < kCellCount; ++cell) {
                if (OwnerOrCampBunny(board[cell]) != bunny) {
                    continue;
                }
                if (fiefOf[cell] == -1) {
                    return "a territory outside every Fief of its bunny";
                }
                for (CellIndex other : Joined(board, cell)) {
                    if (OwnerOrCampBunny(board[other]) == bunny && fiefOf[other] != fiefOf[cell]) {
                        return "two joined territories in different Fiefs";
                    }
                }
            }
            for (const Fief& fief : fiefs) {
                if (!Connected(board, fief)) {
                    return "a Fief that falls apart";
                }
            }
        }
        return {};
    }

    // The territories a Fief can grow over from `cell`: its neighbours and its sky-tower partner.
    static std::vector<CellIndex> Joined(const Board& board, CellIndex cell) {
        std::vector<CellIndex> joined;
        // The cells above, below, left and right. Plus or minus 1 at a row's edge is still a valid
        // index on another row, so `IsCell` alone does not settle whether the cells touch.
        for (CellIndex other : {cell - kBoardSide, cell + kBoardSide, cell - 1, cell + 1}) {
            if (IsCell(other) && AreAdjacent(cell, other)) {
                joined.push_back(other);
            }
        }
        // The partner tower joins however far away it lies.
        if (board[cell].linkedCell != kNoCell) {
            joined.push_back(board[cell].linkedCell);
        }
        return joined;
    }

    static bool Connected(const Board& board, const Fief& fief) {
        // Grows outward from the first cell through joined cells that are members. The sizes match
        // only if every member was reached, since duplicates were already refused.
        std::vector<CellIndex> reached = {fief.cells.front()};
        for (size_t next = 0; next < reached.size(); ++next) {
            for (CellIndex other : Joined(board, reached[next])) {
                bool member =
                    std::find(fief.cells.begin(), fief.cells.end(), other) != fief.cells.end();
                if (member && std::find(reached.begin(), reached.end(), other) == reached.end()) {
                    reached.push_back(other);
                }
            }
        }
        return reached.size() == fief.cells.size();
    }

    // The limits the buttons and dialogs keep.
    std::string CheckCounts(const Board& board) const {
        // One counter per building code, up to `RemoveTool`.
        std::array<int, static_cast<int>(BuildingType::RemoveTool) + 1> built{};
        int camps = 0;
        int posts = 0;
        int quarries = 0;
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            const BoardCell& c = board[cell];
            // Untouched printed cities use up none of the allowances. Once built over,
            // `roundBuilt` is no longer 0, so the cell counts.
            if (printedCity[cell] && c.roundBuilt == 0) {
                continue;
            }
            ++built[static_cast<int>(c.building)];
            camps += IsCamp(c.building);
            posts += c.building >= BuildingType::TradingPostWood &&
                     c.building <= BuildingType::TradingPostCarrot;
            quarries += c.building >= BuildingType::Quarry1 && c.building <= BuildingType::Quarry4;
        }
        auto count = [&](BuildingType b) { return built[static_cast<int>(b)]; };
        // The same caps per level as the city dialog.
        if (count(BuildingType::CityLevel1) > 9 || count(BuildingType::CityLevel2) > 9 ||
            count(BuildingType::CityLevel3) > 3) {
            return "more cities of a level than the city dialog allows";
        }
        for (BuildingType farm :
             {BuildingType::WoodFarm, BuildingType::FishFarm, BuildingType::CarrotFarm,
              BuildingType::PearlFarm, BuildingType::MushroomFarm, BuildingType::SpiceFarm}) {
            if (count(farm) > 1) {
                return "a farm built twice";
            }
        }
        if (quarries > 4 || camps > 6 || posts > 2) {
            return "more quarries, camps or trading posts than allowed";
        }
        return {};
    }

    std::string CheckFlow(const Board& board, const CMainGameMode& mode) {
        const GameState& state = mode.Session().State();
        // The round never goes back and stays between 1 and one past `kLastRound`. It is past the
        // last round exactly when the phase is `GameOver`.
        if (state.round < previous.round || state.round < 1 || state.round > kLastRound + 1 ||
            (state.round > kLastRound) != (state.phase == GamePhase::GameOver)) {
            return "round and phase out of step";
        }
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            if (state.score[slot] < previous.score[slot]) {
                return "a score went down";
            }
        }
        // A round has just ended: each bunny gains exactly what its Fiefs on the board are worth.
        if (state.round == previous.round + 1) {
            const std::array<int64_t, kBunnyCount> earned = RoundScores::Of(board);
            for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
                // The difference is taken in 64 bits so that subtracting two `int32_t` scores
                // cannot overflow.
                if (state.score[slot] - int64_t{previous.score[slot]} != earned[slot]) {
                    return "a round scored " +
                           std::to_string(state.score[slot] - int64_t{previous.score[slot]}) +
                           " for slot " + std::to_string(slot) + " instead of " +
                           std::to_string(earned[slot]);
                }
            }
            // Only a round end seen alone is counted, since a jump of two rounds skips this block.
            ++roundsScored;
            pointsScored += std::accumulate(earned.begin(), earned.end(), int64_t{0});
        }
        const BuildingType tool = mode.Session().Tool();
        const CellIndex tower = mode.Session().WaitingTower();
        // A tower waiting for its partner must lie on the board as a sky tower while the sky-tower
        // tool is still in hand.
        if (tower != kNoCell && (tool != BuildingType::SkyTower || !IsCell(tower) ||
                                 board[tower].building != BuildingType::SkyTower)) {
            return "a waiting sky tower that is not on the board or not in hand";
        }
        if (state.phase != GamePhase::Construction && tool != BuildingType::None) {
            return "a construction tool in hand outside the Construction phase";
        }
        // Outside Construction, every building button is greyed. With a tool in hand, only that
        // tool's button stays usable, and it must be active so a click drops the tool.
        for (ButtonId id : kBuildingButtons) {
            bool toolsOwnButton = ToolButton(tool) == id;
            if (mode.IsButtonEnabled(id) && (state.phase != GamePhase::Construction ||
                                             (tool != BuildingType::None && !toolsOwnButton))) {
                return "a building button usable when it must be greyed";
            }
            if (tool != BuildingType::None && toolsOwnButton &&
                !(mode.IsButtonEnabled(id) && mode.IsButtonActive(id))) {
                return "a tool in hand whose button cannot drop it";
            }
        }
        const BunnySlot active = SlotOfBunny(state.activeBunny);
        bool anyUsable = false;
        for (ButtonId id : kBunnyButtons) {
            anyUsable = anyUsable || mode.IsButtonEnabled(id);
        }
        // While any bunny button is usable, the active bunny must have a slot, and its own button
        // must be usable.
        if (anyUsable && (active < 0 || !mode.IsButtonEnabled(kBunnyButtons[active]))) {
            return "a greyed-out bunny active while another can be chosen";
        }
        return {};
    }

    // Maps ranges of building codes to their buttons, following `BuildingType`'s declaration
    // order. The result for `None` is never used, because both uses above also require a tool in
    // hand.
    static ButtonId ToolButton(BuildingType tool) {
        const int code = static_cast<int>(tool);
        using enum ButtonId;
        return code <= 3    ? BtnAddCity
               : code <= 13 ? BtnAddFarm
               : code <= 16 ? BtnAddPost
               : code == 17 ? BtnAddSkyTower
               : code <= 21 ? BtnAddCamp
                            : BtnRemoveAll;
    }

    // Set only by the constructor. `StartOver` keeps it, so a new game is judged against the first
    // set-up's printed cities.
    std::array<bool, kCellCount> printedCity{};
    GameState previous;
};
