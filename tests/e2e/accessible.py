"""The program's questions and dialogs as a player reads and answers them, through the
accessibility tree (AT-SPI) of the desktop's D-Bus session."""

import time

import pyatspi

TIMEOUT = 10.0


def _children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:  # a node that went away while it was read
        return []


def _walk(node):
    yield node
    for child in _children(node):
        yield from _walk(child)


def _role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def _states(node):
    try:
        return node.getState()
    except Exception:
        return None


def _has_state(node, state):
    states = _states(node)
    return states is not None and states.contains(state)


def _poll(find, timeout=TIMEOUT, what="it"):
    deadline = time.monotonic() + timeout
    while True:
        found = find()
        if found is not None:
            return found
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


class Program:
    """The running program's part of the accessibility tree."""

    def __init__(self, pid):
        self.pid = pid

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in _children(desktop):
            try:
                if app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def windows(self):
        app = self.application()
        if app is None:
            return []
        return [w for w in _children(app) if _has_state(w, pyatspi.STATE_SHOWING)]

    def wait_for_message(self, timeout=TIMEOUT):
        """The question or information box on screen, once it has the keyboard."""
        return _poll(lambda: self._first(lambda w: _role(w) == "alert"), timeout, "a message box")

    def wait_for_dialog(self, caption, timeout=TIMEOUT):
        """The dialog with this caption, once it has the keyboard."""
        return _poll(
            lambda: self._first(lambda w: _role(w) == "dialog" and w.name == caption),
            timeout,
            f"the dialog {caption!r}",
        )

    def wait_for_window(self, title, timeout=TIMEOUT):
        """The window with this title once it is shown, whether or not it has the keyboard: the
        score sheet opens beside the game and leaves the keyboard to it, as the game history
        does."""
        return _poll(
            lambda: next((Dialog(w) for w in self.windows() if w.name == title), None),
            timeout,
            f"the window {title!r}",
        )

    def wait_until_gone(self, title, timeout=TIMEOUT):
        """Waits until no window with this title is shown."""
        _poll(lambda: True if all(w.name != title for w in self.windows()) else None, timeout,
              f"{title!r} to close")

    def wait_for_menu(self, timeout=TIMEOUT):
        """The names of the items of the menu on screen, such as an edit box's own menu."""

        def items():
            for window in self.windows():
                names = [n.name for n in Window(window).nodes("menu item")]
                if names:
                    return names
            return None

        return _poll(items, timeout, "a menu")

    def wait_until_closed(self, window, timeout=TIMEOUT):
        """Waits until no window of the same kind, name and texts is shown any more."""
        key = window.key()

        def closed():
            return True if all(Window(w).key() != key for w in self.windows()) else None

        _poll(closed, timeout, f"{key} to close")

    def _first(self, predicate):
        for window in self.windows():
            if predicate(window) and _has_state(window, pyatspi.STATE_ACTIVE):
                return Message(window) if _role(window) == "alert" else Dialog(window)
        return None


class Window:
    def __init__(self, node):
        self.node = node

    def key(self):
        try:
            return (_role(self.node), self.node.name, tuple(self.texts()))
        except Exception:
            return None

    def nodes(self, role=None, name=None):
        return [
            n
            for n in _walk(self.node)
            if (role is None or _role(n) == role) and (name is None or n.name == name)
        ]

    def node_named(self, role, name):
        found = self.nodes(role, name)
        if not found:
            raise AssertionError(f"no {role} {name!r} in {self.node.name!r}")
        return found[0]

    def texts(self):
        return [n.name for n in self.nodes("label") if n.name]

    def buttons(self):
        return [n.name for n in self.nodes("push button")]

    def is_enabled(self, role, name):
        return _has_state(self.node_named(role, name), pyatspi.STATE_SENSITIVE)

    def press(self, name):
        """Presses a push button; true when it could be pressed (it is there and not greyed)."""
        button = self.node_named("push button", name)
        if not _has_state(button, pyatspi.STATE_SENSITIVE):
            return False
        action = button.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "click":
                action.doAction(i)
                return True
        return False


