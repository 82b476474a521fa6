#!/usr/bin/python3
"""Draws sprites side by side with their names, to look them over."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True
import sources
from kit import svg
from kit.sprites import Picture

LABEL_HEIGHT = 24


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("png", type=Path)
    parser.add_argument("prefixes", nargs="*", default=[""], help="how the sprites' names start")
    parser.add_argument("--width", type=int, default=2000)
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--tallest", type=int, default=640, help="taller sprites are shrunk to this")
    options = parser.parse_args()

    cells, x, y, row_height = [], 0, 0, 0
    for name, recipe in sources.load_recipes().items():
        picture = recipe() if name.startswith(tuple(options.prefixes)) else None
        if not isinstance(picture, Picture):
            continue
        scale = min(options.zoom, options.tallest / picture.height)
        width, height = picture.width * scale, picture.height * scale
        if x + width > options.width:
            x, y, row_height = 0, y + row_height + LABEL_HEIGHT, 0
        view = f"{picture.left} {picture.top} {picture.width} {picture.height}"
        cells.append(svg.element("svg", picture.body, x=x, y=y, width=width, height=height, viewBox=view))
        cells.append(svg.element("text", name.split("/")[-1], x=x + 4, y=y + height + 15, font_size=14, fill="#ffffff"))
        x, row_height = x + max(width, 96) + 12, max(row_height, height)

    height = round(y + row_height + LABEL_HEIGHT)
    sheet = Picture(options.width, height, svg.rect(0, 0, options.width, height, "#7d9bb8") + "".join(cells))
    options.png.write_bytes(sources.render(sheet.svg(), sheet.width, sheet.height))


if __name__ == "__main__":
    main()
