/*
 * Asks a question in a message box titled with the program's name; only Yes counts as yes.
 */
#include "app/Questions.h"

#include "app/TextIds.h"
#include "app/Texts.h"

bool UserAnswersYes(IUserInterface& ui, const std::wstring& question, MessageButtons buttons) {
    return ui.ShowMessage(question, LoadText(TextId::kProgramName), buttons,
                          MessageIcon::Question) == MessageAnswer::Yes;
}
