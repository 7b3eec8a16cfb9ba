#!/usr/bin/env bash
# Renders the program's pictures from their one source, res/art/generate_art.py, into res/:
# board.png (PNG 133), atlas.png (PNG 134), both again at twice the size (board-2x.png,
# atlas-2x.png), icon-32/48/128/256.png and icon.svg (icon 107) and
# bunny-pink/black/red/yellow.png (140 to 143); the board picture and the atlas (at both sizes)
# again in every language of po/LINGUAS, with the words its catalogue gives, into
# res/<language>/. The build uses the committed PNGs; run this after changing the art or a word
# of the pictures in a catalogue, then look at the contact sheets it writes and commit the
# pictures.
#
# Needs Debian's python3-cairo (for /usr/bin/python3), fonts-open-sans and gettext; text is set
# in Open Sans, the font the program embeds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
python=/usr/bin/python3
sheet_dir="$root/res/art/out"

fail() { echo "render-art: $*" >&2; exit 1; }

"$python" -c 'import cairo' 2>/dev/null ||
    fail "$python cannot import cairo: apt-get install python3-cairo"
# cairo finds fonts by family name through fontconfig, which falls back silently to another
# font when one is missing: make sure every face the art uses is the real Open Sans.
for face in "Open Sans:OpenSans-Regular.ttf" "Open Sans:bold:OpenSans-Bold.ttf" \
            "Open Sans Semibold:OpenSans-Semibold.ttf"; do
    pattern=${face%:*}
    file=${face##*:}
    fc-match "$pattern" | grep -q "^$file:" ||
        fail "fontconfig gives '$(fc-match "$pattern")' for '$pattern': apt-get install fonts-open-sans"
done

mkdir -p "$sheet_dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
languages=$(grep -v '^#' "$root/po/LINGUAS" | tr -s ' \t' '\n\n' | grep -v '^$' || true)
catalogues=()
for language in $languages; do
    msgfmt -o "$work/$language.mo" "$root/po/$language.po"
    catalogues+=(--catalogue "$language=$work/$language.mo")
done
"$python" "$root/res/art/generate_art.py" --res "$root/res" --sheet "$sheet_dir/contact-sheet.png" \
    "${catalogues[@]}"

# Every picture must be an 8-bit RGBA PNG of its stated size.
"$python" - "$root/res" $languages <<'EOF'
import struct, sys, os
expected = {"board.png": (1000, 800), "atlas.png": (800, 350),
            "board-2x.png": (2000, 1600), "atlas-2x.png": (1600, 700),
            "icon-32.png": (32, 32), "icon-48.png": (48, 48),
            "icon-128.png": (128, 128), "icon-256.png": (256, 256),
            "bunny-pink.png": (52, 54), "bunny-black.png": (52, 54),
            "bunny-red.png": (52, 54), "bunny-yellow.png": (52, 54)}
for language in sys.argv[2:]:
    expected[language + "/board.png"] = expected["board.png"]
    expected[language + "/atlas.png"] = expected["atlas.png"]
    expected[language + "/board-2x.png"] = expected["board-2x.png"]
    expected[language + "/atlas-2x.png"] = expected["atlas-2x.png"]
bad = False
for name, size in expected.items():
    with open(os.path.join(sys.argv[1], name), "rb") as f:
        head = f.read(26)
    w, h, depth, kind = struct.unpack(">IIBB", head[16:26])
    if head[:8] != b"\x89PNG\r\n\x1a\n" or (w, h) != size or depth != 8 or kind != 6:
        print("render-art: %s is %dx%d, depth %d, colour type %d" % (name, w, h, depth, kind))
        bad = True
sys.exit(1 if bad else 0)
EOF
echo "Rendered the pictures into res/; contact sheet: $sheet_dir/contact-sheet.png"
