#!/usr/bin/env python3
"""Writes the catalogue's level files, content/levels/level_NN.json, from the short
descriptions below. The JSON files are the source the game reads and are committed; this
script only saves typing when a level is first laid out. Run it from the repository root;
it leaves level_00.json (written by hand) alone unless asked with --all.

    python3 scripts/make_levels.py            # levels 1-40 and 999
    python3 scripts/make_levels.py 12 17      # just those
"""
import json
import math
import os
import sys

OUT = os.path.join(os.path.dirname(__file__), "..", "content", "levels")


# --- pieces --------------------------------------------------------------------------------

def block(x, y, w, h, material="stone"):
    """A block by its centre and size."""
    return {"kind": "block", "at": [x, y], "size": [w, h], "material": material}


def standing(x0, x1, top, material="stone", base=0):
    """A block from x0 to x1 standing on `base` up to `top`."""
    return block((x0 + x1) / 2, (top + base) / 2, x1 - x0, top - base, material)


def wall(x, height, width=2, material="stone"):
    return {"kind": "wall", "x": x, "width": width, "height": height, "material": material}


def ramp(x, width=8, height=2.5, rises="right", y=0):
    p = {"kind": "ramp", "at": [x, y], "width": width, "height": height}
    if rises != "right":
        p["rises"] = rises
    return p


def stairs(x, top, steps, run=1.5, rise=1.25, material="stone", base=0):
    p = {"kind": "stairs", "from": [x, top], "steps": steps, "run": run, "rise": rise, "material": material}
    if base:
        p["base"] = base
    return p


def curve(points, material="wood", thickness=0.7):
    return {"kind": "curve", "points": [[round(x, 2), round(y, 2)] for x, y in points], "material": material,
            "thickness": thickness}


def arc(cx, cy, radius, a0, a1, segments=16, material="wood", thickness=0.7):
    return {"kind": "arc", "center": [cx, cy], "radius": radius, "fromAngle": a0, "toAngle": a1,
            "segments": segments, "material": material, "thickness": thickness}


def waves(x0, x1, height, count, base=0.25, material="wood", steps=6):
    """Rolling bumps along the floor, as a chain."""
    pts = []
    n = count * steps
    for i in range(n + 1):
        t = i / n
        pts.append((x0 + (x1 - x0) * t, base + height * 0.5 * (1 - math.cos(2 * math.pi * count * t))))
    return curve(pts, material)


def pit(x0, x1, depth):
    return {"kind": "pit", "from": x0, "to": x1, "depth": depth}


def mover(x, y, travel, w=5, h=0.6, period=4, material="metal"):
    return {"kind": "mover", "at": [x, y], "size": [w, h], "travel": travel, "period": period, "material": material}


def spinner(x, y, length=7, speed=90, thickness=0.5, material="metal"):
    return {"kind": "spinner", "at": [x, y], "length": length, "speed": speed, "thickness": thickness,
            "material": material}


def prop(template, x, y=0, angle=0):
    p = {"kind": "prop", "template": "prop%d" % template, "at": [x, y]}
    if angle:
        p["angle"] = angle
    return p


def tornado(x, y, speed=240, suction=6, scale=1.6):
    return {"kind": "tornado", "at": [x, y], "speed": speed, "suction": suction, "scale": scale}


# --- missions ------------------------------------------------------------------------------

def mission(kind, require, first, first_id, second="NONE", second_id=0, amount=0):
    return {"missionType": kind, "amount": amount, "requireTime": require, "unlockTypeFirst": first,
            "unlockSIDFirst": first_id, "unlockTypeSecond": second, "unlockSIDSecond": second_id}


# --- a level -------------------------------------------------------------------------------

