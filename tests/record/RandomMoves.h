/*
 * A random player seeded with a fixed number, so the same seed always gives the same moves. Next
 * rolls a number from 0 to 99 and maps ranges of it to kinds of move, with the game phase deciding
 * some branches. For building moves, AnyAccepting prefers cells that CanPlaceBuilding allows, so
 * most moves are legal. Takes now and then carry a wrong consent flag, and cells for give-backs
 * and trading posts are drawn blind. After the game ends only Take and HoldParchments are made.
 */
#pragma once

#include <random>
#include <vector>

#include "board/PlacementRules.h"
#include "record/Move.h"

// A seeded random player at the rules: it makes up moves of every kind, most of them ones the
// rules allow in the game as it stands, some that they refuse.
class RandomMoves {
  public:
    explicit RandomMoves(unsigned seed) : random(seed) {}

    // Uniform over 0 to count minus 1 inclusive, so count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    Move Next(const Board& board, const GameState& state) {
        if (state.phase == GamePhase::GameOver) {
            return Pick(4) == 0 ? Move(RandomTake(board)) : Move(RandomParchments());
        }
        // Worked ranges: 0–2 EndPhase and 3–7 ChooseBunny. Outside Exploration, 8–19 Take, 20–44
        // Remove, 45–54 sky towers, 55–61 trading post and 62–99 Build. In Exploration every roll
        // from 8 up is a territory move: 8–29 GiveBack and 30–99 Take.
        const int kind = Pick(100);
        if (kind < 3) {
            return moves::EndPhase{};
        }
        if (kind < 8) {
            return moves::ChooseBunny{BunnyOfSlot(Pick(kBunnyCount))};
        }
        if (kind < 20 || state.phase == GamePhase::Exploration) {
            if (kind < 30 && state.phase == GamePhase::Exploration) {
                const CellIndex cell = Pick(kCellCount);
                // Names whoever owns the drawn cell, so unowned cells and other bunnies' cells
                // come up too.
                return moves::GiveBack{board[cell].owner, cell};
            }
            return RandomTake(board);
        }
        if (kind < 45) {
            return moves::Remove{AnyAccepting(board, state, BuildingType::RemoveTool, kNoCell)};
        }
        if (kind < 55) {
            const CellIndex first = AnyAccepting(board, state, BuildingType::SkyTower, kNoCell);
            // One time in five a lone tower; otherwise the second tower is chosen with the first
            // passed to the rule check.
            if (Pick(5) == 0) {
                return moves::LoneSkyTower{first};
            }
            return moves::SkyTowerPair{first,
                                       AnyAccepting(board, state, BuildingType::SkyTower, first)};
        }
        if (kind < 62) {
            const CellIndex cell = Pick(kCellCount);
            // One of the three BuildingType values counted from TradingPostWood, on any cell.
            return moves::ChangeTradingPost{
                cell, static_cast<BuildingType>(static_cast<int>(BuildingType::TradingPostWood) +
                                                Pick(3))};
        }
        // Draws an enum value from 1 to 21. A SkyTower becomes CityLevel1, since towers are made
        // only through the sky tower moves above.
        BuildingType building = static_cast<BuildingType>(1 + Pick(21));
        if (building == BuildingType::SkyTower) {
            building = BuildingType::CityLevel1;
        }
        return moves::Build{building, AnyAccepting(board, state, building, kNoCell)};
    }

  private:
    moves::Take RandomTake(const Board& board) {
        moves::Take take{BunnyOfSlot(Pick(kBunnyCount)), {}};
        // Three times in four one territory; otherwise 1 plus Pick(4), that is 1 to 4 territories.
        for (int n = 1 + (Pick(4) == 0 ? Pick(4) : 0); n > 0; --n) {
            const CellIndex cell = Pick(kCellCount);
            // Now and then a camp taken without the user's consent, which the rules refuse.
            take.territories.push_back({cell, IsCamp(board[cell].building) == (Pick(20) != 0)});
        }
        return take;
    }

    moves::HoldParchments RandomParchments() {
        moves::HoldParchments hold;
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            // Each parchment is held by each slot with odds of one in six, so a parchment may be
            // held by several slots or by none.
            for (ParchmentId id : ParchmentListOrder(true)) {
                if (Pick(6) == 0) {
                    hold.held[slot].push_back(id);
                }
            }
        }
        return hold;
    }

    // A territory that takes the tool, or any territory when none does.
    CellIndex AnyAccepting(const Board& board, const GameState& state, BuildingType tool,
                           CellIndex firstTower) {
        std::vector<CellIndex> accepting;
        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            if (CanPlaceBuilding(board, cell, tool, state.round, firstTower)) {
                accepting.push_back(cell);
            }
        }
        // With no accepting cell the move still names a cell, one the rules will refuse.
        return accepting.empty() ? Pick(kCellCount)
                                 : accepting[Pick(static_cast<int>(accepting.size()))];
    }

    std::mt19937 random;
};
