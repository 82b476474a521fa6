"""Small things that many buildings share."""

from kit import svg
from kit.color import BARK, CREAM, GLASS, GOLD, INK, LEMON, RED, SHADE, SKIN, SLATE, WATER, WHITE, WOOD, darker, lighter
from kit.space import between


def flag(scene, x, y, z, color=RED, height=5):
    scene.rod([(x, y, z), (x, y, z + height)], WHITE, 0.32)
    scene.billboard(x, y, z + height, svg.path("M1,0Q10,-3 20,5Q10,7 1,13Z", color, 1), (0, -3, 22, 14))


def smoke(scene, x, y, z):
    puffs = (svg.circle(i * i * 2 + i, -6 - i * 12, 6 + i * 2.5, WHITE, opacity=0.9 - i * 0.2) for i in range(3))
    scene.billboard(x, y, z, "".join(puffs), (-8, -42, 22, 0))


def flame(scene, x, y, z, size=1):
    outline = "M0,2C-14,0 -11,-12 -6,-18Q-5,-12 -2,-12Q-4,-22 3,-29C4,-18 20,-2 0,2Z"
    scene.glow(x, y, z + 1.5 * size, 3.4 * size, LEMON)
    fire = svg.path(outline, "#ff7a3d") + svg.place(0, 0, svg.path(outline, LEMON), scale=0.55)
    scene.billboard(x, y, z, fire, (-12, -30, 12, 3), size)


def parasol(scene, x, y, colors, z=0, radius=2.6, table=True):
    if table:
        scene.cylinder(x, y, z + 1.2, radius * 0.5, 0.3, WHITE)
    scene.rod([(x, y, z), (x, y, z + radius * 1.6)], CREAM, 0.35)
    scene.lathe(x, y, z + radius * 1.5, [(radius, 0), (radius * 0.6, radius * 0.33), (0, radius * 0.5)], colors, 10)


def crate(scene, x, y, z=0, size=2.2, color=WOOD, goods=None):
    box = scene.box(x, y, z, size, size, size * 0.75, color)
    box.walls.courses(size / 4)
    for dx, dy in ((0.72, 0.72), (0.28, 0.72), (0.72, 0.28), (0.28, 0.28)) if goods else ():
        scene.ball(x + dx * size, y + dy * size, z + size * 0.85, size * 0.24, goods)


def barrel(scene, x, y, z=0):
    scene.lathe(x, y, z, [(0.95, 0), (1.2, 0.8), (1.2, 1.7), (0.95, 2.5)], WOOD, 14)
    for height in (0.7, 1.8):
        scene.hoop(x, y, z + height, 1.2, darker(BARK), 0.2)


def vase(scene, x, y, color, z=0, size=1, band=CREAM):
    profile = [(0.5, 0), (1.1, 1), (1.25, 1.8), (0.9, 2.5), (0.5, 2.9), (0.75, 3.4)]
    scene.lathe(x, y, z, [(r * size, up * size) for r, up in profile], color, 14)
    scene.disc(x, y, z + 3.4 * size, 0.5 * size, darker(color, 0.6))
    scene.hoop(x, y, z + 1.7 * size, 1.2 * size, band, 0.3 * size)


def column(scene, x, y, z, height, color=WHITE, radius=0.7, capital=None):
    side = radius * 2.5
    scene.box(x - side / 2, y - side / 2, z, side, side, 0.4, capital or color)
    scene.lathe(x, y, z + 0.4, [(radius, 0), (radius * 0.85, height - 0.9)], color, 12)
    scene.box(x - side / 2, y - side / 2, z + height - 0.5, side, side, 0.5, capital or color)


def row(start, end, count):
    """Evenly spaced points from start to end."""
    return [between(start, end, i / (count - 1)) for i in range(count)]


def posts(scene, points, z, height, color=BARK, width=0.7):
    for x, y in points:
        scene.rod([(x, y, z), (x, y, z + height)], color, width)


def fence(scene, start, end, z=0, color=WHITE, height=1.8):
    length = abs(end[0] - start[0]) + abs(end[1] - start[1])
    posts(scene, row(start, end, max(2, round(length / 1.7))), z, height, color, 0.3)
    scene.rod([(*start, z + height), (*end, z + height)], color, 0.35)


def stairs(scene, x, y, width, depth, height, color, axis="x", z=0, count=4):
    """Steps that climb along `axis`."""
    for i in range(count):
        dx, dy = (width * i / count, 0) if axis == "x" else (0, depth * i / count)
        scene.box(x + dx, y + dy, z + height * i / count, width - dx, depth - dy, height / count, color)


def pool(scene, x, y, width, depth, z=0, rim=WHITE):
    lid = scene.box(x, y, z, width, depth, 0.5, rim).top
    lid.rect(0.6, 0.6, width - 1.2, depth - 1.2, darker(WATER, 0.15), 0.6, glow=True)
    lid.rect(0.6, 0.6, width - 1.7, depth - 1.7, WATER, 0.6, glow=True)
    for share in (0.35, 0.6):
        lid.line([(width * (share - 0.1), depth * share), (width * (share + 0.12), depth * share)], WHITE)


