#pragma once

#include <cstdint>
#include <optional>

#include "dialogs/ScoreSheetWindow.h"

class GameSession;

// The score sheet window as one view of a game shows it: made from the game's moves and names,
// and made anew, while it is open, whenever what the view shows has moved on. The view names
// that with a number of its own (the game's revision, the step shown).
class ScoreSheetFollower {
  public:
    explicit ScoreSheetFollower(IScoreSheetWindow* window) : window(window) {}

    // Whether there is a sheet window at all.
    bool Available() const { return window != nullptr; }
    // Closes an open sheet, or opens it on the game.
    void Toggle(const GameSession& game, uint64_t shownAt);
    // Shows the game in the sheet, opening it if need be.
    void Show(const GameSession& game, uint64_t shownAt);
    // Shows the game anew when the sheet is open and shows something else.
    void KeepUp(const GameSession& game, uint64_t shownAt);
    // The sheet is shown anew at the next KeepUp, whatever it shows.
    void Forget() { shown.reset(); }

  private:
    IScoreSheetWindow* window;
    std::optional<uint64_t> shown;
};
