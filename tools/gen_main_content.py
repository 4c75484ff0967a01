#!/usr/bin/env python3
"""Writes content/main.json (the main timeline "MainTimeline" and the shell's screens) and
content/items.json (one drawing per inventory item of the four levels).

Run from anywhere:  python3 tools/gen_main_content.py
Standard library only; the output is deterministic (same script, same bytes).

items.json holds "L<level>Item<n>" for every item of every level (27, 29, 18 and 43 items). Each is
drawn centred on its origin inside a 56 by 56 box, and is the one drawing of that item: the strip's
icon, the dragged copy and the level scenes' close-ups all place it. ITEMS below says what each
item is, so a level's scene can draw the room around the same object.

Screen layout (800 by 480 units):
  - the scene: x 0..700 (placed by code in the holder MCClip at 0, 0);
  - the inventory strip: x 700..800. Its scroll buttons Up_Arr / Down_Arr sit side by side on top
    (y 0..50), the page of five slots below (y 50..449; slot nn0 at stage 746, 86, slots 79.8 apart),
    the debug texts f1..f4 in the footer (y 452..480);
  - during play the top of the scene is shared with the shell: the level panel's small bar
    (Home, Hint, Rate) at x 0..236, y 0..48, and the countdown and score at x 596..700, y 0..48;
  - the bottom 50 units hold nothing a player must tap.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.normpath(os.path.join(HERE, "..", "content"))

STAGE_W, STAGE_H = 800, 480
SCENE_W = 700

# ---------------------------------------------------------------------------------------------
# Palette (the same family as the level scenes: ink outlines, wood, brass, paper)
# ---------------------------------------------------------------------------------------------
INK = "#3a2a1e"
WOOD, WOOD_D, WOOD_L = "#a8743f", "#6e4726", "#cf9a60"
METAL, METAL_D, METAL_L = "#a9b2ba", "#5f6972", "#dde3e8"
BRASS, BRASS_D = "#d6a63a", "#8a6a2a"
PAPER, PAPER_D = "#f6eedb", "#e4d4b0"
RED, ORANGE, GOLD = "#c4473a", "#e08a2e", "#e8c040"
GREEN, TEAL, BLUE, PURPLE = "#5c9a4e", "#2f8a8f", "#3f6fb0", "#8a5bb0"
NIGHT, NIGHT2, NIGHT3 = "#1e2640", "#2d3a60", "#46598a"
GLASS = "#bfe3ef"
WHITE = "#ffffff"
SHADE = "#00000055"
DIM = "#140e0acc"          # the veil behind a dialog
DOOR_COLOURS = {1: ("#c4473a", "#8e2f26"), 2: ("#5c9a4e", "#3c6b32"),
                3: ("#3f6fb0", "#2a4c7c"), 4: ("#8a5bb0", "#5f3c7c")}


def r1(v):
    """One decimal at most, so that the JSON is short and stable."""
    v = round(float(v), 1)
    return int(v) if v == int(v) else v


# ---------------------------------------------------------------------------------------------
# Drawing primitives
# ---------------------------------------------------------------------------------------------
def _paint(p, fill, stroke, width):
    if fill is not None:
        p["fill"] = fill
    if stroke is not None:
        p["stroke"] = stroke
        p["width"] = r1(width)
    return p


def R(x, y, w, h, fill=None, stroke=INK, width=2, radius=0):
    p = {"rect": [r1(x), r1(y), r1(w), r1(h)]}
    if radius:
        p["radius"] = r1(radius)
    return _paint(p, fill, stroke, width)


def E(cx, cy, rx, ry, fill=None, stroke=INK, width=2):
    return _paint({"ellipse": [r1(cx), r1(cy), r1(rx), r1(ry)]}, fill, stroke, width)


def P(pts, fill=None, stroke=INK, width=2):
    return _paint({"poly": [r1(v) for v in pts]}, fill, stroke, width)


def L(pts, stroke=INK, width=2):
    return {"line": [r1(v) for v in pts], "stroke": stroke, "width": r1(width)}


def T(text, x, y, w, h, size=18, color=INK, bold=False, align="center"):
    return {"text": text, "box": [r1(x), r1(y), r1(w), r1(h)], "size": r1(size), "bold": bold,
            "color": color, "align": align}


def TC(text, cx, cy, w, size=18, color=INK, bold=False, align="center"):
    """One line of text whose capitals are centred on (cx, cy) (the renderer aligns text to the top)."""
    return T(text, cx - w / 2, cy - 2 - 0.58 * size, w, size * 1.3 + 4, size, color, bold, align)


def lin(c1, c2, angle=90):
    return {"linear": [c1, c2], "angle": angle}


def rad(c1, c2):
    return {"radial": [c1, c2]}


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
# Symbols and children
# ---------------------------------------------------------------------------------------------
class Library:
    def __init__(self):
        self.symbols = {}

    def add(self, name, children, frames=1, labels=None, stopped=None, mask=None):
        assert name not in self.symbols, name
        s = {}
        if frames != 1:
            s["frames"] = frames
        if labels:
            s["labels"] = dict(labels)
        if stopped is not None:
            s["stopped"] = stopped
        if mask is not None:
            s["mask"] = [r1(v) for v in mask]
        s["children"] = children
        self.symbols[name] = s
        return name

    def write(self, path):
        """One symbol per block and one child per line: compact, and readable in a diff."""
        def dump(v):
            return json.dumps(v, ensure_ascii=False, separators=(",", ":"))

        out = ['{"symbols": {']
        names = list(self.symbols)
        for i, name in enumerate(names):
            s = self.symbols[name]
            head = {k: v for k, v in s.items() if k != "children"}
            line = " %s: {" % dump(name) + "".join("%s: %s, " % (dump(k), dump(v)) for k, v in head.items())
            kids = s["children"]
            if not kids:
                out.append(line + '"children": []}' + ("," if i + 1 < len(names) else ""))
                continue
            out.append(line + '"children": [')
            for j, c in enumerate(kids):
                out.append("  " + dump(c) + ("," if j + 1 < len(kids) else ""))
            out.append(" ]}" + ("," if i + 1 < len(names) else ""))
        out.append("}}")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")


def span(c, frames):
    if frames is not None:
        c["frames"] = [frames, frames] if isinstance(frames, int) else [frames[0], frames[1]]
    return c


def art(prims, frames=None, alpha=None):
    c = {"draw": prims}
    if alpha is not None:
        c["alpha"] = r1(alpha) if alpha not in (0, 1) else alpha
    return span(c, frames)


def inst(symbol, name=None, x=0, y=0, frames=None, scale=None, scale_y=None, rotation=None,
         visible=None, mouse=None, alpha=None):
    c = {}
    if name:
        c["name"] = name
    c["symbol"] = symbol
    if x:
        c["x"] = r1(x)
    if y:
        c["y"] = r1(y)
    if scale is not None:
        c["scaleX"] = r1(scale) if abs(scale - round(scale, 1)) < 1e-9 else round(scale, 4)
        sy = scale if scale_y is None else scale_y
        c["scaleY"] = r1(sy) if abs(sy - round(sy, 1)) < 1e-9 else round(sy, 4)
    if rotation:
        c["rotation"] = r1(rotation)
    if alpha is not None:
        c["alpha"] = alpha
    if visible is not None:
        c["visible"] = visible
    if mouse is not None:
        c["mouseEnabled"] = mouse
    return span(c, frames)


def textfield(name, text, x, y, w, h, size=18, color=INK, bold=False, align="left", frames=None,
              mouse=False):
    c = {"name": name, "text": {"text": text, "w": r1(w), "h": r1(h), "size": r1(size), "color": color,
                                "align": align, "bold": bold}}
    if x:
        c["x"] = r1(x)
    if y:
        c["y"] = r1(y)
    if mouse is not None:
        c["mouseEnabled"] = mouse
    return span(c, frames)


MAIN = Library()
ITEMS = Library()

# =============================================================================================
# Items: one drawing per item, centred on (0, 0), inside -28..28
# =============================================================================================
def lighten(c, k=0.45):
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return "#%02x%02x%02x" % (int(r + (255 - r) * k), int(g + (255 - g) * k), int(b + (255 - b) * k))


def darken(c, k=0.35):
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    return "#%02x%02x%02x" % (int(r * (1 - k)), int(g * (1 - k)), int(b * (1 - k)))


def d_key(c=BRASS, big=False):
    s = 1.15 if big else 1.0
    return [
        E(-14 * s, 0, 11 * s, 11 * s, lin(lighten(c), c), INK, 2),
        E(-14 * s, 0, 4.5 * s, 4.5 * s, PAPER, INK, 1.5),
        R(-4 * s, -3.5 * s, 30 * s, 7 * s, lin(lighten(c), c), INK, 2, 2),
        R(14 * s, 3 * s, 5 * s, 8 * s, c, INK, 1.5),
        R(21 * s, 3 * s, 4 * s, 6 * s, c, INK, 1.5),
        L([-22 * s, -5 * s, -16 * s, -9 * s], "#ffffffaa", 2),
    ]


def d_coin(c=GOLD, mark="star", cy=0, r=21):
    k = r / 21.0
    out = [E(0, cy + 2, r, r, darken(c, 0.3), None), E(0, cy, r, r, rad(lighten(c, 0.6), c), INK, 2),
           E(0, cy, 16 * k, 16 * k, None, darken(c, 0.25), 1.5)]
    if mark == "star":
        out.append(P(star_pts(0, cy, 10 * k, 4.2 * k), darken(c, 0.2), None))
    elif mark == "sun":
        out.append(E(0, cy, 6 * k, 6 * k, darken(c, 0.15), None))
        for i in range(8):
            a = math.radians(45 * i)
            out.append(L([8 * k * math.cos(a), cy + 8 * k * math.sin(a), 13 * k * math.cos(a), cy + 13 * k * math.sin(a)],
                         darken(c, 0.2), 2))
    elif mark == "moon":
        out += [E(0, cy, 10 * k, 10 * k, darken(c, 0.25), None), E(4 * k, cy - 3 * k, 9 * k, 9 * k, lighten(c, 0.35), None)]
    return out


def d_gem(c=BLUE):
    l, d = lighten(c, 0.5), darken(c, 0.3)
    return [
        P([-20, -6, -10, -18, 10, -18, 20, -6, 0, 22], c, INK, 2),
        P([-20, -6, 20, -6, 0, 22], d, None),
        P([-10, -18, -4, -6, 4, -6, 10, -18], l, None),
        L([-20, -6, 20, -6], INK, 1.5),
        L([-4, -6, 0, 22, 4, -6], INK, 1),
        P([-20, -6, -10, -18, 10, -18, 20, -6, 0, 22], None, INK, 2),
    ]


def d_marble(c=RED):
    return [E(0, 3, 17, 17, "#00000030", None), E(0, 0, 17, 17, rad(lighten(c, 0.55), c), INK, 2),
            E(-6, -7, 5, 3.5, "#ffffffcc", None)]


def d_bulb():
    return [
        E(0, -6, 16, 17, rad("#fffbe0", "#f3d560"), INK, 2),
        R(-8, 8, 16, 6, "#f3d560", None),
        R(-9, 10, 18, 12, lin(METAL_L, METAL_D, 0), INK, 2, 2),
        L([-9, 14, 9, 14], INK, 1.5), L([-9, 18, 9, 18], INK, 1.5),
        R(-4, 22, 8, 4, INK, None, 0, 2),
        L([-5, -4, -2, -10, 2, -4, 5, -10], "#b07a1a", 1.5),
        E(-7, -12, 4, 3, "#ffffffb0", None),
    ]


def d_battery():
    return [
        R(-22, -11, 40, 22, lin("#5a5a66", "#2c2c36"), INK, 2, 4),
        R(-22, -11, 14, 22, lin("#f0c040", "#c08a20"), INK, 2, 4),
        R(18, -5, 5, 10, METAL, INK, 1.5, 1),
        L([2, -5, 2, 5], WHITE, 2.5), L([-3, 0, 7, 0], WHITE, 2.5),
    ]


def d_gear(c=BRASS):
    return [P(gear_pts(0, 2, 23, 17, 10), "#00000030", None),
            P(gear_pts(0, 0, 23, 17, 10), lin(lighten(c), c), INK, 2),
            E(0, 0, 9, 9, darken(c, 0.2), INK, 2), E(0, 0, 4, 4, PAPER, INK, 1.5)]


def d_star(c=GOLD):
    return [P(star_pts(0, 2, 24, 10), "#00000030", None), P(star_pts(0, 0, 24, 10), lin(lighten(c), c), INK, 2),
            P(star_pts(0, 0, 12, 5), lighten(c, 0.6), None)]


def d_heart(c=RED):
    return [P(heart_pts(0, 3, 1.35), "#00000030", None), P(heart_pts(0, 0, 1.35), rad(lighten(c, 0.5), c), INK, 2),
            E(-8, -7, 4, 3, "#ffffffaa", None)]


def d_book(c=BLUE):
    return [
        R(-16, -22, 34, 44, PAPER_D, INK, 2, 3),
        R(-20, -24, 34, 44, lin(lighten(c, 0.2), c, 0), INK, 2, 3),
        R(-16, -24, 4, 44, darken(c), None),
        R(-8, -12, 18, 8, PAPER, INK, 1.5, 1),
        L([14, -20, 14, 18], PAPER, 1.5),
    ]


def d_envelope():
    return [R(-24, -15, 48, 30, lin(PAPER, PAPER_D), INK, 2, 2), L([-24, -15, 0, 4, 24, -15], INK, 2),
            L([-24, 15, -7, 0], INK, 1.5), L([24, 15, 7, 0], INK, 1.5), E(0, 4, 6, 6, RED, INK, 1.5)]


def d_screwdriver():
    return [
        P([-24, -4, -6, -7, -6, 7, -24, 4], lin("#e06050", RED), INK, 2),
        L([-20, -2, -9, -3], "#ffffff88", 2),
        R(-6, -3, 24, 6, lin(METAL_L, METAL_D), INK, 1.5),
        P([18, -3, 25, -1.5, 25, 1.5, 18, 3], METAL_D, INK, 1.5),
    ]


def d_wrench():
    hole = "#efe3c6"
    return [L([-15, 15, 15, -15], INK, 10), L([-15, 15, 15, -15], METAL_L, 6),
            E(-16, 16, 9, 9, METAL, INK, 2), E(-16, 16, 4, 4, hole, INK, 1.5),
            E(16, -16, 10, 10, METAL, INK, 2), P(circle_pts(16, -16, 5, 6, 0), hole, INK, 1.5),
            L([-8, 4, 4, -8], "#ffffff90", 1.5)]


def d_hammer():
    return [R(-3, -8, 7, 32, lin(WOOD_L, WOOD, 0), INK, 2, 2),
            R(-18, -20, 36, 13, lin(METAL_L, METAL_D), INK, 2, 2), R(14, -20, 5, 13, METAL_D, INK, 1.5)]


def d_fuse():
    return [R(-16, -8, 32, 16, "#d8eef4b0", INK, 2, 6), L([-12, 0, -4, -4, 4, 4, 12, 0], ORANGE, 1.5),
            R(-24, -9, 9, 18, lin(METAL_L, METAL_D), INK, 2, 2), R(15, -9, 9, 18, lin(METAL_L, METAL_D), INK, 2, 2)]


def d_candle():
    return [R(-8, -6, 16, 28, lin(PAPER, "#e8d8b8", 0), INK, 2, 2), E(0, -6, 8, 2.5, "#fff8e8", INK, 1.5),
            L([0, -8, 0, -12], INK, 1.5), P([0, -26, 5, -15, 0, -11, -5, -15], "#ffb030", "#c05a10", 1.2),
            E(0, -15, 2, 3, "#fff4a0", None), R(-14, 20, 28, 5, BRASS, INK, 1.5, 2)]


def d_flashlight():
    return [R(-22, -7, 28, 14, lin("#7a8590", "#3c434a"), INK, 2, 3), P([6, -7, 18, -13, 18, 13, 6, 7],
            lin(METAL_L, METAL), INK, 2), R(18, -14, 5, 28, GLASS, INK, 2, 2), R(-12, -9, 6, 3, RED, INK, 1),
            L([-18, -3, 2, -3], "#ffffff66", 2)]


def d_lens():
    return [L([10, 10, 23, 23], WOOD_D, 7), L([10, 10, 23, 23], WOOD, 4),
            E(-4, -4, 17, 17, "#d6eef6a0", INK, 2), E(-4, -4, 14, 14, None, BRASS, 3),
            L([-12, -11, -6, -15], "#ffffffcc", 2.5)]


def d_oilcan():
    return [P([-18, 20, -18, -2, -10, -12, 6, -12, 12, -2, 12, 20], lin("#d24a3a", "#8e2f26", 0), INK, 2),
            P([12, 4, 25, -16, 27, -14, 14, 10], METAL, INK, 1.5), R(-6, -18, 8, 6, METAL_D, INK, 1.5),
            L([-14, 0, -14, 16], "#ffffff55", 2)]


def d_chest(c=WOOD):
    return [R(-22, -6, 44, 24, lin(c, darken(c, 0.2)), INK, 2, 2),
            P([-22, -6, -22, -14, -14, -20, 14, -20, 22, -14, 22, -6], lin(lighten(c, 0.25), c), INK, 2),
            R(-22, -8, 44, 4, BRASS, INK, 1.5), R(-5, -6, 10, 11, BRASS, INK, 1.5, 2), E(0, 0, 1.6, 2, INK, None),
            L([-14, -4, -14, 18], darken(c, 0.3), 1.5), L([14, -4, 14, 18], darken(c, 0.3), 1.5)]


def d_tablet():
    out = [R(-20, -24, 40, 48, lin("#b9b2a4", "#8b8476"), INK, 2, 6)]
    cells = [(-9, -12), (9, -12), (-9, 10), (9, 10)]
    out.append(L([0, -20, 0, 20], "#6f6a60", 1.5))
    out.append(L([-16, -1, 16, -1], "#6f6a60", 1.5))
    out.append(E(cells[0][0], cells[0][1], 5, 5, None, INK, 2))
    out.append(P([9, -18, 15, -7, 3, -7], None, INK, 2))
    out.append(R(-14, 5, 10, 10, None, INK, 2))
    out.append(P(star_pts(9, 10, 6.5, 2.8), None, INK, 1.8))
    return out


def d_tray():
    """Level 1's container (item 26): a tray with three sockets (the icon puts its marks on them)."""
    out = [E(0, 6, 26, 16, "#00000030", None), E(0, 2, 26, 16, lin(WOOD_L, WOOD_D), INK, 2),
           E(0, 0, 22, 12, WOOD, None)]
    for sx in TRAY_SOCKETS:
        out.append(E(sx, 0, 6, 5, "#4a3018", INK, 1))
    return out


