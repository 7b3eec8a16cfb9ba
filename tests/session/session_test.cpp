// The session's commands one by one: the questions they name, the bunnies that sit out, the
// building limits, undo and redo across rounds, the end of the game, and sessions side by side.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "session/SessionTable.h"
#include "support/NamedCases.h"

namespace {

const std::wstring kCampQuestion = L"Are you sure you want to remove this camp?";

// Round 1 ends with a Black camp on E5 and a Yellow one on E7; Red is the active bunny in the
// Exploration phase of round 2.
void PlayCampsIntoRoundTwo(GameSession& session) {
    PlayIntoBuilding(session);
    for (auto [camp, cell] :
         {std::pair{BuildingType::CampBlack, L"E5"}, std::pair{BuildingType::CampYellow, L"E7"}}) {
        session.PressControl(Control::AddCamp);
        session.TakeTool(camp);
        session.ClickTerritory(Cell(cell));
    }
    session.EndPhase();
}

// A command, the question it names, and the game it is named in.
struct QuestionCase {
    const char* name;
    std::function<void(GameSession&)> setUp;
    std::function<Question(GameSession&)> ask;
    Question expected;
};

class SessionQuestion : public testing::TestWithParam<QuestionCase> {};

// A command that needs the players' answer names its question, and changes nothing until the
// answer comes.
TEST_P(SessionQuestion, IsNamedAndChangesNothing) {
    GameSession session;
    GetParam().setUp(session);
    const uint64_t revision = session.Revision();
    const std::vector<Move> moves = session.Moves();
    const Question asked = GetParam().ask(session);
    EXPECT_EQ(asked.index(), GetParam().expected.index());
    EXPECT_TRUE(asked == GetParam().expected);
    EXPECT_EQ(session.Revision(), revision);
    EXPECT_EQ(session.Moves(), moves);
}

void Fresh(GameSession&) {}

void IntoRoundFourBuilding(GameSession& session) {
    session.ClickTerritory(Cell(L"A1"));
    for (int phase = 0; phase < 7; ++phase) {
        session.EndPhase();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SessionQuestion,
    testing::Values(
        QuestionCase{"EndOfExploration", Fresh,
                     [](GameSession& s) { return s.PressControl(Control::EndPhase); },
                     questions::EndPhase{L"Are you sure you want to end the current phase?"}},
        QuestionCase{"EndOfARound", PlayIntoBuilding,
                     [](GameSession& s) { return s.PressControl(Control::EndPhase); },
                     questions::EndPhase{L"Are you sure you want to end the current phase? This "
                                         L"will end the current round."}},
        QuestionCase{"EndOfTheLastRound", IntoRoundFourBuilding,
                     [](GameSession& s) { return s.PressControl(Control::EndPhase); },
                     questions::EndPhase{L"Are you sure you want to end the current phase? This "
                                         L"will activate the parchments scoring and game end."}},
        QuestionCase{
            "CampClicked", PlayCampsIntoRoundTwo,
            [](GameSession& s) { return s.ClickTerritory(Cell(L"E5")); },
            questions::RemoveCamps{Bunny::Red, {Cell(L"E5")}, {Cell(L"E5")}, kCampQuestion}},
        // Typed: the free ones and the camps in the order typed, each once, the held one left
        // out.
        QuestionCase{"CampsTyped", PlayCampsIntoRoundTwo,
                     [](GameSession& s) {
                         return s.TakeTerritories(
                             Bunny::Pink,
                             {Cell(L"E7"), Cell(L"A1"), Cell(L"J1"), Cell(L"E5"), Cell(L"E7")});
                     },
                     questions::RemoveCamps{Bunny::Pink,
                                            {Cell(L"E7"), Cell(L"J1"), Cell(L"E5")},
                                            {Cell(L"E7"), Cell(L"E5")},
                                            kCampQuestion}},
        QuestionCase{"LetterTyped",
                     [](GameSession& s) {
                         s.ChooseBunny(Bunny::Yellow);
                         s.ClickTerritory(Cell(L"A1"));
                         s.ClickTerritory(Cell(L"A3"));
                     },
                     [](GameSession& s) { return s.TypeLetter(L'B'); },
                     questions::EnterCoordinates{L"B", 2, 1, {0, 0, 2, 0}}},
        QuestionCase{"NoRowLetter", Fresh, [](GameSession& s) { return s.TypeLetter(L'k'); },
                     std::monostate()},
        // The printed cities are no level-1 city built.
        QuestionCase{"CityLevel",
                     [](GameSession& s) {
                         s.ClickTerritory(Cell(L"A4"));
                         s.ClickTerritory(Cell(L"A3"));
                         s.EndPhase();
                         s.PressControl(Control::AddCity);
                         s.TakeTool(BuildingType::CityLevel1);
                         s.ClickTerritory(Cell(L"A3"));
                     },
                     [](GameSession& s) { return s.PressControl(Control::AddCity); },
                     questions::ChooseCity{1, 0, 0}},
        QuestionCase{"CampOwner",
                     [](GameSession& s) {
                         PlayCampsIntoRoundTwo(s);
                         s.EndPhase();
                     },
                     [](GameSession& s) { return s.PressControl(Control::AddCamp); },
                     questions::ChooseCamp{2, {1, 2, 1, 0}}},
        QuestionCase{"TradingPostClicked",
                     [](GameSession& s) {
                         PlayIntoBuilding(s);
                         s.PressControl(Control::AddTradingPost);
                         s.TakeTool(BuildingType::TradingPostCarrot);
                         s.ClickTerritory(Cell(L"A1"));
                     },
                     [](GameSession& s) { return s.ClickTerritory(Cell(L"A1")); },
                     questions::ChangeTradingPost{Cell(L"A1"), BuildingType::TradingPostCarrot}}),
    CaseName());

// Each camp goes only with the players' leave; the others' territories are left out.
TEST(SessionCamps, OnlyTheCampsLetGoAreTaken) {
    GameSession session;
    PlayCampsIntoRoundTwo(session);
    session.TakeTerritories(Bunny::Red, {Cell(L"E7"), Cell(L"E5"), Cell(L"E6")}, {Cell(L"E5")});
    const Board& board = session.GameBoard();
    EXPECT_EQ(board[Cell(L"E7")].building, BuildingType::CampYellow);
    EXPECT_EQ(board[Cell(L"E7")].owner, Bunny::None);
    EXPECT_EQ(board[Cell(L"E5")].building, BuildingType::None);
    EXPECT_EQ(board[Cell(L"E5")].owner, Bunny::Red);
    EXPECT_EQ(board[Cell(L"E6")].owner, Bunny::Red);
    EXPECT_EQ(session.State().FiefCount(Bunny::Black), 0);
    EXPECT_EQ(session.State().CampsOf(Bunny::Black), 1);
}

// Who holds a territory when round 1 ends, who is active then, and who is active afterwards.
struct HandOverCase {
    const char* name;
    std::vector<BunnyColor> holders;
    BunnyColor chosen;
    BunnyColor activeAfter;
    std::array<bool, kBunnyCount> sittingOut;  // by BunnySlot
};

class HandOver : public testing::TestWithParam<HandOverCase> {};

// A bunny without a territory when round 1 is scored sits out the rest of the game, even when it
// takes territories later; when it is the active one, the first bunny in header order that does
// not sit out takes its place.
TEST_P(HandOver, BunniesWithoutTerritorySitOutAndTheFirstOtherTakesOver) {
    const HandOverCase& c = GetParam();
    GameSession session;
    CellIndex cell = Cell(L"A1");
    for (BunnyColor holder : c.holders) {
        session.ChooseBunny(holder);
        session.ClickTerritory(cell);
        cell += 2;  // each a Fief of its own
    }
    session.ChooseBunny(c.chosen);
    session.EndPhase();
    session.EndPhase();
    ASSERT_EQ(session.State().round, 2);
    EXPECT_EQ(session.State().activeBunny, c.activeAfter);
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        EXPECT_EQ(session.StateOf(kBunnyControls[slot]).usable, !c.sittingOut[slot]) << slot;
    }
    session.ClickTerritory(Cell(L"J10"));
    EXPECT_EQ(session.GameBoard()[Cell(L"J10")].owner, c.activeAfter);

    // Choosing a bunny that sits out changes nothing, and territories it takes later do not
    // bring it back.
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        if (c.sittingOut[slot]) {
            session.TakeTerritories(BunnyOfSlot(slot), {Cell(L"H1") + 2 * slot});
            session.PressControl(kBunnyControls[slot]);
            session.ChooseBunny(BunnyOfSlot(slot));
            EXPECT_EQ(session.State().activeBunny, c.activeAfter) << slot;
        }
    }
    session.EndPhase();
    session.EndPhase();
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        EXPECT_EQ(session.StateOf(kBunnyControls[slot]).usable, !c.sittingOut[slot]) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Holders, HandOver,
                         testing::Values(HandOverCase{"RedTakesPinksPlace",
                                                      {Bunny::Red, Bunny::Yellow},
                                                      Bunny::Pink,
                                                      Bunny::Red,
                                                      {true, false, false, true}},
                                         HandOverCase{"BlackComesFirst",
                                                      {Bunny::Yellow, Bunny::Black},
                                                      Bunny::Pink,
                                                      Bunny::Black,
                                                      {false, true, false, true}},
                                         HandOverCase{"AnUngreyedBunnyStays",
                                                      {Bunny::Red, Bunny::Yellow},
                                                      Bunny::Yellow,
                                                      Bunny::Yellow,
                                                      {true, false, false, true}},
                                         HandOverCase{"AllSittingOutLeaveItAsItIs",
                                                      {},
                                                      Bunny::Pink,
                                                      Bunny::Pink,
                                                      {true, true, true, true}}),
                         CaseName());

