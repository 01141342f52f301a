#!/usr/bin/env python3
"""Draws level 1's room, the drawing room of Bramble Manor at night, and its foreground
pieces: python3 tools/levels/rooms/drawing_room.py (writes assets/art/rooms/)."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
from kit import W  # noqa: E402

room = kit.Room(1)
WALNUT = room.grad("walnut", [(0, "#3a2012"), (0.55, "#4e2c18"), (1, "#2a160a")])
PANEL = room.grad("panel", [(0, "#5e3620"), (0.5, "#4a2814"), (1, "#3a1e0e")], x2=1, y2=1)
BEVEL_TOP = room.grad("bevel_top", [(0, "#8a5a34"), (1, "#5e3620")])
CORNICE = room.grad("cornice", [(0, "#1e1008"), (0.6, "#6a4024"), (0.8, "#a87a48"), (1, "#3a2010")])
FLOOR = room.grad("floor", [(0, "#2a1609"), (1, "#5a3418")])
MARBLE = room.grad("marble", [(0, "#d8c0a0"), (0.5, "#b0906e"), (1, "#74563e")], x2=1, y2=1)
MANTEL = room.grad("mantel", [(0, "#e8cca4"), (1, "#9a7656")])
FIRE = room.rgrad("fire", [(0, "#fff4c0"), (0.25, "#ffb83a"), (0.6, "#d8501a"), (1, "#3a0e04")], cy=0.85, r=0.75)
CURTAIN = room.grad("curtain", [(0, "#3a0a10"), (0.25, "#7a1a24"), (0.5, "#4a0e16"), (0.75, "#8a2430"), (1, "#3a0a10")],
                    x2=1, y2=0)
GILT = room.grad("gilt", [(0, "#fff0b0"), (0.3, "#c8962e"), (0.7, "#8a5a14"), (1, "#e0b850")], x2=1, y2=1)
PORTRAIT = room.rgrad("portrait", [(0, "#5a4a30"), (1, "#1e160c")], cy=0.4, r=0.7)
VELVET = room.grad("velvet", [(0, "#3e5a3a"), (1, "#1a2e1c")])
SEAT = room.grad("seat", [(0, "#2a4228"), (0.7, "#4e6e44"), (1, "#6a8a52")], x2=1, y2=0)
STOOL = room.grad("stool", [(0, "#a8742e"), (1, "#5e3a14")])
LEATHER = room.grad("leather", [(0, "#6a2e1a"), (1, "#341208")])
RUG = room.grad("rug", [(0, "#5a1418"), (1, "#8a2a24")])
BRASS = room.grad("brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
TAPESTRY = room.grad("tapestry", [(0, "#4a6a3a"), (1, "#1e3a1e")])
SILVER = room.grad("silver", [(0, "#5a5a5a"), (0.4, "#e8e8e0"), (1, "#6a6a66")], x2=1, y2=0)
FIRE_X, FIRE_Y = 512, 370  # the hearth: the room's one light


def walls():
    out = [kit.rect(0, 0, W, 420, WALNUT)]
    # Tall panels between pilasters, and low dado panels.
    for x in [20, 250, 690, 920]:
        out.append(kit.raised_panel(x, 84, 84 if x == 920 else 90, 200, PANEL))
    out.append(kit.panelled_band(312, 80, PANEL))
    out.append('<rect y="294" width="1024" height="14" fill="url(#bevel_top)"/>')
    out.append('<rect y="306" width="1024" height="3" fill="#1e0e06" opacity="0.7"/>')
    out.append('<rect y="0" width="1024" height="62" fill="url(#cornice)"/>')
    out.append('<rect y="62" width="1024" height="6" fill="#1a0c04" opacity="0.8"/>')
    for x in range(0, 1024, 24):
        out.append(f'<rect x="{x+4}" y="44" width="12" height="12" fill="#2a160a" opacity="0.55"/>')
    out.append('<rect y="396" width="1024" height="24" fill="#24120a"/>')
    out.append('<rect y="396" width="1024" height="3" fill="#8a5a34" opacity="0.6"/>')
    return "".join(out)


def floor():
    out = [kit.floorboards(418, FLOOR, seed=3), kit.rug(452, 617.2, (230, 800), (130, 900), RUG, "#d8a848", "#1e3a5a")]
    for i in range(9):
        cx = 300 + i * 54
        out.append(f'<path d="M{cx} 488 l14 12 l-14 12 l-14 -12 Z" fill="#d8a848" opacity="0.55"/>')
    out.append('<ellipse cx="515" cy="560" rx="150" ry="38" fill="#1e3a5a" opacity="0.6"/>')
    out.append('<ellipse cx="515" cy="560" rx="110" ry="26" fill="none" stroke="#d8a848" stroke-width="3" opacity="0.7"/>')
    return "".join(out)


def moonlit_view(x, y, w, h):
    """The night through the window: stars, the full moon and the hills."""
    return "".join(
        ["".join(f'<circle cx="{x + sx}" cy="{y + sy}" r="{r}" fill="#e8ecff" opacity="0.8"/>'
                 for sx, sy, r in [(18, 20, 1.2), (52, 40, 0.9), (30, 110, 1), (120, 130, 1.1), (70, 160, 0.8), (128, 24, 0.9), (12, 170, 0.8)]),
         f'<circle cx="{x+96}" cy="{y+58}" r="24" fill="#f4eed4"/>',
         f'<circle cx="{x+89}" cy="{y+52}" r="5" fill="#d8d2b8" opacity="0.7"/><circle cx="{x+103}" cy="{y+66}" r="3.5" fill="#d8d2b8" opacity="0.6"/>',
         f'<circle cx="{x+96}" cy="{y+58}" r="40" fill="#f4eed4" opacity="0.12"/>',
         f'<path d="M{x} {y+h-40} Q{x+40} {y+h-80} {x+70} {y+h-50} T{x+w} {y+h-60} V{y+h} H{x} Z" fill="#0a1020"/>',
         f'<path d="M{x+30} {y+h-52} l6 -30 l6 30 Z M{x+110} {y+h-62} l5 -22 l5 22 Z" fill="#0a1020"/>'])


def window():
    x, y, w, h = 760, 92, 140, 270
    out = [kit.window(room, x, y, w, h, sky="night", frame="#2a1408", view=moonlit_view(x, y, w, h))]
    # Curtains and the pole.
    out.append(f'<rect x="{x-50}" y="74" width="{w+100}" height="8" rx="4" fill="url(#brass)"/>')
    # Each drape is drawn in to its tie-back and flares out again below it.
    out.append(f'<path d="M{x-56} 80 H{x+6} Q{x-4} 170 {x-30} 230 Q{x-12} 320 {x-6} 400 H{x-60} Q{x-58} 300 {x-52} 230 Z" fill="url(#curtain)"/>')
    out.append(f'<path d="M{x+w+56} 80 H{x+w-6} Q{x+w+4} 170 {x+w+30} 230 Q{x+w+12} 320 {x+w+6} 400 H{x+w+60} Q{x+w+58} 300 {x+w+52} 230 Z" fill="url(#curtain)"/>')
    for side in (-1, 1):
        edge, inner = (x - 54, x - 28) if side < 0 else (x + w + 54, x + w + 28)
        out.append(f'<path d="M{edge} 226 Q{(edge + inner) / 2} 240 {inner} 228" stroke="#d8a848" stroke-width="4" fill="none"/>'
                   f'<circle cx="{inner}" cy="229" r="3.5" fill="#d8a848"/><path d="M{inner} 232 l-3 12 h6 Z" fill="#b8862e"/>')
    return "".join(out)


def bookcase():
    x0, y0, x1, y1 = 36, 96, 236, 404
    shelves = [166, 234, 302, 372]
    out = [kit.bookcase(x0, y0, x1, y1, shelves, "#4a2a14", edge=BEVEL_TOP, fill_books=False)]
    # The family's china on the upper shelves, a run of books on the lower ones: the gaps
    # the objects stand in stay put.
    out.append(china_top(shelves[0]) + china_middle(shelves[1]))
    rng = random.Random(11)
    for s, space in ((shelves[0], shelves[0] - y0), (shelves[1], shelves[1] - shelves[0] - 8)):
        kit.books(x0, x1, s, space, rng)  # drawn and dropped: the lower runs keep their spines
    top = shelves[1] + 8
    for s in shelves[2:]:
        out.append(kit.books(x0, x1, s, s - top, rng))
        top = s + 8
    out.append(star_stand(68, shelves[2]))
    out.append(pennies(226, shelves[0]))
    out.append(assay_scales(134, shelves[1]))
    return "".join(out)


def plate(cx, shelf_y, r):
    """A blue-and-white plate stood on its edge against the back of a shelf."""
    cy = shelf_y - r
    return (f'<ellipse cx="{cx}" cy="{shelf_y - 1}" rx="{r * 0.8}" ry="2" fill="#000" opacity="0.4"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#d8d0c0"/><circle cx="{cx}" cy="{cy}" r="{r - 2.5}" fill="none" stroke="#2a4a8a" stroke-width="1.6"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r * 0.45}" fill="#3a5a9a" opacity="0.7"/>'
            f'<path d="M{cx - r * 0.6} {cy - r * 0.6} A{r} {r} 0 0 1 {cx + r * 0.4} {cy - r * 0.9}" stroke="#fff" stroke-width="1.4" fill="none" opacity="0.6"/>')


def ginger_jar(cx, shelf_y, h):
    """A lidded ginger jar in blue and white."""
    top = shelf_y - h
    return (f'<path d="M{cx - 6} {shelf_y} Q{cx - 13} {shelf_y - h * 0.5} {cx - 8} {top + 6} H{cx + 8} '
            f'Q{cx + 13} {shelf_y - h * 0.5} {cx + 6} {shelf_y} Z" fill="#d8d0c0"/>'
            f'<path d="M{cx - 10} {shelf_y - h * 0.45} H{cx + 10}" stroke="#2a4a8a" stroke-width="3"/>'
            f'<path d="M{cx - 7} {top + 6} Q{cx} {top - 2} {cx + 7} {top + 6} Z" fill="#2a4a8a"/><circle cx="{cx}" cy="{top}" r="2" fill="#2a4a8a"/>'
            f'<path d="M{cx - 5} {shelf_y - 4} Q{cx - 9} {shelf_y - h * 0.5} {cx - 5} {top + 9}" stroke="#fff" stroke-width="1.2" fill="none" opacity="0.5"/>')


def cup(cx, shelf_y):
    """A china teacup on its saucer."""
    return (f'<ellipse cx="{cx}" cy="{shelf_y - 1.5}" rx="8" ry="2" fill="#c8c0b0"/>'
            f'<path d="M{cx - 6} {shelf_y - 11} H{cx + 6} Q{cx + 5} {shelf_y - 3} {cx} {shelf_y - 3} Q{cx - 5} {shelf_y - 3} {cx - 6} {shelf_y - 11} Z" fill="#e0d8c8"/>'
            f'<path d="M{cx + 6} {shelf_y - 9} q4 1 0 5" stroke="#e0d8c8" stroke-width="1.4" fill="none"/>'
            f'<path d="M{cx - 6} {shelf_y - 9} H{cx + 6}" stroke="#2a4a8a" stroke-width="1"/>')


def china_top(shelf_y):
    """The top shelf: plates on edge, a ginger jar and a cup, round the candle and the box."""
    return plate(60, shelf_y, 18) + plate(88, shelf_y, 12) + ginger_jar(146, shelf_y, 34) + cup(166, shelf_y)


def china_middle(shelf_y):
    """The second shelf: a tureen and a plate, with room for the scales, the gold bar and the bust."""
    cx = 84
    tureen = (f'<path d="M{cx - 24} {shelf_y - 22} Q{cx - 22} {shelf_y - 2} {cx} {shelf_y - 2} Q{cx + 22} {shelf_y - 2} {cx + 24} {shelf_y - 22} Z" fill="#d8d0c0"/>'
              f'<rect x="{cx - 10}" y="{shelf_y - 3}" width="20" height="3" fill="#b8b0a0"/>'
              f'<path d="M{cx - 22} {shelf_y - 22} Q{cx} {shelf_y - 36} {cx + 22} {shelf_y - 22} Z" fill="#c8c0b0"/>'
              f'<circle cx="{cx}" cy="{shelf_y - 32}" r="3" fill="#2a4a8a"/>'
              f'<path d="M{cx - 20} {shelf_y - 16} Q{cx} {shelf_y - 10} {cx + 20} {shelf_y - 16}" stroke="#2a4a8a" stroke-width="2.4" fill="none"/>'
              f'<path d="M{cx - 28} {shelf_y - 20} q-3 4 2 6 M{cx + 28} {shelf_y - 20} q3 4 -2 6" stroke="#c8c0b0" stroke-width="2" fill="none"/>')
    return plate(48, shelf_y, 10) + tureen


def star_stand(cx, shelf_y):
    """A little turned walnut stand on the shelf that the Christmas star is kept on."""
    return (f'<ellipse cx="{cx}" cy="{shelf_y - 1}" rx="15" ry="2.5" fill="#000" opacity="0.45"/>'
            f'<rect x="{cx - 14}" y="{shelf_y - 5}" width="28" height="5" rx="1.5" fill="url(#bevel_top)"/>'
            f'<rect x="{cx - 9}" y="{shelf_y - 9}" width="18" height="4" rx="1" fill="#6a4024"/>'
            f'<path d="M{cx - 9} {shelf_y - 9} H{cx + 9}" stroke="#a87a48" stroke-width="1"/>')


def pennies(cx, shelf_y):
    """A short stack of copper pennies beside the painted money box."""
    out = [f'<ellipse cx="{cx}" cy="{shelf_y - 1}" rx="8" ry="2" fill="#000" opacity="0.45"/>']
    for i in range(4):
        y = shelf_y - 2 - i * 2.5
        out.append(f'<rect x="{cx - 6}" y="{y - 2}" width="12" height="2.5" fill="#7a3e1a"/>'
                   f'<ellipse cx="{cx}" cy="{y - 2}" rx="6" ry="1.6" fill="#c87a40"/>')
    out.append(f'<ellipse cx="{cx + 9}" cy="{shelf_y - 1.5}" rx="4" ry="1.4" fill="#b86a34"/>')
    return "".join(out)


def fireplace():
    out = [kit.glow(room, 512, 388, 330, 200, "#ff9a3a", 0.45, id_="firelight"),
           # Overmantel portrait of the late lord, in a carved gilt frame.
           '<rect x="420" y="80" width="184" height="158" fill="#5a3a0c"/>',
           '<rect x="422" y="82" width="180" height="154" fill="url(#gilt)"/>',
           '<rect x="432" y="92" width="160" height="134" fill="none" stroke="#6a4410" stroke-width="2"/>',
           '<rect x="436" y="96" width="152" height="126" fill="url(#portrait)"/>',
           '<path d="M436 96 Q470 140 452 222 H436 Z" fill="#3a1014" opacity="0.7"/>',
           '<path d="M476 222 Q474 184 494 176 L512 172 L530 176 Q550 184 548 222 Z" fill="#16161c"/>',
           '<path d="M494 178 L512 206 L530 178 L520 174 L512 186 L504 174 Z" fill="#f0ece0"/>',
           '<path d="M505 182 L512 192 L519 182 L512 178 Z" fill="#5a1a20"/>',
           '<path d="M498 204 Q512 212 526 204" stroke="#d8a848" stroke-width="1.2" fill="none"/>',
           '<rect x="506" y="160" width="12" height="16" fill="#b88a68"/>',
           '<ellipse cx="512" cy="142" rx="17" ry="21" fill="#c89a78"/>',
           '<path d="M495 142 Q494 150 498 160 Q502 166 506 160 Q500 152 500 140 Z" fill="#8a8a8a"/>',
           '<path d="M529 142 Q530 150 526 160 Q522 166 518 160 Q524 152 524 140 Z" fill="#8a8a8a"/>',
           '<path d="M494 136 Q494 116 512 116 Q530 116 530 136 Q526 126 512 126 Q498 126 494 136 Z" fill="#9a9a9a"/>',
           '<path d="M502 138 Q505 136 508 138 M516 138 Q519 136 522 138" stroke="#4a3020" stroke-width="1.4" fill="none"/>',
           '<circle cx="505.5" cy="142" r="1.3" fill="#2a1a10"/><circle cx="518.5" cy="142" r="1.3" fill="#2a1a10"/>',
           '<path d="M512 143 L510 152 H514" stroke="#9a6a50" stroke-width="1" fill="none"/>',
           '<path d="M503 156 Q508 152 512 154 Q516 152 521 156 Q516 158 512 157 Q508 158 503 156 Z" fill="#8a8a8a"/>',
           '<ellipse cx="506" cy="134" rx="6" ry="3" fill="#ffffff" opacity="0.08"/>',
           '<g fill="#fff0b0" opacity="0.8"><circle cx="428" cy="88" r="3"/><circle cx="596" cy="88" r="3"/><circle cx="428" cy="230" r="3"/><circle cx="596" cy="230" r="3"/></g>',
           '<path d="M496 80 Q512 68 528 80 Z" fill="url(#gilt)"/>',
           '<ellipse cx="512" cy="231" rx="14" ry="5" fill="#4a2a10"/>',
           # Mantel and surround in marble.
           '<rect x="360" y="238" width="304" height="14" rx="2" fill="url(#mantel)"/>',
           '<rect x="368" y="252" width="288" height="8" fill="#8a8070"/>',
           '<rect x="380" y="260" width="52" height="140" fill="url(#marble)"/>',
           '<rect x="592" y="260" width="52" height="140" fill="url(#marble)"/>',
           '<rect x="432" y="260" width="160" height="30" fill="url(#marble)"/>',
           '<path d="M432 400 V300 Q512 278 592 300 V400 Z" fill="#0e0804"/>',
           # the fire's light on the stone: the jambs' inner faces, the lintel and the shelf
           '<path d="M410 400 V300 H432 V400 Z M592 400 V300 H614 V400 Z" fill="#ff8a2a" fill-opacity="0.22"/>',
           '<path d="M432 300 Q512 278 592 300 V290 H432 Z" fill="#ff8a2a" fill-opacity="0.3"/>',
           '<rect x="360" y="238" width="304" height="22" fill="#ff9a3a" fill-opacity="0.14"/>',
           # The fire.
           '<ellipse cx="512" cy="392" rx="64" ry="10" fill="#2a0c04"/>',
           '<path d="M462 392 C460 370 476 352 486 336 C488 352 490 360 498 366 C494 344 504 326 516 312 '
           'C518 330 524 342 532 352 C534 342 540 332 546 326 C556 346 566 370 562 392 Z" fill="url(#fire)"/>',
           '<path d="M484 392 C484 378 496 366 504 360 C506 370 510 376 516 380 C518 370 528 360 536 356 '
           'C540 368 548 380 544 392 Z" fill="#fff0b0" opacity="0.7"/>',
           '<path d="M466 396 L490 384 L520 390 L556 382 L560 396 Z" fill="#3a1a0a"/>',
           '<rect x="372" y="400" width="280" height="20" fill="url(#marble)"/>',
           '<rect x="372" y="400" width="280" height="3" fill="#f0ece0" opacity="0.6"/>',
           # firedogs in the grate and a brass fender along the hearth
           '<path d="M470 398 V372 M554 398 V372" stroke="#1a0c06" stroke-width="5"/>',
           '<circle cx="470" cy="370" r="5" fill="url(#brass)"/><circle cx="554" cy="370" r="5" fill="url(#brass)"/>',
           '<rect x="420" y="412" width="184" height="5" rx="2" fill="url(#brass)"/>',
           '<path d="M420 417 v8 M604 417 v8" stroke="#8a6a2a" stroke-width="4"/>',
           # the fire irons on their stand by the hearth
           '<path d="M372 440 h24 M384 440 V346 M378 346 V432 M390 346 V432" stroke="#1a1410" stroke-width="3"/>',
           '<circle cx="384" cy="342" r="4" fill="url(#brass)"/>',
           '<path d="M372 428 q-4 10 4 12 M392 430 h8 v10 h-8 Z" stroke="#1a1410" stroke-width="2.4" fill="#1a1410"/>']
    # Candlesticks on the mantel, with their light.
    out += [kit.candlestick(room, cx, 238, halo_r=44) for cx in (382, 642)]
    return "".join(out)


def furniture():
    out = []
    out.append(sofa())
    # A cabinet to the left of the fireplace, for the gramophone.
    out.append('<rect x="262" y="262" width="96" height="76" rx="2" fill="#3a1e0e"/>')
    out.append('<rect x="256" y="256" width="108" height="10" rx="2" fill="url(#bevel_top)"/>')
    out.append('<rect x="272" y="276" width="34" height="52" fill="none" stroke="#8a5a34" stroke-width="2"/>')
    out.append('<rect x="314" y="276" width="34" height="52" fill="none" stroke="#8a5a34" stroke-width="2"/>')
    out.append('<circle cx="303" cy="302" r="2.5" fill="#d8a848"/><circle cx="317" cy="302" r="2.5" fill="#d8a848"/>')
    out.append('<path d="M297 310 h6 l-1.5 7 h-3 Z M317 310 h6 l-1.5 7 h-3 Z" fill="#1a0c04"/>')
    out.append(kit.picture_frame(266, 104, 72, 56, "url(#gilt)", "#2a2a1c",
                                 '<path d="M272 152 Q290 128 304 140 Q318 122 332 150 V154 H272 Z" fill="#3a4a2a"/>'
                                 '<rect x="272" y="110" width="60" height="22" fill="#6a5a3a"/>'
                                 '<circle cx="318" cy="120" r="5" fill="#d8b070" opacity="0.8"/>'))
    # Side table right of the fireplace, for the lamp: unlit tonight, the fire does the work.
    out.append('<ellipse cx="676" cy="344" rx="30" ry="7" fill="#5e3620"/>')
    out.append('<ellipse cx="676" cy="342" rx="30" ry="5" fill="#7a4a2a"/>')
    out.append('<rect x="672" y="348" width="8" height="60" fill="#3a1e0e"/>')
    out.append('<path d="M658 420 Q676 404 694 420" stroke="#3a1e0e" stroke-width="6" fill="none"/>')
    # Coat stand in the far right corner, standing on the floor behind the desk's end.
    out.append('<rect x="992" y="122" width="8" height="356" fill="#241208"/>')
    out.append('<path d="M970 496 L996 472 L1022 496" stroke="#241208" stroke-width="6" fill="none" stroke-linecap="round"/>')
    out.append('<ellipse cx="996" cy="498" rx="30" ry="3" fill="#000" opacity="0.35"/>')
    out.append('<path d="M996 140 Q980 132 976 120 M996 140 Q1012 132 1016 120" stroke="#2a1408" stroke-width="5" fill="none" stroke-linecap="round"/>')
    out.append('<circle cx="996" cy="118" r="6" fill="#4a2a14"/>')
    # Writing desk at the right, under the window.
    out.append('<rect x="800" y="392" width="200" height="12" rx="2" fill="url(#bevel_top)"/>')
    out.append('<rect x="806" y="404" width="188" height="44" fill="#3a1e0e"/>')
    for x in (816, 878, 940):
        out.append(f'<rect x="{x}" y="412" width="48" height="26" fill="none" stroke="#8a5a34" stroke-width="1.6"/>')
        out.append(f'<circle cx="{x+24}" cy="425" r="2.2" fill="#d8a848"/>')
    out.append('<rect x="808" y="446" width="10" height="44" fill="#2a1408"/><rect x="982" y="446" width="10" height="44" fill="#2a1408"/>')
    out.append('<rect x="900" y="386" width="50" height="6" fill="#1e3a2a"/>')  # a blotter
    out.append(hanger_peg())
    # A gentleman's top hat on the stand's crown, and a shawl over the far hook.
    out.append('<path d="M982 112 H1010 L1008 82 H984 Z" fill="#141014"/><rect x="976" y="110" width="40" height="5" rx="2.5" fill="#1e181c"/>'
               '<rect x="984" y="104" width="24" height="4" fill="#5a1a24"/><path d="M986 84 V108" stroke="#4a4048" stroke-width="1.5"/>'
               '<path d="M1012 122 Q1022 150 1016 200 L1024 206 V122 Z" fill="#3a5a7a"/><path d="M1016 200 l2 8 M1020 202 l2 8" stroke="#d8a848" stroke-width="1"/>')
    # A wingback armchair right of the hearth, seen from the side.
    out.append('<path d="M714 330 Q710 300 736 298 Q754 300 756 330 V420 H714 Z" fill="url(#leather)"/>')
    out.append('<rect x="710" y="380" width="74" height="34" rx="8" fill="#5a2412"/>')
    out.append('<rect x="714" y="412" width="8" height="24" fill="#1e0e06"/><rect x="772" y="412" width="8" height="24" fill="#1e0e06"/>')
    for y in range(306, 376, 14):
        out.append(f'<circle cx="735" cy="{y}" r="1.8" fill="#2a0e06"/>')
    # The bell pull by the hearth, to ring for the servants.
    out.append('<rect x="670" y="68" width="10" height="170" fill="#6b1a22"/><path d="M671 80 V232" stroke="#d8a848" stroke-width="1.4" stroke-dasharray="6 4"/>'
               '<path d="M668 238 h14 l-7 14 Z" fill="url(#brass)"/>')
    # Two silhouettes in oval frames on the far panel.
    for sy in (100,):
        out.append(f'<ellipse cx="962" cy="{sy + 28}" rx="18" ry="24" fill="url(#gilt)"/><ellipse cx="962" cy="{sy + 28}" rx="14" ry="20" fill="#e8dcc0"/>'
                   f'<path d="M958 {sy + 44} Q954 {sy + 30} 958 {sy + 20} Q966 {sy + 12} 968 {sy + 24} L972 {sy + 30} L968 {sy + 32} Q970 {sy + 40} 966 {sy + 44} Z" fill="#1a1410"/>')
    # Books stacked on the desk, and a china vase on the sill.
    out.append('<rect x="808" y="376" width="30" height="8" fill="#1e3a2a"/><rect x="804" y="384" width="34" height="8" fill="#6a1a1a"/>'
               '<rect x="806" y="378" width="30" height="1.5" fill="#d8a848" opacity="0.6"/>')
    out.append('<path d="M786 364 Q778 350 784 340 H796 Q802 350 794 364 Z" fill="#e8e4dc"/><path d="M782 350 H798" stroke="#2a4a8a" stroke-width="2"/>'
               '<path d="M790 340 q-8 -14 -4 -22 M790 340 q6 -12 10 -16" stroke="#3a5a2a" stroke-width="2" fill="none"/>'
               '<circle cx="786" cy="318" r="4" fill="#e8d8b0"/><circle cx="800" cy="324" r="4" fill="#d87a6a"/>')
    out.append(horseshoe_nail(384, 127))
    return "".join(out)


def horseshoe_nail(cx, cy):
    """The iron nail on the pilaster that the horseshoe hangs from, and the shoe's soft
    shadow on the panel, thrown straight up by the candle just below it."""
    return (f'<path d="M{cx - 15} {cy + 4} V{cy - 10} Q{cx - 15} {cy - 25} {cx} {cy - 25} Q{cx + 15} {cy - 25} {cx + 15} {cy - 10} V{cy + 4}" '
            'stroke="#000" stroke-opacity="0.16" stroke-width="7" fill="none" stroke-linecap="round"/>'
            + kit.wall_nail(cx, cy, r=4.4))


def assay_scales(cx, shelf_y):
    """A brass banker's balance on the shelf, its pans hung from a beam, for weighing the gold
    bar that lies beside it; a few brass weights wait in the near pan."""
    top = shelf_y - 40
    out = [f'<ellipse cx="{cx}" cy="{shelf_y - 1}" rx="22" ry="2.5" fill="#000" opacity="0.5"/>',
           f'<rect x="{cx - 12}" y="{shelf_y - 5}" width="24" height="5" rx="1" fill="#3a2210"/>',
           f'<rect x="{cx - 2}" y="{top}" width="4" height="{36}" fill="url(#brass)"/>',
           f'<path d="M{cx - 20} {top + 2} L{cx + 20} {top - 1}" stroke="#c8963a" stroke-width="2.4" stroke-linecap="round"/>',
           f'<circle cx="{cx}" cy="{top}" r="3" fill="url(#brass)"/><path d="M{cx} {top - 3} V{top - 9}" stroke="#c8963a" stroke-width="1.6"/>']
    for px, py in ((cx - 19, top + 2), (cx + 19, top - 1)):
        out.append(f'<path d="M{px} {py} L{px - 8} {py + 16} M{px} {py} L{px + 8} {py + 16}" stroke="#a87a30" stroke-width="0.9"/>'
                   f'<path d="M{px - 10} {py + 16} Q{px} {py + 22} {px + 10} {py + 16} Z" fill="url(#brass)"/>')
    # two little bell weights in the left pan
    out.append(f'<path d="M{cx - 24} {top + 17} q1 -5 3 -5 q2 0 3 5 Z M{cx - 18} {top + 17} q1 -4 2 -4 q2 0 2 4 Z" fill="#8a6020"/>')
    return "".join(out)


def hanger_peg():
    """A turned peg on the coat stand with a brass knob, for the coat hanger's hook."""
    return ('<path d="M993 171 L971 165" stroke="#000" stroke-opacity="0.35" stroke-width="6" stroke-linecap="round" transform="translate(2 3)"/>'
            '<path d="M993 171 L971 165" stroke="#5e3a1e" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M992 169 L971 163.5" stroke="#a8744a" stroke-width="1.6" stroke-linecap="round"/>'
            '<circle cx="971" cy="166" r="4.6" fill="#000" opacity="0.35"/>'
            '<circle cx="969" cy="164" r="4.6" fill="url(#brass)"/><circle cx="967.6" cy="162.4" r="1.4" fill="#fff3c9"/>')


