#!/usr/bin/env python3
"""Pictures of the rooms as laid out: for every level a PNG of the room at 1x with its
objects, decoys and foreground pieces in place, one with a ring round each of its twelve
objects, and a contact sheet of all twenty.

    python3 tools/levels/room_png.py [OUT_DIR] [LEVEL ...]    (default docs/rooms, all levels;
    the contact sheet is committed, the rooms' own PNGs are not)

It composes the level part (assets/levels/level_NN.json) as one SVG and renders it with
rsvg-convert; the game itself adds the room's grade and the contact shadows on top."""
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
ART = os.path.join(ROOT, "assets", "art")
EMOJI = os.path.join(ROOT, "third_party", "emoji", "node_modules", "fluentui-emoji", "icons")
W, H = 1024, 617.2


def look_file(look):
    if look.startswith("emoji:"):
        name = look[len("emoji:"):] + ".svg"
        modern = os.path.join(EMOJI, "modern", name)
        return modern if os.path.exists(modern) else os.path.join(EMOJI, "flat", name)
    return os.path.join(ART, look)


def placed(el):
    """An <image> of one child of the room, where the game places it."""
    w, h = el["w"], el["h"]
    cx, cy = el["x"] + W / 2, el["y"] + H / 2
    if el.get("anchor") == "topleft":
        cx, cy = cx + w / 2, cy + h / 2
    transform = f"translate({cx} {cy}) rotate({el.get('rotation', 0)})"
    return (f'<image href="{os.path.relpath(look_file(el["look"]), ROOT)}" x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" '
            f'preserveAspectRatio="none" transform="{transform}" opacity="{el.get("alpha", 1)}"/>')


def room_svg(level, catalogue, highlight):
    with open(os.path.join(ROOT, "assets", "levels", "level_%02d.json" % level)) as f:
        game = json.load(f)["elements"][0]
    objects = {n.replace(" ", "") for n in catalogue[level - 1]["objects"]}
    body = [f'<image href="{os.path.relpath(look_file(game["look"]), ROOT)}" width="{W}" height="{H}" preserveAspectRatio="none"/>']
    body += [placed(el) for el in game["children"]]
    if highlight:
        for el in game["children"]:
            if el["name"] in objects:
                r = max(el["w"], el["h"]) * 0.62
                x, y = el["x"] + W / 2, el["y"] + H / 2
                body.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#000" stroke-width="5"/>'
                            f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="#00ffc0" stroke-width="2.5"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {W} {H}" width="{W}" height="{round(H)}">'
            + "".join(body) + "</svg>")


def render(svg_text, out, width=None):
    # librsvg loads only files below the one it draws: the composed SVG lives at the root.
    with tempfile.NamedTemporaryFile("w", suffix=".svg", dir=ROOT, prefix=".room-", delete=False) as f:
        f.write(svg_text)
    try:
        args = ["rsvg-convert", "-o", out] + (["-w", str(width)] if width else []) + [f.name]
        subprocess.run(args, check=True)
    finally:
        os.unlink(f.name)


def contact_sheet(out_dir, levels, names):
    cols, tw, th, label = 5, 240, 145, 20
    rows = (len(levels) + cols - 1) // cols
    cells = []
    for i, n in enumerate(levels):
        x, y = (i % cols) * (tw + 8) + 8, (i // cols) * (th + label + 8) + 8
        cells.append(f'<image href="{os.path.join(out_dir, "level_%02d.png" % n)}" x="{x}" y="{y}" width="{tw}" height="{th}"/>'
                     f'<text x="{x + tw / 2}" y="{y + th + 15}" font-family="Linux Libertine O, serif" font-size="14" '
                     f'fill="#ecdfc2" text-anchor="middle">{n}. {names[n]}</text>')
    w, h = cols * (tw + 8) + 8, rows * (th + label + 8) + 8
    render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}"><rect width="{w}" height="{h}" fill="#1a0f0a"/>'
           + "".join(cells) + "</svg>", os.path.join(out_dir, "contact_sheet.png"))


def main():
    out_dir = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, "docs", "rooms")
    levels = [int(a) for a in sys.argv[2:]] or list(range(1, 21))
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(ROOT, "assets", "levels", "catalogue.json")) as f:
        catalogue = json.load(f)["catalogue"]
    for n in levels:
        render(room_svg(n, catalogue, False), os.path.join(out_dir, "level_%02d.png" % n))
        render(room_svg(n, catalogue, True), os.path.join(out_dir, "level_%02d_objects.png" % n))
    if len(levels) == 20:
        contact_sheet(out_dir, levels, {lv["number"]: lv["room"] for lv in catalogue})


if __name__ == "__main__":
    main()
