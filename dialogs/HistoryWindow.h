#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The game history beside the game: a window of its own, not modal, with every game the program
// kept and what the players did in them. The real one is a GTK window owned by the game window;
// what it shows comes worked out and worded here, so that it needs nothing of the games
// themselves.

// One game, a row of the list, in the players' language, with what its columns sort by.
struct HistoryListRow {
    std::wstring date;  // local date and time the game was finished or put aside
    int64_t when = 0;   // the same in seconds since 1970
    std::wstring playTime;
    int64_t playedMilliseconds = 0;
    int32_t rounds = 0;
    std::wstring bunnies;  // each bunny with its player's name and total, best first
    std::wstring winner;   // the winners' names; empty for a game not finished
    std::wstring state;    // finished, put aside, or what is wrong with the record
    bool finished = false;
    bool canView = false;    // its moves can be shown
    bool canResume = false;  // an unfinished game put aside, which can be played on
    std::filesystem::path file;
    bool operator==(const HistoryListRow&) const = default;
};

// One player (a name, or a bunny's colour where no name was given) over every finished game.
struct HistoryPlayerRow {
    std::wstring player;
    int32_t games = 0;
    int32_t wins = 0;
    std::wstring averageTotal;  // one decimal
    int32_t bestTotal = 0;
    std::wstring pointsPerRound;  // one decimal
    std::wstring playTime;        // every game taken part in, finished or not
    // Final totals of the player's finished games, oldest first, for the chart.
    std::vector<int32_t> totals;
    bool operator==(const HistoryPlayerRow&) const = default;
};

struct HistoryListing {
    std::vector<HistoryListRow> games;  // newest first
    std::vector<HistoryPlayerRow> players;
    std::wstring totalPlayTime;  // of every game
};

// What the window's buttons ask of the game; each gets the rows chosen, by their place in the
// listing's games.
struct HistoryActions {
    std::function<void(size_t game)> view;
    std::function<void(size_t game)> resume;  // none: the window has no Resume button
    // The chosen games as comma-separated values.
    std::function<std::string(const std::vector<size_t>& games)> csv;
};

class IHistoryWindow {
  public:
    virtual ~IHistoryWindow() = default;

    // Opens the window with the listing, or shows the listing anew in it.
    virtual void Show(const HistoryListing& listing, HistoryActions actions) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};
