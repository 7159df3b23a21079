#!/usr/bin/env python3
"""Generate screen/bitmap_font.cpp, the 8x16 code-page-437 font of the text grid.

The glyphs come from Terminus 16 (SIL OFL 1.1, see LICENSES/Terminus-OFL-1.1.txt).
The code-page-437 build of the font has no glyphs for codes 7 and 14; those two
are taken from the Unicode build of the same font (U+2022 and U+266B).

To regenerate, from the top of the source tree (Debian packages xfonts-terminus,
xfonts-terminus-dos and pcf2bdf):

    zcat /usr/share/fonts/X11/misc/ter-u16n_ibm437.pcf.gz > /tmp/ter-u16n_ibm437.pcf
    zcat /usr/share/fonts/X11/misc/ter-u16n_unicode.pcf.gz > /tmp/ter-u16n_unicode.pcf
    pcf2bdf -o /tmp/ter-u16n_ibm437.bdf /tmp/ter-u16n_ibm437.pcf
    pcf2bdf -o /tmp/ter-u16n_unicode.bdf /tmp/ter-u16n_unicode.pcf
    python3 tools/make_font_table.py /tmp/ter-u16n_ibm437.bdf /tmp/ter-u16n_unicode.bdf \
        -o screen/bitmap_font.cpp

To look at some glyphs instead of writing the table:

    python3 tools/make_font_table.py /tmp/ter-u16n_ibm437.bdf /tmp/ter-u16n_unicode.bdf \
        --show 0x41 0x82 0xa4
"""

import argparse
import sys

CELL_WIDTH = 8
CELL_HEIGHT = 16

# Codes the code-page-437 build lacks, and the Unicode characters drawn there.
FILL_FROM_UNICODE = {0x07: 0x2022, 0x0E: 0x266B}

# What code page 437 shows for the codes that Python's cp437 codec maps to
# control characters (0x00-0x1F and 0x7F).
LOW_GRAPHICS = (
    "\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    "►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
)
DELETE_GRAPHIC = "⌂"
# Labels for the codes that stand for no visible character.
UNSHOWN_NAMES = {0x00: "NUL", 0x20: "space", 0xFF: "no-break space"}


class FontError(Exception):
    pass


def read_bdf(path):
    """Return (ascent, descent, {encoding: (name, dwidth, bbx, rows)})."""
    ascent = descent = None
    glyphs = {}
    with open(path, encoding="latin-1") as f:
        lines = iter(f.read().splitlines())
    for line in lines:
        words = line.split()
        if not words:
            continue
        if words[0] == "FONT_ASCENT":
            ascent = int(words[1])
        elif words[0] == "FONT_DESCENT":
            descent = int(words[1])
        elif words[0] == "STARTCHAR":
            name = words[1] if len(words) > 1 else ""
            encoding = dwidth = bbx = None
            rows = []
            for line in lines:
                words = line.split()
                if not words:
                    continue
                if words[0] == "ENCODING":
                    encoding = int(words[1])
                elif words[0] == "DWIDTH":
                    dwidth = int(words[1])
                elif words[0] == "BBX":
                    bbx = tuple(int(w) for w in words[1:5])
                elif words[0] == "BITMAP":
                    for line in lines:
                        if line.strip() == "ENDCHAR":
                            break
                        rows.append(line.strip())
                    break
            if encoding is None or bbx is None:
                raise FontError(f"{path}: glyph {name} lacks ENCODING or BBX")
            if encoding >= 0:
                glyphs[encoding] = (name, dwidth, bbx, rows)
    if ascent is None or descent is None:
        raise FontError(f"{path}: FONT_ASCENT or FONT_DESCENT missing")
    if ascent + descent != CELL_HEIGHT:
        raise FontError(f"{path}: ascent {ascent} + descent {descent} is not {CELL_HEIGHT}")
    return ascent, descent, glyphs


