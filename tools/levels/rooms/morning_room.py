#!/usr/bin/env python3
"""Draws level 10's room, the morning room, where Clara Bramble wrote her letters: early
sun slants in through the east window across sage paper, the lady's bureau stands heaped
with correspondence and one letter lies half burnt in the grate.

    python3 tools/levels/rooms/morning_room.py   (writes assets/art/rooms/level_10*.svg)
"""
import math
import random

import kit
from kit import ellipse, fmt, path, rect

SUN = "#ffe2a0"
CREAM = "#efe4cc"
CREAM_SHADE = "#c9b994"
SAGE = "#9fae8c"
OAK = "#b88a58"
OAK_DARK = "#6e4a2a"
ROSE = "#c8707a"
GOLD = "#d8b048"



# --- the back wall and the window -------------------------------------------------


def walls(room):
    sprig = ('<path d="M10 6 q3 5 0 10 q-3 -5 0 -10 Z M30 26 q3 5 0 10 q-3 -5 0 -10 Z" fill="#5e7a52"/>'
             '<circle cx="10" cy="19" r="2" fill="#c8707a"/><circle cx="30" cy="39" r="2" fill="#c8707a"/>'
             '<path d="M0 0 L40 40 M40 0 L0 40" stroke="#e8ecd8" stroke-width="0.8"/>')
    paper = room.grad("m_wall_light", [(0, "#fff4d8", 0.0), (1, "#3a4a38", 0.35)], x2=1, y2=0)
    dado = room.grad("m_dado", [(0, "#f2e8d0"), (1, "#cdbf9c")])
    return (kit.wallpaper(room, "m_paper", SAGE, sprig, 0, 304, size=40, opacity=0.5)
            + rect(0, 0, 1024, 304, paper)
            + rect(0, 304, 1024, 110, dado)
            + kit.panelled_band(318, 80, "#e6d9ba", dark="#8a7a58", light="#fffaf0")
            + kit.rail(296, 10, CREAM, "#ffffff")
            + kit.cornice(0, 40, room.grad("m_cornice", [(0, "#d8ccb0"), (0.7, "#fbf4e2"), (1, "#b8a882")]),
                          shadow="#6a6048", dentil="#a89a78")
            + rect(0, 406, 1024, 10, "#d8c8a4") + rect(0, 406, 1024, 2, "#fffaf0", 'opacity="0.7"'))


def garden_view(x, y, w, h):
    """The east lawn at sunrise: a line of elms, a clipped hedge, dew on the grass."""
    return (path(f"M{x} {y+h*0.62} Q{x+w*0.3} {y+h*0.52} {x+w*0.55} {y+h*0.58} T{x+w} {y+h*0.55} V{y+h} H{x} Z", "#8aa070")
            + path(f"M{x} {y+h*0.7} H{x+w} V{y+h} H{x} Z", "#a8b880", 'opacity="0.8"')
            + "".join(ellipse(x + w * f, y + h * 0.5, w * 0.14, h * 0.16, "#6a8058", 'opacity="0.85"')
                      for f in (0.12, 0.4, 0.78))
            + rect(x, y + h * 0.64, w, h * 0.05, "#4e6a44", 'opacity="0.8"')
            + ellipse(x + w * 0.7, y + h * 0.375, 20, 20, "#fff6d8", 'opacity="0.95"')
            + ellipse(x + w * 0.7, y + h * 0.375, 48, 48, "#fff0c0", 'opacity="0.35"'))


def east_window(room):
    x, y, w, h = 60, 84, 170, 280
    drape = [(0, "#8a3a44"), (0.3, "#d8909a"), (0.55, "#b0606a"), (0.8, "#e8a8b0"), (1, "#8a3a44")]
    seat = room.grad("m_seat", [(0, "#e8c468"), (1, "#a88030")])
    return (rect(x - 24, y - 10, w + 48, h + 40, "#d8ccae")
            + kit.window(room, x, y, w, h, sky="dawn", frame="#f4ecd8", sill="#e8dcc0", cols=2, rows=4,
                         view=garden_view(x, y, w, h))
            + kit.curtains(room, x, y, w, h, drape, tie=GOLD, pole="#c8a050")
            # the shutters' boxes either side
            + rect(x - 30, y + h + 16, w + 60, 36, "#e0d2b0") + rect(x - 30, y + h + 16, w + 60, 3, "#fffaf0"))


def sunlight(room):
    """Morning sun low through the east window: a warm pool round it, the panes' light laid
    across the floor, and the long shadows the furniture throws toward the right."""
    panes = "".join(
        f'<polygon points="{fmt(x)},{fmt(y)} {fmt(x + 70)},{fmt(y)} {fmt(x + 128)},{fmt(y + 30)} {fmt(x + 58)},{fmt(y + 30)}" '
        f'fill="{SUN}" opacity="0.22"/>'
        for x, y in ((300, 418), (380, 418), (360, 452), (440, 452)))
    cool = room.grad("m_cool", [(0, "#1e2a30", 0), (0.45, "#1e2a30", 0.05), (1, "#1e2a30", 0.38)], x2=1, y2=0)
    return (kit.glow(room, 150, 230, 330, 260, "#ffe8b0", 0.5)
            + kit.beam(room, (230, 120), (232, 364), (760, 512), (420, 512), SUN, 0.28)
            + panes + rect(0, 0, 1024, 617.2, cool))


def floor_shadows(room):
    """What stands on the floor throws a long shadow right, away from the low sun; the last
    of the fire warms the hearth; the far side of the room stays in the morning's shade."""
    return (kit.cast_shadow(room, 244, 288, 509, 70, 8, 0.35)      # the wine table
            + kit.cast_shadow(room, 270, 322, 470, 80, 10, 0.35)   # the cage stand
            + kit.cast_shadow(room, 416, 624, 500, 120, 12, 0.35)  # the tea table
            + kit.cast_shadow(room, 594, 706, 514, 70, 8, 0.35)    # the footstool
            + kit.cast_shadow(room, 606, 766, 468, 90, 10, 0.35)   # the bureau
            + kit.glow(room, 470, 408, 120, 34, "#ff9a40", 0.35, "m_hearth_glow"))


def far_shade(room):
    return kit.side_dark(room, 520, 1024, "#1a2018", 0.5)


def cast_shadows():
    """Shadows thrown to the right by the low sun."""
    return "".join(f'<polygon points="{pts}" fill="#1e2a20" opacity="0.16"/>' for pts in (
        "580,244 640,250 640,404 580,404",          # the chimney breast on the wall
        "996,110 1024,120 1024,470 996,466",        # the cabinet
        "632,446 760,470 744,500 626,500"))         # the tea table on the rug


# --- the fireplace, where one letter burnt ------------------------------------------


