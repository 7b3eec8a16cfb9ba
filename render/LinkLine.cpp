#include "render/LinkLine.h"

#include <SFML/Graphics/Vertex.hpp>
#include <algorithm>
#include <cmath>

namespace {

// Whole pixels across: a band of 4 between edges of 2.
constexpr float kBandWidth = 4.0f;
constexpr float kEdgeWidth = 2.0f;

const sf::Color kDarkEdge(36, 22, 26);
const sf::Color kLightEdge(245, 245, 245);

struct LinkColours {
    sf::Color band;
    sf::Color edge;
};

// The colours of the bunny spots, so that a link shows whose towers it joins.
LinkColours ColoursOf(BunnyColor owner) {
    switch (owner) {
        case Bunny::Red:
            return {sf::Color(247, 43, 32), kDarkEdge};
        case Bunny::Yellow:
            return {sf::Color(230, 210, 11), kDarkEdge};
        case Bunny::Pink:
            return {sf::Color(253, 31, 150), kDarkEdge};
        default:
            return {sf::Color(0, 0, 0), kLightEdge};
    }
}

// A straight stroke of this width from `from` to `to`, running on by `overhang` past both ends.
void DrawStroke(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, float width,
                float overhang, sf::Color colour) {
    const sf::Vector2f along = to - from;
    const float length = std::hypot(along.x, along.y);
    if (length == 0.0f) {
        return;
    }
    const sf::Vector2f unit = along / length;
    const sf::Vector2f side = sf::Vector2f(-unit.y, unit.x) * (width / 2);
    const sf::Vector2f start = from - unit * overhang;
    const sf::Vector2f end = to + unit * overhang;
    const sf::Vertex stroke[] = {sf::Vertex(start + side, colour), sf::Vertex(end + side, colour),
                                 sf::Vertex(end - side, colour), sf::Vertex(start - side, colour)};
    target.draw(stroke, 4, sf::Quads);
}

}  // namespace

void DrawLinkLine(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, BunnyColor owner) {
    const LinkColours colours = ColoursOf(owner);
    DrawStroke(target, from, to, kBandWidth + 2 * kEdgeWidth, kEdgeWidth, colours.edge);
    DrawStroke(target, from, to, kBandWidth, 0.0f, colours.band);
}

sf::FloatRect LinkLineArea(sf::Vector2f from, sf::Vector2f to) {
    // The edge stroke is the widest and runs on past both ends; a square of its reach around
    // each end holds it whatever its direction.
    const float reach = (kBandWidth + 2 * kEdgeWidth) / 2 + kEdgeWidth;
    const float left = std::min(from.x, to.x) - reach;
    const float top = std::min(from.y, to.y) - reach;
    return {left, top, std::max(from.x, to.x) + reach - left, std::max(from.y, to.y) + reach - top};
}
