"""Egypt: sandstone, gold and lapis."""

from kit import plants, props, svg
from kit.color import *
from kit.faces import round_walls
from kit.iso import model

building = model("buildings/egypt")
PLASTER = "#fff0d0"
CLAY = "#e08a55"
FLAGSTONES = "#cf8a58"
DOORWAY = "#6b3a4a"
WINGED_SUN = svg.mirrored(0, svg.path("M-6,-7H-50Q-40,11 -6,9Z", TEAL)) + svg.circle(0, 0, 13, RED)


def court(s, size):
    s.lot(size, FLAGSTONES, PLASTER)


def frieze(walls, b, height=1):
    for face in walls:
        face.band(b, height, LAPIS)
        for a in range(1, int(face.width), 2):
            face.rect(a - 0.3, b, 0.7, height, GOLD)


def cornice(s, x, y, z, width, depth, color=PLASTER):
    """The flared top of a wall."""
    s.taper(x, y, z, width, depth, 1.3, -0.6, TEAL, top=color)
    s.box(x - 0.7, y - 0.7, z + 1.3, width + 1.4, depth + 1.4, 0.5, color)


def lotus_column(s, x, y, z, height):
    s.lathe(x, y, z, [(1, 0), (0.8, height - 1.8)], PLASTER, 12)
    s.hoop(x, y, z + 1.2, 0.9, RED, 0.5)
    s.hoop(x, y, z + height - 2.4, 0.8, LAPIS, 0.5)
    s.lathe(x, y, z + height - 1.8, [(0.8, 0), (1.4, 1.8)], [TEAL, GOLD], 12)


def fire_bowl(s, x, y, z=0, size=1):
    s.lathe(
        x, y, z, [(r * size, up * size) for r, up in ((1, 0), (0.4, 0.6), (0.4, 2.4), (1.4, 3.4))], GOLD, 12, top=BARK
    )
    props.flame(s, x, y, z + 3.4 * size, 0.6 * size)


def tent(s, x, y, side, colors):
    props.posts(s, [(x, y + side), (x + side, y), (x, y)], 0, 5.6, BARK, 0.45)
    middle, reach = side / 2, side * 0.72
    s.lathe(x + middle, y + middle, 5, [(reach, 0), (reach, 0.9), (reach * 0.4, 2.4), (0, 4.8)], colors, 12)
    s.ball(x + middle, y + middle, 10, 0.45, GOLD)


@building
def sun_obelisk(s):
    court(s, 20)
    s.box(3.5, 3.5, 0, 13, 13, 1.4, PLASTER)
    frieze(s.box(5.5, 5.5, 1.4, 9, 9, 4, SANDSTONE).walls, 2.2)
    cornice(s, 5.5, 5.5, 5.4, 9, 9)
    s.glow(10, 10, 42, 6.5, LEMON, 0.9)
    props.obelisk(s, 10, 10, 7.2, 6.4, 32, "#f2a878", LAPIS)
    for x, y in ((2.6, 17.4), (17.4, 2.6), (2.6, 2.6)):
        fire_bowl(s, x, y)


@building
def pottery(s):
    court(s, 20)
    house = s.box(8, 9, 0, 10, 9.4, 9, PLASTER)
    house.left.door(2.6, 5, DOORWAY, TEAL)
    house.walls.windows(7.4, size=(0.7, 0.7), pitch=(1.8, 0), color=BARK)
    house.right.windows(3.8, size=(1.3, 2), pitch=(4, 0), color=DOORWAY, frame=TEAL)
    house.left.awning(6.6, [CLAY, PLASTER], a=1, reach=2.6)
    s.flat_roof(8, 9, 9, 10, 9.4, PLASTER, SANDSTONE)
    props.vase(s, 13, 13.6, LAPIS, 10, 2.7, GOLD)
    s.dome(14.5, 4.8, 0, 3.6, CLAY, 5.6)
    s.cylinder(14.5, 4.8, 5, 1, 2, CLAY, top=DOORWAY)
    round_walls(s, 14.5, 4.8, 0, 3.5, 3, 8)[0].door(1.8, 2.4, LEMON, DOORWAY, arched=True)
    props.smoke(s, 14.5, 4.8, 7)
    for x, y, color, size in ((3.4, 16.5, TEAL, 1.1), (7.6, 5.6, CLAY, 1.3), (3.2, 7, RED, 0.9), (4.4, 3.2, LAPIS, 1)):
        props.vase(s, x, y, color, size=size)


