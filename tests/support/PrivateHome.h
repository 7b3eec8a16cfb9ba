#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A home and a state folder of the test's own, named in HOME and XDG_STATE_HOME while it lives
// and removed with it: whatever the game keeps for its user stays out of the real user's files.
class PrivateHome {
  public:
    explicit PrivateHome(const std::string& name)
        : folder(std::filesystem::temp_directory_path() /
                 ("quendrel-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder / "state");
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    }
    ~PrivateHome() { std::filesystem::remove_all(folder); }
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

    const std::filesystem::path folder;
};
