/*
 * Runs one game for the window. Clicks, typed letters and control presses become moves, which are
 * played on the board and game state, kept in a move history for undo and redo, and saved through
 * a background saver. Play applies a move without keeping it; Commit plays it and, unless the game
 * had already finished, records and saves it. Restart replays a list of moves from a new board;
 * Undo and the view-only constructor rely on it. A first sky tower is played as a LoneSkyTower but
 * held in waitingTower, outside the history, until a partner, Undo, a cancel or End phase settles
 * it.
 */
#include "session/GameSession.h"
#include "session/StoreTexts.h"

#include <algorithm>
#include <utility>

#include "board/PlacementRules.h"
#include "common/TextIds.h"
#include "common/Texts.h"
#include "common/Ticks.h"
#include "parchments/HeldParchments.h"
#include "record/MoveRules.h"
#include "record/Replay.h"
#include "session/BoardCounts.h"

using enum Control;

namespace {

// The slot of the bunny a bunny's control chooses.
BunnySlot SlotOfBunnyControl(Control control) {
    // A control that is not a bunny's gives slot 4 here, so callers pass bunny controls only.
    const auto at = std::find(kBunnyControls.begin(), kBunnyControls.end(), control);
    return static_cast<BunnySlot>(at - kBunnyControls.begin());
}

bool IsRowLetter(wchar_t c) {
    // Row letters are a to j, in either case.
    return (c >= L'a' && c <= L'j') || (c >= L'A' && c <= L'J');
}

// Each bunny's Fief count, by BunnySlot, as the questions that leave out bunnies take them.
std::array<int32_t, kBunnyCount> FiefCounts(const GameState& state) {
    std::array<int32_t, kBunnyCount> counts{};
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        counts[slot] = state.FiefCount(BunnyOfSlot(slot));
    }
    return counts;
}

// The control whose tool this is; none for no tool.
std::optional<Control> ControlOfTool(BuildingType tool) {
    if (IsCity(tool)) {
        return AddCity;
    }
    if (IsFarm(tool)) {
        return AddFarm;
    }
    if (IsTradingPost(tool)) {
        return AddTradingPost;
    }
    if (IsCamp(tool)) {
        return AddCamp;
    }
    if (tool == BuildingType::SkyTower) {
        return AddSkyTower;
    }
    if (tool == BuildingType::RemoveTool) {
        return RemoveBuilding;
    }
    return std::nullopt;
}

// The end-of-phase question: ending a Construction phase also says what follows it.
std::wstring EndPhaseQuestion(const GameState& state) {
    // In the last round's Construction phase, the question is followed by a space and the text
    // saying the game ends.
    std::wstring question = LoadText(TextId::kEndPhaseQuestion);
    if (state.phase == GamePhase::Construction) {
        question += L' ';
        question +=
            LoadText(state.round == kLastRound ? TextId::kEndsTheGame : TextId::kEndsTheRound);
    }
    return question;
}

// What each bunny brings to the end: its score and what its Parchments are worth.
std::array<BunnyFinish, kBunnyCount> Finishes(const Board& board, const GameState& state,
                                              const moves::HoldParchments& held) {
    std::array<BunnyFinish, kBunnyCount> bunnies;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const BunnyColor bunny = BunnyOfSlot(slot);
        const HeldParchmentsScore parchments =
            ScoreHeldParchments(board, state, bunny, held.held[slot]);
        // The scores are read before the move plays, from the board as it stood then.
        bunnies[slot] = {state.ScoreOf(bunny), parchments.total, parchments.holdsOpportunist};
    }
    return bunnies;
}

}  // namespace

// GetTickCount is used when no clock is given. The saver exists only when there is a store.
GameSession::GameSession(GameStore* store, Clock clock)
    : clock(clock ? std::move(clock) : GetTickCount),
      store(store),
      saver(store != nullptr ? std::make_unique<BackgroundSaver>(*store) : nullptr) {
    StartNewGame(board, state);
    startTick = this->clock();
    if (store != nullptr) {
        // While an unfinished game loaded here is still held, Accepts refuses all input.
        savedGame = store->LoadUnfinished();
    }
}

GameSession::GameSession(ViewOnly, const GameRecord& record, size_t moveCount)
    : names(record.names),
      readOnly(true),
      viewedPlayTime(record.playedMilliseconds),
      store(nullptr) {
    // A moveCount beyond the record is cut to the record's length.
    const size_t count = std::min(moveCount, record.moves.size());
    Restart({});
    std::vector<Move> played;
    // Replay stops at the first move that fails to play or once the game finishes, so `played`
    // holds only moves that played.
    for (size_t i = 0; i < count && !finished && Play(record.moves[i]); ++i) {
        played.push_back(record.moves[i]);
    }
    history = MoveHistory(played);
    // The waiting tower is restored only when the whole record was played.
    if (played.size() == record.moves.size() && IsCell(record.waitingSkyTower)) {
        PlaceWaitingTower(record.waitingSkyTower);
    }
}

