/*
 * Counts the limited buildings on the board now and pairs each count with its fixed limit and the
 * control that builds it.
 */
#include "session/BuildingLimits.h"

#include "session/BoardCounts.h"

using enum Control;

namespace {

constexpr int32_t kSkyTowerLimit = 6;
constexpr int32_t kCampLimit = 6;
constexpr int32_t kTradingPostLimit = 2;

}  // namespace

std::array<BuildingLimit, 3> BuildingLimits(const Board& board) {
    return {{
        {AddSkyTower, CountBuilding(board, BuildingType::SkyTower), kSkyTowerLimit},
        {AddCamp,
         CountTerritories(board, [](const BoardCell& cell) { return IsCamp(cell.building); }),
         kCampLimit},
        {AddTradingPost,
         CountTerritories(board,
                          [](const BoardCell& cell) { return IsTradingPost(cell.building); }),
         kTradingPostLimit},
    }};
}
