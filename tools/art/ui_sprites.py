#!/usr/bin/env python3
# Draws the sprite set UI (buttons, panels, badges, icons) as SVG into assets/art/UI.
# The SVG files are the sources the build rasterises; running this again redraws them and
# replaces any edit made to them by hand.
import math
import os
OUT = os.path.join(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'), 'assets', 'art', 'UI')
os.makedirs(OUT, exist_ok=True)

def svg(name, w, h, body, defs=''):
    s = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
    if defs: s += f'<defs>\n{defs}\n</defs>\n'
    s += body + '\n</svg>\n'
    open(os.path.join(OUT, name + '.svg'), 'w').write(s)

def grad(id, top, bottom, vertical=True):
    return f'<linearGradient id="{id}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>'

# Panels: 96 x 96, radius 24, a 4-pixel darker outline and a light inner gradient (sliced, border 32).
def panel(name, top, bottom, outline, r=24, size=96, sw=4):
    d = grad('g', top, bottom)
    b = (f'<rect x="{sw/2}" y="{sw/2}" width="{size-sw}" height="{size-sw}" rx="{r}" fill="url(#g)" stroke="{outline}" stroke-width="{sw}"/>\n'
         f'<rect x="{sw+4}" y="{sw+3}" width="{size-2*sw-8}" height="10" rx="5" fill="#FFFFFF" opacity="0.35"/>')
    svg(name, size, size, b, d)

panel('panel', '#FFF8E8', '#F5E2BC', '#A8733A')
panel('panel_inner', '#F3E1BA', '#EBD3A4', '#D2B07A', r=20)
panel('panel_dark', '#3A4A6B', '#2B3852', '#1A2236')
panel('panel_blue', '#5AA0F0', '#2F74D0', '#1D4E96')
panel('panel_white', '#FFFFFF', '#F2F2F2', '#C8C8C8')

# Buttons: 96 x 104, a 10-pixel lip below (pressed = the lip gone), radius 24.
def button(name, face, lip, hi):
    b = (f'<rect x="2" y="10" width="92" height="92" rx="24" fill="{lip}"/>\n'
         f'<rect x="2" y="2" width="92" height="90" rx="24" fill="{face}"/>\n'
         f'<rect x="10" y="8" width="76" height="30" rx="15" fill="{hi}" opacity="0.45"/>\n'
         f'<rect x="2" y="2" width="92" height="100" rx="24" fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="3"/>')
    svg(name, 96, 104, b)

button('btn_green', '#43A047', '#2E7031', '#A5D6A7')
button('btn_blue', '#1E88E5', '#135A9A', '#90CAF9')
button('btn_red', '#E53935', '#9C2220', '#EF9A9A')
button('btn_yellow', '#FFB300', '#B97F00', '#FFE082')
button('btn_grey', '#9E9E9E', '#6D6D6D', '#E0E0E0')
button('btn_purple', '#8E44C9', '#5E2A88', '#D1A9F0')

# Round HUD button (120 x 128 with a lip).
def round_btn(name, face, lip):
    b = (f'<circle cx="60" cy="66" r="56" fill="{lip}"/>\n<circle cx="60" cy="60" r="56" fill="{face}"/>\n'
         f'<ellipse cx="60" cy="32" rx="36" ry="16" fill="#FFFFFF" opacity="0.35"/>\n'
         f'<circle cx="60" cy="62" r="57" fill="none" stroke="#000" stroke-opacity="0.2" stroke-width="3"/>')
    svg(name, 120, 128, b)
round_btn('btn_round_blue', '#1E88E5', '#135A9A')
round_btn('btn_round_green', '#43A047', '#2E7031')
round_btn('btn_round_orange', '#F08A24', '#A85A10')
round_btn('btn_round_white', '#FFF8E8', '#C9A46A')
round_btn('btn_round_grey', '#9E9E9E', '#6D6D6D')

# Small shapes.
svg('badge', 64, 64, '<circle cx="32" cy="32" r="28" fill="#E53935" stroke="#FFFFFF" stroke-width="5"/>')
svg('dot_red', 40, 40, '<circle cx="20" cy="20" r="16" fill="#FF3B30" stroke="#FFFFFF" stroke-width="4"/>')
svg('circle', 64, 64, '<circle cx="32" cy="32" r="32" fill="#FFFFFF"/>')
svg('bar_bg', 64, 40, '<rect x="1" y="1" width="62" height="38" rx="19" fill="#2A2F45" stroke="#14182A" stroke-width="2"/>')
svg('bar_fill', 64, 40, '<rect x="2" y="2" width="60" height="36" rx="18" fill="url(#g)"/><rect x="10" y="6" width="44" height="8" rx="4" fill="#fff" opacity="0.45"/>', grad('g', '#8BE36A', '#3FA34D'))
svg('pill_dark', 64, 64, '<rect x="0" y="0" width="64" height="64" rx="32" fill="#1B2238" fill-opacity="0.72"/>')
svg('ribbon', 128, 112,
    '<path d="M4 30 L24 30 L24 96 L4 96 L14 63 Z" fill="#B8322F"/><path d="M124 30 L104 30 L104 96 L124 96 L114 63 Z" fill="#B8322F"/>'
    '<rect x="16" y="8" width="96" height="80" rx="16" fill="url(#g)" stroke="#8E1E1C" stroke-width="4"/>'
    '<rect x="26" y="14" width="76" height="12" rx="6" fill="#fff" opacity="0.3"/>', grad('g', '#F0544F', '#C8302C'))
svg('ribbon_blue', 128, 112,
    '<path d="M4 30 L24 30 L24 96 L4 96 L14 63 Z" fill="#1D4E96"/><path d="M124 30 L104 30 L104 96 L124 96 L114 63 Z" fill="#1D4E96"/>'
    '<rect x="16" y="8" width="96" height="80" rx="16" fill="url(#g)" stroke="#153C75" stroke-width="4"/>'
    '<rect x="26" y="14" width="76" height="12" rx="6" fill="#fff" opacity="0.3"/>', grad('g', '#5AA0F0', '#2F74D0'))
svg('ribbon_purple', 128, 112,
    '<path d="M4 30 L24 30 L24 96 L4 96 L14 63 Z" fill="#4E2488"/><path d="M124 30 L104 30 L104 96 L124 96 L114 63 Z" fill="#4E2488"/>'
    '<rect x="16" y="8" width="96" height="80" rx="16" fill="url(#g)" stroke="#3E1A70" stroke-width="4"/>'
    '<rect x="26" y="14" width="76" height="12" rx="6" fill="#fff" opacity="0.3"/>', grad('g', '#A56BE0', '#6A34B0'))
svg('ribbon_gold', 128, 112,
    '<path d="M4 30 L24 30 L24 96 L4 96 L14 63 Z" fill="#C77D00"/><path d="M124 30 L104 30 L104 96 L124 96 L114 63 Z" fill="#C77D00"/>'
    '<rect x="16" y="8" width="96" height="80" rx="16" fill="url(#g)" stroke="#9A5E00" stroke-width="4"/>'
    '<rect x="26" y="14" width="76" height="12" rx="6" fill="#fff" opacity="0.4"/>', grad('g', '#FFE27A', '#F2A91E'))
# The guide's highlight: a bright rounded outline with a clear middle, so the control it rings
# shows through, and outside it the guide's shade (#000000A0), so it joins the shade pieces
# around it with rounded corners (sliced, border 40).
svg('highlight_ring', 96, 96, '<path d="M0 0 H96 V96 H0 Z M33 5 H63 A28 28 0 0 1 91 33 V63 A28 28 0 0 1 63 91 H33 A28 28 0 0 1 5 63 V33 A28 28 0 0 1 33 5 Z" fill="#000000" fill-opacity="0.627" fill-rule="evenodd"/>'
    '<rect x="5" y="5" width="86" height="86" rx="28" fill="none" stroke="#2B2036" stroke-opacity="0.55" stroke-width="10"/>'
    '<rect x="5" y="5" width="86" height="86" rx="28" fill="none" stroke="#FFE066" stroke-width="6"/>')
svg('frame', 96, 96, '<rect x="3" y="3" width="90" height="90" rx="22" fill="#FFFFFF" stroke="#C08A45" stroke-width="6"/>')
svg('shadow', 64, 64, '<defs><radialGradient id="r"><stop offset="0" stop-color="#000" stop-opacity="0.45"/><stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient></defs><ellipse cx="32" cy="32" rx="32" ry="32" fill="url(#r)"/>')

rays = ''.join(f'<path d="M256 256 L{256+300*math.cos(a*0.2618-0.1):.1f} {256+300*math.sin(a*0.2618-0.1):.1f} L{256+300*math.cos(a*0.2618+0.1):.1f} {256+300*math.sin(a*0.2618+0.1):.1f} Z" fill="#FFF3B0" opacity="0.55"/>' for a in range(24))
svg('glow', 512, 512, f'<defs><radialGradient id="r"><stop offset="0" stop-color="#FFF8D0" stop-opacity="1"/><stop offset="0.6" stop-color="#FFE37A" stop-opacity="0.4"/><stop offset="1" stop-color="#FFE37A" stop-opacity="0"/></radialGradient><clipPath id="c"><circle cx="256" cy="256" r="256"/></clipPath></defs><g clip-path="url(#c)">{rays}</g><circle cx="256" cy="256" r="256" fill="url(#r)"/>')

# Icons: 128 x 128, one stroke width (8) and one corner radius (12), dark outline #2B2036.
S = 'stroke="#2B2036" stroke-width="8" stroke-linejoin="round" stroke-linecap="round"'
def icon(name, body, size=128):
    svg(name, size, size, body)

# item_1 Eliminate: a basket with an arrow lifting it out.
icon('item_1', f'<rect x="22" y="58" width="72" height="50" rx="12" fill="#F08A24" {S}/><path d="M22 74 H94" {S} fill="none"/>'
     f'<path d="M88 54 L88 18 M72 32 L88 14 L104 32" fill="none" stroke="#2B2036" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>'
     f'<path d="M88 54 L88 18 M72 32 L88 14 L104 32" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
# item_2 Reducer: a snail.
icon('item_2', f'<path d="M14 100 Q14 84 30 84 L96 84 Q112 84 114 100 Z" fill="#8FD16A" {S}/>'
     f'<circle cx="62" cy="62" r="32" fill="#F6D02F" {S}/><path d="M62 62 m0 -16 a16 16 0 1 1 -16 16 a8 8 0 1 1 8 -8" fill="none" {S}/>'
     f'<path d="M100 84 L104 50 M112 86 L118 56" {S}/><circle cx="104" cy="48" r="5" fill="#2B2036"/><circle cx="118" cy="54" r="5" fill="#2B2036"/>')
# item_3 Sort: three coloured balls and a swap arrow.
icon('item_3', f'<circle cx="30" cy="82" r="18" fill="#2E6FD8" {S}/><circle cx="64" cy="82" r="18" fill="#3FA34D" {S}/><circle cx="98" cy="82" r="18" fill="#D7263D" {S}/>'
     f'<path d="M28 46 Q64 10 100 46" fill="none" stroke="#2B2036" stroke-width="16" stroke-linecap="round"/><path d="M28 46 Q64 10 100 46" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>'
     f'<path d="M86 44 L102 50 L104 32" fill="none" stroke="#2B2036" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/><path d="M86 44 L102 50 L104 32" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
# item_4 AtkRange: a turret with range rings.
icon('item_4', f'<circle cx="64" cy="64" r="56" fill="#7B3FC4" fill-opacity="0.25" stroke="#7B3FC4" stroke-width="6" stroke-dasharray="14 10"/>'
     f'<rect x="40" y="56" width="48" height="50" rx="12" fill="#9AA7B8" {S}/><rect x="56" y="22" width="16" height="40" rx="6" fill="#5D6B80" {S}/>'
     f'<circle cx="64" cy="72" r="10" fill="#F6D02F" {S}/>')
# item_5 Repel: a shield.
icon('item_5', f'<path d="M64 12 L106 28 L102 70 Q96 102 64 118 Q32 102 26 70 L22 28 Z" fill="#1E88E5" {S}/><path d="M64 32 L64 98" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/>')
# item_6 UnlockTurret: an open padlock over a slot.
icon('item_6', f'<path d="M40 56 V38 Q40 14 64 14 Q88 14 88 38" fill="none" stroke="#2B2036" stroke-width="20" stroke-linecap="round"/><path d="M40 56 V38 Q40 14 64 14 Q88 14 88 38" fill="none" stroke="#C9D2DE" stroke-width="8" stroke-linecap="round"/>'
     f'<rect x="22" y="56" width="84" height="60" rx="12" fill="#F6D02F" {S}/><circle cx="64" cy="80" r="8" fill="#2B2036"/><path d="M64 84 V98" {S}/>')

icon('pause', '<rect x="38" y="30" width="18" height="68" rx="8" fill="#FFFFFF"/><rect x="72" y="30" width="18" height="68" rx="8" fill="#FFFFFF"/>')
icon('play', '<path d="M44 28 L98 64 L44 100 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="10" stroke-linejoin="round"/>')
icon('home', '<path d="M20 62 L64 24 L108 62" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/><path d="M34 58 V104 H56 V80 H72 V104 H94 V58" fill="#FFFFFF"/>')
icon('restart', '<path d="M96 64 A32 32 0 1 1 84 38" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round"/><path d="M70 22 L98 28 L90 54 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="6" stroke-linejoin="round"/>')
icon('close', '<path d="M36 36 L92 92 M92 36 L36 92" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round"/>')
icon('speed', '<path d="M22 32 L62 64 L22 96 Z M64 32 L104 64 L64 96 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>')
icon('arrow_down', '<path d="M44 14 H84 V62 H108 L64 112 L20 62 H44 Z" fill="#FFE066" stroke="#2B2036" stroke-width="8" stroke-linejoin="round"/>')
icon('check', '<path d="M26 66 L54 94 L104 36" fill="none" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>')
icon('ad', f'<rect x="14" y="28" width="100" height="72" rx="12" fill="#FFFFFF" {S}/><path d="M54 46 L82 64 L54 82 Z" fill="#E53935" stroke="#E53935" stroke-width="6" stroke-linejoin="round"/>')
icon('ticket', f'<path d="M12 38 Q12 30 20 30 H108 Q116 30 116 38 V52 Q104 52 104 64 Q104 76 116 76 V90 Q116 98 108 98 H20 Q12 98 12 90 V76 Q24 76 24 64 Q24 52 12 52 Z" fill="#F6D02F" {S}/>'
     f'<path d="M84 36 V92" stroke="#2B2036" stroke-width="5" stroke-dasharray="8 7"/><path d="M38 50 L50 64 L38 78 M52 50 L64 64 L52 78" fill="none" stroke="#E53935" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
icon('coin', f'<circle cx="64" cy="64" r="48" fill="#F6D02F" {S}/><circle cx="64" cy="64" r="30" fill="none" stroke="#D19A12" stroke-width="8"/>')
icon('star', f'<path d="M64 10 L80 44 L118 48 L90 74 L98 112 L64 92 L30 112 L38 74 L10 48 L48 44 Z" fill="#FFC928" {S}/><path d="M44 52 L60 50" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.7"/>')
icon('star_empty', f'<path d="M64 10 L80 44 L118 48 L90 74 L98 112 L64 92 L30 112 L38 74 L10 48 L48 44 Z" fill="#D9CBB0" {S}/>')
icon('lock', f'<path d="M40 58 V42 Q40 18 64 18 Q88 18 88 42 V58" fill="none" stroke="#2B2036" stroke-width="20"/><path d="M40 58 V42 Q40 18 64 18 Q88 18 88 42 V58" fill="none" stroke="#C9D2DE" stroke-width="8"/>'
     f'<rect x="24" y="56" width="80" height="60" rx="12" fill="#F6D02F" {S}/><circle cx="64" cy="80" r="8" fill="#2B2036"/><path d="M64 84 V98" {S}/>')
icon('warning', f'<path d="M64 12 L120 110 H8 Z" fill="#F6D02F" {S}/><path d="M64 46 V76" stroke="#2B2036" stroke-width="12" stroke-linecap="round"/><circle cx="64" cy="94" r="7" fill="#2B2036"/>')
icon('boss', f'<path d="M24 52 L38 22 L52 44 L64 14 L76 44 L90 22 L104 52 Z" fill="#F6D02F" {S}/>'
     f'<path d="M22 56 H106 Q110 104 64 116 Q18 104 22 56 Z" fill="#7B3FC4" {S}/><path d="M40 74 L56 82 M88 74 L72 82" {S}/><circle cx="50" cy="86" r="6" fill="#FF5A5A"/><circle cx="78" cy="86" r="6" fill="#FF5A5A"/>'
     f'<path d="M50 102 L56 96 L64 102 L72 96 L78 102" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linejoin="round"/>')
icon('collection', f'<path d="M14 28 Q40 18 64 30 Q88 18 114 28 V104 Q88 94 64 106 Q40 94 14 104 Z" fill="#F5E2BC" {S}/><path d="M64 30 V106" {S}/>'
     f'<circle cx="40" cy="56" r="10" fill="#D7263D"/><path d="M26 86 L40 70 L52 84" fill="none" stroke="#3FA34D" stroke-width="7" stroke-linecap="round"/><circle cx="88" cy="58" r="12" fill="#2E6FD8"/><path d="M76 86 H100" stroke="#F08A24" stroke-width="7" stroke-linecap="round"/>')
icon('gift', f'<rect x="18" y="52" width="92" height="62" rx="10" fill="#E53935" {S}/><rect x="12" y="38" width="104" height="24" rx="8" fill="#F06BB5" {S}/>'
     f'<path d="M64 38 V114" stroke="#F6D02F" stroke-width="14"/><path d="M64 38 Q40 6 32 24 Q28 38 64 38 Q88 6 96 24 Q100 38 64 38" fill="#F6D02F" {S}/>')
icon('heart', f'<path d="M64 110 Q14 74 14 44 Q14 20 38 18 Q56 18 64 36 Q72 18 90 18 Q114 20 114 44 Q114 74 64 110 Z" fill="#F06BB5" {S}/>')
icon('sound', f'<path d="M20 50 H42 L70 26 V102 L42 78 H20 Z" fill="#FFFFFF"/><path d="M84 44 Q96 64 84 84 M96 32 Q116 64 96 96" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round"/>')
icon('flag', f'<path d="M34 116 V14" {S}/><path d="M38 18 H104 L90 40 L104 62 H38 Z" fill="#D7263D" {S}/>')
icon('sign', f'<rect x="16" y="24" width="96" height="90" rx="12" fill="#FFFFFF" {S}/><rect x="16" y="24" width="96" height="28" rx="12" fill="#E53935" {S}/>'
     f'<path d="M40 14 V36 M88 14 V36" {S}/><path d="M44 80 L58 94 L86 64" fill="none" stroke="#43A047" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')

# Settings: the gear that opens them, the switches' pictures and the "off" slash across a switch.
def gear_path(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth * 2):
        a0 = math.pi * i / teeth
        r = r_out if i % 2 == 0 else r_in
        for da in (-0.2, 0.2):
            a = a0 + da * math.pi / teeth * 2
            pts.append(f'{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}')
    return 'M' + ' L'.join(pts) + ' Z'
icon('settings', f'<path d="{gear_path(64, 64, 54, 40)}" fill="#FFFFFF" {S}/><circle cx="64" cy="64" r="17" fill="#5D6B80" {S}/>')
icon('slash', '<path d="M26 102 L102 26" stroke="#2B2036" stroke-width="22" stroke-linecap="round"/><path d="M26 102 L102 26" stroke="#E53935" stroke-width="12" stroke-linecap="round"/>')
icon('symbols', f'<circle cx="38" cy="40" r="22" fill="#FFFFFF" {S}/><path d="M90 16 L114 58 H66 Z" fill="#FFFFFF" {S}/>'
     f'<rect x="16" y="72" width="44" height="44" rx="6" fill="#FFFFFF" {S}/><path d="M90 70 L112 92 L90 114 L68 92 Z" fill="#FFFFFF" {S}/>')
icon('focus_pause', f'<rect x="12" y="22" width="104" height="84" rx="12" fill="#FFFFFF" {S}/><path d="M12 42 H116" {S}/>'
     '<rect x="46" y="56" width="12" height="36" rx="4" fill="#2B2036"/><rect x="70" y="56" width="12" height="36" rx="4" fill="#2B2036"/>')
icon('focus_mute', f'<rect x="12" y="22" width="104" height="84" rx="12" fill="#FFFFFF" {S}/><path d="M12 42 H116" {S}/>'
     '<path d="M34 64 H46 L62 52 V96 L46 84 H34 Z" fill="#2B2036"/><path d="M74 62 L94 86 M94 62 L74 86" stroke="#2B2036" stroke-width="8" stroke-linecap="round"/>')
icon('fullscreen', '<path d="M18 48 V18 H48 M80 18 H110 V48 M110 80 V110 H80 M48 110 H18 V80" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'
     '<rect x="42" y="42" width="44" height="44" rx="8" fill="#FFFFFF"/>')
icon('minus', '<path d="M30 64 H98" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round"/>')
icon('plus', '<path d="M30 64 H98 M64 30 V98" stroke="#FFFFFF" stroke-width="18" stroke-linecap="round"/>')

# Chest: closed and open, 160 x 144.
svg('chest', 160, 144, f'<rect x="14" y="58" width="132" height="74" rx="12" fill="#B5652B" {S}/><path d="M14 58 Q14 14 80 14 Q146 14 146 58 Z" fill="#D9843D" {S}/>'
    f'<path d="M14 58 H146" {S}/><rect x="38" y="14" width="16" height="118" fill="#F6D02F" stroke="#2B2036" stroke-width="6"/><rect x="106" y="14" width="16" height="118" fill="#F6D02F" stroke="#2B2036" stroke-width="6"/>'
    f'<rect x="66" y="48" width="28" height="34" rx="6" fill="#F6D02F" {S}/><circle cx="80" cy="62" r="5" fill="#2B2036"/>')
svg('chest_open', 160, 144, f'<path d="M24 4 L136 4 L146 46 L14 46 Z" fill="#D9843D" {S}/>'
    f'<circle cx="56" cy="56" r="14" fill="#F6D02F" {S}/><circle cx="84" cy="50" r="14" fill="#F6D02F" {S}/><circle cx="108" cy="58" r="12" fill="#F6D02F" {S}/>'
    f'<rect x="14" y="60" width="132" height="72" rx="12" fill="#B5652B" {S}/><rect x="38" y="60" width="16" height="72" fill="#F6D02F" stroke="#2B2036" stroke-width="6"/><rect x="106" y="60" width="16" height="72" fill="#F6D02F" stroke="#2B2036" stroke-width="6"/>'
    f'<path d="M30 20 L40 30 M126 18 L118 30" stroke="#FFF6A8" stroke-width="6" stroke-linecap="round"/>')

# Level points of the win road: 80 x 80.
svg('point', 80, 80, '<circle cx="40" cy="40" r="32" fill="#FFFFFF" stroke="#A8733A" stroke-width="8"/>')
svg('point_on', 80, 80, f'<circle cx="40" cy="40" r="32" fill="#43A047" stroke="#2B2036" stroke-width="6"/><path d="M24 42 L36 54 L58 28" fill="none" stroke="#FFFFFF" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>')
svg('newmap', 96, 72, f'<rect x="4" y="4" width="88" height="64" rx="18" fill="#F06BB5" {S}/><path d="M30 36 L44 22 L58 40 L66 30 L78 44" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')

# Emoji with glasses: the win picture past the collection, 320 x 320.
svg('emoji_glasses', 320, 320, f'<circle cx="160" cy="160" r="140" fill="#FFCC33" stroke="#2B2036" stroke-width="10"/>'
    f'<path d="M50 128 H270" stroke="#2B2036" stroke-width="12"/><path d="M60 124 H150 Q150 176 104 176 Q60 176 60 124 Z" fill="#2B2036"/><path d="M170 124 H260 Q260 176 216 176 Q170 176 170 124 Z" fill="#2B2036"/>'
    f'<path d="M78 136 L100 136" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.7"/><path d="M188 136 L210 136" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.7"/>'
    f'<path d="M100 216 Q160 264 220 216" fill="none" stroke="#2B2036" stroke-width="12" stroke-linecap="round"/>')
# The extra turret picture of the revive offer, 192 x 192.
svg('turret', 192, 192, f'<ellipse cx="96" cy="170" rx="70" ry="14" fill="#000" opacity="0.2"/><rect x="30" y="120" width="132" height="46" rx="12" fill="#8D99AE" {S}/>'
    f'<rect x="48" y="70" width="96" height="64" rx="16" fill="#3FA34D" {S}/><rect x="84" y="14" width="24" height="70" rx="8" fill="#5D6B80" {S}/>'
    f'<circle cx="96" cy="100" r="16" fill="#FFFFFF" {S}/><path d="M150 40 L150 64 M138 52 L162 52" stroke="#43A047" stroke-width="12" stroke-linecap="round"/>')

# The princess's emotion icons: a speech bubble (tail down-left, towards her head) holding one
# pictogram, 128 x 128 in the icon style.
BUBBLE = (f'<path d="M20 12 H108 Q120 12 120 24 V84 Q120 96 108 96 H52 L30 118 L34 96 H20 Q8 96 8 84 V24 Q8 12 20 12 Z" '
          f'fill="#FFFFFF" {S}/>')
def emote(name, body):
    icon(name, BUBBLE + body)
emote('emote_heart', f'<path d="M64 84 Q34 64 34 44 Q34 28 49 27 Q60 27 64 38 Q68 27 79 27 Q94 28 94 44 Q94 64 64 84 Z" fill="#F06BB5" {S}/>')
emote('emote_worry', f'<path d="M64 22 Q86 52 86 64 Q86 84 64 84 Q42 84 42 64 Q42 52 64 22 Z" fill="#5AA0F0" {S}/>'
      f'<path d="M54 58 Q52 68 58 74" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.8"/>')
emote('emote_star', f'<path d="M64 20 L74 42 L98 45 L80 61 L85 85 L64 73 L43 85 L48 61 L30 45 L54 42 Z" fill="#FFC928" {S}/>')
emote('emote_question', f'<path d="M48 42 Q48 24 64 24 Q82 24 82 40 Q82 50 70 56 Q64 60 64 68" fill="none" stroke="#2B2036" stroke-width="20" stroke-linecap="round" stroke-linejoin="round"/>'
      f'<path d="M48 42 Q48 24 64 24 Q82 24 82 40 Q82 50 70 56 Q64 60 64 68" fill="none" stroke="#7B3FC4" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>'
      f'<circle cx="64" cy="84" r="9" fill="#7B3FC4" {S}/>')
