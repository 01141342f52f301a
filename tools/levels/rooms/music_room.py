#!/usr/bin/env python3
"""Draws level 14's room, the music room of Bramble Manor at dusk: a grand piano with its lid
up, lit by the candelabra standing on it, a gilt harp, a birdcage, the music cabinet and a
tea table; and its foreground pieces: python3 tools/levels/rooms/music_room.py."""
import math
import random

import kit
from kit import ellipse, fmt, rect

GILT = [(0, "#fff0b0"), (0.3, "#c8962e"), (0.7, "#8a5a14"), (1, "#e0b850")]
EBONY = [(0, "#2c2630"), (0.5, "#14111a"), (1, "#060508")]
CANDLE = "#ffc46a"
FLOOR_Y = 420


def walls(room):
    """Green damask above a walnut dado, a cream cornice, dusk in the window."""
    motif = ('<path d="M20 4 Q28 12 20 20 Q12 12 20 4 Z M20 20 Q30 26 20 36 Q10 26 20 20 Z" fill="#9aa86a"/>'
             '<circle cx="0" cy="20" r="3" fill="#9aa86a"/><circle cx="40" cy="20" r="3" fill="#9aa86a"/>')
    wood = room.grad("m_walnut", [(0, "#4a2c18"), (1, "#2a160a")])
    return (kit.wallpaper(room, "m_damask", "#323a28", motif, 0, FLOOR_Y, 40, 0.28)
            + kit.cornice(0, 52, room.grad("m_cornice", [(0, "#3a3426"), (0.6, "#cfc09a"), (0.85, "#f0e6c8"), (1, "#6a5a3a")]),
                          dentil="#5a4a2a")
            + rect(0, 320, kit.W, FLOOR_Y - 320, wood)
            + kit.panelled_band(330, 76, room.grad("m_panel", [(0, "#5a3620"), (1, "#3a1e0e")], x2=1, y2=1))
            + kit.rail(316, 10, "#5e3b25", "#c89a60"))


