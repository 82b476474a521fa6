"""The Island: thatch, planks and stilts."""

from kit import plants, props, svg
from kit.color import *
from kit.faces import round_walls
from kit.iso import model
from kit.space import around

building = model("buildings/island")
BEACH = "#ffe9b0"
PLANKS = "#dba468"


def beach(s, size):
    s.patch(2.4, 2.4, size - 4.8, size - 4.8, BEACH, soften=14)
    s.shadows_fall_here()


def thatch(s, x, y, z, radius, height):
    """A round roof in three shaggy layers."""
    straws = [STRAW, lighter(STRAW, 0.16), STRAW, darker(STRAW, 0.06)]
    for share, rise in ((1, 0), (0.7, 0.33), (0.38, 0.66)):
        reach = radius * share
        s.lathe(x, y, z + height * rise, [(reach, -0.5), (reach * 0.96, 0), (0, height * share * 0.95)], straws, 40)
    s.ball(x, y, z + height, 0.55, BARK)


def deck(s, x, y, z, width, depth):
    corners = [(x + 0.5, y + depth - 0.5), (x + width - 0.5, y + 0.5), (x + 0.5, y + 0.5)]
    props.posts(s, [*corners, (x + width / 2, y + 0.5), (x + 0.5, y + depth / 2)], 0, z, BARK, 0.9)
    s.box(x, y, z, width, depth, 0.6, PLANKS).top.courses(1.3)


def round_hut(s, x, y, z, radius, color=PLANKS):
    walls = s.cylinder(x, y, z, radius, 5.4, [color, darker(color, 0.08)])
    walls.windows(1.6, size=(1.3, 1.9), color=TEAL, frame=CREAM, arched=True)
    walls[0].door(1.9, 3.6, BARK, CREAM, arched=True)
    thatch(s, x, y, z + 5.6, radius * 1.35, radius * 1.45)


def surfboard(s, x, y, color, z=0, size=1):
    board = svg.path("M-5,0C-12,-22 -8,-42 0,-52C8,-42 12,-22 5,0Z", color) + svg.line("M0,-2V-47", WHITE, 2.6)
    s.billboard(x, y, z, svg.place(0, 0, board, turn=6), (-10, -54, 14, 2), size)


@building
def lighthouse(s):
    beach(s, 20)
    s.lathe(11, 11, 0, [(8, 0), (7, 2.4)], STONE, 9, top=GRASS)
    for stripe in range(5):
        radius = 4.8 - stripe * 0.36
        s.lathe(11, 11, 2.4 + stripe * 5.6, [(radius, 0), (radius - 0.36, 5.6)], (WHITE, RED)[stripe % 2])
    for z, radius in ((15, 4), (26, 3.3)):
        round_walls(s, 11, 11, z, radius, 3, 8)[0].windows(0, size=(1.3, 2.4), color=LAPIS, arched=True)
    round_walls(s, 11, 11, 2.4, 4.8, 4, 8)[0].door(2.2, 4, TEAL, SILVER, arched=True)
    s.lathe(11, 11, 30, [(3, 0), (4.6, 1), (4.6, 1.6)], SLATE)
    s.glow(11, 11, 34, 8, LEMON, 0.9)
    s.cylinder(11, 11, 31.6, 2.5, 4.6, LEMON).rect(0, 0, 0.25, 4.6, SLATE)
    props.posts(s, around(11, 11, 4.3, 16)[7:], 31.6, 1.6, WHITE, 0.25)
    s.hoop(11, 11, 33.2, 4.3, WHITE, 0.3, arc=(100, 350))
    s.cone(11, 11, 36.2, 3.5, 4, RED)
    s.ball(11, 11, 40.5, 0.7, GOLD)
    plants.bush(s, 3.4, 13, size=0.7, flowers=PINK)
    s.lathe(11, 2.8, 0, [(1.8, 0), (1.1, 1.6)], STONE, 6)


