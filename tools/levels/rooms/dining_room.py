#!/usr/bin/env python3
"""Draws level 3's room, the dining room of Bramble Manor laid for breakfast, and its
foreground pieces: python3 tools/levels/rooms/dining_room.py (writes assets/art/rooms/).

A long table under a white cloth, chairs round it, a mahogany sideboard beneath a still
life, a crystal chandelier and two tall sash windows. The one light is the bright
mid-morning sun through those windows: it lays warm shafts across the cloth and the floor,
and the corners away from it fall into soft brown shade."""
import kit
from kit import fmt, rect

SUN = "#fff0c4"
MAHOGANY, MAHOGANY_DARK, MAHOGANY_LIGHT = "#6a2a16", "#3a140a", "#b06a44"
CLOTH, CLOTH_SHADE = "#f4f0e6", "#d8d0c0"
WINDOWS = ((104, 96, 124, 248), (796, 96, 124, 248))


def walls(room):
    stripe = ('<rect width="12" height="40" fill="#e8d08a"/><rect x="12" width="3" height="40" fill="#c8a860"/>'
              '<rect x="26" width="2" height="40" fill="#c8a860"/>')
    room.back(kit.wallpaper(room, "din_stripe", "#d8b870", stripe, 0, 440, 40, 0.9),
              kit.panelled_band(332, 104, room.grad("din_dado", [(0, "#efe6d2"), (1, "#bcae94")]), step=128, margin=8,
                                dark="#8a7a60", light="#ffffff"),
              kit.rail(326, 8, "#e8dcc4", "#ffffff"),
              kit.cornice(0, 40, room.grad("din_cornice", [(0, "#c8bca4"), (0.6, "#f4ecdc"), (1, "#a89a80")]), shadow="#6a5a40",
                          dentil="#8a7a60"))


def floor(room):
    boards = room.grad("din_floor", [(0, "#5a3418"), (1, "#8a5228")])
    room.back(kit.floorboards(440, boards, rows=(456, 476, 500, 530, 566), seed=4),
              kit.rug(452, 617.2, (140, 884), (40, 984), room.grad("din_rug", [(0, "#5a2a30"), (1, "#7a3a3a")]), "#d8b060", "#2a3a5a"))


def sunlit_windows(room):
    view = ('<path d="M{x} 300 Q{a} 280 {b} 292 T{c} 286 V344 H{x} Z" fill="#8aa86a"/>'
            '<ellipse cx="{d}" cy="300" rx="18" ry="24" fill="#5a7a4a"/>')
    for x, y, w, h in WINDOWS:
        v = view.format(x=x, a=x + 40, b=x + 80, c=x + w, d=x + w * 0.7)
        room.back(kit.window(room, x, y, w, h, "day", frame="#f0e8d8", sill="#e8dcc4", cols=2, rows=3, view=v),
                  kit.curtains(room, x, y, w, h - 20, [(0, "#6a4a1a"), (0.3, "#c8983a"), (0.55, "#8a6424"), (0.8, "#d8a84a"), (1, "#6a4a1a")],
                               tie="#8a2a22", pole="url(#kit_brass)"))
    # Sun through both windows, falling forward across the table and the floor.
    room.back(kit.glow(room, 512, 300, 560, 300, SUN, 0.3, "din_glow"))
    for x, y, w, h in WINDOWS:
        room.back(kit.beam(room, (x, y + h), (x + w, y + h), (x + w + 140, 617.2), (x + 40, 617.2), SUN, 0.3))


def still_life(room):
    """A still life of fruit and game above the sideboard, in a broad gilt frame."""
    canvas = ('<rect x="424" y="124" width="176" height="104" fill="#2a2418"/>'
              '<ellipse cx="512" cy="206" rx="60" ry="10" fill="#6a5a3a"/>'
              '<circle cx="480" cy="192" r="12" fill="#a8302a"/><circle cx="500" cy="196" r="10" fill="#d8a030"/>'
              '<circle cx="524" cy="190" r="11" fill="#6a8a2a"/><path d="M540 200 Q560 160 580 200 Z" fill="#7a5a3a"/>'
              '<path d="M460 150 q10 20 20 0" stroke="#5a7a3a" stroke-width="3" fill="none"/>')
    room.back(kit.picture_frame(412, 112, 200, 128, "url(#din_gilt)", "#2a2418", canvas))
    room.define("din_gilt", '<linearGradient id="din_gilt" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff0b0"/>'
                            '<stop offset="0.35" stop-color="#c8962e"/><stop offset="0.7" stop-color="#8a5a14"/><stop offset="1" stop-color="#e0b850"/></linearGradient>')


