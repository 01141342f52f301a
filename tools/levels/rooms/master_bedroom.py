#!/usr/bin/env python3
"""Draws level 19's room, the lord's bedroom at sunset, and its foreground pieces:
python3 tools/levels/rooms/master_bedroom.py (writes assets/art/rooms/).

A canopied four-poster between a nightstand and the lady's dressing table; the low sun
comes through the west window on the left and lays a warm shaft across the bed, the rest
of the room sinks into green shadow."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
from kit import fmt, rect  # noqa: E402

SUN = "#ffb070"
WALL, DAMASK = "#56664a", "#d8d0a8"
MAHOGANY, MAHOGANY_DARK, MAHOGANY_LIT = "#5a2418", "#2e1008", "#8a4a30"
ROSE, ROSE_DARK = "#a04452", "#5e1a2a"
IVORY = "#efe6d2"
FLOOR_Y = 430


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


# --- walls and window -------------------------------------------------------------


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}" {extra}/>'


def walls(room):
    motif = ('<path d="M20 4 Q28 12 20 20 Q12 12 20 4 Z M20 20 Q30 26 20 36 Q10 26 20 20 Z" fill="{0}"/>'
             '<circle cx="0" cy="20" r="3" fill="{0}"/><circle cx="40" cy="20" r="3" fill="{0}"/>').format(DAMASK)
    panel = room.grad("bed_dado", [(0, "#a89a7a"), (1, "#7a6e56")], x2=1, y2=1)
    return (kit.wallpaper(room, "bed_damask", WALL, motif, 0, 330, size=40, opacity=0.22)
            + kit.cornice(0, 52, "#c8bca0", shadow="#2a2418", dentil="#7a6e58")
            + kit.rail(96, 6, "#8a7a5a", "#f0e0b8")
            + rect(0, 326, kit.W, FLOOR_Y - 326, "#6e6450")
            + kit.panelled_band(344, 70, panel, dark="#3a3428", light="#e8dcc0")
            + kit.rail(326, 14, "#9a8c6c", "#f8ecc8")
            + rect(0, FLOOR_Y - 16, kit.W, 16, "#3a2a1c") + rect(0, FLOOR_Y - 16, kit.W, 2, "#b08a5a", 'opacity="0.6"'))


def west_window(room):
    x, y, w, h = 58, 118, 132, 214
    sunset = room.grad("bed_sunset", [(0, "#c87a6a"), (0.45, "#f4b070"), (0.8, "#ffd890"), (1, "#fff0c0")])
    # The sun going down behind the hills, low and bright enough to lay its shaft across the bed.
    view = (rect(x, y, w, h, sunset)
            + kit.glow(room, x + 60, y + h - 76, 90, 70, "#fff4d0", 0.9, id_="bed_sun")
            + f'<circle cx="{x + 60}" cy="{y + h - 74}" r="15" fill="#fff8e0"/>'
            + f'<ellipse cx="{x + 50}" cy="{y + h - 70}" rx="70" ry="26" fill="#ffd890" fill-opacity="0.55"/>'
            + path(f"M{x} {y + h - 62} q14 -12 26 -4 q10 -16 24 -6 q16 -10 30 2 q18 -8 30 0 q12 -6 22 2 V{y + h - 44} H{x} Z", "#6a4a48")
            + rect(x, y + h - 44, w, 44, "#d8a88a")
            + path(f"M{x + 10} {y + h - 34} h50 M{x + 30} {y + h - 22} h70 M{x + 14} {y + h - 10} h40", "none",
                   'stroke="#ffe8c0" stroke-width="2" stroke-opacity="0.7"')
            + path(f"M{x + w - 30} {y + h - 44} l-18 0 l14 -14 l-10 0 l12 -14 l-8 0 l10 -16 l10 16 l-8 0 l12 14 l-10 0 l14 14 Z",
                   "#4a3438"))
    out = [kit.glow(room, x + w / 2, y + h / 2, 260, 230, SUN, 0.45, id_="bed_window_glow"),
           kit.window(room, x, y, w, h, sky="dusk", frame="#e8dcc4", sill="#d8ccb0", cols=2, rows=3, view=view),
           kit.curtains(room, x, y, w, h, [(0, ROSE_DARK), (0.3, ROSE), (0.6, ROSE_DARK), (1, "#8a3444")],
                        tie="#e3c47c", pole="#b08a3e")]
    # The window seat and its cushion.
    out.append(rect(30, 346, 190, 40, MAHOGANY) + rect(30, 346, 190, 3, MAHOGANY_LIT))
    out.append(path("M40 346 Q40 332 60 332 H190 Q210 332 210 346 Z", "#c8b890"))
    return "".join(out)


def sunlight(room):
    """The shaft of low sun across the bed and the boards."""
    return (soft_beam(room, ((190, 140), (190, 330), (760, 620), (520, 620)), SUN, 0.4)
            + kit.glow(room, 520, 420, 240, 80, SUN, 0.25, id_="bed_pool"))


def soft_beam(room, corners, colour, strength, layers=8):
    """A shaft of light with feathered edges: nested shafts, each narrower than the last, so
    the light gathers in the middle and no hard edge shows against the wall."""
    (a, b, c, d) = corners
    top_mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    low_mid = ((c[0] + d[0]) / 2, (c[1] + d[1]) / 2)

    def toward(p, m, t):
        return (p[0] + (m[0] - p[0]) * t, p[1] + (m[1] - p[1]) * t)
    each = 1 - (1 - strength) ** (1 / layers)
    return "".join(kit.beam(room, toward(a, top_mid, t), toward(b, top_mid, t), toward(c, low_mid, t),
                            toward(d, low_mid, t), colour, each)
                   for t in (k * 0.1 for k in range(layers)))


# --- the bed --------------------------------------------------------------------


def canopy(room):
    velvet = room.grad("bed_velvet", [(0, ROSE_DARK), (0.3, ROSE), (0.55, ROSE_DARK), (0.8, "#8a3444"), (1, ROSE_DARK)],
                       x2=1, y2=0)
    out = [rect(336, 72, 368, 30, MAHOGANY) + rect(330, 66, 380, 8, MAHOGANY_LIT, 'rx="2"'),
           # The valance, scalloped with a gold fringe.
           path("M336 102 " + " ".join(f"Q{346 + i * 23} 122 {359 + i * 23} 102" for i in range(16)) + " Z", velvet),
           path("M336 102 " + " ".join(f"Q{346 + i * 23} 122 {359 + i * 23} 102" for i in range(16)),
                "none", 'stroke="#e3c47c" stroke-width="2"'),
           # The back hangings behind the headboard.
           rect(348, 104, 344, 230, room.grad("bed_back", [(0, "#4a1420"), (1, "#2a0a12")]))]
    out += [f'<path d="M{x} 106 V330" stroke="#000" stroke-width="2" opacity="0.25"/>' for x in range(364, 690, 22)]
    return "".join(out)


def headboard(room):
    wood = room.grad("bed_mahogany", [(0, MAHOGANY_LIT), (0.5, MAHOGANY), (1, MAHOGANY_DARK)])
    out = [path("M372 330 V212 Q372 176 410 172 Q470 150 520 150 Q570 150 630 172 Q668 176 668 212 V330 Z", wood),
           path("M392 320 V220 Q392 194 420 190 Q470 172 520 172 Q570 172 620 190 Q648 194 648 220 V320 Z", "none",
                'stroke="#2a0e06" stroke-width="3" opacity="0.7"'),
           f'<circle cx="520" cy="168" r="9" fill="#c8a050"/>']
    for x in (350, 690):  # the back posts
        out.append(rect(x - 7, 96, 14, 238, wood) + f'<circle cx="{x}" cy="96" r="10" fill="{MAHOGANY_LIT}"/>')
    return "".join(out)


def bedding(room):
    quilt = room.grad("bed_quilt", [(0, "#b45a66"), (1, "#7a2a3a")])
    out = [  # pillows and the bolster
        path("M384 318 Q380 290 404 288 H500 Q516 290 514 318 Z", IVORY),
        path("M526 318 Q524 290 540 288 H636 Q660 290 656 318 Z", IVORY),
        path("M392 312 Q450 300 506 312 M534 312 Q590 300 648 312", "none", 'stroke="#c8bca0" stroke-width="2"'),
        rect(376, 316, 288, 16, "#e0d4bc", 'rx="8"'),
        # the turned-down sheet and the quilt spreading toward the foot
        path("M368 330 H672 L700 346 H340 Z", "#f4ecdc"),
        path("M340 346 H700 L726 418 H314 Z", quilt),
        path("M314 418 H726 V470 Q520 482 314 470 Z", "#6a2232"),
    ]
    # quilting lines
    out += [path(f"M{fmt(340 - (y - 346) * 0.36)} {y} H{fmt(700 + (y - 346) * 0.36)}", "none",
                 'stroke="#5a1a28" stroke-width="1.2" opacity="0.6"') for y in (364, 382, 400)]
    out += [path(f"M{x} 346 L{fmt(x + (x - 520) * 0.14)} 418", "none", 'stroke="#5a1a28" stroke-width="1.2" opacity="0.6"')
            for x in range(380, 680, 50)]
    out.append(path("M314 470 Q520 482 726 470", "none", 'stroke="#e3c47c" stroke-width="3" stroke-dasharray="3 4"'))
    out.append(kit.floor_shadow(520, 484, 230, 12, 0.5))
    return "".join(out)


def foot_posts(room):
    wood = room.grad("bed_post", [(0, MAHOGANY_DARK), (0.4, MAHOGANY_LIT), (1, MAHOGANY_DARK)], x2=1, y2=0)
    drape = room.grad("bed_drape", [(0, ROSE_DARK), (0.4, ROSE), (1, ROSE_DARK)], x2=1, y2=0)
    out = []
    for x, side in ((318, -1), (722, 1)):
        # the hanging gathered back to the post with a cord
        out.append(path(f"M{x} 104 Q{x + side * 34} 200 {x + side * 6} 256 Q{x + side * 40} 330 {x + side * 30} 440 "
                        f"H{x + side * 4} V104 Z", drape))
        out.append(rect(x - 8, 96, 16, 392, wood))
        out += [rect(x - 11, y, 22, 8, MAHOGANY_LIT, 'rx="3"') for y in (150, 300, 420)]
        out.append(f'<path d="M{x - 12} 254 Q{x} 262 {x + 12} 254" stroke="#e3c47c" stroke-width="3" fill="none"/>')
    return "".join(out)


# --- the bedside and the dressing table ---------------------------------------------------


def nightstand():
    out = [kit.floor_shadow(272, 432, 60, 5, 0.5),
           rect(222, 330, 100, 10, MAHOGANY_LIT, 'rx="2"'), rect(226, 340, 92, 52, MAHOGANY),
           rect(234, 348, 76, 16, "none", f'stroke="{MAHOGANY_DARK}" stroke-width="1.6"'),
           f'<circle cx="272" cy="356" r="2.4" fill="#d8a848"/>',
           rect(226, 392, 92, 4, MAHOGANY_DARK), rect(230, 396, 8, 34, MAHOGANY), rect(306, 396, 8, 34, MAHOGANY),
           rect(232, 418, 80, 5, MAHOGANY_LIT)]
    # The diary, shut on its last page, and a carafe of water with its glass.
    out.append(rect(278, 322, 38, 8, "#3a1a14") + rect(279, 323, 36, 2, "#e8dcc0"))
    out.append(path("M228 330 Q222 316 230 308 V298 H236 V308 Q244 316 238 330 Z", "#c8dcdc", 'opacity="0.8"'))
    # A brown medicine bottle on the shelf below.
    out.append(rect(284, 398, 12, 20, "#5a3014", 'rx="2"') + rect(286, 394, 8, 5, "#e8dcc0"))
    return "".join(out)


def dressing_table(room):
    glass = room.grad("bed_mirror", [(0, "#f0d8b0"), (0.5, "#a8a090"), (1, "#5a5a58")], x2=1, y2=1)
    out = [kit.floor_shadow(880, 436, 120, 7, 0.5),
           # The swing mirror on its stand.
           rect(818, 170, 8, 170, MAHOGANY) + rect(934, 170, 8, 170, MAHOGANY),
           f'<circle cx="822" cy="168" r="6" fill="{MAHOGANY_LIT}"/><circle cx="938" cy="168" r="6" fill="{MAHOGANY_LIT}"/>',
           # The locket's fine chain looped over the right finial.
           path("M923 177 Q924 159 938 159 Q952 159 953 177", "none", 'stroke="#d8a848" stroke-width="1.6"'),
           f'<ellipse cx="880" cy="236" rx="58" ry="80" fill="{MAHOGANY}"/>',
           f'<ellipse cx="880" cy="236" rx="50" ry="72" fill="{glass}"/>',
           path("M846 196 Q860 176 884 172", "none", 'stroke="#fff" stroke-width="3" opacity="0.5"'),
           # The reflected window, a warm pane in the glass.
           rect(858, 206, 26, 40, "#ffcf90", 'opacity="0.45"'),
           path("M871 206 V246 M858 226 H884", "none", 'stroke="#e8dcc4" stroke-width="2" opacity="0.5"'),
           path("M852 200 Q856 226 852 252 L858 252 Q862 226 858 200 Z", "#8a3444", 'opacity="0.45"'),
           # The table, its lace runner and drawers.
           rect(774, 332, 212, 12, MAHOGANY_LIT, 'rx="2"'), rect(780, 344, 200, 48, MAHOGANY),
           path("M796 332 H966 L962 352 Q954 346 946 352 Q938 346 930 352 Q922 346 914 352 Q906 346 898 352 Q890 346 882 352 "
                "Q874 346 866 352 Q858 346 850 352 Q842 346 834 352 Q826 346 818 352 Q810 346 802 352 Z", "#e8e4dc"),
           rect(790, 360, 80, 24, "none", f'stroke="{MAHOGANY_DARK}" stroke-width="1.6"'),
           rect(890, 360, 80, 24, "none", f'stroke="{MAHOGANY_DARK}" stroke-width="1.6"'),
           f'<circle cx="830" cy="372" r="2.4" fill="#d8a848"/><circle cx="930" cy="372" r="2.4" fill="#d8a848"/>',
           rect(784, 392, 10, 40, MAHOGANY), rect(966, 392, 10, 40, MAHOGANY)]
    # A rose velvet tray on the runner for her pins and powder puff.
    out.append(ellipse(886, 327, 32, 9, "#7a2a3a") + path("M856 325 Q886 316 916 325", "none",
                                                          'stroke="#a84a5a" stroke-width="1.2"'))
    # A silver-backed brush, a comb and a powder bowl on the runner.
    out.append(rect(836, 324, 28, 7, "#b8b8c0", 'rx="3"') + rect(812, 326, 24, 3, "#8a8a92"))
    out.append(path("M956 330 h22 v-3 h-22 Z", "#6a4a2a") + "".join(rect(958 + i * 3, 322, 1.4, 6, "#6a4a2a") for i in range(7)))
    # The stool tucked under it.
    out.append(path("M840 404 Q880 396 920 404 V414 H840 Z", "#8a3444") + rect(846, 414, 6, 18, MAHOGANY)
               + rect(908, 414, 6, 18, MAHOGANY))
    return "".join(out)


def wall_things(room):
    """Pictures, a sconce, the bell pull and a wall shelf with the little clock."""
    out = [kit.brass_hook(938, 166, 8),  # the locket's hook on the mirror post
           kit.picture_frame(236, 150, 62, 80, "#b08a3e", "#2a2a20", portrait()),
           kit.picture_frame(752, 120, 46, 60, "#b08a3e", "#c8b89a",
                             '<rect x="758" y="126" width="34" height="22" fill="#d8c8a8"/>'
                             '<path d="M758 160 Q770 146 792 154 V174 H758 Z" fill="#7a9a6a"/>'
                             '<path d="M758 166 Q776 158 792 164 V174 H758 Z" fill="#5a7a4a"/>'
                             '<path d="M782 158 V146" stroke="#4a3a2a" stroke-width="1.6"/><circle cx="782" cy="142" r="6" fill="#4a6a3a"/>'
                             '<circle cx="766" cy="134" r="3" fill="#f0d8a8"/>'),
           # the bell pull beside the bed, tasselled
           rect(728, 110, 10, 180, "#8a3444") + "".join(rect(729, y, 8, 3, "#e3c47c") for y in range(120, 290, 20))
           + path("M726 290 h14 l4 22 h-22 Z", "#e3c47c"),
           # the brass hook on the mirror's post the locket hangs from by its chain
           kit.brass_hook(938, 160, 6, "#d8a848")
           + path("M938 166 L934 176 M938 166 L942 176", "none", 'stroke="#e3c47c" stroke-width="1.1"'),
           # a sconce, unlit at this hour
           path("M960 170 q10 -4 20 0 v10 h-20 Z", "#b08a3e") + rect(966, 146, 8, 24, "#f4ecd8", 'rx="1"'),
           # the wall shelf by the window
           kit.shelf(220, 250, 96, MAHOGANY, MAHOGANY_LIT),
           # a copper warming pan hung on the wall beyond the bed, on its own peg below the picture
           '<g transform="translate(0 16)">' + path("M764 188 L768 250", "none", 'stroke="#4a2a18" stroke-width="5" stroke-linecap="round"')
           + '<ellipse cx="770" cy="268" rx="20" ry="17" fill="#a8582a"/><ellipse cx="766" cy="264" rx="11" ry="8" fill="#e89a5a" fill-opacity="0.6"/>'
           # its leather loop over a brass peg in the wall
           + path("M760 192 Q756 178 764 176 Q772 178 768 192", "none", 'stroke="#3a1e10" stroke-width="2"')
           + '<circle cx="764" cy="178" r="4.5" fill="#b08a3e"/><circle cx="763" cy="177" r="2" fill="#f0d088"/></g>',
           # a sampler worked by the lady as a girl
           kit.picture_frame(176, 80, 40, 30, "#b08a3e", "#e8dcc0",
                             '<rect x="181" y="85" width="30" height="20" fill="none" stroke="#5a7a5a" stroke-width="1" stroke-dasharray="1.5 1.5"/>'
                             '<path d="M188 102 V95 L193 90 L198 95 V102 Z" fill="#8a3444"/><rect x="191.5" y="97" width="3" height="5" fill="#e8dcc0"/>'
                             '<path d="M204 94 q-2 -3 -4 0 q-2 -3 -4 0 q0 3 4 6 q4 -3 4 -6 Z" fill="#b85a68"/>')]
    return "".join(out)


def portrait():
    """The late Lady Bramble in oils: dark hair dressed high, a pale face turned a little to
    the window, a blue gown and a string of pearls, against a brown ground."""
    return (ellipse(267, 190, 24, 34, "#4a3a28", 'fill-opacity="0.6"')
            + path("M242 230 Q246 206 267 204 Q288 206 292 230 Z", "#2a4a6a")
            + path("M258 206 Q267 214 276 206", "none", 'stroke="#f0e8d8" stroke-width="1.6" stroke-dasharray="1.6 1"')
            + rect(263, 196, 8, 10, "#d8b894")
            + ellipse(267, 184, 10, 13, "#e8c8a4")
            + path("M256 184 Q254 164 267 164 Q282 164 278 186 Q276 172 267 172 Q258 172 256 184 Z", "#2a1a10")
            + ellipse(267, 162, 7, 5, "#2a1a10")
            + ellipse(263, 183, 1.3, 1, "#3a2418") + ellipse(271, 183, 1.3, 1, "#3a2418")
            + path("M264 191 Q267 193 270 191", "none", 'stroke="#a0504a" stroke-width="1.2"')
            + ellipse(262, 188, 2.4, 1.6, "#e89a8a", 'fill-opacity="0.45"')
            + ellipse(272, 188, 2.4, 1.6, "#e89a8a", 'fill-opacity="0.45"'))


def bud_vase():
    """A little glass bud vase for the tulip on the wall shelf."""
    return (path("M4 18 Q0 10 5 6 V1 H11 V6 Q16 10 12 18 Z", "#8ab0b8", 'fill-opacity="0.9"')
            + path("M5 16 Q3 10 6 7", "none", 'stroke="#f4fbff" stroke-width="1" stroke-opacity="0.8"')
            + rect(4, 0, 8, 2, "#6a9098"))


def trunk_and_boxes():
    """A travelling trunk and a hatbox stood before the dressing table."""
    out = [kit.floor_shadow(940, 504, 84, 6, 0.55),
           rect(872, 440, 140, 62, "#4a2e1c", 'rx="4"'), rect(872, 440, 140, 6, "#a87a4e", 'rx="3"'),
           rect(872, 440, 140, 1.6, "#e8b878", 'opacity="0.7"'),  # its lid catching the candle
           rect(872, 466, 140, 4, "#2a1a10"), rect(900, 440, 8, 62, "#b08a3e"), rect(976, 440, 8, 62, "#b08a3e"),
           rect(934, 458, 16, 12, "#b08a3e", 'rx="2"')]
    out.append(kit.floor_shadow(806, 500, 36, 4, 0.5) + rect(774, 466, 64, 34, "#d8c8b0", 'rx="4"')
               + f'<ellipse cx="806" cy="466" rx="32" ry="6" fill="#e8dcc8"/>'
               + rect(774, 478, 64, 5, "#5a7a8a"))
    return "".join(out)


def sheepskin(cx, cy, rx, ry):
    """A sheepskin laid flat on the boards: a shaggy edge all round, the fleece paler on top."""
    def shaggy(scale, n=44):
        pts = []
        for i in range(n):
            a = 2 * math.pi * i / n
            r = scale * (1.0 if i % 2 else 0.9)
            pts.append(f"{cx + rx * r * math.cos(a):.1f},{cy + ry * r * math.sin(a):.1f}")
        return " ".join(pts)
    tufts = "".join(path(f"M{cx + dx} {cy + dy} q3 -2 6 0", "none", 'stroke="#c8bca4" stroke-width="1.2"')
                    for dx, dy in ((-34, -2), (-14, 3), (6, -3), (24, 2), (-24, 5), (14, -6)))
    return (kit.floor_shadow(cx, cy + 3, rx, 4, 0.35) + f'<polygon points="{shaggy(1.0)}" fill="#cfc1a6"/>'
            + f'<polygon points="{shaggy(0.82)}" fill="#eee4d0"/>' + tufts)


def bedside():
    """A fur mat by the bed, books on the nightstand's shelf, a washstand with jug and basin."""
    return (sheepskin(280, 471, 58, 11)
            + rect(234, 398, 12, 16, "#2a3a5a") + rect(247, 400, 10, 14, "#6a1a1a") + rect(258, 402, 11, 12, "#3a4a2a")
            + kit.cast_shadow(room_ref[0], 1006, 1024, 430, 40, 10, 0.4)
            + rect(1006, 330, 18, 100, MAHOGANY) + '<ellipse cx="1018" cy="326" rx="20" ry="6" fill="#e8e4dc"/>'
            + path("M1010 320 Q1004 300 1012 292 L1016 282 H1024 V320 Z", "#e8e4dc"))


