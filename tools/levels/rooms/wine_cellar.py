#!/usr/bin/env python3
"""Draws level 18's room, the wine cellar under Bramble Manor at first light, and its
foreground pieces: python3 tools/levels/rooms/wine_cellar.py (writes assets/art/rooms/).

A brick barrel vault; cold dawn falls through the grated light well onto the flags and the
rack that was pulled away from the wall, so the doorway behind it gapes black."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
from kit import fmt, rect  # noqa: E402

LIGHT = "#b4cbea"  # the dawn through the light well
BRICK, MORTAR = "#7a3e2a", "#2e2624"
WOOD, WOOD_DARK, WOOD_EDGE = "#4e3320", "#2a1a10", "#7a5638"
GLASS = ["#1a3322", "#22402a", "#2a2e1a", "#301a1e"]
FOILS = ["#8a1e24", "#c8a04a", "#2a2a2a", "#6a1a3a", "#d8d0c0"]
FLOOR_Y = 440


def path_d(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def poly(points, fill, extra=""):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" fill="{fill}" {extra}/>'


# --- the vault --------------------------------------------------------------------


def vault(room):
    """The back wall under its arch, the vault's underside in the corners."""
    out = [kit.bricks(room, "cellar_bricks", 0, 0, kit.W, FLOOR_Y + 4, BRICK, MORTAR)]
    shadow = room.grad("cellar_vault", [(0, "#0a0606", 0.92), (1, "#1a0e0a", 0.55)])
    out.append(f'<path d="M0 0 H1024 V330 Q1024 40 512 34 Q0 40 0 330 Z" fill="{shadow}"/>')
    out.append(kit.brick_arch(512, 330, 530, 296, 22, "#5a2e20", MORTAR, count=41))
    # The wall darkens toward the floor, where the damp rises.
    damp = room.grad("cellar_damp", [(0, "#0e1410", 0), (1, "#0e1410", 0.55)])
    out.append(rect(0, 340, kit.W, FLOOR_Y - 340, damp))
    return "".join(out)


def light_well(room):
    """The grated window high in the wall, with the dawn sky and its shaft of light."""
    x, y, w, h = 300, 92, 124, 72
    sky = room.grad("cellar_sky", [(0, "#6a86b4"), (0.7, "#c8d4e4"), (1, "#f0dcc0")])
    out = [rect(x - 12, y - 12, w + 24, h + 22, "#3a2a24", 'rx="3"'),
           rect(x, y, w, h, sky),
           # Grass and a stem of weed at the ground outside.
           f'<path d="M{x} {y+h} V{y+h-14} Q{x+20} {y+h-22} {x+40} {y+h-12} T{x+80} {y+h-16} T{x+w} {y+h-10} V{y+h} Z" fill="#3a5a3a"/>',
           # a tuft of weed grown up against the grating from the yard outside
           f'<path d="M{x+86} {y+h-12} q-2 -10 -8 -16 M{x+90} {y+h-12} q0 -12 4 -20 M{x+94} {y+h-12} q4 -8 10 -12" stroke="#5a7a3a" stroke-width="2.4" fill="none" stroke-linecap="round"/>']
    out += [rect(x + i * w / 5 - 2, y, 4, h, "#1a1414") for i in range(1, 5)]
    out.append(rect(x, y + h / 2 - 2, w, 4, "#1a1414"))
    out.append(rect(x - 16, y + h + 8, w + 32, 8, "#8a7a6a", 'rx="1"'))
    out.append(kit.glow(room, x + w / 2, y + h + 120, 170, 190, LIGHT, 0.22, id_="cellar_wallwash"))
    out.append(kit.glow(room, 420, 480, 230, 70, LIGHT, 0.3, id_="cellar_pool"))
    out.append(kit.glow(room, x + w / 2, y + h / 2, 150, 110, LIGHT, 0.4, id_="cellar_wellglow"))
    return "".join(out)


