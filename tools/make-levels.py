#!/usr/bin/env python3
"""Writes the shipped levels content/StreamingAssets/Level01.xml ... Level24.xml and their table
content/LEVELS.md from the level descriptions below. Run it again after changing a level.

A level is an ASCII grid, one character per cell, top row first, plus a legend for the characters that
only that level uses. Characters every level shares:

    #  stone block              /  slope rising to the right    \\  slope rising to the left
    P  Pyrok's start            V  Vodrin's start               (the lower of the two cells it fills)
    R  Pyrok's exit gate        B  Vodrin's exit gate           (the lower of the two cells it fills)
    r  Pyrok's diamond          b  Vodrin's diamond
    f  fire (Pyrok's)           w  water (Vodrin's)             p  poison (deadly to both)
    x  box to push              o  physics block (falls when the level starts)
    ^  upward wind, four cells tall per zone
    T  seesaw stand             ~  seesaw plank, four cells wide
    .  empty

Runs of fluid cells in a row become pools of three, two and one cells. A level's own legend maps other
characters to the elements below (lever, plate, door, platform, mirror, lamp, slider, wind turned
sideways); doors and platforms name where their open pose lies relative to the closed one, in cells.
`python3 tools/make-levels.py --check` only validates the descriptions and writes nothing;
`python3 tools/make-levels.py --verify build/apps/confluence/confluence` plays every level's solution in
content/solutions/ headless and says which no longer finish with every diamond.
"""
from dataclasses import dataclass, field
from pathlib import Path
import json
import sys

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "content" / "StreamingAssets"
TABLE = ROOT / "content" / "LEVELS.md"
# The titles the game shows on the level tiles and over a level, by file name (the maps carry none).
TITLES = OUT / "LevelTitles.json"
COLOURS = ("Red", "Green", "Blue", "Yellow")


# ---------------------------------------------------------------------------------------------------
# Elements a legend can name.

@dataclass(frozen=True)
class Element:
    name: str  # the placed name, "<Group>_<Template>"
    size: tuple = (1, 1)  # footprint in cells, width x height
    rot: int = 0
    open: tuple = None  # triggerable blocks: open pose relative to the closed one, cells (right, up)


def Lever(colour):
    return Element(f"Lever_{colour}")


def Plate(colour):
    return Element(f"Pushover_{colour}")


def Door(colour, open):
    return Element(f"Door_{colour}", (1, 3), open=open)


def Platform(colour, open):
    return Element(f"Platform_{colour}", (3, 1), open=open)


def Lamp(facing):
    return Element("Light_LightSourceRight" if facing == "right" else "Light_LightSourceLeft")


def Mirror(shape):
    return Element("Light_MirrorRising" if shape == "/" else "Light_MirrorFalling")


def Slider(colour):
    return Element(f"Slider_{colour}", (13, 1))


def SliderMirror(colour, angle=0):
    return Element(f"SliderMirror_{colour}", rot=angle)


def Wind(towards):
    """A zone four cells long blowing "left" or "right" (a turned upward zone)."""
    return Element("Wind_WindUp", (4, 1), rot=90 if towards == "left" else 270)


SHARED = {
    "#": Element("Blocks_StoneBlock"),
    "/": Element("Blocks_SlopeUpRight"),
    "\\": Element("Blocks_SlopeUpLeft"),
    "P": Element("Start_Pyrok", (1, 2)),
    "V": Element("Start_Vodrin", (1, 2)),
    "R": Element("Gate_Red", (1, 2)),
    "B": Element("Gate_Blue", (1, 2)),
    "r": Element("Diamonds_RedDiamond"),
    "b": Element("Diamonds_BlueDiamond"),
    "x": Element("Movables_Box"),
    "o": Element("Physics Blocks_PhysicsBlock"),
    "^": Element("Wind_WindUp", (1, 4)),
    "T": Element("Seesaws_SeesawStand"),
    "~": Element("Seesaws_Seesaw", (4, 1)),
}
FLUIDS = {"f": "Fluids_FirePool", "w": "Fluids_WaterPool", "p": "Fluids_PoisonPool"}
# Elements that stand on the cell above their own lower cell (the grid marks the lower one).
TALL_MARKED_BELOW = {"P", "V", "R", "B"}


@dataclass
class Level:
    file: str
    title: str
    teaches: str
    grid: list
    legend: dict = field(default_factory=dict)
    dark: bool = False
    par: int = 60  # seconds a good run takes
    shortcuts: str = ""


# ---------------------------------------------------------------------------------------------------
# Turning a description into placed objects.

class LevelError(Exception):
    pass


def cell_centre(level_w, level_h, col, row):
    return -level_w / 2 + col + 0.5, level_h / 2 - row - 0.5


