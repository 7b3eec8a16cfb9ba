#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/Board.h"
#include "board/GameState.h"
#include "parchments/FinalScoring.h"
#include "parchments/ParchmentCatalogue.h"
#include "record/Move.h"

// Where every number of a game's scores comes from, worked out from its moves alone: what each
// round brought each bunny and through which Fiefs, and at the end the Parchments, the
// Opportunist's bonus, the final total and the rank. Every number is the rules' own: the sheet
// replays the moves and reads the scores the game keeps.

// One Fief and what it scores: its city total times its resource kinds.
struct SheetFief {
    // Its place in the bunny's Fief list, by which the board highlights it.
    int32_t index = 0;
    // Its territories, in the order the Fief list has them.
    std::vector<CellIndex> cells;
    int32_t cities = 0;
    int32_t kinds = 0;
    int32_t points = 0;
    bool operator==(const SheetFief&) const = default;
};

// One round of one bunny.
struct SheetRound {
    int32_t round = 1;
    // Ended: `points` were added to the score. Otherwise it is the round being played, and
    // `points` are what its Fiefs would bring if it ended now.
    bool scored = false;
    // The Fiefs it scored, or would score.
    std::vector<SheetFief> fiefs;
    int32_t points = 0;
    // The bunny's score after it: after a round being played, the score with its points.
    int32_t total = 0;
    bool operator==(const SheetRound&) const = default;
};

// A held Parchment and its points.
struct SheetParchment {
    ParchmentId id = 0;
    int32_t points = 0;
    bool operator==(const SheetParchment&) const = default;
};

// One bunny's end of the game.
struct SheetEnd {
    std::vector<SheetParchment> parchments;
    int32_t parchmentPoints = 0;
    // The Opportunist's bonus, when the final ranking gave it to this bunny.
    int32_t opportunistBonus = 0;
    // The final score, as the game keeps it.
    int32_t total = 0;
    // 1 for the winner, bunnies tied sharing a place; 0 for a bunny that ends without points.
    int32_t rank = 0;
    bool operator==(const SheetEnd&) const = default;
};

struct BunnySheet {
    BunnyColor bunny = Bunny::None;
    // Every ended round, then the one being played until the game is over.
    std::vector<SheetRound> rounds;
    // The score the game keeps now.
    int32_t score = 0;
    // Once the Parchments are held.
    std::optional<SheetEnd> end;
    bool operator==(const BunnySheet&) const = default;
};

struct ScoreSheet {
    // The bunnies by BunnySlot: Black, Red, Yellow, Pink.
    std::array<BunnySheet, kBunnyCount> bunnies;
    // The game's round and phase after the moves.
    int32_t round = 1;
    GamePhase phase = GamePhase::Exploration;
    // The players' names by BunnySlot, which the moves do not hold: the game gives them.
    PlayerNames names{};
    bool operator==(const ScoreSheet&) const = default;

    // What a chart of the game draws, by BunnySlot: 0 before the first round, the score after
    // every ended round, and the final total once the game is over.
    std::array<std::vector<int32_t>, kBunnyCount> ChartTotals() const;
};

// The sheet of the game that the moves make from a new game. Moves the rules refuse, and all
// that follow, are left out, as the game leaves them out.
ScoreSheet MakeScoreSheet(const std::vector<Move>& moves);