// A limited building: its control, the building, its limit, and the tool that builds it.
struct LimitCase {
    const char* name;
    Control control;
    BuildingType building;
    int32_t limit;
    BuildingType tool;
};

class SessionLimit : public testing::TestWithParam<LimitCase> {};

// One below its limit, a building's tool is taken; at its limit the control takes no click and
// the tool is refused; the tool in hand is still put down by its own control.
TEST_P(SessionLimit, TheToolIsRefusedExactlyAtTheLimit) {
    const LimitCase& c = GetParam();
    GameSession session;
    PlayIntoBuilding(session);
    // Along the bottom row, out of the way.
    for (int32_t i = 0; i < c.limit - 1; ++i) {
        session.ArrangeBoard()[Cell(L"J1") + i].building = c.building;
    }
    EXPECT_TRUE(session.StateOf(c.control).active);
    session.TakeTool(c.tool);
    EXPECT_EQ(session.Tool(), c.tool);
    session.ArrangeBoard()[Cell(L"J10")].building = c.building;  // the last one
    EXPECT_TRUE(session.StateOf(c.control).active) << "its own tool is still put down";
    session.PressControl(c.control);
    EXPECT_EQ(session.Tool(), BuildingType::None);

    EXPECT_FALSE(session.StateOf(c.control).active);
    EXPECT_TRUE(session.StateOf(c.control).usable);
    EXPECT_EQ(session.Limits()[0].limit + session.Limits()[1].limit + session.Limits()[2].limit,
              14);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(session.PressControl(c.control)));
    session.TakeTool(c.tool);
    EXPECT_EQ(session.Tool(), BuildingType::None);

    session.ArrangeBoard()[Cell(L"J10")].building = BuildingType::None;
    EXPECT_TRUE(session.StateOf(c.control).active);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, SessionLimit,
    testing::Values(LimitCase{"SixSkyTowers", Control::AddSkyTower, BuildingType::SkyTower, 6,
                              BuildingType::SkyTower},
                    LimitCase{"SixCamps", Control::AddCamp, BuildingType::CampPink, 6,
                              BuildingType::CampRed},
                    LimitCase{"TwoTradingPosts", Control::AddTradingPost,
                              BuildingType::TradingPostFish, 2, BuildingType::TradingPostWood}),
    CaseName());

