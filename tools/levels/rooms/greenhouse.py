#!/usr/bin/env python3
"""Draws level 11's room, the greenhouse at midday: white-painted glazing bars against a
hazy garden, light falling straight down through the glass roof, slatted staging heavy with
pots, a palm in its tub, a vine along the iron truss and Finch's potting bench.

    python3 tools/levels/rooms/greenhouse.py   (writes assets/art/rooms/level_11*.svg)
"""
import math
import random

import kit
from kit import ellipse, fmt, path, rect

NOON = "#f4fff0"
BAR = "#eef0e6"
LEAF = "#4a8a3e"
LEAF_DARK = "#2e5a2a"
LEAF_LIGHT = "#8ac060"
TERRACOTTA = "#c0663a"
SLAT = "#a88a62"
IRON = "#2e3430"



def leaf(x, y, length, angle, fill=LEAF, vein=LEAF_LIGHT, spread=28):
    """One pointed leaf from (x, y) along `angle` degrees; a larger `spread` makes it broader."""
    tx, ty = kit.polar(x, y, length, angle)
    l1 = kit.polar(x, y, length * 0.5, angle - spread)
    r1 = kit.polar(x, y, length * 0.5, angle + spread)
    return (path(f"M{fmt(x)} {fmt(y)} Q{fmt(l1[0])} {fmt(l1[1])} {fmt(tx)} {fmt(ty)} Q{fmt(r1[0])} {fmt(r1[1])} {fmt(x)} {fmt(y)} Z", fill)
            + path(f"M{fmt(x)} {fmt(y)} L{fmt(tx)} {fmt(ty)}", "none", f'stroke="{vein}" stroke-width="1" opacity="0.7"'))


def pot(cx, base, w, h, fill=TERRACOTTA):
    """A clay pot standing at `base`, its rim lit."""
    return (path(f"M{fmt(cx - w / 2)} {fmt(base - h)} H{fmt(cx + w / 2)} L{fmt(cx + w * 0.38)} {fmt(base)} H{fmt(cx - w * 0.38)} Z", fill)
            + rect(cx - w / 2 - 2, base - h - 4, w + 4, 6, "#d8805a", 'rx="1.5"')
            + path(f"M{fmt(cx - w * 0.3)} {fmt(base - h + 4)} L{fmt(cx - w * 0.24)} {fmt(base - 2)}", "none",
                   'stroke="#ffffff" stroke-width="2" opacity="0.18"'))


def nail(x, y):
    """A wrought nail driven into the bench's backboard, its head catching the light."""
    return (ellipse(x + 1.5, y + 2, 4, 3.5, "#1e140a", 'opacity="0.55"') + ellipse(x, y, 3.6, 3.6, "#5a544c")
            + ellipse(x - 1, y - 1.1, 1.6, 1.4, "#d8d8cc"))


def key_peg(x, y):
    """A turned wooden peg in the backboard with a loop of twine hung from it: the key's."""
    return (ellipse(x + 2, y + 3, 6.5, 5.5, "#1e140a", 'opacity="0.5"')
            + path(f"M{x - 3} {y + 1} Q{x - 5} {y + 12} {x - 1} {y + 17} Q{x + 4} {y + 12} {x + 3} {y + 1}", "none",
                   'stroke="#e0cc90" stroke-width="1.6" stroke-linecap="round"')
            + ellipse(x, y, 6, 6, "#6a4a2a") + ellipse(x, y, 4.2, 4.2, "#a07a4c")
            + ellipse(x - 1.4, y - 1.6, 1.8, 1.5, "#e0c898"))


def key_board(x, y):
    """The small board by the door where the keys hang, in red-oxide paint, its peg at the top."""
    return (rect(x - 17, y - 8, 34, 60, "#1e140a", 'rx="3" opacity="0.4" transform="translate(2 3)"')
            + rect(x - 17, y - 8, 34, 60, "#8a2a22", 'rx="3"') + rect(x - 17, y - 8, 34, 60, "none", 'rx="3" stroke="#6a5a40" stroke-width="1.5"')
            + key_peg(x, y))


def potted(cx, base, kind, seed):
    """A pot and what grows in it: a geranium, a fern, a fuchsia or a young palm."""
    rng = random.Random(seed)
    w = rng.randint(22, 30)
    h = w * 0.8
    top = base - h
    out = []
    if kind == "geranium":
        out += [leaf(cx, top, rng.randint(14, 20), a, "#5a9a44") for a in (-160, -120, -60, -20, -90)]
        out += [ellipse(cx + dx, top - 22 + dy, 5, 5, c) for dx, dy, c in
                ((-6, 0, "#d8303a"), (5, -3, "#e84a4a"), (0, -8, "#c02030"), (8, 4, "#e84a4a"), (-9, 6, "#d8303a"))]
    elif kind == "fern":
        out += [path(f"M{cx} {top} Q{cx + dx * 0.4} {top - 18} {cx + dx} {top - 10 + abs(dx) * 0.3}", "none",
                     f'stroke="{LEAF}" stroke-width="4" stroke-linecap="round"') for dx in (-26, -14, 0, 14, 26)]
    elif kind == "fuchsia":
        out += [leaf(cx, top, 16, a, "#4a7a3a") for a in (-150, -100, -60, -30)]
        out += [path(f"M{cx + dx} {top - 14} l-3 10 h6 Z", "#c02a6a") + ellipse(cx + dx, top - 4, 2.5, 4, "#8a3ab0")
                for dx in (-12, 0, 12)]
    else:
        out += [leaf(cx, top, rng.randint(22, 30), a, LEAF_DARK) for a in (-170, -130, -90, -50, -10)]
    return "".join(out) + pot(cx, base, w, h)


