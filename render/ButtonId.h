#pragma once

#include <array>
#include <cstdint>

// Ids of the on-screen buttons, and the commands they stand for.
enum class ButtonId : int32_t {
    BtnBlackBunny = 100,
    BtnRedBunny = 101,
    BtnYellowBunny = 102,
    BtnPinkBunny = 103,
    BtnEndPhase = 111,
    BtnAddCity = 112,
    BtnAddFarm = 113,
    BtnAddPost = 114,
    BtnAddSkyTower = 115,
    BtnAddCamp = 116,
    BtnRemoveAll = 117,
    BtnExit = 200,
};

// The header buttons, by BunnySlot (Black, Red, Yellow, Pink).
inline constexpr std::array<ButtonId, 4> kBunnyButtons = {
    ButtonId::BtnBlackBunny, ButtonId::BtnRedBunny, ButtonId::BtnYellowBunny,
    ButtonId::BtnPinkBunny};

// The building buttons of the right strip, top to bottom.
inline constexpr std::array<ButtonId, 6> kBuildingButtons = {
    ButtonId::BtnAddCity,     ButtonId::BtnAddFarm, ButtonId::BtnAddPost,
    ButtonId::BtnAddSkyTower, ButtonId::BtnAddCamp, ButtonId::BtnRemoveAll};
