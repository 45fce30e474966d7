#!/usr/bin/env python3
"""Reads the dot screen out of a screenshot of the main window's client area and checks the
look the toy keeps at every DPI, whatever rule placed the dots:

  - every pixel of the opening between the panels is the window's background (the colour of
    the opening's top-left pixel), the light-blue ring colour or black: nothing blended;
  - the dots wholly inside the opening are squares of one size at one pitch across and down;
  - a dot that is not lit is a ring of even width around a square black centre; a lit dot is
    solid black;
  - blank: all 196 dots of rows and columns 0..13 are unlit; lit: some dots are lit.

  dotscreen.py RGBFILE WIDTH HEIGHT DPI blank|lit

RGBFILE holds WIDTH x HEIGHT pixels of 8-bit red, green, blue from the client area's top-left
corner. Prints one line of figures (the dots' size, ring, centre and pitch, and the mean of red,
green and blue over the opening); exits 1 when a check fails, naming the first fault."""
import sys

RING = (0xC6, 0xDC, 0xF4)
BLACK = (0, 0, 0)


def scaled(length, dpi):
    """A length of the 96-dpi layout at this DPI, halves away from zero (as MulDiv rounds)."""
    return (length * dpi + 48) // 96


def main():
    path, width, height, dpi, mode = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(
        sys.argv[4]), sys.argv[5]
    data = open(path, "rb").read()
    if len(data) != width * height * 3:
        sys.exit(f"dotscreen: {len(data)} bytes, not {width} x {height} pixels")

    def at(x, y):
        i = 3 * (y * width + x)
        return tuple(data[i:i + 3])

    # The opening between the panels, whose edges are the panels' scaled edges.
    left, top, right, bottom = (scaled(49, dpi), scaled(39, dpi), scaled(108, dpi),
                                scaled(95, dpi))
    background = at(left, top)
    total = 0
    kinds = {}
    for y in range(top, bottom):
        for x in range(left, right):
            c = at(x, y)
            total += sum(c) / 3
            if c not in (background, RING, BLACK):
                sys.exit(f"dotscreen: pixel ({x}, {y}) is #{bytes(c).hex()}: blended or foreign")
            if c != background:
                kinds[(x, y)] = c
    mean = total / ((right - left) * (bottom - top))

    # Dots: 4-connected groups of ring and black pixels.
    seen, dots = set(), []
    for start in kinds:
        if start in seen:
            continue
        group, todo = [], [start]
        seen.add(start)
        while todo:
            x, y = todo.pop()
            group.append((x, y))
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in kinds and n not in seen:
                    seen.add(n)
                    todo.append(n)
        dots.append(group)

    whole = []
    for g in dots:
        xs, ys = [p[0] for p in g], [p[1] for p in g]
        box = (min(xs), min(ys), max(xs) + 1, max(ys) + 1)
        if box[2] == right:
            continue  # column 14, cut by the right panel
        whole.append((box, g))
    if not whole:
        sys.exit("dotscreen: no dot wholly inside the opening")

    size = whole[0][0][2] - whole[0][0][0]
    rings, centres, lit = set(), set(), 0
    for box, g in whole:
        w, h = box[2] - box[0], box[3] - box[1]
        where = f"the dot at ({box[0]}, {box[1]})"
        if w != h or w != size or len(g) != w * h:
            sys.exit(f"dotscreen: {where} is {w} x {h} with {len(g)} pixels, not {size} x {size}")
        blacks = [p for p in g if kinds[p] == BLACK]
        if len(blacks) == len(g):
            lit += 1
            continue
        bx, by = [p[0] for p in blacks], [p[1] for p in blacks]
        if not blacks:
            sys.exit(f"dotscreen: {where} has no black centre")
        c = max(bx) + 1 - min(bx)
        margins = {min(bx) - box[0], box[2] - max(bx) - 1, min(by) - box[1], box[3] - max(by) - 1}
        if max(by) + 1 - min(by) != c or len(blacks) != c * c or len(margins) != 1:
            sys.exit(f"dotscreen: {where} has no square centre inside an even ring")
        rings |= margins
        centres.add(c)
    if len(rings) > 1 or len(centres) > 1:
        sys.exit(f"dotscreen: rings {sorted(rings)}, centres {sorted(centres)}: not one look")

    lefts = sorted({box[0] for box, _ in whole})
    tops = sorted({box[1] for box, _ in whole})
    pitches = {b - a for a, b in zip(lefts, lefts[1:])} | {b - a for a, b in zip(tops, tops[1:])}
    if len(pitches) != 1:
        sys.exit(f"dotscreen: pitches {sorted(pitches)} across and down: not one pitch")
    if mode == "blank" and (lit or len(whole) != 14 * 14):
        sys.exit(f"dotscreen: {len(whole)} whole dots, {lit} lit: not the blank 14 x 14")
    if mode == "lit" and not lit:
        sys.exit("dotscreen: no lit dot")
    ring = next(iter(rings)) if rings else 0
    centre = next(iter(centres)) if centres else 0
    print(f"dots {size}x{size}, ring {ring}, centre {centre}, pitch {pitches.pop()}, "
          f"{len(whole)} whole, {lit} lit, mean {mean:.1f}")


if __name__ == "__main__":
    main()
