"""The twelve wonders. Each stands on a gold-rimmed plinth, so that it reads as a wonder in any city."""

import math

from kit import plants, props, svg
from kit.color import *
from kit.faces import Face
from kit.iso import model, staged
from kit.space import between, distance_from_eye, normal_of

wonder = model("wonders")
LAWN = "#7fd062"
MARBLE = "#fbf6ee"
RECESS = "#6a5a8f"


def plinth(s, color):
    return s.lot(20, color, GOLD)


@wonder
def stonehenge(s):
    def trilithon(x, y, axis, height):
        dx, dy = (3.6, 0) if axis == "x" else (0, 3.6)
        for step in (1, 0):
            s.taper(x + dx * step, y + dy * step, 0, 2.3, 2.3, height, 0.2, STONE).walls.courses(3.1, 4)
        s.box(x - 0.2, y - 0.2, height, dx + 2.7, dy + 2.7, 1.7, lighter(STONE, 0.15)).top.disc(1.4, 1.2, 0.8, GRASS)

    plinth(s, LAWN)
    s.disc(10, 10, 0, 6, "#d8dca0")
    s.shadows_fall_here()
    trilithon(8, 15.6, "x", 10)
    trilithon(15.6, 8, "y", 10)
    s.box(8.6, 8.6, 0, 3, 3, 1.4, SLATE)
    s.glow(10, 10, 5, 5, CYAN, 0.9)
    s.lathe(10, 10, 2.4, [(0, 0), (1.2, 2), (0, 4.4)], CYAN, 6)
    trilithon(2, 9, "y", 7)
    trilithon(9, 2, "x", 7)
    s.taper(3, 3, 0, 2.2, 2.2, 2.6, 0.4, STONE)


def stone_head(s, x, y, size):
    stone, shade = "#a9aec8", "#7f84a8"
    head = svg.path("M-24,0L-26,-18L-19,-24L-17,-92Q0,-100 19,-92L22,-24L28,-18L26,0Q0,12 -24,0Z", stone, soften=3)
    side = svg.path("M9,-96L20,-92L23,-24L29,-18L27,1L9,6Z", shade) + svg.rect(17, -76, 7, 36, darker(shade, 0.15), 3)
    eyes = svg.path("M-19,-73H9V-62H-19Z", RECESS) + svg.rect(-23, -81, 35, 9, lighter(stone), 3)
    eyes += "".join(svg.ellipse(at, -67, 3.6, 2.4, WHITE) for at in (-14, 4))
    nose = svg.path("M-7,-74L-16,-44H-4Z", lighter(stone), soften=2) + svg.path("M-5,-74L-4,-43H3Z", shade)
    mouth = svg.line("M-15,-34Q-6,-31 4,-34", RECESS, 3) + svg.path("M-21,-22Q-4,-14 10,-21V-14Q-4,-8 -21,-16Z", shade)
    s.disc(x + 1, y - 1, 1.6, 3.6 * size, SHADE, opacity=0.2)
    s.billboard(x, y, 1.6, head + side + eyes + nose + mouth, (-28, -100, 30, 10), size)


@wonder
def moai(s):
    plinth(s, LAWN)
    s.box(4, 4, 0, 14, 14, 1.6, "#d5cfb0", top=LAWN).walls.courses(0.8, 2)
    plants.palm(s, 16, 14, 1.05, 1.6)
    stone_head(s, 7.4, 14.4, 1.25)
    stone_head(s, 14.4, 7.4, 1)
    plants.bush(s, 3, 3, size=0.7, flowers=RED)


