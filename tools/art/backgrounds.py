"""Full-screen backgrounds (1024 x 600): title, main menu (a mystery novel's cover), mode
select, records (an open ledger), well done (dawn over the manor) and the mini game's
table. Gradients carry the light; filters stay off the large areas so they draw fast."""
import random

from common import *

W, H = 1024, 600
TITLE_FONT = "Linux Libertine Display O"

# The main menu's four buttons (centres, large buttons) and the ledger's pages of the
# records screen, in game units; docs/art-direction.md repeats them for the layouts.
MENU_BUTTONS = [(551, 268), (551, 344), (551, 420), (551, 496)]
LEDGER_LEFT = (150, 96, 340, 420)  # x, y, w, h of the writing area of each page
LEDGER_RIGHT = (534, 96, 340, 420)
LEDGER_ROWS = 14  # ruled rows on each page, below the column titles


def night_sky(defs_id="sky", dawn=False):
    if dawn:
        stops = [(0, "#2b2a4a"), (0.45, "#8a5a6a"), (0.75, "#e79a62"), (1, "#ffd69a")]
    else:
        stops = [(0, "#03050b"), (0.55, NIGHT), (1, "#26385a")]
    return linear(defs_id, stops)


def stars(n, y_max, seed, avoid=None):
    rnd = random.Random(seed)
    out = ""
    for _ in range(n):
        x, y = rnd.uniform(0, W), rnd.uniform(0, y_max)
        if avoid and avoid(x, y):
            continue
        out += circle(x, y, rnd.uniform(0.4, 1.3), f'fill="#ffffff" opacity="{fmt(rnd.uniform(0.25, 0.85))}"')
    return out


def moon(cx, cy, r):
    defs = radial("moonface", [(0, MOON), (0.75, "#e9dbb4"), (1, "#c8b486")], cx=0.42, cy=0.4)
    defs += radial("moonhalo", [(0, MOON, 0.45), (0.35, MOON, 0.12), (1, MOON, 0)])
    body = circle(cx, cy, r * 4.5, 'fill="url(#moonhalo)"')
    body += circle(cx, cy, r, 'fill="url(#moonface)"')
    for dx, dy, rr in ((-0.3, -0.2, 0.18), (0.25, 0.2, 0.14), (0.1, -0.35, 0.09), (-0.1, 0.35, 0.1)):
        body += circle(cx + dx * r, cy + dy * r, rr * r, 'fill="#b9a677" opacity="0.35"')
    return defs, body


def cloud(cx, cy, w, opacity, colour="#3a4660"):
    s = ""
    for dx, dy, rx, ry in ((0, 0, 0.5, 0.16), (-0.22, -0.08, 0.26, 0.14), (0.18, -0.1, 0.3, 0.15)):
        s += f'<ellipse cx="{fmt(cx + dx * w)}" cy="{fmt(cy + dy * w)}" rx="{fmt(rx * w)}" ry="{fmt(ry * w)}" fill="url(#cloud)" opacity="{fmt(opacity)}"/>\n'
    return s


