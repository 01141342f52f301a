"""Shared palette and drawing helpers for Bramble Manor's UI kit.

Every look is a self-contained SVG: a viewBox at the look's size in game units, no
external references, no bitmaps. The colours here are the palette of
docs/art-direction.md; change them in both places together.
"""
import math
import os

ART_DIR = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art")

# Palette (see docs/art-direction.md).
WALNUT_DEEP = "#1a0f0a"
WALNUT = "#3b2417"
WALNUT_LIGHT = "#5e3b25"
OXBLOOD_DEEP = "#2e0a0e"
OXBLOOD = "#6b1a22"
OXBLOOD_LIGHT = "#93303a"
BRASS_DEEP = "#5c3f14"
BRASS = "#b08a3e"
BRASS_LIGHT = "#e3c47c"
BRASS_SHINE = "#fff3c9"
AMBER = "#f2a93b"
AMBER_GLOW = "#ffd27a"
PAPER = "#ecdfc2"
PAPER_SHADE = "#d3bd8f"
PAPER_EDGE = "#9c7a4a"
INK = "#2a1a10"
INK_RED = "#8c2a1a"
NIGHT = "#0b1120"
NIGHT_BLUE = "#1d2b47"
MOON = "#f4ead0"
TEAL = "#00cc99"
TEAL_LIGHT = "#8affdf"
TEAL_DEEP = "#005c45"
SLATE = "#55504a"
SLATE_LIGHT = "#8a847b"


def fmt(v):
    """Numbers printed short: 12.0 -> 12, 3.14159 -> 3.14."""
    if isinstance(v, str):
        return v
    r = round(v, 2)
    return str(int(r)) if r == int(r) else f"{r:g}"


def svg(w, h, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
        f'viewBox="0 0 {fmt(w)} {fmt(h)}">\n'
        + (f"<defs>\n{defs}</defs>\n" if defs else "")
        + body
        + "</svg>\n"
    )


def write(rel_path, text):
    path = os.path.join(ART_DIR, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_objects(drawings):
    """Writes each hidden object's picture, objects/NAME.svg, from its drawing function."""
    for name, draw in drawings.items():
        write(f"objects/{name}.svg", draw())


# --- gradients and filters ----------------------------------------------------------


def linear(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(
        f'<stop offset="{fmt(o)}" stop-color="{c}"'
        + (f' stop-opacity="{fmt(a)}"' if a != 1 else "")
        + "/>"
        for o, c, a in (st if len(st) == 3 else (*st, 1) for st in stops)
    )
    return (
        f'<linearGradient id="{id_}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">'
        f"{s}</linearGradient>\n"
    )


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = "".join(
        f'<stop offset="{fmt(o)}" stop-color="{c}"'
        + (f' stop-opacity="{fmt(a)}"' if a != 1 else "")
        + "/>"
        for o, c, a in (st if len(st) == 3 else (*st, 1) for st in stops)
    )
    focus = f' fx="{fmt(fx)}" fy="{fmt(fy)}"' if fx is not None else ""
    return f'<radialGradient id="{id_}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}"{focus}>{s}</radialGradient>\n'


def brass_gradient(id_, vertical=True):
    """The polished brass of every rim: light from above-left."""
    x2, y2 = (0, 1) if vertical else (1, 1)
    return linear(
        id_,
        [(0, BRASS_SHINE), (0.18, BRASS_LIGHT), (0.5, BRASS), (0.82, BRASS_DEEP), (1, "#3d2a0c")],
        x2=x2,
        y2=y2,
    )


def drop_shadow(id_, dy=3, blur=2.5, opacity=0.55):
    """Soft shadow straight down: the one light of the kit hangs above the player."""
    return (
        f'<filter id="{id_}" x="-20%" y="-20%" width="140%" height="150%">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{fmt(blur)}"/>'
        f'<feOffset dy="{fmt(dy)}" result="b"/>'
        f'<feComponentTransfer><feFuncA type="linear" slope="{fmt(opacity)}"/></feComponentTransfer>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>'
        "</filter>\n"
    )


def blur(id_, sd, extent="-50%", size="200%"):
    return (
        f'<filter id="{id_}" x="{extent}" y="{extent}" width="{size}" height="{size}">'
        f'<feGaussianBlur stdDeviation="{fmt(sd)}"/></filter>\n'
    )


def paper_fibres(id_, seed=3, size=53):
    """Aged paper's specks and fibres as a small tile: cheap to draw at any size."""
    import random

    rnd = random.Random(seed)
    marks = ""
    for _ in range(26):
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        if rnd.random() < 0.6:
            marks += f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(rnd.uniform(0.3, 0.8))}" fill="#6b4a22" fill-opacity="{fmt(rnd.uniform(0.08, 0.2))}"/>'
        else:
            a = rnd.uniform(0, math.pi)
            l = rnd.uniform(2, 6)
            marks += (
                f'<path d="M{fmt(x)},{fmt(y)} l{fmt(l * math.cos(a))},{fmt(l * math.sin(a))}" '
                f'stroke="#7a5a30" stroke-opacity="{fmt(rnd.uniform(0.08, 0.16))}" stroke-width="0.5"/>'
            )
    return f'<pattern id="{id_}" width="{size}" height="{size}" patternUnits="userSpaceOnUse">{marks}</pattern>\n'


# --- shapes -------------------------------------------------------------------------


def rrect(x, y, w, h, r, attrs):
    return (
        f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" '
        f'rx="{fmt(r)}" {attrs}/>\n'
    )


def circle(cx, cy, r, attrs):
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs}/>\n'


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return " ".join(pts)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)


