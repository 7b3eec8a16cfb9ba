// A whole game played through the session alone, with no window: every command of the players,
// the question each names, and the game after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "common/TextIds.h"
#include "common/Texts.h"
#include "parchments/ParchmentCatalogue.h"
#include "session/SessionTable.h"

namespace {

using Scoreboard = std::array<int32_t, kBunnyCount>;

// One thing the players do, the question it must name, and what must hold afterwards.
struct Step {
    // Shown through SCOPED_TRACE, so a failing expectation names the step it came from.
    const char* what;
    // Runs the command. Returns the question it raised, or the empty alternative when it asked
    // nothing.
    std::function<Question(GameSession&)> act;
    // The loop compares this with the returned question, both by alternative and by value.
    Question asked;
    // Runs after the question has been compared, on the session as the act left it.
    std::function<void(const GameSession&)> check;
};

// The empty alternative of Question, which stands for "nothing was asked".
Question None() {
    return std::monostate();
}

// Acts and asks nothing.
template <typename Command>
std::function<Question(GameSession&)> Do(Command command) {
    // The command is copied into the lambda, so the step stays valid after Do returns.
    return [command](GameSession& session) {
        command(session);
        return None();
    };
}

// The cell text is turned into a Cell each time the step runs, and the click's question is passed
// back unchanged.
std::function<Question(GameSession&)> Click(const wchar_t* cell) {
    return [cell](GameSession& session) { return session.ClickTerritory(Cell(cell)); };
}

std::function<Question(GameSession&)> Press(Control control) {
    return [control](GameSession& session) { return session.PressControl(control); };
}

std::function<void(const GameSession&)> Owner(const wchar_t* cell, BunnyColor bunny) {
    return [cell, bunny](const GameSession& session) {
        EXPECT_EQ(session.GameBoard()[Cell(cell)].owner, bunny) << "owner of " << Cell(cell);
    };
}

std::function<void(const GameSession&)> Building(const wchar_t* cell, BuildingType building) {
    return [cell, building](const GameSession& session) {
        EXPECT_EQ(session.GameBoard()[Cell(cell)].building, building) << "on " << Cell(cell);
    };
}

// Checks the round number and the whole scoreboard. The final ranking shows the order as Black,
// Red, Yellow, Pink.
std::function<void(const GameSession&)> RoundScored(int32_t round, Scoreboard scores) {
    return [round, scores](const GameSession& session) {
        EXPECT_EQ(session.State().round, round);
        EXPECT_EQ(Scores(session), scores);
    };
}

std::function<void(const GameSession&)> ToolInHand(BuildingType tool) {
    return [tool](const GameSession& session) { EXPECT_EQ(session.Tool(), tool); };
}

std::function<void(const GameSession&)> Nothing() {
    return [](const GameSession&) {};
}

// Each longer question repeats this sentence and adds what ending the phase will also do.
const std::wstring kEndPhase = L"Are you sure you want to end the current phase?";
const std::wstring kEndsTheRound = kEndPhase + L" This will end the current round.";
const std::wstring kEndsTheGame =
    kEndPhase + L" This will activate the parchments scoring and game end.";

// Ends the phase as the players do: asks, and says Yes.
std::vector<Step> EndPhase(const std::wstring& question,
                           std::function<void(const GameSession&)> check) {
    // Pressing End phase must only ask, which the loop checks as "no move, no revision change".
    // The Yes answer then calls EndPhase itself, and the given check runs after it.
    return {{"End phase", Press(Control::EndPhase), questions::EndPhase{question}, Nothing()},
            {"Yes", Do([](GameSession& s) { s.EndPhase(); }), None(), std::move(check)}};
}

// The Parchments held, each bunny's in the order of the Parchments list.
moves::HoldParchments Held(std::array<std::vector<ParchmentId>, kBunnyCount> held) {
    const std::vector<ParchmentId> order = ParchmentListOrder(true);
    for (std::vector<ParchmentId>& ids : held) {
        // Positions are found by search in the list order. An id missing from that order finds
        // end() and sorts after every listed one.
        std::sort(ids.begin(), ids.end(), [&order](ParchmentId a, ParchmentId b) {
            return std::find(order.begin(), order.end(), a) <
                   std::find(order.begin(), order.end(), b);
        });
    }
    // The first entry of the array is Black's, matching the scoreboards, where Black's score comes
    // first.
    return {held};
}

// (85 × 60 + 30) × 1000 = 5,130,000 ms, 85 and a half minutes. The result message reads "1 hour 25
// minutes", so the half minute is dropped.
constexpr uint32_t kHourAndTwentyFiveMinutes = (85 * 60 + 30) * 1000;

// Four rounds, from the first territory taken to the winner. Fief scores per round: Red's Fief
// on A4 (printed city) and A5 (Fish) scores 1, then 3 with a level-2 city on A5, then 4 once a sky
// tower joins the printed city of C1; Black's B3 (city) and B4 (Fish) score 1, then 2 with a Wood
// farm; Yellow's E6 (city) to E8 (Carrot) score 1, then 2 with a trading post.
std::vector<Step> WholeGame(TestClock& clock) {
    // Red is active at the start, since its first click needs no Red press. Typing a letter only
    // asks for coordinates; the step after it answers by calling TakeTerritories itself.
    std::vector<Step> steps = {
        {"Red takes A4", Click(L"A4"), None(), Owner(L"A4", Bunny::Red)},
        {"and A5", Click(L"A5"), None(), Owner(L"A5", Bunny::Red)},
        {"Black chosen", Press(Control::BlackBunny), None(),
         [](const GameSession& s) { EXPECT_EQ(s.State().activeBunny, Bunny::Black); }},
        {"Black takes B3", Click(L"B3"), None(), Owner(L"B3", Bunny::Black)},
        {"and B4", Click(L"B4"), None(), Owner(L"B4", Bunny::Black)},
        {"a letter typed", [](GameSession& s) { return s.TypeLetter(L'e'); },
         questions::EnterCoordinates{L"e", SlotOfBunny(Bunny::Black), 1, {1, 1, 0, 0}}, Nothing()},
        {"Yellow's territories typed",
         [](GameSession& s) {
             // E6 to E8 go in as one answer and make a single Fief for Yellow.
             return s.TakeTerritories(Bunny::Yellow, {Cell(L"E6"), Cell(L"E7"), Cell(L"E8")});
         },
         None(), [](const GameSession& s) { EXPECT_EQ(s.State().FiefCount(Bunny::Yellow), 1); }},
    };
    // Appends copies of the given steps in order, so the game reads from top to bottom.
    auto add = [&steps](std::vector<Step> more) {
        steps.insert(steps.end(), more.begin(), more.end());
    };
    // At the end of the first territory phase no one has scored yet. Red's bunny control is no
    // longer active, and building can begin.
    add(EndPhase(kEndPhase, [](const GameSession& s) {
        EXPECT_EQ(s.State().phase, GamePhase::Construction);
        EXPECT_EQ(Scores(s), (Scoreboard{0, 0, 0, 0}));
        EXPECT_FALSE(s.StateOf(Control::RedBunny).active);
        EXPECT_TRUE(s.StateOf(Control::AddCity).usable);
    }));
    // Add city only asks which city to build, with no tool yet in hand. TakeTool in the next step
    // stands for the answer.
    add({
        {"Add city", Press(Control::AddCity), questions::ChooseCity{0, 0, 0},
         ToolInHand(BuildingType::None)},
        {"level 2 chosen", Do([](GameSession& s) { s.TakeTool(BuildingType::CityLevel2); }), None(),
         [](const GameSession& s) {
             EXPECT_EQ(s.Tool(), BuildingType::CityLevel2);
             EXPECT_TRUE(s.StateOf(Control::AddCity).usable);
             EXPECT_FALSE(s.StateOf(Control::AddFarm).usable);
         }},
        {"built on A5", Click(L"A5"), None(), Building(L"A5", BuildingType::CityLevel2)},
        {"Add farm", Press(Control::AddFarm), questions::ChooseFarm{},
         ToolInHand(BuildingType::None)},
        {"Wood chosen", Do([](GameSession& s) { s.TakeTool(BuildingType::WoodFarm); }), None(),
         Nothing()},
        {"built on B4", Click(L"B4"), None(), Building(L"B4", BuildingType::WoodFarm)},
    });
    // Round 1 scores: Black 2 with the Wood farm, Red 3 with the level-2 city on A5, and Yellow 1.
    add(EndPhase(kEndsTheRound, [](const GameSession& s) {
        EXPECT_EQ(s.State().round, 2);
        EXPECT_EQ(Scores(s), (Scoreboard{2, 3, 1, 0}));
        // Pink took nothing in the first round and sits out the rest of the game.
        EXPECT_FALSE(s.StateOf(Control::PinkBunny).usable);
        EXPECT_TRUE(s.StateOf(Control::YellowBunny).usable);
        EXPECT_FALSE(s.StateOf(Control::AddCity).usable);
    }));
    // Red is chosen again in round 2. A second click on a cell taken this round gives it back,
    // while clicks on A5 (taken in an earlier round) and on Black's B3 change no owner.
    add({
        {"Red chosen", Press(Control::RedBunny), None(), Nothing()},
        {"Red takes C1", Click(L"C1"), None(), Owner(L"C1", Bunny::Red)},
        {"and D1", Click(L"D1"), None(), Owner(L"D1", Bunny::Red)},
        {"and A6", Click(L"A6"), None(), Owner(L"A6", Bunny::Red)},
        {"gives A6 back", Click(L"A6"), None(), Owner(L"A6", Bunny::None)},
        {"takes it again", Click(L"A6"), None(), Owner(L"A6", Bunny::Red)},
        {"keeps A5 of an earlier round", Click(L"A5"), None(), Owner(L"A5", Bunny::Red)},
        {"cannot take Black's B3", Click(L"B3"), None(), Owner(L"B3", Bunny::Black)},
    });
    // Red's new territories C1 and D1 form a second Fief beside the first one.
    add(EndPhase(kEndPhase,
                 [](const GameSession& s) { EXPECT_EQ(s.State().FiefCount(Bunny::Red), 2); }));
    // The sky tower takes two clicks. A6 waits for a partner, and D1 links to it, puts the tool
    // down and joins Red's two Fiefs into one.
    add({
        {"Add sky twr", Press(Control::AddSkyTower), None(), ToolInHand(BuildingType::SkyTower)},
        {"first tower on A6", Click(L"A6"), None(),
         [](const GameSession& s) { EXPECT_EQ(s.WaitingTower(), Cell(L"A6")); }},
        {"partner on D1", Click(L"D1"), None(),
         [](const GameSession& s) {
             EXPECT_EQ(s.GameBoard()[Cell(L"A6")].linkedCell, Cell(L"D1"));
             EXPECT_EQ(s.Tool(), BuildingType::None);
             EXPECT_EQ(s.State().FiefCount(Bunny::Red), 1);
         }},
        {"Add camp", Press(Control::AddCamp), questions::ChooseCamp{2, {1, 1, 1, 0}}, Nothing()},
        {"Yellow's camp", Do([](GameSession& s) { s.TakeTool(BuildingType::CampYellow); }), None(),
         Nothing()},
        {"placed on E9", Click(L"E9"), None(),
         [](const GameSession& s) {
             EXPECT_EQ(s.GameBoard()[Cell(L"E9")].building, BuildingType::CampYellow);
             EXPECT_EQ(s.State().CampsOf(Bunny::Yellow), 1);
         }},
        {"Add tr.post", Press(Control::AddTradingPost), questions::ChooseTradingPost{}, Nothing()},
        {"Wood post", Do([](GameSession& s) { s.TakeTool(BuildingType::TradingPostWood); }), None(),
         Nothing()},
        {"placed on E7", Click(L"E7"), None(), Building(L"E7", BuildingType::TradingPostWood)},
    });
    // Round 2 adds 2, 4 and 2 to Black, Red and Yellow, giving {4, 7, 3, 0}, and round 3 begins.
    add(EndPhase(kEndsTheRound, RoundScored(3, {4, 7, 3, 0})));
    // Round 3's territory phase passes without a move.
    add(EndPhase(kEndPhase, Nothing()));
    // A trading post of an earlier round is changed, not rebuilt, so it keeps round 2 as its build
    // round. The remove tool leaves the camp from round 2 in place and stays in hand until it is
    // pressed again.
    add({
        {"the post clicked", Click(L"E7"),
         questions::ChangeTradingPost{Cell(L"E7"), BuildingType::TradingPostWood}, Nothing()},
        {"becomes Fish", Do([](GameSession& s) {
             s.ChangeTradingPost(Cell(L"E7"), BuildingType::TradingPostFish);
         }),
         None(),
         [](const GameSession& s) {
             EXPECT_EQ(s.GameBoard()[Cell(L"E7")].building, BuildingType::TradingPostFish);
             EXPECT_EQ(s.GameBoard()[Cell(L"E7")].roundBuilt, 2);
         }},
        {"Remove bld.", Press(Control::RemoveBuilding), None(),
         ToolInHand(BuildingType::RemoveTool)},
        {"last round's camp stays", Click(L"E9"), None(),
         [](const GameSession& s) {
             EXPECT_EQ(s.GameBoard()[Cell(L"E9")].building, BuildingType::CampYellow);
             EXPECT_EQ(s.Tool(), BuildingType::RemoveTool);
         }},
        {"the tool put down", Press(Control::RemoveBuilding), None(),
         ToolInHand(BuildingType::None)},
    });
    // Round 3 adds 2, 4 and 2 again: {6, 11, 5, 0}.
    add(EndPhase(kEndsTheRound, RoundScored(4, {6, 11, 5, 0})));
    add(EndPhase(kEndPhase, Nothing()));
    // Ending round 4's construction ends the game at {8, 15, 7, 0}. There is no result yet while
    // the parchments are still awaited, and End phase stays usable until then.
    add(EndPhase(kEndsTheGame, [](const GameSession& s) {
        EXPECT_EQ(s.State().round, 5);
        EXPECT_EQ(s.State().phase, GamePhase::GameOver);
        EXPECT_EQ(Scores(s), (Scoreboard{8, 15, 7, 0}));
        EXPECT_TRUE(s.AwaitsParchments());
        EXPECT_FALSE(s.Result());
        EXPECT_TRUE(s.StateOf(Control::EndPhase).usable);
    }));
    // Black holds the Royal Carrot (6) and the Opportunist: 14 against Red's 15, and then the
    // Opportunist's 10 points make Black the winner.
    add({{"Parchments held",
          [&clock](GameSession& s) {
              // The clock is set before HoldParchments, because the play time in the message is
              // read at that point.
              clock.now = kHourAndTwentyFiveMinutes;
              s.HoldParchments(Held({{{Parchment::Opportunist, Parchment::RoyalCarrot}}}));
              return None();
          },
          None(),
          [](const GameSession& s) {
              // ASSERT stops the check before an empty result could be dereferenced.
              ASSERT_TRUE(s.Result());
              const GameResult& result = *s.Result();
              EXPECT_EQ(result.message,
                        L"The game is now over! Time it took to play: 1 hour 25 minutes. Final "
                        L"score:\n\nBlack bunny : 14\nRed bunny : 15\nYellow bunny : 7\n\n"
                        L"The winner is... Black bunny (won by Opportunist)! Congratulations!");
              // Black's 14 is 8 plus the Royal Carrot's 6. With the Opportunist's 10 it becomes
              // 24, and only the winner's entry is marked true. Pink appears in neither the
              // ranking nor the message.
              EXPECT_EQ(result.ranking, (std::vector<FinalEntry>{{Bunny::Black, 24, true},
                                                                 {Bunny::Red, 15, false},
                                                                 {Bunny::Yellow, 7, false}}));
              EXPECT_EQ(result.winners, std::vector<BunnyColor>{Bunny::Black});
              EXPECT_EQ(Scores(s), (Scoreboard{24, 15, 7, 0}));
              EXPECT_TRUE(s.Finished());
              EXPECT_FALSE(s.AwaitsParchments());
              EXPECT_FALSE(s.StateOf(Control::EndPhase).usable);
              EXPECT_TRUE(s.StateOf(Control::Exit).usable);
          }}});
    return steps;
}

TEST(SessionWholeGame, FourRoundsFromTheFirstTerritoryToTheWinner) {
    TestClock clock;
    GameSession session(nullptr, clock.Reader());
    for (const Step& step : WholeGame(clock)) {
        SCOPED_TRACE(step.what);
        // Taken before the act, so that a command which asks can be checked for having changed
        // nothing.
        const size_t movesBefore = session.Moves().size();
        const uint64_t revisionBefore = session.Revision();
        const Question asked = step.act(session);
        // The alternative is compared on its own first, so a wrong kind of question fails with a
        // readable index.
        EXPECT_EQ(asked.index(), step.asked.index());
        EXPECT_TRUE(asked == step.asked);
        // A command that asks nothing may or may not add a move, so it is not checked here.
        if (!std::holds_alternative<std::monostate>(asked)) {
            // A command that asks changes nothing.
            EXPECT_EQ(session.Moves().size(), movesBefore);
            EXPECT_EQ(session.Revision(), revisionBefore);
        }
        step.check(session);
    }

    // Over for good: nothing is taken back, the bunnies and the phase no longer change, and
    // typed territories still go on the board, but are no longer kept and score nothing.
    const std::vector<Move> kept = session.Moves();
    // The last move kept is the holding of the Parchments.
    EXPECT_EQ(kept.back().index(), Move(moves::HoldParchments{}).index());
    // Undo and EndPhase after the end must leave the moves and the scores untouched, as checked
    // below.
    session.Undo();
    session.EndPhase();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(session.PressControl(Control::EndPhase)));
    // Typing still asks for coordinates after the end, and the answer still marks J10 on the board
    // but adds no move.
    EXPECT_TRUE(std::holds_alternative<questions::EnterCoordinates>(session.TypeLetter(L'j')));
    session.TakeTerritories(Bunny::Red, {Cell(L"J10")});
    EXPECT_EQ(session.GameBoard()[Cell(L"J10")].owner, Bunny::Red);
    EXPECT_EQ(session.Moves(), kept);
    EXPECT_EQ(Scores(session), (Scoreboard{24, 15, 7, 0}));
}

