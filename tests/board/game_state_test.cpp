/*
 * Checks GameState's sequence of phases and rounds, its scoring at the end of each Construction,
 * the hand-over of the active bunny after round 1, the guarded per-bunny arrays, and Reset.
 * EndPhase takes the board so that scoring reads the Fiefs as they stand at that call. Most tests
 * build those Fiefs through TestGame.
 */
#include <gtest/gtest.h>

#include "board/GameState.h"
#include "board/TestGame.h"

namespace {

TEST(GameState, StartsInRoundOneExplorationWithRedActive) {
    const GameState state;
    EXPECT_EQ(state.round, 1);
    EXPECT_EQ(state.phase, GamePhase::Exploration);
    EXPECT_EQ(state.activeBunny, Bunny::Red);
    for (BunnyColor bunny = Bunny::Red; bunny <= Bunny::Pink; ++bunny) {
        EXPECT_EQ(state.FiefCount(bunny), 0);
        EXPECT_EQ(state.ScoreOf(bunny), 0);
        EXPECT_EQ(state.CampsOf(bunny), 0);
    }
}

TEST(GameState, EndPhaseWalksFourRoundsIntoGameOver) {
    Board board;
    InitBoard(board);
    GameState state;
    // Each call moves Exploration to Construction within a round, and Construction to the next
    // round's Exploration. After round 4's Construction the round becomes 5 with GameOver, and a
    // further call changes nothing.
    const std::pair<int32_t, GamePhase> expected[] = {
        {1, GamePhase::Construction}, {2, GamePhase::Exploration},  {2, GamePhase::Construction},
        {3, GamePhase::Exploration},  {3, GamePhase::Construction}, {4, GamePhase::Exploration},
        {4, GamePhase::Construction}, {5, GamePhase::GameOver},     {5, GamePhase::GameOver},
    };
    for (const auto& [round, phase] : expected) {
        state.EndPhase(board);
        EXPECT_EQ(state.round, round);
        EXPECT_EQ(state.phase, phase);
    }
    for (BunnyColor bunny = Bunny::Red; bunny <= Bunny::Pink; ++bunny) {
        EXPECT_EQ(state.ScoreOf(bunny), 0);
    }
}

TEST(GameState, EndPhaseScoresFiefsAtTheEndOfEachConstructionOnly) {
    TestGame game;
    // A4 holds a printed city; with A5 (fish) and A3 (wood): 1 city x 2 kinds.
    game.Own(Bunny::Black, {L"a3", L"a4", L"a5"});
    game.Own(Bunny::Pink, {L"j1"});  // wood but no city: 0
    // Black's only Fief is worth 1 city x 2 kinds = 2 at each scoring.
    ASSERT_EQ(FiefScore(game.board, game.state.FiefsOf(Bunny::Black)[0]), 2);

    game.state.EndPhase(game.board);
    // Ending round 1's Exploration scores nothing.
    EXPECT_EQ(game.state.ScoreOf(Bunny::Black), 0);
    game.state.EndPhase(game.board);
    EXPECT_EQ(game.state.ScoreOf(Bunny::Black), 2);
    // Six more calls end rounds 2 to 4. Each Construction adds 2, so Black reaches 2 + 3 x 2 = 8
    // at GameOver.
    for (int phase = 2; phase < 8; ++phase) {
        game.state.EndPhase(game.board);
    }
    EXPECT_EQ(game.state.ScoreOf(Bunny::Black), 8);
    EXPECT_EQ(game.state.ScoreOf(Bunny::Pink), 0);
    EXPECT_EQ(game.state.ScoreOf(Bunny::Red), 0);
    // Once the game is over, further calls add no score.
    game.state.EndPhase(game.board);
    EXPECT_EQ(game.state.ScoreOf(Bunny::Black), 8);
}

TEST(GameState, EndPhaseReadsTheBoardOfThatMoment) {
    TestGame game;
    game.Own(Bunny::Red, {L"a3", L"a4"});  // city x wood = 1
    game.state.EndPhase(game.board);
    game.Build(L"a3", BuildingType::FishFarm);  // now wood and fish = 2
    // Only this second call ends a Construction, and it scores the Fief with the fish farm in
    // place. The total is therefore 2, not 1 or 3.
    game.state.EndPhase(game.board);
    EXPECT_EQ(game.state.ScoreOf(Bunny::Red), 2);
}

// A bunny without a Fief when round 1 is scored sits out the rest of the game: it does not stay
// the active bunny, the first in header order (Black, Red, Yellow, Pink) with a Fief takes its
// place. Later rounds, and a round with nobody holding a Fief, change nothing.
TEST(GameState, TheActiveBunnyWithoutFiefsAfterRoundOneGivesWay) {
    // active is the bunny before scoring, and holders each receive one territory in list order.
    // activeAfter is the bunny expected to be active once round 1's Construction ends.
    struct Case {
        BunnyColor active;
        std::vector<BunnyColor> holders;
        BunnyColor activeAfter;
    };
    const Case cases[] = {
        {Bunny::Pink, {Bunny::Red, Bunny::Yellow}, Bunny::Red},
        {Bunny::Pink, {Bunny::Yellow, Bunny::Black}, Bunny::Black},
        {Bunny::Yellow, {Bunny::Red, Bunny::Yellow}, Bunny::Yellow},
        {Bunny::Pink, {}, Bunny::Pink},
    };
    const wchar_t* territories[] = {L"a1", L"a3", L"a5", L"a7"};
    for (const Case& c : cases) {
        TestGame game;
        for (size_t i = 0; i < c.holders.size(); ++i) {
            game.Own(c.holders[i], {territories[i]});
        }
        game.state.activeBunny = c.active;
        // The first call ends Exploration, and the second ends Construction and scores round 1.
        game.state.EndPhase(game.board);
        EXPECT_EQ(game.state.activeBunny, c.active) << "not before the round is scored";
        game.state.EndPhase(game.board);
        EXPECT_EQ(game.state.activeBunny, c.activeAfter);
    }

    TestGame later;
    later.Own(Bunny::Red, {L"a1"});
    // Starting directly in round 2's Construction, ending that phase leaves Pink active even
    // though Pink holds no Fief.
    later.state.round = 2;
    later.state.phase = GamePhase::Construction;
    later.state.activeBunny = Bunny::Pink;
    later.state.EndPhase(later.board);
    EXPECT_EQ(later.state.activeBunny, Bunny::Pink) << "after round 2";
}

TEST(GameState, OutOfRangeRoundsEndTheGame) {
    Board board;
    // Rounds such as -3 and 6 go straight to GameOver and keep their value. A default Board
    // without InitBoard is enough here.
    for (const int32_t round : {-3, 6}) {
        GameState state;
        state.round = round;
        state.EndPhase(board);
        EXPECT_EQ(state.phase, GamePhase::GameOver);
        EXPECT_EQ(state.round, round);
    }
}

TEST(GameState, PerBunnyValuesUseTheSlotOfTheColour) {
    GameState state;
    // Black and Red fill slots 0 and 1 of score, while Yellow and Pink fill slots 2 and 3 of
    // camps. Values outside the four colours, such as None, 0, 5, -1 or 7, are ignored by the
    // setters and read back as 0.
    state.SetScore(Bunny::Black, 7);
    state.SetScore(Bunny::Red, 9);
    state.SetScore(Bunny::None, 100);
    state.SetScore(5, 100);
    EXPECT_EQ(state.score, (std::array<int32_t, 4>{7, 9, 0, 0}));
    EXPECT_EQ(state.ScoreOf(Bunny::Black), 7);
    EXPECT_EQ(state.ScoreOf(5), 0);

    state.AddCamp(Bunny::Yellow);
    state.AddCamp(Bunny::Yellow);
    state.AddCamp(Bunny::Pink);
    // RemoveCamp undoes one AddCamp, leaving Yellow at 1.
    state.RemoveCamp(Bunny::Yellow);
    state.AddCamp(0);
    EXPECT_EQ(state.camps, (std::array<int32_t, 4>{0, 0, 1, 1}));
    EXPECT_EQ(state.CampsOf(Bunny::Yellow), 1);
    EXPECT_EQ(state.CampsOf(-1), 0);
    EXPECT_EQ(state.FiefCount(7), 0);
}

TEST(GameState, ResetStartsOverButKeepsCampCounts) {
    TestGame game;
    game.Own(Bunny::Yellow, {L"e5"});
    game.state.AddCamp(Bunny::Red);
    game.state.SetScore(Bunny::Yellow, 30);
    // This call only moves to Construction, so the score of 30 comes from SetScore alone.
    game.state.EndPhase(game.board);
    game.state.activeBunny = Bunny::Pink;

    // Reset returns round, phase, active bunny, Fiefs and scores to their start, but leaves the
    // camp counts untouched.
    game.state.Reset();
    EXPECT_EQ(game.state.round, 1);
    EXPECT_EQ(game.state.phase, GamePhase::Exploration);
    EXPECT_EQ(game.state.activeBunny, Bunny::Red);
    EXPECT_EQ(game.state.FiefCount(Bunny::Yellow), 0);
    EXPECT_EQ(game.state.ScoreOf(Bunny::Yellow), 0);
    EXPECT_EQ(game.state.CampsOf(Bunny::Red), 1);
}

}  // namespace
