"""Particles, glows and clouds. Most are white, so that the game can tint them."""

from kit import emblems
from kit.color import SHADE, WHITE
from kit.iso import model
from kit.sprites import Picture, sprite
from kit.svg import circle, clipped, ellipse, path, place, radial, rect, star


def centred(width, height, markup):
    return Picture(width, height, markup, -width / 2, -height / 2)


@sprite("fx/glow")
def glow():
    return centred(256, 256, circle(0, 0, 128, radial((WHITE, 1), (WHITE, 0.6), (WHITE, 0.2), (WHITE, 0))))


@sprite("fx/rays")
def rays():
    beams = "".join(path("M0,0L-36,-260H36Z", WHITE, transform=f"rotate({30 * i})") for i in range(12))
    return centred(512, 512, clipped(beams, circle(0, 0, 256, radial((WHITE, 1), (WHITE, 0.6), (WHITE, 0)))))


@sprite("fx/sparkle")
def sparkle():
    return centred(64, 64, circle(0, 0, 24, radial((WHITE, 0.7), (WHITE, 0))) + star(0, 0, 30, WHITE, 4, 0.26, 2))


@sprite("fx/smoke")
def smoke():
    puffs = ((-18, 8, 24), (16, 12, 24), (-4, -14, 26), (22, -10, 19))
    return centred(96, 96, "".join(circle(x, y, radius, WHITE) for x, y, radius in puffs))


@sprite("fx/confetti")
def confetti():
    return centred(32, 20, rect(-14, -8, 28, 16, WHITE, 4))


@sprite("fx/shadow")
def shadow():
    return centred(128, 64, ellipse(0, 0, 64, 32, radial((SHADE, 0.4), (SHADE, 0.3), (SHADE, 0))))


@sprite("fx/perfect")
def perfect():
    return centred(256, 256, rect(-119, -119, 238, 238, "none", 2, stroke=WHITE, stroke_width=16))


@sprite("fx/cloud_1")
def small_cloud():
    return centred(208, 120, place(0, 12, emblems.cloud(), scale=2))


@sprite("fx/cloud_2")
def large_cloud():
    return centred(288, 160, place(0, 16, emblems.cloud(), scale=2.8, flip=True))


@sprite("fx/cloud_3")
def long_cloud():
    return centred(
        360, 136, place(82, 23, emblems.cloud(), scale=1.8, flip=True) + place(-55, 12, emblems.cloud(), scale=2.3)
    )


@model("fx")
def tile(scene):
    scene.patch(0.6, 0.6, 8.8, 8.8, WHITE, soften=2)
