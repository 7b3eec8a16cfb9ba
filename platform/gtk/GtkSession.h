#pragma once

// Starts GTK once, on first use, without letting it take over the program's loop: GDK speaks X11
// like the game window, and the C locale stays in force for numbers.
void EnsureGtkStarted();

// True once GTK has been started.
bool GtkStarted();

// Runs GLib's pending work without waiting, so that the program stays reachable for the
// accessibility bus and the window manager between dialogs.
void DispatchPendingGtkWork();
