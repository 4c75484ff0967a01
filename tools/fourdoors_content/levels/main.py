"""The main timeline "MainTimeline" and the shell's screens (content/main.json), and the item
drawings of the four levels (content/items.json, drawn by fourdoors_content.items).

Screen layout (800 by 480 units):
  - the scene: x 0..700 (placed by code in the holder MCClip at 0, 0);
  - the inventory strip: x 700..800. Its scroll buttons Up_Arr / Down_Arr sit side by side on top
    (y 0..50), the page of five slots below (y 50..430; slot nn0 at stage 746, 82, slots 79.8 apart),
    clear of the banner that covers the bottom 50 units on a phone; the debug texts f1..f4 in the
    footer (y 430..480, under the banner);
  - during play the top of the scene is shared with the shell: the level panel's small bar
    (Home, Hint, Rate) at x 0..242, y 0..58, and the countdown and score at x 596..700, y 0..48;
  - the bottom 50 units hold nothing a player must tap.
"""
import importlib
import importlib.util
import math

from ..palette import (INK, WOOD, WOOD_D, BRASS, BRASS_D, PAPER, PAPER_D, RED, ORANGE, GOLD, WHITE,
                       DOOR_COLOURS, lighten)
from ..primitives import R, E, P, L, T, TC, lin, rad, star_pts
from ..symbols import Library, art, inst, textfield
from ..furniture import STAGE_W, STAGE_H, night_sky, hallway_floor, door_art, card, veil
from ..controls import button, button_prims, strip_arrow
from ..checker import Content, Table, symbol_box
from ..items import ITEM_COUNTS, TRAY_SOCKETS, item_symbol, icon_symbol, items_library, check_items

MAIN = Library("main.json", layout="timeline")
ITEMS = items_library()


# =============================================================================================
# Inventory: icons, slots, content clips, the panel, the dragged copy
# =============================================================================================
SLOT_X, SLOT_Y0, SLOT_STEP = 790, 82, 79.8   # content-clip coordinates; the clip sits at x -44
PAGE = 399
CONTENT_X = -44
SLOT_HALF = 28                               # a slot is 56 units: five a page fit between the
                                             # arrow bar (..51) and the banner (430..)
BANNER = (0, 430, 800, 480)                  # where the banner covers the stage on a phone
PARKED_X = 1500                              # icons of items not held

MAIN.add("UI_Slot", [art([R(-27.25, -27.25, 54.5, 54.5, "#00000038", "#ffffff26", 1.5, 11),
                          R(-25.5, -25.5, 51, 51, None, "#00000030", 1, 9)])])
MAIN.add("UI_IconTile", [art([
    R(-27, -26, 54, 54, "#00000040", None, 0, 10),
    R(-27, -28, 54, 54, rad("#fffaf0", "#e6d6b0"), BRASS_D, 2, 10),
    R(-23, -24, 46, 46, None, "#ffffff80", 1, 7),
])])

# Marks of the container's pieces on item 26: "a1" an empty socket, "a2" a star piece in it.
MAIN.add("UI_Mark26", [
    art([E(0, 0, 6, 5, "#4a3018", INK, 1)], frames=1),
    art([E(0, 0, 6.5, 5.5, "#4a3018", INK, 1), P(star_pts(0, -1, 7, 3), lin(GOLD, BRASS), INK, 1)], frames=2),
], frames=2, labels={"a1": 1, "a2": 2}, stopped=True)


def icon(level, n):
    kids = [inst(None, "UI_IconTile", mouse=False)]
    container = level == 1 and n == 26
    scale = 0.88 if container else 0.7         # the container is drawn larger, so its marks read
    kids.append(inst(None, item_symbol(level, n), x=0, y=0, scale=scale, mouse=False))
    if container:
        for k, sx in enumerate(TRAY_SOCKETS, start=1):
            kids.append(inst("same%d" % k, "UI_Mark26", x=sx * scale, y=0, mouse=False))
    # Piece count (levels set it on items in pieces; empty elsewhere).
    kids.append(textfield("stxt", "", 2, -28, 24, 22, size=16, color=RED, bold=True, align="right"))
    MAIN.add(icon_symbol(level, n), kids)


