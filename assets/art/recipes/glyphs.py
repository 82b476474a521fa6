"""White symbols, 96 units square, that the interface tints."""

from functools import partial

from kit import svg
from kit.color import WHITE
from kit.sprites import Picture, register
from kit.svg import circle, cut_out, place, rect, ring

HOLE = "#000000"


def stroke(outline, width=13, color=WHITE):
    return svg.line(outline, color, width)


def shape(outline, soften=8):
    return svg.path(outline, WHITE, soften)


def slit(outline, width=8):
    return stroke(outline, width, HOLE)


def dots(radius, *centres, color=WHITE):
    return "".join(circle(x, y, radius, color) for x, y in centres)


def turned(count, markup):
    return "".join(place(0, 0, markup, turn=360 * i / count) for i in range(count))


CHEVRON = stroke("M12,-30L-18,0L12,30", 16)
CLOUD = shape("M-22,28A21,21 0 0 1 -26,-13A27,27 0 0 1 26,-9A18.5,18.5 0 0 1 24,28Z", 4)
REPLAY = stroke("M27,-14A30,30 0 1 0 26,18") + shape("M38,-32V-5H11Z", 6)
STRIKE = "M-36,-36L36,36"
DOOR_ARROW = stroke("M-20,0H18M5,-15L20,0L5,15", 11)

GLYPHS = {
    "close": stroke("M-26,-26L26,26M26,-26L-26,26", 17),
    "back": stroke("M32,0H-28M-4,-28L-32,0L-4,28", 15),
    "arrow_left": CHEVRON,
    "arrow_up": place(0, 0, CHEVRON, turn=90),
    "arrow_right": place(0, 0, CHEVRON, turn=180),
    "arrow_down": place(0, 0, CHEVRON, turn=270),
    "check": stroke("M-31,3L-10,25L32,-23", 17),
    "plus": stroke("M-30,0H30M0,-30V30", 17),
    "minus": stroke("M-30,0H30", 17),
    "settings": cut_out(circle(0, 0, 32, WHITE) + turned(8, rect(-9, -43, 18, 20, WHITE, 5)), circle(0, 0, 14, HOLE)),
    "info": cut_out(circle(0, 0, 42, WHITE), slit("M0,-1V21", 13), circle(0, -20, 7.5, HOLE)),
    "question": stroke("M-20,-18C-20,-42 22,-42 21,-17C20,-3 0,-4 0,11", 15) + circle(0, 34, 9, WHITE),
    "sound": shape("M-38,-11H-22L-2,-29V29L-22,11H-38Z") + stroke("M14,-13Q23,0 14,13M27,-27Q46,0 27,27", 9),
    "music": stroke("M-12,24V-26L30,-35V16", 9) + shape("M-12,-26L30,-35V-20L-12,-11Z") + dots(14, (-21, 26), (21, 17)),
    "bell": shape("M-33,21Q-23,12 -23,-8C-23,-40 23,-40 23,-8Q23,12 33,21Z")
    + shape("M-10,32A10,10 0 0 0 10,32Z", 3)
    + circle(0, -36, 7, WHITE),
    "language": ring(0, 0, 38, WHITE, 8)
    + stroke("M0,-38C-24,-18 -24,18 0,38C24,18 24,-18 0,-38M-35,-12H35M-35,12H35", 6),
    "shield": cut_out(shape("M0,-39L32,-27V0Q32,26 0,40Q-32,26 -32,0V-27Z"), slit("M-14,0L-4,11L15,-11", 9)),
    "document": cut_out(shape("M-27,-38H8L27,-19V38H-27Z"), slit("M-14,-12H2M-14,5H14M-14,22H14", 7)),
    "share": stroke("M23,-27L-25,0L23,27", 8) + dots(15, (23, -27), (-25, 0), (23, 27)),
    "camera": cut_out(
        rect(-43, -23, 86, 58, WHITE, 12) + shape("M-18,-20L-12,-32H12L18,-20Z"), ring(0, 5, 16, HOLE, 8)
    ),
    "edit": place(0, 0, shape("M-9,-19H9V26L0,42L-9,26Z", 6), rect(-12, -46, 24, 18, WHITE, 7), turn=45),
    "video": cut_out(rect(-44, -32, 88, 64, WHITE, 15), svg.path("M-9,-14L15,0L-9,14Z", HOLE, 6)),
    "play": shape("M-20,-30L31,0L-20,30Z", 14),
    "replay": REPLAY,
    "undo": stroke("M-20,-14H10A22,22 0 0 1 10,30H-14") + shape("M-38,-14L-16,-34V6Z"),
    "home": cut_out(shape("M0,-36L39,0H28V34H-28V0H-39Z"), rect(-10, 10, 20, 40, HOLE, 7)),
    "move": turned(4, stroke("M0,0V-28", 9) + shape("M0,-42L13,-27H-13Z", 6)),
    "chat": cut_out(
        rect(-42, -35, 84, 58, WHITE, 19) + shape("M-22,18V37L2,18Z", 6),
        dots(6, (-20, -6), (0, -6), (20, -6), color=HOLE),
    ),
    "send": cut_out(shape("M-32,-32L39,0L-32,32L-22,0Z"), slit("M-30,0H4", 7)),
    "search": ring(-8, -8, 25, WHITE, 12) + stroke("M13,13L34,34", 15),
    "cloud": CLOUD,
    "cloud_upload": cut_out(CLOUD, slit("M0,19V-10M-13,2L0,-11L13,2")),
    "cloud_download": cut_out(CLOUD, slit("M0,-12V17M-13,5L0,18L13,5")),
    "login": stroke("M6,-34H34V34H6", 11) + place(-14, 0, DOOR_ARROW),
    "logout": stroke("M-6,-34H-34V34H-6", 11) + place(16, 0, DOOR_ARROW),
    "mail": cut_out(rect(-43, -31, 86, 62, WHITE, 11), slit("M-30,-17L0,7L30,-17", 7)),
    "trash": cut_out(shape("M-24,-12H24L20,37H-20Z"), slit("M-9,-2V26M9,-2V26", 7))
    + stroke("M-31,-26H31M-9,-29V-37H9V-29", 9),
    "spinner": "".join(
        place(0, 0, circle(0, -33, 5 + i * 0.7, WHITE), turn=45 * i, opacity=0.3 + i / 10) for i in range(8)
    ),
    "pointer_down": svg.path("M-48,-48H48L7,42Q0,53 -7,42Z", WHITE),
}

for name in ("sound", "music", "bell"):
    GLYPHS[f"{name}_off"] = cut_out(GLYPHS[name], slit(STRIKE, 22)) + stroke(STRIKE, 9)

for name, markup in GLYPHS.items():
    register(f"icons/{name}", partial(Picture, 96, 96, markup, -48, -48))
