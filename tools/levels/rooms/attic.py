#!/usr/bin/env python3
"""Draws level 7's room, the attic of Bramble Manor late on an autumn afternoon: the sun
low through the round gable window, shafts of dusty gold between the rafters, trunks and
dust sheets. python3 tools/levels/rooms/attic.py"""
import math
import random

import kit
from kit import fmt, rect

SUN = "#ffc070"
VX, VY = 512, 330  # where the rafters and boards run to
TIMBER, TIMBER_DARK, TIMBER_LIGHT = "#6a4a2e", "#3a2616", "#a07850"
SHEET, SHEET_SHADE = "#d4cab4", "#857a66"


def at(x, y, k):
    """A point of the gable wall brought k times nearer the viewer."""
    return VX + k * (x - VX), VY + k * (y - VY)


def poly(points, fill, extra=""):
    return f'<polygon points="{" ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)}" fill="{fill}" {extra}/>'


def shell(room):
    """The gable wall, the two slopes of the roof, the knee walls and the boards."""
    slope = room.grad("at_slope", [(0, "#2a1a10"), (1, "#4a3220")], x2=1, y2=0)
    slope_r = room.grad("at_slope_r", [(0, "#4a3220"), (1, "#24160c")], x2=1, y2=0)
    knee = room.grad("at_knee", [(0, "#3a2818"), (1, "#5a3e26")], x2=1, y2=0)
    gable = room.grad("at_gable", [(0, "#7a5a3a"), (1, "#5a4028")])
    out = [rect(0, 0, 1024, 617.2, "#2a1a10"),
           poly([(512, 0), (512, 40), (200, 260), (0, 400), (0, 0)], slope),
           poly([(512, 0), (512, 40), (824, 260), (1024, 400), (1024, 0)], slope_r),
           poly([(200, 260), (200, 420), (0, 530), (0, 400)], knee),
           poly([(824, 260), (824, 420), (1024, 530), (1024, 400)], knee),
           poly([(200, 420), (200, 260), (512, 40), (824, 260), (824, 420)], gable)]
    # The gable's upright boards.
    for x in range(212, 824, 24):
        top = 260 - (x - 200) * 220 / 312 if x < 512 else 40 + (x - 512) * 220 / 312
        out.append(f'<path d="M{x} {fmt(top)} V420" stroke="#3a2616" stroke-width="1.5" opacity="0.6"/>')
    # Floorboards running toward the gable.
    floor = room.grad("at_floor", [(0, "#5a3e24"), (1, "#8a6240")])
    out.append(poly([(200, 420), (824, 420), (1024, 530), (1024, 617.2), (0, 617.2), (0, 530)], floor))
    for x in range(200, 840, 32):
        bx, by = at(x, 420, 3.0)
        out.append(f'<path d="M{x} 420 L{fmt(bx)} {fmt(by)}" stroke="#2a1a0c" stroke-width="1.4" opacity="0.55"/>')
    rng = random.Random(7)
    for y in (436, 458, 490, 540):
        k = (y - VY) / 90
        for _ in range(4):
            x = rng.uniform(0.1, 0.9)
            a = at(200 + x * 624, 420, k)
            out.append(f'<path d="M{fmt(a[0])} {fmt(a[1])} h{fmt(32 * k)}" stroke="#2a1a0c" stroke-width="1.2" opacity="0.5"/>')
    return "".join(out)


def rafters(room):
    """Rafters from the ridge down to the knee walls, nearer ones bigger; a purlin each side."""
    wood = room.grad("at_rafter", [(0, TIMBER_LIGHT), (0.5, TIMBER), (1, TIMBER_DARK)])
    out = []
    for k in (1.0, 1.35, 1.9, 2.8):
        w = 9 * k
        for side in (-1, 1):
            r0, k0 = at(512, 40, k), at(512 + side * 312, 260, k)
            out.append(poly([r0, k0, (k0[0], k0[1] + w), (r0[0], r0[1] + w)], wood))
            out.append(f'<path d="M{fmt(k0[0])} {fmt(k0[1]+w)} V{fmt(at(0, 420, k)[1])}" stroke="{TIMBER_DARK}" stroke-width="{fmt(w*0.8)}"/>')
    for side in (-1, 1):  # purlins along the slopes
        a, b = at(512 + side * 156, 150, 1.0), at(512 + side * 156, 150, 3.2)
        out.append(f'<path d="M{fmt(a[0])} {fmt(a[1])} L{fmt(b[0])} {fmt(b[1])}" stroke="{TIMBER}" stroke-width="14"/>')
    return "".join(out)


