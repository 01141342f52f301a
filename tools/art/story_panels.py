#!/usr/bin/env python3
"""The pictures of the three intro panels that tell their part of the story in a picture:
level 3's morning paper on the dining table, level 4's stopped pocket watch in the lord's
cabinet of curiosities, level 5's boot print by the greenhouse door.

    python3 tools/art/story_panels.py      (writes assets/art/rooms/panel_0N.svg)
"""
import math

from common import INK, PAPER, PAPER_EDGE, PAPER_SHADE, brass_gradient, fmt, linear, radial, svg, write

W, H = 330, 165


def morning_paper():
    """The dining table at breakfast: cloth, a cup of tea, the toast rack and the paper."""
    defs = (linear("cloth", [(0, "#f6f0e2"), (1, "#d8ccb0")])
            + linear("paper", [(0, "#f4ecd6"), (1, "#d8c8a2")], x2=1, y2=1)
            + linear("wall", [(0, "#3a2a1e"), (1, "#5a3e28")])
            + radial("sun", [(0, "#fff4d0", 0.55), (1, "#fff4d0", 0)], cx=0.8, cy=0.1, r=0.8)
            + brass_gradient("silver", vertical=False))
    body = [
        f'<rect width="{W}" height="{H}" fill="url(#wall)"/>',
        '<path d="M0 62 H330 V165 H0 Z" fill="url(#cloth)"/>',
        '<path d="M0 62 H330" stroke="#b8a888" stroke-width="2"/>',
        f'<rect width="{W}" height="{H}" fill="url(#sun)"/>',
        # The toast rack and the teacup behind the paper.
        '<g fill="none" stroke="#9a9a9e" stroke-width="2.2">'
        '<path d="M238 70 V44 M252 70 V40 M266 70 V40 M280 70 V44"/><path d="M232 70 H286"/></g>',
        '<path d="M244 68 V46 Q246 40 250 46 V68 Z M258 68 V44 Q260 38 264 44 V68 Z" fill="#d8a860"/>',
        '<ellipse cx="58" cy="70" rx="34" ry="8" fill="#e8e4dc" stroke="#a8a098"/>',
        '<path d="M36 46 H80 Q78 70 58 72 Q38 70 36 46 Z" fill="#f8f6f0" stroke="#a8a098"/>',
        '<ellipse cx="58" cy="47" rx="22" ry="4" fill="#a86a3a"/>',
        '<path d="M80 52 Q94 54 88 64 Q84 68 76 64" fill="none" stroke="#a8a098" stroke-width="3"/>',
        '<path d="M40 56 Q58 62 76 56" stroke="#4a6a9a" stroke-width="2" fill="none"/>',
        # The paper, lying a little askew.
        '<g transform="rotate(-4 170 110)">',
        '<rect x="92" y="58" width="170" height="104" fill="#00000030" transform="translate(4 4)"/>',
        '<rect x="92" y="58" width="170" height="104" fill="url(#paper)" stroke="#8a7a5a"/>',
        f'<text x="177" y="78" font-family="Linux Libertine Display O, serif" font-size="15" text-anchor="middle" fill="{INK}">The Morning Chronicle</text>',
        f'<text x="177" y="88" font-family="Linux Libertine O, serif" font-size="6.5" text-anchor="middle" fill="{INK}">WEDNESDAY MORNING · ONE PENNY</text>',
        f'<path d="M100 91 H254 M100 93 H254" stroke="{INK}" stroke-width="0.9"/>',
        f'<text x="177" y="107" font-family="Linux Libertine O, serif" font-weight="bold" font-size="14" text-anchor="middle" fill="{INK}">LORD BRAMBLE DEAD</text>',
        '<rect x="100" y="114" width="50" height="40" fill="#6a5a44"/>',
        '<circle cx="125" cy="128" r="7" fill="#4a3a2a"/><path d="M111 154 Q125 136 139 154 Z" fill="#4a3a2a"/>',
    ]
    body += [f'<path d="M158 {y} H{250 - (7 if i % 3 == 2 else 0)}" stroke="#7a6a52" stroke-width="1.6"/>'
             for i, y in enumerate(range(118, 156, 6))]
    body.append('</g>')
    return svg(W, H, "".join(body), defs)


