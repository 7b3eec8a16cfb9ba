#include "record/MoveHistory.h"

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
