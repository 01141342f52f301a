#!/usr/bin/env python3
"""Draws level 5's room, the trophy room of Bramble Manor at sunset, and its foreground
pieces: python3 tools/levels/rooms/trophy_room.py (writes assets/art/rooms/).

Oak panelling hung with a stag's head, antlers, crossed arms and a boar; a stone hearth,
a rack of sporting guns, a glass case of cups, a club chair and a tiger skin. The one
light is the low sun through the tall west window on the left: long orange shafts rake
across the floor and the far wall, and the right-hand corner sinks into brown shade."""
import random

import kit
from kit import fmt, rect

SUN = "#ffb070"
OAK, OAK_DARK, OAK_LIGHT = "#6a3e1e", "#3a200e", "#b07a44"
PLASTER = "#b08a5a"
STONE, STONE_DARK = "#a89a84", "#6a5e4e"


def walls(room):
    plaster = room.grad("tro_plaster", [(0, "#8a6a44"), (0.5, PLASTER), (1, "#7a5a38")], x2=1, y2=0)
    room.back(rect(0, 0, kit.W, 460, plaster),
              kit.panelled_band(236, 216, room.grad("tro_panel", [(0, "#5a3418"), (1, "#2e1a0c")]), step=128, margin=200,
                                dark="#140a04", light="#b07a44"),
              kit.rail(228, 9, OAK, OAK_LIGHT),
              kit.cornice(0, 44, room.grad("tro_cornice", [(0, "#2a160a"), (0.7, "#8a5a30"), (1, "#3a200e")]), dentil="#2a160a"))
    # Antlers mounted in a row along the frieze.
    for x in (250, 360, 680, 790, 900):
        room.back(antlers(x, 84, 0.55))


def antlers(cx, cy, s):
    """A pair of antlers on an oak shield, as the house's keepers mounted them."""
    tines = "".join(f'<path d="M{fmt(cx + d * 6 * s)} {fmt(cy)} Q{fmt(cx + d * 40 * s)} {fmt(cy - 30 * s)} {fmt(cx + d * 56 * s)} {fmt(cy - 66 * s)}'
                    f' M{fmt(cx + d * 26 * s)} {fmt(cy - 16 * s)} l{fmt(d * -4 * s)} {fmt(-26 * s)}'
                    f' M{fmt(cx + d * 42 * s)} {fmt(cy - 36 * s)} l{fmt(d * 16 * s)} {fmt(-14 * s)}" '
                    f'stroke="#e0ccaa" stroke-width="{fmt(5 * s)}" fill="none" stroke-linecap="round"/>' for d in (-1, 1))
    return (f'<path d="M{fmt(cx - 14 * s)} {fmt(cy - 6 * s)} H{fmt(cx + 14 * s)} L{fmt(cx + 10 * s)} {fmt(cy + 26 * s)} '
            f'Q{fmt(cx)} {fmt(cy + 34 * s)} {fmt(cx - 10 * s)} {fmt(cy + 26 * s)} Z" fill="{OAK}"/>' + tines)


def floor(room):
    boards = room.grad("tro_floor", [(0, "#4a2a14"), (1, "#7a4a24")])
    room.back(kit.floorboards(456, boards, rows=(472, 492, 516, 546, 582), seed=12))


def west_window(room):
    x, y, w, h = 44, 92, 130, 290
    view = ('<circle cx="84" cy="292" r="30" fill="#ffd890"/><circle cx="84" cy="292" r="54" fill="#ffd890" fill-opacity="0.25"/>'
            '<path d="M44 320 Q80 300 120 316 T174 306 V382 H44 Z" fill="#3a2a3a"/>'
            '<path d="M60 318 l10 -40 l10 40 Z M140 312 l8 -30 l8 30 Z" fill="#2a1e2a"/>')
    room.back(kit.window(room, x, y, w, h, "dusk", frame="#2a160a", sill="#8a5a34", cols=2, rows=4, view=view))
    room.back(kit.curtains(room, x, y, w, h - 30, [(0, "#3a140a"), (0.3, "#8a3a1a"), (0.55, "#5a2210"), (0.8, "#9a4a22"), (1, "#3a140a")],
                           tie="#d8a848", pole="url(#kit_brass)"))
    # The low sun: a warm pool round the window and long shafts raking right.
    room.back(kit.glow(room, 140, 300, 420, 300, SUN, 0.38, "tro_glow"),
              kit.beam(room, (176, 120), (176, 380), (900, 520), (760, 250), SUN, 0.16),
              kit.beam(room, (176, 300), (176, 384), (620, 617.2), (840, 617.2), SUN, 0.2))


def hearth(room):
    """A stone chimneypiece with the stag above it; the fire is laid, not lit."""
    stone = room.grad("tro_stone", [(0, "#d8b488"), (0.45, "#a08a70"), (1, "#4e4236")], x2=1, y2=0.4)
    room.furniture(rect(392, 250, 256, 16, stone, 'rx="2"'), rect(400, 266, 240, 8, STONE_DARK),
                   rect(408, 274, 44, 178, stone), rect(588, 274, 44, 178, stone), rect(452, 274, 136, 26, stone),
                   fire_box(room),
                   rect(396, 452, 248, 10, stone), kit.floor_shadow(520, 464, 140, 6, 0.4))
    # The stag's head on its shield above the mantel.
    room.back(f'<path d="M490 120 H550 L544 176 Q520 190 496 176 Z" fill="{OAK}"/>',
              f'<path d="M490 120 H550" stroke="{OAK_LIGHT}" stroke-width="2"/>',
              '<path d="M498 108 L478 100 Q486 116 502 118 Z M542 108 L562 100 Q554 116 538 118 Z" fill="#7a4a2a"/>',
              '<path d="M500 112 Q500 100 520 98 Q540 100 540 112 Q542 134 532 160 Q528 186 520 192 Q512 186 508 160 Q498 134 500 112 Z" fill="#8a5a34"/>',
              '<path d="M512 150 Q520 146 528 150 Q530 176 520 190 Q510 176 512 150 Z" fill="#a87a50"/>',
              '<ellipse cx="520" cy="188" rx="8" ry="5" fill="#2a1a10"/>',
              '<circle cx="508" cy="128" r="3" fill="#1a0e08"/><circle cx="532" cy="128" r="3" fill="#1a0e08"/>',
              '<circle cx="509" cy="127" r="1" fill="#fff" fill-opacity="0.7"/><circle cx="533" cy="127" r="1" fill="#fff" fill-opacity="0.7"/>',
              antlers(520, 102, 1.05))


