#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <vector>

#include "board/BoardTypes.h"
#include "common/Settings.h"

// Marks the territories where the tool in hand may go: a thin light frame inside each, which
// leaves what the territory shows readable.
void DrawToolMarks(sf::RenderTarget& target, const std::vector<CellIndex>& cells,
                   const Settings& layout);
