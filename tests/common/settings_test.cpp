/*
 * Tests the settings loader end to end. Each case writes a file to a temporary path, runs
 * LoadSettingsFile over a default Settings with standard error captured, and compares the fields
 * and the exact messages. The cases cover how numbers and switches are parsed, how the far field
 * edges are derived and clamped, section and key matching, line-length limits, text encodings, and
 * files that cannot be read at all, where every key keeps its default. The last test checks that
 * the shipped settings file names every key at its default value.
 */
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/Settings.h"
#include "support/NamedCases.h"

namespace {

// Writes a settings file into a fresh temporary folder and loads it over the defaults,
// capturing what the loader writes to standard error.
class SettingsFile : public ::testing::Test {
  protected:
    // Parameterized test names carry a slash and an index, as in "IsRead.../3", which a file name
    // cannot hold, so slashes become underscores. The process id keeps two runs of this binary at
    // once from sharing a file.
    static std::filesystem::path TemporaryPath() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::temp_directory_path() /
               ("quendrel-settings-" + std::to_string(getpid()) + "-" + name + ".ini");
    }

    // Computed as each test's fixture is built, so every test, and every parameter of a
    // parameterized one, gets its own path.
    std::filesystem::path path = TemporaryPath();

    // remove_all rather than remove, because some tests put a folder or a named pipe at the path
    // instead of a file. It does nothing when the path was never created.
    void TearDown() override { std::filesystem::remove_all(path); }

    Settings Load(const std::string& content, std::string* errors = nullptr) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the loader opens the same path.
        std::ofstream(path) << content;
        return LoadPath(path.string(), errors);
    }

    // Static so tests can load paths other than the fixture's own, such as a missing file or a
    // device.
    static Settings LoadPath(const std::string& file, std::string* errors = nullptr) {
        Settings settings;
        ::testing::internal::CaptureStderr();
        // In every test here the loader reports success even for missing or unreadable files.
        // Failures show only as messages and kept defaults.
        EXPECT_TRUE(LoadSettingsFile(settings, file));
        // The captured text is always taken, even when the caller did not ask for it, so capture
        // is switched off before the next test.
        std::string written = ::testing::internal::GetCapturedStderr();
        if (errors != nullptr) {
            *errors = written;
        }
        return settings;
    }
};

// The key names in the order the loader reads them, as its messages name them.
std::vector<std::string> AllKeys() {
    // The two switches come first, then the integer keys in the order the SETTINGS_INT_KEYS list
    // macro gives them. Each list entry expands to a push_back of the stringified key name.
    std::vector<std::string> keys = {"HighlightFiefOnHover", "UsePromotionalCards"};
#define SETTINGS_KEY(section, key, field, value) keys.push_back(#key);
    SETTINGS_INT_KEYS(SETTINGS_KEY)
#undef SETTINGS_KEY
    return keys;
}

// The messages for these keys, one line each.
std::string MessagesFor(const std::vector<std::string>& keys) {
    std::string messages;
    for (const std::string& key : keys) {
        // Each missing key gives exactly one line, so the expected text for all keys is one such
        // line per key, in this order.
        messages += "Failed to load setting: " + key + "\n";
    }
    return messages;
}

TEST_F(SettingsFile, MissingFileKeepsEveryDefaultAndNamesEveryKeyOnALineOfItsOwn) {
    std::string errors;
    Settings settings = LoadPath("/nonexistent/settings.ini", &errors);
    EXPECT_EQ(settings, Settings());
    // The far edges are derived, not read. With the default offset 45, FieldRight is 45 plus a
    // width of 700.
    EXPECT_EQ(settings.FieldRight, 745);
    EXPECT_EQ(settings.FieldBottom, 769);
    EXPECT_TRUE(settings.HighlightFiefOnHover);
    EXPECT_TRUE(settings.UsePromotionalCards);
    // 85 is the two switches plus the integer keys from the macro list, so a key added to the list
    // changes this count.
    EXPECT_EQ(AllKeys().size(), 85u);
    EXPECT_EQ(errors, MessagesFor(AllKeys()));
}

TEST_F(SettingsFile, OffsetMovesTheFarEdge) {
    Settings settings = Load("[MainGame]\nFieldXOffset=50\n");
    EXPECT_EQ(settings.FieldXOffset, 50);
    // 50 plus the default width 700 gives 750. FieldBottom keeps its default.
    EXPECT_EQ(settings.FieldRight, 750);
    EXPECT_EQ(settings.FieldBottom, 769);
}

