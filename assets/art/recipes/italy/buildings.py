"""Italy: tiled roofs, shutters and arcades."""

import math

from kit import plants, props, svg
from kit.color import *
from kit.faces import Face, round_walls
from kit.iso import model

building = model("buildings/italy")
TILES = "#e56a42"
COBBLES = "#ecd9bc"
OCHRE = "#ffcf70"
SHUTTERS = "#4f9a62"
DARK_GLASS = "#4a5591"
WINE = "#9a3f8f"


def piazza(s, size):
    s.lot(size, COBBLES, CREAM).courses(1.6, 2.4)
    s.shadows_fall_here()


def shuttered(walls, b, rows=1):
    walls.windows(b, rows, (1.3, 2.5), (3.6, 4.6), DARK_GLASS, shutters=SHUTTERS)


def vine_row(s, x, y, length):
    s.rod([(x, y, 0), (x + length, y, 0)], "#b98a5a", 1.6)
    props.fence(s, (x + length + 0.8, y), (x - 0.8, y), color=BARK, height=2.6)
    for at_x, at_y in props.row((x + length, y), (x, y), round(length / 2.8) + 1):
        plants.bush(s, at_x, at_y, "#5fbf4a", 0.55, 1.6, WINE)


@building
def bell_tower(s):
    piazza(s, 20)
    s.box(5, 5, 0, 10, 10, 2, CREAM)
    shaft = s.box(6, 6, 2, 8, 8, 27, BRICK)
    shaft.walls.windows(6, size=(1.2, 13), pitch=(2.2, 0), color=darker(BRICK, 0.14), arched=True)
    shaft.walls.courses(1.2, 2)
    shaft.left.door(2.6, 4.4, BARK, CREAM, arched=True)
    shaft.walls.clock(4, 23, 2.6, GOLD)
    s.box(5.4, 5.4, 29, 9.2, 9.2, 0.9, CREAM)
    belfry = s.box(6, 6, 29.9, 8, 8, 6, CREAM)
    belfry.walls.windows(0.6, size=(2.4, 4.6), pitch=(3.4, 0), color=DARK_GLASS, arched=True)
    for a in (2.3, 5.7):
        belfry.walls.arch(a - 0.7, 2, 1.4, 1.8, GOLD)
    s.box(5.3, 5.3, 35.9, 9.4, 9.4, 1, WHITE)
    s.hip_roof(6.2, 6.2, 36.9, 7.6, 7.6, 12, "#5cc2a0", eave=0)
    s.ball(10, 10, 49.4, 0.8, GOLD)
    plants.cypress(s, 2.8, 16.5, 0.6)
    plants.cypress(s, 16.5, 2.8, 0.6)


@building
def pizzeria(s):
    piazza(s, 20)
    house = s.box(7, 6, 0, 11, 12, 12, OCHRE)
    house.left.window(1, 1.4, 5.4, 3.4, LEMON, frame=BARK)
    house.left.door(2.6, 5, BARK, CREAM, a=8, arched=True)
    shuttered(house.walls, 8)
    house.right.windows(1.4, size=(2.4, 3.8), pitch=(4.6, 0), color=LEMON, arched=True, frame=BARK)
    house.left.awning(7, [SHUTTERS, WHITE, RED], a=0.3, reach=2.8)
    end = s.gable(7, 6, 12, 11, 12, 4.4, TILES, OCHRE)
    s.box(14, 7.4, 13.6, 2.2, 2.2, 5, BRICK, top=DARK_GLASS)
    props.smoke(s, 15, 8.5, 18.6)
    toppings = "".join(
        svg.circle(x, y, 8, "#d63a3a") for x, y in ((-18, -14), (14, -20), (22, 10), (-4, 22), (-24, 10), (0, 0))
    )
    pizza = svg.circle(0, 0, 50, "#d98a3d") + svg.circle(0, 0, 42, RED) + svg.circle(0, 0, 38, LEMON) + toppings
    Face(s, end.point(0, 0, 1.2), end.across, end.up, 12, 0).emblem(6, 3.6, 7.4, pizza)
    plants.bush(s, 17, 3, size=0.6, flowers=RED)
    props.parasol(s, 10.5, 2.8, [RED, WHITE], radius=2.3)
    props.parasol(s, 3.2, 3.4, [SHUTTERS, WHITE], radius=2.3)


