"""The level map: the mansion cut open like a doll's house, its rooms on the floors where
the story puts them (the attic under the roof, bedrooms upstairs, the greenhouse beside the
house, the kitchen, cellar and secret passage below ground), a path of small lamps from
each room to the one it opens, the room plaques, the locks and the mini game's garden door.

    python3 tools/art/map.py    (writes assets/art/map/ and assets/screens/04_map.json)
"""
import json
import os

from common import *
from house import FLOORS, GREENHOUSE, ORDER_OF_PLAY, PASSAGE, room_names

W, H = 1024, 600
PITCH, LEFT = 110, 30  # a room's width on the plan, the house's left wall
BAND = 108  # a floor's height
FLOOR_TOPS = {"Attic": 52, "First floor": 160, "Ground floor": 268, "Below stairs": 380}
GROUND_LINE = 376
HOUSE_RIGHT = LEFT + 7 * PITCH  # 800: the greenhouse stands beyond it
PLAQUE_W, PLAQUE_H = 100, 60
PLAQUE_DY, SCORE_DY = 44, 90  # from a floor's top to a plaque's centre / its best's centre

HOME = (56, 556)
MINI_DOOR = (967, 338)
MINI_SIZE = (100, 67)


def room_centres():
    """Room number -> (x, y) of its plaque's centre, in game units."""
    return {room: (LEFT + PITCH * (col + 0.5), FLOOR_TOPS[floor] + PLAQUE_DY)
            for floor, rooms in FLOORS for room, col in rooms}


def room_cells():
    """(room, x, floor top) of every room's cell."""
    return [(room, LEFT + PITCH * col, FLOOR_TOPS[floor]) for floor, rooms in FLOORS for room, col in rooms]


def score_centre(room):
    x, y = room_centres()[room]
    return x, y - PLAQUE_DY + SCORE_DY


# --- pieces ---------------------------------------------------------------------------


def plaque(lit):
    """A room's door plaque: an arched brass frame. Lit: the room can be entered (warm
    oxblood enamel); unlit: its first look (dark walnut)."""
    w, h = PLAQUE_W, PLAQUE_H
    defs = brass_gradient("rim")
    if lit:
        defs += radial("face", [(0, "#a8424a"), (0.6, OXBLOOD), (1, OXBLOOD_DEEP)], cy=0.3, r=0.8)
    else:
        defs += radial("face", [(0, WALNUT_LIGHT), (0.6, WALNUT), (1, WALNUT_DEEP)], cy=0.3, r=0.8)
    defs += drop_shadow("shadow", dy=2.5, blur=1.8, opacity=0.65)
    defs += blur("glow", 2.5)

    def arch(x, y, w2, h2, r):
        # Flat bottom, rounded shoulders and a shallow arch on top.
        return (
            f"M{fmt(x)},{fmt(y + h2)} V{fmt(y + 14)} Q{fmt(x)},{fmt(y + 6)} {fmt(x + r)},{fmt(y + 5)} "
            f"Q{fmt(x + w2 / 2)},{fmt(y - 4)} {fmt(x + w2 - r)},{fmt(y + 5)} Q{fmt(x + w2)},{fmt(y + 6)} {fmt(x + w2)},{fmt(y + 14)} "
            f"V{fmt(y + h2)}Z"
        )

    body = ""
    if lit:
        body += f'<path d="{arch(4, 6, w - 8, h - 12, 10)}" fill="none" stroke="{AMBER_GLOW}" stroke-width="3" opacity="0.6" filter="url(#glow)"/>\n'
    body += f'<path d="{arch(4, 6, w - 8, h - 12, 10)}" fill="url(#rim)" filter="url(#shadow)"/>\n'
    body += f'<path d="{arch(8, 10, w - 16, h - 20, 8)}" fill="url(#face)"/>\n'
    body += f'<path d="{arch(11.5, 13.5, w - 23, h - 27, 6)}" fill="none" stroke="{BRASS_LIGHT if lit else BRASS}" stroke-opacity="0.6" stroke-width="0.9"/>\n'
    # Screw heads.
    for sx in (15, w - 15):
        body += circle(sx, h - 13, 1.7, f'fill="{BRASS_LIGHT}" stroke="{BRASS_DEEP}" stroke-width="0.5"')
    return svg(w, h, body, defs)


