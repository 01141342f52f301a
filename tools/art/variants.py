"""Looks of their own for the names met in several rooms: every objects/NAME_VARIANT.svg,
32 x 32, so that the ring of the trophy room is not the ring of the music room.

A room's plan picks one with the item's "look"; the strip icon shows the same picture. The
style is objects.py's: soft gradients lit from the upper left, the manor's palette, one
clear silhouette that still says its name. Run: python3 variants.py
"""
import math

from common import *
from objects import S, BRASS3, OAK, GILT, lit, across, ball, path, ellipse, group, shine, smooth_closed, span, tapered, wrapped_sweet, SWEET_PAPERS

# More materials: (light, mid, dark), lit from the upper left.
GOLD = GILT
GOLD_DEEP = ("#e8c060", "#a87420", "#4a2c06")
SILVER = ("#ffffff", "#c4cad0", "#5a6168")
TARNISH = ("#c9c2b2", "#8a8172", "#3a332a")
RUST = ("#dca06a", "#8e4e28", "#3a1c0c")
BLACK_IRON = ("#8a8e92", "#43474c", "#16181a")
LEAD = ("#dadee2", "#9aa0a6", "#43474b")
MAHOGANY = ("#d08a60", "#8a4028", "#3a140a")
WALNUT_WOOD = ("#b0784a", "#6a3c1e", "#2a1408")
STRAW = ("#f4e0a0", "#c9a252", "#6a4a18")
RIBBON_RED = ("#e0606a", "#9a1e28", "#3e060c")
PLUM = ("#c690b0", "#7a3a62", "#34102a")
PEARL = ("#fffaf6", "#e6dcd8", "#9a8e94")


def p(x, y):
    return f"{fmt(x)},{fmt(y)}"


def fitted(body, cx, cy, scale=1):
    """The drawing whose middle is at (cx, cy) moved to the middle of the box and scaled about it."""
    return group(f"translate(16 16) scale({fmt(scale)}) translate({fmt(-cx)} {fmt(-cy)})", body)


# --- rings ---------------------------------------------------------------------------
#
# A ring stands on its band and is turned a little from the player: the near edge of the
# band and its far edge are two ellipses side by side. Between them the outside of the band
# shows on the right, the inside on the left, and what lies behind shows through the middle.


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


# A small ring is shown seated in the slot of its own open ring box, so that the ring reads
# at its true size beside the box. The box is muted and the ring stays bright; a tap on the
# box finds the ring.

def ring_box(shell, velvet, trim="#d6a236", grain=False):
    """An open ring box in `shell` (leather or wood) lined with `velvet`: the part behind the
    ring (the lid standing open, the cushion's back roll) and the part before it (the front
    roll that holds the band in its slot, the front of the box)."""
    light, mid, dark = shell
    defs = lit("xs", shell, x2=0.6, y2=1) + lit("xv", velvet, x2=0.5, y2=1)
    defs += linear("xr", [(0, velvet[1]), (0.5, velvet[0]), (1, velvet[2])])
    defs += linear("xf", [(0, mid), (0.35, light), (1, dark)], x2=1, y2=0.5)
    edge = f'stroke="{dark}" stroke-width="0.5" stroke-linejoin="round"'
    # The lid open behind: its shell, then the lining inside it catching a soft sheen.
    back = path("M2.4,17 V6.6 Q2.4,2.2 6.8,2.2 H25.2 Q29.6,2.2 29.6,6.6 V17Z", f'fill="url(#xs)" {edge}')
    back += path("M4.4,16.6 V7.2 Q4.4,4 7.6,4 H24.4 Q27.6,4 27.6,7.2 V16.6Z", f'fill="url(#xv)" stroke="{velvet[2]}" stroke-width="0.4"')
    back += path("M7,13.6 Q7.2,6.4 11.4,5.4", 'fill="none" stroke="#ffffff" stroke-width="0.7" stroke-linecap="round" opacity="0.22"')
    # The open top of the box and the cushion's back roll.
    back += path("M2.4,16.4 H29.6 L30,20.2 H2Z", f'fill="{dark}"')
    back += rrect(3.4, 16.6, 25.2, 3.4, 1.7, 'fill="url(#xr)"')
    # The front roll, its top edge the dark slot the band sits in.
    front = rrect(3.2, 19.2, 25.6, 4, 2, f'fill="url(#xr)" stroke="{velvet[2]}" stroke-width="0.3"')
    front += path("M5,19.5 H27", f'stroke="{velvet[2]}" stroke-width="0.7" stroke-linecap="round"')
    front += path("M6,20.4 Q16,19.9 26,20.4", 'fill="none" stroke="#ffffff" stroke-width="0.45" stroke-linecap="round" opacity="0.25"')
    # The front of the box, a gilt catch in its middle.
    front += path("M2,22.6 H30 V27.8 Q30,29.8 28,29.8 H4 Q2,29.8 2,27.8Z", f'fill="url(#xf)" {edge}')
    if grain:
        front += path("M4,24.6 Q12,24 20,24.8 T29,24.4 M3.4,27 Q10,26.4 17,27.2 T28.6,26.8", f'fill="none" stroke="{dark}" stroke-width="0.35" opacity="0.45"')
    else:
        front += rrect(3.4, 23.8, 25.2, 4.8, 1, f'fill="none" stroke="{trim}" stroke-width="0.35" opacity="0.55"')
    front += path("M3,23.2 H29", f'stroke="{light}" stroke-width="0.5" opacity="0.5"')
    front += rrect(14.6, 22.4, 2.8, 2.4, 0.6, f'fill="{trim}" stroke="{dark}" stroke-width="0.35"')
    return defs, back, front


def boxed(ring, defs, cx, bottom, box, scale=0.52):
    """The ring drawing whose band ends at (cx, `bottom`) seated upright in the slot of `box`,
    scaled to about 40 % of the box's width."""
    box_defs, back, front = box
    seated = group(f"translate(16 21.4) scale({fmt(scale)}) translate({fmt(-cx)} {fmt(-bottom)})", ring)
    return svg(S, S, back + seated + front, defs + box_defs)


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
    return boxed(body, defs, 16.8, 32, ring_box(("#6a8a62", "#34502e", "#12200e"), ("#8a3a44", "#5a1822", "#2a080c")))


def ring_solitaire():
    """A lady's diamond solitaire: one brilliant held high in four claws on a slim gold band."""
    defs = band_defs("b", GOLD)
    defs += linear("dc", [(0, "#ffffff"), (0.5, "#dff2fb"), (1, "#8fb4c8")], x2=1, y2=1)
    defs += linear("dp", [(0, "#eaf8ff"), (0.5, "#a8c8da"), (1, "#5a7a8e")], x2=1, y2=0)
    body = ring_band(("bf", "bo", "bi"), cy=20.6, r_out=11.4, r_in=9.2, depth=2.6)
    # The basket rising from the band.
    body += path("M12.8,13.2 L15.2,8.4 H18.8 L21.2,13.2 Q17,11.2 12.8,13.2Z", 'fill="url(#bf)" stroke="#5a3a0c" stroke-width="0.4"')
    body += brilliant(17, 6.4, 13, 9)
    for x0, x1 in ((12.4, 11.6), (21.6, 22.4)):
        body += path(f"M{p(x0 + (2.6 if x0 < 17 else -2.6), 11.6)} L{p(x1, 5.6)}", 'stroke="#c8902a" stroke-width="0.9" stroke-linecap="round"')
    body += sparkle(14.4, 4.6, 2.6) + sparkle(19.4, 8.6, 1.3)
    return boxed(body, defs, 16.5, 32, ring_box(("#5e6c92", "#2a3658", "#0e1426"), ("#6e6874", "#3a3440", "#18141c"), trim="#c8ccd4"))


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
    return boxed(body, defs, 16.3, 32.4, ring_box(MAHOGANY, ("#5a7a5a", "#2e4a32", "#10200e"), grain=True))


def ring_garnet():
    """A modest gold ring with a small red garnet in a round collet."""
    defs = band_defs("b", GOLD) + ball("g", ("#ff9a8a", "#b01822", "#3a0408"))
    body = ring_band(("bf", "bo", "bi"), cy=19.4, r_out=11.6, r_in=8.8, depth=3.2)
    body += path("M11.6,9.6 Q16,5.6 20.6,9.6 L19.8,10.8 H12.4Z", 'fill="url(#bf)" stroke="#5a3a0c" stroke-width="0.4"')
    body += ellipse(16.1, 7.4, 4.4, 3.6, 'fill="url(#bf)" stroke="#5a3a0c" stroke-width="0.4"')
    body += ellipse(16.1, 6.9, 3.1, 2.6, 'fill="url(#g)" stroke="#3a0408" stroke-width="0.3"')
    body += ellipse(15, 6, 1, 0.6, 'fill="#ffffff" opacity="0.8"')
    return boxed(body, defs, 16, 31, ring_box(OAK, ("#7a9a6a", "#4a6a40", "#1e3018"), grain=True))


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
    return boxed(body, defs, 16.3, 31.8, ring_box(("#eee6d6", "#bcae98", "#5a4c3c"), ("#7a4a6a", "#4a2040", "#200a1a"), trim="#c8ccd4"))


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
    return boxed(body, defs, 16.5, 31.8, ring_box(("#a85a50", "#6a2420", "#2a0a08"), ("#b8b0a8", "#807870", "#3a3430")))


def ring_seal():
    """A silver ring, its tarnish gone dark round the collet, set with a flat black stone."""
    defs = band_defs("b", SILVER) + lit("k", ("#7a7a84", "#1c1c20", "#050506"), mid_at=0.4)
    body = ring_band(("bf", "bo", "bi"), cy=19.6, r_out=11.6, r_in=8.6, depth=3.4, stroke="#221c14")
    body += path("M10.8,10 Q16,5.6 21.2,10 L20.2,11.2 H11.8Z", 'fill="url(#bf)" stroke="#221c14" stroke-width="0.4"')
    body += ellipse(16.1, 7.6, 5.4, 3.4, 'fill="url(#bf)" stroke="#221c14" stroke-width="0.4"')
    body += ellipse(16.1, 7.1, 4, 2.5, 'fill="url(#k)" stroke="#000000" stroke-width="0.3"')
    body += ellipse(16.1, 6.9, 2.4, 1.3, 'fill="none" stroke="#55555e" stroke-width="0.3"')
    body += ellipse(14.6, 6.3, 1, 0.5, 'fill="#ffffff" opacity="0.7"')
    # Tarnish gone dark round the collet and low on the band.
    body += path("M11.2,10.6 Q16,12.2 20.8,10.6", 'fill="none" stroke="#2a2418" stroke-width="0.6" opacity="0.6"')
    body += path("M8.4,25.6 Q11,29.4 15,30.2", 'fill="none" stroke="#2a2418" stroke-width="0.7" opacity="0.45"')
    return boxed(body, defs, 16, 31.2, ring_box(("#7a9a84", "#3e5a48", "#14241a"), ("#5e6e8e", "#2e3a5a", "#101828"), trim="#c8ccd4"))


# --- keys ----------------------------------------------------------------------------
#
# Each key is drawn along x with its bow round the origin and its bit hanging below the end
# of the shank, then turned onto the slant; the gradients turn against it so that the
# light still falls from the upper left.


def lit_turned(id_, colours, turn, mid_at=0.45):
    """`lit` for a shape drawn inside a group turned by `turn` degrees."""
    a = math.radians(45 - turn)
    c, s = math.cos(a) / 2, math.sin(a) / 2
    light, mid, dark = colours
    stops = [(0, light), (mid_at, mid), (1, dark)]
    return linear(id_, stops, x1=0.5 - c, y1=0.5 - s, x2=0.5 + c, y2=0.5 + s)


