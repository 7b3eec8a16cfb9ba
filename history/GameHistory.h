#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "record/GameStore.h"
#include "record/RecordText.h"

// One bunny of a game in the history.
struct HistoryBunny {
    BunnyColor bunny = Bunny::None;
    std::wstring name;  // its player's name; empty where none was given
    // The final total, Parchments and the Opportunist's bonus included, when the game was
    // finished; the score so far when it was put aside.
    int32_t total = 0;
    // 1 for the best total; equal totals share their rank. Unfinished games rank nobody.
    int32_t rank = 0;
    bool winner = false;  // a bunny tied for first place is a winner as well
    bool operator==(const HistoryBunny&) const = default;
};

// One game the store keeps: finished, or put aside unfinished.
struct HistoryGame {
    std::filesystem::path file;
    // When the game was finished or put aside, in seconds since 1970 (UTC).
    std::time_t when = 0;
    // Why the record cannot be shown; none for a record whose every move was played. Nothing
    // below is known of a game with a problem.
    std::optional<RecordProblem> problem;
    GameRecord record;
    // The Parchments were held.
    bool finished = false;
    // The rounds scored, at most the last round.
    int32_t roundsPlayed = 0;
    // The bunnies that took part (those with a player's name, a territory ever taken or points),
    // best first, equal totals in the order Black, Red, Yellow, Pink.
    std::vector<HistoryBunny> bunnies;
    // The game-over message of a finished game.
    std::wstring resultMessage;
};

// The game of a record found in `file`, the date taken from `when`: replayed to its last move
// with its totals, ranks and winners, or its problem.
HistoryGame GameOfRecord(const std::filesystem::path& file, std::time_t when,
                         const GameRecord& record);

// Every game in the store's folders of finished games and games put aside, newest first; a
// record that cannot be read or played is listed with its problem, never left out.
std::vector<HistoryGame> ReadHistory(const GameStore& store);

// When a file of the store was finished or put aside: the time its name holds
// ("game-2026-12-17T11-53-15Z.txt"), else the time it was last written.
std::time_t TimeOfGameFile(const std::filesystem::path& file);