def bed_dressing():
    """The throw folded at the foot, the cushions, the bolster's tassels."""
    return (path("M330 396 H710 L716 414 H324 Z", "#d8c8a0") + path("M330 396 H710", "none", 'stroke="#f4ecd8" stroke-width="2"')
            + path("M404 328 Q400 312 420 310 H470 Q486 312 482 330 Z", "#7a8a6a"))


def floor(room):
    boards = room.grad("bed_boards", [(0, "#3a2214"), (1, "#6a4228")])
    return (kit.floorboards(FLOOR_Y, boards, seam="#1e1008", rows=(450, 474, 502, 534, 570, 610), seed=19)
            + kit.rug(486, 617.2, (250, 800), (160, 900), "#9a7434", "#e3c47c", "#2a3a5a")
            + f'<ellipse cx="525" cy="566" rx="170" ry="34" fill="#2a3a5a" opacity="0.7"/>'
            + f'<ellipse cx="525" cy="566" rx="120" ry="22" fill="none" stroke="#e3c47c" stroke-width="3" opacity="0.7"/>')


def more_props():
    """A bell-pull by the bed, a chamber pot under it, books left on the boards, a footstool
    before the chair and a paisley shawl thrown over the trunk."""
    pull = (rect(803, 104, 8, 176, "#7a1e2a") + "".join(rect(804, y, 6, 3, "#d8a848") for y in range(114, 276, 14))
            + ellipse(807, 288, 6, 9, "#d8a848") + path("M803 296 l4 14 l4 -14 Z", "#b08a3e"))
    pot = (kit.floor_shadow(474, 500, 24, 3, 0.5) + path("M454 482 Q452 500 474 500 Q496 500 494 482 Z", "#e8e4dc")
           + ellipse(474, 482, 21, 4, "#f4f0e8") + path("M456 488 Q474 494 492 488", "none", 'stroke="#5a7aa8" stroke-width="1.5"'))
    books = (kit.floor_shadow(214, 504, 26, 3, 0.5) + rect(194, 488, 40, 8, "#2a3a5a") + rect(198, 480, 36, 8, "#6a1a1a")
             + rect(196, 474, 32, 6, "#3a4a2a") + rect(194, 488, 40, 1.5, "#d8a848"))
    stool = (kit.floor_shadow(100, 512, 44, 4, 0.5) + rect(64, 496, 8, 14, MAHOGANY) + rect(128, 496, 8, 14, MAHOGANY)
             + path("M58 498 Q56 482 70 480 H130 Q144 482 142 498 Z", "#7a2a3a")
             + "".join(ellipse(x, 488, 1.6, 1.6, "#d8a848") for x in range(74, 130, 12)))
    shawl = (path("M884 440 H960 L952 474 Q936 480 926 470 Q912 482 900 472 Q888 478 882 466 Z", "#3a5a4a")
             + "".join(ellipse(x, 452, 5, 4, "#c8a050", 'opacity="0.7"') for x in (896, 916, 936))
             + "".join(path(f"M{x} 472 v6", "none", 'stroke="#c8a050" stroke-width="1"') for x in range(886, 952, 5)))
    return pull + pot + books + stool + shawl


