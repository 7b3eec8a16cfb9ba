#pragma once

#include <cstdint>
#include <vector>

#include "board/Board.h"
#include "board/GameState.h"
#include "parchments/ParchmentCatalogue.h"

// One Parchment on one bunny's list. A plain value: the lists are std::vectors of entries.
struct ParchmentEntry {
    ParchmentId id = 0;
    bool isTreasure = false;
    // The bunny holds this Parchment.
    bool selected = false;
    // Points from the last ComputeScore; never negative.
    int32_t score = 0;
    // Source of the Fief lists and camp counts; read only.
    const GameState* state = nullptr;

    ParchmentEntry(ParchmentId parchment, const GameState& game)
        : id(parchment), isTreasure(IsTreasure(parchment)), state(&game) {}

    // Works out this Parchment's points for `bunny`, stores them in `score` and returns them.
    // `entries` is the bunny's whole list, this entry included; its held entries must be
    // computed in list order, since Treasure Hunter and Collector read the scores of the others.
    // An id that names no Parchment keeps its score.
    int32_t ComputeScore(const Board& board, BunnyColor bunny,
                         const std::vector<ParchmentEntry>& entries);
};