# --- glass, truss, the garden beyond ------------------------------------------------


def garden(room):
    sky = room.grad("g_sky", [(0, "#b8d4e8"), (0.7, "#e8f0e8"), (1, "#f4f4e0")])
    return (rect(0, 0, 1024, 330, sky)
            + "".join(ellipse(x, 250, rx, 70, c, 'opacity="0.55"') for x, rx, c in
                      ((60, 90, "#8aa888"), (260, 120, "#9ab890"), (520, 100, "#88a884"), (760, 130, "#9ab890"), (980, 100, "#8aa888")))
            + rect(0, 262, 1024, 70, "#b87a5a", 'opacity="0.45"')  # the kitchen garden wall
            + rect(0, 300, 1024, 30, "#8aa870", 'opacity="0.6"'))


def glazing(room):
    """White-painted bars of the glazed front and the roof sloping up out of view."""
    out = [rect(0, 0, 1024, 330, NOON, 'opacity="0.28"')]
    out += [path(f"M{x} 64 V322", "none", f'stroke="{BAR}" stroke-width="4"') for x in range(32, 1024, 64)]
    out += [path(f"M0 {y} H1024", "none", f'stroke="{BAR}" stroke-width="3"') for y in (150, 236)]
    # the roof: bars converge toward a ridge beyond the top of the picture
    out += [path(f"M{x} 64 L{fmt(512 + (x - 512) * 0.6)} 0", "none", f'stroke="{BAR}" stroke-width="3.5"') for x in range(32, 1024, 64)]
    out.append(path("M0 60 H1024 V70 H0 Z", "#dcdcd0"))
    out.append(path("M0 70 H1024", "none", 'stroke="#8a8a80" stroke-width="1.5"'))
    # rain-streaks of old condensation on the panes
    rng = random.Random(11)
    out += [path(f"M{x} {y} v{rng.randint(10, 30)}", "none", 'stroke="#ffffff" stroke-width="1" opacity="0.3"')
            for x, y in ((rng.randint(0, 1024), rng.randint(80, 300)) for _ in range(40))]
    return "".join(out)


def truss(room):
    """The cast-iron tie beam across the house, with its pierced spandrels."""
    out = [rect(0, 124, 1024, 8, IRON), rect(0, 124, 1024, 2, "#6a746e")]
    for x in (200, 512, 824):
        out.append(path(f"M{x-70} 124 Q{x} 74 {x+70} 124", "none", f'stroke="{IRON}" stroke-width="5"'))
        out.append(ellipse(x, 108, 10, 10, "none", f'stroke="{IRON}" stroke-width="3"'))
        out.append(rect(x - 3, 70, 6, 56, IRON))
    return "".join(out)


def vine(room):
    """A grape vine trained along the tie beam, bunches hanging."""
    rng = random.Random(7)
    out = [path("M0 140 Q120 128 240 138 T480 134 T720 140 T1024 134", "none", 'stroke="#5a3a22" stroke-width="4"')]
    for x in range(10, 1024, 34):
        y = 136 + rng.randint(-4, 4)
        out.append(leaf(x, y, rng.randint(16, 24), rng.choice((60, 80, 100, 120, 140)), rng.choice((LEAF, "#5a9a48", LEAF_DARK))))
    for x in (150, 420, 640, 900):
        out += [ellipse(x + dx, 160 + dy, 4, 4, "#6a4a8a") for dx, dy in ((0, 0), (-5, -6), (5, -6), (0, -12), (-3, 7), (3, 7), (0, 14))]
    return "".join(out)


def dwarf_wall(room):
    return (kit.stone_wall(0, 322, 1024, 412, "#a85a3a", "#c8b8a0", seed=11, course=15)
            + rect(0, 318, 1024, 8, "#d8d0c0") + rect(0, 318, 1024, 2, "#ffffff")
            # the heating pipes along its foot
            + rect(0, 396, 1024, 8, room.grad("g_pipe", [(0, "#6a706a"), (1, "#1e2220")]))
            + rect(0, 406, 1024, 8, room.grad("g_pipe", [(0, "#6a706a"), (1, "#1e2220")]))
            + "".join(rect(x, 394, 6, 22, "#3a403c") for x in range(90, 1024, 180)))


# --- staging, palm, potting bench ----------------------------------------------------


