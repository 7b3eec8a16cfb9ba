#pragma once

#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "board/GameState.h"
#include "parchments/ParchmentCatalogue.h"

// One held Parchment and its points.
struct HeldParchmentPoints {
    ParchmentId id = 0;
    int32_t points = 0;
    bool operator==(const HeldParchmentPoints&) const = default;
};

// What the Parchments a bunny holds bring it at the end of the game.
struct HeldParchmentsScore {
    int32_t total = 0;  // the Opportunist's points come later, from the final ranking
    bool holdsOpportunist = false;
    // Each held Parchment, in list order; those that name no Parchment are left out.
    std::vector<HeldParchmentPoints> cards;
};

// Scores the held Parchments as the Parchments list does: each in list order, so that the cards
// that read the others' points find them. Ids that name no Parchment count nothing.
HeldParchmentsScore ScoreHeldParchments(const Board& board, const GameState& state,
                                        BunnyColor bunny, const std::vector<ParchmentId>& held);
