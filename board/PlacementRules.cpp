/*
 * Applies placement rules to the board. ToggleTerritory takes or frees a territory for a bunny.
 * CanPlaceBuilding and CellsTakingTool tell where a tool may go, and ApplyConstructionTool places
 * or removes a building. A sky tower takes two placements: the first tower's territory comes back
 * as firstTowerCell, the second placement links the pair, and CancelPendingSkyTower clears a first
 * tower that has no partner. Changes to ownership, camps or links end by rebuilding the affected
 * bunny's Fiefs.
 */
#include "board/PlacementRules.h"

#include "board/Fiefs.h"

namespace {

// Empties a territory; one that nobody owns is then in no Fief.
void ClearBuilding(BoardCell& cell) {
    cell.building = BuildingType::None;
    cell.roundBuilt = 0;
    if (cell.owner == Bunny::None) {
        // An owned territory keeps its index, since it still counts for its owner without the
        // building.
        cell.fiefIndex = -1;
    }
}

// The tools that put something on a territory: everything from a city to a camp.
bool IsPlaceable(BuildingType tool) {
    return tool >= BuildingType::CityLevel1 && tool <= BuildingType::CampPink;
}

bool IsOwnedAndEmpty(const BoardCell& cell) {
    return cell.owner != Bunny::None && cell.building == BuildingType::None;
}

bool CanPlaceSkyTower(const Board& board, const BoardCell& cell, CellIndex firstTowerCell) {
    if (!IsOwnedAndEmpty(cell)) {
        return false;
    }
    if (!IsCell(firstTowerCell)) {
        return true;
    }
    // The partner must join two different Fiefs of the same bunny.
    const BoardCell& first = board[firstTowerCell];
    // Example: a first tower in the owner's Fief 0 and this territory in Fief 1 pass; if both are
    // in Fief 0, the check fails.
    return first.owner == cell.owner && first.fiefIndex != cell.fiefIndex;
}

// Removes the sky-tower link of a tower being removed, and its partner too when that was built
// in this round.
void UnlinkSkyTower(Board& board, BoardCell& cell, int32_t round) {
    const CellIndex partner = cell.linkedCell;
    cell.linkedCell = kNoCell;
    if (!IsCell(partner)) {
        return;
    }
    // A partner built in an earlier round stays standing but loses its link.
    if (board[partner].roundBuilt == round) {
        ClearBuilding(board[partner]);
    }
    board[partner].linkedCell = kNoCell;
}

}  // namespace

bool TogglingRemovesCamp(const Board& board, CellIndex cell, BunnyColor bunny) {
    // Tells whether ToggleTerritory needs CampRemoval::Confirmed here; any bunny's camp counts.
    return IsCell(cell) && IsBunny(bunny) && IsCamp(board[cell].building);
}

void ToggleTerritory(Board& board, GameState& state, CellIndex cell, BunnyColor bunny, bool byClick,
                     CampRemoval campRemoval) {
    if (!IsCell(cell) || !IsBunny(bunny)) {
        return;
    }
    BoardCell& territory = board[cell];
    if (IsCamp(territory.building)) {
        if (campRemoval != CampRemoval::Confirmed) {
            return;
        }
        const BunnyColor campBunny = CampBunny(territory.building);
        ClearBuilding(territory);
        // Clearing the camp leaves the territory in no Fief, so the camp bunny's Fiefs are rebuilt
        // before the toggling bunny's.
        BuildFiefs(board, state, campBunny);
    }
    if (territory.owner == Bunny::None) {
        territory.owner = bunny;
        territory.roundTaken = state.round;
    } else if (territory.owner == bunny && byClick && territory.roundTaken == state.round) {
        territory.fiefIndex = -1;
        territory.owner = Bunny::None;
        territory.roundTaken = 0;
    }
    BuildFiefs(board, state, bunny);
}

