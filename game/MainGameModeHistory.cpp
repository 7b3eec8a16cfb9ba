#include <cmath>

#include "common/Translation.h"
#include "dialogs/Questions.h"
#include "game/HistoryListing.h"
#include "game/MainGameMode.h"
#include "history/HistoryCsv.h"
#include "render/Colours.h"
#include "render/DrawnButton.h"
#include "render/LayoutView.h"

void CMainGameMode::UseHistory(IHistoryWindow* window,
                               std::function<void(const GameRecord&)> view) {
    historyWindow = window;
    viewRecord = std::move(view);
}

void CMainGameMode::ToggleHistory() {
    if (historyWindow == nullptr) {
        return;
    }
    if (historyWindow->IsOpen()) {
        historyWindow->Close();
    } else {
        ShowHistory();
    }
}

// Every game read anew from the store: a game may have ended or been put aside since.
void CMainGameMode::ShowHistory() {
    historyGames = store != nullptr ? ReadHistory(*store) : std::vector<HistoryGame>{};
    HistoryActions actions;
    actions.view = [this](size_t game) {
        if (game < historyGames.size() && !historyGames[game].problem && viewRecord) {
            // Out of the way of the board, and the keys back to the game window for the viewer.
            historyWindow->Close();
            viewRecord(historyGames[game].record);
        }
    };
    actions.resume = [this](size_t game) {
        if (game >= historyGames.size() || historyGames[game].finished ||
            historyGames[game].problem) {
            return;
        }
        const std::filesystem::path file = historyGames[game].file;
        // TRANSLATORS: asked before a game put aside is played on from the game history.
        if (UserAnswersYes(ui,
                           Translate(N_(L"Resume this game? The game in play is put aside in its "
                                        "place, and can be resumed from the game history.")),
                           MessageButtons::YesNo)) {
            // Back to the board, where the resumed game is.
            historyWindow->Close();
            Ask(session.ResumeAsideGame(file));
        }
    };
    actions.csv = [this](const std::vector<size_t>& chosen) {
        std::vector<HistoryGame> games;
        for (const size_t game : chosen) {
            if (game < historyGames.size()) {
                games.push_back(historyGames[game]);
            }
        }
        return HistoryCsv(games);
    };
    historyWindow->Show(ListingOf(historyGames), std::move(actions));
}

// Only where there is a history to show.
sf::IntRect CMainGameMode::HistoryButton() const {
    return historyWindow != nullptr ? HistoryButtonArea(settings) : sf::IntRect{};
}

void CMainGameMode::SetUpHistoryButton() {
    historyLabel.setFont(frame.Font());
    historyLabel.setFillColor(LimitTagFill);
    // TRANSLATORS: the button under the board that opens the game history.
    historyLabel.setString(sf::String(Translate(N_(L"History (Ctrl+H)"))));
    FitTextInArea(historyLabel, HistoryButtonArea(settings), kDrawnButtonTextSize, shownScale);
}

void CMainGameMode::DrawHistoryButton(sf::RenderTarget& target,
                                      std::optional<sf::Vector2i> pointerAt) {
    const sf::IntRect area = HistoryButton();
    if (area.height > 0 && area.width > 0) {
        DrawDrawnButton(target, historyLabel, area, pointerAt && area.contains(*pointerAt));
    }
}
