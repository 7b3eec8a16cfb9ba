#pragma once

#include <random>
#include <string>

#include "dialogs/Dialog.h"
#include "dialogs/DialogTemplate.h"
#include "dialogs/UserInterface.h"
#include "support/ScriptedDialog.h"

// A user who answers every question with any of its buttons and, in every dialog, clicks,
// types, switches tabs and ticks rows at random before leaving it by OK, Enter, Cancel or Escape.
class RandomUserInterface : public IUserInterface {
  public:
    explicit RandomUserInterface(std::mt19937& random) : random(random) {}

    MessageAnswer ShowMessage(const std::wstring&, const std::wstring& caption,
                              MessageButtons buttons, MessageIcon) override {
        ++messages;
        if (caption == L"Game over") {
            ++gameOverMessages;
        }
        switch (buttons) {
            case MessageButtons::Ok:
                return MessageAnswer::Ok;
            case MessageButtons::YesNo:
                return Pick(2) == 0 ? MessageAnswer::Yes : MessageAnswer::No;
            case MessageButtons::YesNoCancel:
                break;
        }
        constexpr MessageAnswer kThree[] = {MessageAnswer::Yes, MessageAnswer::No,
                                            MessageAnswer::Cancel};
        return kThree[Pick(3)];
    }

    int RunDialog(CDialog& dialog) override {
        ++dialogs;
        ScriptedDialog controls(dialog);
        controls.Open();
        const int actions = Pick(12);
        for (int i = 0; i < actions && !controls.Ended(); ++i) {
            Act(controls, dialog.Template());
        }
        // Leave it as a user would who is done: the default button, then Escape, then OK.
        if (!controls.Ended()) {
            controls.PressEnter();
        }
        if (!controls.Ended()) {
            controls.PressEscape();
        }
        if (!controls.Ended()) {
            controls.Click(kIdOk);
        }
        dialog.Close();
        if (!controls.Ended()) {
            ++stuckDialogs;
        }
        return controls.Result();
    }

    int messages = 0;
    int gameOverMessages = 0;
    int dialogs = 0;
    int stuckDialogs = 0;  // dialogs that neither OK, Enter, Cancel nor Escape could close

  private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // Text a player might type into the coordinates box, with a few characters it rejects.
    std::wstring RandomText() {
        static constexpr std::wstring_view kCharacters = L"abcdefghijABCDEFGHIJ0123456789 ,;k-é";
        std::wstring text;
        for (int length = Pick(24); length > 0; --length) {
            text += kCharacters[Pick(static_cast<int>(kCharacters.size()))];
        }
        return text;
    }

    void Act(ScriptedDialog& controls, const DialogTemplate& dialogTemplate) {
        if (Pick(20) == 0) {
            controls.PressEscape();
            return;
        }
        const ControlTemplate& control =
            dialogTemplate.controls[Pick(static_cast<int>(dialogTemplate.controls.size()))];
        switch (control.kind) {
            case ControlKind::RadioButton:
            case ControlKind::PushButton:
                controls.Click(control.id);
                break;
            case ControlKind::Edit:
                controls.Type(control.id, RandomText());
                break;
            case ControlKind::TabControl:
                controls.SelectTab(control.id, Pick(5));
                break;
            case ControlKind::CheckList:
                controls.TickRow(control.id, Pick(40), Pick(2) == 0);
                break;
            default:
                break;
        }
    }

    std::mt19937& random;
};