def staging(room):
    """Slatted staging in two tiers along the left, crowded with pots."""
    out = [kit.floor_shadow(190, 452, 200, 8, 0.3)]
    for y, x1 in ((258, 300), (330, 384)):
        out += [rect(6, y + i * 5, x1 - 6, 3.5, SLAT) for i in range(3)]
        out.append(rect(6, y + 15, x1 - 6, 3, "#6a5034"))
    out += [rect(x, 274, 6, 178, "#7a6040") for x in (14, 290)] + [rect(376, 346, 6, 106, "#7a6040")]
    kinds = ("geranium", "fern", "fuchsia", "geranium", "palm", "fern", "geranium")
    out += [potted(x, 258, kinds[i % 7], i) for i, x in enumerate(range(30, 290, 44))]
    out += [potted(x, 330, kinds[(i + 3) % 7], 20 + i) for i, x in enumerate(range(40, 380, 54))]
    out += [pot(228, 258, 18, 14, "#b86038"), pot(337, 330, 20, 15)]
    # under the staging: a sack of peat, stacked pots in the shade
    out += [peat_sack(room), pot(150, 452, 26, 20, "#a85a34"), pot(150, 434, 26, 20, "#b86038"), pot(260, 452, 30, 24, "#a85a34")]
    return "".join(out)


def peat_sack(room):
    """A hessian sack of peat slumped under the staging, its neck tied with twine."""
    hessian = room.grad("g_hessian", [(0, "#c8a870"), (1, "#8a6a40")], x2=1, y2=0)
    return (path("M34 452 Q26 420 44 402 L52 384 Q62 380 70 384 L80 402 Q104 420 98 452 Z", hessian)
            + path("M50 386 l-8 -10 M70 386 l8 -9 M52 380 q8 -6 16 0", "none", 'stroke="#a8884e" stroke-width="3" stroke-linecap="round"')
            + path("M48 398 Q60 404 76 398", "none", 'stroke="#5a3a1e" stroke-width="3"')
            + "".join(path(f"M{x} 410 Q{x - 2} 430 {x + 1} 450", "none", 'stroke="#7a5a30" stroke-width="1" opacity="0.6"')
                      for x in (46, 58, 70, 82))
            + rect(52, 418, 28, 16, "#e8dcc0", 'rx="1" opacity="0.85"')
            + path("M56 424 h20 M56 429 h14", "none", 'stroke="#6a3a20" stroke-width="2"'))


def palm_tub(room):
    """A palm in a tub, centre back, its fronds reaching for the roof."""
    wood = room.grad("g_tub", [(0, "#6a4a2a"), (0.5, "#9a7048"), (1, "#5a3a20")], x2=1, y2=0)
    fronds = ""
    for ang, ln in ((-175, 120), (-155, 130), (-130, 110), (-105, 120), (-80, 120), (-55, 110), (-30, 130), (-8, 120),
                    (-142, 90), (-92, 96), (-42, 90), (160, 80), (20, 80)):
        fronds += leaf(512, 200, ln, ang, LEAF_DARK if ang % 2 else "#3a6e32", LEAF_LIGHT)
        fronds += path(f"M512 200 L{fmt(kit.polar(512, 200, ln, ang)[0])} {fmt(kit.polar(512, 200, ln, ang)[1])}", "none",
                       f'stroke="{LEAF_LIGHT}" stroke-width="1.5" stroke-dasharray="2 5"')
    return (kit.floor_shadow(512, 420, 70, 6, 0.4)
            + path("M506 360 Q502 280 510 200 H516 Q522 280 518 360 Z", "#7a5a3a")
            + "".join(path(f"M504 {y} h16", "none", 'stroke="#5a3a22" stroke-width="2"') for y in range(220, 360, 12))
            + fronds
            + path("M470 360 H554 L546 418 H478 Z", wood)
            + rect(466, 356, 92, 8, "#7a5a3a", 'rx="2"')
            + rect(472, 374, 80, 4, IRON) + rect(476, 402, 72, 4, IRON))


