#!/usr/bin/env python3
"""Draws level 20's room, the secret passage behind the cellar's rack, and its foreground
pieces: python3 tools/levels/rooms/secret_passage.py (writes assets/art/rooms/).

Damp stone under a low rough vault, a smugglers' store of crates and kegs, the tunnel going
on toward the night; one lantern on the ledge lights it all warm, and the dark closes in."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
from kit import fmt, rect  # noqa: E402

FLAME = "#ffa050"
STONE, MORTAR = "#5a5e52", "#1c201c"
TIMBER, TIMBER_DARK, TIMBER_LIT = "#5a4028", "#2a1c10", "#8a6a44"
NIGHT = "#1d2b47"
FLOOR_Y = 430
LANTERN = (385, 318)  # where the lantern stands on the ledge


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


# --- the stone ---------------------------------------------------------------------------


def walls(room):
    out = [kit.stone_wall(0, 0, kit.W, FLOOR_Y + 4, STONE, MORTAR, seed=20, course=30)]
    # The rough vault hangs low; roots have pushed through its cracks.
    rock = room.grad("passage_vault", [(0, "#0c0e0c"), (1, "#262a24")])
    out.append(path("M0 0 H1024 V150 Q980 120 900 118 Q800 60 640 58 Q512 40 380 58 Q220 70 120 118 Q40 124 0 160 Z", rock))
    for x, length, sway in ((150, 70, 10), (300, 40, -6), (560, 60, 8), (880, 80, -12), (960, 50, 6)):
        top = 62 if 300 < x < 800 else 110
        out.append(path(f"M{x} {top} q{sway} {length * 0.5} {-sway * 0.4} {length} m{sway * 0.5} {-length * 0.6} q8 10 6 24",
                        "none", 'stroke="#3a2a1a" stroke-width="2.4" stroke-linecap="round"'))
    # Water runs down the stone and moss grows where it pools.
    for x, y, h in ((250, 120, 200), (520, 100, 220), (830, 130, 180), (990, 160, 240)):
        out.append(rect(x, y, 6, h, room.grad("passage_wet", [(0, "#c8e0d8", 0.25), (1, "#c8e0d8", 0)]), 'rx="3"'))
    for x, y, rx in ((90, 420, 60), (520, 400, 40), (860, 240, 30), (300, 150, 24)):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{fmt(rx * 0.35)}" fill="#3a5a2a" opacity="0.6"/>')
    return "".join(out)


def tunnel(room):
    """The passage going on under its arch, ring after ring, to a door on the night."""
    dark = room.grad("passage_deep", [(0, "#050607"), (1, "#0e1012")])
    out = [kit.brick_arch(700, 250, 90, 100, 22, "#4a4e44", MORTAR, count=13),
           path(f"M610 {FLOOR_Y} V250 A90 100 0 0 1 790 250 V{FLOOR_Y} Z", dark)]
    for i, (rx, ry, cy, floor_y) in enumerate(((70, 80, 262, 414), (52, 60, 276, 398), (36, 42, 290, 384))):
        out.append(path(f"M{700 - rx} {floor_y} V{cy} A{rx} {ry} 0 0 1 {700 + rx} {cy} V{floor_y}", "none",
                        f'stroke="#2a2e2a" stroke-width="{6 - i * 1.5}" opacity="{fmt(0.8 - i * 0.2)}"'))
    sky = room.grad("passage_sky", [(0, "#0b1120"), (1, NIGHT)])
    out.append(path("M686 372 V318 A14 18 0 0 1 714 318 V372 Z", sky))
    out.append('<circle cx="694" cy="314" r="1.2" fill="#e8ecff"/><circle cx="706" cy="330" r="0.9" fill="#e8ecff"/>'
               '<path d="M686 372 q6 -10 10 -4 q6 -12 10 -2 q4 -6 8 0 V372 Z" fill="#060a0e"/>')
    out.append(kit.glow(room, 700, 350, 40, 50, "#6a82b8", 0.35, id_="passage_nightglow"))
    return "".join(out)


def niche():
    """A recess cut in the wall, where things were put by out of the wet."""
    return (path("M160 280 V196 A70 46 0 0 1 300 196 V280 Z", "#181a16")
            + path("M160 280 V196 A70 46 0 0 1 300 196", "none", f'stroke="#7a7e70" stroke-width="4"')
            + rect(152, 278, 156, 10, "#6a6e62", 'rx="2"') + rect(152, 286, 156, 4, "#000", 'opacity="0.4"'))


def ledge():
    """The stone ledge along the wall, on two rough piers."""
    return (rect(330, 318, 290, 16, "#6e7266", 'rx="2"') + rect(330, 318, 290, 3, "#a8a490", 'opacity="0.6"')
            + rect(330, 334, 290, 5, "#000", 'opacity="0.45"')
            + rect(350, 338, 40, 92, "#4e5248") + rect(560, 338, 40, 92, "#4e5248")
            + kit.floor_shadow(475, 432, 160, 6, 0.5))


def store(room):
    """The smugglers' store: kegs on their sides and a crate on them, a plank leant by."""
    out = [kit.floor_shadow(910, 440, 120, 8, 0.6)]
    for cx, seed in ((850, 21), (944, 22)):
        out.append(kit.barrel_end(room, cx, 388, 46, "#5a4028", "#2a2622", seed=seed))
    out.append(rect(806, 290, 150, 54, "#7a5a38") + rect(806, 290, 150, 5, "#a88a5a"))
    out += [path(f"M810 {y} H952", "none", 'stroke="#4a3420" stroke-width="1.6"') for y in (308, 326)]
    out.append(path("M814 296 l30 44 M946 296 l-30 44", "none", 'stroke="#3a2818" stroke-width="1.6" opacity="0.6"'))
    out.append(rect(962, 310, 50, 34, "#6a4a2e") + rect(962, 310, 50, 4, "#9a7a4a"))
    out.append(path("M996 180 L1012 432 H1000 L986 184 Z", TIMBER))
    return "".join(out)


