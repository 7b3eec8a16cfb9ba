#include "game/MainGameMode.h"

#include <SFML/Window/VideoMode.hpp>

#include "app/ResourceData.h"
#include "app/ResourceLoaders.h"
#include "app/Texts.h"
#include "platform/Ticks.h"

namespace {

constexpr int kWindowTitle = 110;

// Places the window in the middle of the screen; the window library's own placement can push
// its bottom off a screen that is wider than it is tall.
void CentreOnScreen(sf::RenderWindow& window) {
    sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    sf::Vector2u size = window.getSize();
    int x = (static_cast<int>(desktop.width) - static_cast<int>(size.x)) / 2;
    int y = (static_cast<int>(desktop.height) - static_cast<int>(size.y)) / 2;
    window.setPosition({x > 0 ? x : 0, y > 0 ? y : 0});
}

}  // namespace

CMainGameMode::CMainGameMode(IUserInterface& ui) : ui(ui) {}

void CMainGameMode::Init(sf::RenderWindow& window, const Settings& newSettings) {
    settings = newSettings;

    window.create(sf::VideoMode(static_cast<unsigned>(settings.WindowWidth),
                                static_cast<unsigned>(settings.WindowHeight), 32),
                  sf::String(LoadText(kWindowTitle)), sf::Style::Titlebar | sf::Style::Close,
                  sf::ContextSettings());
    CentreOnScreen(window);

    LoadFontResource(font);

    if (LoadPngResource(boardTexture, ResourceId::kBoardPicture)) {
        backgroundSprite.setTexture(boardTexture, true);
        backgroundSprite.setPosition(0, 0);
    }

    startTick = GetTickCount();
}

void CMainGameMode::Deinit() {
    sf::Texture empty;
    boardTexture.swap(empty);
}

void CMainGameMode::DrawBackground(sf::RenderWindow& window) {
    window.draw(backgroundSprite);
}

void CMainGameMode::Draw(sf::RenderWindow&) {}

GameModeId CMainGameMode::HandleEvent(const sf::Event&, sf::RenderWindow&) {
    return GameMode::kMainMode;
}
