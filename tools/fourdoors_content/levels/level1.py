"""Level 1, "The old house": the drawn scene "LevelMClip4" in content/level1.json, and the table
of what the level's script reaches in it.

The level's map (views, hotspots, items, what opens what) is src/com/level1/MAP.md; this module
draws it and the checker's table at the end says what the script needs from the drawing. The item
drawings "L1Item1".."L1Item27" are in items.json (fourdoors_content.items); here they are only
placed, fitted into a box.

Coordinates: the scene covers x 0..700, y 0..480 of the 800 by 480 screen. Nothing the player must
tap lies in the bottom 50 units. In close-ups, the Down arrow's corner (x 322..378, y 370..429) is
kept free of anything to tap, and nothing is drawn under the bar's Home, Hint and Rate (x 5..235,
y 3..51) or the countdown and score (x 598..698, y 2..50).

Naming: the level's own symbols are called "L1_..."; the instance names inside them are the names
the level script looks up ("m4_1", "ClickMc", "d17", "hitMc1", "same2", "obj7_0", ...).
"""
import math

from ..palette import INK, WOOD, WOOD_D, WOOD_L, METAL, METAL_D, METAL_L, BRASS, PAPER, RED, GOLD, DARK, GLASS, FONT_INK
from ..primitives import R, E, P, L, T, grad, radial, Map, ID, rot_up, clear_backing
from ..symbols import art, on, inst, labels_of, textfield
from ..furniture import (W, H, room_wall, socket, shine, sparkle, chest_art, CHEST_TILES, rug,
                         potted_plant, wall_picture, window_decor, ceiling_lamp)
from ..controls import (ARROW, TILE, arrow_button, close_button, faces_symbol, tile_face, tile4_face, shape_glyph,
                        dial_face, counter_face, swap_picture, lamp_art, keypad_key_faces, push_button_art,
                        pattern_prims, mini_tile_panel, tile_panel_face)
from ..closeups import Scene, grid
from ..checker import Table, SCENE_TOUCH, names as ds
from .. import items

# One wall colour per view, so that the six walls are told apart at a glance.
WALLS = {
    1: ("#efe3c6", "#dccaa3"),   # cream living room
    2: ("#dfe8d2", "#c3d1b0"),   # sage study
    3: ("#d8e1ea", "#b9c8d8"),   # dusty blue hall
    4: ("#ecdcc8", "#d6bfa2"),   # warm beige workshop
    5: ("#f0dcd8", "#dcbcb6"),   # rose parlour
    6: ("#d6e7e3", "#b5d0ca"),   # pale teal entrance
}

S = Scene(1, WALLS)
symbol, item, loose, hit, hotspot = S.symbol, S.item, S.loose, S.hit, S.hotspot
closeup, room_picture = S.closeup, S.room_picture
socket_closeup, opening_closeup, backdrop_child, SYMBOLS = S.socket_closeup, S.opening_closeup, S.backdrop, S.symbols


def item_prims(n):
    """Item n's drawing (item coordinates, centred on the origin)."""
    return items.item_prims(1, n)


# ---------------------------------------------------------------------------------------------
# Buttons of the screen and controls of the puzzles
# ---------------------------------------------------------------------------------------------
arrow_button(S.lib, "L1_BtnRight", "right")
arrow_button(S.lib, "L1_BtnLeft", "left")
arrow_button(S.lib, "L1_BtnUp", "up")
arrow_button(S.lib, "L1_BtnDown", "down")
close_button(S.lib, "L1_BtnClose")

faces_symbol(S.lib, "L1_Tile2", [tile_face(1), tile_face(2)])                   # m4, m9, m27
faces_symbol(S.lib, "L1_Tile4", [tile4_face(f) for f in (1, 2, 3, 4)])          # m12, m14
faces_symbol(S.lib, "L1_Dial", [dial_face(f % 10) for f in range(1, 11)])       # m13: 1..9, 0
faces_symbol(S.lib, "L1_Counter", [counter_face(n) for n in range(1, 6)])       # m19: 1..5
faces_symbol(S.lib, "L1_SwapPiece", [swap_picture(k) for k in range(1, 6)], wrap=False)   # m16

# Tap-code buttons of m6: a red and a blue push button (the glow is set by the script).
symbol("L1_CodeBtnRed", [art(push_button_art("#ee7060", "#a8332a"))])
symbol("L1_CodeBtnBlue", [art(push_button_art("#70a0e8", "#2f5898"))])
# Keypad keys of m25: released (frame 1) and pressed (frame 2), numbered 1..6.
for _k in range(1, 7):
    _up, _down = keypad_key_faces(_k)
    symbol("L1_Key%d" % _k, [art(_up, 1), art(_down, 2)], frames=2)
# Counter step button of m19 (one frame): a brass push button with a "+".
symbol("L1_StepBtn", [art([E(35, 38, 34, 34, "#00000040", None), E(35, 35, 33, 33, grad("#f2cf62", "#b88a24"), INK, 3),
                           L([35, 20, 35, 50], INK, 5), L([20, 35, 50, 35], INK, 5)])])
# Lamp of m26: unlit ("a1", frame 1), lit ("a2", frame 2).
symbol("L1_Lamp", [art(lamp_art(False), 1), art(lamp_art(True), 2)], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))
# Switch of m26 (one frame): a push button on a plate; it only lights its lamp, so it has no state
# of its own to show (the lamp above it shows what it did).
symbol("L1_Switch", [art([R(0, 0, 60, 90, grad(METAL_L, METAL), INK, 3, 8), E(30, 48, 24, 24, "#00000040", None),
                          E(30, 45, 22, 22, grad("#f2cf62", "#b88a24"), INK, 3), E(30, 38, 12, 7, "#ffffff60", None),
                          P([30, 8, 36, 18, 24, 18], INK, None)])])

