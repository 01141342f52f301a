"""The room kit: what the rooms of Bramble Manor have in common.

A room generator builds a `Room`, adds drawing to its three depth planes (back wall and
window, furniture, foreground props drawn into the picture) and its separate foreground
pieces (`fg_...` SVGs laid over the objects), then writes them under assets/art/rooms/.
Shared pieces (panelling, windows, shelving, floors, rugs, light) live here, each a
function returning SVG text; a room's own furniture lives in its own generator. Every
piece takes its colours as arguments, so rooms share the drawing code, not the look.

Room units: 1024 x 617.2, origin top left. The HUD covers the top left to (485, 68), the
top right from x 755 down to y 68, and everything below y 512.
"""
import math
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
OUT = os.path.join(ROOT, "assets", "art", "rooms")
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
from common import fmt, linear, radial  # noqa: E402  (the UI kit's gradient helpers)

W, H = 1024, 617.2
HUD_BOXES = [(0, 0, 485, 68), (755, 0, 1024, 68), (0, 512, 1024, 620)]


def svg_doc(body, defs, w=W, h=H):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {fmt(w)} {fmt(h)}" '
            f'preserveAspectRatio="none"><defs>{defs}</defs>{body}</svg>\n')


class Room:
    """One level's picture: gradients shared by id, three planes, foreground pieces."""

    def __init__(self, level):
        self.level = level
        self.defs = {}
        self.planes = {"back": [], "furniture": [], "front": []}
        self.pieces = {}

    def grad(self, id_, stops, **kw):
        """A linear gradient, defined once per id; returns its url()."""
        self.defs.setdefault(id_, linear(id_, stops, **kw))
        return f"url(#{id_})"

    def rgrad(self, id_, stops, **kw):
        self.defs.setdefault(id_, radial(id_, stops, **kw))
        return f"url(#{id_})"

    def define(self, id_, text):
        self.defs.setdefault(id_, text)
        return f"url(#{id_})"

    def back(self, *parts):
        self.planes["back"].extend(parts)

    def furniture(self, *parts):
        self.planes["furniture"].extend(parts)

    def front(self, *parts):
        self.planes["front"].extend(parts)

    def piece(self, name, w, h, body):
        """A foreground piece laid over the objects: assets/art/rooms/level_NN_NAME.svg."""
        self.pieces[name] = (w, h, body)
        return f"rooms/level_{self.level:02d}_{name}.svg"

    def flatten_opacity(self):
        """Every plane and piece drawn with single_paint_opacity: the same picture, faster."""
        self.planes = {k: [single_paint_opacity(p) for p in v] for k, v in self.planes.items()}
        self.pieces = {n: (w, h, single_paint_opacity(b)) for n, (w, h, b) in self.pieces.items()}

    def write(self):
        os.makedirs(OUT, exist_ok=True)
        defs = "".join(self.defs.values())
        body = "".join(self.planes["back"] + self.planes["furniture"] + self.planes["front"])
        files = {f"level_{self.level:02d}.svg": svg_doc(body, defs)}
        for name, (w, h, piece) in self.pieces.items():
            files[f"level_{self.level:02d}_{name}.svg"] = svg_doc(piece, defs, w, h)
        for name, text in files.items():
            with open(os.path.join(OUT, name), "w") as f:
                f.write(text)


# --- walls ------------------------------------------------------------------------


def rect(x, y, w, h, fill, extra=""):
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" fill="{fill}" {extra}/>'


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def ellipse(cx, cy, rx, ry, fill, extra=""):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}" {extra}/>'