def round_window(room):
    """The oculus in the gable, low sun in it, and its stone-coloured sill."""
    cx, cy, r = 512, 186, 54
    sun = room.rgrad("at_sky", [(0, "#fff4d0"), (0.3, "#ffd080"), (0.7, "#e88a4a"), (1, "#8a4a5a")], cx=0.6, cy=0.7)
    return (f'<circle cx="{cx}" cy="{cy}" r="{r+12}" fill="{TIMBER_DARK}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{sun}"/>'
            f'<path d="M{cx-r} {cy+22} Q{cx-20} {cy+8} {cx} {cy+18} T{cx+r} {cy+14} V{cy+r} H{cx-r} Z" fill="#5a3040" opacity="0.8"/>'
            f'<path d="M{cx-r} {cy} H{cx+r} M{cx} {cy-r} V{cy+r}" stroke="{TIMBER_DARK}" stroke-width="6"/>'
            + rect(cx - 70, cy + r + 8, 140, 10, TIMBER_LIGHT, 'rx="2"')
            + web_moorings(cx, cy, r))


def web_moorings(cx, cy, r):
    """Threads that moor the cobweb, spun in the corner where the window's bars cross, out
    to the inside of the round frame."""
    ax, ay = cx + 3, cy - 3  # the web's corner, against the bars
    out = []
    for deg in (12, 34, 56, 78):
        dx, dy = math.cos(math.radians(deg)), -math.sin(math.radians(deg))
        # Where this thread meets the frame: |a + t*d - c| = r.
        px, py = ax - cx, ay - cy
        b = px * dx + py * dy
        t = -b + math.sqrt(b * b - (px * px + py * py - r * r))
        x0, y0 = ax + dx * 0.8 * t, ay + dy * 0.8 * t
        out.append(f'<path d="M{fmt(x0)} {fmt(y0)} L{fmt(ax + dx * t)} {fmt(ay + dy * t)}" stroke="#ece4f0" stroke-width="0.9" opacity="0.75"/>')
    return "".join(out)


def light(room):
    """The low sun comes in level through the round window: its shaft rakes down to the left
    across the trunk and the boards, lays a bright oval on the floor, and the corners stay dark."""
    return (kit.glow(room, 512, 186, 260, 200, SUN, 0.55)
            + kit.beam(room, (466, 160), (566, 220), (420, 560), (150, 470), SUN, 0.42)
            + kit.beam(room, (490, 170), (540, 200), (360, 520), (250, 480), "#fff0c0", 0.18)
            + kit.glow(room, 300, 472, 130, 36, "#ffd890", 0.6, id_="at_sunpatch")
            # The side of each piece that faces the window catches the sun.
            + '<path d="M380 368 q4 30 6 76 h-6 V372 Z" fill="#ffc070" opacity="0.4"/>'
            + '<path d="M690 380 h6 v12 h-6 Z M704 336 h5 v44 h-5 Z" fill="#ffc070" opacity="0.35"/>'
            + '<path d="M206 330 q8 50 18 146 h-8 q-8 -90 -16 -140 Z" fill="#ffc070" opacity="0.3"/>'
            + '<path d="M852 236 q-2 120 -6 244 h8 q2 -120 4 -244 Z" fill="#ffc070" opacity="0.25"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff0c0" opacity="0.55"/>'  # dust in the sun
                      for x, y, r in ((480, 250, 1.4), (450, 300, 1.1), (400, 330, 1.2), (360, 380, 1.5), (500, 220, 1), (300, 420, 1.2), (420, 270, 1.1), (330, 350, 1)))
            + kit.shade(room, "#0a0604", 0.7, cx=0.5, cy=0.35))


def draped(room, path, folds, lit_right):
    """A dust sheet over something, lit on the side toward the round window and greying into
    the corner's dusk below and away from it."""
    lit, dim = ("#ccc2ac", "#5e5646")
    stops = [(0, dim), (1, lit)] if lit_right else [(0, lit), (1, dim)]
    sheet = room.grad(f"at_sheet_{'r' if lit_right else 'l'}", stops, x2=1, y2=0)
    dusk = room.grad("at_sheet_dusk", [(0, "#1a120c", 0), (1, "#1a120c", 0.45)])
    return f'<path d="{path}" fill="{sheet}"/><path d="{path}" fill="{dusk}"/>' + "".join(
        f'<path d="{f}" stroke="#8a7e6a" stroke-width="2" fill="none" opacity="0.6"/>' for f in folds)


def trunk(room, x, y, w, h, body, band="#2a1a10"):
    """A steamer trunk: domed lid, wooden slats, brass corners and lock."""
    return (kit.floor_shadow(x + w / 2, y + h, w * 0.55, 6, 0.45)
            + f'<path d="M{x} {y+16} Q{x+w/2} {y-8} {x+w} {y+16} V{y+h} H{x} Z" fill="{body}"/>'
            + "".join(rect(sx, y + 6, 6, h - 6, band) for sx in (x + w * 0.25, x + w * 0.72))
            + rect(x, y + 22, w, 5, band)
            + "".join(rect(cx, cy, 10, 10, "#c8a050") for cx, cy in ((x, y + 12), (x + w - 10, y + 12), (x, y + h - 10), (x + w - 10, y + h - 10)))
            + rect(x + w / 2 - 6, y + 26, 12, 12, "#d8b060", 'rx="2"'))


