#!/usr/bin/env python3
"""Draws level 9's room, the kitchen of Bramble Manor at midnight: the range banked but
still glowing, copper pans on the rail, the dresser of blue-and-white china, the scrubbed
table where someone had a late supper. The fire is the only light: it reddens the brick,
the table and the flags before it, throws the table's shadow toward the dresser and leaves
the far end of the kitchen in gloom. python3 tools/levels/rooms/kitchen.py"""
import kit
from kit import fmt, rect

FIRE = "#ff7a30"
DEAL, DEAL_SHADE = "#d8c29a", "#a88e66"
IRON, IRON_LIGHT = "#1e1c1c", "#4a4646"
COPPER = [(0, "#6a2a10"), (0.35, "#e8945a"), (0.6, "#b85a2a"), (1, "#5a200c")]
FIRE_X, FIRE_Y = 370, 366  # the firebox: every shadow falls away from it


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" {extra}/>'


def walls(room):
    wash = room.grad("kt_wash", [(0, "#3e464e"), (1, "#6a7072")])
    return (rect(0, 0, 1024, 440, wash)
            + kit.cornice(0, 60, room.grad("kt_beam", [(0, "#2a1a10"), (1, "#4a3020")]), shadow="#1a100a")
            + "".join(rect(x, 60, 26, 14, "#3a2616") for x in range(40, 1024, 160))
            + rect(0, 300, 1024, 140, "#3e4a52") + kit.rail(296, 6, "#3a4650", "#a0aab0")
            + kit.flagstones(440, "#6a625a", "#2e2824", seed=9))


def range_(room):
    """The brick chimney alcove, the iron range with its glowing firebox, the mantel shelf."""
    out = [kit.stone_wall(200, 76, 540, 440, "#8a3a26", "#4a2216", seed=91, course=16),
           rect(186, 226, 368, 12, "#4a3020", 'rx="2"'), rect(190, 238, 360, 4, "#000", 'opacity="0.4"')]
    iron = room.grad("kt_iron", [(0, IRON_LIGHT), (0.5, IRON), (1, "#0e0c0c")])
    out += [rect(222, 300, 296, 140, iron), rect(216, 296, 308, 8, "#5a5656", 'rx="2"'),
            rect(236, 318, 80, 92, "#2a2626", 'rx="4"'), rect(424, 318, 80, 92, "#2a2626", 'rx="4"')]
    out += ['<circle cx="276" cy="364" r="6" fill="#b08a3e"/><circle cx="464" cy="364" r="6" fill="#b08a3e"/>',
            '<path d="M236 364 H316 M424 364 H504" stroke="#0e0c0c" stroke-width="2"/>']
    ember = room.rgrad("kt_ember", [(0, "#fff0b0"), (0.3, "#ffb040"), (0.7, "#d8401a"), (1, "#3a0a04")], cy=0.8)
    out += [rect(330, 326, 80, 70, "#0e0808"), rect(336, 340, 68, 52, ember),
            "".join(f'<path d="M{x} 336 V396" stroke="#1e1c1c" stroke-width="4"/>' for x in range(342, 404, 12)),
            rect(220, 426, 300, 14, "#3a3636"), rect(210, 434, 320, 6, "#b08a3e")]
    # The brass towel rail along the oven doors, a cloth drying on it.
    out += [rect(228, 312, 284, 3, "#b08a3e"),
            path("M448 312 h34 l-2 40 q-14 6 -30 0 Z", "#c8b8a0"), path("M452 320 h26", "none", 'stroke="#8a3a2a" stroke-width="2"')]
    # A rail under the mantel with copper pans on their hooks.
    copper = room.grad("kt_copper", COPPER, x2=1, y2=0)
    out.append(rect(200, 248, 340, 4, "#b08a3e"))
    for cx, r in ((232, 16), (318, 20), (512, 14)):
        out.append(f'<path d="M{cx} 252 v10" stroke="#2a2a2a" stroke-width="2"/><rect x="{cx-2}" y="260" width="4" height="16" fill="{copper}"/>'
                   f'<circle cx="{cx}" cy="{276 + r}" r="{r}" fill="{copper}"/>')
    # The S-hook the oven glove hangs from by its cuff loop.
    out.append(path("M372 250 v4 q4 0 4 4 q0 4 -4 4 v4", "none", 'stroke="#2a2a2a" stroke-width="2.2" stroke-linecap="round"')
               + ellipse(372, 250, 3, 2.4, "#b08a3e"))
    # The cauldron stands on the hot plate: its two lugs rise from the rim for the bail.
    out.append('<path d="M264 255.5 V262 M284 255.5 V262" stroke="#2a2a2e" stroke-width="1.8" stroke-linecap="round"/>')
    # Crocks and a clock on the mantel shelf.
    out += [f'<path d="M{x} 226 v-{h} q{w/2} -6 {w} 0 v{h} Z" fill="{c}"/>' for x, h, w, c in ((210, 22, 20, "#c8b890"), (484, 18, 22, "#6a7a8a"), (512, 26, 18, "#a86a3a"))]
    out.append('<rect x="352" y="190" width="36" height="36" rx="4" fill="#4a3020"/><circle cx="370" cy="206" r="12" fill="#f0e8d0"/>'
               '<path d="M370 206 V198 M370 206 L376 210" stroke="#2a1a10" stroke-width="1.6"/>')
    # On the hot plate: the copper kettle that was still warm.
    out += [path("M424 296 q-4 -26 22 -28 q26 2 22 28 Z", copper),
            path("M468 282 q12 -6 16 -16", "none", 'stroke="#b85a2a" stroke-width="4"'),
            path("M428 272 q18 -22 36 0", "none", 'stroke="#3a2a1a" stroke-width="3"')]
    # Bellows hanging at the alcove's side, the ladles and skimmer on their rack.
    out += [rect(547, 176, 2, 12, "#3a2a1a"), path("M541 188 q7 -6 14 0", "none", 'stroke="#6a3a1e" stroke-width="3"'),
            path("M548 190 q-14 12 -10 32 q4 8 10 8 q6 0 10 -8 q4 -20 -10 -32 Z", "#3a2216"),
            path("M548 193 q-10 10 -7 27 q3 6 7 6 q4 0 7 -6 q3 -17 -7 -27 Z", "#7a4a26"),
            path("M542 212 h12 M543 218 h10", "none", 'stroke="#2a180c" stroke-width="1.2"'),
            rect(546, 229, 4, 14, "#b08a3e", 'rx="1.5"'), '<circle cx="548" cy="203" r="2.4" fill="#d8b060"/>',
            rect(552, 250, 22, 3, "#3a2a1a")]
    out += [rect(x, 253, 2, 30, "#7a7a7a") + ellipse(x + 1, 287, 5, 4, "#8a8a8a") for x in (556, 566)]
    return "".join(out)


