#!/usr/bin/env python3
"""Writes the level parts under assets/levels/ from the catalogue and the look table.

For every level N: level_NN.json holds the part `level_N_room` (the picture `game` with its
twelve objects, decoys and foreground pieces) and level_NN_panel.json the part
`level_N_panel` (the inventory strip `inv` and the intro panel `tapN`; they come after the
HUD in the screen's includes, so they are drawn above its bar).

A room drawn by hand is described in tools/levels/rooms/level_NN.json (its look and where
each object, decoy and foreground piece stands, in room units from the top left); any
other level is a plain room with its objects spread by a fixed, seeded placement.

Every object and decoy casts a soft contact shadow, and takes the room's light: the plan's
"grade" ({"color": "#rrggbb", "strength": 0..0.3, "saturation": 0..1}, saturation 1 keeping
the colours) goes on each of them. With "light": [x, y], the light's place in room units, and
"shade": 0..0.5, each picture is also shaded darker on its side away from the light and its
shadow falls away from it. The inventory icons stay ungraded.

    python3 tools/levels/make_levels.py
"""
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LEVELS = os.path.join(ROOT, "assets", "levels")

ROOM_W, ROOM_H = 1024, 617.2
HIT_SLOP = 2
# Places the HUD covers (the medal strip, the button row, the bottom bar), in room units.
HUD_BOXES = [(0, 0, 485, 68), (755, 0, 1024, 68), (0, 512, 1024, 620)]
INV_X, INV_Y, INV_STEP, INV_SIZE = 203, 562, 190, 46
EMPTY_ICON_FRAME = 26
PANEL_TEXT = {"font": "Arial Narrow", "size": 26, "color": "#3b2417", "align": "center", "wrap": True}


def load(path):
    with open(path) as f:
        return json.load(f)


def blank_free(name):
    return name.replace(" ", "")


def check_grade(level, grade):
    """The room's light on its objects, as the plan gives it; refused when out of range."""
    if grade is None:
        return None
    color, strength, saturation = grade.get("color"), grade.get("strength", 0), grade.get("saturation", 1)
    light, shade = grade.get("light"), grade.get("shade", 0)
    ok = (isinstance(color, str) and len(color) == 7 and color[0] == "#"
          and all(c in "0123456789abcdefABCDEF" for c in color[1:]))
    ok = ok and 0 <= strength <= 0.3 and 0 <= saturation <= 1 and 0 <= shade <= 0.5
    ok = ok and (light is None or (isinstance(light, list) and len(light) == 2
                                   and all(isinstance(v, (int, float)) for v in light)))
    if not ok or set(grade) - {"color", "strength", "saturation", "light", "shade"}:
        raise SystemExit(f"level {level}: bad grade {grade} (want color #rrggbb, strength 0..0.3, "
                         "saturation 0..1, light [x, y] in room units, shade 0..0.5)")
    return grade


def graded_at(grade, x, y):
    """The grade of a picture standing at x, y: the room's light colour, and the direction
    its light falls from there, so that the picture is shaded and casts its shadow away
    from it."""
    if grade is None:
        return None
    out = {k: grade[k] for k in ("color", "strength", "saturation") if k in grade}
    out.setdefault("strength", 0)
    out.setdefault("saturation", 1)
    if "light" in grade and grade.get("shade", 0) > 0:
        dx, dy = grade["light"][0] - x, grade["light"][1] - y
        length = math.hypot(dx, dy)
        if length >= 1:
            out["light"] = [round(dx / length, 3), round(dy / length, 3)]
            out["shade"] = grade["shade"]
    return out


def object_element(name, look, x, y, size, rotation=0, aspect=1.0, tappable=True, alpha=None, grade=None,
                   shadow=True):
    el = {"name": name, "look": look, "x": round(x - ROOM_W / 2, 1), "y": round(y - ROOM_H / 2, 1),
          "w": round(size * aspect, 1), "h": round(size, 1), "anchor": "center"}
    if rotation:
        el["rotation"] = rotation
    if alpha is not None:
        el["alpha"] = alpha
    if shadow:  # a thing hanging on a wall casts none on a floor
        el["shadow"] = True
    if grade:
        el["grade"] = grade
    if tappable:
        el["hit_slop"] = HIT_SLOP
    else:
        el["tappable"] = False
    return el


def in_hud(x, y, r):
    return any(x + r > x0 and x - r < x1 and y + r > y0 and y - r < y1 for x0, y0, x1, y1 in HUD_BOXES)


def spread(count, rng, sizes):
    """Non-overlapping spots inside the visible room, away from the HUD."""
    spots = []
    while len(spots) < count:
        size = sizes[len(spots)]
        r = size * 0.75
        for _ in range(5000):
            x, y = rng.uniform(40, ROOM_W - 40), rng.uniform(60, 500)
            if in_hud(x, y, r):
                continue
            if all(math.hypot(x - sx, y - sy) > r + sr + 8 for sx, sy, sr in spots):
                spots.append((x, y, r))
                break
        else:
            raise SystemExit("no room for all objects")
    return spots


def plain_room(level, looks, all_names):
    rng = random.Random(1000 + level["number"])
    names = level["objects"]
    listed_looks = {looks[n] for n in names}
    decoy_kinds = sorted(k for k in set(all_names) - set(names) if looks[k] not in listed_looks)
    decoys = rng.sample(decoy_kinds, 6)
    sizes = [rng.uniform(46, 58) for _ in names] + [rng.uniform(40, 52) for _ in decoys]
    spots = spread(len(sizes), rng, sizes)
    children = []
    for i, kind in enumerate(decoys):
        x, y, _ = spots[len(names) + i]
        children.append(object_element("decoy_" + kind, looks[kind], x, y, sizes[len(names) + i],
                                       rotation=rng.randint(-20, 20)))
    for i, name in enumerate(names):
        x, y, _ = spots[i]
        children.append(object_element(blank_free(name), looks[name], x, y, sizes[i],
                                       rotation=rng.randint(-25, 25)))
    return "rooms/plain.svg", children