def fire_box(room):
    """The hearth's inside: firebrick back and cheeks, an iron fireback, a grate laid with logs
    on yesterday's ash, the last of the embers banked low under it."""
    soot = room.grad("tro_soot", [(0, "#0a0604"), (0.5, "#2a140c", 0.0)])
    brick = room.grad("tro_firebrick", [(0, "#4a2418"), (1, "#2a140c")])
    courses = "".join(f'<path d="M474 {y} H566" stroke="#1a0c06" stroke-width="1"/>' for y in range(330, 442, 9))
    joints = "".join(f'<path d="M{x + (9 if (y // 9) % 2 else 0)} {y} v9" stroke="#1a0c06" stroke-width="1"/>'
                     for y in range(330, 438, 9) for x in range(478, 562, 18))
    bars = "".join(f'<path d="M{x} 404 V432" stroke="#2a2624" stroke-width="2.4"/>' for x in range(486, 558, 9))
    return ('<path d="M452 452 V310 Q520 292 588 310 V452 Z" fill="#1e1008"/>'
            # the cheeks slant in to a narrower back of firebrick
            '<path d="M452 312 L474 324 V440 L452 452 Z M588 312 L566 324 V440 L588 452 Z" fill="#2e1810"/>'
            f'<rect x="474" y="322" width="92" height="118" fill="{brick}"/>{courses}{joints}'
            '<path d="M452 452 L474 440 H566 L588 452 Z" fill="#3a2a20"/>'
            # the arched iron fireback behind the grate
            '<path d="M488 418 V366 Q520 346 552 366 V418 Z" fill="#262220"/>'
            '<path d="M496 412 V370 Q520 356 544 370 V412" stroke="#3e3834" stroke-width="2" fill="none"/>'
            '<circle cx="520" cy="384" r="7" fill="none" stroke="#3e3834" stroke-width="2"/>'
            # grey ash and cinders on the hearth floor, under the grate
            '<ellipse cx="520" cy="442" rx="40" ry="5" fill="#6a625a"/><ellipse cx="512" cy="441" rx="18" ry="2.5" fill="#8a8278"/>'
            # coals in the grate's basket, two logs across them, a banked ember's dull red between
            '<path d="M484 406 Q490 396 500 400 Q508 392 518 398 Q528 392 538 399 Q548 394 556 404 Z" fill="#1a1614"/>'
            '<path d="M494 404 Q506 400 516 404 M526 403 Q536 400 548 404" stroke="#8a2a10" stroke-width="2.5" fill="none" stroke-opacity="0.8"/>'
            '<path d="M480 398 L560 388 L562 398 L482 408 Z" fill="#5a3a1e"/><ellipse cx="561" cy="393" rx="3" ry="5" fill="#b08a5a"/>'
            '<path d="M490 386 L550 396 L548 404 L488 394 Z" fill="#6a4424"/><ellipse cx="489" cy="390" rx="3" ry="4.5" fill="#c09a68"/>'
            '<path d="M492 396 Q520 392 548 396" stroke="#8a6a44" stroke-width="1" fill="none" stroke-opacity="0.6"/>'
            # the grate: front bars, uprights, its legs on the hearth, brass knobs at the ends
            f'{bars}<path d="M480 406 H560 M482 418 H558 M484 430 H556" stroke="#2a2624" stroke-width="3"/>'
            '<path d="M484 430 L478 446 M556 430 L562 446" stroke="#2a2624" stroke-width="4" stroke-linecap="round"/>'
            '<path d="M481 405 H559" stroke="#6a625a" stroke-width="1" stroke-opacity="0.7"/>'
            '<circle cx="478" cy="406" r="3.5" fill="url(#kit_brass)"/><circle cx="562" cy="406" r="3.5" fill="url(#kit_brass)"/>'
            f'<path d="M452 452 V310 Q520 292 588 310 V452 Z" fill="{soot}"/>')


def gun_rack(room):
    wood = room.grad("tro_rack", [(0, OAK), (1, OAK_DARK)])
    out = [rect(674, 178, 88, 10, wood), rect(674, 330, 88, 12, wood)]
    for i, x in enumerate((686, 708, 730, 752)):
        out.append(f'<path d="M{x} 184 L{x - 4} 338" stroke="#2a2a30" stroke-width="3"/>')
        out.append(f'<path d="M{x - 4} 300 Q{x - 10} 320 {x - 6} 340 L{x + 2} 340 Q{x} 320 {x - 1} 300 Z" fill="#5a2a14"/>')
    room.back("".join(out))


def trophy_case(room):
    """A glazed mahogany case of silver cups and plates on the right-hand wall."""
    wood = room.grad("tro_case", [(0, "#3a1a0e"), (0.5, "#6a2e18"), (1, "#3a1a0e")], x2=1, y2=0)
    back = room.grad("tro_case_back", [(0, "#5a3a22"), (1, "#2a180c")])
    out = [kit.floor_shadow(890, 460, 126, 6, 0.5), rect(780, 110, 220, 346, wood), rect(792, 124, 196, 226, back),
           rect(774, 100, 232, 14, OAK_LIGHT)]
    out.append('<path d="M890 124 V350" stroke="#3a1a0e" stroke-width="5"/>')
    for s in (196, 272, 348):
        out.append(rect(792, s, 196, 6, "#7a3a1e") + rect(792, s, 196, 2, "#c08a5a"))
    rng = random.Random(5)
    for s, xs in ((196, (798, 948)), (272, (798,)), (348, (800,))):
        for x in xs:
            h = rng.randint(64, 70)
            out.append(f'<path d="M{x - 3} {s - h} H{x + 33} Q{x + 33} {s - h + 28} {x + 19} {s - h + 34} V{s - 7} H{x + 26} V{s} H{x + 4} V{s - 7} H{x + 11} V{s - h + 34} Q{x - 3} {s - h + 28} {x - 3} {s - h} Z" fill="url(#tro_silver)"/>'
                       f'<path d="M{x - 3} {s - h} H{x + 33}" stroke="#f4f4f8" stroke-width="1.5" opacity="0.6"/>')
            out.append(cup_trim(x, s, h, (s + x) % 3))
    out.append(silver_tankard(966, 272) + rose_water_ewer(966, 348))
    # a velvet cushion for the ruby; the ring and the coin sit in open cases (their fronts are pieces)
    for cx, sy in ((852, 196),):
        out.append(f'<path d="M{cx - 30} {sy} Q{cx - 32} {sy - 9} {cx - 22} {sy - 10} H{cx + 22} Q{cx + 32} {sy - 9} {cx + 30} {sy} Z" fill="#5a1424"/>'
                   f'<path d="M{cx - 22} {sy - 9} H{cx + 22}" stroke="#c88a9a" stroke-width="1" opacity="0.5"/>')
    # a presentation salver stood on its rim behind the ring's case, to show its scale
    out.append('<ellipse cx="912" cy="234" rx="34" ry="34" fill="url(#tro_silver)"/>'
               '<ellipse cx="912" cy="234" rx="34" ry="34" fill="none" stroke="#f0f0f4" stroke-width="2" opacity="0.7"/>'
               '<ellipse cx="912" cy="234" rx="26" ry="26" fill="none" stroke="#7a7a82" stroke-width="1.6"/>'
               '<path d="M890 268 L898 262 H926 L934 268 Z" fill="#3a3a40"/>')
    for cx, sy, w, leather, velvet, _ in CASES:
        out.append(case_lid(cx, sy, w, leather, velvet))
    out.append(coin_hollows(*CASES[1][:3]))
    # the bronze horse's ebony plinth on the middle shelf
    out.append(rect(830, 262, 52, 10, "#1e120c", 'rx="1.5"') + rect(830, 262, 52, 2, "#6a4a30") + rect(850, 266, 12, 3, "url(#kit_brass)"))
    out.append(kit.raised_panel(796, 360, 90, 86, "#4a2212", "#140a04", "#c08a5a"))
    out.append(kit.raised_panel(894, 360, 90, 86, "#4a2212", "#140a04", "#c08a5a"))
    out.append('<path d="M800 130 L830 130 L800 200 Z M900 130 L918 130 L900 168 Z" fill="#fff" fill-opacity="0.1"/>')
    room.define("tro_silver", '<linearGradient id="tro_silver" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#6a6a70"/>'
                              '<stop offset="0.4" stop-color="#e8e8ec"/><stop offset="1" stop-color="#5a5a60"/></linearGradient>')
    room.furniture("".join(out))


