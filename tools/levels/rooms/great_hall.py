#!/usr/bin/env python3
"""Draws level 6's room, the great hall of Bramble Manor on a grey winter morning: the cold
hearth with the empty sword brackets above it, the armour by the tall window, the
refectory table under the tapestry. The snow light from the window is the only light (the
torches and the candle ring were put out at dawn): it silvers the armour, lies across the
flags and throws every shadow toward the dim door end. python3 tools/levels/rooms/great_hall.py"""
import kit
from kit import fmt, rect

DAYLIGHT = "#dfe8f2"
OAK, OAK_DARK, OAK_LIGHT = "#5a3a22", "#2e1c10", "#8a623c"
STONE, MORTAR = "#a99c84", "#6c604e"


def roof(room):
    """The open timber roof: dark boarding, a tie beam and arched braces."""
    boards = room.grad("gh_roof", [(0, "#1a100a"), (1, "#3a2616")])
    out = [rect(0, 0, 1024, 78, boards)]
    out += [f'<path d="M{x} 0 V64" stroke="#120a06" stroke-width="3" opacity="0.6"/>' for x in range(20, 1024, 46)]
    out.append(rect(0, 60, 1024, 20, room.grad("gh_beam", [(0, OAK_LIGHT), (0.4, OAK), (1, OAK_DARK)])))
    for x in (150, 512, 874):
        out.append(f'<path d="M{x-110} 60 Q{x-40} 56 {x-16} 10 H{x+16} Q{x+40} 56 {x+110} 60 Z" fill="{OAK_DARK}" opacity="0.85"/>')
        out.append(rect(x - 14, 0, 28, 62, OAK))
    return "".join(out)


def window(room):
    """The tall mullioned window on the left, snow on the far lawn, its deep stone reveal."""
    x, y, w, h = 52, 100, 136, 252
    view = (f'<path d="M{x} {y+h-60} Q{x+50} {y+h-84} {x+90} {y+h-66} T{x+w} {y+h-70} V{y+h} H{x} Z" fill="#eef2f6"/>'
            f'<path d="M{x+20} {y+h-66} l10 -44 l10 44 Z M{x+96} {y+h-70} l8 -30 l8 30 Z" fill="#5a6670"/>'
            f'<path d="M{x} {y+h-30} H{x+w}" stroke="#c8d2da" stroke-width="8"/>')
    reveal = room.grad("gh_reveal", [(0, "#7a6e5c"), (1, "#c8bca4")], x2=1, y2=0)
    out = [f'<path d="M{x-26} {y+h+14} V{y-10} Q{x+w/2} {y-70} {x+w+26} {y-10} V{y+h+14} Z" fill="{reveal}"/>',
           f'<path d="M{x} {y+h} V{y+10} Q{x+w/2} {y-40} {x+w} {y+10} V{y+h} Z" fill="{room.grad("sky_overcast", kit.SKIES["overcast"])}"/>',
           kit.window(room, x, y + 10, w, h - 10, sky="day", frame="#3a3430", sill="#8a7e68", cols=3, rows=5, view=view)]
    # Leaded lights: a diamond lattice over the glass.
    room.define("gh_glass_clip", f'<clipPath id="gh_glass_clip"><rect x="{x}" y="{y + 10}" width="{w}" height="{h - 10}"/></clipPath>')
    out.append(f'<g stroke="#3a3430" stroke-width="0.8" opacity="0.45" clip-path="url(#gh_glass_clip)">'
               + "".join(f'<path d="M{x+i} {y+10} l{-h} {h}"/><path d="M{x+i-h} {y+10} l{h} {h}"/>' for i in range(0, w + h, 18))
               + "</g>")
    out.append(rect(x - 30, y + h - 4, w + 60, 30, "#8a7e68"))  # the window seat's stone base
    return "".join(out)


def hearth(room):
    """The stone chimney breast, its oak lintel, the cold grate and the empty sword brackets."""
    breast = room.grad("gh_breast", [(0, "#b8ac94"), (0.5, "#a49780"), (1, "#8a7e68")], x2=1, y2=0)
    soot = room.rgrad("gh_soot", [(0, "#1a1410", 0.55), (1, "#1a1410", 0)], cy=0.9)
    out = [rect(376, 78, 272, 362, breast),
           kit.stone_wall(384, 80, 640, 270, "#bcb098", "#8a7e68", seed=61, course=30),
           f'<ellipse cx="512" cy="250" rx="150" ry="120" fill="{soot}"/>']
    out.append(fowling_piece(room))
    # The stag's antlers above, on their oak shield-less plaque.
    out.append('<ellipse cx="512" cy="122" rx="22" ry="16" fill="#5a3a22"/>')
    for s in (-1, 1):
        out.append(f'<path d="M{512+s*10} 114 Q{512+s*40} 96 {512+s*62} 70 M{512+s*34} 100 Q{512+s*38} 86 {512+s*30} 76 '
                   f'M{512+s*50} 86 Q{512+s*62} 84 {512+s*74} 90 M{512+s*56} 78 Q{512+s*52} 70 {512+s*46} 66" '
                   f'stroke="#e8dcc0" stroke-width="5" fill="none" stroke-linecap="round"/>')
    # The lintel and the mantel shelf.
    lintel = room.grad("gh_lintel", [(0, OAK_LIGHT), (0.3, OAK), (1, OAK_DARK)])
    out += [rect(356, 266, 312, 10, OAK_LIGHT, 'rx="2"'), rect(362, 276, 300, 26, lintel),
            rect(362, 302, 300, 4, "#000", 'opacity="0.4"')]
    out += [f'<path d="M{x} 282 l6 8 l6 -8" stroke="{OAK_DARK}" stroke-width="2" fill="none"/>' for x in range(380, 650, 22)]
    # The opening, its jambs and the cold fire.
    out.append(rect(386, 306, 40, 134, "#9a8e76"))
    out.append(rect(598, 306, 40, 134, "#9a8e76"))
    out.append(f'<path d="M426 440 V306 H598 V440 Z" fill="{room.grad("gh_flue", [(0, "#0c0806"), (1, "#2a221c")])}"/>')
    out.append('<path d="M440 440 Q476 424 512 426 Q552 424 584 440 Z" fill="#6a645c"/>')  # the ash bed
    out.append(fire_basket(room))
    for ax in (440, 584):  # fire dogs
        out.append(f'<path d="M{ax-6} 440 V404 Q{ax} 394 {ax+6} 404 V440 M{ax-12} 440 H{ax+12}" stroke="#1e1e22" stroke-width="5" fill="none"/>')
        out.append(f'<circle cx="{ax}" cy="398" r="6" fill="#b08a3e"/>')
    out.append(rect(372, 438, 280, 12, "#c4b89e"))  # the hearthstone
    return "".join(out)