def level(id, name, price, theme, launch_top, launch_right, length, pieces, placers, mission_, *,
          launch_width=12, launch_material="stone", floor_material="turf", hexagons=((0.8, 3), (1.2, 2)),
          y_bound=None, end_height=48):
    """A level launched from a block whose top right corner is (launch_right, launch_top), with
    its far wall `length` units past that corner."""
    left_end = launch_right - launch_width - 3
    right_end = launch_right + length
    launch = standing(launch_right - launch_width, launch_right, launch_top, launch_material)
    x_lo = launch_right + 14
    return {
        "id": id,
        "name": name,
        "price": price,
        "theme": theme,
        "spawn": {"noVehicle": [launch_right - 1.5, launch_top + 0.02],
                  "vehicle": [launch_right - 6, launch_top + 0.02]},
        "view": [[left_end + 3, max(14, launch_top + 6)], [right_end - 3, -1]],
        "xBound": [x_lo, right_end - 9],
        "yBound": list(y_bound or [5.5, max(26, launch_top + 12)]),
        "floor": {"span": [left_end - 45, right_end + 40], "material": floor_material, "ends": [left_end, right_end],
                  **({"endHeight": end_height} if end_height != 48 else {})},
        "placers": [[x, y] for x, y in placers],
        "hexagons": [list(h) for h in hexagons],
        "mission": mission_,
        "pieces": [launch] + pieces,
    }


