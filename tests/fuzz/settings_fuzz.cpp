// Any bytes as settings.ini. The loader must always succeed, name only real keys, each at most
// once and in the order it reads them, and leave every key it names at its default.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/Settings.h"

namespace {

// One key of the file and the field it loads into: an integer field or one of the switches.
struct Key {
    std::string_view name;
    int32_t Settings::*number = nullptr;
    int32_t fallback = 0;
    bool Settings::*toggle = nullptr;
};

#define FUZZ_KEY(section, key, field, value) Key{#key, &Settings::field, value},
const std::vector<Key> kKeys = {
    Key{"HighlightFiefOnHover", nullptr, 1, &Settings::HighlightFiefOnHover},
    Key{"UsePromotionalCards", nullptr, 1, &Settings::UsePromotionalCards},
    SETTINGS_INT_KEYS(FUZZ_KEY)};
#undef FUZZ_KEY

int32_t ValueOf(const Key& key, const Settings& settings) {
    return key.number != nullptr ? settings.*key.number : settings.*key.toggle;
}

// A far edge of the board: its offset plus the built-in size, within 32 bits.
int32_t EdgeOf(int32_t offset, int64_t size) {
    return static_cast<int32_t>(std::clamp<int64_t>(offset + size, INT32_MIN, INT32_MAX));
}

// What a key that failed to load leaves in its field.
int32_t DefaultOf(const Key& key, const Settings& settings) {
    if (key.name == "FieldWidth") {
        return EdgeOf(settings.FieldXOffset, 700);
    }
    if (key.name == "FieldHeight") {
        return EdgeOf(settings.FieldYOffset, 669);
    }
    return key.fallback;
}

constexpr std::string_view kMessage = "Failed to load setting: ";

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "settings fuzz: %s\n", what);
        std::abort();
    }
}

// The file the loader reads: an anonymous in-memory file, rewritten for every input.
const std::string& InputPath(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("settings.ini", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    Require(fd >= 0 && ftruncate(fd, 0) == 0, "cannot make the input file");
    Require(size == 0 || pwrite(fd, data, size, 0) == static_cast<ssize_t>(size),
            "cannot write the input file");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = InputPath(data, size);
    std::ostringstream errors;
    std::streambuf* standardError = std::cerr.rdbuf(errors.rdbuf());
    Settings settings;
    bool loaded = LoadSettingsFile(settings, path);
    std::cerr.rdbuf(standardError);
    Require(loaded, "the loader reported failure");

    std::string_view written = errors.view();
    size_t next = 0;  // keys before this one in table order cannot be named any more
    while (!written.empty()) {
        Require(written.starts_with(kMessage), "standard error holds something else");
        written.remove_prefix(kMessage.size());
        size_t end = std::min(written.find(kMessage), written.size());
        std::string_view name = written.substr(0, end);
        written.remove_prefix(end);
        while (next < kKeys.size() && kKeys[next].name != name) {
            ++next;
        }
        Require(next < kKeys.size(), "an unknown key, a repeat, or a key out of order was named");
        Require(ValueOf(kKeys[next], settings) == DefaultOf(kKeys[next], settings),
                "a key that failed to load lost its default");
        ++next;
    }
    return 0;
}
