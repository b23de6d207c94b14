#!/usr/bin/env python3
"""Writes content/Playground/Playground.xml: one of each level element on a 60 x 20 map, for trying the
characters and the elements (it is not a shipped level). Run it again after changing the layout below."""
from pathlib import Path

WIDTH, HEIGHT = 60, 20  # the grid is centred on the origin: x -30..30, y -10..10
objects = []


def put(name, x, y, rot=0):
    objects.append((name, x, y, rot))


def stone(x, y):
    put("Blocks_StoneBlock", x, y)


# Floor two cells thick (top at y -8) with pits for the pools, walls and a ceiling.
pits = {-16.5, -15.5, -12.5, -11.5, -8.5}
for i in range(WIDTH):
    x = -29.5 + i
    stone(x, -9.5)
    if x not in pits:
        stone(x, -8.5)
    stone(x, 9.5)
for j in range(17):
    stone(-29.5, -7.5 + j)
    stone(29.5, -7.5 + j)

# Start objects and a diamond each right away.
put("Start_Pyrok", -27.5, -7)
put("Start_Vodrin", -26.5, -7)
put("Diamonds_RedDiamond", -23.5, -6.5)
put("Diamonds_BlueDiamond", -22.5, -6.5)

# Fluids: fire (Pyrok's), water (Vodrin's) and poison (deadly to both) in the pits.
put("Fluids_FirePool2", -16, -8.5)
put("Fluids_WaterPool2", -12, -8.5)
put("Fluids_PoisonPool1", -8.5, -8.5)

# A bump of slopes.
put("Blocks_SlopeUpRight", -5.5, -7.5)
put("Blocks_StoneBlock", -4.5, -7.5)
put("Blocks_SlopeUpLeft", -3.5, -7.5)

# A lever and the door it opens (the door glides up to its marker).
put("Lever_Red", -1.5, -7.5)
put("Door_Red", 0.5, -6.5)
put("Door_Red_Active", 0.5, -3.5)

# A box to push onto a pressure plate that lifts a platform to a ledge with a diamond.
put("Movables_Box", 2.5, -7.5)
put("Pushover_Green", 4.5, -7.5)
put("Platform_Green", 7.5, -7.5)
put("Door_Green_Active", 7.5, -3.5)
for x in (9.5, 10.5, 11.5):
    stone(x, -3.5)
put("Diamonds_BlueDiamond", 10.5, -2.5)

# A slider whose handle turns the red mirror that the first light beam meets.
put("Slider_Red", 19.5, -7.5)
put("SliderMirror_Red", 19.5, 4.5, 45)
put("Light_LightSourceRight", -28.5, 4.5)

# A second beam, shining left, turned down by a fixed mirror.
put("Light_LightSourceLeft", 28.5, 6.5)
put("Light_MirrorRising", -10.5, 6.5)

# Wind lifting to a diamond, a physics block that falls when the level starts, a seesaw, the gates.
put("Wind_WindUp", 12.5, -6)
put("Diamonds_RedDiamond", 12.5, -1.5)
put("Physics Blocks_PhysicsBlock", 22.5, -3.5)
put("Seesaws_Seesaw", 25, -6.5)
put("Gate_Red", 27.5, -7)
put("Gate_Blue", 28.5, -7)


def number(v):
    return str(int(v)) if float(v).is_integer() else repr(float(v))


lines = ['\ufeff<?xml version="1.0" encoding="utf-8"?>', "<Map>", "  <MapInfo>", "    <MapName>Playground</MapName>",
         "    <Size>", f"      <Width>{WIDTH}</Width>", f"      <Height>{HEIGHT}</Height>", "    </Size>",
         "  </MapInfo>", "  <GameObjects>"]
for name, x, y, rot in objects:
    lines += ["    <Prefab>", f"      <Name>{name}</Name>",
              "      <Pos>", f"        <X>{number(x)}</X>", f"        <Y>{number(y)}</Y>", "        <Z>0</Z>", "      </Pos>",
              "      <Rot>", "        <X>0</X>", "        <Y>0</Y>", f"        <Z>{number(rot)}</Z>", "      </Rot>",
              "    </Prefab>"]
lines += ["  </GameObjects>", "</Map>"]
out = Path(__file__).resolve().parent.parent / "content" / "Playground" / "Playground.xml"
out.write_text("\n".join(lines) + "\n", encoding="utf-8")
print(f"{out}: {len(objects)} objects")