S.mark_symbol("L1_MarkPiece4", 4, False)   # item 4's pieces in the container: empty / filled
S.mark_symbol("L1_MarkPiece3", 3, True)    # item 3's pieces in the container: empty / arriving / placed
S.mark_symbol("L1_MarkPiece5", 5, True)    # item 5's pieces at m10's pedestal


# Tile answers (the clues draw exactly these)
ANS_M4 = [2, 1, 1, 2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 1, 2]
ANS_M9 = [2, 2, 1, 1, 2]
ANS_M12 = [1, 1, 1, 2, 2, 2, 4, 4, 4]
ANS_M13 = [2, 6, 8, 5]
ANS_M14 = [4, 1, 2, 4, 1, 3, 2, 4]
ANS_M19 = [5, 4, 2]
ANS_M27 = [2, 1, 1, 1, 2, 2, 2, 2, 1, 2, 1, 1, 2, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 2, 2, 2]
SWAP_GOAL = [1, 2, 3, 4, 5, 1]
SWAP_START = [5, 3, 1, 2, 1, 4]   # the shelf's blocks before they are swapped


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
M1_NEAR = Map(193.5, 54, 1.04)    # below the bar's buttons, above the Down arrow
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
    loose("obj1_0", 1, M1_NEAR.x(150), M1_NEAR.y(110), 130, 13),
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


opening_closeup(4, 1, cabinet_art, M4_NEAR, cabinet_art(M4_NEAR, 0, panel=False), "L1_m4_Click", faces=[
    # "a2": the lock face, 28 two-faced tiles
    [art(tile_panel_face(7, 4, 58, 52, 147, 96), 2), *grid("d", "L1_Tile2", 7, 4, 147, 96, 58, 2)],
], rewards=[("obj2_0", 2, 100, 180, 110)])   # "a3": the doors open; "a4": item 2 on the middle shelf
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
M5_NEAR = Map(228, 60, 1.35)    # clear of the Down arrow (y 372..)
closeup(5, 1, 1, [1], [art(calendar_art(M5_NEAR))])
hotspot(5, 1, "L1_m5_1", room_art=calendar_art(M5_ROOM))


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
    # the lid turns on the box's back edge
    lid = [P([20, 60 - 40 * lift, 280, 60 - 40 * lift, 290, 60 - 100 * lift - 12, 10, 60 - 100 * lift - 12], grad(WOOD_L, WOOD), INK, 3)]
    out.append(art(m.prims(inside + lid)))
    out.append(art(m.prims([E(100, 130, 30, 30, grad("#ee7060", "#a8332a"), INK, 3),
                            E(200, 130, 30, 30, grad("#70a0e8", "#2f5898"), INK, 3)])))
    return out


M6_ROOM = Map(100, 200, 0.42)
M6_NEAR = Map(170, 116, 1.2)     # the open lid stays below the bar's buttons
symbol("L1_m6_Click", [art(M6_NEAR.prims([R(60, 90, 180, 80, "#00000022", None, 0, 12),
                                          E(100, 130, 30, 30, grad("#ee7060", "#a8332a"), INK, 3),
                                          E(200, 130, 30, 30, grad("#70a0e8", "#2f5898"), INK, 3)]))])
room_picture(6, [
    buttonbox_art(M6_ROOM, 0),
    buttonbox_art(M6_ROOM, 2) + [item("obj18_0", 18, M6_ROOM.x(150), M6_ROOM.y(40), M6_ROOM.d(90))],
])
opening_closeup(6, 2, buttonbox_art, M6_NEAR, buttonbox_art(M6_NEAR, 0, buttons=False), "L1_m6_Click", faces=[
    # "a2": the two big buttons (they glow when tapped)
    [art([R(110, 100, 480, 240, grad(WOOD, WOOD_D), INK, 4, 16), R(126, 116, 448, 208, grad("#f2e6c8", "#d8c49a"), INK, 2, 10)], 2),
     inst("d1", "L1_CodeBtnRed", 180, 150, 2, 1.4), inst("d2", "L1_CodeBtnBlue", 380, 150, 2, 1.4)],
], rewards=[("obj18_0", 18, 150, 30, 110)])   # "a3": the lid lifts; "a4": item 18 in the open box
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
    art(Map(350 * 0.08, 210 * 0.08, 0.92).prims(drawer_top_view()), 2),   # clear of the Down arrow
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
M8_NEAR = Map(180, 54.2, 1.55)
# Item 25 in the socket slides the hatch up on piece 1 of item 3.
socket_closeup(8, 2, 7, niche_art, M8_NEAR, (160, 75, 50), ("obj3_1", 3, 85, 100, 110))
hotspot(8, 2, "L1_m8_1", room_art=[p for c in niche_art(M8_ROOM, 0) if "draw" in c for p in c["draw"]])


# --- m9: a small chest with five tiles on its lid; solved, it opens on item 6 ---
M9_ROOM = Map(470, 296, 0.46)
M9_NEAR = Map(200, 110, 1.0)
symbol("L1_m9_Click", [art(mini_tile_panel(M9_NEAR, *CHEST_TILES))])
room_picture(9, [
    chest_art(M9_ROOM, 0),
    chest_art(M9_ROOM, 2) + [item("obj6_0", 6, M9_ROOM.x(150), M9_ROOM.y(50), M9_ROOM.d(90))],
])
opening_closeup(9, 2, chest_art, M9_NEAR, chest_art(M9_NEAR, 0, tiles=False), "L1_m9_Click", faces=[
    # "a2": the lock face, five two-faced tiles
    [art(tile_panel_face(5, 1, 96, 78, 125, 170), 2),
     *[inst("d%d" % (i + 1), "L1_Tile2", 125 + i * 96, 170, 2, 1.5) for i in range(5)]],
], rewards=[("obj6_0", 6, 150, 40, 110)])   # "a3": the lid lifts; "a4": item 6 in the chest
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
            art(shine(m.x(150), m.y(100), m.d(80 + 20 * t)))]   # the light stays below the bar


