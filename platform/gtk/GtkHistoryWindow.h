#pragma once

#include <SFML/Window/Window.hpp>
#include <memory>

#include "dialogs/HistoryWindow.h"

// The game history as a GTK window owned by the game window: a tab with every game, a row each,
// sortable by any column, with buttons to view, resume and export the games chosen; and a tab
// with each player's statistics and a chart of one player's totals. Both lists are trees that
// the accessibility tree reads cell by cell. It is not modal: the game goes on while it is open.
// Ctrl+H or Escape in it, or its close box, close it.
class GtkHistoryWindow : public IHistoryWindow {
  public:
    explicit GtkHistoryWindow(sf::Window& gameWindow);
    ~GtkHistoryWindow() override;

    void Show(const HistoryListing& listing, HistoryActions actions) override;
    void Close() override;
    bool IsOpen() const override;

  private:
    struct Widgets;
    void MakeWidgets();
    void Export(bool asCsv);
    void ShowChart();
    sf::Window& gameWindow;
    std::unique_ptr<Widgets> widgets;  // made when it is first shown
};