def fowling_piece(room):
    """The old fowling piece laid across two iron rests above the mantel: walnut stock,
    long steel barrel, brass butt plate, lock and bands."""
    walnut = room.grad("gh_walnut", [(0, "#8a5a32"), (0.5, "#5a3418"), (1, "#2e1a0c")])
    steel = room.grad("gh_barrel", [(0, "#9aa0a8"), (0.5, "#4a4e56"), (1, "#22252a")])
    gun = ('<g transform="translate(446 200) rotate(-7.4)">'
           '<path d="M0 -7 Q4 -8 10 -6 L42 -2.5 H128 V3 H46 L32 6 Q16 10 2 11 Q-2 3 0 -7 Z" '
           f'fill="{walnut}" stroke="#1a0e06" stroke-width="1"/>'
           f'<rect x="38" y="-5.5" width="104" height="3.6" rx="1.2" fill="{steel}"/>'
           '<path d="M40 -5 H140" stroke="#d8dce0" stroke-width="0.8" opacity="0.7"/>'
           '<path d="M50 1.4 H124" stroke="#3a2a1a" stroke-width="1.2"/>'
           '<rect x="-2" y="-7.5" width="3.5" height="19" rx="1" fill="#c8a048"/>'
           '<rect x="34" y="-2.5" width="13" height="5" rx="1.5" fill="#8a8e92"/>'
           '<path d="M38 -2.5 q-2 -6 3 -7 l1 2.5 q-2 1 -1 4.5 Z" fill="#2a2a2e"/>'
           '<path d="M38 4 q5 8 11 0" stroke="#c8a048" stroke-width="1.6" fill="none"/>'
           + "".join(f'<rect x="{x}" y="-6" width="2.5" height="9.5" fill="#c8a048"/>' for x in (82, 112))
           + '</g>')
    # Each rest: an iron rosette on the breast with a forked pin cupping the gun from below.
    rests = "".join(f'<circle cx="{bx}" cy="{by + 9}" r="5" fill="#2a2a2e"/><circle cx="{bx}" cy="{by + 9}" r="2" fill="#5a5a60"/>'
                    f'<path d="M{bx - 5} {by - 7} V{by + 1} Q{bx} {by + 6} {bx + 5} {by + 1} V{by - 7}" '
                    'stroke="#1e1e22" stroke-width="2.6" fill="none" stroke-linecap="round"/>'
                    for bx, by in ((472, 197), (556, 186)))
    shadow = '<path d="M448 212 L586 194 L586 198 L448 218 Z" fill="#000" opacity="0.18"/>'
    return shadow + gun + rests


def tapestry(room):
    """A hunting tapestry in faded greens behind the table."""
    x, y, w, h = 690, 96, 260, 226
    ground = room.grad("gh_tapestry", [(0, "#3e5a3c"), (0.6, "#4e6a44"), (1, "#2e4430")])
    out = [rect(x - 10, y - 10, w + 20, 8, "#3a2616", 'rx="3"'),
           rect(x, y, w, h, ground),
           rect(x + 8, y + 8, w - 16, h - 16, "none", 'stroke="#b89a5a" stroke-width="4" opacity="0.7"'),
           f'<path d="M{x+10} {y+h-40} Q{x+80} {y+h-70} {x+140} {y+h-46} T{x+w-10} {y+h-54} V{y+h-10} H{x+10} Z" fill="#2a3e2a"/>']
    for tx, ty, s in ((x + 50, y + 120, 1.2), (x + 200, y + 110, 1.0), (x + 130, y + 70, 0.8)):  # trees
        out.append(f'<circle cx="{tx}" cy="{ty}" r="{22*s}" fill="#6a8a4a" opacity="0.8"/>'
                   f'<rect x="{tx-3}" y="{ty+18*s}" width="6" height="{30*s}" fill="#5a4028"/>')
    # A stag in full leap and a hound running after it, woven in faded fawn and brown.
    out.append(stag(x + 150, y + 138) + hound_running(x + 52, y + 162))
    # Little flowers strewn in the meadow, and the weave's fine horizontal ribs.
    flowers = ((26, 196), (48, 206), (94, 200), (120, 212), (170, 204), (214, 198), (236, 210), (70, 214), (150, 214), (196, 212))
    out.append("".join(f'<circle cx="{x + fx}" cy="{y + fy}" r="2.2" fill="{c}" opacity="0.75"/>'
                       for (fx, fy), c in zip(flowers, ("#d8c890", "#c87a6a", "#e8e0c8") * 4)))
    out.append("".join(f'<path d="M{x + 4} {ry} H{x + w - 4}" stroke="#000" stroke-width="0.8" opacity="0.07"/>' for ry in range(y + 6, y + h, 5)))
    out.append("".join(f'<path d="M{fx} {y+h} v12" stroke="#b89a5a" stroke-width="3"/>' for fx in range(x + 6, x + w, 9)))
    return "".join(out)


def stag(x, y):
    """A stag leaping right, as woven: forelegs tucked, hind legs flung back, antlers up."""
    legs = (f'M{x + 52} {y + 18} L{x + 66} {y + 28} L{x + 72} {y + 24} M{x + 46} {y + 22} L{x + 60} {y + 36} '
            f'M{x + 4} {y + 20} L{x - 18} {y + 32} L{x - 24} {y + 38} M{x + 8} {y + 24} L{x - 10} {y + 40}')
    antlers = (f'M{x + 64} {y - 28} Q{x + 60} {y - 44} {x + 50} {y - 52} M{x + 58} {y - 40} l-8 -2 M{x + 54} {y - 48} l-2 -8 '
               f'M{x + 68} {y - 29} Q{x + 72} {y - 46} {x + 82} {y - 54} M{x + 74} {y - 42} l8 -4 M{x + 78} {y - 50} v-8')
    return (f'<path d="{legs}" stroke="#c8a06a" stroke-width="4" fill="none" stroke-linecap="round"/>'
            f'<path d="M{x - 8} {y + 18} Q{x - 4} {y + 2} {x + 18} {y} Q{x + 40} {y - 2} {x + 52} {y + 4} Q{x + 58} {y + 8} {x + 56} {y + 16} '
            f'Q{x + 48} {y + 28} {x + 22} {y + 28} Q{x} {y + 28} {x - 8} {y + 18} Z" fill="#c8a06a"/>'
            f'<path d="M{x + 46} {y + 6} Q{x + 54} {y - 12} {x + 62} {y - 20} L{x + 70} {y - 16} Q{x + 64} {y - 2} {x + 56} {y + 14} Z" fill="#c8a06a"/>'
            f'<path d="M{x + 60} {y - 22} Q{x + 68} {y - 28} {x + 76} {y - 24} L{x + 84} {y - 18} Q{x + 82} {y - 14} {x + 76} {y - 14} L{x + 66} {y - 12} Z" fill="#c8a06a"/>'
            f'<path d="M{x + 64} {y - 24} l-7 -5 l3 7 Z" fill="#a8804a"/>'
            f'<path d="{antlers}" stroke="#e0cc98" stroke-width="2.4" fill="none" stroke-linecap="round"/>'
            f'<path d="M{x - 8} {y + 14} l-6 -6" stroke="#e8dcc0" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M{x + 4} {y + 10} Q{x + 24} {y + 4} {x + 48} {y + 8}" stroke="#e8d4a8" stroke-width="1.5" fill="none" opacity="0.6"/>')


