#pragma once

#include <SFML/Graphics/Color.hpp>

// The fixed colours of the drawing.

// Tint of a button's hover picture: a little darker than the painted button.
inline const sf::Color ButtonHoverTint(212, 212, 212, 255);
// Fill of the cover over a disabled button; the same grey as the header and the right strip, so
// that a greyed button blends into them.
inline const sf::Color DisabledButtonFill(184, 175, 175, 255);
// Veil over a button that is out of use but stays in place: the strip's grey, see-through.
inline const sf::Color DimmedButtonVeil(184, 175, 175, 150);
// Tint of the territory highlight and of the selected bunny's header panel.
inline const sf::Color OverlayTint(210, 210, 210, 255);
// Veil over the territories outside the Fief under the pointer: light, so that the Fief stands
// out on every terrain.
inline const sf::Color OutsideFiefVeil(255, 255, 255, 110);
// Tint of a spot or building shown on the territory under the pointer before it is placed:
// see-through, so that it reads as not there yet.
inline const sf::Color PreviewTint(255, 255, 255, 190);
// Cover of a building button whose buildings are all on the board: the strip's grey, see-through,
// so that the button looks out of use but can still be read; and the tag on its corner that gives
// the count, white on the maroon of the board's frame.
inline const sf::Color LimitReachedCover(184, 175, 175, 170);
inline const sf::Color LimitTagFill(122, 24, 45, 255);
inline const sf::Color LimitTagInk(255, 255, 255, 255);
// The tag that names a button's key: maroon on the white of the button faces, framed in maroon,
// so that it reads as a key cap and not as a count.
inline const sf::Color KeyTagFill(255, 255, 255, 255);
inline const sf::Color KeyTagInk(122, 24, 45, 255);
// The keyboard's cursor on the board: a white frame inside a dark one, seen on every terrain.
inline const sf::Color CursorOuterInk(20, 20, 20, 255);
inline const sf::Color CursorInnerInk(255, 255, 255, 255);
// The frame inside a territory where the tool in hand may go: light, half see-through.
inline const sf::Color ToolMarkColour(255, 250, 205, 200);
// A short note over the board: white on the maroon of the board's frame, a little see-through.
inline const sf::Color NoteFill(122, 24, 45, 225);
inline const sf::Color NoteInk(255, 255, 255, 255);
