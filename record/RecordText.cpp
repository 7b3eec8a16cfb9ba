/*
 * Turns a GameRecord into line-based text and back. RecordText has MoveWriter write each move as a
 * keyword followed by blank-separated words, then adds the name lines, the waiting tower and the
 * redo lines, and closes with RecordEndLine's move count and a CRC-32 of all the text before it.
 * ReadRecordText checks the header, then the end line and check sum, before reading any line in
 * between. It then walks the lines in order, passes each move's words to ReadMove, and refuses any
 * line that stands out of its section's order. Both directions use the same word tables, so the
 * words for bunnies and buildings read back as the values they were written from.
 */
#include "record/RecordText.h"

#include <algorithm>
#include <array>
#include <boost/crc.hpp>
#include <charconv>
#include <optional>

#include "board/CellNames.h"
#include "common/TextEncoding.h"

namespace {

constexpr std::string_view kHeader = "quendrel-companion-record";
// Version 2 added the line of the waiting sky tower, version 3 the moves that can be made again,
// version 4 the players' names; the records of every earlier version are read as ever.
constexpr int kVersion = 4;
constexpr int kOldestVersion = 1;
// Lines are read as the version that wrote them requires, so a redo or name line in an older
// record is taken for an unknown move.
constexpr int kFirstVersionWithRedo = 3;
constexpr int kFirstVersionWithNames = 4;
constexpr std::string_view kPlayed = "played-ms";
constexpr std::string_view kWaitingSkyTower = "waiting-sky-tower";
constexpr std::string_view kRedo = "redo";
constexpr std::string_view kName = "name";
constexpr std::string_view kEnd = "end";
// The version line and the play time come before the first move.
constexpr int kLinesBeforeMoves = 2;

// The table is indexed by a bunny's value, with the empty word at 0 for no bunny. The same table
// turns words back into bunnies.
constexpr std::array<std::string_view, 5> kBunnyWords = {"", "Red", "Black", "Yellow", "Pink"};

// Names of the building codes 0..21, as the record writes them; 0 names nothing.
constexpr std::array<std::string_view, 22> kBuildingWords = {"",
                                                             "city-1",
                                                             "city-2",
                                                             "city-3",
                                                             "wood-farm",
                                                             "fish-farm",
                                                             "carrot-farm",
                                                             "pearl-farm",
                                                             "mushroom-farm",
                                                             "spice-farm",
                                                             "quarry-1",
                                                             "quarry-2",
                                                             "quarry-3",
                                                             "quarry-4",
                                                             "wood-post",
                                                             "fish-post",
                                                             "carrot-post",
                                                             "sky-tower",
                                                             "camp-red",
                                                             "camp-black",
                                                             "camp-yellow",
                                                             "camp-pink"};

// The check sum of the lines before the last: CRC-32 as zip and PNG use it.
uint32_t Crc32(std::string_view bytes) {
    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());
    return crc.checksum();
}

std::string Hex32(uint32_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    // The result is always eight lowercase digits, high to low with leading zeros: 0x1A2B becomes
    // "00001a2b".
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4) {
        text[i] = kDigits[value & 0xF];
    }
    return text;
}

std::string CellWord(CellIndex cell) {
    const std::wstring name = CellName(cell);
    // Each wide character is copied into a char, which leaves ASCII names such as "A1" unchanged.
    return std::string(name.begin(), name.end());
}

std::string_view BunnyWord(BunnyColor bunny) {
    return IsBunny(bunny) ? kBunnyWords[bunny] : "";
}

std::string_view BuildingWord(BuildingType building) {
    const auto code = static_cast<size_t>(building);
    // A code past the end of the table writes as the empty word, which BuildingFrom never reads
    // back.
    return code < kBuildingWords.size() ? kBuildingWords[code] : "";
}

// Each overload starts the shared `line` over with its keyword, so one buffer serves every move.
// Words follow after single blanks, as in "take Red A1 B2+camp".
struct MoveWriter {
    std::string& line;

    void Add(std::string_view word) {
        line += ' ';
        line += word;
    }

