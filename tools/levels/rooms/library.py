#!/usr/bin/env python3
"""Draws level 2's room, the library of Bramble Manor on a grey morning, and its foreground
pieces: python3 tools/levels/rooms/library.py (writes assets/art/rooms/).

Floor-to-ceiling shelves on both sides, a rolling ladder, a globe, a reading desk and the
casement that was found standing open. The one light is the cool morning at that window:
everything brightens toward it and falls into green-brown shade at the edges."""
import random

import kit
from kit import fmt, rect

DAYLIGHT = "#dce6f2"
OAK, OAK_DARK, OAK_LIGHT = "#6a4424", "#3e2412", "#a8784a"
WALL_GREEN = "#2e3a2c"
LEATHER_GREEN = "#2e4a34"

# Shelf boards of the two cases (y of each board's top).
LEFT_CASE = (24, 72, 304, 452)
RIGHT_CASE = (676, 80, 1000, 452)
SHELVES = [146, 218, 290, 362, 438]
BOOKS = ["#5a2418", "#243a2c", "#2c3050", "#6a4c26", "#4a2030", "#8a6a34", "#26343e", "#5a3418", "#7a2a22"]
# Where a book run leaves room for something standing on the shelf: (case x0, shelf, gap x0, gap x1).
GAPS = [
    (24, 218, 40, 90),     # the hourglass
    (24, 146, 120, 214),   # old calf bindings, drawn apart
    (676, 218, 696, 752),  # the frame
    (676, 146, 820, 872),  # the owl
    (676, 290, 800, 848),  # the compass
    (676, 362, 730, 780),  # the telescope
    (676, 362, 694, 728),  # the bottle
]

# Runs of old calf bindings, all one brown: the bat clings among them.
CALF = ["#6a4632", "#7a543a", "#5e3e2a", "#72503a"]
CALF_RUNS = [(24, 146, 120, 214)]


def walls(room):
    paper = room.grad("lib_wall", [(0, "#26301f"), (0.5, WALL_GREEN), (1, "#1e2616")])
    motif = ('<path d="M20 4 Q28 14 20 24 Q12 14 20 4 Z" fill="#6a7a4a"/>'
             '<circle cx="0" cy="32" r="3" fill="#6a7a4a"/><circle cx="40" cy="32" r="3" fill="#6a7a4a"/>')
    room.back(rect(0, 0, kit.W, 460, paper),
              kit.wallpaper(room, "lib_paper", "none", motif, 60, 340, 40, 0.22),
              kit.panelled_band(340, 96, room.grad("lib_dado", [(0, "#4e3219"), (1, "#2e1c0e")]), step=110, margin=310,
                                dark="#140a04", light="#8a6a44"),
              kit.rail(334, 8, OAK, OAK_LIGHT),
              kit.cornice(0, 40, room.grad("lib_cornice", [(0, "#1a100a"), (0.7, "#5a3a20"), (1, "#2a180c")]),
                          dentil="#1a0c04"))


def floor(room):
    boards = room.grad("lib_floor", [(0, "#3a2412"), (1, "#6a4424")])
    room.back(kit.floorboards(452, boards, rows=(468, 488, 512, 542, 578)),
              kit.rug(478, 617.2, (250, 780), (150, 880), room.grad("lib_rug", [(0, "#2a3a4a"), (1, "#3e5264")]),
                      "#c8a060", "#6a2a22"))


def open_window(room):
    """The casement found open: the left leaf stands swung in, the morning beyond."""
    x, y, w, h = 408, 92, 196, 262
    view = ('<path d="M408 300 Q460 270 520 286 T604 276 V354 H408 Z" fill="#8aa0a8"/>'
            '<path d="M408 318 Q470 300 540 312 T604 306 V354 H408 Z" fill="#6a8478"/>'
            '<path d="M440 316 l8 -46 l8 46 Z M560 306 l6 -36 l6 36 Z M586 310 l5 -28 l5 28 Z" fill="#4e6a5a"/>'
            '<ellipse cx="540" cy="150" rx="70" ry="18" fill="#ffffff" fill-opacity="0.35"/>'
            '<ellipse cx="460" cy="196" rx="50" ry="12" fill="#ffffff" fill-opacity="0.3"/>')
    room.back(kit.window(room, x, y, w, h, "day", frame="#2a1a0c", sill="#8a6a48", cols=2, rows=1, view=view))
    # The open leaf, seen edge-on as it swings into the room: a pane in perspective.
    glass = room.grad("lib_glass", [(0, "#dce8f0", 0.8), (1, "#9ab4c4", 0.6)], x2=1, y2=0)
    room.back(f'<path d="M410 90 L360 112 L360 336 L410 358 Z" fill="{glass}" stroke="#2a1a0c" stroke-width="6"/>',
              '<path d="M385 101 V347 M360 224 L410 224" stroke="#2a1a0c" stroke-width="4"/>',
              '<path d="M366 124 L382 117 L382 210 L366 218 Z M390 250 L404 256 L404 330 L390 326 Z" fill="#ffffff" fill-opacity="0.45"/>',
              # Its latch, thrown back.
              '<rect x="402" y="218" width="6" height="14" rx="2" fill="url(#kit_brass)"/>')
    # Morning light falling in across the seat and the floor.
    room.back(kit.glow(room, 506, 250, 360, 260, DAYLIGHT, 0.32, "lib_glow"))
    room.back(kit.curtains(room, x, y, w, h - 40, [(0, "#3a2a1a"), (0.3, "#8a7a52"), (0.55, "#5e4e30"), (0.8, "#9a8a5e"), (1, "#3a2a1a")],
                           tie="#c8a060", pole="#8a6a3a"))
    # The left drape gathered into its tie-back, so the cord holds cloth rather than air.
    ty = y + 0.55 * (h - 40)
    room.back(f'<path d="M{x - 50} {fmt(ty - 80)} Q{x - 14} {fmt(ty - 24)} {x - 3} {fmt(ty)} Q{x - 14} {fmt(ty + 26)} {x - 46} {fmt(ty + 84)} Z" '
              'fill="url(#drape_8a7a52)"/>',
              f'<path d="M{x - 40} {fmt(ty - 40)} Q{x - 12} {fmt(ty - 8)} {x - 6} {fmt(ty)} M{x - 38} {fmt(ty + 44)} Q{x - 12} {fmt(ty + 10)} {x - 6} {fmt(ty)}" '
              'stroke="#3a2a1a" stroke-width="1.2" fill="none" opacity="0.5"/>',
              f'<path d="M{x - 32} {fmt(ty)} Q{x - 14} {fmt(ty + 7)} {x - 2} {fmt(ty - 4)}" stroke="#c8a060" stroke-width="3.5" fill="none"/>')
    room.back(right_drape(room))


