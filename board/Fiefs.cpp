/*
 * Groups a bunny's territories into Fiefs and scores them. BuildFiefs clears fiefIndex on every
 * territory that counts for the bunny. It then starts a FloodFief at each one still unassigned, so
 * each fill claims one group joined by unwalled sides and sky-tower links. ScorePartsOf sums city
 * levels and collects distinct resource kinds; FiefScore multiplies the two. InSameFief also
 * compares the counting bunny, because indices restart at 0 for each bunny.
 */
#include "board/Fiefs.h"

#include <bitset>

#include "board/Adjacency.h"

namespace {

// A territory counts for a bunny when the bunny owns it, or when it holds that bunny's camp even
// though nobody owns it.
bool CountsFor(const BoardCell& cell, BuildingType camp, BunnyColor bunny) {
    return cell.owner == bunny || cell.building == camp;
}

// The ten resource kinds a Fief can hold: wood, fish and carrot, then pearl, mushroom, spice and
// the four quarry kinds, in the order of the farm codes.
constexpr int kWoodKind = 0;
constexpr int kFishKind = 1;
constexpr int kCarrotKind = 2;
constexpr int kResourceKindCount = 10;

using ResourceKinds = std::bitset<kResourceKindCount>;

void AddPrintedKind(ResourceType resource, ResourceKinds& kinds) {
    switch (resource) {
        case ResourceType::Wood:
            kinds.set(kWoodKind);
            break;
        case ResourceType::Fish:
            kinds.set(kFishKind);
            break;
        case ResourceType::Carrot:
            kinds.set(kCarrotKind);
            break;
        case ResourceType::None:
            break;
    }
}

void AddBuildingKind(BuildingType building, ResourceKinds& kinds) {
    if (IsFarm(building)) {
        // Farm codes 4..13 map to kinds 0..9, so a wood farm sets the same kind as printed wood; a
        // Fief holding both still counts wood once.
        kinds.set(static_cast<int32_t>(building) - static_cast<int32_t>(BuildingType::WoodFarm));
    } else if (IsTradingPost(building)) {
        // Trading posts of wood, fish and carrots, in the order of the basic kinds.
        kinds.set(static_cast<int32_t>(building) -
                  static_cast<int32_t>(BuildingType::TradingPostWood));
    }
}

int32_t CityValue(BuildingType building) {
    // A city's level is its code, 1..3; other buildings add nothing.
    return IsCity(building) ? static_cast<int32_t>(building) : 0;
}

}  // namespace

void BuildFiefs(Board& board, GameState& state, BunnyColor bunny) {
    if (!IsBunny(bunny)) {
        return;
    }
    std::vector<Fief>& list = state.fiefs[SlotOfBunny(bunny)];
    const BuildingType camp = CampOf(bunny);
    // Every counting territory is reset before any fill, so members of the old list are regrouped
    // rather than skipped as already assigned.
    list.clear();
    for (BoardCell& cell : board.cells) {
        if (CountsFor(cell, camp, bunny)) {
            cell.fiefIndex = -1;
        }
    }
    for (CellIndex i = 0; i < kCellCount; ++i) {
        if (CountsFor(board[i], camp, bunny) && board[i].fiefIndex < 0) {
            Fief fief;
            // The index is set before the fill because FloodFief writes it into every member it
            // reaches.
            fief.index = static_cast<int32_t>(list.size());
            FloodFief(board, i, fief, camp, bunny);
            list.push_back(std::move(fief));
        }
    }
}

void FloodFief(Board& board, CellIndex start, Fief& fief, BuildingType camp, BunnyColor bunny) {
    board[start].fiefIndex = fief.index;
    fief.cells.push_back(start);
    const CellIndex linked = board[start].linkedCell;
    if (IsCell(linked) && board[linked].fiefIndex < 0) {
        FloodFief(board, linked, fief, camp, bunny);
    }
    const CellIndex neighbours[] = {start - kBoardSide, start + kBoardSide, start - 1, start + 1};
    for (const CellIndex next : neighbours) {
        if (IsCell(next) && AreAdjacent(start, next) && CountsFor(board[next], camp, bunny) &&
            board[next].fiefIndex < 0) {
            FloodFief(board, next, fief, camp, bunny);
        }
    }
}

FiefScoreParts ScorePartsOf(const Board& board, const Fief& fief) {
    int32_t cityTotal = 0;
    ResourceKinds kinds;
    for (const CellIndex member : fief.cells) {
        const BoardCell& cell = board[member];
        cityTotal += CityValue(cell.building);
        AddPrintedKind(cell.resource, kinds);
        AddBuildingKind(cell.building, kinds);
    }
    return {cityTotal, static_cast<int32_t>(kinds.count())};
}

int32_t FiefScore(const Board& board, const Fief& fief) {
    const FiefScoreParts parts = ScorePartsOf(board, fief);
    // Example: cities of level 1 and 2 with wood and fish give 3 times 2, which is 6. A Fief
    // without a city scores 0.
    return parts.cities * parts.kinds;
}

bool InSameFief(const BoardCell& hovered, const BoardCell& other) {
    return hovered.fiefIndex >= 0 && other.fiefIndex == hovered.fiefIndex &&
           OwnerOrCampBunny(other) == OwnerOrCampBunny(hovered);
}