def mansion(x0, base, scale, fill, window_colour, seed=2, lit=0.45):
    """A Victorian mansion in silhouette: a turret, two gables, chimneys, lit windows.
    Drawn in its own 600 x 300 units with its base at (x0, base)."""
    rnd = random.Random(seed)
    t = f'transform="translate({fmt(x0)},{fmt(base)}) scale({fmt(scale)}) translate(0,-300)"'
    shapes = [
        "M40,300 V150 H560 V300Z",  # main block
        "M20,152 L110,80 L200,152Z",  # left gable
        "M330,152 L430,70 L530,152Z",  # right gable
        "M180,150 L190,115 H350 L360,150Z",  # mansard middle
        "M225,300 V60 H285 V300Z",  # turret
        "M215,64 L255,0 L295,64Z",  # turret cone
        "M252,0 V-18 H258 V0Z",  # finial
        "M90,110 V60 H112 V100Z",  # chimney left
        "M470,100 V52 H492 V118Z",  # chimney right
        "M0,300 V200 H40 V300Z M560,300 V210 H600 V300Z",  # wings
        "M-10,202 L20,186 L40,200Z M560,210 L585,192 L610,212Z",
    ]
    body = f'<g {t}>\n<path d="{" ".join(shapes)}" fill="{fill}"/>\n'
    windows = []
    for row_y in (175, 235):
        for wx in list(range(60, 220, 36)) + list(range(310, 550, 36)):
            windows.append((wx, row_y, 16, 26))
    windows += [(247, 110, 16, 28), (247, 170, 16, 28), (247, 230, 16, 28), (145, 118, 14, 20), (420, 110, 16, 22)]
    for wx, wy, ww, wh in windows:
        on = rnd.random() < lit
        colour = window_colour if on else "#0e1420"
        body += f'<path d="M{wx},{wy + wh} V{wy + 6} A{ww / 2},6 0 0 1 {wx + ww},{wy + 6} V{wy + wh}Z" fill="{colour}"/>\n'
        if on:
            body += f'<rect x="{wx - 10}" y="{wy - 8}" width="{ww + 20}" height="{wh + 16}" fill="url(#winglow)"/>\n'
            body += f'<path d="M{wx + ww / 2},{wy} V{wy + wh} M{wx},{wy + wh * 0.55} H{wx + ww}" stroke="{fill}" stroke-width="1.6"/>\n'
    # Front door with a lamp.
    body += f'<path d="M282,300 V262 A18,16 0 0 1 318,262 V300Z" fill="{window_colour}" opacity="0.8"/>\n' if False else ""
    body += "</g>\n"
    return body


def bare_tree(x, base, h, fill, seed):
    rnd = random.Random(seed)
    d = []

    def branch(x0, y0, ang, length, width, depth):
        x1 = x0 + length * math.cos(math.radians(ang))
        y1 = y0 - length * math.sin(math.radians(ang))
        nx, ny = math.sin(math.radians(ang)) * width / 2, math.cos(math.radians(ang)) * width / 2
        d.append(
            f"M{fmt(x0 - nx)},{fmt(y0 - ny)} L{fmt(x1 - nx * 0.4)},{fmt(y1 - ny * 0.4)} "
            f"L{fmt(x1 + nx * 0.4)},{fmt(y1 + ny * 0.4)} L{fmt(x0 + nx)},{fmt(y0 + ny)}Z"
        )
        if depth > 0:
            for da in (rnd.uniform(18, 40), -rnd.uniform(18, 40)):
                branch(x1, y1, ang + da, length * rnd.uniform(0.6, 0.78), width * 0.6, depth - 1)

    branch(x, base, 90 + rnd.uniform(-6, 6), h * 0.38, h * 0.07, 5)
    return f'<path d="{" ".join(d)}" fill="{fill}"/>\n'


def vine_frame(seed, colour="#1c140e", leaf="#20361f", flowers=None, width=5):
    """Brambles climbing in from both lower corners."""
    t = width * 1.2
    s = bramble([(-10, 520), (40, 470), (70, 500), (110, 440), (100, 380), (140, 330), (120, 270)], colour, width, thorn=t, leaf_fill=leaf, seed=seed)
    s += bramble([(-10, 600), (60, 560), (150, 575), (230, 540), (300, 568), (380, 545)], colour, width * 0.9, thorn=t, leaf_fill=leaf, seed=seed + 1)
    s += bramble([(1034, 500), (990, 460), (960, 490), (920, 430), (935, 370), (900, 320)], colour, width, thorn=t, leaf_fill=leaf, seed=seed + 2)
    s += bramble([(1034, 600), (960, 565), (880, 580), (800, 548), (730, 570)], colour, width * 0.9, thorn=t, leaf_fill=leaf, seed=seed + 3)
    if flowers:
        rnd = random.Random(seed)
        for x, y in ((70, 500), (110, 440), (230, 540), (920, 430), (880, 580), (140, 330), (960, 490)):
            for i in range(5):
                px, py = polar(x, y, 4, i * 72 + rnd.uniform(0, 20))
                s += circle(px, py, 3.4, f'fill="{flowers}"')
            s += circle(x, y, 2, f'fill="{AMBER}"')
    return s