def pocket_watch():
    """The lord's watch on a shelf of his cabinet, hands at twenty to midnight."""
    cx, cy, r = 176, 86, 52
    defs = (linear("velvet", [(0, "#1e3a3a"), (1, "#0e2020")])
            + linear("shelf", [(0, "#6a4024"), (1, "#3a2010")])
            + radial("face", [(0, "#fffaf0"), (0.8, "#f0e6cc"), (1, "#d8c8a0")])
            + radial("lamp", [(0, "#ffe0a0", 0.35), (1, "#ffe0a0", 0)], cx=0.5, cy=0.2, r=0.7)
            + brass_gradient("gold", vertical=False))
    body = [f'<rect width="{W}" height="{H}" fill="url(#velvet)"/>',
            f'<rect width="{W}" height="{H}" fill="url(#lamp)"/>',
            '<rect y="140" width="330" height="25" fill="url(#shelf)"/><rect y="140" width="330" height="2" fill="#a87a48"/>',
            # A pinned butterfly and a shell beside the watch: the lord's curiosities.
            '<rect x="22" y="40" width="70" height="58" fill="#efe6d0" stroke="#6a4a2a" stroke-width="4"/>',
            '<path d="M57 69 Q36 48 34 64 Q34 76 57 71 Q36 84 44 90 Q54 92 57 73 Q60 92 70 90 Q78 84 57 71 Q80 76 80 64 Q78 48 57 69 Z" fill="#2a5aa8" stroke="#1a2a4a" stroke-width="1"/>',
            '<path d="M57 62 V82" stroke="#1a1a1a" stroke-width="2"/>',
            '<path d="M262 140 Q256 116 278 108 Q302 104 306 126 Q306 140 294 140 Z" fill="#e8c8b0" stroke="#a8806a"/>',
            '<path d="M270 138 Q272 118 288 114 M282 140 Q286 122 298 120" stroke="#b88a72" fill="none"/>',
            # The chain, laid in a curve on the shelf, and the watch.
            '<path d="M176 34 Q150 20 120 40 Q96 60 110 100 Q120 130 150 138" fill="none" stroke="url(#gold)" stroke-width="3" stroke-dasharray="4 2"/>',
            f'<ellipse cx="{cx}" cy="141" rx="50" ry="5" fill="#000" opacity="0.4"/>',
            f'<rect x="{cx-8}" y="{cy-r-12}" width="16" height="14" rx="4" fill="url(#gold)"/>',
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#gold)"/>',
            f'<circle cx="{cx}" cy="{cy}" r="{r-8}" fill="url(#face)"/>']
    for h in range(12):
        x1, y1 = cx + (r - 13) * math.sin(math.radians(h * 30)), cy - (r - 13) * math.cos(math.radians(h * 30))
        x2, y2 = cx + (r - 19) * math.sin(math.radians(h * 30)), cy - (r - 19) * math.cos(math.radians(h * 30))
        body.append(f'<path d="M{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)}" stroke="{INK}" stroke-width="{3 if h % 3 == 0 else 1.6}"/>')

    def hand(deg, length, width):
        x, y = cx + length * math.sin(math.radians(deg)), cy - length * math.cos(math.radians(deg))
        return f'<path d="M{cx} {cy} L{fmt(x)} {fmt(y)}" stroke="{INK}" stroke-width="{width}" stroke-linecap="round"/>'

    body += [hand(11 * 30 + 40 * 0.5, 24, 4),  # hour hand two thirds of the way from eleven to twelve
             hand(40 * 6, 34, 2.6),  # minute hand at forty
             f'<circle cx="{cx}" cy="{cy}" r="3.5" fill="{INK}"/>',
             # The crack across the glass, where it stopped.
             f'<path d="M{cx-30} {cy-22} L{cx-8} {cy-6} L{cx-22} {cy+6} L{cx+6} {cy+24}" stroke="#6a6050" stroke-width="1" fill="none" opacity="0.8"/>',
             f'<path d="M{cx+14} {cy-40} Q{cx+34} {cy-30} {cx+38} {cy-12}" stroke="#ffffff" stroke-width="4" fill="none" opacity="0.45"/>']
    return svg(W, H, "".join(body), defs)


