#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <optional>

#include "common/Settings.h"
#include "game/IGameMode.h"
#include "game/ViewerMode.h"
#include "record/RecordText.h"

// The modes of the game window, one over the other: the game mode, and while a recorded game is
// shown, the viewer over it. The loop sees one mode; whatever it hands on goes to the one on
// top. The game mode stays initialised under the viewer and is handed nothing meanwhile, so it
// comes back exactly as it was; only the window's size, which may have changed, is told to it
// again.
class ModeStack : public IGameMode {
  public:
    ModeStack(IGameMode& game, CViewerMode& viewer) : game(game), viewer(viewer) {}

    // Shows a recorded game in the viewer, over the game; a game shown already gives way to it.
    void View(const GameRecord& record);
    bool Viewing() const { return top == &viewer; }

    void Init(sf::RenderWindow& window, const Settings& settings) override;
    void Deinit() override;
    void DrawBackground(sf::RenderWindow& window) override { top->DrawBackground(window); }
    void Draw(sf::RenderWindow& window) override { top->Draw(window); }
    GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow& window) override;
    GameModeId GetModeId() override { return game.GetModeId(); }
    bool FrameOutdated() override { return top->FrameOutdated(); }
    std::optional<uint32_t> MillisecondsToNextChange() override {
        return top->MillisecondsToNextChange();
    }
    // The viewer draws and shows every frame whole, so a frame the window keeps is always the
    // game's own.
    void SetLastFrameKept(bool kept) override { top->SetLastFrameKept(kept); }
    std::optional<sf::IntRect> ChangedArea() const override { return top->ChangedArea(); }

  private:
    void BackToGame();

    IGameMode& game;
    CViewerMode& viewer;
    IGameMode* top = &game;
    // The window and settings of the last Init, which the viewer takes as they are.
    sf::RenderWindow* window = nullptr;
    Settings settings;
};