def potting_bench(room):
    """Finch's potting bench: a backboard of tools, a shelf of pots, trays on the top."""
    out = [kit.floor_shadow(826, 458, 190, 8, 0.35),
           rect(640, 248, 378, 96, "#8a6a44"), "".join(path(f"M{x} 248 V344", "none", 'stroke="#6a4e30" stroke-width="1.2"') for x in range(654, 1018, 18)),
           kit.shelf(640, 240, 378, "#7a5a38", "#c0a070"),
           rect(632, 340, 392, 12, "#9a7a50", 'rx="2"'), rect(632, 340, 392, 2, "#e0c898"),
           rect(646, 352, 12, 100, "#6a4e30"), rect(1004, 352, 12, 100, "#6a4e30"),
           rect(646, 420, 370, 6, "#6a4e30")]
    out += [pot(x, 240, 22, 18) for x in range(670, 1000, 30) if x not in (790, 820)]
    out.append(pot(824, 240, 20, 15))  # the tulip's
    out.append(pot(788, 240, 30, 16, "#b86038"))  # an upturned pot the owl perches on
    out.append(pot(748, 340, 26, 20, "#b86038"))  # the sunflower's
    # tools hung on the board: trowel, fork, shears, a coil of raffia, a dibber
    out += [path("M700 262 V300 M700 300 l-7 4 l7 18 l7 -18 Z", "#8a8e88", 'stroke="#5a3a22" stroke-width="3"'),
            path("M740 262 V296 M732 296 v20 M740 296 v22 M748 296 v20 M732 296 h16", "none", 'stroke="#6a6e68" stroke-width="2.5"'),
            path("M780 264 l12 40 M800 264 l-12 40", "none", 'stroke="#5a5e58" stroke-width="3"') + ellipse(790, 298, 5, 5, "#5a5e58"),
            ellipse(836, 290, 14, 13, "none", 'stroke="#d8c080" stroke-width="5"'),
            path("M950 262 l6 44", "none", 'stroke="#b89868" stroke-width="5" stroke-linecap="round"'),
            key_board(878, 246)]  # the key hangs from it by a loop of twine
    # each tool and the raffia on its own nail
    out += [ellipse(x, y, 2.6, 2.6, "#2e2e2c") + ellipse(x - 0.6, y - 0.6, 1, 1, "#b0b0a8") for x, y in ((700, 261), (740, 261), (790, 262), (836, 276), (950, 261))]
    # beneath: a slatted bin of potting compost, spare pots
    out += [compost_bin(room), pot(940, 452, 34, 26, "#a85a34"), pot(980, 452, 26, 20)]
    return "".join(out)


def compost_bin(room):
    """An open slatted bin of potting compost under the bench, heaped, a trowel thrust in."""
    slats = room.grad("g_bin", [(0, "#a8825a"), (1, "#6a4c2e")])
    out = [path("M700 404 Q716 380 740 384 Q760 372 780 382 Q796 386 800 404 Z", "#3a2616"),  # the heap
           "".join(ellipse(x, y, 2, 1.5, "#5a3e26") for x, y in ((716, 396), (734, 390), (758, 384), (776, 392), (748, 398)))]
    # the trowel: a steel blade in the heap, its turned handle up
    out += [path("M752 392 L746 372 Q752 366 758 372 Z", "#9aa09a"), rect(750, 352, 5, 20, "#b07a48", 'rx="2"')]
    out += [rect(696, 404, 108, 48, slats), rect(696, 402, 108, 5, "#c8a070", 'rx="1.5"'),
            "".join(path(f"M696 {y} H804", "none", 'stroke="#4a3420" stroke-width="1.5"') for y in (418, 432, 446)),
            rect(696, 404, 7, 48, "#5a4026"), rect(797, 404, 7, 48, "#5a4026")]
    return "".join(out)


def canna(room):
    """A banana-leaved canna in a big pot on the bench's far end: its leaves broad as paddles,
    the ladybird's leaf among them."""
    return (pot(962, 340, 58, 44, "#b86038")
            + "".join(leaf(962, 296, ln, a, c, spread=52) for ln, a, c in ((132, -124, LEAF_DARK), (150, -95, LEAF),
                                                                           (112, -68, "#3a7a34"), (92, -148, LEAF),
                                                                           (90, -38, LEAF_DARK)))
            + ellipse(948, 164, 6, 8, "#e8582a") + ellipse(962, 158, 6, 8, "#f07a30"))


def agave(room):
    """A blue-green agave in a stone urn before the dwarf wall: stiff, toothed leaves."""
    out = [kit.floor_shadow(598, 418, 40, 4, 0.4)]
    for ln, a, c in ((70, -165, "#4aa07e"), (80, -140, "#5ab08e"), (92, -115, "#66bc9c"), (96, -92, "#56b090"),
                     (90, -68, "#66bc9c"), (78, -42, "#4aa07e"), (66, -18, "#5ab08e"), (60, -128, "#5cb894"), (62, -55, "#5cb894")):
        tx, ty = kit.polar(598, 372, ln, a)
        l1 = kit.polar(598, 372, ln * 0.45, a - 14)
        r1 = kit.polar(598, 372, ln * 0.45, a + 14)
        out.append(path(f"M592 372 Q{fmt(l1[0])} {fmt(l1[1])} {fmt(tx)} {fmt(ty)} Q{fmt(r1[0])} {fmt(r1[1])} 604 372 Z", c))
    stone = room.grad("g_urn", [(0, "#d8d0c0"), (0.5, "#b8b0a0"), (1, "#8a8274")], x2=1, y2=0)
    out += [path("M570 372 H626 Q624 400 612 412 H584 Q572 400 570 372 Z", stone), rect(566, 366, 64, 8, "#e0d8c8", 'rx="2"')]
    return "".join(out)


