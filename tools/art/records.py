#!/usr/bin/env python3
"""The records screen's layout (assets/screens/26_records.json): the open ledger lists every
room by name, floor by floor from the attic down, with its best score and, at the foot of the
left page, the total of all twenty. The ledger's ruled lines (backgrounds.py) share its rows.

    python3 tools/art/records.py
"""
import json
import os

from backgrounds import LEDGER_LEFT, LEDGER_RIGHT, LEDGER_ROWS
from common import ART_DIR, INK, OXBLOOD
from house import FLOORS, room_names

HEADER_H = 30  # the column titles above the first ruled line
PAGES = [[FLOORS[0], FLOORS[1]], [FLOORS[2], FLOORS[3]]]  # attic and first floor; ground and below


def text(name, x, y, w, h, value, size, align="left", bold=False, font="Libertine", color=INK):
    return {"name": name, "kind": "text", "x": round(x, 1), "y": round(y, 1), "w": w, "h": h, "anchor": "center",
            "tappable": False, "text": value,
            "style": {"font": font, "size": size, "bold": bold, "color": color, "align": align, "wrap": False,
                      "vcenter": True, "min_size": round(size * 0.55)}}


def best_name(room):
    # Level 1's best keeps the field's own name; our other nineteen are rec2 ... rec20.
    return "score2_txt" if room == 1 else f"rec{room}_txt"


def page(index, area, floors, names):
    x, y, w, h = area
    row_h = (h - HEADER_H) / LEDGER_ROWS
    num_x, name_x, best_x = x + 32, x + 74 + 90, x + w - 76

    def row_y(k):
        return y + HEADER_H + row_h * (k + 0.5)

    els = [text(f"head{index}_room", num_x, y + 15, 64, 28, "No.", 18, "center"),
           text(f"head{index}_name", name_x, y + 15, 180, 28, "Room", 18),
           text(f"head{index}_best", best_x, y + 15, 140, 28, "Best", 18, "right")]
    k = 0
    for floor, rooms in floors:
        key = floor.split()[0].lower()
        els.append(text(f"floor_{key}", name_x - 20, row_y(k), 220, row_h, floor, 19, bold=True,
                        font="Libertine Display", color=OXBLOOD))
        k += 1
        for room, _ in rooms:
            els += [text(f"room{room}_num", num_x, row_y(k), 64, row_h, str(room), 20, "center", font="Libertine Display"),
                    text(f"room{room}_name", name_x, row_y(k), 180, row_h, names[room], 19),
                    text(best_name(room), best_x, row_y(k), 140, row_h, "0", 19, "right", bold=True)]
            k += 1
    return els, row_y


def layout():
    names = room_names()
    left, row_left = page(0, LEDGER_LEFT, PAGES[0], names)
    right, _ = page(1, LEDGER_RIGHT, PAGES[1], names)
    x, _, w, _ = LEDGER_LEFT
    foot = row_left(LEDGER_ROWS - 1)
    total = [text("total_label", x + 74 + 90, foot, 200, 30, "All twenty rooms", 20, font="Libertine Display"),
             text("total_txt", x + w - 76, foot, 140, 30, "0", 20, "right", bold=True)]
    title = text("records_title", 660, 27, 360, 46, "Case Records", 36, "center", font="Libertine Display",
                 color="#e3c47c")
    back = {"use": "button_small", "name": "back_btn", "x": 930, "y": 28, "children": [
        text("back_btn_caption", 0, -2, 150, 40, "Back", 20, "center", bold=True, color="#ecdfc2")]}
    return {"screen": 26, "include": ["backdrop_records", "medals"], "elements": [title] + left + right + total + [back]}


def main():
    with open(os.path.join(ART_DIR, "..", "screens", "26_records.json"), "w") as f:
        json.dump(layout(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
