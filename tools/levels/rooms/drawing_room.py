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
MARBLE = room.grad("marble", [(0, "#d9d2c4"), (0.5, "#b8ae9c"), (1, "#8a8070")], x2=1, y2=1)
MANTEL = room.grad("mantel", [(0, "#efe8da"), (1, "#a89e8a")])
FIRE = room.rgrad("fire", [(0, "#fff4c0"), (0.25, "#ffb83a"), (0.6, "#d8501a"), (1, "#3a0e04")], cy=0.85, r=0.75)
CURTAIN = room.grad("curtain", [(0, "#3a0a10"), (0.25, "#7a1a24"), (0.5, "#4a0e16"), (0.75, "#8a2430"), (1, "#3a0a10")],
                    x2=1, y2=0)
GILT = room.grad("gilt", [(0, "#fff0b0"), (0.3, "#c8962e"), (0.7, "#8a5a14"), (1, "#e0b850")], x2=1, y2=1)
PORTRAIT = room.rgrad("portrait", [(0, "#5a4a30"), (1, "#1e160c")], cy=0.4, r=0.7)
VELVET = room.grad("velvet", [(0, "#5a1a24"), (1, "#2e0a10")])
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
    out.append(f'<path d="M{x-48} 80 Q{x-10} 200 {x-20} 300 Q{x-30} 360 {x-8} 400 H{x-56} Z" fill="url(#curtain)"/>')
    out.append(f'<path d="M{x+w+48} 80 Q{x+w+10} 200 {x+w+20} 300 Q{x+w+30} 360 {x+w+8} 400 H{x+w+56} Z" fill="url(#curtain)"/>')
    out.append(f'<path d="M{x-30} 230 Q{x-14} 236 {x-4} 226" stroke="#d8a848" stroke-width="3" fill="none"/>')
    out.append(f'<path d="M{x+w+30} 230 Q{x+w+14} 236 {x+w+4} 226" stroke="#d8a848" stroke-width="3" fill="none"/>')
    return "".join(out)


