#include "app/MainLoop.h"

#include <SFML/System/Clock.hpp>
#include <algorithm>
#include <optional>

#include "app/ExitCode.h"
#include "app/WindowEvents.h"
#include "platform/EndSignals.h"
#include "platform/FramePresenter.h"
#include "platform/WindowWaiter.h"

namespace {

// A frame is drawn only when the window would show something else than the last one, and no
// more often than a screen refreshes.
const sf::Time kFrameInterval = sf::microseconds(1000000 / 60);

}  // namespace

int RunMainLoop(sf::RenderWindow& window, IGameMode& mode, const Settings& settings,
                IUserInterface& ui, sf::Time longestWait) {
    WindowWaiter waiter(window);
    FramePresenter presenter(window);
    sf::Clock sinceFrame;
    bool repaint = true;  // the first frame, and after the window lost some of its picture
    while (window.isOpen()) {
        if (HandleWindowEvents(window, mode, settings, ui).aborted) {
            return ExitCode::kAborted;
        }
        // A logout, a closed terminal or Ctrl+C: the game mode saves the game as it ends.
        if (EndRequested() && window.isOpen()) {
            window.close();
        }
        repaint = waiter.TakeExposure() || repaint;
        const bool closed = !window.isOpen();
        // The pass in which the window closed still draws, into nothing.
        if (closed ||
            ((repaint || mode.FrameOutdated()) && sinceFrame.getElapsedTime() >= kFrameInterval)) {
            mode.SetLastFrameKept(presenter.FrameKept());
            mode.DrawBackground(window);
            mode.Draw(window);
            // A window that lost its picture is shown whole again.
            presenter.Present(repaint ? std::nullopt : mode.ChangedArea());
            repaint = false;
            sinceFrame.restart();
        }
        if (!closed) {
            const bool frameDue = repaint || mode.FrameOutdated();
            sf::Time wait = frameDue ? kFrameInterval - sinceFrame.getElapsedTime() : longestWait;
            // A game played back moves on by itself.
            if (const std::optional<uint32_t> change = mode.MillisecondsToNextChange()) {
                wait = std::min(wait, sf::milliseconds(static_cast<sf::Int32>(*change)));
            }
            waiter.Wait(wait);
        }
    }
    return ExitCode::kNormal;
}
