#!/usr/bin/python3
"""Draws the program's pictures into this folder (run it again after a change; the build uses
the committed files):

  pistol.jpg       the start window's picture: a black spring-piston air pistol from the side,
                   muzzle to the right, on white, 144 x 81 pixels
  arrow-down.png   the converter's button glyphs: a red arrow on a white ground, 21 x 35;
  arrow-up.png     the window treats white as transparent
  ferolka.png      the program's window icon (a diabolo pellet), 32 x 32
  about.png        the About window's icon, 32 x 32

Needs Debian's python3-pil.
"""

from pathlib import Path

from PIL import Image, ImageDraw

HERE = Path(__file__).resolve().parent
SCALE = 4  # the pistol is drawn at four times its size and scaled down for smooth edges


def pistol():
    w, h = 144 * SCALE, 81 * SCALE
    img = Image.new("RGB", (w, h), "white")
    d = ImageDraw.Draw(img)

    def s(points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    black, dark, grey, light = (12, 12, 12), (40, 40, 42), (95, 95, 100), (160, 160, 168)

    # Compression cylinder (the spring tube) with its end cap, then the barrel to the muzzle.
    d.rounded_rectangle(s([(18, 21), (100, 37)]), radius=3 * SCALE, fill=black)
    d.rectangle(s([(14, 23), (20, 35)]), fill=dark)
    d.rectangle(s([(98, 24), (136, 32)]), fill=black)
    d.rectangle(s([(131, 22), (138, 33)]), fill=dark)  # muzzle weight
    d.polygon(s([(132, 22), (135, 17), (137, 17), (137, 22)]), fill=black)  # front sight
    d.rectangle(s([(24, 16), (31, 21)]), fill=dark)  # rear sight
    d.rectangle(s([(26, 14), (29, 16)]), fill=black)
    # Breech block where the barrel hinges on the cylinder.
    d.rectangle(s([(94, 22), (104, 36)]), fill=dark)
    d.ellipse(s([(97, 30), (101, 34)]), fill=grey)

    # Grip, raked back, with a rounded heel and a palm swell.
    d.polygon(s([(22, 36), (50, 36), (43, 74), (14, 74), (12, 70)]), fill=black)
    d.ellipse(s([(11, 66), (25, 78)]), fill=black)
    d.rectangle(s([(16, 72), (42, 76)]), fill=black)
    # Chequering on the grip panel.
    for i in range(8):
        y = 43 + i * 4
        d.line(s([(23 - i * 0.9, y), (42 - i * 0.9, y)]), fill=dark, width=SCALE)
    for i in range(6):
        x = 24 + i * 3.5
        d.line(s([(x, 41), (x - 7, 72)]), fill=dark, width=SCALE)

    # Trigger guard and trigger.
    d.line(s([(50, 37), (52, 49), (70, 49), (76, 37)]), fill=black, width=3 * SCALE, joint="curve")
    d.polygon(s([(58, 37), (62, 37), (61, 44), (58, 46)]), fill=black)

    # Highlights of the blued steel.
    d.line(s([(22, 24), (96, 24)]), fill=light, width=SCALE)
    d.line(s([(22, 34), (96, 34)]), fill=grey, width=SCALE // 2)
    d.line(s([(104, 26), (130, 26)]), fill=grey, width=SCALE)
    d.line(s([(25, 38), (47, 38)]), fill=grey, width=SCALE // 2)

    img = img.resize((144, 81), Image.LANCZOS)
    img.save(HERE / "pistol.jpg", quality=92)


def arrow(up):
    # Pixel art without smoothing, so that white stays pure white and drops out as transparent.
    img = Image.new("RGB", (21, 35), "white")
    d = ImageDraw.Draw(img)
    red = (255, 0, 0)
    d.rectangle([(8, 2), (12, 21)], fill=red)
    d.polygon([(1, 19), (19, 19), (10, 32)], fill=red)
    if up:
        img = img.transpose(Image.FLIP_TOP_BOTTOM)
    img.save(HERE / ("arrow-up.png" if up else "arrow-down.png"))


def pellet_icon():
    n = 32 * SCALE
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)

    def s(points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    lead, edge = (120, 124, 132, 255), (40, 42, 48, 255)
    # A diabolo pellet from the side: domed head on the right, waisted skirt on the left.
    d.polygon(s([(4, 7), (15, 12), (15, 20), (4, 25)]), fill=lead, outline=edge)
    d.rectangle(s([(14, 10), (20, 22)]), fill=lead, outline=edge)
    d.pieslice(s([(12, 8), (30, 24)]), start=-90, end=90, fill=lead, outline=edge)
    d.line(s([(5, 9), (14, 13)]), fill=(200, 204, 210, 255), width=SCALE)
    img.resize((32, 32), Image.LANCZOS).save(HERE / "ferolka.png")


def about_icon():
    n = 32 * SCALE
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)

    def s(points):
        return [(x * SCALE, y * SCALE) for x, y in points]

    d.ellipse(s([(2, 2), (30, 30)]), fill=(30, 80, 170, 255))
    d.ellipse(s([(14, 7), (18, 11)]), fill="white")
    d.rectangle(s([(14, 13), (18, 25)]), fill="white")
    d.rectangle(s([(12, 13), (18, 15)]), fill="white")
    d.rectangle(s([(12, 23), (20, 25)]), fill="white")
    img.resize((32, 32), Image.LANCZOS).save(HERE / "about.png")


if __name__ == "__main__":
    pistol()
    arrow(up=False)
    arrow(up=True)
    pellet_icon()
    about_icon()
