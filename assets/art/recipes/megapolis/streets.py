"""What stands and moves between the buildings of Megapolis."""

from kit import plants, props
from kit.color import *
from kit.iso import model, walker

decoration = model("decorations/megapolis")
traffic = walker("walkers/megapolis")


@decoration
def oak_tree(s):
    plants.tree(s, 5, 5)


@decoration
def cherry_tree(s):
    plants.tree(s, 5, 5, "#ff9ccb", 0.9, fruit="#ffe3f1")


@decoration
def maple_tree(s):
    plants.tree(s, 5, 5, "#ffab3d", 0.95)


@decoration
def fountain(s):
    props.basin(s, 5, 5, 4.4, SNOW)


@decoration
def park_bench(s):
    s.patch(1.5, 1, 7, 8, "#e9e4dc", soften=4)
    s.shadows_fall_here()
    props.street_lamp(s, 7.5, 8)
    props.posts(s, [(4.4, 6.6), (4.4, 2.4), (6, 2.4)], 0, 1.2, SLATE, 0.4)
    s.box(4, 1.8, 1.2, 2.2, 5.4, 0.4, WOOD)
    s.box(6, 1.8, 1.9, 0.4, 5.4, 1.6, WOOD).left.courses(0.8)


@decoration
def flower_bed(s):
    s.cylinder(5, 5, 0, 4, 0.8, CREAM)
    s.disc(5, 5, 0.8, 3.4, LEAF)
    for x, y, color in ((6.4, 6.4, GOLD), (3.4, 6.4, PINK), (6.4, 3.4, WHITE), (3.7, 3.7, RED)):
        plants.bush(s, x, y, GREEN, 0.62, 0.8, color)


@decoration
def hot_dog_cart(s):
    cart = s.box(2, 3.5, 1, 6, 3.2, 2.6, RED, top=SNOW)
    cart.right.rect(1, 1, 4, 1.2, STRAW, 0.6)
    cart.right.rect(0.6, 1.4, 4.8, 0.5, BARK, 0.25)
    props.wheels(s, (3, 7), 3.4)
    props.parasol(s, 5.5, 5.5, [GOLD, RED], 3.4, 3.4, table=False)


@traffic
def taxi(s, heading):
    props.car(s, 0, 0, GOLD, heading)
    s.box(-0.4 - 0.4 * heading, -0.7, 3.6, 0.8, 1.4, 0.6, WHITE)
    s.rod([(-1.2, -1.7, 1.5), (1.4, -1.7, 1.5)], INK, 0.35, stroke_dasharray="2 2", stroke_linecap="butt")


@traffic
def red_car(s, heading):
    props.car(s, 0, 0, CORAL, heading)


@traffic
def bus(s, heading):
    body = s.box(-5.5, -1.8, 0.7, 11, 3.6, 4.2, TEAL, top=SNOW)
    body.right.windows(2, size=(1.6, 1.6), pitch=(2, 0))
    body.left.window(0.4, 1.9, 2.8, 1.8)
    body.walls.band(1.1, 0.4, WHITE)
    for a in (0.3, 2.6):
        body.left.rect(a, 0.4, 0.7, 0.5, RED if heading > 0 else LEMON)
    s.box(-2, -1, 4.9, 4, 2, 0.4, SILVER)
    props.wheels(s, (-3.4, 3.4), -1.8)


@traffic
def sailboat(s, heading):
    props.wake(s, 13, 4.5)
    props.hull(s, 0, 0, 13, 4.5, 1.6, WHITE, WOOD, heading)
    s.flat([(0, 0, 3), (-5.5 * heading, 0, 3), (0, 0, 15)], WHITE, 1)
    s.flat([(0.7 * heading, 0, 2.6), (6 * heading, 0, 2.4), (0.7 * heading, 0, 13)], CORAL, 1)
    s.rod([(0, 0, 1.6), (0, 0, 15.6)], BARK)
    s.shadows_fall_here()