for _lv in sorted(ITEM_COUNTS):
    for _n in range(1, ITEM_COUNTS[_lv] + 1):
        icon(_lv, _n)


def content_clip(level):
    total = ITEM_COUNTS[level]
    kids = []
    for i in range(total):
        kids.append(inst("nn%d" % i, "UI_Slot", x=SLOT_X, y=SLOT_Y0 + SLOT_STEP * i, mouse=False))
    for n in range(1, total + 1):
        kids.append(inst("md%d" % n, icon_symbol(level, n), x=PARKED_X, y=SLOT_Y0))
    return MAIN.add("UI_Content%d" % (level + 3), kids, labels={"a1": 1}, stopped=True)


for _lv in sorted(ITEM_COUNTS):
    content_clip(_lv)

strip_arrow(MAIN, "UI_ArrUp", True)
strip_arrow(MAIN, "UI_ArrDown", False)

STRIP_MASK = [700, 0, 100, 430]   # the arrow bar (opaque) over y 0..50, the page below it down to the banner
ARROW_BAR_Y = 52                  # the arrow bar's lower edge
pannal_kids = [
    art([R(700, 0, 100, 430, lin("#5a3a20", "#3e2714", 0), None),
         R(704, 52, 92, 376, "#2a1a0e", "#00000080", 1, 10),
         L([701, 0, 701, 430], "#8a5a30", 2)], frames=(2, 5)),
]
for _lv in sorted(ITEM_COUNTS):
    pannal_kids.append(inst("content%d" % (_lv + 3), "UI_Content%d" % (_lv + 3), x=CONTENT_X, y=0, frames=_lv + 1))
pannal_kids += [
    art([R(700, 0, 100, 51, lin("#6e4726", "#4a2e18"), None), L([700, 51, 800, 51], "#2a1a0e", 2)], frames=(2, 5)),
    inst("Up_Arr", "UI_ArrUp", x=701, y=2, frames=(2, 5)),
    inst("Down_Arr", "UI_ArrDown", x=751, y=2, frames=(2, 5)),
]
MAIN.add("UI_Pannals", pannal_kids, frames=5, labels={"empty": 1, "a1": 2, "a2": 3, "a3": 4, "a4": 5},
         stopped=True, mask=STRIP_MASK)


def called_clip(level):
    total = ITEM_COUNTS[level]
    kids = []
    for n in range(1, total + 1):
        name = "md26" if (level == 1 and n == 26) else None
        kids.append(inst(name, icon_symbol(level, n), frames=n, mouse=False))
    return MAIN.add("UI_Called%d" % (level + 3), kids, frames=total, stopped=True)


for _lv in sorted(ITEM_COUNTS):
    called_clip(_lv)
MAIN.add("UI_Called", [inst("called%d" % (_lv + 3), "UI_Called%d" % (_lv + 3), frames=_lv + 1)
                       for _lv in sorted(ITEM_COUNTS)],
         frames=5, labels={"empty": 1, "a1": 2, "a2": 3, "a3": 4, "a4": 5}, stopped=True)

# =============================================================================================
# The title
# =============================================================================================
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
        t = min(1.0, (f - 1) / (LOADER_LABELS["a4"] - 1))   # full by "a4", where an ad may cover it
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

FRAME1_ART = night_sky(1, clear=[(150, 115, 650, 190)]) + hallway_floor() + [
    *door_art(120, 120, 90, 170, DOOR_COLOURS[1], 0, None),
    *door_art(590, 120, 90, 170, DOOR_COLOURS[4], 0, None),
] + title_logo(400, 150, 54)

# =============================================================================================
# Frame 2: the title page
# =============================================================================================
# No star behind the logo and the tagline; the doors end well above Play.
TITLE_ART = night_sky(2, clear=[(90, 36, 710, 122), (40, 124, 760, 154)]) + hallway_floor()
for _i, _x in enumerate((92, 262, 452, 622)):
    TITLE_ART += door_art(_x, 176, 86, 150, DOOR_COLOURS[_i + 1], 0.35 if _i == 2 else 0, _i + 1)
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