def light(room):
    """Midday through the glass roof: the sun stands over the staging, its shaft falls on
    the tiles there, the roof bars lay their shadows, and the bench end lies in shade."""
    bars = "".join(path(f"M{fmt(x)} 420 L{fmt(x + (x - 512) * 0.35)} 617", "none", 'stroke="#1e1008" stroke-width="5" opacity="0.16"')
                   for x in range(-60, 1100, 64))
    bars += "".join(path(f"M0 {y} H1024", "none", 'stroke="#1e1008" stroke-width="4" opacity="0.13"') for y in (446, 488))
    return (kit.glow(room, 512, 60, 560, 260, "#ffffff", 0.35, id_="g_noon")
            + rect(0, 414, 1024, 204, "#fff8d8", 'opacity="0.12"') + bars
            + kit.beam(room, (80, 0), (250, 0), (440, 512), (260, 512), "#fffff0", 0.24)
            + kit.side_dark(room, 640, 1024, "#0e2010", 0.3)
            + kit.shade(room, "#0e2010", 0.45, cx=0.3, cy=0.1))


def shadows(room):
    """What stands on the tiles throws its shadow away from the sun over the staging."""
    return (kit.cast_shadow(room, 6, 384, 452, 120, 40, 0.5) + kit.cast_shadow(room, 470, 554, 418, 90, 36, 0.5)
            + kit.cast_shadow(room, 566, 630, 418, 70, 30, 0.35) + kit.cast_shadow(room, 632, 1024, 452, 140, 50, 0.4)
            + kit.cast_shadow(room, 398, 434, 452, 40, 24, 0.35))


def hanging_baskets():
    """Wire baskets of trailing ivy-leaved geranium on chains from the truss."""
    out = []
    for x in (400, 1000):
        out.append(path(f"M{x} 132 L{x-18} 196 M{x} 132 L{x+18} 196", "none", 'stroke="#4a4a44" stroke-width="1.2"'))
        out.append(path(f"M{x-22} 196 Q{x} 222 {x+22} 196 Z", "#5a4a34"))
        out += [leaf(x + dx, 200, 16, a, LEAF) for dx, a in ((-16, 120), (-8, 100), (6, 80), (16, 60), (0, 95))]
        for dx, dy in ((-14, 10), (8, 16), (16, 6), (-4, 22)):  # trails hanging over the rim, in flower
            out.append(path(f"M{x + dx * 0.6} 204 Q{x + dx * 1.1} {208 + dy * 0.5} {x + dx} {214 + dy}", "none",
                            f'stroke="{LEAF}" stroke-width="1.5"'))
            out.append(leaf(x + dx * 0.9, 208 + dy * 0.6, 7, 90 + dx * 2, "#5a9a44"))
            out += [ellipse(x + dx + ox, 214 + dy + oy, 2.6, 2.6, "#e85a8a") for ox, oy in ((0, 0), (-2.5, 2), (2.5, 2))]
    return "".join(out)


def canes(room):
    """A pot of bamboo canes for staking, at the staging's end."""
    out = [pot(416, 452, 34, 28, "#a85a34")]
    rng = random.Random(5)
    for i in range(16):
        dx, top = rng.uniform(-14, 14), rng.randint(228, 262)
        out.append(path(f"M{fmt(416 + dx * 0.4)} 430 L{fmt(416 + dx * 2.2)} {top}", "none",
                        f'stroke="{("#9a7448", "#8a6440", "#a88050", "#b08a58")[i % 4]}" stroke-width="3.5" stroke-linecap="round"'))
        out.append(path(f"M{fmt(416 + dx * 1.2)} {top + 60} h3", "none", 'stroke="#5a4024" stroke-width="1.5"'))
    return "".join(out)


def web():
    """A spider's web strung under the staging's lower shelf, from its end leg."""
    cx, cy = 375, 349
    spokes = "".join(path(f"M{cx} {cy} L{fmt(kit.polar(cx, cy, 74, a)[0])} {fmt(kit.polar(cx, cy, 74, a)[1])}", "none",
                          'stroke="#ffffff" stroke-width="1.2" opacity="0.85"') for a in (95, 115, 135, 155, 175))
    rings = "".join(path(f"M{fmt(kit.polar(cx, cy, r, 95)[0])} {fmt(kit.polar(cx, cy, r, 95)[1])} "
                         f"Q{fmt(kit.polar(cx, cy, r * 0.8, 135)[0])} {fmt(kit.polar(cx, cy, r * 0.8, 135)[1])} "
                         f"{fmt(kit.polar(cx, cy, r, 175)[0])} {fmt(kit.polar(cx, cy, r, 175)[1])}", "none",
                         'stroke="#ffffff" stroke-width="1" opacity="0.8"') for r in (12, 24, 36, 48, 60, 70))
    return spokes + rings


def boot_prints():
    """Muddy boot prints across the tiles from the garden door toward the potting bench:
    the trail that brought the inspector here."""
    out = []
    for i in range(7):
        y = 506 - i / 6 * 62
        side = 3 if i % 2 else -3
        out.append(boot_print(270 + i / 6 * 420, y + side, 0.9 + 0.4 * (y - 430) / 70, -6))
    return "".join(out)