def burnt_letter(room, x, y):
    """A letter snatched half out of the grate onto the hearthstone: a folded sheet lying flat,
    its writing still legible at the near end, the far end scorched brown to black with a
    ragged edge still glowing, a wisp of smoke rising from it."""
    scorch = room.grad("m_scorch", [(0, "#f2e6c8"), (0.5, "#efe0bc"), (0.66, "#c8964e"), (0.8, "#5a3418"), (1, "#1e1410")],
                       x2=1, y2=0)
    sheet = f"M{x} {y} L{x + 50} {y} L{x + 57} {y - 11} L{x + 6} {y - 11} Z"
    char = (f"M{x + 44} {y} L{x + 50} {y} L{x + 57} {y - 11} L{x + 47} {y - 11} l2 3 l-3 2 l3 3 l-2 2 Z")
    return (kit.floor_shadow(x + 28, y + 1, 28, 2, 0.3)
            + path(sheet, scorch, 'stroke="#a8967a" stroke-width="0.5"')
            + path(f"M{x + 25} {y} L{x + 31} {y - 11}", "none", 'stroke="#c8b898" stroke-width="0.8"')  # the fold
            + path(f"M{x + 8} {y - 8} H{x + 22} M{x + 7} {y - 5.5} H{x + 24} M{x + 5} {y - 3} H{x + 19}"
                   f" M{x + 33} {y - 8} H{x + 40} M{x + 31} {y - 5.5} H{x + 38}", "none",
                   'stroke="#2a2a5a" stroke-width="0.8" opacity="0.75"')
            + path(char, "#1e1410")
            + "".join(ellipse(x + a, y - b, 1.1, 0.8, "#ffa040", 'opacity="0.9"') for a, b in ((45.5, 1.5), (47.5, 5), (49, 8.5)))
            # the smoke: a soft wisp widening as it rises past the grate
            + path(f"M{x + 52} {y - 8} Q{x + 46} {y - 24} {x + 54} {y - 36} Q{x + 62} {y - 50} {x + 54} {y - 66}", "none",
                   'stroke="#d8d4cc" stroke-width="2" opacity="0.3" stroke-linecap="round"')
            + path(f"M{x + 54} {y - 20} Q{x + 60} {y - 34} {x + 52} {y - 46} Q{x + 46} {y - 58} {x + 56} {y - 74}", "none",
                   'stroke="#e0dcd4" stroke-width="5" opacity="0.12" stroke-linecap="round"'))


def ash_flakes(x, y):
    """Grey curls of ash from the letters already burnt, lying on the embers."""
    return "".join(path(f"M{x+a} {y+b} q4 -7 9 -3 q2 4 -3 6 q-4 1 -6 -3", "#5a5450", 'stroke="#8a847c" stroke-width="0.6"')
                   for a, b in ((0, -6), (10, -2), (4, 1), (-16, -3)))


def fireplace(room):
    x0, x1 = 360, 580
    marble = room.grad("m_marble", [(0, "#fbf6ec"), (0.5, "#e2d8c6"), (1, "#b8ac98")], x2=1, y2=1)
    mirror = room.grad("m_mirror", [(0, "#e8f0ec"), (0.5, "#a8b8b0"), (1, "#f4f0e0")], x2=1, y2=1)
    gilt = room.grad("m_gilt", [(0, "#fff0b0"), (0.35, "#c8962e"), (0.7, "#8a5a14"), (1, "#e0b850")], x2=1, y2=1)
    embers = room.rgrad("m_embers", [(0, "#ffb040"), (0.5, "#b03a10"), (1, "#2a0c04")], cy=0.9, r=0.7)
    out = [
        # the overmantel mirror, catching the window
        ellipse(470, 150, 76, 88, gilt), ellipse(470, 150, 66, 78, mirror),
        room.define("m_mirror_clip", '<clipPath id="m_mirror_clip"><ellipse cx="470" cy="150" rx="66" ry="78"/></clipPath>') and "",
        '<g clip-path="url(#m_mirror_clip)">'
        + rect(404, 70, 140, 160, "#c8c0a8", 'opacity="0.35"')          # the opposite wall, dimmer
        + rect(486, 96, 44, 96, "#fff4d8", 'opacity="0.75"')             # the west window's panes
        + path("M508 96 V192 M486 144 H530", "none", 'stroke="#e8dcc0" stroke-width="3"')
        + path("M478 90 Q488 140 480 200 H470 V90 Z", "#b0606a", 'opacity="0.55"')
        + path("M538 90 Q528 140 536 200 H546 V90 Z", "#b0606a", 'opacity="0.55"')
        + rect(420, 110, 26, 32, "#a08050", 'opacity="0.45"')            # a picture on that wall
        + rect(404, 196, 140, 40, "#8a6440", 'opacity="0.35"') + "</g>",
        path("M420 110 Q440 90 470 86 L430 190 Q410 160 420 110 Z", "#ffffff", 'opacity="0.35"'),
        path("M446 66 Q470 52 494 66 L470 76 Z", gilt),
        # surround, mantel shelf and hearth
        rect(x0 - 10, 240, x1 - x0 + 20, 12, marble, 'rx="2"'), rect(x0 - 4, 252, x1 - x0 + 8, 6, "#a89c88"),
        rect(x0 + 10, 258, 44, 146, marble), rect(x1 - 54, 258, 44, 146, marble),
        rect(x0 + 54, 258, x1 - x0 - 108, 44, marble),  # deep enough to fill the arch's shoulders
        path(f"M{x0+54} 404 V296 Q470 276 {x1-54} 296 V404 Z", "#1a120e"),
        # the basket grate with last night's embers
        path("M420 392 Q470 370 520 392 Z", embers),
        # coals banked up, their edges alight, and a few low flames licking between them
        "".join(path(f"M{x - 8} 390 q2 -9 8 -10 q7 1 8 10 Z", "#2a1a14", 'stroke="#ff8a30" stroke-width="1.2"') for x in (436, 456, 484, 504)),
        "".join(path(f"M{x} 386 q-6 -10 0 -{h} q6 {h - 8} 0 {h}", "#ffb040", 'opacity="0.9"')
                + path(f"M{x} 386 q-3 -5 0 -{h * 0.55:.1f} q3 {h * 0.4:.1f} 0 {h * 0.55:.1f}", "#fff0b0")
                for x, h in ((446, 16), (470, 22), (494, 14))),
        ash_flakes(470, 384),
        kit.glow(room, 470, 404, 100, 34, "#ff9a40", 0.4, id_="m_hearth_glow"),
        rect(416, 392, 108, 10, "#2a2628", 'rx="2"'),
        "".join(rect(x, 364, 3, 30, "#3a3638") for x in range(424, 520, 12)),
        rect(418, 362, 104, 4, "#4a4648"),
        rect(x0 - 4, 404, x1 - x0 + 8, 14, "#d8ccb8"), rect(x0 - 4, 404, x1 - x0 + 8, 2, "#ffffff", 'opacity="0.7"'),
        burnt_letter(room, 378, 415),
        # brass fender and fire irons
        path(f"M{x0+20} 430 V420 H{x1-20} V430", "none", 'stroke="#c8a050" stroke-width="4"'),
        path(f"M{x0+24} 420 q{(x1-x0-48)/2} -8 {x1-x0-48} 0", "none", 'stroke="#f0d890" stroke-width="1.5" opacity="0.7"'),
        path("M548 400 L556 318 M556 400 L562 322 M562 400 L566 326", "none", 'stroke="#5a5048" stroke-width="3"'),
        ellipse(556, 316, 7, 4, "#c8a050"),
    ]
    return "".join(out)


