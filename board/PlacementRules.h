#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/Board.h"
#include "board/GameState.h"

// Whether a camp may go to make room for the bunny that takes its territory. The camp cannot be
// brought back, so the game asks the user first.
enum class CampRemoval { Declined, Confirmed };

// True when ToggleTerritory would remove a camp to take the territory, and so needs the user's
// decision.
bool TogglingRemovesCamp(const Board& board, CellIndex cell, BunnyColor bunny);

// Takes the territory for `bunny`, or, on a click, gives it back when the bunny took it in this
// round. A territory holding a camp changes only when its removal is confirmed.
void ToggleTerritory(Board& board, GameState& state, CellIndex cell, BunnyColor bunny, bool byClick,
                     CampRemoval campRemoval);

// True when `tool` may be applied to the territory in `round`. `firstTowerCell` is the waiting
// first sky tower of a pair, or kNoCell.
bool CanPlaceBuilding(const Board& board, CellIndex cell, BuildingType tool, int32_t round,
                      CellIndex firstTowerCell);

// Every territory to which `tool` may be applied in `round`, in increasing order; with a waiting
// first sky tower, where its partner may stand.
std::vector<CellIndex> CellsTakingTool(const Board& board, BuildingType tool, int32_t round,
                                       CellIndex firstTowerCell);

// Carries out `tool` on the territory; call only where CanPlaceBuilding allows it.
// `updateBuildingLimits` is run once the board has changed, so the caller can recount the
// buildings that are limited in number.
void ApplyConstructionTool(Board& board, GameState& state, CellIndex cell, BuildingType tool,
                           CellIndex firstTowerCell,
                           const std::function<void()>& updateBuildingLimits);

// Removes a waiting first sky tower that was placed in the current round.
void CancelPendingSkyTower(Board& board, const GameState& state, CellIndex firstTowerCell);