def levels():
    L = []
    # 1: a low launch and a long run out: kickers, then bumps to roll over.
    L.append(level(1, "Long Meadow", 300, "meadow", 6, -10, 170,
                   [ramp(20), ramp(58, 6, 2), wall(96, 1.5), waves(112, 150, 1, 2)],
                   [(40, 0), (80, 0), (104, 0)],
                   mission("Play", 3, "COIN", 300, "PROP", 0), hexagons=((0.8, 3), (1.2, 3))))
    # 2: down a tall flight of stairs, into a wall and a kicker.
    L.append(level(2, "Grand Staircase", 600, "meadow", 14, -10, 160,
                   [stairs(-10, 14, 10, 1.6, 1.3), wall(120, 3), ramp(140, 6, 2, "left")],
                   [(30, 0), (60, 0), (95, 0)],
                   mission("Score", 1, "DOLL", 1, amount=2500)))
    # 3: sand pits to tumble into, all the way along.
    L.append(level(3, "Sandpits", 900, "desert", 8, -10, 160,
                   [pit(18, 26, 3), pit(44, 54, 4), pit(76, 84, 3), ramp(34, 6, 1.8), pit(110, 120, 4),
                    pit(135, 142, 3)],
                   [(38, 0), (64, 0), (100, 0)],
                   mission("DoFlip", 3, "KIT", 0), floor_material="sand", launch_material="sand"))
    # 4: kickers face each other across low walls.
    L.append(level(4, "Kicker Canyon", 1200, "dusk", 9, -10, 160,
                   [ramp(24, 8, 3), wall(40, 3, 3), ramp(56, 8, 3, "left"), ramp(80, 6, 2),
                    ramp(118, 8, 3, "left"), wall(134, 4, 3)],
                   [(68, 0), (100, 0), (146, 0)],
                   mission("SetPropAndPlay", 2, "PROP", 1, "COIN", 200)))
    # 5: two wooden half-pipes to land in.
    L.append(level(5, "Half Pipe", 1500, "meadow", 9, -10, 160,
                   [arc(46, 12, 12, 200, 340, 18), ramp(86, 6, 2), arc(124, 12, 12, 200, 340, 18)],
                   [(70, 0), (100, 0), (146, 0)],
                   mission("DriveVehicle", 2, "VEHICLE", 0)))
    # 6: lifts go up and down, a deck slides across the floor.
    L.append(level(6, "Night Lift", 1850, "night", 8, -10, 160,
                   [mover(20, 4, [0, 10], 5, 0.6, 5), mover(60, 1.2, [24, 0], 6, 0.6, 6), wall(100, 2.5),
                    mover(122, 2, [0, 8], 6, 0.6, 4)],
                   [(45, 0), (90, 0), (142, 0)],
                   mission("Score", 2, "VEHICLE", 1, amount=3500)))
    # 7: turning bars over the floor, like sails of a mill.
    L.append(level(7, "Windmill Hill", 2200, "meadow", 9, -10, 160,
                   [spinner(30, 6, 9, 70), spinner(62, 7, 9, -80), ramp(90, 6, 2), spinner(118, 7, 10, 60)],
                   [(46, 0), (102, 0), (140, 0)],
                   mission("DoFlip", 5, "DOLL", 2)))
    # 8: the level's own boxing gloves line the floor.
    L.append(level(8, "Boxing Alley", 2600, "dusk", 8, -10, 160,
                   [prop(2, 34), prop(2, 58), wall(80, 4, 2), prop(2, 96), prop(2, 124)],
                   [(46, 0), (70, 0), (110, 0), (140, 0)],
                   mission("UseKit", 2, "KIT", 1)))
    # 9: snow: a ramp, a flight up, pits behind.
    L.append(level(9, "Snowdrift", 3000, "snow", 9, -10, 160,
                   [ramp(22, 8, 2.5), stairs(44, 0, 4, 1.5, -1, "snow"), standing(50, 58, 4, "snow"),
                    pit(60, 70, 5), ramp(100, 6, 2), pit(120, 130, 5)],
                   [(80, 0), (110, 0), (145, 0)],
                   mission("ScoreWithVehicle", 1, "VEHICLE", 2, amount=3000), floor_material="snow",
                   launch_material="snow"))
    # 10: quarries cut in the floor with stone shelves down into them.
    L.append(level(10, "Old Quarry", 3450, "desert", 10, -10, 160,
                   [pit(24, 60, 8), standing(24, 32, -4, "stone", -8), standing(52, 60, -2, "stone", -8),
                    pit(108, 124, 5), standing(116, 124, -2, "stone", -5)],
                   [(16, 0), (70, 0), (100, 0), (140, 0)],
                   mission("Play", 5, "LEVEL", 11, "COIN", 300), floor_material="sand"))
    # 11: a saw mill on a wooden floor.
    L.append(level(11, "Saw Mill", 3900, "night", 9, -10, 160,
                   [prop(5, 40), prop(7, 70), standing(84, 92, 2, "wood"), prop(5, 110), prop(7, 135)],
                   [(54, 0), (98, 0), (150, 0)],
                   mission("Score", 1, "PROP", 5, amount=4500), floor_material="wood", launch_material="wood"))
    # 12: steam vents in shallow pits blow the doll back up.
    L.append(level(12, "Steam Works", 4400, "dusk", 8, -10, 160,
                   [pit(30, 36, 1), prop(1, 33, -1), pit(60, 66, 1), prop(1, 63, -1), ramp(84, 6, 2),
                    pit(112, 118, 1), prop(1, 115, -1)],
                   [(46, 0), (100, 0), (134, 0)],
                   mission("SetPropAndPlay", 3, "PROP", 2), launch_material="metal"))
    # 13: pads and balls that bounce.
    L.append(level(13, "Bounce House", 4900, "meadow", 8, -10, 160,
                   [prop(0, 26), prop(0, 44), prop(3, 62), prop(0, 80), prop(3, 110), prop(0, 130)],
                   [(96, 0), (120, 0), (145, 0)],
                   mission("DoFlip", 8, "DOLL", 3)))
    # 14: a high tower over snow.
    L.append(level(14, "Ice Tower", 5400, "snow", 20, -10, 170,
                   [stairs(-10, 20, 4, 2, 2.5, "snow"), ramp(46, 8, 2.5), wall(74, 3, 2, "snow"),
                    ramp(140, 6, 2, "left")],
                   [(60, 0), (96, 0), (124, 0)],
                   mission("Score", 2, "COIN", 1000, "PROP", 8, amount=5000), floor_material="snow",
                   launch_material="snow", y_bound=(6, 32)))
    # 15: rolling wooden bumps the whole way.
    L.append(level(15, "Roller Road", 5950, "meadow", 8, -10, 190,
                   [waves(12, 150, 2, 7)],
                   [(160, 0), (174, 0)],
                   mission("DriveVehicle", 3, "VEHICLE", 3)))
    # 16: one wide gap straight after the launch.
    L.append(level(16, "The Gap", 6500, "desert", 10, -10, 160,
                   [pit(-10, 22, 8), standing(22, 30, 3, "sand"), ramp(40, 6, 2), wall(110, 3, 2, "sand"),
                    ramp(140, 6, 2, "left")],
                   [(52, 0), (86, 0), (125, 0)],
                   mission("ScoreWithVehicle", 2, "VEHICLE", 4, amount=4000), floor_material="sand",
                   launch_material="sand"))
    # 17: crushers stamp along the floor.
    L.append(level(17, "Piston Row", 7100, "night", 8, -10, 160,
                   [prop(6, 30), prop(6, 50), prop(6, 70), wall(92, 2), prop(6, 110), prop(6, 130)],
                   [(40, 0), (100, 0), (120, 0), (145, 0)],
                   mission("UseKit", 3, "KIT", 2, "COIN", 300), floor_material="stone"))
    # 18: a ski jump: down a long slope, off a kicker.
    L.append(level(18, "Ski Jump", 7700, "snow", 18, -10, 170,
                   [curve([(-10, 18), (-2, 14.5), (8, 9), (18, 4.5), (28, 2), (34, 2.2), (38, 3.6)], "snow", 0.8),
                    standing(-10, 38, 1.5, "snow"), pit(120, 130, 4), wall(150, 3, 2, "snow")],
                   [(70, 0), (110, 0), (140, 0)],
                   mission("DoFlip", 6, "DOLL", 4), floor_material="snow", launch_material="snow",
                   y_bound=(8, 32)))
    # 19: floating shelves to clip on the way down.
    L.append(level(19, "Shelves", 8350, "dusk", 12, -10, 160,
                   [block(18, 9, 6, 1, "wood"), block(36, 7, 6, 1, "wood"), block(54, 5, 6, 1, "wood"),
                    block(72, 3, 6, 1, "wood"), block(110, 6, 6, 1, "wood"), block(130, 9, 4, 1, "wood")],
                   [(90, 0), (120, 0), (145, 0)],
                   mission("Score", 2, "PROP", 3, amount=5500)))
    # 20: a yard of explosive barrels.
    L.append(level(20, "Barrel Yard", 9000, "desert", 9, -10, 160,
                   [prop(4, 36), prop(8, 56), prop(4, 76), wall(92, 2.5, 2, "metal"), prop(8, 118),
                    prop(4, 134)],
                   [(46, 0), (104, 0), (145, 0)],
                   mission("SetPropAndPlay", 3, "PROP", 4, "COIN", 500), floor_material="sand"))
    # 21: slow long bars turning low over the floor.
    L.append(level(21, "Pendulum Park", 9650, "meadow", 10, -10, 160,
                   [spinner(28, 6, 11, 45), spinner(56, 6, 11, -50), spinner(84, 6, 11, 60),
                    spinner(118, 6, 11, -45)],
                   [(42, 0), (70, 0), (100, 0), (140, 0)],
                   mission("Play", 6, "DOLL", 5)))
    # 22: platforms sliding to and fro at different heights.
    L.append(level(22, "Shuttle Decks", 10300, "night", 10, -10, 160,
                   [mover(30, 5, [18, 0], 6, 0.6, 4), mover(70, 3, [-18, 0], 6, 0.6, 5), ramp(96, 6, 2),
                    mover(122, 6, [0, -4], 6, 0.6, 3)],
                   [(44, 0), (110, 0), (140, 0)],
                   mission("DriveVehicle", 4, "VEHICLE", 5, "COIN", 400)))
    # 23: loops standing on the floor.
    L.append(level(23, "Loop Hollow", 11000, "dusk", 10, -10, 160,
                   [ramp(24, 8, 2.5), arc(50, 8, 7.5, -70, 250, 28), arc(120, 8, 7.5, -70, 250, 28)],
                   [(76, 0), (100, 0), (142, 0)],
                   mission("DoFlip", 10, "VEHICLE", 6)))
    # 24: two whirls of wind.
    L.append(level(24, "Tornado Valley", 11700, "meadow", 9, -10, 160,
                   [tornado(36, 20), ramp(60, 6, 2), tornado(90, 18, 200, 8), ramp(125, 6, 2, "left")],
                   [(50, 0), (76, 0), (110, 0), (140, 0)],
                   mission("Score", 2, "KIT", 3, amount=6000)))
    # 25: rolling dunes of sand.
    L.append(level(25, "Dune Sea", 12400, "desert", 9, -10, 190,
                   [waves(10, 150, 3, 4, 0.25, "sand", 8)],
                   [(162, 0), (176, 0)],
                   mission("ScoreWithVehicle", 2, "VEHICLE", 7, amount=5000), floor_material="sand",
                   launch_material="sand"))
    # 26: icy steps up to ledges and drops behind them.
    L.append(level(26, "Frozen Steps", 13100, "snow", 10, -10, 165,
                   [stairs(30, 0, 6, 1.5, -1, "snow"), standing(39, 47, 6, "snow"), pit(47, 56, 5),
                    stairs(110, 0, 5, 1.5, -1, "snow"), standing(117.5, 125, 5, "snow"), pit(125, 134, 5)],
                   [(20, 0), (70, 0), (100, 0), (145, 0)],
                   mission("UseKit", 4, "KIT", 4), floor_material="snow", launch_material="snow"))
    # 27: gloves and saws in turn.
    L.append(level(27, "Crossfire", 13850, "night", 9, -10, 165,
                   [prop(2, 32), prop(5, 50), prop(2, 68), prop(7, 90), prop(5, 118), prop(2, 136)],
                   [(40, 0), (80, 0), (106, 0), (150, 0)],
                   mission("Score", 3, "DOLL", 6, amount=6500)))
    # 28: bounce pads on a row of blocks.
    L.append(level(28, "Trampoline Tower", 14600, "meadow", 8, -10, 150,
                   [standing(26, 32, 2), prop(0, 29, 2), standing(46, 52, 4), prop(0, 49, 4),
                    standing(66, 72, 6), prop(0, 69, 6), standing(96, 102, 4), prop(0, 99, 4)],
                   [(80, 0), (115, 0), (135, 0)],
                   mission("DoFlip", 12, "PROP", 6)))
    # 29: drawbridges sliding over pits.
    L.append(level(29, "Drawbridge", 15350, "dusk", 9, -10, 160,
                   [pit(30, 56, 6), mover(37, -0.3, [12, 0], 12, 0.6, 6, "wood"), pit(110, 130, 6),
                    mover(116, -0.3, [8, 0], 10, 0.6, 4, "wood")],
                   [(20, 0), (70, 0), (100, 0), (140, 0)],
                   mission("DriveVehicle", 5, "VEHICLE", 8)))
    # 30: ramps one after the other, every way.
    L.append(level(30, "Rampage", 16100, "desert", 9, -10, 165,
                   [ramp(20, 8, 3), ramp(40, 6, 2, "left"), ramp(58, 8, 3), ramp(80, 6, 2.5, "left"),
                    ramp(100, 8, 3), ramp(124, 6, 2.5, "left")],
                   [(30, 0), (70, 0), (112, 0), (145, 0)],
                   mission("ScoreWithVehicle", 3, "VEHICLE", 9, "COIN", 500, amount=6000), floor_material="sand"))
    # 31: deep icy pits, each with a vent at the bottom.
    L.append(level(31, "Deep Freeze", 16900, "snow", 10, -10, 160,
                   [pit(28, 36, 6), prop(1, 32, -6), pit(56, 64, 6), prop(1, 60, -6), pit(110, 118, 6),
                    prop(1, 114, -6)],
                   [(46, 0), (80, 0), (130, 0)],
                   mission("SetPropAndPlay", 4, "PROP", 7), floor_material="snow", launch_material="snow"))
    # 32: metal junk piled up, barrels among it.
    L.append(level(32, "Junkyard", 17700, "night", 9, -10, 160,
                   [standing(24, 30, 3, "metal"), block(36, 5.5, 4, 1, "metal"), prop(4, 46),
                    standing(56, 64, 2, "metal"), prop(8, 76), standing(90, 94, 4, "metal"),
                    standing(110, 116, 3, "metal"), prop(4, 126)],
                   [(100, 0), (136, 0), (146, 0)],
                   mission("Score", 3, "DOLL", 7, amount=7000), floor_material="stone", launch_material="metal"))
    # 33: from a high mesa over a canyon to the next mesa.
    L.append(level(33, "Canyon Run", 18500, "desert", 16, -10, 170,
                   [pit(-10, 40, 10), standing(40, 56, 6, "sand"), ramp(52, 6, 2, y=6), standing(56, 64, 3, "sand"),
                    wall(150, 3, 2, "sand")],
                   [(80, 0), (110, 0), (136, 0)],
                   mission("Play", 8, "LEVEL", 34, "COIN", 800), floor_material="sand", launch_material="sand",
                   y_bound=(8, 30)))
    # 34: bars stacked up, turning different ways.
    L.append(level(34, "Spin Cycle", 19300, "dusk", 12, -10, 160,
                   [spinner(34, 4, 7, 120), spinner(34, 12, 7, -120), spinner(60, 8, 8, 100),
                    spinner(120, 7, 9, -90)],
                   [(48, 0), (80, 0), (100, 0), (140, 0)],
                   mission("DoFlip", 15, "VEHICLE", 10)))
    # 35: a long glacier slope.
    L.append(level(35, "Glacier Slide", 20150, "snow", 22, -10, 185,
                   [curve([(-10, 22), (0, 18), (12, 13), (26, 8.5), (42, 5), (58, 3), (72, 2.4)], "snow", 0.8),
                    standing(-10, 72, 2, "snow"), ramp(120, 8, 3), pit(140, 150, 4)],
                   [(90, 0), (130, 0), (165, 0)],
                   mission("ScoreWithVehicle", 3, "VEHICLE", 11, amount=7000), floor_material="snow",
                   launch_material="snow", y_bound=(8, 34)))
    # 36: a funfair: pads, a bar and sliders.
    L.append(level(36, "Funhouse", 21000, "meadow", 10, -10, 165,
                   [prop(0, 24), spinner(44, 6, 8, 90), mover(70, 2, [0, 6], 6, 0.6, 3), prop(3, 96),
                    mover(122, 2, [10, 0], 6, 0.6, 3)],
                   [(56, 0), (108, 0), (145, 0)],
                   mission("UseKit", 5, "KIT", 5, "COIN", 600)))
    # 37: saw arms and bars through a long hall.
    L.append(level(37, "Grinder Lane", 21850, "night", 10, -10, 160,
                   [prop(7, 34), spinner(54, 7, 8, -110), prop(7, 74), prop(5, 96), prop(7, 122)],
                   [(44, 0), (86, 0), (108, 0), (140, 0)],
                   mission("Score", 4, "DOLL", 8, amount=8000), floor_material="metal", launch_material="metal"))
    # 38: a bit of everything, end to end.
    L.append(level(38, "The Gauntlet", 22750, "dusk", 12, -10, 180,
                   [ramp(22, 8, 3), pit(34, 42, 4), prop(2, 50), spinner(64, 7, 8, 80), prop(6, 82),
                    mover(104, 3, [12, 0], 6, 0.6, 4), prop(5, 128)],
                   [(58, 0), (94, 0), (144, 0)],
                   mission("DoFlip", 20, "VEHICLE", 12, "VEHICLE", 13)))
    # 39: the highest launch of all.
    L.append(level(39, "Summit", 23650, "snow", 26, -10, 190,
                   [stairs(-10, 26, 6, 2, 3, "snow"), ramp(50, 8, 3), pit(70, 80, 4), tornado(100, 24),
                    wall(126, 3, 2, "snow")],
                   [(60, 0), (90, 0), (140, 0), (162, 0)],
                   mission("Score", 5, "DOLL", 9, "VEHICLE", 14, amount=9000), floor_material="snow",
                   launch_material="snow", y_bound=(8, 38)))
    # 40: the reward for owning every level: bouncing all the way.
    L.append(level(40, "Golden Valley", 50000, "dusk", 14, -10, 180,
                   [prop(0, 24), prop(3, 40), tornado(60, 22), prop(0, 78), spinner(100, 7, 9, 60), prop(0, 124)],
                   [(50, 0), (90, 0), (140, 0), (160, 0)],
                   mission("Play", 10, "VEHICLE", 15, "VEHICLE", 16),
                   hexagons=((0.8, 3), (1.2, 3), (1.7, 2))))
    # 999: the start level, free: a short flat field to learn the launch.
    L.append(level(999, "Training Field", 0, "meadow", 6, -10, 120,
                   [ramp(30, 8, 2)],
                   [(50, 0), (80, 0)],
                   mission("Play", 1, "VEHICLE", 17), hexagons=()))
    return L


# --- writing -------------------------------------------------------------------------------

def compact(value):
    return json.dumps(value, separators=(", ", ": "))


def write(data):
    """One line per field, one per piece: the file reads as a list."""
    lines = ["{"]
    keys = list(data.keys())
    for i, key in enumerate(keys):
        end = "," if i + 1 < len(keys) else ""
        if key == "pieces":
            lines.append('  "pieces": [')
            for j, p in enumerate(data[key]):
                lines.append("    " + compact(p) + ("," if j + 1 < len(data[key]) else ""))
            lines.append("  ]" + end)
        else:
            lines.append("  %s: %s%s" % (json.dumps(key), compact(data[key]), end))
    lines.append("}")
    path = os.path.join(OUT, "level_%02d.json" % data["id"])
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    wanted = {int(a) for a in sys.argv[1:] if a.isdigit()}
    for data in levels():
        if not wanted or data["id"] in wanted:
            write(data)


if __name__ == "__main__":
    main()
