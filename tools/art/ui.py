"""Caption buttons in two sizes, three looks each (up, pointer over, pressed)."""
from common import *

SIZES = {"large": (260, 64, 14), "small": (170, 48, 11)}


def button(w, h, r, state):
    # The plate leaves room below for its shadow and around it for the pointer-over glow.
    m, x, y = 4, 4, 3
    pw, ph = w - 2 * m, h - 10
    over, down = state == "over", state == "down"
    face_top, face_bottom = {
        "up": (OXBLOOD_LIGHT, OXBLOOD_DEEP),
        "over": ("#b1434b", "#4a1016"),
        "down": ("#4f1218", "#2a080b"),
    }[state]
    defs = brass_gradient("rim")
    defs += linear("face", [(0, face_top), (0.55, OXBLOOD if not down else "#3d0d12"), (1, face_bottom)])
    defs += linear("sheen", [(0, "#ffffff", 0.22), (0.5, "#ffffff", 0.04), (1, "#ffffff", 0)])
    defs += drop_shadow("shadow", dy=1 if down else 3, blur=1.2 if down else 2.2, opacity=0.6)
    defs += blur("glow", 1.6)
    defs += linear("inset", [(0, "#000000", 0.55), (0.35, "#000000", 0)])
    body = ""
    if over:
        body += rrect(x - 0.5, y - 0.5, pw + 1, ph + 1, r + 0.5, f'fill="none" stroke="{AMBER_GLOW}" stroke-width="2.5" opacity="0.9" filter="url(#glow)"')
    body += '<g filter="url(#shadow)">\n'
    body += rrect(x, y, pw, ph, r, 'fill="url(#rim)"')
    body += "</g>\n"
    body += rrect(x + 0.6, y + 0.6, pw - 1.2, ph - 1.2, r - 0.6, f'fill="none" stroke="{BRASS_SHINE}" stroke-opacity="0.5" stroke-width="0.8"')
    inset = 3
    fx, fy, fw, fh, fr = x + inset, y + inset, pw - 2 * inset, ph - 2 * inset, r - inset
    body += rrect(fx, fy, fw, fh, fr, 'fill="url(#face)"')
    if down:
        body += rrect(fx, fy, fw, fh, fr, 'fill="url(#inset)"')
    else:
        body += rrect(fx, fy, fw, fh * 0.5, fr, 'fill="url(#sheen)"')
    # Tooled gilt line, as on a book's leather binding.
    t = 4.5
    line_col = AMBER_GLOW if over else BRASS_LIGHT
    body += rrect(fx + t, fy + t, fw - 2 * t, fh - 2 * t, max(fr - t, 2), f'fill="none" stroke="{line_col}" stroke-opacity="{0.85 if over else 0.55}" stroke-width="0.9"')
    # Diamond studs at both ends, lit amber under the pointer.
    cy = fy + fh / 2
    s = h * 0.1
    stud = AMBER if over else BRASS_LIGHT
    for cx in (fx + t + s * 1.9, fx + fw - t - s * 1.9):
        body += (
            f'<path d="M{fmt(cx)},{fmt(cy - s)} L{fmt(cx + s * 0.8)},{fmt(cy)} L{fmt(cx)},{fmt(cy + s)} '
            f'L{fmt(cx - s * 0.8)},{fmt(cy)}Z" fill="{stud}" stroke="{BRASS_DEEP}" stroke-width="0.6"/>\n'
        )
    return svg(w, h, body, defs)


def main():
    for name, (w, h, r) in SIZES.items():
        for state in ("up", "over", "down"):
            write(f"ui/button_{name}_{state}.svg", button(w, h, r, state))


if __name__ == "__main__":
    main()
