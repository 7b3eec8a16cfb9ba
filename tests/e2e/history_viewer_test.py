"""A game finished through the real window shows in the game history, read through the
accessibility tree; viewed from there, it steps to its end with the final header, and Escape
brings the finished game back as it was."""

import unittest

import screen
from program import ProgramRun

END_PHASE = "Are you sure you want to end the current phase?"
END_ROUND = END_PHASE + " This will end the current round."
END_GAME = END_PHASE + " This will activate the parchments scoring and game end."
BUNNIES = ["black", "red", "yellow", "pink"]


class HistoryAndViewer(unittest.TestCase):
    def setUp(self):
        self.run_ = ProgramRun()
        self.addCleanup(self.run_.stop)

    def header(self):
        """The header's four panels as they show now, pixel by pixel."""
        view = self.run_.view()
        pixels = []
        for bunny in BUNNIES:
            x, y, width, height = self.run_.layout.header_panel(bunny)
            pixels.append(
                [view.shot.pixel(px, py) for py in range(y, y + height) for px in range(x, x + width)]
            )
        return pixels

    def test_a_finished_game_is_listed_and_viewed_to_its_final_header(self):
        run = self.run_
        # A4 (a printed city) and A5 (Fish) for Red: 1 point in each round.
        run.click_cell("A4")
        run.click_cell("A5")
        for question in [END_PHASE, END_ROUND] * 3 + [END_PHASE, END_GAME]:
            run.click_button("btnendphasey")
            run.answer(question, "Yes")
        parchments = run.ui.wait_for_dialog("Parchment scoring")
        self.assertTrue(parchments.press("OK"))
        message = run.ui.wait_for_message()
        self.assertTrue(message.press("OK"))
        run.ui.wait_until_closed(message)
        # The score sheet the final message opened is closed, so that no window of the program
        # stands over the header while it is compared.
        run.ui.wait_for_window("Score sheet")
        run.window.key("F2")
        run.ui.wait_until_gone("Score sheet")
        final = self.header()

        run.window.key("ctrl+h")
        history = run.ui.wait_for_window("Game history")
        rows = history.cells()
        self.assertEqual(len(rows), 1, rows)
        self.assertEqual(rows[0][2:], ["4", "Red bunny 4", "Red bunny", "Finished"])
        players = history.cells(1)
        self.assertEqual(players, [["Red bunny", "1", "1", "4.0", "4", "1.0", rows[0][1]]])

        history.activate_row(0)
        # The viewer opens on the board before the first move: a header with no scores yet.
        self.assertTrue(screen.wait_until(lambda: self.header() != final, 10, step=0.1),
                        "the viewer did not open")
        run.window.key("End")
        self.assertTrue(screen.wait_until(lambda: self.header() == final, 10, step=0.1),
                        "the viewer's last step does not show the final header")
        run.window.key("Home")
        self.assertTrue(screen.wait_until(lambda: self.header() != final, 10, step=0.1))
        run.window.key("Escape")
        self.assertTrue(screen.wait_until(lambda: self.header() == final, 10, step=0.1),
                        "the finished game did not come back")
        self.assertTrue(run.running())


if __name__ == "__main__":
    unittest.main()