def ring_path(cx, cy, r_out, r_in):
    """An annulus as one path, its hole wound the other way so that it stays open under either fill rule."""
    def o(r, sweep):
        return f"M{p(cx - r, cy)} A{fmt(r)},{fmt(r)} 0 1 {sweep} {p(cx + r, cy)} A{fmt(r)},{fmt(r)} 0 1 {sweep} {p(cx - r, cy)}Z"
    return o(r_out, 0) + " " + o(r_in, 1)


def shank(x0, x1, w):
    return f"M{p(x0, -w / 2)} H{fmt(x1)} V{fmt(w / 2)} H{fmt(x0)}Z"


def on_slant(turn, cx, cy, x0, x1, yc, body, scale=1):
    """Puts a key drawn along x from `x0` to `x1` (its middle at height `yc`) centred at (cx, cy), turned."""
    to_middle = f"translate({fmt(-(x0 + x1) / 2)} {fmt(-yc)})"
    return group(f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(turn)}) scale({fmt(scale)}) {to_middle}", body)


def key_gate():
    """A big black iron garden-gate key: a broad ring bow, a thick shank, a heavy cut bit."""
    turn = -50
    defs = lit_turned("i", BLACK_IRON, turn)
    edge = 'stroke="#0a0a0c" stroke-width="0.5"'
    body = path(ring_path(0, 0, 7.4, 3.9), f'fill="url(#i)" fill-rule="evenodd" {edge}')
    body += path(shank(6.8, 22, 4.8), f'fill="url(#i)" {edge}')
    body += rrect(7.4, -3.2, 2.2, 6.4, 0.8, f'fill="url(#i)" {edge}')
    body += rrect(10.6, -2.8, 1.4, 5.6, 0.6, f'fill="url(#i)" {edge}')
    # The bit: a heavy plate with two wards cut into it.
    body += path("M13.6,1.6 H22.6 V12 H20.4 V8.6 H18.4 V12 H16.2 V6.6 H13.6Z", f'fill="url(#i)" {edge}')
    body += shine("M-5.6,-3.6 A6.6,6.6 0 0 1 -1.4,-6.4", 0.8, 0.55)
    body += shine("M12.6,-1.4 H21.4", 0.6, 0.4)
    return svg(S, S, fitted(on_slant(turn, 16, 16, -7.4, 22.6, 2.4, body), 17.45, 14.75, 0.97), defs)


def tassel(x, y, length, colours, ids):
    """A silk tassel hanging from (x, y): its cord, the bound head and the fall of threads."""
    knot, skirt = ids
    top = y + length * 0.36
    body = path(f"M{p(x, y)} Q{p(x - 1.2, y + length * 0.18)} {p(x, top)}", f'fill="none" stroke="{colours[1]}" stroke-width="1.1"')
    body += ellipse(x, top + 1.4, 2, 1.8, f'fill="url(#{knot})"')
    body += path(f"M{p(x - 2, top + 2.6)} Q{p(x - 4.4, y + length * 0.85)} {p(x - 4, y + length)} H{fmt(x + 4)} Q{p(x + 4.4, y + length * 0.85)} {p(x + 2, top + 2.6)}Z",
                 f'fill="url(#{skirt})"')
    threads = " ".join(f"M{p(x + k * 0.9, top + 3.2)} L{p(x + k * 1.3, y + length - 0.4)}" for k in (-2, -1, 0, 1, 2))
    body += path(threads, f'stroke="{colours[2]}" stroke-width="0.35" opacity="0.7"')
    body += rrect(x - 2.2, top + 2.2, 4.4, 1.1, 0.5, f'fill="{colours[0]}"')
    return body


def key_cabinet():
    """A small brass cabinet key with a clover bow, a crimson silk tassel hanging from it."""
    turn = 36
    defs = lit_turned("b", BRASS3, turn)
    defs += ball("k", ("#ff8a8a", "#a8202a", "#4a0810")) + across("t", ("#e8505a", "#a8202a", "#5a0a12"))
    edge = 'stroke="#4a3008" stroke-width="0.45"'
    bow = ""
    for k in range(3):
        x, y = polar(0, 0, 3.4, 90 + k * 120)
        bow += " " + ring_path(x, y, 3.9, 1.5)
    key = path(bow, f'fill="url(#b)" fill-rule="nonzero" {edge}')
    key += path(shank(4.6, 25, 3.2), f'fill="url(#b)" {edge}')
    key += rrect(5.2, -2.2, 1.8, 4.4, 0.7, f'fill="url(#b)" {edge}')
    key += path("M19,1.4 H25.4 V8.4 H23.4 V5.6 H21.4 V8.4 H19Z", f'fill="url(#b)" {edge}')
    key += shine("M8,-0.8 H24", 0.5, 0.6)
    body = on_slant(turn, 16.8, 14.2, -7, 25.4, 1.5, key, 0.94)
    body += tassel(7.4, 13.6, 17.4, ("#f0c060", "#a8202a", "#5a0a12"), ("k", "t"))
    return svg(S, S, body, defs)


def quatrefoil(d, r):
    """The outline of four round lobes about the origin, their middles `d` out, as one closed path."""
    t = (d + math.sqrt(2 * r * r - d * d)) / 2
    corners = [(t, -t), (t, t), (-t, t), (-t, -t)]  # where neighbouring lobes meet, outside
    out = f"M{p(*corners[-1])}"
    for x, y in corners:
        out += f" A{fmt(r)},{fmt(r)} 0 1 1 {p(x, y)}"
    return out + "Z"


def disc(cx, cy, r):
    return f"M{p(cx - r, cy)} a{fmt(r)},{fmt(r)} 0 1 0 {fmt(2 * r)},0 a{fmt(r)},{fmt(r)} 0 1 0 {fmt(-2 * r)},0Z"


def key_gilt():
    """An ornate gilt key: a quatrefoil bow pierced with five openings, beaded collars, a stepped bit."""
    turn = -54
    defs = lit_turned("g", GOLD, turn)
    edge = 'stroke="#5a3a08" stroke-width="0.45"'
    piercings = " ".join(disc(x, y, 1.4) for x, y in ((0, -4), (4, 0), (0, 4), (-4, 0)))
    piercings += " M0,-1.6 L1.6,0 L0,1.6 L-1.6,0Z"
    key = path(quatrefoil(4, 3.8) + " " + piercings, f'fill="url(#g)" fill-rule="evenodd" {edge}')
    key += path(shank(7, 23, 3.6), f'fill="url(#g)" {edge}')
    for x in (8.6, 10.8):
        key += ellipse(x, 0, 1.1, 2.8, f'fill="url(#g)" {edge}')
    key += path("M12.6,0 Q14.4,-2.6 16.2,0 Q14.4,2.6 12.6,0Z", f'fill="url(#g)" {edge}')
    key += path("M16,1.6 H23.4 V11.4 H20.8 V8.2 H18.4 V11.4 H16 V8.2 L17.6,6.6 L16,5Z", f'fill="url(#g)" {edge}')
    key += shine("M16.4,-1.1 H22.4", 0.6, 0.7)
    body = on_slant(turn, 16, 16, -7.8, 23.4, 2.2, key)
    return svg(S, S, fitted(body, 17.6, 14.7, 0.98), defs)


def key_iron():
    """A long rusty iron key for an old door: an oval bow, a long plain shank, a bit with one notch."""
    turn = -55
    defs = lit_turned("i", RUST, turn, mid_at=0.4)
    edge = 'stroke="#2a1206" stroke-width="0.45"'
    bow = "M-6.8,0 A6.8,6 0 1 0 6.8,0 A6.8,6 0 1 0 -6.8,0Z M-3.2,0 A3.2,2.1 0 1 1 3.2,0 A3.2,2.1 0 1 1 -3.2,0Z"
    key = path(bow, f'fill="url(#i)" {edge}')
    key += path(shank(6, 31, 5.2), f'fill="url(#i)" {edge}')
    key += rrect(6.4, -3.5, 2.2, 7, 0.6, f'fill="url(#i)" {edge}')
    key += path("M22.8,2 H31 V11.6 H28.2 V7.4 H26.2 V11.6 H22.8Z", f'fill="url(#i)" {edge}')
    # Rust blooms along the iron, and the scale flaking off it.
    for x, y, rx in ((12, 0.2, 1.6), (19.5, -0.3, 1.1), (26, 3, 1.2), (-4.6, 2.6, 1.3), (29.6, 5, 1), (2.6, -4, 1.1), (15.6, 0.9, 1)):
        key += ellipse(x, y, rx, 0.9, 'fill="#b0582a" opacity="0.7"')
    key += path("M14,-0.4 h1 M21.6,0.6 h0.8 M-1.6,3.8 h1", 'stroke="#e08a4a" stroke-width="0.5" opacity="0.8"')
    key += shine("M10,-1.3 H20", 0.5, 0.35)
    body = on_slant(turn, 16, 16, -6.6, 31, 2.8, key)
    return svg(S, S, fitted(body, 17.15, 14.3, 0.905), defs)


# --- coins ---------------------------------------------------------------------------


def coin_blank(ids, cx=16, cy=15.6, r=13.6, edge_colour="#4a2c06", thick=1.4, stroke="#3a2204"):
    """A coin lying face up, a little of its edge showing below: the edge, the rim, the field."""
    face, rim, field = ids
    body = circle(cx + 0.3, cy + thick, r, f'fill="{edge_colour}"')
    body += circle(cx, cy, r, f'fill="url(#{rim})" stroke="{stroke}" stroke-width="0.4"')
    body += circle(cx, cy, r - 1.6, f'fill="url(#{field})" stroke="{stroke}" stroke-width="0.35" stroke-opacity="0.6"')
    body += shine(f"M{p(*polar(cx, cy, r - 0.7, 160))} A{fmt(r - 0.7)},{fmt(r - 0.7)} 0 0 1 {p(*polar(cx, cy, r - 0.7, 250))}", 0.8, 0.7)
    return body


def coin_defs(prefix, colours):
    light, mid, dark = colours
    return (
        lit(prefix + "r", colours)
        + linear(prefix + "f", [(0, dark), (0.5, mid), (1, light)], x2=1, y2=1)
    )


def beads(cx, cy, r, n, size, colour, opacity=0.8):
    return "".join(circle(*polar(cx, cy, r, k * 360 / n), size, f'fill="{colour}" opacity="{fmt(opacity)}"') for k in range(n))


def crown_shape(cx, base, w, h):
    """A small crown: a band with five points, the middle one highest; returns its outline and the tips."""
    x0, x1 = cx - w / 2, cx + w / 2
    tips = [(x0 - w * 0.04, base - h * 0.62), (cx - w * 0.2, base - h * 0.8), (cx, base - h * 0.92),
            (cx + w * 0.2, base - h * 0.8), (x1 + w * 0.04, base - h * 0.62)]
    dips = [(cx - w * 0.3, base - h * 0.32), (cx - w * 0.1, base - h * 0.4), (cx + w * 0.1, base - h * 0.4), (cx + w * 0.3, base - h * 0.32)]
    pts = [(x0, base)] + [q for pair in zip(tips, dips + [None]) for q in pair if q] + [(x1, base)]
    return "M" + " L".join(p(x, y) for x, y in pts) + "Z", tips