TRAY_SOCKETS = (-13, 0, 13)


def d_case():
    """A small wooden case with three round holes."""
    out = [R(-24, -14, 48, 28, lin(WOOD_L, WOOD_D), INK, 2, 4), R(-20, -10, 40, 20, WOOD, None, 0, 3)]
    for x in (-12, 0, 12):
        out.append(E(x, 0, 5, 5, "#3a2412", INK, 1.2))
    return out


def d_crank():
    return [L([-18, 14, -18, -12, 14, -12], METAL_D, 8), L([-18, 14, -18, -12, 14, -12], METAL_L, 4),
            R(10, -18, 8, 22, lin(RED, "#8e2f26", 0), INK, 2, 3), E(-18, 16, 6, 6, METAL_D, INK, 2)]


def d_cup(c=TEAL):
    return [P([-16, -14, 14, -14, 10, 16, -12, 16], lin(lighten(c), c, 0), INK, 2),
            E(18, 0, 8, 9, None, INK, 4), E(18, 0, 8, 9, None, lighten(c), 2),
            E(-1, -14, 15, 3, darken(c), INK, 1.5), R(-16, 16, 30, 4, darken(c), INK, 1.5, 2)]


def d_bottle(c=GREEN):
    return [P([-6, -22, 6, -22, 6, -10, 13, -2, 13, 22, -13, 22, -13, -2, -6, -10],
              lin(lighten(c, 0.3), darken(c, 0.2), 0), INK, 2),
            R(-7, -27, 14, 6, WOOD, INK, 1.5, 2), R(-10, 2, 20, 12, PAPER, INK, 1.5),
            L([-8, -2, -8, 18], "#ffffff66", 2)]


