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
#include <utility>
#include <vector>

#include "board/BoardCursor.h"
#include "common/Settings.h"
#include "common/WindowFit.h"
#include "dialogs/HistoryWindow.h"
#include "dialogs/ScoreSheetWindow.h"
#include "dialogs/UserInterface.h"
#include "game/DoubleClick.h"
#include "game/GameFrame.h"
#include "game/HeldKeys.h"
#include "game/IGameMode.h"
#include "game/KeyCommands.h"
#include "game/ScoreSheetFollower.h"
#include "history/GameHistory.h"
#include "record/GameStore.h"
#include "render/BoardNote.h"
#include "render/ButtonId.h"
#include "render/ButtonedWindow.h"
#include "render/FrameLayers.h"
#include "render/LayoutPicture.h"
#include "render/LayoutView.h"
#include "render/SpriteAtlas.h"
#include "render/StripMessage.h"
#include "render/TerritorySprites.h"
#include "session/GameSession.h"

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

// The one game mode of the program: the window's view of one game session and its input. It turns
// clicks, keys and dialog answers into the session's commands, asks the questions the session
// names, and draws what the session shows. The territory highlights belong to the program and are
// lent to it, and so is the store that keeps the game on disk (none: the game is kept nowhere),
// and the score sheet's window (none: F2 and the sheet's button do nothing).
//
// Everything is laid out, hit-tested and drawn in the layout's pixels, those of settings.ini; the
// window shows that picture scaled by the desktop's scale, fitted to the screen (`readScreen`,
// which by default knows no screen: scale 1, nowhere in particular), and when the player resizes
// it, as large as it fits, centred, with a border in the strip's colour.
class CMainGameMode : public IGameMode, public CButtonedWindow {
  public:
    CMainGameMode(TerritorySprites& territorySprites, IUserInterface& ui,
                  GameStore* store = nullptr, ScreenReader readScreen = {},
                  IScoreSheetWindow* scoreSheet = nullptr);

