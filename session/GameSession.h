#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/Board.h"
#include "board/GameState.h"
#include "parchments/FinalScoring.h"
#include "record/BackgroundSaver.h"
#include "record/GameStore.h"
#include "record/Move.h"
#include "record/MoveHistory.h"
#include "record/RecordText.h"
#include "session/BuildingLimits.h"
#include "session/Control.h"
#include "session/SessionQuestions.h"

// One game as the players live it, with no window: the board and the game state, the moves and
// their history, the play time, the tool in hand and a first sky tower waiting for its partner,
// the bunnies sitting out, the end of the game with its result, and the game kept on disk.
//
// How a front end (a window, a keyboard, a test, a viewer of finished games) uses it:
//
// - Commands change it, and only they do: ChooseBunny, ClickTerritory, TypeLetter,
//   TakeTerritories, ChangeTradingPost, PressControl, TakeTool, PutToolDown, EndPhase,
//   HoldParchments, Undo, Redo, NamePlayer, OfferSavedGame, ResumeSavedGame, NewGame,
//   SaveProblemTold.
//   A command the
//   game does not allow now changes nothing.
// - The session asks nobody. A command that needs the players' decision changes nothing and
//   returns the Question (session/SessionQuestions.h); the front end asks it and brings the answer
//   in the command the question names. So a click on a camp's territory returns RemoveCamps, and
//   TakeTerritories with the camps let go takes it.
// - Queries tell everything a view shows: the board, the state, the tool, the controls' states,
//   the building limits, the result; they change nothing. Revision() grows with every change a
//   view might show, so a front end redraws only when it moved on.
// - Every change of the game is a move (record/Move.h), kept in order for undo, redo and saving.
//   A waiting first sky tower is no move yet: undo takes it away first.
//
// Two sessions share nothing: each has its own board, state, history and clock.
class GameSession {
  public:
    // Milliseconds of a steady clock that wraps at 2^32; the play time is measured by it.
    using Clock = std::function<uint32_t()>;

    // A new game, measured by `clock` (by default the program's tick clock). With a store, the
    // game is saved there after every change, and a game left unfinished there is offered by
    // OfferSavedGame; none keeps the game nowhere.
    explicit GameSession(GameStore* store = nullptr, Clock clock = {});
    // A session that only shows a game: the first `moveCount` moves of the record played from a
    // new game (all of them when there are fewer), then its waiting sky tower if it had all its
    // moves. It stops at a move the rules refuse. Every command is refused; queries work.
    static std::unique_ptr<GameSession> Viewing(const GameRecord& record, size_t moveCount);
    // Saves the game with its play time, as it stands, for the next start.
    ~GameSession();
    // The same, at once, waiting until it is on the disk: for an end that tears nothing down.
    void KeepForNextStart();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Commands.

    // The bunny whose territories are taken by clicks, in the Exploration phase.
    void ChooseBunny(BunnyColor bunny);
    // A territory clicked: taken for the active bunny, or given back when it took it in this
    // round, while exploring; the tool in hand used on it while building. Asks RemoveCamps for a
    // camp in the way, ChangeTradingPost for a trading post clicked with no tool in hand.
    Question ClickTerritory(CellIndex cell);
    // A key typed: a row letter (a to j, either case) in any phase asks EnterCoordinates.
    Question TypeLetter(wchar_t letter);
    // Territories taken for a bunny, in the order given; those held already, and repeats, are
    // left out. Asks RemoveCamps when a camp stands on any of them.
    Question TakeTerritories(BunnyColor bunny, const std::vector<CellIndex>& cells);
    // The same with the players' answer: the camps in `campsLetGo` go, the other territories
    // with a camp are left out.
    void TakeTerritories(BunnyColor bunny, const std::vector<CellIndex>& cells,
                         const std::vector<CellIndex>& campsLetGo);
    void ChangeTradingPost(CellIndex cell, BuildingType post);
    // A control pressed. A bunny is chosen; End phase asks EndPhase; a building tool's control
    // puts down the tool in hand when it is its own (a waiting first sky tower goes with it), and
    // otherwise asks which building (ChooseCity, ChooseFarm, ChooseTradingPost, ChooseCamp) or
    // takes its tool. Exit is the front end's own.
    Question PressControl(Control control);
    // The building chosen for a building tool: it is now in hand. None takes nothing.
    void TakeTool(BuildingType tool);
    // While building: the tool put down, and a waiting first sky tower removed.
    void PutToolDown();
    // The phase ends, the players having said Yes: a waiting first sky tower stays alone, the
    // tool is put down, and at the end of a Construction phase the round is scored.
    void EndPhase();
    // The Parchments each bunny holds: the game ends with its final scores and result.
    void HoldParchments(const moves::HoldParchments& held);
    // Takes back the last change a player would name: the waiting first sky tower, keeping the
    // tool in hand for it, or else the last move with the bunnies chosen after it (a bunny chosen
    // changes no territory: it goes with the move before it). Answers what it took back, in the
    // order it was played, the waiting tower as a lone one; nothing when it took back nothing.
    std::vector<Move> Undo();
    // Makes the last step taken back again; answers its moves.
    std::vector<Move> Redo();
    // The name of the player of a bunny, as PlayerName (record/RecordText.h) keeps it; an empty
    // one takes the name away. Names are no moves: undo leaves them, and the game keeps them to
    // its end.
    void NamePlayer(BunnyColor bunny, std::wstring_view name);
    // Offers the game left unfinished in the store: asks ResumeGame, or tells (Notice) why it
    // cannot be played on. Until this has been called, no command acts and nothing is saved.
    Question OfferSavedGame();
    // The answer to ResumeGame: Yes plays the saved game on; No keeps it aside and starts anew,
    // or tells (Notice) that it stays where it is and this game is saved under another name.
    Question ResumeSavedGame(bool resume);
    // A new game, the players having said Yes: the game being played, when unfinished, is put
    // aside in the store with its play time and names, kept and never deleted, and the new game
    // starts with no moves, names or play time. Tells (Notice) when the unfinished game could not
    // be moved and stays where it is, the new game being saved under another name beside it.
    Question NewGame();
    // A game put aside (a file of the store's aside folder) played on in place of the game in
    // play, which is put aside in its place when unfinished, as NewGame does; the front end asks
    // first. Tells (Notice) when the game cannot be read or replayed, changing nothing, or when
    // it could not be taken back, a new game starting then with both games kept.
    Question ResumeAsideGame(const std::filesystem::path& file);
    // The players have read SaveProblem().
    void SaveProblemTold();

