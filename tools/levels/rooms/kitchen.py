#!/usr/bin/env python3
"""Draws level 9's room, the kitchen of Bramble Manor at midnight: the range banked but
still glowing, copper pans on the rail, the dresser of blue-and-white china, the scrubbed
table where someone had a late supper. python3 tools/levels/rooms/kitchen.py"""
import kit
from kit import rect

FIRE = "#ff7a30"
DEAL, DEAL_SHADE = "#d8c29a", "#a88e66"
IRON, IRON_LIGHT = "#1e1c1c", "#4a4646"
COPPER = [(0, "#6a2a10"), (0.35, "#e8945a"), (0.6, "#b85a2a"), (1, "#5a200c")]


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
    # A rail under the mantel with copper pans on their hooks.
    copper = room.grad("kt_copper", COPPER, x2=1, y2=0)
    out.append(rect(200, 248, 340, 4, "#b08a3e"))
    for cx, r in ((232, 16), (318, 20), (460, 18), (512, 14)):
        out.append(f'<path d="M{cx} 252 v10" stroke="#2a2a2a" stroke-width="2"/><rect x="{cx-2}" y="260" width="4" height="16" fill="{copper}"/>'
                   f'<circle cx="{cx}" cy="{276 + r}" r="{r}" fill="{copper}"/>')
    # Crocks and a clock on the mantel shelf.
    out += [f'<path d="M{x} 226 v-{h} q{w/2} -6 {w} 0 v{h} Z" fill="{c}"/>' for x, h, w, c in ((210, 22, 20, "#c8b890"), (484, 18, 22, "#6a7a8a"), (512, 26, 18, "#a86a3a"))]
    out.append('<rect x="352" y="190" width="36" height="36" rx="4" fill="#4a3020"/><circle cx="370" cy="206" r="12" fill="#f0e8d0"/>'
               '<path d="M370 206 V198 M370 206 L376 210" stroke="#2a1a10" stroke-width="1.6"/>')
    return "".join(out)


def window_and_sink(room):
    x, y, w, h = 596, 110, 120, 150
    view = (f'<circle cx="{x+84}" cy="{y+34}" r="14" fill="#f4ead0"/>'
            f'<path d="M{x} {y+h-30} Q{x+40} {y+h-50} {x+80} {y+h-36} T{x+w} {y+h-40} V{y+h} H{x} Z" fill="#0a1020"/>')
    stone = room.grad("kt_sink", [(0, "#c8c0b0"), (1, "#8a8478")])
    return (kit.window(room, x, y, w, h, sky="night", frame="#3a4650", sill="#6a7480", cols=2, rows=3, view=view)
            + rect(580, 300, 152, 40, stone, 'rx="3"') + rect(590, 300, 132, 10, "#5a5650")
            + '<path d="M656 300 V284 q0 -10 12 -10 h6" stroke="#8a8a8a" stroke-width="4" fill="none"/>'
            + rect(592, 340, 10, 100, "#6a625a") + rect(710, 340, 10, 100, "#6a625a")
            + '<path d="M606 360 H706 V440 H606 Z" fill="#3a3430" opacity="0.6"/>')


def dresser(room):
    """The oak dresser: shelves of blue-and-white plates over drawers and a cupboard."""
    oak = room.grad("kt_oak", [(0, "#8a5a30"), (1, "#4a2e16")])
    out = [kit.floor_shadow(880, 474, 120, 8, 0.45),
           rect(762, 100, 236, 262, "#3a2412"), rect(754, 90, 252, 14, oak, 'rx="2"'),
           rect(754, 100, 10, 262, oak), rect(994, 100, 10, 262, oak)]
    china = room.rgrad("kt_china", [(0, "#ffffff"), (0.55, "#e8eef6"), (0.62, "#3a5a9a"), (0.75, "#e8eef6"), (0.9, "#3a5a9a"), (1, "#2a3a6a")])
    for sy in (176, 262):
        out.append(rect(764, sy, 230, 8, oak))
        out.append(rect(764, sy - 6, 230, 3, "#6a4424"))
        out += [f'<circle cx="{x}" cy="{sy - 26}" r="22" fill="{china}"/>' for x in (790, 842, 950)]
    out += [f'<path d="M{x} 348 v-18 q4 -6 12 -6 q8 0 12 6 v18 Z" fill="#e8eef6"/><path d="M{x} 336 h24" stroke="#3a5a9a" stroke-width="3"/>'
            for x in (776, 930)]  # jugs on the lowest shelf
    out += [rect(764, 348, 230, 8, oak), rect(748, 356, 264, 12, oak, 'rx="2"'), rect(756, 368, 248, 100, "#5a3a1e")]
    out += [rect(766, 374, 110, 24, "none", 'stroke="#2e1c0c" stroke-width="2"'), rect(884, 374, 110, 24, "none", 'stroke="#2e1c0c" stroke-width="2"'),
            rect(766, 406, 110, 58, "none", 'stroke="#2e1c0c" stroke-width="2"'), rect(884, 406, 110, 58, "none", 'stroke="#2e1c0c" stroke-width="2"'),
            '<circle cx="821" cy="386" r="3" fill="#d8b060"/><circle cx="939" cy="386" r="3" fill="#d8b060"/>']
    return "".join(out)