def title_text(x, y, size, text="Bramble Manor", fill="url(#gilt)"):
    return (
        f'<text x="{x}" y="{y + 3}" text-anchor="middle" font-family="{TITLE_FONT}" font-size="{size}" '
        f'fill="#000" opacity="0.6">{text}</text>\n'
        f'<text x="{x}" y="{y}" text-anchor="middle" font-family="{TITLE_FONT}" font-size="{size}" '
        f'fill="{fill}" stroke="{BRASS_DEEP}" stroke-width="1.2">{text}</text>\n'
    )


def gilt():
    return linear("gilt", [(0, BRASS_SHINE), (0.4, BRASS_LIGHT), (0.7, "#c39746"), (1, "#8a6424")])


def common_defs():
    return (
        radial("cloud", [(0, "#4a5672", 0.7), (1, "#4a5672", 0)])
        + radial("winglow", [(0, AMBER_GLOW, 0.45), (1, AMBER_GLOW, 0)])
        + gilt()
        + radial("vignette", [(0.55, "#000000", 0), (1, "#000000", 0.65)], r=0.75)
    )


def title():
    defs = night_sky() + common_defs()
    mdefs, mbody = moon(884, 214, 42)
    defs += mdefs
    defs += linear("hill", [(0, "#0c1016"), (1, "#05070a")])
    body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>\n'
    body += stars(160, 380, 7, avoid=lambda x, y: math.hypot(x - 884, y - 214) < 70)
    body += mbody
    body += cloud(640, 210, 260, 0.5) + cloud(180, 120, 300, 0.35) + cloud(900, 260, 200, 0.4)
    # Far hills, the mansion on its hill, near trees.
    body += '<path d="M0,470 C180,420 320,445 480,430 C660,412 820,450 1024,425 V600 H0Z" fill="#0b0f18"/>\n'
    body += mansion(300, 470, 0.72, "#06080d", AMBER, seed=5, lit=0.4)
    body += '<path d="M0,520 C200,470 380,500 560,488 C760,474 880,505 1024,490 V600 H0Z" fill="url(#hill)"/>\n'
    body += bare_tree(120, 540, 260, "#040507", 3) + bare_tree(930, 530, 220, "#040507", 8)
    body += vine_frame(21, colour="#150f0b", leaf="#2a4a2c", flowers="#d9c9d0", width=8)
    body += f'<rect width="{W}" height="{H}" fill="url(#vignette)"/>\n'
    body += title_text(512, 120, 92)
    body += f'<path d="M322,150 H470 M554,150 H702" stroke="{BRASS_LIGHT}" stroke-width="1.4" opacity="0.8"/>\n'
    body += f'<path d="M512,141 L521,150 L512,159 L503,150Z" fill="{BRASS_LIGHT}"/>\n'
    return svg(W, H, body, defs)