def place(level):
    """The level's objects as (name, x, y, rot), checked for footprints that overlap or leave the map."""
    h = len(level.grid)
    w = len(level.grid[0])
    for i, row in enumerate(level.grid):
        if len(row) != w:
            raise LevelError(f"{level.file}: row {i} is {len(row)} cells wide, the first row {w}")
    legend = dict(SHARED)
    for key, element in level.legend.items():
        if key in SHARED or key in FLUIDS or key == ".":
            raise LevelError(f"{level.file}: the legend redefines the shared cell '{key}'")
        legend[key] = element
    taken = {}
    objects = []

    def claim(cells, what):
        for c, r in cells:
            if not (0 <= c < w and 0 <= r < h):
                raise LevelError(f"{level.file}: {what} at column {c}, row {r} lies outside the map")
            if (c, r) in taken:
                raise LevelError(f"{level.file}: {what} at column {c}, row {r} overlaps {taken[(c, r)]}")
            taken[(c, r)] = what

    def put(name, col0, row0, cols, rows, rot=0):
        # col0/row0: top left cell of the footprint.
        x = -w / 2 + col0 + cols / 2
        y = h / 2 - row0 - rows / 2
        objects.append((name, x, y, rot))
        return x, y

    seen = set()
    for r, row in enumerate(level.grid):
        for c, ch in enumerate(row):
            if ch == "." or (c, r) in seen:
                continue
            if ch in FLUIDS:
                run = 0
                while c + run < w and row[c + run] == ch and (c + run, r) not in seen:
                    run += 1
                start = c
                while run > 0:
                    size = 3 if run >= 3 else run
                    cells = [(start + i, r) for i in range(size)]
                    claim(cells, FLUIDS[ch])
                    seen.update(cells)
                    put(f"{FLUIDS[ch]}{size}", start, r, size, 1)
                    start += size
                    run -= size
                continue
            if ch not in legend:
                raise LevelError(f"{level.file}: the cell '{ch}' at column {c}, row {r} is not in the legend")
            e = legend[ch]
            cols, rows = e.size
            if ch in TALL_MARKED_BELOW:
                cells = [(c, r - 1), (c, r)]
                if r == 0 or row[c] != ch or level.grid[r - 1][c] != ".":
                    raise LevelError(f"{level.file}: {e.name} at column {c}, row {r} needs an empty cell above")
                claim(cells, e.name)
                seen.update(cells)
                put(e.name, c, r - 1, 1, 2, e.rot)
                continue
            cells = [(c + i, r + j) for j in range(rows) for i in range(cols)]
            for cc, rr in cells:
                if not (0 <= cc < w and 0 <= rr < h) or level.grid[rr][cc] != ch or (cc, rr) in seen:
                    raise LevelError(f"{level.file}: {e.name} at column {c}, row {r} needs {cols} x {rows} "
                                     f"cells of '{ch}'")
            claim(cells, e.name)
            seen.update(cells)
            x, y = put(e.name, c, r, cols, rows, e.rot)
            if e.open is not None:
                key = e.name.split("_")[1]
                objects.append((f"Door_{key}_Active", x + e.open[0], y + e.open[1], 0))
    if level.dark:
        objects.append(("Special Blocks_DarkLevelRing", -w / 2 + 0.5, h / 2 - 0.5, 0))
    return w, h, objects


def validate(level, w, h, objects):
    names = [o[0] for o in objects]
    for needed in ("Start_Pyrok", "Start_Vodrin", "Gate_Red", "Gate_Blue"):
        if names.count(needed) != 1:
            raise LevelError(f"{level.file}: needs exactly one {needed}, has {names.count(needed)}")
    if not (25 <= w <= 60 and 14 <= h <= 30):
        raise LevelError(f"{level.file}: {w} x {h} cells is outside 25 x 14 .. 60 x 30")
    blocks = [n for n in names if n.startswith(("Door_", "Platform_")) and not n.endswith("_Active")]
    for colour in COLOURS:
        keyed = [n for n in blocks if n.split("_")[1] == colour]
        if len(keyed) > 1:
            raise LevelError(f"{level.file}: {keyed} share the link key {colour}; a level has one block per key")
    if "Diamonds_RedDiamond" not in names or "Diamonds_BlueDiamond" not in names:
        raise LevelError(f"{level.file}: needs diamonds for both characters")
    for n in names:
        if n.startswith(("Lever_", "Pushover_")) and not any(b.split("_")[1] == n.split("_")[1] for b in blocks):
            raise LevelError(f"{level.file}: {n} drives no block")


def number(v):
    return str(int(v)) if float(v).is_integer() else repr(float(v))


def xml(level, w, h, objects):
    name = Path(level.file).stem
    lines = ['\ufeff<?xml version="1.0" encoding="utf-8"?>', "<Map>", "  <MapInfo>",
             f"    <MapName>{name}</MapName>", "    <Size>", f"      <Width>{w}</Width>",
             f"      <Height>{h}</Height>", "    </Size>", "  </MapInfo>", "  <GameObjects>"]
    for n, x, y, rot in objects:
        lines += ["    <Prefab>", f"      <Name>{n}</Name>", "      <Pos>", f"        <X>{number(x)}</X>",
                  f"        <Y>{number(y)}</Y>", "        <Z>0</Z>", "      </Pos>", "      <Rot>", "        <X>0</X>",
                  "        <Y>0</Y>", f"        <Z>{rot % 360}</Z>", "      </Rot>", "    </Prefab>"]
    lines += ["  </GameObjects>", "</Map>"]
    return "\n".join(lines) + "\n"


def titles(levels):
    return json.dumps({level.file: level.title for level in levels}, indent=2, ensure_ascii=False) + "\n"


def table(levels, counts):
    out = ["# The shipped levels", "",
           "Written by `python3 tools/make-levels.py` from the descriptions in that script; edit them there. The",
           "files are content/StreamingAssets/LevelNN.xml (ids and labels 01..24 in list order), copied into the",
           "map directory at the first start of each version. Par is the time of a good run in seconds; the",
           "solutions that finish each level with every diamond are in content/solutions/.", "",
           "| File | Title | What it teaches or combines | Diamonds (Pyrok / Vodrin) | Par (s) | Dark |",
           "|---|---|---|---|---|---|"]
    for level in levels:
        red, blue = counts[level.file]
        out.append(f"| {level.file} | {level.title} | {level.teaches} | {red} / {blue} | {level.par} | "
                   f"{'yes' if level.dark else ''} |")
    out += ["", "## Shortcuts looked for", "",
            "What each level was tried against when it was played and broken on purpose, and how it holds.", ""]
    for level in levels:
        out.append(f"- **{level.file}** ({level.title}): {level.shortcuts}")
    out += ["", "## Rules the levels keep", ""] + [f"- {rule}" for rule in DESIGN_RULES]
    return "\n".join(out) + "\n"


