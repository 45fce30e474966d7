#!/usr/bin/env python3
"""Compares one window's client area as the two programs draw it, pixel by pixel.

  compare.py WINDOW WIDTH HEIGHT QT.rgb WINDOWS.rgb AREAS [X,Y]

QT.rgb and WINDOWS.rgb hold WIDTH x HEIGHT pixels of 8-bit red, green, blue. AREAS lists where
the platform draws for itself ("KIND left top width height NAME" a line, from look-areas):
pixels that differ there are counted by kind. X,Y names a pixel that shows the window's own
background, the system's button face, whose shade is the platform's too: elsewhere a pixel that
is that face in both programs counts as face. Every other pixel that differs is named (the
first 12 of them), and the exit status is 1."""
import sys


def main():
    window, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    qt, win = open(sys.argv[4], "rb").read(), open(sys.argv[5], "rb").read()
    if len(qt) != 3 * width * height or len(win) != 3 * width * height:
        sys.exit(f"compare: {window}: the captures are {len(qt)} and {len(win)} bytes, "
                 f"not {width} x {height} pixels")
    areas = []
    for line in open(sys.argv[6]):
        kind, left, top, w, h, name = line.split(maxsplit=5)
        areas.append((kind, int(left), int(top), int(w), int(h), name.strip()))

    def pixel(data, x, y):
        i = 3 * (y * width + x)
        return bytes(data[i:i + 3])

    face = None
    if len(sys.argv) > 7:
        fx, fy = (int(v) for v in sys.argv[7].split(","))
        face = (pixel(qt, fx, fy), pixel(win, fx, fy))

    counts = {"equal": 0, "face": 0}
    named = []
    for y in range(height):
        for x in range(width):
            a, b = pixel(qt, x, y), pixel(win, x, y)
            if a == b:
                counts["equal"] += 1
                continue
            kind = next((f"{k} ({n})" for k, l, t, w, h, n in areas
                         if l <= x < l + w and t <= y < t + h), None)
            if kind:
                counts[kind] = counts.get(kind, 0) + 1
            elif face and (a, b) == face:
                counts["face"] += 1
            else:
                named.append((x, y, a, b))
    print(f"{window}: {width} x {height}, {counts.pop('equal')} pixels equal, "
          f"{counts.pop('face')} differ only in the platform's button face shade, "
          + ", ".join(f"{n} in {k}" for k, n in sorted(counts.items()))
          + f"; {len(named)} other")
    for x, y, a, b in named[:12]:
        print(f"  ({x}, {y}): Qt #{a.hex()}, Windows #{b.hex()}")
    sys.exit(1 if named else 0)


if __name__ == "__main__":
    main()