    // Queries.

    const Board& GameBoard() const { return board; }
    const GameState& State() const { return state; }
    // The tool in hand: None, a building, SkyTower or RemoveTool.
    BuildingType Tool() const { return tool; }
    // The first sky tower of a pair, placed and waiting for its partner, or kNoCell.
    CellIndex WaitingTower() const { return waitingTower; }
    const std::vector<Move>& Moves() const { return history.Played(); }
    // The players' names by BunnySlot; empty where none was given.
    const PlayerNames& Names() const { return names; }
    // The name of the player of a bunny; empty when none was given.
    std::wstring NameOf(BunnyColor bunny) const;
    bool CanUndo() const;
    bool CanRedo() const;
    // True when the tool in hand may be used on the territory now.
    bool ToolFits(CellIndex cell) const;
    // Every territory the tool in hand may be used on now, in increasing order: with a waiting
    // first sky tower, where its partner may stand. None without a tool in hand.
    std::vector<CellIndex> ToolPlaces() const;
    ControlState StateOf(Control control) const;
    // The limited buildings and how many the board holds.
    std::array<BuildingLimit, 3> Limits() const { return BuildingLimits(board); }
    // The last round is scored and the Parchments are still to be chosen.
    bool AwaitsParchments() const;
    // The Parchments are held: the game is over for good and no longer kept.
    bool Finished() const { return finished; }
    // The final totals, ranking, winner and message once the Parchments are held; none before.
    const std::optional<GameResult>& Result() const { return result; }
    // Once the game is over: why it could not be put with the finished games, and that it stays
    // where the next start finds it; empty when it was filed.
    const std::wstring& NotFiled() const { return notFiled; }
    // How long the game has been played, in milliseconds.
    uint32_t PlayTime() const;
    // A game left in the store waits to be offered.
    bool HasSavedGameToOffer() const;
    // Why the game cannot be kept, when the players have not been told yet.
    std::optional<questions::Notice> SaveProblem() const;
    bool ReadOnly() const { return readOnly; }
    // Grows with every change of what a view may show of the game.
    uint64_t Revision() const { return revision; }
    // The game as a record: its moves, its play time, its waiting sky tower and the moves to make
    // again.
    GameRecord Record() const;

    // The board itself, to arrange by hand a position no game reaches, for pictures and tests of
    // how it is shown. What is changed here is no move: undo, replay and saving know nothing of it.
    Board& ArrangeBoard() { return board; }
    // The board was arranged by hand: views show it anew.
    void BoardArranged() { ++revision; }

  private:
    struct ViewOnly {};
    GameSession(ViewOnly, const GameRecord& record, size_t moveCount);

    // Commands act only on a live game that has offered what the store held.
    bool Accepts() const;
    void Changed() { ++revision; }
    // Plays a move on the game as it stands, with what follows from it; false when the rules
    // refuse it.
    bool Play(const Move& move);
    // Plays a move the players made, keeps it and saves the game.
    void Commit(const Move& move);
    // Starts a new game and plays the moves on it; false when the rules refuse one of them,
    // which is then left out with all that follow.
    bool Restart(const std::vector<Move>& moves);
    Question ClickWhileBuilding(CellIndex cell);
    void PlaceWaitingTower(CellIndex cell);
    // Removes a waiting first sky tower when it was built in this round; the tool stays in hand.
    void CancelWaitingTower();
    void DropTool();
    Question ChooseTool(Control control);
    void SaveGame();
    bool CanSave() const;
    // The game in play, when unfinished, put aside in the store; a Notice when it stays where it
    // is, the game that follows being saved beside it under another name.
    Question PutGameInPlayAside();
    // Starts a new game with no moves, names or play time.
    void StartAnew();
    // The game of a record played on, with its names, moves to make again and play time.
    void PlayOn(const GameRecord& record);

    Board board;
    GameState state;
    MoveHistory history;
    BuildingType tool = BuildingType::None;
    CellIndex waitingTower = kNoCell;
    // By BunnySlot: the bunnies that held no territory when the first round was scored, which
    // sit out the rest of the game.
    std::array<bool, kBunnyCount> sittingOut{};
    PlayerNames names;
    bool finished = false;
    std::optional<GameResult> result;
    bool readOnly = false;
    uint64_t revision = 0;

    Clock clock;
    uint32_t startTick = 0;
    int64_t viewedPlayTime = 0;  // the play time of the record a read-only session shows
    GameStore* store;
    std::unique_ptr<BackgroundSaver> saver;
    // What the store held at the start, until it has been offered; then, until the players
    // answer, the game offered.
    StartingGame savedGame;
    std::optional<GameRecord> offered;
    bool toldSaveProblem = false;
    std::wstring notFiled;
};