def hound_running(x, y):
    """A lean hound at full stretch, woven in brown."""
    legs = (f'M{x + 44} {y + 12} L{x + 58} {y + 20} M{x + 38} {y + 14} L{x + 48} {y + 26} '
            f'M{x + 6} {y + 12} L{x - 10} {y + 20} M{x + 10} {y + 14} L{x - 2} {y + 26}')
    return (f'<path d="{legs}" stroke="#8a6a44" stroke-width="3.5" fill="none" stroke-linecap="round"/>'
            f'<path d="M{x} {y + 8} Q{x + 6} {y - 2} {x + 26} {y - 2} Q{x + 42} {y - 2} {x + 50} {y + 2} Q{x + 50} {y + 12} {x + 36} {y + 14} '
            f'Q{x + 16} {y + 16} {x + 2} {y + 14} Z" fill="#8a6a44"/>'
            f'<path d="M{x + 46} {y} Q{x + 54} {y - 8} {x + 62} {y - 4} L{x + 72} {y + 2} Q{x + 68} {y + 6} {x + 60} {y + 6} L{x + 50} {y + 8} Z" fill="#8a6a44"/>'
            f'<path d="M{x + 54} {y - 4} l-5 7 l7 -2 Z" fill="#5e4630"/>'
            f'<path d="M{x} {y + 6} Q{x - 10} {y - 2} {x - 14} {y + 2}" stroke="#8a6a44" stroke-width="3" fill="none" stroke-linecap="round"/>')


def banners(room):
    out = []
    for bx, c in ((256, "#6b1a22"), (708 - 40, "#1e2e5a")):
        if bx > 600:
            continue
        out.append(rect(bx - 40, 88, 80, 4, "#2a1a10"))
        out.append(f'<path d="M{bx-34} 92 H{bx+34} V186 L{bx} 206 L{bx-34} 186 Z" fill="{c}"/>')
        out.append(f'<path d="M{bx} 110 l10 22 l-10 22 l-10 -22 Z" fill="#d8a848" opacity="0.8"/>')
    return "".join(out)


def armour(room):
    """A suit of armour on its plinth beside the window."""
    steel = room.grad("gh_steel", [(0, "#5a626a"), (0.35, "#e4e8ec"), (0.6, "#9aa2aa"), (1, "#4a5058")], x2=1, y2=0)
    cx = 268
    return (rect(cx - 40, 428, 80, 18, "#7a6e5c") + rect(cx - 44, 424, 88, 6, "#b0a48c")
            + f'<path d="M{cx-16} 150 Q{cx-18} 126 {cx} 124 Q{cx+18} 126 {cx+16} 150 L{cx+14} 168 H{cx-14} Z" fill="{steel}"/>'
            + rect(cx - 12, 146, 24, 3, "#1e2226") + f'<path d="M{cx} 124 q2 -14 16 -18 q-4 8 -10 12 q8 -4 14 -2 q-8 6 -18 10 Z" fill="#f0ece4" stroke="#9a948a" stroke-width="0.8"/>'
            + f'<path d="M{cx-30} 176 Q{cx} 166 {cx+30} 176 L{cx+24} 250 H{cx-24} Z" fill="{steel}"/>'
            + f'<path d="M{cx-44} 178 Q{cx-34} 170 {cx-28} 180 L{cx-34} 240 L{cx-44} 250 Z M{cx+44} 178 Q{cx+34} 170 {cx+28} 180 L{cx+34} 240 L{cx+44} 250 Z" fill="{steel}"/>'
            + f'<path d="M{cx-24} 250 H{cx+24} L{cx+26} 290 H{cx-26} Z" fill="{steel}"/>'
            + f'<path d="M{cx-22} 290 L{cx-20} 420 H{cx-6} L{cx-4} 290 Z M{cx+22} 290 L{cx+20} 420 H{cx+6} L{cx+4} 290 Z" fill="{steel}"/>'
            + f'<path d="M{cx-6} 424 H{cx-24} Q{cx-38} 422 {cx-40} 418 Q{cx-30} 412 {cx-20} 412 H{cx-6} Z M{cx+6} 424 H{cx+24} Q{cx+38} 422 {cx+40} 418 Q{cx+30} 412 {cx+20} 412 H{cx+6} Z" fill="#6a7078"/>'
            # knee cops with their fan plates, and the lames of the thighs and shins, so the legs read as plate
            + "".join(f'<ellipse cx="{fmt(cx + sx * 13)}" cy="352" rx="8" ry="7" fill="{steel}" stroke="#4a5058" stroke-width="1"/>'
                      f'<path d="M{fmt(cx + sx * 20)} 346 l{sx * 6} 6 l{-sx * 6} 6 Z" fill="#9aa2aa" stroke="#4a5058" stroke-width="0.8"/>'
                      f'<path d="M{fmt(cx + sx * 13 - 8)} 304 h16 M{fmt(cx + sx * 13 - 8)} 318 h16 M{fmt(cx + sx * 13 - 7)} 386 h14 M{fmt(cx + sx * 13 - 7)} 400 h14" stroke="#4a5058" stroke-width="1"/>'
                      for sx in (-1, 1))
            + f'<path d="M{cx-24} 262 H{cx+24} M{cx-25} 274 H{cx+25}" stroke="#4a5058" stroke-width="1.2"/>'
            + f'<path d="M{cx+40} 424 V120 M{cx+40} 120 l-6 -18 l6 -8 l6 8 Z" stroke="#4a3020" stroke-width="4" fill="#9aa2aa"/>'
            + f'<path d="M{cx+38} 114 L{cx+22} 106 Q{cx+14} 124 {cx+22} 142 L{cx+38} 134 Z" fill="#9aa2aa" stroke="#4a5058" stroke-width="1"/>'
            + f'<path d="M{cx+42} 118 l12 5 l-12 5 Z" fill="#9aa2aa" stroke="#4a5058" stroke-width="1"/>'
            + rect(cx + 37, 110, 6, 30, "#5a626a", 'rx="1"')
            + f'<circle cx="{cx+40}" cy="116" r="1.3" fill="#d8dce0"/><circle cx="{cx+40}" cy="134" r="1.3" fill="#d8dce0"/>'
            + "".join(f'<path d="M{fmt(cx + sx * 22)} 172 Q{fmt(cx + sx * 46)} 168 {fmt(cx + sx * 48)} 194 Q{fmt(cx + sx * 38)} 190 {fmt(cx + sx * 26)} 194 Z" '
                      f'fill="{steel}" stroke="#4a5058" stroke-width="1"/>'
                      f'<path d="M{fmt(cx + sx * 30)} 182 Q{fmt(cx + sx * 42)} 180 {fmt(cx + sx * 46)} 188" stroke="#4a5058" stroke-width="1" fill="none"/>'
                      f'<ellipse cx="{fmt(cx + sx * 38)}" cy="216" rx="8" ry="6" fill="{steel}" stroke="#4a5058" stroke-width="1"/>'
                      for sx in (-1, 1))
            + gauntlet(cx + 40, 254, steel) + gauntlet(cx - 40, 254, steel))


