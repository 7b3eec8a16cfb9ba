#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <array>

#include "board/BoardTypes.h"
#include "common/Settings.h"
#include "render/LayoutPicture.h"

// One sprite per territory, by cell index: the piece of the board picture under the territory,
// darkened, in its place. Drawn over the board they highlight a Fief.
using TerritorySprites = std::array<sf::Sprite, kCellCount>;

// Cuts every territory's sprite from the board picture by the board layout; a picture that did
// not load gives sprites that draw nothing.
void SetUpTerritorySprites(TerritorySprites& sprites, const LayoutPicture& boardPicture,
                           const Settings& layout);
