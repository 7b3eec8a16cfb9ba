#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Text.hpp>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/Settings.h"
#include "dialogs/ScoreSheetWindow.h"
#include "game/GameFrame.h"
#include "game/IGameMode.h"
#include "game/ScoreSheetFollower.h"
#include "record/RecordText.h"
#include "render/ButtonedWindow.h"
#include "session/GameSession.h"

// The viewer: a recorded game shown in the game window as it stood after any of its moves, the
// board, the header and the round drawn as the game drew them. The players step through it with
// the arrow keys, Home and End, and the buttons of the strip, or play it back at two moves a
// second; Escape, or the strip's last button, goes back to the game in progress, which the viewer
// never touches. What it shows is a read-only session: nothing here can change a record.
//
// It takes the window as the game mode left it and draws with the game mode's frame, so it runs
// over the game mode and not instead of it: the game mode stays as it is underneath.
class CViewerMode : public IGameMode, public CButtonedWindow {
  public:
    // Milliseconds of a steady clock that wraps at 2^32: playing back is timed by it.
    using Clock = std::function<uint32_t()>;
    // The viewer's controls in the strip, top to bottom.
    enum class Control { Play, First, Back, Forward, Last, Leave };
    static constexpr int32_t kControlCount = 6;
    // How long each move stays on the screen while the game is played back.
    static constexpr uint32_t kPlayInterval = 500;

    // The score sheet, where there is one, follows the step shown while it is open.
    explicit CViewerMode(CGameFrame& frame, Clock clock = {},
                         IScoreSheetWindow* scoreSheet = nullptr);

    // The game to show from now on, at its first step (the board before any move).
    void Show(const GameRecord& record);

    void Init(sf::RenderWindow& window, const Settings& settings) override;
    void Deinit() override;
    void DrawBackground(sf::RenderWindow& window) override;
    void Draw(sf::RenderWindow& window) override;
    GameModeId HandleEvent(const sf::Event& event, sf::RenderWindow& window) override;
    GameModeId GetModeId() override { return GameMode::kViewer; }
    bool FrameOutdated() override;
    std::optional<uint32_t> MillisecondsToNextChange() override;

    // Moves shown: 0 for the board before the first move, up to StepCount().
    size_t Step() const { return step; }
    size_t StepCount() const { return record.moves.size(); }
    // Shows the game after that many moves (at most all of them).
    void GoTo(size_t moves);
    // The game as it stands at the step shown.
    const GameSession& Shown() const { return *shown; }
    bool Playing() const { return playing; }
    // What the strip says of the step shown: which move of how many, the round and phase it was
    // made in, and what it did.
    std::wstring StepText() const;
    // Where a control stands, in layout pixels.
    sf::FloatRect ControlArea(Control control) const;
    // A control used, as a click or its key does; the mode that runs next.
    GameModeId Use(Control control);

  private:
    bool Usable(Control control) const;
    std::optional<Control> ControlAt(sf::Vector2i point) const;
    // Moves on to the step that is due while playing back; stops at the end.
    void Advance();
    void FitToWindow(sf::RenderWindow& window);
    void SizeTexts();
    void ToggleScoreSheet();
    // Shows the sheet anew when the step moved on while it is open.
    void KeepScoreSheetUp();

    CGameFrame& frame;
    Clock clock;
    Settings settings;
    GameRecord record;
    size_t step = 0;
    std::unique_ptr<GameSession> shown;
    bool playing = false;
    uint32_t playedFrom = 0;  // the tick of the last step played back
    float shownScale = 1.0f;
    std::array<sf::Text, kControlCount> labels;
    sf::Text stepText;
    sf::Vector2i pointer;
    // What the last frame showed: the step, the control under the pointer and the scale.
    struct ShownFrame {
        size_t step = 0;
        std::optional<Control> lit;
        float scale = 1.0f;
        bool playing = false;
        bool operator==(const ShownFrame&) const = default;
    };
    std::optional<ShownFrame> drawn;
    bool panelsAdded = false;
    // The sheet of the game at the step shown.
    ScoreSheetFollower scoreSheet;
};
