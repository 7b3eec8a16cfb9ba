"""The power pulled at any instant: the real program, played with random clicks and keys, killed
with SIGKILL at random moments. After every kill the saved game must be whole (never torn) and
replay under the rules, and the next start must offer it and show its board."""

import os
import random
import signal
import subprocess
import time
import unittest

import screen
from program import ProgramRun

RESUME = "Do you want to resume the unfinished game?"
# The kills are shared among four runs of this test, each on a desktop of its own, side by side
# (tests/e2e/CMakeLists.txt sets how many).
KILLS = int(os.environ.get("QUENDREL_CRASH_KILLS", "25"))
SEED = int(os.environ.get("QUENDREL_CRASH_SEED", "1"))
SAVED = os.path.join(os.environ["XDG_STATE_HOME"], "quendrel-companion-app", "current-game.txt")
COLOURS = ["red", "black", "yellow", "pink"]


def check_record():
    """What the saved game holds: (moves, {territory: bunny}); fails on a broken record."""
    result = subprocess.run([os.environ["QUENDREL_RECORD_CHECK"], SAVED], capture_output=True,
                            text=True)
    lines = result.stdout.split("\n")
    if result.returncode != 0:
        raise AssertionError(f"the saved game is broken: {lines[0]}")
    moves = int(lines[0].split()[1])
    owners = dict(line.split()[1:] for line in lines[1:] if line.startswith("own "))
    return moves, owners


class Crash(unittest.TestCase):
    def test_killed_at_random_instants(self):
        rng = random.Random(SEED)
        cells = [f"{row}{column}" for row in "abcdefghij" for column in range(1, 11)]
        moves, owners = 0, {}
        resumed = 0
        for kill in range(KILLS):
            run = ProgramRun()
            try:
                if moves > 0:
                    message = run.ui.wait_for_message()
                    self.assertTrue(message.text.startswith(RESUME), message.text)
                    message.press("Yes")
                    run.ui.wait_until_closed(message)
                    resumed += 1
                    # The board shows the saved game: its territories in their colours (a few of
                    # them, picked at random, to keep the run short).
                    shown = rng.sample(sorted(owners.items()), min(6, len(owners)))
                    run.wait_for_view(
                        lambda v: all(v.shows(f"{bunny} spot", cell) for cell, bunny in shown),
                        f"the saved game's territories {shown} after kill {kill}")
                else:
                    # A first move, saved, so that there is a game to kill.
                    run.click_cell(rng.choice(cells))
                    self.assertTrue(screen.wait_until(lambda: os.path.exists(SAVED), 10))
                # Random play, and the kill at a random instant in the middle of it.
                actions = []
                for _ in range(rng.randint(1, 12)):
                    kind = rng.random()
                    if kind < 0.7:
                        x, y = run.layout.cell_centre(rng.choice(cells))
                        actions += ["mousemove", "--window", run.window.window, x, y, "click", 1]
                    elif kind < 0.85:
                        x, y = run.layout.header_centre(rng.choice(COLOURS))
                        actions += ["mousemove", "--window", run.window.window, x, y, "click", 1]
                    else:
                        actions += ["key", rng.choice(["ctrl+z", "ctrl+y", "ctrl+shift+z"])]
                run.window.activate()
                player = subprocess.Popen(["xdotool"] + [str(a) for a in actions])
                time.sleep(rng.uniform(0.0, 0.4))
                os.kill(run.process.pid, signal.SIGKILL)
                run.process.wait()
                player.wait()
            finally:
                run.stop()
            if os.path.exists(SAVED):
                moves, owners = check_record()
        print(f"{KILLS} kills, {resumed} resumed, last game {moves} moves")
        self.assertGreaterEqual(resumed, KILLS // 3)


if __name__ == "__main__":
    unittest.main()