    void operator()(const moves::ChooseBunny& m) {
        line = "bunny";
        Add(BunnyWord(m.bunny));
    }
    void operator()(const moves::Take& m) {
        line = "take";
        Add(BunnyWord(m.bunny));
        for (const moves::TakenTerritory& taken : m.territories) {
            Add(CellWord(taken.cell) + (taken.removesCamp ? "+camp" : ""));
        }
    }
    void operator()(const moves::GiveBack& m) {
        line = "give-back";
        Add(BunnyWord(m.bunny));
        Add(CellWord(m.cell));
    }
    void operator()(const moves::Build& m) {
        line = "build";
        Add(BuildingWord(m.building));
        Add(CellWord(m.cell));
    }
    void operator()(const moves::SkyTowerPair& m) {
        line = "sky-towers";
        Add(CellWord(m.first));
        Add(CellWord(m.second));
    }
    void operator()(const moves::LoneSkyTower& m) {
        line = "lone-sky-tower";
        Add(CellWord(m.cell));
    }
    void operator()(const moves::Remove& m) {
        line = "remove";
        Add(CellWord(m.cell));
    }
    void operator()(const moves::ChangeTradingPost& m) {
        line = "change-post";
        Add(CellWord(m.cell));
        Add(BuildingWord(m.post));
    }
    void operator()(const moves::EndPhase&) { line = "end-phase"; }
    void operator()(const moves::HoldParchments& m) {
        // Bunnies without Parchments are left out, as in "parchments Red 3 5 Pink 2". ReadMove
        // files each number under the bunny word that comes before it.
        line = "parchments";
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            if (m.held[slot].empty()) {
                continue;
            }
            Add(BunnyWord(BunnyOfSlot(slot)));
            for (ParchmentId id : m.held[slot]) {
                Add(std::to_string(id));
            }
        }
    }
};

// ----- Reading

