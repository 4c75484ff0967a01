"""Primitives: the drawing shapes of the content format, built as plain dicts.

R, E, P, L, T are a rectangle, an ellipse, a polygon, a polyline and a text; grad and radial are
the two gradient fills. Coordinates stay as given (a Library rounds them when it writes its file),
so that a drawing can be placed and scaled by a Map before it is written.

    R(0, 0, 300, 200, grad(WOOD_L, WOOD_D), INK, 4, radius=8)   # a wooden panel
    Map(420, 252, 0.5).prims(safe_drawing)                       # the same drawing, half size, placed
"""
import math

from .palette import INK, FONT_INK


def r1(v):
    """One decimal at most (whole numbers without ".0"): short, stable JSON."""
    v = round(float(v), 1)
    return int(v) if v == int(v) else v


# ---------------------------------------------------------------------------------------------
# Shapes
# ---------------------------------------------------------------------------------------------
def paint(p, fill=None, stroke=None, width=None):
    """Adds the fill and the outline to a shape (no fill paints nothing inside)."""
    if fill is not None:
        p["fill"] = fill
    if stroke is not None:
        p["stroke"] = stroke
        p["width"] = width if width is not None else 2
    return p


def R(x, y, w, h, fill=None, stroke=INK, width=2, radius=0):
    p = {"rect": [x, y, w, h]}
    if radius:
        p["radius"] = radius
    return paint(p, fill, stroke, width if stroke else None)


def E(cx, cy, rx, ry, fill=None, stroke=INK, width=2):
    return paint({"ellipse": [cx, cy, rx, ry]}, fill, stroke, width if stroke else None)


def P(pts, fill=None, stroke=INK, width=2):
    return paint({"poly": list(pts)}, fill, stroke, width if stroke else None)


def L(pts, stroke=INK, width=2):
    return {"line": list(pts), "stroke": stroke, "width": width}


def T(text, x, y, w, h, size=18, color=FONT_INK, bold=False, align="center"):
    """Text laid out in a box from its top (the renderer sets text 2 units in from the top)."""
    return {"text": text, "box": [x, y, w, h], "size": size, "bold": bold, "color": color, "align": align}


def TC(text, cx, cy, w, size=18, color=INK, bold=False, align="center"):
    """One line of text whose capitals are centred on (cx, cy)."""
    return T(text, cx - w / 2, cy - 2 - 0.58 * size, w, size * 1.3 + 4, size, color, bold, align)


def grad(c1, c2, angle=90):
    """A linear gradient: angle 0 runs left to right, 90 (the default) top to bottom."""
    return {"linear": [c1, c2], "angle": angle}


def radial(c1, c2):
    return {"radial": [c1, c2]}


lin, rad = grad, radial   # the shell's short names

# ---------------------------------------------------------------------------------------------
# Point lists
# ---------------------------------------------------------------------------------------------
def circle_pts(cx, cy, r, n, start=-90.0):
    out = []
    for i in range(n):
        a = math.radians(start + 360.0 * i / n)
        out += [cx + r * math.cos(a), cy + r * math.sin(a)]
    return out


def star_pts(cx, cy, ro, ri, n=5):
    out = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = math.radians(-90 + 180.0 * i / n)
        out += [cx + r * math.cos(a), cy + r * math.sin(a)]
    return out


def gear_pts(cx, cy, ro, ri, teeth):
    out = []
    for i in range(teeth * 4):
        a = math.radians(360.0 * i / (teeth * 4))
        r = ro if (i % 4) in (1, 2) else ri
        out += [cx + r * math.cos(a), cy + r * math.sin(a)]
    return out


def heart_pts(cx, cy, s, n=28):
    out = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
        out += [cx + x * s, cy + y * s]
    return out


