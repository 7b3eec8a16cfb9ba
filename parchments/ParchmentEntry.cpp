/*
 * Computes one Parchment card's points for a bunny. ComputeScore sends the id to Points, which
 * reads the board, the entry's game state, or the other entries' held flags and scores. The result
 * is stored in the entry, so cards scored later can read it. Treasure Hunter and Collector read
 * other entries' scores, and so depend on the order in which entries are scored.
 */
#include "parchments/ParchmentEntry.h"

#include <algorithm>

#include "parchments/FiefParchments.h"
#include "parchments/ScoringTerms.h"

namespace {

// Points of the six Royal cards, Royal Carrot first.
constexpr int32_t kRoyalPoints[] = {6, 5, 4, 3, 2, 1};

template <typename Predicate>
int32_t CountHeld(const std::vector<ParchmentEntry>& entries, Predicate matches) {
    // Only held entries are counted.
    return static_cast<int32_t>(std::count_if(
        entries.begin(), entries.end(), [&](const auto& e) { return e.selected && matches(e); }));
}

bool Holds(const std::vector<ParchmentEntry>& entries, ParchmentId id) {
    return CountHeld(entries, [&](const ParchmentEntry& e) { return e.id == id; }) > 0;
}

int32_t TreasurePoints(const std::vector<ParchmentEntry>& entries) {
    int32_t sum = 0;
    for (const ParchmentEntry& e : entries) {
        if (e.selected && e.isTreasure) {
            sum += e.score;
        }
    }
    return sum;
}

bool IsCorner(CellIndex cell) {
    // Cells are numbered row by row on a square board of side n: the corners are 0, n-1, n*n-n and
    // n*n-1.
    return cell == 0 || cell == kBoardSide - 1 || cell == kCellCount - kBoardSide ||
           cell == kCellCount - 1;
}

bool IsEdge(CellIndex cell) {
    const int32_t row = cell / kBoardSide;
    const int32_t column = cell % kBoardSide;
    return row == 0 || row == kBoardSide - 1 || column == 0 || column == kBoardSide - 1;
}

int32_t FiefsOfSizeAtLeast(const GameState& state, BunnyColor bunny, size_t size) {
    const std::vector<Fief>& fiefs = state.FiefsOf(bunny);
    return static_cast<int32_t>(std::count_if(
        fiefs.begin(), fiefs.end(), [&](const Fief& fief) { return fief.cells.size() >= size; }));
}

int32_t CitiesControlled(const Board& board, BunnyColor bunny) {
    return CountControlled(board, bunny,
                           [](CellIndex, const BoardCell& cell) { return IsCity(cell.building); });
}

int32_t Points(const ParchmentEntry& entry, const Board& board, BunnyColor bunny,
               const std::vector<ParchmentEntry>& entries) {
    using namespace Parchment;
    // The entry must carry its game state here.
    const GameState& state = *entry.state;
    switch (entry.id) {
        case RoyalCarrot:
        case RoyalCrown:
        case RoyalChalice:
        case RoyalScepter:
        case RoyalCoat:
        case RoyalRing:
            return kRoyalPoints[entry.id];
        case LeftGlove:
            // Both Gloves are worth 4 each, 8 together; either alone is worth 1.
            return Holds(entries, RightGlove) ? 4 : 1;
        case RightGlove:
            return Holds(entries, LeftGlove) ? 4 : 1;
        case Carpenter:
            return ProducedCount(board, bunny, ResourceType::Wood);
        case MasterCarpenter:
            return 2 * ProducedCount(board, bunny, ResourceType::Wood);
        case Fisher:
            return ProducedCount(board, bunny, ResourceType::Fish);
        case MasterFisher:
            return 2 * ProducedCount(board, bunny, ResourceType::Fish);
        case Farmer:
            return ProducedCount(board, bunny, ResourceType::Carrot);
        case MasterFarmer:
            return 2 * ProducedCount(board, bunny, ResourceType::Carrot);
        case WoodlandKing:
            return ProducedCount(board, bunny, ResourceType::Wood) >= 7 ? 20 : 0;
        case FisherKing:
            return ProducedCount(board, bunny, ResourceType::Fish) >= 7 ? 20 : 0;
        case CarrotKing:
            return ProducedCount(board, bunny, ResourceType::Carrot) >= 5 ? 15 : 0;
        case Merchant:
            return 3 * CountControlled(board, bunny, [](CellIndex, const BoardCell& cell) {
                       return IsLuxuryFarm(cell.building);
                   });
        case LittlePrince:
            return LittlePrincePoints(board, state, bunny);
        case TreasureGuardian:
            // Counts the held Treasures; Treasure Guardian is not one itself.
            return 3 * CountHeld(entries, [](const ParchmentEntry& e) { return e.isTreasure; });
        case TreasureHunter:
            // Sums the scores already stored on held Treasures. Their ids, 0 to 7, come first in
            // list order, so they are scored before this card.
            return TreasurePoints(entries);
        case MasterOfTheMountains:
            return 2 * CountControlled(board, bunny, [](CellIndex, const BoardCell& cell) {
                       return cell.terrain == TerrainType::Mountain;
                   });
        case Harecingetorix:
            return state.FiefCount(bunny);
        case HunNuKing:
            return state.FiefCount(bunny) >= 10 ? 12 : 0;
        case Explorer:
            return 3 * CountControlled(board, bunny,
                                       [](CellIndex i, const BoardCell&) { return IsCorner(i); });
        case Diplomat:
            return CountControlled(board, bunny, [](CellIndex i, const BoardCell&) {
                // Edge cells, not counting the four corners.
                return IsEdge(i) && !IsCorner(i);
            });
        case Colonist:
            return 3 * state.CampsOf(bunny);
        case Carrotistador:
            return 4 * FiefsOfSizeAtLeast(state, bunny, 3);
        case PanPanTheBarbarian:
            // A territory with no resource, City, farm or trading post.
            return 2 * CountControlled(board, bunny, [](CellIndex, const BoardCell& cell) {
                       return cell.resource == ResourceType::None && !IsCity(cell.building) &&
                              !IsFarm(cell.building) && !IsTradingPost(cell.building);
                   });
        case Matriarch:
            return MatriarchPoints(board, bunny);
        case Bureaucrat:
            // Counts every held card, this one included.
            return CountHeld(entries, [](const ParchmentEntry&) { return true; });
        case BunShee:
            return BunSheePoints(board, state, bunny);
        case KingOfThieves:
            return CitiesControlled(board, bunny) >= 9 ? 12 : 0;
        case Burgomaster:
            return CitiesControlled(board, bunny);
        case Opportunist:
            // Its points depend on the final ranking; ApplyOpportunist gives them.
            return 0;
        case BunnyJones:
            return 2;
        case Bunnoleon:
            return BunnoleonPoints(state, bunny);
        case Collector:
            // Five points for each held card scoring 0, other than the Opportunist and Collector
            // itself. Holding Woodland King and Fisher King, both at 0, gives 10. Collector is
            // last in list order, so the other scores are set by then.
            return 5 * CountHeld(entries, [](const ParchmentEntry& e) {
                       return e.id != Opportunist && e.id != Collector && e.score == 0;
                   });
    }
    return entry.score;
}

}  // namespace

int32_t ParchmentEntry::ComputeScore(const Board& board, BunnyColor bunny,
                                     const std::vector<ParchmentEntry>& entries) {
    // An id that names no Parchment leaves the stored score unchanged.
    if (IsParchment(id)) {
        score = Points(*this, board, bunny, entries);
    }
    return score;
}