# The ring's and the coin's open cases: centre, shelf, width, leather, velvet. The ring's is a
# broad jeweller's case in plum morocco in the glass case; the coin's a narrow green one out on
# the mantel by the clock, so the two round gold things are never seen together.
CASES = ((914, 272, 66, "#1e1226", "#6a1a2e", "#2a1a32"), (562, 250, 62, "#142a1c", "#2a5a3a", "#1a3424"))


def coin_hollows(cx, sy, w):
    """The coin case's velvet pressed with round hollows for a set of coins, the rest of the set
    gone: empty hollows either side of the one coin left, so the case reads as a coin cabinet's."""
    out = []
    for dx in (-w / 2 + 10, w / 2 - 10):
        for dy in (-36, -24):
            x, y = fmt(cx + dx), fmt(sy + dy)
            # shallow dips in the pile: a shade under the upper lip, light caught on the lower
            out.append(f'<circle cx="{x}" cy="{y}" r="4.6" fill="#234c31"/>'
                       f'<path d="M{fmt(cx + dx - 4)} {fmt(sy + dy - 1)} A4.6 4.6 0 0 1 {fmt(cx + dx + 4)} {fmt(sy + dy - 1)}" '
                       'stroke="#173824" stroke-width="1.4" fill="none" opacity="0.8"/>'
                       f'<path d="M{fmt(cx + dx - 4)} {fmt(sy + dy + 2)} A4.6 4.6 0 0 0 {fmt(cx + dx + 4)} {fmt(sy + dy + 2)}" '
                       'stroke="#5a9a6a" stroke-width="0.9" fill="none" opacity="0.7"/>')
    return "".join(out)


def silver_tankard(cx, s):
    """A lidded silver tankard won at the county shoot, its thumb-piece up."""
    return (f'<path d="M{cx - 14} {s} V{s - 44} H{cx + 14} V{s} Z" fill="url(#tro_silver)"/>'
            f'<path d="M{cx - 16} {s - 44} Q{cx} {s - 54} {cx + 16} {s - 44} Z" fill="url(#tro_silver)"/>'
            f'<path d="M{cx + 14} {s - 38} Q{cx + 26} {s - 36} {cx + 24} {s - 22} Q{cx + 22} {s - 12} {cx + 14} {s - 10}" '
            'stroke="#9a9aa2" stroke-width="3.5" fill="none"/>'
            f'<path d="M{cx + 12} {s - 48} l6 -6" stroke="#9a9aa2" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M{cx - 14} {s - 8} H{cx + 14} M{cx - 14} {s - 36} H{cx + 14}" stroke="#7a7a82" stroke-width="1.6"/>'
            + rect(cx - 8, s - 28, 16, 12, "#d8d8e0", 'rx="1" opacity="0.5"'))


def rose_water_ewer(cx, s):
    """A tall silver ewer on a spreading foot, its spout to the left and a scrolled handle."""
    return (f'<path d="M{cx - 10} {s} Q{cx - 10} {s - 6} {cx - 4} {s - 8} Q{cx - 18} {s - 24} {cx - 12} {s - 40} '
            f'Q{cx - 8} {s - 50} {cx - 6} {s - 56} L{cx - 20} {s - 62} L{cx - 4} {s - 64} H{cx + 8} Q{cx + 6} {s - 54} {cx + 10} {s - 44} '
            f'Q{cx + 20} {s - 26} {cx + 4} {s - 8} Q{cx + 10} {s - 6} {cx + 10} {s} Z" fill="url(#tro_silver)"/>'
            f'<path d="M{cx + 8} {s - 60} Q{cx + 24} {s - 58} {cx + 20} {s - 40} Q{cx + 18} {s - 30} {cx + 12} {s - 28}" '
            'stroke="#9a9aa2" stroke-width="3" fill="none"/>'
            f'<path d="M{cx - 14} {s - 34} Q{cx} {s - 30} {cx + 14} {s - 34}" stroke="#7a7a82" stroke-width="1.4" fill="none"/>')


def cup_trim(x, s, h, pattern):
    """What sets one silver cup apart from the next: a domed lid, two handles, or a gilt band."""
    if pattern == 0:
        return (f'<path d="M{x - 3} {s - h} Q{x + 15} {s - h - 12} {x + 33} {s - h} Z" fill="url(#tro_silver)"/>'
                f'<circle cx="{x + 15}" cy="{s - h - 8}" r="3" fill="url(#tro_silver)"/>')
    if pattern == 1:
        return (f'<path d="M{x - 2} {s - h + 6} Q{x - 12} {s - h + 10} {x + 2} {s - h + 26} '
                f'M{x + 32} {s - h + 6} Q{x + 42} {s - h + 10} {x + 28} {s - h + 26}" stroke="#a8a8b0" stroke-width="3" fill="none"/>')
    return rect(x - 1, s - h + 12, 34, 4, "url(#kit_brass)")


def case_lid(cx, sy, w, leather, velvet):
    """An open presentation case's raised lid and velvet inside, behind what it holds."""
    h = 26 if w < 50 else 34
    return (rect(cx - w / 2, sy - 14 - h, w, h, leather, 'rx="3"') + rect(cx - w / 2 + 3, sy - 11 - h, w - 6, h - 4, velvet, 'rx="2"')
            + rect(cx - w / 2 + 3, sy - 11 - h, w - 6, 2, "#e8c8b0", 'fill-opacity="0.4"')
            + rect(cx - w / 2, sy - 16, w, 4, velvet, 'fill-opacity="0.7"'))


