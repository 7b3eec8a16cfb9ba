#include "common/Settings.h"

#include <ini.h>

#include <algorithm>
#include <array>
#include <boost/lexical_cast/try_lexical_convert.hpp>
#include <cctype>
#include <cstring>
#include <iostream>
#include <optional>
#include <unordered_map>

#include "common/Clamp32.h"
#include "common/ExecutablePath.h"
#include "common/SettingsFileLines.h"
#include "common/WindowLimits.h"

namespace {

struct KeyName {
    const char* section;
    const char* key;
};

// Every key, in the order in which it is read and reported.
#define SETTINGS_KEY_NAME(section, key, field, value) KeyName{#section, #key},
constexpr KeyName kKeys[] = {KeyName{"GameLogic", "HighlightFiefOnHover"},
                             KeyName{"GameLogic", "UsePromotionalCards"},
                             SETTINGS_INT_KEYS(SETTINGS_KEY_NAME)};
#undef SETTINGS_KEY_NAME
constexpr size_t kKeyCount = std::size(kKeys);

// The longest line read whole, in bytes; a longer one is cut there and marked, so that a value
// it cuts is never taken for a shorter number. The INI reader holds lines of 199 bytes.
constexpr size_t kLongestLine = 198;
constexpr char kCutMark = '\x7F';

// Section and key names compare without regard to case, as in the usual INI readers.
std::string LookupName(std::string_view section, std::string_view key) {
    std::string name;
    name.reserve(section.size() + 1 + key.size());
    for (unsigned char c : section) {
        name += static_cast<char>(std::tolower(c));
    }
    name += '\n';
    for (unsigned char c : key) {
        name += static_cast<char>(std::tolower(c));
    }
    return name;
}

size_t KeyIndex(const char* section, const char* key) {
    static const std::unordered_map<std::string, size_t> kIndexes = [] {
        std::unordered_map<std::string, size_t> indexes;
        for (size_t i = 0; i < kKeyCount; ++i) {
            indexes.emplace(LookupName(kKeys[i].section, kKeys[i].key), i);
        }
        return indexes;
    }();
    auto found = kIndexes.find(LookupName(section, key));
    return found == kIndexes.end() ? kKeyCount : found->second;
}

// The value texts of the program's own keys; every other key of the file is passed over, so
// a file of millions of keys costs no more memory than one of ours.
using ValueTexts = std::array<std::optional<std::string>, kKeyCount>;

int KeepValue(void* user, const char* section, const char* key, const char* value) {
    auto& texts = *static_cast<ValueTexts*>(user);
    const size_t index = KeyIndex(section, key);
    // The first occurrence of a key wins.
    if (index < kKeyCount && !texts[index]) {
        texts[index] = value;
    }
    return 1;
}

struct LineSource {
    explicit LineSource(const std::string& path) : lines(path) {}

    SettingsFileLines lines;
    bool started = false;
    std::string line;
};

// Hands the INI reader one line at a time.
char* ReadLine(char* out, int room, void* stream) {
    auto& source = *static_cast<LineSource*>(stream);
    // The reader drops a byte-order mark at the start of its first line. The file's own mark is
    // gone already; a second one is text, so the first line it gets is an empty one.
    if (!source.started) {
        source.started = true;
        out[0] = '\0';
        return out;
    }
    // Room for the line, its mark and the end of the text.
    bool cut = false;
    if (room < 3 ||
        !source.lines.Next(source.line, std::min<size_t>(kLongestLine, room - 2), cut)) {
        return nullptr;
    }
    if (cut) {
        source.line += kCutMark;
    }
    std::memcpy(out, source.line.c_str(), source.line.size() + 1);
    return out;
}

const char* ProblemText(const SettingsFileLines& lines) {
    switch (lines.Problem()) {
        case SettingsFileProblem::PermissionDenied:
            return "permission denied";
        case SettingsFileProblem::NotAFile:
            return "it is not a file";
        case SettingsFileProblem::NotUtf8:
            return "it is not UTF-8 text";
        case SettingsFileProblem::NotUtf16:
            return "it is not UTF-16 text";
        case SettingsFileProblem::ReadError:
            return lines.Detail().c_str();
        case SettingsFileProblem::None:
            break;
    }
    return "";
}

// The value texts of the file's keys; none, after a message, when the file is there but cannot
// be read.
ValueTexts ReadValueTexts(const std::string& path) {
    ValueTexts texts;
    LineSource source(path);
    if (source.lines.Problem() == SettingsFileProblem::None) {
        ini_parse_stream(ReadLine, &source, KeepValue, &texts);
    }
    if (source.lines.Problem() != SettingsFileProblem::None) {
        std::cerr << "Settings file " << path
                  << " was found but could not be read: " << ProblemText(source.lines) << '\n';
        texts = {};
    }
    return texts;
}

// Reads the keys one after another, in table order, each into its field when its value is a
// decimal 32-bit integer that the key can take, and names every other key on standard error.
class KeyReader {
  public:
    explicit KeyReader(ValueTexts texts) : texts(std::move(texts)) {}

    template <typename Acceptable>
    void Read(int32_t& field, Acceptable acceptable) {
        const size_t index = next++;
        const std::optional<std::string>& text = texts[index];
        int32_t number = 0;
        if (!text || text->empty() || !boost::conversion::try_lexical_convert(*text, number) ||
            !acceptable(number)) {
            std::cerr << "Failed to load setting: " << kKeys[index].key << '\n';
            return;
        }
        field = number;
    }

    void Read(int32_t& field) {
        Read(field, [](int32_t) { return true; });
    }

    void Read(bool& field) {
        int32_t number = field;
        Read(number);
        field = number != 0;
    }

  private:
    ValueTexts texts;
    size_t next = 0;
};

}  // namespace

bool LoadSettingsFile(Settings& settings, const std::string& path) {
    KeyReader reader(ReadValueTexts(path));
    reader.Read(settings.HighlightFiefOnHover);
    reader.Read(settings.UsePromotionalCards);

    // The board's size is read in place of its far edge, then turned into that edge.
    int32_t fieldWidth = 700;
    int32_t fieldHeight = 669;
    auto windowSide = [](int32_t side) { return IsShowableWindowSide(side); };
#define SETTINGS_READ(section, key, field, value)                        \
    if constexpr (std::string_view(#key) == "FieldWidth") {              \
        reader.Read(fieldWidth);                                         \
    } else if constexpr (std::string_view(#key) == "FieldHeight") {      \
        reader.Read(fieldHeight);                                        \
    } else if constexpr (std::string_view(#key).starts_with("Window")) { \
        reader.Read(settings.field, windowSide);                         \
    } else {                                                             \
        reader.Read(settings.field);                                     \
    }
    SETTINGS_INT_KEYS(SETTINGS_READ)
#undef SETTINGS_READ
    settings.FieldRight = ClampTo32(int64_t{settings.FieldXOffset} + fieldWidth);
    settings.FieldBottom = ClampTo32(int64_t{settings.FieldYOffset} + fieldHeight);
    return true;
}

bool LoadSettings(Settings& settings) {
    return LoadSettingsFile(settings, ExecutableDirectory() + "/settings.ini");
}
