"""The ground of Italy and the sky behind its tower."""

from kit import plants, props, svg
from kit.color import *
from kit.iso import staged
from kit.landscape import Field, clouds, daisies, full_screen, hills, ripples, sun, tuft, wash
from kit.sprites import sprite

HORIZON = 570
MEADOW = "#aad266"
QUAY = [(-130, -130), (200, -130), (200, -50), (-50, 200), (-130, 200)]
CANAL_Y = -80


def hamlet(s):
    for x, y, height, color in ((7, 7, 9, "#ffcf70"), (-1, 9, 13, CREAM), (9, -1, 6, "#ffb49a")):
        s.box(x, y, 0, 6, 6, height, color).walls.windows(height - 4, color=SLATE)
        s.hip_roof(x, y, height, 6, 6, 3, "#e56a42")
    plants.cypress(s, 1, 1, 0.6)
    plants.cypress(s, 18, -3, 0.7)
    s.shadows_fall_here()


def hamlets(*spots):
    return "".join(svg.place(x, y, staged(hamlet).markup(), scale=size) for x, y, size in spots)


@sprite("cities/italy/ground")
def ground():
    field = Field("Italy")

    def cobbles(at, _):
        for i in range(8):
            along, across = 0.6 + i % 4 * 2.5, field.random.uniform(1.4, 3.4) + i // 4 * 3.8
            field.flat(
                [at(along, across), at(along + 1.4, across), at(along + 1.4, across + 1.4), at(along, across + 1.4)],
                "#e3c8a4",
                2,
            )

    field.flat([(x, y, -5) for x, y in QUAY], WHITE, 28, opacity=0.35)
    field.platform(QUAY, MEADOW, [(CREAM, 1.2), ("#e0a878", 3.8)])
    field.rod([(-130, 0, 0), (-130, -130, 0), (0, -130, 0)], CREAM, 1.6)
    field.chequer(0.08)
    field.sprinkle(100, tuft("#88b850"), tuft("#88b850"), daisies(RED), daisies(WHITE))
    field.patch(-131, CANAL_Y - 0.8, 200, 11.6, CREAM)
    field.patch(-131, CANAL_Y, 200, 10, "#c98f68")
    field.patch(-131.5, CANAL_Y, 200, 8.2, "#45c4dc")
    field.flat(
        [(-131, CANAL_Y, 0), (-131, CANAL_Y + 8.2, 0), (-131, CANAL_Y + 8.2, -6), (-131, CANAL_Y, -6)],
        svg.vertical("#45c4dc", "#d0f4f7"),
    )
    for x in range(-124, 40, 13):
        field.rod([(x, CANAL_Y + 3 + x % 3, 0), (x + 4, CANAL_Y + 3 + x % 3, 0)], WHITE, 0.4, opacity=0.5)
    field.pave("#d4a878", 0)
    field.pave("#f7e6c8", 0.7)
    field.mark_roads(cobbles)
    for x in (-70.6, -80, -10.6, -20):
        field.box(x, CANAL_Y - 1, 0, 0.7, 12, 1.6, BRICK, top=CREAM)
    for x, y in ((-60, -136), (-72, -136), (-136, -96)):
        props.posts(field, [(x, y)], -5, 8, WHITE, 0.9)
        field.rod([(x, y, -5), (x, y, 3)], RED, 0.9, stroke_dasharray="7 7", stroke_linecap="butt")
    field.outskirts(lambda x, y: plants.cypress(field, x, y, 0.7), 0.5, farthest=120)
    return full_screen(
        wash(0, HORIZON, "#52aef2", "#a5dcf7", "#fff3d8"),
        clouds((180, 260, 2), (890, 300, 1.7), (620, 120, 1.2)),
        hills(420, 34, "#b5c8e0", 0.4, HORIZON, 100),
        hills(470, 26, "#9cc48c", 2.6, HORIZON),
        hamlets((300, 505, 0.6), (620, 500, 0.45)),
        wash(1300, 1920, "#58cfe0", "#2fa4d8"),
        ripples(1500, 1920, 70),
        hills(530, 18, svg.vertical("#c9dc78", MEADOW), 5, HORIZON + 2),
        field.on_screen(),
        hamlets((815, 604, 1)),
    )


@sprite("tower/italy/background")
def tower_background():
    def avenue(s):
        for i in range(4):
            plants.cypress(s, -i * 5, -i * 11, 1 + i * 0.15, color="#3f7f58")

    trees = staged(avenue).markup()
    return full_screen(
        wash(0, 1400, "#3f8fe0", "#86c4ee", "#d8e4e8", "#ffd9a8"),
        sun(770, 1040, 96, "#fff6d8"),
        clouds((300, 640, 2), (820, 480, 1.4), (220, 980, 1.2), (860, 170, 2), underside="#ffe6dc"),
        hills(1240, 50, "#a8b4d4", 0.4, length=110),
        hills(1350, 36, "#8fb890", 2.4),
        hamlets((290, 1385, 1.1), (800, 1420, 0.9)),
        hills(1470, 36, "#c4cf6f", 4.6, length=190),
        hills(1640, 44, "#8fb456", 1.2, length=210),
        svg.place(860, 1640, trees, scale=1.5),
        hills(1810, 30, "#639850", 3.6, length=200),
        svg.place(220, 1700, trees, scale=1.7, flip=True),
    )
