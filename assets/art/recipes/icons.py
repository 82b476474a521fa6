"""Coloured icons, 128 units square. Each function's drawing is centred on its origin and named as its sprite."""

from kit import emblems, portraits
from kit.color import *
from kit.iso import Scene
from kit.sprites import RECIPES, Picture, register
from kit.svg import circle, clipped, ellipse, line, mirrored, path, place, rect, ring, vertical
from kit.svg import star as star_shape


def icon(draw):
    register(f"icons/{draw.__name__}", lambda: Picture(128, 128, draw(), -64, -64))
    return draw


def lipped(outline, color, soften=8):
    """A shape with a darker lip below, like the buttons."""
    return place(0, 6, path(outline, darker(color), soften)) + path(outline, color, soften)


def filled_with(scene):
    return place(-64, -64, scene.fitted(128, 128))


def sparkle(x, y, size, color=WHITE):
    return star_shape(x, y, size, color, points=4, waist=0.3)


def bust(shirt, hair):
    return (
        path("M-32,46Q-32,10 0,10Q32,10 32,46Z", shirt, 6)
        + circle(0, -14, 23, SKIN)
        + place(0, -14, portraits.short_hair(hair), portraits.features(grin=False), scale=0.37)
    )


@icon
def coin():
    return place(0, -1, emblems.coin(), scale=1.2)


@icon
def coins():
    def stack(x, y, count):
        layers = (
            rect(x - 27, y - i * 13, 54, 12, "#e08c12", 3)
            + ellipse(x, y + 11 - i * 13, 27, 10, "#e08c12")
            + ellipse(x, y + 2 - i * 13, 27, 10, "#ffd84a")
            for i in range(count)
        )
        return "".join(layers) + ellipse(x, y + 15 - count * 13, 17, 5.5, AMBER)

    return stack(2, 8, 5) + stack(-33, 30, 3) + place(27, 25, emblems.coin(), scale=0.66) + sparkle(46, -32, 13, LEMON)


@icon
def gem():
    return place(0, -2, emblems.gem(), scale=1.18)


@icon
def gems():
    spots = ((-28, -20, 0.62, -20), (29, -18, 0.58, 20), (0, 18, 0.88, 0))
    return "".join(place(x, y, emblems.gem(), scale=size, turn=turn) for x, y, size, turn in spots)


@icon
def crown():
    return place(0, 2, emblems.crown(), scale=1.18)


@icon
def crown_silver():
    return place(0, 2, emblems.crown(emblems.SILVER_TONES, BLUE), scale=1.18)


@icon
def star():
    return (
        star_shape(0, 8, 53, AMBER, soften=12)
        + star_shape(0, 2, 53, GOLD, soften=12)
        + star_shape(-2, 1, 28, LEMON, soften=8)
    )


@icon
def lock():
    shackle = line("M-24,0V-24A24,24 0 0 1 24,-24V0", SILVER, 15)
    return (
        shackle + lipped("M-36,-4H36V44H-36Z", GOLD, 18) + circle(0, 13, 10, "#96560f") + line("M0,16V33", "#96560f", 9)
    )


@icon
def clock():
    dial = circle(0, 4, 55, darker(BLUE)) + circle(0, -2, 55, BLUE) + circle(0, -2, 42, WHITE)
    return dial + line("M0,-29V-2L19,10", INK, 9) + circle(0, -2, 7, RED)


@icon
def hammer():
    handle = rect(-9, -30, 18, 92, WOOD, 8) + rect(-11, 22, 22, 42, RED, 9)
    return place(0, 2, handle, rect(-38, -52, 76, 38, SLATE, 9), rect(-38, -52, 76, 24, SILVER, 9), turn=40)


@icon
def worker():
    face = portraits.head() + portraits.parted_hair(BARK) + portraits.features(brows=BARK) + portraits.hard_hat()
    return place(0, 12, face, scale=0.73)


@icon
def trophy():
    handles = mirrored(0, line("M-30,-38H-51Q-53,-4 -24,-2", AMBER, 10))
    cup = path("M-34,-52H34V-22Q34,14 0,16Q-34,14 -34,-22Z", vertical("#ffdc4d", GOLD), 5)
    foot = rect(-8, 12, 16, 26, AMBER) + rect(-32, 34, 64, 23, BARK, 7) + rect(-16, 41, 32, 9, GOLD, 3)
    return handles + foot + cup + star_shape(0, -21, 18, WHITE, soften=3)


