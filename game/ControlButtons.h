/*
 * Maps between the session's controls and the window's buttons through one table, where a button's
 * position is its control's value. ButtonOfControl indexes the table directly, so the control must
 * be below kControlCount. ControlOfButton searches the table and gives the position back as a
 * control, or nothing for a button that has no control.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "render/ButtonId.h"
#include "session/Control.h"

// The window's buttons, in the order of the session's controls.
inline constexpr std::array<ButtonId, kControlCount> kButtonOfControl = {
    ButtonId::BtnBlackBunny, ButtonId::BtnRedBunny,  ButtonId::BtnYellowBunny,
    ButtonId::BtnPinkBunny,  ButtonId::BtnEndPhase,  ButtonId::BtnAddCity,
    ButtonId::BtnAddFarm,    ButtonId::BtnAddPost,   ButtonId::BtnAddSkyTower,
    ButtonId::BtnAddCamp,    ButtonId::BtnRemoveAll, ButtonId::BtnExit};

inline ButtonId ButtonOfControl(Control control) {
    return kButtonOfControl[static_cast<size_t>(control)];
}

inline std::optional<Control> ControlOfButton(ButtonId id) {
    const auto at = std::find(kButtonOfControl.begin(), kButtonOfControl.end(), id);
    if (at == kButtonOfControl.end()) {
        return std::nullopt;
    }
    return static_cast<Control>(at - kButtonOfControl.begin());
}
