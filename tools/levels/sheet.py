#!/usr/bin/env python3
"""Sheets of the hidden objects' pictures, each beside its name, to read them as a player
would.

    python3 tools/levels/sheet.py OUT.png                 every catalogue name, A to Z
    python3 tools/levels/sheet.py OUT.png --by-level      one row per level: its twelve
                                                          objects, then its decoys
                                                          (--levels 1-10: only those)
    options: --size PX (picture size, default 40 = play size), --silhouettes (black shapes,
             as the silhouettes mode lists them)

The pictures come from tools/levels/objects.json (A to Z) or from the level parts the game
loads (by level). One SVG holds every picture with its ids prefixed; rsvg-convert renders it.
"""
import argparse
import json
import os
import re
import subprocess
import tempfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
EMOJI = os.path.join(ROOT, "third_party/emoji/node_modules/fluentui-emoji/icons/modern")
BACKGROUND, LABEL, HEADING = "#3b2417", "#ecdfc2", "#e3c47c"  # walnut, paper, brass light


def load(path):
    with open(path) as f:
        return json.load(f)


def path_of(look):
    if look.startswith("emoji:"):
        return os.path.join(EMOJI, look[6:] + ".svg")
    return os.path.join(ROOT, "assets/art", look)


def inner(look, prefix):
    """The picture's viewBox and its content, ids made unique to this cell."""
    with open(path_of(look)) as f:
        text = f.read()
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r"url\(#([^)]+)\)", lambda m: f"url(#{prefix}{m.group(1)})", text)
    text = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', text)
    vb = re.search(r'viewBox="([^"]+)"', text).group(1)
    body = re.sub(r"^.*?<svg[^>]*>", "", text, flags=re.S).rsplit("</svg>", 1)[0]
    return vb, body


SILHOUETTE = ('<filter id="black"><feColorMatrix type="matrix" '
              'values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0"/></filter>')


def picture(look, x, y, size, prefix, silhouettes):
    vb, body = inner(look, prefix)
    paint = ' filter="url(#black)"' if silhouettes else ""
    well = (f'<rect x="{x - 2}" y="{y - 2}" width="{size + 4}" height="{size + 4}" rx="4" fill="#c9bda4"/>'
            if silhouettes else "")
    return f'{well}<g{paint}><svg x="{x}" y="{y}" width="{size}" height="{size}" viewBox="{vb}">{body}</svg></g>'


def label(x, y, text, size=13, colour=LABEL, weight="normal"):
    return (f'<text x="{x}" y="{y}" font-size="{size}" font-family="Linux Libertine O, serif" '
            f'font-weight="{weight}" fill="{colour}">{escape(text)}</text>')


def catalogue_names():
    levels = load(os.path.join(ROOT, "assets/levels/catalogue.json"))["catalogue"]
    return sorted({n for level in levels for n in level["objects"]}, key=str.lower)


def a_to_z(size, silhouettes):
    looks = load(os.path.join(HERE, "objects.json"))["looks"]
    names = catalogue_names()
    cols, cell_w, cell_h = 6, size + 118, size + 10
    rows = (len(names) + cols - 1) // cols
    parts = []
    for i, name in enumerate(names):
        col, row = i // rows, i % rows  # read down the columns, as an index
        x, y = 8 + col * cell_w, 8 + row * cell_h
        parts.append(picture(looks[name], x, y, size, f"c{i}_", silhouettes))
        parts.append(label(x + size + 8, y + size / 2 + 5, name))
    return cols * cell_w + 8, rows * cell_h + 16, parts


def level_items(number):
    """The level's objects in stored order, then its decoys, as its part places them."""
    part = load(os.path.join(ROOT, "assets/levels/level_%02d.json" % number))
    children = part["elements"][0]["children"]
    by_name = {c["name"]: c["look"] for c in children}
    level = load(os.path.join(ROOT, "assets/levels/catalogue.json"))["catalogue"][number - 1]
    objects = [(n, by_name[n.replace(" ", "")]) for n in level["objects"]]
    decoys = [(c["name"][len("decoy_"):], c["look"]) for c in children if c["name"].startswith("decoy_")]
    return objects, decoys


def by_level(size, silhouettes, levels=range(1, 21)):
    """A band per level: its twelve objects on the first line, its decoys under them."""
    cell_w, line_h, head_w = size + 70, size + 22, 64
    parts, y, widest = [], 8, 0
    for number in levels:
        objects, decoys = level_items(number)
        parts.append(label(8, y + size / 2 + 6, f"Level {number}", 15, HEADING, "bold"))
        lines = [(objects, LABEL)] + ([(decoys, "#a89a80")] if decoys else [])
        for items, colour in lines:
            for i, (name, look) in enumerate(items):
                x = head_w + i * cell_w
                parts.append(picture(look, x, y, size, f"l{number}_{y}_{i}_", silhouettes))
                parts.append(label(x, y + size + 13, name if colour == LABEL else "decoy " + name, 11, colour))
            widest = max(widest, head_w + len(items) * cell_w)
            y += line_h
        y += 10
    return widest + 8, y, parts


def main():
    args = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    args.add_argument("out")
    args.add_argument("--by-level", action="store_true")
    args.add_argument("--size", type=int, default=40)
    args.add_argument("--silhouettes", action="store_true")
    args.add_argument("--levels", default="1-20", help="FIRST-LAST, with --by-level")
    opts = args.parse_args()
    if opts.by_level:
        first, last = (int(v) for v in opts.levels.split("-"))
        w, h, parts = by_level(opts.size, opts.silhouettes, range(first, last + 1))
    else:
        w, h, parts = a_to_z(opts.size, opts.silhouettes)
    doc = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           f'width="{w}" height="{h}"><defs>{SILHOUETTE}</defs>'
           f'<rect width="100%" height="100%" fill="{BACKGROUND}"/>{"".join(parts)}</svg>')
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(doc)
    try:
        subprocess.run(["rsvg-convert", f.name, "-o", opts.out], check=True)
    finally:
        os.remove(f.name)


if __name__ == "__main__":
    main()
