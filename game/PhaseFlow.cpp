#include <utility>

#include "board/PlacementRules.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "dialogs/Questions.h"
#include "game/MainGameMode.h"
#include "render/ButtonId.h"

namespace {

// The end-of-phase question: ending a Construction phase also says what follows it.
std::wstring EndPhaseQuestion(const GameState& state) {
    std::wstring question = LoadText(TextId::kEndPhaseQuestion);
    if (state.phase == GamePhase::Construction) {
        question += L' ';
        question +=
            LoadText(state.round == kLastRound ? TextId::kEndsTheGame : TextId::kEndsTheRound);
    }
    return question;
}

}  // namespace

bool CMainGameMode::ConfirmEndPhase() {
    if (!UserAnswersYes(ui, EndPhaseQuestion(state), MessageButtons::YesNo)) {
        return false;
    }
    // A first sky tower still waiting for its partner stays on the board alone.
    if (IsCell(firstTowerCell)) {
        const CellIndex tower = std::exchange(firstTowerCell, kNoCell);
        CancelPendingSkyTower(board, state, tower);
        Commit(moves::LoneSkyTower{tower});
    }
    Commit(moves::EndPhase{});
    return true;
}

void CMainGameMode::AfterPhaseEnded() {
    SetButtonsForPhase();
    // A bunny without a territory when the first round was scored sits out the rest of the game.
    if (state.round == 2 && state.phase == GamePhase::Exploration) {
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            if (state.FiefCount(BunnyOfSlot(slot)) == 0) {
                SetButtonEnabled(kBunnyButtons[slot], false);
            }
        }
    }
}

void CMainGameMode::SetButtonsForPhase() {
    const bool building = state.phase == GamePhase::Construction;
    if (state.phase == GamePhase::GameOver) {
        gameOverCountdown = 1;
    }
    for (ButtonId id : kBuildingButtons) {
        SetButtonEnabled(id, building);
    }
    for (ButtonId id : kBunnyButtons) {
        SetButtonActive(id, state.phase == GamePhase::Exploration);
    }
}