def d_scroll():
    return [R(-16, -18, 32, 36, lin(PAPER, PAPER_D), INK, 2), E(-16, 0, 5, 19, PAPER_D, INK, 2),
            E(16, 0, 5, 19, PAPER_D, INK, 2), L([-9, -8, 9, -8], "#8a7a5a", 1.5), L([-9, -1, 9, -1], "#8a7a5a", 1.5),
            L([-9, 6, 5, 6], "#8a7a5a", 1.5), R(-3, 12, 6, 10, RED, None)]


def d_feather():
    return [P([-20, 22, -4, -6, 14, -24, 8, -2, -8, 14], lin("#f4f4f0", "#b8c4cc", 0), INK, 2),
            L([-22, 24, 12, -20], "#8a7a5a", 2), L([-6, 4, 4, 6], "#b8c4cc", 1.2), L([0, -6, 8, -4], "#b8c4cc", 1.2)]


def d_leaf(c=GREEN):
    return [P([-20, 20, -18, -4, -2, -18, 22, -22, 16, 2, 2, 16], lin(lighten(c, 0.3), c, 0), INK, 2),
            L([-20, 20, 14, -14], darken(c), 1.8), L([-6, 6, -8, -6], darken(c), 1.2), L([2, -2, 10, 0], darken(c), 1.2)]


def d_shell():
    out = [P([-22, 12, -20, -4, -10, -16, 0, -20, 10, -16, 20, -4, 22, 12, 0, 18], lin("#fbe6d6", "#e8a88a"), INK, 2)]
    for x in (-12, -5, 2, 9, 16):
        out.append(L([0, 16, x * 1.2, -12 + abs(x) * 0.5], "#c07a5a", 1.3))
    return out


def d_mushroom():
    return [R(-6, 0, 12, 20, lin(PAPER, PAPER_D, 0), INK, 2, 4),
            P([-22, 2, -18, -12, -6, -20, 6, -20, 18, -12, 22, 2], lin("#e05a48", RED), INK, 2),
            E(-8, -10, 3, 3, WHITE, None), E(6, -13, 4, 3, WHITE, None), E(13, -4, 2.5, 2.5, WHITE, None)]


def d_apple():
    return [E(0, 4, 19, 18, rad("#f08070", RED), INK, 2), L([0, -12, 2, -22], WOOD_D, 3),
            P([3, -16, 14, -22, 10, -12], GREEN, INK, 1.5), E(-8, -3, 4, 3, "#ffffff99", None)]


def d_bell(c=BRASS):
    return [P([-18, 14, -14, 6, -12, -10, -6, -17, 6, -17, 12, -10, 14, 6, 18, 14], lin(lighten(c), c, 0), INK, 2),
            R(-20, 13, 40, 5, darken(c, 0.2), INK, 1.5, 2), E(0, 21, 4, 4, darken(c, 0.3), INK, 1.5),
            E(0, -20, 4, 3, None, INK, 2)]


def d_ring(c=GOLD):
    return [E(0, 6, 18, 14, None, INK, 7), E(0, 6, 18, 14, None, c, 4),
            P([-8, -8, 0, -20, 8, -8, 0, -2], lin("#d8f0ff", "#58a0d0"), INK, 1.5)]


def d_card(c=RED):
    return [R(-16, -22, 32, 44, lin(WHITE, PAPER), INK, 2, 4), R(-12, -18, 24, 36, None, c, 1.5, 3),
            P(heart_pts(0, -1, 0.6), c, None) if c == RED else P([0, -12, 9, 0, 0, 12, -9, 0], c, None)]


def d_rope():
    out = [E(0, 0, 20, 20, None, "#7a5a2a", 8), E(0, 0, 20, 20, None, "#c8a060", 5), E(0, 0, 11, 11, None, "#7a5a2a", 7),
           E(0, 0, 11, 11, None, "#c8a060", 4)]
    out.append(L([16, 12, 24, 24], "#c8a060", 5))
    return out


def d_shovel():
    return [L([-18, -18, 8, 8], WOOD_D, 6), L([-18, -18, 8, 8], WOOD_L, 3), R(-24, -26, 12, 6, WOOD, INK, 1.5, 2),
            P([4, 2, 14, -2, 26, 16, 18, 26, -2, 14], lin(METAL_L, METAL_D), INK, 2)]


def d_pencil(c=ORANGE):
    return [P([-22, 16, -16, 22, 16, -10, 10, -16], lin(lighten(c), c), INK, 2), P([10, -16, 16, -10, 24, -24], PAPER_D, INK, 1.5),
            P([21, -21, 24, -24, 23, -19], INK, None), P([-22, 16, -16, 22, -24, 24], "#e8a0a0", INK, 1.5)]


def d_clock():
    return [E(0, 0, 21, 21, lin(BRASS, BRASS_D), INK, 2), E(0, 0, 16, 16, PAPER, INK, 1.5),
            L([0, 0, 0, -11], INK, 2.5), L([0, 0, 8, 3], INK, 2.5), E(0, 0, 2, 2, INK, None), E(0, -24, 4, 3, None, INK, 2)]


def d_puzzle(c=PURPLE):
    return [P([-16, -16, -4, -16, -6, -22, 6, -22, 4, -16, 16, -16, 16, -4, 22, -6, 22, 6, 16, 4, 16, 16, -16, 16],
              lin(lighten(c), c), INK, 2)]


def d_medal(c=GOLD, mark="sun"):
    ribbon = [P([-12, -26, -3, -10, 3, -10, 12, -26, 5, -26, 0, -17, -5, -26], lin(BLUE, "#2a4c7c"), INK, 1.5)]
    return ribbon + d_coin(c, mark, cy=6, r=18)


def d_jewel_frame():
    out = [R(-24, -24, 48, 48, lin(BRASS, BRASS_D), INK, 2, 6), R(-18, -18, 36, 36, "#3a2412", INK, 1.5, 3)]
    for (x, y) in ((-8, -8), (8, -8), (-8, 8), (8, 8)):
        out.append(E(x, y, 5, 5, "#5a3a20", INK, 1))
    return out


def d_match():
    return [R(-22, -2, 38, 5, lin(WOOD_L, WOOD, 0), INK, 1.5, 2), E(18, 0.5, 5, 4, RED, INK, 1.5),
            R(-22, 8, 38, 5, lin(WOOD_L, WOOD, 0), INK, 1.5, 2), E(18, 10.5, 5, 4, RED, INK, 1.5),
            R(-22, -12, 38, 5, lin(WOOD_L, WOOD, 0), INK, 1.5, 2), E(18, -9.5, 5, 4, RED, INK, 1.5)]


def d_map():
    return [P([-24, -16, -8, -20, 8, -16, 24, -20, 24, 16, 8, 20, -8, 16, -24, 20], lin(PAPER, PAPER_D), INK, 2),
            L([-8, -20, -8, 16], "#b8a47e", 1.2), L([8, -16, 8, 20], "#b8a47e", 1.2),
            L([-18, 10, -10, 0, 0, 6, 10, -6], RED, 2), L([12, -10, 18, -4], RED, 2.5), L([18, -10, 12, -4], RED, 2.5)]


def d_magnet():
    return [L([-12, 16, -12, -2], INK, 12), L([12, 16, 12, -2], INK, 12),
            L([-12, 16, -12, -2], RED, 8), L([12, 16, 12, -2], RED, 8),
            E(0, -2, 12, 12, None, INK, 12), E(0, -2, 12, 12, None, RED, 8),
            R(-17, 12, 10, 10, METAL_L, INK, 1.5), R(7, 12, 10, 10, METAL_L, INK, 1.5)]


KINDS = {
    "key": d_key, "coin": d_coin, "gem": d_gem, "marble": d_marble, "bulb": d_bulb, "battery": d_battery,
    "gear": d_gear, "star": d_star, "heart": d_heart, "book": d_book, "envelope": d_envelope,
    "screwdriver": d_screwdriver, "wrench": d_wrench, "hammer": d_hammer, "fuse": d_fuse, "candle": d_candle,
    "flashlight": d_flashlight, "lens": d_lens, "oilcan": d_oilcan, "chest": d_chest, "tablet": d_tablet,
    "tray": d_tray, "case": d_case, "crank": d_crank, "cup": d_cup, "bottle": d_bottle, "scroll": d_scroll,
    "feather": d_feather, "leaf": d_leaf, "shell": d_shell, "mushroom": d_mushroom, "apple": d_apple,
    "bell": d_bell, "ring": d_ring, "card": d_card, "rope": d_rope, "shovel": d_shovel, "pencil": d_pencil,
    "clock": d_clock, "puzzle": d_puzzle, "medal": d_medal, "jewelframe": d_jewel_frame, "matches": d_match,
    "map": d_map, "magnet": d_magnet,
}

