#!/usr/bin/env python3
"""Draws level 4's room, the old lord's cabinet of curiosities at night, and its foreground
pieces: python3 tools/levels/rooms/curiosities.py (writes assets/art/rooms/).

A glass-fronted specimen cabinet, open shelves of jars, a mummy case, a stuffed crocodile
hung from the ceiling, a case of pinned insects and a specimen table under a bell jar. The
one light is the gasolier hung over the table: its pale, slightly green gaslight falls on
the table and fades into the plum-dark corners."""
import math
import random

import kit
from kit import fmt, rect

GASLIGHT = "#eef0b8"
EBONY, EBONY_LIGHT, EBONY_EDGE = "#1e1410", "#3a2a20", "#8a6a4a"
PLUM, PLUM_DARK = "#3e2438", "#24141f"
SHELVES = [180, 270, 360]
JARS = ["#8a9a5a", "#a8884a", "#6a8a7a", "#9a7a5a", "#7a8a9a"]


def glyphs(x, y, cols, rows, step, ink, seed=1):
    """Carved or painted signs in rows: birds, eyes, reeds, water, loops."""
    rng = random.Random(seed)
    signs = ("M{x} {y} q3 -5 6 0 l2 -3", "M{x} {y} q4 -4 8 0 q-4 4 -8 0 M{a} {y} h0.1",
             "M{x} {y} v-7 M{b} {y} v-7", "M{x} {y} l2 -3 l2 3 l2 -3 l2 3",
             "M{a} {y} m-3 0 a3 3 0 1 0 6 0 a3 3 0 1 0 -6 0", "M{x} {y} h8 M{a} {y} v-8")
    out = []
    for r in range(rows):
        for c in range(cols):
            sx, sy = x + c * step, y + r * step
            d = rng.choice(signs).format(x=fmt(sx), y=fmt(sy), a=fmt(sx + 4), b=fmt(sx + 5))
            out.append(f'<path d="{d}" stroke="{ink}" stroke-width="1.4" fill="none" stroke-linecap="round"/>')
    return "".join(out)


def walls(room):
    paper = room.grad("cur_wall", [(0, PLUM_DARK), (0.45, PLUM), (1, PLUM_DARK)])
    damask = ('<path d="M24 4 Q34 16 24 28 Q14 16 24 4 Z M24 28 Q30 36 24 44 Q18 36 24 28 Z" fill="#8a5a7a"/>'
              '<circle cx="0" cy="24" r="3" fill="#8a5a7a"/><circle cx="48" cy="24" r="3" fill="#8a5a7a"/>')
    room.back(rect(0, 0, kit.W, 460, paper),
              kit.wallpaper(room, "cur_damask", "none", damask, 40, 380, 48, 0.18),
              kit.panelled_band(384, 72, room.grad("cur_dado", [(0, "#2e2018"), (1, "#160e0a")]), step=128, margin=8,
                                dark="#0a0604", light="#6a5040"),
              kit.rail(378, 7, EBONY_LIGHT, EBONY_EDGE),
              kit.cornice(0, 36, room.grad("cur_cornice", [(0, "#120a08"), (0.7, "#4a3428"), (1, "#1e140e")]), dentil="#0e0806"))


def floor(room):
    boards = room.grad("cur_floor", [(0, "#22140c"), (1, "#4a2c18")])
    room.back(kit.floorboards(456, boards, rows=(472, 492, 516, 546, 582), seed=8),
              kit.rug(474, 617.2, (300, 760), (200, 880), room.grad("cur_rug", [(0, "#5a2a1a"), (1, "#7a3a22")]),
                      "#c8a050", "#1e2a3a"))


def gasolier(room):
    """Three gas globes on brass arms, hung over the specimen table: the room's one light."""
    room.back(kit.glow(room, 600, 260, 420, 300, GASLIGHT, 0.3, "cur_glow"),
              kit.glow(room, 600, 300, 200, 150, "#f8e8a0", 0.3, "cur_wall_pool"),  # the warm pool on the wall behind the table
              kit.glow(room, 600, 60, 240, 100, GASLIGHT, 0.28, "cur_ceiling_glow"))  # the gas lights the ceiling above it
    globe = room.rgrad("cur_gas", [(0, "#ffffff"), (0.5, "#f6f4c8"), (1, "#c8c890", 0.85)])
    out = [rect(598, 0, 4, 62, "url(#kit_brass)"),
           '<path d="M560 72 Q600 56 640 72" stroke="url(#kit_brass)" stroke-width="4" fill="none"/>',
           '<circle cx="600" cy="64" r="6" fill="url(#kit_brass)"/>']
    for x, y in ((560, 80), (600, 86), (640, 80)):
        out.append(kit.glow(room, x, y, 34, 34, GASLIGHT, 0.55, "cur_gas_halo"))
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="10" ry="12" fill="{globe}"/>')
        out.append(rect(x - 5, y + 9, 10, 4, "url(#kit_brass)"))
    room.furniture("".join(out))


def crocodile(room):
    """The stuffed crocodile, hung on two wires from the ceiling, as every such room has one."""
    hide = room.grad("cur_croc", [(0, "#7a8a52"), (0.55, "#4e5a32"), (1, "#2e3620")])
    belly, dark, ivory = "#c8bc8a", "#26301a", "#f0ecd8"
    teeth = "".join(f'<path d="M{x} 104 l2.5 {d} l2.5 {-d}" fill="{ivory}"/>' for x, d in
                    ((458, -4), (466, 4), (474, -4), (482, 4), (490, -4), (498, 4), (506, -4), (513, 3)))
    scutes = "".join(f'<ellipse cx="{x}" cy="{fmt(89 + abs(x - 300) * 0.012)}" rx="5" ry="3.2" fill="{dark}"/>' for x in range(196, 420, 13))
    crest = "".join(f'<path d="M{x} {fmt(97 + (180 - x) * 0.06)} l6 -7 l6 7" fill="{dark}"/>' for x in range(96, 180, 14))
    hatch = "".join(f'<path d="M{x} 92 Q{x - 4} 106 {x + 2} 122" stroke="{dark}" stroke-width="1" fill="none" stroke-opacity="0.45"/>'
                    for x in range(200, 420, 16))

    def leg(x, far):
        colour = "#3a4428" if far else "url(#cur_croc)"
        toes = f'M{x - 14} 140 l-6 4 M{x - 14} 140 l-2 6 M{x - 14} 140 l4 5'
        return (f'<path d="M{x} 114 Q{x + 4} 126 {x - 6} 132 L{x - 14} 140" stroke="{colour}" stroke-width="{5 if far else 7}" '
                f'fill="none" stroke-linecap="round"/><path d="{toes}" stroke="{dark}" stroke-width="1.6" stroke-linecap="round"/>')

    room.back('<g transform="translate(96 0) scale(0.82 1)">',
              '<path d="M230 0 L250 88 M430 0 L410 92" stroke="#1a1410" stroke-width="1.5"/>',
              leg(262, True), leg(404, True),
              # Tail, body and the long flat snout, in one hide.
              f'<path d="M84 104 Q130 94 184 92 Q250 82 320 84 Q384 84 424 92 Q440 90 452 95 L518 98 Q530 103 518 109 L452 113 '
              f'Q440 118 424 116 Q384 126 320 126 Q250 126 184 116 Q130 112 84 104 Z" fill="{hide}"/>',
              f'<path d="M190 116 Q260 126 320 124 Q384 124 420 114" stroke="{belly}" stroke-width="5" fill="none" stroke-opacity="0.8"/>',
              hatch, scutes, crest,
              # The jaw line, its teeth, the eye bump and the nostrils at the snout's tip.
              f'<path d="M446 105 Q480 106 522 103" stroke="{dark}" stroke-width="1.6" fill="none"/>', teeth,
              f'<ellipse cx="444" cy="93" rx="7" ry="4.5" fill="#5e6a3a"/><circle cx="445" cy="92.5" r="2.6" fill="#e8c850"/>',
              f'<path d="M445 90.5 V94.5" stroke="{dark}" stroke-width="1.2"/><circle cx="516" cy="99" r="1.4" fill="{dark}"/>',
              leg(250, False), leg(392, False),
              '</g>')


