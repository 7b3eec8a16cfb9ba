#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "record/Move.h"

// A saved game: its moves from a new game on, and how long the program was open for it.
struct GameRecord {
    int64_t playedMilliseconds = 0;
    std::vector<Move> moves;
    // A first sky tower placed after the moves and still waiting for its partner. It is no move
    // of its own: the pair it starts, or the lone tower it becomes at the end of the phase, is.
    CellIndex waitingSkyTower = kNoCell;
    // Moves taken back that can be made again, the next one first.
    std::vector<Move> redo = {};
    // The players' names by BunnySlot, as PlayerName cleaned them; empty where none was given.
    std::array<std::wstring, kBunnyCount> names{};
    bool operator==(const GameRecord&) const = default;
};

// The longest name a player may have, in characters.
inline constexpr size_t kPlayerNameLength = 40;

// A player's name as the game keeps it: control characters (a line feed among them) turned into
// blanks, blanks at either end dropped, at most kPlayerNameLength characters.
std::wstring PlayerName(std::wstring_view typed);

// What can be wrong with the text of a saved game.
enum class RecordFault {
    Empty,         // nothing in the file
    NotARecord,    // the first line is not ours
    NewerVersion,  // saved by a newer version of the program
    Truncated,     // the text ends before its last line
    Damaged,       // a line cannot be read, or the check sum does not match
    UnknownMove,   // a line names a move this program does not know
    RefusedMove,   // the rules do not allow a move at the point where it stands
};

struct RecordProblem {
    RecordFault fault = RecordFault::Damaged;
    int line = 0;  // the line it was found on, counted from 1; 0 for the text as a whole
    bool operator==(const RecordProblem&) const = default;
};

// The record as text: a version line, the play time, one move a line naming territories, bunnies
// and buildings by name, a line for each player's name, the waiting sky tower if there is one,
// the moves that can be made again ("redo" and the move's line), and a last line with the number
// of moves and a check sum of all the lines before it, so that a file cut short or damaged
// anywhere is known for what it is. Records of the earlier versions, which knew no names
// (version 3), no moves to make again (version 2) or no waiting tower (version 1), are read as
// well.
std::string RecordText(const GameRecord& record);

// The last line of a record whose lines before it are `body`, holding `moves` moves.
std::string RecordEndLine(std::string_view body, size_t moves);

// Reads a record's text back; a problem when the text is not a whole record of this version.
// Whether the rules allow its moves is for the replay to tell.
std::variant<GameRecord, RecordProblem> ReadRecordText(std::string_view text);

// The line of the record's text on which a move stands, counted from 1; the line after the last
// move holds the waiting sky tower.
int LineOfMove(size_t moveIndex);