// While a tool is in hand, its own control is the only building control left.
TEST(SessionTool, OnlyItsOwnControlIsUsableWhileInHand) {
    GameSession session;
    PlayIntoBuilding(session);
    session.TakeTool(BuildingType::PearlFarm);
    for (Control control : kBuildingControls) {
        EXPECT_EQ(session.StateOf(control).usable, control == Control::AddFarm)
            << static_cast<int>(control);
    }
    session.TakeTool(BuildingType::CityLevel1);  // a second tool is not taken
    EXPECT_EQ(session.Tool(), BuildingType::PearlFarm);
    session.PutToolDown();
    EXPECT_EQ(session.Tool(), BuildingType::None);
    for (Control control : kBuildingControls) {
        EXPECT_TRUE(session.StateOf(control).usable);
    }
}

// Undo takes back moves across the end of a round, the bunnies sitting out with it, and redo
// makes them again; after each, the game is the one a new game given the same moves plays.
TEST(SessionUndo, TakesBackAndMakesAgainAcrossRounds) {
    GameSession session;
    PlayIntoRoundTwo(session);
    ASSERT_EQ(session.Moves().size(), 8u);
    const GameRecord whole{.moves = session.Moves()};
    const auto sameAsView = [&session, &whole](size_t moves) {
        return Difference(session, *GameSession::Viewing(whole, moves));
    };

    session.Undo();  // A3 taken back
    EXPECT_EQ(session.GameBoard()[2].owner, Bunny::None);
    session.Undo();  // the end of round 1
    EXPECT_EQ(session.State().round, 1);
    EXPECT_EQ(session.State().phase, GamePhase::Construction);
    EXPECT_TRUE(session.StateOf(Control::YellowBunny).usable);
    EXPECT_TRUE(session.StateOf(Control::AddCity).usable);
    EXPECT_EQ(sameAsView(6), "");
    EXPECT_TRUE(session.CanRedo());

    session.Redo();
    EXPECT_EQ(session.State().round, 2);
    EXPECT_FALSE(session.StateOf(Control::YellowBunny).usable);
    session.Redo();
    EXPECT_EQ(sameAsView(8), "");
    session.Redo();  // nothing more to make again
    EXPECT_EQ(session.Moves().size(), 8u);

    // A new move after an undo drops what was taken back.
    session.Undo();
    session.ClickTerritory(3);
    EXPECT_FALSE(session.CanRedo());
    session.Redo();
    EXPECT_EQ(session.GameBoard()[2].owner, Bunny::None);
    EXPECT_EQ(session.GameBoard()[3].owner, Bunny::Black);

    // Undo all the way gives a new game.
    while (session.CanUndo()) {
        session.Undo();
    }
    EXPECT_EQ(Difference(session, GameSession()), "");
}

