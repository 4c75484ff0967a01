#!/usr/bin/env python3
"""Writes content/level1.json: the drawn scene of level 1 ("LevelMClip4") and every symbol in it.

Run from anywhere:  python3 tools/gen_level1_content.py
The output is deterministic (same input, same bytes). The item pictures "L1Item1".."L1Item27" live
in content/items.json (drawn separately); this generator only places them, fitted into a box, and
reads that file to learn each item's size. Everything else of the level's scene is drawn here.

Coordinates: the scene covers x 0..700, y 0..480 of the 800 by 480 screen; the inventory strip
on the right is drawn elsewhere. Nothing the player must tap lies in the bottom 50 units. In
close-ups, the Down arrow's corner (x 316..384, y 364..432) is kept free of anything to tap.

Naming: the level's own symbols are called "L1_..."; the instance names inside them are the names
the level script looks up ("m4_1", "ClickMc", "d17", "hitMc1", "same2", "obj7_0", ...).
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "content"))
OUT = os.path.join(CONTENT, "level1.json")

W, H = 700, 480          # the scene's area
FLOOR_Y = 372            # where wall meets floor in the room views

# ---------------------------------------------------------------------------------------------
# Palette (shared by every picture of the level)
# ---------------------------------------------------------------------------------------------
INK = "#3a2a1e"          # outlines
WOOD, WOOD_D, WOOD_L = "#a8743f", "#6e4726", "#cf9a60"
METAL, METAL_D, METAL_L = "#a9b2ba", "#5f6972", "#dde3e8"
BRASS = "#d6a63a"
PAPER = "#f6eedb"
SHADOW = "#00000033"
RED, ORANGE, GOLD = "#c4473a", "#e08a2e", "#e8c040"
GREEN, TEAL, BLUE, PURPLE = "#5c9a4e", "#2f8a8f", "#3f6fb0", "#8a5bb0"
DARK = "#2c2c36"
GLASS = "#bfe3ef"
LAMP_ON, LAMP_OFF = "#ffe27a", "#5b5f66"
WHITE = "#ffffff"
FONT_INK = "#3a2a1e"

# One wall colour per view, so that the six walls are told apart at a glance.
WALLS = {
    1: ("#efe3c6", "#dccaa3"),   # cream living room
    2: ("#dfe8d2", "#c3d1b0"),   # sage study
    3: ("#d8e1ea", "#b9c8d8"),   # dusty blue hall
    4: ("#ecdcc8", "#d6bfa2"),   # warm beige workshop
    5: ("#f0dcd8", "#dcbcb6"),   # rose parlour
    6: ("#d6e7e3", "#b5d0ca"),   # pale teal entrance
}


def r1(v):
    """Rounds a coordinate to one decimal (keeps the JSON short and stable)."""
    v = round(float(v), 1)
    return int(v) if v == int(v) else v


# ---------------------------------------------------------------------------------------------
# Drawing primitives (local coordinates) and a placement map to scale them
# ---------------------------------------------------------------------------------------------
def paint(p, fill=None, stroke=None, width=None):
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
    return {"text": text, "box": [x, y, w, h], "size": size, "bold": bold, "color": color, "align": align}


def grad(c1, c2, angle=90):
    return {"linear": [c1, c2], "angle": angle}


def radial(c1, c2):
    return {"radial": [c1, c2]}


class Map:
    """Places a drawing made in local units at (ox, oy), scaled by s."""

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

# ---------------------------------------------------------------------------------------------
# Symbols and children
# ---------------------------------------------------------------------------------------------
SYMBOLS = {}


def symbol(name, children, frames=1, labels=None, stopped=True, mask=None, stops=None):
    assert name not in SYMBOLS, name
    s = {"frames": frames}
    if labels:
        s["labels"] = labels
    if stopped and frames > 1:
        s["stopped"] = True
    if stops:
        s["stops"] = stops
    if mask:
        s["mask"] = mask
    s["children"] = children
    SYMBOLS[name] = s
    return name


def labels_of(*names_frames):
    return {n: f for n, f in names_frames}


def span(frames):
    if frames is None:
        return {}
    if isinstance(frames, int):
        return {"frames": [frames, frames]}
    return {"frames": [frames[0], frames[1]]}


def art(prims, frames=None, name=None, alpha=None):
    """An anonymous (or named) drawing on a span of frames."""
    c = {}
    if name:
        c["name"] = name
    c["draw"] = prims
    c.update(span(frames))
    if alpha is not None and alpha < 1:
        c["alpha"] = r1(alpha * 100) / 100
    return c


def on(frames, children):
    """The same children placed on another span of frames."""
    out = []
    for c in children:
        c = dict(c)
        c.update(span(frames))
        out.append(c)
    return out


def inst(name, sym, x=0, y=0, frames=None, scale=None, rotation=None, visible=None, mouse=None):
    """An instance of a symbol."""
    c = {}
    if name:
        c["name"] = name
    c["symbol"] = sym
    c.update(span(frames))
    if x:
        c["x"] = r1(x)
    if y:
        c["y"] = r1(y)
    if scale is not None and scale != 1:
        c["scaleX"] = c["scaleY"] = round(scale, 4)
    if rotation:
        c["rotation"] = rotation
    if visible is False:
        c["visible"] = False
    if mouse is not None:
        c["mouseEnabled"] = mouse
    return c


# ---------------------------------------------------------------------------------------------
# Item pictures: "L1Item<n>" from content/items.json, fitted into boxes
# ---------------------------------------------------------------------------------------------
def _prim_bounds(p):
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


def _union(a, b):
    if a is None:
        return b
    if b is None:
        return a
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def symbol_bounds(defs, name, depth=0):
    """Bounds of frame 1 of a symbol (nested symbols, scale and position included; no rotation)."""
    d = defs.get(name)
    if d is None or depth > 8:
        return None
    b = None
    for c in d.get("children", []):
        fr = c.get("frames", [1, 1])
        if isinstance(fr, int):
            fr = [fr, fr]
        if "frames" in c and fr[0] > 1:
            continue
        sx, sy = c.get("scaleX", 1), c.get("scaleY", 1)
        ox, oy = c.get("x", 0), c.get("y", 0)
        cb = None
        if "draw" in c:
            for p in c["draw"]:
                cb = _union(cb, _prim_bounds(p))
        elif "symbol" in c:
            cb = symbol_bounds(defs, c["symbol"], depth + 1)
        elif "text" in c:
            t = c["text"]
            cb = (0, 0, t.get("w", 100), t.get("h", 24))
        if cb is not None:
            cb = (ox + cb[0] * sx, oy + cb[1] * sy, ox + cb[2] * sx, oy + cb[3] * sy)
            b = _union(b, cb)
    return b


def load_item_defs():
    try:
        with open(os.path.join(CONTENT, "items.json"), encoding="utf-8") as f:
            return json.load(f).get("symbols", {})
    except (OSError, ValueError):
        return {}


ITEM_DEFS = load_item_defs()


def item_prims(n):
    """Item n's drawing (item coordinates, centred on the origin), or a plain disc until it is drawn."""
    d = ITEM_DEFS.get("L1Item%d" % n)
    if not d:
        return [E(0, 0, 24, 24, PAPER, INK, 2)]
    return [p for c in d.get("children", []) if "draw" in c for p in c["draw"]]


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


def load_item_bounds():
    defs = ITEM_DEFS
    bounds = {}
    for n in range(1, 28):
        b = symbol_bounds(defs, "L1Item%d" % n)
        bounds[n] = b if b else (-32, -32, 32, 32)   # until the items are drawn: a 64 box on the origin
    return bounds


ITEM_BOUNDS = load_item_bounds()


def item(name, n, cx, cy, size, frames=None, visible=None):
    """Item n's picture centred on (cx, cy), fitted into a size-by-size box."""
    x0, y0, x1, y1 = ITEM_BOUNDS[n]
    w, h = max(1, x1 - x0), max(1, y1 - y0)
    s = size / max(w, h)
    c = inst(name, "L1Item%d" % n, cx - (x0 + w / 2) * s, cy - (y0 + h / 2) * s, frames, s, visible=visible)
    if "scaleX" not in c:
        c["scaleX"] = c["scaleY"] = 1
    return c


# ---------------------------------------------------------------------------------------------
# Shared little things: hit areas, sockets, glows, shadows
# ---------------------------------------------------------------------------------------------
symbol("L1_HitArea", [art([R(0, 0, 100, 100, "#ffffff00", None)])])


def hit(name, x, y, w, h, frames=None):
    """A drop target's test clip: transparent, only its box counts (the socket is drawn around it)."""
    c = inst(name, "L1_HitArea", x, y, frames)
    c["scaleX"], c["scaleY"] = round(w / 100, 4), round(h / 100, 4)
    return c


def socket(cx, cy, r, m=ID):
    """A round recess where something is put."""
    return m.prims([
        E(cx, cy, r + 6, r + 6, METAL_D, INK, 2),
        E(cx, cy, r, r, radial("#1d1d24", "#3d3f48"), "#8a939b", 2),
        E(cx - r * 0.3, cy - r * 0.35, r * 0.25, r * 0.12, "#ffffff22", None),
    ])


def shine(cx, cy, r, alpha_hex="66"):
    """A soft light burst (used by success animations)."""
    return [E(cx, cy, r, r, radial("#fff6c0" + alpha_hex, "#fff6c000"), None)]


def shadow_under(x, y, w):
    return [E(x + w / 2, y, w / 2, 8, SHADOW, None)]


def sparkle(cx, cy, r, color="#fff2a0"):
    return [P([cx, cy - r, cx + r * 0.25, cy - r * 0.25, cx + r, cy, cx + r * 0.25, cy + r * 0.25,
               cx, cy + r, cx - r * 0.25, cy + r * 0.25, cx - r, cy, cx - r * 0.25, cy - r * 0.25],
              color, "#c9a030", 1)]


def opening(frames_from, frames_to, draw_at):
    """A short animation: draw_at(t) gives the drawing for t in 0..1 over the frames given."""
    n = frames_to - frames_from + 1
    out = []
    for i in range(n):
        t = (i + 1) / n
        out.append(art(draw_at(t), frames_from + i))
    return out


# ---------------------------------------------------------------------------------------------
# Room walls and close-up backdrops
# ---------------------------------------------------------------------------------------------
def room_wall(view):
    """The wall, wainscot, skirting and wooden floor of a view, drawn across the whole scene."""
    wall, wains = WALLS[view]
    prims = [
        R(0, 0, W, FLOOR_Y, grad(wall, wains), None),
        R(0, 250, W, FLOOR_Y - 250, wains, None),
        L([0, 250, W, 250], "#00000022", 3),
    ]
    for x in range(20, W, 70):
        prims.append(R(x, 266, 50, 88, None, "#00000018", 2, 4))
    prims += [
        R(0, FLOOR_Y - 12, W, 12, WOOD_D, None),
        R(0, FLOOR_Y, W, H - FLOOR_Y, grad("#9c6a3e", "#6b4426"), None),
    ]
    for i, y in enumerate(range(FLOOR_Y + 18, H, 22)):
        prims.append(L([0, y, W, y], "#00000026", 2))
        off = 60 if i % 2 else 0
        for x in range(40 + off, W, 140):
            prims.append(L([x, y - 22 + 2, x, y], "#00000020", 2))
    # ceiling cornice
    prims += [R(0, 0, W, 14, "#ffffff55", None), L([0, 14, W, 14], "#00000022", 2)]
    return prims


def closeup_backdrop(view):
    """A close-up fills the whole view and takes its touches: the wall seen from near, a table top."""
    wall, wains = WALLS[view]
    return [
        R(0, 0, W, H, grad(wall, wains), None),
        R(0, 0, W, H, radial("#ffffff00", "#00000030"), None),
        R(0, 410, W, 70, grad(WOOD, WOOD_D), None),
        L([0, 410, W, 410], INK, 3),
    ]


def backdrop_child(view, frames):
    return art(closeup_backdrop(view), (1, frames))


# ---------------------------------------------------------------------------------------------
# Buttons of the screen: arrows and Close (large enough for a thumb)
# ---------------------------------------------------------------------------------------------
def arrow_button(name, direction):
    s = 56
    c = s / 2
    tri = {
        "right": [20, 14, 40, 28, 20, 42],
        "left": [36, 14, 16, 28, 36, 42],
        "up": [14, 36, 28, 16, 42, 36],
        "down": [14, 20, 28, 40, 42, 20],
    }[direction]
    return symbol(name, [art([
        E(c, c + 3, c, c, "#00000040", None),
        E(c, c, c - 1, c - 1, grad("#fdf3d8", "#e0c48a"), INK, 3),
        E(c, c - 6, c - 12, c - 18, "#ffffff55", None),
        P(tri, "#6e4726", INK, 2),
    ])])


arrow_button("L1_BtnRight", "right")
arrow_button("L1_BtnLeft", "left")
arrow_button("L1_BtnUp", "up")
arrow_button("L1_BtnDown", "down")
symbol("L1_BtnClose", [art([
    E(28, 31, 28, 28, "#00000040", None),
    E(28, 28, 27, 27, grad("#e86a5a", "#b03a2e"), INK, 3),
    E(28, 20, 16, 9, "#ffffff40", None),
    L([18, 18, 38, 38], WHITE, 6),
    L([38, 18, 18, 38], WHITE, 6),
])])

# ---------------------------------------------------------------------------------------------
# Controls of the puzzles
# ---------------------------------------------------------------------------------------------
# Two-faced tile (face 1 light, face 2 dark; frame 3 is the spare wrap frame and never shows).
TILE = 52


def tile_face(face, size=TILE):
    s = size
    if face == 1:
        return [R(0, 0, s, s, grad("#fbf4e2", "#e6d6b2"), INK, 2, 6),
                E(s / 2, s / 2, s * 0.22, s * 0.22, None, "#b89a68", 2)]
    return [R(0, 0, s, s, grad("#3d9aa0", "#226a70"), INK, 2, 6),
            E(s / 2, s / 2, s * 0.22, s * 0.22, GOLD, "#8a6a20", 2)]


symbol("L1_Tile2", [art(tile_face(1), 1), art(tile_face(2), 2), art(tile_face(1), 3)], frames=3)


# Four-faced tile: circle, triangle, square, star (frame 5 is the spare).
def shape_glyph(kind, cx, cy, r):
    if kind == 1:
        return [E(cx, cy, r, r, RED, INK, 2)]
    if kind == 2:
        return [P([cx, cy - r, cx + r, cy + r * 0.8, cx - r, cy + r * 0.8], GREEN, INK, 2)]
    if kind == 3:
        return [R(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, BLUE, INK, 2)]
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts += [r1(cx + rr * math.cos(a)), r1(cy + rr * math.sin(a))]
    return [P(pts, GOLD, INK, 2)]


def tile4_face(face, size=TILE):
    return [R(0, 0, size, size, grad("#fbf4e2", "#e6d6b2"), INK, 2, 6)] + shape_glyph(face, size / 2, size / 2, size * 0.3)


symbol("L1_Tile4", [art(tile4_face(f), f) for f in (1, 2, 3, 4)] + [art(tile4_face(1), 5)], frames=5)


# Dial: shows the digits 1..9 and 0 on frames 1..10 (frame 11 is the spare).
def dial_face(digit):
    return [E(40, 40, 40, 40, grad(METAL_L, METAL_D), INK, 3),
            E(40, 40, 31, 31, "#1f2329", METAL_D, 2),
            T(str(digit), 10, 18, 60, 44, 34, "#f4f0e0", True),
            P([34, 2, 46, 2, 40, 10], RED, INK, 1)]