def plaque_marks(m, frames):
    return [inst("same%d" % (i + 1), "L1_MarkPiece5", m.x(cx - 30 * 1.3), m.y(100 - 30 * 1.3), frames, 1.3 * m.s)
            for i, cx in enumerate((60, 150, 240))]


M10_ROOM = Map(450, 66, 0.5)
M10_NEAR = Map(140, 54, 1.4)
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
    *[loose("obj%d_0" % n, n, M10_NEAR.x(cx), M10_NEAR.y(95), 100, 8) for n, cx in ((19, 65), (20, 150), (21, 235))],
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
M11_NEAR = Map(196, 54, 1.4)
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
M12_NEAR = Map(230, 63, 1.0)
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


opening_closeup(12, 3, hall_cabinet_art, M12_NEAR, [
    # "a1": the cabinet; the recess shows whether item 12 is in; the tile panel opens the lock
    *hall_cabinet_art(M12_NEAR, 0, panel=False),
    inst("d1", "L1_ItemPic12", M12_NEAR.x(75), M12_NEAR.y(24), 1),   # M12_NEAR is 1:1
], "L1_m12_Click", faces=[
    # "a2": the recess from near, waiting for item 12
    [art(recess_surround("#5f7da0", "#34506e"), 2), *on(2, recess_art(NEAR_RECESS, False)),
     hit("hitMc", NEAR_RECESS.x(0), NEAR_RECESS.y(0), NEAR_RECESS.d(90), NEAR_RECESS.d(60), 2)],
    # "a3": item 12 in place above the nine four-symbol tiles
    [*on(3, recess_art(Map(305, 20, 1.0), True)), art(tile_panel_face(3, 3, 80, 68, 240, 100), 3),
     *grid("d", "L1_Tile4", 3, 3, 240, 100, 80, 3, scale=1.3)],
], rewards=[("obj7_0", 7, 120, 150, 120)])   # "a4": the doors open; "a5": item 7 (the tablet) inside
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
M13_NEAR = Map(215.3, 53.2, 1.04)
symbol("L1_m13_Click", [art(dial_strip(M13_NEAR))])
room_picture(13, [
    dial_safe_art(M13_ROOM, 0),
    dial_safe_art(M13_ROOM, 2) + [item("obj8_0", 8, M13_ROOM.x(80), M13_ROOM.y(120), M13_ROOM.d(80)),
                                  item("obj4_3", 4, M13_ROOM.x(170), M13_ROOM.y(120), M13_ROOM.d(70))],
])
opening_closeup(13, 3, dial_safe_art, M13_NEAR, dial_safe_art(M13_NEAR, 0, panel=False), "L1_m13_Click", faces=[
    # "a2": four dials, each showing a digit
    [art([R(100, 110, 500, 190, grad("#948a80", "#645a52"), INK, 4, 14), R(116, 126, 468, 158, "#2c3036", INK, 3, 10)], 2),
     *[inst("d%d" % (i + 1), "L1_Dial", 136 + i * 112, 148, 2, 1.3) for i in range(4)]],
], rewards=[("obj8_0", 8, 80, 110, 110), ("obj4_3", 4, 175, 110, 100)])   # "a3": it opens; "a4": item 8, piece 3 of item 4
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
                            P([28, 40 - 30 * lift, 272, 40 - 30 * lift, 286, 40 - 80 * lift, 14, 40 - 80 * lift], grad("#a070a0", "#6a4070"), INK, 3)])))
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
M14_NEAR = Map(185, 97.5, 1.1)    # the open lid stays below the bar's buttons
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
M15_NEAR = Map(185, 55, 1.5)      # below the bar's buttons, above the Down arrow
room_picture(15, [
    wallbox_art(M15_ROOM, 0),
    wallbox_art(M15_ROOM, 2) + [item("obj9_0", 9, M15_ROOM.x(90), M15_ROOM.y(130), M15_ROOM.d(80))],
])
# Item 23 in the socket swings the door open on item 9.
socket_closeup(15, 4, 8, wallbox_art, M15_NEAR, (156, 106, 48), ("obj9_0", 9, 90, 130, 120))
hotspot(15, 4, "L1_m15_1", room_sym="L1_m15_2")


# --- m16: a shelf with six picture blocks; set in the right order, its drawer opens on item 10 ---
def shelf_blocks(m, order):
    """The six picture blocks on the shelf, in that order."""
    return [p for i, k in enumerate(order) for p in Map(m.x(20 + i * 66), m.y(18), m.d(60) / 64).prims(swap_picture(k))]


def shelf_art(m, state, t=0.0, blocks=True):
    prims = [R(0, 0, 420, 150, grad(WOOD, WOOD_D), INK, 4, 6), R(10, 10, 400, 80, "#4a2f1a", INK, 3, 4)]
    out = [art(m.prims(prims))]
    if blocks:   # solved, the blocks show the order that opened the drawer
        out.append(art(shelf_blocks(m, SWAP_GOAL if state >= 1 else SWAP_START)))
    dy = 0 if state == 0 else (t * 40 if state == 1 else 40)
    out.append(art(m.prims([R(110, 98 + dy * 0.2, 200, 44 + dy * 0.3, "#2e1e12", INK, 2, 3) if dy else R(110, 98, 200, 44, grad(WOOD_L, WOOD), INK, 3, 4),
                            R(110, 98 + dy, 200, 44, grad(WOOD_L, WOOD), INK, 3, 4), R(194, 114 + dy, 32, 10, BRASS, INK, 2, 4)])))
    return out


