#pragma once

#include <string>

// The directory of the running executable, without a trailing slash; empty when it cannot be
// found.
std::string ExecutableDirectory();