std::vector<std::string_view> Words(std::string_view line) {
    // Runs of blanks yield no empty words, so "a  b" gives "a" and "b". When no blank remains,
    // find returns npos, which min turns into the end of the line.
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) {
            words.push_back(line.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

template <typename Number>
std::optional<Number> NumberFrom(std::string_view word, int base = 10) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    // A word is read only when it is digits from start to end. Trailing text, an empty word and a
    // leading sign all give nothing, including the minus that from_chars accepts for signed types.
    if (error != std::errc() || end != word.data() + word.size() || word.empty() ||
        word[0] == '-' || word[0] == '+') {
        return std::nullopt;
    }
    return value;
}

std::optional<BunnyColor> BunnyFrom(std::string_view word) {
    // Starting at Red skips the empty word at 0, so no word ever reads as no bunny.
    for (BunnyColor bunny = Bunny::Red; bunny <= Bunny::Pink; ++bunny) {
        if (word == kBunnyWords[bunny]) {
            return bunny;
        }
    }
    return std::nullopt;
}

std::optional<BuildingType> BuildingFrom(std::string_view word) {
    // Starting at 1 keeps code 0, which names nothing, from ever being read.
    for (size_t code = 1; code < kBuildingWords.size(); ++code) {
        if (word == kBuildingWords[code]) {
            return static_cast<BuildingType>(code);
        }
    }
    return std::nullopt;
}

std::optional<CellIndex> CellFrom(std::string_view word) {
    // Only words of two or three characters starting with A to J reach CellFromName, which has the
    // last say.
    if (word.size() < 2 || word.size() > 3 || word[0] < 'A' || word[0] > 'J') {
        return std::nullopt;
    }
    const CellIndex cell = CellFromName(std::wstring(word.begin(), word.end()));
    return cell == kNoCell ? std::nullopt : std::optional<CellIndex>(cell);
}

// Unknown means the first word names no move. Unreadable means a known move's words are missing,
// extra or cannot be read.
enum class LineResult { Read, Unknown, Unreadable };

// Reads one move line into `move`.
LineResult ReadMove(const std::vector<std::string_view>& words, Move& move) {
    if (words.empty()) {
        return LineResult::Unreadable;
    }
    const std::string_view keyword = words[0];
    const size_t count = words.size();
    if (keyword == "bunny") {
        const auto bunny = count == 2 ? BunnyFrom(words[1]) : std::nullopt;
        if (!bunny) {
            return LineResult::Unreadable;
        }
        move = moves::ChooseBunny{*bunny};
    } else if (keyword == "take") {
        // A take needs at least one territory. Each territory word may end in "+camp", which is
        // cut off before the cell is read.
        const auto bunny = count >= 3 ? BunnyFrom(words[1]) : std::nullopt;
        if (!bunny) {
            return LineResult::Unreadable;
        }
        moves::Take take{*bunny, {}};
        for (size_t i = 2; i < count; ++i) {
            std::string_view word = words[i];
            constexpr std::string_view kCampMark = "+camp";
            const bool removesCamp = word.ends_with(kCampMark);
            if (removesCamp) {
                word.remove_suffix(kCampMark.size());
            }
            const auto cell = CellFrom(word);
            if (!cell) {
                return LineResult::Unreadable;
            }
            take.territories.push_back({*cell, removesCamp});
        }
        move = std::move(take);
    } else if (keyword == "give-back") {
        const auto bunny = count == 3 ? BunnyFrom(words[1]) : std::nullopt;
        const auto cell = count == 3 ? CellFrom(words[2]) : std::nullopt;
        if (!bunny || !cell) {
            return LineResult::Unreadable;
        }
        move = moves::GiveBack{*bunny, *cell};
    } else if (keyword == "build") {
        const auto building = count == 3 ? BuildingFrom(words[1]) : std::nullopt;
        const auto cell = count == 3 ? CellFrom(words[2]) : std::nullopt;
        if (!building || !cell) {
            return LineResult::Unreadable;
        }
        move = moves::Build{*building, *cell};
    } else if (keyword == "sky-towers") {
        const auto first = count == 3 ? CellFrom(words[1]) : std::nullopt;
        const auto second = count == 3 ? CellFrom(words[2]) : std::nullopt;
        if (!first || !second) {
            return LineResult::Unreadable;
        }
        move = moves::SkyTowerPair{*first, *second};
    } else if (keyword == "lone-sky-tower" || keyword == "remove") {
        const auto cell = count == 2 ? CellFrom(words[1]) : std::nullopt;
        if (!cell) {
            return LineResult::Unreadable;
        }
        move = keyword == "remove" ? Move(moves::Remove{*cell}) : Move(moves::LoneSkyTower{*cell});
    } else if (keyword == "change-post") {
        const auto cell = count == 3 ? CellFrom(words[1]) : std::nullopt;
        const auto post = count == 3 ? BuildingFrom(words[2]) : std::nullopt;
        if (!cell || !post) {
            return LineResult::Unreadable;
        }
        move = moves::ChangeTradingPost{*cell, *post};
    } else if (keyword == "end-phase") {
        if (count != 1) {
            return LineResult::Unreadable;
        }
        move = moves::EndPhase{};
    } else if (keyword == "parchments") {
        moves::HoldParchments hold;
        // The slot stays -1 until a bunny word comes, so a number before any bunny makes the line
        // unreadable. The order of the ids and repeats are not checked here but left to the rules
        // of play.
        BunnySlot slot = -1;
        for (size_t i = 1; i < count; ++i) {
            if (const auto bunny = BunnyFrom(words[i])) {
                slot = SlotOfBunny(*bunny);
                continue;
            }
            const auto id = NumberFrom<ParchmentId>(words[i]);
            if (!id || slot < 0) {
                return LineResult::Unreadable;
            }
            hold.held[slot].push_back(*id);
        }
        move = std::move(hold);
    } else {
        return LineResult::Unknown;
    }
    return LineResult::Read;
}

// A name line's name: everything after its bunny's word and the blank that follows it.
std::wstring NameOnLine(std::string_view line) {
    // This works on the raw line rather than its words, so runs of blanks inside a name survive.
    // find_first_not_of starts just past the word "name", and the name begins after the blank that
    // ends the bunny word.
    const size_t bunnyStart = line.find_first_not_of(' ', kName.size());
    const size_t nameStart = line.find(' ', bunnyStart);
    return nameStart == std::string_view::npos ? std::wstring()
                                               : PlayerName(Utf8ToWide(line.substr(nameStart + 1)));
}

}  // namespace

