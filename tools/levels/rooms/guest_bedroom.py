#!/usr/bin/env python3
"""Draws level 8's room, the guest bedroom where Dr. Vance slept, at first light: a rose
dawn through the sash window, the bed slept in, the wash-stand, his things about the room.
python3 tools/levels/rooms/guest_bedroom.py"""
import kit
from kit import ellipse, rect

DAWN = "#f4b8a0"
MAHOGANY, MAHOGANY_DARK, MAHOGANY_LIGHT = "#5a2418", "#2e100a", "#8a4a30"
LINEN, LINEN_SHADE = "#f0e8dc", "#b8aca0"


def walls(room):
    sprig = ('<path d="M20 8 q-6 8 0 16 q6 -8 0 -16 Z" fill="#e8e0c8"/><circle cx="20" cy="30" r="2.4" fill="#c87a7a"/>'
             '<path d="M0 0 V40 M40 0 V40" stroke="#5a7a5a" stroke-width="6"/>')
    return (kit.wallpaper(room, "gb_paper", "#8aa08a", sprig, 0, 300, size=40, opacity=0.45)
            + rect(0, 300, 1024, 130, "#d8d0bc")
            + kit.panelled_band(318, 96, "#cfc6b0", step=122, margin=20, dark="#8a8270", light="#f4eede")
            + kit.rail(296, 10, "#b8ae98", "#f4eede")
            + kit.cornice(0, 54, room.grad("gb_cornice", [(0, "#e8e0cc"), (0.7, "#c8bea8"), (1, "#9a9080")]), shadow="#4a4a3a", dentil="#8a8270")
            + rect(0, 418, 1024, 14, "#9a8e78"))


def window(room):
    x, y, w, h = 770, 100, 140, 224
    view = (f'<path d="M{x} {y+h-50} Q{x+40} {y+h-76} {x+80} {y+h-58} T{x+w} {y+h-62} V{y+h} H{x} Z" fill="#6a5a70"/>'
            f'<circle cx="{x+100}" cy="{y+h-74}" r="16" fill="#fff0d0" opacity="0.9"/>')
    chintz = [(0, "#a85a62"), (0.3, "#e0a0a0"), (0.55, "#b86a70"), (0.8, "#e8b0a8"), (1, "#9a4a52")]
    return (kit.window(room, x, y, w, h, sky="dawn", frame="#e8e0d0", sill="#e0d8c4", view=view)
            + kit.curtains(room, x, y, w, h, chintz, tie="#f4e0b0", pole="#b08a3e"))