# What the levels are built to, from the character's figures and from playing them headless.
DESIGN_RULES = [
    "A character is 1.3 cells tall and 0.66 wide; passages are at least 2 cells tall, doors fill 3.",
    "A full jump lifts the feet 5.6 cells and carries about 5 cells at a run: ledges are at most 4 up (5 is "
    "possible but tight), 6 when one character stands on the other (who adds 1.3), gaps at most 4 wide.",
    "The partner lift is refused: a jump takes off only from ground, and the other character is ground only "
    "while it stands on ground itself. A character made in mid-air by a switch is in the air until it lands. "
    "Measured (the feet above the floor, played headless): a jump from the head of a partner at rest reaches "
    "7.0 cells; riding on the head of a partner that jumps, switching to the rider and jumping, at the best "
    "moment 7.24 (a switch made in the first step of the partner's jump; later switches 7.0 to 7.2); a jump "
    "pressed just before landing on the partner's head, kept for the landing, 7.18; stepping off the "
    "partner's head and jumping within the grace after leaving a ledge, 7.0 pressed as the step off starts down to 6.74 "
    "pressed ten frames later, never more than from the head itself; two switches in mid-jump and a jump again, "
    "5.69, the plain jump and no second one. (Before the rule the ride reached 8.6, and two switches in "
    "mid-jump gave a fresh jump from the air, as high as the ceiling.) So a ledge up to 6 up is for the "
    "pair, and 8 and more is out of reach of any jump, with or without the partner.",
    "A mirror turned more than 60 degrees from flat is no ground: a character on its end cannot jump from it.",
    "A 2-cell ceiling over a 3-cell pool leaves 0.7 of head room: only the pool's owner gets across. A jump "
    "held against a ceiling ends after 0.12 s (held on, it once carried Vodrin at a run along the ceiling "
    "over two of Level04's fire pools); running and holding the jump, pressed at any of 40 frames before "
    "the pool, he now falls in, at best 0.4 short of its far edge.",
    "A gust of one zone lifts a character about 6 cells, two stacked zones about 10; steer off at the top.",
    "Doors open upwards into a shaft inside a 3-thick wall; one that sinks into the floor stays a step "
    "for about 2.5 s (blocks glide ever slower towards their pose), and so does a lift below a floor.",
    "A lever on the path is thrown back by whoever walks through it from its left: levers sit at the left "
    "end of shelves, on a stair top or at a dead end.",
    "Two plates of one key: either one stepping off closes the block, even with the other still pressed.",
    "Boxes fall as heavily as the characters; stones fall slowly (the world's gravity). Both jam in 1-cell "
    "slots: they drop into gaps at least 2 cells wide, against a wall that stops them, onto a plate the wall "
    "keeps them on.",
    "The idle character can be pushed, collects its diamonds when pushed into them and blocks the other.",
]


# ---------------------------------------------------------------------------------------------------
# The levels. Each character stands 1.3 cells tall and 0.66 wide; a full jump lifts it 5.6 cells and
# carries it about 5 cells at a run, so ledges here are at most 4 cells up (6 when one character stands
# on the other), gaps at most 4 cells wide, and passages at least 2 cells tall.