def hearth(room):
    """Before the range: fender, fire irons, coal scuttle, the rag rug with the cat asleep on it."""
    rug = room.grad("kt_rug", [(0, "#7a3a2a"), (0.5, "#a86a3a"), (1, "#5a3a4a")], x2=1, y2=0)
    out = [path("M250 446 H496 L520 478 H228 Z", rug),
           "".join(path(f"M{240 + i * 12} {452 + i * 2} H{506 - i * 4}", "none", 'stroke="#e8c890" stroke-width="1.5" opacity="0.35"') for i in range(0, 12, 4)),
           rect(216, 438, 306, 6, "#b08a3e", 'rx="2"'),
           # Poker and tongs against the range's end.
           rect(524, 372, 3, 66, "#3a3636"), rect(532, 378, 3, 60, "#3a3636"), '<circle cx="525.5" cy="370" r="4" fill="#b08a3e"/>',
           # The coal scuttle and the cat, curled up where the flags are warmest.
           path("M182 440 L176 414 Q191 408 206 414 L201 440 Z", "#1e1c1c"), path("M180 414 q11 -10 22 0", "none", 'stroke="#b08a3e" stroke-width="2"'),
           ellipse(300, 466, 30, 12, "#2a221c"), '<circle cx="276" cy="460" r="10" fill="#2a221c"/>',
           path("M268 453 l3 -8 l5 6 Z M280 451 l4 -8 l3 8 Z", "#2a221c"), path("M330 468 q14 6 4 12", "none", 'stroke="#2a221c" stroke-width="5"'),
           path("M286 458 q14 -8 30 -4", "none", 'stroke="#ffb060" stroke-width="2" opacity="0.5"'),
           # Its tabby stripes, the pink of its ears, a closed eye and a tucked paw, warm in the firelight.
           path("M292 458 q2 8 0 16 M304 456 q2 9 0 18 M316 458 q2 8 0 15", "none", 'stroke="#5a4230" stroke-width="2.5"'),
           path("M270 452 l2 -4 l2 3 Z M281 450 l2 -4 l1.5 4 Z", "#a86a5a"),
           path("M269 460 q3 2 6 0", "none", 'stroke="#c89a60" stroke-width="1.2"'),
           ellipse(284, 474, 6, 3, "#3a2e24"), path("M279 474 q5 3 10 0", "none", 'stroke="#ffb060" stroke-width="1" opacity="0.5"')]
    return "".join(out)


