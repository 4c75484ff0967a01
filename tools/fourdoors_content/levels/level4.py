"""Level 4, "The observatory": the drawn scene "LevelMClip7" in content/level4.json, and the table
of what the level's script reaches in it.

The level's map (views, hotspots, items, what opens what) is src/com/level4/MAP.md; this module
draws it and the checker's table at the end says what the script needs from the drawing. The item
drawings "L4Item1".."L4Item43" are in items.json (fourdoors_content.items); here they are only
placed, fitted into a box, so that an item looks the same in the strip, the hand and every
close-up.

Coordinates: the scene covers x 0..700, y 0..480. Nothing a player taps lies in the bottom 50
units, under the countdown (x 596..700, y 0..48) or the Home, Hint and Rate buttons (x 0..240,
y 0..48), on the arrows, or (in close-ups) in the Down arrow's corner (x 316..384, y 364..432).
Every tap area is at least 48 by 48 units.
"""
import math

from ..palette import (INK, WOOD, WOOD_D, WOOD_L, METAL, METAL_D, METAL_L, BRASS, PAPER, RED, ORANGE, GOLD, GREEN,
                       TEAL, BLUE, PURPLE, DARK, GLASS, LAMP_ON, WHITE, FONT_INK)
from ..primitives import R, E, P, L, T, grad, radial, Map, r1, star_pts, gear_pts
from ..symbols import art, inst, labels_of
from ..furniture import W, H, shine, sparkle
from ..controls import ARROW, arrow_button, close_button
from ..closeups import Scene
from ..checker import SCENE_TOUCH, Table, closeups_have_captions, names
from ..items import item_bounds, item_symbol

FLOOR_Y = 372
DOWN_ZONE = (316, 364, 384, 432)



# ---------------------------------------------------------------------------------------------
# Items: "L4Item<n>", fitted into a box
# ---------------------------------------------------------------------------------------------
WALLS = {
    1: ("#e9dcc2", "#cdb58e"),   # the stone-coloured entrance hall
    2: ("#d5e3d2", "#a9c4a4"),   # the green study
    3: ("#ecd8c0", "#c8a882"),   # the library
    4: ("#34487a", "#1e2a4c"),   # the dome, at night
}

S = Scene(4, WALLS)
symbol, SYMBOLS = S.symbol, S.symbols

arrow_button(S.lib, "L4_BtnRight", "right")
arrow_button(S.lib, "L4_BtnLeft", "left")
arrow_button(S.lib, "L4_BtnUp", "up")
arrow_button(S.lib, "L4_BtnDown", "down")
close_button(S.lib, "L4_BtnClose")

ITEM_BOUNDS = {n: item_bounds(4, n) for n in range(1, 44)}


def item(name, n, cx, cy, size, frames=None, alpha=None, sym=None):
    """Item n's picture centred on (cx, cy), fitted into a size-by-size box."""
    x0, y0, x1, y1 = ITEM_BOUNDS[n]
    w, h = max(1, x1 - x0), max(1, y1 - y0)
    s = size / max(w, h)
    return inst(name, sym or item_symbol(4, n), cx - (x0 + w / 2) * s, cy - (y0 + h / 2) * s, frames, s, alpha=alpha)


def pickable(n):
    """Item n over a clear pad as large as its box (a touch anywhere on it counts, the hole of a
    coil of rope included) and its shadow."""
    name = "L4_Pick%d" % n
    if name not in SYMBOLS:
        x0, y0, x1, y1 = ITEM_BOUNDS[n]
        side = max(x1 - x0, y1 - y0)
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        # its soft shadow is part of it, so that the shadow goes when the item is taken
        symbol(name, [art([R(r1(cx - side / 2), r1(cy - side / 2), r1(side), r1(side), "#ffffff00", None),
                           E(r1(cx), r1(y1 - 1), r1(side * 0.42), r1(side * 0.09), "#00000030", None)]),
                      inst(None, item_symbol(4, n), mouse=False)])
    return name


def loose(n, cx, cy, size, frames=None):
    """An item the player picks up ("obj<n>_0")."""
    return item("obj%d_0" % n, n, cx, cy, size, frames, sym=pickable(n))


def prize(n, cx, cy, size, frames=None):
    """A prize to pick up: at least 56 units, its whole box takes the touch."""
    return loose(n, cx, cy, max(size, 56), frames)


def hit(name, x, y, w, h, frames=None):
    """A drop target's test clip: clear, only its box counts, and it takes no touch itself."""
    return inst(name, S.hit_symbol, x, y, frames, round(w / 100, 4), scale_y=round(h / 100, 4), mouse=False)


def socket_prims(cx, cy, r):
    return [E(cx, cy, r + 6, r + 6, METAL_D, INK, 2), E(cx, cy, r, r, radial("#1d1d24", "#3d3f48"), "#8a939b", 2)]


def socket(cx, cy, r, n, frames, filled=False):
    """A round recess that shows, faintly, the item it waits for (or the item in it)."""
    out = [art(socket_prims(cx, cy, r), frames)]
    out.append(item(None, n, cx, cy, r * 1.5, frames, None if filled else 0.35))
    return out


# ---------------------------------------------------------------------------------------------
# Rooms and close-up backdrops
# ---------------------------------------------------------------------------------------------
def room_wall(view):
    wall, low = WALLS[view]
    prims = [R(0, 0, W, FLOOR_Y, grad(wall, low), None)]
    if view == 4:   # the dome: a starry sky through the open roof
        prims += [P([0, 120, 120, 40, 350, 14, 580, 40, 700, 120, 700, 0, 0, 0], "#121a33", None)]
        for i, (x, y) in enumerate([(60, 40), (140, 24), (230, 60), (300, 22), (420, 30), (520, 56), (610, 30), (660, 80)]):
            prims += [P(star_pts(x, y, 6 if i % 2 else 4, 2), "#fff6c0", None)]
        prims += [L([0, 120, 120, 40, 350, 14, 580, 40, 700, 120], "#8a94b8", 4)]
    else:
        prims += [R(0, 240, W, FLOOR_Y - 240, low, None), L([0, 240, W, 240], "#00000026", 3)]
        for x in range(20, W, 80):
            prims.append(R(x, 256, 58, 100, None, "#00000018", 2, 4))
        prims += [R(0, 0, W, 14, "#ffffff55", None), L([0, 14, W, 14], "#00000022", 2)]
    floor = ("#7a6a5e", "#4e4036") if view == 4 else ("#9c6a3e", "#6b4426")
    prims += [R(0, FLOOR_Y - 12, W, 12, WOOD_D, None), R(0, FLOOR_Y, W, H - FLOOR_Y, grad(*floor), None)]
    for i, y in enumerate(range(FLOOR_Y + 18, H, 22)):
        prims.append(L([0, y, W, y], "#00000026", 2))
    return prims


def backdrop(view, frames):
    wall, low = WALLS[view]
    return art([R(0, 0, W, H, grad(wall, low), None), R(0, 0, W, H, radial("#ffffff10", "#00000040"), None),
                R(0, 400, W, 80, grad(WOOD, WOOD_D), None), L([0, 400, W, 400], INK, 3)], (1, frames))


# ---------------------------------------------------------------------------------------------
# Furniture: one drawing per kind of thing, in a 100 by 100 local box, in three states
# (open 0 shut, 0 < open < 1 opening, 1 open). The room picture and the close-up draw the same
# thing at two sizes. Prizes sit inside the box's opening, around local (50, 48).
# ---------------------------------------------------------------------------------------------
def cabinet(col, open_, metal=False):
    body = grad(METAL_L, METAL_D) if metal else grad(col, WOOD_D)
    out = [R(0, 0, 100, 82, body, INK, 3, 6), R(10, 10, 80, 62, "#241810", INK, 2, 4)]
    if open_ < 1:
        w = 80 * (1 - open_)
        face = grad(METAL_L, METAL) if metal else grad(WOOD_L, col)
        out += [R(10, 10, r1(w), 62, face, INK, 2, 4)]
        if w > 20:
            out += [E(r1(10 + w - 10), 41, 4, 4, BRASS, INK, 1.5)]
            if metal:
                out += [E(r1(10 + w / 2), 41, 12, 12, None, METAL_D, 3)]
    out += [R(0, 82, 100, 18, grad(col, WOOD_D) if not metal else METAL_D, INK, 3, 4)]
    return out


def chest(col, open_):
    out = [R(0, 40, 100, 60, grad(col, WOOD_D), INK, 3, 6), R(0, 56, 100, 6, BRASS, INK, 1.5)]
    if open_ < 1:
        lift = 14 * open_   # the lid rises no higher than it rests open
        out += [P([0, 40 - lift, 10, 18 - lift, 90, 18 - lift, 100, 40 - lift], grad(WOOD_L, col), INK, 3)]
    else:
        out += [R(6, 34, 88, 10, "#241810", INK, 2), P([4, 34, 10, 2, 90, 2, 96, 34], grad(col, WOOD_D), INK, 3)]
    out += [R(44, 48, 12, 16, BRASS, INK, 1.5, 2)]
    return out


def device(col, open_, screen="#1c2a30"):
    lit = LAMP_ON if open_ >= 1 else screen
    out = [R(0, 0, 100, 100, grad(col, "#2c2c36"), INK, 3, 10), R(10, 10, 80, 50, lit, INK, 2, 6)]
    if open_ > 0:
        out += [R(10, 10, 80, 50, "#fff6c0%02x" % int(120 * open_), None, 0, 6)]
    for i in range(3):
        out += [E(24 + i * 26, 80, 7, 7, grad(METAL_L, METAL_D), INK, 2)]
    return out


def wallpanel(col, open_):
    out = [R(0, 0, 100, 100, "#241810", INK, 3, 4)]
    if open_ < 1:
        shift = 100 * open_
        out += [R(r1(shift), 0, r1(100 - shift), 100, grad(METAL_L, col), INK, 3, 4)]
        for (x, y) in ((10, 10), (90, 10), (10, 90), (90, 90)):
            if x >= shift:
                out += [E(x, y, 4, 4, METAL_D, INK, 1.5), L([x - 3, y, x + 3, y], INK, 1.5)]
    return out


def clockface(open_):
    out = [R(10, 0, 80, 100, grad(WOOD_L, WOOD_D), INK, 3, 8), E(50, 30, 26, 26, PAPER, INK, 3)]
    for i in range(12):
        a = math.radians(i * 30)
        out += [L([r1(50 + 20 * math.sin(a)), r1(30 - 20 * math.cos(a)), r1(50 + 24 * math.sin(a)),
                   r1(30 - 24 * math.cos(a))], INK, 2)]
    out += [L([50, 30, 50, 14], INK, 3), L([50, 30, 62, 34], INK, 3)]
    out += [R(24, 62, 52, 32, "#241810", INK, 2, 4)]
    if open_ < 1:
        out += [R(24, 62, r1(52 * (1 - open_)), 32, grad(GLASS, "#8ab0c0"), INK, 2, 4)]
    return out


