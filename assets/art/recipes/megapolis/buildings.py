"""Megapolis: glass, brick and awnings."""

from kit import emblems, plants, props, svg
from kit.color import *
from kit.faces import round_walls
from kit.iso import model
from kit.space import around

building = model("buildings/megapolis")
PAVING = "#e4e6f2"


@building
def skyscraper(s):
    s.lot(20, PAVING)
    podium = s.box(3, 3, 0, 14, 14, 5.5, SNOW)
    podium.walls.windows(1, size=(2.2, 3.2), pitch=(3.2, 0), color=BLUE)
    podium.left.door(3.4, 4, LAPIS)
    podium.left.awning(5, [CORAL], a=4.6, reach=1.8)
    s.flat_roof(3, 3, 5.5, 14, 14, WHITE, GRASS)
    for corner, z, side, floors in ((4.6, 6.5, 10.8, 7), (6.2, 32.9, 7.6, 2), (7.7, 42.3, 4.6, 1)):
        height = floors * 3.5 + 1
        tier = s.box(corner, corner, z, side, side, height, BLUE)
        tier.walls.windows(0.9, floors, (1.6, 2.4), (2.45, 3.5), "#c9ecff", lamps=0.18, margin=0.1)
        tier.walls.sheen()
        s.box(corner - 0.4, corner - 0.4, z + height, side + 0.8, side + 0.8, 0.9, WHITE)
    s.hip_roof(8.2, 8.2, 47.7, 3.6, 3.6, 4, SILVER, eave=0, rows=1)
    s.rod([(10, 10, 51), (10, 10, 57)], CORAL, 0.5)
    s.ball(10, 10, 57, 0.6, RED)
    plants.bush(s, 2, 2.4, size=0.55)


@building
def cafe(s):
    s.lot(20, "#f3dcc0", PAVING)
    shop = s.box(6.5, 6.5, 0, 11.5, 11.5, 8.5, CREAM)
    shop.walls.band(0, 1.2, CORAL)
    shop.left.window(1, 1.6, 5.6, 3.6, frame=WHITE)
    shop.left.door(2.6, 5, TEAL, a=7.8)
    shop.right.windows(1.8, size=(3.6, 3.4), pitch=(5, 0), frame=WHITE)
    shop.walls.awning(7.2, [RED, WHITE], a=0.4)
    s.flat_roof(6.5, 6.5, 8.5, 11.5, 11.5, CORAL, "#ffd9c9")
    s.lathe(12, 12, 9.5, [(3, 0), (4.6, 0.7)], WHITE)
    s.billboard(12, 12, 13.6, svg.ring(28, 0, 9, SILVER, 5), (0, -12, 40, 12))
    s.lathe(12, 12, 10.2, [(1.9, 0), (3, 1.4), (3.6, 3.4), (3.7, 5.6)], WHITE)
    s.hoop(12, 12, 13.6, 3.6, TEAL, 0.9)
    s.disc(12, 12, 15.8, 3.1, BARK)
    steam = svg.line("M-7,-4q-6,-7 0,-13t0,-13M7,-4q-6,-7 0,-13t0,-13", WHITE, 3.5, opacity=0.9)
    s.billboard(12, 12, 16, steam, (-12, -33, 12, 0))
    plants.bush(s, 17, 2.6, size=0.6, flowers=PINK)
    plants.bush(s, 2.6, 17, size=0.6, flowers=WHITE)
    props.parasol(s, 3.4, 3.4, [GOLD, WHITE])


