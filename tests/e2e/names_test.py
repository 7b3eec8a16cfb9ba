"""Players' names through the real window: a double-click on a bunny's panel opens the names
dialog, read and filled through the accessibility tree; the name is kept with the game, drawn on
the panel beside the bunny, and back there when the game is resumed."""

import os
import unittest

import screen
from program import ProgramRun

SAVED = os.path.join(os.environ["XDG_STATE_HOME"], "quendrel-companion-app", "current-game.txt")


def name_area(run, bunny):
    """Where the panel shows a short name's letters: beside the bunny's picture, above the
    numbers."""
    x, y, _, _ = run.layout.header_panel(bunny)
    return x + 62, y + 3, 24, 12


def saved_text():
    if not os.path.exists(SAVED):
        return ""
    with open(SAVED, encoding="utf-8") as file:
        return file.read()


class PlayerNames(unittest.TestCase):
    def test_a_name_given_on_the_panel_is_shown_and_kept(self):
        run = ProgramRun()
        self.addCleanup(run.stop)
        self.assertGreater(run.view().board_seen(name_area(run, "black")), 0.95)
        x, y = run.layout.header_centre("black")
        run.window.activate()
        screen.xdotool("mousemove", "--window", run.window.window, x, y, "click", "--repeat", 2,
                       "--delay", 60, 1)
        dialog = run.ui.wait_for_dialog("Players' names")
        self.assertEqual(len(dialog.nodes("text")), 4)
        self.assertIn("Who plays which bunny? Every name may be left empty.", dialog.texts())
        screen.type_into_focus("Ben")
        self.assertEqual(dialog.entry_text_once_typed("Ben"), "Ben")
        self.assertTrue(dialog.press("OK"))
        run.ui.wait_until_closed(dialog)
        self.assertTrue(screen.wait_until(lambda: "name Black Ben\n" in saved_text(), 10),
                        saved_text())
        run.wait_for_view(lambda v: v.board_seen(name_area(run, "black")) < 0.85,
                          "the name on Black's panel")
        # The first click of the two chose Black, a move: the next start offers the game, and
        # the game resumed shows the name again.
        run.stop()
        again = ProgramRun()
        self.addCleanup(again.stop)
        question = again.ui.wait_for_message()
        self.assertTrue(question.text.startswith("Do you want to resume the unfinished game?"))
        self.assertTrue(question.press("Yes"))
        again.ui.wait_until_closed(question)
        again.wait_for_view(lambda v: v.board_seen(name_area(again, "black")) < 0.85,
                            "the name on Black's panel after the next start")


if __name__ == "__main__":
    unittest.main()
