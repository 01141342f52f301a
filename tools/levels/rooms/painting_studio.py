#!/usr/bin/env python3
"""Draws level 16's room, the painting studio under the roof in cool north light: the tall
studio window, Clara's unfinished portrait on the colour chest, a still life laid on a draped
table, shelves of jars and casts, the paint taboret and the model's chair; and its foreground
pieces: python3 tools/levels/rooms/painting_studio.py."""
import random

import kit
from kit import fmt, rect

NORTH_LIGHT = "#dce8f4"
FLOOR_Y = 424


def walls(room):
    """Limewashed plaster, a sloping ceiling beam, a plain skirting."""
    plaster = room.grad("s_plaster", [(0, "#c8c4b8"), (0.6, "#b8b2a4"), (1, "#9a9284")])
    rng = random.Random(16)
    marks = [(rng.randint(0, 1024), rng.randint(80, 400), rng.randint(20, 60), rng.randint(10, 30)) for _ in range(12)]
    # None beside the window: on the lit wall a flat damp mark reads as a stray cloud.
    stains = "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#8a8070" opacity="0.08"/>'
                     for cx, cy, rx, ry in marks if not 480 < cx < 920)
    return (rect(0, 0, kit.W, FLOOR_Y, plaster) + stains
            + '<path d="M0 0 H1024 V40 L0 70 Z" fill="#6a5440"/>'
            + '<path d="M0 70 L1024 40" stroke="#3a2a1a" stroke-width="6"/>'
            + "".join(f'<path d="M{x} 0 L{x - 10} {fmt(70 - x * 0.0293)}" stroke="#4a3824" stroke-width="10"/>' for x in (120, 400, 680, 960))
            + rect(0, FLOOR_Y - 14, kit.W, 14, "#7a6a54") + rect(0, FLOOR_Y - 14, kit.W, 2, "#d8d0c0", 'opacity="0.6"'))


def studio_window(room):
    x, y, w, h = 540, 84, 300, 250
    view = (f'<path d="M{x} {y+h-60} L{x+40} {y+h-90} L{x+70} {y+h-70} L{x+120} {y+h-110} L{x+160} {y+h-80} L{x+220} {y+h-96} L{x+w} {y+h-70} V{y+h} H{x} Z" fill="#8a96a4"/>'
            f'<path d="M{x+60} {y+h-70} v-30 h10 v30 M{x+190} {y+h-90} v-24 h8 v24" fill="#6a7684" stroke="#6a7684" stroke-width="6"/>'
            + "".join(f'<ellipse cx="{x + cx}" cy="{y + cy}" rx="{rx}" ry="10" fill="#e8ecf0" opacity="0.6"/>'
                      for cx, cy, rx in ((60, 40, 40), (200, 70, 50), (130, 120, 30)))
            + f'<path d="M{x+226} {y+h-76} L{x+252} {y+h-112} L{x+278} {y+h-76} Z M{x+236} {y+h-96} v-18 h8 v10 Z" fill="#5a6674"/>'
            + f'<path d="M{x+200} {y+64} Q{x+250} {y+50} {x+290} {y+66}" stroke="#9aa4b0" stroke-width="2" fill="none"/>'
            + f'<path d="M{x+250} {y+40} l6 3 l6 -3 M{x+266} {y+52} l5 2 l5 -2" stroke="#4a5460" stroke-width="1.4" fill="none"/>')
    return (kit.glow(room, x + w / 2, y + h / 2, 460, 320, NORTH_LIGHT, 0.5, id_="s_daylight")
            + kit.window(room, x, y, w, h, sky="overcast", frame="#e8e4dc", sill="#d8d0c0", cols=5, rows=4, view=view))


def light_on_floor(room):
    return kit.beam(room, (544, 346), (836, 346), (700, 617), (260, 617), NORTH_LIGHT, 0.28)


def shelves(room):
    """Open shelves of jars, bottles of medium and plaster casts."""
    wood = "#8a6a44"
    rng = random.Random(7)
    out = [kit.shelf(24, 176, 200, wood, "#c8a070"), kit.shelf(24, 270, 200, wood, "#c8a070")]
    for x in (28, 44, 60):  # jars of pigment on the top shelf
        c = rng.choice(["#8a3a1e", "#c89a2a", "#2a4a7a", "#5a7a3a", "#e8e0d0"])
        out.append(rect(x, 150, 14, 26, "#d8e0e0", 'rx="2" opacity="0.8"') + rect(x + 1, 158, 12, 17, c, 'rx="1"')
                   + rect(x, 146, 14, 5, "#6a5440", 'rx="1"'))
    # A plaster cast of a hand on its block, a skull, and the dish the grapes were put by in.
    plaster = room.grad("s_plaster", [(0, "#fbf8f0"), (0.6, "#e4ddcc"), (1, "#a89e88")], x2=1, y2=0)
    out.append(rect(146, 262, 38, 8, "#c8bca4", 'rx="1"') + rect(146, 262, 38, 1.5, "#f4f0e6"))
    out.append(f'<path d="M152 262 L149 240 Q150 230 156 236 L158 226 Q162 220 166 228 L168 222 Q172 218 175 226 L176 232 '
               f'Q182 230 180 244 L176 262 Z" fill="{plaster}" stroke="#8a8270" stroke-width="1.2"/>')
    out.append('<path d="M158 236 L160 250 M166 230 L167 248 M174 232 L172 248" stroke="#a89e88" stroke-width="1" fill="none"/>')
    out.append(skull(204, 270))
    out.append('<path d="M26 268 L32 200 H86 L88 268 Z" fill="#f0c050" stroke="#8a8270" stroke-width="1.2"/>')  # a panel primed in ochre
    out.append('<ellipse cx="54" cy="268" rx="26" ry="4" fill="#f4f0e6" stroke="#8a8270" stroke-width="1"/>')
    return "".join(out)