class Message(Window):
    """A question or information box: its text, its buttons."""

    @property
    def text(self):
        """The whole text: the box shows the first sentence apart from the rest, without the
        blank between them."""
        return " ".join(self.texts())


class Dialog(Window):
    """One of the program's dialogs, read and used through its controls' names."""

    def radio_buttons(self):
        return [n.name for n in self.nodes("radio button")]

    def checked_radio(self):
        checked = [
            n.name for n in self.nodes("radio button") if _has_state(n, pyatspi.STATE_CHECKED)
        ]
        return checked[0] if len(checked) == 1 else None

    def choose(self, name):
        """Clicks a radio button; true when it could be clicked and is checked afterwards."""
        button = self.node_named("radio button", name)
        if not _has_state(button, pyatspi.STATE_SENSITIVE):
            return False
        button.queryAction().doAction(0)
        return _poll(
            lambda: True if _has_state(button, pyatspi.STATE_CHECKED) else None,
            what=f"{name!r} to be checked",
        )

    def entry(self):
        return self.nodes("text")[0]

    def entry_centre(self):
        """The middle of the edit box, in screen pixels."""
        extents = self.entry().queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def entry_text(self):
        text = self.entry().queryText()
        return text.getText(0, text.characterCount)

    def entry_text_once_typed(self, expected, timeout=TIMEOUT):
        """The entry's text once it reads as expected, or as it is after the timeout. Keys sent
        to the desktop reach the program a moment later: read at once, the entry can still lack
        the last of them, on a busy machine."""
        deadline = time.monotonic() + timeout
        while True:
            text = self.entry_text()
            if text == expected or time.monotonic() > deadline:
                return text
            time.sleep(0.05)

    def field_texts(self):
        """The texts of the read-only boxes, in the order of the dialog."""
        return [self._text_of(n) for n in self.nodes("text")]

    @staticmethod
    def _text_of(node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def tabs(self):
        return [n.name for n in self.nodes("page tab")]

    def selected_tab(self):
        for n in self.nodes("page tab"):
            if _has_state(n, pyatspi.STATE_SELECTED):
                return n.name
        return None

    def select_tab(self, name):
        tab = self.node_named("page tab", name)
        tab_list = tab.parent
        index = [c.name for c in _children(tab_list)].index(name)
        tab_list.querySelection().selectChild(index)
        _poll(lambda: True if self.selected_tab() == name else None, what=f"tab {name!r}")

    def rows(self):
        """The list's rows as lists of cell texts, the check box column left out."""
        table = self.table()
        rows = []
        for row in range(table.nRows):
            cells = [table.getAccessibleAt(row, column) for column in range(table.nColumns)]
            rows.append([c.name for c in cells[1:]])
        return rows

    def table(self, table_index=0):
        """The window's list (the first unless told) or tree."""
        tables = self.nodes("table") or self.nodes("tree table")
        if len(tables) <= table_index:
            raise AssertionError("no such list in the dialog")
        return tables[table_index].queryTable()

    def cells(self, table_index=0):
        """Every row of the window's list (the first unless told), or a tree's rows one after
        the other, as lists of all their cells' texts."""
        table = self.table(table_index)
        return [
            [table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
            for row in range(table.nRows)
        ]

    def activate_row(self, row, table_index=0):
        """Activates a row of a list as a double click on it does."""
        action = self.table(table_index).getAccessibleAt(row, 0).queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "activate":
                action.doAction(i)
                return
        raise AssertionError(f"row {row} cannot be activated")

    def row_ticked(self, row):
        cell = self.table().getAccessibleAt(row, 0)
        return _has_state(cell, pyatspi.STATE_CHECKED)

    def toggle_row(self, row):
        """Ticks or unticks a row as a double click on it does (the list ticks an activated row)."""
        cell = self.table().getAccessibleAt(row, 1)
        action = cell.queryAction()
        for i in range(action.nActions):
            if action.getName(i) == "activate":
                action.doAction(i)
                return
        raise AssertionError(f"row {row} cannot be activated")

    def row_of(self, first_cell):
        for row, cells in enumerate(self.rows()):
            if cells[0] == first_cell:
                return row
        raise AssertionError(f"no row {first_cell!r}")
