"""The level map: the mansion cut open like a doll's house (twenty rooms on three floors),
its room plaques, the lock and the mini game's garden door."""
from common import *

W, H = 1024, 600
PITCH = 123  # room width on the plan
BAND = 136  # floor height
ATTIC_TOP, FIRST_TOP, GROUND_TOP = 84, 220, 356
FLOOR_BOTTOM = GROUND_TOP + BAND  # 492: the ground line
BUTTON_DY, SCORE_DY = 46, 96  # from a floor's top to a room button's centre / its score text

HOME = (56, 556)
MINI_DOOR = (954, 551)


def floors():
    """(floor top, [room numbers]) from the attic down."""
    return [(ATTIC_TOP, list(range(15, 21))), (FIRST_TOP, list(range(8, 15))), (GROUND_TOP, list(range(1, 8)))]


def room_centres():
    """Room number -> (x, y) of its button's centre, in game units."""
    out = {}
    for top, rooms in floors():
        n = len(rooms)
        for k, room in enumerate(rooms):
            out[room] = (512 + PITCH * (k - (n - 1) / 2), top + BUTTON_DY)
    return out


def score_centre(room):
    x, y = room_centres()[room]
    return x, y - BUTTON_DY + SCORE_DY


def lock_centre(room):
    x, y = room_centres()[room]
    return x + 36, y - 2


# --- pieces ---------------------------------------------------------------------------


def plaque(lit):
    """A room's door plaque, 110 x 64: an arched brass frame. Lit: the room can be entered
    (warm oxblood enamel); unlit: its first look (dark walnut)."""
    w, h = 110, 64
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
    w, h = 36, 44
    defs = brass_gradient("body", vertical=False)
    defs += linear("shackle", [(0, "#d9dde2"), (0.5, "#8d949c"), (1, "#4a5058")], x2=1, y2=0)
    defs += drop_shadow("shadow", dy=2, blur=1.3, opacity=0.7)
    body = '<g filter="url(#shadow)">\n'
    body += '<path d="M9.5,21 V13 A8.5,8.5 0 0 1 26.5,13 V21" fill="none" stroke="url(#shackle)" stroke-width="4.5"/>\n'
    body += rrect(4, 19, 28, 22, 4.5, 'fill="url(#body)"')
    body += "</g>\n"
    body += rrect(4.6, 19.6, 26.8, 20.8, 4, f'fill="none" stroke="{BRASS_SHINE}" stroke-opacity="0.6" stroke-width="0.8"')
    body += f'<path d="M18,25.5 a3.2,3.2 0 0 1 1.8,5.8 L21,36 H15 L16.2,31.3 A3.2,3.2 0 0 1 18,25.5Z" fill="{WALNUT_DEEP}"/>\n'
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


