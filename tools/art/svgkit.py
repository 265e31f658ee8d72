"""Shared drawing kit for the Zorvinks art: an SVG document builder, the
palette, the five walker colours with their shape marks, outlined shapes with
soft shading, strip layout and a small stroke font for the few words we draw.

Everything returns SVG text fragments so the picture scripts stay short."""

import math

# The outline colour is a very dark violet instead of pure black, because the
# built-in logo is loaded before the mask colour is set and pure black or pure
# magenta could turn transparent there.
INK = (35, 26, 51)
INK_HEX = "#231a33"

# The five walker colours, by colour code.  They must match the minimap dots.
WALKER_COLOURS = [
    (255, 255, 255),  # 0 white
    (18, 67, 235),  # 1 blue
    (245, 67, 67),  # 2 red
    (0, 192, 0),  # 3 green
    (255, 255, 0),  # 4 yellow
]
# Each colour also has a shape so that colour-blind players can tell them apart.
COLOUR_SHAPES = ["circle", "square", "triangle", "diamond", "star"]
RAINBOW = [(245, 67, 67), (255, 170, 0), (255, 255, 0), (0, 192, 0), (18, 67, 235), (150, 60, 220)]


# ----------------------------------------------------------------- colours
def hexc(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c[:3])


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def lighten(c, t):
    return mix(c, (255, 255, 255), t)


def darken(c, t):
    return mix(c, (0, 0, 0), t)


def shade_of(colour_code):
    """Dark tone used for a colour's shape mark and shading; white needs grey."""
    c = WALKER_COLOURS[colour_code]
    if colour_code == 0:
        return (120, 128, 150)
    if colour_code == 4:
        return (190, 150, 0)
    return darken(c, 0.45)


