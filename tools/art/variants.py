"""Looks of their own for the names met in several rooms: every objects/NAME_VARIANT.svg,
32 x 32, so that the ring of the trophy room is not the ring of the music room.

A room's plan picks one with the item's "look"; the strip icon shows the same picture. The
style is objects.py's: soft gradients lit from the upper left, the manor's palette, one
clear silhouette that still says its name. Run: python3 variants.py
"""
import math

from common import *
from objects import S, STEEL, BRASS3, OAK, GILT, IRON, lit, across, ball, path, ellipse, group, shine, smooth_closed

# More materials: (light, mid, dark), lit from the upper left.
GOLD = GILT
GOLD_DEEP = ("#e8c060", "#a87420", "#4a2c06")
SILVER = ("#ffffff", "#c4cad0", "#5a6168")
TARNISH = ("#c9c2b2", "#8a8172", "#3a332a")
RUST = ("#c08a5a", "#7a4424", "#3a1c0c")
BLACK_IRON = ("#8a8e92", "#43474c", "#16181a")


def p(x, y):
    return f"{fmt(x)},{fmt(y)}"


# --- rings ---------------------------------------------------------------------------
#
# A ring stands on its band and is turned a little from the player: the near edge of the
# band and its far edge are two ellipses side by side. Between them the outside of the band
# shows on the right, the inside on the left, and the room shows through the middle.


def ring_band(ids, cx=16, cy=20, r_out=11, r_in=8.4, turn=0.8, depth=3, stroke="#3a2a10"):
    """The band: `ids` name the gradients of its face, its outside and its inside."""
    face, outside, inside = ids
    ax, ay, bx, by = r_out * turn, r_out, r_in * turn, r_in
    near, far = cx - depth / 2, cx + depth / 2
    h = by * math.sqrt(max(0.0, 1 - (depth / 2 / bx) ** 2))
    top, bottom = p(cx, cy - h), p(cx, cy + h)
    hole = f"M{top} A{fmt(bx)},{fmt(by)} 0 0 1 {bottom} A{fmt(bx)},{fmt(by)} 0 0 1 {top}Z"
    inner_wall = f"M{top} A{fmt(bx)},{fmt(by)} 0 1 0 {bottom} A{fmt(bx)},{fmt(by)} 0 0 1 {top}Z"

    def oval(x, rx, ry):
        return f"M{p(x - rx, cy)} A{fmt(rx)},{fmt(ry)} 0 1 0 {p(x + rx, cy)} A{fmt(rx)},{fmt(ry)} 0 1 0 {p(x - rx, cy)}Z"

    edge = f'stroke="{stroke}" stroke-width="0.4" fill-rule="evenodd"'
    body = path(oval(far, ax, ay) + " " + hole, f'fill="url(#{outside})" {edge}')
    body += path(oval(near, ax, ay) + " " + oval(near, bx, by), f'fill="url(#{face})" {edge}')
    body += path(inner_wall, f'fill="url(#{inside})" stroke="{stroke}" stroke-width="0.3"')
    # The light along the upper left of the face and a glint on the inner wall.
    body += shine(f"M{p(near - ax * 0.93, cy + 2)} A{fmt(ax)},{fmt(ay)} 0 0 1 {p(near - ax * 0.2, cy - ay * 0.97)}", 0.8, 0.75)
    body += shine(f"M{p(near - bx * 0.75, cy - by * 0.5)} A{fmt(bx)},{fmt(by)} 0 0 0 {p(near - bx * 0.6, cy + by * 0.7)}", 0.5, 0.35)
    return body


def band_defs(prefix, colours):
    """Gradients for a band in one metal: the face lit, the outside a step darker, the inside in shade."""
    light, mid, dark = colours
    return (
        lit(prefix + "f", colours)
        + linear(prefix + "o", [(0, mid), (0.5, dark), (1, dark)], x2=1, y2=0.4)
        + linear(prefix + "i", [(0, dark), (0.6, mid), (1, dark)], x2=1, y2=0.3)
    )


