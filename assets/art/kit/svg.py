"""Flat shapes as SVG text. Keyword arguments become attributes: stroke_width=2 is stroke-width="2"."""

import hashlib
import math
import re

_DEFINITIONS = {}


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, content="", **attributes):
    text = "".join(f' {key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items())
    return f"<{tag}{text}>{content}</{tag}>"


def rect(x, y, width, height, fill, radius=0, **more):
    return element("rect", x=x, y=y, width=width, height=height, fill=fill, rx=radius, **more)


def circle(x, y, radius, fill, **more):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **more)


def ellipse(x, y, radius_x, radius_y, fill, **more):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **more)


def ring(x, y, radius, color, width, **more):
    return circle(x, y, radius, "none", stroke=color, stroke_width=width, **more)


def path(outline, fill, soften=0, **more):
    """A filled outline; `soften` rounds its corners by stroking it in its own colour."""
    if soften:
        more.update(stroke=fill, stroke_width=soften, stroke_linejoin="round")
    return element("path", d=outline, fill=fill, **more)


def line(outline, color, width, **more):
    more.setdefault("stroke_linecap", "round")
    return element("path", d=outline, fill="none", stroke=color, stroke_width=width, stroke_linejoin="round", **more)


def through(points):
    """The outline that joins the points."""
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def polygon(points, fill, soften=0, **more):
    return path(through(points) + "Z", fill, soften, **more)


def star(x, y, radius, fill, points=5, waist=0.5, soften=0, **more):
    corners = []
    for i in range(points * 2):
        reach, angle = radius * (waist if i % 2 else 1), math.pi * i / points
        corners.append((x + reach * math.sin(angle), y - reach * math.cos(angle)))
    return polygon(corners, fill, soften, **more)


def group(*children, **attributes):
    return element("g", "".join(children), **attributes)


def place(x, y, *children, scale=1, turn=0, flip=False, **more):
    scales = f"{-scale if flip else scale:.4f} {scale:.4f}"
    return group(*children, transform=f"translate({x:.2f} {y:.2f}) rotate({turn:.1f}) scale({scales})", **more)


def mirrored(axis_x, *children):
    """The shapes together with their mirror image."""
    return "".join(children) + place(2 * axis_x, 0, *children, flip=True)


def _define(tag, content, **attributes):
    name = "d" + hashlib.sha1(element(tag, content, **attributes).encode()).hexdigest()[:10]
    _DEFINITIONS[name] = element(tag, content, id=name, **attributes)
    return f"url(#{name})"


def _stops(stops):
    """Stops are spread evenly; each is a colour or a (colour, opacity) pair."""
    pairs = [stop if isinstance(stop, tuple) else (stop, 1) for stop in stops]
    return "".join(
        element("stop", offset=i / (len(pairs) - 1), stop_color=color, stop_opacity=opacity)
        for i, (color, opacity) in enumerate(pairs)
    )


def vertical(*stops):
    return _define("linearGradient", _stops(stops), x1=0, y1=0, x2=0, y2=1)


def horizontal(*stops):
    return _define("linearGradient", _stops(stops))


def radial(*stops, x=0.5, y=0.5, reach=0.5):
    return _define("radialGradient", _stops(stops), cx=x, cy=y, r=reach)


def blurred(amount, *children, **more):
    blur = element("feGaussianBlur", stdDeviation=amount)
    return group(*children, filter=_define("filter", blur, x=-0.3, y=-0.3, width=1.6, height=1.6), **more)


def recolored(matrix, *children):
    """The shapes through a 4 x 5 colour matrix."""
    effect = element("feColorMatrix", values=" ".join(map(str, matrix)))
    return group(*children, filter=_define("filter", effect, color_interpolation_filters="sRGB"))


def clipped(shape, *children):
    return group(*children, clip_path=_define("clipPath", shape))


def cut_out(shape, *holes):
    """The shape with holes in it, which are drawn in black."""
    cover = rect(-2000, -2000, 4000, 4000, "#ffffff") + "".join(holes)
    return group(shape, mask=_define("mask", cover, x=-1, y=-1, width=3, height=3))


def definitions(markup):
    """The gradients, filters and clips that the markup refers to."""
    return element("defs", "".join(_DEFINITIONS[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", markup)))))