@building
def fruit_stall(s):
    beach(s, 20)
    plants.palm(s, 16, 16, 1.1)
    stall = s.box(7, 5, 0, 9, 11, 9, PLANKS)
    stall.walls.courses()
    stall.left.rect(0.8, 3.2, 9.4, 5, darker(BARK, 0.3))
    stall.right.window(2.8, 3.4, 3.4, 2.8, darker(BARK, 0.3), frame=CREAM)
    s.hip_roof(7, 5, 9, 9, 11, 4, STRAW, eave=1.3)
    stall.left.awning(8.4, [ORANGE, WHITE], reach=3)
    leaves = "".join(
        svg.place(0, -36, svg.path("M-4,0Q-7,-14 0,-25Q7,-14 4,0Z", LEAF), turn=t) for t in (-55, 55, -26, 26, 0)
    )
    fruit = svg.ellipse(0, -18, 16, 21, WHITE)
    lattice = svg.line("".join(f"M-20,{y}l40,30M20,{y}l-40,30" for y in range(-66, 6, 12)), AMBER, 1.8)
    s.billboard(
        11.5, 10.5, 12, leaves + svg.ellipse(0, -18, 16, 21, GOLD) + svg.clipped(fruit, lattice), (-24, -62, 24, 4)
    )
    for y, goods in ((12.6, GOLD), (9.2, RED), (5.8, GREEN)):
        props.crate(s, 3.2, y, size=3, goods=goods)
    for x, y in ((12, 2.8), (9.4, 2.6)):
        s.ball(x, y, 1, 1.25, LEAF)


@building
def fishing_hut(s):
    beach(s, 20)
    s.patch(3, 3, 14, 14, WATER, soften=10)
    deck(s, 5, 7, 3.4, 13, 11)
    hut = s.box(9, 9, 4, 8.4, 8.4, 6.6, "#5fb8e8")
    hut.walls.courses()
    hut.left.door(2.6, 4.6, BARK)
    hut.right.window(1.2, 2.2, 2.2, 2.2, frame=WHITE)
    hut.right.emblem(6, 3.2, 3, svg.ring(0, 0, 36, WHITE, 26) + svg.ring(0, 0, 36, RED, 26, stroke_dasharray="28.3"))
    end = s.gable(9, 9, 10.6, 8.4, 8.4, 5, STRAW, CREAM, eave=1.3)
    fish = svg.ellipse(-8, 0, 38, 22, ORANGE) + svg.path("M22,0L52,-22V22Z", ORANGE) + svg.circle(-26, -4, 5, INK)
    end.emblem(4.2, 1.2, 4.2, fish)
    props.barrel(s, 6.6, 16, 4)
    s.rod([(6, 9.5, 4.4), (1, 12, 12)], BARK, 0.35)
    s.rod([(1, 12, 12), (1, 12, 7)], WHITE, 0.15)
    s.billboard(1, 12, 6, svg.place(0, 0, fish, turn=90), (-25, -50, 25, 55), 0.2)
    props.hull(s, 10, 3.8, 10, 3.6, 1.4, CORAL, BARK, -1)
    props.crate(s, 9, 2.9, 1.2, 1.8, STRAW, SILVER)


@building
def surf_shop(s):
    beach(s, 20)
    plants.palm(s, 17, 15, 0.95)
    deck(s, 3, 5.4, 0.6, 14.6, 12)
    shop = s.box(6.5, 6, 1.2, 10.5, 11, 2.4, WHITE)
    shop.walls.courses()
    front = s.gable(6.5, 6, 3.6, 10.5, 11, 12.5, TEAL, "#ffe08a", eave=0.7)
    front.arch(3.9, -2.4, 3.2, 5.6, CORAL)
    front.disc(5.5, 6, 1.6, WHITE)
    front.disc(5.5, 6, 1.2, BLUE)
    front.line([(1.8, 3.9), (9.2, 3.9)], WHITE, 0.4)
    props.flag(s, 6.4, 11.5, 16.6, CORAL, 4)
    surfboard(s, 3.6, 16, MAGENTA, 1.2, 0.9)
    for x, color in ((15.5, GOLD), (12, CORAL), (8.5, BLUE)):
        surfboard(s, x, 3, color)
    s.ball(3.4, 3.4, 1, 1.1, RED)


