#!/usr/bin/env python3
"""Compares one window's client area as the two programs draw it, pixel by pixel.

  compare.py [--ink] WINDOW WIDTH HEIGHT QT.rgb WINDOWS.rgb AREAS [X,Y]

QT.rgb and WINDOWS.rgb hold WIDTH x HEIGHT pixels of 8-bit red, green, blue. AREAS lists the
areas of the window ("KIND left top width height NAME" a line, from look-areas):

  button  a push button of the platform's own look: its pixels may differ;
  system  a key's caption, in the system's default font on Windows and from its letter picture
          in the Qt program: its pixels may differ;
  text    a label's text or a caption in the windows' own face: must be equal, pixel for pixel,
          when both programs draw it from the same bitmap face; with --ink (an outline face,
          which each platform smooths its own way) held to the ink rule.

The ink rule: in each such area, the pixels nearer the text colour (black) than the area's
background (its most common colour) are ink; in both programs the ink must fill the same
number of lines (runs of rows with ink, apart by 2 blank rows or more: a smoothed glyph may
leave one row without ink), its top and bottom must agree within 1 pixel, its left and right
within 1 pixel and 12 % of its width. GDI fits an outline face's advances to whole pixels
(hinted), Qt keeps them smooth, and the same condensed face comes out up to 11 % wider or
narrower on one of them (measured at 8.25 to 12 points); the rule catches a text wrapped
differently, moved up or down, or drawn in another size or a face of other proportions.

X,Y names a pixel that shows the window's own background, the system's button face, whose shade
is the platform's too: elsewhere a pixel that is that face in both programs counts as face.
Every other pixel that differs is named (the first 12 of them), as is every area that breaks
its rule, and the exit status is 1."""
import sys
from collections import Counter

SLACK = 1  # pixels the ink's bounding box may move on each side
WIDTH_SHARE = 0.12  # and its left and right, this share of its width more


def main():
    args = sys.argv[1:]
    ink_mode = bool(args) and args[0] == "--ink"
    if ink_mode:
        args = args[1:]
    window, width, height = args[0], int(args[1]), int(args[2])
    qt, win = open(args[3], "rb").read(), open(args[4], "rb").read()
    if len(qt) != 3 * width * height or len(win) != 3 * width * height:
        sys.exit(f"compare: {window}: the captures are {len(qt)} and {len(win)} bytes, "
                 f"not {width} x {height} pixels")
    areas = []
    for line in open(args[5]):
        kind, left, top, w, h, name = line.split(maxsplit=5)
        areas.append((kind, int(left), int(top), int(w), int(h), name.strip()))
    # Where areas overlap, a platform button wins over the text beside it.
    areas.sort(key=lambda a: a[0] != "button")

    def pixel(data, x, y):
        i = 3 * (y * width + x)
        return bytes(data[i:i + 3])

    face = None
    if len(args) > 6:
        fx, fy = (int(v) for v in args[6].split(","))
        face = (pixel(qt, fx, fy), pixel(win, fx, fy))

    # Each pixel's area: the first that holds it.
    owner = {}
    for index, (_, left, top, w, h, _) in enumerate(areas):
        for y in range(max(top, 0), min(top + h, height)):
            for x in range(max(left, 0), min(left + w, width)):
                owner.setdefault((x, y), index)

    def area_at(x, y):
        index = owner.get((x, y))
        return None if index is None else areas[index]

    counts = Counter()
    named = []
    for y in range(height):
        for x in range(width):
            a, b = pixel(qt, x, y), pixel(win, x, y)
            if a == b:
                counts["equal"] += 1
                continue
            area = area_at(x, y)
            if area and (area[0] != "text" or ink_mode):
                counts[f"{area[0]} ({area[5]})"] += 1
            elif face and (a, b) == face:
                counts["face"] += 1
            else:
                named.append((x, y, a, b, area[5] if area else None))

    def ink(data, index):
        """The lines of ink and their bounding box in one area."""
        cells = [xy for xy, i in owner.items() if i == index]
        background = Counter(pixel(data, x, y) for x, y in cells).most_common(1)[0][0]
        dark = [(x, y) for x, y in cells if sum(pixel(data, x, y)) < sum(background) / 2]
        if not dark:
            return 0, None
        rows = sorted({y for _, y in dark})
        lines = 1 + sum(1 for p, q in zip(rows, rows[1:]) if q > p + 2)
        xs = [x for x, _ in dark]
        return lines, (min(xs), rows[0], max(xs), rows[-1])

    broken = []
    for index, (kind, _, _, _, _, name) in enumerate(areas):
        if kind == "text" and ink_mode and index in owner.values():
            (lines_qt, box_qt), (lines_win, box_win) = ink(qt, index), ink(win, index)
            fits = lines_qt == lines_win and box_qt == box_win
            if lines_qt == lines_win and box_qt and box_win:
                across = SLACK + WIDTH_SHARE * max(box_qt[2] - box_qt[0], box_win[2] - box_win[0])
                fits = all(abs(p - q) <= (across if side in (0, 2) else SLACK)
                           for side, (p, q) in enumerate(zip(box_qt, box_win)))
            if not fits:
                broken.append(f"  {name}: Qt {lines_qt} line(s) in {box_qt}, Windows "
                              f"{lines_win} line(s) in {box_win} (left, top, right, bottom)")

    print(f"{window}: {width} x {height}, {counts.pop('equal', 0)} pixels equal, "
          f"{counts.pop('face', 0)} differ only in the platform's button face shade, "
          + ", ".join(f"{n} in {k}" for k, n in sorted(counts.items()))
          + f"; {len(named)} other; {len(broken)} text(s) laid out differently")
    for x, y, a, b, name in named[:12]:
        print(f"  ({x}, {y}){' in ' + name if name else ''}: Qt #{a.hex()}, Windows #{b.hex()}")
    for line in broken:
        print(line)
    sys.exit(1 if named or broken else 0)


if __name__ == "__main__":
    main()
