"""Isometric solids. A recipe draws them back to front and bottom to top; what comes later covers what came before."""

import math
import random
from collections import namedtuple

from kit import svg
from kit.color import SHADE, WHITE, darker, lighter, lit
from kit.faces import Face, Walls, round_walls
from kit.space import ROUND_SCALE, add, between, centre, convex_hull, distance_from_eye, edges, normal_of, project
from kit.sprites import Picture, register

Box = namedtuple("Box", "left right top walls")
UP = (0, 0, 1)


class Scene:
    """Collects solids, their soft shadows and the room they take."""

    def __init__(self):
        self.random = random.Random(7)
        self._shapes, self._shadows, self._extent = [], [], []
        self._shadow_layer = 0

    def draw(self, markup):
        self._shapes.append(markup)

    def shadows_fall_here(self):
        """Everything drawn so far is floor: shadows of later solids lie on it."""
        self._shadow_layer, self._shadows = len(self._shapes), []

    def markup(self):
        shadows = svg.blurred(1.5, *self._shadows, opacity=0.2) if self._shadows else ""
        return "".join([*self._shapes[: self._shadow_layer], shadows, *self._shapes[self._shadow_layer :]])

    def bounds(self):
        xs, ys = zip(*self._extent)
        return min(xs) - 3, min(ys) - 3, max(xs) + 3, max(ys) + 3

    def picture(self):
        return Picture.around_origin(self.markup(), *self.bounds())

    def fitted(self, width, height, margin=0):
        """The markup, scaled and centred to fill a picture of that size."""
        left, top, right, bottom = self.bounds()
        scale = min((width - 2 * margin) / (right - left), (height - 2 * margin) / (bottom - top))
        x, y = (width - (left + right) * scale) / 2, (height - (top + bottom) * scale) / 2
        return svg.place(x, y, self.markup(), scale=scale)

    def _on_picture(self, points, margin=0):
        flat = [project(point) for point in points]
        self._extent += [(x + grow, y + grow) for x, y in flat for grow in (-margin, margin)]
        return flat

    def cast_shadow(self, points):
        # Tall things throw short shadows, so that these stay near their own lot.
        reach = [(x, y, min(max(z, 0), 11)) for x, y, z in points]
        fallen = self._on_picture([(x + 0.14 * z, y - 0.3 * z, 0) for x, y, z in reach])
        self._shadows.append(svg.polygon(convex_hull(fallen), SHADE))

    def flat(self, points, fill, soften=0, **more):
        """A polygon in exactly that colour."""
        self.draw(svg.polygon(self._on_picture(points, soften / 2), fill, soften, **more))

    def facet(self, points, color):
        """A lit polygon, drawn only when its counter-clockwise side faces the eye."""
        normal = normal_of(points)
        if distance_from_eye(normal) < -1e-6:
            self.flat(points, lit(color, normal), soften=0.7)

    def solid(self, facets):
        """Draws (points, colour) pairs, the farthest first."""
        for points, color in sorted(facets, key=lambda facet: -distance_from_eye(centre(facet[0]))):
            self.facet(points, color)
        self.cast_shadow([point for points, _ in facets for point in points])

    def rod(self, points, color, width=0.4, **more):
        self.draw(svg.line(svg.through(self._on_picture(points, width * 3)), color, width * 6, **more))

    def billboard(self, x, y, z, markup, room, scale=1, flip=False):
        """A flat drawing that faces the eye; `room` is its (left, top, right, bottom) about its origin."""
        at_x, at_y = project((x, y, z))
        side = -scale if flip else scale
        self._extent += [(at_x + room[i] * side, at_y + room[i + 1] * scale) for i in (0, 2)]
        self.draw(svg.place(at_x, at_y, markup, scale=scale, flip=flip))

    def ball(self, x, y, z, radius, color):
        size = radius * ROUND_SCALE
        fill = svg.radial(lighter(color, 0.4), color, darker(color, 0.28), x=0.33, y=0.27, reach=0.8)
        self.billboard(x, y, z, svg.circle(0, 0, size, fill), (-size, -size, size, size))

    def glow(self, x, y, z, radius, color, opacity=0.7):
        size = radius * ROUND_SCALE
        fill = svg.radial((color, opacity), (color, opacity * 0.35), (color, 0))
        self.billboard(x, y, z, svg.circle(0, 0, size, fill), (-size, -size, size, size))

    def disc(self, x, y, z, radius, fill, **more):
        """A circle that lies flat, in exactly that colour."""
        wide, high = radius * ROUND_SCALE, radius * ROUND_SCALE * 0.6
        self.billboard(x, y, z, svg.ellipse(0, 0, wide, high, fill, **more), (-wide, -high, wide, high))

    def hoop(self, x, y, z, radius, color, width=0.4, arc=(135, 315)):
        """A level line around a round solid: by default its near half."""
        angles = (math.radians(arc[0] + (arc[1] - arc[0]) * i / 36) for i in range(37))
        self.rod([(x + radius * math.cos(a), y + radius * math.sin(a), z) for a in angles], color, width)

    def patch(self, x, y, width, depth, fill, z=0, **more):
        """A rectangle that lies flat, in exactly that colour."""
        self.flat(_rectangle(x, y, z, width, depth), fill, **more)

    def lot(self, size, color, kerb=None):
        """The plate that a building stands on."""
        plate = self.box(0.6, 0.6, -0.7, size - 1.2, size - 1.2, 0.7, kerb or color)
        if kerb:
            plate.top.rect(0.6, 0.6, size - 2.4, size - 2.4, color, radius=0.6)
        self.shadows_fall_here()
        return plate.top

    def taper(self, x, y, z, width, depth, height, inset, color, top=None):
        """A box whose top is smaller by `inset` on every side."""
        low = _rectangle(x, y, z, width, depth)
        high = _rectangle(x + inset, y + inset, z + height, width - 2 * inset, depth - 2 * inset)
        self.solid([*_mantle(low, high, [color]), (high, top or color)])
        slope = math.hypot(inset, height)
        lean, rise = inset / slope, height / slope
        left = Face(self, low[3], (0, -1, 0), (lean, 0, rise), depth, slope)
        right = Face(self, low[0], (1, 0, 0), (0, lean, rise), width, slope)
        lid = Face(self, high[0], (1, 0, 0), (0, 1, 0), width - 2 * inset, depth - 2 * inset)
        if min(lid.width, lid.height) > 1.5:
            self.rod([high[3], high[0], high[1]], WHITE, 0.16, opacity=0.45)
        return Box(left, right, lid, Walls([left, right]))

    def box(self, x, y, z, width, depth, height, color, top=None):
        """`width` runs along x (the right wall) and `depth` along y (the left wall)."""
        box = self.taper(x, y, z, width, depth, height, 0, color, top)
        if height > 3:
            box.walls.ground_shade()
        return box

    def flat_roof(self, x, y, z, width, depth, color, deck):
        """A slab with a raised rim, slightly larger than the walls below."""
        lid = self.box(x - 0.4, y - 0.4, z, width + 0.8, depth + 0.8, 1, color).top
        lid.rect(0.8, 0.8, width - 0.8, depth - 0.8, darker(deck, 0.25))
        lid.rect(0.8, 0.8, width - 1.3, depth - 1.3, deck)

    def hip_roof(self, x, y, z, width, depth, height, color, eave=0.9, rows=4):
        """Slopes on all four sides: a pyramid when the plan is square."""
        x, y, width, depth = x - eave, y - eave, width + 2 * eave, depth + 2 * eave
        inset = min(width, depth) / 2
        if eave:
            self.box(x, y, z - 0.4, width, depth, 0.4, darker(color, 0.15))
        roof = self.taper(x, y, z, width, depth, height, inset, color)
        for row in range(1, rows):
            step = inset * row / rows
            ring = _rectangle(x + step, y + step, z + height * row / rows, width - 2 * step, depth - 2 * step)
            self.rod([ring[3], ring[0], ring[1]], darker(color, 0.5), 0.16, opacity=0.35)
        self.rod([(x, y, z), (x + inset, y + inset, z + height)], lighter(color, 0.4), 0.25)
        return roof

    def extrude(self, points, offset, color, cap=None):
        """A flat outline swept along `offset`."""
        if sum(n * o for n, o in zip(normal_of(points), offset)) < 0:
            points = points[::-1]
        moved = [add(point, offset) for point in points]
        self.solid(_mantle(points, moved, [color]))
        self.facet(points[::-1], cap or color)
        self.facet(moved, cap or color)

    def _section(self, x, y, z, width, depth, axis):
        """For a roof along `axis`: its span, its length, the point at (across, along, up), and its near end."""
        if axis == "x":
            end = Face(self, (x, y + depth, z), (0, -1, 0), UP, depth, 0)
            return depth, width, lambda a, along, up: (x + along, y + a, z + up), end
        end = Face(self, (x, y, z), (1, 0, 0), UP, width, 0)
        return width, depth, lambda a, along, up: (x + a, y + along, z + up), end

    def gable(self, x, y, z, width, depth, height, color, wall, axis="x", eave=0.9):
        """A pitched roof whose ridge runs along `axis`. Returns the visible gable end."""
        span, length, at, end = self._section(x, y, z, width, depth, axis)
        verge = min(eave, 0.35)
        sweep = add(at(0, length + 2 * verge, 0), [-part for part in at(0, 0, 0)])
        self.flat([at(0, 0, 0), at(span, 0, 0), at(span / 2, 0, height)], end.tone(wall), soften=0.7)
        foot = -eave * height / (span / 2)
        for edge in (span + eave, -eave):
            section = [(edge, foot), (span / 2, height), (span / 2, height + 0.7), (edge, foot + 0.7)]
            self.extrude([at(a, -verge, up) for a, up in section], sweep, color, cap=darker(color, 0.12))
        for share in (0.25, 0.5, 0.75):
            a, up = between((-eave, foot + 0.7), (span / 2, height + 0.7), share)
            self.rod([at(a, -verge, up), at(a, length + verge, up)], darker(color, 0.5), 0.16, opacity=0.3)
        self.rod([at(span / 2, along, height + 0.7) for along in (-verge, length + verge)], lighter(color, 0.4), 0.4)
        return end

    def vault(self, x, y, z, width, depth, height, color, wall, axis="x", ribs=WHITE):
        """A barrel roof along `axis`. Returns its visible end."""
        span, length, at, end = self._section(x, y, z, width, depth, axis)
        angles = [math.pi * i / 14 for i in range(15)]
        curve = [(span / 2 * (1 - math.cos(angle)), height * math.sin(angle)) for angle in angles]
        sweep = add(at(0, length, 0), [-part for part in at(0, 0, 0)])
        self.extrude([at(a, 0, up) for a, up in curve], sweep, color, cap=wall)
        count = max(1, round(length / 3))
        for rib in range(count + 1):
            self.rod([at(a, length * rib / count, up) for a, up in (curve[:11] if rib else curve)], ribs, 0.3)
        return end

    def lathe(self, x, y, z, profile, color, sides=32, top=None):
        """Turns a profile of (radius, height) about the upright axis. A list of colours gives upright stripes."""
        colors = color if isinstance(color, list) else [color]
        angles = [2 * math.pi * (i + 0.5) / sides for i in range(sides)]
        rings = [[(x + r * math.cos(a), y + r * math.sin(a), z + up) for a in angles] for r, up in profile]
        self.solid([facet for low, high in zip(rings, rings[1:]) for facet in _mantle(low, high, colors)])
        if profile[-1][0] > 0 and profile[-1][1] >= profile[-2][1]:
            self.facet(rings[-1], top or colors[0])

    def cylinder(self, x, y, z, radius, height, color, top=None, bays=8):
        """Returns the visible ones of `bays` faces around it."""
        self.lathe(x, y, z, [(radius, 0), (radius, height)], color, 32 if radius > 1.5 else 12, top)
        return round_walls(self, x, y, z, radius, height, bays)

    def cone(self, x, y, z, radius, height, color, sides=32):
        self.lathe(x, y, z, [(radius, 0), (0, height)], color, sides)

    def dome(self, x, y, z, radius, color, height=None, sides=32):
        angles = [math.pi / 2 * i / 8 for i in range(9)]
        profile = [(round(radius * math.cos(a), 4), (height or radius) * math.sin(a)) for a in angles]
        self.lathe(x, y, z, profile, color, sides)


def _rectangle(x, y, z, width, depth):
    return [(x, y, z), (x + width, y, z), (x + width, y + depth, z), (x, y + depth, z)]


def _mantle(low, high, colors):
    pairs = enumerate(zip(edges(low), edges(high)))
    return [([a, b, d, c], colors[i % len(colors)]) for i, ((a, b), (c, d)) in pairs]


def model(folder):
    """Decorator: a function that draws on a Scene becomes the sprite FOLDER/its_name."""

    def decorate(build):
        register(f"{folder}/{build.__name__}", lambda: staged(build).picture())
        return build

    return decorate


def staged(build, *args):
    """A new scene with that drawn on it."""
    scene = Scene()
    build(scene, *args)
    return scene


def walker(folder):
    """Decorator for build(scene, heading), which draws a figure about the origin that heads for x * heading."""

    def front(build):
        scene = staged(build, -1)
        left, top, right, bottom = scene.bounds()
        return Picture.around_origin(svg.place(0, 0, scene.markup(), flip=True), -right, top, -left, bottom)

    def decorate(build):
        register(f"{folder}/{build.__name__}_back", lambda: staged(build, 1).picture())
        register(f"{folder}/{build.__name__}_front", lambda: front(build))
        return build

    return decorate