def skull(cx, base_y):
    """A drawing-class skull: domed cranium, deep sockets, the nose cavity and a row of teeth."""
    bone, dark = "#e8e0cc", "#4a4034"
    return (f'<path d="M{cx - 14} {base_y - 16} Q{cx - 17} {base_y - 40} {cx} {base_y - 41} Q{cx + 17} {base_y - 40} {cx + 14} {base_y - 16} '
            f'Q{cx + 10} {base_y - 12} {cx + 8} {base_y - 9} H{cx - 8} Q{cx - 10} {base_y - 12} {cx - 14} {base_y - 16} Z" fill="{bone}"/>'
            + rect(cx - 8, base_y - 10, 16, 9, bone, 'rx="2"')
            + f'<path d="M{cx - 12} {base_y - 25} Q{cx - 6} {base_y - 30} {cx - 2} {base_y - 24} Q{cx - 4} {base_y - 17} {cx - 10} {base_y - 19} Z'
            f' M{cx + 12} {base_y - 25} Q{cx + 6} {base_y - 30} {cx + 2} {base_y - 24} Q{cx + 4} {base_y - 17} {cx + 10} {base_y - 19} Z'
            f' M{cx} {base_y - 19} l-2.5 5 h5 Z" fill="{dark}"/>'
            + f'<path d="M{cx - 7} {base_y - 6} H{cx + 7}' + "".join(f' M{cx + d} {base_y - 9} V{base_y - 2}' for d in (-4, 0, 4))
            + f'" stroke="{dark}" stroke-width="1"/>'
            + f'<path d="M{cx - 10} {base_y - 35} Q{cx - 4} {base_y - 39} {cx + 4} {base_y - 38}" stroke="#fffaf0" stroke-width="2" fill="none" opacity="0.7"/>')


def still_life_table(room):
    """A table under a hanging cloth, where the painter's still life is laid."""
    cloth = room.grad("s_cloth", [(0, "#5a6a8a"), (0.5, "#3a4a6a"), (1, "#2a3450")], x2=1, y2=0)
    return (kit.floor_shadow(350, 430, 120, 7)
            + f'<path d="M232 352 H468 L478 426 Q450 432 440 420 Q420 432 400 422 Q370 434 350 422 Q320 434 300 422 Q270 432 250 422 Q232 430 222 426 Z" fill="{cloth}"/>'
            + '<path d="M232 352 H468" stroke="#8a9ab8" stroke-width="3"/>'
            + '<path d="M300 356 Q306 390 300 420 M400 356 Q394 392 400 420" stroke="#1e2438" stroke-width="2" fill="none" opacity="0.5"/>'
            + '<ellipse cx="282" cy="353" rx="16" ry="3" fill="#000" opacity="0.25"/>'  # under the jug
            # A goldfish bowl on a white saucer, and a napkin.
            + '<ellipse cx="338" cy="352" rx="30" ry="5" fill="#f4f2ec"/>'
            + fish_bowl(338, 326)
            + '<path d="M436 352 L462 346 L470 354 L448 358 Z" fill="#ecdfc2"/>')


def fish_bowl(cx, cy):
    """A round glass bowl of water seen from the front: the water, its surface, the rim and a shine."""
    return (f'<path d="M{cx - 22} {cy - 24} Q{cx - 36} {cy - 8} {cx - 32} {cy + 10} Q{cx - 26} {cy + 27} {cx} {cy + 27} '
            f'Q{cx + 26} {cy + 27} {cx + 32} {cy + 10} Q{cx + 36} {cy - 8} {cx + 22} {cy - 24} Z" fill="#c8dce8" fill-opacity="0.45" '
            f'stroke="#e8f0f4" stroke-width="1.6" stroke-opacity="0.8"/>'
            f'<path d="M{cx - 33} {cy - 14} Q{cx - 36} {cy + 4} {cx - 32} {cy + 10} Q{cx - 26} {cy + 27} {cx} {cy + 27} '
            f'Q{cx + 26} {cy + 27} {cx + 32} {cy + 10} Q{cx + 36} {cy + 4} {cx + 33} {cy - 14} Z" fill="#7aa8c0" fill-opacity="0.45"/>'
            f'<ellipse cx="{cx}" cy="{cy - 14}" rx="33" ry="3.5" fill="#a8ccdc" fill-opacity="0.7" stroke="#e8f4f8" stroke-width="1"/>'
            f'<ellipse cx="{cx}" cy="{cy - 24}" rx="22" ry="3" fill="none" stroke="#f0f6f8" stroke-width="1.8"/>'
            f'<path d="M{cx - 10} {cy + 24} q4 -3 8 0 q4 -3 8 0" stroke="#a89070" stroke-width="3" fill="none"/>')