def mantel_dog(cx=392, flip=1):
    """One of the pair of Staffordshire spaniels on the mantel shelf: sat up on a gilt-lined
    base, long russet ears, a gold collar and locket."""
    white, russet = "#f6f0e6", "#b06a3a"
    return (rect(cx - 11, 236, 22, 4, "#efe6d4", 'rx="1"') + rect(cx - 11, 236, 22, 1, GOLD)
            + path(f"M{cx-9} 236 Q{cx-11} 222 {cx-6} 216 H{cx+6} Q{cx+11} 222 {cx+9} 236 Z", white)
            + ellipse(cx + 5 * flip, 230, 4, 5, russet)
            + path(f"M{cx-3} 236 V224 M{cx+3} 236 V224", "none", 'stroke="#c8bca8" stroke-width="1"')
            + ellipse(cx, 209, 6.5, 6, white)
            + ellipse(cx - 6, 213, 2.8, 6, russet) + ellipse(cx + 6, 213, 2.8, 6, russet)
            + ellipse(cx + flip, 213, 3.2, 2.4, "#fbf8f2") + ellipse(cx + flip, 212, 1.2, 0.9, "#2a1a14")
            + ellipse(cx - 2.2, 208, 0.9, 0.9, "#2a1a14") + ellipse(cx + 2.2, 208, 0.9, 0.9, "#2a1a14")
            + rect(cx - 5, 217, 10, 1.8, GOLD) + ellipse(cx, 220, 1.4, 1.4, GOLD))


def mantel_props(room):
    """Things that live on the mantel shelf: a pair of Staffordshire dogs, a spill vase, a
    letter rack and a card propped against the mirror."""
    out = []
    out.append(mantel_dog(548, -1))
    out.append(path("M520 240 l-4 -22 h12 l-4 22 Z", "#5a8aa0"))  # spill vase
    out.append(ellipse(408, 239, 14, 3.5, "#c8a050") + ellipse(424, 236, 3.5, 3, "none", 'stroke="#c8a050" stroke-width="1.8"'))  # chamberstick and its finger ring
    out.append(path("M516 218 l2 -12 M520 218 l1 -14 M524 218 l-1 -11", "none", 'stroke="#e8d8b0" stroke-width="1.5"'))
    out.append(rect(432, 214, 22, 26, "#f6f0e2", 'transform="rotate(-8 443 227)"'))  # an invitation card
    out.append(path("M436 222 h14 M436 227 h10", "none", 'stroke="#8a7a60" stroke-width="0.8" transform="rotate(-8 443 227)"'))
    return "".join(out)


# --- the bureau, heaped with letters --------------------------------------------------


def letters(x, y, n, seed, colours=("#f6efdc", "#efe4c8", "#f4e8d8", "#e8dcc4")):
    """A pile of folded letters and envelopes lying on a surface at y."""
    rng = random.Random(seed)
    out = []
    for i in range(n):
        w, h = rng.randint(18, 26), 4
        dx = rng.randint(-4, 4)
        out.append(rect(x + dx, y - h * (i + 1), w, h, rng.choice(colours), f'stroke="#a89878" stroke-width="0.5"'))
    return "".join(out)


def bureau(room):
    x0, x1 = 600, 770
    wood = room.grad("m_satinwood", [(0, "#c89a62"), (0.6, "#a8784a"), (1, "#7a5232")], x2=1, y2=0)
    out = [
        kit.floor_shadow(686, 468, 100, 6, 0.3),
        # upper cabinet with pigeonholes
        rect(x0 + 6, 118, x1 - x0 - 12, 150, wood), rect(x0, 110, x1 - x0, 10, OAK_DARK),
        rect(x0 + 16, 128, x1 - x0 - 32, 126, "#4a3018"),
    ]
    rng = random.Random(10)
    for col in range(5):
        for row in range(3):
            px, py = x0 + 18 + col * 27, 130 + row * 42
            out.append(rect(px, py, 24, 38, "#2a1a0c"))
            if rng.random() < 0.8:
                out.append(letters(px + 1, py + 38, rng.randint(2, 6), col * 7 + row, ))
            out.append(rect(px - 2, py + 38, 28, 3, "#8a5e36"))
    out += [
        # writing flap, green leather, and the drawers under it
        rect(x0 - 6, 290, x1 - x0 + 12, 10, "#8a5e36", 'rx="2"'), rect(x0, 300, x1 - x0, 12, "#2e5a3a"),
        rect(x0, 268, x1 - x0, 22, wood),
        rect(x0 + 4, 312, x1 - x0 - 8, 110, wood),
    ]
    for dy in (322, 356, 390):
        out.append(rect(x0 + 14, dy, x1 - x0 - 28, 28, "none", 'stroke="#6a4424" stroke-width="1.6"'))
        out.append(ellipse(685, dy + 14, 3, 3, GOLD))
    out += [rect(x0 + 6, 422, 10, 46, OAK_DARK), rect(x1 - 16, 422, 10, 46, OAK_DARK)]
    # on the flap: an inkstand, a blotter, a letter half written
    out += [
        rect(612, 288, 54, 4, "#1e3a2a"),
        rect(676, 280, 30, 8, "#f8f2e2", 'transform="rotate(-4 690 284)"'),
        path("M682 282 h18 M682 285 h12", "none", 'stroke="#3a3050" stroke-width="0.8"'),
        # a silver standish, two cut-glass wells with hinged lids and a quill
        rect(722, 282, 46, 7, "#c8a050", 'rx="2"'), rect(722, 282, 46, 1.6, "#f0d890"),
        path("M726 282 l1.5 -15 h13 l1.5 15 Z M748 282 l1.5 -15 h13 l1.5 15 Z", "#d8e4ec", 'stroke="#6a8090" stroke-width="0.8"'),
        path("M730 276 h10 M752 276 h10", "none", 'stroke="#ffffff" stroke-width="1" opacity="0.7"'),
        rect(727, 262, 14, 5, "#a8a8b0", 'rx="1.5"'), rect(749, 262, 14, 5, "#a8a8b0", 'rx="1.5"'),
        ellipse(734, 261, 2, 1.5, "#d8d8e0"), ellipse(756, 261, 2, 1.5, "#d8d8e0"),
        path("M758 264 L780 230 Q772 250 761 265 Z", "#f8f4ea", 'stroke="#b8ae98" stroke-width="0.5"'),
        path("M758 264 L778 233", "none", 'stroke="#8a7a60" stroke-width="0.6"'),
    ]
    return "".join(out)


