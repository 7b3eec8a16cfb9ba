#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/Settings.h"

namespace {

// Writes a settings file into a fresh temporary folder and loads it over the defaults,
// capturing what the loader writes to standard error.
class SettingsFile : public ::testing::Test {
  protected:
    static std::filesystem::path TemporaryPath() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        return std::filesystem::temp_directory_path() /
               ("quendrel-settings-" + std::to_string(getpid()) + "-" + name + ".ini");
    }

    std::filesystem::path path = TemporaryPath();

    void TearDown() override { std::filesystem::remove(path); }

    Settings Load(const std::string& content, std::string* errors = nullptr) {
        std::ofstream(path) << content;
        return LoadPath(path.string(), errors);
    }

    static Settings LoadPath(const std::string& file, std::string* errors = nullptr) {
        Settings settings;
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(LoadSettingsFile(settings, file));
        std::string written = ::testing::internal::GetCapturedStderr();
        if (errors != nullptr) {
            *errors = written;
        }
        return settings;
    }
};

TEST_F(SettingsFile, MissingFileKeepsEveryDefaultAndNamesEveryKey) {
    std::string errors;
    Settings settings = LoadPath("/nonexistent/settings.ini", &errors);
    EXPECT_EQ(settings, Settings());
    EXPECT_EQ(settings.FieldRight, 745);
    EXPECT_EQ(settings.FieldBottom, 769);
    EXPECT_TRUE(settings.HighlightFiefOnHover);
    EXPECT_TRUE(settings.UsePromotionalCards);
    // The messages run together without separators, in key order.
    EXPECT_EQ(errors.rfind("Failed to load setting: HighlightFiefOnHover"
                           "Failed to load setting: UsePromotionalCards"
                           "Failed to load setting: WindowWidth",
                           0),
              0u);
    EXPECT_NE(errors.find("Failed to load setting: FieldWidthFailed to load setting: FieldHeight"),
              std::string::npos);
    EXPECT_EQ(errors.size() - errors.rfind("Failed to load setting: AllCampsY"),
              std::string("Failed to load setting: AllCampsY").size());
    size_t count = 0;
    for (size_t at = errors.find("Failed"); at != std::string::npos;
         at = errors.find("Failed", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 85u);
}

TEST_F(SettingsFile, OffsetMovesTheFarEdge) {
    Settings settings = Load("[MainGame]\nFieldXOffset=50\n");
    EXPECT_EQ(settings.FieldXOffset, 50);
    EXPECT_EQ(settings.FieldRight, 750);
    EXPECT_EQ(settings.FieldBottom, 769);
}

TEST_F(SettingsFile, SizeAndOffsetGiveTheFarEdges) {
    Settings settings = Load("[MainGame]\nFieldWidth=600\nFieldHeight=500\nFieldYOffset=20\n");
    EXPECT_EQ(settings.FieldRight, 645);
    EXPECT_EQ(settings.FieldBottom, 520);
}

TEST_F(SettingsFile, FarEdgesBeyond32BitsStopAtTheLimits) {
    Settings settings = Load(
        "[MainGame]\nFieldXOffset=2147483000\nFieldWidth=2000\n"
        "FieldYOffset=-2147483000\nFieldHeight=-2000\n");
    EXPECT_EQ(settings.FieldRight, INT32_MAX);
    EXPECT_EQ(settings.FieldBottom, INT32_MIN);
}

struct ValueCase {
    const char* text;
    int32_t expected;  // what FieldXOffset holds afterwards
    bool reported;     // whether the key is named on standard error
};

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

INSTANTIATE_TEST_SUITE_P(Switches, SettingsSwitch,
                         ::testing::Values(SwitchCase{"0", false}, SwitchCase{"5", true},
                                           SwitchCase{"-1", true}, SwitchCase{"", true},
                                           SwitchCase{"no", true}));

TEST_F(SettingsFile, NamesAreCaseInsensitiveAndTheFirstOfTwoWins) {
    std::string errors;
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
    EXPECT_EQ(settings.CellWidth, 70);
    EXPECT_NE(errors.find("Failed to load setting: CellWidth"), std::string::npos);
}

TEST(ShippedSettings, HoldEveryKeyAtItsDefault) {
    Settings settings;
    ::testing::internal::CaptureStderr();
    LoadSettingsFile(settings, QUENDREL_SOURCE_DIR "/res/settings.ini");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(settings, Settings());
}

}  // namespace
