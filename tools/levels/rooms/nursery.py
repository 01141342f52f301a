#!/usr/bin/env python3
"""Draws level 12's room, the old nursery at dusk: shut up for years, its striped paper
faded, a dust sheet over the cot, the barred window letting in the last orange light
across the floorboards to the toy shelves, the rocking horse and the tall fireguard.

    python3 tools/levels/rooms/nursery.py   (writes assets/art/rooms/level_12*.svg)
"""
import math
import random

import kit
from kit import ellipse, fmt, path, rect

DUSK = "#ff9a5a"
PAINT = "#e8e4d8"      # the white paint of cot, shelves and woodwork, gone grey
DUSTSHEET = "#d8d4c8"
STRIPE_A = "#aebcbc"
STRIPE_B = "#dcd8c4"
RED = "#b83a32"
BLUE = "#3a5a8a"
WOOD = "#8a6440"



# --- walls and the barred window ---------------------------------------------------


def walls(room):
    stripes = f'<rect width="12" height="24" fill="{STRIPE_A}"/><rect x="14" width="3" height="24" fill="#8a9a9a"/>'
    # the frieze: a yellow duckling and a grey rabbit walking in file round the room
    duck = ('<ellipse cx="18" cy="26" rx="9" ry="5.5" fill="#d8b048"/><circle cx="27" cy="18.5" r="4.5" fill="#d8b048"/>'
            '<path d="M31 17.5 l5 1.5 l-5 1.6 Z" fill="#d8782a"/><circle cx="28.2" cy="17.4" r="0.9" fill="#3a2a1a"/>'
            '<path d="M12 24 q6 -4 11 1 q-5 3 -11 -1 Z" fill="#b8902a"/>')
    rabbit = ('<ellipse cx="58" cy="26" rx="8" ry="6" fill="#9a8a7a"/><circle cx="66" cy="20" r="4.5" fill="#9a8a7a"/>'
              '<ellipse cx="64.5" cy="11.5" rx="1.7" ry="5.5" fill="#9a8a7a" transform="rotate(-12 64.5 11.5)"/>'
              '<ellipse cx="68" cy="12" rx="1.7" ry="5.5" fill="#9a8a7a" transform="rotate(10 68 12)"/>'
              '<circle cx="50.5" cy="24" r="2.6" fill="#f4f0e6"/><circle cx="67.5" cy="19.4" r="0.9" fill="#3a2a1a"/>')
    frieze = room.define("n_frieze", f'<pattern id="n_frieze" y="60" width="80" height="36" patternUnits="userSpaceOnUse">'
                                     f'<rect width="80" height="36" fill="#ece4cc"/>{duck}{rabbit}'
                                     '<path d="M0 32 H80" stroke="#b8c4a0" stroke-width="2"/></pattern>')
    return (kit.wallpaper(room, "n_stripes", STRIPE_B, stripes, 96, 302, size=24, opacity=0.55)
            + rect(0, 60, 1024, 36, frieze) + rect(0, 94, 1024, 3, "#a89878")
            + kit.cornice(0, 58, room.grad("n_cornice", [(0, "#b8b4a8"), (0.7, "#e8e4d8"), (1, "#9a968a")]),
                          shadow="#5a5648")
            + rect(0, 302, 1024, 108, "#aab4a0")
            + kit.panelled_band(314, 84, "#b8c0aa", dark="#6a7260", light="#e8ecd8")
            + kit.rail(298, 8, PAINT, "#ffffff")
            + rect(0, 404, 1024, 10, "#c8c4b4") + rect(0, 404, 1024, 2, "#f0ece0", 'opacity="0.6"')
            # damp stains and a torn strip of paper, the marks of years shut up
            + ellipse(980, 130, 60, 40, "#8a7a50", 'opacity="0.16"')
            + path("M712 120 l14 4 l-4 40 l-12 -6 Z", "#e8e0c8")
            + ellipse(484, 140, 2.5, 2.5, "#5a5040"))  # the tack the kite hangs from


def dusk_view(x, y, w, h):
    """Over the park at sunset: a line of elms, the stable roof and its cupola."""
    return (ellipse(x + w * 0.3, y + h * 0.72, 26, 26, "#ffd88a", 'opacity="0.9"')
            + ellipse(x + w * 0.3, y + h * 0.72, 60, 50, "#ffb060", 'opacity="0.3"')
            + path(f"M{x} {y+h*0.78} Q{x+w*0.2} {y+h*0.66} {x+w*0.4} {y+h*0.74} Q{x+w*0.6} {y+h*0.62} {x+w*0.8} {y+h*0.72} T{x+w} {y+h*0.7} V{y+h} H{x} Z", "#2a2030")
            + path(f"M{x+w*0.55} {y+h} V{y+h*0.8} L{x+w*0.7} {y+h*0.7} L{x+w*0.85} {y+h*0.8} V{y+h} Z", "#1e1826")
            + rect(x + w * 0.68, y + h * 0.6, 8, 12, "#1e1826"))


def bunting(x0, x1, y):
    """Paper bunting strung over the window for a birthday long past."""
    colours = (RED, BLUE, "#d8b048", "#5a8a5a")
    flags = "".join(path(f"M{x} {fmt(y + 6 * math.sin((x - x0) / (x1 - x0) * math.pi))} l7 14 l7 -14 Z", colours[i % 4])
                    for i, x in enumerate(range(int(x0), int(x1) - 14, 16)))
    return path(f"M{x0} {y} Q{(x0 + x1) / 2} {y + 12} {x1} {y}", "none", 'stroke="#8a7a5a" stroke-width="1.2"') + flags


