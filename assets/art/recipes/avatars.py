"""Faces on coloured discs, each with a greyed twin for while it is locked."""

from functools import partial

from kit import emblems
from kit.color import *
from kit.portraits import (
    beard,
    builder,
    eyes,
    features,
    hard_hat,
    head,
    long_hair,
    moustache,
    parted_hair,
    short_hair,
    shoulders,
)
from kit.sprites import Picture, register
from kit.svg import circle, clipped, ellipse, line, mirrored, path, place, recolored, rect, ring, star, vertical

TAN, BROWN, PALE = "#eab07e", "#a96c45", "#f3ecf7"
BLACK, BLOND, GINGER = "#34304a", "#ffd45e", "#e8672f"
GREYED = [0.15, 0.35, 0.06, 0, 0.24, 0.15, 0.35, 0.06, 0, 0.27, 0.14, 0.32, 0.06, 0, 0.39, 0, 0, 0, 1, 0]


def person(shirt, skin=SKIN, behind="", collar="", under="", over="", **face):
    """`under` lies between the head and its features, `over` on top of all."""
    return behind + shoulders(shirt, skin) + collar + head(skin) + under + features(skin, **face) + over


def elf_ears(skin=SKIN):
    return mirrored(0, path("M-58,-6L-98,-26Q-90,16 -58,22Z", skin, 4), path("M-64,2L-84,-10Q-78,8 -64,12Z", "#f5a98a"))


def leaf(x, y, turn, color=GREEN):
    return place(x, y, path("M0,0Q-18,-20 0,-42Q18,-20 0,0Z", color), turn=turn)


def muzzle(nose):
    return path("M-8,20H8L0,29Z", nose, 5) + line("M-16,38Q-7,47 0,35Q7,47 16,38", INK, 4)


def cat():
    ears = mirrored(0, path("M-58,-30L-60,-88L-12,-62Z", ORANGE, 10), path("M-50,-52L-51,-76L-30,-64Z", PINK, 4))
    stripes = line("M0,-64V-38M-20,-60L-17,-42M20,-60L17,-42", "#d9622b", 8) + ellipse(0, 36, 34, 24, CREAM)
    whiskers = mirrored(0, line("M-42,24L-78,16M-42,34L-76,40", WHITE, 3.5))
    return shoulders(ORANGE, ORANGE) + ears + head(ORANGE, ears=False) + stripes + eyes() + muzzle(CORAL) + whiskers


def panda():
    patches = mirrored(0, place(-27, 5, ellipse(0, 0, 17, 22, BLACK), turn=25), ellipse(-25, 4, 10, 12, WHITE))
    ears = mirrored(0, circle(-50, -56, 24, BLACK))
    return shoulders(BLACK, SNOW) + ears + head(WHITE, ears=False) + patches + eyes() + muzzle(BLACK)


def tomato():
    leaves = "".join(leaf(0, -56, turn, LEAF) for turn in (-115, -65, 65, 115, 180)) + line(
        "M0,-56Q0,-82 14,-90", LEAF, 10
    )
    body = ellipse(0, 12, 86, 78, darker(RED, 0.12)) + ellipse(-5, 7, 80, 72, RED)
    return body + line("M-62,-8Q-58,-30 -40,-40", WHITE, 8, opacity=0.6) + place(0, 8, features(RED)) + leaves


def astronaut():
    helmet = mirrored(0, rect(-96, -20, 24, 46, ORANGE, 9)) + circle(0, -2, 86, SNOW) + circle(0, 0, 69, INK)
    face = place(0, 6, head(BROWN), short_hair(BLACK), features(BROWN), scale=0.8)
    visor = circle(0, 0, 69, CYAN, opacity=0.14) + line("M-54,-20A58,58 0 0 1 -20,-54", WHITE, 7, opacity=0.7)
    return shoulders(SILVER) + helmet + face + visor + ring(0, 0, 69, SILVER, 6)