def boot_print(x, y, scale, angle):
    """One small muddy boot print, toe to the right: a treaded sole and a separate heel in wet
    earth, so that it reads as a print and not as the shadow of something."""
    mud, tread = "#3a2414", 'stroke="#9a7450" stroke-width="0.9" opacity="0.8"'
    sole = path("M-3 -4 Q4 -6.5 10 -4.5 Q14 -2 13 1 Q12 5 6 5.5 L-3 4.5 Q-5 0 -3 -4 Z", mud, 'opacity="0.78"')
    heel = rect(-14, -3.8, 8, 7.6, mud, 'rx="2.5" opacity="0.78"')
    bars = "".join(path(f"M{x0} -4 v8", "none", tread) for x0 in (0, 3.5, 7, 10.5)) + path("M-12 -2 v4 M-9 -2 v4", "none", tread)
    return (f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)}) scale({fmt(scale * 1.1)})">'
            f"{sole}{heel}{bars}</g>")


def floor_props(room):
    """On the tiles: a coiled hose, a trug of cuttings, fallen leaves, a hand barrow."""
    rng = random.Random(3)
    # red rubber, as the old hoses were, and nothing like a grass snake
    hose = 'stroke="#b04434" stroke-width="6"'
    shine = 'stroke="#f0a890" stroke-width="1.5" opacity="0.9"'
    out = [ellipse(860, 480, 32, 10, "none", hose), ellipse(860, 477, 24, 7, "none", hose), ellipse(860, 474, 16, 4.5, "none", hose),
           ellipse(860, 478, 32, 10, "none", shine), ellipse(860, 475, 24, 7, "none", shine),
           path("M830 484 Q808 500 782 494", "none", hose),  # its end led out toward us
           rect(770, 490, 14, 8, "#d8b048", 'rx="2"') + rect(766, 491, 5, 6, "#8a6a24"),  # its brass rose
           trug(room), door_stone(room), damp_moss(222, 452)]
    out += [leaf(rng.randint(300, 980), rng.randint(440, 506), 8, rng.randint(0, 360), rng.choice(("#8a9a3a", "#b88a3a", "#6a8a3a")))
            for _ in range(14)]
    return "".join(out)


def damp_moss(x, y):
    """A cushion of moss and spilt compost in the damp corner by the pot stack, where a
    mushroom has come up between the tiles."""
    return (ellipse(x, y, 17, 4, "#3a2a1a", 'opacity="0.6"')
            + ellipse(x - 3, y - 0.5, 14, 3.2, "#4e6e2c") + ellipse(x + 8, y - 1, 7, 2.4, "#6a8a3a")
            + ellipse(x - 11, y - 1, 5, 2, "#5e7e34") + ellipse(x + 2, y - 2, 4, 1.4, "#8aa84a", 'opacity="0.8"'))


def door_stone(room):
    """The worn York stone step inside the garden door, pale among the red tiles."""
    stone = room.grad("g_step", [(0, "#fcfbf6"), (1, "#e6e4da")])
    return (kit.floor_shadow(326, 510, 74, 3, 0.3) + path("M252 448 H400 L406 510 H246 Z", stone)
            + path("M252 448 H400", "none", 'stroke="#ffffff" stroke-width="2"')
            + path("M282 456 q10 6 24 4 M350 498 q12 -4 22 2", "none", 'stroke="#8a8880" stroke-width="1" opacity="0.6"')
            + path("M252 448 H400 L406 510 H246 Z", "none", 'stroke="#5a5850" stroke-width="1.5"'))


def trug(room):
    """A shallow willow trug of cuttings on the tiles, its hoop handle high."""
    willow = room.grad("g_trug", [(0, "#d8b478"), (1, "#9a7040")])
    out = [kit.floor_shadow(178, 500, 64, 5, 0.35)]
    out += [leaf(150 + i * 12, 476, 16, -150 + i * 22, ("#5a9a44", LEAF, "#6aa84e")[i % 3]) for i in range(6)]
    out += [path("M116 472 Q176 466 240 472 Q232 500 178 502 Q124 500 116 472 Z", willow),
            "".join(path(f"M{x} 474 Q{x + 2} 488 {x + 6} 500", "none", 'stroke="#7a5430" stroke-width="1.5"') for x in range(128, 236, 14)),
            path("M116 472 Q176 466 240 472", "none", 'stroke="#6a4424" stroke-width="3"'),
            path("M134 472 Q136 424 178 422 Q220 424 222 472", "none", 'stroke="#8a6034" stroke-width="5"')]
    return "".join(out)


def thermometer():
    """A maximum-minimum thermometer on a board screwed to a glazing bar."""
    return (rect(599, 162, 26, 76, "#9a7a52", 'rx="2"') + rect(599, 162, 26, 2, "#c8a878")
            + "".join(ellipse(612, y, 1.8, 1.8, "#5a5e58") for y in (167, 233))
            + rect(604, 172, 16, 56, "#f0ece0", 'rx="3"') + rect(604, 172, 16, 56, "none", 'rx="3" stroke="#8a8274" stroke-width="1.5"')
            + rect(610, 180, 4, 40, "#ffffff") + rect(610, 200, 4, 20, "#d02020") + "".join(
                path(f"M606 {y} h3", "none", 'stroke="#3a3430" stroke-width="1"') for y in range(182, 220, 6)))


