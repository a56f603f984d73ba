#!/usr/bin/env python3
"""Draws the contact avatars of the delete-messages game and the chat levels: a round face of the
project's own on a coloured disc, short hair for the men and long hair for the women, written as
SVG and rasterised by rsvg-convert (librsvg2-bin, installed by scripts/setup.sh) to
content/Phone/Avatars/<Name>.png, and the chats' to content/<Name>.png (their asset keys are the
names). Run it again after changing a contact."""
import os
import shutil
import subprocess
import sys
import tempfile

SIZE = 128
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
OUT = os.path.join(CONTENT, "Phone", "Avatars")

# name, long hair, background, hair, skin
CONTACTS = [
    ("Leo", False, "#4a7bd0", "#3b2a1a", "#f1c27d"),
    ("Sam", False, "#3fa06a", "#111111", "#c68642"),
    ("Noah", False, "#8a5cc2", "#b5651d", "#ffdbac"),
    ("Emma", True, "#e0607e", "#6b3e26", "#ffdbac"),
    ("Lily", True, "#f0a030", "#e8c170", "#f1c27d"),
    ("Zoe", True, "#36a3b5", "#2b1b12", "#8d5524"),
]
# The chat levels' partners: the partner of level 1 and "Mom" of level 3.
CHATS = [
    ("Mira", True, "#d05a8c", "#4a2c1a", "#f1c27d"),
    ("Rosa", True, "#7a8cc9", "#b8b8b8", "#e0ac69"),
]


def svg(long_hair, background, hair, skin):
    c = SIZE / 2
    shapes = [f'<circle cx="{c}" cy="{c}" r="{c}" fill="{background}"/>']
    if long_hair:
        shapes.append(f'<rect x="{c - 36}" y="{c - 30}" width="72" height="78" rx="30" fill="{hair}"/>')
    shapes.append(f'<ellipse cx="{c}" cy="{SIZE + 10}" rx="46" ry="40" fill="{skin}"/>')
    shapes.append(f'<circle cx="{c}" cy="{c - 2}" r="28" fill="{skin}"/>')
    shapes.append(f'<path d="M{c - 30},{c - 6} A30,30 0 0 1 {c + 30},{c - 6} L{c + 26},{c - 14} '
                  f'L{c - 26},{c - 14} Z" fill="{hair}"/>')
    for dx in (-10, 10):
        shapes.append(f'<circle cx="{c + dx}" cy="{c - 2}" r="3" fill="#222222"/>')
    shapes.append(f'<path d="M{c - 9},{c + 10} Q{c},{c + 18} {c + 9},{c + 10}" stroke="#222222" '
                  f'stroke-width="2.5" fill="none"/>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
            f'viewBox="0 0 {SIZE} {SIZE}">{"".join(shapes)}</svg>')


def main():
    if shutil.which("rsvg-convert") is None:
        sys.exit("rsvg-convert is missing: run scripts/setup.sh")
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for folder, people in ((OUT, CONTACTS), (CONTENT, CHATS)):
            for name, long_hair, background, hair, skin in people:
                source = os.path.join(work, name + ".svg")
                with open(source, "w") as f:
                    f.write(svg(long_hair, background, hair, skin))
                subprocess.run(["rsvg-convert", "-o", os.path.join(folder, name + ".png"), source], check=True)


if __name__ == "__main__":
    main()
