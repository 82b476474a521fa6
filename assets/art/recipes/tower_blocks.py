"""The tower's block atlases: the top face in the upper half and two side strips just below it."""

from functools import partial

from kit import svg
from kit.color import *
from kit.sprites import Picture, register
from kit.svg import circle, line, path, rect

WIDTH, HEIGHT, TOP_HEIGHT, STRIP_HEIGHT = 1024, 2048, 1024, 90
# A side is drawn as it will look on a block: ten bays of 65 x 100.
BAYS, BAY, FLOOR_HEIGHT = 10, 65, 100
# A foundation is ten floors high, and its two strips fill the lower half.
WALL_HEIGHT, WALL_STRIP_HEIGHT = 1000, 512
# Pixels to a unit of the drawing. More would only make the tower slower to load.
DETAIL = 0.5
PALE = "#fcfcfc"


def bays(draw):
    return "".join(svg.place(i * BAY, 0, draw(i)) for i in range(BAYS))


def band(y, height, color, **more):
    return rect(0, y, BAYS * BAY, height, color, **more)


def grid(color, across, down):
    lines = [f"M{WIDTH * i / across},0V{TOP_HEIGHT}" for i in range(across + 1) if across > 1]
    return line("".join(lines + [f"M0,{TOP_HEIGHT * i / down}H{WIDTH}" for i in range(down + 1)]), color, 6)


def office_floor(color):
    def window(i):
        pane = LEMON if i in (2, 7) else "#dff3ff"
        return (
            rect(13, 28, 39, 50, darker(color, 0.2), 4)
            + rect(13, 33, 39, 45, pane, 4)
            + path("M13,70L42,33H52L17,78H13Z", WHITE, opacity=0.5)
        )

    roof = "#f8faff"
    return (
        roof,
        grid("#e4eaf8", 5, 5),
        band(0, 100, color) + band(0, 14, WHITE) + band(14, 5, darker(color, 0.2)) + bays(window),
    )


def beach_hut_floor(color):
    def bay(i):
        window = path("M12,82V54A20,20 0 0 1 52,54V82Z", "#5a4660", stroke=CREAM, stroke_width=6) if i % 2 else ""
        return (
            line("M0,0V100M32,0V100", darker(color, 0.13), 2.5)
            + window
            + path("M0,0H65V16L54,26L43,16L32,27L21,16L11,26L0,16Z", STRAW)
        )

    return "#fcd898", grid("#e4b470", 1, 10), band(0, 100, color) + bays(bay) + band(91, 9, WOOD)


def carved_course(color):
    ink = "#84506c"
    signs = (
        line("M32,50V76M21,57H43", ink, 5) + svg.ellipse(32, 40, 7, 9, "none", stroke=ink, stroke_width=5),
        line("M12,52Q32,32 52,52Q32,68 12,52M30,62L26,75", ink, 4) + circle(32, 51, 6, ink),
        line("M12,46l10,-8l10,8l10,-8l10,8M12,66l10,-8l10,8l10,-8l10,8", ink, 5),
        path("M12,72L32,34L52,72Z", ink),
        svg.star(32, 53, 21, ink, 8, 0.6),
    )
    trim = bays(lambda i: rect(8, 5, 18, 12, WHITE) + rect(40, 5, 18, 12, WHITE) + signs[i % len(signs)])
    return WHITE, grid("#e6e0dc", 4, 4), band(0, 100, color) + band(0, 22, "#c8685c") + trim + band(88, 12, "#dcb4a4")


def arcade(color):
    def arch(_):
        return path("M13,88V48A19.5,19.5 0 0 1 52,48V88Z", "#6a6488", stroke=WHITE, stroke_width=6) + line(
            "M13,72H52M23,72V88M32,72V88M42,72V88", WHITE, 3
        )

    tiles = bays(lambda _: circle(16, 8, 11, "#d0a090") + circle(49, 8, 11, "#d0a090"))
    return (
        WHITE,
        grid("#eaded6", 8, 8),
        band(0, 100, color) + bays(arch) + band(0, 9, "#d0a090") + tiles + band(88, 12, WHITE),
    )


def neon_deck(color):
    lights = bays(lambda i: rect(8, 38, 49, 26, WHITE if i % 3 else "#b0b0d0", 13))
    circuits = grid(WHITE, 4, 4) + "".join(
        circle(x, y, 20, WHITE) for x in range(0, 1025, 256) for y in range(0, 1025, 256)
    )
    return "#e4e4f4", circuits, band(0, 100, color) + band(22, 58, "#4c4878") + lights + band(0, 8, WHITE)