def desk_chair(room):
    """The bureau's chair, seen from behind and drawn up to the flap: its back rises above the
    writing leaf and its legs stand on the floor in front of the bureau's feet."""
    seat = room.grad("m_chintz", [(0, "#e8a8b0"), (1, "#a85a64")])
    return (kit.floor_shadow(42, 172, 40, 5, 0.3)
            + path("M10 6 Q40 -4 70 6 L66 70 H14 Z", seat)
            + path("M10 6 Q40 -4 70 6", "none", f'stroke="{OAK_DARK}" stroke-width="6"')
            + rect(8, 4, 7, 166, OAK_DARK, 'rx="2"') + rect(65, 4, 7, 166, OAK_DARK, 'rx="2"')
            + rect(0, 66, 80, 16, seat, 'rx="4"') + rect(0, 66, 80, 2, "#f6c8cc", 'rx="1"')
            + rect(2, 80, 76, 5, OAK_DARK, 'rx="1"')
            + rect(12, 134, 56, 4, OAK_DARK, 'rx="1"')  # the stretcher between the back legs
            + "".join(f'<circle cx="{x}" cy="34" r="3" fill="{CREAM}" opacity="0.6"/>' for x in (26, 40, 54)))


# --- the china cabinet and the whatnot ----------------------------------------------


def china_cabinet(room):
    x0, x1 = 806, 996
    wood = room.grad("m_mahog", [(0, "#8a4a2a"), (1, "#5a2e18")], x2=1, y2=0)
    glass = room.grad("m_glass", [(0, "#f4f0e0", 0.28), (0.5, "#ffffff", 0.05), (1, "#e0e8e0", 0.22)], x2=1, y2=1)
    out = [kit.floor_shadow(900, 470, 110, 7, 0.35),
           rect(x0 - 10, 92, x1 - x0 + 20, 14, "#7a4224"), rect(x0 - 4, 106, x1 - x0 + 8, 360, wood),
           rect(x0 + 8, 116, x1 - x0 - 16, 240, "#e6dcc4")]
    shelves = [186, 262, 344]
    for s in shelves:
        out.append(rect(x0 + 8, s, x1 - x0 - 16, 6, "#7a4224"))
        out.append(rect(x0 + 8, s, x1 - x0 - 16, 1.5, "#c89060"))
    # plates stood up at the back of each shelf, cups hung along the front
    rng = random.Random(4)
    for s in shelves:
        for px in range(x0 + 24, x1 - 20, 38):
            if s == shelves[-1] and px > 850:
                continue  # the bottom shelf's right end keeps the picnic things
            r = rng.choice((13, 15))
            out.append(ellipse(px, s - r - 2, r, r, "#f8f6f0", 'stroke="#4a6a9a" stroke-width="2.4"'))
            out.append(ellipse(px, s - r - 2, r * 0.5, r * 0.5, "none", 'stroke="#6a8ab8" stroke-width="1.2"'))
    # lower cupboard doors
    out += [rect(x0 + 8, 360, x1 - x0 - 16, 100, "#6a3820"),
            rect(x0 + 18, 368, 76, 84, "none", 'stroke="#a86a40" stroke-width="2"'),
            rect(x0 + 100, 368, 76, 84, "none", 'stroke="#a86a40" stroke-width="2"'),
            ellipse(900, 410, 3, 3, GOLD), ellipse(912, 410, 3, 3, GOLD),
            rect(x0 - 10, 354, x1 - x0 + 20, 8, "#7a4224"),
            rect(x0 + 8, 116, (x1 - x0 - 16) / 2, 238, glass), rect(x0 + 8 + (x1 - x0 - 16) / 2, 116, (x1 - x0 - 16) / 2, 238, glass),
            path(f"M{(x0+x1)/2} 116 V354", "none", 'stroke="#7a4224" stroke-width="4"')]
    return "".join(out[:-3]) + picnic_things(room) + "".join(out[-3:])


def picnic_things(room):
    """The picnic things put away on the cabinet's bottom shelf: an open cane hamper and a
    checked cloth on which the food carrier stands, ready for the next fine day."""
    cane = room.grad("m_cane", [(0, "#e0b870"), (1, "#9a6a30")])
    weave = "".join(path(f"M{x} 322 V344", "none", 'stroke="#7a5024" stroke-width="0.8" opacity="0.7"') for x in range(852, 892, 5))
    rows = "".join(path(f"M848 {y} H892", "none", 'stroke="#fff0c8" stroke-width="0.8" opacity="0.5"') for y in (328, 334, 340))
    lid = path("M850 322 L846 294 H888 L892 322 Z", cane) + path("M850 320 L847 298 H887 L890 320", "none", 'stroke="#7a5024" stroke-width="1" opacity="0.6"')
    check = "".join(rect(x, 340, 4, 4, "#b83a3a", 'opacity="0.85"') for x in range(894, 946, 8))
    # The hamper's front is a piece of its own, so the food carrier can stand inside it.
    return (lid + rect(848, 322, 44, 22, "#5a3418", 'rx="2"') + rect(892, 338, 56, 6, "#f6efe0") + check)


def hamper_front(room):
    """The front of the open cane hamper, drawn over the food carrier packed in it."""
    cane = room.grad("m_cane", [(0, "#e0b870"), (1, "#9a6a30")])
    weave = "".join(path(f"M{x} 1 V23", "none", 'stroke="#7a5024" stroke-width="0.8" opacity="0.7"') for x in range(6, 46, 5))
    rows = "".join(path(f"M2 {y} H46", "none", 'stroke="#fff0c8" stroke-width="0.8" opacity="0.5"') for y in (7, 13, 19))
    return (rect(2, 1, 44, 22, cane, 'rx="2"') + weave + rows + rect(2, 0, 44, 3, "#7a5024")
            + path("M4 2 q4 -6 10 -4", "none", 'stroke="#f4ecd8" stroke-width="3"'))  # a napkin's corner


def birdcage(room):
    """A brass cage on a tall stand by the window; its bars are a piece laid over the bird."""
    brass = room.grad("m_brass", [(0, "#7a5010"), (0.45, "#f4d88a"), (1, "#7a5010")], x2=1, y2=0)
    return (kit.floor_shadow(296, 470, 36, 5, 0.35)
            + rect(293, 312, 6, 152, brass) + path("M270 470 L296 452 L322 470", "none", 'stroke="#8a6018" stroke-width="5"')
            + ellipse(296, 306, 42, 8, "#8a6018") + ellipse(296, 303, 40, 6, brass)
            + path("M256 304 V220 Q256 170 296 160 Q336 170 336 220 V304 Z", "#fff6dc", 'opacity="0.16"')
            + ellipse(296, 156, 6, 6, brass) + rect(294, 140, 4, 14, brass)
            + path("M270 232 H322", "none", 'stroke="#7a5010" stroke-width="2.5"')  # the perch
            + ellipse(316, 294, 8, 4, "#e8e0c8"))  # seed dish


