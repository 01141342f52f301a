#!/usr/bin/env python3
"""Draws level 13's room, the servants' hall below stairs, late at night: one paraffin lamp
hangs over the long deal table, the bells wait on their board, the area windows show the
railings against the night and the range of pegs, boots and jugs fades into the dark.

    python3 tools/levels/rooms/servants_hall.py   (writes assets/art/rooms/level_13*.svg)
"""
import random

import kit
from kit import ellipse, fmt, path, rect

LAMP = "#ffc870"
LIME = "#d8caa4"
DEAL = "#d8b882"
GREEN = "#3a5240"
IRON = "#2a2624"
BRASS = "#c8a050"
OAK = "#5a3a22"



# --- walls, beams, the area windows -----------------------------------------------


def walls(room):
    matchboard = "".join(path(f"M{x} 306 V404", "none", 'stroke="#22342a" stroke-width="1.5" opacity="0.8"')
                         for x in range(6, 1024, 14))
    return (kit.stone_wall(0, 30, 1024, 300, LIME, "#a8987a", seed=13, course=30)
            + rect(0, 30, 1024, 270, "#f0e6c8", 'opacity="0.35"')  # the limewash over the stone
            + rect(0, 300, 1024, 104, GREEN) + matchboard
            + kit.rail(298, 8, "#2a3e30", "#7a9a80")
            + rect(0, 400, 1024, 8, "#1e2a22"))


def beams(room):
    oak = room.grad("s_beam", [(0, "#2a1a0e"), (0.6, "#5a3a22"), (1, "#1e1208")])
    return (rect(0, 0, 1024, 30, oak) + rect(0, 30, 1024, 4, "#000", 'opacity="0.4"')
            + "".join(rect(x, 0, 22, 40, "#3a2414") + rect(x, 40, 22, 3, "#000", 'opacity="0.35"')
                      for x in (170, 500, 830)))


def area_view(x, y, w, h):
    """The area outside at night: the railings at pavement height, a gas lamp's glow."""
    rails = "".join(rect(x + i, y + h * 0.35, 2.5, h * 0.65, "#0a0e18") for i in range(4, int(w), 11))
    return (ellipse(x + w * 0.7, y + h * 0.3, w * 0.4, h * 0.45, "#e8c888", 'opacity="0.25"')
            + rect(x, y + h * 0.35, w, 3, "#0a0e18") + rails
            + "".join(path(f"M{x + i - 2} {y + h * 0.35} l3.2 -7 l3.2 7 Z", "#0a0e18") for i in range(4, int(w), 11)))


def area_windows(room):
    out = []
    for x in (390, 640):
        out.append(rect(x - 10, 64, 110, 100, "#b8a884"))  # the deep splayed reveal
        out.append(kit.window(room, x, 72, 90, 72, sky="night", frame="#2a3028", sill="#8a7a5a", cols=3, rows=2,
                              view=area_view(x, 72, 90, 72)))
    return "".join(out) + shaving_things()


def shaving_things():
    """Hobbs shaves at the area window: his strop on a nail by the reveal, his lathered mug on the sill."""
    return (ellipse(383, 92, 1.6, 1.6, "#2a2218")
            + path("M380 92 H386 L387 136 Q383 140 379 136 Z", "#7a4a26") + rect(379, 126, 8, 2, "#4a2a14")
            + ellipse(414, 146, 10, 2, "#000", 'opacity="0.25"')
            + path("M405 146 L406 131 H422 L423 146 Z", "#f2ece0") + path("M405 134 H423", "none", 'stroke="#4a6a9a" stroke-width="1.5"')
            + path("M422 136 q6 1 5 5 q-1 3 -5 3", "none", 'stroke="#e0d8c8" stroke-width="2"')
            + ellipse(414, 130, 9, 3.5, "#fbfaf6") + rect(411, 118, 6, 11, "#b08050", 'rx="2"')
            + ellipse(414, 118, 4, 2, "#5a3a1e"))


# --- the bell board and the door ----------------------------------------------------


def bell_board(room):
    """Eight bells on coiled springs, each named for the room that rings it."""
    out = [rect(60, 80, 260, 20, OAK, 'rx="2"'), rect(60, 80, 260, 3, "#8a6040"),
           rect(60, 142, 260, 18, OAK, 'rx="2"')]
    for i in range(8):
        x = 78 + i * 32
        out.append(path(f"M{x} 100 q6 4 0 8 q-6 4 0 8 q6 4 0 8", "none", 'stroke="#8a8478" stroke-width="1.5"'))
        out.append(path(f"M{x-8} 136 Q{x-8} 122 {x} 122 Q{x+8} 122 {x+8} 136 Z", "url(#s_brass)"))
        out.append(ellipse(x, 137, 3, 2, "#6a4a18"))
        out.append(rect(x - 12, 146, 24, 9, "#efe2c0", 'rx="1"'))
        out.append(path(f"M{x-8} 150.5 h16", "none", 'stroke="#3a2a1a" stroke-width="1" opacity="0.6"'))
    return "".join(out)


