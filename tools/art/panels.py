"""Panels: the pause overlay, the intro panels (three looks) and the generic paper."""
from common import *


def paper_sheet(w, h, state="up", seal=False, seed=5):
    """A sheet of aged paper with a soft shadow, foxed edges and a ruled border."""
    m = 8
    pw, ph = w - 2 * m, h - 2 * m - 3
    tone = {"up": (PAPER, PAPER_SHADE), "over": ("#f6ecd3", "#dcc79b"), "down": ("#dfd0ae", "#c2aa7b")}[state]
    defs = radial("paper", [(0, tone[0]), (0.7, tone[0]), (1, tone[1])], r=0.75)
    defs += radial("foxing", [(0.6, PAPER_EDGE, 0), (1, PAPER_EDGE, 0.55)], r=0.72)
    defs += paper_fibres("fibres", seed=seed) + paper_fibres("fibres2", seed=seed + 1, size=71)
    defs += drop_shadow("shadow", dy=3 if state != "down" else 1.5, blur=3 if state != "down" else 1.8, opacity=0.6)
    defs += blur("glow", 3)
    # A deckled outline: the edge wanders by a fraction of a unit.
    import random

    rnd = random.Random(seed)

    def edge(x0, y0, x1, y1, n):
        pts = []
        for i in range(1, n + 1):
            t = i / n
            j = rnd.uniform(-0.9, 0.9) if i < n else 0
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            if x0 == x1:
                x += j
            else:
                y += j
            pts.append(f"L{fmt(x)},{fmt(y)}")
        return " ".join(pts)

    x0, y0, x1, y1 = m, m, m + pw, m + ph
    n = int(pw / 14)
    k = int(ph / 14)
    d = f"M{x0},{y0} " + edge(x0, y0, x1, y0, n) + " " + edge(x1, y0, x1, y1, k) + " "
    d += edge(x1, y1, x0, y1, n) + " " + edge(x0, y1, x0, y0, k) + "Z"
    body = ""
    if state == "over":
        body += f'<path d="{d}" fill="none" stroke="{AMBER_GLOW}" stroke-width="5" opacity="0.85" filter="url(#glow)"/>\n'
    body += f'<path d="{d}" fill="url(#paper)" filter="url(#shadow)"/>\n'
    body += f'<path d="{d}" fill="url(#fibres)"/>\n<path d="{d}" fill="url(#fibres2)"/>\n<path d="{d}" fill="url(#foxing)"/>\n'
    if state == "down":
        body += f'<path d="{d}" fill="#3b2417" opacity="0.08"/>\n'
    # Ruled double border in faded ink.
    b = 12
    body += rrect(x0 + b, y0 + b, pw - 2 * b, ph - 2 * b, 3, f'fill="none" stroke="{INK}" stroke-opacity="0.35" stroke-width="1.2"')
    body += rrect(x0 + b + 4, y0 + b + 4, pw - 2 * b - 8, ph - 2 * b - 8, 2, f'fill="none" stroke="{INK}" stroke-opacity="0.22" stroke-width="0.7"')
    # Corner fleurons.
    for cx, cy, rot in ((x0 + b + 4, y0 + b + 4, 0), (x1 - b - 4, y0 + b + 4, 90), (x1 - b - 4, y1 - b - 4, 180), (x0 + b + 4, y1 - b - 4, 270)):
        body += (
            f'<g transform="translate({fmt(cx)},{fmt(cy)}) rotate({rot})" fill="{OXBLOOD}" fill-opacity="0.55">'
            '<path d="M0,0 C6,1 10,5 11,11 C7,8 3,7 0,0Z"/><path d="M0,0 C1,6 5,10 11,11 C8,7 7,3 0,0Z" transform="scale(-1,1) rotate(90)"/>'
            '<circle cx="3.2" cy="3.2" r="1.6"/></g>\n'
        )
    if seal:
        body += wax_seal(x1 - 34, y0 + 30, 17)
    return svg(w, h, body, defs)


def wax_seal(cx, cy, r):
    bumps = []
    for i in range(14):
        x, y = polar(cx, cy, r, i * 360 / 14)
        bumps.append(circle(x, y, r * 0.24, f'fill="{OXBLOOD}"'))
    s = "".join(bumps)
    s += circle(cx, cy, r, f'fill="{OXBLOOD}"')
    s += circle(cx, cy, r * 0.68, f'fill="none" stroke="{OXBLOOD_DEEP}" stroke-width="1.6"')
    s += circle(cx - r * 0.25, cy - r * 0.3, r * 0.35, f'fill="{OXBLOOD_LIGHT}" opacity="0.6"')
    # A bramble leaf pressed into the wax.
    s += (
        f'<path transform="translate({fmt(cx)},{fmt(cy)})" d="M-6,5 C-4,-2 1,-6 7,-6 C6,0 2,5 -6,5Z M-6,5 L4,-3" '
        f'fill="{OXBLOOD_DEEP}" stroke="{OXBLOOD_DEEP}" stroke-width="0.8"/>\n'
    )
    return s


