#pragma once

// Exit statuses of the program.
namespace ExitCode {
constexpr int kNormal = 0;
constexpr int kSettingsFailed = 103;
constexpr int kNoDisplay = 104;    // no desktop to show the window on
constexpr int kLostDisplay = 105;  // the connection to the X server broke; the game was saved
constexpr int kAborted = -101;     // a shell sees 155
}  // namespace ExitCode