def door(room):
    planks = "".join(path(f"M{x} 176 V400", "none", 'stroke="#2a1a0e" stroke-width="1.4"') for x in range(44, 130, 14))
    return (rect(22, 164, 118, 240, "#3a2a1a") + rect(30, 172, 102, 232, "#6a4a2a") + planks
            + rect(30, 210, 102, 10, "#4a3220") + rect(30, 340, 102, 10, "#4a3220")
            + path("M36 290 h34", "none", f'stroke="{IRON}" stroke-width="4" stroke-linecap="round"')
            + ellipse(112, 290, 5, 5, IRON) + rect(108, 282, 14, 4, IRON)
            + ellipse(81, 174, 2.5, 2.5, "#1a1210"))


# --- the peg rail, the boots -------------------------------------------------------


def peg_rail(room):
    """Pegs along the wall: the footman's livery coat, aprons, a shawl."""
    out = [rect(150, 190, 210, 12, OAK), rect(150, 190, 210, 2, "#9a7048")]
    for x in (182, 214, 256, 286, 316, 346):  # the coat's peg, then the cook's hat on its own
        out.append(rect(x - 3, 196, 6, 14, "#3a2414", 'rx="2"'))
    apron = room.grad("s_apron", [(0, "#f4f0e4"), (1, "#c8c0a8")], x2=1, y2=0)
    out += [
        path("M234 206 Q222 250 226 334 H288 Q292 250 278 206 Z", apron),  # the cook's apron
        path("M246 206 Q242 214 256 216 Q268 214 266 206", "none", 'stroke="#a89a80" stroke-width="2"'),
        path("M312 206 Q296 260 302 320 L326 330 L344 318 Q346 260 326 206 Z", "#5a2a3a"),  # a shawl
        path("M304 310 l4 12 M314 318 l2 12 M326 322 l1 10 M338 318 l-1 10", "none", 'stroke="#7a4a5a" stroke-width="1.5"'),
    ]
    return "".join(out)


def boot_rack(room):
    """A low rack of boots waiting to be blacked (the middle pair done, black as pitch), brushes
    and the blacking tin beside."""
    out = [rect(150, 386, 200, 8, OAK), rect(156, 394, 6, 14, OAK), rect(338, 394, 6, 14, OAK),
           kit.floor_shadow(250, 410, 104, 4, 0.4)]
    for i, (x, c) in enumerate(((164, "#6a3a2a"), (196, "#8a4e3a"), (236, "#2a2624"), (270, "#36302c"), (318, "#7a4432"))):
        out.append(path(f"M{x} 386 V346 h14 V372 Q{x+34} 374 {x+34} 386 Z", c))
        out.append(path(f"M{x+2} 350 h10", "none", 'stroke="#ffffff" stroke-width="1" opacity="0.15"'))
    out += [rect(356, 396, 22, 10, "#1a1a1a", 'rx="3"'), ellipse(367, 396, 11, 3, "#5a5048"),
            rect(120, 400, 28, 8, "#6a4a2a", 'rx="3"') + rect(122, 394, 24, 6, "#2a2018")]
    return "".join(out)


# --- the long table and the hanging lamp ---------------------------------------------


def table(room):
    top = room.grad("s_deal", [(0, "#ecd4a0"), (1, "#b89868")])
    return (kit.floor_shadow(590, 484, 240, 10, 0.45)
            + rect(360, 388, 450, 12, top, 'rx="2"') + rect(360, 388, 450, 2, "#fff0c8", 'opacity="0.6"')
            + rect(368, 400, 434, 16, "#a07a4a") + rect(368, 416, 434, 3, "#000", 'opacity="0.35"')
            + "".join(rect(x, 416, 14, 66, "#8a6438") for x in (376, 578, 782))
            + rect(376, 462, 420, 6, "#6a4a2a")
            # the lamp's pool on the scrubbed top and the table's front edge, brightest right under the shade
            + kit.glow(room, 560, 392, 200, 22, "#fff0b8", 0.6, id_="s_tablepool")
            + kit.glow(room, 560, 408, 170, 12, "#ffc868", 0.35, id_="s_tableedge"))