def gold_cushion():
    """The gold cushion propped before the pillows, its corners tasselled."""
    return (path("M4 21 Q0 3 20 1 H66 Q84 3 80 21 Z", "#c8a050")
            + path("M12 6 Q42 2 72 6", "none", 'stroke="#e8c878" stroke-width="1.6" opacity="0.8"')
            + path("M6 19 Q42 15 78 19", "none", 'stroke="#8a6a2a" stroke-width="1.4" opacity="0.7"')
            + "".join(ellipse(x, 20, 2.4, 2.4, "#8a6a2a") for x in (4, 80)))


def handkerchief():
    """A lace handkerchief folded on the dressing table, the safety pin's coil under its corner."""
    return (path("M2 13 Q3 7 11 3 H41 Q45 7 41 13 Z", "#ece6da")
            + path("M11 3 L24 13 H41 Q45 7 41 3 Z", "#ddd3c2")  # the folded-back half, in its own shade
            + path("M3 12.5 H40", "none", 'stroke="#f8f4ec" stroke-width="1.2" stroke-dasharray="1 1.5"')
            + ellipse(16, 9, 2.2, 1.4, "#c86a7a") + ellipse(16, 9, 0.8, 0.6, "#f4d870"))


def dusk_corner():
    """The candle's pool ends before the trunk: the near corner sinks into the room's dusk."""
    shade = room_ref[0].rgrad("bed_corner_dusk", [(0, "#0a0a06", 0.32), (0.6, "#0a0a06", 0.22), (1, "#0a0a06", 0)],
                              cx=0.75, cy=0.8, r=0.75)
    return rect(0, 0, 170, 120, shade)


