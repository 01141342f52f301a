#!/usr/bin/env python3
"""Draws level 17's room, Lord Bramble's study late at night: a green-shaded lamp on the
partners' desk is the only light, the iron safe stands open, books fill the case, a kite
hangs from its hook, post waits at the door; and its foreground pieces: python3 tools/levels/rooms/study.py."""
import kit
from kit import rect

LAMP = "#ffd890"
FLOOR_Y = 420
IRON = [(0, "#4a5058"), (0.5, "#2a2e34"), (1, "#14161a")]


def walls(room):
    """Oxblood flock paper above walnut panelling."""
    motif = ('<path d="M18 2 Q26 10 18 18 Q10 10 18 2 Z" fill="#c84a4a"/>'
             '<path d="M18 18 V34 M12 26 Q18 22 24 26" stroke="#c84a4a" stroke-width="2" fill="none"/>')
    panel = room.grad("t_panel", [(0, "#4a2814"), (1, "#2a1408")], x2=1, y2=1)
    return (kit.wallpaper(room, "t_flock", "#4a1216", motif, 0, FLOOR_Y, 36, 0.3)
            + kit.cornice(0, 54, room.grad("t_cornice", [(0, "#1e1008"), (0.6, "#6a4024"), (0.85, "#a87a48"), (1, "#3a2010")]),
                          dentil="#2a160a")
            + rect(0, 318, kit.W, FLOOR_Y - 318, "#2a160a")
            + kit.panelled_band(328, 78, panel)
            + kit.rail(314, 10, "#4a2a14", "#a87a48"))


def night_window(room):
    x, y, w, h = 894, 100, 104, 190
    view = (f'<circle cx="{x+30}" cy="{y+40}" r="1.2" fill="#e8ecff"/><circle cx="{x+80}" cy="{y+70}" r="1" fill="#e8ecff"/>'
            f'<path d="M{x} {y+h-30} Q{x+50} {y+h-60} {x+w} {y+h-40} V{y+h} H{x} Z" fill="#0a1020"/>'
            f'<circle cx="{x+90}" cy="{y+64}" r="12" fill="#e8c070" opacity="0.25"/>'
            f'<path d="M{x+90} {y+h} V{y+70}" stroke="#1a1a22" stroke-width="3"/>'
            f'<path d="M{x+84} {y+70} h12 l-2 -12 h-8 Z" fill="#ffe0a0"/>'
            f'<rect x="{x}" y="{y+h-14}" width="{w}" height="14" fill="#3a3a44"/>')
    return (kit.window(room, x, y, w, h, sky="night", frame="#1e0e06", sill="#4a2814", cols=2, rows=3, view=view)
            + kit.curtains(room, x, y, w, h, [(0, "#0e2418"), (0.3, "#2a4a34"), (0.55, "#12281c"), (0.8, "#345a40"), (1, "#0e2418")],
                           tie="#b08a3e"))


def bookcase(room):
    wood = "#2e1a0c"
    out = [kit.bookcase(30, 100, 222, FLOOR_Y, [170, 250, 330], wood, fill_books=False)]
    out.append(kit.books(30, 136, 170, 62, seed=71))
    out.append(kit.books(94, 222, 250, 72, seed=72))
    out.append(kit.books(30, 156, 330, 72, seed=73))
    out.append(kit.books(120, 222, 404, 66, seed=74))
    out.append(shelf_odds())
    return "".join(out)


def shelf_odds():
    """Books laid flat and leaning in the shelves' gaps, crowding the owl and the little pillar box."""
    flat = "".join(rect(x, y, w, 6, c, 'rx="1"') + f'<path d="M{x + 1} {y + 3} h{w - 2}" stroke="#d8a848" stroke-width="0.8" opacity="0.7"/>'
                   for x, y, w, c in ((202, 164, 20, "#5a1e24"), (204, 158, 17, "#1e3a2a"), (203, 152, 18, "#3a2a14"),
                                      (138, 164, 18, "#2a2a4a"), (140, 158, 14, "#6a4a1a")))
    leaning = ('<path d="M157 330 L163 330 L170 284 L164 283 Z" fill="#4a1a1a"/>'
               '<path d="M214 330 L221 330 L221 290 L214 290 Z" fill="#1e3a2a"/>'
               '<path d="M160 322 L166 322 M215 320 h6" stroke="#d8a848" stroke-width="1"/>')
    return flat + leaning