def water_tank(room):
    """The zinc dipping tank under the glass, filled from the roof gutters."""
    zinc = room.grad("g_tank", [(0, "#b8c4c0"), (0.5, "#7a8682"), (1, "#4a5450")], x2=1, y2=0)
    return (kit.floor_shadow(580, 452, 56, 5, 0.4) + rect(530, 402, 100, 50, zinc, 'rx="3"')
            + rect(526, 398, 108, 7, "#9aa6a2", 'rx="2"') + "".join(rect(530, y, 100, 2, "#4a5450", 'opacity="0.5"') for y in (418, 436))
            + path("M540 398 Q580 392 620 398", "none", 'stroke="#c8e0e8" stroke-width="2" opacity="0.8"'))


def vent_gear():
    """The rod and quadrant that open the roof ventilators."""
    wheel = (f'<circle cx="1008" cy="300" r="9" fill="none" stroke="{IRON}" stroke-width="2.5"/>'
             + path("M999 300 H1017 M1008 291 V309", "none", f'stroke="{IRON}" stroke-width="1.6"') + ellipse(1008, 300, 2.5, 2.5, IRON))
    # the handwheel at the rod's foot that winds the vents open
    return (path("M1016 70 V296 L1008 300", "none", f'stroke="{IRON}" stroke-width="3"') + wheel
            + path("M1016 72 L980 100 M1016 100 L988 74", "none", f'stroke="{IRON}" stroke-width="3"')
            + path("M986 86 A30 30 0 0 1 1016 56", "none", f'stroke="{IRON}" stroke-width="2.5"'))


def wheelbarrow(room):
    """A wooden barrow run in from the garden door, its nose toward us, a sack of leaf mould aboard."""
    body = room.grad("g_barrow", [(0, "#c8925a"), (1, "#8a5a30")])
    return (kit.floor_shadow(960, 496, 80, 8, 0.45)
            + path("M888 444 L1024 436 V494 L906 490 Z", body)
            + "".join(path(f"M{892 + i * 4} {450 + i * 14} L1024 {444 + i * 14}", "none", 'stroke="#4a2e16" stroke-width="1.5"') for i in range(3))
            + path("M888 444 L1024 436", "none", 'stroke="#c09060" stroke-width="4"')
            + ellipse(916, 498, 22, 22, "#3a2818") + ellipse(916, 498, 15, 15, "none", 'stroke="#7a5a38" stroke-width="4"')
            + ellipse(916, 498, 4, 4, "#8a8e88")
            + path("M920 444 Q960 420 1010 426 L1024 438 Z", "#5a3a22"))


# --- foreground pieces ------------------------------------------------------------------


def big_leaf(room):
    """A broad leaf of the canna, curling forward over the staging."""
    return (leaf(4, 76, 96, -28, "#3a7a30", LEAF_LIGHT, spread=46) + leaf(10, 80, 70, -52, LEAF_DARK, LEAF_LIGHT, spread=46))


def pot_stack(room):
    return pot(30, 70, 44, 30, "#a85a34") + pot(30, 42, 40, 26, "#b86038") + pot(30, 18, 36, 16, "#c0663a")


def fern(room):
    """A Boston fern in its pot on the floor by the staging: arching fronds set with paired leaflets."""
    out = []
    for dx, dy in [(-56, 36), (-40, 10), (-14, 0), (12, 2), (38, 12), (56, 40), (-54, 66), (54, 70)]:
        c = (60 + dx * 0.5, 50 + dy * 0.4)
        out.append(path(f"M60 90 Q{fmt(c[0])} {fmt(c[1])} {60 + dx} {dy}", "none", f'stroke="{LEAF_DARK}" stroke-width="2" stroke-linecap="round"'))
        for i in range(2, 12):
            t = i / 12
            x = (1 - t) ** 2 * 60 + 2 * (1 - t) * t * c[0] + t * t * (60 + dx)
            y = (1 - t) ** 2 * 90 + 2 * (1 - t) * t * c[1] + t * t * dy
            tx = 2 * (1 - t) * (c[0] - 60) + 2 * t * (60 + dx - c[0])
            ty = 2 * (1 - t) * (c[1] - 90) + 2 * t * (dy - c[1])
            heading = math.degrees(math.atan2(ty, tx))
            size = 9 * (1 - t) + 3
            shade = LEAF if i % 2 else "#3a7a34"
            out.append(leaf(x, y, size, heading - 70, shade, LEAF_LIGHT) + leaf(x, y, size, heading + 70, shade, LEAF_LIGHT))
    # Its clay pot, the fronds spilling out over the rim.
    clay = room.grad("g_fern_pot", [(0, "#c8744a"), (1, "#7a3e22")], x2=1, y2=0)
    out.append(path("M44 82 H76 L72 96 H48 Z", clay) + rect(41, 78, 38, 6, "#b0603a", 'rx="1.5"')
               + rect(41, 78, 38, 1.5, "#e0a070", 'opacity="0.7"'))
    return "".join(out)


