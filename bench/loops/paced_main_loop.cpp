// The main loop before it slept until something happened, kept to measure the program against:
// it looks for events every 10 ms and draws a frame after every event, at most 60 times a
// second. tools/bench-cpu.sh builds the program with this file in place of app/MainLoop.cpp.
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <algorithm>

#include "app/ExitCode.h"
#include "app/MainLoop.h"
#include "app/WindowEvents.h"
#include "platform/gtk/GtkSession.h"

namespace {
const sf::Time kFrameInterval = sf::microseconds(1000000 / 60);
const sf::Time kWaitStep = sf::milliseconds(10);
}  // namespace

int RunMainLoop(sf::RenderWindow& window, IGameMode& mode, const Settings& settings,
                IUserInterface& ui, sf::Time) {
    sf::Clock sinceFrame;
    bool frameDue = true;
    while (window.isOpen()) {
        const HandledEvents handled = HandleWindowEvents(window, mode, settings, ui);
        if (handled.aborted) {
            return ExitCode::kAborted;
        }
        DispatchPendingGtkWork();
        frameDue = frameDue || handled.count > 0 || mode.FrameOutdated();
        const sf::Time untilFrame = kFrameInterval - sinceFrame.getElapsedTime();
        if (!frameDue || (window.isOpen() && untilFrame > sf::Time::Zero)) {
            sf::sleep(frameDue ? std::min(untilFrame, kWaitStep) : kWaitStep);
            continue;
        }
        mode.DrawBackground(window);
        mode.Draw(window);
        window.display();
        frameDue = false;
        sinceFrame.restart();
    }
    return ExitCode::kNormal;
}
