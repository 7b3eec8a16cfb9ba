#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Sleep.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>

#include "game/GameTable.h"
#include "platform/FramePresenter.h"
#include "support/PointerLock.h"

// Frames of a game at the table drawn as the main loop draws them, with the real pointer of the
// display at a chosen place, and read back.

// Waits until the window manager has put the new window where it stays, so that a pointer
// placed relative to it stays there.
inline void WaitUntilWindowStill(sf::RenderWindow& window) {
    sf::Vector2i last = window.getPosition();
    for (int still = 0, tries = 0; still < 3 && tries < 100; ++tries) {
        sf::sleep(sf::milliseconds(15));
        sf::Event event;
        while (window.pollEvent(event)) {
        }
        sf::Vector2i now = window.getPosition();
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

// Somewhere outside the window, where nothing follows the pointer.
inline const sf::Vector2i kAway(-60, -60);

// Draws one frame of `mode` as the main loop does, with the pointer at a place relative to the
// window, shows it (whole, or through `presenter` where it changed when one is given), and reads
// it back. Other programs on the display may move the pointer too: a frame during which it moved
// is drawn again, up to `attempts` times in all. A frame that itself moves the game on (the one
// after which the end of the game opens) must be drawn once only.
inline sf::Image DrawAndShowFrame(sf::RenderWindow& window, IGameMode& mode, sf::Vector2i pointer,
                                  int attempts, FramePresenter* presenter) {
    WaitUntilWindowStill(window);
    sf::Texture frame;
    frame.create(window.getSize().x, window.getSize().y);
    PointerLock lock;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        sf::Mouse::setPosition(pointer, window);
        if (presenter != nullptr) {
            mode.SetLastFrameKept(presenter->FrameKept());
        }
        mode.DrawBackground(window);
        mode.Draw(window);
        frame.update(window);
        if (presenter != nullptr) {
            presenter->Present(mode.ChangedArea());
        } else {
            window.display();
        }
        if (sf::Mouse::getPosition(window) == pointer) {
            break;
        }
    }
    return frame.copyToImage();
}

// A frame drawn whole and shown whole.
inline sf::Image DrawFrame(sf::RenderWindow& window, IGameMode& mode, sf::Vector2i pointer,
                           int attempts = 20) {
    return DrawAndShowFrame(window, mode, pointer, attempts, nullptr);
}

inline sf::Image DrawFrame(GameTable& table, sf::Vector2i pointer, int attempts = 20) {
    return DrawFrame(table.window, table.mode, pointer, attempts);
}

// A frame drawn as on a display that shows part of a frame: over the last frame, where the
// window kept it, drawing only what changed.
inline sf::Image DrawOverLastFrame(sf::RenderWindow& window, IGameMode& mode,
                                   FramePresenter& presenter, sf::Vector2i pointer) {
    return DrawAndShowFrame(window, mode, pointer, 20, &presenter);
}

inline sf::Image DrawOverLastFrame(GameTable& table, FramePresenter& presenter,
                                   sf::Vector2i pointer) {
    return DrawOverLastFrame(table.window, table.mode, presenter, pointer);
}