def case_front(cx, sy, w, front):
    """The front of an open presentation case, before the thing set in its slot (a foreground piece)."""
    return (rect(cx - w / 2, sy - 14, w, 14, front, 'rx="2"') + rect(cx - w / 2, sy - 14, w, 2, "url(#kit_brass)")
            + rect(cx - 3, sy - 10, 6, 4, "url(#kit_brass)", 'rx="1"'))


def necklace_board(room):
    """A small oak board over the mantel with the brass peg the pearls hang from."""
    room.back(rect(584, 58, 62, 62, OAK_DARK, 'rx="4"'), rect(587, 61, 56, 56, OAK, 'rx="3"'),
              '<path d="M588 62 H642" stroke="#b07a44" stroke-width="1.5"/>')


def necklace_pegs(room):
    """The brass peg the necklace hangs from by its clasp (a foreground piece)."""
    return '<circle cx="615" cy="71" r="3.6" fill="url(#kit_brass)" stroke="#3a200e" stroke-width="0.8"/>'


def wall_arms(room):
    """Crossed spears and a targe on the left panel, a boar's head over the door on the right."""
    room.back('<path d="M238 380 L340 250 M238 250 L340 380" stroke="#4a3018" stroke-width="4"/>',
              '<path d="M340 250 l-2 -12 l10 6 Z M238 250 l2 -12 l-10 6 Z" fill="#b8b8c0"/>',
              '<circle cx="289" cy="315" r="26" fill="#5a3a1e"/><circle cx="289" cy="315" r="26" fill="none" stroke="url(#kit_brass)" stroke-width="3"/>',
              "".join(f'<circle cx="{fmt(289 + 17 * dx)}" cy="{fmt(315 + 17 * dy)}" r="2.5" fill="url(#kit_brass)"/>'
                      for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))),
              '<circle cx="289" cy="315" r="6" fill="url(#kit_brass)"/>')
    # An oak board for the arms right of the hearth, and the horn's hook by the window.
    room.back('<circle cx="718" cy="346" r="2.5" fill="#1a0e08"/><path d="M718 346 L706 364 M718 346 L730 364" stroke="#8a7a5a" stroke-width="1.2"/>',
              # the boomerang's oak board over the mantel, the two brass pegs it rests on
              rect(410, 168, 60, 58, OAK_DARK, 'rx="4"') + rect(413, 171, 54, 52, OAK, 'rx="3"'),
              '<path d="M414 172 H466" stroke="#b07a44" stroke-width="1.5"/>',
              '<circle cx="430" cy="192" r="3.5" fill="url(#kit_brass)"/><circle cx="452" cy="214" r="3.5" fill="url(#kit_brass)"/>')
    # The boar.
    room.back(f'<path d="M676 110 H760 L752 162 Q718 176 684 162 Z" fill="{OAK}"/>',
              '<path d="M694 130 Q700 104 718 104 Q736 104 742 130 Q744 154 718 162 Q692 154 694 130 Z" fill="#4a3426"/>',
              '<ellipse cx="718" cy="152" rx="10" ry="7" fill="#6a4a3a"/>',
              '<path d="M708 152 q-8 -2 -10 -10 M728 152 q8 -2 10 -10" stroke="#f0e8d8" stroke-width="2.5" fill="none"/>',
              '<circle cx="708" cy="126" r="2" fill="#e8c060"/><circle cx="728" cy="126" r="2" fill="#e8c060"/>')


def club_chair(room):
    leather = room.grad("tro_leather", [(0, "#8a3a1e"), (1, "#3a140a")])
    room.furniture(kit.floor_shadow(856, 510, 120, 8, 0.5),
                   f'<path d="M760 400 Q760 360 800 356 H900 Q940 360 940 400 V470 H760 Z" fill="{leather}"/>',
                   # the near arm's top running back to meet the chair's back, so arm and chair are one
                   '<path d="M742 432 Q740 398 764 389 Q782 384 798 388 V440 H742 Z" fill="#7a3418"/>',
                   '<path d="M744 420 Q744 396 765 391 Q782 387 796 390" stroke="#c87a4a" stroke-width="2" fill="none" stroke-opacity="0.8"/>',
                   "".join(f'<circle cx="{x}" cy="{y}" r="2" fill="#2a0e06"/>' for x in range(790, 920, 24) for y in (376, 396)),
                   rect(770, 440, 160, 34, "#6a2a14", 'rx="6"'),
                   '<path d="M782 444 Q850 436 918 444" stroke="#c87a4a" stroke-width="2" fill="none" stroke-opacity="0.5"/>',
                   chair_throw(room),
                   rect(774, 474, 10, 28, "#1e0e06"), rect(918, 474, 10, 28, "#1e0e06"),
                   # Its right arm; the left arm stands in front as a piece.
                   f'<path d="M922 430 Q920 410 940 408 Q962 410 962 432 V500 H924 Z" fill="{leather}"/>')


def chair_throw(room):
    """A pale checked wool throw over the chair's back, seat and front, the cat's bed."""
    wool = room.grad("tro_throw", [(0, "#f8ecd0"), (1, "#d0bc94")])
    checks = "".join(f'<path d="M{x} 440 Q{x + 2} 462 {x - 2} 490" stroke="#8a3a2a" stroke-width="2" fill="none" opacity="0.55"/>'
                     for x in range(788, 868, 14))
    back = (f'<path d="M776 372 Q782 362 800 362 H858 Q864 400 866 440 L780 440 Q776 410 776 372 Z" fill="{wool}"/>'
            '<path d="M776 372 Q820 366 860 372" stroke="#f4ead0" stroke-width="2" fill="none" opacity="0.6"/>'
            + "".join(f'<path d="M{x} 364 V440" stroke="#8a3a2a" stroke-width="2" opacity="0.5"/>' for x in range(790, 860, 14))
            + '<path d="M777 396 H862 M778 420 H864" stroke="#3a4a6a" stroke-width="2" opacity="0.4"/>')
    return back + (f'<path d="M780 438 Q820 428 870 436 L874 474 Q870 484 864 492 L852 482 L840 494 L826 484 L812 494 L798 484 L784 490 Q780 470 780 438 Z" fill="{wool}"/>'
            + checks + '<path d="M780 452 Q824 444 872 452 M781 472 Q824 464 873 472" stroke="#3a4a6a" stroke-width="2" fill="none" opacity="0.45"/>')


def chair_arm(room):
    """The club chair's near arm: a low rolled leather arm, flat along its top, its front
    curling into a buttoned scroll."""
    leather = room.grad("tro_leather", [(0, "#8a3a1e"), (1, "#3a140a")])
    return (f'<path d="M742 432 Q742 418 766 418 Q790 418 790 432 V504 H742 Z" fill="{leather}"/>'
            '<path d="M744 420 Q766 414 788 420 Q766 426 744 420 Z" fill="#a04a28"/>'
            '<path d="M746 421 Q766 416 786 421" stroke="#d88a5a" stroke-width="1.5" fill="none" stroke-opacity="0.6"/>'
            # the scroll of the roll, winding in to its button
            '<path d="M752 446 Q750 430 766 429 Q780 430 780 443 Q779 454 767 454 Q758 453 758 445 Q759 438 767 438 Q773 439 772 445" '
            'stroke="#2a0e06" stroke-width="1.6" fill="none" stroke-opacity="0.7"/>'
            '<circle cx="767" cy="445" r="1.8" fill="#2a0e06"/>'
            '<path d="M746 460 V500 M786 460 V500" stroke="#2a0e06" stroke-width="1" stroke-opacity="0.4"/>')