def easel(room):
    """Clara's portrait, unfinished, its paint still wet: the big canvas on the studio easel
    that stands behind the colour chest, its mast and top clamp showing above the canvas."""
    wood = room.grad("s_easel", [(0, "#b88a54"), (1, "#7a5430")], x2=1, y2=0)
    canvas = room.grad("s_canvas", [(0, "#f0ead8"), (1, "#d8ceb4")])
    chest = (rect(616, 338, 148, 92, room.grad("s_tab", [(0, "#9a7a54"), (1, "#6a4a2a")]), 'rx="2"')
             + "".join(rect(626, y, 128, 22, "none", 'stroke="#4a3018" stroke-width="1.5"')
                       + f'<circle cx="670" cy="{y + 11}" r="2.4" fill="#e3c47c"/><circle cx="710" cy="{y + 11}" r="2.4" fill="#e3c47c"/>'
                       for y in (346, 374, 402))
             + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#c83a2a" opacity="0.75"/>' for x, y, r in ((642, 349, 2), (646, 352, 1.2), (702, 380, 1.6), (732, 411, 1.8))))
    easel_frame = (f'<path d="M684 100 H696 L800 432 H787 L690 108 L593 432 H580 Z" fill="{wood}"/>'
                   + rect(584, 400, 212, 6, "#6a4424", 'rx="1"')  # the cross bar low between the legs
                   + rect(685, 100, 10, 60, wood, 'rx="1"') + rect(672, 140, 36, 12, "#6a4424", 'rx="2"')
                   + rect(672, 140, 36, 2, "#c8a070") + '<circle cx="700" cy="134" r="3" fill="#3a2a1a"/>')
    return (kit.floor_shadow(690, 432, 80, 6) + easel_frame + chest
            + rect(614, 150, 152, 180, canvas)
            + '<rect x="626" y="162" width="128" height="156" fill="#6a7a6a" opacity="0.35"/>'
            + '<ellipse cx="690" cy="214" rx="24" ry="30" fill="#e8c0a0"/>'
            + '<path d="M662 212 Q664 170 690 172 Q718 170 720 212 Q712 190 690 192 Q668 190 662 212 Z" fill="#7a4a2a"/>'
            + '<path d="M650 318 Q654 262 690 252 Q726 262 730 318 Z" fill="#5a2a3a" opacity="0.85"/>'
            + '<path d="M650 318 Q652 290 660 280" stroke="#d8ceb4" stroke-width="8" opacity="0.8"/>'  # unpainted
            + '<ellipse cx="681" cy="212" rx="4" ry="2.6" fill="#f4ece0"/><ellipse cx="699" cy="212" rx="4" ry="2.6" fill="#f4ece0"/>'
            + '<circle cx="681.5" cy="212" r="1.9" fill="#4a3020"/><circle cx="699.5" cy="212" r="1.9" fill="#4a3020"/>'
            + '<path d="M676 206 Q681 203 686 206 M694 206 Q699 203 704 206" stroke="#5a3a22" stroke-width="1.3" fill="none"/>'
            + '<path d="M690 214 L688 223 H692" stroke="#b88a70" stroke-width="1" fill="none"/>'
            + '<path d="M684 230 Q690 234 696 230" stroke="#a84a4a" stroke-width="2" fill="none"/>'
            + '<path d="M682 240 H698 L700 254 H680 Z" fill="#e0b898"/>'  # her neck
            # her hands folded at her waist, the right over the left, below lace cuffs
            + '<path d="M664 304 Q670 296 680 298 L684 306 Q674 310 664 304 Z" fill="#f0e6d8"/><path d="M716 304 Q710 296 700 298 L696 306 Q706 310 716 304 Z" fill="#f0e6d8"/>'
            + '<path d="M680 300 Q690 296 700 301 Q698 307 690 307 Q682 307 680 300 Z" fill="#d8a888"/>'
            + '<path d="M684 298 Q694 292 704 298 Q702 304 694 304 Q686 304 684 298 Z" fill="#e8c0a0"/>'
            + '<path d="M690 296 v6 M694 295 v7 M698 296 v6" stroke="#b88a70" stroke-width="0.8"/>'
            + rect(606, 330, 168, 8, wood) + rect(672, 144, 36, 8, "#6a4424", 'rx="2"')  # the clamp over the canvas's top
            + jewel_casket(734, 330))


def jewel_casket(cx, base_y):
    """A small open jewel casket, ivory satin inside, its lid thrown back."""
    return (f'<path d="M{cx - 40} {base_y - 28} L{cx - 36} {base_y - 66} H{cx + 36} L{cx + 40} {base_y - 28} Z" fill="#7a4a1e"/>'
            f'<path d="M{cx - 35} {base_y - 29} L{cx - 32} {base_y - 62} H{cx + 32} L{cx + 35} {base_y - 29} Z" fill="#e4d8c0"/>'
            + f'<ellipse cx="{cx}" cy="{base_y - 23}" rx="37" ry="3.5" fill="#a89878"/>')  # its front is a foreground piece


def taboret(room):
    """The painter's taboret: a cart of drawers with tubes of colour and a rag."""
    wood = room.grad("s_tab", [(0, "#9a7a54"), (1, "#6a4a2a")])
    tubes = "".join(rect(x, 356, 12, 5, c, 'rx="2"') for x, c in ((822, "#c83a2a"), (838, "#2a5aa8"), (854, "#e8c02a"), (870, "#3a8a4a")))
    return (kit.floor_shadow(856, 432, 56, 5) + rect(806, 362, 100, 62, wood, 'rx="2"') + rect(800, 356, 112, 8, "#b8946a", 'rx="2"')
            + tubes + "".join(rect(814, y, 84, 16, "none", 'stroke="#4a3018" stroke-width="1.5"') for y in (372, 392))
            + '<circle cx="856" cy="380" r="2.4" fill="#e3c47c"/><circle cx="856" cy="400" r="2.4" fill="#e3c47c"/>')


def model_chair(room):
    """The model's dais and a carved chair with a shawl thrown over it."""
    return (rect(900, 384, 124, 40, "#7a5a3a") + rect(900, 384, 124, 4, "#a8885a")
            + '<path d="M940 384 V250 Q944 236 960 236 H990 Q1006 236 1008 250 V384" fill="none" stroke="#4a2a14" stroke-width="8"/>'
            + rect(932, 320, 84, 14, "#5a3a1a", 'rx="3"')
            + '<ellipse cx="976" cy="329" rx="28" ry="2.5" fill="#2a1606" opacity="0.5"/>'  # the palette knife laid on the seat
            + '<path d="M944 252 Q976 240 1004 252 L1010 320 Q978 310 942 322 Z" fill="#8a2a3a" opacity="0.85"/>'
            + '<path d="M950 330 Q948 360 954 382 M1006 330 Q1010 360 1004 382" stroke="#4a2a14" stroke-width="6" fill="none"/>')


def floor(room):
    spatter = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.7"/>'
                      for x, y, r, c in ((520, 470, 3, "#c83a2a"), (560, 490, 2, "#2a5aa8"), (600, 462, 4, "#e8c02a"),
                                         (760, 480, 3, "#3a8a4a"), (420, 500, 2.5, "#c83a2a"), (680, 506, 3, "#e8e0d0")))
    return (kit.floorboards(FLOOR_Y, room.grad("s_floor", [(0, "#9a7a58"), (1, "#c8a878")]), seam="#6a5038")
            + '<path d="M470 450 Q600 440 800 454 L860 510 Q620 530 430 512 Z" fill="#d8d0c0" opacity="0.8"/>'  # a dust sheet
            + spatter)


