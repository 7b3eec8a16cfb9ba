/*
 * Checks that RecordText writes a GameRecord as versioned text lines and that ReadRecordText turns
 * such text back into the same record or into a RecordProblem naming a fault and a line. Round
 * trips cover every move kind, the optional waiting sky tower, moves to make again and player
 * names, and a table of texts saved in each earlier format version must still read. RecordEndLine
 * seals lines with an end line holding the move count and a check sum. That lets tests build
 * records that pass the sum but break some other rule. Sweeps over cut and changed bytes show each
 * damaged text is refused.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "record/RecordText.h"
#include "support/NamedCases.h"

namespace {

using namespace moves;

// A record holding every kind of move, each kind in its fullest form.
GameRecord EveryKindOfMove() {
    // Parchments are held per bunny by index. Index 0 prints as Black and index 3 as Pink in the
    // parchments line; the other slots stay empty and are not written.
    HoldParchments parchments;
    parchments.held[0] = {0, 6, 7, 34};  // Black
    parchments.held[3] = {37};           // Pink
    // Names follow the same bunny order: slot 0 prints as Black and slot 2 as Yellow, while the
    // empty slots get no name line. The redo moves come after the played ones and are not counted
    // in the end line's move count.
    return {
        .playedMilliseconds = 5025123,
        .moves = {ChooseBunny{Bunny::Black}, Take{Bunny::Red, {{0, false}, {9, false}, {99, true}}},
                  GiveBack{Bunny::Pink, 45}, Build{BuildingType::CityLevel3, 11},
                  Build{BuildingType::Quarry4, 12}, Build{BuildingType::TradingPostCarrot, 13},
                  Build{BuildingType::CampYellow, 14}, SkyTowerPair{20, 91}, LoneSkyTower{21},
                  Remove{22}, ChangeTradingPost{13, BuildingType::TradingPostFish}, EndPhase{},
                  parchments},
        .waitingSkyTower = 23,
        .redo = {Remove{24}, Take{Bunny::Pink, {{25, true}}}},
        .names = {L"Ben", L"", L"Zoë Anne", L""}};
}

// The whole record, including the play time, the names, the waiting tower and the redo list, must
// compare equal after a round trip. The text is printed when the read fails, to show what was
// written.
TEST(RecordText, EveryKindOfMoveReadsBackAsWritten) {
    const GameRecord record = EveryKindOfMove();
    const std::string text = RecordText(record);
    const auto read = ReadRecordText(text);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << text;
    EXPECT_EQ(std::get<GameRecord>(read), record);
}

TEST(RecordText, IsOneMoveALineByNameAfterTheVersion) {
    const std::string text = RecordText(EveryKindOfMove());
    // The order is fixed: version line, play time, one line per move, then names, then the waiting
    // tower, then the redo moves, then the end line. The end line counts only the 13 played moves.
    // Yellow's name is written as UTF-8, so its one accented letter becomes two bytes. A take's
    // cell with its flag set gets a +camp suffix.
    const std::string expectedStart =
        "quendrel-companion-record 4\n"
        "played-ms 5025123\n"
        "bunny Black\n"
        "take Red A1 A10 J10+camp\n"
        "give-back Pink E6\n"
        "build city-3 B2\n"
        "build quarry-4 B3\n"
        "build carrot-post B4\n"
        "build camp-yellow B5\n"
        "sky-towers C1 J2\n"
        "lone-sky-tower C2\n"
        "remove C3\n"
        "change-post B4 fish-post\n"
        "end-phase\n"
        "parchments Black 0 6 7 34 Pink 37\n"
        "name Black Ben\n"
        "name Yellow Zo\xc3\xab Anne\n"
        "waiting-sky-tower C4\n"
        "redo remove C5\n"
        "redo take Pink C6+camp\n"
        "end 13 ";
    // Only the start is compared, because the check sum's digits depend on everything before them.
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    EXPECT_EQ(text.size(), expectedStart.size() + 9);  // eight hex digits and the line feed
}

// kNoCell marks that no tower waits. The record must still read back equal, so the missing line
// must come back as kNoCell.
TEST(RecordText, WithoutAWaitingSkyTowerHasNoLineForIt) {
    GameRecord record = EveryKindOfMove();
    record.waitingSkyTower = kNoCell;
    const std::string text = RecordText(record);
    EXPECT_EQ(text.find("waiting"), std::string::npos);
    const auto read = ReadRecordText(text);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << text;
    EXPECT_EQ(std::get<GameRecord>(read), record);
}

// A game saved by each version of the format, as that version wrote it: its check sum still
// matches, so games saved before the code changed still read.
struct SavedVersion {
    // The exact bytes an older version saved, and the record they must read as.
    const char* name;
    std::string text;
    GameRecord record;
};

class SavedVersions : public testing::TestWithParam<SavedVersion> {};

// A failed read prints the saved text for inspection.
TEST_P(SavedVersions, AreReadAsTheyWereWritten) {
    const auto read = ReadRecordText(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << GetParam().text;
    EXPECT_EQ(std::get<GameRecord>(read), GetParam().record);
}

// The lines every version from the first on writes for EveryKindOfMove's moves.
const std::string kEveryKindOfMoveLines =
    "played-ms 5025123\n"
    "bunny Black\n"
    "take Red A1 A10 J10+camp\n"
    "give-back Pink E6\n"
    "build city-3 B2\n"
    "build quarry-4 B3\n"
    "build carrot-post B4\n"
    "build camp-yellow B5\n"
    "sky-towers C1 J2\n"
    "lone-sky-tower C2\n"
    "remove C3\n"
    "change-post B4 fish-post\n"
    "end-phase\n"
    "parchments Black 0 6 7 34 Pink 37\n";

// Builds the expected record for an older format: version 2 knew neither redo moves nor names, and
// version 3 knew redo moves but not names.
GameRecord EveryKindOfMoveWithout(bool redo, bool names) {
    GameRecord record = EveryKindOfMove();
    if (!redo) {
        record.redo.clear();
    }
    if (!names) {
        record.names = {};
    }
    return record;
}

// Each text carries the check sum its version wrote, so a change to the sum or the line rules
// would break these rows. In version 1, sky-towers A1 A3 reads as SkyTowerPair{0, 2}, and the end
// line counts 3 moves.
INSTANTIATE_TEST_SUITE_P(
    Table, SavedVersions,
    testing::Values(SavedVersion{"version_1_no_waiting_tower",
                                 "quendrel-companion-record 1\n"
                                 "played-ms 61000\n"
                                 "take Red A1 A3\n"
                                 "end-phase\n"
                                 "sky-towers A1 A3\n"
                                 "end 3 b022bf79\n",
                                 {.playedMilliseconds = 61000,
                                  .moves = {moves::Take{Bunny::Red, {{0, false}, {2, false}}},
                                            moves::EndPhase{}, moves::SkyTowerPair{0, 2}}}},
                    SavedVersion{"version_2_waiting_tower",
                                 "quendrel-companion-record 2\n"
                                 "played-ms 61000\n"
                                 "take Red A1 A3\n"
                                 "end-phase\n"
                                 "waiting-sky-tower A1\n"
                                 "end 2 2c3cdf21\n",
                                 {.playedMilliseconds = 61000,
                                  .moves = {moves::Take{Bunny::Red, {{0, false}, {2, false}}},
                                            moves::EndPhase{}},
                                  .waitingSkyTower = 0}},
                    SavedVersion{"version_2_every_kind_of_move",
                                 "quendrel-companion-record 2\n" + kEveryKindOfMoveLines +
                                     "waiting-sky-tower C4\n"
                                     "end 13 48651668\n",
                                 EveryKindOfMoveWithout(/*redo=*/false, /*names=*/false)},
                    SavedVersion{"version_3_moves_to_make_again",
                                 "quendrel-companion-record 3\n" + kEveryKindOfMoveLines +
                                     "waiting-sky-tower C4\n"
                                     "redo remove C5\n"
                                     "redo take Pink C6+camp\n"
                                     "end 13 9c196c60\n",
                                 EveryKindOfMoveWithout(/*redo=*/true, /*names=*/false)},
                    SavedVersion{"version_4_names",
                                 "quendrel-companion-record 4\n" + kEveryKindOfMoveLines +
                                     "name Black Ben\n"
                                     "name Yellow Zo\xc3\xab Anne\n"
                                     "waiting-sky-tower C4\n"
                                     "redo remove C5\n"
                                     "redo take Pink C6+camp\n"
                                     "end 13 842c0dd9\n",
                                 EveryKindOfMove()}),
    CaseName());

