"""Flat surfaces of solids, and what is painted on them."""

import math

from kit import svg
from kit.color import GLASS, INK, LEMON, SHADE, WHITE, darker, lighter, lit
from kit.space import add, cross, project, scaled


class Face:
    """A rectangle in space. On it, `a` runs from the left edge to the right and `b` from the bottom up."""

    def __init__(self, scene, origin, across, up, width, height):
        self.scene, self.origin, self.across, self.up = scene, origin, across, up
        self.width, self.height = width, height
        self.normal = cross(across, up)

    def point(self, a, b, out=0):
        return add(self.origin, scaled(self.across, a), scaled(self.up, b), scaled(self.normal, out))

    def paint(self, *shapes):
        matrix = " ".join(f"{n:.3f}" for vector in (self.across, self.up, self.origin) for n in project(vector))
        self.scene.draw(svg.group(*shapes, transform=f"matrix({matrix})"))

    def tone(self, color, glow=False):
        return color if glow else lit(color, self.normal)

    def rect(self, a, b, width, height, color, radius=0, glow=False):
        self.paint(svg.rect(a, b, width, height, self.tone(color, glow), radius))

    def disc(self, a, b, radius, color, glow=False):
        self.paint(svg.circle(a, b, radius, self.tone(color, glow)))

    def line(self, points, color, width=0.25, glow=False):
        self.paint(svg.line(svg.through(points), self.tone(color, glow), width, stroke_linecap="butt"))

    def band(self, b, height, color, glow=False):
        self.rect(0, b, self.width, height, color, glow=glow)

    def arch(self, a, b, width, height, color, glow=False):
        radius = width / 2
        outline = f"M{a},{b}v{height - radius}a{radius},{radius} 0 0 0 {width},0v{radius - height}Z"
        self.paint(svg.path(outline, self.tone(color, glow)))

    def ground_shade(self):
        """Darkens a wall toward its foot."""
        self.paint(svg.rect(0, 0, self.width, self.height, svg.vertical((SHADE, 0.13), (SHADE, 0.02), (SHADE, 0))))

    def window(self, a, b, width, height, color=GLASS, frame=None, arched=False, shutters=None, glow=False):
        shape = self.arch if arched else self.rect
        if shutters:
            self.rect(a - width * 0.5, b, width * 2, height, shutters)
        if frame:
            shape(a - 0.25, b - 0.25, width + 0.5, height + 0.5, frame)
        shape(a, b, width, height, color, glow=glow)
        if not arched and not glow:
            self.rect(a, b + height - 0.3, width, 0.3, darker(color, 0.25))

    def windows(self, b, rows=1, size=(1.4, 2.2), pitch=(2.8, 4), color=GLASS, lamps=0, margin=0.4, **style):
        """As many columns as fit, centred. `lamps` is the share of windows that are lit."""
        columns = max(1, int((self.width - 2 * margin) / pitch[0]))
        start = (self.width - (columns - 1) * pitch[0] - size[0]) / 2
        for row in range(rows):
            for column in range(columns):
                pane = LEMON if self.scene.random.random() < lamps else color
                self.window(start + column * pitch[0], b + row * pitch[1], *size, pane, **style)

    def door(self, width=2.4, height=3.6, color=INK, frame=WHITE, a=None, arched=False):
        a = (self.width - width) / 2 if a is None else a
        shape = self.arch if arched else self.rect
        shape(a - 0.35, 0, width + 0.7, height + 0.35, frame)
        shape(a, 0, width, height, color)

    def courses(self, step=1.2, joints=0):
        """Faint lines of planks or, with joints that far apart, of masonry."""
        outline = ""
        for row in range(int(self.height / step)):
            outline += f"M0,{row * step:.2f}h{self.width:.2f}"
            for joint in range(int(self.width / joints) if joints else 0):
                outline += f"M{(joint + 0.25 + row % 2 / 2) * joints:.2f},{row * step:.2f}v{step}"
        self.paint(svg.line(outline, "#4a2a3a", 0.14, opacity=0.2, stroke_linecap="butt"))

    def sheen(self):
        """Two diagonal reflections on glass."""
        w, h = self.width, self.height
        streaks = [
            svg.polygon([(0, h * low), (w, h * (low + 0.3)), (w, h * (high + 0.3)), (0, h * high)], WHITE, opacity=0.2)
            for low, high in ((0.25, 0.42), (0.48, 0.53))
        ]
        self.paint(*streaks)

    def emblem(self, a, b, size, markup):
        """Paints a flat drawing that is 100 units wide and centred on its origin."""
        self.paint(svg.group(markup, transform=f"translate({a} {b}) scale({size / 100} {-size / 100})"))

    def clock(self, a, b, radius, rim):
        self.disc(a, b, radius, rim)
        self.disc(a, b, radius * 0.8, WHITE)
        self.line([(a, b + radius * 0.62), (a, b), (a + radius * 0.42, b - radius * 0.2)], INK, radius * 0.15)

    def awning(self, b, colors, a=0, width=None, reach=2.4):
        width = width or self.width - 2 * a
        count = round(width / 1.3) | 1
        step, drop = width / count, reach * 0.55
        self.paint(svg.rect(a, b - drop - 1, width, drop + 1, SHADE, opacity=0.2))
        hem = Face(self.scene, self.point(a, b - drop, reach), self.across, self.up, width, 0)
        for i in range(count):
            color, left = colors[i % len(colors)], a + i * step
            hem.rect(i * step, -0.85, step, 1, color, radius=step * 0.4)
            low = [self.point(left, b - drop, reach), self.point(left + step, b - drop, reach)]
            self.scene.facet([*low, self.point(left + step, b), self.point(left, b)], lighter(color, 0.05))


class Walls(list):
    """Several faces that are painted alike: walls.band(...) paints the band on each."""

    def __getattr__(self, name):
        def paint_each(*args, **kwargs):
            for face in self:
                getattr(face, name)(*args, **kwargs)

        return paint_each


def round_walls(scene, x, y, z, radius, height, count):
    """The visible ones of `count` flat faces around a cylinder, to put windows on."""
    width = 2 * radius * math.sin(math.pi / count)
    walls = Walls()
    for i in range(count):
        angle = math.radians(225) + 2 * math.pi * i / count
        out, across = (math.cos(angle), math.sin(angle), 0), (-math.sin(angle), math.cos(angle), 0)
        if out[0] + out[1] < -0.25:
            origin = add((x, y, z), scaled(out, radius * 0.98), scaled(across, -width / 2))
            walls.append(Face(scene, origin, across, (0, 0, 1), width, height))
    return walls
