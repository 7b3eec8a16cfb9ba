/*
 * Counts how much of one basic resource a bunny produces by walking every board cell; each
 * territory it controls adds its printed resource and any matching building.
 */
#include "parchments/ScoringTerms.h"

namespace {

bool ProducesOnTop(BuildingType building, ResourceType resource) {
    switch (resource) {
        case ResourceType::Wood:
            return building == BuildingType::WoodFarm || building == BuildingType::TradingPostWood;
        case ResourceType::Fish:
            return building == BuildingType::FishFarm || building == BuildingType::TradingPostFish;
        case ResourceType::Carrot:
            return building == BuildingType::CarrotFarm ||
                   building == BuildingType::TradingPostCarrot;
        case ResourceType::None:
            return false;
    }
    return false;
}

}  // namespace

int32_t ProducedCount(const Board& board, BunnyColor bunny, ResourceType resource) {
    int32_t count = 0;
    for (const BoardCell& cell : board.cells) {
        if (Controls(cell, bunny)) {
            // Both terms can add on one cell: a controlled Fish cell holding a FishFarm counts 2,
            // and a TradingPostFish on a Wood cell counts 1.
            count += (cell.resource == resource ? 1 : 0) +
                     (ProducesOnTop(cell.building, resource) ? 1 : 0);
        }
    }
    return count;
}
