#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "board/Board.h"
#include "board/GameState.h"
#include "common/Settings.h"
#include "common/WindowFit.h"
#include "dialogs/UserInterface.h"
#include "game/IGameMode.h"
#include "record/BackgroundSaver.h"
#include "record/GameStore.h"
#include "record/Move.h"
#include "record/MoveHistory.h"
#include "render/ButtonedWindow.h"
#include "render/LayoutPicture.h"
#include "render/SpriteAtlas.h"
#include "render/TerritorySprites.h"

// The picture that the territory under the pointer shows, and which territory that is. The
// spot, tool and sign it stands for come from the game; frames with equal pictures look alike.
struct PointerPicture {
    enum class Kind { None, Spot, Building, NoSign };
    Kind kind = Kind::None;
    CellIndex cell = kNoCell;
    bool operator==(const PointerPicture&) const = default;
};

// Tells what the desktop says about the screen the window opens on.
using ScreenReader = std::function<DesktopScreen()>;

// The one game mode of the program: it owns everything of one game and mirrors the board. The
// board and the territory highlights belong to the program and are lent to it, and so is the
// store that keeps the game on disk (none: the game is kept nowhere).
//
// Every change of the game is a move (record/Move.h): the input turns clicks, keys and answers
// into moves, Play carries them out, and the game keeps them in order. Undo plays the moves but
// the last from a new game; after every move the game is saved, and at start a game left
// unfinished is offered again.
//
// Everything is laid out, hit-tested and drawn in the layout's pixels, those of settings.ini; the
// window shows that picture scaled by the desktop's scale, fitted to the screen (`readScreen`,
// which by default knows no screen: scale 1, nowhere in particular), and when the player resizes
// it, as large as it fits, centred, with a border in the strip's colour.
class CMainGameMode : public IGameMode, public CButtonedWindow {
  public:
    CMainGameMode(Board& board, TerritorySprites& territorySprites, IUserInterface& ui,
                  GameStore* store = nullptr, ScreenReader readScreen = {});
    // Saves the game with its play time, as it stands, for the next start.
    ~CMainGameMode() override;