SKETCHES = (
    '<ellipse cx="20" cy="20" rx="9" ry="11"/><path d="M14 18 h4 M22 18 h4 M20 20 v5 M17 27 q3 2 6 0 M12 34 Q20 30 28 34 L32 48 M12 34 L8 48"/>',
    '<circle cx="20" cy="10" r="4"/><path d="M20 14 V32 M20 18 L10 26 M20 18 L30 22 M20 32 L12 46 M20 32 L28 46"/>',
    '<path d="M10 40 L12 22 Q13 16 16 22 L17 14 Q19 10 21 15 L22 12 Q25 10 26 16 L27 20 Q31 18 30 26 L28 40 Z"/>',
    '<path d="M4 36 Q14 26 22 32 T38 28 M4 44 H38 M26 30 v-12 l4 -4 l4 4 v12"/><circle cx="10" cy="14" r="4"/>',
)


def wall_props(room):
    """Sketches pinned to the wall, a hook by the shelves, a stove pipe, canvases turned to the wall."""
    sketches = "".join(f'<rect x="{x}" y="{y}" width="40" height="52" fill="#ecdfc2" transform="rotate({r} {x + 20} {y + 26})"/>'
                       f'<g transform="rotate({r} {x + 20} {y + 26}) translate({x} {y})" stroke="#5a4a3a" stroke-width="1.1" fill="none">{d}</g>'
                       for (x, y, r), d in zip(((250, 110, -4), (300, 96, 3), (350, 118, -2), (420, 100, 5)), SKETCHES))
    return (sketches
            + "".join(f'<circle cx="{x + 20}" cy="{y + 3}" r="2" fill="#c83a2a"/>' for x, y in ((250, 110), (300, 96), (350, 118), (420, 100)))
            # The stove in the corner and its pipe.
            + rect(474, 60, 14, 270, "#3a3a3e") + '<path d="M456 330 H506 L500 410 H462 Z" fill="#2a2a2e"/>'
            + rect(452, 322, 58, 10, "#4a4a50", 'rx="2"') + '<circle cx="481" cy="372" r="10" fill="#c8602a" opacity="0.5"/>'
            + rect(468, 354, 26, 24, "#1a1a1e", 'rx="2"') + "".join(f'<path d="M{x} 358 V374" stroke="#e07a3a" stroke-width="2"/>' for x in (474, 481, 488))
            + '<path d="M462 410 l-4 12 h8 Z M500 410 l4 12 h-8 Z" fill="#1a1a1e"/>' + rect(456, 340, 50, 4, "#5a5a60")
            + '<path d="M430 424 L436 398 H456 L460 424 Z" fill="#3a3a40"/><path d="M436 398 Q446 386 456 398" stroke="#6a6a70" stroke-width="2" fill="none"/>'
            + '<circle cx="442" cy="396" r="4" fill="#1a1a1a"/><circle cx="450" cy="395" r="3.5" fill="#2a2a2a"/>'
            # Canvases stacked face to the wall behind the table.
            + '<path d="M200 420 L212 296 H296 L290 420 Z" fill="#c8b898"/><path d="M212 296 H296 L290 420" fill="none" stroke="#8a7050" stroke-width="4"/>')


