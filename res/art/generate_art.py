#!/usr/bin/python3
"""Draws every picture of the Quendrel Companion App.

One source for all the artwork: the board picture (PNG 133), the sprite atlas (PNG 134), both also
at twice their size for dense screens (board-2x.png, atlas-2x.png), the icon (107) in four sizes
and as SVG, and the four bunny pictures (140 to 143). The board picture and the atlas carry
words; they are drawn once in English into res/ and once more in every language whose compiled
catalogue is given (--catalogue de=de.mo) into res/<language>/, with the words of
picture_words.py as that catalogue translates them. Run it through tools/render-art.sh, which
compiles the catalogues of po/ and checks the tools first. Needs Debian's python3-cairo and the font
package fonts-open-sans (text is set in Open Sans, the font the program embeds).

Every position below is a pixel of the picture, with (0, 0) at its top-left corner; the layout
constants are the defaults of settings.ini, because the program draws over these
pictures at exactly those places. A picture drawn at a larger scale is the same drawing through a
scaled cairo context: its positions stay these, each covering scale x scale pixels. Pixel (x, y) covers the square from x to x + 1 and y to y + 1;
crisp edges therefore lie on whole numbers, and an odd-width stroke is centred on a half.
"""

import argparse
import math
import random
import os
import struct
import sys
import zlib

import cairo

import picture_words

# ---------------------------------------------------------------------------------------------
# Layout: the defaults of settings.ini

WINDOW_W, WINDOW_H = 1000, 800
FIELD_X, FIELD_Y = 45, 100
CELL_W, CELL_H = 70, 67
ATLAS_W, ATLAS_H = 800, 350

# Header panels: (name, x, width, Fief/score text x); all at y 0, height 68.
PANEL_Y, PANEL_H = 0, 68
FIEF_TEXT_Y, SCORE_TEXT_Y, HEADER_TEXT_SIZE = 12, 33, 20
# The room between a header label's ink and the number the program writes right of it; the
# program may set a number up to 4 pixels further left, to keep it inside its panel.
HEADER_LABEL_GAP = 10
PANELS = [
    ("black", 50, 164, 177),
    ("red", 215, 174, 350),
    ("yellow", 390, 180, 530),
    ("pink", 575, 175, 710),
]

# Right strip.
BTN_X, BTN_W, BTN_H = 809, 181, 53
BUTTONS = [  # (word, y, frame colour key)
    ("end phase", 148, "green"),
    ("add city", 324, "green"),
    ("add farm", 386, "green"),
    ("add post", 448, "green"),
    ("add tower", 511, "green"),
    ("add camp", 574, "green"),
    ("remove", 635, "maroon"),
    ("exit", 735, "maroon"),
]
BUTTON_MARGIN = 9  # the least room left and right of a button's word, frame included
ROUND_NUMBER_X, ROUND_NUMBER_Y, ROUND_NUMBER_SIZE = 950, 10, 35
ROUND_ARROW = (810, 51, 175, 21)
PHASE_TEXT = (807, 100, 175, 33)

# Atlas tiles, at the rectangles that the default settings cut.
SPOT = 35
FARM_W, FARM_H = 68, 65
FARMS_Y, CAMPS_Y = 125, 201
CASTLE_W, CASTLE_H, CASTLES_Y = 60, 58, 64
CASTLE_XS = (4, 72, 140)
NO_SIGN = (299, 0, 37, 37)
ARROW_LEFT = (0, 38, 175, 21)
ARROW_RIGHT = (176, 38, 175, 21)
LABEL_EXPLORATION = (400, 0, 175, 33)
LABEL_CONSTRUCTION = (400, 40, 175, 33)
LABEL_GAME_OVER = (400, 80, 175, 33)