def bramble(points, stroke, width, thorn_every=3, thorn=4, leaf_fill=None, seed=1):
    """A thorny vine along a smooth path through `points`, with thorns and a few leaves."""
    import random

    rnd = random.Random(seed)
    d = f"M{fmt(points[0][0])},{fmt(points[0][1])}"
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        d += f" Q{fmt(x0)},{fmt(y0)} {fmt(mx)},{fmt(my)}"
    d += f" T{fmt(points[-1][0])},{fmt(points[-1][1])}"
    out = f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linecap="round"/>\n'
    thorns, leaves = [], []
    for i, ((x0, y0), (x1, y1)) in enumerate(zip(points, points[1:])):
        dx, dy = x1 - x0, y1 - y0
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        for k in range(thorn_every):
            t = (k + 0.5) / thorn_every
            px, py = x0 + dx * t, y0 + dy * t
            side = 1 if (i + k) % 2 else -1
            bx, by = px + nx * side * width * 0.4, py + ny * side * width * 0.4
            tx = bx + nx * side * thorn + dx / ln * thorn * 0.6
            ty = by + ny * side * thorn + dy / ln * thorn * 0.6
            thorns.append(
                f"M{fmt(bx - dx / ln * width * 0.7)},{fmt(by - dy / ln * width * 0.7)} "
                f"L{fmt(tx)},{fmt(ty)} L{fmt(bx + dx / ln * width * 0.7)},{fmt(by + dy / ln * width * 0.7)}Z"
            )
        if leaf_fill and i % 2 == 0:
            side = 1 if rnd.random() < 0.5 else -1
            px, py = x0 + dx * 0.5, y0 + dy * 0.5
            ang = math.degrees(math.atan2(ny * side, nx * side)) + rnd.uniform(-30, 30)
            s = thorn * 2.6
            leaves.append(
                f'<path transform="translate({fmt(px)},{fmt(py)}) rotate({fmt(ang)})" '
                f'd="M0,0 C{fmt(s * 0.4)},{fmt(-s * 0.45)} {fmt(s * 0.9)},{fmt(-s * 0.3)} {fmt(s * 1.2)},0 '
                f'C{fmt(s * 0.9)},{fmt(s * 0.3)} {fmt(s * 0.4)},{fmt(s * 0.45)} 0,0Z" fill="{leaf_fill}"/>\n'
            )
    out += f'<path d="{" ".join(thorns)}" fill="{stroke}"/>\n'
    return out + "".join(leaves)