def bed(room):
    """The bed, slept in: mahogany head and foot, white linen, a rose eiderdown."""
    wood = room.grad("gb_wood", [(0, MAHOGANY_LIGHT), (0.5, MAHOGANY), (1, MAHOGANY_DARK)])
    linen = room.grad("gb_linen", [(0, LINEN), (1, LINEN_SHADE)])
    quilt = room.grad("gb_quilt", [(0, "#c87a7a"), (1, "#8a3a44")])
    return (kit.floor_shadow(380, 476, 190, 10, 0.4)
            + f'<path d="M236 330 V214 Q380 168 524 214 V330 Z" fill="{wood}"/>'
            + f'<path d="M256 316 V226 Q380 192 504 226 V316 Z" fill="none" stroke="{MAHOGANY_LIGHT}" stroke-width="3" opacity="0.7"/>'
            + rect(228, 200, 14, 262, wood, 'rx="4"') + rect(518, 200, 14, 262, wood, 'rx="4"')
            + f'<circle cx="235" cy="198" r="9" fill="{MAHOGANY_LIGHT}"/><circle cx="525" cy="198" r="9" fill="{MAHOGANY_LIGHT}"/>'
            + f'<path d="M244 300 Q300 280 376 296 Q450 282 514 300 L516 336 H242 Z" fill="{linen}"/>'
            + '<path d="M270 296 q30 -8 60 0 M410 294 q30 -8 60 0" stroke="#a89c90" stroke-width="2" fill="none"/>'
            + f'<path d="M232 336 H528 L548 460 H212 Z" fill="{linen}"/>'
            + f'<path d="M236 360 Q300 350 380 364 Q460 350 526 362 L546 456 H214 Z" fill="{quilt}"/>'
            + "".join(f'<path d="M{x} 366 L{x + (x - 380) * 0.14} 456" stroke="#f0d0c8" stroke-width="1.5" opacity="0.5"/>' for x in range(260, 520, 40))
            + '<path d="M300 358 q60 20 130 4 q30 -6 60 10" stroke="#6a2a34" stroke-width="2" fill="none" opacity="0.6"/>'
            + rect(212, 456, 336, 10, MAHOGANY_DARK)
            # The low footboard between two short posts.
            + rect(214, 442, 332, 26, wood, 'rx="2"') + rect(214, 442, 332, 3, MAHOGANY_LIGHT)
            + rect(236, 449, 288, 13, "none", f'stroke="{MAHOGANY_DARK}" stroke-width="1.5" opacity="0.7"')
            + rect(204, 416, 14, 56, wood, 'rx="3"') + rect(542, 416, 14, 56, wood, 'rx="3"')
            + f'<circle cx="211" cy="414" r="8" fill="{MAHOGANY_LIGHT}"/><circle cx="549" cy="414" r="8" fill="{MAHOGANY_LIGHT}"/>'
            # The sleeping mask hangs by its elastic from the right post's neck: pulled taut from
            # behind the post, one strand wrapped round the front just under the knob.
            + '<path d="M507 233 L519 212 M531 212 L543 233" stroke="#2a2040" stroke-width="2.2" fill="none" stroke-linecap="round"/>'
            + '<path d="M517.5 210 Q525 215 532.5 210" stroke="#3a2e58" stroke-width="2.6" fill="none"/>'
            + '<path d="M519 209.4 Q525 213 531 209.4" stroke="#8d7bc4" stroke-width="0.8" fill="none" opacity="0.7"/>'
            + '<path d="M518 214 Q525 218 532 214" stroke="#1a0a06" stroke-width="1.4" fill="none" opacity="0.4"/>')


def wash_stand(room):
    marble = room.grad("gb_marble", [(0, "#f4f0e8"), (1, "#c0b8ac")])
    out = [kit.floor_shadow(110, 438, 84, 6, 0.4),
           rect(30, 340, 160, 12, marble, 'rx="2"'), rect(36, 352, 148, 30, MAHOGANY), rect(40, 392, 140, 6, MAHOGANY_DARK),
           rect(40, 352, 8, 84, MAHOGANY_DARK), rect(172, 352, 8, 84, MAHOGANY_DARK),
           rect(100, 362, 20, 8, "#d8b060", 'rx="2"'),
           f'<path d="M70 340 Q70 326 110 326 Q150 326 150 340 Z" fill="#e8eef4"/>',  # the basin
           '<path d="M70 332 H150" stroke="#6a8aa8" stroke-width="2"/>']
    # The looking-glass over it, and a towel on the rail.
    glass = room.grad("gb_glass", [(0, "#c8d4dc"), (0.5, "#8a9aa8"), (1, "#dce4ea")], x2=1, y2=1)
    out += [rect(62, 176, 96, 128, MAHOGANY, 'rx="6"'), rect(70, 184, 80, 112, glass, 'rx="4"'),
            '<path d="M80 200 L120 190 M80 230 L140 210" stroke="#fff" stroke-width="2" opacity="0.5"/>',
            rect(36, 400, 148, 4, "#b08a3e"), '<path d="M60 400 V432 H100 V400" fill="#f0e8dc"/>',
            '<path d="M60 408 H100 M60 414 H100" stroke="#c87a7a" stroke-width="2"/>']
    return "".join(out)