@building
def gelateria(s):
    piazza(s, 20)
    kiosk = s.cylinder(11, 11, 0, 6.6, 8.4, "#ffc4d6")
    kiosk.windows(2.2, size=(3.4, 3.6), pitch=(4, 0), frame=WHITE)
    kiosk[0].door(2.8, 5.6, TEAL, arched=True)
    s.lathe(11, 11, 7.4, [(8.2, 0), (8.2, 0.9), (5, 3), (2.6, 3.6)], ["#7fdcc0", WHITE], 20)
    s.lathe(11, 11, 11, [(0.9, 0), (3.2, 8)], [STRAW, darker(STRAW, 0.1)], 16)
    for x, y, z, color in ((12.2, 9.6, 20.4, "#9be3a8"), (9.6, 12.2, 20.4, CREAM), (10.6, 10.6, 23.4, PINK)):
        s.ball(x, y, z, 2.5, color)
    s.ball(10.6, 10.6, 26.8, 0.8, RED)
    props.parasol(s, 16.8, 2.8, [PINK, WHITE], radius=2.1)
    plants.bush(s, 2.6, 16, size=0.6, flowers=LEMON)
    props.person(s, 3, 4.4, BLUE)


@building
def winery(s):
    s.lot(20, "#b5cf6a", COBBLES)
    tower = s.box(12.5, 12, 0, 6, 6.4, 17, "#ecd0a0")
    tower.walls.courses(1.2, 2)
    tower.walls.windows(13, size=(1.2, 2.6), pitch=(2.2, 0), color=DARK_GLASS, arched=True)
    s.hip_roof(12.5, 12, 17, 6, 6.4, 3, TILES)
    barn = s.box(2.6, 10, 0, 10, 8.4, 8, "#ecd0a0")
    barn.walls.courses(1.2, 2)
    barn.right.door(4.6, 6, BARK, CREAM, arched=True)
    barn.left.windows(3, size=(1.3, 2.5), pitch=(3.6, 0), color=DARK_GLASS, shutters=WINE)
    end = s.gable(2.6, 10, 8, 10, 8.4, 4.2, TILES, "#ecd0a0", axis="y")
    berries = ((-24, -18), (0, -18), (24, -18), (-12, 4), (12, 4), (0, 26))
    end.emblem(5, 0.8, 4, svg.ellipse(10, -38, 18, 9, LEAF) + "".join(svg.circle(x, y, 14, WINE) for x, y in berries))
    s.cylinder(16, 8.4, 0, 2.6, 4, [WOOD, darker(WOOD, 0.1)])
    s.disc(16, 8.4, 4, 2.2, WINE)
    s.hoop(16, 8.4, 2.8, 2.6, SLATE, 0.3)
    props.barrel(s, 17, 3.6)
    props.barrel(s, 14, 3)
    for y in (6.2, 2.6):
        vine_row(s, 2.6, y, 8)


