"""Items: one drawing per inventory item of the four levels, and the table of what each item is.

Each item is drawn centred on its origin inside a 56 by 56 box, and is the one drawing of that
item: the strip's icon, the dragged copy and the level scenes' close-ups all place it (the scenes
with item_prims and item_bounds below, so they draw the room around the same object). The file
content/items.json holds "L<level>Item<n>" for every item; a level's engineer edits the level's
rows of ITEM_TABLE.

    ITEM_TABLE[1][12]          # ("big golden door key", "key", GOLD, True): item 13 of level 1
    item_prims(1, 13)          # its drawing, as items.json holds it
"""
import math

from .palette import (INK, WOOD, WOOD_D, WOOD_L, METAL, METAL_D, METAL_L, BRASS, BRASS_D, PAPER, PAPER_D, RED,
                      ORANGE, GOLD, GREEN, TEAL, BLUE, PURPLE, GLASS, WHITE, lighten, darken)
from .primitives import R, E, P, L, lin, rad, circle_pts, star_pts, gear_pts, heart_pts, clear_backing, prims_bounds, r1
from .symbols import Library, art, _one_decimal_prim


# ---------------------------------------------------------------------------------------------
# Drawings, one function a kind of thing
# ---------------------------------------------------------------------------------------------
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


def d_candle(lit=True):
    # Unlit where a level's candle is not burning when found (level 3 lights it in its stand, level 4 digs it up).
    flame = [P([0, -26, 5, -15, 0, -11, -5, -15], "#ffb030", "#c05a10", 1.2), E(0, -15, 2, 3, "#fff4a0", None)]
    return [R(-8, -6, 16, 28, lin(PAPER, "#e8d8b8", 0), INK, 2, 2), E(0, -6, 8, 2.5, "#fff8e8", INK, 1.5),
            L([0, -8, 0, -12], INK, 1.5), *(flame if lit else []), R(-14, 20, 28, 5, BRASS, INK, 1.5, 2)]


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


def d_case(holes=3):
    """A small wooden case with a row of round holes (three unless told)."""
    out = [R(-24, -14, 48, 28, lin(WOOD_L, WOOD_D), INK, 2, 4), R(-20, -10, 40, 20, WOOD, None, 0, 3)]
    if holes == 3:
        for x in (-12, 0, 12):
            out.append(E(x, 0, 5, 5, "#3a2412", INK, 1.2))
    else:
        step = 34.0 / holes
        for i in range(holes):
            out.append(E(round(-17 + step * (i + 0.5), 1), 0, 4, 4, "#3a2412", INK, 1.2))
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


def d_hook():
    """A brass ladder hook: a bar to screw on, a curled hook at its end."""
    return [R(-6, -24, 12, 30, lin(BRASS, BRASS_D), INK, 2, 3), E(0, -18, 2.5, 2.5, INK, None), E(0, -6, 2.5, 2.5, INK, None),
            L([0, 6, 0, 14], INK, 9), L([0, 6, 0, 14], BRASS, 5),
            L([0, 14, 0, 20, 6, 26, 14, 24, 16, 16], INK, 9), L([0, 14, 0, 20, 6, 26, 14, 24, 16, 16], BRASS, 5)]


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
    "clock": d_clock, "puzzle": d_puzzle, "medal": d_medal, "jewelframe": d_jewel_frame, "matches": d_match, "hook": d_hook,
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
        ("purple marble", "marble", PURPLE), ("little chest", "chest"), ("unlit candle", "candle", False), ("gold gear", "gear", GOLD),
        ("envelope", "envelope"), ("silver coin", "coin", METAL_L, "moon"), ("red heart", "heart", RED),
        ("screwdriver", "screwdriver"), ("green gem", "gem", GREEN), ("blue bottle", "bottle", BLUE),
        ("treasure map", "map"), ("brass bell", "bell"), ("purple puzzle piece", "puzzle", PURPLE),
        ("magnifying lens", "lens"), ("big golden key", "key", GOLD, True),
    ],
    4: [
        ("silver key", "key", METAL), ("gold coin", "coin", GOLD, "star"), ("wrench", "wrench"), ("screwdriver", "screwdriver"),
        ("blue gem", "gem", BLUE), ("red gem", "gem", RED), ("green gem", "gem", GREEN), ("oil can", "oilcan"),
        ("stone tablet", "tablet"), ("jewel frame with four settings", "jewelframe"), ("envelope", "envelope"),
        ("purple gem", "gem", PURPLE), ("wooden case with four holes", "case", 4), ("red marble", "marble", RED),
        ("green marble", "marble", GREEN), ("little chest", "chest"), ("hammer", "hammer"),
        ("blue marble", "marble", BLUE), ("purple marble", "marble", PURPLE), ("brass gear", "gear", BRASS),
        ("silver gear", "gear", METAL), ("fuse", "fuse"), ("light bulb", "bulb"), ("battery", "battery"),
        ("crank handle", "crank"), ("coil of rope", "rope"), ("magnet", "magnet"), ("ladder hook", "hook"),
        ("shovel", "shovel"), ("unlit candle", "candle", False), ("green book", "book", GREEN), ("scroll", "scroll"),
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


# Kinds of item drawing that are open in the middle get a clear backing (the crank's L).
HOLLOW = {"crank", "rope", "ring"}


def square_backing(prims):
    """A clear square, as wide as the drawing's longer side, under a long thin drawing (a key, a
    candle, a screwdriver): a touch counts across the whole square, so that the item is as easy to
    pick up as a round one of its size. Its box keeps its longer side, so it is placed as before."""
    x0, y0, x1, y1 = prims_bounds(prims)
    side = max(x1 - x0, y1 - y0)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return [R(r1(cx - side / 2), r1(cy - side / 2), r1(side), r1(side), "#00000000", None)] + prims


def _drawing(level, n):
    row = ITEM_TABLE[level][n - 1]
    kind, args = row[1], row[2:]
    prims = KINDS[kind](*args)
    if kind in HOLLOW:
        return clear_backing(prims)
    x0, y0, x1, y1 = prims_bounds(prims)
    thin = min(x1 - x0, y1 - y0) < 0.7 * max(x1 - x0, y1 - y0)
    return square_backing(prims) if thin else prims


# ---------------------------------------------------------------------------------------------
# What the scenes read, and the file
# ---------------------------------------------------------------------------------------------
def item_prims(level, n):
    """Item n's drawing as items.json holds it (centred on the origin, one decimal)."""
    return [_one_decimal_prim(p) for p in _drawing(level, n)]


def item_bounds(level, n):
    """(x0, y0, x1, y1) of item n's drawing, outlines included."""
    return prims_bounds(item_prims(level, n))


def items_library():
    """content/items.json: every item of every level, level by level."""
    lib = Library("items.json", layout="timeline")
    for level in sorted(ITEM_TABLE):
        for n in range(1, len(ITEM_TABLE[level]) + 1):
            lib.add(item_symbol(level, n), [art(_drawing(level, n))])
    return lib


def check_items(symbols):
    """Problems of items.json as written: every item of every level drawn, as one still picture."""
    problems = []
    for level, count in sorted(ITEM_COUNTS.items()):
        for n in range(1, count + 1):
            s = symbols.get(item_symbol(level, n))
            if s is None:
                problems.append("%s missing" % item_symbol(level, n))
            elif s.get("frames", 1) != 1 or not s["children"]:
                problems.append("%s: one frame with its drawing wanted" % item_symbol(level, n))
    return problems