def raised_panel(x, y, w, h, fill, dark="#1e0e06", light="#9a6a40"):
    """A panel of wainscot: shadow on the top and left, light on the bottom and right."""
    return (rect(x, y, w, h, fill, 'rx="2"')
            + f'<path d="M{fmt(x)} {fmt(y+h)} V{fmt(y)} H{fmt(x+w)}" fill="none" stroke="{dark}" stroke-width="3" opacity="0.7"/>'
            + f'<path d="M{fmt(x)} {fmt(y+h)} H{fmt(x+w)} V{fmt(y)}" fill="none" stroke="{light}" stroke-width="2" opacity="0.55"/>'
            + f'<rect x="{fmt(x+10)}" y="{fmt(y+10)}" width="{fmt(w-20)}" height="{fmt(h-20)}" rx="2" fill="none" stroke="{dark}" stroke-width="1.5" opacity="0.6"/>')


def panelled_band(y, h, fill, step=122, margin=20, dark="#1e0e06", light="#9a6a40"):
    """A row of raised panels across the width: a dado or a full panelled wall."""
    return "".join(raised_panel(x, y, step - 16, h, fill, dark, light) for x in range(margin, 1000, step))


def cornice(y, h, fill, shadow="#1a0c04", dentil=None):
    out = [rect(0, y, W, h, fill), rect(0, y + h, W, 5, shadow, 'opacity="0.75"')]
    if dentil:
        out += [rect(x + 4, y + h - 16, 12, 12, dentil, 'opacity="0.55"') for x in range(0, 1024, 24)]
    return "".join(out)


def rail(y, h, fill, highlight):
    """A dado or picture rail: a moulding with a lit top edge."""
    return rect(0, y, W, h, fill) + rect(0, y, W, 2, highlight, 'opacity="0.6"')


def wallpaper(room, id_, ground, motif, y0=0, y1=H, size=40, opacity=0.35):
    """A repeating paper: `motif` is SVG drawn in a size x size tile."""
    room.define(id_, f'<pattern id="{id_}" width="{size}" height="{size}" patternUnits="userSpaceOnUse">'
                     f'<rect width="{size}" height="{size}" fill="{ground}"/><g opacity="{opacity}">{motif}</g></pattern>')
    return rect(0, y0, W, y1 - y0, f"url(#{id_})")


def stone_wall(x0, y0, x1, y1, fill, mortar, seed=1, course=26):
    """Blocks in courses, each a shade off its neighbours: cellars, passages, halls."""
    rng = random.Random(seed)
    out = [rect(x0, y0, x1 - x0, y1 - y0, mortar)]
    y, row = y0, 0
    while y < y1:
        x = x0 - (row % 2) * 30
        while x < x1:
            w = rng.randint(44, 76)
            shade = rng.uniform(-0.12, 0.12)
            out.append(f'<rect x="{fmt(max(x, x0) + 1.5)}" y="{fmt(y + 1.5)}" width="{fmt(min(w, x1 - max(x, x0)) - 3)}" '
                       f'height="{fmt(min(course, y1 - y) - 3)}" rx="3" fill="{fill}" '
                       f'fill-opacity="{fmt(0.85 + shade)}"/>')  # the same look, and no layer per block
            x += w
        y += course
        row += 1
    return "".join(out)


def bricks(room, id_, x, y, w, h, brick, mortar, bw=40, bh=16):
    """Brickwork in stretcher bond, a repeating pattern: vaults, kitchens, yards."""
    shades = [0, 0.18, 0.08, 0.26, 0.12, 0.04]
    tile, k = [rect(0, 0, 2 * bw, 2 * bh, mortar)], 0
    for row, offsets in ((0, (0, bw)), (1, (-bw / 2, bw / 2, 1.5 * bw))):
        for ox in offsets:
            tile.append(rect(ox + 1, row * bh + 1, bw - 2, bh - 2, brick, 'rx="1.5"'))
            tile.append(rect(ox + 1, row * bh + 1, bw - 2, bh - 2, "#000", f'rx="1.5" fill-opacity="{shades[k % 6]}"'))
            tile.append(rect(ox + 2, row * bh + 1.5, bw - 4, 1.2, "#fff", 'fill-opacity="0.08"'))
            k += 1
    room.define(id_, f'<pattern id="{id_}" width="{fmt(2 * bw)}" height="{fmt(2 * bh)}" '
                     f'patternUnits="userSpaceOnUse">{"".join(tile)}</pattern>')
    return rect(x, y, w, h, f"url(#{id_})")