def tiger_skin(room):
    """A tiger skin spread flat before the hearth: splayed legs, banded back, the flat head at the near end."""
    hide = room.rgrad("tro_tiger", [(0, "#eaa040"), (0.75, "#c87424"), (1, "#9a5418")], cy=0.4)
    outline = ("M312 484 Q330 476 372 476 Q366 464 350 456 Q342 450 352 447 Q368 450 382 462 Q392 470 404 472 "
               "Q500 464 590 470 Q604 458 624 450 Q638 446 640 454 Q634 466 622 476 Q676 478 694 492 Q700 506 672 514 "
               "Q652 524 646 536 Q642 544 632 541 Q622 530 618 516 Q520 524 410 520 Q402 530 388 540 Q378 546 372 539 "
               "Q376 527 372 516 Q340 514 312 504 Z")
    room.furniture('<g transform="translate(44 0)">', kit.floor_shadow(480, 522, 220, 7, 0.3),
                   f'<path d="{outline}" fill="{hide}"/>', tiger_stripes(),
                   # the claws of the four paws
                   "".join(f'<path d="M{x} {y} l{dx} {dy}" stroke="#f4ecdc" stroke-width="1.4" stroke-linecap="round"/>'
                           for x, y, dx, dy in ((350, 449, -3, -2), (356, 448, -2, -3), (634, 447, 2, -3), (640, 451, 3, -2),
                                                (632, 541, 1, 3), (640, 540, 3, 2), (372, 540, -2, 3), (378, 542, 0, 3))),
                   # The tail trailing toward the chair.
                   '<path d="M692 494 Q722 474 758 480" stroke="#c87a24" stroke-width="6" fill="none" stroke-linecap="round"/>',
                   '<path d="M716 484 l2 -6 M736 478 l1 -6 M752 476 l1 6" stroke="#2a1408" stroke-width="3"/>',
                   tiger_head(room), '</g>')


