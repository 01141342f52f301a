#!/usr/bin/env python3
"""Draws level 20's room, the secret passage behind the cellar's rack, and its foreground
pieces: python3 tools/levels/rooms/secret_passage.py (writes assets/art/rooms/).

Damp stone under a low rough vault, a smugglers' store of casks and chests, the tunnel going
on toward the night; one lantern on the ledge lights it all warm, its light spilling on the
flags and throwing every shadow away from it, and the dark closes in at the far sides."""
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402
from kit import fmt, rect  # noqa: E402

FLAME = "#ffa050"
STONE, MORTAR = "#5a5e52", "#1c201c"
TIMBER, TIMBER_DARK, TIMBER_LIT = "#5a4028", "#2a1c10", "#8a6a44"
DEAL, DEAL_LIT = "#a8845a", "#d0ac78"  # the pale deal of the tea chests
IRON = "#1e1e1c"
NIGHT = "#1d2b47"
FLOOR_Y = 430
LANTERN = (385, 300)  # the lantern's flame, on the ledge


def path(d, fill, extra=""):
    return f'<path d="{d}" fill="{fill}" {extra}/>'


def away(x, reach=70):
    """How far a shadow cast at x runs along the flags, away from the lantern."""
    return max(-reach, min(reach, (x - LANTERN[0]) * 0.25))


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
    # Damp darkens the stone where water runs down it, and moss grows where it pools.
    for x, y, h in ((250, 120, 200), (520, 100, 220), (990, 160, 240)):
        out.append(rect(x - 6, y, 16, h, room.grad("passage_wet", [(0, "#000", 0.3), (1, "#000", 0)], x2=0, y2=1), 'rx="6"'))
    for x, y, rx in ((90, 420, 60), (520, 400, 40), (300, 150, 24)):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{fmt(rx * 0.35)}" fill="#3a5a2a" fill-opacity="0.6"/>')
    # Drips hanging from the vault's lip.
    out += [path(f"M{x} {y} l3 12 l3 -12 Z", "#3a3e36") for x, y in ((210, 84), (420, 52), (610, 56), (930, 122))]
    return "".join(out)


def tunnel(room):
    """The passage going on under its arch, ring after ring, to a door on the night; its
    iron gate swung back against the tunnel's side."""
    dark = room.grad("passage_deep", [(0, "#050607"), (1, "#0e1012")])
    out = [kit.brick_arch(700, 250, 90, 100, 22, "#4a4e44", MORTAR, count=13),
           path(f"M610 {FLOOR_Y} V250 A90 100 0 0 1 790 250 V{FLOOR_Y} Z", dark)]
    for i, (rx, ry, cy, floor_y) in enumerate(((70, 80, 262, 414), (52, 60, 276, 398), (36, 42, 290, 384))):
        out.append(path(f"M{700 - rx} {floor_y} V{cy} A{rx} {ry} 0 0 1 {700 + rx} {cy} V{floor_y}", "none",
                        f'stroke="#2a2e2a" stroke-width="{6 - i * 1.5}" stroke-opacity="{fmt(0.8 - i * 0.2)}"'))
    sky = room.grad("passage_sky", [(0, "#0b1120"), (1, NIGHT)])
    out.append(path("M688 372 V322 A12 15 0 0 1 712 322 V372 Z", sky))
    out.append('<circle cx="696" cy="320" r="1" fill="#c8d0e8"/>'
               '<path d="M688 372 q6 -10 10 -4 q6 -12 10 -2 q4 -6 4 0 V372 Z" fill="#060a0e"/>')
    # The gate, seen edge-on against the tunnel's left side.
    out.append(path("M614 262 L646 280 M614 336 L646 340 M614 420 L646 404", "none", f'stroke="{IRON}" stroke-width="4"'))
    out += [path(f"M{x} {262 + (x - 614) * 0.56} V{420 - (x - 614) * 0.5}", "none", f'stroke="{IRON}" stroke-width="3"')
            for x in (618, 628, 638, 646)]
    return "".join(out)