def gauntlet(x, y, steel):
    """A steel gauntlet closed in a fist, its cuff and the ridges of its fingers."""
    return (f'<path d="M{x-7} {y-12} H{x+7} L{x+8} {y} H{x-8} Z" fill="{steel}" stroke="#4a5058" stroke-width="1"/>'
            f'<rect x="{x-8}" y="{y}" width="16" height="14" rx="5" fill="{steel}" stroke="#4a5058" stroke-width="1"/>'
            f'<path d="M{x-8} {y+5} H{x+8} M{x-8} {y+9} H{x+8}" stroke="#4a5058" stroke-width="1"/>')


def table(room):
    """The long refectory table and its bench, with the pewter laid on it."""
    top = room.grad("gh_tabletop", [(0, OAK_LIGHT), (1, OAK)])
    out = [kit.floor_shadow(826, 472, 190, 10, 0.4),
           rect(644, 392, 360, 12, top, 'rx="2"'), rect(650, 404, 348, 16, OAK_DARK)]
    for lx in (668, 812, 960):
        out.append(f'<path d="M{lx} 420 h22 l-4 16 q10 10 0 20 l4 14 h-22 l4 -14 q-10 -10 0 -20 Z" fill="{OAK}"/>')
    pewter = room.grad("gh_pewter", [(0, "#5a5e62"), (0.4, "#c8ccd0"), (1, "#6a6e72")], x2=1, y2=0)
    out.append(f'<ellipse cx="930" cy="390" rx="20" ry="4" fill="{pewter}"/>')
    # the broad pewter platter the oyster was served on, wider than the jug
    out.append(f'<ellipse cx="714" cy="392" rx="30" ry="5" fill="{pewter}"/>'
               '<ellipse cx="714" cy="391" rx="22" ry="3" fill="none" stroke="#7a7e82" stroke-width="1"/>')
    out.append(sword_belt())
    out.append(f'<path d="M838 392 v-8 q-10 -4 -10 -14 h6 q2 8 8 8 v-26 h4 v26 q6 0 8 -8 h6 q0 10 -10 14 v8 Z" fill="{pewter}"/>')  # candelabrum
    out += [unlit_candle(cx, 344, 22, holder=pewter) for cx in (832, 848)]
    # a round loaf on its bread board, its crust slashed across and floured
    out.append(rect(948, 388, 56, 4, "#8a5a30", 'rx="1.5"')
               + '<path d="M954 389 q6 -16 24 -16 q18 0 20 16 Z" fill="#dca466"/>'
               + '<path d="M962 382 q4 -5 8 -7 M972 384 q4 -6 9 -8 M983 385 q3 -5 7 -7" stroke="#7a4a1e" stroke-width="1.6" fill="none" stroke-linecap="round"/>'
               + '<path d="M960 380 q8 -8 18 -8" stroke="#f0d8a8" stroke-width="2" fill="none" stroke-opacity="0.7" stroke-linecap="round"/>')
    # The bench before the table.
    out += [rect(660, 440, 320, 10, top, 'rx="2"'), rect(666, 450, 308, 6, OAK_DARK),
            rect(676, 456, 10, 36, OAK), rect(954, 456, 10, 36, OAK)]
    return "".join(out)


def sword_belt():
    """The sword belt laid on the table's near end: its strap runs on from the buckle in a loose
    loop, and its tip hangs over the edge."""
    leather, stitch = "#7a4a24", "#d8a868"
    strap = "M686 384 Q708 380 726 386 Q738 391 722 392 Q700 392 712 387 Q722 383 740 384"
    return (f'<path d="{strap}" stroke="{leather}" stroke-width="5" fill="none" stroke-linejoin="round"/>'
            f'<path d="{strap}" stroke="{stitch}" stroke-width="0.6" stroke-dasharray="2 2" fill="none"/>'
            # the tip over the front edge, seen full width as it falls
            f'<path d="M724 392 Q727 396 727 404 V418 Q727 422 724 424 Q721 422 721 418 V404 Q721 396 724 392 Z" fill="{leather}"/>'
            + "".join(f'<circle cx="724" cy="{y}" r="1" fill="#2a1a10"/>' for y in (406, 412)))


def hamper(room):
    """A lidded wicker hamper set down by the door, its lid pushed back (a foreground piece)."""
    weave = room.grad("gh_hamper", [(0, "#b08850"), (1, "#5e4020")])
    return (kit.floor_shadow(44, 58, 44, 4, 0.5)
            + f'<path d="M4 14 H84 L80 58 H8 Z" fill="{weave}"/>'
            + "".join(f'<path d="M{x} 15 L{x + (44 - x) * 0.09:.1f} 57" stroke="#4a3016" stroke-width="1.3"/>' for x in range(10, 84, 7))
            + "".join(f'<path d="M6 {y} H82" stroke="#4a3016" stroke-width="1.6" opacity="0.8"/>' for y in (26, 38, 50))
            + '<path d="M2 14 H86" stroke="#c8a068" stroke-width="4" stroke-linecap="round"/>'
            + '<path d="M30 14 q14 -12 28 0" stroke="#6a4a24" stroke-width="3" fill="none"/>'
            + rect(40, 20, 8, 8, "#2a2a2e", 'rx="1"'))