def chest_and_desk(room):
    """The chest of drawers by the window and the little writing table under it."""
    wood = room.grad("gb_wood", [(0, MAHOGANY_LIGHT), (0.5, MAHOGANY), (1, MAHOGANY_DARK)])
    out = [kit.floor_shadow(680, 440, 70, 6, 0.4), rect(612, 336, 136, 10, MAHOGANY_LIGHT, 'rx="2"'), rect(618, 346, 124, 90, wood)]
    for i, y in enumerate((352, 380, 408)):
        out.append(rect(624, y, 112, 24, "none", f'stroke="{MAHOGANY_DARK}" stroke-width="2"'))
        out += [f'<circle cx="{x}" cy="{y+12}" r="3" fill="#d8b060"/>' for x in (652, 708)]
    # A framed landscape above it.
    canvas = ('<path d="M612 218 Q646 196 680 214 T710 208 V258 H612 Z" fill="#6a8a5a"/>')
    out.append(kit.picture_frame(606, 172, 110, 92, "#b08a3e", "#c8d8e0", canvas))
    # The writing table under the window.
    out.append(kit.table(900, 372, 112, "#7a3a24", MAHOGANY_DARK, h=66))
    out.append(kit.floor_shadow(956, 444, 62, 5, 0.4))
    # The bedside table with its tray.
    out += [kit.floor_shadow(575, 430, 36, 4, 0.4), rect(538, 338, 74, 8, MAHOGANY_LIGHT, 'rx="2"'), rect(542, 346, 66, 40, wood),
            rect(546, 386, 6, 44, MAHOGANY_DARK), rect(598, 386, 6, 44, MAHOGANY_DARK),
            '<ellipse cx="557" cy="336" rx="18" ry="3.5" fill="#c0c4c8"/>', rect(542, 428, 66, 5, MAHOGANY_LIGHT),
            # A glass of water on the night table, behind the candle.
            rect(600, 318, 7, 16, "#dce8f0", 'opacity="0.8"')]
    return "".join(out)


def bed_things(room):
    """His dressing gown thrown over the bed's foot and footboard: the quilted body, a sleeve
    hanging, the satin collar and the tasselled cord."""
    return ('<path d="M476 356 q22 30 10 100 l2 16 h40 l2 -16 q10 -60 -4 -100 Z" fill="#3a4a6a"/>'
            '<path d="M476 356 q26 -8 50 0" stroke="#5a6a8a" stroke-width="4" fill="none"/>'
            '<path d="M480 360 q14 10 12 40 q-1 30 4 60" stroke="#8a3a44" stroke-width="5" fill="none"/>'
            '<path d="M512 372 q10 30 8 66 l-2 30 h12 l2 -30 q4 -40 -10 -68 Z" fill="#2e3c58"/>'
            '<path d="M518 466 h12" stroke="#8a3a44" stroke-width="4"/>'
            '<path d="M500 380 q-6 30 4 60" stroke="#c8a060" stroke-width="2.5" fill="none"/>'
            '<path d="M504 440 l-3 10 M504 440 l3 10" stroke="#c8a060" stroke-width="2" fill="none"/>')


def floor(room):
    boards = room.grad("gb_floor", [(0, "#5a3a26"), (1, "#8a5e3e")])
    return (kit.floorboards(430, boards, rows=(446, 466, 490, 520, 556, 596), seed=8)
            + kit.rug(446, 617.2, (180, 840), (90, 930), room.grad("gb_rug", [(0, "#3a5a6a"), (1, "#5a7a8a")]), "#e8d8b0", "#a85a62"))


