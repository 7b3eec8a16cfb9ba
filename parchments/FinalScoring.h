#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/Bunny.h"

// One row of the final ranking.
struct FinalEntry {
    BunnyColor bunny = Bunny::None;
    int32_t total = 0;
    bool holdsOpportunist = false;

    bool operator==(const FinalEntry&) const = default;
};

// The Opportunist's 10 points: unless first place is tied, the second row, or a third row tied
// with it, gains them when its bunny holds the Opportunist; the ranking is then sorted again.
// Expects the ranking sorted by total, highest first.
void ApplyOpportunist(std::vector<FinalEntry>& ranking);

// What one bunny brings to the end of the game.
struct BunnyFinish {
    int32_t score = 0;  // its score after the last round
    int32_t parchmentTotal = 0;
    bool holdsOpportunist = false;
};

// The players' names by BunnySlot; empty where none was given.
using PlayerNames = std::array<std::wstring, kBunnyCount>;

// A bunny's name with its player's after it where one was given: "Red bunny (Anna)".
std::wstring NamedBunny(BunnyColor bunny, const PlayerNames& names);

// The outcome of the game announced to the players.
struct GameResult {
    // The final score of each bunny, by BunnySlot, Opportunist's bonus included.
    std::array<int32_t, kBunnyCount> finalScores{};
    // The bunnies above 0 points, best first, after the Opportunist's bonus; equal totals keep
    // the order Black, Red, Yellow, Pink.
    std::vector<FinalEntry> ranking;
    // The winner, or all the bunnies tied for first place, in ranking order.
    std::vector<BunnyColor> winners;
    // The whole text of the game-over message.
    std::wstring message;
};

// Ranks the bunnies (given by BunnySlot), applies the Opportunist and writes the game-over
// message with the play time, a player's name after its bunny's: "Red bunny (Anna) : 65".
// Every game ends so: a bunny alone with a positive total wins alone, and when no bunny has one
// the message says that nobody scored.
GameResult FinishScoring(const std::array<BunnyFinish, kBunnyCount>& bunnies, uint32_t elapsedTicks,
                         const PlayerNames& names = {});

// The play time as the message gives it: " 1 hour 25 minutes", " 59 minutes" (hours only when
// there are any, leftover seconds dropped), each part preceded by a blank.
std::wstring PlayTimeText(uint32_t elapsedTicks);