def coin_sovereign():
    """A gold sovereign: a crowned head in profile facing left inside a beaded border."""
    defs = coin_defs("g", GOLD) + lit("h", ("#fff6c8", "#e6b64a", "#9a6614"), mid_at=0.5)
    body = coin_blank(("", "gr", "gf"), edge_colour="#7a4e0e")
    body += beads(16, 15.6, 11, 36, 0.42, "#fff0a6")
    # The head: brow, nose, lips and chin to the left, the neck cut off square, hair behind.
    head = ("M17.6,9.6 Q21.8,9.4 22.6,13.6 Q23.2,17 21.4,19.4 L22.4,22.4 H14.2 L15.2,20.4 "
            "Q13.8,20.2 13.6,19 Q12.6,18.8 12.8,17.8 L12.2,17.4 Q12.2,16.8 12.8,16.6 L12,15.8 "
            "Q11.8,15.2 12.6,14.6 Q13,10.2 17.6,9.6Z")
    body += path(head, 'fill="url(#h)" stroke="#7a4e0e" stroke-width="0.45"')
    body += path("M18.6,11.6 Q21,12.6 20.8,15.4 M19.4,16.6 Q20.6,17.6 20.2,19", 'fill="none" stroke="#9a6614" stroke-width="0.45"')
    crown, tips = crown_shape(17.8, 10.6, 6.8, 4.6)
    body += path(crown, 'fill="url(#h)" stroke="#7a4e0e" stroke-width="0.4" stroke-linejoin="round"')
    body += "".join(circle(x, y, 0.5, 'fill="#fff0a6"') for x, y in tips)
    body += shine("M13.4,14.4 Q14,11 17.4,10.2", 0.5, 0.7)
    return svg(S, S, body, defs)


def coin_crown():
    """A tarnished silver crown piece: a large crown struck on its face, the silver gone dark at the rim."""
    defs = coin_defs("s", TARNISH)
    defs += radial("t", [(0, "#000000", 0), (0.7, "#2a1e10", 0.15), (1, "#1a1208", 0.55)], r=0.5)
    defs += lit("c", ("#eeeae0", "#a8a294", "#504a40"), mid_at=0.5)
    body = coin_blank(("", "sr", "sf"), edge_colour="#3a332a", stroke="#221c14")
    body += beads(16, 15.6, 11, 32, 0.4, "#d8d2c4", 0.6)
    crown, tips = crown_shape(16, 20.4, 13, 10)
    body += path(crown, 'fill="url(#c)" stroke="#2a241c" stroke-width="0.5" stroke-linejoin="round"')
    body += "".join(circle(x, y, 0.8, 'fill="url(#c)" stroke="#2a241c" stroke-width="0.3"') for x, y in tips)
    body += rrect(9.4, 19.4, 13.2, 2.6, 0.6, 'fill="url(#c)" stroke="#2a241c" stroke-width="0.4"')
    body += "".join(circle(x, 20.7, 0.6, 'fill="#6a3a3a"') for x in (12, 16, 20))
    # Tarnish over all: dark towards the rim, in blotches across the field.
    body += circle(16, 15.6, 13.6, 'fill="url(#t)"')
    for x, y, rx, ry in ((21.6, 9.6, 3, 2), (9.4, 22.4, 2.6, 1.8), (23.4, 21, 2, 1.4)):
        body += ellipse(x, y, rx, ry, 'fill="#3a2a14" opacity="0.25"')
    return svg(S, S, body, defs)


def coin_guinea():
    """A gold guinea seen on the slant: a crowned shield on its face, the milled edge showing below."""
    defs = lit("f", GOLD, mid_at=0.5) + linear("e", [(0, "#c8902a"), (0.3, "#f4d27a"), (1, "#6a420a")], x2=1, y2=0)
    defs += lit("h", ("#fff6c8", "#e6b64a", "#9a6614"), mid_at=0.5)
    cx, cy, rx, ry, t = 16, 14.2, 14, 10.6, 3.2
    # The edge: the lower half of the rim dropped by the coin's thickness, milled all along.
    body = path(f"M{p(cx - rx, cy)} V{fmt(cy + t)} A{fmt(rx)},{fmt(ry)} 0 0 0 {p(cx + rx, cy + t)} V{fmt(cy)}Z", 'fill="url(#e)" stroke="#4a2c06" stroke-width="0.4"')
    for k in range(1, 28):
        a = math.pi * k / 28
        x, y = cx - rx * math.cos(a), cy + ry * math.sin(a)
        body += path(f"M{p(x, y + 0.3)} V{fmt(y + t - 0.3)}", 'stroke="#6a420a" stroke-width="0.45" opacity="0.8"')
    body += ellipse(cx, cy, rx, ry, 'fill="url(#f)" stroke="#4a2c06" stroke-width="0.4"')
    body += ellipse(cx, cy, rx - 1.6, ry - 1.3, 'fill="none" stroke="#fff0a6" stroke-width="0.5" stroke-dasharray="0.5 0.8" opacity="0.9"')
    # A spade-shaped shield under a crown, foreshortened with the face.
    shield = "M11.2,12 H20.8 V14.6 Q20.8,20 16,22 Q11.2,20 11.2,14.6Z"
    body += path(shield, 'fill="url(#h)" stroke="#7a4e0e" stroke-width="0.45"')
    body += path("M16,12 V21.6 M11.2,15.8 H20.8", 'stroke="#9a6614" stroke-width="0.45"')
    crown, tips = crown_shape(16, 11.4, 6.4, 4.4)
    body += path(crown, 'fill="url(#h)" stroke="#7a4e0e" stroke-width="0.4" stroke-linejoin="round"')
    body += shine(f"M{p(cx - rx + 1, cy - 1)} A{fmt(rx - 1)},{fmt(ry - 1)} 0 0 1 {p(cx - 3, cy - ry + 1.1)}", 0.8, 0.7)
    return svg(S, S, body, defs)


def coin_doubloon():
    """An old gold doubloon, struck off round: a cross on its face, worn letters round the edge."""
    defs = coin_defs("g", GOLD_DEEP) + lit("c", ("#fff0a6", "#e0a836", "#8a5a10"), mid_at=0.5)
    radii = (13.8, 13.1, 14.2, 13.4, 12.6, 13.9, 13.5, 12.9, 14.1, 13.2, 12.8, 13.7)
    outline = [polar(16, 15.6, r, k * 30 + 8) for k, r in enumerate(radii)]
    rim = [polar(16, 15.6, r - 1.8, k * 30 + 8) for k, r in enumerate(radii)]
    body = path(smooth_closed([(x + 0.3, y + 1.4) for x, y in outline]), 'fill="#5a3a08"')
    body += path(smooth_closed(outline), 'fill="url(#gr)" stroke="#3a2204" stroke-width="0.4"')
    body += path(smooth_closed(rim), 'fill="url(#gf)" stroke="#3a2204" stroke-width="0.35" stroke-opacity="0.6"')
    # A cross whose arms widen to their ends, a pellet between each pair.
    cross = ("M14.4,6.6 H17.6 L17,13 L23.4,12.4 V15.6 L17,15 L17.6,24.6 H14.4 L15,15 L8.6,15.6 V12.4 L15,13Z")
    body += path(cross, 'fill="url(#c)" stroke="#6a420a" stroke-width="0.45" stroke-linejoin="round"')
    for x, y in ((11.4, 9.8), (20.6, 9.8), (11.4, 18.8), (20.6, 18.8)):
        body += circle(x, y, 1, 'fill="url(#c)" stroke="#6a420a" stroke-width="0.3"')
    marks = " ".join(f"M{p(*polar(16, 15.6, 10.9, a))} L{p(*polar(16, 15.6, 9.8, a + 3))}" for a in range(200, 340, 14))
    body += path(marks, 'stroke="#7a4e0e" stroke-width="0.6" stroke-linecap="round" opacity="0.7"')
    body += shine("M4.4,13 Q5.6,6 11.4,3.4", 0.8, 0.6)
    return svg(S, S, body, defs)


# --- bottles -------------------------------------------------------------------------


def bottle_gin():
    """A square-shouldered gin bottle of clear glass seen corner-on, a paper label on its front."""
    defs = linear("f", [(0, "#f4fbf9", 0.8), (0.3, "#d6ebe6", 0.7), (1, "#a9cbc4", 0.75)], x2=1, y2=0)
    defs += linear("s", [(0, "#94b8b2", 0.8), (1, "#5e8680", 0.85)], x2=1, y2=0)
    defs += linear("q", [(0, "#e6f2ee", 0.9), (1, "#b8d6cf", 0.9)], x2=0, y2=1)
    defs += linear("l", [(0, PAPER), (1, PAPER_SHADE)], x2=1, y2=1)
    glass = 'stroke="#4a6a64" stroke-width="0.5" stroke-linejoin="round"'
    # Side face, front face, the flat shoulders, the short neck and its cork.
    body = path("M20,11.4 L25,9.6 V28.6 L20,30.4Z", f'fill="url(#s)" {glass}')
    body += path("M7,11.4 H20 V30.4 H7Z", f'fill="url(#f)" {glass}')
    body += path("M7,11.4 L10,9 H22.6 L25,9.6 L20,11.4Z", f'fill="url(#q)" {glass}')
    body += path("M12.6,9.6 V5.6 H18 V9.6Z", f'fill="url(#f)" {glass}')
    body += rrect(12, 4.4, 6.6, 1.8, 0.6, f'fill="url(#q)" {glass}')
    body += rrect(12.8, 1.4, 5, 3.4, 0.8, 'fill="#a8783e" stroke="#5a3a18" stroke-width="0.4"')
    # The gin inside: its level a little below the shoulder.
    body += path("M7.4,14 H19.6 M20.4,13.6 L24.6,12", 'stroke="#7aa8a0" stroke-width="0.5" opacity="0.8"')
    body += rrect(8.2, 17.4, 10.6, 8.6, 0.3, 'fill="url(#l)" stroke="#9c7a4a" stroke-width="0.35"')
    body += path("M9.4,19.6 H17.6", f'stroke="{OXBLOOD}" stroke-width="1.2"')
    body += path("M10,22.2 H17 M11,24.2 H16", f'stroke="{INK}" stroke-width="0.6"')
    body += shine("M8.4,12.6 V29.2", 1, 0.8) + shine("M21,12 V28.6", 0.5, 0.4)
    return svg(S, S, body, defs)


def bottle_medicine():
    """A tall ribbed cobalt-blue medicine bottle, corked, its dose label between the ribs."""
    defs = linear("b", [(0, "#0e1a5a"), (0.28, "#4a6ad8"), (0.6, "#1c34a0"), (1, "#081040")], x2=1, y2=0)
    defs += linear("l", [(0, PAPER), (1, PAPER_SHADE)], x2=1, y2=1)
    defs += lit("c", ("#e0b07a", "#a8783e", "#5a3a18"))
    glass = 'stroke="#050a2a" stroke-width="0.5" stroke-linejoin="round"'
    body = path("M13.4,4.6 H18.6 V8.6 Q18.6,10.4 21.6,11 Q24,11.6 24,14 V29 Q24,30.6 22.4,30.6 H9.6 Q8,30.6 8,29 V14 Q8,11.6 10.4,11 Q13.4,10.4 13.4,8.6Z",
                f'fill="url(#b)" {glass}')
    body += rrect(12.8, 4.2, 6.4, 2, 0.8, f'fill="url(#b)" {glass}')
    body += path("M13.6,4.6 L13.2,1.4 H18.8 L18.4,4.6Z", 'fill="url(#c)" stroke="#4a2a10" stroke-width="0.4"')
    # Ribs down both sides, so the hand knows the bottle in the dark.
    for x in (9.6, 11.4, 20.6, 22.4):
        body += path(f"M{fmt(x)},14 V28.6", 'stroke="#7a94f0" stroke-width="0.7" stroke-linecap="round" opacity="0.75"')
        body += path(f"M{fmt(x + 0.7)},14 V28.6", 'stroke="#060c34" stroke-width="0.5" stroke-linecap="round" opacity="0.8"')
    body += rrect(12.8, 16, 6.4, 9.6, 0.3, 'fill="url(#l)" stroke="#9c7a4a" stroke-width="0.35"')
    body += path("M13.8,18.4 H18.2 M13.8,20.6 H18.2 M14.4,22.8 H17.6", f'stroke="{INK}" stroke-width="0.55"')
    body += shine("M14.6,6.2 V9 Q14,11.6 11,12.4", 0.6, 0.6)
    return svg(S, S, body, defs)