def furniture(room):
    out = []
    # Picture frames leaning on the left knee wall, a violin case.
    out.append('<path d="M150 300 L216 290 L226 404 L156 414 Z" fill="#8a6a30"/><path d="M160 310 L208 303 L216 394 L166 401 Z" fill="#3a4a4a"/>')
    out.append('<path d="M110 330 L170 326 L176 420 L116 426 Z" fill="#a08040"/><path d="M120 340 L162 337 L167 412 L125 416 Z" fill="#6a4a5a"/>')
    # An armchair under a dust sheet, left.
    out.append(kit.floor_shadow(130, 478, 110, 8, 0.45))
    out.append(draped(room, "M30 476 Q24 400 40 330 Q60 300 120 306 Q190 300 206 330 Q214 380 224 476 Q170 486 120 478 Q70 488 30 476 Z",
                      ["M70 320 Q80 400 66 474", "M150 316 Q140 400 160 480", "M40 380 Q120 396 216 378"], True))
    # The steamer trunk, with a hatbox on it.
    out.append(trunk(room, 236, 360, 150, 84, room.grad("at_trunk", [(0, "#7a3a1e"), (1, "#4a2010")])))
    out.append(kit.floor_shadow(290, 367, 30, 3, 0.4))  # where the green hatbox (a foreground piece) stands
    # A dressmaker's dummy.
    out.append(kit.floor_shadow(620, 444, 30, 4, 0.45))
    out.append(f'<path d="M620 444 V410 M604 444 H636" stroke="#2a1a10" stroke-width="4"/>'
               f'<path d="M604 262 Q620 254 636 262 Q650 300 640 330 Q652 360 640 410 H600 Q588 360 600 330 Q590 300 604 262 Z" fill="#8a6a8a"/>'
               f'<rect x="616" y="250" width="8" height="12" fill="#2a1a10"/>')
    # A rocking horse under the window, before the dummy.
    horse = room.grad("at_horse", [(0, "#e8dcc8"), (1, "#b0a088")])
    out.append(kit.floor_shadow(500, 446, 90, 7, 0.45))
    # Drawn at the size of a child's horse, scaled up about its rockers to a big nursery one.
    out.append('<g transform="translate(500 446) scale(1.3) translate(-500 -446)">')
    out.append('<path d="M424 430 Q500 462 576 430 Q582 428 580 436 Q500 480 420 436 Q420 428 424 430 Z" fill="#6a3a1e"/>'
               '<path d="M426 432 Q500 462 574 432" stroke="#a06a3a" stroke-width="1.5" fill="none"/>')
    legs = ((468, 388, 448, 436), (478, 388, 462, 438), (522, 388, 538, 438), (532, 388, 552, 436))
    out.append("".join(f'<path d="M{x0} {y0} L{x1} {y1 + 2}" stroke="{horse}" stroke-width="7" stroke-linecap="round"/>'
                       f'<path d="M{x1 - 4} {y1} h8" stroke="#2a1a10" stroke-width="3"/>' for x0, y0, x1, y1 in legs))
    out.append(f'<path d="M450 440 L470 414 M550 440 L530 414" stroke="#6a3a1e" stroke-width="3"/>'
               # Body, arched neck and a long head with its muzzle dipped, ears pricked.
               f'<path d="M456 392 Q450 360 480 356 H526 L540 326 Q546 312 560 309 L563 298 L569 308 Q584 314 590 332 '
               f'Q594 344 586 347 Q574 347 566 339 Q558 346 552 362 Q548 392 530 394 Z" fill="{horse}"/>'
               + ''.join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#9a8a72" opacity="0.45"/>'
                         for x, y, r in ((470, 372, 4), (488, 382, 3), (512, 376, 4), (528, 384, 3), (544, 346, 3)))
               # A dark mane falling along the neck, a forelock, the eye, a nostril and a red bridle.
               + '<path d="M558 306 Q548 312 546 322 Q540 330 538 340 Q532 348 528 358" stroke="#3a2210" stroke-width="7" '
               'fill="none" stroke-linecap="round"/>'
               '<path d="M562 308 Q568 312 566 318" stroke="#3a2210" stroke-width="3" fill="none"/>'
               '<ellipse cx="572" cy="321" rx="2.6" ry="2" fill="#1a100a"/><circle cx="573" cy="320" r="0.8" fill="#fff"/>'
               '<ellipse cx="587" cy="340" rx="1.8" ry="1.2" fill="#4a2a14"/>'
               '<path d="M580 326 Q578 338 582 346 M566 318 L580 328 M566 336 L584 334" stroke="#8a1a22" stroke-width="2" fill="none"/>'
               f'<path d="M456 372 q-14 4 -18 20" stroke="#4a2a14" stroke-width="5" fill="none"/>'
               + rect(486, 352, 30, 8, "#8a1a22", 'rx="3"') + "</g>")
    # A stack of crates, right.
    crate = room.grad("at_crate", [(0, "#c89a5a"), (1, "#8a6236")])
    for cx, cy, cw, ch in ((690, 380, 110, 66), (704, 336, 84, 46)):
        out.append(rect(cx, cy, cw, ch, crate) + rect(cx, cy, cw, ch, "none", 'stroke="#5a3a1e" stroke-width="2"')
                   + f'<path d="M{cx} {cy} L{cx+cw} {cy+ch} M{cx+cw} {cy} L{cx} {cy+ch}" stroke="#6a4424" stroke-width="3" opacity="0.7"/>')
    out.append(kit.floor_shadow(745, 448, 66, 5, 0.45))
    # A wardrobe under a sheet in the right corner, and a birdcage hung from the purlin.
    out.append(kit.floor_shadow(920, 482, 90, 8, 0.45))
    out.append(draped(room, "M846 480 L852 236 Q900 214 960 222 Q994 228 1000 250 L1010 488 Q960 496 920 486 Q880 494 846 480 Z",
                      ["M880 230 Q874 360 886 486", "M950 224 Q960 360 946 490"], False))
    # The corner's dusk falls over the wardrobe's sheet, deepest away from the window.
    dusk = room.grad("at_corner_dusk", [(0, "#1a100a", 0.05), (1, "#1a100a", 0.5)], x2=1, y2=0)
    out.append(f'<path d="M846 480 L852 236 Q900 214 960 222 Q994 228 1000 250 L1010 488 Q960 496 920 486 Q880 494 846 480 Z" fill="{dusk}"/>')
    out.append('<path d="M778 96 V130" stroke="#2a2a2e" stroke-width="2"/>' + kit.wall_nail(778, 96, 3.4) +
               '<path d="M756 170 Q756 130 778 128 Q800 130 800 170 Z" fill="none" stroke="#c8a050" stroke-width="2"/>'
               + "".join(f'<path d="M{x} 170 V{fmt(136 + abs(x - 778) * 0.6)}" stroke="#c8a050" stroke-width="1.2"/>' for x in range(760, 800, 7))
               + rect(752, 168, 52, 5, "#c8a050", 'rx="2"'))
    # The kite hangs by its string from a nail in the right rafter; an easel and a crooked
    # portrait against the gable; dried lavender and a coil of rope from the purlins.
    out.append('<path d="M936 78 L931 164" stroke="#e8e0d0" stroke-width="1.2"/>' + kit.wall_nail(936, 78, 3.6))
    out.append('<path d="M776 336 L800 228 L824 336 M800 228 V336" stroke="#7a5a3a" stroke-width="4" fill="none"/>'
               + rect(780, 250, 40, 50, "#d8ccb0") + rect(778, 298, 44, 4, "#7a5a3a"))
    out.append('<g transform="rotate(-8 262 310)">' + kit.picture_frame(236, 282, 52, 60, "#8a6a30", "#3a3028",
               '<ellipse cx="262" cy="306" rx="10" ry="13" fill="#c89a78"/><path d="M252 302 Q254 290 262 291 Q271 290 272 302 Q268 294 262 295 Q256 294 252 302 Z" fill="#3a2414"/>'
               '<circle cx="258" cy="305" r="1.3" fill="#2a1a10"/><circle cx="266" cy="305" r="1.3" fill="#2a1a10"/><path d="M259 313 q3 2 6 0" stroke="#8a3a2a" stroke-width="1.2" fill="none"/><path d="M248 336 q14 -18 28 0 Z" fill="#2a2a34"/>') + "</g>")
    out.append(kit.wall_nail(360, 94, 3.4) + '<path d="M360 97 v19" stroke="#8a7a5a" stroke-width="1.5"/><path d="M355 116 h10" stroke="#c8a050" stroke-width="3"/>'
               + "".join(f'<path d="M360 116 l{dx} 30" stroke="#8a6aa8" stroke-width="3"/>' for dx in (-6, -2, 2, 6)))
    out.append('<path d="M668 102 v12" stroke="#1a1a1a" stroke-width="2"/>' + kit.wall_nail(668, 100, 3.4)
               + "".join(f'<ellipse cx="668" cy="{126 + i * 3}" rx="{12 - i}" ry="8" fill="none" stroke="#b09a6a" stroke-width="2.5"/>' for i in range(3)))
    # Put away up here: a suitcase and a folded blanket on the wardrobe, a croquet mallet
    # against the knee wall, a roll of wallpaper, a stack of plates tied with string, a candle
    # stub on the window shelf, a bird's nest on the purlin, a toy boat, a jug on the crates.
    out.append(suitcase_and_blanket())
    out.append('<path d="M834 428 L826 300" stroke="#8a6a3a" stroke-width="3"/>' + rect(816, 290, 22, 10, "#6a3a2a", 'rx="3"', )
               + '<path d="M818 292 v6 M836 292 v6" stroke="#c8a050" stroke-width="1.5"/>')
    # The roll of wallpaper, its sprigged pattern and its curled end; the plates, rims showing.
    # The roll lies clear of the trunk's corner, left of it, so nothing of it seems to pass in front.
    out.append('<g transform="translate(-62 0)">' + rect(560, 490, 56, 12, "#c8b890", 'rx="5"')
               + "".join(f'<path d="M{x} 492 q3 4 0 8" stroke="#7a8a5a" stroke-width="1.6" fill="none"/><circle cx="{x + 3}" cy="496" r="1.3" fill="#a04a4a"/>'
                         for x in range(566, 612, 9))
               + '<ellipse cx="616" cy="496" rx="4" ry="6" fill="#e0d4b0"/><path d="M616 496 m-1 0 a1.5 2.5 0 1 1 2 1 a3 4 0 1 1 -3 -3" stroke="#8a7a5a" stroke-width="0.8" fill="none"/></g>')
    out.append('<ellipse cx="776" cy="497" rx="21" ry="5" fill="#c8ced4"/>'
               + "".join(f'<ellipse cx="776" cy="{y}" rx="20" ry="5" fill="#e8eef4" stroke="#8a98a8" stroke-width="0.8"/>' for y in (494, 490, 486))
               + '<ellipse cx="776" cy="486" rx="12" ry="2.6" fill="none" stroke="#5a7aa8" stroke-width="1"/>'
               + '<path d="M776 481 V501" stroke="#8a6a3a" stroke-width="1.5"/>')
    out.append(kit.floor_shadow(848, 493, 44, 6, 0.5))  # the pink hatbox stands on the boards
    out.append('<ellipse cx="452" cy="247" rx="9" ry="2.5" fill="#c8c0b0"/>' + rect(449, 236, 6, 10, "#f0e8d8") + rect(451.5, 232, 1, 4, "#1a1a1a"))
    out.append('<path d="M246 124 L252 104 L258 124" stroke="#8a2a2a" stroke-width="1.5" fill="none"/>'
               '<ellipse cx="252" cy="128" rx="16" ry="7" fill="#6a5030"/><path d="M238 126 q14 8 28 0" stroke="#a08050" stroke-width="2" fill="none"/>' + kit.wall_nail(252, 104, 3.4))
    out.append(toy_boat())
    out.append(peg_bag())
    out.append(chip_supper())
    out.append('<path d="M710 336 v-14 q6 -4 12 0 v14 Z" fill="#e8e0d0"/><path d="M722 326 q6 2 2 8" stroke="#e8e0d0" stroke-width="2" fill="none"/>')
    # A fringed lampshade on the trunk's end, a butterfly net against the crates.
    out.append('<path d="M242 372 l4 -18 h14 l4 18 Z" fill="#c89a6a"/>'
               + "".join(f'<path d="M{x} 372 v4" stroke="#8a5a3a" stroke-width="1.2"/>' for x in range(243, 265, 3)))
    out.append('<path d="M808 404 L798 306" stroke="#8a6a3a" stroke-width="2.5"/>'
               '<ellipse cx="796" cy="296" rx="10" ry="12" fill="#e8e0d0" fill-opacity="0.35" stroke="#8a6a3a" stroke-width="2"/>')
    # Old boots and a bundle of newspapers on the boards.
    out.append('<path d="M240 446 v-18 h10 v12 h10 v6 Z M256 448 v-18 h10 v12 h10 v6 Z" fill="#2a1a10"/>')
    out.append(rect(346, 428, 40, 16, "#c8bca0") + rect(350, 422, 34, 8, "#d8ccb0") + '<path d="M366 420 V446" stroke="#8a6a3a" stroke-width="1.5"/>')
    # A spider's thread from the washing line, down over the dust sheet; an old lantern on a nail, a cradle, a tennis racket.
    out.append('<path d="M191 156 V362" stroke="#e8e0d0" stroke-width="0.9" opacity="0.75"/>')
    out.append(kit.wall_nail(398, 238, 3.4) + '<path d="M398 241 v11" stroke="#1a1a1a" stroke-width="2"/><path d="M388 252 h20 l-3 30 h-14 Z" fill="#3a3a3a"/><rect x="393" y="258" width="10" height="18" fill="#f2d890" opacity="0.5"/>')
    # A broken chair, a shelf of jars, and a washing line under the rafters.
    out.append('<path d="M396 444 V392 M430 444 V392 M396 392 H430 M392 404 H434" stroke="#5a3a20" stroke-width="4"/><path d="M430 392 L440 340 M412 392 L418 344" stroke="#5a3a20" stroke-width="4"/>')
    # The jar shelf hangs from the purlin on two iron straps, clear of the roof's dark.
    out.append('<path d="M646 118 V200 M744 118 V200" stroke="#2a2a2e" stroke-width="2.5"/>' + kit.wall_nail(646, 118, 3) + kit.wall_nail(744, 118, 3))
    out.append(kit.shelf(640, 200, 110, TIMBER, TIMBER_LIGHT))
    out += [f'<rect x="{x}" y="{200-h}" width="14" height="{h}" rx="3" fill="{c}" opacity="0.85"/>' for x, h, c in ((652, 22, "#4a6a5a"), (672, 16, "#8a6a3a"))]
    out.append(washing_line(room))
    # The hand mirror hangs by a cord loop from a nail in the boards.
    out.append('<path d="M218 236 L226 217 L234 236" stroke="#3a2a1a" stroke-width="1.6" fill="none"/>' + kit.wall_nail(226, 217, 3.2))
    out.append('<ellipse cx="226" cy="250" rx="14" ry="19" fill="#8a9aa0" stroke="#a07850" stroke-width="4"/><path d="M219 242 q4 -8 10 -8" stroke="#e0e8ea" stroke-width="2" fill="none" opacity="0.7"/><path d="M226 269 V300" stroke="#a07850" stroke-width="5"/>')
    # The costume trunk's open lid, lined with faded sea-green striped paper, and its dark inside (its near
    # wall is a foreground piece).
    out.append('<path d="M600 448 L606 392 H744 L750 448 Z" fill="#24384a"/><path d="M612 400 H738 L744 444 H606 Z" fill="#8ea49f"/>'
               + "".join(f'<path d="M{x} 400 L{x + (x - 675) * 0.1:.1f} 444" stroke="#6a8682" stroke-width="3" opacity="0.6"/>'
                         for x in range(620, 736, 12))
               + '<path d="M612 400 H738 L739 406 H611 Z" fill="#2a1a14" opacity="0.35"/>'
               '<rect x="600" y="440" width="150" height="14" fill="#120a08"/>')
    return "".join(out)


