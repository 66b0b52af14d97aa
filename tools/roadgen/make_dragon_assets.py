#!/usr/bin/env python3
"""Writes the roads (Map/Road/Easy_1..6) and the dragon, princess and break-effect templates."""
import json
import math
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")

# The palette as framework/util/ColorPalette.h defines it; a test keeps the data file equal to it.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shared", "battle_constants.json")) as f:
    COLORS = [(c["name"], c["rgb"]) for c in json.load(f)["colors"]]
BALL_Y = 0.4  # the path runs at ball-centre height; balls rest on the ground


def write(rel, obj):
    path = os.path.join(ROOT, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(obj, f, indent=1)
        f.write("\n")


def mesh(name, shape, size, color, pos=(0, 0, 0), euler=None, scale=None, children=None, radius=None,
         transparent=False, unlit=False, segments=None):
    m = {"shape": shape, "size": list(size)}
    if radius is not None:
        m["radius"] = radius
    if segments is not None:
        m["segments"] = segments
    mat = {"color": color}
    if transparent:
        mat["transparent"] = True
    if unlit:
        mat["unlit"] = True
    t = {"position": [round(v, 4) for v in pos]}
    if euler:
        t["euler"] = list(euler)
    if scale:
        t["scale"] = list(scale)
    rec = {"name": name, "transform": t,
           "components": [{"type": "MeshRenderer", "properties": {"mesh": m, "material": mat}}]}
    if children:
        rec["children"] = children
    return rec


def node(name, pos=(0, 0, 0), euler=None, scale=None, components=None, children=None, active=True):
    t = {"position": [round(v, 4) for v in pos]}
    if euler:
        t["euler"] = list(euler)
    if scale:
        t["scale"] = list(scale)
    rec = {"name": name, "transform": t}
    if not active:
        rec["active"] = False
    if components:
        rec["components"] = components
    if children:
        rec["children"] = children
    return rec


def text(name, glyph, size, color, pos=(0, 0, 0), euler=(55, 0, 0), order=0):
    return node(name, pos, euler, components=[{"type": "TextMesh", "properties": {
        "text": glyph, "characterSize": size, "color": color, "sortingOrder": order}}])


def shadow(diameter, y):
    return mesh("shadow", "Cylinder", (diameter, 0.02, diameter), "#00000040", (0, y, 0), transparent=True,
                unlit=True)


# ---- the curve, as the engine evaluates it (uniform Catmull-Rom, mirrored phantom ends) ----

def cr(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def sample(points, per_segment=64):
    n = len(points)
    ext = [tuple(2 * a - b for a, b in zip(points[0], points[1]))] + points + \
          [tuple(2 * a - b for a, b in zip(points[-1], points[-2]))]
    out = []
    for s in range(n - 1):
        for k in range(per_segment + (1 if s == n - 2 else 0)):
            u = k / per_segment
            out.append(((s + u) / (n - 1), cr(ext[s], ext[s + 1], ext[s + 2], ext[s + 3], u)))
    cum = [0.0]
    for i in range(1, len(out)):
        cum.append(cum[-1] + math.dist(out[i - 1][1], out[i][1]))
    return out, cum


def fraction_at(out, cum, d):
    for i in range(1, len(cum)):
        if cum[i] >= d:
            w = (d - cum[i - 1]) / max(cum[i] - cum[i - 1], 1e-9)
            return out[i - 1][0] + w * (out[i][0] - out[i - 1][0])
    return 1.0


def point_at(out, cum, d):
    for i in range(1, len(cum)):
        if cum[i] >= d:
            w = (d - cum[i - 1]) / max(cum[i] - cum[i - 1], 1e-9)
            a, b = out[i - 1][1], out[i][1]
            return tuple(x + w * (y - x) for x, y in zip(a, b)), math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))
    a, b = out[-2][1], out[-1][1]
    return b, math.degrees(math.atan2(b[0] - a[0], b[2] - a[2]))


