#!/usr/bin/env python3
"""Draws level 3's room, the dining room of Bramble Manor laid for breakfast, and its
foreground pieces: python3 tools/levels/rooms/dining_room.py (writes assets/art/rooms/).

A long table under a white cloth, chairs round it, a mahogany sideboard beneath a still
life, a crystal chandelier and two tall sash windows. The one light is the bright
mid-morning sun through those windows: it lays warm shafts across the cloth and the floor,
and the corners away from it fall into soft brown shade."""
import math

import kit
from kit import fmt, rect

SUN = "#fff0c4"
MAHOGANY, MAHOGANY_DARK, MAHOGANY_LIGHT = "#6a2a16", "#3a140a", "#b06a44"
CLOTH, CLOTH_SHADE = "#f4f0e6", "#d8d0c0"
WINDOWS = ((104, 96, 124, 248), (796, 96, 124, 248))


def walls(room):
    stripe = ('<rect width="12" height="40" fill="#e8d08a"/><rect x="12" width="3" height="40" fill="#c8a860"/>'
              '<rect x="26" width="2" height="40" fill="#c8a860"/>')
    room.back(kit.wallpaper(room, "din_stripe", "#d8b870", stripe, 0, 440, 40, 0.9),
              kit.panelled_band(332, 104, room.grad("din_dado", [(0, "#efe6d2"), (1, "#bcae94")]), step=128, margin=8,
                                dark="#8a7a60", light="#ffffff"),
              kit.rail(326, 8, "#e8dcc4", "#ffffff"),
              kit.cornice(0, 40, room.grad("din_cornice", [(0, "#c8bca4"), (0.6, "#f4ecdc"), (1, "#a89a80")]), shadow="#6a5a40",
                          dentil="#8a7a60"))


def floor(room):
    boards = room.grad("din_floor", [(0, "#5a3418"), (1, "#8a5228")])
    room.back(kit.floorboards(440, boards, rows=(456, 476, 500, 530, 566), seed=4),
              kit.rug(452, 617.2, (140, 884), (40, 984), room.grad("din_rug", [(0, "#5a2a30"), (1, "#7a3a3a")]), "#d8b060", "#2a3a5a"))


def lawn_view():
    """The right window's view down the lawn to the clipped yews and the village spire."""
    return ('<path d="M796 298 Q830 286 860 294 T920 290 V344 H796 Z" fill="#8aa4a0"/>'
            '<path d="M878 294 V272 H886 V294 Z M876 272 L882 250 L888 272 Z" fill="#98a8b0"/>'
            '<path d="M796 308 Q858 300 920 306 V344 H796 Z" fill="#94b26e"/>'
            '<path d="M858 340 L878 308 L884 308 L920 334 V344 H858 Z" fill="#d8ccaa" fill-opacity="0.8"/>'
            + "".join(f'<path d="M{x - 7} 322 Q{x} 290 {x + 7} 322 Z" fill="#3e5e34"/><ellipse cx="{x}" cy="322" rx="7" ry="2" fill="#2e4424"/>'
                      for x in (812, 836, 904)))


def sunlit_windows(room):
    # The left window looks over the park and its oak; the right one down the lawn to the
    # clipped yews and the village spire beyond.
    park = ('<path d="M104 300 Q144 280 184 292 T228 286 V344 H104 Z" fill="#8aa86a"/>'
            '<ellipse cx="191" cy="300" rx="18" ry="24" fill="#5a7a4a"/>')
    lawn = lawn_view()
    for (x, y, w, h), v in zip(WINDOWS, (park, lawn)):
        room.back(kit.window(room, x, y, w, h, "day", frame="#f0e8d8", sill="#e8dcc4", cols=2, rows=3, view=v),
                  kit.curtains(room, x, y, w, h - 20, [(0, "#6a4a1a"), (0.3, "#c8983a"), (0.55, "#8a6424"), (0.8, "#d8a84a"), (1, "#6a4a1a")],
                               tie="#8a2a22", pole="url(#kit_brass)"))
    # Sun through both windows, falling forward across the table and the floor.
    room.back(kit.glow(room, 170, 260, 520, 320, SUN, 0.42, "din_glow"))
    x, y, w, h = WINDOWS[0]
    room.back(kit.beam(room, (x, y + h), (x + w, y + h), (x + w + 330, 617.2), (x + 120, 617.2), SUN, 0.34))
    for x, y, w, h in WINDOWS:  # a deep mahogany sill under each window
        room.back(rect(x - 18, y + h + 4, w + 36, 12, MAHOGANY, 'rx="2"'), rect(x - 18, y + h + 4, w + 36, 2, MAHOGANY_LIGHT),
                  rect(x - 14, y + h + 16, w + 28, 5, "#000", 'opacity="0.3"'))
    # A bullet has starred the right window's lower pane; the spent round was put in a pin dish
    # on the sill below. Jagged cracks run out from a clean hole, with a chipped rim round it.
    room.back(bullet_hole(890, 318))