def pharaoh():
    cloth = path("M-48,-82H48L98,26L62,100H-62L-98,26Z", GOLD, 6)
    stripes = clipped(cloth, *(rect(-110, y, 220, 12, LAPIS) for y in range(-70, 100, 26)))
    band = (
        path("M-64,-26C-64,-96 64,-96 64,-26Z", GOLD) + rect(-65, -40, 130, 15, LAPIS, 5) + ellipse(0, -54, 9, 16, TEAL)
    )
    return person(TEAL, TAN, cloth + stripes, over=band + rect(-8, 62, 16, 30, LAPIS, 6), lashes=True, grin=False)


def sombrero():
    crown = path("M-40,-50Q-30,-116 0,-116Q30,-116 40,-50Z", STRAW) + rect(-38, -74, 76, 14, RED)
    brim = path("M-112,-62Q0,-50 112,-62Q100,-24 0,-26Q-100,-24 -112,-62Z", AMBER, 4)
    return crown + brim + line("M-84,-48l14,9l14,-7l14,9l14,-8l14,9l14,-8l14,8l14,-9l14,8l14,-9l14,7l14,-9", GREEN, 4)


GLASSES = mirrored(0, ring(-26, 4, 19, INK, 5)) + line("M-7,2H7", INK, 5)
FILM_GLASSES = rect(-58, -16, 116, 38, WHITE, 9) + rect(-50, -9, 42, 24, RED, 6) + rect(8, -9, 42, 24, CYAN, 6)
POPCORN = place(
    62,
    74,
    *(circle(x, y, 11, "#fff3b0") for x, y in ((-16, -22), (0, -30), (16, -22), (0, -18))),
    path("M-26,-16H26L19,44H-19Z", WHITE),
    line("M-15,-13L-11,44M0,-13V44M15,-13L11,44", RED, 6),
)
CURLS = "".join(
    circle(x, y, 30, BLACK) for x, y in ((-62, 4), (-66, -34), (-42, -66), (0, -78), (42, -66), (66, -34), (62, 4))
)
BRAIDS = mirrored(0, *(circle(-66 - i * 2, 26 + i * 20, 14 - i, BLOND) for i in range(4)), rect(-83, 72, 22, 8, RED, 4))
FLOWERS = "".join(
    star(x, y, 11, color, 6, 0.7, 5) + circle(x, y, 5, GOLD)
    for x, y, color in ((-48, -52, WHITE), (-18, -70, RED), (18, -70, WHITE), (48, -52, BLUE))
)
CAP = path("M-63,-30C-63,-106 63,-106 63,-30Z", RED) + path("M-20,-42H84Q106,-34 98,-24H-20Z", darker(RED), 4)
TRICORN = path(
    "M-96,-34Q-64,-50 -50,-84Q0,-118 50,-84Q64,-50 96,-34Q0,-20 -96,-34Z", BLACK, stroke=GOLD, stroke_width=6
)
TOQUE = (
    circle(-38, -82, 27, WHITE)
    + circle(0, -94, 30, WHITE)
    + circle(38, -82, 27, WHITE)
    + rect(-54, -70, 108, 34, SNOW, 7)
)
ERMINE = line("M-70,96Q0,66 70,96", WHITE, 26)
ANTLERS = mirrored(0, line("M-34,-58L-58,-98M-48,-80L-78,-82M-54,-92L-44,-110", BARK, 9), leaf(-76, -82, -80))
TUSKS = mirrored(0, path("M-24,42L-23,22L-12,44Z", WHITE, 3))
BALL = circle(66, 78, 32, ORANGE) + line("M36,78H96M66,48V108M46,56Q60,78 46,100M86,56Q72,78 86,100", "#a8481f", 3)


def common_girl_2():
    over = parted_hair(BLACK) + mirrored(0, ring(-64, 28, 9, GOLD, 4))
    return person(GOLD, BROWN, CURLS, over=over, lashes=True)


def common_girl_3():
    behind = mirrored(0, circle(-56, -64, 26, GINGER))
    return person(MAGENTA, behind=behind, over=parted_hair(GINGER), lashes=True, grin=False)


