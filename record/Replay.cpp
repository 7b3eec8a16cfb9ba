/*
 * Rebuilds a game by playing recorded moves on a fresh board through PlayMove and stopping at the
 * first refused move. ReplayRecord then also plays the sky tower that was left waiting.
 */
#include "record/Replay.h"

#include "record/MoveRules.h"

void StartNewGame(Board& board, GameState& state) {
    // The cells are reset from a default Board before InitBoard lays out the map, so nothing from
    // an earlier game survives.
    board.cells = Board().cells;
    InitBoard(board);
    state = GameState();
    state.Reset();
}

bool EndsTheGame(const std::vector<Move>& moves) {
    return !moves.empty() && std::holds_alternative<moves::HoldParchments>(moves.back());
}

std::optional<size_t> Replay(Board& board, GameState& state, const std::vector<Move>& moves) {
    StartNewGame(board, state);
    for (size_t i = 0; i < moves.size(); ++i) {
        // A move that comes right after HoldParchments is reported as refused without asking
        // PlayMove.
        const bool afterTheEnd =
            i > 0 && std::holds_alternative<moves::HoldParchments>(moves[i - 1]);
        if (afterTheEnd || !PlayMove(board, state, moves[i])) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<size_t> ReplayRecord(Board& board, GameState& state, const GameRecord& record) {
    if (const auto refused = Replay(board, state, record.moves)) {
        return refused;
    }
    if (IsCell(record.waitingSkyTower) &&
        !PlayMove(board, state, moves::LoneSkyTower{record.waitingSkyTower})) {
        return record.moves.size();
    }
    return std::nullopt;
}
