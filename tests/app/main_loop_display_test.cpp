#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Sleep.hpp>
#include <atomic>
#include <deque>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/ExitCode.h"
#include "app/MainLoop.h"
#include "support/ScriptedUserInterface.h"
#include "support/WindowRequests.h"

namespace {

// A mode that records what the loop calls, asks for the window to be closed on its first frame
// and after each close event it sees, answers each event with the next scripted result, and
// wants a frame after every event.
class RecordingMode : public IGameMode {
  public:
    explicit RecordingMode(std::deque<GameModeId> results) : results(std::move(results)) {}

    void Init(sf::RenderWindow&, const Settings&) override { calls.push_back("Init"); }
    void Deinit() override { calls.push_back("Deinit"); }
    void DrawBackground(sf::RenderWindow&) override { calls.push_back("DrawBackground"); }
    void Draw(sf::RenderWindow& window) override {
        calls.push_back("Draw");
        outdated = false;
        if (closeRequestDue && window.isOpen()) {
            closeRequestDue = false;
            RequestClose(window.getSystemHandle());
        }
    }
    GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow&) override {
        outdated = true;
        if (event.type != sf::Event::Closed) {
            return GameMode::kMainMode;
        }
        calls.push_back("HandleEvent");
        closeRequestDue = true;
        GameModeId result = results.empty() ? GameMode::kMainMode : results.front();
        if (!results.empty()) {
            results.pop_front();
        }
        return result;
    }
    GameModeId GetModeId() override { return GameMode::kMainMode; }
    bool FrameOutdated() override { return outdated; }

    std::vector<std::string> calls;

  private:
    std::deque<GameModeId> results;
    bool closeRequestDue = true;
    bool outdated = true;
};

struct LoopRun {
    int exitCode;
    bool windowOpen;
};

LoopRun RunLoop(RecordingMode& mode, ScriptedUserInterface& ui) {
    sf::RenderWindow window(sf::VideoMode(200, 100), "loop test");
    int exitCode = RunMainLoop(window, mode, Settings(), ui);
    return {exitCode, window.isOpen()};
}

// A mode that wants a number of frames whatever happens and none after them, and counts the
// frames it draws and the pointer moves it is handed. Another thread reads the counts.
class FrameCountingMode : public IGameMode {
  public:
    explicit FrameCountingMode(int wanted) : wanted(wanted) {}

    void Init(sf::RenderWindow&, const Settings&) override {}
    void Deinit() override {}
    void DrawBackground(sf::RenderWindow&) override {}
    void Draw(sf::RenderWindow&) override {
        ++frames;
        if (wanted > 0) {
            --wanted;
        }
    }
    GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow&) override {
        if (event.type == sf::Event::MouseMoved) {
            ++pointerMoves;
        }
        return GameMode::kMainMode;
    }
    GameModeId GetModeId() override { return GameMode::kMainMode; }
    bool FrameOutdated() override { return wanted > 0; }

    std::atomic<int> frames = 0;
    std::atomic<int> pointerMoves = 0;

  private:
    int wanted;
};

// Runs the loop over a mode while `player` acts on the window from another thread; the close
// request that ends the run is answered Yes. The loop's longest sleep is longer than the whole
// test, so that whatever it draws it draws for what happened.
void RunLoopWith(IGameMode& mode, const std::function<void(sf::WindowHandle)>& player) {
    ScriptedUserInterface ui;
    ui.Answer(MessageAnswer::Yes);
    sf::RenderWindow window(sf::VideoMode(200, 100), "loop test");
    std::thread playing(player, window.getSystemHandle());
    EXPECT_EQ(RunMainLoop(window, mode, Settings(), ui, sf::seconds(60)), ExitCode::kNormal);
    playing.join();
}

// Waits until the condition holds, for at most a few seconds; answers whether it held.
bool WaitFor(const std::function<bool()>& condition) {
    sf::Clock waited;
    while (!condition()) {
        if (waited.getElapsedTime() > sf::seconds(5)) {
            return false;
        }
        sf::sleep(sf::milliseconds(5));
    }
    return true;
}

std::vector<std::string> Without(std::vector<std::string> calls, const std::string& name) {
    std::erase(calls, name);
    return calls;
}