def clutter():
    """What the passage gathers: an iron ring and chain, a rope, a shovel, rubble, a nail."""
    out = ['<circle cx="120" cy="300" r="9" fill="none" stroke="#2a2622" stroke-width="3"/>',
           path("M120 309 q-6 30 4 60 q8 20 -2 44", "none", 'stroke="#2a2622" stroke-width="3" stroke-dasharray="5 2"'),
           # a coil of rope on the flags
           '<ellipse cx="500" cy="452" rx="30" ry="9" fill="none" stroke="#8a7450" stroke-width="5"/>',
           '<ellipse cx="500" cy="450" rx="20" ry="6" fill="none" stroke="#6a5838" stroke-width="4"/>',
           # a shovel against the ledge pier
           path("M612 250 L620 410", "none", f'stroke="{TIMBER_LIT}" stroke-width="4"'),
           path("M610 404 h20 l-2 28 q-8 6 -16 0 Z", "#6a6a6a"),
           # nails for what hangs on the wall
           '<circle cx="540" cy="176" r="2" fill="#1a1a1a"/><circle cx="800" cy="206" r="2" fill="#1a1a1a"/>',
           # the back of the rack we came through, a chink of the cellar's light in it
           rect(0, 80, 60, 352, "#3a2818"), rect(0, 80, 60, 352, "#000", 'opacity="0.35"')]
    out += [rect(0, y, 60, 3, "#b4cbea", 'opacity="0.35"') for y in (140, 200, 262, 330)]
    out += [rect(x, 80, 4, 352, TIMBER_DARK) for x in (18, 40)]
    return "".join(out)


def floor(room):
    out = [kit.flagstones(FLOOR_Y, "#3a3e38", "#141612", seed=20)]
    # Puddles: they hold the lantern's light; by the tunnel the night's cold has frozen one.
    out.append('<ellipse cx="720" cy="470" rx="74" ry="24" fill="#3a8ac8"/>'
               '<ellipse cx="712" cy="465" rx="44" ry="8" fill="#7ac4f0" opacity="0.8"/>'
               '<path d="M676 466 l18 -4 l10 6 l16 -6 M730 470 l14 -6 l12 4" stroke="#e8f4ff" stroke-width="1.2" fill="none" opacity="0.8"/>')
    for cx, cy, rx, colour, a in ((300, 486, 60, FLAME, 0.35), (440, 500, 36, FLAME, 0.3), (150, 470, 30, FLAME, 0.2)):
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{fmt(rx * 0.22)}" fill="#28323a" fill-opacity="0.85"/>'
                   f'<ellipse cx="{cx}" cy="{cy - 1}" rx="{fmt(rx * 0.7)}" ry="{fmt(rx * 0.12)}" fill="{colour}" fill-opacity="{a}"/>'
                   f'<path d="M{fmt(cx - rx * 0.5)} {fmt(cy - rx * 0.06)} H{fmt(cx + rx * 0.2)}" stroke="#ffe0b0" '
                   f'stroke-width="1.4" stroke-opacity="0.6"/>')
    return "".join(out)