def doorway(room):
    """The black opening the pulled rack had hidden, with steps going down into it."""
    dark = room.grad("cellar_gap", [(0, "#020203"), (1, "#0c0e12")])
    out = [kit.brick_arch(566, 250, 64, 64, 16, "#6a3424", MORTAR, count=11),
           f'<path d="M502 {FLOOR_Y} V250 A64 64 0 0 1 630 250 V{FLOOR_Y} Z" fill="{dark}"/>']
    # The stair's brick side walls, closing in as they go down.
    out.append(path_d(f"M502 {FLOOR_Y} V262 L524 276 V{FLOOR_Y - 20} Z", "#3a1c14", 'fill-opacity="0.8"')
               + path_d(f"M630 {FLOOR_Y} V262 L608 276 V{FLOOR_Y - 20} Z", "#2a140e", 'fill-opacity="0.8"'))
    # Stone treads going down into the dark, each nosing catching the cellar's light.
    for i, sy in enumerate((404, 374, 348, 326, 308)):
        w = 120 - i * 16
        out.append(rect(566 - w / 2, sy, w, 8, "#3a3c42", f'opacity="{fmt(0.9 - i * 0.15)}"')
                   + rect(566 - w / 2, sy, w, 2, "#9a9488", f'opacity="{fmt(0.8 - i * 0.15)}"')
                   + rect(566 - w / 2, sy + 8, w, 3, "#000", 'opacity="0.5"'))
    # A rope handrail through iron eyes on the right-hand wall.
    out.append(path_d("M618 300 Q612 352 600 404", "none", 'stroke="#8a7450" stroke-width="3" stroke-opacity="0.7"')
               + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="none" stroke="#5a5a60" stroke-width="1.5"/>' for x, y in ((618, 300), (606, 380))))
    # A cold draught breathes out of it.
    out.append(kit.glow(room, 566, 420, 60, 20, "#6a7a90", 0.25, id_="cellar_draught"))
    return "".join(out)


def floor(room):
    out = [kit.flagstones(FLOOR_Y, "#3e3a38", "#1c1816", seed=18)]
    fade = room.grad("cellar_floor", [(0, "#000", 0.35), (0.4, "#000", 0), (1, "#000", 0.25)])
    out.append(rect(0, FLOOR_Y, kit.W, kit.H - FLOOR_Y, fade))
    # The trail of spilt wine from the stair foot to the gap.
    out += [f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{fmt(rx * 0.28)}" fill="#2a0c24" opacity="0.6"/>'
            for x, y, rx in ((180, 590, 30), (260, 560, 16), (330, 528, 22), (408, 500, 12), (452, 480, 18),
                             (500, 462, 10), (532, 452, 14))]
    # Scrapes where the rack was dragged out across the flags.
    out.append('<path d="M632 446 Q680 456 724 470 M630 452 Q676 464 716 480" stroke="#8a8480" '
               'stroke-width="1.6" fill="none" opacity="0.6"/>')
    # A drain grate.
    out.append('<ellipse cx="640" cy="520" rx="34" ry="9" fill="#141212"/>')
    out += [f'<path d="M{612 + i * 8} 514 v12" stroke="#4a4440" stroke-width="2"/>' for i in range(8)]
    return "".join(out)


# --- racks and casks ----------------------------------------------------------------


def bottle_end(cx, cy, r, rng, ry=None):
    """The punt of a bottle lying in a rack, its foil capsule hidden at the back."""
    ry = ry or r
    glass = rng.choice(GLASS)
    return (f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r)}" ry="{fmt(ry)}" fill="{glass}"/>'
            f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(r * 0.45)}" ry="{fmt(ry * 0.45)}" fill="#0a0e0a" opacity="0.7"/>'
            f'<path d="M{fmt(cx - r * 0.7)} {fmt(cy - ry * 0.2)} A{fmt(r * 0.8)} {fmt(ry * 0.8)} 0 0 1 {fmt(cx + r * 0.1)} {fmt(cy - ry * 0.78)}" '
            f'stroke="#a8c8d8" stroke-width="1.4" fill="none" opacity="0.55"/>')


def rack(x0, y0, cols, rows, cw, ch, seed, empty=()):
    """A pigeonhole rack against the wall, bottles lying in it ends out."""
    rng = random.Random(seed)
    w, h = cols * cw, rows * ch
    out = [rect(x0 - 8, y0 - 14, w + 16, h + 22, WOOD), rect(x0, y0, w, h, "#120a06")]
    for r in range(rows):
        for c in range(cols):
            if (c, r) in empty:
                continue
            out.append(bottle_end(x0 + (c + 0.5) * cw, y0 + (r + 0.5) * ch, cw * 0.36, rng))
    out += [rect(x0 + c * cw - 2, y0, 4, h, WOOD) for c in range(1, cols)]
    out += [rect(x0, y0 + r * ch - 2, w, 4, WOOD) + rect(x0, y0 + r * ch - 2, w, 1.2, WOOD_EDGE)
            for r in range(1, rows)]
    out.append(rect(x0 - 14, y0 - 20, w + 28, 10, WOOD_EDGE, 'rx="2"'))
    out.append(rect(x0 - 8, y0 + h, w + 16, 8, WOOD_DARK))
    return "".join(out)


def lerp(a, b, t):
    return a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t