def peg_bag():
    """A striped ticking peg bag stood on the boards by the trunk, its top rolled down and the
    heads of the wooden dolly pegs for the washing line showing at its mouth."""
    stripes = "".join(f'<path d="M{x} 473 L{x + (x - 553) * 0.08} 490" stroke="#3e5e9e" stroke-width="2.4"/>'
                      for x in (544, 550, 556, 562))
    pegs = "".join(f'<path d="M{x} 470 V{y}" stroke="#b08a56" stroke-width="2.6" stroke-linecap="round"/>'
                   f'<circle cx="{x}" cy="{y}" r="2.2" fill="#c8a06a" stroke="#7a5a30" stroke-width="0.6"/>'
                   for x, y in ((547, 462), (552, 459), (557, 463), (561, 461)))
    return (kit.floor_shadow(553, 491, 18, 3, 0.5)
            + '<ellipse cx="553" cy="468.5" rx="12" ry="2.4" fill="#3a2a1a"/>' + pegs
            + '<path d="M540 491 L541.5 472 H564.5 L566 491 Z" fill="#f2ead8"/>' + stripes
            # the rolled-down top and the cloth's shaded left side
            + '<path d="M540.5 467.5 Q553 471 565.5 467.5 V473 Q553 476 540.5 473 Z" fill="#e4d8c0"/>'
            + '<path d="M540.5 473 Q553 476 565.5 473" stroke="#a89878" stroke-width="0.9" fill="none"/>'
            + '<path d="M541.5 473 L540 491 H545 L545.5 474 Z" fill="#2a1a10" opacity="0.22"/>')


