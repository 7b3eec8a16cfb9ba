#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/CellNames.h"
#include "session/GameSession.h"

inline CellIndex Cell(const wchar_t* name) {
    return CellFromName(name);
}

// A clock the test sets by hand.
struct TestClock {
    uint32_t now = 0;
    GameSession::Clock Reader() {
        return [this] { return now; };
    }
};

// Every bunny's score, by BunnySlot (Black, Red, Yellow, Pink).
inline std::array<int32_t, kBunnyCount> Scores(const GameSession& session) {
    return session.State().score;
}

// Where two sessions show different games: a territory, the game state, the tool or a control;
// empty when they show the same.
inline std::string Difference(const GameSession& one, const GameSession& other) {
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (!(one.GameBoard()[cell] == other.GameBoard()[cell])) {
            return "territory " + std::to_string(cell);
        }
    }
    if (!(one.State() == other.State())) {
        return "game state";
    }
    if (one.Tool() != other.Tool() || one.WaitingTower() != other.WaitingTower()) {
        return "tool";
    }
    for (int32_t control = 0; control < kControlCount; ++control) {
        if (!(one.StateOf(static_cast<Control>(control)) ==
              other.StateOf(static_cast<Control>(control)))) {
            return "control " + std::to_string(control);
        }
    }
    if (one.Moves() != other.Moves()) {
        return "moves";
    }
    if (one.Names() != other.Names()) {
        return "names";
    }
    return "";
}

// Red holds A1 and A3, two Fiefs, and the Construction phase of round 1 has begun.
inline void PlayIntoBuilding(GameSession& session) {
    session.ClickTerritory(Cell(L"A1"));
    session.ClickTerritory(Cell(L"A3"));
    session.EndPhase();
}

// Red takes A1, A2 and B5, Black E1; the end of round 1 makes Yellow and Pink sit out; in
// round 2 Black takes A3.
inline void PlayIntoRoundTwo(GameSession& session) {
    for (CellIndex cell : {0, 1, 14}) {
        session.ClickTerritory(cell);
    }
    session.ChooseBunny(Bunny::Black);
    session.ClickTerritory(40);
    session.EndPhase();
    session.EndPhase();
    session.ClickTerritory(2);
}