def window_and_sink(room):
    x, y, w, h = 596, 110, 120, 150
    view = (f'<circle cx="{x+84}" cy="{y+34}" r="14" fill="#f4ead0"/>'
            f'<path d="M{x} {y+h-30} Q{x+40} {y+h-50} {x+80} {y+h-36} T{x+w} {y+h-40} V{y+h} H{x} Z" fill="#0a1020"/>')
    stone = room.grad("kt_sink", [(0, "#c8c0b0"), (1, "#8a8478")])
    out = [kit.window(room, x, y, w, h, sky="night", frame="#3a4650", sill="#6a7480", cols=2, rows=3, view=view),
           rect(580, 300, 152, 40, stone, 'rx="3"'), rect(590, 300, 132, 10, "#5a5650"),
           '<path d="M656 300 V284 q0 -10 12 -10 h6" stroke="#8a8a8a" stroke-width="4" fill="none"/>',
           rect(592, 340, 10, 100, "#6a625a"), rect(710, 340, 10, 100, "#6a625a"),
           '<path d="M606 360 H706 V440 H606 Z" fill="#3a3430" opacity="0.6"/>',
           # Under the sink: the scrubbing board and a stone crock; a brush on the ledge.
           rect(614, 372, 30, 62, "#8a7450", 'rx="3"'),
           "".join(rect(618, yy, 22, 2, "#5a4a32") for yy in range(380, 428, 6)),
           path("M660 440 v-30 q14 -8 28 0 v30 Z", "#b8a888"), rect(594, 294, 22, 6, "#6a4a2a", 'rx="2"'),
           # A slatted draining board laid across the right of the sink, the pudding dish set on it.
           rect(668, 294, 62, 9, "#b8986a", 'rx="1.5"'), rect(668, 301, 62, 2, "#6a5234"),
           "".join(rect(x, 295, 1.5, 6, "#8a6e48") for x in range(674, 728, 7))]
    return "".join(out)


