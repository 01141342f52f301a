#!/usr/bin/env python3
"""Contact sheet of object pictures: python3 tools/levels/sheet.py OUT.png LOOK... (LOOK is
objects/x.svg or emoji:name). Builds one SVG with each picture's ids prefixed, renders it
with rsvg-convert."""
import os, re, subprocess, sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EMOJI = os.path.join(ROOT, "third_party/emoji/node_modules/fluentui-emoji/icons/modern")


def path_of(look):
    if look.startswith("emoji:"):
        return os.path.join(EMOJI, look[6:] + ".svg")
    return os.path.join(ROOT, "assets/art", look)


def inner(look, prefix):
    text = open(path_of(look)).read()
    text = re.sub(r'id="([^"]+)"', lambda m: f'id="{prefix}{m.group(1)}"', text)
    text = re.sub(r'url\(#([^)]+)\)', lambda m: f'url(#{prefix}{m.group(1)})', text)
    text = re.sub(r'href="#([^"]+)"', lambda m: f'href="#{prefix}{m.group(1)}"', text)
    vb = re.search(r'viewBox="([^"]+)"', text).group(1)
    body = re.sub(r'^.*?<svg[^>]*>', '', text, flags=re.S).rsplit('</svg>', 1)[0]
    return vb, body


def main():
    out, looks = sys.argv[1], sys.argv[2:]
    cell, cols = 120, 8
    rows = (len(looks) + cols - 1) // cols
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{cols*cell}" height="{rows*cell}"><rect width="100%" height="100%" fill="#8a7a66"/>']
    for i, look in enumerate(looks):
        x, y = (i % cols) * cell, (i // cols) * cell
        vb, body = inner(look, f"c{i}_")
        parts.append(f'<svg x="{x+10}" y="{y+4}" width="{cell-20}" height="{cell-24}" viewBox="{vb}">{body}</svg>')
        name = look.split("/")[-1].split(":")[-1].replace(".svg", "")
        parts.append(f'<text x="{x+cell/2}" y="{y+cell-6}" font-size="12" text-anchor="middle" '
                     f'font-family="sans-serif" fill="#fff">{name}</text>')
    parts.append('</svg>')
    svg = out + ".svg"
    open(svg, "w").write("".join(parts))
    subprocess.run(["rsvg-convert", svg, "-o", out], check=True)
    os.remove(svg)


if __name__ == "__main__":
    main()
