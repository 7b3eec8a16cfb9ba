// The entry of every test program: the tests run with a home folder of their own, made fresh for
// each run and removed after it, so that nothing they start reads or writes the user's files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    char pattern[] = "/tmp/quendrel-test-home-XXXXXX";
    const char* home = mkdtemp(pattern);
    if (home == nullptr) {
        return 1;
    }
    setenv("HOME", home, 1);
    setenv("XDG_STATE_HOME", (std::string(home) + "/.local/state").c_str(), 1);
    // GTK's file chooser keeps where it was through the desktop's settings: in memory alone, the
    // tests change no one's settings and start no settings service.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    const int result = RUN_ALL_TESTS();
    std::error_code error;
    std::filesystem::remove_all(home, error);
    return result;
}