@building
def bazaar(s):
    floor = s.lot(20, FLAGSTONES, PLASTER)
    for inset, color in ((0, RED), (0.5, GOLD), (0.9, LAPIS), (2, RED)):
        floor.rect(1.4 + inset, 1.4 + inset, 7 - 2 * inset, 6 - 2 * inset, color)
    gate = s.box(11, 11, 0, 7.4, 7.4, 13, PLASTER)
    gate.walls.door(3.6, 7, DOORWAY, TEAL, arched=True)
    frieze(gate.walls, 10.4)
    s.flat_roof(11, 11, 13, 7.4, 7.4, PLASTER, SANDSTONE)
    s.dome(14.7, 14.7, 14, 3.2, TEAL, 4.4)
    props.flag(s, 14.7, 14.7, 18, RED, 3.6)
    for x, y, colors, goods in (
        (2.2, 11.6, [RED, PLASTER], (ORANGE, GREEN)),
        (11.6, 2.2, [LAPIS, PLASTER], (GOLD, RED)),
    ):
        props.crate(s, x + 0.3, y + 3, size=2.6, goods=goods[0])
        props.crate(s, x + 2.6, y + 0.2, size=2.6, goods=goods[1])
        tent(s, x, y, 6, colors)
    for x, y, spice in ((7.4, 7.4, RED), (3.4, 7.4, GOLD), (7.4, 3.4, ORANGE)):
        s.cylinder(x, y, 0, 1.2, 1.1, STRAW)
        s.cone(x, y, 1.1, 1.1, 1.8, spice, 14)


@building
def granary(s):
    court(s, 20)
    for x, y, radius, height in ((14.4, 14.4, 4, 14), (5.6, 14, 4.3, 16), (14, 5.6, 4.3, 12)):
        shares = ((1, 0), (1.04, 0.3), (0.96, 0.55), (0.74, 0.8), (0.34, 0.97), (0.34, 1.03))
        s.lathe(x, y, 0, [(radius * r, height * up) for r, up in shares], PLASTER, top=GOLD)
        s.hoop(x, y, height * 0.55, radius * 0.96, CLAY, 0.9)
        s.hoop(x, y, height * 0.64, radius * 0.88, TEAL, 0.4)
        round_walls(s, x, y, 0, radius, 3, 8)[0].door(1.8, 3.4, BARK, CLAY, arched=True)
        round_walls(s, x, y, height * 0.7, radius * 0.82, 2, 8)[0].windows(0, size=(1, 1.4), color=DOORWAY)
    s.lathe(5.6, 5.6, 0, [(3.2, 0), (1.4, 2.2), (0, 3)], GOLD)
    for x, y in ((2.4, 8.8), (9.4, 2.4)):
        s.lathe(x, y, 0, [(1, 0), (1.3, 1), (1, 2.2)], STRAW, 10, top=GOLD)


@building
def library(s):
    court(s, 20)
    s.box(3, 2.5, 0, 15.5, 15.5, 1.4, PLASTER)
    props.stairs(s, 0.9, 7, 2.1, 6.5, 1.4, PLASTER, count=3)
    hall = s.box(7.5, 3.2, 1.4, 10.5, 14, 10, SANDSTONE)
    hall.left.band(0, 10, darker(CLAY, 0.2))
    hall.left.door(3, 6, DOORWAY, GOLD)
    for a in (2, 5.2, 8.4):
        props.hieroglyphs(hall.right, a, 1.4, 9.4, 1.3, LAPIS)
    for x, y in props.row((4.8, 16), (4.8, 4.4), 4):
        lotus_column(s, x, y, 1.4, 10)
    frieze(s.box(3.6, 3, 11.4, 14.6, 14.4, 1.6, PLASTER).walls, 0.3)
    cornice(s, 3.6, 3, 13, 14.6, 14.4)
    s.box(8, 6.5, 14.8, 7, 7, 1.4, SANDSTONE)
    writing = svg.line("M-14,-28H14M-14,-20H8M-14,-12H14", LAPIS, 2.6, stroke_dasharray="5 4")
    rollers = svg.mirrored(0, svg.line("M-25,-43V3", BARK, 4), svg.rect(-31, -39, 12, 38, "#f0d9a8", 4))
    s.billboard(11, 9.5, 16.6, svg.rect(-24, -36, 48, 32, WHITE) + writing + rollers, (-32, -46, 32, 6))


def pylon(s, x, y, depth, height):
    """One of the two leaning towers of a gate."""
    tower = s.taper(x, y, 0, 6, depth, height, 1.1, SANDSTONE)
    tower.walls.courses(2)
    for face in tower.walls:
        props.hieroglyphs(face, face.width / 2, 2, height - 2, 1.7, LAPIS)
    cornice(s, x + 1.1, y + 1.1, height, 3.8, depth - 2.2)


