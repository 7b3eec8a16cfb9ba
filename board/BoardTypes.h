#pragma once

#include <cstdint>

#include "board/Bunny.h"

// Index of a territory: row * 10 + column, rows A..J from the top, columns 1..10 from the left.
using CellIndex = int32_t;

inline constexpr CellIndex kNoCell = -1;
inline constexpr int32_t kBoardSide = 10;
inline constexpr int32_t kCellCount = kBoardSide * kBoardSide;

inline constexpr bool IsCell(CellIndex cell) {
    return cell >= 0 && cell < kCellCount;
}

// Terrain printed on a territory.
enum class TerrainType : int32_t { Forest = 0, Plains = 1, Water = 2, Mountain = 3, Field = 4 };

// Resource symbol printed on a territory.
enum class ResourceType : int32_t { None = 0, Fish = 1, Wood = 2, Carrot = 3 };

// What stands on a territory, and also the construction tool in hand. The codes and their ranges
// are fixed: cities 1..3, farms 4..13 (basic 4..6, luxury 7..13), trading posts 14..16, camps
// 18..21.
enum class BuildingType : int32_t {
    None = 0,
    CityLevel1 = 1,
    CityLevel2 = 2,
    CityLevel3 = 3,
    WoodFarm = 4,
    FishFarm = 5,
    CarrotFarm = 6,
    PearlFarm = 7,
    MushroomFarm = 8,
    SpiceFarm = 9,
    Quarry1 = 10,
    Quarry2 = 11,
    Quarry3 = 12,
    Quarry4 = 13,
    TradingPostWood = 14,
    TradingPostFish = 15,
    TradingPostCarrot = 16,
    SkyTower = 17,
    CampRed = 18,
    CampBlack = 19,
    CampYellow = 20,
    CampPink = 21,
    RemoveTool = 22,
};

inline constexpr bool IsCity(BuildingType b) {
    return b >= BuildingType::CityLevel1 && b <= BuildingType::CityLevel3;
}
inline constexpr bool IsLuxuryFarm(BuildingType b) {
    return b >= BuildingType::PearlFarm && b <= BuildingType::Quarry4;
}
inline constexpr bool IsQuarry(BuildingType b) {
    return b >= BuildingType::Quarry1 && b <= BuildingType::Quarry4;
}
inline constexpr bool IsFarm(BuildingType b) {
    return b >= BuildingType::WoodFarm && b <= BuildingType::Quarry4;
}
inline constexpr bool IsTradingPost(BuildingType b) {
    return b >= BuildingType::TradingPostWood && b <= BuildingType::TradingPostCarrot;
}
inline constexpr bool IsCamp(BuildingType b) {
    return b >= BuildingType::CampRed && b <= BuildingType::CampPink;
}

// The bunny whose camp the code is: CampRed -> Red ... CampPink -> Pink; Bunny::None otherwise.
inline constexpr BunnyColor CampBunny(BuildingType b) {
    return IsCamp(b) ? static_cast<BunnyColor>(b) - static_cast<int32_t>(BuildingType::CampRed) +
                           Bunny::Red
                     : Bunny::None;
}

// The camp code of a bunny (1..4); BuildingType::None for a value that names no bunny.
inline constexpr BuildingType CampOf(BunnyColor bunny) {
    return IsBunny(bunny) ? static_cast<BuildingType>(static_cast<int32_t>(BuildingType::CampRed) +
                                                      bunny - Bunny::Red)
                          : BuildingType::None;
}