def table_props():
    """What was left on the table: a loaf's crumbs, a salt box, mugs, a chamberstick."""
    out = [
        ellipse(398, 388, 26, 4, "#a0784a"),  # a bread board
        ellipse(446, 388, 15, 4, "url(#s_brass)") + path("M460 387 q8 -2 8 -8", "none", 'stroke="#b08a3e" stroke-width="2.5"'),  # the chamberstick
        path("M712 388 V352 Q712 344 722 344 H754 Q764 344 764 352 V388 Z", "#e2dcd2"),  # the salt crock
        rect(710, 346, 56, 4, "#b8b0a4", 'rx="2"'),
        ellipse(652, 387, 18, 3.5, "#e8e0d0", 'stroke="#8a7a60" stroke-width="1"'),  # the teacup's saucer
        ellipse(552, 390, 32, 3, "#000", 'opacity="0.25"'),  # under the wash basin
        ring_box(770, 390),
        "".join(ellipse(x, 389, 2, 1, "#c8a878", 'opacity="0.8"') for x in (408, 416, 428, 436)),
    ]
    return "".join(out)


def ring_box(cx, base):
    """The housekeeper's jewel casket stood open on the table: a walnut lid with brass corners,
    thrown back on its stay, its quilted velvet lining catching the lamp."""
    top, rim = base - 66, base - 24
    lid = f"M{cx-50} {rim} L{cx-45} {top} H{cx+45} L{cx+50} {rim} Z"
    lining = f"M{cx-44} {rim} L{cx-40} {top+6} H{cx+40} L{cx+44} {rim} Z"
    quilt = "".join(path(f"M{cx+dx} {top+6} L{cx+dx-14} {rim}", "none", 'stroke="#1c2a5a" stroke-width="0.8" opacity="0.7"')
                    + path(f"M{cx+dx} {top+6} L{cx+dx+14} {rim}", "none", 'stroke="#1c2a5a" stroke-width="0.8" opacity="0.7"')
                    for dx in (-28, -14, 0, 14, 28))
    corners = "".join(path(f"M{x} {y} l{6*sx} 0 l{-6*sx} {6*sy} Z", "url(#s_brass)")
                      for x, y, sx, sy in ((cx-45, top, 1, 1), (cx+45, top, -1, 1)))
    # drawn 104 wide and narrowed to 80, so the casket stands inside the table's end
    return (f'<g transform="translate({cx} 0) scale(0.77 1) translate({-cx} 0)">' + path(lid, "url(#s_walnut)") + path(f"M{cx-45} {top+1.5} H{cx+45}", "none", 'stroke="#c89a62" stroke-width="1.5"')
            + path(lining, "url(#s_velvet)") + quilt
            + path(f"M{cx-30} {top+10} Q{cx} {top+6} {cx+30} {top+10}", "none", 'stroke="#a8b8ec" stroke-width="2" opacity="0.45"')
            + corners
            + path(f"M{cx+50} {rim+2} L{cx+56} {top+16}", "none", 'stroke="#c8a050" stroke-width="1.5"')  # the lid stay
            + "".join(rect(cx + dx, rim - 3, 9, 4, "url(#s_brass)", 'rx="1"') for dx in (-34, 25))  # hinges
            + "".join(ellipse(cx + dx, base - 31, 4, 3, "#1c2548") for dx in (-28, -14, 14, 28))  # the empty ring slots
            + rect(cx - 52, base - 26, 104, 7, "#86502c", 'rx="2"') + "</g>")


def casket_front(room):
    """The casket's front and its brass lock plate (a foreground piece), over the ring's foot."""
    wood = room.grad("s_casket", [(0, "#a2723c"), (1, "#623e1c")])
    return (rect(0, 0, 80, 22, wood, 'rx="2"') + rect(0, 0, 80, 2.5, "#b08050")
            + rect(36, 8, 8, 7, "url(#s_brass)", 'rx="1"') + ellipse(40, 11.5, 1, 1.5, "#2a1a10"))


def carver_chair(room):
    """Hobbs's Windsor carver at the head of the table, where nobody else sits."""
    wood = "#6a4428"
    spindles = "".join(path(f"M{x} 330 L{x + (x - 838) * 0.1} 404", "none", f'stroke="{wood}" stroke-width="3"') for x in range(818, 860, 8))
    return (kit.floor_shadow(840, 486, 40, 4, 0.4)
            + path("M812 336 Q838 318 864 336", "none", f'stroke="{wood}" stroke-width="7" stroke-linecap="round"') + spindles
            + path("M806 372 H872", "none", f'stroke="{wood}" stroke-width="5" stroke-linecap="round"')
            + path("M808 404 H870 L866 414 H812 Z", "#8a5a34")
            + path("M814 414 L806 484 M864 414 L872 484 M826 414 L824 470 M852 414 L854 470", "none", f'stroke="{wood}" stroke-width="5"')
            + path("M810 452 H868", "none", f'stroke="{wood}" stroke-width="3"'))


def hearth_things(room):
    """The kitchen cat asleep on the hearth rug, a copper coal scuttle, a rag rug."""
    return (path("M846 424 Q900 410 960 424 Q964 436 900 440 Q844 436 846 424 Z", "#7a3a2e")
            + path("M856 426 Q900 416 950 426", "none", 'stroke="#c8904a" stroke-width="2" stroke-dasharray="4 3"')
            + cat(room)
            + path("M964 430 L970 400 H994 L1000 430 Z", "#b8683a") + path("M966 402 Q982 390 998 402", "none", 'stroke="#e8a060" stroke-width="3"')
            + path("M360 500 Q580 488 820 500 L812 512 H368 Z", "#6a4a3a", 'opacity="0.9"'))