def hatbox_lid():
    """The hatbox's deep lid, its rim over the box's ribbon; in the dusk by the bed."""
    return (rect(2, 6, 64, 12, "#57524a", 'rx="3"') + ellipse(34, 6, 32, 6, "#5e5a51")
            + rect(2, 15, 64, 3, "#45403a", 'rx="1.5"'))

def casket():
    """A little rosewood jewel casket with brass corners, on the dressing stool."""
    return (rect(1, 5, 32, 17, "#5a2a1a", 'rx="2"') + rect(0, 2, 34, 6, "#7a3a24", 'rx="2"')
            + rect(0, 2, 34, 1.5, "#b07a50") + rect(14, 10, 6, 5, "#d8a848", 'rx="1"')
            + "".join(rect(x, y, 4, 4, "#d8a848") for x, y in ((0, 2), (30, 2), (1, 18), (29, 18))))


room_ref = []


def bedroom():
    room = kit.Room(19)
    room_ref.append(room)
    room.back(walls(room), west_window(room), wall_things(room))
    room.furniture(floor(room), canopy(room), headboard(room), bedding(room), bed_dressing(), foot_posts(room),
                   nightstand(), bedside(), dressing_table(room), trunk_and_boxes(), more_props(), sunlight(room))
    room.front(kit.side_dark(room, 700, kit.W, "#0a0a06", 0.16), kit.shade(room, "#0a0a06", 0.6, cx=0.2, cy=0.45),
               # the one candle lit on the dressing table, a small warm pool in the dusk
               kit.glow(room, 970, 292, 70, 56, "#ffc870", 0.3, id_="bed_candleglow"))
    room.piece("footboard", 400, 70, footboard(room))
    room.piece("chair", 130, 150, chair(room))
    room.piece("atomiser", 34, 54, atomiser())
    room.piece("lamp", 44, 78, lamp())
    room.piece("slippers", 90, 36, slippers())
    room.piece("drape", 40, 90, drape(room))
    room.piece("casket", 34, 24, casket())
    room.piece("handkerchief", 46, 14, handkerchief())
    room.piece("dusk_corner", 170, 120, dusk_corner())
    room.piece("hatbox_lid", 68, 20, hatbox_lid())
    room.piece("cushion", 84, 23, gold_cushion())
    room.piece("budvase", 16, 18, bud_vase())
    room.write()