def studio_tools(room):
    """The painter's stool before a canvas primed in umber, a mahl stick, brushes in a pot, an oil lamp, a can of turpentine."""
    return ('<path d="M530 426 L538 360 H600 L604 426 Z" fill="#3e3026"/>'  # a canvas primed in umber, against the wall
            + '<path d="M538 360 H600 L604 426" fill="none" stroke="#6a5038" stroke-width="2.5"/>'
            + kit.floor_shadow(566, 452, 30, 3)
            + '<ellipse cx="566" cy="398" rx="24" ry="6" fill="#221e1e"/><ellipse cx="566" cy="397" rx="21" ry="4" fill="#3a3432"/>'
            + '<path d="M548 402 L540 452 M584 402 L592 452 M566 404 V450" stroke="#2a2624" stroke-width="5"/>'
            + '<path d="M800 424 L769 196" stroke="#5a3a1e" stroke-width="3"/><circle cx="769" cy="194" r="4.5" fill="#e8e0d0"/>'
            + "".join(f'<path d="M{x} 346 L{x + d} 318" stroke="#6a4a2a" stroke-width="2"/>' for x, d in ((872, -6), (878, -2), (886, 6)))
            # A lay figure on the top shelf, and the painter's smock on a peg by the stove.
            + '<path d="M178 176 V170 M172 170 H184" stroke="#8a6a44" stroke-width="2"/><circle cx="178" cy="140" r="5" fill="#c8a070"/>'
            '<path d="M178 145 V160 M178 160 L172 170 M178 160 L186 168 M178 149 L170 156 M178 149 L188 142" stroke="#c8a070" stroke-width="3" stroke-linecap="round"/>'
            # the sword's walnut board, upright, the sword hung point up on it
            + rect(926, 104, 72, 128, "#3a2414", 'rx="4"') + rect(926, 104, 72, 2, "#8a6040", 'rx="1"')
            + '<path d="M928 232 H996" stroke="#000" stroke-width="3" stroke-opacity="0.2"/>'
            + '<path d="M934 112 H990 V224 H934 Z" fill="none" stroke="#5a3a22" stroke-width="1.5"/>'
            # a striped paper bag of sweets from the village shop, left on the stool with the lollipop
            + '<path d="M572 396 L575 376 Q580 372 585 376 L590 396 Z" fill="#f4ece0"/>'
            + "".join(f'<path d="M{x} 396 L{x + 2} 377" stroke="#d86a8a" stroke-width="2"/>' for x in (575, 580, 585))
            + '<path d="M575 376 Q580 368 585 376 L583 372 Q580 366 577 372 Z" fill="#e8dcc8"/>'
            + '<circle cx="436" cy="200" r="3" fill="#3a2a1a"/>'
            '<path d="M436 202 Q410 214 414 300 Q426 306 436 300 Q446 306 458 300 Q462 214 436 202 Z" fill="#6a7c94"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" opacity="0.8"/>' for x, y, r, c in
                      ((425, 241, 2, "#c83a2a"), (428, 244, 1.1, "#c83a2a"), (446, 262, 1.8, "#e8c02a"), (431, 281, 1.6, "#2a5aa8"),
                       (440, 228, 1.2, "#c83a2a")))  # paint spattered on the smock
            + '<path d="M436 204 V300" stroke="#6a7070" stroke-width="1.2"/>' 
            + '<path d="M380 40 V70" stroke="#2a2a2e" stroke-width="2"/><path d="M368 70 H392 L386 92 H374 Z" fill="#3a3a40"/>'
            + '<ellipse cx="380" cy="96" rx="8" ry="5" fill="#e8e4d8" opacity="0.8"/>'
            + rect(500, 398, 24, 26, "#8a8a90", 'rx="3"') + rect(504, 392, 8, 7, "#6a6a70"))


