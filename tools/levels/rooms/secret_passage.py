#!/usr/bin/env python3
"""Draws level 20's room, the secret passage behind the cellar's rack, and its foreground
pieces: python3 tools/levels/rooms/secret_passage.py (writes assets/art/rooms/).

A chamber hewn from the rock at the foot of worn steps: at their head the cellar's wine rack
that hid the way stands swung open on its iron hinges, the lit cellar beyond it; ahead a narrow tunnel
shored with timber runs away into the dark. A lantern left on the floor is the one light:
it lights the chamber warm from below, the footprints in the dust lead into the tunnel, and
cobwebs hang in every corner it does not reach."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
from kit import ellipse, fmt, path, rect  # noqa: E402

FLAME = "#ffa050"
ROCK, ROCK_DARK, ROCK_LIT = "#5e5446", "#1a1612", "#9a8468"
TIMBER, TIMBER_DARK, TIMBER_LIT = "#5a4028", "#2a1c10", "#8a6a44"
DUST, DUST_DARK = "#6a604e", "#3a342a"
IRON = "#1e1e1c"
CELLAR = "#f0b868"  # the lamplit cellar seen through the open rack
FLOOR_Y = 420
LANTERN = (440, 474)  # the lantern's flame, on the floor
DOOR = (110, 130, 250, 352)  # the doorway at the steps' head: left, top, right, sill
LEAF_EDGE = (22, 96, 392)  # the swung rack's free edge: x, top, bottom
VP = (656, 272)  # where the tunnel runs out of sight
MOUTH = (-106, 106, -140, 152)  # the tunnel's mouth about VP: left, right, top, bottom


def hewn(room, x0, y0, x1, y1, seed, cell=(58, 40), fill=ROCK):
    """Rock cut with picks: faces of irregular facets, each a shade off its neighbours,
    and the tool's strokes across them."""
    rng = random.Random(seed)
    cols, rows = int((x1 - x0) / cell[0]) + 2, int((y1 - y0) / cell[1]) + 2
    pts = [[(x0 + (i + rng.uniform(-0.3, 0.3)) * cell[0], y0 + (j + rng.uniform(-0.3, 0.3)) * cell[1])
            for i in range(cols)] for j in range(rows)]
    out = [rect(x0, y0, x1 - x0, y1 - y0, fill)]
    for j in range(rows - 1):
        for i in range(cols - 1):
            quad = (pts[j][i], pts[j][i + 1], pts[j + 1][i + 1], pts[j + 1][i])
            d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in quad) + " Z"
            tone = rng.choice(("#000", "#000", "#fff"))
            out.append(path(d, tone, f'fill-opacity="{fmt(rng.uniform(0.02, 0.16))}"'))
    marks = "".join(f"M{fmt(x)} {fmt(y)} l{fmt(rng.uniform(6, 14))} {fmt(rng.uniform(-8, -3))} "
                    for x, y in ((rng.uniform(x0, x1), rng.uniform(y0, y1)) for _ in range(int((x1 - x0) * (y1 - y0) / 1800))))
    out.append(path(marks, "none", f'stroke="{ROCK_DARK}" stroke-width="1.4" stroke-opacity="0.45"'))
    return "".join(out)


def cobweb(cx, cy, reach, start, sweep, opacity=0.55):
    """A web strung across a corner: threads fanned from it, sagging rings between them."""
    spokes = [math.radians(start + sweep * i / 5) for i in range(6)]
    out = [f"M{fmt(cx)} {fmt(cy)} l{fmt(reach * math.cos(a))} {fmt(reach * math.sin(a))}" for a in spokes]
    for k in (0.35, 0.6, 0.85):
        r = reach * k
        p = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in spokes]
        seg = " ".join(f"Q{fmt((a[0] + b[0]) / 2 - (a[0] + b[0] - 2 * cx) * 0.06)} "
                       f"{fmt((a[1] + b[1]) / 2 - (a[1] + b[1] - 2 * cy) * 0.06)} {fmt(b[0])} {fmt(b[1])}"
                       for a, b in zip(p, p[1:]))
        out.append(f"M{fmt(p[0][0])} {fmt(p[0][1])} {seg}")
    return path(" ".join(out), "none", f'stroke="#d8d4c8" stroke-width="0.9" stroke-opacity="{fmt(opacity)}"')


def section(s):
    """The tunnel's cross-section at scale s of its mouth: left, right, top, bottom."""
    left, right, top, bottom = MOUTH
    return VP[0] + left * s, VP[0] + right * s, VP[1] + top * s, VP[1] + bottom * s


# --- the chamber ---------------------------------------------------------------------------


