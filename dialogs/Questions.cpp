/*
 * Asks yes-or-no questions through the user interface's message box, with the program's name as
 * caption; only a Yes answer counts.
 */
#include "dialogs/Questions.h"

#include "common/TextIds.h"
#include "common/Texts.h"

bool UserAnswersYes(IUserInterface& ui, const std::wstring& question, MessageButtons buttons) {
    return ui.ShowMessage(question, LoadText(TextId::kProgramName), buttons,
                          MessageIcon::Question) == MessageAnswer::Yes;
}

bool UserConfirmsEndOfGame(IUserInterface& ui) {
    return UserAnswersYes(ui, LoadText(TextId::kEndGameQuestion), MessageButtons::YesNoCancel);
}
