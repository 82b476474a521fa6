"""What stands and moves between the buildings of the Island."""

from kit import plants, props, svg
from kit.color import *
from kit.iso import model, walker
from kit.space import around
from recipes.island.buildings import totem

decoration = model("decorations/island")
traffic = walker("walkers/island")


@decoration
def coconut_palm(s):
    plants.palm(s, 4.5, 5.5, 0.95)


@decoration
def twin_palms(s):
    plants.palm(s, 6, 5, 1, color="#2fa874")
    plants.palm(s, 3.5, 5, 0.7, flip=True, color=GREEN)


@decoration
def tiki_totem(s):
    totem(s, 5, 5, (WOOD, CORAL, TEAL), 3.2)
    plants.bush(s, 5, 5, GREEN, 0.6, 11.5)


@decoration
def beach_umbrella(s):
    s.disc(5, 5, 0, 4.6, "#ffe9b0")
    s.patch(1.6, 2.4, 6, 2.8, BLUE)
    s.patch(2.6, 2.4, 0.8, 2.8, WHITE)
    s.shadows_fall_here()
    props.parasol(s, 6, 6.4, [CORAL, WHITE], radius=4, table=False)


@decoration
def hibiscus(s):
    plants.bush(s, 6, 6, LEAF, 1.4, flowers="#ff6f91")
    plants.bush(s, 5, 2.5, GREEN, 0.8, flowers=LEMON)


@decoration
def campfire(s):
    s.disc(5, 5, 0, 4, "#ffe9b0")
    for x, y in around(5, 5, 2.8, 9):
        s.ball(x, y, 0.4, 0.8, STONE)
    s.rod([(3.4, 5, 0.5), (6.6, 5, 0.8)], BARK, 1)
    s.rod([(5, 3.4, 0.5), (5, 6.6, 0.8)], WOOD, 1)
    props.flame(s, 5, 5, 1, 1.1)


@traffic
def surfer(s, heading):
    board = svg.place(0, -10, svg.ellipse(0, 0, 15, 3.4, GOLD), svg.line("M-13,0H13", RED, 1), turn=-28)
    props.person(s, 0, 0, CORAL, size=1.8, skin="#eab07e", hair=LEMON, facing=heading < 0, extra=board)


@traffic
def turtle(s, heading):
    def head():
        s.ball(3.2 * heading, 0, 1.3, 1.05, GRASS)
        s.ball(3.5 * heading, -0.6, 1.7, 0.2, INK)

    for x, y in around(0, 0, 2.4, 4, 45):
        s.ball(x, y, 0.4, 0.75, GRASS)
    if heading > 0:
        head()
    s.dome(0, 0, 0.6, 2.5, [BARK, WOOD], 2.2, sides=8)
    if heading < 0:
        head()


@traffic
def canoe(s, heading):
    props.wake(s, 14, 4)
    props.hull(s, 0, 0, 14, 3.2, 1.3, CORAL, BARK, heading)
    s.flat([(0, 0, 2), (-5 * heading, 0, 12), (-1 * heading, 0, 10.6), (2.4 * heading, 0, 13)], GOLD, 2)
    for x in (-2.5, 2.5):
        s.rod([(x, 0, 1.4), (x, -4.4, 0.6)], WOOD)
    s.rod([(-4.4, -4.4, 0.3), (4.4, -4.4, 0.3)], STRAW, 1)
    props.person(s, -3 * heading, 0, TEAL, 1, skin="#c98a58", facing=heading < 0)
    s.shadows_fall_here()
