// Reads a saved game as the program does and tells the end-to-end tests what it holds: "whole",
// the number of moves and the round, then one line per taken territory with its bunny and, when
// a first sky tower waits for its partner, "waiting" and its territory, each bunny's Fiefs and
// score, the play time in milliseconds ("played") and the number of moves to make again
// ("redo"); or
// "broken" with what is wrong, and exit status 1.
#include <fstream>
#include <iostream>
#include <sstream>

#include "board/CellNames.h"
#include "record/RecordText.h"
#include "record/Replay.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: record_check <saved game>\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto read = ReadRecordText(text.str());
    if (const RecordProblem* problem = std::get_if<RecordProblem>(&read)) {
        std::cout << "broken fault " << static_cast<int>(problem->fault) << " line "
                  << problem->line << "\n";
        return 1;
    }
    const GameRecord& record = std::get<GameRecord>(read);
    Board board;
    GameState state;
    if (const auto refused = ReplayRecord(board, state, record)) {
        std::cout << "broken refused move " << *refused << "\n";
        return 1;
    }
    std::cout << "whole " << record.moves.size() << " " << state.round << "\n";
    constexpr const char* kBunnyNames[] = {"", "red", "black", "yellow", "pink"};
    for (CellIndex cell = 0; cell < kCellCount; ++cell) {
        if (IsBunny(board[cell].owner)) {
            const std::wstring name = CellName(cell);
            std::cout << "own " << std::string(name.begin(), name.end()) << " "
                      << kBunnyNames[board[cell].owner] << "\n";
        }
    }
    if (IsCell(record.waitingSkyTower)) {
        const std::wstring name = CellName(record.waitingSkyTower);
        std::cout << "waiting " << std::string(name.begin(), name.end()) << "\n";
    }
    for (BunnyColor bunny : {Bunny::Red, Bunny::Black, Bunny::Yellow, Bunny::Pink}) {
        std::cout << "fiefs " << kBunnyNames[bunny] << " " << state.FiefCount(bunny) << "\n"
                  << "score " << kBunnyNames[bunny] << " " << state.ScoreOf(bunny) << "\n";
    }
    std::cout << "played " << record.playedMilliseconds << "\n"
              << "redo " << record.redo.size() << "\n";
    return 0;
}