def niche():
    """A recess cut in the wall, where things were put by out of the wet."""
    return (path("M160 280 V196 A70 46 0 0 1 300 196 V280 Z", "#2a2a22")
            + path("M160 280 V196 A70 46 0 0 1 300 196", "none", 'stroke="#7a7e70" stroke-width="4"')
            + rect(152, 278, 156, 10, "#6a6e62", 'rx="2"') + rect(152, 286, 156, 4, "#000", 'fill-opacity="0.4"'))


def wall_things(room):
    """What hangs on the stone: a peg rail, an oilskin on its peg, an iron ring and chain,
    a burnt-out torch in its bracket, the smugglers' chalked tally, the speaking wire."""
    out = [rect(488, 166, 124, 18, TIMBER, 'rx="2"'), rect(488, 166, 124, 3, TIMBER_LIT),
           rect(488, 184, 124, 3, "#000", 'fill-opacity="0.4"')]
    out += [f'<circle cx="{x}" cy="176" r="3.5" fill="{TIMBER_DARK}"/>' for x in (510, 545, 590)]
    # an oilskin coat hung by its collar
    out.append(path("M580 178 Q566 190 568 238 L560 270 H616 L608 238 Q612 190 600 178 Z", "#5a5a2a")
               + path("M590 180 V262", "none", 'stroke="#2a2a14" stroke-width="1.5"')
               + path("M572 200 Q576 240 570 266", "none", 'stroke="#8a8a4a" stroke-width="2" stroke-opacity="0.6"'))
    # a net bundled on the first peg
    out.append(path("M504 178 Q496 200 502 232 Q512 240 520 230 Q524 200 516 178 Z", "none",
                    'stroke="#8a7a58" stroke-width="1.4" stroke-dasharray="3 2"'))
    # iron ring and chain let into the wall
    out.append(f'<circle cx="142" cy="300" r="9" fill="none" stroke="{IRON}" stroke-width="3"/>'
               + path("M142 309 q-6 30 4 60 q6 14 0 30", "none", f'stroke="{IRON}" stroke-width="3" stroke-dasharray="5 2"'))
    # a torch bracket with the stub of a burnt torch
    out.append(path("M446 236 h14 v6 h-4 l-2 10 h-2 l-2 -10 h-4 Z", IRON)
               + path("M449 236 L447 204 H459 L457 236 Z", "#3a2418") + path("M447 204 Q453 196 459 204 Z", "#151010"))
    # the tally chalked on the stone
    out.append(path("M330 220 v16 M336 220 v16 M342 220 v16 M348 220 v16 M326 232 L352 222 M362 220 v16 M368 220 v16",
                    "none", 'stroke="#d8d4c0" stroke-width="1.6" stroke-opacity="0.55"'))
    # the speaking wire from the store's telephone, stapled along the wall into the tunnel
    out.append(path("M900 272 Q904 200 880 170 Q850 150 800 146 Q760 140 740 150", "none",
                    f'stroke="{IRON}" stroke-width="1.6"'))
    out += [f'<circle cx="{x}" cy="{y}" r="1.8" fill="#6a6a60"/>' for x, y in ((890, 190), (850, 152), (790, 145))]
    # the horseshoes hung on the middle peg by a leather thong
    out.append(path("M541 177 Q534 186 537 194 M549 177 Q556 186 553 194", "none",
                    'stroke="#a07a4a" stroke-width="2" stroke-linecap="round"'))
    # an iron hook by the arch for the spare key, caught through its bow
    out.append('<rect x="833" y="190" width="12" height="9" rx="1.5" fill="#6a6a60"/>'
               + path("M839 196 V214 q0 5 -4 4", "none", 'stroke="#b4b4a8" stroke-width="2.8" stroke-linecap="round"'))
    return "".join(out)