def bullet_hole(cx, cy):
    """A clean hole in the pane with the glass starred round it: short radial cracks joined
    by two broken rings, as a shot leaves it."""
    spokes = [(a, r) for a, r in ((0, 15), (40, 12), (85, 16), (130, 11), (175, 14), (220, 13), (265, 15), (310, 12))]
    radial = " ".join(f"M{cx} {cy} L{cx + r * math.cos(math.radians(a)):.1f} {cy + r * math.sin(math.radians(a)):.1f}" for a, r in spokes)
    rings = []
    for ring_r in (5, 9):
        pts = [(cx + ring_r * math.cos(math.radians(a + 6)), cy + ring_r * math.sin(math.radians(a + 6))) for a, _ in spokes]
        rings.append(" ".join(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" for k, ((x0, y0), (x1, y1)) in enumerate(zip(pts, pts[1:] + pts[:1])) if k % 3 != 2))
    return (f'<circle cx="{cx}" cy="{cy}" r="7" fill="#ffffff" fill-opacity="0.35"/>'
            f'<path d="{radial}" stroke="#ffffff" stroke-width="0.9" fill="none" opacity="0.9"/>'
            f'<path d="{" ".join(rings)}" stroke="#ffffff" stroke-width="0.8" fill="none" opacity="0.8"/>'
            f'<circle cx="{cx}" cy="{cy}" r="2.6" fill="#3a4654"/><circle cx="{cx}" cy="{cy}" r="3.4" fill="none" stroke="#ffffff" stroke-width="0.8"/>')


def still_life(room):
    """A still life of fruit and game above the sideboard, in a broad gilt frame."""
    lit = room.rgrad("din_fruit_lit", [(0, "#fff", 0.45), (0.5, "#fff", 0), (1, "#000", 0.45)], cx=0.35, cy=0.3)
    canvas = ('<rect x="424" y="124" width="176" height="104" fill="url(#din_canvas)"/>'
              '<path d="M424 206 H600 V228 H424 Z" fill="#4a3a24"/><path d="M436 206 Q470 196 520 208 Q560 200 596 210 V228 H436 Z" fill="#8a6a4a"/>'
              '<path d="M452 206 Q446 170 462 160 Q470 150 474 140 H482 Q484 152 492 162 Q504 176 496 206 Z" fill="#8a5a34"/>'
              '<path d="M456 196 Q458 170 470 162" stroke="#e8c890" stroke-width="2" fill="none" opacity="0.6"/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/><circle cx="{x}" cy="{y}" r="{r}" fill="{lit}"/>'
                        for x, y, r, c in ((508, 196, 12, "#a8302a"), (530, 200, 10, "#d8a030"), (550, 194, 11, "#6a8a2a"),
                                           (522, 184, 8, "#6a2a5a"), (566, 202, 9, "#c8702a")))
              + '<path d="M572 206 Q590 170 580 150 Q596 160 598 206 Z" fill="#6a4a2a"/><path d="M582 156 l-6 -8 l10 2 Z" fill="#2a4a3a"/>'
              '<path d="M490 180 q14 -18 30 -10" stroke="#5a7a3a" stroke-width="2.5" fill="none"/>')
    room.grad("din_canvas", [(0, "#3a3020"), (1, "#1a140c")], x2=1, y2=0)
    room.back(kit.picture_frame(412, 112, 200, 128, "url(#din_gilt)", "#2a2418", canvas))
    room.define("din_gilt", '<linearGradient id="din_gilt" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff0b0"/>'
                            '<stop offset="0.35" stop-color="#c8962e"/><stop offset="0.7" stop-color="#8a5a14"/><stop offset="1" stop-color="#e0b850"/></linearGradient>')


def chandelier(room):
    """A crystal chandelier, unlit by day, hung over the table."""
    out = [rect(510, 0, 4, 60, "url(#kit_brass)"),
           '<path d="M448 86 Q512 112 576 86" stroke="url(#kit_brass)" stroke-width="4" fill="none"/>',
           '<path d="M470 70 Q512 90 554 70" stroke="url(#kit_brass)" stroke-width="3" fill="none"/>',
           '<ellipse cx="512" cy="64" rx="12" ry="8" fill="url(#kit_brass)"/>']
    for x, y in ((448, 84), (478, 96), (512, 100), (546, 96), (576, 84), (470, 68), (554, 68)):
        out.append(rect(x - 3, y - 14, 6, 12, "#f4ecd8", 'rx="1"'))
        out.append(f'<path d="M{x} {y} l-4 8 l4 8 l4 -8 Z" fill="#e8f0f4" fill-opacity="0.85"/>')
    out += [f'<path d="M{x} {y} l-3 7 l3 7 l3 -7 Z" fill="#ffffff" fill-opacity="0.7"/>' for x, y in ((462, 94), (494, 102), (530, 102), (562, 94))]
    room.back("".join(out))


def sideboard(room):
    wood = room.grad("din_mahogany", [(0, MAHOGANY_LIGHT), (0.15, MAHOGANY), (1, MAHOGANY_DARK)])
    # Its raised back board between the sconces, carved along the top.
    back = room.grad("din_sideboard_back", [(0, MAHOGANY), (1, MAHOGANY_DARK)])
    room.furniture(kit.cast_shadow(room, 376, 648, 442, 90, 10, 0.4),
                   f'<path d="M396 318 V278 Q396 270 404 270 H470 Q512 254 554 270 H620 Q628 270 628 278 V318 Z" fill="{back}"/>',
                   '<path d="M398 276 Q398 272 404 272 H470 Q512 256 554 272 H620 Q626 272 626 276" stroke="#e8a878" stroke-width="1.5" fill="none" stroke-opacity="0.6"/>',
                   # a bevelled glass in the middle of the back, catching the window's light
                   f'<path d="M474 318 V278 Q512 262 550 278 V318 Z" fill="{room.grad("din_mirror", [(0, "#e8ecec"), (0.5, "#b8c4c8"), (1, "#8a9aa0")], x2=1, y2=1)}" stroke="#c8a060" stroke-width="2"/>',
                   '<path d="M484 312 L500 280 M494 312 L506 290" stroke="#ffffff" stroke-width="2" stroke-opacity="0.5"/>',
                   rect(372, 318, 280, 12, wood, 'rx="2"'), rect(372, 318, 280, 2, "#e8a878", 'fill-opacity="0.7"'),
                   rect(380, 330, 264, 90, MAHOGANY_DARK),
                   "".join(kit.raised_panel(x, 340, 78, 70, MAHOGANY, "#1e0a04", MAHOGANY_LIGHT) for x in (388, 473, 558)),
                   "".join(f'<circle cx="{x + 39}" cy="375" r="3" fill="url(#kit_brass)"/>' for x in (388, 473, 558)),
                   rect(384, 420, 10, 24, MAHOGANY_DARK), rect(630, 420, 10, 24, MAHOGANY_DARK),
                   # A silver salver and a pair of knife boxes.
                   '<ellipse cx="560" cy="316" rx="20" ry="4" fill="#c8c8cc"/>',
                   '<path d="M378 318 V290 Q390 282 402 290 V318 Z M622 318 V290 Q634 282 646 290 V318 Z" fill="#4a1a0e"/>',
                   # The china hen sits on a straw nest.
                   '<path d="M486 318 Q488 304 512 304 Q536 304 538 318 Z" fill="#c8a050"/>'
                   '<path d="M488 312 Q512 306 536 312 M490 316 Q512 310 534 316" stroke="#8a6a2a" stroke-width="1.2" fill="none"/>')


def back_chairs(room):
    """Chairs on the far side of the table: their shield backs show above the cloth."""
    wood = room.grad("din_chair", [(0, MAHOGANY), (1, MAHOGANY_DARK)])
    out = []
    for x in (250, 330, 694, 774):
        out.append(f'<path d="M{x - 26} 380 V320 Q{x - 26} 296 {x} 292 Q{x + 26} 296 {x + 26} 320 V380" fill="none" stroke="{wood}" stroke-width="7"/>')
        out.append(f'<path d="M{x - 18} 370 V326 Q{x} 308 {x + 18} 326 V370 Z" fill="#8a3a2a"/>')
        out.append(f'<path d="M{x - 14} 364 V330 Q{x} 316 {x + 14} 330 V364" fill="none" stroke="#d8b060" stroke-width="1.2" stroke-opacity="0.6"/>')
    room.furniture("".join(out))


def table(room):
    """The long table seen from the foot: its cloth's top in perspective and its drop."""
    top = room.grad("din_cloth", [(0, "#fffaf0"), (1, CLOTH_SHADE)])
    drop = room.grad("din_drop", [(0, CLOTH), (1, "#c8bea8")])
    hem = "".join(f"Q{x - 17} 482 {x - 34} 472 " for x in range(876, 160, -34))
    room.furniture(kit.cast_shadow(room, 150, 876, 500, 110, 14, 0.45),
                   f'<path d="M200 374 H824 L876 418 H148 Z" fill="{top}"/>',
                   f'<path d="M148 418 H876 V472 {hem} L148 472 Z" fill="{drop}"/>',
                   '<path d="M148 418 H876" stroke="#ffffff" stroke-width="2"/>',
                   "".join(f'<path d="M{x} 420 V470" stroke="#b8ae98" stroke-width="1.5" opacity="0.6"/>' for x in range(190, 860, 56)),
                   turned_leg(173), turned_leg(849),
                   # A runner down the middle, and places laid.
                   '<path d="M470 374 H554 L570 418 H454 Z" fill="#d8b060" fill-opacity="0.35"/>',
                   "".join(f'<ellipse cx="{x}" cy="{y}" rx="20" ry="5" fill="#ffffff" stroke="#c8c0b0" stroke-width="1"/>'
                           for x, y in ((300, 398), (420, 400), (604, 400), (724, 398))),
                   # a fork left and a knife right of each place, lying toward the far side
                   "".join(f'<path d="M{x - 27} {y + 8} L{x - 29} {y - 4}" stroke="#e8e8ee" stroke-width="2.4" stroke-linecap="round"/>'
                           f'<path d="M{x - 31} {y - 4} l1 -4 M{x - 29} {y - 4} v-4 M{x - 27} {y - 4} l-1 -4" stroke="#c8c8d0" stroke-width="0.9"/>'
                           f'<path d="M{x + 27} {y + 8} L{x + 29} {y - 7}" stroke="#e8e8ee" stroke-width="2.6" stroke-linecap="round"/>'
                           f'<path d="M{x + 28} {y + 8} L{x + 27} {y + 2}" stroke="#6a4a2a" stroke-width="2.6"/>'
                           for x, y in ((300, 396), (420, 398), (604, 398))))


def turned_leg(x):
    """A turned mahogany table leg showing below the cloth: a bulb, a taper and a small foot."""
    return (f'<path d="M{x - 8} 470 H{x + 8} Q{x + 11} 480 {x + 6} 488 L{x + 4} 500 Q{x + 7} 503 {x + 6} 506 H{x - 6} '
            f'Q{x - 7} 503 {x - 4} 500 L{x - 6} 488 Q{x - 11} 480 {x - 8} 470 Z" fill="{MAHOGANY}"/>'
            f'<path d="M{x - 5} 474 Q{x - 7} 481 {x - 3} 488 L{x - 2} 499" stroke="{MAHOGANY_LIGHT}" stroke-width="1.6" fill="none" opacity="0.7"/>'
            f'<path d="M{x - 6} 488 H{x + 6}" stroke="{MAHOGANY_DARK}" stroke-width="1.4"/>')


def table_shadows(room):
    """The table's own dark lies on the carpet beneath its hem. The near chairs' backs throw
    none on the cloth: a pale column beside each read as a ghost chair."""
    under = room.grad("din_under", [(0, "#000", 0.4), (1, "#000", 0.0)])
    room.furniture(f'<path d="M150 476 H874 L880 512 H144 Z" fill="{under}"/>')


def sun_on_cloth(room):
    """Window-shaped patches of sun laid across the cloth and the boards."""
    warm = room.grad("din_patch", [(0, "#fff6d8", 0.55), (1, "#fff6d8", 0.15)])
    room.furniture(f'<path d="M206 376 L330 376 L380 416 L214 416 Z" fill="{warm}"/>',
                   '<path d="M268 376 L296 416" stroke="#c8bca4" stroke-width="3" opacity="0.35"/>')


def chair_front(room, x):
    """A dining chair on the near side, its back to us: the set's shield back (a foreground piece)."""
    wood = room.grad("din_chair", [(0, MAHOGANY), (1, MAHOGANY_DARK)])
    # the back of its red upholstered panel, the same set as the chairs across the table
    return (f'<path d="M{x - 28} 418 V402 Q{x - 28} 388 {x} 386 Q{x + 28} 388 {x + 28} 402 V418 Q{x} 398 {x - 28} 418 Z" fill="#6a2a1e"/>'
            f'<path d="M{x - 22} 410 V402 Q{x} 392 {x + 22} 402 V410" fill="none" stroke="#d8b060" stroke-width="1.2" stroke-opacity="0.5"/>'
            f'<path d="M{x - 34} 512 V418 Q{x - 34} 384 {x} 380 Q{x + 34} 384 {x + 34} 418 V512" fill="none" stroke="{wood}" stroke-width="9"/>'
            f'<path d="M{x - 34} 418 Q{x} 396 {x + 34} 418" fill="none" stroke="{wood}" stroke-width="9"/>'
            f'<path d="M{x} 404 V500 M{x - 20} 420 Q{x} 440 {x - 8} 500 M{x + 20} 420 Q{x} 440 {x + 8} 500" stroke="{wood}" stroke-width="5" fill="none"/>'
            f'<path d="M{x - 36} 418 Q{x - 34} 384 {x} 380" stroke="{MAHOGANY_LIGHT}" stroke-width="2" fill="none" stroke-opacity="0.6"/>')


def coffee_pot(room):
    """The silver coffee pot at the head of the table (a foreground piece)."""
    return ('<path d="M352 402 Q344 396 346 378 Q348 360 356 352 H376 Q384 360 386 378 Q388 396 380 402 Z" fill="url(#din_silver)"/>'
            '<path d="M356 352 Q366 342 376 352 Z" fill="#a8a8b0"/><circle cx="366" cy="344" r="3" fill="#e8e8ec"/>'
            '<path d="M348 384 Q338 380 336 366 Q334 356 328 350 L332 347 Q340 354 342 364 Q344 372 348 372 Z" fill="url(#din_silver)"/>'
            '<path d="M386 362 Q398 366 394 388 Q392 394 384 392" stroke="#1a0e08" stroke-width="3" fill="none"/>'
            '<path d="M352 368 Q354 356 362 354" stroke="#fff" stroke-width="2" fill="none" stroke-opacity="0.7"/>')


def egg_cup(room):
    """A cobalt china egg cup on its saucer, before a chair's red back (a foreground piece)."""
    return ('<ellipse cx="396" cy="413" rx="15" ry="3.6" fill="#2a4a8a"/><ellipse cx="396" cy="412.4" rx="11" ry="2.4" fill="#4a6aaa"/>'
            '<path d="M382 392 Q382 410 396 412 Q410 410 410 392 Z" fill="#2a4a8a"/>'
            '<path d="M383 398 Q396 404 409 398" stroke="#f4f0e8" stroke-width="2" fill="none"/>'
            '<path d="M385 394 Q386 404 392 408" stroke="#8aa0d0" stroke-width="1.5" fill="none"/>'
            '<ellipse cx="396" cy="392" rx="14" ry="2" fill="#1a2e5a"/>'
            '<rect x="392" y="410" width="8" height="3" fill="#1a2e5a"/>')


def newspaper(room):
    """The morning paper, folded open on the cloth (a foreground piece)."""
    return ('<path d="M520 392 L584 386 L598 414 L530 420 Z" fill="#e8e2d0"/>'
            '<path d="M528 396 L580 391 M530 401 L560 398 M566 397 L584 395 M532 406 L586 401 M534 411 L590 406" stroke="#2a1a10" stroke-width="1.6" opacity="0.55"/>'
            '<path d="M524 392 L584 386 L586 390 L526 396 Z" fill="#2a1a10" fill-opacity="0.75"/>')


def fruit_bowl(room):
    """The front of a silver fruit bowl on its foot (a foreground piece)."""
    return ('<path d="M690 376 Q694 396 718 398 Q742 396 746 376 Z" fill="url(#din_silver)"/>'
            '<path d="M712 398 H724 L726 406 Q734 408 734 411 H702 Q702 408 710 406 Z" fill="url(#din_silver)"/>'
            '<path d="M696 380 Q704 392 716 394" stroke="#fff" stroke-width="2" fill="none" stroke-opacity="0.6"/>')


def sauce_boat(room):
    """A silver sauce boat on the sideboard."""
    return ('<path d="M548 306 Q560 312 576 306 L584 300 Q582 314 570 316 H556 Q546 314 548 306 Z" fill="url(#din_silver)"/>'
            '<path d="M552 316 H572 L570 319 H554 Z" fill="#8a8a92"/>'
            '<path d="M549 309 Q538 307 541 298 Q545 294 551 303" stroke="#7a7a84" stroke-width="2.6" fill="none" stroke-linecap="round"/>'
            '<path d="M552 309 Q562 312 572 309" stroke="#ffffff" stroke-width="1.2" fill="none" stroke-opacity="0.7"/>')


def palm_leaflet(px, py, ux, uy, side, length, fill):
    """One leaflet of a palm frond: a narrow blade swept toward the tip and drooping."""
    nx, ny = -uy * side, ux * side
    ex, ey = px + nx * length + ux * length * 0.5, py + ny * length + uy * length * 0.5 + length * 0.35
    mx, my = (px + ex) / 2, (py + ey) / 2
    return (f'<path d="M{fmt(px)} {fmt(py)} Q{fmt(mx + ux * 2.5)} {fmt(my + uy * 2.5 - 1.5)} {fmt(ex)} {fmt(ey)} '
            f'Q{fmt(mx - ux * 1.5)} {fmt(my - uy * 1.5 + 1.5)} {fmt(px)} {fmt(py)} Z" fill="{fill}"/>')


def palm(room):
    """A potted parlour palm in the corner by the left window (a foreground piece): its fronds
    arch up from the pot and droop, each a rib with narrow leaflets swept toward its tip."""
    fronds = []
    for dx, tip_y in ((-50, 420), (-30, 372), (8, 352), (34, 370), (52, 410), (-54, 452), (54, 456)):
        tip_x = 60 + dx
        ctrl_x, ctrl_y = 60 + dx * 0.55, max(338, tip_y - 46)
        fronds.append(f'<path d="M60 470 Q{fmt(ctrl_x)} {fmt(ctrl_y)} {tip_x} {tip_y}" stroke="#3a6a2a" stroke-width="2.4" fill="none" stroke-linecap="round"/>')
        for k in range(3, 11):  # leaflets shorten toward the tip
            t = k / 11
            px = (1 - t) ** 2 * 60 + 2 * (1 - t) * t * ctrl_x + t * t * tip_x
            py = (1 - t) ** 2 * 470 + 2 * (1 - t) * t * ctrl_y + t * t * tip_y
            tx = 2 * (1 - t) * (ctrl_x - 60) + 2 * t * (tip_x - ctrl_x)
            ty = 2 * (1 - t) * (ctrl_y - 470) + 2 * t * (tip_y - ctrl_y)
            norm = (tx * tx + ty * ty) ** 0.5 or 1
            for side in (1, -1):
                fill = "#4e8a34" if (k + (side > 0)) % 2 else "#5e9a3a"
                fronds.append(palm_leaflet(px, py, tx / norm, ty / norm, side, 22 * (1.15 - t), fill))
    fronds = "".join(fronds)
    return (fronds + '<path d="M36 466 H84 L78 510 H42 Z" fill="#2a4a7a"/>'
            '<path d="M38 480 H82" stroke="#e8e0d0" stroke-width="3"/><rect x="32" y="460" width="56" height="8" rx="2" fill="#3a5a8a"/>')


def decor(room):
    """The room's own props: a tall clock and a plate rail of china."""
    room.define("din_silver", '<linearGradient id="din_silver" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#707078"/>'
                              '<stop offset="0.4" stop-color="#f0f0f4"/><stop offset="1" stop-color="#606068"/></linearGradient>')
    # Plates on a rail between the windows and the still life.
    room.back(rect(250, 262, 140, 5, "#e8dcc4"), rect(634, 262, 140, 5, "#e8dcc4"),
              "".join(f'<circle cx="{x}" cy="246" r="15" fill="#f4f0e8" stroke="#3a5a9a" stroke-width="3"/>'
                      f'<circle cx="{x}" cy="246" r="7" fill="none" stroke="#3a5a9a" stroke-width="1.5"/>' for x in (264, 306, 348, 678, 720, 762)))  # clear of the sconces' candles
    # The long-case clock in the right corner.
    wood = room.grad("din_mahogany", [(0, MAHOGANY_LIGHT), (0.15, MAHOGANY), (1, MAHOGANY_DARK)])
    room.furniture(kit.floor_shadow(972, 446, 40, 4, 0.4),
                   rect(948, 120, 48, 324, wood), rect(942, 112, 60, 14, MAHOGANY_LIGHT),
                   '<circle cx="972" cy="156" r="18" fill="#f4ecd8"/><path d="M972 156 V144 M972 156 L982 160" stroke="#2a1a10" stroke-width="2"/>',
                   rect(958, 196, 28, 160, MAHOGANY_DARK, 'rx="12"'),
                   '<circle cx="972" cy="320" r="9" fill="url(#kit_brass)"/><path d="M972 210 V312" stroke="url(#kit_brass)" stroke-width="2"/>')
    # The curtains' tie-backs hook onto brass bosses on the wall.
    for x, y, w, h in WINDOWS:
        ty = y + 0.55 * (h - 20)
        room.back("".join(f'<circle cx="{cx}" cy="{fmt(ty)}" r="5" fill="url(#kit_brass)"/><circle cx="{cx}" cy="{fmt(ty)}" r="2" fill="#6e430d"/>'
                          for cx in (x - 32, x + w + 32)))


def sideboard_things(room):
    """A tureen, a cruet, a water jug and a toast rack on the sideboard; a cold candelabra."""
    room.furniture('<path d="M588 318 Q582 300 596 294 H616 Q630 300 624 318 Z" fill="#f4f0e8"/>'
                   '<path d="M592 300 Q606 290 620 300 Z" fill="#e8e2d6"/><circle cx="606" cy="291" r="3" fill="#3a5a9a"/>'
                   '<path d="M590 306 Q606 312 622 306" stroke="#3a5a9a" stroke-width="2" fill="none"/>',
                   '<path d="M366 400 H380 M373 400 V384" stroke="url(#kit_brass)" stroke-width="2.5"/>')


def sill_things(room):
    """The left sill is a potting bench in small: a copper watering can and a china cream
    jug of cut sprigs keep the geranium company in the sun."""
    copper = room.grad("din_copper", [(0, "#6a3014"), (0.35, "#e09a5a"), (1, "#5a2a10")])
    room.furniture(kit.floor_shadow(210, 348, 16, 2, 0.35), kit.floor_shadow(102, 348, 10, 2, 0.35),
                   # the can: a tapered drum, its long spout toward the pot, a loop handle
                   f'<path d="M198 348 L200 328 H220 L222 348 Z" fill="{copper}"/>',
                   '<path d="M201 332 L186 318" stroke="#8a4a22" stroke-width="3" stroke-linecap="round"/>',
                   '<ellipse cx="185" cy="317" rx="3.2" ry="2.2" fill="#c87a44" transform="rotate(-40 185 317)"/>',
                   '<path d="M220 330 Q232 330 230 342 Q228 346 222 345" stroke="#6a3014" stroke-width="2.4" fill="none"/>',
                   '<path d="M200 328 Q210 322 220 328" stroke="#6a3014" stroke-width="2.2" fill="none"/>',
                   '<path d="M199 340 H221" stroke="#f0c090" stroke-width="1" stroke-opacity="0.6"/>',
                   # the cream jug, blue-banded, with a sprig of rosemary
                   '<path d="M95 348 Q92 338 96 332 H108 Q112 338 109 348 Z" fill="#f4f0e8"/>',
                   '<path d="M95 336 H109" stroke="#3a5a9a" stroke-width="1.6"/>',
                   '<path d="M96 332 L93 329" stroke="#e8e2d6" stroke-width="2" stroke-linecap="round"/>',
                   '<path d="M109 336 Q115 338 109 344" stroke="#e8e2d6" stroke-width="1.8" fill="none"/>',
                   '<path d="M102 332 Q100 320 96 312 M103 332 Q106 318 110 314" stroke="#4a6a3a" stroke-width="1.4" fill="none"/>')


def portrait_face(x, y):
    """Eyes, brows, nose and a closed mouth on a small portrait's face."""
    return (f'<ellipse cx="{x - 4}" cy="{y - 1}" rx="1.6" ry="1.2" fill="#2a1a10"/><ellipse cx="{x + 4}" cy="{y - 1}" rx="1.6" ry="1.2" fill="#2a1a10"/>'
            f'<path d="M{x - 6.5} {y - 4} q2.5 -1.5 5 0 M{x + 1.5} {y - 4} q2.5 -1.5 5 0" stroke="#4a2a14" stroke-width="0.9" fill="none"/>'
            f'<path d="M{x} {y} l-1.2 4 h2" stroke="#9a6a50" stroke-width="0.9" fill="none"/>'
            f'<path d="M{x - 3} {y + 7} q3 1.6 6 0" stroke="#8a3a2e" stroke-width="1.2" fill="none"/>'
            f'<ellipse cx="{x - 6}" cy="{y + 4}" rx="2" ry="1.2" fill="#d88a78" opacity="0.5"/><ellipse cx="{x + 6}" cy="{y + 4}" rx="2" ry="1.2" fill="#d88a78" opacity="0.5"/>')


def lady(x):
    """The late mistress: dark silk, a lace collar, her hair parted and drawn back."""
    return (f'<path d="M{x - 20} 210 Q{x - 18} 194 {x - 6} 191 H{x + 6} Q{x + 18} 194 {x + 20} 210 Z" fill="#2a1e2e"/>'
            f'<path d="M{x - 8} 191 Q{x} 199 {x + 8} 191 L{x + 5} 189 H{x - 5} Z" fill="#efe8da"/>'
            f'<rect x="{x - 3.5}" y="184" width="7" height="7" fill="#c89a7a"/>'
            f'<ellipse cx="{x}" cy="176" rx="8.5" ry="10.5" fill="#dcb496"/>'
            f'<path d="M{x - 9} 178 Q{x - 10} 164 {x} 164 Q{x + 10} 164 {x + 9} 178 Q{x + 7} 169 {x} 168 Q{x - 7} 169 {x - 9} 178 Z" fill="#3a2414"/>'
            f'<circle cx="{x + 9}" cy="172" r="3.5" fill="#3a2414"/>'
            + portrait_face(x, 177).replace('r="1.6"', 'r="1.2"'))


def gentleman(x):
    """The late master: black coat, a white stock, grey side-whiskers."""
    return (f'<path d="M{x - 20} 210 Q{x - 18} 193 {x - 7} 190 H{x + 7} Q{x + 18} 193 {x + 20} 210 Z" fill="#16161c"/>'
            f'<path d="M{x - 6} 190 L{x} 204 L{x + 6} 190 Z" fill="#efece4"/>'
            f'<rect x="{x - 3.5}" y="184" width="7" height="7" fill="#b88a6a"/>'
            f'<ellipse cx="{x}" cy="176" rx="8.5" ry="10.5" fill="#d0a484"/>'
            f'<path d="M{x - 9} 174 Q{x - 10} 184 {x - 5} 187 Q{x - 7} 180 {x - 7} 174 Z M{x + 9} 174 Q{x + 10} 184 {x + 5} 187 Q{x + 7} 180 {x + 7} 174 Z" fill="#9a9690"/>'
            f'<path d="M{x - 9} 174 Q{x - 9} 164 {x} 164 Q{x + 9} 164 {x + 9} 174 Q{x + 5} 168 {x} 168 Q{x - 5} 168 {x - 9} 174 Z" fill="#8a8680"/>'
            + portrait_face(x, 177))


def wall_things(room):
    """A pair of unlit sconces and two small portraits over the plate rails."""
    out = []
    ground = room.rgrad("din_portrait", [(0, "#5a4a30"), (1, "#1e1810")], cx=0.4, cy=0.35, r=0.7)
    for x, sitter in ((320, lady), (720, gentleman)):
        out.append(kit.picture_frame(x - 26, 150, 52, 66, "url(#din_gilt)", ground, sitter(x)))
    for x in (380, 644):
        out.append(f'<path d="M{x} 286 v-22 M{x - 10} 264 H{x + 10}" stroke="url(#kit_brass)" stroke-width="3"/>'
                   + rect(x - 13, 250, 6, 14, "#f4ecd8", 'rx="1"') + rect(x + 7, 250, 6, 14, "#f4ecd8", 'rx="1"')
                   + f'<ellipse cx="{x}" cy="288" rx="6" ry="4" fill="url(#kit_brass)"/>')
    room.back("".join(out) + guitar_nail(640, 127))


def guitar_nail(x, y):
    """The nail the parlour guitar hangs from by a cord looped round its head."""
    return (f'<path d="M{x - 4} {y + 24} L{x} {y} L{x + 4} {y + 24}" stroke="#8a3a2a" stroke-width="1.5" fill="none"/>'
            + kit.wall_nail(x, y, 3.4))


def table_things(room):
    """A toast rack, a cold candelabra and folded napkins laid on the cloth."""
    room.furniture(''.join(f'<path d="M{x - 8} {y} l4 -8 l4 8 Z" fill="#ffffff" stroke="#d8d0c0" stroke-width="0.8"/>'
                           for x, y in ((300, 392), (420, 394), (604, 394), (724, 392))),
                   '<path d="M250 400 h26 M252 400 v-12 M258 400 v-12 M264 400 v-12 M270 400 v-12 M274 400 v-12" stroke="url(#din_silver)" stroke-width="2"/>',
                   '<rect x="254" y="390" width="4" height="10" fill="#d8a860"/><rect x="260" y="389" width="4" height="11" fill="#c89850"/>',
                   '<path d="M790 392 h30 M805 392 v-26 M792 366 H818" stroke="url(#kit_brass)" stroke-width="2.5"/>'
                   + "".join(rect(cx - 3, top, 6, 366 - top, "#f8f0dc", 'rx="1"') + rect(cx - 2, top + 2, 1.5, 366 - top - 4, "#ffffff", 'fill-opacity="0.7"')
                             + f'<path d="M{cx} {top} v-3" stroke="#2a1a10" stroke-width="1"/>'
                             + f'<ellipse cx="{cx}" cy="366" rx="6" ry="2" fill="url(#kit_brass)"/>'
                             for cx, top in ((792, 350), (805, 344), (818, 350))))


def dinner_gong(room):
    """The dinner gong hung on cords inside its mahogany stand, the salver set on the stand's top."""
    wood = room.grad("din_mahogany", [(0, MAHOGANY_LIGHT), (0.15, MAHOGANY), (1, MAHOGANY_DARK)])
    return (kit.cast_shadow(room, 888, 936, 444, 30, 6, 0.4)
            + f'<path d="M892 444 V352 M932 444 V352 M888 352 H936" stroke="{wood}" stroke-width="5"/>'
            + '<circle cx="912" cy="380" r="17" fill="url(#kit_brass)"/><circle cx="912" cy="380" r="9" fill="none" stroke="#6e430d" stroke-width="1.5"/>'
            # the two cords it hangs by, knotted round brass eyes under the stand's top
            + '<path d="M900 355 L904 366 M924 355 L920 366" stroke="#a83a2a" stroke-width="2" stroke-linecap="round"/>'
            + '<circle cx="900" cy="355" r="2" fill="url(#kit_brass)"/><circle cx="924" cy="355" r="2" fill="url(#kit_brass)"/>'
            + '<circle cx="912" cy="380" r="3.5" fill="#f2cf6e"/>'
            # a stretcher between the legs, and the padded beater hung on the right leg
            + rect(892, 426, 40, 4, MAHOGANY)
            + '<path d="M934 392 L942 420" stroke="#5a3a1e" stroke-width="2.2" stroke-linecap="round"/>'
            + '<ellipse cx="943" cy="423" rx="4.5" ry="5.5" fill="#8a3024"/><ellipse cx="942" cy="421.5" rx="1.8" ry="2.2" fill="#c86a50"/>')


def pin_dish(cx, cy):
    """The silver card salver on the stand below the window, where the round that broke
    the pane was put when it was found."""
    return (kit.floor_shadow(cx + 3, cy + 3, 29, 3.5, 0.35)
            + f'<ellipse cx="{cx}" cy="{cy}" rx="28" ry="5.5" fill="url(#din_silver)"/>'
            + f'<ellipse cx="{cx}" cy="{cy - 0.8}" rx="23" ry="3.6" fill="#c4c6ce"/>'
            + f'<path d="M{cx - 22} {cy - 1.5} Q{cx} {cy - 4.5} {cx + 22} {cy - 1.5}" stroke="#ffffff" stroke-width="0.8" stroke-opacity="0.6" fill="none"/>'
            # the visiting card it was laid on, its corner turned up
            + f'<path d="M{cx - 21} {cy - 1} L{cx - 14} {cy - 7} H{cx + 19} L{cx + 13} {cy - 1} Z" fill="#f4eee0"/>'
            + f'<path d="M{cx + 13} {cy - 1} L{cx + 19} {cy - 7} L{cx + 21} {cy - 4} Z" fill="#d8d0bc"/>')


def trolley(room):
    """The tea trolley wheeled in with the second pot (a foreground piece)."""
    wood = room.grad("din_chair", [(0, MAHOGANY), (1, MAHOGANY_DARK)])
    return (f'<path d="M6 4 V96 M134 4 V96" stroke="{wood}" stroke-width="6"/>'
            + rect(0, 20, 140, 8, wood, 'rx="2"') + rect(0, 20, 140, 2, MAHOGANY_LIGHT)
            + rect(0, 66, 140, 8, wood, 'rx="2"')
            + '<circle cx="8" cy="98" r="5" fill="#1a0e08"/><circle cx="132" cy="98" r="5" fill="#1a0e08"/>'
            + '<path d="M16 20 Q14 4 30 2 H46 Q60 4 58 20 Z" fill="url(#din_silver)"/><path d="M58 10 q10 -2 12 -10" stroke="#c8c8d0" stroke-width="3" fill="none"/>'
            + '<ellipse cx="96" cy="18" rx="26" ry="4" fill="#f4f0e8" stroke="#3a5a9a" stroke-width="1.5"/>'
            + '<path d="M20 66 Q22 52 40 52 H100 Q118 52 120 66 Z" fill="#f4f0e8"/><path d="M24 60 H116" stroke="#3a5a9a" stroke-width="2"/>')


def hen_nest(room):
    """The straw nest the china hen sits down in, its rim hiding her feet (a foreground piece)."""
    straw = room.grad("din_straw", [(0, "#e8c878"), (0.5, "#c89a48"), (1, "#7a5424")])
    wisps = "".join(f'<path d="M{x} 300 q{dx} -5 {dx * 2} -8" stroke="#e8cc80" stroke-width="1.3" fill="none" stroke-linecap="round"/>'
                    for x, dx in ((492, -1), (500, 1.5), (511, -1.2), (522, 1.2), (532, 1.6)))
    return (f'<path d="M488 300 Q490 318 512 318 Q534 318 536 300 Z" fill="{straw}"/>'
            '<path d="M491 306 Q512 312 533 306 M493 312 Q512 317 531 312" stroke="#7a5424" stroke-width="1.2" fill="none"/>'
            '<ellipse cx="512" cy="300" rx="25" ry="4" fill="#dab868" stroke="#8a6a2a" stroke-width="1.2"/>' + wisps)


def floor_things(room):
    """The wine cooler by the table's end, and a banjo barometer on the wall by the left window."""
    room.front(cellarette(room))
    room.back(rect(20, 120, 16, 100, MAHOGANY, 'rx="8"') + '<circle cx="28" cy="196" r="14" fill="url(#din_mahogany)"/>'
              + '<circle cx="28" cy="196" r="10" fill="#f4ecd8"/><path d="M28 196 L33 188" stroke="#2a1a10" stroke-width="1.5"/>'
              + '<circle cx="28" cy="136" r="6" fill="#f4ecd8"/>')


def cellarette(room):
    """A mahogany wine cooler on paw feet by the table's end, bound in brass, lid shut."""
    wood = room.grad("din_cellarette", [(0, MAHOGANY_LIGHT), (0.3, MAHOGANY), (1, MAHOGANY_DARK)], x2=1, y2=0)
    return (kit.cast_shadow(room, 752, 836, 510, 40, 4, 0.45)
            + f'<path d="M756 462 H832 L826 500 H762 Z" fill="{wood}"/>'
            + f'<path d="M752 454 Q794 444 836 454 V462 H752 Z" fill="{wood}"/>'
            + '<path d="M752 454 Q794 446 836 454" stroke="#e8a878" stroke-width="1.2" fill="none" stroke-opacity="0.7"/>'
            + '<path d="M757 470 H831 M760 490 H828" stroke="url(#kit_brass)" stroke-width="3"/>'
            + '<circle cx="794" cy="448" r="3" fill="url(#kit_brass)"/>'
            + '<circle cx="766" cy="480" r="5" fill="none" stroke="url(#kit_brass)" stroke-width="2"/>'
            + '<circle cx="822" cy="480" r="5" fill="none" stroke="url(#kit_brass)" stroke-width="2"/>'
            + '<path d="M764 500 q-2 8 -6 10 h10 q0 -6 2 -10 Z M824 500 q2 8 6 10 h-10 q0 -6 -2 -10 Z" fill="#2a0e06"/>')


def light(room):
    room.front(kit.side_dark(room, 560, 1024, "#1e0e04", 0.4),
               kit.shade(room, "#1e0e04", 0.5, cx=0.2, cy=0.45))
    # The same morning fills the right window's glass: the shade of that side lies on the
    # room, not on the sky outside, so the glass is drawn again above it.
    x, y, w, h = WINDOWS[1]
    clip = room.define("din_glass_r", f'<clipPath id="din_glass_r">{rect(x, y, w, h, "#fff")}</clipPath>')
    glass = kit.window(room, x, y, w, h, "day", frame="#f0e8d8", sill="#e8dcc4", cols=2, rows=3, view=lawn_view())
    room.front(f'<g clip-path="{clip}">{glass}{bullet_hole(890, 318)}</g>')


def main():
    room = kit.Room(3)
    room.grad("kit_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    walls(room)
    floor(room)
    sunlit_windows(room)
    still_life(room)
    chandelier(room)
    decor(room)
    sideboard(room)
    back_chairs(room)
    table(room)
    sun_on_cloth(room)
    table_shadows(room)
    wall_things(room)
    sideboard_things(room)
    sill_things(room)
    table_things(room)
    room.furniture(dinner_gong(room), f'<g transform="translate(-86 0)">{sauce_boat(room)}</g>', pin_dish(906, 347))
    floor_things(room)
    light(room)
    room.piece("trolley", 140, 104, trolley(room))
    room.piece("chair_left", 80, 136, f'<g transform="translate(-250 -376)">{chair_front(room, 290)}</g>')
    room.piece("chair_right", 80, 136, f'<g transform="translate(-654 -376)">{chair_front(room, 694)}</g>')
    room.piece("coffee", 70, 64, f'<g transform="translate(-330 -340)">{coffee_pot(room)}</g>')
    room.piece("eggcup", 32, 30, f'<g transform="translate(-380 -390)">{egg_cup(room)}</g>')
    room.piece("paper", 82, 38, f'<g transform="translate(-518 -384)">{newspaper(room)}</g>')
    room.piece("bowl", 60, 36, f'<g transform="translate(-688 -374)">{fruit_bowl(room)}</g>')
    room.piece("nest", 56, 26, f'<g transform="translate(-486 -292)">{hen_nest(room)}</g>')
    room.piece("palm", 112, 182, f'<g transform="translate(-4 -332)">{palm(room)}</g>')
    room.write()


if __name__ == "__main__":
    main()