def unlit_candle(cx, base_y, height=18, holder="#1e1e22"):
    """A candle put out: its holder, the stub and a black wick."""
    return (f'<path d="M{cx-7} {base_y} q0 -6 7 -7 q7 1 7 7 Z" fill="{holder}"/>'
            + rect(cx - 3, base_y - height, 6, height - 6, "#e8e0cc", 'rx="1"')
            + rect(cx - 0.6, base_y - height - 4, 1.2, 4, "#1a1a1a"))


def fire_basket(room):
    """Last night's fire burnt out in its iron basket: split logs with pale cut ends, grey ash
    among them."""
    bark = room.grad("gh_bark", [(0, "#6a4628"), (1, "#2e1c10")])
    out = ['<path d="M462 408 H562 L556 432 H468 Z" fill="#1e1e22"/>',
           "".join(f'<path d="M{x} 408 V432" stroke="#3a3a40" stroke-width="2.5"/>' for x in range(472, 556, 12)),
           '<path d="M466 432 L460 440 M558 432 L564 440" stroke="#1e1e22" stroke-width="5" stroke-linecap="round"/>']
    # Three logs, two below and one across them, their ends toward us.
    for cx, cy, w in ((488, 400, 46), (534, 400, 46), (512, 386, 52)):
        out.append(rect(cx - w / 2, cy - 8, w, 16, bark, 'rx="8"'))
        out.append(f'<ellipse cx="{cx + w / 2 - 4}" cy="{cy}" rx="6" ry="8" fill="#c89a60"/>'
                   f'<ellipse cx="{cx + w / 2 - 4}" cy="{cy}" rx="3" ry="4.5" fill="none" stroke="#8a5a30" stroke-width="1"/>'
                   f'<path d="M{cx - w / 2 + 6} {cy - 3} H{cx + w / 2 - 12}" stroke="#1a100a" stroke-width="1.5" opacity="0.6"/>')
    out += [f'<ellipse cx="{x}" cy="{y}" rx="5" ry="2.5" fill="#8a8478" opacity="0.85"/>'  # white ash, long cold
            for x, y in ((498, 410), (522, 412), (544, 409), (510, 394))]
    return "".join(out)


def side_pieces(room):
    """Props round the walls: the window seat's cushions, a coffer, wall torches, a lantern."""
    out = [rect(28, 352, 184, 18, "#8a7e68"),
           f'<path d="M40 352 q4 -14 34 -14 h60 q30 0 32 14 Z" fill="#3e5a3c"/>']
    # An iron-bound coffer against the wall left of the hearth.
    out += [kit.floor_shadow(338, 448, 44, 5, 0.4), rect(300, 396, 76, 50, OAK, 'rx="3"'),
            f'<path d="M300 402 Q338 380 376 402 Z" fill="{OAK_LIGHT}"/>',
            rect(312, 396, 6, 50, "#2a2a2e"), rect(358, 396, 6, 50, "#2a2a2e"), rect(334, 412, 8, 10, "#b08a3e"),
            '<circle cx="338" cy="416" r="1.6" fill="#1a100a"/><path d="M338 416 v4" stroke="#1a100a" stroke-width="1.4"/>']
    # Torches in iron sconces either side of the breast, burnt out at dawn.
    out += [wall_torch(tx) for tx in (352, 672)]
    # A lantern hung on the right wall, and a pair of antlers over the door.
    out.append(kit.wall_nail(986, 119, r=3) + '<ellipse cx="986" cy="128" rx="3" ry="6" fill="none" stroke="#2a2a2e" stroke-width="2"/>'
               '<path d="M986 134 v8 M980 142 h12" stroke="#2a2a2e" stroke-width="2"/>'
               '<path d="M972 142 h24 l-4 34 h-16 Z" fill="#2a2a2e"/><rect x="978" y="146" width="12" height="24" fill="#6a6458" opacity="0.7"/>')
    # Bellows hung by a leather loop from the brass hook on the left jamb, in the window's light;
    # books on the window seat.
    out.append(f'<path d="M400 336 q-14 20 0 44 h10 q14 -24 0 -44 Z" fill="{OAK}"/><path d="M405 380 v18" stroke="#2a2a2e" stroke-width="3"/>'
               '<path d="M403 337 Q401 326 405 324 Q409 326 407 337" stroke="#4a2a14" stroke-width="1.6" fill="none"/>')
    # The shield hangs by its leather strap from an iron nail on a rosette, like the gun's rests,
    # on the dark oak board it came down from the hall's old screen with.
    out.append(f'<path d="M374 152 Q410 142 446 152 V236 Q410 248 374 236 Z" fill="{OAK_DARK}"/>'
               f'<path d="M376 153 Q410 144 444 153" stroke="{OAK_LIGHT}" stroke-width="1.5" fill="none"/>')
    out.append('<path d="M410 160 L391 186 M410 160 L429 186" stroke="#4a2a14" stroke-width="3" stroke-linecap="round"/>'
               '<circle cx="410" cy="160" r="5" fill="#2a2a2e"/><circle cx="410" cy="160" r="2" fill="#5a5a60"/>')
    out += [rect(180 + i * 8, 352 - 10 - i * 2, 7, 10 + i * 2, c) for i, c in enumerate(("#6a1a1a", "#1e3a2a", "#5a4020"))]
    # An iron ring of candles hung over the table.
    out.append('<path d="M820 62 V108 M820 84 L780 116 M820 84 L860 116" stroke="#1e1e22" stroke-width="2"/>'
               '<ellipse cx="820" cy="118" rx="44" ry="8" fill="none" stroke="#1e1e22" stroke-width="4"/>')
    out += [unlit_candle(x, 116) for x in (782, 806, 834, 858)]
    # Riding boots left by the door.
    out += [f'<path d="M{x} 396 h14 v34 h10 q4 0 4 8 h-28 Z" fill="#1e140e"/>' for x in (930, 948)]
    # The oak door at the far right.
    out.append(f'<path d="M956 440 V270 Q986 236 1024 240 V440 Z" fill="{OAK_DARK}"/>'
               + "".join(f'<path d="M{x} 440 V262" stroke="#1a100a" stroke-width="2"/>' for x in (974, 994, 1014))
               + '<circle cx="966" cy="360" r="4" fill="#b08a3e"/>' + rect(962, 368, 8, 14, "#2a2a2e", 'rx="2"')
               # iron strap hinges
               + "".join(f'<path d="M1024 {y} H980" stroke="#1e1e22" stroke-width="5"/>' for y in (290, 410))
)
    return "".join(out)