def cabinet(room, x0, y0, x1, y1):
    """The glass-fronted specimen cabinet; its right door stands open (drawn as a piece)."""
    wood = room.grad("cur_ebony", [(0, EBONY), (0.5, EBONY_LIGHT), (1, EBONY)], x2=1, y2=0)
    back = room.grad("cur_case_back", [(0, "#4a3a30"), (1, "#2a1e18")])
    out = [kit.floor_shadow((x0 + x1) / 2, y1 + 4, (x1 - x0) / 2 + 10, 6, 0.5),
           rect(x0 - 10, y0 - 14, x1 - x0 + 20, y1 - y0 + 14, wood),
           rect(x0, y0, x1 - x0, 290, back),
           rect(x0 - 16, y0 - 24, x1 - x0 + 32, 14, EBONY_EDGE),
           '<path d="M%s %s q40 -26 80 0" stroke="%s" stroke-width="6" fill="none"/>' % (fmt((x0 + x1) / 2 - 40), fmt(y0 - 24), EBONY_EDGE)]
    for s in SHELVES:
        out.append(rect(x0, s, x1 - x0, 7, EBONY_LIGHT) + rect(x0, s, x1 - x0, 2, EBONY_EDGE))
        out.append(rect(x0, s + 7, x1 - x0, 4, "#000", 'fill-opacity="0.4"'))
    # The closed left door: its glass catches the gaslight in two streaks.
    mid = (x0 + x1) / 2
    out.append(f'<rect x="{x0}" y="{y0}" width="{fmt(mid - x0)}" height="290" fill="none" stroke="{EBONY}" stroke-width="7"/>')
    out.append(f'<path d="M{x0 + 20} {y0 + 10} L{x0 + 44} {y0 + 10} L{x0 + 10} {y0 + 120} L{x0 + 4} {y0 + 80} Z" fill="#ffffff" fill-opacity="0.1"/>')
    # The cupboard below.
    out.append(kit.raised_panel(x0 + 6, y0 + 298, (x1 - x0) / 2 - 12, y1 - y0 - 306, EBONY_LIGHT, "#0a0604", EBONY_EDGE))
    out.append(kit.raised_panel(mid + 6, y0 + 298, (x1 - x0) / 2 - 12, y1 - y0 - 306, EBONY_LIGHT, "#0a0604", EBONY_EDGE))
    # Specimens behind the glass: a stuffed bird, a geode, labelled boxes.
    out.append(stuffed_raven(room) + rect(36, 174, 62, 6, EBONY_LIGHT))
    # A bee pinned to a black velvet mounting board, stood on the shelf against the case back.
    out.append(rect(158, 134, 54, 46, "#3a2a1e", 'rx="1"') + rect(161, 137, 48, 40, "#1c1a22")
               + rect(166, 170, 38, 4, "#d8ccb0") + rect(158, 178, 54, 2, "#000", 'fill-opacity="0.4"'))
    out.append(rect(100, 174, 38, 6, "#6a5040") + rect(100, 174, 38, 1.5, EBONY_EDGE) + rect(106, 176, 26, 3, "#e8dcc0"))  # the molar's block and label
    out.append(geode(154, 252))
    out.append('<circle cx="124" cy="348" r="11" fill="#b8a47a"/><path d="M124 348 m0 -8 a8 8 0 1 1 -7 4 a5 5 0 1 1 5 -2 a2 2 0 1 1 2 0" '
               'stroke="#6a5a3a" stroke-width="1.5" fill="none"/>'
               '<ellipse cx="158" cy="352" rx="9" ry="7" fill="#8a7a60"/><path d="M150 352 H166 M158 345 V359 M152 348 h12 M152 356 h12" stroke="#5a4a34" stroke-width="1"/>'
               + rect(114, 358, 56, 4, "#e8dcc0", 'fill-opacity="0.8"'))
    room.furniture("".join(out))


def cabinet_door(room):
    """The open right door of the specimen cabinet, swung toward the room."""
    return (f'<path d="M288 92 L318 80 L318 400 L288 382 Z" fill="none" stroke="{EBONY}" stroke-width="8"/>'
            f'<path d="M288 92 L318 80 L318 400 L288 382 Z" fill="none" stroke="{EBONY_EDGE}" stroke-width="1.5" stroke-opacity="0.6"/>'
            '<path d="M288 236 L318 240" stroke="#1e1410" stroke-width="6"/>'
            '<path d="M296 100 L308 96 L308 180 L296 186 Z" fill="#ffffff" fill-opacity="0.16"/>'
            '<rect x="310" y="228" width="5" height="14" rx="2" fill="url(#kit_brass)"/>')


def shelves_right(room, x0, y0, x1, y1):
    """Open shelves of jars and bones on the right wall."""
    wood = room.grad("cur_ebony", [(0, EBONY), (0.5, EBONY_LIGHT), (1, EBONY)], x2=1, y2=0)
    out = [kit.floor_shadow((x0 + x1) / 2, y1 + 4, (x1 - x0) / 2 + 8, 6, 0.5),
           kit.bookcase(x0, y0, x1, y1, SHELVES + [446], wood, back="#1a1014", edge=EBONY_EDGE, fill_books=False)]
    rng = random.Random(4)
    for s, spans in zip(SHELVES + [446], [(856, 900, 960), (776, 860, 944, 976), (776, 880, 990), (776, 820, 930, 980)]):
        for x in spans:
            h = rng.randint(22, 34)
            c = rng.choice(JARS)
            out.append(f'<rect x="{x}" y="{s - h}" width="18" height="{h}" rx="4" fill="{c}" fill-opacity="0.85"/>'
                       f'<rect x="{x - 1}" y="{s - h - 4}" width="20" height="5" rx="1" fill="#5a4a3a"/>'
                       f'<rect x="{x + 3}" y="{s - h + 8}" width="12" height="7" fill="#e8dcc0" fill-opacity="0.8"/>'
                       f'<rect x="{x + 2}" y="{s - h + 2}" width="3" height="{h - 6}" fill="#fff" fill-opacity="0.25"/>')
    # Brass among the brass: a chamberstick by the clock, a pierced censer by the lamp.
    out.append('<ellipse cx="786" cy="178" rx="9" ry="2.5" fill="url(#kit_brass)"/><rect x="783.5" y="160" width="5" height="18" fill="url(#kit_brass)"/>'
               '<rect x="782" y="142" width="8" height="18" rx="1" fill="#e8dcc0"/><path d="M786 142 v-4" stroke="#1a1410" stroke-width="1.2"/>'
               '<path d="M795 174 q6 0 4 -6" stroke="url(#kit_brass)" stroke-width="2" fill="none"/>')
    out.append('<path d="M858 360 h18 l-3 -4 h-12 Z" fill="url(#kit_brass)"/>'
               '<path d="M860 356 Q858 340 867 336 Q876 340 874 356 Z" fill="url(#kit_brass)"/>'
               '<path d="M867 336 v-6" stroke="url(#kit_brass)" stroke-width="2"/><circle cx="867" cy="329" r="2" fill="url(#kit_brass)"/>'
               + "".join(f'<circle cx="{x}" cy="347" r="1.2" fill="#2a1a10"/>' for x in (863, 867, 871)))
    # Old books lying flat and a row of fossils.
    out.append(rect(892, 262, 46, 8, "#5a2418") + rect(892, 262, 46, 1.5, "#d8a848", 'fill-opacity="0.5"'))
    room.furniture("".join(out))


