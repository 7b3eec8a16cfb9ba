#pragma once

#include <string>

// Whether the X display that DISPLAY names can be opened and draws with OpenGL (has GLX). The
// window library ends the whole process when it cannot open the display, and crashes on one
// without GLX, so this is asked before any window is made; `problem` then says what is missing.
bool DisplayCanShowWindows(std::string& problem);