def lock():
    """A locked room: a veil that dims the whole plaque, and the padlock at its right."""
    w, h = PLAQUE_W, PLAQUE_H
    defs = brass_gradient("body", vertical=False)
    defs += linear("shackle", [(0, "#d9dde2"), (0.5, "#8d949c"), (1, "#4a5058")], x2=1, y2=0)
    defs += drop_shadow("shadow", dy=2, blur=1.3, opacity=0.7)
    body = rrect(3, 4, w - 6, h - 6, 10, 'fill="#07090e" opacity="0.62"')
    body += f'<g transform="translate({w - 27} -1) scale(0.72)"><g filter="url(#shadow)">\n'
    body += '<path d="M9.5,21 V13 A8.5,8.5 0 0 1 26.5,13 V21" fill="none" stroke="url(#shackle)" stroke-width="4.5"/>\n'
    body += rrect(4, 19, 28, 22, 4.5, 'fill="url(#body)"')
    body += "</g>\n"
    body += rrect(4.6, 19.6, 26.8, 20.8, 4, f'fill="none" stroke="{BRASS_SHINE}" stroke-opacity="0.6" stroke-width="0.8"')
    body += f'<path d="M18,25.5 a3.2,3.2 0 0 1 1.8,5.8 L21,36 H15 L16.2,31.3 A3.2,3.2 0 0 1 18,25.5Z" fill="{WALNUT_DEEP}"/></g>\n'
    return svg(w, h, body, defs)


def next_marker():
    """The next room to play: a warm halo round its plaque and a small lantern above it."""
    w, h = PLAQUE_W + 28, PLAQUE_H + 28
    defs = radial("halo", [(0.55, AMBER_GLOW, 0.85), (0.8, AMBER, 0.35), (1, AMBER, 0)], r=0.5)
    defs += blur("soft", 3)
    body = f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#halo)"/>\n'
    body += rrect(10, 12, w - 20, h - 22, 14, f'fill="none" stroke="{AMBER_GLOW}" stroke-width="3" filter="url(#soft)"')
    return svg(w, h, body, defs)


