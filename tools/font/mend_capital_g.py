#!/usr/bin/env python3
# Redraws the capital G of the game's pixel font, which in the original is a C with one
# pixel more ("Ganas" read "Canas"): an open top right, a spur down the lower right. Run
# with Debian's python3-fontforge:  python3 tools/font/mend_capital_g.py FONT.ttf
# The font is rewritten in place; only the G's outline changes.
import sys

import fontforge

# The G on the font's grid of 3 columns and 6 rows (top row first), '#' for ink.
G = [".##",
     "#..",
     "#..",
     "#.#",
     "#.#",
     ".##"]

# A pixel of the grid in font units: 125 wide and high, columns from x 125, the top row
# from y 550 up to 675 (the font's capitals span y -75 to 675).
PIXEL, LEFT, TOP = 125, 125, 550


def main(path):
    font = fontforge.open(path)
    glyph = font["G"]
    width = glyph.width
    glyph.clear()
    pen = glyph.glyphPen()
    for row, line in enumerate(G):
        for column, cell in enumerate(line):
            if cell != "#":
                continue
            x, y = LEFT + PIXEL * column, TOP - PIXEL * row
            pen.moveTo((x, y))
            pen.lineTo((x, y + PIXEL))
            pen.lineTo((x + PIXEL, y + PIXEL))
            pen.lineTo((x + PIXEL, y))
            pen.closePath()
    pen = None
    glyph.removeOverlap()
    glyph.correctDirection()
    glyph.width = width
    font.generate(path)


if __name__ == "__main__":
    main(sys.argv[1])
