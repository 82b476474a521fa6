"""Pieces of full-screen pictures: skies, far scenery, and the field's lawns and roads."""

import math
import random
from functools import partial

from kit import catalog, emblems, svg
from kit.catalog import CANVAS_HEIGHT, CANVAS_WIDTH
from kit.color import SHADE, WHITE, darker
from kit.iso import Scene
from kit.space import UNITS_PER_TILE
from kit.sprites import RECIPES, Picture


def full_screen(*layers):
    return Picture(CANVAS_WIDTH, CANVAS_HEIGHT, "".join(layers))


def wash(top, bottom, *colors):
    """A full-width band that fades through the colours."""
    return svg.rect(0, top, CANVAS_WIDTH, bottom - top, svg.vertical(*colors))


def clouds(*spots, color=WHITE, underside="#dcecff", opacity=0.92):
    """One cloud at each (x, y, scale)."""
    cloud = emblems.cloud(color, underside)
    return "".join(svg.place(x, y, cloud, scale=size, flip=x > 540, opacity=opacity) for x, y, size in spots)


def sun(x, y, radius, color):
    return svg.circle(x, y, radius * 2.6, svg.radial((color, 0.9), (color, 0.3), (color, 0))) + svg.circle(
        x, y, radius, color
    )


def stars(bottom, count):
    dice = random.Random(3)
    spots = [(dice.uniform(0, CANVAS_WIDTH), dice.uniform(0, bottom), dice.uniform(3, 9)) for _ in range(count)]
    return "".join(svg.star(x, y, size, WHITE, 4, 0.32, opacity=size / 10) for x, y, size in spots)


def skyline(base, low, high, color, windows, seed, width=70, domed=False):
    """A row of far towers that stand on `base`."""
    dice, shapes, x = random.Random(seed), [], -20
    while x < CANVAS_WIDTH:
        wide, top = width * dice.uniform(0.7, 1.25), base - dice.uniform(low, high)
        shapes.append(svg.rect(x, top, wide, base - top, color, 3))
        if dice.random() < 0.55:
            cap = svg.circle(x + wide / 2, top + 4, wide * 0.42, color)
            shapes.append(cap if domed else svg.rect(x + wide * 0.2, top - wide * 0.3, wide * 0.6, wide, color, 3))
            shapes.append(svg.rect(x + wide / 2 - 2, top - wide * dice.uniform(0.3, 0.9), 4, wide, color))
        for row in range(1, int((base - top) / (width * 0.3))):
            panes = [column for column in range(3) if dice.random() < 0.45]
            shapes += [
                svg.rect(
                    x + wide * (0.16 + 0.26 * i), top + row * width * 0.3 - 6, wide * 0.16, width * 0.14, windows, 1
                )
                for i in panes
            ]
        x += wide + dice.uniform(-4, 12)
    return "".join(shapes)


def hills(level, swell, fill, phase, bottom=CANVAS_HEIGHT, length=150):
    crest = [
        (x, level + swell * (math.sin(x / length + phase) + 0.35 * math.sin(x / length * 2.1 + phase * 3)))
        for x in range(0, CANVAS_WIDTH + 1, 12)
    ]
    return svg.polygon([*crest, (CANVAS_WIDTH, bottom), (0, bottom)], fill)


def ripples(top, bottom, count, color=WHITE):
    dice = random.Random(top)
    marks = (
        f"M{dice.randrange(CANVAS_WIDTH)},{dice.randrange(top, bottom)}h{dice.randrange(16, 54)}" for _ in range(count)
    )
    return svg.line("".join(marks), color, 5, opacity=0.35)


def far_pyramid(x, base, half, color):
    top = (x, base - half * 0.95)
    return svg.polygon([(x - half, base), top, (x + half, base)], color) + svg.polygon(
        [(x + half * 0.25, base), top, (x + half, base)], darker(color, 0.16)
    )


def volcano(x, base, size, rock, green):
    cone = "M-260,0Q-120,-50 -46,-190Q0,-176 46,-190Q120,-50 260,0Z"
    slopes = svg.path("M10,-184Q40,-70 90,0H270V-200Z", SHADE, opacity=0.16)
    forest = svg.path("M-260,0V-90H-130Q-90,-70 -60,-92Q-20,-56 20,-84Q70,-54 110,-86H260V0Z", green)
    lava = svg.path("M-46,-190Q0,-204 46,-190Q40,-168 26,-176Q16,-140 4,-172Q-20,-152 -26,-176Z", "#ff8f4d", soften=4)
    smoke = "".join(svg.circle(i * i * 9, -222 - i * 30, 18 + i * 8, WHITE, opacity=0.7 - i * 0.16) for i in range(3))
    mountain = svg.path(cone, rock) + svg.clipped(svg.path(cone, WHITE), forest, slopes)
    return svg.place(x, base, mountain, lava, smoke, scale=size)


