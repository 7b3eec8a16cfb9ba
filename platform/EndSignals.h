#pragma once

// A logout (SIGTERM), a closed terminal (SIGHUP) and Ctrl+C (SIGINT) ask the program to end as
// the Exit button's Yes does, so that the game is saved with its play time. GLib's handler
// only notes the signal; GLib's main context, which the main loop's wait and every modal
// dialog's run go through, then wakes and runs the rest outside the signal.
void ListenForEndSignals();

// True once one of these signals arrived.
bool EndRequested();