def case(room, x0, y0, x1, y1, seed):
    wood = room.grad("lib_case", [(0, OAK_DARK), (0.5, OAK), (1, OAK_DARK)], x2=1, y2=0)
    room.back(kit.bookcase(x0, y0, x1, y1, SHELVES, wood, back="#140b05", edge=OAK_LIGHT, seed=seed, fill_books=False))
    top = y0
    for i, s in enumerate(SHELVES):
        runs = [(x0, x1)]
        for gx0, gs, a, b in GAPS:
            if gx0 == x0 and gs == s:
                runs = [(lo, min(hi, a)) for lo, hi in runs if lo < a] + [(max(lo, b), hi) for lo, hi in runs if hi > b]
        for lo, hi in runs:
            if hi - lo > 20:
                room.back(kit.books(lo, hi, s, s - top - 4, seed * 10 + i + lo, BOOKS, gaps=0.04, gilt="#d0a860"))
        top = s + 8
    for bx0, bs, a, b in CALF_RUNS:
        if bx0 == x0:
            room.back(kit.books(a, b, bs, 62, seed + a, CALF, gaps=0, gilt="#c89a50"))
    # Carved uprights between bays.
    for x in range(x0 + 92, x1 - 40, 92):
        room.back(rect(x - 4, y0 - 8, 8, y1 - y0 - 4, wood), rect(x - 4, y0 - 8, 2, y1 - y0 - 4, OAK_LIGHT, 'fill-opacity="0.5"'))


def flat_books(x0, x1, shelf_y, colours):
    """Books laid flat in a pile at the end of a bay, each a little askew, gilt on the spine."""
    out, y = [], shelf_y
    for i, c in enumerate(colours):
        h, inset = 6 + (i % 2), (i * 3) % 5
        y -= h
        out.append(rect(x0 + inset, y, x1 - x0 - inset - (i % 3), h, c, 'rx="1"')
                   + rect(x0 + inset, y + h / 2 - 0.6, x1 - x0 - inset - (i % 3), 1.2, "#d0a860", 'fill-opacity="0.6"'))
    return "".join(out)