def doorway(col, open_):
    out = [R(0, 0, 100, 100, "#2a2030", INK, 3, 4)]
    if open_ > 0:
        out += [R(6, 6, 88, 94, grad("#fff3c8", "#e8c880"), None)]
    w = 100 * (1 - 0.85 * open_)
    out += [R(0, 0, r1(w), 100, grad(col, WOOD_D), INK, 3, 4)]
    if w > 30:
        out += [R(10, 8, r1(w - 20), 38, None, "#00000030", 2, 4), R(10, 54, r1(w - 20), 38, None, "#00000030", 2, 4),
                E(r1(w - 12), 52, 5, 5, BRASS, INK, 1.5)]
    out += [R(-6, -2, 112, 6, WOOD_D, INK, 2), R(-6, -2, 8, 102, WOOD_D, INK, 2), R(98, -2, 8, 102, WOOD_D, INK, 2)]
    return out


STYLES = {"cabinet": lambda c, o: cabinet(c, o), "safe": lambda c, o: cabinet(c, o, True), "chest": chest,
          "device": device, "panel": wallpanel, "clock": lambda c, o: clockface(o), "door": doorway}


def pedestal(col, open_):
    """A column with a cushion on top; lit once its thing is on it."""
    out = [R(30, 30, 40, 62, grad("#e8e0d0", "#a89c88"), INK, 3, 4), R(20, 88, 60, 12, "#a89c88", INK, 3, 3),
           R(22, 22, 56, 10, "#c8bca8", INK, 3, 3), E(50, 18, 24, 8, grad(col, "#3a2a4a"), INK, 2)]
    if open_ > 0:
        out += [E(50, 12, 30, 16, "#fff6c0%02x" % int(140 * min(1, open_)), None)]
    return out


def easel(col, open_):
    """An easel with a sketch book; the sketch is finished once drawn."""
    out = [L([22, 100, 40, 0], WOOD_D, 6), L([78, 100, 60, 0], WOOD_D, 6), L([50, 4, 50, 100], WOOD_D, 5),
           R(16, 10, 68, 56, "#fffaf0", INK, 3, 3), R(14, 64, 72, 6, WOOD, INK, 2)]
    if open_ < 1:   # a few faint first lines
        return out + [L([24, 46, 36, 30, 48, 40, 60, 24, 74, 36], "#9a9a9a", 2)]
    # done: the hills inked and shaded, a sun, a cottage with its door and a tree
    out += [L([24, 46, 36, 30, 48, 40, 60, 24, 74, 36], "#3a3a3a", 2.5), E(70, 18, 5, 5, None, "#3a3a3a", 1.5),
            L([30, 40, 34, 36], "#5a5a5a", 1.2), L([52, 36, 58, 30], "#5a5a5a", 1.2), L([62, 30, 66, 34], "#5a5a5a", 1.2),
            P([28, 60, 28, 50, 35, 43, 42, 50, 42, 60], None, "#3a3a3a", 1.8), R(33, 53, 4, 7, None, "#3a3a3a", 1.2),
            L([62, 60, 62, 50], "#3a3a3a", 2), E(62, 46, 6, 6, None, "#3a3a3a", 1.5), L([20, 60, 80, 60], "#3a3a3a", 1.5)]
    return out


def lamp(col, open_):
    """A desk lamp: shade, stem, base; it glows once it works."""
    out = []
    if open_ > 0:
        out += [E(50, 48, 46, 34, "#fff3a0%02x" % int(160 * min(1, open_)), None)]
    out += [P([22, 8, 78, 8, 92, 40, 8, 40], grad("#f8e8c0", col), INK, 3), R(46, 40, 8, 44, BRASS, INK, 2),
            R(24, 84, 52, 14, grad(col, "#6a2a22"), INK, 3, 6), E(50, 44, 8, 6, LAMP_ON if open_ > 0 else "#8a8a80", INK, 1.5)]
    return out


def stand(col, open_):
    """A bell stand: an arch of dark wood with a hook, on a base."""
    return [L([18, 96, 18, 14, 82, 14, 82, 96], WOOD_D, 8), R(6, 88, 88, 12, grad(WOOD_L, WOOD_D), INK, 3, 4),
            L([50, 14, 50, 26], INK, 3), E(50, 30, 4, 4, None, INK, 2)]


def pot(col, open_):
    """A flower pot on the top shelf; dug open, the earth shows."""
    out = [P([18, 40, 82, 40, 72, 98, 28, 98], grad(col, "#7a3a1e"), INK, 3), R(12, 32, 76, 12, col, INK, 3, 3)]
    if open_ < 1:
        out += [P([34, 32, 40, 0, 46, 32], GREEN, INK, 1.5), P([48, 32, 56, -8, 62, 32], GREEN, INK, 1.5),
                P([62, 32, 72, 4, 70, 32], GREEN, INK, 1.5)]
    else:
        out += [E(50, 36, 30, 6, "#4a2e16", None)]
    return out


def orrery_box(col, open_):
    """The orrery on its cabinet: orbits over a wooden base, two empty sockets in front."""
    out = [R(4, 60, 92, 40, grad(WOOD_L, WOOD_D), INK, 3, 6), E(50, 32, 44, 28, grad("#3a4a7a", "#1c2444"), INK, 3),
           E(50, 32, 30, 18, None, "#8a94b8", 2), E(50, 32, 8, 8, LAMP_ON if open_ > 0 else GOLD, INK, 2),
           E(80, 32, 5, 5, BLUE, INK, 1.5)]
    return out


def eyepiece(col, open_):
    """The telescope's eyepiece housing, a brass drum with an empty lens ring."""
    out = [R(6, 20, 88, 60, grad(BRASS, "#8a6a2a"), INK, 3, 12), E(50, 50, 26, 26, "#1c2a30", INK, 3),
           E(50, 50, 18, 18, None, BRASS, 4)]
    if open_ > 0:
        out += [E(50, 50, 16, 16, GLASS, INK, 2), E(44, 44, 5, 4, "#ffffffaa", None)]
    return out


def jigsaw(col, open_):
    """A framed jigsaw of a sunset over hills; the frame stays, the picture is whole once its
    last piece is in (the gap is drawn over it by the hotspot's own marks)."""
    return [R(0, 0, 100, 100, grad(col, WOOD_D), INK, 3, 4), R(8, 8, 84, 84, grad("#ffd27a", "#f08a30"), INK, 2),
            E(34, 40, 12, 12, "#fff3c0", None), P([8, 70, 30, 52, 52, 64, 74, 46, 92, 58, 92, 92, 8, 92], "#a0522d", None),
            P([8, 84, 40, 70, 70, 80, 92, 72, 92, 92, 8, 92], "#6a3418", None), R(8, 8, 84, 84, None, INK, 2)]


STYLES.update({"jigsaw": jigsaw, "pedestal": pedestal, "easel": easel, "lamp": lamp, "stand": stand, "pot": pot,
               "orrery": orrery_box, "eyepiece": eyepiece})


def thing(style, col, open_, m):
    return m.prims(STYLES[style](col, open_))


# ---------------------------------------------------------------------------------------------
# Hotspots: where each thing stands in its room, and what it looks like
# ---------------------------------------------------------------------------------------------
# k: (view, x, y, w, h, style, colour, caption); the thing's 100 by 100 box is drawn into the
# room box (x, y, w, h). Captions are short words that tell a player what the thing is for.
SPOTS = {
    # view a1, the entrance hall
    1: (1, 80, 246, 70, 64, "chest", "#7a5a9a", None),
    2: (1, 616, 62, 64, 72, "panel", "#c8a040", None),
    3: (1, 88, 64, 90, 90, "safe", METAL, None),
    4: (1, 250, 252, 76, 58, "chest", "#3f6fb0", None),
    6: (1, 344, 110, 70, 90, "panel", "#8a6a4a", None),
    7: (1, 96, 340, 96, 80, "chest", "#9a7a4a", None),
    8: (1, 430, 80, 62, 200, "clock", WOOD, None),
    9: (1, 204, 60, 110, 90, "panel", "#5a8a6a", None),
    10: (1, 512, 130, 96, 242, "door", "#7a4a2a", None),
    11: (1, 226, 372, 120, 50, "panel", "#6a6a6a", None),
    # view a2, the study
    12: (2, 474, 298, 70, 72, "stand", "#b88a3a", None),
    13: (2, 330, 300, 120, 64, "chest", "#8a6a3a", None),
    14: (2, 80, 60, 110, 80, "panel", "#6a8aa0", None),
    15: (2, 214, 64, 80, 72, "safe", METAL, None),
    16: (2, 72, 210, 86, 160, "cabinet", "#8a5a3a", None),
    17: (2, 180, 300, 110, 60, "cabinet", "#a8743f", None),
    18: (2, 560, 160, 70, 70, "eyepiece", "#3f5a8a", None),
    19: (2, 372, 198, 90, 82, "orrery", "#7a5a3a", None),   # on the desk, clear of the telescope
    20: (2, 200, 180, 64, 100, "lamp", "#c4473a", None),
    21: (2, 430, 60, 100, 80, "jigsaw", "#b07a4a", None),
    22: (2, 318, 66, 76, 96, "device", "#4a4a5a", None),
    # view a3, the library
    23: (3, 430, 300, 100, 60, "chest", "#b88a5a", None),
    24: (3, 96, 220, 100, 80, "safe", METAL, None),
    25: (3, 230, 220, 90, 80, "safe", "#8a7a6a", None),
    26: (3, 560, 250, 66, 100, "clock", WOOD, None),
    27: (3, 420, 54, 70, 62, "pot", "#c26a3a", None),
    28: (3, 100, 318, 90, 60, "panel", "#7a8a9a", None),
    # view a4, the dome
    29: (4, 110, 270, 100, 90, "chest", "#5a3a7a", None),
    30: (4, 240, 200, 90, 80, "device", "#8a6a3a", None),
    31: (4, 370, 290, 110, 76, "chest", "#2f6a8a", None),
    32: (4, 22, 268, 64, 104, "pedestal", "#6a5a8a", None),
    33: (4, 482, 282, 70, 90, "easel", "#c8b080", None),
    34: (4, 560, 110, 100, 262, "door", "#5a3a2a", None),
}



# What tells one thing from another: drawn over it in the room and in its close-up alike, in the
# same 100 by 100 box.
def _dots(n, y, r=6, x0=20, x1=80, fill=METAL_L):
    step = (x1 - x0) / max(1, n - 1)
    return [E(r1(x0 + i * step), y, r, r, fill, INK, 1.5) for i in range(n)]


# The three four-dial locks and the clues of their codes carry the same name and emblem, so that
# a code is tried on its own lock: (name, emblem).
LOCK_MARKS = {3: ("Hall safe", "sun"), 25: ("Library safe", "leaf"), 29: ("Dome chest", "moon")}


