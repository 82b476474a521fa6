"""The ground of Megapolis and the sky behind its tower."""

from kit import plants
from kit.color import *
from kit.landscape import Field, clouds, daisies, full_screen, ripples, skyline, sun, tuft, wash
from kit.sprites import sprite

HORIZON = 530
SHORE = [(-130, -130), (90, -130), (90, 60), (60, 90), (-130, 90)]


@sprite("cities/megapolis/ground")
def ground():
    field = Field("Megapolis")

    def markings(at, by_crossing):
        if by_crossing:
            for across in (2, 3.7, 5.4, 7.1):
                field.flat([at(6, across), at(9.4, across), at(9.4, across + 0.9), at(6, across + 0.9)], SNOW)
        else:
            field.rod([at(3, 5), at(7, 5)], SNOW, 0.45)

    field.flat([(x, y, -6) for x, y in SHORE], WHITE, 30, opacity=0.35)
    field.platform(SHORE, GRASS, [("#6cc24f", 1.6), ("#d09a68", 2.6), ("#b57d55", 1.8)])
    field.rod([(x, y, 0) for x, y in [*SHORE, SHORE[0]]], "#eef0f8", 1.4)
    field.chequer(0.08)
    field.sprinkle(90, tuft("#6fc04e"), tuft("#6fc04e"), daisies(WHITE))
    field.pave("#e8eaf5", -0.6)
    field.pave(ASPHALT, 1.1)
    field.mark_roads(markings)
    field.outskirts(lambda x, y: plants.tree(field, x, y, field.random.choice([LEAF, LEAF, "#6cc24f"]), 0.8))
    return full_screen(
        wash(0, HORIZON, "#47a8f7", "#86cdfb", "#d3f0ff"),
        clouds((170, 300, 2.2), (900, 250, 1.9), (640, 120, 1.2)),
        skyline(HORIZON, 90, 200, "#a9d8f7", "#c3e6fd", 1, 54),
        skyline(HORIZON, 30, 120, "#8cc3ee", "#c9e9ff", 2, 46),
        wash(HORIZON, 1920, "#7ad8f2", "#4bb8ea", "#2f9be0"),
        ripples(HORIZON + 14, 1920, 190),
        field.on_screen(),
    )


@sprite("tower/megapolis/background")
def tower_background():
    return full_screen(
        wash(0, 1920, "#3f46b0", "#8560c0", "#e58bb8", "#ffbd9c", "#ffdca8"),
        sun(750, 720, 105, "#fff0c8"),
        clouds(
            (290, 620, 1.9),
            (800, 930, 1.5),
            (170, 1040, 1.4),
            (930, 300, 2),
            (200, 200, 1.5),
            color="#fff0f6",
            underside="#f3cde6",
            opacity=0.85,
        ),
        skyline(1920, 520, 740, "#dc8fb8", "#eaa6c0", 4, 74),
        skyline(1920, 380, 580, "#a068b0", "#c98fc0", 5, 86),
        skyline(1920, 180, 420, "#5f4b9a", "#ffd98a", 6, 100),
    )