    void Init(sf::RenderWindow& window, const Settings& settings) override;
    void Deinit() override;
    void DrawBackground(sf::RenderWindow& window) override;
    void Draw(sf::RenderWindow& window) override;
    GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow& window) override;
    GameModeId GetModeId() override { return GameMode::kMainMode; }
    bool FrameOutdated() override;
    // An open score sheet shows this game again, whatever the viewer showed in it.
    void Uncovered() override;
    void SetLastFrameKept(bool kept) override { lastFrameKept = kept; }
    std::optional<sf::IntRect> ChangedArea() const override { return changedArea; }
    // Draws every frame whole, every piece of it, instead of the kept layers with the pointer's
    // part over them: the picture is the same, the cost is not.
    void DrawWholeFrames(bool whole) { wholeFrames = whole; }

    // A territory clicked, and a button's command, as a click on the window gives them; other
    // front ends (the keyboard) come in here too.
    void OnTerritoryClick(CellIndex cell);
    void RunButtonCommand(ButtonId id);
    // The players' names asked in their dialog, as a double-click on a bunny's panel does.
    void AskNames();
    // Asks whether to start a new game, and starts it on Yes: the unfinished game in play is put
    // aside, to be resumed later.
    void AskNewGame();

    const GameSession& Session() const { return session; }
    // What draws the game; the viewer draws recorded games with it too.
    CGameFrame& Frame() { return frame; }

    // The game history's window, which Ctrl+H and the history's button open over the game, and
    // what shows a game chosen there; none: neither does anything.
    void UseHistory(IHistoryWindow* window, std::function<void(const GameRecord&)> view);
    // Opens the history with every game the store keeps, or closes it when it is open.
    void ToggleHistory();
    // Where the history's button stands, under the board, in layout pixels; nowhere without a
    // history.
    sf::IntRect HistoryButton() const;
    GameSession& Session() { return session; }
    // The keyboard's cursor: its territory, and whether it is shown.
    CellIndex CursorCell() const { return cursor.Cell(); }
    bool CursorShown() const { return cursorShown; }

    // Opens the score sheet, or closes it when it is open.
    void ToggleScoreSheet();
    // What the note over the board says now: what undo or redo did, for a moment; empty when
    // no note is shown.
    std::wstring Note() const;

  private:
    // What a frame shows because of where the pointer is; moves that keep it equal change
    // nothing on the screen.
    struct PointerView {
        std::optional<ButtonId> button;      // the usable button under it, drawn lit
        BunnyColor fiefOwner = Bunny::None;  // the Fief drawn darker under it, by its owner
        int32_t fiefIndex = -1;              // and its place in the owner's list
        PointerPicture picture;              // the territory's picture under it
        bool cursorShown = false;            // the keyboard's cursor is drawn instead
        bool onSheetButton = false;          // the score sheet's button, drawn lit
        bool newGameLit = false;             // the New game button is drawn lit
        bool onHistoryButton = false;        // the history's button, drawn lit
        bool operator==(const PointerView&) const = default;
    };
    // What the last frame showed: the game at that revision, the view as of that many changes,
    // and the pointer's part.
    struct ShownFrame {
        uint64_t revision = 0;
        uint64_t changes = 0;
        PointerView pointer;
        bool noteShown = false;
    };

    // Input (MainGameModeInput.cpp).
    GameModeId OnLeftClick(int32_t x, int32_t y);
    // A click on a usable button, or its key.
    GameModeId PressButton(ButtonId id);
    bool InAboutArea(int32_t x, int32_t y) const;
    // The bunny whose header panel holds the layout point, as a BunnySlot; -1 for none.
    BunnySlot PanelAt(int32_t x, int32_t y) const;
    // Asks the question a command of the session named, and brings the answer to the session.
    void Ask(const Question& question);
    // The buttons as the session allows its controls now.
    void ShowControls();

    // The keyboard (MainGameModeKeys.cpp).
    GameModeId OnKeyCommand(const KeyCommand& command);
    void ShowKeysCard();
    void ShowCursor();
    // The pointer moved to a layout point: the cursor hides and waits on the territory there.
    void FollowPointer(sf::Vector2i point);
    // The territory whose picture shows what a click or Enter would do there: the cursor's
    // while the keyboard is in use, otherwise the one under the pointer at `point`.
    CellIndex PointedCell(sf::Vector2i point) const;
    void SetUpKeyTags();
    void DrawKeyTags(sf::RenderTarget& target);

    // The end of the game, the game left from before and a game that cannot be kept, asked at
    // the end of a frame (GameEnd.cpp).
    void EndOfGameTick(sf::RenderWindow& window);
    // The Parchments chosen in their dialog end the game; the next frame tells the result.
    void FinishGame();
    void TellTheResult(sf::RenderWindow& window);
    // At the first frame: offers the game left unfinished, or says why it cannot be offered.
    void OfferSavedGame(sf::RenderWindow& window);
    void TellIfCannotSave();

    // The layout in the window (MainGameModeView.cpp).
    void FitToWindow(sf::RenderWindow& window);
    void ShowAtScale(float scale);
    void SizeTexts();

    // Frame parts (MainGameModeDraw.cpp).
    PointerView ViewAt(sf::Vector2i point) const;
    PointerPicture PointerPictureAt(CellIndex hovered) const;
    // The frame over the board picture, with the pointer's part where the pointer is; without a
    // pointer, the layers that are kept, and with every territory veiled, the veiled layers.
    void DrawScene(sf::RenderTarget& target, std::optional<sf::Vector2i> pointerAt,
                   bool everyTerritoryVeiled = false);
    // What the kept layers show: the game as of its revision, and the view as of its changes.
    LayersRevision Revision() const { return {session.Revision(), changes}; }
    // Where the pointer's part of a frame lies, in window pixels: the Fief under the pointer veils
    // every other territory, which the veiled layers show; the rest is drawn.
    struct PointerPart {
        sf::IntRect drawn;
        sf::IntRect veiled;
        sf::IntRect Bounds() const { return Union(drawn, veiled); }
    };
    PointerPart PointerPartAt(const sf::RenderWindow& window, sf::Vector2i pointerAt);
    bool PreviewsLink(const PointerPicture& picture) const;
    void DrawPreviewLink(sf::RenderTarget& target, const PointerPicture& picture);
    // The atlas picture that follows the pointer, and where it sits in its territory.
    const sf::Sprite* PictureSprite(const PointerPicture& picture);
    sf::Vector2i PictureOffset(const PointerPicture& picture) const;
    void DrawPointerPicture(sf::RenderTarget& target, const PointerPicture& picture);
    void DrawLimitsReached(sf::RenderTarget& target);
    void SetUpUndoHint();
    // The territories where the tool in hand may go (MainGameModeMarks.cpp), and, for a waiting sky
    // tower with nowhere for its partner, the words that say so.
    void DrawToolMarks(sf::RenderTarget& target);
    void SetUpStripMessage();

    // The score sheet and the notes of undo and redo (MainGameModeSheet.cpp).
    // Shows the sheet anew when the game moved on while it is open.
    void KeepScoreSheetUp();
    void ShowScoreSheet();
    void Undo();
    void Redo();
    // Shows the note for a moment.
    void ShowNote(std::wstring text);
    void SetUpSheetButton();
    // Lit while the pointer, when there is one, is on it.
    void DrawSheetButton(sf::RenderTarget& target, std::optional<sf::Vector2i> pointerAt);
    bool InSheetButton(int32_t x, int32_t y) const;
    void SetUpNewGameButton();
    // Lit while the pointer, when there is one, is on it.
    void DrawNewGameButton(sf::RenderTarget& target, std::optional<sf::Vector2i> pointerAt);

    // The game history (MainGameModeHistory.cpp).
    void ShowHistory();
    void SetUpHistoryButton();
    // Lit while the pointer, when there is one, is on it.
    void DrawHistoryButton(sf::RenderTarget& target, std::optional<sf::Vector2i> pointerAt);

    // Every question and dialog is asked through `ui`, which notes the keys left down by each.
    HeldKeys heldKeys{sf::Keyboard::isKeyPressed};
    KeyNotingUserInterface askingUi;
    IUserInterface& ui;

    // Frames drawn since the game reached its end and waits for its Parchments.
    int32_t framesAtTheEnd = 0;
    // The game has just ended: the next frame, drawn whole, shows the final message.
    bool finalMessageDue = false;
    CGameFrame frame;
    sf::Text limitText;
    // Two quick clicks on a bunny's panel open the players' names.
    DoubleClick panelClicks;
    // The options and the screen layout from Init: what every click and frame measures by.
    Settings settings;
    GameSession session;
    GameStore* store;
    IHistoryWindow* historyWindow = nullptr;
    std::function<void(const GameRecord&)> viewRecord;
    // The games the history window lists, in its order.
    std::vector<HistoryGame> historyGames;
    sf::Text historyLabel;

    ScreenReader readScreen;
    // How many device pixels the window shows for a layout pixel, as the buttons and this mode's
    // texts were last made for.
    float shownScale = 1.0f;
    sf::Text undoHint;
    // The New game button's label.
    sf::Text newGameLabel;

    ScoreSheetFollower scoreSheet;
    CBoardNote boardNote;
    std::wstring note;
    uint32_t noteUntil = 0;  // the tick at which the note goes
    // The button that opens the score sheet, drawn in the strip's gap above the Exit button.
    sf::IntRect sheetButton;
    sf::Text sheetButtonText;
    CStripMessage stripMessage;

    // The pointer as of the last pointer event or frame, in layout pixels.
    sf::Vector2i pointer;
    // The keyboard's cursor, and whether it is in use: from a cursor key to the pointer's next
    // move.
    BoardCursor cursor;
    bool cursorShown = false;
    // Each button's key, as written on its tag, by button; and where to find the others.
    std::vector<std::pair<ButtonId, sf::Text>> keyTags;
    sf::Text keysHint;
    // Counts the events and steps that may have changed what a frame shows, besides the game.
    uint64_t changes = 0;
    std::optional<ShownFrame> shown;  // none before the first frame of this Init
    // The layers of the frame that change rarely, drawn again when the game or the view changed;
    // and the same with every territory veiled, drawn when a Fief is under the pointer.
    FrameLayers layers;
    FrameLayers veiledLayers;
    bool wholeFrames;
    bool layersShown = false;  // the window holds the kept layers, from DrawBackground
    // The window holds the last frame: its pointer's part at `lastPointerPart`, over what the
    // kept layers show, or the veiled ones where that part has a veiled area.
    bool lastFrameKept = false;
    PointerPart lastPointerPart;
    // The frame being drawn keeps the veiled layers the last one showed.
    bool veiledKept = false;
    // The note over the board as of the frame being drawn.
    std::wstring noteNow;
    PointerPart pointerPart;  // of the frame being drawn
    // What the frame drawn last changed, in window pixels; none: the frame is new throughout.
    std::optional<sf::IntRect> changedArea;
};
