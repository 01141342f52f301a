"""The ten medals, each earned (struck metal on a ribbon) and not earned (the same medal as
a dull grey ghost), 70 x 70. They share one shape so the panel reads as a set."""
from common import *

# Metals: (light, mid, dark)
BRONZE = ("#f0c9a0", "#b9743d", "#5e3416")
SILVER = ("#ffffff", "#b9bec4", "#585e66")
GOLD = (BRASS_SHINE, "#d9ae4a", "#6e4c12")
GHOST = ("#8d8983", "#5d5954", "#34312e")

RIBBON_LEVEL = (OXBLOOD_LIGHT, OXBLOOD_DEEP)
RIBBON_TOTAL = ("#4c7a6c", "#183a30")
RIBBON_MINI = ("#335577", "#14243a")
RIBBON_GHOST = ("#4a4642", "#2a2725")


def numeral_paths(text, cx, cy, h):
    """Roman numerals as strokes with serifs (no font needed)."""
    widths = {"I": 0.28, "V": 0.75, "X": 0.75}
    gap = 0.12 * h
    total = sum(widths[c] * h for c in text) + gap * (len(text) - 1)
    x = cx - total / 2
    top, bot = cy - h / 2, cy + h / 2
    d = []
    for c in text:
        w = widths[c] * h
        if c == "I":
            m = x + w / 2
            d.append(f"M{fmt(m)},{fmt(top)} V{fmt(bot)}")
        elif c == "V":
            d.append(f"M{fmt(x)},{fmt(top)} L{fmt(x + w / 2)},{fmt(bot)} L{fmt(x + w)},{fmt(top)}")
        elif c == "X":
            d.append(f"M{fmt(x)},{fmt(top)} L{fmt(x + w)},{fmt(bot)} M{fmt(x + w)},{fmt(top)} L{fmt(x)},{fmt(bot)}")
        # Short serifs at the stroke ends.
        sf = 0.14 * h
        if c == "I":
            ends = [(x + w / 2, top), (x + w / 2, bot)]
        elif c == "V":
            ends = [(x, top), (x + w, top)]
        else:
            ends = [(x, top), (x + w, top), (x, bot), (x + w, bot)]
        for ex, ey in ends:
            d.append(f"M{fmt(ex - sf)},{fmt(ey)} H{fmt(ex + sf)}")
        x += w + gap
    return " ".join(d)


def laurel(cx, cy, r, colour):
    s = ""
    for side in (-1, 1):
        for i in range(6):
            a = 110 + i * 26 if side < 0 else 70 - i * 26
            px, py = polar(cx, cy, r, a)
            rot = a + side * 22
            s += (
                f'<ellipse cx="0" cy="0" rx="1.6" ry="3.9" transform="translate({fmt(px)},{fmt(py)}) rotate({fmt(rot)})" '
                f'fill="{colour}"/>\n'
            )
    return s


def emblem(kind, arg, cx, cy, ink, light):
    if kind == "numeral":
        return (
            f'<path d="{numeral_paths(arg, cx, cy + 0.5, 17 if len(arg) < 3 else 14)}" fill="none" stroke="{light}" stroke-width="2.6" '
            f'stroke-linecap="square" transform="translate(0.7,0.9)" opacity="0.6"/>\n'
            f'<path d="{numeral_paths(arg, cx, cy + 0.5, 17 if len(arg) < 3 else 14)}" fill="none" stroke="{ink}" stroke-width="2.6" stroke-linecap="square"/>\n'
        )
    if kind == "stars":
        s = laurel(cx, cy + 1, 15, ink)
        pos = {1: [(0, 0)], 2: [(-5, 0), (5, 0)], 3: [(-6.5, 2.5), (0, -4), (6.5, 2.5)], 4: [(-5, -4), (5, -4), (-5, 5), (5, 5)]}[arg]
        size = {1: 8, 2: 5.5, 3: 4.8, 4: 4.4}[arg]
        for dx, dy in pos:
            s += f'<polygon points="{star_points(cx + dx, cy + dy, size, size * 0.45)}" fill="{ink}"/>\n'
        return s
    if kind == "key":
        return (
            f'<g fill="none" stroke="{ink}" stroke-width="3" stroke-linecap="round">'
            f'<circle cx="{cx - 8}" cy="{cy}" r="5.5"/>'
            f'<path d="M{cx - 2.5},{cy} H{cx + 12} M{cx + 7},{cy} v5 M{cx + 11.5},{cy} v6"/></g>\n'
            f'<circle cx="{cx - 8}" cy="{cy}" r="1.6" fill="{ink}"/>\n'
        )
    if kind == "lens":
        return (
            f'<polygon points="{star_points(cx - 2, cy - 2, 6.5, 3)}" fill="{ink}"/>\n'
            f'<g fill="none" stroke="{ink}" stroke-linecap="round">'
            f'<circle cx="{cx - 2}" cy="{cy - 2}" r="10" stroke-width="2.6"/>'
            f'<path d="M{cx + 5.5},{cy + 5.5} L{cx + 12},{cy + 12}" stroke-width="4.2"/></g>\n'
        )
    raise ValueError(kind)


