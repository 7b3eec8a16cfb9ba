// A monkey at the table: hundreds of thousands of random clicks, keys and letters go to the game,
// whose questions and dialogs a random user answers, and after every event and every frame the
// board and the game must still make sense, and every round must score what the board is worth.
// The monkey plays with the built-in layout and with another one read from a settings file.
// QUENDREL_MONKEY_EVENTS and QUENDREL_MONKEY_SEED change the number of events (of the built-in
// layout; the other gets a quarter) and the seed, for longer runs by hand.
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "board/Board.h"
#include "common/Settings.h"
#include "game/MainGameMode.h"
#include "monkey/GameInvariants.h"
#include "monkey/RandomUserInterface.h"
#include "render/ButtonId.h"
#include "render/TerritorySprites.h"
#include "support/PrivateHome.h"

namespace {

constexpr int kDefaultEvents = 200000;
constexpr unsigned kDefaultSeed = 20261216;
// Drawing is the slow part; the end of the game needs two frames after the last phase.
constexpr int kEventsPerFrame = 1000;
constexpr int kFramesAtTheEnd = 2;
// A game goes on this long after its end before the monkey starts the next one.
constexpr int kEventsAfterTheEnd = 1000;
constexpr int kLongestGame = 20000;

int EnvironmentNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : fallback;
}

// One game in its own window, on its own board.
struct Table {
    Table(IUserInterface& ui, const Settings& layout)
        : settings(layout), mode(territorySprites, ui), board(mode.Session().GameBoard()) {
        mode.Init(window, settings);
    }

    void Frame() {
        mode.DrawBackground(window);
        mode.Draw(window);
        window.display();
    }

    Settings settings;
    TerritorySprites territorySprites;
    sf::RenderWindow window;
    CMainGameMode mode;
    const Board& board;
};

// Random events, most of them where the game reacts: on the buttons, the board and the letters
// that open the coordinates dialog.
class EventSource {
  public:
    EventSource(std::mt19937& random, const Settings& settings)
        : random(random), settings(settings) {}

    sf::Event Next() {
        sf::Event event{};
        const int kind = Pick(100);
        if (kind < 30) {
            Press(event, sf::Mouse::Left, Pick(1041) - 20, Pick(841) - 20);
        } else if (kind < 50) {
            sf::Vector2i point = ButtonPoint();
            Press(event, sf::Mouse::Left, point.x, point.y);
        } else if (kind < 70) {
            Press(event, sf::Mouse::Left,
                  settings.FieldXOffset + Pick(settings.FieldRight - settings.FieldXOffset),
                  settings.FieldYOffset + Pick(settings.FieldBottom - settings.FieldYOffset));
        } else if (kind < 80) {
            event.type = sf::Event::TextEntered;
            static constexpr char32_t kLetters[] = U"abcdefghijABCDEFGHIJ";
            event.text.unicode = Pick(10) < 7 ? kLetters[Pick(20)] : Pick(0x110000);
        } else if (kind < 85) {
            event.type = sf::Event::KeyPressed;
            event.key.code = sf::Keyboard::Escape;
        } else if (kind < 90) {
            event.type = Pick(2) == 0 ? sf::Event::KeyPressed : sf::Event::KeyReleased;
            event.key.code = static_cast<sf::Keyboard::Key>(Pick(sf::Keyboard::KeyCount + 1) - 1);
        } else if (kind < 95) {
            Press(event, Pick(2) == 0 ? sf::Mouse::Right : sf::Mouse::Middle, Pick(1000),
                  Pick(800));
        } else {
            static constexpr sf::Event::EventType kOthers[] = {
                sf::Event::MouseMoved,  sf::Event::MouseWheelScrolled, sf::Event::Closed,
                sf::Event::LostFocus,   sf::Event::GainedFocus,        sf::Event::MouseLeft,
                sf::Event::MouseEntered};
            event.type = kOthers[Pick(std::size(kOthers))];
            event.mouseMove = {Pick(1000), Pick(800)};
        }
        return event;
    }

  private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    static void Press(sf::Event& event, sf::Mouse::Button button, int x, int y) {
        event.type = sf::Event::MouseButtonPressed;
        event.mouseButton = {button, x, y};
    }

    // A point on one of the twelve buttons, or in the About area.
    sf::Vector2i ButtonPoint() {
        const Settings& s = settings;
        const int32_t headerX[] = {s.BlackBunnyInfoX, s.RedBunnyInfoX, s.YellowBunnyInfoX,
                                   s.PinkBunnyInfoX};
        const int32_t stripY[] = {s.BtnEndPhaseY,    s.BtnAddCityY, s.BtnAddFarmY,   s.BtnAddPostY,
                                  s.BtnAddSkyTowerY, s.BtnAddCampY, s.BtnRemoveAllY, s.BtnExitY};
        const int which = Pick(4 + 8 + 1);
        if (which < 4) {
            return {headerX[which] + 10, s.BunnyInfoY + s.BunnyInfoHeight / 2};
        }
        if (which < 12) {
            return {s.AllBtnX + s.AllBtnWidth / 2, stripY[which - 4] + s.AllBtnHeight / 2};
        }
        return {s.PhaseTextX + 5, s.RoundArrowY + 5};
    }