def cast_shadows(room):
    """The north light throws every piece's shadow to the left, across the boards."""
    return (kit.cast_shadow(room, 226, 476, 426, -90, 14, 0.4) + kit.cast_shadow(room, 640, 740, 432, -110, 12, 0.35)
            + kit.cast_shadow(room, 806, 906, 426, -80, 12, 0.4) + kit.cast_shadow(room, 540, 592, 452, -50, 6, 0.3)
            + kit.cast_shadow(room, 456, 506, 412, -40, 10, 0.35))


def crate(room):
    """A packing crate in the near corner: a plaster bust on it, rolled canvas beside it."""
    deal = room.grad("s_deal", [(0, "#b8946a"), (1, "#7a5a3a")])
    plaster = room.grad("s_plaster_cast", [(0, "#f4f0e6"), (1, "#b8b2a4")], x2=1, y2=0)
    return (kit.cast_shadow(room, 20, 180, 512, -30, 6, 0.4)
            + rect(20, 440, 160, 72, deal, 'rx="2"')
            + "".join(f'<path d="M20 {y} H180" stroke="#5a4028" stroke-width="1.5"/>' for y in (464, 488))
            + '<path d="M26 446 L174 506 M26 506 L174 446" stroke="#6a4a2a" stroke-width="5" stroke-opacity="0.8"/>'
            + '<path d="M40 478 h48" stroke="#2a1a10" stroke-width="2" stroke-opacity="0.5"/>'  # a stencilled mark
            # The bust of a Roman on a square socle.
            + rect(132, 426, 30, 14, plaster) + f'<path d="M124 428 Q124 400 147 396 Q170 400 170 428 Z" fill="{plaster}"/>'
            + f'<ellipse cx="147" cy="382" rx="13" ry="16" fill="{plaster}"/>'
            # his face: the cap of curls, the shade of the brow and blank eyes, the nose's wedge, the
            # mouth and chin, all cut from the same plaster and lit from the window
            + "".join(f'<ellipse cx="{cx}" cy="{cy}" rx="3.2" ry="2.8" fill="#d8d2c4"/>' for cx, cy in ((137, 372), (142, 368), (148, 367), (154, 368), (158, 372)))
            + '<path d="M134.5 380 Q136 392 147 398 Q140 392 138 380 Z" fill="#8a8272" opacity="0.18"/>'
            + '<path d="M139 381 q3 -2 6 0 M150 381 q3 -2 6 0" stroke="#8a8272" stroke-width="1.3" fill="none"/>'
            + '<path d="M147 381 L145 389 H149.5 Z" fill="#9a9284" opacity="0.7"/>'
            + '<path d="M143.5 392.5 Q147 394 150.5 392.5" stroke="#8a8272" stroke-width="1.1" fill="none"/>'
            + '<path d="M140 397 Q147 401 154 397" stroke="#9a9284" stroke-width="1" fill="none" opacity="0.7"/>'
            + '<path d="M132 408 Q147 416 163 406" stroke="#9a9284" stroke-width="1.2" fill="none" opacity="0.6"/>'  # the drape's fold
            + rolled_canvas(room, 193, 470, 512, 7) + rolled_canvas(room, 207, 480, 512, 6))


def rolled_canvas(room, cx, top, base, r):
    """A roll of canvas stood on end: the weave's sheen down its length, the spiral at its top
    and a tape tied round it."""
    cloth = room.grad("s_roll", [(0, "#a89878"), (0.45, "#f0e6cc"), (1, "#9a8a6a")], x2=1, y2=0)
    return (rect(cx - r, top, 2 * r, base - top, cloth)
            + f'<ellipse cx="{cx}" cy="{top}" rx="{r}" ry="{r * 0.45:.1f}" fill="#e8dcc0" stroke="#8a7a5a" stroke-width="0.8"/>'
            + f'<path d="M{cx} {top} m-1 0 a1.5 0.8 0 1 1 2.5 0.3 a3 1.6 0 1 1 -5 -0.3 a4.5 2.2 0 1 1 7.5 0.4" '
              'stroke="#8a7a5a" stroke-width="0.7" fill="none"/>'
            + rect(cx - r, top + (base - top) * 0.45, 2 * r, 3, "#8a3a2a"))


def portfolio(room):
    """A big portfolio of drawings leaning against the canvas stack, tied with tape."""
    return (kit.cast_shadow(room, 770, 862, 512, -40, 4, 0.35)
            + '<path d="M776 512 L792 432 H868 L862 512 Z" fill="#3a4a3a"/>'
            + '<path d="M780 510 L794 438" stroke="#6a7a5a" stroke-width="2"/>'
            + '<path d="M820 434 V470 M850 434 V470" stroke="#c8a070" stroke-width="2"/>'
            + '<path d="M806 470 L856 470 L854 486 L804 486 Z" fill="#ecdfc2" fill-opacity="0.9"/>')