@building
def windmill(s):
    s.lot(20, "#b5cf6a", COBBLES)
    s.patch(1.5, 1.5, 17, 3.4, "#f5cf5a")
    for x, y in props.row((17.5, 3), (2.5, 3), 14):
        s.rod([(x, y, 0), (x + 0.2, y, 1.8)], AMBER, 0.35)
    s.lathe(12, 11.5, 0, [(6.3, 0), (6.1, 2)], "#d8b890")
    s.lathe(12, 11.5, 2, [(5.8, 0), (4.2, 17)], CREAM)
    s.lathe(12, 11.5, 19, [(5.1, 0), (3.4, 3.6), (0, 6.4)], [TILES, lighter(TILES, 0.1)])
    round_walls(s, 12, 11.5, 0, 6, 4, 8)[0].door(2.6, 5, SHUTTERS, WHITE, arched=True)
    round_walls(s, 12, 11.5, 10, 5, 4, 8)[1].windows(0, size=(1.4, 2.4), color=DARK_GLASS, frame=WHITE, arched=True)
    s.rod([(8, 11.5, 18), (5.4, 11.5, 18)], BARK, 1)
    lattice = svg.line("M0,-50V0M10,-50V-12" + "".join(f"M0,{y}h10" for y in range(-50, -11, 6)), BARK, 1.1)
    sail = svg.rect(0, -50, 11, 38, WHITE) + lattice + svg.line("M0,0V-52", BARK, 2.2)
    sails = "".join(svg.place(0, 0, sail, turn=25 + 90 * i) for i in range(4)) + svg.circle(0, 0, 4, RED)
    Face(s, (5.4, 11.5, 18), (0, -1, 0), (0, 0, 1), 0, 0).emblem(0, 0, 24, sails)
    s.billboard(5.4, 11.5, 18, "", (-64, -96, 64, 0))
    for y in (16.5, 14):
        s.lathe(3.4, y, 0, [(1, 0), (1.2, 1), (0.6, 2.3)], CREAM, 10)


@building
def villa(s):
    s.lot(20, "#a5cf62", CREAM).rect(0.6, 7.6, 8, 3.4, COBBLES)
    s.shadows_fall_here()
    house = s.box(9, 2.5, 0, 9.4, 15.5, 12, "#ffb49a")
    house.walls.band(5.8, 0.5, CREAM)
    shuttered(house.walls, 7.8)
    shuttered(house.walls, 2)
    s.hip_roof(9, 2.5, 12, 9.4, 15.5, 3.6, TILES)
    lookout = s.box(11.2, 7.6, 14, 5, 5.2, 6, "#ffb49a")
    lookout.walls.windows(2, size=(1.3, 3), pitch=(2, 0), color=DARK_GLASS, arched=True, frame=CREAM)
    s.hip_roof(11.2, 7.6, 20, 5, 5.2, 2.8, TILES)
    plants.cypress(s, 4, 17.2, 0.75)
    loggia = s.box(5.6, 5.5, 0, 3.4, 9.5, 6, CREAM)
    loggia.walls.windows(0, size=(2, 4.8), pitch=(2.85, 0), color=DARK_GLASS, arched=True)
    plants.bush(s, 7.4, 13, size=0.45, z=6, flowers=MAGENTA)
    props.fence(s, (5.8, 14.8), (5.8, 5.7), 6, height=1.5)
    props.fence(s, (8.8, 5.7), (5.8, 5.7), 6, height=1.5)
    plants.bush(s, 3, 3.4, size=0.7, flowers=MAGENTA)


@building
def opera(s):
    piazza(s, 30)
    stage = s.box(20, 6, 0, 8, 19, 20, "#ffdf9c")
    stage.right.windows(3, 3, (1.4, 3), (3, 5.4), DARK_GLASS, arched=True, frame=WHITE)
    s.gable(20, 6, 20, 8, 19, 4, TILES, "#ffdf9c").disc(9.5, 1.4, 1.1, GOLD)
    hall = s.box(7, 3.5, 0, 14, 24, 13.5, "#ffdf9c")
    hall.walls.band(0, 6, CREAM)
    hall.walls.windows(0, size=(2.2, 4.8), pitch=(3.3, 0), color="#b8324a", arched=True)
    hall.walls.windows(7.6, size=(1.6, 4), pitch=(3.3, 0), color=LEMON, arched=True, frame=WHITE)
    s.flat_roof(7, 3.5, 13.5, 14, 24, WHITE, "#e8b088")
    s.cylinder(14.4, 15.5, 14.5, 6.2, 2.6, CREAM, bays=16).disc(1.2, 1.3, 0.6, DARK_GLASS)
    s.dome(14.4, 15.5, 17.1, 6.4, ["#5cc2a0", "#74d2b2"], 5.4, sides=24)
    s.lathe(14.4, 15.5, 22.2, [(1.4, 0), (1.4, 1), (0, 3.4)], GOLD, 12)
    for y in (26.6, 4.4):
        props.flag(s, 7.8, y, 14.5, (SHUTTERS, RED)[y < 10], 4.4)
    props.stairs(s, 1, 8.6, 6, 13.8, 1.2, WHITE, count=2)
    s.patch(0.8, 13.8, 6, 3.4, RED, 1.2)
    for x, y in props.row((4.6, 21), (4.6, 10), 4):
        props.column(s, x, y, 1.2, 10, capital=GOLD)
    s.box(3.4, 8.8, 11.2, 3.8, 13.4, 1.3, WHITE)
    note = (
        svg.line("M-12,24V-28L28,-36V16", "#b8324a", 10)
        + svg.circle(-22, 26, 15, "#b8324a")
        + svg.circle(18, 18, 15, "#b8324a")
    )
    s.gable(3.6, 9, 12.5, 4, 13, 4, TILES, WHITE, eave=0.5).emblem(6.5, 1.5, 3, note)
    props.street_lamp(s, 2.6, 3)