TEST_F(SettingsFile, SizeAndOffsetGiveTheFarEdges) {
    Settings settings = Load("[MainGame]\nFieldWidth=600\nFieldHeight=500\nFieldYOffset=20\n");
    // 45 + 600 = 645 on the right; 20 + 500 = 520 at the bottom.
    EXPECT_EQ(settings.FieldRight, 645);
    EXPECT_EQ(settings.FieldBottom, 520);
}

TEST_F(SettingsFile, FarEdgesBeyond32BitsStopAtTheLimits) {
    Settings settings = Load(
        "[MainGame]\nFieldXOffset=2147483000\nFieldWidth=2000\n"
        "FieldYOffset=-2147483000\nFieldHeight=-2000\n");
    // 2147483000 + 2000 would be 2147485000, past INT32_MAX, so the sum is clamped rather than
    // wrapped. Likewise -2147483000 - 2000 is clamped to INT32_MIN.
    EXPECT_EQ(settings.FieldRight, INT32_MAX);
    EXPECT_EQ(settings.FieldBottom, INT32_MIN);
}

struct ValueCase {
    const char* text;
    int32_t expected;  // what FieldXOffset holds afterwards
    bool reported;     // whether the key is named on standard error
};

// GoogleTest calls this overload to print a parameter, so a failing case shows its input text in
// quotes.
void PrintTo(const ValueCase& value, std::ostream* out) {
    *out << '"' << value.text << '"';
}

class SettingsValue : public SettingsFile, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValue, IsReadAsADecimal32BitIntegerOrKeepsTheDefault) {
    std::string errors;
    Settings settings =
        Load(std::string("[MainGame]\nFieldXOffset=") + GetParam().text + "\n", &errors);
    EXPECT_EQ(settings.FieldXOffset, GetParam().expected);
    EXPECT_EQ(errors.find("Failed to load setting: FieldXOffset") != std::string::npos,
              GetParam().reported);
}

// Accepted inputs are an optional sign, surrounding blanks and the full int32 range. 2147483648,
// one past the maximum, is rejected, as are trailing letters, hex, empty text and fractions; each
// leaves the default 45 and a message.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsValue,
    ::testing::Values(ValueCase{"+12", 12, false}, ValueCase{"-3", -3, false},
                      ValueCase{"  77  ", 77, false}, ValueCase{"2147483647", 2147483647, false},
                      ValueCase{"-2147483648", INT32_MIN, false}, ValueCase{"2147483648", 45, true},
                      ValueCase{"12abc", 45, true}, ValueCase{"0x10", 45, true},
                      ValueCase{"", 45, true}, ValueCase{"1.5", 45, true}));

struct SwitchCase {
    const char* text;
    bool expected;
};

void PrintTo(const SwitchCase& value, std::ostream* out) {
    *out << '"' << value.text << '"';
}

class SettingsSwitch : public SettingsFile, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitch, IsOnForEveryNonZeroNumber) {
    Settings settings =
        Load(std::string("[GameLogic]\nHighlightFiefOnHover=") + GetParam().text + "\n");
    EXPECT_EQ(settings.HighlightFiefOnHover, GetParam().expected);
}

// Any number other than zero turns the switch on, including -1. Empty text and "no" are not
// numbers, so they keep the default, which is on.
INSTANTIATE_TEST_SUITE_P(Switches, SettingsSwitch,
                         ::testing::Values(SwitchCase{"0", false}, SwitchCase{"5", true},
                                           SwitchCase{"-1", true}, SwitchCase{"", true},
                                           SwitchCase{"no", true}));

TEST_F(SettingsFile, NamesAreCaseInsensitiveAndTheFirstOfTwoWins) {
    std::string errors;
    // Section and key names match regardless of case, blanks around "=" are allowed, and a line
    // starting with ";" is a comment. CellWidth appears twice: the first value, 80, is kept and 90
    // is ignored.
    Settings settings = Load(
        "; a comment\n[mainGAME]\ncellwidth = "
        "80\nCELLWIDTH=90\n[gamelogic]\nuSePrOmOtIoNaLcArDs=0\n",
        &errors);
    EXPECT_EQ(settings.CellWidth, 80);
    EXPECT_FALSE(settings.UsePromotionalCards);
    EXPECT_EQ(errors.find("CellWidth"), std::string::npos);
    EXPECT_EQ(errors.find("UsePromotionalCards"), std::string::npos);
}