def walls(room):
    out = [hewn(room, 0, 0, kit.W, FLOOR_Y + 4, seed=20)]
    # The roof, hewn low and uneven, its rock dimly seen above the lantern; roots come through its cracks.
    roof = room.grad("passage_roof", [(0, "#080706", 0.92), (1, "#2a241c", 0.55)])
    out.append(path("M0 0 H1024 V128 Q990 96 930 100 Q860 70 780 84 Q700 58 600 72 Q500 50 400 76 "
                    "Q300 62 230 92 Q150 86 90 116 Q40 112 0 140 Z", roof))
    for x, top, length, sway in ((180, 92, 60, 10), (420, 74, 40, -6), (880, 88, 70, -12), (990, 104, 44, 6)):
        out.append(path(f"M{x} {top} q{sway} {length * 0.5} {-sway * 0.4} {length} m{sway * 0.5} {-length * 0.6} q8 10 6 24",
                        "none", 'stroke="#3a2a1a" stroke-width="2.4" stroke-linecap="round"'))
    # Damp running down the rock, and a green stain where it gathers.
    for x, y, h in ((320, 110, 180), (960, 130, 220)):
        out.append(rect(x - 6, y, 14, h, room.grad("passage_wet", [(0, "#000", 0.3), (1, "#000", 0)], x2=0, y2=1), 'rx="6"'))
    out.append(ellipse(960, 412, 50, 12, "#3a5a2a", 'fill-opacity="0.55"'))
    out.append(roof_timbers(room))
    return "".join(out)


def roof_timbers(room):
    """The miners' cap beam under the roof, its iron staples and a lamp hook, the roof's drips."""
    beam = room.grad("passage_beam", [(0, TIMBER_LIT), (0.4, TIMBER), (1, TIMBER_DARK)], x2=0, y2=1)
    out = [path("M262 84 L1024 70 V92 L262 104 Z", beam),
           path("M262 84 L1024 70", "none", f'stroke="{TIMBER_LIT}" stroke-width="1.4" stroke-opacity="0.7"'),
           path("M262 104 L1024 92 V100 L262 112 Z", "#000", 'fill-opacity="0.35"')]
    out += [path(f"M{x} {y} v-10 h8 v10", "none", f'stroke="{IRON}" stroke-width="2.4"') for x, y in ((360, 104), (700, 98), (930, 94))]
    out.append(path("M600 99 v10 q0 6 6 6 q5 0 5 -5", "none", f'stroke="{IRON}" stroke-width="2.4" stroke-linecap="round"'))
    out += [ellipse(x, y, 1.6, 2.6, "#a8b8c0", 'fill-opacity="0.6"') for x, y in ((410, 116), (812, 108), (990, 104))]
    return "".join(out)


def doorway(room):
    """The way in: the doorway at the steps' head, the cellar lit beyond it, and the rack of
    shelves that hid it swung out on its hinge."""
    x0, y0, x1, sill = DOOR
    beyond = room.grad("passage_cellar", [(0, "#b87838"), (0.5, CELLAR), (1, "#c88848")], x2=1, y2=0)
    out = [rect(x0, y0, x1 - x0, sill - y0, beyond)]
    # The cellar's brick and a lamp on its wall, seen through the gap.
    out.append(kit.bricks(room, "passage_cellarbrick", x0, y0, x1 - x0, sill - y0 - 30, "#e8a868", "#a86a38", bw=30, bh=12))
    out.append(rect(x0, y0, x1 - x0, sill - y0, beyond, 'fill-opacity="0.45"'))
    out.append(kit.glow(room, 200, 200, 70, 60, "#fff0c0", 0.8, id_="passage_cellarlamp")
               + rect(196, 196, 8, 18, "#6a4420") + ellipse(200, 190, 6, 8, "#fff4d0"))
    out.append(rect(x0, sill - 30, x1 - x0, 30, "#a06a38"))
    # Casks racked along the cellar's far wall, where the rack stood.
    out.append(kit.barrel_end(room, 150, sill - 46, 20, "#8a5a30", "#3a2414", seed=3)
               + kit.barrel_end(room, 196, sill - 46, 20, "#9a6a38", "#3a2414", seed=4)
               + rect(x0, sill - 24, x1 - x0, 4, "#5a3418"))
    # The frame: rough timber jambs and lintel set into the rock.
    out.append(rect(x0 - 12, y0 - 14, x1 - x0 + 24, 14, TIMBER) + rect(x0 - 12, y0 - 14, x1 - x0 + 24, 3, TIMBER_LIT)
               + rect(x0 - 12, y0, 12, sill - y0, TIMBER_DARK) + rect(x1, y0, 12, sill - y0, TIMBER)
               + rect(x1, y0, 3, sill - y0, TIMBER_LIT))
    # The light through the door, falling down the steps.
    out.append(kit.beam(room, (x0, sill), (x1, sill), (330, 470), (60, 470), CELLAR, 0.3))
    return "".join(out)