// Whatever the players type, the record keeps a name on its own line and reads it back as kept.
struct TypedName {
    const char* name;
    std::wstring typed;
    std::wstring kept;
};

class PlayerNames : public testing::TestWithParam<TypedName> {};

// Each typed name is checked twice: directly through PlayerName, and through a record that stores
// it in slot 2, whose name line reads back as the cleaned name.
TEST_P(PlayerNames, AreKeptOnOneLineAndReadBack) {
    const TypedName& c = GetParam();
    EXPECT_EQ(PlayerName(c.typed), c.kept);
    GameRecord record;
    record.names[2] = c.typed;
    const std::string text = RecordText(record);
    const auto read = ReadRecordText(text);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read)) << text;
    EXPECT_EQ(std::get<GameRecord>(read).names[2], c.kept);
    // An otherwise empty record has three lines: version, play time and end. A kept name adds one
    // more, so any line break that survived in a name would push the count higher.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), c.kept.empty() ? 3 : 4);
}

// Every line break, including the Unicode line separator, becomes a single space so a name cannot
// start a line of its own. For example, a typed end line ends up inside the name. Blanks at the
// ends are trimmed, and a name is cut to 40 characters. A cut that ends on a blank drops that
// blank too, leaving 39.
INSTANTIATE_TEST_SUITE_P(
    Typed, PlayerNames,
    testing::Values(TypedName{"plain", L"Anna", L"Anna"},
                    TypedName{"blanks_inside_kept", L"Anna  Maria", L"Anna  Maria"},
                    TypedName{"blanks_around_dropped", L"  Anna \t", L"Anna"},
                    TypedName{"line_feed_is_a_blank", L"Anna\nend 0 00000000",
                              L"Anna end 0 00000000"},
                    TypedName{"carriage_return_is_a_blank", L"An\rna", L"An na"},
                    TypedName{"line_separator_is_a_blank", L"An\u2028na", L"An na"},
                    TypedName{"only_blanks_is_no_name", L" \n ", L""},
                    TypedName{"beyond_ascii", L"Ærøskøbing 日本", L"Ærøskøbing 日本"},
                    TypedName{"too_long_cut", std::wstring(45, L'x'), std::wstring(40, L'x')},
                    TypedName{"cut_at_a_blank_drops_it", std::wstring(39, L'x') + L" yz",
                              std::wstring(39, L'x')}),
    CaseName());

