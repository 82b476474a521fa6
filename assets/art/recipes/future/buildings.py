"""The Future: domes, pylons and neon."""

from kit import emblems, plants, props, svg
from kit.color import *
from kit.iso import model
from kit.space import around

building = model("buildings/future")
HULL = "#dfe4ff"
STEEL = "#6f74d8"
NIGHT = "#2a2a72"
LIME = "#7dffb0"


def pad(s, size, color=CYAN):
    s.lot(size, "#4348a8")
    low, high = 1.3, size - 1.3
    neon(s, [(low, low, 0), (high, low, 0), (high, high, 0), (low, high, 0), (low, low, 0)], color, 0.25)
    s.shadows_fall_here()


def neon(s, points, color, width=0.4):
    s.rod(points, color, width * 3.2, opacity=0.25)
    s.rod(points, color, width)


def neon_hoop(s, x, y, z, radius, color, arc=(135, 315), width=0.45):
    s.hoop(x, y, z, radius, color, width, arc)
    s.hoop(x, y, z, radius, WHITE, width * 0.3, arc)


def beacon(s, x, y, z, color, radius=0.7):
    s.glow(x, y, z, radius * 3.6, color)
    s.ball(x, y, z, radius, lighter(color, 0.3))


def glass_dome(s, x, y, z, radius, color=CYAN):
    """See-through: draw what is inside first."""
    r = radius * 7.07
    outline = f"M{-r},0A{r},{r * 1.04} 0 0 1 {r},0A{r},{r * 0.6} 0 0 1 {-r},0Z"
    ribs = "".join(
        f"M0,{-r * 0.86}Q{x * 1.1},{-r * 0.7} {x},{r * y}"
        for x, y in ((-r * 0.8, 0.36), (-r * 0.3, 0.57), (r * 0.3, 0.57), (r * 0.8, 0.36))
    )
    glass = svg.path(
        outline,
        svg.radial((color, 0.08), (color, 0.18), (color, 0.6), x=0.45, y=0.45, reach=0.6),
        stroke=color,
        stroke_width=1.5,
    )
    shine = svg.line(
        f"M{-r * 0.78},{-r * 0.3}Q{-r * 0.66},{-r * 0.72} {-r * 0.3},{-r * 0.86}", WHITE, r * 0.07, opacity=0.8
    )
    s.billboard(x, y, z, glass + svg.line(ribs, WHITE, 1.2, opacity=0.5) + shine, (-r, -r * 1.05, r, r * 0.6))


@building
def sky_spire(s):
    pad(s, 20)
    neon_hoop(s, 10, 10, 20, 6, MAGENTA, (-45, 135))
    s.lathe(10, 10, 0, [(7.4, 0), (7.4, 1.6), (4.4, 4), (2.8, 10), (2, 20), (1.8, 30)], [HULL, HULL, HULL, STEEL], 24)
    neon_hoop(s, 10, 10, 1, 7.4, CYAN)
    neon(s, [(7, 7, 4), (8.1, 8.1, 10), (8.6, 8.6, 20), (8.8, 8.8, 29)], CYAN)
    neon_hoop(s, 10, 10, 20, 6, MAGENTA)
    s.lathe(10, 10, 29, [(1.8, 0), (6.8, 3.4)], STEEL)
    s.cylinder(10, 10, 32.4, 6.8, 2.6, NIGHT, bays=18).rect(0.3, 0.5, 1.7, 1.6, CYAN, 0.3, glow=True)
    s.lathe(10, 10, 35, [(7.4, 0), (7.2, 0.6), (3.4, 2.6)], HULL)
    s.dome(10, 10, 37.6, 3.2, MAGENTA)
    s.cone(10, 10, 40.4, 0.9, 11, HULL, 12)
    beacon(s, 10, 10, 51.4, CYAN)


