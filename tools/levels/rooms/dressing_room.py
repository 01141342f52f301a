#!/usr/bin/env python3
"""Draws level 15's room, Lady Bramble's dressing room in the morning sun: a lace-hung window,
a dressing table with its oval glass, a washstand, an open wardrobe of gowns and a folding
screen; and its foreground pieces: python3 tools/levels/rooms/dressing_room.py."""
import kit
from kit import fmt, rect

SUN = "#fff0c8"
GILT = [(0, "#fff0b0"), (0.3, "#c8962e"), (0.7, "#8a5a14"), (1, "#e0b850")]
SATIN = [(0, "#e8d8c8"), (0.5, "#fff8ec"), (1, "#c8b49c")]
FLOOR_Y = 420


def walls(room):
    """Rose-striped paper above an ivory dado, an ivory cornice."""
    stripes = '<rect x="0" y="0" width="10" height="40" fill="#b06a70"/><rect x="14" y="0" width="2" height="40" fill="#fff4ec"/>'
    ivory = room.grad("d_ivory", [(0, "#f0e6d6"), (1, "#c8b89c")], x2=1, y2=1)
    return (kit.wallpaper(room, "d_stripe", "#e6bfb4", stripes, 0, FLOOR_Y, 32, 0.35)
            + kit.cornice(0, 50, room.grad("d_cornice", [(0, "#9a8a70"), (0.6, "#f4ecdc"), (1, "#b8a888")]), shadow="#6a5040",
                          dentil="#c8b89c")
            + rect(0, 316, kit.W, FLOOR_Y - 316, "#d8cab0")
            + kit.panelled_band(326, 82, ivory, dark="#8a7a60", light="#fffaf0")
            + kit.rail(312, 10, "#e8dcc4", "#ffffff"))


def lace(x, y, w, h, side):
    """A sheer lace curtain hung in the window, gathered to one side."""
    edge = x + w * 0.5 if side < 0 else x + w * 0.5
    a, b = (x - 4, edge) if side < 0 else (edge, x + w + 4)
    holes = "".join(f'<circle cx="{fmt(a + 8 + i * 12)}" cy="{fmt(y + 20 + j * 22)}" r="3" fill="none" stroke="#ffffff" stroke-width="1" opacity="0.6"/>'
                    for i in range(int((b - a - 10) / 12)) for j in range(int(h / 22) - 1))
    return (f'<path d="M{fmt(a)} {y} H{fmt(b)} Q{fmt(b - 14 * side)} {fmt(y + h * 0.6)} {fmt(b if side < 0 else a)} {y + h} '
            f'H{fmt(a if side < 0 else b)} Z" fill="#ffffff" opacity="0.32"/>' + holes)


def sunny_window(room):
    x, y, w, h = 72, 104, 128, 206
    view = (f'<path d="M{x} {y+h-50} Q{x+40} {y+h-80} {x+80} {y+h-56} T{x+w} {y+h-66} V{y+h} H{x} Z" fill="#9ab88a"/>'
            f'<circle cx="{x+30}" cy="{y+h-78}" r="14" fill="#7a9a6a"/><circle cx="{x+46}" cy="{y+h-70}" r="12" fill="#6a8a5a"/>'
            f'<circle cx="{x+100}" cy="{y+40}" r="22" fill="#fffbe8" opacity="0.9"/>')
    return (kit.glow(room, x + w / 2, y + h / 2, 300, 260, SUN, 0.55, id_="d_sunlight")
            + kit.window(room, x, y, w, h, sky="day", frame="#f0e6d6", sill="#e8dcc4", cols=2, rows=3, view=view)
            + lace(x, y, w, h, -1) + lace(x, y, w, h, 1)
            + kit.curtains(room, x, y, w, h - 10, [(0, "#a04a5a"), (0.3, "#e08a96"), (0.55, "#b05a6a"), (0.8, "#f0a0a8"), (1, "#a04a5a")],
                           tie="#e3c47c", pole=room.grad("d_brass", [(0, "#8a6a2a"), (0.4, "#fff0b0"), (1, "#8a6a2a")], x2=1, y2=0)))


def sun_on_floor(room):
    return (kit.beam(room, (74, 316), (200, 316), (520, 617), (180, 617), SUN, 0.3)
            + kit.beam(room, (200, 110), (206, 316), (440, 300), (430, 210), SUN, 0.08))