def rack_leaf(room):
    """The wine rack swung out of the doorway toward us on two strap hinges of the doorway's
    left jamb: its square cells turned to the passage, most still holding a bottle's end."""
    hx, top, bottom = DOOR[0], DOOR[1], DOOR[3]
    fx, ftop, fbottom = LEAF_EDGE

    def at(u, v):  # u across from the hinge (0) to the free edge (1), v down (0..1)
        x = hx + (fx - hx) * u
        t, b = top + (ftop - top) * u, bottom + (fbottom - bottom) * u
        return x, t + (b - t) * v

    def quad(u0, u1, v0, v1):
        pts = (at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1))
        return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in pts) + " Z"

    out = [path(quad(0, 1, 0, 1), "#3a2414"), path(quad(0.07, 0.93, 0.03, 0.97), "#0e0804")]
    rng = random.Random(17)
    cols, rows = 4, 8
    for i in range(cols):
        for j in range(rows):
            u0, u1 = 0.07 + 0.86 * i / cols, 0.07 + 0.86 * (i + 1) / cols
            v0, v1 = 0.03 + 0.94 * j / rows, 0.03 + 0.94 * (j + 1) / rows
            (ax, ay), (bx, by) = at((u0 + u1) / 2, (v0 + v1) / 2), at(u1, v1)
            if rng.random() < 0.14:
                continue  # a bottle drunk, its cell left empty
            rx, ry = abs(at(u1, v0)[0] - at(u0, v0)[0]) * 0.36, (by - ay) * 0.62
            glass = rng.choice(("#1e3a1c", "#2a4a22", "#3a1c14", "#24301a"))
            out.append(ellipse(ax, ay, rx, ry, glass) + ellipse(ax - rx * 0.3, ay - ry * 0.3, rx * 0.35, ry * 0.3,
                                                               "#b8d0a0", 'fill-opacity="0.4"')
                       + ellipse(ax, ay, rx * 0.2, ry * 0.2, "#0a0a08"))
    # The rack's slats between the cells, lit along the lantern's side.
    for i in range(cols + 1):
        u = 0.07 + 0.86 * i / cols
        out.append(path(quad(u - 0.015, u + 0.015, 0.03, 0.97), TIMBER))
    for j in range(rows + 1):
        v = 0.03 + 0.94 * j / rows
        out.append(path(quad(0.05, 0.95, v - 0.006, v + 0.006), TIMBER_LIT))
    # Lit down its edge from the doorway, and along its hinge side by the lantern.
    out.append(path(quad(0.93, 1, 0, 1), TIMBER_LIT) + path(quad(0, 0.07, 0, 1), TIMBER))
    for v in (0.12, 0.86):
        (x, y), (ex, ey) = at(0, v), at(0.45, v)
        out.append(path(f"M{fmt(x + 10)} {fmt(y - 4)} L{fmt(ex)} {fmt(ey - 2.5)} V{fmt(ey + 2.5)} L{fmt(x + 10)} "
                        f"{fmt(y + 4)} Z", IRON)
                   + rect(x - 4, y - 6, 14, 12, IRON, 'rx="2"') + ellipse(x + 3, y, 2, 2, "#6a6a60")
                   + ellipse((x + ex) / 2 + 4, (y + ey) / 2, 1.4, 1.4, "#6a6a60"))
    return "".join(out)


def steps(room):
    """Four stone steps down from the doorway, hollowed in the middle by feet."""
    x0, _, x1, sill = DOOR
    treads = ((sill, 8, x0 - 10, x1 + 12), (372, 8, x0 - 22, x1 + 28), (396, 8, x0 - 34, x1 + 44),
              (420, 10, x0 - 46, x1 + 60))
    out = []
    for i, (y, depth, left, right) in enumerate(treads):
        riser_to = treads[i + 1][0] if i + 1 < len(treads) else 448
        mid = (left + right) / 2
        out.append(rect(left, y + depth, right - left, riser_to - y - depth, "#3e382e"))
        out.append(path(f"M{left} {y} H{right} V{y + depth} H{mid + 50} Q{mid} {y + depth + 5} {mid - 50} {y + depth} "
                        f"H{left} Z", "#8a806a"))
        out.append(path(f"M{mid - 44} {y + 2} Q{mid} {y + 7} {mid + 44} {y + 2}", "none",
                        'stroke="#5a5242" stroke-width="2" stroke-opacity="0.7"'))
    # Dust drifted into the steps' corners.
    out.append(path("M64 448 Q70 430 74 420 L92 420 Q84 436 100 448 Z", DUST, 'fill-opacity="0.7"'))
    return "".join(out)