def chip_supper():
    """Somebody's supper on the crate: a few chips spilled from their paper, a bottle of malt
    vinegar and a salt pot on the ledge of the crate below."""
    chips = "".join(f'<path d="M{x} {y} l{dx} {dy}" stroke="#e8c060" stroke-width="3.2" stroke-linecap="round"/>'
                    f'<path d="M{x} {y - 1} l{dx} {dy}" stroke="#f8e6a0" stroke-width="1" stroke-linecap="round"/>'
                    for x, y, dx, dy in ((728, 334, 9, -2), (733, 331, 8, 3), (724, 330, 6, -4), (737, 335, 7, 0)))
    return (chips
            + '<path d="M792 380 v-14 q0 -4 3 -6 v-6 h3 v6 q3 2 3 6 v14 Z" fill="#4a2a14"/>'
            + rect(792, 368, 9, 6, "#e8dcb8") + rect(793.5, 352, 3, 2, "#c8a050")
            + '<path d="M794 372 h5" stroke="#8a2a1a" stroke-width="1"/>'
            + '<path d="M690 380 v-9 q0 -5 5 -5 q5 0 5 5 v9 Z" fill="#e8eef0"/>'
            + "".join(f'<circle cx="{x}" cy="368" r="0.7" fill="#4a4a4a"/>' for x in (693, 695, 697)))