def f(v):
    """Compact number formatting keeps the SVG readable."""
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (k, f(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


# ----------------------------------------------------------------- document
class Svg:
    """One SVG document: collects gradient/filter definitions and body elements."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._next_id = 0
        self._cache = {}

    def uid(self, prefix="d"):
        self._next_id += 1
        return "%s%d" % (prefix, self._next_id)

    def add(self, *fragments):
        self.body.extend(x for x in fragments if x)

    def define(self, key, make):
        """Return url(#id) of a definition, creating it once per key."""
        if key not in self._cache:
            ident = self.uid()
            self.defs.append(make(ident))
            self._cache[key] = ident
        return "url(#%s)" % self._cache[key]

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=None):
        """Linear gradient; stops are (offset, colour[, opacity]).  With user
        set the coordinates are absolute pixels instead of the shape's box."""
        key = ("lin", tuple(map(tuple_stop, stops)), x1, y1, x2, y2, user)
        units = 'gradientUnits="userSpaceOnUse" ' if user else ""
        return self.define(key, lambda i: '<linearGradient id="%s" %sx1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                           % (i, units, f(x1), f(y1), f(x2), f(y2), stop_list(stops)))

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=None):
        key = ("rad", tuple(map(tuple_stop, stops)), cx, cy, r, fx, fy, user)
        units = 'gradientUnits="userSpaceOnUse" ' if user else ""
        focus = ""
        if fx is not None:
            focus = ' fx="%s" fy="%s"' % (f(fx), f(fy))
        return self.define(key, lambda i: '<radialGradient id="%s" %scx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                           % (i, units, f(cx), f(cy), f(r), focus, stop_list(stops)))

    def blur(self, amount):
        key = ("blur", amount)
        return self.define(key, lambda i: '<filter id="%s" x="-50%%" y="-50%%" width="200%%" height="200%%">'
                           '<feGaussianBlur stdDeviation="%s"/></filter>' % (i, f(amount)))

    def clip_rect(self, x, y, w, h):
        key = ("clip", x, y, w, h)
        return self.define(key, lambda i: '<clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>'
                           % (i, f(x), f(y), f(w), f(h)))

    def ball(self, colour, light=0.55, dark=0.35):
        """Soft top-left-lit shading for a round body of one colour."""
        return self.radial([(0, lighten(colour, light)), (0.55, colour), (1, darken(colour, dark))],
                           cx=0.38, cy=0.32, r=0.75, fx=0.32, fy=0.25)

    def slab(self, colour, light=0.25, dark=0.25):
        """Vertical shading for flat objects seen from above."""
        return self.linear([(0, lighten(colour, light)), (0.5, colour), (1, darken(colour, dark))], 0, 0, 0.3, 1)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                'width="%d" height="%d" viewBox="0 0 %d %d">\n<defs>\n%s\n</defs>\n%s\n</svg>\n'
                % (self.width, self.height, self.width, self.height, "\n".join(self.defs), "\n".join(self.body)))

    def save(self, path):
        with open(path, "w") as out:
            out.write(self.text())


def tuple_stop(s):
    return (s[0], tuple(s[1]), s[2] if len(s) > 2 else 1)


def stop_list(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1
        out.append('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(float(off)), hexc(col), f(float(op))))
    return "".join(out)


# ----------------------------------------------------------------- strips
def strip(svg, cols, rows, cell_w, cell_h, draw_frame, count=None):
    """Lay out frames left to right, then top to bottom.  Each frame is drawn
    in its own coordinates and clipped to its cell so nothing bleeds into a
    neighbour when the strip is cut."""
    clip = svg.clip_rect(0, 0, cell_w, cell_h)
    total = count if count is not None else cols * rows
    for index in range(total):
        fragment = draw_frame(index)
        if not fragment:
            continue
        x = (index % cols) * cell_w
        y = (index // cols) * cell_h
        svg.add('<g transform="translate(%d,%d)"><g clip-path="%s">%s</g></g>' % (x, y, clip, fragment))


def group(content, transform=None, **kw):
    if isinstance(content, (list, tuple)):
        content = "".join(c for c in content if c)
    return "<g %s>%s</g>" % (attrs(transform=transform, **kw), content)


def at(x, y, content, scale=None, rotate=None):
    t = "translate(%s,%s)" % (f(float(x)), f(float(y)))
    if rotate:
        t += " rotate(%s)" % f(float(rotate))
    if scale is not None:
        t += " scale(%s)" % (f(float(scale)) if not isinstance(scale, tuple) else "%s,%s" % (f(float(scale[0])), f(float(scale[1]))))
    return group(content, t)


# ----------------------------------------------------------------- primitives
def outline_kw(width):
    return dict(stroke=INK_HEX, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def circle(cx, cy, r, fill, outline=0, **kw):
    if outline:
        kw = dict(outline_kw(outline), **kw)
    return "<circle %s/>" % attrs(cx=float(cx), cy=float(cy), r=float(r), fill=fill, **kw)


def ellipse(cx, cy, rx, ry, fill, outline=0, **kw):
    if outline:
        kw = dict(outline_kw(outline), **kw)
    return "<ellipse %s/>" % attrs(cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **kw)


def rect(x, y, w, h, fill, rx=0, outline=0, **kw):
    if outline:
        kw = dict(outline_kw(outline), **kw)
    return "<rect %s/>" % attrs(x=float(x), y=float(y), width=float(w), height=float(h), rx=float(rx) if rx else None, fill=fill, **kw)


def path(d, fill, outline=0, **kw):
    if outline:
        kw = dict(outline_kw(outline), **kw)
    return '<path %s/>' % attrs(d=d, fill=fill, **kw)


def line(points, colour, width, **kw):
    d = "M" + " L".join("%s,%s" % (f(float(x)), f(float(y))) for x, y in points)
    kw.setdefault("stroke_linecap", "round")
    kw.setdefault("stroke_linejoin", "round")
    return path(d, "none", stroke=colour, stroke_width=width, **kw)


def poly(points, closed=True):
    d = "M" + " L".join("%s,%s" % (f(float(x)), f(float(y))) for x, y in points)
    return d + ("Z" if closed else "")


def regular_points(cx, cy, r, n, start_deg=-90, inner=None):
    """Corners of a regular polygon, or of a star when inner is given."""
    pts = []
    steps = n * 2 if inner else n
    for i in range(steps):
        a = math.radians(start_deg + i * 360.0 / steps)
        rr = inner if (inner and i % 2) else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def shape_d(kind, cx, cy, r):
    """Path of a colour's shape mark, sized to look equally big."""
    if kind == "circle":
        return "M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0Z" % (
            f(float(cx - r * 0.9)), f(float(cy)), f(r * 0.9), f(r * 0.9), f(r * 1.8), f(r * 0.9), f(r * 0.9), f(-r * 1.8))
    if kind == "square":
        s = r * 0.8
        return poly([(cx - s, cy - s), (cx + s, cy - s), (cx + s, cy + s), (cx - s, cy + s)])
    if kind == "triangle":
        return poly(regular_points(cx, cy + r * 0.15, r * 1.1, 3))
    if kind == "diamond":
        return poly([(cx, cy - r * 1.05), (cx + r * 0.85, cy), (cx, cy + r * 1.05), (cx - r * 0.85, cy)])
    if kind == "star":
        return poly(regular_points(cx, cy + r * 0.08, r * 1.1, 5, inner=r * 0.48))
    raise ValueError(kind)


def colour_mark(colour_code, cx, cy, r, fill=None, outline=1.0):
    """The shape that stands for a colour, e.g. a blue square."""
    kind = COLOUR_SHAPES[colour_code]
    return path(shape_d(kind, cx, cy, r), fill or hexc(WALKER_COLOURS[colour_code]), outline)


def shiny_mark(svg, colour_code, cx, cy, r, outline=1.5):
    """A colour's shape, shaded as a glossy gem for icons and markers."""
    colour = WALKER_COLOURS[colour_code]
    fill = svg.ball(colour, 0.6, 0.3) if colour_code != 0 else svg.ball((235, 238, 245), 0.8, 0.25)
    kind = COLOUR_SHAPES[colour_code]
    gloss = ellipse(cx - r * 0.3, cy - r * 0.4, r * 0.35, r * 0.2, "#ffffff", opacity=0.75,
                    transform="rotate(-30 %s %s)" % (f(cx - r * 0.3), f(cy - r * 0.4)))
    return path(shape_d(kind, cx, cy, r), fill, outline) + gloss


def rainbow_gem(svg, cx, cy, r, outline=1.5):
    """The 'any colour' mark: a round gem split into the rainbow."""
    parts = []
    n = len(RAINBOW)
    for i, c in enumerate(RAINBOW):
        a0 = math.radians(-90 + i * 360.0 / n)
        a1 = math.radians(-90 + (i + 1) * 360.0 / n)
        d = "M%s,%s L%s,%s A%s,%s 0 0,1 %s,%sZ" % (
            f(float(cx)), f(float(cy)), f(cx + r * math.cos(a0)), f(cy + r * math.sin(a0)), f(float(r)), f(float(r)),
            f(cx + r * math.cos(a1)), f(cy + r * math.sin(a1)))
        parts.append(path(d, hexc(c)))
    parts.append(circle(cx, cy, r, svg.radial([(0, (255, 255, 255), 0.7), (0.6, (255, 255, 255), 0.1), (1, (0, 0, 0), 0.25)],
                                                cx=0.35, cy=0.3, r=0.7)))
    parts.append(circle(cx, cy, r * 0.35, "#ffffff", opacity=0.85))
    parts.append(circle(cx, cy, r, "none", outline))
    return "".join(parts)


def arrow_d(cx, cy, size, direction):
    """A fat arrow pointing up (1), right (2), down (3) or left (4)."""
    s = size
    pts = [(0, -s), (s * 0.85, -s * 0.05), (s * 0.35, -s * 0.05), (s * 0.35, s), (-s * 0.35, s), (-s * 0.35, -s * 0.05), (-s * 0.85, -s * 0.05)]
    angle = math.radians({1: 0, 2: 90, 3: 180, 4: 270}[direction])
    ca, sa = math.cos(angle), math.sin(angle)
    return poly([(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in pts])


def rotate_point(x, y, deg, cx=0, cy=0):
    a = math.radians(deg)
    dx, dy = x - cx, y - cy
    return cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)


def gloss(cx, cy, rx, ry, opacity=0.6, angle=-25):
    return ellipse(cx, cy, rx, ry, "#ffffff", opacity=opacity, transform="rotate(%s %s %s)" % (f(float(angle)), f(float(cx)), f(float(cy))))


def sparkle_d(cx, cy, r, thin=0.18):
    """Four-pointed glint."""
    t = r * thin
    return poly([(cx, cy - r), (cx + t, cy - t), (cx + r, cy), (cx + t, cy + t), (cx, cy + r), (cx - t, cy + t), (cx - r, cy), (cx - t, cy - t)])


# ----------------------------------------------------------------- stroke font
# Letters are polylines on a 0..6 wide, 0..10 tall grid (y down).  Drawn with
# thick round strokes they give chunky cartoon lettering without any font file.
_ARC = None
GLYPHS = {
    "A": [[(0, 10), (3, 0), (6, 10)], [(1.2, 6.5), (4.8, 6.5)]],
    "B": [[(0, 0), (0, 10), (4, 10), (6, 8.5), (6, 6.5), (4, 5), (0, 5)], [(0, 0), (3.5, 0), (5.5, 1.3), (5.5, 3.6), (3.5, 5)]],
    "C": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 2), (0, 8), (1.5, 10), (4.5, 10), (6, 8.5)]],
    "D": [[(0, 0), (0, 10), (3.5, 10), (6, 7.5), (6, 2.5), (3.5, 0), (0, 0)]],
    "E": [[(6, 0), (0, 0), (0, 10), (6, 10)], [(0, 5), (4.5, 5)]],
    "G": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 2), (0, 8), (1.5, 10), (4.5, 10), (6, 8.5), (6, 5.5), (3.5, 5.5)]],
    "I": [[(3, 0), (3, 10)], [(1, 0), (5, 0)], [(1, 10), (5, 10)]],
    "K": [[(0, 0), (0, 10)], [(6, 0), (0, 6)], [(2, 4.3), (6, 10)]],
    "L": [[(0, 0), (0, 10), (6, 10)]],
    "N": [[(0, 10), (0, 0), (6, 10), (6, 0)]],
    "O": [[(1.5, 0), (4.5, 0), (6, 2), (6, 8), (4.5, 10), (1.5, 10), (0, 8), (0, 2), (1.5, 0)]],
    "P": [[(0, 10), (0, 0), (4, 0), (6, 1.5), (6, 3.8), (4, 5.3), (0, 5.3)]],
    "R": [[(0, 10), (0, 0), (4, 0), (6, 1.5), (6, 3.8), (4, 5.3), (0, 5.3)], [(3, 5.3), (6, 10)]],
    "S": [[(6, 1.5), (4.5, 0), (1.5, 0), (0, 1.5), (0, 3.5), (1.5, 5), (4.5, 5), (6, 6.5), (6, 8.5), (4.5, 10), (1.5, 10), (0, 8.5)]],
    "T": [[(0, 0), (6, 0)], [(3, 0), (3, 10)]],
    "U": [[(0, 0), (0, 8), (1.5, 10), (4.5, 10), (6, 8), (6, 0)]],
    "V": [[(0, 0), (3, 10), (6, 0)]],
    "X": [[(0, 0), (6, 10)], [(6, 0), (0, 10)]],
    "Y": [[(0, 0), (3, 5), (6, 0)], [(3, 5), (3, 10)]],
    "Z": [[(0, 0), (6, 0), (0, 10), (6, 10)]],
    "0": [[(1.5, 0), (4.5, 0), (6, 2), (6, 8), (4.5, 10), (1.5, 10), (0, 8), (0, 2), (1.5, 0)]],
    "1": [[(1, 2), (3.5, 0), (3.5, 10)], [(1, 10), (6, 10)]],
    "2": [[(0, 2), (1.5, 0), (4.5, 0), (6, 1.8), (6, 3.5), (0, 10), (6, 10)]],
    "3": [[(0, 1.3), (1.5, 0), (4.5, 0), (6, 1.5), (6, 3.5), (4.5, 5), (2, 5)], [(4.5, 5), (6, 6.5), (6, 8.5), (4.5, 10), (1.5, 10), (0, 8.7)]],
    "4": [[(4.5, 10), (4.5, 0), (0, 7), (6, 7)]],
    "5": [[(6, 0), (0.5, 0), (0, 4.5), (4, 4.2), (6, 5.8), (6, 8.5), (4.5, 10), (1.5, 10), (0, 8.7)]],
    "+": [[(3, 2), (3, 8)], [(0, 5), (6, 5)]],
    "-": [[(0.5, 5), (5.5, 5)]],
    "?": [[(0, 2), (1.5, 0), (4.5, 0), (6, 1.8), (6, 3.5), (3, 5.5), (3, 7)], [(3, 9.8), (3, 10)]],
    "!": [[(3, 0), (3, 6.5)], [(3, 9.8), (3, 10)]],
    "%": [[(6, 0), (0, 10)], [(1, 1), (1, 2.5)], [(5, 7.5), (5, 9)]],
    " ": [],
}