@building
def temple(s):
    court(s, 20)
    hall = s.box(10, 4, 0, 8.5, 12.5, 9.5, SANDSTONE)
    hall.right.windows(0.6, size=(1.2, 6), pitch=(2.4, 0), color=DOORWAY)
    frieze(hall.walls, 7.8)
    cornice(s, 10, 4, 9.5, 8.5, 12.5)
    s.hip_roof(12, 7.6, 11.3, 5.4, 5.4, 4.4, GOLD, eave=0, rows=1)
    pylon(s, 4.5, 12, 7, 17)
    gate = s.box(5, 7.4, 0, 4.6, 5.4, 11, PLASTER)
    gate.left.door(2.6, 7, DOORWAY, GOLD)
    gate.left.emblem(2.7, 9.2, 5, WINGED_SUN)
    pylon(s, 4.5, 1.2, 7, 17)
    for y in (15.5, 4.7):
        props.flag(s, 7.5, y, 18.8, RED)
    for y in (13.4, 6.6):
        fire_bowl(s, 2.2, y, size=0.85)


def palace_tower(s, x, y):
    tower = s.taper(x, y, 0, 7, 7, 15, 0.7, PLASTER)
    tower.walls.windows(3, 2, (1.3, 3), (2.8, 5.6), LAPIS, margin=0.6, frame=GOLD)
    cornice(s, x + 0.7, y + 0.7, 15, 5.6, 5.6)
    s.dome(x + 3.5, y + 3.5, 16.8, 2.7, GOLD, 3.4)


@building
def palace(s):
    court(s, 30)
    hall = s.box(13, 13, 0, 15, 15, 12, PLASTER)
    hall.walls.band(0, 9, darker(CLAY, 0.15))
    hall.walls.windows(0, size=(2, 6), pitch=(4.6, 0), color=DOORWAY, frame=GOLD)
    for x, y in [*props.row((11.4, 21), (11.4, 14.6), 3), *props.row((21, 11.4), (11.4, 11.4), 4)]:
        lotus_column(s, x, y, 0, 10)
    frieze(s.box(10.2, 10.2, 10, 18, 18, 1.8, PLASTER).walls, 0.4)
    cornice(s, 10.2, 10.2, 11.8, 18, 18)
    upper = s.box(15, 15, 13.6, 11, 11, 7, PLASTER)
    upper.walls.windows(0.8, size=(1.6, 3.6), pitch=(3, 0), color=LAPIS, frame=GOLD)
    upper.walls.emblem(5.5, 5.8, 7, WINGED_SUN)
    cornice(s, 15, 15, 20.6, 11, 11)
    s.dome(20.5, 20.5, 22.4, 4.8, GOLD, 6)
    props.flag(s, 20.5, 20.5, 28, LAPIS, 4)
    plants.bush(s, 12, 12, size=0.6, z=13.6, flowers=PINK)
    palace_tower(s, 4, 21.6)
    palace_tower(s, 21.6, 4)
    plants.palm(s, 3.4, 16, 0.7, flip=True)
    plants.palm(s, 16, 3.4, 0.7)
    props.pool(s, 1.8, 1.8, 7.6, 7.6, rim=LAPIS)


@building
def pyramid(s):
    court(s, 30)
    s.hip_roof(3.5, 3.5, 0, 25, 25, 27, "#ffe2a0", eave=0, rows=13)
    s.glow(16, 16, 26, 6, LEMON, 0.8)
    s.taper(12.6, 12.6, 19.6, 6.8, 6.8, 1.1, 0.5, LAPIS)
    s.hip_roof(13.1, 13.1, 20.7, 5.8, 5.8, 6.3, GOLD, eave=0, rows=1)
    props.obelisk(s, 2.2, 22.5, 0, 2, 8, PLASTER, LAPIS)
    s.extrude([(2, 13, 0), (3.5, 13, 0), (6.7, 13, 7), (2, 13, 7)], (0, 6, 0), PLASTER)
    gate = s.box(1.6, 12.6, 0, 1, 6.8, 7.6, PLASTER).left
    gate.door(3, 4.8, DOORWAY, GOLD)
    gate.emblem(3.4, 6.4, 6, WINGED_SUN)
    props.obelisk(s, 2.2, 9.5, 0, 2, 8, PLASTER, LAPIS)
    plants.palm(s, 26, 2, 0.6)
