#include "render/HeaderNumbers.h"

#include <algorithm>
#include <cmath>

std::array<HeaderPlace, kBunnyCount> HeaderPlaces(const Settings& s) {
    return {
        {{s.BlackBunnyInfoX, s.BlackBunnyInfoWidth, s.BlackBunnyFiefTextX, s.BlackScoreTextX},
         {s.RedBunnyInfoX, s.RedBunnyInfoWidth, s.RedBunnyFiefTextX, s.RedScoreTextX},
         {s.YellowBunnyInfoX, s.YellowBunnyInfoWidth, s.YellowBunnyFiefTextX, s.YellowScoreTextX},
         {s.PinkBunnyInfoX, s.PinkBunnyInfoWidth, s.PinkBunnyFiefTextX, s.PinkScoreTextX}}};
}

void PlaceHeaderNumber(sf::Text& number, int32_t x, const HeaderPlace& place) {
    const float home = static_cast<float>(x);
    number.setPosition(home, number.getPosition().y);
    // The bounds in layout pixels: the text is drawn at its size on the screen and scaled back.
    const sf::FloatRect ink = number.getGlobalBounds();
    // The panel's frame is its last column of pixels.
    const float frame = static_cast<float>(int64_t{place.panelX} + place.panelWidth - 1);
    const float over = ink.left + ink.width - (frame - kHeaderNumberMargin);
    if (over > 0) {
        number.setPosition(home - std::ceil(over), number.getPosition().y);
    }
}
