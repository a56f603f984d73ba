#!/usr/bin/env python3
"""Draws the app icons of the sort-apps phone game: simple icons of the project's own (a video
tile, a message tile, a camera tile and the empty slot), written as SVG and rasterised by
rsvg-convert (librsvg2-bin, installed by scripts/setup.sh) to PNGs under content/Sprites/Apps/,
named by the kind they show. Run it again after changing an icon."""
import os
import shutil
import subprocess
import sys
import tempfile

S = 160
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Sprites", "Apps")


def tile(fill):
    return f'<rect x="8" y="8" width="{S - 16}" height="{S - 16}" rx="34" fill="{fill}"/>'


def video():
    return [tile("#e53935"),
            '<circle cx="80" cy="80" r="44" fill="none" stroke="#ffffff" stroke-width="8"/>',
            '<polygon points="68,58 68,102 104,80" fill="#ffffff"/>']


def message():
    return [tile("#1e88e5"),
            '<ellipse cx="80" cy="74" rx="46" ry="34" fill="#ffffff"/>',
            '<polygon points="52,96 44,122 76,102" fill="#ffffff"/>',
            '<circle cx="62" cy="74" r="6" fill="#1e88e5"/>',
            '<circle cx="80" cy="74" r="6" fill="#1e88e5"/>',
            '<circle cx="98" cy="74" r="6" fill="#1e88e5"/>']


def camera():
    return [tile("#8e24aa"),
            '<rect x="58" y="44" width="44" height="20" rx="6" fill="#ffffff"/>',
            '<rect x="32" y="56" width="96" height="64" rx="14" fill="#ffffff"/>',
            '<circle cx="80" cy="88" r="22" fill="#8e24aa"/>',
            '<circle cx="80" cy="88" r="13" fill="#ffffff"/>']


def empty():
    return [f'<rect x="12" y="12" width="{S - 24}" height="{S - 24}" rx="32" fill="#ffffff" fill-opacity="0.12" '
            'stroke="#ffffff" stroke-opacity="0.6" stroke-width="5" stroke-dasharray="14 10"/>',
            '<rect x="74" y="52" width="12" height="56" rx="6" fill="#ffffff" fill-opacity="0.6"/>',
            '<rect x="52" y="74" width="56" height="12" rx="6" fill="#ffffff" fill-opacity="0.6"/>']


ICONS = {"AddIcon": empty, "Youtube": video, "Twitter": message, "Instagram": camera}


def main():
    if shutil.which("rsvg-convert") is None:
        sys.exit("appicons: rsvg-convert is missing (./scripts/setup.sh installs it)")
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for name, draw in ICONS.items():
            svg = os.path.join(work, name + ".svg")
            with open(svg, "w") as f:
                f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{S}" height="{S}" viewBox="0 0 {S} {S}">')
                f.write("".join(draw()))
                f.write("</svg>")
            subprocess.run(["rsvg-convert", "-w", str(S), "-h", str(S), svg, "-o", os.path.join(OUT, name + ".png")],
                           check=True)


if __name__ == "__main__":
    main()
