#pragma once

#include "dialogs/UserInterface.h"
#include "session/GameSession.h"

// Asks the players' names in the "Players' names" dialog, filled with those the game holds, and
// gives the session every name changed; a cancelled dialog changes none. The game window opens it
// from a double-click on a bunny's panel, and any other window of the program may open it too.
void AskPlayerNames(IUserInterface& ui, GameSession& session);