def extras(room):
    """Small things of the room: a coat on the door, a clock on the wall, a bell pull."""
    out = ['<path d="M940 60 V200" stroke="#a85a62" stroke-width="5"/><path d="M934 200 h12 l-2 20 h-8 Z" fill="#d8b060"/>']
    # A wall clock between the bed and the chest.
    out.append('<circle cx="572" cy="214" r="22" fill="#5a2418"/><circle cx="572" cy="214" r="17" fill="#f4eede"/>'
               '<path d="M572 214 V202 M572 214 L580 218" stroke="#2a1a10" stroke-width="2"/>')
    # A sampler over the bed, a sconce by the glass, a footstool, a portmanteau at the bed's foot.
    out.append(kit.picture_frame(344, 84, 76, 64, MAHOGANY, "#f0e4c8",
                                 '<path d="M356 120 h52 M356 132 h52" stroke="#a85a62" stroke-width="2"/><path d="M382 96 l6 10 l-6 8 l-6 -8 Z" fill="#5a7a5a"/>'))
    # The candle sconce by the glass: a brass back plate, a curled arm, the drip pan, an unlit candle.
    out.append(ellipse(22, 214, 6, 14, "#8a6a2e") + ellipse(22, 214, 3.5, 10, "#c89a48")
               + '<path d="M24 222 q10 4 12 -6" stroke="#b08a3e" stroke-width="3" fill="none" stroke-linecap="round"/>'
               + ellipse(36, 214, 8, 2.6, "#c89a48") + rect(32, 190, 8, 23, "#f4ecd8", 'rx="1"')
               + '<path d="M36 190 v-4" stroke="#2a1a10" stroke-width="1.2"/>')
    out.append('<rect x="196" y="440" width="40" height="16" rx="4" fill="#a85a62"/><path d="M200 456 v12 M232 456 v12" stroke="#2e100a" stroke-width="4"/>')
    out.append(rect(556, 446, 96, 40, "#6a3a1e", 'rx="6"') + rect(556, 458, 96, 4, "#3a1a0c")
               + rect(596, 452, 16, 10, "#d8b060", 'rx="2"'))
    # The doctor's writing things: blotter, an inkstand for his quill, a rack of letters.
    # His medicine chest stands open at the back of the table, the elixir taken out of it; a box of
    # spills for the candle at the table's far end.
    out.append(rect(906, 368, 44, 4, "#2a4a3a") + rect(962, 368, 34, 4, "#b08a3e", 'rx="1"')
               # his walnut medicine chest, its lid thrown open against the wall
               + '<path d="M906 346 L910 318 H950 L954 346 Z" fill="#3a1c10"/><path d="M912 322 H948 L951 343 H909 Z" fill="#6a2a2a"/>'
               + rect(904, 344, 52, 27, "#5a2a16", 'rx="1.5"') + rect(904, 344, 52, 3, "#8a4a2a")
               + '<path d="M904 357 H956" stroke="#2e140a" stroke-width="0.8"/>'
               + rect(904, 344, 5, 5, "#b08a3e") + rect(951, 344, 5, 5, "#b08a3e")
               + rect(904, 366, 5, 5, "#b08a3e") + rect(951, 366, 5, 5, "#b08a3e")
               + rect(996, 354, 14, 14, "#6a3a1e") + rect(999, 348, 3, 14, "#f0e8d8") + rect(1004, 350, 3, 12, "#e8dcc8"))
    # The hat shelf and coat pegs on the left wall, with the doctor's coat; the necktie hangs
    # from the second peg.
    out.append(rect(188, 150, 56, 8, MAHOGANY) + f'<path d="M196 158 l6 10 M236 158 l-6 10" stroke="{MAHOGANY_DARK}" stroke-width="3"/>'
               + '<path d="M206 162 q-16 10 -14 60 l10 70 h30 l6 -70 q2 -50 -14 -60 Z" fill="#2a2a34"/>'
               + rect(158, 172, 28, 12, MAHOGANY, 'rx="2"') + rect(158, 182, 28, 2, MAHOGANY_DARK)
               + '<circle cx="162" cy="178" r="1.6" fill="#b08a3e"/><circle cx="182" cy="178" r="1.6" fill="#b08a3e"/>'
               + rect(168, 180, 6, 9, MAHOGANY_DARK, 'rx="2"') + '<circle cx="171" cy="189" r="3.2" fill="#8a4a30"/>')
    # The spider's thread, let down from the curtain pole over the chintz.
    # It runs right down to the spider, with a faint dark edge so it reads on the pale chintz.
    out.append('<path d="M742.8 88 V224" stroke="#5a3a3a" stroke-width="0.7" opacity="0.5"/>'
               '<path d="M742 88 V224" stroke="#f4eede" stroke-width="1" opacity="0.9"/>')
    # A black japanned tea tray propped against the wall behind the teapot, its gilt rim catching the dawn.
    out.append('<path d="M614 336 L618 292 Q634 286 650 292 L652 336 Z" fill="#201816"/>'
               '<path d="M618 334 L621 296 Q634 291 647 296 L649 334" stroke="#b08a3e" stroke-width="1.4" fill="none"/>')
    # The open jewel casket's lid, leaning back, its velvet lining showing behind the ring.
    out.append('<path d="M658 316 L666 270 H738 L746 316 Z" fill="#4a1c12"/>'
               '<path d="M662 314 L669 274 H735 L742 314 Z" fill="#7a2a36"/>'
               '<path d="M669 279 H735" stroke="#a84a56" stroke-width="1" opacity="0.6"/>')
    # A pear behind the bananas in the fruit dish on the night table.
    out.append('<path d="M586 330 q-8 -4 -6 -14 q2 -6 6 -8 q4 -6 8 0 q4 2 5 9 q1 10 -8 13 Z" fill="#b8a040"/>'
               '<path d="M590 308 l1 -5" stroke="#4a2a14" stroke-width="1.4"/>'
               '<path d="M584 316 q1 -5 4 -6" stroke="#f0e0a0" stroke-width="1.4" fill="none" opacity="0.7"/>')
    # At the wash-stand: a slop pail, a razor strop on its hook, a shaving glass.
    tin = room.grad("gb_tin", [(0, "#7a8288"), (0.45, "#d8dde0"), (1, "#6a7278")], x2=1, y2=0)
    out.append(f'<path d="M190 440 l-4 -32 h32 l-4 32 Z" fill="{tin}" stroke="#4a5258" stroke-width="1"/>'
               '<ellipse cx="202" cy="408" rx="16" ry="3" fill="#5a6268"/><path d="M187 418 H217 M189 432 H215" stroke="#5a6268" stroke-width="1.5"/>'
               '<path d="M188 410 q14 -16 28 0" stroke="#3a4248" stroke-width="2" fill="none"/>'
               + rect(24, 296, 6, 42, "#5a3a1e") + '<circle cx="27" cy="294" r="2.5" fill="#b08a3e"/>'
               + '<circle cx="166" cy="326" r="10" fill="#b08a3e"/><circle cx="166" cy="326" r="7" fill="#c8d4dc"/>' + rect(164, 334, 4, 6, "#b08a3e"))
    # A water can by the pail, a hatbox under the writing table.
    can = room.grad("gb_can", [(0, "#2e4a3a"), (0.45, "#5a8a6a"), (1, "#243a2e")], x2=1, y2=0)
    out.append(f'<path d="M120 440 v-22 q10 -6 20 0 v22 Z" fill="{can}" stroke="#1a2a20" stroke-width="1"/>'
               '<path d="M140 430 l14 -16" stroke="#3a5a46" stroke-width="3.5" stroke-linecap="round"/><ellipse cx="155" cy="413" rx="3" ry="4" fill="#b08a3e"/>'
               '<path d="M122 416 q8 -14 16 0" stroke="#1a2a20" stroke-width="2.2" fill="none"/><path d="M121 432 H139" stroke="#b08a3e" stroke-width="1.4"/>'
               + '<ellipse cx="950" cy="432" rx="26" ry="6" fill="#3a5a6a"/>' + rect(924, 410, 52, 22, "#4a6a7a") + '<ellipse cx="950" cy="410" rx="26" ry="6" fill="#6a8a9a"/>')
    # The doctor's boots by the wash-stand.
    out += [f'<path d="M{x} {y} v-28 q0 -4 6 -4 h6 q4 0 4 4 v16 q10 0 16 6 q4 6 -2 6 Z" fill="#3a2418"/>'
            f'<path d="M{x + 2} {y - 26} h12" stroke="#6a4a30" stroke-width="2"/>'
            f'<path d="M{x + 3} {y - 22} v14 M{x + 18} {y - 7} q6 1 10 5" stroke="#8a6a4a" stroke-width="1.2" fill="none" opacity="0.8"/>'
            f'<path d="M{x} {y} h30" stroke="#120c08" stroke-width="2"/>' for x, y in ((140, 488), (168, 492))]
    return "".join(out)


