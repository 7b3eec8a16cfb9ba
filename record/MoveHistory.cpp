/*
 * Keeps the played moves in order, and the undone moves as a stack whose last element is the next
 * to redo, so Undo and Redo each move one element between the two vectors. The constructor
 * reverses the redo list it is given, and Redoable reverses it back.
 */
#include "record/MoveHistory.h"

namespace {

bool ChoosesABunny(const Move& move) {
    return std::holds_alternative<moves::ChooseBunny>(move);
}

}  // namespace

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

std::vector<Move> MoveHistory::UndoStep() {
    std::vector<Move> step;
    while (Undo()) {
        // Each move taken back goes in front, so the step ends in played order: with [Take,
        // ChooseBunny, ChooseBunny] played, the step is all three moves, stopping at Take.
        step.insert(step.begin(), undone.back());
        if (!ChoosesABunny(step.front())) {
            break;
        }
    }
    return step;
}

std::vector<Move> MoveHistory::NextRedoStep() const {
    std::vector<Move> step;
    for (auto next = undone.rbegin(); next != undone.rend(); ++next) {
        if (!step.empty() && !ChoosesABunny(*next)) {
            break;
        }
        step.push_back(*next);
    }
    return step;
}