def tunnel(room):
    """The passage running away from us: rock sides, roof and floor closing to a black end,
    shored up with timber sets at every few paces."""
    out = []
    l0, r0, t0, b0 = section(1)
    l1, r1, t1, b1 = section(0.09)
    sides = room.grad("passage_tunnel_side", [(0, "#3a3228"), (1, "#040404")], x2=1, y2=0)
    sides_r = room.grad("passage_tunnel_side_r", [(0, "#040404"), (1, "#2a241c")], x2=1, y2=0)
    roof = room.grad("passage_tunnel_roof", [(0, "#1e1a14"), (1, "#040404")], x2=0, y2=1)
    ground = room.grad("passage_tunnel_floor", [(0, "#040404"), (1, "#4a4236")], x2=0, y2=1)
    out.append(path(f"M{l0} {t0} L{l1} {t1} V{b1} L{l0} {b0} Z", sides))
    out.append(path(f"M{r0} {t0} L{r1} {t1} V{b1} L{r0} {b0} Z", sides_r))
    out.append(path(f"M{l0} {t0} H{r0} L{r1} {t1} H{l1} Z", roof))
    out.append(path(f"M{l0} {b0} H{r0} L{r1} {b1} H{l1} Z", ground))
    out.append(rect(l1, t1, r1 - l1, b1 - t1, "#020202"))
    # Rough facets on the sides, fading into the dark.
    rng = random.Random(4)
    for _ in range(40):
        s = rng.uniform(0.15, 0.95)
        left, right, top, bottom = section(s)
        x = left if rng.random() < 0.5 else right
        y = rng.uniform(top, bottom)
        out.append(path(f"M{fmt(x)} {fmt(y)} l{fmt((VP[0] - x) * 0.08)} {fmt(8 * s)}", "none",
                        f'stroke="#000" stroke-width="{fmt(2 * s + 0.5)}" stroke-opacity="0.5"'))
    # The timber sets, nearest last so each stands in front of the one beyond.
    for s in (0.125, 0.19, 0.29, 0.44, 0.66):
        left, right, top, bottom = section(s)
        post, cap = 14 * s, 13 * s
        shade = fmt(min(0.92, 0.15 + (0.7 - s) * 1.2))
        # The dark swallows the spaces between; the frame's own shade sits over its timber only.
        out.append(rect(left, top, post, bottom - top, TIMBER) + rect(right - post, top, post, bottom - top, TIMBER)
                   + rect(left - 4 * s, top, right - left + 8 * s, cap, TIMBER_LIT))
        out.append(path(f"M{fmt(left)} {fmt(top)} h{fmt(post)} V{fmt(bottom)} h{fmt(-post)} Z "
                        f"M{fmt(right - post)} {fmt(top)} h{fmt(post)} V{fmt(bottom)} h{fmt(-post)} Z "
                        f"M{fmt(left - 4 * s)} {fmt(top)} h{fmt(right - left + 8 * s)} v{fmt(cap)} "
                        f"h{fmt(-(right - left + 8 * s))} Z", "#000", f'fill-opacity="{shade}"'))
        if s > 0.2:
            out.append(cobweb(left + post, top + cap, 30 * s, 0, 90, 0.5 * s + 0.1))
    # The footprints going on into the dark, and the dark closing over them.
    out.append(prints([(650, 418, 0.9), (660, 396, 0.78), (648, 372, 0.62), (658, 352, 0.5), (650, 334, 0.4),
                       (657, 320, 0.32), (652, 309, 0.25)], 0.5))
    deep = room.rgrad("passage_deep", [(0, "#020202", 1), (0.12, "#020202", 0.95), (0.45, "#020202", 0.45), (1, "#020202", 0)],
                      cx=(VP[0] - l0) / (r0 - l0), cy=(VP[1] - t0) / (b0 - t0), r=0.6)
    out.append(rect(l0, t0, r0 - l0, b0 - t0, deep))
    # The mouth: heavy timber set into the rock, the nearest of the sets.
    left, right, top, bottom = section(1)
    out.append(rect(left - 16, top, 16, bottom - top + 4, TIMBER) + rect(left - 16, top, 4, bottom - top + 4, TIMBER_LIT)
               + rect(right, top, 16, bottom - top + 4, TIMBER_DARK)
               + rect(left - 26, top - 16, right - left + 52, 16, TIMBER) + rect(left - 26, top - 16, right - left + 52, 3,
                                                                                TIMBER_LIT))
    out.append(cobweb(left, top, 46, 0, 90, 0.6) + cobweb(right, top, 40, 90, 90, 0.5))
    return "".join(out)


def prints(trail, opacity):
    """Boot prints pressed in the dust, walking away from us: (x, y, scale) each."""
    out = []
    for x, y, s in trail:
        out.append(ellipse(x, y, 5 * s, 9 * s, DUST_DARK, f'fill-opacity="{fmt(opacity)}"'))
        out.append(ellipse(x, y + 12 * s, 4 * s, 4.5 * s, DUST_DARK, f'fill-opacity="{fmt(opacity)}"'))
    return "".join(out)


def niche():
    """A recess cut in the rock beside the steps, where the watch kept his light and things."""
    return (path("M330 282 V220 Q330 194 395 192 Q460 194 460 220 V282 Z", "#221c14")
            + path("M330 282 V220 Q330 194 395 192 Q460 194 460 220 V282", "none",
                   f'stroke="{ROCK_LIT}" stroke-width="3" stroke-opacity="0.6"')
            + rect(322, 280, 146, 9, "#7a6e58", 'rx="2"') + rect(322, 289, 146, 4, "#000", 'fill-opacity="0.4"')
            + cobweb(332, 196, 30, 0, 90, 0.45)
            # the watch's box for his valuables, its lid standing open (its front is a piece)
            + path("M348 246 L360 218 H426 L414 246 Z", "#4a2e18") + path("M353 243 L362 222 H421", "none",
                                                                          'stroke="#7a5430" stroke-width="1.4"')
            + path("M348 246 H414 L418 258 H344 Z", "#2a1a0e") + rect(344, 258, 74, 22, "#6a4424", 'rx="2"'))