@building
def robot_diner(s):
    pad(s, 20, MAGENTA)
    walls = s.cylinder(10.5, 10.5, 0, 6.4, 6.4, STEEL, bays=10)
    walls.rect(0.4, 2, 3.1, 2.8, LEMON, 0.8, glow=True)
    walls[0].door(2.8, 4.8, CYAN, HULL, arched=True)
    s.lathe(10.5, 10.5, 6.4, [(6.4, 0), (8.4, 1), (8.4, 1.8), (4, 3.2)], HULL)
    neon_hoop(s, 10.5, 10.5, 7.8, 8.4, MAGENTA, width=0.7)
    s.glow(10.5, 10.5, 14, 7, ORANGE, 0.5)
    burger = svg.rect(-28, -12, 56, 13, AMBER, 6) + svg.rect(-31, -21, 62, 10, BARK, 5)
    burger += svg.path("M-28,-23H28L10,-13L0,-20L-14,-14Z", LEMON) + svg.line(
        "M-29,-25q5,4 10,0t10,0t10,0t10,0t10,0t8,0", LIME, 5
    )
    burger += svg.path("M-29,-28C-29,-58 29,-58 29,-28Z", "#ffb84d") + svg.line(
        "M-12,-40h2M2,-44h2M12,-37h2", CREAM, 2.4
    )
    s.billboard(10.5, 10.5, 10.4, burger, (-32, -52, 32, 2))
    android(s, 3, 5.4, 0.8)


def android(s, x, y, size=1, facing=True):
    body = (
        svg.rect(-8, -22, 16, 16, HULL, 6)
        + svg.line("M-11,-19V-11M11,-19V-11", STEEL, 3.4)
        + svg.circle(0, -14, 2.6, MAGENTA)
    )
    head = svg.line("M0,-36V-42", HULL, 1.6) + svg.circle(0, -43, 2.4, MAGENTA) + svg.rect(-11, -38, 22, 15, WHITE, 7)
    face = svg.rect(-8, -35, 16, 9, NIGHT, 4) + svg.mirrored(0, svg.circle(-3.6, -30.5, 2, CYAN))
    s.disc(x, y, 0, 1.4 * size, CYAN, opacity=0.45)
    s.billboard(x, y, 0, body + head + (face if facing else ""), (-14, -46, 14, 0), size)


@building
def hydro_farm(s):
    pad(s, 20, LIME)
    blades = "".join(
        svg.place(0, 0, svg.path("M-2,0Q-8,-14 0,-36Q4,-14 2,0Z", WHITE), turn=20 + 120 * i) for i in range(3)
    )
    s.cone(17.6, 9, 0, 0.9, 20, HULL, 10)
    s.billboard(17.6, 9, 18, blades + svg.circle(0, 0, 4, LIME), (-36, -36, 36, 36))
    s.cylinder(10, 10, 0, 8, 2.6, HULL, top="#3fae72", bays=16).rect(0.7, 0.9, 1.7, 0.8, LIME, 0.4, glow=True)
    plants.tree(s, 10.4, 10.4, "#5fe08a", 0.66, 2.6, MAGENTA)
    for i, (x, y) in enumerate(around(10, 10, 5.6, 10)[2:]):
        plants.bush(s, x, y, "#6fe87a", 0.5, 2.6, (LEMON, RED)[i % 2])
    glass_dome(s, 10, 10, 2.6, 7.8, LIME)
    beacon(s, 10, 10, 11, LIME, 0.6)


def solar_panel(s, x, y, z, side):
    s.rod([(x + side / 2, y + side / 2, 0), (x + side / 2, y + side / 2, z + 1)], HULL, 0.8)

    def at(a, b):
        return x + a * side, y + b * side, z + a * side * 0.5

    s.flat([at(0, 0), at(1, 0), at(1, 1), at(0, 1)], HULL, 3)
    s.flat([at(0, 0), at(1, 0), at(1, 1), at(0, 1)], svg.vertical("#59b8ff", "#2f4fd0"))
    for share in (1 / 3, 2 / 3):
        s.rod([at(share, 0), at(share, 1)], CYAN, 0.15)
        s.rod([at(0, share), at(1, share)], CYAN, 0.15)