def mummy_case(room):
    gold = room.grad("cur_gold", [(0, "#4a3414"), (0.55, "#9a7630"), (1, "#c8a050")], x2=1, y2=0)
    turned = room.grad("cur_mummy_shade", [(0, "#0a0408", 0.55), (0.6, "#0a0408", 0.12), (1, "#0a0408", 0)], x2=1, y2=0)
    room.furniture(kit.floor_shadow(378, 454, 56, 5, 0.5),
                   f'<path d="M334 450 Q326 330 340 230 Q344 150 378 140 Q412 150 416 230 Q430 330 422 450 Z" fill="{gold}"/>',
                   '<path d="M350 170 Q378 150 406 170 Q406 196 378 204 Q350 196 350 170 Z" fill="#1e2a4a"/>',
                   '<ellipse cx="378" cy="182" rx="16" ry="20" fill="#d8a860"/>',
                   '<path d="M368 178 h7 M381 178 h7" stroke="#1a1410" stroke-width="2.5"/>',
                   '<path d="M372 194 Q378 198 384 194" stroke="#6a3a18" stroke-width="1.5" fill="none"/>',
                   '<path d="M376 204 V218 h4 V204" fill="#1e2a4a"/>',
                   # The broad collar in bands of lapis, carnelian and gold.
                   "".join(f'<path d="M{344 + i * 2} {214 + i * 7} Q378 {236 + i * 9} {412 - i * 2} {214 + i * 7}" stroke="{c}" stroke-width="5" fill="none"/>'
                           for i, c in enumerate(("#1e3a7a", "#c8a050", "#a8302a", "#1e3a7a", "#c8a050"))),
                   # Arms crossed over the breast, a crook and a flail.
                   '<path d="M350 272 Q378 292 406 262 M350 262 Q378 292 406 272" stroke="#6a4a18" stroke-width="7" fill="none" stroke-linecap="round"/>',
                   '<path d="M362 250 V292 M394 250 V292" stroke="#1e3a7a" stroke-width="3"/>',
                   # A column of painted signs down the legs, and the winged goddess across them.
                   rect(370, 300, 16, 140, "#e8d8a0", 'fill-opacity="0.85"'),
                   glyphs(372, 314, 1, 10, 12.5, "#2a1a10", seed=3),
                   '<path d="M340 330 Q358 316 370 326 M416 330 Q398 316 386 326" stroke="#a8302a" stroke-width="4" fill="none"/>',
                   '<path d="M338 340 Q358 326 370 336 M418 340 Q398 326 386 336" stroke="#1e3a7a" stroke-width="3" fill="none"/>',
                   # the gas is to its right: the case's far side turns into shadow
                   f'<path d="M334 450 Q326 330 340 230 Q344 150 378 140 Q412 150 416 230 Q430 330 422 450 Z" fill="{turned}"/>')


def stele(room):
    """A pale limestone tablet of carved figures, an iron ring let into its top."""
    stone = room.grad("cur_stone", [(0, "#b4aa92"), (1, "#857c68")])
    plinth = room.grad("cur_plinth", [(0, "#4a3a2e"), (1, "#241a12")])
    room.back(rect(688, 374, 78, 84, plinth), rect(684, 370, 86, 8, "#aaa088"), rect(684, 370, 86, 2, "#ccc2a6"), rect(684, 377, 86, 1.5, "#3a2e22"),
              rect(694, 236, 66, 136, stone, 'rx="4"'),
              "".join(f'<path d="M{704 + i * 16} 320 v-16 q4 -6 8 0 v16" stroke="#26241f" stroke-width="2" fill="none"/>' for i in range(3)),
              '<path d="M696 328 H758 M696 336 H758" stroke="#26241f" stroke-width="1.2"/>',
              glyphs(700, 346, 5, 1, 11.5, "#22201c", seed=5),
              glyphs(698, 264, 1, 4, 12, "#22201c", seed=7), glyphs(748, 264, 1, 4, 12, "#22201c", seed=8),
              # the foot of the stone worn smooth where the whip lies along the ledge
              '<path d="M696 366 H758" stroke="#26241f" stroke-width="1" stroke-opacity="0.5"/>')


def geode(cx, cy):
    """A geode sawn in half and stood on edge: rough rind, agate bands, a hollow lined with
    amethyst points that grow inward from every side."""
    rind = " ".join(f"{fmt(cx + 22 * math.cos(a) * (1 + 0.06 * math.sin(5 * a)))},{fmt(cy + 17 * math.sin(a) * (1 + 0.07 * math.cos(4 * a)))}"
                    for a in (i * math.pi / 12 for i in range(24)))
    points = ""
    for i in range(14):
        a = i * 2 * math.pi / 14
        ox, oy = cx + 12 * math.cos(a), cy + 8.5 * math.sin(a)
        tx, ty = cx + 5 * math.cos(a + 0.2), cy + 3.5 * math.sin(a + 0.2)
        side = 2.6
        points += (f'<path d="M{fmt(ox - side * math.sin(a))} {fmt(oy + side * math.cos(a))} L{fmt(tx)} {fmt(ty)} '
                   f'L{fmt(ox + side * math.sin(a))} {fmt(oy - side * math.cos(a))} Z" fill="{"#d8b8f0" if i % 2 else "#a878d0"}"/>')
    return (f'<ellipse cx="{cx + 2}" cy="{cy + 17}" rx="20" ry="3" fill="#000" fill-opacity="0.45"/>'
            f'<polygon points="{rind}" fill="#7a6e62"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="18" ry="13.5" fill="#c8c4cc"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="15.5" ry="11.2" fill="#8a84a0"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="13.5" ry="9.8" fill="#e4e0ea"/>'
            f'<ellipse cx="{cx}" cy="{cy}" rx="12" ry="8.6" fill="#3e2050"/>' + points
            + f'<ellipse cx="{cx}" cy="{cy}" rx="4" ry="2.6" fill="#24102e"/>')


