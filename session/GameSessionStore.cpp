// The game kept on disk: saved after every change, and offered again at the next start.
#include <utility>

#include "common/TextEncoding.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "record/Replay.h"
#include "session/GameSession.h"
#include "session/StoreTexts.h"

namespace {

// Turns a path into wide text for the messages, reading its narrow string as UTF-8.
std::wstring PathText(const std::filesystem::path& path) {
    return Utf8ToWide(path.string());
}

}  // namespace

// Gathers what the store writes: the played moves, the moves still to redo, the waiting sky tower,
// the names, and the play time so far widened to 64 bits.
GameRecord GameSession::Record() const {
    return {.playedMilliseconds = static_cast<int64_t>(PlayTime()),
            .moves = history.Played(),
            .waitingSkyTower = waitingTower,
            .redo = history.Redoable(),
            .names = names};
}

bool GameSession::CanSave() const {
    return saver != nullptr;
}

// Writes go through the background saver. They are made only after OfferSavedGame has emptied
// savedGame and no ResumeGame answer is pending, so the game left on disk is never written over
// before the players decide.
void GameSession::SaveGame() {
    // Until the game left from before has been offered, the file still holds it.
    if (CanSave() && !offered && std::holds_alternative<std::monostate>(savedGame)) {
        saver->Save(Record());
    }
}

bool GameSession::HasSavedGameToOffer() const {
    return !std::holds_alternative<std::monostate>(savedGame);
}

// The store never writes a new game over a file it could not read or move: the new game goes
// under another name beside it, which the notices name.
Question GameSession::OfferSavedGame() {
    // Emptying savedGame first makes a second call return nothing, and lets SaveGame write from
    // now on.
    auto saved = std::exchange(savedGame, std::monostate());
    if (std::holds_alternative<std::monostate>(saved)) {
        return {};
    }
    Changed();
    // A file that could not be read, or a finished game that could not be filed, is only told
    // about; nothing is offered.
    if (const UnreadableFile* file = std::get_if<UnreadableFile>(&saved)) {
        return questions::Notice{UnreadableFileText(*file, store->CurrentFile())};
    }
    if (const UnfiledFinishedGame* finished = std::get_if<UnfiledFinishedGame>(&saved)) {
        return questions::Notice{
            UnfiledFinishedGameText(finished->file, store->FilingProblem(), store->CurrentFile())};
    }
    std::filesystem::path savedFile = store->CurrentFile();
    std::optional<RecordProblem> problem;
    std::optional<std::filesystem::path> movedTo;
    // An empty movedTo means the damaged record was not moved, and the message below then says
    // where it stays.
    if (const UnreadableRecord* unreadable = std::get_if<UnreadableRecord>(&saved)) {
        problem = unreadable->problem;
        savedFile = unreadable->file;
        if (!unreadable->movedTo.empty()) {
            movedTo = unreadable->movedTo;
        }
    } else {
        GameRecord& record = std::get<GameRecord>(saved);
        // A game with no move yet is nothing to ask about; its names are kept as given.
        if (record.moves.empty() && !IsCell(record.waitingSkyTower)) {
            names = record.names;
            return {};
        }
        // The record is replayed on a scratch board and state, so a refused move leaves the live
        // game untouched. The refusal is reported with the line of that move, and the file goes
        // aside as unreadable.
        Board replayed;
        GameState replayedState;
        if (const auto refused = ReplayRecord(replayed, replayedState, record)) {
            problem = RecordProblem{RecordFault::RefusedMove, LineOfMove(*refused)};
            movedTo = store->PutAside("unreadable");
        } else {
            // The question names the round the replay reached, the number of moves (which also
            // picks the counted wording) and the aside folder.
            const std::wstring text =
                LoadText(TextId::kResumeQuestion) + L" " +
                FillText(LoadCountedText(TextId::kResumeDetails, TextId::kResumeDetails,
                                         record.moves.size()),
                         {IntToText(replayedState.round),
                          IntToText(static_cast<int32_t>(record.moves.size())),
                          PathText(store->AsideFolder())});
            // Kept until ResumeSavedGame; while it is held, SaveGame writes nothing.
            offered = std::move(record);
            return questions::ResumeGame{text};
        }
    }
    std::wstring message =
        FillText(LoadText(TextId::kUnreadableGame), {RecordProblemText(*problem)});
    if (movedTo) {
        message += L" " + FillText(LoadText(TextId::kUnreadableGameMoved), {PathText(*movedTo)});
    } else {
        message +=
            L" " + NotMovedAsideText(savedFile, store->FilingProblem(), store->CurrentFile());
    }
    return questions::Notice{message};
}