def basin(scene, x, y, radius, color=CREAM, z=0):
    """A round fountain with its jet."""
    scene.cylinder(x, y, z, radius, 1.1, color)
    scene.disc(x, y, z + 1.1, radius * 0.82, WATER)
    scene.lathe(x, y, z + 1.1, [(0.6, 0), (0.4, radius * 0.5), (radius * 0.45, radius * 0.7)], color, 14, top=WATER)
    jets = svg.mirrored(0, svg.line("M0,0Q2,-26 11,-16Q17,-8 18,14", "#d8f6ff", 2.6)) + svg.line("M0,0V-22", WHITE, 3)
    scene.billboard(x, y, z + 1.1 + radius * 0.7, jets, (-20, -25, 20, 16), radius / 4)


def street_lamp(scene, x, y, z=0):
    scene.rod([(x, y, z), (x, y, z + 8)], SLATE, 0.5)
    scene.glow(x, y, z + 8.6, 2.2, LEMON)
    scene.ball(x, y, z + 8.6, 0.9, LEMON)


def obelisk(scene, x, y, z, width, height, color, marks):
    inset = width * 0.16
    shaft = scene.taper(x - width / 2, y - width / 2, z, width, width, height, inset, color)
    for face in shaft.walls:
        hieroglyphs(face, width / 2, 1.5, height - 2, width * 0.3, marks)
    tip = width - 2 * inset
    scene.hip_roof(x - tip / 2, y - tip / 2, z + height, tip, tip, tip * 1.1, GOLD, eave=0, rows=1)


def hieroglyphs(face, a, low, high, size, color):
    """An upright line of little signs."""
    half = size / 2
    for i in range(int((high - low) / (size * 1.5))):
        b = low + i * size * 1.5 + half
        if i % 3 == 0:
            face.disc(a, b, half * 0.8, color)
        elif i % 3 == 1:
            face.line([(a - half, b - half), (a, b + half), (a + half, b - half)], color, size * 0.25)
        else:
            face.line([(a, b - half), (a, b + half)], color, size * 0.25)
            face.line([(a - half, b + half / 3), (a + half, b + half / 3)], color, size * 0.25)


def person(scene, x, y, shirt, z=0, size=1, skin=SKIN, hair=BARK, facing=True, extra=""):
    legs = svg.line("M-2,-7L-3,0M2,-7L3,0", darker(skin, 0.2), 2.6)
    body = svg.rect(-4.5, -17, 9, 12, shirt, 3.5) + svg.line("M-5,-14L-6,-8M5,-14L6,-8", skin, 2.2)
    face = svg.circle(0, -20.5, 4, skin) + svg.circle(-1.6, -20.6, 0.7, INK) + svg.circle(1.4, -20.6, 0.7, INK)
    scene.disc(x, y, z, size, SHADE, opacity=0.2)
    drawing = legs + body + svg.circle(0, -22, 4.8, hair) + (face if facing else "") + extra
    scene.billboard(x, y, z, drawing, (-16, -38, 16, 2), size)


def wheels(scene, positions, y, radius=0.85, z=0):
    """Wheels on the near side of a vehicle that stands along x."""
    for x in positions:
        tyre = svg.circle(0, 0, radius, INK) + svg.circle(0, 0, radius * 0.45, "#dfe5f5")
        scene.billboard(x, y, z + radius, svg.group(tyre, transform="matrix(5 -3 0 6 0 0)"), (-6, -7, 6, 7))


def car(scene, x, y, color, heading=1, length=7.4, z=0):
    """A car about (x, y) that stands along x."""
    half = length / 2
    scene.patch(x - half, y - 2.2, length + 0.4, 3.8, SHADE, z, opacity=0.2)
    body = scene.box(x - half, y - 1.7, z + 0.6, length, 3.4, 1.5, color)
    for a in (0.3, 2.3):
        body.left.rect(a, 0.6, 0.8, 0.55, RED if heading > 0 else LEMON, 0.2)
    cabin = scene.taper(x - length * 0.3 - 0.4 * heading, y - 1.6, z + 2.1, length * 0.6, 3.2, 1.5, 0.4, color)
    for face in cabin.walls:
        face.rect(0.5, 0.15, face.width - 1, 1.1, lighter(GLASS, 0.2), 0.3)
    cabin.right.line([(length * 0.3, 0), (length * 0.3, 1.4)], color, 0.3)
    wheels(scene, (x - half + 1.5, x + half - 1.5), y - 1.7, z=z)


def hull(scene, x, y, length, beam, height, color, deck, heading=1, z=0):
    """A boat about (x, y) with its bow toward x * heading."""
    plan = [(-0.5, -0.3), (-0.25, -0.5), (0.15, -0.5), (0.36, -0.3), (0.5, 0)]
    plan += [(a, -b) for a, b in plan[-2::-1]]

    def outline(size, up):
        return [(x + a * length * heading * size, y + b * beam * heading * size, z + up) for a, b in plan]

    keel, rail = outline(0.8, 0), outline(1, height)
    scene.solid([([keel[i - 1], keel[i], rail[i], rail[i - 1]], color) for i in range(len(plan))])
    scene.flat(rail, lighter(color, 0.3), soften=1.5)
    scene.flat(outline(0.84, height), deck)


def wake(scene, length, beam):
    """The foam around a boat at the origin."""
    a, b = length / 2, beam * 0.7
    scene.flat(
        [(-a, 0, 0), (-a / 2, -b, 0), (a / 2, -b, 0), (a, 0, 0), (a / 2, b, 0), (-a / 2, b, 0)], WHITE, 6, opacity=0.4
    )
