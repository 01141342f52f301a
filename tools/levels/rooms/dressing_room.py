#!/usr/bin/env python3
"""Draws level 15's room, the late Lady Bramble's dressing room in the morning sun, kept as
she left it: a lace-hung window, her chest with the telephone and the medicine cupboard over
it, the dressing table and its oval glass, a washstand, the open wardrobe of gowns, a folding
screen, the old cradle and her travelling trunk; and its foreground pieces:
python3 tools/levels/rooms/dressing_room.py."""
import kit
from kit import fmt, rect

SUN = "#fff0c8"
SHADE = "#3a1a14"
GILT = [(0, "#fff0b0"), (0.3, "#c8962e"), (0.7, "#8a5a14"), (1, "#e0b850")]
FLOOR_Y = 420


def walls(room):
    """Rose-striped paper above an ivory dado, an ivory cornice."""
    stripes = '<rect x="0" y="0" width="10" height="40" fill="#a0646a"/><rect x="14" y="0" width="2" height="40" fill="#fff4ec"/>'
    ivory = room.grad("d_ivory", [(0, "#ece0cc"), (1, "#c4b294")], x2=1, y2=1)
    return (kit.wallpaper(room, "d_stripe", "#d8b0a4", stripes, 0, FLOOR_Y, 32, 0.35)
            + kit.cornice(0, 50, room.grad("d_cornice", [(0, "#9a8a70"), (0.6, "#f4ecdc"), (1, "#b8a888")]), shadow="#6a5040",
                          dentil="#c8b89c")
            + rect(0, 316, kit.W, FLOOR_Y - 316, "#d4c4a8")
            + kit.panelled_band(326, 82, ivory, dark="#8a7a60", light="#fffaf0")
            + kit.rail(312, 10, "#e4d6bc", "#ffffff"))


def lace(x, y, w, h, side):
    """A sheer lace curtain hung in the window, gathered to one side."""
    edge = x + w * 0.5
    a, b = (x - 4, edge) if side < 0 else (edge, x + w + 4)
    inner = b if side < 0 else a
    hem = "".join(f'<circle cx="{fmt(inner - side * 3)}" cy="{fmt(y + 10 + j * 9)}" r="2.2" fill="#ffffff" fill-opacity="0.2"/>'
                  for j in range(int(h / 9) - 1))
    sprigs = "".join(f'<path d="M{fmt(a + 10 + i * 16)} {fmt(y + 24 + j * 34)} l2 -5 l2 5 Z" fill="#ffffff" fill-opacity="0.28"/>'
                     for i in range(int((b - a - 16) / 16)) for j in range(int(h / 34) - 1))
    holes = hem + sprigs
    return (f'<path d="M{fmt(a)} {y} H{fmt(b)} Q{fmt(b - 14 * side)} {fmt(y + h * 0.6)} {fmt(b if side < 0 else a)} {y + h} '
            f'H{fmt(a if side < 0 else b)} Z" fill="#ffffff" fill-opacity="0.32"/>' + holes)


def sunny_window(room):
    x, y, w, h = 72, 104, 128, 206
    view = (f'<path d="M{x} {y+h-50} Q{x+40} {y+h-80} {x+80} {y+h-56} T{x+w} {y+h-66} V{y+h} H{x} Z" fill="#9ab88a"/>'
            f'<circle cx="{x+30}" cy="{y+h-78}" r="14" fill="#7a9a6a"/><circle cx="{x+46}" cy="{y+h-70}" r="12" fill="#6a8a5a"/>'
            # the morning sun, a blaze through the glass rather than a disc
            f'<circle cx="{x+100}" cy="{y+40}" r="40" fill="{room.rgrad("d_sun", [(0, "#fffdf0", 1), (0.3, "#fff4c0", 0.85), (1, "#ffe8a0", 0)])}"/>')
    return (kit.glow(room, x + w / 2, y + h / 2, 340, 300, SUN, 0.6, id_="d_sunlight")
            + kit.window(room, x, y, w, h, sky="day", frame="#f0e6d6", sill="#e8dcc4", cols=2, rows=3, view=view)
            + lace(x, y, w, h, -1) + lace(x, y, w, h, 1)
            + kit.curtains(room, x, y, w, h - 10, [(0, "#a04a5a"), (0.3, "#e08a96"), (0.55, "#b05a6a"), (0.8, "#f0a0a8"), (1, "#a04a5a")],
                           tie="#e3c47c", pole=room.grad("d_brass", [(0, "#8a6a2a"), (0.4, "#fff0b0"), (1, "#8a6a2a")], x2=1, y2=0))
            # the tie-backs hook onto brass bosses on the wall
            + "".join(f'<circle cx="{cx}" cy="{fmt(y + 0.55 * (h - 10))}" r="5" fill="#c8a050"/><circle cx="{cx}" cy="{fmt(y + 0.55 * (h - 10))}" r="2" fill="#7a5a20"/>'
                      for cx in (x - 30, x + w + 30)))


