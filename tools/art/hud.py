"""The level HUD: round icon buttons, the bar along the bottom edge, its clue slots, the
score plate, the hint dial (one parametric SVG for 498 frames) and the hint marker."""
from common import *

ICON = 56

# The bar lies along the bottom edge (game y 516..600). Positions are in the bar's own
# units; docs/art-direction.md lists them in game units for the layouts.
BAR_W, BAR_H = 1024, 84
SCORE_X, SCORE_W, SCORE_H = 8, 150, 48
SLOTS_X, SLOT_W, SLOT_H = 168, 190, 64
SLOT_ICON = 56
HINT_CX, HINT_R = 978, 36


def icon_button(glyph, lit=False):
    """A round brass bezel with an enamel centre; `glyph` is drawn in paper colour on it."""
    cx, cy, r = 28, 27, 25
    defs = brass_gradient("rim")
    defs += radial("enamel", [(0, "#8a2a33" if not lit else "#a5463c"), (0.7, OXBLOOD), (1, OXBLOOD_DEEP)], cy=0.35, r=0.7)
    defs += drop_shadow("shadow", dy=2.5, blur=1.8, opacity=0.6)
    defs += drop_shadow("emboss", dy=1, blur=0.6, opacity=0.7)
    defs += linear("sheen", [(0, "#ffffff", 0.28), (1, "#ffffff", 0)])
    body = '<g filter="url(#shadow)">' + circle(cx, cy, r, 'fill="url(#rim)"') + "</g>\n"
    body += circle(cx, cy, r - 0.6, f'fill="none" stroke="{BRASS_SHINE}" stroke-opacity="0.55" stroke-width="0.8"')
    body += circle(cx, cy, r - 4, 'fill="url(#enamel)"')
    body += circle(cx, cy, r - 4, f'fill="none" stroke="{BRASS_DEEP}" stroke-width="1"')
    body += f'<ellipse cx="{cx}" cy="{cy - 9}" rx="{r - 9}" ry="{r - 15}" fill="url(#sheen)"/>\n'
    colour = AMBER_GLOW if lit else PAPER
    body += f'<g filter="url(#emboss)" fill="{colour}" stroke="{colour}">\n{glyph}</g>\n'
    return svg(ICON, ICON, body, defs)


HOME = (
    '<path d="M28,14 L41,25.5 L37.5,25.5 L37.5,38 L31,38 L31,31 L25,31 L25,38 L18.5,38 L18.5,25.5 L15,25.5Z" '
    'stroke-width="1.2" stroke-linejoin="round"/>\n'
    '<rect x="33.5" y="15.5" width="3" height="6" stroke="none"/>\n'
)
PAUSE_BARS = '<rect x="20" y="16" width="5.5" height="22" rx="1.2" stroke="none"/><rect x="30.5" y="16" width="5.5" height="22" rx="1.2" stroke="none"/>\n'
PLAY = '<path d="M22,15.5 L38,27 L22,38.5Z" stroke-width="2" stroke-linejoin="round"/>\n'
SPEAKER = '<path d="M15,23 L20.5,23 L27.5,16.5 L27.5,37.5 L20.5,31 L15,31Z" stroke-width="1.2" stroke-linejoin="round"/>\n'
WAVES = (
    '<path d="M31.5,22.5 Q34,27 31.5,31.5" fill="none" stroke-width="2.2" stroke-linecap="round"/>\n'
    '<path d="M35.5,19 Q40.5,27 35.5,35" fill="none" stroke-width="2.2" stroke-linecap="round"/>\n'
)
CROSS = '<path d="M32,22 L41,32 M41,22 L32,32" fill="none" stroke-width="2.6" stroke-linecap="round"/>\n'


def magnifier(sign):
    g = (
        '<circle cx="25" cy="24" r="9" fill="none" stroke-width="3"/>\n'
        '<path d="M31.5,30.5 L39,38" fill="none" stroke-width="4.5" stroke-linecap="round"/>\n'
        '<path d="M20.5,24 L29.5,24" fill="none" stroke-width="2.4" stroke-linecap="round"/>\n'
    )
    if sign == "+":
        g += '<path d="M25,19.5 L25,28.5" fill="none" stroke-width="2.4" stroke-linecap="round"/>\n'
    return g


