#pragma once

#include <array>
#include <cstdint>

// The controls through which the players act on a game, whatever shows them: the four bunnies of
// the header, End phase, the six building tools and Exit, in the order of the window's buttons.
enum class Control : int32_t {
    BlackBunny,
    RedBunny,
    YellowBunny,
    PinkBunny,
    EndPhase,
    AddCity,
    AddFarm,
    AddTradingPost,
    AddSkyTower,
    AddCamp,
    RemoveBuilding,
    Exit,
};

inline constexpr int32_t kControlCount = 12;

// The bunnies' controls, by BunnySlot (Black, Red, Yellow, Pink).
inline constexpr std::array<Control, 4> kBunnyControls = {Control::BlackBunny, Control::RedBunny,
                                                          Control::YellowBunny, Control::PinkBunny};

// The building tools, top to bottom.
inline constexpr std::array<Control, 6> kBuildingControls = {
    Control::AddCity,     Control::AddFarm, Control::AddTradingPost,
    Control::AddSkyTower, Control::AddCamp, Control::RemoveBuilding};

// What the game allows of a control now. A control that is not usable is shown greyed; one that
// is usable but not active is shown as it is and takes no click, like a building tool whose
// buildings are all on the board.
struct ControlState {
    bool usable = true;
    bool active = true;
    bool operator==(const ControlState&) const = default;
};