def cat(room):
    """The kitchen's ginger tabby curled asleep on the rug, its far side lit by the fire."""
    fur = room.grad("s_cat", [(0, "#7a3e18"), (0.6, "#c8783a"), (1, "#e8a060")], x2=1, y2=0)
    stripes = "".join(path(f"M{x} 412 q2 8 0 16", "none", 'stroke="#6a3010" stroke-width="2" opacity="0.7"') for x in (896, 904, 912))
    return (ellipse(904, 420, 20, 9, fur) + stripes
            + path("M922 426 Q936 428 930 416 Q926 410 920 414", "none", 'stroke="#a85a28" stroke-width="4" stroke-linecap="round"')
            + ellipse(888, 415, 8, 7, fur)
            + path("M882 410 l1 -7 l5 4 Z M889 408 l4 -6 l2 7 Z", "#a85a28")
            + path("M884 415 q2 1.5 4 0 M890 415 q2 1.5 4 0", "none", 'stroke="#3a1a08" stroke-width="1"')
            + ellipse(900, 426, 10, 3, "#f0e0c8", 'opacity="0.85"'))


def front_bench(room):
    seat = room.grad("s_bench", [(0, "#c8a470"), (1, "#8a6438")])
    return (kit.floor_shadow(580, 508, 200, 6, 0.4)
            + path("M396 440 H764 L770 448 H390 Z", "#d8b47e")  # the seat's top, worn pale
            + rect(390, 448, 380, 12, seat, 'rx="2"') + rect(390, 448, 380, 2, "#fff0c8", 'opacity="0.5"')
            + rect(406, 460, 12, 50, "#6a4a2a") + rect(742, 460, 12, 50, "#6a4a2a"))


def lamp_dark(room):
    """Beyond the lamp's reach the hall falls away into the night."""
    fill = room.rgrad("s_dark", [(0, "#0a0604", 0), (0.3, "#0a0604", 0.1), (0.7, "#0a0604", 0.55), (1, "#0a0604", 0.78)],
                      cx=0.55, cy=0.38, r=0.7)
    return rect(0, 0, 1024, 617.2, fill)


def firelight(room):
    """The banked fire's own warmth on the hearth and the chimney breast, out of the lamp's reach."""
    return kit.glow(room, 895, 392, 130, 70, "#ff7a30", 0.28, id_="s_hearthglow")


def lamp(room):
    """The paraffin lamp over the table, the hall's one light."""
    shade_ = room.grad("s_shade", [(0, "#f8ecc8"), (1, "#c8b080")], x2=1, y2=0)
    return (kit.glow(room, 560, 240, 460, 300, "#ffb848", 0.5, id_="s_lampglow")
            + kit.glow(room, 560, 200, 140, 110, "#fff0b8", 0.6, id_="s_lampcore")
            + path("M560 34 V150", "none", 'stroke="#1e1a16" stroke-width="2" stroke-dasharray="4 2"')
            + ellipse(560, 188, 16, 14, "#f8e0a0", 'opacity="0.95"')
            + path("M524 184 Q528 156 560 152 Q592 156 596 184 Z", shade_)
            + rect(552, 140, 16, 14, BRASS)
            + ellipse(560, 186, 6, 8, "#fffbe8"))


# --- the shelves, the fireplace ----------------------------------------------------------


def jug(x, base, h, fill):
    return (path(f"M{x-h*0.3} {base} Q{x-h*0.4} {base-h*0.6} {x-h*0.22} {base-h} H{x+h*0.22} Q{x+h*0.4} {base-h*0.6} {x+h*0.3} {base} Z", fill)
            + path(f"M{x+h*0.3} {base-h*0.8} q{h*0.3} {h*0.1} {h*0.05} {h*0.5}", "none", f'stroke="{fill}" stroke-width="3"'))


