/*
 * Plays, undoes, redoes and saves the game's moves, and offers a game left from before. Every move
 * goes through Play, which changes the board and state and then the buttons. Commit adds a move to
 * the history and saves, while Undo replays the whole shortened history from a new game. Saving
 * waits while savedGame still holds the game left from before. OfferSavedGame empties it, then
 * resumes a readable game or tells what was wrong with it. TellIfCannotSave tells at most once
 * when games cannot be kept.
 */
#include <SFML/Graphics/RenderWindow.hpp>
#include <utility>

#include "common/TextEncoding.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "common/Ticks.h"
#include "dialogs/Questions.h"
#include "game/MainGameMode.h"
#include "record/MoveRules.h"
#include "record/Replay.h"
#include "render/ButtonId.h"

namespace {

// The path's narrow string is read as UTF-8 for the messages.
std::wstring PathText(const std::filesystem::path& path) {
    return Utf8ToWide(path.string());
}

// What is wrong with a saved game, as the player reads it.
std::wstring ProblemText(const RecordProblem& problem) {
    // There is one fault text for each RecordFault value, counted on from kFileEmpty; the line
    // number fills its placeholder.
    const TextId id = TextIdAfter(TextId::kFileEmpty, static_cast<int32_t>(problem.fault));
    return FillText(LoadText(id), {IntToText(problem.line)});
}

}  // namespace

bool CMainGameMode::Play(const Move& move) {
    // A refused move changes nothing further: neither limits nor buttons.
    if (!PlayMove(board, state, move)) {
        return false;
    }
    UpdateBuildingLimits();
    // Ending a phase sets up what follows it; once the parchments are held, only Exit stays
    // usable.
    if (std::holds_alternative<moves::EndPhase>(move)) {
        AfterPhaseEnded();
    } else if (std::holds_alternative<moves::HoldParchments>(move)) {
        KeepOnlyExitUsable();
    }
    return true;
}

void CMainGameMode::Commit(const Move& move) {
    // Once the game is finished, a move is still played but goes into neither the history nor the
    // file.
    if (!Play(move) || gameFinished) {
        return;
    }
    history.Add(move);
    SaveGame();
}

bool CMainGameMode::Restart(const std::vector<Move>& moves) {
    // Resets the board and every button to a new game's state, then replays; at the first refused
    // move it stops with false, leaving the board after the moves played so far.
    StartNewGame(board, state);
    for (ButtonId id : kBunnyButtons) {
        SetButtonEnabled(id, true);
        SetButtonActive(id, true);
    }
    for (ButtonId id : {ButtonId::BtnEndPhase, ButtonId::BtnExit}) {
        SetButtonEnabled(id, true);
        SetButtonActive(id, true);
    }
    // The game starts in the Exploration phase, where nothing is built.
    for (ButtonId id : kBuildingButtons) {
        SetButtonEnabled(id, false);
        SetButtonActive(id, true);
    }
    // The countdown, the tool and any waiting sky tower are cleared, so replayed moves start from
    // an empty hand.
    gameOverCountdown = 0;
    selectedTool = BuildingType::None;
    firstTowerCell = kNoCell;
    ++changes;
    for (const Move& move : moves) {
        if (!Play(move)) {
            return false;
        }
    }
    return true;
}

void CMainGameMode::Undo() {
    if (gameFinished) {
        return;
    }
    // A first sky tower waiting for its partner is the last thing placed: it goes first, and
    // the tool stays in hand for another.
    if (IsCell(firstTowerCell)) {
        CancelWaitingTower();
        return;
    }
    // history.Undo reports whether there was a move to take back; the moves left are then replayed
    // from scratch and the shorter record saved.
    if (history.Undo()) {
        Restart(history.Played());
        SaveGame();
    }
}

void CMainGameMode::Redo() {
    // The redo is looked at before it is taken: the history moves on only when the move plays.
    const std::optional<Move> move = history.NextRedo();
    if (gameFinished || !move) {
        return;
    }
    // A waiting tower and the tool in hand are dropped first, so the redone move starts from an
    // empty hand.
    CancelWaitingTower();
    ResetTool();
    if (Play(*move)) {
        history.Redo();
        SaveGame();
    }
}

GameRecord CMainGameMode::Record() const {
    // The time since startTick; OfferSavedGame sets startTick back by a resumed game's time so
    // that the count carries on.
    return {.playedMilliseconds = static_cast<int64_t>(GetTickCount() - startTick),
            .moves = history.Played(),
            .waitingSkyTower = firstTowerCell};
}

