"""What stands and moves between the buildings of Egypt."""

from kit import plants, props, svg
from kit.color import *
from kit.iso import model, walker
from recipes.egypt.buildings import CLAY, PLASTER, fire_bowl, frieze

decoration = model("decorations/egypt")
traffic = walker("walkers/egypt")


@decoration
def date_palm(s):
    s.disc(5, 5, 0, 3.6, "#b9d468")
    plants.palm(s, 4.6, 5.4, 0.9, color="#4aa85a", nuts=ORANGE)


@decoration
def small_obelisk(s):
    s.box(2.6, 2.6, 0, 4.8, 4.8, 1.2, PLASTER)
    props.obelisk(s, 5, 5, 1.2, 3, 11, "#f2a878", LAPIS)


@decoration
def amphorae(s):
    for x, y, color, size in ((6.4, 6.4, CLAY, 1.6), (3, 6, TEAL, 1.1), (5.6, 2.8, LAPIS, 1)):
        props.vase(s, x, y, color, size=size)


@decoration
def brazier(s):
    frieze(s.box(3, 3, 0, 4, 4, 2, PLASTER).walls, 0.6, 0.8)
    fire_bowl(s, 5, 5, 2, 1.4)


@decoration
def papyrus(s):
    s.disc(5, 5, 0, 4.4, "#b9d468")
    s.disc(5, 5, 0, 3.4, WATER)
    plants.reeds(s, 5.5, 5.5, 0.9)


@decoration
def cat_statue(s):
    frieze(s.box(2.4, 2.4, 0, 5.2, 5.2, 2.4, PLASTER).walls, 0.8)
    body = svg.path("M-12,2Q-16,-16 -7,-34H7Q16,-16 12,2Z", "#3b4580") + svg.line("M11,0Q24,-2 19,-18", "#3b4580", 4)
    head = svg.ellipse(0, -40, 11, 9.5, "#4a5699") + svg.mirrored(
        0, svg.path("M-10,-43L-9,-58L-2,-48Z", "#4a5699", 2), svg.ellipse(-4.6, -41, 2.6, 1.6, GOLD)
    )
    s.billboard(5, 5, 2.4, body + head + svg.line("M-7,-30Q0,-23 7,-30", GOLD, 4), (-16, -60, 24, 4))


@traffic
def camel(s, heading):
    hide = "#c98648"
    legs = svg.line("M-15,-20L-18,5M-9,-20L-7,3M8,-22L6,-3M13,-24L17,-6", darker(hide, 0.15), 4)
    body = svg.path("M-21,-22Q-22,-36 -11,-38Q-2,-54 8,-40Q18,-38 18,-26Q0,-10 -21,-22Z", hide)
    neck = (
        svg.line("M14,-29Q28,-30 27,-50", hide, 7) + svg.ellipse(31, -52, 8, 4.6, hide) + svg.circle(30, -54, 1.2, INK)
    )
    saddle = svg.path("M-11,-39Q-2,-54 8,-41V-27L-11,-24Z", RED) + svg.line("M-11,-25L8,-28", GOLD, 3)
    s.disc(0, 0, 0, 3, SHADE, opacity=0.18)
    figure = svg.group(legs, body, neck, saddle, transform=f"skewY({-8 if heading > 0 else 26})")
    s.billboard(0, 0, 0, figure, (-24, -66, 42, 8), flip=heading < 0)


@traffic
def porter(s, heading):
    jar = (
        svg.ellipse(0, -30, 5.4, 4.6, CLAY)
        + svg.rect(-2.6, -37, 5.2, 4, CLAY, 1)
        + svg.line("M-4,-16Q0,-12 4,-16", TEAL, 2)
    )
    props.person(s, 0, 0, WHITE, size=1.7, skin="#c98a58", hair=INK, facing=heading < 0, extra=jar)


@traffic
def felucca(s, heading):
    props.wake(s, 14, 4)
    props.hull(s, 0, 0, 14, 4, 1.5, WOOD, STRAW, heading)
    s.rod([(0, 0, 1.5), (0, 0, 11)], BARK)
    s.flat([(5.5 * heading, 0, 3.4), (-4 * heading, 0, 17), (-5.5 * heading, 0, 3.6)], WHITE, 1)
    s.flat([(5.5 * heading, 0, 3.4), (4.4 * heading, 0, 5), (-5.3 * heading, 0, 5.2), (-5.5 * heading, 0, 3.6)], LAPIS)
    s.rod([(6 * heading, 0, 2.8), (-4.4 * heading, 0, 17.6)], BARK)
    s.shadows_fall_here()