TEST(SessionUndo, AWaitingSkyTowerGoesFirstAndTheToolStaysInHand) {
    GameSession session;
    PlayIntoBuilding(session);
    const std::vector<Move> played = session.Moves();
    session.PressControl(Control::AddSkyTower);
    session.ClickTerritory(Cell(L"A1"));
    ASSERT_EQ(session.WaitingTower(), Cell(L"A1"));
    EXPECT_EQ(session.Record().waitingSkyTower, Cell(L"A1"));
    EXPECT_EQ(session.Undo(), (std::vector<Move>{moves::LoneSkyTower{Cell(L"A1")}}));
    EXPECT_EQ(session.GameBoard()[Cell(L"A1")].building, BuildingType::None);
    EXPECT_EQ(session.Tool(), BuildingType::SkyTower);
    EXPECT_EQ(session.Moves(), played);
    session.ClickTerritory(Cell(L"A1"));
    session.ClickTerritory(Cell(L"A3"));
    EXPECT_EQ(session.Moves().back(), Move(moves::SkyTowerPair{Cell(L"A1"), Cell(L"A3")}));
}

// A bunny chosen changes no territory: undo takes it back with the move before it, so that undo
// always takes back something the board shows, and redo makes both again.
TEST(SessionUndo, ABunnyChosenGoesWithTheMoveBeforeIt) {
    GameSession session;
    session.ClickTerritory(Cell(L"A1"));
    session.ChooseBunny(Bunny::Black);
    session.ClickTerritory(Cell(L"B3"));
    session.ChooseBunny(Bunny::Pink);
    const moves::Take redTakesA1{Bunny::Red, {{Cell(L"A1"), false}}};
    const moves::Take blackTakesB3{Bunny::Black, {{Cell(L"B3"), false}}};

    EXPECT_EQ(session.Undo(), (std::vector<Move>{blackTakesB3, moves::ChooseBunny{Bunny::Pink}}));
    EXPECT_EQ(session.GameBoard()[Cell(L"B3")].owner, Bunny::None);
    EXPECT_EQ(session.State().activeBunny, Bunny::Black);
    EXPECT_EQ(session.Undo(), (std::vector<Move>{redTakesA1, moves::ChooseBunny{Bunny::Black}}));
    EXPECT_EQ(session.State().activeBunny, Bunny::Red);
    EXPECT_TRUE(session.Undo().empty());

    EXPECT_EQ(session.Redo(), (std::vector<Move>{redTakesA1, moves::ChooseBunny{Bunny::Black}}));
    EXPECT_EQ(session.State().activeBunny, Bunny::Black);
    EXPECT_EQ(session.Redo(), (std::vector<Move>{blackTakesB3, moves::ChooseBunny{Bunny::Pink}}));
    EXPECT_EQ(session.State().activeBunny, Bunny::Pink);
    EXPECT_EQ(session.GameBoard()[Cell(L"B3")].owner, Bunny::Black);
    EXPECT_TRUE(session.Redo().empty());
}

