#include "record/MoveHistory.h"

MoveHistory::MoveHistory(std::vector<Move> played, const std::vector<Move>& redo)
    : played(std::move(played)), undone(redo.rbegin(), redo.rend()) {}

std::vector<Move> MoveHistory::Redoable() const {
    return {undone.rbegin(), undone.rend()};
}

void MoveHistory::Add(Move move) {
    played.push_back(std::move(move));
    undone.clear();
}

bool MoveHistory::Undo() {
    if (played.empty()) {
        return false;
    }
    undone.push_back(std::move(played.back()));
    played.pop_back();
    return true;
}

std::optional<Move> MoveHistory::NextRedo() const {
    return undone.empty() ? std::nullopt : std::optional<Move>(undone.back());
}

void MoveHistory::Redo() {
    if (!undone.empty()) {
        played.push_back(std::move(undone.back()));
        undone.pop_back();
    }
}