def stuffed_raven(room):
    """A stuffed raven on its turned perch, glass-eyed, its feathers catching a blue sheen."""
    plumage = room.grad("cur_raven", [(0, "#4a5264"), (0.5, "#262a34"), (1, "#121418")])
    return ('<path d="M46 162 L28 176 L38 177 L54 166 Z" fill="#1a1c22"/>'
            f'<path d="M46 164 Q42 138 62 128 Q76 122 86 130 Q94 138 90 150 Q86 166 70 170 Q56 172 46 164 Z" fill="{plumage}"/>'
            f'<circle cx="84" cy="124" r="10" fill="{plumage}"/>'
            '<path d="M92 119 Q102 121 110 127 Q100 130 92 130 Z" fill="#4a4640"/><path d="M93 125 H108" stroke="#1a1816" stroke-width="0.8"/>'
            '<circle cx="87" cy="121" r="2.4" fill="#d8b040"/><circle cx="87.5" cy="121" r="1.1" fill="#0a0a0a"/>'
            '<path d="M52 150 Q66 134 86 144 Q78 164 54 166 Z" fill="#1e222a"/>'
            '<path d="M58 152 Q70 142 82 146 M56 158 Q68 152 80 152" stroke="#6a7a9a" stroke-width="1" fill="none" stroke-opacity="0.6"/>'
            '<path d="M66 169 V175 M74 169 V175 M62 175 h8 M70 175 h8" stroke="#5a5650" stroke-width="1.8" stroke-linecap="round"/>')


def insect_case(room):
    """A glazed case of pinned butterflies and beetles above the table."""
    cork = room.grad("cur_cork", [(0, "#b89058"), (1, "#8a6a3a")])
    out = [rect(510, 124, 180, 112, "#5a3a14"), rect(516, 130, 168, 100, cork)]
    rng = random.Random(9)
    for x, y in ((544, 156), (656, 154), (546, 206), (658, 206)):  # swallowtails and a peacock, a wing span each
        c = rng.choice(["#c8782a", "#8a5a2a", "#d8a040", "#3a6a9a"])
        out.append(butterfly(x, y, c))
    for x, y in ((604, 140), (604, 180), (604, 220)):  # a column of beetles down the middle
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="5" ry="7" fill="#1e3a2a"/><path d="M{x - 8} {y - 4} l16 8 M{x + 8} {y - 4} l-16 8" stroke="#1a1410" stroke-width="1"/>')
    out.append('<path d="M522 134 L560 134 L520 200 Z" fill="#fff" fill-opacity="0.08"/>')
    room.back("".join(out))


def butterfly(x, y, colour):
    """A pinned butterfly, wings spread flat: broad forewings, smaller tailed hindwings."""
    wings = ""
    for side in (-1, 1):
        def fx(d, side=side):
            return fmt(x + side * d)
        wings += (f'<path d="M{x} {y - 2} Q{fx(10)} {y - 22} {fx(26)} {y - 18} Q{fx(24)} {y - 4} {fx(4)} {y + 1} Z" fill="{colour}" stroke="#2a1a10" stroke-width="1.2"/>'
                  f'<path d="M{x} {y + 1} Q{fx(20)} {y + 2} {fx(16)} {y + 14} L{fx(12)} {y + 22} L{fx(8)} {y + 14} Q{fx(3)} {y + 10} {x} {y + 4} Z" fill="{colour}" stroke="#2a1a10" stroke-width="1.2"/>'
                  f'<path d="M{fx(14)} {y - 16} Q{fx(22)} {y - 17} {fx(25)} {y - 15}" stroke="#2a1a10" stroke-width="2.5" fill="none"/>'
                  f'<circle cx="{fx(18)}" cy="{y - 10}" r="2.4" fill="#f4ecd8" fill-opacity="0.85"/>'
                  f'<circle cx="{fx(11)}" cy="{y + 8}" r="2" fill="#2a1a10"/><circle cx="{fx(11)}" cy="{y + 8}" r="0.9" fill="#e8d070"/>'
                  f'<path d="M{x} {y - 8} Q{fx(3)} {y - 16} {fx(6)} {y - 18}" stroke="#2a1a10" stroke-width="0.9" fill="none"/>')
    return (wings + f'<ellipse cx="{x}" cy="{y + 2}" rx="2" ry="9" fill="#2a1a10"/>'
            f'<circle cx="{x}" cy="{y - 4}" r="1.7" fill="#e8e0d0"/>')


def oculus(room):
    """A round window high in the back wall: a cold moon, too faint to rival the gas."""
    sky = room.grad("sky_night", kit.SKIES["night"])
    room.back(f'<circle cx="728" cy="160" r="36" fill="{sky}"/>',
              '<circle cx="740" cy="146" r="9" fill="#f4ead0"/><circle cx="740" cy="146" r="16" fill="#f4ead0" fill-opacity="0.15"/>',
              '<circle cx="712" cy="140" r="1" fill="#e8ecff"/><circle cx="720" cy="182" r="0.9" fill="#e8ecff"/>',
              '<path d="M692 160 H764 M728 124 V196" stroke="#1a1008" stroke-width="4"/>',
              '<circle cx="728" cy="160" r="38" fill="none" stroke="#4a3428" stroke-width="7"/>',
              '<circle cx="728" cy="160" r="42" fill="none" stroke="#8a6a4a" stroke-width="1.5" stroke-opacity="0.6"/>')


def trunk(room):
    """The old lord's travelling trunk, labels of far ports on it (a foreground piece)."""
    hide = room.grad("cur_trunk", [(0, "#6a3a1e"), (1, "#3a1e0e")])
    return (f'<rect x="24" y="452" width="150" height="60" rx="4" fill="{hide}"/>'
            f'<path d="M24 452 Q99 430 174 452 Z" fill="#5a2e16"/>'
            + "".join(rect(x, 446, 8, 66, "url(#kit_brass)") for x in (50, 140))
            + rect(24, 470, 150, 4, "#2a1408")
            + '<rect x="70" y="480" width="30" height="20" rx="2" fill="#e8d8b0" transform="rotate(-8 85 490)"/>'
            + '<circle cx="120" cy="494" r="11" fill="#c8503a"/><circle cx="120" cy="494" r="6" fill="none" stroke="#f0e0c0" stroke-width="1.5"/>'
            + rect(92, 458, 14, 10, "url(#kit_brass)", 'rx="2"'))


def pedestal(room):
    marble = room.grad("cur_marble", [(0, "#d8d0c4"), (1, "#8a8278")])
    room.furniture(kit.floor_shadow(466, 452, 30, 4, 0.5),
                   rect(446, 326, 40, 8, marble), rect(452, 334, 28, 112, marble), rect(442, 444, 48, 10, marble),
                   # A shallow bronze bowl of dark water for the lotus; its front lip is a piece.
                   '<path d="M440 320 Q442 334 466 334 Q490 334 492 320 Z" fill="#4a3418"/>',
                   '<ellipse cx="466" cy="319" rx="26" ry="5" fill="#142222" stroke="#b08a4a" stroke-width="2"/>',
                   papyrus_reeds())