@wonder
def parthenon(s):
    plinth(s, "#e8dcc0")
    for step in range(3):
        s.box(1.4 + step * 0.7, 2.4 + step * 0.7, step * 0.8, 17.2 - step * 1.4, 15.2 - step * 1.4, 0.8, MARBLE)
    s.box(6, 6.4, 2.4, 10, 8, 10, "#b9a8bd")
    for x, y in [*props.row((4, 15), (4, 7.5), 4), *props.row((16, 5), (4, 5), 6)]:
        props.column(s, x, y, 2.4, 10, MARBLE, 0.78)
    s.box(3, 4, 12.4, 14, 12, 1.8, MARBLE).walls.windows(0.4, size=(0.7, 1), pitch=(1.4, 0), color=BLUE)
    end = s.gable(3, 4, 14.2, 14, 12, 3.6, "#f0a078", MARBLE, eave=0.6)
    end.emblem(6, 1.2, 2.6, svg.star(0, 0, 50, GOLD, 8, 0.6))
    s.ball(2.6, 10, 19, 0.7, GOLD)


@wonder
def sphinx(s):
    plinth(s, SAND)
    s.box(1.6, 4, 0, 17, 12, 1.4, "#dca868").walls.courses(0.7, 2)
    s.taper(1.8, 11.4, 1.4, 8, 3, 2.4, 0.4, SANDSTONE)
    s.vault(8, 6, 1.4, 10, 8, 7.4, SANDSTONE, SANDSTONE, ribs=darker(SANDSTONE, 0.1))
    s.taper(12.6, 4.4, 1.4, 5.6, 3, 3.6, 0.7, SANDSTONE)
    s.taper(6, 6.4, 1.4, 6, 7.2, 9, 0.6, SANDSTONE)
    s.taper(1.8, 5.6, 1.4, 8, 3, 2.4, 0.4, SANDSTONE).left.windows(0, size=(0.15, 1.2), pitch=(0.8, 0), color=BARK)
    cloth = [
        (6.4, y, z) for y, z in ((6.6, 8), (13.4, 8), (15.2, 11.4), (13, 18.4), (10, 19.4), (7, 18.4), (4.8, 11.4))
    ]
    s.extrude(cloth, (4, 0, 0), GOLD)
    for z, half in ((9.4, 4.1), (11.4, 5.1), (13.4, 4.5), (15.4, 3.9), (17.4, 3.3)):
        s.rod([(6.4, 10 + half, z), (6.4, 10 - half, z), (10.3, 10 - half, z)], LAPIS, 0.75, stroke_linecap="butt")
    face = s.box(4.8, 7.5, 10.4, 1.6, 5, 6, "#f7d596").left
    eye = (
        svg.ellipse(-22, -12, 14, 8, WHITE) + svg.circle(-22, -12, 6, INK) + svg.line("M-40,-18Q-22,-26 -8,-17", INK, 4)
    )
    face.emblem(2.5, 3, 5, svg.mirrored(0, eye) + svg.line("M-6,12H6M-15,30Q0,39 15,30", BRICK, 5))
    s.box(4.6, 7.3, 16, 1.9, 5.4, 0.9, GOLD)
    s.box(4.9, 9.4, 8, 1, 1.2, 2.4, LAPIS)


@wonder
def sun_temple(s):
    limestone = "#d5cfb0"
    plinth(s, LAWN)
    for tier in range(5):
        inset = 2 + tier * 1.05
        step = s.taper(inset, inset, tier * 2.8, 20 - 2 * inset, 20 - 2 * inset, 2.8, 0.35, limestone)
        step.walls.windows(0.8, size=(0.9, 1), pitch=(1.8, 0), color=darker(limestone, 0.22))
    for on_side in (lambda a, b, z: (a, b, z), lambda a, b, z: (b, a, z)):
        ramp = [on_side(a, 8.2, z) for a, z in ((0.9, 0), (6.6, 14), (6.6, 13), (2, 0))]
        s.extrude(ramp, on_side(0, 3.6, 0), CREAM, cap=limestone)
        for a, z in props.row((1.2, 0.8), (6.3, 13.3), 14):
            s.rod([on_side(a, b, z) for b in (8.7, 11.3)], darker(limestone, 0.3), 0.22)
    shrine = s.box(7, 7, 14, 6, 6, 5, CORAL)
    shrine.walls.door(2, 3.2, RECESS, CREAM)
    s.box(6.4, 6.4, 19, 7.2, 7.2, 1.4, limestone).walls.band(0.4, 0.6, TEAL)
    s.billboard(10, 10, 23, svg.star(0, 0, 18, AMBER, 10, 0.65) + svg.circle(0, 0, 10, LEMON), (-18, -18, 18, 18))
    plants.bush(s, 2, 2.4, size=0.6)


