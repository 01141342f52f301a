#!/usr/bin/env python3
"""Draws the mini game's picture: the gardener's bench in the potting shed at dusk, lit by
one storm lantern, twice side by side; and the two result pictures. Writes

  assets/art/mini/desk.svg       the picture `wholePicture` (both halves, 956 x 470)
  assets/art/mini/success.svg    the result pictures (400 x 230)
  assets/art/mini/failure.svg
  assets/screens/mini_picture.json   the part `mini_picture`: the picture and the twenty
                                     pair elements over it

Each difference is one object standing at the same place in both halves: drawn in full in
one half, faint in the other (the faint one is the pair's first element). The halves
alternate, so the player has to look at both.

    python3 tools/minigame/desk.py
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "levels", "rooms"))
import kit  # noqa: E402
from kit import rect, fmt  # noqa: E402

ART = os.path.join(ROOT, "assets", "art", "mini")
SCREENS = os.path.join(ROOT, "assets", "screens")

# A half of the picture, in its own units; the two halves on the screen.
HALF_W, HALF_H = 472, 470
GAP = 12
PICTURE_X, PICTURE_Y = 34, 80  # top left of the picture on the screen
BENCH_Y = 300                  # the bench top's back edge
LANTERN = (86, 326)            # where the lantern stands on the bench: the one light
LIGHT = "#ffc870"

# The ten differences: name, look, centre in a half, height, turn, the half the faint
# first element stands in, its opacity (low enough to need a second look).
PAIRS = [
    ("coin", "emoji:coin", (286, 338), 22, 0, "left", 0.22),
    ("bottle", "objects/bottle.svg", (58, 96), 44, 0, "right", 0.18),
    ("cap", "emoji:billed-cap", (420, 232), 40, -8, "left", 0.16),
    ("lens", "emoji:magnifying-glass-tilted-left", (196, 334), 36, 20, "right", 0.25),
    ("key", "emoji:old-key", (52, 214), 28, 70, "left", 0.3),
    ("hammer", "emoji:hammer", (212, 222), 44, -30, "right", 0.14),
    ("pot", "emoji:potted-plant", (336, 152), 40, 0, "left", 0.2),
    ("book", "emoji:closed-book", (150, 100), 36, 0, "right", 0.26),
    ("boom", "emoji:boomerang", (270, 60), 42, -20, "left", 0.18),
    ("bag", "emoji:handbag", (396, 438), 44, 0, "right", 0.28),
]


# --- the scene ----------------------------------------------------------------------


def wall(room):
    """Tarred boards of the shed, a sill-high brick footing behind the bench."""
    return (kit.planks(0, 0, HALF_W, BENCH_Y, "#3a2a1c", "#140c06", seed=7)
            + kit.bricks(room, "d_brick", 0, BENCH_Y - 26, HALF_W, 26, "#6a3422", "#2a1810", bw=30, bh=13))


def garden_window(room):
    """A small window on the garden at dusk: a hedge, the yew, the first star."""
    x, y, w, h = 302, 34, 128, 136
    view = (f'<path d="M{x} {y+h-34} Q{x+30} {y+h-58} {x+64} {y+h-44} Q{x+96} {y+h-64} {x+w} {y+h-40} V{y+h} H{x} Z" fill="#1e2a1e"/>'
            f'<path d="M{x+86} {y+h} L{x+100} {y+36} L{x+114} {y+h} Z" fill="#142014"/>'
            f'<circle cx="{x+30}" cy="{y+22}" r="1.4" fill="#fff4d0"/>')
    return (kit.window(room, x, y, w, h, sky="dusk", frame="#20140a", sill="#5a3a20", cols=2, rows=2, view=view)
            + rect(x, y, w, h, "#000", 'opacity="0.18"'))


def shelf_and_jars(room):
    """The shelf over the bench: seed tins, a jar of twine, books of garden lore."""
    wood, edge = "#4a2e18", "#9a6a40"
    glass = room.grad("d_glass", [(0, "#8ab0a0", 0.55), (1, "#2a4a40", 0.7)], x2=1, y2=0)
    tins = "".join(rect(x, 96, 18, 24, c, 'rx="2"') + rect(x, 100, 18, 6, "#d8c8a0", 'opacity="0.7"')
                   for x, c in ((90, "#5a6a3a"), (110, "#7a3a2a")))
    return (kit.shelf(12, 120, 240, wood, edge)
            + tins
            + f'<path d="M176 120 V92 Q176 86 182 86 H200 Q206 86 206 92 V120 Z" fill="{glass}"/>'
            + '<circle cx="191" cy="108" r="8" fill="#c8a870" opacity="0.8"/>'
            + rect(178, 80, 26, 7, "#5e3b25", 'rx="2"')
            + kit.books(210, 250, 120, 44, seed=31, gaps=0))


def tool_board(room):
    """The board of hooks beside the window: shears, a saw, a trowel, a coil of twine."""
    board = room.grad("d_board", [(0, "#5e4028"), (1, "#3a2616")])
    holes = "".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#1a0e06"/>'
                    for x in range(24, 270, 16) for y in range(160, 286, 16))
    saw = ('<path d="M120 172 L176 172 L176 186 L128 196 Z" fill="#a8a8b0"/>'
           '<path d="M128 196 L176 186" stroke="#6a6a72" stroke-width="1" stroke-dasharray="2 2"/>'
           '<path d="M100 166 Q96 180 104 190 L122 190 L122 168 Z" fill="#6a3a1a"/>')
    shears = ('<path d="M248 168 L262 250 M262 168 L248 250" stroke="#8a8a92" stroke-width="4"/>'
              '<circle cx="246" cy="160" r="7" fill="none" stroke="#2a4a2a" stroke-width="4"/>'
              '<circle cx="264" cy="160" r="7" fill="none" stroke="#2a4a2a" stroke-width="4"/>')
    trowel = ('<path d="M126 226 Q122 246 136 266 Q150 246 146 226 Z" fill="#9a9aa2"/>'
              '<rect x="132" y="204" width="8" height="22" rx="3" fill="#7a4a20"/>')
    twine = '<circle cx="176" cy="262" r="14" fill="#c8a870"/><path d="M164 256 Q176 268 188 256 M164 264 Q176 276 188 264" stroke="#8a6a40" stroke-width="1.4" fill="none"/>'
    return (rect(14, 148, 266, 140, board, 'rx="3"') + holes
            + rect(14, 148, 266, 140, "none", 'stroke="#1a0e06" stroke-width="3" rx="3"')
            + saw + shears + trowel + twine
            + "".join(f'<path d="M{x} {y} v6 h4" stroke="#c8c8d0" stroke-width="2" fill="none"/>'
                      for x, y in ((52, 196), (212, 196), (136, 198), (176, 242))))


def peg_rail(room):
    """Pegs on the wall under the window, for the coat and the cap."""
    return (rect(360, 206, 112, 8, "#4a2e18", 'rx="2"') + rect(360, 206, 112, 2, "#9a6a40")
            + "".join(f'<rect x="{x}" y="212" width="6" height="14" rx="3" fill="#6a4424"/>' for x in (384, 418, 452))
            + '<path d="M444 220 Q460 250 452 296 H472 V220 Z" fill="#3a3a2a"/>')  # an old coat


def bench(room):
    """The bench: a scrubbed top seen from above the front edge, drawers, trestle legs."""
    top = room.grad("d_top", [(0, "#6a4a2c"), (1, "#8a6440")])
    front = room.grad("d_front", [(0, "#4a2e18"), (1, "#2a1a0c")])
    grain = "".join(f'<path d="M0 {y} Q200 {y + 2} 472 {y - 1}" stroke="#3a2414" stroke-width="1" opacity="0.35" fill="none"/>'
                    for y in (310, 322, 334, 346))
    drawers = "".join(rect(x, 374, 120, 34, "none", 'stroke="#8a5a34" stroke-width="1.6"')
                      + f'<circle cx="{x + 60}" cy="391" r="3" fill="#b08a3e"/>' for x in (40, 176, 312))
    return (rect(0, BENCH_Y, HALF_W, 56, top) + grain
            + rect(0, 356, HALF_W, 12, "#2a1a0c") + rect(0, 356, HALF_W, 2, "#b08a5a", 'opacity="0.6"')
            + rect(10, 368, 452, 48, front) + drawers
            + rect(22, 416, 18, 54, "#2a1a0c") + rect(432, 416, 18, 54, "#2a1a0c")
            + rect(40, 440, 392, 8, "#1e1208"))


def floor(room):
    return (kit.floorboards(356, room.grad("d_floor", [(0, "#1a1008"), (1, "#3a2414")]), rows=(432, 450, 470))
            + kit.floor_shadow(236, 468, 230, 10, 0.5))


def bench_clutter(room):
    """What the gardener left out: a vice, seed packets, a saucer of bulbs, a clay pot."""
    iron = room.grad("d_iron", [(0, "#5a5e66"), (1, "#24262a")])
    packets = "".join(f'<rect x="{x}" y="{y}" width="22" height="28" fill="{c}" transform="rotate({r} {x + 11} {y + 14})"/>'
                      f'<rect x="{x + 3}" y="{y + 4}" width="16" height="10" fill="#ecdfc2" opacity="0.8" transform="rotate({r} {x + 11} {y + 14})"/>'
                      for x, y, r, c in ((330, 312, -12, "#7a8a3a"), (350, 318, 8, "#a84a2a")))
    bulbs = ('<ellipse cx="146" cy="344" rx="24" ry="7" fill="#7a4a2a"/>'
             + "".join(f'<circle cx="{x}" cy="338" r="6" fill="#d8b888"/>' for x in (136, 148, 158)))
    pot = ('<path d="M234 300 L262 300 L258 330 L238 330 Z" fill="#b0603a"/>'
           '<rect x="230" y="296" width="36" height="7" rx="2" fill="#c8704a"/>'
           '<path d="M240 300 Q248 280 252 300" stroke="#3a5a2a" stroke-width="3" fill="none"/>')
    vice = (rect(420, 290, 46, 30, iron, 'rx="3"') + rect(406, 300, 14, 14, iron)
            + '<path d="M396 306 H414" stroke="#8a8a92" stroke-width="4"/>' + rect(424, 320, 38, 10, "#2a2a2e"))
    # Light from the lantern on the left: each thing's shadow falls to its right.
    shadows = "".join(kit.floor_shadow(x, y, rx, 3.5, 0.45) for x, y, rx in
                      ((152, 350, 28), (256, 331, 20), (356, 345, 30), (446, 331, 26), (204, 352, 16), (292, 348, 12)))
    return shadows + bulbs + pot + packets + vice


def sack(room):
    """A sack of potting compost against the bench leg, in the shade under the top."""
    sacking = room.grad("d_sack", [(0, "#8a7048"), (1, "#4a3a22")], x2=1, y2=0)
    return (rect(0, 416, HALF_W, 54, "#000", 'opacity="0.25"')
            + kit.floor_shadow(196, 468, 44, 5, 0.55)
            + f'<path d="M150 470 Q138 432 156 408 L166 392 L198 392 L210 408 Q228 432 218 470 Z" fill="{sacking}"/>'
            '<path d="M164 398 Q182 408 200 398" stroke="#2a1e10" stroke-width="3" fill="none"/>'
            '<path d="M160 436 Q182 444 206 436 M158 452 Q182 460 210 452" stroke="#3a2a16" stroke-width="1.2" fill="none" opacity="0.6"/>'
            '<circle cx="184" cy="424" r="9" fill="none" stroke="#2a1e10" stroke-width="1.6" opacity="0.5"/>')


def light_on_bench(room):
    """Where the lantern's light lies: a warm pool on the bench top, the lit lip of its
    edge, and the shadows the shelf and the tool board throw on the wall."""
    pool = room.rgrad("d_pool", [(0, LIGHT, 0.42), (0.6, LIGHT, 0.12), (1, LIGHT, 0)])
    lip = room.grad("d_lip", [(0, LIGHT, 0.7), (0.5, LIGHT, 0.15), (1, LIGHT, 0)], x2=1, y2=0)
    wall_shadow = room.grad("d_wall_shadow", [(0, "#000", 0.45), (1, "#000", 0)])
    return (rect(12, 127, 240, 16, wall_shadow) + rect(14, 288, 266, 12, wall_shadow)
            + rect(288, 184, 156, 12, wall_shadow)
            + f'<ellipse cx="{LANTERN[0] + 40}" cy="{LANTERN[1] + 6}" rx="230" ry="34" fill="{pool}"/>'
            + rect(0, 356, HALF_W, 2.5, lip))


def vignette(room):
    """The shed darkens away from the lantern."""
    fill = room.rgrad("d_shade", [(0.3, "#000", 0), (1, "#000", 0.7)],
                      cx=LANTERN[0] / HALF_W, cy=(LANTERN[1] - 30) / HALF_H, r=1.05)
    return rect(0, 0, HALF_W, HALF_H, fill)


def scene(room):
    """One half, back to front."""
    return "".join([wall(room), garden_window(room), shelf_and_jars(room), tool_board(room),
                    peg_rail(room), floor(room), bench(room), sack(room),
                    kit.glow(room, LANTERN[0], LANTERN[1] - 30, 330, 280, LIGHT, 0.5, id_="d_lantern_glow"),
                    light_on_bench(room), bench_clutter(room), kit.lantern(room, LANTERN[0], LANTERN[1], height=54),
                    vignette(room)])


def half_frame():
    """A thin walnut mount round each half, so the two read as two prints."""
    return (f'<rect x="1.5" y="1.5" width="{HALF_W - 3}" height="{HALF_H - 3}" fill="none" stroke="#1a0f0a" stroke-width="3"/>'
            f'<rect x="4" y="4" width="{HALF_W - 8}" height="{HALF_H - 8}" fill="none" stroke="#b08a3e" stroke-width="1" opacity="0.55"/>')


def scene_defs(room):
    body = scene(room)
    clip = f'<clipPath id="d_half"><rect width="{HALF_W}" height="{HALF_H}"/></clipPath>'
    group = f'<g id="d_scene" clip-path="url(#d_half)">{body}{half_frame()}</g>'
    return "".join(room.defs.values()) + clip + group


def whole_picture():
    room = kit.Room(0)
    defs = scene_defs(room)
    w = 2 * HALF_W + GAP
    body = f'<use href="#d_scene"/><use href="#d_scene" x="{HALF_W + GAP}"/>'
    return kit.svg_doc(body, defs, w, HALF_H)


# --- the result pictures ----------------------------------------------------------------

RESULT_W, RESULT_H = 400, 230
THUMB = 0.36  # a half at this scale, as a print on a card


def ring(cx, cy, r):
    """The find mark in small, red-brown ink."""
    return (f'<path d="M{fmt(cx + r * 0.5)} {fmt(cy - r)} C{fmt(cx - r * 0.3)} {fmt(cy - r * 1.2)} {fmt(cx - r * 1.1)} {fmt(cy - r * 0.4)} '
            f'{fmt(cx - r)} {fmt(cy + r * 0.2)} C{fmt(cx - r * 0.9)} {fmt(cy + r)} {fmt(cx + r * 0.6)} {fmt(cy + r * 1.05)} '
            f'{fmt(cx + r)} {fmt(cy + r * 0.1)} C{fmt(cx + r * 1.1)} {fmt(cy - r * 0.5)} {fmt(cx + r * 0.4)} {fmt(cy - r * 0.95)} {fmt(cx)} {fmt(cy - r * 0.9)}" '
            f'fill="none" stroke="#8c2a1a" stroke-width="1.8" stroke-linecap="round"/>')


def cross(cx, cy, r):
    return (f'<path d="M{fmt(cx - r)} {fmt(cy - r)} L{fmt(cx + r)} {fmt(cy + r)} M{fmt(cx + r)} {fmt(cy - r)} L{fmt(cx - r)} {fmt(cy + r)}" '
            f'stroke="#8c2a1a" stroke-width="2.6" stroke-linecap="round"/>')


def result_picture(won):
    """Both prints pinned to a card: on a win every difference ringed, on a loss five
    wrong guesses crossed out and the prints askew."""
    room = kit.Room(0)
    defs = scene_defs(room)
    defs += f'<filter id="d_drop" x="-10%" y="-10%" width="120%" height="130%"><feGaussianBlur stdDeviation="2.5"/></filter>'
    tw, th = HALF_W * THUMB, HALF_H * THUMB
    left_x, top_y = (RESULT_W - 2 * tw - 14) / 2, 24
    body = [f'<rect x="8" y="10" width="{RESULT_W - 16}" height="{RESULT_H - 16}" rx="6" fill="#000" opacity="0.55" filter="url(#d_drop)"/>',
            f'<rect x="6" y="4" width="{RESULT_W - 12}" height="{RESULT_H - 14}" rx="6" fill="#ecdfc2"/>',
            f'<rect x="12" y="10" width="{RESULT_W - 24}" height="{RESULT_H - 26}" rx="4" fill="none" stroke="#9c7a4a" stroke-width="1.2"/>']
    turns = (0, 0) if won else (-3, 4)
    marks = []
    for i, x in enumerate((left_x, left_x + tw + 14)):
        turn = turns[i]
        body.append(f'<g transform="translate({fmt(x)} {top_y}) rotate({turn} {fmt(tw / 2)} {fmt(th / 2)})">'
                    f'<rect x="-4" y="-4" width="{fmt(tw + 8)}" height="{fmt(th + 8)}" fill="#f8f0dc"/>'
                    f'<use href="#d_scene" transform="scale({THUMB})"/></g>')
        body.append(f'<circle cx="{fmt(x + tw / 2)}" cy="{top_y - 4}" r="4" fill="#b08a3e"/>')  # the pin
        if won:
            marks += [ring(x + cx * THUMB, top_y + cy * THUMB, max(size * THUMB * 0.75, 7))
                      for _, _, (cx, cy), size, _, _, _ in PAIRS]
    if not won:
        marks += [cross(left_x + x * THUMB, top_y + y * THUMB, 6)
                  for x, y in ((120, 420), (410, 80), (60, 380), (330, 260), (200, 40))]
    return kit.svg_doc("".join(body + marks), defs, RESULT_W, RESULT_H)


# --- the layout ----------------------------------------------------------------------


def pair_elements():
    out = []
    for name, look, (cx, cy), size, turn, faint_half, alpha in PAIRS:
        for k in (1, 2):
            faint = k == 1
            half = faint_half if faint else ("right" if faint_half == "left" else "left")
            x0 = PICTURE_X + (0 if half == "left" else HALF_W + GAP)
            el = {"name": f"{name}{k}", "look": look, "x": x0 + cx, "y": PICTURE_Y + cy,
                  "w": size, "h": size, "anchor": "center", "hit_slop": 3}
            if turn:
                el["rotation"] = turn
            if faint:
                el["alpha"] = alpha
            out.append(el)
    return out


def picture_part():
    picture = {"name": "wholePicture", "x": PICTURE_X, "y": PICTURE_Y, "w": 2 * HALF_W + GAP,
               "h": HALF_H, "anchor": "topleft", "look": "mini/desk.svg"}
    return {"comment": "Written by tools/minigame/desk.py: the two halves of the potting-shed bench "
                       "and the ten differences over them, each pair's first element faint in one half.",
            "part": "mini_picture", "elements": [picture] + pair_elements()}


def main():
    os.makedirs(ART, exist_ok=True)
    files = {"desk.svg": whole_picture(), "success.svg": result_picture(True),
             "failure.svg": result_picture(False)}
    for name, text in files.items():
        with open(os.path.join(ART, name), "w") as f:
            f.write(text)
    with open(os.path.join(SCREENS, "mini_picture.json"), "w") as f:
        json.dump(picture_part(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