def shelves(room):
    case(room, *LEFT_CASE, seed=21)
    case(room, *RIGHT_CASE, seed=37)
    # Piles laid flat in the narrow ends of the first right-hand bay, beside the frame and the bottle.
    room.back(flat_books(682, 701, 218, ["#5a2418", "#26343e", "#8a6a34", "#243a2c"]),
              flat_books(681, 695, 362, ["#2c3050", "#7a2a22", "#6a4c26"]))
    # The brass rail the ladder hangs from.
    brass = room.grad("kit_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    room.back(rect(676, 86, 324, 4, brass, 'rx="2"'))
    # Shade under every shelf lip, strongest far from the window.
    for s in SHELVES:
        room.back(rect(24, s + 8, 280, 5, "#000", 'fill-opacity="0.35"'), rect(676, s + 8, 324, 5, "#000", 'fill-opacity="0.35"'))


def globe_stand(room):
    """The library globe on its tripod, drawn as a foreground piece."""
    sea = room.rgrad("lib_sea", [(0, "#d8c898"), (0.6, "#a88e58"), (1, "#5a4424")], cx=0.62, cy=0.4, r=0.6)
    land = "#6a7a3a"
    cx, cy, r = 362, 388, 40
    return (f'<path d="M{cx} {cy+r} L{cx-30} 506 M{cx} {cy+r} L{cx+30} 506 M{cx} {cy+r} V510" stroke="{OAK_DARK}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M{cx} {cy+r} L{cx-30} 506 M{cx} {cy+r} L{cx+30} 506" stroke="{OAK_LIGHT}" stroke-width="2" opacity="0.6"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{sea}"/>'
            f'<path d="M{cx-26} {cy-22} Q{cx-10} {cy-30} {cx+2} {cy-18} Q{cx-6} {cy-4} {cx-20} {cy+2} Q{cx-34} {cy-6} {cx-26} {cy-22} Z" fill="{land}" fill-opacity="0.8"/>'
            f'<path d="M{cx+8} {cy+2} Q{cx+26} {cy-4} {cx+30} {cy+14} Q{cx+20} {cy+30} {cx+10} {cy+22} Z" fill="{land}" fill-opacity="0.8"/>'
            f'<path d="M{cx-r} {cy} Q{cx} {cy+14} {cx+r} {cy}" stroke="#5a4424" stroke-width="1" fill="none" stroke-opacity="0.6"/>'
            f'<path d="M{cx} {cy-r} Q{cx+14} {cy} {cx} {cy+r}" stroke="#5a4424" stroke-width="1" fill="none" stroke-opacity="0.6"/>'
            f'<path d="M{cx-r-6} {cy+8} A{r+6} {r+6} 0 0 1 {cx+r-2} {cy-26}" stroke="url(#kit_brass)" stroke-width="5" fill="none"/>'
            f'<ellipse cx="{cx}" cy="{cy+4}" rx="{r+8}" ry="7" fill="none" stroke="{OAK}" stroke-width="5"/>'
            f'<ellipse cx="{cx+12}" cy="{cy-14}" rx="12" ry="7" fill="#fff" fill-opacity="0.25"/>')


def window_seat(room):
    cushion = room.grad("lib_cushion", [(0, "#ece2c8"), (1, "#b0a07c")])
    room.furniture(rect(396, 392, 220, 60, room.grad("lib_seat", [(0, OAK), (1, OAK_DARK)])),
                   kit.raised_panel(410, 404, 90, 40, OAK_DARK, "#140a04", OAK_LIGHT),
                   kit.raised_panel(512, 404, 90, 40, OAK_DARK, "#140a04", OAK_LIGHT),
                   f'<path d="M400 392 Q402 376 420 376 H592 Q610 376 612 392 Z" fill="{cushion}"/>',
                   '<path d="M410 384 H602" stroke="#c8a060" stroke-width="1.5" stroke-dasharray="3 5" opacity="0.7"/>',
                   kit.floor_shadow(506, 454, 120, 7, 0.4))


def bolster(room):
    """A dusty-blue velvet bolster lying along the seat: piped seams, stripes along its length,
    its gathered end and tassel to the right, away from the twig tucked under its front."""
    velvet = room.grad("lib_bolster", [(0, "#9aaec4"), (0.45, "#5a7090"), (1, "#2a3648")])
    stripes = "".join(f'<path d="M580 {y} H606" stroke="#e8dcc0" stroke-width="1.1" stroke-opacity="0.5"/>' for y in (367, 373.5, 380))
    seams = "".join(f'<path d="M{x} 362 Q{x - 3} 373.5 {x} 385" stroke="#e8dcc0" stroke-width="1.4" fill="none" stroke-opacity="0.8"/>'
                    for x in (579, 606))
    return ('<path d="M572 386 Q592 390 612 386" stroke="#1e0e06" stroke-width="2" stroke-opacity="0.35" fill="none"/>'
            f'<rect x="572" y="361" width="40" height="25" rx="11" fill="{velvet}"/>' + stripes + seams
            + '<path d="M606 364 L610 373.5 L606 383" stroke="#1e2838" stroke-width="0.9" fill="none" stroke-opacity="0.6"/>'
            + '<circle cx="609" cy="373.5" r="2.2" fill="#d0a860"/>'
            + '<path d="M609 375 Q611 380 610 384" stroke="#b08840" stroke-width="1.2" fill="none"/>'
            + '<path d="M607.5 384 H612.5 L613 390 H607 Z" fill="#d0a860"/>')


def armchair(room):
    """A green leather wingback, three-quarter on, its back to the left-hand shelves."""
    leather = room.grad("lib_leather", [(0, "#4a6a4a"), (0.6, "#2e4630"), (1, "#1a2a1c")])
    side = room.grad("lib_leather_side", [(0, "#1a2a1c"), (1, "#34503a")], x2=1, y2=0)
    room.furniture(kit.floor_shadow(150, 506, 116, 9, 0.5),
                   # The back and its two wings, curving out at the top.
                   f'<path d="M70 360 Q60 318 76 300 Q96 282 148 282 Q200 282 220 300 Q236 318 226 360 V430 H70 Z" fill="{leather}"/>',
                   f'<path d="M70 360 Q48 330 56 300 Q70 290 84 298 Q78 330 84 380 Z" fill="{side}"/>',
                   f'<path d="M226 360 Q246 330 240 300 Q226 290 212 298 Q218 330 212 380 Z" fill="{side}"/>',
                   '<path d="M88 300 Q148 288 208 300" stroke="#c8a060" stroke-width="1.5" stroke-dasharray="2 6" fill="none" stroke-opacity="0.7"/>',
                   "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="#0e160e"/><path d="M{x-6} {y-6} L{x} {y}" stroke="#5a7a5a" stroke-width="1" opacity="0.5"/>'
                           for x in range(100, 200, 22) for y in (318, 344, 370)),
                   # The seat cushion and the front rail on turned legs.
                   f'<path d="M74 418 Q76 404 96 404 H200 Q220 404 222 418 V438 H74 Z" fill="#3e5a40"/>',
                   '<path d="M84 410 Q148 402 212 410" stroke="#6a8a6a" stroke-width="2" fill="none" stroke-opacity="0.6"/>',
                   rect(66, 436, 164, 34, "#22362a", 'rx="4"'),
                   '<path d="M70 452 H226" stroke="#c8a060" stroke-width="1.5" stroke-dasharray="2 5" opacity="0.6"/>',
                   rect(76, 468, 10, 32, OAK_DARK, 'rx="3"'), rect(210, 468, 10, 32, OAK_DARK, 'rx="3"'),
                   '<ellipse cx="81" cy="500" rx="7" ry="3" fill="url(#kit_brass)"/><ellipse cx="215" cy="500" rx="7" ry="3" fill="url(#kit_brass)"/>',
                   # The left arm, rolled over; the right arm is a foreground piece.
                   f'<path d="M44 388 Q42 366 62 364 Q84 364 84 388 V470 H48 Z" fill="{leather}"/>',
                   '<ellipse cx="63" cy="378" rx="14" ry="10" fill="none" stroke="#1a2a1c" stroke-width="2" stroke-opacity="0.7"/>')


def armchair_arm(room):
    leather = room.grad("lib_leather", [(0, "#3e5a40"), (1, "#1a2a1c")])
    return (f'<path d="M212 390 Q210 366 232 364 Q254 366 254 390 V476 H214 Z" fill="{leather}"/>'
            '<ellipse cx="233" cy="380" rx="15" ry="11" fill="none" stroke="#1a2a1c" stroke-width="2" stroke-opacity="0.7"/>'
            '<path d="M220 372 Q232 366 246 372" stroke="#8aaa8a" stroke-width="1.5" fill="none" stroke-opacity="0.5"/>'
            '<path d="M214 476 H254" stroke="#0e160e" stroke-width="3"/>')