M16_ROOM = Map(450, 92, 0.42)
M16_NEAR = Map(140, 60, 1.0)
symbol("L1_m16_Click", [art(clear_backing(shelf_blocks(M16_NEAR, SWAP_START)))])
room_picture(16, [
    shelf_art(M16_ROOM, 0),
    shelf_art(M16_ROOM, 2) + [item("obj10_0", 10, M16_ROOM.x(210), M16_ROOM.y(150), M16_ROOM.d(60))],
])
opening_closeup(16, 4, shelf_art, M16_NEAR, shelf_art(M16_NEAR, 0, blocks=False), "L1_m16_Click", faces=[
    # "a2": six blocks in a row; neighbours swap their pictures
    [art([R(40, 140, 620, 150, grad(WOOD, WOOD_D), INK, 4, 10), R(54, 154, 592, 122, "#4a2f1a", INK, 3, 6)], 2),
     *[inst("m%d" % (i + 1), "L1_SwapPiece", 64 + i * 96, 170, 2, 1.4) for i in range(6)]],
], rewards=[("obj10_0", 10, 210, 160, 100)])   # "a3": the drawer slides out; "a4": item 10 in it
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
M17_NEAR = Map(212, 62.5, 1.15)
symbol("L1_m17_Click", [art(cupboard_door(M17_NEAR))])
room_picture(17, [
    cupboard_art(M17_ROOM, 0),
    cupboard_art(M17_ROOM, 2) + [item("obj3_2", 3, M17_ROOM.x(120), M17_ROOM.y(80), M17_ROOM.d(70)),
                                 item("obj3_3", 3, M17_ROOM.x(120), M17_ROOM.y(190), M17_ROOM.d(70))],
])
# "a1": the cupboard; tapping its door opens it ("a2"); "a3": pieces 2 and 3 of item 3 on the shelves
opening_closeup(17, 4, cupboard_art, M17_NEAR, cupboard_art(M17_NEAR, 0, door=False), "L1_m17_Click",
                rewards=[("obj3_2", 3, 120, 76, 100), ("obj3_3", 3, 120, 190, 100)], steps=6, rest=False)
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
    if panel:   # solved, the counters show the answer
        out.append(art(counter_panel(m, ANS_M19 if state >= 1 else (1, 1, 1))))
    d = 0 if state == 0 else (t if state == 1 else 1.0)
    out.append(art(m.prims([R(80, 150, 140, 30, "#2e1e12", INK, 2, 4), R(80, 150 + 30 * d, 140, 30 * (1 - d) + 4, grad(WOOD_L, WOOD), INK, 3, 4)])))
    return out


def counter_panel(m, shown=(1, 1, 1)):
    """The machine's three counters (showing `shown`) and their buttons, as seen on the machine."""
    prims = m.prims([R(20, 16, 260, 120, "#2c3036", INK, 3, 8)])
    for i in range(3):
        prims += Map(m.x(40 + i * 80), m.y(26), m.d(46) / 70).prims(counter_face(shown[i]))
        prims += m.prims([E(63 + i * 80, 110, 13, 13, grad("#f2cf62", "#b88a24"), INK, 2)])
    return prims


M19_ROOM = Map(258, 68, 0.55)
M19_NEAR = Map(200, 80, 1.0)
symbol("L1_m19_Click", [art(counter_panel(M19_NEAR))])
room_picture(19, [
    counter_machine_art(M19_ROOM, 0),
    counter_machine_art(M19_ROOM, 2) + [item("obj22_0", 22, M19_ROOM.x(150), M19_ROOM.y(185), M19_ROOM.d(44))],
])
opening_closeup(19, 5, counter_machine_art, M19_NEAR, counter_machine_art(M19_NEAR, 0, panel=False), "L1_m19_Click", faces=[
    # "a2": three counters and the three buttons that step them
    [art([R(110, 54, 480, 306, grad("#c08a5a", "#8a5a30"), INK, 4, 16), R(126, 70, 448, 274, "#2c3036", INK, 3, 10)], 2),
     *[inst("c%d" % (i + 1), "L1_Counter", 158 + i * 150, 84, 2, 1.3) for i in range(3)],
     *[inst("d%d" % (i + 1), "L1_StepBtn", 167 + i * 150, 234, 2, 1.1) for i in range(3)]],
], rewards=[("obj22_0", 22, 150, 200, 90)])   # "a3": the tray slides out; "a4": item 22 in it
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
    if box <= 0:
        prims += [R(66, 168, 88, 12, grad("#8aa6d8", "#5a76a8"), INK, 3, 3), R(104, 188, 12, 10, BRASS, INK, 2)]
    else:   # the lid turns up on the box's back edge
        top = 176 - 12 - 28 * box
        prims += [R(74, 170, 72, 8, "#1e2a40", INK, 2),
                  P([66, 176, 154, 176, 150, top, 70, top], grad("#8aa6d8", "#5a76a8"), INK, 3)]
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


M20_ROOM = Map(452, 62, 0.62)   # below the countdown and score
M20_NEAR = Map(262, 62, 1.2)    # clear of the bar (x ..242) and the Down arrow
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
    art(window_art(M20_NEAR, 0, 1), 13), loose("obj12_0", 12, M20_NEAR.x(110), M20_NEAR.y(140), 100, 13),
])
hotspot(20, 5, "L1_m20_1", room_sym="L1_m20_2")


# --- m21: a side table with item 11 and piece 1 of item 4 on it ---
def side_table_art(m):
    return m.prims([E(130, 30, 130, 26, grad(WOOD_L, WOOD), INK, 4), R(10, 30, 240, 14, WOOD_D, None),
                    R(30, 40, 16, 100, WOOD_D, INK, 3), R(214, 40, 16, 100, WOOD_D, INK, 3), R(120, 44, 20, 96, WOOD_D, INK, 3)])


