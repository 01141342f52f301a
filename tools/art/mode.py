"""The mode select: three play cards (pictures, names, silhouettes) that show what each
way of listing the sought objects looks like, and the two-state mode switch
(timed: a stopwatch; relaxed: a teacup). Also the mini game's find mark."""
from common import *

CARD_W, CARD_H = 220, 150
WINDOW_H = 104  # the picture window; below it a band for the layout's caption


def key(x, y, s=1):
    return (
        f'<g transform="translate({fmt(x)},{fmt(y)}) scale({fmt(s)}) rotate(-35)">'
        '<circle cx="-12" cy="0" r="8" fill="none" stroke="#c9a24a" stroke-width="4.5"/>'
        '<path d="M-4,0 H20 M13,0 v7 M19,0 v9" fill="none" stroke="#c9a24a" stroke-width="4.5" stroke-linecap="round"/>'
        '<circle cx="-12" cy="0" r="8" fill="none" stroke="#fff3c9" stroke-width="1" stroke-opacity="0.6"/>'
        "</g>\n"
    )


def teacup(x, y, s=1):
    return (
        f'<g transform="translate({fmt(x)},{fmt(y)}) scale({fmt(s)})">'
        '<ellipse cx="0" cy="15" rx="22" ry="5" fill="#e9e4da" stroke="#a29b8c" stroke-width="1"/>'
        '<path d="M17,-4 C28,-6 29,8 15,8" fill="none" stroke="#f5f2ea" stroke-width="4"/>'
        '<path d="M-16,-8 H16 C16,6 10,13 0,13 C-10,13 -16,6 -16,-8Z" fill="#f5f2ea" stroke="#a29b8c" stroke-width="1"/>'
        '<path d="M-15,-3 H15" stroke="#2f5fa0" stroke-width="2.5"/>'
        '<ellipse cx="0" cy="-8" rx="16" ry="3.5" fill="#7a4a22"/>'
        "</g>\n"
    )


def book(x, y, s=1):
    return (
        f'<g transform="translate({fmt(x)},{fmt(y)}) scale({fmt(s)}) rotate(8)">'
        '<rect x="-13" y="-18" width="26" height="36" rx="2" fill="#7a1e26"/>'
        '<rect x="-13" y="-18" width="5" height="36" rx="1.5" fill="#4d1016"/>'
        '<rect x="-5" y="-11" width="14" height="6" fill="none" stroke="#e3c47c" stroke-width="1.2"/>'
        '<path d="M13,-16 V16" stroke="#efe6cf" stroke-width="2"/>'
        "</g>\n"
    )


def card(kind):
    defs = linear("window", [(0, "#3a2a1c"), (1, "#20150d")])
    defs += radial("paper", [(0, "#f3e8cc"), (1, PAPER_SHADE)], r=0.8)
    defs += linear("band", [(0, OXBLOOD), (1, OXBLOOD_DEEP)])
    defs += brass_gradient("rim")
    defs += drop_shadow("shadow", dy=3, blur=2.5, opacity=0.6)
    defs += '<filter id="silhouette"><feColorMatrix type="matrix" values="0 0 0 0 0.05  0 0 0 0 0.04  0 0 0 0 0.03  0 0 0 1 0"/></filter>\n'
    body = '<g filter="url(#shadow)">' + rrect(4, 3, CARD_W - 8, CARD_H - 10, 14, 'fill="url(#rim)"') + "</g>\n"
    body += rrect(8, 7, CARD_W - 16, CARD_H - 18, 11, 'fill="url(#band)"')
    wx, wy, ww, wh = 14, 13, CARD_W - 28, WINDOW_H - 16
    body += rrect(wx, wy, ww, wh, 7, 'fill="url(#paper)"')
    body += rrect(wx, wy, ww, wh, 7, f'fill="none" stroke="{BRASS_DEEP}" stroke-width="1.5"')
    objects = key(62, 58, 1) + teacup(112, 56, 1) + book(166, 56, 1)
    if kind == "pictures":
        body += f"<g>{objects}</g>\n"
    elif kind == "silhouettes":
        body += f'<g filter="url(#silhouette)">{objects}</g>\n'
    else:
        # Names only: the same three things as words on a ruled list.
        for i, word in enumerate(["Brass key", "Teacup", "Red book"]):
            y = 38 + i * 24
            body += f'<path d="M34,{y + 5} H186" stroke="{INK}" stroke-opacity="0.2" stroke-width="0.8"/>\n'
            body += (
                f'<text x="110" y="{y}" text-anchor="middle" font-family="Linux Libertine O" font-style="italic" '
                f'font-size="19" fill="{INK}">{word}</text>\n'
            )
    # Rivets on the caption band.
    for rx in (22, CARD_W - 22):
        body += circle(rx, WINDOW_H + 16, 2, f'fill="{BRASS_LIGHT}" stroke="{BRASS_DEEP}" stroke-width="0.5"')
    return svg(CARD_W, CARD_H, body, defs)


