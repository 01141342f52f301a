"""Hidden-object pictures of our own, 32 x 32: every objects/NAME.svg, for the names the
emoji set lacks, draws wrongly or in a modern, saturated style that clashes with the manor:
period forms in the kit's palette.

Soft gradients, light from the upper left, one clear silhouette per object (the
silhouettes mode shows it as a black shape). Run: python3 objects.py
(writes assets/art/objects/NAME.svg for every drawing below).
"""
import math

from common import *

S = 32  # every object's viewBox is 0 0 32 32

# Materials: (light, mid, dark) for gradients lit from the upper left.
STEEL = ("#f4f6f8", "#a9b2ba", "#4a535b")
BRASS3 = (BRASS_SHINE, "#c89b48", BRASS_DEEP)
BONE = ("#fbf5e6", "#e3d6b8", "#9d8c68")
ASH = ("#f3dfb4", "#d2a967", "#8a5a2a")
HONEY = ("#ecc47e", "#b8823c", "#5e3a14")
OAK = ("#b07a48", "#7a4a26", "#3e2412")
PILLAR_RED = ("#e8574a", "#a8231f", "#4e0a08")
GILT = ("#fff0a6", "#d6a236", "#7a4e0e")
IRON = ("#e6e9ec", "#9aa3ab", "#4f565c")


def lit(id_, colours, x2=1, y2=1, mid_at=0.45):
    """A gradient across a shape, light at the upper left."""
    light, mid, dark = colours
    return linear(id_, [(0, light), (mid_at, mid), (1, dark)], x2=x2, y2=y2)


def across(id_, colours):
    """Left-to-right shading of a round body (a cylinder, a handle)."""
    light, mid, dark = colours
    return linear(id_, [(0, mid), (0.25, light), (0.6, mid), (1, dark)], x2=1, y2=0)


def ball(id_, colours, cx=0.35, cy=0.3):
    light, mid, dark = colours
    return radial(id_, [(0, light), (0.35, mid), (1, dark)], cx=cx, cy=cy, r=0.75)


def path(d, attrs):
    return f'<path d="{d}" {attrs}/>\n'


def ellipse(cx, cy, rx, ry, attrs):
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {attrs}/>\n'


def ellipse_d(cx, cy, rx, ry):
    """An ellipse as path data, to cut a hole in a shape (fill-rule evenodd)."""
    return (f"M{fmt(cx - rx)},{fmt(cy)} a{fmt(rx)},{fmt(ry)} 0 1 0 {fmt(2 * rx)},0 "
            f"a{fmt(rx)},{fmt(ry)} 0 1 0 {fmt(-2 * rx)},0 Z")


def group(transform, body):
    return f'<g transform="{transform}">\n{body}</g>\n'


def shine(d, width=0.8, opacity=0.6):
    """The fine highlight line along a lit edge."""
    return path(d, f'fill="none" stroke="#ffffff" stroke-width="{fmt(width)}" stroke-linecap="round" opacity="{fmt(opacity)}"')


def smooth_closed(points, tension=1 / 6):
    """A closed path through the points, rounded at each (Catmull-Rom as cubic curves)."""
    n = len(points)
    d = f"M{fmt(points[0][0])},{fmt(points[0][1])}"
    for i in range(n):
        p0, p1, p2, p3 = (points[(i + k) % n] for k in (-1, 0, 1, 2))
        c1 = (p1[0] + (p2[0] - p0[0]) * tension, p1[1] + (p2[1] - p0[1]) * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension, p2[1] - (p3[1] - p1[1]) * tension)
        d += f" C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(p2[0])},{fmt(p2[1])}"
    return d + " Z"


def tapered(points, w0, w1):
    """A smooth closed outline along the points, `w0` wide at the first and `w1` at the last."""
    n = len(points)
    sides = ([], [])
    for i, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        a = math.degrees(math.atan2(by - ay, bx - ax))
        w = (w0 + (w1 - w0) * i / (n - 1)) / 2
        sides[0].append(polar(x, y, w, a - 90))
        sides[1].append(polar(x, y, w, a + 90))
    return smooth_closed(sides[0] + sides[1][::-1])


def leaf_shape(x, y, angle, length, width, fill):
    """A pointed leaf from its stalk at (x, y), pointing at `angle` degrees, with its midrib."""
    tip = polar(x, y, length, angle)
    left = polar(*polar(x, y, length * 0.45, angle), width / 2, angle - 90)
    right = polar(*polar(x, y, length * 0.45, angle), width / 2, angle + 90)
    leaf = (f"M{fmt(x)},{fmt(y)} Q{fmt(left[0])},{fmt(left[1])} {fmt(tip[0])},{fmt(tip[1])} "
            f"Q{fmt(right[0])},{fmt(right[1])} {fmt(x)},{fmt(y)} Z")
    rib = polar(x, y, length * 0.8, angle)
    return (path(leaf, f'fill="{fill}" stroke="#2e4414" stroke-width="0.4" stroke-linejoin="round"')
            + path(f"M{fmt(x)},{fmt(y)} L{fmt(rib[0])},{fmt(rib[1])}", 'stroke="#d4e09a" stroke-width="0.45" opacity="0.8"'))


def span(id_, stops, x1, y1, x2, y2):
    """A gradient fixed in the picture's own units, so one light runs across several pieces."""
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{id_}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" y1="{fmt(y1)}" '
            f'x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>\n')


def round_down(id_, colours):
    """Top-to-bottom shading of a round body lying along x (a pen, a wire), lit from above."""
    light, mid, dark = colours
    return linear(id_, [(0, mid), (0.25, light), (0.6, mid), (1, dark)])


# --- jewels and valuables -----------------------------------------------------------


def necklace():
    """A strand of pearls hung from its gold clasp, closing at it, a gold pendant set with a
    green stone at the foot of the loop."""
    defs = ball("p", ("#ffffff", "#eee6d8", "#9c9282"), 0.35, 0.3) + lit("g", BRASS3)
    defs += ball("e", ("#b8f0c8", "#2f8a52", "#0c3a20"))

    def strand(t):  # a loop pinched to a point at the clasp, rounded at the foot
        return 16 + 18.6 * math.sin(t) * math.sin(t / 2) ** 2.2, 13.6 - 11.6 * math.cos(t)

    line = [strand(2 * math.pi * k / 200) for k in range(201)]
    body = path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in line), f'fill="none" stroke="{BRASS}" stroke-width="0.6"')
    run = [0.0]
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        run.append(run[-1] + math.hypot(x1 - x0, y1 - y0))
    gap = 4.2  # strand left bare either side of the clasp
    count = 16
    for k in range(count):
        s = gap + (run[-1] - 2 * gap) * k / (count - 1)
        i = min(range(len(run)), key=lambda j: abs(run[j] - s))
        body += circle(*line[i], 1.95, 'fill="url(#p)" stroke="#7d7466" stroke-width="0.25"')
    body += rrect(14.4, 1.6, 3.2, 2.4, 0.7, f'fill="url(#g)" stroke="{BRASS_DEEP}" stroke-width="0.35"')  # the clasp
    body += path("M16,25.4 L18.4,27.6 L16,31.6 L13.6,27.6 Z", f'fill="url(#g)" stroke="{BRASS_DEEP}" stroke-width="0.4"')
    body += ellipse(16, 28.2, 1.2, 1.7, 'fill="url(#e)"')
    return svg(S, S, body, defs)


def ruby():
    """A cut ruby: the table above, the crown's facets, the pavilion down to its point."""
    defs = linear("t", [(0, "#ff9a9a"), (1, "#d0202c")], x2=1, y2=1)
    body = ""
    girdle, crown, point = 14, 8, (16, 29)
    facets = [  # (points, colour): the light falls on the upper-left facets
        ("4,14 9,8 11.5,14", "#e0303a"),
        ("9,8 16,8 11.5,14", "#ff6b6b"),
        ("16,8 23,8 20.5,14", "#c81e2a"),
        ("23,8 28,14 20.5,14", "#9a0f1c"),
        ("11.5,14 16,8 20.5,14", "url(#t)"),
        ("4,14 11.5,14 16,29", "#b81826"),
        ("11.5,14 20.5,14 16,29", "#d62534"),
        ("20.5,14 28,14 16,29", "#6e0812"),
    ]
    for pts, colour in facets:
        body += f'<polygon points="{pts}" fill="{colour}" stroke="#4a0610" stroke-width="0.35" stroke-linejoin="round"/>\n'
    body += shine(f"M5.2,{girdle - 0.6} L9.4,{crown + 0.8} L15,{crown + 0.8}", 0.7, 0.7)
    body += path("M12.5,10.5 l1.2,-1.2 l1.2,1.2 l-1.2,1.2z", 'fill="#ffffff" opacity="0.85"')
    return svg(S, S, body, defs)


# Gilt tones (light, mid, dark) of a bevelled facet, from turned away from the light to facing it.
GILT_FACETS = [
    ("#a8741e", "#85561a", "#5a380a"),
    (GILT[1], "#b07a22", GILT[2]),
    ("#f3cf6e", GILT[1], "#a8741e"),
    ("#fffbe0", GILT[0], "#e8b84a"),
]


def star():
    """The Christmas star that crowns the tree: five slender gilt points, each bevelled to a
    ridge and lit on its upper-left facets, fine gilt rays between them, a row of pricked
    dots down each point, and the coiled wire stem that slips over the tree's top."""
    cx, cy, outer, inner = 16, 14, 13.2, 6.5
    tips = [polar(cx, cy, outer, -90 + 72 * k) for k in range(5)]
    notches = [polar(cx, cy, inner, -54 + 72 * k) for k in range(5)]
    outline = " ".join(f"{fmt(x)},{fmt(y)}" for pair in zip(tips, notches) for x, y in pair)
    defs = round_down("w", GILT)
    body = ""
    stem = "M16,19 V30.6"
    body += path(stem, 'stroke="#4a300c" stroke-width="2.2" stroke-linecap="round"')
    body += path(stem, 'stroke="url(#w)" stroke-width="1.2" stroke-linecap="round"')
    coil = "".join(f"M14.4,{fmt(y)} Q16,{fmt(y + 1.4)} 17.6,{fmt(y)}" for y in (23.4, 25.2, 27, 28.8))
    body += path(coil, 'fill="none" stroke="#4a300c" stroke-width="1.1" stroke-linecap="round"')
    body += path(coil, 'fill="none" stroke="#f3cf6e" stroke-width="0.5" stroke-linecap="round"')  # the wire's coils
    for k in range(5):  # the fine rays between the points
        x, y = polar(cx, cy, outer * 0.78, -54 + 72 * k)
        if k == 2:
            continue  # the stem stands where the lowest ray would
        body += path(f"M{fmt(cx)},{fmt(cy)} L{fmt(x)},{fmt(y)}", 'stroke="#6a420c" stroke-width="1.3" stroke-linecap="round"')
        body += path(f"M{fmt(cx)},{fmt(cy)} L{fmt(x)},{fmt(y)}", 'stroke="#f3cf6e" stroke-width="0.55" stroke-linecap="round"')
    body += f'<polygon points="{outline}" fill="{BRASS_DEEP}" stroke="#4a300c" stroke-width="1" stroke-linejoin="round"/>\n'
    for k, tip in enumerate(tips):
        for side, notch in enumerate((notches[k - 1], notches[k])):
            # the facet leans out across its edge: how far that faces the upper-left light
            mx, my = (tip[0] + notch[0]) / 2 - cx, (tip[1] + notch[1]) / 2 - cy
            facing = (-0.6 * mx - 0.8 * my) / math.hypot(mx, my)
            light, mid, dark = GILT_FACETS[min(3, int((facing + 1) * 2))]
            fid = f"f{k}{side}"
            defs += linear(fid, [(0, light), (0.5, mid), (1, dark)], x2=1, y2=1)
            pts = f"{fmt(cx)},{fmt(cy)} {fmt(tip[0])},{fmt(tip[1])} {fmt(notch[0])},{fmt(notch[1])}"
            body += f'<polygon points="{pts}" fill="url(#{fid})" stroke="#7a4e0e" stroke-width="0.3" stroke-linejoin="round"/>\n'
        for t in (0.4, 0.6, 0.8):  # the pricked dots down the point's ridge
            x, y = cx + (tip[0] - cx) * t, cy + (tip[1] - cy) * t
            body += circle(x, y, 0.32, 'fill="#5a380a" opacity="0.7"')
    body += circle(cx, cy, 1.1, 'fill="#fff6c0" stroke="#7a4e0e" stroke-width="0.3"')
    body += shine(f"M{fmt(cx - 0.4)},{fmt(tips[0][1] + 1.4)} L{fmt(cx - 0.4)},{fmt(cy - 2.4)}", 0.5, 0.8)
    body += circle(cx - 0.5, tips[0][1] + 1.8, 0.45, 'fill="#ffffff" opacity="0.9"')
    return svg(S, S, body, defs)


def pocket_watch():
    """A gold pocket watch on its chain: white enamel dial, hands at ten past ten."""
    defs = lit("g", BRASS3) + radial("d", [(0, "#fffdf5"), (0.8, "#efe6cf"), (1, "#c8b88f")], cx=0.4, cy=0.35)
    body = path("M16,6 C10,3 5,6 4,12 C3.4,15 4,18 3,21", 'fill="none" stroke="#b08a3e" stroke-width="1.1" stroke-dasharray="1.3 0.6"')
    body += circle(16, 4.2, 2.2, 'fill="none" stroke="url(#g)" stroke-width="1.2"')
    body += rrect(14.6, 5.6, 2.8, 3, 0.8, 'fill="url(#g)"')
    body += circle(17, 18.5, 11, 'fill="url(#g)" stroke="#5c3f14" stroke-width="0.5"')
    body += circle(17, 18.5, 8.6, 'fill="url(#d)" stroke="#8a6a2a" stroke-width="0.5"')
    for k in range(12):
        x0, y0 = polar(17, 18.5, 7.4, k * 30)
        x1, y1 = polar(17, 18.5, 8.2 if k % 3 else 6.4, k * 30)
        body += path(f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}", f'stroke="{INK}" stroke-width="{0.9 if k % 3 == 0 else 0.5}"')
    hx, hy = polar(17, 18.5, 4.4, -150)
    mx, my = polar(17, 18.5, 6.2, -30)
    body += path(f"M17,18.5 L{fmt(hx)},{fmt(hy)} M17,18.5 L{fmt(mx)},{fmt(my)}", f'stroke="{INK}" stroke-width="0.9" stroke-linecap="round"')
    body += circle(17, 18.5, 0.8, f'fill="{INK}"')
    body += shine("M9,14 A9.8,9.8 0 0 1 14,9.2", 0.9, 0.7)
    return svg(S, S, body, defs)


def eyeglasses():
    """Round gold-wire spectacles with their arms folded back."""
    defs = radial("l", [(0, "#ffffff", 0.7), (0.6, "#dfe9ee", 0.35), (1, "#9fb4bf", 0.5)], cx=0.35, cy=0.3)
    body = path("M3,13 C2,9 3.5,7 6,7.5 M29,13 C30,9 28.5,7 26,7.5", 'fill="none" stroke="#8a6a2a" stroke-width="1.1" stroke-linecap="round"')
    for cx in (9, 23):
        body += circle(cx, 17, 6.2, 'fill="url(#l)" stroke="#b08a3e" stroke-width="1.6"')
        body += circle(cx, 17, 6.2, 'fill="none" stroke="#fff3c9" stroke-width="0.4" stroke-dasharray="6 40" stroke-dashoffset="-20"')
        body += path(f"M{cx - 3.2},{15.8} Q{cx - 2},{12.6} {cx + 0.6},{12.8}", 'fill="none" stroke="#ffffff" stroke-width="0.9" stroke-linecap="round" opacity="0.8"')
    body += path("M15.2,15.6 Q16,13.4 16.8,15.6", 'fill="none" stroke="#b08a3e" stroke-width="1.4"')
    body += path("M2.8,15 L3.4,11 M29.2,15 L28.6,11", 'stroke="#b08a3e" stroke-width="1.4" stroke-linecap="round"')
    return svg(S, S, body, defs)


def locket():
    """An oval gold locket hung on its fine chain: the lid engraved with a flower inside a
    chased border, the hinge's knuckles at its side, the seam of its two halves showing."""
    defs = lit("g", GILT, mid_at=0.5) + ball("f", ("#fff6c0", "#e0b04a", "#8a5a12"), 0.35, 0.28)
    defs += round_down("c", GILT)
    gold = 'stroke="#5a380a" stroke-width="0.5" stroke-linejoin="round"'
    cx, cy, rx, ry = 16, 20.2, 7.4, 9
    body = ""
    for side in (-1, 1):  # the chain, rising from the bail to either side, in small plain links
        knots = [(16, 11), (16 + side * 3.2, 6.8), (16 + side * 7.6, 3.2), (16 + side * 12.6, 1.2)]
        line = curve_through(knots, 9)
        for i in range(1, len(line) - 1, 2):
            (ax, ay), (bx, by) = line[i - 1], line[i + 1]
            turn = f'transform="rotate({fmt(math.degrees(math.atan2(by - ay, bx - ax)))} {fmt(line[i][0])} {fmt(line[i][1])})"'
            body += ellipse(*line[i], 0.95, 0.55, f'fill="none" stroke="#5a380a" stroke-width="0.85" {turn}')
            body += ellipse(*line[i], 0.95, 0.55, f'fill="none" stroke="#f0c860" stroke-width="0.35" {turn}')
    body += ellipse(16, 11.6, 1.5, 1.3, f'fill="none" stroke="#5a380a" stroke-width="1.3"')  # the bail
    body += ellipse(16, 11.6, 1.5, 1.3, 'fill="none" stroke="#e8b84a" stroke-width="0.6"')
    body += ellipse(cx + 0.5, cy + 0.5, rx, ry, f'fill="#8a5a12" {gold}')  # the back half, its edge below the lid
    body += ellipse(cx, cy, rx, ry, f'fill="url(#f)" {gold}')  # the lid
    body += ellipse(cx, cy, rx - 1.4, ry - 1.5, 'fill="none" stroke="#7a4e0e" stroke-width="0.45" stroke-dasharray="0.5 0.45" opacity="0.8"')
    etch = 'fill="none" stroke="#6a420c" stroke-width="0.45" stroke-linecap="round" opacity="0.85"'
    for k in range(5):  # the engraved flower: five petals round a boss, two leaves on the stem
        px, py = polar(cx, cy - 0.8, 2.2, -90 + 72 * k)
        body += ellipse(px, py, 1.2, 0.75, f'{etch} transform="rotate({fmt(72 * k)} {fmt(px)} {fmt(py)})"')
    body += circle(cx, cy - 0.8, 0.7, etch)
    body += path(f"M{cx},{fmt(cy + 1.6)} Q{fmt(cx + 0.6)},{fmt(cy + 4)} {cx},{fmt(cy + 6)} "
                 f"M{fmt(cx + 0.2)},{fmt(cy + 3.6)} q2,-1 2.6,0.2 M{fmt(cx + 0.2)},{fmt(cy + 4.4)} q-2,-1 -2.6,0.2", etch)
    for y in (-4.6, -1.2, 2.2):  # the hinge's knuckles at the left edge
        body += rrect(cx - rx - 0.9, cy + y, 1.8, 2.6, 0.8, f'fill="url(#g)" {gold}')
    body += path(f"M{fmt(cx - 4.4)},{fmt(cy - 6.6)} Q{fmt(cx - 6)},{fmt(cy - 4)} {fmt(cx - 6)},{fmt(cy - 0.8)}",
                 'fill="none" stroke="#ffffff" stroke-width="0.8" stroke-linecap="round" opacity="0.7"')
    body += ellipse(cx - 2.6, cy - 5.6, 1.3, 0.7, 'fill="#ffffff" opacity="0.7" transform="rotate(-30 13.4 14.6)"')
    return svg(S, S, body, defs)


def goldbar():
    """A bullion ingot seen from above at three-quarters: a trapezoid prism whose top is smaller
    than its foot, the front slope, the right end and the top each a tone of bright gold, the
    assay stamp struck in the top, sharp light along the edges."""
    length, depth, height = 23, 10, 6.8
    inset_x, inset_z = 2.9, 2.3  # how far the top stands in from the foot: the casting's draft

    def at(x, z, h):  # length x, depth z (drawn going up and right) and height h
        return 1.8 + x + 0.5 * z, 25.8 - h - 0.95 * z

    def pt(x, z, h):
        sx, sy = at(x, z, h)
        return f"{fmt(sx)},{fmt(sy)}"

    def face(*corners):
        return "M" + " L".join(pt(*c) for c in corners) + " Z"

    x0, x1, z0, z1 = inset_x, length - inset_x, inset_z, depth - inset_z  # the top's corners
    defs = linear("t", [(0, "#fff8d0"), (0.35, "#ffe070"), (1, "#f0b830")], x2=1, y2=1)
    defs += linear("f", [(0, "#f8c846"), (0.6, "#e09a1e"), (1, "#b87010")])
    defs += linear("e", [(0, "#c88418"), (1, "#8a5006")], x2=0.6, y2=1)
    edge = 'stroke="#4a2a04" stroke-width="0.55" stroke-linejoin="round"'
    body = path(face((0, 0, 0), (length, 0, 0), (x1, z0, height), (x0, z0, height)), f'fill="url(#f)" {edge}')
    body += path(face((length, 0, 0), (length, depth, 0), (x1, z1, height), (x1, z0, height)), f'fill="url(#e)" {edge}')
    body += path(face((x0, z0, height), (x1, z0, height), (x1, z1, height), (x0, z1, height)), f'fill="url(#t)" {edge}')
    # The assay stamp: a sunk rectangle, its far wall in shade, its near lip catching the light.
    sx0, sx1, sz0, sz1 = x0 + 2.4, x1 - 2.4, z0 + 1.1, z1 - 1.1
    body += path(face((sx0, sz0, height), (sx1, sz0, height), (sx1, sz1, height), (sx0, sz1, height)),
                 'fill="#e8aa2a" stroke="#7a4606" stroke-width="0.6" stroke-linejoin="round"')
    body += path(f"M{pt(sx0, sz0, height)} L{pt(sx1, sz0, height)}", 'stroke="#fff8d8" stroke-width="0.5"')
    for k in range(4):  # the struck figures of its fineness
        x = sx0 + 1.6 + k * (sx1 - sx0 - 3.2) / 3
        body += path(f"M{pt(x, sz0 + 1, height)} L{pt(x, sz1 - 1, height)}", 'stroke="#7a4606" stroke-width="0.6" stroke-linecap="round"')
    # Sharp light: the top's front and left edges, the front's foot, a glint on the near corner.
    body += shine(f"M{pt(x1 - 0.3, z0, height)} L{pt(x0, z0, height)} L{pt(x0, z1 - 0.3, height)}", 0.75, 0.95)
    body += shine(f"M{pt(0.6, 0, 0.3)} L{pt(x0 - 0.1, z0 - 0.1, height - 0.3)}", 0.6, 0.85)
    body += shine(f"M{pt(length - 0.3, 0.3, 0.1)} L{pt(x1 + 0.1, z0 + 0.2, height - 0.3)}", 0.45, 0.6)
    gx, gy = at(x0, z0, height)
    body += path(f"M{fmt(gx - 2)},{fmt(gy)} L{fmt(gx + 2)},{fmt(gy)} M{fmt(gx)},{fmt(gy - 2)} L{fmt(gx)},{fmt(gy + 2)}",
                 'stroke="#ffffff" stroke-width="0.5" stroke-linecap="round" opacity="0.95"')
    body += circle(gx, gy, 0.55, 'fill="#ffffff"')
    return svg(S, S, body, defs)


def rrect_d(x, y, w, h, r):
    """A rounded rectangle as path data, to cut a hole in a shape (fill-rule evenodd)."""
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")


def rrect_d(x, y, w, h, r):
    """A rounded rectangle as path data, to cut a hole in a shape (fill-rule evenodd)."""
    return (f"M{fmt(x + r)},{fmt(y)} H{fmt(x + w - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w)},{fmt(y + r)} "
            f"V{fmt(y + h - r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + w - r)},{fmt(y + h)} H{fmt(x + r)} "
            f"A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x)},{fmt(y + h - r)} V{fmt(y + r)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x + r)},{fmt(y)} Z")


def buckle():
    """A brass belt buckle fastened on its strap: the frame, its prong pivoted on the left bar
    and laid across to the right one, the brown leather running through it, a keeper loop and
    two punched holes beyond, the strap's end rounded."""
    defs = lit("b", GILT, mid_at=0.5) + round_down("p", GILT)
    defs += round_down("l", ("#b0703e", "#7a4424", "#3a1e0c"))
    defs += round_down("k", ("#8e5430", "#5e3218", "#2e1608"))
    leather = 'stroke="#2e1608" stroke-width="0.45" stroke-linejoin="round"'
    brass = f'stroke="#4a300c" stroke-width="0.45" stroke-linejoin="round"'
    body = rrect(0.6, 10.6, 8, 10.8, 0, f'fill="url(#l)" {leather}')  # the strap sewn to the buckle
    body += path("M7,10.6 H27 Q31.4,10.6 31.4,16 Q31.4,21.4 27,21.4 H7 Z", f'fill="url(#l)" {leather}')  # its free end
    stitch = 'fill="none" stroke="#e3c47c" stroke-width="0.35" stroke-dasharray="0.9 0.7" opacity="0.75"'
    body += path("M1,12 H4.6 M1,20 H4.6 M22.4,12 H27 Q30.1,12 30.1,16 Q30.1,20 27,20 H22.4", stitch)
    for x in (24.2, 27.6):  # the punched holes
        body += ellipse(x, 16, 0.8, 1, 'fill="#1a0c04"')
        body += path(f"M{fmt(x - 0.7)},16.6 Q{fmt(x)},17.4 {fmt(x + 0.7)},16.6", 'fill="none" stroke="#b0703e" stroke-width="0.3"')
    body += rrect(19.6, 9.6, 2.8, 12.8, 0.8, f'fill="url(#k)" {leather}')  # the keeper loop
    frame = rrect_d(3.4, 4.6, 15.8, 22.8, 3.4) + " " + rrect_d(6.2, 7.4, 10.2, 17.2, 1.6)
    body += path(frame, f'fill="url(#b)" fill-rule="evenodd" {brass}')
    body += shine("M4.8,21.4 V8.4 Q4.8,6 7.2,6 H15", 0.6, 0.75)
    body += path("M5.2,16.2 H18.4 L20.4,16.7 L18.4,17.3 H5.2 Z", 'fill="#2e1608" opacity="0.45"')  # its shadow
    body += path("M4.6,14.6 H18 Q20.6,15 20.9,15.6 Q20.6,16.2 18,16.6 H4.6 Z", f'fill="url(#p)" {brass}')  # the prong
    body += circle(5, 15.6, 1.3, f'fill="url(#p)" {brass}')  # where it turns on the bar
    body += circle(4.6, 15.2, 0.4, 'fill="#ffffff" opacity="0.8"')
    return svg(S, S, body, defs)


def redorb():
    """A red glass orb on a small wooden stand, a bright gleam on its upper left."""
    defs = radial("r", [(0, "#ffd0c8"), (0.25, "#ff4a3a"), (0.75, "#a8100e"), (1, "#4a0404")], cx=0.35, cy=0.3, r=0.75)
    body = path("M8,26 H24 L26,30 H6Z", 'fill="#7a4a1c"')
    body += circle(16, 15, 12, 'fill="url(#r)"')
    body += ellipse(11.5, 9.5, 3.5, 2.2, 'fill="#ffffff" opacity="0.55" transform="rotate(-30 11.5 9.5)"')
    body += path("M9,21 Q16,26 23,21", 'fill="none" stroke="#ff8a7a" stroke-width="0.8" opacity="0.6"')
    return svg(S, S, body, defs)


def piggybank():
    """A pink china piggy bank with its coin slot, a gold coin dropping in."""
    defs = radial("p", [(0, "#ffd6e0"), (0.6, "#f39ab2"), (1, "#c0587a")], cx=0.4, cy=0.35, r=0.75)
    body = path("M9,26 V29.5 H12.5 V26 M20,26 V29.5 H23.5 V26", 'fill="#d97a98"')  # legs
    body += ellipse(16, 18, 12, 9, 'fill="url(#p)"')
    body += path("M9,11 L8,6 L13,9.5Z", 'fill="#e88aa6"')  # ear
    body += ellipse(4.5, 19, 2.6, 3, 'fill="#f6aac0" stroke="#c0587a" stroke-width="0.6"')  # snout
    for y in (18.3, 19.9):
        body += circle(3.8, y, 0.5, 'fill="#8a2a4a"')
    body += circle(9, 15.5, 1, 'fill="#3a1020"')
    body += rrect(14, 9.6, 6, 1.4, 0.7, 'fill="#8a2a4a"')
    body += path("M28,16 Q31,15 30,12.5", 'fill="none" stroke="#d97a98" stroke-width="1.2"')  # tail
    body += circle(17, 6, 3, 'fill="#f2c232" stroke="#b8860e" stroke-width="0.6"')
    return svg(S, S, body, defs)


def trophy():
    """A silver two-handled loving cup on a turned ebony plinth: a deep bowl narrowing to its
    stem and foot, the handles looping out from the rim, lit along its left side."""
    silver = ("#f6f3ec", "#b9b4aa", "#57524a")
    defs = across("s", silver) + lit("h", silver) + across("w", ("#6a4630", "#3a2214", "#140a04"))
    defs += linear("in", [(0, "#5a554c"), (1, "#c8c2b6")], x2=0, y2=1)
    edge = 'stroke="#3a362e" stroke-width="0.45" stroke-linejoin="round"'
    body = ""
    for side in (-1, 1):  # the handles, behind the bowl where they meet it
        x = 16 + side * 8.4
        loop = (f"M{fmt(x)},6.6 C{fmt(x + side * 6.4)},5.8 {fmt(x + side * 6.8)},12.6 {fmt(16 + side * 5.6)},16 "
                f"L{fmt(16 + side * 5)},14.6 C{fmt(x + side * 4.2)},12 {fmt(x + side * 4.4)},8.4 {fmt(x)},8.8 Z")
        body += path(loop, f'fill="url(#h)" {edge}')
    body += path("M11.6,22.6 H20.4 L22.4,25.2 H9.6 Z", f'fill="url(#w)" {edge}')  # the turned plinth
    body += rrect(7.4, 25, 17.2, 4.6, 1, f'fill="url(#w)" {edge}')
    body += path("M8,26.2 H24", 'stroke="#8a6448" stroke-width="0.45" opacity="0.7"')
    body += path("M12,22.8 C13.4,21.6 14.6,21 14.8,19.6 H17.2 C17.4,21 18.6,21.6 20,22.8 Z", f'fill="url(#s)" {edge}')  # the foot
    body += rrect(14.4, 17.6, 3.2, 2.2, 0.6, f'fill="url(#s)" {edge}')  # the knop on the stem
    body += path("M7.4,4.6 C7.4,11 9.6,15.6 13.4,17 C14.6,17.5 17.4,17.5 18.6,17 C22.4,15.6 24.6,11 24.6,4.6 Z", f'fill="url(#s)" {edge}')
    body += ellipse(16, 4.6, 8.6, 1.7, f'fill="url(#in)" {edge}')
    body += path("M8.2,8.6 C11,9.8 21,9.8 23.8,8.6", 'fill="none" stroke="#7a756a" stroke-width="0.5" opacity="0.8"')  # a chased band
    body += shine("M9.6,6.8 C9.8,10.6 11,13.6 13,15.4", 0.9, 0.75)
    body += circle(10.4, 7.6, 0.55, 'fill="#ffffff" opacity="0.9"')
    return svg(S, S, body, defs)


def crown():
    """A jewelled gilt coronet: a band set with a ruby and green stones, pearl-tipped points
    round a crimson velvet cap, lit from the upper left."""
    gilt = ("#f2dc98", "#c29440", "#6a4410")
    defs = span("g", [(0, gilt[0]), (0.45, gilt[1]), (1, gilt[2])], 3, 14, 27, 28)
    defs += ball("v", ("#c0505a", "#7a1a26", "#2e0a0e"), 0.35, 0.25) + ball("p", ("#ffffff", "#ece4d4", "#968c7c"))
    defs += ball("r", ("#f0a098", "#a01e26", "#3e0608")) + ball("e", ("#a8e0b0", "#2e7a48", "#0c3018"))
    edge = 'stroke="#4a300a" stroke-width="0.45" stroke-linejoin="round"'
    body = path("M5.6,20 C5.4,14.6 9.6,12.2 16,12 C22.4,12.2 26.6,14.6 26.4,20 Z", f'fill="url(#v)" stroke="#2a080c" stroke-width="0.45"')  # the cap
    # the points round the band, tallest at the front, each with a pearl
    points = [(3.8, 11.6), (9.6, 8), (16, 6), (22.4, 8), (28.2, 11.6)]
    rim = "M3.4,21.4"
    for (x, y), nxt in zip(points, points[1:] + [None]):
        rim += f" L{fmt(x)},{fmt(y + 1.6)}"
        if nxt:
            mx = (x + nxt[0]) / 2
            rim += f" Q{fmt(mx)},{fmt(max(y, nxt[1]) + 15)} {fmt(nxt[0])},{fmt(nxt[1] + 1.6)}"
    rim += " L28.6,21.4 Z"
    body += path(rim, f'fill="url(#g)" {edge}')
    body += path("M3.2,20 C8,22.4 24,22.4 28.8,20 L28.6,26.4 C24,28.6 8,28.6 3.4,26.4 Z", f'fill="url(#g)" {edge}')  # the band
    body += path("M3.6,21.4 C8,23.6 24,23.6 28.4,21.4 M3.6,25.2 C8,27.4 24,27.4 28.4,25.2", 'fill="none" stroke="#fff2c0" stroke-width="0.45" opacity="0.7"')
    for x, y in points:
        body += circle(x, y, 1.35, 'fill="url(#p)" stroke="#7a7060" stroke-width="0.3"')
    body += ellipse(16, 24.6, 2, 1.8, 'fill="url(#r)" stroke="#4a300a" stroke-width="0.4"')
    for x in (9.2, 22.8):
        body += ellipse(x, 24.1, 1.5, 1.4, 'fill="url(#e)" stroke="#4a300a" stroke-width="0.35"')
    for x in (5.6, 12.6, 19.4, 26.4):
        body += circle(x, 23.8 + (0.2 if x in (12.6, 19.4) else -0.4), 0.75, 'fill="url(#p)"')
    body += shine("M8.4,16 C9.4,14.2 11.4,13.2 13.4,12.9", 0.6, 0.3)
    return svg(S, S, body, defs)


# Mother-of-pearl from its bright heart through lilac and a cool blue to the shadowed rim.
NACRE = [(0, "#f8f2ea"), (0.3, "#e2d4e4"), (0.55, "#c4d6dc"), (0.8, "#a49cb0"), (1, "#6e6474")]


def oyster_valve(cx, cy, rx, ry, lobes, rim_id, nacre_id, lip):
    """One valve of an oyster: a rough scalloped rim of shell round its hollow of nacre."""
    edge = 'stroke="#2e241c" stroke-width="0.5" stroke-linejoin="round"'
    v = path(scalloped_oval(cx, cy, rx, ry, lobes, 1.1), f'fill="url(#{rim_id})" {edge}')
    v += path(scalloped_oval(cx, cy - 0.3, rx - 1.7, ry - 1.5, lobes, 0.4), 'fill="#5a4a3c" opacity="0.6"')  # the lip's rough layers
    v += ellipse(cx, cy - lip, rx - 2.6, ry - 2.4, f'fill="url(#{nacre_id})" stroke="#6a5e62" stroke-width="0.35"')
    return v


def pearl_oyster():
    """An oyster lying open: its two rough grey-brown valves, the nacre inside shading from
    cream through lilac and a cool blue, a round pearl in the lower one catching the light."""
    defs = lit("o", ("#a89684", "#6e5c4a", "#33281e")) + lit("u", ("#9a8a78", "#5e4e3e", "#2a2018"))
    defs += radial("n", NACRE, cx=0.4, cy=0.38, r=0.7) + radial("m", NACRE, cx=0.45, cy=0.6, r=0.75)
    defs += ball("p", ("#ffffff", "#f2ece2", "#9a9286"), 0.36, 0.3)
    upper = oyster_valve(0, 0, 10.6, 7.2, 8, "u", "m", -0.4)  # the upper valve, lifted back on its hinge
    growth = "M-5,-1 Q0,-3.6 5,-1 M-3.4,1.6 Q0,-0.4 3.4,1.6"
    upper += path(growth, 'fill="none" stroke="#ffffff" stroke-width="0.45" opacity="0.4"')
    body = group("translate(18.4 9.6) rotate(-16)", upper)
    body += group("translate(15.2 21.8) rotate(5)", oyster_valve(0, 0, 13, 7.2, 10, "o", "n", 0.6))  # the lower valve, cupped towards us
    body += ellipse(15.8, 23, 5, 1.5, 'fill="#6a5e70" opacity="0.35"')  # the pearl's shadow in the hollow
    body += circle(15.4, 20, 3.8, 'fill="url(#p)" stroke="#6e665c" stroke-width="0.4"')
    body += circle(14.1, 18.7, 1.05, 'fill="#ffffff" opacity="0.9"')
    body += shine("M4.4,20.4 C5.4,17.8 8,16.4 11,15.9", 0.6, 0.5)
    return svg(S, S, body, defs)


# --- weapons and bones ----------------------------------------------------------------


def sword_shape(blade_id, hilt_id, grip="#3b2417"):
    """A straight sword pointing up, centred on x 16, from its point at y 1 to the pommel at 31."""
    body = path("M16,1 L18.3,5 L18.3,21 L13.7,21 L13.7,5 Z", f'fill="url(#{blade_id})" stroke="#3a4148" stroke-width="0.4"')
    body += path("M16,3 V20.5", 'stroke="#ffffff" stroke-width="0.5" opacity="0.7"')
    body += path("M8,21.4 Q16,23.6 24,21.4 L24,23 Q16,25 8,23 Z", f'fill="url(#{hilt_id})" stroke="#5c3f14" stroke-width="0.4"')
    body += circle(8, 22.2, 1.2, f'fill="url(#{hilt_id})"') + circle(24, 22.2, 1.2, f'fill="url(#{hilt_id})"')
    body += rrect(14.8, 23.6, 2.4, 5.2, 0.8, f'fill="{grip}"')
    body += path("M14.8,25 L17.2,24.6 M14.8,26.6 L17.2,26.2 M14.8,28 L17.2,27.6", 'stroke="#c89b48" stroke-width="0.4"')
    body += circle(16, 29.8, 1.7, f'fill="url(#{hilt_id})" stroke="#5c3f14" stroke-width="0.3"')
    return body


def sword():
    """A long straight sword with a brass cross-guard, lying on the slant."""
    defs = across("b", STEEL) + lit("h", BRASS3)
    return svg(S, S, group("rotate(40 16 16) translate(16 0) scale(1.3 1.04) translate(-16 0)", sword_shape("b", "h")), defs)


def shieldsword():
    """A sword crossed behind an oxblood heater shield with a brass rim and boss."""
    defs = across("b", STEEL) + lit("h", BRASS3)
    defs += linear("s", [(0, OXBLOOD_LIGHT), (0.55, OXBLOOD), (1, OXBLOOD_DEEP)], x2=0.6, y2=1)
    body = group("rotate(-45 16 16) translate(16 16) scale(1.12) translate(-16 -16)", sword_shape("b", "h"))
    shield = "M7,6 Q16,3.4 25,6 L25,15 Q25,24 16,29 Q7,24 7,15 Z"
    face = path(shield, 'fill="url(#s)" stroke="url(#h)" stroke-width="1.8" stroke-linejoin="round"')
    face += path("M16,6.5 V26 M9,14 H23", 'stroke="#e3c47c" stroke-width="1.1" opacity="0.85"')
    face += circle(16, 14, 2.3, 'fill="url(#h)" stroke="#5c3f14" stroke-width="0.4"')
    face += shine("M8.6,14 V7.4 Q12,6.2 15,5.9", 0.7, 0.5)
    body += group("translate(16 17) scale(0.7) translate(-16 -16)", face)
    return svg(S, S, body, defs)


def shield():
    """A heraldic heater shield: quartered in oxblood and old gold, painted on planks whose grain
    shows through, bound in an iron rim set with rivets, bellied so the light rounds it."""
    outline = "M4.6,3.8 Q16,1.2 27.4,3.8 L27.4,14 Q27.4,24 16,30.4 Q4.6,24 4.6,14 Z"
    defs = f'<clipPath id="c"><path d="{outline}"/></clipPath>\n'
    defs += lit("r", (OXBLOOD_LIGHT, OXBLOOD, OXBLOOD_DEEP)) + lit("o", ("#e8c47a", "#b48a3e", "#6a4a18"))
    defs += lit("i", ("#c8ccce", "#6e757a", "#2a2e32"))
    bulge = [(0, "#ffffff", 0.22), (0.45, "#ffffff", 0), (0.8, "#000000", 0.1), (1, "#000000", 0.4)]
    defs += radial("b", bulge, cx=0.36, cy=0.3, r=0.8)
    face = rrect(0, 0, 16, 16.6, 0, 'fill="url(#r)"') + rrect(16, 0, 16, 16.6, 0, 'fill="url(#o)"')
    face += rrect(0, 16.6, 16, 16, 0, 'fill="url(#o)"') + rrect(16, 16.6, 16, 16, 0, 'fill="url(#r)"')
    grain = " ".join(f"M{fmt(x)},0 C{fmt(x + 0.8)},10 {fmt(x - 0.8)},20 {fmt(x + 0.4)},32" for x in (7.2, 10.4, 21.6, 24.8))
    face += path(grain, 'fill="none" stroke="#2a1408" stroke-width="0.35" opacity="0.3"')
    face += path("M12.8,0 V32 M19.2,0 V32", 'stroke="#2a1408" stroke-width="0.5" opacity="0.35"')  # the joins of the planks
    face += path("M16,0 V32 M0,16.6 H32", 'stroke="#3a220c" stroke-width="0.7" opacity="0.8"')  # where the quarters meet
    face += path(outline, 'fill="url(#b)"')
    body = f'<g clip-path="url(#c)">\n{face}</g>\n'
    body += path(outline, 'fill="none" stroke="#1e2124" stroke-width="2.6" stroke-linejoin="round"')
    body += path(outline, 'fill="none" stroke="url(#i)" stroke-width="1.7" stroke-linejoin="round"')
    body += shine("M5.4,12.6 V5 Q11,3.2 15,2.9", 0.5, 0.7)
    for x, y in ((6.8, 4.8), (16, 3.2), (25.2, 4.8), (5.6, 14.6), (26.4, 14.6), (8.6, 23.6), (23.4, 23.6), (16, 28.6)):
        body += circle(x, y, 0.6, 'fill="#d6dadc" stroke="#2a2e32" stroke-width="0.3"')  # the rim's rivets
    return svg(S, S, group("translate(16 16.2) scale(0.92) translate(-16 -16)", body), defs)


def skull_shape(cx, cy, s, fill):
    """A skull seen from the front, about 2s wide, centred at (cx, cy)."""
    d = (f"M{fmt(cx - s)},{fmt(cy)} C{fmt(cx - s)},{fmt(cy - s * 1.25)} {fmt(cx + s)},{fmt(cy - s * 1.25)} {fmt(cx + s)},{fmt(cy)} "
         f"C{fmt(cx + s)},{fmt(cy + s * 0.45)} {fmt(cx + s * 0.6)},{fmt(cy + s * 0.6)} {fmt(cx + s * 0.55)},{fmt(cy + s * 0.9)} "
         f"L{fmt(cx - s * 0.55)},{fmt(cy + s * 0.9)} C{fmt(cx - s * 0.6)},{fmt(cy + s * 0.6)} {fmt(cx - s)},{fmt(cy + s * 0.45)} {fmt(cx - s)},{fmt(cy)} Z")
    body = path(d, f'fill="{fill}" stroke="#6e6048" stroke-width="0.45"')
    hole = 'fill="#2a2018"'
    body += ellipse(cx - s * 0.42, cy + s * 0.05, s * 0.3, s * 0.34, hole)
    body += ellipse(cx + s * 0.42, cy + s * 0.05, s * 0.3, s * 0.34, hole)
    body += path(f"M{fmt(cx)},{fmt(cy + s * 0.35)} l{fmt(-s * 0.14)},{fmt(s * 0.3)} h{fmt(s * 0.28)} z", hole)
    teeth = " ".join(f"M{fmt(cx + s * (k * 0.18 - 0.36))},{fmt(cy + s * 0.8)} v{fmt(s * 0.28)}" for k in range(5))
    body += rrect(cx - s * 0.5, cy + s * 0.78, s, s * 0.34, s * 0.08, f'fill="{fill}" stroke="#6e6048" stroke-width="0.4"')
    body += path(teeth, 'stroke="#6e6048" stroke-width="0.35"')
    return body


def skull():
    """A human skull in old ivory bone, three-quarter, facing left: the round cranium shaded to
    its back, deep sockets under the brow, the nasal cavity, a cheekbone running back to the
    ear, the upper teeth and the jaw below."""
    defs = radial("k", [(0, "#f8f0dc"), (0.4, "#e0d0ae"), (0.8, "#a8926a"), (1, "#6e5a3c")], cx=0.34, cy=0.3, r=0.8)
    defs += radial("h", [(0, "#0e0804"), (0.7, "#2a1c10"), (1, "#5a4a34")], cx=0.4, cy=0.45, r=0.6)
    defs += lit("j", ("#e8dcc0", "#c4b08a", "#7a6644"))
    edge = 'stroke="#4e3e28" stroke-width="0.5" stroke-linejoin="round"'
    jaw = [(23.6, 21.8), (23.2, 27.6), (18, 30.2), (12.4, 30.4), (8.2, 28.6), (7.6, 25.4), (15, 24.6), (21.4, 20.8)]
    body = path(smooth_closed(jaw), f'fill="url(#j)" {edge}')
    cranium = [(17, 2.2), (25.6, 4.8), (29.8, 11.4), (28.6, 18.4), (25.6, 21.2), (20.4, 21.8), (14.6, 25),
               (6.2, 24.6), (3.6, 20.6), (2.6, 15.4), (3.2, 9.4), (8.6, 3.8)]
    body += path(smooth_closed(cranium), f'fill="url(#k)" {edge}')
    # a core shadow under the cheekbone and round the temple, then the cheekbone catching the light
    body += path("M15.8,18.6 C19,17.4 23.6,18 26.4,19.6 C24.6,22 20,22.8 16.4,22.4 Z", 'fill="#7a6444" opacity="0.55"')
    body += path("M17,9.4 C19.6,11 20,15 18.4,17.6", 'fill="none" stroke="#8a7452" stroke-width="1.2" opacity="0.4" stroke-linecap="round"')
    body += path("M14.6,17.8 C18,16.2 22.8,16.6 26,18.8", 'fill="none" stroke="#f6ecd4" stroke-width="0.7" opacity="0.8" stroke-linecap="round"')
    body += ellipse(26, 18.4, 1.1, 1.5, 'fill="#3a2c1c"')  # the ear hole
    body += path("M2.8,10.6 C6,9.6 14,9.4 17,10.8", 'fill="none" stroke="#fff8e6" stroke-width="0.8" opacity="0.7" stroke-linecap="round"')  # the brow ridge
    sockets = ("M3.6,12.2 C4.6,11.2 7,11.2 7.8,12.2 C8,14.4 7.4,16.8 5.8,16.8 C4.4,16.8 3.6,14.6 3.6,12.2 Z",  # the far one, foreshortened
               "M9.6,12 C11,10.8 15,10.8 16.2,12.4 C16.8,14.6 15.6,17.4 13,17.4 C10.6,17.4 9.2,15 9.6,12 Z")
    for d in sockets:
        body += path(d, f'fill="url(#h)" {edge}')
    body += path("M8.6,17.4 C9.8,17.8 10.4,19.8 10.1,21.1 C9.4,21.7 7.9,21.7 7.1,21.1 C6.9,19.6 7.5,17.8 8.6,17.4 Z", 'fill="#1a1008"')  # the nose
    teeth = "".join(f"M{fmt(x)},{fmt(22.6 + (x - 5.4) * 0.1)} v{fmt(2.2 - (x - 5.4) * 0.06)} " for x in (6.8, 8.4, 10, 11.6, 13.2))
    body += path("M5.4,22.6 C8,23.4 11.4,23.6 14.6,23.2 L14.2,25.2 C11,25.6 8,25.4 5.8,24.6 Z", 'fill="#f0e6cc" stroke="#4e3e28" stroke-width="0.4" stroke-linejoin="round"')
    body += path(teeth, 'stroke="#6e5a3c" stroke-width="0.35"')
    body += path("M8.4,26.8 C11,27.2 14,26.8 16,26", 'fill="none" stroke="#6e5a3c" stroke-width="0.4" opacity="0.7"')
    body += shine("M6,6.2 C9,3.6 14,2.8 18,3.6", 0.8, 0.7)
    body += ellipse(11.4, 6.4, 2.6, 1.2, 'fill="#ffffff" opacity="0.35" transform="rotate(-14 11.4 6.4)"')
    return svg(S, S, body, defs)


def skullhand():
    """A skull held up in the bony fingers of a skeleton's hand."""
    defs = ball("k", BONE, 0.35, 0.25) + lit("b", BONE)
    bone = 'fill="none" stroke="url(#b)" stroke-linecap="round" stroke-linejoin="round"'
    outline = 'fill="none" stroke="#6e6048" stroke-linecap="round" stroke-linejoin="round"'
    fingers = [
        "M14,25.5 L9,23 L5.4,18.6 L5,14.6",  # thumb
        "M16,25 L20.5,21.6 L24.6,19.8 L27.4,16.4",
        "M17,26.6 L22,24.4 L26.4,23.4 L28.6,20.6",
    ]
    arm = "M13.4,31.5 L14.6,26.8 M18.2,31.5 L17.4,26.8"
    body = ""
    for d, w in [(arm, 2.6)] + [(f, 2.4) for f in fingers]:
        body += path(d, f'{outline} stroke-width="{fmt(w + 0.8)}"') + path(d, f'{bone} stroke-width="{fmt(w)}"')
    body += ellipse(16, 26.4, 3.6, 2.2, 'fill="url(#b)" stroke="#6e6048" stroke-width="0.45"')
    body += skull_shape(16, 11.5, 7.6, "url(#k)")
    for d in fingers[1:]:  # the finger tips curl over the front of the skull
        x, y = (float(v) for v in d.split("L")[-1].split(","))
        body += circle(x, y, 1.3, 'fill="url(#b)" stroke="#6e6048" stroke-width="0.4"')
    return svg(S, S, body, defs)


def gun():
    """A period revolver facing right: blued steel, a fluted cylinder, a long barrel with its
    ejector rod, a brass trigger guard and a walnut grip."""
    # Fire-blued, not black: a darker steel melts into the dark wood of the rooms it lies in.
    defs = linear("s", [(0, "#c4d4f4"), (0.3, "#7890c8"), (0.7, "#40548a"), (1, "#1e2844")])
    defs += linear("c", [(0, "#5a6e9e"), (0.3, "#c4d4f4"), (0.55, "#6078b0"), (1, "#222c4a")])
    defs += lit("w", ("#8e4e2a", "#4e240e", "#1e0a02"))
    steel = 'stroke="#141c30" stroke-width="0.35"'
    body = path("M7,15 Q3,22 4,28 Q4.5,30 7,29.5 L10.5,28.5 Q9.5,22 12,17Z", 'fill="url(#w)" stroke="#1e0e04" stroke-width="0.4"')
    body += path("M7.2,18.6 Q5.4,23 5.6,27.6 M9,18.4 Q7.6,22.6 8,27.4", 'fill="none" stroke="#2a1408" stroke-width="0.45" opacity="0.7"')
    body += circle(8.2, 22.4, 0.6, 'fill="#b8c0cc" stroke="#2a1408" stroke-width="0.25"')
    body += shine("M6.6,17 Q5,20.6 4.8,25", 0.6, 0.35)
    body += path("M13.8,16.6 Q13.6,18 14.4,18.6", 'fill="none" stroke="#1a2030" stroke-width="0.8" stroke-linecap="round"')  # trigger
    body += path("M11,17 Q12.6,20.8 15.4,18.8 Q16.4,17.8 15.4,15.6", 'fill="none" stroke="#b08a3e" stroke-width="1.1" stroke-linecap="round"')  # guard
    body += path("M7.6,11 L6.6,8.6 Q6,7.2 4.4,6.8 Q4.2,7.8 5,8.4 Q5.6,9.2 5.8,11Z", f'fill="url(#s)" {steel}')  # hammer
    body += path("M14,9 H29.2 Q30,9 30,9.8 V11.6 Q30,12.4 29.2,12.4 H14Z", f'fill="url(#s)" {steel}')  # barrel
    body += rrect(15, 12.2, 11, 1, 0.5, f'fill="url(#s)" {steel}')  # ejector rod
    body += rrect(28.5, 7.8, 1.2, 1.4, 0.3, 'fill="#1a2030"')  # front sight
    body += path("M7,10 Q7,8 9,8 H15 V14 L14.4,15.6 Q13.6,17 12,17 H8.8 Q7,17 7,15.2Z", f'fill="url(#s)" {steel}')  # frame
    body += rrect(9.2, 8.6, 6.2, 6.4, 1.2, f'fill="url(#c)" {steel}')  # cylinder
    body += path("M9.8,10.7 H14.8 M9.8,12.9 H14.8", 'stroke="#0e131e" stroke-width="0.7" stroke-linecap="round"')  # flutes
    body += path("M9.8,11.3 H14.8 M9.8,13.5 H14.8", 'stroke="#9aaccc" stroke-width="0.3" opacity="0.7" stroke-linecap="round"')
    body += shine("M15.4,9.7 H29", 0.6, 0.75)
    return svg(S, S, body, defs)


def bullet():
    """A revolver cartridge lying level, nose to the right: a brass case with its rim standing
    proud at the base, and a big round-nosed lead bullet seated in the case mouth."""
    defs = round_down("c", ("#fff0b8", "#c8982e", "#5a3a0a")) + round_down("l", ("#eef0f2", "#9aa0a6", "#3e4348"))
    defs += round_down("r", ("#ffe8a0", "#a8782a", "#3e2808"))
    edge = 'stroke="#3e2a0c" stroke-width="0.5" stroke-linejoin="round"'
    body = path("M18.4,10.4 H21.4 C26.6,10.4 30.4,13 30.4,16 C30.4,19 26.6,21.6 21.4,21.6 H18.4 Z", 'fill="url(#l)" stroke="#2e3236" stroke-width="0.5"')
    body += path("M22,12.6 C25.6,12.8 28,13.8 29,15.2", 'fill="none" stroke="#ffffff" stroke-width="0.7" opacity="0.6" stroke-linecap="round"')
    body += path("M3.6,10 H19.6 Q20.4,10 20.4,10.8 V21.2 Q20.4,22 19.6,22 H3.6 Z", f'fill="url(#c)" {edge}')  # the case
    body += path("M19.2,10.4 V21.6", 'stroke="#5c3f14" stroke-width="0.6" opacity="0.8"')  # the crimp at the mouth
    body += rrect(1.6, 8.6, 2.6, 14.8, 0.6, f'fill="url(#r)" {edge}')  # the rim
    body += path("M4.2,10.6 H5 V21.4 H4.2", 'fill="#4a300c" opacity="0.6"')  # the rim's shadow on the case
    body += shine("M5.8,12.2 H18.4", 0.9, 0.65)
    body += shine("M2.4,9.8 V12.6", 0.5, 0.7)
    return svg(S, S, body, defs)


def molar():
    """One molar tooth, ivory, filling the box: the crown with its cusps, lit at the upper left
    and shaded to its right side, the two roots splaying below."""
    defs = radial("t", [(0, "#fffdf4"), (0.35, "#efe4c8"), (0.8, "#c8b48a"), (1, "#8e7a54")], cx=0.32, cy=0.22, r=0.85)
    molar = ("M5,9.4 C5,4.6 8.6,3.4 11.4,4.4 C13.4,5.2 14.6,5.8 16,5.8 C17.4,5.8 18.6,5.2 20.6,4.4 C23.4,3.4 27,4.6 27,9.4 "
             "C27,13.6 25.8,16.4 24.6,18.4 C23.8,21.4 24,25 22.8,28 C21.8,29.8 19.6,29.6 19.2,27.6 L17.8,22 C17.4,20.6 14.6,20.6 14.2,22 "
             "L12.8,27.6 C12.4,29.6 10.2,29.8 9.2,28 C8,25 8.2,21.4 7.4,18.4 C6.2,16.4 5,13.6 5,9.4 Z")
    body = path(molar, 'fill="url(#t)" stroke="#6e5c3a" stroke-width="0.6" stroke-linejoin="round"')
    body += path("M13.8,6 Q14.6,8.8 13,10.6 M18.4,6 Q17.6,8.8 19.2,10.6", 'fill="none" stroke="#a8946a" stroke-width="0.5" stroke-linecap="round"')  # between the cusps
    body += path("M25.4,12.6 C24.8,16.4 23,18.6 22.6,22.6 C22.4,25 21.8,27 21,28.2", 'fill="none" stroke="#8e7a54" stroke-width="1.1" stroke-linecap="round" opacity="0.55"')  # the shaded side
    body += path("M8.4,17.6 Q16,19.8 23.6,17.6", 'fill="none" stroke="#b8a47a" stroke-width="0.45" opacity="0.7"')  # the neck where the gum was
    body += ellipse(9.4, 8.2, 2, 1.2, 'fill="#ffffff" opacity="0.85" transform="rotate(-20 9.4 8.2)"')
    body += shine("M6.6,11 C6.8,14 8,16 8.8,18.6", 0.7, 0.6)
    return defs, body


def tooth():
    """A molar tooth, life size, kept in a small round pill box of brass whose lid stands open
    behind: the box dark with its oxblood velvet lining, the ivory tooth bright on it."""
    defs, tooth_body = molar()
    defs += span("bx", [(0, BRASS_LIGHT), (0.3, "#a88038"), (1, "#3e2a0c")], 2, 0, 30, 0)
    defs += radial("vl", [(0, "#7a2a32"), (0.6, "#4a1218"), (1, "#22060a")], cx=0.4, cy=0.4, r=0.7)
    defs += lit("ld", ("#c8a060", "#7a5620", "#3a260a"))
    edge = 'stroke="#2e1e08" stroke-width="0.55" stroke-linejoin="round"'
    body = ellipse(16, 8.6, 12.4, 7.4, f'fill="url(#ld)" {edge}')  # the open lid, standing behind
    body += ellipse(16, 9, 10.2, 5.6, 'fill="url(#vl)" opacity="0.85"')  # its lining
    body += path("M4.4,7.4 C6,3.6 10.4,1.8 15,1.6", 'fill="none" stroke="#fff3c9" stroke-width="0.6" stroke-linecap="round" opacity="0.55"')
    body += path("M2.6,19.6 V25 C2.6,29 8.6,31.4 16,31.4 C23.4,31.4 29.4,29 29.4,25 V19.6 Z", f'fill="url(#bx)" {edge}')  # the box's side
    body += ellipse(16, 19.6, 13.4, 6.4, f'fill="#c89b48" {edge}')  # its rim
    body += ellipse(16, 19.8, 11.6, 5.2, 'fill="url(#vl)" stroke="#1a0406" stroke-width="0.4"')  # the velvet inside
    body += path("M4.2,18 C6.4,14.8 11,13.6 16,13.4", 'fill="none" stroke="#fff3c9" stroke-width="0.6" stroke-linecap="round" opacity="0.7"')
    body += ellipse(16.8, 22.4, 6, 2, 'fill="#0e0204" opacity="0.55"')  # the tooth's shadow in the velvet
    body += group("translate(16 16.6) rotate(-8) scale(0.42) translate(-16 -16)", tooth_body)
    return svg(S, S, body, defs)


def bone():
    """An old thigh bone in yellowed ivory laid on the slant: the round head on its neck and the
    knob beside it at the upper end, the shaft narrowing, two rounded knuckles at the foot."""
    # drawn lying along x with its light side up, then turned so that side faces the upper left
    defs = span("b", [(0, "#faf2dc"), (0.35, "#e2d2aa"), (0.75, "#ac9668"), (1, "#7a6642")], 0, -4.4, 0, 4.4)
    outline = [(0.6, -2.6), (1.8, -4.2), (4, -4.4), (6.4, -3.2), (9.4, -1.9), (17, -1.4), (24.6, -1.9), (27.4, -3.4),
               (28.4, -5.8), (30.6, -7.2), (32.9, -6.4), (33.4, -4.2), (32.4, -2.4), (33.6, -0.6), (33.2, 1.8),
               (31, 3), (28.4, 2.6), (25, 1.8), (17, 1.5), (9.4, 1.9), (6.4, 3), (4, 4.2), (1.8, 4), (0.6, 2.6), (1.6, 0)]
    edge = 'stroke="#5e4e30" stroke-width="0.5" stroke-linejoin="round"'
    body = path(smooth_closed(outline), f'fill="url(#b)" {edge}')
    body += path("M1.8,0 C3.4,0.2 4.6,0.6 5.6,1.4", 'fill="none" stroke="#6a5836" stroke-width="0.5" opacity="0.7" stroke-linecap="round"')  # between the knuckles
    body += path("M32.2,-2.4 C31,-1.6 29.6,-1.4 28.4,-1.8", 'fill="none" stroke="#6a5836" stroke-width="0.45" opacity="0.7" stroke-linecap="round"')  # under the head
    body += path("M9.6,1.2 C14,0.9 20,0.9 24.6,1.2", 'fill="none" stroke="#7a6642" stroke-width="0.7" opacity="0.45" stroke-linecap="round"')  # the core shadow
    body += shine("M7,-2.4 C12,-0.9 20,-0.9 25,-1.4", 0.7, 0.6)
    body += ellipse(30.6, -5.4, 1, 0.7, 'fill="#ffffff" opacity="0.6"') + ellipse(3.4, -3, 1, 0.6, 'fill="#ffffff" opacity="0.5"')
    return svg(S, S, group("translate(15.7 16.5) rotate(-45) scale(0.87 1.6) translate(-17 0.3)", body), defs)



# --- hooks, sticks and bats -----------------------------------------------------------


def hook():
    """A brass coat hook seen from the side: an oval back plate held by two screws, one stout
    arm curving out and down from it and turning up into a ball end."""
    defs = lit("p", BRASS3) + span("a", [(0, BRASS_SHINE), (0.3, "#dcb462"), (0.7, "#9a7028"), (1, BRASS_DEEP)], 8, 6, 26, 26)
    defs += ball("b", BRASS3)
    dark = "#4a300c"
    arm = "M10,10.4 C17,10 24.4,13.6 24.4,20.6 C24.4,25.8 18.8,27 18.2,22.2"
    body = path(arm, f'fill="none" stroke="{dark}" stroke-width="4.6" stroke-linecap="round"')
    body += path(arm, 'fill="none" stroke="url(#a)" stroke-width="3.4" stroke-linecap="round"')
    body += shine("M11.6,9.6 C17.4,9.4 22.6,12.2 23.8,16.6", 0.7, 0.75)
    body += path("M20.4,24.8 C22.2,24.6 23.6,23.2 23.8,21.4", f'fill="none" stroke="{dark}" stroke-width="0.7" opacity="0.5" stroke-linecap="round"')
    body += circle(18.4, 20.6, 2.5, f'fill="url(#b)" stroke="{dark}" stroke-width="0.5"')  # the ball end
    body += circle(17.6, 19.8, 0.7, 'fill="#ffffff" opacity="0.85"')
    body += rrect(8.6, 8.2, 3.4, 4.8, 1.2, f'fill="url(#p)" stroke="{dark}" stroke-width="0.5"')  # the boss on the plate
    body += ellipse(6.6, 16, 3.6, 12.4, f'fill="url(#p)" stroke="{dark}" stroke-width="0.6"')  # the back plate
    body += path("M4.4,7 C3.4,11 3.4,21 4.4,25", 'fill="none" stroke="#ffffff" stroke-width="0.7" opacity="0.6" stroke-linecap="round"')
    body += path("M9.2,8.6 C10,12.6 10,19.4 9.2,23.4", f'fill="none" stroke="{dark}" stroke-width="0.8" opacity="0.45" stroke-linecap="round"')
    for y, turn in ((7.4, 30), (24.6, -20)):
        body += circle(6.6, y, 1.3, f'fill="url(#b)" stroke="{dark}" stroke-width="0.4"')
        x0, y0 = polar(6.6, y, 1, turn)
        x1, y1 = polar(6.6, y, 1, turn + 180)
        body += path(f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}", f'stroke="{dark}" stroke-width="0.45"')
    # the arm leaves the plate from its boss, over the plate's edge
    body += path("M10,10.4 C11,10.4 11.6,10.4 12.2,10.4", f'fill="none" stroke="url(#a)" stroke-width="3.4"')
    return svg(S, S, body, defs)


def stick():
    """A fallen twig, crooked and thinning to its tip, snapped off at its thick end and at a side
    shoot, three green leaves still on it."""
    defs = linear("w", [(0, "#b8885a"), (0.5, "#7a4624"), (1, "#3e200e")], x1=0, y1=0, x2=0.3, y2=1)
    defs += linear("l", [(0, "#b4cc6a"), (0.5, "#6f9a34"), (1, "#3e6222")], x2=1, y2=1)
    bark = 'fill="url(#w)" stroke="#2a1a0e" stroke-width="0.45"'
    twig = [(4.6, 27.6), (9.2, 22.8), (12.4, 21), (16.6, 15.8), (20.4, 13), (23.4, 9.4), (26.6, 7)]
    body = path(tapered([(10.4, 22), (11.2, 25), (13.2, 26.6)], 1.8, 1.4), bark)  # a snapped side shoot
    body += path(tapered(twig, 5.2, 1.6), bark)
    body += path("M5.6,26 C8,23.4 10.6,21.4 13,20 C14.6,18.6 16,16.6 17.2,14.8", 'fill="none" stroke="#d2b48e" stroke-width="0.6" opacity="0.6"')
    body += ellipse(15.2, 17.6, 0.9, 0.6, 'fill="#2a1a0e" transform="rotate(-50 15.2 17.6)"')  # a knot
    body += ellipse(13.2, 26.6, 0.7, 0.9, 'fill="#e6cc98" stroke="#6a4a2a" stroke-width="0.3" transform="rotate(-30 13.2 26.6)"')
    body += path("M2.2,27.2 L3.6,25.8 L3.8,27 L5.2,25.4 L5.4,26.6 L6.8,26 L5.6,29.6 L4.6,28.6 L4,30 L3.2,28.4 Z",
                 'fill="#e6cc98" stroke="#6a4a2a" stroke-width="0.4" stroke-linejoin="round"')  # the snapped end's pale wood
    for x, y, angle, length in ((15.4, 17, -118, 9), (20.6, 13, 38, 9), (26.4, 7.2, -40, 6.8)):
        body += leaf_shape(x, y, angle, length, 5.4, "url(#l)")
    return svg(S, S, body, defs)


def baseballbat():
    """A turned ash bat laid corner to corner: a long slim handle bound in black cloth tape with
    its knob at the foot, widening to a round-ended barrel, pale wood with its grain."""
    defs = across("w", ("#fbeccb", "#dcbc86", "#946a38"))
    defs += across("k", ("#6a5a52", "#2e2624", "#0e0a0a"))
    profile = [(-2.4, 1.2), (-1.9, 2.2), (-0.8, 2.7), (4, 2.75), (10, 2.45), (15, 1.8), (19, 1.2), (23, 0.95), (31.6, 0.92)]
    right = [(16 + w, y) for y, w in profile]
    outline = smooth_closed(right + [(32 - x, y) for x, y in right[::-1]], 1 / 8)
    edge = 'stroke="#5a3a1c" stroke-width="0.5" stroke-linejoin="round"'
    bat = path(outline, f'fill="url(#w)" {edge}')
    bat += path("M14.6,3 C14.7,8 15.2,13 15.9,18 M17.1,1.6 C17.2,6 17.1,11 16.6,16 M15.6,-0.6 C15.5,4 15.9,9 16.2,12",
                'fill="none" stroke="#9c7444" stroke-width="0.3" opacity="0.65"')  # the grain
    bat += shine("M14.2,0 C13.8,4 14,9 14.8,14", 0.7, 0.7)
    bat += rrect(15, 22.6, 2, 9.2, 0.3, 'fill="url(#k)"')  # the taped grip
    bat += path(" ".join(f"M15,{fmt(23.4 + 1.15 * k)} L17,{fmt(22.6 + 1.15 * k)}" for k in range(8)),
                'stroke="#8a7e74" stroke-width="0.3" opacity="0.7"')
    bat += ellipse(16, 32.6, 2.1, 1.15, f'fill="url(#w)" {edge}')  # the knob
    return svg(S, S, group("rotate(45 16 16)", bat), defs)


def cane():
    """A gentleman's walking cane laid corner to corner: a crook handle of polished ebony, a long
    slim shaft, a silver collar, a metal ferrule at the tip. Black, so it stands off the brown
    wood it is left against."""
    defs = linear("w", [(0, "#0c0806"), (0.4, "#4a3e38"), (1, "#060404")], x2=1, y2=0) + lit("s", STEEL)
    shaft = "M12.4,36.4 L12.4,3 Q12.4,-1.8 16.6,-1.8 Q20.8,-1.8 20.8,2.6 V5.2"
    body = path(shaft, 'fill="none" stroke="#1a0a04" stroke-width="3.6" stroke-linecap="round"')
    body += path(shaft, 'fill="none" stroke="url(#w)" stroke-width="2.8" stroke-linecap="round"')
    body += path("M11.8,3 Q12,-1 16.4,-1.1", 'fill="none" stroke="#d8d0c8" stroke-width="0.6" opacity="0.8"')
    body += rrect(10.6, 5.6, 3.6, 2.2, 0.6, 'fill="url(#s)" stroke="#4a535b" stroke-width="0.35"')
    body += rrect(10.8, 33.2, 3.2, 3.4, 0.8, 'fill="url(#s)" stroke="#4a535b" stroke-width="0.35"')
    return svg(S, S, group("rotate(45 16 16) translate(1.6 0)", body), defs)


def spear():
    """A spear laid corner to corner: a long ash shaft with an iron butt cap, a small
    leaf-shaped steel head with its midrib on a socket bound in red cord."""
    defs = round_down("s", ASH) + round_down("k", STEEL) + lit("b", STEEL, x2=0, y2=1)
    defs += round_down("c", ("#d8707a", "#93303a", "#3e0c12")) + round_down("f", IRON)
    edge = 'stroke="#3a2412" stroke-width="0.4" stroke-linejoin="round"'
    steel = 'stroke="#2e353a" stroke-width="0.4" stroke-linejoin="round"'
    # drawn lying along x, then turned to run from the lower left up to the upper right
    body = rrect(-18.8, -1, 30, 2, 1, f'fill="url(#s)" {edge}')  # the shaft
    body += rrect(-19.8, -1.2, 2.6, 2.4, 0.8, f'fill="url(#f)" {steel}')  # the butt cap
    body += path("M10.6,-1.3 L13.8,-0.8 L13.8,0.8 L10.6,1.3 Z", f'fill="url(#k)" {steel}')  # the socket
    for x in (10.4, 11.3, 12.2):
        body += rrect(x, -1.45, 0.75, 2.9, 0.3, 'fill="url(#c)" stroke="#3a0a0e" stroke-width="0.25"')  # its binding
    leaf = "M13.4,0 C14.6,-1.6 16.4,-2.2 17.4,-1.9 C18.6,-1.5 19.6,-0.6 20.8,0 C19.6,0.6 18.6,1.5 17.4,1.9 C16.4,2.2 14.6,1.6 13.4,0 Z"
    body += path(leaf, f'fill="url(#b)" {steel}')
    body += path("M13.4,0 C14.6,-1.6 16.4,-2.2 17.4,-1.9 C18.6,-1.5 19.6,-0.6 20.8,0 Z", 'fill="#ffffff" opacity="0.35"')  # the lit half
    body += path("M13.8,0 L20.2,0", 'stroke="#4a535b" stroke-width="0.35"')  # the midrib
    body += shine("M-16.4,-0.5 L9.6,-0.5", 0.5, 0.55)
    body += shine("M14.8,-1 Q16.8,-1.8 18.6,-1.1", 0.4, 0.8)
    return svg(S, S, group("translate(15.6 16.4) rotate(-45)", body), defs)


def whip():
    """A coachman's whip laid on the diagonal: a braided leather handle with its brass-capped
    knob at the lower left, the lash tapering away to the upper right and curling once at its end."""
    defs = across("h", ("#b27a48", "#6e3e1c", "#2e1606")) + ball("k", GILT)
    edge = 'stroke="#24100a" stroke-linejoin="round" stroke-linecap="round"'
    handle = [(4.6, 28), (8.2, 24.2), (11.8, 20.4), (15.4, 16.6)]
    # the lash runs on up, then curls once round to the left and back over itself
    lash = [(15.4, 16.6), (17.4, 13.2), (19.6, 9.2), (22.6, 5.6), (26.2, 3.4), (29.2, 4), (30.6, 7.4), (30, 11.4),
            (27.6, 14.2), (24.8, 14.4), (23.6, 12), (25.2, 10), (27.2, 10.8)]
    body = path(tapered(lash, 3.2, 0.9), f'fill="#6a3616" {edge} stroke-width="0.45"')
    body += path("M16.6,14.2 C18.4,10.6 20.6,7 24.2,4.6", 'fill="none" stroke="#c08a58" stroke-width="0.4" stroke-dasharray="0.7 0.5" opacity="0.8"')
    body += path(tapered(handle, 5.8, 4), f'fill="url(#h)" {edge} stroke-width="0.5"')
    braid = ""
    for k in range(7):  # the plaited leather, in crossing strokes down the grip
        x, y = 6 + k * 1.3, 26.4 - k * 1.38
        braid += f"M{fmt(x - 1.4)},{fmt(y - 1.3)} L{fmt(x + 1.3)},{fmt(y + 1.4)} "
    body += path(braid, 'stroke="#2e1606" stroke-width="0.45" opacity="0.8"')
    body += path(braid, 'stroke="#d8a070" stroke-width="0.3" opacity="0.6" transform="translate(-0.35 -0.25)"')
    body += path("M14,15.4 L16.8,18.2", 'stroke="#8a6a2a" stroke-width="2" stroke-linecap="round"')  # the brass ferrule
    body += path("M14,15.4 L16.8,18.2", f'stroke="{BRASS_LIGHT}" stroke-width="0.5" stroke-linecap="round" transform="translate(-0.3 -0.3)"')
    body += circle(4.2, 28.2, 3.3, f'fill="url(#k)" stroke="{BRASS_DEEP}" stroke-width="0.45"')  # the knob
    body += circle(3.2, 27.2, 0.8, 'fill="#ffffff" opacity="0.75"')
    return svg(S, S, body, defs)


def hanger():
    """A wooden coat hanger, its steel hook above and its bar below."""
    defs = lit("w", ("#d9a066", "#b0703a", "#7a4520"), x2=0, y2=1, mid_at=0.5)
    defs += linear("s", [(0, "#f2f2f2"), (1, "#8c8c8c")], x2=1, y2=1)
    body = path("M16,12 V9.5 Q16,7.5 17.8,7 Q20,6.3 19.6,4.2 Q19.2,2.3 16.8,2.3 Q14.4,2.4 14.2,4.6", 'fill="none" stroke="url(#s)" stroke-width="1.5" stroke-linecap="round"')
    body += path("M16,11 Q9,15.5 2,20.5 Q1,21.5 2.2,22.2 H29.8 Q31,21.5 30,20.5 Q23,15.5 16,11Z", 'fill="url(#w)"')
    body += path("M4.2,20.8 Q10,16.8 16,12.8 Q22,16.8 27.8,20.8Z", 'fill="#5c3216" opacity="0.85"')
    body += rrect(2.5, 21.4, 27, 2.2, 1.1, 'fill="url(#w)"')
    body += path("M5,20 Q10,16.2 15.5,12.6", 'fill="none" stroke="#f0c08a" stroke-width="0.6" opacity="0.8"')
    body += rrect(14.8, 11, 2.4, 2, 0.6, 'fill="#9a9a9a"')
    return svg(S, S, body, defs)


def umbrella():
    """A gentleman's umbrella furled tight, laid on the slant: black silk wound in spiral folds
    and held by its strap, a malacca crook handle at the top, a brass ferrule at the tip."""
    defs = linear("c", [(0, "#2a2a30"), (0.3, "#6a6a74"), (0.55, "#2e2e36"), (1, "#0e0e12")], x1=0, x2=1, y2=0)
    defs += across("h", ("#d8a870", "#9a6434", "#4a2a10")) + across("f", BRASS3)
    # drawn upright with the handle at the top, then laid corner to corner
    canopy = [(0, 9), (1.6, 10.4), (2.9, 15), (2.6, 21), (1.2, 28), (0.45, 33), (-0.45, 33), (-1.2, 28), (-2.6, 21), (-2.9, 15), (-1.6, 10.4)]
    crook = "M0,10 V4.6 C0,0.4 -5.4,0.4 -5.4,4.4 V5.6"
    body = path(crook, 'fill="none" stroke="#2a1608" stroke-width="3.3" stroke-linecap="round"')
    body += path(crook, 'fill="none" stroke="url(#h)" stroke-width="2.4" stroke-linecap="round"')
    body += path("M-0.6,9 V4.6 C-0.6,1.6 -3.6,1.2 -4.4,3", 'fill="none" stroke="#f0cc98" stroke-width="0.45" opacity="0.7" stroke-linecap="round"')
    body += rrect(-1.2, 8.6, 2.4, 1.6, 0.4, 'fill="url(#f)" stroke="#3a2a0c" stroke-width="0.3"')  # the collar
    silk = path(smooth_closed(canopy, 1 / 8), 'fill="url(#c)" stroke="#050508" stroke-width="0.5" stroke-linejoin="round"')
    folds = "M-2.2,13 C0,14 1.6,15.6 2.4,18 M-2.6,18.4 C-0.4,19.4 1.4,21.4 2,24 M-1.8,24.6 C-0.4,25.6 0.6,27 1,29"
    silk += path(folds, 'fill="none" stroke="#07070a" stroke-width="0.45" opacity="0.9"')
    silk += path("M-1.2,12.8 C-1.9,17 -1.8,22 -0.8,28", 'fill="none" stroke="#a8a8b4" stroke-width="0.45" opacity="0.55" stroke-linecap="round"')  # the sheen on the silk
    silk += rrect(-2.9, 19.6, 5.8, 1.8, 0.6, 'fill="#1c1c22" stroke="#050508" stroke-width="0.35"')  # the strap
    silk += circle(1.8, 20.5, 0.5, 'fill="url(#f)"')
    body += group("scale(1.7 1)", silk)  # the canopy drawn slim, then widened to its furled girth
    body += path("M-0.45,33 L0.45,33 L0.3,37.4 L-0.3,37.4 Z", 'fill="url(#f)" stroke="#3a2a0c" stroke-width="0.3"')  # the ferrule
    return svg(S, S, group("translate(16 17.4) rotate(46) scale(0.98) translate(0 -19.6)", body), defs)


# --- brushes ----------------------------------------------------------------------------


def toothbrush():
    """A horn-handled toothbrush on the slant: a dark handle with a clear edge, so it shows on
    pale wood, and a dense head of white bristle tufts standing up from it."""
    horn = ("#c89058", "#4e2a12", "#1e0f06")
    defs = linear("h", [(0, horn[0]), (0.35, horn[1]), (1, horn[2])])
    defs += linear("b", [(0, "#ffffff"), (0.7, "#eef0ee"), (1, "#b9c0c4")])
    # drawn lying along x, then turned onto the slant
    handle = ("M1.4,19.6 C1.4,17.4 2.6,16.6 4.6,16.6 L17,17.4 C19,17.5 20,17.8 21.4,17.8 H29.4 "
              "C30.6,17.8 31,18.6 31,19.8 C31,21 30.6,21.8 29.4,21.8 H21.4 "
              "C20,21.8 19,21.8 17,21.8 L4.6,22.6 C2.6,22.6 1.4,21.8 1.4,19.6 Z")
    body = path(handle, 'fill="url(#h)" stroke="#3a2210" stroke-width="0.6" stroke-linejoin="round"')
    body += shine("M3.4,17.9 L16.8,18.5 M22,18.7 H29.4", 0.8, 0.7)
    for k in range(7):  # tufts packed side by side along the head
        body += rrect(21.6 + k * 1.18, 11, 1.14, 7.2, 0.5, 'fill="url(#b)" stroke="#8f9aa2" stroke-width="0.3"')
    body += path("M21.6,11.4 H29.8", 'stroke="#ffffff" stroke-width="0.5" opacity="0.8"')
    return svg(S, S, group("rotate(-36 16 17)", body), defs)


def paintbrush():
    """An artist's brush on the slant: a short oxblood-lacquered handle swelling to a bright
    nickel ferrule, and a full tuft of hog bristles loaded at the tip with blue paint."""
    lacquer = ("#c05a5a", "#7a1c24", "#2e0a0e")
    defs = round_down("h", lacquer) + round_down("f", ("#ffffff", "#c2c8cc", "#5a6268"))
    defs += span("t", [(0, "#e8cf9a"), (0.5, "#b48a52"), (0.58, "#3e64a8"), (1, "#1e2e5a")], 20, 0, 36, 0)
    defs += linear("s", [(0, "#ffffff", 0.45), (0.4, "#ffffff", 0), (1, "#000000", 0.35)])
    # drawn lying along x, tip to the right, then turned onto the slant
    handle = "M1.6,16 C1.6,15.2 2.2,14.9 3,14.9 L18.6,14.2 L18.6,17.8 L3,17.1 C2.2,17.1 1.6,16.8 1.6,16 Z"
    body = path(handle, 'fill="url(#h)" stroke="#2a080c" stroke-width="0.4" stroke-linejoin="round"')
    body += shine("M3.4,15.4 L17.4,14.9", 0.5, 0.5)
    tuft = "M25.4,13.4 C29,12.2 33,13.6 36.8,16 C33,18.4 29,19.8 25.4,18.6 Z"
    body += path(tuft, 'fill="url(#t)" stroke="#1a1a30" stroke-width="0.4" stroke-linejoin="round"')
    body += path(tuft, 'fill="url(#s)"')
    body += path("M26,14.8 C29,14.4 32,15 34.6,15.8 M26,17.2 C29,17.6 32,17 34.6,16.2", 'fill="none" stroke="#4a3418" stroke-width="0.3" opacity="0.6"')
    body += ellipse(31.6, 15, 1.4, 0.5, 'fill="#c8dcff" opacity="0.8"')  # wet paint catching the light
    body += path("M18.2,13.8 L25.8,12.8 L25.8,19.2 L18.2,18.2 Z", 'fill="url(#f)" stroke="#3a4046" stroke-width="0.4" stroke-linejoin="round"')
    body += path("M20.4,13.6 V18.4 M21.3,13.5 V18.5", 'stroke="#5a6268" stroke-width="0.35"')  # the crimp
    body += shine("M22.4,13.6 L25.2,13.3", 0.6, 0.9)
    return svg(S, S, group("rotate(-45 16 16) translate(16 16) scale(1.12) translate(-19.2 -16)", body), defs)


def clothes_brush():
    """A clothes brush: a polished wooden back over a thick fringe of dark bristles."""
    defs = lit("w", OAK, x2=0, y2=1) + linear("b", [(0, "#5a4a3a"), (1, "#2a2018")], x2=0, y2=1)
    body = path("M4,18 L28,18 L27.4,25.4 L4.6,25.4 Z", 'fill="url(#b)"')
    body += path(" ".join(f"M{fmt(5 + k * 1.1)},18.5 v6.6" for k in range(21)), 'stroke="#7a6a58" stroke-width="0.35"')
    body += path("M2.6,18.4 C2,14.6 4,10.6 9,10 L23,10 C28,10.6 30,14.6 29.4,18.4 Z", 'fill="url(#w)" stroke="#2a140a" stroke-width="0.5"')
    body += path("M5,15.6 C5.4,13 7,11.6 9.6,11.4 L20,11.4", 'fill="none" stroke="#ffffff" stroke-width="0.7" opacity="0.5"')
    body += ellipse(16, 14.6, 4.2, 1.6, 'fill="none" stroke="#e3c47c" stroke-width="0.6" opacity="0.8"')
    return svg(S, S, body, defs)


# --- post ---------------------------------------------------------------------------------


def letterbox():
    """A brass door letter plate, its flap lifted by a letter pushed half through."""
    defs = lit("g", BRASS3, x2=0.4, y2=1) + lit("p", (PAPER, PAPER_SHADE, PAPER_EDGE), x2=0, y2=1)
    body = rrect(2, 9, 28, 15, 2.4, 'fill="url(#g)" stroke="#5c3f14" stroke-width="0.6"')
    body += rrect(3.4, 10.4, 25.2, 12.2, 1.6, 'fill="none" stroke="#fff3c9" stroke-width="0.5" opacity="0.7"')
    body += rrect(6, 14.2, 20, 4.2, 1, 'fill="#2a1a10"')
    body += path("M9,16.4 L21,16.4 L22.4,5.6 L10.6,4.6 Z", 'fill="url(#p)" stroke="#9c7a4a" stroke-width="0.4"')
    body += path("M10.6,4.6 L16.2,10.4 L22.4,5.6", 'fill="none" stroke="#9c7a4a" stroke-width="0.5"')
    body += path("M5.6,17.8 L26.4,17.8 L25.4,20.8 L6.6,20.8 Z", 'fill="url(#g)" stroke="#5c3f14" stroke-width="0.4"')
    for x in (4.2, 27.8):
        body += circle(x, 16.5, 0.9, 'fill="#7a5a22"')
    return svg(S, S, body, defs)


def pillar_box():
    """A red pillar box: domed cap, the dark posting slot under its lip, a plinth."""
    defs = across("r", PILLAR_RED) + linear("c", [(0, "#f07a6a"), (0.5, "#b02a24"), (1, "#5a0e0a")], x2=1, y2=1)
    body = rrect(8, 28, 16, 3, 0.8, 'fill="#2a1a10"')
    body += path("M9,9 L23,9 L23,28.4 L9,28.4 Z", 'fill="url(#r)" stroke="#3a0806" stroke-width="0.5"')
    body += path("M7.4,9.6 C7.4,3.6 24.6,3.6 24.6,9.6 Z", 'fill="url(#c)" stroke="#3a0806" stroke-width="0.5"')
    body += rrect(7, 9, 18, 2, 0.8, 'fill="url(#r)" stroke="#3a0806" stroke-width="0.5"')
    body += rrect(11.5, 12.6, 9, 1.8, 0.6, 'fill="#1a0606"')
    body += rrect(12.4, 17, 7.2, 4.6, 0.5, 'fill="#f2ead6" stroke="#6e0e0a" stroke-width="0.35"')
    body += path("M13.4,18.4 h5.2 M13.4,19.6 h4 M13.4,20.6 h4.6", 'stroke="#6a5a4a" stroke-width="0.35"')
    body += rrect(8.4, 26.4, 15.2, 1.4, 0.4, 'fill="#7a1410"')
    body += shine("M11,8 C11.6,6 14,5.2 16,5.1", 0.7, 0.6)
    return svg(S, S, body, defs)


def scroll():
    """A parchment scroll half unrolled, curled at its head and foot: faded brown writing on
    the sheet, a red ribbon from the lower roll to a red wax seal."""
    defs = linear("sh", [(0, "#f2e6c8"), (0.55, PAPER_SHADE), (1, "#a8895a")], x2=1, y2=1)
    defs += linear("r", [(0, "#c8ab78"), (0.3, "#f6ecd2"), (0.65, "#d8c090"), (1, "#8a6a3c")])
    defs += ball("w", ("#c86a5a", "#8a2420", "#3e0806"), 0.35, 0.3)
    edge = f'stroke="{PAPER_EDGE}" stroke-width="0.45" stroke-linejoin="round"'
    dark = 'stroke="#5e4424" stroke-width="0.45" stroke-linejoin="round"'
    body = path("M6.4,6 C10,6.8 22,5.4 25.6,6 L25.2,26.4 C21,25.4 10,27 6,26.4 Z", f'fill="url(#sh)" {edge}')
    for k in range(6):  # the writing
        y = 9.6 + k * 2.5
        x1 = 22.4 if k < 5 else 15
        body += path(f"M9,{fmt(y)} C12,{fmt(y - 0.4)} 16,{fmt(y + 0.4)} {fmt(x1)},{fmt(y - 0.2)}", 'fill="none" stroke="#6a4a2a" stroke-width="0.55" opacity="0.6" stroke-linecap="round"')
    for y0 in (2.6, 24.6):  # the two rolls, each lit along its top
        body += rrect(4.4, y0, 23.2, 4.8, 2.4, f'fill="url(#r)" {dark}')
        body += ellipse(4.8, y0 + 2.4, 1.7, 2.4, f'fill="#e8d6ac" {dark}')
        body += path(f"M4.8,{fmt(y0 + 1.2)} a1,1.2 0 1 0 0.6,1.2", 'fill="none" stroke="#8a6a3c" stroke-width="0.45"')
        body += ellipse(27.2, y0 + 2.4, 1.4, 2.4, f'fill="#a88a5a" {dark}')
        body += shine(f"M6.8,{fmt(y0 + 1.1)} H24.6", 0.6, 0.55)
    body += rrect(20.9, 24.4, 1.8, 5.2, 0.3, 'fill="#8a1e1c" stroke="#3e0806" stroke-width="0.3"')  # the ribbon round the roll
    body += path("M18.4,29 C18,30.6 19.4,31.2 20.2,30.4 L21.2,27.2 Z M22.2,29.2 L23.8,31.4 L24.8,30.2 L23.2,28 Z", 'fill="#8a1e1c" stroke="#3e0806" stroke-width="0.35" stroke-linejoin="round"')  # ribbon tails
    body += circle(21.8, 27.4, 3, 'fill="url(#w)" stroke="#3e0806" stroke-width="0.45"')  # the seal
    body += circle(21.8, 27.4, 1.7, 'fill="none" stroke="#5e0c0a" stroke-width="0.5" opacity="0.8"')
    body += circle(20.8, 26.4, 0.55, 'fill="#ffffff" opacity="0.6"')
    return svg(S, S, body, defs)


def envelope():
    """A cream laid-paper envelope seen from the back: the flap folded down to its point and
    sealed there with a blob of red wax, the side folds meeting under it."""
    defs = linear("p", [(0, "#f8efd8"), (0.5, "#e8d8b4"), (1, "#b89c6c")], x2=1, y2=1)
    defs += linear("f", [(0, "#fcf4e0"), (1, "#dcc89e")], x2=0.3, y2=1)
    defs += ball("w", ("#c86a5a", "#8a2420", "#3e0806"), 0.35, 0.3)
    edge = f'stroke="{PAPER_EDGE}" stroke-width="0.5" stroke-linejoin="round"'
    body = rrect(1.6, 6, 28.8, 20.4, 0.8, f'fill="url(#p)" {edge}')
    laid = "".join(f"M2.4,{fmt(y)} H29.6 " for y in (8.6, 11.2, 13.8, 16.4, 19, 21.6, 24.2))
    body += path(laid, 'stroke="#a88c5c" stroke-width="0.25" opacity="0.35"')  # the laid lines in the paper
    body += path("M1.8,26.2 L13.6,16.8 M30.2,26.2 L18.4,16.8", f'fill="none" stroke="{PAPER_EDGE}" stroke-width="0.45" opacity="0.8"')  # the side folds
    body += path("M1.8,6.6 L16,19 L30.2,6.6", 'fill="none" stroke="#6a4a24" stroke-width="1.2" opacity="0.25"')  # the flap's shadow
    body += path("M1.8,6.2 L16,18.2 L30.2,6.2 Z", f'fill="url(#f)" {edge}')  # the flap
    body += shine("M3.2,6.9 H28.8", 0.6, 0.7)
    blob = [(16, 14.2), (18.8, 15), (19.8, 17.8), (18.6, 20.6), (16.2, 21.4), (13.6, 20.8), (12.4, 18), (13.4, 15.2)]
    body += path(smooth_closed(blob), 'fill="url(#w)" stroke="#3e0806" stroke-width="0.45"')  # the wax
    body += circle(16.1, 17.9, 2, 'fill="none" stroke="#5e0c0a" stroke-width="0.55" opacity="0.8"')
    body += circle(14.8, 16.3, 0.6, 'fill="#ffffff" opacity="0.55"')
    return svg(S, S, body, defs)


def letter():
    """A handwritten letter of two pages, one fanned behind the other: cream paper creased where
    it was folded, lines of brown ink in a slanting hand, a signature under the last."""
    # aged, tea-coloured paper, so the letter still shows on white linen
    defs = linear("p", [(0, "#eedcb0"), (0.55, "#d4b67c"), (1, "#a8844a")], x2=1, y2=1)
    defs += linear("q", [(0, "#c8a870"), (1, "#8a6a3a")], x2=1, y2=1)
    edge = f'stroke="{PAPER_EDGE}" stroke-width="0.5" stroke-linejoin="round"'
    ink = 'fill="none" stroke="#3a2414" stroke-linecap="round"'

    def page(fill, lines, signed):
        out = rrect(0, 0, 18, 23, 0.4, f'fill="{fill}" {edge}')
        out += path("M0.4,11.5 H17.6", 'stroke="#a88c5c" stroke-width="0.5" opacity="0.6"')  # the crease
        out += path("M0.4,12.1 H17.6", 'stroke="#ffffff" stroke-width="0.4" opacity="0.5"')
        hand = ""
        for k in range(lines):
            y = 3 + k * 2.3 + (0.8 if k >= 4 else 0)
            x0 = 2.4 if k else 4.2
            x1 = 15.6 - (k * 1.7) % 3
            hand += f"M{fmt(x0)},{fmt(y)} " + "q0.35,-0.6 0.7,0 t0.7,0 " * int((x1 - x0) / 1.4)
        out += path(hand, f'{ink} stroke-width="0.45" opacity="0.85"')

        if signed:
            out += path("M9.6,21 c1,-1.6 2,-1.6 1.6,0 c-0.2,1 1.4,-1.4 2.4,-0.6 l2,0", f'{ink} stroke-width="0.55"')
        return out

    body = group("translate(3.6 6.4) rotate(-12)", page("url(#q)", 8, False))
    body += group("translate(11 4.4) rotate(7)", page("url(#p)", 7, True))
    body += shine("M12.2,5.4 L28.6,7.4", 0.6, 0.7)
    return svg(S, S, body, defs)


# --- period forms of modern things -------------------------------------------------------


def headphone():
    """A wireless headset of the twenties: two round black earpieces with screwed caps, hung in
    steel forks from a thin double steel band, a braided cloth cord running down from both."""
    defs = lit("m", STEEL) + ball("e", ("#7a6e68", "#2c2624", "#0c0a0a"), 0.32, 0.28)
    defs += radial("c", [(0, "#5a524e"), (0.6, "#242020"), (1, "#141010")], cx=0.35, cy=0.3)
    steel = 'fill="none" stroke="url(#m)" stroke-linecap="round"'
    cord = "M6.4,26 C6.6,29.4 11.4,28.6 16,29.4 M25.6,26 C25.4,29.4 20.6,28.6 16,29.4 M16,29.4 C16.6,30.4 17.8,30.8 19.4,31.4"
    body = path(cord, 'fill="none" stroke="#4a3020" stroke-width="1.3" stroke-linecap="round"')
    body += path(cord, 'fill="none" stroke="#a88a5e" stroke-width="0.7" stroke-dasharray="0.7 0.7"')  # the braid
    body += path("M5.4,15 C4.6,2.4 27.4,2.4 26.6,15", 'fill="none" stroke="#3a3f44" stroke-width="2.4" stroke-linecap="round"')
    body += path("M5.4,15 C4.6,2.4 27.4,2.4 26.6,15", f'{steel} stroke-width="0.8" transform="translate(-0.35 -0.35)"')
    body += path("M5.4,15 C4.6,2.4 27.4,2.4 26.6,15", f'{steel} stroke-width="0.6" transform="translate(0.45 0.45)" opacity="0.8"')
    for cx in (6.4, 25.6):
        body += path(f"M{fmt(cx - 4.6)},20.6 V15.6 Q{fmt(cx - 4.6)},14.2 {fmt(cx)},14.2 Q{fmt(cx + 4.6)},14.2 {fmt(cx + 4.6)},15.6 V20.6",
                     'fill="none" stroke="#4f565c" stroke-width="1.1" stroke-linejoin="round"')  # the fork
        body += path(f"M{fmt(cx - 4.9)},20.4 V15.8 Q{fmt(cx - 4.9)},14.6 {fmt(cx - 2)},14.4", f'{steel} stroke-width="0.4"')
        body += circle(cx, 20.6, 5.6, 'fill="url(#e)" stroke="#1a1210" stroke-width="0.5"')
        body += circle(cx, 20.6, 3.6, 'fill="url(#c)" stroke="#4a403c" stroke-width="0.5"')  # the screwed cap
        body += circle(cx, 20.6, 0.9, 'fill="#050404"')
        body += path(f"M{fmt(cx - 4.2)},19 A4.6,4.6 0 0 1 {fmt(cx - 1.6)},16.1", 'fill="none" stroke="#ffffff" stroke-width="0.6" stroke-linecap="round" opacity="0.5"')
        body += circle(cx - 4.6, 20.6, 0.6, 'fill="url(#m)"') + circle(cx + 4.6, 20.6, 0.6, 'fill="url(#m)"')
    return svg(S, S, body, defs)


def fries():
    """Chips in a twist of newspaper: a cream cone of printed paper twisted shut at its foot,
    thick golden chips of every length crowded out of its mouth, some browned at their ends."""
    cone = "M5,13.2 C5.4,16.2 10.6,16.6 16,16.4 C21.4,16.2 26.6,16.2 27,13.2 L17.4,27.6 L14.8,27.2 Z"
    defs = lit("p", ("#fbf4e2", "#e8d8b2", "#a88e62"), x2=1, y2=0.3)
    defs += across("c", ("#fde49a", "#e8a83a", "#9a5a14"))
    defs += across("d", ("#f6d27a", "#d08a26", "#7e4410"))  # the crisper, darker chips
    defs += f'<clipPath id="k"><path d="{cone}"/></clipPath>\n'
    edge = 'stroke="#6a5232" stroke-width="0.5" stroke-linejoin="round"'
    body = ellipse(16, 13.2, 11, 2.8, f'fill="#bfa678" {edge}')  # the cone's far side, inside
    chips = [  # (x, top, rot, length, browned): the back row first
        (9.6, 5.4, -24, 11, True), (12.8, 2.4, -12, 13, False), (16.2, 1.2, 1, 14, True),
        (19.6, 2.8, 11, 12.6, False), (22.8, 5.8, 25, 10.6, True),
        (11.2, 7.2, -17, 9.6, False), (14.6, 4.6, -5, 12, True), (18, 6.2, 6, 10.6, False),
        (21, 8, 17, 9, True)]
    for k, (x, y, rot, length, browned) in enumerate(chips):
        grad = "d" if k % 3 == 1 else "c"
        chip = rrect(x - 1.6, y, 3.2, length + 4, 0.6, f'fill="url(#{grad})" stroke="#7a4210" stroke-width="0.4"')
        if browned:
            chip += rrect(x - 1.6, y, 3.2, 1.8, 0.6, 'fill="#a4561a" opacity="0.85"')
        chip += path(f"M{fmt(x - 0.8)},{fmt(y + 1.2)} V{fmt(y + length)}", 'stroke="#fff4c8" stroke-width="0.45" opacity="0.6"')
        body += group(f"rotate({rot} {fmt(x)} {fmt(y + length + 4)})", chip)
    body += path(cone, f'fill="url(#p)" {edge}')
    print_ = "".join(f"M{fmt(8.4 + k * 1.3)},{fmt(y)} h{fmt(w)} " for k, (y, w) in enumerate(
        [(20.4, 3.6), (22.1, 3), (23.8, 2.4), (25.5, 1.6)]))
    print_ += "".join(f"M{fmt(13.2 + k * 0.3)},{fmt(y)} h{fmt(w)} " for k, (y, w) in enumerate(
        [(20.4, 5.6), (22.1, 4.8), (23.8, 3.8), (25.5, 2.6)]))
    body += f'<g clip-path="url(#k)">\n'
    body += rrect(8, 17.4, 11.2, 1.8, 0.2, 'fill="#4a3a26" opacity="0.75"')  # the headline
    body += path(print_, 'stroke="#6a5232" stroke-width="0.6" opacity="0.55"')
    body += path("M25,14 C23.8,19.4 21,24.2 17.4,27.6 L27,12 Z", 'fill="#8a6e44" opacity="0.4"')  # the shaded fold
    body += "</g>\n"
    body += path("M25,14 C23.8,19.4 21,24.2 17.4,27.6", 'fill="none" stroke="#6a5232" stroke-width="0.5"')  # the rolled edge
    # the twisted foot: the paper wrung into a tail, its spiral creases
    body += path("M14.8,27 L17.4,27.4 L17,29.2 L17.8,31.4 L15.6,31.6 L15.8,29.4 Z", f'fill="#dccaa0" {edge}')
    body += path("M14.9,27.9 L17.3,28.9 M15.6,29.4 L17.1,30.2 M15.7,30.6 L17.5,31.2", 'stroke="#6a5232" stroke-width="0.4"')
    body += shine("M6,14.4 C7.8,17.6 10.6,22.2 14.2,26.4", 0.6, 0.7)
    return svg(S, S, body, defs)


def takeoutbox():
    """A tin food carrier carried out to a picnic: two tinned-steel pans stacked under an open
    top pan heaped with a roast chicken leg, a bread roll and a sprig of cress, its lid tipped
    up at the back under the carrying handle, steam rising from the food."""
    defs = across("t", ("#f6f8f8", "#b4bcc0", "#555e64"))
    defs += across("r", ("#ffffff", "#cdd3d6", "#6a7378"))
    defs += lit("l", ("#ffffff", "#c8ced2", "#6a7378"), x2=0.8, y2=1)
    defs += across("h", BRASS3)
    defs += ball("m", ("#f0b070", "#a85a22", "#4e2208"), 0.35, 0.3)  # roast meat
    defs += ball("n", ("#f6d89a", "#c8903e", "#6e4414"), 0.35, 0.3)  # a baked roll
    defs += radial("i", [(0, "#3a2a1a"), (1, "#1a120a")], cx=0.5, cy=0.3)
    edge = 'stroke="#3e464c" stroke-width="0.5" stroke-linejoin="round"'
    food = 'stroke="#3a1e0a" stroke-width="0.4" stroke-linejoin="round"'
    x0, x1 = 7.6, 24.4
    rx = (x1 - x0) / 2
    body = ""
    bail = f"M{fmt(x0 - 1.1)},12.4 C{fmt(x0 - 1.1)},2.4 {fmt(x1 + 1.1)},2.4 {fmt(x1 + 1.1)},12.4"
    body += path(bail, 'fill="none" stroke="#5c3f14" stroke-width="2" stroke-linecap="round"')
    body += path(bail, 'fill="none" stroke="url(#h)" stroke-width="1.1" stroke-linecap="round"')  # the carrying handle
    # the lid, hinged at the back and tipped up behind the food
    body += ellipse(18.4, 8.4, rx - 0.4, 3, f'fill="url(#l)" {edge} transform="rotate(-24 18.4 8.4)"')
    body += ellipse(19, 7.2, 2.2, 0.9, f'fill="url(#r)" {edge} transform="rotate(-24 19 7.2)"')
    for top in (18.6, 24):  # the closed pans below: plain bands, each foot rounded in the view
        body += path(f"M{x0},{fmt(top)} H{x1} V{fmt(top + 4.4)} A{fmt(rx)},1.6 0 0 1 {x0},{fmt(top + 4.4)} Z", f'fill="url(#t)" {edge}')
        body += rrect(x0 - 0.6, top - 0.5, x1 - x0 + 1.2, 1.4, 0.7, f'fill="url(#r)" {edge}')
    top = 13.4  # the open pan: its band, then the dark inside seen over the rim
    body += ellipse(16, top, rx, 2.2, 'fill="url(#i)"')
    body += path(f"M{x0},{fmt(top)} H{x1} V{fmt(top + 4.8)} A{fmt(rx)},1.6 0 0 1 {x0},{fmt(top + 4.8)} Z", f'fill="url(#t)" {edge}')
    # the food heaped above the rim
    body += path("M9,13.6 C9.6,10.6 13.4,9.8 16,10.6 C18.8,9.6 22.4,10.6 23,13.6 Z", f'fill="#e8d8a8" {food}')  # rice
    for x, y in ((10.6, 12.4), (12.4, 11.6), (20.6, 12.2), (19, 11.4)):
        body += circle(x, y, 0.7, 'fill="#6a8a2a" stroke="#2e4414" stroke-width="0.25"')  # peas
    body += circle(17.4, 11, 3.1, f'fill="url(#n)" {food}')  # the roll
    body += path("M15.6,9.6 Q17.4,8.6 19.2,9.6", 'fill="none" stroke="#6e4414" stroke-width="0.4" opacity="0.7"')
    body += path("M9.8,12.6 C9.2,9.4 11.4,7.2 13.8,8.4 C15.4,9.2 15,11.4 13.4,12.6 Z", f'fill="url(#m)" {food}')  # the leg
    body += path("M11.6,8.6 L9.2,5.4", 'stroke="#3a1e0a" stroke-width="2" stroke-linecap="round"')
    body += path("M11.6,8.6 L9.2,5.4", 'stroke="#f4ead0" stroke-width="1.2" stroke-linecap="round"')  # its bone
    body += circle(8.8, 5, 1, 'fill="#f4ead0" stroke="#3a1e0a" stroke-width="0.35"')
    body += circle(9.7, 4.7, 0.8, 'fill="#f4ead0" stroke="#3a1e0a" stroke-width="0.35"')
    body += ellipse(11.2, 9.8, 0.9, 0.5, 'fill="#ffffff" opacity="0.6"')
    body += ellipse(16.2, 9.4, 0.9, 0.5, 'fill="#ffffff" opacity="0.6"')
    body += rrect(x0 - 0.6, top - 0.6, x1 - x0 + 1.2, 1.4, 0.7, f'fill="url(#r)" {edge}')  # the open pan's rim, in front
    rods = 'fill="url(#r)" stroke="#3e464c" stroke-width="0.4"'
    for x in (x0 - 1.7, x1 + 0.5):  # the side rods and the lugs holding each pan
        body += rrect(x, 11.6, 1.2, 17.2, 0.5, rods)
        for y in (14.6, 19.8, 25.2):
            body += rrect(x - 0.3, y, 1.8, 1.4, 0.3, rods)
    steam = 'fill="none" stroke="#fff8e8" stroke-width="0.7" stroke-linecap="round" opacity="0.55"'
    body += path("M15.2,7.4 C14.2,6 16.2,5 15.2,3.2 M18.2,7.6 C17.2,6.2 19.2,5 18.2,3.6", steam)
    body += shine(f"M{fmt(x0 + 2.4)},15 V17.6 M{fmt(x0 + 2.4)},20.2 V22.6 M{fmt(x0 + 2.4)},25.6 V28", 0.7, 0.7)
    return svg(S, S, body, defs)


def blackball():
    """A heavy black ball, polished, the room's light caught at its upper left."""
    defs = radial("b", [(0, "#8a8a90"), (0.18, "#3a3a40"), (0.7, "#141418"), (1, "#000000")], cx=0.34, cy=0.3)
    body = circle(16, 16.5, 13, 'fill="url(#b)"')
    body += ellipse(11.4, 10.6, 3.6, 2.2, 'fill="#ffffff" opacity="0.45" transform="rotate(-35 11.4 10.6)"')
    body += path("M6,22 C9,27.6 19,29.6 25,24", 'fill="none" stroke="#6a6a78" stroke-width="0.7" opacity="0.5"')
    return svg(S, S, body, defs)


def telephone():
    """A black candlestick telephone: the mouthpiece on its brass stem, the earpiece on the hook."""
    defs = linear("b", [(0, "#6e430d"), (0.4, "#f2cf6e"), (0.7, "#c99433"), (1, "#5a360a")], x2=1, y2=0)
    defs += linear("e", [(0, "#0c0c0e"), (0.45, "#4a4a52"), (1, "#0c0c0e")], x2=1, y2=0)
    body = path("M10,29 Q10,26 15,25.5 H17 Q22,26 22,29Z", 'fill="url(#e)"')
    body += rrect(9, 28.5, 14, 2, 1, 'fill="url(#b)"')
    body += rrect(14.6, 8, 2.8, 18, 0, 'fill="url(#b)"')
    body += path("M12.5,5 Q12.5,2.5 16,2.5 Q19.5,2.5 19.5,5 L18,8.5 H14Z", 'fill="url(#e)"')
    body += ellipse(16, 3.3, 3.4, 1.1, 'fill="#2a2a30"')
    body += path("M17.4,12 H22", 'stroke="#c99433" stroke-width="1.2"')  # the hook
    body += path("M22,9.5 Q26.5,9.5 26.5,12.5 V19 Q26.5,21 25,21 Q23.5,21 23.5,19 V13 Q23.5,12 22,12Z", 'fill="url(#e)"')
    body += path("M25,21 Q27,25 23,27 Q19,28.5 17,27", 'fill="none" stroke="#3a2a1e" stroke-width="0.9"')  # the cord
    body += path("M15.2,9 V25", 'stroke="#fff2c0" stroke-width="0.5" opacity="0.7"')
    return svg(S, S, body, defs)


def tablefan():
    """A brass table fan on its stand: the wire guard round four teal blades."""
    defs = lit("b", ("#fff0a6", "#c8922e", "#6a420c"), mid_at=0.5)
    body = path("M14.5,20 H17.5 L18.5,27 H13.5Z", 'fill="url(#b)"')
    body += ellipse(16, 28.5, 8, 2, 'fill="url(#b)"')
    body += circle(16, 12, 10.5, 'fill="none" stroke="url(#b)" stroke-width="1.2"')
    body += path("M16,1.5 V22.5 M5.5,12 H26.5 M8.6,4.6 L23.4,19.4 M23.4,4.6 L8.6,19.4", 'stroke="#b8862a" stroke-width="0.4"')
    blades = ("M16,12 Q13,4 17,3.5 Q20,5 16,12Z M16,12 Q24,9 24.5,13 Q23,16 16,12Z "
              "M16,12 Q19,20 15,20.5 Q12,19 16,12Z M16,12 Q8,15 7.5,11 Q9,8 16,12Z")
    body += path(blades, 'fill="#2e6a7a" opacity="0.9"')
    body += circle(16, 12, 2, 'fill="url(#b)"')
    return svg(S, S, body, defs)


def lighter():
    """A silver trench lighter, its hinged lid flipped open at the side: the darker steel
    chimney round the wick, the knurled striking wheel over its flint, a small flame."""
    # Silver, not brass: the lighter lies in warm lamplight, where brass would melt into the floor.
    nickel = ("#ffffff", "#c4cad0", "#5e666e")
    defs = lit("c", nickel, mid_at=0.5) + across("l", nickel) + across("s", ("#dfe3e7", "#8a939c", "#363c42"))
    defs += linear("i", [(0, "#2a2e33"), (1, "#6a7178")], x2=1, y2=0)
    defs += radial("f", [(0, "#fff8c8"), (0.45, "#ffc040"), (1, "#e05818")], cx=0.5, cy=0.75, r=0.6)
    rim = 'stroke="#3a4047" stroke-width="0.5" stroke-linejoin="round"'
    steel = 'stroke="#3a4046" stroke-width="0.4" stroke-linejoin="round"'
    lid = group(
        "rotate(10 20.6 15.6)",
        rrect(20.6, 3.8, 6.2, 12, 1.4, f'fill="url(#l)" {rim}')
        + rrect(21.4, 4.6, 4.2, 10.8, 0.9, 'fill="url(#i)"'),  # its hollow inside, turned to us
    )
    wheel_x, wheel_y = 18.6, 11.6
    teeth = ""
    for a in range(0, 360, 30):
        (x0, y0), (x1, y1) = polar(wheel_x, wheel_y, 1.3, a), polar(wheel_x, wheel_y, 2, a)
        teeth += f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)} "
    body = path("M13,3.4 Q16.2,6.8 14.9,9.2 Q13,10.6 11.1,9.2 Q9.8,6.8 13,3.4 Z", 'fill="url(#f)"')
    body += path("M13,6 Q14.2,7.8 13.6,9 Q13,9.4 12.4,9 Q11.8,7.8 13,6 Z", 'fill="#fffbe0" opacity="0.9"')
    body += lid
    body += rrect(16.6, 10, 3.8, 6, 0.5, f'fill="url(#s)" {steel}')  # the wheel's cheek plate
    body += rrect(17.9, 13, 1.4, 3, 0.3, 'fill="#2e3236"')  # the flint's tube under the wheel
    body += rrect(8.4, 9.4, 8.6, 6.6, 0.6, f'fill="url(#s)" {steel}')  # the chimney
    for x in (10.2, 12.6, 15):  # its air holes
        for y in (12, 14.2):
            body += circle(x, y, 0.5, 'fill="#2a2e33"')
    body += rrect(11.8, 9, 2.4, 1.2, 0.4, 'fill="#5a3a1e"')  # the wick's end
    body += circle(wheel_x, wheel_y, 2, 'fill="#8a9199" stroke="#2a2e33" stroke-width="0.4"')
    body += path(teeth, 'stroke="#2a2e33" stroke-width="0.4"')
    body += circle(wheel_x, wheel_y, 0.7, 'fill="#d8dde2" stroke="#2a2e33" stroke-width="0.3"')
    body += rrect(7.4, 15.6, 13.4, 15, 1.6, f'fill="url(#c)" {rim}')  # the case
    body += circle(20.6, 15.9, 0.9, f'fill="url(#l)" {rim}')  # the lid's hinge
    body += path("M7.8,17.4 H20.4", 'stroke="#3a4047" stroke-width="0.4" opacity="0.7"')
    body += shine("M8.6,28.6 V18.6", 0.8, 0.55) + shine("M9,10.3 H16.2", 0.5, 0.6)
    return svg(S, S, group("translate(-1.6 0)", body), defs)


# --- music ------------------------------------------------------------------------------


def sitar():
    """A sitar: a wide gourd body, a long neck strung with bright wires over a few fine brass
    frets, pegs at its side, a small second gourd at the top."""
    defs = ball("g", ("#e8a060", "#9a4a1a", "#3a1606"), 0.3, 0.3) + across("n", OAK)
    defs += ball("t", ("#e0a060", "#8a4a1e", "#3a1a08"), 0.3, 0.3)
    gourd = "M16,19 C11,19 8,22.6 8.4,26.6 C8.8,30 12,31.6 16,31.6 C20,31.6 23.2,30 23.6,26.6 C24,22.6 21,19 16,19 Z"
    frets = " ".join(f"M14.2,{fmt(y)} q1.8,-0.4 3.6,0" for y in (5.4, 8.6, 11.4, 13.8, 15.9))
    pegs = "".join(path(f"M13.8,{fmt(y)} h-1.6", 'stroke="#3a1a08" stroke-width="0.9" stroke-linecap="round"')
                   + circle(11.8, y, 0.8, f'fill="{BRASS_LIGHT}" stroke="{BRASS_DEEP}" stroke-width="0.25"') for y in (6.8, 12.4))
    body = group(
        "rotate(30 16 16) translate(16 16) scale(1.05) translate(-16 -16)",
        circle(16, 2.4, 2.2, 'fill="url(#t)" stroke="#2a140a" stroke-width="0.4"')
        + pegs
        + rrect(13.8, 2.4, 4.4, 19, 0.8, 'fill="url(#n)" stroke="#2a140a" stroke-width="0.4"')
        + rrect(13.8, 3.2, 4.4, 0.9, 0.3, 'fill="#f3dfb4" stroke="#5a3a1a" stroke-width="0.25"')  # the nut
        + path(frets, f'fill="none" stroke="{BRASS_LIGHT}" stroke-width="0.35"')
        + path(gourd, 'fill="url(#g)" stroke="#2a140a" stroke-width="0.5"')
        + path("M12,20.4 C10.6,23 10.6,28 12.4,30.6 M20,20.4 C21.4,23 21.4,28 19.6,30.6", 'fill="none" stroke="#2a140a" stroke-width="0.4" opacity="0.6"')
        + rrect(13, 27.4, 6, 1.2, 0.4, 'fill="#f3dfb4" stroke="#5a3a1a" stroke-width="0.3"')
        + path("M14.9,3.6 V27.6 M15.7,3.6 V27.6 M16.5,3.6 V27.6 M17.3,3.6 V27.6", 'stroke="#fff8e0" stroke-width="0.32"')
        + shine("M9.8,25 C10.2,22.6 11.6,21 13.6,20.4", 0.7, 0.6),
    )
    return svg(S, S, body, defs)


def mirrored_outline(top, right):
    """A closed outline symmetric about x 16: from `top` down its right side along the cubic
    segments `right` (each two control points and an end), then up the left side as its mirror."""
    def flip(p):
        return (32 - p[0], p[1])

    d = f"M{fmt(top[0])},{fmt(top[1])}"
    for c1, c2, end in right:
        d += f" C{fmt(c1[0])},{fmt(c1[1])} {fmt(c2[0])},{fmt(c2[1])} {fmt(end[0])},{fmt(end[1])}"
    starts = [top] + [seg[2] for seg in right[:-1]]
    for (c1, c2, _), start in zip(reversed(right), reversed(starts)):
        a, b, e = flip(c2), flip(c1), flip(start)
        d += f" C{fmt(a[0])},{fmt(a[1])} {fmt(b[0])},{fmt(b[1])} {fmt(e[0])},{fmt(e[1])}"
    return d + " Z"


def guitar():
    """A parlour guitar standing upright the full height of the picture: a waisted spruce body
    shaded to a dark edge, a long rosewood fingerboard fretted up to a slotted head with its
    tuning pegs."""
    # The neck meets the body at the twelfth fret, as on the old parlour guitars; the body is
    # drawn a little broad so the waist and both bouts read at play size.
    defs = radial("t", [(0, "#fce6b0"), (0.45, "#e2ac5c"), (0.8, "#a8642a"), (1, "#5a2a0c")], cx=0.36, cy=0.52, r=0.68)
    defs += across("n", ("#a8683a", "#6a3a1a", "#2e1408")) + across("f", ("#6a4230", "#3a2014", "#140804"))
    defs += across("h", ("#8a5230", "#4e2812", "#1e0c04"))
    dark = 'stroke="#2a1206" stroke-width="0.45" stroke-linejoin="round"'
    body_outline = mirrored_outline((16, 16), [
        ((19.81, 16.0), (22.27, 17.79), (22.16, 20.48)),  # the upper bout
        ((22.05, 22.5), (20.48, 23.17), (20.48, 24.62)),  # in to the waist
        ((20.48, 26.08), (24.29, 27.2), (24.29, 30.45)),  # out to the wide lower bout
        ((24.29, 33.7), (20.48, 35.26), (16.0, 35.26)),  # round to the tail
    ])
    nut, join = 4, 16.6
    fret_ys = (nut + 2 * (join - nut) * (1 - 2 ** (-n / 12)) for n in range(1, 13))
    frets = " ".join(f"M14.7,{fmt(y)} H17.3" for y in fret_ys)
    pegs = "".join(
        path(f"M{fmt(x0)},{fmt(y)} H{fmt(x1)}", f'stroke="{BRASS}" stroke-width="0.5"')
        + ellipse(x1, y, 0.75, 0.55, 'fill="#f3e4c0" stroke="#6a4a22" stroke-width="0.25"')
        for y in (0.1, 1.6, 3.1) for x0, x1 in ((14.6, 12.9), (17.4, 19.1)))
    slots = "".join(rrect(x, -0.7, 0.75, 4.2, 0.35, 'fill="#120602"') for x in (14.85, 16.4))
    strings = " ".join(f"M{fmt(15.1 + i * 0.36)},4 L{fmt(15 + i * 0.4)},31.2" for i in range(6))
    upright = (
        pegs
        + path("M14.2,-1.4 Q16,-2 17.8,-1.4 L17.6,4.2 H14.4 Z", f'fill="url(#h)" {dark}')  # the head
        + slots
        + path("M14.7,4 L14.4,17.4 H17.6 L17.3,4 Z", f'fill="url(#n)" {dark}')  # the neck
        + path(body_outline, 'fill="url(#t)" stroke="#2a1206" stroke-width="0.6"')
        + path(body_outline, 'fill="none" stroke="#f3dfb4" stroke-width="0.3" opacity="0.55" '
               'transform="translate(16 25.5) scale(0.93) translate(-16 -25.5)"')  # the binding
        + circle(16, 23.4, 2.8, 'fill="none" stroke="#3a1a08" stroke-width="0.5" opacity="0.8"')  # the rosette
        + circle(16, 23.4, 2.1, 'fill="#160804"')
        + path("M14.8,4 L14.6,20.6 Q16,21 17.4,20.6 L17.2,4 Z", 'fill="url(#f)" stroke="#120602" stroke-width="0.3"')
        + rrect(14.5, 3.7, 3, 0.6, 0.2, 'fill="#f3e4c0"')  # the nut
        + path(frets, 'stroke="#d8d2c4" stroke-width="0.28"')
        + rrect(13.2, 30.1, 5.6, 1.4, 0.5, 'fill="#2a1206"')  # the bridge and its saddle
        + path("M14.4,30.6 H17.6", 'stroke="#f3e4c0" stroke-width="0.35"')
        + path(strings, 'stroke="#f4efe4" stroke-width="0.14" opacity="0.85"')
        + shine("M9.6,27.4 C8,28.8 8,31.6 9.8,33", 0.7, 0.5)
        + shine("M11.2,20.4 C11,18.6 12.2,17.2 13.8,16.7", 0.6, 0.55)
    )
    return svg(S, S, group("translate(16 0.4) scale(0.83) translate(-16 2)", upright), defs)


def violin():
    """A violin laid on the slant with its bow behind: a waisted body in amber-brown varnish
    shaded to its edges, f-holes either side of the bridge, an ebony fingerboard up to the
    pegbox and its carved scroll; the bow's dark stick and pale hair running under it."""
    defs = radial("v", [(0, "#e8b878"), (0.4, "#b46c34"), (0.8, "#703012"), (1, "#3a1606")], cx=0.38, cy=0.42, r=0.7)
    defs += across("n", ("#c88a50", "#8a4a1e", "#3e1a06")) + across("e", ("#5a4a40", "#221a14", "#0a0604"))
    dark = 'stroke="#2a1004" stroke-width="0.45" stroke-linejoin="round"'
    # the bow, behind: stick, hair, frog and tip
    bow = path("M2.6,8.8 L28.8,29.4", 'stroke="#2a1004" stroke-width="1.5" stroke-linecap="round"')
    bow += path("M2.6,8.8 L28.8,29.4", 'stroke="#7a4420" stroke-width="0.8" stroke-linecap="round"')
    bow += path("M3.6,10.4 L26.6,28.6", 'stroke="#efe6d2" stroke-width="0.6" opacity="0.9"')  # the hair
    bow += path("M23.4,25 L26.8,27.7 L25.6,29.2 L22.4,26.6 Z", 'fill="#1a0e08" stroke="#0a0604" stroke-width="0.3"')  # the frog
    bow += circle(24.6, 27, 0.4, 'fill="#e8dcc4"')
    body_outline = mirrored_outline((16, 11.4), [
        ((18.8, 11.3), (21.2, 12.2), (21.2, 15.4)),  # the upper bout
        ((21.2, 16.8), (20.6, 17.6), (20.8, 18.3)),  # to its corner
        ((19.2, 18.8), (19, 21.6), (20.8, 22.4)),  # in round the waist to the lower corner
        ((22.8, 23), (23.4, 26), (23, 28)),  # out round the lower bout
        ((22.4, 31), (19, 31.6), (16, 31.6)),  # to the tail
    ])
    f_hole = "M{x},19.2 c{a},0 {a},1.6 0,2.4 c-{a},0.8 -{a},2.4 0,2.4"
    upright = (
        path("M14.6,1.4 L14.9,5.6 H17.1 L17.4,1.4 Z", f'fill="url(#n)" {dark}')  # the pegbox
        + path("M13.2,2.4 H14.6 M17.4,2.4 H18.8 M13.4,4.2 H14.8 M17.2,4.2 H18.6", 'stroke="#1a0c06" stroke-width="0.9" stroke-linecap="round"')
        + circle(16, -0.2, 1.9, f'fill="url(#n)" {dark}')  # the scroll
        + path("M16,-0.2 m0.9,0 a0.9,0.9 0 1 0 -0.9,0.9", 'fill="none" stroke="#2a1004" stroke-width="0.4"')
        + path("M15.1,5.4 L14.9,12 H17.1 L16.9,5.4 Z", f'fill="url(#n)" {dark}')  # the neck
        + path(body_outline, 'fill="url(#v)" stroke="#2a1004" stroke-width="0.55"')
        + path(body_outline, 'fill="none" stroke="#f2cc90" stroke-width="0.3" opacity="0.45" '
               'transform="translate(16 21.5) scale(0.92) translate(-16 -21.5)"')  # the purfling
        + path(f_hole.format(x=13.6, a=0.9) + " " + f_hole.format(x=18.4, a=-0.9), 'fill="none" stroke="#1e0a02" stroke-width="0.55" stroke-linecap="round"')
        + path("M15.2,4.8 L14.8,20.6 Q16,21 17.2,20.6 L16.8,4.8 Z", 'fill="url(#e)" stroke="#0a0604" stroke-width="0.3"')  # the fingerboard
        + path("M14,23.2 H18", 'stroke="#e8d2a0" stroke-width="0.8" stroke-linecap="round"')  # the bridge
        + path("M15,25 L14.6,29.6 Q16,30.2 17.4,29.6 L17,25 Z", 'fill="url(#e)" stroke="#0a0604" stroke-width="0.3"')  # the tailpiece
        + path("M15.5,4.6 V25 M15.85,4.6 V25 M16.15,4.6 V25 M16.5,4.6 V25", 'stroke="#f0ead8" stroke-width="0.14" opacity="0.85"')
        + shine("M11.6,14 C11.4,12.8 12.6,11.8 14,11.6", 0.6, 0.6)
        + shine("M10.2,24.4 C9.6,26 9.8,28 11,29.4", 0.7, 0.5)
    )
    body = bow + group("translate(15.6 15.4) rotate(37) scale(0.99) translate(-16 -15)", upright)
    return svg(S, S, body, defs)


def gramophone():
    """A gramophone: a brass horn over a black record on its wooden box, the crank at the side."""
    defs = lit("h", ("#fff0b0", "#e2b24a", "#8c5a12"), mid_at=0.4)
    defs += radial("m", [(0, "#3a2206"), (0.7, "#7a4c10"), (1, "#c89234")])
    defs += linear("b", [(0, "#9a5a2c"), (1, "#4e2810")])
    body = path("M15,19 Q14,14 17,10 L24,2 Q31,6 30,12 L21,16 Q18,17.5 17,20Z", 'fill="url(#h)"')
    body += ellipse(27, 7, 3.4, 5.6, 'transform="rotate(35 27 7)" fill="url(#m)"')
    body += path("M24,3 Q27,4 29,7", 'fill="none" stroke="#fff6d0" stroke-width="0.7" opacity="0.8"')
    body += rrect(3, 23, 22, 7, 1, 'fill="url(#b)"')
    body += rrect(4, 24.5, 20, 0.8, 0, 'fill="#c48a4e" opacity="0.6"')
    body += ellipse(12, 22.5, 9, 2, 'fill="#1c1c1c"')
    body += ellipse(12, 22.3, 2.2, 0.6, 'fill="#b8322e"')
    body += path("M17,20 L18.5,22.2", 'stroke="#c89234" stroke-width="1.2" stroke-linecap="round"')
    body += rrect(25, 25, 3, 1.2, 0.6, 'fill="#c89234"')
    return svg(S, S, body, defs)


def horn():
    """A brass hunting horn: its tube coiled once round, a small mouthpiece at the lead pipe,
    the bell flaring out to the right with its dark mouth."""
    cx, cy, r = 14, 14.4, 9.4
    defs = span("b", [(0, BRASS_SHINE), (0.3, "#e0b860"), (0.65, "#b08a3e"), (1, BRASS_DEEP)], 4, 4, 28, 28)
    defs += linear("c", [(0, "#f4dc98"), (0.35, "#c89b48"), (1, "#5c3f14")], x2=0, y2=1)
    defs += radial("m", [(0, "#1e1206"), (0.7, "#4a300c"), (1, "#8a6a2a")], cx=0.4, cy=0.5, r=0.6)
    outline, tube = 'stroke="#3e2a0c" stroke-width="3.1"', 'stroke="url(#b)" stroke-width="2.2"'
    coil = f"M{fmt(cx - 0.4)},{fmt(cy + r)} A{r},{r} 0 1 1 {fmt(cx + r)},{fmt(cy)} A{r},{r} 0 0 1 {fmt(cx + 4)},{fmt(cy + r - 0.6)}"
    lead = f"M{fmt(cx)},{fmt(cy - r)} C{fmt(cx - 4)},{fmt(cy - r + 1)} {fmt(cx - 6.4)},{fmt(cy - 3)} {fmt(cx - 5.4)},{fmt(cy + 1.6)}"
    body = ""
    for d in (coil, lead):
        body += path(d, f'fill="none" {outline} stroke-linecap="round"') + path(d, f'fill="none" {tube} stroke-linecap="round"')
    bell = f"M{fmt(cx - 0.6)},{fmt(cy + r - 1.1)} C{fmt(cx + 9)},{fmt(cy + r - 1.4)} {fmt(cx + 13)},{fmt(cy + r - 4.6)} {fmt(cx + 15.4)},{fmt(cy + r - 7)} L{fmt(cx + 15.4)},{fmt(cy + r + 5.4)} C{fmt(cx + 13)},{fmt(cy + r + 3)} {fmt(cx + 9)},{fmt(cy + r + 1.1)} {fmt(cx - 0.6)},{fmt(cy + r + 1.1)} Z"
    body += path(bell, 'fill="url(#c)" stroke="#3e2a0c" stroke-width="0.5" stroke-linejoin="round"')
    body += ellipse(cx + 15.4, cy + r - 0.8, 1.5, 6.2, 'fill="url(#m)" stroke="#5c3f14" stroke-width="0.5"')
    body += path(f"M{fmt(cx + 15.4)},{fmt(cy + r - 7)} A1.5,6.2 0 0 0 {fmt(cx + 15.4)},{fmt(cy + r + 5.4)}", f'fill="none" stroke="{BRASS_SHINE}" stroke-width="0.5"')
    mx, my = cx - 5.4, cy + 1.8
    body += path(f"M{fmt(mx - 1.5)},{fmt(my)} h3 l-0.9,2.6 h-1.2 z", 'fill="url(#c)" stroke="#3e2a0c" stroke-width="0.4" stroke-linejoin="round"')  # mouthpiece
    body += rrect(cx - 1.2, cy - r - 1.6, 2.4, 3.2, 0.6, 'fill="url(#c)" stroke="#3e2a0c" stroke-width="0.35"')  # the ferrule over the joint
    body += shine(f"M{fmt(cx - r + 0.4)},{fmt(cy + 1)} A{fmt(r - 0.4)},{fmt(r - 0.4)} 0 0 1 {fmt(cx - 2)},{fmt(cy - r + 0.6)}", 0.6, 0.8)
    body += shine(f"M{fmt(cx + 6)},{fmt(cy + r - 1)} C{fmt(cx + 10)},{fmt(cy + r - 1.6)} {fmt(cx + 12.6)},{fmt(cy + r - 4)} {fmt(cx + 14.4)},{fmt(cy + r - 5.4)}", 0.5, 0.7)
    return svg(S, S, body, defs)


# --- nature -----------------------------------------------------------------------------


def acorn():
    """An acorn: a smooth brown nut in its scaly cup, the stalk still on."""
    defs = ball("n", ("#e8b070", "#a8662a", "#4e2a10"), 0.32, 0.25)
    defs += linear("c", [(0, "#a88a5a"), (0.5, "#7a5a32"), (1, "#3e2a14")], x2=0.4, y2=1)
    body = path("M9,14 C9,24 12,29.5 16,30.5 C20,29.5 23,24 23,14 Z", 'fill="url(#n)" stroke="#3e2410" stroke-width="0.5"')
    body += ellipse(12.4, 19.6, 1.2, 3.6, 'fill="#ffffff" opacity="0.35"')
    body += path("M6.6,15.4 C6,8.6 10.6,5.4 16,5.4 C21.4,5.4 26,8.6 25.4,15.4 C20,13.8 12,13.8 6.6,15.4 Z", 'fill="url(#c)" stroke="#2e1e0c" stroke-width="0.5"')
    scales = ""
    for row, (y, n) in enumerate([(8, 4), (10.5, 6), (13, 7)]):
        for k in range(n):
            x = 16 + (k - (n - 1) / 2) * 2.6
            scales += f"M{fmt(x - 1.1)},{fmt(y)} q1.1,1.4 2.2,0 "
    body += path(scales, 'fill="none" stroke="#2e1e0c" stroke-width="0.45" opacity="0.8"')
    body += path("M16,5.6 C16,3.6 16.6,2 18.4,1.2", 'fill="none" stroke="#5a3a1a" stroke-width="1.4" stroke-linecap="round"')
    return svg(S, S, body, defs)


def egg():
    """A hen's egg, cream-white, lit from the upper left."""
    defs = radial("e", [(0, "#ffffff"), (0.45, "#f4ecdc"), (1, "#b8a888")], cx=0.36, cy=0.32)
    body = path("M16,2.5 C22.4,2.5 26,13 26,19.6 C26,26 21.6,30 16,30 C10.4,30 6,26 6,19.6 C6,13 9.6,2.5 16,2.5 Z", 'fill="url(#e)" stroke="#9a8a6a" stroke-width="0.5"')
    body += ellipse(12, 11, 2, 3.6, 'fill="#ffffff" opacity="0.7" transform="rotate(20 12 11)"')
    return svg(S, S, body, defs)


def robin():
    """A robin perched: brown back, orange-red breast, a bright black eye."""
    defs = lit("b", ("#a08060", "#6a4a30", "#2e1e10")) + ball("r", ("#f8b078", "#d8602a", "#8a2a10"), 0.4, 0.35)
    body = path("M22,12 L31,20 L28.6,22 L21,17 Z", 'fill="#4a3220"')  # tail
    body += path("M4,10 C4,5 8,3 11,3.4 C15,4 16,8 17,10 C20,12 24,14 23,19 C22,25 16,27 11,25 C6,23 4,17 4,10 Z", 'fill="url(#b)" stroke="#2e1e10" stroke-width="0.5"')
    body += path("M5,11 C6,8 9.4,8 11,10 C13,13 14,17 12.6,21 C10.6,24 6.2,21 5,17 Z", 'fill="url(#r)"')
    body += path("M14,13 C18,13.6 21,16 21.4,19.6 C19,18 16,17 14,13 Z", 'fill="#4a3220" opacity="0.8"')
    body += path("M4.2,8.6 L1,10 L4.2,10.6 Z", 'fill="#3a2a1a"')
    body += circle(7.6, 7.4, 1.1, 'fill="#0a0604"') + circle(7.3, 7.1, 0.35, 'fill="#ffffff"')
    body += path("M11,25 L10.4,29.6 M15,25.4 L15.4,29.6 M8.6,29.8 H12.4 M13.6,29.8 H17.4", 'stroke="#6a4a30" stroke-width="0.8" stroke-linecap="round"')
    return svg(S, S, body, defs)


def crow():
    """A carrion crow standing, seen from the side facing left: glossy black plumage with a blue
    sheen where the light falls on the head and folded wing, a heavy grey-black beak, strong legs."""
    defs = ball("b", ("#5e6678", "#22252e", "#0a0a0e"), 0.3, 0.25)
    defs += linear("s", [(0, "#6a82b0", 0.55), (0.5, "#3a4a70", 0.25), (1, "#000000", 0)], x2=1, y2=1)
    defs += lit("k", ("#8a8a8a", "#3a3a3c", "#121214"), x2=0.6, y2=1)
    edge = 'stroke="#040406" stroke-width="0.45" stroke-linejoin="round"'
    legs = 'stroke="#1a1a1e" stroke-width="1.1" stroke-linecap="round" stroke-linejoin="round"'
    body = path("M12.8,23 L12.2,27.4 L10.6,30.6 M12.2,27.4 L8.6,30.8 M12.2,27.4 L13.4,30.8", f'fill="none" {legs}')
    body += path("M16.8,23.4 L17.2,27.4 L15.8,30.6 M17.2,27.4 L14.6,30.8 M17.2,27.4 L18.8,30.8", f'fill="none" {legs}')
    outline = [(7.6, 4), (10.8, 2.8), (13.8, 4.2), (15.4, 7.6), (19.4, 9.6), (23.6, 12.8), (27, 17.4), (30.4, 24.6),
               (28.6, 25.8), (24.4, 22.6), (20.2, 24.6), (14.8, 25.4), (9.8, 23), (6.8, 18.4), (6.2, 12.6), (6, 8.4)]
    body += path(smooth_closed(outline), f'fill="url(#b)" {edge}')
    wing = "M12.4,11.6 C16.6,9.8 21.6,12 25,15.6 C27.6,18.4 29.2,21.8 30,24.4 C26,21.4 21.2,21.6 16.4,22.4 C12.4,21.4 10.6,15.6 12.4,11.6 Z"
    body += path(wing, 'fill="#181a22" stroke="#040406" stroke-width="0.4" stroke-linejoin="round"')
    body += path("M15.6,13.6 C19.6,13.6 23.4,16.2 26.8,20.6 M15.2,16.8 C19.4,16.6 23.4,18.8 27.4,22.8", 'fill="none" stroke="#4a5674" stroke-width="0.45" opacity="0.8"')
    body += path(smooth_closed(outline), 'fill="url(#s)"')  # the blue sheen on the lit side
    beak = "M7.4,4.8 C5.6,5 3,6.2 0.6,8 C3,8.6 5.4,9.2 7.4,9.2 Z"
    body += path(beak, f'fill="url(#k)" {edge}')
    body += path("M7.2,7.2 L2,8", 'stroke="#040406" stroke-width="0.35"')
    body += circle(9.4, 5.8, 0.95, 'fill="#1e1208"') + circle(9.1, 5.5, 0.35, 'fill="#ffffff" opacity="0.9"')
    body += shine("M9.6,3.8 C11.6,3.4 13.4,4.6 14.4,6.8", 0.6, 0.5)
    return svg(S, S, group("translate(16 30.8) scale(1.04) translate(-16 -30.8)", body), defs)


def rodent_body(outline, belly, feet, edge, foot_fill, foot_edge):
    """A mouse's or a rat's body seen from the side: its two feet, the outline filled with the
    fur gradient "f" and the paler belly "b" over it."""
    out = "".join(ellipse(x, y, rx, ry, f'fill="{foot_fill}" stroke="{foot_edge}" stroke-width="0.35"')
                  for x, y, rx, ry in feet)
    out += path(smooth_closed(outline), f'fill="url(#f)" {edge}')
    return out + path(belly, 'fill="url(#b)"')


def rodent_face(ear, inner_ear, eye, nose, whiskers, edge, whisker_colour):
    """The ear (fur "f", its inside "e"), the bead eye with its glint, the nose and whiskers."""
    (ex, ey, er), (ix, iy, ir), (x, y, r), (nx, ny, nr, nose_fill) = ear, inner_ear, eye, nose
    out = circle(ex, ey, er, f'fill="url(#f)" {edge}') + circle(ix, iy, ir, 'fill="url(#e)"')
    out += circle(x, y, r, 'fill="#0e0806"') + circle(x - r / 3, y - r / 3, r / 3, 'fill="#ffffff" opacity="0.9"')
    out += circle(nx, ny, nr, f'fill="{nose_fill}"')
    return out + path(whiskers, f'stroke="{whisker_colour}" stroke-width="0.3" stroke-linecap="round" opacity="0.8"')


def mouse():
    """A grey-brown house mouse seen from the side, facing left: a plump body paler at the belly, a
    big round ear, a bead-black eye, whiskers at the pointed nose, its long bare tail curled below."""
    fur = ("#e2d6c6", "#a69686", "#4e443c")  # grey-brown, paler than the boards it runs on
    defs = ball("f", fur, 0.3, 0.25) + radial("e", [(0, "#f2c4b4"), (0.7, "#c88c80"), (1, "#7a4a40")], cx=0.4, cy=0.4)
    defs += linear("b", [(0, "#e0ccb0", 0), (1, "#e0ccb0", 0.6)])
    tail = [(25.6, 22.6), (29, 24), (30.2, 27), (28, 29.4), (23, 30.2), (16, 29.6), (9, 30.4), (4.4, 30.6)]
    body = path(tapered(tail, 1.6, 0.5), 'fill="#b48a78" stroke="#5a3a30" stroke-width="0.35"')
    outline = [(2.6, 19.6), (5.6, 15.8), (10, 12.2), (15, 9.4), (20.4, 8.8), (25, 11), (27.8, 15.6), (28, 20.8),
               (25.4, 24.8), (19.4, 26.4), (12, 26), (6.8, 23.6), (3.8, 21.4)]
    edge = 'stroke="#2e2016" stroke-width="0.5" stroke-linejoin="round"'
    body += rodent_body(outline, "M6,22.6 C10,25.4 18,26.6 25,24.4 C20,23 12,23 6,22.6 Z",
                        [(9.6, 26, 2, 1), (20.4, 26.4, 2.4, 1.1)], edge, "#c89888", "#5a3a30")
    body += shine("M18,10.4 C20.6,9.8 23.2,10.6 25,12.4", 0.7, 0.45)
    body += rodent_face((13.4, 10.6, 3.9), (13.6, 10.8, 2.7), (8.2, 16.4, 1.2), (3, 19.5, 0.9, "#c07a70"),
                        "M4.6,19.6 L0.8,17.6 M4.6,20 L0.6,20.4 M4.8,20.4 L1.4,22.8", edge, "#2e2016")
    return svg(S, S, body, defs)


def lizard():
    """A green lizard seen from above, head up: four splayed legs with spread toes, a row of pale
    spots down its back, its long tail curled round to the left below."""
    green = ("#c4d48a", "#6e8a3a", "#2a3c14")
    defs = ball("g", green, 0.35, 0.3) + lit("t", green, x2=0.3, y2=1)
    edge = 'stroke="#22300e" stroke-width="0.5" stroke-linejoin="round"'
    legs = ""
    for side in (-1, 1):
        for (hx, hy), (kx, ky), (fx, fy), toe_angle in (((2.2, 10.4), (5.6, 10), (6.8, 7), -90), ((2.2, 17), (5.8, 17.8), (7, 21), 90)):
            pts = [(16 + side * hx, hy), (16 + side * kx, ky), (16 + side * fx, fy)]
            legs += path(tapered(pts, 1.8, 1.1), f'fill="url(#g)" {edge}')
            for spread in (-40, 0, 40):  # the toes
                tx, ty = polar(16 + side * fx, fy, 1.6, toe_angle + side * spread * (1 if toe_angle < 0 else -1))
                legs += path(f"M{fmt(16 + side * fx)},{fmt(fy)} L{fmt(tx)},{fmt(ty)}", 'stroke="#2a3c14" stroke-width="0.6" stroke-linecap="round"')
    tail = [(16, 18.6), (16, 22.4), (15, 25.6), (12.6, 27.8), (9.6, 28.8), (6.8, 28), (5.8, 25.6), (7.2, 23.8), (9.4, 24.2)]
    body = legs + path(tapered(tail, 3.8, 0.5), f'fill="url(#t)" {edge}')
    profile = [(1.6, 0.4), (2.8, 1.6), (4.6, 2.6), (6.4, 2.5), (7.8, 1.9), (9.6, 2.8), (12.4, 3.5), (15.2, 3.4), (17.8, 2.7), (20, 1.8)]
    right = [(16 + w, y) for y, w in profile]
    body += path(smooth_closed(right + [(32 - x, y) for x, y in right[::-1]]), f'fill="url(#g)" {edge}')
    for k in range(7):  # the pale spots down its back
        body += circle(16 + (0.9 if k % 2 else -0.9), 9.4 + k * 1.3, 0.5, 'fill="#e2ebb4" opacity="0.7"')
    body += circle(14.6, 4.4, 0.6, 'fill="#0e1404"') + circle(17.4, 4.4, 0.6, 'fill="#0e1404"')
    body += shine("M14.4,3 C13.8,4 13.6,5.4 14,6.4 M13.6,10.4 C13.2,12.4 13.2,15 13.8,17", 0.6, 0.5)
    return svg(S, S, body, defs)


def chicken():
    """A hen sitting on her nest: russet feathers, a red comb and wattle, a yellow beak,
    the straw nest under her."""
    defs = ball("f", ("#e8a868", "#a8562a", "#4e220c"), 0.38, 0.3) + lit("n", ("#f0d890", "#c09a48", "#6a4a1a"), x2=0, y2=1)
    body = path("M2.4,23 C2.4,19.6 8,19 16,19 C24,19 29.6,19.6 29.6,23 C29.6,28.4 24,30.4 16,30.4 C8,30.4 2.4,28.4 2.4,23 Z", 'fill="url(#n)" stroke="#5a3a12" stroke-width="0.5"')
    body += path(" ".join(f"M{fmt(4 + k * 3)},{fmt(21.6 + (k % 2))} l2.6,{fmt(2.4 - (k % 3))}" for k in range(8)), 'stroke="#7a5420" stroke-width="0.5" stroke-linecap="round"')
    body += path("M27,18 C30.6,13 30,8.4 27.4,6.4 C27.6,10 26,12.4 23.6,13.4 Z", 'fill="#5a2a10" stroke="#2e1206" stroke-width="0.4"')  # tail
    body += path("M5.6,21.6 C4.6,15 7.4,11.6 10,10 C9.6,6 11.2,3.2 14,3.2 C17,3.2 18.4,5.8 18,9 C22,9.6 27,12.6 27.6,18 C28,21.4 25,23.4 16.4,23.4 C10,23.4 6,23 5.6,21.6 Z", 'fill="url(#f)" stroke="#3a1a08" stroke-width="0.5"')
    body += path("M11.4,4 C11.2,1.6 12.6,1.2 13.2,2.6 C13.6,0.8 15.4,0.8 15.4,2.6 C16.4,1.4 17.8,2.2 17,4.2 Z", 'fill="#d0281e" stroke="#6a0a06" stroke-width="0.4"')  # comb
    body += path("M10.2,6.6 L7.2,7.8 L10.2,8.8 Z", 'fill="#f0b428" stroke="#8a5a08" stroke-width="0.4"')  # beak
    body += path("M10.6,8.8 C9.6,10.6 10.4,12 11.6,11.6 C12,10.6 11.8,9.6 11.4,8.8 Z", 'fill="#d0281e"')  # wattle
    body += circle(12.6, 6.2, 0.9, 'fill="#120804"') + circle(12.35, 5.95, 0.3, 'fill="#ffffff"')
    body += path("M13.6,15.6 C16.6,13 21.6,13.4 24,16.6 C21,16.2 18,17.4 15.6,19.4 Z", 'fill="#7a3614" opacity="0.8"')  # wing
    body += shine("M7.2,19 C6.8,15.6 8.6,12.6 10.8,11.4", 0.7, 0.6)
    return svg(S, S, body, defs)


def bumblebee():
    """A bumblebee seen from above, filling the box: wings spread, a furred thorax with its gold
    collar, the round abdomen banded gold and black to its pale tail."""
    defs = ball("h", ("#8a6a40", "#3e2a14", "#140a04")) + ball("t", ("#6a5a48", "#2a2018", "#0c0806"))
    defs += ball("a", ("#4a3c30", "#1e160e", "#060402"), 0.35, 0.25)
    defs += linear("w", [(0, "#ffffff", 0.85), (1, "#c8d4d8", 0.55)], x2=1, y2=1)
    wing = 'fill="url(#w)" stroke="#5e4a30" stroke-width="0.4"'
    body = ""
    for side in (-1, 1):  # fore and hind wings, spread out from the thorax
        body += ellipse(16 + side * 8.4, 9.4, 8.2, 3.6, f'{wing} transform="rotate({-22 * side} {16 + side * 8.4} 9.4)"')
        body += ellipse(16 + side * 6.6, 15.4, 5.8, 2.6, f'{wing} transform="rotate({14 * side} {16 + side * 6.6} 15.4)"')
        body += path(f"M{fmt(16 + side * 2)},11.6 L{fmt(16 + side * 12)},7.4 M{fmt(16 + side * 2)},13.6 L{fmt(16 + side * 10.4)},16.4",
                     'stroke="#6a5a40" stroke-width="0.35" opacity="0.7"')  # the veins
        for y0, dx, dy in ((13, 4.6, -1.4), (15, 5, 1.6), (16.6, 4.4, 4.4)):  # legs
            body += path(f"M{fmt(16 + side * 2.4)},{fmt(y0)} l{fmt(side * dx)},{fmt(dy)}", 'stroke="#2a1a0c" stroke-width="0.6" stroke-linecap="round"')
        body += path(f"M{fmt(16 + side * 0.8)},5.4 Q{fmt(16 + side * 2)},2.6 {fmt(16 + side * 3.6)},1.8", 'fill="none" stroke="#2a1a0c" stroke-width="0.55" stroke-linecap="round"')
    body += ellipse(16, 21.6, 6, 7.8, 'fill="url(#a)" stroke="#0c0806" stroke-width="0.5"')
    body += path("M10.2,18.6 C12,16.6 20,16.6 21.8,18.6 C21.8,20.6 10.2,20.6 10.2,18.6 Z", 'fill="#e8b83c" opacity="0.95"')  # the gold band
    body += path("M11.4,26.4 C13,25.2 19,25.2 20.6,26.4 C19.8,28.8 17.8,29.4 16,29.4 C14.2,29.4 12.2,28.8 11.4,26.4 Z", 'fill="#f2ead6"')  # the pale tail
    body += ellipse(16, 12.8, 4.6, 4.2, 'fill="url(#t)" stroke="#0c0806" stroke-width="0.45"')
    body += path("M11.6,11.6 C12.6,9 19.4,9 20.4,11.6 C18.6,12.6 13.4,12.6 11.6,11.6 Z", 'fill="#f0c24a"')  # the gold collar
    fur = "".join(f"M{fmt(x)},{fmt(y)} l{fmt(dx)},{fmt(dy)} " for x, y, dx, dy in (
        (10.2, 20.4, -0.8, 0.2), (10.4, 23.4, -0.8, 0.4), (21.8, 20.4, 0.8, 0.2), (21.6, 23.4, 0.8, 0.4), (11.8, 16.6, -0.7, -0.2), (20.2, 16.6, 0.7, -0.2)))
    body += path(fur, 'stroke="#1e160e" stroke-width="0.5" stroke-linecap="round"')
    body += ellipse(16, 7.4, 2.6, 2.2, 'fill="url(#h)" stroke="#140a04" stroke-width="0.4"')
    body += ellipse(13.4, 19.2, 1.6, 0.7, 'fill="#fff6d0" opacity="0.55"') + ellipse(14.2, 22.6, 1.6, 1, 'fill="#ffffff" opacity="0.18"')
    return defs, body


def clover_head(cx, cy, rx, ry):
    """A red clover's round head of florets, muted mauve, lit at the upper left: each floret a
    small tube fanning out from the head's foot, light on the lit side, deep on the far one."""
    body = ellipse(cx, cy, rx, ry, 'fill="url(#cl)" stroke="#3e1a2c" stroke-width="0.5"')
    florets = [(0.9, 360 * k / 30, 2.6, 1.5) for k in range(30)]  # the ragged rim
    for k in range(60):  # the face, scattered by a fixed hash
        u, v = (math.sin(k * 12.9898) * 43758.5453) % 1, (math.sin(k * 78.233) * 43758.5453) % 1
        florets.append((0.8 * math.sqrt(v), 360 * u, 1.6, 1))
    for r, a, length, width in florets:
        x, y = cx + rx * r * math.cos(math.radians(a)), cy + ry * r * math.sin(math.radians(a))
        tip = polar(x, y, length, a - 25)
        side = (x - cx) / rx + (y - cy) / ry  # below zero faces the light
        shade = "#ecccd8" if side < -0.4 else "#a0607e" if side < 0.5 else "#5a2440"
        body += path(f"M{fmt(x)},{fmt(y)} L{fmt(tip[0])},{fmt(tip[1])}", f'stroke="{shade}" stroke-width="{fmt(width)}" stroke-linecap="round"')
    return body


def bee():
    """A bumblebee, life size, on a red clover head: the clover muted mauve on its stalk with a
    three-lobed leaf, the bee gold and black on top of it, the clear focus."""
    defs, bumble = bumblebee()
    defs += radial("cl", [(0, "#e2b8ca"), (0.35, "#b27896"), (1, "#4e2238")], cx=0.34, cy=0.28, r=0.8)
    defs += lit("lv", ("#98ac6a", "#5a7438", "#2a3e16"))
    body = path("M16.8,26 C17.4,28 18.4,29.6 19.8,31.4", 'fill="none" stroke="#2a3e14" stroke-width="1.8" stroke-linecap="round"')  # the stalk
    body += path("M16.8,26 C17.4,28 18.4,29.6 19.8,31.4", 'fill="none" stroke="#7e9650" stroke-width="0.7" stroke-linecap="round"')
    for a in (200, 250, 300):  # the three-lobed leaf low on the left
        x, y = polar(8.4, 27.6, 3.6, a)
        body += ellipse(x, y, 3.8, 2.4, f'fill="url(#lv)" stroke="#2a3e14" stroke-width="0.45" transform="rotate({a} {fmt(x)} {fmt(y)})"')
        x1, y1 = polar(8.4, 27.6, 4.2, a)
        body += path(f"M{fmt(8.4)},{fmt(27.6)} L{fmt(x1)},{fmt(y1)}", 'stroke="#d0dca4" stroke-width="0.4" opacity="0.5"')
    body += path("M8.4,27.6 C12,28 14.6,27.6 17.2,27.2", 'fill="none" stroke="#3e5420" stroke-width="0.8" stroke-linecap="round"')
    body += clover_head(16, 15.6, 12.2, 11)
    body += ellipse(17.6, 16.8, 6.4, 5.2, 'fill="#2a0c1c" opacity="0.35"')  # the bee's shadow on the florets
    body += group("translate(16.4 14.6) rotate(20) scale(0.5) translate(-16 -16)", bumble)
    return svg(S, S, body, defs)


def butterfly():
    """A peacock butterfly with its wings open, seen from above: rust-red wings with dark margins,
    a ringed eye near each forewing's tip, a dark eye flecked with blue on each hindwing, a furred
    body and clubbed feelers."""
    wing = [(0, "#e08a5a"), (0.45, "#b44a2c"), (1, "#5e1a10")]
    defs = linear("wl", wing, 0, 0, 1, 1) + linear("wr", wing, 1, 0, 0, 1)  # the mirrored side keeps its light at the upper left
    defs += ball("b", ("#8a7a6a", "#3a2a20", "#120a06"), 0.35, 0.25)
    fore = smooth_closed([(15.4, 11.4), (11, 6.2), (6, 3.2), (2.4, 3.4), (1.4, 6.6), (2.8, 11), (5.4, 14.4), (10, 15.6), (15.2, 15.4)])
    hind = smooth_closed([(15.2, 15.2), (9.6, 15.8), (5, 18), (4, 22), (5.8, 26.2), (9.6, 28), (12.6, 26.6), (14.6, 22.8), (15.6, 18.6)])
    edge = 'stroke="#2a120a" stroke-width="0.8" stroke-linejoin="round"'

    def side(fill):
        s = path(hind, f'fill="url(#{fill})" {edge}') + path(fore, f'fill="url(#{fill})" {edge}')
        s += path("M3.2,4.6 C2,7 2.6,10.6 5.2,13.6", 'fill="none" stroke="#2a120a" stroke-width="1.2" opacity="0.6"')  # the dark margin
        s += path("M5,19.2 C4.4,22 5.4,25.4 9.2,27.2", 'fill="none" stroke="#2a120a" stroke-width="1.2" opacity="0.6"')
        eye = ellipse(6.8, 7.6, 3.2, 2.4, 'fill="#e8d49a"') + ellipse(6.8, 7.6, 2.4, 1.7, 'fill="#5a6aa8"')
        eye += ellipse(6.8, 7.6, 1.3, 1, 'fill="#1a1420"') + circle(6.2, 7.2, 0.35, 'fill="#ffffff" opacity="0.8"')
        s += group("rotate(-28 6.8 7.6)", eye)
        s += ellipse(9, 22.4, 3, 2.5, 'fill="#1e1a20" stroke="#c89a6a" stroke-width="0.4"')
        s += circle(8.2, 21.8, 0.6, 'fill="#8aa0c8"') + circle(9.8, 23, 0.5, 'fill="#8aa0c8"') + circle(8.6, 23.4, 0.35, 'fill="#c8d4e8"')
        s += circle(10.4, 9.2, 0.8, 'fill="#2a120a" opacity="0.55"') + circle(12.4, 10.8, 0.6, 'fill="#2a120a" opacity="0.5"')
        return s

    body = side("wl") + group("translate(32 0) scale(-1 1)", side("wr"))
    body += shine("M13.4,10 C10,6.4 6.2,4.2 3.4,4.4", 0.5, 0.45)
    body += path("M15.4,8 C14.6,5 13.6,3.4 12,2.2 M16.6,8 C17.4,5 18.4,3.4 20,2.2", 'fill="none" stroke="#2a1a10" stroke-width="0.5" stroke-linecap="round"')
    body += circle(12, 2.2, 0.7, 'fill="#2a1a10"') + circle(20, 2.2, 0.7, 'fill="#2a1a10"')  # the feelers' clubs
    body += ellipse(16, 16.6, 1.4, 7.2, 'fill="url(#b)" stroke="#120a06" stroke-width="0.4"')
    body += circle(16, 8.8, 1.5, 'fill="url(#b)" stroke="#120a06" stroke-width="0.4"')
    return svg(S, S, body, defs)


def black_cat():
    """A black cat sitting upright, seen from the side: pricked ears, green eyes, its tail
    curled round its front paws, the light along its back."""
    defs = lit("c", ("#5a5a6a", "#24242c", "#08080c"))
    body = path("M21,30.4 C26,30.4 30,28.6 29.4,26 C28.8,24 25.4,25.2 24.4,26.8", 'fill="none" stroke="#16161c" stroke-width="2.4" stroke-linecap="round"')  # tail
    body += path("M8,30.4 C6.4,26 6.6,20 9,15.6 C9.6,13.4 9,11.6 8.4,10 C7.6,7.8 8,6 8.6,4.2 L10.4,1.8 L12.4,5.2 C13.4,5 14.6,5 15.6,5.2 L18,2 L18.6,6.2 C20,8.6 19.6,11.4 17.8,13.2 C21.6,16 24.4,21 24,26.4 C23.8,29 22.6,30.4 21,30.4 Z", 'fill="url(#c)" stroke="#000000" stroke-width="0.5"')
    body += path("M9,30.4 L9.4,26.6 M13,30.4 L13.2,26.8", 'stroke="#3a3a46" stroke-width="0.6" stroke-linecap="round"')  # front paws
    for x in (11.2, 15.6):
        body += ellipse(x, 9, 1.2, 0.9, 'fill="#9ad84a"') + ellipse(x, 9, 0.3, 0.8, 'fill="#0a0a0a"')
    body += path("M13.2,11 L12.6,11.8 L13.8,11.8 Z", 'fill="#c88a98"')
    body += path("M9.4,11.4 L5.6,10.8 M9.4,12 L5.8,12.8 M17.4,11.4 L21,10.6 M17.4,12 L21,12.8", 'stroke="#d8d8e0" stroke-width="0.25" opacity="0.8"')
    body += shine("M10.2,15 C9,18 8.2,22 8.8,27", 0.7, 0.45) + shine("M18.6,14.4 C21.4,16.6 23,20 23.2,23.6", 0.6, 0.3)
    return svg(S, S, body, defs)


# Half-widths of an oak leaf along its midrib, (share of the way from stalk to tip, width):
# rounded lobes and the soft sinuses between them, broadest toward the tip.
OAK_LEFT = [(0.02, 0.6), (0.1, 2.6), (0.17, 1.5), (0.29, 4.4), (0.37, 2.4), (0.5, 5.6), (0.58, 3.2),
            (0.7, 5.8), (0.78, 3.4), (0.88, 4.2), (0.95, 2)]
WIDEN = 1.55  # the leaf's breadth against its length
OAK_RIGHT = [(0.02, 0.6), (0.12, 2.2), (0.2, 1.4), (0.33, 4.6), (0.42, 2.6), (0.55, 5.8), (0.63, 3.2),
             (0.74, 5.4), (0.82, 3), (0.9, 3.6), (0.96, 1.6)]


def oak_leaf_outline(base, tip, bend):
    """The points round an oak leaf whose midrib runs from `base` to `tip`, bowed by `bend`;
    and a function giving the midrib's point and its sideways unit vector at share t."""
    (bx, by), (tx, ty) = base, tip
    length = math.hypot(tx - bx, ty - by)
    nx, ny = (ty - by) / length, -(tx - bx) / length  # to the leaf's right as it points away

    def rib(t):
        bow = bend * math.sin(math.pi * t)
        return bx + (tx - bx) * t + nx * bow, by + (ty - by) * t + ny * bow

    def at(t, w):
        x, y = rib(t)
        return x + nx * w, y + ny * w

    right = [at(t, w * WIDEN) for t, w in OAK_RIGHT]
    left = [at(t, -w * WIDEN) for t, w in OAK_LEFT]
    return [base] + right + [tip] + left[::-1], rib, (nx, ny)


def leaf():
    """A fallen oak leaf: soft rounded lobes, gold in the middle to russet at its edges, the
    midrib and side veins paler, its stalk, one lobe curled up to show the paler underside."""
    defs = span("l", [(0, "#f0c45a"), (0.4, "#d4882e"), (0.75, "#a84a1c"), (1, "#7a2c12")], 12, 4, 18, 27)
    defs += radial("r", [(0, "#000000", 0), (0.7, "#5a1a08", 0), (1, "#5a1a08", 0.45)], cx=0.5, cy=0.5, r=0.55)
    defs += lit("u", ("#f6dca0", "#dcae6a", "#a0642a"))
    base, tip = (23.6, 26.4), (5, 3.6)
    outline, rib, (nx, ny) = oak_leaf_outline(base, tip, -2)
    edge = 'stroke="#5a1e0a" stroke-width="0.45" stroke-linejoin="round"'
    body = path(f"M{p2(base)} C24.4,27.8 26,29.4 28.2,30.6", 'fill="none" stroke="#6a2e10" stroke-width="1.2" stroke-linecap="round"')  # stalk
    shape = smooth_closed(outline, 1 / 5)
    body += path(shape, f'fill="url(#l)" {edge}') + path(shape, 'fill="url(#r)"')
    veins = "M" + " L".join(p2(rib(k / 20)) for k in range(19))
    side = ""
    for t, w in OAK_RIGHT[1::2]:
        side += f"M{p2(rib(t - 0.07))} Q{p2(rib(t - 0.02))} {p2((rib(t)[0] + nx * w, rib(t)[1] + ny * w))} "
    for t, w in OAK_LEFT[1:-3:2]:
        side += f"M{p2(rib(t - 0.07))} Q{p2(rib(t - 0.02))} {p2((rib(t)[0] - nx * w, rib(t)[1] - ny * w))} "
    body += path(veins, 'fill="none" stroke="#f8dc96" stroke-width="0.6" stroke-linecap="round" opacity="0.85"')
    body += path(side, 'fill="none" stroke="#f8dc96" stroke-width="0.35" stroke-linecap="round" opacity="0.7"')
    # The curl: the leaf's left edge rolled up toward us near the tip, its pale underside showing.
    rolled = [(t, w) for t, w in OAK_LEFT if 0.48 <= t <= 0.9]
    outer = [(rib(t)[0] - nx * w * WIDEN, rib(t)[1] - ny * w * WIDEN) for t, w in rolled]
    inner = [(rib(t)[0] - nx * (w * WIDEN - 1.5), rib(t)[1] - ny * (w * WIDEN - 1.5)) for t, w in rolled[::-1]]
    body += path(smooth_closed(outer + inner, 1 / 5), f'fill="url(#u)" {edge}')
    body += shine(f"M{p2(rib(0.25))} Q{p2(rib(0.45))} {p2(rib(0.7))}", 0.5, 0.4)
    return svg(S, S, body, defs)


def p2(point):
    return f"{fmt(point[0])},{fmt(point[1])}"


def line_in_ellipse(cx, cy, rx, ry, x0, y0, dx, dy):
    """Where the line through (x0, y0) along (dx, dy) crosses the ellipse: its two ends, or None."""
    ux, uy = (x0 - cx) / rx, (y0 - cy) / ry
    vx, vy = dx / rx, dy / ry
    a, b, c = vx * vx + vy * vy, 2 * (ux * vx + uy * vy), ux * ux + uy * uy - 1
    disc = b * b - 4 * a * c
    if disc <= 0:
        return None
    t0, t1 = (-b - math.sqrt(disc)) / (2 * a), (-b + math.sqrt(disc)) / (2 * a)
    return (x0 + dx * t0, y0 + dy * t0), (x0 + dx * t1, y0 + dy * t1)


def pineapple():
    """A pineapple: a golden-brown body of diamond scales under a tall crown of blue-green spiky leaves."""
    defs = ball("b", ("#fff0a8", "#eab042", "#8a5414"), 0.34, 0.3)
    defs += lit("f", ("#a8dcc0", "#4a9a7e", "#1e4e40")) + lit("k", ("#6aa890", "#2e6a56", "#123428"))
    cx, cy, rx, ry = 16, 21.6, 8.2, 9.2
    leaves = [  # (degrees from straight up, length, width, front)
        (-62, 8, 2.4, False), (62, 8, 2.4, False), (-34, 11, 2.6, False), (34, 11, 2.6, False),
        (-14, 13, 2.6, False), (12, 12.6, 2.6, False), (-46, 9.4, 2.4, True), (46, 9.4, 2.4, True),
        (-22, 10.6, 2.6, True), (22, 10.8, 2.6, True), (0, 12.6, 2.8, True),
    ]
    body = ""
    for a, length, w, front in leaves:
        bx, by = 16 + a * 0.05, cy - ry + 1.6
        tx, ty = bx + length * math.sin(math.radians(a)), by - length * math.cos(math.radians(a))
        nx, ny = math.cos(math.radians(a)) * w / 2, math.sin(math.radians(a)) * w / 2
        mx, my = bx + (tx - bx) * 0.45, by + (ty - by) * 0.45
        body += path(f"M{fmt(bx - nx)},{fmt(by - ny)} Q{fmt(mx - nx)},{fmt(my - ny)} {fmt(tx)},{fmt(ty)} "
                     f"Q{fmt(mx + nx)},{fmt(my + ny)} {fmt(bx + nx)},{fmt(by + ny)} Z",
                     f'fill="url(#{"f" if front else "k"})" stroke="#12342a" stroke-width="0.35" stroke-linejoin="round"')
    body += ellipse(cx, cy, rx, ry, 'fill="url(#b)" stroke="#4e2a0a" stroke-width="0.5"')
    step, slope = 3.4, 0.95
    lines, spikes = "", ""
    for k in range(-6, 7):
        for sign in (1, -1):
            ends = line_in_ellipse(cx, cy, rx, ry, cx + k * step, cy, 1, sign * slope)
            if ends:
                (x0, y0), (x1, y1) = ends
                lines += f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)} "
    for i in range(-6, 7):  # the scales' centres: halfway between the crossings of the lines
        for j in range(-6, 7):
            u, v = (i + 0.5) * step, (j + 0.5) * step
            x, y = cx + (u + v) / 2, cy + (v - u) * slope / 2
            if ((x - cx) / (rx - 1.4)) ** 2 + ((y - cy) / (ry - 1.4)) ** 2 < 1:
                spikes += f"M{fmt(x - 0.6)},{fmt(y + 0.5)} L{fmt(x)},{fmt(y - 0.4)} L{fmt(x + 0.6)},{fmt(y + 0.5)} "
    body += path(lines, 'fill="none" stroke="#5a320c" stroke-width="0.5" opacity="0.85"')
    body += path(spikes, 'fill="none" stroke="#3e2008" stroke-width="0.45" stroke-linejoin="round"')
    body += shine(f"M{fmt(cx - rx + 1.6)},{fmt(cy + 2)} C{fmt(cx - rx + 1.2)},{fmt(cy - 3)} {fmt(cx - 4)},{fmt(cy - ry + 1.6)} {fmt(cx - 1.6)},{fmt(cy - ry + 0.9)}", 0.8, 0.5)
    return svg(S, S, body, defs)


def fish():
    """A goldfish facing left: orange-gold scales, a paler belly, fins and a forked tail lined with rays."""
    defs = ball("b", ("#ffe0a0", "#ee8a30", "#9a3a14"), 0.32, 0.3)
    defs += linear("f", [(0, "#f8a850", 0.95), (1, "#d8602a", 0.8)], x2=1, y2=1)
    fin = 'fill="url(#f)" stroke="#8a3412" stroke-width="0.4" stroke-linejoin="round"'
    rays = 'fill="none" stroke="#b04a1a" stroke-width="0.35" opacity="0.7"'
    body = path("M22.6,14.4 C25,12 27.6,8.6 30.8,6.2 C31.6,9.6 30.6,13.4 27.8,16.5 C30.6,19.6 31.6,23.4 30.6,26.8 C27.4,24.4 25,21.2 22.6,18.6 Z", fin)
    body += path("M24,15.4 L30,8 M24.6,16.5 L29,14 M24.6,16.6 L29,19 M24,17.6 L29.8,25.2", rays)
    body += path("M9.4,9.6 C11,5.4 15.4,4.4 19.8,5.8 C19,8 19.8,10.4 21,11.6 Z", fin)  # dorsal fin
    body += path("M12,8.6 L13.4,5.4 M15,8.4 L16.2,5.2 M18,9 L18.8,6.2", rays)
    body += path("M16.6,22.4 C17.2,25.4 19.4,27 21.8,26.8 C21,24.8 20.8,22.4 21,20.6 Z", fin)  # anal fin
    body += path("M2.6,16.2 C3.4,11.6 8.4,8.8 14,9 C18.6,9.2 21.6,12 23.4,14.4 L23.4,18.6 C21.4,21.6 18,23.4 13.6,23.4 C8.2,23.4 3.2,20.8 2.6,16.2 Z",
                 'fill="url(#b)" stroke="#7a2a0c" stroke-width="0.5"')
    body += path("M4.4,19 C7.6,22.2 13,23 17.6,21.8 C13.6,21.4 8.6,20.6 4.4,19 Z", 'fill="#ffe4b0" opacity="0.6"')  # belly
    scales = ""
    for row, y in enumerate((12.2, 14.6, 17, 19.4)):
        for k in range(5):
            x = 12.6 + k * 2.3 + (row % 2) * 1.15
            if ((x - 13.6) / 10) ** 2 + ((y - 16.2) / 6.4) ** 2 < 0.8:
                scales += f"M{fmt(x)},{fmt(y - 1.1)} a1.2,1.2 0 0 1 0,2.2 "
    body += path(scales, 'fill="none" stroke="#a8441a" stroke-width="0.4" opacity="0.75"')
    body += path("M10.2,10.8 C12,13.4 12,18.6 10,21.4", 'fill="none" stroke="#8a3412" stroke-width="0.5"')  # gill
    body += path("M10.8,17.6 C9.4,20 9.8,22.8 12,24.6 C13,22.8 13,20.2 12.4,18.2 Z", fin)  # side fin
    body += circle(6.8, 14.2, 1.6, 'fill="#f4d27a" stroke="#5a2008" stroke-width="0.35"')
    body += circle(6.6, 14.2, 0.9, 'fill="#140804"') + circle(6.3, 13.8, 0.35, 'fill="#ffffff"')
    body += path("M2.7,16.6 L4.4,16.8", 'stroke="#5a2008" stroke-width="0.5" stroke-linecap="round"')
    body += shine("M5,12.2 C7,10.4 10,9.6 13,9.8", 0.7, 0.55)
    return svg(S, S, body, defs)


def grapes():
    """A bunch of purple grapes hanging from a woody stalk, each lit on its upper left, a vine leaf
    and a curled tendril at the top."""
    defs = ball("g", ("#c8a4cc", "#6a3c74", "#26102c"), 0.33, 0.28)
    defs += ball("d", ("#9a76a4", "#4a2654", "#1a0820"), 0.33, 0.28)  # the grapes behind, in shade
    defs += lit("l", ("#b8c878", "#64803a", "#2a3c16"))
    body = path("M16.6,9 C16.4,6.4 17,4.6 18.4,2.6", 'fill="none" stroke="#5e3b25" stroke-width="1.3" stroke-linecap="round"')
    body += path("M18.2,3.6 C20.6,3 22.6,3.6 22.4,5.4 C22.2,6.8 20.6,6.6 20.8,5.6", 'fill="none" stroke="#6e8a3a" stroke-width="0.5" stroke-linecap="round"')
    vine = smooth_closed([(17, 5.2), (13.6, 2.2), (11.6, 3.6), (9.4, 1.4), (6.6, 2.6), (6.8, 4.6), (3.2, 5.4), (4.4, 7.8),
                          (7.4, 7.8), (7.8, 10.2), (10.6, 9.6), (12.6, 7.4)], 1 / 7)
    body += path(vine, 'fill="url(#l)" stroke="#24340e" stroke-width="0.45" stroke-linejoin="round"')
    body += path("M16.4,5.6 L9,4 M12.6,5 L10.2,1.8 M11.6,4.8 L5,6 M12.6,5.6 L9.2,9.4", 'stroke="#d4e09a" stroke-width="0.4" opacity="0.7"')
    behind = [(12.2, 10.4), (20.8, 10.6), (16.4, 16.2), (11.4, 19.8), (19.6, 21)]
    front = [(9.4, 11.2), (14.8, 9.8), (18.4, 10.6), (23.4, 12.2), (12.2, 14.6), (17.2, 14.2), (21.8, 16),
             (9.8, 18.4), (14.6, 18.8), (19.4, 19.2), (12.4, 23), (17.4, 23.4), (15, 27.4)]
    for x, y in behind:
        body += circle(x, y, 2.6, 'fill="url(#d)" stroke="#1a0820" stroke-width="0.35"')
    for x, y in front:
        body += circle(x, y, 2.7, 'fill="url(#g)" stroke="#24102a" stroke-width="0.4"')
        body += circle(x - 0.9, y - 1, 0.55, 'fill="#ffffff" opacity="0.55"')
    return svg(S, S, body, defs)


def potato():
    """A knobbly earth-brown potato with a few eyes and a paler patch where the skin is thin."""
    defs = ball("p", ("#e2bc86", "#a87842", "#553418"), 0.34, 0.3)
    tilt = math.radians(-50)

    def at(x, y):  # from along and across the tuber to the picture, lying on the slant
        return 16 + x * math.cos(tilt) - y * math.sin(tilt), 16.2 + x * math.sin(tilt) + y * math.cos(tilt)

    lumps = [1, 1.04, 0.97, 1.03, 0.95, 1.02, 1.05, 0.98, 1.03, 0.96, 1.02, 0.97, 1.04, 0.99]
    outline = [at(14 * k * math.cos(a), 10.8 * k * math.sin(a))
               for i, k in enumerate(lumps) for a in [2 * math.pi * i / len(lumps)]]
    body = path(smooth_closed(outline), 'fill="url(#p)" stroke="#3e240e" stroke-width="0.5"')
    px, py = at(2, -3.6)
    body += ellipse(px, py, 5.4, 3.4, f'fill="#ecd2a4" opacity="0.45" transform="rotate(-50 {fmt(px)} {fmt(py)})"')
    for x, y in ((-8.6, 2.4), (6.4, -5.2), (9.6, 3.6), (-2, 6.6), (-4.4, -6)):  # the eyes, little dimples
        ex, ey = at(x, y)
        body += ellipse(ex, ey, 0.9, 0.55, f'fill="#3e220c" transform="rotate(-50 {fmt(ex)} {fmt(ey)})"')
        body += path(f"M{fmt(ex - 1)},{fmt(ey + 0.7)} Q{fmt(ex)},{fmt(ey + 1.4)} {fmt(ex + 1.1)},{fmt(ey + 0.5)}",
                     'fill="none" stroke="#ecd2a4" stroke-width="0.4" stroke-linecap="round" opacity="0.7"')
    for x, y in ((0.6, 1.4), (4, 7), (-10.6, -2.4), (11.4, -1.4), (-6, 4.4)):  # specks of earth
        sx, sy = at(x, y)
        body += circle(sx, sy, 0.4, 'fill="#5a3a1a" opacity="0.6"')
    ax, ay = at(-9, -6.4)
    bx, by = at(0, -9.6)
    body += shine(f"M{fmt(ax)},{fmt(ay)} Q{fmt(at(-5, -9.4)[0])},{fmt(at(-5, -9.4)[1])} {fmt(bx)},{fmt(by)}", 0.8, 0.35)
    return svg(S, S, body, defs)


def geranium_leaf(cx, cy, r, angle):
    """A round scalloped geranium leaf with its darker zone, tilted by `angle`."""
    edge = scalloped_oval(0, 0, r, r * 0.8, 9, 0.5)
    leaf = path(edge, 'fill="url(#l)" stroke="#24381a" stroke-width="0.4" stroke-linejoin="round"')
    leaf += ellipse(0, 0, r * 0.55, r * 0.42, 'fill="none" stroke="#3a4a1e" stroke-width="0.8" opacity="0.55"')
    return group(f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(angle)})", leaf)


def flowerpot():
    """A terracotta flowerpot with a geranium in flower: round scalloped leaves with their dark
    zone, two heads of coral-red florets on their stalks, the pot's rolled rim lit at the left."""
    defs = across("p", ("#e8a27a", "#b8623a", "#5e2a14")) + ball("l", ("#a8c07a", "#5a7a34", "#24381a"), 0.35, 0.3)
    defs += ball("f", ("#f2a092", "#c0443a", "#6a1a16"), 0.35, 0.3)
    edge = 'stroke="#4a1e0c" stroke-width="0.5" stroke-linejoin="round"'
    body = path("M13.6,14 C12.4,10.6 11.2,8 9.4,6.4 M17.4,14 C18.6,10 20.2,7 22.8,5.4", 'fill="none" stroke="#4a6a26" stroke-width="0.8" stroke-linecap="round"')
    for cx, cy, r in ((9.2, 6.4, 4.6), (22.6, 5.6, 4.4)):  # the flower heads: a ball of florets
        body += circle(cx, cy, r, 'fill="#7a2018" opacity="0.9"')
        for k in range(7):
            x, y = polar(cx, cy, r * 0.55, k * 51 - 90) if k else (cx, cy)
            body += circle(x, y, r * 0.42, 'fill="url(#f)" stroke="#5a1410" stroke-width="0.3"')
            body += circle(x - 0.3, y - 0.3, 0.35, 'fill="#ffe0d0" opacity="0.8"')
    for cx, cy, r, a in ((6.6, 15.4, 4.6, -20), (25.2, 14.8, 4.4, 15), (12.8, 12.6, 4, -5), (19.4, 12, 4.2, 10), (16, 15.2, 3.8, 0)):
        body += geranium_leaf(cx, cy, r, a)
    body += path("M7.6,18.4 H24.4 L22,30.4 H10 Z", f'fill="url(#p)" {edge}')  # the pot
    body += rrect(6.2, 16.6, 19.6, 3.6, 0.8, f'fill="url(#p)" {edge}')  # its rolled rim
    body += path("M9,21.4 H23", 'stroke="#4a1e0c" stroke-width="0.5" opacity="0.45"')  # the rim's shadow on the pot
    body += shine("M7.4,17.6 H14", 0.6, 0.6) + shine("M10.2,22 L11.6,29.2", 0.7, 0.35)
    return svg(S, S, group("translate(16 31) scale(0.8) translate(-16 -30.4)", body), defs)


def berry():
    """A ripe strawberry hanging point down, filling the box: a muted red body rounded at the
    shoulders, pitted with pale seeds in rows, a star of green sepals and its stalk on top."""
    defs = radial("r", [(0, "#ff9c86"), (0.3, "#da4a3c"), (0.75, "#a82a22"), (1, "#5a0e0a")], cx=0.36, cy=0.32, r=0.8)
    defs += lit("g", ("#a8c070", "#5e7e34", "#2a4014"))
    outline = [(16, 30.4), (10.6, 25.4), (7.2, 18.4), (7, 12.6), (10, 8.6), (16, 7.8), (22, 8.6), (25, 12.6), (24.8, 18.4), (21.4, 25.4)]
    body = path(smooth_closed(outline), 'fill="url(#r)" stroke="#3e0a08" stroke-width="0.55" stroke-linejoin="round"')
    widths = [(9.6, 5.4), (12.6, 8.4), (18.4, 8.4), (25.4, 5), (29.4, 1)]  # (y, half width) inside the outline
    for row in range(8):  # seeds in staggered rows, narrowing to the point
        y = 11 + row * 2.5
        half = next(w0 + (w1 - w0) * (y - y0) / (y1 - y0) for (y0, w0), (y1, w1) in zip(widths, widths[1:]) if y0 <= y <= y1) - 1
        x = 16 - 2.6 * math.floor(half / 2.6) - (1.3 if row % 2 else 0)
        while x <= 16 + half:
            if abs(x - 16) <= half:
                body += ellipse(x, y, 0.45, 0.65, 'fill="#5a1410" opacity="0.55"')  # the pit
                body += ellipse(x - 0.1, y - 0.15, 0.3, 0.45, 'fill="#f0d890"')  # the seed in it
            x += 2.6
    sepals = ""
    for k, a in enumerate((-170, -130, -90, -50, -10, 30, 150)):
        tip = polar(16, 8.4, 6.2 if k % 2 else 5.2, a)
        left, right = polar(16, 8.4, 2.2, a - 26), polar(16, 8.4, 2.2, a + 26)
        sepals += (f"M{fmt(left[0])},{fmt(left[1])} Q{fmt((left[0] + tip[0]) / 2)},{fmt((left[1] + tip[1]) / 2 - 0.6)} {fmt(tip[0])},{fmt(tip[1])} "
                   f"Q{fmt((right[0] + tip[0]) / 2)},{fmt((right[1] + tip[1]) / 2 + 0.6)} {fmt(right[0])},{fmt(right[1])} Z ")
    body += path(sepals, 'fill="url(#g)" stroke="#1e300c" stroke-width="0.4" stroke-linejoin="round"')
    stalk = "M16,8 C16.2,5.4 17.2,3.2 19,1.8"
    body += path(stalk, 'fill="none" stroke="#2a4014" stroke-width="1.6" stroke-linecap="round"')
    body += path(stalk, 'fill="none" stroke="#7a9a48" stroke-width="0.8" stroke-linecap="round"')
    body += ellipse(11.2, 14.4, 1.6, 3.2, 'fill="#ffffff" opacity="0.3" transform="rotate(18 11.2 14.4)"')
    return defs, body


def toothed_leaf(base, tip, width, teeth, fill):
    """A strawberry's oval leaf with a sawn edge from its base to its tip, a midrib and veins."""
    outer, inner = [], []
    for k in range(1, 2 * teeth):
        t = k / (2 * teeth)
        w = width / 2 * math.sin(math.pi * t ** 0.8) * (1 if k % 2 else 0.82)
        outer.append(along(*base, *tip, t, w))
        inner.append(along(*base, *tip, t, -w))
    pts = [base] + outer + [tip] + inner[::-1]
    body = path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts) + " Z", f'fill="{fill}" stroke="#22340e" stroke-width="0.45" stroke-linejoin="round"')
    veins = f"M{fmt(base[0])},{fmt(base[1])} L{fmt(tip[0])},{fmt(tip[1])}"
    for t in (0.25, 0.45, 0.65):
        for s in (-1, 1):
            a, b = along(*base, *tip, t, 0), along(*base, *tip, t + 0.14, s * width * 0.36)
            veins += f" M{fmt(a[0])},{fmt(a[1])} L{fmt(b[0])},{fmt(b[1])}"
    return body + path(veins, 'fill="none" stroke="#c0cc8e" stroke-width="0.4" stroke-linecap="round" opacity="0.45"')


def strawberry():
    """A ripe strawberry, life size, hanging from its stalk in front of two of its plant's sawn
    leaves: the leaves a quiet dark green, the berry bright red in front, the clear focus."""
    defs, fruit = berry()
    defs += span("lf", [(0, "#d2dc9a"), (0.45, "#92ac5c"), (1, "#4a6628")], 2, 2, 26, 24)
    body = toothed_leaf((16.6, 13.4), (4.6, 5.2), 9, 6, "url(#lf)")
    body += toothed_leaf((17.6, 13), (28.4, 3.8), 8.4, 6, "url(#lf)")
    body += path("M16.6,14.4 C17,12.6 17.4,11.4 18,10.6", 'fill="none" stroke="#2a4014" stroke-width="1.3" stroke-linecap="round"')
    body += group("translate(16.8 31.4) scale(0.7) translate(-16 -30.6)", fruit)
    return svg(S, S, body, defs)


def orange():
    """An orange with a leaf on its stalk: a round fruit in a muted orange, its peel dimpled all
    over, lit at the upper left and shaded to a warm brown below."""
    cx, cy, r = 15.6, 18.6, 11.4
    defs = radial("o", [(0, "#fbd08a"), (0.3, "#e89a44"), (0.75, "#b8621e"), (1, "#6a2e08")], cx=0.36, cy=0.32, r=0.78)
    defs += lit("l", ("#9ab860", "#4e7428", "#22380e"))
    body = circle(cx, cy, r, 'fill="url(#o)" stroke="#4e2206" stroke-width="0.55"')
    for k in range(130):  # the dimples of the peel, scattered by a fixed hash, light or dark by the side they are on
        u, v = (math.sin(k * 12.9898) * 43758.5453) % 1, (math.sin(k * 78.233) * 43758.5453) % 1
        x, y = polar(cx, cy, r * 0.92 * math.sqrt(v), 360 * u)
        lit_side = (x - cx) + (y - cy) < 0
        body += circle(x, y, 0.24, f'fill="{"#fff0c8" if lit_side else "#7a3a0c"}" opacity="{0.4 if lit_side else 0.35}"')
    top = cy - r + 1
    body += ellipse(cx, top, 1.6, 0.8, 'fill="#5a3a10"')  # where the stalk joins
    stalk = f"M{fmt(cx)},{fmt(top)} C{fmt(cx + 0.4)},{fmt(top - 2)} {fmt(cx + 1.4)},{fmt(top - 3)} {fmt(cx + 2.2)},{fmt(top - 3.6)}"
    body += path(stalk, 'fill="none" stroke="#4a3010" stroke-width="1" stroke-linecap="round"')
    body += leaf_shape(cx + 2, cy - r - 2.4, -20, 11.4, 5.6, "url(#l)")
    body += ellipse(cx - 4.6, cy - 5, 3.2, 2, f'fill="#ffffff" opacity="0.35" transform="rotate(-40 {fmt(cx - 4.6)} {fmt(cy - 5)})"')
    return svg(S, S, body, defs)


def banana():
    """A hand of two bananas curving up to the right from their joined stalk: yellow ripening to
    brown at the tips, each with its ridge, lit along the upper edge."""
    defs = linear("b", [(0, "#fbeaa0"), (0.35, "#ecc658"), (0.75, "#c09030"), (1, "#7a5414")], x2=0.3, y2=1)
    defs += linear("d", [(0, "#eed47a"), (0.45, "#c8a040"), (1, "#6e4c12")], x2=0.3, y2=1)
    edge = 'stroke="#4a3008" stroke-width="0.55" stroke-linejoin="round"'

    def finger(points, widths, fill):  # a plump curved banana, its width given at each point
        sides = ([], [])
        for i, ((x, y), w) in enumerate(zip(points, widths)):
            (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
            a = math.degrees(math.atan2(by - ay, bx - ax))
            sides[0].append(polar(x, y, w / 2, a - 90))
            sides[1].append(polar(x, y, w / 2, a + 90))
        return path(smooth_closed(sides[0] + sides[1][::-1]), f'fill="{fill}" {edge}')

    back = [(6, 21.6), (10, 20.8), (15, 18.4), (19.8, 14.2), (23.4, 8.8), (25.4, 3.6)]
    front = [(6, 24.2), (10.6, 25), (16.4, 24.2), (22, 21), (26.6, 15.6), (29.2, 9.6)]
    body = finger(back, [3.4, 5.8, 6.8, 6.4, 5, 2.2], "url(#d)")
    body += finger(front, [3.6, 6.4, 7.4, 7, 5.4, 2.4], "url(#b)")
    body += path("M8.6,25.4 C14,27 20.6,25 25.6,19.6", 'fill="none" stroke="#8a6418" stroke-width="0.5" opacity="0.7"')  # a ridge
    body += path("M8.4,22.6 C14,23 20,20.4 24.8,15", 'fill="none" stroke="#fff6c8" stroke-width="0.8" stroke-linecap="round" opacity="0.75"')
    for (x, y), a in (((25.4, 3.6), -66), ((29.2, 9.6), -68)):  # the brown tips
        corners = (polar(x, y, 1.3, a + 90), polar(x, y, 1.4, a), polar(x, y, 1.3, a - 90))
        tip = "M" + " L".join(f"{fmt(px)},{fmt(py)}" for px, py in corners) + " Z"
        body += path(tip, 'fill="#3e2a0e" stroke="#2a1a06" stroke-width="0.4" stroke-linejoin="round"')
    stalk = "M1.6,21 L6.8,20.4 L7.2,25.8 L2.2,26.4 Z"  # the cut stalk they grew on
    body += path(stalk, 'fill="#6a5428" stroke="#3a2a0e" stroke-width="0.45" stroke-linejoin="round"')
    body += ellipse(1.9, 23.7, 0.8, 2.6, 'fill="#c8b078" stroke="#3a2a0e" stroke-width="0.35"')
    return svg(S, S, body, defs)


def pumpkin():
    """A ribbed pumpkin in a muted burnt orange, its lobes rounded and lit from the upper left,
    a twisted green-brown stalk on top and a curl of dry tendril."""
    defs = lit("s", ("#a89a58", "#6a5e2a", "#34300e"))
    edge = 'stroke="#4a1e06" stroke-width="0.55" stroke-linejoin="round"'
    body = ""
    lobes = [(-10.4, 5.6, "#b8601e"), (10.4, 5.6, "#9a4a14"), (-6, 6.8, "#d07a2c"), (6, 6.8, "#b25c1c"), (0, 7.4, "#e08a36")]
    for k, (dx, rx, mid) in enumerate(lobes):  # the outer lobes first, the front one last
        defs += radial(f"l{k}", [(0, "#f6c27a"), (0.35, mid), (1, "#5a2606")], cx=0.35, cy=0.3, r=0.8)
        body += ellipse(16 + dx, 19.4, rx, 10.6, f'fill="url(#l{k})" {edge}')
    stalk = "M14.6,9.4 C14.4,7 14,5 13,3.4 C14.4,2.4 16,2.6 17,3.4 C17,5.4 17.2,7.4 17.6,9.4 Z"
    body += path(stalk, 'fill="url(#s)" stroke="#22200a" stroke-width="0.5" stroke-linejoin="round"')
    tendril = "M17.2,5.2 C19.6,3.4 22.2,4.6 21.4,6.6 C20.8,8 19,7.2 19.8,6.2"
    body += path(tendril, 'fill="none" stroke="#6a5e2a" stroke-width="0.6" stroke-linecap="round"')
    body += shine("M8.4,13.6 C7,16.4 7,21 8.4,24", 0.7, 0.45)
    return svg(S, S, group("translate(16 16.8) scale(0.9) translate(-16 -16.4)", body), defs)


def nest():
    """A bird's nest of woven twigs seen from a little above, three speckled duck-egg eggs
    lying in its hollow."""
    import random

    rnd = random.Random(5)
    defs = lit("n", ("#b08a5a", "#7a5630", "#33210e"), x2=0.7, y2=1)
    defs += radial("h", [(0, "#2a1a0c"), (0.7, "#4a3018"), (1, "#6a4a28")], cx=0.5, cy=0.65, r=0.6)
    defs += ball("e", ("#f4fbf6", "#b8d2c8", "#5e7a72"), 0.35, 0.28)
    bowl = "M2.6,14.4 C2.6,9.6 9,7.6 16,7.6 C23,7.6 29.4,9.6 29.4,14.4 C29.4,22.4 24,29.4 16,29.4 C8,29.4 2.6,22.4 2.6,14.4 Z"
    body = path(bowl, 'fill="url(#n)" stroke="#2a1a0a" stroke-width="0.55" stroke-linejoin="round"')
    twigs = ""
    for k in range(70):  # twigs wound round the bowl, lit on its upper side
        y = rnd.uniform(14, 28)
        half = 13.6 * math.sqrt(max(0.05, 1 - ((y - 13) / 16.8) ** 2))
        x0 = 16 + rnd.uniform(-1.08, 0.6) * half
        x1 = min(16 + half * 1.06, x0 + rnd.uniform(4, 10))
        sag = rnd.uniform(0.6, 2)
        tone = rnd.choice(("#c8a070", "#9a7040", "#5a3a1a", "#d8b482"))
        twigs += path(f"M{fmt(x0)},{fmt(y)} Q{fmt((x0 + x1) / 2)},{fmt(y + sag)} {fmt(x1)},{fmt(y - rnd.uniform(-0.6, 0.8))}",
                      f'fill="none" stroke="{tone}" stroke-width="{fmt(rnd.uniform(0.45, 0.8))}" stroke-linecap="round" opacity="0.85"')
    body += twigs
    strays = ""
    for x, y, dx, dy in ((3.4, 12.6, -2.2, -1.2), (3.2, 17, -2.4, 0.6), (5.6, 23.4, -2.4, 1.6), (28.6, 12.4, 2.4, -1.6),
                         (28.8, 17.4, 2.2, 0.8), (26.4, 23.6, 2.4, 1.4), (12, 28.4, -1.6, 2), (20.4, 28.2, 1.8, 1.8)):
        strays += f"M{fmt(x)},{fmt(y)} l{fmt(dx)},{fmt(dy)} "  # twig ends poking out of the weave
    body += path(strays, 'fill="none" stroke="#5a3a1a" stroke-width="0.7" stroke-linecap="round"')
    body += ellipse(16, 13, 10.6, 4.6, 'fill="url(#h)" stroke="#8a6640" stroke-width="1.6"')
    for k in range(40):  # the rim woven round and round, loose ends standing out of it
        a = rnd.uniform(0, 360)
        r = rnd.uniform(10.4, 12.8)
        x, y = 16 + r * math.cos(math.radians(a)), 13 + r * 0.46 * math.sin(math.radians(a))
        b = a + rnd.uniform(25, 45)
        x1, y1 = 16 + r * math.cos(math.radians(b)), 13 + r * 0.46 * math.sin(math.radians(b))
        tone = "#d8b482" if math.sin(math.radians(a)) > 0 else rnd.choice(("#a88058", "#6a4a26"))
        body += path(f"M{fmt(x)},{fmt(y)} L{fmt(x1)},{fmt(y1)}", f'fill="none" stroke="{tone}" stroke-width="0.6" stroke-linecap="round"')
    speck = 'fill="#5a3a22" opacity="0.8"'
    for cx, cy, tilt in ((11.6, 9.2, -20), (20.4, 9, 24), (15.9, 12.2, 4)):
        body += ellipse(cx, cy, 3.2, 2.4, f'fill="url(#e)" stroke="#3e4e48" stroke-width="0.4" transform="rotate({tilt} {cx} {cy})"')
        for _ in range(5):
            body += circle(cx + rnd.uniform(-2, 2), cy + rnd.uniform(-1.2, 1.4), rnd.uniform(0.2, 0.38), speck)
        body += ellipse(cx - 1.1, cy - 0.9, 0.9, 0.5, 'fill="#ffffff" opacity="0.75"')
    body += shine("M4,15 C4.6,19.6 7,23.4 10,25.6", 0.7, 0.3)
    return svg(S, S, body, defs)


def dove():
    """A white dove at rest, seen from the side facing left: a plump breast, the folded wing
    with its grey-tipped flight feathers, a small pink beak and feet."""
    defs = ball("w", ("#ffffff", "#eceae4", "#8e8a82"), 0.3, 0.25)
    defs += lit("g", ("#f6f5f0", "#cfccc4", "#7a766e"), mid_at=0.55)
    line = 'stroke="#5a554c" stroke-width="0.55" stroke-linejoin="round"'
    outline = [(7, 4.2), (10.6, 5.2), (12, 9.4), (18, 9.6), (25, 11.8), (30.6, 14.8), (30.4, 18.8), (24.6, 19.8),
               (20.4, 24.8), (12.6, 26), (6.2, 22), (3.8, 15.6), (4.4, 11), (3.8, 7.6)]
    body = path("M13.6,25 L13,29.2 M12.4,29.2 H15 M17.4,25 L17.8,29.2 M16.8,29.4 H19.2", 'fill="none" stroke="#b86a6a" stroke-width="0.9" stroke-linecap="round"')
    body += path(smooth_closed(outline), f'fill="url(#w)" {line}')
    wing = "M10.8,13 C15,10.6 21,11.4 25.6,13.6 L29.6,16.2 C26,17.6 22.4,20 18.6,22 C14.6,22.8 10.8,19.6 10.8,13 Z"
    body += path(wing, f'fill="url(#g)" {line}')
    feathers = "M19.4,17.6 L28.4,16.6 M18.4,19.4 L26.6,17.6 M16.6,20.6 L24.4,18.6"
    body += path(feathers, 'fill="none" stroke="#7a766e" stroke-width="0.45" stroke-linecap="round"')
    body += path("M14,14.4 Q16.4,15.6 18.4,14.8 M13.4,16.6 Q15.6,17.8 17.8,17", 'fill="none" stroke="#a8a49c" stroke-width="0.4" stroke-linecap="round"')
    body += path("M4.1,7.6 L1.4,9 L4.3,9.8 Z", 'fill="#c88888" stroke="#6a3a3a" stroke-width="0.35" stroke-linejoin="round"')  # beak
    body += circle(7, 7.6, 0.95, 'fill="#1a100c"') + circle(6.7, 7.3, 0.3, 'fill="#ffffff"')
    body += shine("M5,13.4 C4.8,8 7,5.4 10,5.8", 0.7, 0.8) + shine("M13,10.8 C17,10.4 21,11.4 24,12.8", 0.6, 0.6)
    return svg(S, S, body, defs)


FROG = ("#b8cc7a", "#5e8a3a", "#1e3a12")


def frog():
    """A green frog sitting, seen from above and turned on the slant: gold eyes bulging on its
    head, a spotted back, the front legs planted and the long hind legs folded at its sides."""
    defs = ball("b", FROG, 0.34, 0.26) + ball("e", ("#fff2a8", "#c8a032", "#5a3e0a"), 0.4, 0.35)
    dark, limb = "#1a2a0e", "#6e9a44"

    def leg(points, w):  # a limb as a thick rounded stroke over its outline
        d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        return (path(d, f'fill="none" stroke="{dark}" stroke-width="{fmt(w + 1)}" stroke-linecap="round" stroke-linejoin="round"')
                + path(d, f'fill="none" stroke="{limb}" stroke-width="{fmt(w)}" stroke-linecap="round" stroke-linejoin="round"'))

    def toes(x, y, angle, n, length):
        d = "".join(f"M{fmt(x)},{fmt(y)} L{fmt(polar(x, y, length, angle + (k - (n - 1) / 2) * 26)[0])},"
                    f"{fmt(polar(x, y, length, angle + (k - (n - 1) / 2) * 26)[1])} " for k in range(n))
        return (path(d, f'fill="none" stroke="{dark}" stroke-width="1.7" stroke-linecap="round"')
                + path(d, f'fill="none" stroke="{limb}" stroke-width="0.8" stroke-linecap="round"'))

    body = ""
    for side in (-1, 1):
        def m(x):
            return 16 + side * x
        body += leg([(m(5), 20), (m(9.8), 14.6), (m(10.2), 23.8), (m(6.6), 26.6)], 3.2)  # hind leg: thigh, knee, shin
        body += toes(m(6.4), 27, 90 + side * 10, 4, 3.4)
        body += leg([(m(5.2), 11.4), (m(8.2), 12.6), (m(8.2), 8.6)], 1.9)  # front leg
        body += toes(m(8.2), 8.2, -90 - side * 24, 4, 2.2)
    back = "M16,3 C21.2,3 22.8,7.2 22.8,10 C24,14.6 23.4,21.6 16,25.2 C8.6,21.6 8,14.6 9.2,10 C9.2,7.2 10.8,3 16,3 Z"
    body += path(back, f'fill="url(#b)" stroke="{dark}" stroke-width="0.55" stroke-linejoin="round"')
    body += path("M13.2,11.4 Q12.6,17 14.4,22 M18.8,11.4 Q19.4,17 17.6,22", 'fill="none" stroke="#c8d88a" stroke-width="0.5" opacity="0.6"')  # the ridges down its back
    for x, y, r in ((14.4, 14.6, 1.1), (18, 13.6, 0.9), (16.2, 18.2, 1.2), (13.4, 19.8, 0.8), (18.8, 20.2, 0.9)):
        body += circle(x, y, r, 'fill="#2e4a1a" opacity="0.75"')
    for x in (12.6, 19.4):
        body += circle(x, 7.8, 2.2, f'fill="url(#b)" stroke="{dark}" stroke-width="0.5"')
        body += circle(x, 7.7, 1.5, 'fill="url(#e)"') + ellipse(x, 7.7, 0.5, 1.05, 'fill="#120c04"')
        body += circle(x - 0.5, 7.2, 0.35, 'fill="#ffffff" opacity="0.9"')
    body += shine("M11,13 C10.8,8 12.8,4.6 15.4,3.8", 0.7, 0.5)
    return svg(S, S, group("rotate(-22 16 16) translate(16 14.8) scale(0.98) translate(-16 -16)", body), defs)


def spider():
    """A house spider seen from above: a dark body, the paler chevrons down its
    abdomen, eight legs each bent at its knee."""
    defs = ball("a", ("#7a706a", "#2a2422", "#080606"), 0.35, 0.25) + ball("c", ("#6e6660", "#262020", "#080606"), 0.35, 0.3)
    roots = [(18.4, 10.4), (18.9, 11.9), (18.9, 13.4), (18.4, 14.8)]
    knees = [(22.6, 5.2), (25.6, 8.8), (25.8, 15.4), (23.8, 20.8)]
    tips = [(25, 1.3), (30.2, 6.4), (30.4, 20.2), (27.4, 29.4)]
    body = ""
    for side in (1, -1):
        def m(p):
            return 16 + side * (p[0] - 16), p[1]
        for r, k, t in zip(roots, knees, tips):
            d = "M{0},{1} L{2},{3} L{4},{5}".format(*(fmt(v) for p in (m(r), m(k), m(t)) for v in p))
            body += path(d, 'fill="none" stroke="#080606" stroke-width="1.7" stroke-linecap="round" stroke-linejoin="round"')
            body += path(d, 'fill="none" stroke="#3e3634" stroke-width="0.8" stroke-linecap="round" stroke-linejoin="round"')
            body += circle(*m(k), 0.75, 'fill="#5a5250" stroke="#080606" stroke-width="0.35"')  # the knee
        body += path(f"M{fmt(16 + side * 1.2)},9.4 Q{fmt(16 + side * 2.4)},7.2 {fmt(16 + side * 1.6)},6.2", 'fill="none" stroke="#2a1a0c" stroke-width="1" stroke-linecap="round"')  # palps
    body += ellipse(16, 21.2, 4.8, 6.4, 'fill="url(#a)" stroke="#080606" stroke-width="0.5"')
    for k, y in enumerate((18, 20.8, 23.6)):  # the pale chevrons along the abdomen
        w = 2.8 - k * 0.6
        body += path(f"M{fmt(16 - w)},{fmt(y)} L16,{fmt(y + 1.4)} L{fmt(16 + w)},{fmt(y)}", 'fill="none" stroke="#b8aca0" stroke-width="0.55" stroke-linejoin="round" opacity="0.8"')
    body += ellipse(16, 12.4, 3.2, 3.6, 'fill="url(#c)" stroke="#080606" stroke-width="0.5"')
    body += circle(15.2, 9.8, 0.45, 'fill="#e8d8c0" opacity="0.8"') + circle(16.8, 9.8, 0.45, 'fill="#e8d8c0" opacity="0.8"')
    body += shine("M12.6,19 C12.8,17 14,15.6 15.6,15.2", 0.6, 0.5)
    return svg(S, S, body, defs)


def feather():
    """A long pheasant feather curving corner to corner: a cream shaft, the golden-brown vane
    barred with dark chevrons, soft down at its foot, a split low in the vane."""
    base, bend, tip = (6, 29.6), (10.4, 7.8), (29.4, 2.6)

    def at(t):  # the shaft: a point t of the way along it and the unit normal there
        x = (1 - t) ** 2 * base[0] + 2 * (1 - t) * t * bend[0] + t * t * tip[0]
        y = (1 - t) ** 2 * base[1] + 2 * (1 - t) * t * bend[1] + t * t * tip[1]
        dx = 2 * (1 - t) * (bend[0] - base[0]) + 2 * t * (tip[0] - bend[0])
        dy = 2 * (1 - t) * (bend[1] - base[1]) + 2 * t * (tip[1] - bend[1])
        ln = math.hypot(dx, dy)
        return x, y, -dy / ln, dx / ln

    def side(t, w):
        x, y, nx, ny = at(t)
        return x + nx * w, y + ny * w

    def width(t):  # widest a third of the way up, narrowing to the point
        return 6.8 * math.sin(math.pi * min(1, (t - 0.12) / 0.88) ** 0.7) + 0.15

    ts = [0.12 + 0.88 * k / 16 for k in range(17)]
    outline = [side(t, width(t)) for t in ts] + [side(t, -width(t) * 0.8) for t in reversed(ts[1:-1])]
    vane = smooth_closed(outline)
    defs = span("v", [(0, "#f0d08a"), (0.4, "#c08a3e"), (1, "#5e3612")], 4, 4, 26, 26)
    defs += f'<clipPath id="k"><path d="{vane}"/></clipPath>\n'
    body = path(vane, 'fill="url(#v)" stroke="#3e2410" stroke-width="0.55" stroke-linejoin="round"')
    bars = ""
    for k in range(7):  # dark chevrons across the vane, pointing to the tip
        t = 0.24 + k * 0.1
        a, b, c = side(t - 0.04, 7.5), side(t, 0), side(t - 0.035, -7.5)
        bars += f"M{fmt(a[0])},{fmt(a[1])} L{fmt(b[0])},{fmt(b[1])} L{fmt(c[0])},{fmt(c[1])} "
    body += f'<g clip-path="url(#k)">\n' + path(bars, 'fill="none" stroke="#3e2410" stroke-width="1.1" opacity="0.7"')
    barbs = ""
    for k in range(22):
        t = 0.16 + k * 0.038
        for s in (1, -0.8):
            a, b = side(t, 0), side(t + 0.05, s * 7.5)
            barbs += f"M{fmt(a[0])},{fmt(a[1])} L{fmt(b[0])},{fmt(b[1])} "
    body += path(barbs, 'fill="none" stroke="#f4dca0" stroke-width="0.25" opacity="0.45"') + "</g>\n"
    a, b = side(0.42, 0.2), side(0.47, width(0.47) + 0.4)
    body += path(f"M{fmt(a[0])},{fmt(a[1])} L{fmt(b[0])},{fmt(b[1])}", 'stroke="#fff7e0" stroke-width="0.7" stroke-linecap="round"')  # the split
    down = ""
    for k in range(7):  # soft down at the foot
        x, y = side(0.1 + abs(k - 3) * 0.006, (k - 3) * 0.75)
        down += f"M{fmt(base[0] + 0.2)},{fmt(base[1] - 0.6)} Q{fmt(x + (k - 3) * 0.3)},{fmt(y + 0.4)} {fmt(x + (k - 3) * 0.6)},{fmt(y - 0.6)} "
    body += path(down, 'fill="none" stroke="#e8d4a8" stroke-width="0.6" stroke-linecap="round" opacity="0.85"')
    shaft = "M" + " L".join(f"{fmt(at(t)[0])},{fmt(at(t)[1])}" for t in [k / 20 for k in range(20)])
    body += path(shaft, 'fill="none" stroke="#5e3612" stroke-width="1.1" stroke-linecap="round"')
    body += path(shaft, 'fill="none" stroke="#f4e6c4" stroke-width="0.55" stroke-linecap="round"')
    return svg(S, S, body, defs)


def outline_along(points, widths):
    """A smooth closed outline along the points, as wide at each as `widths` says."""
    n = len(points)
    left, right = [], []
    for i, (x, y) in enumerate(points):
        (ax, ay), (bx, by) = points[max(i - 1, 0)], points[min(i + 1, n - 1)]
        a = math.degrees(math.atan2(by - ay, bx - ax))
        left.append(polar(x, y, widths[i] / 2, a - 90))
        right.append(polar(x, y, widths[i] / 2, a + 90))
    return smooth_closed(left + right[::-1]), left, right


def curve_through(knots, steps):
    """Points along a smooth open curve through the knots (Catmull-Rom)."""
    pts = []
    for i in range(len(knots) - 1):
        p0, p1, p2, p3 = (knots[min(max(i + k, 0), len(knots) - 1)] for k in (-1, 0, 1, 2))
        for s in range(steps):
            t = s / steps
            pts.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))
    return pts + [knots[-1]]


def snake():
    """A snake gliding in S curves, seen from above: the tail tapering to a point at the lower
    right, a dark zigzag down its olive-brown back over fine scales, the head raised at the
    upper left with its eye and a flicked red forked tongue."""
    knots = [(29.4, 28.2), (21, 28.4), (11.4, 27.6), (5.4, 24.6), (5.4, 19.8), (10.6, 17.2), (19.4, 17),
             (25.6, 15.2), (27.4, 10.4), (24, 6.4), (18, 5.4), (14.6, 6)]
    line = curve_through(knots, 8)
    n = len(line)
    widths = [0.6 + 6.4 * min(1, i / (n - 1) / 0.7) ** 0.9 - 1.4 * max(0, i / (n - 1) - 0.8) / 0.2
              for i in range(n)]
    outline = outline_along(line, widths)[0]
    defs = span("b", [(0, "#cdb872"), (0.45, "#8e7c40"), (1, "#403416")], 6, 6, 26, 30)
    defs += ('<pattern id="sc" width="1.4" height="1.4" patternUnits="userSpaceOnUse" patternTransform="rotate(30)">'
             '<path d="M0,0.7 Q0.7,1.7 1.4,0.7" fill="none" stroke="#2e2610" stroke-width="0.2" opacity="0.5"/></pattern>\n')
    defs += ball("h", ("#d6c07a", "#8e7c40", "#3a3012"), 0.35, 0.3)
    edge = 'stroke="#2e2610" stroke-width="0.5" stroke-linejoin="round"'
    body = path(outline, f'fill="url(#b)" {edge}')
    # the back catches the light, the belly side falls into shadow
    body += path(outline_along(line, [w * 0.45 for w in widths])[0], 'fill="#f4e4a8" opacity="0.3" transform="translate(-0.4 -0.5)"')
    body += path(outline, 'fill="url(#sc)"')
    zig = []
    for i in range(5, n - 4, 2):
        heading = math.degrees(math.atan2(line[i + 1][1] - line[i - 1][1], line[i + 1][0] - line[i - 1][0]))
        zig.append(polar(*line[i], widths[i] * 0.26 * (1 if i % 4 == 1 else -1), heading + 90))
    body += path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in zig),
                 'fill="none" stroke="#3a2a10" stroke-width="1.2" stroke-linejoin="miter" opacity="0.8"')
    # the head: wider than the neck, blunt-nosed, turned to the left, the tongue flicked out
    body += path("M5.4,7.2 l-2.4,-0.2 l-1.4,-1.3 M3.2,7 l-1.5,1.1", 'fill="none" stroke="#a8231f" stroke-width="0.6" stroke-linecap="round" stroke-linejoin="round"')
    body += path("M16,6.4 C15,2.8 9,2.8 6.6,4.8 C4.8,6.2 5.6,8.8 7.8,9.4 C10.8,10.2 15.4,9.4 16,6.4 Z", f'fill="url(#h)" {edge}')
    body += path("M15.4,5 Q13.2,6.4 15.2,8.2", 'fill="none" stroke="#3a2a10" stroke-width="0.7" opacity="0.6"')
    body += circle(9.2, 5.9, 0.95, 'fill="#1a1208"')
    body += circle(8.9, 5.6, 0.32, 'fill="#ffffff" opacity="0.9"')
    body += path("M6.4,7.6 Q8.4,8.4 10.6,8.2", 'fill="none" stroke="#2e2610" stroke-width="0.35" opacity="0.6"')  # the mouth
    body += shine("M8,4.6 Q10.6,3.5 13.4,4.2", 0.5, 0.6)
    return svg(S, S, body, defs)


TAWNY = ("#d8aa70", "#8e5c2e", "#3a200c")


def owl():
    """A tawny owl perched on a branch, facing us: a round head with its pale facial disc and
    dark eyes, the breast streaked and barred brown, darker wings folded at its sides."""
    import random

    rnd = random.Random(3)
    defs = ball("b", TAWNY, 0.36, 0.25) + lit("w", ("#a87444", "#6a4020", "#2a160a"))
    defs += radial("f", [(0, "#f0dcb4"), (0.7, "#d4b07c"), (1, "#9a6e3e")], cx=0.45, cy=0.4, r=0.6)
    defs += across("k", OAK)
    line = 'stroke="#2a1608" stroke-width="0.55" stroke-linejoin="round"'
    body = rrect(2.4, 27.6, 27.2, 3, 1.5, f'fill="url(#k)" stroke="#1e1006" stroke-width="0.45"')  # the branch
    body += path("M22,28.4 Q24,26.4 26.6,26.2", 'fill="none" stroke="#3e2412" stroke-width="0.9" stroke-linecap="round"')  # a twig off it
    body += path("M14,28 H18 L17.4,31.4 H14.6 Z", 'fill="#5a3818" stroke="#2a1608" stroke-width="0.45" stroke-linejoin="round"')  # the tail over the branch
    body += path("M16,4.4 C18.4,3.2 21.4,2.6 23.8,2.4 C25.2,5 25.4,9.2 24.4,12.2 C24,13.2 23.8,13.8 24.4,14.6 C26,17.6 25.6,22.8 22.6,26.6 "
                 "C20.6,28.8 11.4,28.8 9.4,26.6 C6.4,22.8 6,17.6 7.6,14.6 C8.2,13.8 8,13.2 7.6,12.2 C6.6,9.2 6.8,5 8.2,2.4 C10.6,2.6 13.6,3.2 16,4.4 Z",
                 f'fill="url(#b)" {line}')
    for side in (-1, 1):  # the folded wings
        x = 16 + side * 7
        wing = f"M{fmt(x)},13.6 C{fmt(x + side * 2.6)},16 {fmt(x + side * 2.4)},23.4 {fmt(x - side * 0.4)},28.4 C{fmt(x - side * 3)},25 {fmt(x - side * 3)},18 {fmt(x)},13.6 Z"
        body += path(wing, f'fill="url(#w)" {line}')
        body += path(f"M{fmt(x - side * 0.4)},18 l{fmt(side * 1.4)},0.6 M{fmt(x - side * 0.6)},21.4 l{fmt(side * 1.6)},0.6 M{fmt(x - side * 0.6)},24.6 l{fmt(side * 1.4)},0.6",
                     'stroke="#e0c090" stroke-width="0.45" opacity="0.7" stroke-linecap="round"')
    marks = ""
    for _ in range(18):  # arrow-head bars and streaks down the breast
        x, y = 16 + rnd.uniform(-4.6, 4.6), rnd.uniform(17.4, 25.6)
        marks += f"M{fmt(x - 0.8)},{fmt(y)} l0.8,0.9 l0.8,-0.9 M{fmt(x)},{fmt(y + 0.9)} v1.2 "
    body += path(marks, 'stroke="#4a2a12" stroke-width="0.45" stroke-linecap="round" opacity="0.85"')
    disc = "M16,6.6 C18,4.4 23.2,4.6 23.2,9.6 C23.2,13.8 19.6,16.2 16,15.8 C12.4,16.2 8.8,13.8 8.8,9.6 C8.8,4.6 14,4.4 16,6.6 Z"
    body += path(disc, 'fill="url(#f)" stroke="#5a3818" stroke-width="0.6"')
    for x in (12.8, 19.2):
        body += circle(x, 10.2, 2.05, 'fill="#1a0e06" stroke="#3a200c" stroke-width="0.4"') + circle(x - 0.6, 9.6, 0.55, 'fill="#ffffff" opacity="0.9"')
    body += path("M16,11.4 L14.9,13.2 L16,15 L17.1,13.2 Z", 'fill="#d8c070" stroke="#5a4010" stroke-width="0.35" stroke-linejoin="round"')  # the beak
    body += path("M12.6,28.2 l-0.6,1.6 M14,28.4 l0,1.8 M18,28.4 l0,1.8 M19.4,28.2 l0.6,1.6", 'stroke="#5a4a2a" stroke-width="0.8" stroke-linecap="round"')  # talons
    body += shine("M8.2,11.4 C7.8,8 8.2,5 9,3.4", 0.7, 0.5)
    return svg(S, S, body, defs)


def ladybird():
    """A seven-spot ladybird seen from above, filling the box: the domed red wing cases parted
    down the middle, black spots, the black head with its pale cheek marks, legs and feelers."""
    defs = ball("r", ("#f4a888", "#b8362a", "#4a0c08"), 0.34, 0.26) + ball("h", ("#6a625c", "#1e1816", "#060404"), 0.4, 0.3)
    dark = "#140c0a"
    body = ""
    for side in (-1, 1):  # legs and feelers, under the shell
        for y0, dx, dy in ((13, 5.6, -1.6), (17.4, 6.4, 0.6), (21.6, 5.6, 3)):
            body += path(f"M{fmt(16 + side * 8)},{fmt(y0)} l{fmt(side * dx * 0.6)},{fmt(dy * 0.6)} l{fmt(side * dx * 0.4)},{fmt(dy + 1)}",
                         f'fill="none" stroke="{dark}" stroke-width="1" stroke-linecap="round" stroke-linejoin="round"')
        body += path(f"M{fmt(16 + side * 2)},4.4 Q{fmt(16 + side * 3)},1.6 {fmt(16 + side * 5.2)},1.2", f'fill="none" stroke="{dark}" stroke-width="0.7" stroke-linecap="round"')
    body += ellipse(16, 6.4, 4.6, 3.2, f'fill="url(#h)" stroke="{dark}" stroke-width="0.5"')  # the head
    body += ellipse(13.6, 6.2, 1.1, 0.8, 'fill="#ece0c8"') + ellipse(18.4, 6.2, 1.1, 0.8, 'fill="#ece0c8"')
    body += path("M16,7.6 C25.2,7.6 28.4,13.4 28.4,18.6 C28.4,25.6 22.6,30.4 16,30.4 C9.4,30.4 3.6,25.6 3.6,18.6 C3.6,13.4 6.8,7.6 16,7.6 Z",
                 f'fill="url(#r)" stroke="{dark}" stroke-width="0.6"')
    body += path("M16,8.2 V30", f'stroke="{dark}" stroke-width="0.7"')  # where the wing cases meet
    body += path("M9.6,9.6 Q16,7 22.4,9.6 Q20,12 16,12 Q12,12 9.6,9.6 Z", 'fill="url(#h)"')  # the black shield behind the head
    for x, y, r in ((16, 14, 1.8), (10.2, 15.6, 2), (21.8, 15.6, 2), (8.8, 22.4, 1.9), (23.2, 22.4, 1.9), (12.6, 26.4, 1.6), (19.4, 26.4, 1.6)):
        body += circle(x, y, r, f'fill="{dark}" opacity="0.92"')
    body += ellipse(10.4, 11.8, 2.6, 1.3, 'fill="#ffffff" opacity="0.45" transform="rotate(-30 10.4 11.8)"')
    body += shine("M5.2,17 C5.4,13.4 7.6,10.4 10.6,9.2", 0.6, 0.5)
    return defs, body


def along(x0, y0, x1, y1, t, off):
    """The point `t` of the way from (x0, y0) to (x1, y1), moved `off` to the left of that line."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    return x0 + dx * t + dy / n * off, y0 + dy * t - dx / n * off


def broad_leaf(base, tip, halfwidths, fill, id_edge="#2a3e14"):
    """A broad leaf from its base to its pointed tip, `halfwidths` (t, w) giving its outline,
    with a pale midrib and side veins: the quiet ground a small creature sits on."""
    side = [along(*base, *tip, t, w) for t, w in halfwidths]
    other = [along(*base, *tip, t, -w) for t, w in halfwidths]
    body = path(smooth_closed([base] + side + [tip] + other[::-1]), f'fill="{fill}" stroke="{id_edge}" stroke-width="0.5" stroke-linejoin="round"')
    rib = along(*base, *tip, 0.92, 0)
    veins = f"M{fmt(base[0])},{fmt(base[1])} L{fmt(rib[0])},{fmt(rib[1])}"
    for t, w in halfwidths[1:-1]:
        for s in (-1, 1):
            a, b = along(*base, *tip, t, 0), along(*base, *tip, t + 0.12, s * w * 0.78)
            veins += f" M{fmt(a[0])},{fmt(a[1])} L{fmt(b[0])},{fmt(b[1])}"
    return body + path(veins, 'fill="none" stroke="#c8d496" stroke-width="0.45" stroke-linecap="round" opacity="0.45"')


def bug():
    """A seven-spot ladybird, life size, walking up a broad green leaf towards its tip: the
    leaf muted and quiet, the ladybird bright red, about a third of the leaf's length."""
    defs, lady = ladybird()
    defs += span("lf", [(0, "#ece2a2"), (0.45, "#c2b25a"), (1, "#6e6224")], 4, 4, 26, 28)  # a young leaf, paler than the grass it grows in
    base, tip = (4.6, 27.4), (29.6, 2.6)
    body = path("M4.6,27.4 C3.6,28.6 2.6,29.8 1.4,30.6", 'fill="none" stroke="#2a3e14" stroke-width="1.5" stroke-linecap="round"')  # the stalk
    body += path("M4.6,27.4 C3.6,28.6 2.6,29.8 1.4,30.6", 'fill="none" stroke="#7e9650" stroke-width="0.6" stroke-linecap="round"')
    body += broad_leaf(base, tip, [(0.08, 4.2), (0.26, 8.2), (0.46, 9), (0.66, 7.4), (0.84, 4.2)], "url(#lf)")
    body += ellipse(18.2, 15.6, 5.8, 4.4, 'fill="#1a2a0a" opacity="0.35" transform="rotate(-45 18.2 15.6)"')  # its shadow on the leaf
    body += group("translate(17.2 14.6) rotate(45) scale(0.44) translate(-16 -16)", lady)
    return svg(S, S, body, defs)


def bat():
    """A pipistrelle seen from below, wings spread: dark brown membrane stretched between the
    finger bones and scalloped between their tips, a furred body, small rounded ears."""
    defs = span("m", [(0, "#8e6248"), (0.4, "#5e3a26"), (1, "#2a180c")], 3, 5, 24, 26)
    defs += ball("f", ("#c89a6c", "#8a5a34", "#3e2410"), 0.35, 0.25)
    edge = 'stroke="#24140a" stroke-width="0.5" stroke-linejoin="round"'
    # one wing, the left: shoulder, wrist, the finger tips, and where it meets the leg
    shoulder, wrist, leg = (13.6, 11.4), (8.6, 6.2), (13.2, 22.4)
    tips = [(1.4, 8.6), (1.6, 15.6), (4.6, 21.6), (9.4, 24.4)]
    def wing(flip):
        def p(x, y):
            return f"{fmt(32 - x if flip else x)},{fmt(y)}"
        d = f"M{p(*shoulder)} Q{p(10.6, 6.4)} {p(*wrist)} Q{p(4.6, 5.8)} {p(*tips[0])}"
        for a, b in zip(tips, tips[1:] + [leg]):
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            pull = (mid[0] + (wrist[0] - mid[0]) * 0.46, mid[1] + (wrist[1] - mid[1]) * 0.46)
            d += f" Q{p(*pull)} {p(*b)}"
        d += " Z"
        out = path(d, f'fill="url(#m)" {edge}')
        bones = f"M{p(*shoulder)} L{p(*wrist)}" + "".join(f" M{p(*wrist)} L{p(*t)}" for t in tips[:3])
        out += path(bones, 'fill="none" stroke="#a07858" stroke-width="0.5" stroke-linecap="round" opacity="0.75"')
        out += path(f"M{p(*wrist)} l{'0.9' if flip else '-0.9'},-1.3", 'stroke="#24140a" stroke-width="0.7" stroke-linecap="round"')  # the thumb claw
        return out
    body = wing(False) + wing(True)
    # the tail membrane between the legs, a shallow V
    body += path("M12.8,21.6 L13.6,24.8 Q16,27.6 18.4,24.8 L19.2,21.6 Z", f'fill="url(#m)" {edge}')
    body += path("M13.6,24.8 l-0.8,0.9 M18.4,24.8 l0.8,0.9", 'stroke="#24140a" stroke-width="0.6" stroke-linecap="round"')  # feet
    body += path(smooth_closed([(16, 9.4), (18.6, 11.2), (19.2, 15.6), (18.2, 20.6), (16, 23.4), (13.8, 20.6), (12.8, 15.6), (13.4, 11.2)]), f'fill="url(#f)" {edge}')
    for side in (-1, 1):  # the ears, short and rounded
        x = 16 + side * 2.2
        body += path(f"M{fmt(16 + side * 0.8)},8.4 Q{fmt(x + side * 0.6)},3.4 {fmt(x + side * 1.6)},4.2 Q{fmt(x + side * 1.8)},7.6 {fmt(x + side * 0.6)},9.4 Z", f'fill="#7a4e2e" {edge}')
    body += ellipse(16, 9.6, 2.7, 2.3, f'fill="url(#f)" {edge}')  # the head
    body += circle(14.9, 9.2, 0.45, 'fill="#0e0604"') + circle(17.1, 9.2, 0.45, 'fill="#0e0604"')
    body += path("M15.4,10.9 Q16,11.4 16.6,10.9", 'fill="none" stroke="#3a1e10" stroke-width="0.35"')
    body += path("M17.4,12.2 C18.8,14.6 18.8,18.4 16.8,21.6 C17.6,18.4 17.6,15 16.6,12.6 Z", 'fill="#2e1a0c" opacity="0.45"')  # the shade down its far side
    fur = "".join(f"M{fmt(x)},{fmt(y)} l{fmt(0.3 * (16 - x))},0.9 " for x, y in ((14.6, 13), (16, 14.4), (17.2, 13.4), (14.4, 16.4), (15.8, 17.6), (17.4, 16.6), (15, 19.6), (16.6, 20.2)))
    body += path(fur, 'stroke="#4a2a14" stroke-width="0.35" opacity="0.6" stroke-linecap="round"')
    body += shine("M13.6,13 Q13.4,16 14,19", 0.6, 0.35)

    body += shine("M12,9.8 Q10.4,7.4 8.8,6.8", 0.5, 0.4)
    return svg(S, S, body, defs)


def rooster():
    """A farmyard cockerel standing, seen from the side facing left: a russet body, golden
    hackles down his neck, a red serrated comb and wattles, dark green sickle feathers arching
    over his tail, yellow legs with their spurs."""
    # a redder russet and brighter hackles than the hen's, so he stands off the barn browns
    defs = ball("f", ("#ec9a6a", "#a83c1c", "#4a1206"), 0.36, 0.3)
    defs += lit("h", ("#f8dc8a", "#d8963c", "#7a4410"))

    defs += span("t", [(0, "#6a8a5a"), (0.4, "#2e4a34"), (1, "#0c1a12")], 18, 2, 30, 22)
    defs += ball("c", ("#e88070", "#b02a22", "#5a0a06"))
    line = 'stroke="#2a1206" stroke-width="0.5" stroke-linejoin="round"'
    legs = "M13.6,22.4 L13,28.6 M17.4,22.6 L18.2,28.6"
    body = path(legs, 'stroke="#8a6a14" stroke-width="1.5" stroke-linecap="round"') + path(legs, 'stroke="#d8b048" stroke-width="0.8" stroke-linecap="round"')
    body += path("M10.4,29 H14.4 M15.6,29 H19.8 M13.2,26.4 l1,-0.6 M17.8,26.4 l1,-0.6", 'stroke="#a88424" stroke-width="0.8" stroke-linecap="round"')  # toes and spurs
    # the sickle feathers, each a long curved blade, dark green
    for k, (tip, base) in enumerate((((29.8, 10.4), (20.4, 13.4)), ((30.6, 15.4), (21, 15)), ((29.4, 20.6), (21.4, 16.8)), ((26.8, 23.6), (21, 18.6)))):
        top = (base[0] + (tip[0] - base[0]) * 0.55, min(base[1], tip[1]) - 8.6 + k * 2.2)  # each sickle arches up, then falls
        blade = tapered([base, top, tip], 3.4 - k * 0.3, 0.6)

        body += path(blade, f'fill="url(#t)" {line}')
    body += path(smooth_closed([(6.6, 14.6), (10.6, 12.6), (17, 12.6), (22.6, 14.6), (23.2, 18.6), (19.4, 22.8), (13, 23.4), (8, 20.8)]), f'fill="url(#f)" {line}')  # the body
    body += path("M13.8,16.6 C16.8,14.6 21,15 23,17.8 C20.6,17.8 17.6,19 15.6,20.8 Z", 'fill="#6a2c10" opacity="0.8"')  # the wing
    body += path("M15.6,18.2 C17.6,17.2 19.8,17.2 21.6,18", 'fill="none" stroke="#c47a40" stroke-width="0.4" opacity="0.7"')
    # the neck hackles and the head
    body += path("M6.4,16 C5.6,12.6 6,8.6 8.4,6.2 C10.6,4.6 12.6,5.6 12.8,8 C13.4,10.4 14.6,12.4 15.6,14.2 C12.4,15.8 9,16.6 6.4,16 Z", f'fill="url(#h)" {line}')
    body += path("M8.4,9.6 l0.8,3.6 M10.6,9.4 l1.2,3.6 M12.4,11 l1,2.4", 'stroke="#8a4a14" stroke-width="0.4" opacity="0.7" stroke-linecap="round"')
    comb = "M7.2,5.8 C6.8,4.6 7.4,3.2 8.2,4.2 C8.2,2.4 9.4,2 9.8,3.4 C10.4,1.8 11.8,2.2 11.6,3.8 C12.6,3.2 13.4,4.2 12.4,5.6 Z"
    body += path(comb, 'fill="url(#c)" stroke="#5a0a06" stroke-width="0.4" stroke-linejoin="round"')
    body += path("M7.4,7 L4.4,8 L7.4,8.8 Z", 'fill="#d8a838" stroke="#6a4a08" stroke-width="0.35" stroke-linejoin="round"')  # the beak
    body += path("M7.6,8.8 C6.8,10.6 7.2,12 8.2,12 C8.8,11 8.8,9.8 8.6,8.8 Z", 'fill="url(#c)" stroke="#5a0a06" stroke-width="0.35"')  # the wattle
    body += ellipse(9.8, 7.6, 0.9, 0.7, 'fill="#e8c8b0"')  # the pale ear lobe
    body += circle(8.9, 6.5, 0.6, 'fill="#e8a020"') + circle(8.8, 6.5, 0.35, 'fill="#120804"')
    body += shine("M7.6,15 C7,12.6 7.2,9.6 8.4,7.6", 0.6, 0.5)
    return svg(S, S, body, defs)


def rose():
    """A single red rose on its stem: a half-open bloom of muted crimson petals cupped round a
    tight spiral heart, green sepals under it, two toothed leaves and a thorn or two."""
    defs = ball("p", ("#e0848a", "#9e2a38", "#4a0a16"), 0.36, 0.3)
    defs += lit("q", ("#c8505c", "#861e2c", "#3e0810"))
    defs += across("s", ("#8aa060", "#4e6a30", "#1e2e10"))
    line = 'stroke="#3a0610" stroke-width="0.45" stroke-linejoin="round"'
    stem = "M16.2,13.6 C15.4,18 17.4,22 16,29.8"
    body = path(stem, 'fill="none" stroke="#1e2e10" stroke-width="2" stroke-linecap="round"') + path(stem, 'fill="none" stroke="url(#s)" stroke-width="1.2" stroke-linecap="round"')

    body += path("M15.8,19.2 l-1.2,-0.6 l1.1,-0.5 Z M16.4,24.4 l1.2,-0.5 l-1,-0.6 Z", 'fill="#2e4018"')  # thorns
    body += path("M16.2,21.4 C18,20.6 19.4,19.8 20.2,19", 'fill="none" stroke="#2e4018" stroke-width="0.7" stroke-linecap="round"')
    body += leaf_shape(19.8, 19.4, -24, 7.8, 6.2, "#5a7a38") + leaf_shape(15.8, 25.2, 196, 7.4, 5.8, "#4a6a2c")
    # the bloom: two outer petals cupped round it, the heart, the near petal curling over
    body += path("M9.6,6.4 C8.4,10.8 10.4,14.6 15,15 C12,13 10.6,10 11.2,6.6 Z", f'fill="url(#q)" {line}')
    body += path("M22.4,6 C24,10.6 21.8,14.6 17,15 C20,12.8 21.2,9.6 20.4,6.4 Z", f'fill="url(#q)" {line}')
    body += path("M10.6,7 C10.6,2.8 13.4,1.4 16,2.4 C18.6,1.2 21.6,2.6 21.4,6.6 C21.2,11 18.8,13.6 16,13.6 C13.2,13.6 10.6,11.2 10.6,7 Z", f'fill="url(#p)" {line}')
    body += path("M13.4,5.6 C13.8,3.6 17.4,3.2 18.4,5 C19.2,6.6 17.4,8.2 15.8,7.4 C14.8,6.8 15.4,5.6 16.4,5.8", 'fill="none" stroke="#4a0a16" stroke-width="0.55" stroke-linecap="round"')  # the spiral heart
    body += path("M10.8,8.6 C12.6,11.6 19.6,11.8 21.2,8.4 C20.6,12.4 18.4,14.2 16,14.2 C13.4,14.2 11.4,12.2 10.8,8.6 Z", f'fill="url(#q)" {line}')  # the near petal
    body += path("M13.4,15 L14.8,13.4 L16,15.4 L17.2,13.4 L18.6,15 L17.4,16.2 H14.6 Z", 'fill="#4e6a30" stroke="#1e2e10" stroke-width="0.35" stroke-linejoin="round"')  # the sepals
    body += shine("M11.6,5.4 C12,3.6 13.4,2.8 14.8,2.8", 0.6, 0.45)
    return svg(S, S, body, defs)


def rabbit():
    """A wild brown rabbit sitting up, seen from the side facing left: a round haunch, the fur
    greyer at the back and pale at the chest, long ears laid back with dark tips, a bright dark
    eye, the white scut of its tail."""
    defs = ball("f", ("#d8b48a", "#9a6c44", "#4a2e18"), 0.34, 0.3)
    defs += linear("e", [(0, "#c89a70"), (1, "#6a4428")], x2=1, y2=0.3)
    defs += radial("i", [(0, "#e8b8a8"), (1, "#a87060")], cx=0.4, cy=0.4)
    line = 'stroke="#2a180a" stroke-width="0.5" stroke-linejoin="round"'
    body = ellipse(28.4, 24.4, 2.2, 2, 'fill="#f4eee2" stroke="#8a7a66" stroke-width="0.4"')  # the scut
    haunch = [(9.6, 15.6), (14, 12.8), (20.6, 12.8), (26.4, 16), (29, 21.6), (28, 27.6), (22, 30), (12, 30.2), (7.6, 28.8), (7.4, 23), (8, 18.6)]
    body += path(smooth_closed(haunch), f'fill="url(#f)" {line}')
    body += path("M20.4,22 C23.8,21.4 27,23.6 27.2,27.4", 'fill="none" stroke="#4a2e18" stroke-width="0.6" opacity="0.6" stroke-linecap="round"')  # the thigh's edge
    body += path("M8.2,22 C8,25 7.6,27.4 6.6,29 C7,30.2 9.8,30.4 10.8,29.6 C10.4,27.2 10.8,24.8 11.6,22.6 Z", f'fill="#c09a70" {line}')  # the near foreleg

    body += path("M18,29.4 C21,28.6 26,28.8 28.2,29.6 C27,30.8 20,31 17.6,30.4 Z", f'fill="#8a6038" {line}')  # the hind foot
    # the ears laid back along the neck, the near one over the far one
    body += path("M12.8,8.6 C14.6,4 18.6,1.6 22.8,2 C21.4,4.6 17.4,8.6 14.6,10.8 Z", f'fill="url(#e)" {line}')
    body += path("M11.4,8.8 C12.4,3.6 15.8,0.8 19.8,0.6 C19,3.6 15.4,8 13,10.4 Z", f'fill="url(#e)" {line}')
    body += path("M13,8.6 C14.4,5 16.8,2.8 18.6,2 C17.4,4.4 15.4,7.2 13.6,9", 'fill="url(#i)" opacity="0.8"')
    body += path("M19.8,0.6 C19.6,1.6 19.2,2.4 18.8,3 L17.6,1.2 Z M22.8,2 C22.4,2.8 21.8,3.4 21.4,3.8 L20.4,2.6 Z", 'fill="#2a180a"')  # the dark tips
    head = [(4, 12.4), (5.6, 8.6), (9.4, 6.8), (13.6, 8), (15.6, 11.6), (14.4, 15.6), (10.4, 17.6), (6, 16.6), (4, 14.6)]
    body += path(smooth_closed(head), f'fill="url(#f)" {line}')
    body += path("M6.6,16.4 C8,18.4 8.4,21.6 8,24.6 C9.4,21.4 11.4,19.4 12.2,17.2 Z", 'fill="#e8d2b0" opacity="0.85"')  # the pale chest
    body += circle(8.8, 10.6, 1.25, 'fill="#140a04"') + circle(8.4, 10.2, 0.4, 'fill="#ffffff" opacity="0.9"')
    body += path("M8.8,9.2 C9.8,9.2 10.4,10 10.2,11", 'fill="none" stroke="#e8cca0" stroke-width="0.5" opacity="0.8"')  # the pale eye ring
    body += path("M4.2,13.2 L4.8,13.8 L4.2,14.4", 'fill="none" stroke="#5a3022" stroke-width="0.4"')  # the nose
    body += path("M4.6,14.2 L1.4,13.2 M4.6,14.4 L1.2,15.2 M4.8,14.6 L2,17", 'stroke="#2a180a" stroke-width="0.25" opacity="0.7" stroke-linecap="round"')
    body += shine("M10.8,17.6 C12.4,14.6 15.6,13.2 19,13.2", 0.6, 0.22)
    return svg(S, S, body, defs)


def lotus():
    """A pink water lily floating open on its round pad: pointed petals paling to their tips
    round a golden heart, the notched pad shaded at its far side and lit at its near rim."""
    defs = span("pad", [(0, "#a4b46a"), (0.45, "#5e7a3a"), (1, "#2a3a1a")], 4, 16, 26, 30)
    defs += linear("pb", [(0, "#f8dada"), (0.55, "#d88a98"), (1, "#8e3a50")], x2=0.3, y2=1)
    defs += linear("pf", [(0, "#fff0ec"), (0.45, "#e8a4ae"), (1, "#a44a60")], x2=0.3, y2=1)
    defs += linear("ps", [(0, "#e2a0ac"), (0.6, "#b45a70"), (1, "#6e2438")], x2=0.3, y2=1)
    defs += ball("g", ("#fff2b0", "#e0b040", "#8a5a10"))
    edge = 'stroke="#5a1e30" stroke-width="0.4" stroke-linejoin="round"'
    pad = ("M16,23.6 L7.4,18.6 C3.6,19.6 1.4,21.6 1.4,24 C1.4,27.6 8,30.4 16,30.4 "
           "C24,30.4 30.6,27.6 30.6,24 C30.6,20.4 24,17.6 16,17.6 C13,17.6 10.6,18 8.8,18.4 Z")
    body = path(pad, 'fill="url(#pad)" stroke="#1e2a12" stroke-width="0.5" stroke-linejoin="round"')
    body += path("M3,25.4 C5.6,28.4 12,29.8 18,29.6", 'fill="none" stroke="#d0dc98" stroke-width="0.6" opacity="0.55" stroke-linecap="round"')
    for a in (-60, -20, 20, 60, 100, 140):  # the pad's veins from its heart
        x, y = polar(16, 23.6, 11, a)
        body += path(f"M16,23.6 L{fmt(16 + (x - 16))},{fmt(23.6 + (y - 23.6) * 0.48)}", 'stroke="#2e4018" stroke-width="0.3" opacity="0.45"')

    def petal(base, angle, length, width, fill):
        tip = polar(*base, length, angle)
        l = polar(*polar(*base, length * 0.5, angle), width / 2, angle - 90)
        r = polar(*polar(*base, length * 0.5, angle), width / 2, angle + 90)
        d = (f"M{fmt(base[0])},{fmt(base[1])} Q{fmt(l[0])},{fmt(l[1])} {fmt(tip[0])},{fmt(tip[1])} "
             f"Q{fmt(r[0])},{fmt(r[1])} {fmt(base[0])},{fmt(base[1])} Z")
        return path(d, f'fill="url(#{fill})" {edge}')

    heart = (16, 19.4)
    for a, ln in ((-130, 16), (-50, 16), (-90, 17.4)):  # the far petals, standing up behind
        body += petal(heart, a, ln, 8.4, "pb")
    for a, ln in ((-166, 15), (-14, 15)):  # the side petals, lying out over the pad
        body += petal(heart, a, ln, 7.4, "ps")
    body += circle(16, 13.4, 3, 'fill="url(#g)" stroke="#7a4a0a" stroke-width="0.4"')
    for k in range(7):  # the stamens round the heart
        x, y = polar(16, 13.4, 2.8, -180 + k * 30)
        body += circle(x, y, 0.55, 'fill="#ffe690" stroke="#8a5a10" stroke-width="0.2"')
    for a, ln in ((-150, 12.4), (-30, 12.4), (-115, 10.4), (-65, 10.4)):  # the near petals, cupped round
        body += petal((16, 21.4), a, ln, 7, "pf")
    return svg(S, S, body, defs)


def mango():
    """A ripe mango lying on its side: green at the stalk end blushing through gold to red at
    its plump cheek, lit at the upper left, a dark leaf on its short stalk."""
    defs = span("m", [(0, "#8a9a3a"), (0.3, "#c0a040"), (0.65, "#b8602e"), (1, "#7a2a1a")], 6, 8, 26, 28)
    defs += radial("l", [(0, "#ffffff", 0.55), (0.5, "#ffffff", 0.1), (1, "#ffffff", 0)], cx=0.32, cy=0.3, r=0.45)
    defs += radial("d", [(0, "#000000", 0), (0.6, "#000000", 0), (1, "#2a0a04", 0.55)], cx=0.4, cy=0.38, r=0.65)
    defs += lit("lf", ("#9ab06a", "#4e6a2a", "#1e2e10"))
    outline = [(6, 9.6), (10.6, 7.4), (16, 8), (21.4, 10.6), (26.2, 15.4), (28.4, 21), (26.6, 26.4), (21, 29),
               (14.4, 28.4), (8.6, 25), (5, 19.4), (4.2, 13.6)]
    fruit = smooth_closed(outline)
    edge = 'stroke="#3e1a0c" stroke-width="0.5" stroke-linejoin="round"'
    body = path(fruit, f'fill="url(#m)" {edge}')
    body += path(fruit, 'fill="url(#d)"') + path(fruit, 'fill="url(#l)"')
    body += path("M8.4,12.4 C11,15.6 16,22 24,25.6", 'fill="none" stroke="#5a2a10" stroke-width="0.5" opacity="0.35" stroke-linecap="round"')  # the seam
    body += ellipse(10.4, 12, 1.8, 1, 'fill="#ffffff" opacity="0.6" transform="rotate(-30 10.4 12)"')
    for x, y in ((14, 17), (18.6, 15.4), (20, 21), (12.6, 22)):  # the fruit's fine freckles
        body += circle(x, y, 0.25, 'fill="#5a3010" opacity="0.35"')
    body += path("M6.8,9.2 C6.4,7.6 6.6,6 7.6,4.6", 'fill="none" stroke="#4a3018" stroke-width="1.1" stroke-linecap="round"')  # the stalk
    tip = (21.4, 2.4)
    leaf = "M7.4,5 C11,1.2 17,0.8 21.4,2.4 C18.4,5.6 12.4,7.4 7.4,5 Z"
    body += path(leaf, 'fill="url(#lf)" stroke="#1e2a10" stroke-width="0.45" stroke-linejoin="round"')
    body += path("M7.8,4.9 C12,3.8 16.4,3 20.6,2.6", 'fill="none" stroke="#c4d48e" stroke-width="0.4" opacity="0.7"')
    return svg(S, S, body, defs)


def rat():
    """A brown rat seen from the side, facing left: a long low body, coarse fur paler at the
    belly, a small round ear, a blunt snout with whiskers, and a long scaly pink-grey tail."""
    fur = ("#d6b898", "#98704c", "#44301c")  # warm grey-brown, lighter than the dark boards it runs on
    defs = ball("f", fur, 0.3, 0.25) + radial("e", [(0, "#e8b0a0"), (0.7, "#b07868"), (1, "#6a3e30")], cx=0.4, cy=0.4)
    defs += linear("b", [(0, "#d8b890", 0), (1, "#d8b890", 0.55)])
    defs += span("t", [(0, "#c8a090"), (1, "#8a6a60")], 0, 20, 32, 30)
    tail = [(27, 21.6), (30, 23.6), (30.4, 26.8), (27.4, 29), (21, 29.6), (14, 29), (7.4, 29.8), (1.4, 30)]
    body = path(tapered(tail, 2, 0.5), 'fill="url(#t)" stroke="#4a2e26" stroke-width="0.35"')
    run = [tail[0]]
    for (x0, y0), (x1, y1) in zip(tail, tail[1:]):  # the tail's rings of scales
        for k in (0.33, 0.66):
            x, y = x0 + (x1 - x0) * k, y0 + (y1 - y0) * k
            a = math.degrees(math.atan2(y1 - y0, x1 - x0)) + 90
            ax, ay = polar(x, y, 0.7, a)
            bx, by = polar(x, y, 0.7, a + 180)
            body += path(f"M{fmt(ax)},{fmt(ay)} L{fmt(bx)},{fmt(by)}", 'stroke="#5a3a30" stroke-width="0.25" opacity="0.6"')
    outline = [(0.8, 19.2), (3.8, 16.6), (7.6, 14.4), (12.4, 12.4), (19, 11.6), (24.6, 13), (28, 16.8), (28.4, 21),
               (25.6, 24.2), (18.4, 25.2), (10.6, 24.6), (5.6, 22.6), (2, 20.6)]
    edge = 'stroke="#24160a" stroke-width="0.5" stroke-linejoin="round"'
    body += rodent_body(outline, "M5,21.8 C10,24.6 18,25.6 25,23.6 C19,22.4 11,22.4 5,21.8 Z",
                        [(9, 25.2, 2, 0.9), (21, 25.6, 2.6, 1)], edge, "#c09080", "#5a3a30")
    for k in range(8):  # coarse fur along the back
        x = 12 + k * 2
        y = 12.6 - 1.2 * math.sin(math.pi * (k + 1) / 9)
        body += path(f"M{fmt(x)},{fmt(y + 1.2)} l1.4,-0.5", 'stroke="#d8b890" stroke-width="0.3" opacity="0.3" stroke-linecap="round"')
    body += path("M24,22.8 C26.4,21.4 27.4,19 27.2,16.4", 'fill="none" stroke="#24160a" stroke-width="0.9" opacity="0.35" stroke-linecap="round"')  # the core shadow
    body += rodent_face((11.4, 12.8, 2.3), (11.5, 13, 1.5), (6.4, 16.4, 0.85), (1.2, 19.4, 0.8, "#b07068"),
                        "M3.2,18.6 L0.4,16.8 M3.2,19 L0.2,19.6 M3.4,19.4 L0.8,21.6", edge, "#24160a")
    return svg(S, S, group("translate(0 -3.6)", body), defs)


def field_mushroom():
    """A wild field mushroom seen a little from below: a pale domed cap browning at its crown,
    pink-brown gills under the rim, a white stem with its torn ring and a swollen foot."""
    defs = radial("c", [(0, "#fffaf0"), (0.4, "#ece0c8"), (0.8, "#c8b48e"), (1, "#8e7a58")], cx=0.35, cy=0.3, r=0.8)
    defs += radial("cr", [(0, "#a08060", 0.55), (1, "#a08060", 0)], cx=0.5, cy=0.5, r=0.5)
    defs += linear("gl", [(0, "#6a4034"), (1, "#b08878")])
    defs += across("st", ("#fffdf6", "#e6dcc8", "#9a8c72"))
    edge = 'stroke="#4e3e28" stroke-width="0.5" stroke-linejoin="round"'
    stem = "M12.6,17 C12.4,21 11.6,25 10.8,27.6 C10.6,29.8 13,30.6 16,30.6 C19,30.6 21.4,29.8 21.2,27.6 C20.4,25 19.6,21 19.4,17 Z"
    body = path(stem, f'fill="url(#st)" {edge}')
    body += path("M12.2,20 C13.6,21.4 18.4,21.4 19.8,20 L20.6,21.6 C18.6,23 13.4,23 11.4,21.6 Z", f'fill="url(#st)" {edge}')  # the ring
    body += ellipse(16, 16.2, 12.4, 3.4, 'fill="url(#gl)" stroke="#3e2a20" stroke-width="0.5"')  # the gills under the cap
    for k in range(13):
        x = 5 + k * 22 / 12
        body += path(f"M16,15.4 L{fmt(x)},{fmt(16.2 + 2.6 * math.sin(math.pi * k / 12))}", 'stroke="#3e2420" stroke-width="0.3" opacity="0.6"')
    cap = "M3.2,15.6 C3,8.4 9,3.4 16,3.4 C23,3.4 29,8.4 28.8,15.6 C25,17.4 7,17.4 3.2,15.6 Z"
    body += path(cap, f'fill="url(#c)" {edge}')
    body += ellipse(17, 7.4, 6.4, 3.2, 'fill="url(#cr)"')  # browning at the crown
    for x, y in ((13, 6.8), (19.4, 6), (22, 9), (15.4, 9.6), (9.6, 9.4)):  # a few scales on the cap
        body += ellipse(x, y, 0.8, 0.4, 'fill="#9a7e5c" opacity="0.55"')
    body += shine("M6.2,12.4 C6.8,8.6 9.6,6 13,5.2", 0.8, 0.7)
    return svg(S, S, body, defs)


def cobweb():
    """A dusty cobweb spun across an upper corner: grey threads spoking out from the corner, the
    spiral threads sagging between them, a film of dust caught in the web near the corner."""
    corner = (1, 1)
    spokes = [polar(*corner, 33 if 20 < a < 70 else 31, a) for a in (0, 14, 29, 45, 61, 76, 90)]
    body = ""
    rings = (5, 10, 15.5, 21, 26.5)
    dust = "M1,1 L" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in (polar(*corner, 12, a) for a in range(0, 91, 15))) + " Z"
    body += path(dust, 'fill="#a8a49a" opacity="0.35"')

    def ring_path(r):
        pts = [polar(*corner, r, a) for a in (0, 14, 29, 45, 61, 76, 90)]
        d = f"M{fmt(pts[0][0])},{fmt(pts[0][1])}"
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            mx, my = (x0 + x1) / 2, (y0 + y1) / 2  # each thread sags towards the corner
            sx, sy = mx - (mx - corner[0]) * 0.12, my - (my - corner[1]) * 0.12
            d += f" Q{fmt(sx)},{fmt(sy)} {fmt(x1)},{fmt(y1)}"
        return d

    threads = "".join(f"M{fmt(corner[0])},{fmt(corner[1])} L{fmt(x)},{fmt(y)} " for x, y in spokes)
    threads += " ".join(ring_path(r) for r in rings)
    body += path(threads, 'fill="none" stroke="#4a4238" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round" opacity="0.8"')
    body += path(threads, 'fill="none" stroke="#d6d2c8" stroke-width="0.75" stroke-linecap="round" stroke-linejoin="round"')
    body += path(" ".join(ring_path(r) for r in rings[:2]), 'fill="none" stroke="#f4f0e6" stroke-width="0.4" opacity="0.8"')
    strand = "M26.4,16.6 C27.4,20 26.6,24 27.6,29"  # a broken thread hanging loose
    body += path(strand, 'fill="none" stroke="#4a4238" stroke-width="1.2" stroke-linecap="round" opacity="0.8"')
    body += path(strand, 'fill="none" stroke="#d6d2c8" stroke-width="0.7" stroke-linecap="round"')
    return svg(S, S, body, "")


# --- the table and the dressing table -----------------------------------------------------


def teacup():
    """A porcelain teacup with its handle, on a saucer, a gilt line round the rim."""
    defs = across("c", ("#ffffff", "#ece6da", "#a49a88")) + linear("s", [(0, "#ffffff"), (1, "#b8ae9c")], x2=0, y2=1)
    body = ellipse(16, 25.6, 14, 3.6, 'fill="url(#s)" stroke="#8a806e" stroke-width="0.5"')
    body += path("M24,13 C30,12 30,21 23,21", 'fill="none" stroke="#a49a88" stroke-width="3.2"')
    body += path("M24,13 C30,12 30,21 23,21", 'fill="none" stroke="#f4eee4" stroke-width="1.8"')
    body += path("M5,11 C5,20 9,25 16,25 C23,25 27,20 27,11 Z", 'fill="url(#c)" stroke="#8a806e" stroke-width="0.5"')
    body += ellipse(16, 11, 11, 2.6, 'fill="#6a3e1e" stroke="#d9ae4a" stroke-width="0.8"')
    body += path("M8,17 C10,19 13,19.6 16,19.6 C19,19.6 22,19 24,17", 'fill="none" stroke="#6b1a22" stroke-width="0.8" opacity="0.7"')
    body += shine("M7,14 C7.6,18 9.4,21 12,22.4", 0.8, 0.8)
    return svg(S, S, body, defs)


def cup():
    """A china cup on its saucer, seen a little from above: cream porcelain painted with a sprig
    of faded roses, a gilt line round the rim and the saucer, tea inside, a looped handle."""
    defs = across("c", ("#fffaf0", "#e8dcc4", "#9a8c72")) + linear("s", [(0, "#fbf4e6"), (0.6, "#ddd0b6"), (1, "#8e8068")], x2=0.3, y2=1)
    defs += radial("t", [(0, "#a8683a"), (0.7, "#6a3a1a"), (1, "#3a1c0a")], cx=0.4, cy=0.4, r=0.7)
    gilt = 'fill="none" stroke="#c49a44" stroke-linecap="round"'
    edge = 'stroke="#7a6c54" stroke-width="0.5"'
    body = ellipse(16, 25.6, 14.2, 4.4, f'fill="url(#s)" {edge}')  # the saucer
    body += ellipse(16, 25.6, 12.6, 3.4, f'{gilt} stroke-width="0.5"')
    body += ellipse(16, 25.4, 7.6, 2, 'fill="#a89a80" opacity="0.5"')  # the cup's shadow in the well
    handle = "M24.6,12.8 C30.4,11.4 31,19.6 23.4,21.2"
    body += path(handle, 'fill="none" stroke="#7a6c54" stroke-width="3.3" stroke-linecap="round"')
    body += path(handle, 'fill="none" stroke="#efe6d4" stroke-width="2.2" stroke-linecap="round"')
    body += path("M25.2,13.6 C28.6,13 29,17.6 25.6,19.2", 'fill="none" stroke="#ffffff" stroke-width="0.5" opacity="0.7"')
    body += path("M4.4,10.4 C4.4,19.4 8.6,25.4 16,25.4 C23.4,25.4 27.6,19.4 27.6,10.4 Z", f'fill="url(#c)" {edge}')  # the bowl
    body += ellipse(16, 10.4, 11.6, 3.1, f'fill="#f4ecdc" {edge}')
    body += ellipse(16, 10.8, 10.2, 2.4, 'fill="url(#t)"')  # the tea
    body += ellipse(16, 10.4, 11.2, 2.8, f'{gilt} stroke-width="0.6"')
    body += path("M5,12.4 C9,14.4 23,14.4 27,12.4", f'{gilt} stroke-width="0.45" opacity="0.9"')
    for x, y, r in ((13.4, 18.2, 1.5), (16.4, 19.6, 1.2), (11.2, 20.2, 0.9)):  # the painted sprig
        body += circle(x, y, r, 'fill="#b8666a" stroke="#7a3a40" stroke-width="0.25"')
    body += path("M9.4,17.8 q1.2,-1 2.2,0 q-1.2,1 -2.2,0 Z M17.8,17.8 q1.2,-1 2.2,0 q-1.2,1 -2.2,0 Z", 'fill="#6a7a4a"')
    body += shine("M6.6,14.6 C7.2,18.4 9,21.4 11.6,22.8", 0.9, 0.8)
    return svg(S, S, body, defs)


def coffeecup():
    """A tall china coffee cup on its saucer: straight sides rounded at the foot, an ear-shaped
    handle, a gilt line at the rim and an oxblood band, black coffee inside, a faint curl of steam."""
    china = ("#ffffff", "#e8e0d0", "#9c9282")
    defs = across("c", china) + linear("s", [(0, "#fbf8f0"), (0.6, "#ddd4c2"), (1, "#a49a88")]) + lit("h", china)
    defs += radial("k", [(0, "#6a4026"), (0.7, "#3a2012"), (1, "#1e0e06")], cx=0.4, cy=0.4, r=0.7)
    edge = 'stroke="#6e6454" stroke-width="0.55" stroke-linejoin="round"'
    body = ellipse(15, 26.6, 13.8, 3.4, f'fill="url(#s)" {edge}')  # the saucer
    body += ellipse(15, 26.2, 8.4, 1.8, 'fill="none" stroke="#a49a88" stroke-width="0.5" opacity="0.8"')  # its well
    handle = "M22.4,12.6 C28.8,11.2 30.2,18.8 23.4,22.8 L22.8,20.8 C26.6,18.2 26,14.2 22.4,15 Z"
    body += path(handle, f'fill="url(#h)" {edge}')
    body += path("M7.4,9.6 V22.4 C7.4,25.2 9.6,26.8 15,26.8 C20.4,26.8 22.6,25.2 22.6,22.4 V9.6 Z", f'fill="url(#c)" {edge}')
    body += ellipse(15, 9.6, 7.6, 2, 'fill="url(#k)" stroke="#c89b48" stroke-width="0.8"')  # the coffee, inside the gilt rim
    band = "M7.4,21.6 C9.6,23 20.4,23 22.6,21.6 V22.8 C20.4,24.2 9.6,24.2 7.4,22.8 Z"
    body += path(band, f'fill="{OXBLOOD}" opacity="0.85"')
    body += shine("M9.2,12.4 V22.4", 0.9, 0.8)
    steam = "M12.6,7 C11.2,5.4 13.8,4.2 12.6,2.2 M17,6.8 C15.8,5 18.4,3.8 17.4,1.4"
    body += path(steam, 'fill="none" stroke="#8a847b" stroke-width="0.9" stroke-linecap="round" opacity="0.35"')
    body += path(steam, 'fill="none" stroke="#ffffff" stroke-width="0.5" stroke-linecap="round" opacity="0.5"')
    return svg(S, S, body, defs)


def bowl():
    """A china pudding basin seen a little from above: a deep cream body rounded to its foot
    with two faded blue bands, a rolled rim, porridge inside and a silver spoon leaning out."""
    china = ("#fffaf0", "#e6dcc8", "#9a8e78")
    defs = across("c", china) + linear("i", [(0, "#b8ac94"), (0.5, "#ece4d2"), (1, "#fbf6ea")])
    defs += lit("p", ("#f4e2b8", "#d8bc84", "#9a7a46"))
    defs += linear("h", [(0, "#7a8288"), (0.45, "#f6f8f9"), (0.6, "#c9ced3"), (1, "#5a6268")], x2=1, y2=0)
    edge = 'stroke="#6a5e4c" stroke-width="0.55" stroke-linejoin="round"'
    cx, rim_y, rx, ry = 16, 12.4, 14, 4.2
    basin = (f"M{fmt(cx - rx)},{fmt(rim_y)} C{fmt(cx - rx)},22 {fmt(cx - 9)},27.6 {fmt(cx - 6.4)},28 L{fmt(cx - 6)},29.8 "
             f"H{fmt(cx + 6)} L{fmt(cx + 6.4)},28 C{fmt(cx + 9)},27.6 {fmt(cx + rx)},22 {fmt(cx + rx)},{fmt(rim_y)} Z")
    body = path(basin, f'fill="url(#c)" {edge}')  # the basin and its foot
    for y0, k in ((16.4, 0.96), (19.2, 0.88)):  # the blue bands round its belly
        w = rx * k
        band = f"M{fmt(cx - w)},{fmt(y0)} C{fmt(cx - w * 0.6)},{fmt(y0 + 3.6)} {fmt(cx + w * 0.6)},{fmt(y0 + 3.6)} {fmt(cx + w)},{fmt(y0)}"
        body += path(band, 'fill="none" stroke="#55698a" stroke-width="0.9" opacity="0.85"')
    body += ellipse(cx, rim_y, rx, ry, f'fill="url(#i)" {edge}')  # the inside
    body += ellipse(cx, rim_y + 0.9, rx - 2, ry - 1.3, 'fill="url(#p)"')  # porridge
    spoon = smooth_closed([(19.6, 12.2), (26.6, 2.8), (28.4, 1.4), (29.6, 2.4), (28.6, 4), (21.2, 13.2)], 1 / 7)
    body += path(spoon, 'fill="url(#h)" stroke="#3e454b" stroke-width="0.45" stroke-linejoin="round"')
    lip = f"M{fmt(cx - rx)},{fmt(rim_y)} A{fmt(rx)},{fmt(ry)} 0 0 0 {fmt(cx + rx)},{fmt(rim_y)}"
    body += path(lip, 'fill="none" stroke="#fffdf6" stroke-width="1.3"') + path(lip, f'fill="none" {edge}')  # the rolled rim's near lip
    body += shine(f"M{fmt(cx - rx + 1.4)},{fmt(rim_y + 3)} C{fmt(cx - rx + 1.8)},20 {fmt(cx - 10)},24.4 {fmt(cx - 7.6)},26", 0.9, 0.75)
    return svg(S, S, body, defs)


def photoframe():
    """A standing photograph frame in silver: an oval sepia portrait of a sitter."""
    defs = lit("f", STEEL) + radial("p", [(0, "#8a6a44"), (0.8, "#5a4028"), (1, "#3a2818")], cx=0.45, cy=0.4)
    defs += linear("m", [(0, "#f4e6c8"), (1, "#c8ac80")], x2=0, y2=1)
    body = path("M20,28 L25,31 L24,31.6 L18.4,29 Z", 'fill="#6a7078"')
    body += rrect(6, 2.5, 20, 26.5, 2, 'fill="url(#f)" stroke="#3a4148" stroke-width="0.5"')
    body += rrect(7.6, 4.1, 16.8, 23.3, 1.2, f'fill="{PAPER}"')
    body += ellipse(16, 15.75, 6.4, 9, 'fill="url(#p)" stroke="#b08a3e" stroke-width="0.5"')
    body += ellipse(16, 12.6, 2.5, 3, 'fill="url(#m)"')  # the sitter: head and shoulders
    body += path("M10.4,22.8 C10.6,17.4 21.4,17.4 21.6,22.8 C19.4,24.6 12.6,24.6 10.4,22.8 Z", 'fill="url(#m)"')
    body += shine("M7,26 V4 Q7,3.2 8,3.2 H18", 0.7, 0.7)
    return svg(S, S, body, defs)


def frame():
    """A small gilt picture frame standing three-quarter on its strut: a moulded edge, bright on
    its upper-left rails, round a painted landscape of hills under an evening sky."""
    corners = ((2.2, 2.4), (28.8, 4.6), (28.8, 27.2), (2.2, 29.6))  # its face turned a little to the right

    def at(u, v):  # a point on the face, u across and v down, both 0..1
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = corners
        top = (ax + (bx - ax) * u, ay + (by - ay) * u)
        low = (dx + (cx - dx) * u, dy + (cy - dy) * u)
        return f"{fmt(top[0] + (low[0] - top[0]) * v)},{fmt(top[1] + (low[1] - top[1]) * v)}"

    def quad(i):
        return f"M{at(i, i)} L{at(1 - i, i)} L{at(1 - i, 1 - i)} L{at(i, 1 - i)} Z"

    def rail(i0, i1, side):  # one rail of the moulding between insets i0 and i1: top, right, bottom, left
        a, b = (i0, i0, 1 - i0, 1 - i0, i0), (i1, i1, 1 - i1, 1 - i1, i1)
        us, vs = (0, 1, 1, 0, 0), (0, 0, 1, 1, 0)
        def p(k, i):
            return at(i if us[k] == 0 else 1 - i, i if vs[k] == 0 else 1 - i)
        return f"M{p(side, i0)} L{p(side + 1, i0)} L{p(side + 1, i1)} L{p(side, i1)} Z"

    defs = span("sky", [(0, "#c9c6b0"), (0.6, "#e6cf9a"), (1, "#d8a868")], 0, 6, 0, 18)
    defs += span("hill", [(0, "#7c8450"), (1, "#3e4a26")], 0, 15, 0, 26)
    defs += span("far", [(0, "#8c9a90"), (1, "#6a7a70")], 0, 13, 0, 18)
    body = path("M24,20 L30.6,30.4 L29,30.8 L22.4,21.6 Z", 'fill="#4a3018" stroke="#24140a" stroke-width="0.4" stroke-linejoin="round"')  # the strut behind
    body += path(quad(0), 'fill="#7a4e0e" stroke="#3e2806" stroke-width="0.5" stroke-linejoin="round"')
    # the moulding: four rails, each lit as it faces the upper-left light
    tones = {0: "#ead08a", 3: "#d2a850", 1: "#7a5216", 2: "#9c7028"}
    for side in range(4):
        body += path(rail(0.02, 0.1, side), f'fill="{tones[side]}"')
        body += path(rail(0.1, 0.15, side), f'fill="{tones[(side + 2) % 4]}"')  # the hollow, lit on its far side
    body += path(quad(0.15), 'fill="url(#sky)" stroke="#5a3a0c" stroke-width="0.5"')
    # the painting: far hills, a near hill with a tree, a low sun
    body += circle(float(at(0.66, 0.42).split(",")[0]), float(at(0.66, 0.42).split(",")[1]), 1.6, 'fill="#f6e2a8" opacity="0.9"')
    body += path(f"M{at(0.15, 0.55)} Q{at(0.35, 0.38)} {at(0.55, 0.52)} Q{at(0.72, 0.44)} {at(0.85, 0.5)} L{at(0.85, 0.85)} L{at(0.15, 0.85)} Z", 'fill="url(#far)"')
    body += path(f"M{at(0.15, 0.66)} Q{at(0.5, 0.5)} {at(0.85, 0.7)} L{at(0.85, 0.85)} L{at(0.15, 0.85)} Z", 'fill="url(#hill)"')
    tx, ty = (float(v) for v in at(0.34, 0.6).split(","))
    body += path(f"M{fmt(tx)},{fmt(ty)} v-2.6", 'stroke="#3a2412" stroke-width="0.6"')
    body += circle(tx, ty - 3.4, 1.9, 'fill="#4a5a2c" stroke="#2e3a18" stroke-width="0.3"')
    body += circle(tx - 0.6, ty - 4, 0.8, 'fill="#7a8a4a"')
    body += shine(f"M{at(0.03, 0.95)} L{at(0.03, 0.03)} L{at(0.95, 0.03)}", 0.6, 0.6)
    return svg(S, S, body, defs)



def mantel_clock():
    """A mahogany mantel clock, camel-backed: its case rising in a hump over a white enamel dial
    in a brass bezel, hands at ten past ten, on a moulded plinth with brass bun feet."""
    mahogany = ("#bc7e56", "#77401f", "#36170b")
    defs = lit("c", mahogany, x2=0.8, y2=1) + lit("p", ("#a0552e", "#5e2812", "#2a0e06"), x2=0.2, y2=1)
    defs += lit("b", BRASS3) + ball("f", BRASS3)
    defs += radial("d", [(0, "#fffdf5"), (0.75, "#f0e8d2"), (1, "#c8b890")], cx=0.4, cy=0.35)
    edge = 'stroke="#2a120a" stroke-width="0.6" stroke-linejoin="round"'
    case = "M3.4,25.6 V21.4 C3.4,17.6 6.4,16.6 8.4,15.8 C8.4,8.2 11,3.4 16,3.4 C21,3.4 23.6,8.2 23.6,15.8 C25.6,16.6 28.6,17.6 28.6,21.4 V25.6 Z"
    body = ellipse(6, 29.6, 2, 1.4, 'fill="url(#f)" stroke="#3d2a0c" stroke-width="0.4"')
    body += ellipse(26, 29.6, 2, 1.4, 'fill="url(#f)" stroke="#3d2a0c" stroke-width="0.4"')
    body += path(case, f'fill="url(#c)" {edge}')
    body += rrect(2, 25.2, 28, 3.6, 0.8, f'fill="url(#p)" {edge}')  # the plinth
    body += path("M2.8,26.2 H29.2", f'stroke="{BRASS_LIGHT}" stroke-width="0.5" opacity="0.8"')
    body += path("M5.4,21.6 C5.6,19.6 7.2,18.6 9.4,18 M10.4,12.4 C11,8.4 12.8,5.6 15.6,5.2",
                 'fill="none" stroke="#e8a878" stroke-width="0.8" stroke-linecap="round" opacity="0.7"')  # the polish on the lit curves
    cx, cy = 16, 15.4
    body += circle(cx, cy, 7.8, f'fill="url(#b)" stroke="{BRASS_DEEP}" stroke-width="0.5"')
    body += circle(cx, cy, 6.4, 'fill="url(#d)" stroke="#8a6a2a" stroke-width="0.4"')
    for k in range(12):
        x0, y0 = polar(cx, cy, 5.2, k * 30)
        x1, y1 = polar(cx, cy, 6 if k % 3 else 4.6, k * 30)
        body += path(f"M{fmt(x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)}", f'stroke="{INK}" stroke-width="{0.8 if k % 3 == 0 else 0.45}"')
    hx, hy = polar(cx, cy, 3.3, -150)
    mx, my = polar(cx, cy, 4.8, -30)
    body += path(f"M{cx},{cy} L{fmt(hx)},{fmt(hy)} M{cx},{cy} L{fmt(mx)},{fmt(my)}", f'stroke="{INK}" stroke-width="0.8" stroke-linecap="round"')
    body += circle(cx, cy, 0.7, f'fill="{INK}"')
    body += shine(f"M{fmt(cx - 6.6)},{fmt(cy - 1.6)} A7,7 0 0 1 {fmt(cx - 2)},{fmt(cy - 6.8)}", 0.7, 0.8)
    return svg(S, S, body, defs)


def razor():
    """A cut-throat razor lying open: steel blade, ivory handle, the pivot pin."""
    defs = lit("b", STEEL, x2=0, y2=1) + across("h", BONE)
    body = group(
        "rotate(-28 16 16) translate(0 17) scale(1 1.45) translate(0 -17)",
        path("M2,18 L18,18 L18.6,21.4 C12,22.4 5,22 2.4,21 Z", 'fill="url(#h)" stroke="#8a7a5a" stroke-width="0.45"')
        + path("M16,18.6 C18,14.6 22,12.6 29.6,12.4 C30.4,14.6 30,17.2 29,18.2 L17.6,20 Z", 'fill="url(#b)" stroke="#3a4148" stroke-width="0.45"')
        + path("M18,18.4 C20.6,15.6 24,14.4 29.4,14.2", 'fill="none" stroke="#ffffff" stroke-width="0.6" opacity="0.8"')
        + circle(17, 19.4, 0.9, 'fill="#b08a3e"')
        + circle(3.4, 19.6, 0.6, 'fill="#b08a3e"')
        + path("M4,19.2 H15", 'stroke="#ffffff" stroke-width="0.5" opacity="0.6"'),
    )
    return svg(S, S, body, defs)


def perfumebottle():
    """A cut-glass scent bottle with a silk-tasselled atomiser bulb."""
    defs = radial("g", [(0, "#fbe8ee", 0.95), (0.5, "#d89aae", 0.9), (1, "#7a3a52", 0.95)], cx=0.35, cy=0.3) + lit("m", BRASS3)
    body = path("M17.4,12 C20,9.6 22,8.4 25,8.6", 'fill="none" stroke="#6b1a22" stroke-width="1"')
    body += ellipse(27, 9.4, 3.2, 4, f'fill="{OXBLOOD}" stroke="#2e0a0e" stroke-width="0.5"')
    body += path("M27,13.4 L28.6,18 M27.2,13.4 L26.4,18.4", 'stroke="#e3c47c" stroke-width="0.7"')
    body += rrect(12.6, 9.4, 5.4, 4, 1, 'fill="url(#m)" stroke="#5c3f14" stroke-width="0.4"')
    body += path("M13,13 C6,15 4,21 5.6,25.6 C7,29.6 11,31 15.3,31 C19.6,31 23.6,29.6 25,25.6 C26.6,21 24.6,15 17.6,13 Z",
                 'fill="url(#g)" stroke="#5a2038" stroke-width="0.5"')
    body += path("M8.6,18 L15.3,24 L22,18 M15.3,24 V30.6 M6,24.6 L15.3,24 L24.6,24.6", 'fill="none" stroke="#ffffff" stroke-width="0.45" opacity="0.6"')
    body += shine("M8,18.6 C7,21 7,24 8.4,26.6", 0.9, 0.8)
    return svg(S, S, body, defs)


def mallet():
    """A joiner's mallet: a square beech head on a turned handle."""
    defs = lit("h", ("#f0d8a8", "#c8a068", "#7a5430")) + across("s", ASH)
    body = group(
        "rotate(-35 16 16)",
        path("M14.6,13 L17.4,13 L17.8,31 L14.2,31 Z", 'fill="url(#s)" stroke="#6a4420" stroke-width="0.45"')
        + rrect(5, 3, 22, 10.4, 1.4, 'fill="url(#h)" stroke="#5a3a1a" stroke-width="0.6"')
        + path("M5.4,5.6 H26.6 M5.4,10.8 H26.6", 'stroke="#8a6034" stroke-width="0.4" opacity="0.6"')
        + rrect(5, 3, 3, 10.4, 1.2, 'fill="#b08858" opacity="0.6"')
        + shine("M6.6,4.4 H25", 0.7, 0.6),
    )
    return svg(S, S, body, defs)


def bottle():
    """A green glass bottle, corked, with a paper label of two written lines."""
    defs = linear("g", [(0, "#1d4a2a"), (0.35, "#4f9a5e"), (0.7, "#2c6a3c"), (1, "#143620")], x2=1, y2=0)
    body = rrect(13.6, 1.5, 4.8, 3, 0.8, 'fill="#a8783e"')
    body += path("M14,4.5 H18 V10 Q18,12 21,14 Q23,15.5 23,18 V28.5 Q23,30.5 21,30.5 H11 Q9,30.5 9,28.5 V18 Q9,15.5 11,14 Q14,12 14,10Z", 'fill="url(#g)"')
    body += rrect(9, 18.5, 14, 7, 0, 'fill="#efe3c4"')
    body += path("M11,21 H21 M12,23 H20", 'stroke="#8a4b2a" stroke-width="0.8"')
    body += path("M11,16 Q11,28 11.5,29", 'fill="none" stroke="#bfe8c6" stroke-width="0.9" opacity="0.6"')
    return svg(S, S, body, defs)


def babybottle():
    """A glass feeding bottle on the slant, its rubber teat to the upper left: warm cream milk
    two thirds up, the graduated marks down its side, the glass rimmed darker where it turns away."""
    glass, rubber = ("#f4f6f0", "#c9d4cc", "#7d8f88"), ("#d9a878", "#a8703e", "#5a3418")
    defs = across("g", glass) + across("m", ("#fff6dc", "#ecd6a4", "#a8874e")) + across("r", rubber)
    defs += lit("t", rubber)
    rim = 'stroke="#3c4842" stroke-width="0.7" stroke-linejoin="round"'
    bottle = "M13.2,9.6 H18.8 V11 C18.8,12.4 24,12.4 24,15.4 V28.2 C24,30.4 22.6,31.2 20.6,31.2 H11.4 C9.4,31.2 8,30.4 8,28.2 V15.4 C8,12.4 13.2,12.4 13.2,11 Z"
    milk = "M8.8,17.6 C13,18.5 19,18.5 23.2,17.6 V28.1 C23.2,29.7 22.2,30.4 20.6,30.4 H11.4 C9.8,30.4 8.8,29.7 8.8,28.1 Z"
    b = path(bottle, 'fill="url(#g)" opacity="0.92"')
    b += path(milk, 'fill="url(#m)"')
    b += ellipse(16, 17.95, 7.2, 0.75, 'fill="#fffaea" opacity="0.8"')  # the milk's top
    ticks = "".join(f"M9.2,{fmt(y)} H{fmt(12.2 if k % 2 else 11)} " for k, y in enumerate((15.4, 18, 20.6, 23.2, 25.8, 28.4)))
    b += path(ticks, 'stroke="#4a4036" stroke-width="0.45" stroke-linecap="round" opacity="0.85"')
    b += path(bottle, f'fill="none" {rim}')
    b += shine("M10,15.8 V27.6", 0.9, 0.7)
    b += shine("M14.6,10.2 V11.4", 0.5, 0.6)
    teat = "M16,1 C17.4,1 17.6,2.6 17.4,3.8 C17.2,5 18.2,5.8 18.4,7.4 H13.6 C13.8,5.8 14.8,5 14.6,3.8 C14.4,2.6 14.6,1 16,1 Z"
    b += path(teat, 'fill="url(#t)" stroke="#3e2410" stroke-width="0.5" stroke-linejoin="round"')
    b += rrect(12.6, 7, 6.8, 3, 1, 'fill="url(#r)" stroke="#3e2410" stroke-width="0.5"')  # the teat's rolled skirt on the neck
    b += shine("M15.2,2.2 C14.8,3.2 15,4.4 14.6,5.6", 0.5, 0.55)
    return svg(S, S, group("translate(-2.9 -2.4) rotate(-42 16 16) translate(16 16.6) scale(1.04) translate(-16 -16)", b), defs)


def quill(base, tip, width, vane_fill):
    """A feather quill from its bare barrel at base to the tip: the vane wide on one side of
    the central shaft, barbs running out from it, a split in the vane low down."""
    (x0, y0), (x1, y1) = base, tip
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    nx, ny = dy / ln, -dx / ln  # across the shaft, towards the vane's wide side

    def p(t, side):  # t of the way along the shaft, side units across it
        return f"{fmt(x0 + dx * t + nx * side)},{fmt(y0 + dy * t + ny * side)}"

    w = width
    vane = (f"M{p(0.22, 0)} C{p(0.3, w * 0.9)} {p(0.55, w * 1.05)} {p(0.75, w * 0.85)} "
            f"C{p(0.9, w * 0.6)} {p(0.97, w * 0.25)} {p(1, 0)} "
            f"C{p(0.95, -w * 0.3)} {p(0.8, -w * 0.45)} {p(0.6, -w * 0.45)} "
            f"C{p(0.45, -w * 0.45)} {p(0.3, -w * 0.3)} {p(0.22, 0)} Z")
    out = path(vane, f'fill="{vane_fill}" stroke="#8a7c62" stroke-width="0.4" stroke-linejoin="round"')
    barbs = ""
    for k in range(7):  # barbs slant towards the tip, on both sides of the shaft
        t = 0.3 + k * 0.095
        barbs += f"M{p(t, 0.2)} L{p(t + 0.06, w * (0.8 - 0.05 * k))} M{p(t, -0.2)} L{p(t + 0.05, -w * 0.38)} "
    out += path(barbs, 'stroke="#a89a7e" stroke-width="0.35" stroke-linecap="round"')
    out += path(f"M{p(0.5, w * 0.2)} L{p(0.55, w * 1.05)}", f'stroke="{WALNUT}" stroke-width="0.5"')  # the split
    out += path(f"M{p(0, 0)} L{p(0.98, 0)}", 'stroke="#efe3c4" stroke-width="0.8" stroke-linecap="round"')  # shaft
    out += path(f"M{p(0, 0)} L{p(0.22, 0)}", 'stroke="#c9b48a" stroke-width="1.1" stroke-linecap="round"')  # barrel
    return out


def inkpot():
    """A square cut-glass inkwell, the ink dark behind its panels over a thick clear base, its
    brass hinged lid thrown back, a feather quill standing in the ink."""
    defs = lit("v", ("#ffffff", "#efe8d6", "#b8ab8e"))
    defs += linear("f", [(0, "#4a62a0"), (0.35, "#22315e"), (1, "#0a1024")], x2=1, y2=1)
    defs += linear("s", [(0, "#1e2b50"), (1, "#070b18")], x2=1, y2=0)
    defs += linear("t", [(0, "#eef4fc"), (1, "#8fa2c4")], x2=1, y2=1)
    defs += linear("g", [(0, "#c8d6ee"), (1, "#6a7ea6")], x2=1, y2=0)
    defs += lit("b", BRASS3) + across("n", BRASS3)
    glass = 'stroke="#0a0f1e" stroke-width="0.45" stroke-linejoin="round"'
    body = path("M5,18 L8.6,14.4 H27 L23.4,18 Z", f'fill="url(#t)" {glass}')  # top
    body += path("M23.4,18 L27,14.4 V26.6 L23.4,30.2 Z", f'fill="url(#s)" {glass}')  # side
    body += path("M5,18 H23.4 V30.2 H5 Z", f'fill="url(#f)" {glass}')  # front: the ink behind the glass
    body += path("M5.2,27 H23.2 V30 H5.2 Z", 'fill="url(#g)" opacity="0.9"')  # the thick clear base
    body += path("M23.6,27 L26.8,23.6 V26.5 L23.6,29.9 Z", 'fill="#4e6290" opacity="0.9"')
    for x in (5.2, 11.3, 17.4):  # three cut panels, each catching the light on its left
        body += path(f"M{fmt(x)},18.2 h1.4 v8.6 h-1.4 Z", 'fill="#8ea6d8" opacity="0.45"')
        body += path(f"M{fmt(x + 6)},18.2 v8.6", 'stroke="#050810" stroke-width="0.5" opacity="0.8"')
    body += path("M5.6,18.6 V29.6 M5.6,18.6 H22.8 M9,17.6 L11.2,15", 'stroke="#ffffff" stroke-width="0.6" opacity="0.7"')
    body += ellipse(15.8, 16.2, 3.6, 1.3, 'fill="url(#n)" stroke="#3e2a0c" stroke-width="0.4"')  # collar
    body += ellipse(15.8, 15.9, 2.5, 0.8, 'fill="#0c1020"')  # the ink in the neck
    body += ellipse(10.6, 12.4, 3.6, 2, 'fill="url(#b)" stroke="#3e2a0c" stroke-width="0.4" transform="rotate(-60 10.6 12.4)"')  # lid
    body += rrect(11.6, 14.6, 2.6, 1.3, 0.5, 'fill="#8a6424" stroke="#3e2a0c" stroke-width="0.3"')  # hinge
    body += quill((16.4, 15.8), (30, 1), 4.2, "url(#v)")
    return svg(S, S, body, defs)


def fountain_pen():
    """A fountain pen on the diagonal, its nib to the lower left: black ebonite, the cap posted on
    its end with a gilt clip and bands, the gold nib slit to its breather hole."""
    ebonite = ("#7a7068", "#2a2420", "#0a0808")
    defs = round_down("e", ebonite) + round_down("g", GILT) + lit("n", GILT, x2=0.4, y2=1)
    edge = 'stroke="#0c0a08" stroke-width="0.45" stroke-linejoin="round"'
    gilt_edge = f'stroke="{BRASS_DEEP}" stroke-width="0.4" stroke-linejoin="round"'
    nib = "M0.4,16 L4.6,14.6 C6.2,14.3 7.6,14.4 8.6,14.5 V17.5 C7.6,17.6 6.2,17.7 4.6,17.4 Z"
    p = path(nib, f'fill="url(#n)" {gilt_edge}')
    p += path("M1.4,16 H5.6", f'stroke="{BRASS_DEEP}" stroke-width="0.35"') + circle(6.1, 16, 0.5, f'fill="{BRASS_DEEP}"')
    p += path("M8.2,14.3 L11.6,13.8 V18.2 L8.2,17.7 Z", f'fill="url(#e)" {edge}')  # the section
    p += rrect(11.4, 13.4, 10, 5.2, 1, f'fill="url(#e)" {edge}')  # the barrel
    cap = "M20,12.9 H29.8 C31.2,12.9 31.8,14.2 31.8,16 C31.8,17.8 31.2,19.1 29.8,19.1 H20 Z"
    p += path(cap, f'fill="url(#e)" {edge}')  # the cap, posted on the barrel's end
    p += rrect(19.6, 12.7, 1.6, 6.6, 0.4, f'fill="url(#g)" {gilt_edge}') + rrect(28.4, 12.8, 1.1, 6.4, 0.3, f'fill="url(#g)" {gilt_edge}')
    p += path("M22,11.9 H29.4 C30.4,11.9 30.6,13.2 29.6,13.4 H22.6 Z", f'fill="url(#g)" {gilt_edge}')  # the clip
    p += shine("M12.6,14.6 H19.2 M21.8,14.1 H28", 0.55, 0.45)
    return svg(S, S, group("translate(15.2 17) rotate(-42) scale(1.2) translate(-16.1 -16)", p), defs)


def smokepipe():
    """A briar tobacco pipe: a long black stem, the bowl with a wisp of smoke rising."""
    defs = lit("w", ("#b8703a", "#7a3e18", "#3e1c08"), mid_at=0.6)
    body = path("M2,9 Q12,11 18,16", 'fill="none" stroke="#1e1410" stroke-width="2.4" stroke-linecap="round"')
    body += path("M17,13 H28 V23 Q28,29 22.5,29 Q17,29 17,23Z", 'fill="url(#w)"')
    body += ellipse(22.5, 13, 5.5, 1.6, 'fill="#2a140a"')
    body += path("M19,15 V23", 'stroke="#e0a070" stroke-width="0.8" opacity="0.7"')
    body += path("M22,10 Q20,7 23,5 Q26,3 24,1", 'fill="none" stroke="#c8c8d0" stroke-width="1" opacity="0.6"')
    return svg(S, S, body, defs)


def scalloped_oval(cx, cy, rx, ry, lobes, depth):
    """An oval whose edge swells into `lobes` small rounded scallops, `depth` deep."""
    points = []
    for i in range(lobes * 4):
        t = 2 * math.pi * i / (lobes * 4)
        swell = depth * abs(math.cos(lobes * t / 2))
        points.append((cx + (rx + swell) * math.cos(t), cy + (ry + swell) * math.sin(t)))
    return smooth_closed(points)


def handmirror():
    """A lady's hand mirror, a little on the slant: a bright oval of glass with a window
    reflected in it, a broad scalloped tortoiseshell frame with a gilt bezel, a long handle."""
    # Drawn upright, handle down, then turned a little so the handle points to the lower left.
    # Tortoiseshell and a bright glass that shows a window: never the reading glass's clear
    # lens in a brass rim.
    cx, cy, rx, ry = 16, 11.6, 5.6, 7.6  # the glass
    defs = lit("t", ("#d89a50", "#8a4618", "#301404"), x2=1, y2=0.5, mid_at=0.45)
    defs += across("h", ("#d89a50", "#8a4618", "#301404"))
    defs += lit("g", ("#ffffff", "#dfe8ea", "#9aacb4"), x2=1, y2=1, mid_at=0.5)
    defs += lit("b", GILT, x2=1, y2=1, mid_at=0.5)
    frame = scalloped_oval(cx, cy, rx + 3, ry + 3, 14, 0.6)
    defs += f'<clipPath id="k"><path d="{frame}"/></clipPath>\n'
    edge = 'stroke="#2a1004" stroke-width="0.45" stroke-linejoin="round"'
    handle = "M14.2,20.6 C14.4,24.6 13.6,28.6 13.4,31.6 Q16,32.8 18.6,31.6 C18.4,28.6 17.6,24.6 17.8,20.6 Z"
    mottle = "".join(ellipse(x, y, rx_, ry_, f'fill="{c}" opacity="0.7" transform="rotate({a} {fmt(x)} {fmt(y)})"')
                     for x, y, rx_, ry_, a, c in (
                         (9, 6, 1.6, 0.8, 40, "#2a1004"), (22.6, 8.4, 1.2, 2, 10, "#2a1004"), (23.6, 16.4, 1.6, 0.9, -30, "#2a1004"),
                         (12, 21, 1.8, 0.7, -20, "#2a1004"), (8.4, 14.6, 0.8, 1.6, 0, "#f0b868"), (19, 2, 1.6, 0.6, 0, "#f0b868"),
                         (20.4, 21.2, 1.2, 0.6, 30, "#f0b868"), (14, 1.8, 0.9, 0.5, 0, "#2a1004")))
    # the glass: a tall window with its bars, bright in the upper left, and a sweep of shine
    window = (f"M11.8,16.8 V8 Q11.8,4.8 14.6,4.8 Q17.4,4.8 17.4,8 V16.8 Z")
    mirror = (
        path(handle, f'fill="url(#h)" {edge}')
        + path("M14.1,24.6 Q16,25.4 17.9,24.6 M13.8,28.2 Q16,29 18.2,28.2", 'fill="none" stroke="#f0b868" stroke-width="0.45" opacity="0.7"')
        + rrect(12.9, 31, 6.2, 2.2, 1.1, f'fill="url(#b)" {edge}')  # the gilt cap at its end
        + path(frame, f'fill="url(#t)" {edge}')
        + f'<g clip-path="url(#k)">\n{mottle}</g>\n'
        + rrect(14, 19.6, 4, 2.4, 1, f'fill="url(#b)" {edge}')  # the collar where handle meets frame
        + ellipse(cx, cy, rx + 0.9, ry + 0.9, f'fill="url(#b)" {edge}')
        + ellipse(cx, cy, rx, ry, 'fill="url(#g)" stroke="#6a5a3a" stroke-width="0.35"')
        + path(window, 'fill="#fbfdfd" opacity="0.9" transform="rotate(-8 14.6 11)"')
        + path("M14.6,4.8 V16.8 M11.8,9.4 H17.4 M11.8,13.2 H17.4", 'stroke="#8a9aa2" stroke-width="0.55" opacity="0.8" transform="rotate(-8 14.6 11)"')
        + path("M18.6,5.6 Q21.2,9 20.8,14.4", 'fill="none" stroke="#ffffff" stroke-width="0.8" stroke-linecap="round" opacity="0.85"')
        + shine("M8.6,9.4 C8.8,5.4 11.6,2.2 15.4,1.6", 0.7, 0.7)
    )
    return svg(S, S, group("translate(16 16.8) rotate(22) scale(0.94) translate(-16 -17)", mirror), defs)


def magnifying():
    """A reading glass on the slant: clear glass in a brass rim, a turned wooden handle."""
    # Drawn upright and turned so the handle runs to the lower right: the light falls on the
    # top of the rim, and on the upper side of the handle.
    defs = radial("g", [(0, "#ffffff", 0.75), (0.55, "#e6f2ee", 0.6), (0.9, "#b4d0ca", 0.65), (1, "#7aa09a", 0.85)], cx=0.5, cy=0.3, r=0.6)
    defs += lit("r", GILT, x2=0, y2=1, mid_at=0.5) + lit("f", BRASS3, x2=1, y2=0)
    defs += linear("w", [(0, "#3a1a08"), (0.4, "#7a4422"), (0.75, "#c98a52"), (1, "#7a4422")], x2=1, y2=0)
    wood = 'fill="url(#w)" stroke="#2a1206" stroke-width="0.4" stroke-linejoin="round"'
    handle = ("M14.6,21.6 C13.4,22 13.4,23.4 14.4,23.8 C14,25 14,26.4 14.2,27.4 C13.2,28.6 13.2,30.6 14.2,31.6 "
              "C13.6,33 13.6,34.6 14.4,35.6 Q16,36.6 17.6,35.6 C18.4,34.6 18.4,33 17.8,31.6 C18.8,30.6 18.8,28.6 17.8,27.4 "
              "C18,26.4 18,25 17.6,23.8 C18.6,23.4 18.6,22 17.4,21.6 Z")

    def arc(r, start, end):
        (x0, y0), (x1, y1) = polar(16, 9.6, r, start), polar(16, 9.6, r, end)
        return f"M{fmt(x0)},{fmt(y0)} A{fmt(r)},{fmt(r)} 0 0 1 {fmt(x1)},{fmt(y1)}"

    glass = (path(handle, wood)
             + path("M17.6,25 C17.7,27 17.6,28.6 17.2,30", 'fill="none" stroke="#f0c090" stroke-width="0.5" opacity="0.6"')
             + rrect(14.4, 18.6, 3.2, 3.4, 0.6, f'fill="url(#f)" stroke="{BRASS_DEEP}" stroke-width="0.4"')
             + circle(16, 9.6, 8.8, 'fill="url(#g)"')
             + circle(16, 9.6, 8.8, f'fill="none" stroke="{BRASS_DEEP}" stroke-width="2.4"')
             + circle(16, 9.6, 8.8, 'fill="none" stroke="url(#r)" stroke-width="1.6"')
             + circle(16, 9.6, 7.8, 'fill="none" stroke="#6a8684" stroke-width="0.5" opacity="0.6"')
             + path(arc(6, -150, -75), 'fill="none" stroke="#ffffff" stroke-width="1.3" stroke-linecap="round" opacity="0.9"')
             + circle(17.4, 14.8, 0.8, 'fill="#ffffff" opacity="0.8"')
             + shine(arc(9.4, -130, -60), 0.6, 0.7))
    return svg(S, S, group("translate(0.6 0.6) rotate(-45 16 16) translate(0 -1.4)", glass), defs)


def mirror():
    """A dressing-table looking glass: a plain gilt oval frame on mahogany uprights, its glass silvered."""
    defs = lit("f", GILT, mid_at=0.5) + lit("g", ("#ffffff", "#c4ccd2", "#6e7880"), mid_at=0.5)
    defs += lit("w", ("#b0603a", "#6a2a14", "#2e0e04")) + across("u", ("#b0603a", "#6a2a14", "#2e0e04"))
    wood = 'stroke="#1e0a02" stroke-width="0.4"'
    body = path("M3.6,30.4 L5.2,26.4 H26.8 L28.4,30.4 Z", f'fill="url(#w)" {wood} stroke-linejoin="round"')
    body += path("M5,27.4 H27", 'stroke="#e3c47c" stroke-width="0.5" opacity="0.8"')
    body += rrect(5, 12, 1.9, 15, 0.8, f'fill="url(#u)" {wood}') + rrect(25.1, 12, 1.9, 15, 0.8, f'fill="url(#u)" {wood}')
    body += rrect(14.8, 23.4, 2.4, 3.4, 0.6, f'fill="url(#u)" {wood}')
    body += ellipse(16, 13, 8.6, 11, f'fill="url(#f)" stroke="{BRASS_DEEP}" stroke-width="0.5"')
    body += ellipse(16, 13, 6.8, 9.2, 'fill="url(#g)" stroke="#7a4e0e" stroke-width="0.5"')
    body += path("M10.2,12 L17.4,4.6", 'stroke="#ffffff" stroke-width="1.6" stroke-linecap="round" opacity="0.7"')
    body += path("M10.8,16.4 L20.2,6.6", 'stroke="#ffffff" stroke-width="0.8" stroke-linecap="round" opacity="0.55"')
    body += circle(6, 13, 1.3, f'fill="url(#f)" stroke="{BRASS_DEEP}" stroke-width="0.35"') + circle(26, 13, 1.3, f'fill="url(#f)" stroke="{BRASS_DEEP}" stroke-width="0.35"')
    body += shine("M8.4,10 C9,5.6 12,2.6 15.6,2.4", 0.7, 0.7)
    return svg(S, S, body, defs)


def wig():
    """A white powdered wig: curls rolled at both sides and over the brow, a black ribbon below."""
    defs = radial("h", [(0, "#ffffff"), (0.6, "#e4e0d8"), (1, "#a8a298")], cx=0.45, cy=0.3, r=0.8)
    body = path("M5,22 Q3,6 16,4 Q29,6 27,22 Q26,27 23,28 Q24,20 21,13 Q16,16 11,13 Q8,20 9,28 Q6,27 5,22Z", 'fill="url(#h)"')
    curls = ("M6,18 Q4,21 6.5,23 Q4.5,25 7.5,27", "M26,18 Q28,21 25.5,23 Q27.5,25 24.5,27", "M10,8 Q13,10 16,7 Q19,10 22,8")
    for d in curls:
        body += path(d, 'fill="none" stroke="#b8b2a6" stroke-width="0.9"')
    body += path("M16,27 Q14,29 16,31 Q18,29 16,27Z", 'fill="#2a2a3a"')
    return svg(S, S, body, defs)


def eyemask():
    """A dark violet velvet masquerade half-mask, gold-edged eyes, its ties at the sides."""
    defs = linear("m", [(0, "#4b3a7a"), (1, "#1e1538")])
    body = path("M1,14 Q2,12 4,12.5 M31,14 Q30,12 28,12.5", 'fill="none" stroke="#c9b06a" stroke-width="1"')
    body += path("M3,13 Q8,8 16,11 Q24,8 29,13 Q30,19 25,21.5 Q20,23 16,19.5 Q12,23 7,21.5 Q2,19 3,13Z", 'fill="url(#m)"')
    body += path("M6,15.5 Q9,13 12.5,15.5 Q9,17.5 6,15.5Z M19.5,15.5 Q23,13 26,15.5 Q23,17.5 19.5,15.5Z", 'fill="#0b0716"')
    body += path("M4.5,13 Q9,9.5 15,12", 'fill="none" stroke="#8d7bc4" stroke-width="0.8" opacity="0.7"')
    body += path("M5,14.8 Q9,12 13,14.8 M19,14.8 Q23,12 27,14.8", 'fill="none" stroke="#d9c27a" stroke-width="0.6"')
    return svg(S, S, body, defs)


KID = ("#f1dcc0", "#c9a27a", "#6e4c30")


def glove():
    """A lady's kid glove laid flat, fingers up: soft fawn leather, the stitched points on its
    back, a flared cuff closed by three pearl buttons."""
    light, mid, dark = KID
    line = "#4a2e1a"
    defs = across("f", KID) + span("p", [(0, light), (0.5, mid), (1, dark)], 8, 9, 25, 27)
    defs += span("c", [(0, "#e4c9a6"), (0.55, "#b58d64"), (1, "#5e3e24")], 8, 21, 25, 32)
    defs += ball("b", ("#ffffff", "#ece4d4", "#9a8e78"))
    fingers = []
    for x, y, length, tilt in [(10.6, 13.8, 7, -14), (13.6, 12.4, 9.4, -5), (16.8, 12.2, 10.2, 3), (19.9, 12.9, 9.2, 11)]:
        r = 1.55
        d = f"M{fmt(x - r)},{fmt(y)} V{fmt(y - length + r)} A{r},{r} 0 0 1 {fmt(x + r)},{fmt(y - length + r)} V{fmt(y)} Z"
        fingers.append((d, f"rotate({tilt} {fmt(x)} {fmt(y + 2)})"))
    thumb = "M20.8,17.2 C22.8,15.2 24.8,13.2 26.2,12 C27.6,11 29,12.2 28.2,13.8 C27,16.2 24.6,19.6 22,22.2 Z"
    palm = "M9,13.4 C11.8,12.2 18.6,11.6 22,12.6 C22.7,15.8 22.9,19.6 22.2,22.8 L10.2,23 C9.1,19.8 8.8,16.4 9,13.4 Z"
    cuff = "M10.2,22.6 L22.2,22.4 C23,25.4 24.2,28 25.4,30.2 C19.4,31.1 12.8,31.1 6.8,30.2 C8.2,28 9.4,25.4 10.2,22.6 Z"
    outline = f'fill="{line}" stroke="{line}" stroke-width="1" stroke-linejoin="round"'
    body = "".join(group(t, path(d, outline)) for d, t in fingers)
    body += path(thumb, outline) + path(palm, outline) + path(cuff, outline)
    for d, t in fingers:  # a fine seam between the fingers, hidden where they join the palm
        body += group(t, path(d, f'fill="url(#f)" stroke="{line}" stroke-width="0.3" stroke-opacity="0.7"'))
    body += path(thumb, 'fill="url(#p)"') + path(palm, 'fill="url(#p)"')
    body += path("M20.9,17.6 Q21.6,19.6 22,22", f'fill="none" stroke="{line}" stroke-width="0.35" opacity="0.6"')
    body += path(cuff, 'fill="url(#c)"')
    stitch = 'fill="none" stroke="#7a5634" stroke-width="0.4" stroke-linecap="round" opacity="0.75"'
    body += path("M12.8,14.4 Q13,17.2 13.3,19.8 M16,14.2 Q16.1,17 16.2,19.8 M19.1,14.6 Q19,17.2 18.8,19.8", stitch)
    body += path("M10.3,22.8 Q16.2,23.7 22.1,22.6", f'fill="none" stroke="{line}" stroke-width="0.5" opacity="0.7"')
    body += path("M16.2,23.4 Q16.4,27 16.7,30.7", f'fill="none" stroke="{line}" stroke-width="0.5" opacity="0.8"')
    for y in (24.8, 26.9, 29):
        body += circle(17.6, y, 0.9, 'fill="url(#b)" stroke="#6e6048" stroke-width="0.25"')
    body += shine("M9.8,14.6 Q9.6,18.4 10.8,21.8", 0.7, 0.45)
    body += shine("M8.9,6.6 L9.6,11", 0.5, 0.4)
    return svg(S, S, body, defs)


def shoe():
    """A lady's button shoe seen from the side, toe to the left: muted brown kid on a curved
    Louis heel, a strap over the instep fastened with a jet button, the pale lining inside."""
    defs = span("l", [(0, "#c48c64"), (0.45, "#8a5236"), (1, "#3e1e10")], 6, 14, 22, 30)
    defs += linear("i", [(0, "#6a5040"), (1, "#e0ccaa")], x2=0, y2=1)
    edge = 'stroke="#2a140a" stroke-width="0.5" stroke-linejoin="round"'
    body = path("M22.2,25.4 C23.4,26 24.6,27.6 24.6,29.2 H27.6 C27.2,27 27.4,25.4 28.4,23.6 Z", f'fill="#3a2014" {edge}')  # the heel
    body += path("M24.6,29.2 H27.6 V29.8 H24.4 Z", 'fill="#140a06"')  # the top lift
    upper = "M2.6,26.4 C2.4,23.6 5,22.2 8.6,21.2 C11.6,20.4 13.4,18.8 14.8,17.6 C18.6,18.8 23.8,19 28.4,15.8 C29.8,18.4 29.8,22.2 28.6,24.2 C26,24.4 23.6,25.6 21.6,27 C17,27.6 8,28 2.6,26.4 Z"
    body += path(upper, f'fill="url(#l)" {edge}')
    body += path("M14.8,17.6 C18.6,18.8 23.8,19 28.4,15.8 L28.3,17.3 C23.8,20.2 18.6,20 15.3,18.7 Z", 'fill="url(#i)"')  # the lining
    body += path("M2.8,26.6 C8,28.2 17,27.8 21.6,27.2 C23.6,25.8 26,24.6 28.6,24.4", 'fill="none" stroke="#1a0c06" stroke-width="1" stroke-linecap="round"')  # the sole's edge
    body += path("M4.2,24.4 C6,23.4 8.4,23.4 10.2,24.2", 'fill="none" stroke="#2a140a" stroke-width="0.4" opacity="0.6"')  # the toe cap's seam
    body += path("M22.4,18.8 C20.8,15.6 17.2,15.6 15.2,18.2 L16.2,20.8 C17.6,18.4 19.8,18.2 20.8,19.8 Z", f'fill="url(#l)" {edge}')  # the strap over the instep
    body += circle(16.3, 19.6, 0.85, 'fill="#1a1410" stroke="#000000" stroke-width="0.3"') + circle(16, 19.3, 0.3, 'fill="#ffffff" opacity="0.7"')
    body += shine("M4,24 C5.4,22.6 8.4,21.8 11,21", 0.7, 0.55)
    body += shine("M25.2,19.6 C26.8,19.6 27.8,19.4 28.4,19.2", 0.5, 0.4)
    return svg(S, S, body, defs)


def bag():
    """A lady's frame purse: bottle-green velvet worked with rows of gilt beads, gathered into
    a gilt clasp frame with its two kiss-lock balls, a fine chain handle above."""
    defs = radial("v", [(0, "#7a9a70"), (0.45, "#3e5e44"), (1, "#12241a")], cx=0.35, cy=0.3, r=0.8)
    defs += lit("g", ("#f2dc98", "#c29440", "#6a4410")) + ball("k", ("#fff4c8", "#d0a040", "#6a4410"))
    body = path("M8,12 C6.4,4.6 9.6,2 16,2 C22.4,2 25.6,4.6 24,12", 'fill="none" stroke="#6a4410" stroke-width="1.3" stroke-dasharray="1.1 0.5"')  # the chain
    body += path("M8,12 C6.4,4.6 9.6,2 16,2 C22.4,2 25.6,4.6 24,12", 'fill="none" stroke="#e0bc6a" stroke-width="0.6" stroke-dasharray="1.1 0.5"')
    pouch = "M7.2,12.4 C3.4,15.4 2.4,21 3.6,25 C5,29 10,30 16,30 C22,30 27,29 28.4,25 C29.6,21 28.6,15.4 24.8,12.4 Z"
    body += path(pouch, 'fill="url(#v)" stroke="#0a1610" stroke-width="0.5" stroke-linejoin="round"')
    beads = ""
    for row in range(5):
        y = 16 + row * 2.8
        half = 10.6 + row * 0.8 - (row == 4) * 2.6
        n = int(half * 2 / 2.2)
        for k in range(n + 1):
            beads += circle(16 - half + k * 2 * half / n, y + 0.5 * math.sin(k), 0.42, 'fill="#d8b460" opacity="0.8"')
    body += beads
    body += path("M5.6,15.4 C4.4,18.6 4.4,22.6 5.6,25.4", 'fill="none" stroke="#a8c49a" stroke-width="0.8" opacity="0.4" stroke-linecap="round"')
    body += path("M6.6,11.4 C10,9.6 22,9.6 25.4,11.4 L25,13.6 C21.6,12.2 10.4,12.2 7,13.6 Z", 'fill="url(#g)" stroke="#4a300a" stroke-width="0.45" stroke-linejoin="round"')  # the frame
    body += circle(14.9, 9.6, 1.25, 'fill="url(#k)" stroke="#4a300a" stroke-width="0.35"') + circle(17.1, 9.6, 1.25, 'fill="url(#k)" stroke="#4a300a" stroke-width="0.35"')
    body += shine("M8,11.6 C11,10.4 14,10.2 14.6,10.3", 0.5, 0.7)
    return svg(S, S, body, defs)


def elixir():
    """An apothecary's phial: a stoppered glass bottle of deep blue tincture, a written paper
    label on its front, its cork capped in paper tied round the neck with string."""
    defs = linear("t", [(0, "#2e3c70"), (0.22, "#6a7cb8"), (0.55, "#2a3668"), (1, "#0e1430")], x2=1, y2=0)
    defs += linear("g", [(0, "#ffffff", 0.35), (0.3, "#ffffff", 0.08), (1, "#d8e0e4", 0.25)], x2=1, y2=0)
    defs += lit("l", (PAPER, "#e2d2ae", PAPER_SHADE)) + lit("c", ("#f4ead2", "#d8c49a", "#8a6e44"))
    line = 'stroke="#2e1a0c" stroke-width="0.5" stroke-linejoin="round"'
    bottle = "M14,8.6 H18 V11.6 C18,12.8 23.8,12.6 23.8,15.6 V28.2 Q23.8,30.6 21.4,30.6 H10.6 Q8.2,30.6 8.2,28.2 V15.6 C8.2,12.6 14,12.8 14,11.6 Z"
    body = path(bottle, f'fill="#dfe6ea" fill-opacity="0.8" {line}')
    tincture = "M8.7,15.2 Q16,16.3 23.3,15.2 V28.1 Q23.3,30.1 21.3,30.1 H10.7 Q8.7,30.1 8.7,28.1 Z"
    body += path(tincture, 'fill="url(#t)"')
    body += path("M8.7,15.2 Q16,16.3 23.3,15.2", 'fill="none" stroke="#a8b8e8" stroke-width="0.4" opacity="0.8"')
    body += path(bottle, 'fill="url(#g)"')
    body += rrect(10.4, 18.2, 11.2, 7.6, 0.4, f'fill="url(#l)" stroke="{PAPER_EDGE}" stroke-width="0.35"')
    body += path("M12.4,20.4 H19.6 M13.2,22.2 H18.8 M14,23.8 H18", f'stroke="{INK}" stroke-width="0.45" opacity="0.55"')
    cap = "M13.6,4.6 Q13.6,2.4 16,2.4 Q18.4,2.4 18.4,4.6 L19.8,9.6 L18.8,9.2 L17.8,9.8 L16.8,9.2 L15.6,9.8 L14.6,9.2 L13.4,9.8 L12.2,9.4 Z"
    body += path(cap, 'fill="url(#c)" stroke="#6a5230" stroke-width="0.4" stroke-linejoin="round"')
    body += path("M13.2,7.4 Q16,8.2 18.9,7.4", 'fill="none" stroke="#7a3a1e" stroke-width="0.7"')  # the string
    body += path("M18.6,7.4 Q20.6,8.2 21,10.4 M18.6,7.4 Q20.2,6.4 21.6,7.6", 'fill="none" stroke="#7a3a1e" stroke-width="0.5" stroke-linecap="round"')
    body += shine("M9.8,16.4 V27.8", 0.9, 0.5) + shine("M14.6,9 V11.4", 0.5, 0.5)
    return svg(S, S, body, defs)


def syringe():
    """A doctor's glass syringe on the diagonal, needle to the upper right: a glass barrel in
    nickel mounts, a little amber tincture inside, two finger rings and the plunger's thumb ring."""
    defs = round_down("s", STEEL) + round_down("g", ("#f6f8f4", "#cdd8d4", "#7e8e8a"))
    defs += round_down("t", ("#f0b86a", "#b8662a", "#5e2a0c"))
    steel = 'stroke="#30363c" stroke-width="0.45" stroke-linejoin="round"'
    rings = " ".join(ellipse_d(x, y, r, r) + " " + ellipse_d(x, y, r - 1, r - 1) for x, y, r in ((2.8, 16, 2.6), (9.6, 10.2, 2.5), (9.6, 21.8, 2.5)))
    p = path("M5,14.9 H12 V17.1 H5 Z", f'fill="url(#s)" {steel}')  # the plunger's rod
    p += path(rings, f'fill="url(#s)" fill-rule="evenodd" {steel}')
    p += path("M9,12.4 H10.4 V19.6 H9 Z", f'fill="url(#s)" {steel}')  # the flange between the finger rings
    p += path("M25.4,15.55 H31.8 V16.45 H25.4 Z", 'fill="#c6ccd2" stroke="#30363c" stroke-width="0.3"')  # the needle
    p += path("M23.6,14 H25.8 L26.6,15 V17 L25.8,18 H23.6 Z", f'fill="url(#s)" {steel}')  # the nozzle
    p += rrect(10.4, 12.2, 13.4, 7.6, 0.6, 'fill="url(#g)" opacity="0.9"')  # the glass barrel
    p += rrect(17.4, 12.8, 6.2, 6.4, 0.3, 'fill="url(#t)"')  # the tincture, drawn up behind the piston
    p += rrect(16.4, 12.7, 1.2, 6.6, 0.3, 'fill="#3a2e28"')  # the piston
    ticks = " ".join(f"M{fmt(x)},12.3 V{fmt(13.9 if k % 2 else 14.5)}" for k, x in enumerate((12.4, 14.2, 16, 17.8, 19.6, 21.4)))
    p += path(ticks, 'stroke="#3a4040" stroke-width="0.35" opacity="0.8"')
    p += rrect(10.4, 12.2, 13.4, 7.6, 0.6, 'fill="none" stroke="#3a4642" stroke-width="0.55"')
    p += rrect(10.2, 11.7, 1.5, 8.6, 0.3, f'fill="url(#s)" {steel}') + rrect(22.8, 11.7, 1.5, 8.6, 0.3, f'fill="url(#s)" {steel}')  # the mounts
    p += shine("M12,13.6 H22", 0.55, 0.75)
    return svg(S, S, group("translate(16 16) rotate(-40) scale(1.14) translate(-16.8 -16)", p), defs)


MOROCCO = ("#6e9a6a", "#36603e", "#142a1a")


def book():
    """A leather-bound book standing three-quarter: a green morocco cover with a tooled gilt
    border, the rounded spine with raised bands and a gilt title, the page edges on top."""
    light, mid, dark = MOROCCO
    defs = linear("s", [(0, mid), (0.3, light), (0.65, mid), (1, dark)], x2=1, y2=0)
    defs += lit("c", ("#4e7a52", "#2e5436", "#102416"), mid_at=0.5)
    defs += linear("p", [(0, "#fbf3dc"), (1, "#d8c8a0")], x2=1, y2=0) + lit("g", GILT)
    line = 'stroke="#0e1e12" stroke-width="0.5" stroke-linejoin="round"'
    body = path("M4.6,4.2 L21.6,1.2 L27.4,2.6 L10.4,5.8 Z", f'fill="url(#p)" {line}')  # the page block
    body += path(" ".join(f"M{fmt(6.4 + k * 0.2)},{fmt(4.2 + k * 0.32)} L{fmt(22 + k * 1.1)},{fmt(1.5 + k * 0.28)}" for k in range(1, 5)),
                 'stroke="#a8946a" stroke-width="0.25"')
    body += path("M10.4,5.8 L27.4,2.6 L27.4,27.6 L10.4,31 Z", f'fill="url(#c)" {line}')  # the front board
    body += path("M12.2,7.6 L25.6,5 L25.6,26 L12.2,28.8 Z", 'fill="none" stroke="url(#g)" stroke-width="0.6"')
    body += path("M13.4,9 L24.4,6.9 L24.4,24.9 L13.4,27.2 Z", 'fill="none" stroke="url(#g)" stroke-width="0.35" opacity="0.8"')
    body += path("M16.4,15.6 L21.4,14.6 L21.4,17.6 L16.4,18.6 Z", 'fill="none" stroke="url(#g)" stroke-width="0.4"')  # a small tooled lozenge
    spine = "M4.6,4.2 L10.4,5.8 L10.4,31 L4.6,29 Q3.8,16.6 4.6,4.2 Z"
    body += path(spine, f'fill="url(#s)" {line}')
    for y in (8.4, 13, 22.4, 26.6):  # the raised bands over the cords of the sewing
        body += path(f"M4.3,{fmt(y)} L10.4,{fmt(y + 1.6)}", 'stroke="#0e1e12" stroke-width="1.3"')
        body += path(f"M4.4,{fmt(y - 0.35)} L10.2,{fmt(y + 1.2)}", f'stroke="{GILT[1]}" stroke-width="0.4"')
    body += path("M4.9,15.2 L10,16.6 L10,21.2 L4.9,19.8 Z", f'fill="#6a1a20" stroke="#2e0a0e" stroke-width="0.3"')  # the title label
    body += path("M5.6,16.8 L9.4,17.8 M5.6,18.4 L9.4,19.4", 'stroke="url(#g)" stroke-width="0.5"')
    body += shine("M6,6 Q5.2,16.6 5.9,27.4", 0.6, 0.35)
    body += shine("M11.4,7.4 L11.4,29.4", 0.5, 0.3)
    return svg(S, S, body, defs)


def lipstick():
    """A lipstick in a chased brass case standing open, the red stick wound up out of its
    sleeve with its slanted tip."""
    defs = across("b", BRASS3) + across("s", ("#fff0b8", "#d8b060", "#6e4c14")) + across("r", ("#e88a84", "#a8283a", "#4a0a14"))
    edge = 'stroke="#3e2a0c" stroke-width="0.45" stroke-linejoin="round"'
    body = path("M12.4,13.2 V6.4 L19.6,2.4 V13.2 Z", 'fill="url(#r)" stroke="#3e0810" stroke-width="0.45" stroke-linejoin="round"')  # the stick
    body += path("M12.4,6.4 L19.6,2.4 L19.6,3.6 Q16,6.6 12.4,7.4 Z", 'fill="#f0a8a0" opacity="0.55"')  # its cut face catching the light
    body += rrect(11.4, 12.4, 9.2, 5.4, 0.5, f'fill="url(#s)" {edge}')  # the sleeve
    body += rrect(9.8, 17.2, 12.4, 13.2, 1.2, f'fill="url(#b)" {edge}')  # the case
    body += rrect(9.8, 17.2, 12.4, 2.2, 0.8, f'fill="url(#s)" {edge}')
    body += path("M9.8,27.4 H22.2", 'stroke="#5c3f14" stroke-width="0.5"')
    chasing = " ".join(f"M{fmt(x)},20.4 V26.4" for x in (12.4, 14.6, 17.4, 19.6))
    body += path(chasing, 'stroke="#7a5a1e" stroke-width="0.45" opacity="0.7"')
    body += shine("M11.6,19.8 V29", 0.7, 0.6) + shine("M13.6,12.8 V7.8", 0.5, 0.5)
    return svg(S, S, group("translate(16 15.5) rotate(12) scale(1.3 1.05) translate(-16 -16.4)", body), defs)


ROSE_SILK = ("#f4c0c4", "#b85868", "#4e1422")


def bow():
    """A dusky rose silk ribbon tied in a bow: two full loops, the knot, two tails falling
    from it with their ends cut in a V, the sheen along each fold."""
    light, mid, dark = ROSE_SILK
    defs = span("s", [(0, light), (0.45, mid), (1, dark)], 3, 4, 27, 28)
    defs += linear("t", [(0, mid), (0.35, light), (0.7, mid), (1, dark)], x2=1, y2=0)
    defs += radial("i", [(0, "#3a0a16"), (1, "#8a3a4a")], cx=0.6, cy=0.5, r=0.6)
    line = 'stroke="#3e0e1a" stroke-width="0.55" stroke-linejoin="round"'
    body = ""
    for side in (-1, 1):  # the tails, under the loops
        x = 16 + side * 1.2
        tail = (f"M{fmt(x - 2.2)},14 L{fmt(x + 2.2)},14 L{fmt(16 + side * 12)},27.4 L{fmt(16 + side * 8.8)},26.8 "
                f"L{fmt(16 + side * 7)},30.4 L{fmt(16 + side * 2.4)},16.4 Z")
        body += path(tail, f'fill="url(#s)" {line}')
    for side in (-1, 1):  # the loops, each folded over into its own hollow
        def m(x):
            return fmt(16 + side * x)
        loop = f"M{m(1.6)},12.2 C{m(5)},6.6 {m(11)},4.6 {m(13.4)},6.6 C{m(15.2)},8.6 {m(14.4)},15.6 {m(12)},17.8 C{m(9.4)},19.6 {m(5)},17 {m(1.6)},14.4 Z"
        body += path(loop, f'fill="url(#s)" {line}')
        hollow = f"M{m(3.6)},12.8 C{m(6.4)},9.2 {m(10.2)},8.2 {m(11.4)},9.4 C{m(12.2)},10.8 {m(11.6)},13.8 {m(10)},15 C{m(8)},15.8 {m(6)},14.6 {m(3.6)},13.4 Z"
        body += path(hollow, 'fill="url(#i)" opacity="0.75"')
    body += rrect(13.4, 10.4, 5.2, 6, 1.8, f'fill="url(#t)" {line}')  # the knot
    body += path("M14.6,11.4 Q15.2,13.4 14.6,15.4", 'fill="none" stroke="#ffffff" stroke-width="0.5" opacity="0.55" stroke-linecap="round"')
    body += shine("M4.4,9.6 C6.4,7 9.4,5.6 11.4,5.8", 0.6, 0.6) + shine("M13,16.4 L8.2,27", 0.6, 0.4)
    return svg(S, S, body, defs)


def heart_point(t, cx, cy, s):
    """The point at angle t round a plump heart whose cleft is near (cx, cy)."""
    x = 16 * math.sin(t) ** 3
    y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
    return cx + s * x, cy - s * y


def keepsake_heart():
    """A keepsake heart of red satin, plump and lit at its upper left with the satin's bright
    sheen, edged with a frill of cream lace, hung from a loop of cream ribbon tied in a bow."""
    defs = radial("v", [(0, "#e0707a"), (0.3, "#b02a38"), (0.75, "#6e1420"), (1, "#3a0a10")], cx=0.32, cy=0.3, r=0.8)
    defs += lit("r", ("#fffaf0", "#eadcc0", "#a89470"))
    cx, cy, s = 16, 15.2, 0.76
    ring = [heart_point(2 * math.pi * k / 72, cx, cy, s) for k in range(72)]
    outline = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in ring) + " Z"
    lace_edge = 'stroke="#8a7656" stroke-width="0.3"'
    body = path(outline, f'fill="none" stroke="#f2e8d2" stroke-width="3.2" stroke-linejoin="round"')  # the lace's band
    for k in range(0, 72, 2):  # its scalloped edge, each scallop pierced
        x, y = heart_point(2 * math.pi * k / 72, cx, cy, s * 1.1)
        x, y = x, y + 0.5
        body += circle(x, y, 1.05, f'fill="#f6eedc" {lace_edge}')
    for k in range(1, 72, 2):  # the holes pierced through the lace
        x, y = heart_point(2 * math.pi * k / 72, cx, cy, s * 1.1)
        body += circle(x, y + 0.5, 0.28, 'fill="#6a5a3e" opacity="0.6"')
    body += path(outline, 'fill="none" stroke="#b8a47e" stroke-width="2.6" stroke-dasharray="0.3 0.8" stroke-linejoin="round" opacity="0.6"')  # the lace's net
    body += path(outline, 'fill="url(#v)" stroke="#2a080c" stroke-width="0.5" stroke-linejoin="round"')
    # The satin's sheen: a bright band over the left lobe, a fainter one on the right.
    body += path("M6.2,13.4 Q7,8.6 11.4,8" , 'fill="none" stroke="#ffd6d6" stroke-width="1.5" stroke-linecap="round" opacity="0.55"')
    body += path("M8,18.6 Q11.6,22.4 15.4,25", 'fill="none" stroke="#ffb0b4" stroke-width="0.8" stroke-linecap="round" opacity="0.3"')
    body += path("M20.6,9 Q24.6,9 25.6,12.4", 'fill="none" stroke="#ffc0c4" stroke-width="0.9" stroke-linecap="round" opacity="0.35"')
    # The ribbon: its loop rising from the cleft, a bow at the knot.
    ribbon = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    loop = "M15.2,7.4 C13,4 13.8,0.9 16,0.9 C18.2,0.9 19,4 16.8,7.4"
    body += path(loop, f'{ribbon} stroke="#6a5a3e" stroke-width="1.7"') + path(loop, f'{ribbon} stroke="url(#r)" stroke-width="1"')
    bow = "M16,7.6 Q13,5.4 12.4,7.2 Q12.6,9.4 16,7.6 Z M16,7.6 Q19,5.4 19.6,7.2 Q19.4,9.4 16,7.6 Z"
    body += path(bow, 'fill="url(#r)" stroke="#6a5a3e" stroke-width="0.4" stroke-linejoin="round"')
    body += path("M15.4,8 L14.2,11 M16.6,8 L17.8,11", f'{ribbon} stroke="#d8c8a4" stroke-width="0.9"')  # its tails
    body += circle(16, 7.7, 0.8, 'fill="#f6eedc" stroke="#6a5a3e" stroke-width="0.35"')
    return svg(S, S, body, defs)


PIN_TURN = "translate(16 16) rotate(-40) scale({s}) translate(-17.2 -16)"


def pin_to_picture(x, y, s):
    """Where a point of the pin's own drawing lands once the pin is laid on the diagonal."""
    x, y = (x - 17.2) * s, (y - 16) * s
    a = math.radians(-40)
    return 16 + x * math.cos(a) - y * math.sin(a), 16 + x * math.sin(a) + y * math.cos(a)


def brass_pin():
    """A brass safety pin lying along x, closed: the wire sprung in a round coil at one end,
    the pin's point caught in the folded head at the other."""
    defs = lit("b", BRASS3) + round_down("w", BRASS3)
    dark = f'fill="none" stroke="{BRASS_DEEP}" stroke-linecap="round" stroke-linejoin="round"'
    lit_wire = 'fill="none" stroke="url(#w)" stroke-linecap="round" stroke-linejoin="round"'
    wire = "M25.4,13.8 L6.6,11.6 A4.2,4.2 0 1 0 10.4,16.6 A4.2,4.2 0 0 0 2.6,17.8 C3.2,19.8 4.8,20.6 6.8,20.6 L25.4,18.4"
    p = path(wire, f'{dark} stroke-width="3.5"') + path(wire, f'{lit_wire} stroke-width="2.3"')  # the pin, sprung round the coil to the clasp bar
    p += path("M5.2,12 A3.8,3.8 0 0 0 2.8,14.8", 'fill="none" stroke="#fff3c9" stroke-width="0.5" stroke-linecap="round" opacity="0.8"')
    p += path("M9.8,11.9 L23.6,13.5", 'fill="none" stroke="#fff3c9" stroke-width="0.45" stroke-linecap="round" opacity="0.7"')
    head = "M22.6,10.4 H28.8 C31,10.4 31.9,12.9 31.9,16 C31.9,19.1 31,21.6 28.8,21.6 H22.6 C21.7,21.6 21.1,21 21.1,19.9 V12.1 C21.1,11 21.7,10.4 22.6,10.4 Z"
    p += path(head, f'fill="url(#b)" stroke="{BRASS_DEEP}" stroke-width="0.5"')  # the folded head the point hides in
    p += path("M23,16 H30.2", f'stroke="{BRASS_DEEP}" stroke-width="0.45" opacity="0.7"')
    p += shine("M22.6,11.6 H28.6", 0.6, 0.7)
    return defs, p


def safetypin():
    """A brass safety pin, life size, pinned through a small slate-blue haberdasher's card: the
    pin's shaft goes in at one hole and out at another, the coil and the head clear of the card."""
    s = 0.72
    defs, pin = brass_pin()
    defs += span("cd", [(0, "#aab4bc"), (0.45, "#7a8894"), (1, "#3e4852")], 4, 4, 26, 28)
    corners = [polar(16, 16.4, 14.4, a) for a in (-144, -36, 36, 144)]  # a card wider than tall, turned a little
    corners = [(16 + (x - 16) * math.cos(0.14) - (y - 16.4) * math.sin(0.14), 16.4 + (x - 16) * math.sin(0.14) + (y - 16.4) * math.cos(0.14)) for x, y in corners]
    card = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in corners) + " Z"
    body = path(card, 'fill="url(#cd)" stroke="#1e262c" stroke-width="0.6" stroke-linejoin="round"')
    inset = [(16 + (x - 16) * 0.82, 16.4 + (y - 16.4) * 0.82) for x, y in corners]
    body += path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in inset) + " Z", 'fill="none" stroke="#dce2e6" stroke-width="0.4" opacity="0.45"')  # the printed rule
    body += path(f"M{fmt(corners[0][0] + 0.8)},{fmt(corners[0][1] + 0.8)} L{fmt(corners[1][0] - 0.8)},{fmt(corners[1][1] + 0.8)}", 'stroke="#ffffff" stroke-width="0.5" opacity="0.4"')
    body += group(PIN_TURN.format(s=s), pin)
    # the stretch of the shaft under the card, between the hole it goes in at and the one it comes out of
    (ax, ay), (bx, by) = pin_to_picture(11.4, 12.15, s), pin_to_picture(19.4, 13.1, s)
    dx, dy = (by - ay), -(bx - ax)
    n = math.hypot(dx, dy) / 1.9
    under = [(ax + dx / n, ay + dy / n), (bx + dx / n, by + dy / n), (bx - dx / n, by - dy / n), (ax - dx / n, ay - dy / n)]
    body += path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in under) + " Z", 'fill="url(#cd)"')
    for x, y in ((ax, ay), (bx, by)):
        body += circle(x, y, 0.95, 'fill="#1a2026"') + path(f"M{fmt(x - 0.9)},{fmt(y + 0.6)} a1,1 0 0 0 1.6,0.4", 'fill="none" stroke="#c4ccd2" stroke-width="0.35" opacity="0.7"')  # the pricked card's torn lip
    return svg(S, S, body, defs)


def carnival_mask():
    """A carnival half-mask of black velvet edged in gilt: almond eye holes ringed in gold, a gilt
    scroll rising at one brow, and oxblood ribbons trailing from its sides."""
    defs = span("v", [(0, "#6e5e6a"), (0.35, "#2e242c"), (1, "#0e0a0e")], 4, 8, 24, 24)
    defs += span("g", [(0, GILT[0]), (0.45, GILT[1]), (1, GILT[2])], 4, 4, 28, 24)
    defs += lit("r", ("#c0505a", OXBLOOD, OXBLOOD_DEEP))
    ribbon = 'fill="url(#r)" stroke="#2a080c" stroke-width="0.4" stroke-linejoin="round"'
    body = path("M3.4,15.4 C1.4,19 3.4,23 1.6,28.4 L3.8,28.8 C5.6,23.6 4.4,19.4 5.4,16 Z", ribbon)  # the ribbons
    body += path("M28.6,15.4 C31,19.4 28.6,24 30.6,29 L28.4,29.6 C26.4,24.4 27.8,19.8 26.6,16 Z", ribbon)
    face = ("M2.6,13.4 C3.6,9.6 8,8.2 12,9.4 C13.8,10 14.8,11 16,11 C17.2,11 18.2,10 20,9.4 "
            "C24,8.2 28.4,9.6 29.4,13.4 C30.2,17 28,21.6 23.6,22.4 C20.6,23 18.4,21.4 16,19.2 "
            "C13.6,21.4 11.4,23 8.4,22.4 C4,21.6 1.8,17 2.6,13.4 Z")
    eyes = ("M6.2,15.4 C7.6,13.2 10.6,12.8 12.8,14.6 C11.4,17 8.4,17.4 6.2,15.4 Z "
            "M25.8,15.4 C24.4,13.2 21.4,12.8 19.2,14.6 C20.6,17 23.6,17.4 25.8,15.4 Z")
    body += path(face + " " + eyes, 'fill="url(#v)" fill-rule="evenodd" stroke="url(#g)" stroke-width="1.2" stroke-linejoin="round"')
    body += path(face, 'fill="none" stroke="#3e2808" stroke-width="0.35" stroke-linejoin="round"')
    body += path(eyes, 'fill="none" stroke="url(#g)" stroke-width="0.9" stroke-linejoin="round"')
    body += path("M16,11.6 C15.6,14 15.4,16.2 16,18.4 C16.6,16.2 16.4,14 16,11.6 Z", 'fill="url(#g)"')  # gilt down the nose
    body += path("M4.6,13 C6,10.6 9.2,9.8 11.6,10.6", 'fill="none" stroke="#a898a8" stroke-width="0.6" opacity="0.55" stroke-linecap="round"')  # velvet catching the light
    scroll = "M20.4,9.6 C20.6,6 23.6,3.6 26.4,4.6 C28.4,5.4 28,8.2 26,8 C24.6,7.8 24.8,6.2 25.8,6.4"
    body += path(scroll, 'fill="none" stroke="#3e2808" stroke-width="2" stroke-linecap="round"')
    body += path(scroll, 'fill="none" stroke="url(#g)" stroke-width="1.2" stroke-linecap="round"')
    for x, y in ((7.6, 20), (24.4, 20), (16, 20.6)):  # gilt studs along the lower edge
        body += circle(x, y, 0.6, 'fill="#fff0a6" stroke="#7a4e0e" stroke-width="0.2"')
    return svg(S, S, body, defs)


# --- toys and outdoor things ----------------------------------------------------------------


def flat_cap():
    """A tweed flat cap seen from the side, its short peak to the left."""
    defs = lit("t", ("#b0a080", "#7a6a4a", "#3e3424"), x2=0.3, y2=1)
    defs += '<pattern id="w" width="2" height="2" patternUnits="userSpaceOnUse"><path d="M0,2 L2,0" stroke="#2e2618" stroke-width="0.35" opacity="0.6"/></pattern>\n'
    cap = "M2,22 C2,19.6 4,18.6 8,18 C10,12 16,9 23,10 C28,10.8 30.4,14.4 30,18.6 C30,21.4 28.6,23.4 26,23.6 L6,23.6 C3.4,23.6 2,23.2 2,22 Z"
    body = path(cap, 'fill="url(#t)" stroke="#2a2214" stroke-width="0.6"')
    body += path(cap, 'fill="url(#w)"')
    body += path("M8,18 C14,19.4 22,19.6 29.8,18.4", 'fill="none" stroke="#2a2214" stroke-width="0.5"')
    body += path("M2.4,22.4 C5,21 8,20.6 12,21", 'fill="none" stroke="#2a2214" stroke-width="0.5"')
    body += circle(23.4, 10.4, 0.9, 'fill="#5a4a34"')
    body += shine("M11,14.4 C14,11.6 18,10.8 21.6,11.2", 0.8, 0.45)
    return svg(S, S, body, defs)


def hat():
    """A gentleman's black silk top hat seen a little from above: the tall crown with the sheen
    of brushed silk down its lit side, a grosgrain band, the brim curled up at the sides."""
    defs = linear("c", [(0, "#2a2a32"), (0.22, "#76767e"), (0.4, "#34343c"), (0.75, "#16161a"), (1, "#08080a")], x2=1, y2=0)
    defs += radial("t", [(0, "#5a5a62"), (1, "#1a1a20")], cx=0.35, cy=0.3, r=0.8)
    defs += linear("b", [(0, "#4a4a52"), (0.5, "#1e1e24"), (1, "#0a0a0c")], x2=0, y2=1)
    edge = 'stroke="#040406" stroke-width="0.5" stroke-linejoin="round"'
    # the brim, its far half behind the crown, its near half in front
    body = path("M2,23.4 C1.6,19.6 6,19.2 8,19.8 L24,19.8 C26,19.2 30.4,19.6 30,23.4 C29.4,27.4 24,29.6 16,29.6 C8,29.6 2.6,27.4 2,23.4 Z", f'fill="url(#b)" {edge}')
    body += path("M8.2,4.6 C8.4,10 8.6,16 7.8,22.6 C10,24.2 22,24.2 24.2,22.6 C23.4,16 23.6,10 23.8,4.6 Z", f'fill="url(#c)" {edge}')  # the crown, waisted a little
    body += ellipse(16, 4.6, 7.8, 2.1, f'fill="url(#t)" {edge}')
    body += path("M8.4,18.2 C10.6,19.6 21.4,19.6 23.6,18.2 L23.9,21.4 C21.6,23 10.4,23 8.1,21.4 Z", 'fill="#26181c" stroke="#040406" stroke-width="0.4"')  # the band
    body += path("M8.6,18.8 C10.8,20.2 21.2,20.2 23.4,18.8", 'fill="none" stroke="#6a5a5e" stroke-width="0.35" opacity="0.7"')
    body += path("M3.2,24.4 C4.6,27.2 9,28.4 16,28.6", 'fill="none" stroke="#8a8a94" stroke-width="0.6" opacity="0.55" stroke-linecap="round"')  # the brim's lit edge
    body += shine("M10.6,6.8 C10.9,10.6 10.9,14.4 10.6,17.6", 1, 0.4)
    body += shine("M10.2,3.8 C12,3 15,2.7 17,2.8", 0.6, 0.45)
    return svg(S, S, body, defs)


def view_from(yaw, pitch, scale, x0, y0):
    """Pictures a model facing to our left, seen turned by `yaw` and from `pitch` above: its
    points (X forward, Y up, Z toward us) to picture coordinates, without perspective so that
    circles stay ellipses and the small shapes keep their proportions. Forward faces then
    look to the lower left, toward the light."""
    cy, sy = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    cp, sp = math.cos(math.radians(pitch)), math.sin(math.radians(pitch))

    def at(x, y, z):
        near = x * sy + z * cy
        return x0 - scale * (x * cy - z * sy), y0 + scale * (near * sp - y * cp)
    return at


def face(at, corners, attrs):
    points = [at(*c) for c in corners]
    return path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points) + " Z", attrs)


def cuboid(at, lo, hi, fills, attrs):
    """A block from corner `lo` to `hi`: the three faces we see, (side, top, front) filled."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    side, top, front = fills
    return (face(at, [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)], f'fill="{side}" {attrs}')
            + face(at, [(x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (x0, y1, z0)], f'fill="{top}" {attrs}')
            + face(at, [(x1, y0, z1), (x1, y0, z0), (x1, y1, z0), (x1, y1, z1)], f'fill="{front}" {attrs}'))


def disc(at, centre, r, attrs):
    """A disc of radius r facing forward (along X). It is a unit circle drawn through a
    matrix, so a stroke on it is scaled by about r times the view's scale."""
    cx, cy = at(*centre)
    zx, zy = at(centre[0], centre[1], centre[2] + r)
    yx, yy = at(centre[0], centre[1] + r, centre[2])
    matrix = f"matrix({fmt(zx - cx)} {fmt(zy - cy)} {fmt(yx - cx)} {fmt(yy - cy)} {fmt(cx)} {fmt(cy)})"
    return ellipse(0, 0, 1, 1, f'transform="{matrix}" {attrs}')


def barrel_side(at, centre, r, length):
    """The side of a cylinder running forward from `centre`: the band between the outer
    tangent points of its two rims."""
    back, front = centre, (centre[0] + length, centre[1], centre[2])
    (bx, by), (fx, fy) = at(*back), at(*front)
    nx, ny = by - fy, fx - bx  # across the barrel as pictured
    ends = []
    for x, y, z in (back, front):
        c = at(x, y, z)
        u = [a - b for a, b in zip(at(x, y, z + r), c)]
        v = [a - b for a, b in zip(at(x, y + r, z), c)]
        t = math.atan2(nx * v[0] + ny * v[1], nx * u[0] + ny * u[1])
        ends.append([(c[0] + s * (u[0] * math.cos(t) + v[0] * math.sin(t)),
                      c[1] + s * (u[1] * math.cos(t) + v[1] * math.sin(t))) for s in (1, -1)])
    (b1, b2), (f1, f2) = ends
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in (b1, f1, f2, b2)) + " Z"


def box_camera():
    """A wooden plate camera seen three-quarter, its lens to the left: a mahogany back with
    brass corners and a small viewfinder on top, leather bellows in folds out to the front
    standard, a brass lens barrel with its glass face."""
    at = view_from(30, 20, 1.36, 23.6, 22.4)
    defs = lit("wt", ("#e0a070", "#a45a30", "#6a3216")) + lit("ws", ("#b86a3e", "#7a3a1e", "#44200e"))
    defs += lit("wf", ("#8a4a28", "#5a2a14", "#2e1408"))
    defs += lit("b", BRASS3, mid_at=0.5) + across("bb", BRASS3)
    defs += radial("g", [(0, "#a8c4d8"), (0.3, "#3a5270"), (0.75, "#141c2a"), (1, "#06080e")], cx=0.38, cy=0.32, r=0.75)
    wood = 'stroke="#2a0e04" stroke-width="0.45" stroke-linejoin="round"'
    mahogany = ("url(#wf)", "url(#wt)", "url(#ws)")  # the side turned from the light, the front to it
    body = cuboid(at, (0, -1.1, -5.4), (13.4, 0, 5.4), mahogany, wood)  # the baseboard
    body += cuboid(at, (0, 0, -5.6), (3.4, 11.2, 5.6), mahogany, wood)  # the back that holds the plate
    for y in (0.7, 10.5):  # brass corner plates
        body += face(at, [(0, y - 0.5, 5.6), (1.4, y - 0.5, 5.6), (1.4, y + 0.5, 5.6), (0, y + 0.5, 5.6)], 'fill="url(#b)"')
    body += cuboid(at, (0.8, 11.2, 1.6), (3, 13.4, 4.6), ("#2a1a12", "#5a4030", "#1a100a"),
                   'stroke="#0a0604" stroke-width="0.35" stroke-linejoin="round"')  # the viewfinder
    body += disc(at, (3, 12.3, 3.1), 0.8, 'fill="url(#g)"')
    body += bellows(at, 3.4, 11, 5.6)
    body += cuboid(at, (11, 1.2, -4.4), (12, 10, 4.4), mahogany, wood)  # the front standard
    (ax, ay), (bx, by), (cx, cy) = at(12, 1.6, -4.4), at(12, 10, -4.4), at(12, 10, 4)
    body += shine(f"M{fmt(ax)},{fmt(ay)} L{fmt(bx)},{fmt(by)} L{fmt(cx)},{fmt(cy)}", 0.5, 0.45)
    body += path(barrel_side(at, (12, 5.6, 0), 2.7, 3.6), f'fill="url(#bb)" stroke="{BRASS_DEEP}" stroke-width="0.35"')
    body += disc(at, (15.6, 5.6, 0), 2.7, f'fill="url(#b)" stroke="{BRASS_DEEP}" stroke-width="0.12"')
    body += disc(at, (15.6, 5.6, 0), 2, 'fill="url(#g)"')  # the glass
    gx, gy = at(15.6, 6.5, -0.8)
    body += circle(gx, gy, 0.55, 'fill="#ffffff" opacity="0.85"')
    return svg(S, S, body, defs)


def bellows(at, x0, x1, y_mid, folds=7):
    """A camera's leather bellows from x0 to x1, narrowing forward, each fold standing out a
    little past the next so the folds catch the light in turn."""
    def section(k):
        s = 5.1 - 1.5 * k / folds + (0.35 if k % 2 == 0 else -0.1)
        return x0 + (x1 - x0) * k / folds, s

    leather = 'stroke="#0a0604" stroke-width="0.3" stroke-linejoin="round"'
    out = ""
    for k in range(folds):
        (xa, sa), (xb, sb) = section(k), section(k + 1)
        side, top = ("#4a2a22", "#7a4a3a") if k % 2 == 0 else ("#2a1612", "#4a2a22")
        out += face(at, [(xa, y_mid - sa, sa), (xb, y_mid - sb, sb), (xb, y_mid + sb, sb), (xa, y_mid + sa, sa)], f'fill="{side}" {leather}')
        out += face(at, [(xa, y_mid + sa, sa), (xb, y_mid + sb, sb), (xb, y_mid + sb, -sb), (xa, y_mid + sa, -sa)], f'fill="{top}" {leather}')
    return out


def toyplane():
    """A painted wooden toy aeroplane seen from above: red body and tail, cream wings with
    red roundels, a propeller at the nose."""
    defs = across("r", ("#e07a5a", "#a8302a", "#5a1010")) + lit("w", ("#f8ecd0", "#dcc088", "#8a6a3a"), x2=0.3, y2=1)
    body = group(
        "rotate(-30 16 16)",
        rrect(1.5, 9.4, 29, 7.4, 2.6, 'fill="url(#w)" stroke="#5a3a1a" stroke-width="0.5"')
        + rrect(9, 24, 14, 4.2, 1.6, 'fill="url(#w)" stroke="#5a3a1a" stroke-width="0.5"')
        + path("M13.2,5 C13.2,2.6 18.8,2.6 18.8,5 L17.8,29 C17.6,30.6 14.4,30.6 14.2,29 Z", 'fill="url(#r)" stroke="#3a0a08" stroke-width="0.5"')
        + circle(6, 13.1, 1.9, f'fill="{OXBLOOD}"') + circle(26, 13.1, 1.9, f'fill="{OXBLOOD}"')
        + circle(16, 11.6, 1.8, 'fill="#2a1a10"')
        + ellipse(16, 2.4, 6.4, 1, 'fill="#5a3a1a"') + circle(16, 2.6, 1, 'fill="#b08a3e"')
        + shine("M3,10.6 H29", 0.6, 0.6),
    )
    return svg(S, S, body, defs)


def paper_kite():
    """A diamond paper kite in four panels, oxblood and cream, on its crossed sticks, tilted as
    if in the wind, its string tail swinging down to the lower left with paper bows tied along it."""
    defs = lit("r", ("#c0545a", "#7a1e26", "#3a0a10")) + lit("c", ("#fff8e4", "#e6d4a8", "#a08a5a"))
    defs += lit("o", ("#f0cc7c", "#b88a36", "#6a4a12")) + lit("s", ("#8a5a36", "#5e3b25", "#3a2010"))
    cx, cy, tilt = 18.6, 10.2, 12
    def at(x, y):  # a point of the kite, drawn upright, turned by its tilt
        a = math.radians(tilt)
        return cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)
    top, left, right, foot, mid = at(0, -9.4), at(-9.6, -2.4), at(9.6, -2.4), at(0, 12), at(0, -2.4)
    edge = 'stroke="#3a2010" stroke-width="0.6" stroke-linejoin="round"'

    def tri(a, b, fill):
        return path(f"M{fmt(a[0])},{fmt(a[1])} L{fmt(b[0])},{fmt(b[1])} L{fmt(mid[0])},{fmt(mid[1])} Z", f'fill="{fill}" {edge}')

    fx, fy = foot
    knots = [(fx, fy), (fx - 0.8, fy + 3.4), (fx - 4.6, fy + 5.2), (fx - 8.4, fy + 3.6), (fx - 12.4, fy + 5.8)]
    tail = curve_through(knots, 8)
    body = path("M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in tail), 'fill="none" stroke="#3a2010" stroke-width="1" stroke-linecap="round" stroke-linejoin="round"')
    for (x, y), a, fill in ((knots[1], -30, "url(#o)"), (knots[3], 10, "url(#r)"), (knots[4], -40, "url(#o)")):
        bow = "M0,0 L-2.7,-1.8 Q-3.1,0 -2.7,1.8 Z M0,0 L2.7,-1.8 Q3.1,0 2.7,1.8 Z"  # a paper bow tied on the tail
        body += group(f"translate({fmt(x)} {fmt(y)}) rotate({fmt(a + 90)})",
                      path(bow, f'fill="{fill}" stroke="#3a2010" stroke-width="0.45" stroke-linejoin="round"')
                      + circle(0, 0, 0.7, 'fill="#3a2010"'))
    body += tri(top, left, "url(#r)") + tri(top, right, "url(#c)") + tri(left, foot, "url(#c)") + tri(right, foot, "url(#r)")
    sticks = f"M{fmt(top[0])},{fmt(top[1])} L{fmt(foot[0])},{fmt(foot[1])} M{fmt(left[0])},{fmt(left[1])} L{fmt(right[0])},{fmt(right[1])}"
    body += path(sticks, 'stroke="#2a1408" stroke-width="1.6" stroke-linecap="round"')
    body += path(sticks, 'stroke="url(#s)" stroke-width="0.9" stroke-linecap="round"')  # the crossed sticks
    (ax, ay), (bx, by) = at(-1, -8.2), at(-7, -2.8)
    body += shine(f"M{fmt(ax)},{fmt(ay)} L{fmt(bx)},{fmt(by)}", 0.7, 0.6)
    return svg(S, S, body, defs)


def bucket():
    """A wooden pail: staves bound with two iron hoops, a rope handle."""
    defs = across("w", ("#d8a870", "#9a6a3a", "#4a2a12")) + lit("i", ("#9aa0a6", "#5a6066", "#2a2e32"), x2=0, y2=1)
    body = path("M5,11 C5,2 27,2 27,11", 'fill="none" stroke="#b09060" stroke-width="1.3"')
    body += path("M4,11 L28,11 L25,30 L7,30 Z", 'fill="url(#w)" stroke="#3a2010" stroke-width="0.5"')
    body += path(" ".join(f"M{fmt(4 + k * 4)},11 L{fmt(7 + k * 3)},30" for k in range(1, 6)), 'stroke="#4a2a12" stroke-width="0.4" opacity="0.7"')
    body += ellipse(16, 11, 12, 2.4, 'fill="#3a2212" stroke="#2a1408" stroke-width="0.5"')
    for y0, y1, x0, x1 in ((14.2, 16, 4.4, 27.6), (24.6, 26.4, 5.8, 26.2)):
        body += path(f"M{fmt(x0)},{fmt(y0)} L{fmt(32 - x0)},{fmt(y0)} L{fmt(x1)},{fmt(y1)} L{fmt(32 - x1)},{fmt(y1)} Z", 'fill="url(#i)"')
    body += circle(5, 11.4, 0.9, 'fill="#5a6066"') + circle(27, 11.4, 0.9, 'fill="#5a6066"')
    return svg(S, S, body, defs)


HORSESHOE = "M6,28 L4.5,15 Q4,4 16,3.5 Q28,4 27.5,15 L26,28 H20.5 L21.8,15.5 Q22,9.5 16,9.3 Q10,9.5 10.2,15.5 L11.5,28Z"


def nail_holes(points, r):
    return "".join(circle(x, y, r, 'fill="#3a3f44"') for x, y in points)


BRICK_RED = ("#f08a5a", "#c0502c", "#6a2410")


def brick():
    """One solid red clay brick seen three-quarter: the top bed lightest, the long face in
    mid red, the end in shade, its fired clay pitted and grained, the arris nicked, a crumb
    of old mortar still stuck to the top."""
    defs = span("t", [(0, "#ec9a72"), (1, "#c4603a")], 6, 10, 26, 18)
    defs += span("f", [(0, "#d06a42"), (0.5, BRICK_RED[1]), (1, "#7e2c14")], 2, 17, 20, 29)
    defs += span("e", [(0, "#94381a"), (1, "#4e1a0a")], 22, 10, 30, 28)
    defs += lit("c", ("#f2ecdc", "#cfc6b0", "#8a8270"))
    edge = 'stroke="#3e1406" stroke-width="0.5" stroke-linejoin="round"'
    top = "M1.4,18 L9.4,10 L30.6,10 L22.6,18 Z"
    long_face = "M1.4,18 L22.6,18 L22.6,28.4 L1.4,28.4 Z"
    end_face = "M22.6,18 L30.6,10 L30.6,20.4 L22.6,28.4 Z"
    body = path(long_face, f'fill="url(#f)" {edge}') + path(end_face, f'fill="url(#e)" {edge}')
    body += path(top, f'fill="url(#t)" {edge}')
    body += path("M8.2,18 L9.4,19.6 L11.2,19.2 L12,18 Z", 'fill="#e89470" stroke="#5a1e0a" stroke-width="0.3"')  # a nick in the arris
    # The fired clay's texture: dark pits, pale grains, a fine crack.
    for x, y, r in ((5.4, 22.6, 0.45), (12.8, 25.8, 0.5), (17.6, 21.4, 0.4), (8.6, 26.6, 0.35), (20, 25, 0.4),
                    (25.6, 19.4, 0.4), (28.4, 15.4, 0.35), (15.4, 13.4, 0.35), (24.6, 12.2, 0.3)):
        body += circle(x, y, r, 'fill="#5a1e0a" opacity="0.6"')
    for x, y in ((7.8, 20.8), (15, 23.4), (18.4, 27), (11.6, 15.8), (20.4, 14.4), (26.8, 23.4)):
        body += circle(x, y, 0.35, 'fill="#f6b894" opacity="0.7"')
    body += path("M3.8,18.2 L4.6,20.2 L4,22", 'fill="none" stroke="#5a1e0a" stroke-width="0.35" opacity="0.6"')
    crumb = smooth_closed([(15.6, 12.6), (16.8, 11.6), (18, 12.2), (19.6, 11.8), (20.2, 13), (19.2, 14.2),
                           (17.8, 13.8), (16.4, 14.4)])
    body += path(crumb, 'fill="url(#c)" stroke="#6a6252" stroke-width="0.35" stroke-linejoin="round"')  # the mortar crumb
    body += circle(21.8, 14.6, 0.45, 'fill="#d8d0bc" stroke="#6a6252" stroke-width="0.2"')
    body += shine("M5.4,17.6 L21.8,17.6 L29.8,10.4", 0.6, 0.45)
    return svg(S, S, body, defs)


def horseshoe():
    """An iron horseshoe standing on its heels, the nail holes along both branches."""
    defs = lit("i", IRON)
    body = path(HORSESHOE, 'fill="url(#i)"')
    body += path("M7,26 L6,15 Q6,6 16,5.4", 'fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.6"')
    body += nail_holes([(7.2, 23), (6.6, 17.5), (8.2, 11), (24.8, 23), (25.4, 17.5), (23.8, 11)], 0.9)
    body += rrect(5.8, 27, 5.8, 1.6, 0.5, 'fill="#5b6268"') + rrect(20.4, 27, 5.8, 1.6, 0.5, 'fill="#5b6268"')
    return svg(S, S, body, defs)


def horseshoes():
    """A pair of iron horseshoes, a darker one behind, the other tilted over it."""
    defs = lit("i", IRON) + lit("d", ("#c9cdd1", "#7d868e", "#3e4449"), mid_at=0.5)
    body = group("rotate(-18 11 15) translate(1 3) scale(0.62)", path(HORSESHOE, 'fill="url(#d)"'))
    front = path(HORSESHOE, 'fill="url(#i)"')
    front += nail_holes([(7.2, 23), (6.6, 17.5), (24.8, 23), (25.4, 17.5)], 1)
    body += group("rotate(14 21 17) translate(11 9) scale(0.62)", front)
    return svg(S, S, body, defs)


def snowglobe():
    """A glass snow globe on a wooden base: a green hill under falling snow."""
    defs = radial("g", [(0, "#f4fbff", 0.95), (0.7, "#a8d4f0", 0.85), (1, "#5a8fb8")], cx=0.4, cy=0.35, r=0.7)
    defs += linear("b", [(0, "#a8642e"), (1, "#4e2810")])
    body = circle(16, 14, 11.5, 'fill="url(#g)"')
    body += path("M9,20 L13,14 L15,16 L18,11 L23,20Z", 'fill="#3e7a4e"')
    body += path("M6,20 Q16,24 26,20 Q24,25 16,25.5 Q8,25 6,20Z", 'fill="#ffffff"')
    for x, y, r in ((11, 9, 0.7), (20, 7, 0.6), (22, 13, 0.7), (9, 15, 0.6), (15, 6, 0.5)):
        body += circle(x, y, r, 'fill="#ffffff"')
    body += path("M7,24 H25 L27,30 H5Z", 'fill="url(#b)"')
    body += ellipse(11, 8.5, 3, 1.6, 'fill="#ffffff" opacity="0.6" transform="rotate(-35 11 8.5)"')
    return svg(S, S, body, defs)


def toybox():
    """A child's wooden toy box painted sage green with a stencilled cream star, its flat lid
    hinged at the back and lifted a little on a ball, a peg doll peeping over the rim."""
    paint = ("#a8c0a0", "#6a8a6a", "#2e4432")
    defs = lit("p", paint, x2=1, y2=1, mid_at=0.5) + lit("s", ("#6a8a6a", "#44604a", "#1e2e22"), x2=1, y2=1)
    defs += lit("l", ASH, x2=1, y2=0.3, mid_at=0.5) + linear("u", [(0, "#5a3a1c"), (1, "#2a180a")])
    defs += ball("r", ("#f4a08a", "#b8402e", "#4e1008")) + ball("f", ("#fbe8d4", "#e0b896", "#8a5a3a"))
    edge = 'stroke="#3a2414" stroke-width="0.5" stroke-linejoin="round"'
    # the lid, hinged along the box's back edge, its underside in shadow, its front edge lifted
    body = path("M6.2,13 H29.4 L28.2,7.6 H5 Z", f'fill="url(#u)" {edge}')
    body += rrect(4.4, 5.6, 24.4, 2.4, 0.5, f'fill="url(#l)" {edge}')
    body += shine("M5.4,6.3 H27.8", 0.5, 0.7)
    body += path("M3,16 L6.4,12.6 H29.4 L26,16 Z", 'fill="#1e140c"')  # the dark inside
    # the toys: a red and cream ball holding the lid up, a peg doll in a red cap
    body += circle(20.6, 12.4, 3.6, f'fill="url(#r)" {edge}')
    body += path("M17,11.8 Q20.6,14 24.2,11.6", 'fill="none" stroke="#f4e6c8" stroke-width="1.1"')
    body += circle(10.6, 12.2, 2.6, f'fill="url(#f)" {edge}')
    body += path("M7.8,11.4 Q10.6,6.6 13.4,11.4 Z", f'fill="#b8402e" {edge}')
    body += circle(9.8, 12.6, 0.35, 'fill="#2a1a10"') + circle(11.5, 12.6, 0.35, 'fill="#2a1a10"')
    body += path("M13,15.6 Q14.6,14.2 15.4,16.4", 'fill="none" stroke="#e0b896" stroke-width="1.1" stroke-linecap="round"')  # its hand on the rim
    # the box: its front and its right side
    body += path("M26,16 L29.4,12.6 V25.6 L26,29.2 Z", f'fill="url(#s)" {edge}')
    body += rrect(3, 16, 23, 13.2, 0.6, f'fill="url(#p)" {edge}')
    body += path("M3.4,18.2 H25.6 M3.4,27 H25.6", 'stroke="#8a3a26" stroke-width="0.9"')  # the painted bands
    body += f'<polygon points="{star_points(14.5, 22.7, 4.2, 1.8)}" fill="#f4e6c8" stroke="#8a7a5a" stroke-width="0.3" stroke-linejoin="round"/>\n'
    body += shine("M3.9,17 V28.2", 0.6, 0.5)
    return svg(S, S, body, defs)


def giftbox():
    """A present seen three-quarter: a box wrapped in bottle-green paper sprigged with gilt, tied
    both ways with a crimson ribbon under a full bow on its lid."""
    defs = lit("f", ("#6f9870", "#335c3a", "#173020"), x2=0.7, y2=1)
    defs += linear("s", [(0, "#2a4a30"), (1, "#10241a")])
    defs += lit("t", ("#9cc29a", "#5c8a5e", "#2e5a36"))
    defs += lit("r", ("#e88a88", "#a8303a", "#4e0c14"), x2=0.6, y2=1)
    defs += across("v", ("#e88a88", "#a8303a", "#4e0c14"))
    edge = 'stroke="#0e1e12" stroke-width="0.5" stroke-linejoin="round"'
    ribbon = 'stroke="#3e0a10" stroke-width="0.4" stroke-linejoin="round"'
    body = path("M4,13.4 H22 V30.4 H4 Z", f'fill="url(#f)" {edge}')  # the front
    body += path("M22,13.4 L28,9.4 V26.4 L22,30.4 Z", f'fill="url(#s)" {edge}')  # the side in shade
    body += path("M4,13.4 L10,9.4 H28 L22,13.4 Z", f'fill="url(#t)" {edge}')  # the lid
    sprigs = [(7, 17), (11, 21.6), (7.4, 26), (17.8, 17.4), (18.6, 25.6), (16.6, 21.2)]
    for x, y in sprigs:  # the paper's gilt sprigs
        body += path(f"M{x - 0.8},{y} h1.6 M{x},{y - 0.8} v1.6", f'stroke="{BRASS_LIGHT}" stroke-width="0.45" stroke-linecap="round" opacity="0.7"')
    body += path("M11.6,13.4 H14.6 V30.4 H11.6 Z", f'fill="url(#v)" {ribbon}')  # down the front
    body += path("M24.2,11.8 L25.8,10.8 V27.8 L24.2,28.8 Z", 'fill="#6e1822" stroke="#3e0a10" stroke-width="0.3"')  # down the side
    body += path("M11.6,13.4 L17.6,9.4 H20.6 L14.6,13.4 Z", f'fill="url(#r)" {ribbon}')  # over the lid, front to back
    body += path("M6.4,11.8 L7.6,11 H25.6 L24.4,11.8 Z", f'fill="url(#r)" {ribbon}')  # over the lid, side to side
    bow = "M16,11.2 C12.4,5.4 7.6,6.4 8.6,9.2 C9.4,11.2 13,11.6 16,11.2 Z M16,11.2 C19.6,5.4 24.4,6.4 23.4,9.2 C22.6,11.2 19,11.6 16,11.2 Z"
    knot = path("M15.4,11.6 L12.6,16.4 L14,16 L14.6,17.2 L16.4,11.8 Z M16.6,11.6 L20.4,15.4 L20.6,14 L21.8,14 L17.4,11.2 Z", f'fill="#8a2030" {ribbon}')  # the tails
    knot += path(bow, f'fill="url(#r)" {ribbon}')
    knot += path("M15.8,10.6 C13.6,7.8 11,7.4 10.2,8.4 M16.2,10.6 C18.4,7.8 21,7.4 21.8,8.4", 'fill="none" stroke="#4e0c14" stroke-width="0.5" opacity="0.6"')  # the loops' hollows
    knot += ellipse(16, 11, 1.5, 1.1, f'fill="#b83a44" {ribbon}')
    body += group("translate(16 11) scale(1.5) translate(-16 -11)", knot)  # the bow, full and high
    body += shine("M4.6,14.4 V29.4", 0.6, 0.35)
    return svg(S, S, body, defs)


def toyship():
    """A wooden toy sailing ship on its stand: a varnished hull with a painted stripe, two
    masts of cream cloth sails bellied by the wind, a red pennant at the top."""
    defs = lit("h", ("#c08a54", "#7a4a26", "#3a200e"), x2=0.2) + lit("sa", ("#fffaee", "#e6d6b0", "#a8916a"))
    defs += lit("w", OAK)
    wood = 'stroke="#2a160a" stroke-width="0.45" stroke-linejoin="round"'
    body = path("M10,25 L9,29.4 M22,25 L23,29.4", 'stroke="#3e2412" stroke-width="1.4" stroke-linecap="round"')  # the stand
    body += rrect(5, 28.6, 22, 2.4, 0.8, f'fill="url(#w)" {wood}')
    for x, top in ((12.4, 2.6), (20.6, 5.4)):
        body += path(f"M{fmt(x)},{fmt(top)} V21", 'stroke="#4a2a12" stroke-width="0.9"')
    sails = [  # (points of a square sail bellied to the right), upper and lower on each mast
        "M8.4,4.6 H16.6 C17.6,6.6 17.6,9 16.8,10.6 H8.2 C9,9 9,6.6 8.4,4.6 Z",
        "M7.4,11.6 H17.6 C18.8,14 18.8,16.8 17.8,18.8 H7.2 C8.2,16.8 8.2,14 7.4,11.6 Z",
        "M17.8,7.2 H23.6 C24.4,8.8 24.4,10.8 23.8,12.2 H17.6 C18.2,10.8 18.2,8.8 17.8,7.2 Z",
        "M17.2,13.2 H24.4 C25.4,15.2 25.4,17.6 24.6,19.2 H17 C17.6,17.6 17.6,15.2 17.2,13.2 Z",
    ]
    for d in sails:
        body += path(d, 'fill="url(#sa)" stroke="#6a5434" stroke-width="0.4" stroke-linejoin="round"')
    body += path("M23.2,13 L29,20 H24.6", 'fill="url(#sa)" stroke="#6a5434" stroke-width="0.4" stroke-linejoin="round"')  # the jib
    body += path("M9.6,6.4 H15.6 M8.8,13.8 H16.6 M18.8,9 H22.8 M18.2,15.2 H23.6", 'stroke="#c8b48a" stroke-width="0.4"')
    body += path("M12.4,2.6 L16.8,3.6 L12.4,4.6 Z", 'fill="#a8302a" stroke="#4e0a08" stroke-width="0.3"')  # the pennant
    hull = "M2.4,19.8 H29.6 L27.4,23.4 C25.4,26 21,26.4 16,26.4 C11,26.4 6.6,26 4.8,23.6 Z"
    body += path(hull, f'fill="url(#h)" {wood}')
    body += path("M3.4,21.4 H28.6", 'stroke="#6b1a22" stroke-width="1"')  # the painted stripe
    body += shine("M4,20.4 H28", 0.5, 0.6)
    body += path("M6,24.2 C9,25.6 22,25.6 26,24.2", 'fill="none" stroke="#1a0c04" stroke-width="0.6" opacity="0.5"')
    return svg(S, S, body, defs)


def teddy_bear():
    """A jointed mohair teddy bear sitting up: round ears, boot-button eyes over a shaved muzzle
    with a stitched nose, arms and legs on their joints with felt pads, worn bald at the tummy,
    an oxblood bow at the neck."""
    mohair = ("#e8c890", "#b08048", "#5a3818")
    defs = ball("m", mohair, 0.32, 0.28) + ball("mz", ("#f4e2c0", "#d8b888", "#9a7848"), 0.35, 0.3)
    defs += ball("pd", ("#f0dcc0", "#cdb090", "#8a6a4a"), 0.4, 0.3) + lit("bw", ("#c0505a", OXBLOOD, OXBLOOD_DEEP))
    edge = 'stroke="#3a2410" stroke-width="0.5" stroke-linejoin="round"'
    body = ""
    for x, a in ((7.6, 30), (24.4, -30)):  # the arms, jointed at the shoulders
        body += ellipse(x, 19.4, 2.9, 5.8, f'fill="url(#m)" {edge} transform="rotate({a} {x} 19.4)"')
    body += ellipse(16, 21.2, 7, 7.6, f'fill="url(#m)" {edge}')  # the body
    body += ellipse(16, 22.4, 3.4, 3.8, 'fill="#d8b888" opacity="0.55"')  # worn bald at the tummy
    for x, a in ((10, 20), (22, -20)):  # the legs, sitting out towards us, with their felt pads
        body += ellipse(x, 27.2, 3.6, 3.4, f'fill="url(#m)" {edge}')
        body += ellipse(x + (0.4 if x < 16 else -0.4), 27.8, 2.2, 2.2, f'fill="url(#pd)" stroke="#6a4a2a" stroke-width="0.35"')
    for x in (10.4, 21.6):  # the ears
        body += circle(x, 5.4, 2.8, f'fill="url(#m)" {edge}') + circle(x, 5.6, 1.5, 'fill="#8a5a2e" opacity="0.7"')
    body += circle(16, 10.6, 6.6, f'fill="url(#m)" {edge}')  # the head
    body += ellipse(16, 13, 3.2, 2.5, 'fill="url(#mz)" stroke="#7a5a34" stroke-width="0.35"')  # the muzzle
    body += path("M14.6,11.8 H17.4 L16,13.2 Z", 'fill="#2a1a10" stroke="#2a1a10" stroke-width="0.4" stroke-linejoin="round"')  # the stitched nose
    body += path("M16,13.2 V14.2 M14.8,14.8 Q16,14.4 17.2,14.8", 'fill="none" stroke="#2a1a10" stroke-width="0.4" stroke-linecap="round"')
    for x in (13.4, 18.6):
        body += circle(x, 9.4, 0.9, 'fill="#140c08"') + circle(x - 0.3, 9.1, 0.3, 'fill="#ffffff" opacity="0.8"')
    body += shine("M11,7.6 C11.8,5.8 13.4,4.6 15,4.4", 0.6, 0.5)
    bow = "M16,17.6 L11.8,15.6 C10.8,15.4 10.6,19.8 11.8,19.6 Z M16,17.6 L20.2,15.6 C21.2,15.4 21.4,19.8 20.2,19.6 Z"
    body += path(bow, 'fill="url(#bw)" stroke="#2a080c" stroke-width="0.4" stroke-linejoin="round"')
    body += path("M16,17.6 L14.6,21.4 M16,17.6 L17.4,21.4", 'stroke="#6b1a22" stroke-width="1" stroke-linecap="round"')
    body += circle(16, 17.6, 1.1, 'fill="#93303a" stroke="#2a080c" stroke-width="0.35"')
    return svg(S, S, body, defs)


# --- lamps and lanterns ---------------------------------------------------------------------


def lamp():
    """A brass oil lamp: its glowing globe under a glass chimney, the flame inside, a
    turned foot."""
    defs = radial("l", [(0, "#fffbe6"), (0.6, "#ffd98a"), (1, "#f0a94a")], cx=0.5, cy=0.45, r=0.55)
    defs += linear("b", [(0, "#8a5a16"), (0.35, "#f2cf6e"), (0.6, "#c99433"), (1, "#6e430d")], x2=1, y2=0)
    defs += linear("c", [(0, "#e9f3f7", 0.5), (0.3, "#ffffff", 0.95), (1, "#cfe0e8", 0.55)], x2=1, y2=0)
    body = path("M14,1.5 H18 L18.6,7 H13.4Z", 'fill="url(#c)" stroke="#9fb4bd" stroke-width="0.4"')
    body += ellipse(16, 12, 8.5, 6.5, 'fill="url(#l)"')
    body += path("M8,12 A8,6 0 0 0 24,12", 'fill="none" stroke="#e0973a" stroke-width="0.8" opacity="0.6"')
    body += path("M15.3,9 Q16,6.8 16.7,9 Q16.4,10.5 16,10.5 Q15.6,10.5 15.3,9Z", 'fill="#ff9c1a"')
    body += rrect(12, 17.5, 8, 2, 0.8, 'fill="url(#b)"')
    body += path("M13,19.5 H19 L18,24 H14Z", 'fill="url(#b)"')
    body += path("M11,26 Q11,24 16,24 Q21,24 21,26 L22,29 H10Z", 'fill="url(#b)"')
    body += rrect(9, 28.5, 14, 2, 1, 'fill="#6e430d"')
    body += ellipse(13, 10, 2, 1.4, 'fill="#ffffff" opacity="0.7"')
    return svg(S, S, body, defs)


def lantern():
    """An iron lantern with its ring handle, a candle flame burning behind its glass panes."""
    defs = radial("l", [(0, "#fff8d8"), (0.6, "#ffc85a"), (1, "#d9822a")], r=0.6)
    defs += linear("m", [(0, "#2a2c30"), (0.5, "#6a6e76"), (1, "#1e2024")], x2=1, y2=0)
    body = path("M12.5,5 Q12.5,1.5 16,1.5 Q19.5,1.5 19.5,5", 'fill="none" stroke="#3a3c40" stroke-width="1.3"')
    body += path("M10,8 L16,4.5 L22,8Z", 'fill="url(#m)"')
    body += rrect(10, 8, 12, 17, 0, 'fill="url(#l)"')
    body += path("M10,8 V25 M22,8 V25 M16,8 V25", 'stroke="#2e3034" stroke-width="1.1"')
    body += path("M15.3,18 Q16,13.5 16.7,18 Q16.4,19.5 16,19.5 Q15.6,19.5 15.3,18Z", 'fill="#ff8a1a"')
    body += rrect(8.5, 24.5, 15, 3.5, 1, 'fill="url(#m)"')
    body += rrect(9, 7, 14, 1.6, 0.6, 'fill="url(#m)"')
    return svg(S, S, body, defs)


def candle():
    """A beeswax candle burning in a brass chamberstick: pale honey wax with a run down its side,
    a bright flame over the black wick, the socket on a round drip pan with its finger ring."""
    defs = across("w", ("#fbeebe", "#e2c078", "#8e6a2c"))
    brass = ("#f0d084", "#a87a32", "#4a3010")  # a shade darker than the wax
    defs += lit("b", brass, x2=0.6, y2=1) + across("s", brass)
    defs += radial("f", [(0, "#ffffff"), (0.3, "#fff0b0"), (0.7, AMBER), (1, "#c8601a", 0.8)], cx=0.5, cy=0.7, r=0.6)
    edge = f'stroke="{BRASS_DEEP}" stroke-width="0.5" stroke-linejoin="round"'
    body = circle(25.6, 26.6, 2.3, f'fill="none" stroke="{BRASS_DEEP}" stroke-width="1.6"')  # the finger ring
    body += circle(25.6, 26.6, 2.3, 'fill="none" stroke="url(#s)" stroke-width="0.9"')
    body += ellipse(16, 27.4, 9.6, 2.9, f'fill="url(#b)" {edge}')  # the drip pan
    body += ellipse(16, 26.9, 7.4, 1.9, 'fill="#8a6426" opacity="0.55"')
    body += path("M12.6,26.6 C12.6,25.4 13.2,24.2 13.6,23.4 H18.4 C18.8,24.2 19.4,25.4 19.4,26.6 C17.6,27.6 14.4,27.6 12.6,26.6 Z", f'fill="url(#s)" {edge}')
    body += rrect(13, 22.6, 6, 1.4, 0.6, f'fill="url(#s)" {edge}')  # the socket's lip
    body += path("M13.3,23 V10 C13.3,9.2 14.8,8.8 16,8.8 C17.2,8.8 18.7,9.2 18.7,10 V23 Z",
                 'fill="url(#w)" stroke="#6a4414" stroke-width="0.45" stroke-linejoin="round"')
    body += path("M18.4,10.2 C19.1,11 19,12.6 18.8,14 C18.6,15.4 19.3,16.2 18.9,17 C18.4,17.6 17.9,16.6 18,15 C18.1,13 17.7,11 18.4,10.2 Z",
                 'fill="#e8bc68" stroke="#7a5018" stroke-width="0.3"')  # a run of wax
    body += ellipse(16, 9.6, 2.4, 0.6, 'fill="#b88438"')  # the pool round the wick
    body += path("M16,9.6 V7.6", 'stroke="#1a0f0a" stroke-width="0.6" stroke-linecap="round"')
    body += path("M16,1.2 C17.6,3.6 18.4,5.4 18.2,6.8 C18,8.2 17,8.8 16,8.8 C15,8.8 14,8.2 13.8,6.8 C13.6,5.4 14.4,3.6 16,1.2 Z",
                 'fill="url(#f)" stroke="#c8601a" stroke-width="0.3" stroke-opacity="0.6"')
    body += shine("M14.3,11 V21.4", 0.7, 0.6)
    return svg(S, S, body, defs)


def magiclamp():
    """A gold oil lamp of the old tales: a long spout, a domed lid, a curled handle, a violet
    wisp at the spout."""
    defs = lit("g", ("#fff0a6", "#e0aa38", "#7a4a0c"), x2=0, y2=1)
    body = path("M3,14 Q8,15 11,18 L13,20 L8,21 Q4,19 3,14Z", 'fill="url(#g)"')
    body += path("M9,17 Q9,12 16,12 Q24,12 24,17 Q24,22 16,23 Q9,22 9,17Z", 'fill="url(#g)"')
    body += path("M24,15 Q30,13 29,18 Q28,21 23,20", 'fill="none" stroke="#b07c1e" stroke-width="1.8"')
    body += path("M13,12 Q16,8 19,12Z", 'fill="url(#g)"')
    body += circle(16, 8.6, 1.2, 'fill="#e0aa38"')
    body += path("M12,23 H20 L21,26 H11Z", 'fill="#a8741a"')
    body += path("M11,15 Q14,13.5 18,13.8", 'fill="none" stroke="#fffbe0" stroke-width="0.8" opacity="0.8"')
    body += path("M2.5,13 Q1,9 3.5,6 Q3,9.5 5,11", 'fill="#c8b8ff" opacity="0.7"')
    return svg(S, S, body, defs)


# --- kitchen, laundry and workshop -----------------------------------------------------------


def knife():
    """A table knife lying flat on the board, seen from above and a little to the side: the
    broad face of the blade catching a long highlight down its middle, its round end, the
    bevel of the edge a darker strip, a steel bolster, a round walnut handle with brass
    rivets, and its shadow straight below it on the board."""
    defs = linear("b", [(0, "#f4f6f8"), (0.45, "#b6bec6"), (1, "#6a737c")], x2=0.3, y2=1)
    defs += round_down("h", OAK)
    steel = 'stroke="#3a4148" stroke-width="0.4" stroke-linejoin="round"'
    blade = "M0,-2.5 H16.2 C19.6,-2.5 21.2,-0.8 20.6,0.9 C19.8,2.4 17.4,2.9 14.4,2.9 C10,2.9 5,2.6 0,2.6 Z"
    handle = "M-12.2,-2.6 Q-14.6,-2.6 -14.6,0 Q-14.6,2.6 -12.2,2.6 H-1.6 V-2.6 Z"
    place = "translate(15.8 16.2) rotate(40) scale(1.08) translate(-2.6 0)"
    soft = 'fill="#000000" stroke="#000000" stroke-width="1.4" stroke-linejoin="round" stroke-opacity="0.4"'
    body = group(f"translate(0.4 2) {place}", path(blade, soft) + path(handle, soft)).replace("<g ", '<g opacity="0.35" ', 1)
    knife = path(blade, f'fill="url(#b)" {steel}')
    knife += path("M0,1.6 C5,1.6 10,1.8 14.4,1.8 C17.4,1.8 19.2,1.3 20.2,0.6", 'fill="none" stroke="#5c656e" stroke-width="0.5" opacity="0.7"')  # the bevel
    knife += path("M1,-0.6 H16.4 C17.8,-0.6 18.8,-0.4 19.4,-0.1", 'fill="none" stroke="#ffffff" stroke-width="0.9" stroke-linecap="round" opacity="0.85"')
    knife += path(handle, f'fill="url(#h)" stroke="#24140a" stroke-width="0.45" stroke-linejoin="round"')
    knife += shine("M-12.6,-1.4 H-2.4", 0.6, 0.45)
    knife += "".join(circle(x, 0.3, 0.6, f'fill="{BRASS_LIGHT}" stroke="{BRASS_DEEP}" stroke-width="0.25"') for x in (-10.8, -7, -3.4))
    knife += rrect(-1.8, -2.8, 2.2, 5.6, 0.7, f'fill="url(#b)" {steel}')  # the bolster
    return svg(S, S, body + group(place, knife), defs)


def spoon():
    """A silver tablespoon laid corner to corner, its bowl to the upper left: the hollow of the
    bowl dark at its near rim and bright at its far, a slim neck, a handle widening to a rounded end."""
    silver = ("#ffffff", "#c9ced3", "#5a6268")
    defs = lit("o", silver, x2=0.3, y2=1)
    defs += radial("i", [(0, "#ffffff"), (0.35, "#dfe3e6"), (0.8, "#8a9298"), (1, "#5a6268")], cx=0.55, cy=0.75, r=0.75)
    defs += linear("h", [(0, "#7a8288"), (0.45, "#f6f8f9"), (0.6, "#c9ced3"), (1, "#5a6268")], x2=1, y2=0)
    edge = 'stroke="#3e454b" stroke-width="0.5" stroke-linejoin="round"'
    widths = [(7.6, 1.6), (9.6, 0.75), (13, 0.85), (20, 1.25), (27, 1.8), (31, 2.3), (33.2, 1.9), (34.2, 0)]  # (y, half width)
    right = [(16 + w, y) for y, w in widths]
    handle = smooth_closed(right + [(32 - x, y) for x, y in right[::-1][1:-1]], 1 / 7)
    s = path(handle, f'fill="url(#h)" {edge}')
    s += ellipse(16, 2.2, 4.9, 7, f'fill="url(#o)" {edge}')  # the bowl's rim
    s += ellipse(16, 2.4, 4, 6.1, 'fill="url(#i)"')  # its hollow
    s += ellipse(16.9, 4.6, 1.1, 2.2, 'fill="#ffffff" opacity="0.8"')  # the light caught in the hollow
    s += shine("M12.3,-0.8 C12.6,-3.2 14,-4.4 15.6,-4.6", 0.6, 0.8)
    return svg(S, S, group("rotate(-45 16 16) translate(0 1.4)", s), defs)


def candy():
    """A boiled-sweet lollipop: a glossy disc swirled in cherry red and cream on a wooden stick."""
    cx, cy, r = 12.4, 12.4, 10
    defs = across("w", ASH)
    defs += radial("c", [(0, "#fff8ea"), (0.7, "#f2e2c4"), (1, "#d8c29a")], cx=0.4, cy=0.35, r=0.7)
    defs += radial("g", [(0, "#ffffff", 0), (0.6, "#000000", 0), (1, "#3a0a10", 0.45)], cx=0.38, cy=0.34, r=0.72)
    body = path(f"M{fmt(cx + 1)},{fmt(cy + 1)} L29.8,29.8", 'stroke="#6a4420" stroke-width="3.2" stroke-linecap="round"')
    body += path(f"M{fmt(cx + 1)},{fmt(cy + 1)} L29.8,29.8", 'stroke="url(#w)" stroke-width="2.4" stroke-linecap="round"')
    body += circle(cx, cy, r, 'fill="url(#c)"')
    spiral = []
    for k in range(0, 121):  # an even spiral out from the middle, 2.5 turns to the rim
        t = k / 120
        a = t * 2.5 * 2 * math.pi
        spiral.append(polar(cx, cy, 0.4 + t * (r - 1.7), math.degrees(a) - 120))
    d = "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in spiral)
    body += path(d, 'fill="none" stroke="#b8283a" stroke-width="2.1" stroke-linecap="round" stroke-linejoin="round"')
    body += circle(cx, cy, r, 'fill="url(#g)" stroke="#7a2a2a" stroke-width="0.5"')  # the disc's round shade
    body += ellipse(cx - 4, cy - 4.6, 3.4, 1.6, 'fill="#ffffff" opacity="0.7" transform="rotate(-40 8.6 8)"')
    body += circle(cx + 5.4, cy + 3.6, 0.8, 'fill="#ffffff" opacity="0.5"')
    return svg(S, S, body, defs)


# Wrapper papers (light, mid, dark) and the outline tone each is drawn in.
SWEET_PAPERS = {
    "gilt": (GILT, "#6a420c"),
    "red": (("#d8707a", "#93303a", "#3e0c12"), "#3a0a0e"),
    "clear": (("#fff6e0", "#e8cfa0", "#a07848"), "#5a3a1a"),
}


def wrapped_sweet(id_, cx, cy, angle, paper):
    """One toffee in its paper, lying along `angle`: the block in the middle, the paper twisted
    tight either side of it and fanned out in crinkled ends."""
    colours, edge = SWEET_PAPERS[paper]
    defs = lit(id_ + "p", colours, x2=0.4, y2=1) + lit(id_ + "f", colours, x2=0.2, y2=1, mid_at=0.5)
    defs += lit(id_ + "t", ("#c98a4a", "#7a3e14", "#3a1804"), x2=0.3, y2=1)
    line = f'stroke="{edge}" stroke-width="0.45" stroke-linejoin="round"'
    body = ""
    for side in (-1, 1):  # the twisted ends: a narrow neck, then a crinkled fan
        tips = [(side * 10.6, -4.2), (side * 9.6, -2.2), (side * 10.8, -0.4), (side * 9.8, 1.4), (side * 10.6, 3.8)]
        d = f"M{fmt(side * 5)},-1.6 L{fmt(side * 6.4)},-0.9 " + " ".join(
            f"L{fmt(x)},{fmt(y)}" for x, y in tips) + f" L{fmt(side * 6.4)},0.9 L{fmt(side * 5)},1.6 Z"
        body += path(d, f'fill="url(#{id_}f)" {line}')
        for y in (-2.6, 0.4, 2.6):  # the pleats running out from the twist
            body += path(f"M{fmt(side * 6.6)},{fmt(y * 0.2)} L{fmt(side * 9.8)},{fmt(y)}",
                         f'fill="none" stroke="{edge}" stroke-width="0.3" opacity="0.55"')
        body += rrect(side * 6.6 - 0.7, -1.05, 1.4, 2.1, 0.5, f'fill="url(#{id_}p)" {line}')  # the twist
    if paper == "clear":  # the toffee shows through cellophane
        body += rrect(-5.6, -3.6, 11.2, 7.2, 2.6, f'fill="url(#{id_}t)" {line}')
        body += rrect(-5.6, -3.6, 11.2, 7.2, 2.6, 'fill="#fff6e0" opacity="0.18"')
    else:
        body += rrect(-5.6, -3.6, 11.2, 7.2, 2.6, f'fill="url(#{id_}p)" {line}')
        body += path("M-3.2,-3.4 L-2.6,3.4 M1.6,-3.5 L2.4,3.5", f'stroke="{edge}" stroke-width="0.3" opacity="0.4"')
    body += shine("M-4,-2.4 Q-1,-3.1 3.2,-2.6", 0.7, 0.75)
    body += ellipse(-2.6, -1.4, 1.3, 0.5, 'fill="#ffffff" opacity="0.7"')
    return defs, group(f"translate({fmt(cx)} {fmt(cy)}) rotate({fmt(angle)}) scale(1.1)", body)


def toffee():
    """Three toffees in their papers, a gilt one, an oxblood one and one in cellophane, lying
    heaped: each a block with its paper twisted into crinkled ends."""
    defs, body = "", ""
    for id_, cx, cy, angle, paper in (("a", 13.2, 9.8, -22, "red"), ("b", 18.8, 16, 16, "clear"),
                                      ("c", 14.6, 24.8, -6, "gilt")):
        d, b = wrapped_sweet(id_, cx, cy, angle, paper)
        defs, body = defs + d, body + b
    return svg(S, S, body, defs)


def donut():
    """A sugared ring doughnut seen from above and in front: golden-brown, rounded from its hole to
    its rim, rolled in sugar that glints, the paler band of its frying round its side."""
    # the ring rounds up from its hole and down to its rim; the room's light falls from the upper left
    defs = radial("t", [(0.16, "#9a5e26"), (0.27, "#f2c47c"), (0.37, "#dca058"), (0.5, "#8e5622")])
    defs += lit("l", ("#fff4d4", "#fff4d4", "#3a1c06"), x2=0.8, y2=1, mid_at=0.5)
    defs += linear("s", [(0, "#c48a48"), (0.5, "#f0d8a8"), (0.62, "#b07838"), (1, "#5e3612")])
    defs += linear("h", [(0, "#5e3612"), (1, "#b07838")])
    edge = 'stroke="#4a2a10" stroke-width="0.5" fill-rule="evenodd"'
    cx, cy, rx, ry = 16, 14.6, 13.4, 10.6
    body = path(ellipse_d(cx, cy + 3.4, rx, ry) + " " + ellipse_d(cx, cy + 1.6, 4.2, 3), f'fill="url(#s)" {edge}')  # the side
    body += path(ellipse_d(cx, cy, rx, ry) + " " + ellipse_d(cx, cy, 4.4, 3.2), f'fill="url(#t)" {edge}')  # the top
    body += path(ellipse_d(cx, cy, rx, ry) + " " + ellipse_d(cx, cy, 4.4, 3.2), 'fill="url(#l)" fill-rule="evenodd" opacity="0.22"')
    body += path(f"M{fmt(cx - 4.4)},{fmt(cy)} A4.4,3.2 0 0 1 {fmt(cx + 4.4)},{fmt(cy)} A4.4,2 0 0 0 {fmt(cx - 4.4)},{fmt(cy)} Z",
                 'fill="url(#h)"')  # the far wall of the hole
    for k in range(90):  # the sugar, scattered over the ring by a fixed hash, the same every run
        a = 360 * ((math.sin(k * 12.9898) * 43758.5453) % 1)
        reach = 0.42 + 0.52 * ((math.sin(k * 78.233) * 43758.5453) % 1)
        x, y = cx + rx * reach * math.cos(math.radians(a)), cy + ry * reach * math.sin(math.radians(a))
        body += circle(x, y, 0.28 if k % 4 else 0.42, f'fill="#fffaf0" opacity="{0.9 if k % 3 else 0.6}"')
    body += shine(f"M{fmt(cx - 11.6)},{fmt(cy - 2.4)} C{fmt(cx - 10.4)},{fmt(cy - 7.4)} {fmt(cx - 5)},{fmt(cy - 9.6)} {fmt(cx + 0.6)},{fmt(cy - 9.8)}", 0.8, 0.55)
    return svg(S, S, body, defs)


def cupcake():
    """A fairy cake in a fluted paper case: a glossy dome of chocolate icing running over the
    sponge's edge in drips, a glacé cherry on top."""
    defs = lit("c", ("#fbf4e4", "#e2d0ac", "#8e7a56"), x2=1, y2=0.3)
    defs += ball("i", ("#b88a66", "#6a3e22", "#2a140a"), 0.35, 0.2)  # dark, to stand off pale dressing tables
    defs += ball("r", ("#ffb0a8", "#a8202a", "#3e0608"), 0.32, 0.28)
    defs += lit("s", ("#f2c880", "#c88a40", "#7a4a18"))
    edge = 'stroke="#6e5a3c" stroke-width="0.5" stroke-linejoin="round"'
    body = path("M6,18.6 H26 L22.8,30 Q16,31 9.2,30 Z", f'fill="url(#c)" {edge}')  # the case
    pleats = ""
    for k in range(9):  # every other flute in shade
        t0, t1 = k / 9, (k + 0.5) / 9
        top0, top1 = 6 + 20 * t0, 6 + 20 * t1
        foot0, foot1 = 9.2 + 13.6 * t0, 9.2 + 13.6 * t1
        pleats += f"M{fmt(top0)},18.6 L{fmt(top1)},18.6 L{fmt(foot1)},30.2 L{fmt(foot0)},30.2 Z "
    body += path(pleats, 'fill="#6e5a3c" opacity="0.18"')
    body += ellipse(16, 18.8, 10.4, 2.2, 'fill="url(#s)" stroke="#6a4018" stroke-width="0.45"')  # the sponge at the rim
    drips = "M5.6,17.4 C5.4,11 10,7.2 16,7.2 C22,7.2 26.6,11 26.4,17.4 C26.2,18.8 24.8,18.6 24.6,17.8 C24.2,19.8 22.4,20.2 22,18.6 "
    drips += "C21,19.2 19.8,19.2 19.4,18.4 C18.8,21 16.4,21 16.2,18.8 C15,19.4 13.4,19.4 13,18.6 C12.4,20.2 10.2,20 10,18.4 "
    drips += "C9,19 7.6,18.8 7.4,18 C6.6,18.6 5.7,18.4 5.6,17.4 Z"
    body += path(drips, 'fill="url(#i)" stroke="#1e0e06" stroke-width="0.5" stroke-linejoin="round"')
    body += shine("M8.6,13.4 C9.6,10.6 12,9 15,8.6", 0.9, 0.55)
    body += path("M16.6,5 C17,3.2 18.2,1.8 20,1.4", 'fill="none" stroke="#5e3b25" stroke-width="0.6" stroke-linecap="round"')  # the cherry's stalk
    body += circle(16, 6.6, 2.6, 'fill="url(#r)" stroke="#3e0608" stroke-width="0.4"')
    body += circle(15.1, 5.7, 0.7, 'fill="#ffffff" opacity="0.7"')
    return svg(S, S, body, defs)


def cake():
    """A Victoria sponge on a china cake stand, seen a little from above: two golden sponges
    sandwiching jam and cream under a dusting of sugar, one slice cut away to show the layers."""
    defs = across("s", ("#ecc070", "#c08238", "#6e4216")) + lit("t", ("#fffaf0", "#f2e6cc", "#c8b48a"))
    defs += across("c", ("#ffffff", "#e8e0d0", "#9c9282")) + linear("w", [(0, "#fae8b0"), (1, "#dcb46c")])
    edge = 'stroke="#5e3c1a" stroke-width="0.5" stroke-linejoin="round"'
    china = 'stroke="#6e6454" stroke-width="0.5" stroke-linejoin="round"'
    cx, top, rx, ry, h = 16, 7.6, 12.6, 3.8, 13
    arc = f"A{fmt(rx)},{fmt(ry)} 0 0"

    def pt(p):
        return f"{fmt(p[0])},{fmt(p[1])}"

    def rim(deg, drop=0):  # a point round the cake's edge, `drop` below its top
        return pt((cx + rx * math.cos(math.radians(deg)), top + drop + ry * math.sin(math.radians(deg))))

    def down(p, d):
        return pt((p[0], p[1] + d))

    foot = "M11.4,30.4 C11.4,28.4 14,27.6 14.4,25.6 H17.6 C18,27.6 20.6,28.4 20.6,30.4 Z"
    body = path(foot, f'fill="url(#c)" {china}')  # the stand's foot
    body += ellipse(cx, 24.2, 15, 3.6, f'fill="url(#c)" {china}')  # its plate
    body += ellipse(cx, 23.8, 12.6, 2.6, 'fill="none" stroke="#a49a88" stroke-width="0.45" opacity="0.8"')
    a0, a1 = 22, 82  # the cut slice, between these angles round the front right
    side = "".join(f"M{rim(s)} {arc} 1 {rim(e)} L{rim(e, h)} {arc} 0 {rim(s, h)} Z " for s, e in ((0, a0), (a1, 180)))
    body += path(side, f'fill="url(#s)" {edge}')
    centre = (cx, top)
    p0, p1 = [(cx + rx * math.cos(math.radians(a)), top + ry * math.sin(math.radians(a))) for a in (a0, a1)]
    for a, b in ((p0, centre), (centre, p1)):  # the two cut faces, the far one first
        body += path(f"M{pt(a)} L{pt(b)} L{down(b, h)} L{down(a, h)} Z", f'fill="url(#w)" {edge}')
        for d0, d1, colour in ((5.6, 7, "#fbf4e4"), (7, 8.2, "#a82632")):  # the cream, then the jam
            body += path(f"M{down(a, d0)} L{down(b, d0)} L{down(b, d1)} L{down(a, d1)} Z", f'fill="{colour}"')
    for a in (p0, p1):
        body += path(f"M{pt(centre)} L{pt(a)} M{pt(centre)} V{fmt(top + h)} M{pt(a)} v{fmt(h)}", f'fill="none" {edge}')
    body += path(f"M{pt(p0)} A{fmt(rx)},{fmt(ry)} 0 1 0 {pt(p1)} L{pt(centre)} Z", f'fill="url(#t)" {edge}')  # the sugared top
    for k in range(40):  # the sugar's sparkle, scattered by a fixed hash
        u, v = (math.sin(k * 12.9898) * 43758.5453) % 1, (math.sin(k * 78.233) * 43758.5453) % 1
        a = 90 + 260 * u
        x, y = cx + rx * 0.9 * v * math.cos(math.radians(a)), top + ry * 0.9 * v * math.sin(math.radians(a))
        body += circle(x, y, 0.3, 'fill="#ffffff" opacity="0.9"')
    filling = f"M{rim(0, 6.3)} {arc} 1 {rim(a0, 6.3)} M{rim(a1, 6.3)} {arc} 1 {rim(180, 6.3)}"
    body += path(filling, 'fill="none" stroke="#fbf4e4" stroke-width="1" opacity="0.9"')  # the cream showing between the sponges
    body += shine(f"M{rim(172, 2)} V{fmt(top + h - 1.4)}", 0.8, 0.5)
    return svg(S, S, body, defs)


def ice_coupe():
    """A glass coupe of ice cream on its stem: a scoop of vanilla and one of strawberry in the
    shallow bowl, a fan wafer stuck in behind them, the glass bright along its lit rim."""
    defs = ball("v", ("#fffaf0", "#eedfc0", "#a89068"), 0.32, 0.28) + ball("p", ("#f6d6d0", "#d08a88", "#7a3c40"), 0.32, 0.28)
    defs += lit("w", ("#f4d49a", "#cf9a52", "#7e5422")) + across("g", ("#ffffff", "#c9d4d6", "#6e8086"))
    edge = 'stroke="#5a4a3a" stroke-width="0.45" stroke-linejoin="round"'
    glass = 'stroke="#3e4e54" stroke-width="0.45" stroke-linejoin="round"'
    wafer = "M17.4,12 L24.6,2.6 C26.8,3.4 28.8,5.2 29.6,7.4 L20.4,14 Z"  # a fan wafer, ribbed
    body = path(wafer, f'fill="url(#w)" {edge}')
    body += path("M19,12.4 L26.2,3.4 M20.4,13.2 L28.2,5.2 M18.6,9.4 L28.8,8.6 M21.6,6.6 L29.4,7.2", 'stroke="#8a5e2a" stroke-width="0.35" opacity="0.7"')
    body += circle(21.2, 12.8, 6.2, f'fill="url(#p)" {edge}')  # strawberry, behind
    body += circle(11.6, 13.6, 6.6, f'fill="url(#v)" {edge}')  # vanilla, in front
    body += path("M15.6,17.6 C17.4,16.6 19.6,16.8 21.4,17.8", 'fill="none" stroke="#7a3c40" stroke-width="0.4" opacity="0.6"')
    for x, y in ((9.2, 10.6), (19.4, 9.8)):
        body += ellipse(x, y, 1.5, 0.9, f'fill="#ffffff" opacity="0.7" transform="rotate(-35 {fmt(x)} {fmt(y)})"')
    bowl = "M3.6,17.4 H28.4 C28,21.4 22.6,23.8 17.6,24.2 H14.4 C9.4,23.8 4,21.4 3.6,17.4 Z"
    body += path(bowl, f'fill="url(#g)" {glass}')
    body += path("M14.8,24 C15,26 15.2,27.4 14.6,28.4 H17.4 C16.8,27.4 17,26 17.2,24 Z", f'fill="url(#g)" {glass}')  # the stem
    body += path("M8.6,30.2 C9.8,28.4 12.6,27.8 16,27.8 C19.4,27.8 22.2,28.4 23.4,30.2 C20,31.2 12,31.2 8.6,30.2 Z", f'fill="url(#g)" {glass}')  # the foot
    body += ellipse(16, 17.4, 12.4, 1.2, 'fill="#eef4f4" stroke="#3e4e54" stroke-width="0.4"')  # the rim
    body += shine("M5.6,18.8 C6.6,20.8 9,22.2 12,22.8", 0.8, 0.8)
    body += shine("M10.6,29.4 C12,28.8 13.6,28.6 15,28.6", 0.5, 0.7)
    return svg(S, S, group("translate(16 31) scale(1.06) translate(-16 -31)", body), defs)


def wafer_cornet():
    """A long wafer cornet, point down, its waffle pressed in a diamond grid and shaded round,
    a rolled rim, a small scoop of strawberry ice cream on top and a drip running down."""
    top, tip = 12.6, (16, 31.4)
    cone = f"M8.6,{fmt(top)} H23.4 L{fmt(tip[0] + 0.7)},{fmt(tip[1])} H{fmt(tip[0] - 0.7)} Z"
    defs = across("c", ("#f2cf8e", "#c8904a", "#6e4418")) + ball("v", ("#fbe2dc", "#d8948e", "#84443e"), 0.32, 0.3)
    defs += across("r", ("#f6d8a0", "#d49e58", "#7a4c1c"))
    defs += f'<clipPath id="k"><path d="{cone}"/></clipPath>\n'
    edge = 'stroke="#5a3a16" stroke-width="0.5" stroke-linejoin="round"'
    body = path(cone, f'fill="url(#c)" {edge}')
    grid = ""
    for k in range(-7, 9):  # the waffle: two sets of pressed lines crossing
        x = 3 + k * 2.6
        grid += f"M{fmt(x)},{fmt(top)} L{fmt(x + 19)},{fmt(top + 19)} M{fmt(x + 19)},{fmt(top)} L{fmt(x)},{fmt(top + 19)} "
    body += path(grid, 'fill="none" stroke="#7a4e1e" stroke-width="0.55" clip-path="url(#k)" opacity="0.85"')
    body += path(grid, 'fill="none" stroke="#f8dca6" stroke-width="0.3" clip-path="url(#k)" opacity="0.5" transform="translate(0.35 0.35)"')
    body += rrect(8, top - 0.6, 16, 2.6, 1.2, f'fill="url(#r)" {edge}')  # the rolled rim
    scoop = ("M9.4,12.4 C8.4,9.6 9.4,5.4 12.4,3.8 C14.8,2.6 18.4,2.8 20.4,4.6 C22.8,6.6 23.2,10 22.4,12.2 "
             "C21.8,13.4 20.6,13.4 20.2,12.6 C19.6,14 18,14 17.6,12.8 C16.8,13.8 15.2,13.8 14.8,12.8 "
             "C14,13.6 12.4,13.6 12.2,12.6 C11.4,13.4 9.8,13.4 9.4,12.4 Z")
    ice = path(scoop, 'fill="url(#v)" stroke="#6a2e2a" stroke-width="0.5" stroke-linejoin="round"')
    ice += path("M10.8,11 C13,12 18.4,12.2 21.2,10.8", 'fill="none" stroke="#9a5a54" stroke-width="0.5" opacity="0.6"')  # the scoop's curl
    ice += ellipse(12.8, 6.6, 1.6, 0.9, 'fill="#ffffff" opacity="0.8" transform="rotate(-35 12.8 6.6)"')
    body += group("translate(16 13.2) scale(0.86) translate(-16 -13.2)", ice)  # the scoop, half the cone's height
    # the drip, run over the rim and down the wafer to a bead
    body += path("M18.4,12.6 C18.9,14 18.6,15.6 19,17 C19.2,18 20.6,18 20.6,17 C20.5,15.6 20.2,14 20.6,12.4 Z",
                 'fill="#c8847e" stroke="#7a3a34" stroke-width="0.35" stroke-linejoin="round"')
    body += path("M19.1,13.6 C19.3,14.8 19.2,15.8 19.5,16.8", 'fill="none" stroke="#fbe2dc" stroke-width="0.35" opacity="0.8"')
    body += shine("M10.6,15.6 L15.4,29.4", 0.6, 0.45)
    return svg(S, S, group("translate(16 31.4) scale(1.14) translate(-16 -31.4)", body), defs)


def chocolate_bar():
    """A slab of dark chocolate on the slant, its lower half still in crinkled plain silver foil
    torn open, its bevelled squares bare above, the top row snapped and a square broken off."""
    defs = lit("c", ("#9a6440", "#552e16", "#1e0c04"), mid_at=0.5)
    defs += linear("b", [(0, "#3a1c0a"), (1, "#1a0a02")], x2=1, y2=1)
    defs += lit("f", ("#ffffff", "#bfc4c8", "#5e646a"), x2=1, y2=0.4, mid_at=0.5)
    edge = 'stroke="#1a0a04" stroke-width="0.45" stroke-linejoin="round"'
    w, h, gap = 5.2, 4.4, 0.5  # one square of the slab, and the groove between two
    x0, y0 = 7.6, 5.2
    slab = f"M{fmt(x0)},{fmt(y0 + h + gap)} V{fmt(y0)} H{fmt(x0 + 2 * (w + gap) - 0.2)} L{fmt(x0 + 2 * (w + gap) + 1)},{fmt(y0 + 2.2)} L{fmt(x0 + 3 * w + 3 * gap)},{fmt(y0 + h + gap)} V30 H{fmt(x0)} Z"
    bar = path(slab, f'fill="url(#b)" {edge}')
    for row in range(5):
        for col in range(3):
            if row == 0 and col == 2:  # snapped off
                continue
            x, y = x0 + gap / 2 + col * (w + gap), y0 + gap / 2 + row * (h + gap)
            bar += rrect(x, y, w - 0.1, h - 0.1, 0.4, 'fill="url(#c)"')
            bar += path(f"M{fmt(x + 0.35)},{fmt(y + h - 0.6)} V{fmt(y + 0.35)} H{fmt(x + w - 0.6)}", 'fill="none" stroke="#c08a62" stroke-width="0.45" opacity="0.85"')
            bar += ellipse(x + 1.6, y + 1.2, 1, 0.45, 'fill="#ffffff" opacity="0.2"')
    # the square broken off, lying by the slab's snapped corner, its rough edge showing
    piece = group("rotate(16 22.6 3.4)", rrect(20.2, 1.4, w - 0.2, h - 0.2, 0.4, f'fill="url(#c)" {edge}')
                  + path("M20.6,4.8 V1.8 H24.8", 'fill="none" stroke="#c08a62" stroke-width="0.45" opacity="0.85"'))
    # the foil, torn open along a ragged edge, wrapped round the lower half and over its sides
    foil = (f"M{fmt(x0 - 0.8)},16.6 L9.6,15.4 L11,17 L12.8,15 L14.4,16.6 L16.4,15.2 L18,16.8 L19.8,15.4 "
            f"L21.6,16.6 L23.2,15 L{fmt(x0 + 3 * (w + gap) + 0.8)},16.4 V30.8 H{fmt(x0 - 0.8)} Z")
    bar += path(foil, 'fill="url(#f)" stroke="#3e4448" stroke-width="0.4" stroke-linejoin="round"')
    bar += path("M8.4,18 L11.2,21.2 L9.4,25 M14,17.6 L15.6,22.4 L13.4,28.2 M19.4,17.4 L18.6,21.4 L21.6,26.6 M23.2,19 L21.6,21.4",
                'fill="none" stroke="#ffffff" stroke-width="0.4" stroke-linejoin="round" opacity="0.55"')  # crinkles catching the light
    bar += path("M11.2,21.2 L13.8,23 M15.6,22.4 L18.2,24.6 M9.4,25 L12,27.6 M18.6,21.4 L16.4,19.4",
                'fill="none" stroke="#5e646a" stroke-width="0.4" opacity="0.5"')  # and the folds between them
    bar += shine(f"M{fmt(x0 - 0.3)},17.4 V30", 0.6, 0.7)
    return svg(S, S, group("rotate(24 16 17) translate(0 0.2)", bar + piece), defs)


def icecube():
    """A cube of clear ice seen from above at a corner, bluish: a pale top, a lit left face and a
    shaded right one, every edge bevelled round by melting and catching the light, the far edges
    faint through the ice, a little melt water spread about its foot."""
    defs = lit("t", ("#ffffff", "#e2eff6", "#b8d2e0"), x2=1, y2=0.6)
    defs += linear("l", [(0, "#d4e8f2"), (0.5, "#a8c8da"), (1, "#7aa2ba")], x2=0.3, y2=1)
    defs += linear("r", [(0, "#8cb0c6"), (0.6, "#6a90aa"), (1, "#4a6e88")], x2=0.3, y2=1)
    defs += radial("w", [(0, "#e8f4fa", 0.85), (0.7, "#a8cade", 0.6), (1, "#7aa2ba", 0.35)], cx=0.4, cy=0.4, r=0.6)
    top, left, front, right = (16, 2.6), (3.4, 8.6), (16, 14.6), (28.6, 8.6)
    drop = 13.6  # the cube's height
    low = lambda p: (p[0], p[1] + drop)
    pts = lambda *ps: " ".join(f"{fmt(x)},{fmt(y)}" for x, y in ps)
    body = path("M1.6,26 C1.4,23.4 8,22.6 16,23.2 C24,22.6 30.8,23.6 30.4,26.2 C30.2,29 22,30.4 15.6,30 C8.6,30.2 1.8,28.8 1.6,26 Z",
                'fill="url(#w)" stroke="#5a7e96" stroke-width="0.35" stroke-opacity="0.6"')  # the melt water
    body += ellipse(8, 26.6, 2.2, 0.6, 'fill="#ffffff" opacity="0.6"')
    outline = (top, right, low(right), low(front), low(left), left)
    body += f'<polygon points="{pts(*outline)}" fill="#4a6e88" stroke="#3a5a70" stroke-width="2.6" stroke-linejoin="round"/>\n'
    faces = [((left, front, low(front), low(left)), "url(#l)"), ((front, right, low(right), low(front)), "url(#r)"),
             ((top, right, front, left), "url(#t)")]
    for corners, fill in faces:  # each face swelled a little, so its edges and corners round off
        body += f'<polygon points="{pts(*corners)}" fill="{fill}" stroke="{fill}" stroke-width="1.4" stroke-linejoin="round"/>\n'
    back = (16, 2.6 + drop)  # the hidden corner, faint through the ice
    body += path(f"M{pts(back)} L{pts(low(left))} M{pts(back)} L{pts(low(right))} M{pts(back)} L{pts(top)}",
                 'stroke="#ffffff" stroke-width="0.5" opacity="0.35"')
    bevel = 'fill="none" stroke="#ffffff" stroke-linecap="round" stroke-linejoin="round"'
    body += path(f"M{fmt(left[0] + 1.4)},{fmt(left[1] + 0.2)} L{fmt(top[0])},{fmt(top[1] + 0.9)} L{fmt(right[0] - 2.4)},{fmt(right[1] - 0.3)}", bevel + ' stroke-width="0.9" opacity="0.9"')
    body += path(f"M{fmt(left[0] + 1.2)},{fmt(left[1] + 1.2)} L{fmt(front[0])},{fmt(front[1] + 0.2)} L{fmt(right[0] - 1.4)},{fmt(right[1] + 1.2)}", bevel + ' stroke-width="0.7" opacity="0.75"')
    body += path(f"M{fmt(front[0] - 0.6)},{fmt(front[1] + 1.6)} V{fmt(front[1] + drop - 2)}", bevel + ' stroke-width="0.8" opacity="0.7"')
    body += path(f"M{fmt(left[0] + 0.7)},{fmt(left[1] + 1.8)} V{fmt(left[1] + drop - 2.4)}", bevel + ' stroke-width="0.6" opacity="0.6"')
    body += ellipse(10.4, 6.4, 2.6, 0.9, 'fill="#ffffff" opacity="0.85" transform="rotate(-24 10.4 6.4)"')  # the gleam on top
    body += path("M6.6,13 Q8.6,15.4 7.8,19.2", bevel + ' stroke-width="1.2" opacity="0.45"')  # light inside the near face
    for x, y, r in ((10.6, 17.4, 0.55), (12.4, 20.6, 0.4), (20.6, 19.4, 0.45)):  # trapped air
        body += circle(x, y, r, 'fill="none" stroke="#ffffff" stroke-width="0.3" opacity="0.7"')
    body += path("M27.8,20.6 q0.8,1.4 0,2 q-0.8,-0.6 0,-2 Z", 'fill="#d4e8f2" stroke="#5a7e96" stroke-width="0.3"')  # a drip running down
    return svg(S, S, body, defs)


def cooking_pot():
    """A black cast-iron stockpot on three stubby legs: a round belly lit at its upper left, a
    thick lip with two lugs, the wire bail handle arched over, the lid set ajar on the rim."""
    iron = ("#8a8680", "#3c3936", "#131110")
    defs = ball("b", iron, 0.3, 0.25) + lit("l", ("#7c7872", "#34312e", "#141210"), x2=1, y2=0.4)
    defs += linear("in", [(0, "#050404"), (1, "#2a2624")])
    edge = 'stroke="#0c0a08" stroke-width="0.5" stroke-linejoin="round"'
    body = path("M5.4,13.4 C4.6,4.6 8.6,1.6 16,1.6 C23.4,1.6 27.4,4.6 26.6,13.4", 'fill="none" stroke="#0c0a08" stroke-width="1.5" stroke-linecap="round"')
    body += path("M5.4,13.4 C4.6,4.6 8.6,1.6 16,1.6 C23.4,1.6 27.4,4.6 26.6,13.4", 'fill="none" stroke="#6a6660" stroke-width="0.7" stroke-linecap="round"')  # the bail
    body += shine("M6.4,8 C7.4,4.4 10.4,2.8 14,2.4", 0.4, 0.5)
    for x0, x1 in ((8.6, 7.4), (16, 16), (23.4, 24.6)):  # the three legs, tapering to the floor
        body += path(f"M{fmt(x0 - 1.6)},25 L{fmt(x1 - 0.9)},31 H{fmt(x1 + 0.9)} L{fmt(x0 + 1.6)},25 Z", f'fill="url(#l)" {edge}')
    body += path("M4.2,14.2 C3.6,22 8.4,27.6 16,27.6 C23.6,27.6 28.4,22 27.8,14.2 Z", f'fill="url(#b)" {edge}')  # the belly
    body += path("M24.6,17 C24.4,21.8 21.4,25 17.4,25.8", 'fill="none" stroke="#6e6a64" stroke-width="0.6" opacity="0.5"')  # light thrown back from the floor
    body += ellipse(16, 14.2, 12.6, 3, f'fill="url(#l)" {edge}')  # the lip
    body += ellipse(16, 14.2, 11, 2.2, 'fill="url(#in)"')  # the dark inside
    for x in (3.2, 28.8):  # the lugs the bail hangs from
        body += circle(x, 13.6, 1.3, f'fill="url(#l)" {edge}')
    # the lid, lifted at its right and sliding off to the left
    lid = group("rotate(-11 15 12.6) translate(-0.8 -0.4)", ellipse(14.6, 12.6, 11, 2.6, f'fill="url(#l)" {edge}')
                + ellipse(14.6, 12.1, 8, 1.6, 'fill="none" stroke="#5e5a55" stroke-width="0.5"')
                + path("M12.8,11.8 C12.8,9.6 16.4,9.6 16.4,11.8 Z", f'fill="url(#b)" {edge}')  # the knob
                + shine("M5.2,12.2 C6.6,10.8 9.6,10.1 12.4,10", 0.5, 0.5))
    body += lid
    body += shine("M6.4,17.2 C6.8,20.4 8.4,22.8 11,24.2", 0.8, 0.35)
    body += ellipse(9.4, 18.2, 1.6, 0.8, 'fill="#ffffff" opacity="0.35" transform="rotate(55 9.4 18.2)"')
    return svg(S, S, body, defs)


def cookhat():
    """A cook's tall white hat: the puffed crown over a pleated band."""
    defs = radial("c", [(0, "#ffffff"), (0.7, "#e8e8ee"), (1, "#b8b8c6")], cx=0.4, cy=0.3, r=0.8)
    body = path("M8,19 Q2,17 3.5,11 Q5,6 10,7.5 Q11.5,2 16,2.5 Q20.5,2 22,7.5 Q27,6 28.5,11 Q30,17 24,19Z", 'fill="url(#c)"')
    body += path("M8,18.5 H24 V27 Q24,28.5 22.5,28.5 H9.5 Q8,28.5 8,27Z", 'fill="#f2f2f6"')
    body += path("M8,24 H24", 'stroke="#c8c8d4" stroke-width="0.8"')
    body += path("M12,19 V24 M16,19 V24 M20,19 V24", 'stroke="#d4d4de" stroke-width="0.7"')
    body += path("M8,27 H24", 'stroke="#a8a8b8" stroke-width="1"')
    return svg(S, S, body, defs)


def fruitbowl():
    """A white china bowl on its foot, heaped with a red apple, an orange and a green apple."""
    defs = linear("b", [(0, "#e6eef2"), (1, "#8fa2ad")])
    defs += radial("a", [(0, "#ff8a7a"), (1, "#b81e1e")], cx=0.35, cy=0.35, r=0.7)
    defs += radial("o", [(0, "#ffd27a"), (1, "#e07a10")], cx=0.35, cy=0.35, r=0.7)
    body = path("M17,8 Q21,3 25,5 Q22,9 17,8Z", 'fill="#5aa548"')
    body += ellipse(21, 13, 6, 5.5, 'fill="#7fc04e"')
    body += circle(11, 13, 5.5, 'fill="url(#a)"')
    body += circle(16.5, 15.5, 5, 'fill="url(#o)"')
    body += path("M2,16 H30 Q29,25 19,26 H13 Q3,25 2,16Z", 'fill="url(#b)"')
    body += path("M12,26 H20 L21,29 H11Z", 'fill="#9fb0ba"')
    body += path("M4,18 Q6,23 12,24.5", 'fill="none" stroke="#ffffff" stroke-width="0.8" opacity="0.7"')
    return svg(S, S, body, defs)


def iron():
    """A cast-iron flat iron: a long sole tapering to a pointed toe like a boat's bow, the
    body sloping up to its rounded heel, an arched handle over it, lit along its top."""
    defs = lit("i", ("#9aa1aa", "#40454c", "#141619"), mid_at=0.4)
    defs += linear("h", [(0, "#a4abb3"), (0.45, "#4a4f56"), (1, "#16181b")], x2=1, y2=1)
    defs += linear("p", [(0, "#e8ecf0"), (1, "#8a929a")], x2=1, y2=0)
    metal = 'stroke="#08090a" stroke-width="0.5" stroke-linejoin="round"'
    arch = "M9.4,19.4 C10.2,12.4 13.2,8 18.2,8 H22.6 C26.2,8 27.8,10.6 27.8,15.4"
    body = path(arch, 'fill="none" stroke="#08090a" stroke-width="4.2" stroke-linecap="round"')
    body += path(arch, 'fill="none" stroke="url(#h)" stroke-width="3.2" stroke-linecap="round"')
    body += shine("M11,15.4 C12,11.4 14.4,9.2 18.2,9.1 H22.4", 0.6, 0.6)
    body += path("M1,26.4 C5,22.6 10.2,18.2 16.6,16.2 C21.6,14.6 26.4,14.2 28.9,14.9 C30.9,15.5 31.3,18 31.1,21 "
                 "L30.8,26.4 Z", f'fill="url(#i)" {metal}')  # the body, from its toe up to the heel
    body += path("M4.6,24 C9.2,20.8 14.2,18.6 19.6,17.6 C23.4,16.9 26.8,17 29.4,18",
                 'fill="none" stroke="#7c848c" stroke-width="1.1" stroke-linecap="round" opacity="0.8"')  # the top's ridge
    body += path("M0.4,27 L1,26.2 H30.8 Q31.4,26.2 31.4,26.8 V28.2 Q31.4,28.8 30.8,28.8 H8 Z",
                 'fill="url(#p)" stroke="#2a2d31" stroke-width="0.4" stroke-linejoin="round"')  # the sole plate
    body += shine("M2.6,25.2 C7,21.6 11.8,18.6 17.4,16.9 C22,15.6 26,15.3 28.6,15.8", 0.6, 0.7)
    return svg(S, S, body, defs)


def oilcan():
    """A pump oilcan: a squat domed brass body on a broad foot, a thumb pump on its shoulder and
    a long thick spout of dark blued steel rising to the upper right, a bright line along it."""
    defs = radial("b", [(0, "#fff0b8"), (0.25, "#e0b65a"), (0.65, "#a87a2a"), (1, "#4e3208")], cx=0.32, cy=0.3, r=0.8)
    defs += round_down("f", ("#e8c474", "#a47a30", "#4e3208"))
    defs += across("n", BRASS3)
    defs += linear("s", [(0, "#8a96a2"), (0.35, "#4a535e"), (1, "#1e2328")], x2=0.3, y2=1)
    edge = 'stroke="#3e2808" stroke-width="0.5" stroke-linejoin="round"'
    spout = tapered([(12.8, 13), (17, 10.2), (21.6, 7.2), (26, 4.4), (29.6, 2.2)], 3.2, 1.5)
    body = path(spout, 'fill="url(#s)" stroke="#14181c" stroke-width="0.45" stroke-linejoin="round"')
    body += path("M14,11.6 L28.8,1.9", 'stroke="#dfe6ec" stroke-width="0.55" stroke-linecap="round" opacity="0.85"')
    body += ellipse(29.6, 2.2, 0.75, 0.6, 'fill="#14181c"')  # the spout's mouth
    # the thumb pump: a plunger on the left shoulder, its lever and round thumb pad
    body += rrect(5.6, 13.2, 2.6, 6.4, 0.6, f'fill="url(#n)" {edge}')
    body += path("M6.9,13.6 Q5.4,9.8 3.4,9.6", f'fill="none" stroke="#3e2808" stroke-width="1.9" stroke-linecap="round"')
    body += path("M6.9,13.6 Q5.4,9.8 3.4,9.6", f'fill="none" stroke="#d6ae58" stroke-width="1.1" stroke-linecap="round"')
    body += circle(3.3, 9.5, 1.5, f'fill="url(#b)" {edge}')
    # the domed body on its foot, the neck and collar where the spout screws in
    body += path("M2.6,26.4 C2.6,20.4 7.2,17.4 9.8,14.2 H15 C17.6,17.4 22.2,20.4 22.2,26.4 Z", f'fill="url(#b)" {edge}')
    body += rrect(2, 25.6, 20.8, 4.4, 1.6, f'fill="url(#f)" {edge}')
    body += rrect(9.4, 11.2, 6, 3.4, 0.8, f'fill="url(#n)" {edge}')
    body += shine("M5.2,24.4 C5.2,20.8 8.2,18.2 10.4,15.6", 0.8, 0.7)
    body += ellipse(8, 20.6, 1.4, 0.6, 'fill="#ffffff" opacity="0.75" transform="rotate(-50 8 20.6)"')
    body += shine("M3.6,27 H21.2", 0.5, 0.5)
    return svg(S, S, body, defs)


def axe():
    """A woodman's axe: a grey steel head with a bright bevelled bit on a long ash haft."""
    defs = across("w", ASH) + lit("s", ("#c9d0d6", "#858e97", "#454c53"), mid_at=0.5)
    defs += linear("e", [(0, "#ffffff"), (1, "#c3cad0")], x2=1, y2=0)
    steel = 'stroke="#2e3338" stroke-width="0.45" stroke-linejoin="round"'
    haft = "M14.4,8 C14.2,17 14.8,27 14,32.8 Q14,35.2 16.4,35.2 Q18.8,35 18.3,32.4 C17.7,27 17.9,17 17.9,8 Z"
    axe = path(haft, 'fill="url(#w)" stroke="#6a4420" stroke-width="0.45"')
    axe += path("M15.6,10 C15.4,18 15.8,27 15.2,32.6", 'fill="none" stroke="#ffffff" stroke-width="0.5" opacity="0.5"')
    head = "M13.6,3 H19.8 Q21.4,3 21.4,4.6 V8.8 Q21.4,10.4 19.8,10.4 H13.6 C11.4,10.4 8.8,12 5.8,15.4 C3.6,11.4 3.4,4.6 5,0.4 C8,2.4 11,3 13.6,3 Z"
    axe += path(head, f'fill="url(#s)" {steel}')
    axe += path("M5,0.4 C3.4,4.6 3.6,11.4 5.8,15.4 L7.8,13.6 C6.4,10.4 6.4,5.4 7.2,2 Z", f'fill="url(#e)" {steel}')  # the ground bevel
    axe += path("M14.6,3.4 V10", 'stroke="#2e3338" stroke-width="0.4" opacity="0.6"')  # the eye's cheek
    axe += shine("M8.6,3.2 C10.8,3.7 12.6,3.8 19.8,3.8", 0.6, 0.65)
    return svg(S, S, group("translate(18.2 16.8) rotate(-40) scale(0.92) translate(-14.4 -18.4)", axe), defs)


def saw():
    """A carpenter's hand saw: a tapered steel blade with its teeth, a closed walnut handle held
    on by brass screws."""
    defs = lit("b", ("#f2f4f6", "#b4bcc4", "#6e7780"), x2=0.3, y2=1, mid_at=0.5) + lit("h", OAK, mid_at=0.4)
    steel = 'stroke="#3a4148" stroke-width="0.4" stroke-linejoin="round"'
    roots = [(-5 + k * 1.8, 17.4 + k * 0.16) for k in range(15)]  # the toothed edge deepens to the heel
    teeth = " ".join(f"L{fmt(x + 0.9)},{fmt(y + 1.3)} L{fmt(x)},{fmt(y)}" for x, y in reversed(roots))
    saw = path(f"M-5.4,12.4 L24,10.6 L24,21.2 {teeth} Z", f'fill="url(#b)" {steel}')
    saw += shine("M-4.6,13 L23,11.3", 0.6, 0.7)
    grip = ("M22,8.6 C26,7.4 31,8 34.4,10.4 C35.4,11.2 35,12.6 33.8,12.8 L33,19 C35,21 35.6,23.6 34.4,25 "
            "C30.6,25.6 26,24.6 22.4,22.6 Z M26,12.6 C28.4,12 30.2,12.4 31,13.4 L30.4,19.6 C29.2,20.6 27.2,20.4 25.8,19.4 Z")
    saw += path(grip, 'fill="url(#h)" fill-rule="evenodd" stroke="#24140a" stroke-width="0.5" stroke-linejoin="round"')
    saw += shine("M23,9.6 C26.4,8.7 30,9 33.2,10.8", 0.6, 0.5)
    saw += "".join(circle(x, y, 0.95, f'fill="{BRASS_LIGHT}" stroke="{BRASS_DEEP}" stroke-width="0.3"') for x, y in ((24, 12.2), (24.4, 16.2), (24, 20.2)))
    return svg(S, S, group("rotate(38 16 16) translate(16 16) scale(0.84) translate(-14.6 -16.4)", saw), defs)


def shear_half(bow_rx, bow_ry, steel, japan):
    """One half of a pair of shears in its own frame, the pivot at the origin: the blade along +x
    on the upper side, the shank crossing below to its japanned bow at the left."""
    edge = 'stroke="#2e3236" stroke-width="0.45" stroke-linejoin="round"'
    blade = "M-0.8,-3.7 C4.4,-4.2 9.4,-3.3 14.8,-0.7 L15.2,0 C10.4,0.6 5.4,0.9 -0.4,0.9 Z"
    half = path(blade, f'fill="url(#{steel})" {edge}')
    half += path("M0.6,-2.8 C5.4,-3.2 9.6,-2.4 13.6,-0.7", 'fill="none" stroke="#ffffff" stroke-width="0.4" opacity="0.7"')
    cx, cy = -4.8 - bow_rx, 3.2
    shank = (f"M0.8,-0.8 C-1.4,-0.6 -3.2,0.4 {fmt(cx + bow_rx - 0.6)},{fmt(cy - 1.6)} "
             f"L{fmt(cx + bow_rx)},{fmt(cy + 1)} C-2.8,2.6 -1.4,1.8 0.8,1.6 Z")
    ring = ellipse_d(cx, cy, bow_rx, bow_ry) + " " + ellipse_d(cx + 0.2, cy + 0.1, bow_rx - 2.1, bow_ry - 2)
    half += path(shank + " " + ring, f'fill="url(#{japan})" fill-rule="evenodd" stroke="#0c0a08" stroke-width="0.45" stroke-linejoin="round"')
    gloss = (f"M{fmt(cx - bow_rx + 0.7)},{fmt(cy - 0.4)} "
             f"A{fmt(bow_rx - 0.7)},{fmt(bow_ry - 0.7)} 0 0 1 {fmt(cx + 0.4)},{fmt(cy - bow_ry + 0.65)}")
    half += path(gloss, 'fill="none" stroke="#d8cfc0" stroke-width="0.45" stroke-linecap="round" opacity="0.65"')
    return half


def scissors():
    """Dressmaker's shears on the diagonal, open a little: long steel blades crossing at a bright
    screw, black japanned bows, the finger bow larger than the thumb's."""
    # the japanning warm and glossy, the steel bright, so the shears stand off cool dark wainscots
    defs = lit("s", ("#ffffff", "#c4ccd2", "#5e676e"), x2=0, y2=1) + lit("k", ("#a88a6a", "#4a3022", "#1a0e08"), mid_at=0.4)
    defs += ball("p", BRASS3)
    back = group("rotate(2.5) scale(1 -1)", shear_half(6, 5, "s", "k"))
    front = group("rotate(-2.5)", shear_half(4.9, 4.3, "s", "k"))
    screw = circle(0, 0, 1.5, 'fill="url(#p)" stroke="#2e3236" stroke-width="0.4"')
    return svg(S, S, group("translate(16 16) rotate(-40) scale(0.95) translate(1 -0.4)", back + front + screw), defs)


def stadium(length, width, sweep=1):
    """A rounded oblong centred at the origin along x, as path data (sweep 0 winds it the other way)."""
    a, r = length / 2 - width / 2, width / 2
    return (f"M{fmt(-a)},{fmt(-r)} H{fmt(a)} A{fmt(r)},{fmt(r)} 0 0 {sweep} {fmt(a)},{fmt(r)} "
            f"H{fmt(-a)} A{fmt(r)},{fmt(r)} 0 0 {sweep} {fmt(-a)},{fmt(-r)} Z")


def chain_link(x, y, angle, face_on, grad):
    """One oval iron link centred at (x, y) along `angle`: open to us, or turned edge-on."""
    length, width, bar = 11.6, 7.6 if face_on else 3.4, 2.3
    ring = stadium(length, width) + " " + stadium(length - 2 * bar, max(width - 2 * bar, 0.5), 0)
    link = path(ring, f'fill="url(#{grad})" fill-rule="evenodd" stroke="#1c1f22" stroke-width="0.5" stroke-linejoin="round"')
    sheen = f"M{fmt(-length / 2 + width / 2)},{fmt(-width / 2 + 0.6)} H{fmt(length / 2 - width / 2 - 0.4)}"
    link += path(sheen, 'fill="none" stroke="#f0e6da" stroke-width="0.65" stroke-linecap="round" opacity="0.8"')  # keeps it legible on dark wood
    return group(f"translate({fmt(x)} {fmt(y)}) rotate({fmt(angle)})", link)


def chain():
    """A short length of heavy iron chain hung in a loop, its oval links alternately open to us
    and turned edge-on, each passing through the next."""
    iron = ("#8a7c70", "#342c28", "#100d0c")  # blackened wrought iron, warm with old rust, so it stands off grey stone
    defs = lit("f", iron, x2=0.3, y2=1, mid_at=0.3) + linear("e", [(0, "#4a3e36"), (0.3, "#9a8a7c"), (0.55, "#342c28"), (1, "#100d0c")])
    loop = [polar(16, 10.2, 1, a) for a in range(190, -11, -1)]  # a unit circle, stretched below
    loop = [(16 + (x - 16) * 10.6, 10.2 + (y - 10.2) * 15.6) for x, y in loop]
    run = [0.0]
    for (x0, y0), (x1, y1) in zip(loop, loop[1:]):
        run.append(run[-1] + math.hypot(x1 - x0, y1 - y0))
    count = 7
    links = []
    for k in range(count):  # evenly along the loop, each link along its tangent
        i = min(range(len(run)), key=lambda j: abs(run[j] - run[-1] * k / (count - 1)))
        (x0, y0), (x1, y1) = loop[max(i - 2, 0)], loop[min(i + 2, len(loop) - 1)]
        links.append((*loop[i], math.degrees(math.atan2(y1 - y0, x1 - x0)), k % 2 == 0))
    body = "".join(chain_link(x, y, a, True, "f") for x, y, a, face in links if face)
    body += "".join(chain_link(x, y, a, False, "e") for x, y, a, face in links if not face)  # edge-on, through the open ones
    return svg(S, S, body, defs)


STRAW = ("#f0d48a", "#c49a48", "#6a4818")


def broom():
    """A housemaid's besom laid on the slant: a long turned ash handle, the bundle of straw
    bound to it with two cord bands, flaring to a ragged foot."""
    defs = across("h", HONEY) + across("s", STRAW) + across("k", ("#b08058", "#7a4a26", "#3e2412"))
    line = 'stroke="#4a3010" stroke-width="0.5" stroke-linejoin="round"'
    body = rrect(14.6, 0.6, 2.8, 20, 1.4, f'fill="url(#h)" {line}')
    head = "M13.6,18.4 L18.4,18.4 C19.4,22 21.6,26 23.2,30.4 L21.4,31 L19.6,30.3 L17.8,31.2 L16,30.4 L14.2,31.2 L12.4,30.3 L10.6,31 L8.8,30.4 C10.4,26 12.6,22 13.6,18.4 Z"
    body += path(head, f'fill="url(#s)" {line}')
    straws = " ".join(f"M{fmt(16 + k * 0.55)},{fmt(21.6)} L{fmt(16 + k * 1.55)},{fmt(30.2)}" for k in range(-4, 5))
    body += path(straws, 'stroke="#7a5420" stroke-width="0.35" opacity="0.7" stroke-linecap="round"')
    for y in (18.6, 21.2):  # the cord bands round the neck of the bundle
        body += rrect(13.2, y, 5.6, 1.5, 0.6, f'fill="url(#k)" stroke="#2e1a0a" stroke-width="0.35"')
    body += shine("M15.5,2 V17.6", 0.5, 0.55)
    body += shine("M13.6,23 Q12.6,26 11.4,29", 0.6, 0.4)
    return svg(S, S, group("translate(1 -0.8) rotate(38 16 16)", body), defs)


def wrench():
    """A steel adjustable spanner on the slant: the fixed jaw on the end of the bar, the sliding
    jaw below it set by its knurled screw, a plain steel handle with a hanging hole."""
    defs = round_down("s", STEEL) + lit("j", STEEL) + round_down("k", ("#d8dde2", "#7a848c", "#2e343a"))
    edge = 'stroke="#262c32" stroke-width="0.45" stroke-linejoin="round"'
    # drawn upright, the jaws at the top, then turned onto the slant
    body = path("M14.4,16 H18 L18.4,30 Q16.2,31.6 14,30 Z", f'fill="url(#s)" {edge}')  # the handle
    body += path(ellipse_d(16, 28, 0.8, 0.8), 'fill="#2a2018"')  # the hanging hole
    body += path("M14.8,1.4 H17.6 V14 H14.8 Z", f'fill="url(#s)" {edge}')  # the bar
    body += path("M8.6,1.4 H17.6 V5.4 H10.4 Q8.6,5.4 8.6,3.6 Z", f'fill="url(#j)" {edge}')  # the fixed jaw
    body += path("M8.6,8.6 H18.2 V12 H10.4 Q8.6,12 8.6,10.4 Z", f'fill="url(#j)" {edge}')  # the sliding jaw
    body += rrect(13.8, 12.4, 5, 4.4, 0.9, f'fill="url(#k)" {edge}')  # the knurled screw
    body += path("M14,13.3 H18.6 M14,14.2 H18.6 M14,15.1 H18.6 M14,16 H18.6", 'stroke="#262c32" stroke-width="0.3"')
    body += shine("M15.2,17.4 V27", 0.5, 0.7) + shine("M9.4,2.1 H17", 0.5, 0.8) + shine("M9.4,9.3 H17.4", 0.4, 0.6)
    return svg(S, S, group("translate(-1.2 1.2) rotate(40 16 16) translate(16 16) scale(1.07) translate(-14.6 -15.6)", body), defs)


# --- cushions, busts and easels ------------------------------------------------------------


def pillow():
    """An oxblood silk cushion, buttoned at its heart, edged with gold braid and tassels."""
    defs = radial("s", [(0, "#e8a0a8"), (0.55, "#b2404f"), (1, "#6d1a28")], cx=0.4, cy=0.35, r=0.75)
    gold = 'fill="#f2c46d"'
    body = path("M3,6 Q9,8.5 16,7 Q23,5.5 29,6 Q27,16 29,26 Q23,24 16,25.5 Q9,27 3,26 Q5.5,16 3,6Z", 'fill="url(#s)"')
    body += path("M6.5,9.5 Q16,11 25.5,9.5 Q24,16 25.5,22.5 Q16,21 6.5,22.5 Q8,16 6.5,9.5Z", 'fill="none" stroke="#f2c46d" stroke-width="0.9" stroke-dasharray="1.6 1"')
    body += circle(16, 16, 1.6, gold)
    body += path("M16,16 L11,12 M16,16 L21,12 M16,16 L11,20 M16,16 L21,20", 'stroke="#5b1420" stroke-width="0.5" opacity="0.6"')
    for y in (6, 26):
        for x in (3, 29):
            body += circle(x, y, 1.4, gold)
    body += ellipse(10, 10.5, 3.5, 1.3, 'fill="#ffffff" opacity="0.25"')
    return svg(S, S, body, defs)


def statue():
    """A small marble bust on a turned socle: the head turned to the left in profile, a straight
    nose and carved curls, the chest cut off in a rounded line, a fold of drapery over one
    shoulder; the socle in darker veined stone."""
    defs = span("m", [(0, "#ffffff"), (0.5, "#dcd6cb"), (1, "#8c857a")], 6, 3, 24, 26)
    defs += span("h", [(0, "#ece6da"), (0.55, "#b9b1a3"), (1, "#6e675c")], 12, 2, 24, 16)
    defs += across("s", ("#b4aca0", "#7a7266", "#3e3a34"))
    edge = 'stroke="#4e4840" stroke-width="0.5" stroke-linejoin="round"'
    # The socle: a square cap, a turned waist, a broad foot.
    body = path("M12.4,26.4 H19.6 Q18,27.6 18.2,28.6 H13.8 Q14,27.6 12.4,26.4Z", f'fill="url(#s)" {edge}')
    body += rrect(9.6, 28.4, 12.8, 2.8, 0.6, f'fill="url(#s)" {edge}')
    body += rrect(11.2, 25, 9.6, 1.6, 0.4, f'fill="url(#s)" {edge}')
    body += shine("M10.4,29.2 H21.2", 0.4, 0.35)
    # The chest and shoulders, cut off in the rounded classical line above the socle.
    body += path("M13,16.4 Q9.4,17.6 6.6,18.8 Q4.6,19.8 4.8,22 Q8,25.4 16,25.6 Q24,25.4 27.2,22 "
                 "Q27.4,19.8 25.4,18.8 Q22.6,17.6 19.4,16.4Z", f'fill="url(#m)" {edge}')
    body += path("M7.4,19 Q13,21.6 15.2,25.4 M9.4,18.4 Q14.4,20.4 17.6,25.4", 'fill="none" stroke="#9a9388" stroke-width="0.45" opacity="0.8"')  # the drapery's folds
    # The neck and the head in profile, facing left.
    head = ("M13,17 L12.8,14.8 Q11.4,14.6 11.2,13.8 L11,12.8 Q10.4,12.6 10.8,12 L10.4,11.6 "
            "Q9.2,11.2 9.8,10.4 L11,7.8 Q11,4 15.4,3 Q20.6,2.4 22.6,6.6 Q23.6,10 22,12.6 "
            "Q20.4,14.2 19.4,14.6 L19.4,17Z")
    body += path(head, f'fill="url(#m)" {edge}')
    # The carved hair: a cap of curls over the crown and the back of the head.
    hair = ("M11.4,7 Q12,3 16.2,2.8 Q21.4,2.6 22.8,7 Q23.4,10.6 21.2,13.6 Q20.2,13 20.6,12 Q19.6,11.4 20.2,10.4 "
            "Q19.2,9.8 19.8,8.6 Q18.6,8.4 18.6,7.4 Q17.4,7.8 16.8,6.8 Q15.8,7.6 14.8,6.8 Q13.8,7.6 13,6.8 Q12.2,7.4 11.4,7Z")
    body += path(hair, f'fill="url(#h)" {edge}')
    curls = "M13.2,5.6 q0.8,-1 1.6,0 M15.8,4.6 q0.9,-1 1.8,0 M18.6,4.8 q0.9,-0.9 1.6,0.2 M20.8,7 q1,-0.4 1.2,0.8 M21.2,10 q0.9,0 0.9,1.2"
    body += path(curls, 'fill="none" stroke="#6e675c" stroke-width="0.45" stroke-linecap="round"')
    body += ellipse(18.4, 10.6, 1, 1.5, 'fill="none" stroke="#8c857a" stroke-width="0.45"')  # the ear
    body += path("M11.6,8.9 Q12.4,8.5 13.2,8.9", 'fill="none" stroke="#6e675c" stroke-width="0.45" stroke-linecap="round"')  # the eye
    body += path("M11.4,7.9 Q12.4,7.4 13.6,7.8", 'fill="none" stroke="#8c857a" stroke-width="0.35"')  # the brow
    body += path("M11.6,12.1 L12.4,12.3", 'stroke="#6e675c" stroke-width="0.35"')  # the lips' line
    body += path("M14.8,14.2 Q17,15.2 19.2,14.4", 'fill="none" stroke="#9a9388" stroke-width="0.4"')  # under the jaw
    body += shine("M11.8,6.8 Q12.6,4.4 15,3.6", 0.6, 0.7) + shine("M6,20 Q9,18.4 12.4,17.4", 0.6, 0.55)
    return svg(S, S, body, defs)


BRONZE = ("#f6d89a", "#9a6430", "#3a2008")


def lion():
    """A little cast-bronze lion standing on a walnut plinth, seen side on and facing left: the
    whole body on four legs, a plain mane about the head and chest, the tufted tail raised."""
    defs = span("b", [(0, BRONZE[0]), (0.45, BRONZE[1]), (1, BRONZE[2])], 4, 6, 22, 28)
    defs += span("m", [(0, "#e0a864"), (0.5, "#8a5424"), (1, "#3a200a")], 3, 3, 14, 22)
    defs += lit("h", ("#e8b878", "#a06a34", "#4a2a10"), mid_at=0.4)
    defs += lit("w", ("#6a4024", WALNUT, WALNUT_DEEP), x2=0, y2=1)
    edge = 'stroke="#2e1a08" stroke-width="0.5" stroke-linejoin="round"'
    body = rrect(2, 25.6, 28, 4.6, 0.8, 'fill="url(#w)" stroke="#24140a" stroke-width="0.5"')  # the plinth
    body += path("M2.8,26.5 H29.2", 'stroke="#c08a58" stroke-width="0.5" opacity="0.7"')
    def leg(x, top, lean):  # a leg tapering from the shoulder to a paw set forward on the plinth
        return (f"M{fmt(x)},{fmt(top)} C{fmt(x + 0.2)},{fmt(top + 4)} {fmt(x + lean + 0.2)},23 {fmt(x + lean + 0.2)},24.4 "
                f"C{fmt(x + lean - 1.4)},24.4 {fmt(x + lean - 1.8)},25.8 {fmt(x + lean - 1)},25.8 H{fmt(x + lean + 2.6)} "
                f"C{fmt(x + lean + 2.8)},23 {fmt(x + 3.4)},{fmt(top + 4)} {fmt(x + 3.6)},{fmt(top)} Z")
    for x, top, lean in ((12.4, 17, -0.4), (24.4, 17, 0.6)):  # the far legs, in shadow
        body += path(leg(x, top, lean), f'fill="#4a2a10" {edge}')
    tail = "M26.6,14.4 C29.4,15.4 30.4,12 29.6,8.8"
    body += path(tail, 'fill="none" stroke="#2e1a08" stroke-width="1.7" stroke-linecap="round"')
    body += path(tail, 'fill="none" stroke="url(#b)" stroke-width="0.9" stroke-linecap="round"')
    body += path("M29.6,9.6 C28.4,8.6 28.6,6.4 29.8,5.8 C31,6.4 31.2,8.6 29.6,9.6 Z", f'fill="url(#m)" {edge}')  # its tuft
    trunk = "M9,12.6 C13,10.6 20,11 24.6,11.2 C27.4,11.4 28,14 27.4,16.6 C26.8,19.4 24.6,20.4 22,20.2 C18,20 14,20.6 11,20.2 Z"
    body += path(trunk, f'fill="url(#b)" {edge}')
    body += path("M13,19.4 C17,20.2 21,19.6 25.4,18.6 C24.6,20 23.4,20.4 22,20.2 C18,20 14,20.6 11.4,20.2 Z", 'fill="#3a200a" opacity="0.35"')  # the belly's shade
    body += shine("M12.6,12 C16.4,10.8 21,11.2 24.6,11.6", 0.7, 0.55)
    for x, top, lean in ((9.4, 16.6, -0.8), (21.6, 17, 0.2)):  # the near legs
        body += path(leg(x, top, lean), f'fill="url(#b)" {edge}')
    body += path("M22.4,16.4 C24.8,15.4 26.4,16 27,17.4", 'fill="none" stroke="#2e1a08" stroke-width="0.4" opacity="0.6"')  # the haunch
    mane = "M5.4,4.4 C8.4,2 12.4,2.8 13.8,6.2 C15,9 14.4,13.6 13,16.2 C11.6,18.6 8.4,19.4 6.8,17.6 C5.8,16 6,14.4 5,13.4 C3.4,12.2 3,8.4 5.4,4.4 Z"
    body += path(mane, f'fill="url(#m)" {edge}')
    for d in ("M13,7.4 Q11.4,9.6 12.4,12.6", "M11,4.6 Q9.2,6 10,8.2", "M8.6,15.8 Q10.4,14.6 11.8,15.6"):
        body += path(d, 'fill="none" stroke="#3a200a" stroke-width="0.45" stroke-linecap="round" opacity="0.7"')  # locks of the mane
    head = "M4.4,6.8 C6,5.2 9,5.6 9.6,7.8 C10,9.6 9.4,11.6 7.6,12.4 C6.4,13 4.6,12.8 3.4,12.2 C2.2,11.6 2.2,10.2 2.6,9.4 C3,8.4 3.4,7.6 4.4,6.8 Z"
    body += path(head, f'fill="url(#h)" {edge}')
    body += path("M2.6,10.6 C3.6,10.8 4.4,11.2 4.8,12.2", 'fill="none" stroke="#2e1a08" stroke-width="0.4"')  # the jaw
    body += circle(2.9, 9.4, 0.45, 'fill="#2e1a08"')  # the nose
    body += circle(6, 8.7, 0.55, 'fill="#2e1a08"')  # the eye, under its brow
    body += path("M5,7.9 Q6,7.2 7.2,7.9", 'fill="none" stroke="#2e1a08" stroke-width="0.45" stroke-linecap="round"')
    body += path("M8,5.8 C8.4,4.6 9.8,4.6 10,5.8 C9.6,6.4 8.6,6.6 8,5.8 Z", f'fill="url(#b)" {edge}')  # the ear
    body += ellipse(4.6, 7.6, 1, 0.45, 'fill="#fff3c9" opacity="0.7" transform="rotate(-30 4.6 7.6)"')
    body += shine("M6.4,4.2 C8.6,3.2 11.4,3.6 12.8,5.6", 0.6, 0.5)
    return svg(S, S, body, defs)


def easel():
    """A wooden easel holding a small landscape: green hills under a low sun."""
    defs = linear("w", [(0, "#b07838"), (1, "#6a4018")], x2=1, y2=0)
    body = path("M16,1.5 L6,31 M16,1.5 L26,31 M16,4 V29", 'stroke="url(#w)" stroke-width="1.8" stroke-linecap="round"')
    body += rrect(6, 5, 20, 15, 0, 'fill="#f6ecd4" stroke="#8a5a26" stroke-width="1"')
    body += path("M7.5,17 L12,11 L15,14.5 L18.5,9 L24.5,17Z", 'fill="#4f8a5a"')
    body += circle(21.5, 8.5, 1.8, 'fill="#f2b33a"')
    body += rrect(5, 20, 22, 2, 0.6, 'fill="#7a4a1c"')
    return svg(S, S, body, defs)


DRAWINGS = {
    "necklace": necklace,
    "ruby": ruby,
    "star": star,
    "pocketwatch": pocket_watch,
    "eyeglasses": eyeglasses,
    "locket": locket,
    "goldbar": goldbar,
    "buckle": buckle,
    "redorb": redorb,
    "piggybank": piggybank,
    "sword": sword,
    "shieldsword": shieldsword,
    "skullhand": skullhand,
    "gun": gun,
    "bullet": bullet,
    "hook": hook,
    "cane": cane,
    "spear": spear,
    "whip": whip,
    "stick": stick,
    "baseballbat": baseballbat,
    "hanger": hanger,
    "toothbrush": toothbrush,
    "paintbrush": paintbrush,
    "clothesbrush": clothes_brush,
    "letterbox": letterbox,
    "mailbox": pillar_box,
    "headphone": headphone,
    "fries": fries,
    "takeoutbox": takeoutbox,
    "blackball": blackball,
    "telephone": telephone,
    "tablefan": tablefan,
    "lighter": lighter,
    "sitar": sitar,
    "guitar": guitar,
    "gramophone": gramophone,
    "acorn": acorn,
    "egg": egg,
    "robin": robin,
    "crow": crow,
    "mouse": mouse,
    "lizard": lizard,
    "chicken": chicken,
    "bee": bee,
    "butterfly": butterfly,
    "cat": black_cat,
    "leaf": leaf,
    "pineapple": pineapple,
    "fish": fish,
    "grapes": grapes,
    "potato": potato,
    "flowerpot": flowerpot,
    "teacup": teacup,
    "photoframe": photoframe,
    "clock": mantel_clock,
    "razor": razor,
    "perfumebottle": perfumebottle,
    "mallet": mallet,
    "bottle": bottle,
    "inkpot": inkpot,
    "smokepipe": smokepipe,
    "handmirror": handmirror,
    "magnifying": magnifying,
    "mirror": mirror,
    "wig": wig,
    "eyemask": eyemask,
    "flatcap": flat_cap,
    "camera": box_camera,
    "toyplane": toyplane,
    "kites": paper_kite,
    "bucket": bucket,
    "brick": brick,
    "horseshoe": horseshoe,
    "horseshoes": horseshoes,
    "snowglobe": snowglobe,
    "toybox": toybox,
    "giftbox": giftbox,
    "lamp": lamp,
    "lantern": lantern,
    "candle": candle,
    "magiclamp": magiclamp,
    "cauldron": cooking_pot,
    "scoop": ice_coupe,
    "cornet": wafer_cornet,
    "chocolate": chocolate_bar,
    "cookhat": cookhat,
    "fruitbowl": fruitbowl,
    "iron": iron,
    "oilcan": oilcan,
    "knife": knife,
    "spoon": spoon,
    "candy": candy,
    "toffee": toffee,
    "donut": donut,
    "cupcake": cupcake,
    "axe": axe,
    "saw": saw,
    "pillow": pillow,
    "statue": statue,
    "lion": lion,
    "easel": easel,
    "glove": glove,
    "broom": broom,
    "elixir": elixir,
    "book": book,
    "nest": nest,
    "horn": horn,
    "dove": dove,
    "frog": frog,
    "spider": spider,
    "tooth": tooth,
    "lipstick": lipstick,
    "feather": feather,
    "bow": bow,
    "heart": keepsake_heart,
    "snake": snake,
    "owl": owl,
    "bug": bug,
    "bat": bat,
    "frame": frame,
    "trophy": trophy,
    "crown": crown,
    "skull": skull,
    "scroll": scroll,
    "envelope": envelope,
    "letter": letter,
    "umbrella": umbrella,
    "violin": violin,
    "hat": hat,
    "shoe": shoe,
    "bag": bag,
    "bone": bone,
    "cup": cup,
    "rooster": rooster,
    "rose": rose,
    "babybottle": babybottle,
    "scissor": scissors,
    "shield": shield,
    "pearl": pearl_oyster,
    "pen": fountain_pen,
    "safetypin": safetypin,
    "injection": syringe,
    "icecube": icecube,
    "chain": chain,
    "bowl": bowl,
    "coffeecup": coffeecup,
    "cake": cake,
    "strawberry": strawberry,
    "orange": orange,
    "banana": banana,
    "pumpkin": pumpkin,
    "rabbit": rabbit,
    "lotus": lotus,
    "mango": mango,
    "rat": rat,
    "toyship": toyship,
    "wrench": wrench,
    "Mask": carnival_mask,
    "masrum": field_mushroom,
    "tomteddy": teddy_bear,
    "wab": cobweb,
}


if __name__ == "__main__":
    write_objects(DRAWINGS)