@wonder
def pagoda(s):
    plinth(s, LAWN)
    s.box(3.4, 3.4, 0, 13.2, 13.2, 1.4, STONE)
    for floor in range(4):
        half, z = 4.8 - floor * 0.75, 1.4 + floor * 7.6
        storey = s.box(10 - half, 10 - half, z, 2 * half, 2 * half, 5.8, "#ee4a4a")
        storey.walls.windows(0.8, size=(1.3, 2.8), pitch=(2.1, 0), color=CREAM)
        reach = half + 2.8
        s.taper(10 - reach, 10 - reach, z + 5.2, 2 * reach, 2 * reach, 0.9, 1.7, "#2fa59a")
        s.taper(11.7 - reach, 11.7 - reach, z + 6.1, 2 * reach - 3.4, 2 * reach - 3.4, 1.5, 1.7, "#2fa59a")
        corners = [(10 - reach, 10 + reach), (10 - reach, 10 - reach), (10 + reach, 10 - reach)]
        s.rod([(x, y, z + 5.2) for x, y in corners], GOLD, 0.4)
        for x, y in corners:
            s.rod([(x, y, z + 5.2), (10 + (x - 10) * 1.07, 10 + (y - 10) * 1.07, z + 6.2)], GOLD, 0.45)
    s.hip_roof(8, 8, 31.8, 4, 4, 2.6, "#2fa59a", eave=0, rows=1)
    s.cone(10, 10, 33.4, 0.6, 7, GOLD, 10)
    for z, radius in ((35, 1.2), (36.3, 0.95), (37.6, 0.7)):
        s.cylinder(10, 10, z, radius, 0.4, GOLD)
    plants.tree(s, 17.4, 2.4, "#ff9ccb", 0.5)


@wonder
def colosseum(s):
    travertine = "#f2cf9a"

    def wall(z, segments):
        """One storey of arches, as blocks around the ring, the farthest first."""
        bays = []
        for i in segments:
            angles = [math.radians(18 * (i + edge)) for edge in (0, 1)]
            outer = [(10 + 8.5 * math.cos(a), 10 + 8.5 * math.sin(a), z) for a in angles]
            inner = [(10 + 7.3 * math.cos(a), 10 + 7.3 * math.sin(a), z) for a in angles]
            bays.append((outer, inner))
        for outer, inner in sorted(bays, key=lambda bay: -sum(bay[0][0][:2] + bay[0][1][:2])):
            s.extrude([*outer, *inner[::-1]], (0, 0, 4.2), travertine)
            near = sum(outer[0][:2] + outer[1][:2]) < 40
            start, end = outer if near else inner[::-1]
            length = math.dist(start, end)
            face = Face(s, start, tuple((b - a) / length for a, b in zip(start, end)), (0, 0, 1), length, 4.2)
            face.arch(length / 2 - 0.75, 0.3, 1.5, 2.9, RECESS)
            face.band(3.7, 0.5, CREAM)

    plinth(s, "#e8dcc0")
    for z, segments in ((0, range(-3, 8)), (4.2, range(-3, 8)), (8.4, range(-2, 8)), (12.6, range(0, 8))):
        wall(z, segments)
    s.disc(10, 10, 4, 6, SAND)
    s.lathe(10, 10, 4, [(7.3, 3), (6.2, 2.9), (6.2, 1.8), (5.1, 1.7), (5.1, 0.6), (4.2, 0)], "#e0a878", 20)
    for z, segments in ((0, range(8, 17)), (4.2, range(8, 17)), (8.4, range(8, 11)), (12.6, range(8, 9))):
        wall(z, segments)
    props.flag(s, 15.6, 15.6, 16.8, RED, 4)