def sill_things(room):
    """A box of watercolours, its rag and her tea plate left on the sill; the brush lies along the sill."""
    return ('<ellipse cx="132" cy="311" rx="21" ry="3.6" fill="#8a9ab8"/><ellipse cx="132" cy="310" rx="17" ry="2.4" fill="#f4f2ee"/>'
            + rect(166, 302, 34, 10, "#1e2e4a", 'rx="1"') + rect(168, 300, 30, 3, "#f4f0e8")
            + "".join(rect(170 + i * 7, 304, 5, 4, c) for i, c in enumerate(("#c83a2a", "#e8b83a", "#3a6ab0", "#4a8a4a")))
            # a paint rag beside the box, dabbed with the colours she was using
            + '<path d="M150 312 Q152 304 158 305 Q163 303 164 312 Z" fill="#f0ebe2"/>'
            + '<path d="M154 308 l2 -1 M158 309 l2 -1" stroke="#3a6ab0" stroke-width="1.4" stroke-opacity="0.6"/>')


def sun_on_floor(room):
    return kit.beam(room, (74, 326), (200, 326), (560, 617), (200, 617), SUN, 0.34)


def medicine_cupboard(room):
    """A glass-fronted cupboard on the wall, its door standing open: her tonics and drops."""
    wood = room.grad("d_satinwood", [(0, "#d8b47a"), (1, "#9a7040")])
    # Round pill boxes and ointment pots, stacked: nothing on these shelves is a bottle.
    bottles = "".join(f'<ellipse cx="{x}" cy="{196 - h}" rx="8" ry="3" fill="#f4ecd8"/>' + rect(x - 8, 196 - h, 16, h, c)
                      + f'<ellipse cx="{x}" cy="196" rx="8" ry="3" fill="{c}"/>' + rect(x - 8, 196 - h + 1, 16, 2.5, "#f4ecd8")
                      for x, h, c in ((288, 10, "#6a8ab0"), (288, 20, "#c8a0a0"), (308, 12, "#e8dcc4"), (358, 14, "#a0b890"), (368, 8, "#d8c0a0")))
    return (rect(262, 142, 124, 100, wood, 'rx="2"') + rect(258, 136, 132, 8, "#e8c890", 'rx="2"')
            + rect(270, 150, 108, 86, "#5a3a22") + rect(270, 196, 108, 5, "#c8a070") + bottles
            + rect(328, 182, 16, 14, "#f4f0ea", 'rx="2"')  # a pill box
            + rect(270, 234, 108, 6, "#c8a070")
            # The open door, swung back flat against the wall on its left.
            + '<path d="M262 144 L238 150 V238 L262 242 Z" fill="#c8a06a"/>'
            + '<path d="M258 152 L242 156 V232 L258 236 Z" fill="#e8f4f8" fill-opacity="0.55"/>'
            + '<circle cx="244" cy="196" r="2" fill="#8a6a2a"/>'
            + kit.cast_shadow(room, 270, 378, 240, 30, 6, 0.3)
            # A carriage clock stands on its top.
            + rect(352, 114, 18, 22, "#8a5a2a", 'rx="3"') + '<circle cx="361" cy="123" r="6" fill="#f4ecd8"/>'
            + '<path d="M361 123 V119 M361 123 H364" stroke="#2a1a10" stroke-width="1"/><path d="M356 114 Q361 106 366 114" stroke="#b08a3e" stroke-width="2" fill="none"/>')


def chest(room):
    """A low chest of drawers: the telephone and a letter on it."""
    wood = room.grad("d_satinwood", [(0, "#d8b47a"), (1, "#9a7040")])
    out = [rect(258, 330, 128, 90, wood, 'rx="2"'), rect(252, 322, 140, 10, "#e8c890", 'rx="2"')]
    for y in (340, 366, 392):
        out.append(rect(266, y, 112, 22, "none", 'stroke="#7a5430" stroke-width="1.5"'))
        out.append(f'<circle cx="306" cy="{y+11}" r="2.5" fill="#b08a3e"/><circle cx="338" cy="{y+11}" r="2.5" fill="#b08a3e"/>')
    out.append('<path d="M326 322 L330 316 L374 314 L376 321 Z" fill="#f4ecd8"/>')  # the letter the pen lies on
    return "".join(out)