def wall_things(room):
    """What hangs on the rock: iron pegs by the door and at the tunnel's post, a ring and
    chain, a chalked arrow and tally, a rope's end."""
    out = []
    # a nail in the tunnel's post for the rope (the key's and the horseshoes' nails are pieces,
    # their heads in front of what hangs on them)
    out.append(nail(538, 255))
    # the twine the horseshoes hang by, looped over their spike
    out.append(path("M541 196 L532 214 M541 196 L549 220", "none", 'stroke="#a89070" stroke-width="1.4"'))
    # and the loop of cord the iron key hangs by, down from its spike through the key's bow
    out.append(path("M266 178 L261 196 M266 178 L271 196", "none", 'stroke="#a89070" stroke-width="1.4"'))
    # iron ring and chain let into the rock
    out.append(f'<circle cx="300" cy="330" r="8" fill="none" stroke="{IRON}" stroke-width="3"/>'
               + chain([(300 - 2 * k + (k * k) * 0.25, 342 + 7 * k) for k in range(8)]))
    # the smugglers' chalk: an arrow for the way, and a tally
    chalk = 'stroke="#e0dcc8" stroke-width="1.8" stroke-opacity="0.6" stroke-linecap="round"'
    out.append(path("M470 150 h34 m-10 -7 l10 7 l-10 7", "none", chalk)
               + path("M820 150 v14 M826 150 v14 M832 150 v14 M838 150 v14 M816 160 L842 152", "none", chalk))
    # the ledge cut in the rock on the right, and the recess behind it
    recess = "M806 262 V206 Q808 186 900 184 Q1000 186 1010 206 V262 Z"
    back = room.grad("passage_recess", [(0, "#262018"), (0.6, "#463a2a"), (1, "#5a4a36")])
    out.append(path(recess, back)
               # its cut back wall: a few pick-hewn facets and the tool's strokes
               + path("M820 262 L836 214 L880 200 L902 236 L870 262 Z M930 262 L948 222 L990 210 L1000 262 Z",
                      "#fff", 'fill-opacity="0.05"')
               + path("M846 236 l10 -4 M902 214 l12 -5 M958 240 l10 -5 M876 250 l9 -4", "none",
                      f'stroke="{ROCK_DARK}" stroke-width="1.4" stroke-opacity="0.6"')
               # the rock's broken lip round the opening, lit from the lantern below and left
               + path("M806 262 V206 Q808 186 900 184 Q1000 186 1010 206 V262", "none",
                      f'stroke="{ROCK_DARK}" stroke-width="5"')
               + path("M808 258 V207 Q810 190 880 186", "none", f'stroke="{ROCK_LIT}" stroke-width="3" stroke-opacity="0.75"')
               + rect(800, 262, 214, 8, "#8a7e66") + rect(800, 270, 214, 12, "#4a4234")
               + rect(800, 282, 214, 4, "#000", 'fill-opacity="0.4"'))
    # the speaking wire, stapled along the rock from the crate into the tunnel
    out.append(path("M884 330 Q884 300 860 296 Q820 290 800 240 Q790 190 770 170", "none",
                    f'stroke="{IRON}" stroke-width="1.6"'))
    # its staples in the rock, and where it runs into the tunnel's post through a white pot insulator
    out.append("".join(path(f"M{x - 3} {y - 2} q3 5 6 0", "none", 'stroke="#8a8278" stroke-width="1.2"')
                       for x, y in ((864, 297), (818, 284), (796, 226)))
               + rect(760, 162, 12, 10, "#d8d4c8", 'rx="3"') + rect(760, 166, 12, 2, "#8a8478"))
    out.append(cobweb(1024, 104, 70, 90, 90, 0.5) + cobweb(0, 140, 60, 270, 90, 0.45))
    # the spider's own web, strung from the doorway's lintel across the rock
    out.append(cobweb(262, 116, 72, 0, 90, 0.6))
    return "".join(out)


def nail(x, y):
    """An iron nail driven into the rock, its head lit from below."""
    return ellipse(x + 1, y + 2, 3.5, 2, "#000", 'fill-opacity="0.5"') + ellipse(x, y, 3.2, 3.2, "#3a3a34") + ellipse(
        x - 0.6, y + 0.8, 1.6, 1.4, "#b0a890")


def big_nail(x, y):
    """A square-headed iron spike, what the key and the horseshoes hang on."""
    return (ellipse(x + 1.5, y + 2.5, 5.5, 3.5, "#000", 'fill-opacity="0.5"') + ellipse(x, y, 5, 5, "#2e2e2a")
            + ellipse(x - 1, y - 1.2, 2.4, 2, "#b0a890"))


def chain(links):
    """An iron chain hanging in links, each an oval turned a quarter from the last."""
    out = []
    for k, (x, y) in enumerate(links):
        rx, ry = (2, 4.5) if k % 2 else (3.5, 4.5)
        out.append(ellipse(x, y, rx, ry, "none", f'stroke="{IRON}" stroke-width="2"')
                   + ellipse(x - 0.6, y - 1, rx * 0.5, ry * 0.6, "none", 'stroke="#8a8278" stroke-width="0.8"'))
    return "".join(out)


def bat():
    """A bat asleep under the tunnel's lintel: hooked feet on the beam, wings wrapped about
    it, head down."""
    x, y = 716, 132
    return (path(f"M{x - 3} {y} q-1 4 1 6 M{x + 3} {y} q1 4 -1 6", "none", 'stroke="#1a1210" stroke-width="1.4"')
            + path(f"M{x} {y + 5} Q{x + 10} {y + 12} {x + 6} {y + 26} Q{x} {y + 32} {x - 6} {y + 26} "
                   f"Q{x - 10} {y + 12} {x} {y + 5} Z", "#2a201c")
            + path(f"M{x - 2} {y + 8} Q{x - 7} {y + 16} {x - 4} {y + 25}", "none",
                   'stroke="#5a4638" stroke-width="1.2"')
            + path(f"M{x - 4} {y + 27} l-2 6 l4 -3 l4 3 l-2 -6 Z", "#3a2c24")
            # the wings' finger bones ridged over its body, a rim of the lantern's light, its ears
            + path(f"M{x + 3} {y + 8} Q{x + 8} {y + 16} {x + 5} {y + 24} M{x} {y + 7} V{y + 26}", "none",
                   'stroke="#6a5444" stroke-width="1"')
            + path(f"M{x - 7} {y + 14} Q{x - 9} {y + 22} {x - 5} {y + 27}", "none",
                   'stroke="#b08a60" stroke-width="1.4" stroke-opacity="0.8"')
            + path(f"M{x - 5} {y + 31} l-3 7 l4 -3 Z M{x + 3} {y + 31} l3 7 l-4 -3 Z", "#3a2c24")
            + ellipse(x - 2, y + 30, 1, 1, "#d8b070"))