def brick_arch(cx, spring_y, rx, ry, depth, brick, mortar, count=21):
    """A ring of voussoirs over an opening or along a vault, springing at `spring_y`."""
    out = []
    for i in range(count):
        a0, a1 = 180 + 180 * i / count, 180 + 180 * (i + 1) / count
        pts = [(cx + (rx + d) * math.cos(math.radians(a)), spring_y + (ry + d) * math.sin(math.radians(a)))
               for d, a in ((0, a0), (depth, a0), (depth, a1), (0, a1))]
        path = " ".join(f"{fmt(px)},{fmt(py)}" for px, py in pts)
        out.append(f'<polygon points="{path}" fill="{brick}" stroke="{mortar}" stroke-width="1.5" '
                   f'fill-opacity="{fmt(0.85 + 0.15 * (i % 3) / 2)}"/>')
    return "".join(out)


def planks(x0, y0, x1, y1, fill, seam, seed=2, board=(22, 34)):
    """Upright boards, each a shade off its neighbours, with nail heads at two rails:
    sheds, lofts, stables."""
    rng = random.Random(seed)
    out, x = [rect(x0, y0, x1 - x0, y1 - y0, fill)], x0
    while x < x1:
        w = rng.randint(*board)
        out.append(rect(x, y0, w, y1 - y0, "#000", f'opacity="{fmt(rng.uniform(0, 0.22))}"'))
        out.append(f'<path d="M{fmt(x)} {fmt(y0)} V{fmt(y1)}" stroke="{seam}" stroke-width="2" opacity="0.8"/>')
        for ny in (y0 + (y1 - y0) * 0.18, y0 + (y1 - y0) * 0.78):
            out.append(f'<circle cx="{fmt(x + w / 2)}" cy="{fmt(ny)}" r="1.3" fill="{seam}" opacity="0.9"/>')
        x += w
    return "".join(out)


def panelled_door(x, y, w, h, fill, frame="#2a1408", rail_y=None, dark="#1e0e06", light="#9a6a40"):
    """A four-panel door in its architrave, shut; `rail_y` is the top of its middle (lock) rail."""
    rail_y = y + h * 0.42 if rail_y is None else rail_y
    rail_h, margin, gap = 30, 10, 8
    pw = (w - 2 * margin - gap) / 2
    panels = "".join(raised_panel(x + margin + i * (pw + gap), py, pw, ph, fill, dark, light)
                     for i in (0, 1) for py, ph in ((y + margin, rail_y - y - margin - 4),
                                                     (rail_y + rail_h + 4, y + h - rail_y - rail_h - margin - 8)))
    return (rect(x - 10, y - 10, w + 20, h + 10, frame) + rect(x - 10, y - 10, w + 20, 3, light, 'opacity="0.5"')
            + rect(x, y, w, h, fill) + panels
            + f'<path d="M{fmt(x)} {fmt(y + h)} V{fmt(y)} H{fmt(x + w)}" fill="none" stroke="{dark}" stroke-width="3"/>')


def brass_hook(x, y, drop=12, metal="#b08a3e"):
    """A coat hook screwed to a wall or door, its curl `drop` units below the plate at (x, y)."""
    return (rect(x - 3, y - 5, 6, 10, metal, 'rx="2"')
            + f'<path d="M{fmt(x)} {fmt(y)} V{fmt(y + drop)} q0 4 4 2" stroke="{metal}" stroke-width="2.4" fill="none" stroke-linecap="round"/>')


def wall_nail(x, y, r=3.2, iron="#4a443c", glint="#c8c4b4"):
    """A nail driven into wood or plaster, big enough to read, its shadow thrown below it."""
    return (ellipse(x + r * 0.4, y + r * 0.7, r * 1.1, r * 0.8, "#000", 'fill-opacity="0.45"') + ellipse(x, y, r, r, iron)
            + ellipse(x - r * 0.3, y - r * 0.35, r * 0.45, r * 0.4, glint))