def suitcase_and_blanket():
    """A leather suitcase, its lid seam, straps and handle, and a folded blanket beside it."""
    leather = "#5a3a2a"
    return (rect(868, 202, 56, 22, leather, 'rx="3"') + rect(868, 202, 56, 6, "#7a5238", 'rx="3"')
            + '<path d="M869 209 H923" stroke="#2a1a10" stroke-width="1.2"/>'
            + "".join(rect(sx, 202, 4, 22, "#3a2416") + rect(sx - 0.5, 209, 5, 4, "#c8a050") for sx in (878, 910))
            + '<path d="M890 202 q7 -8 14 0" stroke="#2a1a10" stroke-width="2.5" fill="none"/>'
            + rect(930, 212, 44, 12, "#6a7a5a", 'rx="4"') + rect(930, 212, 44, 4, "#8a9a76", 'rx="2"')
            + '<path d="M931 218 H973" stroke="#3a4a30" stroke-width="1"/><path d="M934 213 h36" stroke="#c8b890" stroke-width="1" stroke-dasharray="3 2"/>')


def toy_boat():
    """A toy sailing boat on the jar shelf: a painted hull, a mast, a mainsail and a jib."""
    return ('<path d="M717 193 H742 L738 200 H721 Z" fill="#8a3a2a"/><path d="M718 195 H741" stroke="#e8dcc0" stroke-width="1.2"/>'
            '<path d="M730 193 V172" stroke="#5a3a1e" stroke-width="1.4"/>'
            '<path d="M731.5 174 L731.5 191 L741 191 Z" fill="#f0e8d8"/><path d="M728.5 177 L728.5 191 L720 191 Z" fill="#d8ccb0"/>'
            '<path d="M730 172 l6 2 l-6 2 Z" fill="#b03030"/>')