def dressing_table(room):
    """A kidney dressing table with a skirt of rose silk and a tall oval glass in a gilt frame."""
    gilt = room.grad("d_gilt", GILT, x2=1, y2=1)
    glass = room.grad("d_glass", [(0, "#e8eef0"), (0.5, "#b8c8d0"), (1, "#8aa0ac")], x2=1, y2=1)
    skirt = room.grad("d_skirt", [(0, "#c86a7a"), (0.25, "#f0a8b0"), (0.5, "#c86a7a"), (0.75, "#f0a8b0"), (1, "#c86a7a")], x2=1, y2=0)
    # What the glass shows: the room's own far wall behind the viewer, the same rose stripes above
    # the ivory dado, a little further off and greyer, warmed on the left by the window's sun.
    stripes = "".join(f'<path d="M{x} 110 V288" stroke="#a0646a" stroke-width="7" stroke-opacity="0.28"/>'
                      for x in range(458, 590, 24))
    reflection = (stripes + '<path d="M440 288 H600 V320 H440 Z" fill="#d4c4a8" fill-opacity="0.7"/>'
                  + '<path d="M440 286 H600" stroke="#f4ecdc" stroke-width="3" stroke-opacity="0.8"/>'
                  + '<ellipse cx="478" cy="200" rx="40" ry="70" fill="#fff4d8" fill-opacity="0.3"/>')
    room.define("d_glass_clip", '<clipPath id="d_glass_clip"><ellipse cx="520" cy="212" rx="66" ry="94"/></clipPath>')
    return (f'<ellipse cx="520" cy="212" rx="76" ry="104" fill="{gilt}"/>'
            + f'<ellipse cx="520" cy="212" rx="66" ry="94" fill="{glass}"/>'
            + f'<g clip-path="url(#d_glass_clip)">{reflection}</g>'
            + '<path d="M478 150 Q500 130 520 140 L480 230 Q470 190 478 150 Z" fill="#ffffff" fill-opacity="0.3"/>'
            + f'<path d="M506 104 Q520 84 534 104 Z" fill="{gilt}"/>'
            + rect(512, 312, 16, 24, gilt)
            + f'<path d="M396 344 Q520 330 644 344 L652 420 Q520 430 388 420 Z" fill="{skirt}"/>'
            + f'<path d="M392 336 Q520 324 648 336 Q652 346 644 350 Q520 338 396 350 Q388 346 392 336 Z" fill="{room.grad("d_satinwood", [(0, "#d8b47a"), (1, "#9a7040")])}"/>'
            + '<path d="M396 350 Q520 338 644 350" stroke="#e3c47c" stroke-width="2" fill="none"/>'
            # A powder box with its puff, a pincushion, a jewel casket, a hand glass, a glass tray.
            + rect(556, 320, 24, 12, "#e8c0c8", 'rx="3"') + '<ellipse cx="568" cy="319" rx="13" ry="5" fill="#fff4f4"/>'
            + '<ellipse cx="606" cy="326" rx="9" ry="6" fill="#4a7a5a"/><path d="M602 320 l-2 -6 M607 319 v-7 M611 321 l3 -6" stroke="#c8c8cc" stroke-width="1"/>'
            + '<circle cx="600" cy="313" r="1.5" fill="#2a4a8a"/><circle cx="607" cy="312" r="1.5" fill="#e3c47c"/><circle cx="614" cy="314" r="1.5" fill="#2a6a3a"/>'
            + rect(584, 322, 14, 9, gilt, 'rx="2"') + rect(586, 318, 10, 5, "#a04a5a", 'rx="2"')
            + f'<ellipse cx="494" cy="330" rx="11" ry="4" fill="{gilt}"/><path d="M504 331 L530 334" stroke="#c8962e" stroke-width="3.5" stroke-linecap="round"/>'
            # a white china tray at the front of the top, the tooth glass stood on it
            + '<ellipse cx="548" cy="339" rx="30" ry="4.6" fill="#c8c0b4"/><ellipse cx="548" cy="338" rx="27" ry="3.4" fill="#fbf8f2"/>'
            + '<ellipse cx="548" cy="315" rx="10" ry="2.2" fill="#8a90a0" fill-opacity="0.8"/>')  # the glass's far rim


def washstand(room):
    """A marble-topped washstand on turned legs: basin and jug, a towel and soap below."""
    marble = room.grad("d_marble", [(0, "#f4f0ea"), (0.5, "#d8d0c4"), (1, "#b8ae9c")], x2=1, y2=1)
    china = room.grad("d_china", [(0, "#ffffff"), (1, "#c8d0d8")])
    return (rect(660, 296, 68, 44, "#c4b294", 'rx="4"') + rect(664, 300, 60, 38, "#e8d8c4", 'rx="3"')  # the tiled back
            + "".join(f'<path d="M{664 + i * 15} 300 V338" stroke="#b8a888" stroke-width="1"/>' for i in range(1, 4))
            + rect(654, 338, 80, 8, marble, 'rx="2"') + rect(658, 346, 72, 12, "#9a7040")
            + rect(662, 358, 6, 62, "#8a6038") + rect(720, 358, 6, 62, "#8a6038")
            + rect(660, 396, 68, 6, "#9a7040")  # the undershelf
            + '<path d="M666 396 V384 Q680 380 694 384 V396 Z" fill="#d87a88"/>'  # a folded towel
            + '<path d="M666 390 H694" stroke="#fff4f4" stroke-width="1.5"/>'
            + '<ellipse cx="712" cy="394" rx="10" ry="3" fill="#6a8ab0"/><ellipse cx="712" cy="392" rx="5" ry="2" fill="#f4e8d0"/>'
            + f'<path d="M664 338 Q668 328 690 328 Q712 328 716 338 Z" fill="{china}"/>'  # the basin
            # the jug stood in it, lit from the window on its left: its lip and spout, a gilt rim, a rose band
            + f'<path d="M674 334 Q672 316 678 308 L676 300 H692 L690 308 Q698 320 694 334 Z" fill="{room.grad("d_jug", [(0, "#fdfbf6"), (0.55, "#e4e6ea"), (1, "#98a0ae")], x2=1, y2=0)}"/>'
            + '<path d="M676 300 L671 296 L678 297 Z" fill="#e8ecf0"/>'
            + '<path d="M676 300 H692" stroke="#c8a050" stroke-width="1.4"/>'
            + '<path d="M692 304 Q703 310 694 325" stroke="#8a94a4" stroke-width="3" fill="none"/>'
            + '<path d="M674.5 318 Q684 323 694.5 318" stroke="#d07080" stroke-width="2.2" fill="none"/>'
            + '<path d="M677 312 Q675 322 677 330" stroke="#ffffff" stroke-width="1.4" fill="none" opacity="0.8"/>')


