"""On a 1366 by 768 laptop screen the window is made smaller so that it fits with its frame, a
short game played by clicks reaches the end of round 1, and a window the window manager resizes
to an odd size shows the layout centred in a border and takes clicks where it shows them."""

import os
import shutil
import time
import unittest

import scaled_window
import screen

END_PHASE = "Are you sure you want to end the current phase?"
SHOTS = os.environ.get("QUENDREL_SHOTS")
STRIP = (184, 175, 175)


class Laptop(unittest.TestCase):
    def setUp(self):
        # Each test starts a new game: no game left from the one before to resume.
        shutil.rmtree(os.path.dirname(scaled_window.SAVED_GAME), ignore_errors=True)
        self.run_ = scaled_window.ScaledRun()
        self.addCleanup(self.run_.stop)

    def save_shot(self, name):
        if SHOTS:
            screen.xdotool("mousemove", 0, 0)
            os.system(f"import -window root {SHOTS}/{name}.png")

    def test_fits_and_plays_a_round(self):
        run = self.run_
        x, y, width, height = screen.client_rectangle(run.window)
        left, right, top, bottom = scaled_window.frame_extents(run.window)
        ax, ay, aw, ah = scaled_window.work_area()
        self.assertGreaterEqual(x - left, ax)
        self.assertGreaterEqual(y - top, ay)
        self.assertLessEqual(x + width + right, ax + aw)
        self.assertLessEqual(y + height + bottom, ay + ah)
        self.assertLess(height, 800)
        self.assertAlmostEqual(width / height, 1000 / 800, delta=0.01)

        # Red takes A1, A2 (one Fief) and J10; Black I1.
        for cell in ("a1", "a2", "j10"):
            run.click_cell(cell)
        run.click_layout(run.layout.header_centre("black"))
        run.click_cell("i1")
        self.assertTrue(screen.wait_until(
            lambda: len(scaled_window.check_record()["own"]) == 4, 10))
        self.save_shot("laptop")
        for _ in range(2):
            run.click_layout(run.layout.strip_button_centre("btnendphasey"))
            run.answer_yes(END_PHASE)
        record = screen.wait_until(
            lambda: (lambda r: r if r["round"] == 2 else None)(scaled_window.check_record()), 10)
        self.assertIsNotNone(record, "round 1 did not end")
        self.assertEqual(record["own"], {"A1": "red", "A2": "red", "J10": "red", "I1": "black"})
        self.assertEqual(record["fiefs"], {"red": 2, "black": 1, "yellow": 0, "pink": 0})

    def test_an_odd_size_shows_the_layout_in_a_border_and_takes_clicks_there(self):
        run = self.run_
        screen.xdotool("windowsize", "--sync", run.window, 1237, 641)
        self.assertTrue(screen.wait_until(lambda: run.size() == (1237, 641), 10))
        # The layout, 801 by 641, stands in the middle; the strip's colour on either side.
        # A shot is None while the window is not wholly on the screen: looked for again.
        shot = screen.wait_until(lambda: (lambda s: s if s is not None and
                                          s.pixel(5, 320) == STRIP and
                                          s.pixel(1231, 320) == STRIP else None)(run.shot()), 10)
        self.assertIsNotNone(shot, "no border beside the layout")
        scale, (left, top), shown = scaled_window.fitted((1237, 641))
        self.assertEqual((left, top), (218, 0))
        forest = scaled_window.to_window((1237, 641), run.layout.terrain_point("a1"))
        self.assertEqual(shot.pixel(*forest), (21, 130, 13))
        run.click_cell("e5")
        self.assertTrue(screen.wait_until(
            lambda: scaled_window.check_record()["own"] == {"E5": "red"}, 10))
        time.sleep(0.3)
        self.save_shot("odd-size")


if __name__ == "__main__":
    unittest.main()
