#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/PluralRule.h"
#include "support/NamedCases.h"

namespace {

struct RuleCase {
    const char* name;
    const char* header;
    int forms;
    // The form of each number from 0 up.
    std::vector<int> formOf;
};

class PluralRules : public testing::TestWithParam<RuleCase> {};

TEST_P(PluralRules, GiveEachNumberTheFormOfItsLanguage) {
    const RuleCase& rule = GetParam();
    std::optional<PluralRule> parsed = PluralRule::Parse(rule.header);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->FormCount(), rule.forms);
    for (size_t n = 0; n < rule.formOf.size(); ++n) {
        EXPECT_EQ(parsed->FormFor(n), rule.formOf[n]) << "n = " << n;
    }
}

// The rules as the languages' catalogues write them (GNU gettext's table of plural forms).
INSTANTIATE_TEST_SUITE_P(
    Languages, PluralRules,
    testing::Values(
        RuleCase{"German", " nplurals=2; plural=(n != 1);", 2, {1, 0, 1, 1}},
        RuleCase{"French", "nplurals=2; plural=(n > 1);", 2, {0, 0, 1, 1}},
        RuleCase{"Japanese", "nplurals=1; plural=0;", 1, {0, 0, 0}},
        RuleCase{"Polish",
                 "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) "
                 "? 1 : 2);",
                 3,
                 // 0..25: 1 is singular; 2-4 and 22-24 the few; 12-14 and the rest many.
                 {2, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2}},
        RuleCase{"Russian",
                 "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
                 "(n%100<10 || n%100>=20) ? 1 : 2);",
                 3,
                 {2, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 1}},
        RuleCase{"Arabic",
                 "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 "
                 ": n%100>=11 ? 4 : 5);",
                 6,
                 {0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4}},
        RuleCase{"Czech",
                 "nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;",
                 3,
                 {2, 0, 1, 1, 1, 2}},
        RuleCase{
            "Irish",
            "nplurals=5; plural=n==1 ? 0 : n==2 ? 1 : (n>2 && n<7) ? 2 :(n>6 && n<11) ? 3 : 4;",
            5,
            {4, 0, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4}},
        // Every operator once: !, *, /, -, + and the order of precedence.
        // && binds closer than ||, as in C.
        RuleCase{"AndBeforeOr", "nplurals=2; plural=n == 1 || n == 2 && n == 3;", 2, {0, 1, 0, 0}},
        RuleCase{"Arithmetic",
                 "nplurals=4; plural=!(n - 2) ? 3 : n * 2 / 4 + 1 - 1 % 2 >= 1;",
                 4,
                 {0, 0, 3, 1}}),
    CaseName());

TEST(PluralRules, ReadOnlyWholeRulesForAFewForms) {
    for (const char* header : {
             "",
             "nplurals=2;",                         // no expression
             "plural=(n != 1);",                    // no count
             "nplurals=0; plural=0;",               // no form at all
             "nplurals=99; plural=n;",              // more forms than any language has
             "nplurals=x; plural=n;",               //
             "nplurals=2; plural=(n != 1;",         // unclosed
             "nplurals=2; plural=n != ;",           // a missing operand
             "nplurals=2; plural=n ? 1;",           // ?: without its second branch
             "nplurals=2; plural=n = 1;",           // not C's comparison
             "nplurals=2; plural=m;",               // only n is a variable
             "nplurals=2; plural=99999999999999;",  // a number beyond 32 bits
         }) {
        EXPECT_FALSE(PluralRule::Parse(header)) << header;
    }
}

TEST(PluralRules, RefuseNestingAndLengthBeyondAnyLanguage) {
    // Deep enough to exhaust the stack of a reader without limits.
    const std::string deep = std::string(100000, '(') + "n" + std::string(100000, ')');
    EXPECT_FALSE(PluralRule::Parse("nplurals=2; plural=" + deep + ";"));
    std::string longSum = "n";
    for (int i = 0; i < 100000; ++i) {
        longSum += "+n";
    }
    EXPECT_FALSE(PluralRule::Parse("nplurals=2; plural=" + longSum + ";"));
}

TEST(PluralRules, AFormTheRuleCannotGiveIsTheFirst) {
    // Dividing by 0 has no value; a form beyond the count does not exist.
    std::optional<PluralRule> divides = PluralRule::Parse("nplurals=2; plural=1 / (n - 3);");
    ASSERT_TRUE(divides);
    EXPECT_EQ(divides->FormFor(3), 0);
    EXPECT_EQ(divides->FormFor(4), 1);
    std::optional<PluralRule> beyond = PluralRule::Parse("nplurals=2; plural=n;");
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->FormFor(1), 1);
    EXPECT_EQ(beyond->FormFor(7), 0);
}

TEST(PluralRules, EnglishIsTheRuleWithoutAHeader) {
    PluralRule english;
    EXPECT_EQ(english.FormCount(), 2);
    EXPECT_EQ(english.FormFor(0), 1);
    EXPECT_EQ(english.FormFor(1), 0);
    EXPECT_EQ(english.FormFor(2), 1);
}

}  // namespace
