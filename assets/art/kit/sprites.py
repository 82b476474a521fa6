"""The register of all sprites: a recipe is a function that returns a Picture, filed under its sprite's name."""

import math
from dataclasses import dataclass

from kit.svg import definitions

RECIPES = {}


@dataclass
class Picture:
    """SVG markup with its size in canvas units. The view's top left corner is (left, top), y down."""

    width: int
    height: int
    body: str
    left: float = 0
    top: float = 0
    pivot: tuple = (0.5, 0.5)
    repeat: bool = False
    # Names for equal bands of it, from the top down, each of which is a sprite of its own that shares its texture.
    bands: tuple = ()

    @staticmethod
    def around_origin(body, left, top, right, bottom):
        """A picture whose pivot is the drawing's (0, 0), grown to whole pixels in every sprite variant."""
        left, top = (4 * math.floor(edge / 4) for edge in (left, top))
        right, bottom = (4 * math.ceil(edge / 4) for edge in (right, bottom))
        width, height = right - left, bottom - top
        return Picture(width, height, body, left, top, (-left / width, bottom / height))

    def svg(self):
        view = f"{self.left} {self.top} {self.width} {self.height}"
        return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}">{definitions(self.body)}{self.body}</svg>'


@dataclass
class SvgFile:
    """A finished SVG file that is rendered as it is."""

    width: int
    height: int
    path: object
    pivot: tuple = (0.5, 0.5)
    repeat: bool = False

    def svg(self):
        return self.path.read_text(encoding="utf-8")


def register(name, recipe):
    if name in RECIPES:
        raise ValueError(f"two recipes are named {name}")
    RECIPES[name] = recipe


def sprite(name):
    """Decorator: files the recipe under that name."""

    def decorate(recipe):
        register(name, recipe)
        return recipe

    return decorate