Question GameSession::ResumeSavedGame(bool resume) {
    if (!offered) {
        return {};
    }
    // The offer is cleared before acting, so a repeated answer does nothing.
    const GameRecord record = *std::exchange(offered, std::nullopt);
    Changed();
    if (!resume) {
        const std::filesystem::path file = store->CurrentFile();
        // On No, the saved file is moved aside. When that fails, the notice names both the old
        // file and the current file the new game goes to.
        if (!store->PutAside("unfinished")) {
            return questions::Notice{
                NotMovedAsideText(file, store->FilingProblem(), store->CurrentFile())};
        }
        return {};
    }
    PlayOn(record);
    return {};
}

// Replays the moves, then rebuilds the history with its redo moves and places the waiting tower
// again.
void GameSession::PlayOn(const GameRecord& record) {
    names = record.names;
    Restart(record.moves);
    history = MoveHistory(record.moves, record.redo);
    if (IsCell(record.waitingSkyTower)) {
        PlaceWaitingTower(record.waitingSkyTower);
    }
    // Setting startTick back lets the play time run on, modulo 2^32. With clock 1000 and 5000
    // played, startTick wraps to 2^32−4000, and clock()−startTick gives 5000.
    startTick = clock() - static_cast<uint32_t>(record.playedMilliseconds);
}

Question GameSession::NewGame() {
    if (!Accepts()) {
        return {};
    }
    // Putting aside comes before StartAnew, so the record saved is the old game's.
    const Question problem = PutGameInPlayAside();
    StartAnew();
    return problem;
}

Question GameSession::PutGameInPlayAside() {
    if (!CanSave()) {
        return {};
    }
    // A finished game that was not filed stays in place. Pending writes are flushed, and the next
    // game is saved beside it.
    if (finished && !notFiled.empty()) {
        // The finished game stays where the next start files it, and is not written over.
        saver->Flush();
        store->SaveBeside();
        notFiled.clear();
        return {};
    }
    if (finished || history.Played().empty()) {
        return {};
    }
    // The latest state is written and flushed before the move, so the file moved is complete. The
    // path is taken first because the current file may change when the move fails.
    saver->Save(Record());
    saver->Flush();
    // A game that cannot be moved stays where it is, and the next one is saved beside it.
    const std::filesystem::path file = store->CurrentFile();
    if (!store->PutAside("unfinished")) {
        return questions::Notice{
            NotMovedAsideText(file, store->FilingProblem(), store->CurrentFile())};
    }
    return {};
}

// A fresh startTick makes PlayTime start from zero.
void GameSession::StartAnew() {
    Restart({});
    history = MoveHistory();
    names = {};
    startTick = clock();
}

Question GameSession::ResumeAsideGame(const std::filesystem::path& file) {
    // Only files directly in the store's aside folder are taken; a file that cannot be read at all
    // changes nothing.
    if (!Accepts() || !CanSave() || file.parent_path() != store->AsideFolder()) {
        return {};
    }
    const auto read = ReadRegularFile(file);
    if (!read) {
        return {};
    }
    std::wstring problem;
    GameRecord record;
    if (const FileProblem* unreadable = std::get_if<FileProblem>(&*read)) {
        // Each FileProblem value selects the text at that offset after kFileNotPermitted.
        problem =
            LoadText(TextIdAfter(TextId::kFileNotPermitted, static_cast<int32_t>(*unreadable)));
    } else {
        auto text = ReadRecordText(std::get<FileRead>(*read).text);
        if (const RecordProblem* damaged = std::get_if<RecordProblem>(&text)) {
            problem = RecordProblemText(*damaged);
        } else {
            record = std::move(std::get<GameRecord>(text));
            Board replayed;
            GameState replayedState;
            if (const auto refused = ReplayRecord(replayed, replayedState, record)) {
                problem = RecordProblemText({RecordFault::RefusedMove, LineOfMove(*refused)});
            }
        }
    }
    if (!problem.empty()) {
        return questions::Notice{FillText(LoadText(TextId::kUnreadableGame), {problem})};
    }
    Changed();
    // The game in play goes aside first, freeing the place the game taken back moves to.
    const Question putAside = PutGameInPlayAside();
    saver->Flush();
    // When putting aside fails, TakeBack is not tried. Either failure starts a new game, with both
    // files kept, and the put-aside notice is preferred.
    if (!std::holds_alternative<std::monostate>(putAside) || !store->TakeBack(file)) {
        StartAnew();
        if (!std::holds_alternative<std::monostate>(putAside)) {
            return putAside;
        }
        return questions::Notice{NotTakenBackText(file, store->FilingProblem())};
    }
    PlayOn(record);
    return {};
}

std::optional<questions::Notice> GameSession::SaveProblem() const {
    // Once the players have been told, or with no store, nothing is reported.
    if (toldSaveProblem || store == nullptr) {
        return std::nullopt;
    }
    const StoreProblem problem = store->Problem();
    // A store problem, or a failed background write, yields a notice naming the store folder.
    if (problem == StoreProblem::None && !saver->Failed()) {
        return std::nullopt;
    }
    return questions::Notice{CannotSaveText(problem, store->Folder())};
}

void GameSession::SaveProblemTold() {
    toldSaveProblem = true;
}