def medal(metal, ribbon, kind, arg, earned):
    cx, cy, r = 35, 43, 23
    light, mid, dark = metal
    defs = linear("ribbonL", [(0, ribbon[0]), (1, ribbon[1])], x2=1, y2=0)
    defs += linear("ribbonR", [(0, ribbon[1]), (1, ribbon[0])], x2=1, y2=0)
    defs += linear("metal", [(0, light), (0.45, mid), (1, dark)], x2=0.7, y2=1)
    defs += linear("face", [(0, mid), (0.6, dark), (1, mid)], x2=0.6, y2=1)
    defs += drop_shadow("shadow", dy=1.8, blur=1.4, opacity=0.6)
    body = '<g filter="url(#shadow)"' + ("" if earned else ' opacity="0.75"') + ">\n"
    # Ribbon: two bands meeting behind the medal, with a stripe.
    body += '<path d="M14,2 L30,2 L42,30 L30,34Z" fill="url(#ribbonL)"/>\n'
    body += '<path d="M56,2 L40,2 L28,30 L40,34Z" fill="url(#ribbonR)"/>\n'
    stripe = BRASS_LIGHT if earned else "#6b665f"
    body += f'<path d="M20,2 L23,2 L35.5,31 L33.5,32Z M50,2 L47,2 L34.5,31 L36.5,32Z" fill="{stripe}" opacity="0.7"/>\n'
    # Ring and disc.
    body += circle(cx, cy - r - 1, 3.5, f'fill="none" stroke="{mid}" stroke-width="2.2"')
    body += circle(cx, cy, r, 'fill="url(#metal)"')
    body += "</g>\n"
    body += circle(cx, cy, r - 3.2, 'fill="url(#face)"')
    body += circle(cx, cy, r - 3.2, f'fill="none" stroke="{dark}" stroke-width="0.8"')
    # Milled edge dots.
    for i in range(28):
        x, y = polar(cx, cy, r - 1.6, i * 360 / 28)
        body += circle(x, y, 0.55, f'fill="{dark}" opacity="0.6"')
    ink = light if earned else "#8d8983"
    body += emblem(kind, arg, cx, cy, ink if earned else "#76726c", dark)
    if earned:
        body += f'<ellipse cx="{cx - 7}" cy="{cy - 11}" rx="9" ry="4" transform="rotate(-30 {cx - 7} {cy - 11})" fill="#ffffff" opacity="0.3"/>\n'
    else:
        # Not yet earned: the medal waits behind glass, dusty.
        body += circle(cx, cy, r, 'fill="#1a1714" opacity="0.28"')
    return svg(70, 70, body, defs)


MEDALS = {
    "level5": (BRONZE, RIBBON_LEVEL, "numeral", "V"),
    "mini_open": (SILVER, RIBBON_MINI, "key", None),
    "level14": (SILVER, RIBBON_LEVEL, "numeral", "XIV"),
    "level15": (SILVER, RIBBON_LEVEL, "numeral", "XV"),
    "level20": (GOLD, RIBBON_LEVEL, "numeral", "XX"),
    "total_50k": (BRONZE, RIBBON_TOTAL, "stars", 1),
    "total_100k": (SILVER, RIBBON_TOTAL, "stars", 2),
    "total_200k": (GOLD, RIBBON_TOTAL, "stars", 3),
    "total_300k": (GOLD, RIBBON_TOTAL, "stars", 4),
    "mini_won": (GOLD, RIBBON_MINI, "lens", None),
}


def main():
    for id_, (metal, ribbon, kind, arg) in MEDALS.items():
        write(f"medals/{id_}_earned.svg", medal(metal, ribbon, kind, arg, True))
        write(f"medals/{id_}_not.svg", medal(GHOST, RIBBON_GHOST, kind, arg, False))


if __name__ == "__main__":
    main()
