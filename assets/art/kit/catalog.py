"""The game data that the pictures must agree with: the field's geometry, the cities and their decorations."""

import json
from pathlib import Path

DATA = Path(__file__).resolve().parents[2] / "data"
CATALOG = json.loads((DATA / "Locations/Catalog.json").read_text())
FIELD = CATALOG["Field"]
CITIES = {city["Name"]: city for city in CATALOG["Cities"]}
CANVAS_WIDTH, CANVAS_HEIGHT = 1080, 1920


def tiles(city):
    """Maps each (x, y) of the city's map to its character."""
    min_x, min_y = FIELD["MapMin"]
    return {(min_x + i, min_y + j): kind for j, row in enumerate(CITIES[city]["Map"]) for i, kind in enumerate(row)}


def default_decorations(city):
    """The (name, x, y) of every decoration that the city starts with."""
    record = json.loads((DATA / f"Defaults/{city}Default.json").read_text())
    return [(item["Name"], item["Position"]["x"], item["Position"]["y"]) for item in record["Decorations"]]


def to_picture(x, y):
    """Where a point of the field, in tiles, lies on a full-screen picture (y down)."""
    return (
        CANVAS_WIDTH / 2 + FIELD["Origin"][0] + (x - y) * FIELD["TileWidth"] / 2,
        CANVAS_HEIGHT / 2 - FIELD["Origin"][1] - (x + y) * FIELD["TileHeight"] / 2,
    )
