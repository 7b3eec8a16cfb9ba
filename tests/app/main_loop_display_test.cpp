#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <deque>
#include <string>
#include <vector>

#include "app/ExitCode.h"
#include "app/MainLoop.h"
#include "support/ScriptedUserInterface.h"
#include "support/WindowRequests.h"

namespace {

// A mode that records what the loop calls, asks for the window to be closed on its first frame
// and after each close event it sees, and answers each event with the next scripted result.
class RecordingMode : public IGameMode {
  public:
    explicit RecordingMode(std::deque<GameModeId> results) : results(std::move(results)) {}

    void Init(sf::RenderWindow&, const Settings&) override { calls.push_back("Init"); }
    void Deinit() override { calls.push_back("Deinit"); }
    void DrawBackground(sf::RenderWindow&) override { calls.push_back("DrawBackground"); }
    void Draw(sf::RenderWindow& window) override {
        calls.push_back("Draw");
        if (closeRequestDue && window.isOpen()) {
            closeRequestDue = false;
            RequestClose(window.getSystemHandle());
        }
    }
    GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow&) override {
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

    std::vector<std::string> calls;

  private:
    std::deque<GameModeId> results;
    bool closeRequestDue = true;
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

}  // namespace