@building
def solar_plant(s):
    pad(s, 20, LEMON)
    tower = s.taper(11.5, 11.5, 0, 6.4, 6.4, 19, 1.7, HULL)
    tower.walls.emblem(3.2, 12, 4, emblems.bolt(AMBER))
    s.lathe(14.7, 14.7, 19, [(1.4, 0), (3, 1.6)], STEEL)
    s.glow(14.7, 14.7, 24, 9, GOLD, 0.9)
    s.billboard(14.7, 14.7, 24, svg.star(0, 0, 33, LEMON, 12, 0.68), (-33, -33, 33, 33))
    s.ball(14.7, 14.7, 24, 3, GOLD)
    for x, y in ((2.4, 11.4), (11, 2.4), (2.4, 2.4)):
        solar_panel(s, x, y, 2.4, 6.2)


@building
def robot_factory(s):
    pad(s, 20)
    hall = s.box(6, 4, 0, 12.4, 14, 9, STEEL)
    hall.left.door(5, 5.6, NIGHT, GOLD)
    hall.right.windows(3, size=(1, 4), pitch=(2.2, 0), color=CYAN, glow=True)
    hall.walls.band(7.6, 0.5, MAGENTA, glow=True)
    s.flat_roof(6, 4, 9, 12.4, 14, HULL, "#8f95e8")
    s.box(10.5, 9.5, 10, 3.4, 3.4, 1.2, NIGHT)
    head = s.box(8, 6.4, 11.2, 8, 9.4, 7.6, HULL)
    head.left.rect(0.8, 1, 7.8, 5.6, NIGHT, 1.4)
    for a in (3, 6.4):
        head.left.disc(a, 4.5, 1, CYAN, glow=True)
    head.left.line([(3.2, 2.6), (4, 2), (5.4, 2), (6.2, 2.6)], CYAN, 0.45, glow=True)
    head.right.disc(4, 3.8, 2.2, MAGENTA, glow=True)
    head.right.disc(4, 3.8, 1.2, HULL)
    s.rod([(12, 11, 18.8), (12, 11, 23)], HULL, 0.5)
    beacon(s, 12, 11, 23.4, MAGENTA, 0.9)
    s.box(1, 9, 0, 5, 4, 1, NIGHT)
    props.crate(s, 2, 9.8, 1, 2.4, CYAN)
    s.cylinder(3.2, 4.4, 0, 1.3, 1, HULL)
    s.rod([(3.2, 4.4, 1), (3.2, 3.4, 6), (3.2, 8, 7), (3.2, 9.4, 5)], ORANGE, 0.9)
    s.ball(3.2, 3.4, 6, 0.8, HULL)


@building
def observatory(s):
    pad(s, 20, VIOLET)
    base = s.cylinder(10.5, 10.5, 0, 7.2, 9, STEEL, bays=12)
    base.disc(1.85, 6.2, 0.9, LEMON, glow=True)
    base[0].door(2.6, 4.2, CYAN, HULL, arched=True)
    s.cylinder(10.5, 10.5, 9, 7.9, 0.9, HULL)
    neon_hoop(s, 10.5, 10.5, 9.4, 7.9, CYAN)
    s.dome(10.5, 10.5, 9.9, 6.8, [NIGHT if i in (15, 16, 14) else HULL for i in range(32)], 7.6)
    for start, end, color, width in ((0, 0.55, STEEL, 2.8), (0.5, 0.95, HULL, 3.6), (0.92, 1, MAGENTA, 4.2)):
        s.rod([(6 - 4 * t, 11 + 3 * t, 14 + 9 * t) for t in (start, end)], color, width, stroke_linecap="butt")
    s.glow(2, 14, 23.4, 2.8, CYAN)
    planet = svg.circle(0, 0, 10, ORANGE) + svg.place(0, 0, svg.line("M-9,-3C-34,8 34,8 9,-3", LEMON, 2.4), turn=-20)
    s.billboard(14, 7, 24, planet + svg.star(-22, -16, 6, WHITE, 4, 0.3), (-28, -22, 20, 12))


