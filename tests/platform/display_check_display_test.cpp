#include <gtest/gtest.h>
// After GoogleTest, whose names Xlib's macros would change.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Display.h"

extern char** environ;

namespace {

// An X server of the test's own with no other client, as a player's display can be when the
// program is the first thing started on it: such a server resets itself whenever its last
// client leaves.
class LoneXServer {
  public:
    LoneXServer() {
        int ends[2];
        if (pipe(ends) != 0) {
            return;
        }
        const std::string writeEnd = std::to_string(ends[1]);
        const char* arguments[] = {"Xvfb",      "-displayfd", writeEnd.c_str(),
                                   "-screen",   "0",          "640x480x24",
                                   "-nolisten", "tcp",        nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const bool started = posix_spawnp(&server_, "Xvfb", &actions, nullptr,
                                          const_cast<char* const*>(arguments), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (!started) {
            server_ = 0;
            close(ends[0]);
            return;
        }
        // The server writes its display's number once it takes connections.
        FILE* numbers = fdopen(ends[0], "r");
        int number = -1;
        if (std::fscanf(numbers, "%d", &number) == 1) {
            name_ = ":" + std::to_string(number);
        }
        std::fclose(numbers);
    }
    ~LoneXServer() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    const std::string& Name() const { return name_; }

  private:
    pid_t server_ = 0;
    std::string name_;
};

// The window library opens its own connection right after the check and ends the whole process
// when that fails: with the check's connection already closed, the lone server would be resetting
// at that moment now and then (three starts in a hundred on a quiet machine).
TEST(DisplayCheck, HoldsTheServerUntilTheNextConnectionIsOpen) {
    LoneXServer server;
    ASSERT_FALSE(server.Name().empty()) << "Xvfb did not start";
    const char* before = std::getenv("DISPLAY");
    const std::string testsDisplay = before == nullptr ? "" : before;
    setenv("DISPLAY", server.Name().c_str(), 1);

    constexpr int kStarts = 200;
    int checked = 0;
    int failedAfterTheCheck = 0;
    for (int start = 0; start < kStarts; ++start) {
        DisplayCheck check;
        std::string problem;
        // The check itself may meet the reset of the last round's leaving; a start that cannot
        // reach the display says so and ends, which is not what this test is about.
        if (!check.CanShowWindows(problem)) {
            continue;
        }
        ++checked;
        Display* windowLibrarys = XOpenDisplay(server.Name().c_str());
        check.Release();
        if (windowLibrarys == nullptr) {
            ++failedAfterTheCheck;
        } else {
            XCloseDisplay(windowLibrarys);
        }
    }
    setenv("DISPLAY", testsDisplay.c_str(), 1);
    EXPECT_GT(checked, kStarts / 2) << checked;
    EXPECT_EQ(failedAfterTheCheck, 0) << "of " << checked << " checked starts";
}

}  // namespace
