// Settings files that put every key, or one key at a time, at the ends of what a number in the
// file can be: the game must still open its window at a size it can show, draw its frames and
// take clicks and keys everywhere. Built with the sanitizers, any sum or product of layout values
// that leaves 32 bits on the way ends the test.
#include <gtest/gtest.h>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Mouse.hpp>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "board/Board.h"
#include "board/BoardLayout.h"
#include "common/Settings.h"
#include "common/WindowLimits.h"
#include "dialogs/DialogTemplate.h"
#include "dialogs/UserInterface.h"
#include "game/MainGameMode.h"
#include "render/TerritorySprites.h"
#include "support/PointerLock.h"
#include "support/PrivateHome.h"

namespace {

// Declines every question and closes every dialog at once: only the layout is tried here.
class DecliningUserInterface : public IUserInterface {
  public:
    MessageAnswer ShowMessage(const std::wstring&, const std::wstring&, MessageButtons buttons,
                              MessageIcon) override {
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    int RunDialog(CDialog&) override { return kIdCancel; }
};

struct KeyName {
    std::string section;
    std::string key;
};

std::vector<KeyName> AllKeys() {
    std::vector<KeyName> keys = {{"GameLogic", "HighlightFiefOnHover"},
                                 {"GameLogic", "UsePromotionalCards"}};
#define HOSTILE_KEY(section, key, field, value) keys.push_back({#section, #key});
    SETTINGS_INT_KEYS(HOSTILE_KEY)
#undef HOSTILE_KEY
    return keys;
}

int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// The keys tried alone in one test case: few enough that a case stays short also in the build with
// sanitizers on a busy machine, where opening a window takes a few seconds.
constexpr size_t kKeysPerCase = 11;

size_t KeyGroupCount() {
    return (AllKeys().size() + kKeysPerCase - 1) / kKeysPerCase;
}

std::string ValueName(int32_t value) {
    switch (value) {
        case 0:
            return "Zero";
        case -1:
            return "MinusOne";
        case INT32_MAX:
            return "Largest";
        default:
            return "Smallest";
    }
}

const auto kEnds = ::testing::Values(0, -1, INT32_MAX, INT32_MIN);

class HostileLayout : public ::testing::Test {
  protected:
    Settings Loaded(const std::string& text) const {
        const std::filesystem::path file = home.folder / "settings.ini";
        std::ofstream(file) << text;
        Settings settings;
        ::testing::internal::CaptureStderr();
        LoadSettingsFile(settings, file.string());
        ::testing::internal::GetCapturedStderr();
        return settings;
    }

    // Points where the layout puts something, and the window's corners and middle.
    static std::vector<sf::Vector2i> Targets(const Settings& s) {
        std::vector<sf::Vector2i> points = {{0, 0},
                                            {-1, -1},
                                            {INT32_MIN, INT32_MIN},
                                            {INT32_MAX, INT32_MAX},
                                            {s.WindowWidth / 2, s.WindowHeight / 2},
                                            {s.WindowWidth - 1, s.WindowHeight - 1},
                                            {s.FieldRight, s.FieldBottom},
                                            {s.PhaseTextX, s.RoundArrowY}};
        for (CellIndex cell : {0, 9, 45, 90, 99}) {
            const WindowPoint origin = CellOrigin(cell, s);
            points.push_back({origin.x, origin.y});
            points.push_back({Clamped(origin.x + int64_t{s.CellWidth} / 2),
                              Clamped(origin.y + int64_t{s.CellHeight} / 2)});
        }
        for (int32_t y : {s.BtnEndPhaseY, s.BtnAddCityY, s.BtnAddFarmY, s.BtnAddPostY,
                          s.BtnAddSkyTowerY, s.BtnAddCampY, s.BtnRemoveAllY, s.BtnExitY}) {
            points.push_back({Clamped(s.AllBtnX + int64_t{s.AllBtnWidth} / 2),
                              Clamped(y + int64_t{s.AllBtnHeight} / 2)});
        }
        for (int32_t x :
             {s.BlackBunnyInfoX, s.RedBunnyInfoX, s.YellowBunnyInfoX, s.PinkBunnyInfoX}) {
            points.push_back({x, Clamped(s.BunnyInfoY + int64_t{s.BunnyInfoHeight} / 2)});
        }
        return points;
    }

