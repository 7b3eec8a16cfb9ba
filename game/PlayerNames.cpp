/*
 * Fills the names dialog from the session and, only when the dialog closes with OK, hands each
 * slot's name back to the session.
 */
#include "game/PlayerNames.h"

#include "dialogs/PlayerNamesDlg.h"

void AskPlayerNames(IUserInterface& ui, GameSession& session) {
    CPlayerNamesDlg dialog;
    dialog.names = session.Names();
    dialog.longestName = kPlayerNameLength;
    if (dialog.DoModal(ui) != kIdOk) {
        return;
    }
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        session.NamePlayer(BunnyOfSlot(slot), dialog.names[slot]);
    }
}