# --- floors -----------------------------------------------------------------------


def floorboards(y0, fill, seam="#1a0c04", rows=(436, 458, 484, 514, 548, 586), seed=3):
    """Boards seen in perspective: rows widen toward the viewer, joints staggered."""
    out = [rect(0, y0, W, H - y0, fill)]
    edges = [y0] + list(rows)
    rng = random.Random(seed)
    for a, b in zip(edges, edges[1:]):
        out.append(f'<path d="M0 {fmt(b)} H1024" stroke="{seam}" stroke-width="1.6" opacity="0.6"/>')
        x = rng.randint(0, 200)
        while x < 1024:
            out.append(f'<path d="M{x} {fmt(a)} V{fmt(b)}" stroke="{seam}" stroke-width="1.2" opacity="0.5"/>')
            x += rng.randint(180, 320)
    return "".join(out)


def flagstones(y0, fill, seam, seed=5):
    """Stone flags in perspective: kitchens, halls, cellars."""
    out = [rect(0, y0, W, H - y0, fill)]
    rng = random.Random(seed)
    ys = [y0]
    while ys[-1] < H:
        ys.append(ys[-1] + 14 + (ys[-1] - y0) * 0.35)
    for a, b in zip(ys, ys[1:]):
        out.append(f'<path d="M0 {fmt(a)} H1024" stroke="{seam}" stroke-width="1.5" opacity="0.7"/>')
        x = rng.randint(0, 60)
        step = 60 + (a - y0) * 1.4
        while x < 1024:
            out.append(f'<path d="M{fmt(x)} {fmt(a)} L{fmt(x + (x - 512) * 0.08)} {fmt(b)}" stroke="{seam}" stroke-width="1.3" opacity="0.6"/>')
            x += step * rng.uniform(0.8, 1.2)
    return "".join(out)


def rug(top, bottom, x_top, x_bottom, fill, border, inner):
    """A rug in perspective: (x_top) its far edge's left and right, (x_bottom) the near one's."""
    (a, b), (c, d) = x_top, x_bottom
    return (f'<path d="M{a} {top} H{b} L{d} {bottom} H{c} Z" fill="{fill}"/>'
            f'<path d="M{a+16} {top+8} H{b-16} L{d-28} {bottom} H{c+28} Z" fill="none" stroke="{border}" stroke-width="3" opacity="0.8"/>'
            f'<path d="M{a+32} {top+18} H{b-32} L{d-54} {bottom} H{c+54} Z" fill="none" stroke="{inner}" stroke-width="6" opacity="0.8"/>'
            + "".join(f'<path d="M{x} {top} v-5" stroke="#e8d8b0" stroke-width="1.4" opacity="0.6"/>'
                      for x in range(int(a) + 6, int(b), 10)))


# --- windows and light ------------------------------------------------------------

SKIES = {
    "night": [(0, "#0e1630"), (1, "#2c4068")],
    "dawn": [(0, "#3a4a7a"), (0.45, "#c88a8a"), (0.8, "#f4c08a"), (1, "#ffe0a8")],
    "day": [(0, "#7aa8d8"), (1, "#d8e8f0")],
    "overcast": [(0, "#6a7480"), (1, "#b0b4b0")],
    "dusk": [(0, "#1e1e48"), (0.6, "#8a4a5a"), (1, "#e08a4a")],
}


def window(room, x, y, w, h, sky="night", frame="#2a1408", sill="#6a4024", cols=3, rows=4, view=""):
    """A sash window: the sky, what is seen through it (`view`, SVG in room units), glazing
    bars, the frame and the sill."""
    fill = room.grad(f"sky_{sky}", SKIES[sky])
    out = [rect(x, y, w, h, fill), view]
    out += [f'<path d="M{fmt(x + w * i / cols)} {y} V{y + h}" stroke="{frame}" stroke-width="5"/>' for i in range(1, cols)]
    out += [f'<path d="M{x} {fmt(y + h * i / rows)} H{x + w}" stroke="{frame}" stroke-width="5"/>' for i in range(1, rows)]
    out.append(f'<rect x="{x-4}" y="{y-4}" width="{w+8}" height="{h+8}" fill="none" stroke="{frame}" stroke-width="10"/>')
    out.append(rect(x - 14, y + h + 2, w + 28, 12, sill, 'rx="2"'))
    return "".join(out)


