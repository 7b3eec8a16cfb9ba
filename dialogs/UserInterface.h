#pragma once

#include <string>

class CDialog;

// The buttons a message box offers.
enum class MessageButtons { YesNoCancel, YesNo, Ok };

// The icon a message box shows.
enum class MessageIcon { Question, Information, Warning };

// The button that closed a message box. Closing it by its close box or Escape answers Cancel
// (No where the box offers no Cancel, Ok where it offers only OK).
enum class MessageAnswer { Yes, No, Cancel, Ok };

// How the rules and the game ask the user things. Every box and dialog is modal and owned by the
// game window; the real implementation shows GTK windows, the tests' one answers from a script.
class IUserInterface {
  public:
    virtual ~IUserInterface() = default;

    virtual MessageAnswer ShowMessage(const std::wstring& text, const std::wstring& caption,
                                      MessageButtons buttons, MessageIcon icon) = 0;

    // Runs the dialog modally over the game window and answers the command that ended it: 1
    // for OK, 2 for Cancel, another value when the dialog could not be run.
    virtual int RunDialog(CDialog& dialog) = 0;
};