def dusk_window(room):
    x, y, w, h = 436, 92, 132, 224
    view = (f'<circle cx="{x+40}" cy="{y+h-70}" r="16" fill="#ffd9a0" opacity="0.9"/>'
            f'<path d="M{x} {y+h-34} Q{x+30} {y+h-60} {x+60} {y+h-40} T{x+w} {y+h-48} V{y+h} H{x} Z" fill="#2a1a2a"/>'
            f'<path d="M{x+90} {y+h-44} l7 -34 l7 34 Z M{x+16} {y+h-40} l5 -20 l5 20 Z" fill="#2a1a2a"/>')
    return (kit.window(room, x, y, w, h, sky="dusk", frame="#2a1408", sill="#6a4024", cols=2, rows=4, view=view)
            # a deep walnut sill board, its top edge catching the candles, wide enough for a bird to stand on
            + rect(x - 8, y + h - 2, w + 16, 10, "#7a4a28", 'rx="1.5"') + rect(x - 8, y + h - 2, w + 16, 3, "#e0a868")
            + rect(x - 6, y + h + 7, w + 12, 3, "#000", 'opacity="0.3"')
            + kit.curtains(room, x, y, w, h - 10, [(0, "#1a2a14"), (0.3, "#4a6a34"), (0.55, "#26381c"), (0.8, "#5a7a3e"), (1, "#1a2a14")],
                           tie="#d8a848", pole=room.grad("m_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)))


def portrait(room):
    canvas = ('<rect x="688" y="96" width="116" height="82" fill="#3a3020"/>'
              '<ellipse cx="746" cy="126" rx="13" ry="16" fill="#c89a78"/>'
              '<path d="M722 178 Q724 150 746 146 Q768 150 770 178 Z" fill="#1a1410"/>'
              '<path d="M733 122 Q734 104 746 104 Q760 104 760 122 Q752 112 746 114 Q738 112 733 122 Z" fill="#e8e0d0"/>'
              # The composer's face: brows, eyes, nose, mouth, and his white stock.
              '<path d="M738 121 q3 -2 6 0 M748 121 q3 -2 6 0" stroke="#5a3a24" stroke-width="1.2" fill="none"/>'
              '<circle cx="741" cy="124.5" r="1.3" fill="#2a1a10"/><circle cx="751" cy="124.5" r="1.3" fill="#2a1a10"/>'
              '<path d="M746 125 L744 131 H747" stroke="#9a6a50" stroke-width="1" fill="none"/>'
              '<path d="M742 135 Q746 137 750 135" stroke="#7a3a30" stroke-width="1.2" fill="none"/>'
              '<path d="M738 138 Q746 144 754 138" stroke="#a07858" stroke-width="1" fill="none" opacity="0.6"/>'
              '<path d="M738 146 L746 160 L754 146 Q746 150 738 146 Z" fill="#f0e8d8"/>')
    return kit.picture_frame(680, 88, 132, 98, room.grad("m_gilt", GILT, x2=1, y2=1), "#2a2418", canvas)


def cabinet(room):
    """The music cabinet: sheet music, books, a cupboard below."""
    wood = "#3a1e0e"
    out = [kit.bookcase(32, 120, 208, FLOOR_Y, [200, 280, 350], wood, back="#1a0c06", edge="#8a5a34", fill_books=False)]
    out.append(kit.books(32, 110, 200, 72, seed=41))
    out.append(kit.books(120, 208, 280, 72, seed=42))
    out.append(kit.books(96, 150, 350, 62, seed=43))
    # Bundles of sheet music lying flat.
    for i, (x, y) in enumerate([(36, 346), (36, 340), (40, 334), (150, 272), (150, 266)]):
        out.append(rect(x, y, 56 if x < 100 else 52, 5, ["#ecdfc2", "#d3bd8f", "#e8d8b0"][i % 3], 'rx="1"'))
    # Cupboard doors under the shelves.
    out.append(rect(36, 360, 80, 50, "#4a2814") + rect(120, 360, 84, 50, "#4a2814"))
    out.append('<circle cx="112" cy="385" r="2.5" fill="#d8a848"/><circle cx="124" cy="385" r="2.5" fill="#d8a848"/>')
    return "".join(out)


def harp_neck_y(x):
    """The height of the underside of the harp's neck above x, where its strings are tied."""
    points = ((262, 180), (270, 177), (292, 187), (312, 212), (334, 255))
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        if x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return points[-1][1]


def harp(room):
    """The concert harp by the cabinet, each string tied from the neck down to the soundboard."""
    gilt = room.grad("m_gilt_v", GILT, x2=1, y2=0)
    strings = "".join(f'<path d="M{x} {fmt(harp_neck_y(x) - 3)} L{x} {fmt(414 - (x - 262) * 160 / 72 + 3)}" '
                      f'stroke="#f0e6c8" stroke-width="0.9" opacity="0.75"/>' for x in range(268, 330, 6))
    return ('<path d="M240 150 Q300 124 330 196 Q336 222 322 262 L332 412 H256 Z" fill="#1a0c06" opacity="0.12"/>'
            + strings
            + f'<path d="M252 414 L262 160 Q264 144 276 144 Q298 150 310 180 Q322 206 330 230 L340 250 L334 256 Q312 212 292 186 Q276 170 270 176 L262 414 Z" fill="{gilt}"/>'
            + f'<path d="M248 414 H330 L324 404 H254 Z" fill="{gilt}"/>'
            + f'<path d="M262 414 L334 254 L342 258 L276 414 Z" fill="#6a4410"/>'
            + '<circle cx="262" cy="152" r="9" fill="#e0b850"/>'
            + kit.floor_shadow(292, 418, 50, 5))


def birdcage(room):
    """A brass stand with the cage's dome and base; the bars are a foreground piece."""
    brass = room.grad("m_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    return (rect(392, 150, 5, 270, brass) + f'<path d="M372 422 L394 404 L416 422" stroke="#8a5a14" stroke-width="5" fill="none"/>'
            + f'<path d="M394 150 Q394 134 380 134" stroke="#b08a3e" stroke-width="3" fill="none"/>'
            + '<path d="M354 206 Q354 154 380 150 Q406 154 406 206 Z" fill="#2a3a2a" opacity="0.45"/>'
            + rect(348, 244, 64, 8, brass, 'rx="3"') + rect(352, 252, 56, 5, "#6a4410", 'rx="2"')
            + kit.floor_shadow(394, 422, 26, 3))


def piano(room):
    """The grand piano in profile: keyboard to the left, lid propped open, three legs."""
    ebony = room.grad("m_ebony", EBONY)
    lid = room.grad("m_lid", [(0, "#3a3440"), (0.6, "#1a1620"), (1, "#0a0a0e")], x2=1, y2=1)
    # The keyboard runs along the case's front, between its two cheeks, over the key slip.
    left, right, top, white_w = 606, 778, 342, 5
    whites = int((right - left) / white_w)
    keys = (rect(left, top, right - left, 16, "#f4ecd8")
            + "".join(f'<path d="M{left + i * white_w} {top} V{top + 16}" stroke="#8a8070" stroke-width="0.6"/>'
                      for i in range(1, whites))
            + "".join(rect(left + i * white_w + 3.3, top, 3.2, 9.5, "#1a1410")
                      for i in range(whites - 1) if i % 7 not in (2, 6))
            + rect(left, top, right - left, 2, "#6a5a48", 'opacity="0.6"'))
    return (kit.floor_shadow(740, 444, 170, 9, 0.45)
            # The lid, propped on its stick.
            + f'<path d="M640 326 L884 326 Q904 290 868 196 Q790 238 700 300 Z" fill="{lid}"/>'
            + '<path d="M868 196 Q790 238 700 300" stroke="#6a6070" stroke-width="2" fill="none" opacity="0.7"/>'
            + '<path d="M772 326 L812 238" stroke="#c8a050" stroke-width="3.5"/><circle cx="812" cy="238" r="3" fill="#e3c47c"/>'
            # The case and its rim.
            + f'<path d="M596 328 H880 Q912 330 912 352 Q912 372 880 374 H596 Z" fill="{ebony}"/>'
            + '<path d="M596 330 H880" stroke="#8a8090" stroke-width="1.6" opacity="0.8"/>'
            # The keyboard and the music desk.
            + keys + rect(left - 2, top + 16, right - left + 4, 5, "#0a0a0e")
            + rect(left - 7, top - 4, 7, 25, "#1e1a22", 'rx="1.5"') + rect(right, top - 4, 7, 25, "#1e1a22", 'rx="1.5"')
            + rect(left - 7, top - 4, 7, 1.5, "#8a8090") + rect(right, top - 4, 7, 1.5, "#8a8090")
            + f'<path d="M606 326 L618 284 H662 L650 326 Z" fill="{ebony}"/>'
            + '<path d="M620 288 H660" stroke="#5a5060" stroke-width="1.5"/>'
            # Legs and the pedal lyre.
            + "".join(f'<path d="M{x} 372 h14 l-3 66 h-8 Z" fill="{ebony}"/>' + rect(x + 1, 436, 12, 5, "#b08a3e", 'rx="2"')
                      for x in (606, 860))
            + f'<path d="M644 372 h10 l-2 54 h-6 Z M664 372 h10 l-2 54 h-6 Z" fill="{ebony}"/>'
            + rect(638, 424, 44, 5, "#b08a3e", 'rx="2"'))


def candelabra(room):
    """Three candles on the piano's closed front: the room's light."""
    brass = room.grad("m_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    out = [f'<path d="M690 326 Q690 316 700 314 Q710 316 710 326 Z" fill="{brass}"/>',
           rect(698, 282, 4, 34, brass),
           f'<path d="M676 282 Q676 294 700 294 Q724 294 724 282" stroke="#d8a848" stroke-width="3" fill="none"/>']
    for cx, base in ((676, 282), (700, 272), (724, 282)):
        out.append(kit.candle(room, cx, base, height=24, holder=brass))
    return "".join(out)


def bench(room):
    top = room.grad("m_bench", [(0, "#5a1a24"), (1, "#2e0a10")])
    return (rect(528, 384, 66, 12, top, 'rx="4"') + rect(530, 396, 62, 10, "#1a1014")
            + rect(532, 406, 6, 32, "#14111a") + rect(584, 406, 6, 32, "#14111a")
            + kit.floor_shadow(561, 440, 38, 4))


def door(room):
    """The door to the hall, painted a stone grey with gilt lines, as the room's woodwork was."""
    paint = room.grad("m_door", [(0, "#dad4c2"), (1, "#aca490")], x2=1, y2=1)
    gilt = "".join(f'<rect x="{x}" y="{y}" width="56" height="{h}" fill="none" stroke="#b08a3e" stroke-width="1.5"/>'
                   for x, y, h in ((934, 126, 118), (934, 268, 126)))
    architrave = (rect(902, 92, 120, FLOOR_Y - 92, "#e8dcc0") + rect(902, 92, 120, 4, "#fff4dc")
                  + rect(906, 98, 4, FLOOR_Y - 98, "#b8a880") + rect(1014, 98, 4, FLOOR_Y - 98, "#b8a880"))
    return (architrave + rect(914, 104, 96, FLOOR_Y - 104, "#a89a78")
            + rect(920, 110, 84, FLOOR_Y - 110, paint)
            + kit.raised_panel(928, 120, 68, 130, "#c4beac", dark="#827e6c", light="#ece8da")
            + kit.raised_panel(928, 262, 68, 140, "#d0c4a4", dark="#8a7a58", light="#f4ecd8") + gilt
            + '<circle cx="992" cy="266" r="4" fill="#b08a3e"/>'
            + rect(902, 92, 120, FLOOR_Y - 92, "#2a1a0e", 'opacity="0.32"')
            # the nail in the door's top rail the lucky horseshoe hangs from
            + '<circle cx="962" cy="134" r="3.2" fill="#3a2a1a"/><circle cx="961" cy="133" r="1.2" fill="#b8a880"/>'
            + '<path d="M963 137 l3 4" stroke="#000" stroke-width="2" stroke-opacity="0.25"/>')


def warrior_bronze(room):
    """Two brass wall hooks between the portrait and the door, on which an old spear hangs
    steeply, point up, the way an arms trophy is hung."""
    hooks = "".join(f'<circle cx="{x}" cy="{y}" r="2.8" fill="#c8a060" stroke="#5c3f14" stroke-width="0.8"/>'
                    f'<path d="M{x} {y} v7 q0 4 5 2 l1 -4" stroke="#8a6a3a" stroke-width="2.4" fill="none"/>'
                    for x, y in ((861, 101), (846, 142)))
    return hooks + '<path d="M862 112 l4 3 M847 153 l4 3" stroke="#000" stroke-width="2" stroke-opacity="0.2"/>'


def stick_stand(room):
    """Where the stick stand by the door stands (the stand itself is a foreground piece)."""
    return kit.cast_shadow(room, 918, 958, 424, 40, 6, 0.4)


def tea_table(room):
    top = room.grad("m_tea", [(0, "#8a5a34"), (1, "#4a2814")])
    cloth = room.grad("m_cloth", [(0, "#f0e6d0"), (1, "#c8b890")])
    return (kit.floor_shadow(150, 502, 110, 8, 0.4)
            + f'<ellipse cx="150" cy="442" rx="106" ry="14" fill="{top}"/>'
            + f'<path d="M48 440 Q150 462 252 440 L246 462 Q150 482 54 462 Z" fill="{cloth}"/>'
            + '<path d="M54 462 Q150 482 246 462" stroke="#d8a848" stroke-width="2" fill="none" stroke-dasharray="3 4"/>'
            # three turned legs below the cloth: the back one in the cloth's shade, two splayed to their pad feet
            + '<path d="M143 474 Q147 486 142 497 H156 Q151 486 155 474 Z" fill="#4a2814"/>' + ellipse_px(149, 498, 8, 2.5, "#2a160a")
            + "".join(f'<path d="M{x} 466 Q{x + 4 * d} 484 {x + 8 * d} 500 h{6 * d} Q{x + 4 * d} 484 {x + 6 * d} 466 Z" '
                      f'fill="#8a5a34"/>' + ellipse_px(x + 10 * d, 501, 6, 2.5, "#4a2814") for x, d in ((80, -1), (214, 1))))


def ellipse_px(cx, cy, rx, ry, fill):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"/>'


def violin_case(room):
    """A violin case set open on the rug, just long enough for its fiddle: brown leather,
    broad at the body end and narrow at the neck, its lid up on the hinge behind."""
    lining = room.grad("m_lining", [(0, "#4a7a32"), (1, "#16280c")])
    leather = room.grad("m_case", [(0, "#7a4a2a"), (1, "#3a2212")])
    shell = "M396 420 Q396 398 416 398 H440 Q456 402 472 406 Q482 420 472 434 Q456 438 440 442 H416 Q396 442 396 420 Z"
    lid = "M398 402 Q396 378 416 376 H440 Q456 380 472 384 Q478 394 472 406 Z"
    return (kit.cast_shadow(room, 396, 478, 444, -30, 5, 0.45)
            + f'<path d="{lid}" fill="{leather}"/>'
            + f'<path d="{lid}" fill="{room.grad("m_lid_lining", [(0, "#7a9a4a"), (1, "#2e4a1a")])}" '
            'transform="translate(436 391) scale(0.84 0.78) translate(-436 -391)"/>'
            + '<path d="M400 402 Q436 396 472 406" stroke="#d8a848" stroke-width="1.6" fill="none"/>'
            + f'<path d="{shell}" fill="{leather}"/>'
            + f'<path d="{shell}" fill="{lining}" transform="translate(436 420) scale(0.9 0.84) translate(-436 -420)"/>'
            # the plush hollow shaped to the fiddle's body and neck, and the lid's pocket for rosin and strings
            + '<path d="M404 420 Q404 408 414 408 Q422 408 424 413 Q428 409 436 409 Q446 409 446 420 Q446 431 436 431 '
            'Q428 431 424 427 Q422 432 414 432 Q404 432 404 420 Z M446 417 H470 V423 H446 Z" fill="#142a0a" opacity="0.55"/>'
            + '<path d="M412 388 Q436 384 462 390 L460 398 Q436 393 414 396 Z" fill="#1e3410" opacity="0.7"/>'
            + '<path d="M413 388 Q436 384 461 390" stroke="#d8a848" stroke-width="1" fill="none" opacity="0.8"/>')


def rug_and_floor(room):
    return (kit.floorboards(FLOOR_Y, room.grad("m_floor", [(0, "#2a1609"), (1, "#5a3418")]))
            + kit.rug(450, 617, (190, 860), (90, 960), room.grad("m_rug", [(0, "#2a3a24"), (1, "#46583a")]),
                      "#d8a848", "#6b1a22"))


def wall_props(room):
    """Sconces, a music stand in the corner, a footstool, the metronome on the cabinet."""
    brass = room.grad("m_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    return (
        # A peg for the post horn, and two silhouettes in oval frames beside the portrait.
        '<path d="M294 80 h12 v8 h-12 Z" fill="#8a5a14"/><path d="M300 84 v8 q0 5 5 4" stroke="#e3c47c" stroke-width="2.5" fill="none"/>'
        + '<path d="M300 92 L288 106 M300 92 L313 104" stroke="#a83a3a" stroke-width="2"/>'
        + "".join(f'<ellipse cx="652" cy="{y}" rx="11" ry="14" fill="#b08a3e"/><ellipse cx="652" cy="{y}" rx="8" ry="11" fill="#ecdfc2"/>'
                  f'<path d="M648 {y+10} Q646 {y} 652 {y-7} Q658 {y-4} 655 {y+2} L658 {y+10} Z" fill="#1a1410"/>' for y in (146, 186))
        # The metronome on the cabinet top.
        + '<path d="M168 108 L176 76 H188 L196 108 Z" fill="#8a5a34"/><path d="M170 108 L177 78 H180 L174 108 Z" fill="#c89a60"/>'
        + '<path d="M172 100 H192" stroke="#e3c47c" stroke-width="1.2"/><path d="M182 104 L190 80" stroke="#f0d890" stroke-width="1.8"/>'
        # A music stand in the corner by the cabinet, holding a page.
        + f'<path d="M220 420 L232 402 L244 420 M232 402 V300" stroke="{brass}" stroke-width="3" fill="none"/>'
        + f'<path d="M214 300 Q212 270 222 262 M250 300 Q252 270 242 262 M214 300 H250" stroke="{brass}" stroke-width="2.5" fill="none"/>'
        + '<path d="M218 296 L222 262 L246 264 L248 298 Z" fill="#ecdfc2"/>'
        + "".join(f'<path d="M222 {y} L246 {y + 1}" stroke="#2a1a10" stroke-width="0.8" stroke-opacity="0.5"/>' for y in range(270, 296, 5))
        # A bell pull beside the door, and bound music stacked on the floor by the cabinet.
        + '<path d="M904 108 V300" stroke="#6b1a22" stroke-width="7"/><path d="M904 108 V300" stroke="#d8a848" stroke-width="1.5" stroke-dasharray="3 5"/>'
        + f'<path d="M898 300 h12 l-2 16 h-8 Z" fill="{brass}"/>'
        + rect(212, 410, 34, 10, "#2a2a4a", 'rx="1"') + rect(214, 402, 30, 8, "#6a1a1a", 'rx="1"') + rect(216, 396, 26, 6, "#ecdfc2", 'rx="1"')
        # A small round table under the window.
        + f'<ellipse cx="490" cy="362" rx="54" ry="7" fill="{room.grad("m_tea", [(0, "#8a5a34"), (1, "#4a2814")])}"/>'
        # the jewel casket stood open on the table, its lid lined with old-rose satin
        + jewel_casket()
        # its turned pedestal and three splayed feet, lit along one side by the candles
        + '<path d="M490 368 H502 Q498 378 500 384 Q506 392 500 400 V410 H492 V400 Q486 392 492 384 Q494 378 490 368 Z" fill="#6a4024"/>'
        + '<path d="M499 370 Q497 380 500 386 Q504 392 500 400 V410" stroke="#c89a60" stroke-width="1.4" fill="none"/>'
        + '<path d="M496 408 Q484 414 472 424 M496 408 Q508 414 520 424 M496 408 V424" stroke="#6a4024" stroke-width="4" fill="none" stroke-linecap="round"/>'
        + '<path d="M521 360 Q504 332 515 296 H535 Q546 332 529 360 Z" fill="#4a6a8a"/><path d="M516 301 H534" stroke="#c8d8e8" stroke-width="1.5"/>'
        + '<path d="M517 352 Q509 330 517 306" stroke="#c8d8e8" stroke-width="1.2" fill="none" stroke-opacity="0.6"/>'
        + "".join(f'<path d="M525 298 Q{525 + dx * 0.5} {262 + dy} {525 + dx} {250 + dy}" stroke="#3e5e2a" stroke-width="1.8" fill="none"/>'
                  f'<path d="M{525 + dx} {250 + dy} l-7 -11 l7 4 l7 -4 Z" fill="#f4ecd8"/>' for dx, dy in ((-12, 8), (0, -4), (11, 4), (5, 16)))
        + kit.floor_shadow(496, 424, 30, 3)
        # A chandelier, unlit, hanging from the ceiling rose: a brass stem to a bowl, two curved
        # arms out to four candle cups with their candles, and a glass drop on the bowl's finial.
        + '<path d="M640 0 V104" stroke="#5c3f14" stroke-width="2"/>'
        + f'<path d="M640 106 Q624 116 612 100 M640 106 Q628 112 626 98 M640 106 Q652 112 654 98 M640 106 Q656 116 668 100" '
          f'stroke="{brass}" stroke-width="2.6" fill="none" stroke-linecap="round"/>'
        + "".join(f'<path d="M{x - 5} 98 H{x + 5} L{x + 3} 102 H{x - 3} Z" fill="{brass}"/>'
                  + rect(x - 2, 84, 4, 14, "#f4ecd8") + f'<path d="M{x} 84 v-3" stroke="#3a2a1a" stroke-width="1"/>'
                  for x in (612, 626, 654, 668))
        + f'<ellipse cx="640" cy="107" rx="8" ry="5" fill="{brass}"/><path d="M640 112 V118" stroke="#8a6a3a" stroke-width="2"/>'
        + '<path d="M640 118 l-5 8 l5 10 l5 -10 Z" fill="#e8f0f0" fill-opacity="0.85" stroke="#a8b8c0" stroke-width="0.6"/>'
        # Loose pages of music dropped on the rug.
        + '<path d="M554 484 l44 -4 l10 9 l-46 4 Z" fill="#ecdfc2" opacity="0.9"/>'
        + '<path d="M562 485 l34 -3 M565 488 l34 -3 M568 491 l34 -3" stroke="#2a1a10" stroke-width="0.8" opacity="0.4"/>'
        + '<path d="M700 480 l36 4 l-4 24 l-36 -4 Z" fill="#e8d8b0" opacity="0.85"/>'
        # A potted palm in the near corner by the door.
        + '<g transform="translate(1000 480) scale(0.8) translate(-972 -480)">' + "".join(f'<path d="M972 476 Q{972 + dx * 0.3} {dy - 20} {972 + dx} {dy} Q{972 + dx * 0.6} {dy + 16} 972 476 Z" fill="{c}"/>'
                  for dx, dy, c in ((-56, 392, "#2e4a22"), (-34, 352, "#3e5e2a"), (2, 336, "#2e4a22"), (34, 354, "#46682e"),
                                    (52, 396, "#2e4a22"), (-46, 430, "#3e5e2a"), (44, 430, "#3e5e2a")))
        + '<path d="M948 474 H996 L990 516 H954 Z" fill="#6a2a14"/>' + rect(944, 470, 56, 8, "#8a3a1e", 'rx="2"') + '</g>')


def cast_shadows(room):
    """The candelabra on the piano throws the harp's, the cabinet's and the cage's shadows left."""
    return (kit.cast_shadow(room, 248, 340, 416, -90, 14, 0.45) + kit.cast_shadow(room, 24, 216, 420, -50, 12, 0.4)
            + kit.cast_shadow(room, 372, 416, 422, -60, 10, 0.4) + kit.cast_shadow(room, 528, 594, 438, -50, 8, 0.4)
            + kit.cast_shadow(room, 476, 516, 424, -40, 8, 0.35))


def kettledrum(room):
    """A copper kettledrum set down on the rug on its three legs, its calf head pale."""
    copper = room.rgrad("m_copper", [(0, "#f0b070"), (0.5, "#b0602a"), (1, "#4a1a08")], cx=0.35, cy=0.3)
    return (kit.cast_shadow(room, 610, 730, 510, -50, 4, 0.45)
            + '<path d="M626 492 L616 512 M670 496 V512 M714 492 L724 512" stroke="#2a1a10" stroke-width="4"/>'
            + f'<path d="M610 458 Q612 504 670 506 Q728 504 730 458 Z" fill="{copper}"/>'
            + '<ellipse cx="670" cy="458" rx="62" ry="12" fill="#e8dcc0"/>'
            + '<ellipse cx="670" cy="458" rx="62" ry="12" fill="none" stroke="#2a1a10" stroke-width="3"/>'
            + "".join(f'<path d="M{x} 462 v10" stroke="#2a1a10" stroke-width="2.5"/>' for x in (616, 640, 670, 700, 724))
            + '<path d="M626 470 Q640 490 666 496" stroke="#ffe0b0" stroke-width="2" stroke-opacity="0.5" fill="none"/>')


def ottoman(room):
    """A buttoned ottoman before the fire screen, heaped with bound scores."""
    velvet = room.grad("m_ottoman", [(0, "#8a2a34"), (1, "#3a0a12")])
    return ('<g transform="translate(170 0)">' + kit.cast_shadow(room, 262, 378, 512, -40, 4, 0.45)
            + f'<rect x="262" y="478" width="116" height="34" rx="8" fill="{velvet}"/>'
            + "".join(f'<circle cx="{x}" cy="492" r="2" fill="#d8a848"/>' for x in range(280, 370, 22))
            + rect(276, 466, 60, 12, "#1e3a2a", 'rx="1"') + rect(280, 456, 52, 10, "#6a1a1a", 'rx="1"')
            + rect(284, 448, 46, 8, "#2a3a5a", 'rx="1"') + rect(286, 450, 43, 4, "#e4d6b6")  # a blue-bound score, its page edges
            + '<path d="M276 470 H336 M280 459 H332" stroke="#d8a848" stroke-width="1.2"/></g>')


def room_picture(room):
    room.back(rug_and_floor(room), walls(room), dusk_window(room), portrait(room), door(room), wall_props(room), warrior_bronze(room),
              kit.glow(room, 700, 280, 540, 340, CANDLE, 0.7, id_="m_candlelight"),
              kit.glow(room, 700, 452, 360, 70, CANDLE, 0.4, id_="m_candle_floor"))
    room.furniture(cast_shadows(room), cabinet(room), harp(room), birdcage(room), piano(room), candelabra(room), bench(room),
                   stick_stand(room))
    room.front(violin_case(room), tea_table(room), kettledrum(room), ottoman(room),
               kit.side_dark(room, 480, 0, "#000", 0.4), kit.shade(room, strength=0.72, cx=0.66, cy=0.45))



# --- foreground pieces ---------------------------------------------------------------


def cage_bars(room):
    brass = "#c8a050"
    bars = "".join(f'<path d="M{x} 100 V{fmt(28 + abs(x - 32) ** 2 * 0.03)}" stroke="{brass}" stroke-width="1.6"/>'
                   for x in range(6, 60, 7))
    return room.piece("cage", 64, 104, bars + f'<path d="M4 100 V56 Q4 6 32 2 Q60 6 60 56 V100" stroke="{brass}" stroke-width="2.4" fill="none"/>'
                      + f'<path d="M4 60 H60" stroke="{brass}" stroke-width="1.6"/><circle cx="32" cy="4" r="4" fill="{brass}"/>')


def stand_front(room):
    """A blue-and-white porcelain stick stand."""
    glaze = room.grad("m_porcelain", [(0, "#9aa4b0"), (0.35, "#f4f4ee"), (1, "#8a94a4")], x2=1, y2=0)
    return room.piece("stick_stand", 44, 48, f'<path d="M6 4 H38 Q42 24 36 46 H8 Q2 24 6 4 Z" fill="{glaze}"/>'
                      '<rect x="3" y="0" width="38" height="6" rx="2" fill="#e8ecec"/>'
                      '<path d="M8 20 Q14 14 22 20 T36 20 M9 32 Q15 26 22 32 T35 32" stroke="#2a4a8a" stroke-width="2.2" fill="none"/>'
                      '<circle cx="22" cy="26" r="2.5" fill="#2a4a8a"/>')


def music_folio(room):
    """A leather music folio standing at the shelf's front edge."""
    return room.piece("folio", 22, 40, '<path d="M2 40 L6 2 L20 4 L18 40 Z" fill="#4a1a14"/>'
                      '<path d="M6 2 L20 4" stroke="#d8a848" stroke-width="1.5"/>'
                      '<path d="M8 12 L17 13" stroke="#d8a848" stroke-width="1" opacity="0.7"/>')


def piano_leg(room):
    return room.piece("piano_leg", 30, 72, f'<path d="M4 0 H26 L22 66 H8 Z" fill="{room.grad("m_ebony", EBONY)}"/>'
                      '<path d="M8 2 L10 64" stroke="#6a6070" stroke-width="1.4" opacity="0.6"/>'
                      '<rect x="6" y="64" width="18" height="7" rx="3" fill="#b08a3e"/>')


def fruit_bowl(room):
    glass = room.grad("m_bowl", [(0, "#e8f0f0", 0.9), (1, "#9ab0b0", 0.9)])
    return room.piece("bowl", 60, 26, f'<path d="M2 2 H58 Q54 22 30 22 Q6 22 2 2 Z" fill="{glass}"/>'
                      '<path d="M2 2 H58" stroke="#ffffff" stroke-width="2"/>'
                      '<rect x="22" y="20" width="16" height="5" rx="2" fill="#9ab0b0"/>')


def case_rim(room):
    """The violin case's near wall, with its brass clasps and the carrying handle."""
    leather = room.grad("m_case", [(0, "#7a4a2a"), (1, "#3a2212")])
    return room.piece("case_rim", 84, 20, f'<path d="M2 4 Q4 14 20 14 H44 Q60 12 76 8 L78 12 Q62 18 44 20 H20 Q0 20 0 6 Z" '
                      f'fill="{leather}"/>'
                      '<path d="M3 6 Q6 15 18 15 H48 Q62 13 80 11" stroke="#d8a848" stroke-width="1" fill="none" opacity="0.7"/>'
                      '<rect x="22" y="14" width="5" height="4" rx="1" fill="#d8a848"/><rect x="56" y="13" width="5" height="4" rx="1" fill="#d8a848"/>'
                      '<path d="M34 19 Q40 24 46 19" stroke="#2a160a" stroke-width="2.4" fill="none"/>')


CASKET_X = 438  # the jewel casket's left edge on the window table


def jewel_casket():
    """The open jewel casket: a pearl strand and a cameo brooch pinned in the lid's satin, and
    the velvet ring tray, its slits cut for three rings and only one ring left in them."""
    x = CASKET_X
    # the pearls hang in a loop from the brooch's pin, clear of the ring's slit
    pearls = "".join(ellipse(fmt(x + 46 + i * 4.8), fmt(319 + 11 * math.sin(math.pi * i / 5)), 2.8, 2.8, "#f4eee0",
                             'stroke="#a89c88" stroke-width="0.4"') for i in range(6))
    slits = "".join(f'<path d="M{x + sx} 337 V344" stroke="#4a1a24" stroke-width="1.6"/>' for sx in (24, 46, 68))
    return (f'<path d="M{x} 350 L{x + 2} 306 Q{x + 43} 297 {x + 84} 306 L{x + 86} 350 Z" fill="#5a1a22"/>'
            f'<path d="M{x + 4} 348 L{x + 6} 310 Q{x + 43} 302 {x + 80} 310 L{x + 82} 348 Z" fill="#a87a78"/>'
            f'<path d="M{x + 8} 314 Q{x + 43} 307 {x + 78} 314" stroke="#b8a880" stroke-width="1" fill="none"/>'
            + pearls
            # a gilt bar brooch set with three garnets, the pearls hung from its pin
            + rect(x + 48, 313, 22, 5, "#c8962e", 'rx="2.5"') + rect(x + 49, 313.6, 20, 1.4, "#f0d890", 'rx="0.7"')
            + "".join(ellipse(x + gx, 315.6, 1.8, 1.8, "#8a1a2a") for gx in (53, 59, 65))
            # the tray's velvet rolls, in the lid's old rose, a slit between each for a ring
            + rect(x + 4, 336, 78, 9, "#94606a", 'rx="2"')
            + "".join(f'<path d="M{x + rx} 337.5 H{x + rx + 20}" stroke="#b88a8e" stroke-width="1.2"/>' for rx in (4, 26, 48, 70))
            + slits)


def ring_case(room):
    """The casket's front, over the ring tray, the ring's foot in its slit."""
    leather = room.grad("m_ringcase", [(0, "#7a2a32"), (1, "#3a0e14")])
    return room.piece("ring_case", 88, 20, '<path d="M2 2 H86 V4 H2 Z" fill="#2a0a10"/>'
                      '<path d="M4 2 Q44 -1 84 2 V6 Q44 3 4 6 Z" fill="#8a2a3a"/>'
                      f'<rect x="1" y="5" width="86" height="14" rx="2" fill="{leather}"/>'
                      '<path d="M2 6 H86" stroke="#c8962e" stroke-width="1"/>'
                      '<rect x="41" y="10" width="6" height="4" rx="1" fill="#c8962e"/>'
                      + "".join(rect(cx, 5, 4, 4, "#c8962e") for cx in (1, 83)))


def curtain_tail(room):
    """The right-hand curtain's fall, from under the pole to the floor, in front of the sill."""
    fill = room.grad("m_tail", [(0, "#1a2a14"), (0.4, "#5a7a3e"), (1, "#1a2a14")], x2=1, y2=0)
    return room.piece("curtain", 40, 340, f'<path d="M40 0 H12 Q16 24 14 60 Q10 200 16 270 Q20 310 8 340 H40 Z" fill="{fill}"/>'
                      '<path d="M22 4 Q18 150 24 336 M32 4 V336" stroke="#1a2a14" stroke-width="1.4" stroke-opacity="0.6" fill="none"/>'
                      '<path d="M10 0 H40 V6 H10 Z" fill="#1a2a14" fill-opacity="0.6"/>')


def main():
    room = kit.Room(14)
    room_picture(room)
    cage_bars(room)
    stand_front(room)
    piano_leg(room)
    fruit_bowl(room)
    case_rim(room)
    curtain_tail(room)
    music_folio(room)
    ring_case(room)
    room.write()


if __name__ == "__main__":
    main()