def watering_can(room):
    zinc = room.grad("g_zinc", [(0, "#c8d0cc"), (0.5, "#8a9490"), (1, "#5a625e")], x2=1, y2=0)
    spout = "M22 54 L6 16 L11 14 L24 44 Z"
    return (path(spout, "#7a8480") + path("M8 17 L22 50", "none", 'stroke="#c8d0cc" stroke-width="1" opacity="0.7"')
            + path("M2 14 L10 9 L15 17 L7 21 Z", "#6a7470") + ellipse(5, 16, 2.6, 5, "#9aa4a0", 'transform="rotate(-30 5 16)"')
            + path("M18 20 H60 L56 60 H22 Z", zinc) + rect(16, 17, 46, 5, "#9aa4a0", 'rx="2"')
            + path("M21 46 H57", "none", 'stroke="#5a625e" stroke-width="1.5" opacity="0.6"')
            + path("M26 20 Q39 0 52 20", "none", 'stroke="#6a7470" stroke-width="4"')
            + path("M60 30 Q74 32 74 46 Q72 54 58 54", "none", 'stroke="#6a7470" stroke-width="4"'))


def seed_tray(room):
    return (rect(2, 8, 70, 16, "#8a6a44", 'rx="1"') + rect(2, 8, 70, 2, "#c0a070")
            + "".join(leaf(x, 10, 9, -90 + (x % 3) * 10, LEAF_LIGHT, LEAF) for x in range(8, 70, 6)))


def geranium(room):
    return potted(28, 62, "geranium", 5)


def jam_jar():
    """A labelled jam jar on the bench that the gardener stood his cornet in while he potted on."""
    glass = 'opacity="0.38"'
    # the bench's far end lies in shade, so the label is dimmed with it
    dim = 'opacity="0.3"'
    return (ellipse(14, 21.8, 11, 1.2, "#000", 'opacity="0.35"')
            + path("M5 3 H23 Q25 3 25 6 V19 Q25 22 21.5 22 H6.5 Q3 22 3 19 V6 Q3 3 5 3 Z", "#cfe2da", glass)
            + rect(4, 1, 20, 3, "#e4f0ec", 'rx="1" opacity="0.6"')
            + rect(3, 8, 22, 11, "#efe2c0") + rect(3, 10, 22, 1.6, "#a83a2a") + rect(3, 16, 22, 1, "#a83a2a")
            + path("M8 13.4 H20", "none", 'stroke="#6a4a30" stroke-width="1.2"') + rect(3, 8, 22, 11, "#0e2010", dim)
            + path("M6 4.5 V20", "none", 'stroke="#fff" stroke-width="1.2" opacity="0.55"')
            + path("M3 19 Q3 22 6.5 22 H21.5 Q25 22 25 19", "none", 'stroke="#e8f4f0" stroke-width="0.8" opacity="0.6"'))


def corner_palm(room):
    """A kentia palm in a glazed urn standing nearest us, its fronds framing the left."""
    glaze = room.grad("g_urn_glaze", [(0, "#2a5a6a"), (0.45, "#5a9aa8"), (1, "#1e3a44")], x2=1, y2=0)
    out = [leaf(70, 140, ln, a, c, LEAF_LIGHT) for ln, a, c in
           ((130, -100, LEAF_DARK), (120, -70, "#3a6e32"), (110, -40, LEAF), (100, -130, "#3a6e32"), (90, -20, LEAF_DARK),
            (80, -155, LEAF))]
    out += [path("M10 150 Q14 132 70 130 Q126 132 130 150 L118 236 H22 Z", glaze),
            rect(4, 140, 132, 14, "#3a7a8a", 'rx="4"'), rect(4, 140, 132, 3, "#a8d8e0", 'opacity="0.6"'),
            path("M30 170 Q70 186 110 170", "none", 'stroke="#d8b448" stroke-width="3"')]
    return "".join(out)


def room_picture():
    room = kit.Room(11)
    floor = kit.flagstones(412, room.grad("g_tiles", [(0, "#7a3a2a"), (1, "#a85a3a")]), "#3a1e14", seed=11)
    room.back(garden(room), glazing(room), dwarf_wall(room), floor, truss(room))
    room.furniture(shadows(room), staging(room), canes(room), palm_tub(room), agave(room), potting_bench(room), canna(room),
                   vine(room), hanging_baskets(), web(), thermometer(), vent_gear())
    room.front(boot_prints(), floor_props(room), wheelbarrow(room), light(room))
    room.piece("palm", 140, 236, corner_palm(room))
    room.piece("leaf", 100, 84, big_leaf(room))
    room.piece("pots", 62, 76, pot_stack(room))
    room.piece("fern", 120, 96, fern(room))
    room.piece("can", 80, 64, watering_can(room))
    room.piece("tray", 74, 26, seed_tray(room))
    room.piece("geranium", 56, 66, geranium(room))
    room.piece("jamjar", 28, 23, jam_jar())
    return room


def main():
    room = room_picture()
    room.flatten_opacity()
    room.write()


if __name__ == "__main__":
    main()
