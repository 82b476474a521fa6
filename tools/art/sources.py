"""Finds and loads the art recipes, and renders SVG, for the tools beside this file."""

import importlib
import subprocess
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ART = ASSETS / "art"
sys.path.insert(0, str(ART))


def source_files():
    """Every file that the sprites are made from."""
    scripts = [*ART.rglob("*.py"), *Path(__file__).parent.glob("*.py")]
    return sorted([*scripts, ASSETS / "data/Locations/Catalog.json"])


def load_recipes():
    """Maps every sprite's name to the function that draws it."""
    for path in sorted((ART / "recipes").rglob("*.py")):
        importlib.import_module(".".join(path.relative_to(ART).with_suffix("").parts))
    return importlib.import_module("kit.sprites").RECIPES


def render(svg, width, height):
    """The PNG bytes of an SVG text at that size in pixels."""
    command = ["rsvg-convert", "--width", str(width), "--height", str(height)]
    return subprocess.run(command, input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
