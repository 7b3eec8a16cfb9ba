"""A whole game with the real program, as players play it: clicks and typing on the window, the
questions and dialogs answered on screen, and the board checked in screenshots.

Fief scores per round: Red's Fief A4 (printed city), A5 (level-2 city), A6 (sky tower) and, linked
by the tower, J9 and J10 scores 3 (cities 1 + 2, Fish); Black's B3 (city) and B4 (Wood farm, Fish)
scores 2; Yellow's E6 (city), E7 (Carrot trading post) and E8 (Carrot) scores 1; Pink takes
nothing and is greyed out from round 2 on. After four rounds: Black 8, Red 12, Yellow 4. The
Parchments add 6 (Royal Carrot) and the Opportunist to Black and 8 (both Gloves) to Red: Black 14
and Red 20, and Black, second, wins with the Opportunist's 10 points."""

import math
import time
import unittest

import screen
from program import ProgramRun

END_PHASE = "Are you sure you want to end the current phase?"
END_ROUND = END_PHASE + " This will end the current round."
END_GAME = END_PHASE + " This will activate the parchments scoring and game end."
REMOVE_CAMP = "Are you sure you want to remove this camp?"
END_PROGRAM = "Are you sure you want to end the game?"
BUILDING_BUTTONS = ["btnaddcityy", "btnaddfarmy", "btnaddposty", "btnaddskytowery",
                    "btnaddcampy", "btnremoveally"]


