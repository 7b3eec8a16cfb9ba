/*
 * Tests how the program picks a language and speaks it. RequestedLanguages takes a function that
 * reads one variable by name, so the environment is given as a map, and ChooseLanguage matches
 * that list against the available catalogues. UseLanguage sets one current language shared by
 * LoadText, Translate, LoadCountedText and FindResourceBytes. Each fixture that changes it
 * therefore sets English, the empty name, back in its destructor. The last part checks how
 * FillText puts values into %s and numbered %N$s placeholders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/LocaleLanguages.h"
#include "common/ResourceData.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "common/Translation.h"
#include "support/NamedCases.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Which languages the desktop asks for

struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    std::vector<std::string> requested;
};

class DesktopLanguages : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(DesktopLanguages, FollowTheVariablesAsGettextReadsThem) {
    const EnvironmentCase& test = GetParam();
    auto read = [&](const char* name) -> const char* {
        auto found = test.variables.find(name);
        // nullptr stands for an unset variable. The pointer stays valid because it points into the
        // parameter, which outlives the call.
        return found == test.variables.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(RequestedLanguages(read), test.requested);
}

using Vars = std::map<std::string, std::string>;
using Langs = std::vector<std::string>;

// LC_ALL beats LC_MESSAGES, which beats LANG, and an empty variable counts as unset. The codeset
// after "." is dropped, and a locale with a territory also requests the language alone:
// de_DE.UTF-8 gives de_DE, then de. LANGUAGE is a colon list read before the locale, with empty
// entries skipped. A modifier is tried with the territory, then without it, before the plain
// forms.
INSTANTIATE_TEST_SUITE_P(
    Environments, DesktopLanguages,
    testing::Values(
        EnvironmentCase{"NothingSet", Vars{}, Langs{}},
        EnvironmentCase{"Lang", Vars{{"LANG", "de_DE.UTF-8"}}, Langs{"de_DE", "de"}},
        EnvironmentCase{"LangWithoutTerritory", Vars{{"LANG", "fr"}}, Langs{"fr"}},
        EnvironmentCase{"MessagesBeforeLang",
                        Vars{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_CA.UTF-8"}},
                        Langs{"fr_CA", "fr"}},
        EnvironmentCase{"AllBeforeMessages",
                        Vars{{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
                        Langs{"de_AT", "de"}},
        EnvironmentCase{"EmptyAllIsNotSet", Vars{{"LC_ALL", ""}, {"LANG", "fr_FR.UTF-8"}},
                        Langs{"fr_FR", "fr"}},
        EnvironmentCase{"LanguageListFirst",
                        Vars{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr_BE:de::nl"}},
                        Langs{"fr_BE", "fr", "de", "nl", "en_US", "en"}},
        // The C locale speaks English whatever LANGUAGE asks, as gettext does.
        EnvironmentCase{"CLocale", Vars{{"LC_ALL", "C"}, {"LANGUAGE", "de"}}, Langs{}},
        EnvironmentCase{"CUtf8Locale", Vars{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, Langs{}},
        EnvironmentCase{"PosixLocale", Vars{{"LANG", "POSIX"}}, Langs{}},
        EnvironmentCase{"Modifier", Vars{{"LANG", "sr_RS.UTF-8@latin"}},
                        Langs{"sr_RS@latin", "sr@latin", "sr_RS", "sr"}}),
    CaseName());

struct ChoiceCase {
    const char* name;
    std::vector<std::string> requested;
    std::string chosen;
};

class LanguageChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, TakesTheFirstKnownLanguageOrEnglish) {
    // English is not in this list; the empty result stands for English.
    const std::vector<std::string> available = {"de", "fr"};
    EXPECT_EQ(ChooseLanguage(GetParam().requested, available), GetParam().chosen);
}

// The first requested language that is available wins, compared without case, so FR chooses fr. An
// English request ends the search with English even when a known language follows it.
INSTANTIATE_TEST_SUITE_P(Choices, LanguageChoice,
                         testing::Values(ChoiceCase{"Nothing", {}, ""},
                                         ChoiceCase{"Known", {"de_DE", "de"}, "de"},
                                         ChoiceCase{"UnknownFallsToEnglish", {"pt_BR", "pt"}, ""},
                                         ChoiceCase{"UnknownThenKnown", {"pt", "fr"}, "fr"},
                                         ChoiceCase{"EnglishFirstWins", {"en_GB", "en", "de"}, ""},
                                         ChoiceCase{"AnyCase", {"FR"}, "fr"}),
                         CaseName());

// ---------------------------------------------------------------------------------------------
// The embedded catalogues

// Speaks a language for one test and English again after it.
class Speaking : public testing::Test {
  protected:
    // The current language is shared by every test in the binary, so leaving it set would change
    // the texts other tests expect.
    ~Speaking() override { UseLanguage(""); }
};

TEST_F(Speaking, GermanAndFrenchAreEmbedded) {
    const std::vector<std::string> languages = AvailableLanguages();
    for (const char* expected : {"de", "fr"}) {
        EXPECT_NE(std::find(languages.begin(), languages.end(), expected), languages.end());
    }
    for (const std::string& language : languages) {
        // Each language the catalogue list reports must also be accepted by UseLanguage and become
        // current under the same name.
        EXPECT_TRUE(UseLanguage(language)) << language;
        EXPECT_EQ(CurrentLanguage(), language);
    }
}

TEST_F(Speaking, TheTextsFollowTheLanguageSpoken) {
    ASSERT_TRUE(UseLanguage("de"));
    EXPECT_EQ(LoadText(TextId::kEndGameQuestion), L"Möchtest du das Spiel wirklich beenden?");
    EXPECT_EQ(Translate(L"Add farm"), L"Farm bauen");
    ASSERT_TRUE(UseLanguage("fr"));
    // The French catalogue puts a no-break space before the question mark.
    EXPECT_EQ(LoadText(TextId::kEndGameQuestion),
              L"Voulez-vous vraiment terminer la partie\u00a0?");
    // A text no catalogue knows stays as it is; a missing id stays empty.
    EXPECT_EQ(Translate(L"No such text"), L"No such text");
    EXPECT_EQ(LoadText(TextId{159}), L"");
    ASSERT_TRUE(UseLanguage(""));
    EXPECT_EQ(LoadText(TextId::kEndGameQuestion), L"Are you sure you want to end the game?");
}

TEST_F(Speaking, AnUnknownLanguageLeavesEnglish) {
    ASSERT_TRUE(UseLanguage("de"));
    // A failed switch does not keep the previous language; the program falls back to English.
    EXPECT_FALSE(UseLanguage("xx"));
    EXPECT_EQ(CurrentLanguage(), "");
    EXPECT_EQ(LoadText(TextId::kProgramName), L"Quendrel Companion App");
    // English needs no catalogue, so asking for it succeeds and leaves the empty name current.
    EXPECT_TRUE(UseLanguage("en"));
    EXPECT_EQ(CurrentLanguage(), "");
}

struct CountCase {
    const char* name;
    const char* language;
    TextId singular;
    TextId plural;
    uint64_t count;
    const wchar_t* text;
};

class CountedTexts : public testing::TestWithParam<CountCase> {
  protected:
    // As in Speaking, English is set again after each case.
    ~CountedTexts() override { UseLanguage(""); }
};

TEST_P(CountedTexts, TakeTheFormOfTheLanguageForTheNumber) {
    const CountCase& test = GetParam();
    ASSERT_TRUE(UseLanguage(test.language));
    EXPECT_EQ(LoadCountedText(test.singular, test.plural, test.count), test.text);
}

using enum TextId;

// English and German use the singular only for exactly 1, while French also uses it for 0.
// kMinutes serves as both forms, so English says "minutes" even for 1, while the German and French
// catalogues still give a singular for it.
INSTANTIATE_TEST_SUITE_P(PlayTime, CountedTexts,
                         testing::Values(
                             // English as it always was: "hour" for 1, "minutes" for every number.
                             CountCase{"EnglishOneHour", "", kHour, kHours, 1, L"hour"},
                             CountCase{"EnglishTwoHours", "", kHour, kHours, 2, L"hours"},
                             CountCase{"EnglishNoHours", "", kHour, kHours, 0, L"hours"},
                             CountCase{"EnglishOneMinute", "", kMinutes, kMinutes, 1, L"minutes"},
                             CountCase{"EnglishNoMinute", "", kMinutes, kMinutes, 0, L"minutes"},
                             CountCase{"GermanOneHour", "de", kHour, kHours, 1, L"Stunde"},
                             CountCase{"GermanThreeHours", "de", kHour, kHours, 3, L"Stunden"},
                             CountCase{"GermanOneMinute", "de", kMinutes, kMinutes, 1, L"Minute"},
                             CountCase{"GermanNoMinute", "de", kMinutes, kMinutes, 0, L"Minuten"},
                             CountCase{"FrenchOneHour", "fr", kHour, kHours, 1, L"heure"},
                             CountCase{"FrenchTwoHours", "fr", kHour, kHours, 2, L"heures"},
                             CountCase{"FrenchNoMinute", "fr", kMinutes, kMinutes, 0, L"minute"},
                             CountCase{"FrenchManyMinutes", "fr", kMinutes, kMinutes, 59,
                                       L"minutes"}),
                         CaseName());

// The numbers a player meets in each language's forms: none, one, two, a few and twenty-one.
INSTANTIATE_TEST_SUITE_P(
    Numbers, CountedTexts,
    testing::Values(CountCase{"GermanNoHours", "de", kHour, kHours, 0, L"Stunden"},
                    CountCase{"GermanTwoHours", "de", kHour, kHours, 2, L"Stunden"},
                    CountCase{"GermanFiveMinutes", "de", kMinutes, kMinutes, 5, L"Minuten"},
                    CountCase{"GermanTwentyOneHours", "de", kHour, kHours, 21, L"Stunden"},
                    CountCase{"FrenchNoHours", "fr", kHour, kHours, 0, L"heure"},
                    CountCase{"FrenchOneMinute", "fr", kMinutes, kMinutes, 1, L"minute"},
                    CountCase{"FrenchFiveHours", "fr", kHour, kHours, 5, L"heures"},
                    CountCase{"FrenchTwentyOneMinutes", "fr", kMinutes, kMinutes, 21, L"minutes"}),
    CaseName());

// A desktop's locale with a country speaks the language whose catalogue it falls back to, with
// that language's pictures.
TEST_F(Speaking, ALocaleWithACountrySpeaksItsLanguage) {
    ASSERT_TRUE(UseLanguage("de_AT"));
    // de_AT has no catalogue of its own, so the language falls back to de and reports that name.
    EXPECT_EQ(CurrentLanguage(), "de");
    EXPECT_EQ(Translate(L"Add farm"), L"Farm bauen");
    // Data pointers are compared, so this checks that the very same embedded bytes are served.
    EXPECT_EQ(FindResourceBytes(ResourceKind::Png, ResourceId::kBoardPicture).data,
              FindResourceBytesIn(ResourceKind::Png, ResourceId::kBoardPicture, "de").data);
    // pt_BR has no available language to fall back to, so the switch fails and English becomes
    // current.
    EXPECT_FALSE(UseLanguage("pt_BR"));
    EXPECT_EQ(CurrentLanguage(), "");
}

TEST_F(Speaking, CatalogueResourcesAreChosenByTheirLanguage) {
    ResourceBytes german =
        FindResourceBytesIn(ResourceKind::MessageCatalogue, ResourceId::kMessages, "de");
    ResourceBytes french =
        FindResourceBytesIn(ResourceKind::MessageCatalogue, ResourceId::kMessages, "fr");
    ASSERT_GT(german.size, 0u);
    ASSERT_GT(french.size, 0u);
    // Distinct data pointers show that each language has its own catalogue embedded.
    EXPECT_NE(german.data, french.data);
    // A resource made for every language serves every language.
    ResourceBytes font = FindResourceBytes(ResourceKind::Font, ResourceId::kFont);
    ASSERT_TRUE(UseLanguage("de"));
    // The font has no per-language copy, so with German set the same bytes are served.
    EXPECT_EQ(FindResourceBytes(ResourceKind::Font, ResourceId::kFont).data, font.data);
    EXPECT_EQ(FindResourceBytes(ResourceKind::MessageCatalogue, ResourceId::kMessages).data,
              german.data);
}

// The board picture and the atlas carry words: each language that has its own gets them with its
// texts, at both sizes, and English keeps the English ones. (A language without pictures of its own
// gets the ones made for every language, as the font above shows.)
TEST_F(Speaking, PicturesWithWordsFollowTheLanguage) {
    for (ResourceId id : {ResourceId::kBoardPicture, ResourceId::kSpriteAtlas,
                          ResourceId::kBoardPicture2x, ResourceId::kSpriteAtlas2x}) {
        // The empty language name asks for the English version directly.
        const ResourceBytes english = FindResourceBytesIn(ResourceKind::Png, id, "");
        ASSERT_GT(english.size, 0u);
        EXPECT_EQ(FindResourceBytes(ResourceKind::Png, id).data, english.data);
        for (const char* language : {"de", "fr"}) {
            const ResourceBytes local = FindResourceBytesIn(ResourceKind::Png, id, language);
            ASSERT_GT(local.size, 0u) << language;
            ASSERT_TRUE(UseLanguage(language));
            EXPECT_EQ(FindResourceBytes(ResourceKind::Png, id).data, local.data) << language;
            EXPECT_NE(local.data, english.data) << language;
            // Reset inside the loop so the next language starts from English and the check after
            // the loop sees English.
            UseLanguage("");
        }
        EXPECT_EQ(FindResourceBytes(ResourceKind::Png, id).data, english.data);
        // Nothing was made for a language the program does not speak.
        EXPECT_EQ(FindResourceBytesIn(ResourceKind::Png, id, "xx").size, 0u);
    }
}

// ---------------------------------------------------------------------------------------------
// Values put into texts

struct FillCase {
    const char* name;
    const wchar_t* pattern;
    std::wstring filled;
};

class FilledTexts : public testing::TestWithParam<FillCase> {};

TEST_P(FilledTexts, PutTheValuesInTurnOrByTheirNumber) {
    // The three values are numbered 1 to 3 for %N$s.
    EXPECT_EQ(FillText(GetParam().pattern, {L"A", L"B", L"C"}), GetParam().filled);
}

// Numbered placeholders do not move the in-turn counter, so "%2$s %s %s" gives B, then A and B in
// turn. Placeholders past the third value, number zero, numbers too large to use, and any other
// percent sign are all left as written.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FilledTexts,
    testing::Values(FillCase{"InTurn", L"%s, %s and %s", L"A, B and C"},
                    FillCase{"ByNumber", L"%3$s before %1$s and %2$s", L"C before A and B"},
                    FillCase{"Mixed", L"%2$s %s %s", L"B A B"},
                    FillCase{"MoreThanGivenStay", L"%s %s %s %s %4$s", L"A B C %s %4$s"},
                    FillCase{"NumberZeroStays", L"%0$s", L"%0$s"},
                    FillCase{"HugeNumberStays", L"%99999999999999999999$s",
                             L"%99999999999999999999$s"},
                    FillCase{"OtherPercentsStay", L"100% %d %$s %", L"100% %d %$s %"},
                    FillCase{"ValuesAreNotFilledAgain", L"%s%s", L"AB"}),
    CaseName());

TEST(FilledTexts, AValueHoldingAPlaceholderIsNotFilledAgain) {
    // The first value is itself "%s", but it is put in as plain text, so only the second
    // placeholder takes x.
    EXPECT_EQ(FillText(L"%s and %s", {L"%s", L"x"}), L"%s and x");
}

}  // namespace