def rack_and_ladder():
    """The back of the wine rack we came through, a chink of the cellar's light in it, and
    the ladder up to the trap in the vault."""
    out = [rect(0, 80, 60, 352, "#3a2818"), rect(0, 80, 60, 352, "#000", 'fill-opacity="0.35"')]
    out += [rect(0, y, 60, 3, "#e8c890", 'fill-opacity="0.3"') for y in (140, 200, 262, 330)]
    out += [rect(x, 80, 4, 352, TIMBER_DARK) for x in (18, 40)]
    out.append(rect(50, 96, 90, 12, "#141612", 'rx="2"') + rect(54, 98, 82, 3, TIMBER, 'fill-opacity="0.6"'))
    rail = f'stroke="{TIMBER_LIT}" stroke-width="6" stroke-linecap="round"'
    out.append(path("M60 432 L86 104 M100 432 L118 104", "none", rail))
    out += [path(f"M{fmt(60 + 26 * t + 2)} {fmt(432 - 328 * t)} L{fmt(100 + 18 * t - 2)} {fmt(432 - 328 * t)}", "none",
                 f'stroke="{TIMBER}" stroke-width="4"') for t in (0.12, 0.3, 0.48, 0.66, 0.84)]
    return "".join(out)


def ledge(room):
    """The stone ledge along the wall, on two rough piers, a low bottle rack between them."""
    out = [kit.cast_shadow(room, 350, 390, FLOOR_Y, -40, 14, 0.45), kit.cast_shadow(room, 560, 600, FLOOR_Y, 60, 16, 0.5),
           rect(330, 318, 290, 16, "#6e7266", 'rx="2"') + rect(330, 318, 290, 3, "#d8c090", 'fill-opacity="0.7"'),
           rect(330, 334, 290, 5, "#000", 'fill-opacity="0.45"'),
           rect(350, 338, 40, 92, "#4e5248") + rect(560, 338, 40, 92, "#4e5248"),
           rect(380, 338, 10, 92, "#ffb060", 'fill-opacity="0.18"')]
    # the bottles lying in their rack under the ledge, necks out
    out.append(rect(398, 360, 154, 70, "#1e140c"))
    for row, y in enumerate((372, 394, 416)):
        for i in range(7):
            x = 408 + i * 21 + (row % 2) * 8
            out.append(f'<circle cx="{x}" cy="{y}" r="7" fill="#1e3a22"/><circle cx="{x}" cy="{y}" r="2.4" fill="#0a140c"/>'
                       f'<circle cx="{x - 2}" cy="{y - 3}" r="1.6" fill="#ffd090" fill-opacity="{fmt(0.55 - i * 0.06)}"/>')
    return "".join(out)


def sheeted_chair():
    """A chair carried down from the house under its dust sheet."""
    return (
        kit.floor_shadow(140, 432, 80, 6, 0.5)
        + path("M84 432 Q78 380 96 346 Q100 300 130 292 Q166 288 176 320 L180 352 Q206 360 204 432 Z", "#b8b0a0")
        + path("M96 346 Q140 356 180 352", "none", 'stroke="#8a8476" stroke-width="2"')
        + path("M104 432 Q110 390 100 356 M150 432 Q146 396 160 360 M190 432 Q192 400 184 362", "none",
               'stroke="#8a8476" stroke-width="1.6" stroke-opacity="0.8"')
        + path("M176 320 Q160 300 134 298", "none", 'stroke="#f0e0c0" stroke-width="2" stroke-opacity="0.6"'))


def store(room):
    """The smugglers' store: casks on a stillage with a tea chest on them, a small box, a
    plank, a cask of spirits with its tap on a stand."""
    out = [kit.cast_shadow(room, 800, 1000, 434, 70, 18, 0.55)]
    out.append(path("M800 426 H1000 V434 H800 Z", TIMBER_DARK) + path("M810 426 l14 -12 l14 12 M956 426 l14 -12 l14 12",
                                                                         TIMBER))
    for cx, seed in ((850, 21), (944, 22)):
        out.append(kit.barrel_end(room, cx, 384, 44, "#6a4a2c", "#2a2622", seed=seed))
    out.append(rect(806, 290, 150, 54, DEAL) + rect(806, 290, 150, 5, DEAL_LIT))
    out += [path(f"M810 {y} H952", "none", 'stroke="#6a4a2a" stroke-width="1.6"') for y in (308, 326)]
    out.append(path("M830 300 h40 M834 316 h24", "none", 'stroke="#3a2010" stroke-width="2" stroke-opacity="0.7"'))
    out.append(rect(962, 310, 50, 34, "#7a5a36") + rect(962, 310, 50, 4, "#9a7a4a"))
    out.append(path("M996 180 L1012 432 H1000 L986 184 Z", TIMBER))
    return "".join(out)