def wardrobe(room):
    """An open wardrobe: gowns on the rail, a hat shelf above them, shoes below, the door swung open."""
    wood = room.grad("d_satinwood", [(0, "#d8b47a"), (1, "#9a7040")])
    inside = room.grad("d_inside", [(0, "#8a6a4c"), (1, "#5a3c28")], x2=1, y2=0)
    # The carcass's own shadow: deep under its cornice and at the back of each compartment.
    dusk = room.grad("d_dusk", [(0, "#2a140c", 0.55), (1, "#2a140c", 0)])
    gowns = "".join(gown(x, c) for x, c in ((800, "#6a8ab0"), (838, "#e8c0a0"), (876, "#8a3a5a"), (912, "#d8d0b8")))
    shoes = "".join(f'<path d="M{x} 402 q2 -10 12 -10 q10 0 14 10 Z" fill="{c}"/>'
                    for x, c in ((786, "#4a2a2a"), (810, "#c8a060"), (846, "#6a8ab0"), (872, "#2a2a2a")))
    stand = wig_block()
    return ('<g transform="translate(-24 0)">'
            + rect(770, 96, 180, 324, wood) + rect(764, 88, 192, 12, "#e8c890", 'rx="2"')
            + rect(780, 108, 160, 300, inside) + rect(780, 108, 160, 30, dusk) + rect(780, 203, 160, 24, dusk)
            + rect(780, 190, 160, 6, "#c8a070") + rect(780, 200, 160, 3, "#b08a3e") + stand
            + gowns + rect(780, 384, 160, 4, "#5a4028") + shoes
            + rect(776, 404, 168, 16, "#b08a60")
            # The open door, seen edge-on to the left of the wardrobe.
            + '<path d="M770 100 L748 118 L748 402 L770 418 Z" fill="#b88a54"/>'
            + '<path d="M754 130 L766 122 V396 L754 392 Z" fill="#d8c0a0" fill-opacity="0.6"/></g>')


def wig_block():
    """The wig's block: a papier-mache head on a turned post, standing on the hat shelf."""
    # a broad turned foot and a tall post, so the block plainly stands on the shelf below the curls
    return ('<path d="M800 190 H828 Q828 184 818 182 H810 Q800 184 800 190 Z" fill="#b08a60"/>'
            '<path d="M802 186 H826" stroke="#e3c48c" stroke-width="1.2"/>'
            '<rect x="811" y="160" width="6" height="24" fill="#9a7048"/><rect x="815" y="160" width="2" height="24" fill="#6a4a2a"/>'
            '<path d="M808 178 H820 L818 182 H810 Z" fill="#b08a60"/>'
            '<path d="M809 162 Q814 156 819 162 Z" fill="#8a6040"/>'
            '<ellipse cx="814" cy="147" rx="13" ry="15" fill="#f4e2c8"/>'
            '<path d="M808 159 Q814 164 820 159 L818 164 H810 Z" fill="#d0b494"/>'
            '<path d="M820 138 Q826 146 821 156" stroke="#b89a78" stroke-width="2" fill="none" opacity="0.7"/>')


def gown(x, colour):
    """A gown on its hanger from the wardrobe rail: hook, shoulders, bodice, waist, full skirt."""
    return (f'<path d="M{x} 200 v6" stroke="#5a4028" stroke-width="1.5"/>'
            f'<path d="M{x - 13} 214 L{x} 206 L{x + 13} 214" stroke="#8a6a3a" stroke-width="2" fill="none"/>'
            f'<path d="M{x - 14} 214 Q{x} 222 {x + 14} 214 L{x + 10} 252 Q{x} 255 {x - 10} 252 Z" fill="{colour}"/>'
            f'<path d="M{x - 10} 252 Q{x} 256 {x + 10} 252 Q{x + 20} 320 {x + 19} 380 Q{x} 386 {x - 19} 380 Q{x - 20} 320 {x - 10} 252 Z" fill="{colour}"/>'
            f'<path d="M{x - 10} 252 Q{x} 256 {x + 10} 252" stroke="#000" stroke-opacity="0.25" stroke-width="2" fill="none"/>'
            f'<path d="M{x - 3} 262 Q{x - 6} 320 {x - 8} 378 M{x + 6} 262 Q{x + 10} 320 {x + 12} 378" stroke="#000" stroke-opacity="0.18" stroke-width="1.5" fill="none"/>'
            f'<path d="M{x - 8} 216 Q{x} 220 {x + 8} 216" stroke="#fff" stroke-opacity="0.35" stroke-width="1.5" fill="none"/>')


def gasolier(room):
    """A small gasolier of brass and etched glass hanging from the ceiling rose."""
    return ('<path d="M690 0 V86" stroke="#8a6a2a" stroke-width="2.5"/><circle cx="690" cy="85" r="3.5" fill="#b08a3e"/>'
            '<path d="M662 76 Q690 94 718 76" stroke="#b08a3e" stroke-width="3" fill="none"/>'
            + "".join(f'<path d="M{x - 7} 82 Q{x} 68 {x + 7} 82 L{x + 4} 90 H{x - 4} Z" fill="#f4ecdc" fill-opacity="0.85"/>'
                      for x in (664, 690, 716)))


def hat_peg(room):
    """A brass peg beside the glass, her fan hung on it by its ribbon."""
    return ('<circle cx="690" cy="150" r="4" fill="#b08a3e"/><circle cx="689" cy="149" r="1.5" fill="#fff0b0"/>'
            '<path d="M690 150 L680 160 M690 150 L700 160" stroke="#a04a5a" stroke-width="1.5"/>')