def curtains(room, x, y, w, h, stops, tie="#d8a848", pole=None):
    """A pair of drapes either side of an opening, tied back; `stops` the fabric's folds."""
    fill = room.grad(f"drape_{stops[1][1][1:]}", stops, x2=1, y2=0)
    out = []
    if pole:
        out.append(rect(x - 50, y - 18, w + 100, 8, pole, 'rx="4"'))
    b = y + h
    out.append(f'<path d="M{x-48} {y-12} Q{x-10} {y+0.45*h} {x-20} {y+0.8*h} Q{x-30} {b} {x-8} {b+30} H{x-56} Z" fill="{fill}"/>')
    out.append(f'<path d="M{x+w+48} {y-12} Q{x+w+10} {y+0.45*h} {x+w+20} {y+0.8*h} Q{x+w+30} {b} {x+w+8} {b+30} H{x+w+56} Z" fill="{fill}"/>')
    ty = y + 0.55 * h
    out.append(f'<path d="M{x-30} {ty} Q{x-14} {ty+6} {x-4} {ty-4}" stroke="{tie}" stroke-width="3" fill="none"/>')
    out.append(f'<path d="M{x+w+30} {ty} Q{x+w+14} {ty+6} {x+w+4} {ty-4}" stroke="{tie}" stroke-width="3" fill="none"/>')
    return "".join(out)


def glow(room, cx, cy, rx, ry, colour, strength=0.45, id_=None):
    """The pool of light round a source (a fire, a lamp, a window): the one light the room's
    colours follow. Draw it over the wall, under the furniture it lights."""
    id_ = id_ or f"glow_{colour[1:]}_{int(strength * 100)}"
    fill = room.rgrad(id_, [(0, colour, strength), (0.5, colour, strength * 0.35), (1, colour, 0)])
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"/>'


def beam(room, top_left, top_right, bottom_right, bottom_left, colour, strength=0.22):
    """A shaft of light from a window or skylight, fading as it goes."""
    fill = room.grad(f"beam_{colour[1:]}", [(0, colour, strength), (1, colour, 0)])
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in (top_left, top_right, bottom_right, bottom_left))
    return f'<polygon points="{pts}" fill="{fill}"/>'


def shade(room, colour="#000", strength=0.6, cx=0.5, cy=0.5):
    """The vignette: the room darkens away from its light (cx, cy: where the light is)."""
    fill = room.rgrad(f"shade_{int(cx * 100)}_{int(cy * 100)}_{int(strength * 100)}",
                      [(0.55, colour, 0), (1, colour, strength)], cx=cx, cy=cy, r=0.75)
    return rect(0, 0, W, H, fill)


def lantern(room, cx, base_y, height=60, metal="#2a2420", flame="#ffd060"):
    """A storm lantern standing at (cx, base_y), lit: wire guard, glass, flame, ring handle.
    Its pool of light is the room's to draw (`glow`), so the lantern can stand in a piece."""
    s = height / 60
    glass = room.rgrad("kit_lantern_glass", [(0, "#fff4c0"), (0.4, "#ffc860"), (1, "#c86a20", 0.85)], cy=0.6)

    def p(x, y):
        return f"{fmt(cx + x * s)} {fmt(base_y - y * s)}"
    return (f'<path d="M{p(-16, 0)} L{p(16, 0)} L{p(13, 8)} L{p(-13, 8)} Z" fill="{metal}"/>'
            f'<path d="M{p(-12, 8)} Q{p(-17, 24)} {p(-10, 40)} L{p(10, 40)} Q{p(17, 24)} {p(12, 8)} Z" fill="{glass}"/>'
            f'<path d="M{p(0, 14)} Q{p(5, 22)} {p(0, 32)} Q{p(-5, 22)} {p(0, 14)} Z" fill="{flame}"/>'
            + "".join(f'<path d="M{p(x, 8)} Q{p(x * 1.4, 24)} {p(x * 0.8, 40)}" stroke="{metal}" stroke-width="{fmt(1.6 * s)}" fill="none"/>'
                      for x in (-12, -4, 4, 12))
            + f'<path d="M{p(-12, 40)} L{p(12, 40)} L{p(6, 48)} L{p(-6, 48)} Z" fill="{metal}"/>'
            f'<path d="M{p(-10, 46)} Q{p(0, 66)} {p(10, 46)}" stroke="{metal}" stroke-width="{fmt(2 * s)}" fill="none"/>')


