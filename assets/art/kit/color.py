"""The palette and the one rule of light: warm from the upper left, indigo in the shade."""

INK = "#26305a"
WHITE = "#ffffff"
SUNLIGHT = "#fffbe8"
SHADE = "#2b2f77"
WARM_SHADE = "#7d2358"

CREAM = "#fff3dc"
SNOW = "#f6f7fc"
SILVER = "#c9d2e8"
SLATE = "#66739f"
ASPHALT = "#737b9f"
GOLD = "#ffc933"
AMBER = "#f5a31a"
LEMON = "#ffe680"
ORANGE = "#ff8f4d"
CORAL = "#ff6f61"
RED = "#ff4d5e"
BRICK = "#d9714e"
PINK = "#ff8fc0"
MAGENTA = "#ff5fc8"
VIOLET = "#8f78f2"
BLUE = "#3d9df5"
LAPIS = "#3560cf"
GLASS = "#a9e0ff"
CYAN = "#4de8ff"
WATER = "#4fd0ee"
TEAL = "#26c0b0"
GREEN = "#43c554"
LEAF = "#36ad62"
GRASS = "#8fd862"
WOOD = "#c0834f"
BARK = "#8d5a3b"
STRAW = "#edbf62"
SAND = "#f7dfa0"
SANDSTONE = "#f0c880"
STONE = "#b9bfd3"
SKIN = "#ffd2a8"


def mix(first, second, amount):
    channels = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in channels)


def lighter(color, amount=0.3):
    return mix(color, SUNLIGHT, amount)


def darker(color, amount=0.25):
    """Yellows would turn olive in plain indigo, so the warmer a colour is, the redder its shade."""
    warmth = max(0, min(1, (int(color[1:3], 16) - int(color[5:7], 16)) / 150))
    return mix(color, mix(SHADE, WARM_SHADE, warmth), amount)


def lit(color, normal):
    """The colour of a surface with that unit normal. Left walls keep their colour."""
    light = max(-1.05, min(1, 1.4 * normal[1] + 0.8 * normal[2]))
    return lighter(color, 0.25 * light) if light > 0 else darker(color, -0.27 * light)