    // Opens the game with the settings on a board that holds every kind of building and spot
    // and a sky-tower link, draws it under the pointer at every target, and clicks and types
    // there.
    static void Play(const Settings& settings) {
        TerritorySprites territorySprites;
        DecliningUserInterface ui;
        sf::RenderWindow window;
        auto mode = std::make_unique<CMainGameMode>(territorySprites, ui);
        mode->Init(window, settings);
        Board& board = mode->Session().ArrangeBoard();
        ASSERT_TRUE(window.isOpen());
        ASSERT_EQ(window.getSize(), sf::Vector2u(settings.WindowWidth, settings.WindowHeight));

        for (CellIndex cell = 0; cell < kCellCount; ++cell) {
            board[cell].building = static_cast<BuildingType>(cell % 22);
            board[cell].owner = static_cast<BunnyColor>(cell % 5);
        }
        board[10].building = board[99].building = BuildingType::SkyTower;
        board[10].linkedCell = 99;
        board[99].linkedCell = 10;

        const std::vector<sf::Vector2i> targets = Targets(settings);
        PointerLock lock;
        for (size_t i = 0; i < targets.size(); ++i) {
            // Drawing is the slow part: a frame under the pointer at a few of the targets.
            if (i % 8 == 4) {
                sf::Mouse::setPosition(targets[i], window);
                mode->DrawBackground(window);
                mode->Draw(window);
                window.display();
            }
            sf::Event click{};
            click.type = sf::Event::MouseButtonPressed;
            click.mouseButton = {sf::Mouse::Left, targets[i].x, targets[i].y};
            const GameModeId result = mode->HandleEvent(click, window);
            EXPECT_TRUE(result == GameMode::kMainMode || result == GameMode::kQuit);
        }
        sf::Event letter{};
        letter.type = sf::Event::TextEntered;
        letter.text.unicode = U'c';
        EXPECT_EQ(mode->HandleEvent(letter, window), GameMode::kMainMode);
        ASSERT_TRUE(window.isOpen());
    }

    // Plays the game with the settings file's text, which sets the keys named by `what`.
    void PlayWith(const std::string& what, const std::string& text, int32_t value) {
        SCOPED_TRACE(what + " at " + std::to_string(value));
        const Settings settings = Loaded(text);
        // A side the window cannot have keeps its default.
        ASSERT_TRUE(IsShowableWindowSide(settings.WindowWidth));
        ASSERT_TRUE(IsShowableWindowSide(settings.WindowHeight));
        Play(settings);
    }

    const PrivateHome home{"hostile-layout"};
};

std::string KeyLine(const KeyName& name, int32_t value) {
    return "[" + name.section + "]\n" + name.key + "=" + std::to_string(value) + "\n";
}

class EveryKeyAtOnce : public HostileLayout, public ::testing::WithParamInterface<int32_t> {};

TEST_P(EveryKeyAtOnce, KeepsTheGamePlayable) {
    std::string everyKey;
    for (const KeyName& name : AllKeys()) {
        everyKey += KeyLine(name, GetParam());
    }
    PlayWith("every key", everyKey, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Ends, EveryKeyAtOnce, kEnds,
                         [](const auto& info) { return ValueName(info.param); });

// Each key alone, a group of keys in each case.
class EachKeyAlone : public HostileLayout,
                     public ::testing::WithParamInterface<std::tuple<int32_t, size_t>> {
  public:
    static std::vector<KeyName> Group(size_t group) {
        const std::vector<KeyName> keys = AllKeys();
        const size_t first = group * kKeysPerCase;
        return {keys.begin() + first, keys.begin() + std::min(keys.size(), first + kKeysPerCase)};
    }
};

TEST_P(EachKeyAlone, KeepsTheGamePlayable) {
    const auto [value, group] = GetParam();
    for (const KeyName& name : Group(group)) {
        PlayWith(name.key, KeyLine(name, value), value);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, EachKeyAlone,
                         ::testing::Combine(kEnds, ::testing::Range(size_t{0}, KeyGroupCount())),
                         [](const auto& info) {
                             const std::vector<KeyName> keys =
                                 EachKeyAlone::Group(std::get<1>(info.param));
                             return ValueName(std::get<0>(info.param)) + "_" + keys.front().key +
                                    "To" + keys.back().key;
                         });

}  // namespace
