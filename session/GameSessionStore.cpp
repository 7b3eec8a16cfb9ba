// The game kept on disk: saved after every change, and offered again at the next start.
#include <utility>

#include "common/TextEncoding.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "record/Replay.h"
#include "session/GameSession.h"

namespace {

std::wstring PathText(const std::filesystem::path& path) {
    return Utf8ToWide(path.string());
}

// What is wrong with a saved game, as the players read it.
std::wstring ProblemText(const RecordProblem& problem) {
    const TextId id = TextIdAfter(TextId::kFileEmpty, static_cast<int32_t>(problem.fault));
    return FillText(LoadText(id), {IntToText(problem.line)});
}

}  // namespace

GameRecord GameSession::Record() const {
    return {.playedMilliseconds = static_cast<int64_t>(PlayTime()),
            .moves = history.Played(),
            .waitingSkyTower = waitingTower,
            .names = names};
}

bool GameSession::CanSave() const {
    return saver && !savingOff;
}

void GameSession::SaveGame() {
    // Until the game left from before has been offered, the file still holds it.
    if (CanSave() && !offered && std::holds_alternative<std::monostate>(savedGame)) {
        saver->Save(Record());
    }
}

bool GameSession::HasSavedGameToOffer() const {
    return !std::holds_alternative<std::monostate>(savedGame);
}

Question GameSession::OfferSavedGame() {
    auto saved = std::exchange(savedGame, std::monostate());
    if (std::holds_alternative<std::monostate>(saved)) {
        return {};
    }
    Changed();
    std::optional<RecordProblem> problem;
    std::optional<std::filesystem::path> movedTo;
    if (const UnreadableRecord* unreadable = std::get_if<UnreadableRecord>(&saved)) {
        problem = unreadable->problem;
        if (!unreadable->movedTo.empty()) {
            movedTo = unreadable->movedTo;
        }
    } else {
        GameRecord& record = std::get<GameRecord>(saved);
        if (record.moves.empty() && !IsCell(record.waitingSkyTower)) {
            return {};
        }
        Board replayed;
        GameState replayedState;
        if (const auto refused = ReplayRecord(replayed, replayedState, record)) {
            problem = RecordProblem{RecordFault::RefusedMove, LineOfMove(*refused)};
            movedTo = store->PutAside("unreadable");
        } else {
            const std::wstring text =
                LoadText(TextId::kResumeQuestion) + L" " +
                FillText(LoadCountedText(TextId::kResumeDetails, TextId::kResumeDetails,
                                         record.moves.size()),
                         {IntToText(replayedState.round),
                          IntToText(static_cast<int32_t>(record.moves.size())),
                          PathText(store->AsideFolder())});
            offered = std::move(record);
            return questions::ResumeGame{text};
        }
    }
    std::wstring message = FillText(LoadText(TextId::kUnreadableGame), {ProblemText(*problem)});
    if (movedTo) {
        message += L" " + FillText(LoadText(TextId::kUnreadableGameMoved), {PathText(*movedTo)});
    } else {
        message += L" " + FillText(LoadText(TextId::kUnreadableGameNotMoved),
                                   {PathText(store->CurrentFile())});
        savingOff = true;
        toldSaveProblem = true;
    }
    return questions::Notice{message};
}

void GameSession::ResumeSavedGame(bool resume) {
    if (!offered) {
        return;
    }
    const GameRecord record = *std::exchange(offered, std::nullopt);
    Changed();
    if (!resume) {
        // Saving the new game must not overwrite the old one.
        savingOff = !store->PutAside("unfinished");
        return;
    }
    names = record.names;
    Restart(record.moves);
    history = MoveHistory(record.moves);
    if (IsCell(record.waitingSkyTower)) {
        PlaceWaitingTower(record.waitingSkyTower);
    }
    startTick = clock() - static_cast<uint32_t>(record.playedMilliseconds);
}

void GameSession::NewGame() {
    if (!Accepts()) {
        return;
    }
    if (!finished && !history.Played().empty() && CanSave()) {
        saver->Save(Record());
        saver->Flush();
        // Saving the new game must not overwrite the old one.
        savingOff = !store->PutAside("unfinished");
    }
    Restart({});
    history = MoveHistory();
    names = {};
    startTick = clock();
}

std::optional<questions::Notice> GameSession::SaveProblem() const {
    if (toldSaveProblem || store == nullptr ||
        (CanSave() && store->CanKeepGames() && !saver->Failed())) {
        return std::nullopt;
    }
    return questions::Notice{FillText(LoadText(TextId::kCannotSave), {PathText(store->Folder())})};
}

void GameSession::SaveProblemTold() {
    toldSaveProblem = true;
}