    std::mt19937& random;
    const Settings& settings;
};

// A board moved and shrunk, with a strip beside it that cells do not fill, and the buttons and
// header moved with it.
constexpr char kMovedLayout[] = R"([MainGame]
FieldXOffset=30
FieldYOffset=110
FieldWidth=640
FieldHeight=650
CellWidth=60
CellHeight=62
[Header]
BunnyInfoY=20
BunnyInfoHeight=60
BlackBunnyInfoX=10
RedBunnyInfoX=200
YellowBunnyInfoX=400
PinkBunnyInfoX=600
[Buttons]
AllBtnX=760
AllBtnWidth=160
AllBtnHeight=40
BtnEndPhaseY=200
BtnAddCityY=260
BtnAddFarmY=320
BtnAddPostY=380
BtnAddSkyTowerY=440
BtnAddCampY=500
BtnRemoveAllY=560
BtnExitY=700
)";

class Monkey : public ::testing::TestWithParam<bool> {
  protected:
    Settings Layout() const {
        Settings settings;
        if (GetParam()) {
            const std::filesystem::path file = home.folder / "settings.ini";
            std::ofstream(file) << kMovedLayout;
            std::ostringstream unused;
            std::streambuf* standardError = std::cerr.rdbuf(unused.rdbuf());
            LoadSettingsFile(settings, file);
            std::cerr.rdbuf(standardError);
        }
        return settings;
    }

    const PrivateHome home{"monkey"};
};

TEST_P(Monkey, RandomEventsKeepTheGameWholeAndScoreEveryRoundRight) {
    const Settings layout = Layout();
    const int allEvents = EnvironmentNumber("QUENDREL_MONKEY_EVENTS", kDefaultEvents);
    const int events = GetParam() ? allEvents / 4 : allEvents;
    const unsigned seed = EnvironmentNumber("QUENDREL_MONKEY_SEED", kDefaultSeed) + GetParam();
    std::mt19937 random(seed);
    RandomUserInterface ui(random);

    int games = 0;
    int quits = 0;
    int finished = 0;
    int event = 0;
    int roundsScored = 0;
    int64_t pointsScored = 0;
    while (event < events) {
        auto table = std::make_unique<Table>(ui, layout);
        GameInvariants invariants(table->board, table->mode.Session().State());
        EventSource source(random, table->settings);
        ++games;
        int eventsInGame = 0;
        int eventsAfterTheEnd = 0;
        while (event < events && eventsInGame < kLongestGame &&
               eventsAfterTheEnd < kEventsAfterTheEnd) {
            const sf::Event next = source.Next();
            const GameModeId result = table->mode.HandleEvent(next, table->window);
            ++event;
            ++eventsInGame;
            ASSERT_TRUE(result == GameMode::kMainMode || result == GameMode::kQuit)
                << "seed " << seed << ", event " << event;
            if (table->mode.Session().Moves().empty()) {
                invariants.StartOver(table->mode.Session().State());
            }
            const std::string broken = invariants.Check(table->board, table->mode);
            ASSERT_EQ(broken, "") << "seed " << seed << ", event " << event << " (type "
                                  << next.type << ")";
            // The program would end here; the game itself must stay sound all the same.
            quits += result == GameMode::kQuit;
            if (event % kEventsPerFrame == 0 ||
                (eventsAfterTheEnd > 0 && eventsAfterTheEnd <= kFramesAtTheEnd)) {
                table->Frame();
                ASSERT_EQ(invariants.Check(table->board, table->mode), "")
                    << "seed " << seed << ", frame after event " << event;
            }
            if (table->mode.Session().State().phase == GamePhase::GameOver) {
                finished += eventsAfterTheEnd == 0;
                ++eventsAfterTheEnd;
            }
        }
        roundsScored += invariants.roundsScored;
        pointsScored += invariants.pointsScored;
    }

    EXPECT_EQ(ui.stuckDialogs, 0);
    // The monkey got through whole games, to the final message, not only their first rounds.
    EXPECT_GT(ui.gameOverMessages, 0);
    // The rounds' scores were checked, and the bunnies earned points in them.
    EXPECT_GT(roundsScored, 0);
    EXPECT_GT(pointsScored, 0);
    std::cout << event << " events in " << games << " games (" << finished << " played to the end, "
              << ui.gameOverMessages << " final messages, " << quits
              << " answered Yes to Exit): " << ui.dialogs << " dialogs, " << ui.messages
              << " message boxes; " << roundsScored << " rounds scored, " << pointsScored
              << " points\n";
}

INSTANTIATE_TEST_SUITE_P(Layouts, Monkey, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Moved" : "BuiltIn"; });

}  // namespace