def plan():
    defs = linear("sky", [(0, "#05080f"), (0.6, NIGHT), (1, NIGHT_BLUE)])
    defs += radial("moon", [(0, MOON), (0.8, "#e5d6ad"), (1, "#c9b88a")])
    defs += radial("moonhalo", [(0, MOON, 0.35), (1, MOON, 0)])
    defs += linear("roof", [(0, "#2a2f3a"), (1, "#171a22")])
    defs += linear("lawn", [(0, "#16241a"), (1, "#0b140d")])
    defs += linear("stone", [(0, "#6d635a"), (1, "#3f3832")])
    defs += linear("floorboard", [(0, "#5a3a22"), (1, "#2b1a0e")])
    defs += radial("lamp", [(0, AMBER_GLOW, 0.22), (0.6, AMBER_GLOW, 0.06), (1, AMBER_GLOW, 0)], cy=0.1, r=0.8)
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
    body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>\n'
    # Stars and the moon.
    import random

    rnd = random.Random(11)
    for _ in range(60):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 90)
        if 110 < x < 914 and y > 40:
            continue
        body += circle(x, y, rnd.uniform(0.4, 1.2), f'fill="#fff" opacity="{fmt(rnd.uniform(0.3, 0.8))}"')
    body += circle(964, 46, 44, 'fill="url(#moonhalo)"')
    body += circle(964, 46, 20, 'fill="url(#moon)"')
    body += circle(958, 40, 3.5, 'fill="#cbb98c" opacity="0.5"')
    body += circle(970, 52, 2.5, 'fill="#cbb98c" opacity="0.5"')

    left, right = 512 - 3.5 * PITCH, 512 + 3.5 * PITCH
    a_left, a_right = 512 - 3 * PITCH, 512 + 3 * PITCH
    # Lawn and path.
    body += f'<rect x="0" y="{FLOOR_BOTTOM}" width="{W}" height="{H - FLOOR_BOTTOM}" fill="url(#lawn)"/>\n'
    body += f'<path d="M480,{FLOOR_BOTTOM + 10} L544,{FLOOR_BOTTOM + 10} L600,{H} L424,{H}Z" fill="#4a4139" opacity="0.8"/>\n'
    for i in range(6):
        y = FLOOR_BOTTOM + 18 + i * 15
        t = (y - FLOOR_BOTTOM - 10) / (H - FLOOR_BOTTOM - 10)
        body += f'<path d="M{fmt(480 - 56 * t)},{fmt(y)} H{fmt(544 + 56 * t)}" stroke="#2c2621" stroke-width="1.2"/>\n'
    # Stepping stones across the lawn to the garden door.
    for i in range(7):
        t = (i + 1) / 8
        sx = 560 + (MINI_DOOR[0] - 70 - 560) * t
        sy = H - 14 - 30 * math.sin(t * math.pi) - 10 * t
        body += f'<ellipse cx="{fmt(sx)}" cy="{fmt(sy)}" rx="{fmt(9 + 3 * t)}" ry="{fmt(3 + t)}" fill="#4a4139" opacity="0.75"/>\n'
    # Roof: a mansard over the attic with chimneys and a central gable.
    roof = f"M{fmt(a_left - 40)},{ATTIC_TOP} L{fmt(a_left + 20)},34 L{fmt(a_right - 20)},34 L{fmt(a_right + 40)},{ATTIC_TOP}Z"
    for chx in (a_left + 70, a_right - 90):
        body += rrect(chx, 14, 26, 30, 1, 'fill="#3b3230"')
        body += rrect(chx - 3, 10, 32, 7, 1, 'fill="#2d2624"')
    body += f'<path d="{roof}" fill="url(#roof)" filter="url(#shadow)"/>\n'
    for i in range(1, 5):
        y = 34 + i * 10
        body += f'<path d="M{fmt(a_left + 20 - i * 12)},{y} H{fmt(a_right - 20 + i * 12)}" stroke="#0d0f14" stroke-opacity="0.5" stroke-width="1"/>\n'
    body += f'<path d="M452,34 L512,4 L572,34Z" fill="#232833"/>\n'
    body += circle(512, 24, 7, f'fill="{AMBER}" opacity="0.85"')
    body += circle(512, 24, 7, f'fill="none" stroke="{BRASS_DEEP}" stroke-width="2"')
    body += f'<path d="M{fmt(a_left - 44)},{ATTIC_TOP} H{fmt(a_right + 44)}" stroke="{BRASS_DEEP}" stroke-width="3"/>\n'

    # The cut-open house: outer walls, then each room.
    body += f'<rect x="{fmt(left - 8)}" y="{FIRST_TOP - 4}" width="{fmt(right - left + 16)}" height="{FLOOR_BOTTOM - FIRST_TOP + 12}" fill="url(#stone)" filter="url(#shadow)"/>\n'
    body += f'<rect x="{fmt(a_left - 8)}" y="{ATTIC_TOP}" width="{fmt(a_right - a_left + 16)}" height="{FIRST_TOP - ATTIC_TOP}" fill="url(#stone)"/>\n'
    # First-floor eaves over the wider storeys.
    body += f'<path d="M{fmt(left - 24)},{FIRST_TOP - 2} L{fmt(a_left - 8)},{FIRST_TOP - 22} L{fmt(a_left - 8)},{FIRST_TOP - 2}Z" fill="url(#roof)"/>\n'
    body += f'<path d="M{fmt(right + 24)},{FIRST_TOP - 2} L{fmt(a_right + 8)},{FIRST_TOP - 22} L{fmt(a_right + 8)},{FIRST_TOP - 2}Z" fill="url(#roof)"/>\n'
    for top, rooms in floors():
        n = len(rooms)
        x0 = 512 - PITCH * n / 2
        for k, room in enumerate(rooms):
            body += room_cell(x0 + k * PITCH, top, room)
        body += f'<rect x="{fmt(x0 - 4)}" y="{top + BAND - 6}" width="{fmt(PITCH * n + 8)}" height="7" fill="#2a1c12"/>\n'
        body += f'<rect x="{fmt(x0 - 4)}" y="{top + BAND - 6}" width="{fmt(PITCH * n + 8)}" height="1.5" fill="{BRASS}" opacity="0.5"/>\n'
    # Foundation.
    body += f'<rect x="{fmt(left - 14)}" y="{FLOOR_BOTTOM}" width="{fmt(right - left + 28)}" height="10" fill="#2e2824"/>\n'
    # Hedges along the house front.
    for i, hx in enumerate([30, 120, 300, 420, 604, 724, 860]):
        if abs(hx - MINI_DOOR[0]) < 90 or abs(hx - HOME[0]) < 50:
            continue
        body += f'<ellipse cx="{hx}" cy="{FLOOR_BOTTOM + 12}" rx="{30 + i % 3 * 6}" ry="11" fill="#1c2e1f"/>\n'
    # Brambles creeping up the corners of the house.
    body += bramble([(left - 10, FLOOR_BOTTOM + 6), (left - 22, 440), (left - 6, 380), (left - 26, 320), (left - 12, 260)], "#241a12", 3, thorn=3.5, leaf_fill="#24402a", seed=4)
    body += bramble([(right + 10, FLOOR_BOTTOM + 6), (right + 24, 450), (right + 8, 400), (right + 22, 340)], "#241a12", 3, thorn=3.5, leaf_fill="#24402a", seed=6)
    # The seat of the home button: a small stone step.
    body += f'<ellipse cx="{HOME[0]}" cy="{HOME[1] + 26}" rx="36" ry="8" fill="#000" opacity="0.35"/>\n'
    return svg(W, H, body, defs)


