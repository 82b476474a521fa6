"""Flat drawings that recur in icons, signs and scenery. Each is about 100 units wide and centred on its origin."""

from kit.color import AMBER, GOLD, LEMON, MAGENTA, RED, WHITE, darker, lighter
from kit.svg import circle, clipped, group, line, mirrored, path, rect, star, vertical


def coin():
    return group(
        circle(0, 4, 48, "#d98410"),
        circle(0, -2, 48, vertical("#ffdc4d", GOLD)),
        circle(0, -2, 35, "#e8930f"),
        circle(0, 0, 33, AMBER),
        star(0, 0, 21, "#fff3b0", soften=5),
        line("M-39,-14A41,41 0 0 1 -14,-41", WHITE, 4, opacity=0.7),
    )


def gem():
    return group(
        path("M-28,-38H28L50,-10L0,46L-50,-10Z", "#e03aa8", soften=5),
        path("M-28,-38H0L-19,-10H-50Z", "#ff8fd6"),
        path("M28,-38H0L19,-10H50Z", "#f763c2"),
        path("M0,-38L19,-10H-19Z", "#ffc7ec"),
        path("M-19,-10H19L0,46Z", "#ff6fca"),
        path("M19,-10H50L0,46Z", "#bd2a96"),
        star(-27, -26, 12, WHITE, points=4, waist=0.28),
    )


GOLD_TONES = (GOLD, AMBER, LEMON, "#e08c12", "#ffb824")
SILVER_TONES = ("#b9c5de", "#7b86ab", "#d3daee", "#6f7ba3", "#a2afcd")


def crown(tones=GOLD_TONES, jewel=MAGENTA):
    body, shade, tips, rim, band = tones
    return group(
        path("M-38,26L-46,-22L-21,0L0,-34L21,0L46,-22L38,26Z", body, soften=6),
        path("M0,-37L22,-3L48,-24L41,26H0Z", shade, opacity=0.4),
        mirrored(0, circle(-45, -24, 7.5, tips)),
        circle(0, -37, 8.5, tips),
        rect(-43, 23, 86, 18, rim, 7),
        rect(-43, 22, 86, 13, band, 6),
        path("M0,-5L9,6L0,17L-9,6Z", jewel, soften=3),
        mirrored(0, circle(-25, 12, 4, WHITE, opacity=0.85)),
    )


def bolt(color=GOLD):
    return path("M12,-48L-30,8H-4L-12,48L30,-10H4Z", color, soften=7)


def heart(color=RED):
    return path("M0,42C-70,-4 -46,-58 0,-24C46,-58 70,-4 0,42Z", color, soften=6)


def gift(color=RED, lid=True):
    box = rect(-38, -6, 76, 54, color, 8) + rect(10, -6, 28, 54, darker(color, 0.15), 8) + rect(-9, -6, 20, 54, GOLD)
    return box + (rect(-38, 0, 76, 7, darker(color, 0.6), opacity=0.3) + gift_lid(color) if lid else "")


def gift_lid(color=RED):
    bow = mirrored(1, line("M1,-24C-8,-54 -38,-48 -26,-30C-20,-23 -8,-23 1,-24", AMBER, 9))
    return bow + rect(-45, -24, 90, 24, lighter(color, 0.15), 7) + rect(-10, -24, 22, 24, "#ffdc4d")


def cloud(color=WHITE, underside="#dcecff"):
    puffs = circle(-27, 2, 17, color) + circle(-4, -9, 24, color) + circle(22, 0, 18, color)
    shape = puffs + rect(-50, 1, 100, 20, color, 10)
    return shape + clipped(shape, path("M-50,14Q-30,20 -12,13Q14,21 50,10V24H-50Z", underside))