TEST_F(SettingsFile, KeyInTheWrongSectionIsMissing) {
    std::string errors;
    Settings settings = Load("[Header]\nCellWidth=80\n", &errors);
    // 70 is CellWidth's default. The key is looked up only in its own section, MainGame, so
    // finding it under Header counts as missing.
    EXPECT_EQ(settings.CellWidth, 70);
    EXPECT_NE(errors.find("Failed to load setting: CellWidth"), std::string::npos);
}

struct WindowSideCase {
    const char* text;
    bool taken;
};

void PrintTo(const WindowSideCase& value, std::ostream* out) {
    *out << '"' << value.text << '"';
}

class WindowSide : public SettingsFile, public ::testing::WithParamInterface<WindowSideCase> {};

// A window side the window library cannot show keeps the default, like a missing key.
TEST_P(WindowSide, IsTakenOnlyWhenAWindowOfThatSizeCanBeShown) {
    // Both sides are checked with the same texts, each in a file load of its own.
    for (const char* key : {"WindowWidth", "WindowHeight"}) {
        std::string errors;
        Settings settings =
            Load(std::string("[MainGame]\n") + key + "=" + GetParam().text + "\n", &errors);
        const int32_t side =
            key == std::string("WindowWidth") ? settings.WindowWidth : settings.WindowHeight;
        if (GetParam().taken) {
            EXPECT_EQ(side, std::stoi(GetParam().text)) << key;
        } else {
            // 1000 and 800 are the default width and height.
            EXPECT_EQ(side, key == std::string("WindowWidth") ? 1000 : 800) << key;
        }
        EXPECT_EQ(
            errors.find(std::string("Failed to load setting: ") + key + "\n") != std::string::npos,
            !GetParam().taken)
            << key;
    }
}

// Sides from 1 to 8192 are taken. 0, negatives and values from 8193 up keep the default and are
// reported, even though they are valid 32-bit integers.
INSTANTIATE_TEST_SUITE_P(Sides, WindowSide,
                         ::testing::Values(WindowSideCase{"1", true}, WindowSideCase{"8192", true},
                                           WindowSideCase{"640", true}, WindowSideCase{"0", false},
                                           WindowSideCase{"-1", false},
                                           WindowSideCase{"8193", false},
                                           WindowSideCase{"32767", false},
                                           WindowSideCase{"2147483647", false},
                                           WindowSideCase{"-2147483648", false}));