def wall_torch(tx):
    """A spent torch in a wall sconce: an iron plate and bracket, a ring round the wooden
    stave, its charred head, and the soot it left on the stones above."""
    iron = "#26262a"
    return (f'<ellipse cx="{tx}" cy="166" rx="11" ry="20" fill="#1a1a1e" opacity="0.22"/>'
            + rect(tx - 5, 200, 10, 30, iron, 'rx="2"')
            + f'<circle cx="{tx}" cy="204" r="1.3" fill="#6a6a70"/><circle cx="{tx}" cy="226" r="1.3" fill="#6a6a70"/>'
            f'<path d="M{tx} 222 Q{tx + 12} 220 {tx + 10} 206" stroke="{iron}" stroke-width="3" fill="none"/>'
            f'<path d="M{tx + 6} 234 L{tx + 11} 190" stroke="#6a4424" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M{tx + 7} 232 L{tx + 11} 196" stroke="#9a6a3a" stroke-width="1.4" opacity="0.7"/>'
            f'<ellipse cx="{tx + 10}" cy="206" rx="6" ry="2.6" fill="none" stroke="{iron}" stroke-width="2.4"/>'
            f'<path d="M{tx + 4} 192 Q{tx + 2} 178 {tx + 11} 172 Q{tx + 20} 178 {tx + 18} 192 Q{tx + 11} 196 {tx + 4} 192 Z" fill="#2a1e16"/>'
            f'<path d="M{tx + 5} 186 Q{tx + 11} 189 {tx + 17} 186 M{tx + 6} 180 Q{tx + 11} 183 {tx + 16} 180" '
            'stroke="#5a4634" stroke-width="1.4" fill="none"/>'
            f'<path d="M{tx + 9} 174 q3 -3 2 -6" stroke="#7a7070" stroke-width="1" fill="none" opacity="0.5"/>')


def casement_latch():
    """The casement's plain iron latch on the mullion: a slim bar turning on a rivet, its end
    turned down for the thumb, the pink ribbon the bow is tied on knotted round the bar."""
    iron, edge = "#2a2624", "#7a7672"
    return ('<circle cx="141" cy="258" r="3.2" fill="{0}" stroke="{1}" stroke-width="0.8"/>'
            '<path d="M141 258 H158" stroke="{0}" stroke-width="3" stroke-linecap="round"/>'
            '<path d="M141 257 H157" stroke="{1}" stroke-width="0.8" opacity="0.7"/>'
            '<path d="M158 258 v3.5" stroke="{0}" stroke-width="3" stroke-linecap="round"/>'
            # the ribbon: a turn round the bar, then two ends falling to the bow's knot
            '<path d="M146 255 q4 -2 8 0 q0 5 -4 5 q-4 0 -4 -5 Z" stroke="#c06a80" stroke-width="2.2" fill="none"/>'
            '<path d="M149 260 Q147 277 149 294 M151 260 Q153 277 151 294" stroke="#c06a80" stroke-width="2.4" '
            'fill="none" stroke-linecap="round"/>').format(iron, edge)


def holly_sprig(room):
    """A sprig from the mantel's holly tucked up against the memento mori's stand (a foreground piece)."""
    leaf = "M0 0 L3 -3.4 L5 -2.4 L7 -4.4 L9 -2.4 L11 -3.4 L14 0 L11 3.4 L9 2.4 L7 4.4 L5 2.4 L3 3.4 Z"
    leaves = ((480, 266, -150, "#2a5a2a"), (486, 262, -30, "#24502a"), (484, 254, -115, "#30642e"),
              (488, 250, -55, "#2a5a2a"), (488, 244, -95, "#346a32"))
    out = ['<path d="M476 270 Q484 258 490 240" stroke="#3a2a1a" stroke-width="1.6" fill="none"/>']
    out += [f'<path d="{leaf}" transform="translate({x} {y}) rotate({a}) scale(1.2)" fill="{c}"/>' for x, y, a, c in leaves]
    out += [f'<circle cx="{x}" cy="{y}" r="2.4" fill="#c0202a"/>' for x, y in ((484, 256), (488, 259), (483, 261))]
    out.append('<circle cx="483.3" cy="255.3" r="0.8" fill="#fff" opacity="0.6"/>')
    return "".join(out)


def hall_extras(room):
    """The hall's smaller things: pewter chargers and a holly garland on the mantel, the fire
    irons, a sheepskin before the hearth, the sword belt on the bench, a stool, the hound's bowl."""
    pewter = room.grad("gh_pewter", [(0, "#5a5e62"), (0.4, "#c8ccd0"), (1, "#6a6e72")], x2=1, y2=0)
    out = [f'<circle cx="{x}" cy="250" r="14" fill="{pewter}"/><circle cx="{x}" cy="250" r="9" fill="#000" opacity="0.15"/>'
           f'<circle cx="{x}" cy="250" r="13" fill="none" stroke="#e8ecf0" stroke-width="1" opacity="0.5"/>'
           f'<path d="M{x - 8} 266 L{x} 258 L{x + 8} 266" stroke="#1e1e22" stroke-width="2" fill="none"/>'
           for x in (378, 648)]
    # The memento mori's ebony stand, and the arched black oak board stood behind it.
    out.append('<path d="M474 258 V222 Q502 196 530 222 V258 Z" fill="#2a1c14"/>'
               '<path d="M478 256 V224 Q502 202 526 224 V256" stroke="#8a6a3a" stroke-width="1.4" fill="none"/>'
               + rect(480, 256, 44, 10, "#241812", 'rx="1"') + rect(480, 256, 44, 2, "#6a5038"))
    # A little bronze jewel stand on the mantel, its crossbar holding the locket's chain by both ends.
    out.append('<ellipse cx="614" cy="267" rx="9" ry="2.5" fill="#3a2a16"/>' + rect(612.5, 238, 3, 29, "#5a3e1c")
               + '<path d="M599 238 H629" stroke="#5a3e1c" stroke-width="2.6" stroke-linecap="round"/>'
               '<path d="M600 237.2 H628" stroke="#a8844a" stroke-width="0.8" opacity="0.8"/>'
               '<circle cx="598.5" cy="238" r="2.2" fill="#7a5a2a"/><circle cx="629.5" cy="238" r="2.2" fill="#7a5a2a"/>')
    # Holly along the mantel's edge, for the winter.
    out.append("".join(f'<path d="M{x} 268 q6 -8 12 0 q-6 8 -12 0 Z" fill="#2a5a2a"/>' for x in range(362, 660, 18))
               + "".join(f'<circle cx="{x}" cy="270" r="2.2" fill="#c0202a"/>' for x in range(374, 660, 36)))
    # Fire irons on their stand by the right jamb.
    out.append(rect(652, 436, 18, 4, "#1e1e22") + rect(659, 366, 3, 70, "#1e1e22")
               + "".join(rect(x, 372, 2.5, 64, "#2a2a2e") for x in (654, 666)) + '<circle cx="660.5" cy="364" r="4" fill="#b08a3e"/>')
    # The sheepskin before the hearth.
    out.append('<path d="M440 452 q-10 8 0 16 q40 10 80 6 q40 6 70 -4 q10 -8 0 -16 q-70 -8 -150 -2 Z" fill="#e8e0cc"/>'
               '<path d="M452 460 q30 4 60 0 q30 4 60 -2" stroke="#c8bca4" stroke-width="2" fill="none"/>')
    # The bell pull by the tapestry, gauntlets left on the bench, the fire bucket of sand.
    out.append('<path d="M682 80 V290" stroke="#6b1a22" stroke-width="4"/><path d="M677 290 h10 l-2 16 h-6 Z" fill="#d8a848"/>'
               '<path d="M668 436 q4 -10 14 -8 l4 8 Z M686 436 q4 -10 14 -8 l4 8 Z" fill="#5a626a"/>'
               '<path d="M548 472 l-4 -26 h30 l-4 26 Z" fill="#6a3a1e"/><path d="M546 452 h28" stroke="#1e1e22" stroke-width="2.5"/>')
    # A stool by the hearth and the hound's water bowl.
    out.append(rect(600, 438, 40, 8, OAK_LIGHT, 'rx="3"') + rect(604, 446, 6, 26, OAK) + rect(630, 446, 6, 26, OAK)
               + '<ellipse cx="620" cy="496" rx="16" ry="5" fill="#8a8e92"/><ellipse cx="620" cy="494" rx="12" ry="3" fill="#4a5a6a"/>')
    return "".join(out)


