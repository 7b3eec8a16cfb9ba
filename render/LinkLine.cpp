#include "render/LinkLine.h"

#include <SFML/Graphics/Vertex.hpp>

sf::Color LinkColour(BunnyColor owner) {
    switch (owner) {
        case Bunny::Red:
            return sf::Color(255, 0, 0, 255);
        case Bunny::Yellow:
            return sf::Color(255, 255, 0, 255);
        case Bunny::Pink:
            return sf::Color(255, 192, 203, 255);
        default:
            return sf::Color(0, 0, 0, 255);
    }
}

void DrawLinkLine(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, sf::Color colour) {
    const sf::Vertex line[] = {sf::Vertex(from, colour), sf::Vertex(to, colour)};
    target.draw(line, 2, sf::Lines);
}