M21_ROOM = Map(262, 268, 0.66)
M21_NEAR = Map(142, 120, 1.6)
symbol("L1_m21_2", [art(side_table_art(M21_ROOM)),
                    item("obj11_0", 11, M21_ROOM.x(85), M21_ROOM.y(12), M21_ROOM.d(60)),
                    item("obj4_1", 4, M21_ROOM.x(175), M21_ROOM.y(12), M21_ROOM.d(56))],
       labels=labels_of(("a1", 1)))
symbol("L1_m21_1", [backdrop_child(5, 1), art(side_table_art(M21_NEAR)),
                    loose("obj11_0", 11, M21_NEAR.x(85), M21_NEAR.y(8), 110),
                    loose("obj4_1", 4, M21_NEAR.x(175), M21_NEAR.y(8), 100)],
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
M22_NEAR = Map(190.5, 65, 1.45)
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
    *on(8, floor_chest_art(M23_NEAR, 2)), loose("obj13_0", 13, M23_NEAR.x(150), M23_NEAR.y(40), 110, 8),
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
# The thank-you clip: the door swings open, light pours in, and the thanks appear; they stay
# readable (fully shown) for THANKS_HOLD frames, more than two seconds, before the clip ends.
THANKS_IN = 33           # the frame where the thanks are fully shown
THANKS_HOLD = 66         # frames at 30 a second
THANKS_END = THANKS_IN + THANKS_HOLD


def thanks_art(k):
    """The thanks card, sliding up into place by k (0..1)."""
    return [R(150, 150 + 30 * (1 - k), 400, 150, "#fffdf4", INK, 4, 18),
            T("Thank you!", 150, 168 + 30 * (1 - k), 400, 60, 44, FONT_INK, True),
            T("You found the way out.", 150, 234 + 30 * (1 - k), 400, 36, 22, FONT_INK)]


_ty = [art(door_art(M24_ROOM, 0.0), 1)]
for f in range(2, 15):
    _ty.append(art(door_art(M24_ROOM, min(1.0, (f - 1) / 12) * 0.92), f))
_ty.append(art(door_art(M24_ROOM, 0.92), (15, THANKS_END)))
_ty += [art(M24_ROOM.prims([R(0, 0, 200 * 0.08 + 150, 360, radial("#fffbe0", "#ffe08a00"), None)]), (8, THANKS_END))]
for f in range(12, 28):
    _ty.append(art([R(0, 0, W, H, "#fff6d0", None)], f, alpha=0.55 * min(1.0, (f - 11) / 16)))
_ty.append(art([R(0, 0, W, H, "#fff6d0", None)], (28, THANKS_END), alpha=0.55))
for f in range(22, THANKS_IN):
    _ty.append(art(thanks_art((f - 21) / 12), f, alpha=(f - 21) / 12))
_ty.append(art(thanks_art(1.0), (THANKS_IN, THANKS_END)))
_ty += [art(sparkle(190 + 40 * i, 130 + (i % 2) * 200, 12), (28 + 2 * i, THANKS_END)) for i in range(8)]
symbol("Thankyoumc", _ty, frames=THANKS_END, labels=labels_of(("a1", 1), ("a2", THANKS_END)))
room_picture(24, [
    [art(door_art(M24_ROOM))],
    [inst("Thankyoumc", "Thankyoumc")],
])


def lock_plate_art(bolt):
    """m24 from near: the lock plate and its bolt (bolt 1 = locked, 0 = drawn back). The frame's
    lintel and jamb keep clear of the bar's buttons and the counters (the door shows there)."""
    frame = grad("#e8e0d0", "#b8ab94", 0)
    return [R(0, 0, W, H, grad("#8a4a2a", "#5a2e18", 0), None),
            R(236, 0, 362, 52, frame, None), R(480, 52, 220, H - 52, frame, None),
            R(238, 52, 246, 6, "#3a2418", None), R(470, 0, 14, H, "#3a2418", INK, 3),
            R(380, 190, 90 + 70 * bolt, 44, grad(METAL_L, METAL_D), INK, 3, 6),
            R(230, 70, 200, 296, grad("#f0cc60", "#b88a24"), INK, 5, 24), E(260, 100, 10, 10, "#8a6a20", INK, 2),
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
KEYPAD_LCD = "#8cf0a0"   # the digits on the keypad's display


def keypad_art(m, state, t=0.0, keys=True):
    """state 0 locked (the display dark), 1 drawer sliding out by t, 2 open; once solved the display
    shows the code."""
    prims = [R(0, 0, 200, 260, grad("#8a939b", "#555e66"), INK, 4, 12), R(20, 16, 160, 36, "#1c2a22", INK, 3, 4)]
    if state >= 1:
        prims.append(T("2 4 6", 20, 16, 160, 36, 26, KEYPAD_LCD, True))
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
M25_NEAR = Map(120, 62, 1.15)    # below the top bar; the drawer and its item left of the Down arrow
symbol("L1_m25_Click", [art(clear_backing(keypad_keys(M25_NEAR)))])
room_picture(25, [
    keypad_art(M25_ROOM, 0),
    keypad_art(M25_ROOM, 2) + [item("obj27_0", 27, M25_ROOM.x(100), M25_ROOM.y(262), M25_ROOM.d(50))],
])
opening_closeup(25, 6, keypad_art, M25_NEAR, keypad_art(M25_NEAR, 0, keys=False), "L1_m25_Click", faces=[
    # "a2": six keys; a key stays pressed while the entry is right so far
    # the display shows the keys entered so far (the script writes codeTxt)
    [art([R(150, 62, 400, 304, grad("#8a939b", "#555e66"), INK, 4, 16), R(180, 78, 340, 40, "#1c2a22", INK, 3, 6)], 2),
     textfield("codeTxt", "", 180, 80, 340, 38, size=28, color=KEYPAD_LCD, bold=True, align="center", frames=2),
     *[inst("d%d" % (i + 1), "L1_Key%d" % (i + 1), 200 + (i % 3) * 110, 138 + (i // 3) * 110, 2, 1.3) for i in range(6)]],
], rewards=[("obj27_0", 27, 100, 262, 80)])   # "a3": the drawer slides out; "a4": item 27 in it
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


def lit_lamp_panel(m, state, t=0.0):
    """The panel once both lamps are lit (its door opens)."""
    return lamp_panel_art(m, state, t, lamps_lit=True)


def panel_lamps(m, frames):
    return [inst("c1", "L1_Lamp", m.x(40), m.y(-8), frames, m.s), inst("c2", "L1_Lamp", m.x(120), m.y(-8), frames, m.s)]


M26_ROOM = Map(556, 124, 0.5)   # below the window's Close button (x 636.., y ..113)
M26_NEAR = Map(223, 54, 1.2)
room_picture(26, [
    lamp_panel_art(M26_ROOM, 0) + panel_lamps(M26_ROOM, None),
    lamp_panel_art(M26_ROOM, 2, lamps_lit=True) + [item("obj14_0", 14, M26_ROOM.x(80), M26_ROOM.y(160), M26_ROOM.d(80))],
])
opening_closeup(26, 6, lit_lamp_panel, M26_NEAR, [
    # "a1": the shut panel; its socket waits for item 6
    *lamp_panel_art(M26_NEAR, 0), *panel_lamps(M26_NEAR, 1),
    hit("hitMc", M26_NEAR.x(156), M26_NEAR.y(136), M26_NEAR.d(48), M26_NEAR.d(48), 1),
], faces=[
    # "a2": item 6 in place; two switches, one per lamp
    [art([R(60, 56, 580, 310, grad("#b0a890", "#7a725c"), INK, 4, 16)], 2),
     art(socket(590, 120, 30), 2), item(None, 6, 590, 120, 56, 2),
     *[inst("c%d" % (i + 1), "L1_Lamp", 170 + i * 260, 68, 2, 1.6) for i in range(2)],
     *[inst("d%d" % (i + 1), "L1_Switch", 182 + i * 260, 220, 2, 1.2) for i in range(2)]],
], rewards=[("obj14_0", 14, 80, 160, 100)])   # "a3": both lamps lit, the door opens; "a4": item 14 inside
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
opening_closeup(27, 6, tile_chest_art, M27_NEAR, tile_chest_art(M27_NEAR, 0, tiles=False), "L1_m27_Click", faces=[
    # "a2": the lock face, 28 two-faced tiles
    [art(tile_panel_face(7, 4, 58, 52, 147, 96), 2), *grid("d", "L1_Tile2", 7, 4, 147, 96, 58, 2)],
], rewards=[("obj15_0", 15, 150, 40, 110)])   # "a3": the lid lifts; "a4": item 15 in the chest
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
    art(envelope_art(1), 7), loose("obj16_0", 16, 350, 250, 150, 7),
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
    art(chest18_art(1), 7), loose("obj17_0", 17, 350, 150, 120, 7),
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
    *[loose("obj5_%d" % (i + 1), 5, 260 + i * 90, 342, 76, 3) for i in range(3)],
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
    art(open_book(), 2), loose("obj23_0", 23, 463, 228, 120, 2),
], frames=2, labels=labels_of(("a1", 1), ("a2", 2)))

symbol("L1_InWind", [art(window_frame(), (1, 8))] +
       [inst("in_%d" % k, "L1_in_%d" % k, 0, IN_Y, frames=k) for k in range(1, 8)],
       frames=9, labels=labels_of(*[("a%d" % k, k) for k in range(1, 9)], ("empty", 9)))


# =============================================================================================
# The six views and the scene
# =============================================================================================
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
    ch = [art(room_wall(*WALLS[_v]) + VIEW_DECOR[_v]())]
    for _k in VIEW_HOTSPOTS[_v]:
        ch.append(inst("m%d" % _k, "L1_m%d" % _k))
    if _v in LOOSE:
        nm, n, cx, cy, sz = LOOSE[_v]
        ch.append(loose(nm, n, cx, cy, sz, shadow=True))
    symbol("L1_View%d" % _v, ch)

# The scene: one view per frame ("a1".."a6", no other labels); the arrows, the close-up window
# and its Close button are one instance each across all six frames. The window lies above the
# arrows (it covers them while open); Close lies above the window.
# Close sits on the window's top right corner, below the countdown and score (x 596..700, y 0..48)
# and above the Right arrow (y 200), clear of every hotspot of the six views.
CLOSE_XY = (636, 54)
symbol("LevelMClip4", [
    *[inst("Clip%d" % v, "L1_View%d" % v, frames=v) for v in range(1, 7)],
    inst("RightBtn", "L1_BtnRight", W - ARROW - 6, 200, (1, 6)),
    inst("LeftBtn", "L1_BtnLeft", 6, 200, (1, 6)),
    inst("UpBtn", "L1_BtnUp", (W - ARROW) / 2, 8, (1, 6), visible=False),
    inst("DownBtn", "L1_BtnDown", (W - ARROW) / 2, 370, (1, 6), visible=False),   # above the banner's 50 units
    inst("InWind", "L1_InWind", frames=(1, 6)),
    inst("CloseBtn", "L1_BtnClose", CLOSE_XY[0], CLOSE_XY[1], (1, 6), visible=False),
], frames=6, labels=labels_of(*[("a%d" % v, v) for v in range(1, 7)]))



# =============================================================================================
# What the level script reaches in the scene (the checker's table)
# =============================================================================================
def hp(k, *rest):
    """The path of hotspot k (and of clips inside it) from the scene."""
    return ".".join(["Clip%d" % S.hotspots[k], "m%d" % k] + list(rest))


REQUIRED = [
    # clip path, [(label, [children])...]
    ("", [("a1", ["Clip1", "InWind", "CloseBtn", "RightBtn", "LeftBtn", "UpBtn", "DownBtn"]), ("a2", ["Clip2"]),
          ("a3", ["Clip3"]), ("a4", ["Clip4"]), ("a5", ["Clip5"]), ("a6", ["Clip6"])]),
    ("Clip1", [(None, ["obj24_0", "m1", "m2", "m3", "m4", "m5"])]),
    ("Clip2", [(None, ["m6", "m7", "m8", "m9", "m10"])]),
    ("Clip3", [(None, ["m11", "m12", "m13"])]),
    ("Clip4", [(None, ["m14", "m15", "m16", "m17"])]),
    ("Clip5", [(None, ["obj25_0", "m18", "m19", "m20", "m21"])]),
    ("Clip6", [(None, ["m22", "m23", "m24", "m25", "m26", "m27"])]),
    (hp(1, "m1_2"), [("a1", []), ("a2", []), ("a3", ["obj1_0"])]),
    (hp(1, "m1_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3!", ["hitMc1"]), ("a4", []), ("a5", ["obj1_0"])]),
    (hp(2, "m2_2"), [("a1", []), ("a2", [])]),
    (hp(2, "m2_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", [])]),
    (hp(3, "m3_1"), [("a1", [])]),
    (hp(4, "m4_2"), [("a1", []), ("a2", ["obj2_0"])]),
    (hp(4, "m4_1"), [("a1", ["ClickMc"]), ("a2", ds(28)), ("a3", []), ("a4", ["obj2_0"])]),
    (hp(5, "m5_1"), [("a1", [])]),
    (hp(6, "m6_2"), [("a1", []), ("a2", ["obj18_0"])]),
    (hp(6, "m6_1"), [("a1", ["ClickMc"]), ("a2", ["d1", "d2"]), ("a3", []), ("a4", ["obj18_0"])]),
    (hp(7, "m7_1"), [("a1", ["ClickMc"]), ("a2", [])]),
    (hp(8, "m8_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj3_1"])]),
    (hp(9, "m9_2"), [("a1", []), ("a2", ["obj6_0"])]),
    (hp(9, "m9_1"), [("a1", ["ClickMc"]), ("a2", ds(5)), ("a3", []), ("a4", ["obj6_0"])]),
    (hp(10, "m10_2"), [("a1", ds(3, "same")), ("a2", ["obj19_0", "obj20_0", "obj21_0"])]),
    (hp(10, "m10_1"), [("a1!", ["hitMc"] + ds(3, "same")), ("a2", []), ("a3", ["obj19_0", "obj20_0", "obj21_0"])]),
    (hp(11, "m11_1"), [("a1", [])]),
    (hp(12, "m12_2"), [("a1", ["d1"]), ("a2", ["obj7_0"])]),
    (hp(12, "m12_2", "d1"), [("a1", []), ("a2", [])]),
    (hp(12, "m12_1"), [("a1", ["ClickMc", "d1"]), ("a2!", ["hitMc"]), ("a3", ds(9)), ("a4", []), ("a5", ["obj7_0"])]),
    (hp(13, "m13_2"), [("a1", []), ("a2", ["obj8_0", "obj4_3"])]),
    (hp(13, "m13_1"), [("a1", ["ClickMc"]), ("a2", ds(4)), ("a3", []), ("a4", ["obj8_0", "obj4_3"])]),
    (hp(14, "m14_2"), [("a1", ["d1"]), ("a2", [])]),
    (hp(14, "m14_2", "d1"), [("a1", []), ("a2", [])]),
    (hp(14, "m14_1"), [("a1", ["ClickMc", "m1"]), ("a2!", ["hitMc"]), ("a3", ds(8)), ("a4", []), ("a5$", [])]),
    (hp(15, "m15_2"), [("a1", []), ("a2", ["obj9_0"])]),
    (hp(15, "m15_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj9_0"])]),
    (hp(16, "m16_2"), [("a1", []), ("a2", ["obj10_0"])]),
    (hp(16, "m16_1"), [("a1", ["ClickMc"]), ("a2", ds(6, "m")), ("a3", []), ("a4", ["obj10_0"])]),
    (hp(17, "m17_2"), [("a1", []), ("a2", ["obj3_2", "obj3_3"])]),
    (hp(17, "m17_1"), [("a1", ["ClickMc"]), ("a2", []), ("a3", ["obj3_2", "obj3_3"])]),
    (hp(18, "m18_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3$", [])]),
    (hp(19, "m19_2"), [("a1", []), ("a2", ["obj22_0"])]),
    (hp(19, "m19_1"), [("a1", ["ClickMc"]), ("a2", ds(3) + ds(3, "c")), ("a3", []), ("a4", ["obj22_0"])]),
    (hp(20, "m20_2"), [("a1", []), ("a2", []), ("a3", ["obj12_0"])]),
    (hp(20, "m20_1"), [("a1!", ["ClickMc"]), ("a2", []), ("a3", ["ClickMc1"]), ("a4", []), ("a5", ["obj12_0"])]),
    (hp(21, "m21_2"), [(None, ["obj11_0", "obj4_1"])]),
    (hp(21, "m21_1"), [("a1", ["obj11_0", "obj4_1"])]),
    (hp(22, "m22_2"), [("a1", []), ("a2", ["obj4_2"])]),
    (hp(22, "m22_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj4_2"])]),
    (hp(23, "m23_2"), [("a1", []), ("a2", [])]),
    (hp(23, "m23_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj13_0"])]),
    (hp(24, "m24_2"), [("a1", []), ("a2", ["Thankyoumc"])]),
    (hp(24, "m24_2", "Thankyoumc"), [("a1", []), ("a2$", [])]),
    (hp(24, "m24_1"), [("a1!", ["hitMc"]), ("a2", []), ("a3", [])]),
    (hp(25, "m25_2"), [("a1", []), ("a2", ["obj27_0"])]),
    (hp(25, "m25_1"), [("a1", ["ClickMc"]), ("a2", ds(6) + ["codeTxt"]), ("a3", []), ("a4", ["obj27_0"])]),
    (hp(26, "m26_2"), [("a1", ["c1", "c2"]), ("a2", ["obj14_0"])]),
    (hp(26, "m26_1"), [("a1!", ["hitMc"]), ("a2", ["d1", "d2", "c1", "c2"]), ("a3", []), ("a4", ["obj14_0"])]),
    (hp(27, "m27_2"), [("a1", []), ("a2", ["obj15_0"])]),
    (hp(27, "m27_1"), [("a1", ["ClickMc"]), ("a2", ds(28)), ("a3", []), ("a4", ["obj15_0"])]),
    ("InWind", [("a%d" % k, ["in_%d" % k] if k < 8 else []) for k in range(1, 9)] + [("empty", [])]),
    ("InWind.in_1", [("a1", ds(4, "n"))]),
    ("InWind.in_2", [("a1", ["ClickMc"]), ("a2!", ["hitMc"]), ("a3", []), ("a4", [])]),
    ("InWind.in_3", [("a1", ["ClickMc"]), ("a2", []), ("a3", ["obj16_0"])]),
    ("InWind.in_4", [("a1!", ["hitMc"]), ("a2", []), ("a3", ["obj17_0"])]),
    ("InWind.in_5", [("a1!", ["hitMc"] + ds(3, "same")), ("a2!", ["hitMc1"] + ds(3, "same")),
                     ("a3", ["obj5_1", "obj5_2", "obj5_3"])]),
    ("InWind.in_6", [("a1!", ["hitMc"]), ("a2", []), ("a3!", ["hitMc1"]), ("a4", []), ("a5!", ["hitMc2"]),
                     ("a6", []), ("a7", [])]),
    ("InWind.in_7", [("a1", ["ClickMc"]), ("a2", ["obj23_0"])]),
] + [(hp(k), [("a1", []), ("a2", ["m%d_1" % k])]) for k in range(1, 28)] + [
    ("InWind.in_1.n%d" % j, [("a1", ["ClickMc"]), ("a2", [])]) for j in range(1, 5)]