@building
def market(s):
    s.lot(20, PAVING)
    hall = s.box(6, 2.5, 0, 12.5, 15.5, 8, "#fff0c8")
    hall.right.windows(2, size=(2.2, 4.4), pitch=(3.8, 0), arched=True, frame=WHITE)
    hall.left.windows(0.6, size=(3.8, 4.4), pitch=(4.7, 0), frame=WHITE)
    s.box(5.6, 2.1, 7.6, 13.3, 16.3, 0.8, WHITE)
    end = s.vault(6, 2.5, 8.4, 12.5, 15.5, 6.8, TEAL, WHITE)
    end.disc(7.75, 3, 2.7, GOLD)
    apple = svg.ellipse(0, 6, 42, 37, RED) + svg.path("M0,-26Q4,-54 28,-48Q24,-26 0,-26Z", LEAF)
    end.emblem(7.75, 3, 4, apple)
    for a in (2, 11.5):
        end.arch(a, 0.6, 2, 2.6, GLASS)
    hall.left.awning(7, [GREEN, WHITE], a=0.4, reach=2.8)
    for y, goods in ((15, ORANGE), (12, GREEN), (6, RED), (3, GOLD)):
        props.crate(s, 1.4, y, size=2.4, goods=goods)


@building
def factory(s):
    s.lot(20, "#cfd4e6", PAVING)
    for x, height in ((15.5, 25), (9.5, 21)):
        s.lathe(x, 16.5, 0, [(2, 0), (1.4, height)], SNOW)
        for z in (height - 2, height - 6):
            s.lathe(x, 16.5, z, [(1.58, 0), (1.5, 2)], RED, top=SNOW)
        s.disc(x, 16.5, height, 1, INK)
        props.smoke(s, x, 16.5, height)
    s.cylinder(3.8, 16.5, 0, 2.4, 6, SILVER)
    s.dome(3.8, 16.5, 6, 2.4, SILVER, 1.4)
    s.hoop(3.8, 16.5, 4, 2.4, GOLD, 0.8)
    works = s.box(3.5, 5, 0, 15, 9, 9, BRICK)
    works.walls.courses(1, 2)
    works.right.windows(2.6, size=(2.2, 4.6), pitch=(3.4, 0), arched=True, frame=CREAM, lamps=0.4)
    works.left.door(5.4, 5.6, SILVER, CREAM)
    for b in (1.2, 2.4, 3.6, 4.8):
        works.left.line([(1.8, b), (7.2, b)], SLATE, 0.15)
    for x in (13.5, 8.5, 3.5):
        s.extrude([(x, 5, 9), (x + 5, 5, 9), (x, 5, 13)], (0, 9, 0), SLATE, cap=BRICK)
        for y in (5.7, 8.4, 11.1):
            s.flat([(x, y, 9.9), (x, y + 2.2, 9.9), (x, y + 2.2, 12.3), (x, y, 12.3)], GLASS)
        s.rod([(x, 14, 13), (x, 5, 13), (x + 5, 5, 9)], CREAM, 0.4)
    props.barrel(s, 16, 2.6)
    props.crate(s, 11, 1.6, color=STRAW)
    props.crate(s, 8.2, 1.6)


@building
def hotel(s):
    s.lot(20, PAVING)
    body = s.box(7, 2.5, 0, 10.5, 15, 26, "#ff9470")
    body.walls.band(0, 5.4, CREAM)
    body.walls.windows(1, size=(1.8, 3.4), pitch=(3.2, 0), arched=True, color=BLUE)
    body.walls.windows(6.8, 5, (1.6, 2.4), (3.2, 3.8), lamps=0.25, frame=WHITE)
    for z in (9.9, 17.5):
        s.box(5.8, 6.5, z, 1.2, 7, 0.4, WHITE)
        props.fence(s, (5.9, 13.4), (5.9, 6.6), z + 0.4, height=1.2)
    s.box(6.3, 1.8, 26, 11.9, 16.4, 0.9, WHITE)
    mansard = s.taper(6.8, 2.3, 26.9, 10.9, 15.4, 4.6, 1.8, VIOLET, top=lighter(VIOLET, 0.3))
    mansard.walls.windows(0.8, size=(1.4, 2.4), pitch=(3.4, 0), margin=1.6, arched=True, frame=WHITE, color=LEMON)
    props.posts(s, [(11, 13), (11, 7)], 31.5, 2, SLATE, 0.4)
    sign = s.box(10.6, 4.6, 33, 0.7, 10.8, 3.8, INK).left
    for a in (2.1, 5.4, 8.7):
        sign.emblem(a, 1.8, 3.1, svg.star(0, 0, 50, GOLD, soften=6))
    s.patch(0.8, 8.4, 6.2, 3.2, RED)
    body.left.door(3.2, 4, BARK, GOLD)
    props.posts(s, [(2.6, 12.2), (2.6, 7.8)], 0, 4.4, GOLD, 0.4)
    s.vault(2.2, 7.4, 4.4, 4.8, 5.2, 1.8, RED, CORAL, ribs=GOLD)
    for y in (16.5, 3.5):
        plants.tree(s, 3.2, y, size=0.42)


