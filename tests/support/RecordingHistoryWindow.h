#pragma once

#include <utility>

#include "dialogs/HistoryWindow.h"

// The history window as the game mode shows it: what it was last shown, and whether it is open.
class RecordingHistoryWindow : public IHistoryWindow {
  public:
    void Show(const HistoryListing& shown, HistoryActions given) override {
        listing = shown;
        actions = std::move(given);
        open = true;
    }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }

    HistoryListing listing;
    HistoryActions actions;
    bool open = false;
};