std::unique_ptr<GameSession> GameSession::Viewing(const GameRecord& record, size_t moveCount) {
    return std::unique_ptr<GameSession>(new GameSession(ViewOnly{}, record, moveCount));
}

GameSession::~GameSession() {
    // The play time up to now; the saving thread writes it before it ends.
    if (!finished && !history.Played().empty()) {
        SaveGame();
    }
}

void GameSession::KeepForNextStart() {
    if (!finished && !history.Played().empty()) {
        SaveGame();
    }
    if (saver) {
        saver->Flush();
    }
}

bool GameSession::Accepts() const {
    // Input is refused while the session is read-only, while offered is set, or while savedGame
    // holds a game.
    return !readOnly && !offered && std::holds_alternative<std::monostate>(savedGame);
}

bool GameSession::Play(const Move& move) {
    const moves::HoldParchments* held = std::get_if<moves::HoldParchments>(&move);
    // Parchment worth must be reckoned before PlayMove changes the board and state.
    const std::optional<std::array<BunnyFinish, kBunnyCount>> finishes =
        held != nullptr ? std::optional(Finishes(board, state, *held)) : std::nullopt;
    // A move that fails to play changes nothing here and marks nothing changed.
    if (!PlayMove(board, state, move)) {
        return false;
    }
    Changed();
    // This holds right after the End phase that closes round 1's Construction, when round 2's
    // Exploration begins.
    if (std::holds_alternative<moves::EndPhase>(move) && state.round == 2 &&
        state.phase == GamePhase::Exploration) {
        // A bunny without a territory when the first round was scored sits out the rest of the
        // game.
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            sittingOut[slot] = state.FiefCount(BunnyOfSlot(slot)) == 0;
        }
    }
    if (finishes) {
        finished = true;
        // The result is built from the finishes reckoned before the move.
        result = FinishScoring(*finishes, PlayTime(), names);
    }
    return true;
}

void GameSession::Commit(const Move& move) {
    // After the end, the board still follows typed territories, but the game keeps nothing.
    const bool keep = !finished;
    if (Play(move) && keep) {
        history.Add(move);
        SaveGame();
    }
}

bool GameSession::Restart(const std::vector<Move>& moves) {
    StartNewGame(board, state);
    // Everything derived from play is reset, because the moves that follow rebuild it.
    sittingOut = {};
    finished = false;
    result.reset();
    tool = BuildingType::None;
    waitingTower = kNoCell;
    Changed();
    // all_of stops at the first move that fails, returning false with the later moves unplayed.
    return std::all_of(moves.begin(), moves.end(), [this](const Move& move) { return Play(move); });
}

void GameSession::ChooseBunny(BunnyColor bunny) {
    const BunnySlot slot = SlotOfBunny(bunny);
    // A value that names no bunny gives a negative slot and is ignored.
    if (Accepts() && slot >= 0 && StateOf(kBunnyControls[slot]).usable) {
        Commit(moves::ChooseBunny{bunny});
    }
}

Question GameSession::ClickTerritory(CellIndex cell) {
    if (!Accepts() || !IsCell(cell)) {
        return {};
    }
    switch (state.phase) {
        case GamePhase::Exploration:
            // Clicking one's own territory gives it back. Any other goes through TakeTerritories,
            // which may ask about camps.
            if (board[cell].owner == state.activeBunny) {
                Commit(moves::GiveBack{state.activeBunny, cell});
                return {};
            }
            return TakeTerritories(state.activeBunny, {cell});
        case GamePhase::Construction:
            if (tool != BuildingType::None) {
                return ClickWhileBuilding(cell);
            }
            // With no tool in hand, clicking a trading post asks which kind it should be.
            if (IsTradingPost(board[cell].building)) {
                return questions::ChangeTradingPost{cell, board[cell].building};
            }
            return {};
        case GamePhase::GameOver:
            break;
    }
    return {};
}