def dresser(room):
    """The oak dresser: shelves of blue-and-white plates over drawers and a cupboard."""
    oak = room.grad("kt_oak", [(0, "#8a5a30"), (1, "#4a2e16")])
    out = [rect(762, 100, 236, 262, "#3a2412"), rect(754, 90, 252, 14, oak, 'rx="2"'),
           rect(754, 100, 10, 262, oak), rect(994, 100, 10, 262, oak)]
    china = room.rgrad("kt_china", [(0, "#ffffff"), (0.55, "#e8eef6"), (0.62, "#3a5a9a"), (0.75, "#e8eef6"), (0.9, "#3a5a9a"), (1, "#2a3a6a")])
    for sy in (176, 262):
        out.append(rect(764, sy, 230, 8, oak))
        out.append(rect(764, sy - 6, 230, 3, "#6a4424"))
        out += [f'<circle cx="{x}" cy="{sy - 26}" r="22" fill="{china}"/>' for x in (790, 842, 970)]
    # Cups hanging from hooks under the top shelf, and a row of spice tins.
    out += [path(f"M{x + 10} 184 v3 q0 3 -3 3", "none", 'stroke="#b08a3e" stroke-width="1.6" stroke-linecap="round"')
            + path(f"M{x + 12} 191 q5 1 4 5 q-1 3 -4 3", "none", 'stroke="#e8eef6" stroke-width="2"')
            + path(f"M{x} 190 h14 v10 q-7 6 -14 0 Z", "#e8eef6") + rect(x, 192, 14, 2, "#3a5a9a") for x in (906, 930)]
    out += [rect(x, 240, 14, 22, c, 'rx="2"') for x, c in ((886, "#6a2a1a"), (902, "#2a4a3a"), (918, "#6a5a2a"))]
    # The lowest shelf: the coffee mill and the crystal wireless set the cook listens to.
    out += [rect(770, 326, 36, 22, "#5a3a1e", 'rx="2"'), rect(774, 330, 16, 10, "#1e140c"), '<circle cx="798" cy="336" r="4" fill="#b08a3e"/>',
            # A linen tea towel hung from a brass rail under the shelf, pale against the dark oak
            # behind the headphones; its blue bands sit high, clear of the ear cups.
            rect(900, 271, 58, 3, "#b08a3e", 'rx="1"'), path("M903 274 H955 L953 344 H905 Z", "#e4dccc"),
            path("M903 274 H955 L954 283 H904 Z", "#d2c8b4"), rect(904, 287, 50, 3, "#3a5a9a"), rect(904, 293, 50, 1.5, "#3a5a9a"),
            crystal_set(room)]
    out += [rect(764, 348, 230, 8, oak), rect(748, 356, 264, 12, oak, 'rx="2"'), rect(756, 368, 248, 100, "#5a3a1e")]
    out += [rect(766, 374, 110, 24, "none", 'stroke="#2e1c0c" stroke-width="2"'), rect(884, 374, 110, 24, "none", 'stroke="#2e1c0c" stroke-width="2"'),
            rect(766, 406, 110, 58, "none", 'stroke="#2e1c0c" stroke-width="2"'), rect(884, 406, 110, 58, "none", 'stroke="#2e1c0c" stroke-width="2"'),
            '<circle cx="821" cy="386" r="3" fill="#d8b060"/><circle cx="939" cy="386" r="3" fill="#d8b060"/>']
    # Copper jelly moulds along the top, catching the last of the firelight.
    copper = room.grad("kt_copper", COPPER, x2=1, y2=0)
    out += [path(f"M{x} 90 q0 -18 14 -20 q14 2 14 20 Z", copper) for x in (776, 820)]
    # The scales on the counter's end with their weights.
    out += [rect(960, 340, 30, 8, "#b08a3e"), path("M966 340 q9 -14 18 0", "none", 'stroke="#b08a3e" stroke-width="3"')]
    return "".join(out)


def crystal_set(room):
    """The cook's crystal wireless on the dresser's lowest shelf: a walnut box with an
    ebonite top, a copper tuning coil, the cat's-whisker detector and brass terminals; the
    headphones' cord runs to it."""
    walnut = room.grad("kt_walnut", [(0, "#8a5a32"), (1, "#3e2412")])
    coil = room.grad("kt_coil", [(0, "#7a3a14"), (0.45, "#e89a5a"), (1, "#6a3010")], x2=1, y2=0)
    return (rect(856, 324, 56, 24, walnut, 'rx="2"') + rect(856, 324, 56, 2, "#b07a44")
            + rect(854, 320, 60, 5, "#141414", 'rx="1"')
            # the tuning coil with its slider
            + rect(860, 300, 16, 20, coil, 'rx="1"') + "".join(rect(860, y, 16, 0.8, "#4a1e08") for y in range(302, 320, 3))
            + rect(858, 298, 20, 3, "#b08a3e") + rect(866, 295, 4, 4, "#141414")
            # the cat's whisker over its crystal in a little glass cup
            + rect(884, 312, 10, 8, "#c8d8e0", 'opacity="0.7" rx="1"') + rect(886, 316, 6, 4, "#5a5a60")
            + path("M896 312 L890 306 L884 314", "none", 'stroke="#b08a3e" stroke-width="1.3"')
            # terminals, the tuning dial, and the cord from the headphones
            + '<circle cx="902" cy="318" r="2.5" fill="#d8b060"/><circle cx="908" cy="318" r="2.5" fill="#d8b060"/>'
            + '<circle cx="884" cy="336" r="6" fill="#1a1a1a"/><path d="M884 336 L887 332" stroke="#d8b060" stroke-width="1.5"/>'
            + path("M846 344 Q850 350 856 346 Q862 342 866 336", "none", 'stroke="#2a2a2a" stroke-width="1.6"'))