# Each road starts at the princess's end near the turret row and ends at the portal, far away.
ROADS = {
    "Easy_1": [(4.0, 2.2), (0.5, 2.3), (-3.6, 2.9), (-3.9, 5.4), (-0.5, 6.0), (3.7, 6.6), (3.9, 9.4),
               (0.2, 9.9), (-3.7, 10.5), (-3.6, 13.3), (0.0, 14.0), (3.6, 14.4)],
    "Easy_2": [(-4.0, 2.3), (-0.8, 2.4), (2.8, 3.0), (4.0, 5.6), (2.2, 8.0), (-1.0, 8.2), (-3.6, 7.0),
               (-3.8, 4.6), (-1.6, 4.6), (0.6, 5.8), (0.0, 10.4), (-2.8, 12.0), (-1.0, 14.2), (2.8, 14.6)],
    "Easy_3": [(0.0, 2.1), (3.6, 2.7), (4.0, 6.2), (3.4, 10.0), (3.8, 13.6), (1.4, 14.4), (0.6, 11.0),
               (0.4, 6.5), (-1.6, 4.0), (-3.8, 5.0), (-3.9, 9.0), (-3.8, 13.0), (-2.2, 14.6)],
    "Easy_4": [(3.9, 2.1), (0.0, 2.3), (-3.7, 2.6), (-4.1, 4.2), (-3.2, 5.6), (0.0, 5.9), (3.4, 6.0),
               (4.1, 7.6), (3.3, 9.4), (0.0, 9.6), (-3.4, 9.8), (-4.1, 11.5), (-3.2, 13.2), (0.0, 13.4),
               (3.6, 14.5)],
    "Easy_5": [(3.9, 2.1), (0.0, 2.6), (-3.7, 3.4), (-3.9, 6.4), (-1.2, 7.2), (1.8, 6.0), (4.0, 7.6),
               (3.6, 10.6), (0.4, 10.4), (-2.6, 9.8), (-4.0, 12.2), (-2.0, 14.4), (1.4, 13.6), (3.8, 14.6)],
    "Easy_6": [(-1.5, 2.0), (2.6, 2.2), (4.0, 4.8), (1.8, 6.8), (-2.6, 6.6), (-4.0, 4.4), (-3.4, 2.6),
               (-4.0, 9.0), (-1.8, 10.8), (2.0, 9.6), (4.0, 11.4), (3.0, 14.0), (-0.6, 14.4), (-3.8, 14.6)],
}
# Roads of the double-dragon levels: two chains side by side, meeting at the princess.
DOUBLE_ROADS = {
    "Normal_2": [[(-0.6, 2.1), (-4.0, 2.4), (-4.1, 4.4), (-0.8, 4.8), (-0.7, 7.0), (-4.0, 7.4), (-4.1, 9.6), (-0.8, 10.0), (-0.8, 12.4), (-4.0, 12.8), (-3.6, 14.6)],
                 [(0.6, 2.1), (4.0, 2.4), (4.1, 4.4), (0.8, 4.8), (0.7, 7.0), (4.0, 7.4), (4.1, 9.6), (0.8, 10.0), (0.8, 12.4), (4.0, 12.8), (3.6, 14.6)]],
    "Normal_5": [[(-0.6, 2.0), (-4.0, 3.2), (-0.8, 5.0), (-4.0, 6.8), (-0.8, 8.6), (-4.0, 10.4), (-0.9, 12.4), (-3.4, 14.6)],
                 [(0.6, 2.0), (4.0, 3.2), (0.8, 5.0), (4.0, 6.8), (0.8, 8.6), (4.0, 10.4), (0.9, 12.4), (3.4, 14.6)]],
}
PORTAL_FROM_END = 6.0      # the fast entry section before the portal
STOPS = (15.0, 9.0, 2.0)   # the princess's stops, distances from the path's start
ROAD_WIDTH = 1.15


# What the battle camera shows of the road area. The roads were laid out for a deeper area
# (DRAWN_Z_FAR); pressed into this one, each is widened to keep its length, so that a chain
# takes as long to reach the princess as before.
Z_NEAR, Z_FAR, DRAWN_Z_FAR = 1.8, 9.0, 10.4
MAX_X = 4.6  # inside the turrets' shooting area
SHOOT_LAID_OUT_FAR = 13.5  # where the turrets' reach ends, in the roads' layout


def fit_z(z, far=Z_FAR):
    return Z_NEAR + (z - 2.0) * (far - Z_NEAR) / (14.6 - 2.0)