def shadows(room):
    """Dawn comes low from the right: every piece throws its shadow to the left."""
    def cast(x0, x1, base, length, opacity=0.35):
        return kit.cast_shadow(room, x0, x1, base, -1.3 * length, 10, opacity)
    return (cast(212, 548, 466, 60, 0.4) + cast(612, 748, 436, 50) + cast(548, 610, 430, 40) + cast(900, 1012, 438, 60)
            + cast(30, 190, 436, 30) + kit.floor_shadow(604, 486, 50, 5, 0.45))


def light(room):
    """Dawn comes in at the window on the right: it warms the wall and the chintz beside it,
    lies across the floor and the rug, and leaves the wash-stand corner in cool shadow. The
    glow stays gentle so the wall by the window keeps its colour."""
    warm = room.grad("gb_warm", [(0, DAWN, 0.04), (0.4, DAWN, 0.12), (0.78, "#ffa870", 0.2), (1, "#ffa870", 0.14)], x2=1, y2=0)
    cool = room.grad("gb_cool", [(0, "#1a1424", 0.5), (0.4, "#1a1424", 0.12), (0.7, "#1a1424", 0)], x2=1, y2=0)
    return (rect(0, 0, 1024, 617.2, warm)
            + kit.glow(room, 840, 200, 300, 240, "#ffc090", 0.34)
            + kit.beam(room, (770, 330), (910, 330), (520, 617.2), (150, 617.2), "#ffb070", 0.26)
            + rect(0, 0, 1024, 617.2, cool)
            + kit.shade(room, "#0e0a14", 0.6, cx=0.8, cy=0.35))