def place(glyph, ascent, where):
    """Draw a BDF glyph into an 8x16 cell; return 16 row bytes, MSB leftmost.

    The BBX offsets are relative to the origin on the baseline, which lies
    `ascent` rows below the top of the cell. Any pixel that would land
    outside the cell is an error, not something to clip silently.
    """
    name, dwidth, (width, height, xoff, yoff), rows = glyph
    if dwidth is not None and dwidth != CELL_WIDTH:
        raise FontError(f"{where} ({name}): advance {dwidth}, not {CELL_WIDTH}")
    if len(rows) != height:
        raise FontError(f"{where} ({name}): {len(rows)} bitmap rows, BBX says {height}")
    cell = [0] * CELL_HEIGHT
    top = ascent - (yoff + height)
    row_bits = 8 * ((width + 7) // 8)
    for i, hexrow in enumerate(rows):
        bits = int(hexrow, 16) if hexrow else 0
        if len(hexrow) * 4 != row_bits:
            raise FontError(f"{where} ({name}): bitmap row '{hexrow}' does not fit width {width}")
        for j in range(width):
            if not (bits >> (row_bits - 1 - j)) & 1:
                continue
            y, x = top + i, xoff + j
            if not (0 <= y < CELL_HEIGHT and 0 <= x < CELL_WIDTH):
                raise FontError(f"{where} ({name}): pixel at column {x}, row {y} is outside the cell")
            cell[y] |= 0x80 >> x
    return cell


def build_table(ibm437_path, unicode_path):
    ascent, _, cp437 = read_bdf(ibm437_path)
    uni_ascent, _, uni = read_bdf(unicode_path)
    table = []
    for code in range(256):
        if code in cp437:
            table.append(place(cp437[code], ascent, f"code 0x{code:02x}"))
        elif code in FILL_FROM_UNICODE:
            cp = FILL_FROM_UNICODE[code]
            if cp not in uni:
                raise FontError(f"{unicode_path}: no glyph for U+{cp:04X}")
            table.append(place(uni[cp], uni_ascent, f"U+{cp:04X} for code 0x{code:02x}"))
        else:
            raise FontError(f"{ibm437_path}: no glyph for code 0x{code:02x}")
    return table


def shown_character(code):
    """The character code `code` shows, or None when it shows nothing."""
    if code < 0x20:
        ch = LOW_GRAPHICS[code]
    elif code == 0x7F:
        ch = DELETE_GRAPHIC
    else:
        ch = bytes([code]).decode("cp437")
    if not ch.isprintable() or ch.isspace():
        return None
    return ch


def render_cpp(table):
    out = [
        "// Generated by tools/make_font_table.py from Terminus 16 (ter-u16n_ibm437 plus",
        "// codes 7 and 14 from ter-u16n_unicode), SIL OFL 1.1, see LICENSES/Terminus-OFL-1.1.txt.",
        "// Do not edit by hand; change the script and regenerate.",
        "// clang-format off",
        '#include "screen/bitmap_font.hpp"',
        "",
        "#include <array>",
        "",
        "namespace vorsa {",
        "",
        "const std::array<Glyph8x16, 256> BitmapFont = {{",
    ]
    for code, rows in enumerate(table):
        data = ", ".join(f"0x{b:02x}" for b in rows)
        ch = shown_character(code)
        # The character is quoted so that a backslash never ends the line
        # (which would splice the next entry into the comment).
        label = f"0x{code:02x} '{ch}'" if ch else f"0x{code:02x} {UNSHOWN_NAMES[code]}"
        if not any(rows):
            label += " (blank)"
        out.append(f"    {{{data}}},  // {label}")
    out += ["}};", "", "}  // namespace vorsa", "// clang-format on", ""]
    return "\n".join(out)


def ascii_art(code, rows):
    ch = shown_character(code)
    lines = [f"0x{code:02x}" + (f" '{ch}'" if ch else "")]
    for b in rows:
        lines.append("".join("#" if b & (0x80 >> x) else "." for x in range(CELL_WIDTH)))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("ibm437_bdf", help="ter-u16n_ibm437 converted to BDF")
    parser.add_argument("unicode_bdf", help="ter-u16n_unicode converted to BDF")
    parser.add_argument("-o", "--output", default="screen/bitmap_font.cpp")
    parser.add_argument("--show", nargs="+", metavar="CODE",
                        help="print these codes as ASCII art instead of writing the table")
    args = parser.parse_args()
    try:
        table = build_table(args.ibm437_bdf, args.unicode_bdf)
    except FontError as e:
        sys.exit(f"make_font_table: {e}")
    if args.show:
        for code in args.show:
            c = int(code, 0)
            print(ascii_art(c, table[c]) + "\n")
        return
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(render_cpp(table))
    blank = [f"0x{c:02x}" for c, rows in enumerate(table) if not any(rows)]
    print(f"wrote {args.output}; blank codes: {', '.join(blank) or 'none'}")


if __name__ == "__main__":
    main()