def bottle_dusty():
    """An old dark wine bottle from the cellar: dust on its shoulders, a red wax seal, a cobweb thread."""
    defs = linear("g", [(0, "#050a06"), (0.3, "#2e4430"), (0.6, "#121c12"), (1, "#030503")], x2=1, y2=0)
    defs += linear("d", [(0, "#d8d0c0", 0.85), (0.35, "#b8ae9a", 0.55), (1, "#a89c88", 0)], x2=0.3, y2=1)
    defs += lit("w", ("#f06a5a", "#a8141a", "#4a0406"))
    body = path("M13.6,6 H18.4 V10.6 Q18.4,12.4 21.4,13.4 Q23.4,14.2 23.4,17 V29 Q23.4,30.6 21.8,30.6 H10.2 Q8.6,30.6 8.6,29 V17 Q8.6,14.2 10.6,13.4 Q13.6,12.4 13.6,10.6Z",
                'fill="url(#g)" stroke="#000000" stroke-width="0.5"')
    # Dust settled on all that faces up, thickest on the shoulders.
    body += path("M13.6,6 H18.4 V10.6 Q18.4,12.4 21.4,13.4 Q23.4,14.2 23.4,17 V22 Q16,19 8.6,22 V17 Q8.6,14.2 10.6,13.4 Q13.6,12.4 13.6,10.6Z", 'fill="url(#d)"')
    for x, y in ((11, 15.6), (14.4, 14.2), (19.8, 15), (21.6, 17.8), (10.4, 19), (17, 16.4)):
        body += circle(x, y, 0.45, 'fill="#e8e0d0" opacity="0.6"')
    body += rrect(9.4, 22.6, 13.2, 5.6, 0.2, 'fill="#c8b48a" stroke="#7a6240" stroke-width="0.3" opacity="0.8"')
    body += path("M11,24.6 H20 M12,26.4 H19", 'stroke="#6a5232" stroke-width="0.5" opacity="0.7"')
    # The wax seal over the cork, run down the neck in drips.
    body += path("M12.6,2.4 Q16,1 19.4,2.4 V6.4 L19,8.6 Q18.4,9.4 18,8.2 L17.6,7 L16.6,9.8 Q16,10.6 15.6,9.6 L15,7.2 L14,8.4 Q13.2,9 13,7.8 L12.6,6.4Z",
                 'fill="url(#w)" stroke="#3a0204" stroke-width="0.4"')
    body += shine("M13.8,3 Q15.4,2.4 17,2.5", 0.6, 0.6)
    # A cobweb thread from the neck to the shoulder, with a scrap of web in the angle.
    web = 'fill="none" stroke="#f4f0e8" stroke-width="0.3" opacity="0.85"'
    body += path("M18.4,7.6 Q22,9.6 24.6,13.8 M18.4,9.6 L23.4,13.6 M18.6,11.6 L22.4,12.6", web)
    body += path("M19.6,8.6 Q19.8,10.6 19.6,12 M21,9.8 Q21,11.6 20.6,12.6", web)
    body += path("M24.6,13.8 Q25.2,20 24.4,26", 'fill="none" stroke="#f4f0e8" stroke-width="0.25" opacity="0.7"')
    body += shine("M10.6,16 V28.6", 0.8, 0.35)
    return svg(S, S, body, defs)


# --- teapots -------------------------------------------------------------------------

SPOUT = "M7.4,23 C4.6,21.4 3.6,17.4 2.6,13.2 Q2.2,11.2 1.2,10.2 L3.4,9.4 Q4.8,11.6 5.4,13.4 C6.2,15.6 7.2,17 8.6,17.4Z"
HANDLE = "M24.4,14.4 C31.6,13 31.8,24.6 24.2,25"


def handle(d, fill, edge, width=2.6):
    """A loop handle drawn as a rounded band: its dark edge under its own colour."""
    return (path(d, f'fill="none" stroke="{edge}" stroke-width="{fmt(width + 0.8)}" stroke-linecap="round"')
            + path(d, f'fill="none" stroke="{fill}" stroke-width="{fmt(width)}" stroke-linecap="round"'))


def blue_flower(x, y, r):
    """A painted cobalt flower of five petals, its heart left white."""
    petals = "".join(circle(*polar(x, y, r * 0.62, k * 72 - 90), r * 0.48, 'fill="#2a4a9a"') for k in range(5))
    return petals + circle(x, y, r * 0.3, 'fill="#f4f0ff"')


def teapot_china():
    """A round white china teapot painted with blue flowers, gilt lines at its lid and foot."""
    defs = ball("c", ("#ffffff", "#f0ece4", "#a8a090"), 0.35, 0.3)
    defs += lit("s", ("#ffffff", "#e8e2d6", "#9a9282"))
    edge = 'stroke="#7a7266" stroke-width="0.5"'
    body = handle(HANDLE, "#f4f0e8", "#7a7266")
    body += path(SPOUT, f'fill="url(#s)" {edge}')
    body += path("M10,27.4 H22 L22.8,29.6 H9.2Z", f'fill="url(#s)" {edge}')
    body += ellipse(16, 19.6, 10.2, 8.6, f'fill="url(#c)" {edge}')
    body += path("M10.6,12.6 Q16,5.2 21.4,12.6Z", f'fill="url(#s)" {edge}')
    body += ellipse(16, 12.6, 5.8, 1.6, f'fill="url(#s)" {edge}')
    body += circle(16, 7.2, 1.8, f'fill="url(#c)" {edge}')
    body += path("M10.4,12.8 Q16,14.8 21.6,12.8 M9.4,28.2 H22.6", 'fill="none" stroke="#d6a236" stroke-width="0.6"')
    # A garland of blue flowers and leaves round the belly.
    body += path("M7.6,19.4 Q12,23.4 16,21.6 Q20,19.8 24.4,22.6", 'fill="none" stroke="#3a5aa8" stroke-width="0.5"')
    for x, y, r in ((10.6, 21.4, 2.4), (16.4, 20.6, 2.9), (21.8, 21.4, 2.2), (13.2, 16, 1.6), (19.6, 16.2, 1.5)):
        body += blue_flower(x, y, r)
    for x, y, a in ((13.4, 22.6, 30), (19.2, 22.2, -30), (7.6, 19.4, -20)):
        body += ellipse(x, y, 1.3, 0.6, f'fill="#4a6ab8" transform="rotate({a} {fmt(x)} {fmt(y)})"')
    body += circle(3.8, 13.4, 0.9, 'fill="#2a4a9a"')
    body += shine("M8.2,16.4 Q9.6,12.8 13,11.8", 0.9, 0.9)
    return svg(S, S, body, defs)


def teapot_silver():
    """A polished silver teapot on four little ball feet: a pear-shaped body, an ebony handle, a finial."""
    defs = linear("b", [(0, "#6a7178"), (0.18, "#ffffff"), (0.34, "#c4cad0"), (0.62, "#7a828a"), (0.8, "#e8ecef"), (1, "#4a5158")], x2=1, y2=0)
    defs += lit("s", SILVER) + ball("f", SILVER)
    edge = 'stroke="#2e3438" stroke-width="0.5"'
    body = handle("M24.6,13.6 C31.4,12.4 31.6,24 24.2,24.6", "#2a1a12", "#0a0604", 2.3)
    body += path("M26.4,12.2 v2.6 M26.2,23.2 v2.6", 'stroke="#ecdfc2" stroke-width="1.1"')  # ivory collars
    body += path("M7.2,22.2 C4,20 4.4,15.6 2.4,12.4 Q1.8,11.2 1,10.8 L2.8,9.6 Q4.6,11 5.6,13.2 C6.8,15.8 7.2,16.8 9,17.4Z", f'fill="url(#s)" {edge}')
    # The body swells low like a pear, on its rim of a foot.
    pear = "M12,11.6 H20 Q21.6,13.8 23.4,16.4 Q26.8,21.4 24.6,24.8 Q22.6,27 16,27 Q9.4,27 7.4,24.8 Q5.2,21.4 8.6,16.4 Q10.4,13.8 12,11.6Z"
    body += path(pear, f'fill="url(#b)" {edge}')
    body += path("M8.6,26.2 Q16,27.8 23.4,26.2 V27.2 Q16,28.8 8.6,27.2Z", f'fill="url(#s)" {edge}')
    for x in (12.8, 19.2):  # the far pair of feet, in shadow
        body += circle(x, 27.9, 1.1, 'fill="#6a7178" stroke="#2e3438" stroke-width="0.4"')
    for x in (9.8, 22.2):
        body += circle(x, 28.4, 1.6, f'fill="url(#f)" {edge}')
    body += ellipse(16, 11.6, 4.6, 1.3, f'fill="url(#s)" {edge}')
    body += path("M12.2,11.4 Q12.6,7.6 16,7.4 Q19.4,7.6 19.8,11.4Z", f'fill="url(#b)" {edge}')
    body += circle(16, 5.6, 1.7, f'fill="url(#f)" {edge}') + rrect(15.3, 6.6, 1.4, 1.2, 0.3, 'fill="#9aa2aa"')
    # Bright reflections of a window down the swell, the chased line round its waist.
    body += path("M10.2,17.2 Q8.6,21 9.8,24.2", 'fill="none" stroke="#ffffff" stroke-width="1.2" stroke-linecap="round" opacity="0.9"')
    body += path("M8.4,19.6 Q16,21.8 23.6,19.6", 'fill="none" stroke="#4a5158" stroke-width="0.5" opacity="0.7"')
    return svg(S, S, body, defs)


def teapot_brown():
    """A round brown glazed teapot, squat and plain, its treacle glaze bright where the light catches."""
    defs = radial("g", [(0, "#f0b070"), (0.2, "#a0582a"), (0.7, "#5a2a0c"), (1, "#2a1004")], cx=0.35, cy=0.3, r=0.75)
    defs += lit("s", ("#c07a40", "#6a3410", "#2a1204"))
    edge = 'stroke="#1a0a02" stroke-width="0.5"'
    body = handle("M25,14.8 C31.6,14 31.4,24 24.6,24.2", "#5a2c0c", "#1a0a02", 2.8)
    body += path("M6.8,22.4 C4.6,21 4.4,18.4 3.2,16 Q2.6,14.6 1.6,14 L3.6,12.8 Q5.4,14.4 6.4,16 C7.2,17.2 7.8,17.6 9,17.8Z", f'fill="url(#s)" {edge}')
    body += ellipse(16, 19.4, 11, 9.2, f'fill="url(#g)" {edge}')
    body += path("M10.2,27 H21.8 L21,29.6 H11Z", 'fill="#3a1a06"')
    body += ellipse(16, 11.6, 6.2, 1.8, f'fill="url(#s)" {edge}')
    body += path("M10.2,11.6 Q16,6.8 21.8,11.6", f'fill="url(#g)" {edge}')
    body += ellipse(16, 7.6, 2, 1.4, f'fill="url(#g)" {edge}')
    body += ellipse(10.6, 14.6, 2.6, 1.4, 'fill="#ffffff" opacity="0.65" transform="rotate(-35 10.6 14.6)"')
    body += circle(14.6, 9.2, 0.6, 'fill="#ffffff" opacity="0.6"')
    body += path("M7,21 Q9,25.6 14,27", 'fill="none" stroke="#c8844a" stroke-width="0.6" opacity="0.5"')
    return svg(S, S, body, defs)


# --- telephones ----------------------------------------------------------------------

IVORY = ("#fffaf0", "#ece0c4", "#a8987a")


