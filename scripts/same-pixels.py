#!/usr/bin/env python3
"""Whether two PNG files hold the same picture: the same size and the same colour in every pixel.

The bytes of a PNG depend on the encoder (libpng's compression and filters, the chunks Qt adds), so
an update of a library changes them without changing the picture; this compares what a viewer
shows instead. The standard library only: the rows are inflated with zlib and unfiltered here.

    same-pixels.py EXPECTED.png ACTUAL.png

Exit status 0 when the pictures are the same, 1 when they differ (the first differing pixel and
the number of differing pixels on standard output), 2 when a file is not a PNG this reads.
"""

import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Samples per pixel of each colour type.
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


class NotReadable(Exception):
    pass


def chunks(data, name):
    if not data.startswith(SIGNATURE):
        raise NotReadable(f"{name}: not a PNG file")
    at = len(SIGNATURE)
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        body = data[at + 8 : at + 8 + length]
        if len(body) != length:
            raise NotReadable(f"{name}: chunk {kind!r} cut short")
        yield kind, body
        at += 12 + length
        if kind == b"IEND":
            return
    raise NotReadable(f"{name}: no IEND chunk")


def unfilter(raw, width, height, bpp, name):
    """The rows of the image without their filter bytes (PNG filter types 0-4)."""
    stride = width * bpp
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        if at + 1 + stride > len(raw):
            raise NotReadable(f"{name}: image data cut short")
        kind = raw[at]
        row = bytearray(raw[at + 1 : at + 1 + stride])
        at += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 0xFF
        elif kind == 2:
            row = bytearray((a + b) & 0xFF for a, b in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = row[i - bpp] if i >= bpp else 0
                b = previous[i]
                c = previous[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                predictor = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[i] = (row[i] + predictor) & 0xFF
        elif kind != 0:
            raise NotReadable(f"{name}: unknown row filter {kind}")
        rows.append(row)
        previous = row
    return rows


def pixels(path):
    """(width, height, list of RGBA rows as bytes) of an 8-bit, non-interlaced PNG."""
    with open(path, "rb") as file:
        data = file.read()
    header = None
    palette = b""
    transparency = b""
    compressed = bytearray()
    for kind, body in chunks(data, path):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            transparency = body
        elif kind == b"IDAT":
            compressed += body
    if header is None:
        raise NotReadable(f"{path}: no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in CHANNELS or interlace != 0:
        raise NotReadable(f"{path}: depth {depth}, colour type {colour}, interlace {interlace} not read")
    try:
        raw = zlib.decompress(bytes(compressed))
    except zlib.error as error:
        raise NotReadable(f"{path}: {error}")
    rows = unfilter(raw, width, height, CHANNELS[colour], path)

    def rgba(row):
        if colour == 6:
            return bytes(row)
        out = bytearray()
        if colour == 2:
            for i in range(0, len(row), 3):
                out += row[i : i + 3] + b"\xff"
        elif colour == 0:
            for v in row:
                out += bytes((v, v, v, 255))
        elif colour == 4:
            for i in range(0, len(row), 2):
                out += bytes((row[i], row[i], row[i], row[i + 1]))
        else:
            for index in row:
                if 3 * index + 3 > len(palette):
                    raise NotReadable(f"{path}: colour {index} not in the palette")
                alpha = transparency[index] if index < len(transparency) else 255
                out += palette[3 * index : 3 * index + 3] + bytes((alpha,))
        return bytes(out)

    return width, height, [rgba(row) for row in rows]


def main(arguments):
    if len(arguments) != 2:
        print("usage: same-pixels.py EXPECTED.png ACTUAL.png", file=sys.stderr)
        return 2
    expected, actual = arguments
    try:
        ew, eh, erows = pixels(expected)
        aw, ah, arows = pixels(actual)
    except (OSError, NotReadable) as error:
        print(f"same-pixels.py: {error}", file=sys.stderr)
        return 2
    if (ew, eh) != (aw, ah):
        print(f"{actual}: {aw} x {ah} pixels, {expected}: {ew} x {eh}")
        return 1
    first = None
    differing = 0
    for y, (erow, arow) in enumerate(zip(erows, arows)):
        if erow == arow:
            continue
        for x in range(ew):
            if erow[4 * x : 4 * x + 4] != arow[4 * x : 4 * x + 4]:
                differing += 1
                if first is None:
                    first = (x, y, erow[4 * x : 4 * x + 4].hex(), arow[4 * x : 4 * x + 4].hex())
    if first is None:
        return 0
    x, y, want, got = first
    print(f"{actual}: {differing} pixels differ from {expected}, first at ({x}, {y}): RGBA {got}, expected {want}")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
