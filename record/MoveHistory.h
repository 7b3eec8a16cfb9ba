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

  private:
    std::vector<Move> played;
    std::vector<Move> undone;  // the last one taken back at the end
};
