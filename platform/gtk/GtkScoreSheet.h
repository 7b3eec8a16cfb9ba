#pragma once

#include <SFML/Window/Window.hpp>
#include <memory>

#include "dialogs/ScoreSheetWindow.h"

// The score sheet as a GTK window owned by the game window and put beside it: the chart on top,
// the rows of the sheet below as a tree the accessibility tree reads cell by cell. It is not
// modal: the game goes on while it is open, and shows it every change. F2 or Escape in it, or
// its close box, close it.
class GtkScoreSheet : public IScoreSheetWindow {
  public:
    explicit GtkScoreSheet(sf::Window& gameWindow);
    ~GtkScoreSheet() override;

    void Show(const ScoreSheet& sheet) override;
    void Close() override;
    bool IsOpen() const override;

  private:
    struct Widgets;
    sf::Window& gameWindow;
    std::unique_ptr<Widgets> widgets;  // made when it is first shown
};