def table(room):
    """The scrubbed deal table, a late supper's crumbs on it: the mixing bowl,
    a pestle and mortar, a chamberstick whose candle burnt down."""
    top = room.grad("kt_deal", [(0, DEAL), (1, DEAL_SHADE)])
    bowl = room.grad("kt_bowl", [(0, "#e8dcc4"), (1, "#a88a60")], x2=1, y2=0)
    return (f'<path d="M400 384 H720 L734 400 H386 Z" fill="{top}"/>' + rect(386, 400, 348, 12, "#8a7450")
            + "".join(rect(x, 412, 14, 62, "#7a6444") for x in (398, 706))
            + rect(420, 412, 280, 6, "#6a5438") + ellipse(600, 392, 24, 4, "#e8e0d0")
            + path("M574 374 Q578 392 600 392 Q622 392 626 374 Z", bowl) + ellipse(600, 374, 26, 5, "#c8b490")
            + ellipse(600, 374, 22, 3.5, "#f0e0b0") + path("M604 374 l-18 -20", "none", 'stroke="#8a6a3a" stroke-width="3" stroke-linecap="round"')
            + ellipse(585, 353, 3, 4.5, "#8a6a3a")
            + path("M410 392 q2 -12 12 -12 q10 0 12 12 Z", "#7a7a70") + rect(424, 366, 4, 18, "#5a5a50", 'transform="rotate(20 426 375)"')
            + ellipse(706, 392, 10, 3, "#b08a3e") + rect(703, 382, 6, 9, "#f0e8d0"))


WHIP_HOOK = (112, 178)  # on the back door's upper rail


def walls_extras(room):
    """Round the walls: the back door and its peg rail with an apron, the salt box, onions and
    herbs, the bell board, the almanac, and a lantern put out."""
    out = ['<path d="M44 440 V140 H164 V440 Z" fill="#3a2a1e"/>'
           + "".join(f'<path d="M{x} 140 V440" stroke="#1e140c" stroke-width="2"/>' for x in (74, 104, 134))
           + '<path d="M44 240 H164 M44 340 H164" stroke="#1e140c" stroke-width="6"/><circle cx="152" cy="300" r="5" fill="#b08a3e"/>']
    # The peg rail beside the door, its peg empty; the carter's whip hangs from a hook on the door.
    out.append(rect(172, 166, 40, 8, "#5a3a1e", 'rx="2"') + rect(196, 168, 7, 9, "#3a2414", 'rx="2"') + ellipse(199.5, 177, 4.5, 3.5, "#6a4a2a"))
    out.append(ellipse(WHIP_HOOK[0], WHIP_HOOK[1] + 2, 5, 3, "#000", 'fill-opacity="0.4"')
               + path(f"M{WHIP_HOOK[0] - 3} {WHIP_HOOK[1] - 8} h6 v6 q0 6 -5 6", "none", 'stroke="#8a8a8a" stroke-width="2.2"')
               + f'<circle cx="{WHIP_HOOK[0]}" cy="{WHIP_HOOK[1] - 8}" r="2.2" fill="#6a6a6a"/>')
    # The apron's peg sits low enough that the whip's lash falls clear above it.
    out.append('<g transform="translate(0 26)">' + rect(166, 226, 30, 6, "#5a3a1e", 'rx="2"') + rect(178, 228, 6, 8, "#3a2414", 'rx="2"')
               + path("M172 236 h18 l6 64 q-15 6 -30 0 Z", "#d8d0bc") + path("M172 240 q9 8 18 0", "none", 'stroke="#8a8070" stroke-width="1.5"') + "</g>")
    out.append('<path d="M176 100 h18 v26 h-18 Z" fill="#8a6a4a"/><path d="M176 100 l9 -8 l9 8" fill="#6a4a2a"/>')
    out.append('<path d="M560 80 V150" stroke="#8a6a3a" stroke-width="2"/>'
               + "".join(f'<circle cx="{560 + (i % 2) * 6 - 3}" cy="{96 + i * 10}" r="6" fill="#c89a5a"/>' for i in range(5)))
    out.append('<path d="M740 80 V130 M730 80 V124 M750 80 V120" stroke="#5a7a3a" stroke-width="4"/>')
    # The bell board: one bell for each room upstairs.
    out.append(rect(20, 84, 148, 40, "#4a3020", 'rx="3"') + "".join(
        f'<path d="M{x} 96 q6 0 6 10 h-12 q0 -10 6 -10 Z" fill="#b08a3e"/>' for x in range(36, 160, 20)))
    # The almanac pinned up by the window, and a lantern put out for the night.
    out.append(rect(560, 186, 30, 40, "#d8ccb0") + rect(564, 192, 22, 2, "#6a4a2a") + rect(564, 198, 22, 14, "#8a6a4a", 'opacity="0.5"'))
    out.append(rect(735, 112, 10, 6, "#2a2420", 'rx="1"') + path("M740 118 V130 q0 4 3 4", "none", 'stroke="#2a2420" stroke-width="2.2"'))
    out.append(kit.lantern(room, 740, 170, 40, flame="#4a3a2a").replace("url(#kit_lantern_glass)", "#5a5040"))
    return "".join(out)


