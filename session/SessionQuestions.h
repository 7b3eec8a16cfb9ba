#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "board/BoardTypes.h"
#include "board/Bunny.h"

// What a game session needs to know from the players before a command can act. A command that
// needs an answer changes nothing and names its question; the front end asks it in its own way
// and brings the answer in the command that the question names. The texts are the program's own,
// in the players' language.
namespace questions {

// Taking these territories removes the camps standing on some of them, which cannot be brought
// back: each camp is asked about, in this order, with `text`. Answer: TakeTerritories with the
// camps the players let go.
struct RemoveCamps {
    BunnyColor bunny = Bunny::None;
    std::vector<CellIndex> cells;  // every territory to take, in the order given
    std::vector<CellIndex> camps;  // those of them holding a camp
    std::wstring text;
    bool operator==(const RemoveCamps&) const = default;
};

// A trading post clicked with no tool in hand: which type it becomes. Answer: ChangeTradingPost.
struct ChangeTradingPost {
    CellIndex cell = kNoCell;
    BuildingType current = BuildingType::None;
    bool operator==(const ChangeTradingPost&) const = default;
};

// Whether to end the phase, Yes or No; the text says what follows it. Answer: EndPhase.
struct EndPhase {
    std::wstring text;
    bool operator==(const EndPhase&) const = default;
};

// Which city level to build, with the cities on the board (level 1 counts only those built
// during play, not the printed ones). Answer: TakeTool.
struct ChooseCity {
    int32_t builtLevel1 = 0;
    int32_t builtLevel2 = 0;
    int32_t builtLevel3 = 0;
    bool operator==(const ChooseCity&) const = default;
};

// Which farm or quarry to build, with those on the board. Answer: TakeTool.
struct ChooseFarm {
    int32_t woodFarms = 0;
    int32_t fishFarms = 0;
    int32_t carrotFarms = 0;
    int32_t pearlFarms = 0;
    int32_t mushroomFarms = 0;
    int32_t spiceFarms = 0;
    int32_t quarries = 0;
    bool operator==(const ChooseFarm&) const = default;
};

// Which type of trading post to build. Answer: TakeTool.
struct ChooseTradingPost {
    bool operator==(const ChooseTradingPost&) const = default;
};

// Whose camp to build: bunnies without a Fief cannot have one after the first round. Answer:
// TakeTool.
struct ChooseCamp {
    int32_t round = 0;
    std::array<int32_t, kBunnyCount> fiefCounts{};  // by BunnySlot
    bool operator==(const ChooseCamp&) const = default;
};

// A row letter typed: which territories go to which bunny, starting from the letter, with the
// active bunny first chosen. Answer: TakeTerritories.
struct EnterCoordinates {
    std::wstring text;
    BunnySlot bunnySlot = 0;
    int32_t round = 0;
    std::array<int32_t, kBunnyCount> fiefCounts{};  // by BunnySlot
    bool operator==(const EnterCoordinates&) const = default;
};

// The game is over: which Parchments each bunny holds, chosen on the board and the game state
// as they stand. Answer: HoldParchments.
struct HoldParchments {
    bool operator==(const HoldParchments&) const = default;
};

// A game left unfinished by an earlier run: whether to play it on, Yes or No. Answer:
// ResumeSavedGame.
struct ResumeGame {
    std::wstring text;
    bool operator==(const ResumeGame&) const = default;
};

// Something the players are told, with an OK button only; nothing to answer.
struct Notice {
    std::wstring text;
    bool operator==(const Notice&) const = default;
};

}  // namespace questions

// Nothing to ask (std::monostate), or the one question a command needs answered.
using Question =
    std::variant<std::monostate, questions::RemoveCamps, questions::ChangeTradingPost,
                 questions::EndPhase, questions::ChooseCity, questions::ChooseFarm,
                 questions::ChooseTradingPost, questions::ChooseCamp, questions::EnterCoordinates,
                 questions::HoldParchments, questions::ResumeGame, questions::Notice>;