# --- foreground pieces ------------------------------------------------------------


def jug(room):
    china = room.grad("gb_china", [(0, "#f4f6f8"), (1, "#b8c4d0")], x2=1, y2=0)
    return (f'<path d="M8 56 Q2 30 12 18 L8 6 H34 Q40 10 30 18 Q40 30 34 56 Z" fill="{china}"/>'
            '<path d="M34 22 q12 4 6 20 l-6 6" stroke="#b8c4d0" stroke-width="4" fill="none"/>'
            '<path d="M10 34 H34" stroke="#6a8aa8" stroke-width="3"/>')


def eiderdown(room):
    """The eiderdown's corner thrown back across the bed: a soft fold, its channels stitched."""
    quilt = room.grad("gb_quilt2", [(0, "#e09a98"), (0.55, "#b8646c"), (1, "#8a3a44")])
    fold = "M0 20 Q2 10 16 10 Q60 14 110 8 Q122 8 122 20 L118 40 Q100 46 60 44 Q24 44 4 42 Z"
    stitches = "".join(f'<path d="M{x} {11 + abs(x - 60) * 0.02} Q{x + 3} 28 {x} 43" stroke="#f0d0c8" stroke-width="1.2" fill="none" opacity="0.55"/>'
                       for x in (24, 44, 64, 84, 104))
    return (f'<path d="{fold}" fill="{quilt}"/>' + stitches
            + '<path d="M6 13 Q60 17 116 11" stroke="#fbe4dc" stroke-width="2" fill="none" opacity="0.7"/>'
            + '<path d="M6 41 Q60 46 116 39" stroke="#5a1e28" stroke-width="2" fill="none" opacity="0.5"/>')


def vase(room):
    petals = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{c}"/>' for x, y, c in
                     ((14, 14, "#f0c0c8"), (28, 8, "#e89aa8"), (40, 16, "#f4d0d8"), (22, 24, "#d87a8a"), (36, 28, "#f0c0c8")))
    return ('<path d="M26 30 L20 50 M28 30 V50 M34 30 L36 50" stroke="#5a7a4a" stroke-width="2"/>' + petals
            + '<path d="M16 48 H40 Q42 66 34 74 H22 Q14 66 16 48 Z" fill="#6a8aa8"/>')


