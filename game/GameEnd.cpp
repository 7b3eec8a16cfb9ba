#include "common/TextIds.h"
#include "common/Texts.h"
#include "common/Ticks.h"
#include "dialogs/ParchmentsDlg.h"
#include "game/MainGameMode.h"
#include "parchments/FinalScoring.h"
#include "render/ButtonId.h"

namespace {

// The end of the game opens at the end of the second frame drawn after the last round.
constexpr int32_t kFinishFrame = 2;

}  // namespace

void CMainGameMode::EndOfGameTick(sf::RenderWindow& window) {
    if (gameOverCountdown <= 0) {
        return;
    }
    if (gameOverCountdown != kFinishFrame) {
        ++gameOverCountdown;
        return;
    }
    FinishGame(window);
    gameOverCountdown = 0;
}

void CMainGameMode::KeepOnlyExitUsable() {
    SetButtonEnabled(ButtonId::BtnEndPhase, false);
    for (ButtonId id : kBuildingButtons) {
        SetButtonEnabled(id, false);
    }
}

void CMainGameMode::FinishGame(sf::RenderWindow& window) {
    KeepOnlyExitUsable();

    CParchmentsDlg parchments(board, state, settings.UsePromotionalCards);
    parchments.DoModal(ui);
    // Show the frame drawn so far where the dialog stood: a desktop that keeps no picture of
    // covered windows would otherwise show the closed dialog behind the final message.
    window.display();

    std::array<BunnyFinish, kBunnyCount> bunnies;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        bunnies[slot] = {state.ScoreOf(BunnyOfSlot(slot)), parchments.totals[slot],
                         parchments.HoldsOpportunist(slot)};
    }
    // The Parchments held end the game: the rules add them to the scores, and the game goes to
    // the finished games.
    moves::HoldParchments held;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        for (const ParchmentEntry& entry : parchments.entries[slot]) {
            if (entry.selected) {
                held.held[slot].push_back(entry.id);
            }
        }
    }
    const uint32_t playTime = GetTickCount() - startTick;
    Commit(held);
    gameFinished = true;
    if (CanSave() && std::holds_alternative<std::monostate>(savedGame)) {
        saver->Flush();
        store->Finish();
    }
    const std::optional<GameResult> result = FinishScoring(bunnies, playTime);
    if (!result) {
        return;
    }
    // The frame being drawn still shows the scores of the last round.
    ++changes;
    ui.ShowMessage(result->message, LoadText(TextId::kGameOverCaption), MessageButtons::Ok,
                   MessageIcon::Information);
}