def cage_bars(room):
    brass = room.grad("m_brass", [(0, "#7a5010"), (0.45, "#f4d88a"), (1, "#7a5010")], x2=1, y2=0)
    bars = "".join(
        f'<path d="M{fmt(6 + i * 8)} 148 V{fmt(60 - abs(i - 5) ** 1.7 * 1.6)} Q{fmt(6 + i * 8)} 14 40 4" fill="none" stroke="#8a6018" stroke-width="2.4"/>'
        f'<path d="M{fmt(6 + i * 8)} 148 V{fmt(60 - abs(i - 5) ** 1.7 * 1.6)} Q{fmt(6 + i * 8)} 14 40 4" fill="none" stroke="#f0cc70" stroke-width="1"/>'
        for i in range(11))
    return (bars + path("M2 88 H78 M2 120 H78", "none", 'stroke="#a87a20" stroke-width="3"')
            + rect(0, 140, 80, 8, brass, 'rx="2"'))


# --- the tea table, the settee, the floor -----------------------------------------------


def tea_table(room):
    """A round breakfast table under a lace-edged cloth, on a tripod pillar."""
    cloth = room.grad("m_cloth", [(0, "#fbf6ea"), (1, "#d8ccb0")])
    fold = room.grad("m_fold", [(0, "#a89870", 0.4), (0.2, "#a89870", 0), (0.8, "#a89870", 0), (1, "#a89870", 0.45)], x2=1, y2=0)
    return (kit.floor_shadow(520, 504, 96, 7, 0.35)
            + rect(512, 470, 16, 26, OAK_DARK) + path("M480 506 Q520 486 560 506", "none", f'stroke="{OAK_DARK}" stroke-width="6"')
            + path("M408 446 Q406 466 416 482 Q520 498 624 482 Q634 466 632 446 Z", cloth)
            + path("M408 446 Q406 466 416 482 Q520 498 624 482 Q634 466 632 446 Z", fold)
            + "".join(ellipse(416 + i * 10.4, 484 + 8 * (1 - ((i - 10) / 10) ** 2), 5, 3, "#fbf6ea", 'stroke="#c8b890" stroke-width="0.8"')
                      for i in range(21))
            + path("M412 470 Q520 488 628 470", "none", 'stroke="#c8707a" stroke-width="2.5" opacity="0.6"')
            + ellipse(520, 446, 112, 20, cloth)
            # the breakfast things that are not to find: a milk jug and two plates
            + china_plate(434, 458, 18) + china_plate(576, 454, 15) + milk_jug(room, 596, 444))


def china_plate(cx, cy, rx):
    """A breakfast plate lying on the cloth, seen low: its blue rim, the well, its shadow."""
    return (ellipse(cx + 1, cy + 2, rx, rx * 0.26, "#8a7a5a", 'opacity="0.35"')
            + ellipse(cx, cy, rx, rx * 0.26, "#4a6aa8") + ellipse(cx, cy - 0.3, rx - 2.2, rx * 0.26 - 0.9, "#eef2f8")
            + ellipse(cx, cy, rx * 0.55, rx * 0.13, "#d4dcea"))


def milk_jug(room, cx, base_y):
    """A china milk jug, blue-banded, its handle toward the window."""
    china = room.grad("m_jug", [(0, "#fbfaf4"), (0.6, "#e4e2da"), (1, "#a8acb4")], x2=1, y2=0)
    return (path(f"M{cx + 5} {base_y - 12} q7 1 6 6 q-1 4 -6 4", "none", 'stroke="#c8ccd4" stroke-width="1.8"')
            + path(f"M{cx - 6} {base_y} Q{cx - 8} {base_y - 8} {cx - 5} {base_y - 13} L{cx - 8} {base_y - 16} H{cx + 6} "
                   f"Q{cx + 7} {base_y - 8} {cx + 6} {base_y} Z", china)
            + path(f"M{cx - 7} {base_y - 10} H{cx + 6.5}", "none", 'stroke="#4a6aa8" stroke-width="1.5"')
            + ellipse(cx, base_y, 6, 1.4, "#a8acb4"))


def settee(room):
    """A camel-backed settee in rose chintz along the left, its arm the piece in front."""
    chintz = room.grad("m_settee", [(0, "#eab4b8"), (1, "#9a5058")])
    stripes = "".join(rect(x, 392, 5, 76, "#fff0f0", 'opacity="0.18"') for x in range(-4, 220, 16))
    return (kit.floor_shadow(120, 512, 150, 8, 0.35)
            + path("M-10 470 V404 Q40 378 100 392 Q160 374 224 398 V470 Z", chintz) + stripes
            + path("M-10 404 Q40 378 100 392 Q160 374 224 398", "none", f'stroke="{OAK_DARK}" stroke-width="5"')
            + "".join(ellipse(x, 420 + (x % 3) * 4, 2, 2, "#8a4650", 'opacity="0.6"') for x in range(14, 214, 24))
            + rect(-10, 452, 240, 20, "#d8949c", 'rx="8"') + rect(-10, 452, 240, 3, "#f6d0d4", 'opacity="0.6"')
            + rect(-10, 470, 240, 28, "#9a5058", 'rx="4"')
            + path("M0 472 H224", "none", f'stroke="{GOLD}" stroke-width="2" stroke-dasharray="2 6" opacity="0.7"')
            + "".join(path(f"M{x} 496 v8", "none", f'stroke="{GOLD}" stroke-width="1.5" opacity="0.8"') for x in range(-6, 226, 5))
            + rect(200, 496, 9, 16, OAK_DARK) + rect(8, 496, 9, 16, OAK_DARK)
            # a rose silk cushion propped against the back
            + path("M128 440 Q124 410 156 408 Q190 410 188 440 Q190 466 156 468 Q126 466 128 440 Z",
                   room.grad("m_cushion", [(0, "#c8607a"), (1, "#7a2a40")]))
            + path("M132 412 L184 464 M184 412 L132 464", "none", 'stroke="#f0c0c8" stroke-width="1" opacity="0.5"'))


def bauble(cx, cy, r, glass, shine="#ffffff"):
    """One glass tree bauble with its little brass cap."""
    return (ellipse(cx, cy, r, r, glass) + ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.25, shine, 'opacity="0.7"')
            + rect(cx - 2, cy - r - 3, 4, 4, GOLD, 'rx="1"'))


def ornament_box(room):
    """The box of tree ornaments brought down for the season, set on the settee's seat: its
    lid stood up behind it, glass baubles and tinsel inside (the box's front is a piece)."""
    lid = room.grad("m_orn_lid", [(0, "#3e6a4a"), (1, "#1e3a28")], x2=1, y2=0)
    tinsel = "".join(path(f"M{x} 440 l3 -6 l3 6", "none", 'stroke="#e8c868" stroke-width="1.2"') for x in range(150, 204, 6))
    return (path("M152 444 L146 402 H206 L204 444 Z", lid) + path("M149 408 H205", "none", f'stroke="{GOLD}" stroke-width="2"')
            + rect(148, 436, 60, 8, "#5a2e20")                                              # the box's inside
            + bauble(158, 434, 7, "#b8303a") + bauble(198, 433, 7, "#3a6ab0") + bauble(188, 437, 6, "#c89a30")
            + tinsel)