def path_length(pts2, widen, far):
    return sample([(x * widen, BALL_Y, fit_z(z, far)) for x, z in pts2])[1][-1]


def halve(lo, hi, too_short):
    for _ in range(40):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if too_short(mid) else (lo, mid)
    return hi


def widening(pts2):
    """How much wider a road is drawn, and how deep: as shallow as its length allows."""
    goal = path_length(pts2, 1.0, DRAWN_Z_FAR)
    widest = MAX_X / max(abs(x) for x, _ in pts2)
    if path_length(pts2, widest, Z_FAR) < goal:
        # A road of mostly straight runs away from the turrets keeps some of its depth.
        return widest, halve(Z_FAR, DRAWN_Z_FAR, lambda far: path_length(pts2, widest, far) < goal)
    return halve(1.0, widest, lambda w: path_length(pts2, w, Z_FAR) < goal), Z_FAR


def dragon_path(index, pts2):
    """One dragon of a road: its curve with the princess's stops, its road of stones, its cave."""
    widen, far = widening(pts2)
    pts = [(round(x * widen, 3), BALL_Y, round(fit_z(z, far), 3)) for x, z in pts2]
    out, cum = sample(pts)
    length = cum[-1]
    portal_f = fraction_at(out, cum, length - PORTAL_FROM_END)
    stops = [node("p%d" % i, components=[{"type": "SplineMarker", "properties": {"startFraction": round(
        fraction_at(out, cum, d), 5)}}]) for i, d in enumerate(STOPS)]
    spline = node("Spline", components=[
        {"type": "SplineCurve", "properties": {"points": [list(p) for p in pts], "resolution": 48}},
        {"type": "PathProxy"}],
        children=[node("Follower", components=[{"type": "SplineMarker"}]), node("StopPoint", children=stops)])
    # The road itself: round flat stones along the curve (round, so that bends stay smooth), a
    # darker kerb under them, a cave at the portal.
    tiles, kerb = [], []
    step = 0.42
    d = 0.0
    i = 0
    while d <= length:
        (x, _, z), _ = point_at(out, cum, d)
        tiles.append(mesh("t%d_%d" % (index, i), "Cylinder", (ROAD_WIDTH, 0.04, ROAD_WIDTH), "#D8C59A",
                          (x, 0.03, z), segments=18))
        kerb.append(mesh("k%d_%d" % (index, i), "Cylinder", (ROAD_WIDTH + 0.28, 0.02, ROAD_WIDTH + 0.28), "#A48C64",
                         (x, 0.01, z), segments=18))
        d += step
        i += 1
    (ex, _, ez), eyaw = point_at(out, cum, length)
    cave = node("Cave" if index == 0 else "Cave%d" % index, (ex, 0, ez), (0, round(eyaw, 2), 0), children=[
        mesh("rock", "RoundedBox", (2.2, 1.6, 1.2), "#6B5E55", (0, 0.8, 0.5), radius=0.35),
        mesh("rockTop", "RoundedBox", (1.6, 0.7, 1.0), "#7D6F64", (0.2, 1.75, 0.6), radius=0.3),
        mesh("mouth", "RoundedBox", (1.2, 1.0, 0.2), "#1B1512", (0, 0.55, -0.06), radius=0.3, unlit=True)])
    portal = node("Portal", components=[{"type": "SplineMarker", "properties": {"startFraction": round(portal_f, 5)}}])
    dragon = node("dragon_%d" % index, children=[spline, node("Road"), portal])
    return dragon, kerb + tiles, cave, length, pts, far


def road(name, paths):
    """A road with one dragon per path; the princess stands on the first."""
    dragons, stones, caves, lengths, zs, fars = [], [], [], [], [], []
    for index, pts2 in enumerate(paths):
        dragon, road_stones, cave, length, pts, far = dragon_path(index, pts2)
        dragons.append(dragon)
        stones += road_stones
        caves.append(cave)
        lengths.append(length)
        zs += [p[2] for p in pts]
        fars.append(far)
    # The turrets reach as far along the road as they did on the roads as laid out.
    area_far = round(fit_z(SHOOT_LAID_OUT_FAR, max(fars)), 3)
    shoot = node("ShootArea", components=[{"type": "BoxCollider", "properties": {
        "center": [0, 0.5, (1.4 + area_far) / 2], "size": [10.5, 1.6, round(area_far - 1.4, 3)], "isTrigger": True}}])
    rec = node(name, children=[node("Dragon", children=dragons), node("RoadMesh", children=stones)] + caves + [shoot])
    write("Map/Road/" + name, rec)
    return lengths, min(zs), max(zs)


