#include "app/MainLoop.h"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>

#include "app/ExitCode.h"
#include "app/StartMode.h"
#include "dialogs/Questions.h"

namespace {

// A frame is drawn only after something happened, and no more often than a screen refreshes:
// an untouched window costs next to nothing, and a moving pointer no more than the screen shows.
const sf::Time kFrameInterval = sf::microseconds(1000000 / 60);
// While waiting, the loop still looks for events and gives the toolkit its work this often.
const sf::Time kWaitStep = sf::milliseconds(10);

}  // namespace

int RunMainLoop(sf::RenderWindow& window, IGameMode& mode, const Settings& settings,
                IUserInterface& ui) {
    sf::Event event;
    sf::Clock sinceFrame;
    bool frameDue = true;  // the first frame shows the game
    while (window.isOpen()) {
        while (window.pollEvent(event)) {
            frameDue = true;
            if (event.type == sf::Event::Closed && UserConfirmsEndOfGame(ui)) {
                window.close();
                break;
            }
            GameModeId next = mode.HandleEvent(event, window);
            if (next == GameMode::kQuit) {
                window.close();
                break;
            }
            if (next != mode.GetModeId()) {
                mode.Deinit();
                if (next == GameMode::kAbort) {
                    return ExitCode::kAborted;
                }
                StartMode(mode, window, settings);
            }
        }
        ui.DispatchPendingWork();
        frameDue = frameDue || mode.WantsNextFrame();
        const sf::Time untilFrame = kFrameInterval - sinceFrame.getElapsedTime();
        if (!frameDue || (window.isOpen() && untilFrame > sf::Time::Zero)) {
            sf::sleep(frameDue ? std::min(untilFrame, kWaitStep) : kWaitStep);
            continue;
        }
        // The pass in which the window closed still draws, into nothing.
        mode.DrawBackground(window);
        mode.Draw(window);
        window.display();
        frameDue = false;
        sinceFrame.restart();
    }
    return ExitCode::kNormal;
}