def side_table(room):
    room.furniture(kit.floor_shadow(290, 502, 44, 5, 0.4),
                   f'<ellipse cx="290" cy="414" rx="46" ry="8" fill="{OAK_DARK}"/>',
                   f'<ellipse cx="290" cy="411" rx="46" ry="7" fill="{OAK}"/>',
                   rect(285, 418, 10, 70, OAK_DARK),
                   f'<path d="M262 502 Q290 480 318 502" stroke="{OAK_DARK}" stroke-width="7" fill="none"/>',
                   # A saucer for the doughnut.
                   '<ellipse cx="278" cy="410" rx="20" ry="4" fill="#e8e0d0"/><ellipse cx="278" cy="409" rx="13" ry="2.5" fill="#cfc6b2"/>')


def desk(room):
    top = room.grad("lib_desk", [(0, "#8a5a30"), (1, "#4e2e14")])
    room.furniture(kit.floor_shadow(764, 506, 140, 9, 0.45),
                   rect(640, 412, 248, 12, top, 'rx="2"'),
                   rect(646, 424, 236, 50, "#3e2412"),
                   "".join(kit.raised_panel(x, 430, 72, 36, "#4e2e16", "#140a04", OAK_LIGHT) for x in (656, 734, 812)),
                   "".join(f'<circle cx="{x + 36}" cy="448" r="2.5" fill="#d0a860"/>' for x in (656, 734, 812)),
                   rect(648, 472, 12, 36, OAK_DARK), rect(868, 472, 12, 36, OAK_DARK),
                   # A leather writing surface, an open book and an inkwell.
                   rect(720, 408, 120, 5, LEATHER_GREEN),
                   '<path d="M742 406 Q766 398 790 404 Q814 398 838 406 L836 410 H744 Z" fill="#ece2c8"/>',
                   '<path d="M790 404 V410" stroke="#9c7a4a" stroke-width="1"/>',
                   '<path d="M750 404 H784 M796 404 H830" stroke="#2a1a10" stroke-width="0.8" opacity="0.3"/>')


def reading_lamp(room):
    """The green-shaded reading lamp on its heavy brass foot, unlit by day (a foreground piece)."""
    # The inkpot the quill stands in, beside the lamp's foot.
    inkpot = ('<path d="M834 410 L836 398 H850 L852 410 Z" fill="#1a2430"/>'
              '<path d="M838 400 L837 408" stroke="#8aa0b8" stroke-width="1.5" stroke-opacity="0.7"/>'
              + rect(838, 394, 10, 5, "url(#kit_brass)", 'rx="1"'))
    return (inkpot + '<g transform="translate(-12 0)">' + rect(882, 362, 4, 40, "url(#kit_brass)")
            + '<path d="M862 412 Q862 398 884 398 Q906 398 906 412 Z" fill="url(#kit_brass)"/>'
            + '<path d="M866 404 Q884 396 902 404" stroke="#fff3c9" stroke-width="1.2" fill="none" stroke-opacity="0.6"/>'
            + '<path d="M858 366 Q884 346 910 366 Z" fill="#2e5a3a"/>'
            + '<path d="M862 362 Q884 350 906 362" stroke="#6a9a6a" stroke-width="2" fill="none" stroke-opacity="0.6"/></g>')


def basket(room):
    """The waste-paper basket by the desk, a walking stick propped in it (a foreground piece)."""
    return ('<path d="M610 470 H644 L639 508 H615 Z" fill="#6a4424"/>'
            + "".join(f'<path d="M{x} 472 L{x + 1} 506" stroke="#2e1c0e" stroke-width="1.2"/>' for x in range(616, 642, 5))
            + '<path d="M610 470 H644" stroke="#a8784a" stroke-width="3"/>')


def fishbowl(room):
    """A bowl of water on the desk's left end; the fish swims in it."""
    water = room.rgrad("lib_water", [(0, "#e4eef0", 0.85), (1, "#a8c0c4", 0.8)], cx=0.4, cy=0.35)
    room.furniture(f'<ellipse cx="670" cy="386" rx="28" ry="26" fill="{water}"/>',
                   '<ellipse cx="670" cy="364" rx="16" ry="4" fill="none" stroke="#e8f4f4" stroke-width="2"/>',
                   '<path d="M656 410 Q670 404 684 410" stroke="#6a8a7a" stroke-width="3" fill="none"/>',
                   '<path d="M660 400 q4 -6 8 0 q4 6 8 0" stroke="#4e7a4a" stroke-width="2" fill="none"/>')


def bowl_front(room):
    # the weed and the glints stay inside the glass's outline (the bowl is 28 by 26 round 670, 386)
    return ('<path d="M659 405 Q655 392 660 380 M665 406 Q668 390 662 376" stroke="#3e7a3e" stroke-width="3" fill="none" stroke-linecap="round"/>'
            '<path d="M650 374 Q645 392 659 405" stroke="#f0fafa" stroke-width="3" fill="none" stroke-opacity="0.85"/>'
            '<path d="M690 374 Q694 392 682 405" stroke="#c8dcdc" stroke-width="2.5" fill="none" stroke-opacity="0.8"/>'
            '<path d="M648 372 Q670 378 692 372" stroke="#f0fafa" stroke-width="3" fill="none" stroke-opacity="0.8"/>')


