"""The desktop host's panels: the veil over the game, the tall sheet of the scoreboard
and the more-games list, and the ribbon that marks the newest score."""
from common import *
from panels import paper_sheet


def veil():
    """Dims the whole game area (about 80%) so the sheet on it reads as the one thing to
    look at, with the faint damask of the pause overlay."""
    defs = radial("veil", [(0, "#2a1810", 0.72), (1, "#080404", 0.88)], r=0.75)
    defs += (
        '<pattern id="damask" width="48" height="48" patternUnits="userSpaceOnUse">'
        f'<path d="M24,4 L34,24 L24,44 L14,24Z" fill="none" stroke="{BRASS}" stroke-opacity="0.07" stroke-width="1"/>'
        "</pattern>\n"
    )
    body = '<rect width="1024" height="600" fill="url(#veil)"/>\n'
    body += '<rect width="1024" height="600" fill="url(#damask)"/>\n'
    return svg(1024, 600, body, defs)


def row_mark(w=440, h=34):
    """An amber wash behind the newest score, with a brass pointer at its left end."""
    defs = linear("wash", [(0, AMBER, 0), (0.08, AMBER, 0.38), (0.92, AMBER, 0.38), (1, AMBER, 0)], x2=1, y2=0)
    defs += brass_gradient("rim")
    body = rrect(0, 3, w, h - 6, 6, 'fill="url(#wash)"')
    body += f'<path d="M{fmt(w - 6)},4 H8" stroke="{BRASS}" stroke-opacity="0.5" stroke-width="0.8"/>\n'
    body += f'<path d="M8,{fmt(h - 4)} H{fmt(w - 6)}" stroke="{BRASS}" stroke-opacity="0.5" stroke-width="0.8"/>\n'
    cy = h / 2
    body += f'<path d="M2,{fmt(cy - 8)} L14,{fmt(cy)} L2,{fmt(cy + 8)}Z" fill="url(#rim)" stroke="{BRASS_DEEP}" stroke-width="0.8"/>\n'
    return svg(w, h, body, defs)


def main():
    write("panels/host_veil.svg", veil())
    write("panels/host_sheet.svg", paper_sheet(560, 560, "up", seal=True, seed=13))
    write("panels/host_row_mark.svg", row_mark())


if __name__ == "__main__":
    main()