def table(room):
    """The scrubbed deal table, a late supper's crumbs on it."""
    top = room.grad("kt_deal", [(0, DEAL), (1, DEAL_SHADE)])
    return (kit.floor_shadow(560, 476, 180, 10, 0.45)
            + f'<path d="M400 384 H720 L734 400 H386 Z" fill="{top}"/>' + rect(386, 400, 348, 12, "#8a7450")
            + "".join(rect(x, 412, 14, 62, "#7a6444") for x in (398, 706))
            + rect(420, 412, 280, 6, "#6a5438") + '<ellipse cx="600" cy="392" rx="24" ry="4" fill="#e8e0d0"/>')


def extras(room):
    """Round the walls: the back door with its hooks, a salt box, strings of onions, a bread crock,
    a coal scuttle, a plate rack, hanging herbs, a bell board."""
    out = ['<path d="M44 440 V140 H164 V440 Z" fill="#3a2a1e"/>'
           + "".join(f'<path d="M{x} 140 V440" stroke="#1e140c" stroke-width="2"/>' for x in (74, 104, 134))
           + '<path d="M44 240 H164 M44 340 H164" stroke="#1e140c" stroke-width="6"/><circle cx="152" cy="300" r="5" fill="#b08a3e"/>',
           rect(180, 150, 4, 4, "#1e1e1e"), rect(942, 216, 4, 4, "#1e1e1e")]
    out.append('<path d="M176 120 h18 v26 h-18 Z" fill="#8a6a4a"/><path d="M176 120 l9 -8 l9 8" fill="#6a4a2a"/>')
    out.append('<path d="M560 80 V150" stroke="#8a6a3a" stroke-width="2"/>'
               + "".join(f'<circle cx="{560 + (i % 2) * 6 - 3}" cy="{96 + i * 10}" r="6" fill="#c89a5a"/>' for i in range(5)))
    out.append('<path d="M740 80 V130 M730 80 V124 M750 80 V120" stroke="#5a7a3a" stroke-width="4"/>')
    out.append(kit.floor_shadow(560, 500, 26, 4, 0.4))
    out.append('<path d="M180 440 L172 404 Q190 396 210 404 L204 440 Z" fill="#1e1c1c"/><path d="M176 404 q16 -14 30 0" stroke="#b08a3e" stroke-width="2" fill="none"/>')
    out.append(rect(560, 186, 30, 40, "#5a4a3a") + "".join(f'<circle cx="{575}" cy="{y}" r="3" fill="#b08a3e"/>' for y in (196, 208, 220)))
    return "".join(out)


def light(room):
    """Only the range gives light: low, red-orange, strongest on the table and the floor."""
    return (kit.glow(room, 370, 370, 480, 300, FIRE, 0.6)
            + kit.glow(room, 370, 366, 120, 70, "#ffb040", 0.5)
            + kit.shade(room, "#06040a", 0.8, cx=0.36, cy=0.6))


# --- foreground pieces ------------------------------------------------------------


def pitcher(room):
    stone = room.grad("kt_pitcher", [(0, "#e8dcc4"), (1, "#a08a66")], x2=1, y2=0)
    return (f'<path d="M8 66 Q0 36 10 20 L8 6 H36 L34 20 Q44 36 36 66 Z" fill="{stone}"/>'
            '<path d="M36 24 q12 6 4 24 l-4 4" stroke="#a08a66" stroke-width="4" fill="none"/><path d="M8 16 H36" stroke="#6a4a2a" stroke-width="3"/>')


def sack(room):
    cloth = room.grad("kt_sack", [(0, "#d8c8a0"), (1, "#8a7a58")])
    return (f'<path d="M6 96 Q0 50 12 26 Q20 10 46 8 Q74 10 80 30 Q92 56 86 96 Q46 104 6 96 Z" fill="{cloth}"/>'
            '<path d="M20 20 Q44 30 70 18" stroke="#5a4a32" stroke-width="3" fill="none"/>'
            '<path d="M46 80 V50 M46 60 l-8 -10 M46 60 l8 -10 M46 70 l-8 -10 M46 70 l8 -10" stroke="#5a4a32" stroke-width="2.5" fill="none"/>')


def chair(room):
    wood = room.grad("kt_chair", [(0, "#8a6a44"), (1, "#4a3420")], x2=1, y2=0)
    return (f'<rect x="4" y="0" width="10" height="140" rx="3" fill="{wood}"/><rect x="82" y="0" width="10" height="140" rx="3" fill="{wood}"/>'
            + "".join(f'<rect x="14" y="{y}" width="68" height="8" rx="2" fill="{wood}"/>' for y in (6, 30, 54))
            + f'<rect x="0" y="76" width="96" height="12" rx="3" fill="{wood}"/>')


def basket(room):
    return ('<path d="M4 30 H76 L68 70 H12 Z" fill="#8a6a3a"/>' + "".join(f'<path d="M6 {y} H74" stroke="#4a3418" stroke-width="1.5"/>' for y in range(36, 70, 6))
            + '<path d="M14 30 Q40 -8 66 30" stroke="#6a4a24" stroke-width="4" fill="none"/>'
            + "".join(f'<ellipse cx="{x}" cy="28" rx="9" ry="6" fill="#8a6a2a"/>' for x in (22, 40, 58)))


def main():
    room = kit.Room(9)
    room.back(walls(room), window_and_sink(room), range_(room))
    room.furniture(extras(room), dresser(room), table(room))
    room.front(light(room))
    room.piece("pitcher", 48, 68, pitcher(room))
    room.piece("sack", 92, 102, sack(room))
    room.piece("chair", 96, 142, chair(room))
    room.piece("basket", 80, 72, basket(room))
    room.write()


if __name__ == "__main__":
    main()
