"""The house as the story has it: which floor each room is on and where it stands, read by
the level map (its plan and layout) and the records screen (its ledger grouped by floor).

A room's column is its place on the map's floor; the columns are chosen so that the path
of lamps from each room to the one it opens stays short and between the plaques."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CATALOGUE = os.path.join(HERE, "..", "..", "assets", "levels", "catalogue.json")

# Floor name, then its rooms from left to right with their map columns.
FLOORS = [
    ("Attic", [(7, 3)]),
    ("First floor", [(15, 0), (16, 1), (4, 2), (5, 3), (8, 4), (19, 5), (12, 6)]),
    ("Ground floor", [(1, 0), (17, 1), (6, 2), (3, 3), (2, 4), (10, 5), (14, 6), (11, 7)]),
    ("Below stairs", [(9, 3), (13, 4), (18, 5), (20, 7)]),
]
GREENHOUSE, PASSAGE = 11, 20  # the glass wing beside the house, the tunnel beyond the cellar

# The chain: each room's best opens the next one in the order of play.
ORDER_OF_PLAY = [1, 15, 16, 17, 4, 5, 6, 7, 8, 9, 3, 2, 13, 14, 11, 12, 10, 18, 19, 20]


def room_names():
    """Level number -> the room's name, as the catalogue gives it."""
    with open(CATALOGUE) as f:
        return {lv["number"]: lv["room"] for lv in json.load(f)["catalogue"]}


def floor_of():
    return {room: name for name, rooms in FLOORS for room, _ in rooms}
