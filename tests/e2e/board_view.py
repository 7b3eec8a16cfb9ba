"""Where the program draws what, by the layout of the shipped settings.ini, and checks of a
screenshot against the program's own pictures: the board picture and the sprite atlas."""

import configparser
import os

import screen

GREY_COVER = (184, 175, 175)  # the cover of a greyed-out button
DIM_VEIL = (184, 175, 175, 150)  # the veil over a greyed-out bunny's panel, which stays in place
MATCH = 0.9  # share of a picture's opaque pixels that must be seen unchanged
BOARD = screen.resource_picture("board.png")
ATLAS = screen.resource_picture("atlas.png")


def _settings():
    parser = configparser.ConfigParser()
    parser.read(os.path.join(screen.SOURCE_DIR, "res", "settings.ini"))
    return {key.lower(): int(value) for section in parser.sections()
            for key, value in parser.items(section)}


class Layout:
    def __init__(self):
        s = _settings()
        self.s = s
        w, h = s["allfarmswidth"], s["allfarmsheight"]
        castle = lambda x: (x, s["castlesy"], s["castlewidth"], s["castleheight"])  # noqa: E731
        farm = lambda n: (n * w, s["allfarmsy"], w, h)  # noqa: E731
        camp_row = lambda n: (n * w, s["allcampsy"], w, h)  # noqa: E731
        spot = lambda x, y: (s[x], s[y], s["bunnyspotwidth"], s["bunnyspotheight"])  # noqa: E731
        # The atlas rectangle of each picture drawn on a territory.
        self.pictures = {
            "red spot": spot("redbunnyxoffset", "redbunnyyoffset"),
            "black spot": spot("blackbunnyxoffset", "blackbunnyyoffset"),
            "yellow spot": spot("yellowbunnyxoffset", "yellowbunnyyoffset"),
            "pink spot": spot("pinkbunnyxoffset", "pinkbunnyyoffset"),
            "city 1": castle(s["castle1x"]),
            "city 2": castle(s["castle2x"]),
            "city 3": castle(s["castle3x"]),
            "wood farm": farm(0),
            "fish farm": farm(1),
            "carrot farm": farm(2),
            "wood post": camp_row(0),
            "sky tower": camp_row(1),
            "fish post": camp_row(3),
            "carrot post": camp_row(4),
            "red camp": camp_row(5),
            "black camp": camp_row(6),
            "yellow camp": camp_row(7),
            "pink camp": camp_row(8),
        }

    def cell_origin(self, name):
        """The top-left corner of a territory named like "a1" or "J10"."""
        row = ord(name[0].lower()) - ord("a")
        column = int(name[1:]) - 1
        return (self.s["fieldxoffset"] + column * self.s["cellwidth"],
                self.s["fieldyoffset"] + row * self.s["cellheight"])

    def terrain_point(self, name):
        """A point of a territory that shows its terrain's own colour while nothing stands on it:
        in the plain border inside its grid lines, below the resource letter."""
        x, y = self.cell_origin(name)
        return x + 3, y + self.s["cellheight"] // 2

    def cell_centre(self, name):
        x, y = self.cell_origin(name)
        return x + self.s["cellwidth"] // 2, y + self.s["cellheight"] // 2

    def picture_place(self, name, cell):
        """Where a picture stands on a territory: spots and cities centred, markers in a corner."""
        x, y = self.cell_origin(cell)
        _, _, width, height = self.pictures[name]
        if name.endswith("post") or name == "sky tower":
            return x, y
        return x + (self.s["cellwidth"] - width) // 2, y + (self.s["cellheight"] - height) // 2

    def strip_button(self, key):
        """The rectangle of a right-strip button by its settings key, such as "btnendphasey"."""
        s = self.s
        return s["allbtnx"], s[key], s["allbtnwidth"], s["allbtnheight"]

    def strip_button_centre(self, key):
        x, y, width, height = self.strip_button(key)
        return x + width // 2, y + height // 2

    def header_panel(self, bunny):
        s = self.s
        return (s[f"{bunny}bunnyinfox"], s["bunnyinfoy"], s[f"{bunny}bunnyinfowidth"],
                s["bunnyinfoheight"])

    def header_centre(self, bunny):
        x, y, width, height = self.header_panel(bunny)
        return x + width // 2, y + height // 2

    def about_point(self):
        s = self.s
        return s["phasetextx"] + 10, s["roundarrowy"] + 10


class BoardView:
    """Checks of one screenshot of the game window."""

    def __init__(self, shot, layout):
        self.shot = shot
        self.layout = layout

    def picture_seen(self, name, cell):
        """The share of the picture's opaque pixels seen unchanged where it belongs on the cell."""
        ax, ay, width, height = self.layout.pictures[name]
        px, py = self.layout.picture_place(name, cell)
        opaque = seen = 0
        for dy in range(height):
            for dx in range(width):
                if ATLAS.alpha(ax + dx, ay + dy) == 255:
                    opaque += 1
                    seen += self.shot.pixel(px + dx, py + dy) == ATLAS.pixel(ax + dx, ay + dy)
        return seen / opaque

    def shows(self, name, cell):
        return self.picture_seen(name, cell) >= MATCH

    def board_seen(self, rectangle):
        """The share of the rectangle's pixels that show the board picture unchanged."""
        x, y, width, height = rectangle
        same = sum(
            self.shot.pixel(x + dx, y + dy) == BOARD.pixel(x + dx, y + dy)
            for dy in range(height)
            for dx in range(width)
        )
        return same / (width * height)

    def cell_as_printed(self, cell):
        x, y = self.layout.cell_origin(cell)
        size = (self.layout.s["cellwidth"], self.layout.s["cellheight"])
        return self.board_seen((x, y, *size)) >= MATCH

    def dimmed(self, rectangle):
        """Every pixel of the rectangle shows the board picture under the dimming veil."""
        x, y, width, height = rectangle
        alpha = DIM_VEIL[3] / 255

        def veiled(under):
            return tuple(u + (v - u) * alpha for u, v in zip(under, DIM_VEIL))

        return all(
            max(abs(seen - want) for seen, want in
                zip(self.shot.pixel(px, py), veiled(BOARD.pixel(px, py)))) <= 1.5
            for py in range(y, y + height) for px in range(x, x + width))

    def greyed(self, rectangle):
        x, y, width, height = rectangle
        inside = [(x + dx, y + dy)
                  for dy in range(2, height - 1, 5) for dx in range(2, width - 1, 5)]
        return all(self.shot.pixel(px, py) == GREY_COVER for px, py in inside)

    def as_printed(self, rectangle):
        return self.board_seen(rectangle) >= MATCH
