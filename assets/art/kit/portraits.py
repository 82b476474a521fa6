"""The parts of a friendly face. A head is about 130 units wide and centred on its origin."""

from kit.color import CORAL, GOLD, INK, SKIN, WHITE, darker, lighter
from kit.svg import circle, clipped, ellipse, group, line, mirrored, path, rect

SKULL = "M-62,-8C-62,-88 62,-88 62,-8C62,44 32,66 0,66C-32,66 -62,44 -62,-8Z"


def shoulders(shirt, skin=SKIN):
    return path("M-92,150Q-90,76 -24,72H24Q90,76 92,150Z", shirt) + rect(-20, 40, 40, 50, darker(skin, 0.14), 19)


def head(skin=SKIN, ears=True):
    lobes = mirrored(0, circle(-62, 6, 13, darker(skin, 0.06))) if ears else ""
    return lobes + path(SKULL, darker(skin, 0.09)) + clipped(path(SKULL, WHITE), ellipse(-8, -8, 63, 72, skin))


def eyes(lashes=False):
    eye = ellipse(-25, 4, 7.5, 9.5, INK) + (line("M-30,-1L-37,-5", INK, 3.5) if lashes else "")
    return mirrored(0, eye) + circle(-27, 0, 3, WHITE) + circle(23, 0, 3, WHITE)


def features(skin=SKIN, brows=None, grin=True, lashes=False):
    """Eyes, cheeks, nose and a smile."""
    laugh = path("M-18,31H18Q16,52 0,52Q-16,52 -18,31Z", "#8f2d4a")
    mouth = laugh + clipped(laugh, rect(-18, 30, 36, 7, WHITE), circle(0, 57, 12, CORAL))
    return group(
        mirrored(0, ellipse(-40, 25, 11, 8, CORAL, opacity=0.35), line("M-34,-14Q-26,-20 -16,-16", brows or "none", 5)),
        eyes(lashes),
        line("M-5,19Q0,24 5,19", darker(skin, 0.28), 4),
        mouth if grin else line("M-15,36Q0,49 15,36", "#8f2d4a", 5),
    )


def short_hair(color):
    outline = "M-63,2C-82,-60 -40,-88 4,-82Q30,-96 44,-72C74,-62 70,-24 63,2Q54,-14 50,-36Q0,-22 -38,-42Q-54,-26 -63,2Z"
    return path(outline, color) + line("M-36,-62Q-16,-74 8,-70", lighter(color, 0.25), 6)


def parted_hair(color):
    outline = "M-66,14C-84,-104 84,-104 66,14Q54,-28 10,-46Q-46,-30 -66,14Z"
    return path(outline, color) + line("M-46,-46Q-34,-64 -12,-66", lighter(color, 0.28), 6)


def long_hair(color):
    """Goes behind the head."""
    return path("M-70,-20C-70,-100 70,-100 70,-20L80,80Q0,110 -80,80Z", darker(color, 0.15), soften=6)


def moustache(color):
    return mirrored(0, path("M0,24Q-16,14 -28,28Q-36,34 -44,26Q-36,50 0,34Z", color))


def beard(color):
    """Goes under the features."""
    return path("M-62,4Q-50,34 -26,26Q0,18 26,26Q50,34 62,4C66,104 -66,104 -62,4Z", color)


def hard_hat(color=GOLD):
    return group(
        path("M-64,-34C-64,-112 64,-112 64,-34Z", color),
        rect(-12, -98, 24, 62, lighter(color, 0.35), 9),
        rect(-76, -42, 152, 17, darker(color, 0.12), 8),
    )


def builder():
    """The guide's bust, also an avatar and an icon."""
    vest = mirrored(0, path("M-62,84L-26,72L-18,150H-70Z", "#ff8f4d"), rect(-66, 112, 44, 11, "#fff3b0"))
    return shoulders("#3d9df5") + vest + head() + parted_hair("#8d5a3b") + features(brows="#8d5a3b") + hard_hat()