def bar():
    defs = linear("wood", [(0, WALNUT_LIGHT), (0.12, WALNUT), (1, WALNUT_DEEP)])
    defs += brass_gradient("rim")
    defs += linear("recess", [(0, "#120a06"), (0.3, "#2a1a10"), (1, "#3a2618")])
    defs += linear("shade", [(0, "#000000", 0), (1, "#000000", 0.5)])
    # Long fine streaks of walnut grain.
    grain = ""
    for i, (y, op) in enumerate([(18, 0.18), (31, 0.1), (47, 0.14), (63, 0.1), (76, 0.16)]):
        grain += (
            f'<path d="M0,{y} C200,{y - 3} 330,{y + 4} 520,{y} S840,{y - 4} 1024,{y + 1}" '
            f'fill="none" stroke="#000" stroke-opacity="{op}" stroke-width="{1 + i % 2}"/>\n'
        )
    body = f'<rect x="0" y="6" width="{BAR_W}" height="{BAR_H - 6}" fill="url(#wood)"/>\n'
    body += f'<rect x="0" y="0" width="{BAR_W}" height="8" fill="url(#shade)" transform="translate(0,-2)" opacity="0.7"/>\n'
    body += grain
    # A brass moulding along the top edge.
    body += f'<rect x="0" y="4" width="{BAR_W}" height="5" fill="url(#rim)"/>\n'
    body += f'<rect x="0" y="9" width="{BAR_W}" height="1.5" fill="#000" opacity="0.45"/>\n'
    cy = 46
    # Seat of the score plate.
    body += rrect(SCORE_X - 2, cy - SCORE_H / 2 - 2, SCORE_W + 4, SCORE_H + 4, 10, 'fill="#0d0805" opacity="0.55"')
    # Four recessed clue slots, each an icon well and a writing line.
    for i in range(4):
        x = SLOTS_X + i * SLOT_W
        body += slot_shape(x + 3, cy - SLOT_H / 2, SLOT_W - 6, SLOT_H)
    # Seat of the hint dial.
    body += circle(HINT_CX, cy, HINT_R + 2, 'fill="#0d0805" opacity="0.6"')
    body += circle(HINT_CX, cy, HINT_R + 2, f'fill="none" stroke="{BRASS_DEEP}" stroke-width="1"')
    return svg(BAR_W, BAR_H, body, defs)


def slot_shape(x, y, w, h):
    """One clue slot: a sunken field with a writing line (bar coordinates). Its round icon
    well is a look of its own (well()), shown only when the slots show pictures."""
    r = 10
    s = rrect(x, y, w, h, r, 'fill="url(#recess)"')
    s += rrect(x, y, w, h, r, f'fill="none" stroke="{BRASS}" stroke-opacity="0.8" stroke-width="1.2"')
    s += rrect(x + 1.2, y + 1.2, w - 2.4, h - 2.4, r - 1, 'fill="none" stroke="#000" stroke-opacity="0.6" stroke-width="1.2"')
    # A ruled line under the clue's words, like a line of a notebook.
    s += f'<path d="M{fmt(x + SLOT_ICON + 12)},{fmt(y + h - 13)} H{fmt(x + w - 10)}" stroke="{BRASS}" stroke-opacity="0.35" stroke-width="0.8" stroke-dasharray="3 2"/>\n'
    return s


def well(light):
    """The round well an object's icon sits in: dark brass-rimmed glass for the pictures,
    pale parchment for the silhouettes, so a black shape reads on it."""
    size = SLOT_ICON - 2
    c = size / 2
    fill = f'fill="{PAPER}" fill-opacity="0.92"' if light else f'fill="{PAPER}" fill-opacity="0.1"'
    defs = radial("shine", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)], cx=0.4, cy=0.3, r=0.6) if light else ""
    body = circle(c, c, c - 1, f'{fill} stroke="{BRASS}" stroke-opacity="0.6" stroke-width="1.2"')
    if light:
        body += circle(c, c, c - 2, 'fill="url(#shine)"')
    return svg(size, size, body, defs)


def clue_slot():
    """The slot as a piece of its own (200 x 64), the same drawing as in the bar."""
    defs = linear("recess", [(0, "#120a06"), (0.3, "#2a1a10"), (1, "#3a2618")])
    return svg(200, 64, slot_shape(1, 0, 198, 64), defs)


def score_plate():
    w, h = SCORE_W, SCORE_H
    defs = brass_gradient("rim")
    defs += linear("face", [(0, "#2b1810"), (1, "#140b07")])
    defs += drop_shadow("shadow", dy=2, blur=1.5, opacity=0.6)
    body = '<g filter="url(#shadow)">' + rrect(2, 2, w - 4, h - 6, 10, 'fill="url(#rim)"') + "</g>\n"
    body += rrect(5, 5, w - 10, h - 12, 7.5, 'fill="url(#face)"')
    body += rrect(7.5, 7.5, w - 15, h - 17, 5.5, f'fill="none" stroke="{BRASS_LIGHT}" stroke-opacity="0.45" stroke-width="0.8"')
    # Rivets sit on the rim, leaving the whole face to the score (or "RELAXED").
    for sx in (3.6, w - 3.6):
        body += circle(sx, (h - 4) / 2, 1.3, f'fill="{BRASS_SHINE}" stroke="{BRASS_DEEP}" stroke-width="0.5"')
    return svg(w, h, body, defs)


