"""What stands and moves between the buildings of Italy."""

from kit import plants, props, svg
from kit.color import *
from kit.iso import model, walker
from recipes.italy.buildings import TILES, vine_row

decoration = model("decorations/italy")
traffic = walker("walkers/italy")


@decoration
def cypress(s):
    plants.cypress(s, 5, 5)


@decoration
def olive_tree(s):
    plants.tree(s, 5, 5, "#7fa862", 0.9, fruit="#4a4a6b")


@decoration
def lemon_tree(s):
    s.lathe(5, 5, 0, [(1.4, 0), (2, 2.2), (2.3, 2.3), (2.3, 2.8)], TILES, 16, top=BARK)
    plants.tree(s, 5, 5, LEAF, 0.7, 2.8, "#ffe94d")


@decoration
def stone_well(s):
    s.cylinder(5, 5, 0, 3, 2.6, [STONE, SILVER])
    s.disc(5, 5, 2.6, 2.2, BLUE)
    props.posts(s, [(5, 7.6), (5, 2.4)], 2.4, 5)
    s.gable(2.8, 2.2, 7.4, 4.4, 5.6, 2, TILES, WOOD, axis="y", eave=0.5)


@decoration
def marble_column(s):
    s.box(3, 3, 0, 4, 4, 1.2, CREAM)
    props.column(s, 5, 5, 1.2, 10, radius=1.2)
    plants.bush(s, 5, 5, size=0.5, z=11.2, flowers=PINK)
    plants.bush(s, 2.6, 4.4, size=0.55)


@decoration
def grape_vines(s):
    for y in (7.4, 2.6):
        vine_row(s, 2, y, 6)


@traffic
def scooter(s, heading):
    def apron():
        s.box(1.9 * heading - 0.3, -0.9, 1, 0.6, 1.8, 3, "#7fdcc0")
        s.ball(2.1 * heading, 0, 4.4, 0.5, LEMON)

    props.wheels(s, (-2, 2.4 * heading, 2), -0.3)
    if heading > 0:
        apron()
    s.box(-2.4, -0.8, 1, 4.8, 1.6, 0.5, "#7fdcc0")
    s.ball(-1.6 * heading, 0, 2, 1.3, "#7fdcc0")
    props.person(s, -0.3 * heading, 0, WHITE, 1.6, 1.3, hair=RED, facing=heading < 0)
    if heading < 0:
        apron()


@traffic
def little_car(s, heading):
    props.car(s, 0, 0, RED, heading, length=6)


@traffic
def gondola(s, heading):
    props.wake(s, 13, 3)
    props.hull(s, 0, 0, 13, 3.2, 1.2, "#3a3f6e", RED, heading)
    s.rod([(5.6 * heading, 0, 1), (6.8 * heading, 0, 2), (7 * heading, 0, 3.8)], GOLD, 0.6)
    boater = svg.ellipse(0, -25, 7, 1.8, STRAW) + svg.line("M-4,-14H4M-4,-10H4", RED, 1.6)
    props.person(s, -3.4 * heading, 0, WHITE, 1.2, 1.3, facing=heading < 0, extra=boater)
    s.rod([(-2.6 * heading, -0.8, 5), (-5 * heading, -2.6, 0)], WOOD, 0.3)
    s.shadows_fall_here()