def quad_point(q, u, v):
    """A point on the face of a rack seen at an angle (corners tl, tr, br, bl)."""
    top, bottom = lerp(q[0], q[1], u), lerp(q[3], q[2], u)
    return lerp(top, bottom, v)


def pulled_rack(cols=4, rows=8, seed=7):
    """The rack swung out from the wall on its left edge, its face turned to the room."""
    q = [(636, 120), (772, 90), (772, 486), (636, 448)]
    rng = random.Random(seed)
    out = [kit.floor_shadow(720, 484, 90, 10, 0.5),
           # Its side, seen past the near edge.
           poly([(772, 90), (788, 96), (788, 480), (772, 486)], WOOD_DARK),
           poly(q, "#120a06")]
    for r in range(rows):
        for c in range(cols):
            cx, cy = quad_point(q, (c + 0.5) / cols, (r + 0.5) / rows)
            scale = 0.85 + 0.3 * (c + 0.5) / cols
            if (c, r) in ((1, 2), (3, 5), (0, 6)):
                continue
            out.append(bottle_end(cx, cy, 10 * scale, rng, ry=14 * scale))
    for c in range(cols + 1):
        a, b = quad_point(q, c / cols, 0), quad_point(q, c / cols, 1)
        out.append(f'<path d="M{fmt(a[0])} {fmt(a[1])} L{fmt(b[0])} {fmt(b[1])}" stroke="{WOOD}" stroke-width="{fmt(4 + 2 * c / cols)}"/>')
    for r in range(rows + 1):
        a, b = quad_point(q, 0, r / rows), quad_point(q, 1, r / rows)
        out.append(f'<path d="M{fmt(a[0])} {fmt(a[1])} L{fmt(b[0])} {fmt(b[1])}" stroke="{WOOD}" stroke-width="4"/>')
    out.append(poly([(630, 114), (778, 82), (794, 88), (640, 122)], WOOD_EDGE))
    # The light catches its near edge.
    out.append(f'<path d="M772 92 V484" stroke="{LIGHT}" stroke-width="2" opacity="0.45"/>')
    return "".join(out)


def stillage(room):
    """Casks on their cradle along the right wall, two tiers, with a tap and a drip tin."""
    out = [kit.floor_shadow(904, 476, 130, 12, 0.55),
           rect(806, 452, 230, 16, WOOD_DARK), rect(806, 452, 230, 3, WOOD_EDGE)]
    for cx, cy, r, seed in ((860, 392, 58, 1), (980, 392, 58, 2), (920, 282, 54, 3), (1040, 282, 54, 4)):
        out.append(kit.barrel_end(room, cx, cy, r, "#6a4428", "#2a2420", seed=seed))
    # A board laid across the top tier, a shelf for whatever is put by.
    out.append(rect(864, 213, 164, 6, "#b08a5e") + rect(864, 219, 164, 10, "#6a4a2e")
               + rect(864, 219, 164, 1.5, "#2a1a10") + rect(864, 229, 164, 4, "#000", 'opacity="0.45"'))
    out.append(toffee_tin())
    # Chalked marks of the vintage on the casks.
    out.append('<path d="M830 352 v14 M836 352 v14 M842 352 v14 M848 352 v14 M826 364 l26 -10 M948 250 v12 M954 250 v12 M960 250 v12" stroke="#e8e2d4" '
               'stroke-width="2" fill="none" opacity="0.7"/>')
    # The brass tap of the lower cask, and the tin under it.
    # It is driven into the head low down: a boss, the spout bent down over the tin, the key on top.
    out.append('<circle cx="860" cy="420" r="7" fill="#8a6a2e"/><circle cx="860" cy="420" r="4.5" fill="#e3c47c"/>'
               '<path d="M860 422 V434 Q860 440 864 442" stroke="#b08a3e" stroke-width="5" fill="none" stroke-linecap="round"/>'
               '<path d="M859 424 V434" stroke="#f4dc94" stroke-width="1.4"/>'
               + rect(852, 408, 16, 4, "#b08a3e", 'rx="1.5"') + rect(858, 410, 4, 8, "#b08a3e")
               + '<ellipse cx="864" cy="446" rx="1.6" ry="2.4" fill="#6a0a1e"/>')
    out.append('<ellipse cx="862" cy="452" rx="8" ry="2" fill="#4a0a16"/>')
    return "".join(out)