def shelves(room):
    """Two long shelves between the windows: jugs, tankards, the staff's mugs on hooks."""
    out = [kit.shelf(380, 232, 380, OAK, "#9a7048"), kit.shelf(380, 300, 380, OAK, "#9a7048", brackets=False)]
    rng = random.Random(13)
    for x, h, c in ((400, 34, "#7a8a78"), (438, 26, "#8a5a3a"), (520, 22, "#a8a8a0"),
                    (700, 36, "#b0703a"), (736, 24, "#8a5a3a")):
        out.append(jug(x, 232, h, c))
    for x in range(404, 750, 24):  # the staff's own mugs, each on its cup hook by the handle
        c = rng.choice(("#f4f0e6", "#6a8ab8", "#a07848", "#8a3a3a"))
        out.append(path(f"M{x} 239 v5 q0 3 -3 3", "none", 'stroke="#8a7050" stroke-width="1.5"'))
        out.append(path(f"M{x-2} 247 q7 0 7 7 q0 6 -5 7", "none", f'stroke="{c}" stroke-width="2.5"'))
        out.append(path(f"M{x-14} 250 h14 v13 q-7 4 -14 0 Z", c))
        out.append(path(f"M{x-14} 250 h14", "none", 'stroke="#000" stroke-width="1" opacity="0.3"'))
    for x in (420, 470, 620, 680):  # plates stood on the lower shelf
        out.append(ellipse(x, 282, 17, 17, "#f4eee0", 'stroke="#8a7a60" stroke-width="1.2"')
                   + ellipse(x, 282, 13, 13, "none", 'stroke="#3a5a8a" stroke-width="2.5"')
                   + ellipse(x, 282, 7, 7, "#e8e0ce")
                   + path(f"M{x-12} 274 q6 -7 14 -7", "none", 'stroke="#ffffff" stroke-width="1.5" opacity="0.6"'))
    return "".join(out)


def fireplace(room):
    x0, x1 = 800, 990
    embers = room.rgrad("s_embers", [(0, "#ff8a30"), (0.5, "#a0300c"), (1, "#1e0a04")], cy=0.9, r=0.7)
    stone = room.grad("s_stone", [(0, "#b8ac90"), (1, "#7a6e58")], x2=1, y2=1)
    return (kit.glow(room, 895, 380, 150, 80, "#ff6a20", 0.3, id_="s_fireglow")
            + rect(x0, 236, x1 - x0, 168, stone) + rect(x0 - 12, 228, x1 - x0 + 24, 12, "#5a4a38", 'rx="2"')
            + path(f"M{x0+30} 404 V290 Q895 262 {x1-30} 290 V404 Z", "#120c08")
            + path("M850 396 Q895 372 940 396 Z", embers)
            + rect(846, 396, 98, 8, IRON) + "".join(rect(x, 366, 3, 30, IRON) for x in range(852, 944, 11))
            + rect(848, 364, 94, 4, "#3a3432")
            # a black kettle on the hob and the fire irons
            + kettle_on_crane()
            + path("M948 400 L956 318 M956 400 L962 322", "none", 'stroke="#4a4440" stroke-width="3"'))


def kettle_on_crane():
    """The black kettle on its pot crane, swung over the fire, its underside lit red."""
    crane = 'stroke="#3a3432" stroke-width="4" stroke-linecap="round"'
    return (path("M836 294 V364 M836 302 H892 M838 344 L876 302", "none", crane)
            + ellipse(836, 296, 3, 3, "#5a5450") + ellipse(836, 362, 3, 3, "#5a5450")
            + path("M882 302 V312 q0 5 -5 5", "none", 'stroke="#3a3432" stroke-width="2.5"')
            + path("M862 330 Q877 310 892 330", "none", 'stroke="#2a2624" stroke-width="3"')
            + path("M855 354 q0 -24 22 -24 q22 0 22 24 Z", IRON)
            + path("M898 344 l14 -8", "none", f'stroke="{IRON}" stroke-width="4"')
            + rect(870, 327, 14, 4, "#3a3432", 'rx="2"') + ellipse(877, 326, 2.5, 2, "#8a6a3a")
            + path("M857 352 Q877 358 897 352", "none", 'stroke="#c0501c" stroke-width="2" opacity="0.8"')
            + path("M862 338 q4 -5 10 -6", "none", 'stroke="#8a8480" stroke-width="1.5" opacity="0.6"'))


def lion_mane(cx, cy):
    """The carved rays of the roundel the gilt lion is set on, picked out in a paler green than its ground."""
    locks = "".join(
        path(f"M{fmt(kit.polar(cx, cy, 14, a - 9)[0])} {fmt(kit.polar(cx, cy, 14, a - 9)[1])} "
             f"Q{fmt(kit.polar(cx, cy, 22, a - 8)[0])} {fmt(kit.polar(cx, cy, 22, a - 8)[1])} "
             f"{fmt(kit.polar(cx, cy, 26, a + 4)[0])} {fmt(kit.polar(cx, cy, 26, a + 4)[1])} "
             f"L{fmt(kit.polar(cx, cy, 14, a + 9)[0])} {fmt(kit.polar(cx, cy, 14, a + 9)[1])} Z",
             "#4e6e58" if a % 40 else "#40604a")
        for a in range(0, 360, 20))
    return locks


