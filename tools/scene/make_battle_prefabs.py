#!/usr/bin/env python3
"""Writes the battle scene's prefabs under assets/ (Map, backgrounds, roads, baskets, parks,
conveyor, bullets, menu scene, cameras) from one description, so the eight colour variants and
the shared layout stay in step. Run from the repository root; the output is committed."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# The battle's layout and palette as the game defines them (levelmodel/map/BattleLayout.h,
# battle/BasketView.h, framework/util/ColorPalette.h); a test keeps the data file equal to them.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared", "battle_constants.json")) as f:
    _CONSTANTS = json.load(f)
LAYOUT = _CONSTANTS["layout"]
COLORS = [c["name"] for c in _CONSTANTS["colors"]]
RGB = [c["rgb"] for c in _CONSTANTS["colors"]]
SYMBOLS = ["circle", "square", "triangle", "diamond", "heart", "star", "plus", "hexagon"]

BOARD = (LAYOUT["kBoardMinX"], LAYOUT["kBoardMaxX"], LAYOUT["kBoardMinZ"], LAYOUT["kBoardMaxZ"])
WALLS = {"Left": LAYOUT["kWallLeftX"], "Right": LAYOUT["kWallRightX"], "Down": LAYOUT["kWallDownZ"],
         "Top": LAYOUT["kWallTopZ"]}
SLOTS = LAYOUT["kTurretSlots"]
SLOT_X = [(i - (SLOTS - 1) / 2) * LAYOUT["kTurretSpacing"] for i in range(SLOTS)]
BASKET_W, BASKET_H, TRIGGER_MARGIN = LAYOUT["kBasketWidth"], LAYOUT["kBasketHeight"], LAYOUT["kTriggerMargin"]
BASKET_WALL_H = LAYOUT["kBasketWallHeight"]


def shade(hexc, f):
    r, g, b = (int(hexc[i:i + 2], 16) for i in (1, 3, 5))
    c = lambda v: max(0, min(255, int(round(v * f if f <= 1 else v + (255 - v) * (f - 1)))))
    return "#%02X%02X%02X" % (c(r), c(g), c(b))


def node(name, pos=None, euler=None, scale=None, comps=None, children=None, **kw):
    n = {"name": name}
    t = {}
    if pos is not None: t["position"] = [round(v, 4) for v in pos]
    if euler is not None: t["euler"] = euler
    if scale is not None: t["scale"] = scale
    if t: n["transform"] = t
    n.update(kw)
    if comps: n["components"] = comps
    if children: n["children"] = children
    return n


def mesh(shape, size, color, unlit=False, radius=None, segments=None, transparent=False):
    m = {"shape": shape, "size": size}
    if radius is not None: m["radius"] = radius
    if segments is not None: m["segments"] = segments
    mat = {"color": color}
    if unlit: mat["unlit"] = True
    if transparent: mat["transparent"] = True
    return {"type": "MeshRenderer", "properties": {"mesh": m, "material": mat}}


def part(name, shape, size, color, pos=(0, 0, 0), euler=None, **kw):
    return node(name, pos=pos, euler=euler, comps=[mesh(shape, size, color, **kw)])


def collider(size, center, trigger=False):
    p = {"size": size, "center": center}
    if trigger: p["isTrigger"] = True
    return {"type": "BoxCollider", "properties": p}


def particles(**e):
    base = {"playOnAwake": False}
    base.update(e)
    return {"type": "ParticleEffect", "properties": {"emission": base}}


def text(t, size, color="#FFFFFF", order=2):
    return {"type": "TextMesh", "properties": {"text": t, "characterSize": size, "color": color, "sortingOrder": order}}


def symbol_parts(kind, s, y, color="#FFFFFF"):
    """A flat symbol of size s lying in the XZ plane at height y."""
    h = 0.02
    parts = []
    if kind == "circle":
        parts.append(part("s0", "Cylinder", [s, h, s], color, (0, y, 0), segments=20, unlit=True))
    elif kind == "square":
        parts.append(part("s0", "Box", [s * 0.8, h, s * 0.8], color, (0, y, 0), unlit=True))
    elif kind == "triangle":
        parts.append(part("s0", "Cylinder", [s * 1.1, h, s * 1.1], color, (0, y, -s * 0.08), euler=[0, 90, 0],
                          segments=3, unlit=True))
    elif kind == "diamond":
        parts.append(part("s0", "Cylinder", [s, h, s], color, (0, y, 0), segments=4, unlit=True))
    elif kind == "heart":
        r = s * 0.52
        parts.append(part("s0", "Cylinder", [r, h, r], color, (-s * 0.2, y, s * 0.12), segments=16, unlit=True))
        parts.append(part("s1", "Cylinder", [r, h, r], color, (s * 0.2, y, s * 0.12), segments=16, unlit=True))
        parts.append(part("s2", "Cylinder", [s * 0.82, h, s * 0.82], color, (0, y, -s * 0.1), segments=4, unlit=True))
    elif kind == "star":
        parts.append(part("s0", "Cylinder", [s * 1.05, h, s * 1.05], color, (0, y, 0), euler=[0, 90, 0], segments=3,
                          unlit=True))
        parts.append(part("s1", "Cylinder", [s * 1.05, h, s * 1.05], color, (0, y, 0), euler=[0, 270, 0], segments=3,
                          unlit=True))
    elif kind == "plus":
        parts.append(part("s0", "Box", [s * 0.95, h, s * 0.32], color, (0, y, 0), unlit=True))
        parts.append(part("s1", "Box", [s * 0.32, h, s * 0.95], color, (0, y, 0), unlit=True))
    elif kind == "hexagon":
        parts.append(part("s0", "Cylinder", [s, h, s], color, (0, y, 0), segments=6, unlit=True))
    return parts


def symbol(kind, s, y, name="symbol", pos=(0, 0, 0), euler=None, active=True):
    """White symbol over a dark outline."""
    outline = symbol_parts(kind, s * 1.28, y - 0.012, "#1E1E28")
    for i, o in enumerate(outline):
        o["name"] = "o%d" % i
    n = node(name, pos=pos, euler=euler, children=outline + symbol_parts(kind, s, y))
    if not active: n["active"] = False
    return n


def write(path, doc):
    full = os.path.join(ROOT, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# ---- baskets --------------------------------------------------------------------------------

def basket(ci):
    c = RGB[ci]
    dark, light = shade(c, 0.72), shade(c, 1.25)
    w, wall_h, t = BASKET_W, BASKET_WALL_H, 0.09
    walls = [
        part("floor", "Box", [w - 0.02, 0.08, w - 0.02], dark, (0, 0.04, 0)),
        part("front", "RoundedBox", [w, wall_h, t], c, (0, wall_h / 2, w / 2 - t / 2), radius=0.03),
        part("back", "RoundedBox", [w, wall_h, t], c, (0, wall_h / 2, -w / 2 + t / 2), radius=0.03),
        part("left", "RoundedBox", [t, wall_h, w - 2 * t], c, (-w / 2 + t / 2, wall_h / 2, 0), radius=0.03),
        part("right", "RoundedBox", [t, wall_h, w - 2 * t], c, (w / 2 - t / 2, wall_h / 2, 0), radius=0.03),
        symbol(SYMBOLS[ci], 0.25, 0.1, pos=(0, 0, -0.15)),
        part("shadow", "Cylinder", [0.95, 0.01, 0.95], "#000000", (0, 0.005, 0), transparent=True, unlit=True),
    ]
    walls[-1]["components"][0]["properties"]["material"]["color"] = "#00000040"
    arrow = node("arrow", pos=(0, wall_h + 0.04, 0.06), scale=[1, 1, 1], children=[
        part("shaft", "Box", [0.1, 0.03, 0.16], "#FFFFFF", (0, 0, 0.0), unlit=True),
        part("head", "Cylinder", [0.3, 0.03, 0.3], "#FFFFFF", (0, 0, 0.13), euler=[0, 0, 0], segments=3, unlit=True),
    ])
    # The triangle's tip points along its local +Z after a quarter turn.
    arrow["children"][1]["transform"]["euler"] = [0, -90, 0]
    fx = [
        node("crashFX", pos=(0, 0.4, 0.35), comps=[particles(burst=12, lifetime=0.35, speed=2.5, spread=70,
                                                              direction=[0, 0.4, 1], startSize=0.14, endSize=0.02,
                                                              startColor="#FFF3B0FF", endColor="#FFFFFF00")]),
        node("smokeFX", pos=(0, 0.15, -0.3), comps=[particles(burst=0, rate=26, duration=0.6, lifetime=0.5, speed=0.6,
                                                               spread=40, direction=[0, 1, -1], startSize=0.16,
                                                               endSize=0.34, startColor="#FFFFFFB0",
                                                               endColor="#FFFFFF00", maxParticles=40)]),
        node("boxBreakFX", pos=(0, 0.3, 0), comps=[particles(burst=18, lifetime=0.5, speed=3.0, spread=180,
                                                              gravity=6, startSize=0.12, endSize=0.04,
                                                              startColor=c + "FF", endColor=light + "00")]),
    ]
    # What a finger touches is the drawn box, not the taller body the exit rays need.
    model = node("model", layer="Tap", comps=[collider([w, wall_h, w], [0, wall_h / 2, 0])],
                 children=[node("wall", children=walls), arrow] + fx)
    body = node("Scale", tag="Box", layer="Box", comps=[
        collider([BASKET_W, BASKET_H, BASKET_W], [0, BASKET_H / 2, 0]),
        collider([BASKET_W + 2 * TRIGGER_MARGIN, BASKET_H + 2 * TRIGGER_MARGIN, BASKET_W + 2 * TRIGGER_MARGIN],
                 [0, BASKET_H / 2, 0], trigger=True),
        {"type": "ClickEventProxy"},
    ], children=[model])
    return node("box_" + COLORS[ci], comps=[{"type": "BasketView", "properties": {"ColorType": ci}}], children=[body])


def bullet(ci):
    c = RGB[ci]
    return node("bullet_" + COLORS[ci], comps=[{"type": "BulletProxy"}], children=[
        part("glow", "Sphere", [0.5, 0.5, 0.5], shade(c, 1.5) + "60", unlit=True, transparent=True),
        part("ball", "Sphere", [0.3, 0.3, 0.3], shade(c, 1.15), unlit=True),
        node("symbol", pos=(0, 0.16, 0), children=symbol_parts(SYMBOLS[ci], 0.16, 0.0)),
        node("trail", comps=[particles(playOnAwake=True, loop=True, burst=0, rate=40, duration=1, lifetime=0.25,
                                       speed=0.2, spread=180, startSize=0.22, endSize=0.02,
                                       startColor=c + "C0", endColor=c + "00", maxParticles=16)]),
    ])


# ---- the turret row ---------------------------------------------------------------------------

TURRET_CONTROLLER = {
    "parameters": [{"name": "shoot", "type": "Trigger"}, {"name": "destory", "type": "Trigger"},
                   {"name": "ShootSpeed", "type": "Float", "default": 1}],
    "states": [
        {"name": "Idle", "length": 0.5, "loop": True, "speedParameter": "ShootSpeed",
         "events": [{"time": 0.5, "value": 0}]},
        {"name": "Shoot", "length": 0.3, "loop": False, "speedParameter": "ShootSpeed",
         "events": [{"time": 0.5, "value": 1}]},
        {"name": "Destory", "length": 0.5, "loop": False},
    ],
    "defaultState": "Idle",
    "transitions": [
        {"from": "Any", "to": "Destory", "conditions": [{"param": "destory", "mode": "If"}]},
        {"from": "Idle", "to": "Shoot", "conditions": [{"param": "shoot", "mode": "If"}]},
        {"from": "Shoot", "to": "Idle", "exitTime": 1},
    ],
}


def slot(i):
    head = node("turret", pos=(0, 0.55, 0), comps=[mesh("RoundedBox", [0.62, 0.42, 0.62], "#BBBBBB", radius=0.12)],
                children=[
                    part("barrel", "Cylinder", [0.2, 0.55, 0.2], "#3A3F4B", (0, 0.02, 0.4), euler=[90, 0, 0]),
                    part("muzzle", "Cylinder", [0.27, 0.1, 0.27], "#2A2E38", (0, 0.02, 0.66), euler=[90, 0, 0]),
                    # The colour's symbol is taken from the pool when a turret lands.
                    node("symbols", pos=(0, 0.22, -0.05)),
                    node("bulletPoint", pos=(0, 0.02, 0.75), children=[
                        node("turretFireFX", comps=[particles(burst=10, lifetime=0.18, speed=3.5, spread=25,
                                                              direction=[0, 0, 1], startSize=0.22, endSize=0.05,
                                                              startColor="#FFF6C8FF", endColor="#FFB40000")])]),
                ])
    turret = node("Turret", comps=[{"type": "Animator", "properties": {"controller": TURRET_CONTROLLER}},
                                   {"type": "AnimEventProxy"}], children=[
        node("base", pos=(0, 0.2, 0), comps=[mesh("Cylinder", [0.95, 0.4, 0.95], "#999999", segments=8)]),
        node("turret", children=[head]),
        node("item4FX", pos=(0, 0.05, 0), comps=[mesh("Cylinder", [1.5, 0.02, 1.5], "#FFE16A70", unlit=True,
                                                       transparent=True, segments=28),
                                                  particles(loop=True, playOnAwake=True, burst=0, rate=12, duration=1,
                                                            lifetime=0.8, speed=0.8, spread=15, startSize=0.12,
                                                            endSize=0.02, startColor="#FFE16AFF",
                                                            endColor="#FFE16A00", maxParticles=16)]),
        node("badge", pos=(0.42, 1.15, -0.1), euler=[50, 0, 0], children=[
            part("bg", "Cylinder", [0.5, 0.04, 0.5], "#1E1E28", (0, 0, 0), euler=[-90, 0, 0], segments=20, unlit=True),
            part("fg", "Cylinder", [0.42, 0.05, 0.42], "#FFFFFF", (0, 0, -0.01), euler=[-90, 0, 0], segments=20,
                 unlit=True)]),
        # In front of the badge's face, which leans back towards the camera.
        node("txtCount", pos=(0.42, 1.205, -0.146), euler=[50, 0, 0], comps=[text("0", 0.36, "#1E1E28", 3)]),
    ])
    lock = node("Tip_unlock", layer="Tap", comps=[collider([1.2, 1.2, 1.2], [0, 0.6, 0]), {"type": "ClickEventProxy"}],
                children=[
                    part("plate", "RoundedBox", [1.0, 0.12, 1.0], "#5B6270", (0, 0.3, 0), radius=0.05),
                    part("body", "RoundedBox", [0.5, 0.4, 0.22], "#F2C94C", (0, 0.62, 0), radius=0.06),
                    part("shackle", "Cylinder", [0.36, 0.08, 0.36], "#D9D9D9", (0, 0.9, 0), euler=[90, 0, 0],
                         segments=12),
                    part("keyhole", "Cylinder", [0.1, 0.02, 0.1], "#2A2E38", (0, 0.6, -0.12), euler=[90, 0, 0],
                         unlit=True),
                ])
    warning = node("Turret_warning", children=[
        part("ring", "Cylinder", [1.35, 0.03, 1.35], "#E5393580", (0, 0.32, 0), transparent=True, unlit=True,
             segments=28),
        part("mark", "RoundedBox", [0.12, 0.34, 0.1], "#E53935", (0, 1.55, 0), radius=0.04, unlit=True),
        part("dot", "Sphere", [0.13, 0.13, 0.13], "#E53935", (0, 1.3, 0), unlit=True),
    ])
    pad = node("pad", children=[
        part("stone", "RoundedBox", [1.3, 0.3, 1.3], "#A7A19A", (0, 0.15, 0), radius=0.08),
        part("top", "Cylinder", [1.05, 0.04, 1.05], "#C9C3BA", (0, 0.31, 0), segments=8),
    ])
    fx = node("FX_Unlock", pos=(0, 0.6, 0), comps=[particles(burst=24, lifetime=0.6, speed=3, spread=60, gravity=3,
                                                               startSize=0.18, endSize=0.04,
                                                               startColor="#FFE16AFF", endColor="#FFFFFF00")])
    return node("slot_%d" % i, pos=(SLOT_X[i], 0, 0), children=[pad, node("TurretRoot", pos=(0, 0.3, 0)), lock, fx,
                                                                 warning, turret])


def fix_slot(s):
    # The turret stands on the pad: lift it by the pad's height.
    for ch in s["children"]:
        if ch["name"] == "Turret":
            ch["transform"] = {"position": [0, 0.3, 0]}
    s["children"] = [c for c in s["children"] if c["name"] != "TurretRoot"]
    return s


def walls():
    out = []
    cx, cz = 0.0, (WALLS["Top"] + WALLS["Down"]) / 2
    length_x = WALLS["Right"] - WALLS["Left"] + 0.3
    length_z = WALLS["Top"] - WALLS["Down"] + 0.3
    spec = {
        "Top": ((cx, 0, WALLS["Top"] + 0.1), [length_x, 4, 0.2]),
        "Down": ((cx, 0, WALLS["Down"] - 0.1), [length_x, 4, 0.2]),
        "Left": ((WALLS["Left"] - 0.1, 0, cz), [0.2, 4, length_z]),
        "Right": ((WALLS["Right"] + 0.1, 0, cz), [0.2, 4, length_z]),
    }
    for name, (pos, size) in spec.items():
        rim = [size[0] if size[0] > 1 else 0.3, 0.3, size[2] if size[2] > 1 else 0.3]
        out.append(node(name, pos=pos, layer="Boundary", comps=[collider(size, [0, 2, 0])], children=[
            part("rim", "RoundedBox", rim, "#8D6E63", (0, 0.15, 0), radius=0.08),
            part("cap", "Box", [rim[0] - 0.06, 0.04, rim[2] - 0.06], "#A1887F", (0, 0.31, 0)),
        ]))
    return out


def board():
    (x0, x1, z0, z1) = BOARD
    w, d = WALLS["Right"] - WALLS["Left"], WALLS["Top"] - WALLS["Down"]
    cz = (WALLS["Top"] + WALLS["Down"]) / 2
    tiles = []
    k = 0
    for ix in range(6):
        for iz in range(7):
            if (ix + iz) % 2 == 0:
                tiles.append(part("t%d" % k, "Box", [w / 6, 0.01, d / 7], "#F3E3C3",
                                  (WALLS["Left"] + w / 6 * (ix + 0.5), 0.0, WALLS["Down"] + d / 7 * (iz + 0.5))))
                k += 1
    return node("Board", children=[
        part("base", "RoundedBox", [w + 0.6, 0.4, d + 0.6], "#6D4C41", (0, -0.21, cz), radius=0.15),
        part("felt", "Box", [w, 0.02, d], "#EBD6AE", (0, -0.01, cz)),
        node("tiles", children=tiles),
        part("ledge", "RoundedBox", [10.4, 0.35, 1.9], "#8A847C", (0, -0.16, 0), radius=0.12),
        part("lane", "Box", [LAYOUT["rightX"] - LAYOUT["leftX"], 0.02, 0.5], "#CFC7B8", (0, 0.02, LAYOUT["fowardZ"])),
    ])


def hand():
    # A white pointing hand with a dark outline, leaning in from the front right.
    white, ink = "#FFFFFF", "#1E1E28"
    glove = [
        part("palm", "RoundedBox", [0.5, 0.5, 0.26], white, (0, 0.45, 0), radius=0.12),
        part("finger", "RoundedBox", [0.17, 0.6, 0.17], white, (-0.12, -0.05, 0), radius=0.08),
        part("thumb", "RoundedBox", [0.15, 0.32, 0.15], white, (0.27, 0.35, -0.02), euler=[0, 0, -35], radius=0.07),
        part("cuff", "RoundedBox", [0.56, 0.18, 0.3], "#43A047", (0, 0.78, 0), radius=0.06),
        part("palmInk", "RoundedBox", [0.58, 0.58, 0.2], ink, (0, 0.45, 0.05), radius=0.13),
        part("fingerInk", "RoundedBox", [0.25, 0.66, 0.12], ink, (-0.12, -0.05, 0.05), radius=0.1),
    ]
    return node("Hand", active=True, children=[
        node("finger", pos=(0.3, 1.45, -0.5), euler=[35, 0, -20], scale=[1.3, 1.3, 1.3], children=glove)])


def map_prefab():
    pile = node("BoxPile", comps=[{"type": "BasketPile", "properties": {"active": {"color": "#FFFFFF"},
                                                                       "inactive": {"color": "#737373"}}}],
                children=[node("Pile"), hand()])
    bases = [{"color": shade(c, 0.7)} for c in RGB]
    heads = [{"color": c} for c in RGB]
    proxy = node("TurretProxy", comps=[{"type": "TurretCacheProxy", "properties": {"base": bases, "head": heads}}],
                 children=[fix_slot(slot(i)) for i in range(SLOTS)])
    slow = node("item2FX", pos=(0, 1.0, 8.0), comps=[particles(loop=True, burst=0, rate=30, duration=1, lifetime=2.0,
                                                               speed=0.5, spread=180, startSize=0.35, endSize=0.6,
                                                               startColor="#7FD6FF90", endColor="#7FD6FF00",
                                                               maxParticles=80)])
    return node("Map", comps=[{"type": "ZumaBallCtrl"}],
                children=[board(), node("Walls", children=walls()), pile, proxy, slow])


# ---- backgrounds and roads ----------------------------------------------------------------------

# Ground, clearing, rocks, leaves, then the road's stones and their darker kerb: every road
# stands apart from its ground and clearing by at least 3:1 in luminance contrast.
PALETTES = {
    1: ("#43903C", "#3E8A37", "#8D8A80", "#8BC34A", "#F2E2B8", "#B08F5A"),   # meadow: sand road on green
    2: ("#F1DDA8", "#E9D39C", "#C08A4A", "#9CCC65", "#7D7264", "#4A4238"),   # desert: grey-brown on pale sand
    3: ("#EEF4FA", "#E1EBF4", "#9BB8CF", "#5E8C6A", "#6E8196", "#46556A"),   # snowfield: blue-grey on white
}


# Scenery beside the play area, then further out for wide screens: the battle camera sees about
# 26 units either side near the board's front and 42 at the far end on a 21:9 screen.
NEAR_SPOTS = [(-7.5, -10), (7.5, -6), (-7.2, -2), (7.8, 2), (-8, 6), (8, 11), (-7.5, 13), (7, 16), (-6, 18), (4, 19)]


def far_spots():
    spots = []
    for row, z in enumerate((-16, -9, -2, 5, 12, 19)):
        reach = 26 + (z + 16) * 0.46 + 3
        for col, x in enumerate((12.5, 19, 26, 33, 40)):
            for side in (-1, 1):
                jx = ((row * 7 + col * 3 + (side > 0)) % 5 - 2) * 0.7
                jz = ((row * 3 + col * 5 + (side < 0)) % 5 - 2) * 0.6
                if x + jx <= reach:
                    spots.append((side * (x + jx), z + jz))
    return spots


def tree(name, at, leaf, snowy, size=1.0):
    s = size
    return node(name, pos=at, children=[
        part("trunk", "Cylinder", [0.3 * s, 0.8 * s, 0.3 * s], "#795548", (0, 0, 0), segments=6),
        part("crown", "Cone", [1.4 * s, 1.8 * s, 1.4 * s], "#4E7D5B" if snowy else leaf, (0, 1.2 * s, 0), segments=7),
        part("snow", "Cone", [0.8 * s, 0.7 * s, 0.8 * s], "#FFFFFF" if snowy else leaf, (0, 1.85 * s, 0), segments=7),
    ])


def background(i):
    ground, patch, deco, leaf, road, edge = PALETTES[i]
    # Wide and deep enough that no window shape from 9:21 to 21:9 sees past it.
    kids = [part("ground", "Box", [160, 0.1, 110], ground, (0, -0.5, 12)),
            # An oval clearing under the board and the turret row, so its rim reads as part of
            # the land on a wide screen rather than as the edge of a plate.
            node("near", pos=(0, -0.45, -5), scale=[1, 1, 1.36], comps=[mesh("Cylinder", [22, 0.1, 22], patch, segments=48)])]
    for k, (x, z) in enumerate(NEAR_SPOTS):
        if i == 2 and k % 2:
            kids.append(part("rock%d" % k, "RoundedBox", [1.1, 0.7, 0.9], deco, (x, -0.1, z), radius=0.2))
        else:
            kids.append(tree("tree%d" % k, (x, 0, z), leaf, i == 3))
    for k, (x, z) in enumerate(far_spots()):
        n = len(NEAR_SPOTS) + k
        if k % 3 == 1 or (i == 2 and k % 3 == 2):
            big = 1.0 + (k % 4) * 0.25
            kids.append(part("rock%d" % n, "RoundedBox", [1.1 * big, 0.7 * big, 0.9 * big], deco,
                             (x, -0.45 + 0.35 * big, z), euler=[0, (k * 37) % 90, 0], radius=0.2))
        else:
            kids.append(tree("tree%d" % n, (x, 0, z), leaf, i == 3, 1.0 + (k % 3) * 0.3))
    return node("bg_%d" % i, comps=[{"type": "RoadPalette", "properties": {"road": road, "edge": edge}}], children=kids)


def dragon_head(name, boss):
    body = "#4CAF50" if not boss else "#6A1B9A"
    s = 1.0 if not boss else 1.35
    kids = [
        part("skull", "Sphere", [1.6 * s, 1.6 * s, 1.6 * s], body, (0, 1.2 * s, 0)),
        part("snout", "RoundedBox", [1.2 * s, 0.6 * s, 1.0 * s], body, (0, 0.9 * s, -0.8 * s), radius=0.25),
        part("eyeL", "Sphere", [0.36 * s, 0.36 * s, 0.36 * s], "#FFFFFF", (-0.38 * s, 1.55 * s, -0.62 * s)),
        part("eyeR", "Sphere", [0.36 * s, 0.36 * s, 0.36 * s], "#FFFFFF", (0.38 * s, 1.55 * s, -0.62 * s)),
        part("pupilL", "Sphere", [0.16 * s, 0.16 * s, 0.16 * s], "#1E1E28", (-0.38 * s, 1.55 * s, -0.78 * s)),
        part("pupilR", "Sphere", [0.16 * s, 0.16 * s, 0.16 * s], "#1E1E28", (0.38 * s, 1.55 * s, -0.78 * s)),
        part("hornL", "Cone", [0.3 * s, 0.7 * s, 0.3 * s], "#FFF8E1", (-0.5 * s, 2.0 * s, 0.1 * s), euler=[0, 0, 20]),
        part("hornR", "Cone", [0.3 * s, 0.7 * s, 0.3 * s], "#FFF8E1", (0.5 * s, 2.0 * s, 0.1 * s), euler=[0, 0, -20]),
    ]
    if boss:
        kids.append(part("crown", "Cylinder", [0.9, 0.4, 0.9], "#FFD54F", (0, 2.55, 0.1), segments=5))
    return node(name, children=kids)


def main_scene():
    return node("MainUI_scene", children=[
        part("ground", "Box", [40, 0.1, 40], "#7CC66A", (0, -0.05, 0)),
        part("hill", "Sphere", [10, 4, 10], "#5FAE55", (-6, -1, 8)),
        node("dragon", pos=(0, 0, 2), children=[node("Head", children=[dragon_head("normal", False),
                                                                      dragon_head("boss", True)])]),
    ])


def park():
    hut = node("hut", tag="ParkBody", layer="Box", comps=[collider([0.9, 1.2, 0.9], [0, 0.6, 0])], children=[
        part("walls", "RoundedBox", [0.9, 0.8, 0.9], "#8D6E63", (0, 0.4, 0), radius=0.08),
        part("roof", "Cylinder", [1.25, 0.55, 1.25], "#C0392B", (0, 1.05, 0), segments=4, euler=[0, 45, 0]),
        part("door", "RoundedBox", [0.55, 0.6, 0.06], "#3E2723", (0, 0.32, 0.45), radius=0.05),
    ])
    # From the hut's door to short of where a put-out basket stops, so that basket (and the pile
    # basket waiting there) stands ahead of it and its rays leave it behind.
    exit_area = node("ExitArea", tag="Park", layer="Box", comps=[collider([0.8, 1.0, 0.4], [0, 0.5, 0.7])],
                     children=[part("mat", "Box", [0.8, 0.015, 0.4], "#FFFFFF50", (0, 0.01, 0.7), unlit=True,
                                    transparent=True)])
    board_n = node("Board", pos=(0, 1.75, 0), children=[node("NumBG", children=[
        part("bg", "Cylinder", [0.62, 0.05, 0.62], "#1E1E28", (0, 0, 0.03), euler=[-90, 0, 0], segments=20, unlit=True),
        part("fg", "Cylinder", [0.54, 0.06, 0.54], "#FFFFFF", (0, 0, 0.0), euler=[-90, 0, 0], segments=20, unlit=True),
        node("num", pos=(0, 0, -0.05), comps=[text("0", 0.5, "#1E1E28", 3)]),
    ])])
    return node("BoxEnter", comps=[{"type": "BasketParkView"}], children=[
        hut, exit_area, board_n, node("BasketStart", pos=(0, 0, 0.0)), node("BasketEnd", pos=(0, 0, 1.05))])


def conveyor():
    L = 9.4
    n_stripes = 16
    stripes = [part("s%d" % k, "Box", [0.9, 0.02, 0.12], "#5D6470", (0, 0.21, -L / 2 + L / n_stripes * (k + 0.5)))
               for k in range(n_stripes)]
    belt = node("conveyor", comps=[{"type": "Animator", "properties": {"controller": {
        "states": [{"name": "Run", "length": 1, "loop": True}], "defaultState": "Run"}}}], children=[
        part("frame", "RoundedBox", [1.2, 0.3, L + 0.4], "#455A64", (0, 0.08, 0), radius=0.08),
        part("belt", "Box", [1.0, 0.04, L], "#2F343C", (0, 0.2, 0)),
        node("stripes", children=stripes),
        part("rollerA", "Cylinder", [0.34, 1.22, 0.34], "#90A4AE", (0, 0.12, -L / 2 - 0.1), euler=[0, 0, 90]),
        part("rollerB", "Cylinder", [0.34, 1.22, 0.34], "#90A4AE", (0, 0.12, L / 2 + 0.1), euler=[0, 0, 90]),
    ])
    scale = node("scale", children=[
        belt,
        node("BoxEnter", pos=(0, 0.22, -L / 2 + 0.1), children=[node("start", euler=[0, 0, 0])]),
        node("BoxExit", pos=(0, 0.22, L / 2 - 0.1), children=[node("end")]),
    ])
    board_n = node("Board", pos=(0, 1.6, -L / 2 - 0.3), children=[node("NumBG", children=[
        part("bg", "Cylinder", [0.62, 0.05, 0.62], "#1E1E28", (0, 0, 0.03), euler=[-90, 0, 0], segments=20, unlit=True),
        part("fg", "Cylinder", [0.54, 0.06, 0.54], "#FFFFFF", (0, 0, 0.0), euler=[-90, 0, 0], segments=20, unlit=True),
        node("num", pos=(0, 0, -0.05), comps=[text("0", 0.5, "#1E1E28", 3)]),
    ])])
    return node("conveyor", comps=[{"type": "BasketTransportView"}], children=[scale, board_n])


def cameras():
    # The battle camera frames the cave tops to the board's last basket row between the HUD's
    # top strip and its bottom bar (a 1920-high canvas: strip 230, bar 190), whatever the width.
    return node("Cameras", children=[
        node("CastleCamera", pos=(0, 33.67, -25.65), euler=[55, 0, 0],
             comps=[{"type": "Camera", "properties": {"fieldOfView": 37, "depth": 1, "farClipPlane": 200,
                                                      "backgroundColor": "#8ED0F5"}}]),
        node("MainCamera", pos=(0, 4.5, -7.5), euler=[22, 0, 0], active=False,
             comps=[{"type": "Camera", "properties": {"fieldOfView": 45, "depth": 0, "farClipPlane": 200,
                                                      "backgroundColor": "#8ED0F5"}}]),
    ])


def main():
    for ci in range(8):
        write("Model/Box/box_" + COLORS[ci], basket(ci))
        write("Model/Bullet/bullet_" + COLORS[ci], bullet(ci))
        sym = symbol(SYMBOLS[ci], 0.3, 0.0, name="symbol_" + COLORS[ci])
        write("Model/Symbol/symbol_" + COLORS[ci], sym)
    write("Map/Map", map_prefab())
    for i in (1, 2, 3):
        write("Map/Map/bg_%d" % i, background(i))
    write("Model/MainUI_scene", main_scene())
    write("Model/BoxEnter", park())
    write("Model/conveyor", conveyor())
    write("Model/Cameras", cameras())


if __name__ == "__main__":
    main()
