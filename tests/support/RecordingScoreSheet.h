#pragma once

#include <optional>

#include "dialogs/ScoreSheetWindow.h"

// The score sheet window of the tests: it keeps the last sheet it was shown and whether it is
// open, and counts how often the game showed it.
class RecordingScoreSheet : public IScoreSheetWindow {
  public:
    void Show(const ScoreSheet& sheet) override {
        shown = sheet;
        open = true;
        ++shows;
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }

    std::optional<ScoreSheet> shown;
    bool open = false;
    int shows = 0;
};