def footprints(trail, colour, opacity, tilt, heel, side, toe_ry):
    """A trail of prints on a floor, left and right in turn: `trail` the (x, y, scale) of
    each step, `heel` the heel's offset along the way of walking (negative: walking right),
    `side` how far each foot is off the line."""
    out = []
    for i, (x, y, s) in enumerate(trail):
        cy = y + (side if i % 2 else -side)
        out.append(ellipse(x, cy, 9 * s, toe_ry * s, colour,
                           f'opacity="{fmt(opacity)}" transform="rotate({fmt(tilt)} {fmt(x)} {fmt(cy)})"'))
        out.append(ellipse(x + heel * s, cy + 0.5, 4.5 * s, 3 * s, colour, f'opacity="{fmt(opacity)}"'))
    return "".join(out)


def floor_shadow(cx, cy, rx, ry=None, opacity=0.35):
    """The soft shadow where a piece of furniture stands."""
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry or rx * 0.08)}" fill="#000" opacity="{fmt(opacity)}"/>'


def cast_shadow(room, x0, x1, base_y, dx, dy=16, opacity=0.4):
    """A shadow a piece standing on the floor from x0 to x1 throws away from the light:
    dx, dy is where its far end falls (dx > 0 when the light is on the left)."""
    fill = room.grad(f"kit_cast_{int(opacity * 100)}_{'r' if dx > 0 else 'l'}", [(0, "#000", opacity), (1, "#000", 0)],
                     x1=0 if dx > 0 else 1, x2=1 if dx > 0 else 0, y2=0)
    return (f'<path d="M{fmt(x0)} {fmt(base_y)} H{fmt(x1)} L{fmt(x1 + dx)} {fmt(base_y + dy)} '
            f'H{fmt(x0 + dx)} Z" fill="{fill}"/>')


def side_dark(room, x0, x1, colour="#000", strength=0.5, y0=0, y1=H):
    """The far side of a room, away from its one light, darkening from x0 to x1 (either way)."""
    fill = room.grad(f"kit_side_{colour[1:]}_{int(strength * 100)}_{'r' if x1 > x0 else 'l'}",
                     [(0, colour, 0), (1, colour, strength)], x2=1 if x1 > x0 else 0, y2=0,
                     x1=0 if x1 > x0 else 1)
    left, right = min(x0, x1), max(x0, x1)
    return rect(left, y0, right - left, y1 - y0, fill)


# --- shelving and frames ------------------------------------------------------------

BOOK_COLOURS = ["#6a1a1a", "#1e3a2a", "#2a2a4a", "#5a4020", "#3a1a2a", "#7a5a2a", "#1e2e3a", "#4a2a14"]