// Read at any move, the game is the one the players had after that many moves; every command
// is refused there.
TEST(SessionWholeGame, AViewAtAnyMoveIsTheGameAfterThatManyMoves) {
    TestClock clock;
    GameSession live(nullptr, clock.Reader());
    std::vector<std::unique_ptr<GameSession>> snapshots;
    std::vector<std::string> differences;
    // Rebuilds the game from the live moves and views it at the given count. Difference gives an
    // empty string when the view and the live game agree.
    const auto compareWithView = [&](size_t moveCount) {
        const GameRecord record{.moves = live.Moves()};
        differences.push_back(Difference(live, *GameSession::Viewing(record, moveCount)));
    };
    for (const Step& step : WholeGame(clock)) {
        const size_t before = live.Moves().size();
        step.act(live);
        // Between moves: no tool in hand, as a view at a move has none.
        if (live.Moves().size() != before && live.Tool() == BuildingType::None) {
            compareWithView(live.Moves().size());
        }
    }
    // One comparison after every move.
    ASSERT_EQ(differences.size(), live.Moves().size());
    for (size_t i = 0; i < differences.size(); ++i) {
        EXPECT_EQ(differences[i], "") << "comparison " << i;
    }

    // The record carries the same play time as the live game, so the viewed result message can
    // match the live one word for word.
    const GameRecord record{.playedMilliseconds = kHourAndTwentyFiveMinutes, .moves = live.Moves()};
    // 1000 is more moves than the game has, and the view shows the finished game with its result.
    const std::unique_ptr<GameSession> whole = GameSession::Viewing(record, 1000);
    EXPECT_TRUE(whole->Finished());
    ASSERT_TRUE(whole->Result());
    EXPECT_EQ(whole->Result()->message, live.Result()->message);

    // A view at five moves, on which every command below must be refused.
    std::unique_ptr<GameSession> view = GameSession::Viewing(record, 5);
    const uint64_t revision = view->Revision();
    view->ClickTerritory(Cell(L"J10"));
    view->PressControl(Control::EndPhase);
    view->EndPhase();
    view->TakeTerritories(Bunny::Pink, {Cell(L"J9")}, {});
    view->Undo();
    view->NamePlayer(Bunny::Red, L"Anna");
    // A view answers a typed letter with no question at all, unlike the finished live game.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(view->TypeLetter(L'a')));
    EXPECT_EQ(view->Revision(), revision);
    EXPECT_EQ(view->Moves().size(), 5u);
    EXPECT_TRUE(view->ReadOnly());
    EXPECT_FALSE(view->CanUndo());
    // The refused commands leave the board, the move count, the revision and the player names as
    // they were in the view.
    EXPECT_EQ(view->GameBoard()[Cell(L"J10")].owner, Bunny::None);
    EXPECT_EQ(view->NameOf(Bunny::Red), L"");
}

}  // namespace