def line_y(x):
    """Where the washing line hangs at x: tied to the post and sagging to a nail in the rafter."""
    t = (x - 170) / 222
    return (1 - t) ** 2 * 150 + 2 * t * (1 - t) * 182 + t * t * 128


def washing_line(room):
    """A line strung from the post to the rafter, a towel, a sock and a shawl pegged over it."""
    out = ['<path d="M170 150 Q281 182 392 128" stroke="#c8b898" stroke-width="1.5" fill="none"/>' + kit.wall_nail(392, 128, 3.4)]
    for x, w, h, color in ((196, 34, 50, "#c8b8a0"), (250, 14, 30, "#5a6a8a"), (290, 40, 40, "#8a4a4a")):
        top_l, top_r = line_y(x), line_y(x + w)
        out.append(f'<path d="M{x} {fmt(top_l)} L{x + w} {fmt(top_r)} L{x + w + 2} {fmt(top_r + h)} '
                   f'Q{x + w / 2} {fmt((top_l + top_r) / 2 + h + 4)} {x - 2} {fmt(top_l + h)} Z" fill="{color}"/>'
                   f'<path d="M{x} {fmt(top_l + 5)} L{x + w} {fmt(top_r + 5)}" stroke="#20140a" stroke-width="1.2" opacity="0.35"/>'
                   f'<path d="M{x + w * 0.4} {fmt(top_l + 8)} V{fmt(top_l + h - 4)}" stroke="#20140a" stroke-width="1" opacity="0.25"/>')
        out += [rect(px - 1.5, line_y(px) - 5, 3, 9, "#a07850") for px in (x + 4, x + w - 4)]
    return "".join(out)


def shadows(room):
    """The sun is low behind the things under the window: their shadows reach toward us, to the left."""
    def cast(x0, x1, base, length, opacity=0.35):
        return kit.cast_shadow(room, x0, x1, base, -1.05 * length, 0.35 * length, opacity)
    return cast(440, 580, 446, 60, 0.4) + cast(600, 652, 444, 50) + cast(690, 800, 446, 50) + cast(236, 386, 444, 40, 0.3)


# --- foreground pieces ------------------------------------------------------------