def books(x0, x1, shelf_y, space, seed, colours=BOOK_COLOURS, gaps=0.12, gilt="#d8a848"):
    """A run of book spines standing on a shelf at `shelf_y`, `space` tall above it; gaps
    are left where an object can stand. `seed` may be a random.Random, so that the shelves
    of one case draw from one sequence."""
    rng = seed if isinstance(seed, random.Random) else random.Random(seed)
    out, x = [], x0 + 4
    while x < x1 - 10:
        w = rng.randint(8, 15)
        h = rng.randint(int(space * 0.62), int(space * 0.9))
        if rng.random() < gaps and x < x1 - 40:
            x += rng.randint(18, 34)
            continue
        out.append(rect(x, shelf_y - h, w, h, rng.choice(colours)))
        # Faded by fill-opacity, not opacity, so a spine draws without a layer of its own.
        out.append(rect(x + 1, shelf_y - h + 5, w - 2, 2, gilt, 'fill-opacity="0.55"'))
        out.append(rect(x, shelf_y - h, 2, h, "#ffffff", 'fill-opacity="0.08"'))
        x += w + 1
    return "".join(out)


def bookcase(x0, y0, x1, y1, shelves, wood, back="#150a04", edge="#8a5a34", seed=11, fill_books=True,
             colours=BOOK_COLOURS):
    """A case of shelves from (x0, y0) to (x1, y1); `shelves` the y of each board."""
    out = [rect(x0 - 8, y0 - 12, x1 - x0 + 16, y1 - y0 + 12, wood),
           rect(x0, y0, x1 - x0, y1 - y0 - 14, back)]
    top = y0
    for i, s in enumerate(shelves):
        if fill_books:
            out.append(books(x0, x1, s, s - top, seed + i, colours))
        out.append(rect(x0, s, x1 - x0, 8, wood))
        out.append(rect(x0, s, x1 - x0, 2, edge))
        top = s + 8
    out.append(rect(x0 - 8, y0 - 12, 8, y1 - y0 + 12, wood))
    out.append(rect(x1, y0 - 12, 8, y1 - y0 + 12, wood))
    out.append(rect(x0 - 14, y0 - 20, x1 - x0 + 28, 14, edge))
    return "".join(out)


def picture_frame(x, y, w, h, frame, inside, canvas=""):
    """A framed picture on the wall: `canvas` is SVG drawn inside it in room units."""
    return (rect(x, y, w, h, frame) + rect(x + 6, y + 6, w - 12, h - 12, inside) + canvas
            + f'<rect x="{fmt(x+3)}" y="{fmt(y+3)}" width="{fmt(w-6)}" height="{fmt(h-6)}" fill="none" stroke="#000" stroke-width="1" opacity="0.4"/>')


def table(x, y, w, top, leg, h=70, depth=10):
    """A plain table seen from the front: top at y, legs down to y + h."""
    return (rect(x, y, w, depth, top, 'rx="2"') + rect(x, y + depth, w, 3, "#000", 'opacity="0.35"')
            + rect(x + 8, y + depth, 8, h - depth, leg) + rect(x + w - 16, y + depth, 8, h - depth, leg))


def shelf(x, y, w, wood, edge, brackets=True):
    """A wall shelf: a board with its lit edge, on two brackets."""
    out = rect(x, y, w, 7, wood) + rect(x, y, w, 2, edge)
    if brackets:
        out += "".join(f'<path d="M{fmt(bx)} {fmt(y+7)} v14 l12 -14 Z" fill="{wood}"/>' for bx in (x + 10, x + w - 22))
    return out


def candle(room, cx, base_y, height=28, holder="url(#kit_brass)"):
    """A lit candle in a brass stick, with its small halo."""
    room.grad("kit_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    halo = room.rgrad("kit_candle", [(0, "#ffe6a0", 0.7), (0.35, "#ffc060", 0.25), (1, "#ffb040", 0)])
    top = base_y - height
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(top - 8)}" r="{fmt(height * 2)}" fill="{halo}"/>'
            f'<path d="M{fmt(cx-9)} {fmt(base_y)} Q{fmt(cx-9)} {fmt(base_y-8)} {fmt(cx)} {fmt(base_y-10)} Q{fmt(cx+9)} {fmt(base_y-8)} {fmt(cx+9)} {fmt(base_y)} Z" fill="{holder}"/>'
            + rect(cx - 4, top, 8, height - 10, "#f4ecd8", 'rx="1"')
            + f'<path d="M{fmt(cx)} {fmt(top-16)} Q{fmt(cx+5)} {fmt(top-6)} {fmt(cx)} {fmt(top)} Q{fmt(cx-5)} {fmt(top-6)} {fmt(cx)} {fmt(top-16)} Z" fill="#ffd060"/>')