# The card ends left of the Rate button (x 668..) and above Privacy and Next (y 368..).
CARD_X, CARD_Y, CARD_W, CARD_H = 40, 22, 600, 338
INSTR_ART = night_sky(3) + hallway_floor() + card(CARD_X, CARD_Y, CARD_W, CARD_H, "How to play", 28)
for _i, (_k, _line) in enumerate(HOWTO):
    _y = 112 + _i * 42
    INSTR_ART += howto_glyph(_k, CARD_X + 52, _y)
    INSTR_ART.append(T(_line, CARD_X + 82, _y - 2 - 0.58 * 19, CARD_W - 110, 30, 19, INK, False, "left"))
for _i, _line in enumerate(("The clock counts down 8 minutes and starts over;", "each second adds 7 to your score.")):
    INSTR_ART.append(TC(_line, CARD_X + CARD_W / 2, 312 + _i * 22, CARD_W - 60, 16, WOOD_D))

MAIN.add("UI_PrivacyLink", [art([
    R(0, 0, 190, 48, "#ffffff1a", "#f4e2b0a0", 1.5, 12),
    TC("Privacy policy", 95, 23, 190, 18, "#cfe2ff", True),
    L([22, 35, 168, 35], "#cfe2ff", 1.5),
])])

# =============================================================================================
# Frame 4: the game screen
# =============================================================================================
# --- the level menu -------------------------------------------------------------------------
TILE_W, TILE_H = 150, 300


def level_module(n):
    """Level n's module, or None while it does not exist."""
    name = "%s.level%d" % (__package__, n)
    return importlib.import_module(name) if importlib.util.find_spec(name) is not None else None


def open_levels():
    """Levels whose module says OPEN = True (its rooms are built and play to the finish); the other
    doors carry a "Coming soon" ribbon (their tiles do nothing until a level script is registered)."""
    out = set()
    for n in range(1, 5):
        if getattr(level_module(n), "OPEN", False):
            out.add(n)
    return out


OPEN_LEVELS = open_levels()


def door_tile(n):
    c = DOOR_COLOURS[n]
    prims = [R(-8, -8, TILE_W + 16, TILE_H + 16, "#00000001", None, 0, 16)]  # the whole tile takes the tap
    prims += door_art(15, 18, TILE_W - 30, 206, c, 0, n)
    if n not in OPEN_LEVELS:
        prims += [R(15, 18, TILE_W - 30, 206, "#0000005a", None, 0, 4),
                  R(-4, 96, TILE_W + 8, 36, "#b8432f", INK, 2, 6),
                  TC("Coming soon", TILE_W / 2, 114, TILE_W, 18, WHITE, True)]
    prims += [
        R(6, 234, TILE_W - 12, 50, "#00000055", None, 0, 12),
        R(6, 230, TILE_W - 12, 50, lin("#fdf3d8", "#e0c48a"), INK, 2.5, 12),
        TC("Level %d" % n, TILE_W / 2, 255, TILE_W - 12, 22, WOOD_D, True),
    ]
    return MAIN.add("UI_DoorTile%d" % n, [art(prims)])


# The menu's dark band starts where the strip's footer does (the banner's top), so the footer drawn
# over every game screen joins it instead of standing out as a block.
FOOTER_Y = 430
MENU_ART = night_sky(4) + [R(0, 0, STAGE_W, 60, "#00000040", None)] + hallway_floor() + [
    R(0, FOOTER_Y, STAGE_W, STAGE_H - FOOTER_Y, "#2a1a0e", None), L([0, FOOTER_Y, STAGE_W, FOOTER_Y], "#1a0e06", 2),
    TC("Choose a door", 330, 28, 420, 28, GOLD, True),
]
menu_kids = [art(MENU_ART)]
for _n in range(1, 5):
    door_tile(_n)
    menu_kids.append(inst("l%d" % _n, "UI_DoorTile%d" % _n, x=40 + (_n - 1) * 190, y=86))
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
FOOTER_ART = [R(700, FOOTER_Y, 100, STAGE_H - FOOTER_Y, "#2a1a0e", None), L([700, FOOTER_Y, 800, FOOTER_Y], "#1a0e06", 2)]