def dial(cx, cy, r, ids):
    """A rotary dial: a gilt ring round ten finger holes, the finger stop at the lower right."""
    ring, face = ids
    body = circle(cx, cy, r, f'fill="url(#{ring})" stroke="#5a3a08" stroke-width="0.4"')
    body += circle(cx, cy, r * 0.8, f'fill="url(#{face})" stroke="#7a5a28" stroke-width="0.3"')
    for k in range(10):
        body += circle(*polar(cx, cy, r * 0.58, -60 - k * 28), r * 0.13, 'fill="#4a3a22" opacity="0.8"')
    body += circle(cx, cy, r * 0.3, 'fill="#fffaf0" stroke="#a8987a" stroke-width="0.3"')
    body += path(f"M{p(*polar(cx, cy, r * 0.7, 50))} L{p(*polar(cx, cy, r * 1.02, 50))}", 'stroke="#d6a236" stroke-width="0.8" stroke-linecap="round"')
    return body


def telephone_cradle():
    """An ivory cradle telephone trimmed with gilt: the hand set on its forks, the dial on the sloping front."""
    defs = lit("v", IVORY) + lit("g", GOLD) + across("h", IVORY)
    defs += linear("f", [(0, "#fffaf0"), (1, "#d8ccb0")], x2=1, y2=1)
    edge = 'stroke="#7a6a4e" stroke-width="0.5" stroke-linejoin="round"'
    body = path("M26,25 C31,26 30,30 25,30.4", 'fill="none" stroke="#8a7a5e" stroke-width="0.8"')  # the cord
    # The base: a wide foot, the sloping front, the cradle's two forks.
    body += path("M4.4,29.6 L7.8,16.8 Q8.4,15.2 10,15.2 H22 Q23.6,15.2 24.2,16.8 L27.6,29.6Z", f'fill="url(#v)" {edge}')
    body += rrect(3.6, 28.4, 24.8, 2.4, 0.8, f'fill="url(#g)" stroke="#5a3a08" stroke-width="0.4"')
    for x in (9.6, 22.4):
        body += path(f"M{p(x - 1.4, 15.6)} L{p(x - 1.8, 12.2)} H{fmt(x + 1.8)} L{p(x + 1.4, 15.6)}Z", f'fill="url(#v)" {edge}')
    body += dial(16, 22.2, 5.4, ("g", "f"))
    # The hand set lying across the forks: ear cup to the left, mouth cup to the right.
    body += path("M6,11.4 Q16,7.6 26,11.4 V13 Q16,9.8 6,13Z", f'fill="url(#h)" {edge}')
    for x in (4.8, 27.2):
        body += path(f"M{p(x - 3.4, 9.6)} H{fmt(x + 3.4)} L{p(x + 2.4, 14.6)} H{fmt(x - 2.4)}Z", f'fill="url(#v)" {edge}')
        body += rrect(x - 3.6, 9, 7.2, 1.4, 0.6, f'fill="url(#g)" stroke="#5a3a08" stroke-width="0.35"')
    body += shine("M8.6,27.8 L11,18", 0.8, 0.8) + shine("M9,10.8 Q16,8.4 23,10.8", 0.6, 0.8)
    return svg(S, S, body, defs)


def telephone_wall():
    """A wooden wall-box telephone: brass bells, a speaking horn, the crank, the hand set on its hook."""
    defs = lit("w", OAK) + lit("d", ("#8a5a32", "#5a3418", "#2a160a")) + ball("b", BRASS3) + lit("m", BRASS3)
    defs += across("k", ("#5a5a60", "#1c1c20", "#050506"))
    edge = 'stroke="#1e1008" stroke-width="0.5" stroke-linejoin="round"'
    # The box and its front panel.
    body = rrect(8.4, 4, 17, 26.4, 1, f'fill="url(#w)" {edge}')
    body += rrect(10.2, 13.6, 13.4, 14.4, 0.6, f'fill="url(#d)" stroke="#2a160a" stroke-width="0.4"')
    body += rrect(8.4, 4, 17, 1.6, 0.8, 'fill="#c08a58" opacity="0.6"')
    # Two brass bells with the striker between them.
    for x in (12.8, 21):
        body += circle(x, 8.8, 3, f'fill="url(#b)" stroke="#5a3a08" stroke-width="0.4"')
        body += circle(x, 8.8, 0.7, 'fill="#5a3a08"')
    body += path("M16.9,8.8 V12.2", 'stroke="#3a2410" stroke-width="0.9"') + circle(16.9, 8.4, 0.9, 'fill="url(#m)"')
    # The speaking horn on its arm out of the middle of the front.
    body += rrect(15.8, 14.6, 2.2, 4.4, 0.4, 'fill="url(#m)" stroke="#5a3a08" stroke-width="0.35"')
    body += circle(16.9, 21.2, 3.6, 'fill="url(#k)" stroke="#000000" stroke-width="0.4"')
    body += circle(16.9, 21.2, 2.2, 'fill="#0a0a0c" stroke="#5a5a60" stroke-width="0.4"')
    body += "".join(circle(16.9 + dx, 21.2 + dy, 0.3, 'fill="#5a5a60"') for dx, dy in ((0, 0), (-0.9, 0), (0.9, 0), (0, -0.9), (0, 0.9)))
    # The crank on the right side: its shaft, arm and wooden knob.
    body += rrect(25.2, 17.4, 2, 2, 0.4, 'fill="url(#m)"')
    body += path("M27,18.4 L29.6,22.6", 'stroke="#c89b48" stroke-width="1.3" stroke-linecap="round"')
    body += rrect(28.6, 22.2, 2.4, 3.8, 1.1, 'fill="url(#d)" stroke="#2a160a" stroke-width="0.35"')
    # The hand set hung on its hook at the left, its cord back into the box.
    body += path("M8.4,10.6 H6.2 V12.4", 'fill="none" stroke="#c89b48" stroke-width="1.1"')
    body += path("M5.2,12 Q7.6,11.6 7.4,13.4 L7,25.6 Q7.2,27.4 5.4,27.8 L3.4,27.8 Q2,27.6 2.6,26.2 L4.4,24.4 L4.6,14.6 L3.2,13.4 Q2.8,12.2 5.2,12Z",
                 f'fill="url(#k)" {edge}')
    body += path("M5.4,27.8 Q8,31.2 10.6,30.4", 'fill="none" stroke="#2a1a10" stroke-width="0.8"')
    body += shine("M9.6,28.6 V6.2", 0.7, 0.5) + shine("M6.4,14.2 V25", 0.5, 0.45)
    return svg(S, S, body, defs)


# --- things from the rooms ----------------------------------------------------------


def bullet_slug():
    """A spent round-nosed bullet dug out of the panelling, lying on its side: a long rounded
    nose on a straight body, smooth warm copper a little scuffed, the lead core showing in its
    flat base."""
    turn = -24
    r, body_end = 5.8, 10.6  # the radius and where the straight body gives way to the nose
    defs = linear("l", [(0, "#a05a30"), (0.24, "#f6caa2"), (0.52, "#c47444"), (1, "#4a1e0a")])
    defs += linear("b", [(0, "#b4babf"), (1, "#6e747a")], x2=0.4, y2=1)
    edge = 'stroke="#3a1606" stroke-width="0.5" stroke-linejoin="round"'
    # The copper jacket: straight behind, the nose curving long and round to its tip.
    outline = (f"M0,{fmt(-r)} L{fmt(body_end)},{fmt(-r)} C16.8,{fmt(-r)} 22.4,-2.8 23.7,-0.9 "
               f"Q24.2,0 23.7,0.9 C22.4,2.8 16.8,{fmt(r)} {fmt(body_end)},{fmt(r)} L0,{fmt(r)} Z")
    body = path(outline, f'fill="url(#l)" {edge}')
    # The flat base seen a little end-on: the lead core inside the jacket's thin edge.
    body += ellipse(0, 0, 1.7, r, f'fill="#a05a30" {edge}')
    body += ellipse(-0.05, 0, 1.4, r - 0.6, 'fill="url(#b)" stroke="#4a4f54" stroke-width="0.3"')
    # Scuffs where it struck the wood: fine bright scratches and a dull rubbed patch.
    scuffs = "M5,-2.2 L7.4,-2.8 M13.4,1.6 L16,0.8 M8.6,2.8 L10,2.5"
    body += path(scuffs, 'stroke="#ffe6cc" stroke-width="0.35" stroke-linecap="round" opacity="0.7"')
    body += ellipse(17.4, 2.2, 1.8, 0.9, 'fill="#5a2a12" opacity="0.3" transform="rotate(-12 17.4 2.2)"')
    body += shine(f"M2.2,{fmt(-r + 1.3)} L{fmt(body_end)},{fmt(-r + 1.3)} Q17.4,{fmt(-r + 1.5)} 21.6,-2", 0.8, 0.7)
    return svg(S, S, on_slant(turn, 16, 16, -1.7, 24.2, 0, body, 1.1), defs)


def mailbox_house():
    """A country-house letter box for the hall table: a small mahogany box under a domed lid,
    a brass letter slot across its front, below it a little door with a brass handle."""
    defs = lit("w", MAHOGANY) + lit("d", ("#8a4028", "#5a2212", "#260c04")) + lit("b", BRASS3)
    defs += linear("s", [(0, "#7a3420"), (1, "#2a0c04")], x2=1, y2=0.2)
    edge = 'stroke="#1e0804" stroke-width="0.5" stroke-linejoin="round"'
    brass = 'stroke="#4a3008" stroke-width="0.4"'
    # The side in shade, the front, the plinth it stands on.
    body = path("M23.4,12 L27,10.4 V27.6 L23.4,29.4Z", f'fill="url(#s)" {edge}')
    body += rrect(5.4, 11.8, 18, 17.6, 0.4, f'fill="url(#w)" {edge}')
    body += path("M3.8,28.6 H24.8 L28.4,27 V29.2 L24.8,31 H3.8Z", f'fill="url(#d)" {edge}')
    # The domed lid: its moulded rim, the dome, a brass knob on top.
    body += path("M5,12.2 C5,4.6 9.4,3 14.8,3 C20.4,3 26.6,4.2 27.4,10.4 L23.8,12.2Z", f'fill="url(#w)" {edge}')
    body += path("M4.4,11.4 H24.2 L27.8,9.8 V11.2 L24.2,13 H4.4Z", f'fill="url(#d)" {edge}')
    body += circle(15.4, 2.8, 1.5, f'fill="url(#b)" {brass}')
    # The letter slot: a brass plate, its dark mouth under a hinged flap.
    body += rrect(8, 14.2, 12.4, 3.8, 0.8, f'fill="url(#b)" {brass}')
    body += rrect(9.2, 15.6, 10, 1.3, 0.5, 'fill="#120604"')
    body += path("M9.4,15.4 H19", 'stroke="#fff3c9" stroke-width="0.4" opacity="0.8"')
    # The little door: its raised panel, two hinges, the brass handle and keyhole.
    body += rrect(8, 19.4, 12.4, 8, 0.4, f'fill="url(#d)" stroke="#1e0804" stroke-width="0.4"')
    body += rrect(9.4, 20.6, 9.6, 5.6, 0.3, 'fill="url(#w)" stroke="#3a1408" stroke-width="0.3"')
    body += rrect(7.4, 20.4, 1.2, 1.6, 0.3, 'fill="#b08a3e"') + rrect(7.4, 24.8, 1.2, 1.6, 0.3, 'fill="#b08a3e"')
    body += circle(17.4, 23.4, 1.3, f'fill="url(#b)" {brass}')
    body += path("M12.6,22.6 a0.6,0.6 0 1 1 0.01,0 l0.4,1.8 h-0.8Z", 'fill="#120604"')
    body += shine("M6.4,12.8 V28.2", 0.8, 0.4) + shine("M7,9.6 Q8,4.8 13.6,4", 0.8, 0.55)
    return svg(S, S, body, defs)