def study_door(room):
    """The door in from the hall: the knob and keyhole, two coat hooks on the top rail, letters
    fallen on the boards below the letter plate."""
    leaf = room.grad("t_door", [(0, "#4e2e1a"), (1, "#2e1608")], x2=1, y2=0)
    brass = room.grad("t_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    letters = "".join(f'<rect x="{x}" y="{y}" width="24" height="12" fill="#ecdfc2" transform="rotate({r} {x + 12} {y + 6})"/>'
                      f'<path d="M{x} {y} l12 6 l12 -6" stroke="#a89878" stroke-width="0.8" fill="none" transform="rotate({r} {x + 12} {y + 6})"/>'
                      for x, y, r in ((262, 412, -8), (288, 416, 10)))
    return (kit.panelled_door(256, 98, 112, 322, leaf, frame="#2a1408", rail_y=246)
            + f'<circle cx="356" cy="262" r="6" fill="{brass}"/><circle cx="356" cy="262" r="2" fill="#6e430d"/>'
            + f'<path d="M352 272 h8 v14 h-8 Z" fill="{brass}"/><path d="M356 276 v6" stroke="#1a0c04" stroke-width="2"/>'
            + kit.brass_hook(301, 116, 14) + kit.brass_hook(326, 116, 10)
            + letters)


def wall_props(room):
    """The hook the kite hangs from; his late wife's silhouette on its cord below the sconce."""
    gilt = room.grad("t_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    return (study_door(room)
            + kit.brass_hook(651, 110, 10)
            # The kite's bridle loop over the hook.
            + '<path d="M651 120 Q655 126 655 123 M655 123 L650 142 M655 123 L656 142" stroke="#e0d4b0" stroke-width="1" fill="none"/>'
            + '<path d="M393 188 L404 166 L415 188" stroke="#5c3f14" stroke-width="1.2" fill="none"/><circle cx="404" cy="166" r="2" fill="#b08a3e"/>'
            + f'<ellipse cx="404" cy="208" rx="14" ry="20" fill="{gilt}"/><ellipse cx="404" cy="208" rx="10.5" ry="16" fill="#ecdfc2"/>'
            + '<path d="M402 222 Q396 214 400 208 Q397 204 399 200 Q400 193 406 193 Q410 195 409 200 L411 203 L409 205 Q411 210 408 212 '
              'Q412 216 412 222 Z" fill="#1a0c06"/>')


def desk(room):
    """The partners' desk with its green leather top, papers and the will, open."""
    wood = room.grad("t_desk", [(0, "#5e3b25"), (1, "#2a1408")])
    return (kit.floor_shadow(520, 426, 160, 8, 0.45)
            + rect(376, 344, 288, 12, wood, 'rx="2"') + rect(388, 342, 264, 4, "#1e3a2a")
            + rect(384, 356, 272, 64, "#3a1e0e")
            + "".join(rect(x, 364, 76, 22, "none", 'stroke="#8a5a34" stroke-width="1.6"') + f'<circle cx="{x + 38}" cy="375" r="2.2" fill="#d8a848"/>'
                      for x in (394, 482, 570))
            + rect(392, 390, 24, 30, "#2a1408") + rect(624, 390, 24, 30, "#2a1408")
            # Papers spread over the leather.
            + '<path d="M500 344 L548 338 L556 344 Z" fill="#ecdfc2"/><path d="M560 344 L586 336 L604 344 Z" fill="#e0d0b0"/>')