def ladder(room):
    """The rolling ladder hooked on the right case's brass rail (a foreground piece)."""
    rail_top, foot = (944, 82), (902, 508)
    out = []
    for dx in (0, 48):
        out.append(f'<path d="M{rail_top[0]+dx} {rail_top[1]} L{foot[0]+dx} {foot[1]}" stroke="{OAK_DARK}" stroke-width="9" stroke-linecap="round"/>')
        out.append(f'<path d="M{rail_top[0]+dx-2} {rail_top[1]} L{foot[0]+dx-2} {foot[1]}" stroke="{OAK_LIGHT}" stroke-width="2" opacity="0.55"/>')
    for i in range(1, 12):
        t = i / 12
        x = rail_top[0] + (foot[0] - rail_top[0]) * t
        y = rail_top[1] + (foot[1] - rail_top[1]) * t
        out.append(rect(x, y - 3, 48, 6, OAK, 'rx="2"'))
    out.append(f'<path d="M{rail_top[0]-4} {rail_top[1]+6} Q{rail_top[0]} {rail_top[1]-8} {rail_top[0]+8} {rail_top[1]}" stroke="url(#kit_brass)" stroke-width="3" fill="none"/>')
    out.append(f'<circle cx="{foot[0]}" cy="{foot[1]}" r="5" fill="url(#kit_brass)"/><circle cx="{foot[0]+48}" cy="{foot[1]}" r="5" fill="url(#kit_brass)"/>')
    return "".join(out)


def book_stack(room):
    """Three books piled at the desk's front edge (a foreground piece)."""
    return (rect(694, 396, 52, 14, "#6a2418", 'rx="1"') + rect(694, 400, 52, 2, "#d0a860", 'fill-opacity="0.6"')
            + rect(698, 384, 44, 12, "#243a2c", 'rx="1"') + rect(698, 388, 44, 2, "#d0a860", 'fill-opacity="0.6"')
            + rect(692, 374, 40, 10, "#2c3050", 'rx="1"') + rect(732, 376, 2, 8, "#ece2c8"))


def right_drape(room):
    """The right drape below its tie-back: gathered at the cord, then falling in loose folds
    behind the window seat, its hem stirred by the draught from the open casement."""
    fill = room.grad("lib_hem", [(0, "#3a2a1a"), (0.25, "#9a8a5e"), (0.5, "#5e4e30"), (0.75, "#8a7a52"), (1, "#3a2a1a")],
                     x2=1, y2=0)
    return (f'<path d="M618 206 Q630 214 650 206 Q654 250 664 300 Q672 350 668 392 Q656 398 644 392 Q632 400 620 393 '
            'Q608 398 598 392 Q600 340 610 290 Q618 246 618 206 Z" fill="' + fill + '"/>'
            '<path d="M626 214 Q618 300 606 390 M636 214 Q634 300 632 394 M646 212 Q652 300 656 392" stroke="#2a1e10" '
            'stroke-width="1.5" fill="none" stroke-opacity="0.45"/>'
            '<path d="M598 392 Q608 398 620 393 Q632 400 644 392 Q656 398 668 392" stroke="#c8a060" stroke-width="2.5" fill="none"/>'
            # The deep fold the cord gathers, shadowed under the tassel.
            f'<path d="M620 212 Q614 270 610 340 H656 Q654 270 652 212 Z" fill="{room.grad("lib_fold", [(0, "#1e140a", 0.85), (0.5, "#1e140a", 0.6), (1, "#1e140a", 0)])}"/>'
            # The tie-back cord wrapped round the gathered cloth (its tassel is a foreground piece).
            '<path d="M612 208 Q634 220 656 206" stroke="#c8a060" stroke-width="3.5" fill="none"/>')


def tassel(room):
    """The right tie-back's cord and heavy tassel, hanging over the drape (a foreground piece)."""
    gold = room.grad("lib_tassel", [(0, "#8a6428"), (0.45, "#e8c47a"), (1, "#7a5420")], x2=1, y2=0)
    return ('<path d="M650 212 Q653 226 650 238" stroke="#c8a060" stroke-width="2.4" fill="none"/>'
            '<circle cx="650" cy="240" r="4" fill="#d8b06a"/>'
            f'<path d="M645 243 H655 Q657 252 660 262 H640 Q643 252 645 243 Z" fill="{gold}"/>'
            '<path d="M643 256 V262 M647 255 V262 M651 255 V262 M655 256 V262" stroke="#6a4818" stroke-width="0.9"/>'
            '<path d="M645 246 H655" stroke="#7a5420" stroke-width="1.2"/>')


def desk_chair(room):
    """The desk's chair pushed back, seen from behind: a curved top rail, a buttoned green
    back and the seat's rim on turned legs (a foreground piece)."""
    wood = room.grad("lib_chair_wood", [(0, "#7a4424"), (1, "#3a1c0c")])
    back = room.rgrad("lib_chair_back", [(0, "#4e7050"), (1, "#1e3222")], cx=0.4, cy=0.3)
    return (kit.cast_shadow(room, 724, 816, 511, 40, 2, 0.4)
            # Back legs splaying to the floor, the seat's rim between them.
            + f'<path d="M728 470 L722 511 M808 470 L814 511" stroke="{OAK_DARK}" stroke-width="7" stroke-linecap="round"/>'
            + rect(718, 474, 100, 11, wood, 'rx="3"')
            # The back's two posts and its curved top rail.
            + f'<path d="M730 478 V430 M806 478 V430" stroke="#5a2e14" stroke-width="8" stroke-linecap="round"/>'
            + f'<path d="M726 434 Q768 414 810 434 L806 442 Q768 424 730 442 Z" fill="{wood}"/>'
            + f'<path d="M736 474 V446 Q768 430 800 446 V474 Z" fill="{back}"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="1.8" fill="#0e160e"/>' for x, y in ((752, 452), (768, 448), (784, 452), (760, 464), (776, 464)))
            + '<path d="M730 430 Q768 412 806 430" stroke="#c08a5a" stroke-width="1.5" fill="none" stroke-opacity="0.6"/>')