def chair(room):
    """A bedroom chair close to the viewer, its seat turned away."""
    wood = room.grad("gb_chair", [(0, MAHOGANY_LIGHT), (1, MAHOGANY_DARK)], x2=1, y2=0)
    return (f'<rect x="4" y="0" width="10" height="130" rx="3" fill="{wood}"/><rect x="74" y="0" width="10" height="130" rx="3" fill="{wood}"/>'
            '<path d="M12 8 Q44 -2 76 8 V60 Q44 52 12 60 Z" fill="#a85a62"/>'
            '<path d="M20 14 Q44 6 68 14 V52 Q44 46 20 52 Z" fill="none" stroke="#f4e0b0" stroke-width="1.5" opacity="0.7"/>'
            f'<rect x="0" y="66" width="88" height="12" rx="3" fill="{wood}"/>')


def screen(room):
    """A folding screen in the near corner, its panels painted with reeds."""
    silk = room.grad("gb_screen", [(0, "#c8b890"), (1, "#8a7a5a")])
    out = [rect(0, 0, 34, 150, MAHOGANY_DARK), rect(3, 4, 28, 142, silk), rect(34, 6, 30, 146, MAHOGANY_DARK), rect(37, 10, 24, 138, silk)]
    out += [f'<path d="M{x} 140 Q{x + 4} 80 {x + 10} 30" stroke="#5a7a4a" stroke-width="2" fill="none"/>' for x in (10, 44, 50)]
    return "".join(out)


def geranium(room):
    """A geranium in its pot on the sill, catching the dawn."""
    return ('<path d="M4 36 l3 -14 h16 l3 14 Z" fill="#a85a3a"/><rect x="2" y="20" width="26" height="4" rx="1" fill="#c86a4a"/>'
            '<circle cx="9" cy="14" r="6" fill="#3a6a3a"/><circle cx="21" cy="12" r="7" fill="#4a7a3a"/><circle cx="15" cy="17" r="5" fill="#3a6a3a"/>'
            '<circle cx="13" cy="6" r="4.5" fill="#d84a4a"/><circle cx="21" cy="4" r="3.5" fill="#e86a5a"/><circle cx="17" cy="8" r="3" fill="#f07a6a"/>')


def ottoman(room):
    """A buttoned footstool close to the viewer."""
    velvet = room.grad("gb_ottoman", [(0, "#c07078"), (1, "#6a2a34")])
    return (f'<path d="M4 14 Q4 2 20 2 H76 Q92 2 92 14 V34 H4 Z" fill="{velvet}"/>'
            + "".join(f'<circle cx="{x}" cy="14" r="2" fill="#f4e0b0"/>' for x in (26, 48, 70))
            + rect(0, 32, 96, 6, MAHOGANY, 'rx="2"') + rect(8, 38, 8, 10, MAHOGANY_DARK) + rect(80, 38, 8, 10, MAHOGANY_DARK))


def chamberstick(room):
    """The night candle in its brass chamberstick, burnt down and put out at dawn."""
    brass = room.grad("gb_brass", [(0, "#6e430d"), (0.55, "#c89a48"), (1, "#f2cf6e")], x2=1, y2=0)
    return ('<path d="M2 40 Q2 34 16 33 Q30 34 30 40 Q30 44 16 44 Q2 44 2 40 Z" fill="' + brass + '"/>'
            '<path d="M4 40 Q16 44 28 40" stroke="#6e430d" stroke-width="1" fill="none"/>'
            '<path d="M29 38 q7 -2 6 -8 q-1 -4 -5 -3" stroke="#a87a34" stroke-width="2.2" fill="none"/>'
            + rect(11, 28, 10, 8, brass, 'rx="2"') + rect(12.5, 6, 7, 23, "#f4ecd8", 'rx="1"')
            + '<path d="M19.5 8 q-1 6 0 10" stroke="#e0d4bc" stroke-width="1.5" fill="none"/>'
            '<path d="M16 6 q1 -3 0 -5" stroke="#2a1a10" stroke-width="1.2" fill="none"/>')


