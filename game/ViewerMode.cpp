/*
 * Shows a recorded game step by step in the game window. GoTo rebuilds a read-only session from
 * the record at a step, and Draw paints it with the shared frame, covering the strip with six
 * controls and a text for the step. Clicks, keys and playback all move the step through Use, GoTo
 * and Advance; playback is timed with the injected clock, counting from playedFrom. Draw records a
 * ShownFrame of what it painted, and FrameOutdated compares it with a fresh one so that the window
 * is redrawn only when the step, the lit control, the scale or playing has changed. The score
 * sheet follows the step through a ScoreSheetFollower.
 */
#include "game/ViewerMode.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Window/Mouse.hpp>
#include <algorithm>
#include <utility>

#include "common/Texts.h"
#include "common/Ticks.h"
#include "common/Translation.h"
#include "record/MoveNotes.h"
#include "render/Colours.h"
#include "render/DrawnButton.h"
#include "render/LayoutView.h"
#include "render/WrappedText.h"

namespace {

constexpr unsigned kLabelTextSize = 17;
constexpr unsigned kStepTextSize = 15;
// Room between the strip's edge and the step's text, which stands in the gap under the first
// control.
constexpr float kStepTextInset = 4.0f;

using Control = CViewerMode::Control;

// The labels, by control; the key of each is on the keys card.
constexpr std::array<const wchar_t*, CViewerMode::kControlCount> kLabels = {
    N_(L"Play"), N_(L"First"), N_(L"Back"), N_(L"Forward"), N_(L"Last"), N_(L"Back to the game")};

// The row of the strip each control stands in: the rows of the game's buttons, End phase and
// the first four building tools, and Exit.
int32_t RowOf(Control control, const Settings& s) {
    // The six controls reuse six button rows of the layout, so a settings file that moves those
    // buttons moves the controls with them.
    switch (control) {
        case Control::Play:
            return s.BtnEndPhaseY;
        case Control::First:
            return s.BtnAddCityY;
        case Control::Back:
            return s.BtnAddFarmY;
        case Control::Forward:
            return s.BtnAddPostY;
        case Control::Last:
            return s.BtnAddSkyTowerY;
        case Control::Leave:
            return s.BtnExitY;
    }
    // Reached only for a value outside the enum, which falls back to the Exit row.
    return s.BtnExitY;
}

// The phase as the round box's picture names it.
std::wstring PhaseName(GamePhase phase) {
    // GameOver breaks out of the switch to the final return, which also covers any value outside
    // the enum.
    switch (phase) {
        case GamePhase::Exploration:
            return Translate(L"Exploration", "phase");
        case GamePhase::Construction:
            return Translate(L"Construction", "phase");
        case GamePhase::GameOver:
            break;
    }
    return Translate(L"Game over", "phase");
}

// The default used when the constructor is given an empty Clock.
uint32_t TickClock() {
    return GetTickCount();
}

}  // namespace

CViewerMode::CViewerMode(CGameFrame& frame, Clock clock, IScoreSheetWindow* scoreSheet)
    : frame(frame), clock(clock ? std::move(clock) : TickClock), scoreSheet(scoreSheet) {
    // Starting on an empty record sets shown before any draw or sheet call dereferences it;
    // StepCount is then 0.
    Show({});
}

// Copies the record, stops playback and makes the sheet redraw at its next KeepUp, because step
// numbers in the new record would otherwise match those recorded for the old one.
void CViewerMode::Show(const GameRecord& shownRecord) {
    record = shownRecord;
    playing = false;
    scoreSheet.Forget();
    GoTo(0);
}

void CViewerMode::ToggleScoreSheet() {
    // The step stands in as the follower's counter, so an open sheet changes with each step shown.
    scoreSheet.Toggle(*shown, step);
}

void CViewerMode::KeepScoreSheetUp() {
    scoreSheet.KeepUp(*shown, step);
}

void CViewerMode::GoTo(size_t moves) {
    // Clamps to the record's length: GoTo(7) on a 5-move record shows step 5.
    step = std::min(moves, StepCount());
    shown = GameSession::Viewing(record, step);
    // A record whose rules stop before its end shows no step beyond where they stopped.
    step = shown->Moves().size();
}

// Forgetting the last frame makes the next FrameOutdated ask for a redraw. The bunny panels are
// added to the frame only once, however often Init runs.
void CViewerMode::Init(sf::RenderWindow& window, const Settings& newSettings) {
    settings = newSettings;
    drawn.reset();
    if (!panelsAdded) {
        frame.AddBunnyPanels(*this);
        panelsAdded = true;
    }
    for (sf::Text& label : labels) {
        label.setFont(frame.Font());
        label.setFillColor(KeyTagInk);
    }
    stepText.setFont(frame.Font());
    stepText.setFillColor(sf::Color::Black);
    FitToWindow(window);
    // FitToWindow sizes the texts only when the scale changes, so this call covers a first fit at
    // scale 1, where it would otherwise leave the labels empty.
    SizeTexts();
}