def papyrus_reeds():
    """Papyrus growing in the lotus bowl: dark stems, each topped by its fan of threads."""
    out = []
    for x, top, lean in ((446, 290, -6), (456, 282, -3), (466, 278, 0), (476, 282, 3), (486, 290, 6)):
        out.append(f'<path d="M{466 + lean} 318 Q{x - lean} {(318 + top) / 2} {x} {top}" stroke="#26401e" stroke-width="2.2" fill="none"/>')
        out.append(f'<path d="M{x} {top} L{x - 8} {top - 6} Q{x} {top - 12} {x + 8} {top - 6} Z" fill="#4a6a30"/>'
                   f'<path d="M{x} {top} l-5 -7 M{x} {top} v-9 M{x} {top} l5 -7" stroke="#2e4a22" stroke-width="0.8"/>')
    return "".join(out)


def bowl_lip(room):
    """The lotus bowl's front lip, before the flower floating in it (a foreground piece)."""
    bronze = room.grad("cur_bowl", [(0, "#a07a3a"), (1, "#3e2a12")])
    return (f'<path d="M439 319 Q466 330 493 319 Q492 334 466 336 Q440 334 439 319 Z" fill="{bronze}"/>'
            '<path d="M440 320 Q466 330 492 320" stroke="#d8b070" stroke-width="1.5" fill="none"/>')


def chain_hasp(room):
    """The iron ring let into the stele and the bar the chain's two strands hang from (a foreground piece)."""
    return ('<rect x="719" y="236" width="16" height="9" rx="1.5" fill="#2a2826"/>'
            '<rect x="719" y="236" width="16" height="1.6" fill="#8a8680"/>'
            '<circle cx="722.5" cy="240.5" r="1.3" fill="#9a968e"/><circle cx="731.5" cy="240.5" r="1.3" fill="#9a968e"/>'
            '<path d="M727 245 V242" stroke="#1a1816" stroke-width="3"/>'
            '<circle cx="727" cy="249" r="6" fill="none" stroke="#1a1816" stroke-width="3"/>'
            '<path d="M727 255 V260" stroke="#1a1816" stroke-width="3"/>'
            '<rect x="706" y="258" width="42" height="6" rx="2" fill="#2a2826"/>'
            '<rect x="706" y="258" width="42" height="1.6" fill="#8a8680"/>'
            '<circle cx="712" cy="261" r="1.4" fill="#8a8680"/><circle cx="742" cy="261" r="1.4" fill="#8a8680"/>')


def specimen_table(room):
    top = room.grad("cur_table", [(0, "#5a3a24"), (1, "#2a1a10")])
    # A black folio stood on end at the table's back, and the skull set before its spine.
    room.furniture(rect(480, 352, 40, 58, "#1a1614", 'rx="2"'), rect(480, 352, 4, 58, "#3a302a"),
                   '<path d="M484 364 H520 M484 398 H520" stroke="#a08040" stroke-width="1.5"/>')
    room.furniture(kit.floor_shadow(590, 500, 150, 9, 0.5),
                   rect(450, 410, 290, 14, top, 'rx="2"'), rect(450, 410, 290, 2, "#a07a50", 'fill-opacity="0.7"'),
                   rect(460, 424, 270, 26, "#2a1a10"),
                   "".join(rect(x, 424, 14, 76, EBONY) for x in (466, 712)),
                   '<path d="M480 470 H712" stroke="#2a1a10" stroke-width="6"/>',
                   # The crown set down on a plump tasselled cushion of navy velvet.
                   '<path d="M568 410 Q564 392 584 390 Q602 386 620 390 Q640 392 636 410 Z" fill="#1e2a5a"/>',
                   '<path d="M574 396 Q602 388 630 396" stroke="#3a4a8a" stroke-width="1.5" fill="none"/>',
                   '<path d="M568 408 l-4 6 M636 408 l4 6" stroke="#d8a848" stroke-width="2.5" stroke-linecap="round"/>',
                   '<circle cx="568" cy="408" r="3" fill="#d8a848"/><circle cx="636" cy="408" r="3" fill="#d8a848"/>',
                   # A linen runner laid across the table end, its fold over the edge.
                   '<path d="M644 404 L708 404 L712 412 L640 412 Z" fill="#d8ccb0"/>',
                   '<path d="M640 412 H712 V436 L690 446 L676 438 L660 446 L640 436 Z" fill="#c8b898"/>',
                   '<path d="M640 412 H712" stroke="#f0e6cc" stroke-width="1.5"/>',
                   '<path d="M644 430 H708" stroke="#a8402a" stroke-width="2" stroke-opacity="0.7"/>',
                   # The gas falls on the table top: a warm sheen across the wood.
                   kit.glow(room, 600, 414, 190, 22, GASLIGHT, 0.45, "cur_tablepool"))


def bell_jar_glass(room):
    """The glass dome over the crown, so clear that it is drawn behind what it shelters."""
    glass = room.grad("cur_dome", [(0, "#ffffff", 0.22), (1, "#ffffff", 0.05)], x2=1, y2=0)
    room.furniture(f'<path d="M566 412 V362 Q566 330 602 330 Q638 330 638 362 V412 Z" fill="{glass}" stroke="#e8ecd8" stroke-width="1.5" stroke-opacity="0.6"/>',
                   '<path d="M574 364 Q574 342 592 338" stroke="#fff" stroke-width="3" fill="none" stroke-opacity="0.5"/>')


def bell_jar(room):
    """The bell jar's black base and brass-bound rim, in front of the crown (a foreground piece)."""
    return ('<rect x="560" y="402" width="84" height="12" rx="3" fill="#1a1410"/>'
            '<rect x="560" y="402" width="84" height="3" fill="url(#kit_brass)"/>')


def specimen_jar(room):
    """A tall jar of something pickled in amber spirit, on the table's front corner."""
    liquor = room.grad("cur_liquor", [(0, "#c8a04a"), (1, "#7a5a1e")], x2=1, y2=0)
    return (f'<rect x="520" y="362" width="30" height="50" rx="6" fill="{liquor}"/>'
            '<path d="M530 380 q6 -8 10 0 q4 10 -4 16 q-8 -4 -6 -16 Z" fill="#e8d8b0" fill-opacity="0.6"/>'
            '<rect x="518" y="356" width="34" height="8" rx="2" fill="#3a2a1a"/>'
            '<rect x="524" y="366" width="4" height="40" fill="#fff" fill-opacity="0.3"/>'
            '<rect x="524" y="392" width="22" height="10" fill="#e8dcc0"/>')


def snake_basket(room):
    """A charmer's wicker basket on the floor, its lid set aside."""
    weave = room.grad("cur_wicker", [(0, "#c8a060"), (1, "#7a5a2a")])
    return (f'<path d="M846 462 A34 6 0 0 0 914 462 L908 508 Q880 514 852 508 Z" fill="{weave}"/>'
            + "".join(f'<path d="M{x} {fmt(466 + 2 * (1 - abs(x - 880) / 34))} L{x + 2} 508" stroke="#5a3e1a" stroke-width="1.4"/>' for x in range(852, 912, 7))
            + '<path d="M849 478 Q880 484 911 478 M851 494 Q880 500 909 494" stroke="#5a3e1a" stroke-width="1.6" fill="none"/>'
            + '<path d="M846 462 A34 6 0 0 0 914 462" stroke="#a8804a" stroke-width="4" fill="none"/>')