def lamp(room):
    """The banker's lamp: brass stem, green glass shade; the room's one light."""
    brass = room.grad("t_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    shade = room.grad("t_lampshade", [(0, "#5aa86a"), (0.5, "#1e6a3a"), (1, "#0e3a1e")])
    return (f'<path d="M410 344 Q410 334 426 332 Q442 334 442 344 Z" fill="{brass}"/>' + rect(424, 292, 4, 42, brass)
            + f'<path d="M396 290 Q400 272 426 270 Q452 272 456 290 Z" fill="{shade}"/>'
            + '<path d="M398 290 H454" stroke="#fff0b0" stroke-width="2.5"/>'
            + kit.beam(room, (400, 292), (452, 292), (540, 344), (360, 344), LAMP, 0.45))


def safe(room):
    """The iron safe, its door swung wide: shelves of deeds and banknotes, a cash drawer."""
    iron = room.grad("t_iron", IRON, x2=1, y2=0)
    return (kit.floor_shadow(776, 424, 90, 6, 0.5)
            + rect(700, 236, 150, 184, iron, 'rx="6"')
            + rect(712, 248, 126, 160, "#0e0e12") + rect(712, 248, 126, 160, room.grad("t_safe_in", [(0, "#24242a"), (1, "#0e0e12")]))
            + rect(712, 306, 126, 6, "#5a5a62") + rect(712, 366, 126, 6, "#5a5a62")
            + safe_ledgers()
            # the cash drawer's empty slot: it was pulled out and flung on the rug
            + rect(760, 376, 70, 24, "#060608") + '<path d="M760 377 H830 M760 399 H830" stroke="#3a3a42" stroke-width="2"/>'
            + rect(696, 410, 158, 10, "#1a1a1e", 'rx="2"')
            + globe_stand(room, 790, 202, 23, 236)
            + '<path d="M712 420 v6 M838 420 v6" stroke="#1a1a1e" stroke-width="8"/>')


def safe_ledgers():
    """Bound estate ledgers standing on the safe's top shelf, spines out, gilt bands and labels."""
    books = ((718, 30, "#4a1a1a"), (730, 28, "#1e3a2a"), (741, 31, "#3a2a14"), (753, 27, "#5a1e24"))
    return "".join(rect(x, 306 - h, 11, h, c, 'rx="1"') + f'<path d="M{x + 1} {309 - h} h9 M{x + 1} 302 h9" stroke="#c8a050" stroke-width="1.2"/>'
                   + rect(x + 2.5, 314 - h, 6, 7, "#e8dcc0") for x, h, c in books)


def globe_stand(room, cx, cy, r, base_y):
    """A table globe's stand: turned walnut foot, the stem, the brass meridian half-ring behind."""
    brass = room.grad("t_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    return (f'<path d="M{cx} {cy - r - 4} A{r + 4} {r + 4} 0 0 1 {cx} {cy + r + 4}" stroke="{brass}" stroke-width="3" fill="none"/>'
            + rect(cx - 2.5, cy + r, 5, base_y - cy - r - 4, brass)
            + f'<path d="M{cx - 16} {base_y} Q{cx - 14} {base_y - 6} {cx} {base_y - 7} Q{cx + 14} {base_y - 6} {cx + 16} {base_y} Z" fill="#5e3b25"/>'
            + f'<path d="M{cx - 12} {base_y - 4} Q{cx} {base_y - 7} {cx + 12} {base_y - 4}" stroke="#a87a48" stroke-width="1" fill="none"/>')


def chair(room):
    """A leather wing chair by the window."""
    leather = room.grad("t_leather", [(0, "#6a2e1a"), (1, "#341208")])
    return (kit.floor_shadow(960, 432, 60, 5)
            + f'<path d="M906 430 V330 Q906 300 932 300 H990 Q1016 300 1016 330 V430 Z" fill="{leather}"/>'
            + rect(900, 378, 124, 40, "#4a1a0c", 'rx="10"')
            + rect(904, 378, 116, 4, "#7a3a22", 'rx="2"')  # the seat cushion's lit front edge
            + "".join(f'<circle cx="{x}" cy="{y}" r="1.8" fill="#2a0e06"/>' for x in (930, 960, 990) for y in (320, 345)))


def floor(room):
    return (kit.floorboards(FLOOR_Y, room.grad("t_floor", [(0, "#24120a"), (1, "#4a2a14")]))
            + kit.rug(448, 617, (260, 880), (170, 980), room.grad("t_rug", [(0, "#1e2a3a"), (1, "#2e3e52")]), "#b08a3e", "#6b1a22"))


def clutter(room):
    """A racehorse over the desk, crossed sabres, sconces, a gasolier, and the mess the thief left."""
    gilt = room.grad("t_gilt", [(0, "#fff0b0"), (0.3, "#c8962e"), (0.7, "#8a5a14"), (1, "#e0b850")], x2=1, y2=1)
    sky = ('<rect x="436" y="136" width="168" height="98" fill="url(#t_horse_sky)"/>'
           '<path d="M436 214 Q520 204 604 212 V234 H436 Z" fill="#4a6a34"/>'
           '<path d="M436 200 Q470 192 500 198 Q540 190 604 198 V214 H436 Z" fill="#6a7a5a"/>')
    room.grad("t_horse_sky", [(0, "#8aa0b0"), (1, "#d8d0b0")])
    horse = sky + ('<path d="M486 200 Q484 182 504 180 Q530 178 552 182 Q562 176 568 162 L574 152 Q580 149 584 155 '
             'L596 169 Q599 176 592 177 L580 171 Q574 180 568 192 Q566 204 556 208 Q530 212 500 210 Q488 210 486 200 Z" fill="#8a4a22"/>'
             '<path d="M573 153 L575 143 L579 152 Z" fill="#6a3418"/>'
             '<path d="M570 156 Q560 168 552 182" stroke="#2a140a" stroke-width="4" fill="none" stroke-linecap="round"/>'
             '<circle cx="583" cy="159" r="1.3" fill="#1a0a04"/><path d="M592 174 l2 -2" stroke="#2a140a" stroke-width="1.2"/>'
             '<path d="M504 182 Q520 180 540 184" stroke="#b06a3a" stroke-width="2" fill="none"/>'
             '<g fill="#7a3e1c">' + "".join(
                 f'<path d="M{hx - 4} {hy} Q{hx + k - 3} {hy + 12} {hx + h - 2} {hy + 20} L{hx + f - 1.5} {hy + 25} '
                 f'L{hx + f + 2} {hy + 25} L{hx + h + 1.5} {hy + 20} Q{hx + k + 2} {hy + 12} {hx + 4} {hy} Z"/>'
                 for hx, hy, k, h, f in ((552, 204, 6, 10, 14), (544, 206, 1, -3, -7), (504, 206, -5, -2, -9), (512, 207, 3, 8, 7))) + '</g>'
             + "".join(f'<ellipse cx="{x}" cy="{y}" rx="2.6" ry="1.6" fill="#1a0a04"/>' for x, y in ((566, 230), (537, 232), (495, 232), (519, 233)))
             + '<path d="M487 190 Q470 196 470 208 Q472 216 476 222 Q480 210 486 200 Z" fill="#2a140a"/>')
    papers = "".join(f'<rect x="{x}" y="{y}" width="30" height="22" fill="#ecdfc2" opacity="0.9" transform="rotate({r} {x + 15} {y + 11})"/>'
                     for x, y, r in ((596, 472, -18), (610, 490, 12), (754, 494, 26)))
    return (kit.picture_frame(430, 130, 180, 110, gilt, "#8aa0b0", horse)
            + "".join(f'<path d="M{x} 150 v-14 M{x-8} 150 h16" stroke="#b08a3e" stroke-width="3"/>' + rect(x - 2, 124, 4, 12, "#f4ecd8")
                      for x in (404, 684))
            + '<path d="M560 0 V76" stroke="#5c3f14" stroke-width="2"/><circle cx="560" cy="78" r="5" fill="#b08a3e"/>'
            + '<path d="M526 84 Q560 104 594 84 M536 80 Q560 96 584 80" stroke="#b08a3e" stroke-width="3" fill="none"/>'
            + "".join(f'<path d="M{x - 7} 84 Q{x} 70 {x + 7} 84 L{x + 4} 92 H{x - 4} Z" fill="#e8e4d8" fill-opacity="0.55"/>' for x in (526, 560, 594))
            + rect(470, 343, 120, 3, "#142a1e")  # the blotter
            + '<path d="M452 342 L474 336" stroke="#c8c8d0" stroke-width="2.5" stroke-linecap="round"/>'  # a paper knife
            + rect(598, 336, 10, 8, "#8a1a1a", 'rx="2"') + rect(612, 339, 22, 4, "#b02a2a", 'rx="1"')  # seal and wax
            + papers
            + spilled_drawer(room)
            + waste_paper())


def spilled_drawer(room):
    """The safe's cash drawer, pulled out whole and dropped on the rug; notes and coin spilled in it."""
    return ('<g transform="translate(690 454) scale(1.35) translate(-690 -454)">'
            + kit.cast_shadow(room, 640, 740, 472, 40, 6, 0.45)
            + '<path d="M640 444 L732 432 L740 462 L648 476 Z" fill="#3a1e0e"/><path d="M646 446 L730 436" stroke="#8a5a34" stroke-width="2"/>'
            + '<path d="M656 446 L700 438 L706 452 L662 458 Z" fill="#ecdfc2"/><path d="M690 446 L726 440 L728 450 L694 456 Z" fill="#d8c8a0"/>'
            + '<circle cx="688" cy="466" r="2.4" fill="#d8a848"/>'
            # its sides' runners, cut to slide in the safe, and notes spilled out over its back
            + '<path d="M640 444 L644 438 L736 426 L732 432" fill="#5e3b25"/><path d="M644 438 L736 426" stroke="#2a1408" stroke-width="1"/>'
            + '<path d="M628 452 L650 444 L654 456 L632 464 Z" fill="#c8d0b0"/><path d="M632 455 L650 449" stroke="#7a8a6a" stroke-width="1"/>'
            + '</g>' + money_bag(room))


def money_bag(room):
    """The bank's leather money bag fallen on the rug by the drawer, mouth open where the coin rolled out."""
    leather = room.grad("t_moneybag", [(0, "#a87a48"), (1, "#4a2a14")], x2=1, y2=1)
    return ('<g transform="translate(762 470) scale(0.8) translate(-760 -462)">' + kit.floor_shadow(762, 462, 24, 3, 0.5)
            + f'<path d="M742 456 Q732 444 740 432 Q752 420 772 426 Q788 434 784 450 Q778 462 758 462 Q748 462 742 456 Z" fill="{leather}"/>'
            '<path d="M742 456 Q736 446 742 436 L734 438 Q730 448 736 458 Z" fill="#3a1e0e"/>'
            '<path d="M744 436 Q740 446 744 456" stroke="#d8c090" stroke-width="1.6" fill="none" stroke-dasharray="2 2"/>'
            '<path d="M744 440 Q732 432 726 438" stroke="#c8a070" stroke-width="1.4" fill="none"/>'
            '<path d="M756 432 Q770 428 778 438" stroke="#e0b880" stroke-width="1.5" fill="none" opacity="0.6"/></g>')


def waste_paper():
    """Crumpled drafts thrown at the waste-paper pail by the chair, two of them short."""
    ball = ('<path d="M-7 7 L7 7" stroke="#000" stroke-opacity="0.35" stroke-width="3"/>'
            '<path d="M-9 1 L-6 -6 L0 -8 L7 -5 L9 2 L5 7 L-3 8 Z" fill="#e0d4b8"/>'
            '<path d="M-9 1 L-6 -6 L0 -8 L-2 -1 Z" fill="#f0e6cc"/><path d="M-2 -1 L7 -5 L9 2 L3 1 Z" fill="#c8bc9c"/>'
            '<path d="M-2 -1 L3 1 L5 7 M-2 -1 L-3 8 M3 1 L9 2" stroke="#8a7a60" stroke-width="0.7" fill="none"/>')
    return "".join(f'<g transform="translate({x} {y}) rotate({r})">{ball}</g>' for x, y, r in ((862, 476, 0), (924, 482, 40)))


def cast_shadows(room):
    """The lamp throws the shadows outward: the safe's and the chair's to the right."""
    return (kit.cast_shadow(room, 700, 850, 424, 120, 16, 0.5) + kit.cast_shadow(room, 900, 1024, 432, 80, 12, 0.5)
            + kit.cast_shadow(room, 22, 230, 420, -60, 14, 0.45))


def deed_boxes(room):
    """Black japanned deed boxes stacked by the safe, the lord's name in gilt."""
    return ("".join(rect(856, y, 40, 18, "#14161a", 'rx="2"') + rect(856, y, 40, 3, "#3a3e44") + rect(870, y + 7, 12, 4, "#b08a3e")
                    for y in (384, 402))
            + kit.floor_shadow(876, 421, 26, 3, 0.5))


def wine_table(room):
    """A tripod table in the near corner: the decanter, two glasses, the cigar box."""
    wood = room.grad("t_desk", [(0, "#5e3b25"), (1, "#2a1408")])
    glass = room.grad("t_decanter", [(0, "#e8e4d8", 0.7), (0.5, "#8a3a2a", 0.85), (1, "#4a1a10", 0.9)], x2=1, y2=0)
    return (kit.floor_shadow(92, 512, 80, 6, 0.5)
            + f'<ellipse cx="92" cy="468" rx="78" ry="12" fill="{wood}"/>' + '<ellipse cx="92" cy="466" rx="74" ry="9" fill="#5e3b25"/>'
            + rect(86, 478, 12, 34, "#2a1408")
            + f'<path d="M60 462 Q50 446 58 432 L58 420 H70 L70 432 Q78 446 68 462 Z" fill="{glass}"/>'
            + '<circle cx="64" cy="414" r="5" fill="#e8e4d8" fill-opacity="0.8"/>'
            + "".join(f'<path d="M{x - 7} 446 H{x + 7} L{x + 5} 456 Q{x} 460 {x - 5} 456 Z M{x} 458 V464 M{x - 5} 465 H{x + 5}" '
                      f'fill="#e8e4d8" fill-opacity="0.6" stroke="#e8e4d8" stroke-opacity="0.6" stroke-width="1.2"/>' for x in (92, 110))
            + rect(122, 448, 34, 16, "#6a3a1a", 'rx="1"') + rect(122, 446, 34, 4, "#8a5a2a") + rect(128, 452, 22, 6, "#d8b868"))


def room_picture(room):
    room.back(floor(room), walls(room), night_window(room), wall_props(room),
              kit.glow(room, 440, 330, 380, 240, LAMP, 0.5, id_="t_lamplight"))
    room.furniture(cast_shadows(room), bookcase(room), desk(room), safe(room), deed_boxes(room), chair(room), lamp(room),
                   clutter(room))
    room.front(kit.shade(room, strength=0.82, cx=0.42, cy=0.55), kit.side_dark(room, 640, 1024, "#000", 0.26),
               kit.side_dark(room, 300, 0, "#000", 0.45), wine_table(room))


# --- foreground pieces ---------------------------------------------------------------


def safe_door(room):
    """The safe's open door, swung toward us: its bolts and dial face this way."""
    iron = room.grad("t_iron", IRON, x2=1, y2=0)
    brass = room.grad("t_brass", [(0, "#6e430d"), (0.4, "#f2cf6e"), (1, "#6e430d")], x2=1, y2=0)
    return room.piece("safe_door", 56, 190, f'<path d="M4 4 L52 18 V176 L4 186 Z" fill="{iron}"/>'
                      '<path d="M10 14 L46 24 V170 L10 178 Z" fill="none" stroke="#5a5a62" stroke-width="2"/>'
                      f'<ellipse cx="30" cy="90" rx="10" ry="14" fill="{brass}"/><ellipse cx="30" cy="90" rx="5" ry="7" fill="#2a2a30"/>'
                      + "".join(f'<rect x="0" y="{y}" width="8" height="6" rx="2" fill="#8a8a92"/>' for y in (40, 90, 140)))


def desk_chair(room):
    """The back of the desk chair, pulled up to the desk."""
    leather = room.grad("t_leather", [(0, "#6a2e1a"), (1, "#341208")])
    wood = "#2a1408"
    buttons = "".join(f'<circle cx="{x}" cy="{y}" r="1.6" fill="#1e0804"/>' for x, y in
                      ((38, 20), (55, 18), (72, 20), (30, 34), (46, 32), (64, 32), (80, 34), (38, 46), (55, 44), (72, 46)))
    legs = "".join(f'<path d="M{x} 74 L{x + d} 90" stroke="{wood}" stroke-width="5" stroke-linecap="round"/>'
                   f'<circle cx="{x + d}" cy="92" r="3.2" fill="#b08a3e"/>' for x, d in ((18, -6), (40, -2), (70, 2), (92, 6)))
    return room.piece("desk_chair", 110, 96, legs
                      + rect(8, 62, 94, 14, "#3a1208", 'rx="5"')  # the seat's edge
                      + f'<path d="M2 62 Q0 44 10 40 Q18 38 20 48 V64 Z M108 62 Q110 44 100 40 Q92 38 90 48 V64 Z" fill="{leather}"/>'  # the arms
                      + f'<path d="M16 64 V24 Q18 6 55 6 Q92 6 94 24 V64 Z" fill="{leather}"/>'
                      + '<path d="M16 24 Q18 6 55 6 Q92 6 94 24" stroke="#b08a3e" stroke-width="2.5" fill="none" stroke-dasharray="1.5 4"/>'
                      + '<path d="M22 22 Q30 12 55 11" stroke="#a85a3a" stroke-width="2" fill="none" opacity="0.6"/>' + buttons)


def book_pile(room):
    return room.piece("book_pile", 40, 22, '<rect x="0" y="12" width="40" height="10" fill="#6a1a1a"/><rect x="4" y="2" width="34" height="10" fill="#1e3a2a"/>'
                      '<path d="M0 14 H40 M4 4 H38" stroke="#d8a848" stroke-width="1.2" opacity="0.7"/>')


def scarf(room):
    """A striped muffler hung on the door's hook beside the cap."""
    stripes = "".join(f'<path d="M{x0} {y} H{x0 + 10}" stroke="#c8b070" stroke-width="2"/>' for x0 in (2, 16) for y in (60, 66, 100, 106))
    return room.piece("scarf", 28, 120, '<path d="M10 2 Q2 4 2 14 V112 H12 V16 Q14 10 18 10 V118 H26 V12 Q24 2 10 2 Z" fill="#2a4a34"/>'
                      '<path d="M2 112 v6 M5 112 v7 M8 112 v6 M11 112 v7 M18 118 v2 M21 118 v2 M24 118 v2" stroke="#2a4a34" stroke-width="1.2"/>'
                      '<path d="M4 20 V108" stroke="#0e2418" stroke-width="1" opacity="0.6"/>' + stripes)


def footstool(room):
    """The leather footstool before the wing chair."""
    leather = room.grad("t_leather", [(0, "#6a2e1a"), (1, "#341208")])
    return room.piece("footstool", 66, 34, f'<rect x="2" y="2" width="62" height="22" rx="8" fill="{leather}"/>'
                      '<path d="M8 8 H58" stroke="#b08a3e" stroke-width="1.5" stroke-dasharray="2 4"/>'
                      '<rect x="8" y="22" width="6" height="12" fill="#1e0e06"/><rect x="52" y="22" width="6" height="12" fill="#1e0e06"/>')


def basket(room):
    """His despatch box in green leather, set down by the desk, its brass lock and handle."""
    leather = room.grad("t_despatch", [(0, "#3a5a3a"), (1, "#142a18")])
    return room.piece("basket", 40, 46, f'<rect x="2" y="10" width="36" height="34" rx="3" fill="{leather}"/>'
                      '<rect x="2" y="10" width="36" height="8" rx="3" fill="#2a4a2e"/><path d="M2 18 H38" stroke="#b08a3e" stroke-width="1.5"/>'
                      '<path d="M13 10 Q13 2 20 2 Q27 2 27 10" stroke="#b08a3e" stroke-width="2.5" fill="none"/>'
                      '<rect x="16" y="22" width="8" height="8" rx="1" fill="#d8a848"/><circle cx="20" cy="26" r="1.3" fill="#2a1a10"/>')


def drawer_front(room):
    """The front board of the cash drawer flung on the rug, standing up in front of what spilled."""
    wood = room.grad("t_drawer", [(0, "#5e3b25"), (1, "#2a1408")])
    return room.piece("drawer_front", 104, 34, f'<path d="M6 18 L100 4 L101 18 L8 32 Z" fill="{wood}"/>'
                      '<path d="M6 18 L100 4" stroke="#8a5a34" stroke-width="1.5"/>'
                      '<circle cx="52" cy="19" r="2.6" fill="#d8a848"/>')


def pail_papers(room):
    """Drafts crumpled and thrown at the waste-paper pail, heaped over its rim."""
    ball = ('<path d="M-9 1 L-6 -6 L0 -8 L7 -5 L9 2 L5 7 L-3 8 Z" fill="#e0d4b8"/>'
            '<path d="M-9 1 L-6 -6 L0 -8 L-2 -1 Z" fill="#f0e6cc"/><path d="M-2 -1 L7 -5 L9 2 L3 1 Z" fill="#c8bc9c"/>'
            '<path d="M-2 -1 L3 1 L5 7 M-2 -1 L-3 8 M3 1 L9 2" stroke="#8a7a60" stroke-width="0.7" fill="none"/>')
    return room.piece("pail_papers", 44, 20, "".join(f'<g transform="translate({x} {y}) rotate({r}) scale(0.9)">{ball}</g>'
                                                     for x, y, r in ((12, 12, 20), (30, 11, -30), (21, 8, 70))))


def main():
    room = kit.Room(17)
    room_picture(room)
    safe_door(room)
    desk_chair(room)
    book_pile(room)
    basket(room)
    footstool(room)
    scarf(room)
    drawer_front(room)
    pail_papers(room)
    room.write()


if __name__ == "__main__":
    main()