@building
def bank(s):
    s.lot(20, PAVING)
    for step in range(3):
        s.box(1 + step, 2, step * 0.6, 17.5 - step, 16, 0.6, SNOW)
    hall = s.box(7, 3, 1.8, 11, 14, 10, "#f4e6d0")
    hall.right.windows(2, size=(1.8, 5.6), pitch=(3.3, 0), arched=True, color=BLUE, frame=WHITE)
    hall.left.band(0, 10, "#cdb9b4")
    hall.left.door(3.4, 6.4, LAPIS, GOLD, arched=True)
    for x, y in props.row((4.6, 16), (4.6, 4), 5):
        props.column(s, x, y, 1.8, 10, radius=0.8)
    s.box(3.4, 2.4, 11.8, 15.2, 15.2, 1.5, WHITE).walls.band(0.5, 0.4, GOLD)
    drum = s.cylinder(13, 10, 13.3, 4.8, 4.6, CREAM, bays=12)
    drum.windows(1.2, size=(1.1, 2.4), arched=True, color=BLUE)
    s.cylinder(13, 10, 17.9, 5.3, 0.6, WHITE)
    s.dome(13, 10, 18.5, 4.8, GOLD, 5.8)
    props.flag(s, 13, 10, 24, BLUE, 4)
    pediment = s.gable(3.6, 2.8, 13.3, 3.6, 14.4, 4.2, SILVER, WHITE, eave=0.4)
    pediment.emblem(7.2, 1.6, 3.2, emblems.coin())


def floodlight(s, x, y):
    s.rod([(x, y, 0), (x, y, 17)], SLATE, 0.6)
    lamps = "".join(svg.circle(a, b, 2.7, LEMON) for a in (-7, 0, 7) for b in (-10, -3.5))
    s.glow(x, y, 18, 4, WHITE)
    s.billboard(x, y, 17, svg.rect(-12, -15, 24, 16, SLATE, 3) + lamps, (-12, -15, 12, 1))


@building
def stadium(s):
    s.lot(30, GRASS, PAVING)
    s.patch(0.6, 12, 4, 6, PAVING)
    floodlight(s, 26.5, 26.5)
    s.disc(15, 15, 5, 9, "#e8865e")
    for stripe in range(6):
        s.patch(9.6 + stripe * 1.8, 11, 1.8, 8, ("#4fc45e", "#6ad66e")[stripe % 2], 5)
    s.rod([(10, 11.4, 5), (20, 11.4, 5), (20, 18.6, 5), (10, 18.6, 5), (10, 11.4, 5)], WHITE, 0.2)
    s.rod([(15, 11.4, 5), (15, 18.6, 5)], WHITE, 0.2)
    s.hoop(15, 15, 5, 1.6, WHITE, 0.2, arc=(0, 360))
    s.lathe(15, 15, 5, [(12, 4), (7.6, 0)], [BLUE, BLUE, BLUE, WHITE, RED, RED, RED, WHITE])
    for radius, z in ((8.8, 6.1), (10, 7.2), (11.1, 8.2)):
        for x, y in around(15, 15, radius, 44)[:25]:
            s.ball(x, y, z + 0.3, 0.3, s.random.choice([GOLD, WHITE, SKIN, PINK]))
    s.lathe(15, 15, 0, [(12.2, 0), (13.2, 8.6), (13.2, 9.2), (11.8, 9.1)], SNOW)
    for bay in round_walls(s, 15, 15, 0, 12.7, 8, 24):
        bay.arch(0.6, 0, 2.1, 3.8, LAPIS)
        bay.rect(0.4, 5.6, 2.5, 1.6, GLASS)
    s.hoop(15, 15, 8.5, 13.2, CORAL, 1)
    for i, (x, y) in enumerate(around(15, 15, 12.6, 10, 9)[:6]):
        props.flag(s, x, y, 9.2, (GOLD, RED, TEAL)[i % 3], 3.6)
    floodlight(s, 3.5, 26.5)
    floodlight(s, 26.5, 3.5)
    plants.bush(s, 3, 3, size=0.8, flowers=WHITE)