def emblem(kind, cx, cy, r):
    """A lock's emblem (sun, leaf or moon) in a circle of radius r."""
    out = [E(cx, cy, r, r, "#1f2329", INK, max(1, r / 8))]
    if kind == "sun":
        out += [L([r1(cx + r * 0.5 * math.cos(a)), r1(cy + r * 0.5 * math.sin(a)), r1(cx + r * 0.82 * math.cos(a)),
                   r1(cy + r * 0.82 * math.sin(a))], GOLD, max(1, r / 7)) for a in [i * math.pi / 4 for i in range(8)]]
        out += [E(cx, cy, r1(r * 0.38), r1(r * 0.38), GOLD, None)]
    elif kind == "leaf":
        out += [P([cx, r1(cy - r * 0.75), r1(cx + r * 0.5), cy, cx, r1(cy + r * 0.75), r1(cx - r * 0.5), cy], "#5cb85c", None),
                L([cx, r1(cy - r * 0.6), cx, r1(cy + r * 0.6)], "#2f5a24", max(1, r / 10))]
    else:   # a crescent: an outer arc and an inner one, both from the top tip to the bottom tip
        pts = []
        for i in range(13):
            a = math.pi / 2 + math.pi * i / 12
            pts += [r1(cx + r * 0.7 * math.cos(a)), r1(cy - r * 0.7 * math.sin(a))]
        for i in range(13):
            a = 3 * math.pi / 2 - math.pi * i / 12
            pts += [r1(cx + r * 0.1 + r * 0.4 * math.cos(a)), r1(cy - r * 0.7 * math.sin(a))]
        out += [P(pts, "#e8eef8", None)]
    return out


def lock_mark(k, cx, cy, r):
    return emblem(LOCK_MARKS[k][1], cx, cy, r) if k in LOCK_MARKS else []


