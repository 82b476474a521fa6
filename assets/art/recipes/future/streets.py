"""What stands and moves between the buildings of the Future."""

from kit import emblems, plants, props, svg
from kit.color import *
from kit.iso import model, walker
from recipes.future.buildings import HULL, LIME, NIGHT, STEEL, android, beacon, glass_dome, neon_hoop

decoration = model("decorations/future")
traffic = walker("walkers/future")


@decoration
def neon_tree(s):
    s.cylinder(5, 5, 0, 2.4, 0.9, HULL, top=NIGHT)
    s.glow(5, 5, 9, 6.6, CYAN, 0.6)
    plants.tree(s, 5, 5, "#3fe0d8", 0.82, 0.9, WHITE)


@decoration
def glow_shroom(s):
    for x, y, size, color in ((6, 6, 1, MAGENTA), (5, 2.4, 0.55, VIOLET)):
        s.glow(x, y, 6 * size, 5.6 * size, color, 0.6)
        s.lathe(x, y, 0, [(1.1 * size, 0), (0.7 * size, 5 * size)], HULL, 12)
        s.dome(x, y, 5 * size, 3.3 * size, color, 2.8 * size)
        for dx, dy, up in ((-2, 0, 6.8), (-0.6, -2, 6.6), (0, 0, 7.8)):
            s.ball(x + dx * size, y + dy * size, up * size, 0.45 * size, WHITE)


@decoration
def crystal(s):
    s.glow(5, 5, 4, 6, VIOLET, 0.8)
    for x, y, radius, height, color in (
        (5.6, 5.6, 1.8, 10, "#b79bff"),
        (3, 6, 1.2, 5.6, CYAN),
        (5.6, 2.8, 1.2, 4.6, PINK),
    ):
        s.lathe(x, y, 0, [(radius * 0.7, 0), (radius, height * 0.7), (0, height)], color, 6)


@decoration
def holo_sign(s):
    s.cylinder(5, 5, 0, 2, 1, HULL, top=MAGENTA)
    beam = svg.path("M-8,0L-24,-40H24L8,0Z", svg.vertical((MAGENTA, 0), (MAGENTA, 0.6)))
    sign = svg.rect(-24, -66, 48, 34, MAGENTA, 7, fill_opacity=0.35, stroke=PINK, stroke_width=2.5)
    s.billboard(5, 5, 1, beam + sign + svg.place(0, -50, emblems.heart(WHITE), scale=0.28), (-26, -68, 26, 0))


def mast(s, x, y):
    s.taper(x - 1.8, y - 1.8, 0, 3.6, 3.6, 10, 1.1, HULL).walls.rect(1.55, 1, 0.5, 8, CYAN, glow=True)
    beacon(s, x, y, 12, LIME, 1.1)
    neon_hoop(s, x, y, 11.6, 2.4, CYAN, (100, 350), 0.3)


@decoration
def pylon(s):
    mast(s, 5, 5)


@decoration
def antenna(s):
    s.lathe(5, 5, 0, [(2.4, 0), (2.4, 1), (0.7, 2), (0.6, 6)], STEEL, 12)
    dish = svg.ellipse(0, 0, 24, 13, HULL) + svg.ellipse(0, -2, 19, 9, "#a9b2f5") + svg.line("M0,-1V-22", WHITE, 2)
    s.billboard(5, 5, 7, svg.place(0, 0, dish, svg.circle(0, -23, 3.6, MAGENTA), turn=-30), (-26, -26, 26, 20))


@traffic
def hover_car(s, heading):
    s.disc(0, 0, 0, 3.4, svg.radial((CYAN, 0.8), (CYAN, 0)))
    props.hull(s, 0, 0, 9, 4, 1.3, MAGENTA, HULL, heading, z=1.8)
    s.dome(-0.3 * heading, 0, 3.1, 1.5, CYAN, sides=14)
    beacon(s, -4.4 * heading, 0, 2.6, LEMON, 0.5)
    s.shadows_fall_here()


@traffic
def robot(s, heading):
    android(s, 0, 0, 1.1, facing=heading < 0)


@traffic
def shuttle(s, heading):
    s.rod([(-4 * heading, 0, 3), (-11 * heading, 0, 3)], CYAN, 1.6, opacity=0.35)
    s.lathe(0, 0, 2, [(2, 0), (5, 1.2), (5, 1.7), (2.6, 2.6)], HULL, top=STEEL)
    neon_hoop(s, 0, 0, 3.4, 5, MAGENTA)
    s.ball(0, 0, 5.4, 1.1, LIME)
    glass_dome(s, 0, 0, 4.6, 2.6)
    s.shadows_fall_here()
