"""The ground of Egypt and the sky behind its tower."""

from kit import plants, svg
from kit.color import *
from kit.landscape import Field, clouds, far_pyramid, full_screen, hills, pebbles, stars, sun, tuft, wash
from kit.sprites import sprite

HORIZON = 570
BANK = "#a5cf5f"
OASIS = (65, 15)


@sprite("cities/egypt/ground")
def ground():
    field = Field("Egypt")

    def flagstones(at, _):
        for along, middle in ((0, 4), (5, 6)):
            field.rod([at(along, 1.2), at(along, 8.8)], "#e8c994", 0.22)
            field.rod([at(along, middle), at(along + 5, middle)], "#e8c994", 0.22)

    field.chequer(0.07)
    field.sprinkle(100, pebbles("#dca558"), svg.line("M-16,0q8,-7 16,-1t16,-2", "#fbd98f", 3), tuft("#b5b552"))
    field.patch(-240, -220, 152, 260, BANK)
    for y in range(-150, -40, 5):
        field.rod([(-210, y, 0), (-167, y, 0)], "#e8d060" if y // 25 % 2 else "#6fb84a", 2)
    for y in range(-200, 20, 14):
        field.disc(-90, y, 0, 6 + y % 3, BANK)
    field.patch(-162, -220, 52, 260, "#fbe6b0")
    field.patch(-160, -220, 48.6, 260, "#6fdcea")
    field.patch(-156, -220, 40, 260, "#3fbce4")
    for x, y in zip([-120, -148, -132, -140, -126] * 6, range(-190, 0, 7)):
        field.rod([(x, y, 0), (x, y + 6, 0)], WHITE, 0.6, opacity=0.4)
    for radius, color in ((22, BANK), (15.5, "#fbe6b0"), (14, "#6fdcea"), (9, "#3fbce4")):
        field.disc(*OASIS, 0, radius, color)
    field.pave("#d9a05a", 0)
    field.pave("#fdeec8", 0.8)
    field.mark_roads(flagstones)
    for y in (-12, -36, -50, -96, -112):
        plants.reeds(field, -112, y, 0.6)
    field.hip_roof(100, 34, 0, 22, 22, 19, "#eeb468", eave=0, rows=7)
    field.box(99, 41.5, 0, 4, 7, 6, "#fdeec8").left.door(3, 4.2, "#6b3a4a", LAPIS)
    field.outskirts(lambda x, y: plants.palm(field, x, y, 0.75, flip=x < y), 0.35)
    return full_screen(
        wash(0, HORIZON, "#3fa0ea", "#9cd8f0", "#ffeec0"),
        sun(230, 330, 58, "#fffbe0"),
        clouds((880, 240, 1.6), (560, 130, 1.1), underside="#ffeed8"),
        hills(490, 16, "#f7dca8", 2, HORIZON),
        far_pyramid(600, 560, 190, "#f5cc88"),
        far_pyramid(990, 560, 110, "#f5d498"),
        far_pyramid(330, 560, 105, "#f5d498"),
        hills(535, 14, "#f7cf80", 4.4, HORIZON + 1),
        wash(HORIZON, 1920, "#f7cf80", "#eeb560", "#eaac58"),
        field.on_screen(),
    )


@sprite("tower/egypt/background")
def tower_background():
    palm = plants.palm_drawing("#6b3a62", "#6b3a62", "#6b3a62")
    return full_screen(
        wash(0, 1500, "#27348f", "#6a56b0", "#e8808a", "#ffc070"),
        stars(650, 60),
        sun(360, 1130, 130, "#fff0b8"),
        clouds((790, 760, 1.7), (250, 620, 1.2), color="#ffd0c0", underside="#f0a8b0", opacity=0.6),
        far_pyramid(760, 1440, 290, "#e0885f"),
        far_pyramid(250, 1440, 180, "#e8986a"),
        hills(1410, 22, "#e89a5f", 1),
        hills(1530, 36, "#c9744f", 3.4),
        hills(1720, 44, "#96506a", 5.6),
        svg.place(110, 1800, palm, scale=3.6),
        svg.place(980, 1840, palm, scale=3, flip=True),
    )