def garden_door(open_):
    """The mini game's door in the garden wall: twin doors (spot the difference) under a
    stone arch; open, they stand ajar on warm light; closed, they are shut and chained."""
    w, h = 120, 80
    defs = linear("stone", [(0, "#8a8077"), (1, "#4d453f")])
    defs += linear("wood", [(0, WALNUT_LIGHT), (1, WALNUT_DEEP)], x2=1, y2=0)
    defs += linear("woodR", [(0, WALNUT_DEEP), (1, WALNUT_LIGHT)], x2=1, y2=0)
    defs += radial("light", [(0, "#fff0c0"), (0.5, AMBER), (1, "#a8581a")], cy=0.7, r=0.7)
    defs += radial("spill", [(0, AMBER_GLOW, 0.7), (1, AMBER_GLOW, 0)], cy=0.2, r=0.6)
    defs += drop_shadow("shadow", dy=2, blur=1.5, opacity=0.6)
    cx = w / 2
    # Hedges either side.
    body = ""
    for hx in (16, w - 16):
        body += f'<ellipse cx="{hx}" cy="66" rx="17" ry="14" fill="#1f3322"/>\n'
        body += f'<ellipse cx="{hx - 3}" cy="61" rx="11" ry="8" fill="#2e4a30" opacity="0.8"/>\n'
    arch_d = f"M{cx - 34},78 V30 A34,30 0 0 1 {cx + 34},30 V78Z"
    inner_d = f"M{cx - 26},78 V32 A26,23 0 0 1 {cx + 26},32 V78Z"
    body += f'<path d="{arch_d}" fill="url(#stone)" filter="url(#shadow)"/>\n'
    # Voussoirs of the arch.
    for i in range(9):
        a = 180 + i * 22.5
        x1, y1 = cx + 26 * math.cos(math.radians(a)), 32 + 23 * math.sin(math.radians(a))
        x2, y2 = cx + 34 * math.cos(math.radians(a)), 30 + 30 * math.sin(math.radians(a))
        body += f'<path d="M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}" stroke="#3a332e" stroke-width="0.8"/>\n'
    if open_:
        body += f'<path d="{inner_d}" fill="url(#light)"/>\n'
        # Leaves swung inward: narrow, foreshortened.
        body += f'<path d="M{cx - 26},78 V32 Q{cx - 22},20 {cx - 14},16 V74Z" fill="url(#wood)"/>\n'
        body += f'<path d="M{cx + 26},78 V32 Q{cx + 22},20 {cx + 14},16 V74Z" fill="url(#woodR)"/>\n'
        body += f'<ellipse cx="{cx}" cy="79" rx="40" ry="6" fill="url(#spill)"/>\n'
        # Two tiny picture frames inside, one a mirror of the other.
        for fx in (cx - 8, cx + 2):
            body += rrect(fx, 44, 7, 9, 0.8, f'fill="{PAPER}" stroke="{BRASS_DEEP}" stroke-width="1"')
    else:
        body += f'<path d="{inner_d}" fill="url(#wood)"/>\n'
        body += f'<path d="M{cx},78 V10" stroke="{WALNUT_DEEP}" stroke-width="1.5"/>\n'
        for px in (cx - 21, cx + 5):
            body += rrect(px, 40, 16, 14, 1.5, f'fill="none" stroke="{WALNUT_DEEP}" stroke-width="1"')
            body += rrect(px, 58, 16, 14, 1.5, f'fill="none" stroke="{WALNUT_DEEP}" stroke-width="1"')
        # Chain and padlock across the handles.
        body += f'<path d="M{cx - 14},52 Q{cx},60 {cx + 14},52" fill="none" stroke="#9aa0a6" stroke-width="2" stroke-dasharray="3 1.5"/>\n'
        body += rrect(cx - 5, 55, 10, 9, 2, f'fill="{BRASS}" stroke="{BRASS_DEEP}" stroke-width="0.8"')
        body += f'<path d="M{cx - 3},56 V53 a3,3 0 0 1 6,0 V56" fill="none" stroke="#9aa0a6" stroke-width="1.4"/>\n'
        body += f'<path d="{inner_d}" fill="#000" opacity="0.25"/>\n'
    for hx in (cx - 4, cx + 4):
        body += circle(hx, 52, 1.6, f'fill="{BRASS_LIGHT}"')
    return svg(w, h, body, defs)


# --- the plan ---------------------------------------------------------------------------

WALLPAPERS = ["#4a2a20", "#3d2a22", "#442028", "#38281c", "#40302a", "#4b2c24", "#3a2620"]