def drawn_room(level, looks, plan):
    """A hand-placed room: decoys and objects in the plan's order (later ones on top), then
    the foreground pieces that partly cover them."""
    children = []
    grade = check_grade(level["number"], plan.get("grade"))
    for item in plan["items"]:
        kind = item["kind"]
        name = blank_free(kind) if item.get("find", True) else "decoy_" + item.get("name", kind)
        if item.get("find", True) and kind not in level["objects"]:
            raise SystemExit(f"level {level['number']}: {kind} is not one of its objects")
        children.append(object_element(name, item.get("look", looks.get(kind)), item["x"], item["y"],
                                       item["size"], item.get("rotation", 0), item.get("aspect", 1.0),
                                       alpha=item.get("alpha"), grade=graded_at(grade, item["x"], item["y"]), shadow=item.get("shadow", True)))
    for piece in plan.get("foreground", []):
        el = {"name": piece["name"], "look": piece["look"], "x": piece["x"] - ROOM_W / 2,
              "y": piece["y"] - ROOM_H / 2, "w": piece["w"], "h": piece["h"], "anchor": "topleft"}
        if piece.get("tappable", True) is False:  # a veil of shade or light: taps pass through it
            el["tappable"] = False
        children.append(el)
    return plan["look"], children


def room_part(level, looks, all_names):
    plan_path = os.path.join(HERE, "rooms", "level_%02d.json" % level["number"])
    if os.path.exists(plan_path):
        look, children = drawn_room(level, looks, load(plan_path))
    else:
        look, children = plain_room(level, looks, all_names)
    game = {"name": "game", "look": look, "x": ROOM_W / 2, "y": ROOM_H / 2, "w": ROOM_W, "h": ROOM_H,
            "anchor": "center", "children": children}
    return {"comment": f"Level {level['number']}: the room picture and its twelve objects. Written by tools/levels/make_levels.py.",
            "part": f"level_{level['number']}_room", "elements": [game]}


def inventory(level, looks):
    icons = [looks[name] for name in level["objects"]]
    return {"name": "inv", "tappable": False, "children": [
        {"name": f"i{k}", "x": INV_X + INV_STEP * (k - 1), "y": INV_Y, "w": INV_SIZE, "h": INV_SIZE,
         "anchor": "center", "frames": {"count": EMPTY_ICON_FRAME, "list": icons}, "frame": EMPTY_ICON_FRAME}
        for k in range(1, 5)]}


def intro_panel(level, looks):
    n = level["number"]
    panel = {"name": level["panel"], "x": 512, "y": 286, "w": 560, "h": 260, "anchor": "center",
             "look": "panels/intro_up.svg", "over": "panels/intro_over.svg", "down": "panels/intro_down.svg",
             "button": True}
    if "text" in level:
        panel["children"] = [{"name": f"{level['panel']}_txt", "kind": "text", "x": 0, "y": 0, "w": 470, "h": 200,
                              "anchor": "center", "tappable": False, "text": level["text"],
                              "style": dict(PANEL_TEXT, vcenter=True)}]
    else:
        panel["children"] = [
            {"name": f"{level['panel']}_pic", "look": level["picture"], "x": 0, "y": -46, "w": 300, "h": 150,
             "anchor": "center", "tappable": False},
            # The caption speaks in the text panels' voice and has room for two lines.
            {"name": f"{level['panel']}_txt", "kind": "text", "x": 0, "y": 72, "w": 480, "h": 68, "anchor": "center",
             "tappable": False, "text": level["caption"], "style": dict(PANEL_TEXT, vcenter=True)}]
    return {"comment": f"Level {n}: the inventory strip and the intro panel. Written by tools/levels/make_levels.py.",
            "part": f"level_{n}_panel", "elements": [inventory(level, looks), panel]}


def write(path, doc):
    """Written beside and moved into place, so a game or test reading it meanwhile never sees half a file."""
    part = f"{path}.{os.getpid()}.part"
    with open(part, "w") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")
    os.replace(part, path)


def level_looks(level, looks):
    """The look table as one level sees it: a room's plan may give a listed object a look of
    its own (one of several rings, keys or coins), which its strip icon then shows too, so
    that a name met in many rooms need not be the same picture in each."""
    own = dict(looks)
    plan_path = os.path.join(HERE, "rooms", "level_%02d.json" % level["number"])
    if os.path.exists(plan_path):
        for item in load(plan_path)["items"]:
            if item.get("find", True) and "look" in item:
                own[item["kind"]] = item["look"]
    return own


def main():
    levels = load(os.path.join(LEVELS, "catalogue.json"))["catalogue"]
    looks = load(os.path.join(HERE, "objects.json"))["looks"]
    all_names = sorted({n for lv in levels for n in lv["objects"]})
    for level in levels:
        n = level["number"]
        own = level_looks(level, looks)
        write(os.path.join(LEVELS, "level_%02d.json" % n), room_part(level, own, all_names))
        write(os.path.join(LEVELS, "level_%02d_panel.json" % n), intro_panel(level, own))


if __name__ == "__main__":
    main()
