#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <cstdint>
#include <optional>

#include "common/Settings.h"

// The id of a game mode, which is also what HandleEvent answers: the mode that should run next.
using GameModeId = int32_t;

namespace GameMode {
constexpr GameModeId kAbort = 0;     // leave the program at once
constexpr GameModeId kMainMode = 2;  // the main game mode; answering it means "stay"
constexpr GameModeId kViewer = 3;    // a recorded game shown over the game in progress
constexpr GameModeId kQuit = 4;      // close the window and end normally
}  // namespace GameMode

// What the main loop knows of a game mode.
class IGameMode {
  public:
    virtual void Init(sf::RenderWindow& window, const Settings& settings) = 0;
    virtual void Deinit() = 0;
    virtual void DrawBackground(sf::RenderWindow& window) = 0;
    virtual void Draw(sf::RenderWindow& window) = 0;
    virtual GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow& window) = 0;
    virtual GameModeId GetModeId() = 0;
    // True when the window no longer shows the mode as it is: what a frame would show changed
    // since the last one, or the mode waits for a number of frames. The loop draws only then, or
    // when the window lost its picture.
    virtual bool FrameOutdated() = 0;
    // How long, in milliseconds, until what a frame shows changes by itself with nothing
    // happening, as a game played back moves on; none while it changes only when something
    // happens. The loop sleeps no longer than that.
    virtual std::optional<uint32_t> MillisecondsToNextChange() { return std::nullopt; }
    // The mode shows again after another mode was shown over it, which may have changed what
    // the mode keeps up outside the window, such as the score sheet.
    virtual void Uncovered() {}
    // Told before a frame is drawn: the window still holds the frame drawn last, so the frame may
    // draw only what changed since. Where the window cannot show part of a frame it never is.
    virtual void SetLastFrameKept(bool /*kept*/) {}
    // The window pixels that the frame drawn last changed, which the loop shows; none when the
    // frame is new throughout, and shown whole.
    virtual std::optional<sf::IntRect> ChangedArea() const { return std::nullopt; }
    virtual ~IGameMode() = default;
};