def hint_dial():
    """The hint button. p is the charge: a teal arc fills the brass ring clockwise from the
    top and the lens brightens; at p = 1 the lens shines teal with a sparkle."""
    c, r_ring = 36, 27
    circ = 2 * math.pi * r_ring
    defs = brass_gradient("rim")
    defs += radial("lens", [(0, "{{ready:#274b45:#d8fff2}}"), (0.55, "{{ready:#12302b:#2fe0b0}}"), (1, "{{ready:#0a1a17:#007a5c}}")], cy=0.4)
    defs += blur("soft", 2.2, "-40%", "180%")
    defs += blur("halo", 4, "-40%", "180%")
    defs += linear("glass", [(0, "#ffffff", 0.55), (1, "#ffffff", 0)])
    body = ""
    # Ready: a teal halo behind everything.
    body += circle(c, c, 33, f'fill="{TEAL}" opacity="{{{{ready:0:0.75}}}}" filter="url(#halo)"')
    body += circle(c, c, 33, 'fill="url(#rim)"')
    body += circle(c, c, 32.3, f'fill="none" stroke="{BRASS_SHINE}" stroke-opacity="0.6" stroke-width="0.8"')
    # The track of the charge, and the charge itself.
    body += circle(c, c, r_ring, 'fill="none" stroke="#160d08" stroke-width="7"')
    for i in range(24):
        x1, y1 = polar(c, c, r_ring - 3.5, i * 15)
        x2, y2 = polar(c, c, r_ring + 3.5, i * 15)
        body += f'<path d="M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}" stroke="#3a2a1a" stroke-width="0.8"/>\n'
    arc = (
        f'stroke-dasharray="{fmt(circ)} {fmt(circ)}" stroke-dashoffset="{{{{p:{fmt(circ)}:0}}}}" '
        f'transform="rotate(-90 {c} {c})" fill="none" stroke-linecap="butt"'
    )
    body += circle(c, c, r_ring, f'stroke="{TEAL}" stroke-width="7" opacity="0.7" filter="url(#soft)" {arc}')
    body += circle(c, c, r_ring, f'stroke="{TEAL}" stroke-width="5.5" {arc}')
    body += circle(c, c, r_ring, f'stroke="{TEAL_LIGHT}" stroke-width="1.4" opacity="0.8" {arc}')
    # The lens with a magnifying glass etched on it.
    body += circle(c, c, 22.5, f'fill="{BRASS_DEEP}"')
    body += circle(c, c, 21, 'fill="url(#lens)"')
    glyph_col = "{{ready:#6f8f86:#ffffff}}"
    body += (
        f'<g fill="none" stroke="{glyph_col}" stroke-linecap="round" opacity="{{{{p:0.55:0.9}}}}">'
        '<circle cx="33" cy="33" r="7.5" stroke-width="2.6"/>'
        '<path d="M38.5,38.5 L45,45" stroke-width="4"/></g>\n'
    )
    body += f'<ellipse cx="{c - 4}" cy="{c - 13}" rx="10" ry="4" fill="url(#glass)" opacity="0.6"/>\n'
    # Ready: a four-pointed sparkle on the lens.
    sp = "M50,17 L52,23 L58,25 L52,27 L50,33 L48,27 L42,25 L48,23Z"
    body += f'<path d="{sp}" fill="#ffffff" opacity="{{{{ready:0:1}}}}"/>\n'
    body += f'<path d="{sp}" fill="{TEAL_LIGHT}" opacity="{{{{ready:0:0.9}}}}" filter="url(#soft)"/>\n'
    return svg(72, 72, body, defs)


