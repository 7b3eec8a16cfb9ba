// Any bytes as settings.ini. The loader must always succeed, load exactly the values that the
// small reader below finds in the file, and name on standard error exactly the keys it did not
// load, each on a line of its own, after one line that says so when the file is not text it
// reads. The reader is written after the file's rules, apart from the program's loader:
// - The file is UTF-8, with or without a byte-order mark, or UTF-16 with its mark. A NUL or
//   anything that is not text in that encoding makes the whole file unreadable.
// - Lines end at a line feed. Blanks (space, tab, CR, VT, FF) at both ends do not count. A line
//   is read to its first 198 bytes (whole characters); a value that does not end within them,
//   by the end of the line or by a comment, is not valid.
// - A line that starts with ';' or '#' is a comment. "[name]" starts a section; without its ']'
//   the line counts for nothing. Otherwise "key=value" or "key:value": the first '=' or ':'
//   parts the key from the value; a ';' after a blank starts a comment, in the key (then the
//   line counts for nothing) or in the value.
// - Sections and keys are found without regard to case; the first value of a key counts. A value
//   is an optional sign and decimal digits within 32 bits; window sides lie in 1..8192.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/Settings.h"

namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "settings fuzz: %s\n", what);
        std::abort();
    }
}

// The characters of the file, or nothing when it is not text the program reads.
std::optional<std::u32string> Characters(std::string_view bytes) {
    std::u32string text;
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    if (bytes.size() >= 2 && (byte(0) == 0xFF || byte(0) == 0xFE) && byte(0) + byte(1) == 0x1FD) {
        const bool little = byte(0) == 0xFF;
        if (bytes.size() % 2 != 0) {
            return std::nullopt;
        }
        for (size_t i = 2; i < bytes.size(); i += 2) {
            char32_t unit = little ? byte(i) + 256 * byte(i + 1) : 256 * byte(i) + byte(i + 1);
            if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < bytes.size()) {
                char32_t low =
                    little ? byte(i + 2) + 256 * byte(i + 3) : 256 * byte(i + 2) + byte(i + 3);
                if (low >= 0xDC00 && low < 0xE000) {
                    text += 0x10000 + (unit - 0xD800) * 0x400 + (low - 0xDC00);
                    i += 2;
                    continue;
                }
            }
            if (unit == 0 || (unit >= 0xD800 && unit < 0xE000)) {
                return std::nullopt;
            }
            text += unit;
        }
        return text;
    }
    size_t i = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (i < bytes.size()) {
        const unsigned char lead = byte(i);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        if (length == 0 || i + length > bytes.size()) {
            return std::nullopt;
        }
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            if (byte(i + k) >> 6 != 2) {
                return std::nullopt;
            }
            code = code * 64 + (byte(i + k) & 0x3F);
        }
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code == 0 || code < shortest[length] || code > 0x10FFFF ||
            (code >= 0xD800 && code < 0xE000)) {
            return std::nullopt;
        }
        text += code;
        i += length;
    }
    return text;
}

std::string Utf8(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out = {static_cast<char>(code)};
    } else if (code < 0x800) {
        out = {static_cast<char>(0xC0 + code / 64), static_cast<char>(0x80 + code % 64)};
    } else if (code < 0x10000) {
        out = {static_cast<char>(0xE0 + code / 4096), static_cast<char>(0x80 + code / 64 % 64),
               static_cast<char>(0x80 + code % 64)};
    } else {
        out = {static_cast<char>(0xF0 + code / 262144), static_cast<char>(0x80 + code / 4096 % 64),
               static_cast<char>(0x80 + code / 64 % 64), static_cast<char>(0x80 + code % 64)};
    }
    return out;
}