def totem(s, x, y, colors, side=3):
    """Carved faces, one on another."""
    for level, color in enumerate(colors):
        block = s.box(x - side / 2, y - side / 2, level * side * 1.2, side, side, side * 1.2, color)
        mask = svg.mirrored(0, svg.circle(-22, -20, 16, WHITE), svg.circle(-22, -20, 7, INK))
        mask += svg.rect(-34, 14, 68, 28, INK, 10) + svg.rect(-28, 18, 56, 10, WHITE, 3)
        block.walls.emblem(side / 2, side * 0.6, side, mask)


@building
def tiki_bar(s):
    beach(s, 20)
    s.cylinder(11, 11, 0, 7.6, 0.7, PLANKS)
    s.cylinder(11, 11, 0.7, 2.6, 9, BARK)
    s.cylinder(11, 11, 0.7, 5.4, 3, ["#b9cf5a", "#93b548"], top=BARK)
    s.hoop(11, 11, 3.7, 5.3, CREAM, 0.6)
    for (x, y), color in zip(around(11, 11, 4.4, 10)[5:], (PINK, CYAN, GOLD, RED, GREEN)):
        s.cylinder(x, y, 3.7, 0.45, 1.3, color)
    props.posts(s, around(11, 11, 5.4, 4)[2:], 0.7, 10, WOOD, 0.8)
    for x, y in around(11, 11, 6.8, 10, 9)[6:]:
        s.cylinder(x, y, 0.7, 0.8, 1.6, WOOD, top=CORAL)
    thatch(s, 11, 11, 11.6, 8, 9)
    for i, (x, y) in enumerate(around(11, 11, 8, 20)[10:]):
        s.ball(x, y, 10.6, 0.55, (RED, CYAN, LEMON)[i % 3])
    totem(s, 17, 3, (CORAL, TEAL), 2.8)
    props.flame(s, 17, 3, 6.8, 0.7)
    props.posts(s, [(2.5, 16.5)], 0, 6.5, BARK, 0.6)
    props.flame(s, 2.5, 16.5, 6.5, 0.6)


@building
def treehouse(s):
    beach(s, 20)
    for x, y, z, radius in (
        (12, 12, 30, 6.4),
        (16, 7, 25, 5),
        (6.5, 15.5, 26, 5.4),
        (13, 7, 30, 4.4),
        (8, 13, 31, 4.4),
    ):
        s.ball(x, y, z, radius, LEAF)
    s.lathe(10, 10, 0, [(4.4, 0), (2.7, 2), (2.2, 7), (3.2, 12)], [BARK, lighter(BARK, 0.1)], 12)
    s.rod([(10, 10, 7), (16, 5, 12)], BARK, 1.1)
    s.rod([(16, 4, 12), (16, 4, 4.6)], CREAM, 0.2)
    s.billboard(16, 4, 3.6, svg.ring(0, 0, 6, INK, 4), (-8, -8, 8, 8))
    s.box(3.5, 3.5, 12, 12.5, 12.5, 0.8, PLANKS).top.courses(1.3)
    cabin = s.box(6.4, 6.4, 12.8, 8, 8, 6.4, "#ff9d6b")
    cabin.walls.courses()
    cabin.left.door(2.4, 4.4, TEAL, CREAM, arched=True)
    cabin.right.windows(2.2, size=(2, 2.2), pitch=(3.4, 0), color=LEMON, frame=CREAM)
    s.hip_roof(6.4, 6.4, 19.2, 8, 8, 6, STRAW, eave=1.4)
    props.fence(s, (15.8, 3.7), (3.7, 3.7), 12.8, CREAM)
    props.fence(s, (3.7, 15.8), (3.7, 12), 12.8, CREAM)
    for y in (9, 11.2):
        s.rod([(1.6, y, 0), (3.5, y, 12.8)], WOOD, 0.45)
    for x, z in props.row((1.8, 1.4), (3.3, 11.4), 7):
        s.rod([(x, 9, z), (x, 11.2, z)], CREAM, 0.35)
    plants.bush(s, 7, 3, GREEN, 0.75, flowers=RED)