def hint_marker():
    """hint_mc, sized by the game to about 2.4 times its object: rings that close in on the
    object from outside and pulse, a dark edge under a bright teal line so they read on
    light rooms and dark ones alike. No ring ever reaches inside r 24 (of 50): the object
    itself stays uncovered, so a quick tap on it still finds it."""
    defs = blur("soft", 2.5, "-30%", "160%")
    outer = "{{p:48:26}}"
    body = circle(50, 50, outer, f'fill="none" stroke="{TEAL}" stroke-width="6" opacity="{{{{p:0.2:0.75}}}}" filter="url(#soft)"')
    body += circle(50, 50, outer, 'fill="none" stroke="#06140f" stroke-width="3.4" opacity="{{p:0.5:0.85}}"')
    body += circle(50, 50, outer, f'fill="none" stroke="{TEAL_LIGHT}" stroke-width="1.8" opacity="{{{{p:0.6:1}}}}"')
    # A second, wider ring that follows and fades, so the eye catches the movement.
    body += circle(50, 50, "{{p:50:36}}", f'fill="none" stroke="{TEAL}" stroke-width="1.6" opacity="{{{{p:0.9:0}}}}"')
    for deg in (45, 135, 225, 315):  # four ticks pointing in at the object
        x1, y1 = polar(50, 50, 49, deg)
        x2, y2 = polar(50, 50, 41, deg)
        body += f'<path d="M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)}" stroke="{TEAL_LIGHT}" stroke-width="2.4" stroke-linecap="round" opacity="{{{{p:0:0.9}}}}"/>\n'
    # Whole for the first frames (an opacity above 1 counts as 1), gone by the last.
    return svg(100, 100, '<g opacity="{{p:1.6:0}}">' + body + "</g>\n", defs)


def hint_arrow():
    """The hint's pointer at the edge of the zoomed view, toward a hinted object out of
    sight. It points right; the game turns it. Teal like the glow, on a dark edge so it
    reads on every room."""
    defs = blur("soft", 2, "-40%", "180%")
    tip = "M40,20 L14,6 L19,20 L14,34Z"
    body = f'<path d="{tip}" fill="{TEAL}" opacity="0.7" filter="url(#soft)"/>\n'
    body += f'<path d="{tip}" fill="{TEAL_LIGHT}" stroke="#06140f" stroke-width="2.2" stroke-linejoin="round"/>\n'
    body += '<path d="M35,20 L19.5,11.5 L22,20Z" fill="#ffffff" opacity="0.55"/>\n'
    return svg(44, 40, body, defs)


def sparkle():
    """The find: four-pointed stars bursting out from the object and fading (14 frames)."""
    defs = radial("burst", [(0, "#fffbe8", 0.9), (0.5, AMBER_GLOW, 0.35), (1, AMBER_GLOW, 0)])
    body = circle(40, 40, "{{p:8:30}}", 'fill="url(#burst)" opacity="{{p:1:0}}"')
    for i, deg in enumerate(range(0, 360, 45)):
        size = 7 if i % 2 == 0 else 4.5
        x, y = polar(40, 40, 10, deg)
        x2, y2 = polar(40, 40, 34, deg)
        cx, cy = f"{{{{p:{fmt(x)}:{fmt(x2)}}}}}", f"{{{{p:{fmt(y)}:{fmt(y2)}}}}}"
        body += (f'<g transform="translate({cx} {cy})" opacity="{{{{p:1:0}}}}">'
                 f'<path d="M0,{-size} L{size * 0.25},{-size * 0.25} L{size},0 L{size * 0.25},{size * 0.25} L0,{size} '
                 f'L{-size * 0.25},{size * 0.25} L{-size},0 L{-size * 0.25},{-size * 0.25}Z" fill="#fffbe8"/></g>\n')
    return svg(80, 80, body, defs)


def slot_flash():
    """A clue slot lighting up for a moment when its object is found."""
    w, h = SLOT_W - 6, SLOT_H
    defs = radial("flash", [(0, AMBER_GLOW, 0.55), (0.7, AMBER_GLOW, 0.2), (1, AMBER_GLOW, 0)], r=0.6)
    body = rrect(1, 1, w - 2, h - 2, 10, 'fill="url(#flash)"')
    body += rrect(1, 1, w - 2, h - 2, 10, f'fill="none" stroke="{BRASS_SHINE}" stroke-width="2"')
    return svg(w, h, body, defs)


def main():
    write("hud/home.svg", icon_button(HOME))
    write("hud/pause_1.svg", icon_button(PAUSE_BARS))
    write("hud/pause_2.svg", icon_button(PLAY, lit=True))
    write("hud/mute_1.svg", icon_button(SPEAKER + WAVES))
    write("hud/mute_2.svg", icon_button(SPEAKER + CROSS, lit=True))
    write("hud/zoom_1.svg", icon_button(magnifier("+")))
    write("hud/zoom_2.svg", icon_button(magnifier("-"), lit=True))
    write("hud/bar.svg", bar())
    write("hud/clue_slot.svg", clue_slot())
    write("hud/well_dark.svg", well(False))
    write("hud/well_light.svg", well(True))
    write("hud/score_plate.svg", score_plate())
    write("hud/hint_dial.svg", hint_dial())
    write("hud/hint_marker.svg", hint_marker())
    write("hud/hint_arrow.svg", hint_arrow())
    write("hud/sparkle.svg", sparkle())
    write("hud/slot_flash.svg", slot_flash())


if __name__ == "__main__":
    main()