def inkpot(room):
    """The glass inkpot on the inkstand, the quill standing in it."""
    glass = room.grad("gb_inkpot", [(0, "#3a3a4e"), (0.5, "#1e1e2a"), (1, "#0e0e16")], x2=1, y2=0)
    return (rect(0, 4, 14, 11, glass, 'rx="2.5"') + rect(2, 1, 10, 4, "#b08a3e", 'rx="1"')
            + '<path d="M3 7 V12" stroke="#8a8aa8" stroke-width="1" opacity="0.6"/>')


CUSHION_RISE = 8  # headroom above the casket's tray, where the ring's box stands


def trinket_box(room):
    """The open walnut jewel casket on the chest, big enough for all a lady's things: the ring's
    own little box stands on the velvet tray inside it, a string of pearls spills over its front."""
    wood = room.grad("gb_box", [(0, MAHOGANY_DARK), (0.6, MAHOGANY), (1, MAHOGANY_LIGHT)], x2=1, y2=0)
    slots = "".join(f'<path d="M{x} 4.5 h12" stroke="#2a0a10" stroke-width="1.6"/>' for x in (10, 22, 70))
    # big pearls, so that the ring's own pearl reads as the small stone it is
    beads = "".join(f'<circle cx="{x}" cy="{5 + (x - 74) ** 2 / 110:.1f}" r="6" fill="#f0e8e0" stroke="#b8aca0" stroke-width="0.5"/>'
                    for x in range(68, 84, 5))
    return (f'<g transform="translate(0 {CUSHION_RISE})">'
            + rect(0, 0, 88, 8, "#5a1a24", 'rx="1"') + slots + rect(0, 7, 88, 23, wood, 'rx="2"')
            + rect(0, 6.5, 88, 2, MAHOGANY_LIGHT) + '<path d="M4 17 H84 M4 24 H84" stroke="#2e100a" stroke-width="0.8"/>'
            + rect(40, 10, 8, 8, "#e8c060", 'rx="1"') + beads + "</g>")


def fruit_dish(room):
    """The china fruit dish on the night table, its rim before the fruit, on a short foot."""
    china = room.grad("gb_dish", [(0, "#f4f0ea"), (1, "#b8b0a8")], x2=1, y2=0)
    return (f'<path d="M0 2 Q22 7 44 2 Q42 12 26 14 H18 Q2 12 0 2 Z" fill="{china}"/>'
            '<path d="M1 3 Q22 8 43 3" stroke="#6a8aa8" stroke-width="1.4" fill="none"/>'
            f'<path d="M18 14 h8 l3 6 h-14 Z" fill="{china}"/>')


def main():
    room = kit.Room(8)
    room.back(walls(room), floor(room), window(room))
    room.furniture(shadows(room), extras(room), wash_stand(room), chest_and_desk(room), bed(room), bed_things(room))
    room.front(light(room))
    room.piece("jug", 46, 58, jug(room))
    room.piece("eiderdown", 122, 52, eiderdown(room))
    room.piece("vase", 50, 76, vase(room))
    room.piece("chair", 90, 132, chair(room))
    room.piece("screen", 64, 152, screen(room))
    room.piece("geranium", 30, 36, geranium(room))
    room.piece("ottoman", 96, 48, ottoman(room))
    room.piece("chamberstick", 36, 46, chamberstick(room))
    room.piece("trinket_box", 88, 30 + CUSHION_RISE, trinket_box(room))
    room.piece("fruit_dish", 44, 20, fruit_dish(room))
    room.piece("inkpot", 14, 15, inkpot(room))
    # Faded shapes fade by fill or stroke, not as layers of their own: the same look, drawn faster.
    room.flatten_opacity()
    room.write()


if __name__ == "__main__":
    main()