def chest(room):
    """A low chest of drawers under a wall shelf."""
    wood = room.grad("d_satinwood", [(0, "#d8b47a"), (1, "#9a7040")])
    out = [kit.floor_shadow(322, 422, 76, 5), rect(258, 330, 128, 90, wood, 'rx="2"'), rect(252, 322, 140, 10, "#e8c890", 'rx="2"')]
    for y in (340, 366, 392):
        out.append(rect(266, y, 112, 22, "none", 'stroke="#7a5430" stroke-width="1.5"'))
        out.append(f'<circle cx="306" cy="{y+11}" r="2.5" fill="#b08a3e"/><circle cx="338" cy="{y+11}" r="2.5" fill="#b08a3e"/>')
    out.append(kit.shelf(262, 210, 124, "#e8dcc4", "#ffffff"))
    return "".join(out)


def dressing_table(room):
    """A kidney dressing table with a skirt of rose silk and a tall oval glass in a gilt frame."""
    gilt = room.grad("d_gilt", GILT, x2=1, y2=1)
    glass = room.grad("d_glass", [(0, "#e8eef0"), (0.5, "#b8c8d0"), (1, "#8aa0ac")], x2=1, y2=1)
    skirt = room.grad("d_skirt", [(0, "#c86a7a"), (0.25, "#f0a8b0"), (0.5, "#c86a7a"), (0.75, "#f0a8b0"), (1, "#c86a7a")], x2=1, y2=0)
    return (kit.floor_shadow(520, 424, 140, 7)
            + f'<ellipse cx="520" cy="212" rx="76" ry="104" fill="{gilt}"/>'
            + f'<ellipse cx="520" cy="212" rx="66" ry="94" fill="{glass}"/>'
            + '<path d="M478 150 Q500 130 520 140 L480 230 Q470 190 478 150 Z" fill="#ffffff" opacity="0.35"/>'
            + f'<path d="M506 104 Q520 84 534 104 Z" fill="{gilt}"/>'
            + rect(512, 312, 16, 24, gilt)
            + f'<path d="M396 344 Q520 330 644 344 L652 420 Q520 430 388 420 Z" fill="{skirt}"/>'
            + f'<path d="M392 336 Q520 324 648 336 Q652 346 644 350 Q520 338 396 350 Q388 346 392 336 Z" fill="{room.grad("d_satinwood", [(0, "#d8b47a"), (1, "#9a7040")])}"/>'
            + '<path d="M396 350 Q520 338 644 350" stroke="#e3c47c" stroke-width="2" fill="none"/>'
            # A powder box with its puff, spilled powder, a scent atomiser.
            + '<ellipse cx="572" cy="338" rx="20" ry="5" fill="#f4f0ea" opacity="0.8"/>'
            + rect(560, 324, 22, 12, "#e8c0c8", 'rx="3"') + '<ellipse cx="571" cy="322" rx="13" ry="5" fill="#fff4f4"/>'
            + '<path d="M452 336 Q450 318 458 312 Q466 318 464 336 Z" fill="#c8e0e8" opacity="0.9"/><circle cx="466" cy="310" r="4" fill="#e06a80"/>')


def washstand(room):
    """A marble-topped washstand with its jug and basin."""
    marble = room.grad("d_marble", [(0, "#f4f0ea"), (0.5, "#d8d0c4"), (1, "#b8ae9c")], x2=1, y2=1)
    china = room.grad("d_china", [(0, "#ffffff"), (1, "#c8d0d8")])
    return (kit.floor_shadow(700, 424, 50, 4) + rect(664, 356, 72, 64, "#9a7040") + rect(658, 348, 84, 10, marble, 'rx="2"')
            + rect(672, 364, 56, 40, "none", 'stroke="#7a5430" stroke-width="1.5"')
            + rect(654, 290, 92, 60, marble, 'rx="6"')  # the splashback
            + f'<path d="M716 348 Q714 326 722 318 L720 306 H740 L736 318 Q746 330 742 348 Z" fill="{china}"/>'
            + '<path d="M740 314 Q752 320 742 334" stroke="#c8d0d8" stroke-width="3" fill="none"/>'
            + '<path d="M716 326 Q728 334 742 326" stroke="#d88a9a" stroke-width="2" fill="none"/>')