bool Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string Trimmed(std::string_view text) {
    while (!text.empty() && Blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && Blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// Where, from `from` on, the text has a ';' after a blank; npos when nowhere.
size_t CommentAt(std::string_view text, size_t from) {
    for (size_t i = from + 1; i < text.size(); ++i) {
        if (text[i] == ';' && Blank(text[i - 1])) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A value text that is not valid: a value cut by the end of a line that was too long.
constexpr std::string_view kCutValue = "cut";

// The first value text of every key of the file, by lowercase "section\nkey".
std::map<std::string, std::string> FirstValues(const std::u32string& text) {
    std::map<std::string, std::string> values;
    std::string section;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = std::min(text.find(U'\n', start), text.size());
        std::string line;
        bool cut = false;
        for (size_t i = start; i < end; ++i) {
            std::string character = Utf8(text[i]);
            if (line.empty() && character.size() == 1 && Blank(character[0])) {
                continue;
            }
            if (line.size() + character.size() > 198) {
                cut = true;
                break;
            }
            line += character;
        }
        start = end + 1;
        std::string_view l = line;
        if (l.empty() || l[0] == ';' || l[0] == '#') {
            continue;
        }
        if (l[0] == '[') {
            const size_t close = l.find(']');
            if (close != std::string_view::npos && close < CommentAt(l, 0)) {
                section = Lower(std::string(l.substr(1, close - 1)));
            }
            continue;
        }
        const size_t separator = l.find_first_of("=:");
        if (separator == std::string_view::npos || CommentAt(l, 0) < separator) {
            continue;
        }
        const size_t comment = CommentAt(l, separator + 1);
        std::string value = comment != std::string_view::npos
                                ? Trimmed(l.substr(separator + 1, comment - separator - 1))
                            : cut ? std::string(kCutValue)
                                  : Trimmed(l.substr(separator + 1));
        values.emplace(section + '\n' + Lower(Trimmed(l.substr(0, separator))), value);
    }
    return values;
}

std::optional<int32_t> Number(const std::string& text) {
    size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size()) {
        return std::nullopt;
    }
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), int64_t{1} << 40);
    }
    const int64_t value = text[0] == '-' ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// One key of the file and where it lands in the settings.
struct Key {
    Key(std::string_view section, std::string_view name, int32_t Settings::*number,
        bool Settings::*toggle = nullptr)
        : name(name),
          lookup(Lower(std::string(section)) + '\n' + Lower(std::string(name))),
          message("Failed to load setting: " + std::string(name) + "\n"),
          number(number),
          toggle(toggle) {}

    std::string_view name;
    std::string lookup;   // as FirstValues names it
    std::string message;  // when it is not loaded
    int32_t Settings::*number;
    bool Settings::*toggle;
};

#define FUZZ_KEY(section, key, field, value) Key(#section, #key, &Settings::field),
const std::vector<Key> kKeys = {
    Key("GameLogic", "HighlightFiefOnHover", nullptr, &Settings::HighlightFiefOnHover),
    Key("GameLogic", "UsePromotionalCards", nullptr, &Settings::UsePromotionalCards),
    SETTINGS_INT_KEYS(FUZZ_KEY)};
#undef FUZZ_KEY

// What the loader should make of the file: the settings and its standard error.
std::pair<Settings, std::string> Expected(std::string_view bytes, const std::string& path) {
    Settings settings;
    std::string messages;
    const std::optional<std::u32string> text = Characters(bytes);
    std::map<std::string, std::string> values;
    if (text) {
        values = FirstValues(*text);
    } else {
        const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
        messages = "Settings file " + path + " was found but could not be read: it is not " +
                   (utf16 ? "UTF-16" : "UTF-8") + " text\n";
    }
    int64_t width = 700;
    int64_t height = 669;
    for (const Key& key : kKeys) {
        auto found = values.find(key.lookup);
        std::optional<int32_t> number;
        if (found != values.end()) {
            number = Number(found->second);
        }
        if (number && key.name.starts_with("Window") && (*number < 1 || *number > 8192)) {
            number.reset();
        }
        if (!number) {
            messages += key.message;
        } else if (key.toggle != nullptr) {
            settings.*key.toggle = *number != 0;
        } else if (key.name == "FieldWidth") {
            width = *number;
        } else if (key.name == "FieldHeight") {
            height = *number;
        } else {
            settings.*key.number = *number;
        }
    }
    settings.FieldRight = static_cast<int32_t>(
        std::clamp<int64_t>(settings.FieldXOffset + width, INT32_MIN, INT32_MAX));
    settings.FieldBottom = static_cast<int32_t>(
        std::clamp<int64_t>(settings.FieldYOffset + height, INT32_MIN, INT32_MAX));
    return {settings, messages};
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

    const auto [expected, messages] =
        Expected(std::string_view(reinterpret_cast<const char*>(data), size), path);
    Require(errors.str() == messages, "the loader named other keys than the rules");
    Require(settings == expected, "the loader loaded other values than the rules");
    return 0;
}