def brilliant(cx, cy, w, h, ids=("dc", "dp")):
    """A round brilliant seen from the side: the crown above its girdle, the pavilion to a point."""
    crown, pavilion = ids
    g = cy - h * 0.05
    t = cy - h * 0.42
    body = path(f"M{p(cx - w / 2, g)} L{p(cx - w * 0.28, t)} H{fmt(cx + w * 0.28)} L{p(cx + w / 2, g)}Z", f'fill="url(#{crown})" stroke="#6a8090" stroke-width="0.3" stroke-linejoin="round"')
    body += path(f"M{p(cx - w / 2, g)} H{fmt(cx + w / 2)} L{p(cx, cy + h * 0.58)}Z", f'fill="url(#{pavilion})" stroke="#6a8090" stroke-width="0.3" stroke-linejoin="round"')
    facets = f"M{p(cx - w * 0.28, t)} L{p(cx - w * 0.12, g)} L{p(cx, t)} L{p(cx + w * 0.12, g)} L{p(cx + w * 0.28, t)}"
    facets += f" M{p(cx - w * 0.25, g)} L{p(cx, cy + h * 0.58)} L{p(cx + w * 0.25, g)}"
    body += path(facets, 'fill="none" stroke="#7f98a8" stroke-width="0.3"')
    return body


def sparkle(x, y, r):
    """A four-pointed glint where the light strikes a stone."""
    q = r * 0.22
    return path(f"M{p(x, y - r)} L{p(x + q, y - q)} L{p(x + r, y)} L{p(x + q, y + q)} L{p(x, y + r)} L{p(x - q, y + q)} L{p(x - r, y)} L{p(x - q, y - q)}Z", 'fill="#ffffff" opacity="0.95"')


def ring_signet():
    """A heavy gold signet ring, its broad oval face engraved with a crest of a shield."""
    defs = band_defs("b", GOLD) + lit("t", ("#fff6c0", "#e0b04a", "#8a5a12"))
    defs += linear("s", [(0, "#c8902a"), (1, "#5a360a")])
    body = ring_band(("bf", "bo", "bi"), cy=20.5, r_out=11.5, r_in=7.6, depth=4)
    # The shoulders swell into the head; the head's edge, then its face.
    body += path("M7.8,14.4 Q12,7.6 17.6,7.4 Q23.2,7.6 25.4,14 Q22,11.4 17.6,11.4 Q12.6,11.4 7.8,14.4Z", 'fill="url(#bf)"')
    body += path("M8.4,8.6 Q8.4,5 17.6,4.6 Q26.8,5 26.8,8.6 V10.4 Q26.8,14 17.6,14.2 Q8.4,14 8.4,10.4Z", 'fill="url(#s)" stroke="#3a2a10" stroke-width="0.4"')
    body += ellipse(17.6, 8.6, 9.2, 4, 'fill="url(#t)" stroke="#6a4a12" stroke-width="0.4"')
    # The crest: a small shield with a bar, cut into the gold.
    body += path("M15.2,6.2 H20 V8.4 Q20,10.6 17.6,11.4 Q15.2,10.6 15.2,8.4Z", 'fill="none" stroke="#7a4e0e" stroke-width="0.7"')
    body += path("M15.4,8.2 H19.8", 'stroke="#7a4e0e" stroke-width="0.6"')
    body += shine("M10.4,7.6 Q12,5.6 16,5.3", 0.7, 0.8)
    return svg(S, S, body, defs)


def ring_solitaire():
    """A lady's diamond solitaire: one brilliant held high in four claws on a slim gold band."""
    defs = band_defs("b", GOLD)
    defs += linear("dc", [(0, "#ffffff"), (0.5, "#dff2fb"), (1, "#8fb4c8")], x2=1, y2=1)
    defs += linear("dp", [(0, "#eaf8ff"), (0.5, "#a8c8da"), (1, "#5a7a8e")], x2=1, y2=0)
    body = ring_band(("bf", "bo", "bi"), cy=20.6, r_out=11.2, r_in=9.2, depth=2.4)
    # The basket rising from the band.
    body += path("M12.8,13.2 L15.2,8.4 H18.8 L21.2,13.2 Q17,11.2 12.8,13.2Z", 'fill="url(#bf)" stroke="#5a3a0c" stroke-width="0.4"')
    body += brilliant(17, 6.4, 13, 9)
    for x0, x1 in ((12.4, 11.6), (21.6, 22.4)):
        body += path(f"M{p(x0 + (2.6 if x0 < 17 else -2.6), 11.6)} L{p(x1, 5.6)}", 'stroke="#c8902a" stroke-width="0.9" stroke-linecap="round"')
    body += sparkle(14.4, 4.6, 2.6) + sparkle(19.4, 8.6, 1.3)
    return svg(S, S, body, defs)


