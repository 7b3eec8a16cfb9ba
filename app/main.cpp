#include <SFML/Graphics/RenderWindow.hpp>
#include <iostream>
#include <string>

#include "app/ExitCode.h"
#include "app/MainLoop.h"
#include "app/ModeStack.h"
#include "app/StartMode.h"
#include "common/Settings.h"
#include "common/Translation.h"
#include "game/MainGameMode.h"
#include "game/ViewerMode.h"
#include "platform/DesktopScreen.h"
#include "platform/Display.h"
#include "platform/EndSignals.h"
#include "platform/LostDisplay.h"
#include "platform/gtk/GtkHistoryWindow.h"
#include "platform/gtk/GtkScoreSheet.h"
#include "platform/gtk/GtkUserInterface.h"
#include "record/GameStore.h"
#include "render/TerritorySprites.h"

int main() {
    // A logout, a closed terminal or Ctrl+C ends the program as the Exit button does.
    ListenForEndSignals();
    // The players' language, for every text and picture from here on.
    UseLanguageOfEnvironment();
    std::string displayProblem;
    DisplayCheck display;
    if (!display.CanShowWindows(displayProblem)) {
        std::cerr << "Quendrel Companion App: " << displayProblem << '\n';
        return ExitCode::kNoDisplay;
    }

    Settings settings;
    if (!LoadSettings(settings)) {
        return ExitCode::kSettingsFailed;
    }

    // Made once, by the game mode, at the size it takes on this screen. Constructing it opens the
    // window library's connection to the display, after which the check's may go.
    sf::RenderWindow window;
    display.Release();

    // The territory highlights live as long as the program; the game mode's session owns the
    // board.
    TerritorySprites territorySprites;
    GtkUserInterface ui(window);
    // The game is saved after every move, so that it survives a crash and can be resumed.
    GameStore store(GameStore::DefaultFolder());
    // The score sheet beside the game, on F2 and after the final message.
    GtkScoreSheet scoreSheet(window);
    // The window opens at the desktop's scale, fitted to the screen.
    CMainGameMode mode(territorySprites, ui, &store, ReadDesktopScreen, &scoreSheet);
    EndOnLostDisplay([&mode] { mode.Session().KeepForNextStart(); }, ExitCode::kLostDisplay);
    // Recorded games are shown over the game, drawn as it draws.
    CViewerMode viewer(mode.Frame(), {}, &scoreSheet);
    ModeStack modes(mode, viewer);
    GtkHistoryWindow history(window);
    mode.UseHistory(&history, [&modes](const GameRecord& record) { modes.View(record); });
    StartMode(modes, window, settings);
    return RunMainLoop(window, modes, settings, ui);
}
