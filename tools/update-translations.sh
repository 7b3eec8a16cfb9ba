#!/usr/bin/env bash
# Gathers every text the program shows into the translators' template po/quendrel.pot, and
# merges it into each language's catalogue po/<language>.po (po/LINGUAS names them): a new text
# arrives there untranslated, a changed one marked fuzzy for the translator to check.
#
# The texts come from the string table (res/strings.txt), the texts marked N_(...) in the C++
# sources (dialog templates, message box buttons), the words drawn into the pictures
# (res/art/picture_words.py), the desktop entry and the AppStream metainfo.
#
# --check changes nothing: it fails when po/quendrel.pot is not what the sources give, or when
# a catalogue lacks a text of the template, holds an untranslated or fuzzy one, or breaks a
# placeholder, or when the pictures of a language (res/<language>/) show other words than its
# catalogue gives. The test suite runs it.
# Needs Debian's gettext (xgettext, msgcat, msgmerge, msgfmt, msgcmp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
check=false
[ "${1:-}" = "--check" ] && check=true
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t sources < <(find common board parchments record dialogs render game platform app \
    -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)

/usr/bin/python3 tools/string_table_pot.py res/strings.txt >"$work/strings.pot"
xgettext --force-po --from-code=UTF-8 --add-location=file --add-comments=TRANSLATORS: -k -kN_ \
    --language=C++ -o "$work/code.pot" "${sources[@]}"
xgettext --force-po --from-code=UTF-8 --add-location=file --add-comments=TRANSLATORS: -k -kN_ \
    -kNP_:1c,2 --language=Python -o "$work/art.pot" res/art/picture_words.py
xgettext --force-po --add-location=file --language=Desktop \
    -o "$work/desktop.pot" packaging/org.quendrel.CompanionApp.desktop
xgettext --force-po --add-location=file --its=/usr/share/gettext/its/metainfo.its \
    -o "$work/metainfo.pot" packaging/org.quendrel.CompanionApp.metainfo.xml

# One template, in this order, with a header of its own; no creation date, so that the same
# sources always give the same file.
msgcat --use-first --to-code=UTF-8 -o "$work/all.pot" "$work/strings.pot" "$work/code.pot" \
    "$work/art.pot" "$work/desktop.pot" "$work/metainfo.pot"
{
    cat <<'EOF'
# Texts of the Quendrel Companion App, for translators.
# Made by tools/update-translations.sh from the program's sources: do not edit it by hand.
msgid ""
msgstr ""
"Project-Id-Version: Quendrel Companion App 1.0\n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"
EOF
    # Everything after the header of the merged file.
    awk 'started { print } /^$/ && !started { started = 1; print }' "$work/all.pot"
} >"$work/quendrel.pot"

languages=$(grep -v '^#' po/LINGUAS | tr -s ' \t' '\n\n' | grep -v '^$' || true)
if ! $check; then
    cp "$work/quendrel.pot" po/quendrel.pot
    for language in $languages; do
        msgmerge --quiet --update --backup=none --previous po/"$language".po po/quendrel.pot
    done
    echo "po/quendrel.pot and the catalogues of: $languages are up to date with the sources."
    exit 0
fi

failed=0
compiled=()
if ! diff -u po/quendrel.pot "$work/quendrel.pot"; then
    echo "po/quendrel.pot is out of date: run tools/update-translations.sh"
    failed=1
fi
for language in $languages; do
    catalogue=po/$language.po
    # Every text of the template is in the catalogue, translated.
    if ! msgcmp "$catalogue" po/quendrel.pot; then
        echo "$catalogue lacks texts of the template"
        failed=1
    fi
    statistics=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$catalogue" 2>&1) || {
        echo "$statistics"
        echo "$catalogue does not compile"
        failed=1
        continue
    }
    echo "$language: $statistics"
    if grep -Eq 'fuzzy|untranslated' <<<"$statistics"; then
        echo "$catalogue has fuzzy or untranslated texts"
        failed=1
    fi
    msgfmt -o "$work/$language.mo" "$catalogue"
    compiled+=("$language=$work/$language.mo")
done
# The words in each language's pictures are those its catalogue gives.
/usr/bin/python3 res/art/picture_words.py --check res "${compiled[@]}" || failed=1
exit $failed