def toffee_tin():
    """The maker's painted card propped on the board behind the cellarman's toffee tin."""
    return ('<rect x="950" y="178" width="30" height="34" rx="4" fill="#7a1e1e" transform="rotate(8 965 212)"/>'
            '<rect x="954" y="182" width="22" height="26" rx="3" fill="none" stroke="#d8b050" stroke-width="1.6" transform="rotate(8 965 212)"/>'
            # the maker's twist-wrapped sweet painted on the lid
            '<g transform="rotate(8 965 212)"><ellipse cx="965" cy="195" rx="6" ry="4.2" fill="#d8b050"/>'
            '<path d="M959 195 L953 190 V200 Z M971 195 L977 190 V200 Z" fill="#d8b050"/>'
            '<path d="M961 193.5 Q965 191.5 969 193.5" stroke="#fff4c8" stroke-width="1" fill="none"/></g>')


def barrel_table():
    """An upright cask the cellarman tastes at, a board across its head."""
    out = [kit.floor_shadow(370, 470, 64, 8, 0.5),
           '<path d="M322 336 Q310 400 322 466 H418 Q430 400 418 336 Z" fill="#5a3a22"/>',
           '<path d="M322 336 Q310 400 322 466 H340 Q330 400 340 336 Z" fill="#000" opacity="0.3"/>']
    out += [f'<path d="M{316 + abs(dy) * 0.1} {y} H{424 - abs(dy) * 0.1}" stroke="#2a2420" stroke-width="6"/>'
            for y, dy in ((350, -50), (446, 50))]
    out += [f'<path d="M{x} 340 Q{x + (x - 370) * 0.12} 400 {x} 462" stroke="#2a160a" stroke-width="1.2" fill="none" opacity="0.6"/>'
            for x in (344, 360, 380, 396)]
    out.append(rect(300, 326, 140, 12, WOOD_EDGE, 'rx="2"') + rect(300, 336, 140, 3, "#000", 'opacity="0.4"'))
    out.append(brass_charger(429, 300, 27))
    return "".join(out)


def brass_charger(cx, cy, r):
    """A brass charger stood on its rim against the wall, the day's takings set before it."""
    return (f'<ellipse cx="{cx + 3}" cy="{cy + 2}" rx="{r}" ry="{r}" fill="#000" opacity="0.35"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#c8902e"/><circle cx="{cx}" cy="{cy}" r="{r * 0.7}" fill="#a8741e"/>'
            f'<path d="M{cx - r * 0.8} {cy - r * 0.5} A{r} {r} 0 0 1 {cx + r * 0.2} {cy - r * 0.95}" stroke="#f4d68a" stroke-width="1.5" fill="none"/>')


def wall_shelf():
    """A shelf above the tasting cask: stoneware jars, and room for the honey and a candle."""
    out = [kit.shelf(268, 236, 196, WOOD, WOOD_EDGE)]
    # Stoneware jars and a tin funnel.
    out.append('<path d="M276 236 v-28 q0 -6 8 -6 h12 q8 0 8 6 v28 Z" fill="#b0a088"/><rect x="280" y="198" width="20" height="5" fill="#6a5a48"/>')
    out.append('<path d="M310 236 v-20 q0 -5 6 -5 h10 q6 0 6 5 v20 Z" fill="#7a6a58"/>')
    return "".join(out)


def demijohns():
    """Wicker-bound demijohns and empty bottles waiting on the floor by the rack."""
    out = []
    for cx, cy, r in ((270, 452, 26),):
        out.append(kit.floor_shadow(cx, cy + r, r, 5, 0.5))
        out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#8a6a3a"/>')
        out += [f'<path d="M{cx - r} {cy + dy} Q{cx} {cy + dy + 6} {cx + r} {cy + dy}" stroke="#5a4020" stroke-width="2" fill="none" opacity="0.7"/>'
                for dy in (-14, -6, 2, 10, 18)]
        out.append(rect(cx - 6, cy - r - 16, 12, 18, "#2a4030") + rect(cx - 7, cy - r - 20, 14, 5, "#6a4a2a"))
    # Two stoneware crocks for the pickling, stood by the wall; the nearer one is a piece
    # of its own (`crock`), standing in front of the bottle left among them.
    for x in (244, 300):
        out.append(kit.floor_shadow(x, 488, 14, 3, 0.45))
    out.append(crock(300, 488, 34))
    return "".join(out)