def mantel_props(room):
    """On the mantel shelf: a brass mortar, a tea caddy, a row of spills."""
    out = [rect(818, 210, 26, 18, "#1e3a5a") + rect(818, 210, 26, 3, BRASS),  # tea caddy
           path("M972 228 l-3 -18 h12 l-3 18 Z", "#8a5a3a"),
           path("M970 210 l1 -12 M975 210 l0 -14 M980 210 l-1 -10", "none", 'stroke="#e8d8b0" stroke-width="1.5"')]
    # cook's brass mortar, its pestle standing in it
    out.append(path("M874 196 L870 178 l5 -2 L880 195 Z", "#8a6a3a")
               + path("M852 198 H876 Q876 218 868 222 L870 228 H858 L860 222 Q852 218 852 198 Z", "url(#s_brass)")
               + rect(850, 196, 28, 3, "#c8a060", 'rx="1.5"'))
    # the carved lion mask off the old coach house, hung on a roundel painted coach green
    out.append(ellipse(912, 200, 30, 29, "#3a2414") + ellipse(912, 200, 27, 26, "#2e4a3a") + lion_mane(912, 200)
               + path("M912 168 L892 184 M912 168 L932 184", "none", 'stroke="#2a2624" stroke-width="1"')
               + ellipse(912, 168, 2.5, 2.5, "#2a2624"))
    # the servants' hall clock above, and a row of keys on a board
    out += [ellipse(895, 120, 38, 38, "#3a2414"), ellipse(895, 120, 31, 31, "#f2e8cc"),
            "".join(path(f"M{fmt(kit.polar(895, 120, 26, a)[0])} {fmt(kit.polar(895, 120, 26, a)[1])} "
                         f"L{fmt(kit.polar(895, 120, 29, a)[0])} {fmt(kit.polar(895, 120, 29, a)[1])}",
                         "none", 'stroke="#2a1a10" stroke-width="2"') for a in range(0, 360, 30)),
            path("M895 120 L895 98 M895 120 L910 126", "none", 'stroke="#2a1a10" stroke-width="2.5" stroke-linecap="round"'),
            rect(760, 110, 30, 90, OAK),
            "".join(path(f"M{x} 124 v8", "none", f'stroke="{BRASS}" stroke-width="2"') + ellipse(x, 140, 3, 6, BRASS, 'opacity="0.9"')
                    for x in (768, 775, 782))]
    return "".join(out)


def log_basket(room):
    """A basket of logs by the hearth: the piece laid over the axe's head."""
    return (path("M4 20 L10 58 H70 L76 20 Z", "#8a6a3a")
            + "".join(path(f"M{x} 22 L{x+2} 56", "none", 'stroke="#5a4020" stroke-width="1.5"') for x in range(12, 72, 8))
            + path("M4 20 H76 M6 38 H74", "none", 'stroke="#5a4020" stroke-width="2.5"')
            + ellipse(22, 16, 12, 8, "#6a4a2a") + ellipse(22, 16, 7, 5, "#c8a070") + ellipse(46, 12, 12, 8, "#5a3a20")
            + ellipse(46, 12, 7, 5, "#b89060") + ellipse(62, 18, 10, 7, "#6a4a2a") + ellipse(62, 18, 6, 4, "#c8a070"))


def stone_jug(room):
    """The big stoneware beer jug on the shelf's end."""
    salt = room.grad("s_salt", [(0, "#e8dcc0"), (0.5, "#b89a6a"), (1, "#6a5030")], x2=1, y2=0)
    return (path("M10 70 Q2 36 14 14 H40 Q52 36 44 70 Z", salt) + rect(12, 8, 30, 8, "#6a5030", 'rx="2"')
            + path("M44 22 q16 6 4 34", "none", 'stroke="#8a6a40" stroke-width="5"')
            + path("M16 40 h22", "none", 'stroke="#5a3a1a" stroke-width="2" opacity="0.5"'))


def tankard(room):
    pewter = room.grad("s_pewter", [(0, "#5a5c60"), (0.45, "#c8ccd0"), (1, "#4a4c50")], x2=1, y2=0)
    return (rect(6, 6, 28, 40, pewter, 'rx="2"') + rect(4, 4, 32, 5, "#8a8c90", 'rx="2"') + rect(4, 42, 32, 5, "#6a6c70", 'rx="2"')
            + path("M34 12 q14 4 0 26", "none", 'stroke="#7a7c80" stroke-width="4"'))


def greatcoat(room):
    """The footman's livery coat on its peg."""
    cloth = room.grad("s_coat", [(0, "#1e2a4a"), (0.6, "#2e3e66"), (1, "#141c34")], x2=1, y2=0)
    return (path("M26 4 H38 Q54 8 58 22 L60 60 L62 140 H2 L4 60 L6 22 Q10 8 26 4 Z", cloth)
            + path("M24 4 L32 18 L40 4 Q36 12 32 26 Q28 12 24 4 Z", "#141c34")           # the collar turned up
            + path("M6 22 Q4 70 10 120 M58 22 Q60 70 54 120", "none", 'stroke="#0e1426" stroke-width="2.5"')  # sleeves
            + path("M32 18 L26 70 M32 18 L38 70", "none", 'stroke="#0e1426" stroke-width="2"')
            + "".join(ellipse(30, y, 2.5, 2.5, BRASS) for y in (34, 52, 70, 88))
            + path("M6 60 L14 66 M58 60 L50 66", "none", 'stroke="#c8a050" stroke-width="2"'))


