#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "board/Board.h"
#include "board/CellNames.h"
#include "board/Fiefs.h"
#include "board/GameState.h"

// The territory of a coordinate text such as L"a1"; fails the test on a text that names none.
inline CellIndex Cell(const wchar_t* name) {
    const CellIndex cell = CellFromName(name);
    EXPECT_NE(cell, kNoCell) << "not a coordinate";
    return cell;
}

// A game on the printed map, set up directly on the board; every helper rebuilds the Fiefs it
// can change.
struct TestGame {
    Board board;
    GameState state;

    TestGame() { InitBoard(board); }

    BoardCell& At(const wchar_t* name) { return board[Cell(name)]; }

    void Own(BunnyColor bunny, std::initializer_list<const wchar_t*> names) {
        for (const wchar_t* name : names) {
            At(name).owner = bunny;
            At(name).roundTaken = state.round;
        }
        BuildFiefs(board, state, bunny);
    }

    void Build(const wchar_t* name, BuildingType building) {
        At(name).building = building;
        At(name).roundBuilt = state.round;
        BuildFiefs(board, state, OwnerOrCampBunny(At(name)));
    }

    // Two sky towers joined by their link.
    void Link(const wchar_t* first, const wchar_t* second) {
        At(first).linkedCell = Cell(second);
        At(second).linkedCell = Cell(first);
        Build(first, BuildingType::SkyTower);
        Build(second, BuildingType::SkyTower);
    }

    // The members of each of the bunny's Fiefs, in list order.
    std::vector<std::vector<CellIndex>> FiefCells(BunnyColor bunny) const {
        std::vector<std::vector<CellIndex>> cells;
        for (const Fief& fief : state.FiefsOf(bunny)) {
            cells.push_back(fief.cells);
        }
        return cells;
    }
};