def ornament_box_front(room):
    """The ornament box's front, lying over the star's spike and the baubles' lower halves."""
    card = room.grad("m_orn_box", [(0, "#b8303a"), (1, "#7a1a24")])
    return (rect(0, 6, 62, 22, card, 'rx="1.5"') + rect(0, 6, 62, 3, "#e8c868")
            + path("M22 14 h18 v8 h-18 Z", "#f4ecd8") + path("M25 18 h12", "none", 'stroke="#7a1a24" stroke-width="1"')
            + bauble(10, 6, 6, "#c8a030") + bauble(22, 6, 5, "#d8d8e0") + bauble(42, 7, 5, "#2a8a5a")
            + bauble(53, 6, 5, "#c8a030"))


def wine_table():
    """The little table at the settee's end, where her coffee stood."""
    return (kit.floor_shadow(266, 508, 34, 4, 0.35)
            + rect(262, 456, 8, 50, OAK_DARK) + rect(258, 456, 16, 8, "#5a3418", 'rx="2"')
            + ellipse(268, 455, 38, 8, "#5a3418") + ellipse(268, 452, 38, 8, "#7a4a2a")
            + ellipse(268, 450, 36, 7, "#c08a58") + ellipse(262, 449, 22, 3.5, "#dcae7c", 'opacity="0.6"') + path("M244 510 Q266 494 288 510", "none", f'stroke="{OAK_DARK}" stroke-width="5"'))


def settee_arm(room):
    """The settee's scroll arm, the piece nearest the tea table: the padded roll running back
    along the top and curling over at the front, the arm's face falling to the seat rail and
    a turned front leg."""
    chintz = room.grad("m_arm", [(0, "#f0c0c4"), (0.55, "#d8949c"), (1, "#8a4650")], x2=1, y2=0)
    face = room.grad("m_arm_face", [(0, "#e8a8b0"), (1, "#9a5058")])
    return (path("M0 30 Q0 16 14 14 H36 Q50 14 50 30 Q50 40 42 44 L38 84 H4 Z", face)
            # the roll along the top, lit from the window side
            + path("M0 26 Q0 12 16 12 H34 Q48 12 48 26 Q48 38 36 38 H12 Q0 38 0 26 Z", chintz)
            # the scroll curling over at its front end
            + path("M36 36 Q46 34 46 25 Q46 17 38 17 Q31 18 32 25 Q33 30 38 29", "none", 'stroke="#8a4650" stroke-width="1.6" stroke-linecap="round"')
            + path("M4 15 Q20 10 34 14", "none", 'stroke="#fbe0e2" stroke-width="2" opacity="0.7"')
            + path("M4 50 Q20 46 40 50", "none", 'stroke="#c87880" stroke-width="1" opacity="0.6"')
            + path("M6 56 V82", "none", f'stroke="{GOLD}" stroke-width="1.6" stroke-dasharray="2 4"')
            + rect(2, 82, 40, 8, "#6a3038", 'rx="2"')
            + path("M28 90 h9 l-1 4 q-3 2 -1 6 h-5 q2 -4 -1 -6 Z", OAK_DARK))


def floor(room):
    boards = room.grad("m_oak", [(0, "#8a6440"), (1, "#c49868")])
    return (kit.floorboards(412, boards, seam="#5a3a1e")
            + kit.rug(452, 617, (250, 800), (120, 930), room.grad("m_rug", [(0, "#d8c8a0"), (1, "#e8d8b4")]),
                      "#7a9a6a", "#c8707a")
            + "".join(ellipse(300 + i * 70, 486, 14, 6, "#c8707a", 'opacity="0.5"') for i in range(8)))


def side_pieces(room):
    """Small things about the room: a fern on a stand, a work basket, a footstool, pictures."""
    out = [
        # a pair of watercolours either side of the mirror
        kit.picture_frame(536, 86, 46, 58, GOLD, "#f0e4d0",
                          path("M544 138 Q546 122 559 120 Q572 122 574 138 Z", "#6a7a9a")
                          + ellipse(559, 106, 10, 11, "#6a4030") + ellipse(559, 110, 7, 8.5, "#f0cdb8")
                          + ellipse(556, 108, 0.9, 0.9, "#3a2418") + ellipse(562, 108, 0.9, 0.9, "#3a2418")
                          + path("M557 114 q2 1 4 0", "none", 'stroke="#b0606a" stroke-width="0.9"')
                          + path("M552 101 Q559 95 566 101", "none", 'stroke="#8a5a40" stroke-width="2"')),
        # a bracket clock on a wall shelf between bureau and cabinet
        # the wastepaper basket by the bureau, full of screwed-up drafts
        path("M768 466 L773 432 H797 L802 466 Z", "#b08a58"),
        "".join(path(f"M{x} 434 l1 30", "none", 'stroke="#7a5a34" stroke-width="1"') for x in range(776, 798, 5)),
        ellipse(780, 430, 7, 5, "#f4ecd8"), ellipse(791, 428, 6, 4, "#efe4c8"),
        nature_finds(room),
        # a hyacinth forced in its tall glass on the sill
        path("M200 364 h16 l-3 -10 q-4 -8 -1 -16 q4 -4 2 -8 h-12 q-2 4 2 8 q3 8 -1 16 Z", "#d8e4f0",
             'stroke="#6a8ab8" stroke-width="1" opacity="0.85"'),
        ellipse(208, 328, 7, 6, "#c8a878"),
        path("M208 324 V300 M205 326 q-8 -14 -6 -30 M211 326 q8 -14 7 -28", "none", 'stroke="#5a8a4a" stroke-width="2.5"'),
        "".join(ellipse(208 + dx, 296 - dy, 4, 3.5, "#8a6ad0") for dx, dy in
                ((0, 0), (-3, 6), (3, 6), (-3, 12), (3, 12), (0, 18), (-2, 24), (2, 24), (0, 29))),
        # the open sewing box the wools fell from
        kit.floor_shadow(740, 508, 34, 3, 0.3),
        rect(712, 480, 56, 24, "#7a4a2a", 'rx="2"') + path("M712 480 l8 -18 h56 l-8 18 Z", "#a06a40")
        + rect(716, 484, 48, 3, "#c8707a", 'opacity="0.7"'),
        # the ebonised stand of the glass dome on the bureau's top, the French clock kept under it
        rect(648, 101, 68, 9, "#2a1c14", 'rx="2"') + rect(648, 101, 68, 2, "#6a5040"),

        # a vase of honesty on the bureau's top
        path("M756 110 l-3 -16 h10 l-3 16 Z", "#e8e0d0"),
        "".join(ellipse(758 + dx, 88 + dy, 4, 4, "#e8e4f0", 'opacity="0.85"') for dx, dy in ((-4, -4), (3, -9), (5, 0), (-1, -12))),
        # a needlework sampler
        kit.picture_frame(268, 86, 40, 34, "#7a4a2a", "#f0e6cc",
                          "".join(rect(274 + i * 6, 96, 3, 3, c) for i, c in enumerate(("#c8707a", "#5e7a52", "#3a5a9a", "#c8707a", "#5e7a52")))
                          + path("M276 110 h24", "none", 'stroke="#5e7a52" stroke-width="1.5"')),
        # the brass picture rail hooks and chains
        path("M289 54 V86 M559 54 V86", "none", 'stroke="#a08850" stroke-width="1"'),
        # the footstool set out in front of the bureau chair, long enough for two feet
        kit.floor_shadow(650, 516, 56, 4, 0.3),
        rect(594, 484, 112, 22, room.grad("m_stool", [(0, "#7a9a6a"), (1, "#4a6a3e")]), 'rx="7"'),
        rect(598, 484, 104, 3, "#a8c498", 'rx="1.5" opacity="0.7"'),
        "".join(ellipse(x, 496, 1.6, 1.6, "#3a5a30") for x in (614, 632, 650, 668, 686)),
        rect(600, 504, 7, 12, OAK_DARK, 'rx="1"') + rect(693, 504, 7, 12, OAK_DARK, 'rx="1"'),
        # a bell pull by the fireplace
        rect(338, 70, 8, 200, "#8a3a44") + path("M334 270 h16 l-3 12 h-10 Z", GOLD),
    ]
    return "".join(out)