def wardrobe(room):
    """An open wardrobe: gowns on the rail, a hat shelf above them, the door swung open."""
    wood = room.grad("d_satinwood", [(0, "#d8b47a"), (1, "#9a7040")])
    inside = room.grad("d_inside", [(0, "#8a6a48"), (1, "#5a4028")])
    gowns = "".join(f'<path d="M{x} 206 Q{x-18} 260 {x-22} 400 H{x+22} Q{x+18} 260 {x} 206 Z" fill="{c}"/>'
                    f'<path d="M{x} 200 v8" stroke="#5a4028" stroke-width="1.5"/>'
                    for x, c in ((800, "#6a8ab0"), (838, "#e8c0a0"), (876, "#8a3a5a"), (912, "#d8d0b8")))
    return ('<g transform="translate(-24 0)">' + kit.floor_shadow(860, 424, 110, 6)
            + rect(770, 96, 180, 324, wood) + rect(764, 88, 192, 12, "#e8c890", 'rx="2"')
            + rect(780, 108, 160, 300, inside)
            + rect(780, 190, 160, 6, "#c8a070") + rect(780, 200, 160, 3, "#b08a3e")
            + gowns
            + rect(776, 404, 168, 16, "#b08a60")
            # The open door, seen edge-on to the left of the wardrobe.
            + '<path d="M770 100 L748 118 L748 402 L770 418 Z" fill="#b88a54"/>'
            + '<path d="M754 130 L766 122 V396 L754 392 Z" fill="#d8c0a0" opacity="0.6"/></g>')


def stool(room):
    velvet = room.grad("d_velvet", [(0, "#e08a96"), (1, "#a04a5a")])
    return (kit.floor_shadow(520, 462, 54, 5)
            + rect(478, 424, 8, 36, "#9a7040") + rect(554, 424, 8, 36, "#9a7040")
            + f'<rect x="470" y="410" width="100" height="18" rx="8" fill="{velvet}"/>'
            + '<path d="M476 426 H564" stroke="#e3c47c" stroke-width="2" stroke-dasharray="2 4"/>')


def floor(room):
    return (kit.floorboards(FLOOR_Y, room.grad("d_floor", [(0, "#8a6040"), (1, "#c0905a")]), seam="#5a3a20")
            + kit.rug(446, 617, (230, 820), (150, 900), room.grad("d_rug", [(0, "#c8b0a0"), (1, "#e8d0c0")]),
                      "#a04a5a", "#6a8ab0"))


def screen_frame(room):
    """The folding screen's far panels, behind its near one (a foreground piece)."""
    return ('<path d="M984 196 L1024 186 V478 L984 488 Z" fill="#c8a0a0"/>'
            + '<path d="M990 206 L1024 198 V468 L990 476 Z" fill="#f0d8d0" opacity="0.7"/>'
            + kit.floor_shadow(984, 494, 44, 4))


def trinkets(room):
    """Hatboxes on the wardrobe, a jewel casket, slippers, a hairbrush, a towel, a sconce."""
    return (
        '<rect x="756" y="58" width="70" height="30" rx="3" fill="#d8a0a8"/><ellipse cx="791" cy="58" rx="35" ry="5" fill="#f0c0c8"/>'
        '<path d="M756 72 H826" stroke="#6a8ab0" stroke-width="3"/>'
        '<rect x="836" y="64" width="54" height="24" rx="3" fill="#c8d8e8"/><ellipse cx="863" cy="64" rx="27" ry="4" fill="#e8f0f8"/>'
        f'<rect x="628" y="326" width="22" height="14" rx="2" fill="{room.grad("d_gilt", GILT, x2=1, y2=1)}"/>'
        '<rect x="630" y="322" width="18" height="5" rx="2" fill="#a04a5a"/>'
        '<path d="M392 470 q14 -10 28 0 q-2 8 -14 8 q-12 0 -14 -8 Z M426 474 q14 -10 28 0 q-2 8 -14 8 q-12 0 -14 -8 Z" fill="#e08a96"/>'
        '<path d="M398 470 q8 -4 16 0 M432 474 q8 -4 16 0" stroke="#fff4f4" stroke-width="2" fill="none"/>'
        '<rect x="660" y="338" width="18" height="7" rx="3" fill="#9a7040"/><path d="M678 341 h10" stroke="#9a7040" stroke-width="3"/>'
        '<path d="M740 360 V392" stroke="#b08a3e" stroke-width="2"/><path d="M734 362 h12 v26 q-6 4 -12 0 Z" fill="#f4f0ea"/>'
        '<path d="M736 370 h8" stroke="#6a8ab0" stroke-width="1.5"/>'
        '<path d="M386 200 v-12 M380 200 h12" stroke="#b08a3e" stroke-width="2.5"/><rect x="384" y="178" width="4" height="12" fill="#f4ecd8"/>'
        '<path d="M386 170 q3 5 0 8 q-3 -3 0 -8 Z" fill="#ffd060"/>')