Question GameSession::ClickWhileBuilding(CellIndex cell) {
    if (!ToolFits(cell)) {
        return {};
    }
    switch (tool) {
        case BuildingType::SkyTower:
            // The first tower of a pair is placed waiting and saved, and the function returns
            // before DropTool, so the tool stays in hand.
            if (!IsCell(waitingTower)) {
                PlaceWaitingTower(cell);
                SaveGame();
                return {};
            }
            {
                // The pair replaces the waiting tower, in the game and in the saved record.
                const CellIndex first = std::exchange(waitingTower, kNoCell);
                // The lone tower is taken off before the pair move, so the pair plays on a board
                // without it.
                CancelPendingSkyTower(board, state, first);
                Commit(moves::SkyTowerPair{first, cell});
            }
            break;
        case BuildingType::RemoveTool:
            Commit(moves::Remove{cell});
            break;
        default:
            Commit(moves::Build{tool, cell});
            break;
    }
    // Every other placement, the finished pair included, leaves the hand empty.
    DropTool();
    return {};
}

Question GameSession::TypeLetter(wchar_t letter) {
    if (!Accepts() || !IsRowLetter(letter)) {
        return {};
    }
    return questions::EnterCoordinates{std::wstring(1, letter), SlotOfBunny(state.activeBunny),
                                       state.round, FiefCounts(state)};
}

Question GameSession::TakeTerritories(BunnyColor bunny, const std::vector<CellIndex>& cells) {
    if (!Accepts() || !IsBunny(bunny)) {
        return {};
    }
    questions::RemoveCamps ask{bunny, {}, {}, {}};
    for (CellIndex cell : cells) {
        // Territories that are off the board, already owned, or listed twice are left out.
        if (!IsCell(cell) || board[cell].owner != Bunny::None ||
            std::find(ask.cells.begin(), ask.cells.end(), cell) != ask.cells.end()) {
            continue;
        }
        ask.cells.push_back(cell);
        if (TogglingRemovesCamp(board, cell, bunny)) {
            ask.camps.push_back(cell);
        }
    }
    if (ask.camps.empty()) {
        // No territory holds a camp, so an empty let-go list still takes them all.
        TakeTerritories(bunny, ask.cells, {});
        return {};
    }
    ask.text = LoadText(TextId::kRemoveCampQuestion);
    return ask;
}

// Each territory that is free, or whose camp the players let go, in the order given; one given
// twice is taken once.
void GameSession::TakeTerritories(BunnyColor bunny, const std::vector<CellIndex>& cells,
                                  const std::vector<CellIndex>& campsLetGo) {
    if (!Accepts() || !IsBunny(bunny)) {
        return;
    }
    moves::Take take{bunny, {}};
    for (CellIndex cell : cells) {
        const auto listed = [cell](const moves::TakenTerritory& t) { return t.cell == cell; };
        if (!IsCell(cell) || board[cell].owner != Bunny::None ||
            std::any_of(take.territories.begin(), take.territories.end(), listed)) {
            continue;
        }
        const bool camp = TogglingRemovesCamp(board, cell, bunny);
        // A territory whose taking removes a camp is taken only when its camp is let go. With
        // cells {5, 7}, 7 a camp and nothing let go, only 5 is taken.
        if (!camp || std::find(campsLetGo.begin(), campsLetGo.end(), cell) != campsLetGo.end()) {
            take.territories.push_back({cell, camp});
        }
    }
    // Nothing taken commits no move.
    if (!take.territories.empty()) {
        Commit(take);
    }
}

void GameSession::ChangeTradingPost(CellIndex cell, BuildingType post) {
    // Choosing the kind a post already is commits nothing.
    if (Accepts() && IsCell(cell) && board[cell].building != post) {
        Commit(moves::ChangeTradingPost{cell, post});
    }
}

Question GameSession::PressControl(Control control) {
    const ControlState usable = StateOf(control);
    if (!Accepts() || !usable.usable || !usable.active) {
        return {};
    }
    switch (control) {
        case BlackBunny:
        case RedBunny:
        case YellowBunny:
        case PinkBunny: {
            ChooseBunny(BunnyOfSlot(SlotOfBunnyControl(control)));
            return {};
        }
        case Control::EndPhase:
            // This only asks the question; the phase ends through EndPhase.
            return questions::EndPhase{EndPhaseQuestion(state)};
        case Exit:
            return {};
        default:
            break;
    }
    // Pressing the control of the tool in hand puts the tool down. For the sky tower, a waiting
    // tower is taken off first.
    if (ControlOfTool(tool) == control) {
        if (control == AddSkyTower) {
            CancelWaitingTower();
        }
        DropTool();
        return {};
    }
    return ChooseTool(control);
}