# Controls the script steps frame by frame: (clip path, label of their face, child names, frame count)
CONTROLS = [
    (hp(4, "m4_1"), "a2", ds(28), 3), (hp(9, "m9_1"), "a2", ds(5), 3), (hp(12, "m12_1"), "a3", ds(9), 5),
    (hp(13, "m13_1"), "a2", ds(4), 11), (hp(14, "m14_1"), "a3", ds(8), 5), (hp(19, "m19_1"), "a2", ds(3, "c"), 6),
    (hp(27, "m27_1"), "a2", ds(28), 3), (hp(16, "m16_1"), "a2", ds(6, "m"), 5), (hp(25, "m25_1"), "a2", ds(6), 2),
    (hp(26, "m26_1"), "a2", ["c1", "c2"], 2), (hp(26, "m26_2"), "a1", ["c1", "c2"], 2),
    (hp(6, "m6_1"), "a2", ["d1", "d2"], 1), (hp(19, "m19_1"), "a2", ds(3), 1), (hp(26, "m26_1"), "a2", ["d1", "d2"], 1),
    (hp(12, "m12_1"), "a1", ["d1"], 2), (hp(14, "m14_1"), "a1", ["m1"], 2),
]
# Marks: (clip path, labels wanted)
MARKS = [(hp(10, "m10_1"), ["a1", "a2", "a3"]), (hp(10, "m10_2"), ["a1", "a3"])]
# Marks played from their "a2" while their clip plays on from the label after the drop: (clip path,
# label of the drop). Each mark must stay (one instance) until it has reached its own "a3".
MARKS_PLAY_ON = [(hp(10, "m10_1"), "a1")]