def square_sail(s, x, y, z, half, height):
    """Bellies toward the bow, which points to the eye's left."""
    curve = [(-1.4 * (1 - (2 * i / 6 - 1) ** 2) - 0.4, height * i / 6) for i in range(7)]
    for i, ((out, low), (next_out, high)) in enumerate(zip(curve, curve[1:])):
        corners = [(x + out, y + half, z + low), (x + out, y - half, z + low)]
        corners += [(x + next_out, y - half, z + high), (x + next_out, y + half, z + high)]
        s.facet(corners, RED if i in (1, 4) else CREAM)
    s.rod([(x, y + half + 0.6, z + height), (x, y - half - 0.6, z + height)], BARK, 0.5)


@building
def pirate_ship(s):
    beach(s, 30)
    s.patch(4, 9, 22, 17, WATER, soften=16)
    plants.palm(s, 26, 26, 1)
    props.hull(s, 15, 16, 27, 10.5, 6, "#9c5a38", PLANKS, -1)
    s.rod([(1.6, 16, 5), (5.4, 13, 5), (11, 10.9, 5), (21.6, 10.9, 5), (28, 13, 5)], GOLD, 0.45)
    for x in (11.5, 15, 18.5):
        s.ball(x, 11.2, 3.2, 0.75, INK)
    cabin = s.box(21.5, 12.4, 6, 6.4, 7.2, 4.4, RED, top=PLANKS)
    cabin.walls.windows(1.2, size=(1.2, 2), pitch=(2, 0), color=LEMON, arched=True)
    props.fence(s, (27.8, 12.5), (21.6, 12.5), 10.4, GOLD, 1.3)
    s.rod([(3, 16, 6), (-1.5, 16, 8.6)], BARK, 0.6)
    for x, top, half in ((18, 33, 6), (9.5, 26, 4.8)):
        s.rod([(x, 16, 6), (x, 16, top)], BARK, 0.8)
        square_sail(s, x, 16, 10, half, top * 0.3)
        square_sail(s, x, 16, 11 + top * 0.3, half * 0.72, top * 0.2)
    s.rod([(-1.5, 16, 8.6), (9.5, 16, 26), (18, 16, 31), (27.6, 16, 11)], CREAM, 0.14)
    skull = (
        svg.path("M1,0Q14,-4 28,1V18Q14,13 1,17Z", INK) + svg.circle(14, 6, 4.4, WHITE) + svg.line("M9,12H19", WHITE, 2)
    )
    s.billboard(18, 16, 33.5, skull, (0, -4, 29, 19))
    props.flag(s, 9.5, 16, 25, GOLD, 3)
    props.barrel(s, 21, 4)
    props.crate(s, 11, 2.8, size=3.4, color=BARK, goods=GOLD)
    s.ball(8.6, 3.6, 0.5, 0.7, MAGENTA)


@building
def resort(s):
    s.lot(30, BEACH, CREAM)
    plants.palm(s, 27, 12, 1.15)
    for z, x, y in ((0, 12, 15), (6, 14.5, 17.2), (12, 17, 19.4)):
        floor = s.box(x, y, z, 27.5 - x, 27.5 - y, 5.3, WHITE)
        floor.walls.windows(0.6, size=(2.2, 3.6), pitch=(3.3, 0), color="#45c6e8", lamps=0.15, frame=PLANKS)
        s.box(x - 0.8, y - 0.8, z + 5.3, 29 - x, 29 - y, 0.7, CORAL, top=PLANKS)
    s.hip_roof(17, 19.4, 18, 10.5, 8.1, 6.5, STRAW, eave=1.5)
    props.flag(s, 22, 23.4, 24.4, TEAL, 4)
    round_hut(s, 6, 23.5, 0, 3.6, CREAM)
    props.pool(s, 3, 2.5, 15, 9.5)
    s.billboard(8, 6.5, 0.6, svg.ellipse(0, 0, 8, 4.6, "none", stroke=PINK, stroke_width=4.5), (-10, -8, 10, 8))
    for x in (24.5, 20.5):
        s.box(x, 2.6, 0.4, 2, 4.4, 0.4, CORAL)
    props.parasol(s, 23.4, 8.4, [TEAL, WHITE], radius=3)
    plants.palm(s, 3, 14.5, 0.75, flip=True)