def ring_cameo():
    """An antique gold ring set with an oval shell cameo: a lady's head in white on a peach ground."""
    defs = band_defs("b", GOLD_DEEP)
    defs += radial("c", [(0, "#f6c4a0"), (0.7, "#d9875a"), (1, "#9a4a2a")], cx=0.4, cy=0.35, r=0.7)
    defs += linear("w", [(0, "#ffffff"), (1, "#e6d8c8")], x2=1, y2=1)
    body = ring_band(("bf", "bo", "bi"), cy=22, r_out=10.4, r_in=7.8, depth=3)
    # The bezel: a beaded gold frame round the carved shell.
    body += ellipse(16.6, 9.6, 8, 8.6, 'fill="url(#bf)" stroke="#4a2c06" stroke-width="0.4"')
    for k in range(18):
        x, y = 16.6 + 7.1 * math.cos(k * math.pi / 9), 9.6 + 7.7 * math.sin(k * math.pi / 9)
        body += circle(x, y, 0.55, 'fill="#fff0a6" opacity="0.8"')
    body += ellipse(16.6, 9.6, 6.1, 6.8, 'fill="url(#c)" stroke="#6a3a1a" stroke-width="0.3"')
    # The head in profile, facing left: brow, nose, lips, chin, the hair gathered behind.
    head = (
        "M15.4,4.6 Q19,3.8 20.4,6.4 Q21.6,8.4 20.4,10.4 Q20.8,12.4 19.4,13.8 Q18.4,14.8 18.8,15.6 "
        "H14.4 Q15.2,14.2 14.8,13.2 Q13.8,13.2 13.6,12.2 L13.2,11.6 Q13.2,11 13.4,10.6 L12.8,10.2 "
        "Q12.6,9.8 13.2,9.2 L13.8,7.8 Q13.8,5.4 15.4,4.6Z"
    )
    body += path(head, 'fill="url(#w)"')
    body += circle(19.6, 6.2, 1.5, 'fill="#ffffff"')
    body += path("M17.4,6 Q19.2,6.6 18.8,8.6", 'fill="none" stroke="#d8c4b0" stroke-width="0.4"')
    body += shine("M10.4,7 Q11.6,2.4 16,1.4", 0.7, 0.8)
    return svg(S, S, body, defs)


def ring_garnet():
    """A modest gold ring with a small red garnet in a round collet."""
    defs = band_defs("b", GOLD) + ball("g", ("#ff9a8a", "#b01822", "#3a0408"))
    body = ring_band(("bf", "bo", "bi"), cy=19.4, r_out=11.6, r_in=8.8, depth=3.2)
    body += path("M11.6,9.6 Q16,5.6 20.6,9.6 L19.8,10.8 H12.4Z", 'fill="url(#bf)" stroke="#5a3a0c" stroke-width="0.4"')
    body += ellipse(16.1, 7.4, 4.4, 3.6, 'fill="url(#bf)" stroke="#5a3a0c" stroke-width="0.4"')
    body += ellipse(16.1, 6.9, 3.1, 2.6, 'fill="url(#g)" stroke="#3a0408" stroke-width="0.3"')
    body += ellipse(15, 6, 1, 0.6, 'fill="#ffffff" opacity="0.8"')
    return svg(S, S, body, defs)


def ring_pearl():
    """A silver ring set with one round white pearl in a little cup of claws."""
    defs = band_defs("b", SILVER) + ball("q", ("#ffffff", "#efe8dc", "#9a9282"))
    defs += radial("l", [(0, "#ffe8f0", 0), (0.8, "#ffd8e8", 0), (1, "#d8c8f0", 0.5)])
    body = ring_band(("bf", "bo", "bi"), cy=21, r_out=10.8, r_in=8.4, depth=2.8, stroke="#3a4046")
    body += path("M12.4,12.4 Q16.6,9.4 20.8,12.4 L19.6,13.6 H13.6Z", 'fill="url(#bf)" stroke="#3a4046" stroke-width="0.4"')
    body += circle(16.6, 7.4, 5.6, 'fill="url(#q)" stroke="#7a7266" stroke-width="0.3"')
    body += circle(16.6, 7.4, 5.6, 'fill="url(#l)"')
    body += path("M12.4,10.4 L13.8,12.8 M20.8,10.4 L19.4,12.8 M16.6,12.8 V13.4", 'stroke="#a8b0b8" stroke-width="1" stroke-linecap="round"')
    body += ellipse(14.6, 5.2, 1.8, 1.1, 'fill="#ffffff" opacity="0.9" transform="rotate(-30 14.6 5.2)"')
    return svg(S, S, body, defs)


