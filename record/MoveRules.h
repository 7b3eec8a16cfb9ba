#pragma once

#include "board/Board.h"
#include "board/GameState.h"
#include "record/Move.h"

// Carries out the move when the rules allow it in the game as it stands, and answers true. A
// move the rules refuse, or one that would change nothing, changes nothing and answers false:
// every move a game keeps has changed it.
bool PlayMove(Board& board, GameState& state, const Move& move);