def tiger_stripes():
    """The skin's dark bands, tapering in from the back's edge and from the belly's, never quite meeting."""
    out = []
    for i, x in enumerate(range(414, 680, 22)):
        top, bend = 470 - (i % 3), 5 + i % 3
        out.append(f'<path d="M{x - 4} {top} Q{x + bend} {top + 10} {x} {top + 20 + i % 2 * 4} Q{x - 2} {top + 10} {x - 9} {top + 1} Z" fill="#2a1408"/>')
        if x < 660:
            out.append(f'<path d="M{x + 8} 521 Q{x + 12} 513 {x + 9} {506 - i % 2 * 3} Q{x + 16} 512 {x + 15} 520 Z" fill="#2a1408"/>')
    # bands round the legs
    out.append('<path d="M356 456 q6 -2 10 2 M362 462 q6 -2 10 2 M628 452 q-6 0 -8 6 M380 530 q6 0 8 4 M628 530 q6 0 8 4" '
               'stroke="#2a1408" stroke-width="2.4" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def tiger_head(room):
    """The skin's head, lying flat at the near end and joined to the neck: muzzle to the left,
    round ears laid back, white cheeks barred in black and the crown's stripes seen from above."""
    face = room.rgrad("tro_tiger_face", [(0, "#f0aa4a"), (0.7, "#d07a22"), (1, "#a85a18")], cx=0.6, cy=0.5)
    cheek = "#f2e8d6"
    stripe = 'stroke="#2a1408" stroke-linecap="round" fill="none"'
    return (# the round ears, black backed with the white spot, laid back either side of the crown
            '<circle cx="308" cy="473" r="6.5" fill="#2a1408"/><circle cx="308" cy="513" r="6.5" fill="#2a1408"/>'
            '<circle cx="309" cy="472.5" r="2.6" fill="#f4ecdc"/><circle cx="309" cy="513.5" r="2.6" fill="#f4ecdc"/>'
            f'<path d="M320 482 Q310 472 290 474 Q266 476 252 485 Q240 493 252 501 Q266 510 290 512 Q310 514 320 504 Z" fill="{face}"/>'
            # the white cheeks flaring out below the eyes, each barred with black
            f'<path d="M290 475 Q282 466 270 468 Q262 472 258 481 Q268 478 280 480 Z" fill="{cheek}"/>'
            f'<path d="M290 511 Q282 520 270 518 Q262 514 258 505 Q268 508 280 506 Z" fill="{cheek}"/>'
            f'<path d="M284 472 Q276 472 270 477 M276 469 Q270 470 265 476 M284 514 Q276 514 270 509 M276 517 Q270 516 265 510" '
            f'{stripe} stroke-width="1.6"/>'
            # the crown's stripes: short bars over the brow and long ones curving down the sides of the head
            f'<path d="M296 486 H306 M294 493 H310 M296 500 H306 M300 481 Q306 479 312 482 M300 505 Q306 507 312 504" '
            f'{stripe} stroke-width="2.2"/>'
            f'<path d="M314 478 Q306 476 298 478 M314 508 Q306 510 298 508 M318 486 Q314 493 318 500" {stripe} stroke-width="1.8"/>'
            # pale flashes over the eyes
            '<ellipse cx="288" cy="485" rx="4" ry="2" fill="#f4ecdc"/><ellipse cx="288" cy="501" rx="4" ry="2" fill="#f4ecdc"/>'
            # the two eyes, seen from above, aslant, ringed dark
            '<path d="M274 484 Q280 479 286 484 Q280 488 274 484 Z M274 502 Q280 498 286 502 Q280 507 274 502 Z" fill="#e8b830" '
            'stroke="#2a1408" stroke-width="1"/>'
            '<ellipse cx="280" cy="484" rx="1.6" ry="1" fill="#140a04"/><ellipse cx="280" cy="502" rx="1.6" ry="1" fill="#140a04"/>'
            # the white muzzle with its spotted whisker pads, the pink nose at its tip and the whiskers
            '<ellipse cx="258" cy="488.5" rx="9" ry="6" fill="#f4ece0"/><ellipse cx="258" cy="497.5" rx="9" ry="6" fill="#f4ece0"/>'
            '<path d="M258 487 h0.1 M262 489 h0.1 M258 499 h0.1 M262 497 h0.1" stroke="#2a1408" stroke-width="1.6" stroke-linecap="round"/>'
            '<path d="M246 489.5 L253 493 L246 496.5 Q243 493 246 489.5 Z" fill="#c06a5a"/>'
            '<path d="M256 485 l-10 -7 M258 484 l-5 -9 M256 502 l-10 7 M258 503 l-5 9" stroke="#f4ece0" stroke-width="0.8" opacity="0.85"/>')


def side_table(room):
    room.furniture(kit.floor_shadow(250, 500, 56, 5, 0.45),
                   f'<ellipse cx="250" cy="412" rx="54" ry="9" fill="{OAK_DARK}"/><ellipse cx="250" cy="409" rx="54" ry="8" fill="#8a5a30"/>',
                   rect(244, 416, 12, 72, OAK_DARK),
                   f'<path d="M214 500 Q250 476 286 500" stroke="{OAK_DARK}" stroke-width="7" fill="none"/>',
                   # a blue-and-white plate stood on its rim behind a rose-lustre one, for the tea someone left
                   '<circle cx="288" cy="390" r="19" fill="#1e3a6e" stroke="#e8eef4" stroke-width="3"/>'
                   '<circle cx="288" cy="390" r="11" fill="none" stroke="#8aa4c8" stroke-width="1.4"/>',
                   '<ellipse cx="284" cy="409" rx="22" ry="4.5" fill="#f8e0d4" stroke="#d09a8a" stroke-width="2"/>')


def decanter(room):
    """A cut-glass decanter of port on the side table (a foreground piece)."""
    port = room.grad("tro_port", [(0, "#9a2a3a"), (1, "#4a0a18")], x2=1, y2=0)
    return (f'<path d="M250 410 Q238 408 238 392 Q238 376 250 370 V356 H262 V370 Q274 376 274 392 Q274 408 262 410 Z" fill="{port}"/>'
            '<path d="M244 380 Q246 372 252 370" stroke="#fff" stroke-width="2" fill="none" stroke-opacity="0.5"/>'
            '<circle cx="256" cy="350" r="6" fill="#d8c8d0"/>')


def fruit_bowl(room):
    """The front of a silver fruit bowl on the mantel (a foreground piece)."""
    return ('<path d="M596 232 Q600 250 620 252 Q640 250 644 232 Z" fill="url(#tro_silver)"/>'
            '<rect x="612" y="250" width="16" height="3" fill="#5a5a60"/>')


def fire_irons(room):
    """The fire irons in their stand by the hearth (a foreground piece)."""
    return ('<path d="M650 504 H680 M665 504 V420" stroke="#2a2a2e" stroke-width="4"/>'
            '<path d="M656 424 V492 M674 424 V488 M665 420 V496" stroke="#3a3a40" stroke-width="3"/>'
            '<circle cx="656" cy="420" r="4" fill="url(#kit_brass)"/><circle cx="674" cy="420" r="4" fill="url(#kit_brass)"/>'
            '<circle cx="665" cy="416" r="4" fill="url(#kit_brass)"/>'
            '<path d="M668 490 l10 8 M652 492 l-8 8" stroke="#3a3a40" stroke-width="3"/>')


def ruby_cushion(room):
    """The plump front of the ruby's velvet cushion, which its point sinks into (a foreground piece)."""
    velvet = room.grad("tro_velvet", [(0, "#8a2a3e"), (1, "#4a0e1c")])
    return (f'<path d="M824 198 Q823 189 836 188 Q852 185 868 188 Q881 189 880 198 Z" fill="{velvet}"/>'
            '<path d="M832 190 Q852 186 872 190" stroke="#e0a0b0" stroke-width="1" fill="none" opacity="0.5"/>'
            '<path d="M824 196 l-3 4 M880 196 l3 4" stroke="#d8a848" stroke-width="2" stroke-linecap="round"/>'
            '<circle cx="824" cy="196" r="2.2" fill="#d8a848"/><circle cx="880" cy="196" r="2.2" fill="#d8a848"/>')


def loving_cup(room):
    """A two-handled silver cup at the front of the case's top shelf (a foreground piece)."""
    return ('<g transform="translate(904 196) scale(1.35) translate(-904 -196)">'
            '<path d="M890 160 H918 Q918 182 906 186 V192 H912 V196 H896 V192 H902 V186 Q890 182 890 160 Z" fill="url(#tro_silver)"/>'
            '<path d="M890 164 Q880 166 884 176 Q886 180 892 178 M918 164 Q928 166 924 176 Q922 180 916 178" stroke="#b8b8c0" stroke-width="2.5" fill="none"/>'
            '<path d="M890 168 H918" stroke="url(#kit_brass)" stroke-width="2"/></g>')


def decor(room):
    """A fox on a plinth, an umbrella stand of sticks, the sill's plants, a map of the estate."""
    coat = room.grad("tro_fox", [(0, "#d87a34"), (0.6, "#b8561e"), (1, "#7a3414")])
    brush = room.grad("tro_fox_brush", [(0, "#c86a2a"), (1, "#8a3a14")], x2=1, y2=0)
    room.furniture(kit.floor_shadow(80, 508, 50, 5, 0.45),
                   rect(40, 470, 80, 36, OAK, 'rx="2"'), rect(36, 466, 88, 6, OAK_LIGHT),
                   # The fox sits facing right, its brush curled round its feet.
                   f'<path d="M48 466 Q30 462 30 446 Q32 432 44 436 Q40 450 56 456 Z" fill="{brush}"/>',
                   '<path d="M30 446 Q30 436 38 434 Q34 442 36 448 Z" fill="#f4ece0"/>',
                   f'<path d="M50 466 Q46 436 66 424 Q80 418 88 428 Q92 446 90 466 Z" fill="{coat}"/>',
                   '<path d="M74 466 Q72 446 84 440 Q90 452 88 466 Z" fill="#f0e4d0"/>',
                   f'<path d="M80 430 Q82 414 94 410 L100 402 L102 412 Q112 414 118 422 Q110 428 98 430 Q90 436 80 430 Z" fill="{coat}"/>',
                   '<path d="M94 410 L96 398 L102 406 Z" fill="#2a1408"/><path d="M96 407 L97 401 L100 406 Z" fill="#e8c8a8"/>',
                   # the rough of the coat along the back and the ruff at the neck
                   '<path d="M56 440 q4 -3 8 -2 M62 432 q4 -3 8 -2 M70 427 q4 -3 8 -1 M82 436 q3 2 5 6 M86 432 q3 2 4 6" stroke="#f0a060" stroke-width="1.2" fill="none" opacity="0.7"/>',
                   '<path d="M108 424 Q116 424 118 422 Q112 430 100 430 Z" fill="#f4ece0"/>',
                   '<circle cx="118" cy="422" r="1.8" fill="#1a0e08"/><circle cx="101" cy="417" r="1.6" fill="#1a0e08"/>',
                   # its forepaws set on the plinth, and the shade it sits in
                   '<ellipse cx="70" cy="467" rx="22" ry="2.5" fill="#1a0a04" fill-opacity="0.45"/>'
                   '<path d="M74 466 V454 M84 466 V452" stroke="#2a1408" stroke-width="5"/>'  # its black stockings
                   '<ellipse cx="75" cy="464" rx="4.5" ry="2.6" fill="#1e0e06"/><ellipse cx="85" cy="464" rx="4.5" ry="2.6" fill="#1e0e06"/>')
    # A pot of geranium leaves on the sill; the hunting horn lies at its right-hand end.
    room.back('<path d="M66 384 H86 L84 396 H68 Z" fill="#a8502a"/>',
              "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>' for x, y, r, c in (
                  (66, 372, 10, "#24402a"), (80, 366, 11, "#2e4a30"), (94, 374, 9, "#203a26"), (76, 352, 8, "#345236"),
                  (62, 362, 4.5, "#d84a3a"), (72, 346, 4.5, "#e05a4a"), (86, 354, 4, "#c83a2a"))),
              kit.floor_shadow(156, 385, 22, 2.5, 0.45))
    # The estate map in a frame on the left panel, above the table.
    room.back(kit.picture_frame(212, 120, 92, 66, "#8a6a30", "#d8c89a",
                                '<path d="M218 176 Q236 160 252 166 T286 130" stroke="#4a78a8" stroke-width="3" fill="none"/>'
                                '<path d="M218 150 H250 V128 M262 186 V160 H298" stroke="#a08a5a" stroke-width="1" fill="none"/>'
                                + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#5a7a3a"/>' for x, y in (
                                    (228, 136), (236, 132), (240, 140), (232, 142), (276, 170), (284, 174), (290, 168)))
                                + '<path d="M262 150 h12 v8 h-12 Z" fill="#a8502a"/><path d="M260 150 L268 144 L276 150 Z" fill="#6a3a1e"/>'
                                '<path d="M226 160 Q246 154 262 156" stroke="#8a4a2a" stroke-width="1.5" stroke-dasharray="3 2" fill="none"/>'
                                '<path d="M294 130 l2 6 l6 2 l-6 2 l-2 6 l-2 -6 l-6 -2 l6 -2 Z" fill="#6a3a1e"/>'))