void CViewerMode::Deinit() {
    // Only stops playback; the record, the step and the sheet stay for the next time the viewer
    // runs.
    playing = false;
}

void CViewerMode::FitToWindow(sf::RenderWindow& window) {
    const LayoutView fitted =
        FitLayout(window.getSize(), {settings.WindowWidth, settings.WindowHeight});
    window.setView(fitted.view);
    if (fitted.scale != shownScale) {
        shownScale = fitted.scale;
        SizeTexts();
    }
    // The frame is shared with the game mode, so on every fit it is set to this scale and the
    // button pictures are cut anew, not only when the scale changed.
    frame.ShowAtScale(shownScale);
    CutButtonPictures(frame.Picture());
    drawn.reset();
}

void CViewerMode::SizeTexts() {
    // Also sets each label's string, translated afresh; Draw later swaps Play's label for Pause
    // while playing.
    for (int32_t i = 0; i < kControlCount; ++i) {
        labels[i].setString(sf::String(Translate(kLabels[i])));
        SetTextSize(labels[i], kLabelTextSize, shownScale);
    }
    SetTextSize(stepText, kStepTextSize, shownScale);
}

void CViewerMode::DrawBackground(sf::RenderWindow& window) {
    frame.DrawBackground(window);
}

void CViewerMode::Draw(sf::RenderWindow& window) {
    // Advancing first keeps the step painted and the frame recorded in drawn in agreement with the
    // clock at this moment.
    Advance();
    pointer = LayoutPoint(window, sf::Mouse::getPosition(window));
    // Recorded before painting; FrameOutdated compares a fresh ShownFrame with it.
    drawn = ShownFrame{step, ControlAt(pointer), shownScale, playing};
    KeepScoreSheetUp();
    CGameFrame::ShowBunnyPanels(*this, *shown);
    DrawButtons(window, pointer);
    frame.DrawBoard(window, *shown);
    frame.DrawHeaderNumbers(window, *shown);
    frame.DrawHeaderNames(window, *shown);
    frame.DrawRoundAndPhase(window, shown->State());

    // The game's buttons give way to the viewer's own.
    const float stripTop = static_cast<float>(settings.BtnEndPhaseY) - 4;
    sf::RectangleShape strip({static_cast<float>(settings.AllBtnWidth) + 8,
                              static_cast<float>(settings.WindowHeight) - stripTop});
    strip.setPosition(static_cast<float>(settings.AllBtnX) - 4, stripTop);
    strip.setFillColor(DisabledButtonFill);
    window.draw(strip);
    labels[static_cast<int32_t>(Control::Play)].setString(
        sf::String(Translate(playing ? N_(L"Pause") : N_(L"Play"))));
    for (int32_t i = 0; i < kControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        const sf::FloatRect area = ControlArea(control);
        const bool usable = Usable(control);
        // Only a usable control lights under the pointer; an unusable one is painted and then
        // dimmed by a veil of its own size.
        DrawDrawnButton(window, labels[i], sf::IntRect(area), usable && drawn->lit == control);
        if (!usable) {
            sf::RectangleShape veil({area.width, area.height});
            veil.setPosition(area.left, area.top);
            veil.setFillColor(DimmedButtonVeil);
            window.draw(veil);
        }
    }
    // Its words wrapped to the strip's width.
    WrapToWidth(stepText, StepText(),
                static_cast<float>(settings.AllBtnWidth) - 2 * kStepTextInset);
    // With End phase at y 100 and buttons 30 high, the text starts at x AllBtnX + 4 and y 138.
    stepText.setPosition(
        static_cast<float>(settings.AllBtnX) + kStepTextInset,
        static_cast<float>(settings.BtnEndPhaseY + settings.AllBtnHeight) + 2 * kStepTextInset);
    window.draw(stepText);
}

std::wstring CViewerMode::StepText() const {
    // At step 3 of 10 this reads Move 3 of 10, followed by the round and phase of the state after
    // two moves and the text of record.moves[2].
    const std::wstring count = FillText(Translate(N_(L"Move %s of %s")),
                                        {std::to_wstring(step), std::to_wstring(StepCount())});
    if (step == 0) {
        return count + L"\n" + Translate(N_(L"Before the first move"));
    }
    // The round and phase the move was made in: those of the game before it.
    const GameState before = GameSession::Viewing(record, step - 1)->State();
    // TRANSLATORS: the move a recorded game is shown after: its round, its phase and what it did,
    // as in "Round 2, Construction: Red builds a city on H9".
    return count + L"\n" +
           FillText(Translate(N_(L"Round %s, %s: %s")),
                    {std::to_wstring(before.round), PhaseName(before.phase),
                     MoveText(record.moves[step - 1])});
}