def medal(metal, ribbon, numeral):
    straps = path("M38,-58H12L-12,-10H14Z", darker(ribbon, 0.2), 3) + path("M-38,-58H-12L12,-10H-14Z", ribbon, 3)
    disc = circle(0, 21, 41, darker(metal)) + circle(0, 17, 41, metal) + circle(0, 17, 30, darker(metal, 0.14))
    return straps + disc + line(numeral, WHITE, 8)


@icon
def medal_gold():
    return medal(GOLD, RED, "M-8,7L2,1V33")


@icon
def medal_silver():
    return medal("#d3dcf0", BLUE, "M-10,8C-8,-3 12,-2 10,11Q8,18 -10,32H11")


@icon
def medal_bronze():
    return medal("#eb9a5c", GREEN, "M-9,4C4,-5 18,12 0,16C20,18 6,41 -10,30")


@icon
def quest():
    rows = (line(f"M-25,{y}l6,6l10,-12", GREEN, 6) + line(f"M3,{y}H25", SILVER, 7) for y in (-17, 7, 31))
    return (
        lipped("M-39,-43H39V46H-39Z", WOOD, 16)
        + rect(-36, -40, 72, 86, WHITE, 6)
        + rect(-20, -59, 40, 24, SLATE, 8)
        + "".join(rows)
    )


@icon
def gift():
    return place(0, 0, emblems.gift(), scale=1.2)


@icon
def gift_open():
    treasure = place(-14, 2, emblems.coin(), scale=0.42) + place(18, 0, emblems.gem(), scale=0.42, turn=15)
    lid = place(12, -20, emblems.gift_lid(), turn=18, scale=0.74)
    return (
        treasure + place(0, 14, emblems.gift(lid=False)) + lid + sparkle(-46, -24, 14, GOLD) + sparkle(52, 16, 9, GOLD)
    )


@icon
def calendar():
    sheet = lipped("M-42,-36H42V42H-42Z", SNOW, 20) + path("M-52,-16V-34Q-52,-46 -40,-46H40Q52,-46 52,-34V-16Z", RED)
    return sheet + line("M-24,-55V-37M24,-55V-37", SLATE, 11) + star_shape(0, 19, 24, GOLD, soften=6)


@icon
def x2():
    digits = "M-36,-8L-12,22M-12,-8L-36,22M5,-13C7,-32 37,-30 35,-10Q33,0 6,22H37"
    burst = star_shape(0, 0, 58, ORANGE, points=12, waist=0.86, soften=8)
    return burst + place(0, 4, line(digits, darker(ORANGE, 0.35), 12)) + line(digits, WHITE, 11)


@icon
def lightning():
    return place(2, 4, emblems.bolt(AMBER), scale=1.14) + place(-2, -1, emblems.bolt(), scale=1.14)


@icon
def money_rain():
    drops = (place(x, y, emblems.coin(), scale=0.37) for x, y in ((-38, 26), (0, 42), (38, 24)))
    return place(0, -22, emblems.cloud("#dff0ff", GLASS), scale=1.16) + "".join(drops)


@icon
def piggy():
    dark = "#ec679f"
    legs = rect(-32, 30, 19, 26, dark, 7) + rect(10, 30, 19, 26, dark, 7) + line("M-48,6Q-64,2 -56,-10", dark, 6)
    body = ellipse(-3, 10, 49, 39, PINK) + path("M14,-22L32,-36L36,-10Z", dark, 6) + rect(38, 0, 22, 25, dark, 9)
    return (
        legs
        + place(-10, -38, emblems.coin(), scale=0.44)
        + body
        + circle(26, 1, 5, INK)
        + line("M-24,-17H4", darker(dark), 6)
    )


@icon
def tower():
    scene = Scene()
    for level, (color, shift) in enumerate(((BLUE, 0), (GREEN, 0.8), (GOLD, 0), (CREAM, 1.2))):
        scene.box(shift, 0, level * 2.9, 10, 10, 2.9, color)
    scene.shadows_fall_here()
    return filled_with(scene)


@icon
def build():
    scene = Scene()
    house = scene.box(0, 0, 0, 11, 10, 7, CREAM)
    house.left.door(3.2, 5, BLUE)
    house.right.windows(2, size=(2.6, 2.8), pitch=(4.6, 0), color=BLUE)
    scene.gable(0, 0, 7, 11, 10, 5, CORAL, CREAM, eave=1.2)
    scene.shadows_fall_here()
    return filled_with(scene)


