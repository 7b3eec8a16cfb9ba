#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

#include "board/Bunny.h"

// A sky-tower link from `from` to `to`, drawn for a tower of this bunny: a row of rounded dashes,
// each two stripes in the bunny's colour on an edge of a colour that stands out from it, so that
// it reads on every terrain and never looks like a wall. A value that names no bunny draws it
// like Black's.
void DrawLinkLine(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, BunnyColor owner);

// A rectangle that holds all that DrawLinkLine draws from `from` to `to`.
sf::FloatRect LinkLineArea(sf::Vector2f from, sf::Vector2f to);
