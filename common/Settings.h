#pragma once

#include <cstdint>
#include <string>

#include "common/SettingsKeys.h"

// Options and the whole screen layout. A plain value: copied whole, never shared by pointer.
// Every integer is in pixels of the window or of the sprite atlas, (0, 0) at the top left.
struct Settings {
    bool HighlightFiefOnHover = true;
    bool UsePromotionalCards = true;
#define SETTINGS_FIELD(section, key, field, value) int32_t field = value;
    SETTINGS_INT_KEYS(SETTINGS_FIELD)
#undef SETTINGS_FIELD

    bool operator==(const Settings&) const = default;
};

// Overrides the fields of `settings` from the file at `path`. A missing file, section, key or
// value, or a value that is not a decimal 32-bit integer, keeps the field's value and writes
// "Failed to load setting: " with the key name to standard error. Always returns true.
bool LoadSettingsFile(Settings& settings, const std::string& path);

// Loads settings.ini from the directory of the running executable.
bool LoadSettings(Settings& settings);
