#!/usr/bin/python3
"""Draws cities side by side as the catalog lays them out."""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True
import sources
from kit import catalog, svg
from kit.catalog import CANVAS_HEIGHT, CANVAS_WIDTH
from kit.sprites import Picture


def standing(city, options):
    """The (sprite, x, y, size, mirrored) of all that stands on the field."""
    kinds = {kind["Name"]: kind for kind in city["Buildings"] + city["Decorations"] + catalog.CATALOG["Wonders"]}
    placed = catalog.default_decorations(city["Name"])
    placed += [(item["Name"], *item["Tile"]) for item in city["SuggestedPlacement"][: options.count]]
    return [(kinds[name]["Sprite"], x, y, kinds[name]["Size"][0], False) for name, x, y in placed]


def walking(city):
    """One walker part of the way along a path of each spawner."""
    walkers = {walker["Name"]: walker for walker in city["Walkers"]}
    for i, spawner in enumerate(city["Spawners"]):
        route = spawner["Paths"][i % len(spawner["Paths"])]
        (x, y), (end_x, end_y) = route["StartPos"], route["EndPos"]
        dx, dy = end_x - x, end_y - y
        walker = walkers[spawner["Walkers"][i % len(spawner["Walkers"])]]
        yield walker["Back" if dx + dy > 0 else "Front"], x + dx * 0.4, y + dy * 0.4, 0, dx < dy


def draw_city(city, recipes, options):
    shapes = [recipes[city["Ground"]]().body]
    for swing in city["Swings"]:
        x, y = swing["CanvasPosition"]
        shapes.append(svg.place(CANVAS_WIDTH / 2 + x, CANVAS_HEIGHT / 2 - y, recipes[swing["Sprite"]]().body))
    things = [*standing(city, options), *walking(city)]
    for name, x, y, _, mirrored in sorted(things, key=lambda thing: -sum(thing[1:4])):
        shapes.append(svg.place(*catalog.to_picture(x, y), recipes[name]().body, flip=mirrored))
    return svg.clipped(svg.rect(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT, "#ffffff"), *shapes)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("png", type=Path)
    parser.add_argument("cities", nargs="*", default=list(catalog.CITIES))
    parser.add_argument("--count", type=int, help="how many are built: 8 buildings, then the wonders (default: all)")
    parser.add_argument("--zoom", type=float, default=0.5)
    options = parser.parse_args()

    recipes = sources.load_recipes()
    drawn = [draw_city(catalog.CITIES[name], recipes, options) for name in options.cities]
    body = "".join(svg.place(i * CANVAS_WIDTH, 0, city) for i, city in enumerate(drawn))
    sheet = Picture(CANVAS_WIDTH * len(drawn), CANVAS_HEIGHT, body)
    width, height = round(sheet.width * options.zoom), round(sheet.height * options.zoom)
    options.png.write_bytes(sources.render(sheet.svg(), width, height))


if __name__ == "__main__":
    main()