def crock(x, base, h):
    """A stoneware crock, glazed brown over its shoulder, standing at (x, base)."""
    return (f'<path d="M{x - 12} {base} Q{x - 16} {base - h / 2} {x - 10} {base - h} H{x + 10} Q{x + 16} {base - h / 2} {x + 12} {base} Z" fill="#b8a888"/>'
            f'<path d="M{x - 12} {base - h * 0.55} Q{x} {base - h * 0.62} {x + 13} {base - h * 0.55} V{base - h + 2} H{x - 12} Z" fill="#6a4a2a"/>'
            f'<path d="M{x - 8} {base - h - 3} H{x + 8} V{base - h + 1} H{x - 8} Z" fill="#5a3a20"/>'
            f'<path d="M{x - 8} {base - 4} Q{x - 11} {base - h / 2} {x - 7} {base - h * 0.5}" stroke="#f0e8d8" stroke-width="1.4" fill="none" opacity="0.5"/>')


def hooks_and_clutter():
    """Things a cellar collects: an apron hook, a coil of rope, a ladder, a broom, cobwebs."""
    out = []
    # Iron hooks on a board beside the gap.
    out.append(rect(444, 178, 46, 8, WOOD, 'rx="1"'))
    out += [f'<path d="M{x} 186 v8 q0 6 6 6" stroke="#1a1a1a" stroke-width="2.4" fill="none"/>' for x in (452, 478)]
    # A slate by the casks, where the cellarman chalks what he draws off, and its chalk.
    out.append(rect(836, 104, 92, 70, "#6a4a30", 'rx="2"') + rect(842, 110, 80, 58, "#2a2e30"))
    out.append('<path d="M850 122 h30 M850 134 h44 M850 146 h22 M850 158 h36 M900 122 l8 8 m0 -8 l-8 8" '
               'stroke="#d8d8d0" stroke-width="1.4" opacity="0.7"/>')
    out.append('<path d="M882 96 L856 104 M882 96 L908 104" stroke="#1a1a1a" stroke-width="1.2"/><circle cx="882" cy="96" r="2" fill="#1a1a1a"/>')
    # A coil of rope on its peg over the gap, and a cooper's mallet beside it.
    out.append('<circle cx="612" cy="118" r="15" fill="none" stroke="#8a7450" stroke-width="5"/>'
               '<circle cx="612" cy="118" r="10" fill="none" stroke="#6a5838" stroke-width="3"/>'
               '<path d="M612 102 q-6 30 -2 46" stroke="#8a7450" stroke-width="3" fill="none"/>')

    # The hole where a brick came loose, low by the gap, and its broken mortar on the flags.
    out.append(rect(456, 404, 38, 15, "#0a0604", 'rx="1"') + rect(458, 404, 34, 3, "#000", 'opacity="0.5"'))
    out += [f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.6}" fill="#8a8276"/>' for x, y, r in ((452, 452, 3), (500, 456, 2.5), (512, 448, 2))]
    # The nail the cellar key hangs from, on a loop of twine through its bow.
    out.append(kit.wall_nail(463, 287, r=4) + '<path d="M460 288 L460.5 301 M466 288 L465.5 301" stroke="#c8b890" stroke-width="1.3" fill="none"/>')
    # Corks and a bung on the flags.
    # Drawn side on, so they read as corks and not as dropped coin.
    out += [f'<g transform="rotate({r} {x} {y})">' + rect(x - 6, y - 3, 12, 6, "#9a7648", 'rx="2"')
            + f'<ellipse cx="{x + 6}" cy="{y}" rx="1.6" ry="3" fill="#6a2430"/></g>' for x, y, r in ((600, 468, -20), (616, 476, 15), (690, 470, 5))]
    # A broom in the corner by the casks.
    out.append('<path d="M790 180 L800 420" stroke="#7a5a38" stroke-width="4"/><path d="M788 412 L812 412 L820 452 L784 452 Z" fill="#a08a50"/>')
    # Cobwebs in the vault's corners and across the window.
    for cx, cy, s in ((20, 96, 1.0), (1000, 120, 0.8), (430, 96, 0.6)):
        out.append(f'<g stroke="#d8d4cc" stroke-width="0.8" fill="none" opacity="0.35" transform="translate({cx} {cy}) scale({s})">'
                   '<path d="M0 0 L60 20 M0 0 L40 50 M0 0 L10 64 M12 4 Q20 16 8 22 M26 9 Q36 28 18 40 M42 14 Q50 36 30 56"/></g>')
    # The iron ring at the vault's crown, where a lamp chain once hung.
    out.append('<path d="M512 34 V66" stroke="#1a1a1a" stroke-width="2"/><circle cx="512" cy="78" r="11" fill="none" stroke="#1a1a1a" stroke-width="3"/>'
               '<path d="M503 72 A11 11 0 0 1 521 72" stroke="#5a5a5e" stroke-width="1" fill="none"/>')
    return "".join(out)