std::wstring PlayerName(std::wstring_view typed) {
    std::wstring name(typed);
    for (wchar_t& c : name) {
        // C0 controls, DEL, C1 controls and the line and paragraph separators all become blanks,
        // so a name can never break the record into extra lines.
        if (c < L' ' || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029) {
            c = L' ';
        }
    }
    const size_t first = name.find_first_not_of(L' ');
    if (first == std::wstring::npos) {
        return {};
    }
    // For example, "  Ann\nLee " becomes "Ann Lee".
    name = name.substr(first, name.find_last_not_of(L' ') + 1 - first);
    if (name.size() > kPlayerNameLength) {
        // Cutting at kPlayerNameLength can leave a blank at the end, which the erase drops again.
        name.resize(kPlayerNameLength);
        name.erase(name.find_last_not_of(L' ') + 1);
    }
    return name;
}

int LineOfMove(size_t moveIndex) {
    return static_cast<int>(moveIndex) + kLinesBeforeMoves + 1;
}

std::string RecordText(const GameRecord& record) {
    std::string text = std::string(kHeader) + ' ' + std::to_string(kVersion) + '\n';
    // A negative play time is written as 0, because the reader refuses a number with a sign.
    text += std::string(kPlayed) + ' ' +
            std::to_string(std::max<int64_t>(0, record.playedMilliseconds)) + '\n';
    std::string line;
    for (const Move& move : record.moves) {
        std::visit(MoveWriter{line}, move);
        text += line + '\n';
    }
    // The lines follow in the order the reader demands: moves, then names, then the waiting tower,
    // then redo lines.
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const std::wstring name = PlayerName(record.names[slot]);
        if (!name.empty()) {
            text += std::string(kName) + ' ' + std::string(BunnyWord(BunnyOfSlot(slot))) + ' ' +
                    WideToUtf8(name) + '\n';
        }
    }
    if (IsCell(record.waitingSkyTower)) {
        text += std::string(kWaitingSkyTower) + ' ' + CellWord(record.waitingSkyTower) + '\n';
    }
    for (const Move& move : record.redo) {
        std::visit(MoveWriter{line}, move);
        text += std::string(kRedo) + ' ' + line + '\n';
    }
    // At this point `text` holds the whole body, so the end line's sum covers every line before
    // it.
    return text + RecordEndLine(text, record.moves.size());
}

std::string RecordEndLine(std::string_view body, size_t moves) {
    // A record of 12 moves ends with "end 12 " followed by eight hex digits.
    return std::string(kEnd) + ' ' + std::to_string(moves) + ' ' + Hex32(Crc32(body)) + '\n';
}