def room_picture(room):
    room.back(floor(room), walls(room), sunny_window(room),
              # Two small oval portraits each side of the glass.
              "".join(f'<ellipse cx="{x}" cy="150" rx="20" ry="26" fill="{room.grad("d_gilt", GILT, x2=1, y2=1)}"/>'
                      f'<ellipse cx="{x}" cy="150" rx="15" ry="21" fill="#f0e6d6"/>'
                      f'<path d="M{x-9} 170 Q{x-8} 150 {x} 146 Q{x+8} 150 {x+9} 170 Z M{x-6} 140 a6 7 0 1 0 12 0 a6 7 0 1 0 -12 0" fill="#5a3a30"/>'
                      for x in (416, 624)),
              '<circle cx="690" cy="130" r="3" fill="#8a6a2a"/>',
              sun_on_floor(room))
    room.furniture(chest(room), dressing_table(room), washstand(room), wardrobe(room), screen_frame(room), screen_panel(room), stool(room),
                   trinkets(room))
    room.front(kit.shade(room, "#3a1a10", strength=0.5, cx=0.15, cy=0.4))


# --- foreground pieces ---------------------------------------------------------------


def vase(room):
    """Roses in a china vase on the dressing table."""
    china = room.grad("d_china", [(0, "#ffffff"), (1, "#c8d0d8")])
    blooms = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{c}"/><circle cx="{x}" cy="{y}" r="3" fill="#8a2a3a" opacity="0.5"/>'
                     for x, y, c in ((12, 12, "#e86a80"), (26, 8, "#f0a0b0"), (38, 14, "#e86a80"), (20, 22, "#f8c8d0"), (32, 24, "#d84a60")))
    leaves = '<path d="M8 28 Q2 20 10 18 Z M42 28 Q48 20 40 20 Z" fill="#5a8a4a"/>'
    return room.piece("vase", 50, 66, leaves + blooms + f'<path d="M16 30 H34 Q40 46 34 64 H16 Q10 46 16 30 Z" fill="{china}"/>'
                      '<path d="M17 44 Q25 50 33 44" stroke="#6a8ab0" stroke-width="2" fill="none"/>')


def brush_pot(room):
    china = room.grad("d_china", [(0, "#ffffff"), (1, "#c8d0d8")])
    return room.piece("brush_pot", 26, 24, f'<path d="M2 2 H24 L22 22 H4 Z" fill="{china}"/>'
                      '<rect x="1" y="0" width="24" height="4" rx="1.5" fill="#e3c47c"/>'
                      '<path d="M6 12 Q13 16 20 12" stroke="#d88a9a" stroke-width="2" fill="none"/>')


def mug(room):
    china = room.grad("d_china", [(0, "#ffffff"), (1, "#c8d0d8")])
    return room.piece("mug", 30, 26, f'<path d="M4 2 H24 L23 24 H5 Z" fill="{china}"/>'
                      '<path d="M24 6 Q30 8 28 14 Q27 18 23 18" stroke="#c8d0d8" stroke-width="3" fill="none"/>'
                      '<path d="M6 10 H22" stroke="#6a8ab0" stroke-width="2"/>')


def screen_panel(room):
    """The folding screen's near panel: rose silk in a gilt frame, embroidered with a crane."""
    silk = room.grad("d_silk", [(0, "#f0d0c8"), (1, "#d0a0a0")])
    return ('<g transform="translate(936 184)">'
            f'<path d="M4 14 L66 2 V306 L4 318 Z" fill="{room.grad("d_gilt", GILT, x2=1, y2=1)}"/>'
            f'<path d="M10 22 L60 12 V296 L10 306 Z" fill="{silk}"/>'
            '<path d="M22 140 Q34 110 46 120 Q40 132 30 136 L34 180 M30 136 L24 176" stroke="#6a8ab0" stroke-width="2" fill="none"/>'
            '<path d="M18 220 Q30 200 44 214 Q34 240 18 220 Z" fill="#e08a96" opacity="0.7"/></g>')


def hamper(room):
    """A wicker laundry hamper on the floor by the chest."""
    weave = "".join(f'<path d="M4 {y} H52" stroke="#8a6430" stroke-width="1.4" opacity="0.7"/>' for y in range(10, 40, 5))
    return room.piece("hamper", 56, 44, '<path d="M2 6 H54 L50 42 H6 Z" fill="#c8a060"/>' + weave
                      + "".join(f'<path d="M{x} 6 L{x + (x - 28) * -0.1:.1f} 42" stroke="#8a6430" stroke-width="1" opacity="0.6"/>' for x in range(8, 52, 8))
                      + '<rect x="0" y="2" width="56" height="7" rx="3" fill="#dab070"/>')


def main():
    room = kit.Room(15)
    room_picture(room)
    vase(room)
    brush_pot(room)
    mug(room)
    hamper(room)
    room.write()


if __name__ == "__main__":
    main()