def room_cell(x, top, room):
    """A room seen through the cut-away wall: wallpaper, a window, a lamp's pool of light."""
    w, h = PITCH, BAND - 6
    i = (room * 3) % len(WALLPAPERS)
    s = f'<rect x="{fmt(x)}" y="{top}" width="{w}" height="{h}" fill="url(#wp{i})"/>\n'
    s += f'<rect x="{fmt(x)}" y="{top}" width="{w}" height="{h}" fill="url(#lamp)"/>\n'
    # Wainscot and skirting.
    s += f'<rect x="{fmt(x)}" y="{top + h - 26}" width="{w}" height="26" fill="#2b1a10" opacity="0.75"/>\n'
    s += f'<path d="M{fmt(x)},{top + h - 26} h{w}" stroke="{BRASS}" stroke-opacity="0.35" stroke-width="1"/>\n'
    # Picture rail with a tiny hanging lamp.
    s += f'<path d="M{fmt(x + w / 2)},{top} v7" stroke="#1a1008" stroke-width="1"/>\n'
    s += circle(x + w / 2, top + 9, 2.5, f'fill="{AMBER_GLOW}"')
    # Partition wall.
    s += f'<rect x="{fmt(x - 2)}" y="{top}" width="4" height="{h}" fill="#1a120c"/>\n'
    s += f'<rect x="{fmt(x + w - 2)}" y="{top}" width="4" height="{h}" fill="#1a120c"/>\n'
    # Ceiling beam.
    s += f'<rect x="{fmt(x)}" y="{top}" width="{w}" height="3" fill="#1a120c" opacity="0.9"/>\n'
    return s


def main():
    write("map/room_1.svg", plaque(False))
    write("map/room_2.svg", plaque(True))
    write("map/lock.svg", lock())
    write("map/mini_open.svg", garden_door(True))
    write("map/mini_closed.svg", garden_door(False))
    write("map/plan.svg", plan())


def print_positions():
    for room, (x, y) in sorted(room_centres().items()):
        sx, sy = score_centre(room)
        lx, ly = lock_centre(room)
        print(f"| {room} | {fmt(x)}, {fmt(y)} | {fmt(sx)}, {fmt(sy)} | {fmt(lx)}, {fmt(ly)} |")


if __name__ == "__main__":
    import sys

    print_positions() if "--positions" in sys.argv else main()