def candlestick(room, cx, base_y, halo_r=70):
    """A tall brass candlestick for a mantel or a table: stem, candle, flame and halo."""
    brass = room.grad("kit_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    halo = room.rgrad("kit_candle", [(0, "#ffe6a0", 0.7), (0.35, "#ffc060", 0.25), (1, "#ffb040", 0)])
    b = base_y
    return (f'<circle cx="{fmt(cx)}" cy="{fmt(b - 58)}" r="{fmt(halo_r)}" fill="{halo}"/>'
            f'<path d="M{fmt(cx-9)} {fmt(b)} Q{fmt(cx-9)} {fmt(b-8)} {fmt(cx)} {fmt(b-10)} Q{fmt(cx+9)} {fmt(b-8)} {fmt(cx+9)} {fmt(b)} Z" fill="{brass}"/>'
            + rect(cx - 2.5, b - 38, 5, 28, brass) + rect(cx - 4, b - 66, 8, 30, "#f4ecd8", 'rx="1"')
            + f'<path d="M{fmt(cx)} {fmt(b-82)} Q{fmt(cx+5)} {fmt(b-72)} {fmt(cx)} {fmt(b-66)} Q{fmt(cx-5)} {fmt(b-72)} {fmt(cx)} {fmt(b-82)} Z" fill="#ffd060"/>'
            f'<path d="M{fmt(cx)} {fmt(b-76)} Q{fmt(cx+2.5)} {fmt(b-71)} {fmt(cx)} {fmt(b-67)} Q{fmt(cx-2.5)} {fmt(b-71)} {fmt(cx)} {fmt(b-76)} Z" fill="#fffbe8"/>')


def barrel_end(room, cx, cy, r, wood, hoop, seed=1):
    """A cask lying on its side, seen end-on: iron hoop, chime, staved head and bung."""
    rng = random.Random(seed)
    lit = room.rgrad(f"kit_cask_{wood[1:]}", [(0, "#fff", 0.16), (0.6, "#fff", 0), (1, "#000", 0.35)],
                     cx=0.35, cy=0.3, r=0.8)
    out = [f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{hoop}"/>',
           f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * 0.9)}" fill="{wood}"/>',
           f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r * 0.8)}" fill="#000" opacity="0.25"/>']
    step = r * 0.8 / 3.5
    for i in range(-3, 4):
        dx = i * step
        half = math.sqrt(max((r * 0.8) ** 2 - dx * dx, 0))
        out.append(f'<path d="M{fmt(cx + dx)} {fmt(cy - half)} V{fmt(cy + half)}" stroke="#000" '
                   f'stroke-width="1.2" opacity="{fmt(rng.uniform(0.25, 0.45))}"/>')
    out.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy + r * 0.45)}" r="{fmt(r * 0.08)}" fill="#1a0e08"/>')
    out.append(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{lit}"/>')
    return "".join(out)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def single_paint_opacity(svg_text):
    """The same look, drawn faster: a shape's opacity as fill-opacity (or stroke-opacity)
    when it paints only its fill (or only its stroke), so it needs no layer of its own."""
    def one(m):
        tag = m.group(0)
        has_stroke = re.search(r' stroke="(?!none)', tag) is not None
        no_fill = ' fill="none"' in tag
        if has_stroke and no_fill:
            return tag.replace(' opacity="', ' stroke-opacity="', 1)
        if not has_stroke:
            return tag.replace(' opacity="', ' fill-opacity="', 1)
        return tag
    return re.sub(r'<(?:path|rect|ellipse|circle|polygon)\b[^>]*\sopacity="[^"]*"[^>]*>', one, svg_text)