    void Init(sf::RenderWindow& window, const Settings& settings) override;
    void Deinit() override;
    void DrawBackground(sf::RenderWindow& window) override;
    void Draw(sf::RenderWindow& window) override;
    GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow& window) override;
    GameModeId GetModeId() override { return GameMode::kMainMode; }
    bool FrameOutdated() override;

    // Keeps the sky tower, camp and trading post buttons usable only below their limits.
    void UpdateBuildingLimits();

    const GameState& State() const { return state; }
    BuildingType SelectedTool() const { return selectedTool; }
    CellIndex FirstTowerCell() const { return firstTowerCell; }
    const std::vector<Move>& Moves() const { return history.Played(); }
    // Starts a new game and plays the moves on it, as undo and resuming do; false when the rules
    // refuse one of them, which is then left out with all that follow.
    bool Restart(const std::vector<Move>& moves);

  private:
    // What a frame shows because of where the pointer is; moves that keep it equal change
    // nothing on the screen.
    struct PointerView {
        std::optional<ButtonId> button;      // the usable button under it, drawn lit
        BunnyColor fiefOwner = Bunny::None;  // the Fief drawn darker under it, by its owner
        int32_t fiefIndex = -1;              // and its place in the owner's list
        PointerPicture picture;              // the territory's picture under it
        bool operator==(const PointerView&) const = default;
    };
    // What the last frame showed: the game as of that many changes, and the pointer's part.
    struct ShownFrame {
        uint64_t changes = 0;
        PointerView pointer;
    };

    // Input (MainGameModeInput.cpp).
    GameModeId OnLeftClick(int32_t x, int32_t y);
    void OnTerritoryClick(CellIndex cell);
    void OnConstructionClick(CellIndex cell);
    void ChangeTradingPost(CellIndex cell);
    void EnterCoordinates(wchar_t letter);
    void ClickTerritory(CellIndex cell);
    void RunButtonCommand(ButtonId id);
    void ChooseTool(ButtonId buttonId);
    void TakeTool(BuildingType tool, ButtonId buttonId);
    void PlaceFirstTower(CellIndex cell);
    void CancelWaitingTower();
    void ResetTool();
    bool InAboutArea(int32_t x, int32_t y) const;

    // Phases (PhaseFlow.cpp).
    bool ConfirmEndPhase();
    void SetButtonsForPhase();
    void AfterPhaseEnded();

    // The game as a list of moves (GameRecord.cpp).
    bool Play(const Move& move);
    // Plays a move the player made, keeps it and saves the game.
    void Commit(const Move& move);
    void Undo();
    void Redo();
    void SaveGame();
    GameRecord Record() const;
    // At the first frame: offers the game left unfinished, or says why it cannot be offered.
    void OfferSavedGame(sf::RenderWindow& window);
    void TellIfCannotSave();
    // A save on the saving thread failed, and the player has not been told yet.
    bool SaveFailedUntold() const;
    bool CanSave() const;

    // Game end (GameEnd.cpp).
    void EndOfGameTick(sf::RenderWindow& window);
    void FinishGame(sf::RenderWindow& window);
    // The game is over: only the Exit button stays usable.
    void KeepOnlyExitUsable();

    // The layout in the window (MainGameModeView.cpp).
    void FitToWindow(sf::RenderWindow& window);
    void ShowAtScale(float scale);
    void CutBoardSprites();
    void SizeTexts();

    // Frame parts (MainGameModeDraw.cpp).
    PointerView ViewAt(sf::Vector2i point) const;
    PointerPicture PointerPictureAt(CellIndex hovered) const;
    void DrawPreviewLink(sf::RenderWindow& window, const PointerPicture& picture);
    void DrawPointerPicture(sf::RenderWindow& window, const PointerPicture& picture);
    void DrawLimitsReached(sf::RenderWindow& window);
    void DrawHeaderNumbers(sf::RenderWindow& window);
    void DrawRoundAndPhase(sf::RenderWindow& window);
    void SetUpUndoHint();

    Board& board;
    TerritorySprites& territorySprites;
    IUserInterface& ui;

    int32_t gameOverCountdown = 0;
    uint32_t startTick = 0;
    LayoutPicture boardPicture{ResourceId::kBoardPicture, ResourceId::kBoardPicture2x};
    sf::Sprite backgroundSprite;
    std::array<sf::Sprite, kBunnyCount> bunnyInfoSprites;
    sf::Font font;
    std::array<sf::Text, kBunnyCount> fiefTexts;
    sf::Text roundText;
    sf::Text limitText;
    std::array<sf::Text, kBunnyCount> scoreTexts;
    // The options and the screen layout from Init: what every click and frame measures by.
    Settings settings;
    GameState state;
    CSpriteAtlas atlas;
    BuildingType selectedTool = BuildingType::None;
    CellIndex firstTowerCell = kNoCell;

    GameStore* store;
    std::unique_ptr<BackgroundSaver> saver;
    ScreenReader readScreen;
    // How many device pixels the window shows for a layout pixel.
    float shownScale = 1.0f;
    MoveHistory history;
    // The final message has been shown: the game is over for good and no longer saved.
    bool gameFinished = false;
    // What the store held at start, offered at the first frame.
    std::variant<std::monostate, GameRecord, UnreadableRecord> savedGame;
    // The game must not be written: the file of an earlier game could not be moved aside.
    bool savingOff = false;
    bool toldCannotSave = false;
    sf::Text undoHint;

    // The pointer as of the last pointer event or frame, in layout pixels.
    sf::Vector2i pointer;
    // Counts the events and steps that may have changed what a frame shows of the game.
    uint64_t changes = 0;
    std::optional<ShownFrame> shown;  // none before the first frame of this Init
};