def container_marks_ok(ct):
    """The container's marks: item 4's "a1"/"a2" on "a1", item 3's "a1"/"a2"/"a3" on "a2"."""
    problems = []
    in5 = ct.resolve("InWind.in_5")
    for i in (1, 2, 3):
        for a, b, s in ct.spans(in5, "same%d" % i):
            labs = ct.labels(s)
            need = ["a1", "a2"] if a == 1 else ["a1", "a2", "a3"]
            if not all(w in labs for w in need):
                problems.append("InWind.in_5.same%d on frame %d: labels %s" % (i, a, sorted(labs)))
    return problems


# What a player taps (the scene's usual names, and m16's swap pieces), the close-ups, the arrow.
TAPPABLE = SCENE_TOUCH["tappable"] + [r"\.m16_1\.m\d$"]
TABLE = Table("LevelMClip4", REQUIRED, CONTROLS, MARKS, MARKS_PLAY_ON, [container_marks_ok],
              **dict(SCENE_TOUCH, tappable=TAPPABLE))

# What this module writes, how each file is checked, whether the level menu opens its door, and the
# level's name under its picture on the level panel (it names the rooms drawn here).
OUTPUTS = [S.lib]
OPEN = True
NAME = "The old house"
TABLES = {S.lib.filename: TABLE}
