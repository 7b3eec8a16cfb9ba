/*
 * Switches the loop's calls between the game and the viewer over it: View puts the viewer on top,
 * and the viewer answering with the game's id takes it off. View does nothing until Init stores
 * the window.
 */
#include "app/ModeStack.h"

void ModeStack::View(const GameRecord& record) {
    if (window == nullptr) {
        return;
    }
    viewer.Show(record);
    if (!Viewing()) {
        viewer.Init(*window, settings);
        top = &viewer;
    }
}

void ModeStack::Init(sf::RenderWindow& newWindow, const Settings& newSettings) {
    window = &newWindow;
    settings = newSettings;
    top = &game;
    game.Init(newWindow, newSettings);
}

void ModeStack::Deinit() {
    if (Viewing()) {
        viewer.Deinit();
        top = &game;
    }
    game.Deinit();
}

GameModeId ModeStack::HandleEvent(const sf::Event& event, sf::RenderWindow& eventWindow) {
    const GameModeId next = top->HandleEvent(event, eventWindow);
    // The loop re-initialises on any id but the stack's own, so a switch to the viewer is answered
    // with the game's id.
    if (next == GameMode::kViewer) {
        return game.GetModeId();
    }
    if (Viewing() && next == game.GetModeId()) {
        BackToGame();
    }
    return next;
}

void ModeStack::BackToGame() {
    viewer.Deinit();
    top = &game;
    game.Uncovered();
    // The game fits itself to the window as it is now.
    sf::Event resized{};
    resized.type = sf::Event::Resized;
    resized.size = {window->getSize().x, window->getSize().y};
    game.HandleEvent(resized, *window);
}
