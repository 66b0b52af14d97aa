#!/usr/bin/env python3
# Draws the 35 collection pictures (and dragonPercent) as SVG into assets/art/Collection, and the
# main screen's sky, hills and castle scene into assets/art/UI. Running it again replaces hand
# edits of those SVG files.
import os, math
OUT = os.path.join(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'), 'assets', 'art', 'Collection')
os.makedirs(OUT, exist_ok=True)
O = 'stroke="#2B2036" stroke-width="6" stroke-linejoin="round" stroke-linecap="round"'

SKIES = {
 'day': ('#7EC8F2', '#D8F1FF'), 'dusk': ('#F28C6B', '#FFD9A0'), 'night': ('#1F2A5A', '#4B5C9A'),
 'snow': ('#A9C9E8', '#EEF6FF'), 'desert': ('#F4B860', '#FFE9B8'), 'violet': ('#7B5BC4', '#D6C4F5'),
 'mint': ('#7FD6C2', '#E2FFF6'), 'storm': ('#4A5368', '#8C96AC'), 'cave': ('#2F2A3E', '#5A4F70'),
}
GROUND = {'meadow': ('#7CC66A', '#4E9A45'), 'desert': ('#E9C27A', '#C99A4F'), 'snow': ('#FFFFFF', '#CFE0F0'),
          'dark': ('#4A4660', '#2E2A40'), 'forest': ('#4E9A45', '#2F6B35'), 'lava': ('#7A3B2E', '#4A221A')}

def sky(kind):
    t, b = SKIES[kind]
    return (f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{t}"/><stop offset="1" stop-color="{b}"/></linearGradient></defs>'
            f'<rect width="320" height="320" fill="url(#sky)"/>')

def hills(kind, y=220, far=True):
    a, b = GROUND[kind]
    s = ''
    if far: s += f'<path d="M0 {y-10} Q80 {y-60} 160 {y-20} Q240 {y-70} 320 {y-20} V320 H0 Z" fill="{b}" opacity="0.7"/>'
    s += f'<path d="M0 {y+10} Q100 {y-30} 200 {y+5} Q270 {y-15} 320 {y} V320 H0 Z" fill="{a}"/>'
    return s

def sun(x=250, y=70, r=30, c='#FFE066'):
    return f'<circle cx="{x}" cy="{y}" r="{r+14}" fill="{c}" opacity="0.35"/><circle cx="{x}" cy="{y}" r="{r}" fill="{c}"/>'
def moon(x=250, y=70):
    return f'<circle cx="{x}" cy="{y}" r="28" fill="#FFF6C8"/><circle cx="{x+12}" cy="{y-8}" r="24" fill="#2A3670"/>'
def stars(n=14, seed=1):
    s = ''
    for i in range(n):
        x = (seed * 97 + i * 61) % 300 + 10; y = (seed * 53 + i * 37) % 150 + 10
        s += f'<circle cx="{x}" cy="{y}" r="{2 + (i % 3)}" fill="#FFFFFF" opacity="0.85"/>'
    return s
def cloud(x, y, k=1.0):
    return (f'<g transform="translate({x} {y}) scale({k})"><ellipse cx="0" cy="0" rx="34" ry="18" fill="#FFFFFF"/>'
            f'<ellipse cx="-24" cy="6" rx="22" ry="14" fill="#FFFFFF"/><ellipse cx="26" cy="6" rx="24" ry="14" fill="#FFFFFF"/></g>')

def shade(c, k):
    c = c.lstrip('#'); r, g, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
    f = lambda v: max(0, min(255, int(v * k)))
    return f'#{f(r):02X}{f(g):02X}{f(b):02X}'

def dragon(x, y, k, body, belly='#FFE6A0', horn='#FFF3D6', flip=False, wing=True, crown=False, fire=False, sleep=False):
    """A chubby dragon seen from the side, facing right (left when flipped), at (x, y) scaled by k."""
    dark = shade(body, 0.7)
    sx = -k if flip else k
    s = f'<g transform="translate({x} {y}) scale({sx} {k})">'
    s += f'<ellipse cx="0" cy="70" rx="70" ry="10" fill="#000" opacity="0.18"/>'
    s += f'<path d="M-50 40 Q-110 40 -100 -10 Q-90 20 -60 20" fill="{body}" {O}/>'  # tail
    if wing:
        s += f'<path d="M-10 -20 Q-40 -90 -70 -70 Q-60 -50 -64 -34 Q-44 -44 -40 -24 Q-24 -34 -10 -20 Z" fill="{dark}" {O}/>'
    s += f'<ellipse cx="-10" cy="20" rx="56" ry="44" fill="{body}" {O}/>'  # body
    s += f'<ellipse cx="0" cy="32" rx="30" ry="26" fill="{belly}"/>'
    s += f'<rect x="-40" y="46" width="20" height="24" rx="8" fill="{body}" {O}/><rect x="10" y="46" width="20" height="24" rx="8" fill="{body}" {O}/>'
    s += f'<path d="M-30 -20 L-22 -36 L-14 -22 M-6 -26 L2 -42 L10 -26" fill="{horn}" {O}/>'  # spikes
    s += f'<path d="M20 -10 Q30 -50 60 -50 Q96 -50 96 -20 Q96 6 60 6 Q34 6 20 -10 Z" fill="{body}" {O}/>'  # head
    s += f'<path d="M44 -48 L38 -72 L56 -52 M70 -50 L78 -74 L84 -48" fill="{horn}" {O}/>'
    if sleep:
        s += f'<path d="M56 -28 Q64 -22 72 -28" fill="none" {O}/>'
    else:
        s += f'<circle cx="64" cy="-28" r="9" fill="#FFFFFF" stroke="#2B2036" stroke-width="4"/><circle cx="67" cy="-27" r="4" fill="#2B2036"/>'
    s += f'<circle cx="88" cy="-16" r="3" fill="#2B2036"/><path d="M70 -4 Q82 2 92 -6" fill="none" stroke="#2B2036" stroke-width="4" stroke-linecap="round"/>'
    s += f'<ellipse cx="50" cy="-12" rx="7" ry="4" fill="#FF8FA8" opacity="0.8"/>'
    if crown:
        s += f'<path d="M42 -56 L46 -84 L58 -66 L66 -90 L74 -66 L86 -84 L88 -56 Z" fill="#F6D02F" {O}/>'
    if fire:
        s += f'<path d="M96 -12 Q130 -30 150 -10 Q134 -6 150 6 Q126 12 96 -4 Z" fill="#FF8A2A" {O}/><path d="M100 -9 Q124 -18 136 -8 Q124 -4 100 -5 Z" fill="#FFE066"/>'
    if sleep:
        s += '<text x="96" y="-60" font-family="DejaVu Sans" font-weight="bold" font-size="28" fill="#FFFFFF" stroke="#2B2036" stroke-width="2">z</text>'
    return s + '</g>'

def egg(x, y, k, c, spots):
    return (f'<g transform="translate({x} {y}) scale({k})"><ellipse cx="0" cy="60" rx="56" ry="10" fill="#000" opacity="0.2"/>'
            f'<path d="M0 -70 Q50 -70 54 10 Q54 60 0 60 Q-54 60 -54 10 Q-50 -70 0 -70 Z" fill="{c}" {O}/>'
            f'<circle cx="-18" cy="-10" r="12" fill="{spots}"/><circle cx="20" cy="14" r="16" fill="{spots}"/><circle cx="-8" cy="34" r="9" fill="{spots}"/>'
            f'<path d="M-30 -40 Q-36 -20 -34 -6" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/></g>')

def castle(x, y, k, wall='#C9D2DE', roof='#D7263D', gate=True):
    d = shade(wall, 0.8)
    s = f'<g transform="translate({x} {y}) scale({k})">'
    for tx in (-70, 70):
        s += f'<rect x="{tx-22}" y="-80" width="44" height="120" fill="{wall}" {O}/><path d="M{tx-30} -80 L{tx} -130 L{tx+30} -80 Z" fill="{roof}" {O}/>'
        s += f'<rect x="{tx-8}" y="-50" width="16" height="22" rx="8" fill="#2B2036"/>'
    s += f'<rect x="-50" y="-50" width="100" height="90" fill="{d}" {O}/>'
    s += ''.join(f'<rect x="{-50+i*25}" y="-66" width="14" height="18" fill="{d}" {O}/>' for i in range(5))
    s += f'<rect x="-22" y="-110" width="44" height="70" fill="{wall}" {O}/><path d="M-30 -110 L0 -160 L30 -110 Z" fill="{roof}" {O}/><path d="M0 -160 V-182 L20 -175 L0 -168" fill="#F6D02F" {O}/>'
    if gate: s += f'<path d="M-20 40 V0 Q-20 -22 0 -22 Q20 -22 20 0 V40 Z" fill="#6B3F1F" {O}/>'
    return s + '</g>'

def princess(x, y, k, dress='#F06BB5', hair='#F6C04A'):
    s = f'<g transform="translate({x} {y}) scale({k})"><ellipse cx="0" cy="80" rx="50" ry="8" fill="#000" opacity="0.2"/>'
    s += f'<path d="M0 -10 L44 80 H-44 Z" fill="{dress}" {O}/><path d="M-26 40 H26" stroke="#FFFFFF" stroke-width="6" opacity="0.6"/>'
    s += f'<path d="M-30 -40 Q-40 30 -20 40 L20 40 Q40 30 30 -40 Z" fill="{hair}" {O}/>'
    s += f'<circle cx="0" cy="-36" r="26" fill="#FFD9B8" {O}/><circle cx="-9" cy="-36" r="4" fill="#2B2036"/><circle cx="9" cy="-36" r="4" fill="#2B2036"/>'
    s += f'<path d="M-8 -24 Q0 -18 8 -24" fill="none" stroke="#2B2036" stroke-width="3" stroke-linecap="round"/><ellipse cx="-16" cy="-28" rx="5" ry="3" fill="#FF8FA8"/><ellipse cx="16" cy="-28" rx="5" ry="3" fill="#FF8FA8"/>'
    s += f'<path d="M-28 -50 Q0 -78 28 -50 Q20 -62 0 -62 Q-20 -62 -28 -50 Z" fill="{hair}" {O}/>'
    s += f'<path d="M-18 -62 L-14 -84 L-4 -70 L0 -88 L4 -70 L14 -84 L18 -62 Z" fill="#F6D02F" {O}/>'
    return s + '</g>'

def crown(x, y, k):
    return (f'<g transform="translate({x} {y}) scale({k})"><ellipse cx="0" cy="56" rx="80" ry="12" fill="#000" opacity="0.2"/>'
            f'<path d="M-80 40 L-90 -40 L-44 0 L0 -70 L44 0 L90 -40 L80 40 Z" fill="#F6D02F" {O}/><rect x="-82" y="30" width="164" height="26" rx="8" fill="#E8B923" {O}/>'
            f'<circle cx="0" cy="-8" r="12" fill="#D7263D" {O}/><circle cx="-46" cy="14" r="9" fill="#2E6FD8" {O}/><circle cx="46" cy="14" r="9" fill="#3FA34D" {O}/>'
            f'<circle cx="-90" cy="-44" r="8" fill="#FFF" {O}/><circle cx="0" cy="-76" r="8" fill="#FFF" {O}/><circle cx="90" cy="-44" r="8" fill="#FFF" {O}/></g>')

def tower(x, y, k, c='#8D99AE', roof='#7B3FC4'):
    return (f'<g transform="translate({x} {y}) scale({k})"><rect x="-30" y="-120" width="60" height="200" fill="{c}" {O}/>'
            f'<path d="M-44 -120 L0 -200 L44 -120 Z" fill="{roof}" {O}/><rect x="-10" y="-90" width="20" height="30" rx="10" fill="#FFE066" {O}/>'
            f'<rect x="-10" y="-20" width="20" height="30" rx="10" fill="#FFE066" {O}/></g>')

def tree(x, y, k, c='#3F8F3F'):
    return (f'<g transform="translate({x} {y}) scale({k})"><rect x="-8" y="0" width="16" height="40" fill="#7A4A24" {O}/>'
            f'<path d="M0 -90 L44 10 H-44 Z" fill="{c}" {O}/><path d="M0 -120 L34 -30 H-34 Z" fill="{shade(c, 1.15)}" {O}/></g>')

def mountain(x, y, k, c='#8C7A9A', snow=True, lava=False):
    s = f'<g transform="translate({x} {y}) scale({k})"><path d="M-120 60 L0 -110 L120 60 Z" fill="{c}" {O}/>'
    if snow: s += f'<path d="M-36 -58 L0 -110 L36 -58 L18 -66 L0 -52 L-18 -66 Z" fill="#FFFFFF" {O}/>'
    if lava: s += f'<path d="M-20 -82 L0 -110 L20 -82 Q10 -60 14 -20 Q0 -40 -6 -10 Q-10 -50 -20 -82 Z" fill="#FF6A2A" {O}/><ellipse cx="0" cy="-130" rx="30" ry="16" fill="#777" opacity="0.7"/>'
    return s + '</g>'

def shield(x, y, k):
    return (f'<g transform="translate({x} {y}) scale({k})"><path d="M0 -100 L80 -70 L74 10 Q62 70 0 100 Q-62 70 -74 10 L-80 -70 Z" fill="#2E6FD8" {O}/>'
            f'<path d="M0 -80 V84 M-66 -10 H66" stroke="#F6D02F" stroke-width="16"/><path d="M0 -100 L80 -70 L74 10 Q62 70 0 100 Q-62 70 -74 10 L-80 -70 Z" fill="none" {O}/>'
            f'<circle cx="0" cy="-10" r="22" fill="#D7263D" {O}/></g>')

def staff(x, y, k):
    return (f'<g transform="translate({x} {y}) scale({k}) rotate(18)"><rect x="-8" y="-60" width="16" height="190" rx="8" fill="#8B5A2B" {O}/>'
            f'<path d="M-30 -70 Q-40 -120 0 -130 Q40 -120 30 -70 Q20 -90 0 -90 Q-20 -90 -30 -70 Z" fill="#8B5A2B" {O}/>'
            f'<circle cx="0" cy="-100" r="22" fill="#7FD6FF" {O}/><circle cx="-6" cy="-106" r="7" fill="#FFFFFF"/></g>')

def lantern(x, y, k):
    return (f'<g transform="translate({x} {y}) scale({k})"><circle cx="0" cy="0" r="90" fill="#FFE066" opacity="0.3"/>'
            f'<path d="M-20 -90 Q0 -120 20 -90" fill="none" {O}/><rect x="-36" y="-90" width="72" height="18" rx="6" fill="#5D4A7A" {O}/>'
            f'<path d="M-40 -72 H40 L32 60 H-32 Z" fill="#FFD24A" {O}/><path d="M-14 -72 V60 M14 -72 V60" stroke="#5D4A7A" stroke-width="6"/>'
            f'<path d="M0 -30 Q14 -6 0 16 Q-14 -6 0 -30 Z" fill="#FF6A2A"/><rect x="-44" y="58" width="88" height="18" rx="6" fill="#5D4A7A" {O}/></g>')

def coins(x, y, k):
    s = f'<g transform="translate({x} {y}) scale({k})"><path d="M-120 60 Q0 -60 120 60 Z" fill="#F6D02F" {O}/>'
    for i, (cx, cy) in enumerate([(-60, 30), (-20, 0), (30, 10), (70, 40), (0, 40), (-40, 50), (40, 50)]):
        s += f'<ellipse cx="{cx}" cy="{cy}" rx="20" ry="10" fill="#FFE066" {O}/>'
    s += f'<path d="M-10 -40 L10 -40 L20 -20 L0 0 L-20 -20 Z" fill="#7FD6FF" {O}/><path d="M40 -10 L56 -24 L62 0 Z" fill="#F06BB5" {O}/>'
    return s + '</g>'

def rainbow(cx=160, cy=250, r=150):
    cols = ['#D7263D', '#F08A24', '#F6D02F', '#3FA34D', '#2E6FD8', '#7B3FC4']
    return ''.join(f'<path d="M{cx-r+i*14} {cy} A{r-i*14} {r-i*14} 0 0 1 {cx+r-i*14} {cy}" fill="none" stroke="{c}" stroke-width="14"/>' for i, c in enumerate(cols))

def lake(y=230, c='#4FA3E0'):
    return f'<ellipse cx="160" cy="{y+30}" rx="170" ry="46" fill="{c}"/><path d="M60 {y+26} H120 M180 {y+40} H260" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>'

def crystals(x, y, k):
    s = f'<g transform="translate({x} {y}) scale({k})">'
    for dx, h, c in [(-60, 80, '#7FD6FF'), (-20, 130, '#B58CFF'), (24, 100, '#7FD6FF'), (64, 70, '#F06BB5')]:
        s += f'<path d="M{dx-18} 60 L{dx-18} {60-h+30} L{dx} {60-h} L{dx+18} {60-h+30} L{dx+18} 60 Z" fill="{c}" {O}/><path d="M{dx} {60-h} V60" stroke="#FFFFFF" stroke-width="4" opacity="0.6"/>'
    return s + '</g>'

def rune(x, y, k):
    return (f'<g transform="translate({x} {y}) scale({k})"><path d="M-60 80 L-70 -60 Q0 -110 70 -60 L60 80 Z" fill="#8D99AE" {O}/>'
            f'<path d="M-20 -40 L20 0 L-20 40 M20 -40 V50" fill="none" stroke="#7FFFD4" stroke-width="12" stroke-linecap="round"/></g>')

def basket(x, y, k, c):
    return (f'<g transform="translate({x} {y}) scale({k})"><path d="M-40 -30 H40 L32 30 H-32 Z" fill="{c}" {O}/><path d="M-44 -30 H44" {O}/>'
            f'<path d="M-10 0 L10 0 M0 -10 V10" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round"/></g>')

def turret(x, y, k, c):
    return (f'<g transform="translate({x} {y}) scale({k})"><rect x="-50" y="20" width="100" height="40" rx="10" fill="#8D99AE" {O}/>'
            f'<rect x="-36" y="-30" width="72" height="56" rx="14" fill="{c}" {O}/><rect x="-10" y="-80" width="20" height="56" rx="6" fill="#5D6B80" {O}/>'
            f'<circle cx="0" cy="0" r="12" fill="#FFFFFF" {O}/></g>')

def table_feast():
    return (f'<rect x="30" y="210" width="260" height="24" rx="8" fill="#B5652B" {O}/><rect x="50" y="232" width="16" height="60" fill="#8B5A2B" {O}/><rect x="254" y="232" width="16" height="60" fill="#8B5A2B" {O}/>'
            f'<path d="M30 210 H290 L280 250 H40 Z" fill="#FFFFFF" {O}/>'
            f'<rect x="120" y="150" width="80" height="60" rx="10" fill="#F06BB5" {O}/><rect x="130" y="120" width="60" height="34" rx="8" fill="#FFF3D6" {O}/><path d="M160 100 V120" stroke="#2B2036" stroke-width="5"/><path d="M160 86 Q168 96 160 104 Q152 96 160 86" fill="#FF8A2A"/>'
            f'<ellipse cx="70" cy="200" rx="30" ry="12" fill="#FFE066" {O}/><circle cx="62" cy="190" r="10" fill="#D7263D" {O}/><circle cx="78" cy="190" r="10" fill="#3FA34D" {O}/>'
            f'<path d="M230 160 H262 L256 204 H236 Z" fill="#B58CFF" {O}/>')

def cloud_palace():
    return cloud(70, 250, 1.8) + cloud(240, 260, 1.6) + castle(160, 220, 0.85, '#FFFFFF', '#7FB8F0') + cloud(160, 270, 2.2)

def frame(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="320" height="320" viewBox="0 0 320 320">\n'
            f'<clipPath id="clip"><rect width="320" height="320" rx="36"/></clipPath><g clip-path="url(#clip)">{body}</g>\n'
            f'<rect x="3" y="3" width="314" height="314" rx="34" fill="none" stroke="#2B2036" stroke-width="6"/>\n</svg>\n')

P = {}
P[1] = sky('day') + sun() + cloud(80, 70) + hills('meadow') + egg(110, 250, 0.5, '#FFE6A0', '#F3B95F') + dragon(185, 215, 0.85, '#F06A3A')
P[2] = sky('mint') + cloud(240, 60) + hills('forest') + dragon(160, 200, 1.1, '#3FA34D', '#D9F7A0')
P[3] = sky('day') + cloud(70, 60, 1.2) + cloud(240, 100) + hills('snow') + dragon(160, 190, 1.05, '#2E6FD8', '#BFE3FF', wing=True)
P[4] = sky('dusk') + sun(70, 80, 34, '#FFB347') + hills('desert') + dragon(170, 200, 1.1, '#D7263D', '#FFD1A0', fire=True)
P[5] = sky('violet') + stars(10, 3) + hills('meadow') + egg(160, 200, 1.1, '#F6D02F', '#F08A24')
P[6] = sky('day') + cloud(60, 60) + sun(270, 60, 24) + hills('meadow', 250) + castle(160, 230, 1.0)
P[7] = sky('dusk') + cloud(250, 70) + hills('meadow', 250) + princess(160, 190, 1.35)
P[8] = sky('violet') + stars(12, 5) + crown(160, 170, 1.2)
P[9] = sky('night') + stars(18, 2) + moon(240, 70) + hills('dark', 260) + tower(130, 220, 0.95)
P[10] = sky('storm') + '<path d="M230 20 L200 110 L230 110 L200 190" fill="none" stroke="#FFE066" stroke-width="12" stroke-linejoin="round"/>' + hills('dark', 250) + dragon(150, 180, 1.0, '#F6D02F', '#FFFFFF')
P[11] = sky('snow') + hills('snow') + mountain(240, 190, 0.6, '#A9C9E8') + dragon(140, 200, 1.0, '#7FD6FF', '#FFFFFF', horn='#2E6FD8')
P[12] = sky('desert') + sun(240, 70) + hills('desert') + dragon(160, 200, 1.05, '#F08A24', '#FFE6A0')
P[13] = sky('violet') + cloud(60, 90, 0.8) + cloud(250, 60, 0.8) + hills('forest') + dragon(160, 200, 1.05, '#7B3FC4', '#E4C8FF')
P[14] = sky('mint') + lake(200, '#3FB6D0') + dragon(160, 190, 1.0, '#F06BB5', '#FFE0F0', wing=False)
P[15] = sky('cave') + stars(8, 9) + hills('lava') + dragon(160, 200, 1.05, '#3A3A4A', '#8C8CA0', horn='#FF6A2A')
P[16] = sky('dusk') + sun(160, 170, 44, '#FFD24A') + hills('meadow', 210) + tree(50, 240, 0.6) + tree(280, 250, 0.5)
P[17] = sky('night') + stars(22, 7) + moon(80, 70) + mountain(230, 210, 0.8, '#5A6BA8') + lake(220, '#2F4E9A')
P[18] = sky('mint') + hills('forest', 240) + tree(60, 220, 0.9, '#2F7F3F') + tree(160, 210, 1.1, '#3F9F4F') + tree(260, 225, 0.9, '#2F7F3F') + '<circle cx="110" cy="150" r="6" fill="#FFF6A8"/><circle cx="210" cy="120" r="5" fill="#FFF6A8"/><circle cx="240" cy="170" r="6" fill="#FFF6A8"/>'
P[19] = sky('cave') + hills('dark', 260, far=False) + crystals(160, 200, 1.3)
P[20] = sky('day') + cloud(70, 60) + hills('meadow', 270) + shield(160, 170, 1.05)
P[21] = sky('violet') + stars(14, 11) + hills('dark', 270) + staff(160, 180, 1.05)
P[22] = sky('night') + stars(16, 13) + lantern(160, 160, 1.1)
P[23] = sky('cave') + coins(160, 230, 1.2) + dragon(160, 130, 0.6, '#3FA34D', sleep=True)
P[24] = sky('dusk') + cloud(160, 60, 1.2) + hills('meadow', 260) + dragon(95, 210, 0.75, '#2E6FD8') + dragon(225, 210, 0.75, '#D7263D', flip=True)
P[25] = sky('night') + stars(14, 17) + moon(250, 60) + hills('forest', 250) + dragon(150, 210, 1.2, '#7B8F6A', '#D8E8B0', sleep=True, wing=False)
P[26] = sky('day') + cloud_palace()
P[27] = sky('dusk') + mountain(160, 210, 1.2, '#6B4A3E', snow=False, lava=True) + hills('lava', 270, far=False)
P[28] = sky('day') + rainbow() + cloud(40, 250, 1.3) + cloud(280, 250, 1.3) + hills('meadow', 280, far=False)
P[29] = sky('storm') + cloud(80, 60, 1.2) + cloud(240, 90) + dragon(150, 170, 0.9, '#4A5A7A', '#C9D2DE') + princess(175, 108, 0.38, '#2E6FD8')
P[30] = sky('mint') + hills('meadow', 260) + rune(160, 190, 1.1)
P[31] = sky('day') + cloud(240, 60) + hills('meadow', 260) + turret(160, 190, 1.3, '#D7263D')
P[32] = sky('day') + sun(60, 60, 24) + hills('meadow', 250) + basket(80, 220, 0.8, '#2E6FD8') + basket(160, 230, 0.9, '#F06BB5') + basket(240, 220, 0.8, '#3FA34D') + basket(120, 160, 0.7, '#F6D02F') + basket(200, 160, 0.7, '#D7263D')
P[33] = '<rect width="320" height="320" fill="#7A3B5A"/><rect y="0" width="320" height="120" fill="#9A4B6A"/>' + ''.join(f'<path d="M{x} 0 V90 Q{x+20} 110 {x+40} 90 V0" fill="#D7263D" {O}/>' for x in (10, 130, 250)) + table_feast()
P[34] = sky('dusk') + cloud(70, 70) + hills('meadow', 270) + dragon(160, 200, 1.1, '#D7263D', '#FFD1A0') + princess(170, 132, 0.45)
P[35] = sky('violet') + stars(16, 19) + hills('dark', 270) + dragon(160, 200, 1.15, '#7B3FC4', '#FFD24A', crown=True)
assert len(P) == 35
for i, body in P.items():
    open(os.path.join(OUT, f'collect_{i}.svg'), 'w').write(frame(body))
# Past the collection the HUD fills a generic dragon picture.
open(os.path.join(OUT, 'dragonPercent.svg'), 'w').write(frame(sky('day') + cloud(70, 60) + hills('meadow') + dragon(160, 200, 1.1, '#3FA34D', '#D9F7A0', fire=True)))

# Main screen pieces in the set UI: a sky gradient, rolling hills and the castle scene.
UIO = os.path.join(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'), 'assets', 'art', 'UI')
open(os.path.join(UIO, 'main_sky.svg'), 'w').write(
    '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="512" viewBox="0 0 16 512">'
    '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5DB4F0"/><stop offset="0.7" stop-color="#BFE6FF"/><stop offset="1" stop-color="#E8F7FF"/></linearGradient></defs>'
    '<rect width="16" height="512" fill="url(#g)"/></svg>\n')
open(os.path.join(UIO, 'main_hills.svg'), 'w').write(
    '<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="900" viewBox="0 0 1080 900">'
    '<path d="M0 220 Q180 90 380 180 Q560 260 740 140 Q900 40 1080 160 V900 H0 Z" fill="#5FAE57"/>'
    '<path d="M0 330 Q260 200 540 300 Q820 390 1080 260 V900 H0 Z" fill="#7CC66A"/>'
    '<path d="M0 520 Q300 430 600 500 Q860 560 1080 470 V900 H0 Z" fill="#8FD16A"/>'
    '<path d="M420 900 Q520 640 560 500 Q600 420 640 380" fill="none" stroke="#E9D3A0" stroke-width="60" stroke-linecap="round"/>'
    '</svg>\n')
scene = (castle(500, 580, 2.1) + tree(170, 700, 1.3, '#3F8F3F') + tree(930, 720, 1.2, '#2F7F3F') + tree(80, 760, 0.9) +
         cloud(200, 150, 2.0) + cloud(860, 240, 1.6) + cloud(560, 90, 1.2) +
         dragon(880, 600, 1.25, '#D7263D', '#FFD1A0', flip=True) + princess(300, 690, 1.0))
open(os.path.join(UIO, 'main_scene.svg'), 'w').write(
    f'<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="860" viewBox="0 0 1080 860">{scene}</svg>\n')