def dropped_folios(room):
    """Folios pulled down in the search and left on the rug, one fallen open (a foreground piece)."""
    return (kit.floor_shadow(500, 510, 80, 5, 0.45)
            + rect(512, 490, 76, 18, "#4a2030", 'rx="2"') + rect(512, 496, 76, 2, "#d0a860", 'fill-opacity="0.6"')
            + rect(588, 490, 4, 18, "#e8dec4")
            + rect(520, 478, 60, 13, "#26343e", 'rx="2"') + rect(520, 482, 60, 2, "#d0a860", 'fill-opacity="0.6"')
            + '<path d="M418 508 L432 486 Q450 480 466 488 Q482 480 498 486 L510 508 Q488 500 466 508 Q444 500 418 508 Z" fill="#ece2c8"/>'
            + '<path d="M466 488 V508" stroke="#9c7a4a" stroke-width="1.2"/>'
            + '<path d="M430 496 Q444 490 460 494 M428 502 Q442 496 460 500 M472 494 Q486 490 500 496 M474 500 Q488 496 504 502" '
              'stroke="#2a1a10" stroke-width="0.8" fill="none" opacity="0.35"/>'
            + '<path d="M418 508 Q444 502 466 510 Q488 502 510 508 V511 H418 Z" fill="#5a2418"/>')


def decor(room):
    """The props drawn into the picture: what a library holds besides its books."""
    # A bust of a poet on a column between the shelves and the window.
    marble = room.grad("lib_marble", [(0, "#e8e4da"), (1, "#9a968a")])
    room.furniture(rect(318, 206, 40, 8, marble), rect(324, 214, 28, 120, marble), rect(316, 330, 44, 10, marble),
                   f'<path d="M322 206 Q320 184 338 180 Q356 184 354 206 Z" fill="{marble}"/>',
                   f'<ellipse cx="338" cy="166" rx="12" ry="15" fill="{marble}"/>',
                   # Curled hair, brows, the nose turned to the window, the mouth.
                   '<path d="M326 164 Q324 148 338 150 Q352 148 350 162 Q346 154 338 155 Q330 155 326 164 Z" fill="#b8b4a8"/>',
                   '<path d="M331 163 Q334 161 337 163 M340 163 Q343 161 346 163" stroke="#8a867a" stroke-width="1.3" fill="none"/>',
                   '<path d="M339 164 L342 172 L338 173" stroke="#8a867a" stroke-width="1.2" fill="none"/>',
                   '<path d="M334 177 Q338 179 342 177" stroke="#8a867a" stroke-width="1.2" fill="none"/>')
    # A plaster roundel of a poet's profile over the window, unframed.
    plaster = room.rgrad("lib_plaster", [(0, "#f0ebe0"), (1, "#b0aa98")], cx=0.4, cy=0.35)
    room.back(f'<circle cx="506" cy="57" r="15" fill="{plaster}"/>',
              '<circle cx="506" cy="57" r="15" fill="none" stroke="#8a8474" stroke-width="1.5"/>',
              '<path d="M502 68 Q499 61 503 57 Q500 51 506 47 Q513 47 513 54 L516 58 L512 59 Q513 65 509 68 Z" '
              'fill="#d8d2c2" stroke="#9a9482" stroke-width="0.8"/>')
    room.back(specimen_case(room, 166, 146))
    # A brass cup hook under the shelf, for the pearls someone hung there to keep them from the dust.
    room.back('<rect x="179.5" y="154" width="5" height="3" fill="url(#kit_brass)"/>',
              '<path d="M182 157 V171 Q182 176 177.5 176 Q173.5 176 173.5 172" stroke="#c8a050" stroke-width="1.8" fill="none" stroke-linecap="round"/>')
    # A small plaster bust and a bronze urn along the right case's top.
    room.back(f'<path d="M702 80 Q702 70 714 68 Q726 70 726 80 Z" fill="{marble}"/>', rect(708, 64, 12, 6, marble),
              f'<ellipse cx="714" cy="56" rx="7" ry="9" fill="{marble}"/>',
              '<path d="M707 52 Q714 44 721 52" stroke="#8a867a" stroke-width="1.5" fill="none"/>',
              '<path d="M720 56 l3 3 l-3 1" stroke="#8a867a" stroke-width="1" fill="none"/>',
              '<path d="M676 80 L678 76 H690 L692 80 Z M680 76 Q670 66 678 56 H690 Q698 66 688 76 Z" fill="#6a5a3a"/>',
              rect(676, 52, 16, 4, "#8a7a5a", 'rx="1"'),
              '<path d="M678 60 Q670 58 674 66 M690 60 Q698 58 694 66" stroke="#6a5a3a" stroke-width="2" fill="none"/>')
    # A stack of folios on the floor.
    room.furniture(rect(18, 478, 40, 10, "#5a2418"), rect(22, 468, 34, 10, "#26343e"), rect(16, 458, 38, 10, "#8a6a34"),
                   kit.floor_shadow(38, 490, 30, 4, 0.4))
    # Reading candles on the window seat's ledge, unlit in the daylight.
    room.furniture(rect(402, 356, 10, 6, "url(#kit_brass)"), rect(404, 338, 6, 18, "#f0e8d4", 'rx="1"'))
    room.furniture(posy(room, 556, 357))
    # Map chest's brass plate and the catalogue card drawers on the right case's base.
    room.furniture("".join(rect(690 + i * 34, 446, 28, 4, "url(#kit_brass)", 'fill-opacity="0.7"') for i in range(9)))