def linen(room):
    """Striped tea cloths folded in a pile, left on the table for the morning."""
    out = []
    for i, (y, c) in enumerate(((22, "#e8e4dc"), (12, "#f0ece4"), (2, "#e4e0d6"))):
        out.append(rect(4 + i * 3, y, 60 - i * 4, 10, c, 'rx="3"'))
        out.append(rect(4 + i * 3, y + 3, 60 - i * 4, 2, "#b03a3a", 'opacity="0.8"'))
        out.append(rect(4 + i * 3, y + 9, 60 - i * 4, 1.5, "#000", 'opacity="0.2"'))
    return "".join(out)


def tea_towel(room):
    """A tea cloth put to dry over the brass hook's arm (a foreground piece), its end hanging free."""
    cloth = room.grad("s_towel", [(0, "#d8d0c0"), (0.5, "#f4f0e6"), (1, "#c8c0b0")], x2=1, y2=0)
    return (path("M3 6 Q10 0 17 6 L19 40 Q15 43 11 40 Q7 44 2 40 Z", cloth)
            + path("M2.6 30 L18.6 30 M2.4 34 L18.8 34", "none", 'stroke="#b03a3a" stroke-width="1.6" opacity="0.85"')
            + path("M10 6 L10.5 40", "none", 'stroke="#000" stroke-width="0.8" opacity="0.15"')
            + path("M4 6.5 Q10 2.5 16 6.5", "none", 'stroke="#8a8272" stroke-width="1.2" opacity="0.7"'))  # the fold over the arm


def pin_bowl(room):
    """The wide china wash basin on the table, the washing-up water long gone cold."""
    china = room.grad("s_china", [(0, "#fbf8f0"), (0.6, "#e4ddd0"), (1, "#b8b0a0")], x2=1, y2=0)
    return (path("M2 6 H66 Q63 21 34 22 Q5 21 2 6 Z", china)
            + ellipse(34, 6, 32, 4.5, "#f4f0e6", 'stroke="#3a5a8a" stroke-width="1.6"')
            + path("M7 12 Q34 18 61 12", "none", 'stroke="#3a5a8a" stroke-width="1.4" opacity="0.8"')
            + path("M12 15 Q34 20 56 15", "none", 'stroke="#3a5a8a" stroke-width="0.8" opacity="0.5"'))


def blacking_box(room):
    """The boot boy's box of brushes and blacking, in front of the boot rack."""
    wood = room.grad("s_box", [(0, "#8a6438"), (1, "#4a3018")])
    return (path("M4 15 L12 7 H76 L76 15 Z", "#a88250") + path("M12 7 H76", "none", 'stroke="#d8b880" stroke-width="1"')
            + rect(4, 14, 72, 30, wood, 'rx="2"') + rect(4, 14, 72, 3, "#c8a070")
            + path("M40 14 V2 M30 2 H50", "none", 'stroke="#4a3018" stroke-width="4"')
            + rect(10, 6, 18, 8, "#2a1a10", 'rx="2"') + rect(52, 6, 18, 8, "#3a2414", 'rx="2"')
            + "".join(path(f"M{x} 6 v-4", "none", 'stroke="#1a1a1a" stroke-width="1"') for x in range(12, 28, 3)))


def lamp_on_floor(room):
    """The lamp's pool on the flags round the table, and what stands in it throwing its
    shadow outward, away from the light."""
    return (kit.glow(room, 580, 470, 330, 60, "#ffb848", 0.35, id_="s_floorpool")
            + kit.cast_shadow(room, 150, 350, 408, -60, 14, 0.45)
            + kit.cast_shadow(room, 806, 872, 486, 40, 12, 0.45)
            + kit.cast_shadow(room, 22, 140, 404, -30, 8, 0.4))


def fender(room):
    """A brass fender rail before the grate, where the stockings are put to air."""
    return (rect(836, 400, 120, 5, "url(#s_brass)", 'rx="2"') + rect(838, 405, 4, 12, "url(#s_brass)")
            + rect(950, 405, 4, 12, "url(#s_brass)"))