def fire_man():
    over = moustache(BARK) + hard_hat(RED) + star(0, -64, 17, GOLD, soften=4)
    return person(INK, collar=rect(-90, 100, 180, 14, GOLD), over=over)


def dracula():
    over = path("M-64,0C-80,-104 80,-104 64,0Q56,-44 32,-46L0,-24L-32,-46Q-56,-44 -64,0Z", BLACK) + mirrored(
        0, path("M-15,34H-6L-11,47Z", WHITE, 1)
    )
    return person(BLACK, PALE, mirrored(0, path("M0,100L-70,90L-98,16L-30,44Z", RED, 6)), over=over, brows=BLACK)


def elf_woman():
    over = parted_hair("#fff0c0") + line("M-44,-38L0,-26L44,-38", GOLD, 5) + circle(0, -26, 7, TEAL)
    return person(TEAL, behind=long_hair("#fff0c0"), under=elf_ears(), over=over, lashes=True, grin=False)


def elf_man():
    over = (
        short_hair(GINGER)
        + path("M-62,-42Q-30,-126 76,-92Q48,-80 62,-42Z", LEAF, 6)
        + rect(-68, -52, 136, 16, RED, 8)
        + circle(78, -88, 10, GOLD)
    )
    return person(LEAF, under=elf_ears(), over=over)


def mexican_guy():
    collar = line("M-80,104H80", GOLD, 9) + line("M-80,118H80", GREEN, 9)
    return person(RED, TAN, collar=collar, over=moustache(BLACK) + sombrero())


def german_girl():
    collar = mirrored(0, rect(-48, 78, 20, 70, LEAF, 4))
    over = BRAIDS + parted_hair(BLOND) + FLOWERS
    return person(WHITE, collar=collar, over=over, lashes=True)


def teenager():
    over = parted_hair(BLOND) + CAP + mirrored(0, rect(-80, -16, 24, 46, INK, 11))
    return person(VIOLET, over=over)


def basketball():
    over = parted_hair(BLACK) + rect(-63, -42, 126, 17, WHITE, 6) + line("M-60,-33H60", RED, 4) + BALL
    return person(GOLD, BROWN, over=over)


def punk():
    collar = mirrored(0, star(-56, 96, 9, SILVER))
    over = path("M-16,-44L-40,-92L-16,-84L-12,-114L4,-94L22,-112L22,-84L42,-90L16,-44Z", MAGENTA, 5) + ring(
        -66, 20, 7, SILVER, 4
    )
    return person(BLACK, collar=collar, over=over, brows=MAGENTA)


def king():
    over = parted_hair(SNOW) + place(0, -76, emblems.crown(), scale=1.05)
    return person(RED, collar=ERMINE, under=beard(SNOW), over=over, brows=SILVER)


def queen():
    over = parted_hair(BLACK) + place(0, -82, emblems.crown(), scale=0.75)
    return person(VIOLET, TAN, long_hair(BLACK), ERMINE, over=over, lashes=True, grin=False)


def pirate():
    over = line("M-60,-26L60,18", BLACK, 4) + circle(25, 5, 16, BLACK) + TRICORN + star(0, -62, 16, WHITE, soften=3)
    return person(RED, TAN, under=beard(GINGER), over=over)


def chef():
    collar = path("M-30,72H30L0,104Z", GREEN, 6)
    return person(WHITE, collar=collar, over=moustache(BLACK) + TOQUE, brows=BLACK)


def zombie():
    over = (
        short_hair("#3f6b62")
        + circle(25, 3, 15, WHITE)
        + circle(27, 4, 6, INK)
        + line("M-54,18L-34,30M-50,27L-45,17M-42,32L-37,22", "#3f6b62", 3)
    )
    return person("#66739f", "#a8dfa0", over=over)


def forest_spirit():
    over = parted_hair(LEAF) + "".join((leaf(x, -44, x, GREEN) for x in (-44, -22, 0, 22, 44)))
    return person(BARK, "#d9a873", ANTLERS, under=beard(LEAF), over=over, brows=LEAF)