def supper():
    """A tin plate set down on the floor: a crust of bread left on it, a whole half loaf."""
    return ('<g transform="translate(246 500) scale(1.6) translate(-246 -500)">' + ellipse(248, 500, 48, 11, "#000", 'fill-opacity="0.35"') + ellipse(246, 496, 48, 11, "#7a7468")
            + ellipse(246, 495, 38, 8, "#5e5a50")
            + path("M252 498 Q250 476 274 474 Q298 476 296 498 Z", "#a8743c")
            + path("M258 484 l6 -6 M270 480 l6 -5 M282 482 l6 -5", "none", 'stroke="#6a4420" stroke-width="1.6"')
            + path("M256 482 Q262 474 276 474", "none", 'stroke="#e0b070" stroke-width="1.6"')
            + path("M252 498 q-3 -8 2 -14 q4 6 2 14 Z", "#e8d0a0") + "</g>")


def pewter_dish():
    """A pewter alms dish dropped on the floor by the plank, the ring left lying in it."""
    return (ellipse(592, 492, 34, 9, "#000", 'fill-opacity="0.35"') + ellipse(590, 488, 32, 9, "#8a867a")
            + ellipse(590, 489, 24, 6, "#5e5a52") + ellipse(590, 490, 18, 4, "#6e6a60")
            + path("M560 486 A32 9 0 0 1 606 479", "none", 'stroke="#c8c4b4" stroke-width="1.4" stroke-opacity="0.7"'))


def creel_back():
    """The inside of the creel set down at the tunnel's mouth, its far rim behind what sits in it."""
    return (ellipse(610, 428, 30, 7, "#2a1a0c") + ellipse(610, 430, 24, 4, "#8a7040", 'fill-opacity="0.6"')
            + path("M580 428 A30 7 0 0 1 640 428", "none", 'stroke="#6a4a24" stroke-width="4"'))


def crate(room):
    """A smugglers' crate against the right-hand rock, stencilled, its lid nailed down."""
    out = [kit.cast_shadow(room, 826, 986, 440, 60, 16, 0.5),
           rect(826, 346, 160, 10, "#b09068") + rect(826, 356, 160, 84, "#8a6a44"),
           path("M830 380 H982 M830 410 H982 M870 356 V440 M942 356 V440", "none", 'stroke="#4a3420" stroke-width="1.6"'),
           path("M834 384 L866 408 M866 384 L834 408 M946 384 L978 408 M978 384 L946 408", "none",
                'stroke="#5a4028" stroke-width="3"'),
           path("M892 392 h28 M894 402 h18", "none", 'stroke="#2a1a0c" stroke-width="2.2" stroke-opacity="0.6"'),
           rect(826, 436, 160, 4, "#000", 'fill-opacity="0.35"')]
    return "".join(out)


def floor(room):
    """Packed earth under a skin of dust, the prints of boots from the steps to the tunnel,
    a puddle of meltwater where the ice cube is going."""
    dust = room.grad("passage_floor", [(0, "#4a4236"), (1, "#6e6452")])
    out = [rect(0, FLOOR_Y, kit.W, kit.H - FLOOR_Y, dust)]
    rng = random.Random(9)
    out += [ellipse(rng.uniform(0, 1024), rng.uniform(430, 610), rng.uniform(3, 8), rng.uniform(1.5, 3),
                    rng.choice(("#3a342a", "#7a705c", "#2a2620")), 'fill-opacity="0.8"') for _ in range(60)]
    # The chamber's floor meets the rock in a dark seam.
    out.append(rect(0, FLOOR_Y - 2, kit.W, 6, "#000", 'fill-opacity="0.45"'))
    out.append(prints([(292, 470, 1.25), (346, 488, 1.2), (400, 452, 1.15), (520, 470, 1.1), (566, 446, 1.05),
                       (604, 458, 1.0), (628, 434, 0.95)], 0.55))
    # The meltwater round the ice cube dropped by the tunnel: the dust shows through it, its
    # edge wet-bright, and the lantern glints on it.
    rim = [(704 + 64 * k * math.cos(a), 478 + 18 * k * math.sin(a))
           for a, k in ((math.radians(d), k) for d, k in ((0, 1), (30, 0.86), (60, 1.05), (95, 0.9), (130, 1.08),
                                                           (165, 0.92), (200, 1.04), (235, 0.8), (270, 1.0),
                                                           (305, 0.88), (335, 1.06)))]
    d = "M" + " ".join(f"{'Q' if i % 2 else 'T' if i else ''}{fmt(x)} {fmt(y)}" for i, (x, y) in enumerate(rim[:1])) + "".join(
        f" Q{fmt(ax)} {fmt(ay)} {fmt((ax + bx) / 2)} {fmt((ay + by) / 2)}"
        for (ax, ay), (bx, by) in zip(rim, rim[1:] + rim[:1])) + " Z"
    out.append(path(d, "#8aa8b8", 'fill-opacity="0.62"')
               + path(d, "none", 'stroke="#eef6f8" stroke-width="2.6" stroke-opacity="0.7"')
               + ellipse(690, 474, 34, 6, "#d8eaf0", 'fill-opacity="0.35"')
               + ellipse(736, 482, 18, 3, "#ffd8a0", 'fill-opacity="0.25"'))
    # a coil of rope left by the wall (the spade leant by it is a piece of its own, `spade`)
    out.append(ellipse(760, 430, 26, 7, "none", 'stroke="#8a7450" stroke-width="5"')
               + ellipse(760, 428, 16, 4.5, "none", 'stroke="#6a5838" stroke-width="4"'))
    return "".join(out)