// Asks which building where the tool needs it, and takes the tool in hand where it does not.
Question GameSession::ChooseTool(Control control) {
    switch (control) {
        case AddCity:
            // Only level-1 cities whose roundBuilt is above zero are counted here.
            return questions::ChooseCity{CountTerritories(board,
                                                          [](const BoardCell& cell) {
                                                              return cell.building ==
                                                                         BuildingType::CityLevel1 &&
                                                                     cell.roundBuilt > 0;
                                                          }),
                                         CountBuilding(board, BuildingType::CityLevel2),
                                         CountBuilding(board, BuildingType::CityLevel3)};
        case AddFarm:
            return questions::ChooseFarm{CountBuilding(board, BuildingType::WoodFarm),
                                         CountBuilding(board, BuildingType::FishFarm),
                                         CountBuilding(board, BuildingType::CarrotFarm),
                                         CountBuilding(board, BuildingType::PearlFarm),
                                         CountBuilding(board, BuildingType::MushroomFarm),
                                         CountBuilding(board, BuildingType::SpiceFarm),
                                         CountTerritories(board, [](const BoardCell& cell) {
                                             return IsQuarry(cell.building);
                                         })};
        case AddTradingPost:
            return questions::ChooseTradingPost{};
        case AddCamp:
            return questions::ChooseCamp{state.round, FiefCounts(state)};
        case AddSkyTower:
            TakeTool(BuildingType::SkyTower);
            return {};
        case RemoveBuilding:
            TakeTool(BuildingType::RemoveTool);
            return {};
        default:
            return {};
    }
}

void GameSession::TakeTool(BuildingType newTool) {
    const std::optional<Control> control = ControlOfTool(newTool);
    // A tool already in hand is kept. Building tools other than the one in hand are unusable by
    // StateOf, so this is reached only with an empty hand.
    if (!Accepts() || tool != BuildingType::None || !control) {
        return;
    }
    const ControlState usable = StateOf(*control);
    if (usable.usable && usable.active) {
        tool = newTool;
        Changed();
    }
}

// The first tower of a pair stands alone until its partner comes, and keeps the sky tower tool
// in hand for it.
void GameSession::PlaceWaitingTower(CellIndex cell) {
    // The tool is set even when the tower fails to play; waitingTower is set only when it plays.
    tool = BuildingType::SkyTower;
    Changed();
    // Play, not Commit: the lone tower stays out of the history until it is paired, cancelled or
    // left by End phase.
    if (Play(moves::LoneSkyTower{cell})) {
        waitingTower = cell;
    }
}

void GameSession::CancelWaitingTower() {
    if (IsCell(waitingTower)) {
        CancelPendingSkyTower(board, state, std::exchange(waitingTower, kNoCell));
        Changed();
        // The saved game drops the tower too.
        SaveGame();
    }
}

void GameSession::DropTool() {
    tool = BuildingType::None;
    // This only forgets the waiting tower. Callers that need it off the board cancel it first, as
    // PutToolDown does.
    waitingTower = kNoCell;
    Changed();
}

void GameSession::PutToolDown() {
    if (Accepts() && state.phase == GamePhase::Construction) {
        CancelWaitingTower();
        DropTool();
    }
}

void GameSession::EndPhase() {
    if (!Accepts()) {
        return;
    }
    // A first sky tower still waiting for its partner stays on the board alone.
    if (IsCell(waitingTower)) {
        // The pending tower is cancelled and then committed as a lone tower, so it enters the
        // history just before End phase. Undo and Redo rely on this order.
        const CellIndex tower = std::exchange(waitingTower, kNoCell);
        CancelPendingSkyTower(board, state, tower);
        Commit(moves::LoneSkyTower{tower});
    }
    Commit(moves::EndPhase{});
    DropTool();
}

void GameSession::HoldParchments(const moves::HoldParchments& held) {
    if (!Accepts() || !AwaitsParchments()) {
        return;
    }
    Commit(held);
    // A game whose Parchments the rules refuse ends all the same, with the scores of its rounds.
    finished = true;
    Changed();
    // A game that cannot be filed stays where the next start finds it.
    if (CanSave()) {
        saver->Flush();
        // The game is filed only when the store reports no problem. A failing Finish leaves the
        // not-filed text.
        if (store->Problem() == StoreProblem::None && !store->Finish()) {
            notFiled = FinishedGameNotFiledText(store->CurrentFile(), store->FilingProblem());
        }
    }
}