def floor_paintbox(room):
    """An open paint box on the dust sheet, its lid thrown back, a tube squeezed flat."""
    return ('<path d="M380 480 L470 474 L476 500 L384 508 Z" fill="#6a4a2a"/>'
            + '<path d="M386 484 L466 478 L470 496 L390 502 Z" fill="#3a2a1a"/>'
            + "".join(rect(392 + i * 13, 486 - i * 0.8, 10, 12, c, 'rx="1"')
                      for i, c in enumerate(("#c83a2a", "#e8c02a", "#2a5aa8", "#3a8a4a", "#e8e0d0", "#6a3a8a")))
            + '<path d="M380 480 L392 446 L478 442 L470 474 Z" fill="#7a5a34"/>'
            + '<path d="M388 474 L398 452 L466 448 L460 470 Z" fill="#e8e0d0" fill-opacity="0.85"/>'
            + '<circle cx="420" cy="462" r="4" fill="#c83a2a"/><circle cx="438" cy="458" r="4" fill="#2a5aa8"/>'
            + '<path d="M484 500 l22 -3 l2 6 l-22 3 Z" fill="#c8c8cc"/>')


def floor_clutter(room):
    """What a painter leaves about the floor: a crock of brushes, books, a bundle of old frames, a bottle of oil."""
    crock = room.grad("s_crock", [(0, "#d8ccb0"), (0.5, "#a89878"), (1, "#6a5a44")], x2=1, y2=0)
    brushes = "".join(f'<path d="M{x} 470 L{x + d} {426 + abs(d)}" stroke="#6a4a2a" stroke-width="2.5"/>'
                      f'<path d="M{x + d} {426 + abs(d)} l{d / 4:.1f} -8" stroke="{c}" stroke-width="4" stroke-linecap="round"/>'
                      for x, d, c in ((524, -10, "#c83a2a"), (530, -2, "#2a2a2a"), (536, 6, "#e8c02a"), (542, 12, "#2a5aa8")))
    books = "".join(rect(686 + dx, y, w, 9, c, 'rx="1"') for dx, y, w, c in ((0, 494, 60, "#5a2a2a"), (4, 485, 52, "#2a4a5a"), (-2, 476, 56, "#6a5a2a")))
    frames = ('<path d="M246 512 L254 456 H330 L328 512 Z" fill="#b8a888" stroke="#6a4424" stroke-width="6"/>'
              '<path d="M254 470 Q290 462 324 474 M252 492 Q290 484 326 496" stroke="#8a7a5a" stroke-width="2" fill="none" opacity="0.6"/>'
              '<path d="M226 512 L238 438 H316 L310 512 Z" fill="none" stroke="#c8a050" stroke-width="7"/>'
              '<path d="M229 509 L240 441 H313" fill="none" stroke="#f0d890" stroke-width="1.5" opacity="0.7"/>')
    return (kit.cast_shadow(room, 510, 560, 504, -30, 4, 0.35) + brushes
            + f'<path d="M512 470 H558 Q562 490 554 504 H516 Q508 490 512 470 Z" fill="{crock}"/>' + rect(510, 466, 50, 6, "#c8bca0", 'rx="2"')
            + kit.cast_shadow(room, 680, 748, 504, -30, 4, 0.35) + books

            + kit.cast_shadow(room, 226, 330, 512, -30, 4, 0.35) + frames
            + '<path d="M612 504 V478 Q612 470 618 468 V458 H626 V468 Q632 470 632 478 V504 Z" fill="#6a8a3a" fill-opacity="0.85"/>'
            + rect(616, 452, 12, 7, "#3a2a1a"))


def room_picture(room):
    room.back(floor(room), walls(room), studio_window(room), wall_props(room), light_on_floor(room))
    room.furniture(cast_shadows(room), shelves(room), still_life_table(room), easel(room), taboret(room), model_chair(room),
                   studio_tools(room))
    room.front(kit.side_dark(room, 560, 0, "#101820", 0.5), kit.shade(room, "#101820", strength=0.55, cx=0.68, cy=0.35),
               crate(room), portfolio(room), floor_paintbox(room), floor_clutter(room), kit.side_dark(room, 420, 0, "#101820", 0.2, y0=424))


# --- foreground pieces ---------------------------------------------------------------


def jug(room):
    ware = room.grad("s_jug", [(0, "#c89a6a"), (0.5, "#8a5a34"), (1, "#5a3a1e")], x2=1, y2=0)
    return room.piece("jug", 40, 58, f'<path d="M10 4 H30 L28 14 Q40 30 32 56 H8 Q0 30 12 14 Z" fill="{ware}"/>'
                      '<path d="M31 16 Q42 20 36 36" stroke="#6a4424" stroke-width="4" fill="none"/>'
                      '<path d="M8 4 H32" stroke="#e8d8b8" stroke-width="2"/>')