// A default record has no moves, names, waiting tower or redo moves, and it must still survive a
// round trip.
TEST(RecordText, AnEmptyGameReadsBack) {
    const GameRecord empty;
    const auto read = ReadRecordText(RecordText(empty));
    ASSERT_TRUE(std::holds_alternative<GameRecord>(read));
    EXPECT_EQ(std::get<GameRecord>(read), empty);
}

// A read that succeeds gives RecordFault(-1), a value none of the callers accept as a fault.
RecordFault FaultOf(std::string_view text) {
    const auto read = ReadRecordText(text);
    return std::holds_alternative<RecordProblem>(read) ? std::get<RecordProblem>(read).fault
                                                       : RecordFault(-1);
}

// A record cut short anywhere, at any byte, is never taken for a shorter game.
TEST(RecordText, ARecordCutShortAtAnyByteIsRefused) {
    const std::string text = RecordText(EveryKindOfMove());
    // Every length shorter than the full text is tried, from zero bytes up to one short of the end
    // line's line feed.
    for (size_t length = 0; length < text.size(); ++length) {
        // A cut may read as empty, unfinished or failing its sum, but it must never succeed as a
        // shorter game.
        const RecordFault fault = FaultOf(text.substr(0, length));
        EXPECT_TRUE(fault == RecordFault::Empty || fault == RecordFault::Truncated ||
                    fault == RecordFault::Damaged)
            << "cut at " << length << ": fault " << static_cast<int>(fault);
    }
}