def floor(room):
    out = [kit.flagstones(FLOOR_Y, "#3a3e38", "#141612", seed=20)]
    # The lantern's spill on the flags.
    out.append(kit.glow(room, LANTERN[0] + 20, 470, 300, 60, FLAME, 0.45, id_="passage_floorspill"))
    # The puddle by the tunnel has frozen in the night air; the others hold the lantern's light.
    out.append('<ellipse cx="722" cy="470" rx="74" ry="22" fill="#6a8aa0"/>'
               '<ellipse cx="712" cy="466" rx="46" ry="9" fill="#a8c8d8" fill-opacity="0.7"/>'
               '<path d="M676 468 l18 -4 l10 6 l16 -6 M730 472 l14 -6 l12 4" stroke="#e8f4ff" stroke-width="1.2" fill="none" stroke-opacity="0.8"/>')
    for cx, cy, rx, a in ((300, 486, 60, 0.35), (520, 496, 30, 0.3)):
        out.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{fmt(rx * 0.22)}" fill="#28323a" fill-opacity="0.85"/>'
                   f'<ellipse cx="{cx}" cy="{cy - 1}" rx="{fmt(rx * 0.7)}" ry="{fmt(rx * 0.12)}" fill="{FLAME}" fill-opacity="{a}"/>')
    # straw trodden from the chests, a coil of rope, a shovel against the pier
    rng = random.Random(8)
    out += [path(f"M{fmt(x)} {fmt(y)} l{fmt(rng.uniform(-9, 9))} {fmt(rng.uniform(-2, 2))}", "none",
                 'stroke="#c8a860" stroke-width="1.2" stroke-opacity="0.7"')
            for x, y in ((rng.uniform(760, 990), rng.uniform(440, 500)) for _ in range(26))]
    out.append('<ellipse cx="470" cy="452" rx="30" ry="9" fill="none" stroke="#8a7450" stroke-width="5"/>'
               '<ellipse cx="470" cy="450" rx="20" ry="6" fill="none" stroke="#6a5838" stroke-width="4"/>'
               + path("M612 250 L620 410", "none", f'stroke="{TIMBER_LIT}" stroke-width="4"')
               + path("M610 404 h20 l-2 28 q-8 6 -16 0 Z", "#6a6a6a"))
    # a tin bucket by the ladder
    out.append(path("M212 442 L216 472 H240 L244 442 Z", "#6a6e6a") + rect(210, 440, 36, 4, "#9a9e98")
               + path("M212 442 Q228 424 244 442", "none", 'stroke="#3a3e3a" stroke-width="1.4"'))
    return "".join(out)


def light(room):
    """The lantern's pool, and the dark that swallows the rest: deepest at the far right,
    away from it, and in the vault."""
    x, y = LANTERN
    dark = room.rgrad("passage_dark", [(0, "#040504", 0), (0.3, "#040504", 0.15), (0.75, "#040504", 0.7),
                                       (1, "#040504", 0.85)], cx=0.38, cy=0.5, r=0.75)
    return (rect(0, 0, kit.W, kit.H, dark)
            + kit.side_dark(room, 720, kit.W, "#040504", 0.4)
            + kit.glow(room, x, y, 360, 260, FLAME, 0.55, id_="passage_lanternglow")
            + kit.glow(room, x, y, 90, 80, "#ffd080", 0.35, id_="passage_lanterncore"))


def passage():
    room = kit.Room(20)
    room.back(walls(room), tunnel(room), niche(), wall_things(room), rack_and_ladder(), floor(room))
    room.furniture(ledge(room), sheeted_chair(), store(room), light(room))
    room.piece("lantern", 48, 66, kit.lantern(room, 24, 64, height=60))
    room.piece("sack", 70, 54, sack())
    room.piece("keg", 80, 90, keg(room))
    room.piece("rubble", 130, 60, rubble())
    room.piece("jar", 30, 36, jar(room))
    room.piece("creel", 60, 40, creel())
    room.piece("chest", 110, 64, broken_chest())
    room.piece("stool", 70, 50, stool())
    room.write()


