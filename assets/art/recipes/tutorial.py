"""The guide and the pointing hand."""

from kit import portraits
from kit.color import BARK, BLUE, GLASS, INK, LAPIS, ORANGE, SKIN, WHITE, darker
from kit.sprites import Picture, sprite
from kit.svg import circle, ellipse, line, mirrored, path, place, rect


@sprite("tutorial/guide")
def guide():
    legs = mirrored(0, rect(-46, 170, 42, 84, LAPIS, 12), rect(-58, 238, 55, 28, BARK, 13))
    waving = (
        line("M-50,98Q-100,100 -112,52", BLUE, 32)
        + circle(-116, 28, 21, SKIN)
        + line("M-130,18L-138,2M-120,12L-123,-7M-108,12L-106,-5M-100,28L-88,20", SKIN, 11)
    )
    torso = path("M-58,186V112Q-58,72 -20,70H20Q58,72 58,112V186Z", BLUE)
    vest = mirrored(0, path("M-58,180V108Q-56,78 -26,71L-14,180Z", ORANGE), rect(-58, 132, 40, 12, "#fff3b0"))
    belt = rect(-60, 172, 120, 18, BARK, 6) + rect(-12, 170, 24, 22, "#ffc933", 5)
    plans = place(
        84, 146, rect(-14, -62, 28, 124, GLASS, 8), ellipse(0, -58, 14, 7, WHITE), rect(-14, -28, 28, 8, LAPIS), turn=18
    )
    holding = line("M52,98Q84,112 80,146", darker(BLUE, 0.1), 32) + plans + circle(80, 156, 19, SKIN)
    face = portraits.head() + portraits.parted_hair(BARK) + portraits.features(brows=BARK) + portraits.hard_hat()
    neck = rect(-19, 40, 38, 48, darker(SKIN, 0.14), 18)
    figure = legs + waving + torso + vest + belt + holding + neck + place(0, 0, face, turn=-4)
    return Picture(400, 520, place(212, 150, figure, scale=1.36))


@sprite("tutorial/hand")
def hand():
    outline = (
        "M-15,15A15,15 0 0 1 15,15V58C22,46 42,50 43,64C52,54 68,60 69,74C80,66 94,74 94,88V120Q94,146 78,162H10"
        "L-42,108C-54,92 -34,76 -15,100Z"
    )
    glove = path(outline, WHITE, stroke=INK, stroke_width=7, stroke_linejoin="round")
    creases = line("M15,58V84M43,64V88M69,74V92", INK, 5)
    cuff = rect(2, 156, 84, 28, BLUE, 10, stroke=INK, stroke_width=7)
    return Picture.around_origin(place(0, 0, glove, creases, cuff, turn=-18), -28, -8, 144, 184)