def crates_back():
    """Wine cases stacked by the stair foot, straw spilling from them."""
    out = [kit.floor_shadow(120, 492, 100, 8, 0.5)]
    for x, y, w, h in ((60, 444, 120, 46), (76, 404, 92, 40)):
        out.append(rect(x, y, w, h, "#8a6a44") + rect(x, y, w, 4, "#b08a5a"))
        out += [f'<path d="M{x + 4} {y + dy} H{x + w - 4}" stroke="#5a4028" stroke-width="1.4" opacity="0.7"/>'
                for dy in (h / 3, 2 * h / 3)]
        out.append(f'<path d="M{x + 12} {y + 10} l16 {fmt(h - 20)} M{x + w - 12} {y + 10} l-16 {fmt(h - 20)}" stroke="#3a2818" stroke-width="1.2" opacity="0.6"/>')
    out.append('<path d="M80 404 q10 -10 22 -4 q8 -12 20 -2 q12 -8 22 2 q10 -6 20 2" stroke="#d8b868" stroke-width="2" fill="none"/>')
    return "".join(out)


def cellar():
    room = kit.Room(18)
    room.back(vault(room), light_well(room), doorway(room), floor(room))
    room.furniture(rack(32, 132, 5, 8, 38, 38, seed=18, empty={(1, 3), (3, 6), (4, 1)}),
                   hooks_and_clutter(), wall_shelf(), barrel_table(), stillage(room), pulled_rack(),
                   demijohns(), crates_back())
    room.front(light(room))
    room.piece("crate", 150, 70, crate_front())
    room.piece("straw", 110, 40, straw())
    room.piece("jug", 44, 52, jug())
    room.piece("keg", 84, 94, keg())
    room.piece("ladder", 76, 330, ladder())
    room.piece("apron", 32, 96, apron())
    room.piece("crock", 32, 46, crock(16, 46, 40))
    room.piece("mortar", 48, 16, mortar())
    room.piece("corks", 32, 14, corks())
    room.piece("weeds", 56, 46, sill_weeds())
    room.write()
    write_object("room_18_pail", pail())
    write_object("room_18_log", log())


def light(room):
    """What the dawn does not reach sinks into the dark; the shaft hangs in the dusty air."""
    dark = room.rgrad("cellar_dark", [(0, "#05060a", 0), (0.3, "#05060a", 0.08), (0.65, "#05060a", 0.5),
                                     (1, "#05060a", 0.82)], cx=0.36, cy=0.32, r=0.78)
    # What stands in or by the shaft throws its shadow on down the way the light goes.
    shadows = (kit.cast_shadow(room, 322, 418, 468, 90, 18, 0.45)    # the tasting cask
               + kit.cast_shadow(room, 232, 312, 490, 60, 10, 0.4)   # the demijohn and crocks
               + kit.cast_shadow(room, 640, 790, 486, 70, 14, 0.45)  # the pulled rack
               + kit.cast_shadow(room, 512, 550, 494, 24, 6, 0.4))   # the fallen brick
    # The dawn through the grating lands on the flags before the cask: a pale barred patch.
    shaft = kit.beam(room, (300, 172), (424, 172), (540, 470), (360, 470), LIGHT, 0.12)
    patch = ('<path d="M362 470 L536 470 L568 518 L368 518 Z" fill="#c8d8f0" opacity="0.12"/>'
             '<path d="M372 476 L528 476 L556 512 L378 512 Z" fill="#c8d8f0" opacity="0.22"/>'
             + "".join(f'<path d="M{402 + i * 31} 476 L{413 + i * 35} 512" stroke="#1a1c22" stroke-width="4" opacity="0.35"/>'
                       for i in range(4)))
    return (shadows + rect(0, 0, kit.W, kit.H, dark) + shaft
            + kit.glow(room, 462, 492, 200, 56, LIGHT, 0.5, id_="cellar_floorpool") + patch)


# --- foreground pieces ------------------------------------------------------------------


def crate_front():
    out = [rect(0, 10, 150, 60, "#7a5a38"), rect(0, 10, 150, 5, "#a07a4a")]
    out += [f'<path d="M4 {y} H146" stroke="#4a3420" stroke-width="1.6"/>' for y in (30, 50)]
    out.append('<path d="M10 16 L60 66 M140 16 L90 66" stroke="#3a2818" stroke-width="2" opacity="0.6"/>')
    # Straw packing spilling over the rim in loose stalks.
    rng = random.Random(11)
    out += [f'<path d="M{fmt(x)} 12 l{fmt(rng.uniform(-9, 9))} {fmt(rng.uniform(-10, -3))}" '
            f'stroke="{rng.choice(("#d8b868", "#c8a050", "#e8d088"))}" stroke-width="1.2"/>'
            for x in (rng.uniform(4, 146) for _ in range(46))]
    out.append(rect(0, 10, 150, 3, "#c8a050"))
    return "".join(out)


