#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "board/CellNames.h"
#include "record/Move.h"

// A whole game whose score sheet the tests know by heart.
namespace sheet_game {

inline CellIndex At(const wchar_t* name) {
    const CellIndex cell = CellFromName(name);
    EXPECT_NE(cell, kNoCell) << "not a coordinate";
    return cell;
}

inline moves::Take Take(BunnyColor bunny, std::initializer_list<const wchar_t*> names) {
    moves::Take take{bunny, {}};
    for (const wchar_t* name : names) {
        take.territories.push_back({At(name), false});
    }
    return take;
}

inline moves::Build Build(BuildingType building, const wchar_t* name) {
    return {building, At(name)};
}

inline const moves::EndPhase kEndPhase;

// A whole game on the printed map (A3 forest, A4 city, A5 water, A10 water, J1 and J2 forest,
// J3 city, J4 water, E6 city): Red's one Fief holds a city, wood and fish; Black's second Fief
// a city, wood and later a second city and fish, its first Fief only water. Black leads, Red
// second with the Opportunist wins by its bonus.
inline std::vector<Move> WholeGame() {
    moves::HoldParchments held;
    held.held[SlotOfBunny(Bunny::Red)] = {Parchment::RoyalCarrot, Parchment::Opportunist};
    held.held[SlotOfBunny(Bunny::Black)] = {Parchment::RoyalRing};
    return {
        // Round 1.
        Take(Bunny::Red, {L"a3", L"a4"}),
        moves::ChooseBunny{Bunny::Black},
        Take(Bunny::Black, {L"j1", L"j2", L"j3", L"a10"}),
        kEndPhase,
        Build(BuildingType::FishFarm, L"a3"),
        kEndPhase,
        // Round 2.
        Take(Bunny::Red, {L"a5"}),
        Take(Bunny::Black, {L"j4"}),
        kEndPhase,
        Build(BuildingType::CityLevel2, L"j4"),
        kEndPhase,
        // Rounds 3 and 4.
        kEndPhase,
        kEndPhase,
        Take(Bunny::Yellow, {L"e6"}),
        kEndPhase,
        kEndPhase,
        held,
    };
}

// The moves of the whole game up to and with its round 2 city.
constexpr size_t kUpToRound2City = 10;

}  // namespace sheet_game