// Any byte changed anywhere, by any single bit or to any other value, is found.
TEST(RecordText, AnyChangedByteIsFound) {
    // Each byte gets its eight single-bit flips and six fixed replacements, and each changed text
    // must fail to read.
    const std::string text = RecordText(EveryKindOfMove());
    for (size_t at = 0; at < text.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string changed = text;
            changed[at] = static_cast<char>(changed[at] ^ (1 << bit));
            EXPECT_TRUE(std::holds_alternative<RecordProblem>(ReadRecordText(changed)))
                << "byte " << at << " bit " << bit;
        }
        // A replacement equal to the byte already there would leave the text unchanged, so it is
        // skipped.
        for (const char other : {'\0', '\n', ' ', '0', 'A', '\xff'}) {
            if (other == text[at]) {
                continue;
            }
            std::string changed = text;
            changed[at] = other;
            EXPECT_TRUE(std::holds_alternative<RecordProblem>(ReadRecordText(changed)))
                << "byte " << at << " set to " << static_cast<int>(other);
        }
    }
}

// A record whose check sum is right but which is not one this program can read.
std::string Sealed(const std::string& lines, size_t moves) {
    // moves is written into the end line as the count, so a caller can seal a wrong count on
    // purpose, as wrong_move_count does.
    return lines + RecordEndLine(lines, moves);
}

// The problem expected for a text: a fault, and the line it was found on, with 0 where the fault
// concerns the record as a whole.
struct BadRecord {
    const char* name;
    std::string text;
    RecordProblem problem;
};

// Lets GoogleTest print a row by its name instead of dumping its fields.
void PrintTo(const BadRecord& record, std::ostream* out) {
    *out << record.name;
}

class BadRecords : public testing::TestWithParam<BadRecord> {};

// The fault and its line must both match.
TEST_P(BadRecords, AreRefusedWithWhatIsWrongAndWhere) {
    const auto read = ReadRecordText(GetParam().text);
    ASSERT_TRUE(std::holds_alternative<RecordProblem>(read));
    EXPECT_EQ(std::get<RecordProblem>(read), GetParam().problem);
}

const std::string kStart = "quendrel-companion-record 2\nplayed-ms 10\n";
const std::string kStart3 = "quendrel-companion-record 3\nplayed-ms 10\n";
const std::string kStart4 = "quendrel-companion-record 4\nplayed-ms 10\n";

