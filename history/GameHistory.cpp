/*
 * Builds the list of stored games. Each .txt file in the finished and put-aside folders is read,
 * parsed into a record, and replayed through a viewing GameSession. The replay tells whether the
 * game ended, how many rounds were scored, and each bunny's total, rank and winner flag. A file
 * that cannot be read or parsed, or a record whose moves the replay refuses, still gives an entry,
 * carrying its RecordProblem. ReadHistory merges both folders and orders the entries by the time
 * TimeOfGameFile takes from each file's name or write time.
 */
#include "history/GameHistory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "session/GameSession.h"

namespace fs = std::filesystem;

namespace {

// Whether the bunny took part: a player's name, a territory taken in any move, or points.
bool TookPart(const GameRecord& record, BunnyColor bunny, int32_t total) {
    // A bunny with points or a player's name counts at once; otherwise it needs at least one Take
    // move made with its own colour.
    if (total != 0 || !record.names[SlotOfBunny(bunny)].empty()) {
        return true;
    }
    return std::any_of(record.moves.begin(), record.moves.end(), [bunny](const Move& move) {
        const moves::Take* take = std::get_if<moves::Take>(&move);
        return take != nullptr && take->bunny == bunny;
    });
}

std::optional<std::string> FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A read that fails midway (bad bit) gives nullopt rather than partial text; reaching end of
    // file alone is not a failure.
    return in.bad() ? std::nullopt : std::optional(text.str());
}

HistoryGame Unreadable(const fs::path& file, std::time_t when, const RecordProblem& problem) {
    HistoryGame game;
    game.file = file;
    game.when = when;
    game.problem = problem;
    return game;
}

void ReadFolder(const fs::path& folder, std::vector<HistoryGame>& games) {
    std::error_code error;
    // An error opening the folder or moving to the next entry ends the loop quietly: a missing
    // folder adds no games, and games already read stay in the list.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& file = entry->path();
        // is_regular_file reports false when it fails, so an entry whose type cannot be read is
        // skipped like any non-file.
        if (file.extension() != ".txt" || !entry->is_regular_file(error)) {
            continue;
        }
        const std::time_t when = TimeOfGameFile(file);
        const std::optional<std::string> text = FileText(file);
        if (!text) {
            // A file that cannot be read at all gets a default-constructed RecordProblem.
            games.push_back(Unreadable(file, when, RecordProblem{}));
            continue;
        }
        auto read = ReadRecordText(*text);
        if (const RecordProblem* problem = std::get_if<RecordProblem>(&read)) {
            games.push_back(Unreadable(file, when, *problem));
        } else {
            games.push_back(GameOfRecord(file, when, std::get<GameRecord>(read)));
        }
    }
}

}  // namespace

HistoryGame GameOfRecord(const fs::path& file, std::time_t when, const GameRecord& record) {
    HistoryGame game;
    game.file = file;
    game.when = when;
    game.record = record;
    // Asking for every move replays the whole record; a session that stops early holds fewer moves
    // than the record, and the index of the first refused move gives the line reported.
    const std::unique_ptr<GameSession> replayed = GameSession::Viewing(record, record.moves.size());
    if (replayed->Moves().size() < record.moves.size()) {
        game.problem =
            RecordProblem{RecordFault::RefusedMove, LineOfMove(replayed->Moves().size())};
        return game;
    }
    game.finished = replayed->Finished();
    // One less than the session's round number, capped at kLastRound.
    game.roundsPlayed = std::min(replayed->State().round - 1, kLastRound);
    const std::optional<GameResult>& result = replayed->Result();
    if (result) {
        game.resultMessage = result->message;
    }
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const BunnyColor bunny = BunnyOfSlot(slot);
        // A finished game takes the announced final scores, Opportunist's bonus included;
        // otherwise the running score from the state.
        const int32_t total = result ? result->finalScores[slot] : replayed->State().ScoreOf(bunny);
        if (TookPart(record, bunny, total)) {
            game.bunnies.push_back({.bunny = bunny,
                                    .name = record.names[slot],
                                    .total = total,
                                    .rank = 0,
                                    .winner = false});
        }
    }
    // The sort is stable, so equal totals keep slot order.
    std::stable_sort(
        game.bunnies.begin(), game.bunnies.end(),
        [](const HistoryBunny& a, const HistoryBunny& b) { return a.total > b.total; });
    if (game.finished) {
        for (HistoryBunny& row : game.bunnies) {
            // The rank is 1 plus the number of rows with a strictly higher total: totals 40, 30,
            // 30, 20 give ranks 1, 2, 2, 4.
            row.rank =
                1 + static_cast<int32_t>(std::count_if(
                        game.bunnies.begin(), game.bunnies.end(),
                        [&row](const HistoryBunny& other) { return other.total > row.total; }));
            // A finished game without a result marks nobody as winner.
            row.winner = result && std::find(result->winners.begin(), result->winners.end(),
                                             row.bunny) != result->winners.end();
        }
    }
    return game;
}

std::vector<HistoryGame> ReadHistory(const GameStore& store) {
    std::vector<HistoryGame> games;
    ReadFolder(store.FinishedFolder(), games);
    ReadFolder(store.AsideFolder(), games);
    std::stable_sort(games.begin(), games.end(), [](const HistoryGame& a, const HistoryGame& b) {
        // Equal times fall back to the file name, descending, so the order does not depend on the
        // order in which the folders list their files.
        return a.when != b.when ? a.when > b.when : a.file.filename() > b.file.filename();
    });
    return games;
}

std::time_t TimeOfGameFile(const fs::path& file) {
    const std::string name = file.filename().string();
    // Each offset of the name is tried in turn, so any prefix before the timestamp is accepted.
    // The first offset where all seven fields scan and the last one is 'Z' wins.
    for (size_t at = 0; at < name.size(); ++at) {
        std::tm parts{};
        char zone = 0;
        if (std::sscanf(name.c_str() + at, "%4d-%2d-%2dT%2d-%2d-%2d%c", &parts.tm_year,
                        &parts.tm_mon, &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec,
                        &zone) == 7 &&
            zone == 'Z') {
            // std::tm counts years from 1900 and months from 0; timegm reads the fields as UTC.
            parts.tm_year -= 1900;
            parts.tm_mon -= 1;
            return timegm(&parts);
        }
    }
    // With no timestamp in the name, the file's last write time is used, and 0 when even that
    // cannot be read.
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(file, error);
    if (error) {
        return 0;
    }
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
}