def bookcase():
    x0, y0, x1, y1 = 36, 96, 236, 404
    shelves = [166, 234, 302, 372]
    out = [kit.bookcase(x0, y0, x1, y1, shelves, "#4a2a14", edge=BEVEL_TOP, fill_books=False)]
    # One run of books through all four shelves, so the gaps the objects stand in stay put.
    rng, top = random.Random(11), y0
    for s in shelves:
        out.append(kit.books(x0, x1, s, s - top, rng))
        top = s + 8
    out.append(star_stand(68, shelves[2]))
    out.append(pennies(226, shelves[0]))
    return "".join(out)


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
           # The fire.
           '<ellipse cx="512" cy="392" rx="64" ry="10" fill="#2a0c04"/>',
           '<path d="M462 392 Q466 350 486 336 Q484 360 498 366 Q496 330 516 312 Q514 346 532 352 Q534 334 546 326 Q556 356 562 392 Z" fill="url(#fire)"/>',
           '<path d="M484 392 Q492 366 504 360 Q506 378 516 380 Q522 360 536 356 Q540 376 544 392 Z" fill="#fff0b0" opacity="0.7"/>',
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
    # Chaise longue on the left, before the bookcase.
    out.append('<path d="M96 372 Q96 340 130 338 H330 Q360 340 362 372 V430 H96 Z" fill="url(#velvet)"/>')
    out.append('<rect x="90" y="410" width="282" height="30" rx="6" fill="#4a1218"/>')
    out.append('<path d="M104 410 H360" stroke="#d8a848" stroke-width="2" stroke-dasharray="2 6" opacity="0.7"/>')
    for x in (104, 356):
        out.append(f'<rect x="{x-4}" y="438" width="10" height="22" rx="2" fill="#2a1408"/>')
    for x in range(130, 340, 40):
        out.append(f'<circle cx="{x}" cy="362" r="2.5" fill="#d8a848" opacity="0.7"/>')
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
    # Side table right of the fireplace, for the lamp.
    out.append('<ellipse cx="676" cy="344" rx="30" ry="7" fill="#5e3620"/>')
    out.append('<ellipse cx="676" cy="342" rx="30" ry="5" fill="#7a4a2a"/>')
    out.append('<rect x="672" y="348" width="8" height="60" fill="#3a1e0e"/>')
    out.append('<path d="M658 420 Q676 404 694 420" stroke="#3a1e0e" stroke-width="6" fill="none"/>')
    # Writing desk at the right, under the window.
    out.append('<rect x="800" y="392" width="200" height="12" rx="2" fill="url(#bevel_top)"/>')
    out.append('<rect x="806" y="404" width="188" height="44" fill="#3a1e0e"/>')
    for x in (816, 878, 940):
        out.append(f'<rect x="{x}" y="412" width="48" height="26" fill="none" stroke="#8a5a34" stroke-width="1.6"/>')
        out.append(f'<circle cx="{x+24}" cy="425" r="2.2" fill="#d8a848"/>')
    out.append('<rect x="808" y="446" width="10" height="44" fill="#2a1408"/><rect x="982" y="446" width="10" height="44" fill="#2a1408"/>')
    out.append('<rect x="900" y="386" width="50" height="6" fill="#1e3a2a"/>')  # a blotter
    # Coat stand in the far right corner.
    out.append('<rect x="992" y="122" width="8" height="300" fill="#2a1408"/>')
    out.append('<path d="M978 428 L996 408 L1014 428" stroke="#2a1408" stroke-width="6" fill="none"/>')
    out.append('<path d="M996 140 Q980 132 976 120 M996 140 Q1012 132 1016 120 M996 180 Q984 176 980 166" stroke="#2a1408" stroke-width="5" fill="none" stroke-linecap="round"/>')
    out.append('<circle cx="996" cy="118" r="6" fill="#4a2a14"/>')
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
    for sy in (100, 176):
        out.append(f'<ellipse cx="962" cy="{sy + 28}" rx="18" ry="24" fill="url(#gilt)"/><ellipse cx="962" cy="{sy + 28}" rx="14" ry="20" fill="#e8dcc0"/>'
                   f'<path d="M958 {sy + 44} Q954 {sy + 30} 958 {sy + 20} Q966 {sy + 12} 968 {sy + 24} L972 {sy + 30} L968 {sy + 32} Q970 {sy + 40} 966 {sy + 44} Z" fill="#1a1410"/>')
    # Books stacked on the desk, and a china vase on the sill.
    out.append('<rect x="962" y="376" width="30" height="8" fill="#1e3a2a"/><rect x="958" y="384" width="34" height="8" fill="#6a1a1a"/>'
               '<rect x="960" y="378" width="30" height="1.5" fill="#d8a848" opacity="0.6"/>')
    out.append('<path d="M786 364 Q778 350 784 340 H796 Q802 350 794 364 Z" fill="#e8e4dc"/><path d="M782 350 H798" stroke="#2a4a8a" stroke-width="2"/>'
               '<path d="M790 340 q-8 -14 -4 -22 M790 340 q6 -12 10 -16" stroke="#3a5a2a" stroke-width="2" fill="none"/>'
               '<circle cx="786" cy="318" r="4" fill="#e8d8b0"/><circle cx="800" cy="324" r="4" fill="#d87a6a"/>')
    # A nail on the pilaster, for the horseshoe.
    out.append('<circle cx="384" cy="110" r="3" fill="#d8a848"/><circle cx="383" cy="109" r="1" fill="#fff3c9"/>')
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
            + '<rect x="262" y="452" width="92" height="26" rx="8" fill="url(#tapestry)"/>'
            + '<path d="M266 458 H350" stroke="#d8a848" stroke-width="2" stroke-dasharray="3 4" opacity="0.8"/>'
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


