#!/usr/bin/python3
"""Draws the program's desktop icon into this folder (run it again after a change; the build
installs the committed files):

  hicolor/scalable/apps/cz.ferolka.Ferolka.svg   the icon as a vector drawing
  hicolor/NxN/apps/cz.ferolka.Ferolka.png        the same drawing at 16, 22, 24, 32, 48, 64, 128
                                                 and 256 pixels

A diabolo pellet in flight on a blue disc, the pellet of the window icon (ui/pictures/ferolka.png)
drawn larger. The shapes are listed once, on a 256-unit square, and drawn both into the SVG and,
four times oversized and scaled down, into each PNG, so the two never drift apart.

Needs Debian's python3-pil.
"""

from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
NAME = "cz.ferolka.Ferolka"
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
UNITS = 256

SKY, SKY_EDGE = "#1f5a93", "#143d66"
LEAD, LEAD_EDGE, SHINE, STREAK = "#b9bfc8", "#2e333b", "#eef1f5", "#9cc3e8"

# (kind, geometry, fill, outline); outlines are 6 units wide.
SHAPES = [
    ("circle", (128, 128, 120), SKY, SKY_EDGE),
    # Motion streaks behind the pellet.
    ("bar", (20, 95, 58, 107), STREAK, None),
    ("bar", (12, 122, 58, 134), STREAK, None),
    ("bar", (20, 149, 58, 161), STREAK, None),
    # The pellet from the side, flying right: the hollow skirt flaring to the rear, the waist,
    # the head's band and its dome.
    ("polygon", ((72, 84), (134, 108), (134, 148), (72, 172)), LEAD, LEAD_EDGE),
    ("rect", (128, 106, 152, 150), LEAD, LEAD_EDGE),
    ("rect", (148, 84, 168, 172), LEAD, LEAD_EDGE),
    ("head", (166, 128, 44), LEAD, LEAD_EDGE),
    ("bar", (80, 92, 124, 100), SHINE, None),
    ("bar", (152, 92, 190, 100), SHINE, None),
]
OUTLINE = 6


def svg():
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
        % (UNITS, UNITS, UNITS, UNITS)
    ]
    for kind, g, fill, outline in SHAPES:
        paint = 'fill="%s"' % fill
        if outline:
            paint += ' stroke="%s" stroke-width="%d" stroke-linejoin="round"' % (outline, OUTLINE)
        if kind == "circle":
            parts.append('<circle cx="%d" cy="%d" r="%d" %s/>' % (g[0], g[1], g[2] - OUTLINE // 2, paint))
        elif kind == "bar":
            r = (g[3] - g[1]) / 2
            parts.append(
                '<rect x="%d" y="%d" width="%d" height="%d" rx="%g" %s/>'
                % (g[0], g[1], g[2] - g[0], g[3] - g[1], r, paint)
            )
        elif kind == "rect":
            parts.append(
                '<rect x="%d" y="%d" width="%d" height="%d" %s/>' % (g[0], g[1], g[2] - g[0], g[3] - g[1], paint)
            )
        elif kind == "polygon":
            points = " ".join("%d,%d" % p for p in g)
            parts.append('<polygon points="%s" %s/>' % (points, paint))
        elif kind == "head":
            cx, cy, r = g
            parts.append(
                '<path d="M%d,%d A%d,%d 0 0 1 %d,%d Z" %s/>' % (cx, cy - r, r, r, cx, cy + r, paint)
            )
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def png(size):
    n = size * 4 if size >= 64 else 256  # small sizes come from a larger drawing, for smooth edges
    k = n / UNITS
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    w = max(1, round(OUTLINE * k))

    def box(x0, y0, x1, y1):
        return [(x0 * k, y0 * k), (x1 * k, y1 * k)]

    for kind, g, fill, outline in SHAPES:
        if kind == "circle":
            cx, cy, r = g
            d.ellipse(box(cx - r, cy - r, cx + r, cy + r), fill=fill, outline=outline, width=w)
        elif kind == "bar":
            d.rounded_rectangle(box(*g), radius=(g[3] - g[1]) / 2 * k, fill=fill)
        elif kind == "rect":
            d.rectangle(box(*g), fill=fill, outline=outline, width=w)
        elif kind == "polygon":
            d.polygon([(x * k, y * k) for x, y in g], fill=fill, outline=outline, width=w)
        elif kind == "head":
            cx, cy, r = g
            d.pieslice(box(cx - r, cy - r, cx + r, cy + r), start=-90, end=90, fill=fill, outline=outline, width=w)
    return img.resize((size, size), Image.LANCZOS)


if __name__ == "__main__":
    scalable = HERE / "hicolor" / "scalable" / "apps"
    scalable.mkdir(parents=True, exist_ok=True)
    (scalable / (NAME + ".svg")).write_text(svg())
    for size in SIZES:
        folder = HERE / "hicolor" / ("%dx%d" % (size, size)) / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        png(size).save(folder / (NAME + ".png"))
