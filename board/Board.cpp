#include "board/Board.h"

#include <string_view>

namespace {

// The printed board, one text per row A..J, one character per column 1..10:
// F forest, ~ water, ^ mountain, # field, . plains, c plains with a printed city.
constexpr std::string_view kMap[kBoardSide] = {
    "FFFc~~~F.~",  // A
    "^^c~~^c.c~",  // B
    "c^.~~^#^^.",  // C
    ".^c#^^#.cF",  // D
    "F.#..c.#.c",  // E
    "F^^FF.#cF.",  // F
    "Fc..c.#.c.",  // G
    ".#c#..c..F",  // H
    "c..~~.^^cF",  // I
    "FFc~~#^^~~",  // J
};

TerrainType TerrainOfMark(char mark) {
    switch (mark) {
        case 'F':
            return TerrainType::Forest;
        case '~':
            return TerrainType::Water;
        case '^':
            return TerrainType::Mountain;
        case '#':
            return TerrainType::Field;
        default:
            return TerrainType::Plains;
    }
}

// Every forest bears wood, every water fish and every field carrots.
ResourceType ResourceOfTerrain(TerrainType terrain) {
    switch (terrain) {
        case TerrainType::Forest:
            return ResourceType::Wood;
        case TerrainType::Water:
            return ResourceType::Fish;
        case TerrainType::Field:
            return ResourceType::Carrot;
        default:
            return ResourceType::None;
    }
}

}  // namespace

void InitBoard(Board& board) {
    for (CellIndex i = 0; i < kCellCount; ++i) {
        BoardCell& cell = board[i];
        const char mark = kMap[i / kBoardSide][i % kBoardSide];
        cell.terrain = TerrainOfMark(mark);
        cell.resource = ResourceOfTerrain(cell.terrain);
        if (mark == 'c' && cell.building == BuildingType::None) {
            cell.building = BuildingType::CityLevel1;
            cell.roundBuilt = 0;
        }
    }
}

BunnyColor OwnerOrCampBunny(const BoardCell& cell) {
    return cell.owner != Bunny::None ? cell.owner : CampBunny(cell.building);
}