def menu():
    """The cover of a mystery novel: oxblood cloth, gilt rules and corners, a spine."""
    defs = common_defs()
    defs += radial("cloth", [(0, "#7d2029"), (0.7, OXBLOOD), (1, "#3a0c11")], cy=0.42, r=0.75)
    defs += linear("spine", [(0, "#1e0508"), (0.5, "#4d1219"), (1, "#2a070b")], x2=1, y2=0)
    defs += (
        '<pattern id="weave" width="4" height="4" patternUnits="userSpaceOnUse">'
        '<rect width="4" height="2" fill="#000" fill-opacity="0.06"/><rect width="2" height="4" fill="#fff" fill-opacity="0.025"/></pattern>\n'
    )
    body = f'<rect width="{W}" height="{H}" fill="url(#cloth)"/>\n'
    body += f'<rect width="{W}" height="{H}" fill="url(#weave)"/>\n'
    # The spine on the left with its raised bands.
    body += f'<rect x="0" y="0" width="64" height="{H}" fill="url(#spine)"/>\n'
    for y in (70, 190, 410, 530):
        body += f'<rect x="0" y="{y}" width="64" height="10" fill="#000" opacity="0.3"/><rect x="0" y="{y}" width="64" height="3" fill="{BRASS_LIGHT}" opacity="0.35"/>\n'
    body += '<rect x="64" y="0" width="6" height="600" fill="#000" opacity="0.35"/>\n'
    # Gilt frame with fleurons in the corners.
    fx0, fy0, fx1, fy1 = 108, 30, 994, 570
    body += f'<rect x="{fx0}" y="{fy0}" width="{fx1 - fx0}" height="{fy1 - fy0}" fill="none" stroke="url(#gilt)" stroke-width="3"/>\n'
    body += f'<rect x="{fx0 + 9}" y="{fy0 + 9}" width="{fx1 - fx0 - 18}" height="{fy1 - fy0 - 18}" fill="none" stroke="{BRASS_LIGHT}" stroke-opacity="0.6" stroke-width="1"/>\n'
    for cx, cy, rot in ((fx0, fy0, 0), (fx1, fy0, 90), (fx1, fy1, 180), (fx0, fy1, 270)):
        body += (
            f'<g transform="translate({cx},{cy}) rotate({rot})" fill="url(#gilt)">'
            '<path d="M0,0 C22,2 36,14 40,38 C28,26 14,20 0,0Z"/><path d="M0,0 C2,22 14,36 38,40 C26,28 20,14 0,0Z"/>'
            '<circle cx="14" cy="14" r="5"/><circle cx="44" cy="44" r="3"/></g>\n'
        )
    # Title, a rule and a keyhole emblem under it.
    body += title_text(551, 128, 78)
    body += f'<path d="M371,158 H521 M581,158 H731" stroke="{BRASS_LIGHT}" stroke-width="1.4"/>\n'
    body += f'<path d="M551,146 a9,9 0 0 1 5,16.5 L559,176 H543 L546,162.5 A9,9 0 0 1 551,146Z" fill="url(#gilt)"/>\n'
    # A blind-stamped medallion behind the buttons, the manor pressed into the cloth.
    body += f'<ellipse cx="551" cy="382" rx="230" ry="176" fill="#000" opacity="0.16"/>\n'
    body += f'<ellipse cx="551" cy="382" rx="222" ry="168" fill="none" stroke="{BRASS_LIGHT}" stroke-opacity="0.35" stroke-width="1.2"/>\n'
    body += f'<g opacity="0.16">{mansion(360, 540, 0.64, "#1a0306", "#1a0306", seed=5, lit=0)}</g>\n'
    # Brambles tooled in blind (darker cloth) along the bottom.
    body += bramble([(120, 556), (260, 536), (400, 552), (551, 538), (700, 552), (840, 536), (984, 556)], "#3a0a0f", 3, thorn=4, leaf_fill="#3a0a0f", seed=2)
    body += f'<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.6"/>\n'
    return svg(W, H, body, defs)


def panelled_wall(extra_defs=""):
    """A walnut-panelled room: damask wallpaper above, wainscot below, two sconces."""
    defs = common_defs() + extra_defs
    defs += linear("paperwall", [(0, "#2a1318"), (1, "#45202a")])
    defs += linear("panel", [(0, WALNUT_LIGHT), (1, WALNUT_DEEP)])
    defs += linear("rail", [(0, "#7a5232"), (1, "#2a170c")])
    defs += radial("sconce", [(0, AMBER_GLOW, 0.55), (0.3, AMBER, 0.18), (1, AMBER, 0)])
    defs += (
        '<pattern id="damaskwall" width="64" height="80" patternUnits="userSpaceOnUse">'
        f'<path d="M32,8 C44,22 44,34 32,40 C20,34 20,22 32,8Z M32,40 C44,46 44,60 32,72 C20,60 20,46 32,40Z" fill="{BRASS}" fill-opacity="0.07"/>'
        f'<circle cx="0" cy="40" r="4" fill="{BRASS}" fill-opacity="0.06"/><circle cx="64" cy="40" r="4" fill="{BRASS}" fill-opacity="0.06"/>'
        "</pattern>\n"
    )
    body = f'<rect width="{W}" height="{H}" fill="url(#paperwall)"/>\n'
    body += f'<rect width="{W}" height="{H}" fill="url(#damaskwall)"/>\n'
    body += '<rect x="0" y="400" width="1024" height="200" fill="url(#panel)"/>\n'
    for i in range(6):
        x = 20 + i * 168
        body += rrect(x, 430, 148, 140, 4, 'fill="#000" fill-opacity="0.18" stroke="#000" stroke-opacity="0.35" stroke-width="2"')
        body += rrect(x + 2, 432, 144, 136, 3, f'fill="none" stroke="{BRASS}" stroke-opacity="0.18" stroke-width="1"')
    body += '<rect x="0" y="392" width="1024" height="14" fill="url(#rail)"/>\n'
    body += '<rect x="0" y="0" width="1024" height="22" fill="url(#rail)"/>\n'
    for x in (70, 954):
        body += circle(x, 190, 150, 'fill="url(#sconce)"')
        body += rrect(x - 4, 196, 8, 40, 2, f'fill="{BRASS}"')
        body += f'<path d="M{x - 16},236 Q{x},250 {x + 16},236Z" fill="{BRASS_DEEP}"/>\n'
        body += rrect(x - 5, 166, 10, 30, 1.5, f'fill="{PAPER}"')
        body += f'<path d="M{x},150 C{x + 6},158 {x + 4},166 {x},167 C{x - 4},166 {x - 6},158 {x},150Z" fill="{AMBER_GLOW}"/>\n'
        body += circle(x, 160, 3, 'fill="#fff8e0"')
    return defs, body