@wonder
def leaning_tower(s):
    def upright(tower):
        for floor in range(7):
            radius, z = (4.6 if floor < 6 else 3.2), floor * 4.9
            bays = tower.cylinder(0, 0, z, radius, 4.3, MARBLE, bays=14)
            bays.windows(0.4, size=(radius * 0.27, 3.3), color=RECESS if floor else SILVER, arched=True)
            tower.cylinder(0, 0, z + 4.3, radius + 0.5, 0.6, CREAM)
        props.flag(tower, 0, 0, 34.3, RED, 4.4)
        tower.shadows_fall_here()

    plinth(s, LAWN)
    s.cylinder(9, 11, 0, 6.2, 0.6, "#e8dcc0")
    s.disc(11, 8.6, 0.6, 4.6, SHADE, opacity=0.15)
    s.billboard(9, 11, 0.6, svg.place(0, 0, staged(upright).markup(), turn=7), (-40, -240, 62, 24))
    plants.cypress(s, 17, 3, 0.5)
    plants.bush(s, 3, 3.4, size=0.55, flowers=WHITE)


@wonder
def hanging_gardens(s):
    plinth(s, SAND)
    for tier, (corner, side) in enumerate(((2.4, 15.6), (6, 11.4), (9.6, 7.2))):
        z = tier * 7
        terrace = s.box(corner, corner, z, side, side, 6.2, "#f0b880")
        terrace.walls.windows(0.4, size=(1.8, 4), pitch=(3, 0), color=RECESS, arched=True)
        s.box(corner - 0.4, corner - 0.4, z + 6.2, side + 0.8, side + 0.8, 0.8, LAPIS, top=LAWN)
        for face in terrace.walls:
            for a in range(1, int(side), 3):
                face.rect(a - 0.5, 6.8 - (2, 3.4)[a % 2], 1, (2, 3.4)[a % 2], GREEN, 0.5)
        s.patch(corner - 0.4, 12, 4, 2.4, WATER, z + 7)
        s.flat(
            [(corner - 0.5, y, z + up) for y, up in ((12, 7), (14.4, 7), (14.4, 0), (12, 0))],
            svg.vertical(WATER, WHITE),
        )
        for x, y, color in (
            (corner + side - 1.4, corner + 1, PINK),
            (corner + 1, corner + side - 1, LEMON),
            (corner + 1.2, corner + 1.2, RED),
        ):
            plants.bush(s, x, y, size=0.6, z=z + 7, flowers=color)
    plants.palm(s, 14, 14, 0.6, 21)
    plants.palm(s, 11.6, 3.8, 0.42, 7)


@wonder
def taj_mahal(s):
    def onion(x, y, z, radius):
        shares = ((0.8, 0), (0.98, 0.35), (1, 0.7), (0.85, 1.1), (0.5, 1.48), (0.14, 1.76), (0, 2))
        s.lathe(x, y, z, [(radius * r, radius * up) for r, up in shares], WHITE)
        s.rod([(x, y, z + radius * 1.9), (x, y, z + radius * 2.5)], GOLD, 0.4)

    def minaret(x, y):
        s.lathe(x, y, 1.2, [(1, 0), (0.7, 15)], MARBLE, 12)
        for z in (6, 11, 16):
            s.cylinder(x, y, z, 1.2, 0.4, "#f0d0c0")
        onion(x, y, 16.4, 1.05)

    plinth(s, LAWN)
    s.box(1.6, 1.6, 0, 16.8, 16.8, 1.2, "#f0d0c0", top=MARBLE)
    minaret(17, 17)
    tomb = s.box(5, 5, 1.2, 10.4, 10.4, 9.4, MARBLE)
    tomb.walls.rect(2.9, 0, 4.6, 9.4, "#f5e0d0")
    tomb.walls.door(3.2, 7, "#7f8fd8", GOLD, arched=True)
    for a in (0.8, 8.2):
        for b in (0.8, 5):
            tomb.walls.arch(a, b, 1.4, 3, "#7f8fd8")
    s.cylinder(10.2, 10.2, 10.6, 3.5, 2.2, MARBLE)
    onion(10.2, 10.2, 12.8, 4.4)
    for x, y in ((6.3, 14.1), (14.1, 6.3), (6.3, 6.3)):
        onion(x, y, 10.6, 1.4)
    minaret(3, 17)
    minaret(17, 3)
    props.pool(s, 1.9, 1.9, 2.8, 2.8, 1.2)


