#include "render/LinkLine.h"

#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>
#include <cmath>

namespace {

// A link is a row of dashes, each a rounded bar of the edge colour holding two stripes of the
// bunny's colour side by side: no wall is broken, striped or rounded like that. Whole pixels.
constexpr float kDashWidth = 10.0f;
constexpr float kStripeWidth = 3.0f;
constexpr float kStripeGap = 1.0f;    // between the two stripes
constexpr float kDashLength = 16.0f;  // round ends included
constexpr float kDashGap = 6.0f;
// A link longer than this many dashes (only in a layout of huge territories) gets longer dashes
// and gaps instead of more of them.
constexpr float kMostDashes = 512.0f;
// Points on each round end of a dash.
constexpr int kEndPoints = 8;
constexpr float kPi = 3.14159265f;

const sf::Color kDarkEdge(36, 22, 26);
const sf::Color kLightEdge(245, 245, 245);

struct LinkColours {
    sf::Color stripe;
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

// Adds a bar of this width from `from` to `to` with half-round ends to the triangles.
void AddRoundedBar(sf::VertexArray& triangles, sf::Vector2f from, sf::Vector2f to,
                   sf::Vector2f unit, float width, sf::Color colour) {
    const float radius = width / 2;
    const sf::Vector2f side(-unit.y, unit.x);
    // The outline: round the far end, then back round the near end.
    sf::Vector2f outline[2 * kEndPoints + 2];
    for (int i = 0; i <= kEndPoints; ++i) {
        const float angle = kPi * i / kEndPoints;
        const sf::Vector2f round = side * std::cos(angle) + unit * std::sin(angle);
        outline[i] = to + round * radius;
        outline[kEndPoints + 1 + i] = from - round * radius;
    }
    const sf::Vector2f middle = (from + to) / 2.0f;
    constexpr int kCount = 2 * kEndPoints + 2;
    for (int i = 0; i < kCount; ++i) {
        triangles.append(sf::Vertex(middle, colour));
        triangles.append(sf::Vertex(outline[i], colour));
        triangles.append(sf::Vertex(outline[(i + 1) % kCount], colour));
    }
}

}  // namespace

void DrawLinkLine(sf::RenderTarget& target, sf::Vector2f from, sf::Vector2f to, BunnyColor owner) {
    const sf::Vector2f along = to - from;
    const float length = std::hypot(along.x, along.y);
    if (length == 0.0f) {
        return;
    }
    const sf::Vector2f unit = along / length;
    const sf::Vector2f side(-unit.y, unit.x);
    const sf::Vector2f stripeShift = side * ((kStripeWidth + kStripeGap) / 2);
    const LinkColours colours = ColoursOf(owner);
    // The dashes are spread evenly, the first starting at one tower's centre and the last ending
    // at the other's.
    const float stretch = std::max(1.0f, length / (kMostDashes * (kDashLength + kDashGap)));
    const float dashLength = kDashLength * stretch;
    const int dashes = std::max(
        1, static_cast<int>((length + kDashGap * stretch) / ((kDashLength + kDashGap) * stretch)));
    const float step = dashes > 1 ? (length - dashLength) / (dashes - 1) : 0.0f;
    const float dash = std::min(dashLength, length);
    sf::VertexArray triangles(sf::Triangles);
    // The straight part of a dash, between the middles of its round ends.
    const float inset = std::min(kDashWidth / 2, dash / 2);
    for (int i = 0; i < dashes; ++i) {
        const sf::Vector2f start = from + unit * (i * step + inset);
        const sf::Vector2f end = from + unit * (i * step + dash - inset);
        AddRoundedBar(triangles, start, end, unit, kDashWidth, colours.edge);
        AddRoundedBar(triangles, start + stripeShift, end + stripeShift, unit, kStripeWidth,
                      colours.stripe);
        AddRoundedBar(triangles, start - stripeShift, end - stripeShift, unit, kStripeWidth,
                      colours.stripe);
    }
    target.draw(triangles);
}

sf::FloatRect LinkLineArea(sf::Vector2f from, sf::Vector2f to) {
    // The dashes end at the two centres, their round ends included, and reach half their width
    // to each side: a square of that reach around each end holds them whatever their direction.
    const float reach = kDashWidth / 2 + 1.0f;
    const float left = std::min(from.x, to.x) - reach;
    const float top = std::min(from.y, to.y) - reach;
    return {left, top, std::max(from.x, to.x) + reach - left, std::max(from.y, to.y) + reach - top};
}
