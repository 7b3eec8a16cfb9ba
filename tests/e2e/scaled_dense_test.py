"""On a 3840 by 2160 screen at desktop scale 2 the window is twice the layout's size, its picture
halved matches the layout's picture, its texts are drawn at their size on the screen, and a
question is centred over it."""

import os
import unittest

import scaled_window
import screen

SHOTS = os.environ.get("QUENDREL_SHOTS")
INK_DARK = 100  # a pixel of a letter's body: darker than this
PAPER = 230  # a pixel of the paper behind it: lighter than this; between them a soft edge
# Inside the round number's box, its frame left out: (x, y, width, height) in layout pixels.
ROUND_NUMBER_BOX = (946, 17, 29, 28)


def lightness(colour):
    r, g, b = colour
    return 0.299 * r + 0.587 * g + 0.114 * b


def ink_and_edge(picture, box):
    """How many pixels of the box are ink, and how many are the soft edges of the ink."""
    x0, y0, width, height = box
    shades = [lightness(picture.pixel(x, y))
              for y in range(y0, y0 + height) for x in range(x0, x0 + width)]
    return (sum(shade < INK_DARK for shade in shades),
            sum(INK_DARK <= shade < PAPER for shade in shades))


def halved_difference(large, small):
    """The mean difference, 0..255, of the large picture's 2 x 2 blocks from the small one's
    pixels, over every third pixel each way."""
    differences = []
    for y in range(0, small.height, 3):
        for x in range(0, small.width, 3):
            halved = [sum(large.pixel(2 * x + dx, 2 * y + dy)[k] for dx in (0, 1)
                          for dy in (0, 1)) / 4 for k in range(3)]
            differences.append(sum(abs(halved[k] - small.pixel(x, y)[k]) for k in range(3)) / 3)
    return sum(differences) / len(differences)


class Dense(unittest.TestCase):
    def test_twice_as_large_sharp_and_questions_centred(self):
        # The window at scale 1 first, on the same screen: the picture to match.
        screen.xdotool("mousemove", 0, 0)
        normal = scaled_window.ScaledRun()
        try:
            self.assertEqual(normal.size(), (1000, 800))
            small = normal.shot()
        finally:
            normal.stop()

        run = self.run_ = scaled_window.ScaledRun({"GDK_SCALE": "2"})
        self.addCleanup(run.stop)
        self.assertEqual(run.size(), (2000, 1600))
        shot = screen.wait_until(lambda: run.shot(), 5)
        if SHOTS:
            os.system(f"import -window root {SHOTS}/dense.png")
            shot.pixbuf.savev(f"{SHOTS}/dense-window.png", "png", [], [])

        # Halved, it is the picture at scale 1; the texts and edges, drawn anew at twice the
        # size, differ a little.
        difference = halved_difference(shot, small)
        print("halved difference", difference)
        self.assertLess(difference, 3.0)

        # The round number, 35 pixels high in the layout, is drawn 70 high: as much ink, four
        # times over, with soft edges a pixel wide, where a picture enlarged twice would have
        # them two pixels wide and keep the proportion of edge to ink of the small one.
        small_ink, small_edge = ink_and_edge(small, ROUND_NUMBER_BOX)
        ink, edge = ink_and_edge(shot, tuple(2 * side for side in ROUND_NUMBER_BOX))
        print("round number: ink", small_ink, ink, "edge", small_edge, edge)
        self.assertGreater(small_ink, 50)
        self.assertAlmostEqual(ink / small_ink, 4, delta=0.6)
        self.assertLess(edge / ink, 0.7 * small_edge / small_ink)

        # A question over the window: centred on it, both in device pixels.
        run.click_layout(run.layout.strip_button_centre("btnexity"))
        message = run.ui.wait_for_message()
        game = screen.client_rectangle(run.window)
        found = [w for w in screen.titled_windows() if w != run.window]
        self.assertTrue(found)
        box = screen.client_rectangle(found[0])
        if SHOTS:
            os.system(f"import -window root {SHOTS}/dense-question.png")
        game_middle = (game[0] + game[2] / 2, game[1] + game[3] / 2)
        box_middle = (box[0] + box[2] / 2, box[1] + box[3] / 2)
        self.assertLess(abs(game_middle[0] - box_middle[0]), 30, (game, box))
        self.assertLess(abs(game_middle[1] - box_middle[1]), 30, (game, box))
        message.press("No")


if __name__ == "__main__":
    unittest.main()
