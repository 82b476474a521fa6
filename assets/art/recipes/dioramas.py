"""The chooser's pictures: a corner of each city on a floating slab."""

from functools import partial

from kit.catalog import CITIES
from kit.color import *
from kit.iso import Scene
from kit.landscape import stand
from kit.sprites import Picture, register

SIZE = 760
# City: (the ground, its road, the road's markings, the slab's layers from the top, which buildings stand there).
SLABS = {
    "Megapolis": (GRASS, ASPHALT, SNOW, ("#6cc24f", "#d09a68", "#b57d55"), (0, 4, 5, 1)),
    "Island": ("#86d862", "#fde6a8", "#e8b87c", ("#fde6a8", "#52dcdc", "#22b0d8"), (0, 5, 4, 1)),
    "Egypt": ("#f3c472", "#4fc8e8", "#c8f4fa", ("#e8b060", "#d99455", "#b8744a"), (0, 5, 3, 2)),
    "Italy": ("#aad266", "#f7e6c8", "#e3c8a4", (CREAM, "#e0a878", "#c4845c"), (0, 4, 5, 1)),
    "Future": ("#4046a8", "#1d1c58", CYAN, ("#7f86e8", MAGENTA, "#2a2a72"), (0, 4, 2, 1)),
}
LOTS = ((30, 30), (1, 31), (31, 1), (0, 0))
# (which decoration, x, y); the first of a city's decorations is its commonest tree.
GREENERY = ((0, 44, 50), (1, 50, 43), (0, 1, 50), (2, 50, 1), (1, 11, 50), (0, 50, 11))


def diorama(name):
    ground, road, markings, layers, chosen = SLABS[name]
    city, scene = CITIES[name], Scene()
    for z, thickness, color in zip((-8, -5, -2), (3, 3, 2), reversed(layers)):
        scene.box(-1, -1, z, 61, 61, thickness, color)
    scene.patch(-1, -1, 61, 61, ground)
    scene.patch(20.5, -1, 9, 61, road)
    scene.patch(-1, 20.5, 61, 9, road)
    for along in (1, 10, 33, 42, 51):
        scene.rod([(25, along, 0), (25, along + 4, 0)], markings, 0.5)
        scene.rod([(along, 25, 0), (along + 4, 25, 0)], markings, 0.5)
    scene.shadows_fall_here()
    for kind, x, y in GREENERY:
        stand(scene, city["Decorations"][kind]["Sprite"], x, y)
    back, left, right, front = (city["Buildings"][index]["Sprite"] for index in chosen)
    for sprite, lot in zip((back, left, right), LOTS):
        stand(scene, sprite, *lot, scale=1.05)
    traffic = city["Walkers"][-1 if name == "Egypt" else 0]
    stand(scene, traffic["Front"], 25, 4)
    stand(scene, front, *LOTS[-1])
    return Picture(SIZE, SIZE, scene.fitted(SIZE, SIZE))


for city_name in SLABS:
    register(f"cities/{city_name.lower()}/icon", partial(diorama, city_name))
