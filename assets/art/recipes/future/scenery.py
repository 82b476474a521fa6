"""The floating deck of the Future and the night behind its tower."""

from kit import svg
from kit.color import *
from kit.landscape import Field, clouds, full_screen, skyline, stars, sun, wash
from kit.sprites import sprite
from recipes.future.buildings import NIGHT, beacon, neon
from recipes.future.streets import mast

DECK = [(-130, -130), (90, -130), (90, 60), (60, 90), (-130, 90)]


def ringed_planet(x, y, size):
    globe = svg.circle(0, 0, 50, svg.vertical("#ffb0e0", "#9a6af0"))
    bands = svg.clipped(svg.circle(0, 0, 50, WHITE), svg.line("M-50,-22H50M-50,-4H50", WHITE, 7, opacity=0.2))
    ring = svg.line("M-48,-13C-160,30 160,30 48,-13", "#a8f0ff", 6, opacity=0.85)
    return svg.place(
        x,
        y,
        svg.circle(0, 0, 120, svg.radial((MAGENTA, 0.7), (MAGENTA, 0.35), (MAGENTA, 0.08), (MAGENTA, 0))),
        globe,
        bands,
        ring,
        scale=size,
        turn=-18,
    )


@sprite("cities/future/ground")
def ground():
    field = Field("Future")

    def lights(at, _):
        for across in (0.6, 9.4):
            neon(field, [at(0.4, across), at(9.6, across)], CYAN, 0.3)
        field.rod([at(3.5, 5), at(6.5, 5)], MAGENTA, 0.5)

    field.platform(DECK, "#363a96", [("#7f86e8", 1.2), (NIGHT, 3), (CYAN, 0.7), ("#20205c", 3)])
    for x, y in field.corners(".x"):
        if x < 90 and y < 90 and x + y < 135:
            field.patch(x + 0.4, y + 0.4, 9.2, 9.2, field.random.choice(["#4046a8", "#4046a8", "#464db4", "#3c41a0"]))
    field.sprinkle(50, svg.line("M-18,4l12,-7l10,6l12,-7", "#6f7ce8", 2) + svg.circle(16, -4, 3, CYAN))
    field.pave("#1d1c58", 0)
    field.mark_roads(lights)
    neon(field, [(x, y, 0) for x, y in [*DECK, DECK[0]]], MAGENTA, 0.6)
    for along in range(-120, -20, 20):
        beacon(field, -130, along, -2.8, LEMON, 0.6)
        beacon(field, along, -130, -2.8, LEMON, 0.6)
    field.outskirts(lambda x, y: mast(field, x, y), 0.25)
    mist = {"color": "#8a5fd0", "underside": "#7550c0", "opacity": 0.75}
    return full_screen(
        wash(0, 900, "#12124a", "#35247f", "#a044b0", "#ff86c0"),
        stars(520, 80),
        ringed_planet(810, 330, 1.2),
        skyline(900, 330, 500, "#5c349c", "#9a6ad8", 7, 52, domed=True),
        skyline(900, 160, 380, "#2f2478", CYAN, 8, 58, domed=True),
        wash(900, 1920, "#2f2478", "#3a2488", "#6a38a8"),
        clouds((60, 1680, 3), (1010, 1700, 3.2), (280, 1850, 3.6), (800, 1870, 3.4), **mist),
        field.on_screen(),
    )


@sprite("tower/future/background")
def tower_background():
    return full_screen(
        wash(0, 1920, "#0d0d3c", "#1f1a66", "#52288f", "#c04ab0", "#ff8fc0"),
        stars(1200, 150),
        ringed_planet(740, 680, 1.7),
        sun(290, 930, 26, "#c8f6ff"),
        svg.line("M250,480L400,560", svg.horizontal((WHITE, 0), (WHITE, 0.9)), 4),
        skyline(1920, 500, 720, "#6a349f", "#a862c8", 9, 72, domed=True),
        skyline(1920, 340, 560, "#3c2482", MAGENTA, 10, 84, domed=True),
        skyline(1920, 150, 390, "#1a1654", CYAN, 11, 98, domed=True),
    )