def window(room):
    x, y, w, h = 300, 118, 160, 212
    drape = [(0, "#6a7a9a"), (0.3, "#a8b8d0"), (0.6, "#7a8aa8"), (1, "#5a6a8a")]
    bars = "".join(rect(x + 20 + i * 30, y + h * 0.45, 4, h * 0.55, "#3a3a3a") for i in range(5))
    return (kit.window(room, x, y, w, h, sky="dusk", frame=PAINT, sill="#d8d4c4", cols=2, rows=3, view=dusk_view(x, y, w, h))
            + bars + rect(x, y + h * 0.45, w, 4, "#3a3a3a")
            + kit.curtains(room, x, y, w, h, drape, tie="#c8b070", pole="#8a7a5a")
            + bunting(x - 30, x + w + 30, y - 2))


def light(room):
    """The last of the sun: an orange shaft from the window across the boards to the toy
    shelves, the barred panes laid on the floor, the rest of the room already blue."""
    bars = "".join(f'<polygon points="{fmt(500 + i * 44)},{fmt(416)} {fmt(506 + i * 44)},416 {fmt(600 + i * 60)},512 {fmt(592 + i * 60)},512" '
                   f'fill="#2a1e28" opacity="0.18"/>' for i in range(5))
    blue = room.rgrad("n_blue", [(0, "#1e2440", 0), (0.5, "#1e2440", 0.25), (1, "#10142a", 0.6)], cx=0.37, cy=0.42, r=0.72)
    # the shaft in nested layers, so its edges fade into the dusk instead of stopping short
    shaft = "".join(kit.beam(room, (330 + d, 330), (460 - d, 330), (920 - 3 * d, 512), (560 + 3 * d, 512), DUSK, 0.12)
                    for d in (-14, 0, 12, 24))
    return (kit.glow(room, 380, 240, 260, 200, "#ffa860", 0.45) + shaft + bars + rect(0, 0, 1024, 617.2, blue)
            # the toy shelves stand furthest from the window, deepest in the dusk
            + kit.side_dark(room, 700, 1024, "#10142a", 0.3)
            # the sun still warm on the wall and curtains round the window
            + kit.glow(room, 380, 226, 160, 150, "#ffb070", 0.26, id_="n_sunwall"))


def dust_motes():
    """Dust turning in the window's light; none shows against the dark grate, where the sun
    does not reach."""
    rng = random.Random(12)
    motes = [(rng.uniform(430, 760), rng.uniform(300, 480)) for _ in range(40)]
    return "".join(ellipse(x, y, 1.2, 1.2, "#ffe0b0", 'opacity="0.7"') for x, y in motes
                   if not (520 <= x <= 700 and y <= 430))


def cobwebs():
    out = []
    for cx, cy, a0 in ((0, 60, 0), (1024, 60, 90)):
        for a in range(a0, a0 + 91, 18):
            tx, ty = kit.polar(cx, cy, 70, a)
            out.append(path(f"M{cx} {cy} L{fmt(tx)} {fmt(ty)}", "none", 'stroke="#e8e4d8" stroke-width="0.8" opacity="0.55"'))
        for r in (20, 36, 54):
            p0, p1 = kit.polar(cx, cy, r, a0), kit.polar(cx, cy, r, a0 + 90)
            mid = kit.polar(cx, cy, r * 0.8, a0 + 45)
            out.append(path(f"M{fmt(p0[0])} {fmt(p0[1])} Q{fmt(mid[0])} {fmt(mid[1])} {fmt(p1[0])} {fmt(p1[1])}", "none",
                            'stroke="#e8e4d8" stroke-width="0.8" opacity="0.5"'))
    return "".join(out)


# --- the cot, the fireplace, the toy shelves -------------------------------------------


def cot(room):
    """An iron cot painted white, its mattress still made up under a dust sheet."""
    out = [kit.floor_shadow(140, 440, 120, 6, 0.35)]
    sheet = room.grad("n_sheet", [(0, "#ece8dc"), (1, "#a8a498")])
    blanket = room.grad("n_blanket", [(0, "#8aa0c0"), (1, "#4a6088")])
    edge = 'stroke="#8a8678" stroke-width="1.2"'
    # the bedding: a mattress, a pillow at the head, a blue blanket turned down
    out.append(path("M36 322 Q140 306 248 322 L252 396 Q140 410 32 396 Z", sheet))
    out.append(path("M44 318 Q40 300 60 300 H92 Q104 302 100 320 Q72 326 44 318 Z", "#f4f0e6", 'stroke="#b8b4a8" stroke-width="1"'))
    out.append(path("M104 314 Q176 304 248 316 L250 390 Q176 402 104 392 Z", blanket))
    out.append(path("M104 314 Q176 304 248 316 L248 326 Q176 314 104 324 Z", "#f4f0e6"))
    # head end tall, foot end low, each post capped with a brass knob
    for x0, top in ((34, 226), (242, 262)):
        out.append(rect(x0, top, 8, 440 - top, PAINT, f'rx="3" {edge}'))
        out.append(ellipse(x0 + 4, top - 4, 7, 7, "#c8a050", 'stroke="#8a6a2a" stroke-width="1"'))
    out.append(path("M42 246 Q44 234 62 234 H98 Q112 234 112 250 V296", "none", f'stroke="{PAINT}" stroke-width="4"'))
    out += [rect(x, 240, 3, 56, PAINT, edge) for x in (58, 76, 94)]
    out.append(rect(38, 296, 210, 6, PAINT, edge) + rect(38, 404, 210, 6, PAINT, edge))
    out += [rect(x, 302, 3, 102, PAINT, 'opacity="0.9" stroke="#8a8678" stroke-width="0.6"') for x in range(52, 242, 14)]
    return "".join(out)