# ---- the dragon -----------------------------------------------------------------------------

HEAD_ANIM = {
    "parameters": [{"name": "Idle", "type": "Bool"}],
    "states": [{"name": "Bite", "length": 1.2, "loop": True, "events": [{"time": 0.5, "value": 0}]},
               {"name": "Idle", "length": 1.0, "loop": True}],
    "defaultState": "Bite",
    "transitions": [{"from": "Bite", "to": "Idle", "conditions": [{"param": "Idle", "mode": "If"}]},
                    {"from": "Idle", "to": "Bite", "conditions": [{"param": "Idle", "mode": "IfNot"}]}],
}


def head(name, skin, belly, eye, scale, crown):
    # Faces local -Z, the way the chain travels.
    parts = [
        shadow(1.0, 0.02),
        mesh("skull", "RoundedBox", (0.92, 0.72, 0.9), skin, (0, 0.5, 0.05), radius=0.22),
        mesh("snout", "RoundedBox", (0.7, 0.42, 0.62), skin, (0, 0.5, -0.55), radius=0.16),
        mesh("nostrilL", "Sphere", (0.09, 0.09, 0.09), "#1B1B1B", (0.14, 0.66, -0.84)),
        mesh("nostrilR", "Sphere", (0.09, 0.09, 0.09), "#1B1B1B", (-0.14, 0.66, -0.84)),
        node("jaw", (0, 0.3, -0.05), children=[
            mesh("jawMesh", "RoundedBox", (0.62, 0.16, 0.78), belly, (0, 0, -0.38), radius=0.07),
            mesh("toothL", "Cone", (0.09, 0.14, 0.09), "#FFFFFF", (0.2, 0.13, -0.68)),
            mesh("toothR", "Cone", (0.09, 0.14, 0.09), "#FFFFFF", (-0.2, 0.13, -0.68))]),
        mesh("mouth", "Box", (0.58, 0.06, 0.6), "#5A1F1F", (0, 0.33, -0.45)),
        mesh("eyeL", "Sphere", (0.3, 0.3, 0.3), "#FFFFFF", (0.27, 0.8, -0.3)),
        mesh("eyeR", "Sphere", (0.3, 0.3, 0.3), "#FFFFFF", (-0.27, 0.8, -0.3)),
        mesh("pupilL", "Sphere", (0.15, 0.15, 0.15), eye, (0.29, 0.83, -0.43)),
        mesh("pupilR", "Sphere", (0.15, 0.15, 0.15), eye, (-0.29, 0.83, -0.43)),
        mesh("hornL", "Cone", (0.17, 0.5, 0.17), "#F2E6C8", (0.3, 0.98, 0.25), euler=(40, 0, -18)),
        mesh("hornR", "Cone", (0.17, 0.5, 0.17), "#F2E6C8", (-0.3, 0.98, 0.25), euler=(40, 0, 18)),
        mesh("frillL", "Cone", (0.2, 0.36, 0.08), belly, (0.5, 0.6, 0.3), euler=(0, 0, -70)),
        mesh("frillR", "Cone", (0.2, 0.36, 0.08), belly, (-0.5, 0.6, 0.3), euler=(0, 0, 70)),
    ]
    if crown:
        parts += [mesh("crownBand", "Cylinder", (0.5, 0.14, 0.5), "#F4C430", (0, 1.0, 0.0), segments=10)] + [
            mesh("crownTip%d" % k, "Cone", (0.12, 0.22, 0.12), "#F4C430",
                 (0.2 * math.sin(k * math.pi / 2.5), 1.17, 0.2 * math.cos(k * math.pi / 2.5))) for k in range(5)]
    model = node("model", scale=(scale, scale, scale), children=parts)
    return node(name, components=[{"type": "Animator", "properties": {"controller": HEAD_ANIM}},
                                  {"type": "AnimEventProxy"}], children=[model])