def plan_defs():
    defs = linear("sky", [(0, "#05080f"), (0.6, NIGHT), (1, NIGHT_BLUE)])
    defs += radial("moon", [(0, MOON), (0.8, "#e5d6ad"), (1, "#c9b88a")])
    defs += radial("moonhalo", [(0, MOON, 0.35), (1, MOON, 0)])
    defs += linear("roof", [(0, "#2a2f3a"), (1, "#171a22")])
    defs += linear("lawn", [(0, "#1c2e1f"), (1, "#101a12")])
    defs += linear("earth", [(0, "#2a1e16"), (1, "#140e0a")])
    defs += linear("stone", [(0, "#6d635a"), (1, "#3f3832")])
    defs += linear("vault", [(0, "#3a3430"), (1, "#221e1a")])
    defs += linear("glass", [(0, "#9ac8b0", 0.55), (1, "#4a7a60", 0.7)])
    defs += radial("lamp", [(0, AMBER_GLOW, 0.22), (0.6, AMBER_GLOW, 0.06), (1, AMBER_GLOW, 0)], cy=0.1, r=0.8)
    defs += radial("lampdot", [(0, "#fff4c8"), (0.4, AMBER_GLOW, 0.9), (1, AMBER, 0)])
    defs += radial("lantern", [(0, AMBER_GLOW, 0.35), (1, AMBER_GLOW, 0)])
    defs += brass_gradient("rim")
    defs += drop_shadow("shadow", dy=4, blur=5, opacity=0.7)
    for i, c in enumerate(WALLPAPERS):
        defs += (
            f'<pattern id="wp{i}" width="16" height="24" patternUnits="userSpaceOnUse">'
            f'<rect width="16" height="24" fill="{c}"/>'
            f'<path d="M8,3 L12,12 L8,21 L4,12Z" fill="#000" fill-opacity="0.12"/>'
            f'<circle cx="0" cy="0" r="1.3" fill="{BRASS}" fill-opacity="0.16"/><circle cx="16" cy="24" r="1.3" fill="{BRASS}" fill-opacity="0.16"/>'
            "</pattern>\n"
        )
    return defs


def sky_and_ground():
    import random

    body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>\n'
    rnd = random.Random(11)
    for _ in range(70):
        x, y = rnd.uniform(0, W), rnd.uniform(0, GROUND_LINE - 40)
        if LEFT - 10 < x < HOUSE_RIGHT + 10 and y > 20:
            continue
        body += circle(x, y, rnd.uniform(0.4, 1.2), f'fill="#fff" opacity="{fmt(rnd.uniform(0.3, 0.8))}"')
    body += circle(964, 46, 44, 'fill="url(#moonhalo)"')
    body += circle(964, 46, 20, 'fill="url(#moon)"')
    body += circle(958, 40, 3.5, 'fill="#cbb98c" opacity="0.5"')
    body += circle(970, 52, 2.5, 'fill="#cbb98c" opacity="0.5"')
    # Below the lawn line the earth, with stones and roots; the lawn on top of it.
    body += f'<rect y="{GROUND_LINE}" width="{W}" height="{H - GROUND_LINE}" fill="url(#earth)"/>\n'
    rnd = random.Random(5)
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(GROUND_LINE + 16, H)
        body += f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(rnd.uniform(4, 12))}" ry="{fmt(rnd.uniform(2, 5))}" fill="#3a2c20" opacity="0.7"/>\n'
    for x0 in (930, 990, 16):
        body += f'<path d="M{x0},{GROUND_LINE + 4} q-8,30 6,60 q10,24 -4,50" stroke="#3a2a1a" stroke-width="2" fill="none"/>\n'
    body += f'<rect y="{GROUND_LINE - 4}" width="{W}" height="10" fill="url(#lawn)"/>\n'
    for x in range(0, W, 7):
        body += f'<path d="M{x},{GROUND_LINE - 3} l2,-5 l2,5" fill="#24402a"/>\n'
    return body


def roof():
    apex_x = LEFT + 3.5 * PITCH
    top = FLOOR_TOPS["First floor"]
    body = ""
    for chx in (LEFT + 90, HOUSE_RIGHT - 120):
        body += rrect(chx, 40, 26, 60, 1, 'fill="#3b3230"')
        body += rrect(chx - 3, 36, 32, 7, 1, 'fill="#2d2624"')
    body += f'<path d="M{LEFT - 22},{top + 2} L{fmt(apex_x)},2 L{HOUSE_RIGHT + 22},{top + 2}Z" fill="url(#roof)" filter="url(#shadow)"/>\n'
    for i in range(1, 12):
        y = 2 + i * 13
        half = (HOUSE_RIGHT + 22 - apex_x) * y / top
        body += f'<path d="M{fmt(apex_x - half)},{y} H{fmt(apex_x + half)}" stroke="#0d0f14" stroke-opacity="0.5" stroke-width="1"/>\n'
    body += f'<path d="M{LEFT - 24},{top + 2} H{HOUSE_RIGHT + 24}" stroke="{BRASS_DEEP}" stroke-width="3"/>\n'
    return body