def orc():
    over = path("M-34,-60Q0,-84 34,-60Q0,-34 -34,-60Z", BLACK) + TUSKS
    return person(
        BARK, "#7cc457", circle(0, -84, 19, BLACK), under=elf_ears("#7cc457"), over=over, brows=BLACK, grin=False
    )


# Name: (the disc's colour, the bust).
AVATARS = {
    "CommonGuy1": ("#7cc8ff", person(GREEN, over=short_hair(BARK), brows=BARK)),
    "CommonGuy2": ("#ffd66b", person(VIOLET, BROWN, under=beard(BLACK), over=short_hair(BLACK), brows=BLACK)),
    "CommonGuy3": ("#8fe3c0", person(CORAL, over=short_hair(GINGER) + GLASSES, grin=False)),
    "CommonGirl1": ("#ffa8cf", person(BLUE, behind=long_hair(BARK), over=parted_hair(BARK), lashes=True)),
    "CommonGirl2": ("#b9a8ff", common_girl_2()),
    "CommonGirl3": ("#7fe0e8", common_girl_3()),
    "FireMan": ("#ffc98a", fire_man()),
    "Dracula": ("#9d7be0", dracula()),
    "ElfWoman": ("#9fe38a", elf_woman()),
    "ElfMan": ("#ffe08a", elf_man()),
    "MexicanGuy": ("#6fdcd0", mexican_guy()),
    "GermanGirl": ("#8fc4ff", german_girl()),
    "Teenager": ("#b6ec7a", teenager()),
    "Basketball": ("#7fb2ff", basketball()),
    "Punk": ("#ffe45e", punk()),
    "King": ("#6fa8f5", king()),
    "Queen": ("#ff9fb2", queen()),
    "Cat": ("#8fdcff", cat()),
    "Panda": ("#8fdf8a", panda()),
    "Builder": ("#a8dcff", builder()),
    "Pirate": ("#5fd8d0", pirate()),
    "Pharaoh": ("#ff9f7a", pharaoh()),
    "Chef": ("#ff8a7a", chef()),
    "Astronaut": ("#5a54c9", astronaut()),
    "SadoMazo": ("#ffb84d", person(LAPIS, over=short_hair(VIOLET) + FILM_GLASSES + POPCORN)),
    "Gmo": ("#c8f08a", tomato()),
    "Zombie": ("#a08ae8", zombie()),
    "Leshiy": ("#ffdf8a", forest_spirit()),
    "Orc": ("#ff9f6b", orc()),
}


# Granted at milestones: until then each shows only its outline, dark on a dusky disc, so that they still differ.
SECRETS = {"SadoMazo", "Gmo", "Zombie", "Leshiy", "Orc"}
SHADOW = [0.02, 0.04, 0.01, 0, 0.09, 0.02, 0.04, 0.01, 0, 0.11, 0.03, 0.06, 0.01, 0, 0.21, 0, 0, 0, 1, 0]


def avatar(color, bust, locked):
    disc = circle(0, 0, 126, vertical(lighter(color, 0.25), color))
    markup = disc + clipped(circle(0, 0, 126, WHITE), circle(0, 0, 104, WHITE, opacity=0.18), place(0, 8, bust))
    return Picture(256, 256, recolored(GREYED, markup) if locked else markup, -128, -128)


def silhouette(bust):
    disc = circle(0, 0, 126, vertical("#6a74a3", "#454e7c")) + circle(0, 0, 104, WHITE, opacity=0.08)
    return Picture(256, 256, disc + clipped(circle(0, 0, 126, WHITE), recolored(SHADOW, place(0, 8, bust))), -128, -128)


for name, (disc_color, figure) in AVATARS.items():
    register(f"avatars/{name}", partial(avatar, disc_color, figure, False))
    locked = partial(silhouette, figure) if name in SECRETS else partial(avatar, disc_color, figure, True)
    register(f"avatars/{name}_locked", locked)