def shadows(room):
    """Contact and cast shadows, all thrown away from the firebox."""
    def cast(x0, x1, base, length, opacity=0.4):
        dx = (x0 + x1) / 2 - FIRE_X
        return kit.cast_shadow(room, x0, x1, base, dx * length / (abs(dx) + 120), length, opacity)
    return (cast(386, 734, 474, 24, 0.4) + cast(756, 1004, 468, 30, 0.5) + cast(592, 720, 440, 18, 0.35)
            + kit.floor_shadow(300, 478, 32, 4, 0.35))


def light(room):
    """Only the range gives light: low, red-orange, strongest on the brick, the table and the
    flags before it; the dresser end falls into the dark."""
    dark = room.grad("kt_far", [(0, "#06040a", 0), (0.5, "#06040a", 0.1), (1, "#06040a", 0.55)], x2=1, y2=0)
    return (kit.glow(room, FIRE_X, 380, 520, 320, FIRE, 0.62)
            + kit.glow(room, FIRE_X, FIRE_Y, 130, 80, "#ffb040", 0.55)
            + kit.glow(room, FIRE_X, 470, 260, 50, "#ffa040", 0.45, id_="kt_floorlight")
            + kit.beam(room, (600, 262), (712, 262), (760, 340), (640, 340), "#a8b8e0", 0.1)
            + rect(0, 0, 1024, 617.2, dark)
            + kit.shade(room, "#06040a", 0.8, cx=0.36, cy=0.6)
            # The side of each piece that faces the fire catches it.
            + rect(754, 100, 4, 262, "#ffa050", 'opacity="0.35"') + rect(580, 300, 3, 40, "#ffa050", 'opacity="0.4"')
            + path("M386 384 H734 L734 400 H386 Z", room.grad("kt_tablelight", [(0, "#ffb060", 0.26), (0.45, "#ffb060", 0.12), (1, "#ffb060", 0)], x2=1, y2=0)))


def log_end(cx, cy, r):
    """The sawn end of a log: dark bark round pale wood and its growth rings."""
    return (ellipse(cx, cy, r, fmt(r * 0.9), "#3a2616") + ellipse(cx, cy, fmt(r * 0.78), fmt(r * 0.7), "#c8a070")
            + f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * 0.48)}" ry="{fmt(r * 0.42)}" fill="none" stroke="#8a6440" stroke-width="0.9"/>'
            + f'<ellipse cx="{fmt(cx + 0.5)}" cy="{fmt(cy + 0.4)}" rx="{fmt(r * 0.22)}" ry="{fmt(r * 0.18)}" fill="none" stroke="#8a6440" stroke-width="0.8"/>')


