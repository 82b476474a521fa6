"""The emblem, the app icon and the main menu's sky."""

from kit import emblems, svg
from kit.color import *
from kit.iso import Scene
from kit.landscape import clouds, full_screen, skyline, wash
from kit.sprites import Picture, sprite

SIZE = 512


def crowned_spire(margin):
    scene = Scene()
    for level, (color, side) in enumerate(((BLUE, 17), (TEAL, 14), (CORAL, 11))):
        corner, z = -side / 2, level * 6.6
        floor = scene.box(corner, corner, z, side, side, 5.8, color)
        floor.walls.windows(1.3, size=(2, 3.2), pitch=(3.3, 0), color="#e6f6ff", lamps=0.25)
        scene.box(corner - 0.4, corner - 0.4, z + 5.8, side + 0.8, side + 0.8, 0.8, WHITE)
    scene.shadows_fall_here()
    sparkles = "".join(svg.star(x, y, size, WHITE, 4, 0.3) for x, y, size in ((-66, -8, 11), (64, -42, 9), (72, 22, 6)))
    scene.billboard(0, 0, 25.5, svg.place(0, 0, emblems.crown(), turn=-6) + sparkles, (-78, -52, 78, 42), 1.05)
    return scene.fitted(SIZE, SIZE, margin)


def sunburst(x, y, opacity):
    return "".join(
        svg.place(x, y, svg.path("M0,0L-190,-1400H190Z", WHITE), turn=30 * i, opacity=opacity) for i in range(12)
    )


@sprite("ui/logo")
def logo():
    disc = svg.circle(256, 276, 200, svg.vertical("#5a54c9", "#8f78f2", "#ff9fc0"))
    rim = svg.circle(256, 286, 218, "#d98410") + svg.circle(256, 276, 218, GOLD)
    return Picture(SIZE, SIZE, rim + disc + svg.clipped(disc, sunburst(256, 200, 0.12)) + crowned_spire(22))


@sprite("ui/app_icon")
def app_icon():
    tile = svg.rect(0, 0, SIZE, SIZE, svg.vertical("#4a50c0", "#a070d8", "#ffb0a8"), 112)
    return Picture(SIZE, SIZE, tile + svg.clipped(tile, sunburst(256, 150, 0.12)) + crowned_spire(26))


@sprite("ui/menu_background")
def menu_background():
    return full_screen(
        wash(0, 1920, "#3590ee", "#63bcfa", "#aee2ff", "#e6f6ff"),
        sunburst(540, 900, 0.07),
        svg.circle(540, 900, 560, svg.radial((WHITE, 0.6), (WHITE, 0))),
        clouds((140, 480, 2.2), (950, 380, 1.8), (980, 1080, 1.5), (70, 1160, 1.3)),
        skyline(1920, 300, 500, "#b5ddf8", "#d0ecff", 12, 70),
        skyline(1920, 170, 350, "#93c8f2", "#cdeaff", 13, 84),
        clouds((90, 1860, 4.6), (990, 1850, 4.8), (400, 1900, 4), (700, 1910, 4.2), opacity=1),
    )