def sun_shadows(room):
    """What stands in the low sun throws its shadow right, across the boards."""
    room.back(kit.floor_shadow(118, 506, 18, 3, 0.45), kit.floor_shadow(166, 504, 20, 3.5, 0.45),
              kit.floor_shadow(988, 504, 22, 3.5, 0.5),kit.cast_shadow(room, 40, 120, 506, 70, 10, 0.45), kit.cast_shadow(room, 214, 286, 500, 60, 10, 0.4),
              kit.cast_shadow(room, 396, 644, 462, 120, 14, 0.35), kit.cast_shadow(room, 760, 940, 504, 70, 10, 0.45),
              kit.cast_shadow(room, 780, 1000, 456, 40, 8, 0.4))


def sporting_things(room):
    """The room's lesser trophies and the gear of the shoot."""
    gilt = "url(#kit_brass)"
    # a painting of hounds on the moor, between the stag and the boar
    canvas = ('<rect x="590" y="136" width="52" height="54" fill="#6a5a3a"/><path d="M590 170 Q616 160 642 168 V190 H590 Z" fill="#4a5a2a"/>'
              '<path d="M598 178 q6 -6 12 0 l4 -4 M618 180 q6 -6 12 0 l4 -4" stroke="#e8d8b8" stroke-width="3" fill="none"/>'
              '<circle cx="630" cy="146" r="6" fill="#f0c878" fill-opacity="0.8"/>')
    room.back(kit.picture_frame(584, 130, 64, 66, gilt, "#6a5a3a", canvas))
    # a stuffed pheasant and a cased pike along the top of the trophy case
    room.furniture(rect(806, 96, 56, 4, OAK_DARK, 'rx="1"'),  # the pheasant's little oak stand
                   '<path d="M832 96 V90" stroke="#3a200e" stroke-width="2"/>'
                   # the pheasant, long barred tail swept out behind it to the right
                   '<path d="M842 82 Q880 70 920 60 L922 64 Q884 78 846 90 Z" fill="#b07a3a"/>'
                   + "".join(f'<path d="M{x} {fmt(80 - (x - 850) * 0.3)} l2 5" stroke="#3a200e" stroke-width="1.5"/>' for x in range(856, 918, 8))
                   + '<path d="M812 92 Q810 76 826 72 Q836 70 840 62 L846 62 Q846 74 850 84 Q844 94 826 94 Z" fill="#c0702e"/>'
                   '<path d="M838 64 Q840 54 848 56 L852 58 L846 62 Z" fill="#1e5a4a"/><circle cx="846" cy="60" r="2.2" fill="#d83020"/>'
                   '<path d="M838 68 Q843 66 847 68" stroke="#f0ece0" stroke-width="2" fill="none"/>'
                   '<path d="M852 58 l4 1.5 l-4 1" fill="#d8c890"/>'
                   '<path d="M816 88 q10 -8 22 -6" stroke="#f0c890" stroke-width="1.5" fill="none"/>',
                   rect(900, 70, 96, 30, "#2a1a0e", 'rx="2"') + rect(904, 74, 88, 22, "#8aa498")
                   + '<path d="M912 86 Q930 76 962 84 L976 78 L974 94 L962 88 Q930 96 912 86 Z" fill="#b8b068"/>'
                   + '<path d="M920 83 Q936 80 956 84" stroke="#6a6a3a" stroke-width="1.5" fill="none"/>'
                   + '<circle cx="918" cy="85" r="1.5" fill="#1a0e08"/>')
    # brass candlesticks and a carriage clock on the mantel
    room.furniture(''.join(f'<path d="M{x - 7} 250 Q{x - 7} 244 {x} 242 Q{x + 7} 244 {x + 7} 250 Z" fill="{gilt}"/>' + rect(x - 2, 218, 4, 24, gilt)
                           + rect(x - 3.5, 200, 7, 18, "#f0e6d0") for x in (400, 640)),
                   rect(492, 226, 30, 24, gilt, 'rx="2"') + '<circle cx="507" cy="238" r="8" fill="#f4ecd8"/>'
                   + '<path d="M507 238 V233 M507 238 L511 240" stroke="#2a1a10" stroke-width="1.2"/>'
                   + '<path d="M498 226 Q507 216 516 226" stroke="#8a6a30" stroke-width="2" fill="none"/>')
    # a fender before the hearth, a stand of walking sticks by it
    room.furniture(rect(404, 458, 232, 5, gilt, 'rx="2"'),
                   '<path d="M364 458 L370 418 H390 L396 458 Z" fill="#3a2a1a"/>'
                   '<path d="M372 420 L366 350 M380 420 L384 346 M388 420 L398 356" stroke="#6a4424" stroke-width="3.5" stroke-linecap="round"/>'
                   '<path d="M366 350 q-8 -4 -6 -10 M384 346 q6 -6 12 -2" stroke="#c8a060" stroke-width="3.5" fill="none" stroke-linecap="round"/>')
    # a powder flask and a cartridge belt hung from the gun rack, a deerstalker on a peg
    room.back('<path d="M680 188 Q700 204 716 188" stroke="#6a4424" stroke-width="4" fill="none"/>'
              + "".join(rect(684 + i * 5, 194 + (i % 3), 3, 7, "#c8a050") for i in range(6))
              + '<path d="M756 188 V200" stroke="#3a2a1a" stroke-width="1.5"/><path d="M750 200 H762 L760 222 Q756 228 752 222 Z" fill="#b08a3e"/>',
              # the deerstalker hung on a hat peg screwed to a short oak rail
              rect(338, 258, 60, 9, OAK_DARK, 'rx="2"') + rect(338, 258, 60, 2, OAK_LIGHT)
              + '<circle cx="344" cy="262.5" r="1.5" fill="url(#kit_brass)"/><circle cx="392" cy="262.5" r="1.5" fill="url(#kit_brass)"/>',
              # its crown over the rail's peg, a peak fore and aft, the ear flaps tied up over the top
              '<path d="M352 278 Q352 256 368 255 Q384 256 384 278 Z" fill="#7a6a4a"/>'
              '<path d="M353 274 Q346 276 342 282 Q350 283 356 279 Z M383 274 Q390 276 394 282 Q386 283 380 279 Z" fill="#6a5a3a"/>'
              '<path d="M356 270 Q368 274 380 270 M360 260 Q368 264 376 260" stroke="#5a4a2a" stroke-width="1.5" fill="none"/>'
              '<path d="M368 255 l-4 -3 M368 255 l4 -3" stroke="#5a4a2a" stroke-width="1.4" stroke-linecap="round"/>'
              '<path d="M356 264 V276 M362 258 V278 M374 258 V278 M380 264 V276" stroke="#8a7a5a" stroke-width="0.8" opacity="0.7"/>')
    # a pipe rack, a tobacco jar and an ashtray on the side table
    room.furniture('<path d="M204 408 h16 v-14 q-8 -4 -16 0 Z" fill="#4a6a7a"/><ellipse cx="212" cy="394" rx="8" ry="2" fill="#6a8a9a"/>'
                   '<ellipse cx="222" cy="409" rx="14" ry="3" fill="#8a8a90"/>')