// Black's B3 and B4 and Red's A4 and A5 each score 1 a round: four points each.
void PlayTiedGame(GameSession& session) {
    session.ClickTerritory(Cell(L"A4"));
    session.ClickTerritory(Cell(L"A5"));
    session.ChooseBunny(Bunny::Black);
    session.ClickTerritory(Cell(L"B3"));
    session.ClickTerritory(Cell(L"B4"));
    for (int phase = 0; phase < 8; ++phase) {
        session.EndPhase();
    }
}

// The end of the game with the totals tied or not, the play time, and a single bunny with
// points, which gets no result at all.
struct EndCase {
    const char* name;
    std::function<void(GameSession&)> play;
    uint32_t playTime;
    std::wstring message;
    std::vector<FinalEntry> ranking;
    std::vector<BunnyColor> winners;
};

class SessionEnd : public testing::TestWithParam<EndCase> {};

TEST_P(SessionEnd, NamesTheRankingTheWinnersAndTheTime) {
    const EndCase& c = GetParam();
    TestClock clock;
    GameSession session(nullptr, clock.Reader());
    c.play(session);
    ASSERT_TRUE(session.AwaitsParchments());
    clock.now = c.playTime;
    session.HoldParchments({});
    EXPECT_TRUE(session.Finished());
    ASSERT_TRUE(session.Result());
    EXPECT_EQ(session.Result()->message, c.message);
    EXPECT_EQ(session.Result()->ranking, c.ranking);
    EXPECT_EQ(session.Result()->winners, c.winners);
}