# What each item is: (what the player sees, drawing kind, its arguments).
ITEM_TABLE = {
    1: [
        ("flashlight (its battery lid opens in the window)", "flashlight"),
        ("brass gear", "gear"),
        ("blue crystal, in three pieces", "gem", BLUE),
        ("gold star, in three pieces; opens the container", "star"),
        ("red heart stone, in three pieces", "heart"),
        ("glass fuse", "fuse"),
        ("stone tablet with four signs", "tablet"),
        ("wooden case with three holes", "case"),
        ("silver moon medallion", "medal", METAL_L, "moon"),
        ("screwdriver", "screwdriver"),
        ("sealed envelope", "envelope"),
        ("crank handle", "crank"),
        ("big golden door key", "key", GOLD, True),
        ("wrench", "wrench"),
        ("blue book", "book", BLUE),
        ("battery", "battery"),
        ("light bulb", "bulb"),
        ("little wooden chest", "chest"),
        ("red marble", "marble", RED),
        ("green marble", "marble", GREEN),
        ("blue marble", "marble", BLUE),
        ("small silver key", "key", METAL),
        ("gold coin", "coin", GOLD, "star"),
        ("gold sun medallion", "medal", GOLD, "sun"),
        ("oil can", "oilcan"),
        ("the container: a tray with three sockets", "tray"),
        ("magnifying lens", "lens"),
    ],
    2: [
        ("red key", "key", RED), ("gold coin", "coin", GOLD, "sun"), ("hammer", "hammer"), ("coil of rope", "rope"),
        ("blue gem", "gem", BLUE), ("green bottle", "bottle", GREEN), ("candle", "candle"), ("old scroll", "scroll"),
        ("shovel", "shovel"), ("light bulb", "bulb"), ("battery", "battery"), ("silver gear", "gear", METAL),
        ("white feather", "feather"), ("blue book", "book", BLUE), ("sea shell", "shell"), ("green key", "key", GREEN),
        ("silver star", "star", METAL_L), ("teal cup", "cup", TEAL), ("green leaf", "leaf", GREEN),
        ("red mushroom", "mushroom"), ("red apple", "apple"), ("little chest", "chest"), ("brass bell", "bell"),
        ("gold ring", "ring", GOLD), ("playing card", "card", RED), ("envelope", "envelope"), ("fuse", "fuse"),
        ("magnifying lens", "lens"), ("crank handle", "crank"),
    ],
    3: [
        ("blue key", "key", BLUE), ("red book", "book", RED), ("green card", "card", GREEN),
        ("purple marble", "marble", PURPLE), ("little chest", "chest"), ("candle", "candle"), ("gold gear", "gear", GOLD),
        ("envelope", "envelope"), ("silver coin", "coin", METAL_L, "moon"), ("red heart", "heart", RED),
        ("screwdriver", "screwdriver"), ("green gem", "gem", GREEN), ("blue bottle", "bottle", BLUE),
        ("treasure map", "map"), ("brass bell", "bell"), ("purple puzzle piece", "puzzle", PURPLE),
        ("magnifying lens", "lens"), ("big golden key", "key", GOLD, True),
    ],
    4: [
        ("silver key", "key", METAL), ("gold coin", "coin", GOLD, "star"), ("wrench", "wrench"), ("screwdriver", "screwdriver"),
        ("blue gem", "gem", BLUE), ("red gem", "gem", RED), ("green gem", "gem", GREEN), ("oil can", "oilcan"),
        ("stone tablet", "tablet"), ("jewel frame with four settings", "jewelframe"), ("envelope", "envelope"),
        ("purple gem", "gem", PURPLE), ("wooden case", "case"), ("red marble", "marble", RED),
        ("green marble", "marble", GREEN), ("little chest", "chest"), ("hammer", "hammer"),
        ("blue marble", "marble", BLUE), ("purple marble", "marble", PURPLE), ("brass gear", "gear", BRASS),
        ("silver gear", "gear", METAL), ("fuse", "fuse"), ("light bulb", "bulb"), ("battery", "battery"),
        ("crank handle", "crank"), ("coil of rope", "rope"), ("magnet", "magnet"), ("box of matches", "matches"),
        ("shovel", "shovel"), ("candle", "candle"), ("green book", "book", GREEN), ("scroll", "scroll"),
        ("pocket watch", "clock"), ("brass bell", "bell"), ("gold ring", "ring", GOLD), ("red book", "book", RED),
        ("lens", "lens"), ("treasure map", "map"), ("teal cup", "cup", TEAL), ("pencil", "pencil"),
        ("orange puzzle piece", "puzzle", ORANGE), ("gold star", "star", GOLD), ("big golden key", "key", GOLD, True),
    ],
}
ITEM_COUNTS = {1: 27, 2: 29, 3: 18, 4: 43}
for _lv, _n in ITEM_COUNTS.items():
    assert len(ITEM_TABLE[_lv]) == _n, (_lv, len(ITEM_TABLE[_lv]))


def item_symbol(level, n):
    return "L%dItem%d" % (level, n)


def icon_symbol(level, n):
    return "L%dIcon%d" % (level, n)


def backed(prims):
    """The drawing over a clear backing as large as its box: an open shape (the crank's L) is
    then taken by a touch anywhere on it, its empty middle included (a clear fill still counts)."""
    boxes = []
    for p in prims:
        half = p.get("width", 0) / 2 if "stroke" in p else 0
        if "rect" in p:
            x, y, w, h = p["rect"]
        elif "ellipse" in p:
            cx, cy, rx, ry = p["ellipse"]
            x, y, w, h = cx - rx, cy - ry, 2 * rx, 2 * ry
        else:
            pts = p.get("poly", p.get("line"))
            x, y = min(pts[0::2]), min(pts[1::2])
            w, h = max(pts[0::2]) - x, max(pts[1::2]) - y
        boxes.append((x - half, y - half, x + w + half, y + h + half))
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    x1, y1 = max(b[2] for b in boxes), max(b[3] for b in boxes)
    return [R(x0, y0, x1 - x0, y1 - y0, "#00000000", None)] + prims


# Kinds of item drawing that are open in the middle get a clear backing (the crank's L).
HOLLOW = {"crank"}

for _lv in sorted(ITEM_TABLE):
    for _i, _row in enumerate(ITEM_TABLE[_lv], start=1):
        _kind, _args = _row[1], _row[2:]
        _prims = KINDS[_kind](*_args)
        ITEMS.add(item_symbol(_lv, _i), [art(backed(_prims) if _kind in HOLLOW else _prims)])

# =============================================================================================
# Inventory: icons, slots, content clips, the panel, the dragged copy
# =============================================================================================
SLOT_X, SLOT_Y0, SLOT_STEP = 790, 86, 79.8   # content-clip coordinates; the clip sits at x -44
PAGE = 399
CONTENT_X = -44
ICON = 62
PARKED_X = 1500                              # icons of items not held

MAIN.add("UI_Slot", [art([R(-32, -32, 64, 64, "#00000038", "#ffffff26", 1.5, 12),
                          R(-30, -30, 60, 60, None, "#00000030", 1, 10)])])
MAIN.add("UI_IconTile", [art([
    R(-31, -29, 62, 62, "#00000040", None, 0, 11),
    R(-31, -31, 62, 62, rad("#fffaf0", "#e6d6b0"), BRASS_D, 2, 11),
    R(-27, -27, 54, 54, None, "#ffffff80", 1, 8),
])])

# Marks of the container's pieces on item 26: "a1" an empty socket, "a2" a star piece in it.
MAIN.add("UI_Mark26", [
    art([E(0, 0, 6, 5, "#4a3018", INK, 1)], frames=1),
    art([E(0, 0, 6.5, 5.5, "#4a3018", INK, 1), P(star_pts(0, -1, 7, 3), lin(GOLD, BRASS), INK, 1)], frames=2),
], frames=2, labels={"a1": 1, "a2": 2}, stopped=True)


def icon(level, n):
    kids = [inst("UI_IconTile", mouse=False)]
    container = level == 1 and n == 26
    scale = 1.0 if container else 0.8          # the container is drawn larger, so its marks read
    kids.append(inst(item_symbol(level, n), x=0, y=0, scale=scale, mouse=False))
    if container:
        for k, sx in enumerate(TRAY_SOCKETS, start=1):
            kids.append(inst("UI_Mark26", name="same%d" % k, x=sx * scale, y=0, mouse=False))
    # Piece count (levels set it on items in pieces; empty elsewhere).
    kids.append(textfield("stxt", "", 4, -30, 26, 22, size=16, color=RED, bold=True, align="right"))
    MAIN.add(icon_symbol(level, n), kids)


for _lv in sorted(ITEM_COUNTS):
    for _n in range(1, ITEM_COUNTS[_lv] + 1):
        icon(_lv, _n)


def content_clip(level):
    total = ITEM_COUNTS[level]
    kids = []
    for i in range(total):
        kids.append(inst("UI_Slot", name="nn%d" % i, x=SLOT_X, y=SLOT_Y0 + SLOT_STEP * i, mouse=False))
    for n in range(1, total + 1):
        kids.append(inst(icon_symbol(level, n), name="md%d" % n, x=PARKED_X, y=SLOT_Y0))
    return MAIN.add("UI_Content%d" % (level + 3), kids, labels={"a1": 1}, stopped=True)


for _lv in sorted(ITEM_COUNTS):
    content_clip(_lv)

# The strip's scroll buttons: at least 48 units, pressable, side by side above the page.
def arrow_button(name, up):
    tri = [24, 13, 37, 33, 11, 33] if up else [11, 15, 37, 15, 24, 35]
    return MAIN.add(name, [art([
        R(0, 2, 48, 46, "#00000050", None, 0, 12),
        R(0, 0, 48, 46, lin("#fdf3d8", "#e0c48a"), INK, 2, 12),
        R(5, 3, 38, 12, "#ffffff50", None, 0, 6),
        P(tri, WOOD_D, INK, 2),
    ])])


arrow_button("UI_ArrUp", True)
arrow_button("UI_ArrDown", False)

STRIP_MASK = [700, 0, 100, 449]   # the arrow bar (opaque) over y 0..50, the page of 399 below it
pannal_kids = [
    art([R(700, 0, 100, 449, lin("#5a3a20", "#3e2714", 0), None),
         R(704, 52, 92, 395, "#2a1a0e", "#00000080", 1, 10),
         L([701, 0, 701, 449], "#8a5a30", 2)], frames=(2, 5)),
]
for _lv in sorted(ITEM_COUNTS):
    pannal_kids.append(inst("UI_Content%d" % (_lv + 3), name="content%d" % (_lv + 3), x=CONTENT_X, y=0,
                            frames=_lv + 1))
pannal_kids += [
    art([R(700, 0, 100, 51, lin("#6e4726", "#4a2e18"), None), L([700, 51, 800, 51], "#2a1a0e", 2)], frames=(2, 5)),
    inst("UI_ArrUp", name="Up_Arr", x=701, y=2, frames=(2, 5)),
    inst("UI_ArrDown", name="Down_Arr", x=751, y=2, frames=(2, 5)),
]
MAIN.add("UI_Pannals", pannal_kids, frames=5, labels={"empty": 1, "a1": 2, "a2": 3, "a3": 4, "a4": 5},
         stopped=True, mask=STRIP_MASK)


def called_clip(level):
    total = ITEM_COUNTS[level]
    kids = []
    for n in range(1, total + 1):
        name = "md26" if (level == 1 and n == 26) else None
        kids.append(inst(icon_symbol(level, n), name=name, frames=n, mouse=False))
    return MAIN.add("UI_Called%d" % (level + 3), kids, frames=total, stopped=True)


for _lv in sorted(ITEM_COUNTS):
    called_clip(_lv)