def specimen_case(room, cx, shelf_y):
    """A naturalist's glazed case stood on the shelf, glass on top and front, seen a little
    from above and to the left so its depth shows: the stuffed bat mounted inside on a brass rod against baize, the glass front
    catching the window's light."""
    x0, y0, w, h = cx - 26, shelf_y - 52, 52, 52
    d = 7  # how far the case runs back into the shelf
    # a backing of old sage baize, faded where the window has found it
    linen = room.grad("lib_linen", [(0, "#a8a888"), (1, "#8a8c6c")])
    return (kit.floor_shadow(cx, shelf_y - 1, 30, 2.5, 0.5)
            # the top and the right side running back, then the front's frame
            + f'<path d="M{x0} {y0} L{x0 + d} {y0 - d} H{x0 + w + d} L{x0 + w} {y0} Z" fill="#d8d0bc" stroke="#3e2412" stroke-width="1.5"/>'
            + f'<path d="M{x0 + w} {y0} L{x0 + w + d} {y0 - d} V{shelf_y - d} L{x0 + w} {shelf_y} Z" fill="#2a180c"/>'
            + rect(x0, y0, w, h, "#3e2412", 'rx="1"')
            + rect(x0 + 3, y0 + 3, w - 6, h - 11, linen)
            # the inside of the case: its floor behind the glass
            + f'<path d="M{x0 + 3} {shelf_y - 8} L{x0 + 9} {shelf_y - 14} H{x0 + w - 3} V{shelf_y - 8} Z" fill="#a8966c"/>'
            + rect(cx - 1.5, y0 + 22, 3, shelf_y - 14 - (y0 + 22), "url(#kit_brass)")
            + rect(cx - 5, shelf_y - 15, 10, 3, "url(#kit_brass)", 'rx="1"')
            # the glass: two slanting glints and a bright edge along its top
            + f'<path d="M{x0 + 5} {y0 + 16} L{x0 + 17} {y0 + 4} H{x0 + 22} L{x0 + 5} {y0 + 21} Z" fill="#fff" fill-opacity="0.45"/>'
            + f'<path d="M{x0 + 5} {y0 + 27} L{x0 + 28} {y0 + 4} H{x0 + 30} L{x0 + 5} {y0 + 29} Z" fill="#fff" fill-opacity="0.3"/>'
            + f'<path d="M{x0 + 3} {y0 + 3.5} H{x0 + w - 3}" stroke="#fff" stroke-opacity="0.6" stroke-width="1"/>'
            + rect(x0, shelf_y - 8, w, 8, OAK, 'rx="1"') + rect(x0, shelf_y - 8, w, 1.5, OAK_LIGHT, 'fill-opacity="0.8"')
            + rect(cx - 8, shelf_y - 6, 16, 4, "#e8dcc0", 'rx="0.5"'))


def posy(room, cx, sill_y):
    """A jug of garden roses on the windowsill, picked that morning; a bee has come in
    through the open casement after them."""
    jug = room.grad("lib_jug", [(0, "#f2eee4"), (1, "#b8b4a6")], x2=1, y2=0)
    leaf = "#4e6a34"
    stems = "".join(f'<path d="M{cx} {sill_y - 18} Q{cx + dx * 0.4} {sill_y - 34} {cx + dx} {sill_y - dy}" stroke="{leaf}" stroke-width="1.6" fill="none"/>'
                    for dx, dy in ((-16, 50), (4, 64), (18, 46), (-4, 36)))
    leaves = "".join(f'<path d="M{x} {y} q{7 * sx} -6 {12 * sx} 0 q-6 5 -{12 * sx} 0 Z" fill="{leaf}"/>'
                     for x, y, sx in ((cx - 6, sill_y - 30, -1), (cx + 5, sill_y - 36, 1), (cx + 8, sill_y - 24, 1)))
    # Full-blown cabbage roses, their heads far wider than the bee come in after them.
    blooms = "".join(rose(cx + dx, sill_y - dy, r * 1.4, c) for dx, dy, r, c in
                     ((-16, 50, 11, "#d87a82"), (18, 46, 10.5, "#e8c8b0"), (-4, 36, 9, "#c8586a"), (4, 64, 12, "#e8a0a0")))
    # Drawn half as large again about the jug's foot: full-blown garden roses, each head
    # well wider than the bee.
    grow = f'<g transform="translate({cx} {sill_y}) scale(1.5) translate({-cx} {-sill_y})">'
    return (kit.floor_shadow(cx, sill_y, 21, 2.5, 0.45) + grow + stems + leaves + blooms
            + f'<path d="M{cx - 9} {sill_y} Q{cx - 12} {sill_y - 10} {cx - 8} {sill_y - 18} H{cx + 8} Q{cx + 12} {sill_y - 10} {cx + 9} {sill_y} Z" fill="{jug}"/>'
            + f'<path d="M{cx + 9} {sill_y - 15} q7 2 1 10" stroke="#c8c4b6" stroke-width="2" fill="none"/>'
            + f'<path d="M{cx - 10} {sill_y - 9} H{cx + 10}" stroke="#3a5a8a" stroke-width="2"/>'
            + f'<path d="M{cx - 9} {sill_y - 18} l-3 -2 H{cx + 8}" stroke="#b8b4a6" stroke-width="1.4" fill="none"/>' + '</g>')


def rose(cx, cy, r, colour):
    """One open garden rose: the outer petals, a deeper cup and the curled heart."""
    a, b = r * 0.55, r * 0.3
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"/>'
            f'<circle cx="{cx}" cy="{cy + r * 0.08}" r="{a}" fill="#000" fill-opacity="0.14"/>'
            f'<path d="M{cx - a} {cy + r * 0.1} A{a} {a} 0 0 1 {cx + a} {cy - r * 0.05}" stroke="#fff" stroke-opacity="0.4" stroke-width="1.1" fill="none"/>'
            f'<path d="M{cx + b} {cy} A{b} {b} 0 1 1 {cx} {cy - b} A{b * 0.5} {b * 0.5} 0 1 1 {cx + b * 0.2} {cy + b * 0.3}" '
            'stroke="#000" stroke-opacity="0.25" stroke-width="1" fill="none"/>'
            f'<path d="M{cx - r * 0.85} {cy + r * 0.3} Q{cx - r * 0.6} {cy + r * 0.95} {cx} {cy + r * 0.95}" stroke="#000" stroke-opacity="0.18" stroke-width="1" fill="none"/>')


