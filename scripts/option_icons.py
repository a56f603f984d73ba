#!/usr/bin/env python3
"""Draws the option icons of the timeline levels: simple pictures of the project's own, written as
SVG and rasterised by rsvg-convert (librsvg2-bin, installed by scripts/setup.sh) to PNGs under
content/. An outfit's icon is named by the outfit itself ("default", "noel"), since the outfit
choice shows the remote outfit event's name as an icon key. Run it again after changing an icon."""
import os
import shutil
import subprocess
import sys
import tempfile

SIZE = 128
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def panel(fill):
    return f'<rect x="4" y="4" width="120" height="120" rx="24" fill="{fill}"/>'


def dress(fill, trim=None):
    shapes = [f'<path d="M50,22 L78,22 L84,50 L104,108 L24,108 L44,50 Z" fill="{fill}"/>']
    if trim:
        shapes.append(f'<rect x="24" y="100" width="80" height="10" rx="4" fill="{trim}"/>')
        shapes.append(f'<rect x="44" y="46" width="40" height="8" rx="3" fill="{trim}"/>')
    return shapes


def pajamas():
    shapes = ['<path d="M34,24 L94,24 L104,60 L90,62 L88,108 L40,108 L38,62 L24,60 Z" fill="#c9b8f0"/>']
    shapes += [f'<rect x="38" y="{y}" width="52" height="5" fill="#8e7bc7"/>' for y in range(34, 106, 14)]
    return shapes


def note():
    return ['<ellipse cx="48" cy="92" rx="16" ry="12" fill="#ffffff"/>',
            '<rect x="58" y="28" width="8" height="64" fill="#ffffff"/>',
            '<path d="M66,28 Q92,36 88,60 Q84,44 66,44 Z" fill="#ffffff"/>']


def microphone():
    return ['<rect x="50" y="20" width="28" height="54" rx="14" fill="#ffffff"/>',
            '<path d="M38,62 Q38,90 64,90 Q90,90 90,62" stroke="#ffffff" stroke-width="7" fill="none"/>',
            '<rect x="60" y="90" width="8" height="18" fill="#ffffff"/>']


def heart():
    return ['<path d="M64,106 L26,66 Q12,46 30,32 Q48,22 64,42 Q80,22 98,32 Q116,46 102,66 Z" fill="#ffffff"/>']


def phone():
    return ['<rect x="40" y="18" width="48" height="92" rx="8" fill="#ffffff"/>',
            '<rect x="46" y="28" width="36" height="64" fill="#3b3b4f"/>',
            '<circle cx="64" cy="101" r="4" fill="#3b3b4f"/>']


ICONS = {
    "default": lambda: [panel("#f3efe6")] + dress("#4d7fe6"),
    "noel": lambda: [panel("#f3efe6")] + dress("#d9263a", "#ffffff"),
    "Outfits/Pajamas": lambda: [panel("#f3efe6")] + pajamas(),
    "Recording/Dance": lambda: [panel("#7a4fd1")] + note(),
    "Recording/Sing": lambda: [panel("#d1814f")] + microphone(),
    "Recording/Hug": lambda: [panel("#e0507a")] + heart(),
    "Recording/Ignore": lambda: [panel("#5a5a6e")] + phone(),
}


def main():
    if shutil.which("rsvg-convert") is None:
        sys.exit("option_icons: rsvg-convert is missing (./scripts/setup.sh installs it)")
    with tempfile.TemporaryDirectory() as work:
        for key, draw in ICONS.items():
            out = os.path.join(ROOT, key + ".png")
            os.makedirs(os.path.dirname(out), exist_ok=True)
            svg = os.path.join(work, "icon.svg")
            with open(svg, "w", encoding="utf-8") as f:
                f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
                        f'viewBox="0 0 {SIZE} {SIZE}">')
                f.write("".join(draw()))
                f.write("</svg>")
            subprocess.run(["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE), svg, "-o", out], check=True)
    print(f"option_icons: {len(ICONS)} icons in {os.path.normpath(ROOT)}")


if __name__ == "__main__":
    main()