@wonder
def big_ben(s):
    limestone, slates = "#ecc888", "#56679f"
    plinth(s, "#e4e6f2")
    wing = s.box(11, 5.4, 0, 7.4, 8, 9, limestone)
    wing.walls.windows(1, 2, (1, 2.8), (2, 4), RECESS, arched=True)
    s.gable(11, 5.4, 9, 7.4, 8, 4, slates, limestone, eave=0.3)
    shaft = s.box(4.6, 6, 0, 6.8, 6.8, 25, limestone)
    shaft.walls.windows(5, 4, (0.7, 3.8), (1.6, 5), darker(limestone, 0.4), margin=0.8)
    shaft.left.door(2.2, 3.8, RECESS, CREAM, arched=True)
    dial = s.box(3.8, 5.2, 25, 8.4, 8.4, 8, limestone)
    dial.walls.rect(0.7, 0.6, 7, 6.8, GOLD)
    dial.walls.clock(4.2, 4, 3.2, slates)
    s.taper(3.6, 5, 33, 8.8, 8.8, 4, 2.4, slates)
    s.box(6, 7.4, 37, 4, 4, 2.4, GOLD).walls.windows(0.4, size=(0.5, 1.6), pitch=(1, 0), color=RECESS)
    s.hip_roof(6, 7.4, 39.4, 4, 4, 7.4, slates, eave=0.4)
    for x, y in ((4, 13.4), (12, 5.4), (4, 5.4)):
        s.cone(x, y, 33, 0.6, 3, GOLD, 8)
    s.ball(8, 9.4, 47, 0.55, GOLD)
    s.box(13, 1.8, 0, 1.8, 1.8, 3.6, RED).walls.rect(0.4, 1.2, 1, 1.8, GLASS)


@wonder
def eiffel_tower(s):
    iron = "#b9794f"

    def girders(levels):
        for (half, z), (next_half, next_z) in zip(levels, levels[1:]):
            inset = half - next_half
            for face in s.taper(10 - half, 10 - half, z, 2 * half, 2 * half, next_z - z, inset, iron).walls:
                w, h = face.width, face.height
                face.line([(0, 0), (w - inset, h), (inset, h), (w, 0)], "#ffd9a0", 0.25)

    def leg(dx, dy):
        def ring(outer, inner, z):
            corners = [(inner, inner), (outer, inner), (outer, outer), (inner, outer)]
            return [(10 + dx * a, 10 + dy * b, z) for a, b in corners][:: dx * dy]

        low, high = ring(8, 5, 0), ring(4.6, 2, 9)
        s.solid([([low[i - 1], low[i], high[i], high[i - 1]], iron) for i in range(4)])
        for i in range(4):
            if distance_from_eye(normal_of([low[i - 1], low[i], high[i], high[i - 1]])) < 0:
                s.rod([between(low[i - k % 2], high[i - k % 2], k / 4) for k in range(5)], "#ffd9a0", 0.25)

    def platform(half, z):
        deck = s.box(10 - half, 10 - half, z, 2 * half, 2 * half, 1.4, darker(iron, 0.15))
        deck.walls.windows(0.4, size=(0.5, 0.6), pitch=(1.1, 0), color=LEMON, glow=True)

    plinth(s, LAWN)
    s.disc(10, 10, 0, 5, "#e8dcc0")
    s.shadows_fall_here()
    for dx, dy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        leg(dx, dy)
    platform(5.3, 9)
    girders([(4.2, 10.4), (3.2, 15), (2.5, 19.6)])
    platform(3.1, 19.6)
    girders([(2.2, 21), (1.7, 26), (1.3, 31), (1, 36), (0.8, 41)])
    platform(1.4, 41)
    s.dome(10, 10, 42.4, 1, GOLD)
    props.flag(s, 10, 10, 43, BLUE, 4.4)