def basket_mouth(room):
    """The basket's dark inside and back rim, behind the snake that rises from it, and its lid of
    madder-dyed cane stood on edge against the shelves behind, a ground the green coils stand out on."""
    lid = room.rgrad("cur_lid", [(0, "#a8402c"), (0.7, "#82281c"), (1, "#561810")])
    room.furniture(f'<ellipse cx="880" cy="428" rx="38" ry="36" fill="{lid}"/>',
                   '<ellipse cx="880" cy="428" rx="38" ry="36" fill="none" stroke="#d8b070" stroke-width="3"/>',
                   "".join(f'<ellipse cx="880" cy="428" rx="{r}" ry="{fmt(r * 0.95)}" fill="none" stroke="#d8a860" stroke-width="1.6"/>'
                           for r in (10, 18, 26, 33)),
                   '<circle cx="880" cy="428" r="4" fill="#8a6430"/>',
                   kit.floor_shadow(880, 463, 40, 3, 0.5))
    room.furniture('<ellipse cx="880" cy="462" rx="34" ry="6" fill="#a8804a"/><ellipse cx="880" cy="462" rx="30" ry="4.5" fill="#1e1208"/>')


def inkwell(room):
    """A squat glass inkwell with a brass collar, the quill stood in it (a foreground piece)."""
    glass = room.grad("cur_ink", [(0, "#3a4a5a"), (0.4, "#1a2430"), (1, "#0a1016")], x2=1, y2=0)
    return (f'<path d="M899 262 Q897 250 906 248 H918 Q927 250 925 262 Z" fill="{glass}"/>'
            '<rect x="905" y="244" width="14" height="5" rx="1.5" fill="url(#kit_brass)"/>'
            '<path d="M902 259 Q901 252 906 251" stroke="#fff" stroke-width="1.4" fill="none" stroke-opacity="0.4"/>')


def ring_box_lid(room):
    """The open ring case's lid, stood up behind the ring, lined in red velvet."""
    room.furniture(kit.floor_shadow(228, 270, 28, 3, 0.5),
                   '<rect x="205" y="206" width="46" height="42" rx="5" fill="#1a1e3a"/>',
                   '<rect x="209" y="210" width="38" height="36" rx="3" fill="#6a1620"/>',
                   '<path d="M212 214 Q228 208 244 214" stroke="#9a3a40" stroke-width="2" fill="none"/>',
                   '<rect x="205" y="244" width="46" height="3" fill="url(#kit_brass)"/>')


def ring_box(room):
    """The ring case's front: its velvet pad, the ring stood in the slit (a foreground piece)."""
    return ('<path d="M206 252 Q206 244 214 245 Q228 249 242 245 Q250 244 250 252 Z" fill="#7a1a26"/>'
            '<path d="M212 249 Q228 254 244 249" stroke="#3a0a10" stroke-width="1.6" fill="none"/>'
            '<rect x="203" y="251" width="50" height="19" rx="3" fill="#1a1e3a"/>'
            '<rect x="203" y="251" width="50" height="2.5" fill="url(#kit_brass)"/>'
            '<rect x="226" y="258" width="5" height="6" rx="1" fill="url(#kit_brass)"/>')


def decor(room):
    """A collector's wall: a carved mask, a gilt ankh, a narwhal tusk, an armillary sphere."""
    ivory = room.grad("cur_tusk", [(0, "#fffaf0"), (0.5, "#e0d6b8"), (1, "#9a8e70")])
    # The mask hangs by a cord from a nail, clear of the crocodile's jaw above it.
    room.back('<path d="M461 128 L470 120 L479 128" stroke="#9a8660" stroke-width="1.4" fill="none"/>',
              '<circle cx="470" cy="120" r="2.4" fill="#3a2e24"/><circle cx="469.4" cy="119.4" r="0.9" fill="#a89880"/>',
              '<path d="M457 130 Q470 123 483 130 L481 154 Q470 164 459 154 Z" fill="#6a3a1a"/>',
              '<path d="M463 140 h5 M472 140 h5" stroke="#e8d070" stroke-width="2.2"/>',
              '<path d="M465 151 Q470 154 475 151" stroke="#e8d070" stroke-width="1.8" fill="none"/>',
              ankh(),
              # The narwhal tusk along the right shelves' cornice.
              f'<path d="M804 63 Q900 66 992 71 Q900 72 804 75 Q796 69 804 63 Z" fill="{ivory}"/>',
              "".join(f'<path d="M{x} {fmt(63.4 + (x - 804) * 0.04)} q4 {fmt(6 - (x - 804) * 0.028)} 9 {fmt(11.6 - (x - 804) * 0.058)}" '
                      f'stroke="#8a7e60" stroke-width="1.2" fill="none"/>' for x in range(808, 980, 9)),
              '<ellipse cx="804" cy="69" rx="3" ry="6" fill="#c8bc9a"/>',
              # two iron brackets under it, screwed to the cornice
              "".join(f'<path d="M{x} 84 V{y} q0 -4 4 -4 h4" stroke="#2a1e16" stroke-width="3" fill="none"/>'
                      f'<circle cx="{x}" cy="86" r="2.4" fill="#4a3a2a"/>' for x, y in ((826, 74), (942, 78))))
    # An armillary sphere on a stand by the cabinet, and a stuffed heron beyond the table.
    room.furniture(kit.floor_shadow(330, 506, 26, 4, 0.5),
                   '<path d="M330 506 V470 M316 506 H344" stroke="url(#kit_brass)" stroke-width="4"/>',
                   '<circle cx="330" cy="448" r="22" fill="none" stroke="url(#kit_brass)" stroke-width="3"/>',
                   '<ellipse cx="330" cy="448" rx="22" ry="8" fill="none" stroke="url(#kit_brass)" stroke-width="2.5"/>',
                   '<ellipse cx="330" cy="448" rx="8" ry="22" fill="none" stroke="url(#kit_brass)" stroke-width="2" transform="rotate(30 330 448)"/>',
                   '<circle cx="330" cy="448" r="4" fill="#e8c060"/>')


def ankh():
    """A gilt ankh hung on the wall, its loop and arms banded in blue."""
    # Its loop rides on an iron nail, drawn over the loop's top so it reads as hung.
    return ('<g transform="translate(0 8)">'
            '<ellipse cx="472" cy="177" rx="10" ry="13" fill="none" stroke="#d8a848" stroke-width="5"/>'
            '<path d="M450 194 H494 M472 192 V220" stroke="#d8a848" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M456 194 h3 M485 194 h3 M472 203 v3 M472 213 v3" stroke="#2a4a9a" stroke-width="6"/>'
            '<path d="M464 170 Q466 166 470 165" stroke="#fff2c0" stroke-width="1.5" fill="none" stroke-opacity="0.7"/>'
            '<circle cx="472" cy="163" r="2.6" fill="#3a2e24"/><circle cx="471.3" cy="162.3" r="1" fill="#a89880"/></g>')


