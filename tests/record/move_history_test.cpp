#include <gtest/gtest.h>

#include "record/MoveHistory.h"
#include "support/NamedCases.h"

namespace {

using namespace moves;

// Short names for the moves of the cases: a bunny chosen, and takes of territories by number.
Move C(BunnyColor bunny) {
    return ChooseBunny{bunny};
}
Move T(CellIndex cell) {
    return Take{Bunny::Red, {{cell, false}}};
}

struct StepCase {
    const char* name;
    std::vector<Move> played;
    // What each undo step takes back, in turn, until nothing is left.
    std::vector<std::vector<Move>> steps;
};

class UndoSteps : public testing::TestWithParam<StepCase> {};

// Undo takes back the steps in turn; redo makes them again in the same steps, back to the game
// as it was.
TEST_P(UndoSteps, TakeBackABunnyChosenWithTheMoveBeforeIt) {
    const StepCase& expected = GetParam();
    MoveHistory history(expected.played);
    std::vector<std::vector<Move>> steps;
    for (std::vector<Move> step = history.UndoStep(); !step.empty(); step = history.UndoStep()) {
        steps.push_back(step);
    }
    EXPECT_EQ(steps, expected.steps);
    EXPECT_TRUE(history.Played().empty());

    for (auto step = expected.steps.rbegin(); step != expected.steps.rend(); ++step) {
        ASSERT_EQ(history.NextRedoStep(), *step);
        for (size_t i = 0; i < step->size(); ++i) {
            history.Redo();
        }
    }
    EXPECT_TRUE(history.NextRedoStep().empty());
    EXPECT_EQ(history.Played(), expected.played);
}

INSTANTIATE_TEST_SUITE_P(
    MoveHistory, UndoSteps,
    testing::Values(
        StepCase{"OneMoveAStep", {T(1), T(2)}, {{T(2)}, {T(1)}}},
        StepCase{"BunnyChosenAfterAMove", {T(1), C(Bunny::Black)}, {{T(1), C(Bunny::Black)}}},
        StepCase{"BunnyChosenBeforeAMove",
                 {T(1), C(Bunny::Black), T(2)},
                 {{T(2)}, {T(1), C(Bunny::Black)}}},
        StepCase{"BunniesChosenInARow",
                 {T(1), C(Bunny::Black), C(Bunny::Pink), T(2), C(Bunny::Red)},
                 {{T(2), C(Bunny::Red)}, {T(1), C(Bunny::Black), C(Bunny::Pink)}}},
        StepCase{"BunniesChosenFirstAreAStep",
                 {C(Bunny::Black), C(Bunny::Pink), T(1)},
                 {{T(1)}, {C(Bunny::Black), C(Bunny::Pink)}}}),
    CaseName());

TEST(MoveHistory, NothingToTakeBackOrMakeAgain) {
    MoveHistory history;
    EXPECT_TRUE(history.UndoStep().empty());
    EXPECT_TRUE(history.NextRedoStep().empty());
}

}  // namespace