def light(room):
    """The lantern's pool, and the dark that swallows the rest."""
    x, y = LANTERN
    dark = room.rgrad("passage_dark", [(0, "#040504", 0), (0.3, "#040504", 0.15), (0.75, "#040504", 0.7),
                                       (1, "#040504", 0.85)], cx=0.38, cy=0.5, r=0.75)
    return (rect(0, 0, kit.W, kit.H, dark)
            + kit.glow(room, x, y - 30, 360, 260, FLAME, 0.55, id_="passage_lanternglow")
            + kit.glow(room, x, y - 30, 90, 80, "#ffd080", 0.35, id_="passage_lanterncore"))


def passage():
    room = kit.Room(20)
    room.back(walls(room), tunnel(room), niche(), floor(room))
    room.furniture(ledge(), store(room), clutter(), light(room))
    room.piece("post", 64, 510, post(room))
    room.piece("lantern", 48, 66, kit.lantern(room, 24, 64, height=60))
    room.piece("sack", 70, 54, sack())
    room.piece("keg", 80, 90, keg(room))
    room.piece("rubble", 130, 60, rubble())
    room.piece("gate", 60, 200, gate())
    room.write()


# --- foreground pieces ---------------------------------------------------------------------


def post(room):
    """A timber prop shoring the vault, its strut under the lintel."""
    wood = room.grad("passage_post", [(0, TIMBER_DARK), (0.35, TIMBER_LIT), (1, TIMBER_DARK)], x2=1, y2=0)
    return (rect(16, 0, 30, 510, wood)
            + path("M26 60 V440 M36 90 V300", "none", f'stroke="{TIMBER_DARK}" stroke-width="1.2" opacity="0.6"')
            + rect(12, 496, 38, 14, TIMBER_DARK))


def sack():
    return ('<path d="M6 54 Q0 26 14 12 Q28 2 40 8 Q54 0 62 14 Q74 34 66 54 Z" fill="#8a7a58"/>'
            '<path d="M26 10 Q38 18 50 8" stroke="#4a3a24" stroke-width="3" fill="none"/>'
            '<path d="M16 30 Q34 40 60 30" stroke="#5a4a30" stroke-width="1.4" fill="none" opacity="0.6"/>'
            '<path d="M8 40 Q10 50 16 54" stroke="#ffd080" stroke-width="2" fill="none" opacity="0.4"/>')


def keg(room):
    return kit.barrel_end(room, 40, 50, 40, "#5e4228", "#22201c", seed=23) + rect(0, 84, 80, 6, "#000", 'opacity="0.4"')


def rubble():
    """Stones fallen from the vault in a heap."""
    rng = random.Random(6)
    out = []
    for _ in range(14):
        x, y, r = rng.uniform(14, 116), rng.uniform(24, 52), rng.uniform(8, 16)
        shade = rng.choice(["#5a5e52", "#4a4e44", "#6a6e60", "#3e423a"])
        out.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(r)}" ry="{fmt(r * 0.7)}" fill="{shade}"/>')
    return "".join(out)


def gate():
    """The tunnel's iron gate, swung back against the wall."""
    bars = "".join(f'<rect x="{x}" y="6" width="3.5" height="190" fill="#1a1c1c"/>' for x in (6, 20, 34, 48))
    return (bars + '<rect x="2" y="6" width="56" height="6" fill="#2a2c2c"/><rect x="2" y="100" width="56" height="5" fill="#2a2c2c"/>'
            '<rect x="2" y="186" width="56" height="6" fill="#2a2c2c"/>'
            + "".join(f'<path d="M{x + 1.75} 6 l-3 -6 h6 Z" fill="#1a1c1c"/>' for x in (6, 20, 34, 48)))


if __name__ == "__main__":
    passage()