def front_props(room):
    """The near plane, drawn into the picture: a crate of potatoes, the stool by the dresser."""
    # A dark blue rag in the kindling basket, pulled open on what it hid.
    cloth = path("M866 430 Q864 414 878 410 Q896 404 914 410 Q928 414 924 430 Z", "#1e2a44") + path(
        "M874 416 q10 -6 22 -2 M904 410 q10 2 14 10", "none", 'stroke="#3a4a6a" stroke-width="2"')
    crate = room.grad("kt_crate", [(0, "#8a6a40"), (1, "#4a3420")])
    out = [cloth, rect(540, 470, 120, 42, crate, 'rx="2"'), rect(540, 482, 120, 3, "#2e1e10"), rect(540, 496, 120, 3, "#2e1e10")]
    out += [path(f"M{550 + i * 17} {470 - (i % 2) * 3} q2 -9 10 -8 q9 2 6 9 q-6 5 -16 -1 Z", "#6a4a2a") for i in range(6)]
    out += [rect(860, 470, 70, 10, "#6a4a2a", 'rx="3"'), rect(866, 480, 8, 32, "#4a3420"), rect(916, 480, 8, 32, "#4a3420")]
    # A log box by the hearth, nearest of all, and the edge of a rag mat before the dresser.
    logs = room.grad("kt_logbox", [(0, "#6a4a2a"), (1, "#2e1e10")])
    out += [rect(176, 482, 92, 34, logs, 'rx="2"'), rect(176, 482, 92, 4, "#8a6a40")]
    out += [log_end(x, 478, 9) for x in (192, 212, 232, 252)] + [log_end(x, 465, 8) for x in (202, 222, 242)]
    out.append(path("M672 492 H856 L868 517 H660 Z", "#5a3a3a") + path("M668 498 H860", "none", 'stroke="#a86a4a" stroke-width="2" stroke-dasharray="6 4"'))
    return "".join(out)


# --- foreground pieces ------------------------------------------------------------


def pitcher(room):
    stone = room.grad("kt_pitcher", [(0, "#e8dcc4"), (1, "#a08a66")], x2=1, y2=0)
    return (f'<path d="M8 66 Q0 36 10 20 L8 6 H36 L34 20 Q44 36 36 66 Z" fill="{stone}"/>'
            '<path d="M36 24 q12 6 4 24 l-4 4" stroke="#a08a66" stroke-width="4" fill="none"/><path d="M8 16 H36" stroke="#6a4a2a" stroke-width="3"/>')


def bottle(room):
    """The stoneware ginger-beer bottle the rose was put in."""
    stone = room.grad("kt_bottle", [(0, "#6a5a44"), (0.4, "#c8b490"), (1, "#5a4a34")], x2=1, y2=0)
    return (f'<path d="M9 4 h8 v6 q9 4 9 14 v8 h-26 v-8 q0 -10 9 -14 Z" fill="{stone}"/>'
            '<path d="M0 20 h26" stroke="#6a4424" stroke-width="3"/>')


def egg_cup(room):
    """A china egg cup on the table, blue-banded, the breakfast egg put ready in it."""
    china = room.grad("kt_eggcup", [(0, "#f4f0e8"), (0.5, "#d8d4cc"), (1, "#8a8a88")], x2=1, y2=0)
    return (f'<path d="M1 0 H19 Q19 7 12 9 V11 H8 V9 Q1 7 1 0 Z" fill="{china}"/>'
            + rect(1.5, 2, 17, 2, "#3a5a8a", 'opacity="0.8"')
            + ellipse(10, 12.5, 7, 1.8, china) + ellipse(10, 0, 9, 1.4, "#e8e4dc"))


def sack(room):
    cloth = room.grad("kt_sack", [(0, "#d8c8a0"), (1, "#8a7a58")])
    return (f'<path d="M6 96 Q0 50 12 26 Q20 10 46 8 Q74 10 80 30 Q92 56 86 96 Q46 104 6 96 Z" fill="{cloth}"/>'
            '<path d="M20 20 Q44 30 70 18" stroke="#5a4a32" stroke-width="3" fill="none"/>'
            '<path d="M46 80 V50 M46 60 l-8 -10 M46 60 l8 -10 M46 70 l-8 -10 M46 70 l8 -10" stroke="#5a4a32" stroke-width="2.5" fill="none"/>')


