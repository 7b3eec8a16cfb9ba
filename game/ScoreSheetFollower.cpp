/*
 * Keeps the sheet window in step with a counter chosen by the caller. The shown field holds the
 * counter value last drawn, Show rebuilds the sheet from the game's moves and names, and KeepUp
 * redraws only when the counter has changed.
 */
#include "game/ScoreSheetFollower.h"

#include "record/ScoreSheet.h"
#include "session/GameSession.h"

void ScoreSheetFollower::Toggle(const GameSession& game, uint64_t shownAt) {
    if (window == nullptr) {
        return;
    }
    if (window->IsOpen()) {
        window->Close();
        shown.reset();
    } else {
        Show(game, shownAt);
    }
}

void ScoreSheetFollower::Show(const GameSession& game, uint64_t shownAt) {
    if (window == nullptr) {
        return;
    }
    ScoreSheet sheet = MakeScoreSheet(game.Moves());
    sheet.names = game.Names();
    window->Show(sheet);
    shown = shownAt;
}

void ScoreSheetFollower::KeepUp(const GameSession& game, uint64_t shownAt) {
    // If the window is gone or was closed by other means, shown is dropped so that the next sheet
    // opened is drawn anew.
    if (window == nullptr || !window->IsOpen()) {
        shown.reset();
        return;
    }
    if (shown != shownAt) {
        Show(game, shownAt);
    }
}
