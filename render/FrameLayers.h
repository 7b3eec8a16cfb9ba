#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// The layers of a frame that change rarely (the board picture with everything placed on it, the
// header, the strip), kept as one picture of the window's size in device pixels. A frame whose
// only change is the pointer's part copies the picture and draws that part over it; the picture
// itself is drawn again only when what it shows changed.
//
// What it shows is named by a revision: the game's and the view's, which its owner raises with
// every change of what they show; a change of the window's size or view also makes it stale.
struct LayersRevision {
    uint64_t game = 0;
    uint64_t view = 0;
    bool operator==(const LayersRevision&) const = default;
};

class FrameLayers {
  public:
    using DrawLayers = std::function<void(sf::RenderTarget&)>;

    // Draws the kept picture anew with `draw` (onto a target of the window's size that has the
    // window's view) when it is stale for `revision`. False when no picture of the window's size
    // can be kept.
    bool Refresh(const sf::RenderWindow& window, LayersRevision revision, const DrawLayers& draw);

    // Copies the kept picture into the window, replacing what it held.
    void Show(sf::RenderWindow& window) const;

    // True when the picture kept does not show `revision` in this window.
    bool Stale(const sf::RenderWindow& window, LayersRevision revision) const;

    // What the kept picture weighs in memory, in bytes (4 a device pixel).
    std::size_t Bytes() const;

  private:
    // What the kept picture was drawn for.
    struct Drawn {
        LayersRevision revision;
        sf::Vector2u size;
        sf::Vector2f viewCentre;
        sf::Vector2f viewSize;
        sf::FloatRect viewport;
        bool operator==(const Drawn&) const = default;
    };
    static Drawn DrawnFor(const sf::RenderWindow& window, LayersRevision revision);

    sf::RenderTexture picture;
    std::optional<Drawn> drawn;
};

// Runs `draw` on the window with all that it draws kept inside `area`, in the window's device
// pixels; outside it the window keeps its picture.
void DrawInside(sf::RenderWindow& window, sf::IntRect area, const std::function<void()>& draw);
