#!/usr/bin/env python3
"""scripts/same-pixels.py: one picture in different encodings is the same, one changed pixel is not.

The encodings are written here with each PNG row filter, colour type and compression level, and
with the extra chunks an encoder may add; the recorded pictures of the contract are decoded and
checked against ImageMagick's reading of them.
"""

import os
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TOOL = os.path.join(ROOT, "scripts", "same-pixels.py")
sys.path.insert(0, os.path.join(ROOT, "scripts"))
same_pixels = __import__("same-pixels")

WIDTH, HEIGHT = 7, 5
# A picture with a few colours (so a palette holds it) in a pattern every filter predicts badly.
COLOURS = [(255, 255, 255), (200, 0, 0), (0, 0, 220), (10, 130, 20)]
PICTURE = [[COLOURS[(x * x + 3 * y) % len(COLOURS)] for x in range(WIDTH)] for y in range(HEIGHT)]


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def filtered(row, previous, kind, bpp):
    """The row as the encoder writes it with PNG filter kind (the inverse of the decoder's step)."""
    out = bytearray([kind])
    for i, value in enumerate(row):
        a = row[i - bpp] if i >= bpp else 0
        b = previous[i]
        c = previous[i - bpp] if i >= bpp else 0
        if kind == 0:
            predictor = 0
        elif kind == 1:
            predictor = a
        elif kind == 2:
            predictor = b
        elif kind == 3:
            predictor = (a + b) // 2
        else:
            p = a + b - c
            predictor = min((abs(p - a), 0, a), (abs(p - b), 1, b), (abs(p - c), 2, c))[2]
        out.append((value - predictor) % 256)
    return bytes(out)


def encode(picture, colour=2, filters=(0,), level=9, extra=b""):
    """A PNG of picture (rows of RGB tuples) as colour type 2, 6 or 3, rows filtered in turn."""
    if colour == 3:
        palette = sorted({p for row in picture for p in row})
        rows = [bytes(palette.index(p) for p in row) for row in picture]
        bpp = 1
    else:
        alpha = (255,) if colour == 6 else ()
        rows = [bytes(v for p in row for v in p + alpha) for row in picture]
        bpp = 4 if colour == 6 else 3
    raw = bytearray()
    previous = bytes(len(rows[0]))
    for y, row in enumerate(rows):
        raw += filtered(row, previous, filters[y % len(filters)], bpp)
        previous = row
    header = struct.pack(">IIBBBBB", len(picture[0]), len(picture), 8, colour, 0, 0, 0)
    body = chunk(b"IHDR", header)
    if colour == 3:
        body += chunk(b"PLTE", b"".join(bytes(p) for p in palette))
    data = zlib.compress(bytes(raw), level)
    # Two IDAT chunks: a decoder must join them.
    body += extra + chunk(b"IDAT", data[:10]) + chunk(b"IDAT", data[10:]) + chunk(b"IEND", b"")
    return same_pixels.SIGNATURE + body


class SamePixelsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, data):
        path = os.path.join(self.folder.name, name)
        with open(path, "wb") as file:
            file.write(data)
        return path

    def compare(self, expected, actual):
        return subprocess.run([sys.executable, TOOL, expected, actual], capture_output=True, text=True)

    def test_every_encoding_of_one_picture_is_the_same_picture(self):
        reference = self.write("reference.png", encode(PICTURE))
        encodings = {
            "sub": dict(filters=(1,)),
            "up": dict(filters=(2,)),
            "average": dict(filters=(3,)),
            "paeth": dict(filters=(4,)),
            "mixed filters": dict(filters=(4, 3, 2, 1, 0)),
            "stored, not compressed": dict(level=0),
            "with alpha": dict(colour=6, filters=(4,)),
            "palette": dict(colour=3, filters=(1,)),
            "text and gamma chunks": dict(extra=chunk(b"tEXt", b"Software\0Qt") + chunk(b"gAMA", b"\0\0\xb1\x8f")),
        }
        for name, options in encodings.items():
            with self.subTest(name):
                result = self.compare(reference, self.write("other.png", encode(PICTURE, **options)))
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_a_changed_or_resized_picture_differs(self):
        reference = self.write("reference.png", encode(PICTURE))
        one_pixel = [row[:] for row in PICTURE]
        one_pixel[3][5] = (200, 0, 1)
        cases = {
            "one channel of one pixel by one": (one_pixel, "first at (5, 3)"),
            "a column less": ([row[:-1] for row in PICTURE], "6 x 5 pixels"),
            "a row less": (PICTURE[:-1], "7 x 4 pixels"),
        }
        for name, (picture, said) in cases.items():
            with self.subTest(name):
                result = self.compare(reference, self.write("other.png", encode(picture, filters=(4,))))
                self.assertEqual(result.returncode, 1)
                self.assertIn(said, result.stdout)

    def test_a_file_that_is_no_readable_png_is_refused(self):
        reference = self.write("reference.png", encode(PICTURE))
        good = encode(PICTURE)
        cases = {
            "text": b"not a picture\n",
            "cut in the image data": good[: len(good) // 2],
            "16 bits a sample": good.replace(struct.pack(">IIBB", WIDTH, HEIGHT, 8, 2), struct.pack(">IIBB", WIDTH, HEIGHT, 16, 2)),
        }
        for name, data in cases.items():
            with self.subTest(name):
                result = self.compare(reference, self.write("bad.png", data))
                self.assertEqual(result.returncode, 2)
                self.assertIn("bad.png", result.stderr)

    def test_the_recorded_pictures_decode_as_imagemagick_reads_them(self):
        recorded = os.path.join(ROOT, "tests", "contract", "expected")
        pictures = sorted(
            os.path.join(folder, name) for folder, _, names in os.walk(recorded) for name in names if name.endswith(".png")
        )
        self.assertTrue(pictures)
        for path in pictures:
            with self.subTest(os.path.relpath(path, recorded)):
                width, height, rows = same_pixels.pixels(path)
                magick = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
                self.assertEqual(len(rows), height)
                self.assertEqual(b"".join(rows), magick)


if __name__ == "__main__":
    unittest.main()