def mode_bg():
    defs, body = panelled_wall()
    body += f'<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.7"/>\n'
    return svg(W, H, body, defs)


def records():
    """An open ledger on a desk for the twenty bests and their total."""
    defs = common_defs()
    defs += linear("desk", [(0, "#3a2214"), (1, "#170c06")])
    defs += linear("pageL", [(0, PAPER_SHADE), (0.08, PAPER), (0.92, "#efe3c8"), (1, "#b9a070")], x2=1, y2=0)
    defs += linear("pageR", [(0, "#b9a070"), (0.08, "#efe3c8"), (0.92, PAPER), (1, PAPER_SHADE)], x2=1, y2=0)
    defs += radial("lamp", [(0, AMBER_GLOW, 0.35), (1, AMBER_GLOW, 0)], cy=0.25, r=0.7)
    defs += drop_shadow("shadow", dy=8, blur=10, opacity=0.7)
    body = f'<rect width="{W}" height="{H}" fill="url(#desk)"/>\n'
    for i in range(9):
        y = 20 + i * 68
        body += f'<path d="M0,{y} C300,{y + 8} 700,{y - 8} 1024,{y + 4}" fill="none" stroke="#000" stroke-opacity="0.2" stroke-width="2"/>\n'
    body += f'<rect width="{W}" height="{H}" fill="url(#lamp)"/>\n'
    # Leather covers, then the two pages.
    body += '<g filter="url(#shadow)">' + rrect(106, 52, 812, 506, 10, f'fill="{OXBLOOD_DEEP}"') + "</g>\n"
    body += f'<path d="M120,66 Q320,58 512,72 V548 Q320,534 120,542Z" fill="url(#pageL)"/>\n'
    body += f'<path d="M904,66 Q704,58 512,72 V548 Q704,534 904,542Z" fill="url(#pageR)"/>\n'
    body += '<path d="M512,72 V548" stroke="#6d5530" stroke-width="1.5"/>\n'
    # Ruled lines and the red margin of an accounts book.
    for x, y, w, h in (LEDGER_LEFT, LEDGER_RIGHT):
        for k in range(LEDGER_ROWS + 1):
            ly = y + 30 + k * (h - 30) / LEDGER_ROWS
            body += f'<path d="M{x},{fmt(ly)} H{x + w}" stroke="#5a7aa0" stroke-opacity="0.35" stroke-width="0.9"/>\n'
        body += f'<path d="M{x + 64},{y} V{y + h}" stroke="{OXBLOOD_LIGHT}" stroke-opacity="0.5" stroke-width="1"/>\n'
        body += f'<path d="M{x + w - 90},{y} V{y + h}" stroke="{OXBLOOD_LIGHT}" stroke-opacity="0.35" stroke-width="1"/>\n'
    # A quill and an ink pot at the right of the desk.
    body += circle(966, 520, 26, 'fill="#0d0a0a"')
    body += f'<ellipse cx="966" cy="500" rx="18" ry="6" fill="#222" stroke="{BRASS}" stroke-width="2"/>\n'
    body += f'<path d="M966,498 C980,430 1000,380 1016,330 C1004,380 990,440 970,498Z" fill="{PAPER}" opacity="0.85"/>\n'
    body += f'<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.8"/>\n'
    return svg(W, H, body, defs)