def chair(room):
    """A ladder-back chair pushed back from the table, seen from behind: its rush seat
    beyond the slats, the front legs under it."""
    wood = room.grad("kt_chair", [(0, "#a87a48"), (1, "#4a3420")], x2=1, y2=0)
    rush = room.grad("kt_rush", [(0, "#8a7a48"), (1, "#c8b070")])
    weave = "".join(f'<path d="M{x} 80 L{48 + (x - 48) * 0.78} 64" stroke="#6a5a30" stroke-width="1" opacity="0.7"/>' for x in range(12, 90, 8))
    return (rect(20, 84, 7, 44, "#4a3420", 'rx="2"') + rect(69, 84, 7, 44, "#4a3420", 'rx="2"')
            + rect(22, 110, 52, 4, "#5a4028")
            + f'<path d="M2 80 L12 62 H84 L94 80 Z" fill="{rush}"/>' + weave
            + f'<rect x="4" y="0" width="10" height="140" rx="3" fill="{wood}"/><rect x="82" y="0" width="10" height="140" rx="3" fill="{wood}"/>'
            + "".join(f'<rect x="14" y="{y}" width="68" height="8" rx="2" fill="{wood}"/>' for y in (6, 30, 50))
            + f'<rect x="0" y="78" width="96" height="10" rx="3" fill="{wood}"/>')


def basket(room):
    return ('<path d="M4 30 H76 L68 70 H12 Z" fill="#8a6a3a"/>' + "".join(f'<path d="M6 {y} H74" stroke="#4a3418" stroke-width="1.5"/>' for y in range(36, 70, 6))
            # Rope grips at the two ends, so nothing arches over what lies in it.
            + '<path d="M2 34 q-6 6 2 12 M78 34 q6 6 -2 12" stroke="#6a4a24" stroke-width="3" fill="none"/>'
            # Kindling for the morning fire, split sticks at either end; the gap between them is
            # where something was hidden in a dark cloth.
            + "".join(f'<path d="M{x} 32 l{d} -16" stroke="#6a4a2a" stroke-width="5" stroke-linecap="round"/>' for x, d in ((8, -6), (14, -3), (66, 3), (72, 6))))


def churn(room):
    """The butter churn in the near corner, its dasher standing up out of the lid."""
    staves = room.grad("kt_churn", [(0, "#3a2414"), (0.35, "#9a6a3a"), (1, "#2a180a")], x2=1, y2=0)
    return (f'<path d="M10 130 L16 30 H64 L70 130 Z" fill="{staves}"/>'
            + "".join(rect(12 + (i * 0.6), y, 56 - i * 1.2, 5, "#2a2a2a") for i, y in ((0, 44), (6, 80), (10, 116)))
            + rect(12, 22, 56, 10, "#6a4424", 'rx="3"') + rect(37, 0, 6, 24, "#b08a5a"))


def ham(room):
    """A ham in its muslin, hung from the beam to keep."""
    cloth = room.grad("kt_ham", [(0, "#e8d4b0"), (0.35, "#c0a478"), (1, "#6a5234")], x2=1, y2=0)  # lit on the fire's side
    return (rect(23, 0, 2, 30, "#5a4a32") + f'<path d="M24 28 q-22 10 -20 44 q4 28 20 30 q16 -2 20 -30 q2 -34 -20 -44 Z" fill="{cloth}"/>'
            + path("M10 60 q14 6 28 0 M8 78 q16 6 32 0", "none", 'stroke="#8a7a5a" stroke-width="1.5"')
            # The string netting round it, and the knuckle of the bone at the top.
            + path("M12 44 L38 96 M36 44 L10 96 M6 64 L30 100 M42 64 L18 100", "none", 'stroke="#8a7a5a" stroke-width="1.2"')
            + path("M18 30 q6 -8 12 0 v6 h-12 Z", "#e8dcc4")
            # The muslin gathered and tied off at the bottom.
            + path("M18 98 q6 6 12 0 l-2 6 h-8 Z", "#a08a62"))


def main():
    room = kit.Room(9)
    room.back(walls(room), window_and_sink(room), range_(room), hearth(room))
    room.furniture(walls_extras(room), dresser(room), table(room), shadows(room))
    room.front(light(room), front_props(room))
    room.piece("pitcher", 48, 68, pitcher(room))
    room.piece("bottle", 26, 34, bottle(room))
    room.piece("sack", 92, 102, sack(room))
    room.piece("chair", 96, 142, chair(room))
    room.piece("basket", 80, 72, basket(room))
    room.piece("churn", 80, 132, churn(room))
    room.piece("ham", 48, 104, ham(room))
    room.piece("eggcup", 20, 14, egg_cup(room))
    # Faded shapes fade by fill or stroke, not as layers of their own: the same look, drawn faster.
    room.flatten_opacity()
    room.write()


if __name__ == "__main__":
    main()