# --- foreground pieces --------------------------------------------------------------


def footboard(room):
    wood = room.grad("bed_footboard", [(0, MAHOGANY_LIT), (0.6, MAHOGANY), (1, MAHOGANY_DARK)])
    return (path("M10 70 V24 Q10 12 30 10 Q200 -4 370 10 Q390 12 390 24 V70 Z", wood)
            + path("M34 60 V30 Q200 18 366 30 V60 Z", "none", f'stroke="{MAHOGANY_DARK}" stroke-width="2.4" opacity="0.8"')
            + '<circle cx="200" cy="38" r="7" fill="#c8a050"/>')


def chair(room):
    """A slipper chair in the near corner, a shawl thrown over its back."""
    seat = room.grad("bed_chair", [(0, "#8a3a48"), (1, "#4a1422")])
    return (path("M14 150 V60 Q14 8 64 6 Q114 8 114 60 V150 Z", seat)
            + path("M24 70 Q24 22 64 18 Q104 22 104 70", "none", 'stroke="#e3c47c" stroke-width="2" stroke-dasharray="2 5"')
            + path("M4 40 Q60 22 126 44 Q128 70 118 96 Q96 88 68 112 Q40 88 10 96 Q0 70 4 40 Z", "#d8c8a0")
            + path("M30 44 Q40 70 34 96 M64 36 Q70 74 68 108 M98 42 Q96 70 102 92", "none",
                   'stroke="#b8a480" stroke-width="2"')
            + path("M10 96 Q40 88 68 112 Q96 88 118 96", "none", 'stroke="#8a3444" stroke-width="3"')
            + "".join(f'<path d="M{fmt(x)} {fmt(96 + abs(68 - x) * -0.2 + 12)} v8" stroke="#c8b890" stroke-width="1.5"/>'
                      for x in range(14, 120, 7)))


