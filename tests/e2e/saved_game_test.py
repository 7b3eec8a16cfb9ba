"""The saved game in the real program: a game killed in the middle resumes as it was, a first sky
tower waiting for its partner included, and a slip is taken back with Ctrl+Z, an ended phase
included, leaving the window as it was before."""

import os
import shutil
import signal
import subprocess
import tempfile
import unittest

import screen
from program import ProgramRun

END_PHASE = "Are you sure you want to end the current phase?"
RESUME = "Do you want to resume the unfinished game?"


def same_picture(a, b, rectangle):
    x, y, width, height = rectangle
    return all(a.pixel(x + dx, y + dy) == b.pixel(x + dx, y + dy)
               for dy in range(height) for dx in range(width))


class SavedGame(unittest.TestCase):
    def setUp(self):
        # A state folder of each test's own: the games of one test are not offered to another.
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder, True)
        os.environ["XDG_STATE_HOME"] = folder
        self.saved = os.path.join(folder, "quendrel-companion-app", "current-game.txt")

    def saved_game(self):
        """What the saved game holds, as the program reads it: the lines of record_check."""
        result = subprocess.run([os.environ["QUENDREL_RECORD_CHECK"], self.saved],
                                capture_output=True, text=True)
        return result.stdout.splitlines()

    def wait_for_saved(self, check, what):
        if not screen.wait_until(lambda: check(self.saved_game()), 10, step=0.05):
            raise AssertionError(f"the saved game does not hold {what}: {self.saved_game()}")

    def start(self):
        run = ProgramRun()
        self.addCleanup(run.stop)
        return run

    def settled_shot(self, run):
        """A screenshot once two in a row agree: the window has drawn what it was told."""
        previous = run.view().shot
        for _ in range(50):
            current = run.view().shot
            if same_picture(previous, current, (0, 0, 1000, 800)):
                return current
            previous = current
        raise AssertionError("the window does not settle")

    def answer_resume(self, run, button):
        message = run.ui.wait_for_message()
        self.assertTrue(message.text.startswith(RESUME), message.text)
        self.assertTrue(message.press(button))
        run.ui.wait_until_closed(message)

    def kill_and_resume(self, run, resumed_check):
        """Kills the program, starts it again and resumes: the window must show what it showed."""
        before = self.settled_shot(run)
        os.kill(run.process.pid, signal.SIGKILL)
        run.process.wait()
        resumed = self.start()
        self.answer_resume(resumed, "Yes")
        resumed.wait_for_view(resumed_check, "the resumed game")
        self.assertTrue(same_picture(before, self.settled_shot(resumed), (0, 0, 1000, 800)),
                        "the resumed window differs from the one killed")
        return resumed

    def test_a_killed_game_resumes_as_it_was(self):
        run = self.start()
        for cell in ["a1", "a2", "b5"]:
            run.click_cell(cell)
        run.window.click(*run.layout.header_centre("black"))
        run.click_cell("j10")
        run.click_button("btnendphasey")
        run.answer(END_PHASE, "Yes")
        run.wait_for_view(lambda v: v.shows("black spot", "j10"), "Black's spot on J10")
        self.kill_and_resume(run, lambda v: v.shows("black spot", "j10"))

    def test_a_waiting_sky_tower_survives_a_kill(self):
        run = self.start()
        for cell in ["a1", "a3"]:  # two Fiefs of Red
            run.click_cell(cell)
        run.wait_for_view(lambda v: v.shows("red spot", "a3"), "Red's spot on A3")
        run.click_button("btnendphasey")
        run.answer(END_PHASE, "Yes")
        city = run.layout.strip_button("btnaddcityy")
        run.wait_for_view(lambda v: not v.greyed(city), "the building buttons usable")
        run.click_button("btnaddskytowery")
        run.click_cell("a1")
        run.wait_for_view(lambda v: v.shows("sky tower", "a1") and v.greyed(city),
                          "the first tower waiting, the sky tower tool in hand")
        self.wait_for_saved(lambda lines: lines[:1] == ["whole 3 1"] and "waiting A1" in lines,
                            "the waiting tower on A1")
        resumed = self.kill_and_resume(run, lambda v: v.shows("sky tower", "a1"))

        # The next click pairs it, and the tool is put down.
        resumed.click_cell("a3")
        resumed.wait_for_view(lambda v: v.shows("sky tower", "a3") and not v.greyed(city),
                              "the pair of towers, the tool put down")
        self.wait_for_saved(lambda lines: lines[:1] == ["whole 4 1"] and
                            not any(line.startswith("waiting") for line in lines),
                            "the pair and no waiting tower")

    def test_a_slip_is_taken_back_with_ctrl_z(self):
        run = self.start()
        run.click_cell("c3")
        run.wait_for_view(lambda v: v.shows("red spot", "c3"), "Red's spot on C3")
        before = self.settled_shot(run)

        run.click_cell("d4")  # the slip
        run.wait_for_view(lambda v: v.shows("red spot", "d4"), "Red's spot on D4")
        run.window.key("ctrl+z")
        run.wait_for_view(lambda v: v.cell_as_printed("d4"), "D4 given back")
        # Once the note of what undo took back has gone, the window is as it was.
        self.assertTrue(screen.wait_until(
            lambda: same_picture(before, self.settled_shot(run), (0, 0, 1000, 800)), 20.0,
            step=0.2))

        # An ended phase taken back: the building buttons grey again, the round label as before.
        run.click_button("btnendphasey")
        run.answer(END_PHASE, "Yes")
        rectangle = run.layout.strip_button("btnaddcityy")
        run.wait_for_view(lambda v: not v.greyed(rectangle), "the building buttons usable")
        run.window.key("ctrl+z")
        run.wait_for_view(lambda v: v.greyed(rectangle), "the building buttons greyed again")
        self.assertTrue(screen.wait_until(
            lambda: same_picture(before, self.settled_shot(run), (0, 0, 1000, 800)), 20.0,
            step=0.2))

        # And made again.
        run.window.key("ctrl+y")
        run.wait_for_view(lambda v: not v.greyed(rectangle), "the phase ended again")


if __name__ == "__main__":
    unittest.main()