sf::FloatRect CViewerMode::ControlArea(Control control) const {
    // Same x and width as the game's buttons, at the row given by RowOf.
    return {static_cast<float>(settings.AllBtnX), static_cast<float>(RowOf(control, settings)),
            static_cast<float>(settings.AllBtnWidth), static_cast<float>(settings.AllBtnHeight)};
}

// Returns the first control, in Control order, whose area holds the point, or none when the point
// lies outside every row.
std::optional<CViewerMode::Control> CViewerMode::ControlAt(sf::Vector2i point) const {
    for (int32_t i = 0; i < kControlCount; ++i) {
        const auto control = static_cast<Control>(i);
        if (ControlArea(control).contains(static_cast<float>(point.x),
                                          static_cast<float>(point.y))) {
            return control;
        }
    }
    return std::nullopt;
}

bool CViewerMode::Usable(Control control) const {
    // First and Back need a move behind, Forward and Last need one ahead, and Play needs any move
    // at all; Leave always works. On an empty record only Leave is usable.
    switch (control) {
        case Control::First:
        case Control::Back:
            return step > 0;
        case Control::Forward:
        case Control::Last:
            return step < StepCount();
        case Control::Play:
            return StepCount() > 0;
        case Control::Leave:
            break;
    }
    return true;
}

GameModeId CViewerMode::Use(Control control) {
    // The steps played back so far count before the control acts.
    Advance();
    // An unusable control does nothing, not even pausing playback, and the viewer stays.
    if (!Usable(control)) {
        return GameMode::kViewer;
    }
    // Any other control stops playback, so stepping by hand does not race the clock.
    if (control != Control::Play) {
        playing = false;
    }
    switch (control) {
        case Control::Play:
            playing = !playing;
            if (playing && step == StepCount()) {
                GoTo(0);  // played back from the start when it stands at the end
            }
            // Reset on both play and pause, so the first step after Play waits a full interval.
            playedFrom = clock();
            break;
        case Control::First:
            GoTo(0);
            break;
        case Control::Back:
            GoTo(step - 1);
            break;
        case Control::Forward:
            GoTo(step + 1);
            break;
        case Control::Last:
            GoTo(StepCount());
            break;
        case Control::Leave:
            return GameMode::kMainMode;
    }
    return GameMode::kViewer;
}

void CViewerMode::Advance() {
    if (!playing) {
        return;
    }
    const uint32_t now = clock();
    // Unsigned subtraction stays right across a wrap of the clock. With playedFrom 1000 and now
    // 2300, due is 2: playedFrom becomes 2000, the 300 left over carries into the next step, and
    // the step moves on by 2.
    const uint32_t due = (now - playedFrom) / kPlayInterval;
    if (due == 0) {
        return;
    }
    playedFrom += due * kPlayInterval;
    // GoTo clamps at the end, and playback stops there.
    GoTo(step + due);
    if (step == StepCount()) {
        playing = false;
    }
}

GameModeId CViewerMode::HandleEvent(const sf::Event& event, sf::RenderWindow& window) {
    switch (event.type) {
        case sf::Event::Resized:
            FitToWindow(window);
            break;
        // Moving the mouse only updates pointer; FrameOutdated then notices a change in the lit
        // control.
        case sf::Event::MouseMoved:
            pointer = LayoutPoint(window, {event.mouseMove.x, event.mouseMove.y});
            break;
        case sf::Event::MouseButtonPressed:
            if (event.mouseButton.button == sf::Mouse::Left) {
                pointer = LayoutPoint(window, {event.mouseButton.x, event.mouseButton.y});
                if (const std::optional<Control> control = ControlAt(pointer)) {
                    return Use(*control);
                }
            }
            break;
        case sf::Event::KeyPressed:
            // Each key goes through Use like its control, so the same usability rules apply; F2
            // alone acts outside Use and leaves playback running.
            switch (event.key.code) {
                case sf::Keyboard::Left:
                    return Use(Control::Back);
                case sf::Keyboard::Right:
                    return Use(Control::Forward);
                case sf::Keyboard::Home:
                    return Use(Control::First);
                case sf::Keyboard::End:
                    return Use(Control::Last);
                case sf::Keyboard::Space:
                    return Use(Control::Play);
                case sf::Keyboard::Escape:
                    return Use(Control::Leave);
                case sf::Keyboard::F2:
                    ToggleScoreSheet();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return GameMode::kViewer;
}

bool CViewerMode::FrameOutdated() {
    // Advancing here makes a step that falls due during playback outdate the frame even without
    // any input.
    Advance();
    return !drawn || *drawn != ShownFrame{step, ControlAt(pointer), shownScale, playing};
}

// Tells the loop when the next playback step falls due: none while paused, 0 when a step is
// already due, and 320 when 180 milliseconds have passed since the last step.
std::optional<uint32_t> CViewerMode::MillisecondsToNextChange() {
    if (!playing) {
        return std::nullopt;
    }
    const uint32_t since = clock() - playedFrom;
    return since >= kPlayInterval ? 0 : kPlayInterval - since;
}
