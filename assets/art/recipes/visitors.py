"""What appears in every city: building sites, the flying bonuses and the fisherman."""

from kit import emblems, props, svg
from kit.color import *
from kit.iso import model


def building_site(s, size):
    s.lot(size, "#d9b080", "#e4e6f2")
    side, mast_x = size - 10, size - 4.4
    mast = s.box(mast_x, 9, 0, 2, 2, size + 4, GOLD)
    mast.walls.line([(0.2 + 1.6 * (i % 2), i * 2) for i in range(size // 2 + 3)], darker(AMBER), 0.25)
    s.box(4.5, 6, 0, side, side, 4.6, BRICK).walls.courses(0.9, 2)
    for z in (4.6, 9.2):
        s.box(4.2, 5.7, z, side + 0.6, side + 0.6, 0.6, SILVER)
        corners = [
            (4.8 + a * (side - 0.6), 6.3 + b * (side - 0.6))
            for a, b in ((1, 1), (0, 1), (1, 0), (0, 0.5), (0.5, 0), (0, 0))
        ]
        props.posts(s, corners, z + 0.6, 4 if z < 5 else 2, RED, 0.55)
    top = size + 4
    jib = s.box(3, 9.2, top, size - 1, 1.6, 1.4, GOLD)
    jib.right.line([(i, 0.1 + 1.2 * (i % 2)) for i in range(size)], darker(AMBER), 0.2)
    s.box(mast_x - 0.6, 8.2, top - 2.6, 3, 2.6, 2.6, ORANGE).walls.rect(0.4, 0.9, 1.8, 1.3, GLASS)
    s.rod([(3.4, 10, top + 1.4), (mast_x + 1, 10, top + 5), (size + 1.6, 10, top + 1.4)], SLATE, 0.2)
    s.rod([(mast_x + 1, 10, top + 1.4), (mast_x + 1, 10, top + 5)], GOLD, 0.6)
    s.rod([(5, 10, top), (5, 10, top - 6)], INK, 0.2)
    s.box(4.4, 6.6, top - 7, 1.2, 6.8, 1, RED)
    for start, end in (((1.6, size - 2), (1.6, 6)), ((size - 2, 1.6), (6, 1.6))):
        props.fence(s, start, end)
        s.rod([(*start, 1.8), (*end, 1.8)], RED, 0.5, stroke_dasharray="6 6", stroke_linecap="butt")
    s.cone(2.6, 2.6, 0, 0.9, 2.4, ORANGE, 12)


@model("buildings")
def construction_2(s):
    building_site(s, 20)


@model("buildings")
def construction_3(s):
    building_site(s, 30)


def airborne(s, markup, room):
    """A flying thing with a present hanging below it."""
    s.disc(0, 0, 0, 3.6, SHADE, opacity=0.22)
    strings = svg.line("M-14,-50L-12,-84M14,-50L12,-84", WHITE, 2)
    s.billboard(0, 0, 0, strings + svg.place(0, -42, emblems.gift(MAGENTA), scale=0.5) + markup, room)


@model("bonus")
def balloon(s):
    outline = "M-13,-80C-26,-100 -52,-116 -52,-146C-52,-212 52,-212 52,-146C52,-116 26,-100 13,-80Z"
    gores = svg.ellipse(0, -140, 35, 66, WHITE) + svg.ellipse(0, -140, 14, 66, RED)
    shading = svg.rect(-52, -200, 104, 124, svg.horizontal((SHADE, 0), (SHADE, 0), (SHADE, 0.25)))
    envelope = svg.path(outline, RED) + svg.clipped(svg.path(outline, WHITE), gores, shading)
    airborne(s, envelope + svg.rect(-15, -85, 30, 8, GOLD, 3), (-54, -198, 54, 0))


@model("bonus")
def blimp(s):
    fins = svg.path("M-36,-112L-70,-142L-66,-112L-70,-82Z", CORAL, soften=5)
    body = svg.ellipse(4, -112, 64, 33, svg.vertical(LEMON, GOLD, AMBER)) + svg.line(
        "M-30,-130Q0,-142 30,-134", WHITE, 4, opacity=0.7
    )
    airborne(
        s,
        fins + body + svg.star(8, -111, 16, WHITE, soften=3) + svg.rect(-18, -84, 36, 10, CORAL, 5),
        (-74, -148, 70, 0),
    )


@model("bonus")
def drone(s):
    rotor = svg.line("M-20,-96L-44,-104V-114", SLATE, 6) + svg.ellipse(-44, -116, 25, 6, WHITE, opacity=0.85)
    body = svg.rect(-27, -114, 54, 34, svg.vertical(WHITE, SILVER), 16) + svg.rect(-18, -106, 36, 17, INK, 8)
    airborne(s, svg.mirrored(0, rotor) + body + svg.mirrored(0, svg.circle(-8, -98, 4, CYAN)), (-70, -124, 70, 0))


@model("walkers")
def fisherman(s):
    props.wake(s, 12, 4.4)
    props.hull(s, 0, 0, 12, 4.6, 1.6, ORANGE, BARK)
    s.shadows_fall_here()
    hat = svg.path("M-8,-23L0,-30L8,-23Z", STRAW, soften=1.5)
    props.person(s, -1, 0, BLUE, 1, 1.5, extra=hat)
    s.rod([(0, -0.6, 4), (4, -5, 9)], BARK, 0.3)
    s.rod([(4, -5, 9), (4, -5, 0)], WHITE, 0.15)
    s.ball(4, -5, 0, 0.45, RED)
