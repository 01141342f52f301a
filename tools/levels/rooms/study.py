#!/usr/bin/env python3
"""Draws level 17's room, Lord Bramble's study late at night: a green-shaded lamp on the
partners' desk is the only light, the iron safe stands open, books fill the case, a kite
hangs on the wall; and its foreground pieces: python3 tools/levels/rooms/study.py."""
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
            f'<path d="M{x} {y+h-30} Q{x+50} {y+h-60} {x+w} {y+h-40} V{y+h} H{x} Z" fill="#0a1020"/>')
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
    return "".join(out)


def wall_props(room):
    """Hooks by the door of the case, a framed map, the barometer."""
    map_canvas = ('<path d="M268 84 Q300 96 330 86 Q350 100 356 120 Q330 118 300 124 Q280 110 268 84 Z" fill="#8a9a6a" opacity="0.8"/>'
                  '<path d="M262 100 H362 M300 76 V146" stroke="#5a4a30" stroke-width="0.8" opacity="0.6"/>')
    return (kit.picture_frame(252, 70, 120, 84, room.grad("t_gilt", [(0, "#fff0b0"), (0.3, "#c8962e"), (0.7, "#8a5a14"), (1, "#e0b850")], x2=1, y2=1),
                              "#d8c8a0", map_canvas)
            + rect(256, 262, 90, 8, "#3a1e0e", 'rx="2"')
            + "".join(f'<path d="M{x} 270 q0 10 8 10" stroke="#b08a3e" stroke-width="3" fill="none"/>' for x in (270, 300, 330))
            + '<circle cx="312" cy="172" r="2.5" fill="#1a1a1a"/>'
            # The barometer beside the window.
            + '<rect x="846" y="120" width="20" height="140" rx="10" fill="#5e3b25"/><circle cx="856" cy="150" r="14" fill="#e8dcc0" stroke="#b08a3e" stroke-width="3"/>'
            + '<path d="M856 150 L864 142" stroke="#2a1a10" stroke-width="1.5"/>')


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
            + rect(712, 248, 126, 160, "#0e0e12") + rect(712, 248, 126, 160, room.grad("t_safe_in", [(0, "#3a3a40"), (1, "#1a1a20")]))
            + rect(712, 306, 126, 6, "#5a5a62") + rect(712, 366, 126, 6, "#5a5a62")
            + rect(722, 290, 30, 16, "#e8dcc0") + rect(724, 286, 26, 5, "#d8c8a0")
            + rect(800, 352, 30, 14, "#8aa878") + rect(802, 348, 26, 5, "#9ab888")
            + rect(760, 376, 70, 24, "#2a2a30") + '<circle cx="795" cy="388" r="3" fill="#b08a3e"/>'
            + rect(696, 410, 158, 10, "#1a1a1e", 'rx="2"')
            + '<path d="M712 420 v6 M838 420 v6" stroke="#1a1a1e" stroke-width="8"/>')


def chair(room):
    """A leather wing chair by the window."""
    leather = room.grad("t_leather", [(0, "#6a2e1a"), (1, "#341208")])
    return (kit.floor_shadow(960, 432, 60, 5)
            + f'<path d="M906 430 V330 Q906 300 932 300 H990 Q1016 300 1016 330 V430 Z" fill="{leather}"/>'
            + rect(900, 378, 124, 40, "#4a1a0c", 'rx="10"')
            + "".join(f'<circle cx="{x}" cy="{y}" r="1.8" fill="#2a0e06"/>' for x in (930, 960, 990) for y in (320, 345)))


def floor(room):
    return (kit.floorboards(FLOOR_Y, room.grad("t_floor", [(0, "#24120a"), (1, "#4a2a14")]))
            + kit.rug(448, 617, (260, 880), (170, 980), room.grad("t_rug", [(0, "#1e2a3a"), (1, "#2e3e52")]), "#b08a3e", "#6b1a22"))