def ring_emerald():
    """A square-cut emerald held in four gold claws above a gold band."""
    defs = band_defs("b", GOLD)
    defs += lit("e", ("#a8f0c0", "#1f9a58", "#06401e"), mid_at=0.5)
    defs += lit("t", ("#d8ffe4", "#4ac480", "#128048"))
    body = ring_band(("bf", "bo", "bi"), cy=21, r_out=10.8, r_in=8.2, depth=3)
    body += path("M11.4,12.6 L13.2,10.4 H20.8 L22.6,12.6 Q17,11 11.4,12.6Z", 'fill="url(#bf)" stroke="#5a3a0c" stroke-width="0.4"')
    # The step-cut stone: its table framed by the bevelled facets.
    body += path("M10.6,5.4 L13,2.6 H21 L23.4,5.4 V9.6 L21,11.6 H13 L10.6,9.6Z", 'fill="url(#e)" stroke="#04301a" stroke-width="0.4" stroke-linejoin="round"')
    body += path("M13.4,5 H20.6 V9 H13.4Z", 'fill="url(#t)" stroke="#0a5a2e" stroke-width="0.3"')
    body += path("M13,2.6 L13.4,5 M21,2.6 L20.6,5 M10.6,5.4 L13.4,5 M23.4,5.4 L20.6,5 M10.6,9.6 L13.4,9 M23.4,9.6 L20.6,9 M13,11.6 L13.4,9 M21,11.6 L20.6,9",
                 'stroke="#0a5a2e" stroke-width="0.3"')
    for x, y in ((11.4, 3.8), (22.6, 3.8), (11.4, 10.6), (22.6, 10.6)):
        body += circle(x, y, 1, 'fill="url(#bf)" stroke="#5a3a0c" stroke-width="0.3"')
    body += path("M14.2,6 L16.6,5.6", 'stroke="#ffffff" stroke-width="0.7" stroke-linecap="round" opacity="0.8"')
    return svg(S, S, body, defs)


def ring_seal():
    """A tarnished silver ring with a flat black stone in a plain square bezel."""
    defs = band_defs("b", TARNISH)
    defs += lit("k", ("#6a6a72", "#1c1c20", "#050506"), mid_at=0.4)
    defs += linear("s", [(0, "#7a7264"), (1, "#2a241c")])
    body = ring_band(("bf", "bo", "bi"), cy=20.6, r_out=11.4, r_in=8, depth=3.6, stroke="#221c14")
    body += path("M8.4,14.4 Q12,9.4 17.4,9.2 Q22.6,9.4 25.2,14 Q22,12.2 17.4,12.2 Q12.8,12.2 8.4,14.4Z", 'fill="url(#bf)"')
    body += path("M9.6,6.4 L11.4,4 H23.4 L25.2,6.4 V11 L23.4,13.4 H11.4 L9.6,11Z", 'fill="url(#s)" stroke="#1a140e" stroke-width="0.4"')
    body += path("M11.6,6.6 L12.8,5.4 H22 L23.2,6.6 V10.6 L22,12 H12.8 L11.6,10.6Z", 'fill="url(#k)" stroke="#000000" stroke-width="0.3"')
    # Tarnish in the hollows, the bright worn edge where a thumb rubs.
    body += path("M11,12 Q17,14 24,12", 'fill="none" stroke="#2a2418" stroke-width="0.6" opacity="0.6"')
    body += path("M13.4,6.4 L16.4,6", 'stroke="#ffffff" stroke-width="0.6" stroke-linecap="round" opacity="0.5"')
    body += shine("M10.2,6.4 L11.6,4.6 H17", 0.6, 0.5)
    return svg(S, S, body, defs)


DRAWINGS = {
    "ring_signet": ring_signet,
    "ring_solitaire": ring_solitaire,
    "ring_cameo": ring_cameo,
    "ring_garnet": ring_garnet,
    "ring_pearl": ring_pearl,
    "ring_emerald": ring_emerald,
    "ring_seal": ring_seal,
}


def main():
    for name, draw in DRAWINGS.items():
        write(f"objects/{name}.svg", draw())


if __name__ == "__main__":
    main()