def straw():
    rng = random.Random(4)
    out = ['<path d="M4 36 Q20 10 55 8 Q90 10 106 36 Z" fill="#b89a50"/>']
    for _ in range(40):
        x, y = rng.uniform(10, 100), rng.uniform(12, 34)
        out.append(f'<path d="M{fmt(x)} {fmt(y)} l{fmt(rng.uniform(-12, 12))} {fmt(rng.uniform(-6, 4))}" stroke="#e0c878" stroke-width="1.2"/>')
    return "".join(out)


def mortar():
    """Lumps of old mortar and a broken half-brick that came away with the loose brick."""
    rng = random.Random(8)
    out = []
    for _ in range(7):
        x, y, r = rng.uniform(4, 44), rng.uniform(9, 13), rng.uniform(2.5, 4.5)
        out.append(poly([(x - r, y + 2), (x - r * 0.6, y - r * 0.7), (x + r * 0.5, y - r), (x + r, y + 1), (x, y + 3)],
                        rng.choice(("#8a8276", "#a09888", "#6e675e"))))
    # A heap of the crumbs along the brick's foot, so it lies half sunk in them.
    for _ in range(8):
        x, y, r = rng.uniform(6, 42), rng.uniform(10, 13), rng.uniform(3.5, 5)
        out.append(poly([(x - r, y + 3), (x - r * 0.6, y - r * 0.6), (x + r * 0.5, y - r * 0.8), (x + r, y + 2), (x, y + 3)],
                        rng.choice(("#8a8276", "#a09888", "#6e675e"))))
    return "".join(out)


def corks():
    """Two drawn corks lying on the flags where they rolled toward the drain."""
    return ('<rect x="1" y="5" width="11" height="8" rx="2.5" fill="#a88250"/>'
            '<ellipse cx="12" cy="9" rx="2.4" ry="4" fill="#7a2430"/><path d="M3 7 H10" stroke="#d8b888" stroke-width="0.9"/>'
            '<g transform="rotate(24 24 8)"><rect x="18" y="4" width="11" height="8" rx="2.5" fill="#9a7648"/>'
            '<ellipse cx="18" cy="8" rx="2.4" ry="4" fill="#d0b080"/>'
            '<ellipse cx="18" cy="8" rx="1" ry="1.8" fill="#8a6a40"/></g>')


def sill_weeds():
    """Couch grass and a dock leaf grown in through the grating and down over the sill (a
    foreground piece): where a ladybird that came in from the yard would be found."""
    blades = "".join(f'<path d="M{x} 46 Q{x + bend * 0.4} {46 - h * 0.6} {x + bend} {46 - h}" stroke="{c}" '
                     f'stroke-width="{w}" fill="none" stroke-linecap="round"/>'
                     for x, h, bend, w, c in ((8, 30, -6, 2.6, "#4a6a30"), (14, 40, 4, 2.4, "#6a8a3a"),
                                              (20, 26, 10, 2.2, "#5a7a34"), (38, 34, -8, 2.4, "#6a8a3a"),
                                              (44, 42, 2, 2.6, "#4a6a30"), (50, 24, 8, 2.2, "#5a7a34")))
    leaf = ('<path d="M22 46 Q18 34 26 26 Q34 34 30 46 Z" fill="#3e6030"/>'
            '<path d="M26 46 V30" stroke="#8aa860" stroke-width="0.9"/>')
    return blades + leaf


def jug():
    return ('<path d="M10 50 Q2 30 12 18 V8 H30 V18 Q42 30 34 50 Z" fill="#a89478"/>'
            '<path d="M12 20 H32 V14 H12 Z" fill="#6a4a30"/>'
            '<path d="M34 22 Q44 26 36 38" stroke="#a89478" stroke-width="4" fill="none"/>'
            '<path d="M14 30 Q12 40 16 48" stroke="#e8dcc8" stroke-width="2" fill="none" opacity="0.6"/>')