def footstool(room):
    """A gout stool in buttoned leather, pushed out before the hearth (a foreground piece)."""
    leather = room.grad("tro_leather", [(0, "#8a3a1e"), (1, "#3a140a")])
    return (f'<path d="M4 24 Q4 6 24 4 H96 Q116 6 116 24 V50 H4 Z" fill="{leather}"/>'
            + "".join(f'<circle cx="{x}" cy="20" r="1.8" fill="#2a0e06"/>' for x in range(20, 104, 16))
            + '<path d="M8 14 Q60 2 112 14" stroke="#d88a5a" stroke-width="2" fill="none" stroke-opacity="0.6"/>'
            + rect(0, 48, 120, 8, "#5a2412", 'rx="3"')
            + '<path d="M12 56 q-2 10 4 18 M108 56 q2 10 -4 18" stroke="#2a1408" stroke-width="6" fill="none" stroke-linecap="round"/>')


def log_basket(room):
    """A basket of split logs for the evening's fire (a foreground piece)."""
    return (path_logs()
            + '<path d="M4 30 L12 92 H76 L84 30 Z" fill="#8a6a3a"/>'
            + "".join(f'<path d="M{x} 32 L{x + 2} 90" stroke="#5a4020" stroke-width="1.5"/>' for x in range(12, 80, 8))
            + '<path d="M4 30 H84 M7 56 H81" stroke="#5a4020" stroke-width="3"/>')


def path_logs():
    return ('<ellipse cx="24" cy="26" rx="14" ry="9" fill="#6a4a2a"/><ellipse cx="24" cy="26" rx="8" ry="5" fill="#c8a070"/>'
            '<ellipse cx="50" cy="20" rx="14" ry="9" fill="#5a3a20"/><ellipse cx="50" cy="20" rx="8" ry="5" fill="#b89060"/>'
            '<ellipse cx="70" cy="27" rx="12" ry="8" fill="#6a4a2a"/><ellipse cx="70" cy="27" rx="7" ry="4" fill="#c8a070"/>')


def sill_plant(room):
    """The geraniums on the west sill, their leaves in front (a foreground piece)."""
    return ('<path d="M4 36 H30 L27 52 H7 Z" fill="#a8502a"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>' for x, y, r, c in (
                (8, 30, 10, "#24402a"), (22, 26, 11, "#2e4a30"), (34, 32, 9, "#203a26"), (16, 14, 8, "#345236"), (28, 12, 5, "#c83a2a"),
                (6, 22, 4.5, "#d84a3a"), (36, 24, 4.5, "#e05a4a"), (18, 6, 4, "#d84a3a"), (40, 36, 3.5, "#c83a2a"))))


def light(room):
    room.front(kit.side_dark(room, 560, 1024, "#140804", 0.4),
               kit.shade(room, "#140804", 0.65, cx=0.18, cy=0.5))


def main():
    room = kit.Room(5)
    room.grad("kit_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    walls(room)
    floor(room)
    west_window(room)
    wall_arms(room)
    gun_rack(room)
    hearth(room)
    trophy_case(room)
    necklace_board(room)
    decor(room)
    tiger_skin(room)
    side_table(room)
    club_chair(room)
    sun_shadows(room)
    sporting_things(room)
    light(room)
    room.piece("stool", 120, 76, footstool(room))
    room.piece("logs", 88, 94, log_basket(room))
    room.piece("geranium", 44, 54, sill_plant(room))
    room.piece("chair_arm", 50, 102, f'<g transform="translate(-740 -404)">{chair_arm(room)}</g>')
    room.piece("decanter", 40, 64, f'<g transform="translate(-236 -348)">{decanter(room)}</g>')
    room.piece("bowl", 52, 26, f'<g transform="translate(-594 -230)">{fruit_bowl(room)}</g>')
    room.piece("irons", 44, 96, f'<g transform="translate(-642 -412)">{fire_irons(room)}</g>')
    for name, (cx, sy, w, _, _, front) in zip(("ringcase", "coincase"), CASES):
        room.piece(name, w, 14, f'<g transform="translate({fmt(w / 2 - cx)} {14 - sy})">{case_front(cx, sy, w, front)}</g>')
    room.piece("pegs", 40, 12, f'<g transform="translate(-595 -66)">{necklace_pegs(room)}</g>')
    room.piece("rubycushion", 64, 20, f'<g transform="translate(-820 -182)">{ruby_cushion(room)}</g>')
    room.piece("cup", 74, 54, f'<g transform="translate(-866 -144)">{loving_cup(room)}</g>')
    room.write()


if __name__ == "__main__":
    main()