def alphabet_chart():
    """A framed alphabet chart on the wall by the cot, its letters in coloured squares."""
    out = [rect(196, 138, 84, 72, "#8a6440"), rect(200, 142, 76, 64, "#efe6cc")]
    colours = (RED, BLUE, "#d8b048", "#5a8a5a")
    for i in range(16):
        x, y = 205 + (i % 4) * 17, 147 + (i // 4) * 14
        out.append(rect(x, y, 13, 11, colours[(i + i // 4) % 4], 'opacity="0.8"'))
        out.append(rect(x + 4, y + 3, 5, 5, "#efe6cc", 'opacity="0.8"'))
    return "".join(out)


def floor_toys():
    """Three skittles knocked down, a hoop and its stick, shoes kicked off."""
    skittle = ("M{x} 500 q-7 0 -6 -10 q1 -6 3 -10 q-2 -4 0 -8 q3 -3 6 0 q2 4 0 8 q2 4 3 10 q1 10 -6 10 Z")
    pins = "".join(path(skittle.format(x=x), "#f0ece0", f'transform="rotate({r} {x} 496)"')
                   + path(skittle.format(x=x), ROUND, f'transform="rotate({r} {x} 496)"')
                   + rect(x - 4, 484, 8, 2.4, RED, f'transform="rotate({r} {x} 496)"')
                   for x, r in ((704, 0), (724, 74), (748, -8)))
    # a hoop and its stick, leant against the toy chest
    hoop = ('<ellipse cx="206" cy="452" rx="22" ry="30" fill="none" stroke="#b08850" stroke-width="3.5"/>'
            + path("M220 428 L240 494", "none", 'stroke="#6a4a2a" stroke-width="3" stroke-linecap="round"'))
    return pins + hoop + shoes() + pull_string()


def shoes():
    """A child's strapped shoes, kicked off under the cot."""
    return "".join(path(f"M{x} 440 q-2 -9 8 -10 q8 0 12 5 q4 0 4 5 Z", "#3a2a24")
                   + path(f"M{x + 3} 432 q5 -3 10 0", "none", 'stroke="#6a5044" stroke-width="1.5"') for x in (252, 272))


def pull_string():
    """The string of the little cart of bricks, trailing on the rug."""
    return path("M362 494 Q350 500 344 496", "none", 'stroke="#8a7a5a" stroke-width="1"')


def pull_cart(room):
    """A little wooden cart on a string, a load of bricks aboard; the ball rolled behind it."""
    return (rect(0, 10, 40, 12, "#a87446", 'rx="2"') + rect(0, 10, 40, 3, "#c8945e", 'rx="1"')
            + rect(4, 2, 10, 8, BLUE) + rect(16, 2, 10, 8, "#c8a040") + rect(28, 3, 9, 7, RED)
            + rect(4, 2, 10, 8, FORM) + rect(16, 2, 10, 8, FORM) + rect(28, 3, 9, 7, FORM) + rect(0, 10, 40, 12, FORM, 'rx="2"')
            + "".join(ellipse(x, 24, 5, 5, RED) + ellipse(x, 24, 1.5, 1.5, "#f0ece0") for x in (8, 32)))


def mobile():
    """A mobile of paper birds hung from the ceiling low over the cot, the toy plane's string."""
    rod = 156
    out = [path(f"M140 60 V{rod} M96 {rod} H184", "none", 'stroke="#5a5448" stroke-width="1.6"'),
           ellipse(140, rod, 2.5, 2.5, "#8a6a40")]
    for x, flip in ((96, -1), (184, 1)):
        out.append(path(f"M{x} {rod} V{rod + 22}", "none", 'stroke="#5a5448" stroke-width="1"'))
        out.append(paper_bird(x, rod + 26, flip))
    # the plane's own string, tied round its fuselage behind the wings
    # (a red thread, so it shows against the wallpaper's grey stripes)
    out.append(path(f"M140 {rod} V{rod + 48}", "none", 'stroke="#a8362c" stroke-width="1.6"'))
    out.append(path(f"M136 {rod + 47} q4 3 8 0", "none", 'stroke="#a8362c" stroke-width="1.6"'))
    return "".join(out)


def paper_bird(x, y, flip):
    """A folded paper bird on a mobile's arm: body, raised wing, beak and a forked tail."""
    return (f'<g transform="translate({x} {y}) scale({flip} 1)">'
            + path("M-9 1 Q-2 -4 7 -1 Q3 3 -9 1 Z", "#e8c070")                  # body
            + path("M-2 -1 L3 -10 L5 -1 Z", "#f4d890")                         # the raised wing
            + ellipse(7, -2, 2.6, 2.4, "#e8c070") + path("M9 -2.6 l3 0.8 l-3 0.9 Z", "#d8783a")
            + path("M-9 1 l-4 -3 M-9 1 l-4 2", "none", 'stroke="#c89a40" stroke-width="1.4"')
            + ellipse(7.6, -2.6, 0.6, 0.6, "#2a2a2a") + "</g>")


def fireplace(room):
    x0, x1 = 520, 700
    tiles = room.define("n_tiles", '<pattern id="n_tiles" width="14" height="14" patternUnits="userSpaceOnUse">'
                                   '<rect width="14" height="14" fill="#e8e0cc"/><path d="M7 2 l5 5 l-5 5 l-5 -5 Z" fill="#5a7aa0" opacity="0.6"/>'
                                   '<path d="M0 0 H14 V14" fill="none" stroke="#a89c84" stroke-width="0.8"/></pattern>')
    return (rect(x0, 236, x1 - x0, 168, PAINT) + rect(x0 - 10, 226, x1 - x0 + 20, 12, "#f0ece0", 'rx="2"')
            + rect(x0 + 22, 256, x1 - x0 - 44, 148, tiles)
            + path(f"M{x0+44} 404 V296 Q610 276 {x1-44} 296 V404 Z", "#1a1614")
            + rect(x0 + 54, 380, x1 - x0 - 108, 10, "#2a2624") + "".join(rect(x, 352, 3, 28, "#3a3634") for x in range(580, 646, 10))
            + path("M590 380 q10 -8 20 -2 q8 -6 14 2", "none", 'stroke="#6a6460" stroke-width="2" opacity="0.6"')  # cold ash
            + rect(x0 - 6, 404, x1 - x0 + 12, 12, "#c8c0ae"))


def mantel_props(room):
    """A nursery clock stopped at a quarter past three, a framed print of a little girl, a brass
    watch stand, a china pin dish and a Staffordshire spaniel at the end."""
    out = [kit.picture_frame(570, 110, 84, 100, "#c8b070", "#f0e4cc", child_portrait()),
           mantel_clock(room, 612), watch_stand(572), pin_dish(533), china_spaniel(701)]
    return "".join(out)


def mantel_clock(room, cx):
    """A tall walnut clock with a round dial, its hands at a quarter past three."""
    walnut = room.grad("n_walnut", [(0, "#a8744a"), (0.6, "#7a4a2a"), (1, "#4a2a16")], x2=1, y2=0)
    return (rect(cx - 22, 220, 44, 6, "#5a3420", 'rx="1.5"')
            + path(f"M{cx - 18} 220 V184 Q{cx - 18} 164 {cx} 162 Q{cx + 18} 164 {cx + 18} 184 V220 Z", walnut)
            + ellipse(cx, 186, 12, 12, "#c8963a") + ellipse(cx, 186, 10, 10, "#f4ecd8")
            + "".join(rect(cx - 0.6 + 8 * dx, 185.4 + 8 * dy, 1.2, 1.2, "#2a1a10") for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
            + path(f"M{cx} 186 h8.5", "none", 'stroke="#2a1a10" stroke-width="1.1" stroke-linecap="round"')
            + path(f"M{cx} 186 l4.8 1.6", "none", 'stroke="#2a1a10" stroke-width="2" stroke-linecap="round"')
            + rect(cx - 8, 204, 16, 12, "#3a2014", 'rx="2"') + ellipse(cx, 212, 3, 3, "#d8b048"))


def watch_stand(cx):
    """A little ebonised stand with a brass hook, for hanging a pocket watch by its bow at night."""
    ebony = "#2a1e18"
    return (ellipse(cx, 223.5, 14, 3.5, ebony) + ellipse(cx, 222.5, 11, 1.8, "#5a463a") + rect(cx - 1.5, 190, 3, 34, ebony)
            + path(f"M{cx} 191 q0 -6 5 -6 q4 0 4 4", "none", 'stroke="#b08a3e" stroke-width="2" stroke-linecap="round"'))


def pin_dish(cx):
    """A shallow blue-glazed dish for odds and ends, empty now."""
    return (ellipse(cx, 224, 25, 5, "#e8e4da") + ellipse(cx, 222.5, 22, 3.8, "#3a5a8a")
            + ellipse(cx, 222.5, 22, 3.8, "none", 'stroke="#f4f0e6" stroke-width="1.2"'))


def china_spaniel(cx):
    """A white Staffordshire spaniel with russet patches and a gilt chain, sat facing the room."""
    white = "#f6f2ea"
    return (ellipse(cx, 224, 10, 2.5, "#000", 'opacity="0.18"')
            + path(f"M{cx - 8} 225 Q{cx - 10} 206 {cx - 3} 200 H{cx + 3} Q{cx + 10} 206 {cx + 8} 225 Z", white)
            + ellipse(cx, 196, 6, 6.5, white)
            + path(f"M{cx - 6} 192 q-4 8 -1 12 q3 -3 2 -10 Z M{cx + 6} 192 q4 8 1 12 q-3 -3 -2 -10 Z", "#b8602a")
            + ellipse(cx - 4, 214, 3, 4, "#b8602a") + ellipse(cx + 3, 218, 2.5, 3, "#b8602a")
            + path(f"M{cx - 4} 203 Q{cx} 206 {cx + 4} 203", "none", 'stroke="#d8b048" stroke-width="1.2"')
            + ellipse(cx - 2.2, 195, 0.9, 1.1, "#1a1a1a") + ellipse(cx + 2.2, 195, 0.9, 1.1, "#1a1a1a")
            + ellipse(cx, 199, 1.2, 0.9, "#1a1a1a") + path(f"M{cx - 8} 225 H{cx + 8}", "none", 'stroke="#8a8478" stroke-width="1"'))


def child_portrait():
    """The print over the mantel: a little girl in a pink frock with a bow in her hair, drawn
    head and shoulders so she looks out over the clock."""
    return (path("M598 150 Q594 118 612 116 Q630 118 626 150 Q622 132 612 132 Q602 132 598 150 Z", "#8a5a30")  # her hair
            + ellipse(612, 138, 11, 12.5, "#f0cdb0")
            + ellipse(612, 146, 8, 3, "#e8a898", 'opacity="0.35"')  # her cheeks' colour
            + ellipse(607.5, 137, 1.3, 1.6, "#3a2a20") + ellipse(616.5, 137, 1.3, 1.6, "#3a2a20")
            + path("M608 145 q4 2.5 8 0", "none", 'stroke="#b85a50" stroke-width="1.2"')
            + path("M600 122 l-9 -6 v12 Z M600 122 l9 -6 v12 Z", "#d86a8a") + ellipse(600, 122, 2.6, 2.6, "#b84a6a")  # the bow
            + path("M582 200 Q584 164 604 156 L612 160 L620 156 Q640 164 642 200 Z", "#d88aa0")
            + path("M604 156 L612 166 L620 156", "none", 'stroke="#f4ecdc" stroke-width="2.4"')  # the frock's white collar
            + path("M578 200 H646", "none", 'stroke="#9ab080" stroke-width="4"'))


FORM = "url(#n_form)"  # painted wood lit from the window on the left: light side, shadowed side
ROUND = "url(#n_round)"  # the same light on a turned or rounded piece


def form_shading(room):
    """Defines the two overlays that give the painted toys their roundness and edges."""
    room.grad("n_form", [(0, "#fff", 0.3), (0.45, "#fff", 0), (0.7, "#000", 0.06), (1, "#000", 0.34)], x2=1, y2=0.5)
    room.rgrad("n_round", [(0, "#fff", 0.4), (0.55, "#fff", 0), (1, "#000", 0.32)], cx=0.35, cy=0.35, r=0.7)


def brick(x, y, size, colour):
    """A painted wooden brick seen a little from above: a lit top, a shaded front, a dark right edge."""
    top = size * 0.22
    return (path(f"M{x} {y + top} L{x + top} {y} H{x + size + top} L{x + size} {y + top} Z", colour)
            + path(f"M{x} {y + top} L{x + top} {y} H{x + size + top} L{x + size} {y + top} Z", "#fff", 'opacity="0.35"')
            + path(f"M{x + size} {y + top} L{x + size + top} {y} V{y + size} L{x + size} {y + size + top} Z", colour)
            + path(f"M{x + size} {y + top} L{x + size + top} {y} V{y + size} L{x + size} {y + size + top} Z", "#000", 'opacity="0.3"')
            + rect(x, y + top, size, size, colour) + rect(x, y + top, size, size, FORM))


def toy_shelves(room):
    """Open shelves of toys, white paint gone grey: soldiers, a Noah's ark, skittles, a drum,
    books and a jack-in-the-box, over a low cupboard."""
    x0, x1 = 760, 1004
    out = [kit.floor_shadow(882, 418, 130, 5, 0.35),
           rect(x0 - 8, 104, x1 - x0 + 16, 312, PAINT), rect(x0, 112, x1 - x0, 206, "#9aa494"),
           rect(x0 - 14, 98, x1 - x0 + 28, 10, "#f0ece0")]
    for s in (172, 244, 316):
        out.append(rect(x0, s, x1 - x0, 7, PAINT) + rect(x0, s + 7, x1 - x0, 2, "#000", 'opacity="0.25"'))
    # top shelf: tin soldiers, books
    # a gap in the ranks where the brass cartridge case stands among them
    out += [tin_soldier(x, 172, RED if i % 2 else BLUE) for i, x in enumerate((762, 773, 784, 813, 824))]
    out.append(kit.books(940, 1000, 172, 60, 12))
    # middle shelf: the ark, skittles
    hull = "M840 244 Q836 226 850 226 H926 Q940 226 936 244 Z"
    out += [path(hull, "#8a5a3a") + path(hull, FORM) + path("M842 232 H934", "none", 'stroke="#c8946a" stroke-width="1.4"'),
            rect(860, 210, 54, 16, "#c8a070") + rect(860, 210, 54, 16, FORM)
            + "".join(rect(x, 215, 6, 6, "#4a3020", 'rx="1"') for x in (868, 884, 900))
            + path("M856 212 L887 196 L918 212 Z", RED) + path("M856 212 L887 196 L918 212 Z", FORM)]
    out += [ellipse(962 + i * 10, 238, 4, 7, "#f0ece0") + ellipse(962 + i * 10, 238, 4, 7, ROUND)
            + ellipse(962 + i * 10, 229, 2.5, 2.5, "#f0ece0") + ellipse(962 + i * 10, 229, 2.5, 2.5, ROUND)
            + rect(959 + i * 10, 236, 6, 2, RED)
            for i in range(4)]
    # lower shelf: a jack-in-the-box, wooden bricks
    out += [rect(770, 288, 28, 28, BLUE) + rect(770, 288, 28, 28, FORM) + rect(770, 288, 28, 4, "#d8b048"),
            brick(818, 299, 14, "#d8b048") + brick(836, 299, 14, RED) + brick(827, 282, 14, "#5a8a5a")]
    out += [rect(x0, 324, x1 - x0, 86, PAINT), rect(x0 + 12, 332, (x1 - x0) / 2 - 18, 70, "none", 'stroke="#a8a498" stroke-width="2"'),
            rect(x0 + (x1 - x0) / 2 + 6, 332, (x1 - x0) / 2 - 18, 70, "none", 'stroke="#a8a498" stroke-width="2"'),
            ellipse(876, 368, 3, 3, "#c8a050"), ellipse(888, 368, 3, 3, "#c8a050")]
    return "".join(out)


def tin_soldier(x, base, coat):
    """A painted tin guardsman on his stand, as tall as a brass cartridge case: busby, face,
    coat with white cross-belts, dark trousers and his musket at the slope."""
    return (rect(x - 1, base - 2, 10, 2, "#5a6a4a")
            + rect(x + 1, base - 11, 2.6, 9, "#1e2234") + rect(x + 4.4, base - 11, 2.6, 9, "#1e2234")
            + rect(x, base - 22, 8, 12, coat, 'rx="1"')
            + path(f"M{x} {base - 22} L{x + 8} {base - 13} M{x + 8} {base - 22} L{x} {base - 13}", "none",
                   'stroke="#f0ece0" stroke-width="1"')
            + ellipse(x + 4, base - 24.5, 2.6, 2.6, "#f0c8a8")
            + rect(x + 0.6, base - 33, 6.8, 8, "#1a1a1a", 'rx="3"')
            + path(f"M{x + 9} {base - 30} L{x + 8.5} {base - 12}", "none", 'stroke="#8a8a84" stroke-width="1.2"'))


def rag_doll(cx, seat_y):
    """A rag doll sat on the toy chest's lid, legs over the edge."""
    frock = f"M{cx - 12} {seat_y} Q{cx - 11} {seat_y - 14} {cx - 8} {seat_y - 24} H{cx + 8} Q{cx + 11} {seat_y - 14} {cx + 12} {seat_y} Z"
    hair = f"M{cx - 9} {seat_y - 33} Q{cx - 9} {seat_y - 44} {cx} {seat_y - 43} Q{cx + 9} {seat_y - 44} {cx + 9} {seat_y - 33} Q{cx} {seat_y - 38} {cx - 9} {seat_y - 33} Z"
    legs = "".join(rect(x, seat_y - 2, 5, 16, "#e8d8c8", 'rx="2"') + rect(x, seat_y - 2, 5, 16, FORM, 'rx="2"') for x in (cx - 7, cx + 2))
    return (legs + "".join(rect(x, seat_y + 12, 7, 4, "#2a2a2a", 'rx="1.5"') for x in (cx - 8, cx + 1))
            + path(frock, "#5a8a5a") + path(frock, FORM)
            + path(f"M{cx - 11} {seat_y - 5} Q{cx} {seat_y - 2} {cx + 11} {seat_y - 5}", "none", 'stroke="#f0ece0" stroke-width="1.4"')
            + ellipse(cx, seat_y - 32, 8, 9, "#f0dcc8") + ellipse(cx, seat_y - 32, 8, 9, ROUND)
            + path(hair, "#b8602a") + path(hair, ROUND)
            + ellipse(cx - 4.5, seat_y - 29, 1.8, 1.2, "#e8908a", 'opacity="0.6"') + ellipse(cx + 4.5, seat_y - 29, 1.8, 1.2, "#e8908a", 'opacity="0.6"')
            + ellipse(cx - 3, seat_y - 32, 1, 1, "#2a2a2a") + ellipse(cx + 3, seat_y - 32, 1, 1, "#2a2a2a")
            + path(f"M{cx - 2} {seat_y - 27.5} q2 1.4 4 0", "none", 'stroke="#a8504a" stroke-width="0.9"'))


def nursery_table(room):
    """A low table and a little chair where lessons were done."""
    return (kit.floor_shadow(460, 470, 74, 5, 0.35)
            + rect(390, 398, 140, 10, "#c8b89a", 'rx="2"') + rect(390, 408, 140, 3, "#000", 'opacity="0.3"')
            + rect(398, 408, 8, 60, WOOD) + rect(514, 408, 8, 60, WOOD)
            + rect(410, 394, 46, 4, "#f0ece0") + path("M414 396 h36", "none", 'stroke="#8a8478" stroke-width="0.8"'))  # a slate's frame


def footprints_in_dust():
    """Fresh footprints through the dust, from the door side to the fireguard and back:
    the visitors who should not have been here."""
    trail = [(1000 - i / 7 * 420, 440 + 50 * (1 - abs(2 * i / 7 - 1)), 1) for i in range(8)]
    return kit.footprints(trail, "#4a3a2c", 0.3, tilt=4, heel=13, side=5, toe_ry=3.4)


def floor(room):
    boards = room.grad("n_boards", [(0, "#6a5440"), (1, "#9a7c5c")])
    rag = room.grad("n_rag", [(0, "#a84a3a"), (1, "#c85a44")])
    rings = "".join(ellipse(300, 482, 130 - i * 22, 26 - i * 4.5, "none",
                            f'stroke="{("#8a3a2e", "#c86a4a", "#7a4a3a", "#d07a5a", "#9a3a30")[i]}" stroke-width="5" opacity="0.8"')
                    for i in range(5))
    return (kit.floorboards(414, boards, seam="#3a2a1c", seed=12)
            + ellipse(300, 482, 140, 30, rag) + rings
            + rect(0, 414, 1024, 204, "#d8d4c8", 'opacity="0.08"'))  # the dust on the boards


def toy_chest(room):
    """The painted toy chest at the left, its lid up against the cot."""
    wood = room.grad("n_chest", [(0, "#5a7a9a"), (1, "#3a5a7a")])
    return (kit.floor_shadow(118, 502, 96, 8, 0.5)
            + rect(30, 440, 160, 60, wood, 'rx="3"') + rect(30, 440, 160, 6, "#7a9aba")
            + path("M30 440 L44 404 H176 L190 440 Z", "#4a6a8a")
            + "".join(ellipse(60 + i * 34, 472, 8, 8, "#d8b048", 'opacity="0.8"') for i in range(4))
            + rag_doll(118, 404))


# --- foreground pieces -------------------------------------------------------------------


def fireguard(room):
    """The tall nursery fireguard: brass rail, close mesh."""
    mesh = "".join(path(f"M{x} 8 V124", "none", 'stroke="#2a2a2a" stroke-width="1.1"') for x in range(4, 170, 11))
    mesh += "".join(path(f"M2 {y} H170", "none", 'stroke="#2a2a2a" stroke-width="0.9"') for y in range(14, 124, 11))
    return (mesh + rect(0, 0, 172, 8, "url(#n_brass)", 'rx="3"') + rect(0, 0, 5, 128, "#6a5a3a") + rect(167, 0, 5, 128, "#6a5a3a")
            + rect(0, 120, 172, 6, "#6a5a3a"))


def rocking_horse(room):
    """The dappled rocking horse on its bow rockers, in full gallop: arched neck, pricked ears,
    a dark mane down the crest, a red bridle and saddle, a long horsehair tail."""
    # far from the window, so its white paint has taken the evening's blue
    coat = room.grad("n_horse", [(0, "#e2e0da"), (0.6, "#b4b2b8"), (1, "#7e7c86")])
    leg = room.grad("n_horse_leg", [(0, "#c8c6c8"), (1, "#8a8890")], x2=1, y2=0)
    hair = 'stroke="#3a2a1a" stroke-linecap="round"'
    dapples = "".join(ellipse(x, y, 5, 4, "#8a8478", 'opacity="0.45"') for x, y in ((62, 66), (76, 80), (126, 74), (136, 60), (106, 86)))

    def gallop_leg(top, hoof, width):
        (x0, y0), (x1, y1) = top, hoof
        return (path(f"M{x0 - width / 2} {y0} L{x1 - 3} {y1} H{x1 + 3} L{x0 + width / 2} {y0} Z", leg)
                + ellipse(x1, y1 + 1, 4.5, 3, "#3a3236"))

    rockers = (path("M6 150 Q96 180 186 150", "none", 'stroke="#8a2a22" stroke-width="10" stroke-linecap="round"')
               + path("M10 148 Q96 175 182 148", "none", 'stroke="#c05a48" stroke-width="2" opacity="0.7"'))
    legs = (gallop_leg((62, 90), (30, 152), 13) + gallop_leg((78, 94), (56, 158), 12)
            + gallop_leg((128, 94), (140, 158), 12) + gallop_leg((142, 88), (162, 152), 13))
    tail = path("M46 58 Q14 60 10 104 M46 62 Q24 72 22 108 M46 60 Q32 76 32 102", "none", f'{hair} stroke-width="5"')
    body = path("M44 64 Q42 44 70 42 H124 Q144 42 152 58 Q158 78 146 92 Q130 104 100 102 Q66 104 52 94 Q42 82 44 64 Z", coat)
    belly = path("M52 90 Q70 102 100 100 Q130 102 146 90 Q132 98 100 96 Q70 98 52 90 Z", "#5a5866", 'opacity="0.35"')
    neck = path("M124 46 Q132 24 152 10 Q164 2 176 6 Q186 10 192 24 L200 38 Q203 47 195 50 Q186 52 180 46 "
                "Q172 40 168 46 Q160 62 152 84 Q142 64 124 46 Z", coat)
    ears = path("M162 8 l1 -12 l7 9 Z M170 5 l4 -11 l5 10 Z", "#e8e2d4", 'stroke="#8a8478" stroke-width="1"')
    mane = (path("M164 6 Q150 16 136 34 Q130 42 126 48 M160 8 Q148 22 140 38", "none", f'{hair} stroke-width="6"')
            + path("M166 6 Q172 10 170 18", "none", f'{hair} stroke-width="4"'))
    face = (path("M172 10 L190 44 M178 32 Q188 30 199 38", "none", f'stroke="{RED}" stroke-width="2.5"')
            + path("M190 44 Q150 62 112 46", "none", f'stroke="{RED}" stroke-width="1.5"')
            + ellipse(179, 20, 2.4, 2.6, "#1a1a1a") + ellipse(180, 19, 0.8, 0.8, "#ffffff")
            + ellipse(197, 43, 1.6, 1.2, "#5a4a3a") + path("M188 50 Q193 52 198 49", "none", 'stroke="#5a4a3a" stroke-width="1"'))
    saddle = (path("M82 44 Q100 36 118 44 L120 68 Q100 76 80 68 Z", RED)
              + path("M86 44 Q100 38 114 44", "none", 'stroke="#e0b850" stroke-width="2"')
              + path("M100 70 V92", "none", 'stroke="#5a3a2a" stroke-width="1.5"') + rect(96, 90, 8, 5, "none", 'stroke="#a0a0a8" stroke-width="1.5"')
              + ellipse(100, 40, 3, 2.5, "#5a3a2a"))
    return rockers + legs + tail + body + dapples + belly + neck + ears + mane + face + saddle


def rocker_shadow():
    """Where the rocking horse's bow rockers meet the boards, its shadow thrown a little away
    from the window."""
    return kit.floor_shadow(884, 498, 98, 9, 0.5) + kit.floor_shadow(876, 496, 70, 4, 0.35)


def cot_rail(room):
    """The near rail of the cot and the tops of its bars, in front of what sits on the mattress."""
    edge = 'stroke="#6a6a70" stroke-width="1.2"'
    paint = "#b4b4b8"  # the white paint in the room's evening blue
    return (rect(2, 2, 210, 6, paint, edge)
            + "".join(rect(x - 36, 8, 3, 42, paint, 'stroke="#6a6a70" stroke-width="0.6"') for x in range(52, 242, 14)))


def dust_sheet(room):
    """The cot blanket, slipped off the mattress and thrown over the cot's foot post: a cream
    cellular blanket checked in blue, bound in pink satin, falling from the post's neck along
    the near rail on one side and down to the boards on the other."""
    check = room.define("n_check", '<pattern id="n_check" width="12" height="12" patternUnits="userSpaceOnUse" '
                                   'patternTransform="rotate(-8)"><rect width="12" height="12" fill="#f2e8d6"/>'
                                   '<path d="M0 6 H12 M6 0 V12" stroke="#9ab0d4" stroke-width="1.2" opacity="0.6"/></pattern>')
    folds = room.grad("n_blanket_folds", [(0, "#000", 0.22), (0.2, "#000", 0), (0.36, "#000", 0.14), (0.55, "#000", 0),
                                          (0.74, "#000", 0.16), (0.9, "#000", 0.02), (1, "#000", 0.26)], y2=0)
    # caught at the post's neck under the brass knob; the near half lies over the rail and hangs
    # before the bars, the far half falls past the cot's end almost to the floor in a loose point
    edge = ("M44 14 Q50 10 56 14 Q70 30 82 58 Q90 96 90 140 Q86 156 74 166 Q68 156 60 158 Q52 150 44 150 "
            "Q36 138 28 136 Q20 122 12 118 Q4 112 2 104 Q0 70 4 52 Q20 36 44 14 Z")
    hem = "M2 104 Q4 112 12 118 Q20 122 28 136 Q36 138 44 150 Q52 150 60 158 Q68 156 74 166 Q86 156 90 140"
    return (path(edge, check) + path(edge, folds)
            # the cloth pulled tight over the rail, lit from the window beyond
            + path("M4 52 Q20 36 44 14 Q36 34 30 52 Q18 50 4 56 Z", "#faf2e2", 'opacity="0.8"')
            # folds radiating from where it hangs on the post
            + path("M48 18 Q30 60 20 118 M50 18 Q44 80 44 148 M53 18 Q62 80 60 156 M55 16 Q76 70 78 160", "none",
                   'stroke="#7a7062" stroke-width="1.6" opacity="0.35"')
            + path("M44 14 Q50 10 56 14", "none", 'stroke="#7a7062" stroke-width="1.4" opacity="0.6"')
            + path(hem, "none", 'stroke="#e8b0b8" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"')
            + path(hem, "none", 'stroke="#fff0f0" stroke-width="1" opacity="0.7" transform="translate(0 -1.2)"')
            + path(edge, "none", 'stroke="#7a7062" stroke-width="1" opacity="0.5"'))


def blocks(room):
    """A tower of alphabet bricks, left standing on the floor."""
    out = []
    marks = ("M8 18 L12 6 L16 18 M9.5 14 H14.5", "M8 6 V18 H13 Q17 15 13 12 H8 M8 6 H12 Q16 9 12 12", "M16 8 Q8 4 8 12 Q8 20 16 16",
             "M8 6 V18 H11 Q17 18 17 12 Q17 6 11 6 Z")
    for i, (x, y, c) in enumerate(((0, 38, RED), (17, 38, BLUE), (8, 22, "#d8b048"), (3, 6, "#5a8a5a"))):
        out.append(rect(x, y, 16, 16, c, 'rx="1.5"') + rect(x + 3, y + 3, 10, 10, "#f0ece0", 'rx="1" opacity="0.85"')
                   + rect(x, y, 16, 16, FORM, 'rx="1.5"') + rect(x, y, 16, 1.6, "#fff", 'opacity="0.4"'))
        out.append(f'<path d="{marks[i]}" transform="translate({x + 1.5} {y + 1.5}) scale(0.54)" fill="none" '
                   f'stroke="{c}" stroke-width="2.6"/>')
    return "".join(out)


def lustre_jug(room):
    """A blue and white jug on the mantel's end."""
    glaze = room.grad("n_delft", [(0, "#f0f0f4"), (0.5, "#c8d0e0"), (1, "#5a6a9a")], x2=1, y2=0)
    return (path("M8 40 Q0 38 2 22 Q4 8 14 4 H22 Q30 8 30 22 Q32 38 24 40 Z", glaze)
            + path("M28 12 q10 4 4 18", "none", 'stroke="#5a6a9a" stroke-width="3"')
            + path("M8 26 q8 -6 16 0 M10 32 q6 4 12 0", "none", 'stroke="#2a4a9a" stroke-width="1.6"')
            + path("M8 16 q8 -3 16 0", "none", 'stroke="#ffffff" stroke-width="1.5" opacity="0.5"'))


def toffee_tray_back(room):
    """The shadow the toffee jar throws on the top shelf, behind the books laid before it."""
    return kit.floor_shadow(921, 172, 28, 2, 0.35)


def toffee_tray(room):
    """Two picture books laid flat on the top shelf before the toffee jar, spines to us."""
    return (rect(2, 0, 54, 6, "#3a6a8a", 'rx="1"') + rect(2, 0, 54, 1.2, "#8ab0c8")
            + rect(6, 1.8, 8, 2.4, "#d8b048", 'rx="0.6"')
            + rect(0, 6, 58, 6, RED, 'rx="1"') + rect(0, 6, 58, 1.2, "#e89a8a")
            + rect(40, 7.8, 10, 2.4, "#d8b048", 'rx="0.6"'))


def little_chair(room):
    return (rect(6, 0, 6, 96, WOOD, 'rx="2"') + rect(48, 0, 6, 96, WOOD, 'rx="2"')
            + rect(6, 6, 48, 8, WOOD) + rect(6, 22, 48, 6, WOOD) + rect(2, 52, 56, 8, "#a88a60", 'rx="2"'))


def drum(room):
    return (rect(2, 8, 40, 26, BLUE) + ellipse(22, 8, 20, 5, "#f0ece0")
            + path("M2 10 L12 34 L22 10 L32 34 L42 10", "none", 'stroke="#d8b048" stroke-width="1.5"')
            + rect(2, 8, 40, 4, "#e8e4d8") + rect(2, 30, 40, 4, "#e8e4d8") + rect(2, 8, 40, 26, FORM)
            + ellipse(22, 8, 20, 5, "none", 'stroke="#a8a498" stroke-width="0.8"'))


def room_picture():
    room = kit.Room(12)
    room.grad("n_brass", [(0, "#fff0b0"), (0.5, "#c8963a"), (1, "#6a4a14")])
    form_shading(room)
    room.back(walls(room), floor(room), footprints_in_dust(), window(room), cobwebs())
    room.furniture(alphabet_chart(), mobile(), cot(room), fireplace(room), mantel_props(room), toy_shelves(room), toffee_tray_back(room),
                   nursery_table(room))
    room.front(toy_chest(room), floor_toys(), rocker_shadow(), light(room), dust_motes())
    room.piece("guard", 172, 128, fireguard(room))
    room.piece("horse", 200, 180, rocking_horse(room))
    room.piece("rail", 216, 50, cot_rail(room))
    room.piece("sheet", 96, 172, dust_sheet(room))
    room.piece("blocks", 34, 54, blocks(room))
    room.piece("chair", 60, 96, little_chair(room))
    room.piece("jug", 38, 42, lustre_jug(room))
    room.piece("drum", 44, 36, drum(room))
    room.piece("cart", 40, 30, pull_cart(room))
    room.piece("tray", 60, 12, toffee_tray(room))
    return room


def main():
    room = room_picture()
    room.flatten_opacity()
    room.write()


if __name__ == "__main__":
    main()