def pine_cone(x, y, length):
    """A fir cone lying on its side, scales in rows, stalk to the left."""
    scales = "".join(path(f"M{x + i * length / 6:.1f} {y - length * 0.2:.1f} q{length / 10:.1f} {length * 0.2:.1f} 0 {length * 0.4:.1f}",
                          "none", 'stroke="#4a2a14" stroke-width="1.2" opacity="0.8"') for i in range(1, 6))
    return (ellipse(x + length / 2, y, length / 2, length * 0.22, "#8a5a2e") + scales
            + ellipse(x + length * 0.45, y - length * 0.1, length * 0.3, length * 0.06, "#c89058", 'opacity="0.6"')
            + path(f"M{x} {y} h-4", "none", 'stroke="#5a3a1e" stroke-width="1.5"'))


def nature_finds(room):
    """Her nature finds from the morning walk, laid on the sill beside the geranium: two fir cones, a conker and a curled oak leaf (the acorn lies among them)."""
    return (pine_cone(136, 346, 28) + ellipse(160, 352, 6, 5.5, "#7a3a1a") + ellipse(158, 350, 2.5, 1.8, "#c07a4a", 'opacity="0.7"')
            + pine_cone(150, 357, 22))


def palm_frond(dx, dy, leaf="#4a7a3e", light="#8ab86a"):
    """One arching palm frond from the pot: a midrib with narrow leaflets down both sides."""
    p0, c, p1 = (60, 120), (60 + dx * 0.4, 60 + dy * 0.4), (60 + dx, dy)
    out = [f'<path d="M60 120 Q{fmt(c[0])} {fmt(c[1])} {fmt(p1[0])} {fmt(p1[1])}" stroke="{leaf}" stroke-width="2.5" fill="none"/>']
    for i in range(3, 12):
        t = i / 12
        x = (1 - t) ** 2 * p0[0] + 2 * t * (1 - t) * c[0] + t * t * p1[0]
        y = (1 - t) ** 2 * p0[1] + 2 * t * (1 - t) * c[1] + t * t * p1[1]
        tx = 2 * (1 - t) * (c[0] - p0[0]) + 2 * t * (p1[0] - c[0])
        ty = 2 * (1 - t) * (c[1] - p0[1]) + 2 * t * (p1[1] - c[1])
        along = math.degrees(math.atan2(ty, tx))
        length = 20 * (1 - t) + 7
        for side in (-1, 1):
            ex, ey = kit.polar(x, y, length, along + side * 50)
            colour = light if (i + side) % 3 == 0 else leaf
            out.append(f'<path d="M{fmt(x)} {fmt(y)} Q{fmt((x + ex) / 2)} {fmt((y + ey) / 2 + 3)} {fmt(ex)} {fmt(ey + 2)}" '
                       f'stroke="{colour}" stroke-width="2.6" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def palm(room):
    """A palm in a blue-and-white pot: the piece in the right foreground."""
    fronds = "".join(palm_frond(dx, dy) for dx, dy in [(-56, 40), (-40, 10), (-14, 2), (16, 4), (42, 18), (58, 46), (-50, 74), (52, 80)])
    pot = room.grad("m_pot", [(0, "#f4f2ea"), (1, "#b8c0d0")], x2=1, y2=0)
    return (fronds + path("M36 116 H84 L78 156 H42 Z", pot)
            + path("M40 130 Q60 124 80 130 M42 142 Q60 136 78 142", "none", 'stroke="#3a5a9a" stroke-width="2.5"')
            + rect(32, 112, 56, 8, "#f8f6f0", 'rx="2"'))


def shawl(room):
    """Her paisley shawl thrown over the settee's back: folded over the rail, it falls in soft
    folds over the cushion to an uneven fringed hem (a foreground piece)."""
    wool = room.grad("m_shawl", [(0, "#4a8080"), (0.5, "#2e5a5a"), (1, "#1a3a3a")], x2=1, y2=0)
    body = "M2 16 Q16 4 36 6 Q56 4 66 14 Q58 26 62 38 Q68 50 61 62 Q57 70 64 74 Q50 72 40 80 Q30 82 18 94 Q14 76 8 62 Q0 40 2 16 Z"
    # The fold over the rail, one corner falling loose down the front with its tassel.
    turn = "M2 16 Q16 4 36 6 Q56 4 66 14 Q64 30 54 44 Q46 30 34 24 Q14 24 2 16 Z"
    folds = "".join(path(d, "none", f'stroke="{c}" stroke-width="{w}" opacity="0.5" stroke-linecap="round"')
                    for d, c, w in (("M26 22 Q28 60 20 90", "#0e2424", 2.4), ("M54 22 Q50 56 34 82", "#0e2424", 2.2),
                                    ("M10 24 Q10 48 16 74", "#7ab0ac", 1.4), ("M40 22 Q40 56 28 86", "#7ab0ac", 1.2)))
    paisley = "".join(path(f"M{x} {y} q3 -4 5 0 q0 4 -5 4 q-2 -2 0 -4 Z", "#e0b850", 'opacity="0.75"')
                      for x, y in ((10, 30), (26, 32), (44, 30), (56, 26), (14, 48), (30, 50), (46, 46), (56, 60), (28, 70), (42, 66)))
    hem = "M64 74 Q50 72 40 80 Q30 82 18 94"
    fringe = "".join(path(f"M{x} {y} l{dx} 5", "none", 'stroke="#e0b850" stroke-width="0.9" opacity="0.9"')
                     for x, y, dx in ((62, 74, 0.5), (56, 73, 0.3), (50, 74, 0), (45, 77, 0), (40, 80, -0.3), (34, 83, -0.5),
                                      (28, 86, -0.6), (23, 90, -0.8), (18, 93, -1)))
    return (path(body, wool) + folds + paisley
            + path(hem, "none", 'stroke="#c8707a" stroke-width="2.5" stroke-linejoin="round"') + fringe
            + path(turn, "#3a6e6c") + path("M34 24 Q46 30 54 44", "none", 'stroke="#0e2424" stroke-width="1.4" opacity="0.6"')
            + path("M54 44 l-1 7 M54 44 l1.5 6.5", "none", 'stroke="#e0b850" stroke-width="1.2"')
            + path("M4 16 Q22 22 34 24", "none", 'stroke="#1a3a3a" stroke-width="1.4" opacity="0.6"')
            + path("M4 14 Q18 5 36 7 Q54 5 64 13", "none", 'stroke="#8abcb8" stroke-width="2" opacity="0.8" stroke-linecap="round"'))


def fire_screen(room):
    """A pole screen with a needlework panel, stood before the hearth."""
    work = room.grad("m_needle", [(0, "#3a5a3a"), (1, "#1e3a24")])
    return (rect(27, 0, 4, 110, OAK_DARK) + path("M8 110 L29 96 L50 110", "none", f'stroke="{OAK_DARK}" stroke-width="4"')
            + rect(4, 14, 50, 46, work, 'rx="4"') + rect(4, 14, 50, 46, "none", f'rx="4" stroke="{GOLD}" stroke-width="2.5"')
            + ellipse(29, 37, 10, 12, "#c8707a") + ellipse(29, 37, 4, 5, "#f0d070"))


def sweet_pea(x, y, colour, shade):
    """One sweet pea: a ruffled standard petal over two small wings and a keel."""
    return (path(f"M{x-7} {y+1} Q{x-8} {y-7} {x-3} {y-6} Q{x} {y-9} {x+3} {y-6} Q{x+8} {y-7} {x+7} {y+1} Q{x} {y-1} {x-7} {y+1} Z",
                 colour)
            + path(f"M{x} {y-6} V{y-1}", "none", f'stroke="{shade}" stroke-width="0.6"')
            + ellipse(x - 2.5, y + 2, 2.6, 2.4, shade) + ellipse(x + 2.5, y + 2, 2.6, 2.4, shade)
            + ellipse(x, y + 3.5, 1.4, 1.8, "#f4e8ec"))


def tea_vase(room):
    """A posy of sweet peas in a glass on the tea table."""
    blooms = "".join(sweet_pea(x, y, c, shade) for x, y, c, shade in
                     [(10, 10, "#d87a9a", "#a8506e"), (22, 6, "#b07ad0", "#7a4a9a"), (32, 12, "#f0a0b8", "#c8708a"),
                      (16, 20, "#e8d0f0", "#b89ac8"), (28, 22, "#d87a9a", "#a8506e")])
    leaves = (path("M12 30 q-8 -2 -10 -8 q7 0 10 8 Z M30 30 q8 -3 10 -9 q-7 1 -10 9 Z", "#5a8a4a")
              + path("M8 20 q-5 -3 -3 -8 M36 22 q5 -4 3 -9", "none", 'stroke="#6a9a5a" stroke-width="0.8"'))
    return (leaves + blooms + path("M14 24 L20 40 M26 24 L22 40", "none", 'stroke="#5a8a4a" stroke-width="1.5"')
            + path("M12 38 H32 L29 62 H15 Z", "#d8ecf0", 'opacity="0.75" stroke="#a8c0c8" stroke-width="1"'))


def glass_dome(room):
    """The glass dome over the nest: clear glass, seen by its rim, its edge and a highlight
    at its side, where it passes clear of what it covers."""
    return ('<path d="M3 50 V22 Q3 2 26 2 Q49 2 49 22 V50" fill="#e8f0f4" opacity="0.12"/>'
            '<path d="M3 50 V22 Q3 2 26 2 Q49 2 49 22 V50" fill="none" stroke="#f4f8fa" stroke-width="1.4" opacity="0.7"/>'
            '<path d="M5.5 44 V22 Q5.5 8 16 5" fill="none" stroke="#ffffff" stroke-width="2.2" opacity="0.55" stroke-linecap="round"/>'
            '<path d="M1 50 H51" stroke="#c8a050" stroke-width="2.5"/>')


def spaniel(room):
    """Clara's spaniel asleep on the rug in the sun, chestnut and white (a foreground piece)."""
    coat = room.rgrad("m_spaniel", [(0, "#fbf4e8"), (1, "#d8c8b0")], cx=0.4, cy=0.3)
    return (kit.cast_shadow(room, 4, 92, 36, 30, 4, 0.35)
            + ellipse(48, 22, 44, 16, coat)
            + path("M20 12 Q36 2 58 8 Q70 14 60 22 Q40 20 20 12 Z", "#a8582a")
            + path("M84 26 Q98 20 96 34 Q86 38 78 34 Z", "#fbf4e8")                       # the tail's plume
            + ellipse(16, 24, 15, 12, coat) + ellipse(6, 28, 7, 5, "#efe2cc")               # head and muzzle
            + path("M14 14 Q26 12 28 24 Q28 36 20 38 Q12 34 14 14 Z", "#a8582a")          # the long ear
            + path("M6 22 q3 -2 6 0", "none", 'stroke="#3a2418" stroke-width="1.2"')       # a shut eye
            + ellipse(1.5, 28, 2, 1.6, "#2a1a14")
            + path("M30 36 Q50 40 70 36", "none", 'stroke="#c8b89a" stroke-width="1.2" opacity="0.7"'))


def room_picture():
    room = kit.Room(10)
    room.back(walls(room), floor(room), east_window(room), side_pieces(room), sunlight(room), cast_shadows())
    room.furniture(fireplace(room), mantel_props(room), bureau(room), china_cabinet(room), birdcage(room),
                   f'<g transform="translate(650 39) scale(1.23)">{glass_dome(room)}</g>')
    room.front(floor_shadows(room), tea_table(room), wine_table(), settee(room), ornament_box(room), far_shade(room),
               kit.shade(room, "#1e2418", 0.5, cx=0.15, cy=0.35))
    room.piece("cage", 80, 148, cage_bars(room))
    room.piece("chair", 84, 176, desk_chair(room))
    room.piece("arm", 50, 100, settee_arm(room))
    room.piece("palm", 120, 160, palm(room))
    room.piece("screen", 58, 112, fire_screen(room))
    room.piece("posy", 42, 64, tea_vase(room))
    room.piece("spaniel", 100, 42, spaniel(room))
    room.piece("shawl", 68, 96, shawl(room))
    room.piece("ornbox", 62, 28, ornament_box_front(room))
    room.piece("hamper", 48, 24, hamper_front(room))
    room.piece("dog", 26, 40, f'<g transform="translate(-380 -202)">{mantel_dog()}</g>')
    return room


def main():
    room = room_picture()
    room.flatten_opacity()
    room.write()


if __name__ == "__main__":
    main()