def corner_things(room):
    """A besom left by the door, a copper warming pan on the wall, the nail between the plates
    that the cook's scissors hang from."""
    return ('<path d="M546 267 l3 5" stroke="#000" stroke-width="3" stroke-opacity="0.25"/>'
            + '<circle cx="545" cy="266" r="3.4" fill="#3a3028"/><circle cx="544" cy="265" r="1.2" fill="#a89880"/>'
            + path("M150 404 L178 250", "none", 'stroke="#8a6438" stroke-width="4" stroke-linecap="round"')
            + path("M140 404 Q146 380 160 374 L172 378 Q170 392 164 406 Z", "#a8844a")
            + "".join(path(f"M{150 + i * 3} 404 L{160 + i * 2} 378", "none", 'stroke="#6a5030" stroke-width="1"') for i in range(5))
            + ellipse(784, 278, 20, 20, "url(#s_copper)") + ellipse(784, 278, 14, 14, "#000", 'opacity="0.2"')
            + path("M784 258 L786 196", "none", 'stroke="#6a4428" stroke-width="4"'))


def laundry_basket(room):
    """The washing come in off the line, in its big wicker basket (a foreground piece)."""
    wicker = room.grad("s_wicker", [(0, "#c8a064"), (1, "#7a5a30")])
    return (path("M4 30 Q2 80 14 96 H132 Q144 80 142 30 Z", wicker)
            + "".join(path(f"M6 {y} Q73 {y + 6} 140 {y}", "none", 'stroke="#6a4a22" stroke-width="1.4" opacity="0.7"') for y in range(38, 96, 7))
            + path("M14 30 Q40 0 70 18 Q96 2 130 30 Z", "#ece6d8") + path("M30 24 Q60 12 90 22", "none", 'stroke="#c8c0b0" stroke-width="2"')
            + rect(0, 26, 146, 8, "#9a7440", 'rx="4"'))


def kitchen_chair(room):
    """A plain kitchen chair pulled up to the hearth, its back to us (a foreground piece): the
    hooped back above the seat, the seat's edge, and four legs braced by a stretcher."""
    wood = "#5a3a20"
    back = (path("M8 76 V30 Q8 10 40 8 Q72 10 72 30 V76", "none", f'stroke="{wood}" stroke-width="7"')
            + path("M10 34 Q40 22 70 34", "none", f'stroke="{wood}" stroke-width="6"')
            + "".join(path(f"M{x} 34 V74", "none", f'stroke="{wood}" stroke-width="3.5"') for x in (26, 40, 54))
            + path("M5 32 Q6 12 40 8", "none", 'stroke="#c8904a" stroke-width="2" opacity="0.6"'))
    seat = (path("M0 74 Q40 68 80 74 V84 Q40 80 0 84 Z", "#6a4428")
            + path("M1 75 Q40 69 79 75", "none", 'stroke="#c8904a" stroke-width="1.5" opacity="0.7"'))
    legs = (path("M8 84 L4 132 M72 84 L76 132 M24 82 L22 118 M56 82 L58 118", "none",
                 f'stroke="{wood}" stroke-width="5" stroke-linecap="round"')
            + path("M6 112 Q40 106 74 112", "none", f'stroke="{wood}" stroke-width="3"'))
    return legs + seat + back


def room_picture():
    room = kit.Room(13)
    room.grad("s_brass", [(0, "#7a5010"), (0.45, "#f4d88a"), (1, "#7a5010")], x2=1, y2=0)
    room.grad("s_walnut", [(0, "#8a5a30"), (1, "#4a2a14")], x2=1, y2=1)
    room.grad("s_velvet", [(0, "#5668b0"), (0.5, "#34448a"), (1, "#1e2a5e")])
    room.back(walls(room), kit.flagstones(404, room.grad("s_flags", [(0, "#4a4034"), (1, "#7a6a56")]), "#2a2218", seed=13),
              area_windows(room), beams(room), bell_board(room), door(room))
    room.furniture(shelves(room), peg_rail(room), boot_rack(room), fireplace(room), mantel_props(room),
                   lamp(room), table(room), table_props())
    room.grad("s_copper", [(0, "#6a2a10"), (0.45, "#e8904a"), (1, "#5a2008")], x2=1, y2=1)
    room.furniture(corner_things(room), fender(room))
    room.back(lamp_on_floor(room))
    room.front(hearth_things(room), front_bench(room), carver_chair(room), lamp_dark(room), firelight(room))
    room.piece("basket", 146, 100, laundry_basket(room))
    room.piece("chair", 80, 134, kitchen_chair(room))
    room.piece("coat", 64, 140, greatcoat(room))
    room.piece("jug", 64, 72, stone_jug(room))
    room.piece("tankard", 50, 48, tankard(room))
    room.piece("box", 80, 46, blacking_box(room))
    room.piece("logs", 80, 60, log_basket(room))
    room.piece("linen", 68, 34, linen(room))
    room.piece("towel", 20, 44, tea_towel(room))
    room.piece("bowl", 68, 23, pin_bowl(room))
    room.piece("casket", 80, 22, casket_front(room))
    return room


def main():
    room = room_picture()
    room.flatten_opacity()
    room.write()


if __name__ == "__main__":
    main()
