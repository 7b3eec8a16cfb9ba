/*
 * Pairs each of the three limited building buttons with how many of that building the board holds
 * and the most it may hold. Sky towers are counted as buildings; camps and trading posts as
 * territories holding one.
 */
#include "game/BuildingLimits.h"

#include "game/BoardCounts.h"

using enum ButtonId;

namespace {

constexpr int32_t kSkyTowerLimit = 6;
constexpr int32_t kCampLimit = 6;
constexpr int32_t kTradingPostLimit = 2;

}  // namespace

std::array<BuildingLimit, 3> BuildingLimits(const Board& board) {
    return {{
        {BtnAddSkyTower, CountBuilding(board, BuildingType::SkyTower), kSkyTowerLimit},
        {BtnAddCamp,
         CountTerritories(board, [](const BoardCell& cell) { return IsCamp(cell.building); }),
         kCampLimit},
        {BtnAddPost,
         CountTerritories(board,
                          [](const BoardCell& cell) { return IsTradingPost(cell.building); }),
         kTradingPostLimit},
    }};
}