def stopwatch(cx, cy, r, colour):
    s = circle(cx, cy, r, f'fill="none" stroke="{colour}" stroke-width="3"')
    s += f'<path d="M{cx - 3},{cy - r - 5} h6 M{cx},{cy - r - 5} v4" stroke="{colour}" stroke-width="3" stroke-linecap="round"/>\n'
    s += f'<path d="M{cx + r * 0.72},{cy - r * 0.72} l3.5,-3.5" stroke="{colour}" stroke-width="2.6" stroke-linecap="round"/>\n'
    s += f'<path d="M{cx},{cy} V{cy - r + 4} M{cx},{cy} L{cx + r * 0.45},{cy + r * 0.3}" stroke="{colour}" stroke-width="2.4" stroke-linecap="round"/>\n'
    return s


def cup_glyph(cx, cy, colour):
    return (
        f'<g fill="none" stroke="{colour}" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">'
        f'<path d="M{cx - 13},{cy - 6} H{cx + 11} C{cx + 11},{cy + 6} {cx + 6},{cy + 11} {cx - 1},{cy + 11} C{cx - 8},{cy + 11} {cx - 13},{cy + 6} {cx - 13},{cy - 6}Z"/>'
        f'<path d="M{cx + 11},{cy - 3} C{cx + 19},{cy - 4} {cx + 19},{cy + 6} {cx + 9},{cy + 6}"/>'
        f'<path d="M{cx - 17},{cy + 15} H{cx + 15}"/>'
        f'<path d="M{cx - 6},{cy - 12} q3,-4 0,-8 M{cx + 2},{cy - 12} q3,-4 0,-8"/></g>\n'
    )


def mode_switch():
    """p = 0: timed (knob under the stopwatch); p = 1: relaxed (knob under the teacup)."""
    w, h = 240, 70
    defs = brass_gradient("rim")
    defs += linear("track", [(0, "#120a06"), (1, "#35231a")])
    defs += radial("knobTimed", [(0, "#b1434b"), (1, OXBLOOD_DEEP)], cy=0.3, r=0.8)
    defs += radial("knobRelaxed", [(0, "#3f8f78"), (1, "#123a2e")], cy=0.3, r=0.8)
    defs += drop_shadow("shadow", dy=2.5, blur=2, opacity=0.6)
    body = '<g filter="url(#shadow)">' + rrect(4, 3, w - 8, h - 10, 30, 'fill="url(#rim)"') + "</g>\n"
    body += rrect(9, 8, w - 18, h - 20, 25, 'fill="url(#track)"')
    # The knob slides from the left half to the right half; its enamel turns from
    # oxblood (against the clock) to green (at leisure) as it goes.
    kx, ky, kw, kh = 12, 11, 108, h - 26
    knob = f'transform="translate({{{{p:0:{w - 24 - kw}}}}},0)"'
    body += f"<g {knob}>\n"
    body += rrect(kx - 1.5, ky - 1.5, kw + 3, kh + 3, 23, 'fill="url(#rim)"')
    body += rrect(kx + 1.5, ky + 1.5, kw - 3, kh - 3, 20, 'fill="url(#knobTimed)"')
    body += rrect(kx + 1.5, ky + 1.5, kw - 3, kh - 3, 20, 'fill="url(#knobRelaxed)" opacity="{{p:0:1}}"')
    body += rrect(kx + 6, ky + 3, kw - 12, kh / 2 - 4, 12, 'fill="#ffffff" opacity="0.14"')
    body += "</g>\n"
    cy = ky + kh / 2
    body += f'<g opacity="{{{{p:1:0.35}}}}">{stopwatch(66, cy + 2, 13, PAPER)}</g>\n'
    body += f'<g opacity="{{{{p:0.35:1}}}}">{cup_glyph(176, cy + 1, PAPER)}</g>\n'
    return svg(w, h, body, defs)


def crush():
    """The find mark of the mini game: a quick loop of red-brown ink, drawn by hand."""
    defs = '<filter id="bleed" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="0.5"/></filter>\n'
    d = "M44,10 C30,2 9,9 6,28 C3,46 20,57 34,55 C50,53 58,38 54,24 C51,14 42,8 30,9"
    body = f'<path d="{d}" fill="none" stroke="{INK_RED}" stroke-width="5" stroke-linecap="round" opacity="0.35" filter="url(#bleed)"/>\n'
    body += f'<path d="{d}" fill="none" stroke="{INK_RED}" stroke-width="3.6" stroke-linecap="round"/>\n'
    body += '<path d="M47,12 C35,5 15,10 10,27" fill="none" stroke="#b3432c" stroke-width="1.2" stroke-linecap="round" opacity="0.7"/>\n'
    return svg(60, 60, body, defs)


def main():
    for kind in ("pictures", "names", "silhouettes"):
        write(f"mode/play_{kind}.svg", card(kind))
    write("mode/mode_switch.svg", mode_switch())
    write("mini/crush.svg", crush())


if __name__ == "__main__":
    main()