bool CanPlaceBuilding(const Board& board, CellIndex cell, BuildingType tool, int32_t round,
                      CellIndex firstTowerCell) {
    if (!IsCell(cell)) {
        return false;
    }
    const BoardCell& territory = board[cell];
    switch (tool) {
        case BuildingType::CampRed:
        case BuildingType::CampBlack:
        case BuildingType::CampYellow:
        case BuildingType::CampPink:
            return territory.owner == Bunny::None && territory.building == BuildingType::None;
        case BuildingType::RemoveTool:
            // Printed cities and empty territories carry round 0, so in rounds 1..4 they never
            // qualify for removal.
            return territory.roundBuilt == round;
        case BuildingType::SkyTower:
            return CanPlaceSkyTower(board, territory, firstTowerCell);
        case BuildingType::CityLevel3:
        case BuildingType::Quarry1:
        case BuildingType::Quarry2:
        case BuildingType::Quarry3:
        case BuildingType::Quarry4:
            return IsOwnedAndEmpty(territory) && territory.terrain == TerrainType::Mountain;
        case BuildingType::PearlFarm:
            return IsOwnedAndEmpty(territory) && territory.terrain == TerrainType::Water;
        case BuildingType::MushroomFarm:
            return IsOwnedAndEmpty(territory) && territory.terrain == TerrainType::Forest;
        case BuildingType::SpiceFarm:
            return IsOwnedAndEmpty(territory) && territory.terrain == TerrainType::Field;
        case BuildingType::CityLevel1:
        case BuildingType::CityLevel2:
        case BuildingType::WoodFarm:
        case BuildingType::FishFarm:
        case BuildingType::CarrotFarm:
        case BuildingType::TradingPostWood:
        case BuildingType::TradingPostFish:
        case BuildingType::TradingPostCarrot:
            return IsOwnedAndEmpty(territory);
        case BuildingType::None:
            return false;
    }
    return false;
}

std::vector<CellIndex> CellsTakingTool(const Board& board, BuildingType tool, int32_t round,
                                       CellIndex firstTowerCell) {
    std::vector<CellIndex> cells;
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        // Example: the camp tool lists every territory with no owner and no building;
        // firstTowerCell matters only for the sky tower.
        if (CanPlaceBuilding(board, cell, tool, round, firstTowerCell)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

void ApplyConstructionTool(Board& board, GameState& state, CellIndex cell, BuildingType tool,
                           CellIndex firstTowerCell,
                           const std::function<void()>& updateBuildingLimits) {
    if (!IsCell(cell)) {
        return;
    }
    BoardCell& territory = board[cell];
    const int32_t round = state.round;
    // Read before removal clears the building, so the camp's bunny is still known for the rebuild
    // below.
    const BunnyColor removedCampBunny =
        tool == BuildingType::RemoveTool ? CampBunny(territory.building) : Bunny::None;

    if (tool == BuildingType::RemoveTool) {
        // Called for every removal, but RemoveCamp ignores Bunny::None, so only removing a camp
        // lowers a count.
        state.RemoveCamp(removedCampBunny);
        if (territory.building == BuildingType::SkyTower) {
            // The link goes whenever a tower is removed, even though the tower itself is cleared
            // below only when it was built this round.
            UnlinkSkyTower(board, territory, round);
        }
        if (territory.building != BuildingType::None && territory.roundBuilt == round) {
            ClearBuilding(territory);
        }
    } else if (IsPlaceable(tool) && (territory.building == BuildingType::None ||
                                     (IsTradingPost(territory.building) && IsTradingPost(tool)))) {
        territory.building = tool;
        territory.roundBuilt = round;
    }

    if (updateBuildingLimits) {
        updateBuildingLimits();
    }

    // The second tower and the first are linked in both directions; without firstTowerCell the
    // tower stays unlinked.
    if (tool == BuildingType::SkyTower && IsCell(firstTowerCell)) {
        territory.linkedCell = firstTowerCell;
        board[firstTowerCell].linkedCell = cell;
    }

    if (tool == BuildingType::SkyTower) {
        BuildFiefs(board, state, OwnerOrCampBunny(territory));
    } else if (tool == BuildingType::RemoveTool) {
        // With no camp removed, the rebuild uses the territory's owner, or Bunny::None, which
        // BuildFiefs ignores.
        BuildFiefs(
            board, state,
            removedCampBunny != Bunny::None ? removedCampBunny : OwnerOrCampBunny(territory));
    } else if (IsCamp(tool)) {
        // A camp counts for its bunny even on an unowned territory, so that bunny's Fiefs are
        // rebuilt.
        state.AddCamp(CampBunny(tool));
        BuildFiefs(board, state, CampBunny(tool));
    }
}

void CancelPendingSkyTower(Board& board, const GameState& state, CellIndex firstTowerCell) {
    if (!IsCell(firstTowerCell)) {
        return;
    }
    BoardCell& tower = board[firstTowerCell];
    // Only a building placed this round is cleared; one from an earlier round stays.
    if (tower.building != BuildingType::None && tower.roundBuilt == state.round) {
        ClearBuilding(tower);
    }
}