def faience_hippo(room):
    """A little blue faience hippopotamus, lotus flowers painted on its flanks, on its bracket shelf."""
    glaze = room.grad("cur_faience", [(0, "#7ad0d8"), (0.5, "#2a98a8"), (1, "#16606e")])
    return (f'<path d="M456 257 v-6 M462 257 v-6 M478 257 v-6 M484 257 v-6" stroke="#1e7080" stroke-width="4" stroke-linecap="round"/>'
            f'<ellipse cx="469" cy="246" rx="16" ry="8.5" fill="{glaze}"/>'
            f'<path d="M480 240 Q492 238 494 246 Q494 252 484 252 Z" fill="{glaze}"/>'
            '<circle cx="482" cy="238" r="2" fill="#1e7080"/><circle cx="486" cy="242" r="1.2" fill="#0e1a1e"/>'
            '<path d="M462 244 l-3 -5 M462 244 l0 -6 M462 244 l3 -5 M472 248 l-3 -5 M472 248 l0 -6 M472 248 l3 -5" '
            'stroke="#0e1a1e" stroke-width="1" stroke-linecap="round"/>'
            '<path d="M458 240 Q468 236 478 240" stroke="#ffffff" stroke-width="1.2" stroke-opacity="0.5" fill="none"/>')


def gaslight_on_floor(room):
    """The gas's pool on the rug under the table, and the shadows thrown outward from it."""
    room.back(kit.glow(room, 596, 486, 300, 54, GASLIGHT, 0.3, "cur_floorpool"),
              kit.cast_shadow(room, 334, 422, 452, -70, 14, 0.5), kit.cast_shadow(room, 30, 290, 458, -50, 10, 0.45),
              kit.cast_shadow(room, 772, 1000, 458, 50, 10, 0.45), kit.cast_shadow(room, 440, 494, 454, -30, 8, 0.45))


def case_glass(room):
    """The insect case's glass front with its moulding, laid over the pinned insects (a foreground piece)."""
    return ('<rect x="512" y="126" width="176" height="108" fill="none" stroke="#6a4a1e" stroke-width="3"/>'
            '<path d="M586 128 L606 128 L566 232 L546 232 Z M616 128 L624 128 L584 232 L576 232 Z" fill="#ffffff" fill-opacity="0.14"/>'
            '<rect x="514" y="128" width="172" height="104" fill="#dce8f0" fill-opacity="0.05"/>')


def more_curiosities(room):
    """The lesser wonders: a puffer fish on a wire, a blue faience hippo on its bracket shelf, a ledger and a
    glass on the table, an armadillo on the floor."""
    room.back('<path d="M690 36 V58" stroke="#1a1410" stroke-width="1"/>'
              '<ellipse cx="690" cy="70" rx="16" ry="13" fill="#b8a070"/>'
              + "".join(f'<path d="M{fmt(kit.polar(690, 70, 13, a)[0])} {fmt(kit.polar(690, 70, 13, a)[1])} '
                        f'L{fmt(kit.polar(690, 70, 18, a)[0])} {fmt(kit.polar(690, 70, 18, a)[1])}" stroke="#8a7040" stroke-width="1.5"/>'
                        for a in range(0, 360, 30))
              + '<path d="M706 70 l8 -6 v12 Z" fill="#a08a5a"/><circle cx="682" cy="66" r="2" fill="#1a1410"/>',
              kit.shelf(446, 259, 48, "#5a3a1e", "#9a6a3a"),
              faience_hippo(room))
    room.furniture('<path d="M456 410 L470 398 L498 400 L500 410 Z" fill="#e8dcc0"/><path d="M470 398 L472 410" stroke="#8a7a5a" stroke-width="1"/>'
                   '<path d="M460 406 h8 M476 404 h18 M476 407 h14" stroke="#2a1a10" stroke-width="0.8" opacity="0.6"/>')
    # folios stacked under the table, a pair of canopic jars by the stele, an elephant's-foot stand of canes
    room.furniture(rect(560, 488, 56, 8, "#4a2418") + rect(564, 480, 50, 8, "#22382a") + rect(558, 472, 54, 8, "#2c3050")
                   + rect(558, 472, 54, 2, "#d8a848", 'fill-opacity="0.5"'),
                   canopic_jars(),
                   '<path d="M252 456 V424 Q268 418 284 424 V456 Z" fill="#6a5a4a"/>'
                   + "".join(f'<path d="M{252 + i * 6} 456 V{426 - (i % 2)}" stroke="#4a3a2a" stroke-width="1"/>' for i in range(6))
                   + '<path d="M258 424 L254 360 M266 422 L270 356 M276 424 L284 364" stroke="#5a3a20" stroke-width="3.5" stroke-linecap="round"/>'
                   + '<circle cx="254" cy="358" r="4.5" fill="#c8a060"/><circle cx="270" cy="354" r="4" fill="#d8b070"/>'
                   + '<circle cx="284" cy="362" r="4" fill="#a8804a"/>')
    room.front(kit.floor_shadow(400, 506, 32, 4, 0.5),
               '<path d="M372 500 q-14 0 -22 6 q10 -1 22 -2 Z" fill="#7a6a5a"/>'  # the tapering tail
               + '<path d="M380 500 v7 M390 502 v6 M414 502 v6 M422 500 v7" stroke="#5a4a3a" stroke-width="4" stroke-linecap="round"/>'
               + '<path d="M370 502 Q368 478 398 474 Q426 476 430 500 Z" fill="#9a8a72"/>'
               + "".join(f'<path d="M{x} {fmt(477 + abs(x - 398) * 0.22)} Q{x + 1} 490 {x} 502" stroke="#5a4a3a" stroke-width="1.6" fill="none"/>'
                         for x in range(384, 418, 5))
               + '<path d="M372 496 Q398 490 428 496" stroke="#c8b898" stroke-width="1.2" fill="none" stroke-opacity="0.7"/>'
               + '<path d="M428 488 Q440 486 446 494 L458 500 Q446 504 430 502 Z" fill="#8a7a62"/>'  # head and long snout
               + '<path d="M430 488 l2 -9 l5 8 Z" fill="#7a6a52"/><circle cx="441" cy="493" r="1.6" fill="#1a1410"/>')


