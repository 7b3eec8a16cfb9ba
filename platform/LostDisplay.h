#pragma once

#include <functional>

// When the connection to the X server breaks, Xlib calls a handler and then ends the program
// with status 1; GDK's handler does the same with a message of its own. Ours runs `keepGame`
// instead, says on the standard error what happened, and ends the program with `exitStatus`.
// Nothing is torn down on the way out: every drawing call would fail without the server.
void EndOnLostDisplay(std::function<void()> keepGame, int exitStatus);

// GDK puts its own handler in place when GTK starts; this puts ours back, if there is one.
void RestoreLostDisplayHandler();