@building
def cathedral(s):
    def marble(box, height):
        for b in range(2, int(height), 3):
            box.walls.band(b, 0.35, "#7fb89a")
        return box

    piazza(s, 30)
    marble(s.box(15, 9, 0, 13, 14, 15, SNOW), 15)
    s.lathe(21.5, 16, 15, [(7, 0), (7, 5), (7.6, 5), (7.6, 5.8)], SNOW, 8)
    for angle in (180, 225, 270):
        x, y = 21.5 + 6.5 * math.cos(math.radians(angle)), 16 + 6.5 * math.sin(math.radians(angle))
        s.ball(x, y, 17.8, 0.95, DARK_GLASS)
    profile = [(7, 0), (6.7, 3), (5.7, 6), (3.9, 8.8), (1.4, 10.8)]
    s.lathe(21.5, 16, 20.8, profile, TILES, 8)
    for angle in map(math.radians, (157.5, 202.5, 247.5, 292.5)):
        s.rod([(21.5 + r * math.cos(angle), 16 + r * math.sin(angle), 20.8 + up) for r, up in profile], WHITE, 0.5)
    s.cylinder(21.5, 16, 31.4, 1.4, 3, WHITE).rect(0.3, 0.6, 0.5, 1.8, DARK_GLASS)
    s.cone(21.5, 16, 34.4, 1.8, 2.6, GOLD, 12)
    campanile = marble(s.box(4, 23, 0, 5, 5, 25, "#ffe0d6"), 25)
    campanile.walls.windows(8, 3, (1.6, 3.6), (4, 5.6), DARK_GLASS, arched=True, frame=WHITE)
    s.hip_roof(4, 23, 25, 5, 5, 3.4, TILES, eave=0.7)
    nave = marble(s.box(4, 10.5, 0, 12, 11, 12.5, SNOW), 12.5)
    nave.left.door(3.4, 6, BARK, GOLD, arched=True)
    nave.left.windows(0, size=(1.5, 4), pitch=(7.4, 0), margin=-2, color=BARK, arched=True)
    nave.right.windows(8, size=(1.3, 3.2), color=BLUE, arched=True)
    end = s.gable(4, 10.5, 12.5, 11.5, 11, 4.2, TILES, SNOW, eave=0.6)
    end.emblem(
        5.5, -1.8, 5, svg.circle(0, 0, 50, GOLD) + svg.circle(0, 0, 42, LAPIS) + svg.star(0, 0, 40, PINK, 8, 0.45)
    )
    transept = marble(s.box(17, 3, 0, 9, 6, 9.5, SNOW), 9.5)
    transept.walls.windows(2.4, size=(1.4, 5), color=BLUE, arched=True, frame=GOLD)
    s.gable(17, 3, 9.5, 9, 5.5, 3.4, TILES, SNOW, axis="y", eave=0.6)
    props.basin(s, 6, 4.6, 3)
