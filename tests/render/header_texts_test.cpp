/*
 * Checks the header's number texts. ScoreText pads scores to at least three digits and leaves
 * longer ones whole. RoundText shows rounds 0 to 4 and a dash for anything else, negative or
 * large.
 */
#include <gtest/gtest.h>

#include "render/HeaderTexts.h"

namespace {

TEST(ScoreText, HasAtLeastThreeDigits) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "000"}, {7, "007"}, {42, "042"}, {999, "999"}, {1234, "1234"}};
    for (const auto& [score, text] : cases) {
        EXPECT_EQ(ScoreText(score), text);
    }
}

TEST(RoundText, ShowsTheRoundUntilTheGameIsOver) {
    const std::pair<int32_t, const char*> cases[] = {{0, "0"}, {1, "1"},  {4, "4"},
                                                     {5, "-"}, {-1, "-"}, {1000, "-"}};
    for (const auto& [round, text] : cases) {
        EXPECT_EQ(RoundText(round), text);
    }
}

}  // namespace
