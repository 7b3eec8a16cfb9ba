#include "dialogs/Questions.h"

#include "common/TextIds.h"
#include "common/Texts.h"

bool UserAnswersYes(IUserInterface& ui, const std::wstring& question, MessageButtons buttons) {
    return ui.ShowMessage(question, LoadText(TextId::kProgramName), buttons,
                          MessageIcon::Question) == MessageAnswer::Yes;
}