def iron_arm(d, width, grad):
    """A round cast-iron arm along `d`: its dark edge, the iron, a thin lit line along its top."""
    return (path(d, f'fill="none" stroke="#08090a" stroke-width="{fmt(width + 0.9)}" stroke-linecap="round"')
            + path(d, f'fill="none" stroke="url(#{grad})" stroke-width="{fmt(width)}" stroke-linecap="round"'))


def hook_iron():
    """A black cast-iron double coat hook seen from the side, on its back plate screwed to the
    wall: a long arm rising to a knob for a hat, a short one curling up for a coat."""
    defs = lit("i", BLACK_IRON) + span("a", [(0, "#8a8e92"), (0.4, "#43474c"), (1, "#16181a")], 8, 2, 26, 28)
    defs += ball("k", BLACK_IRON)
    edge = 'stroke="#08090a" stroke-width="0.5"'
    body = iron_arm("M9,10.6 C14,9.6 19,7.6 22.8,4.6", 2.6, "a")
    body += circle(23.6, 4, 2.3, f'fill="url(#k)" {edge}')
    body += iron_arm("M9,16 C16,16 24,18.6 23.8,24.4 C23.6,28.4 18.4,28.8 17.6,25.4", 3, "a")
    body += circle(17.8, 24.8, 2.2, f'fill="url(#k)" {edge}')
    # The back plate: a long oblong with a cast scroll at each end, two screws through it.
    body += path("M5,4 Q7.2,1.6 9.4,4 V28 Q7.2,30.4 5,28Z", f'fill="url(#i)" {edge}')
    for y in (5.6, 26.4):
        body += circle(7.2, y, 1.1, 'fill="#6a6e72" stroke="#08090a" stroke-width="0.35"')
        body += path(f"M{p(6.5, y + 0.6)} L{p(7.9, y - 0.6)}", 'stroke="#08090a" stroke-width="0.45"')
    body += ellipse(7.2, 13.2, 1.2, 3.8, 'fill="#5a5e62" stroke="#08090a" stroke-width="0.35"')
    body += shine("M11.4,9.6 C15,8.6 18.4,7.2 21.2,5", 0.6, 0.45) + shine("M11,14.8 C17,15 22.4,16.8 23.6,21", 0.6, 0.45)
    body += shine("M6,6 V26", 0.6, 0.35)
    return svg(S, S, body, defs)


def broom_hearth():
    """A short hearth broom for the nursery grate: a fat bundle of straw bound with red cord on a
    short turned handle, a loop of cord at the top to hang it by."""
    turn = 16
    defs = lit_turned("s", STRAW, turn) + lit_turned("h", WALNUT_WOOD, turn) + lit_turned("c", RIBBON_RED, turn)
    edge = 'stroke="#3a2408" stroke-width="0.45" stroke-linejoin="round"'
    wood = 'stroke="#1e0e04" stroke-width="0.4"'
    body = ellipse(0, -15.4, 1.8, 1.6, 'fill="none" stroke="#8a2a22" stroke-width="0.8"')  # the hanging loop
    body += rrect(-1.4, -13.8, 2.8, 11, 1, f'fill="url(#h)" {wood}')
    for y, rx in ((-13.4, 2), (-9.4, 1.9), (-4.4, 2.1)):  # the turned beads
        body += ellipse(0, y, rx, 0.9, f'fill="url(#h)" {wood}')
    foot = [(-11, 15.2), (-9.4, 16.2), (-7.4, 15.4), (-5.2, 16.4), (-3, 15.6), (-0.8, 16.6), (1.4, 15.6),
            (3.6, 16.4), (5.8, 15.4), (8, 16.2), (10.2, 15)]
    bundle = "M-2.6,-3.4 H2.6 C4.4,3 9.4,8 10.2,15 " + " ".join(f"L{p(x, y)}" for x, y in reversed(foot)) + " C-10.4,8 -4.4,3 -2.6,-3.4Z"
    body += path(bundle, f'fill="url(#s)" {edge}')
    straws = " ".join(f"M{p(k * 0.5, 1.6)} Q{p(k * 0.8, 8)} {p(k * 1.4, 15.4)}" for k in range(-7, 8))
    body += path(straws, 'fill="none" stroke="#8a6424" stroke-width="0.3" opacity="0.75"')
    body += path(straws, 'fill="none" stroke="#fff4c8" stroke-width="0.25" opacity="0.55" transform="translate(-0.45 0)"')
    for y, w in ((-2.2, 3), (1.4, 4.1)):  # two bands of cord round the neck
        body += path(f"M{p(-w, y - 0.4)} Q{p(0, y + 0.8)} {p(w, y - 0.4)} V{fmt(y + 0.9)} Q{p(0, y + 2.1)} {p(-w, y + 0.9)}Z", f'fill="url(#c)" stroke="#3a060c" stroke-width="0.35"')
    body += shine("M-0.7,-12.4 V-5.4", 0.5, 0.6) + shine("M-3,3 Q-6,8 -7.6,13.6", 0.6, 0.45)
    return svg(S, S, group(f"translate(16 16.4) rotate({fmt(turn)})", body), defs)


def eyemask_silk():
    """A lady's black silk sleeping mask with a plum-piped edge and a pair of closed eyes worked
    on it in silver thread, its plum satin ribbon ties falling away either side."""
    defs = radial("k", [(0, "#6e5e6a"), (0.35, "#2e2028"), (1, "#0a0608")], cx=0.32, cy=0.25, r=0.8)
    defs += lit("r", PLUM)
    outline = [(4.4, 13.4), (6.2, 9.8), (10.6, 8.6), (16, 10), (21.4, 8.6), (25.8, 9.8), (27.6, 13.4),
               (26.6, 18.4), (22.6, 21.4), (18.6, 20.8), (16, 18.2), (13.4, 20.8), (9.4, 21.4), (5.4, 18.4)]
    ribbon = 'stroke="#34102a" stroke-width="0.4" stroke-linejoin="round"'
    body = ""
    for side in (-1, 1):  # each tie: a band of satin falling in one curl to a notched end
        x = 16 + side * 11.6
        tie = [(x, 13.2), (16 + side * 14.6, 16), (16 + side * 13.4, 21.4), (16 + side * 14.8, 26.4), (16 + side * 13.2, 29.4)]
        body += path(tapered(tie, 2.6, 1.9), f'fill="url(#r)" {ribbon}')
        end = 16 + side * 13.2
        body += path(f"M{p(end - 1, 29)} L{p(end, 30.8)} L{p(end + 1, 29)}", 'fill="url(#r)"')
    body += path(smooth_closed(outline), 'fill="url(#k)" stroke="#7a3a62" stroke-width="1.1" stroke-linejoin="round"')
    body += path(smooth_closed(outline), 'fill="none" stroke="#1a0a14" stroke-width="0.3"')
    # The sheen of the silk, and the closed eyes with their lashes.
    body += path("M7.4,12 Q10.6,9.6 14.6,11.2", 'fill="none" stroke="#b8aab4" stroke-width="0.9" stroke-linecap="round" opacity="0.45"')
    thread = 'fill="none" stroke="#d8d4dc" stroke-width="0.5" stroke-linecap="round"'
    for cx in (10.4, 21.6):
        body += path(f"M{p(cx - 3.2, 14.6)} Q{p(cx, 17.2)} {p(cx + 3.2, 14.6)}", thread)
        body += path(" ".join(f"M{p(cx + dx, 16.1 + abs(dx) * -0.18)} l{fmt(dx * 0.18)},1.2" for dx in (-2.2, -0.8, 0.8, 2.2)), thread)
    return svg(S, S, body, defs)


def cupcake_iced():
    """A fairy cake in a pleated lilac paper case, its top smoothed over with pink icing and a
    glacé cherry set in the middle."""
    defs = lit("c", ("#f4eef6", "#c8b8cc", "#6e5e74"), x2=1, y2=0.3)
    defs += ball("i", ("#fde4ea", "#e8a2b6", "#9a4e66"), 0.35, 0.25)
    defs += ball("r", ("#ffb0a8", "#b01822", "#3e0608"), 0.32, 0.28)
    edge = 'stroke="#5e4e64" stroke-width="0.5" stroke-linejoin="round"'
    # The case flares out from its foot; every other pleat in shade.
    body = path("M4.2,18.2 H27.8 L23.6,29.6 Q16,30.8 8.4,29.6Z", f'fill="url(#c)" {edge}')
    for k in range(12):
        t0, t1 = k / 12, (k + 0.5) / 12
        top0, top1 = 4.2 + 23.6 * t0, 4.2 + 23.6 * t1
        foot0, foot1 = 8.4 + 15.2 * t0, 8.4 + 15.2 * t1
        body += path(f"M{p(top0, 18.4)} L{p(foot0, 29.8)} L{p(foot1, 29.9)} L{p(top1, 18.4)}Z", 'fill="#6e5e74" opacity="0.28"')
    body += path("M4.2,18.2 H27.8 L23.6,29.6 Q16,30.8 8.4,29.6Z", 'fill="none" stroke="#5e4e64" stroke-width="0.5"')
    # The crimped rim of the case, then the icing standing a little proud of it.
    body += path("M3.6,17.6 Q16,21.8 28.4,17.6 L28,19.2 Q16,23.2 4,19.2Z", 'fill="#e8dcec" stroke="#6e5e74" stroke-width="0.35"')
    body += path("M3.4,17.6 C3.2,12.2 8.8,9.4 16,9.4 C23.2,9.4 28.8,12.2 28.6,17.6 Q16,21.6 3.4,17.6Z",
                 'fill="url(#i)" stroke="#8a4058" stroke-width="0.5"')
    body += path("M6.4,14.4 Q9,11.4 14,10.8", 'fill="none" stroke="#ffffff" stroke-width="1" stroke-linecap="round" opacity="0.7"')
    body += circle(16.4, 9.6, 3.6, 'fill="url(#r)" stroke="#3e0608" stroke-width="0.45"')
    body += ellipse(15.2, 8.2, 1.2, 0.8, 'fill="#ffffff" opacity="0.85" transform="rotate(-30 15.2 8.2)"')
    body += path("M16.6,6.2 Q17.4,6.9 17.2,7.8", 'fill="none" stroke="#3e0608" stroke-width="0.4" opacity="0.6"')
    return svg(S, S, body, defs)


# --- pistols ---------------------------------------------------------------------------