def light(room):
    """The lantern's pool, low and warm, and the dark above and to the right, away from it."""
    x, y = LANTERN
    dark = room.rgrad("passage_dark", [(0, "#040504", 0), (0.35, "#040504", 0.12), (0.8, "#040504", 0.6),
                                       (1, "#040504", 0.8)], cx=0.42, cy=0.78, r=0.8)
    return (rect(0, 0, kit.W, kit.H, dark)
            + kit.side_dark(room, 760, kit.W, "#040504", 0.3)
            + kit.glow(room, x, y - 30, 420, 300, FLAME, 0.5, id_="passage_lanternglow")
            + kit.glow(room, x, y, 120, 60, "#ffd080", 0.45, id_="passage_lanterncore"))


def passage():
    room = kit.Room(20)
    room.back(walls(room), doorway(room), tunnel(room), niche(), wall_things(room), floor(room))
    room.furniture(steps(room), rack_leaf(room), crate(room), bat(), supper(), pewter_dish(), creel_back(), light(room))
    room.piece("lantern", 48, 66, kit.lantern(room, 24, 64, height=60))
    room.piece("sack", 70, 54, sack())
    room.piece("chest", 92, 54, sea_chest())
    room.piece("rubble", 120, 50, rubble())
    room.piece("casks", 150, 112, casks(room))
    room.piece("nail", 14, 14, big_nail(7, 7))
    room.piece("box_front", 74, 22, box_front())
    room.piece("plank", 178, 32, plank())
    room.piece("jar", 30, 36, jar(room))
    room.piece("creel", 64, 44, creel())
    room.piece("rope", 36, 58, rope())
    room.piece("spade", 34, 150, spade())
    room.write()


# --- foreground pieces ---------------------------------------------------------------------


def box_front():
    """The front of the watch's box in the niche, in front of what lies in it."""
    return (rect(0, 0, 74, 22, "#6a4424", 'rx="2"') + rect(0, 0, 74, 4, "#a87a48")
            + rect(0, 12, 74, 3, "#3a2414") + rect(32, 6, 10, 10, "#b08a3a", 'rx="1.5"')
            + ellipse(37, 11, 1.6, 2.2, "#2a1a0c"))


def plank():
    """A broken pit prop fallen across the front of the floor, a stone or two beside it."""
    return (path("M4 16 L150 2 L154 16 L8 30 Z", TIMBER) + path("M4 16 L150 2", "none", f'stroke="{TIMBER_LIT}" stroke-width="2.4"')
            + path("M8 30 L154 16 V19 L8 32 Z", TIMBER_DARK)
            + path("M150 4 l6 -3 l-2 6 l6 1 l-6 6 Z", TIMBER_DARK)
            + path("M40 20 L74 17 M96 13 L126 10", "none", f'stroke="{TIMBER_DARK}" stroke-width="1.2"')
            + ellipse(166, 22, 9, 6, "#5a5244") + ellipse(164, 19, 6, 3, "#c8a878", 'fill-opacity="0.3"'))


def sack():
    """A hessian sack of contraband, slumped against the rock, its neck gathered and tied."""
    return ('<path d="M6 54 Q0 34 12 24 Q22 18 30 16 Q34 14 40 16 Q50 18 60 26 Q72 38 66 54 Z" fill="#8a7a58"/>'
            '<path d="M30 17 Q28 8 24 4 Q32 6 35 2 Q38 7 46 5 Q42 10 40 17 Z" fill="#7a6a48"/>'
            '<path d="M28 15 Q35 19 42 15" stroke="#4a3a24" stroke-width="3" fill="none"/>'
            '<path d="M40 16 q6 6 2 12" stroke="#4a3a24" stroke-width="1.6" fill="none"/>'
            '<path d="M14 30 Q34 40 60 30 M10 42 Q36 50 64 42" stroke="#5a4a30" stroke-width="1.2" fill="none" stroke-opacity="0.5"/>'
            '<path d="M8 40 Q10 50 16 54" stroke="#ffd080" stroke-width="2" fill="none" stroke-opacity="0.5"/>')


