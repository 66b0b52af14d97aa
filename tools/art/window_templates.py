#!/usr/bin/env python3
# Writes the window templates of the game's screens (assets/ui/Win_*.json) from a few layout
# helpers, so that panels, buttons and type sizes stay the same across windows. Running it
# again replaces hand edits of those templates.
import json, os
OUT = os.path.join(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'), 'assets', 'ui')

def rt(amin=(0.5, 0.5), amax=None, size=(0, 0), pos=(0, 0), pivot=(0.5, 0.5)):
    amax = amax or amin
    return {"type": "RectTransform", "properties": {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}}
def full(inset=0):
    return rt((0, 0), (1, 1), (-2 * inset, -2 * inset))
def img(sprite=None, color=None, kind=None, border=None, raycast=None, **kw):
    p = {}
    if sprite: p["sprite"] = "Atlas/UI/" + sprite if "/" not in sprite else sprite
    if color: p["color"] = color
    if kind: p["type"] = kind
    if border is not None: p["border"] = border
    if raycast is not None: p["raycastTarget"] = raycast
    p.update(kw)
    return {"type": "Image", "properties": p}
def txt(text="", size=40, color="#FFFFFF", align="MiddleCenter", bold=False, overflow=None):
    p = {"text": text, "fontSize": size, "color": color, "alignment": align}
    if bold: p["fontStyle"] = "Bold"
    if overflow: p["horizontalOverflow"] = overflow
    return {"type": "Text", "properties": p}
def btn():
    return {"type": "Button"}
def node(name, *comps, children=(), active=True):
    n = {"name": name}
    if not active: n["active"] = False
    n["components"] = list(comps)
    if children: n["children"] = list(children)
    return n

PANEL = dict(sprite="panel", kind="Sliced", border=32)
def panel(name, size, pos=(0, 0), children=(), sprite="panel", amin=(0.5, 0.5)):
    return node(name, rt(amin, amin, size, pos), img(sprite, kind="Sliced", border=32), children=children)

# A coloured button with a bold label (and an optional icon on its left).
def button(name, colour, label, size, pos=(0, 0), icon=None, amin=(0.5, 0.5), label_size=52, extra=()):
    kids = []
    if icon:
        kids.append(node("icon", rt((0, 0.5), (0, 0.5), (96, 96), (24 + 48, 6)), img(icon, raycast=False)))
        kids.append(node("txt", rt((0, 0), (1, 1), (-150, -10), (56, 6)), txt(label, label_size, bold=True)))
    else:
        kids.append(node("txt", rt((0, 0), (1, 1), (-30, -10), (0, 6)), txt(label, label_size, bold=True)))
    kids += list(extra)
    return node(name, rt(amin, amin, size, pos), img("btn_" + colour, kind="Sliced", border=[32, 36, 32, 32]), btn(), children=kids)

def close_btn(name="btn_close", pos=(-10, -10)):
    return node(name, rt((1, 1), (1, 1), (120, 126), pos, (0.5, 0.5)), img("btn_red", kind="Sliced", border=[32, 36, 32, 32]), btn(),
                children=[node("icon", rt((0.5, 0.5), (0.5, 0.5), (84, 84), (0, 4)), img("close", raycast=False))])

def title(name, text, width, pos, children_path=None):
    t = node("Text", rt((0, 0), (1, 1), (-120, -30), (0, 10)), txt(text, 64, bold=True))
    return node(name, rt((0.5, 1), (0.5, 1), (width, 150), (pos[0], 12)), img("ribbon", kind="Sliced", border=[48, 40, 48, 40], raycast=False), children=[t])

def window(name, info, root_children, extra_root=None):
    d = {"name": "Win_" + name, "layer": "UI", "components": [full(), {"type": "WindowInfo", "properties": info}, {"type": name}],
         "children": [node("Root", full(), children=root_children)] + (extra_root or [])}
    with open(os.path.join(OUT, "Win_" + name + ".json"), "w") as f:
        json.dump(d, f, indent=1, ensure_ascii=False)
        f.write("\n")

MODAL = {"windowType": "Modal", "openAnimType": "Scale", "closeAnimType": "Scale", "animTime": 0.22, "mask": True, "color": [0.05, 0.06, 0.15, 0.6]}
DARK = "#3B2A1A"

# A prop button: the icon on a light tile, the count badge, the running-time gauge.
def prop_button(name="btn_item_1", size=190):
    icon = size - 54
    return node(name, rt((0.5, 0.5), (0.5, 0.5), (size, size)), img("btn_round_white", kind="Sliced", border=[56, 62, 56, 56]), btn(), children=[
        node("icon", rt((0.5, 0.5), (0.5, 0.5), (icon, icon), (0, 4)), img("item_1", raycast=False)),
        node("percentBG", rt((0, 0), (1, 1), (-16, -22), (0, 4)), img("circle", color="#1B223880", raycast=False), children=[
            node("percent", rt((0, 0), (1, 1), (0, 0)), img("circle", color="#F6D02FB0", kind="Filled", fillMethod="Radial360", fillAmount=1, raycast=False))], active=False),
        node("tip", rt((1, 1), (1, 1), (78, 78), (-14, -14)), img("badge", raycast=False), children=[
            node("txtCount", rt((0, 0), (1, 1), (0, 0), (0, 2)), txt("0", 38, bold=True))]),
    ])

# ---------------------------------------------------------------- Battle HUD
chest = node("btn_chest", rt((0.5, 0.5), (0.5, 0.5), (164, 164)), children=[
    node("inactive", rt((0, 0), (1, 1)), children=[
        node("bg", rt((0, 0), (1, 1)), img("btn_round_white", color="#FFFFFFB0", kind="Sliced", border=[56, 62, 56, 56], raycast=False)),
        node("icon", rt((0.5, 0.5), (0.5, 0.5), (120, 108), (0, 14)), img("chest", color="#B0A8A0", raycast=False)),
        node("percent", rt((0.5, 0), (0.5, 0), (130, 20), (0, 30)), img(color="#F6D02F", kind="Filled", fillMethod="Horizontal", fillAmount=0, raycast=False)),
        node("time", rt((0.5, 0), (0.5, 0), (164, 46), (0, 26)), txt("05:00", 32, bold=True)),
    ]),
    node("active", rt((0, 0), (1, 1)), children=[
        node("box", rt((0, 0), (1, 1)), img("btn_round_orange", kind="Sliced", border=[56, 62, 56, 56]), btn(), children=[
            node("glow", rt((0.5, 0.5), (0.5, 0.5), (200, 200), (0, 6)), img("glow", raycast=False)),
            node("icon", rt((0.5, 0.5), (0.5, 0.5), (120, 108), (0, 16)), img("chest_open", raycast=False)),
            node("txt", rt((0.5, 0), (0.5, 0), (164, 46), (0, 26)), txt("OPEN", 32, bold=True)),
        ])], active=False),
])
bottom = node("BottomProp", rt((0, 0), (1, 0), (0, 180), (0, 0), (0.5, 0)), {"type": "RowLayout", "properties": {"spacing": 36}}, children=[
    prop_button(size=164), chest])
bottom_bg = node("BottomBG", rt((0, 0), (1, 0), (0, 190), (0, 0), (0.5, 0)), img("pill_dark", kind="Sliced", border=30, color="#FFFFFF99", raycast=False))
# The top strip is two short rows within 230 of the 1920-high canvas (pause, level, speed over
# ticket and warning; the picture spans both at the right), so it stays above the road.
hud = [
    node("lvBG", rt((0.5, 1), (0.5, 1), (380, 96), (-145, -78)), img("pill_dark", kind="Sliced", border=30, raycast=False)),
    node("btn_pause", rt((0, 1), (0, 1), (120, 126), (80, -78)), img("btn_round_blue", kind="Sliced", border=[56, 62, 56, 56]), btn(), children=[
        node("icon", rt((0.5, 0.5), (0.5, 0.5), (80, 80), (0, 4)), img("pause", raycast=False))]),
    node("ticketBG", rt((0, 1), (0, 1), (190, 72), (135, -187)), img("pill_dark", kind="Sliced", border=30), children=[
        node("icon", rt((0, 0.5), (0, 0.5), (84, 84), (22, 0)), img("ticket", raycast=False)),
        node("num", rt((0, 0), (1, 1), (-80, 0), (36, 0)), txt("0", 42, bold=True))]),
    node("lv", rt((0.5, 1), (0.5, 1), (300, 90), (-115, -78)), txt("Level 1", 52, bold=True), children=[
        node("bossIcon", rt((0.5, 0.5), (0.5, 0.5), (84, 84), (-168, 6)), img("boss"), active=False)]),
    node("btnSpeed", rt((0.5, 1), (0.5, 1), (240, 80), (180, -78)), img("pill_dark", kind="Sliced", border=30), btn(), children=[
        node("icon", rt((0, 0.5), (0, 0.5), (48, 48), (36, 0)), img("speed", raycast=False)),
        node("txt", rt((0, 0), (1, 1), (-64, 0), (26, 0)), txt("Speed x1", 34, bold=True, overflow="Overflow"))]),
    node("percentBG", rt((1, 1), (1, 1), (170, 170), (-105, -100)), img("frame", kind="Sliced", border=28), btn(), children=[
        node("BG", rt((0, 0), (1, 1), (-16, -16)), img("Atlas/Collection/collect_1", color="#6E6A85", raycast=False)),
        node("percent", rt((0, 0), (1, 1), (-16, -16)), img("Atlas/Collection/collect_1", kind="Filled", fillMethod="Vertical", fillAmount=0, raycast=False)),
        node("txtbg", rt((0.5, 0), (0.5, 0), (130, 54), (0, -10)), img("pill_dark", kind="Sliced", border=30, raycast=False)),
        node("txtNum", rt((0.5, 0), (0.5, 0), (130, 54), (0, -10)), txt("0%", 36, bold=True))]),
    node("warning", rt((0.5, 1), (0.5, 1), (620, 80), (30, -187)), img("pill_dark", kind="Sliced", border=30, color="#E53935E6", raycast=False), children=[
        node("icon", rt((0, 0.5), (0, 0.5), (64, 64), (46, 0)), img("warning", raycast=False)),
        node("txt", rt((0, 0), (1, 1), (-96, 0), (40, 0)), txt("The dragon is close!", 36, bold=True))], active=False),
    node("BossWarning", rt((0.5, 0.5), (0.5, 0.5), (900, 300), (0, 260)), img("ribbon_purple", kind="Sliced", border=[48, 40, 48, 40], raycast=False), children=[
        node("icon", rt((0.5, 1), (0.5, 1), (170, 170), (0, 40)), img("boss", raycast=False)),
        node("txt", rt((0, 0), (1, 1), (-120, -60), (0, 0)), txt("BOSS LEVEL", 80, bold=True)),
        node("sub", rt((0.5, 0), (0.5, 0), (800, 60), (0, 62)), txt("A crowned dragon is coming!", 38, "#FFF3D6"))], active=False),
    # A boss win's own banner, in gold, below the road so the cheering princess stays in view.
    node("BossWin", rt((0.5, 0.5), (0.5, 0.5), (900, 300), (0, -60)), img("ribbon_gold", kind="Sliced", border=[48, 40, 48, 40], raycast=False), children=[
        node("icon", rt((0.5, 1), (0.5, 1), (170, 170), (0, 40)), img("star", raycast=False)),
        node("txt", rt((0, 0), (1, 1), (-120, -60), (0, 0)), txt("BOSS DEFEATED!", 80, "#5A2E00", bold=True)),
        node("sub", rt((0.5, 0), (0.5, 0), (800, 60), (0, 62)), txt("The crowned dragon is gone!", 38, "#7A4300"))], active=False),
    bottom_bg, bottom,
]
window("BattleWindow", {"windowType": "Normal"}, hud)

# The music, sound and volume switches of a window: three round buttons in a row, each toggle
# greyed and slashed while off (as in the settings window), the volume button showing its
# percentage, each with a short label under it. `k` scales them (1 on the main screen's top
# bar, where the labels sit on dark pills over the sky; 2 in a panel).
def sound_switches(pos, amin, panel_size, step, k):
    size, lift = {1: (124, 6), 2: (150, 8)}[k]
    quiet = lambda t: dict(t, properties=dict(t["properties"], raycastTarget=False))
    slash = lambda: node("off", rt((0, 0), (1, 1), (-16, -16) if k == 1 else (-18, -18), (0, 4)), img("slash", raycast=False), active=False)
    def label(text):
        if k == 1:
            return node("label", rt((0.5, 0), (0.5, 0), (128, 44), (0, -28)), img("pill_dark", kind="Sliced", border=22, raycast=False), children=[
                node("txt", rt((0, 0), (1, 1)), txt(text, 28, bold=True))])
        return node("label", rt((0.5, 0), (0.5, 0), (200, 56), (0, -36)), txt(text, 34, DARK, bold=True))
    round_btn = lambda name, sprite, x, kids: node(name, rt((0.5, 0.5), (0.5, 0.5), (size, size), (x, 0)), img(sprite), btn(), children=kids)
    return node("sound", rt(amin, amin, panel_size, pos), children=[
        round_btn("btn_music", "btn_round_orange", -step, [
            node("icon", rt((0, 0), (1, 1), (0, 0), (0, lift)), quiet(txt("\u266a", 72 if k == 1 else 86, bold=True))), slash(), label("Music")]),
        round_btn("btn_sound", "btn_round_blue", 0, [
            node("icon", rt((0.5, 0.5), (0.5, 0.5), (70, 70) if k == 1 else (84, 84), (0, lift - 1 if k == 1 else lift - 2)), img("sound", raycast=False)), slash(), label("Sound")]),
        round_btn("btn_volume", "btn_round_white", step, [
            node("percent", rt((0, 0), (1, 1), (0, 0), (0, lift - 1 if k == 1 else lift - 2)), quiet(txt("80%", 34 if k == 1 else 40, DARK, bold=True))), label("Volume")])])

# The gear that opens the settings window.
def gear_button(pos, amin, size=124):
    return node("btn_settings", rt(amin, amin, (size, size), pos), img("btn_round_white", kind="Sliced", border=[56, 62, 56, 56]), btn(), children=[
        node("icon", rt((0.5, 0.5), (0.5, 0.5), (size - 36, size - 36), (0, 5)), img("settings", color="#5D6B80", raycast=False))])

# ---------------------------------------------------------------- Main screen
def side_button(name, icon, label, pos, amin, extra=()):
    return node(name, rt(amin, amin, (160, 170), pos), img("btn_round_white", kind="Sliced", border=[56, 62, 56, 56]), btn(), children=[
        node("icon", rt((0.5, 0.5), (0.5, 0.5), (104, 104), (0, 8)), img(icon, raycast=False)),
        node("label", rt((0.5, 0), (0.5, 0), (250, 64), (0, -44)), img("pill_dark", kind="Sliced", border=30, raycast=False), children=[
            node("txt", rt((0, 0), (1, 1)), txt(label, 34, "#FFFFFF", bold=True))])] + list(extra))

main = [
    node("sky", rt((0, 0), (1, 1)), img("main_sky", raycast=False)),
    node("hills", rt((0, 0), (1, 0), (0, 900), (0, 0), (0.5, 0)), img("main_hills", raycast=False)),
    node("scene", rt((0.5, 0), (0.5, 0), (1080, 860), (0, 700), (0.5, 0)), img("main_scene", raycast=False)),
    node("title", rt((0.5, 1), (0.5, 1), (1000, 170), (0, -290)), txt("Dragonguard", 120, "#FFFFFF", bold=True), children=[]),
    node("titleShadow", rt((0.5, 1), (0.5, 1), (1000, 170), (6, -298)), txt("Dragonguard", 120, "#1D4E96", bold=True)),
    node("ticketBG", rt((0, 1), (0, 1), (240, 92), (170, -100)), img("pill_dark", kind="Sliced", border=30), children=[
        node("icon", rt((0, 0.5), (0, 0.5), (108, 108), (16, 0)), img("ticket", raycast=False)),
        node("num", rt((0, 0), (1, 1), (-100, 0), (44, 0)), txt("0", 52, bold=True))]),
    # The coin balance, a button into the shop.
    node("goldBG", rt((0, 1), (0, 1), (240, 92), (497, -100)), img("pill_dark", kind="Sliced", border=30), btn(), children=[
        node("icon", rt((0, 0.5), (0, 0.5), (108, 108), (16, 0)), img("coin", raycast=False)),
        node("num", rt((0, 0), (1, 1), (-116, 0), (12, 0)), txt("0", 48, bold=True)),
        node("plus", rt((1, 0.5), (1, 0.5), (72, 72), (-10, 0)), img("plus", raycast=False))]),
    sound_switches((-240, -100), (1, 1), (420, 130), 140, 1),
    node("Left", rt((0.5, 0.5), (0.5, 0.5), (200, 400), (-390, 380)), children=[
        side_button("SignIn_Btn", "sign", "Daily", (0, 0), (0.5, 0.5), extra=[
            node("sign", rt((1, 1), (1, 1), (48, 48), (-16, -14)), img("dot_red", raycast=False), active=False)])]),
    side_button("collect_Btn", "collection", "Collection", (390, 380), (0.5, 0.5)),
    side_button("btn_settings", "settings", "Settings", (-390, 110), (0.5, 0.5)),
    node("lvBG", rt((0.5, 0), (0.5, 0), (640, 150), (0, 700)), children=[
        node("lvBG", rt((0, 0), (1, 1)), img("ribbon_blue", kind="Sliced", border=[48, 40, 48, 40], raycast=False)),
        node("lvBG_boss", rt((0, 0), (1, 1)), img("ribbon_purple", kind="Sliced", border=[48, 40, 48, 40], raycast=False), active=False),
        node("lvBg", rt((0, 0), (1, 1)), children=[
            node("lv", rt((0, 0), (1, 1), (-120, -30), (0, 10)), txt("LEVEL 1", 72, bold=True)),
            node("Image", rt((0, 0.5), (0, 0.5), (130, 130), (30, 14)), img("boss", raycast=False), active=False)])]),
    button("btn_play", "green", "PLAY", (600, 200), (0, 500), amin=(0.5, 0), label_size=88, extra=[
        node("icon", rt((0, 0.5), (0, 0.5), (100, 100), (90, 8)), img("play", raycast=False))]),
    node("BottomBG", rt((0, 0), (1, 0), (0, 270), (0, 0), (0.5, 0)), img("pill_dark", kind="Sliced", border=30, color="#FFFFFF88", raycast=False)),
    node("BottomProp", rt((0, 0), (1, 0), (0, 250), (0, 0), (0.5, 0)), {"type": "RowLayout", "properties": {"spacing": 48}}, children=[prop_button()]),
]
window("MainWindow", {"windowType": "Normal", "openAnimType": "Alpha", "animTime": 0.25}, main)

# ---------------------------------------------------------------- Game over
def point(i, x):
    return node(f"point_{i}", rt((0, 0.5), (0, 0.5), (80, 80), (x, 0)), img("point", raycast=False), children=[
        node("reached", rt((0.5, 0.5), (0.5, 0.5), (80, 80)), img("point_on", raycast=False), active=False),
        node("newMap", rt((0.5, 0.5), (0.5, 0.5), (86, 64), (0, 84)), img("newmap", raycast=False), active=False),
        node("label", rt((0.5, 0.5), (0.5, 0.5), (200, 50), (0, -70)), txt("level1", 32, DARK, bold=True))])
ROAD_W = 720
win = node("win", rt((0, 0), (1, 1)), children=[
    node("Panel", rt((0.5, 0.5), (0.5, 0.5), (940, 1320), (0, 20)), img("panel", kind="Sliced", border=32), children=[
        title("title", "Level Complete!", 780, (0, 60)),
        node("glow", rt((0.5, 1), (0.5, 1), (760, 760), (0, -460)), img("glow", raycast=False)),
        node("Emoji with glasses", rt((0.5, 1), (0.5, 1), (420, 420), (0, -460)), img("emoji_glasses", raycast=False), active=False),
        node("DragonIcon", rt((0, 0), (1, 1)), children=[
            node("Dragon", rt((0.5, 1), (0.5, 1), (480, 480), (0, -460)), img("frame", kind="Sliced", border=28, raycast=False), children=[
                node("icon", rt((0, 0), (1, 1), (-24, -24)), img("Atlas/Collection/collect_1", raycast=False))]),
            node("percentRoot", rt((0.5, 0.5), (0.5, 0.5), (ROAD_W, 24), (0, -210)), children=[
                node("bg", rt((0, 0), (1, 1)), img(color="#D2B07A", raycast=False)),
                node("percent", rt((0, 0), (1, 1)), img(color="#43A047", kind="Filled", fillMethod="Horizontal", fillAmount=0, raycast=False)),
                node("group", rt((0, 0), (1, 1)), children=[point(i, ROAD_W * i / 4) for i in range(5)])])]),
        button("btnNext", "green", "Next", (520, 180), (0, 140), amin=(0.5, 0), label_size=72),
    ])])
lose = node("lose", rt((0, 0), (1, 1)), children=[
    node("panel1", rt((0, 0), (1, 1)), children=[
        node("bg", rt((0.5, 0.5), (0.5, 0.5), (920, 1180), (0, 0)), img("panel", kind="Sliced", border=32), children=[
            title("title", "Continue?", 640, (0, 60)),
            close_btn(pos=(-20, -20)),
            node("detailBG", rt((0.5, 1), (0.5, 1), (760, 480), (0, -380)), img("panel_inner", kind="Sliced", border=32, raycast=False), children=[
                node("princess", rt((0.5, 0.5), (0.5, 0.5), (300, 300), (-170, 0)), img("Atlas/Collection/collect_7", raycast=False)),
                node("fade", rt((0, 0), (1, 1)), children=[
                    node("turret", rt((0.5, 0.5), (0.5, 0.5), (300, 300), (180, 0)), img("turret", raycast=False), children=[
                        node("plus", rt((0.5, 0), (0.5, 0), (220, 56), (0, -10)), txt("+1 turret", 38, "#2E7031", bold=True))])])]),
            node("detail", rt((0.5, 1), (0.5, 1), (800, 140), (0, -720)), txt("Continue and Add 1 turret", 48, DARK, bold=True)),
            node("btn_group", rt((0.5, 0), (0.5, 0), (800, 180), (0, 170)), children=[
                button("btn_ad", "green", "Revive", (380, 170), (-200, 0), icon="ad", label_size=50),
                button("btn_adCard", "yellow", "Revive", (380, 170), (200, 0), icon="ticket", label_size=50)]),
            node("free", rt((0.5, 0), (0.5, 0), (800, 60), (0, 42)), txt("Watch an ad, or spend 1 ticket", 32, "#7A5A3A")),
        ])]),
    node("panel2", rt((0, 0), (1, 1)), children=[
        node("bg", rt((0.5, 0.5), (0.5, 0.5), (900, 860), (0, 0)), img("panel", kind="Sliced", border=32), children=[
            title("title", "Level Failed", 680, (0, 60)),
            node("icon", rt((0.5, 1), (0.5, 1), (260, 260), (0, -280)), img("Atlas/Collection/collect_4", raycast=False)),
            node("msg", rt((0.5, 1), (0.5, 1), (780, 120), (0, -500)), txt("The dragon reached the princess.\nTry again!", 42, DARK)),
            node("btn_group", rt((0.5, 0), (0.5, 0), (800, 180), (0, 130)), children=[
                button("btn_back", "red", "Home", (370, 170), (-200, 0), icon="home", label_size=52),
                button("btn_retry", "green", "Retry", (370, 170), (200, 0), icon="restart", label_size=52)])])], active=False),
    # The first-failure guide: the screen dimmed around a hole over the ticket button (the
    # window frames the four pieces around it), a ring and an arrow pointing in from above.
    node("Tip", rt((0, 0), (1, 1)), children=[
        node("shade", rt((0, 0), (1, 1)), children=[
            node(side, rt((0, 0), (0, 0), (0, 0), (0, 0), (0, 0)), img(color="#000000A0")) for side in ("top", "bottom", "left", "right")]),
        node("imgMask", rt((0.5, 0.5), (0.5, 0.5), (408, 198)), img("highlight_ring", kind="Sliced", border=40, raycast=False), children=[
            node("arrow", rt((0.5, 1), (0.5, 1), (100, 100), (0, 64)), img("arrow_down", raycast=False))]),
        # Under the revive panel, on the shade.
        node("hint", rt((0.5, 0.5), (0.5, 0.5), (900, 70), (0, -650)), txt("Revive with your gift ticket!", 44, "#FFFFFF", bold=True)),
        node("imgMaskBtn", rt((0.5, 0.5), (0.5, 0.5), (380, 170)), img(color="#FFFFFF00"), btn())], active=False),
])
window("GameOverWindow", {"windowType": "Modal", "openAnimType": "Alpha", "closeAnimType": "Alpha", "animTime": 0.25, "mask": True, "color": [0.05, 0.06, 0.15, 0.7]}, [win, lose])

# ---------------------------------------------------------------- First-failure gift
window("NewbiePackWindow", MODAL, [
    node("bg", rt((0.5, 0.5), (0.5, 0.5), (820, 900), (0, 0)), img("panel", kind="Sliced", border=32), children=[
        title("title", "A Gift for You!", 700, (0, 60)),
        node("glow", rt((0.5, 1), (0.5, 1), (520, 520), (0, -340)), img("glow", raycast=False)),
        node("gift", rt((0.5, 1), (0.5, 1), (260, 260), (-60, -340)), img("gift", raycast=False)),
        node("ticket", rt((0.5, 1), (0.5, 1), (180, 180), (120, -400)), img("ticket", raycast=False)),
        node("count", rt((0.5, 1), (0.5, 1), (160, 80), (170, -500)), txt("x1", 60, DARK, bold=True)),
        node("msg", rt((0.5, 1), (0.5, 1), (700, 130), (0, -600)), txt("A free Ad Ticket:\nyour next revive is on us.", 42, DARK)),
        button("btn_buy", "green", "Claim", (480, 170), (0, 110), amin=(0.5, 0), label_size=64)])])

# ---------------------------------------------------------------- Rate the game
# Above the game-over window, which opens it just before opening itself.
window("RateWindow", dict(MODAL, windowType="Tips"), [
    node("bg", rt((0.5, 0.5), (0.5, 0.5), (860, 900), (0, 0)), img("panel", kind="Sliced", border=32), children=[
        title("title", "Like the game?", 700, (0, 60)),
        close_btn(pos=(-20, -20)),
        node("heart", rt((0.5, 1), (0.5, 1), (200, 200), (0, -260)), img("heart", raycast=False)),
        node("msg", rt((0.5, 1), (0.5, 1), (760, 110), (0, -430)), txt("Tap a star to tell us\nhow you like Dragonguard.", 40, DARK)),
        node("stars", rt((0.5, 1), (0.5, 1), (760, 140), (0, -580)), {"type": "RowLayout", "properties": {"spacing": 12}}, children=[
            node(f"star_{i}", rt((0.5, 0.5), (0.5, 0.5), (130, 130)), img("star_empty"), btn()) for i in range(1, 6)]),
        button("btn_later", "blue", "Later", (330, 160), (-190, 110), amin=(0.5, 0), label_size=52),
        button("btn_rate", "green", "Rate", (330, 160), (190, 110), amin=(0.5, 0), label_size=52)])])

# ---------------------------------------------------------------- Collection
cell = node("collectionRoot", rt((0, 1), (0, 1), (270, 350), (0, 0), (0, 1)), children=[
    node("iconbg", rt((0.5, 1), (0.5, 1), (260, 260), (0, -130)), img("frame", kind="Sliced", border=28, raycast=False), children=[
        node("icon", rt((0, 0), (1, 1), (-20, -20)), img("Atlas/Collection/collect_1", raycast=False)),
        node("lock", rt((0.5, 0.5), (0.5, 0.5), (110, 110)), img("lock", raycast=False))]),
    node("name", rt((0.5, 0), (0.5, 0), (280, 80), (0, 40)), txt("?????", 32, DARK, bold=True))], active=False)
window("CollectWindow", MODAL, [
    node("bg", rt((0.5, 0.5), (0.5, 0.5), (980, 1640), (0, -20)), img("panel", kind="Sliced", border=32), children=[
        title("title", "Collection", 600, (0, 60)),
        close_btn(pos=(-20, -20)),
        node("Scroll View", rt((0, 0), (1, 1), (-60, -220), (0, -60)), {"type": "ScrollRect", "properties": {"viewport": "Viewport", "content": "Viewport/Content"}}, img(color="#00000000"), children=[
            node("txtbg", rt((0.5, 1), (0.5, 1), (520, 74), (0, -10), (0.5, 1)), img("pill_dark", kind="Sliced", border=30, raycast=False), children=[
                node("txt", rt((0, 0), (1, 1)), txt("Collected:0/35", 40, bold=True))]),
            node("Viewport", rt((0, 0), (1, 1), (0, -110), (0, -55)), img("panel_inner", kind="Sliced", border=32), {"type": "RectMask2D"}, children=[
                node("Content", rt((0, 1), (1, 1), (0, 400), (0, 0), (0.5, 1)), children=[cell])])])])])

# ---------------------------------------------------------------- Shop
# One row per item of the shop table, cloned from the row template below it.
shop_row = node("row", rt((0.5, 1), (0.5, 1), (800, 170), (0, -95)), img("panel_inner", kind="Sliced", border=32, raycast=False), children=[
    node("icon", rt((0, 0.5), (0, 0.5), (130, 130), (95, 0)), img("item_1", raycast=False)),
    node("name", rt((0, 0.5), (0, 0.5), (350, 70), (355, 22)), txt("Assign Move", 38, DARK, "MiddleLeft", bold=True)),
    node("count", rt((0, 0.5), (0, 0.5), (350, 56), (355, -34)), txt("x1", 34, "#7A5A3A", "MiddleLeft")),
    button("btn_buy", "green", "50", (250, 130), (-140, 0), icon="coin", amin=(1, 0.5), label_size=48)])
window("ShopWindow", MODAL, [
    node("bg", rt((0.5, 0.5), (0.5, 0.5), (900, 1320), (0, -20)), img("panel", kind="Sliced", border=32), children=[
        title("title", "Shop", 560, (0, 60)),
        close_btn(pos=(-20, -20)),
        node("gold", rt((0.5, 1), (0.5, 1), (320, 92), (0, -170)), img("pill_dark", kind="Sliced", border=30, raycast=False), children=[
            node("icon", rt((0, 0.5), (0, 0.5), (108, 108), (16, 0)), img("coin", raycast=False)),
            node("num", rt((0, 0), (1, 1), (-110, 0), (40, 0)), txt("0", 52, bold=True))]),
        node("list", rt((0.5, 1), (0.5, 1), (800, 960), (0, -250), (0.5, 1)), children=[shop_row])])])

# ---------------------------------------------------------------- Prop offer and chest
window("ADRewardsWindow", MODAL, [
    node("bg", rt((0.5, 0.5), (0.5, 0.5), (880, 1080), (0, 0)), img("panel", kind="Sliced", border=32), children=[
        node("bg", rt((0, 0), (1, 1)), children=[title("title", "Upgrade turrets", 720, (0, 60))]),
        close_btn(pos=(-20, -20)),
        node("detailBG", rt((0.5, 1), (0.5, 1), (420, 380), (0, -330)), img("panel_inner", kind="Sliced", border=32, raycast=False), children=[
            node("glow", rt((0.5, 0.5), (0.5, 0.5), (400, 400)), img("glow", raycast=False)),
            node("icon", rt((0.5, 0.5), (0.5, 0.5), (240, 240), (0, 10)), img("item_4", raycast=False)),
            node("txt", rt((1, 0), (1, 0), (130, 64), (-20, 20), (1, 0)), img("pill_dark", kind="Sliced", border=30, raycast=False), txt("10s", 38, bold=True))]),
        node("detail", rt((0.5, 1), (0.5, 1), (780, 150), (0, -620)), txt("Increased the range of the turret for 10 seconds", 44, DARK, bold=True)),
        button("btn_ad", "green", "Watch", (370, 170), (-200, 110), icon="ad", amin=(0.5, 0), label_size=56),
        button("btn_ticket", "yellow", "x1", (370, 170), (200, 110), icon="ticket", amin=(0.5, 0), label_size=56),
        button("btn_coin", "blue", "50", (420, 150), (0, 300), icon="coin", amin=(0.5, 0), label_size=56)])],
    extra_root=[node("Chest", full(), children=[
        node("bg", rt((0.5, 0.5), (0.5, 0.5), (880, 1000), (0, 0)), img("panel", kind="Sliced", border=32), children=[
            title("title", "Treasure Chest", 700, (0, 60)),
            node("glow", rt((0.5, 1), (0.5, 1), (560, 560), (0, -340)), img("glow", raycast=False)),
            node("chest", rt((0.5, 1), (0.5, 1), (320, 288), (0, -340)), img("chest_open", raycast=False)),
            node("rewards", rt((0.5, 1), (0.5, 1), (600, 150), (0, -600)), {"type": "RowLayout", "properties": {"spacing": 60}}, children=[
                node("sort", rt((0.5, 0.5), (0.5, 0.5), (150, 150)), img("item_3", raycast=False), children=[
                    node("n", rt((1, 0), (1, 0), (90, 60), (10, -10)), txt("x2", 44, DARK, bold=True))]),
                node("range", rt((0.5, 0.5), (0.5, 0.5), (150, 150)), img("item_4", raycast=False), children=[
                    node("n", rt((1, 0), (1, 0), (90, 60), (10, -10)), txt("x1", 44, DARK, bold=True))])]),
            ]),
        button("btn_ad", "green", "Open", (460, 170), (0, -340), icon="ad", label_size=60),
        node("btn_close", rt((0.5, 0.5), (0.5, 0.5), (120, 126), (420, 480)), img("btn_red", kind="Sliced", border=[32, 36, 32, 32]), btn(),
             children=[node("icon", rt((0.5, 0.5), (0.5, 0.5), (84, 84), (0, 4)), img("close", raycast=False))])], active=False)])

# ---------------------------------------------------------------- Pause
window("PauseWindow", MODAL, [
    node("bg", rt((0.5, 0.5), (0.5, 0.5), (800, 1120), (0, 0)), img("panel", kind="Sliced", border=32), children=[
        title("title", "Paused", 560, (0, 60)),
        node("msg", rt((0.5, 1), (0.5, 1), (700, 90), (0, -170)), txt("The dragons are waiting.", 40, DARK)),
        button("btn_continue", "green", "Continue", (560, 170), (0, -330), icon="play", amin=(0.5, 1), label_size=58),
        button("btn_restart", "blue", "Restart", (560, 170), (0, -530), icon="restart", amin=(0.5, 1), label_size=58),
        button("btn_home", "red", "Home", (560, 170), (0, -730), icon="home", amin=(0.5, 1), label_size=58),
        sound_switches((0, -915), (0.5, 1), (600, 160), 190, 2),
        gear_button((10, -10), (0, 1))])])
# ---------------------------------------------------------------- Daily sign-in
# Seven reward tiles (six in a grid, the seventh wide below) on the shared panel, ribbon, close
# and buttons. The tiles keep the Economy set's pictures; SignItemView fills them in.
def econ(name):
    return "Atlas/Economy/" + name
def sign_tile(day, size, pos, wide=False):
    tile = "tile7" if wide else "tile"
    item_rt = rt((0.5, 0.5), (0.5, 0.5), (120, 120), (-60, -34)) if wide else rt((0.5, 0.5), (0.5, 0.5), (130, 130), (0, 30))
    num = (node("num", rt((1, 0.5), (1, 0.5), (240, 64), (24, 0), (0, 0.5)), txt("x800", 48, "#3A2E1F", "MiddleLeft")) if wide else
           node("num", rt((0.5, 0), (0.5, 0), (240, 56), (0, -8), (0.5, 1)), txt("x100", 44, "#3A2E1F")))
    plus = node("plus", rt((0.5, 0.5), (0.5, 0.5), (56, 56), (10, 20)) if wide else rt((1, 1), (1, 1), (56, 56), (-22, -16)),
                img(econ("plus"), color="#43A047"), children=[node("txt", full(), txt("+", 44))])
    reward = node("reward", full() if wide else rt((0.5, 0), (0.5, 0), (200, 200), (0, 28), (0.5, 0)), children=[
        node("item", item_rt, img(econ("badge"), color="#F6D02F"), children=[node("label", full(), txt("$", 56, bold=True)), num]), plus])
    return node(f"option{day}", rt((0.5, 0.5), (0.5, 0.5), size, pos), children=[
        node("bg", full(), img(econ(tile), color="#FFFFFF"), children=[
            node("bg", full(), img(color="#00000000"), children=[
                node("selected", full(), img(econ(tile + "_selected"), color="#FFFFFF")), reward]),
            node("title", rt((0, 1), (1, 1), (0, 76), (0, 0), (0.5, 1)), children=[node("day", full(), txt(f"Day {day}", 40, bold=True))]),
            node("imgGet", full(), img(econ(tile + "_shade"), color="#FFF8EBB8"), children=[
                node("mark", rt((0.5, 0.5), (0.5, 0.5), (120, 120), (0, -24)), img(econ("check"), color="#FFFFFF"))])])])

window("SignWindow", dict(MODAL, animTime=0.25, inEaseType="OutBack", outEaseType="InBack"), [
    node("SignInPage", rt((0.5, 0.5), (0.5, 0.5), (980, 1480), (0, -20)), children=[
        node("bg", full(), img("panel", kind="Sliced", border=32), children=[
            title("title", "Daily Sign-in", 640, (0, 60)),
            node("rewardPage", rt((0.5, 1), (0.5, 1), (900, 1020), (0, -150), (0.5, 1)), children=[
                node("group", rt((0.5, 1), (0.5, 1), (900, 690), (0, 0), (0.5, 1)), children=[
                    sign_tile(d + 1, (280, 330), (-310 + 310 * (d % 3), 180 - 360 * (d // 3))) for d in range(6)]),
                sign_tile(7, (900, 260), (0, -340), wide=True)]),
            node("txtTip", rt((0.5, 0), (0.5, 0), (900, 80), (0, 150)), txt("Come back tomorrow for your next reward", 40, "#6B5B45")),
            node("gold", rt((0.5, 0), (0.5, 0), (300, 92), (0, -20)), img("pill_dark", kind="Sliced", border=30, raycast=False), children=[
                node("icon", rt((0, 0.5), (0, 0.5), (108, 108), (16, 0)), img("coin", raycast=False)),
                node("num", rt((0, 0), (1, 1), (-110, 0), (40, 0)), txt("0", 52, bold=True))]),
            node("btn_group", rt((0.5, 0), (0.5, 0), (900, 170), (0, 150)), children=[
                button("btn_ok", "green", "Claim", (400, 170), (-220, 0), label_size=56),
                button("btn_ad", "blue", "Claim x2", (420, 170), (220, 0), icon="ad", label_size=50),
                button("btn_ad1", "blue", "Claim again", (560, 170), (0, 0), icon="ad", label_size=50)])]),
        close_btn(pos=(-20, -20))])])

# ---------------------------------------------------------------- Tips
# A short notice on the shared dark panel, in the bottom strip: the prop bar slides away while
# a prop is aimed, so the tip covers neither the road, the turrets nor the board.
TIP_ANIM = {"type": "Animator", "properties": {"unscaledTime": False, "controller": {
    "parameters": [{"name": "Close", "type": "Trigger"}],
    "states": [{"name": "Show", "length": 0.2, "loop": True}, {"name": "Close", "length": 0.5, "loop": False}],
    "defaultState": "Show", "transitions": [{"from": "Show", "to": "Close", "conditions": [{"param": "Close", "mode": "If"}]}]}}}
d = {"name": "Win_TbMsgTipWindow", "layer": "UI", "components": [full(), {"type": "WindowInfo", "properties": {
        "windowType": "Tips", "openAnimType": "Scale", "animTime": 0.2, "mask": True, "color": [0, 0, 0, 0.3]}}, {"type": "TbMsgTipWindow"}],
     "children": [node("Root", rt((0.5, 0), (0.5, 0), (960, 150), (0, 96)), children=[
         node("imgBG", full(), img("panel_dark", kind="Sliced", border=32, raycast=False), TIP_ANIM, children=[
             node("txtTitle", rt((0, 0), (1, 1), (-80, -24), (0, 2)), dict(txt("", 40, bold=True), properties=dict(txt("", 40, bold=True)["properties"], raycastTarget=False)))]),
         close_btn("btnClose", pos=(-16, -8))])]}
with open(os.path.join(OUT, "Win_TbMsgTipWindow.json"), "w") as f:
    json.dump(d, f, indent=1, ensure_ascii=False)
    f.write("\n")

# ---------------------------------------------------------------- Settings
# A switch: its picture on a round button in its colour (greyed and slashed while off) and a
# short label under it.
def switch(name, colour, icon, label, pos):
    picture = (node("icon", rt((0, 0), (1, 1), (0, 0), (0, 8)), dict(txt("\u266a", 100, bold=True), properties=dict(txt("\u266a", 100, bold=True)["properties"], raycastTarget=False)))
               if icon == "music" else node("icon", rt((0.5, 0.5), (0.5, 0.5), (104, 104), (0, 6)), img(icon, raycast=False)))
    return node(name, rt((0.5, 1), (0.5, 1), (170, 170), pos), img("btn_round_" + colour, kind="Sliced", border=[56, 62, 56, 56]), btn(), children=[
        picture,
        node("off", rt((0, 0), (1, 1), (-20, -20), (0, 4)), img("slash", raycast=False), active=False),
        node("label", rt((0.5, 0), (0.5, 0), (270, 60), (0, -40)), txt(label, 34, DARK, bold=True))])

SWITCHES = [("btn_music", "orange", "music", "Music"), ("btn_sound", "blue", "sound", "Sound"), ("btn_symbols", "green", "symbols", "Symbols"),
            ("btn_focus_pause", "blue", "focus_pause", "Auto-pause"), ("btn_focus_mute", "orange", "focus_mute", "Quiet away"),
            ("btn_fullscreen", "green", "fullscreen", "Fullscreen")]
window("SettingsWindow", dict(MODAL, closeOnEmpty=True), [
    node("bg", rt((0.5, 0.5), (0.5, 0.5), (860, 1060), (0, 0)), img("panel", kind="Sliced", border=32), children=[
        title("title", "Settings", 560, (0, 60)),
        close_btn(),
        *[switch(n, c, i, l, (-270 + 270 * (k % 3), -250 - 300 * (k // 3))) for k, (n, c, i, l) in enumerate(SWITCHES)],
        node("volume", rt((0.5, 1), (0.5, 1), (760, 150), (0, -870)), children=[
            node("btn_down", rt((0.5, 0.5), (0.5, 0.5), (120, 120), (-300, 0)), img("btn_round_blue", kind="Sliced", border=[56, 62, 56, 56]), btn(), children=[
                node("icon", rt((0.5, 0.5), (0.5, 0.5), (76, 76), (0, 5)), img("minus", raycast=False))]),
            node("bar", rt((0.5, 0.5), (0.5, 0.5), (400, 64), (0, 0)), img("bar_bg", kind="Sliced", border=18, raycast=False), children=[
                node("fill", rt((0, 0), (1, 1), (-16, -16)), img("bar_fill", kind="Filled", fillMethod="Horizontal", fillAmount=0.8, raycast=False)),
                node("txt", rt((0, 0), (1, 1), (0, 0), (0, 2)), txt("80%", 40, bold=True))]),
            node("btn_up", rt((0.5, 0.5), (0.5, 0.5), (120, 120), (300, 0)), img("btn_round_blue", kind="Sliced", border=[56, 62, 56, 56]), btn(), children=[
                node("icon", rt((0.5, 0.5), (0.5, 0.5), (76, 76), (0, 5)), img("plus", raycast=False))]),
            node("label", rt((0.5, 0), (0.5, 0), (300, 60), (0, -40)), txt("Volume", 34, DARK, bold=True))])])])
print("ok")
