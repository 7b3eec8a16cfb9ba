// The least a program like this one must do to show its board, to measure the program's start
// against: it starts GTK as the program does, opens one SFML window of the program's title and
// layout size, draws the board picture once and then only waits until the window is closed.
// tools/bench-startup.sh starts it and the program in turn.
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>

#include "common/ResourceData.h"
#include "platform/gtk/GtkSession.h"
#include "render/ResourceLoaders.h"

int main() {
    EnsureGtkStarted();
    sf::RenderWindow window(sf::VideoMode(1000, 800, 32), "Quendrel Companion App",
                            sf::Style::Default, sf::ContextSettings());
    sf::Texture board;
    LoadPngResource(board, ResourceId::kBoardPicture);
    window.draw(sf::Sprite(board));
    window.display();
    sf::Event event;
    while (window.waitEvent(event) && event.type != sf::Event::Closed) {
    }
    return 0;
}
