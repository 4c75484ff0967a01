"""Furniture: the rooms' walls and floors, the things in them, and the shell's backdrops.

Drawings are functions of a Map (where and how large) and of the thing's state, so that one
function draws the room picture, the close-up and every frame of an opening:

    chest_art(M9_NEAR, 0)          # closed
    chest_art(M9_NEAR, 1, 0.5)     # the lid half lifted
    chest_art(M9_NEAR, 2)          # open
    socket(90, 110, 32, M1_NEAR)   # a round recess where an item is put
"""
from .palette import (INK, WOOD, WOOD_D, WOOD_L, METAL_D, BRASS, BRASS_D, PAPER, PAPER_D, GOLD, GREEN, DARK,
                      SHADOW, LAMP_ON, NIGHT, NIGHT3, DIM, lighten, darken)
from .primitives import R, E, P, L, TC, grad, radial, lin, ID
from .controls import mini_tile_panel
from .symbols import art

W, H = 700, 480          # a scene's area (the strip is to its right)
STAGE_W, STAGE_H = 800, 480
FLOOR_Y = 372            # where wall meets floor in the room views


# ---------------------------------------------------------------------------------------------
# Walls, floors and close-up backdrops
# ---------------------------------------------------------------------------------------------
def room_wall(wall, wains):
    """The wall, wainscot, skirting and wooden floor of a view, drawn across the whole scene."""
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


def closeup_backdrop(wall, wains):
    """A close-up fills the whole view and takes its touches: the wall seen from near, a table top."""
    return [
        R(0, 0, W, H, grad(wall, wains), None),
        R(0, 0, W, H, radial("#ffffff00", "#00000030"), None),
        R(0, 410, W, 70, grad(WOOD, WOOD_D), None),
        L([0, 410, W, 410], INK, 3),
    ]




# ---------------------------------------------------------------------------------------------
# Sockets, light, shadows
# ---------------------------------------------------------------------------------------------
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



# ---------------------------------------------------------------------------------------------
# Furniture with states
# ---------------------------------------------------------------------------------------------
# The tile strip on a chest's lid: 5 by 1 tiles in a panel (x, y, w, h) tall enough for a thumb.
CHEST_TILES = (5, 1, 40, 27, 220, 50)


def chest_art(m, state, t=0.0, tiles=True, color=WOOD):
    """state 0 closed, 1 opening by t, 2 open."""
    body = [R(0, 80, 300, 120, grad(color, WOOD_D), INK, 4, 8), R(0, 120, 300, 12, "#00000030", None),
            R(130, 104, 40, 36, BRASS, INK, 3, 4), E(150, 118, 5, 6, DARK, None)]
    out = [art(m.prims(body))]
    if state == 0:
        out.append(art(m.prims([P([0, 80, 8, 20, 292, 20, 300, 80], grad(WOOD_L, color), INK, 4)])))
        if tiles:
            out.append(art(mini_tile_panel(m, *CHEST_TILES)))
        return out
    lift = t if state == 1 else 1.0
    out.append(art(m.prims([P([0, 80, 300, 80, 292, 80 - 50 * lift, 8, 80 - 50 * lift], "#3b2616", INK, 3),
                            P([8, 80 - 50 * lift, 292, 80 - 50 * lift, 300, 80 - 110 * lift, 0, 80 - 110 * lift], grad(WOOD_L, color), INK, 3)])))
    return out



# ---------------------------------------------------------------------------------------------
# Room decoration
# ---------------------------------------------------------------------------------------------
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



# ---------------------------------------------------------------------------------------------
# The shell's backdrops: the night sky, the hallway, doors, cards
# ---------------------------------------------------------------------------------------------
def night_sky(seed=1, clear=()):
    """The night sky with stars; no star inside a box of clear ((x0, y0, x1, y1): where text is)."""
    out = [R(0, 0, STAGE_W, STAGE_H, lin(NIGHT, NIGHT3), None)]
    x = seed * 37
    for i in range(46):
        x = (x * 73 + 29) % 997
        y = (x * 31 + i * 17) % 260
        sx = (x * 0.803) % STAGE_W
        r = 1.0 + (i % 3) * 0.6
        if any(x0 - r <= sx <= x1 + r and y0 - r <= y + 6 <= y1 + r for x0, y0, x1, y1 in clear):
            continue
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