def text_strokes(text, x, y, height, spacing=2.2):
    """Polylines of a text whose top-left is (x, y)."""
    scale = height / 10.0
    lines = []
    cursor = x
    for ch in text.upper():
        for stroke in GLYPHS[ch]:
            lines.append([(cursor + px * scale, y + py * scale) for px, py in stroke])
        cursor += (6 + spacing) * scale
    return lines


def text_width(text, height, spacing=2.2):
    scale = height / 10.0
    return (len(text) * (6 + spacing) - spacing) * scale


def bubble_text(text, x, y, height, fill, weight=None, outline=None, highlight=True, spacing=2.2):
    """Chunky cartoon letters: a wide dark stroke under a coloured stroke."""
    weight = weight or height * 0.22
    outline = outline if outline is not None else weight * 0.45
    strokes = text_strokes(text, x, y, height, spacing)
    back = "".join(line(s, INK_HEX, weight + 2 * outline) for s in strokes)
    front = "".join(line(s, fill, weight) for s in strokes)
    shine = ""
    if highlight:
        shine = "".join(line([(px - weight * 0.15, py - weight * 0.18) for px, py in s], "#ffffff", weight * 0.25, opacity=0.55) for s in strokes)
    return back + front + shine


def centred_text(text, cx, cy, height, fill, **kw):
    spacing = kw.get("spacing", 2.2)
    return bubble_text(text, cx - text_width(text, height, spacing) / 2, cy - height / 2, height, fill, **kw)
