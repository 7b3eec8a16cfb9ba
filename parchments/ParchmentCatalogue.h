#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Number of a Parchment card: 0..37; every other value names none.
using ParchmentId = int32_t;

inline constexpr ParchmentId kParchmentCount = 38;

// The ids the rules and the game end refer to by name.
namespace Parchment {
inline constexpr ParchmentId RoyalCarrot = 0;
inline constexpr ParchmentId RoyalCrown = 1;
inline constexpr ParchmentId RoyalChalice = 2;
inline constexpr ParchmentId RoyalScepter = 3;
inline constexpr ParchmentId RoyalCoat = 4;
inline constexpr ParchmentId RoyalRing = 5;
inline constexpr ParchmentId LeftGlove = 6;
inline constexpr ParchmentId RightGlove = 7;
inline constexpr ParchmentId Carpenter = 8;
inline constexpr ParchmentId MasterCarpenter = 9;
inline constexpr ParchmentId Fisher = 10;
inline constexpr ParchmentId MasterFisher = 11;
inline constexpr ParchmentId Farmer = 12;
inline constexpr ParchmentId MasterFarmer = 13;
inline constexpr ParchmentId WoodlandKing = 14;
inline constexpr ParchmentId FisherKing = 15;
inline constexpr ParchmentId CarrotKing = 16;
inline constexpr ParchmentId Merchant = 17;
inline constexpr ParchmentId LittlePrince = 18;
inline constexpr ParchmentId TreasureGuardian = 19;
inline constexpr ParchmentId TreasureHunter = 20;
inline constexpr ParchmentId MasterOfTheMountains = 21;
inline constexpr ParchmentId Harecingetorix = 22;
inline constexpr ParchmentId HunNuKing = 23;
inline constexpr ParchmentId Explorer = 24;
inline constexpr ParchmentId Diplomat = 25;
inline constexpr ParchmentId Colonist = 26;
inline constexpr ParchmentId Carrotistador = 27;
inline constexpr ParchmentId PanPanTheBarbarian = 28;
inline constexpr ParchmentId Matriarch = 29;
inline constexpr ParchmentId Bureaucrat = 30;
inline constexpr ParchmentId BunShee = 31;
inline constexpr ParchmentId KingOfThieves = 32;
inline constexpr ParchmentId Burgomaster = 33;
inline constexpr ParchmentId Opportunist = 34;
inline constexpr ParchmentId BunnyJones = 35;
inline constexpr ParchmentId Bunnoleon = 36;
inline constexpr ParchmentId Collector = 37;
}  // namespace Parchment

inline constexpr bool IsParchment(ParchmentId id) {
    return static_cast<uint32_t>(id) < static_cast<uint32_t>(kParchmentCount);
}

// The six Royal cards and the two Gloves are Treasures.
inline constexpr bool IsTreasure(ParchmentId id) {
    return IsParchment(id) && id <= Parchment::RightGlove;
}

// The card's name from the string table; "<Unknown>" for an id that names no Parchment.
std::wstring ParchmentName(ParchmentId id);

// The card's one-line rule from the string table; "<Unknown>" for an id that names no Parchment.
std::wstring ParchmentDescription(ParchmentId id);

// The ids in the order of the Parchments list: each basic resource's three cards side by side,
// the promotional cards last and only when asked for.
std::vector<ParchmentId> ParchmentListOrder(bool usePromotionalCards);