def gun_duelling():
    """A flintlock duelling pistol facing left: a long dark octagonal barrel stocked in walnut to
    near the muzzle, the lock with its cock and steel, brass trigger guard and butt cap."""
    turn = -8
    defs = lit_turned("w", WALNUT_WOOD, turn) + lit_turned("b", BRASS3, turn)
    defs += lit_turned("s", ("#a8aeb4", "#4e545a", "#1a1e22"), turn, mid_at=0.5)
    edge = 'stroke="#1a0c04" stroke-width="0.45" stroke-linejoin="round"'
    steel = 'stroke="#0c0e10" stroke-width="0.4" stroke-linejoin="round"'
    brass = 'stroke="#4a3008" stroke-width="0.4" stroke-linejoin="round"'
    # The stock: the fore-end under the barrel, the wrist, the butt curving down to the right.
    stock = ("M-11.6,0.4 H3 L9,-1.6 Q12.6,-2.4 14.4,-0.6 Q16.6,2 17,6.4 L17.4,10.6 Q17,12.2 15.2,12 "
             "L11.8,11.4 Q10.8,8 9.8,5.8 Q8.8,3.8 6,3.6 H-11.6 Q-12.4,2 -11.6,0.4Z")
    body = path(stock, f'fill="url(#w)" {edge}')
    body += path("M-14.6,2.9 H-1", 'stroke="#2a1408" stroke-width="0.9" stroke-linecap="round"')  # the ramrod
    body += path("M-15.2,-2.4 H3.4 V0.8 H-15.2Z", f'fill="url(#s)" {steel}')  # the barrel
    body += path("M-15.2,-1.4 H3.4", 'stroke="#c4cad0" stroke-width="0.35" opacity="0.7"')  # a flat of the octagon
    body += rrect(-15.8, -2.8, 1.2, 4, 0.3, f'fill="url(#s)" {steel}')  # the muzzle
    body += rrect(-13, -3.4, 0.9, 1, 0.2, 'fill="#c89b48"')  # the fore-sight
    body += rrect(-12.2, 0.2, 1.6, 3.6, 0.4, f'fill="url(#b)" {brass}')  # the nose cap
    # The lock: its plate, the pan and steel in front, the cock behind with its flint.
    body += path("M3.6,-0.4 H10.4 Q11.6,1 10.4,2.6 H3.6Z", f'fill="url(#s)" {steel}')
    body += path("M3.8,-0.6 L4.2,-4.4 Q5.6,-4.8 5.8,-3.6 L5.6,-0.6Z", f'fill="url(#s)" {steel}')
    body += path("M9.4,0.4 Q10.6,-2 9.6,-3.6 Q8.8,-5 7.2,-4.6 L6.4,-4.8 L6.6,-3.6 L7.6,-3.4 Q8.6,-2.2 8.2,0.4Z", f'fill="url(#s)" {steel}')
    body += rrect(6, -5.6, 1.6, 1.2, 0.2, 'fill="#9a9484" stroke="#2a2620" stroke-width="0.3"')  # the flint
    # Brass: the trigger guard and trigger, the butt cap, an escutcheon on the wrist.
    body += path("M4.4,3.6 Q4.6,7.4 7.4,7.4 Q9.6,7.2 9.6,4.6", 'fill="none" stroke="#4a3008" stroke-width="1.5" stroke-linecap="round"')
    body += path("M4.4,3.6 Q4.6,7.4 7.4,7.4 Q9.6,7.2 9.6,4.6", 'fill="none" stroke="#d6a236" stroke-width="0.8" stroke-linecap="round"')
    body += path("M7,3.6 Q6.6,5 7.4,6", 'fill="none" stroke="#c89b48" stroke-width="0.6" stroke-linecap="round"')
    body += path("M11.8,11.4 L15.2,12 Q17,12.2 17.4,10.6 L17.3,9.6 Q15,10.2 12.1,9.4Z", f'fill="url(#b)" {brass}')
    body += ellipse(13.4, 1.6, 1, 0.7, f'fill="url(#b)" {brass}')
    body += shine("M-11,0.9 H2.6", 0.4, 0.4) + shine("M10.6,-1.4 Q13.4,-1.6 14.8,0.6", 0.5, 0.5)
    return svg(S, S, on_slant(turn, 16, 16, -15.8, 17.4, 3.2, body, 0.93), defs)


def gun_pocket():
    """A little pocket pistol facing right: a short round barrel, an engraved silver frame with
    its hammer cocked, a bird's-head grip faced with mother-of-pearl raked back under it."""
    defs = lit("f", SILVER) + across("c", SILVER)
    defs += radial("q", [(0, "#ffffff"), (0.35, "#f2e6e4"), (0.6, "#d8e2e0"), (0.8, "#e6d6dc"), (1, "#8e8288")], cx=0.35, cy=0.3, r=0.8)
    edge = 'stroke="#2e3438" stroke-width="0.45" stroke-linejoin="round"'
    # The grip, raked back from the frame to its rounded bird's-head end.
    grip = path("M9.6,15.2 H16.4 Q16.2,19 17.4,22.2 Q18.6,25.8 16.6,28.2 Q14,30.2 10.8,29.2 Q8.4,28 8.4,25 Q8.6,19.6 9.6,15.2Z", f'fill="url(#f)" {edge}')
    grip += path("M10.6,16.8 H15.2 Q15,20 16,22.6 Q17,25.6 15.4,27.2 Q13.4,28.6 11.4,27.8 Q9.8,26.6 9.8,24.6 Q10,20.2 10.6,16.8Z",
                 'fill="url(#q)" stroke="#8e8288" stroke-width="0.35"')
    grip += path("M11.4,19 Q13.2,21.4 12.6,25 M13.6,18 Q15,20.8 14.8,24", 'fill="none" stroke="#b8c8d0" stroke-width="0.5" opacity="0.7"')
    grip += circle(13, 22.4, 0.6, 'fill="url(#c)" stroke="#2e3438" stroke-width="0.3"')  # the grip screw
    body = group("rotate(32 13 15.4)", grip)
    # The frame, the barrel with its muzzle ring and sight, the hammer and the trigger in its guard.
    body += path("M8.4,9.6 H17.6 V16.4 H10.4 Q8.2,14 8.4,9.6Z", f'fill="url(#f)" {edge}')
    body += rrect(17.2, 9.8, 11.6, 4.8, 1.4, f'fill="url(#c)" {edge}')
    body += rrect(28, 9.4, 1.8, 5.6, 0.6, f'fill="url(#c)" {edge}')
    body += rrect(26.4, 8.6, 1, 1.4, 0.3, 'fill="#a9b2ba" stroke="#2e3438" stroke-width="0.3"')
    body += path("M10.8,9.8 L9.8,8 L7.2,7.4 L7.6,8.6 L8.8,9.2 L9.2,10.4Z", f'fill="url(#f)" {edge}')  # the hammer
    body += path("M13.6,16.4 Q13.4,20.4 16.6,20.4 Q19.4,20 19.2,16.4", 'fill="none" stroke="#2e3438" stroke-width="1.4"')
    body += path("M13.6,16.4 Q13.4,20.4 16.6,20.4 Q19.4,20 19.2,16.4", 'fill="none" stroke="#c4cad0" stroke-width="0.7"')
    body += path("M16,16.4 Q15.6,17.8 16.4,19", 'fill="none" stroke="#4a535b" stroke-width="0.7" stroke-linecap="round"')
    # Scrolls engraved on the frame.
    body += path("M10.6,12 q1.4,-1.6 2.8,0 t2.8,0 M10.4,14.4 q1.2,-1.2 2.4,0", 'fill="none" stroke="#5a6168" stroke-width="0.35"')
    body += shine("M18.4,10.9 H27.4", 0.6, 0.8) + shine("M9.6,10.4 V14.6", 0.5, 0.6)
    return svg(S, S, fitted(body, 17, 17.4, 1.12), defs)


# --- eggs ------------------------------------------------------------------------------


def egg_outline(cx, cy, long, short, upright, points=36):
    """A hen's egg, its blunt end down (or to the left when it lies on its side)."""
    out = []
    for k in range(points):
        t = 2 * math.pi * k / points
        a, b = long * math.cos(t), short * math.sin(t) * (1 - 0.16 * math.cos(t))
        out.append((cx + b, cy - a) if upright else (cx - a, cy + b))
    return smooth_closed(out)


def egg_brown():
    """A brown hen's egg lying on its side, its blunt end to the right, a darker speck or two."""
    defs = radial("e", [(0, "#fbeedc"), (0.3, "#e2b48a"), (0.75, "#b47a50"), (1, "#6a4024")], cx=0.34, cy=0.28, r=0.8)
    body = path(egg_outline(16, 16.6, 13.4, 9.6, False, points=48), 'fill="url(#e)" stroke="#4e2e16" stroke-width="0.5"')
    for x, y, r in ((21.4, 13.6, 0.35), (18.8, 21.6, 0.28)):
        body += circle(x, y, r, 'fill="#7a4424" opacity="0.6"')
    body += ellipse(10.6, 11.8, 3.4, 1.5, 'fill="#ffffff" opacity="0.45" transform="rotate(-22 10.6 11.8)"')
    return svg(S, S, body, defs)


def horseshoe_shape():
    """A shoe standing points up about the origin: the toe below, the heels above."""
    return ("M-11,-12 V0 A11,12.4 0 0 0 11,0 V-12 H5.6 V0 A5.6,6.8 0 0 1 -5.6,0 V-12Z")


def nail_holes(square):
    holes = [(-8.3, -7.4), (-8.3, -2.6), (-7.2, 2.6), (-4.4, 6.4)]
    out = ""
    for x, y in holes + [(-x, y) for x, y in holes]:
        out += (rrect(x - 0.6, y - 0.6, 1.2, 1.2, 0.15, 'fill="#1a0a04"') if square
                else ellipse(x, y, 0.7, 0.9, 'fill="#22262a"'))
    return out


def horseshoe_lucky():
    """A polished horseshoe hung points up to keep the luck in, a red ribbon tied in a bow at its toe."""
    defs = lit("s", SILVER) + lit("r", RIBBON_RED)
    edge = 'stroke="#2e3438" stroke-width="0.5" stroke-linejoin="round"'
    shoe = path(horseshoe_shape(), f'fill="url(#s)" {edge}')
    shoe += path("M-8.3,-11.4 V0 A8.3,9.6 0 0 0 8.3,0 V-11.4", 'fill="none" stroke="#5a6168" stroke-width="0.5" opacity="0.6"')
    shoe += nail_holes(False)
    shoe += shine("M-10,-11 V0 A10,11.4 0 0 0 -6,9.4", 0.8, 0.8)
    body = group("translate(16 14.6)", shoe)
    # The bow at the toe: two loops, the knot, two tails falling below.
    ribbon = 'fill="url(#r)" stroke="#3e060c" stroke-width="0.4" stroke-linejoin="round"'
    body += path("M16,27 L11.6,31 L13.2,31.4 L14,30.4 L16,27.4Z M16,27 L20.4,31 L18.8,31.4 L18,30.4 L16,27.4Z", ribbon)
    body += path("M16,26.4 Q11.4,22 9.4,24.4 Q8.4,27.8 16,27.2Z M16,26.4 Q20.6,22 22.6,24.4 Q23.6,27.8 16,27.2Z", ribbon)
    body += ellipse(16, 26.8, 1.5, 1.3, ribbon)
    body += shine("M10.4,24.4 Q12,23.4 13.6,24.6", 0.5, 0.6)
    return svg(S, S, body, defs)


def horseshoe_worn():
    """An old iron horseshoe gone rust-brown, lying tilted: worn thin at the toe, square nail holes,
    one bent nail still in it."""
    turn = 160
    defs = lit_turned("i", RUST, turn, mid_at=0.4)
    edge = 'stroke="#2a1206" stroke-width="0.5" stroke-linejoin="round"'
    worn = "M-11,-12 V0 A11,12.4 0 0 0 11,0 V-12 H5.8 V0 A5.9,7.6 0 0 1 -5.4,0 V-12Z"
    shoe = path(worn, f'fill="url(#i)" {edge}')
    shoe += path("M-8.3,-11 V0 A8.3,9.8 0 0 0 8.3,0 V-11", 'fill="none" stroke="#3a1c0c" stroke-width="0.8" opacity="0.55"')
    shoe += nail_holes(True)
    for x, y, r in ((-9.6, -4.6, 1.4), (3.6, 9.6, 1.6), (9.4, 3, 1.2), (-4.8, 8.8, 1.1), (9.8, -9, 1)):
        shoe += ellipse(x, y, r, r * 0.7, 'fill="#b0582a" opacity="0.6"')  # blooms of rust
    shoe += path("M8.3,-7.4 L11.4,-8.2 L12.8,-10.6", 'fill="none" stroke="#2a1206" stroke-width="1.3" stroke-linecap="round"')
    shoe += path("M8.3,-7.4 L11.4,-8.2 L12.8,-10.6", 'fill="none" stroke="#9a6a4a" stroke-width="0.6" stroke-linecap="round"')
    shoe += rrect(-11.6, -12.6, 5.8, 1.6, 0.5, f'fill="url(#i)" {edge}') + rrect(5.2, -12.6, 6.4, 1.6, 0.5, f'fill="url(#i)" {edge}')
    body = group(f"translate(16 15.2) rotate({turn})", shoe)
    return svg(S, S, body, defs)