def shadows(room):
    """The window is low on the left: shadows run to the right across the flags."""
    def cast(x0, x1, base, length, opacity=0.35):
        return kit.cast_shadow(room, x0, x1, base, 1.4 * length, 12, opacity)
    return (cast(228, 308, 446, 70, 0.4) + cast(300, 376, 446, 50) + cast(644, 1004, 470, 30, 0.3) + cast(660, 980, 492, 20, 0.3)
            + cast(372, 652, 450, 40, 0.25))


def floor(room):
    out = [kit.flagstones(440, "#857862", "#4e4436", seed=66)]
    runner = room.grad("gh_runner", [(0, "#7a5420"), (1, "#a87a34")])
    out.append(kit.rug(452, 617.2, (330, 700), (250, 800), runner, "#e0c078", "#5a2a14"))
    return "".join(out)


def light(room):
    """Grey morning light falls in from the window, silvers the armour's near side and lies
    across the flags toward the hearth; the door end of the hall stays dim."""
    # Past the hearth the dim deepens in a foreground piece (door_end_dusk), so the things on
    # the table and the wall there lie in the same shade as the hall around them.
    dim = room.grad("gh_dim", [(0, "#0a0a14", 0), (0.45, "#0a0a14", 0.08), (1, "#0a0a14", 0.4)], x2=1, y2=0)
    return (kit.beam(room, (60, 360), (196, 360), (700, 617.2), (330, 617.2), DAYLIGHT, 0.3)
            + floor_lattice(room)
            + kit.glow(room, 120, 240, 360, 280, DAYLIGHT, 0.36)
            + '<path d="M238 176 Q250 168 262 170 L258 250 H244 Z M246 290 L250 420 H256 L256 290 Z" fill="#ffffff" opacity="0.22"/>'
            + rect(0, 0, 1024, 617.2, dim)
            + kit.shade(room, "#0a0a14", 0.62, cx=0.18, cy=0.45))


DUSK_X = 640  # where the door end's dusk begins


def door_end_dusk(room):
    """The dim door end of the hall, away from the window, laid over everything that stands there."""
    # The plan marks it untappable, so a tap goes through the dusk to what lies in it.
    fill = room.grad("gh_door_end_dusk", [(0, "#0a0a14", 0), (0.25, "#0a0a14", 0.25), (1, "#0a0a14", 0.25)],
                     x2=1, y2=0)
    return rect(0, 0, kit.W - DUSK_X, kit.H, fill)


def floor_lattice(room):
    """The leaded panes' diamonds thrown long across the flags, inside the window's light."""
    pts = "60,360 196,360 700,617.2 330,617.2"
    room.define("gh_lattice_clip", f'<clipPath id="gh_lattice_clip"><polygon points="{pts}"/></clipPath>')
    lines = "".join(f'<path d="M{x} 360 l160 257 M{x} 360 l-40 257"/>' for x in range(40, 720, 26))
    return f'<g stroke="#2a2e3a" stroke-width="1.6" opacity="0.14" clip-path="url(#gh_lattice_clip)">{lines}</g>'


# --- foreground pieces ------------------------------------------------------------


def chair(room):
    """A high-backed carved chair in the near left corner, seen from behind."""
    wood = room.grad("gh_chair", [(0, OAK_LIGHT), (0.5, OAK), (1, OAK_DARK)], x2=1, y2=0)
    return (f'<rect x="8" y="8" width="12" height="168" rx="3" fill="{wood}"/><rect x="92" y="8" width="12" height="168" rx="3" fill="{wood}"/>'
            f'<circle cx="14" cy="8" r="8" fill="{OAK_LIGHT}"/><circle cx="98" cy="8" r="8" fill="{OAK_LIGHT}"/>'
            f'<path d="M20 22 Q56 8 92 22 V118 H20 Z" fill="#6b1a22"/>'
            f'<path d="M28 30 Q56 18 84 30 V110 H28 Z" fill="none" stroke="#d8a848" stroke-width="2" opacity="0.7"/>'
            + "".join(f'<circle cx="{x}" cy="114" r="2" fill="#d8a848"/>' for x in range(26, 90, 8))
            + f'<rect x="4" y="118" width="104" height="14" rx="3" fill="{OAK}"/>'
            f'<rect x="20" y="132" width="72" height="8" fill="{OAK_DARK}"/>'
            f'<rect x="20" y="154" width="72" height="6" fill="{OAK_DARK}"/>')


