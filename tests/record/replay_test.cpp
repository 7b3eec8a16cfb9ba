#include <gtest/gtest.h>

#include <memory>

#include "record/MoveHistory.h"
#include "record/MoveRules.h"
#include "record/RandomMoves.h"
#include "record/RecordText.h"
#include "record/Replay.h"

namespace {

// A board and a game state, kept together as the game mode keeps them.
struct Game {
    Board board;
    GameState state;

    Game() { StartNewGame(board, state); }

    bool operator==(const Game& other) const {
        return board.cells == other.board.cells && state == other.state;
    }
};

// The game a record gives, read back from its text.
std::unique_ptr<Game> FromText(const std::vector<Move>& played) {
    const auto read = ReadRecordText(RecordText({.playedMilliseconds = 1, .moves = played}));
    EXPECT_TRUE(std::holds_alternative<GameRecord>(read));
    auto game = std::make_unique<Game>();
    if (const GameRecord* record = std::get_if<GameRecord>(&read)) {
        EXPECT_EQ(record->moves, played);
        EXPECT_EQ(Replay(game->board, game->state, record->moves), std::nullopt);
    }
    return game;
}

struct PlayedGame {
    std::vector<Move> moves;
    // The game after each number of moves, from the new game on.
    std::vector<std::unique_ptr<Game>> after;
    int refused = 0;
};

// Plays a whole game of random moves to its end, keeping the game after every move.
PlayedGame PlayRandomGame(unsigned seed) {
    RandomMoves player(seed);
    PlayedGame played;
    Game live;
    played.after.push_back(std::make_unique<Game>());
    while (!EndsTheGame(played.moves)) {
        const Move move = player.Next(live.board, live.state);
        if (!PlayMove(live.board, live.state, move)) {
            ++played.refused;
            continue;
        }
        played.moves.push_back(move);
        auto copy = std::make_unique<Game>();
        copy->board.cells = live.board.cells;
        copy->state = live.state;
        played.after.push_back(std::move(copy));
    }
    return played;
}

constexpr unsigned kSeeds[] = {1, 2, 3, 20261217};

// After every move, the record so far, written out and read back, replays to the same game.
TEST(Replay, EveryRandomGameReplaysFromItsRecordAfterEveryMove) {
    for (unsigned seed : kSeeds) {
        const PlayedGame game = PlayRandomGame(seed);
        ASSERT_GT(game.moves.size(), 50u);
        ASSERT_GT(game.refused, 0);
        for (size_t n = 0; n <= game.moves.size(); ++n) {
            const std::vector<Move> prefix(game.moves.begin(), game.moves.begin() + n);
            ASSERT_TRUE(*FromText(prefix) == *game.after[n])
                << "seed " << seed << ", after " << n << " moves";
        }
        // The game is over, its scores final.
        EXPECT_EQ(game.after.back()->state.round, kLastRound + 1);
    }
}

// Undo as far back as the first move gives each earlier game in turn and at last a new game;
// making the moves again gives the game back.
TEST(Replay, UndoAllTheWayThenRedoAllTheWay) {
    const PlayedGame game = PlayRandomGame(7);
    MoveHistory history(game.moves);
    Game undone;
    for (size_t n = game.moves.size(); n > 0; --n) {
        ASSERT_TRUE(history.Undo());
        ASSERT_EQ(Replay(undone.board, undone.state, history.Played()), std::nullopt);
        ASSERT_TRUE(undone == *game.after[n - 1]) << "after undoing to " << n - 1 << " moves";
    }
    EXPECT_FALSE(history.Undo());
    EXPECT_TRUE(undone == Game());
    for (size_t n = 1; n <= game.moves.size(); ++n) {
        const std::optional<Move> redo = history.NextRedo();
        ASSERT_TRUE(redo);
        ASSERT_TRUE(PlayMove(undone.board, undone.state, *redo)) << "redo " << n;
        history.Redo();
        ASSERT_TRUE(undone == *game.after[n]) << "after redoing to " << n << " moves";
    }
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Played(), game.moves);
}

