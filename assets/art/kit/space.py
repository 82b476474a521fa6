"""The recipes' space: ten units to a tile, x up and to the right, y up and to the left, z straight up."""

import math

from kit.catalog import FIELD

UNITS_PER_TILE = 10
_ACROSS = FIELD["TileWidth"] / 2 / UNITS_PER_TILE
_AWAY = FIELD["TileHeight"] / 2 / UNITS_PER_TILE
# Canvas units that one unit of length takes across the screen: a ball of radius r is drawn with r * this.
ROUND_SCALE = _ACROSS * math.sqrt(2)


def project(point):
    """The point on the picture, y down."""
    x, y, z = point
    return (x - y) * _ACROSS, -(x + y + 2 * z) * _AWAY


def distance_from_eye(point):
    return point[0] + point[1] - point[2]


def add(*vectors):
    return tuple(map(sum, zip(*vectors)))


def scaled(vector, factor):
    return tuple(part * factor for part in vector)


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def between(a, b, share):
    return add(scaled(a, 1 - share), scaled(b, share))


def centre(points):
    return scaled(add(*points), 1 / len(points))


def edges(points):
    return zip(points, [*points[1:], points[0]])


def normal_of(points):
    """The unit normal of the side from which the points run counter-clockwise."""
    total = add(*(cross(a, b) for a, b in edges(points)))
    return scaled(total, 1 / (math.hypot(*total) or 1))


def around(x, y, radius, count, start=0):
    """Points on a circle on the ground, the farthest first."""
    angles = (math.radians(start) + 2 * math.pi * i / count for i in range(count))
    return sorted(((x + radius * math.cos(a), y + radius * math.sin(a)) for a in angles), key=sum, reverse=True)


def convex_hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    return half(sorted(points)) + half(sorted(points, reverse=True))
