#pragma once

#include <SFML/Window/Window.hpp>

#include "dialogs/UserInterface.h"

// Message boxes and dialogs as GTK windows owned by, and centred over, the game window.
class GtkUserInterface : public IUserInterface {
  public:
    explicit GtkUserInterface(sf::Window& gameWindow) : gameWindow(gameWindow) {}

    MessageAnswer ShowMessage(const std::wstring& text, const std::wstring& caption,
                              MessageButtons buttons, MessageIcon icon) override;
    int RunDialog(CDialog& dialog) override;

  private:
    sf::Window& gameWindow;
};