def chandelier(room):
    """A crystal chandelier, unlit by day, hung over the table."""
    out = [rect(510, 0, 4, 60, "url(#kit_brass)"),
           '<path d="M448 86 Q512 112 576 86" stroke="url(#kit_brass)" stroke-width="4" fill="none"/>',
           '<path d="M470 70 Q512 90 554 70" stroke="url(#kit_brass)" stroke-width="3" fill="none"/>',
           '<ellipse cx="512" cy="64" rx="12" ry="8" fill="url(#kit_brass)"/>']
    for x, y in ((448, 84), (478, 96), (512, 100), (546, 96), (576, 84), (470, 68), (554, 68)):
        out.append(rect(x - 3, y - 14, 6, 12, "#f4ecd8", 'rx="1"'))
        out.append(f'<path d="M{x} {y} l-4 8 l4 8 l4 -8 Z" fill="#e8f0f4" fill-opacity="0.85"/>')
    out += [f'<path d="M{x} {y} l-3 7 l3 7 l3 -7 Z" fill="#ffffff" fill-opacity="0.7"/>' for x, y in ((462, 94), (494, 102), (530, 102), (562, 94))]
    room.back("".join(out))


def sideboard(room):
    wood = room.grad("din_mahogany", [(0, MAHOGANY_LIGHT), (0.15, MAHOGANY), (1, MAHOGANY_DARK)])
    room.furniture(kit.floor_shadow(512, 448, 150, 6, 0.4),
                   rect(372, 318, 280, 12, wood, 'rx="2"'), rect(372, 318, 280, 2, "#e8a878", 'fill-opacity="0.7"'),
                   rect(380, 330, 264, 90, MAHOGANY_DARK),
                   "".join(kit.raised_panel(x, 340, 78, 70, MAHOGANY, "#1e0a04", MAHOGANY_LIGHT) for x in (388, 473, 558)),
                   "".join(f'<circle cx="{x + 39}" cy="375" r="3" fill="url(#kit_brass)"/>' for x in (388, 473, 558)),
                   rect(384, 420, 10, 24, MAHOGANY_DARK), rect(630, 420, 10, 24, MAHOGANY_DARK),
                   # A silver salver and a pair of knife boxes.
                   '<ellipse cx="560" cy="316" rx="20" ry="4" fill="#c8c8cc"/>',
                   '<path d="M378 318 V290 Q390 282 402 290 V318 Z M622 318 V290 Q634 282 646 290 V318 Z" fill="#4a1a0e"/>',
                   # The cake's stand.
                   '<path d="M390 312 H434 M412 312 V318 M402 318 H422" stroke="#e8e8ec" stroke-width="3"/>')


def back_chairs(room):
    """Chairs on the far side of the table: their shield backs show above the cloth."""
    wood = room.grad("din_chair", [(0, MAHOGANY), (1, MAHOGANY_DARK)])
    out = []
    for x in (250, 330, 694, 774):
        out.append(f'<path d="M{x - 26} 380 V320 Q{x - 26} 296 {x} 292 Q{x + 26} 296 {x + 26} 320 V380" fill="none" stroke="{wood}" stroke-width="7"/>')
        out.append(f'<path d="M{x - 18} 370 V326 Q{x} 308 {x + 18} 326 V370 Z" fill="#8a3a2a"/>')
        out.append(f'<path d="M{x - 14} 364 V330 Q{x} 316 {x + 14} 330 V364" fill="none" stroke="#d8b060" stroke-width="1.2" stroke-opacity="0.6"/>')
    room.furniture("".join(out))


def table(room):
    """The long table seen from the foot: its cloth's top in perspective and its drop."""
    top = room.grad("din_cloth", [(0, "#fffaf0"), (1, CLOTH_SHADE)])
    drop = room.grad("din_drop", [(0, CLOTH), (1, "#c8bea8")])
    hem = "".join(f"Q{x - 17} 482 {x - 34} 472 " for x in range(876, 160, -34))
    room.furniture(kit.floor_shadow(512, 500, 400, 12, 0.4),
                   f'<path d="M200 374 H824 L876 418 H148 Z" fill="{top}"/>',
                   f'<path d="M148 418 H876 V472 {hem} L148 472 Z" fill="{drop}"/>',
                   '<path d="M148 418 H876" stroke="#ffffff" stroke-width="2"/>',
                   "".join(f'<path d="M{x} 420 V470" stroke="#b8ae98" stroke-width="1.5" opacity="0.6"/>' for x in range(190, 860, 56)),
                   rect(166, 470, 14, 34, MAHOGANY_DARK), rect(844, 470, 14, 34, MAHOGANY_DARK),
                   # A runner down the middle, and places laid.
                   '<path d="M470 374 H554 L570 418 H454 Z" fill="#d8b060" fill-opacity="0.35"/>',
                   "".join(f'<ellipse cx="{x}" cy="{y}" rx="20" ry="5" fill="#ffffff" stroke="#c8c0b0" stroke-width="1"/>'
                           for x, y in ((300, 398), (420, 400), (604, 400), (724, 398))),
                   "".join(f'<path d="M{x - 28} {y} v8 M{x + 28} {y} v8" stroke="#a8a8b0" stroke-width="2"/>'
                           for x, y in ((300, 394), (420, 396), (604, 396), (724, 394))))