// Line kinds must come in order: moves, then names, then the waiting tower, then redo lines, each
// at most once where the rules say so. A line out of place is Damaged at its own line, and a line
// kind the version does not know is UnknownMove. No line feed at the end: the sealed end line is
// "end 0 " plus eight digits and a line feed, 15 bytes, so cutting at kStart.size() + 14 drops
// only the line feed and gives Truncated.
INSTANTIATE_TEST_SUITE_P(
    Table, BadRecords,
    testing::Values(
        BadRecord{"empty", "", {RecordFault::Empty, 0}},
        BadRecord{
            "another_file", "[GameLogic]\nHighlightFiefOnHover=1\n", {RecordFault::NotARecord, 1}},
        BadRecord{"binary", std::string("\x89PNG\r\n\x1a\n", 8), {RecordFault::NotARecord, 1}},
        BadRecord{"newer_version",
                  Sealed("quendrel-companion-record 5\nplayed-ms 0\nfly-away A1\n", 1),
                  {RecordFault::NewerVersion, 1}},
        BadRecord{"version_zero",
                  Sealed("quendrel-companion-record 0\nplayed-ms 0\n", 0),
                  {RecordFault::NotARecord, 1}},
        BadRecord{"unknown_move",
                  Sealed(kStart + "end-phase\nfly-away A1\n", 2),
                  {RecordFault::UnknownMove, 4}},
        BadRecord{"no_end_line", kStart + "end-phase\n", {RecordFault::Truncated, 0}},
        BadRecord{"no_line_feed_at_the_end",
                  Sealed(kStart, 0).substr(0, kStart.size() + 14),
                  {RecordFault::Truncated, 0}},
        BadRecord{"wrong_move_count", Sealed(kStart + "end-phase\n", 2), {RecordFault::Damaged, 0}},
        BadRecord{"no_play_time",
                  Sealed("quendrel-companion-record 1\nend-phase\n", 1),
                  {RecordFault::Damaged, 2}},
        BadRecord{
            "no_such_territory", Sealed(kStart + "remove K1\n", 1), {RecordFault::Damaged, 3}},
        BadRecord{
            "lower_case_territory", Sealed(kStart + "remove a1\n", 1), {RecordFault::Damaged, 3}},
        BadRecord{
            "no_such_bunny", Sealed(kStart + "take Green A1\n", 1), {RecordFault::Damaged, 3}},
        BadRecord{
            "take_without_territory", Sealed(kStart + "take Red\n", 1), {RecordFault::Damaged, 3}},
        BadRecord{
            "no_such_building", Sealed(kStart + "build castle A1\n", 1), {RecordFault::Damaged, 3}},
        BadRecord{
            "a_word_too_many", Sealed(kStart + "end-phase now\n", 1), {RecordFault::Damaged, 3}},
        BadRecord{"parchment_before_bunny",
                  Sealed(kStart + "parchments 3 Red 4\n", 1),
                  {RecordFault::Damaged, 3}},
        BadRecord{"first_version_cut_in_its_first_line",
                  "quendrel-companion-record 1",
                  {RecordFault::Truncated, 1}},
        BadRecord{"move_after_the_waiting_tower",
                  Sealed(kStart + "waiting-sky-tower A1\nend-phase\n", 1),
                  {RecordFault::Damaged, 4}},
        BadRecord{"two_waiting_towers",
                  Sealed(kStart + "end-phase\nwaiting-sky-tower A1\nwaiting-sky-tower A3\n", 1),
                  {RecordFault::Damaged, 5}},
        BadRecord{"waiting_tower_nowhere",
                  Sealed(kStart + "end-phase\nwaiting-sky-tower\n", 1),
                  {RecordFault::Damaged, 4}},
        BadRecord{"waiting_tower_off_the_board",
                  Sealed(kStart + "end-phase\nwaiting-sky-tower A11\n", 1),
                  {RecordFault::Damaged, 4}},
        BadRecord{"move_after_the_moves_to_make_again",
                  Sealed(kStart3 + "redo end-phase\nend-phase\n", 1),
                  {RecordFault::Damaged, 4}},
        BadRecord{"waiting_tower_after_the_moves_to_make_again",
                  Sealed(kStart3 + "redo end-phase\nwaiting-sky-tower A1\n", 0),
                  {RecordFault::Damaged, 4}},
        BadRecord{
            "nothing_to_make_again", Sealed(kStart3 + "redo\n", 0), {RecordFault::Damaged, 3}},
        BadRecord{"unknown_move_to_make_again",
                  Sealed(kStart3 + "redo fly-away A1\n", 0),
                  {RecordFault::UnknownMove, 3}},
        BadRecord{"move_to_make_again_in_a_second_version_record",
                  Sealed(kStart + "redo end-phase\n", 0),
                  {RecordFault::UnknownMove, 3}},
        BadRecord{"name_in_a_third_version_record",
                  Sealed(kStart3 + "name Red Anna\n", 0),
                  {RecordFault::UnknownMove, 3}},
        BadRecord{"move_after_a_name",
                  Sealed(kStart4 + "name Red Anna\nend-phase\n", 1),
                  {RecordFault::Damaged, 4}},
        BadRecord{"name_after_the_waiting_tower",
                  Sealed(kStart4 + "waiting-sky-tower A1\nname Red Anna\n", 0),
                  {RecordFault::Damaged, 4}},
        BadRecord{"name_after_the_moves_to_make_again",
                  Sealed(kStart4 + "redo end-phase\nname Red Anna\n", 0),
                  {RecordFault::Damaged, 4}},
        BadRecord{"two_names_for_one_bunny",
                  Sealed(kStart4 + "name Red Anna\nname Red Ben\n", 0),
                  {RecordFault::Damaged, 4}},
        BadRecord{
            "name_without_its_text", Sealed(kStart4 + "name Red\n", 0), {RecordFault::Damaged, 3}},
        BadRecord{"name_of_no_bunny",
                  Sealed(kStart4 + "name Green Anna\n", 0),
                  {RecordFault::Damaged, 3}},
        BadRecord{"negative_play_time",
                  Sealed("quendrel-companion-record 1\nplayed-ms -5\n", 0),
                  {RecordFault::Damaged, 2}}),
    [](const testing::TestParamInfo<BadRecord>& info) { return info.param.name; });

}  // namespace