class WholeGame(unittest.TestCase):
    def setUp(self):
        self.run_ = ProgramRun()
        self.addCleanup(self.run_.stop)
        self.layout = self.run_.layout

    # Steps a player takes.

    def expect_shown(self, picture, *cells):
        for cell in cells:
            self.run_.wait_for_view(lambda v: v.shows(picture, cell), f"the {picture} on {cell}")

    def expect_gone(self, picture, cell):
        self.run_.wait_for_view(lambda v: v.picture_seen(picture, cell) < 0.5,
                                f"no {picture} on {cell}")

    def expect_building_buttons(self, greyed):
        rectangles = [self.layout.strip_button(key) for key in BUILDING_BUTTONS]
        self.run_.wait_for_view(lambda v: all(v.greyed(r) == greyed for r in rectangles),
                                "the building buttons " + ("greyed" if greyed else "usable"))

    def end_phase(self, question):
        self.run_.click_button("btnendphasey")
        self.run_.answer(question, "Yes")

    def open_dialog(self, key, caption):
        self.run_.click_button(key)
        return self.run_.ui.wait_for_dialog(caption)

    def press_ok(self, dialog):
        self.assertTrue(dialog.press("OK"))
        self.run_.ui.wait_until_closed(dialog)

    def type_coordinates(self, letter, rest, bunny, expected_preset):
        self.run_.window.type(letter)
        dialog = self.run_.ui.wait_for_dialog("Enter bunny coordinates")
        self.assertEqual(dialog.entry_text(), letter)
        self.assertEqual(dialog.checked_radio(), expected_preset)
        screen.type_into_focus(rest)
        self.assertEqual(dialog.entry_text_once_typed(letter + rest), letter + rest)
        self.assertTrue(dialog.choose(bunny))
        return dialog

    # The game.

    def test_four_rounds_from_the_first_click_to_the_winner(self):
        run = self.run_
        self.about_box()
        self.round_one_exploration()
        self.round_one_construction()
        self.round_two()
        for _ in range(2):  # rounds 3 and 4, nothing changes on the board
            self.end_phase(END_PHASE)
            self.end_phase(END_ROUND if _ == 0 else END_GAME)
        self.parchments()
        self.final_message()
        self.final_score_sheet()
        self.after_the_end()
        run.click_button("btnexity")
        run.answer(END_PROGRAM, "No")
        run.click_button("btnexity")
        run.answer(END_PROGRAM, "Cancel")
        self.assertTrue(run.running())
        run.click_button("btnexity")
        run.answer(END_PROGRAM, "Yes")
        self.assertEqual(run.exit_status(), 0)

    def about_box(self):
        self.run_.window.click(*self.layout.about_point())
        about = self.run_.ui.wait_for_dialog("About VedidaraRivazirorAdi")
        self.assertIn("VedidaraRivazirorAdi, Version 1.0", about.texts())
        self.press_ok(about)

    def round_one_exploration(self):
        run = self.run_
        self.expect_building_buttons(greyed=True)
        # Red is active at the start; a territory taken in this round can be given back.
        for cell in ["A4", "A5", "A6", "J9", "J10", "A7"]:
            run.click_cell(cell)
        self.expect_shown("red spot", "A4", "A5", "A6", "J9", "J10", "A7")
        run.click_cell("A7")
        run.wait_for_view(lambda v: v.cell_as_printed("A7"), "A7 given back")

        run.window.click(*self.layout.header_centre("black"))
        run.click_cell("B3")
        run.click_cell("B4")
        self.expect_shown("black spot", "B3", "B4")

        # Typed coordinates for Yellow; Black, the active bunny, is preset.
        dialog = self.type_coordinates("e", "6e7e8", "Yellow", expected_preset="Black")
        self.press_ok(dialog)
        self.expect_shown("yellow spot", "E6", "E7", "E8")
        # Cancel takes nothing.
        dialog = self.type_coordinates("g", "1 g3", "Red", expected_preset="Black")
        self.assertTrue(dialog.press("Cancel"))
        run.ui.wait_until_closed(dialog)
        run.wait_for_view(lambda v: v.cell_as_printed("G3"), "G3 untaken")

        # No keeps the phase; Yes starts the Construction phase.
        run.click_button("btnendphasey")
        run.answer(END_PHASE, "No")
        self.expect_building_buttons(greyed=True)
        self.end_phase(END_PHASE)
        self.expect_building_buttons(greyed=False)

    def round_one_construction(self):
        run = self.run_
        city = self.open_dialog("btnaddcityy", "Add city")
        self.assertEqual(city.radio_buttons(), ["City Level 1", "City Level 2", "City Level 3"])
        self.assertEqual(city.checked_radio(), "City Level 1")
        self.assertTrue(city.choose("City Level 2"))
        self.press_ok(city)
        run.click_cell("A5")
        self.expect_shown("city 2", "A5")

        farm = self.open_dialog("btnaddfarmy", "Add farm")
        self.assertEqual(farm.checked_radio(), "Wood farm")
        self.press_ok(farm)
        run.click_cell("B4")
        self.expect_shown("wood farm", "B4")

        post = self.open_dialog("btnaddposty", "Add trading post")
        self.assertEqual(post.radio_buttons(), ["Wood", "Fish", "Carrot"])
        self.assertEqual(post.checked_radio(), "Wood")
        self.assertTrue(post.choose("Fish"))
        self.press_ok(post)
        run.click_cell("E7")
        self.expect_shown("fish post", "E7")
        # A click on the post without a tool changes its type.
        run.click_cell("E7")
        change = run.ui.wait_for_dialog("Change trading post type")
        self.assertEqual(change.checked_radio(), "Fish")
        self.assertTrue(change.choose("Carrot"))
        self.press_ok(change)
        self.expect_shown("carrot post", "E7")

        camp = self.open_dialog("btnaddcampy", "Add camp")
        self.assertEqual(camp.radio_buttons(), ["Black", "Red", "Yellow", "Pink"])
        self.assertTrue(camp.choose("Yellow"))
        self.press_ok(camp)
        run.click_cell("G1")
        self.expect_shown("yellow camp", "G1")

        # The remove tool takes back a farm built in this round, not a printed city.
        farm = self.open_dialog("btnaddfarmy", "Add farm")
        self.assertFalse(farm.is_enabled("radio button", "Wood farm"))
        self.assertEqual(farm.checked_radio(), "Fish farm")
        self.assertTrue(farm.choose("Carrot farm"))
        self.press_ok(farm)
        run.click_cell("J10")
        self.expect_shown("carrot farm", "J10")
        run.click_button("btnremoveally")
        run.click_cell("A4")
        run.click_cell("J10")
        self.expect_gone("carrot farm", "J10")
        self.expect_shown("city 1", "A4")

        # A sky-tower pair joins Red's two Fiefs.
        run.click_button("btnaddskytowery")
        run.click_cell("A6")
        run.click_cell("J9")
        self.expect_shown("sky tower", "A6", "J9")
        self.end_phase(END_ROUND)
        self.expect_building_buttons(greyed=True)

    def sheet_rows(self):
        """The score sheet's rows, as [entry, details, points, total], once it is open."""
        return self.run_.ui.wait_for_window("Score sheet").cells()

    def bunny_totals(self, rows):
        return {row[0]: row[3] for row in rows
                if row[0] in ("Black bunny", "Red bunny", "Yellow bunny", "Pink bunny")}

    def close_sheet_with_f2(self):
        self.run_.window.key("F2")
        self.run_.ui.wait_until_gone("Score sheet")

    def score_sheet_after_round_one(self):
        # F2 opens the sheet: the totals of the header, and where Red's 3 points come from.
        self.run_.window.key("F2")
        rows = self.sheet_rows()
        self.assertEqual(self.bunny_totals(rows),
                         {"Black bunny": "2", "Red bunny": "3", "Yellow bunny": "1",
                          "Pink bunny": "0"})
        red = [row[0] for row in rows].index("Red bunny")
        self.assertEqual(rows[red + 1], ["Round 1", "", "+3", "3"])
        self.assertEqual(rows[red + 2],
                         ["Fief 1", "A4 A5 A6 J9 J10: cities 3 × resource kinds 1", "+3", ""])
        self.close_sheet_with_f2()

    def final_score_sheet(self):
        # The sheet opens by itself after the final message, on the final result: Black's
        # Opportunist bonus on a line of its own.
        rows = self.sheet_rows()
        self.assertEqual(self.bunny_totals(rows),
                         {"Black bunny": "24", "Red bunny": "20", "Yellow bunny": "4",
                          "Pink bunny": "0"})
        self.assertIn(["Opportunist's bonus", "", "+10", "24"], rows)
        self.assertIn(["Final score", "Place 1", "", "24"], rows)
        self.assertIn(["Final score", "Place 2", "", "20"], rows)
        self.close_sheet_with_f2()

    def round_two(self):
        run = self.run_
        self.score_sheet_after_round_one()
        # Pink took nothing in round 1 and is greyed out for the rest of the game: its panel stays,
        # dimmed, without numbers.
        run.wait_for_view(lambda v: v.dimmed(self.layout.header_panel("pink")), "Pink greyed out")
        run.window.click(*self.layout.header_centre("red"))
        run.click_cell("G1")
        run.answer(REMOVE_CAMP, "No")
        self.expect_shown("yellow camp", "G1")
        run.click_cell("G1")
        run.answer(REMOVE_CAMP, "Yes")
        self.expect_gone("yellow camp", "G1")
        self.expect_shown("red spot", "G1")
        self.end_phase(END_PHASE)
        self.end_phase(END_ROUND)

    def parchments(self):
        run = self.run_
        dialog = run.ui.wait_for_dialog("Parchment scoring")
        self.assertEqual(dialog.tabs(), ["Black bunny", "Red bunny", "Yellow bunny"])
        self.assertEqual(dialog.selected_tab(), "Black bunny")
        rows = dialog.rows()
        self.assertEqual(len(rows), 38)
        self.assertEqual([r[0] for r in rows[-3:]], ["Bunnoleon", "Bunny Jones", "Collector"])

        carrot = dialog.row_of("Royal Carrot")
        dialog.toggle_row(carrot)
        self.wait_for(lambda: dialog.rows()[carrot][2] == "6" and dialog.field_texts()[0] == "6",
                      "Black's Royal Carrot scored")
        opportunist = dialog.row_of("Opportunist")
        dialog.toggle_row(opportunist)
        self.wait_for(lambda: dialog.rows()[opportunist][2] == "?", "the Opportunist's ?")
        self.assertEqual(dialog.field_texts()[0], "6")

        dialog.select_tab("Red bunny")
        self.assertFalse(dialog.row_ticked(carrot))
        left, right = dialog.row_of("Left Glove"), dialog.row_of("Right Glove")
        dialog.toggle_row(left)
        self.wait_for(lambda: dialog.field_texts()[1] == "1", "Red's Left Glove scored")
        dialog.toggle_row(right)
        self.wait_for(lambda: [dialog.rows()[r][2] for r in (left, right)] == ["4", "4"] and
                      dialog.field_texts()[1] == "8", "both Gloves scored")

        # Black's ticks are still there.
        dialog.select_tab("Black bunny")
        self.assertTrue(dialog.row_ticked(carrot))
        self.assertEqual(dialog.rows()[carrot][2], "6")
        self.assertEqual(dialog.field_texts(), ["6", "8", "", ""])
        self.press_ok(dialog)

    def final_message(self):
        run = self.run_
        message = run.ui.wait_for_message()
        shown = time.monotonic()
        self.assertTrue(screen.window_titled("Game over"))
        # The play time lies between the board's first frame and now, give or take the start-up.
        shortest = math.floor((shown - run.board_shown) / 60)
        longest = math.floor((shown - run.started) / 60)
        expected = [
            "The game is now over! Time it took to play: %d minutes. Final score:\n\n"
            "Black bunny : 14\nRed bunny : 20\nYellow bunny : 4\n\n"
            "The winner is... Black bunny (won by Opportunist)! Congratulations!" % minutes
            for minutes in range(shortest, longest + 1)
        ]
        self.assertIn(message.text, expected)
        self.assertEqual(message.buttons(), ["OK"])
        self.assertTrue(message.press("OK"))
        run.ui.wait_until_closed(message)

    def after_the_end(self):
        run = self.run_
        # The End phase and building buttons are greyed; typed coordinates still take territories.
        self.expect_building_buttons(greyed=True)
        run.wait_for_view(lambda v: v.greyed(self.layout.strip_button("btnendphasey")),
                          "End phase greyed")
        dialog = self.type_coordinates("d", "1", "Red", expected_preset="Red")
        self.assertFalse(dialog.is_enabled("radio button", "Pink"))
        self.press_ok(dialog)
        self.expect_shown("red spot", "D1")

    def wait_for(self, condition, what, timeout=5.0):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                self.fail(f"timed out waiting for {what}")
            time.sleep(0.05)


if __name__ == "__main__":
    unittest.main()
