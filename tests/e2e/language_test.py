"""The program in the players' language: German or French from the desktop's locale, English
when the desktop asks for a language the program does not know. The locales are built for the
test (localedef), as a desktop in that language has them."""

import os
import shutil
import subprocess
import tempfile
import unittest

import screen
from program import ProgramRun

GERMAN_TITLE = "Quendrel-Begleiter"
BUTTONS = ["btnendphasey", "btnaddcityy", "btnaddfarmy", "btnaddposty", "btnaddskytowery",
           "btnaddcampy", "btnremoveally", "btnexity"]


def same_pixels(shot, picture, rectangle):
    x, y, width, height = rectangle
    return all(shot.pixel(px, py) == picture.pixel(px, py)
               for py in range(y, y + height) for px in range(x, x + width))


class Languages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.locales = tempfile.mkdtemp()
        for locale in ("de_DE", "fr_FR"):
            subprocess.run(
                ["localedef", "-i", locale, "-f", "UTF-8", os.path.join(cls.locales, locale + ".UTF-8")],
                check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.locales)

    def start(self, title, **variables):
        """The program on a desktop whose language the variables give (LC_ALL left unset), in a
        home of its own, so that a game played in one test is not offered in the next."""
        errors = tempfile.TemporaryFile(mode="w+")
        self.addCleanup(errors.close)
        home = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, home)
        environment = {"LC_ALL": None, "LANGUAGE": None, "LOCPATH": self.locales, "HOME": home,
                       "XDG_STATE_HOME": os.path.join(home, ".local", "state"), **variables}
        run = ProgramRun(environment, title=title, errors=errors)
        self.addCleanup(run.stop)
        return run, errors

    def close(self, run, question, yes):
        run.window.close()
        run.answer(question, yes)
        self.assertEqual(run.exit_status(), 0)

    def test_german_desktop(self):
        run, errors = self.start(GERMAN_TITLE, LANG="de_DE.UTF-8")
        # A question, its caption and buttons.
        run.click_button("btnendphasey")
        question = run.ui.wait_for_message()
        self.assertEqual(question.text, "Möchtest du die aktuelle Phase wirklich beenden?")
        self.assertEqual(question.buttons(), ["Ja", "Nein"])
        self.assertTrue(screen.window_titled(GERMAN_TITLE))
        question.press("Nein")
        run.ui.wait_until_closed(question)
        # A dialog: caption, texts, choices and buttons.
        run.window.type("c")
        dialog = run.ui.wait_for_dialog("Koordinaten eines Hasen eingeben")
        self.assertIn("Für welchen Hasen gibst du die Koordinaten ein?", dialog.texts())
        self.assertEqual(dialog.radio_buttons(), ["Schwarz", "Rot", "Gelb", "Rosa"])
        self.assertEqual(dialog.buttons(), ["OK", "Abbrechen"])
        # The edit box's own menu comes from GTK, in the desktop's language too.
        screen.xdotool("mousemove", *dialog.entry_centre(), "click", 3)
        self.assertIn("Kopieren", run.ui.wait_for_menu())
        screen.press_into_focus("Escape")
        dialog.press("Abbrechen")
        run.ui.wait_until_closed(dialog)
        # The buttons show their German faces, drawn for German, once all of them are usable.
        run.click_button("btnendphasey")
        run.answer("Möchtest du die aktuelle Phase wirklich beenden?", "Ja")
        self.expect_button_faces(run, "de/board.png")
        self.close(run, "Möchtest du das Spiel wirklich beenden?", "Ja")
        # The settings file is read as in every other language.
        errors.seek(0)
        self.assertNotIn("Failed to load setting", errors.read())

    def expect_button_faces(self, run, picture_name):
        """Every button of the right strip shows exactly its face in the picture of that
        language, which differs from the English face."""
        picture = screen.resource_picture(picture_name)
        english = screen.resource_picture("board.png")
        faces = [run.layout.strip_button(key) for key in BUTTONS]
        run.wait_for_view(lambda v: all(same_pixels(v.shot, picture, f) for f in faces),
                          "the button faces of " + picture_name)
        for key, face in zip(BUTTONS, faces):
            self.assertFalse(same_pixels(picture, english, face), key)

    def test_language_list_comes_first(self):
        run, _ = self.start("Compagnon de Quendrel", LANG="de_DE.UTF-8", LANGUAGE="pt_BR:fr")
        self.close(run, "Voulez-vous vraiment terminer la partie\u00a0?", "Oui")

    def test_unknown_language_is_english(self):
        run, _ = self.start(screen.TITLE, LANG="xx_YY.UTF-8")
        self.close(run, "Are you sure you want to end the game?", "Yes")


if __name__ == "__main__":
    unittest.main()