symbol("L1_Dial", [art(dial_face(f % 10), f) for f in range(1, 11)] + [art(dial_face(1), 11)], frames=11)


# Counter: a window showing 1..5 dots (frame 6 is the spare).
def counter_face(n):
    prims = [R(0, 0, 70, 90, grad("#fffbe8", "#e9dcb8"), INK, 3, 8), T(str(n), 0, 4, 70, 40, 30, FONT_INK, True)]
    for i in range(n):
        prims.append(E(11 + i * 12, 68, 5, 5, RED, INK, 1))
    return prims


symbol("L1_Counter", [art(counter_face(n), n) for n in range(1, 6)] + [art(counter_face(1), 6)], frames=6)


# Swap puzzle pictures: 1 sun, 2 leaf, 3 drop, 4 star, 5 moon.
def swap_picture(k, s=64, m=None):
    m = m or ID
    c = s / 2
    prims = [R(0, 0, s, s, grad("#fff8e6", "#eadbb8"), INK, 3, 8)]
    if k == 1:
        for i in range(8):
            a = i * math.pi / 4
            prims.append(L([r1(c + 14 * math.cos(a)), r1(c + 14 * math.sin(a)),
                            r1(c + 24 * math.cos(a)), r1(c + 24 * math.sin(a))], ORANGE, 4))
        prims.append(E(c, c, 12, 12, GOLD, INK, 2))
    elif k == 2:
        prims += [P([c, 10, c + 18, c, c, s - 10, c - 18, c], GREEN, INK, 2), L([c, 14, c, s - 12], "#2f5a24", 2)]
    elif k == 3:
        prims += [P([c, 8, c + 16, c + 8, c + 12, c + 20, c, c + 24, c - 12, c + 20, c - 16, c + 8], BLUE, INK, 2)]
    elif k == 4:
        prims += shape_glyph(4, c, c + 2, 22)
    else:
        prims += [E(c, c, 20, 20, PURPLE, INK, 2), E(c + 9, c - 6, 16, 16, "#fff8e6", None)]
    return m.prims(prims)


symbol("L1_SwapPiece", [art(swap_picture(k), k) for k in range(1, 6)], frames=5)

# Tap-code buttons of m6: a red and a blue push button (the glow is set by the script).
symbol("L1_CodeBtnRed", [art([E(50, 54, 50, 50, "#00000040", None), E(50, 50, 48, 48, grad("#ee7060", "#a8332a"), INK, 3),
                              E(50, 36, 28, 14, "#ffffff50", None)])])
symbol("L1_CodeBtnBlue", [art([E(50, 54, 50, 50, "#00000040", None), E(50, 50, 48, 48, grad("#70a0e8", "#2f5898"), INK, 3),
                               E(50, 36, 28, 14, "#ffffff50", None)])])


# Keypad buttons of m25: released (frame 1) and pressed (frame 2), numbered 1..6.
def keypad_button(num):
    up = [R(0, 4, 64, 64, "#00000050", None, 0, 10), R(0, 0, 64, 64, grad("#f7f1e4", "#cfc3a6"), INK, 3, 10),
          T(str(num), 0, 10, 64, 44, 30, FONT_INK, True)]
    down = [R(0, 4, 64, 64, grad("#e8c040", "#b48a20"), INK, 3, 10), T(str(num), 0, 14, 64, 44, 30, FONT_INK, True)]
    return symbol("L1_Key%d" % num, [art(up, 1), art(down, 2)], frames=2)


for _k in range(1, 7):
    keypad_button(_k)

# Counter step button of m19 (one frame): a brass push button with a "+".
symbol("L1_StepBtn", [art([E(35, 38, 34, 34, "#00000040", None), E(35, 35, 33, 33, grad("#f2cf62", "#b88a24"), INK, 3),
                           L([35, 20, 35, 50], INK, 5), L([20, 35, 50, 35], INK, 5)])])

# Lamp of m26: unlit ("a1", frame 1), lit ("a2", frame 2). Drawn in a 60 by 80 box.
def lamp_art(lit):
    bulb = LAMP_ON if lit else LAMP_OFF
    prims = []
    if lit:
        prims += [E(30, 30, 34, 34, radial("#fff3a0cc", "#fff3a000"), None)]
    prims += [E(30, 30, 20, 22, bulb, INK, 3), E(24, 22, 6, 8, "#ffffff70" if lit else "#ffffff30", None),
              R(20, 50, 20, 16, METAL, INK, 2), L([20, 56, 40, 56], INK, 1), L([20, 61, 40, 61], INK, 1),
              R(16, 66, 28, 10, METAL_D, INK, 2, 3)]
    return prims