LEVELS = [
    Level(
        "Level01.xml", "First Steps",
        "running and jumping: one and two cell steps, a pit to climb out of, a four cell wall; both gates",
        [
            "##################################",
            "#................................#",
            "#................................#",
            "#................................#",
            "#................................#",
            "#................................#",
            "#........................r.b.....#",
            "#.......................#####....#",
            "#................................#",
            "#................................#",
            "#................................#",
            "#...................##...........#",
            "#...................##...........#",
            "#..........##...######...........#",
            "#.V.P....####r.b######..rb....B.R#",
            "##################################",
        ],
        par=25,
        shortcuts="the shelf from the floor (8 cells up, and 7.0 standing on the other character: too high; it is reached from the tall block only); the pit (2 deep, climbable, so no dead end).",
    ),
    Level(
        "Level02.xml", "Fire and Water",
        "fluids of each type: Pyrok wades through fire and Vodrin through water, each jumps the other's pool",
        [
            "####################################",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#.............................r.b..#",
            "#............................####..#",
            "#..................................#",
            "#..................................#",
            "#.V.P..r.....b......r..b.........BR#",
            "#######ff####ww#####fffwww##########",
            "####################################",
        ],
        par=20,
        shortcuts="jumping the other's pool is the lesson and works (2 and 3 cells, open above); Vodrin's jump over the wide fire lands in his own water; the shelf stands over dry floor, so a missed jump lands safely.",
    ),
    Level(
        "Level03.xml", "Poison Valley",
        "poison, deadly to both, jumped at two and three cells; walking up and down 45 degree slopes",
        [
            "######################################",
            "#....................................#",
            "#....................................#",
            "#....................................#",
            "#....................................#",
            "#....................................#",
            "#....................................#",
            "#....................................#",
            "#............rb......................#",
            "#...........####.....................#",
            "#....................................#",
            "#....................................#",
            "#....................................#",
            "#........./######\\.........rb........#",
            "#......../########\\......./##\\.......#",
            "#.V.P.../##########\\...../####\\...B.R#",
            "######pp#############ppp########pp####",
            "######################################",
        ],
        par=20,
        shortcuts="the poison jumped at a run and from a standstill (both clear it); the shelf only from the hilltop, and a miss lands on the hill.",
    ),
    Level(
        "Level04.xml", "Separate Ways",
        "switching characters and the coloured gates: each character takes the lane its own fluid lets it through",
        [
            "########################################",
            "#.............................##########",
            "#.............................##########",
            "#.............................##########",
            "#.............................##########",
            "#.............................##########",
            "#.............................##########",
            "#.............................##########",
            "#.............................##########",
            "#.............................##########",
            "#.................r...b.......##########",
            "#.......################################",
            "#......................................#",
            "#..............b.........b......b.....B#",
            "#......#######www#######www#############",
            "#......#################################",
            "#......................................#",
            "#.V.P........r.......r.......r........R#",
            "############fff#####fff#####fff#########",
            "########################################",
        ],
        {},
        par=35,
        shortcuts="each lane's pools are 3 cells under a 2-cell ceiling: the wrong character cannot jump them (0.7 of head room) and dies if it walks in; the roof over the upper lane is walled off before the gates.",
    ),
    Level(
        "Level05.xml", "Lever and Door",
        "levers and doors: a lever beside the door it opens, thrown by walking into it from the right",
        [
            "####################################",
            "#...............###........###.....#",
            "#...............###........###.....#",
            "#...............###........###.....#",
            "#...............###........###.....#",
            "#...............###........###.....#",
            "#.r.b...........###........###.....#",
            "#.###...........###........###.....#",
            "#...............#.#........#.#.....#",
            "#...............#.#2.rb....#.#.....#",
            "#.......1.rb....#.#####....#.#.....#",
            "#.......####.....D..........E......#",
            "#................D..........E......#",
            "#.V.P............D..........E...B.R#",
            "####################################",
            "####################################",
        ],
        {'1': Lever('Red'), 'D': Door('Red', open=(0, 3)), '2': Lever('Green'), 'E': Door('Green', open=(0, 3))},
        par=35,
        shortcuts="jumping the doors (they fill a 3-cell passage under a wall to the ceiling); throwing a lever back: both sit at the left end of shelves off the path, so walking on never throws them back.",
    ),
    Level(
        "Level06.xml", "Plates",
        "pressure plates: one character holds a door open for the other, who opens the second door back",
        [
            "######################################",
            "#................###.................#",
            "#................###.................#",
            "#................###.................#",
            "#................#.#.................#",
            "#................#.#....r.b..........#",
            "#................#.#....###..........#",
            "#.................G..................#",
            "#.................G..................#",
            "#.............rb..G..................#",
            "#............###########.............#",
            "#.................D..................#",
            "#.................D..................#",
            "#.V.P...1.........D.......2...rb..B.R#",
            "##################.###################",
            "##################.###################",
            "##################.###################",
            "######################################",
        ],
        {'1': Plate('Red'), 'D': Door('Red', open=(0, -3)), '2': Plate('Green'), 'G': Door('Green', open=(0, 3))},
        par=25,
        shortcuts="each plate is 10 cells from its door: stepping off and running closes the door before it is reached; the high passage is only reached from the ledge; pushing the idle partner onto a plate works and still needs both.",
    ),
    Level(
        "Level07.xml", "Going Up",
        "platforms: a plate holds a lift up while it carries the other character; a lever up on the plateau sends the second lift up for the one left below",
        [
            "####################################",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..................................#",
            "#..r...................1.r.b...B..R#",
            "#....##############...##############",
            "#.....................##############",
            "#.....................##############",
            "#.....................##############",
            "#.....................##############",
            "#.....................##############",
            "#.....................##############",
            "#.yyy...2.P.V.b....ggg##############",
            "####################################",
            "####################################",
        ],
        {'1': Lever('Green'), 'g': Platform('Green', open=(0, 7)), '2': Plate('Yellow'), 'y': Platform('Yellow', open=(0, 7))},
        par=40,
        shortcuts="the plateau and the high ledge are 8 up (7.0 standing on the partner, 7.24 riding a jumping partner; Pyrok jumping again after two switches in mid-jump went straight up the wall: a switch no longer gives a jump from the air); the yellow lift rises only while someone stands on its plate and the green lift's lever is up on the plateau, so the first one up needs the other on the plate and the last one up needs the first at the lever (with the lever beside the green lift on the floor, both rode its first trip together: moved); the lever sits on the path, so whoever walks on through it from its left sends the green lift back down, which no longer matters once both are up.",
    ),
    Level(
        "Level08.xml", "Crates",
        "boxes: one pushed off a ledge holds a plate down for good, another is a step up a wall",
        [
            "########################################",
            "#...................###................#",
            "#...................###................#",
            "#...................###................#",
            "#...................###................#",
            "#...................###................#",
            "#...................###................#",
            "#...................###.........rb.B..R#",
            "#................#..#.#........#########",
            "#................#..#.#........#########",
            "#........r..x.b..#..#.#........#########",
            "#.......#######..#...D.........#########",
            "#................#...D.........#########",
            "#.V.P...........1#...D...x.rb..#########",
            "########################################",
            "########################################",
        ],
        {'1': Plate('Red'), 'D': Door('Red', open=(0, 3))},
        par=25,
        shortcuts="the door reaches the ceiling; the box must fall into the 2-cell gap against the tall block (a 1-cell gap jammed it: widened); the 6-cell wall needs the second box or the partner as a step.",
    ),
    Level(
        "Level09.xml", "Open for Each Other",
        "doors one character opens for the other, behind fluids only the opener can cross",
        [
            "########################################",
            "#.......................################",
            "#.......................################",
            "#.......................################",
            "#.......................################",
            "#.......................################",
            "#.......................################",
            "#.......................################",
            "#.......................################",
            "#.......................##.#############",
            "#.............r.b.......##.#############",
            "#.......##################.#############",
            "#.......######....######..G............#",
            "#.........................G............#",
            "#..........b.........b....G.....2..b..B#",
            "#......###www#######www#################",
            "#......#################################",
            "###....#######...######.......D........#",
            "#.............................D........#",
            "#.V.P.....r.........r....1....D...r...R#",
            "#########fff#######fff########.#########",
            "##############################.#########",
            "##############################.#########",
            "########################################",
        ],
        {'1': Lever('Green'), 'G': Door('Green', open=(0, 3)), '2': Plate('Red'), 'D': Door('Red', open=(0, -3))},
        par=40,
        shortcuts="wrong lanes are closed by 3-cell pools under 2-cell ceilings; the roof is walled off before the gates; the red door opens downwards and takes about 2.5 s to sink flush, so Pyrok waits before walking over it.",
    ),
    Level(
        "Level10.xml", "Updraft",
        "wind: a gust lifts a character four cells and more; two zones stacked lift it eight",
        [
            "####################################",
            "#..................................#",
            "#..................................#",
            "#...........................r.b....#",
            "#..........................^###....#",
            "#..........................^.......#",
            "#..........................^.......#",
            "#.................rb.......^....B.R#",
            "#..............^######...###########",
            "#..............^######.............#",
            "#..............^######.............#",
            "#..............^######.............#",
            "#..............^######.............#",
            "#..............^######.............#",
            "#..............^######.............#",
            "#..........rb..^######.............#",
            "#.......^#######...................#",
            "#.......^..........................#",
            "#.......^..........................#",
            "#.V.P...^...........r.......b......#",
            "####################################",
            "####################################",
        ],
        {},
        par=35,
        shortcuts="the first ledge (4 up) can be jumped without the gust; the blocks and the plateau (12 up) only by the double gust; falling into the gap puts a character back on the floor, not in a dead end.",
    ),
    Level(
        "Level11.xml", "Wind and Water",
        "wind, a plate, a lever and a lift: Vodrin holds the way to the wind open, Pyrok sends the lift up for him",
        [
            "########################################",
            "#......................................#",
            "#......................................#",
            "#.........2rb..........................#",
            "#.........####.........................#",
            "#......................................#",
            "#......................................#",
            "#........r.b.......................B..R#",
            "##^###########################...#######",
            "#.^.###......#####.....................#",
            "#.^.###......#####.....................#",
            "#.^.###......#####.....................#",
            "#.^.###......#####.....................#",
            "#.^.###......#####.....................#",
            "#.^.#.#......#####.....................#",
            "#.^.#.#......#####.....................#",
            "#.^.#.#......#####.........b...........#",
            "#.^..D.......#####........###..........#",
            "#.^r.D.................................#",
            "#.^..D.rP.V.b..b....1...b.....ggg......#",
            "##############www#######################",
            "########################################",
        ],
        {'1': Plate('Red'), 'D': Door('Red', open=(0, 3)), '2': Lever('Green'), 'g': Platform('Green', open=(0, 11))},
        par=35,
        shortcuts="the wind room only through the red door; the lift's lever sits on a side shelf (on the upper floor Vodrin walked back through it, threw it back and fell into the lift's hole: moved); the lift settles slowly, so it is left with a hop.",
    ),
    Level(
        "Level12.xml", "Mirror Step",
        "a slider and its mirror: pushing the handle turns the mirror flat into a step; the lamp's beam shows its angle",
        [
            "########################################",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#L.....................M...............#",
            "#......................................#",
            "#......................................#",
            "#.................rb......rb.......B..R#",
            "#................####...################",
            "#.......................################",
            "#.......................################",
            "#.......................################",
            "#......................m################",
            "#.......................################",
            "#.......................################",
            "#.V.P.rb.sssssssssssss..################",
            "########################################",
            "########################################",
        ],
        {'s': Slider('Red'), 'm': SliderMirror('Red', 90), 'L': Lamp('right'), 'M': Mirror('\\')},
        par=25,
        shortcuts="the plateau is 8 up: no jump or boost reaches it; the shelf was 6 up, so a character standing on the other reached it and went on to the plateau without the mirror: raised level with the plateau, 4.4 above the flat mirror; the top of the upright mirror (4.2 up, reached over the handle from the rail or from the shelf) held a character and was a step to the plateau as good as the flat mirror: a mirror standing on its end is no longer ground to jump from; pushing the handle past 4 cells tilts the mirror steeply enough to slide off (push it back).",
    ),
    Level(
        "Level13.xml", "Rising Floor",
        "a box Vodrin alone can reach, past water, raises the floor over the poison for both; a lever Pyrok alone can reach, past fire, opens the door for both; a seesaw to tip",
        [
            "############################################",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...........###........#",
            "#............########...###########........#",
            "#............########...........#.#........#",
            "#............########.......r2..#.#........#",
            "#............########.###fff#####.#.r..b...#",
            "#########....########....###.....Y.........#",
            "#................................Y..~~~~...#",
            "#1.xb....V.Pr......b...rb........Y...T..B.R#",
            "#####www#######ppp##########################",
            "###############ggg##########################",
            "############################################",
        ],
        {'1': Plate('Green'), 'g': Platform('Green', open=(0, 1)), '2': Lever('Yellow'), 'Y': Door('Yellow', open=(0, 3))},
        par=35,
        shortcuts="the poison under a 2-cell ceiling cannot be jumped; the box and its plate lie past water under a 2-cell ceiling, and the lever past fire under one (0.7 of head room: only the fluid's owner gets across), so each character opens one way for both; the lever sits before the ledge's dead end, thrown walking back into it; the yellow door reaches the ceiling; the box pushed against the left wall stays on the plate; the seesaw only guards two diamonds.",
    ),
    Level(
        "Level14.xml", "Falling Stones",
        "physics blocks: a stone that falls when the level starts presses the red plate; the two lift each other to a high shelf; a box pushed off a ledge presses the green plate",
        [
            "################################################",
            "#...................###...............###......#",
            "#...................###...............###......#",
            "#...................###...............###......#",
            "#...................###......b........###......#",
            "#...................###.....###.......###......#",
            "#...................###...............###......#",
            "#...................###..r............###......#",
            "#...................###.###........rb.###......#",
            "#.....rb............#.#............#..###......#",
            "#.....###...........#.#............#..#.#......#",
            "#...................#.#.....r.bx...#..#.#......#",
            "#.........rb.........D.....######..#..#.#......#",
            "#....................D.............#...G.......#",
            "#..................o.D.............#...G.......#",
            "#.V.P..............1###..rb.......2#...G....B.R#",
            "##########pp####################################",
            "################################################",
        ],
        {'1': Plate('Red'), 'D': Door('Red', open=(0, 3)), '2': Plate('Green'), 'G': Door('Green', open=(0, 3))},
        par=45,
        shortcuts="the shelf in the first room (6 up) needs one character on the other's head; the box is caught by the tall block and drops onto the plate (stones pushed off a ledge into a 1-cell slot jammed and stones used as a bridge tumbled away: replaced); the tall block needs the ledge.",
    ),
    Level(
        "Level15.xml", "Lights Out",
        "a dark level: each character finds the lever only it can reach, Vodrin's past water, Pyrok's past fire, and each opens a door for both",
        [
            "########################################",
            "#.......................#.#............#",
            "#.......................#.#............#",
            "#.......................#.#............#",
            "#........................G.............#",
            "#........................G.............#",
            "#.........r..............G....b....B..R#",
            "#.....##########pp######################",
            "#.....##################################",
            "#.b................###.................#",
            "####................D..................#",
            "#...................D..................#",
            "#...........r.b.....D.....rb...........#",
            "#....###############.#############.....#",
            "#......................................#",
            "#..................................#####",
            "######........................##########",
            "#..................................#####",
            "#2....V.Pb....r..........rb...1....#####",
            "###www###ww###ff###############fff######",
            "########################################",
        ],
        {'1': Lever('Red'), 'D': Door('Red', open=(0, -3)), '2': Lever('Green'), 'G': Door('Green', open=(0, 3))},
        dark=True,
        par=55,
        shortcuts="the green lever lies past water and the red one past fire, each in a dead end under a 2-cell ceiling (0.7 of head room: only the fluid's owner gets across), so neither character can throw both; each lever sits at its dead end's left end, thrown walking left into it and never walked through from its left on the way out; the fire nook's roof is the step up to the stair; standing on the partner reaches the middle floor's left part but not past the red door; the upper floor was moved back a cell so the jump to the corner ledge does not hit its edge.",
    ),
    Level(
        "Level16.xml", "Heavy Help",
        "a box on a plate, wind and two doors: one holds the low door, the other rides the wind and drops a box that opens the high one",
        [
            "########################################",
            "#.............###......................#",
            "#.............###......................#",
            "#.............###......................#",
            "#.............###......................#",
            "#.............#.#......................#",
            "#.............#.#.....r.b..............#",
            "#.............#.#.....###..............#",
            "#..............G.......................#",
            "#..............G................#......#",
            "#...........rb.G...x...r.b......#......#",
            "#...........##################.^#......#",
            "#.............###..............^#......#",
            "#.............#.#..............^#......#",
            "#........r.b..#.#..............^#......#",
            "#........###..#.#..............^#......#",
            "#........###...D...............^#......#",
            "#........###...D...............^.......#",
            "#.V.P...1###...D......rb.......^..B...R#",
            "##############################..########",
            "##############################.2########",
            "########################################",
        ],
        {'1': Plate('Red'), 'D': Door('Red', open=(0, 3)), '2': Plate('Green'), 'G': Door('Green', open=(0, 3))},
        par=50,
        shortcuts="the plate is 9 cells from the low door; the box must end in the 2-deep pit under the gust (in a 1-cell slot it jammed, and two plates of one key let a character's step-off close the door: one plate); the high door's passage only from the corner ledge.",
    ),
    Level(
        "Level17.xml", "Mirror in the Dark",
        "a dark level: the slider turns the mirror into a step, and the lamp's beam shows where it stands; fluids before it, a gust after",
        [
            "########################################",
            "#......................................#",
            "#................................rb....#",
            "#..............................^###....#",
            "#L.........................M...^.......#",
            "#..............................^.......#",
            "#..............................^.......#",
            "#.....................rb.....rb....B..R#",
            "#....................####...############",
            "#...........................############",
            "#...........................############",
            "#...........................############",
            "#..........................m############",
            "#...........................############",
            "#...........................############",
            "#.V.P.b...r..sssssssssssss..############",
            "######ww##ff############################",
            "########################################",
            "########################################",
        ],
        {'s': Slider('Red'), 'm': SliderMirror('Red', 90), 'L': Lamp('right'), 'M': Mirror('\\')},
        dark=True,
        par=30,
        shortcuts="as Level12: the plateau is 8 up and out of reach without the flat mirror; the shelf was 6 up, three cells from the plateau, so Vodrin climbed from Pyrok's head to the shelf and on to the plateau with the mirror still upright: raised level with the plateau; the last shelf only by the gust; fluids before the slider are jumped or waded by their owners.",
    ),
    Level(
        "Level18.xml", "Ferry",
        "a box raises half the floor over the poison, Vodrin wades round to the plate that raises the other half for Pyrok; beyond, Pyrok wades through fire to the lever that opens the last door for both",
        [
            "############################################",
            "#...........##########................###..#",
            "#...........##########................###..#",
            "#...........##########................###..#",
            "#...........##########................###..#",
            "#...........##########................###..#",
            "#...........##########................###..#",
            "#...........##########................###..#",
            "#...........##########................###..#",
            "#...........##########................###..#",
            "#................................########..#",
            "#.........b.....b......b..............#.#..#",
            "#........######www#######.........r.3.#.#..#",
            "#...........##########.........##fff###.#..#",
            "#...........##########.......b...###...D...#",
            "#......##..............................D...#",
            "#1.xV.P##......r..r.......2....rb......D.BR#",
            "##############pppppp########################",
            "##############gggyyy########################",
            "############################################",
        ],
        {'1': Plate('Green'), 'g': Platform('Green', open=(0, 1)), '2': Plate('Yellow'), 'y': Platform('Yellow', open=(0, 1)), '3': Lever('Red'), 'D': Door('Red', open=(0, 3))},
        par=35,
        shortcuts="the far half of the floor rises only with someone on the yellow plate, which Pyrok cannot reach (the water tunnel); the near half only with the box on the green plate; the step was moved so that it does not block the low passage; the red lever lies past fire under a 2-cell ceiling, where only Pyrok goes, and the red door before the gates reaches the ceiling, so Vodrin needs Pyrok across as much as Pyrok needs him.",
    ),
    Level(
        "Level19.xml", "Relay",
        "three hand-overs: Pyrok's lever opens Vodrin's door, Vodrin's plate opens Pyrok's, Pyrok's box opens Vodrin's way out",
        [
            "############################################",
            "#.......................####################",
            "#.......................####################",
            "#.......................####################",
            "#.......................####################",
            "#.......................####################",
            "#.......................####################",
            "#.......................####################",
            "#.......................####################",
            "#.......................##.##########.######",
            "#.............r.b.......##.##########.######",
            "#.......##################.##########.######",
            "#.......######....######..G..........Y.....#",
            "#.........................G..........Y.....#",
            "#..........b.........b....G...2..b...Y...B.#",
            "#......###www#######www#####################",
            "#......#####################################",
            "#......#######...#######...................#",
            "###....#######...#######.......D...........#",
            "#..............................D...........#",
            "#.V.P.....r.........r......1...D.r.R..x...3#",
            "#########fff#######fff#########.############",
            "###############################.############",
            "###############################.############",
            "############################################",
            "############################################",
        ],
        {'1': Lever('Green'), 'G': Door('Green', open=(0, 3)), '2': Plate('Red'), 'D': Door('Red', open=(0, -3)), '3': Plate('Yellow'), 'Y': Door('Yellow', open=(0, 3))},
        par=40,
        shortcuts="as Level09 for the lanes; Vodrin's way out (the yellow door) opens only with the box at the far wall, which only Pyrok can reach.",
    ),
    Level(
        "Level20.xml", "Night Watch",
        "a dark level: each keeps watch on a plate for the other: Vodrin's below sends Pyrok up on the yellow lift, Pyrok's above brings Vodrin up on the green one",
        [
            "########################################",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#..............r....2....r......rb.R.B.#",
            "#.......##...###############...#########",
            "#......................................#",
            "#......................................#",
            "#....r..........b......................#",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "#.P.V.b1..yyy..........b....ggg........#",
            "###############fff####www###############",
            "########################################",
        ],
        {'1': Plate('Yellow'), 'y': Platform('Yellow', open=(0, 7)), '2': Plate('Green'), 'g': Platform('Green', open=(0, 7))},
        dark=True,
        par=40,
        shortcuts="the middle floor is 8 above the ground (7.0 standing on the partner, 7.24 riding a jumping partner): only the lifts reach it, and each rises only while someone stands on its plate, the yellow one's on the ground and the green one's up on the middle floor, so the one who goes up first must bring the other; the green lift rises the moment its plate is pressed, so its rider boards first.",
    ),
    Level(
        "Level21.xml", "Four Keys",
        "all four colours: a lever door, a lift held by a plate, a box on a plate, a lever that raises the floor over poison",
        [
            "##############################################",
            "#...........###...............###....#####...#",
            "#...........###...............###....#####...#",
            "#...........###...............###....#####...#",
            "#...........###...............###....#####...#",
            "#...........###...............###....#####...#",
            "#...........###...............###....#####...#",
            "#...........###...............###....#####...#",
            "#...........###...............###....#####...#",
            "#...........###.......rr.x....###....#####...#",
            "#...........###......#######..###....#####...#",
            "#...........###...............#.#....#####...#",
            "#...........#.#...............#.#....#####...#",
            "#.....1rb...#.#...............#.#.4rb#####...#",
            "#.....####..#.#................E..########...#",
            "#............D.................E.....#####...#",
            "#............D.................E.............#",
            "#.V.P........D..2.ggg........3###......r.b.BR#",
            "######################################ppp#####",
            "######################################yyy#####",
            "##############################################",
        ],
        {'1': Lever('Red'), 'D': Door('Red', open=(0, 3)), '2': Plate('Green'), 'g': Platform('Green', open=(0, 7)), '3': Plate('Blue'), 'E': Door('Blue', open=(0, 3)), '4': Lever('Yellow'), 'y': Platform('Yellow', open=(0, 1))},
        par=45,
        shortcuts="the blue door's passage floor is raised a cell, so the box cannot be pushed off its plate into the passage; the lift needs the plate held; the yellow lever is thrown by landing on the shelf from above, off the path.",
    ),
    Level(
        "Level22.xml", "Lift and Floor",
        "a lever lift takes Pyrok over the rock and its fire; his plate beyond raises the floor over the poison for Vodrin",
        [
            "##########################################",
            "#........................................#",
            "#........................................#",
            "#........................................#",
            "#..............r..r......................#",
            "#...........#fffffffff...................#",
            "#...........##########...................#",
            "#...........##########...................#",
            "#...........##########...................#",
            "#...........##########...................#",
            "#...........##########.........rb....B..R#",
            "#...........##########.......#############",
            "#...........##########.......#############",
            "#...........##########.......#############",
            "#...........##########.......#############",
            "#...........##########....################",
            "#...........##########....################",
            "#.........................################",
            "#.V.P..yyy.1.b......b..2..################",
            "###############ppp########################",
            "###############ggg########################",
            "##########################################",
        ],
        {'1': Lever('Yellow'), 'y': Platform('Yellow', open=(0, 13)), '2': Plate('Green'), 'g': Platform('Green', open=(0, 1))},
        par=35,
        shortcuts="the rock reaches the ceiling; the lift is sent up only by walking into the lever from its right; Vodrin walking through the lever afterwards sends it down again, which no longer matters; Vodrin riding the lift up with Pyrok (or throwing the lever himself on his way back from his diamond) meets nine cells of fire on the rock, too wide to jump, so the plate and the risen floor are his only way.",
    ),
    Level(
        "Level23.xml", "Blackout",
        "a dark level: Pyrok on the plate slides a stepping stone out over the poison for Vodrin; Vodrin's lever beyond opens the door of the high passage, where only Pyrok can wade through the fire",
        [
            "########################################",
            "#...############################.......#",
            "#...############################.......#",
            "#...############################.......#",
            "#...############################.......#",
            "#...############################.......#",
            "#...####################.#######.......#",
            "#...####################.#######.......#",
            "#...####################.#######.......#",
            "#...####################D#######.......#",
            "#.......................D..............#",
            "#.......r..........r....D..............#",
            "#...######################fff###.......#",
            "#.........................###..........#",
            "#..............b...b...................#",
            "#.P.V.r1.yyy..........b..r....b...R.B2.#",
            "############ppppppp#####################",
            "########################################",
        ],
        {'1': Plate('Yellow'), 'y': Platform('Yellow', open=(5, 0)), '2': Lever('Red'), 'D': Door('Red', open=(0, 3))},
        dark=True,
        par=30,
        shortcuts="the pit is 7 cells of poison under a 3-cell ceiling: no jump crosses it, and the stepping stone stands in its middle only while someone stands on the plate (a stone sliding sideways carries no one: it is stepped onto where it stops), so the one who crosses needs the other; the high passage has fire under a 2-cell ceiling (only Pyrok gets across) and a red door that reaches its roof, opened by the lever on the far bank (at its right end: walked into from the right, never walked through from its left on the way); so Vodrin crosses by the stone and Pyrok takes the passage, each only with the other's help.",
    ),
    Level(
        "Level24.xml", "Confluence",
        "everything together: the two lanes with their lever and plate, the slider's mirror step up the plateau, a box for the last door",
        [
            "##########################################################",
            "#......####################.........................###..#",
            "#......####################.........................###..#",
            "#......####################.........................###..#",
            "#......####################L..............M.........###..#",
            "#......####################.........................###..#",
            "#......####################.........................###..#",
            "#......####################.........................###..#",
            "#......####################.........................###..#",
            "#......####################.........................###..#",
            "#......####################.........................#.#..#",
            "#......####################.........................#.#..#",
            "#......#########.##########.......................#.#.#..#",
            "#......#########.##########.......................#..Y...#",
            "#......#########.##########.......................#..Y...#",
            "#.......######..G...........................rbx...#..Y.BR#",
            "#...............G..........................#####..########",
            "#.........b.....G..b..2....................#####.3########",
            "#......##www###############................###############",
            "#......####################........rb......###############",
            "#......#######....................####....m###############",
            "###....#######..........D..................###############",
            "#.......................D..................###############",
            "#.V.P.....r.......1..r..D...sssssssssssss..###############",
            "#########fff############.#################################",
            "########################.#################################",
            "########################.#################################",
            "##########################################################",
        ],
        {'1': Lever('Green'), 'G': Door('Green', open=(0, 3)), '2': Plate('Red'), 'D': Door('Red', open=(0, -3)), 's': Slider('Red'), 'm': SliderMirror('Red', 90), 'L': Lamp('right'), 'M': Mirror('\\'), '3': Plate('Yellow'), 'Y': Door('Yellow', open=(0, 3))},
        par=45,
        shortcuts="the lanes as in Level09; the plateau 8 up needs the flat mirror; the box must fall into the pit against the high block; the high block is 6 above the pit floor, so a character who falls into the pit climbs out to the plateau's left, not over the block.",
    ),
]