def log_basket(room):
    logs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#8a5a30"/><circle cx="{x}" cy="{y}" r="{r*0.6}" fill="none" stroke="#c89a60" stroke-width="1.5"/>'
                   for x, y, r in ((20, 18, 12), (44, 14, 13), (68, 20, 11), (32, 34, 11), (58, 34, 12)))
    return (logs + f'<path d="M2 34 H86 L78 80 H10 Z" fill="{room.grad("gh_wicker", [(0, "#a07840"), (1, "#5a3e1e")])}"/>'
            + "".join(f'<path d="M4 {y} H84" stroke="#3e2a12" stroke-width="1.5" opacity="0.7"/>' for y in range(42, 80, 7)))


def flagon(room):
    pewter = room.grad("gh_pewter", [(0, "#5a5e62"), (0.4, "#c8ccd0"), (1, "#6a6e72")], x2=1, y2=0)
    return (f'<path d="M8 58 L12 14 Q20 6 28 14 L32 58 Z" fill="{pewter}"/>'
            f'<path d="M6 12 H34 L30 4 H12 Z" fill="{pewter}"/>'
            f'<path d="M32 20 q12 4 8 22 l-6 4" stroke="#7a7e82" stroke-width="4" fill="none"/>')


def cloak(room):
    """A riding cloak flung over the bench end."""
    wool = room.grad("gh_cloak", [(0, "#2a3a5a"), (1, "#141e30")])
    fold = room.grad("gh_cloak_fold", [(0, "#3a4e74"), (0.5, "#1e2a44"), (1, "#0e1624")], x2=1, y2=0)
    return (f'<path d="M2 8 Q30 -4 68 6 Q74 28 70 50 Q72 64 66 76 Q58 70 50 78 Q42 70 34 79 Q24 70 16 78 Q8 72 2 78 Q-2 42 2 8 Z" fill="{wool}"/>'
            # deep folds falling from where it lies over the bench, each with a lit ridge
            + "".join(f'<path d="M{x} 10 Q{x + 6} 40 {x - 2} 76 Q{x + 8} 70 {x + 12} 77 Q{x + 14} 40 {x + 8} 9 Z" fill="{fold}" opacity="0.9"/>'
                      for x in (8, 30, 50))
            + '<path d="M14 12 Q22 42 16 74 M36 10 Q42 42 38 76 M56 10 Q60 40 58 74" stroke="#5a6e94" stroke-width="1.2" fill="none" opacity="0.7"/>'
            # a corner flung back, showing the red lining
            + '<path d="M50 78 Q58 62 70 58 Q72 68 66 76 Q58 70 50 78 Z" fill="#8a1a22"/>'
            # the fur-trimmed edge folded back over the top, the hood slumped on the bench, the clasp and its chain
            + '<path d="M0 8 Q30 -4 70 6 Q72 12 68 14 Q32 6 2 16 Z" fill="#8a7a62"/>'
            + '<path d="M4 10 Q2 -2 16 -4 Q30 -4 32 6 Q20 12 4 10 Z" fill="#22304c"/>'
            + '<path d="M8 6 Q14 -1 26 2" stroke="#5a6e94" stroke-width="1.2" fill="none" opacity="0.7"/>'
            + '<path d="M44 12 Q52 18 60 10" stroke="#c8a048" stroke-width="1" fill="none"/>'
            + '<circle cx="44" cy="12" r="2.4" fill="#c8a048" stroke="#5a4020" stroke-width="0.8"/>'
            + '<circle cx="60" cy="10" r="3" fill="#c8a048" stroke="#5a4020" stroke-width="0.8"/>')


def hound(room):
    """The wolfhound asleep on the flags in front, his back to us."""
    coat = room.grad("gh_hound", [(0, "#c4b08c"), (0.6, "#8e7a5c"), (1, "#5e4e3a")])
    dark = "#4a3c2c"
    return (kit.floor_shadow(76, 55, 74, 4, 0.45)
            # The tail laid along the flags, then the long back and the haunch.
            + f'<path d="M14 52 Q2 50 4 40" stroke="{dark}" stroke-width="5" fill="none" stroke-linecap="round"/>'
            + f'<path d="M10 54 Q6 30 28 20 Q60 10 96 18 Q112 22 116 40 L112 56 Z" fill="{coat}"/>'
            + f'<path d="M16 54 Q14 32 36 30 Q54 32 54 54 Z" fill="{dark}" fill-opacity="0.35"/>'
            # The forelegs stretched out toward the hearth, the head laid on them.
            + f'<path d="M96 50 H142 Q148 52 144 56 H96 Z" fill="#7a684e"/>'
            + f'<path d="M104 40 Q106 24 120 24 Q132 24 138 34 L148 42 Q150 48 144 49 L120 50 Q106 50 104 40 Z" fill="{coat}"/>'
            + '<ellipse cx="147" cy="45" rx="3" ry="2.5" fill="#1a1410"/>'
            + f'<path d="M114 28 Q106 30 104 42 Q112 40 116 32 Z" fill="{dark}"/>'  # the ear folded back
            + '<path d="M126 34 q4 2 8 0" stroke="#1a1410" stroke-width="1.5" fill="none"/>'  # the eye, shut
            # A rough coat.
            + "".join(f'<path d="M{x} {y} q3 -4 6 -2" stroke="#e0d0b0" stroke-width="1.2" fill="none" opacity="0.6"/>'
                      for x, y in ((30, 26), (46, 20), (62, 18), (78, 20), (92, 24), (40, 36), (70, 30), (118, 28)))
            + f'<path d="M60 54 Q58 44 66 42" stroke="{dark}" stroke-width="2" fill="none" opacity="0.6"/>')


def main():
    room = kit.Room(6)
    room.back(kit.stone_wall(0, 70, 1024, 444, STONE, MORTAR, seed=6), roof(room), floor(room), window(room),
              tapestry(room), banners(room), hearth(room))
    room.furniture(shadows(room), side_pieces(room), hall_extras(room), armour(room), table(room))
    # the latch stands dark against the bright panes, so it is laid over the window's glow
    room.front(light(room), casement_latch())
    room.piece("chair", 112, 176, chair(room))
    room.piece("logs", 88, 82, log_basket(room))
    room.piece("flagon", 44, 60, flagon(room))
    room.piece("cloak", 76, 80, cloak(room))
    room.piece("hound", 150, 58, hound(room))
    room.piece("hamper", 88, 62, hamper(room))
    room.piece("door_end_dusk", kit.W - DUSK_X, kit.H, door_end_dusk(room))
    room.piece("sprig", 36, 40, f'<g transform="translate(-468 -234)">{holly_sprig(room)}</g>')
    # Faded shapes fade by fill or stroke, not as layers of their own: the same look, drawn faster.
    room.flatten_opacity()
    room.write()


if __name__ == "__main__":
    main()