INSTANTIATE_TEST_SUITE_P(
    Games, SessionEnd,
    testing::Values(
        // Equal totals keep the order Black, Red, Yellow, Pink.
        EndCase{"TiedForFirst",
                PlayTiedGame,
                (59 * 60 + 59) * 1000,
                L"The game is now over! Time it took to play: 59 minutes. Final score:\n\n"
                L"Black bunny : 4\nRed bunny : 4\n\n"
                L"The winner is... Black bunny and Red bunny! Congratulations!",
                {{Bunny::Black, 4, false}, {Bunny::Red, 4, false}},
                {Bunny::Black, Bunny::Red}},
        EndCase{"RedAhead",
                [](GameSession& s) {
                    s.ClickTerritory(Cell(L"A4"));
                    s.ClickTerritory(Cell(L"A5"));
                    s.ChooseBunny(Bunny::Black);
                    s.ClickTerritory(Cell(L"B3"));
                    s.ClickTerritory(Cell(L"B4"));
                    s.EndPhase();
                    s.PressControl(Control::AddCity);
                    s.TakeTool(BuildingType::CityLevel2);
                    s.ClickTerritory(Cell(L"A5"));
                    for (int phase = 0; phase < 7; ++phase) {
                        s.EndPhase();
                    }
                },
                2 * 3600 * 1000,
                L"The game is now over! Time it took to play: 2 hours 0 minutes. Final "
                L"score:\n\nBlack bunny : 4\nRed bunny : 12\n\n"
                L"The winner is... Red bunny! Congratulations!",
                {{Bunny::Red, 12, false}, {Bunny::Black, 4, false}},
                {Bunny::Red}},
        // Fewer than two bunnies above 0 end the game as any other: a lone bunny with points
        // wins, and with none the message says so.
        EndCase{"OneBunnyWithPoints",
                [](GameSession& s) {
                    s.ClickTerritory(Cell(L"A4"));
                    s.ClickTerritory(Cell(L"A5"));
                    for (int phase = 0; phase < 8; ++phase) {
                        s.EndPhase();
                    }
                },
                0,
                L"The game is now over! Time it took to play: 0 minutes. Final score:\n\n"
                L"Red bunny : 4\n\nThe winner is... Red bunny! Congratulations!",
                {{Bunny::Red, 4, false}},
                {Bunny::Red}},
        EndCase{"NobodyWithPoints",
                [](GameSession& s) {
                    for (int phase = 0; phase < 8; ++phase) {
                        s.EndPhase();
                    }
                },
                0,
                L"The game is now over! Time it took to play: 0 minutes. Final score:\n\n"
                L"Nobody scored any points.",
                {},
                {}}),
    CaseName());

// The players' names go into the final message and the record, and a view of the record shows
// them; once the game is over they are kept as they were.
TEST(SessionNames, AreInTheFinalMessageTheRecordAndItsView) {
    TestClock clock;
    GameSession session(nullptr, clock.Reader());
    session.NamePlayer(Bunny::Red, L"Anna");
    session.NamePlayer(Bunny::None, L"Nobody");
    PlayTiedGame(session);
    session.HoldParchments({});
    session.NamePlayer(Bunny::Black, L"Late");
    ASSERT_TRUE(session.Result());
    EXPECT_EQ(session.Result()->message,
              L"The game is now over! Time it took to play: 0 minutes. Final score:\n\n"
              L"Black bunny : 4\nRed bunny (Anna) : 4\n\n"
              L"The winner is... Black bunny and Red bunny (Anna)! Congratulations!");
    EXPECT_EQ(session.Names(), (PlayerNames{L"", L"Anna", L"", L""}));
    const GameRecord record = session.Record();
    EXPECT_EQ(record.names, session.Names());
    const auto view = GameSession::Viewing(record, record.moves.size());
    EXPECT_EQ(view->Names(), session.Names());
    EXPECT_EQ(view->Result()->message, session.Result()->message);
}

// Two games in one process share nothing: board, state, history and clock are each their own.
TEST(SessionsSideBySide, AreIndependent) {
    TestClock firstClock;
    TestClock secondClock;
    GameSession first(nullptr, firstClock.Reader());
    GameSession second(nullptr, secondClock.Reader());
    PlayIntoRoundTwo(first);
    second.ChooseBunny(Bunny::Pink);
    second.ClickTerritory(Cell(L"J10"));
    firstClock.now = 5000;
    secondClock.now = 700;

    EXPECT_EQ(first.GameBoard()[Cell(L"J10")].owner, Bunny::None);
    EXPECT_EQ(second.GameBoard()[0].owner, Bunny::None);
    EXPECT_EQ(first.State().round, 2);
    EXPECT_EQ(second.State().round, 1);
    EXPECT_EQ(first.PlayTime(), 5000u);
    EXPECT_EQ(second.PlayTime(), 700u);

    second.Undo();
    EXPECT_EQ(second.GameBoard()[Cell(L"J10")].owner, Bunny::None);
    EXPECT_EQ(first.Moves().size(), 8u);
    EXPECT_EQ(first.GameBoard()[2].owner, Bunny::Black);
    EXPECT_EQ(Difference(first, *GameSession::Viewing({.moves = first.Moves()}, 8)), "");
}

}  // namespace