def coil(s, x, y):
    s.lathe(x, y, 0, [(2.6, 0), (2.6, 1.4), (1.2, 3), (0.8, 15)], HULL, 16)
    for z in (7, 9.4, 11.8):
        s.cylinder(x, y, z, 1.8, 0.6, MAGENTA)
    beacon(s, x, y, 16.2, CYAN, 1.3)


@building
def fusion_reactor(s):
    pad(s, 30, MAGENTA)
    coil(s, 25, 25)
    s.cylinder(15, 15, 0, 11, 5, STEEL, bays=18).rect(0.8, 1.6, 2.2, 1.8, CYAN, 0.5, glow=True)
    s.lathe(15, 15, 5, [(11.4, 0), (11.4, 0.8), (8, 3), (5.4, 3.4)], [HULL, HULL, HULL, GOLD], top=NIGHT)
    neon_hoop(s, 15, 15, 8.4, 4.6, MAGENTA, (0, 360))
    s.rod([(15, 15, 8.6), (15, 15, 16)], CYAN, 3, opacity=0.45)
    s.glow(15, 15, 20, 13, MAGENTA, 0.85)
    s.ball(15, 15, 20, 5, "#ff9be4")
    s.glow(15, 15, 20, 5, WHITE, 1)
    orbit = svg.ellipse(0, 0, 66, 22, "none", stroke=CYAN, stroke_width=3.4) + svg.circle(58, 10, 6, WHITE)
    s.billboard(15, 15, 20, "".join(svg.place(0, 0, orbit, turn=turn) for turn in (-30, 90, 210)), (-66, -70, 66, 70))
    coil(s, 4.4, 25.6)
    coil(s, 25.6, 4.4)
    android(s, 4, 4, 0.8)


@building
def spaceport(s):
    pad(s, 30)
    gantry = s.box(22.5, 10, 0, 4, 4, 30, NIGHT)
    for face in gantry.walls:
        face.line([(0.3 + 3.4 * (i % 2), i * 3) for i in range(11)], ORANGE, 0.45)
        face.line([(0.2, 0), (0.2, 30), (3.8, 30), (3.8, 0)], ORANGE, 0.5)
    beacon(s, 24.5, 12, 31.4, RED)
    s.cylinder(16.5, 18, 0, 8.6, 2, HULL, top=STEEL)
    neon_hoop(s, 16.5, 18, 2, 7.4, GOLD, (0, 360))
    for z in (16, 26):
        s.rod([(23, 12.6, z), (18, 16.6, z)], HULL, 0.9)
    s.glow(16.5, 18, 3.6, 6, CYAN)
    for dx, dy in ((0.7, -0.7), (-0.7, 0.7)):
        s.flat([(16.5 + dx * r, 18 + dy * r, z) for r, z in ((3, 16), (7.2, 8), (7.2, 2), (3, 6.4))], MAGENTA, 2)
    s.lathe(16.5, 18, 3.6, [(2.8, 0), (2, 2)], NIGHT)
    s.lathe(16.5, 18, 5.4, [(3, 0), (4, 6), (4.3, 14), (4, 21), (3.2, 26)], WHITE)
    s.lathe(16.5, 18, 31.4, [(3.2, 0), (2, 4.4), (0, 8.6)], MAGENTA)
    s.hoop(16.5, 18, 12, 4, STEEL, 1)
    for z in (25.4, 19.4):
        s.ball(13.6, 15.1, z, 1.7, STEEL)
        s.ball(13.5, 15, z, 1.2, CYAN)
    s.rod([(13.8, 15.3, 11), (11.6, 13.1, 3)], MAGENTA, 0.9)
    s.cylinder(6, 6.6, 0, 4, 2.4, HULL, top=STEEL)
    android(s, 13, 4, 0.7)
    beacon(s, 6, 6.6, 4, LEMON, 1)
    glass_dome(s, 6, 6.6, 2.4, 3.8)