def atomiser():
    return ('<path d="M6 54 Q0 34 10 24 H24 Q34 34 28 54 Z" fill="#b8d0c8" opacity="0.95"/>'
            '<rect x="13" y="14" width="8" height="10" fill="#e3c47c"/>'
            '<path d="M21 18 Q30 16 30 6" stroke="#6a3444" stroke-width="2" fill="none"/><circle cx="30" cy="6" r="5" fill="#8a3444"/>'
            '<path d="M10 34 Q8 44 12 50" stroke="#fff" stroke-width="2" fill="none" opacity="0.6"/>')


def lamp():
    """A little oil lamp on the nightstand, its glass chimney cold."""
    return ('<path d="M8 78 Q8 66 22 64 Q36 66 36 78 Z" fill="#b08a3e"/>'
            '<path d="M12 64 Q4 50 14 40 H30 Q40 50 32 64 Z" fill="#c89a4a"/>'
            '<rect x="16" y="34" width="12" height="6" fill="#8a6a2a"/>'
            '<path d="M16 34 Q12 18 18 4 H26 Q32 18 28 34 Z" fill="#e8f0f0" opacity="0.75"/>'
            '<path d="M18 30 Q16 18 20 8" stroke="#fff" stroke-width="1.6" fill="none"/>')


def slippers():
    return ('<path d="M4 34 Q0 20 14 16 Q30 12 40 22 Q44 30 38 34 Z" fill="#6a2a3a"/>'
            '<path d="M46 30 Q44 14 60 12 Q78 10 86 22 Q88 30 82 32 Z" fill="#7a3444"/>'
            '<path d="M8 22 Q20 14 32 20 M52 18 Q66 10 78 18" stroke="#e3c47c" stroke-width="2" fill="none"/>')


def drape(room):
    """A fold of the bed hanging where it gathers at the foot post."""
    return path("M2 0 Q30 20 24 46 Q18 70 36 90 H10 Q0 60 6 40 Q10 20 2 0 Z",
                room.grad("bed_drape", [(0, ROSE_DARK), (0.4, ROSE), (1, ROSE_DARK)], x2=1, y2=0))


if __name__ == "__main__":
    bedroom()
