#!/usr/bin/python3
"""Renders the app icon into a hicolor icon theme: a PNG at each size that desktops ask for, and the SVG itself."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True
import sources

SIZES = (16, 22, 24, 32, 48, 64, 96, 128, 256, 512)
RECIPE = "ui/app_icon"


def write_if_changed(path, content):
    if path.exists() and path.read_bytes() == content:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(content)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the hicolor folder")
    parser.add_argument("--name", required=True, help="the icon's name, as the desktop entry gives it")
    arguments = parser.parse_args()

    picture = sources.load_recipes()[RECIPE]()
    # Icon loaders take the size that the file states.
    svg = picture.svg().replace("<svg ", f'<svg width="{picture.width}" height="{picture.height}" ', 1)
    write_if_changed(arguments.out / "scalable/apps" / f"{arguments.name}.svg", svg.encode())
    for size in SIZES:
        png = sources.render(svg, size, size)
        write_if_changed(arguments.out / f"{size}x{size}/apps" / f"{arguments.name}.png", png)


if __name__ == "__main__":
    main()
