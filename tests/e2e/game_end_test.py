"""A real game in which fewer than two bunnies score still ends with its message: a lone bunny
with points is the winner, and with no points at all the message says that nobody scored."""

import os
import unittest

import screen
from program import ProgramRun

END_PHASE = "Are you sure you want to end the current phase?"
END_ROUND = END_PHASE + " This will end the current round."
END_GAME = END_PHASE + " This will activate the parchments scoring and game end."


class FewScorers(unittest.TestCase):
    def setUp(self):
        self.run_ = ProgramRun()
        self.addCleanup(self.run_.stop)

    def play_four_rounds(self, red_cells):
        run = self.run_
        for cell in red_cells:  # Red is active at the start
            run.click_cell(cell)
        for question in [END_PHASE, END_ROUND] * 3 + [END_PHASE, END_GAME]:
            run.click_button("btnendphasey")
            run.answer(question, "Yes")
        return run.ui.wait_for_dialog("Parchment scoring")

    def final_message(self):
        run = self.run_
        message = run.ui.wait_for_message()
        text = message.text
        self.assertTrue(message.press("OK"))
        run.ui.wait_until_closed(message)
        return text

    def test_a_lone_scorer_wins_with_its_parchments(self):
        # A4 (a printed city) and A5 (Fish): 1 point in each round.
        dialog = self.play_four_rounds(["A4", "A5"])
        self.assertEqual(dialog.tabs(), ["Red bunny"])
        dialog.toggle_row(dialog.row_of("Royal Ring"))
        self.assertTrue(screen.wait_until(lambda: dialog.field_texts()[1] == "1", 10, step=0.05),
                        "Red's Royal Ring not scored")
        self.assertTrue(dialog.press("OK"))
        text = self.final_message()
        self.assertIn("Final score:\n\nRed bunny : 5\n\n", text)
        self.assertTrue(text.endswith("The winner is... Red bunny! Congratulations!"), text)
        self.assertTrue(self.run_.running())

    def test_nobody_scored(self):
        dialog = self.play_four_rounds([])
        self.assertEqual(dialog.tabs(), [])
        self.assertTrue(dialog.press("OK"))
        text = self.final_message()
        self.assertTrue(text.endswith("Final score:\n\nNobody scored any points."), text)
        self.assertTrue(self.run_.running())

    def test_killed_during_the_final_message(self):
        """The program killed while the final message shows: the game is with the finished games,
        the next start asks nothing about it and a click plays a new game at once."""
        folder = os.path.join(os.environ["XDG_STATE_HOME"], "quendrel-companion-app")
        finished = os.path.join(folder, "finished")
        before = set(os.listdir(finished)) if os.path.isdir(finished) else set()
        dialog = self.play_four_rounds(["A4", "A5"])
        self.assertTrue(dialog.press("OK"))
        message = self.run_.ui.wait_for_message()
        self.assertIn("Red bunny : 4", message.text)
        self.run_.stop()
        run = ProgramRun()
        self.addCleanup(run.stop)
        self.assertFalse(os.path.exists(os.path.join(folder, "current-game.txt")))
        self.assertEqual(len(set(os.listdir(finished)) - before), 1)
        # No question stands in the way: the first click takes a territory.
        run.click_cell("C3")
        run.wait_for_view(lambda v: v.shows("red spot", "c3"), "Red's spot on C3")
        # The tests after this one start with no game to resume.
        current = os.path.join(folder, "current-game.txt")
        self.assertTrue(screen.wait_until(lambda: os.path.exists(current), 10))
        run.stop()
        os.remove(current)


if __name__ == "__main__":
    unittest.main()