def clutter(room):
    """A racehorse over the desk, crossed sabres, sconces, a gasolier, and the mess the thief left."""
    gilt = room.grad("t_gilt", [(0, "#fff0b0"), (0.3, "#c8962e"), (0.7, "#8a5a14"), (1, "#e0b850")], x2=1, y2=1)
    horse = ('<path d="M470 206 Q474 178 500 176 L520 164 L526 172 L514 184 Q530 192 548 188 Q566 186 572 200 L570 222 H562 L560 206 '
             'Q540 212 512 208 L508 222 H500 Z" fill="#4a2a14"/><path d="M440 222 H600" stroke="#5a6a3a" stroke-width="8"/>')
    papers = "".join(f'<rect x="{x}" y="{y}" width="30" height="22" fill="#ecdfc2" opacity="0.9" transform="rotate({r} {x + 15} {y + 11})"/>'
                     for x, y, r in ((610, 470, -18), (640, 486, 12), (760, 470, 26), (800, 492, -8)))
    return (kit.picture_frame(430, 130, 180, 110, gilt, "#2a3a2a", horse)
            + '<path d="M632 120 L684 196 M684 120 L632 196" stroke="#c8c8d0" stroke-width="3"/>'
            + '<path d="M628 126 l10 -4 M688 126 l-10 -4" stroke="#b08a3e" stroke-width="6"/>'
            + "".join(f'<path d="M{x} 150 v-14 M{x-8} 150 h16" stroke="#b08a3e" stroke-width="3"/>' + rect(x - 2, 124, 4, 12, "#f4ecd8")
                      for x in (404, 636))
            + '<path d="M560 0 V22" stroke="#5c3f14" stroke-width="2"/>'
            + '<path d="M530 30 Q560 46 590 30 M540 26 Q560 38 580 26" stroke="#b08a3e" stroke-width="3" fill="none"/>'
            + "".join(f'<ellipse cx="{x}" cy="22" rx="5" ry="6" fill="#e8e4d8" opacity="0.7"/>' for x in (530, 560, 590))
            + rect(470, 343, 120, 3, "#142a1e")  # the blotter
            + '<path d="M648 344 V326 H662 V344 M652 330 V344 M657 330 V344" stroke="#8a5a34" stroke-width="2" fill="none"/>'
            + papers
            + '<path d="M660 430 L700 424 L706 446 L664 452 Z" fill="#3a2a1a"/><path d="M664 432 L696 428" stroke="#b08a3e" stroke-width="1.5"/>'
            + f'<rect x="952" y="454" width="62" height="22" rx="8" fill="{room.grad("t_leather", [(0, "#6a2e1a"), (1, "#341208")])}"/>'
            + rect(958, 474, 6, 10, "#1e0e06") + rect(1002, 474, 6, 10, "#1e0e06"))


def room_picture(room):
    room.back(floor(room), walls(room), night_window(room), wall_props(room),
              kit.glow(room, 440, 330, 380, 240, LAMP, 0.5, id_="t_lamplight"))
    room.furniture(bookcase(room), desk(room), safe(room), chair(room), lamp(room), clutter(room))
    room.front(kit.shade(room, strength=0.75, cx=0.44, cy=0.55))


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
    return room.piece("desk_chair", 110, 96, f'<path d="M6 96 V30 Q6 6 30 6 H80 Q104 6 104 30 V96 Z" fill="{leather}"/>'
                      '<path d="M6 30 Q6 6 30 6 H80 Q104 6 104 30" stroke="#b08a3e" stroke-width="3" fill="none" stroke-dasharray="2 5"/>')


def book_pile(room):
    return room.piece("book_pile", 40, 22, '<rect x="0" y="12" width="40" height="10" fill="#6a1a1a"/><rect x="4" y="2" width="34" height="10" fill="#1e3a2a"/>'
                      '<path d="M0 14 H40 M4 4 H38" stroke="#d8a848" stroke-width="1.2" opacity="0.7"/>')


def basket(room):
    """A wicker waste-paper basket with crumpled drafts."""
    return room.piece("basket", 40, 46, '<circle cx="14" cy="8" r="7" fill="#ecdfc2"/><circle cx="26" cy="6" r="6" fill="#d8c8a0"/>'
                      '<path d="M2 10 H38 L34 46 H6 Z" fill="#8a6430"/>'
                      + "".join(f'<path d="M4 {y} H36" stroke="#5a3a18" stroke-width="1.2"/>' for y in range(16, 46, 6)))


def main():
    room = kit.Room(17)
    room_picture(room)
    safe_door(room)
    desk_chair(room)
    book_pile(room)
    basket(room)
    room.write()


if __name__ == "__main__":
    main()