def hurried_exit(room):
    """Papers swept off the window seat by whoever left through the window."""
    # The one behind the folios lies flat on the boards, foreshortened.
    for x, y, r, flat in ((586, 470, 0, 0.4), (446, 488, 9, 1), (410, 506, 24, 1)):
        room.furniture(f'<g transform="translate({x} {y}) rotate({r}) scale(1 {flat})"><rect x="-16" y="-6" width="32" height="13" fill="#e8dec4"/>'
                       '<path d="M-12 -2 H10 M-12 2 H6" stroke="#2a1a10" stroke-width="0.8" opacity="0.35"/></g>')
    room.furniture(kit.floor_shadow(627, 508, 18, 3, 0.4))


def footstool(room):
    """A solid oak footstool on the rug, its buttoned leather top lit from the window: the
    teacup was set down on it. Drawn after the daylight so the patches don't cut it."""
    leather = room.grad("lib_stool_top", [(0, "#a8483a"), (0.5, "#7a2a20"), (1, "#4a1610")], x2=0, y2=1)
    nails = "".join(f'<circle cx="{x}" cy="477" r="1" fill="#d8b060"/>' for x in range(476, 522, 6))
    buttons = "".join(f'<circle cx="{x}" cy="471.5" r="1.3" fill="#3a100a"/>' for x in (486, 498, 510))
    room.furniture(kit.floor_shadow(498, 505, 34, 4, 0.45),
                   rect(474, 496, 8, 9, OAK_DARK, 'rx="2"'), rect(514, 496, 8, 9, OAK_DARK, 'rx="2"'),
                   rect(470, 476, 56, 22, OAK, 'rx="2"'),
                   kit.raised_panel(476, 481, 44, 12, OAK_DARK, "#140a04", OAK_LIGHT),
                   f'<path d="M470 479 Q470 466 480 465 H516 Q526 466 526 479 Z" fill="{leather}"/>',
                   '<path d="M480 466.5 H516" stroke="#e8a080" stroke-width="1.2" stroke-opacity="0.6"/>',
                   buttons, nails)


def daylight_on_floor(room):
    """The casement's two panes laid on the boards and the rug as pale patches, and the
    shaft of morning that carries them: the one light of the room."""
    room.furniture(kit.beam(room, (408, 356), (604, 356), (820, 617.2), (200, 617.2), DAYLIGHT, 0.12))
    patch = room.grad("lib_patch", [(0, "#eef4fa", 0.2), (1, "#eef4fa", 0.0)])
    for a, b, c, d in ((404, 500, 470, 300), (510, 604, 560, 700)):
        room.furniture(f'<path d="M{a} 462 H{b} L{d} 617.2 H{c} Z" fill="{patch}"/>')


def cast_shadows(room):
    """What stands on the floor throws its shadow away from the window."""
    room.furniture(kit.cast_shadow(room, 70, 230, 500, -70, 14, 0.45),   # the wing chair, to the left
                   kit.cast_shadow(room, 250, 330, 502, -60, 12, 0.4),   # the side table
                   kit.cast_shadow(room, 648, 880, 506, 90, 14, 0.45),   # the desk, to the right
                   kit.cast_shadow(room, 470, 526, 505, -20, 14, 0.35),  # the footstool, toward us
                   kit.cast_shadow(room, 16, 58, 490, -30, 10, 0.35))


def light(room):
    # The far sides of the room, away from the window, fall into green-brown shade.
    # The cases' ends and the chair's wing that face the casement catch its light ...
    room.front(kit.glow(room, 320, 270, 150, 230, DAYLIGHT, 0.3, "lib_spill_l"),
               kit.glow(room, 690, 270, 150, 230, DAYLIGHT, 0.3, "lib_spill_r"),
               kit.glow(room, 236, 380, 60, 90, DAYLIGHT, 0.16, "lib_spill_chair"),
               kit.glow(room, 664, 442, 56, 70, DAYLIGHT, 0.2, "lib_spill_desk"),
               # ... and the far ends of both cases sink into shade.
               kit.side_dark(room, 300, 0, "#060a06", 0.68),
               kit.side_dark(room, 720, 1024, "#060a06", 0.68),
               kit.shade(room, "#0a0e0a", 0.5, cx=0.5, cy=0.42))


def main():
    room = kit.Room(2)
    room.grad("kit_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    walls(room)
    floor(room)
    open_window(room)
    shelves(room)
    decor(room)
    window_seat(room)
    armchair(room)
    side_table(room)
    desk(room)
    fishbowl(room)
    hurried_exit(room)
    daylight_on_floor(room)
    footstool(room)
    cast_shadows(room)
    light(room)
    room.piece("globe", 96, 168, f'<g transform="translate(-312 -344)">{globe_stand(room)}</g>')
    room.piece("armrest", 42, 118, f'<g transform="translate(-212 -362)">{armchair_arm(room)}</g>')
    room.piece("ladder", 110, 436, f'<g transform="translate(-894 -78)">{ladder(room)}</g>')
    room.piece("books", 58, 40, f'<g transform="translate(-690 -372)">{book_stack(room)}</g>')
    room.piece("bowl", 62, 40, f'<g transform="translate(-638 -370)">{bowl_front(room)}</g>')
    room.piece("lamp", 76, 70, f'<g transform="translate(-826 -344)">{reading_lamp(room)}</g>')
    room.piece("basket", 38, 44, f'<g transform="translate(-608 -468)">{basket(room)}</g>')
    room.piece("chair", 112, 100, f'<g transform="translate(-712 -412)">{desk_chair(room)}</g>')
    room.piece("bolster", 44, 32, f'<g transform="translate(-570 -360)">{bolster(room)}</g>')
    room.piece("tassel", 24, 54, f'<g transform="translate(-638 -210)">{tassel(room)}</g>')
    room.piece("folios", 180, 36, f'<g transform="translate(-414 -477)">{dropped_folios(room)}</g>')
    room.write()


if __name__ == "__main__":
    main()
