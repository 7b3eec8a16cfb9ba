#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/System/Vector2.hpp>

#include "board/Board.h"
#include "common/Settings.h"
#include "render/SpriteAtlas.h"
#include "render/TerritorySprites.h"

// Where a building's picture sits inside its territory: cities and markers centred, trading
// posts and the sky tower in the top-left corner (their pictures fill the territory).
sf::Vector2i BuildingOffset(BuildingType building, const Settings& layout);

// Where a bunny spot sits inside its territory: centred.
sf::Vector2i SpotOffset(const Settings& layout);

// Where the "no" sign sits inside a territory: centred.
sf::Vector2i NoSignOffset(const Settings& layout);

// A territory's square in the window.
sf::FloatRect CellArea(CellIndex cell, const Settings& layout);

// The centre of a territory's square in the window.
sf::Vector2f CellCentre(CellIndex cell, const Settings& layout);

// Sets off the Fief that holds `hovered` from the rest of the board: darkens its territories and
// lays a light veil over every other territory's inside; nothing when it lies in no Fief.
void DrawFiefHighlight(sf::RenderTarget& target, const Board& board, CellIndex hovered,
                       const TerritorySprites& territorySprites, const Settings& layout);

// The light veil over every territory's inside, as around a Fief that holds none of them.
void DrawVeilOnEveryTerritory(sf::RenderTarget& target, const Settings& layout);

// The rectangle that holds the darkened territories of the Fief that holds `hovered`: all that
// DrawFiefHighlight draws besides the veil, which lies within TerritoriesArea. Empty when it lies
// in no Fief.
sf::FloatRect FiefHighlightArea(const Board& board, CellIndex hovered,
                                const TerritorySprites& territorySprites, const Settings& layout);

// The rectangle of all the territories.
sf::FloatRect TerritoriesArea(const Settings& layout);

// Draws a copy of the picture on the territory at the offset, as it is or see-through.
void DrawOnTerritory(sf::RenderTarget& target, const sf::Sprite& picture, CellIndex cell,
                     sf::Vector2i offset, const Settings& layout,
                     sf::Color tint = sf::Color::White);

// Where DrawOnTerritory draws the picture.
sf::FloatRect OnTerritoryArea(const sf::Sprite& picture, CellIndex cell, sf::Vector2i offset,
                              const Settings& layout);

// Every sky-tower link, then every territory's building and owner's spot.
void DrawTerritories(sf::RenderTarget& target, const Board& board, const Settings& layout,
                     CSpriteAtlas& atlas);