# Foreground pieces, drawn over the objects they partly hide.
def chaise_arm():
    return ('<path d="M4 8 Q0 30 6 70 H40 Q46 30 40 8 Q22 -4 4 8 Z" fill="url(#velvet)"/>'
               '<path d="M8 12 Q22 4 36 12" stroke="#d8a848" stroke-width="2" fill="none" opacity="0.7"/>'
               '<path d="M6 70 H40" stroke="#2a0a10" stroke-width="3"/>')


def bust():
    """A small marble bust of a poet on the bookshelf."""
    return ('<path d="M4 40 Q4 26 18 24 Q32 26 32 40 Z" fill="url(#marble)"/>'
            '<ellipse cx="18" cy="14" rx="8" ry="10" fill="url(#marble)"/>'
            '<rect x="8" y="40" width="20" height="6" fill="#8a8070"/>')


def inkstand():
    """The desk's brass inkstand with its two wells and a pen."""
    return ('<rect x="2" y="18" width="34" height="8" rx="2" fill="url(#brass)"/>'
            '<rect x="6" y="8" width="10" height="10" rx="2" fill="#1a1410"/><rect x="22" y="8" width="10" height="10" rx="2" fill="#1a1410"/>'
            '<path d="M18 14 L30 0" stroke="#e8e0cc" stroke-width="2"/>')


def teapot():
    """The silver teapot on the tea table."""
    return ('<path d="M8 30 Q2 14 20 10 Q38 14 32 30 Z" fill="url(#silver)"/>'
            '<path d="M32 18 Q42 10 44 4" stroke="#b8b8b0" stroke-width="3" fill="none"/>'
            '<path d="M8 16 Q0 18 4 26" stroke="#8a8a84" stroke-width="3" fill="none"/>'
            '<circle cx="20" cy="8" r="3" fill="#d8d8d0"/><rect x="6" y="30" width="28" height="3" rx="1" fill="#6a6a66"/>')


def coal_scuttle():
    return ('<path d="M6 18 Q4 4 26 4 Q44 4 46 18 L42 48 H10 Z" fill="#1e1e22"/>'
               '<path d="M8 14 Q24 10 44 16" stroke="url(#brass)" stroke-width="4" fill="none"/>'
               '<path d="M14 6 Q26 -6 38 6" stroke="url(#brass)" stroke-width="3" fill="none"/>'
               '<path d="M12 22 Q12 40 16 46" stroke="#5a5a66" stroke-width="2" fill="none" opacity="0.7"/>'
               '<rect x="8" y="46" width="36" height="5" rx="2" fill="url(#brass)"/>')


def fern():
    leaves = "".join(
        f'<path d="M40 80 Q{40 + dx * 0.5} {50 + dy * 0.3} {40 + dx} {dy}" stroke="#2e5a2a" stroke-width="5" fill="none" stroke-linecap="round"/>'
        f'<path d="M40 80 Q{40 + dx * 0.5} {50 + dy * 0.3} {40 + dx} {dy}" stroke="#5a8a3a" stroke-width="2" fill="none" stroke-dasharray="3 3"/>'
        for dx, dy in [(-38, 30), (-26, 8), (-8, 0), (12, 2), (30, 12), (40, 34), (-40, 52), (38, 56)])
    return (leaves + '<path d="M22 78 H58 L54 108 H26 Z" fill="#8a3a1e"/>'
            '<rect x="20" y="74" width="40" height="8" rx="2" fill="#a84a26"/>')


def main():
    room.back(floor(), walls(), window())
    room.furniture(firelight(), bookcase(), fireplace(), furniture())
    room.front(footstool(), tea_table(), kit.shade(room, "#000", 0.7, 0.5, 0.62))
    room.piece("chaise_arm", 46, 74, chaise_arm())
    room.piece("scuttle", 52, 52, coal_scuttle())
    room.piece("fern", 80, 110, fern())
    room.piece("bust", 36, 46, bust())
    room.piece("inkstand", 38, 26, inkstand())
    room.piece("teapot", 46, 34, teapot())
    room.write()


if __name__ == "__main__":
    main()
