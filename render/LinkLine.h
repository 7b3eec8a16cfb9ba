#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

#include "board/Bunny.h"

// The colour of a sky-tower link drawn from a territory of this bunny; black for Black and for
// any value that names no bunny.
sf::Color LinkColour(BunnyColor owner);

// A one-pixel line from `from` to `to` in one colour.
void DrawLinkLine(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, sf::Color colour);
