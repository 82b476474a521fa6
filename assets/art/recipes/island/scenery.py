"""The ground of the Island and the sky behind its tower."""

import math

from kit import plants, props, svg
from kit.color import *
from kit.landscape import Field, clouds, daisies, full_screen, hills, ripples, sun, tuft, volcano, wash
from kit.sprites import sprite

HORIZON = 500
BEACH = "#fde6a8"
LAGOON = (-105, -60)


def coast(size, wobble=0.012):
    """The island's rounded outline; size 1 is the waterline of the map."""
    points = []
    for i in range(180):
        angle = math.radians(2 * i)
        reach = size + wobble * (math.sin(angle * 11) + math.sin(angle * 17 + 1))
        across, away = (
            math.copysign(abs(part) ** (2 / 3), part) * reach for part in (math.cos(angle), math.sin(angle))
        )
        across, away = 118 * across, 195 * away - 50
        points.append(((away + across) / 2, (away - across) / 2, 0))
    return points


@sprite("cities/island/ground")
def ground():
    field = Field("Island")

    def planks(at, _):
        for along in range(0, 10, 2):
            field.rod([at(along, 1.8), at(along, 8.2)], "#c9925a", 0.22)

    field.flat(coast(1.11), "#8ff0e4", opacity=0.7)
    field.flat(coast(1.04), WHITE, opacity=0.8)
    field.flat(coast(1.022), "#ecc888")
    field.flat(coast(1.005), BEACH)
    field.flat([(x, y, -1) for x, y, _ in coast(0.88, 0.018)], "#5fb852")
    field.flat(coast(0.88, 0.018), "#86d862")
    field.chequer(0.07)
    field.sprinkle(100, tuft("#62bf50"), tuft("#62bf50"), daisies("#ff9cc0"), daisies(WHITE))
    for radius, color in ((31, BEACH), (25.5, WHITE), (24.4, "#8ff0e4"), (19, "#52dcdc"), (12, "#3ccbdc")):
        field.disc(*LAGOON, 0, radius, color)
    props.posts(field, [(-103, -40), (-98, -40), (-98, -45)], -1.5, 2.5)
    field.box(-103, -45, 0.6, 5, 13, 0.6, "#dba468").top.courses(1.3)
    field.pave(BEACH, 0, soften=8)
    field.pave("#b57d55", 1.2)
    field.pave("#e8b87c", 1.7)
    field.mark_roads(planks)
    field.billboard(
        66, 70, 0, svg.ellipse(0, -4, 262, 26, "#44b062") + volcano(0, 0, 1, "#a88478", "#44b062"), (0, 0, 0, 0), 1.1
    )
    field.outskirts(lambda x, y: plants.palm(field, x, y, 0.8, flip=x < y), 0.5)
    return full_screen(
        wash(0, HORIZON, "#2fb8f0", "#86dcf7", "#e0fbf7"),
        sun(850, 330, 50, "#fffbe0"),
        clouds((150, 330, 2), (960, 400, 1.5), (700, 150, 1.3)),
        wash(HORIZON, 1920, "#4fdce0", "#22bcd8", "#18a8d4"),
        ripples(HORIZON + 14, 1920, 190),
        volcano(930, HORIZON + 4, 0.36, "#8fc0c8", "#6fc8b0"),
        field.on_screen(),
    )


@sprite("tower/island/background")
def tower_background():
    palm = plants.palm_drawing("#1f9a72", "#a8704a")
    return full_screen(
        wash(0, 1330, "#1f9be8", "#5fcdf5", "#b8f0f0", "#fff3c8"),
        sun(320, 760, 90, "#fffbe0"),
        clouds((780, 600, 2), (250, 1000, 1.5), (850, 1060, 1.2), (200, 260, 2.1), (900, 170, 1.5)),
        volcano(790, 1334, 1.1, "#9c94b0", "#4fbf9a"),
        wash(1330, 1920, "#5fe4dc", "#1fb4d8"),
        ripples(1346, 1700, 60),
        hills(1690, 24, WHITE, 1),
        hills(1708, 24, BEACH, 1.1),
        svg.place(150, 1790, palm, scale=5),
        svg.place(950, 1830, palm, scale=4.4, flip=True),
    )