bool CMainGameMode::CanSave() const {
    // Saving needs a saver, and stays off once the old file could not be put aside or read.
    return saver && !savingOff;
}

void CMainGameMode::SaveGame() {
    // Until the game left from before has been offered, the file still holds it.
    if (CanSave() && std::holds_alternative<std::monostate>(savedGame)) {
        saver->Save(Record());
    }
}

void CMainGameMode::OfferSavedGame(sf::RenderWindow& window) {
    // savedGame is emptied first, so the offer happens only once and SaveGame may write from then
    // on.
    auto saved = std::exchange(savedGame, std::monostate());
    if (std::holds_alternative<std::monostate>(saved)) {
        return;
    }
    // The board behind the question.
    window.display();
    // The message covers the board, which is therefore drawn anew afterwards.
    ++changes;
    std::optional<RecordProblem> problem;
    std::optional<std::filesystem::path> movedTo;
    if (const UnreadableRecord* unreadable = std::get_if<UnreadableRecord>(&saved)) {
        problem = unreadable->problem;
        if (!unreadable->movedTo.empty()) {
            movedTo = unreadable->movedTo;
        }
    } else {
        const GameRecord& record = std::get<GameRecord>(saved);
        // A record with no moves and no waiting tower is not offered, and its file is left as it
        // is.
        if (record.moves.empty() && !IsCell(record.waitingSkyTower)) {
            return;
        }
        Board replayed;
        GameState replayedState;
        // The record is first replayed on a board of its own. A refused move becomes a problem at
        // that move's line, and the file is put aside as unreadable.
        if (const auto refused = ReplayRecord(replayed, replayedState, record)) {
            problem = RecordProblem{RecordFault::RefusedMove, LineOfMove(*refused)};
            movedTo = store->PutAside("unreadable");
        } else {
            // The counted details text takes its form from the number of moves, and is filled with
            // the round reached, the move count and the aside folder.
            const std::wstring question =
                LoadText(TextId::kResumeQuestion) + L" " +
                FillText(LoadCountedText(TextId::kResumeDetails, TextId::kResumeDetails,
                                         record.moves.size()),
                         {IntToText(replayedState.round),
                          IntToText(static_cast<int32_t>(record.moves.size())),
                          PathText(store->AsideFolder())});
            if (UserAnswersYes(ui, question, MessageButtons::YesNo)) {
                // Yes rebuilds the game from the moves, makes them the history, puts back a
                // waiting tower, and sets startTick back by the time already played.
                Restart(record.moves);
                history = MoveHistory(record.moves);
                if (IsCell(record.waitingSkyTower)) {
                    PlaceFirstTower(record.waitingSkyTower);
                }
                startTick = GetTickCount() - static_cast<uint32_t>(record.playedMilliseconds);
                return;
            }
            // Saving the new game must not overwrite the old one.
            savingOff = !store->PutAside("unfinished");
            return;
        }
    }
    std::wstring message = FillText(LoadText(TextId::kUnreadableGame), {ProblemText(*problem)});
    // A moved file's message says where it went. Otherwise the message names the file in place and
    // turns saving off, and it stands as the cannot-save notice so that TellIfCannotSave stays
    // silent.
    if (movedTo) {
        message += L" " + FillText(LoadText(TextId::kUnreadableGameMoved), {PathText(*movedTo)});
    } else {
        message += L" " + FillText(LoadText(TextId::kUnreadableGameNotMoved),
                                   {PathText(store->CurrentFile())});
        savingOff = true;
        toldCannotSave = true;
    }
    ui.ShowMessage(message, LoadText(TextId::kProgramName), MessageButtons::Ok,
                   MessageIcon::Information);
}

void CMainGameMode::TellIfCannotSave() {
    // Nothing is told twice or without a store, nor while saving works, which needs a saver,
    // saving on, a store that keeps games and no failed save.
    if (toldCannotSave || store == nullptr ||
        (CanSave() && store->CanKeepGames() && !saver->Failed())) {
        return;
    }
    toldCannotSave = true;
    ui.ShowMessage(FillText(LoadText(TextId::kCannotSave), {PathText(store->Folder())}),
                   LoadText(TextId::kProgramName), MessageButtons::Ok, MessageIcon::Information);
}