def boot(x, y):
    """A gardener's rubber boot seen from the side, toe to the right."""
    return (f'<path d="M{x} {y} H{x+30} L{x+32} {y+46} Q{x+36} {y+52} {x+52} {y+54} Q{x+66} {y+57} {x+66} {y+66} '
            f'V{y+70} H{x} Z" fill="url(#boot)"/>'
            f'<rect x="{x-2}" y="{y-4}" width="34" height="7" rx="2" fill="#2a2016"/>'
            f'<path d="M{x} {y+70} H{x+66}" stroke="#6a5038" stroke-width="4"/>'
            f'<path d="M{x+4} {y+8} V{y+60}" stroke="#ffffff" stroke-width="3" opacity="0.12"/>'
            f'<path d="M{x+30} {y+62} q10 -6 22 -2" stroke="#8a6a48" stroke-width="3" fill="none" opacity="0.7"/>')


def boot_print():
    """Outside the greenhouse: the glazed door, the gardener's big boots, and a small print
    in the mud that is not his."""
    defs = (linear("mud", [(0, "#5a4028"), (1, "#3a2818")])
            + linear("glass", [(0, "#b8d8c0", 0.9), (1, "#6a9a7a", 0.9)], x2=1, y2=1)
            + linear("boot", [(0, "#4a3a2a"), (1, "#1e160e")])
            + radial("dawn", [(0, "#fff0c8", 0.5), (1, "#fff0c8", 0)], cx=0.7, cy=0.3, r=0.6))
    body = [f'<rect width="{W}" height="{H}" fill="#2a3a2a"/>',
            # The greenhouse wall of glass and its door, plants behind.
            '<rect x="150" y="0" width="180" height="112" fill="url(#glass)"/>',
            '<path d="M180 112 Q170 80 190 60 Q196 90 206 112 Z M270 112 Q262 70 290 50 Q292 86 300 112 Z" fill="#3a6a3a"/>',
            '<circle cx="230" cy="70" r="16" fill="#4a7a3a"/><circle cx="222" cy="60" r="5" fill="#d84a4a"/>',
            '<g stroke="#f0f0e8" stroke-width="4" fill="none"><path d="M150 0 V112 M330 0 V112 M150 40 H200 M280 40 H330"/>'
            '<rect x="200" y="6" width="80" height="106"/><path d="M240 6 V112 M200 58 H280"/></g>',
            '<circle cx="232" cy="64" r="3" fill="#b08a3e"/>',
            '<rect x="0" y="0" width="150" height="112" fill="#6a5a4a"/>',
            '<g stroke="#4a3e32" stroke-width="1.5">' + "".join(
                f'<path d="M0 {y} H150"/>' for y in range(14, 112, 14)) + '</g>',
            '<rect y="108" width="330" height="57" fill="url(#mud)"/>',
            f'<rect width="{W}" height="{H}" fill="url(#dawn)"/>',
            # The gardener's boots by the door: big, muddy, his own.
            boot(30, 72) + boot(78, 80),
            # The small print: a narrow sole and a heel, pointing at the door.
            '<g fill="#1e140a" opacity="0.85" transform="rotate(-18 214 138)">'
            '<path d="M204 128 Q200 114 210 110 Q222 110 222 124 Q222 136 214 138 Q206 138 204 128 Z"/>'
            '<ellipse cx="213" cy="152" rx="7" ry="6"/></g>',
            '<ellipse cx="214" cy="140" rx="30" ry="22" fill="none" stroke="#e8c060" stroke-width="2" stroke-dasharray="5 4"/>']
    return svg(W, H, "".join(body), defs)


def main():
    write("rooms/panel_03.svg", morning_paper())
    write("rooms/panel_04.svg", pocket_watch())
    write("rooms/panel_05.svg", boot_print())


if __name__ == "__main__":
    main()
