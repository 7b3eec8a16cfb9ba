#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "record/Move.h"

// The moves of a game so far, and those taken back that can be made again. A new move after
// taking some back drops the ones that could have been made again.
class MoveHistory {
  public:
    MoveHistory() = default;
    explicit MoveHistory(std::vector<Move> played) : played(std::move(played)) {}
    // With moves to make again, the next one first.
    MoveHistory(std::vector<Move> played, const std::vector<Move>& redo);

    const std::vector<Move>& Played() const { return played; }
    bool CanUndo() const { return !played.empty(); }
    bool CanRedo() const { return !undone.empty(); }

    void Add(Move move);
    // Takes back the last move; false when there is none.
    bool Undo();
    // The move that Redo would make again; nothing when there is none.
    std::optional<Move> NextRedo() const;
    // Makes the last move taken back again.
    void Redo();
    // The moves that can be made again, the next one first.
    std::vector<Move> Redoable() const;

    // Undo and redo in the steps a player names. A bunny chosen changes nobody's territories:
    // it goes back with the move before it, and comes again with it, so that a step always
    // takes back a change of the game; only bunnies chosen before any other move are a step of
    // their own.
    //
    // Takes back the last step; answers its moves in the order they were played, none when
    // there is nothing to take back.
    std::vector<Move> UndoStep();
    // The moves the next redo step makes again, in order; make them with Redo, one by one.
    std::vector<Move> NextRedoStep() const;

  private:
    std::vector<Move> played;
    std::vector<Move> undone;  // the last one taken back at the end
};
