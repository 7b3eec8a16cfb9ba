#!/usr/bin/python3
"""Writes the texts of the program's string table (res/strings.txt) as gettext template entries.

Each text is its own English original (msgid). Lines "#. note" before a text are notes for the
translators; a line "#plural <one> <other>" makes the texts of the two ids one entry with plural
forms, where English has the first for 1 and the second for every other number (the same id
twice when English uses one text for every number). Texts with %s are marked c-format, so that
msgfmt checks that a translation keeps them.

Usage: string_table_pot.py res/strings.txt > strings.pot
"""

import sys


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in "n\\":
            out.append("\n" if text[i + 1] == "n" else "\\")
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def po_string(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
    escaped = escaped.replace("\n", "\\n")
    return '"%s"' % escaped


def read_table(path):
    """The texts by id in the order of the file, each with its notes; and the plural pairs."""
    texts, order, plurals, notes = {}, [], {}, []
    with open(path, encoding="utf-8") as table:
        for raw in table:
            line = raw.rstrip("\r\n")
            if line.startswith("#."):
                notes.append(line[2:].strip())
            elif line.startswith("#plural"):
                one, other = (int(word) for word in line.split()[1:3])
                plurals[one] = other
            elif line.startswith("#") or "\t" not in line:
                notes = []
            else:
                number, text = line.split("\t", 1)
                if number.isdigit():
                    texts[int(number)] = (unescape(text), notes)
                    order.append(int(number))
                notes = []
    return texts, order, plurals


def main():
    path = sys.argv[1]
    texts, order, plurals = read_table(path)
    others = set(plurals.values()) - set(plurals)
    seen = set()
    out = ['msgid ""', 'msgstr ""', '"Content-Type: text/plain; charset=UTF-8\\n"', ""]
    for number in order:
        if number in others:
            continue  # written with its singular
        text, notes = texts[number]
        plural = texts[plurals[number]][0] if number in plurals else None
        key = (text, plural)
        if key in seen:
            continue
        seen.add(key)
        out += ["#. " + note for note in notes]
        out.append("#: res/strings.txt")
        if "%s" in text or (plural and "%s" in plural):
            out.append("#, c-format")
        out.append("msgid " + po_string(text))
        if plural is None:
            out.append('msgstr ""')
        else:
            out += ["msgid_plural " + po_string(plural), 'msgstr[0] ""', 'msgstr[1] ""']
        out.append("")
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    sys.exit(main())
