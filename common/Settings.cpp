#include "common/Settings.h"

#include <ini.h>

#include <algorithm>
#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <cctype>
#include <iostream>
#include <map>

#include "common/ExecutablePath.h"

namespace {

// Section and key names compare without regard to case, as in the usual INI readers.
std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string LookupName(const char* section, const char* key) {
    return Lowercase(section) + '\n' + Lowercase(key);
}

// The longest value text that is read of a key; longer values are cut, as a fixed read buffer
// would.
constexpr size_t kMaxValueLength = 511;

using ValueTexts = std::map<std::string, std::string>;

int CollectValue(void* user, const char* section, const char* key, const char* value) {
    auto& values = *static_cast<ValueTexts*>(user);
    // The first occurrence of a key wins.
    values.emplace(LookupName(section, key), std::string(value).substr(0, kMaxValueLength));
    return 1;
}

// The integer value of a key, or nothing (after the message) when it is missing, empty or not a
// decimal 32-bit integer.
bool ReadInt(const ValueTexts& values, const char* section, const char* key, int32_t& out) {
    auto found = values.find(LookupName(section, key));
    int32_t number = 0;
    if (found == values.end() || found->second.empty() ||
        !boost::conversion::try_lexical_convert(found->second, number)) {
        std::cerr << "Failed to load setting: " << key << std::flush;
        return false;
    }
    out = number;
    return true;
}

// The far edge of the board, stopped at the limits of 32 bits when offset and size together do
// not fit.
int32_t FarEdge(int32_t offset, int32_t size) {
    int64_t edge = int64_t{offset} + size;
    return static_cast<int32_t>(std::clamp<int64_t>(edge, INT32_MIN, INT32_MAX));
}

void ReadSwitch(const ValueTexts& values, const char* key, bool& out) {
    int32_t number = 0;
    if (ReadInt(values, "GameLogic", key, number)) {
        out = number != 0;
    }
}

}  // namespace

bool LoadSettingsFile(Settings& settings, const std::string& path) {
    ValueTexts values;
    // A file that cannot be opened leaves every key missing.
    ini_parse(path.c_str(), CollectValue, &values);

    ReadSwitch(values, "HighlightFiefOnHover", settings.HighlightFiefOnHover);
    ReadSwitch(values, "UsePromotionalCards", settings.UsePromotionalCards);

    // The board's size is read in the slot of its far edge, then turned into that edge.
    int32_t fieldWidth = 700;
    int32_t fieldHeight = 669;
#define SETTINGS_READ(section, key, field, value) \
    ReadInt(values, #section, #key, SettingsSlot(settings.field, #key, fieldWidth, fieldHeight));
    auto SettingsSlot = [](int32_t& field, const char* key, int32_t& width,
                           int32_t& height) -> int32_t& {
        std::string name = key;
        return name == "FieldWidth" ? width : name == "FieldHeight" ? height : field;
    };
    SETTINGS_INT_KEYS(SETTINGS_READ)
#undef SETTINGS_READ
    settings.FieldRight = FarEdge(settings.FieldXOffset, fieldWidth);
    settings.FieldBottom = FarEdge(settings.FieldYOffset, fieldHeight);
    return true;
}

bool LoadSettings(Settings& settings) {
    return LoadSettingsFile(settings, ExecutableDirectory() + "/settings.ini");
}
