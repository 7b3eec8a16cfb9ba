#pragma once

#include <string>

#include "dialogs/UserInterface.h"

// Asks `question` in a message box with the program's name as caption and a question icon.
// Only Yes says yes: No, Cancel, Escape and the close box all say no.
bool UserAnswersYes(IUserInterface& ui, const std::wstring& question, MessageButtons buttons);

// "Are you sure you want to end the game?", with Yes, No and Cancel: asked by the Exit button and
// by the window's close box.
bool UserConfirmsEndOfGame(IUserInterface& ui);