def tail(skin, belly):
    # Trails behind the last ball, towards the portal (+Z).
    return node("dragontail", children=[
        shadow(0.7, 0.02),
        mesh("base", "Sphere", (0.62, 0.62, 0.62), skin, (0, BALL_Y - 0.02, 0.0)),
        mesh("taper", "Cone", (0.5, 1.1, 0.5), skin, (0, BALL_Y - 0.05, 0.55), euler=(90, 0, 0)),
        mesh("spike", "Cone", (0.3, 0.4, 0.1), belly, (0, BALL_Y + 0.25, 0.35), euler=(-20, 0, 0)),
        mesh("tip", "Cone", (0.34, 0.32, 0.1), belly, (0, BALL_Y - 0.05, 1.12), euler=(90, 0, 0)),
    ])


def body():
    return node("body", components=[
        {"type": "MeshRenderer", "properties": {"mesh": {"shape": "Sphere", "size": [0.78, 0.78, 0.78], "segments": 20},
                                                "material": {"color": "#FFFFFF"}}},
        {"type": "BoxCollider", "properties": {"size": [0.7, 0.7, 0.7]}}],
        children=[shadow(0.72, -BALL_Y + 0.03),
                  text("symbol", "", 0.4, "#FFFFFF", (0, 0.34, -0.25), order=1)])


def random_item():
    return node("RandomItem", (0, 0, 0), active=False, children=[
        node("bg", (0, 0.75, 0), (50, 0, 0), children=[
            mesh("plate", "Cylinder", (0.62, 0.06, 0.62), "#FFF3C4", (0, 0, 0), euler=(-90, 0, 0), segments=20),
            mesh("rim", "Cylinder", (0.7, 0.04, 0.7), "#E0A526", (0, 0, 0.02), euler=(-90, 0, 0), segments=20),
            node("icon", (0, 0, -0.05), components=[
                {"type": "SpriteRenderer", "properties": {"size": [0.5, 0.5], "sortingOrder": 2}},
                {"type": "TextMesh", "properties": {"text": "", "characterSize": 0.38, "color": "#8A4B00",
                                                    "sortingOrder": 3}}])])])


PRINCESS_ANIM = {
    "parameters": [{"name": "State", "type": "Int"}, {"name": "move", "type": "Bool"}],
    "states": [{"name": "Normal", "length": 1.0}, {"name": "Run", "length": 0.5},
               {"name": "Defeated", "length": 1.0}, {"name": "Victory", "length": 1.0}],
    "defaultState": "Normal",
    "transitions": [
        {"from": "Any", "to": "Defeated", "conditions": [{"param": "State", "mode": "Equals", "value": 1}]},
        {"from": "Any", "to": "Victory", "conditions": [{"param": "State", "mode": "Equals", "value": 2}]},
        {"from": "Normal", "to": "Run", "conditions": [{"param": "move", "mode": "If"}]},
        {"from": "Run", "to": "Normal", "conditions": [{"param": "move", "mode": "IfNot"}]},
        {"from": "Defeated", "to": "Normal", "conditions": [{"param": "State", "mode": "Equals", "value": 0}]},
    ],
}