# Where the frame drawing puts things inside a territory.
SPOT_OFFSET = ((CELL_W - SPOT) // 2, (CELL_H - SPOT) // 2)  # (17, 16)
CASTLE_OFFSET = ((CELL_W - CASTLE_W) // 2, (CELL_H - CASTLE_H) // 2)  # (5, 4)
MARKER_OFFSET = ((CELL_W - FARM_W) // 2, (CELL_H - FARM_H) // 2)  # (1, 1)
POST_OFFSET = (0, 0)  # trading posts and the sky tower

# ---------------------------------------------------------------------------------------------
# Colours that the program draws with too, 0..255

STRIP = (184, 175, 175)  # header and right strip; also DisabledButtonFill
MAROON = (122, 24, 45)  # frame and grid lines; Remove and Exit buttons
BTN_GREEN = (21, 130, 13)  # End phase and Add buttons
# Walls: stones, not a colour any bunny has, in a dark outline.
STONE = (222, 212, 188)
STONE_SHADE = (184, 172, 150)
STONE_JOINT = (92, 80, 70)
WALL_OUTLINE = (40, 30, 26)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
TERRAIN = {
    "Forest": (21, 130, 13),
    "Plains": (73, 201, 64),
    "Water": (45, 112, 208),
    "Mountain": (128, 128, 128),
    "Field": (154, 91, 58),
}
RESOURCE_LETTER = {"Forest": "wood letter", "Water": "fish letter", "Field": "carrot letter"}
BUNNY = {
    "red": (247, 43, 32),
    "black": (0, 0, 0),
    "yellow": (230, 210, 11),
    "pink": (253, 31, 150),
}

# The words of the pictures in the language being drawn (picture_words.py), by their names.
WORDS = picture_words.english()


def word(name):
    return WORDS[name]


# Shades of the pictures alone, chosen to sit with the colours above.
PANEL_FILL = (226, 220, 218)  # header panels, round box
FACE_FILL = (244, 241, 239)  # button faces
INK = (52, 30, 36)  # dark text on the strip
OUTLINE = (36, 22, 26)  # outlines of pictures
FIELD_FURROW = (124, 70, 42)
CARROT_TOP = (78, 150, 40)
FOREST_DARK = (10, 84, 20)
FOREST_LIT = (44, 150, 40)
FOREST_TRUNK = (92, 58, 30)
WATER_CREST = (140, 186, 244)
WATER_DEEP = (30, 84, 170)
GRASS_DARK = (44, 156, 40)
GRASS_LIGHT = (128, 222, 104)
FLOWER = (250, 240, 160)
MOUNTAIN_LIT = (168, 166, 164)
MOUNTAIN_SHADE = (98, 96, 100)
FIELD_RIDGE = (178, 114, 78)
CANVAS = (232, 208, 160)
FISH = (80, 150, 225)
CARROT = (240, 126, 30)
SKY_BLUE = (150, 210, 246)
DIALOG_GREY = (240, 240, 240)
PALISADE = (176, 122, 66)
PALISADE_DARK = (110, 70, 34)
ROOF = (58, 92, 170)
WOOD_ROOF = (140, 64, 40)

# ---------------------------------------------------------------------------------------------
# The fixed map: the board picture must agree with InitBoard.

F, P, W, M, C = "Forest", "Plains", "Water", "Mountain", "Field"
MAP = [
    [F, F, F, P, W, W, W, F, P, W],  # A
    [M, M, P, W, W, M, P, P, P, W],  # B
    [P, M, P, W, W, M, C, M, M, P],  # C
    [P, M, P, C, M, M, C, P, P, F],  # D
    [F, P, C, P, P, P, P, C, P, P],  # E
    [F, M, M, F, F, P, C, P, F, P],  # F
    [F, P, P, P, P, P, C, P, P, P],  # G
    [P, C, P, C, P, P, P, P, P, F],  # H
    [P, P, P, W, W, P, M, M, P, F],  # I
    [F, F, P, W, W, C, M, M, W, W],  # J
]
CITIES = ["A4", "B3", "B7", "B9", "C1", "D3", "D9", "E6", "E10", "F8",
          "G2", "G5", "G9", "H3", "H7", "I1", "I9", "J3"]
BARRIERS = [(10, 11), (15, 25), (21, 31), (27, 28), (34, 35), (51, 52), (86, 96), (87, 97)]


def cell_index(name):
    return (ord(name[0].upper()) - ord("A")) * 10 + int(name[1:]) - 1


def cell_origin(index):
    return FIELD_X + (index % 10) * CELL_W, FIELD_Y + (index // 10) * CELL_H


# ---------------------------------------------------------------------------------------------
# Drawing helpers

def rgb(ctx, colour, alpha=1.0):
    ctx.set_source_rgba(colour[0] / 255, colour[1] / 255, colour[2] / 255, alpha)


def mix(a, b, t):
    """a blended towards b by t (0..1)."""
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


FONT_OPTIONS = cairo.FontOptions()
FONT_OPTIONS.set_antialias(cairo.ANTIALIAS_GRAY)
FONT_OPTIONS.set_hint_style(cairo.HINT_STYLE_SLIGHT)
FONT_OPTIONS.set_hint_metrics(cairo.HINT_METRICS_OFF)

WEIGHTS = {
    "regular": ("Open Sans", cairo.FONT_WEIGHT_NORMAL),
    "semibold": ("Open Sans Semibold", cairo.FONT_WEIGHT_NORMAL),
    "bold": ("Open Sans", cairo.FONT_WEIGHT_BOLD),
}


def set_font(ctx, size, weight):
    family, cairo_weight = WEIGHTS[weight]
    ctx.select_font_face(family, cairo.FONT_SLANT_NORMAL, cairo_weight)
    ctx.set_font_size(size)
    ctx.set_font_options(FONT_OPTIONS)


def cap_height(ctx):
    return -ctx.text_extents("H").y_bearing


# The smallest type of any word: 9 device pixels in the smallest window the program allows,
# three quarters of the layout's size (common/WindowLimits.h). A word is shrunk to fit its
# place down to this size and no further.
SMALLEST_TYPE = 12


def fitted_size(ctx, s, size, weight, width):
    """The size at which s is set: the given one, or, when its ink would be wider than width,
    the largest smaller one (in half pixels) at which it fits. A word still too wide at the
    smallest type is an error: it would be clipped or run over its neighbours."""
    while True:
        set_font(ctx, size, weight)
        if ctx.text_extents(s).width <= width:
            return size
        if size <= SMALLEST_TYPE:
            raise SystemExit("generate_art: %r does not fit %d pixels even at %g pixels high"
                             % (s, width, size))
        size -= 0.5


def common_size(ctx, words, size, weight, width):
    """The one size at which all these words, labels of one kind, fit the width."""
    return min(fitted_size(ctx, s, size, weight, width) for s in words)


# Labels of one kind, set at one size in each language.
PHASE_LABELS = ("exploration", "construction", "game over")
HEADER_LABELS = ("fiefs", "score")


def text(ctx, s, x, y, size, weight="regular", colour=BLACK, align="left", valign="baseline",
         snap=True, width=None):
    """Sets one line of text. align: left/center/right of the ink; valign: 'baseline' (y is the
    baseline) or 'middle' (capitals centred on y). With a width, the type shrinks until the
    ink fits it."""
    if width is not None:
        size = fitted_size(ctx, s, size, weight, width)
    if size < SMALLEST_TYPE:
        raise SystemExit("generate_art: %r is set %g pixels high, less than the smallest type"
                         % (s, size))
    set_font(ctx, size, weight)
    ext = ctx.text_extents(s)
    if align == "left":
        x0 = x - ext.x_bearing
    elif align == "right":
        x0 = x - (ext.x_bearing + ext.width)
    else:
        x0 = x - (ext.x_bearing + ext.width / 2)
    if valign == "middle":
        y0 = y + cap_height(ctx) / 2
    else:
        y0 = y
    if snap:
        x0, y0 = round(x0), round(y0)
    rgb(ctx, colour)
    ctx.move_to(x0, y0)
    ctx.show_text(s)
    ctx.new_path()
    return ext


def rounded_rect(ctx, x, y, w, h, r, corners=(True, True, True, True)):
    """Path of a rectangle with rounded corners (top-left, top-right, bottom-right, bottom-left)."""
    tl, tr, br, bl = (r if c else 0 for c in corners)
    ctx.new_sub_path()
    ctx.move_to(x + tl, y)
    ctx.line_to(x + w - tr, y)
    if tr:
        ctx.arc(x + w - tr, y + tr, tr, -math.pi / 2, 0)
    ctx.line_to(x + w, y + h - br)
    if br:
        ctx.arc(x + w - br, y + h - br, br, 0, math.pi / 2)
    ctx.line_to(x + bl, y + h)
    if bl:
        ctx.arc(x + bl, y + h - bl, bl, math.pi / 2, math.pi)
    ctx.line_to(x, y + tl)
    if tl:
        ctx.arc(x + tl, y + tl, tl, math.pi, 3 * math.pi / 2)
    ctx.close_path()


def fill_rect(ctx, x, y, w, h, colour, alpha=1.0):
    rgb(ctx, colour, alpha)
    ctx.rectangle(x, y, w, h)
    ctx.fill()


def framed_box(ctx, x, y, w, h, radius, fill, frame, width, corners=(True, True, True, True)):
    """A box filling exactly (x, y, w, h) with a frame of the given width inside its edge."""
    rounded_rect(ctx, x, y, w, h, radius, corners)
    rgb(ctx, frame)
    ctx.fill()
    inner_r = max(radius - width, 0)
    rounded_rect(ctx, x + width, y + width, w - 2 * width, h - 2 * width, inner_r, corners)
    rgb(ctx, fill)
    ctx.fill()


# ---------------------------------------------------------------------------------------------
# The bunny head: header panels, dialog pictures and the icon share it.

def bunny_colours(name):
    body = BUNNY[name]
    if name == "black":
        return dict(body=(0, 0, 0), ear=(96, 92, 94), muzzle=(70, 68, 70),
                    outline=(0, 0, 0), eye_white=(255, 255, 255), pupil=(0, 0, 0),
                    nose=(250, 150, 175))
    return dict(body=body, ear=mix(body, WHITE, 0.55), muzzle=mix(body, WHITE, 0.62),
                outline=OUTLINE, eye_white=(255, 255, 255), pupil=(20, 14, 16),
                nose=(120, 30, 50) if name in ("pink", "red") else (235, 110, 140))


def bunny_head(ctx, x, y, size, name, outline_width=2.2, simple=False):
    """A bunny head in a size x size box with its top-left corner at (x, y); design units 0..64."""
    col = bunny_colours(name)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(size / 64.0, size / 64.0)

    def ear(cx, cy, angle, rx, ry):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(angle)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()

    def head():
        ctx.save()
        ctx.translate(32, 42.5)
        ctx.scale(20.5, 17.5)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()

    ears = [(22.5, 17.5, -0.22), (41.5, 17.5, 0.22)]
    # Outline first, under the fill, so that it shows only outside.
    rgb(ctx, col["outline"])
    ctx.set_line_width(outline_width * 2)
    for cx, cy, a in ears:
        ear(cx, cy, a, 6.8, 15.5)
        ctx.stroke()
    head()
    ctx.stroke()
    rgb(ctx, col["body"])
    for cx, cy, a in ears:
        ear(cx, cy, a, 6.8, 15.5)
        ctx.fill()
    head()
    ctx.fill()
    # Inner ears.
    rgb(ctx, col["ear"])
    for cx, cy, a in ears:
        ear(cx + (0.6 if a < 0 else -0.6), cy + 1.5, a, 3.2, 10.5)
        ctx.fill()
    if simple:  # small icons: eyes and nose only
        for ex in (24.0, 40.0):
            rgb(ctx, col["pupil"])
            ctx.arc(ex, 40.0, 3.6, 0, 2 * math.pi)
            ctx.fill()
        rgb(ctx, col["nose"])
        ctx.arc(32, 48.5, 2.8, 0, 2 * math.pi)
        ctx.fill()
        ctx.restore()
        return
    # Muzzle.
    rgb(ctx, col["muzzle"])
    ctx.save()
    ctx.translate(32, 50)
    ctx.scale(9.5, 6.8)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    # Eyes.
    for ex in (24.0, 40.0):
        rgb(ctx, col["eye_white"])
        ctx.save()
        ctx.translate(ex, 39.5)
        ctx.scale(4.3, 4.9)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.fill()
        rgb(ctx, col["pupil"])
        ctx.arc(ex + (0.7 if ex < 32 else -0.7), 40.3, 2.7, 0, 2 * math.pi)
        ctx.fill()
        rgb(ctx, WHITE)
        ctx.arc(ex + (1.6 if ex < 32 else 0.2), 39.0, 0.95, 0, 2 * math.pi)
        ctx.fill()
    # Nose and mouth.
    rgb(ctx, col["nose"])
    ctx.move_to(29.2, 46.6)
    ctx.line_to(34.8, 46.6)
    ctx.line_to(32, 50.0)
    ctx.close_path()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(1.4)
    ctx.fill_preserve()
    ctx.stroke()
    rgb(ctx, col["outline"] if name != "black" else (200, 200, 200))
    ctx.set_line_width(1.3)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(32, 50.0)
    ctx.line_to(32, 52.2)
    ctx.move_to(28.2, 52.0)
    ctx.curve_to(29.0, 54.2, 31.4, 54.0, 32, 52.2)
    ctx.curve_to(32.6, 54.0, 35.0, 54.2, 35.8, 52.0)
    ctx.stroke()
    ctx.restore()


# ---------------------------------------------------------------------------------------------
# The board picture (PNG 133)

def draw_board(ctx):
    fill_rect(ctx, 0, 0, WINDOW_W, WINDOW_H, STRIP)
    draw_header(ctx)
    draw_coordinates(ctx)
    draw_field(ctx)
    draw_walls(ctx)
    draw_right_strip(ctx)


def draw_header(ctx):
    room = min(num_x - HEADER_LABEL_GAP - (x + 70) for _, x, _, num_x in PANELS)
    size = common_size(ctx, [word(n) for n in HEADER_LABELS], 17, "semibold", room)
    for name, x, w, num_x in PANELS:
        # The panel fills its button rectangle exactly: the program darkens or greys that
        # rectangle. Flush with the top of the window, rounded at the bottom.
        framed_box(ctx, x, PANEL_Y - 12, w, PANEL_H + 12, 5, PANEL_FILL, MAROON, 1)
        bunny_head(ctx, x + 6, 3, 62, name, outline_width=2.0)
        # Labels right of which the program writes the numbers (size 20, baseline y + 20),
        # between the bunny's head and the numbers, alike in every panel.
        label_right = num_x - HEADER_LABEL_GAP
        text(ctx, word("fiefs"), label_right, FIEF_TEXT_Y + HEADER_TEXT_SIZE, size, "semibold",
             INK, align="right")
        text(ctx, word("score"), label_right, SCORE_TEXT_Y + HEADER_TEXT_SIZE, size, "semibold",
             INK, align="right")


def draw_coordinates(ctx):
    for c in range(10):
        cx = FIELD_X + c * CELL_W + CELL_W / 2
        text(ctx, str(c + 1), cx, 84, 19, "bold", MAROON, align="center", valign="middle")
    for r in range(10):
        cy = FIELD_Y + r * CELL_H + CELL_H / 2
        text(ctx, "ABCDEFGHIJ"[r], 22, cy, 21, "bold", MAROON, align="center", valign="middle")


def draw_field(ctx):
    # Frame and grid: the line of each edge is the two pixels either side of it, so a
    # territory's inside is the 68 x 65 pixels from its origin + 1 (where the markers go).
    right = FIELD_X + 10 * CELL_W  # 745: the frame is 744 and 745
    bottom = FIELD_Y + 10 * CELL_H  # 770: the frame is 769 and 770
    fill_rect(ctx, FIELD_X - 1, FIELD_Y - 1, right - FIELD_X + 2, bottom - FIELD_Y + 2, MAROON)
    for r in range(10):
        for c in range(10):
            terrain = MAP[r][c]
            index = r * 10 + c
            ox, oy = cell_origin(index)
            fill_rect(ctx, ox + 1, oy + 1, CELL_W - 2, CELL_H - 2, TERRAIN[terrain])
            ctx.save()
            ctx.translate(ox, oy)
            # The drawing keeps a plain band along the territory's edges, where the markers
            # meet the grid, and leaves the terrain's own colour the most of its pixels.
            ctx.rectangle(*TERRAIN_ART_BOX)
            ctx.clip()
            TERRAIN_ART[terrain](ctx, random.Random(index))
            ctx.restore()
            if terrain in RESOURCE_LETTER:
                draw_resource_letter(ctx, ox, oy, word(RESOURCE_LETTER[terrain]))


# Where a territory's terrain is drawn, in its own coordinates: 4 pixels in from its edges.
TERRAIN_ART_BOX = (5, 5, CELL_W - 10, CELL_H - 10)
# The resource letter's corner, kept clear of trees and waves.
LETTER_CORNER = (5, 5, 17, 20)


def scattered(rng, count, spacing, avoid_letter=True):
    """count points spread over the terrain box, each at least spacing from the others (as far as
    a few tries allow), none in the resource letter's corner."""
    x0, y0, w, h = TERRAIN_ART_BOX
    points = []
    for _ in range(count):
        for _ in range(30):
            x, y = x0 + 4 + rng.random() * (w - 8), y0 + 5 + rng.random() * (h - 9)
            lx, ly, lw, lh = LETTER_CORNER
            if avoid_letter and x < lx + lw + 4 and y < ly + lh + 4:
                continue
            if all(math.hypot(x - px, y - py) >= spacing for px, py in points):
                break
        points.append((x, y))
    return points


def draw_forest(ctx, rng):
    """Fir trees: a dark and a lit side each, on a short trunk, the lower ones in front."""
    for x, y in sorted(scattered(rng, 9, 12), key=lambda p: p[1]):
        size = 0.85 + rng.random() * 0.35
        w, h = 6.5 * size, 13.0 * size
        rgb(ctx, FOREST_TRUNK)
        ctx.rectangle(x - 1, y + h * 0.45, 2, 3 * size)
        ctx.fill()
        for tier in (0.0, 0.38):
            top, base = y - h * 0.55 + tier * h, y + h * 0.15 + tier * h
            half = w * (0.75 + tier * 0.6)
            rgb(ctx, FOREST_DARK)
            ctx.move_to(x, top)
            ctx.line_to(x + half, base)
            ctx.line_to(x - half, base)
            ctx.close_path()
            ctx.fill()
            rgb(ctx, FOREST_LIT)
            ctx.move_to(x, top)
            ctx.line_to(x - half, base)
            ctx.line_to(x - half * 0.15, base)
            ctx.close_path()
            ctx.fill()


def draw_water(ctx, rng):
    """Waves: short crests in a lighter blue, a few deeper troughs under them."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for x, y in scattered(rng, 9, 13):
        w = 8 + rng.random() * 5
        for colour, dy, width in ((WATER_DEEP, 1.6, 1.3), (WATER_CREST, 0.0, 1.5)):
            rgb(ctx, colour)
            ctx.set_line_width(width)
            ctx.move_to(x - w / 2, y + dy)
            ctx.curve_to(x - w / 4, y + dy - 3, x, y + dy - 3, x, y + dy)
            ctx.curve_to(x + w / 6, y + dy - 2, x + w / 3, y + dy - 2, x + w / 2, y + dy)
            ctx.stroke()


def draw_plains(ctx, rng):
    """Grass: tufts of three blades in a darker and a lighter green, and a few flowers."""
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_width(1.1)
    for x, y in scattered(rng, 11, 10, avoid_letter=False):
        rgb(ctx, GRASS_DARK if rng.random() < 0.6 else GRASS_LIGHT)
        for dx, lean in ((-2.2, -1.6), (0.0, 0.2), (2.2, 1.8)):
            ctx.move_to(x + dx * 0.5, y + 2.5)
            ctx.line_to(x + dx + lean, y - 2.5 - abs(lean))
        ctx.stroke()
    for x, y in scattered(rng, 3, 14):
        rgb(ctx, FLOWER)
        ctx.arc(x, y, 1.2, 0, 2 * math.pi)
        ctx.fill()


def draw_mountain(ctx, rng):
    """Peaks: a lit and a shaded flank each, snow on the highest, the smaller ones behind."""
    x0, y0, w, h = TERRAIN_ART_BOX
    base = y0 + h - 2
    peaks = [(x0 + 13 + rng.random() * 4, 0.5, 0.9), (x0 + w - 13 - rng.random() * 4, 0.56, 0.85),
             (x0 + w / 2 + rng.random() * 6 - 3, 0.8, 0.52)]
    for px, height, spread in peaks:
        top = base - h * height
        half = h * height * spread
        rgb(ctx, MOUNTAIN_LIT)
        ctx.move_to(px, top)
        ctx.line_to(px, base)
        ctx.line_to(px - half, base)
        ctx.close_path()
        ctx.fill()
        rgb(ctx, MOUNTAIN_SHADE)
        ctx.move_to(px, top)
        ctx.line_to(px + half, base)
        ctx.line_to(px, base)
        ctx.close_path()
        ctx.fill()
        if height > 0.6:
            snow = 0.28
            rgb(ctx, WHITE)
            ctx.move_to(px, top)
            ctx.line_to(px + half * snow, top + h * height * snow)
            ctx.line_to(px + half * snow * 0.3, top + h * height * snow * 0.8)
            ctx.line_to(px - half * snow * 0.3, top + h * height * snow * 1.05)
            ctx.line_to(px - half * snow, top + h * height * snow)
            ctx.close_path()
            ctx.fill()


def draw_carrot_field(ctx, rng):
    """Ploughed rows across the lower part of a Field territory, each a dark furrow with a lit
    ridge below it and carrot tops along it, leaving the top band (letter and plain colour)
    free."""
    x0, _, w, _ = TERRAIN_ART_BOX
    for y in range(25, 62, 6):
        fill_rect(ctx, x0, y, w, 2, FIELD_FURROW)
        fill_rect(ctx, x0, y + 2, w, 1, FIELD_RIDGE)
        start = x0 + 3 + rng.random() * 4
        for x in range(0, w - 6, 8):
            cx = start + x
            rgb(ctx, CARROT_TOP)
            ctx.move_to(cx - 2, y - 0.5)
            ctx.line_to(cx, y - 3.5)
            ctx.line_to(cx + 2, y - 0.5)
            ctx.close_path()
            ctx.fill()


TERRAIN_ART = {"Forest": draw_forest, "Water": draw_water, "Plains": draw_plains,
               "Mountain": draw_mountain, "Field": draw_carrot_field}


def draw_resource_letter(ctx, ox, oy, letter):
    # Top-left corner: the castles' notch and the markers' shape keep it visible.
    x, y = ox + 5, oy + 4
    set_font(ctx, 16, "bold")
    ext = ctx.text_extents(letter)
    bx, by = round(x - ext.x_bearing), round(y - ext.y_bearing)
    rgb(ctx, (0, 0, 0), 0.35)
    ctx.move_to(bx + 1, by + 1)
    ctx.show_text(letter)
    rgb(ctx, WHITE)
    ctx.move_to(bx, by)
    ctx.show_text(letter)
    ctx.new_path()


def wall_segments():
    """The eight walls as line segments on the grid, joining walls that continue each other."""
    segs = []
    for a, b in BARRIERS:
        ra, ca = divmod(a, 10)
        rb, cb = divmod(b, 10)
        if ra == rb:  # vertical wall between columns
            x = FIELD_X + max(ca, cb) * CELL_W
            segs.append(("v", x, FIELD_Y + ra * CELL_H, FIELD_Y + (ra + 1) * CELL_H))
        else:  # horizontal wall between rows
            y = FIELD_Y + max(ra, rb) * CELL_H
            segs.append(("h", y, FIELD_X + ca * CELL_W, FIELD_X + (ca + 1) * CELL_W))
    segs.sort()
    merged = []
    for s in segs:
        if merged and merged[-1][0] == s[0] and merged[-1][1] == s[1] and merged[-1][3] == s[2]:
            merged[-1] = (s[0], s[1], merged[-1][2], s[3])
        else:
            merged.append(s)
    return merged


def draw_walls(ctx):
    # The grid line of an edge at e covers pixels e - 1 and e; the wall covers e - 3 .. e + 2 and
    # runs from grid line to grid line: a dark outline round two courses of stones.
    for kind, at, start, end in wall_segments():
        if kind == "v":
            draw_stone_wall(ctx, at - 3, start - 2, end - start + 4, vertical=True)
        else:
            draw_stone_wall(ctx, start - 2, at - 3, end - start + 4, vertical=False)


# Joints between the stones of a course, this far apart; the second course is set half a stone on.
STONE_LENGTH = 8


def draw_stone_wall(ctx, x, y, length, vertical):
    """A wall 6 pixels across and length pixels along, its top-left corner at (x, y)."""
    ctx.save()
    ctx.translate(x, y)
    if vertical:  # drawn as a horizontal one, turned
        ctx.transform(cairo.Matrix(0, 1, 1, 0, 0, 0))
    fill_rect(ctx, 0, 0, length, 6, WALL_OUTLINE)
    fill_rect(ctx, 1, 1, length - 2, 2, STONE)
    fill_rect(ctx, 1, 3, length - 2, 2, STONE_SHADE)
    for course, shift in ((1, 3), (3, 3 + STONE_LENGTH // 2)):
        for joint in range(shift, length - 2, STONE_LENGTH):
            fill_rect(ctx, joint, course, 1, 2, STONE_JOINT)
    ctx.restore()


def draw_right_strip(ctx):
    # Round box: "Round" and the slot where the program writes the number, the arrow's place
    # and the phase label's place, all plain.
    box_x, box_y, box_w, box_h = 802, 5, 194, 135
    framed_box(ctx, box_x, box_y, box_w, box_h, 9, PANEL_FILL, MAROON, 2)
    baseline = ROUND_NUMBER_Y + ROUND_NUMBER_SIZE  # SFML puts the baseline at y + size
    text(ctx, word("round"), 934, baseline, 30, "bold", INK, align="right",
         width=934 - (box_x + 10))
    framed_box(ctx, 941, 13, 40, 37, 6, FACE_FILL, mix(MAROON, PANEL_FILL, 0.55), 1)
    # A hairline between the arrow and the phase label.
    fill_rect(ctx, 816, 85, 168, 1, mix(MAROON, PANEL_FILL, 0.7))

    size = common_size(ctx, [word(name) for name, _, _ in BUTTONS], 21, "bold",
                       BTN_W - 2 * BUTTON_MARGIN)
    for name, y, frame in BUTTONS:
        draw_button_face(ctx, BTN_X, y, word(name), size, BTN_GREEN if frame == "green" else MAROON)

    draw_legend(ctx)


def draw_button_face(ctx, x, y, label, size, frame):
    framed_box(ctx, x, y, BTN_W, BTN_H, 8, FACE_FILL, frame, 3)
    # A light bevel under the top frame.
    fill_rect(ctx, x + 6, y + 3, BTN_W - 12, 1, WHITE, 0.8)
    text(ctx, label, x + BTN_W / 2, y + BTN_H / 2, size, "bold", BLACK, align="center",
         valign="middle")


def draw_legend(ctx):
    """Key to the board letters and walls, in the space between End phase and Add city."""
    x0, y0 = 818, 208
    room = WINDOW_W - 6 - x0
    text(ctx, word("key"), x0, y0 + 10, 14, "bold", INK, width=room)
    rows = [(terrain, word(RESOURCE_LETTER[terrain]), word(name))
            for terrain, name in (("Forest", "wood"), ("Water", "fish"), ("Field", "carrot"))]
    y = y0 + 20
    for terrain, letter, resource in rows:
        fill_rect(ctx, x0, y, 26, 19, MAROON)
        fill_rect(ctx, x0 + 1, y + 1, 24, 17, TERRAIN[terrain])
        if terrain == "Field":
            fill_rect(ctx, x0 + 3, y + 13, 20, 2, FIELD_FURROW)
        text(ctx, letter, x0 + 13, y + 9.5, 12, "bold", WHITE, align="center", valign="middle")
        text(ctx, resource, x0 + 36, y + 9.5, 15, "semibold", INK, valign="middle",
             width=room - 36)
        y += 23
    # Wall sample.
    draw_stone_wall(ctx, x0, y + 7, 26, vertical=False)
    text(ctx, word("wall"), x0 + 36, y + 9.5, 15, "semibold", INK, valign="middle",
         width=room - 36)


# ---------------------------------------------------------------------------------------------
# The sprite atlas (PNG 134)

def atlas_tiles():
    """Every tile of the atlas: (name, x, y, w, h). The test and the contact sheet use it."""
    tiles = [
        ("spot-red", 0, 0, SPOT, SPOT),
        ("spot-black", 35, 0, SPOT, SPOT),
        ("spot-yellow", 70, 0, SPOT, SPOT),
        ("spot-pink", 105, 0, SPOT, SPOT),
        ("half-red", 140, 0, SPOT, SPOT),
        ("half-black", 175, 0, SPOT, SPOT),
        ("half-yellow", 210, 0, SPOT, SPOT),
        ("half-pink", 245, 0, SPOT, SPOT),
        ("no-sign",) + NO_SIGN,
        ("label-exploration",) + LABEL_EXPLORATION,
        ("label-construction",) + LABEL_CONSTRUCTION,
        ("label-game over",) + LABEL_GAME_OVER,
        ("arrow-left",) + ARROW_LEFT,
        ("arrow-right",) + ARROW_RIGHT,
    ]
    for level, x in enumerate(CASTLE_XS, 1):
        tiles.append(("castle-%d" % level, x, CASTLES_Y, CASTLE_W, CASTLE_H))
    farms = ["farm-wood", "farm-fish", "farm-carrot", "farm-pearl", "farm-mushroom",
             "farm-spice", "quarry-1", "quarry-2", "quarry-3", "quarry-4"]
    for i, name in enumerate(farms):
        tiles.append((name, i * FARM_W, FARMS_Y, FARM_W, FARM_H))
    camps = ["post-wood", "sky-tower", "camp-blank", "post-fish", "post-carrot",
             "camp-red", "camp-black", "camp-yellow", "camp-pink"]
    for i, name in enumerate(camps):
        tiles.append((name, i * FARM_W, CAMPS_Y, FARM_W, FARM_H))
    return tiles


def draw_atlas(ctx):
    for tile in atlas_tiles():
        name, x, y, w, h = tile
        ctx.save()
        ctx.rectangle(x, y, w, h)
        ctx.clip()
        ctx.translate(x, y)
        draw_tile(ctx, name, w, h)
        ctx.restore()


def draw_tile(ctx, name, w, h):
    kind, _, arg = name.partition("-")
    if kind == "spot":
        draw_spot(ctx, arg)
    elif kind == "half":
        draw_half_disc(ctx, w / 2, 25.5, HALF_DISC_RADIUS, arg)
    elif kind == "no":
        draw_no_sign(ctx)
    elif kind == "label":
        size = common_size(ctx, [word(n) for n in PHASE_LABELS], 25, "semibold", w - 10)
        text(ctx, word(arg), w / 2, h / 2 - 2, size, "semibold", BLACK, align="center",
             valign="middle")
    elif kind == "arrow":
        draw_arrow(ctx, w, h, arg == "left")
    elif kind == "castle":
        draw_castle(ctx, int(arg))
    elif kind in ("farm", "quarry"):
        draw_farm(ctx, kind, arg)
    elif kind == "post":
        draw_trading_post(ctx, arg)
    elif kind == "sky":
        draw_sky_tower(ctx)
    elif kind == "camp":
        draw_camp(ctx, arg)
    else:
        raise ValueError(name)


# A spot's rings, from the outside in: a dark edge that stands out from every terrain, then,
# where the bunny's colour is dark too, a light ring that stands out from the bunny's colour.
SPOT_EDGE = (22, 16, 18)
SPOT_LIGHT_RING = WHITE
SPOT_EDGE_RADIUS, SPOT_RING_RADIUS, SPOT_BODY_RADIUS = 17.2, 15.4, 13.4
# The least contrast (as the ratio of relative luminances plus 0.05, 1 to 21) between a spot's
# outer edge and every terrain, and between the ring that holds the bunny's colour and that
# colour: 3, the contrast asked of the parts of a user interface that must be made out.
SPOT_CONTRAST = 3.0


def relative_luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((relative_luminance(a), relative_luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def spot_rings(name):
    """The rings round a spot's body, outermost first."""
    if contrast(SPOT_EDGE, BUNNY[name]) >= SPOT_CONTRAST:
        return [SPOT_EDGE]
    return [SPOT_EDGE, SPOT_LIGHT_RING]


def spot_contrast_faults():
    """Every pair of a spot and a colour it must stand out from that it does not, as text."""
    faults = []
    for name, body in BUNNY.items():
        rings = spot_rings(name)
        for terrain, colour in TERRAIN.items():
            if contrast(rings[0], colour) < SPOT_CONTRAST:
                faults.append("%s spot on %s: %.2f" % (name, terrain, contrast(rings[0], colour)))
        if contrast(rings[-1], body) < SPOT_CONTRAST:
            faults.append("%s spot's inner ring: %.2f" % (name, contrast(rings[-1], body)))
    return faults


def draw_spot(ctx, name):
    # A token: the bunny's colour, flat inside, in rings that set it off from the ground and from
    # its own colour.
    c = SPOT / 2
    for colour, radius in zip(spot_rings(name) + [BUNNY[name]],
                              (SPOT_EDGE_RADIUS, SPOT_RING_RADIUS, SPOT_BODY_RADIUS)):
        rgb(ctx, colour)
        ctx.arc(c, c, radius, 0, 2 * math.pi)
        ctx.fill()
    if len(spot_rings(name)) == 1:  # the bunny's colour up to the edge
        rgb(ctx, BUNNY[name])
        ctx.arc(c, c, SPOT_RING_RADIUS, 0, 2 * math.pi)
        ctx.fill()
    # A soft highlight in the upper left, leaving the centre in the exact colour.
    hl = cairo.RadialGradient(c - 6, c - 7, 0, c - 6, c - 7, 7)
    hl.add_color_stop_rgba(0, 1, 1, 1, 0.45 if name != "black" else 0.35)
    hl.add_color_stop_rgba(1, 1, 1, 1, 0)
    ctx.set_source(hl)
    ctx.arc(c, c, SPOT_BODY_RADIUS, 0, 2 * math.pi)
    ctx.fill()


def draw_half_disc(ctx, cx, base, r, name):
    """A half disc standing on its flat side; base is the y of the flat side."""
    rim = (70, 70, 70) if name == "black" else OUTLINE
    rgb(ctx, rim)
    ctx.arc(cx, base + 1.2, r + 1.6, math.pi, 2 * math.pi)
    ctx.close_path()
    ctx.fill()
    rgb(ctx, BUNNY[name])
    ctx.arc(cx, base, r, math.pi, 2 * math.pi)
    ctx.close_path()
    ctx.fill()


def draw_no_sign(ctx):
    c = NO_SIGN[2] / 2
    ctx.set_line_cap(cairo.LINE_CAP_BUTT)
    # White halo so the sign reads on red and dark ground alike.
    rgb(ctx, WHITE, 0.85)
    ctx.set_line_width(8.5)
    ctx.arc(c, c, 13.5, 0, 2 * math.pi)
    ctx.stroke()
    d = 13.5 / math.sqrt(2)
    ctx.set_line_width(8.5)
    ctx.move_to(c - d, c - d)
    ctx.line_to(c + d, c + d)
    ctx.stroke()
    rgb(ctx, (214, 18, 18))
    ctx.set_line_width(5)
    ctx.arc(c, c, 13.5, 0, 2 * math.pi)
    ctx.stroke()
    ctx.move_to(c - d, c - d)
    ctx.line_to(c + d, c + d)
    ctx.stroke()


def draw_arrow(ctx, w, h, left):
    ctx.save()
    if not left:
        ctx.translate(w, 0)
        ctx.scale(-1, 1)
    rgb(ctx, BLACK)
    # Shaft: five whole pixel rows, 8..12, centred on the tile's middle (10.5).
    ctx.rectangle(24, 8, w - 26, 5)
    ctx.fill()
    # Head.
    ctx.move_to(1, 10.5)
    ctx.line_to(30, 0.5)
    ctx.line_to(25, 10.5)
    ctx.line_to(30, 20.5)
    ctx.close_path()
    ctx.fill()
    # Tail: a notch of feathers.
    ctx.move_to(w - 12, 8)
    ctx.line_to(w - 2, 3)
    ctx.line_to(w - 2, 18)
    ctx.line_to(w - 12, 13)
    ctx.close_path()
    ctx.fill()
    ctx.restore()


def castle_path(ctx):
    """The city wall's line in the 60 x 58 tile (drawn at (5, 4) of a territory, so the tile's
    (12, 12) to (47, 47) is the bunny spot), with a notch that leaves the resource letter free."""
    L, T, R, B = CITY_WALL
    n = 9.5
    ctx.new_path()
    ctx.move_to(L, T + n)
    ctx.line_to(L + n, T + n)
    ctx.line_to(L + n, T)
    ctx.line_to(R, T)
    ctx.line_to(R, B)
    ctx.line_to(L, B)
    ctx.close_path()


CITY_WALL = (8.5, 9.5, 51.5, 50.5)  # left, top, right, bottom of the wall's middle line
# Where a city's towers stand, by level: the foot of each tower's middle, in tile coordinates.
CITY_TOWERS = {
    1: [(51.5, 22.0)],
    2: [(51.5, 22.0), (8.5, 57.0)],
    3: [(51.5, 22.0), (8.5, 57.0), (51.5, 57.0)],
}


def draw_castle(ctx, level):
    """A city: a palisade of stakes with one watchtower at level 1; a stone wall with two and
    then three roofed towers at levels 2 and 3."""
    ctx.set_line_join(cairo.LINE_JOIN_MITER)
    castle_path(ctx)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(8)
    ctx.stroke_preserve()
    if level == 1:
        rgb(ctx, PALISADE)
        ctx.set_line_width(5.5)
        ctx.stroke_preserve()
        rgb(ctx, PALISADE_DARK)  # the stakes' gaps, across the wall
        ctx.set_line_width(5.5)
        ctx.set_dash([1, 3])
        ctx.stroke()
        ctx.set_dash([])
    else:
        rgb(ctx, STONE)
        ctx.set_line_width(5.5)
        ctx.stroke_preserve()
        rgb(ctx, STONE_SHADE)  # the joints of the stones, across the wall
        ctx.set_line_width(5.5)
        ctx.set_dash([1, 5])
        ctx.stroke()
        ctx.set_dash([])
    for x, foot in CITY_TOWERS[level]:
        draw_tower(ctx, x, foot, wood=level == 1)


def draw_tower(ctx, x, foot, wood):
    """A round tower seen from the side, its foot's middle at (x, foot): body, cone roof."""
    w, h, roof_w, roof_h = 12.0, 11.0, 15.0, 10.0
    body = PALISADE if wood else STONE
    top = foot - h
    rounded_rect(ctx, x - w / 2, top, w, h, 1.5)
    rgb(ctx, OUTLINE)
    ctx.set_line_width(2)
    ctx.stroke_preserve()
    rgb(ctx, body)
    ctx.fill()
    fill_rect(ctx, x - 1.5, foot - 5, 3, 5, OUTLINE)  # the door
    ctx.move_to(x, top - roof_h)
    ctx.line_to(x + roof_w / 2, top + 0.5)
    ctx.line_to(x - roof_w / 2, top + 0.5)
    ctx.close_path()
    rgb(ctx, OUTLINE)
    ctx.set_line_width(2)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.stroke_preserve()
    rgb(ctx, WOOD_ROOF if wood else ROOF)
    ctx.fill()


# Markers: the bottom-right part of a territory, the concave cut round the bunny spot.
# Geometry in territory coordinates: the spot's centre is (34.5, 33.5), radius 17.5.
SPOT_CENTRE = (SPOT_OFFSET[0] + SPOT / 2, SPOT_OFFSET[1] + SPOT / 2)
CUT_RADIUS = 20.0
HALF_DISC_RADIUS = 15.0
MARKER_BOX = (22.0, 21.0, 67.0, 64.0)  # left, top, right, bottom: 2 px clear of the grid lines
CORNER_LABEL = (64.0, 61.0)  # right edge and baseline of the corner label, territory coords
MARK_WIDTH = 24  # the widest a corner label may be


def marker_path(ctx, offset):
    """The marker outline in tile coordinates, for a tile drawn at offset (ox, oy) of a
    territory."""
    ox, oy = offset
    L, T, R, B = (MARKER_BOX[0] - ox, MARKER_BOX[1] - oy, MARKER_BOX[2] - ox, MARKER_BOX[3] - oy)
    cx, cy = SPOT_CENTRE[0] - ox, SPOT_CENTRE[1] - oy
    r = CUT_RADIUS
    k = 4.0  # outer corner radius
    # Where the cut meets the box's left and top edges.
    y_left = cy + math.sqrt(r * r - (cx - L) ** 2)
    x_top = cx + math.sqrt(r * r - (cy - T) ** 2)
    ctx.new_path()
    ctx.move_to(x_top, T)
    ctx.line_to(R - k, T)
    ctx.arc(R - k, T + k, k, -math.pi / 2, 0)
    ctx.line_to(R, B - k)
    ctx.arc(R - k, B - k, k, 0, math.pi / 2)
    ctx.line_to(L + k, B)
    ctx.arc(L + k, B - k, k, math.pi / 2, math.pi)
    ctx.line_to(L, y_left)
    a0 = math.atan2(y_left - cy, L - cx)
    a1 = math.atan2(T - cy, x_top - cx)
    ctx.arc_negative(cx, cy, r, a0, a1)
    ctx.close_path()


def to_tile(offset, x, y):
    return x - offset[0], y - offset[1]


def fill_marker(ctx, offset, body, edge):
    marker_path(ctx, offset)
    ctx.save()
    ctx.clip_preserve()
    rgb(ctx, body)
    ctx.fill_preserve()
    # The edge inside the outline, so the marker stays within its box.
    rgb(ctx, edge)
    ctx.set_line_width(3)
    ctx.stroke()
    ctx.restore()


def corner_label(ctx, offset, s, colour, size=13):
    x, y = to_tile(offset, *CORNER_LABEL)
    text(ctx, s, x, y, size, "bold", colour, align="right", width=MARK_WIDTH)


def arm_label(ctx, offset, s, colour, size=12):
    """Small label at the left end of the marker's bottom arm, where the arm is deepest."""
    x, y = to_tile(offset, MARKER_BOX[0] + 2.5, CORNER_LABEL[1])
    text(ctx, s, x, y, size, "bold", colour, align="left", width=MARK_WIDTH - 6)


# The corner of a marker where its picture goes, in territory coordinates.
MARKER_CORNER = (56.5, 53.0)


def draw_product(ctx, cx, cy, product):
    """What a farm, quarry or trading post yields, about 14 pixels across, centred on (cx, cy)."""
    ctx.save()
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_width(1.2)
    if product == "wood":  # a fir tree
        fill_rect(ctx, cx - 1, cy + 4, 2, 3, FOREST_TRUNK)
        ctx.move_to(cx, cy - 7.5)
        ctx.line_to(cx + 5.5, cy + 4.5)
        ctx.line_to(cx - 5.5, cy + 4.5)
        ctx.close_path()
        rgb(ctx, FOREST_DARK)
        ctx.fill_preserve()
        rgb(ctx, OUTLINE)
        ctx.stroke()
    elif product == "fish":
        ctx.save()
        ctx.translate(cx - 1, cy)
        ctx.scale(6.0, 3.6)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.move_to(cx + 4, cy)
        ctx.line_to(cx + 8, cy - 3.5)
        ctx.line_to(cx + 8, cy + 3.5)
        ctx.close_path()
        rgb(ctx, FISH)
        ctx.fill_preserve()
        rgb(ctx, OUTLINE)
        ctx.stroke()
        ctx.arc(cx - 4, cy - 0.8, 0.9, 0, 2 * math.pi)
        ctx.fill()
    elif product == "carrot":
        ctx.move_to(cx - 6, cy + 6)
        ctx.line_to(cx + 1, cy - 3)
        ctx.line_to(cx + 4, cy)
        ctx.close_path()
        rgb(ctx, CARROT)
        ctx.fill_preserve()
        rgb(ctx, OUTLINE)
        ctx.stroke()
        rgb(ctx, CARROT_TOP)
        ctx.set_line_width(1.6)
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for dx, dy in ((1.5, -6.5), (4.5, -5.0), (6.0, -2.0)):
            ctx.move_to(cx + 2.5, cy - 1.5)
            ctx.line_to(cx + dx + 1, cy + dy)
        ctx.stroke()
    elif product == "stone":  # three blocks
        for bx, by in ((-6.5, 0.5), (0.5, 0.5), (-3, -5.5)):
            rounded_rect(ctx, cx + bx, cy + by, 6, 5.5, 1)
            rgb(ctx, STONE)
            ctx.fill_preserve()
            rgb(ctx, OUTLINE)
            ctx.stroke()
    elif product == "pearl":
        g = cairo.RadialGradient(cx - 2, cy - 2, 0.5, cx, cy, 6.5)
        g.add_color_stop_rgb(0, 1, 1, 1)
        g.add_color_stop_rgb(0.7, 0.88, 0.88, 0.92)
        g.add_color_stop_rgb(1, 0.68, 0.68, 0.74)
        ctx.set_source(g)
        ctx.arc(cx, cy, 6.2, 0, 2 * math.pi)
        ctx.fill()
    elif product == "mushroom":  # stem and cap
        cx -= 0.5
        rgb(ctx, (238, 222, 196))
        rounded_rect(ctx, cx - 2.2, cy - 1, 4.4, 7, 1.5)
        ctx.fill()
        rgb(ctx, (200, 112, 50))
        ctx.move_to(cx - 7.2, cy + 0.5)
        ctx.curve_to(cx - 7.2, cy - 8, cx + 7.2, cy - 8, cx + 7.2, cy + 0.5)
        ctx.close_path()
        ctx.fill()
        rgb(ctx, (250, 232, 205))
        for dx, dy in ((-3.3, -2.2), (2.2, -4.0), (3.6, -0.9)):
            ctx.arc(cx + dx, cy + dy, 1.0, 0, 2 * math.pi)
            ctx.fill()
    elif product == "spice":
        rgb(ctx, (250, 206, 30))
        ctx.move_to(cx, cy - 6.5)
        ctx.line_to(cx + 6.5, cy + 5)
        ctx.line_to(cx - 6.5, cy + 5)
        ctx.close_path()
        ctx.fill()
    ctx.restore()


def draw_farm(ctx, kind, arg):
    """Farms of the three resources are white, with their product and its letter; the luxury
    farms and the quarries are black, with their product, a quarry's with its number too."""
    off = MARKER_OFFSET
    cx, cy = to_tile(off, *MARKER_CORNER)
    if kind == "farm" and arg in ("wood", "fish", "carrot"):
        fill_marker(ctx, off, WHITE, (40, 40, 40))
        draw_product(ctx, cx, cy, arg)
        arm_label(ctx, off, word(arg + " letter"), BLACK, 12)
        return
    fill_marker(ctx, off, (14, 14, 14), (225, 225, 225))
    if kind == "quarry":
        draw_product(ctx, cx, cy, "stone")
        arm_label(ctx, off, word("quarry letter") + arg, WHITE, 12)
        return
    draw_product(ctx, cx, cy + 1.5, arg)


def draw_trading_post(ctx, arg):
    """Black, with a white badge in the corner that shows what it trades, "TP" on the arm."""
    off = POST_OFFSET
    fill_marker(ctx, off, (14, 14, 14), (225, 225, 225))
    x, y = to_tile(off, 48.0, 45.0)
    rounded_rect(ctx, x, y, 17, 17, 3)
    rgb(ctx, WHITE)
    ctx.fill()
    draw_product(ctx, x + 8.5, y + 8.5, arg)
    arm_label(ctx, off, word("post mark"), WHITE)


def draw_sky_tower(ctx):
    """Sky blue, with a slender tower under a beacon and "ST" on the arm."""
    off = POST_OFFSET
    fill_marker(ctx, off, SKY_BLUE, (30, 70, 110))
    cx, cy = to_tile(off, *MARKER_CORNER)
    ctx.move_to(cx - 4, cy + 8)
    ctx.line_to(cx - 1.8, cy - 5)
    ctx.line_to(cx + 1.8, cy - 5)
    ctx.line_to(cx + 4, cy + 8)
    ctx.close_path()
    rgb(ctx, STONE)
    ctx.fill_preserve()
    rgb(ctx, OUTLINE)
    ctx.set_line_width(1.2)
    ctx.stroke()
    rgb(ctx, (250, 210, 40))
    ctx.arc(cx, cy - 7.5, 2.8, 0, 2 * math.pi)
    ctx.fill_preserve()
    rgb(ctx, OUTLINE)
    ctx.stroke()
    arm_label(ctx, off, word("tower mark"), (10, 40, 80))


def draw_camp(ctx, arg):
    """Canvas, with "Cm" in the corner and the bunny's tent where its spot would stand: camps
    stand only on territories nobody owns."""
    off = MARKER_OFFSET
    fill_marker(ctx, off, CANVAS, (90, 66, 40))
    corner_label(ctx, off, word("camp mark"), INK, 12)
    if arg != "blank":
        x, y = to_tile(off, SPOT_CENTRE[0], SPOT_CENTRE[1] + 7.5)
        draw_half_disc(ctx, x, y, HALF_DISC_RADIUS, arg)


# ---------------------------------------------------------------------------------------------
# Icon (107) and bunny pictures (140 to 143)

def draw_icon(ctx, size, snap=True):
    """A board tile (four territories in the board's frame colour) with the red bunny on it.
    Laid out in a 64-unit design box; at small sizes every edge is snapped to whole pixels."""
    u = size / 64.0

    def px(v):
        return round(v * u) if snap else v * u

    outer, inner = px(2), px(5.5)
    mid_a, mid_b = px(30.5), px(33.5)  # the grid cross
    if mid_b - mid_a < 1:
        mid_b = mid_a + 1
    rounded_rect(ctx, outer, outer, size - 2 * outer, size - 2 * outer, 12 * u)
    rgb(ctx, MAROON)
    ctx.fill()
    ctx.save()
    rounded_rect(ctx, inner, inner, size - 2 * inner, size - 2 * inner, 9 * u)
    ctx.clip()
    far = size - inner
    quads = [(inner, inner, mid_a, mid_a, TERRAIN["Plains"]),
             (mid_b, inner, far, mid_a, TERRAIN["Water"]),
             (inner, mid_b, mid_a, far, TERRAIN["Forest"]),
             (mid_b, mid_b, far, far, TERRAIN["Plains"])]
    for x0, y0, x1, y1, col in quads:
        fill_rect(ctx, x0, y0, x1 - x0, y1 - y0, col)
    ctx.restore()
    # The bunny, big enough to read at 32 pixels.
    bunny_head(ctx, size * 0.10, size * 0.13, size * 0.80, "red",
               outline_width=2.6 if size <= 48 else 2.2, simple=size <= 32)


def draw_bunny_picture(ctx, name):
    fill_rect(ctx, 0, 0, 52, 54, DIALOG_GREY)
    bunny_head(ctx, -1, 0, 54, name, outline_width=2.0)


# ---------------------------------------------------------------------------------------------
# PNG output: always 8-bit RGBA (cairo itself would write RGB for opaque pictures).

def write_png(surface, path):
    surface.flush()
    w, h, stride = surface.get_width(), surface.get_height(), surface.get_stride()
    data = bytes(surface.get_data())
    raw = bytearray()
    for y in range(h):
        src = data[y * stride:y * stride + w * 4]
        row = bytearray(w * 4)
        # cairo keeps B, G, R, A (premultiplied) in memory on little-endian machines.
        row[0::4] = src[2::4]
        row[1::4] = src[1::4]
        row[2::4] = src[0::4]
        row[3::4] = src[3::4]
        for i in range(3, w * 4, 4):
            a = row[i]
            if a == 255:
                continue
            if a == 0:
                row[i - 3:i] = b"\0\0\0"
                continue
            for j in range(i - 3, i):
                row[j] = min(255, (row[j] * 255 + a // 2) // a)
        raw += b"\0" + row

    def chunk(kind, payload):
        body = kind + payload
        return struct.pack(">I", len(payload)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def new_surface(w, h):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return surface, cairo.Context(surface)


# The scales at which the board picture and the atlas are written: the program picks the 2x
# pictures on screens that show its window at 1.5 times or more.
SCALES = (1, 2)


def scaled_name(name, scale):
    """board.png at scale 1, board-2x.png at scale 2."""
    return name if scale == 1 else name.replace(".png", "-%dx.png" % scale)


def write_scaled(out, name, w, h, draw):
    """Draws a w x h picture with draw(ctx) at every scale of SCALES and writes each; returns
    the surface of scale 1."""
    first = None
    for scale in SCALES:
        surface, ctx = new_surface(w * scale, h * scale)
        ctx.scale(scale, scale)
        draw(ctx)
        write_png(surface, os.path.join(out, scaled_name(name, scale)))
        first = first or surface
    return first


# ---------------------------------------------------------------------------------------------
# Contact sheet: the board, the atlas at 2x, and a board with every picture drawn at its place.

def blit(ctx, src, sx, sy, sw, sh, dx, dy, scale=1.0, tint=None):
    ctx.save()
    ctx.translate(dx, dy)
    ctx.scale(scale, scale)
    ctx.rectangle(0, 0, sw, sh)
    ctx.clip()
    pattern = cairo.SurfacePattern(src)
    pattern.set_filter(cairo.FILTER_NEAREST)
    m = cairo.Matrix()
    m.translate(sx, sy)
    pattern.set_matrix(m)
    ctx.set_source(pattern)
    ctx.paint()
    if tint is not None:  # multiply, like an SFML sprite colour
        ctx.set_operator(cairo.OPERATOR_MULTIPLY)
        ctx.set_source_rgb(*(t / 255 for t in tint))
        ctx.rectangle(0, 0, sw, sh)
        ctx.fill()
    ctx.restore()


def sfml_text(ctx, s, x, y, size):
    """Roughly how SFML writes a text at (x, y): the baseline at y + size, the pen at x."""
    set_font(ctx, size, "regular")
    rgb(ctx, BLACK)
    ctx.move_to(x, y + size)
    ctx.show_text(s)
    ctx.new_path()


def draw_game_over(ctx, board, atlas):
    """A board in play: every building, spot and camp at the place the frame drawing puts it."""
    tiles = {t[0]: t[1:] for t in atlas_tiles()}
    blit(ctx, board, 0, 0, WINDOW_W, WINDOW_H, 0, 0)

    def put(name, cell, offset):
        x, y, w, h = tiles[name]
        ox, oy = cell_origin(cell)
        blit(ctx, atlas, x, y, w, h, ox + offset[0], oy + offset[1])

    owners = ["spot-red", "spot-black", "spot-yellow", "spot-pink"]
    cities = [cell_index(c) for c in CITIES]
    buildings = {}
    for i, cell in enumerate(cities):
        buildings[cell] = "castle-%d" % (1 + i % 3)
    extra = ["farm-wood", "farm-fish", "farm-carrot", "farm-pearl", "farm-mushroom",
             "farm-spice", "quarry-1", "quarry-2", "quarry-3", "quarry-4",
             "post-wood", "post-fish", "post-carrot", "sky-tower", "sky-tower",
             "camp-red", "camp-black", "camp-yellow", "camp-pink"]
    free = [i for i in range(100) if i not in buildings]
    for k, name in enumerate(extra):
        buildings[free[(k * 7 + 3) % len(free)]] = name
    # Sky-tower link line (drawn by the program before the pictures).
    towers = [c for c, n in buildings.items() if n == "sky-tower"]
    if len(towers) == 2:
        # As the program draws it: rounded dashes of two stripes in the bunny's colour.
        a, b = ((x + CELL_W / 2, y + CELL_H / 2) for x, y in (cell_origin(t) for t in towers))
        length = math.hypot(b[0] - a[0], b[1] - a[1])
        ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
        ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        for d in range(0, int(length) - 15, 22):
            for colour, width, shift in ((OUTLINE, 10, 0), (BUNNY["yellow"], 3, 2),
                                         (BUNNY["yellow"], 3, -2)):
                rgb(ctx, colour)
                ctx.set_line_width(width)
                sx, sy = a[0] - uy * shift, a[1] + ux * shift
                ctx.move_to(sx + ux * (d + 5), sy + uy * (d + 5))
                ctx.line_to(sx + ux * (d + 11), sy + uy * (d + 11))
                ctx.stroke()
    for cell in range(100):
        name = buildings.get(cell)
        if name:
            if name.startswith("castle"):
                put(name, cell, CASTLE_OFFSET)
            elif name.startswith(("post", "sky")):
                put(name, cell, POST_OFFSET)
            else:
                put(name, cell, MARKER_OFFSET)
        if not (name or "").startswith("camp") and (cell * 5) % 3 != 0:
            put(owners[cell % 4], cell, SPOT_OFFSET)
    # The Black panel selected (Exploration): darkened.
    blit(ctx, board, 50, 0, 164, 68, 50, 0, tint=(210, 210, 210))
    # Header numbers and the right strip, as the program writes them.
    for name, x, w, num_x in PANELS:
        sfml_text(ctx, str(len(name) + 8), num_x, FIEF_TEXT_Y, HEADER_TEXT_SIZE)
        sfml_text(ctx, "%03d" % (len(name) * 17 + 900 * (name == "pink")), num_x, SCORE_TEXT_Y,
                  HEADER_TEXT_SIZE)
    sfml_text(ctx, "3", ROUND_NUMBER_X, ROUND_NUMBER_Y, ROUND_NUMBER_SIZE)
    x, y, w, h = tiles["arrow-left"]
    blit(ctx, atlas, x, y, w, h, ROUND_ARROW[0], ROUND_ARROW[1])
    x, y, w, h = tiles["label-construction"]
    blit(ctx, atlas, x, y, w, h, PHASE_TEXT[0], PHASE_TEXT[1])
    # A disabled button (grey cover) and a hovered one (popped out, darker).
    fill_rect(ctx, BTN_X, 511, BTN_W, BTN_H, STRIP)
    ctx.save()
    ctx.translate(BTN_X - 3, 386 - 2)
    ctx.scale(1.05, 1.05)
    blit(ctx, board, BTN_X, 386, BTN_W, BTN_H, 0, 0, tint=(212, 212, 212))
    ctx.restore()
    # The "no" sign and a farm following the pointer.
    x, y, w, h = tiles["no-sign"]
    blit(ctx, atlas, x, y, w, h, 300, 420)
    x, y, w, h = tiles["farm-wood"]
    blit(ctx, atlas, x, y, w, h, 760, 250)


def render_contact_sheet(board, atlas, icons, bunnies, path):
    gap = 20
    width = WINDOW_W * 2 + gap * 3
    height = gap + WINDOW_H + gap + ATLAS_H * 2 + gap + 300
    surface, ctx = new_surface(width, height)
    fill_rect(ctx, 0, 0, width, height, (60, 60, 64))
    blit(ctx, board, 0, 0, WINDOW_W, WINDOW_H, gap, gap)
    ctx.save()
    ctx.translate(gap * 2 + WINDOW_W, gap)
    draw_game_over(ctx, board, atlas)
    ctx.restore()
    y = gap * 2 + WINDOW_H
    # Atlas at 2x on a checkerboard, tile rectangles outlined.
    for cy in range(0, ATLAS_H * 2, 16):
        for cx in range(0, ATLAS_W * 2, 16):
            shade = (150, 150, 150) if (cx // 16 + cy // 16) % 2 else (190, 190, 190)
            fill_rect(ctx, gap + cx, y + cy, 16, 16, shade)
    blit(ctx, atlas, 0, 0, ATLAS_W, ATLAS_H, gap, y, scale=2)
    x = gap * 2 + ATLAS_W * 2
    for icon in icons:
        blit(ctx, icon, 0, 0, icon.get_width(), icon.get_height(), x, y)
        x += icon.get_width() + gap
    x = gap * 2 + ATLAS_W * 2
    for b in bunnies:
        blit(ctx, b, 0, 0, 52, 54, x, y + 300, scale=2)
        x += 104 + gap
    x = gap * 2 + ATLAS_W * 2
    for b in bunnies:
        blit(ctx, b, 0, 0, 52, 54, x, y + 430)
        x += 52 + gap
    surface.write_to_png(path)


# ---------------------------------------------------------------------------------------------

def draw_board_and_atlas(out):
    """Draws the board picture and the atlas in the words of WORDS into the folder out, at every
    scale; returns both at scale 1."""
    board = write_scaled(out, "board.png", WINDOW_W, WINDOW_H, draw_board)
    atlas = write_scaled(out, "atlas.png", ATLAS_W, ATLAS_H, draw_atlas)
    return board, atlas


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--res", required=True, help="the res/ folder to write the pictures to")
    parser.add_argument("--sheet", help="also write a contact sheet PNG here, and one of the "
                        "board and atlas of each language beside it")
    parser.add_argument("--catalogue", action="append", default=[], metavar="LANGUAGE=MO",
                        help="draw the board and atlas again in this language, from its "
                        "compiled catalogue, into res/<language>/")
    args = parser.parse_args()
    out = args.res
    faults = spot_contrast_faults()
    if faults:
        raise SystemExit("generate_art: spots stand out too little (less than %g): %s"
                         % (SPOT_CONTRAST, "; ".join(faults)))

    board, atlas = draw_board_and_atlas(out)

    icons = []
    for size in (32, 48, 128, 256):
        icon, ctx = new_surface(size, size)
        draw_icon(ctx, size)
        write_png(icon, os.path.join(out, "icon-%d.png" % size))
        icons.append(icon)
    svg = cairo.SVGSurface(os.path.join(out, "icon.svg"), 256, 256)
    svg.restrict_to_version(cairo.SVG_VERSION_1_1)
    svg.set_document_unit(cairo.SVGUnit.PX)
    draw_icon(cairo.Context(svg), 256, snap=False)
    svg.finish()

    bunnies = []
    for name in ("pink", "black", "red", "yellow"):
        pic, ctx = new_surface(52, 54)
        draw_bunny_picture(ctx, name)
        write_png(pic, os.path.join(out, "bunny-%s.png" % name))
        bunnies.append(pic)

    if args.sheet:
        render_contact_sheet(board, atlas, icons, bunnies, args.sheet)

    # Every language after the pictures without words, which thus stay the same whatever the
    # languages (the SVG numbers its surfaces in the order they are made).
    global WORDS
    for language, catalogue in (item.split("=", 1) for item in args.catalogue):
        WORDS = picture_words.translated(catalogue)
        folder = os.path.join(out, language)
        os.makedirs(folder, exist_ok=True)
        board, atlas = draw_board_and_atlas(folder)
        with open(picture_words.words_file(out, language), "w", encoding="utf-8") as f:
            f.write(picture_words.listing(WORDS))
        if args.sheet:
            sheet = os.path.splitext(args.sheet)[0] + "-" + language + ".png"
            render_contact_sheet(board, atlas, [], [], sheet)
    WORDS = picture_words.english()


if __name__ == "__main__":
    sys.exit(main())