DECOR = {
    # the fuse box's drive: its second gear sits on the empty peg once placed
    2: lambda o: [P(gear_pts(34, 50, 16, 12, 8), METAL_L, INK, 2), E(34, 50, 5, 5, DARK, None),
                  E(70, 50, 14, 14, None, "#00000055", 3), E(70, 50, 4, 4, DARK, None),
                  P([64, 14, 56, 30, 64, 30, 58, 44, 74, 24, 66, 24, 72, 14], GOLD, INK, 1.5)] +
    ([P(gear_pts(70, 50, 16, 12, 8), "#dfe4ea", INK, 2), E(70, 50, 5, 5, DARK, None)] if o >= 1 else []),
    3: lambda o: lock_mark(3, 28, 26, 10) if o < 0.5 else [],   # on the safe's door
    4: lambda o: [E(38, 74, 6, 5, INK, None), L([44, 74, 44, 52, 58, 48], INK, 3)],
    6: lambda o: [E(50, 22, 16, 16, grad(METAL_L, METAL_D), INK, 3), E(50, 22, 5, 5, DARK, None)] +
    ([L([34, 22, 34, 70], "#b89a68", 3), L([66, 22, 66, 60, 60, 70, 68, 76], "#b89a68", 3)] if o >= 0.5 else []) +
    ([R(26, 62, 66, 30, PAPER, INK, 2, 3), T("3 4 8", 26, 66, 66, 22, 14, FONT_INK, True)] if o >= 1 else []),
    7: lambda o: [L([4, 55, 96, 55], WOOD_D, 3), L([4, 75, 96, 75], WOOD_D, 3)] + (_dots(4, 55, 2.5, 12, 88, METAL_D) if o < 1 else []),
    9: lambda o: [R(34.5, 18.6, 34.5, 34.5, "#00000030", INK, 1.5, 4)] if o == 0 else [],
    10: lambda o: [R(66, 40, 14, 22, BRASS, INK, 2, 2), L([73, 44, 73, 58], INK, 2)] if o == 0 else [],   # the coin slot, on the shut door
    12: lambda o: [P([40, 52, 42, 38, 50, 33, 58, 38, 60, 52, 64, 56, 36, 56], grad(GOLD, BRASS), INK, 2),
                   E(50, 58, 3, 3, BRASS, INK, 1)] if o >= 1 else [],   # the bell hung on its hook
    11: lambda o: [E(r1(50 + 100 * o), 50, 12, 8, None, INK, 4)] if o < 0.38 else [],
    13: lambda o: [P(star_pts(50, 26, 12, 4, 4), "#f6eedb", INK, 1.5)] if o == 0 else [],
    14: lambda o: [R(r1(8 + i * 11 + 100 * o), 30, 8, 40, METAL_L, INK, 1.5, 2) for i in range(8) if 8 + i * 11 + 100 * o <= 92],
    15: lambda o: _dots(3, 84, 6, 30, 70),
    16: lambda o: [E(x, y, rx, ry, "#b8643a99", None) for (x, y, rx, ry) in ((30, 30, 6, 4), (70, 60, 8, 5), (40, 70, 5, 3))
                   if x + rx <= 10 + 80 * (1 - o)],   # rust on the cabinet's door, which opens
    # the cuts between its pieces; the gap of the last piece, dark until the piece is in
    21: lambda o: [L([8, 40, 92, 40], "#00000066", 1.5), L([50, 8, 50, 92], "#00000066", 1.5)] +
    ([R(52, 42, 36, 46, None, "#00000066", 1.5)] if o >= 1 else [R(52, 42, 36, 46, DARK, INK, 1.5)]),
    22: lambda o: [E(30 + (i % 3) * 20, 20 + (i // 3) * 12, 4, 4, METAL_L, INK, 1) for i in range(9)],
    23: lambda o: [E(30, 30, 10, 4, None, "#8a6a3a", 2), E(70, 30, 10, 4, None, "#8a6a3a", 2)] if o < 1 else [],
    24: lambda o: _dots(6, 92, 4, 14, 86),
    25: lambda o: _dots(4, 92, 5, 20, 80) + (lock_mark(25, 28, 26, 10) if o < 0.5 else []),
    26: lambda o: ([P(gear_pts(50, 30, 11, 8, 8), BRASS, INK, 1.5)] if o >= 1 else [E(50, 30, 9, 9, None, BRASS, 4)]) +
    [L([50, 30, 50, 14], INK, 3), L([50, 30, 62, 34], INK, 3), E(50, 30, 2.5, 2.5, INK, None)],
    29: lambda o: _dots(4, 84, 4, 40, 86) + lock_mark(29, 15, 50, 8),
    30: lambda o: [L([80, 0, 92, -4], INK, 3), E(92, -4, 3, 3, RED, INK, 1)] + [L([14, 20 + i * 8, 86, 20 + i * 8], "#00000055", 2) for i in range(5)],
    31: lambda o: [E(50, 78, 8, 8, None, "#d8c8a0", 3), L([50, 70, 50, 92], "#d8c8a0", 3)],
    32: lambda o: [E(50, 14, 11, 5, None, GOLD, 3)] if o >= 1 else [],   # the ring on the cushion
}


def thing_art(k, open_):
    """Hotspot k's thing in its 100 by 100 box, opened by open_, with what marks it out."""
    style, col = SPOTS[k][5], SPOTS[k][6]
    # a clear backing as large as its box: a touch between an easel's legs or under an arch counts
    return [R(0, 0, 100, 100, "#ffffff00", None)] + STYLES[style](col, open_) + (DECOR[k](open_) if k in DECOR else [])


def room_thing(k, open_):
    v, x, y, w, h = SPOTS[k][:5]
    return StretchMap(x, y, w / 100.0, h / 100.0).prims(thing_art(k, open_))


class StretchMap(Map):
    """A map with separate x and y scales (a room box that is not square)."""

    def __init__(self, ox, oy, sx, sy):
        super().__init__(ox, oy, min(sx, sy))
        self.sx, self.sy = sx, sy

    def prims(self, prims):
        out = []
        for p in prims:
            q = dict(p)
            if "rect" in q:
                x, y, w, h = q["rect"]
                q["rect"] = [r1(self.ox + x * self.sx), r1(self.oy + y * self.sy), r1(w * self.sx), r1(h * self.sy)]
                if "radius" in q:
                    q["radius"] = r1(q["radius"] * min(self.sx, self.sy))
            elif "ellipse" in q:
                cx, cy, rx, ry = q["ellipse"]
                q["ellipse"] = [r1(self.ox + cx * self.sx), r1(self.oy + cy * self.sy), r1(rx * self.s), r1(ry * self.s)]
            elif "poly" in q or "line" in q:
                k = "poly" if "poly" in q else "line"
                pts = q[k]
                q[k] = [r1(self.ox + pts[i] * self.sx if i % 2 == 0 else self.oy + pts[i] * self.sy) for i in range(len(pts))]
            elif "box" in q:
                x, y, w, h = q["box"]
                q["box"] = [r1(self.ox + x * self.sx), r1(self.oy + y * self.sy), r1(w * self.sx), r1(h * self.sy)]
                q["size"] = r1(max(10, q.get("size", 16) * self.s))
            if "width" in q:
                q["width"] = r1(max(1, q["width"] * max(0.6, self.s)))
            out.append(q)
        return out


def room_center(k):
    v, x, y, w, h = SPOTS[k][:5]
    return x + w / 2, y + h * 0.48


# Close-ups draw the thing large: its 100-unit box at (200, 66), 290 units wide (below the level
# panel's bar, above the Down arrow).
NEAR = StretchMap(200, 66, 2.9, 2.9)
NEAR_SOCKET = (560, 200)      # where a socket stands beside the thing
NEAR_SOCKET2 = (560, 302)     # a second socket below it (inside the drop test clip)
PRIZE_AT = (350, 196)         # prizes sit in the thing's opening


def near_thing(k, open_):
    return NEAR.prims(thing_art(k, open_))


# A prize whose thing has no opening at the middle (a clock's face, a lamp's shade, a bell, a
# picture) lies where it came out: in the open case under the face, on the base, beside it.
CLOCK_CASE = (345, 292)       # the open glass case under a clock's face
PRIZES_AT = {8: [CLOCK_CASE], 26: [CLOCK_CASE], 12: [(345, 296)], 20: [(470, 312)], 33: [(505, 316)],
             21: [(560, 318)]}


def prize_spots(n, k=None):
    """Where n prizes stand in the close-up of hotspot k: inside its open thing, or where PRIZES_AT says."""
    if k in PRIZES_AT:
        return PRIZES_AT[k]
    if n == 1:
        return [PRIZE_AT]
    return [(PRIZE_AT[0] - 60, PRIZE_AT[1]), (PRIZE_AT[0] + 60, PRIZE_AT[1])]


def room_prize_copies(k, prizes, frames):
    cx, cy = room_center(k)
    out = []
    size = min(SPOTS[k][3], SPOTS[k][4]) * 0.42
    v, x, y, w, h = SPOTS[k][:5]
    for i, n in enumerate(prizes):
        if k in PRIZES_AT:   # where the close-up has it, kept inside the thing's room box
            lx, ly = [min(88, max(12, (c - o) / NEAR.s)) for c, o in zip(PRIZES_AT[k][i], (NEAR.ox, NEAR.oy))]
            out.append(item("obj%d_0" % n, n, x + lx * w / 100, y + ly * h / 100, size, frames))
            continue
        dx = 0 if len(prizes) == 1 else (-size * 0.55 if i == 0 else size * 0.55)
        out.append(item("obj%d_0" % n, n, cx + dx, cy, size, frames))
    return out


def room_picture(k, prizes, states=2, extra=None):
    """m<k>_2: "a1" the thing shut, "a2" open with copies of its prizes (and "a3" for m6)."""
    ch = []
    for s in range(states):
        open_ = 0 if s == 0 else 1
        ch.append(art(room_thing(k, open_ if states == 2 else s / (states - 1)), s + 1))
        if extra:
            ch += extra(s + 1)
    ch += room_prize_copies(k, prizes, states)
    return symbol("L4_m%d_2" % k, ch, frames=states, labels=labels_of(*[("a%d" % (i + 1), i + 1) for i in range(states)]))


def hotspot(k, closeup_sym, room_sym=None, room_art=None):
    ch = []
    if room_sym:
        ch.append(inst("m%d_2" % k, room_sym, frames=1))
    if room_art:
        ch.append(art(room_art, 1))
    ch.append(inst("m%d_1" % k, closeup_sym, frames=2))
    return symbol("L4_m%d" % k, ch, frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


def closeup(k, frames, labels, children):
    """m<k>_1: the backdrop on every frame (it takes the view's touches), then the thing."""
    view = SPOTS[k][0]
    return symbol("L4_m%d_1" % k, [backdrop(view, frames)] + children, frames=frames,
                  labels=labels_of(*[("a%d" % (i + 1), f) for i, f in enumerate(labels)]))


def caption(text, size=20, color=WHITE):
    """A line that tells the player what to do or what happened, at the top between the Home
    buttons and the countdown (clear of the Down arrow); a long line is set smaller."""
    size = min(size, round(300 / (0.62 * max(1, len(text))), 1))
    return [R(250, 6, 340, 36, "#00000088", None, 0, 10), T(text, 250, 24 - size * 0.7, 340, size * 1.4, size, color, True)]


def note(lines, x=90, y=254, w=520, size=17):
    """A few lines that tell the rule of a puzzle whose rule is not drawn (below its face)."""
    h = 14 + len(lines) * (size + 7)
    return [R(x, y, w, h, "#000000a0", None, 0, 12)] + [T(t, x + 10, y + 8 + i * (size + 7), w - 20, size + 6, size, WHITE, True)
                                                       for i, t in enumerate(lines)]


def code_card(text, x=470, y=60, w=210, h=84, size=30, mark=None, title=None):
    """A clue: a card showing the answer of the puzzle this step opens; mark (a hotspot of
    LOCK_MARKS) puts that lock's emblem and name on it, title only a name."""
    out = [R(x + 3, y + 5, w, h, "#00000040", None, 0, 10), R(x, y, w, h, grad(PAPER, "#e6d6b0"), INK, 3, 10)]
    if title:
        return out + [T(title, x, y + 6, w, 22, 16, FONT_INK, True), T(text, x, y + 28, w, size * 1.4, size, FONT_INK, True)]
    if mark is None:
        return out + [T(text, x, y + h / 2 - size * 0.7, w, size * 1.4, size, FONT_INK, True)]
    r = 17
    return out + emblem(LOCK_MARKS[mark][1], x + 8 + r, y + h / 2, r) + [
        T(LOCK_MARKS[mark][0], x + 2 * r + 12, y + 6, w - 2 * r - 16, 22, 16, FONT_INK, True),
        T(text, x + 2 * r + 12, y + 28, w - 2 * r - 16, size * 1.4, size, FONT_INK, True)]


# ---------------------------------------------------------------------------------------------
# Close-up kinds
# ---------------------------------------------------------------------------------------------
ANIM = 5   # frames of an opening


# A drop's test clip takes the item anywhere on the thing (its lock as drawn) or its socket.
NEAR_DROP = (196, 62, 418, 300)


def placed(k, item_in, sx, sy, frames, returns):
    """The socket once its item is in: the item stays drawn there, unless it comes back to the strip."""
    return [art(socket_prims(sx, sy, 40), frames)] if returns else socket(sx, sy, 40, item_in, frames, True)


def drop_closeup(k, item_in, prizes, clue=None, msg=None, wait_msg=None, returns=False):
    """"a1" waits for item_in in the socket beside the thing; "a2" the thing opens; "a3" it is
    open, its prizes inside (and a clue card where the step opens another puzzle)."""
    last = 2 + ANIM
    sx, sy = NEAR_SOCKET
    ch = [art(near_thing(k, 0), 1), *socket(sx, sy, 40, item_in, 1), hit("hitMc", *NEAR_DROP, 1)]
    if wait_msg:
        ch.append(art(caption(wait_msg), 1))
    for i in range(ANIM):
        t = (i + 1) / (ANIM + 1)
        ch += [art(near_thing(k, t), 2 + i), *placed(k, item_in, sx, sy, 2 + i, returns), art(shine(sx, sy, 50 + 8 * i), 2 + i)]
    ch += [art(near_thing(k, 1), last), *placed(k, item_in, sx, sy, last, returns)]
    if clue:
        ch.append(art(code_card(clue), last))
    if msg:
        ch.append(art(caption(msg), (2, last)))
    for (x, y), n in zip(prize_spots(len(prizes), k), prizes):
        ch.append(prize(n, x, y, 90, last))
    return closeup(k, last, [1, 2, last], ch)


def two_drop_closeup(k, items, prizes, clue=None, msgs=(None, None, None), clue_title=None, mid=0, tags=(None, None)):
    """Two sockets in turn: "a1"/"a2" the first, "a3"/"a4" the second, "a5" open. msgs: the
    captions while the first waits, while the second waits, and open; mid: how open the thing
    is drawn once the first item is in; tags: a word under each socket while it waits, naming
    its item where the faint picture alone could be mistaken."""
    (s1x, s1y), (s2x, s2y) = NEAR_SOCKET, NEAR_SOCKET2
    a3, a5 = 2 + 3, 2 + 3 + 1 + 3
    ch = [art(near_thing(k, 0), (1, a5 - 1))] if mid == 0 else [art(near_thing(k, 0), (1, a3 - 1)), art(near_thing(k, mid), (a3, a5 - 1))]
    ch += socket(s1x, s1y, 40, items[0], 1) + [hit("hitMc", *NEAR_DROP, 1)]
    ch += socket(s1x, s1y, 40, items[0], (2, a5), True)
    ch += socket(s2x, s2y, 40, items[1], (1, a3))
    ch += [hit("hitMc1", *NEAR_DROP, a3)]
    for (sx, sy), tag, frames in zip((NEAR_SOCKET, NEAR_SOCKET2), tags, ((1, a3 - 1), (1, a3))):
        if tag:
            ch.append(art([R(sx - 44, sy + 48, 88, 24, PAPER, INK, 2, 6), T(tag, sx - 44, sy + 50, 88, 22, 16, FONT_INK, True)], frames))
    for text, frames in zip(msgs, ((1, a3 - 1), (a3, a5 - 1), a5)):
        if text:
            ch.append(art(caption(text), frames))
    ch += socket(s2x, s2y, 40, items[1], (a3 + 1, a5), True)
    for i in range(3):
        ch.append(art(shine(s1x, s1y, 50 + 10 * i), 2 + i))
        ch.append(art(shine(s2x, s2y, 50 + 10 * i), a3 + 1 + i))
    ch.append(art(near_thing(k, 1), a5))
    if clue:
        ch.append(art(code_card(clue, title=clue_title), a5))
    for (x, y), n in zip(prize_spots(len(prizes)), prizes):
        ch.append(prize(n, x, y, 90, a5))
    return closeup(k, a5, [1, 2, a3, a3 + 1, a5], ch)


def tapped_closeup(k, prizes, done_msg="Open"):
    """"a1" the thing shut, tapped to open ("clickmc"); "a2" it opens; "a3" the prizes."""
    last = 2 + ANIM
    click = symbol("L4_m%d_click" % k, [art(near_thing(k, 0))])
    ch = [inst("clickmc", click, frames=1), art(caption("Tap to open"), 1), art(caption(done_msg), (2, last))]
    for i in range(ANIM):
        ch.append(art(near_thing(k, (i + 1) / (ANIM + 1)), 2 + i))
    ch.append(art(near_thing(k, 1), last))
    for (x, y), n in zip(prize_spots(len(prizes)), prizes):
        ch.append(prize(n, x, y, 90, last))
    return closeup(k, last, [1, 2, last], ch)


def _cap(text):
    return text[:1].upper() + text[1:]


def dial_symbol(shown):
    """A dial showing 1..shown on its frames; frame shown+1 turns it back to 1 and never shows."""
    name = "L4_Dial%d" % shown

    def face(d):
        return [E(36, 36, 36, 36, grad(METAL_L, METAL_D), INK, 3), E(36, 36, 28, 28, "#1f2329", METAL_D, 2),
                T(str(d), 6, 16, 60, 40, 30, "#f4f0e0", True), P([30, 2, 42, 2, 36, 10], RED, INK, 1)]
    if name not in SYMBOLS:
        symbol(name, [art(face(f), f) for f in range(1, shown + 1)] + [art(face(1), shown + 1)], frames=shown + 1)
    return name


def answer_row(answer, y=330, size=34):
    """The solved lock's dials drawn at their answer (a solved puzzle shows its answer)."""
    n = len(answer)
    x0 = 350 - n * 44 + 6
    out = [R(x0 - 14, y - 8, n * 88 - 12 + 16, 64, "#1f2329", INK, 3, 12)]
    for i, a in enumerate(answer):
        out.append(T(str(a), x0 + i * 88, y, 76, 48, size, LAMP_ON, True))
    return out


def dial_closeup(k, dials, shown, answer, prizes, clue=None):
    """"a1" the lock shut ("clickmc" opens its dial face); "a2" the dials; "a3" it opens; "a4"
    open with its prizes and the answer on its panel."""
    last = 3 + ANIM
    # the lock's row of dials under the thing, clear of the Down arrow's corner (from y 364)
    click = symbol("L4_m%d_click" % k, [art(near_thing(k, 0) + [R(220, 290, 260, 56, "#1f2329", INK, 3, 12)] +
                                            [E(250 + i * (200 / max(1, dials - 1)), 318, 14, 14, METAL_L, INK, 2)
                                             for i in range(dials)])])
    dial = dial_symbol(shown)
    step = min(100, 600 / dials)
    x0 = 350 - step * dials / 2 + (step - 72) / 2
    name = LOCK_MARKS[k][0] + ": " if k in LOCK_MARKS else ""
    face = [R(x0 - 20, 140, step * dials + 40 - (step - 72), 112, grad("#4a4f58", "#2a2d33"), INK, 4, 16)]
    if k in LOCK_MARKS:   # its emblem and name over the dials, as on the clue of its code
        face += [R(230, 76, 240, 52, grad(PAPER, "#e6d6b0"), INK, 3, 10)] + emblem(LOCK_MARKS[k][1], 258, 102, 20) + [
            T(LOCK_MARKS[k][0], 284, 88, 180, 30, 24, FONT_INK, True)]
    ch = [inst("clickmc", click, frames=1), art(caption(_cap(name + "tap the lock")), 1),
          art(face, 2), art(caption(_cap(name + "turn the dials to its code")), 2),
          # the lock takes its code only once its clue has been found: the dials say so
          art(note(["Its code is shown somewhere else.", "Found it later? Turn the dials to it again."], 130, 266, 440, 17), 2), art(caption(_cap(name + "open")), (3, last))]
    for i in range(dials):
        ch.append(inst("c%d" % (i + 1), dial, x0 + i * step, 160, 2))
    for i in range(ANIM):
        ch.append(art(near_thing(k, (i + 1) / (ANIM + 1)), 3 + i))
    ch.append(art(near_thing(k, 1) + answer_row(answer, 288, 30), last))
    if clue:
        ch.append(art(code_card(clue), last))
    for (x, y), n in zip(prize_spots(len(prizes)), prizes):
        ch.append(prize(n, x, y, 90, last))
    return closeup(k, last, [1, 2, 3, last], ch)


# ---------------------------------------------------------------------------------------------
# The hotspots, one by one (MAP.md has the story)
# ---------------------------------------------------------------------------------------------
DROPS = {  # k: (item placed, prizes, clue card, message once open)
    1: (1, [], None, "The box is open"), 2: (21, [22], None, "The drive turns: the box opens"),
    4: (25, [27], None, "The music box plays"), 7: (17, [19], None, "The crate is open"),
    8: (33, [34], None, "The clock strikes"), 10: (2, [], None, "The door is open"), 11: (3, [4], None, "The hatch is open"),
    12: (34, [35], None, "The bell rings"), 13: (38, [39], None, "The map table opens"), 16: (8, [9], None, "The cabinet is open"),
    18: (37, [], "3 5 2 6 7 1", "The stars line up"), 20: (22, [23], None, "The lamp is lit"), 21: (41, [42], None, "The jigsaw is whole"),
    23: (39, [40], None, "The tray opens"), 26: (20, [24], None, "The clock runs"), 27: (29, [30], None, "Dug up"),
    28: (4, [8], None, "The panel is open"), 32: (35, [], "1  2  8", "Switch on these three"), 33: (40, [41], None, "The sketch is done"),
}
# What each drop's thing waits for, said while it waits.
WAITS = {1: "Its lock wants a key", 2: "A gear is missing from its drive", 4: "Wind it with a crank",
         7: "Nailed shut: it wants a hammer", 8: "Its little door wants a watch", 10: "The door's slot wants a coin",
         11: "Bolted shut: it wants a wrench", 12: "The stand wants its bell", 13: "Something goes on the map table",
         16: "Rusted shut: it wants oil", 18: "The telescope wants a lens", 20: "The lamp has no fuse",
         21: "One piece is missing", 23: "Something goes on the tray", 26: "The clock wants a gear",
         27: "Dig in it with something", 28: "Screwed shut: it wants a screwdriver", 32: "The pedestal wants a ring",
         33: "The sketch wants a pencil"}
RETURNS = {28}   # the screwdriver may come back to the strip after its first use: not drawn as left there
for _k, (_n, _prizes, _clue, _msg) in DROPS.items():
    _room = room_picture(_k, [2] if _k == 1 else _prizes)
    hotspot(_k, drop_closeup(_k, _n, _prizes, _clue, _msg, WAITS[_k], _k in RETURNS), _room)

# m1's item 2 lies in the room picture and is picked up there: large enough to tap.
for _c in SYMBOLS["L4_m1_2"]["children"]:
    if _c.get("name") == "obj2_0":
        _c.update(loose(2, room_center(1)[0], room_center(1)[1] - 8, 56, 2))

# m6, the hoist: rope 26, then scroll 32; the banner it lifts shows the keypad's code.
# Its banner names the keypad, and its caption says the keypad's cover in the study is now open
# (the keypad's room picture has no state for that).
hotspot(6, two_drop_closeup(6, (26, 32), [], "3  4  8", clue_title="Study keypad", msgs=
                            ("The hoist wants a rope", "Now hang a scroll on it", "The study keypad's cover is open"), mid=0.5,
                            tags=(None, "Scroll")),
        room_picture(6, [], states=3))
# m30, the radio: bulb 23, then battery 24; it plays and opens on the crank.
hotspot(30, two_drop_closeup(30, (23, 24), [25], msgs=("The radio wants a light bulb", "Now it wants a battery",
                                                        "The radio plays")), room_picture(30, [25]))
# m17, the desk drawer; m31, the sea chest.
hotspot(17, tapped_closeup(17, [3], "The drawer is open"), room_picture(17, [3]))
hotspot(31, tapped_closeup(31, [16, 17], "The sea chest is open"), room_picture(31, [16, 17]))

# The dial locks: (dials, frames shown, answer, prizes, clue for the next puzzle).
DIAL_LOCKS = {3: (4, 10, [2, 3, 7, 8], [31]), 15: (3, 3, [3, 2, 1], [13, 14]), 24: (6, 8, [3, 5, 2, 6, 7, 1], [38]),
              25: (4, 10, [1, 4, 10, 4], [20, 21]), 29: (4, 7, [7, 2, 5, 6], [10])}
for _k, (_d, _s, _a, _p) in DIAL_LOCKS.items():
    hotspot(_k, dial_closeup(_k, _d, _s, _a, _p), room_picture(_k, _p))

# m5: three gems in a bowl on the console (no room picture: the bowl is drawn on its frame 1 and
# has no state, so from the room it is a deep bowl whose inside does not show).
BOWL = [E(205, 300, 40, 10, "#00000030", None), P([163, 262, 247, 262, 236, 300, 174, 300], grad("#e8e0d0", "#a89c88"), INK, 3),
        E(205, 262, 42, 6, "#8a7c68", INK, 2), L([172, 280, 238, 280], "#a89c88", 3), R(160, 240, 90, 60, "#ffffff00", None)]
symbol("L4_m5_1", [backdrop(1, 1), art([E(350, 300, 200, 40, "#00000030", None),
                                        P([150, 180, 550, 180, 500, 300, 200, 300], grad("#f0e8d8", "#a89c88"), INK, 4),
                                        E(350, 180, 200, 34, "#c8bca8", INK, 3)]),
                   prize(5, 260, 170, 90), prize(6, 350, 160, 90), prize(7, 440, 170, 90),
                   art(caption("The bowl's gems are yours to take"), 1)], labels=labels_of(("a1", 1)))
hotspot(5, "L4_m5_1", room_art=BOWL)


# m9: the picture board. Item 42 (the gold star) goes in its frame, then eleven pairs of pictures.
def face_prims(f, s=60):
    c = s / 2
    bg = [R(0, 0, s, s, grad("#fffaf0", "#e6d6b0"), INK, 3, 8)]
    g = {
        1: [E(c, c, 14, 14, GOLD, INK, 2)] + [L([r1(c + 18 * math.cos(a)), r1(c + 18 * math.sin(a)), r1(c + 25 * math.cos(a)),
                                                r1(c + 25 * math.sin(a))], ORANGE, 4) for a in [i * math.pi / 4 for i in range(8)]],
        2: [E(c, c, 18, 18, "#6a78b8", INK, 2), E(c + 9, c - 6, 15, 15, "#fffaf0", None)],
        3: [P(star_pts(c, c + 2, 22, 9), GOLD, INK, 2)],
        4: [P([c, c + 18, c - 20, c - 2, c - 12, c - 16, c, c - 8, c + 12, c - 16, c + 20, c - 2], RED, INK, 2)],
        5: [P([c, 8, c + 18, c, c, s - 8, c - 18, c], GREEN, INK, 2), L([c, 12, c, s - 10], "#2f5a24", 2)],
        6: [P([c, 8, c + 16, c + 10, c + 10, c + 22, c, c + 24, c - 10, c + 22, c - 16, c + 10], BLUE, INK, 2)],
        7: [E(c - 4, c, 18, 11, ORANGE, INK, 2), P([c + 12, c, c + 24, c - 10, c + 24, c + 10], ORANGE, INK, 2), E(c - 12, c - 2, 2.5, 2.5, INK, None)],
        8: [P([c - 16, c + 12, c - 12, c - 6, c, c - 16, c + 12, c - 6, c + 16, c + 12], BRASS, INK, 2), E(c, c + 16, 4, 4, BRASS, INK, 1.5)],
        9: [E(c, c - 8, 10, 10, "#c8a040", INK, 2), R(c - 3, c, 6, 22, "#c8a040", INK, 2), R(c + 3, c + 14, 8, 5, "#c8a040", INK, 1.5)],
        10: [P([c - 20, c + 14, c - 20, c - 10, c - 10, c, c, c - 16, c + 10, c, c + 20, c - 10, c + 20, c + 14], GOLD, INK, 2)],
        11: [L([c, c - 18, c, c + 18], "#3a4a6a", 4), E(c, c - 18, 5, 5, None, "#3a4a6a", 3),
             L([c - 16, c + 6, c - 12, c + 16, c, c + 20, c + 12, c + 16, c + 16, c + 6], "#3a4a6a", 4), L([c - 10, c - 6, c + 10, c - 6], "#3a4a6a", 4)],
    }[f]
    return bg + g


for _f in range(1, 12):
    symbol("L4_Face%d" % _f, [art(face_prims(_f))])

# 22 pictures on a 6 by 4 grid (two places stay empty), the two of a pair apart.
PAIR_ORDER = ["c1", "s3", "c2", "s1", "c4", "s2", "c3", "s4", "c6", "s5", "c5", "s7", "s6", "c8", "c7", "s9", "s8", "c10",
              "c9", "s11", "s10", "c11"]


def board_art(open_):
    return NEAR.prims(wallpanel("#5a8a6a", open_))


def m9_closeup():
    ch = [inst("clickmc", symbol("L4_m9_click", [art(board_art(0) + [R(300, 120, 100, 100, "#00000030", INK, 2, 12)])]), frames=1),
          art(caption("Tap the board"), 1),
          # "a2": the board's star-shaped hole waits for item 42 (a coin with a star on it does not fit)
          art(board_art(0) + [R(300, 120, 100, 100, "#00000030", INK, 2, 12),
                              P(star_pts(350, 172, 46, 19), "#1d1d24", "#8a939b", 3)], 2),
          item(None, 42, 350, 170, 66, 2, 0.55), hit("hitMc", 290, 110, 120, 120, 2),
          art(caption("It wants a star-shaped piece"), 2),
          # "a3": the pictures
          art([R(120, 56, 460, 306, grad("#6a9a7a", "#3a6a4a"), INK, 4, 14)], 3),
          art(caption("Tap two pictures that are the same"), 3),
          # in the grid's two empty places: what happens to a wrong pair
          art([R(428, 280, 136, 64, "#00000070", None, 0, 8)] +
              [T(t, 430, 284 + i * 19, 132, 20, 14, WHITE, True) for i, t in enumerate(("Not a pair?", "Their light goes", "at your next tap"))], 3)]
    for i, name in enumerate(PAIR_ORDER):
        r, c = divmod(i, 6)
        ch.append(inst(name, "L4_Face%d" % int(name[1:]), 140 + c * 72, 64 + r * 72, 3))
    for i in range(ANIM):
        ch.append(art(board_art((i + 1) / (ANIM + 1)) + sparkle(350, 170, 30 + 6 * i), 4 + i))
    ch += [art(board_art(1), 4 + ANIM), prize(43, 350, 170, 90, 4 + ANIM), art(caption("All pairs found"), (4, 4 + ANIM))]
    return closeup(9, 4 + ANIM, [1, 2, 3, 4, 4 + ANIM], ch)


hotspot(9, m9_closeup(), room_picture(9, [43]))


# m14: eight switches (the code never moves them: the clue in m32 carries the answer).
symbol("L4_Switch", [art([R(0, 0, 56, 90, grad(METAL_L, METAL), INK, 3, 8), R(18, 14, 20, 62, DARK, INK, 2, 6),
                          L([28, 45, 28, 20], INK, 6), E(28, 20, 10, 10, RED, INK, 2)])])


def switch_row(up=()):
    out = []
    for i in range(8):
        x = 86 + i * 68
        out += [T(str(i + 1), x, 96, 56, 26, 20, FONT_INK, True)]
        if i + 1 in up:
            out += [R(x, 130, 56, 90, grad(METAL_L, METAL), INK, 3, 8), R(x + 18, 144, 20, 62, DARK, INK, 2, 6),
                    L([x + 28, 175, x + 28, 200], INK, 6), E(x + 28, 200, 10, 10, GREEN, INK, 2)]
    return out


def m14_closeup():
    last = 3 + ANIM
    ch = [inst("clickmc", symbol("L4_m14_click", [art(near_thing(14, 0))]), frames=1), art(caption("Tap the panel"), 1),
          art([R(70, 80, 560, 160, grad("#9ab0c0", "#5a7080"), INK, 4, 14)] + switch_row(), 2), art(caption("Press three of the switches"), 2),
          art(note(["Press each of three switches once, in any order.", "Which three is shown elsewhere.",
                    "A wrong press? Down, then open the panel again."], 70, 254, 560, 17), 2)]
    for i in range(8):
        ch.append(inst("c%d" % (i + 1), "L4_Switch", 86 + i * 68, 130, 2))
    for i in range(ANIM):
        ch.append(art(near_thing(14, (i + 1) / (ANIM + 1)), 3 + i))
    ch += [art(near_thing(14, 1), last), art(code_card("1  2  8", 500, 150, 186, 70, 28) +
                                             [T("pressed", 500, 226, 186, 26, 20, FONT_INK, True)], last),
           art(caption("The panel is open"), (3, last)), prize(36, PRIZE_AT[0], PRIZE_AT[1], 90, last)]
    return closeup(14, last, [1, 2, 3, last], ch)


hotspot(14, m14_closeup(), room_picture(14, [36]))


# m19: two sockets, a candle (item 30, slot 1) and a magnet (item 27, slot 2); both in, the
# orrery turns and shows m3's code.
def slot_mark(name, n, r):
    return symbol(name, [art(socket_prims(0, 0, r), (1, 2)), item(None, n, 0, 0, r * 1.5, 1, 0.35),
                         item(None, n, 0, 0, r * 1.5, 2)], frames=2)


slot_mark("L4_SlotCandle", 30, 40)
slot_mark("L4_SlotMagnet", 27, 40)
slot_mark("L4_SlotCandleSmall", 30, 12)
slot_mark("L4_SlotMagnetSmall", 27, 12)


def orrery(t):
    out = [E(350, 200, 130, 130, grad("#3a4a7a", "#1c2444"), INK, 4), E(350, 200, 26, 26, LAMP_ON if t > 0 else GOLD, INK, 3)]
    for i, rr in enumerate((60, 95)):
        a = t * math.pi * (1.5 + i)
        out += [E(350, 200, rr, rr, None, "#8a94b8", 2),
                E(r1(350 + rr * math.cos(a + i)), r1(200 + rr * math.sin(a + i)), 12 - 3 * i, 12 - 3 * i, [BLUE, RED][i], INK, 2)]
    return out


def m19_closeup():
    last = 2 + ANIM
    ch = [art(orrery(0), 1), inst("s1", "L4_SlotCandle", 170, 312, 1), inst("s2", "L4_SlotMagnet", 530, 312, 1),
          hit("hitMc", 110, 62, 480, 300, 1), art(caption("Two things are missing"), 1)]
    for i in range(ANIM):
        ch += [art(orrery((i + 1) / (ANIM + 1)), 2 + i), item(None, 30, 170, 312, 60, 2 + i), item(None, 27, 530, 312, 60, 2 + i)]
    ch += [art(orrery(1), last), item(None, 30, 170, 312, 60, last), item(None, 27, 530, 312, 60, last),
           art(code_card("2 3 7 8", 486, 64, 200, 84, 30, mark=3), last), art(caption("The orrery turns"), (2, last))]
    return closeup(19, last, [1, 2, last], ch)


M19_SLOTS = ((390, 262), (444, 262))   # the orrery's two sockets in the room, candle then magnet
symbol("L4_m19_2", [art(room_thing(19, 0), 1), art(room_thing(19, 1), 2),
                    inst("s1", "L4_SlotCandleSmall", *M19_SLOTS[0], 1), inst("s2", "L4_SlotMagnetSmall", *M19_SLOTS[1], 1),
                    # once it turns, the candle and the magnet stay in their sockets
                    art(socket_prims(*M19_SLOTS[0], 12) + socket_prims(*M19_SLOTS[1], 12), 2),
                    item(None, 30, *M19_SLOTS[0], 18, 2), item(None, 27, *M19_SLOTS[1], 18, 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
hotspot(19, m19_closeup(), "L4_m19_2")


# m22: the keypad; shut ("a2") until the hoist of m6 has lifted its cover.
def key_symbol(num):
    up = [R(0, 4, 70, 62, "#00000050", None, 0, 10), R(0, 0, 70, 62, grad("#f7f1e4", "#cfc3a6"), INK, 3, 10),
          T(str(num), 0, 10, 70, 44, 30, FONT_INK, True)]
    down = [R(0, 0, 70, 62, grad("#ffe27a", "#d8a830"), INK, 3, 10), R(-4, -4, 78, 70, None, "#fff6c0", 3, 12),
            T(str(num), 0, 12, 70, 44, 30, FONT_INK, True)]
    return symbol("L4_Key%d" % num, [art(up, 1), art(down, 2)], frames=2)


def m22_closeup():
    last = 4 + ANIM
    box = [R(200, 56, 300, 304, grad("#5a5a6a", "#2c2c36"), INK, 4, 16)]  # below the caption
    # the shut cover: a hoist's pulley and rope drawn on it, and where it is opened from
    pulley = [E(350, 126, 26, 26, grad(METAL_L, METAL_D), INK, 3), E(350, 126, 8, 8, DARK, None),
              L([324, 126, 324, 190], "#b89a68", 4), L([376, 126, 376, 180, 368, 192, 380, 200], INK, 4)]
    ch = [inst("clickmc", symbol("L4_m22_click", [art(near_thing(22, 0))]), frames=1), art(caption("Tap the keypad"), 1),
          art(box + [R(220, 72, 260, 272, grad(METAL_L, METAL), INK, 3, 12)] + pulley +
              [T("Shut.", 220, 214, 260, 34, 26, RED, True), T("The hoist in the hall", 220, 252, 260, 28, 19, FONT_INK, True),
               T("opens this cover", 220, 280, 260, 28, 19, FONT_INK, True)], 2),
          art(caption("Its cover opens from the hall's hoist"), 2), art(box, 3),
          art(caption("Press three keys, in any order"), 3),
          art(note(["A wrong key, or one", "pressed twice: the", "keys go out. Then", "start again."], 508, 120, 184, 15), 3)]
    for i in range(9):
        r, c = divmod(i, 3)
        ch.append(inst("num%d" % (i + 1), key_symbol(i + 1), 225 + c * 88, 64 + r * 94, 3))
    for i in range(ANIM):
        ch.append(art(near_thing(22, (i + 1) / (ANIM + 1)), 4 + i))
    ch += [art(near_thing(22, 1) + code_card("3  4  8", 470, 280, 200, 80, 28, title="Study keypad"), last), art(caption("The keypad opens"), (4, last)),
           prize(33, PRIZE_AT[0], PRIZE_AT[1], 90, last)]
    return closeup(22, last, [1, 2, 3, 4, last], ch)


hotspot(22, m22_closeup(), room_picture(22, [33]))


# m34: the exit door. The golden key turns, the door swings open on the night sky; the message
# stays for three seconds before the clip stops ("a3"); "a4" is the same picture (a resumed end).
def exit_door(t):
    """The exit door seen from near, opened by t on the night sky (x 150..550, y 60..360)."""
    out = [R(150, 60, 400, 300, "#1c2444", INK, 4, 8)]
    if t > 0:
        out += [R(156, 66, 388, 288, grad("#121a33", "#3a4a7a"), None)]
        for (x, y) in ((220, 100), (300, 140), (420, 90), (480, 180), (360, 220)):
            out += [P(star_pts(x, y, 8, 3), "#fff6c0", None)]
    w = 400 * (1 - 0.85 * t)
    out += [R(150, 60, r1(w), 300, grad("#7a4a2a", "#4a2a16"), INK, 4, 8)]
    if w > 120:
        out += [R(180, 86, r1(w - 60), 110, None, "#00000030", 3, 8), R(180, 222, r1(w - 60), 110, None, "#00000030", 3, 8),
                E(r1(150 + w - 40), 210, 10, 10, BRASS, INK, 2)]
    return out


def m34_closeup():
    anim, hold = 12, 80
    a3 = 2 + anim + hold
    sx, sy = 600, 210
    ch = [art(exit_door(0), 1), *socket(sx, sy, 36, 43, 1), hit("hitMc", 146, 56, 504, 306, 1),
          art(caption("The way out: it wants its key"), 1), *socket(sx, sy, 36, 43, (2, a3 + 1), True)]
    for i in range(anim):
        ch.append(art(exit_door((i + 1) / anim), 2 + i))
    ch.append(art(exit_door(1) + [R(110, 150, 480, 110, "#000000a0", GOLD, 3, 18),
                                  T("You found the way out!", 110, 184, 480, 44, 30, LAMP_ON, True)], (2 + anim, a3 + 1)))
    return closeup(34, a3 + 1, [1, 2, a3, a3 + 1], ch)


EXIT_ROOM = room_thing(34, 0) + [R(560, 110, 100, 262, "#ffffff00", None)]
hotspot(34, m34_closeup(), room_art=EXIT_ROOM)


# ---------------------------------------------------------------------------------------------
# The ladder of view a3: lying on the floor; its hook (item 28) hung on the top shelf's rail,
# it stands against the shelf (no animation: "a2" is the frame right after "a1").
# ---------------------------------------------------------------------------------------------
def ladder_prims(up):
    if up:
        x0, y0, x1, y1 = 470, 118, 520, 372
        out = [L([x0, y0, x0 + 30, y1], WOOD_D, 8), L([x1, y0, x1 + 30, y1], WOOD_D, 8)]
        for i in range(1, 9):
            f = i / 9
            out.append(L([r1(x0 + 30 * f), r1(y0 + (y1 - y0) * f), r1(x1 + 30 * f), r1(y0 + (y1 - y0) * f)], WOOD, 6))
        return out
    out = [L([300, 392, 560, 392], WOOD_D, 8), L([300, 414, 560, 414], WOOD_D, 8)]
    for i in range(9):
        out.append(L([310 + i * 30, 392, 310 + i * 30, 414], WOOD, 6))
    return out


# While it lies on the floor, a note on the wall says that the pot is out of reach and points at
# the ring on the top shelf where the ladder's hook goes (the pot's hotspot takes no tap until then).
LADDER_NOTE = ([R(153, 71, 184, 104, "#00000030", None, 0, 8), R(150, 66, 184, 104, grad(PAPER, "#e6d6b0"), INK, 2, 8)] +
               [T(t, 150, 72 + i * 24, 184, 22, 16, FONT_INK, True)
                for i, t in enumerate(("Pot out of reach:", "hang a ladder hook", "in the ring on", "the top shelf"))] +
               [L([334, 84, 356, 84, 356, 40, 500, 40, 500, 98], "#c8a040", 3), P([492, 96, 508, 96, 500, 106], "#c8a040", INK, 1)])
symbol("L4_Ladder", [art(ladder_prims(False) + LADDER_NOTE, 1), art(socket_prims(500, 130, 18), 1), item(None, 28, 500, 130, 28, 1, 0.5),
                     hit("hitMc", 470, 100, 60, 60, 1),
                     art(ladder_prims(True), 2), item(None, 28, 500, 124, 30, 2)],
       frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


# ---------------------------------------------------------------------------------------------
# The item window InWind: a close-up per item that opens (frames 1..7), "empty" on frame 8.
# While open it darkens and covers the room and takes its touches.
# ---------------------------------------------------------------------------------------------
PANEL = (40, 50, 620, 390)


def window_frame():
    x, y, w, h = PANEL
    return [R(0, 0, W, H, "#1a120ca8", None), R(x + 4, y + 8, w, h, "#00000050", None, 0, 22),
            R(x, y, w, h, grad("#fbf3df", "#e8d8b4"), INK, 4, 22), R(x + 12, y + 12, w - 24, h - 24, None, "#c8b48a", 2, 16)]


def win_caption(text, y=384):
    return [T(text, 80, y, 540, 30, 20, FONT_INK, True)]


def setting_ring(cx, cy):
    return [E(cx, cy, 40, 40, BRASS, INK, 3), E(cx, cy, 30, 30, "#3a2412", INK, 2)]


def in_1():
    """The jewel frame: gems 12, 6, 7, 5 in its four settings, in turn; full, it shows 3 2 1."""
    spots = [(250, 150), (450, 150), (250, 290), (450, 290)]
    gems = [12, 6, 7, 5]
    big = [R(160, 70, 380, 300, grad(BRASS, "#8a6a2a"), INK, 4, 16), R(180, 90, 340, 260, "#3a2412", INK, 2, 10)]
    ch = [art(big + [p for s in spots for p in setting_ring(*s)], (1, 13))]
    labels = [1, 2, 4, 5, 7, 8, 10, 11, 13]
    hits = ["hitMc", "hitMc1", "hitMc2", "hitMc3"]
    for j, ((x, y), n) in enumerate(zip(spots, gems)):
        wait = labels[2 * j]
        ch.append(item(None, n, x, y, 44, wait, 0.35))
        ch.append(hit(hits[j], x - 50, y - 50, 100, 100, wait))
        ch.append(item(None, n, x, y, 50, (wait + 1, 13)))
        ch.append(art(shine(x, y, 50), wait + 1))
    ch.append(art(code_card("3  2  1", 250, 186, 200, 68, 28), 13))
    ch.append(art(win_caption("Each setting shows the gem it takes"), (1, 12)))
    ch.append(art(win_caption("Full, the frame shows a code"), 13))
    return symbol("L4_in_1", ch, frames=13, labels=labels_of(*[("a%d" % (i + 1), f) for i, f in enumerate(labels)]))


def envelope(k):
    out = [R(220, 130, 260, 170, grad(PAPER, "#e4d4b0"), INK, 3, 4)]
    tip = 230 - 140 * k
    out += [L([220, 300, 330, 220], INK, 2), L([480, 300, 370, 220], INK, 2), P([220, 130, 350, tip, 480, 130], "#efe3c6", INK, 3)]
    if k == 0:
        out += [E(350, 228, 16, 16, RED, INK, 2)]
    return out


def in_2():
    click = symbol("L4_in2_click", [art(envelope(0))])
    ch = [inst("clickmc", click, frames=1), art(win_caption("A sealed envelope: tap it"), 1)]
    for i in range(3):
        ch.append(art(envelope((i + 1) / 4), 2 + i))
    ch += [art(envelope(1), 5), prize(12, 350, 220, 80, 5), art(win_caption("The envelope is open"), (2, 5))]
    return symbol("L4_in_2", ch, frames=5, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 5)))


def in_3():
    """The wooden case: four holes take marbles 19, 18, 15, 14 in turn; full, its lid shows 1 4 10 4."""
    holes = [(200, 210), (300, 210), (400, 210), (500, 210)]
    marbles = [19, 18, 15, 14]
    case = [R(130, 110, 440, 220, grad(WOOD_L, WOOD_D), INK, 4, 16)]
    ch = [art(case + [p for (x, y) in holes for p in socket_prims(x, y, 34)], (1, 8))]
    hits = ["hitMc", "hitMc1", "hitMc2", "hitMc3"]
    for j, ((x, y), n) in enumerate(zip(holes, marbles)):
        ch.append(item(None, n, x, y, 44, j + 1, 0.35))
        ch.append(hit(hits[j], x - 46, y - 46, 92, 92, j + 1))
        ch.append(item(None, n, x, y, 52, (j + 2, 8)))
    for i in range(3):
        ch.append(art(shine(350, 210, 80 + 20 * i), 5 + i))
    ch.append(art(code_card("1  4  10  4", 220, 250, 260, 76, 28, mark=25), 8))
    ch.append(art(win_caption("Each hole shows the marble it takes, in turn"), (1, 7)))
    ch.append(art(win_caption("Full, its lid shows a code"), 8))
    return symbol("L4_in_3", ch, frames=8, labels=labels_of(*[("a%d" % (i + 1), f) for i, f in enumerate([1, 2, 3, 4, 5, 8])]))


def book(col, k, text=None):
    if k < 1:
        w = 200 * (1 - k)
        return [R(250, 90, 200, 260, grad(col, "#2a2a2a"), INK, 4, 8), R(250, 90, r1(max(20, w)), 260, grad(col, "#3a3a3a"), INK, 4, 8),
                R(250, 200, 200, 40, BRASS, INK, 2, 4)]
    out = [R(150, 90, 400, 260, grad(col, "#2a2a2a"), INK, 4, 10), R(162, 100, 186, 240, PAPER, INK, 2, 4),
           R(352, 100, 186, 240, PAPER, INK, 2, 4), L([350, 100, 350, 340], INK, 3)]
    for i in range(6):
        out.append(L([180, 130 + i * 30, 330, 130 + i * 30], "#b8a888", 3))
    return out


def in_4():
    """The green book: the screwdriver undoes its clasp; inside lies the scroll."""
    ch = [art(book(GREEN, 0), 1), item(None, 4, 350, 220, 60, 1, 0.35), hit("hitMc", 246, 86, 208, 268, 1),
          art(win_caption("Its clasp is screwed shut"), 1)]
    for i in range(3):
        ch.append(art(book(GREEN, (i + 1) / 4), 2 + i))
    ch += [art(book(GREEN, 1), 5), prize(32, 445, 220, 90, 5), art(win_caption("The book is open"), (2, 5))]
    return symbol("L4_in_4", ch, frames=5, labels=labels_of(("a1", 1), ("a2", 2), ("a3", 5)))


def in_5():
    """The stone tablet: it shows the code of the chest in the dome, with that lock's emblem."""
    return symbol("L4_in_5", [item(None, 9, 350, 196, 250),
                              art(code_card("7  2  5  6", 220, 292, 260, 76, 30, mark=29)),
                              art(win_caption("Carved into the stone", 376))], labels=labels_of(("a1", 1)))


def in_6():
    click = symbol("L4_in6_click", [art(book(RED, 0))])
    return symbol("L4_in_6", [inst("clickmc", click, frames=1), art(win_caption("A red book: tap to open it"), 1),
                              art(book(RED, 1), 2), prize(37, 445, 220, 90, 2), art(win_caption("The book is open"), 2)],
                  frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


def small_chest(k):
    """The little chest, inside the window's frame (its open lid too)."""
    return Map(225, 100, 2.5).prims(chest("#a8743f", k))


def in_7():
    click = symbol("L4_in7_click", [art(small_chest(0))])
    return symbol("L4_in_7", [inst("clickmc", click, frames=1), art(win_caption("A little chest: tap to open it"), 1),
                              art(small_chest(1), 2), prize(18, 350, 210, 80, 2), art(win_caption("The little chest is open"), 2)],
                  frames=2, labels=labels_of(("a1", 1), ("a2", 2)))


for _f in (in_1, in_2, in_3, in_4, in_5, in_6, in_7):
    _f()
symbol("L4_InWind", [art(window_frame(), (1, 7))] + [inst("in_%d" % k, "L4_in_%d" % k, frames=k) for k in range(1, 8)],
       frames=8, labels=labels_of(*[("a%d" % k, k) for k in range(1, 8)], ("empty", 8)))


# ---------------------------------------------------------------------------------------------
# The four views and the scene
# ---------------------------------------------------------------------------------------------
def window_decor(x, y, w, h):
    return [R(x, y, w, h, "#f4f0e4", INK, 3, 4), R(x + 10, y + 10, w - 20, h - 20, grad("#1c2a50", "#3a4a7a"), INK, 2),
            P(star_pts(x + w * 0.3, y + h * 0.35, 6, 2), "#fff6c0", None), P(star_pts(x + w * 0.7, y + h * 0.6, 5, 2), "#fff6c0", None),
            L([x + w / 2, y + 10, x + w / 2, y + h - 10], "#f4f0e4", 6)]


def shelf(x, y, w):
    return [R(x, y, w, 12, grad(WOOD_L, WOOD_D), INK, 2, 3)]


def books(x, y, n, h=60, nums=None):
    out = []
    cols = [RED, BLUE, GREEN, PURPLE, ORANGE, TEAL]
    for i in range(n):
        out.append(R(x + i * 22, y - h + (i % 3) * 6, 20, h - (i % 3) * 6, cols[i % len(cols)], INK, 2, 2))
        if nums:
            out.append(T(str(nums[i]), x + i * 22, y - h / 2 - 8, 20, 20, 14, WHITE, True))
    return out


def console_table(x, y, w):
    return [R(x, y, w, 14, grad(WOOD_L, WOOD_D), INK, 3, 4), R(x + 10, y + 14, 12, FLOOR_Y - y - 14, WOOD_D, INK, 2),
            R(x + w - 22, y + 14, 12, FLOOR_Y - y - 14, WOOD_D, INK, 2)]


def desk(x, y, w):
    return [R(x, y, w, 16, grad(WOOD_L, WOOD_D), INK, 3, 4), R(x, y + 16, 14, FLOOR_Y - y - 16, WOOD_D, INK, 2),
            R(x + w - 14, y + 16, 14, FLOOR_Y - y - 16, WOOD_D, INK, 2)]


def rug(cx, cy, rx, color):
    return [E(cx, cy, rx, 18, color, INK, 3), E(cx, cy, rx - 22, 11, None, "#e8c080", 2)]


def telescope():
    return [L([560, 372, 595, 240, 630, 372], INK, 5), L([595, 240, 595, 372], INK, 4),
            P([520, 190, 660, 150, 668, 176, 528, 216], grad(BRASS, "#8a6a2a"), INK, 3)]


VIEW_DECOR = {
    1: lambda: console_table(64, 310, 290) + rug(360, 440, 130, "#a8463c"),
    2: lambda: desk(176, 280, 300) + rug(360, 440, 150, "#3a6a4a") + shelf(430, 150, 120) + telescope(),
    3: lambda: [R(340, 30, 240, 342, grad(WOOD, WOOD_D), INK, 4, 6)] + shelf(340, 118, 240) + shelf(340, 200, 240) +
    shelf(340, 290, 240) + books(500, 200, 3) + books(350, 290, 10) + books(350, 200, 6, 60, None) +
    desk(80, 300, 260)[0:1] + rug(330, 440, 140, "#6a4a8a"),
    4: lambda: rug(330, 440, 150, "#3a4a6a") + [R(240, 280, 90, 92, "#5a4a3a", INK, 3, 4)],   # the radio's table
}

VIEW_HOTSPOTS = {1: [10, 8, 3, 9, 2, 6, 1, 5, 4, 7, 11], 2: [16, 17, 20, 14, 15, 22, 21, 19, 18, 13, 12],
                 3: [24, 25, 28, 23, 26, 27], 4: [34, 29, 30, 31, 32, 33]}
LOOSE = {1: [(1, 430, 396, 56)], 2: [(15, 250, 396, 56)], 3: [(11, 170, 394, 60), (29, 600, 392, 60)],
         4: [(28, 160, 396, 56), (26, 480, 392, 60)]}   # on the floor, above the banner's 50 units

for _v in range(1, 5):
    ch = [art(room_wall(_v) + VIEW_DECOR[_v]())]
    for _k in VIEW_HOTSPOTS[_v]:
        ch.append(inst("m%d" % _k, "L4_m%d" % _k))
    if _v == 3:
        ch.append(inst("ladder", "L4_Ladder"))
    for (n, cx, cy, sz) in LOOSE[_v]:
        ch.append(loose(n, cx, cy, sz))
    symbol("L4_View%d" % _v, ch)

CLOSE_XY = (636, 54)
symbol("LevelMClip7", [
    *[inst("Clip%d" % v, "L4_View%d" % v, frames=v) for v in range(1, 5)],
    inst("RightBtn", "L4_BtnRight", W - ARROW - 6, 200, (1, 4)),
    inst("LeftBtn", "L4_BtnLeft", 6, 200, (1, 4)),
    inst("UpBtn", "L4_BtnUp", (W - ARROW) / 2, 8, (1, 4), visible=False),
    inst("DownBtn", "L4_BtnDown", (W - ARROW) / 2, 370, (1, 4), visible=False),   # above the banner's 50 units
    inst("InWind", "L4_InWind", frames=(1, 4)),
    inst("CloseBtn", "L4_BtnClose", CLOSE_XY[0], CLOSE_XY[1], (1, 4), visible=False),
], frames=4, labels=labels_of(*[("a%d" % v, v) for v in range(1, 5)]))


# =============================================================================================
# What the script reaches: the checker's table
# =============================================================================================
def hp(k, *rest):
    """The path of hotspot k (and of clips inside it) from the scene."""
    view = 1 if k == 5 else SPOTS[k][0]
    return ".".join(["Clip%d" % view, "m%d" % k] + list(rest))


def pic(k, prizes, states=2):
    """A room picture: "a1" shut, "a2" (and "a3") open with copies of its prizes."""
    labs = [("a%d" % (i + 1), []) for i in range(states)]
    labs[-1] = (labs[-1][0], ["obj%d_0" % n for n in prizes])
    return (hp(k, "m%d_2" % k), labs)


def objs(prizes):
    return ["obj%d_0" % n for n in prizes]


REQUIRED = [
    ("", [("a1", ["Clip1", "InWind", "CloseBtn", "RightBtn", "LeftBtn", "UpBtn", "DownBtn"]), ("a2", ["Clip2"]),
          ("a3", ["Clip3"]), ("a4", ["Clip4"])]),
    ("Clip1", [(None, ["obj1_0"] + ["m%d" % k for k in range(1, 12)])]),
    ("Clip2", [(None, ["obj15_0"] + ["m%d" % k for k in range(12, 23)])]),
    ("Clip3", [(None, ["obj11_0", "obj29_0", "ladder"] + ["m%d" % k for k in range(23, 29)])]),
    ("Clip4", [(None, ["obj28_0", "obj26_0"] + ["m%d" % k for k in range(29, 35)])]),
    ("Clip3.ladder", [("a1!", ["hitMc"]), ("a2", [])]),
    (hp(1, "m1_2"), [("a1", []), ("a2", ["obj2_0"])]),
    (hp(6, "m6_2"), [("a1", []), ("a2", []), ("a3", [])]),
    (hp(6, "m6_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3!", ["hitMc1"]), ("a4", []), ("a5", [])]),
    (hp(30, "m30_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3!", ["hitMc1"]), ("a4", []), ("a5", ["obj25_0"])]),
    pic(30, [25]),
    (hp(5, "m5_1"), [("a1", ["obj5_0", "obj6_0", "obj7_0"])]),
    (hp(9, "m9_1"), [("a1", ["clickmc"]), ("a2!", ["hitMc"]), ("a3", names(11, "c") + names(11, "s")), ("a4", []),
                     ("a5", ["obj43_0"])]),
    pic(9, [43]),
    (hp(14, "m14_1"), [("a1", ["clickmc"]), ("a2", names(8, "c")), ("a3", []), ("a4", ["obj36_0"])]),
    pic(14, [36]),
    (hp(19, "m19_1"), [("a1!", ["hitMc", "s1", "s2"]), ("a2", []), ("a3", [])]),
    (hp(19, "m19_2"), [("a1", ["s1", "s2"]), ("a2", [])]),
    (hp(22, "m22_1"), [("a1", ["clickmc"]), ("a2", []), ("a3", names(9, "num")), ("a4", []), ("a5", ["obj33_0"])]),
    pic(22, [33]),
    (hp(34, "m34_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", []), ("a4$", [])]),
    ("InWind", [("a%d" % k, ["in_%d" % k]) for k in range(1, 8)] + [("empty", [])]),
    ("InWind.in_1", [("a1!", ["hitMc"]), ("a2", []), ("a3!", ["hitMc1"]), ("a4", []), ("a5!", ["hitMc2"]), ("a6", []),
                     ("a7!", ["hitMc3"]), ("a8", []), ("a9", [])]),
    ("InWind.in_2", [("a1", ["clickmc"]), ("a2", []), ("a3", ["obj12_0"])]),
    ("InWind.in_3", [("a1!", ["hitMc"]), ("a2!", ["hitMc1"]), ("a3!", ["hitMc2"]), ("a4!", ["hitMc3"]), ("a5", []),
                     ("a6", [])]),
    ("InWind.in_4", [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj32_0"])]),
    ("InWind.in_5", [("a1", [])]),
    ("InWind.in_6", [("a1", ["clickmc"]), ("a2", ["obj37_0"])]),
    ("InWind.in_7", [("a1", ["clickmc"]), ("a2", ["obj18_0"])]),
]
REQUIRED += [(hp(k), [("a1", []), ("a2", ["m%d_1" % k])]) for k in range(1, 35)]
REQUIRED += [(hp(k, "m%d_1" % k), [("a1!", ["hitMc"]), ("a2", []), ("a3", objs(p))]) for k, (_n, p, _c, _m) in DROPS.items()]
REQUIRED += [pic(k, [2] if k == 1 else p) for k, (_n, p, _c, _m) in DROPS.items() if k != 1]
REQUIRED += [(hp(k, "m%d_1" % k), [("a1", ["clickmc"]), ("a2", []), ("a3", objs(p))]) for k, p in ((17, [3]), (31, [16, 17]))]
REQUIRED += [pic(k, p) for k, p in ((17, [3]), (31, [16, 17]))]
REQUIRED += [(hp(k, "m%d_1" % k), [("a1", ["clickmc"]), ("a2", names(d, "c")), ("a3", []), ("a4", objs(p))])
             for k, (d, _s, _a, p) in DIAL_LOCKS.items()]
REQUIRED += [pic(k, p) for k, (_d, _s, _a, p) in DIAL_LOCKS.items()]

CONTROLS = [(hp(k, "m%d_1" % k), "a2", names(d, "c"), sh + 1) for k, (d, sh, _a, _p) in DIAL_LOCKS.items()]
CONTROLS += [(hp(22, "m22_1"), "a3", names(9, "num"), 2), (hp(19, "m19_1"), "a1", ["s1", "s2"], 2),
             (hp(19, "m19_2"), "a1", ["s1", "s2"], 2), (hp(14, "m14_1"), "a2", names(8, "c"), 1),
             (hp(9, "m9_1"), "a3", names(11, "c") + names(11, "s"), 1)]

# What a player taps: the scene's buttons, hotspots and loose items, item 2 in m1's room picture,
# the close-ups' rewards and openers, the dials, switches, keys and pictures, the window's.
TAPPABLE = SCENE_TOUCH["tappable"][:2] + [
    r"\.m1_2\.obj2_0$",
    r"\.m\d+_1\.(obj\d+_0|clickmc)$",
    r"\.m(3|14|15|24|25|29)_1\.c\d$",
    r"\.m9_1\.[cs]\d+$",
    r"\.m22_1\.num\d$",
    r"^InWind\.in_\d\.(obj\d+_0|clickmc)$",
]
# Every close-up, and every close-up of the item window, says what to do there.
TABLE = Table("LevelMClip7", REQUIRED, CONTROLS, extra=[closeups_have_captions(SCENE_TOUCH["closeups"] + [r"^InWind\.in_\d$"])],
              **dict(SCENE_TOUCH, tappable=TAPPABLE))

# What this module writes, how each file is checked, whether the level menu opens its door, and the
# level's name under its picture on the level panel (it names the rooms drawn here).
OUTPUTS = [S.lib]
OPEN = True
NAME = "The observatory"
TABLES = {S.lib.filename: TABLE}
