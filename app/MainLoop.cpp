#include "app/MainLoop.h"

#include "app/ExitCode.h"
#include "app/Texts.h"

namespace {

constexpr int kCloseQuestionText = 111;
constexpr int kQuestionCaption = 110;

bool UserConfirmsClose(IUserInterface& ui) {
    return ui.ShowMessage(LoadText(kCloseQuestionText), LoadText(kQuestionCaption),
                          MessageButtons::YesNoCancel, MessageIcon::Question) == MessageAnswer::Yes;
}

}  // namespace

int RunMainLoop(sf::RenderWindow& window, IGameMode& mode, const Settings& settings,
                IUserInterface& ui) {
    sf::Event event;
    while (window.isOpen()) {
        while (window.pollEvent(event)) {
            if (event.type == sf::Event::Closed && UserConfirmsClose(ui)) {
                window.close();
                break;
            }
            GameModeId next = mode.HandleEvent(event, window);
            if (next == GameMode::kQuit) {
                window.close();
                break;
            }
            if (next != mode.GetModeId()) {
                mode.Deinit();
                if (next == GameMode::kAbort) {
                    return ExitCode::kAborted;
                }
                mode.Init(window, settings);
            }
        }
        ui.DispatchPendingWork();
        mode.DrawBackground(window);
        mode.Draw(window);
        window.display();
    }
    return ExitCode::kNormal;
}
