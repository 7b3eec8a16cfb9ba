#pragma once

#include <string>
#include <vector>

#include "board/BoardTypes.h"
#include "record/Move.h"

// What a move did, as the players would name it, in their language: "Red takes A1",
// "City Level 2 on J4", "End of the phase".
std::wstring MoveText(const Move& move);

// The move that names a step of undo or redo, given the moves the step took back or made again:
// the first that is no bunny chosen, or the last bunny chosen when that is all there is.
// Nothing for no moves.
const Move* NamingMove(const std::vector<Move>& step);

// The short notes on the board after undo and redo: "Undone: Red takes A1", "Redone: ...".
std::wstring UndoneNote(const std::wstring& what);
std::wstring RedoneNote(const std::wstring& what);

// A first sky tower waiting for its partner, which is no move yet: "Sky tower on C3".
std::wstring WaitingTowerText(CellIndex cell);
