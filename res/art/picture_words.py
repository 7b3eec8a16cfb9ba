#!/usr/bin/python3
"""The words drawn into the board picture and the sprite atlas, and their translations.

generate_art.py draws the pictures once in English and once more for every language of
po/LINGUAS, with these words taken from that language's catalogue (po/<language>.po, compiled
with msgfmt). tools/update-translations.sh gathers the words into the translators' template
(the keywords N_ and NP_), and checks that the pictures of every language were drawn with the
words its catalogue gives now: each language's folder keeps the list of words its pictures
show (words.txt), which this script writes and compares.

Usage: picture_words.py --check <res folder> <language>=<compiled catalogue> ...
Needs nothing beyond Python itself, so that the check runs where cairo is not installed.
"""

import argparse
import gettext
import os
import sys


def N_(english):
    """An English word of the pictures, for the template."""
    return (None, english)


def NP_(context, english):
    """An English word of the pictures that needs a context to be translated alike."""
    return (context, english)


# Each word by the name the drawing uses, in the order they are drawn.
WORDS = {
    # TRANSLATORS: Header of the board, left of each bunny's count of Fiefs. This and the next
    # share one type size, which shrinks until both fit the narrowest panel (about 47 pixels at
    # 17 pixels high).
    "fiefs": NP_("header", "Fiefs"),
    # TRANSLATORS: Header of the board, left of each bunny's score.
    "score": NP_("header", "Score"),
    # TRANSLATORS: In the box at the top right, before the number of the round.
    "round": NP_("round box", "Round"),
    # TRANSLATORS: The faces of the buttons on the right of the board. Keep them short: all of
    # them share one type size, which shrinks until the longest fits a button 180 pixels wide,
    # from 21 down to 12 pixels high.
    "end phase": NP_("button face", "End phase"),
    "add city": NP_("button face", "Add city"),
    "add farm": NP_("button face", "Add farm"),
    "add post": NP_("button face", "Add tr.post"),
    "add tower": NP_("button face", "Add sky twr"),
    "add camp": NP_("button face", "Add camp"),
    "remove": NP_("button face", "Remove bld."),
    "exit": NP_("button face", "Exit"),
    # TRANSLATORS: Title of the key to the letters printed on the board.
    "key": N_("On the board"),
    "wood": N_("Wood"),
    "fish": N_("Fish"),
    "carrot": N_("Carrot"),
    # TRANSLATORS: In the key, beside the stone wall drawn between two territories.
    "wall": NP_("key", "Wall"),
    # TRANSLATORS: One capital letter each, printed on the territories that produce the
    # resource and on its farms and trading posts; the key explains them. Give the three
    # resources three different letters, such as the first of each word.
    "wood letter": NP_("resource letter", "W"),
    "fish letter": NP_("resource letter", "F"),
    "carrot letter": NP_("resource letter", "C"),
    # TRANSLATORS: One letter for a quarry, printed on its marker before the number 1 to 4.
    "quarry letter": NP_("marker", "S"),
    # TRANSLATORS: Two letters on the marker of a trading post, of a sky tower, of a camp.
    "post mark": NP_("marker", "TP"),
    "tower mark": NP_("marker", "ST"),
    "camp mark": NP_("marker", "Cm"),
    # TRANSLATORS: The two phases of a round, shown under the round number, and what shows there
    # once the game is over; the three share one type size, which shrinks until the longest
    # fits 165 pixels.
    "exploration": NP_("phase", "Exploration"),
    "construction": NP_("phase", "Construction"),
    "game over": NP_("phase", "Game over"),
}


def english():
    """Every word in English."""
    return {name: text for name, (_, text) in WORDS.items()}


def translated(catalogue_path):
    """Every word as the compiled catalogue at this path gives it; English where it has none."""
    with open(catalogue_path, "rb") as f:
        catalogue = gettext.GNUTranslations(f)
    return {
        name: catalogue.pgettext(context, text) if context else catalogue.gettext(text)
        for name, (context, text) in WORDS.items()
    }


def listing(words):
    """The words file: one word a line, its name, a tab, the word drawn."""
    return "".join("%s\t%s\n" % (name, words[name]) for name in WORDS)


def words_file(res, language):
    return os.path.join(res, language, "words.txt")


def check(res, catalogues):
    """True when every language that has pictures drew them with its catalogue's words."""
    good = True
    for language, path in catalogues.items():
        listed = words_file(res, language)
        if not os.path.isdir(os.path.join(res, language)):
            continue  # no pictures of its own: the English ones are shown
        expected = listing(translated(path))
        try:
            with open(listed, encoding="utf-8") as f:
                drawn = f.read()
        except OSError:
            drawn = ""
        if drawn != expected:
            print("res/%s: its pictures show other words than po/%s.po gives; run "
                  "tools/render-art.sh" % (language, language))
            good = False
    return good


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", metavar="RES", required=True)
    parser.add_argument("catalogues", nargs="*", metavar="LANGUAGE=CATALOGUE")
    args = parser.parse_args()
    catalogues = dict(item.split("=", 1) for item in args.catalogues)
    return 0 if check(args.check, catalogues) else 1


if __name__ == "__main__":
    sys.exit(main())