# --- foreground pieces ---------------------------------------------------------------------


def sack():
    return ('<path d="M6 54 Q0 26 14 12 Q28 2 40 8 Q54 0 62 14 Q74 34 66 54 Z" fill="#8a7a58"/>'
            '<path d="M26 10 Q38 18 50 8" stroke="#4a3a24" stroke-width="3" fill="none"/>'
            '<path d="M16 30 Q34 40 60 30" stroke="#5a4a30" stroke-width="1.4" fill="none" stroke-opacity="0.6"/>'
            '<path d="M8 40 Q10 50 16 54" stroke="#ffd080" stroke-width="2" fill="none" stroke-opacity="0.5"/>')


def keg(room):
    return kit.barrel_end(room, 40, 50, 40, "#4a3420", "#1a1816", seed=23) + rect(0, 84, 80, 6, "#000", 'fill-opacity="0.4"')


def jar(room):
    """A stoneware jar of spirits on the ledge, lit from the lantern's side."""
    glaze = room.grad("passage_jar", [(0, "#e8c890"), (0.5, "#a07a4a"), (1, "#4a3018")], x2=1, y2=0)
    return (path("M6 36 Q0 20 8 12 H22 Q30 20 24 36 Z", glaze) + rect(10, 4, 10, 9, "#6a4a2a", 'rx="2"')
            + path("M20 8 Q30 10 26 20", "none", 'stroke="#6a4a2a" stroke-width="2.4"'))


def creel():
    """A wicker fish creel set down at the tunnel's mouth."""
    weave = "".join(f'<path d="M4 {y} H56" stroke="#5a4020" stroke-width="1.2"/>' for y in (12, 20, 28))
    return ('<path d="M2 8 H58 L54 40 H6 Z" fill="#9a7a44"/>' + weave
            + "".join(f'<path d="M{x} 8 L{x - 1} 40" stroke="#6a4a24" stroke-width="1"/>' for x in range(8, 56, 6))
            + '<rect x="0" y="4" width="60" height="6" rx="2" fill="#7a5a30"/>')


def broken_chest():
    """A tea chest stove in and left on the flags in front, its straw spilling."""
    return ('<path d="M4 20 L16 8 H104 L106 64 H4 Z" fill="#8a6a44"/>'
            '<path d="M4 20 H94 L104 8" stroke="#c8a878" stroke-width="2" fill="none"/>'
            '<path d="M4 40 H106 M50 20 V64" stroke="#4a3420" stroke-width="1.6"/>'
            '<path d="M60 20 L72 2 L78 6 L70 22 Z" fill="#7a5a36"/>'
            '<path d="M20 20 q8 -10 14 -2 q6 -12 14 0 q8 -8 12 2" stroke="#d8b868" stroke-width="2" fill="none"/>'
            '<path d="M4 64 H106" stroke="#000" stroke-width="4" stroke-opacity="0.4"/>')


def stool():
    """A three-legged milking stool the watch sat on."""
    return ('<ellipse cx="35" cy="10" rx="32" ry="8" fill="#6a4a2c"/><ellipse cx="35" cy="8" rx="30" ry="6" fill="#9a7448"/>'
            '<path d="M14 14 L6 50 M56 14 L64 50 M35 16 V50" stroke="#4a3020" stroke-width="5" stroke-linecap="round"/>')


def rubble():
    """Stones fallen from the vault in a heap."""
    rng = random.Random(6)
    out = []
    for _ in range(14):
        x, y, r = rng.uniform(14, 116), rng.uniform(24, 52), rng.uniform(8, 16)
        shade = rng.choice(["#5a5e52", "#4a4e44", "#6a6e60", "#3e423a"])
        out.append(f'<ellipse cx="{fmt(x)}" cy="{fmt(y)}" rx="{fmt(r)}" ry="{fmt(r * 0.7)}" fill="{shade}"/>')
    return "".join(out)


if __name__ == "__main__":
    passage()
