#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "board/Board.h"
#include "board/GameState.h"
#include "record/Move.h"
#include "record/RecordText.h"

// A new game on the printed map: round 1, Exploration, Red active, nothing taken or built.
void StartNewGame(Board& board, GameState& state);

// True when the moves are a finished game: its last move holds the Parchments.
bool EndsTheGame(const std::vector<Move>& moves);

// Starts a new game and plays the moves on it. Answers the index of the first move the rules
// refuse, with the game left as the moves before it made it; nothing when every move was
// played. The Parchments end a game: no move may follow them.
std::optional<size_t> Replay(Board& board, GameState& state, const std::vector<Move>& moves);

// Replays a saved game: its moves, then the first sky tower that waited for its partner. Answers
// the index of the first move the rules refuse, or the number of moves when they refuse the
// waiting tower; nothing when the whole record was played.
std::optional<size_t> ReplayRecord(Board& board, GameState& state, const GameRecord& record);