// The same text as UTF-16 code units, each of two bytes in the given order.
std::string Utf16(std::string_view ascii, bool littleEndian) {
    // Meant for ASCII input: each char becomes one 16-bit unit, with the zero byte after it for
    // little-endian and before it for big-endian. For example, "A" gives 'A', 0 when
    // little-endian.
    std::string bytes;
    for (char c : ascii) {
        bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return bytes;
}

// Lines end in CR LF, so every encoding case also shows that such line ends are read.
constexpr std::string_view kCellWidth80 = "[MainGame]\r\nCellWidth=80\r\n";

// A settings file's content, named.
struct FileCase {
    const char* name;
    std::string content;
};

class ReadableFile : public SettingsFile, public ::testing::WithParamInterface<FileCase> {};

// The value must be taken and no file-level error reported, whatever the encoding or layout.
TEST_P(ReadableFile, GivesItsValues) {
    std::string errors;
    Settings settings = Load(GetParam().content, &errors);
    EXPECT_EQ(settings.CellWidth, 80);
    EXPECT_EQ(errors.find("CellWidth"), std::string::npos);
    EXPECT_EQ(errors.find("Settings file"), std::string::npos);
}

// "CellWidth=" has 10 characters, so with 186 zeros and "80" the last case's line is 198
// characters long and is still read whole. The leading zeros leave the decimal value 80.
INSTANTIATE_TEST_SUITE_P(
    Encodings, ReadableFile,
    ::testing::Values(
        FileCase{"Utf8", std::string(kCellWidth80)},
        FileCase{"Utf8WithMark", "\xEF\xBB\xBF" + std::string(kCellWidth80)},
        FileCase{"Utf16LittleEndianWithMark", "\xFF\xFE" + Utf16(kCellWidth80, true)},
        FileCase{"Utf16BigEndianWithMark", "\xFE\xFF" + Utf16(kCellWidth80, false)},
        // A comment with a character beyond the first 65536, written as a surrogate pair.
        FileCase{"Utf16WithSurrogatePair",
                 "\xFF\xFE" + Utf16(";", true) + "\x3D\xD8\x07\xDE" +
                     Utf16(std::string("\n") + std::string(kCellWidth80), true)},
        FileCase{"Utf8BeyondTheFirstPlane", "; \xF0\x9F\x90\x87\n" + std::string(kCellWidth80)},
        // Blanks before a key do not make it part of the line above.
        FileCase{"IndentedKey", "[MainGame]\nFieldXOffset=50\n  \tCellWidth=80\n"},
        // A comment that runs past the longest line the reader holds hides no key in its end.
        FileCase{"LongValueWithComment",
                 "[MainGame]\nCellWidth=80 ; " + std::string(300, 'x') + "\n"},
        FileCase{"LongestLineReadWhole",
                 "[MainGame]\nCellWidth=" + std::string(186, '0') + "80\n"}),
    CaseName());

class IgnoredLine : public SettingsFile, public ::testing::WithParamInterface<FileCase> {};

// Lines that look as if they held a key but do not.
TEST_P(IgnoredLine, GivesNoValue) {
    std::string errors;
    Settings settings = Load(GetParam().content, &errors);
    // CellWidth stays at its default 70 and is reported as missing, yet the file itself is not
    // reported as unreadable.
    EXPECT_EQ(settings.CellWidth, 70);
    EXPECT_NE(errors.find("Failed to load setting: CellWidth\n"), std::string::npos);
    EXPECT_EQ(errors.find("Settings file"), std::string::npos);
}

// ";" and 198 x's fill 199 characters, so the key lies past the 198 characters a line is read up
// to. With 187 zeros the value line is 199 characters, one more than the longest read whole, and
// its number is not taken. The blanks case runs to 212 characters.
INSTANTIATE_TEST_SUITE_P(
    Lines, IgnoredLine,
    ::testing::Values(
        // The key would start just past the longest line the reader holds.
        FileCase{"EndOfALongComment", "[MainGame]\n;" + std::string(198, 'x') + "CellWidth=80\n"},
        // A number cut by the end of the line is not the number written.
        FileCase{"ValueLongerThanALine", "[MainGame]\nCellWidth=" + std::string(187, '0') + "80\n"},
        FileCase{"ValueRunIntoByBlanks", "[MainGame]\nCellWidth=80" + std::string(200, ' ') + "\n"},
        // Only the first byte-order mark marks; a second one is a character of the first line.
        FileCase{"SecondByteOrderMark", "\xEF\xBB\xBF\xEF\xBB\xBF[MainGame]\nCellWidth=80\n"}),
    CaseName());

struct UnreadableCase {
    const char* name;
    std::string content;
    const char* reason;
};

class UnreadableFile : public SettingsFile, public ::testing::WithParamInterface<UnreadableCase> {
  protected:
    // Says once, first, why the file was not read; then every key is missing.
    static std::string Messages(const std::string& file, const std::string& reason) {
        // The reason line comes before all the key lines, and nothing else is printed.
        return "Settings file " + file + " was found but could not be read: " + reason + "\n" +
               MessagesFor(AllKeys());
    }
};

TEST_P(UnreadableFile, IsSaidSoAndGivesNoValueAtAll) {
    std::string errors;
    Settings settings = Load(GetParam().content, &errors);
    // Settings is compared whole. Even a CellWidth line that comes before the broken bytes, as in
    // the Latin1 and UTF-8 cases, leaves no value behind.
    EXPECT_EQ(settings, Settings());
    EXPECT_EQ(errors, Messages(path.string(), GetParam().reason));
}

// The reason follows how the file was decoded. A file without a UTF-16 mark is treated as UTF-8,
// so unmarked UTF-16 is reported as not UTF-8. An odd length, a lone surrogate or a NUL unit makes
// marked UTF-16 fail.
INSTANTIATE_TEST_SUITE_P(
    Contents, UnreadableFile,
    ::testing::Values(
        UnreadableCase{"Utf16WithoutMark", Utf16(kCellWidth80, true), "it is not UTF-8 text"},
        UnreadableCase{"NulInAValue", "[MainGame]\nCellWidth=80" + std::string(1, '\0') + "5\n",
                       "it is not UTF-8 text"},
        UnreadableCase{"Latin1Comment",
                       std::string(kCellWidth80) + "; Gr\xF6\xDF"
                                                   "e\n",
                       "it is not UTF-8 text"},
        UnreadableCase{"Utf8Overlong", std::string(kCellWidth80) + "; \xC0\xAF\n",
                       "it is not UTF-8 text"},
        UnreadableCase{"Utf8Surrogate", std::string(kCellWidth80) + "; \xED\xA0\x80\n",
                       "it is not UTF-8 text"},
        UnreadableCase{"Utf8CutAtTheEnd", std::string(kCellWidth80) + "; \xE2\x82",
                       "it is not UTF-8 text"},
        UnreadableCase{
            "Utf16LoneSurrogate",
            "\xFF\xFE" + Utf16(kCellWidth80, true) + std::string("\x00\xD8", 2) + Utf16("x", true),
            "it is not UTF-16 text"},
        UnreadableCase{"Utf16OddLength", "\xFE\xFF" + Utf16(kCellWidth80, false) + "x",
                       "it is not UTF-16 text"},
        UnreadableCase{"Utf16Nul", "\xFF\xFE" + Utf16(kCellWidth80, true) + std::string(2, '\0'),
                       "it is not UTF-16 text"}),
    CaseName());

TEST_F(UnreadableFile, AFolderIsNotAFile) {
    // Puts a folder at the path, so the loader finds something there that is not a regular file.
    std::filesystem::create_directory(path);
    std::string errors;
    EXPECT_EQ(LoadPath(path.string(), &errors), Settings());
    EXPECT_EQ(errors, Messages(path.string(), "it is not a file"));
}

// A pipe nobody writes into would hold the program up, a device such as /dev/zero never ends.
TEST_F(UnreadableFile, PipesAndDevicesAreNotFiles) {
    // mkfifo makes a named pipe that nothing writes to. The loader must reject it by its type
    // rather than read it, or this test would block.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::string errors;
    EXPECT_EQ(LoadPath(path.string(), &errors), Settings());
    EXPECT_EQ(errors, Messages(path.string(), "it is not a file"));
    // The same errors string is reused; LoadPath overwrites it with the second call's output.
    EXPECT_EQ(LoadPath("/dev/zero", &errors), Settings());
    EXPECT_EQ(errors, Messages("/dev/zero", "it is not a file"));
}

// The superuser reads every file whatever its permissions: while it lives, this process gives up
// that right, so that a file without read permission is unreadable to it as to anyone.
class WithoutOverridingPermissions {
  public:
    WithoutOverridingPermissions() {
        // Version 3 of the capability interface uses two data structs, one for capabilities 0 to
        // 31 and one for 32 to 63. A pid of 0 means the calling thread.
        header.version = _LINUX_CAPABILITY_VERSION_3;
        header.pid = 0;
        // If the capabilities cannot be read, nothing is changed, and the destructor restores
        // nothing.
        if (syscall(SYS_capget, &header, saved) != 0) {
            return;
        }
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        // Both capabilities are numbered below 32, so only the first data struct changes. Only the
        // effective set is narrowed; the permitted set stays, so the saved values can be set
        // again.
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        // The destructor restores only when this drop succeeded.
        dropped = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~WithoutOverridingPermissions() {
        if (dropped) {
            syscall(SYS_capset, &header, saved);
        }
    }

  private:
    __user_cap_header_struct header{};
    __user_cap_data_struct saved[2]{};
    bool dropped = false;
};

TEST_F(UnreadableFile, WithoutReadPermission) {
    // The file is written before its permissions are removed, because writing it needs them too.
    Load(std::string(kCellWidth80));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    WithoutOverridingPermissions asAnyone;
    // A process that can still open the file cannot test this case, so the test is skipped rather
    // than failed.
    if (std::ifstream(path).is_open()) {
        GTEST_SKIP() << "this process reads files without read permission";
    }
    std::string errors;
    EXPECT_EQ(LoadPath(path.string(), &errors), Settings());
    EXPECT_EQ(errors, Messages(path.string(), "permission denied"));
}

TEST(ShippedSettings, HoldEveryKeyAtItsDefault) {
    Settings settings;
    ::testing::internal::CaptureStderr();
    // An empty error output means every key was found. Equality with a default Settings means each
    // key holds its default.
    LoadSettingsFile(settings, QUENDREL_SOURCE_DIR "/res/settings.ini");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(settings, Settings());
}

}  // namespace
