// The game kept in its store by the session alone: offered at the next start, played on with its
// play time, or put aside for a new game; nothing is played before the players have answered.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "session/SessionTable.h"

namespace fs = std::filesystem;

namespace {

class SessionSavedGame : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/quendrel-session-XXXXXX";
        folder = mkdtemp(pattern);
        // A game into round 2 after a minute and a half, left unfinished.
        GameStore store(folder);
        GameSession session(&store, clock.Reader());
        session.NamePlayer(Bunny::Red, L" Anna\n");
        PlayIntoRoundTwo(session);
        session.NamePlayer(Bunny::Pink, L"Pia");
        session.NamePlayer(Bunny::Black, L"Ben");
        session.NamePlayer(Bunny::Pink, L"");  // given and taken back
        clock.now = 90 * 1000;
        played = session.Moves();
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    TestClock clock;
    std::vector<Move> played;
};

TEST_F(SessionSavedGame, IsOfferedAndPlayedOnWithItsPlayTime) {
    GameStore store(folder);
    clock.now = 500 * 1000;  // the next start, later
    GameSession session(&store, clock.Reader());
    ASSERT_TRUE(session.HasSavedGameToOffer());
    session.ClickTerritory(50);
    const Question asked = session.OfferSavedGame();
    ASSERT_TRUE(std::holds_alternative<questions::ResumeGame>(asked));
    EXPECT_NE(std::get<questions::ResumeGame>(asked).text.find(L"round 2 after 8 moves"),
              std::wstring::npos);
    EXPECT_FALSE(session.HasSavedGameToOffer());
    session.ClickTerritory(50);  // before the answer, nothing is played either
    EXPECT_TRUE(session.Moves().empty());

    EXPECT_EQ(session.Names(), PlayerNames{});  // nor are the names of the game offered shown
    session.ResumeSavedGame(true);
    EXPECT_EQ(session.Moves(), played);
    EXPECT_EQ(session.Names(), (PlayerNames{L"Ben", L"Anna", L"", L""}));
    EXPECT_EQ(session.NameOf(Bunny::Red), L"Anna");
    EXPECT_EQ(session.State().round, 2);
    EXPECT_FALSE(session.StateOf(Control::YellowBunny).usable);
    EXPECT_EQ(session.GameBoard()[50].owner, Bunny::None);
    clock.now += 1000;
    EXPECT_EQ(session.PlayTime(), 91u * 1000);
    session.ClickTerritory(50);
    EXPECT_EQ(session.Moves().size(), played.size() + 1);
    EXPECT_FALSE(session.SaveProblem());
}

TEST_F(SessionSavedGame, ANewGameInsteadPutsTheOldOneAside) {
    {
        GameStore store(folder);
        GameSession session(&store, clock.Reader());
        ASSERT_TRUE(std::holds_alternative<questions::ResumeGame>(session.OfferSavedGame()));
        session.ResumeSavedGame(false);
        EXPECT_TRUE(session.Moves().empty());
        EXPECT_EQ(Difference(session, GameSession()), "");
        EXPECT_EQ(session.Names(), PlayerNames{});
        session.ClickTerritory(0);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "aside"), fs::directory_iterator()), 1);
    // The new game is the one kept now.
    GameStore store(folder);
    GameSession session(&store, clock.Reader());
    ASSERT_TRUE(std::holds_alternative<questions::ResumeGame>(session.OfferSavedGame()));
    session.ResumeSavedGame(true);
    EXPECT_EQ(session.Moves(), (std::vector<Move>{moves::Take{Bunny::Red, {{0, false}}}}));
}

// A new game puts the game in play aside, whole and resumable, and the new one is kept instead.
TEST_F(SessionSavedGame, ANewGamePutsTheGameInPlayAside) {
    {
        GameStore store(folder);
        GameSession session(&store, clock.Reader());
        session.OfferSavedGame();
        session.ResumeSavedGame(true);
        clock.now += 30 * 1000;
        session.NewGame();
        EXPECT_EQ(Difference(session, GameSession()), "");
        EXPECT_EQ(session.PlayTime(), 0u);
        session.ClickTerritory(0);
    }
    ASSERT_TRUE(fs::is_directory(folder / "aside"));
    std::vector<fs::path> aside(fs::directory_iterator(folder / "aside"), fs::directory_iterator());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside[0].filename().string().starts_with("unfinished-"));
    std::ifstream file(aside[0]);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    const auto read = ReadRecordText(text);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << text;
    const GameRecord& put = std::get<GameRecord>(read);
    EXPECT_EQ(put.moves, played);
    EXPECT_EQ(put.names, (PlayerNames{L"Ben", L"Anna", L"", L""}));
    EXPECT_EQ(put.playedMilliseconds, 120 * 1000);
    // The new game is the one offered at the next start.
    GameStore store(folder);
    GameSession session(&store, clock.Reader());
    session.OfferSavedGame();
    session.ResumeSavedGame(true);
    EXPECT_EQ(session.Moves(), (std::vector<Move>{moves::Take{Bunny::Red, {{0, false}}}}));
    EXPECT_EQ(session.Names(), PlayerNames{});
}

// Names given before the first move are no game to ask about, but they are the players': the
// next start shows them without a question.
TEST_F(SessionSavedGame, NamesGivenBeforeTheFirstMoveComeBackWithoutAQuestion) {
    {
        GameStore store(folder);
        GameSession session(&store, clock.Reader());
        session.OfferSavedGame();
        session.ResumeSavedGame(true);
        session.NewGame();
        session.NamePlayer(Bunny::Yellow, L"Zoë");
    }
    GameStore store(folder);
    GameSession session(&store, clock.Reader());
    EXPECT_EQ(session.OfferSavedGame(), Question());
    EXPECT_TRUE(session.Moves().empty());
    EXPECT_EQ(session.Names(), (PlayerNames{L"", L"", L"Zoë", L""}));
}

}  // namespace