def stand(scene, name, x, y, scale=1):
    """Puts a finished sprite on a scene."""
    picture = RECIPES[name]()
    room = (picture.left, picture.top, picture.left + picture.width, picture.top + picture.height)
    scene.billboard(x, y, 0, picture.body, room, scale)


def _on_road(axis, line, along, across):
    return (line + across, along, 0) if axis == 0 else (along, line + across, 0)


class Field(Scene):
    """A city's ground, drawn in the recipes' units so that it lines up with the catalog's map."""

    def __init__(self, city):
        super().__init__()
        self.tiles = catalog.tiles(city)

    def on_screen(self):
        return svg.place(*catalog.to_picture(0, 0), *self._shapes)

    def corners(self, kinds):
        """The front corners of the tiles of those kinds, the farthest first."""
        found = [(x * UNITS_PER_TILE, y * UNITS_PER_TILE) for (x, y), kind in self.tiles.items() if kind in kinds]
        return sorted(found, key=sum, reverse=True)

    def platform(self, outline, color, layers):
        """Raised land. `layers` are the (colour, thickness) of its cliff from the top down."""
        z = -sum(thickness for _, thickness in layers)
        for layer, thickness in reversed(layers):
            self.extrude([(x, y, z) for x, y in outline], (0, 0, thickness), layer)
            z += thickness
        self.flat([(x, y, 0) for x, y in outline], color)

    def chequer(self, opacity):
        for x, y in self.corners("."):
            if (x + y) % 20:
                self.patch(x, y, 10, 10, WHITE, opacity=opacity)

    def sprinkle(self, count, *marks):
        """Strews small flat drawings over the building land."""
        for x, y in self.random.sample(self.corners("."), count):
            at = (x + self.random.uniform(2, 8), y + self.random.uniform(2, 8), 0)
            self.billboard(*at, self.random.choice(marks), (0, 0, 0, 0))

    def _roads(self):
        """Each road as a function from (along, across) to a point, with the ends of `along`."""
        paved = self.corners("#")
        for axis in (0, 1):
            for line in sorted({corner[axis] for corner in paved}):
                run = [corner[1 - axis] for corner in paved if corner[axis] == line]
                if len(run) > 8:
                    yield partial(_on_road, axis, line), min(run), max(run) + UNITS_PER_TILE

    def pave(self, color, margin, **more):
        """Paints all roads, `margin` narrower than their tiles on each side."""
        for at, start, end in self._roads():
            self.flat([at(start, margin), at(end, margin), at(end, 10 - margin), at(start, 10 - margin)], color, **more)

    def mark_roads(self, draw):
        """Calls draw(at, by_crossing) for each road tile but the crossings; at(along, across) is a point on it."""
        paved = set(self.corners("#"))
        for at, start, end in self._roads():
            crossings = [
                along for along in range(start, end, 10) if at(along, 10)[:2] in paved or at(along, -10)[:2] in paved
            ]
            for along in sorted(set(range(start, end, 10)) - set(crossings)):
                draw(lambda a, b: at(along + a, b), along + 10 in crossings)

    def outskirts(self, plant, share=0.6, farthest=135):
        """Calls plant(x, y) on some of the scenery tiles behind the building land."""
        for x, y in self.corners("x"):
            if 20 < x + y < farthest and abs(x - y) < 125 and self.random.random() < share:
                plant(x + self.random.uniform(3, 7), y + self.random.uniform(3, 7))


def tuft(color):
    return svg.line("M-5,0L-7,-6M0,1V-8M5,0L7,-6", color, 2.4)


def daisies(color):
    return "".join(svg.circle(x, y, 3, color) + svg.circle(x, y, 1.2, "#ffb824") for x, y in ((0, 0), (11, 4), (4, -7)))


def pebbles(color):
    return svg.ellipse(0, 0, 6, 3.6, color) + svg.ellipse(10, 4, 3.6, 2.2, color)
