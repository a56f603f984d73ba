#!/usr/bin/env python3
"""Draws the country flags of the flag catalogue: simple flags of the project's own, written as SVG
and rasterised by rsvg-convert (librsvg2-bin, installed by scripts/setup.sh) to PNGs named by
their lower-case country code under content/Sprites/Flags/. Run it again after changing a flag."""
import math
import os
import shutil
import subprocess
import sys
import tempfile

W, H = 96, 72
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "Sprites", "Flags")

RED, WHITE, BLUE, NAVY = "#d52b1e", "#ffffff", "#0039a6", "#1f3a8a"
GREEN, YELLOW, BLACK, SAFFRON = "#00843d", "#ffcc00", "#111111", "#ff9933"


def rect(x, y, w, h, fill):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>'


def circle(cx, cy, r, fill):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>'


def star(cx, cy, r, fill, turn=-90.0):
    points = []
    for i in range(10):
        radius = r if i % 2 == 0 else r * 0.4
        angle = math.radians(turn + i * 36)
        points.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return f'<polygon points="{" ".join(points)}" fill="{fill}"/>'


def bands(colours, weights=None, vertical=False):
    weights = weights or [1] * len(colours)
    total, at, out = sum(weights), 0.0, []
    for colour, weight in zip(colours, weights):
        size = (W if vertical else H) * weight / total
        out.append(rect(at, 0, size, H, colour) if vertical else rect(0, at, W, size, colour))
        at += size
    return out


def us():
    shapes = bands([RED if i % 2 == 0 else WHITE for i in range(13)])
    shapes.append(rect(0, 0, W * 0.4, H * 7 / 13, NAVY))
    for row in range(4):
        for col in range(5):
            shapes.append(circle(4.5 + col * 7.5, 4.5 + row * 9.2, 1.6, WHITE))
    return shapes


def kr():
    cx, cy, r = W / 2, H / 2, 16
    shapes = [rect(0, 0, W, H, WHITE),
              f'<path d="M{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy} Z" fill="{RED}"/>',
              f'<path d="M{cx - r},{cy} A{r},{r} 0 0 0 {cx + r},{cy} Z" fill="{BLUE}"/>']
    for x, y in ((14, 12), (W - 22, 12), (14, H - 20), (W - 22, H - 20)):
        for k in range(3):
            shapes.append(rect(x, y + k * 3, 8, 2, BLACK))
    return shapes


def in_():
    shapes = bands([SAFFRON, WHITE, GREEN])
    shapes.append(f'<circle cx="{W / 2}" cy="{H / 2}" r="9" fill="none" stroke="{NAVY}" stroke-width="2"/>')
    shapes.append(circle(W / 2, H / 2, 2, NAVY))
    return shapes


def pt():
    return [rect(0, 0, W * 0.4, H, GREEN), rect(W * 0.4, 0, W * 0.6, H, RED), circle(W * 0.4, H / 2, 13, YELLOW),
            circle(W * 0.4, H / 2, 7, RED)]


def tr():
    return [rect(0, 0, W, H, "#e30a17"), circle(36, H / 2, 18, WHITE), circle(41, H / 2, 14.5, "#e30a17"),
            star(60, H / 2, 8, WHITE, turn=180)]


def br():
    return [rect(0, 0, W, H, "#009c3b"),
            f'<polygon points="{W / 2},7 {W - 8},{H / 2} {W / 2},{H - 7} 8,{H / 2}" fill="#ffdf00"/>',
            circle(W / 2, H / 2, 14, "#002776")]


FLAGS = {
    "us": us,
    "kr": kr,
    "vn": lambda: [rect(0, 0, W, H, "#da251d"), star(W / 2, H / 2 + 2, 20, YELLOW)],
    "jp": lambda: [rect(0, 0, W, H, WHITE), circle(W / 2, H / 2, 20, "#bc002d")],
    "in": in_,
    "sa": lambda: [rect(0, 0, W, H, "#006c35"), rect(20, 20, 56, 14, WHITE), rect(20, 46, 56, 4, WHITE)],
    "es": lambda: bands(["#aa151b", "#f1bf00", "#aa151b"], [1, 2, 1]),
    "pt": pt,
    "tr": tr,
    "pl": lambda: bands([WHITE, "#dc143c"]),
    "th": lambda: bands(["#a51931", WHITE, "#2d2a4a", WHITE, "#a51931"], [1, 1, 2, 1, 1]),
    "ru": lambda: bands([WHITE, "#0039a6", "#d52b1e"]),
    "de": lambda: bands([BLACK, "#dd0000", "#ffce00"]),
    "fr": lambda: bands(["#0055a4", WHITE, "#ef4135"], vertical=True),
    "br": br,
    "id": lambda: bands(["#ce1126", WHITE]),
}


def main():
    if shutil.which("rsvg-convert") is None:
        sys.exit("flags: rsvg-convert is missing (./scripts/setup.sh installs it)")
    os.makedirs(OUT, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        for code, draw in FLAGS.items():
            svg = os.path.join(work, code + ".svg")
            with open(svg, "w", encoding="utf-8") as f:
                f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">')
                f.write("".join(draw()))
                f.write("</svg>")
            subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), svg, "-o", os.path.join(OUT, code + ".png")],
                           check=True)
    print(f"flags: {len(FLAGS)} flags in {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