def greenhouse(x, top):
    """The glass wing beside the house: panes in white frames, plants inside."""
    w, h = PITCH, BAND - 6
    body = f'<path d="M{x},{top - 38} L{x + w},{top} V{top + h} H{x} Z" fill="#14241a"/>\n'
    for px, py, r in ((x + 18, top + h - 30, 16), (x + 88, top + h - 34, 18), (x + 52, top + h - 20, 12)):
        body += circle(px, py, r, 'fill="#2e5a34"')
        body += circle(px - 4, py - 6, r * 0.45, 'fill="#4a8040"')
    body += f'<path d="M{x},{top - 38} L{x + w},{top} V{top + h} H{x} Z" fill="url(#glass)"/>\n'
    frame = 'stroke="#e8ece4" stroke-width="2.2" fill="none" opacity="0.8"'
    body += f'<path d="M{x},{top - 38} L{x + w},{top} V{top + h} H{x}" {frame}/>\n'
    for k in range(1, 4):
        xx = x + w * k / 4
        body += f'<path d="M{fmt(xx)},{fmt(top - 38 + 38 * k / 4)} V{top + h}" {frame}/>\n'
    body += f'<path d="M{x},{top + 34} H{x + w}" {frame}/>\n'
    return body


def cellar_vaults(x0, x1, top):
    """The foundations under the house where there is no room: vaulted stone."""
    body = f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{BAND - 6}" fill="url(#vault)"/>\n'
    for x in range(x0, x1, 55):
        body += f'<path d="M{x + 4},{top + BAND - 6} V{top + 40} A24,26 0 0 1 {x + 51},{top + 40} V{top + BAND - 6}" fill="#120e0c" opacity="0.75"/>\n'
    return body


def passage_tunnel(x0, x1, top):
    """The secret passage: a rough tunnel from the cellar out under the garden."""
    mid = top + 56
    body = f'<path d="M{x0},{mid - 30} Q{(x0 + x1) / 2},{mid - 44} {x1},{mid - 20} V{mid + 26} Q{(x0 + x1) / 2},{mid + 40} {x0},{mid + 30} Z" fill="#1a120c"/>\n'
    body += f'<path d="M{x1 - 30},{mid - 24} Q{x1 + 40},{mid - 30} {W},{mid - 60} V{mid - 20} Q{x1 + 40},{mid + 10} {x1 - 30},{mid + 26} Z" fill="#1a120c"/>\n'
    body += circle(x1 + 40, mid - 10, 30, 'fill="url(#lantern)"')
    return body


def room_cell(x, top, room):
    """A room seen through the cut-away wall: wallpaper, a wainscot, a lamp's pool of light."""
    w, h = PITCH, BAND - 6
    i = (room * 3) % len(WALLPAPERS)
    below = top >= FLOOR_TOPS["Below stairs"]
    fill = "url(#vault)" if below else f"url(#wp{i})"
    s = f'<rect x="{fmt(x)}" y="{top}" width="{w}" height="{h}" fill="{fill}"/>\n'
    s += f'<rect x="{fmt(x)}" y="{top}" width="{w}" height="{h}" fill="url(#lamp)"/>\n'
    s += f'<rect x="{fmt(x)}" y="{top + h - 20}" width="{w}" height="20" fill="#2b1a10" opacity="0.75"/>\n'
    s += f'<path d="M{fmt(x)},{top + h - 20} h{w}" stroke="{BRASS}" stroke-opacity="0.35" stroke-width="1"/>\n'
    s += f'<path d="M{fmt(x + w / 2)},{top} v5" stroke="#1a1008" stroke-width="1"/>\n'
    s += circle(x + w / 2, top + 7, 2.5, f'fill="{AMBER_GLOW}"')
    for edge in (x - 2, x + w - 2):
        s += f'<rect x="{fmt(edge)}" y="{top}" width="4" height="{h}" fill="#1a120c"/>\n'
    s += f'<rect x="{fmt(x)}" y="{top}" width="{w}" height="3" fill="#1a120c" opacity="0.9"/>\n'
    s += f'<rect x="{fmt(x - 4)}" y="{top + h}" width="{w + 8}" height="6" fill="#2a1c12"/>\n'
    return s


def lamp_path():
    """Small lamps from each room's plaque to the plaque of the room it opens, and a chevron
    halfway that shows the way."""
    centres = room_centres()
    boxes = [(x - PLAQUE_W / 2 - 4, y - PLAQUE_H / 2 - 4, x + PLAQUE_W / 2 + 4, y + PLAQUE_H / 2 + 4)
             for x, y in centres.values()]
    boxes += [(x - 16, y - 11, x + 16, y + 11) for x, y in map(score_centre, centres)]  # the bests

    def covered(px, py):
        return any(x0 <= px <= x1 and y0 <= py <= y1 for x0, y0, x1, y1 in boxes)

    body = ""
    for a, b in zip(ORDER_OF_PLAY, ORDER_OF_PLAY[1:]):
        (ax, ay), (bx, by) = centres[a], centres[b]
        length = math.hypot(bx - ax, by - ay)
        steps = max(2, int(length / 11))
        shown = [(ax + (bx - ax) * k / steps, ay + (by - ay) * k / steps) for k in range(1, steps)]
        shown = [p for p in shown if not covered(*p)]
        for px, py in shown:
            body += circle(px, py, 3.2, 'fill="url(#lampdot)"')
        # The chevron halfway along the lamps that show.
        if shown:
            mx, my = shown[len(shown) // 2]
            ang = math.degrees(math.atan2(by - ay, bx - ax))
            body += (f'<path transform="translate({fmt(mx)} {fmt(my)}) rotate({fmt(ang)})" d="M-4,-5 L3,0 L-4,5" '
                     f'fill="none" stroke="{AMBER_GLOW}" stroke-width="2" stroke-linecap="round"/>\n')
    return body


def plan():
    body = sky_and_ground() + roof()
    # The house's stone shell, then each floor's rooms.
    first = FLOOR_TOPS["First floor"]
    body += f'<rect x="{LEFT - 8}" y="{first - 2}" width="{HOUSE_RIGHT - LEFT + 16}" height="{GROUND_LINE - first + 4}" fill="url(#stone)" filter="url(#shadow)"/>\n'
    below = FLOOR_TOPS["Below stairs"]
    body += f'<rect x="{LEFT - 8}" y="{below - 4}" width="{HOUSE_RIGHT - LEFT + 16}" height="{BAND + 4}" fill="#2e2824"/>\n'
    body += cellar_vaults(LEFT, LEFT + 3 * PITCH, below)
    for room, x, top in room_cells():
        if room == GREENHOUSE:
            body += greenhouse(x, top)
        elif room == PASSAGE:
            body += passage_tunnel(x - PITCH, x + PITCH, top)
        else:
            body += room_cell(x, top, room)
    body += lamp_path()
    # Brambles creeping up the corners of the house.
    body += bramble([(LEFT - 10, GROUND_LINE), (LEFT - 22, 330), (LEFT - 6, 280), (LEFT - 24, 220), (LEFT - 12, 170)], "#241a12", 3, thorn=3.5, leaf_fill="#24402a", seed=4)
    # The seat of the home button: a small stone step.
    body += f'<ellipse cx="{HOME[0]}" cy="{HOME[1] + 26}" rx="36" ry="8" fill="#000" opacity="0.35"/>\n'
    return svg(W, H, body, plan_defs())


# --- the screen's layout ------------------------------------------------------------------


def text(name, x, y, w, h, value, font, size, color, bold=False):
    return {"name": name, "kind": "text", "x": fmt_num(x), "y": fmt_num(y), "w": w, "h": h, "anchor": "center",
            "tappable": False, "text": value,
            "style": {"font": font, "size": size, "bold": bold, "color": color, "align": "center", "wrap": False,
                      "vcenter": True}}


def fmt_num(v):
    return int(v) if float(v).is_integer() else round(v, 1)


LOCKS = {2: "lock1", 3: "lock2", 4: "lock3", 5: "lock4", 6: "lock5", 7: "lock6", 8: "lock7", 9: "lock8",
         10: "lock9", 11: "lock10", 12: "lock11", 13: "lock12", 14: "lock13", 15: "lock14a", 16: "lock16a",
         17: "lock17a", 18: "lock18a", 19: "lock19a", 20: "lock20a"}


def layout():
    """Screen 4's elements: the plan, the next-room halo, the twenty plaques with their number
    and room name, their bests, the locks over them, the garden door and home."""
    names = room_names()
    centres = room_centres()
    els = [{"name": "background", "w": W, "h": H, "look": "map/plan.svg", "tappable": False},
           {"name": "next_room", "x": 0, "y": 0, "w": PLAQUE_W + 28, "h": PLAQUE_H + 28, "anchor": "center",
            "look": "map/next.svg", "tappable": False, "visible": False}]
    for n in range(1, 21):
        x, y = centres[n]
        els.append({"name": f"lvl{n}", "x": fmt_num(x), "y": fmt_num(y), "w": PLAQUE_W, "h": PLAQUE_H,
                    "anchor": "center", "button": True,
                    "frames": ["map/room_1.svg" if n <= 15 else "map/room_2.svg", "map/room_2.svg"],
                    "children": [text(f"lvl{n}_num", 0, -7, 60, 30, str(n), "Libertine Display", 24, "#ffd27a"),
                                 text(f"lvl{n}_room", 0, 14, 86, 16, names[n], "Arial Narrow", 13, "#ecdfc2")]})
    for n in range(1, 21):
        x, y = score_centre(n)
        best = text(f"hi{n}", x, y, PITCH - 8, 20, "0", "Arial Narrow", 17, "#ecdfc2")
        best["style"]["min_size"] = 9  # a hand-edited best of a dozen digits still shows whole
        els.append(best)
    for n, lock in LOCKS.items():
        x, y = centres[n]
        els.append({"name": lock, "x": fmt_num(x), "y": fmt_num(y), "w": PLAQUE_W, "h": PLAQUE_H, "anchor": "center",
                    "look": "map/lock.svg", "tappable": False})
    for name, look in (("minibX", "map/mini_closed.svg"), ("minib", "map/mini_open.svg")):
        els.append({"name": name, "x": MINI_DOOR[0], "y": MINI_DOOR[1], "w": MINI_SIZE[0], "h": MINI_SIZE[1],
                    "anchor": "center", "button": True, "look": look})
    els.append({"name": "home_btn3", "x": HOME[0], "y": HOME[1], "w": 56, "h": 56, "anchor": "center",
                "button": True, "look": "hud/home.svg"})
    return {"screen": 4, "labels": ["playmini1"], "elements": els}


def main():
    write("map/room_1.svg", plaque(False))
    write("map/room_2.svg", plaque(True))
    write("map/lock.svg", lock())
    write("map/next.svg", next_marker())
    write("map/mini_open.svg", garden_door(True))
    write("map/mini_closed.svg", garden_door(False))
    write("map/plan.svg", plan())
    path = os.path.join(ART_DIR, "..", "screens", "04_map.json")
    with open(path, "w") as f:
        json.dump(layout(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
