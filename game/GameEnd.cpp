#include "common/TextIds.h"
#include "common/Texts.h"
#include "dialogs/ParchmentsDlg.h"
#include "game/MainGameMode.h"

namespace {

// The end of the game opens at the end of the second frame drawn after the last round.
constexpr int32_t kFinishFrame = 2;

}  // namespace

void CMainGameMode::EndOfGameTick(sf::RenderWindow& window) {
    if (finalMessageDue) {
        finalMessageDue = false;
        TellTheResult(window);
        return;
    }
    if (!session.AwaitsParchments()) {
        framesAtTheEnd = 0;
        return;
    }
    if (++framesAtTheEnd == kFinishFrame) {
        framesAtTheEnd = 0;
        FinishGame();
    }
}

void CMainGameMode::FinishGame() {
    CParchmentsDlg parchments(session.GameBoard(), session.State(), settings.UsePromotionalCards);
    parchments.DoModal(ui);

    moves::HoldParchments held;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        for (const ParchmentEntry& entry : parchments.entries[slot]) {
            if (entry.selected) {
                held.held[slot].push_back(entry.id);
            }
        }
    }
    session.HoldParchments(held);
    ShowControls();
    // The game just filed joins an open history.
    if (historyWindow != nullptr && historyWindow->IsOpen()) {
        ShowHistory();
    }
    // The final message waits for the next frame, drawn whole with the final scores once the
    // dialog has left the screen: the frame drawn so far still shows the last round, and a
    // desktop that keeps no picture of covered windows would show the closed dialog where it
    // stood, behind the message, for as long as the message is open.
    finalMessageDue = true;
}

void CMainGameMode::TellTheResult(sf::RenderWindow& window) {
    // The final board behind the message: the header agrees with it line by line.
    window.display();
    // A game that could not be filed: the final message says where it stays.
    const std::wstring& notFiled = session.NotFiled();
    const MessageIcon icon = notFiled.empty() ? MessageIcon::Information : MessageIcon::Warning;
    if (const std::optional<GameResult>& result = session.Result()) {
        ui.ShowMessage(notFiled.empty() ? result->message : result->message + L"\n\n" + notFiled,
                       LoadText(TextId::kGameOverCaption), MessageButtons::Ok, icon);
    } else if (!notFiled.empty()) {
        ui.ShowMessage(notFiled, LoadText(TextId::kGameOverCaption), MessageButtons::Ok, icon);
    }
    // The sheet tells where every number of the final message comes from.
    ShowScoreSheet();
    // What the message covered is drawn anew.
    ++changes;
}

void CMainGameMode::OfferSavedGame(sf::RenderWindow& window) {
    if (session.HasSavedGameToOffer() || session.SaveProblem()) {
        // The board behind the question or the notice, rather than a window not yet shown.
        window.display();
        Ask(session.OfferSavedGame());
    }
}

void CMainGameMode::TellIfCannotSave() {
    if (const std::optional<questions::Notice> problem = session.SaveProblem()) {
        session.SaveProblemTold();
        Ask(*problem);
    }
}