# --- toffees ---------------------------------------------------------------------------


def little_sweet(id_, cx, cy, angle, paper, scale):
    """One of the wrapped toffees, shrunk to lie beside a tin or inside a jar."""
    d, b = wrapped_sweet(id_, 0, 0, angle, paper)
    return d, group(f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(scale)})", b)


def toffee_tin():
    """A round tin of toffees from the cellar shelf: a painted lid, a rose on cream inside a gilt
    border, the side in dark green banded with gilt, two wrapped toffees spilt beside it."""
    defs = across("g", ("#4a7a5a", "#1e4030", "#0a1a12")) + lit("t", ("#c8505a", OXBLOOD, OXBLOOD_DEEP))
    defs += lit("c", (PAPER, PAPER_SHADE, PAPER_EDGE)) + across("b", GILT)
    edge = 'stroke="#0a140c" stroke-width="0.5"'
    cx, top, rx, ry = 15.6, 11.6, 13.4, 5.6
    body = path(f"M{p(cx - rx, top)} V{fmt(top + 11)} A{fmt(rx)},{fmt(ry)} 0 0 0 {p(cx + rx, top + 11)} V{fmt(top)}Z", f'fill="url(#g)" {edge}')
    body += path(f"M{p(cx - rx, top + 9)} A{fmt(rx)},{fmt(ry)} 0 0 0 {p(cx + rx, top + 9)}", 'fill="none" stroke="#d6a236" stroke-width="0.8"')
    # The lid: its gilt rim band, its painted top.
    body += path(f"M{p(cx - rx - 0.3, top)} V{fmt(top + 2.6)} A{fmt(rx + 0.3)},{fmt(ry)} 0 0 0 {p(cx + rx + 0.3, top + 2.6)} V{fmt(top)}Z", 'fill="url(#b)" stroke="#4a2c06" stroke-width="0.4"')
    body += ellipse(cx, top, rx + 0.3, ry, 'fill="url(#t)" stroke="#2e0a0e" stroke-width="0.45"')
    body += ellipse(cx, top, rx - 1.6, ry - 0.9, 'fill="none" stroke="#d6a236" stroke-width="0.6"')
    body += ellipse(cx, top, 6.6, 2.9, 'fill="url(#c)" stroke="#d6a236" stroke-width="0.5"')
    # The rose painted on the cartouche: its petals and two leaves.
    body += ellipse(cx - 1.8, top + 0.4, 1.4, 0.7, 'fill="#4a6a34" transform="rotate(-20 13.8 12)"')
    body += ellipse(cx + 1.9, top + 0.6, 1.4, 0.7, 'fill="#4a6a34" transform="rotate(20 17.5 12.2)"')
    body += ellipse(cx, top - 0.1, 1.7, 1.2, 'fill="#b8303a"') + ellipse(cx - 0.2, top - 0.3, 0.8, 0.5, 'fill="#e87a7a"')
    body += path(f"M{p(cx - 10.6, top - 1.8)} Q{p(cx - 6, top - 4.6)} {p(cx + 1, top - 4.8)}", 'fill="none" stroke="#ffffff" stroke-width="0.6" stroke-linecap="round" opacity="0.5"')
    body += shine(f"M{p(cx - rx + 1.2, top + 3.6)} V{fmt(top + 10.6)}", 0.8, 0.45)
    d1, s1 = little_sweet("a", 23.6, 27.4, -14, "gilt", 0.5)
    d2, s2 = little_sweet("b", 9.4, 28.4, 10, "red", 0.5)
    return svg(S, S, body + s1 + s2, defs + d1 + d2)


def plain_sweet(id_, cx, cy, angle, paper, scale):
    """A wrapped toffee drawn simply enough to read small behind glass: the block, and its
    paper twisted once either side into a plain flared end."""
    colours, edge = SWEET_PAPERS[paper]
    defs = lit(id_ + "p", colours, x2=0.4, y2=1)
    line = f'stroke="{edge}" stroke-width="0.5" stroke-linejoin="round"'
    body = ""
    for side in (-1, 1):
        end = [(5, -1.5), (6.6, -0.8), (9.8, -3.6), (10.4, 0), (9.8, 3.6), (6.6, 0.8), (5, 1.5)]
        body += path("M" + " L".join(p(side * x, y) for x, y in end) + " Z", f'fill="url(#{id_}p)" {line}')
    body += rrect(-5.8, -3.8, 11.6, 7.6, 2.8, f'fill="url(#{id_}p)" {line}')
    body += shine("M-4,-2.5 Q-1,-3.2 3.4,-2.7", 0.8, 0.75)
    return defs, group(f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(angle)}) scale({fmt(scale)})", body)


def toffee_jar():
    """A glass sweet jar for the nursery shelf: broad shoulders, a red tin lid, clear glass
    with four big toffees in gilt, oxblood and cellophane papers inside."""
    defs = linear("g", [(0, "#f4fbf9", 0.4), (0.25, "#ffffff", 0.08), (0.6, "#d6ebe6", 0.04), (1, "#8ab0a8", 0.38)], x2=1, y2=0)
    defs += across("l", ("#d8505a", "#8a1a22", "#3e060c"))
    sweets, sweet_defs = "", ""
    heap = [("a", 11.4, 26.2, 8, "gilt"), ("b", 20.6, 26.4, -10, "red"), ("c", 15.8, 20.6, -16, "clear"),
            ("d", 16.4, 14.6, 12, "red")]
    for id_, x, y, a, paper in heap:
        d, sweet = plain_sweet(id_, x, y, a, paper, 0.7)
        sweet_defs, sweets = sweet_defs + d, sweets + sweet
    glass = 'stroke="#4a6a64" stroke-width="0.5" stroke-linejoin="round"'
    jar = "M9.6,7.6 H22.4 V9.2 Q26.6,10 26.6,14 V27.6 Q26.6,30.6 23.6,30.6 H8.4 Q5.4,30.6 5.4,27.6 V14 Q5.4,10 9.6,9.2Z"
    body = path(jar, 'fill="#eef6f4"') + f'<g clip-path="url(#in)">\n{sweets}</g>\n'  # the far side of the jar, through clear glass
    body += path(jar, f'fill="url(#g)" {glass}')
    body += rrect(8.6, 3, 14.8, 5.2, 1.2, f'fill="url(#l)" stroke="#2e0a0e" stroke-width="0.5"')  # the lid
    body += path("M9.2,4.6 H22.8 M9.2,6.6 H22.8", 'stroke="#2e0a0e" stroke-width="0.4" opacity="0.6"')
    body += path("M7.4,13.6 V27.4", 'stroke="#ffffff" stroke-width="1.2" stroke-linecap="round" opacity="0.8"')
    body += path("M24.4,14.4 V26", 'stroke="#ffffff" stroke-width="0.5" stroke-linecap="round" opacity="0.55"')
    body += path("M10,10.4 Q7.6,11.2 7.2,12.8", 'fill="none" stroke="#ffffff" stroke-width="0.7" stroke-linecap="round" opacity="0.75"')
    clip = f'<clipPath id="in"><path d="{jar}"/></clipPath>\n'
    return svg(S, S, body, defs + sweet_defs + clip)


# --- whips -----------------------------------------------------------------------------


def whip_coiled():
    """A leather bullwhip lying coiled flat: three loops of plaited thong growing thinner, its
    fall and cracker trailing from the coil, the plaited handle and its knob laid across."""
    defs = across("h", ("#b27a48", "#6e3e1c", "#2e1606")) + ball("k", ("#a8784a", "#5a3416", "#24100a"))
    body = ""
    loops = [(15.6, 14.8, 12.6, 9.6, 2.6, -8), (16.6, 14, 10.6, 7.8, 2.2, 4), (15, 15.2, 8.6, 6.4, 1.8, -14)]
    for cx, cy, rx, ry, w, a in loops:  # each turn of the coil: its dark edge, the leather, a lit line
        turn = f'transform="rotate({fmt(a)} {fmt(cx)} {fmt(cy)})"'
        body += ellipse(cx, cy, rx, ry, f'fill="none" stroke="#24100a" stroke-width="{fmt(w + 0.9)}" {turn}')
        body += ellipse(cx, cy, rx, ry, f'fill="none" stroke="#7a4420" stroke-width="{fmt(w)}" {turn}')
        body += ellipse(cx, cy, rx, ry, f'fill="none" stroke="#c08a58" stroke-width="0.4" stroke-dasharray="0.8 0.6" opacity="0.8" {turn}')
    # The fall runs out of the coil and ends in a frayed cracker.
    fall = "M20.6,20.2 C23.8,23.4 27,22.6 29.2,25.4"
    body += path(fall, 'fill="none" stroke="#24100a" stroke-width="2.1" stroke-linecap="round"')
    body += path(fall, 'fill="none" stroke="#8a5a30" stroke-width="1.2" stroke-linecap="round"')
    body += path("M29.2,25.4 L30.8,28.2 M29.2,25.4 L31.4,26.6 M29.2,25.4 L30,28.8", 'stroke="#d8c8a8" stroke-width="0.4" stroke-linecap="round"')
    # The handle across the coil at the lower left: plaited, a knob at its butt.
    handle = [(4.6, 29), (8.2, 25.6), (11.6, 22.4), (14.6, 19.6)]
    body += path(tapered(handle, 4.8, 3.6), 'fill="url(#h)" stroke="#24100a" stroke-width="0.5" stroke-linejoin="round"')
    braid = ""
    for k in range(6):
        x, y = 6.4 + k * 1.55, 27.4 - k * 1.45
        braid += f"M{p(x - 1.3, y - 1.2)} L{p(x + 1.2, y + 1.3)} "
    body += path(braid, 'stroke="#2e1606" stroke-width="0.45" opacity="0.8"')
    body += path(braid, 'stroke="#d8a070" stroke-width="0.3" opacity="0.6" transform="translate(-0.35 -0.25)"')
    body += circle(4.2, 29.2, 2.6, 'fill="url(#k)" stroke="#24100a" stroke-width="0.45"')
    body += circle(3.4, 28.4, 0.6, 'fill="#ffffff" opacity="0.6"')
    return svg(S, S, body, defs)


DRAWINGS = {
    "ring_signet": ring_signet,
    "ring_solitaire": ring_solitaire,
    "ring_cameo": ring_cameo,
    "ring_garnet": ring_garnet,
    "ring_pearl": ring_pearl,
    "ring_emerald": ring_emerald,
    "ring_seal": ring_seal,
    "key_gate": key_gate,
    "key_cabinet": key_cabinet,
    "key_gilt": key_gilt,
    "key_iron": key_iron,
    "coin_sovereign": coin_sovereign,
    "coin_crown": coin_crown,
    "coin_guinea": coin_guinea,
    "coin_doubloon": coin_doubloon,
    "bottle_gin": bottle_gin,
    "bottle_medicine": bottle_medicine,
    "bottle_dusty": bottle_dusty,
    "teapot_china": teapot_china,
    "teapot_silver": teapot_silver,
    "teapot_brown": teapot_brown,
    "telephone_cradle": telephone_cradle,
    "telephone_wall": telephone_wall,
    "bullet_slug": bullet_slug,
    "mailbox_house": mailbox_house,
    "hook_iron": hook_iron,
    "broom_hearth": broom_hearth,
    "eyemask_silk": eyemask_silk,
    "cupcake_iced": cupcake_iced,
    "gun_duelling": gun_duelling,
    "gun_pocket": gun_pocket,
    "egg_brown": egg_brown,
    "horseshoe_lucky": horseshoe_lucky,
    "horseshoe_worn": horseshoe_worn,
    "toffee_tin": toffee_tin,
    "toffee_jar": toffee_jar,
    "whip_coiled": whip_coiled,
}


if __name__ == "__main__":
    write_objects(DRAWINGS)