def sun_on_cloth(room):
    """Window-shaped patches of sun laid across the cloth and the boards."""
    warm = room.grad("din_patch", [(0, "#fff6d8", 0.55), (1, "#fff6d8", 0.15)])
    room.furniture(f'<path d="M206 376 L300 376 L322 416 L196 416 Z" fill="{warm}"/>',
                   f'<path d="M700 376 L806 376 L840 416 L716 416 Z" fill="{warm}"/>',
                   '<path d="M206 376 L322 416 M253 376 L259 416 M700 376 L840 416 M753 376 L778 416" stroke="#c8bca4" stroke-width="3" opacity="0.35"/>')


def chair_front(room, x):
    """A dining chair on the near side, its back to us (a foreground piece)."""
    wood = room.grad("din_chair", [(0, MAHOGANY), (1, MAHOGANY_DARK)])
    return (f'<path d="M{x - 34} 512 V418 Q{x - 34} 384 {x} 380 Q{x + 34} 384 {x + 34} 418 V512" fill="none" stroke="{wood}" stroke-width="9"/>'
            f'<path d="M{x - 34} 418 Q{x} 396 {x + 34} 418" fill="none" stroke="{wood}" stroke-width="9"/>'
            f'<path d="M{x} 404 V500 M{x - 20} 420 Q{x} 440 {x - 8} 500 M{x + 20} 420 Q{x} 440 {x + 8} 500" stroke="{wood}" stroke-width="5" fill="none"/>'
            f'<path d="M{x - 36} 418 Q{x - 34} 384 {x} 380" stroke="{MAHOGANY_LIGHT}" stroke-width="2" fill="none" stroke-opacity="0.6"/>')


def coffee_pot(room):
    """The silver coffee pot at the head of the table (a foreground piece)."""
    return ('<path d="M352 402 Q344 396 346 378 Q348 360 356 352 H376 Q384 360 386 378 Q388 396 380 402 Z" fill="url(#din_silver)"/>'
            '<path d="M356 352 Q366 342 376 352 Z" fill="#a8a8b0"/><circle cx="366" cy="344" r="3" fill="#e8e8ec"/>'
            '<path d="M346 366 Q332 362 332 350" stroke="#c8c8d0" stroke-width="3" fill="none"/>'
            '<path d="M386 362 Q398 366 394 388 Q392 394 384 392" stroke="#1a0e08" stroke-width="3" fill="none"/>'
            '<path d="M352 368 Q354 356 362 354" stroke="#fff" stroke-width="2" fill="none" stroke-opacity="0.7"/>')


def egg_cup(room):
    """A blue-banded china egg cup at the head of the table (a foreground piece)."""
    return ('<path d="M382 392 Q382 410 396 412 Q410 410 410 392 Z" fill="#f4f0e8"/>'
            '<path d="M383 398 Q396 404 409 398" stroke="#3a5a9a" stroke-width="2.5" fill="none"/>'
            '<rect x="392" y="410" width="8" height="3" fill="#e8e2d6"/>'
            '<ellipse cx="396" cy="413" rx="9" ry="2.2" fill="#f4f0e8" stroke="#3a5a9a" stroke-width="1.2"/>')


def newspaper(room):
    """The morning paper, folded open on the cloth (a foreground piece)."""
    return ('<path d="M520 392 L584 386 L598 414 L530 420 Z" fill="#e8e2d0"/>'
            '<path d="M528 396 L580 391 M530 401 L560 398 M566 397 L584 395 M532 406 L586 401 M534 411 L590 406" stroke="#2a1a10" stroke-width="1.6" opacity="0.55"/>'
            '<path d="M524 392 L584 386 L586 390 L526 396 Z" fill="#2a1a10" fill-opacity="0.75"/>')


