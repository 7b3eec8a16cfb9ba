#pragma once

#include "record/ScoreSheet.h"

// The score sheet beside the game: a window of its own that the game shows and keeps up to date
// while the players play on. The real one is a GTK window owned by the game window; the tests
// have one that keeps what it was shown.
class IScoreSheetWindow {
  public:
    virtual ~IScoreSheetWindow() = default;

    // Shows the sheet: opens the window when it is closed, or shows the sheet in it anew.
    virtual void Show(const ScoreSheet& sheet) = 0;
    virtual void Close() = 0;
    // The window is open: neither closed by the game nor by its close box.
    virtual bool IsOpen() const = 0;
};