def well_done():
    """Dawn over the manor: the case is closed and the brambles are in flower."""
    defs = night_sky(dawn=True) + common_defs()
    defs += radial("sun", [(0, "#fff7d6"), (0.3, "#ffe2a0", 0.9), (1, "#ffb060", 0)])
    defs += linear("hill", [(0, "#2b1e24"), (1, "#120c10")])
    body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>\n'
    body += circle(512, 470, 260, 'fill="url(#sun)"')
    for i in range(12):
        a = 180 + 15 * i + 7.5
        x1, y1 = polar(512, 470, 40, a)
        x2, y2 = polar(512, 470, 700, a - 3)
        x3, y3 = polar(512, 470, 700, a + 3)
        body += f'<path d="M{fmt(x1)},{fmt(y1)} L{fmt(x2)},{fmt(y2)} L{fmt(x3)},{fmt(y3)}Z" fill="#fff3d0" opacity="0.08"/>\n'
    body += '<path d="M0,470 C180,430 320,452 480,440 C660,424 820,458 1024,436 V600 H0Z" fill="#3a2a36"/>\n'
    body += mansion(300, 480, 0.72, "#1d1319", "#ffd98a", seed=5, lit=0.15)
    body += '<path d="M0,525 C200,480 380,505 560,494 C760,480 880,510 1024,496 V600 H0Z" fill="url(#hill)"/>\n'
    body += vine_frame(31, colour="#22141a", leaf="#2e4a2c", flowers="#f7eef0")
    body += f'<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.6"/>\n'
    return svg(W, H, body, defs)


def mini_bg():
    """The spot-the-difference table: green baize inside a walnut rim with brass corners."""
    defs = common_defs()
    defs += linear("wood", [(0, WALNUT_LIGHT), (1, WALNUT_DEEP)])
    defs += radial("baize", [(0, "#2f5a40"), (0.7, "#1b3a28"), (1, "#0e2217")], cy=0.45, r=0.75)
    defs += radial("lamp", [(0, AMBER_GLOW, 0.22), (1, AMBER_GLOW, 0)], cy=0.3, r=0.65)
    defs += brass_gradient("rim")
    body = f'<rect width="{W}" height="{H}" fill="url(#wood)"/>\n'
    for i in range(12):
        y = 8 + i * 52
        body += f'<path d="M0,{y} C260,{y + 6} 760,{y - 6} 1024,{y + 3}" fill="none" stroke="#000" stroke-opacity="0.18" stroke-width="1.5"/>\n'
    body += rrect(22, 22, 980, 556, 16, 'fill="url(#baize)"')
    body += rrect(22, 22, 980, 556, 16, 'fill="none" stroke="#0a0604" stroke-width="4"')
    body += rrect(30, 30, 964, 540, 12, f'fill="none" stroke="{BRASS_LIGHT}" stroke-opacity="0.25" stroke-width="1" stroke-dasharray="2 3"')
    body += f'<rect width="{W}" height="{H}" fill="url(#lamp)"/>\n'
    for cx, cy, rot in ((22, 22, 0), (1002, 22, 90), (1002, 578, 180), (22, 578, 270)):
        body += f'<path transform="translate({cx},{cy}) rotate({rot})" d="M-4,-4 H40 L30,6 H6 V30 L-4,40Z" fill="url(#rim)"/>\n'
    body += f'<rect width="{W}" height="{H}" fill="url(#vignette)" opacity="0.6"/>\n'
    return svg(W, H, body, defs)


def main():
    write("backgrounds/title.svg", title())
    write("backgrounds/menu.svg", menu())
    write("backgrounds/mode.svg", mode_bg())
    write("backgrounds/records.svg", records())
    write("backgrounds/well_done.svg", well_done())
    write("backgrounds/mini.svg", mini_bg())


if __name__ == "__main__":
    main()