def bowl(room):
    """A green-glazed bowl on the still-life table, the egg and the potato laid in it."""
    ware = room.grad("s_bowl", [(0, "#6a6a40"), (1, "#2a2a18")])
    return room.piece("bowl", 52, 22, f'<path d="M2 2 H50 Q46 20 26 20 Q6 20 2 2 Z" fill="{ware}"/>'
                      '<path d="M2 2 H50" stroke="#c8a060" stroke-width="2"/><path d="M8 8 Q26 14 44 8" stroke="#e8c870" stroke-width="1.6" fill="none" stroke-dasharray="3 3"/>')


def canvases(room):
    """Canvases stacked on the floor, leaning on the taboret, their backs to us."""
    return room.piece("canvases", 90, 84, '<path d="M4 84 L14 8 H84 L80 84 Z" fill="#d8c8a4"/>'
                      '<path d="M14 8 H84 L80 84 H4 Z" fill="none" stroke="#8a7050" stroke-width="5"/>'
                      '<path d="M10 46 H82 M48 8 L44 84" stroke="#8a7050" stroke-width="4"/>'
                      '<path d="M0 84 L8 20 H20 L12 84 Z" fill="#b8a884"/>')


def rag(room):
    """A paint rag thrown over the taboret's corner, smeared where the brushes were wiped."""
    return room.piece("rag", 30, 40, '<path d="M2 22 Q10 16 20 20 Q26 18 30 24 L28 30 Q24 34 26 40 Q20 36 16 39 Q12 34 8 38 Q6 30 2 28 Z" fill="#e8e0d0"/>'
                      '<path d="M4 24 Q12 21 20 23 M12 26 Q14 32 12 37 M20 25 Q22 31 21 36" stroke="#a89c88" stroke-width="1.2" fill="none"/>'
                      '<path d="M6 27 q5 -2 9 1" stroke="#c83a2a" stroke-width="2.4" fill="none" opacity="0.7" stroke-linecap="round"/>'
                      '<path d="M17 30 q4 -1 7 2" stroke="#2a5aa8" stroke-width="2.2" fill="none" opacity="0.7" stroke-linecap="round"/>'
                      '<path d="M9 33 q3 1 5 0" stroke="#e8c02a" stroke-width="2" fill="none" opacity="0.8" stroke-linecap="round"/>')


def bowl_glass(room):
    """The fish bowl's near side: the deeper water's tint and the window's shine over the goldfish."""
    return room.piece("bowl_glass", 76, 56, '<path d="M3 30 Q4 34 6 36 Q12 53 38 53 Q64 53 70 36 Q72 34 73 30 Q38 36 3 30 Z" fill="#7aa8c0" opacity="0.25"/>'
                      '<ellipse cx="38" cy="12" rx="33" ry="3.5" fill="none" stroke="#e8f4f8" stroke-width="1.2" opacity="0.45"/>'
                      '<path d="M60 8 Q70 22 64 42" stroke="#ffffff" stroke-width="3" fill="none" opacity="0.4" stroke-linecap="round"/>'
                      '<path d="M14 16 Q10 26 14 34" stroke="#ffffff" stroke-width="1.8" fill="none" opacity="0.3" stroke-linecap="round"/>')


def brush_jar(room):
    """A stoneware jar of brushes on the taboret."""
    ware = room.grad("s_brushjar", [(0, "#5a6a7a"), (0.5, "#8a9aa8"), (1, "#3a4a58")], x2=1, y2=0)
    return room.piece("brushjar", 24, 26, f'<path d="M3 3 H21 L20 25 H4 Z" fill="{ware}"/>'
                      '<rect x="1" y="0" width="22" height="5" rx="2" fill="#a8b8c4"/>'
                      '<path d="M5 14 H19" stroke="#2a3440" stroke-width="1.5"/>')


def casket_front(room):
    """The jewel casket's front and lock, over the foot of the ring set in its velvet."""
    return room.piece("casket", 82, 22, rect(0, 0, 82, 22, "#8a5a2a", 'rx="2"') + rect(0, 0, 82, 4, "#c8a050")
                      + '<circle cx="41" cy="12" r="2.2" fill="#e3c47c"/><path d="M41 12 v5" stroke="#5a3a1a" stroke-width="1.2"/>')


def strongbox_piece(room):
    """The little iron-bound document box with its keyhole; the key lies half behind it."""
    return room.piece("strongbox", 46, 27, rect(1, 3, 44, 24, "#4a4038", 'rx="2"') + rect(0, 0, 46, 6, "#5a5048", 'rx="2"')
                      + '<path d="M10 0 V27 M36 0 V27" stroke="#8a8070" stroke-width="2"/>'
                      + '<circle cx="23" cy="17" r="2" fill="#1a1410"/><path d="M23 17 v5" stroke="#1a1410" stroke-width="1.5"/>')


def main():
    room = kit.Room(16)
    room_picture(room)
    casket_front(room)
    strongbox_piece(room)
    brush_jar(room)
    jug(room)
    bowl(room)
    canvases(room)
    rag(room)
    bowl_glass(room)
    room.write()


if __name__ == "__main__":
    main()
