/*
 * Keeps the rarely changing layers of a frame in an off-screen texture the size of the window, and
 * copies that texture into the window. Refresh compares a record of the revision, window size and
 * view with the current ones, and redraws only when they differ. The record is stored only after
 * the redraw finishes. Show copies the texture with a pixel-for-pixel view and then puts the
 * caller's view back. DrawInside uses the OpenGL scissor test to keep drawing inside one window
 * rectangle.
 */
#include "render/FrameLayers.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/OpenGL.hpp>

FrameLayers::Drawn FrameLayers::DrawnFor(const sf::RenderWindow& window, LayersRevision revision) {
    const sf::View& view = window.getView();
    return {revision, window.getSize(), view.getCenter(), view.getSize(), view.getViewport()};
}

bool FrameLayers::Stale(const sf::RenderWindow& window, LayersRevision revision) const {
    return !drawn || *drawn != DrawnFor(window, revision);
}

bool FrameLayers::Refresh(const sf::RenderWindow& window, LayersRevision revision,
                          const DrawLayers& draw) {
    if (!Stale(window, revision)) {
        return true;
    }
    // Cleared first, so that a failed create leaves the picture stale and the next Refresh tries
    // again.
    drawn.reset();
    const sf::Vector2u size = window.getSize();
    // Only a change of size recreates the texture, for example 800×600 to 1024×768; a change of
    // view alone does not.
    if (picture.getSize() != size && !picture.create(size.x, size.y)) {
        return false;
    }
    // The same view on a target of the same size: every piece lands on the same pixels as it
    // would in the window.
    picture.setView(window.getView());
    draw(picture);
    picture.display();
    drawn = DrawnFor(window, revision);
    return true;
}

void FrameLayers::Show(sf::RenderWindow& window) const {
    // Texel on pixel.
    const sf::Vector2u size = window.getSize();
    const sf::View layoutView = window.getView();
    window.setView(
        sf::View(sf::FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y))));
    // BlendNone replaces the window's pixels, alpha included, instead of blending over them.
    window.draw(sf::Sprite(picture.getTexture()), sf::RenderStates(sf::BlendNone));
    window.setView(layoutView);
}

std::size_t FrameLayers::Bytes() const {
    const sf::Vector2u size = picture.getSize();
    // Widened to size_t before multiplying.
    return std::size_t{size.x} * size.y * 4;
}

void DrawInside(sf::RenderWindow& window, sf::IntRect area, const std::function<void()>& draw) {
    if (!window.setActive(true)) {
        return;
    }
    // OpenGL counts rows from the bottom of the window.
    const int windowHeight = static_cast<int>(window.getSize().y);
    glEnable(GL_SCISSOR_TEST);
    // In a 600-pixel-high window, an area with top 100 and height 50 starts at OpenGL row 450.
    glScissor(area.left, windowHeight - area.top - area.height, area.width, area.height);
    draw();
    glDisable(GL_SCISSOR_TEST);
}