def post(room):
    """A roof post standing close to the viewer."""
    wood = room.grad("at_post", [(0, TIMBER_DARK), (0.4, TIMBER), (1, "#20140a")], x2=1, y2=0)
    return rect(0, 0, 30, 520, wood) + "".join(f'<path d="M6 {y} q8 10 2 30" stroke="#20140a" stroke-width="1.5" fill="none"/>' for y in (60, 200, 340))


def trunk_front(room):
    """The near wall of an open costume trunk, its lid thrown back."""
    body = room.grad("at_trunk2", [(0, "#2e4a5a"), (1, "#1a2a34")])
    return (rect(0, 10, 150, 46, body, 'rx="3"') + rect(0, 10, 150, 5, "#c8a050")
            + "".join(rect(x, 10, 6, 46, "#1a100a") for x in (34, 110)) + rect(68, 22, 14, 12, "#d8b060", 'rx="2"')
            + '<path d="M8 10 Q30 0 56 8 L60 14 H6 Z" fill="#8a1a22"/>')


def sack(room):
    """A sack of old curtains slumped on the floor."""
    cloth = room.grad("at_sack", [(0, "#b09a70"), (1, "#6a5a3e")])
    return (f'<path d="M6 70 Q0 30 20 18 Q30 0 46 10 Q70 4 78 30 Q90 56 84 72 Q44 80 6 70 Z" fill="{cloth}"/>'
            '<path d="M34 8 L38 20 M42 6 L42 20 M50 8 L46 20" stroke="#4a3a22" stroke-width="1.5" opacity="0.7"/>'
            '<path d="M34 20 Q42 23 50 20" stroke="#5a3a1e" stroke-width="3" fill="none"/>'
            '<path d="M50 20 q6 4 4 14" stroke="#5a3a1e" stroke-width="2" fill="none"/>')


def sweet_jar(room):
    """The stoneware jar on the shelf that a lollipop was stood in and forgotten."""
    glaze = room.grad("at_sweetjar", [(0, "#3a3050"), (0.4, "#6a5a8a"), (1, "#2a2238")], x2=1, y2=0)
    return (f'<path d="M2 4 Q0 16 2 28 H16 Q18 16 16 4 Z" fill="{glaze}"/>' + rect(1, 1, 16, 4, "#4a3e62", 'rx="1.5"')
            + rect(5, 12, 8, 7, "#e8dcc0", 'rx="1"'))


def window_frame(room):
    """The upper right quarter of the round window's frame, over the cobweb's outer threads,
    in the sun-warmed colour the frame has there."""
    wood = room.grad("at_oculus", [(0, "#7a5934"), (1, "#86623a")], x2=1, y2=1)
    return (f'<path d="M0 2 A66 66 0 0 1 66 68 H54 A54 54 0 0 0 0 14 Z" fill="{wood}"/>'
            '<path d="M0 14 A54 54 0 0 1 54 68" stroke="#2a1a0e" stroke-width="1.2" fill="none" opacity="0.5"/>')


def green_hatbox(room):
    """The green hatbox on the steamer trunk, in the sun that falls across it, a teacup
    put down behind its edge."""
    body = room.grad("at_greenbox", [(0, "#7e7c52"), (1, "#64663e")], x2=1, y2=0)
    return ('<ellipse cx="28" cy="28" rx="28" ry="5" fill="#4e5234"/>'
            f'<rect x="0" y="6" width="56" height="22" fill="{body}"/>'
            '<ellipse cx="28" cy="6" rx="28" ry="6" fill="#989766"/><path d="M0 16 H56" stroke="#c8bc8a" stroke-width="2" opacity="0.8"/>')


def hatbox(room):
    box = room.grad("at_hatbox", [(0, "#c86a6a"), (1, "#7a3a3a")], x2=1, y2=0)
    return (f'<ellipse cx="40" cy="58" rx="38" ry="10" fill="#5a2a2a"/><rect x="2" y="14" width="76" height="44" fill="{box}"/>'
            f'<ellipse cx="40" cy="14" rx="38" ry="10" fill="#e0a0a0"/><path d="M2 30 H78" stroke="#f0e0c0" stroke-width="3"/>')


def main():
    room = kit.Room(7)
    room.back(shell(room), round_window(room), rafters(room))
    room.furniture(furniture(room), shadows(room))
    room.front(light(room))
    room.piece("post", 30, 520, post(room))
    room.piece("trunk", 150, 56, trunk_front(room))
    room.piece("sack", 90, 80, sack(room))
    room.piece("hatbox", 80, 70, hatbox(room))
    room.piece("sweetjar", 18, 28, sweet_jar(room))
    room.piece("oculus", 68, 68, window_frame(room))
    room.piece("greenbox", 56, 34, green_hatbox(room))
    # Faded shapes fade by fill or stroke, not as layers of their own: the same look, drawn faster.
    room.flatten_opacity()
    room.write()


if __name__ == "__main__":
    main()
