"""The saved game on a bad day, with the real program: a second copy of it, its folder replaced
under it, a pipe or an endless device where its file should be, a folder that cannot be made,
the signals of a logout, a closed terminal and Ctrl+C, the X server gone, and the resume
question declined."""

import glob
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

import board_view
import screen
from program import ProgramRun

RESUME = "Do you want to resume the unfinished game?"
END_PHASE = "Are you sure you want to end the current phase?"
END_PROGRAM = "Are you sure you want to end the game?"
ANOTHER_COPY = ("This game cannot be saved: another copy of the program has this game open.")
REPLACED = ("This game cannot be saved: the folder was replaced while the program ran, maybe by "
            "another copy of the program.")
NOT_A_FILE = "The saved game cannot be read: it is not a file but a pipe, a device or a socket."
NO_FOLDER = "This game cannot be saved: no folder for saved games can be made."
READ_ONLY = "This game cannot be saved: the folder is read-only."
# The program's exit status when the X server went away (README).
LOST_DISPLAY = 105


class Record:
    """A saved game as the program reads it, through record_check."""

    def __init__(self, path):
        result = subprocess.run([os.environ["QUENDREL_RECORD_CHECK"], path],
                                capture_output=True, text=True)
        self.lines = result.stdout.splitlines()
        self.whole = result.returncode == 0
        words = dict(line.split(" ", 1) for line in self.lines if " " in line)
        self.moves = int(words["whole"].split()[0]) if self.whole else -1
        self.played = int(words.get("played", "-1"))
        self.owners = {line.split()[1]: line.split()[2] for line in self.lines
                       if line.startswith("own ")}


