"""Trees and bushes, to stand on a scene."""

from kit import svg
from kit.color import BARK, LEAF, SHADE, WOOD, darker, lighter


def _shadow(scene, x, y, z, radius):
    scene.disc(x + radius * 0.3, y - radius * 0.3, z, radius, SHADE, opacity=0.17)


def _foliage(color, puffs):
    """Round clumps of (x, y, radius), each lit from the upper left."""
    fill = svg.radial(lighter(color, 0.35), color, darker(color, 0.22), x=0.33, y=0.22, reach=0.85)
    return "".join(svg.circle(x, y, radius, fill) for x, y, radius in puffs)


def _dots(color, spots, radius):
    return "".join(svg.circle(x, y, radius, color) for x, y in spots) if color else ""


def tree(scene, x, y, color=LEAF, size=1, z=0, fruit=None):
    trunk = svg.path("M-5,1Q-2,-14 -3,-34H3Q2,-14 5,1Q0,4 -5,1Z", BARK)
    crown = _foliage(color, ((1, -63, 20), (16, -45, 17), (-15, -46, 18), (0, -40, 16)))
    crop = _dots(fruit, ((-19, -46), (-5, -68), (10, -60), (20, -43), (2, -38), (-7, -53)), 3.3)
    _shadow(scene, x, y, z, 3.4 * size)
    scene.billboard(x, y, z, trunk + crown + crop, (-34, -84, 34, 4), size)


def bush(scene, x, y, color=LEAF, size=1, z=0, flowers=None):
    leaves = _foliage(color, ((0, -13, 11), (9, -6, 9), (-9, -6, 9), (0, -3, 8)))
    _shadow(scene, x, y, z, 2.3 * size)
    blossom = _dots(flowers, ((-11, -8), (-3, -18), (5, -13), (11, -5), (-1, -4)), 2.6)
    scene.billboard(x, y, z, leaves + blossom, (-19, -25, 19, 6), size)


def cypress(scene, x, y, size=1, z=0, color="#3c9158"):
    fill = svg.horizontal(lighter(color, 0.22), color, darker(color, 0.3))
    crown = svg.path("M0,-104C12,-78 26,-14 0,-8C-26,-14 -12,-78 0,-104Z", fill)
    tufts = svg.line("M-7,-62q3,4 6,1M1,-42q3,4 7,0M-9,-28q3,4 7,1", lighter(color, 0.3), 2)
    _shadow(scene, x, y, z, 2.2 * size)
    scene.billboard(x, y, z, svg.rect(-3, -12, 6, 14, BARK, 2) + crown + tufts, (-16, -105, 16, 3), size)


def palm_drawing(color=LEAF, trunk=WOOD, nuts=BARK):
    """A palm about 110 units high that leans to the right."""

    def frond(turn, flip, fill):
        blade = svg.path("M0,0C10,-20 36,-20 46,6L37,-1L35,4L28,-4L24,2L18,-4L13,2Z", fill, soften=1.5)
        return svg.place(12, -78, svg.place(0, 0, blade, turn=turn), flip=flip)

    stem = svg.path("M-6,1Q-4,-46 9,-78H15Q4,-44 5,1Q0,4 -6,1Z", trunk)
    rings = svg.line("M-4,-12h8M-3,-26h8M0,-40h7M3,-54h6", darker(trunk, 0.25), 2)
    far = frond(-52, False, darker(color, 0.12)) + frond(-48, True, color) + frond(38, False, darker(color, 0.25))
    near = frond(42, True, darker(color, 0.12)) + frond(-8, False, color) + frond(-6, True, lighter(color, 0.2))
    return stem + rings + far + _dots(nuts, ((7, -72), (16, -71)), 4.6) + near


def palm(scene, x, y, size=1, z=0, flip=False, **colors):
    _shadow(scene, x, y, z, 2.8 * size)
    scene.billboard(x, y, z, palm_drawing(**colors), (-36, -120, 60, 4), size, flip)


def reeds(scene, x, y, size=1, z=0):
    stalks = ""
    for tip_x, tip_y in ((-8, -52), (10, -46), (-21, -34), (22, -30), (1, -32)):
        fan = svg.place(tip_x, tip_y, svg.path("M0,3L-10,-8Q0,-17 10,-8Z", "#7fcf5a", 2), turn=tip_x * 1.5)
        stalks += svg.line(f"M{tip_x / 4},0Q{tip_x / 3},{tip_y / 2} {tip_x},{tip_y}", LEAF, 2.6) + fan
    scene.billboard(x, y, z, stalks, (-38, -68, 38, 3), size)