# --- the level panel ------------------------------------------------------------------------
PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 30, 20, 740, 400
PIC_X, PIC_Y, PIC_W, PIC_H = 62, 52, 380, 336   # where the level picture (PalImg) shows


def selection_clip():
    a1 = [art(night_sky(5) + card(PANEL_X, PANEL_Y, PANEL_W, PANEL_H) +
              [R(PIC_X - 6, PIC_Y - 6, PIC_W + 12, PIC_H + 12, lin("#8e5c2e", "#5a3a20"), INK, 2.5, 10)], frames=2)]
    bx, bw, bh = 476, 262, 56
    a1 += [
        inst("play_btn", button(MAIN, "UI_BtnNewGame", "New game", bw, bh, "green", "play", 22), x=bx, y=58, frames=2),
        inst("loadbtn", "UI_LoadBtn", x=bx, y=136, frames=2),
        inst("rateBtn", button(MAIN, "UI_BtnRateBig", "Rate", bw, bh, "gold", "star", 22), x=bx, y=214, frames=2),
        inst("hm_btn", button(MAIN, "UI_BtnHomeBig", "Home", bw, bh, "wood", "home", 22), x=bx, y=292, frames=2),
        art([TC("Continue goes on from your save.", bx + bw / 2, 372, 300, 16, WOOD_D)], frames=2),
    ]
    # "a2": the small bar over the scene's top left during play
    sw, sh = 74, 48    # a thumb's height
    a2 = [
        art([R(0, 0, 242, 58, "#00000040", None, 0, 12), R(0, 0, 240, 56, lin("#5a3a20e0", "#3e2714e0"), INK, 2, 12)], frames=3),
        inst("hm_btn", button(MAIN, "UI_BtnHomeSmall", "Home", sw, sh, "wood", None, 16), x=5, y=3, frames=3),
        inst("hint", button(MAIN, "UI_BtnHintSmall", "Hint", sw, sh, "teal", None, 16), x=83, y=3, frames=3),
        inst("rateBtn", button(MAIN, "UI_BtnRateSmall", "Rate", sw, sh, "gold", None, 16), x=161, y=3, frames=3),
    ]
    return MAIN.add("UI_SelectionPanel", a1 + a2, frames=3, labels={"empty": 1, "a1": 2, "a2": 3}, stopped=True)


MAIN.add("UI_LoadBtn", [
    art(button_prims("Continue", 262, 56, "blue", "load", 22, disabled=True), frames=1),
    art(button_prims("Continue", 262, 56, "blue", "load", 22), frames=2),
], frames=2, stopped=True)
selection_clip()