def sea_chest():
    """A small iron-bound chest set down on the floor, its lid lit from the lantern's side."""
    return (rect(2, 8, 88, 46, "#6a4a2c", 'rx="3"') + path("M2 14 Q46 -4 90 14 V20 H2 Z", "#8a6a44")
            + path("M4 12 Q46 -2 88 12", "none", 'stroke="#c8a070" stroke-width="2"')
            + rect(16, 6, 6, 48, IRON) + rect(70, 6, 6, 48, IRON) + rect(40, 24, 12, 12, "#b08a3a", 'rx="2"')
            + rect(2, 50, 88, 4, "#000", 'fill-opacity="0.4"'))


def jar(room):
    """A stoneware jar of spirits on the ledge, lit from the lantern's side."""
    glaze = room.grad("passage_jar", [(0, "#e8c890"), (0.5, "#a07a4a"), (1, "#4a3018")], x2=1, y2=0)
    return (path("M6 36 Q0 20 8 12 H22 Q30 20 24 36 Z", glaze) + rect(10, 4, 10, 9, "#6a4a2a", 'rx="2"')
            + path("M20 8 Q30 10 26 20", "none", 'stroke="#6a4a2a" stroke-width="2.4"'))


def creel():
    """A wicker fish creel set down at the tunnel's mouth, seen a little from above: its near
    rim and side in front of what sits in it."""
    body = "M2 10 A30 7 0 0 0 62 10 L57 44 H7 Z"
    weave = "".join(f'<path d="M{fmt(4 + k)} {y} Q32 {y + 6} {fmt(60 - k)} {y}" stroke="#5a4020" stroke-width="1.2" '
                    f'fill="none"/>' for k, y in ((1, 24), (2, 31), (3, 38)))
    staves = "".join(f'<path d="M{x} {fmt(10 + 7 * math.sqrt(max(0, 1 - ((x - 32) / 30) ** 2)))} L{fmt(32 + (x - 32) * 0.84)} 44" '
                     f'stroke="#6a4a24" stroke-width="1"/>' for x in range(8, 60, 6))
    return (path(body, "#64482a") + weave + staves
            + '<path d="M2 10 A30 7 0 0 0 62 10" stroke="#7a5a30" stroke-width="5" fill="none"/>'
            + '<path d="M6 13 A28 6 0 0 0 30 17" stroke="#d8b070" stroke-width="1.4" fill="none" stroke-opacity="0.6"/>')


def rope():
    """A coil of rope hung over the spike on the tunnel's post."""
    return ('<ellipse cx="18" cy="30" rx="15" ry="24" fill="none" stroke="#8a7048" stroke-width="6"/>'
            '<ellipse cx="18" cy="32" rx="11" ry="19" fill="none" stroke="#a88a5a" stroke-width="4"/>'
            '<path d="M8 50 q-4 6 2 8" stroke="#8a7048" stroke-width="4" fill="none"/>'
            '<path d="M12 8 Q18 2 24 8" stroke="#c8a878" stroke-width="2" fill="none"/>')


def rubble():
    """Stones fallen from the roof in a heap at the steps' foot: broken, faceted, lit on top."""
    rng = random.Random(6)
    out = []
    for _ in range(11):
        x, y, r = rng.uniform(16, 104), rng.uniform(26, 42), rng.uniform(8, 14)
        pts = [(x + r * math.cos(a) * rng.uniform(0.75, 1.1), y + 0.75 * r * math.sin(a) * rng.uniform(0.75, 1.1))
               for a in (math.radians(d + rng.uniform(-12, 12)) for d in range(0, 360, 60))]
        d = "M" + " L".join(f"{fmt(px)} {fmt(py)}" for px, py in pts) + " Z"
        top = "M" + " L".join(f"{fmt(px)} {fmt(py)}" for px, py in pts[3:]) + f" L{fmt(x)} {fmt(y)} Z"
        shade = rng.choice(["#6a6050", "#5a5244", "#7a705e", "#4a4236"])
        out.append(path(d, shade) + path(top, "#c8a878", 'fill-opacity="0.3"'))
    return "".join(out)


def spade():
    """The spade leant on the prop by the tunnel, in the lantern's glow from the left: its T grip,
    ash shaft and dull iron blade with a tread along its top and a worn, bright edge."""
    return (path("M10 6 L20 126", "none", 'stroke="#8a6a44" stroke-width="4"')
            + path("M9 6 L19 126", "none", 'stroke="#c8a070" stroke-width="1.2"')
            + path("M2 5 H18", "none", 'stroke="#8a6a44" stroke-width="4" stroke-linecap="round"')
            + path("M9 120 h22 l-2 25 q-9 7 -18 0 Z", "#3e3a36")
            + path("M9 120 h8 l-2 27 q-3 -1 -4 -2 Z", "#6a5a48")
            + rect(7, 117, 26, 4, "#4a4642", 'rx="1"')
            + path("M12 143 q8 6 16 0", "none", 'stroke="#b8a48a" stroke-width="1.4"'))


def casks(room):
    """Two casks rolled down from the cellar and left lying at the steps' foot, end-on to us:
    the nearer of the chamber's things."""
    return (kit.barrel_end(room, 52, 54, 50, "#6a4426", "#2a1c10", seed=8)
            + kit.barrel_end(room, 118, 74, 34, "#7a5030", "#2a1c10", seed=9)
            + path("M8 30 Q40 10 70 16", "none", 'stroke="#ffc070" stroke-width="2" stroke-opacity="0.35"'))


if __name__ == "__main__":
    passage()