TEST(MainLoop, QuitClosesTheWindowAndEndsNormally) {
    ScriptedUserInterface ui;
    ui.Answer(MessageAnswer::No);
    RecordingMode mode({GameMode::kQuit});
    LoopRun run = RunLoop(mode, ui);
    EXPECT_EQ(run.exitCode, ExitCode::kNormal);
    EXPECT_FALSE(run.windowOpen);
    // The pass in which the window closed still draws; nothing is torn down by the loop.
    EXPECT_EQ(mode.calls, (std::vector<std::string>{"DrawBackground", "Draw", "HandleEvent",
                                                    "DrawBackground", "Draw"}));
}

TEST(MainLoop, AbortDeinitsAndEndsWithItsStatus) {
    ScriptedUserInterface ui;
    ui.Answer(MessageAnswer::Cancel);
    RecordingMode mode({GameMode::kAbort});
    LoopRun run = RunLoop(mode, ui);
    EXPECT_EQ(run.exitCode, ExitCode::kAborted);
    EXPECT_EQ(mode.calls.back(), "Deinit");
    EXPECT_EQ(Without(mode.calls, "DrawBackground"),
              (std::vector<std::string>{"Draw", "HandleEvent", "Deinit"}));
}

TEST(MainLoop, CloseQuestionAnsweredNoCancelThenYes) {
    ScriptedUserInterface ui;
    ui.Answer(MessageAnswer::No);
    ui.Answer(MessageAnswer::Cancel);
    ui.Answer(MessageAnswer::Yes);
    RecordingMode mode({GameMode::kMainMode, GameMode::kMainMode});
    LoopRun run = RunLoop(mode, ui);
    EXPECT_EQ(run.exitCode, ExitCode::kNormal);
    EXPECT_FALSE(run.windowOpen);
    // No and Cancel hand the close event on to the mode, which stays; Yes closes at once.
    EXPECT_EQ(
        Without(mode.calls, "DrawBackground"),
        (std::vector<std::string>{"Draw", "HandleEvent", "Draw", "HandleEvent", "Draw", "Draw"}));
    ASSERT_EQ(ui.Messages().size(), 3u);
    for (const auto& message : ui.Messages()) {
        EXPECT_EQ(message.text, L"Are you sure you want to end the game?");
        EXPECT_EQ(message.caption, L"Quendrel Companion App");
        EXPECT_EQ(message.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(message.icon, MessageIcon::Question);
    }
}

TEST(MainLoop, AnotherModeIdReinitialisesTheMode) {
    ScriptedUserInterface ui;
    ui.Answer(MessageAnswer::No);
    ui.Answer(MessageAnswer::No);
    RecordingMode mode({7, GameMode::kQuit});
    LoopRun run = RunLoop(mode, ui);
    EXPECT_EQ(run.exitCode, ExitCode::kNormal);
    EXPECT_EQ(Without(mode.calls, "DrawBackground"),
              (std::vector<std::string>{"Draw", "HandleEvent", "Deinit", "Init", "Draw",
                                        "HandleEvent", "Draw"}));
}

// The end of the game waits two frames with nothing happening in the window.
TEST(MainLoop, FramesTheModeWaitsForComeWithoutAnyEvent) {
    FrameCountingMode mode(3);
    bool allCame = false;
    RunLoopWith(mode, [&](sf::WindowHandle window) {
        allCame = WaitFor([&] { return mode.frames >= 3; });
        RequestClose(window);
    });
    EXPECT_TRUE(allCame);
}

TEST(MainLoop, PointerMovesThatChangeNothingDrawNothing) {
    FrameCountingMode mode(1);
    int framesBeforeMoves = 0;
    RunLoopWith(mode, [&](sf::WindowHandle window) {
        WaitFor([&] { return mode.frames >= 1; });
        framesBeforeMoves = mode.frames;
        for (int x = 10; x < 190; x += 10) {
            SendPointerMove(window, x, 50);
        }
        WaitFor([&] { return mode.pointerMoves >= 10; });
        RequestClose(window);
    });
    EXPECT_GE(mode.pointerMoves, 10);
    // Besides the frames before the moves only the pass that closes the window draws, and
    // possibly one more for a window manager that showed the window late.
    EXPECT_LE(mode.frames - framesBeforeMoves, 2);
}

}  // namespace