# --- the level pictures ---------------------------------------------------------------------
# The subtitle of each level's picture is the name its module gives the rooms it draws.
LEVEL_TAGS = {n: getattr(level_module(n), "NAME", "") for n in range(1, 5)}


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
                  # the way out of the rooms the level drew (its exit is no coloured door of the menu's)
                  TC("You found the way out of %s." % (LEVEL_TAGS[n][:1].lower() + LEVEL_TAGS[n][1:]),
                     400, 100, 460, 17, INK)]
        prims += door_art(196, 128, 70, 130, DOOR_COLOURS[n], 0.8, None)
        prims += [R(300, 136, 300, 104, "#ffffff90", "#c9b48a", 2, 14),
                  TC("Score", 450, 158, 200, 20, WOOD_D, True)]
        kids.append(art(prims, frames=n + 1))
    kids += [
        textfield("total_txt", "0", 310, 174, 280, 56, size=44, color=INK, bold=True, align="center", frames=(2, 5)),
        inst("again_btn", button(MAIN, "UI_BtnAgain", "Play again", 210, 56, "green", "again", 20), x=186, y=272, frames=(2, 5)),
        inst("hm_btn", button(MAIN, "UI_BtnHomeFin", "Home", 170, 56, "wood", "home", 20), x=414, y=272, frames=(2, 5)),
        inst("rateBtn", button(MAIN, "UI_BtnRateFin", "Rate", 170, 48, "gold", "star", 18), x=315, y=348, frames=(2, 5)),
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
        kids.append(inst(None, "UI_Rays", x=400, y=220, rotation=90 * t, frames=f, mouse=False))
        rise = (t * 1.6 * SPARKLE_SPAN) % SPARKLE_SPAN
        for k in (0, 1):
            kids.append(inst(None, "UI_SparkleField", x=0, y=60 - rise + k * SPARKLE_SPAN, frames=f, mouse=False))
        k = min(1.0, max(0, f - 1) / POP_FRAMES)
        if f <= POP_FRAMES:
            ease = 1 - (1 - k) ** 3
            kids.append(inst(None, "UI_WellDone", x=400, y=220, scale=0.1 + 0.9 * ease, frames=f))
    kids.append(inst(None, "UI_WellDone", x=400, y=220, frames=(POP_FRAMES + 1, INS_FRAMES)))
    return MAIN.add("UI_FinalAdInner", kids, frames=INS_FRAMES, labels=INS_LABELS, stopped=False)


final_inner()
MAIN.add("UI_FinalAd", [
    art(night_sky(12) + hallway_floor() + [R(0, 0, STAGE_W, STAGE_H, "#00000030", None)], frames=2),
    inst("ins", "UI_FinalAdInner", frames=2),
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
        kids.append(inst(name, button(MAIN, bsym, label, bw, bh, colour, ic, 20), x=bx + i * (bw + gap), y=y + h - bh - 24))
    return MAIN.add(sym, kids)


dialog("UI_HomeDialog", "Leave this level?", ["Your game is saved, so you can", "continue it later."],
       [("hmeYesBtn", "UI_BtnYesLeave", "Yes", "green", "check"), ("hmeNoBtn", "UI_BtnNoStay", "No", "red", "cross")])
dialog("UI_HintDialog", "Need a hint?", ["Watch a short video, then see", "the walkthrough of this level."],
       [("vid_Btn", "UI_BtnWatch", "Watch", "teal", "video"), ("vidNo_Btn", "UI_BtnNoThanks", "No thanks", "wood", None)])
dialog("UI_NoConnection", "No connection", ["Four Doors needs the internet.", "Please connect and start again."],
       [("okBtn", "UI_BtnOk", "OK", "blue", None)])
# The exit dialog opens on every screen, with or without a game: it says nothing of saving. Its
# answers look like the home dialog's: the one that leaves green with a tick, the one that stays
# red with a cross.
dialog("UI_ExitDialog", "Quit Four Doors?", ["Quit closes the game;", "Stay goes back to it."],
       [("exYes", "UI_BtnQuit", "Quit", "green", "check"), ("exNo", "UI_BtnStay", "Stay", "red", "cross")])

# =============================================================================================
# The main timeline
# =============================================================================================
G = 4  # the game screen's frame
main_kids = [
    # frame 1: loader
    art(FRAME1_ART, frames=1),
    inst("Load_Mc", "UI_Loader", frames=1),
    # frame 2: title page
    art(TITLE_ART, frames=2),
    inst("play_btn", button(MAIN, "UI_BtnPlay", "Play", 220, 64, "green", "play", 28), x=290, y=356, frames=2),
    # frame 3: instructions page
    art(INSTR_ART, frames=3),
    inst("PrivacyClip", "UI_PrivacyLink", x=40, y=376, frames=3),
    inst("next_btns", button(MAIN, "UI_BtnNext", "Next", 180, 58, "green", "next", 24), x=580, y=368, frames=3),
    # frames 2 and 3: rate
    inst("rateBtn", button(MAIN, "UI_BtnRate", "Rate", 120, 48, "gold", "star", 20), x=668, y=12, frames=(2, 3)),
    # frame 4: the game screen, bottom to top
    inst("LevelSelectMc", "UI_LevelMenu", frames=G),
    inst("MCClip", "UI_Holder", frames=G),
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
    inst("pannals", "UI_Pannals", frames=G),
    inst("SelectionMc", "UI_SelectionPanel", frames=G),
    inst("PalImg", "UI_LevelPicture", frames=G),
    inst("Loadpan_mc", "UI_LoadingPanel", frames=G),
    inst("FinPage", "UI_FinishPage", frames=G),
    inst("nMc", "UI_FinalAd", frames=G),
    inst("called", "UI_Called", x=PARKED_X, y=0, frames=G),
    inst("HomeMc", "UI_HomeDialog", frames=G, visible=False),
    inst("watch_vid", "UI_HintDialog", frames=G, visible=False),
    inst("popUp", "UI_NoConnection", frames=G, visible=False),
    # the exit dialog: every frame, topmost, off the stage until opened
    inst("ext_level", "UI_ExitDialog", x=0, y=-800, frames=(1, 4)),
]
MAIN.add("MainTimeline", main_kids, frames=4, labels={"a1": 1, "a2": 2, "a3": 3, "a4": 4}, stopped=True)

# ---------------------------------------------------------------------------------------------
# Self-check: the names, labels and frames the shell's code relies on
# ---------------------------------------------------------------------------------------------
def _span(c, frames):
    f = c.get("frames", [1, frames])
    return f[0], f[1]


def check_shell(syms):
    """Problems of main.json's symbols (as loaded) against what the shell's code relies on."""
    try:
        _check_shell(syms)
    except AssertionError as e:
        return ["main.json: %s" % (e.args[0] if e.args else "a check failed")]
    return []


def _check_shell(syms):
    def _on_frame(sym, frame):
        """Named children of a symbol present on one frame: name -> child."""
        s = syms[sym]
        out = {}
        for c in s["children"]:
            a, b = _span(c, s.get("frames", 1))
            if "name" in c and a <= frame <= b:
                assert c["name"] not in out, (sym, frame, c["name"])
                out[c["name"]] = c
        return out

    def _labels(sym):
        return syms[sym].get("labels", {})

    def _need(sym, frame, names):
        have = _on_frame(sym, frame)
        for n in names:
            assert n in have, "%s frame %d lacks %s" % (sym, frame, n)
        return have

    top = "MainTimeline"
    assert _labels(top) == {"a1": 1, "a2": 2, "a3": 3, "a4": 4} and syms[top]["stopped"]
    _need(top, 1, ["Load_Mc", "ext_level"])
    _need(top, 2, ["play_btn", "rateBtn", "ext_level"])
    _need(top, 3, ["PrivacyClip", "next_btns", "rateBtn", "ext_level"])
    order = ["LevelSelectMc", "MCClip", "timetxt", "scoretxt", "f1", "f2", "f3", "f4", "pannals", "SelectionMc",
             "PalImg", "Loadpan_mc", "FinPage", "nMc", "called", "HomeMc", "watch_vid", "popUp", "ext_level"]
    g = _need(top, 4, order)
    idx = [syms[top]["children"].index(g[n]) for n in order]
    assert idx == sorted(idx), "stacking order"
    assert g["ext_level"]["y"] == -800 and g["ext_level"]["frames"] == [1, 4]
    assert g["MCClip"].get("x", 0) == 0 and g["MCClip"].get("y", 0) == 0
    sym = {n: c["symbol"] for n, c in g.items() if "symbol" in c}
    sym["Load_Mc"] = _on_frame(top, 1)["Load_Mc"]["symbol"]

    def labels_ok(name, want, stopped):
        lab = _labels(sym[name])
        for k, v in want.items():
            assert k in lab and (v is None or lab[k] == v), (name, k, lab)
        assert syms[sym[name]].get("stopped", False) == stopped, (name, "stopped")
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
    assert syms[s1["loadbtn"]["symbol"]].get("frames", 1) >= 2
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
    assert il["a1"] == 1 and il["a2"] == 2 and il["a2"] < il["a3"] < il["a4"] <= 89 and not syms[ins].get("stopped")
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
        assert abs(c["nn0"]["x"] + CONTENT_X - 746) < 1 and abs(c["nn0"]["y"] - 86) <= 5   # where items fly to
        for n in range(1, total + 1):
            _need(c["md%d" % n]["symbol"], 1, ["stxt"])
            assert c["md%d" % n]["x"] == PARKED_X
        cl = _need(sym["called"], _labels(sym["called"])["a%d" % lv], ["called%d" % k])["called%d" % k]["symbol"]
        assert syms[cl]["frames"] == total and syms[cl]["stopped"]
        for n in range(1, total + 1):
            shown = [ch for ch in syms[cl]["children"] if _span(ch, total) == (n, n)]
            assert len(shown) == 1 and shown[0]["symbol"] == icon_symbol(lv, n), (cl, n)
    for holder in (_need("UI_Content4", 1, ["md26"])["md26"]["symbol"],
                   _need("UI_Called4", 26, ["md26"])["md26"]["symbol"]):
        have = _need(holder, 1, ["same1", "same2", "same3"])
        for m in (have["same1"], have["same2"], have["same3"]):
            assert _labels(m["symbol"]) == {"a1": 1, "a2": 2} and syms[m["symbol"]]["stopped"]
    # Every clip with labels holds still, except those that play through.
    plays = {sym["Load_Mc"], sym["Loadpan_mc"], ins}
    for name, s in syms.items():
        if s.get("labels") and name not in plays and name in MAIN.symbols:
            assert s.get("stopped") is True, name + " should be stopped"


def check_strip_page(syms):
    """The strip's page lies between its arrow bar and the banner's place: its mask ends above the
    banner, and every slot, with any of its level's icons laid out in it, shows whole in the page
    (on the page it is on), so nothing of the strip is under the banner on a phone."""
    ct = Content(syms, "MainTimeline")
    top, bottom = ARROW_BAR_Y, STRIP_MASK[1] + STRIP_MASK[3]
    problems = []
    if bottom > BANNER[1]:
        problems.append("pannals: the strip's page reaches y %g, under the banner's place (%g..)" % (bottom, BANNER[1]))
    for lv, total in ITEM_COUNTS.items():
        clip = "UI_Content%d" % (lv + 3)
        kids = {c["name"]: c for c in syms[clip]["children"] if "name" in c}
        icons = [symbol_box(ct, kids["md%d" % n]["symbol"]) for n in range(1, total + 1)]
        for i in range(total):
            slot = kids["nn%d" % i]
            x, y = slot["x"] + CONTENT_X, slot.get("y", 0) - PAGE * (i // 5)   # on its own page
            for what, b in [("nn%d" % i, symbol_box(ct, slot["symbol"]))] + \
                    [("md%d in nn%d" % (n, i), ib) for n, ib in enumerate(icons, start=1)]:
                y0, y1 = y + b[1], y + b[3]
                if y1 > BANNER[1] or y0 < top or y1 > bottom or x + b[0] < STRIP_MASK[0]:
                    problems.append("%s.%s: at y %.1f..%.1f, outside the strip's page (y %g..%g, above the banner)"
                                    % (clip, what, y0, y1, top, min(bottom, BANNER[1])))
                    break
    return problems


def check_level_names(_syms):
    """Every level whose door opens gives its picture a subtitle (a module without NAME would leave
    it blank)."""
    return ["level %d's picture has no subtitle (its module sets no NAME)" % n
            for n in sorted(OPEN_LEVELS) if not LEVEL_TAGS[n]]


# What this module writes, and how each file is checked.
OUTPUTS = [ITEMS, MAIN]
# What a player taps on the shell's screens (each with a hit area of at least 48 by 48).
TAPPABLE = [
    r"^(play_btn|rateBtn|PrivacyClip|next_btns)$",
    r"^LevelSelectMc\.l\d$",
    r"^SelectionMc\.(play_btn|loadbtn|rateBtn|hm_btn|hint)$",
    r"^FinPage\.(again_btn|hm_btn|rateBtn)$",
    r"^(HomeMc|watch_vid|popUp|ext_level)\.\w+$",
    r"^pannals\.(Up_Arr|Down_Arr)$",
    r"^pannals\.content\d\.md\d+$",
]
TABLES = {MAIN.filename: [check_shell, check_strip_page, check_level_names,
                          Table("MainTimeline", [], tappable=TAPPABLE, covers=[(BANNER, "the banner's place on a phone")])],
          ITEMS.filename: check_items}