def fruit_bowl(room):
    """The front of a silver fruit bowl on its foot (a foreground piece)."""
    return ('<path d="M690 376 Q694 396 718 398 Q742 396 746 376 Z" fill="url(#din_silver)"/>'
            '<path d="M712 398 V406 H724 V398 Z M704 408 H732" stroke="#8a8a92" stroke-width="3"/>'
            '<path d="M696 380 Q704 392 716 394" stroke="#fff" stroke-width="2" fill="none" stroke-opacity="0.6"/>')


def palm(room):
    """A potted palm in the corner by the left window (a foreground piece)."""
    fronds = "".join(
        f'<path d="M60 470 Q{60 + dx * 0.4} {400 + dy * 0.4} {60 + dx} {dy}" stroke="#3a6a2a" stroke-width="6" fill="none" stroke-linecap="round"/>'
        f'<path d="M60 470 Q{60 + dx * 0.4} {400 + dy * 0.4} {60 + dx} {dy}" stroke="#6a9a3a" stroke-width="2" fill="none" stroke-dasharray="4 3"/>'
        for dx, dy in ((-40, 380), (-20, 350), (10, 340), (36, 356), (48, 390), (-46, 420), (52, 430)))
    return (fronds + '<path d="M36 466 H84 L78 510 H42 Z" fill="#2a4a7a"/>'
            '<path d="M38 480 H82" stroke="#e8e0d0" stroke-width="3"/><rect x="32" y="460" width="56" height="8" rx="2" fill="#3a5a8a"/>')


def decor(room):
    """The room's own props: a dinner gong, a tall clock, a plate rail of china, a bell pull."""
    room.define("din_silver", '<linearGradient id="din_silver" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#707078"/>'
                              '<stop offset="0.4" stop-color="#f0f0f4"/><stop offset="1" stop-color="#606068"/></linearGradient>')
    # Plates on a rail between the windows and the still life.
    room.back(rect(250, 262, 140, 5, "#e8dcc4"), rect(634, 262, 140, 5, "#e8dcc4"),
              "".join(f'<circle cx="{x}" cy="246" r="15" fill="#f4f0e8" stroke="#3a5a9a" stroke-width="3"/>'
                      f'<circle cx="{x}" cy="246" r="7" fill="none" stroke="#3a5a9a" stroke-width="1.5"/>' for x in (272, 320, 368, 656, 704, 752)))
    # The long-case clock in the right corner.
    wood = room.grad("din_mahogany", [(0, MAHOGANY_LIGHT), (0.15, MAHOGANY), (1, MAHOGANY_DARK)])
    room.furniture(kit.floor_shadow(972, 446, 40, 4, 0.4),
                   rect(948, 120, 48, 324, wood), rect(942, 112, 60, 14, MAHOGANY_LIGHT),
                   '<circle cx="972" cy="156" r="18" fill="#f4ecd8"/><path d="M972 156 V144 M972 156 L982 160" stroke="#2a1a10" stroke-width="2"/>',
                   rect(958, 196, 28, 160, MAHOGANY_DARK, 'rx="12"'),
                   '<circle cx="972" cy="320" r="9" fill="url(#kit_brass)"/><path d="M972 210 V312" stroke="url(#kit_brass)" stroke-width="2"/>')
    # A bell pull by the left window.
    room.back(rect(252, 60, 8, 200, "#8a2a22"), '<path d="M250 258 h12 l-6 12 Z" fill="#d8b060"/>')


def light(room):
    room.front(kit.shade(room, "#1e0e04", 0.5, cx=0.5, cy=0.45))


def main():
    room = kit.Room(3)
    room.grad("kit_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    walls(room)
    floor(room)
    sunlit_windows(room)
    still_life(room)
    chandelier(room)
    decor(room)
    sideboard(room)
    back_chairs(room)
    table(room)
    sun_on_cloth(room)
    light(room)
    room.piece("chair_left", 80, 136, f'<g transform="translate(-250 -376)">{chair_front(room, 290)}</g>')
    room.piece("chair_right", 80, 136, f'<g transform="translate(-654 -376)">{chair_front(room, 694)}</g>')
    room.piece("coffee", 70, 64, f'<g transform="translate(-330 -340)">{coffee_pot(room)}</g>')
    room.piece("eggcup", 32, 30, f'<g transform="translate(-380 -390)">{egg_cup(room)}</g>')
    room.piece("paper", 82, 38, f'<g transform="translate(-518 -384)">{newspaper(room)}</g>')
    room.piece("bowl", 60, 36, f'<g transform="translate(-688 -374)">{fruit_bowl(room)}</g>')
    room.piece("palm", 112, 182, f'<g transform="translate(-4 -332)">{palm(room)}</g>')
    room.write()


if __name__ == "__main__":
    main()