# ---------------------------------------------------------------------------------------------
# Bounds
# ---------------------------------------------------------------------------------------------
def prim_bounds(p):
    """(x0, y0, x1, y1) of a shape, its outline included; None for a shape without geometry."""
    pad = p.get("width", 0) / 2 if "stroke" in p else 0
    if "rect" in p:
        x, y, w, h = p["rect"]
    elif "ellipse" in p:
        cx, cy, rx, ry = p["ellipse"]
        x, y, w, h = cx - rx, cy - ry, 2 * rx, 2 * ry
    elif "poly" in p or "line" in p:
        pts = p.get("poly", p.get("line"))
        xs, ys = pts[0::2], pts[1::2]
        x, y, w, h = min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys)
    elif "box" in p:
        x, y, w, h = p["box"]
    else:
        return None
    return (x - pad, y - pad, x + w + pad, y + h + pad)


def union(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def prims_bounds(prims):
    b = None
    for p in prims:
        b = union(b, prim_bounds(p))
    return b


def clear_backing(prims):
    """A clear rectangle under a drawing with gaps (a row of pictures, an open crank handle), so
    that a touch anywhere on it counts, its gaps and its middle included: a clear fill is still hit."""
    b = prims_bounds(prims)
    return [R(r1(b[0]), r1(b[1]), r1(b[2] - b[0]), r1(b[3] - b[1]), "#00000000", None)] + prims


# ---------------------------------------------------------------------------------------------
# Placing a drawing: Map, and a quarter turn
# ---------------------------------------------------------------------------------------------
class Map:
    """Places a drawing made in local units at (ox, oy), scaled by s.

        M1_NEAR = Map(192, 52, 1.05)
        M1_NEAR.prims(safe_drawing)      # the drawing, placed
        M1_NEAR.x(90), M1_NEAR.d(56)     # a local point and a local length, placed
    """

    def __init__(self, ox=0, oy=0, s=1.0, stroke_s=None):
        self.ox, self.oy, self.s = ox, oy, s
        self.stroke_s = s if stroke_s is None else stroke_s   # how outlines scale (big item drawings: less)

    def x(self, v):
        return self.ox + v * self.s

    def y(self, v):
        return self.oy + v * self.s

    def d(self, v):
        return v * self.s

    def prims(self, prims):
        out = []
        for p in prims:
            q = dict(p)
            s = self.s
            if "rect" in q:
                x, y, w, h = q["rect"]
                q["rect"] = [r1(self.x(x)), r1(self.y(y)), r1(w * s), r1(h * s)]
                if "radius" in q:
                    q["radius"] = r1(q["radius"] * s)
            elif "ellipse" in q:
                cx, cy, rx, ry = q["ellipse"]
                q["ellipse"] = [r1(self.x(cx)), r1(self.y(cy)), r1(rx * s), r1(ry * s)]
            elif "poly" in q or "line" in q:
                k = "poly" if "poly" in q else "line"
                pts = q[k]
                q[k] = [r1(self.x(pts[i]) if i % 2 == 0 else self.y(pts[i])) for i in range(len(pts))]
            elif "text" in q:
                x, y, w, h = q["box"]
                q["box"] = [r1(self.x(x)), r1(self.y(y)), r1(w * s), r1(h * s)]
                q["size"] = r1(max(10, q.get("size", 16) * s))
            if "width" in q:
                q["width"] = r1(max(1, q["width"] * self.stroke_s))
            out.append(q)
        return out


ID = Map()


def rot_up(prims):
    """A drawing turned a quarter turn anticlockwise (what pointed right points up)."""
    out = []
    for p in prims:
        q = dict(p)
        if "rect" in q:
            x, y, w, h = q["rect"]
            q["rect"] = [y, -(x + w), h, w]
        elif "ellipse" in q:
            cx, cy, rx, ry = q["ellipse"]
            q["ellipse"] = [cy, -cx, ry, rx]
        elif "poly" in q or "line" in q:
            k = "poly" if "poly" in q else "line"
            pts = q[k]
            q[k] = [v for i in range(0, len(pts), 2) for v in (pts[i + 1], -pts[i])]
        if isinstance(q.get("fill"), dict) and "linear" in q["fill"]:
            q["fill"] = dict(q["fill"], angle=(q["fill"].get("angle", 90) - 90) % 360)
        out.append(q)
    return out
