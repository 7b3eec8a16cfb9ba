/*
 * Scores the Parchments a bunny holds. It builds an entry for every card of the list, promotional
 * ones included, and marks those held. It then computes the held entries in list order, so a card
 * that reads earlier cards' scores finds them already set. Only held cards are summed and listed.
 */
#include "parchments/HeldParchments.h"

#include <algorithm>

#include "parchments/ParchmentEntry.h"

HeldParchmentsScore ScoreHeldParchments(const Board& board, const GameState& state,
                                        BunnyColor bunny, const std::vector<ParchmentId>& held) {
    std::vector<ParchmentEntry> entries;
    for (ParchmentId id : ParchmentListOrder(true)) {
        entries.emplace_back(id, state);
        // Duplicate ids in `held` add no extra entry, and ids not in the list never match.
        entries.back().selected = std::find(held.begin(), held.end(), id) != held.end();
    }
    HeldParchmentsScore result;
    for (ParchmentEntry& entry : entries) {
        if (entry.selected) {
            const int32_t points = entry.ComputeScore(board, bunny, entries);
            result.total += points;
            result.holdsOpportunist |= entry.id == Parchment::Opportunist;
            result.cards.push_back({entry.id, points});
        }
    }
    return result;
}
