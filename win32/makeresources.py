#!/usr/bin/env python3
"""Turns the PNG assets into what the Windows resource compiler takes.

    makeresources.py bmp IN.png OUT.bmp        a 24-bit bitmap (alpha dropped)
    makeresources.py ico OUT.ico IN.png...     an icon with one image per PNG

Only the standard library: the PNG files here are 8-bit RGB or RGBA, not interlaced.
Icon images up to 64 pixels are stored as 32-bit bitmaps with an AND mask (every loader
reads those); larger ones keep their PNG data, as icons allow since Windows Vista.
"""
import struct
import sys
import zlib


def readpng(path):
    """Returns (width, height, channels, rows, raw bytes) with rows as bytearrays."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path}: not a PNG file")
    pos = 8
    idat = b""
    width = height = channels = None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise SystemExit(f"{path}: only 8-bit RGB/RGBA without interlacing is handled")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    raw = zlib.decompress(idat)
    stride = width * channels
    rows = []
    previous = bytearray(stride)
    at = 0
    for _ in range(height):
        kind = raw[at]
        line = bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upleft = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else upleft)
                line[i] = (line[i] + pred) & 0xFF
            elif kind != 0:
                raise SystemExit(f"{path}: unknown filter {kind}")
        rows.append(line)
        previous = line
    return width, height, channels, rows, data


def pixel(rows, channels, x, y):
    p = rows[y][x * channels:(x + 1) * channels]
    return (p[0], p[1], p[2], p[3] if channels == 4 else 255)


def writebmp(src, dst):
    width, height, channels, rows, _ = readpng(src)
    pad = (4 - (width * 3) % 4) % 4
    pixels = bytearray()
    for y in reversed(range(height)):  # bottom-up
        for x in range(width):
            r, g, b, _ = pixel(rows, channels, x, y)
            pixels += bytes((b, g, r))
        pixels += b"\0" * pad
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 3780, 3780,
                         0, 0)
    filehead = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0,
                           14 + len(header))
    open(dst, "wb").write(filehead + header + pixels)


def iconimage(src):
    width, height, channels, rows, data = readpng(src)
    if width != height or width > 256:
        raise SystemExit(f"{src}: icon images are square, 256 pixels at most")
    if width > 64:
        return width, bytes(data)
    colour = bytearray()
    mask = bytearray()
    maskstride = ((width + 31) // 32) * 4
    for y in reversed(range(height)):
        bits = bytearray(maskstride)
        for x in range(width):
            r, g, b, a = pixel(rows, channels, x, y)
            colour += bytes((b, g, r, a))
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 32, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return width, header + bytes(colour) + bytes(mask)


def writeico(dst, sources):
    images = sorted((iconimage(s) for s in sources), key=lambda i: i[0])
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, blob in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
        body += blob
    open(dst, "wb").write(out + body)


def main(argv):
    if len(argv) == 4 and argv[1] == "bmp":
        writebmp(argv[2], argv[3])
    elif len(argv) >= 4 and argv[1] == "ico":
        writeico(argv[2], argv[3:])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