MAIN.add("UI_Called", [inst("UI_Called%d" % (_lv + 3), name="called%d" % (_lv + 3), frames=_lv + 1)
                       for _lv in sorted(ITEM_COUNTS)],
         frames=5, labels={"empty": 1, "a1": 2, "a2": 3, "a3": 4, "a4": 5}, stopped=True)

# =============================================================================================
# Buttons
# =============================================================================================
BTN_COLOURS = {
    "green": ("#7cc26a", "#4a8a3c"), "red": ("#e2705f", "#a83a2e"), "blue": ("#6b98d8", "#375f9e"),
    "gold": ("#f2d270", "#c8962c"), "wood": ("#d29a5e", "#8e5c2e"), "grey": ("#c4c0b8", "#8e8a82"),
    "teal": ("#5fb8ba", "#2f7f82"),
}


def glyph(kind, cx, cy, s, col=WHITE):
    """Small pictograms for the buttons, drawn (not font glyphs), about 2*s wide."""
    if kind == "play":
        return [P([cx - s * 0.6, cy - s, cx + s, cy, cx - s * 0.6, cy + s], col, INK, 1.5)]
    if kind == "next":
        return [P([cx - s, cy - s * 0.45, cx, cy - s * 0.45, cx, cy - s, cx + s, cy, cx, cy + s, cx, cy + s * 0.45,
                   cx - s, cy + s * 0.45], col, INK, 1.5)]
    if kind == "star":
        return [P(star_pts(cx, cy, s, s * 0.42), col, INK, 1.5)]
    if kind == "home":
        return [P([cx - s, cy, cx, cy - s, cx + s, cy, cx + s * 0.7, cy, cx + s * 0.7, cy + s,
                   cx - s * 0.7, cy + s, cx - s * 0.7, cy], col, INK, 1.5),
                R(cx - s * 0.22, cy + s * 0.3, s * 0.44, s * 0.7, INK, None)]
    if kind == "bulb":
        return [E(cx, cy - s * 0.25, s * 0.7, s * 0.72, col, INK, 1.5),
                R(cx - s * 0.35, cy + s * 0.45, s * 0.7, s * 0.5, METAL_L, INK, 1.2)]
    if kind == "again":
        pts = []
        for i in range(13):
            a = math.radians(-60 + 25 * i)
            pts += [cx + s * 0.8 * math.cos(a), cy + s * 0.8 * math.sin(a)]
        return [L(pts, INK, 5), L(pts, col, 3),
                P([pts[0] + s * 0.45, pts[1] - s * 0.1, pts[0] - s * 0.1, pts[1] - s * 0.55, pts[0] - s * 0.2, pts[1] + s * 0.35],
                  col, INK, 1.2)]
    if kind == "load":
        return [R(cx - s, cy - s * 0.7, s * 2, s * 1.5, col, INK, 1.5, 3), R(cx - s * 0.5, cy - s * 0.7, s, s * 0.6, INK, None),
                R(cx - s * 0.6, cy + s * 0.1, s * 1.2, s * 0.5, "#ffffff", INK, 1)]
    if kind == "video":
        return [R(cx - s, cy - s * 0.6, s * 1.4, s * 1.2, col, INK, 1.5, 3),
                P([cx + s * 0.4, cy - s * 0.1, cx + s, cy - s * 0.55, cx + s, cy + s * 0.55, cx + s * 0.4, cy + s * 0.1], col, INK, 1.5)]
    if kind == "check":
        return [L([cx - s * 0.8, cy, cx - s * 0.2, cy + s * 0.6, cx + s * 0.9, cy - s * 0.7], INK, 6),
                L([cx - s * 0.8, cy, cx - s * 0.2, cy + s * 0.6, cx + s * 0.9, cy - s * 0.7], col, 3.5)]
    if kind == "cross":
        return [L([cx - s * 0.7, cy - s * 0.7, cx + s * 0.7, cy + s * 0.7], INK, 6), L([cx + s * 0.7, cy - s * 0.7, cx - s * 0.7, cy + s * 0.7], INK, 6),
                L([cx - s * 0.7, cy - s * 0.7, cx + s * 0.7, cy + s * 0.7], col, 3.5), L([cx + s * 0.7, cy - s * 0.7, cx - s * 0.7, cy + s * 0.7], col, 3.5)]
    raise ValueError(kind)


def button_prims(label, w, h, colour, icon=None, size=20, disabled=False):
    top, bottom = BTN_COLOURS["grey" if disabled else colour]
    r = min(16, h / 2)
    out = [
        R(0, 4, w, h, "#00000055", None, 0, r),
        R(0, 0, w, h, lin(top, bottom), INK, 2.5, r),
        R(4, 3, w - 8, h * 0.38, "#ffffff40", None, 0, r * 0.7),
    ]
    txt_col = "#f4f1ea" if disabled else WHITE
    if icon:
        gs = min(h * 0.26, 11)
        tw = len(label) * size * 0.62
        total = gs * 2 + 8 + tw
        gx = w / 2 - total / 2 + gs
        out += glyph(icon, gx, h / 2, gs, txt_col)
        tx = gx + gs + 8
        out.append(T(label, tx - 2, h / 2 - 2 - 0.58 * size + 1, w - tx + 2, size * 1.3 + 4, size, "#00000060", True, "left"))
        out.append(T(label, tx - 3, h / 2 - 2 - 0.58 * size, w - tx + 3, size * 1.3 + 4, size, txt_col, True, "left"))
    else:
        out.append(TC(label, w / 2 + 1, h / 2 + 1, w, size, "#00000060", True))
        out.append(TC(label, w / 2, h / 2, w, size, txt_col, True))
    return out


def button(sym, label, w, h, colour, icon=None, size=20):
    if sym not in MAIN.symbols:
        MAIN.add(sym, [art(button_prims(label, w, h, colour, icon, size))])
    return sym


# =============================================================================================
# Shared backdrops and cards
# =============================================================================================
def night_sky(seed=1):
    out = [R(0, 0, STAGE_W, STAGE_H, lin(NIGHT, NIGHT3), None)]
    x = seed * 37
    for i in range(46):
        x = (x * 73 + 29) % 997
        y = (x * 31 + i * 17) % 260
        sx = (x * 0.803) % STAGE_W
        r = 1.0 + (i % 3) * 0.6
        out.append(E(sx, y + 6, r, r, "#ffffff" + ("cc" if i % 4 else "77"), None))
    return out


def hallway_floor():
    return [R(0, 380, STAGE_W, 100, lin("#6e4726", "#3e2714"), None),
            L([0, 380, STAGE_W, 380], "#2a1a0e", 3)] + \
        [L([x, 380, x - 60 + x * 0.15, 480], "#00000030", 2) for x in range(40, 800, 80)]


def door_art(x, y, w, h, colour, open_t=0.0, number=None, knob=True):
    """A door in its frame; open_t 0 closed .. 1 wide open (the leaf narrows to the left)."""
    c, cd = colour
    out = [
        R(x - 10, y - 10, w + 20, h + 10, lin("#8e5c2e", "#5a3a20"), INK, 2.5, 6),
        R(x, y, w, h, lin("#ffe9a8", "#f7c95a") if open_t > 0 else "#2a1a0e", INK, 2),
    ]
    lw = w * (1 - 0.82 * open_t)
    if open_t > 0:
        out.append(P([x, y + h, x + w, y + h, x + w * 1.15, y + h + 6, x - w * 0.05, y + h + 6], "#f7c95a50", None))
    out += [
        P([x, y, x + lw, y + 8 * open_t, x + lw, y + h - 8 * open_t, x, y + h], lin(lighten(c, 0.15), cd, 0), INK, 2),
    ]
    if lw > w * 0.5:
        inset = 12 * lw / w
        out += [R(x + inset, y + 14, lw - 2 * inset, h * 0.36, None, darken(cd, 0.25), 2, 4),
                R(x + inset, y + h * 0.5, lw - 2 * inset, h * 0.4, None, darken(cd, 0.25), 2, 4)]
        if knob:
            out.append(E(x + lw - 14 * lw / w, y + h * 0.52, 5, 5, lin(GOLD, BRASS_D), INK, 1.5))
        if number is not None:
            out.append(E(x + lw / 2, y + h * 0.27, 15, 15, lin("#fdf3d8", "#e0c48a"), INK, 2))
            out.append(TC(str(number), x + lw / 2, y + h * 0.27, 30, 20, INK, True))
    return out


def card(x, y, w, h, title=None, title_size=26):
    out = [R(x, y + 6, w, h, "#00000066", None, 0, 20),
           R(x, y, w, h, lin(PAPER, PAPER_D), INK, 3, 20),
           R(x + 8, y + 8, w - 16, h - 16, None, "#c9b48a", 1.5, 14)]
    if title:
        out.append(TC(title, x + w / 2, y + 38, w - 40, title_size, WOOD_D, True))
        out.append(L([x + 40, y + 64, x + w - 40, y + 64], "#c9b48a", 2))
    return out


def veil():
    return [R(0, 0, STAGE_W, STAGE_H, DIM, None)]


def title_logo(cx, cy, size=56):
    out = []
    for dx, dy, col in ((3, 4, "#00000088"), (0, 0, GOLD)):
        out.append(TC("Four Doors", cx + dx, cy + dy, 600, size, col, True))
    out.append(TC("Four Doors", cx, cy - 1.5, 600, size, "#fff0b0", True))
    out.append(TC("Four Doors", cx, cy, 600, size, GOLD, True))
    return out


# =============================================================================================
# Frame 1: the loader
# =============================================================================================
LOADER_FRAMES = 60
LOADER_LABELS = {"a1": 1, "a2": 2, "a3": 20, "a4": 40, "a5": LOADER_FRAMES}
BAR_X, BAR_Y, BAR_W, BAR_H = 250, 330, 300, 22