def sofa():
    """A camel-backed sofa in green velvet before the bookcase: buttoned back, two seat
    cushions lit from the fire on the right, a scroll arm, gold fringe and turned legs."""
    out = ['<path d="M100 402 V356 Q100 336 130 334 Q178 330 200 318 Q230 304 262 318 Q284 330 330 334 '
           'Q358 336 362 356 V402 Z" fill="url(#velvet)"/>',
           '<path d="M108 340 Q178 334 200 324 Q230 310 262 324 Q284 334 352 340" stroke="#8aa86a" '
           'stroke-width="2" fill="none" opacity="0.5"/>']
    for row, y in enumerate((352, 374)):
        for x in range(132 + row * 18, 350, 36):
            out.append(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#0e1a0e"/><circle cx="{x - 0.6}" cy="{y - 0.6}" r="0.9" fill="#8aa86a"/>')
    # The seat: its top catches the fire, its two cushions' fronts are piped in gold.
    out.append('<path d="M104 398 H358 L364 412 H98 Z" fill="url(#seat)"/>')
    for x0, x1 in ((98, 231), (231, 364)):
        out.append(f'<rect x="{x0}" y="411" width="{x1 - x0}" height="24" rx="5" fill="#2e4a2c"/>'
                   f'<rect x="{x0 + 2}" y="411" width="{x1 - x0 - 4}" height="6" rx="3" fill="#5a7a4a" opacity="0.8"/>'
                   f'<rect x="{x0 + 1}" y="410" width="{x1 - x0 - 2}" height="26" rx="5" fill="none" stroke="#c8a048" stroke-width="1.2"/>')
    out.append('<rect x="94" y="435" width="274" height="10" fill="#16261a"/>')
    out.append('<path d="M96 445 H366" stroke="#d8a848" stroke-width="4" stroke-dasharray="1.5 2.5"/>')
    for x in (108, 352):
        out.append(f'<path d="M{x - 5} 446 h12 l-2 8 q-2 6 -4 8 q-2 -2 -4 -8 Z" fill="#2a1408"/>')
    # A plaid travelling rug thrown over the back at the far end, its fringe hanging loose.
    out.append('<path d="M128 330 Q150 324 176 330 L180 372 Q170 378 162 372 Q152 380 142 372 Q134 378 126 372 Z" fill="#6a1e22"/>'
               '<path d="M128 330 Q150 324 176 330 L177 338 Q150 332 128 338 Z" fill="#8a3030"/>'
               '<path d="M140 328 L138 374 M162 327 L164 375 M127 350 Q152 346 178 350" stroke="#d8c08a" stroke-width="2" fill="none" opacity="0.75"/>'
               '<path d="M133 329 L131 372 M170 328 L172 374 M127 362 Q152 358 179 362" stroke="#2e4a2c" stroke-width="2.4" fill="none" opacity="0.8"/>'
               '<path d="M128 374 l-1 6 M134 376 l0 6 M142 374 l0 6 M150 377 l0 6 M158 375 l0 6 M166 374 l1 6 M174 375 l1 6" '
               'stroke="#d8c08a" stroke-width="1.4" opacity="0.8"/>')
    out.append('<path d="M334 436 V378 Q334 360 354 360 Q376 360 376 380 Q376 396 360 396 Q350 396 350 386 '
               'Q350 378 358 378 Q366 380 364 388 V436 Z" fill="url(#velvet)"/>'
               '<path d="M334 436 V380 Q334 362 354 362" stroke="#ff9a3a" stroke-opacity="0.25" stroke-width="3" fill="none"/>'
               '<path d="M364 390 V436" stroke="#0e1a0e" stroke-width="3" stroke-opacity="0.25"/>')
    return "".join(out)


def firelight():
    """The fire's warmth on the rug and the boards before it, and the shadows the furniture
    throws away from the hearth."""
    return "".join([
        kit.glow(room, FIRE_X, 470, 420, 110, "#ff9a3a", 0.4, id_="firespill"),
        kit.cast_shadow(room, 96, 372, 446, -90, 18, 0.45),
        kit.cast_shadow(room, 714, 784, 434, 60, 14, 0.45),
        kit.cast_shadow(room, 806, 994, 490, 80, 20, 0.4),
        kit.cast_shadow(room, 658, 694, 420, 30, 10, 0.4),
        kit.cast_shadow(room, 36, 236, 406, -40, 10, 0.35),
        # the near faces catch the fire: the chaise's end, the chair's side, the desk's edge
        '<rect x="330" y="344" width="32" height="86" fill="#ff9a3a" fill-opacity="0.16"/>',
        '<rect x="714" y="300" width="14" height="120" fill="#ff9a3a" fill-opacity="0.18"/>',
        '<rect x="800" y="392" width="40" height="56" fill="#ff9a3a" fill-opacity="0.1"/>'])


def footstool():
    """A tapestry footstool drawn up to the fire."""
    return (kit.cast_shadow(room, 262, 354, 486, -40, 10, 0.45)
            + '<rect x="262" y="452" width="92" height="26" rx="8" fill="url(#stool)"/>'
            + '<path d="M266 458 H350" stroke="#5a1a24" stroke-width="2" stroke-dasharray="3 4" opacity="0.8"/>'
            + '<path d="M264 476 H352" stroke="#d8a848" stroke-width="3" stroke-dasharray="1.5 2"/>'
            + '<path d="M272 478 l-4 10 M344 478 l4 10" stroke="#2a1408" stroke-width="5" stroke-linecap="round"/>')


def tea_table():
    """A low tea table in front, laid for tea that nobody drank."""
    return (kit.cast_shadow(room, 560, 680, 508, 50, 8, 0.4)
            + '<ellipse cx="620" cy="470" rx="64" ry="12" fill="#3a1e0e"/>'
            + '<ellipse cx="620" cy="467" rx="64" ry="10" fill="#6a3e20"/>'
            + '<path d="M574 476 l-6 36 M666 476 l6 36 M620 480 V512" stroke="#2a1408" stroke-width="6"/>'
            + '<ellipse cx="578" cy="464" rx="12" ry="3" fill="#e8e0cc"/><path d="M572 454 h12 l-2 9 h-8 Z" fill="#f0e8d8"/>'
            + '<path d="M584 455 q5 2 0 6" stroke="#f0e8d8" stroke-width="1.6" fill="none"/>')


def quad(p0, p1, p2, t):
    """A point on a quadratic Bezier curve."""
    return tuple((1 - t) ** 2 * a + 2 * (1 - t) * t * b + t * t * c for a, b, c in zip(p0, p1, p2))


def harp_neck_underside(x):
    """Height of the harp neck's lower edge above x, where the strings are tied on."""
    curves = [((16, 314), (30, 296), (48, 312)), ((48, 312), (64, 326), (92, 328))]
    points = [quad(*c, i / 40) for c in curves for i in range(41)]
    return min(points, key=lambda p: abs(p[0] - x))[1]


def harp(room):
    """A gilt pedal harp in the corner before the bookcase, its strings catching the fire."""
    strings = []
    for i in range(1, 12):
        t = i / 12
        top_x = 18 + 64 * t
        top_y = harp_neck_underside(top_x) - 2  # tucked under the neck, which is drawn over it
        base_x, base_y = 30 + 56 * t, 496 - 170 * t
        if base_y < top_y + 8:
            continue
        strings.append(f'<path d="M{top_x:.1f} {top_y:.1f} L{base_x:.1f} {base_y:.1f}" stroke="#f4e0b0" stroke-width="0.9" stroke-opacity="0.75"/>')
    return (kit.cast_shadow(room, 8, 96, 504, -30, 8, 0.4)
            + "".join(strings)
            # the soundbox, rising from the foot toward the neck
            + '<path d="M22 500 L48 500 L95 330 L85 322 Z" fill="url(#gilt)"/>'
            + '<path d="M28 496 L87 327" stroke="#6a4410" stroke-width="1.5"/>'
            + '<path d="M40 498 L92 332" stroke="#fff0b0" stroke-width="1" stroke-opacity="0.5"/>'
            # the neck's swan curve from the pillar's crown to the soundbox's top
            + '<path d="M12 306 Q30 282 50 300 Q66 314 88 320 L92 328 Q64 326 48 312 Q30 296 16 314 Z" fill="url(#gilt)"/>'
            # the pillar and its carved crown, the pedestal and its feet
            + '<rect x="10" y="306" width="9" height="192" fill="url(#gilt)"/>'
            + '<path d="M6 306 Q14 290 24 304 Z" fill="#e0b850"/><circle cx="14" cy="296" r="4" fill="#fff0b0"/>'
            + '<rect x="4" y="494" width="44" height="10" rx="3" fill="#8a5a14"/><rect x="4" y="494" width="44" height="2" fill="#fff0b0" opacity="0.6"/>'
            + '<path d="M8 504 v6 M44 504 v6" stroke="#5a3a0c" stroke-width="4"/>')


def near_chair():
    """The back of a balloon-back chair at the front of the room, turned to the fire: an
    open hoop pinched at the waist, a carved rail across it, a velvet seat behind."""
    wood = 'stroke="#3a1a0c" stroke-linecap="round" stroke-linejoin="round" fill="none"'
    lit = 'stroke="#e08a48" stroke-opacity="0.6" stroke-linecap="round" fill="none"'
    hoop = ("M158 494 Q158 482 166 474 Q146 456 152 442 Q162 418 200 416 "
            "Q238 418 248 442 Q254 456 234 474 Q242 482 242 494")
    return (kit.cast_shadow(room, 130, 250, 520, -20, 10, 0.35)
            # the front legs and the seat, further off, seen through and under the back
            + f'<path d="M170 500 L168 586 M230 500 L232 586" {wood} stroke-width="8"/>'
            + '<path d="M146 486 Q200 476 254 486 L252 500 Q200 506 148 500 Z" fill="#6a1a1a"/>'
            + '<path d="M150 488 Q200 479 250 488" stroke="#b84a3a" stroke-width="1.6" fill="none" opacity="0.7"/>'
            # the back legs, running down from the hoop's stiles
            + f'<path d="M158 494 L152 617 M242 494 L248 617" {wood} stroke-width="12"/>'
            + f'<path d="{hoop}" {wood} stroke-width="9"/>'
            + f'<path d="M152 498 Q200 508 248 498" {wood} stroke-width="9"/>'
            # the carved cross rail at the waist, with its little scroll in the middle
            + f'<path d="M166 474 Q184 466 200 472 Q216 466 234 474" {wood} stroke-width="6"/>'
            + '<ellipse cx="200" cy="470" rx="7" ry="5" fill="#4a2416" stroke="#3a1a0c" stroke-width="2"/>'
            + '<path d="M195 470 q5 -5 10 0" stroke="#c8804a" stroke-width="1.2" fill="none" opacity="0.7"/>'
            # the fire catching the hoop's right-hand curve and stile
            + f'<path d="M222 422 Q246 432 248 450 M240 500 L246 612" {lit} stroke-width="3"/>'
            + f'<path d="M180 419 Q200 415 214 418" {lit} stroke-width="2"/>')


# Foreground pieces, drawn over the objects they partly hide.
def chaise_arm():
    """The sofa's near arm, rolled into a scroll, in front of what lies on the seat."""
    return ('<path d="M4 74 V30 Q4 8 24 8 Q44 8 44 28 Q44 46 26 46 Q16 46 16 36 Q16 26 26 26 Q34 28 32 36 V74 Z" fill="url(#velvet)"/>'
            '<path d="M6 30 Q6 10 24 10" stroke="#8aa86a" stroke-width="2" fill="none" opacity="0.6"/>'
            '<path d="M32 38 V74" stroke="#0e1a0e" stroke-width="3" stroke-opacity="0.25"/>')


def bust():
    """A small marble bust of a poet on the bookshelf, turned toward the fire."""
    return ('<path d="M3 40 Q3 27 13 25 L18 29 L23 25 Q33 27 33 40 Z" fill="url(#marble)"/>'
            '<path d="M13 25 Q18 33 23 25" stroke="#74563e" stroke-width="1" fill="none"/>'
            '<path d="M14 26 V20 H22 V26 Z" fill="#b0906e"/>'
            '<path d="M10 13 Q10 3 18 3 Q27 3 27 12 L29 15 L27 16 Q27 21 22 22 Q14 23 11 18 Z" fill="url(#marble)"/>'
            '<path d="M10 12 Q9 4 17 2 Q25 2 27 8 Q22 5 18 6 Q14 7 13 12 Z" fill="#a08060"/>'
            '<path d="M23 11 Q25 10 26 11" stroke="#5a3e2a" stroke-width="1" fill="none"/>'
            '<path d="M27 12 L29 15 L27 16" stroke="#74563e" stroke-width="0.8" fill="none"/>'
            '<path d="M24 19 Q26 19 27 18" stroke="#74563e" stroke-width="0.8" fill="none"/>'
            '<path d="M12 14 q-2 2 0 4" stroke="#74563e" stroke-width="1" fill="none"/>'
            '<rect x="7" y="40" width="22" height="6" fill="#74563e"/><rect x="5" y="39" width="26" height="2" fill="#c8ac88"/>')


def inkstand():
    """The desk's brass inkstand: two cut-glass wells with hinged brass lids, and a pen."""
    well = ('<path d="M{x} 18 V11 Q{x} 9 {x2} 9 H{x3} Q{x4} 9 {x4} 11 V18 Z" fill="#2a4a5a"/>'
            '<path d="M{x1} 17 V11" stroke="#a8d0dc" stroke-width="1.2" opacity="0.7"/>'
            '<rect x="{xl}" y="6" width="12" height="3.5" rx="1.5" fill="url(#brass)"/>'
            '<circle cx="{xc}" cy="5.5" r="1.6" fill="#f2cf6e"/>')
    wells = "".join(well.format(x=x, x1=x + 2, x2=x + 2, x3=x + 8, x4=x + 10, xl=x - 1, xc=x + 5) for x in (5, 21))
    return ('<rect x="2" y="18" width="34" height="8" rx="2" fill="url(#brass)"/>'
            '<rect x="2" y="18" width="34" height="1.6" rx="0.8" fill="#fff0b0" opacity="0.7"/>'
            + wells + '<path d="M17 17 L29 1" stroke="#e8e0cc" stroke-width="2"/><path d="M29 1 l2 -1" stroke="#3a2a1a" stroke-width="2"/>')


def teapot():
    """The silver teapot on the tea table: a round belly, domed lid, swan spout and loop handle."""
    return ('<path d="M10 22 Q4 20 3 8 Q1 5 4 4 Q6 8 7 12 Q9 17 13 18 Z" fill="url(#silver)"/>'
            '<path d="M36 13 Q46 12 44 21 Q42 28 34 28" stroke="#8a8a84" stroke-width="3" fill="none"/>'
            '<ellipse cx="22" cy="21" rx="14" ry="10" fill="url(#silver)"/>'
            '<path d="M12 17 Q14 13 18 12" stroke="#ffffff" stroke-width="1.6" fill="none" opacity="0.8"/>'
            '<path d="M12 12 Q13 6 22 6 Q31 6 32 12 Z" fill="url(#silver)"/>'
            '<rect x="10" y="11" width="24" height="2" rx="1" fill="#6a6a66"/>'
            '<ellipse cx="22" cy="5" rx="2.6" ry="2" fill="#d8d8d0"/>'
            '<path d="M13 30 H31 L29 33 H15 Z" fill="#6a6a66"/>')


def photograph():
    """A silver-framed photograph stood on the lamp table, in front of the lamp's foot: an
    old sepia view of the manor's front, trees either side, the print faded at its edges."""
    return ('<path d="M4 30 L9 20" stroke="#5a5a58" stroke-width="1.6"/>'
            '<rect x="1" y="1" width="20" height="26" rx="2" fill="url(#silver)"/>'
            '<rect x="4" y="4" width="14" height="20" fill="#e0cca4"/>'
            '<path d="M4 17 H18 V24 H4 Z" fill="#9a8058"/>'
            '<path d="M6 17 V12 L11 8.5 L16 12 V17 Z" fill="#6a5236"/>'
            '<path d="M5.5 12.4 L11 8 L16.5 12.4" stroke="#3a2a1a" stroke-width="1.2" fill="none"/>'
            '<path d="M7.5 13 h1.6 v1.8 h-1.6 Z M12.9 13 h1.6 v1.8 h-1.6 Z M10.2 14 h1.6 v3 h-1.6 Z" fill="#2a1e12"/>'
            '<ellipse cx="4.8" cy="14" rx="1.8" ry="4" fill="#4a3a26"/><ellipse cx="17.2" cy="14.5" rx="1.8" ry="3.6" fill="#4a3a26"/>'
            '<rect x="4" y="4" width="14" height="20" fill="none" stroke="#f0e4c8" stroke-width="1.4" opacity="0.7"/>'
            '<rect x="4" y="4" width="14" height="20" fill="#ff9a3a" fill-opacity="0.15"/>')


def coal_scuttle():
    return ('<path d="M6 18 Q4 4 26 4 Q44 4 46 18 L42 48 H10 Z" fill="#1e1e22"/>'
               '<path d="M8 14 Q24 10 44 16" stroke="url(#brass)" stroke-width="4" fill="none"/>'
               '<path d="M14 6 Q26 -6 38 6" stroke="url(#brass)" stroke-width="3" fill="none"/>'
               '<path d="M12 22 Q12 40 16 46" stroke="#5a5a66" stroke-width="2" fill="none" opacity="0.7"/>'
               '<rect x="8" y="46" width="36" height="5" rx="2" fill="url(#brass)"/>')


def frond(x0, y0, x1, y1, bend, rng):
    """One fern frond from its root to its tip, with paired leaflets shortening toward the tip."""
    mx, my = (x0 + x1) / 2 + bend, (y0 + y1) / 2
    out = [f'<path d="M{x0} {y0} Q{mx} {my} {x1} {y1}" stroke="#2e5a2a" stroke-width="2" fill="none"/>']
    for i in range(2, 11):
        t = i / 11
        px = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
        py = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
        dx, dy = 2 * (1 - t) * (mx - x0) + 2 * t * (x1 - mx), 2 * (1 - t) * (my - y0) + 2 * t * (y1 - my)
        norm = (dx * dx + dy * dy) ** 0.5 or 1
        nx, ny, ln = -dy / norm, dx / norm, 11 * (1 - t) + 3
        fill = "#4a7a34" if rng.random() < 0.5 else "#5e8e3e"
        for sgn in (1, -1):
            ex, ey = px + sgn * nx * ln + dx / norm * 3, py + sgn * ny * ln + dy / norm * 3
            out.append(f'<path d="M{px:.1f} {py:.1f} Q{(px + ex) / 2 + dx / norm * 3:.1f} {(py + ey) / 2 + dy / norm * 3:.1f} {ex:.1f} {ey:.1f} '
                       f'Q{(px + ex) / 2 - dx / norm * 1:.1f} {(py + ey) / 2 - dy / norm * 1:.1f} {px:.1f} {py:.1f} Z" fill="{fill}"/>')
    return "".join(out)


def fern():
    """A Boston fern in a terracotta pot, its fronds arching out and down."""
    rng = random.Random(5)
    leaves = "".join(frond(40, 78, 40 + dx, dy, bend, rng) for dx, dy, bend in
                     [(-38, 40, -4), (-28, 10, -8), (-8, 0, -6), (12, 2, 6), (30, 14, 8), (38, 42, 4), (-36, 66, 2), (36, 68, -2)])
    return (leaves + '<path d="M22 78 H58 L54 108 H26 Z" fill="#8a3a1e"/>'
            '<path d="M50 82 L47 106 H54 L57 82 Z" fill="#c86a3a" opacity="0.5"/>'
            '<rect x="20" y="74" width="40" height="8" rx="2" fill="#a84a26"/>')


def main():
    room.back(floor(), walls(), window())
    room.furniture(firelight(), bookcase(), fireplace(), furniture())
    room.front(footstool(), tea_table(), harp(room), near_chair(), kit.shade(room, "#000", 0.7, 0.5, 0.62))
    room.piece("chaise_arm", 46, 90, chaise_arm())
    room.piece("scuttle", 52, 52, coal_scuttle())  # drawn at 60 in the plan
    room.piece("fern", 80, 110, fern())
    room.piece("bust", 36, 46, bust())
    room.piece("inkstand", 38, 26, inkstand())
    room.piece("teapot", 46, 34, teapot())
    room.piece("photograph", 22, 30, photograph())
    room.write()


if __name__ == "__main__":
    main()