class BadDay(unittest.TestCase):
    def setUp(self):
        # A state folder of each test's own.
        self.state = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.state, True)
        os.environ["XDG_STATE_HOME"] = self.state
        self.folder = os.path.join(self.state, "quendrel-companion-app")
        self.saved = os.path.join(self.folder, "current-game.txt")

    def start(self, **arguments):
        run = ProgramRun(**arguments)
        self.addCleanup(run.stop)
        return run

    def record_once(self, check, what, path=None):
        """The saved game once the check holds of it; fails the test otherwise."""
        path = path or self.saved
        found = screen.wait_until(lambda: (lambda r: r if r.whole and check(r) else None)(
            Record(path)), 15, step=0.05)
        if found is None:
            raise AssertionError(f"the saved game does not hold {what}: {Record(path).lines}")
        return found

    def acknowledge(self, run, beginning):
        message = run.ui.wait_for_message()
        self.assertTrue(message.text.startswith(beginning), message.text)
        self.assertTrue(message.press("OK"))
        run.ui.wait_until_closed(message)

    def test_a_second_copy_is_told_and_saves_nothing(self):
        first = self.start()
        first.click_cell("a1")
        self.record_once(lambda r: r.moves == 1, "the first copy's move")
        second = self.start(other_than=[first.window.window])
        self.acknowledge(second, ANOTHER_COPY)
        second.click_cell("j10")
        second.wait_for_view(lambda v: v.shows("red spot", "j10"), "the second copy's move")
        first.click_cell("a2")
        self.record_once(lambda r: r.moves == 2, "both moves of the first copy")
        # Ended as at a logout: the second copy would save its game now, if ever.
        os.kill(second.process.pid, signal.SIGTERM)
        self.assertEqual(second.exit_status(), 0)
        record = Record(self.saved)
        self.assertEqual(record.owners, {"A1": "red", "A2": "red"})
        self.assertEqual(glob.glob(os.path.join(self.folder, "current-game*")), [self.saved])

    def test_a_copy_whose_folder_was_replaced_stops_saving_and_says_so(self):
        first = self.start()
        for cell in ["a1", "a2"]:
            first.click_cell(cell)
        self.record_once(lambda r: r.moves == 2, "the first copy's moves")
        # Deleted, and made again by a second copy, which keeps its own game there.
        shutil.rmtree(self.folder)
        second = self.start(other_than=[first.window.window])
        second.click_cell("j10")
        self.record_once(lambda r: r.owners == {"J10": "red"}, "the second copy's move")
        first.click_cell("a3")
        self.acknowledge(first, REPLACED)
        second.click_cell("j9")
        self.record_once(lambda r: r.owners == {"J10": "red", "J9": "red"},
                         "the second copy's moves, and none of the first's")
        os.kill(first.process.pid, signal.SIGTERM)
        self.assertEqual(first.exit_status(), 0)
        self.assertEqual(Record(self.saved).owners, {"J10": "red", "J9": "red"})

    def test_a_pipe_or_an_endless_device_at_the_saved_game_is_told_and_kept(self):
        for kind, make in [("pipe", os.mkfifo),
                           ("endless device", lambda path: os.symlink("/dev/zero", path))]:
            with self.subTest(kind):
                shutil.rmtree(self.folder, True)
                os.makedirs(self.folder)
                make(self.saved)
                before = os.lstat(self.saved)
                # The start neither hangs nor runs out of memory: the board shows.
                run = self.start()
                self.acknowledge(run, NOT_A_FILE)
                run.click_cell("c3")
                beside = screen.wait_until(
                    lambda: glob.glob(os.path.join(self.folder, "current-game-*.txt")), 15)
                self.assertIsNotNone(beside, "this game is not saved beside the pipe")
                self.record_once(lambda r: r.owners == {"C3": "red"}, "this game's move",
                                 beside[0])
                after = os.lstat(self.saved)
                self.assertEqual((after.st_ino, after.st_mode), (before.st_ino, before.st_mode))
                # And the close box works.
                run.window.close()
                run.answer(END_PROGRAM, "Yes")
                self.assertEqual(run.exit_status(), 0)

    def test_a_folder_that_cannot_be_made_is_told_over_the_board(self):
        with open(self.folder, "w") as blocking:
            blocking.write("a file where the folder should be")
        # ProgramRun waits for the board picture while the message stands over it.
        run = self.start()
        self.acknowledge(run, NO_FOLDER)
        run.click_cell("a1")
        run.wait_for_view(lambda v: v.shows("red spot", "a1"), "the game going on")

    def test_a_read_only_folder_still_offers_its_game_and_says_why_it_cannot_save(self):
        # A folder the superuser cannot write either: mounted read-only in a mount namespace of
        # the program's own.
        if subprocess.run(["unshare", "-m", "true"], capture_output=True).returncode != 0:
            self.skipTest("this machine makes no mount namespaces: no read-only folder to try")
        run = self.start()
        for cell in ["a1", "a2"]:
            run.click_cell(cell)
        self.record_once(lambda r: r.moves == 2, "both moves")
        os.kill(run.process.pid, signal.SIGKILL)
        run.process.wait()
        before = open(self.saved).read()
        read_only = ["unshare", "-m", "sh", "-c",
                     'mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$1"',
                     self.folder]
        resumed = self.start(launcher=read_only)
        question = resumed.ui.wait_for_message()
        self.assertTrue(question.text.startswith(RESUME), question.text)
        question.press("Yes")
        resumed.ui.wait_until_closed(question)
        self.acknowledge(resumed, READ_ONLY)
        resumed.wait_for_view(lambda v: v.shows("red spot", "a1") and v.shows("red spot", "a2"),
                              "the resumed game")
        resumed.click_cell("a3")
        resumed.wait_for_view(lambda v: v.shows("red spot", "a3"), "the game going on")
        self.assertEqual(open(self.saved).read(), before)

    def play_a_move_and_wait(self, run, cell, moves):
        """Plays a move, waits until it is saved and half a second more has been played;
        the play time saved with it and the instant it was seen saved."""
        run.click_cell(cell)
        record = self.record_once(lambda r: r.moves == moves, f"move {moves}")
        seen = time.monotonic()
        screen.wait_until(lambda: time.monotonic() >= seen + 0.5, 5)
        return record.played, seen

    def assert_play_time_kept(self, played, seen, ended):
        """The play time saved at the end covers at least the time between the saved move and
        the end: the program was open all that while."""
        after = Record(self.saved)
        self.assertTrue(after.whole, after.lines)
        self.assertGreaterEqual(after.played, played + int((ended - seen) * 1000) - 2,
                                f"play time {played} ms at the move, {after.played} ms at the end")

    def test_a_logout_a_closed_terminal_and_ctrl_c_keep_the_play_time(self):
        moves = 0
        for sent in [signal.SIGTERM, signal.SIGHUP, signal.SIGINT]:
            with self.subTest(signal.Signals(sent).name):
                run = self.start()
                if moves > 0:
                    question = run.ui.wait_for_message()
                    self.assertTrue(question.text.startswith(RESUME), question.text)
                    question.press("Yes")
                    run.ui.wait_until_closed(question)
                moves += 1
                played, seen = self.play_a_move_and_wait(run, f"a{moves}", moves)
                ended = time.monotonic()
                os.kill(run.process.pid, sent)
                self.assertEqual(run.exit_status(), 0)
                self.assert_play_time_kept(played, seen, ended)

    def test_a_logout_with_a_question_open_keeps_the_play_time(self):
        run = self.start()
        played, seen = self.play_a_move_and_wait(run, "a1", 1)
        run.click_button("btnendphasey")
        question = run.ui.wait_for_message()
        self.assertEqual(question.text, END_PHASE)
        ended = time.monotonic()
        os.kill(run.process.pid, signal.SIGTERM)
        self.assertEqual(run.exit_status(), 0)
        self.assert_play_time_kept(played, seen, ended)
        self.assertEqual(Record(self.saved).moves, 1)  # the question was not answered Yes

    def test_losing_the_x_server_keeps_the_play_time_and_says_so(self):
        reading, writing = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp"], pass_fds=[writing], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writing)
        self.addCleanup(lambda: server.poll() is None and (server.kill(), server.wait()))
        with os.fdopen(reading) as numbers:
            display = ":" + numbers.readline().strip()
        environment = dict(os.environ, DISPLAY=display)

        def on_display(*arguments):
            return subprocess.run(["xdotool", *map(str, arguments)], env=environment,
                                  capture_output=True, text=True, timeout=20).stdout

        program = subprocess.Popen([os.environ["QUENDREL_PROGRAM"]], env=environment,
                                   stderr=subprocess.PIPE, text=True)
        self.addCleanup(lambda: program.poll() is None and (program.kill(), program.wait()))
        board = screen.resource_picture("board.png")
        shot = os.path.join(self.state, "shot.png")

        def board_window():
            """The game window once it shows the board, read with ImageMagick: the test's
            screenshots read the desktop of the other tests."""
            for window in on_display("search", "--onlyvisible", "--name",
                                     f"^{screen.TITLE}$").split():
                # On a machine busy with other builds a screenshot can take long: one that
                # does not come is tried again, within the limit of the whole wait.
                try:
                    taken = subprocess.run(
                        ["import", "-display", display, "-window", window, shot],
                        capture_output=True, timeout=20)
                except subprocess.TimeoutExpired:
                    continue
                if taken.returncode == 0 and all(
                        screen.Picture.load(shot).pixel(x, y) == board.pixel(x, y)
                        for x, y in screen.BOARD_PROBES):
                    return window
            return None

        # Far above a start on a quiet machine (a second): on a loaded one, 90 s once ran out.
        window = screen.wait_until(board_window, 240, step=0.1)
        if window is None:
            program.kill()
            _, errors = program.communicate(timeout=30)
            self.fail("the board does not show on the display of the test's own; status "
                      f"{program.returncode}, standard error:\n{errors}")
        x, y = board_view.Layout().cell_centre("a1")
        on_display("mousemove", "--window", window, x, y, "click", 1)
        record = self.record_once(lambda r: r.moves == 1, "the move")
        seen = time.monotonic()
        screen.wait_until(lambda: time.monotonic() >= seen + 0.5, 5)
        ended = time.monotonic()
        server.kill()
        server.wait()
        _, errors = program.communicate(timeout=30)
        self.assertEqual(program.returncode, LOST_DISPLAY, errors)
        self.assertIn("the connection to the display was lost", errors)
        self.assert_play_time_kept(record.played, seen, ended)

    def test_a_declined_game_stays_readable_aside(self):
        run = self.start()
        for cell in ["a1", "a2"]:
            run.click_cell(cell)
        self.record_once(lambda r: r.moves == 2, "both moves")
        os.kill(run.process.pid, signal.SIGKILL)
        run.process.wait()
        for decline in ["No", "Escape"]:
            with self.subTest(decline):
                declined = self.start()
                question = declined.ui.wait_for_message()
                self.assertTrue(question.text.startswith(RESUME), question.text)
                if decline == "Escape":
                    screen.press_into_focus("Escape")
                else:
                    question.press(decline)
                declined.ui.wait_until_closed(question)
                aside = glob.glob(os.path.join(self.folder, "aside", "unfinished-*.txt"))
                self.assertEqual(len(aside), 1)
                self.assertEqual(Record(aside[0]).owners, {"A1": "red", "A2": "red"})
                # Back where it was for the next way of declining.
                os.rename(aside[0], self.saved)
                os.kill(declined.process.pid, signal.SIGKILL)
                declined.process.wait()


if __name__ == "__main__":
    unittest.main()