def stool(room):
    velvet = room.grad("d_velvet", [(0, "#e08a96"), (1, "#a04a5a")])
    return (kit.cast_shadow(room, 474, 566, 458, 60, 8, 0.35)
            + rect(478, 424, 8, 36, "#9a7040") + rect(554, 424, 8, 36, "#9a7040")
            + f'<rect x="470" y="410" width="100" height="18" rx="8" fill="{velvet}"/>'
            + '<path d="M476 426 H564" stroke="#e3c47c" stroke-width="2" stroke-dasharray="2 4"/>')


def floor(room):
    return (kit.floorboards(FLOOR_Y, room.grad("d_floor", [(0, "#7a5438"), (1, "#b08450")]), seam="#4a2e18")
            + kit.rug(446, 617, (230, 820), (150, 900), room.grad("d_rug", [(0, "#b89888"), (1, "#d8bca8")]),
                      "#a04a5a", "#6a8ab0"))


def furniture_shadows(room):
    """Each piece throws its shadow to the right, away from the window."""
    return (kit.cast_shadow(room, 258, 386, 420, 90, 14, 0.38) + kit.cast_shadow(room, 390, 650, 424, 90, 14, 0.38)
            + kit.cast_shadow(room, 658, 730, 420, 60, 12, 0.35) + kit.cast_shadow(room, 740, 930, 420, 70, 12, 0.4))


def screen_frame(room):
    """The folding screen's far panel, behind its near one."""
    return ('<path d="M984 196 L1024 186 V478 L984 488 Z" fill="#b89090"/>'
            + '<path d="M990 206 L1024 198 V468 L990 476 Z" fill="#d8bcb4"/>'
            + kit.floor_shadow(984, 494, 44, 4))


def screen_panel(room):
    """The folding screen's near panel: rose silk in a gilt frame, a crane worked on it, a peg for a robe."""
    silk = room.grad("d_silk", [(0, "#f0d0c8"), (1, "#d0a0a0")])
    return ('<g transform="translate(936 184)">'
            f'<path d="M4 14 L66 2 V306 L4 318 Z" fill="{room.grad("d_gilt", GILT, x2=1, y2=1)}"/>'
            f'<path d="M10 22 L60 12 V296 L10 306 Z" fill="{silk}"/>'
            # the crane: white body and black tail, its neck curved up to a red-crowned head, legs to the reeds
            '<path d="M33 157 L31 196 M38 157 L41 196" stroke="#4a3a3a" stroke-width="1.4"/>'
            '<path d="M22 150 Q20 158 30 160 Q24 156 26 150 Z" fill="#2a2226"/>'
            '<ellipse cx="35" cy="151" rx="12" ry="7" fill="#fbf6f0"/>'
            '<path d="M28 147 Q36 142 44 148" stroke="#d8ccc4" stroke-width="1.2" fill="none"/>'
            '<path d="M44 148 Q52 132 45 116" stroke="#fbf6f0" stroke-width="3.2" fill="none" stroke-linecap="round"/>'
            '<circle cx="45.5" cy="114" r="3.2" fill="#fbf6f0"/><circle cx="45" cy="111.6" r="1.5" fill="#c83a3a"/>'
            '<path d="M48 114 L56 117" stroke="#8a7a4a" stroke-width="1.4"/>'
            '<path d="M24 200 Q26 186 22 176 M30 200 Q34 190 36 182 M46 200 Q44 188 48 180" stroke="#5a7a4a" stroke-width="1.4" fill="none"/>'
            # a plum branch in blossom across the lower silk
            '<path d="M12 236 Q30 226 56 232" stroke="#6a4a3a" stroke-width="1.8" fill="none"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="3" fill="#e08a96"/><circle cx="{x}" cy="{y}" r="1" fill="#f8e0a0"/>'
                      for x, y in ((20, 231), (30, 228), (42, 229), (52, 231), (36, 236)))
            + '<circle cx="34" cy="20" r="4" fill="#b08a3e"/>'
            '<path d="M34 20 q4 -6 0 -10" stroke="#8a6a2a" stroke-width="1.6" fill="none"/>'
            '<path d="M34 22 L10 32 Q34 28 58 32 Z" fill="#8a5a2a"/></g>')


def parasol_stand(room):
    """A stand of parasols by the wardrobe; its front is a foreground piece."""
    return ('<path d="M886 334 q-2 -12 -10 -10 q-6 2 -4 8" stroke="#5a3a22" stroke-width="3" fill="none" stroke-linecap="round"/>'
            '<path d="M886 334 V352" stroke="#3a2a1a" stroke-width="2.2"/>'
            '<path d="M886 350 Q876 372 880 400 L892 452 H898 L894 400 Q898 372 886 350 Z" fill="#d88a9a"/>'
            '<path d="M886 352 Q880 378 886 452 M886 352 Q892 380 893 430" stroke="#9a4a5a" stroke-width="1" fill="none" opacity="0.8"/>'
            '<path d="M879 384 Q886 388 894 384" stroke="#f4e0c0" stroke-width="2.5" fill="none"/>'
            '<path d="M918 452 L919 342" stroke="#5a3418" stroke-width="4"/><path d="M919 342 q0 -12 9 -11 q6 1 5 8" stroke="#5a3418" '
            'stroke-width="4" fill="none" stroke-linecap="round"/><rect x="916.5" y="344" width="5" height="4" fill="#c8c8c8"/>'
            + kit.cast_shadow(room, 878, 924, 474, 40, 6, 0.4))