def verify(game):
    """Plays every level's solution in content/solutions/ headless with `game` (the confluence program)."""
    import json
    import subprocess
    failures = 0
    for level in LEVELS:
        name = Path(level.file).stem
        script = ROOT / "content" / "solutions" / f"{name}.txt"
        if not script.is_file():
            print(f"{name}: no solution")
            failures += 1
            continue
        run = subprocess.run([game, "--headless", "--level", str(OUT / level.file), "--replay", str(script), "--json"],
                             capture_output=True, text=True)
        try:
            result = json.loads(run.stdout)
        except json.JSONDecodeError:
            print(f"{name}: the game gave no result ({run.stderr.strip()})")
            failures += 1
            continue
        taken = sum(result["diamonds"].values())
        ok = result["outcome"] == "finished" and taken == result["diamonds_total"]
        failures += not ok
        detail = (result.get("failure") or {}).get("message", "")
        print(f"{name}: {'ok' if ok else 'FAILS'} ({result['outcome']}, {taken}/{result['diamonds_total']} diamonds, "
              f"{result['seconds']:.1f} s){' ' + detail if detail else ''}")
    return 1 if failures else 0


def main():
    if sys.argv[1:2] == ["--verify"]:
        if len(sys.argv) != 3:
            print("usage: make-levels.py --verify PATH/TO/confluence", file=sys.stderr)
            return 2
        return verify(sys.argv[2])
    check_only = "--check" in sys.argv[1:]
    counts = {}
    built = []
    try:
        for level in LEVELS:
            w, h, objects = place(level)
            validate(level, w, h, objects)
            names = [o[0] for o in objects]
            counts[level.file] = (names.count("Diamonds_RedDiamond"), names.count("Diamonds_BlueDiamond"))
            built.append((level, w, h, objects))
    except LevelError as e:
        print(f"make-levels: {e}", file=sys.stderr)
        return 1
    if check_only:
        print(f"{len(built)} levels are valid")
        return 0
    OUT.mkdir(parents=True, exist_ok=True)
    for level, w, h, objects in built:
        (OUT / level.file).write_text(xml(level, w, h, objects), encoding="utf-8")
        print(f"{OUT / level.file}: {w} x {h}, {len(objects)} objects")
    TABLE.write_text(table(LEVELS, counts), encoding="utf-8")
    print(f"{TABLE}")
    TITLES.write_text(titles(LEVELS), encoding="utf-8")
    print(f"{TITLES}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