def courses(color, height, width):
    """Masonry over a whole foundation wall."""
    joints = []
    for row, y in enumerate(range(0, WALL_HEIGHT, height)):
        joints.append(f"M0,{y}H{BAYS * BAY}")
        joints += [f"M{x},{y}v{height}" for x in range(width // 2 * (row % 2), BAYS * BAY, width)]
    return line("".join(joints), darker(color, 0.12), 4)


def office_base(color):
    lit = ((1, 0), (3, 1), (0, 3), (4, 2), (2, 4))
    return "".join(
        rect(34 + 122 * x, 110 + 170 * y, 94, 120, LEMON if (x, y) in lit else lighter(color, 0.28), 8)
        for x in range(5)
        for y in range(5)
    )


def stilts(color):
    braces = line("".join(f"M40,{y}L610,{y + 400}M610,{y}L40,{y + 400}" for y in (90, 570)), color, 34)
    posts = "".join(rect(x, 0, 64, WALL_HEIGHT, lighter(color, 0.12)) for x in (0, 293, 586))
    beams = band(500, 56, lighter(color, 0.2))
    return band(0, WALL_HEIGHT, darker(color, 0.3)) + courses(darker(color, 0.3), 1000, 65) + braces + posts + beams


def ashlar(color):
    return courses(color, 100, 216)


def loggia(color):
    arches = "".join(
        path(f"M{x},{y}v-200a70,70 0 0 1 140,0v200Z", "#8a82a4", stroke=WHITE, stroke_width=16)
        for x in (55, 255, 455)
        for y in (410, 860)
    )
    return courses(color, 62, 130) + arches + band(470, 34, WHITE)


def pylon(color):
    strips = "".join(rect(x, 110, 22, 820, WHITE, 11) for x in (90, 314, 538))
    return courses(color, 250, 650) + "".join(rect(x, 90, 62, 860, "#4c4878", 31) for x in (70, 294, 518)) + strips


def foundation(wall, color):
    cornice = band(0, 44, lighter(color, 0.5)) + band(44, 14, darker(color, 0.22))
    return lighter(color, 0.55), grid(lighter(color, 0.42), 5, 5), band(0, WALL_HEIGHT, color) + wall(color) + cornice


def top_shading():
    """Darker toward the far edges, so that a block stands out against the top of the one below."""
    clear, shade = (SHADE, 0), (SHADE, 0.08)
    washes = (svg.horizontal(clear, shade), svg.vertical(shade, clear))
    return "".join(rect(0, 0, WIDTH, TOP_HEIGHT, wash) for wash in washes)


def atlas(design, color, side_height=FLOOR_HEIGHT, strip_height=STRIP_HEIGHT):
    """A floor is small on the screen, and an atlas of half the size loads without costing a frame."""
    top_color, pattern, side = design(color)
    stretch = f"scale({WIDTH / (BAYS * BAY)} {strip_height / side_height})"
    strip = svg.group(svg.clipped(band(0, side_height, WHITE), side), transform=stretch)
    strips = "".join(svg.place(0, TOP_HEIGHT + i * strip_height, strip) for i in range(2))
    body = svg.place(0, 0, rect(0, 0, WIDTH, HEIGHT, top_color), pattern, top_shading(), strips, scale=DETAIL)
    return Picture(int(WIDTH * DETAIL), int(HEIGHT * DETAIL), body, repeat=True)


# City: (the blocks' design, one colour for each atlas, the foundation's wall and its colour).
SKINS = {
    "megapolis": (office_floor, (BLUE, "#2fb4dc", "#2fd0bc", "#2fb4dc"), office_base, "#7482b0"),
    "island": (beach_hut_floor, (TEAL, "#ffd45e", CORAL, "#7fcf5a"), stilts, WOOD),
    "egypt": (carved_course, (PALE,), ashlar, "#e0a088"),
    "italy": (arcade, (PALE,), loggia, "#f0dcc8"),
    "future": (neon_deck, (PALE,), pylon, "#8484b8"),
}

def stacked(design, colors, names):
    """The atlases of all colours one above the other, so that a whole tower is drawn from one texture."""
    atlases = [atlas(design, color) for color in colors]
    width, height = atlases[0].width, atlases[0].height
    body = "".join(
        svg.place(0, i * height, svg.clipped(rect(0, 0, width, height, WHITE), each.body))
        for i, each in enumerate(atlases)
    )
    return Picture(width, height * len(atlases), body, repeat=True, bands=tuple(names))


for city, (block_design, colors, ground_wall, ground_color) in SKINS.items():
    ground = partial(foundation, ground_wall)
    register(f"tower/{city}/ground", partial(atlas, ground, ground_color, WALL_HEIGHT, WALL_STRIP_HEIGHT))
    names = [f"tower/{city}/block_{number}" for number in range(1, len(colors) + 1)]
    if len(colors) == 1:
        register(names[0], partial(atlas, block_design, colors[0]))
    else:
        register(f"tower/{city}/blocks", partial(stacked, block_design, colors, names))