def loader_clip():
    kids = []
    for f in range(1, LOADER_FRAMES + 1):
        t = (f - 1) / (LOADER_FRAMES - 1)
        prims = [R(BAR_X, BAR_Y, BAR_W, BAR_H, "#00000060", "#f4e2b0", 2, 11)]
        fill_w = max(14, BAR_W * t)
        prims.append(R(BAR_X + 2, BAR_Y + 2, fill_w - 4, BAR_H - 4, lin(GOLD, ORANGE, 0), None, 0, 9))
        prims.append(R(BAR_X + 6, BAR_Y + 4, max(4, fill_w - 12), 5, "#ffffff60", None, 0, 2))
        dots = "." * (1 + (f // 8) % 3)
        prims.append(T("Loading" + dots, BAR_X, BAR_Y + 30, 200, 30, 18, "#f4e2b0", True, "left"))
        prims.append(T("%d%%" % round(100 * t), BAR_X + BAR_W - 80, BAR_Y + 30, 80, 30, 18, "#f4e2b0", True, "right"))
        # a keyhole with a ring of lights running round it
        kx, ky = 400, 262
        prims += [E(kx, ky, 26, 26, lin("#fdf3d8", "#e0c48a"), INK, 2.5),
                  E(kx, ky - 5, 7, 7, INK, None), P([kx - 5, ky - 2, kx + 5, ky - 2, kx + 8, ky + 14, kx - 8, ky + 14], INK, None)]
        head = (f // 2) % 12
        for j in range(12):
            a = math.radians(-90 + 30 * j)
            lit = (head - j) % 12
            col = GOLD if lit == 0 else ("#e8c040a0" if lit == 1 else ("#e8c04050" if lit == 2 else "#ffffff28"))
            prims.append(E(kx + 38 * math.cos(a), ky + 38 * math.sin(a), 4, 4, col, None))
        for i, door in enumerate((1, 2, 3, 4)):
            lit = t >= (i + 1) / 4.0
            prims.append(E(340 + 40 * i, 372 + 30, 7, 7, DOOR_COLOURS[door][0] if lit else "#ffffff30",
                           INK if lit else None, 1.5))
        kids.append(art(prims, frames=f))
    return MAIN.add("UI_Loader", kids, frames=LOADER_FRAMES, labels=LOADER_LABELS, stopped=False)


loader_clip()

FRAME1_ART = night_sky(1) + hallway_floor() + [
    *door_art(120, 120, 90, 170, DOOR_COLOURS[1], 0, None),
    *door_art(590, 120, 90, 170, DOOR_COLOURS[4], 0, None),
] + title_logo(400, 150, 54)

# =============================================================================================
# Frame 2: the title page
# =============================================================================================
TITLE_ART = night_sky(2) + hallway_floor()
for _i, _x in enumerate((92, 262, 452, 622)):
    TITLE_ART += door_art(_x, 186, 86, 170, DOOR_COLOURS[_i + 1], 0.35 if _i == 2 else 0, _i + 1)
TITLE_ART += title_logo(400, 78, 64) + [
    TC("Four rooms. Four puzzles. One way out of each.", 400, 138, 700, 18, "#f4e2b0", False)]

# =============================================================================================
# Frame 3: the instructions page
# =============================================================================================
HOWTO = [
    ("look", "Tap things in a room to look closer."),
    ("turn", "Use the arrows to turn around and step back."),
    ("take", "Tap a loose item to put it in your strip."),
    ("use", "Drag an item from the strip to where it fits."),
    ("goal", "Solve every puzzle to open the door!"),
]


def howto_glyph(kind, cx, cy):
    if kind == "look":
        return d_lens_at(cx, cy)
    if kind == "turn":
        return [E(cx, cy, 14, 14, lin("#fdf3d8", "#e0c48a"), INK, 2), P([cx - 4, cy - 7, cx + 6, cy, cx - 4, cy + 7], WOOD_D, None)]
    if kind == "take":
        return [R(cx - 13, cy - 13, 26, 26, rad("#fffaf0", "#e6d6b0"), BRASS_D, 2, 6), E(cx, cy, 6, 6, rad("#f08070", RED), INK, 1.5)]
    if kind == "use":
        return [R(cx - 15, cy - 6, 16, 16, rad("#fffaf0", "#e6d6b0"), BRASS_D, 1.5, 4),
                L([cx + 2, cy + 2, cx + 14, cy - 8], INK, 2), P([cx + 15, cy - 9, cx + 8, cy - 9, cx + 14, cy - 3], INK, None)]
    if kind == "goal":
        return [R(cx - 10, cy - 15, 20, 30, lin(lighten(RED, 0.15), "#8e2f26", 0), INK, 2, 2), E(cx + 5, cy + 1, 2, 2, GOLD, None)]
    raise ValueError(kind)


def d_lens_at(cx, cy):
    return [L([cx + 5, cy + 5, cx + 13, cy + 13], WOOD_D, 5), E(cx - 2, cy - 2, 10, 10, "#d6eef6c0", INK, 2)]


INSTR_ART = night_sky(3) + hallway_floor() + card(90, 26, 620, 330, "How to play", 28)
for _i, (_k, _line) in enumerate(HOWTO):
    _y = 118 + _i * 46
    INSTR_ART += howto_glyph(_k, 150, _y)
    INSTR_ART.append(T(_line, 180, _y - 2 - 0.58 * 19, 500, 30, 19, INK, False, "left"))
INSTR_ART.append(TC("The clock counts down 8 minutes and starts over; each second adds 7 to your score.", 400, 346, 600, 16, WOOD_D))

MAIN.add("UI_PrivacyLink", [art([
    R(0, 0, 190, 44, "#ffffff1a", "#f4e2b0a0", 1.5, 12),
    TC("Privacy policy", 95, 21, 190, 18, "#cfe2ff", True),
    L([22, 33, 168, 33], "#cfe2ff", 1.5),
])])

# =============================================================================================
# Frame 4: the game screen
# =============================================================================================
# --- the level menu -------------------------------------------------------------------------
TILE_W, TILE_H = 150, 300
# Levels whose rooms are built; the other doors carry a "Coming soon" ribbon (their tiles do nothing
# until a level script is registered for them).
OPEN_LEVELS = {1, 4}


def door_tile(n):
    c = DOOR_COLOURS[n]
    prims = [R(-8, -8, TILE_W + 16, TILE_H + 16, "#00000001", None, 0, 16)]  # the whole tile takes the tap
    prims += door_art(15, 18, TILE_W - 30, 206, c, 0, n)
    if n not in OPEN_LEVELS:
        prims += [R(15, 18, TILE_W - 30, 206, "#0000005a", None, 0, 4),
                  R(-4, 96, TILE_W + 8, 36, "#b8432fe6", INK, 2, 6),
                  TC("Coming soon", TILE_W / 2, 110, TILE_W, 18, WHITE, True)]
    prims += [
        R(6, 234, TILE_W - 12, 50, "#00000055", None, 0, 12),
        R(6, 230, TILE_W - 12, 50, lin("#fdf3d8", "#e0c48a"), INK, 2.5, 12),
        TC("Level %d" % n, TILE_W / 2, 255, TILE_W - 12, 22, WOOD_D, True),
    ]
    return MAIN.add("UI_DoorTile%d" % n, [art(prims)])


MENU_ART = night_sky(4) + [R(0, 0, STAGE_W, 60, "#00000040", None)] + hallway_floor() + [
    R(0, 449, STAGE_W, 31, "#2a1a0e", None), L([0, 449, STAGE_W, 449], "#1a0e06", 2),
    TC("Choose a door", 330, 28, 420, 28, GOLD, True),
]
menu_kids = [art(MENU_ART)]
for _n in range(1, 5):
    door_tile(_n)
    menu_kids.append(inst("UI_DoorTile%d" % _n, name="l%d" % _n, x=40 + (_n - 1) * 190, y=86))
MAIN.add("UI_LevelMenu", menu_kids, labels={"a1": 1}, stopped=True)

MAIN.add("UI_Holder", [])

# --- countdown and score (top right of the scene, next to the strip) -----------------------------
HUD_X, HUD_Y, HUD_W, HUD_H = 598, 2, 100, 46
HUD_ART = [
    R(HUD_X, HUD_Y + 2, HUD_W, HUD_H, "#00000050", None, 0, 10),
    R(HUD_X, HUD_Y, HUD_W, HUD_H, lin("#fdf3d8e8", "#e0c48ae8"), INK, 2, 10),
    E(HUD_X + 13, HUD_Y + 13, 8, 8, PAPER, INK, 1.8), L([HUD_X + 13, HUD_Y + 13, HUD_X + 13, HUD_Y + 8], INK, 1.5),
    L([HUD_X + 13, HUD_Y + 13, HUD_X + 17, HUD_Y + 14], INK, 1.5),
    P(star_pts(HUD_X + 13, HUD_Y + 34, 8, 3.4), GOLD, INK, 1.2),
]
FOOTER_ART = [R(700, 449, 100, 31, "#2a1a0e", None), L([700, 449, 800, 449], "#1a0e06", 2)]

# --- the level panel ------------------------------------------------------------------------
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 30, 20, 740, 400
PIC_X, PIC_Y, PIC_W, PIC_H = 62, 52, 380, 336   # where the level picture (PalImg) shows


def selection_clip():
    a1 = [art(night_sky(5) + card(PANEL_X, PANEL_Y, PANEL_W, PANEL_H) +
              [R(PIC_X - 6, PIC_Y - 6, PIC_W + 12, PIC_H + 12, lin("#8e5c2e", "#5a3a20"), INK, 2.5, 10)], frames=2)]
    bx, bw, bh = 476, 262, 56
    a1 += [
        inst(button("UI_BtnNewGame", "New game", bw, bh, "green", "play", 22), name="play_btn", x=bx, y=58, frames=2),
        inst("UI_LoadBtn", name="loadbtn", x=bx, y=136, frames=2),
        inst(button("UI_BtnRateBig", "Rate", bw, bh, "gold", "star", 22), name="rateBtn", x=bx, y=214, frames=2),
        inst(button("UI_BtnHomeBig", "Home", bw, bh, "wood", "home", 22), name="hm_btn", x=bx, y=292, frames=2),
        art([TC("Continue goes on from your save.", bx + bw / 2, 372, 300, 16, WOOD_D)], frames=2),
    ]
    # "a2": the small bar over the scene's top left during play
    sw, sh = 72, 40
    a2 = [
        art([R(0, 0, 240, 50, "#00000040", None, 0, 12), R(0, 0, 238, 48, lin("#5a3a20e0", "#3e2714e0"), INK, 2, 12)], frames=3),
        inst(button("UI_BtnHomeSmall", "Home", sw, sh, "wood", None, 16), name="hm_btn", x=5, y=3, frames=3),
        inst(button("UI_BtnHintSmall", "Hint", sw, sh, "teal", None, 16), name="hint", x=83, y=3, frames=3),
        inst(button("UI_BtnRateSmall", "Rate", sw, sh, "gold", None, 16), name="rateBtn", x=161, y=3, frames=3),
    ]
    return MAIN.add("UI_SelectionPanel", a1 + a2, frames=3, labels={"empty": 1, "a1": 2, "a2": 3}, stopped=True)


MAIN.add("UI_LoadBtn", [
    art(button_prims("Continue", 262, 56, "blue", "load", 22, disabled=True), frames=1),
    art(button_prims("Continue", 262, 56, "blue", "load", 22), frames=2),
], frames=2, stopped=True)
selection_clip()

# --- the level pictures ---------------------------------------------------------------------
LEVEL_TAGS = {1: "The old house", 2: "The garden shed", 3: "The clock tower", 4: "The lighthouse"}


def level_picture(n):
    c = DOOR_COLOURS[n]
    walls = {1: ("#efe3c6", "#dccaa3"), 2: ("#dfe8d2", "#c3d1b0"), 3: ("#d8e1ea", "#b9c8d8"), 4: ("#f0dcd8", "#dcbcb6")}[n]
    x, y, w, h = PIC_X, PIC_Y, PIC_W, PIC_H
    prims = [R(x, y, w, h, lin(walls[0], walls[1]), None),
             R(x, y + h - 70, w, 70, lin(WOOD, WOOD_D), None), L([x, y + h - 70, x + w, y + h - 70], INK, 2),
             # a window and a picture on the wall
             R(x + 24, y + 40, 80, 100, lin("#9fd0f0", "#d8f0ff"), INK, 3, 4), L([x + 64, y + 40, x + 64, y + 140], INK, 2),
             L([x + 24, y + 90, x + 104, y + 90], INK, 2),
             R(x + 276, y + 52, 70, 54, lin(lighten(c[0], 0.5), lighten(c[0], 0.2)), BRASS_D, 3, 2)]
    prims += door_art(x + 140, y + 76, 100, 190, c, 0.15, n)
    prims += [R(x, y + h - 52, w, 52, "#00000070", None),
              TC("Level %d" % n, x + 20 + 60, y + h - 26, 140, 24, WHITE, True, "left"),
              TC(LEVEL_TAGS[n], x + w - 120, y + h - 26, 230, 18, "#f4e2b0", False, "right")]
    return prims


MAIN.add("UI_LevelPicture", [art(level_picture(_n), frames=_n + 1) for _n in range(1, 5)],
         frames=5, labels={"empty": 1, "a1": 2, "a2": 3, "a3": 4, "a4": 5}, stopped=True)

# --- the loading panel ----------------------------------------------------------------------
LOADPAN_FRAMES = 45
LOADPAN_LABELS = {"a1": 1, "a2": 2, "a3": 20, "a4": LOADPAN_FRAMES}


def loading_panel():
    kids = [art(night_sky(6) + hallway_floor() + [R(300, 398, 200, 14, "#00000070", "#f4e2b0", 1.5, 7)],
                frames=(2, LOADPAN_FRAMES))]
    for f in range(2, LOADPAN_FRAMES + 1):
        t = (f - 2) / (LOADPAN_FRAMES - 2)
        prims = door_art(340, 110, 120, 230, (GOLD, BRASS_D), min(1.0, t * 1.2), None)
        prims += [R(302, 400, max(10, 196 * t), 10, lin(GOLD, ORANGE, 0), None, 0, 5),
                  TC("Opening the door" + "." * (1 + (f // 6) % 3), 400, 70, 400, 24, "#f4e2b0", True)]
        kids.append(art(prims, frames=f))
    return MAIN.add("UI_LoadingPanel", kids, frames=LOADPAN_FRAMES, labels=LOADPAN_LABELS, stopped=False)


loading_panel()

# --- the finish page ------------------------------------------------------------------------
def finish_page():
    kids = []
    for n in range(1, 5):
        prims = night_sky(7 + n) + hallway_floor() + card(150, 24, 500, 392)
        prims += [TC("Level %d complete!" % n, 400, 66, 460, 30, WOOD_D, True),
                  TC("You found the way through the %s door." % ["red", "green", "blue", "purple"][n - 1],
                     400, 100, 460, 17, INK)]
        prims += door_art(196, 128, 70, 130, DOOR_COLOURS[n], 0.8, None)
        prims += [R(300, 136, 300, 104, "#ffffff90", "#c9b48a", 2, 14),
                  TC("Score", 450, 158, 200, 20, WOOD_D, True)]
        kids.append(art(prims, frames=n + 1))
    kids += [
        textfield("total_txt", "0", 310, 174, 280, 56, size=44, color=INK, bold=True, align="center", frames=(2, 5)),
        inst(button("UI_BtnAgain", "Play again", 210, 56, "green", "again", 20), name="again_btn", x=186, y=272, frames=(2, 5)),
        inst(button("UI_BtnHomeFin", "Home", 170, 56, "wood", "home", 20), name="hm_btn", x=414, y=272, frames=(2, 5)),
        inst(button("UI_BtnRateFin", "Rate", 170, 48, "gold", "star", 18), name="rateBtn", x=315, y=348, frames=(2, 5)),
    ]
    return MAIN.add("UI_FinishPage", kids, frames=5, labels={"empty": 1, "a1": 2, "a2": 3, "a3": 4, "a4": 5},
                    stopped=True)


finish_page()

# --- the final-ad clip and its inner clip -----------------------------------------------------
INS_FRAMES = 89
INS_LABELS = {"a1": 1, "a2": 2, "a3": 30, "a4": INS_FRAMES}


SPARKLE_COLOURS = (GOLD, "#ffb0a0", "#b0e0ff", "#c8f0b0")
MAIN.add("UI_Rays", [art([P([0, 0, 520 * math.cos(math.radians(30 * i)), 520 * math.sin(math.radians(30 * i)),
                            520 * math.cos(math.radians(30 * i + 12)), 520 * math.sin(math.radians(30 * i + 12))],
                           "#ffe08a22", None) for i in range(12)])])
SPARKLE_SPAN = 380
MAIN.add("UI_SparkleField", [art([
    P(star_pts(80 + (i * 137) % 640, (i * 0.37 % 1.0) * SPARKLE_SPAN, 5 + (i % 3) * 2.5, (5 + (i % 3) * 2.5) * 0.42),
      SPARKLE_COLOURS[i % 4] + "d8", None) for i in range(14)])])
MAIN.add("UI_WellDone", [art([
    R(-250, -59, 500, 130, "#00000066", None, 0, 22),
    R(-250, -65, 500, 130, lin(PAPER, PAPER_D), INK, 3, 22),
    TC("Well done!", 0, -16, 480, 44, WOOD_D, True),
    TC("The door is open.", 0, 30, 480, 20, INK),
])])
POP_FRAMES = 14   # frames over which the banner grows in


def final_inner():
    """Rays turn, sparkles rise and the banner pops in; "a4" ends it on frame 89."""
    kids = []
    for f in range(1, INS_FRAMES + 1):
        t = max(0.0, (f - 2) / (INS_FRAMES - 2))
        kids.append(inst("UI_Rays", x=400, y=220, rotation=90 * t, frames=f, mouse=False))
        rise = (t * 1.6 * SPARKLE_SPAN) % SPARKLE_SPAN
        for k in (0, 1):
            kids.append(inst("UI_SparkleField", x=0, y=60 - rise + k * SPARKLE_SPAN, frames=f, mouse=False))
        k = min(1.0, max(0, f - 1) / POP_FRAMES)
        if f <= POP_FRAMES:
            ease = 1 - (1 - k) ** 3
            kids.append(inst("UI_WellDone", x=400, y=220, scale=0.1 + 0.9 * ease, frames=f))
    kids.append(inst("UI_WellDone", x=400, y=220, frames=(POP_FRAMES + 1, INS_FRAMES)))
    return MAIN.add("UI_FinalAdInner", kids, frames=INS_FRAMES, labels=INS_LABELS, stopped=False)


final_inner()
MAIN.add("UI_FinalAd", [
    art(night_sky(12) + hallway_floor() + [R(0, 0, STAGE_W, STAGE_H, "#00000030", None)], frames=2),
    inst("UI_FinalAdInner", name="ins", frames=2),
], frames=2, labels={"a1": 1, "a2": 2}, stopped=True)

# --- dialogs ----------------------------------------------------------------------------------
def dialog(sym, title, lines, buttons, w=440, h=250):
    x, y = (STAGE_W - w) / 2, (STAGE_H - h) / 2 - 20
    prims = veil() + card(x, y, w, h, title, 26)
    for i, line in enumerate(lines):
        prims.append(TC(line, STAGE_W / 2, y + 92 + i * 26, w - 40, 18, INK))
    kids = [art(prims)]
    bw, bh, gap = 150, 54, 24
    total = len(buttons) * bw + (len(buttons) - 1) * gap
    bx = STAGE_W / 2 - total / 2
    for i, (name, bsym, label, colour, ic) in enumerate(buttons):
        kids.append(inst(button(bsym, label, bw, bh, colour, ic, 20), name=name, x=bx + i * (bw + gap), y=y + h - bh - 24))
    return MAIN.add(sym, kids)


dialog("UI_HomeDialog", "Leave this level?", ["Your game is saved, so you can", "continue it later."],
       [("hmeYesBtn", "UI_BtnYesLeave", "Yes", "green", "check"), ("hmeNoBtn", "UI_BtnNoStay", "No", "red", "cross")])
dialog("UI_HintDialog", "Need a hint?", ["Watch a short video, then see", "the walkthrough of this level."],
       [("vid_Btn", "UI_BtnWatch", "Watch", "teal", "video"), ("vidNo_Btn", "UI_BtnNoThanks", "No thanks", "wood", None)])
dialog("UI_NoConnection", "No connection", ["Four Doors needs the internet.", "Please connect and start again."],
       [("okBtn", "UI_BtnOk", "OK", "blue", None)])
dialog("UI_ExitDialog", "Quit Four Doors?", ["Your game is saved.", "See you soon!"],
       [("exYes", "UI_BtnQuit", "Quit", "red", "check"), ("exNo", "UI_BtnStay", "Stay", "green", "play")])

# =============================================================================================
# The main timeline
# =============================================================================================
G = 4  # the game screen's frame
main_kids = [
    # frame 1: loader
    art(FRAME1_ART, frames=1),
    inst("UI_Loader", name="Load_Mc", frames=1),
    # frame 2: title page
    art(TITLE_ART, frames=2),
    inst(button("UI_BtnPlay", "Play", 220, 64, "green", "play", 28), name="play_btn", x=290, y=362, frames=2),
    # frame 3: instructions page
    art(INSTR_ART, frames=3),
    inst("UI_PrivacyLink", name="PrivacyClip", x=40, y=376, frames=3),
    inst(button("UI_BtnNext", "Next", 180, 58, "green", "next", 24), name="next_btns", x=580, y=368, frames=3),
    # frames 2 and 3: rate
    inst(button("UI_BtnRate", "Rate", 120, 48, "gold", "star", 20), name="rateBtn", x=668, y=12, frames=(2, 3)),
    # frame 4: the game screen, bottom to top
    inst("UI_LevelMenu", name="LevelSelectMc", frames=G),
    inst("UI_Holder", name="MCClip", frames=G),
    art(HUD_ART, frames=G),
    textfield("timetxt", "480", HUD_X + 24, HUD_Y + 1, HUD_W - 28, 24, size=18, color=INK, bold=True, frames=G),
    textfield("scoretxt", "0", HUD_X + 24, HUD_Y + 22, HUD_W - 28, 24, size=18, color=INK, bold=True, frames=G),
    art(FOOTER_ART, frames=G),
]
_fx = 702
for _k, _w in enumerate((20, 22, 22, 34), start=1):    # the fourth shows "true" or "false"
    main_kids.append(textfield("f%d" % _k, "", _fx, 456, _w, 18, size=10, color="#b89a70", frames=G))
    _fx += _w
main_kids += [
    inst("UI_Pannals", name="pannals", frames=G),
    inst("UI_SelectionPanel", name="SelectionMc", frames=G),
    inst("UI_LevelPicture", name="PalImg", frames=G),
    inst("UI_LoadingPanel", name="Loadpan_mc", frames=G),
    inst("UI_FinishPage", name="FinPage", frames=G),
    inst("UI_FinalAd", name="nMc", frames=G),
    inst("UI_Called", name="called", x=PARKED_X, y=0, frames=G),
    inst("UI_HomeDialog", name="HomeMc", frames=G, visible=False),
    inst("UI_HintDialog", name="watch_vid", frames=G, visible=False),
    inst("UI_NoConnection", name="popUp", frames=G, visible=False),
    # the exit dialog: every frame, topmost, off the stage until opened
    inst("UI_ExitDialog", name="ext_level", x=0, y=-800, frames=(1, 4)),
]
MAIN.add("MainTimeline", main_kids, frames=4, labels={"a1": 1, "a2": 2, "a3": 3, "a4": 4}, stopped=True)

# ---------------------------------------------------------------------------------------------
# Self-check: the names, labels and frames the shell's code relies on
# ---------------------------------------------------------------------------------------------
def _span(c, frames):
    f = c.get("frames", [1, frames])
    return f[0], f[1]


def _on_frame(sym, frame):
    """Named children of a symbol present on one frame: name -> child."""
    s = MAIN.symbols[sym]
    out = {}
    for c in s["children"]:
        a, b = _span(c, s.get("frames", 1))
        if "name" in c and a <= frame <= b:
            assert c["name"] not in out, (sym, frame, c["name"])
            out[c["name"]] = c
    return out


def _labels(sym):
    return MAIN.symbols[sym].get("labels", {})


def _need(sym, frame, names):
    have = _on_frame(sym, frame)
    for n in names:
        assert n in have, "%s frame %d lacks %s" % (sym, frame, n)
    return have


def check():
    top = "MainTimeline"
    assert _labels(top) == {"a1": 1, "a2": 2, "a3": 3, "a4": 4} and MAIN.symbols[top]["stopped"]
    _need(top, 1, ["Load_Mc", "ext_level"])
    _need(top, 2, ["play_btn", "rateBtn", "ext_level"])
    _need(top, 3, ["PrivacyClip", "next_btns", "rateBtn", "ext_level"])
    order = ["LevelSelectMc", "MCClip", "timetxt", "scoretxt", "f1", "f2", "f3", "f4", "pannals", "SelectionMc",
             "PalImg", "Loadpan_mc", "FinPage", "nMc", "called", "HomeMc", "watch_vid", "popUp", "ext_level"]
    g = _need(top, 4, order)
    idx = [MAIN.symbols[top]["children"].index(g[n]) for n in order]
    assert idx == sorted(idx), "stacking order"
    assert g["ext_level"]["y"] == -800 and g["ext_level"]["frames"] == [1, 4]
    assert g["MCClip"].get("x", 0) == 0 and g["MCClip"].get("y", 0) == 0
    sym = {n: c["symbol"] for n, c in g.items() if "symbol" in c}
    sym["Load_Mc"] = _on_frame(top, 1)["Load_Mc"]["symbol"]

    def labels_ok(name, want, stopped):
        lab = _labels(sym[name])
        for k, v in want.items():
            assert k in lab and (v is None or lab[k] == v), (name, k, lab)
        assert MAIN.symbols[sym[name]].get("stopped", False) == stopped, (name, "stopped")
        return lab

    lab = labels_ok("Load_Mc", {"a1": 1, "a2": None, "a3": None, "a4": None, "a5": None}, False)
    assert [lab["a%d" % i] for i in range(1, 6)] == sorted(lab["a%d" % i] for i in range(1, 6))
    lab = labels_ok("Loadpan_mc", {"a1": 1, "a2": None, "a3": None, "a4": None}, False)
    assert lab["a2"] < lab["a3"] < lab["a4"] <= 76
    labels_ok("LevelSelectMc", {"a1": None}, True)
    _need(sym["LevelSelectMc"], _labels(sym["LevelSelectMc"])["a1"], ["l1", "l2", "l3", "l4"])
    lab = labels_ok("SelectionMc", {"a1": None, "a2": None, "empty": None}, True)
    s1 = _need(sym["SelectionMc"], lab["a1"], ["rateBtn", "play_btn", "loadbtn", "hm_btn"])
    _need(sym["SelectionMc"], lab["a2"], ["hm_btn", "rateBtn", "hint"])
    assert not _on_frame(sym["SelectionMc"], lab["empty"])
    assert MAIN.symbols[s1["loadbtn"]["symbol"]].get("frames", 1) >= 2
    per_level = {"a%d" % n: None for n in range(1, 5)}
    per_level["empty"] = None
    for name in ("PalImg", "FinPage", "pannals", "called"):
        labels_ok(name, per_level, True)
        assert not _on_frame(sym[name], _labels(sym[name])["empty"])
    for n in range(1, 5):
        f = _labels(sym["FinPage"])["a%d" % n]
        _need(sym["FinPage"], f, ["total_txt", "rateBtn", "again_btn", "hm_btn"])
    lab = labels_ok("nMc", {"a1": None, "a2": None}, True)
    assert not _on_frame(sym["nMc"], lab["a1"])
    ins = _need(sym["nMc"], lab["a2"], ["ins"])["ins"]["symbol"]
    il = _labels(ins)
    assert il["a1"] == 1 and il["a2"] == 2 and il["a2"] < il["a3"] < il["a4"] <= 89 and not MAIN.symbols[ins].get("stopped")
    for name, kids in (("HomeMc", ["hmeYesBtn", "hmeNoBtn"]), ("watch_vid", ["vid_Btn", "vidNo_Btn"]),
                       ("popUp", ["okBtn"]), ("ext_level", ["exYes", "exNo"])):
        _need(sym[name], 1, kids)
    for lv, total in ITEM_COUNTS.items():
        k = lv + 3
        f = _labels(sym["pannals"])["a%d" % lv]
        p = _need(sym["pannals"], f, ["Up_Arr", "Down_Arr", "content%d" % k])
        cs = p["content%d" % k]["symbol"]
        assert _labels(cs) == {"a1": 1} and (p["content%d" % k]["x"], p["content%d" % k].get("y", 0)) == (-44, 0)
        c = _need(cs, 1, ["md%d" % n for n in range(1, total + 1)] + ["nn%d" % i for i in range(total)])
        assert abs(c["nn0"]["x"] + CONTENT_X - 746) < 1 and c["nn0"]["y"] == 86
        for n in range(1, total + 1):
            _need(c["md%d" % n]["symbol"], 1, ["stxt"])
            assert c["md%d" % n]["x"] == PARKED_X
        cl = _need(sym["called"], _labels(sym["called"])["a%d" % lv], ["called%d" % k])["called%d" % k]["symbol"]
        assert MAIN.symbols[cl]["frames"] == total and MAIN.symbols[cl]["stopped"]
        for n in range(1, total + 1):
            shown = [ch for ch in MAIN.symbols[cl]["children"] if _span(ch, total) == (n, n)]
            assert len(shown) == 1 and shown[0]["symbol"] == icon_symbol(lv, n), (cl, n)
    for holder in (_need("UI_Content4", 1, ["md26"])["md26"]["symbol"],
                   _need("UI_Called4", 26, ["md26"])["md26"]["symbol"]):
        have = _need(holder, 1, ["same1", "same2", "same3"])
        for m in (have["same1"], have["same2"], have["same3"]):
            assert _labels(m["symbol"]) == {"a1": 1, "a2": 2} and MAIN.symbols[m["symbol"]]["stopped"]
    # Every clip with labels holds still, except those that play through.
    plays = {sym["Load_Mc"], sym["Loadpan_mc"], ins}
    for name, s in MAIN.symbols.items():
        if s.get("labels") and name not in plays:
            assert s.get("stopped") is True, name + " should be stopped"


check()

# ---------------------------------------------------------------------------------------------
if __name__ == "__main__":
    os.makedirs(CONTENT, exist_ok=True)
    ITEMS.write(os.path.join(CONTENT, "items.json"))
    MAIN.write(os.path.join(CONTENT, "main.json"))
    print("wrote %d symbols to content/main.json and %d to content/items.json"
          % (len(MAIN.symbols), len(ITEMS.symbols)))