def keg():
    """A small keg stood on end in the near corner."""
    out = ['<path d="M10 4 Q0 48 10 92 H74 Q84 48 74 4 Z" fill="#5e3c22"/>',
           '<path d="M10 4 Q0 48 10 92 H24 Q16 48 24 4 Z" fill="#000" opacity="0.3"/>',
           '<path d="M60 4 Q68 48 60 92 H74 Q84 48 74 4 Z" fill="#b4cbea" opacity="0.12"/>']
    out += [f'<path d="M{fmt(4 + abs(48 - y) * 0.1)} {y} H{fmt(80 - abs(48 - y) * 0.1)}" stroke="#2a2420" stroke-width="6"/>'
            for y in (16, 80)]
    out += [f'<path d="M{x} 8 Q{fmt(x + (x - 42) * 0.12)} 48 {x} 88" stroke="#2a160a" stroke-width="1.2" fill="none" opacity="0.6"/>'
            for x in (26, 36, 48, 58)]
    out.append('<ellipse cx="42" cy="4" rx="32" ry="4" fill="#7a5638"/>')
    return "".join(out)


def ladder():
    """The short ladder leant against the rack to reach its top rows."""
    out = ['<path d="M6 326 L26 4 M58 326 L70 6" stroke="#7a5634" stroke-width="7" stroke-linecap="round"/>',
           '<path d="M10 326 L29 6" stroke="#a8825a" stroke-width="1.6" opacity="0.7"/>']
    out += [f'<path d="M{fmt(8 + i * 2)} {306 - i * 34} H{fmt(59 + i * 1.2)}" stroke="#6a4a2c" stroke-width="5"/>'
            for i in range(9)]
    return "".join(out)


def apron():
    """The cellarman's leather apron hung on its hook by the neck strap, its waist ties
    hanging loose, a pocket stitched on the front."""
    return ('<path d="M8 10 L15 1 Q16 0 17 1 L24 10" stroke="#3a2a1a" stroke-width="2" fill="none"/>'
            '<path d="M8 9 H24 L25 30 H29 Q32 64 29 94 H3 Q0 64 3 30 H7 Z" fill="#5a3a24"/>'
            '<path d="M3 30 H29 V34 H3 Z" fill="#3a2414"/>'
            '<path d="M3 32 q-4 10 -2 22 M29 32 q4 10 2 22" stroke="#3a2414" stroke-width="1.6" fill="none"/>'
            '<path d="M8 46 H24 V60 H8 Z" fill="none" stroke="#3a2414" stroke-width="1.6"/>'
            '<path d="M6 20 Q4 60 6 90" stroke="#7a5a3a" stroke-width="1.4" fill="none" opacity="0.6"/>')


def pail():
    """A cooper's wooden pail bound with iron hoops, its rope handle up: in the 32-unit box
    of the objects' pictures."""
    staves = "".join(f'<path d="M{x} 11 L{fmt(x + (x - 16) * 0.12)} 29" stroke="#3a2414" stroke-width="0.6" '
                     f'opacity="0.6"/>' for x in (10, 14, 18, 22))
    return ('<path d="M5 10 L8 29 H24 L27 10 Z" fill="#8a5a32"/>'
            '<path d="M5 10 L8 29 H12 L10 10 Z" fill="#000" opacity="0.2"/>' + staves
            + '<path d="M5.3 13 H26.7 M7 24 H25" stroke="#2a2624" stroke-width="2"/>'
            '<ellipse cx="16" cy="10" rx="11" ry="2.6" fill="#5a3a20"/>'
            '<ellipse cx="16" cy="10" rx="9" ry="1.8" fill="#2a1a0e"/>'
            '<path d="M6 11 Q16 -4 26 11" stroke="#b89a64" stroke-width="1.6" fill="none"/>')


def log():
    """A sawn length of oak lying on its side, kept to wedge the casks: in the 32-unit box."""
    return ('<defs><linearGradient id="lg_bark" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9a6a3a"/>'
            '<stop offset="1" stop-color="#4a2e16"/></linearGradient></defs>'
            '<path d="M4 12 H24 V26 H4 Q1 19 4 12 Z" fill="url(#lg_bark)"/>'
            '<path d="M6 16 H22 M5 21 H20" stroke="#3a2210" stroke-width="0.7" opacity="0.6"/>'
            '<ellipse cx="24" cy="19" rx="5" ry="7" fill="#d8b07a"/>'
            '<ellipse cx="24" cy="19" rx="3.2" ry="4.6" fill="none" stroke="#a87a48" stroke-width="0.7"/>'
            '<ellipse cx="24" cy="19" rx="1.4" ry="2" fill="none" stroke="#a87a48" stroke-width="0.7"/>'
            '<path d="M4 12.5 H22" stroke="#c89a62" stroke-width="0.8" opacity="0.7"/>')


def write_object(name, body):
    """One of the room's own object pictures, viewBox 0 0 32 32, beside the game's others."""
    out = os.path.join(os.path.dirname(kit.OUT), "objects", name + ".svg")
    with open(out, "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">{body}</svg>\n')


if __name__ == "__main__":
    cellar()