def dress_form(room):
    """Her dressmaker's form by the window, a gown of rose silk half pinned on it, a tape round its neck."""
    silk = room.grad("d_gown", [(0, "#f4c0c4"), (0.45, "#d87a88"), (1, "#8a3a4a")], x2=1, y2=0)
    bodice = room.grad("d_bodice", [(0, "#f8d8d8"), (0.5, "#e09aa4"), (1, "#a04a5a")], x2=1, y2=0)
    pins = "".join(f'<circle cx="{x}" cy="{y}" r="1.4" fill="#e3c47c"/>' for x, y in ((70, 388), (92, 392), (80, 410), (64, 430), (100, 426)))
    return (kit.cast_shadow(room, 22, 150, 512, 70, 6, 0.35)
            + '<path d="M80 326 V340" stroke="#6a4a2a" stroke-width="5"/><circle cx="80" cy="324" r="5" fill="#8a6a3a"/>'
            # The bodice on the form's torso, then the skirt falling wide to the floor.
            + f'<path d="M56 344 Q80 334 104 344 Q112 360 104 380 Q98 396 100 410 H60 Q62 396 56 380 Q48 360 56 344 Z" fill="{bodice}"/>'
            + '<path d="M60 350 Q80 364 100 350" stroke="#fff4f4" stroke-width="3" fill="none"/>'
            + f'<path d="M60 406 H100 Q132 450 150 508 Q80 522 10 508 Q28 450 60 406 Z" fill="{silk}"/>'
            + '<path d="M42 460 Q40 488 36 508 M80 414 V514 M116 458 Q122 486 126 508" stroke="#8a3a4a" stroke-width="1.5" stroke-opacity="0.5" fill="none"/>'
            + '<path d="M14 504 Q80 524 148 504" stroke="#fff0f0" stroke-width="3" stroke-dasharray="4 3" fill="none"/>'
            + '<path d="M60 408 Q80 416 100 408" stroke="#e3c47c" stroke-width="3" fill="none"/>'
            # The tape measure hung round its neck.
            + '<path d="M66 344 Q68 366 62 384 M94 344 Q92 362 98 378" stroke="#e8d070" stroke-width="3" fill="none"/>'
            + pins)


def cradle(room):
    """The wicker cradle of a baby ten years grown, still made up, in the sun by the window."""
    wicker = room.grad("d_wicker", [(0, "#e0c088"), (1, "#a07840")])
    weave = "".join(f'<path d="M40 {y} Q110 {y + 8} 186 {y}" stroke="#8a6430" stroke-width="1.3" stroke-opacity="0.6" fill="none"/>'
                    for y in range(468, 506, 6))
    return (kit.cast_shadow(room, 40, 190, 512, 70, 6, 0.35)
            + f'<path d="M30 444 Q26 420 50 416 L60 430 Z" fill="{wicker}"/>'  # the hood's rim at the head end
            + f'<path d="M30 444 Q18 398 60 392 Q96 392 100 444 Z" fill="{wicker}"/>'  # the hood
            + '<path d="M40 440 Q36 410 62 404 Q86 406 90 440 Z" fill="#6a4a2a" fill-opacity="0.5"/>'
            + f'<path d="M36 452 H194 Q196 480 182 506 H48 Q34 480 36 452 Z" fill="{wicker}"/>' + weave
            + '<path d="M36 452 Q116 440 194 452 L190 462 Q116 452 40 462 Z" fill="#f4ecf0"/>'  # the coverlet
            + '<path d="M30 508 Q112 530 200 508" stroke="#8a6430" stroke-width="5" fill="none"/>')


def trunk(room):
    """Her travelling trunk, labelled from Nice and Baden, a shawl thrown over it."""
    hide = room.grad("d_trunk", [(0, "#6a3a2a"), (1, "#3a1e14")])
    return (kit.cast_shadow(room, 632, 800, 512, 60, 6, 0.35)
            + f'<path d="M632 470 Q632 448 716 446 Q800 448 800 470 V512 H632 Z" fill="{hide}"/>'
            + '<path d="M632 472 H800" stroke="#b08a3e" stroke-width="3"/>'
            + "".join(f'<path d="M{x} 448 V512" stroke="#2a140c" stroke-width="6"/>' for x in (660, 772))
            + '<rect x="706" y="478" width="20" height="14" rx="2" fill="#b08a3e"/>'
            + '<rect x="680" y="486" width="22" height="14" rx="2" fill="#e8d8b0" transform="rotate(-8 691 493)"/>'
            + '<ellipse cx="748" cy="494" rx="12" ry="8" fill="#c8d8b0"/>'
            # The paisley shawl over its lid.
            + '<path d="M700 448 Q742 442 790 452 Q796 480 786 498 L776 486 L768 500 L760 486 Q760 466 700 458 Z" fill="#5a7a9a"/>'
            + '<path d="M712 452 Q740 450 780 458 M768 466 Q776 476 772 490" stroke="#e3c47c" stroke-width="1.5" fill="none"/>')