std::vector<Move> GameSession::Undo() {
    if (!Accepts() || finished) {
        return {};
    }
    // A first sky tower waiting for its partner is the last thing placed: it goes first, and the
    // tool stays in hand for another.
    if (IsCell(waitingTower)) {
        const CellIndex tower = waitingTower;
        CancelWaitingTower();
        return {moves::LoneSkyTower{tower}};
    }
    std::vector<Move> step = history.UndoStep();
    if (step.empty()) {
        return step;
    }
    // An End phase that left a first sky tower alone is taken back with it: the tower waits for
    // its partner again, the tool in hand.
    CellIndex waiting = kNoCell;
    const std::vector<Move>& played = history.Played();
    // An End phase step whose played move before it is a lone tower is undone together with that
    // tower.
    if (std::holds_alternative<moves::EndPhase>(step.front()) && !played.empty() &&
        std::holds_alternative<moves::LoneSkyTower>(played.back())) {
        waiting = std::get<moves::LoneSkyTower>(played.back()).cell;
        history.Undo();
        step.insert(step.begin(), moves::LoneSkyTower{waiting});
    }
    // The board is rebuilt by replaying every move still kept.
    Restart(history.Played());
    if (IsCell(waiting)) {
        // The tower is then placed waiting again, with the sky tower tool in hand.
        PlaceWaitingTower(waiting);
    }
    SaveGame();
    return step;
}

std::vector<Move> GameSession::Redo() {
    const std::vector<Move> step = history.NextRedoStep();
    if (!Accepts() || finished || step.empty()) {
        return {};
    }
    CancelWaitingTower();
    DropTool();
    std::vector<Move> made;
    // Redo stops at the first move that fails. The history advances only past the moves that
    // played.
    const auto redo = [this, &made](const std::vector<Move>& moves) {
        for (const Move& move : moves) {
            if (!Play(move)) {
                return;
            }
            history.Redo();
            made.push_back(move);
        }
    };
    redo(step);
    // A tower left alone by the end of a phase comes back with that end.
    if (!made.empty() && std::holds_alternative<moves::LoneSkyTower>(made.back())) {
        const std::vector<Move> ending = history.NextRedoStep();
        if (!ending.empty() && std::holds_alternative<moves::EndPhase>(ending.front())) {
            redo(ending);
        }
    }
    SaveGame();
    return made;
}

void GameSession::NamePlayer(BunnyColor bunny, std::wstring_view name) {
    if (!Accepts() || finished || !IsBunny(bunny)) {
        return;
    }
    std::wstring& kept = names[SlotOfBunny(bunny)];
    const std::wstring cleaned = PlayerName(name);
    // An unchanged name, after PlayerName cleans it, is neither marked changed nor saved.
    if (kept != cleaned) {
        kept = cleaned;
        Changed();
        SaveGame();
    }
}

std::wstring GameSession::NameOf(BunnyColor bunny) const {
    return IsBunny(bunny) ? names[SlotOfBunny(bunny)] : std::wstring();
}

bool GameSession::CanUndo() const {
    // A waiting tower can be undone even when the history has nothing to undo.
    return Accepts() && !finished && (IsCell(waitingTower) || history.CanUndo());
}

bool GameSession::CanRedo() const {
    return Accepts() && !finished && history.CanRedo();
}

bool GameSession::ToolFits(CellIndex cell) const {
    return state.phase == GamePhase::Construction && tool != BuildingType::None &&
           CanPlaceBuilding(board, cell, tool, state.round, waitingTower);
}

std::vector<CellIndex> GameSession::ToolPlaces() const {
    if (state.phase != GamePhase::Construction || tool == BuildingType::None) {
        return {};
    }
    return CellsTakingTool(board, tool, state.round, waitingTower);
}

ControlState GameSession::StateOf(Control control) const {
    switch (control) {
        case BlackBunny:
        case RedBunny:
        case YellowBunny:
        case PinkBunny: {
            // A bunny's control is greyed while it sits out, and takes clicks only in Exploration.
            return {!sittingOut[SlotOfBunnyControl(control)],
                    state.phase == GamePhase::Exploration};
        }
        case Control::EndPhase:
            return {!finished, true};
        case Exit:
            return {true, true};
        default:
            break;
    }
    // While a tool is in hand, its own control is the only building tool left to use: it puts the
    // tool down, also when its buildings are all on the board.
    const bool ownTool = ControlOfTool(tool) == control;
    ControlState building{
        state.phase == GamePhase::Construction && (tool == BuildingType::None || ownTool), true};
    for (const BuildingLimit& limit : Limits()) {
        if (limit.control == control) {
            // With six camps on the board, AddCamp takes no click unless the camp tool is in hand.
            building.active = !limit.Reached() || ownTool;
        }
    }
    return building;
}

bool GameSession::AwaitsParchments() const {
    return !readOnly && state.phase == GamePhase::GameOver && !finished;
}

uint32_t GameSession::PlayTime() const {
    // A viewed game reports its recorded time; a live session reports the clock's time since the
    // session was built.
    return readOnly ? static_cast<uint32_t>(viewedPlayTime) : clock() - startTick;
}