def princess():
    figure = [
        mesh("dress", "Cone", (0.75, 0.95, 0.75), "#F06BB5", (0, 0.55, 0), segments=18),
        mesh("hem", "Cylinder", (0.8, 0.08, 0.8), "#FFFFFF", (0, 0.12, 0), segments=18),
        mesh("torso", "Cylinder", (0.32, 0.35, 0.32), "#F48FC8", (0, 0.95, 0)),
        mesh("head", "Sphere", (0.42, 0.42, 0.42), "#FAD7B5", (0, 1.3, 0)),
        mesh("hair", "Sphere", (0.46, 0.4, 0.46), "#F2B43C", (0, 1.38, -0.05)),
        mesh("eyeL", "Sphere", (0.06, 0.06, 0.06), "#2B2B2B", (0.08, 1.32, 0.19)),
        mesh("eyeR", "Sphere", (0.06, 0.06, 0.06), "#2B2B2B", (-0.08, 1.32, 0.19)),
        mesh("crown", "Cylinder", (0.26, 0.1, 0.26), "#F4C430", (0, 1.6, 0), segments=8),
        mesh("crownTip", "Cone", (0.1, 0.16, 0.1), "#F4C430", (0, 1.72, 0)),
    ]
    # Speech-bubble pictograms above her crown, tilted to the battle camera: idle, defeat,
    # victory, then the run icon (children in that order).
    icons = [("idle", "emote_heart"), ("defeat", "emote_worry"), ("victory", "emote_star"), ("run", "emote_question")]
    emoji = node("emoji", (0, 2.75, 0), children=[
        node(n, euler=(55, 0, 0), active=False, components=[{"type": "SpriteRenderer", "properties": {
            "sprite": "Atlas/UI/" + sprite, "size": [1.2, 1.2], "sortingOrder": 4}}]) for n, sprite in icons])
    return node("PrincessRoot", components=[{"type": "HimeProxy"}], children=[
        shadow(0.8, 0.52),
        node("rotate", (0, 0.5, 0), children=[
            node("princess", components=[{"type": "Animator", "properties": {"controller": PRINCESS_ANIM}}],
                 children=figure)]),
        emoji])


def break_fx(color):
    return node("breakFX", components=[{"type": "ParticleEffect", "properties": {"emission": {
        "duration": 0.2, "loop": False, "playOnAwake": True, "burst": 16, "rate": 0, "maxParticles": 32,
        "lifetime": 0.6, "speed": 3.2, "spread": 180, "gravity": 7, "startSize": 0.28, "endSize": 0.06,
        "startColor": color + "FF", "endColor": color + "00"}}}])


def revive_fx():
    # A revive's flash at a ball: golden sparks all round, quick and bright.
    return node("reviveFX", components=[{"type": "ParticleEffect", "properties": {"emission": {
        "duration": 0.2, "loop": False, "playOnAwake": True, "burst": 14, "rate": 0, "maxParticles": 28,
        "lifetime": 0.8, "speed": 2.8, "spread": 180, "gravity": -1.5, "startSize": 0.42, "endSize": 0.06,
        "startColor": "#FFE14AFF", "endColor": "#FF8A0000"}}}])


def confetti(boss):
    # One burst per colour, thrown up and drifting down; a boss win throws more, wider and longer.
    burst, speed, life = (40, 7.5, 2.4) if boss else (18, 5.5, 1.8)
    return node("confettiFX_boss" if boss else "confettiFX", children=[
        node("confetti_" + cname, components=[{"type": "ParticleEffect", "properties": {"emission": {
            "duration": 0.3, "loop": False, "playOnAwake": True, "burst": burst, "rate": 0,
            "maxParticles": burst * 2, "lifetime": life, "speed": speed, "spread": 55 if boss else 40,
            "gravity": 5.5, "startSize": 0.22 if boss else 0.18, "endSize": 0.14,
            "startColor": hexc + "FF", "endColor": hexc + "00"}}}])
        for cname, hexc in COLORS if cname not in ("brown",)])


def main():
    for name, paths in list((n, [p]) for n, p in ROADS.items()) + list(DOUBLE_ROADS.items()):
        lengths, zmin, zmax = road(name, paths)
        print("%s: length %s, z %.1f..%.1f" % (name, " + ".join("%.1f" % l for l in lengths), zmin, zmax))
    skin, belly = "#2A8C82", "#9ED9B8"
    write("Model/Dragon/dragonHead", head("dragonHead", skin, belly, "#1B1B1B", 1.0, False))
    write("Model/Dragon/BossHead", head("BossHead", "#3A3A4A", "#C0504D", "#E8242C", 1.35, True))
    write("Model/Dragon/dragontail", tail(skin, belly))
    write("Model/Dragon/body", body())
    write("Model/Dragon/RandomItem", random_item())
    write("Model/Dragon/PrincessRoot", princess())
    write("Particle/reviveFX", revive_fx())
    write("Particle/confettiFX", confetti(False))
    write("Particle/confettiFX_boss", confetti(True))
    for cname, hexc in COLORS:
        rec = break_fx(hexc)
        rec["name"] = "breakFX_" + cname
        write("Particle/breakFX_" + cname, rec)


if __name__ == "__main__":
    main()