def pause_screen():
    """Covers the room (95% opaque) with a brass-framed card in the middle for the
    "Paused" title and the line saying how to resume."""
    w, h = 1024, 600
    cw, ch = 560, 240
    cx0, cy0 = (w - cw) / 2, (h - ch) / 2
    defs = radial("veil", [(0, "#2a1810", 0.95), (1, "#080404", 0.98)], r=0.75)
    defs += linear("card", [(0, OXBLOOD_LIGHT), (0.5, OXBLOOD), (1, OXBLOOD_DEEP)])
    defs += brass_gradient("rim")
    defs += drop_shadow("shadow", dy=6, blur=8, opacity=0.8)
    # Faint damask diamonds across the veil, so it reads as cloth, not a void.
    defs += (
        '<pattern id="damask" width="48" height="48" patternUnits="userSpaceOnUse">'
        f'<path d="M24,4 L34,24 L24,44 L14,24Z" fill="none" stroke="{BRASS}" stroke-opacity="0.08" stroke-width="1"/>'
        f'<circle cx="0" cy="0" r="3" fill="{BRASS}" fill-opacity="0.07"/><circle cx="48" cy="0" r="3" fill="{BRASS}" fill-opacity="0.07"/>'
        f'<circle cx="0" cy="48" r="3" fill="{BRASS}" fill-opacity="0.07"/><circle cx="48" cy="48" r="3" fill="{BRASS}" fill-opacity="0.07"/>'
        "</pattern>\n"
    )
    body = f'<rect width="{w}" height="{h}" fill="url(#veil)"/>\n'
    body += f'<rect width="{w}" height="{h}" fill="url(#damask)"/>\n'
    body += '<g filter="url(#shadow)">' + rrect(cx0 - 6, cy0 - 6, cw + 12, ch + 12, 22, 'fill="url(#rim)"') + "</g>\n"
    body += rrect(cx0, cy0, cw, ch, 17, 'fill="url(#card)"')
    body += rrect(cx0 + 10, cy0 + 10, cw - 20, ch - 20, 10, f'fill="none" stroke="{BRASS_LIGHT}" stroke-opacity="0.6" stroke-width="1.2"')
    body += rrect(cx0 + 15, cy0 + 15, cw - 30, ch - 30, 7, f'fill="none" stroke="{BRASS_LIGHT}" stroke-opacity="0.3" stroke-width="0.8"')
    # A rule between the title and the line under it, with a diamond in its middle.
    ry = cy0 + 142
    body += f'<path d="M{fmt(cx0 + 120)},{fmt(ry)} H{fmt(cx0 + cw - 120)}" stroke="{BRASS_LIGHT}" stroke-opacity="0.7" stroke-width="1.2"/>\n'
    body += f'<path d="M512,{fmt(ry - 6)} L518,{fmt(ry)} L512,{fmt(ry + 6)} L506,{fmt(ry)}Z" fill="{BRASS_LIGHT}"/>\n'
    # A stopped pocket watch above the card: the game's time stands still.
    body += pocket_watch(512, cy0 - 2, 30)
    return svg(w, h, body, defs)


def pocket_watch(cx, cy, r):
    s = circle(cx, cy - r - 6, 6, f'fill="none" stroke="{BRASS_LIGHT}" stroke-width="3"')
    s += rrect(cx - 5, cy - r - 3, 10, 8, 2, 'fill="url(#rim)"')
    s += circle(cx, cy, r + 4, 'fill="url(#rim)"')
    s += circle(cx, cy, r, f'fill="{PAPER}"')
    s += circle(cx, cy, r - 3, f'fill="none" stroke="{INK}" stroke-opacity="0.4" stroke-width="0.8"')
    for i in range(12):
        x1, y1 = polar(cx, cy, r - 4, i * 30)
        x2, y2 = polar(cx, cy, r - (9 if i % 3 == 0 else 7), i * 30)
        s += f'<path d="M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}" stroke="{INK}" stroke-width="{1.8 if i % 3 == 0 else 1}"/>\n'
    s += f'<path d="M{cx},{cy} L{cx},{fmt(cy - r + 10)}" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>\n'
    hx, hy = polar(cx, cy, r - 14, -30)
    s += f'<path d="M{cx},{cy} L{fmt(hx)},{fmt(hy)}" stroke="{INK}" stroke-width="2.8" stroke-linecap="round"/>\n'
    s += circle(cx, cy, 2.2, f'fill="{OXBLOOD}"')
    return s


def main():
    for state in ("up", "over", "down"):
        write(f"panels/intro_{state}.svg", paper_sheet(560, 260, state, seal=True))
    write("panels/paper.svg", paper_sheet(600, 400, "up", seed=9))
    write("panels/pause_screen.svg", pause_screen())


if __name__ == "__main__":
    main()
