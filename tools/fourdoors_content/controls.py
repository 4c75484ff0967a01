"""Controls: the things a player presses, turns and steps, drawn once and configured.

The shell's push buttons (button), the strip's scroll arrows (strip_arrow), a scene's arrows and
Close button (arrow_button, close_button), and the faces of the puzzle controls that scripts step
frame by frame: two- and four-faced tiles, dials, counters, swap pictures, lamps, keypad keys.

    button(LIB, "UI_BtnPlay", "Play", 220, 64, "green", "play", 28)   # the symbol, made once
    faces_symbol(LIB, "L1_Dial", [dial_face(f % 10) for f in range(1, 11)])   # 10 faces + the wrap frame
"""
import math

from .palette import INK, WOOD, WOOD_D, METAL, METAL_D, METAL_L, RED, ORANGE, GOLD, GREEN, BLUE, PURPLE, WHITE, FONT_INK, \
    LAMP_ON, LAMP_OFF
from .primitives import R, E, P, L, T, TC, grad, radial, lin, star_pts, r1, Map, ID
from .symbols import art


# ---------------------------------------------------------------------------------------------
# The shell's push buttons
# ---------------------------------------------------------------------------------------------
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


def button(lib, sym, label, w, h, colour, icon=None, size=20):
    """A push button's symbol, made the first time it is asked for; returns its name."""
    if sym not in lib.symbols:
        lib.add(sym, [art(button_prims(label, w, h, colour, icon, size))])
    return sym


def strip_arrow(lib, name, up):
    """The inventory strip's scroll buttons: at least 48 units, pressable, side by side."""
    tri = [24, 13, 37, 33, 11, 33] if up else [11, 15, 37, 15, 24, 35]
    return lib.add(name, [art([
        R(0, 2, 48, 46, "#00000050", None, 0, 12),
        R(0, 0, 48, 46, lin("#fdf3d8", "#e0c48a"), INK, 2, 12),
        R(5, 3, 38, 12, "#ffffff50", None, 0, 6),
        P(tri, WOOD_D, INK, 2),
    ])])


# ---------------------------------------------------------------------------------------------
# A scene's arrows and Close button (large enough for a thumb)
# ---------------------------------------------------------------------------------------------
ARROW = 56


def arrow_button(lib, name, direction):
    s = ARROW
    c = s / 2
    tri = {
        "right": [20, 14, 40, 28, 20, 42],
        "left": [36, 14, 16, 28, 36, 42],
        "up": [14, 36, 28, 16, 42, 36],
        "down": [14, 20, 28, 40, 42, 20],
    }[direction]
    return lib.add(name, [art([
        E(c, c + 3, c, c, "#00000040", None),
        E(c, c, c - 1, c - 1, grad("#fdf3d8", "#e0c48a"), INK, 3),
        E(c, c - 6, c - 12, c - 18, "#ffffff55", None),
        P(tri, "#6e4726", INK, 2),
    ])])


def close_button(lib, name):
    return lib.add(name, [art([
        E(28, 31, 28, 28, "#00000040", None),
        E(28, 28, 27, 27, grad("#e86a5a", "#b03a2e"), INK, 3),
        E(28, 20, 16, 9, "#ffffff40", None),
        L([18, 18, 38, 38], WHITE, 6),
        L([38, 18, 18, 38], WHITE, 6),
    ])])


# ---------------------------------------------------------------------------------------------
# Stepped controls: one face a frame
# ---------------------------------------------------------------------------------------------
def faces_symbol(lib, name, faces, wrap=True, labels=None):
    """A control a script steps frame by frame: face k on frame k, then (wrap) a spare frame
    showing the first face again, which the script steps onto and sends back to frame 1."""
    frames = faces + [faces[0]] if wrap else faces
    return lib.add(name, [art(f, i + 1) for i, f in enumerate(frames)], frames=len(frames), labels=labels)


# Two-faced tile (face 1 light, face 2 dark).
TILE = 52


def tile_face(face, size=TILE):
    s = size
    if face == 1:
        return [R(0, 0, s, s, grad("#fbf4e2", "#e6d6b2"), INK, 2, 6),
                E(s / 2, s / 2, s * 0.22, s * 0.22, None, "#b89a68", 2)]
    return [R(0, 0, s, s, grad("#3d9aa0", "#226a70"), INK, 2, 6),
            E(s / 2, s / 2, s * 0.22, s * 0.22, GOLD, "#8a6a20", 2)]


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


# Dial: shows the digits 1..9 and 0 on frames 1..10 (frame 11 is the spare).
def dial_face(digit):
    return [E(40, 40, 40, 40, grad(METAL_L, METAL_D), INK, 3),
            E(40, 40, 31, 31, "#1f2329", METAL_D, 2),
            T(str(digit), 10, 18, 60, 44, 34, "#f4f0e0", True),
            P([34, 2, 46, 2, 40, 10], RED, INK, 1)]


# Counter: a window showing 1..5 dots (frame 6 is the spare).
def counter_face(n):
    prims = [R(0, 0, 70, 90, grad("#fffbe8", "#e9dcb8"), INK, 3, 8), T(str(n), 0, 4, 70, 40, 30, FONT_INK, True)]
    for i in range(n):
        prims.append(E(11 + i * 12, 68, 5, 5, RED, INK, 1))
    return prims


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




def keypad_key_faces(num):
    """A keypad key numbered num: released (frame 1) and pressed (frame 2)."""
    up = [R(0, 4, 64, 64, "#00000050", None, 0, 10), R(0, 0, 64, 64, grad("#f7f1e4", "#cfc3a6"), INK, 3, 10),
          T(str(num), 0, 10, 64, 44, 30, FONT_INK, True)]
    down = [R(0, 4, 64, 64, grad("#e8c040", "#b48a20"), INK, 3, 10), T(str(num), 0, 14, 64, 44, 30, FONT_INK, True)]
    return up, down


def push_button_art(c1, c2):
    """A big round push button in a 100 by 100 box (its glow is set by the script)."""
    return [E(50, 54, 50, 50, "#00000040", None), E(50, 50, 48, 48, grad(c1, c2), INK, 3),
            E(50, 36, 28, 14, "#ffffff50", None)]


# ---------------------------------------------------------------------------------------------
# Tile locks as seen on their furniture, and clue pictures of tile patterns
# ---------------------------------------------------------------------------------------------
def pattern_prims(answer, cols, x0, y0, cell, gap=3):
    """A drawn picture of a two-faced tile pattern (used by the clues)."""
    prims = []
    for i, f in enumerate(answer):
        r, c = divmod(i, cols)
        m = Map(x0 + c * (cell + gap), y0 + r * (cell + gap), cell / TILE)
        prims += m.prims(tile_face(f))
    return prims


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


def tile_panel_face(cols, rows, step, size, x0, y0):
    """The nested face of a tile lock: a dark panel with the lock's frame."""
    w, h = cols * step + 30 - (step - size), rows * step + 30 - (step - size)
    return [R(x0 - 15 - 10, y0 - 15 - 10, w + 20, h + 20, grad(WOOD, WOOD_D), INK, 4, 10),
            R(x0 - 15, y0 - 15, w, h, "#2c3036", INK, 3, 8)]