def canopic_jars():
    """Two alabaster canopic jars on a low cedar stand by the stele, their stoppers carved as a jackal's and a falcon's head."""
    out = [kit.floor_shadow(756, 504, 30, 3, 0.5),
           rect(732, 456, 48, 6, "#6a4424", 'rx="1.5"'), rect(732, 456, 48, 1.5, "#a8784a"),
           rect(736, 462, 5, 42, "#4a2e18"), rect(771, 462, 5, 42, "#4a2e18"), rect(741, 488, 30, 3, "#4a2e18")]
    for x, head in ((746, "jackal"), (766, "falcon")):
        out.append(f'<path d="M{x - 8} 456 Q{x - 11} 440 {x - 7} 432 H{x + 7} Q{x + 11} 440 {x + 8} 456 Z" fill="#d8ccb0"/>'
                   f'<path d="M{x - 9} 442 H{x + 9} M{x - 9} 450 H{x + 9}" stroke="#3a5a7a" stroke-width="1.5"/>'
                   f'<path d="M{x - 2} 436 v4 M{x + 2} 436 v3" stroke="#6a4a2a" stroke-width="1"/>')
        if head == "jackal":  # a black jackal: long muzzle, tall pointed ears
            out.append(f'<path d="M{x - 6} 432 Q{x - 7} 424 {x - 4} 420 L{x - 5} 410 L{x - 1} 418 H{x + 1} L{x + 3} 410 L{x + 4} 420 '
                       f'Q{x + 6} 424 {x + 10} 426 L{x + 9} 430 Q{x + 6} 432 {x + 6} 432 Z" fill="#2a2420"/>'
                       f'<circle cx="{x + 2}" cy="423" r="1" fill="#e8c060"/>')
        else:  # a falcon: round crown, hooked beak, the dark stripe under its eye
            out.append(f'<path d="M{x - 7} 432 Q{x - 8} 418 {x} 417 Q{x + 6} 418 {x + 7} 424 L{x + 11} 427 Q{x + 8} 431 {x + 6} 430 '
                       f'L{x + 7} 432 Z" fill="#9a7a4a"/>'
                       f'<circle cx="{x + 2}" cy="423" r="1.4" fill="#1a1410"/>'
                       f'<path d="M{x + 1} 425 q1 4 -1 6" stroke="#1a1410" stroke-width="1.2" fill="none"/>')
    return "".join(out)


def floor_vase(room):
    """A tall famille-rose vase stood on the floor by the cabinet (a foreground piece)."""
    china = room.grad("cur_china", [(0, "#8a8478"), (0.45, "#f0ece0"), (1, "#7a7468")], x2=1, y2=0)
    # Broad-shouldered, tapering to a narrow foot, with a short neck and a rolled lip.
    return (f'<path d="M16 114 Q10 80 4 46 Q2 30 16 24 Q20 22 19 16 Q16 12 15 8 H37 Q36 12 33 16 Q32 22 36 24 Q50 30 48 46 Q42 80 36 114 Z" fill="{china}"/>'
            '<path d="M5 44 Q26 52 47 44 M12 96 Q26 100 40 96" stroke="#2a4a8a" stroke-width="3" fill="none"/>'
            '<circle cx="22" cy="66" r="5" fill="#c84a5a"/><circle cx="31" cy="62" r="3.5" fill="#c84a5a"/>'
            '<path d="M18 72 q8 6 16 0 M26 70 q2 -8 8 -12" stroke="#3a6a3a" stroke-width="2" fill="none"/>'
            '<path d="M15 8 H37" stroke="#2a4a8a" stroke-width="3"/>'
            '<rect x="14" y="110" width="24" height="5" rx="1.5" fill="#5a5448"/>')


def crate(room):
    """A packing crate, its straw spilling, from the last ship home (a foreground piece)."""
    deal = room.grad("cur_crate", [(0, "#a8804a"), (1, "#6a4a24")])
    return (rect(4, 14, 120, 50, deal) + rect(4, 14, 120, 3, "#c8a070")
            + "".join(f'<path d="M4 {y} H124" stroke="#4a3018" stroke-width="1.5"/>' for y in (30, 47))
            + '<path d="M8 60 L120 18 M8 18 L120 60" stroke="#5a3a1c" stroke-width="4" opacity="0.7"/>'
            + "".join(f'<path d="M{x} 16 q{(x % 7) - 3} -10 {(x % 5) - 2} -14" stroke="#d8c070" stroke-width="1.6" fill="none"/>' for x in range(10, 122, 6))
            + rect(46, 36, 36, 14, "#e8dcc0", 'transform="rotate(-4 64 43)"')
            + '<path d="M52 41 h24 M52 45 h16" stroke="#2a1a10" stroke-width="1" opacity="0.6"/>')


def telescope(room):
    """A brass telescope on its tripod and a globe, before the shelves (a foreground piece)."""
    return ('<path d="M40 40 L16 130 M40 40 L64 130 M40 40 V130" stroke="#3a2a1e" stroke-width="4"/>'
            '<path d="M8 50 L66 27" stroke="url(#kit_brass)" stroke-width="10" stroke-linecap="round"/>'
            '<path d="M4 52 L20 46" stroke="#6e430d" stroke-width="12" stroke-linecap="round"/>'
            '<circle cx="40" cy="40" r="4" fill="#2a1a10"/>')


def light(room):
    room.front(kit.side_dark(room, 470, 0, "#0a0408", 0.62), kit.side_dark(room, 730, 1024, "#0a0408", 0.62),
               kit.shade(room, "#0a0408", 0.85, cx=0.58, cy=0.3),
               kit.beam(room, (566, 92), (634, 92), (760, 470), (440, 470), GASLIGHT, 0.15),
               kit.glow(room, 600, 440, 230, 120, GASLIGHT, 0.16, "cur_pool_front"))


def main():
    room = kit.Room(4)
    room.grad("kit_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    walls(room)
    floor(room)
    crocodile(room)
    insect_case(room)
    stele(room)
    oculus(room)
    decor(room)
    gasolier(room)
    cabinet(room, 30, 96, 290, 456)
    shelves_right(room, 772, 96, 1000, 456)
    mummy_case(room)
    pedestal(room)
    specimen_table(room)
    ring_box_lid(room)
    basket_mouth(room)
    bell_jar_glass(room)
    gaslight_on_floor(room)
    more_curiosities(room)
    light(room)
    room.piece("floorvase", 52, 116, floor_vase(room))
    room.piece("crate", 128, 66, crate(room))
    room.piece("telescope", 82, 132, telescope(room))
    room.piece("glass", 180, 112, f'<g transform="translate(-510 -124)">{case_glass(room)}</g>')
    room.piece("pin", 10, 10, '<circle cx="6.2" cy="6.2" r="2.8" fill="#000" opacity="0.35"/>'
               '<circle cx="5" cy="5" r="3" fill="#f4eee0" stroke="#3a2a20" stroke-width="0.8"/><circle cx="4.2" cy="4.2" r="1" fill="#fff"/>')
    room.piece("lip", 56, 20, f'<g transform="translate(-438 -318)">{bowl_lip(room)}</g>')
    room.piece("hasp", 46, 30, f'<g transform="translate(-704 -236)">{chain_hasp(room)}</g>')
    room.piece("door", 40, 330, f'<g transform="translate(-282 -76)">{cabinet_door(room)}</g>')
    room.piece("dome", 90, 16, f'<g transform="translate(-557 -400)">{bell_jar(room)}</g>')
    room.piece("jar", 38, 60, f'<g transform="translate(-516 -354)">{specimen_jar(room)}</g>')
    room.piece("basket", 74, 56, f'<g transform="translate(-843 -456)">{snake_basket(room)}</g>')
    room.piece("inkwell", 30, 20, f'<g transform="translate(-897 -243)">{inkwell(room)}</g>')
    room.piece("ringbox", 56, 30, f'<g transform="translate(-200 -242)">{ring_box(room)}</g>')
    room.piece("trunk", 154, 84, f'<g transform="translate(-22 -430)">{trunk(room)}</g>')
    room.write()


if __name__ == "__main__":
    main()