@icon
def wonder():
    scene = Scene()
    scene.box(-1, -1, 0, 14, 14, 1.4, CREAM)
    hall = scene.box(0, 0, 1.4, 12, 12, 6.5, CREAM)
    hall.walls.windows(0, size=(2, 5.4), pitch=(3.6, 0), color=VIOLET, arched=True)
    scene.box(-0.8, -0.8, 7.9, 13.6, 13.6, 1.2, WHITE)
    scene.dome(6, 6, 9.1, 5.4, GOLD, 7)
    scene.ball(6, 6, 17, 1, GOLD)
    scene.shadows_fall_here()
    return filled_with(scene)


@icon
def upgrade():
    return lipped("M0,-52L46,0H20V46H-20V0H-46Z", "#55d662", 12) + line("M-28,-9L0,-41", WHITE, 6, opacity=0.55)


@icon
def profile():
    figure = portraits.shoulders(BLUE) + portraits.head() + portraits.features() + portraits.short_hair(BARK)
    return (
        circle(0, 0, 60, WHITE)
        + circle(0, 0, 54, GLASS)
        + clipped(circle(0, 0, 54, WHITE), place(0, 2, figure, scale=0.5))
    )


@icon
def friends():
    return place(25, -6, bust(ORANGE, GOLD)) + place(-20, 4, bust(BLUE, BARK), scale=1.12)


@icon
def clan():
    shield = "M0,-54L45,-40V0Q45,34 0,52Q-45,34 -45,0V-40Z"
    inner = place(0, 0, path(shield, VIOLET), path("M0,-54L45,-40V0Q45,34 0,52Z", darker(VIOLET, 0.2)), scale=0.86)
    return lipped(shield, GOLD) + inner + place(0, -4, emblems.crown(), scale=0.52)


@icon
def dice():
    pips = (circle(x, y, 8.5, INK if x else RED) for x, y in ((-22, -22), (22, -22), (0, 0), (-22, 22), (22, 22)))
    return place(0, -3, lipped("M-33,-33H33V33H-33Z", SNOW, 28), *pips, turn=12)


@icon
def leaderboard():
    steps = rect(-58, 8, 40, 48, BLUE, 7) + rect(18, 22, 40, 34, CORAL, 7) + rect(-21, -12, 42, 68, GOLD, 7)
    return steps + line("M-6,12L2,7V37", WHITE, 8) + star_shape(0, -38, 21, GOLD, soften=5)


@icon
def target():
    rings = "".join(circle(-3, 4, radius, color) for radius, color in ((55, RED), (42, WHITE), (29, RED), (15, WHITE)))
    return rings + line("M-3,4L42,-41", INK, 7) + path("M32,-31V-47L44,-59L46,-45L60,-43L48,-31Z", BLUE, 3)


@icon
def heart():
    return place(0, 6, emblems.heart(darker(RED, 0.2)), scale=1.15) + place(
        0, 0, emblems.heart(), line("M-33,-12Q-32,-25 -20,-25", WHITE, 6, opacity=0.6), scale=1.15
    )


@icon
def price_tag():
    percent = line("M-13,26L13,-6", WHITE, 7) + ring(-12, -1, 6, WHITE, 5) + ring(12, 21, 6, WHITE, 5)
    return place(0, 0, lipped("M0,-56L28,-30V44H-28V-30Z", MAGENTA, 12), circle(0, -34, 7, WHITE), percent, turn=35)


@icon
def map():
    folds = path("M-54,-30L-18,-42L18,-30L54,-42V40L18,52L-18,40L-54,52Z", CREAM, 8)
    land = path("M-50,-26L-18,-37V35L-50,46Z", GRASS) + path("M-18,-37L18,-25V47L-18,35Z", lighter(BLUE, 0.2))
    pin = path("M22,14C-16,-26 4,-56 22,-56C40,-56 60,-26 22,14Z", RED) + circle(22, -33, 9, WHITE)
    return (
        folds
        + land
        + path("M18,-25L50,-36V36L18,47Z", GRASS)
        + line("M-38,26Q-10,0 20,22", WHITE, 5, stroke_dasharray="2 10")
        + pin
    )


@icon
def warning():
    return lipped("M0,-46L51,42H-51Z", GOLD, 16) + line("M0,-17V12", INK, 12) + circle(0, 32, 7, INK)


def globe_flag():
    meridians = line("M48,12C32,24 32,48 48,60C64,48 64,24 48,12M26,28H70M26,44H70", WHITE, 3)
    return Picture(96, 72, rect(0, 0, 96, 72, BLUE) + ring(48, 36, 24, WHITE, 4) + meridians)


register("flags/int", globe_flag)

# The signs that stand beside amounts.
for sign, name in {"coins-small": "coin", "crown-small": "crown", "diamond-small": "gem", "star": "star"}.items():
    register(f"ui/{sign}", RECIPES[f"icons/{name}"])
