#!/usr/bin/env python3
"""Draws the sign-in and advertisement sprites (set "Economy") as SVG under assets/art/Economy,
then renders each to assets/Atlas/Economy/<name>.png.

Sizes are the 1080 x 1920 reference sizes of the elements that show them, so nothing is
stretched. Run after changing a shape: tools/sprites/economy_sprites.py (needs rsvg-convert).
"""
import pathlib
import subprocess

ASSETS = pathlib.Path(__file__).resolve().parents[2] / "assets"
SVG_DIR = ASSETS / "art" / "Economy"
OUT = ASSETS / "Atlas" / "Economy"
RADIUS = 24
OUTLINE = 4


def gradient(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def panel(w, h, outline, top, bottom, band=None, band_h=0, outline_w=OUTLINE, r=RADIUS):
    """A rounded panel with a darker outline, a light inner gradient and an optional top band."""
    o = outline_w
    parts = [gradient("fill", top, bottom)]
    body = [f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="{outline}"/>',
            f'<rect x="{o}" y="{o}" width="{w - 2 * o}" height="{h - 2 * o}" rx="{r - o}" fill="url(#fill)"/>']
    if band:
        parts.append(gradient("band", band[0], band[1]))
        body.append(f'<clipPath id="inner"><rect x="{o}" y="{o}" width="{w - 2 * o}" height="{h - 2 * o}" rx="{r - o}"/></clipPath>')
        body.append(f'<rect x="0" y="0" width="{w}" height="{band_h}" fill="url(#band)" clip-path="url(#inner)"/>')
        body.append(f'<rect x="{o}" y="{band_h}" width="{w - 2 * o}" height="4" fill="{outline}" opacity="0.35"/>')
    return svg(w, h, parts, body)


def button(w, h, light, base, lip):
    """A chunky button: a rounded face over a darker lip, so it reads as pressable."""
    r = min(RADIUS + 4, h // 2)
    parts = [gradient("face", light, base)]
    body = [f'<rect x="0" y="8" width="{w}" height="{h - 8}" rx="{r}" fill="{lip}"/>',
            f'<rect x="0" y="0" width="{w}" height="{h - 10}" rx="{r}" fill="url(#face)"/>',
            f'<rect x="{r // 2}" y="8" width="{w - r}" height="{(h - 10) // 4}" rx="{r // 2}" fill="#FFFFFF" opacity="0.12"/>']
    return svg(w, h, parts, body)


def rounded(w, h, color="#FFFFFF", r=RADIUS):
    return svg(w, h, [], [f'<rect x="0" y="0" width="{w}" height="{h}" rx="{r}" fill="{color}"/>'])


def circle(d, color="#FFFFFF"):
    return svg(d, d, [], [f'<circle cx="{d / 2}" cy="{d / 2}" r="{d / 2}" fill="{color}"/>'])


def ring(d, outer, inner_top, inner_bottom, width):
    parts = [gradient("in", inner_top, inner_bottom)]
    body = [f'<circle cx="{d / 2}" cy="{d / 2}" r="{d / 2}" fill="{outer}"/>',
            f'<circle cx="{d / 2}" cy="{d / 2}" r="{d / 2 - width}" fill="url(#in)"/>']
    return svg(d, d, parts, body)


def check(d):
    body = [f'<circle cx="{d / 2}" cy="{d / 2}" r="{d / 2}" fill="#2E7D32"/>',
            f'<circle cx="{d / 2}" cy="{d / 2 - 3}" r="{d / 2 - 6}" fill="#43A047"/>',
            f'<path d="M {d * 0.27} {d * 0.52} L {d * 0.44} {d * 0.68} L {d * 0.74} {d * 0.36}" stroke="#FFFFFF" '
            f'stroke-width="{d * 0.11}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>']
    return svg(d, d, [], body)


def svg(w, h, defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{"".join(defs)}</defs>{"".join(body)}</svg>\n')


SPRITES = {
    # The sign-in window.
    "sign_panel": panel(980, 1500, "#8C6A3C", "#FFF9EA", "#FFEFCF", ("#F7A65A", "#F08A24"), 204),
    "tile": panel(280, 330, "#D9B98A", "#FFFDF6", "#FFF3DA", ("#F7A65A", "#F08A24"), 76),
    "tile_selected": panel(280, 330, "#2E7D32", "#EEFAE6", "#D4F0C4", ("#66BB6A", "#43A047"), 76, outline_w=7),
    "tile_shade": rounded(280, 330),
    "tile7": panel(900, 260, "#D9B98A", "#FFFDF6", "#FFF3DA", ("#F7A65A", "#F08A24"), 76),
    "tile7_selected": panel(900, 260, "#2E7D32", "#EEFAE6", "#D4F0C4", ("#66BB6A", "#43A047"), 76, outline_w=7),
    "tile7_shade": rounded(900, 260),
    "check": check(120),
    "badge": rounded(130, 130, r=30),
    "badge_round": circle(130),
    "plus": circle(56),
    "btn_green": button(400, 150, "#5CB860", "#43A047", "#2E7D32"),
    "btn_blue": button(400, 150, "#42A0F0", "#1E88E5", "#1565C0"),
    "btn_blue_wide": button(560, 150, "#42A0F0", "#1E88E5", "#1565C0"),
    "btn_close": button(120, 120, "#F05A56", "#E53935", "#B71C1C"),
    # The advertisement overlay.
    "ad_panel": panel(920, 1080, "#1565C0", "#FFF9EA", "#FFEFCF", ("#42A0F0", "#1E88E5"), 184),
    "ad_ring": ring(340, "#1E88E5", "#FFFFFF", "#EAF3FC", 22),
    "ad_tag": rounded(160, 72, "#F6D02F", r=20),
    "bar_track": rounded(760, 48, "#D9CBB0", r=24),
    "bar_fill": rounded(748, 36, "#43A047", r=18),
}


def main():
    SVG_DIR.mkdir(parents=True, exist_ok=True)
    OUT.mkdir(parents=True, exist_ok=True)
    for name, text in SPRITES.items():
        src = SVG_DIR / f"{name}.svg"
        src.write_text(text)
        subprocess.run(["rsvg-convert", "-o", str(OUT / f"{name}.png"), str(src)], check=True)


if __name__ == "__main__":
    main()