std::variant<GameRecord, RecordProblem> ReadRecordText(std::string_view text) {
    if (text.empty()) {
        return RecordProblem{RecordFault::Empty, 0};
    }
    const size_t headerEnd = text.find('\n');
    if (headerEnd == std::string_view::npos) {
        // A first line cut short of its end is a record cut short.
        for (int version = kOldestVersion; version <= kVersion; ++version) {
            const std::string full = std::string(kHeader) + ' ' + std::to_string(version);
            if (std::string_view(full).starts_with(text)) {
                return RecordProblem{RecordFault::Truncated, 1};
            }
        }
        return RecordProblem{RecordFault::NotARecord, 1};
    }
    const std::vector<std::string_view> header = Words(text.substr(0, headerEnd));
    if (header.size() != 2 || header[0] != kHeader) {
        return RecordProblem{RecordFault::NotARecord, 1};
    }
    const auto version = NumberFrom<int>(header[1]);
    // A version that is not a number, or is below kOldestVersion, marks text that is no record; a
    // version above kVersion comes from a newer program.
    if (!version || *version < kOldestVersion) {
        return RecordProblem{RecordFault::NotARecord, 1};
    }
    if (*version > kVersion) {
        return RecordProblem{RecordFault::NewerVersion, 1};
    }

    // The last line: the number of moves and the check sum of everything before it.
    if (text.back() != '\n') {
        return RecordProblem{RecordFault::Truncated, 0};
    }
    // Searching from size - 2 skips the final line feed. When there is no earlier line feed, npos
    // + 1 wraps to 0, and the lastStart <= headerEnd test below catches that, as it does when the
    // header is the only line.
    const size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
    const std::vector<std::string_view> last =
        Words(text.substr(lastStart, text.size() - 1 - lastStart));
    if (lastStart <= headerEnd || last.size() != 3 || last[0] != kEnd) {
        return RecordProblem{RecordFault::Truncated, 0};
    }
    const auto moveCount = NumberFrom<size_t>(last[1]);
    // The body keeps its own final line feed, so every line in it ends with one and the loop below
    // always finds a line end.
    const std::string_view body = text.substr(0, lastStart);
    // Exactly as written: a digit in the other case is a changed byte.
    if (!moveCount || last[2] != Hex32(Crc32(body))) {
        return RecordProblem{RecordFault::Damaged, 0};
    }

    GameRecord record;
    bool namesBegun = false;
    int lineNumber = 1;
    size_t at = headerEnd + 1;
    while (at < body.size()) {
        ++lineNumber;
        const size_t end = body.find('\n', at);
        const std::string_view line = body.substr(at, end - at);
        const std::vector<std::string_view> words = Words(line);
        at = end + 1;
        // The second line must hold the play time in every version.
        if (lineNumber == kLinesBeforeMoves) {
            const auto played = words.size() == 2 && words[0] == kPlayed
                                    ? NumberFrom<int64_t>(words[1])
                                    : std::nullopt;
            if (!played) {
                return RecordProblem{RecordFault::Damaged, lineNumber};
            }
            record.playedMilliseconds = *played;
            continue;
        }
        // The moves to make again come last, each a move's line after their word.
        if (!words.empty() && words[0] == kRedo && *version >= kFirstVersionWithRedo) {
            Move move;
            const std::vector<std::string_view> moveWords(words.begin() + 1, words.end());
            switch (ReadMove(moveWords, move)) {
                case LineResult::Read:
                    record.redo.push_back(std::move(move));
                    continue;
                case LineResult::Unknown:
                    return RecordProblem{RecordFault::UnknownMove, lineNumber};
                case LineResult::Unreadable:
                    return RecordProblem{RecordFault::Damaged, lineNumber};
            }
        }
        // The waiting tower comes after every move, and before the moves to make again.
        if (IsCell(record.waitingSkyTower) || !record.redo.empty()) {
            return RecordProblem{RecordFault::Damaged, lineNumber};
        }
        if (!words.empty() && words[0] == kWaitingSkyTower) {
            const auto cell = words.size() == 2 ? CellFrom(words[1]) : std::nullopt;
            if (!cell) {
                return RecordProblem{RecordFault::Damaged, lineNumber};
            }
            record.waitingSkyTower = *cell;
            continue;
        }
        // The names come after every move, each bunny's once.
        if (*version >= kFirstVersionWithNames && !words.empty() && words[0] == kName) {
            // The slot is -1 for a line of fewer than three words. A name that cleans to nothing,
            // or a bunny that already has a name, is Damaged as well.
            const BunnySlot slot =
                words.size() >= 3 ? SlotOfBunny(BunnyFrom(words[1]).value_or(Bunny::None)) : -1;
            const std::wstring name = NameOnLine(line);
            if (slot < 0 || name.empty() || !record.names[slot].empty()) {
                return RecordProblem{RecordFault::Damaged, lineNumber};
            }
            record.names[slot] = name;
            namesBegun = true;
            continue;
        }
        if (namesBegun) {
            return RecordProblem{RecordFault::Damaged, lineNumber};
        }
        Move move;
        switch (ReadMove(words, move)) {
            case LineResult::Read:
                record.moves.push_back(std::move(move));
                break;
            case LineResult::Unknown:
                return RecordProblem{RecordFault::UnknownMove, lineNumber};
            case LineResult::Unreadable:
                return RecordProblem{RecordFault::Damaged, lineNumber};
        }
    }
    // Fewer than two lines means the play-time line was never read. The count on the end line,
    // which lies outside the check sum, must also equal the number of moves read.
    if (lineNumber < kLinesBeforeMoves || *moveCount != record.moves.size()) {
        return RecordProblem{RecordFault::Damaged, 0};
    }
    return record;
}