def floor_hatbox(room):
    """Two striped hatboxes set down on the rug, one on the other; the top one open, its lid
    leant against the stack and the top hat sitting in it."""
    stripes = room.define("d_hatbox", '<pattern id="d_hatbox" width="10" height="10" patternUnits="userSpaceOnUse">'
                                      '<rect width="10" height="10" fill="#7a4a5a"/><rect width="4" height="10" fill="#c8a0a0"/></pattern>')
    return (kit.cast_shadow(room, 300, 400, 506, 40, 6, 0.35)
            + f'<path d="M300 482 V504 Q350 514 400 504 V482 Z" fill="{stripes}"/>'
            + '<path d="M298 478 Q350 470 402 478 V486 Q350 494 298 486 Z" fill="#5a3040"/>'
            + '<path d="M318 462 V478 Q350 484 382 478 V462 Z" fill="#d8c8a8"/>'
            + '<ellipse cx="350" cy="462" rx="32" ry="5" fill="#5a4a3a"/>'
            + '<path d="M322 462 Q330 452 340 460 Q350 450 360 460 Q372 452 378 462" fill="#f4ecdc" opacity="0.9"/>'
            # the lid, stood on its rim and leant against the stack: its striped band, its plum top, the ribbon
            + '<g transform="rotate(12 292 508)">'
            + f'<ellipse cx="292" cy="482" rx="16" ry="26" fill="{stripes}"/>'
            + '<ellipse cx="295" cy="482" rx="12" ry="23" fill="#5a3040"/>'
            + '<ellipse cx="296" cy="478" rx="6" ry="12" fill="#7a4a5a" opacity="0.6"/>'
            + '<path d="M295 459 V505" stroke="#6a8ab0" stroke-width="3"/></g>')


def hatbox_front(room):
    """The open hatbox's near wall and its ribbon, in front of the top hat's brim."""
    return room.piece("hatbox", 68, 24, '<path d="M2 2 Q34 9 66 2 V18 Q34 24 2 18 Z" fill="#d8c8a8"/>'
                      '<path d="M2 2 Q34 9 66 2" stroke="#b8a888" stroke-width="1.5" fill="none"/>'
                      '<path d="M34 5.5 V22" stroke="#6a8ab0" stroke-width="3"/>')


def hatboxes(room):
    """Hatboxes on the wardrobe top."""
    card = room.grad("d_hatcard", [(0, "#e8a8b0"), (1, "#9a5a66")], x2=1, y2=0)
    blue = room.grad("d_hatblue", [(0, "#b8cce0"), (1, "#5a7490")], x2=1, y2=0)
    return (f'<rect x="756" y="58" width="70" height="30" rx="3" fill="{card}"/><ellipse cx="791" cy="58" rx="35" ry="5" fill="#c8848e"/>'
            '<path d="M756 72 H826" stroke="#3a5a80" stroke-width="3"/>'
            f'<rect x="836" y="64" width="54" height="24" rx="3" fill="{blue}"/><ellipse cx="863" cy="64" rx="27" ry="4" fill="#8aa0b8"/>'
            '<path d="M756 88 H890" stroke="#4a2a1a" stroke-width="1.5" opacity="0.5"/>')


def wall_things(room):
    """Two small oval portraits each side of the glass; slippers by the stool; a sconce."""
    gilt = room.grad("d_gilt", GILT, x2=1, y2=1)
    return ("".join(f'<ellipse cx="{x}" cy="150" rx="20" ry="26" fill="{gilt}"/>'
                    f'<ellipse cx="{x}" cy="150" rx="15" ry="21" fill="#f0e6d6"/>'
                    f'<path d="M{x-9} 170 Q{x-8} 150 {x} 146 Q{x+8} 150 {x+9} 170 Z M{x-6} 140 a6 7 0 1 0 12 0 a6 7 0 1 0 -12 0" fill="#5a3a30"/>'
                    for x in (416, 624))
            # her slippers, toe to heel, each a rose velvet upper with a swansdown pompom
            + "".join(f'<path d="M{x} {y} H{x + 30} Q{x + 34} {y} {x + 33} {y - 3} L{x + 30} {y - 4} H{x + 2} Q{x - 1} {y - 3} {x} {y} Z" fill="#f4e0d8"/>'
                      f'<path d="M{x + 14} {y - 4} Q{x + 18} {y - 14} {x + 30} {y - 10} Q{x + 34} {y - 7} {x + 32} {y - 4} Z" fill="#c8506a"/>'
                      f'<circle cx="{x + 20}" cy="{y - 11}" r="3.5" fill="#fff8f4"/>'
                      for x, y in ((388, 474), (420, 480)))
            # the sconce: a brass back plate on the wall, its scrolled arm, the drip pan and the candle
            + '<rect x="228" y="256" width="8" height="22" rx="4" fill="#8a6a2a"/><circle cx="232" cy="267" r="1.6" fill="#f4d88a"/>'
            + '<path d="M232 262 Q244 262 242 254 Q240 250 232 250" stroke="#b08a3e" stroke-width="2.5" fill="none"/>'
            + '<path d="M232 250 v-12 M224 250 h16" stroke="#b08a3e" stroke-width="2.5"/><rect x="230" y="226" width="4" height="12" fill="#f4ecd8"/>')


def room_picture(room):
    room.back(floor(room), walls(room), sunny_window(room), sill_things(room), wall_things(room), hat_peg(room), gasolier(room),
              sun_on_floor(room))
    room.furniture(furniture_shadows(room), medicine_cupboard(room), chest(room), dressing_table(room), washstand(room),
                   wardrobe(room), hatboxes(room), screen_frame(room), screen_panel(room), parasol_stand(room), stool(room))
    room.front(kit.side_dark(room, 420, 1024, SHADE, 0.32), kit.shade(room, SHADE, strength=0.45, cx=0.12, cy=0.45),
               dress_form(room), trunk(room), floor_hatbox(room), kit.side_dark(room, 600, 1024, SHADE, 0.22, y0=440))