def airliner(s, x, y):
    """Stands along x with its nose toward the eye's left."""

    def wing(root, span, chord, z, color):
        outline = [(root, y, z), (root + chord, y, z), (root + chord * 1.3, y + span, z), (root + chord, y + span, z)]
        s.extrude(outline, (0, 0, 0.35), color)

    wing(x + 4.5, 7.5, 4.6, 2.2, SILVER)
    wing(x + 12.6, 3.2, 2.2, 3.2, CORAL)
    wing(x + 4.5, -7.5, 4.6, 2.2, SNOW)
    s.rod([(x + 5.2, y - 3.4, 1.7), (x + 7, y - 3.4, 1.7)], BLUE, 1.6)
    s.rod([(x + 1, y, 2.8), (x + 13.5, y, 3)], SILVER, 3.6)
    s.rod([(x + 1, y, 3.2), (x + 13.8, y, 3.4)], WHITE, 2.8)
    s.rod([(x + 3, y - 0.8, 3.2), (x + 12, y - 0.8, 3.3)], BLUE, 0.55, stroke_dasharray="0.1 6")
    s.rod([(x + 0.9, y + 0.6, 3.6), (x + 0.6, y, 3.6), (x + 1, y - 0.6, 3.6)], LAPIS, 0.6)
    wing(x + 12.6, -3.2, 2.2, 3.2, CORAL)
    s.extrude([(x + 11, y, 4.3), (x + 14.6, y, 4.3), (x + 15.8, y, 8.4), (x + 14.4, y, 8.4)], (0, 0.3, 0), RED)


@building
def airport(s):
    apron = s.lot(30, GRASS, PAVING)
    apron.rect(0.6, 2.5, 27.6, 12, ASPHALT)
    for a in range(6, 27, 4):
        apron.rect(a, 8.2, 2.2, 0.5, WHITE)
    for b in range(6):
        apron.rect(1.4, 3.6 + b * 1.75, 2.6, 0.9, WHITE)
    s.lathe(24.5, 23, 0, [(3.2, 0), (2, 5), (1.8, 19), (3.6, 21)], SNOW)
    s.hoop(24.5, 23, 15, 1.9, CORAL, 1.4)
    s.lathe(24.5, 23, 21, [(3.2, 0), (4, 3.2)], [BLUE, GLASS], 12)
    s.lathe(24.5, 23, 24.2, [(4.4, 0), (4.4, 0.6), (1, 1.8)], CORAL)
    s.rod([(24.5, 23, 26), (24.5, 23, 30)], WHITE)
    s.ball(24.5, 23, 30, 0.6, RED)
    terminal = s.box(3, 18, 0, 17.5, 9.5, 7.5, SNOW)
    terminal.walls.windows(0.8, 2, (2.3, 2.6), (2.7, 3.2), BLUE, lamps=0.12)
    terminal.walls.sheen()
    for x in (14.4, 8.4, 2.4):
        s.vault(x, 17.2, 7.5, 6.2, 11, 2.8, WHITE, GLASS, axis="y", ribs=CORAL)
    airliner(s, 6, 8.5)
    props.flag(s, 27.5, 2, 0, ORANGE)