symbol("L1_Lamp", [art(lamp_art(False), 1), art(lamp_art(True), 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))

# Lever switch of m26 (one frame).
symbol("L1_Switch", [art([R(0, 0, 60, 90, grad(METAL_L, METAL), INK, 3, 8), R(22, 14, 16, 62, DARK, INK, 2, 6),
                          L([30, 45, 30, 18], INK, 6), E(30, 18, 10, 10, RED, INK, 2)])])


# Marks of placed pieces: "a1" empty socket, "a2" the piece arriving, "a3" placed.
def mark_socket(r=26):
    return [E(30, 30, r + 4, r + 4, METAL_D, INK, 2), E(30, 30, r, r, radial("#26262e", "#44464f"), "#8a939b", 2)]


def mark_symbol(name, item_n, animated):
    children = [art(mark_socket(), (1, 5 if animated else 2))]
    if animated:
        for f, sz in ((2, 16), (3, 28), (4, 40), (5, 46)):
            children.append(item(None, item_n, 30, 30, sz, f))
        children.append(art([E(30, 30, 30, 30, "#fff7c040", None)], 4))
        # Played from "a2", the mark stops by itself once the piece has arrived at "a3".
        return symbol(name, children, frames=5, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 5)), stops=[5])
    children.append(item(None, item_n, 30, 30, 46, 2))
    return symbol(name, children, frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


mark_symbol("L1_MarkPiece4", 4, False)   # item 4's pieces in the container: empty / filled
mark_symbol("L1_MarkPiece3", 3, True)    # item 3's pieces in the container: empty / arriving / placed
mark_symbol("L1_MarkPiece5", 5, True)    # item 5's pieces at m10's pedestal

# ---------------------------------------------------------------------------------------------
# Hotspots
# ---------------------------------------------------------------------------------------------
# A hotspot "m<k>" is a two-frame clip: frame 1 ("a1") its room picture "m<k>_2" (or plain room
# art where it has none), frame 2 ("a2") its close-up "m<k>_1", which covers the whole view.
HOTSPOTS = {}   # k -> view


def hotspot(k, view, closeup_sym, room_sym=None, room_art=None, room_name=None):
    ch = []
    if room_sym:
        ch.append(inst(room_name or "m%d_2" % k, room_sym, frames=1))
    if room_art:
        ch.append(art(room_art, 1))
    ch.append(inst("m%d_1" % k, closeup_sym, frames=2))
    HOTSPOTS[k] = view
    return symbol("L1_m%d" % k, ch, frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


def closeup(k, view, frames, labels, children):
    """The close-up "m<k>_1": the backdrop on every frame (it takes the view's touches), then art."""
    lab = labels_of(*[("a%d" % (i + 1), f) for i, f in enumerate(labels)])
    return symbol("L1_m%d_1" % k, [backdrop_child(view, frames)] + children, frames=frames, labels=lab)


def socket_closeup(k, view, last, draw, near, socket_at, reward):
    """A close-up that waits for an item in a socket ("a1" on frame 1), opens over the frames up to
    its last ("a2"), and holds its reward inside ("a3" on the last frame). draw(map, state, t) draws
    it (state 0 closed, 1 opening by t, 2 open); socket_at is the test clip's (x, y, size), reward the
    loose item's (name, item, x, y, size)."""
    hx, hy, hs = socket_at
    name, n, rx, ry, size = reward
    steps = last - 2
    return closeup(k, view, last, [1, 2, last], [
        *on(1, draw(near, 0)), hit("hitMc", near.x(hx), near.y(hy), near.d(hs), near.d(hs), 1),
        *[c for i in range(steps) for c in on(2 + i, draw(near, 1, (i + 1) / (steps + 1)))],
        *on(last, draw(near, 2)), item(name, n, near.x(rx), near.y(ry), size, last),
    ])


def room_picture(k, states, labels=None):
    """The room picture "m<k>_2": one frame per state; states is a list of child lists."""
    n = len(states)
    ch = []
    for i, st in enumerate(states):
        for c in st:
            c = dict(c)
            if "frames" not in c:
                c["frames"] = [i + 1, i + 1]
            ch.append(c)
    lab = labels or labels_of(*[("a%d" % (i + 1), i + 1) for i in range(n)])
    return symbol("L1_m%d_2" % k, ch, frames=n, labels=lab)


def click_symbol(name, prims):
    """A tappable part of a close-up (a lid, a panel, a drawer): a one-frame clip."""
    return symbol(name, [art(prims)])


def clear_backing(prims):
    """A clear rectangle under a drawing with gaps (a row of pictures, two curtain halves), so that
    a touch anywhere on it counts, its gaps and its middle included: a clear fill is still hit."""
    b = None
    for p in prims:
        b = _union(b, _prim_bounds(p))
    return [R(r1(b[0]), r1(b[1]), r1(b[2] - b[0]), r1(b[3] - b[1]), "#00000000", None)] + prims


def grid(name_prefix, sym, cols, rows, x0, y0, step, frames, start=1, scale=None):
    """Tiles d<start>..: left to right, top to bottom."""
    out = []
    i = start
    for r in range(rows):
        for c in range(cols):
            out.append(inst("%s%d" % (name_prefix, i), sym, x0 + c * step, y0 + r * step, frames, scale))
            i += 1
    return out


def pattern_prims(answer, cols, x0, y0, cell, gap=3):
    """A drawn picture of a two-faced tile pattern (used by the clues)."""
    prims = []
    for i, f in enumerate(answer):
        r, c = divmod(i, cols)
        m = Map(x0 + c * (cell + gap), y0 + r * (cell + gap), cell / TILE)
        prims += m.prims(tile_face(f))
    return prims


# Tile answers (the clues draw exactly these)
ANS_M4 = [2, 1, 1, 2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 2]
ANS_M9 = [2, 2, 1, 1, 2]
ANS_M12 = [1, 1, 1, 2, 2, 2, 4, 4, 4]
ANS_M13 = [2, 6, 8, 5]
ANS_M14 = [4, 1, 2, 4, 1, 3, 2, 4]
ANS_M19 = [5, 4, 2]
ANS_M27 = [2, 1, 1, 1, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 2, 2, 2]
SWAP_GOAL = [1, 2, 3, 4, 5, 1]


# =============================================================================================
# View a1: the living room (m1 safe, m2 light box, m3 framed note, m4 tall cabinet, m5 calendar)
# =============================================================================================

# --- m1: a floor safe with two round sockets; both filled, its door swings open on item 1 ---
def safe_art(m, state, t=0.0):
    """state 0 empty, 1 left socket filled (item 24), 2 both filled, 3 door opening by t, 4 open."""
    out = []
    body = [R(0, 0, 300, 300, grad("#7c8791", "#4b545c"), INK, 4, 14),
            R(10, 286, 40, 20, DARK, INK, 2), R(250, 286, 40, 20, DARK, INK, 2)]
    out.append(art(m.prims(body)))
    if state >= 3:
        # the inside, then the door as a narrowing panel swinging to the right
        inside = [R(20, 20, 260, 260, "#2b2f35", INK, 3, 8), R(30, 170, 240, 10, "#505861", None),
                  R(30, 180, 240, 90, "#363b42", None)]
        out.append(art(m.prims(inside)))
        dw = 260 * (1 - t) if state == 3 else 30
        door = [P([20 + 260 - dw, 20, 280, 20 - (1 - dw / 260) * 20, 280, 280 + (1 - dw / 260) * 20, 20 + 260 - dw, 280],
                  grad("#9aa5ae", "#6a747d", 0), INK, 3)]
        out.append(art(m.prims(door)))
        return out
    door = [R(20, 20, 260, 260, grad("#9aa5ae", "#6a747d"), INK, 3, 10),
            E(150, 215, 36, 36, METAL_L, INK, 3), E(150, 215, 8, 8, METAL_D, INK, 2),
            L([150, 183, 150, 247], INK, 4), L([118, 215, 182, 215], INK, 4),
            R(44, 40, 212, 8, "#ffffff33", None, 0, 4)]
    out.append(art(m.prims(door)))
    out.append(art(socket(90, 110, 32, m)))
    out.append(art(socket(210, 110, 32, m)))
    if state >= 1:
        out.append(item(None, 24, m.x(90), m.y(110), m.d(56)))
    if state >= 2:
        out.append(item(None, 9, m.x(210), m.y(110), m.d(56)))
    return out


M1_ROOM = Map(420, 252, 0.5)
M1_NEAR = Map(192, 52, 1.05)
room_picture(1, [
    safe_art(M1_ROOM, 0),
    safe_art(M1_ROOM, 1),
    safe_art(M1_ROOM, 4) + [item("obj1_0", 1, M1_ROOM.x(150), M1_ROOM.y(110), M1_ROOM.d(110))],
])
closeup(1, 1, 13, [1, 2, 6, 7, 13], [
    # "a1": waits for item 24 on the left socket
    *on(1, safe_art(M1_NEAR, 0)), hit("hitMc", M1_NEAR.x(50), M1_NEAR.y(70), M1_NEAR.d(80), M1_NEAR.d(80), 1),
    # "a2": item 24 clicks into place (a short glow)
    *on((2, 6), safe_art(M1_NEAR, 1)),
    *[art(shine(M1_NEAR.x(90), M1_NEAR.y(110), 40 + 12 * i), 2 + i) for i in range(4)],
    # "a3": waits for item 9 on the right socket
    hit("hitMc1", M1_NEAR.x(170), M1_NEAR.y(70), M1_NEAR.d(80), M1_NEAR.d(80), 6),
    # "a4": both sockets filled, the door swings open
    *on((7, 8), safe_art(M1_NEAR, 2)),
    *[c for i in range(4) for c in on(9 + i, safe_art(M1_NEAR, 3, (i + 1) / 5))],
    # "a5": open, item 1 inside
    *on(13, safe_art(M1_NEAR, 4)),
    item("obj1_0", 1, M1_NEAR.x(150), M1_NEAR.y(110), 130, 13),
])
hotspot(1, 1, "L1_m1_1", room_sym="L1_m1_2")


# --- m2: a light box on the wall; item 17 in its socket lights the screen: m4's tile pattern ---
def lightbox_art(m, lit, glow=1.0):
    out = [art(m.prims([R(0, 0, 300, 210, grad(WOOD_L, WOOD_D), INK, 4, 8),
                        R(18, 18, 264, 136, "#1d2026", INK, 3, 4)]))]
    if lit:
        out.append(art(m.prims([R(18, 18, 264, 136, "#fff4c8", INK, 3, 4)]), alpha=glow))
        if glow >= 1:
            out.append(art(pattern_prims(ANS_M4, 7, m.x(38), m.y(24), m.d(29), m.d(3))))
    out.append(art(socket(150, 182, 17, m)))
    if lit:
        out.append(item(None, 17, m.x(150), m.y(182), m.d(30)))
    return out


M2_ROOM = Map(385, 62, 0.48)
M2_NEAR = Map(140, 56, 1.4)
room_picture(2, [lightbox_art(M2_ROOM, False), lightbox_art(M2_ROOM, True)])
closeup(2, 1, 8, [1, 2, 8], [
    # "a1": waits for item 17 in the socket under the screen
    *on(1, lightbox_art(M2_NEAR, False)),
    hit("hitMc", M2_NEAR.x(118), M2_NEAR.y(154), M2_NEAR.d(64), M2_NEAR.d(56), 1),
    # "a2": the screen lights up
    *[c for i in range(6) for c in on(2 + i, lightbox_art(M2_NEAR, True, (i + 1) / 7))],
    # "a3": the pattern for the cabinet's tiles
    *on(8, lightbox_art(M2_NEAR, True)),
])
hotspot(2, 1, "L1_m2_1", room_sym="L1_m2_2")


# --- m3: a framed note showing the five tiles of the chest in the study (m9's clue) ---
def note5_art(m):
    prims = [R(0, 0, 220, 150, grad(WOOD_L, WOOD_D), INK, 4, 6), R(12, 12, 196, 126, PAPER, INK, 2)]
    # a tiny chest drawing tells which lock the row belongs to
    prims += [R(86, 22, 48, 28, WOOD, INK, 2, 4), L([86, 34, 134, 34], INK, 2), R(106, 30, 8, 8, BRASS, INK, 1)]
    return m.prims(prims) + pattern_prims(ANS_M9, 5, m.x(24), m.y(64), m.d(32), m.d(5))


M3_ROOM = Map(282, 84, 0.42)
M3_NEAR = Map(130, 60, 2.0)
closeup(3, 1, 1, [1], [art(note5_art(M3_NEAR))])
hotspot(3, 1, "L1_m3_1", room_art=note5_art(M3_ROOM))


def mini_tile_panel(m, cols, rows, x, y, w, h, faces=None):
    """A small tile lock as seen on its furniture (all tiles light unless faces are given)."""
    prims = m.prims([R(x, y, w, h, "#2c3036", INK, 3, 6)])
    step = min((w - 8) / cols, (h - 8) / rows)
    cell = step - 3
    x0 = x + (w - cols * step) / 2 + 1.5
    y0 = y + (h - rows * step) / 2 + 1.5
    for i in range(cols * rows):
        rr, cc = divmod(i, cols)
        f = faces[i] if faces else 1
        prims += Map(m.x(x0 + cc * step), m.y(y0 + rr * step), m.d(cell) / TILE).prims(tile_face(f))
    return prims


# --- m4: a tall cabinet whose door carries a panel of 28 tiles; solved, the doors open on item 2 ---
def cabinet_art(m, state, t=0.0, panel=True):
    """state 0 closed, 1 opening by t, 2 open."""
    prims = [R(0, 0, 200, 360, grad(WOOD, WOOD_D), INK, 4, 6), R(-8, -10, 216, 16, WOOD_D, INK, 3, 3),
             R(6, 350, 22, 16, WOOD_D, INK, 2), R(172, 350, 22, 16, WOOD_D, INK, 2)]
    out = [art(m.prims(prims))]
    if state == 0:
        doors = [R(12, 12, 86, 330, grad(WOOD_L, WOOD), INK, 3, 4), R(102, 12, 86, 330, grad(WOOD_L, WOOD), INK, 3, 4),
                 E(90, 250, 5, 9, BRASS, INK, 2), E(110, 250, 5, 9, BRASS, INK, 2)]
        out.append(art(m.prims(doors)))
        if panel:
            out.append(art(mini_tile_panel(m, 7, 4, 24, 40, 152, 96)))
        return out
    inside = [R(12, 12, 176, 330, "#3b2616", INK, 3, 4), R(12, 120, 176, 8, WOOD_D, None), R(12, 230, 176, 8, WOOD_D, None)]
    out.append(art(m.prims(inside)))
    dw = 86 * (1 - t) if state == 1 else 14
    out.append(art(m.prims([P([12, 12, 12 + dw, 12 + (86 - dw) * 0.2, 12 + dw, 342 - (86 - dw) * 0.2, 12, 342], grad(WOOD_L, WOOD, 0), INK, 3),
                            P([188, 12, 188 - dw, 12 + (86 - dw) * 0.2, 188 - dw, 342 - (86 - dw) * 0.2, 188, 342], grad(WOOD, WOOD_L, 0), INK, 3)])))
    return out


M4_ROOM = Map(84, 128, 0.68)
M4_NEAR = Map(265, 56, 0.85)
symbol("L1_m4_Click", [art(mini_tile_panel(M4_NEAR, 7, 4, 24, 40, 152, 96))])
room_picture(4, [
    cabinet_art(M4_ROOM, 0),
    cabinet_art(M4_ROOM, 2) + [item("obj2_0", 2, M4_ROOM.x(100), M4_ROOM.y(180), M4_ROOM.d(80))],
])


def tile_panel_face(cols, rows, step, size, x0, y0):
    """The nested face of a tile lock: a dark panel with the lock's frame."""
    w, h = cols * step + 30 - (step - size), rows * step + 30 - (step - size)
    return [R(x0 - 15 - 10, y0 - 15 - 10, w + 20, h + 20, grad(WOOD, WOOD_D), INK, 4, 10),
            R(x0 - 15, y0 - 15, w, h, "#2c3036", INK, 3, 8)]


closeup(4, 1, 9, [1, 2, 3, 9], [
    # "a1": the cabinet; its tile panel opens the lock
    *on(1, cabinet_art(M4_NEAR, 0, panel=False)), inst("ClickMc", "L1_m4_Click", frames=1),
    # "a2": the lock face, 28 two-faced tiles
    art(tile_panel_face(7, 4, 58, 52, 147, 96), 2), *grid("d", "L1_Tile2", 7, 4, 147, 96, 58, 2),
    # "a3": solved, the doors open
    *[c for i in range(5) for c in on(3 + i, cabinet_art(M4_NEAR, 1, (i + 1) / 6, False))],
    *on(8, cabinet_art(M4_NEAR, 2)),
    # "a4": item 2 on the middle shelf
    *on(9, cabinet_art(M4_NEAR, 2)), item("obj2_0", 2, M4_NEAR.x(100), M4_NEAR.y(180), 110, 9),
])
hotspot(4, 1, "L1_m4_1", room_sym="L1_m4_2")


# --- m5: a wall calendar whose page shows the eight symbols of the workshop desk (m14's clue) ---
def calendar_art(m):
    prims = [R(0, 0, 180, 220, PAPER, INK, 3, 6), R(0, 0, 180, 40, RED, INK, 3, 6),
             E(50, 6, 6, 10, METAL, INK, 2), E(130, 6, 6, 10, METAL, INK, 2)]
    for i, f in enumerate(ANS_M14):
        rr, cc = divmod(i, 4)
        prims += [R(14 + cc * 40, 64 + rr * 70, 34, 56, "#fffdf5", "#b8a888", 1, 4)]
        prims += shape_glyph(f, 31 + cc * 40, 92 + rr * 70, 13)
    return m.prims(prims)


M5_ROOM = Map(566, 64, 0.36)
M5_NEAR = Map(215, 60, 1.5)
closeup(5, 1, 1, [1], [art(calendar_art(M5_NEAR))])
hotspot(5, 1, "L1_m5_1", room_art=calendar_art(M5_ROOM))


def view1_decor():
    prims = room_wall(1)
    # a rug, a potted plant and a picture rail
    prims += [E(300, 412, 120, 20, "#a8463c", "#6e2a24", 3), E(300, 412, 96, 14, None, "#e8c080", 2),
              R(584, 318, 46, 54, grad("#c26a3a", "#8a4424"), INK, 3, 4)]
    for a in (-40, -15, 10, 35):
        prims.append(P([607, 322, 607 + a - 8, 250 + abs(a), 607 + a + 8, 250 + abs(a)], GREEN, "#2f5a24", 2))
    return prims



# =============================================================================================
# View a2: the study (m6 button box, m7 dresser, m8 wall niche, m9 tile chest, m10 plaque)
# =============================================================================================

# --- m6: a wooden box with a red and a blue button; the right taps open its lid on item 18 ---
def buttonbox_art(m, state, t=0.0, buttons=True):
    """state 0 closed, 1 lid opening by t, 2 open."""
    prims = [R(0, 60, 300, 140, grad(WOOD, WOOD_D), INK, 4, 8), R(14, 74, 272, 112, None, "#00000030", 2, 6)]
    out = [art(m.prims(prims))]
    if state == 0:
        lid = [P([0, 60, 20, 0, 280, 0, 300, 60], grad(WOOD_L, WOOD), INK, 4)]
        out.append(art(m.prims(lid)))
        if buttons:
            out.append(art(m.prims([E(100, 130, 30, 30, grad("#ee7060", "#a8332a"), INK, 3),
                                    E(200, 130, 30, 30, grad("#70a0e8", "#2f5898"), INK, 3)])))
        return out
    lift = t if state == 1 else 1.0
    inside = [P([0, 60, 300, 60, 300 - 20, 60 - 40 * lift, 20, 60 - 40 * lift], "#3b2616", INK, 3)]
    lid = [P([20, 60 - 40 * lift - 10, 280, 60 - 40 * lift - 10, 290, 60 - 100 * lift - 12, 10, 60 - 100 * lift - 12], grad(WOOD_L, WOOD), INK, 3)]
    out.append(art(m.prims(inside + lid)))
    out.append(art(m.prims([E(100, 130, 30, 30, grad("#ee7060", "#a8332a"), INK, 3),
                            E(200, 130, 30, 30, grad("#70a0e8", "#2f5898"), INK, 3)])))
    return out


M6_ROOM = Map(100, 200, 0.42)
M6_NEAR = Map(170, 110, 1.2)
symbol("L1_m6_Click", [art(M6_NEAR.prims([R(60, 90, 180, 80, "#00000022", None, 0, 12),
                                          E(100, 130, 30, 30, grad("#ee7060", "#a8332a"), INK, 3),
                                          E(200, 130, 30, 30, grad("#70a0e8", "#2f5898"), INK, 3)]))])
room_picture(6, [
    buttonbox_art(M6_ROOM, 0),
    buttonbox_art(M6_ROOM, 2) + [item("obj18_0", 18, M6_ROOM.x(150), M6_ROOM.y(40), M6_ROOM.d(90))],
])
closeup(6, 2, 9, [1, 2, 3, 9], [
    # "a1": the box; its button panel opens the tap code
    *on(1, buttonbox_art(M6_NEAR, 0, buttons=False)), inst("ClickMc", "L1_m6_Click", frames=1),
    # "a2": the two big buttons (they glow when tapped)
    art([R(110, 100, 480, 240, grad(WOOD, WOOD_D), INK, 4, 16), R(126, 116, 448, 208, grad("#f2e6c8", "#d8c49a"), INK, 2, 10)], 2),
    inst("d1", "L1_CodeBtnRed", 180, 150, 2, 1.4), inst("d2", "L1_CodeBtnBlue", 380, 150, 2, 1.4),
    # "a3": solved, the lid lifts
    *[c for i in range(5) for c in on(3 + i, buttonbox_art(M6_NEAR, 1, (i + 1) / 6))],
    *on(8, buttonbox_art(M6_NEAR, 2)),
    # "a4": item 18 in the open box
    *on(9, buttonbox_art(M6_NEAR, 2)), item("obj18_0", 18, M6_NEAR.x(150), M6_NEAR.y(30), 110, 9),
])
hotspot(6, 2, "L1_m6_1", room_sym="L1_m6_2")


# --- m7: a dresser; its top drawer opens on a note with the nine symbols of m12's lock ---
def dresser_art(m, drawer_open=False):
    prims = [R(0, 0, 240, 170, grad(WOOD, WOOD_D), INK, 4, 6), R(-6, -8, 252, 12, WOOD_D, INK, 3, 3),
             R(8, 168, 20, 14, WOOD_D, INK, 2), R(212, 168, 20, 14, WOOD_D, INK, 2)]
    for y in (62, 114):
        prims += [R(12, y, 216, 46, grad(WOOD_L, WOOD), INK, 3, 4), R(104, y + 18, 32, 10, BRASS, INK, 2, 4)]
    if not drawer_open:
        prims += [R(12, 10, 216, 46, grad(WOOD_L, WOOD), INK, 3, 4), R(104, 28, 32, 10, BRASS, INK, 2, 4)]
    else:
        prims += [R(12, 10, 216, 46, "#2e1e12", INK, 3, 4)]
    return m.prims(prims)


def drawer_top_view():
    """m7 open: the drawer seen from above, with a note of nine symbols (the m12 lock)."""
    prims = [R(110, 40, 480, 340, grad(WOOD_L, WOOD), INK, 5, 8), R(130, 60, 440, 300, "#4a2f1a", INK, 3, 4),
             R(250, 80, 200, 250, PAPER, INK, 2), L([250, 110, 450, 110], "#d9c9a8", 1)]
    prims += [P([450, 80, 450, 110, 420, 80], "#e4d6b8", INK, 1)]
    for i, f in enumerate(ANS_M12):
        rr, cc = divmod(i, 3)
        prims += shape_glyph(f, 295 + cc * 55, 150 + rr * 62, 20)
    prims += [R(160, 300, 60, 40, "#6b5640", INK, 2, 4), E(500, 320, 26, 12, "#8a7a60", INK, 2)]
    return prims


M7_ROOM = Map(270, 248, 0.72)
M7_NEAR = Map(158, 90, 1.6)
symbol("L1_m7_Click", [art(M7_NEAR.prims([R(12, 10, 216, 46, grad(WOOD_L, WOOD), INK, 3, 4),
                                          R(104, 28, 32, 10, BRASS, INK, 2, 4)]))])
closeup(7, 2, 2, [1, 2], [
    # "a1": the dresser; tapping its top drawer pulls it out
    art(dresser_art(M7_NEAR, drawer_open=True), 1), inst("ClickMc", "L1_m7_Click", frames=1),
    # "a2": the open drawer and its note
    art(drawer_top_view(), 2),
])
hotspot(7, 2, "L1_m7_1", room_art=dresser_art(M7_ROOM))


# --- m8: a wall niche with a hatch and a socket beside it; item 25 opens it on piece 1 of item 3 ---
def niche_art(m, state, t=0.0):
    """state 0 empty socket, 1 item 25 in, hatch rising by t, 2 open."""
    prims = [R(0, 0, 220, 200, grad("#b9aa92", "#8d7f6a"), INK, 4, 10), R(20, 20, 130, 160, "#2d241c", INK, 3, 6)]
    out = [art(m.prims(prims))]
    rise = 0 if state == 0 else (t if state == 1 else 1)
    if rise < 1:
        hy = 20 + 0 * rise
        hh = 160 * (1 - rise)
        out.append(art(m.prims([R(20, hy, 130, max(4, hh), grad(METAL_L, METAL_D), INK, 3, 6),
                                L([30, hy + hh - 14, 140, hy + hh - 14], "#00000040", 3)])))
    out.append(art(socket(185, 100, 20, m)))
    if state >= 1:
        out.append(item(None, 25, m.x(185), m.y(100), m.d(34)))
    return out


M8_ROOM = Map(304, 84, 0.48)
M8_NEAR = Map(180, 50, 1.55)
# Item 25 in the socket slides the hatch up on piece 1 of item 3.
socket_closeup(8, 2, 7, niche_art, M8_NEAR, (160, 75, 50), ("obj3_1", 3, 85, 100, 110))
hotspot(8, 2, "L1_m8_1", room_art=[p for c in niche_art(M8_ROOM, 0) if "draw" in c for p in c["draw"]])


# --- m9: a small chest with five tiles on its lid; solved, it opens on item 6 ---
def chest_art(m, state, t=0.0, tiles=True, color=WOOD):
    """state 0 closed, 1 opening by t, 2 open."""
    body = [R(0, 80, 300, 120, grad(color, WOOD_D), INK, 4, 8), R(0, 120, 300, 12, "#00000030", None),
            R(130, 104, 40, 36, BRASS, INK, 3, 4), E(150, 118, 5, 6, DARK, None)]
    out = [art(m.prims(body))]
    if state == 0:
        out.append(art(m.prims([P([0, 80, 8, 20, 292, 20, 300, 80], grad(WOOD_L, color), INK, 4)])))
        if tiles:
            out.append(art(mini_tile_panel(m, 5, 1, 40, 32, 220, 42)))
        return out
    lift = t if state == 1 else 1.0
    out.append(art(m.prims([P([0, 80, 300, 80, 292, 80 - 50 * lift, 8, 80 - 50 * lift], "#3b2616", INK, 3),
                            P([8, 80 - 50 * lift, 292, 80 - 50 * lift, 300, 80 - 110 * lift, 0, 80 - 110 * lift], grad(WOOD_L, color), INK, 3)])))
    return out


M9_ROOM = Map(470, 296, 0.46)
M9_NEAR = Map(200, 110, 1.0)
symbol("L1_m9_Click", [art(mini_tile_panel(M9_NEAR, 5, 1, 40, 32, 220, 42))])
room_picture(9, [
    chest_art(M9_ROOM, 0),
    chest_art(M9_ROOM, 2) + [item("obj6_0", 6, M9_ROOM.x(150), M9_ROOM.y(50), M9_ROOM.d(90))],
])
closeup(9, 2, 9, [1, 2, 3, 9], [
    # "a1": the chest; its tile strip opens the lock
    *on(1, chest_art(M9_NEAR, 0, tiles=False)), inst("ClickMc", "L1_m9_Click", frames=1),
    # "a2": the lock face, five two-faced tiles
    art(tile_panel_face(5, 1, 96, 78, 125, 170), 2),
    *[inst("d%d" % (i + 1), "L1_Tile2", 125 + i * 96, 170, 2, 1.5) for i in range(5)],
    # "a3": solved, the lid lifts
    *[c for i in range(5) for c in on(3 + i, chest_art(M9_NEAR, 1, (i + 1) / 6))],
    *on(8, chest_art(M9_NEAR, 2)),
    # "a4": item 6 in the chest
    *on(9, chest_art(M9_NEAR, 2)), item("obj6_0", 6, M9_NEAR.x(150), M9_NEAR.y(40), 110, 9),
])
hotspot(9, 2, "L1_m9_1", room_sym="L1_m9_2")


# --- m10: a bronze plaque with three sockets for the pieces of item 5; complete, it opens ---
def plaque_art(m, state):
    """state 0 closed (the pieces are drawn by the marks' clips), 2 open."""
    out = [art(m.prims([R(0, 0, 300, 200, grad("#c9a062", "#8a6430"), INK, 4, 14),
                        R(12, 12, 276, 176, None, "#5a3e1a", 2, 10)]))]
    if state == 0:
        return out
    out.append(art(m.prims([R(20, 20, 260, 160, "#2b1e10", INK, 3, 8), R(20, 140, 260, 10, "#5a3e1a", None)])))
    return out


def plaque_opening(t):
    """Drawn over the marks while the plaque opens: its front sinks and light comes out (t 0..1)."""
    m = M10_NEAR
    return [art(m.prims([R(30, 150, 240, 30, "#2b1e10", INK, 2, 6)]), alpha=t),
            art(shine(m.x(150), m.y(100), m.d(80 + 60 * t)))]


def plaque_marks(m, frames):
    return [inst("same%d" % (i + 1), "L1_MarkPiece5", m.x(cx - 30 * 1.3), m.y(100 - 30 * 1.3), frames, 1.3 * m.s)
            for i, cx in enumerate((60, 150, 240))]


M10_ROOM = Map(450, 66, 0.5)
M10_NEAR = Map(140, 50, 1.4)
room_picture(10, [
    plaque_art(M10_ROOM, 0) + plaque_marks(M10_ROOM, None),
    plaque_art(M10_ROOM, 2) + [item("obj%d_0" % n, n, M10_ROOM.x(cx), M10_ROOM.y(100), M10_ROOM.d(70))
                               for n, cx in ((19, 65), (20, 150), (21, 235))],
])
closeup(10, 2, 8, [1, 2, 8], [
    # "a1": the three sockets wait for the pieces of item 5. The plaque and its marks stay on until
    # the plaque opens, so that the third piece's mark plays its arrival (from its "a2" to its
    # stop on "a3", four frames) while the close-up plays on from "a2".
    *on((1, 7), plaque_art(M10_NEAR, 0)), *plaque_marks(M10_NEAR, (1, 7)),
    hit("hitMc", M10_NEAR.x(10), M10_NEAR.y(30), M10_NEAR.d(280), M10_NEAR.d(140), 1),
    # "a2": complete, the plaque opens
    *[c for i in range(6) for c in on(2 + i, plaque_opening((i + 1) / 6))],
    # "a3": items 19, 20 and 21 inside
    *on(8, plaque_art(M10_NEAR, 2)),
    *[item("obj%d_0" % n, n, M10_NEAR.x(cx), M10_NEAR.y(95), 100, 8) for n, cx in ((19, 65), (20, 150), (21, 235))],
])
hotspot(10, 2, "L1_m10_1", room_sym="L1_m10_2")


# =============================================================================================
# View a3: the hall (m11 poster, m12 cabinet with a slot and nine tiles, m13 dial safe)
# =============================================================================================

# --- m11: a framed poster: the red button five times, then the blue button four times (m6) ---
def poster_art(m):
    prims = [R(0, 0, 220, 220, grad(WOOD_L, WOOD_D), INK, 4, 6), R(12, 12, 196, 196, PAPER, INK, 2)]
    for i in range(5):
        prims.append(E(32 + i * 28, 62, 12, 12, grad("#ee7060", "#a8332a"), INK, 2))
    for i in range(4):
        prims.append(E(32 + i * 28, 160, 12, 12, grad("#70a0e8", "#2f5898"), INK, 2))
    prims += [T("x5", 154, 50, 50, 26, 18, FONT_INK, True), T("x4", 154, 148, 50, 26, 18, FONT_INK, True),
              L([88, 84, 88, 128], INK, 3), P([79, 124, 97, 124, 88, 138], INK, None)]
    return m.prims(prims)


M11_ROOM = Map(92, 66, 0.5)
M11_NEAR = Map(179, 54, 1.55)
symbol("L1_m11_2", [art(poster_art(M11_ROOM))])
closeup(11, 3, 1, [1], [art(poster_art(M11_NEAR))])
hotspot(11, 3, "L1_m11_1", room_sym="L1_m11_2")


# --- m12: a cabinet: item 12 goes into the recess above a lock of nine four-symbol tiles ---
def recess_art(m, filled):
    out = [art(m.prims([R(0, 0, 90, 60, "#2d241c", INK, 3, 6), R(6, 6, 78, 48, None, "#00000050", 2, 4)]))]
    if filled:
        out.append(item(None, 12, m.x(45), m.y(30), m.d(52)))
    return out


symbol("L1_ItemPic12", on(1, recess_art(ID, False)) + on(2, recess_art(ID, True)),
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


def hall_cabinet_art(m, state, t=0.0, panel=True):
    """state 0 closed, 1 doors opening by t, 2 open. The recess sits at (75, 24) in local units."""
    prims = [R(0, 0, 240, 300, grad("#5f7da0", "#34506e"), INK, 4, 8), R(-8, -10, 256, 16, "#2a3f57", INK, 3, 3),
             R(10, 294, 24, 14, "#2a3f57", INK, 2), R(206, 294, 24, 14, "#2a3f57", INK, 2)]
    out = [art(m.prims(prims))]
    if state == 0:
        out.append(art(m.prims([R(14, 96, 104, 192, grad("#7d9cc0", "#4f6e92"), INK, 3, 4),
                                R(122, 96, 104, 192, grad("#7d9cc0", "#4f6e92"), INK, 3, 4),
                                E(110, 236, 4, 9, BRASS, INK, 2), E(130, 236, 4, 9, BRASS, INK, 2)])))
        if panel:
            out.append(art(m.prims([R(80, 118, 80, 80, "#2c3036", INK, 3, 6)]) +
                           [p for i in range(9) for p in
                            Map(m.x(86 + (i % 3) * 23.5), m.y(124 + (i // 3) * 23.5), m.d(21) / TILE).prims(tile4_face(1))]))
        return out
    out.append(art(m.prims([R(14, 96, 212, 192, "#1f2d3c", INK, 3, 4), R(14, 190, 212, 8, "#2a3f57", None)])))
    out += recess_art(Map(m.x(75), m.y(24), m.s), True)
    dw = 104 * (1 - t) if state == 1 else 14
    out.append(art(m.prims([P([14, 96, 14 + dw, 96 + (104 - dw) * 0.15, 14 + dw, 288 - (104 - dw) * 0.15, 14, 288], grad("#7d9cc0", "#4f6e92", 0), INK, 3),
                            P([226, 96, 226 - dw, 96 + (104 - dw) * 0.15, 226 - dw, 288 - (104 - dw) * 0.15, 226, 288], grad("#4f6e92", "#7d9cc0", 0), INK, 3)])))
    return out


M12_ROOM = Map(252, 148, 0.74)
M12_NEAR = Map(230, 60, 1.0)
symbol("L1_m12_Click", [art(M12_NEAR.prims([R(80, 118, 80, 80, "#2c3036", INK, 3, 6)]) +
                            [p for i in range(9) for p in
                             Map(M12_NEAR.x(86 + (i % 3) * 23.5), M12_NEAR.y(124 + (i // 3) * 23.5), M12_NEAR.d(21) / TILE).prims(tile4_face(1))])])
room_picture(12, [
    hall_cabinet_art(M12_ROOM, 0) + [inst("d1", "L1_ItemPic12", M12_ROOM.x(75), M12_ROOM.y(24), scale=M12_ROOM.s)],
    hall_cabinet_art(M12_ROOM, 2) + [item("obj7_0", 7, M12_ROOM.x(120), M12_ROOM.y(150), M12_ROOM.d(80))],
])
NEAR_RECESS = Map(230, 120, 2.7)   # m12's and m14's recess seen from near


def recess_surround(c1, c2):
    """The furniture's face around a recess seen from near (its colour tells which one it is)."""
    m = NEAR_RECESS
    return [R(m.x(-26), m.y(-24), m.d(142), m.d(108), grad(c1, c2), INK, 4, 14),
            R(m.x(-16), m.y(-14), m.d(122), m.d(88), None, "#00000030", 2, 10)]


closeup(12, 3, 10, [1, 2, 3, 4, 10], [
    # "a1": the cabinet; the recess shows whether item 12 is in; the tile panel opens the lock
    *on(1, hall_cabinet_art(M12_NEAR, 0, panel=False)),
    inst("d1", "L1_ItemPic12", M12_NEAR.x(75), M12_NEAR.y(24), 1, M12_NEAR.s),
    inst("ClickMc", "L1_m12_Click", frames=1),
    # "a2": the recess from near, waiting for item 12
    art(recess_surround("#5f7da0", "#34506e"), 2), *on(2, recess_art(NEAR_RECESS, False)),
    hit("hitMc", NEAR_RECESS.x(0), NEAR_RECESS.y(0), NEAR_RECESS.d(90), NEAR_RECESS.d(60), 2),
    # "a3": item 12 in place above the nine four-symbol tiles
    *on(3, recess_art(Map(305, 20, 1.0), True)),
    art(tile_panel_face(3, 3, 80, 68, 240, 100), 3),
    *grid("d", "L1_Tile4", 3, 3, 240, 100, 80, 3, scale=1.3),
    # "a4": solved, the doors open
    *[c for i in range(5) for c in on(4 + i, hall_cabinet_art(M12_NEAR, 1, (i + 1) / 6))],
    *on(9, hall_cabinet_art(M12_NEAR, 2)),
    # "a5": item 7 (the tablet) inside
    *on(10, hall_cabinet_art(M12_NEAR, 2)), item("obj7_0", 7, M12_NEAR.x(120), M12_NEAR.y(150), 120, 10),
])
hotspot(12, 3, "L1_m12_1", room_sym="L1_m12_2")


# --- m13: a safe with four number dials; solved, it opens on item 8 and piece 3 of item 4 ---
def dial_safe_art(m, state, t=0.0, panel=True):
    prims = [R(0, 0, 260, 300, grad("#7a6f66", "#4a423c"), INK, 4, 12), R(12, 286, 40, 20, DARK, INK, 2),
             R(208, 286, 40, 20, DARK, INK, 2)]
    out = [art(m.prims(prims))]
    if state == 0:
        out.append(art(m.prims([R(18, 18, 224, 264, grad("#948a80", "#645a52"), INK, 3, 10),
                                R(190, 140, 14, 60, METAL_L, INK, 2, 6)])))
        if panel:
            out.append(art(dial_strip(m)))
        return out
    out.append(art(m.prims([R(18, 18, 224, 264, "#2b2724", INK, 3, 10), R(28, 160, 204, 10, "#5a524c", None)])))
    dw = 224 * (1 - t) if state == 1 else 26
    out.append(art(m.prims([P([242 - dw, 18, 242, 4 + 14 * (dw / 224), 242, 296 - 14 * (dw / 224), 242 - dw, 282], grad("#948a80", "#645a52", 0), INK, 3)])))
    return out


def dial_strip(m):
    prims = m.prims([R(34, 40, 192, 70, "#2c3036", INK, 3, 8)])
    for i in range(4):
        prims += Map(m.x(44 + i * 45), m.y(52), m.d(40) / 80).prims(dial_face(1))
    return prims


M13_ROOM = Map(472, 196, 0.6)
M13_NEAR = Map(214, 54, 1.05)
symbol("L1_m13_Click", [art(dial_strip(M13_NEAR))])
room_picture(13, [
    dial_safe_art(M13_ROOM, 0),
    dial_safe_art(M13_ROOM, 2) + [item("obj8_0", 8, M13_ROOM.x(80), M13_ROOM.y(120), M13_ROOM.d(80)),
                                  item("obj4_3", 4, M13_ROOM.x(170), M13_ROOM.y(120), M13_ROOM.d(70))],
])
closeup(13, 3, 9, [1, 2, 3, 9], [
    # "a1": the safe; its dial strip opens the lock
    *on(1, dial_safe_art(M13_NEAR, 0, panel=False)), inst("ClickMc", "L1_m13_Click", frames=1),
    # "a2": four dials, each showing a digit
    art([R(100, 110, 500, 190, grad("#948a80", "#645a52"), INK, 4, 14), R(116, 126, 468, 158, "#2c3036", INK, 3, 10)], 2),
    *[inst("d%d" % (i + 1), "L1_Dial", 136 + i * 112, 148, 2, 1.3) for i in range(4)],
    # "a3": solved, the door swings open
    *[c for i in range(5) for c in on(3 + i, dial_safe_art(M13_NEAR, 1, (i + 1) / 6))],
    *on(8, dial_safe_art(M13_NEAR, 2)),
    # "a4": item 8 and piece 3 of item 4 inside
    *on(9, dial_safe_art(M13_NEAR, 2)),
    item("obj8_0", 8, M13_NEAR.x(80), M13_NEAR.y(110), 110, 9),
    item("obj4_3", 4, M13_NEAR.x(175), M13_NEAR.y(110), 100, 9),
])
hotspot(13, 3, "L1_m13_1", room_sym="L1_m13_2")


# =============================================================================================
# View a4: the workshop (m14 desk box, m15 wall box, m16 picture shelf, m17 cupboard)
# =============================================================================================

# --- m14: a box on the desk: item 14 goes in its recess, then eight four-symbol tiles; solved,
#     the lid opens on a note with four digits (the numbers of m13's dials) ---
def recess14_art(m, filled):
    out = [art(m.prims([R(0, 0, 90, 60, "#2d241c", INK, 3, 6), R(6, 6, 78, 48, None, "#00000050", 2, 4)]))]
    if filled:
        out.append(item(None, 14, m.x(45), m.y(30), m.d(52)))
    return out


symbol("L1_ItemPic14", on(1, recess14_art(ID, False)) + on(2, recess14_art(ID, True)),
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


def desk_art(m):
    return m.prims([R(-20, 150, 340, 18, grad(WOOD_L, WOOD_D), INK, 3, 4), R(-10, 168, 20, 112, WOOD_D, INK, 3),
                    R(290, 168, 20, 112, WOOD_D, INK, 3), R(190, 168, 100, 50, WOOD, INK, 3, 3),
                    R(228, 186, 24, 8, BRASS, INK, 2, 3)])


def deskbox_art(m, state, t=0.0, panel=True):
    """state 0 closed, 1 lid opening by t, 2 open with the note."""
    out = [art(m.prims([R(20, 40, 260, 110, grad("#8a5a8a", "#5a3460"), INK, 4, 8)]))]
    if state == 0:
        out.append(art(m.prims([R(14, 20, 272, 30, grad("#a070a0", "#6a4070"), INK, 3, 6)])))
        if panel:
            out.append(art(mini4_panel(m)))
        return out
    lift = t if state == 1 else 1.0
    out.append(art(m.prims([P([20, 40, 280, 40, 272, 40 - 30 * lift, 28, 40 - 30 * lift], "#2e1c30", INK, 3),
                            P([28, 40 - 30 * lift - 4, 272, 40 - 30 * lift - 4, 286, 40 - 80 * lift, 14, 40 - 80 * lift], grad("#a070a0", "#6a4070"), INK, 3)])))
    if state == 2:
        out.append(art(m.prims([R(70, 52, 160, 86, PAPER, INK, 2, 3), T("2 6 8 5", 70, 70, 160, 48, 34, FONT_INK, True)])))
    return out


def mini4_panel(m):
    prims = m.prims([R(140, 58, 130, 80, "#2c3036", INK, 3, 6)])
    for i in range(8):
        rr, cc = divmod(i, 4)
        prims += Map(m.x(146 + cc * 31), m.y(64 + rr * 35), m.d(28) / TILE).prims(tile4_face(1))
    return prims


M14_ROOM = Map(92, 244, 0.6)
M14_NEAR = Map(185, 96, 1.1)
symbol("L1_m14_Click", [art(mini4_panel(M14_NEAR))])
room_picture(14, [
    [art(desk_art(M14_ROOM))] + deskbox_art(M14_ROOM, 0) + [inst("d1", "L1_ItemPic14", M14_ROOM.x(35), M14_ROOM.y(68), scale=M14_ROOM.s)],
    [art(desk_art(M14_ROOM))] + deskbox_art(M14_ROOM, 2),
])
closeup(14, 4, 10, [1, 2, 3, 4, 10], [
    # "a1": the box; its recess shows whether item 14 is in; the tile panel opens the lock
    art(desk_art(M14_NEAR), (1, 1)), *on(1, deskbox_art(M14_NEAR, 0, panel=False)),
    inst("m1", "L1_ItemPic14", M14_NEAR.x(35), M14_NEAR.y(68), 1, M14_NEAR.s),
    inst("ClickMc", "L1_m14_Click", frames=1),
    # "a2": the recess from near, waiting for item 14
    art(recess_surround("#8a5a8a", "#5a3460"), 2), *on(2, recess14_art(NEAR_RECESS, False)),
    hit("hitMc", NEAR_RECESS.x(0), NEAR_RECESS.y(0), NEAR_RECESS.d(90), NEAR_RECESS.d(60), 2),
    # "a3": item 14 in place above eight four-symbol tiles
    *on(3, recess14_art(Map(305, 30, 1.0), True)),
    art(tile_panel_face(4, 2, 80, 68, 200, 130), 3),
    *grid("d", "L1_Tile4", 4, 2, 200, 130, 80, 3, scale=1.3),
    # "a4": solved, the lid opens
    *[c for i in range(5) for c in on(4 + i, [art(desk_art(M14_NEAR))] + deskbox_art(M14_NEAR, 1, (i + 1) / 6))],
    # "a5": the note with the dial numbers (the close-up's last frame)
    *on((9, 10), [art(desk_art(M14_NEAR))] + deskbox_art(M14_NEAR, 2)),
])
hotspot(14, 4, "L1_m14_1", room_sym="L1_m14_2")


# --- m15: a little wall box with a socket; item 23 opens its door on item 9 ---
def wallbox_art(m, state, t=0.0):
    out = [art(m.prims([P([0, 60, 110, 0, 220, 60], "#a8463c", INK, 4), R(14, 56, 192, 150, grad("#d8b070", "#a47a40"), INK, 4, 6)]))]
    if state == 0 or state == 1:
        open_t = 0 if state == 0 else t
        dw = 120 * (1 - open_t)
        out.append(art(m.prims([R(30, 70, 120, 120, "#2d241c", INK, 3, 6),
                                P([30, 70, 30 + dw, 70 + 10 * open_t, 30 + dw, 190 - 10 * open_t, 30, 190], grad(WOOD_L, WOOD, 0), INK, 3)])))
    else:
        out.append(art(m.prims([R(30, 70, 120, 120, "#2d241c", INK, 3, 6), P([30, 70, 14, 80, 14, 180, 30, 190], grad(WOOD_L, WOOD, 0), INK, 3)])))
    out.append(art(socket(180, 130, 16, m)))
    if state >= 1:
        out.append(item(None, 23, m.x(180), m.y(130), m.d(28)))
    return out


M15_ROOM = Map(318, 78, 0.5)
M15_NEAR = Map(170, 30, 1.65)
room_picture(15, [
    wallbox_art(M15_ROOM, 0),
    wallbox_art(M15_ROOM, 2) + [item("obj9_0", 9, M15_ROOM.x(90), M15_ROOM.y(130), M15_ROOM.d(80))],
])
# Item 23 in the socket swings the door open on item 9.
socket_closeup(15, 4, 8, wallbox_art, M15_NEAR, (156, 106, 48), ("obj9_0", 9, 90, 130, 120))
hotspot(15, 4, "L1_m15_1", room_sym="L1_m15_2")


# --- m16: a shelf with six picture blocks; set in the right order, its drawer opens on item 10 ---
def shelf_art(m, state, t=0.0, blocks=True):
    prims = [R(0, 0, 420, 150, grad(WOOD, WOOD_D), INK, 4, 6), R(10, 10, 400, 80, "#4a2f1a", INK, 3, 4)]
    out = [art(m.prims(prims))]
    if blocks:
        for i in range(6):
            out.append(art(Map(m.x(20 + i * 66), m.y(18), m.d(60) / 64).prims(swap_picture([5, 3, 1, 2, 1, 4][i]))))
    dy = 0 if state == 0 else (t * 40 if state == 1 else 40)
    out.append(art(m.prims([R(110, 98 + dy * 0.2, 200, 44 + dy * 0.3, "#2e1e12", INK, 2, 3) if dy else R(110, 98, 200, 44, grad(WOOD_L, WOOD), INK, 3, 4),
                            R(110, 98 + dy, 200, 44, grad(WOOD_L, WOOD), INK, 3, 4), R(194, 114 + dy, 32, 10, BRASS, INK, 2, 4)])))
    return out


M16_ROOM = Map(450, 92, 0.42)
M16_NEAR = Map(140, 60, 1.0)
symbol("L1_m16_Click", [art(clear_backing([p for i in range(6) for p in Map(M16_NEAR.x(20 + i * 66), M16_NEAR.y(18), M16_NEAR.d(60) / 64).prims(swap_picture([5, 3, 1, 2, 1, 4][i]))]))])
room_picture(16, [
    shelf_art(M16_ROOM, 0),
    shelf_art(M16_ROOM, 2) + [item("obj10_0", 10, M16_ROOM.x(210), M16_ROOM.y(150), M16_ROOM.d(60))],
])
closeup(16, 4, 9, [1, 2, 3, 9], [
    # "a1": the shelf; its picture blocks open the puzzle
    *on(1, shelf_art(M16_NEAR, 0, blocks=False)), inst("ClickMc", "L1_m16_Click", frames=1),
    # "a2": six blocks in a row; neighbours swap their pictures
    art([R(40, 140, 620, 150, grad(WOOD, WOOD_D), INK, 4, 10), R(54, 154, 592, 122, "#4a2f1a", INK, 3, 6)], 2),
    *[inst("m%d" % (i + 1), "L1_SwapPiece", 64 + i * 96, 170, 2, 1.4) for i in range(6)],
    # "a3": solved, the drawer slides out
    *[c for i in range(5) for c in on(3 + i, shelf_art(M16_NEAR, 1, (i + 1) / 6))],
    *on(8, shelf_art(M16_NEAR, 2)),
    # "a4": item 10 in the drawer
    *on(9, shelf_art(M16_NEAR, 2)), item("obj10_0", 10, M16_NEAR.x(210), M16_NEAR.y(160), 100, 9),
])
hotspot(16, 4, "L1_m16_1", room_sym="L1_m16_2")


# --- m17: a cupboard; tapped open, it shows pieces 2 and 3 of item 3 on its shelves ---
def cupboard_art(m, state, t=0.0, door=True):
    prims = [R(0, 0, 240, 260, grad("#7a9a6a", "#4a6a3e"), INK, 4, 8), R(-6, -8, 252, 12, "#3a5530", INK, 3, 3),
             R(14, 14, 212, 232, "#22301c", INK, 3, 4), R(14, 126, 212, 8, "#3a5530", None)]
    out = [art(m.prims(prims))]
    if state == 0 and door:
        out.append(art(cupboard_door(m)))
    elif state == 1:
        dw = 212 * (1 - t)
        out.append(art(m.prims([P([14, 14, 14 + dw, 14 + 20 * t, 14 + dw, 246 - 20 * t, 14, 246], grad("#9aba88", "#5f8050", 0), INK, 3)])))
    elif state == 2:
        out.append(art(m.prims([P([14, 14, 0, 30, 0, 230, 14, 246], grad("#9aba88", "#5f8050", 0), INK, 3)])))
    return out


def cupboard_door(m):
    return m.prims([R(14, 14, 212, 232, grad("#9aba88", "#5f8050"), INK, 3, 4), R(34, 34, 172, 192, None, "#00000030", 2, 4),
                    E(196, 130, 7, 12, BRASS, INK, 2)])


M17_ROOM = Map(432, 214, 0.6)
M17_NEAR = Map(206, 54, 1.2)
symbol("L1_m17_Click", [art(cupboard_door(M17_NEAR))])
room_picture(17, [
    cupboard_art(M17_ROOM, 0),
    cupboard_art(M17_ROOM, 2) + [item("obj3_2", 3, M17_ROOM.x(120), M17_ROOM.y(80), M17_ROOM.d(70)),
                                 item("obj3_3", 3, M17_ROOM.x(120), M17_ROOM.y(190), M17_ROOM.d(70))],
])
closeup(17, 4, 8, [1, 2, 8], [
    # "a1": the cupboard; tapping its door opens it
    *on(1, cupboard_art(M17_NEAR, 0, door=False)), inst("ClickMc", "L1_m17_Click", frames=1),
    # "a2": the door swings open
    *[c for i in range(6) for c in on(2 + i, cupboard_art(M17_NEAR, 1, (i + 1) / 7))],
    # "a3": pieces 2 and 3 of item 3 on the shelves
    *on(8, cupboard_art(M17_NEAR, 2)),
    item("obj3_2", 3, M17_NEAR.x(120), M17_NEAR.y(76), 100, 8),
    item("obj3_3", 3, M17_NEAR.x(120), M17_NEAR.y(190), 100, 8),
])
hotspot(17, 4, "L1_m17_1", room_sym="L1_m17_2")


# =============================================================================================
# View a5: the parlour (m18 projector, m19 counter machine, m20 curtained window, m21 side table)
# =============================================================================================

# --- m18: a projector on a stand; with item 27 in its holder it throws three counters: 5 4 2 ---
def projector_art(m, state, t=0.0):
    """state 0 empty holder, 1 item in and the beam growing by t, 2 the picture on the wall."""
    prims = [R(90, 150, 20, 120, METAL_D, INK, 3), P([40, 280, 160, 280, 130, 262, 70, 262], METAL_D, INK, 3),
             R(20, 80, 160, 74, grad("#4a4f58", "#2a2e35"), INK, 4, 10), E(186, 117, 16, 24, GLASS, INK, 3),
             E(60, 62, 26, 26, "#3a3e46", INK, 3), E(130, 62, 26, 26, "#3a3e46", INK, 3)]
    out = [art(m.prims(prims))]
    out.append(art(socket(95, 117, 18, m)))
    if state >= 1:
        out.append(item(None, 27, m.x(95), m.y(117), m.d(32)))
        k = t if state == 1 else 1.0
        out.append(art(m.prims([P([200, 110, 200 + 125 * k, 110 - 52 * k, 200 + 125 * k, 126 + 41 * k, 200, 126], "#fff6c060", None)])))
    return out


def projected_counters(x, y, s):
    prims = [R(x - 10, y - 10, 3 * 80 * s + 10, 90 * s + 20, "#fffbe8", "#e8d8a8", 2, 6)]
    for i, n in enumerate(ANS_M19):
        prims += Map(x + i * 80 * s, y, s).prims(counter_face(n))
    return prims


M18_ROOM = Map(84, 200, 0.62)
M18_NEAR = Map(30, 60, 1.2)
symbol("L1_m18_2", [art([p for c in projector_art(M18_ROOM, 0) if "draw" in c for p in c["draw"]])] +
       [c for c in projector_art(M18_ROOM, 0) if "draw" not in c])
closeup(18, 5, 8, [1, 2, 8], [
    # "a1": waits for item 27 in the holder
    *on(1, projector_art(M18_NEAR, 0)), hit("hitMc", M18_NEAR.x(70), M18_NEAR.y(92), M18_NEAR.d(50), M18_NEAR.d(50), 1),
    # "a2": the lamp comes on and the beam grows
    *[c for i in range(6) for c in on(2 + i, projector_art(M18_NEAR, 1, (i + 1) / 7))],
    # "a3": the three counters on the wall (the close-up's last frame)
    *on(8, projector_art(M18_NEAR, 2)), art(projected_counters(430, 150, 1.0), 8),
])
hotspot(18, 5, "L1_m18_1", room_sym="L1_m18_2")


# --- m19: a counter machine: three buttons step three counters; 5 4 2 opens its tray on item 22 ---
def counter_machine_art(m, state, t=0.0, panel=True):
    prims = [R(0, 0, 300, 200, grad("#c08a5a", "#8a5a30"), INK, 4, 12), R(-6, 190, 312, 14, WOOD_D, INK, 3, 4)]
    out = [art(m.prims(prims))]
    if panel:
        out.append(art(counter_panel(m)))
    d = 0 if state == 0 else (t if state == 1 else 1.0)
    out.append(art(m.prims([R(80, 150, 140, 30, "#2e1e12", INK, 2, 4), R(80, 150 + 30 * d, 140, 30 * (1 - d) + 4, grad(WOOD_L, WOOD), INK, 3, 4)])))
    return out


def counter_panel(m):
    prims = m.prims([R(20, 16, 260, 120, "#2c3036", INK, 3, 8)])
    for i in range(3):
        prims += Map(m.x(40 + i * 80), m.y(26), m.d(46) / 70).prims(counter_face(1))
        prims += m.prims([E(63 + i * 80, 110, 13, 13, grad("#f2cf62", "#b88a24"), INK, 2)])
    return prims


M19_ROOM = Map(258, 68, 0.55)
M19_NEAR = Map(200, 80, 1.0)
symbol("L1_m19_Click", [art(counter_panel(M19_NEAR))])
room_picture(19, [
    counter_machine_art(M19_ROOM, 0),
    counter_machine_art(M19_ROOM, 2) + [item("obj22_0", 22, M19_ROOM.x(150), M19_ROOM.y(185), M19_ROOM.d(44))],
])
closeup(19, 5, 9, [1, 2, 3, 9], [
    # "a1": the machine; its panel opens the counters
    *on(1, counter_machine_art(M19_NEAR, 0, panel=False)), inst("ClickMc", "L1_m19_Click", frames=1),
    # "a2": three counters and the three buttons that step them
    art([R(110, 50, 480, 310, grad("#c08a5a", "#8a5a30"), INK, 4, 16), R(126, 66, 448, 278, "#2c3036", INK, 3, 10)], 2),
    *[inst("c%d" % (i + 1), "L1_Counter", 158 + i * 150, 84, 2, 1.3) for i in range(3)],
    *[inst("d%d" % (i + 1), "L1_StepBtn", 167 + i * 150, 234, 2, 1.1) for i in range(3)],
    # "a3": solved, the tray slides out
    *[c for i in range(5) for c in on(3 + i, counter_machine_art(M19_NEAR, 1, (i + 1) / 6))],
    *on(8, counter_machine_art(M19_NEAR, 2)),
    # "a4": item 22 in the tray
    *on(9, counter_machine_art(M19_NEAR, 2)), item("obj22_0", 22, M19_NEAR.x(150), M19_NEAR.y(200), 90, 9),
])
hotspot(19, 5, "L1_m19_1", room_sym="L1_m19_2")


# --- m20: a window with a curtain: the first tap draws the curtain, the second opens the
#     little box on the sill, which holds item 12 ---
def window_art(m, curtain, box, part="all"):
    """curtain 0..1 (1 = closed), box 0..1 (1 = open); part "base" (no curtain) or "curtain"."""
    prims = [R(0, 0, 220, 250, "#f4f0e4", INK, 4, 4), R(14, 14, 192, 200, grad("#a8d8f0", "#e8f4fa"), INK, 3),
             L([110, 14, 110, 214], "#f4f0e4", 8), L([14, 114, 206, 114], "#f4f0e4", 8),
             E(60, 70, 30, 12, "#ffffff", None), R(-10, 214, 240, 20, WOOD_L, INK, 3, 3)]
    # the little box on the sill
    prims += [R(70, 176, 80, 38, grad("#6a86b8", "#3a5688"), INK, 3, 4)]
    if box < 1:
        prims += [R(66, 168 - 20 * box, 88, 12, grad("#8aa6d8", "#5a76a8"), INK, 3, 3), R(104, 188, 12, 10, BRASS, INK, 2)]
    else:
        prims += [R(74, 170, 72, 10, "#1e2a40", INK, 2), R(66, 140, 88, 12, grad("#8aa6d8", "#5a76a8"), INK, 3, 3)]
    base = prims
    # the curtain on its rail
    prims = [R(-14, -16, 248, 10, WOOD_D, INK, 3, 4)]
    cw = 30 + 80 * curtain
    for x0, sign in ((-6, 1), (226, -1)):
        xa, xb = (x0, x0 + cw) if sign > 0 else (x0 - cw, x0)
        prims += [P([xa, -6, xb, -6, xb - 6 * sign, 230, xa, 230], grad("#c44a5a", "#8a2a3a", 0), INK, 3)]
        for k in range(1, 4):
            xx = xa + (xb - xa) * k / 4
            prims.append(L([xx, -4, xx, 226], "#00000030", 2))
    if part == "base":
        return m.prims(base)
    if part == "curtain":
        return m.prims(prims)
    return m.prims(base + prims)


M20_ROOM = Map(452, 58, 0.62)
M20_NEAR = Map(210, 70, 1.25)
symbol("L1_m20_Click", [art(clear_backing(window_art(M20_NEAR, 1, 0, "curtain")))])
symbol("L1_m20_Click1", [art(M20_NEAR.prims([R(66, 168, 88, 12, grad("#8aa6d8", "#5a76a8"), INK, 3, 3),
                                             R(70, 176, 80, 38, grad("#6a86b8", "#3a5688"), INK, 3, 4),
                                             R(104, 188, 12, 10, BRASS, INK, 2)]))])
room_picture(20, [
    [art(window_art(M20_ROOM, 1, 0))],
    [art(window_art(M20_ROOM, 0, 0))],
    [art(window_art(M20_ROOM, 0, 1)), item("obj12_0", 12, M20_ROOM.x(110), M20_ROOM.y(150), M20_ROOM.d(60))],
])
closeup(20, 5, 13, [1, 2, 7, 8, 13], [
    # "a1": the curtain is drawn; tapping it pulls it aside
    art(window_art(M20_NEAR, 1, 0, "base"), 1), inst("ClickMc", "L1_m20_Click", frames=1),
    # "a2": the curtain opens
    *[art(window_art(M20_NEAR, 1 - (i + 1) / 5, 0), 2 + i) for i in range(5)],
    # "a3": the box on the sill; tapping it lifts its lid
    art(window_art(M20_NEAR, 0, 0), 7), inst("ClickMc1", "L1_m20_Click1", frames=7),
    # "a4": the lid lifts
    *[art(window_art(M20_NEAR, 0, (i + 1) / 6), 8 + i) for i in range(5)],
    # "a5": item 12 in the open box
    art(window_art(M20_NEAR, 0, 1), 13), item("obj12_0", 12, M20_NEAR.x(110), M20_NEAR.y(140), 100, 13),
])
hotspot(20, 5, "L1_m20_1", room_sym="L1_m20_2")


# --- m21: a side table with item 11 and piece 1 of item 4 on it ---
def side_table_art(m):
    return m.prims([E(130, 30, 130, 26, grad(WOOD_L, WOOD), INK, 4), R(10, 30, 240, 14, WOOD_D, None),
                    R(30, 40, 16, 100, WOOD_D, INK, 3), R(214, 40, 16, 100, WOOD_D, INK, 3), R(120, 44, 20, 96, WOOD_D, INK, 3)])


M21_ROOM = Map(262, 268, 0.66)
M21_NEAR = Map(90, 120, 2.0)
symbol("L1_m21_2", [art(side_table_art(M21_ROOM)),
                    item("obj11_0", 11, M21_ROOM.x(85), M21_ROOM.y(12), M21_ROOM.d(60)),
                    item("obj4_1", 4, M21_ROOM.x(175), M21_ROOM.y(12), M21_ROOM.d(56))],
       labels=labels_of(("a1", 1)))
symbol("L1_m21_1", [backdrop_child(5, 1), art(side_table_art(M21_NEAR)),
                    item("obj11_0", 11, M21_NEAR.x(85), M21_NEAR.y(8), 110),
                    item("obj4_1", 4, M21_NEAR.x(175), M21_NEAR.y(8), 100)],
       labels=labels_of(("a1", 1)))
hotspot(21, 5, "L1_m21_1", room_sym="L1_m21_2")


# =============================================================================================
# View a6: the entrance (m22 wall cabinet, m23 floor chest, m24 the way out, m25 keypad,
#          m26 lamp panel, m27 tile chest)
# =============================================================================================

# --- m22: a wall cabinet with a socket; item 10 opens it on piece 2 of item 4 ---
def wall_cabinet_art(m, state, t=0.0):
    prims = [R(0, 0, 220, 200, grad("#6a8a9a", "#3e5a6a"), INK, 4, 8), R(-8, -8, 236, 14, "#2e4654", INK, 3, 3),
             R(14, 14, 150, 172, "#1c2a32", INK, 3, 4), R(14, 96, 150, 8, "#2e4654", None)]
    out = [art(m.prims(prims))]
    k = 0 if state == 0 else (t if state == 1 else 1.0)
    dw = 150 * (1 - k) if k < 1 else 16
    out.append(art(m.prims([P([14, 14, 14 + dw, 14 + 14 * k, 14 + dw, 186 - 14 * k, 14, 186], grad("#8aaaba", "#5a7a8a", 0), INK, 3)])))
    out.append(art(socket(192, 100, 16, m)))
    if state >= 1:
        out.append(item(None, 10, m.x(192), m.y(100), m.d(28)))
    return out


M22_ROOM = Map(84, 64, 0.55)
M22_NEAR = Map(185, 56, 1.5)
room_picture(22, [
    wall_cabinet_art(M22_ROOM, 0),
    wall_cabinet_art(M22_ROOM, 2) + [item("obj4_2", 4, M22_ROOM.x(90), M22_ROOM.y(60), M22_ROOM.d(60))],
])
# Item 10 in the socket swings the door open on piece 2 of item 4.
socket_closeup(22, 6, 8, wall_cabinet_art, M22_NEAR, (168, 76, 48), ("obj4_2", 4, 90, 58, 100))
hotspot(22, 6, "L1_m22_1", room_sym="L1_m22_2")


# --- m23: a chest on the floor with a socket in its lid; item 2 opens it on item 13 ---
def floor_chest_art(m, state, t=0.0):
    out = chest_art(m, 0 if state == 0 else (1 if state == 1 else 2), t, tiles=False, color="#8a6a4a")
    if state == 0:
        out.append(art(socket(150, 50, 20, m)))
    return out


M23_ROOM = Map(84, 282, 0.5)
M23_NEAR = Map(200, 110, 1.0)
room_picture(23, [floor_chest_art(M23_ROOM, 0), floor_chest_art(M23_ROOM, 2)])
closeup(23, 6, 8, [1, 2, 8], [
    # "a1": waits for item 2 in the lid's socket
    *on(1, floor_chest_art(M23_NEAR, 0)), hit("hitMc", M23_NEAR.x(120), M23_NEAR.y(20), M23_NEAR.d(60), M23_NEAR.d(60), 1),
    # "a2": item 2 in, the lid lifts
    item(None, 2, M23_NEAR.x(150), M23_NEAR.y(50), 36, 2),
    *[c for i in range(5) for c in on(3 + i, floor_chest_art(M23_NEAR, 1, (i + 1) / 6))],
    *on(2, floor_chest_art(M23_NEAR, 0)),
    # "a3": item 13 in the chest
    *on(8, floor_chest_art(M23_NEAR, 2)), item("obj13_0", 13, M23_NEAR.x(150), M23_NEAR.y(40), 110, 8),
])
hotspot(23, 6, "L1_m23_1", room_sym="L1_m23_2")


# --- m24: the way out, a locked door; item 13 in its lock ends the level ---
def door_art(m, ajar=0.0):
    prims = [R(-14, -14, 228, 388, grad("#e8e0d0", "#b8ab94"), INK, 4, 4), R(0, 0, 200, 360, "#1a1410", INK, 3)]
    dw = 200 * (1 - ajar)
    prims += [P([0, 0, dw, 18 * ajar, dw, 360 - 18 * ajar, 0, 360], grad("#8a4a2a", "#5a2e18", 0), INK, 4)]
    if ajar < 0.5:
        k = dw / 200
        prims += [R(20 * k, 24, 160 * k, 140, None, "#00000040", 3, 4), R(20 * k, 190, 160 * k, 146, None, "#00000040", 3, 4),
                  R(150 * k, 168, 34 * k, 60, BRASS, INK, 2, 6), E(160 * k, 184, 8 * k, 8, BRASS, INK, 2),
                  P([160 * k - 3, 208, 160 * k + 3, 208, 160 * k + 4, 220, 160 * k - 4, 220], DARK, None)]
    prims += [T("EXIT", 40, -52, 120, 30, 22, "#2e7d32", True), R(40, -54, 120, 34, None, "#2e7d32", 3, 6)]
    return m.prims(prims)


M24_ROOM = Map(276, 70, 0.82)
# The thank-you clip: the door swings open, light pours in, and the thanks appear.
_ty = [art(door_art(M24_ROOM, 0.0), 1)]
for f in range(2, 15):
    _ty.append(art(door_art(M24_ROOM, min(1.0, (f - 1) / 12) * 0.92), f))
_ty.append(art(door_art(M24_ROOM, 0.92), (15, 44)))
_ty += [art(M24_ROOM.prims([R(0, 0, 200 * 0.08 + 150, 360, radial("#fffbe0", "#ffe08a00"), None)]), (8, 44))]
for f in range(12, 45):
    k = min(1.0, (f - 11) / 16)
    _ty.append(art([R(0, 0, W, H, "#fff6d0", None)], f, alpha=0.55 * k))
for f in range(22, 45):
    k = min(1.0, (f - 21) / 12)
    _ty.append(art([R(150, 150 + 30 * (1 - k), 400, 150, "#fffdf4", INK, 4, 18),
                    T("Thank you!", 150, 168 + 30 * (1 - k), 400, 60, 44, FONT_INK, True),
                    T("You found the way out.", 150, 234 + 30 * (1 - k), 400, 36, 22, FONT_INK)], f, alpha=k))
_ty += [art(sparkle(190 + 40 * i, 130 + (i % 2) * 200, 12), (28 + 2 * i, 44)) for i in range(8)]
symbol("Thankyoumc", _ty, frames=44, labels=labels_of(("a1", 1), ("a2", 44)))
room_picture(24, [
    [art(door_art(M24_ROOM))],
    [inst("Thankyoumc", "Thankyoumc")],
])


def lock_plate_art(bolt):
    """m24 from near: the lock plate and its bolt (bolt 1 = locked, 0 = drawn back)."""
    return [R(0, 0, W, H, grad("#8a4a2a", "#5a2e18", 0), None),
            R(480, 0, 220, H, grad("#e8e0d0", "#b8ab94", 0), None), R(470, 0, 14, H, "#3a2418", INK, 3),
            R(380, 190, 90 + 70 * bolt, 44, grad(METAL_L, METAL_D), INK, 3, 6),
            R(230, 70, 200, 300, grad("#f0cc60", "#b88a24"), INK, 5, 24), E(260, 100, 10, 10, "#8a6a20", INK, 2),
            E(400, 100, 10, 10, "#8a6a20", INK, 2), E(260, 340, 10, 10, "#8a6a20", INK, 2), E(400, 340, 10, 10, "#8a6a20", INK, 2)]


def keyhole():
    return [E(330, 200, 40, 40, "#2a1e10", INK, 3), P([310, 220, 350, 220, 362, 300, 298, 300], "#2a1e10", INK, 3)]


closeup(24, 6, 10, [1, 2, 10], [
    # "a1": the lock, waiting for item 13
    art(lock_plate_art(1) + keyhole(), 1), hit("hitMc", 280, 150, 100, 160, 1),
    # "a2": item 13 turns in the lock and the bolt draws back
    *[art(lock_plate_art(1 - (i + 1) / 8) + keyhole(), 2 + i) for i in range(8)],
    *[item(None, 13, 330, 230, 90, f) for f in range(2, 11)],
    # "a3": unlocked (the zoom closes and the door opens in the room)
    art(lock_plate_art(0) + keyhole() + shine(330, 230, 120), 10),
])
hotspot(24, 6, "L1_m24_1", room_sym="L1_m24_2")


# --- m25: a keypad of six numbered keys; the right three in a row open its drawer on item 27 ---
def keypad_art(m, state, t=0.0, keys=True):
    prims = [R(0, 0, 200, 260, grad("#8a939b", "#555e66"), INK, 4, 12), R(20, 16, 160, 36, "#1c2a22", INK, 3, 4)]
    out = [art(m.prims(prims))]
    if keys:
        out.append(art(keypad_keys(m)))
    d = 0 if state == 0 else (t if state == 1 else 1.0)
    out.append(art(m.prims([R(40, 226, 120, 24, "#1e2226", INK, 2, 3), R(40, 226 + 26 * d, 120, 24, grad(METAL_L, METAL), INK, 3, 4)])))
    return out


def keypad_keys(m):
    prims = []
    for i in range(6):
        r, c = divmod(i, 3)
        prims += Map(m.x(22 + c * 54), m.y(66 + r * 74), m.d(48) / 64).prims([R(0, 0, 64, 64, grad("#f7f1e4", "#cfc3a6"), INK, 3, 10),
                                                                              T(str(i + 1), 0, 10, 64, 44, 30, FONT_INK, True)])
    return prims


M25_ROOM = Map(452, 96, 0.42)
M25_NEAR = Map(250, 40, 1.35)
symbol("L1_m25_Click", [art(clear_backing(keypad_keys(M25_NEAR)))])
room_picture(25, [
    keypad_art(M25_ROOM, 0),
    keypad_art(M25_ROOM, 2) + [item("obj27_0", 27, M25_ROOM.x(100), M25_ROOM.y(262), M25_ROOM.d(50))],
])
closeup(25, 6, 9, [1, 2, 3, 9], [
    # "a1": the keypad; tapping its keys brings it close
    *on(1, keypad_art(M25_NEAR, 0, keys=False)), inst("ClickMc", "L1_m25_Click", frames=1),
    # "a2": six keys; a key stays pressed while the entry is right so far
    art([R(150, 54, 400, 312, grad("#8a939b", "#555e66"), INK, 4, 16), R(180, 72, 340, 40, "#1c2a22", INK, 3, 6)], 2),
    *[inst("d%d" % (i + 1), "L1_Key%d" % (i + 1), 200 + (i % 3) * 110, 134 + (i // 3) * 110, 2, 1.3) for i in range(6)],
    # "a3": solved, the drawer slides out
    *[c for i in range(5) for c in on(3 + i, keypad_art(M25_NEAR, 1, (i + 1) / 6))],
    *on(8, keypad_art(M25_NEAR, 2)),
    # "a4": item 27 in the drawer
    *on(9, keypad_art(M25_NEAR, 2)), item("obj27_0", 27, M25_NEAR.x(100), M25_NEAR.y(262), 80, 9),
])
hotspot(25, 6, "L1_m25_1", room_sym="L1_m25_2")


# --- m26: a panel with two lamps; item 6 in its socket brings the two switches to life; with
#     both lamps lit its door opens on item 14 ---
def lamp_panel_art(m, state, t=0.0, lamps_lit=False, fuse=None):
    """state 0 shut, 1 door opening by t, 2 open. The lamps are clips except where drawn lit."""
    prims = [R(0, 60, 220, 200, grad("#b0a890", "#7a725c"), INK, 4, 10), R(0, 0, 220, 60, grad("#8a836c", "#5a5444"), INK, 4, 10)]
    out = [art(m.prims(prims))]
    k = 0 if state == 0 else (t if state == 1 else 1.0)
    out.append(art(m.prims([R(20, 80, 120, 160, "#2a261c", INK, 3, 6)])))
    dw = 120 * (1 - k) if k < 1 else 12
    door = [P([20, 80, 20 + dw, 80 + 12 * k, 20 + dw, 240 - 12 * k, 20, 240], grad("#c8c0a8", "#8a836c", 0), INK, 3)]
    if k < 1:
        door.append(R(20 + dw - 16, 150, 8, 24, METAL_D, None))
    out.append(art(m.prims(door)))
    out.append(art(socket(180, 160, 18, m)))
    if lamps_lit if fuse is None else fuse:
        out.append(item(None, 6, m.x(180), m.y(160), m.d(30)))
    if lamps_lit:
        out += [art(Map(m.x(40), m.y(-8), m.d(1)).prims(lamp_art(True))), art(Map(m.x(120), m.y(-8), m.d(1)).prims(lamp_art(True)))]
    return out


def panel_lamps(m, frames):
    return [inst("c1", "L1_Lamp", m.x(40), m.y(-8), frames, m.s), inst("c2", "L1_Lamp", m.x(120), m.y(-8), frames, m.s)]


M26_ROOM = Map(556, 124, 0.5)   # below the window's Close button (x 636.., y ..113)
M26_NEAR = Map(223, 58, 1.2)
room_picture(26, [
    lamp_panel_art(M26_ROOM, 0) + panel_lamps(M26_ROOM, None),
    lamp_panel_art(M26_ROOM, 2, lamps_lit=True) + [item("obj14_0", 14, M26_ROOM.x(80), M26_ROOM.y(160), M26_ROOM.d(80))],
])
closeup(26, 6, 9, [1, 2, 3, 9], [
    # "a1": the shut panel; its socket waits for item 6
    *on(1, lamp_panel_art(M26_NEAR, 0)), *panel_lamps(M26_NEAR, 1),
    hit("hitMc", M26_NEAR.x(156), M26_NEAR.y(136), M26_NEAR.d(48), M26_NEAR.d(48), 1),
    # "a2": item 6 in place; two switches, one per lamp
    art([R(60, 56, 580, 310, grad("#b0a890", "#7a725c"), INK, 4, 16)], 2),
    art(socket(590, 120, 30), 2), item(None, 6, 590, 120, 56, 2),
    *[inst("c%d" % (i + 1), "L1_Lamp", 170 + i * 260, 68, 2, 1.6) for i in range(2)],
    *[inst("d%d" % (i + 1), "L1_Switch", 182 + i * 260, 220, 2, 1.2) for i in range(2)],
    # "a3": both lamps lit, the door opens
    *[c for i in range(5) for c in on(3 + i, lamp_panel_art(M26_NEAR, 1, (i + 1) / 6, lamps_lit=True))],
    *on(8, lamp_panel_art(M26_NEAR, 2, lamps_lit=True)),
    # "a4": item 14 inside
    *on(9, lamp_panel_art(M26_NEAR, 2, lamps_lit=True)), item("obj14_0", 14, M26_NEAR.x(80), M26_NEAR.y(160), 100, 9),
])
hotspot(26, 6, "L1_m26_1", room_sym="L1_m26_2")


# --- m27: a chest whose lid is a lock of 28 tiles; solved, it opens on item 15 ---
M27_ROOM = Map(468, 272, 0.5)
M27_NEAR = Map(200, 110, 1.0)


def tile_chest_art(m, state, t=0.0, tiles=True):
    out = chest_art(m, state, t, tiles=False, color="#5a7a9a")
    if state == 0 and tiles:
        out.append(art(mini_tile_panel(m, 7, 4, 62, 88, 176, 104)))
    return out


symbol("L1_m27_Click", [art(mini_tile_panel(M27_NEAR, 7, 4, 62, 88, 176, 104))])
room_picture(27, [
    tile_chest_art(M27_ROOM, 0),
    tile_chest_art(M27_ROOM, 2) + [item("obj15_0", 15, M27_ROOM.x(150), M27_ROOM.y(50), M27_ROOM.d(90))],
])
closeup(27, 6, 9, [1, 2, 3, 9], [
    # "a1": the chest; its tile lid opens the lock
    *on(1, tile_chest_art(M27_NEAR, 0, tiles=False)), inst("ClickMc", "L1_m27_Click", frames=1),
    # "a2": the lock face, 28 two-faced tiles
    art(tile_panel_face(7, 4, 58, 52, 147, 96), 2), *grid("d", "L1_Tile2", 7, 4, 147, 96, 58, 2),
    # "a3": solved, the lid lifts
    *[c for i in range(5) for c in on(3 + i, tile_chest_art(M27_NEAR, 1, (i + 1) / 6))],
    *on(8, tile_chest_art(M27_NEAR, 2)),
    # "a4": item 15 in the chest
    *on(9, tile_chest_art(M27_NEAR, 2)), item("obj15_0", 15, M27_NEAR.x(150), M27_NEAR.y(40), 110, 9),
])
hotspot(27, 6, "L1_m27_1", room_sym="L1_m27_2")


# =============================================================================================
# The close-up window "InWind": one close-up per item that opens (frames 1..7), the container
# reached through item 26 (frame 8 passes on to 5), and "empty" (closed) on frame 9.
# While open it darkens and covers the room and its arrows and takes their touches.
# =============================================================================================
PANEL = (40, 50, 620, 390)
IN_Y = 20   # the close-ups are drawn for a panel from y 30 and placed this much lower


def window_frame():
    x, y, w, h = PANEL
    return [R(0, 0, W, H, "#1a120ca8", None),
            R(x + 4, y + 8, w, h, "#00000050", None, 0, 22),
            R(x, y, w, h, grad("#fbf3df", "#e8d8b4"), INK, 4, 22),
            R(x + 12, y + 12, w - 24, h - 24, None, "#c8b48a", 2, 16)]


# --- in_1: the tablet (item 7): four stone strips; each turned the right way up shows a row of
#     the tile pattern for the chest in the entrance (m27) ---
def tablet_strip(row, flipped):
    prims = [R(0, 0, 400, 72, grad("#b8b0a0", "#8a8272") if not flipped else grad("#9a9282", "#6e6858"), INK, 3, 10)]
    order = list(reversed(row)) if flipped else row
    x0 = 28 if flipped else 40   # the flipped strip is the upright one turned half a circle
    for i, f in enumerate(order):
        prims += Map(x0 + i * 48, 14, 44 / TILE).prims(tile_face(f))
    # the engraved sun tells which way is up
    sx, sy = (20, 22) if not flipped else (380, 50)
    prims += [E(sx, sy, 9, 9, GOLD, INK, 2)]
    tip = [sx - 6, sy + 12, sx + 6, sy + 12, sx, sy + 22] if not flipped else [sx - 6, sy - 12, sx + 6, sy - 12, sx, sy - 22]
    prims += [P(tip, GOLD, INK, 1)]
    return prims


for _j in range(4):
    _row = ANS_M27[_j * 7:(_j + 1) * 7]
    symbol("L1_TabletTurned%d" % (_j + 1), [art(tablet_strip(_row, True))])
    symbol("L1_TabletPart%d" % (_j + 1), [inst("ClickMc", "L1_TabletTurned%d" % (_j + 1), frames=1),
                                          art(tablet_strip(_row, False), 2)],
           frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
symbol("L1_in_1", [art([R(130, 52, 440, 356, grad("#a8a090", "#6e6858"), INK, 5, 20),
                        R(144, 66, 412, 328, None, "#5a5444", 2, 14)]),
                   *[inst("n%d" % (j + 1), "L1_TabletPart%d" % (j + 1), 150, 76 + j * 80) for j in range(4)]],
       labels=labels_of(("a1", 1)))


# --- in_2: item 1's close-up, the flashlight, standing on its end: its battery lid opens; item 16
#     in the compartment lights it, and its beam shows the order of the six pictures on the
#     workshop shelf (m16) ---
TORCH = Map(350, 288, 4.5, 2.0)   # the flashlight, pointing up (its lens at y 184..207)


def torch_body():
    return TORCH.prims(rot_up(item_prims(1)))


def goal_row(x, y, size):
    out = []
    for i, k in enumerate(SWAP_GOAL):
        out += swap_picture(k, 64, Map(x + i * (size + 8), y, size / 64))
    return out


def torch_beam(k):
    """The beam from the lens up to the lit patch where the pictures show (k 0..1)."""
    a, b = "%02x" % int(0x90 * k), "%02x" % int(0xff * k)
    return [P([290, 188, 410, 188, 560, 100, 140, 100], "#fff6c0" + a, None),
            R(150, 56, 400, 84, "#fffbe0" + b, None, 0, 16)]


# the battery compartment in the body (x 325..375, y 276..366); the lid that covers it
LID = [R(325, 276, 50, 90, grad(METAL_L, METAL), INK, 3, 8), R(340, 284, 20, 8, METAL_D, INK, 2, 3)]
COMPARTMENT = [R(325, 276, 50, 90, "#1d1d24", INK, 3, 8), E(350, 358, 6, 4, "#c9a030", None)]


def battery_in(frames):
    return inst(None, "L1Item16", 350, 322, frames, 1.9, rotation=-90)


symbol("L1_in2_Click", [art(LID)])
symbol("L1_in_2", [
    # "a1": the flashlight in a dim corner; tapping its battery lid opens it
    art([R(62, 42, 576, 366, grad("#55556a", "#2c2c38"), None, 0, 16)], (1, 8)), art(torch_body(), (1, 8)), inst("ClickMc", "L1_in2_Click", frames=1),
    # "a2": the lid is off; the empty compartment waits for item 16
    art(COMPARTMENT + [R(430, 334, 90, 50, grad(METAL_L, METAL), INK, 3, 8), R(471, 349, 8, 20, METAL_D, INK, 2, 3)], (2, 8)),
    hit("hitMc", 300, 266, 100, 110, 2),
    # "a3": item 16 in, the flashlight comes on
    battery_in((3, 8)),
    *[art(torch_beam((f - 2) / 6), f) for f in range(3, 8)],
    *[art(goal_row(174, 72, 52), f, alpha=(f - 2) / 6) for f in range(3, 8)],
    # "a4": the order of the pictures in the beam
    art(torch_beam(1.0), 8), art(goal_row(174, 72, 52), 8),
], frames=8, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3), ("a4", 8)))


# --- in_3: item 11's close-up, the sealed envelope: tapped, its flap opens and item 16 is inside ---
ENVELOPE = Map(350, 236, 8.5, 2.0)


def envelope_art(k):
    """The envelope with its flap opened by k (0 sealed, 1 open)."""
    prims = [R(-24, -15, 48, 30, grad(PAPER, "#e4d4b0"), INK, 2, 2)]
    if k <= 0:
        return ENVELOPE.prims(prims + [P([-24, -15, 0, 4, 24, -15], "#efe3c6", INK, 2),
                                       L([-24, 15, -7, 0], INK, 1.5), L([24, 15, 7, 0], INK, 1.5),
                                       E(0, 4, 6, 6, RED, INK, 1.5)])
    tip = 4 - 25 * k
    prims += [R(-22, -13, 44, 26, "#d8c8a4", None), L([-24, 15, -7, 0], INK, 1.5), L([24, 15, 7, 0], INK, 1.5),
              P([-24, -15, 0, tip, 24, -15], "#efe3c6", INK, 2)]
    if k >= 1:   # the broken seal on the open flap
        prims += [E(-2, -13, 3, 2.5, RED, INK, 1), E(3, -14, 2, 2, RED, INK, 1)]
    return ENVELOPE.prims(prims)


symbol("L1_in3_Click", [art(envelope_art(0))])
symbol("L1_in_3", [
    # "a1": the sealed envelope; tapping it breaks the seal
    inst("ClickMc", "L1_in3_Click", frames=1),
    # "a2": the flap opens
    *[art(envelope_art((i + 1) / 5), 2 + i) for i in range(5)],
    # "a3": item 16 in the open envelope
    art(envelope_art(1), 7), item("obj16_0", 16, 350, 250, 150, 7),
], frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))


# --- in_4: item 18's close-up, the little wooden chest: item 22 in its lock opens it on item 17 ---
CHEST = Map(350, 236, 7.5, 2.0)


def chest18_art(k):
    """The chest with its lid lifted by k (0 shut, 1 open)."""
    c, cd, cl = "#a8743f", "#865c32", "#bd966f"
    prims = [R(-22, -6, 44, 24, grad(c, cd), INK, 2, 2), L([-14, -4, -14, 18], "#75512c", 1.5),
             L([14, -4, 14, 18], "#75512c", 1.5)]
    if k <= 0:
        prims += [P([-22, -6, -22, -14, -14, -20, 14, -20, 22, -14, 22, -6], grad(cl, c), INK, 2),
                  R(-22, -8, 44, 4, BRASS, INK, 1.5)]
    else:
        h = 14 * k   # the lid's inside, seen as the lid swings back
        prims += [R(-21, -9, 42, 4, "#2e1e12", INK, 1), P([-22, -8, 22, -8, 20, -8 - h, -20, -8 - h], "#5a3a1e", INK, 2),
                  P([-20, -8 - h, 20, -8 - h, 16, -10 - h - 6 * (1 - k), -16, -10 - h - 6 * (1 - k)], grad(cl, c), INK, 2),
                  R(-22, -8, 44, 4, BRASS, INK, 1.5)]
    prims += [R(-5, -6, 10, 11, BRASS, INK, 1.5, 2), E(0, -1, 1.6, 2, INK, None), R(-0.6, -1, 1.2, 3, INK, None)]
    return CHEST.prims(prims)


symbol("L1_in_4", [
    # "a1": the lock waits for item 22
    art(chest18_art(0), 1), hit("hitMc", 300, 186, 100, 100, 1),
    # "a2": the key turns and the lid lifts
    *[art(chest18_art(i / 5), 2 + i) for i in range(5)],
    *[item(None, 22, 368, 228, 70, f) for f in range(2, 7)],
    # "a3": item 17 inside
    art(chest18_art(1), 7), item("obj17_0", 17, 350, 150, 120, 7),
], frames=7, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 7)))
SYMBOLS["L1_in_4"]["children"].sort(key=lambda c: 1 if c.get("symbol", "").startswith("L1Item") else 0)


# --- in_5: the container (item 4, or item 26): three pieces of item 4 on the left, then three
#     pieces of item 3 on the right; complete, its drawer gives the three pieces of item 5 ---
def container_art(four_done, three_done, drawer):
    prims = [R(90, 60, 520, 340, grad("#6a7a8a", "#3e4a56"), INK, 5, 20),
             R(110, 80, 230, 200, "#2c3440", INK, 3, 12), R(360, 80, 230, 200, "#2c3440", INK, 3, 12),
             R(200, 296, 300, 90, "#1c2228", INK, 3, 8)]
    if not drawer:
        prims += [R(200, 296, 300, 90, grad(METAL_L, METAL), INK, 3, 8), R(320, 330, 60, 16, METAL_D, INK, 2, 6)]
    return prims


def container_marks(sym, x0, frames):
    return [inst("same%d" % (i + 1), sym, x0 + 20 + i * 65, 150, frames) for i in range(3)]


symbol("L1_in_5", [
    # "a1": three sockets on the left take the pieces of item 4
    art(container_art(False, False, False), 1), *container_marks("L1_MarkPiece4", 115, 1),
    hit("hitMc", 110, 80, 230, 200, 1),
    # "a2": item 4 complete; three sockets on the right take the pieces of item 3
    art(container_art(True, False, False), 2), item(None, 4, 225, 180, 150, 2),
    *container_marks("L1_MarkPiece3", 365, 2), hit("hitMc1", 360, 80, 230, 200, 2),
    # "a3": items 4 and 3 complete; the drawer holds the three pieces of item 5
    art(container_art(True, True, True), 3), item(None, 4, 225, 180, 150, 3), item(None, 3, 475, 180, 150, 3),
    *[item("obj5_%d" % (i + 1), 5, 260 + i * 90, 342, 76, 3) for i in range(3)],
], frames=3, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 3)))


# --- in_6: item 8's close-up, the wooden case with three holes for items 19, 20 and 21; complete,
#     it shows the numbers of the keypad by the door (m25): 2, 4, 6 ---
def board_art(filled, reveal=0.0):
    prims = [R(100, 70, 500, 320, grad(WOOD_L, WOOD_D), INK, 5, 22), R(122, 92, 456, 276, WOOD, None, 0, 14)]
    for cx in (220, 350, 480):
        prims += [E(cx, 170, 48, 48, "#3a2412", INK, 3), E(cx, 170, 40, 40, radial("#1d1208", "#4a2e16"), None)]
    if reveal > 0:
        prims += [R(180, 250, 340, 100, "#f6eedb", INK, 3, 10), T("2   4   6", 180, 266, 340, 70, 52, FONT_INK, True)]
    return prims


symbol("L1_in_6", [
    # the case on every frame; the numbers on the last
    art(board_art(0), (1, 13)), art(board_art(3, 1.0), 14),
    # "a1": the left hole waits for item 19; "a2": it settles
    hit("hitMc", 170, 120, 100, 100, 1), *[art(shine(220, 170, 50 + 15 * i), 2 + i) for i in range(3)],
    # "a3": the middle hole waits for item 20; "a4": it settles
    hit("hitMc1", 300, 120, 100, 100, 5), *[art(shine(350, 170, 50 + 15 * i), 6 + i) for i in range(3)],
    # "a5": the right hole waits for item 21; "a6": it settles and the numbers appear
    hit("hitMc2", 430, 120, 100, 100, 9), *[art(shine(480, 170, 50 + 15 * i), 10 + i) for i in range(4)],
    item(None, 19, 220, 170, 70, (2, 14)), item(None, 20, 350, 170, 70, (6, 14)), item(None, 21, 480, 170, 70, (10, 14)),
], frames=14, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 5), ("a4", 6), ("a5", 9), ("a6", 10), ("a7", 14)))
SYMBOLS["L1_in_6"]["children"].sort(key=lambda c: 1 if c.get("symbol", "").startswith("L1Item") else 0)


# --- in_7: item 15's close-up, the blue book: tapped, it opens on item 23 ---
BOOK = Map(350, 226, 6.6, 2.0)


def open_book():
    prims = [R(112, 84, 476, 290, grad("#658bbf", "#3f6fb0", 0), INK, 4, 12),
             R(128, 96, 218, 266, grad(PAPER, "#eadcbc", 0), INK, 2, 4),
             R(354, 96, 218, 266, grad("#eadcbc", PAPER, 0), INK, 2, 4), L([350, 96, 350, 362], "#284872", 6)]
    for i in range(7):
        y = 130 + i * 30
        prims.append(L([150, y, 326 - (40 if i == 6 else 0), y], "#b8a888", 3))
    return prims


symbol("L1_in7_Click", [art(BOOK.prims(item_prims(15)))])
symbol("L1_in_7", [
    # "a1": the closed book; tapping it opens it
    inst("ClickMc", "L1_in7_Click", frames=1),
    # "a2": item 23 on its open pages
    art(open_book(), 2), item("obj23_0", 23, 463, 228, 120, 2),
], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))

symbol("L1_InWind", [art(window_frame(), (1, 8))] +
       [inst("in_%d" % k, "L1_in_%d" % k, 0, IN_Y, frames=k) for k in range(1, 8)],
       frames=9, labels=labels_of(*[("a%d" % k, k) for k in range(1, 9)], ("empty", 9)))


# =============================================================================================
# The six views and the scene
# =============================================================================================
def potted_plant(x, y):
    prims = [R(x, y + 50, 46, 54, grad("#c26a3a", "#8a4424"), INK, 3, 4)]
    for a in (-40, -15, 10, 35):
        prims.append(P([x + 23, y + 54, x + 23 + a - 8, y - 18 + abs(a), x + 23 + a + 8, y - 18 + abs(a)], GREEN, "#2f5a24", 2))
    return prims


def wall_picture(x, y, w, h, sky="#a8d0e8"):
    return [R(x, y, w, h, grad(WOOD_L, WOOD_D), INK, 3, 4), R(x + 8, y + 8, w - 16, h - 16, grad(sky, "#e8f0d8"), INK, 2),
            P([x + 8, y + h - 8, x + w * 0.4, y + h * 0.45, x + w * 0.6, y + h * 0.65, x + w * 0.75, y + h * 0.5, x + w - 8, y + h - 8], "#6a9a5a", None)]


def window_decor(x, y, w, h):
    return [R(x, y, w, h, "#f4f0e4", INK, 3, 4), R(x + 10, y + 10, w - 20, h - 20, grad("#a8d8f0", "#e8f4fa"), INK, 2),
            L([x + w / 2, y + 10, x + w / 2, y + h - 10], "#f4f0e4", 6), L([x + 10, y + h / 2, x + w - 10, y + h / 2], "#f4f0e4", 6)]


def ceiling_lamp(x):
    return [L([x, 0, x, 40], INK, 2), P([x - 30, 62, x + 30, 62, x + 16, 40, x - 16, 40], "#e8d080", INK, 2),
            E(x, 64, 10, 5, LAMP_ON, None)]


def rug(cx, cy, rx, color):
    return [E(cx, cy, rx, 18, color, INK, 3), E(cx, cy, rx - 22, 11, None, "#e8c080", 2)]


VIEW_DECOR = {
    1: lambda: rug(300, 414, 130, "#a8463c") + potted_plant(586, 268),
    2: lambda: wall_picture(130, 66, 120, 86) + rug(370, 414, 140, "#4a6a8a") +
    [R(80, 290, 170, 16, grad(WOOD_L, WOOD_D), INK, 3, 4), R(96, 306, 14, 66, WOOD_D, INK, 2), R(220, 306, 14, 66, WOOD_D, INK, 2)],
    3: lambda: ceiling_lamp(350) + window_decor(520, 60, 110, 120) + rug(350, 414, 150, "#6a4a8a"),
    4: lambda: [R(230, 40, 60, 60, "#fbf6ea", INK, 3, 30), L([260, 70, 260, 50], INK, 3), L([260, 70, 274, 76], INK, 3)] +
    rug(330, 414, 120, "#8a6a3a"),
    5: lambda: wall_picture(440, 280, 90, 70, "#f0c8b0") + rug(340, 414, 130, "#8a3a5a") + potted_plant(596, 268),
    6: lambda: ceiling_lamp(560) + rug(350, 418, 110, "#3a6a6a") + [R(248, 372, 204, 10, "#5a3a22", None)],
}

# Hotspots of each view, bottom first. In view 6 the exit door m24 lies on top, so that the
# thank-you clip in its room picture plays above the rest of the room.
VIEW_HOTSPOTS = {1: [4, 3, 2, 5, 1], 2: [6, 7, 8, 9, 10], 3: [11, 12, 13], 4: [14, 15, 16, 17],
                 5: [18, 19, 20, 21], 6: [22, 23, 25, 26, 27, 24]}
LOOSE = {1: ("obj24_0", 24, 300, 398, 54), 5: ("obj25_0", 25, 548, 400, 50)}

for _v in range(1, 7):
    ch = [art(room_wall(_v) + VIEW_DECOR[_v]())]
    for _k in VIEW_HOTSPOTS[_v]:
        ch.append(inst("m%d" % _k, "L1_m%d" % _k))
    if _v in LOOSE:
        nm, n, cx, cy, sz = LOOSE[_v]
        ch.append(art(shadow_under(cx - sz / 2, cy + sz / 2 - 4, sz)))
        ch.append(item(nm, n, cx, cy, sz))
    symbol("L1_View%d" % _v, ch)

# The scene: one view per frame ("a1".."a6", no other labels); the arrows, the close-up window
# and its Close button are one instance each across all six frames. The window lies above the
# arrows (it covers them while open); Close lies above the window.
ARROW = 56
# Close sits on the window's top right corner, below the countdown and score (x 596..700, y 0..48)
# and above the Right arrow (y 200), clear of every hotspot of the six views.
CLOSE_XY = (636, 54)
symbol("LevelMClip4", [
    *[inst("Clip%d" % v, "L1_View%d" % v, frames=v) for v in range(1, 7)],
    inst("RightBtn", "L1_BtnRight", W - ARROW - 6, 200, (1, 6)),
    inst("LeftBtn", "L1_BtnLeft", 6, 200, (1, 6)),
    inst("UpBtn", "L1_BtnUp", (W - ARROW) / 2, 8, (1, 6), visible=False),
    inst("DownBtn", "L1_BtnDown", (W - ARROW) / 2, 372, (1, 6), visible=False),
    inst("InWind", "L1_InWind", frames=(1, 6)),
    inst("CloseBtn", "L1_BtnClose", CLOSE_XY[0], CLOSE_XY[1], (1, 6), visible=False),
], frames=6, labels=labels_of(*[("a%d" % v, v) for v in range(1, 7)]))


# ---------------------------------------------------------------------------------------------
def tidy(o):
    """Whole numbers without ".0", others to two decimals (stable output)."""
    if isinstance(o, float):
        o = round(o, 2)
        return int(o) if o == int(o) else o
    if isinstance(o, list):
        return [tidy(v) for v in o]
    if isinstance(o, dict):
        return {k: tidy(v) for k, v in o.items()}
    return o


def main():
    for name in list(SYMBOLS):
        SYMBOLS[name] = tidy(SYMBOLS[name])
    for name, s in SYMBOLS.items():
        for c in s["children"]:
            fr = c.get("frames")
            if fr:
                assert 1 <= fr[0] <= fr[1] <= s["frames"], (name, c.get("name"), fr, s["frames"])
    # one symbol key per line and one child per line: short and easy to diff
    parts = []
    for k in sorted(SYMBOLS):
        s = SYMBOLS[k]
        head = ",\n".join("   %s: %s" % (json.dumps(key), json.dumps(val, separators=(",", ":")))
                          for key, val in s.items() if key != "children")
        kids = ",\n".join("    " + json.dumps(c, separators=(",", ":")) for c in s["children"])
        parts.append("  %s: {\n%s,\n   \"children\": [\n%s\n   ]\n  }" % (json.dumps(k), head, kids))
    text = "{\n \"symbols\": {\n" + ",\n".join(parts) + "\n }\n}"
    json.loads(text)
    out = sys.argv[1] if len(sys.argv) > 1 else OUT
    with open(out, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    print("wrote %s: %d symbols" % (out, len(SYMBOLS)))


if __name__ == "__main__":
    main()
