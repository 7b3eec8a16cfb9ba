#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "board/BoardTypes.h"
#include "common/Settings.h"

// How thick each of the cursor's two frames is, in layout pixels.
inline constexpr int32_t kCursorFrameWidth = 2;

// Draws the keyboard's cursor on a territory: a white frame inside a dark one, both inside the
// territory's square, so that the cursor shows whole on the territories at the board's edges and
// leaves its neighbours as they are.
void DrawCursorFrame(sf::RenderTarget& target, CellIndex cell, const Settings& layout);
