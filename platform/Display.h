#pragma once

#include <string>

struct _XDisplay;

// Whether the X display that DISPLAY names can be opened and draws with OpenGL (has GLX). The
// window library ends the whole process when it cannot open the display, and crashes on one
// without GLX, so this is asked before any window is made; `problem` then says what is missing.
//
// The check's connection stays open until `Release`: an X server resets itself when its last
// client leaves, and a connection opened during the reset fails, so on a server with no other
// client the window library's own connection, opened just after the check, would find it
// resetting and end the process. Release once the window library holds its connection.
class DisplayCheck {
  public:
    DisplayCheck() = default;
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
    ~DisplayCheck() { Release(); }

    bool CanShowWindows(std::string& problem);
    void Release();

  private:
    _XDisplay* display_ = nullptr;
};