# --- foreground pieces ---------------------------------------------------------------


def vase(room):
    """Roses in a china vase on the dressing table."""
    china = room.grad("d_china", [(0, "#ffffff"), (1, "#c8d0d8")])
    blooms = "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{c}"/><circle cx="{x}" cy="{y}" r="3" fill="#8a2a3a" fill-opacity="0.5"/>'
                     for x, y, c in ((12, 12, "#e86a80"), (26, 8, "#f0a0b0"), (38, 14, "#e86a80"), (20, 22, "#f8c8d0"), (32, 24, "#d84a60")))
    leaves = '<path d="M8 28 Q2 20 10 18 Z M42 28 Q48 20 40 20 Z" fill="#5a8a4a"/>'
    return room.piece("vase", 50, 66, leaves + blooms + f'<path d="M16 30 H34 Q40 46 34 64 H16 Q10 46 16 30 Z" fill="{china}"/>'
                      # a blue band painted round the shoulder and the foot, a row of dots between
                      '<path d="M14.8 36 H35.2 M13.6 58 H36.4" stroke="#6a8ab0" stroke-width="1.6"/>'
                      + "".join(f'<circle cx="{x}" cy="47" r="1.1" fill="#6a8ab0"/>' for x in (17, 21, 25, 29, 33)))


def hamper(room):
    """A wicker laundry hamper on the floor by the chest."""
    weave = "".join(f'<path d="M4 {y} H52" stroke="#8a6430" stroke-width="1.4" stroke-opacity="0.7"/>' for y in range(10, 40, 5))
    return room.piece("hamper", 56, 44, '<path d="M2 6 H54 L50 42 H6 Z" fill="#c8a060"/>' + weave
                      + "".join(f'<path d="M{x} 6 L{x + (x - 28) * -0.1:.1f} 42" stroke="#8a6430" stroke-width="1" stroke-opacity="0.6"/>' for x in range(8, 52, 8))
                      + '<rect x="0" y="2" width="56" height="7" rx="3" fill="#dab070"/>')


def cradle_rim(room):
    """The cradle's near rim and coverlet fold, over what lies in it."""
    return room.piece("cradle_rim", 110, 24, '<path d="M0 10 Q55 2 110 10 L108 22 Q55 14 2 22 Z" fill="#c8a060"/>'
                      '<path d="M2 12 Q55 4 108 12" stroke="#f4ecf0" stroke-width="3" fill="none"/>'
                      '<path d="M4 18 Q55 10 106 18" stroke="#8a6430" stroke-width="1.2" fill="none"/>')


def stand_front(room):
    """The parasol stand: a tall pot of china painted with a band of rosebuds."""
    china = room.grad("d_stand", [(0, "#c8b8a8"), (0.4, "#fff8f0"), (1, "#a89888")], x2=1, y2=0)
    return room.piece("stand", 46, 52, f'<path d="M6 4 H40 Q44 28 38 50 H8 Q2 28 6 4 Z" fill="{china}"/>'
                      '<rect x="3" y="0" width="40" height="6" rx="2" fill="#f4ecdc"/>'
                      '<path d="M6 14 H40 M5 40 H41" stroke="#a04a5a" stroke-width="1.5" fill="none"/>'
                      + "".join(f'<path d="M{x - 4} {29} q2 -4 5 -1" fill="#5a8a4a"/><circle cx="{x}" cy="27" r="2.4" fill="#e08a96"/>'
                                for x in (11, 19, 27, 35)))


def inkwell(room):
    """A cut-glass inkwell on the chest, the pen laid on the letter behind it."""
    return room.piece("inkwell", 26, 20, '<path d="M3 6 H23 L22 19 H4 Z" fill="#2a3450"/>'
                      '<path d="M6 8 L8 18 M12 8 V18 M18 8 L17 18" stroke="#8aa0c8" stroke-width="1.2" stroke-opacity="0.7"/>'
                      '<rect x="2" y="3" width="22" height="4" rx="1.5" fill="#c8a050"/><rect x="2" y="18" width="22" height="2" rx="1" fill="#8a6a2a"/>')


def tooth_glass(room):
    """An opaline tumbler on the tray, the toothbrush stood in it."""
    opaline = room.grad("d_opaline", [(0, "#b8bcc8"), (0.4, "#fafaf6"), (1, "#9ca2b0")], x2=1, y2=0)
    return room.piece("tumbler", 22, 26, f'<path d="M1 2.5 H21 L19 25 H3 Z" fill="{opaline}"/>'
                      '<ellipse cx="11" cy="2.5" rx="10" ry="2.2" fill="none" stroke="#7a9ac8" stroke-width="1"/>'
                      '<path d="M5 6 L6 22" stroke="#ffffff" stroke-width="1.6" stroke-opacity="0.5"/>'
                      '<path d="M3.3 21.5 H18.7" stroke="#5a7aa8" stroke-width="1.2" stroke-opacity="0.8"/>')


def main():
    room = kit.Room(15)
    room_picture(room)
    tooth_glass(room)
    vase(room)
    inkwell(room)
    hamper(room)
    stand_front(room)
    hatbox_front(room)
    room.write()


if __name__ == "__main__":
    main()