// Take back k moves, make k again; take back some and make a different move instead: the
// record then holds the new move and no longer the ones taken back, and replays to the game.
TEST(Replay, UndoThenADifferentMoveDropsWhatWasTakenBack) {
    const PlayedGame game = PlayRandomGame(11);
    RandomMoves player(99);
    for (size_t k : {1u, 2u, 5u, 17u}) {
        MoveHistory history(game.moves);
        for (size_t i = 0; i < k; ++i) {
            history.Undo();
        }
        Game live;
        ASSERT_EQ(Replay(live.board, live.state, history.Played()), std::nullopt);
        const std::optional<Move> takenBack = history.NextRedo();
        Move different = player.Next(live.board, live.state);
        while (different == *takenBack || !PlayMove(live.board, live.state, different)) {
            different = player.Next(live.board, live.state);
        }
        history.Add(different);
        EXPECT_FALSE(history.CanRedo());
        ASSERT_EQ(history.Played().size(), game.moves.size() - k + 1);
        EXPECT_EQ(history.Played().back(), different);
        EXPECT_TRUE(*FromText(history.Played()) == live) << "k " << k;
    }
}

// A record whose moves the rules do not allow where they stand is refused at the first of them.
TEST(Replay, StopsAtTheFirstMoveTheRulesRefuse) {
    using namespace moves;
    const Take takeA1{Bunny::Red, {{0, false}}};
    struct Case {
        std::vector<Move> moves;
        std::optional<size_t> refused;
    };
    const Case cases[] = {
        {{takeA1, EndPhase{}, Build{BuildingType::CityLevel2, 0}}, std::nullopt},
        {{takeA1, takeA1}, 1},                      // already taken
        {{Build{BuildingType::CityLevel2, 0}}, 0},  // nothing is built while exploring
        {{takeA1, EndPhase{}, Build{BuildingType::PearlFarm, 0}}, 2},    // a pearl farm on forest
        {{EndPhase{}, EndPhase{}, GiveBack{Bunny::Red, 0}}, 2},          // nothing to give back
        {{takeA1, EndPhase{}, EndPhase{}, GiveBack{Bunny::Red, 0}}, 3},  // taken a round before
        {{ChooseBunny{Bunny::Red}}, 0},                                  // Red is already chosen
        {{Take{Bunny::Red, {{3, true}}}}, 0},                            // no camp stands on A4
        {{EndPhase{}, Build{BuildingType::CampBlack, 1}, EndPhase{}, EndPhase{},
          Take{Bunny::Red, {{1, false}}}},
         4},  // the camp needs consent
        {{EndPhase{}, Build{BuildingType::CampBlack, 1}, EndPhase{}, EndPhase{},
          Take{Bunny::Red, {{1, true}}}},
         std::nullopt},
        {{takeA1, EndPhase{}, Remove{3}}, 2},  // a printed city stays
        {{HoldParchments{}}, 0},               // the game is not over
        {{EndPhase{}, EndPhase{}, EndPhase{}, EndPhase{}, EndPhase{}, EndPhase{}, EndPhase{},
          EndPhase{}, EndPhase{}},
         8},  // the game is over
        {{EndPhase{}, EndPhase{}, EndPhase{}, EndPhase{}, EndPhase{}, EndPhase{}, EndPhase{},
          EndPhase{}, HoldParchments{}, takeA1},
         9},  // nothing after the end
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Game game;
        EXPECT_EQ(Replay(game.board, game.state, cases[i].moves), cases[i].refused) << "case " << i;
    }
}

// A saved game's waiting sky tower stands after its moves, alone, where the rules let a first
// tower stand; where they do not, it is refused as the move after the last.
TEST(Replay, PlacesTheWaitingSkyTowerAfterTheMoves) {
    using namespace moves;
    const Take takeA1{Bunny::Red, {{0, false}}};
    struct Case {
        GameRecord record;
        std::optional<size_t> refused;
    };
    const Case cases[] = {
        {{.moves = {takeA1, EndPhase{}}, .waitingSkyTower = 0}, std::nullopt},
        {{.moves = {takeA1}, .waitingSkyTower = 0}, 1},              // nothing built exploring
        {{.moves = {takeA1, EndPhase{}}, .waitingSkyTower = 1}, 2},  // A2 belongs to nobody
        {{.moves = {takeA1, EndPhase{}, Build{BuildingType::CityLevel2, 0}}, .waitingSkyTower = 0},
         3},                                                                 // A1 is built on
        {{.moves = {takeA1, takeA1, EndPhase{}}, .waitingSkyTower = 0}, 1},  // a move refused first
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        Game game;
        EXPECT_EQ(ReplayRecord(game.board, game.state, cases[i].record), cases[i].refused)
            << "case " << i;
    }
    Game game;
    ASSERT_EQ(ReplayRecord(game.board, game.state, cases[0].record), std::nullopt);
    EXPECT_EQ(game.board[0].building, BuildingType::SkyTower);
    EXPECT_EQ(game.board[0].linkedCell, kNoCell);
    EXPECT_EQ(game.board[0].roundBuilt, 1);
}

}  // namespace
