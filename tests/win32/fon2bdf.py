#!/usr/bin/env python3
"""Writes each face of a Windows bitmap font file (.fon) as BDF fonts, for fontconfig.

  fon2bdf.py FONT.fon DIR

FreeType reads a .fon without a Unicode character map, so fontconfig and Qt find none of its
characters in it. The BDF copies carry the same glyphs under their Unicode code points (the
faces are code page 1252), one file per size, whose pixel size is the one GDI asks for: the cell
height less the internal leading (-11, 8 points at 96 dpi, picks the 13-pixel cell). Each face
comes in a bold copy too, made as GDI makes bold from a face that has none: every glyph drawn a
second time one pixel to the right, one pixel wider."""
import os
import struct
import sys

FONT_RESOURCE = 0x8008


def resources(data):
    """The FNT resources of an NE (16-bit) executable."""
    ne = struct.unpack_from("<I", data, 0x3C)[0]
    if data[ne:ne + 2] != b"NE":
        sys.exit("fon2bdf: not a 16-bit font file")
    table = ne + struct.unpack_from("<H", data, ne + 0x24)[0]
    shift = struct.unpack_from("<H", data, table)[0]
    at = table + 2
    while True:
        kind, count = struct.unpack_from("<HH", data, at)
        if kind == 0:
            return
        at += 8
        for _ in range(count):
            offset, length = struct.unpack_from("<HH", data, at)
            if kind == FONT_RESOURCE:
                yield data[offset << shift:(offset << shift) + (length << shift)]
            at += 12


class Face:
    def __init__(self, fnt):
        version = struct.unpack_from("<H", fnt, 0)[0]
        self.points, self.vres, self.hres, self.ascent, internal = \
            struct.unpack_from("<HHHHH", fnt, 68)
        charset, self.height = fnt[85], struct.unpack_from("<H", fnt, 88)[0]
        first, last = fnt[95], fnt[96]
        self.family = fnt[struct.unpack_from("<I", fnt, 105)[0]:].split(b"\0")[0].decode("latin-1")
        if charset != 0:
            sys.exit(f"fon2bdf: {self.family}: character set {charset}, not 1252")
        self.em = self.height - internal
        table, entry = (148, 6) if version >= 0x300 else (118, 4)
        self.glyphs = []  # (code point, width, rows: width bits each, leftmost pixel highest)
        for code in range(first, last + 1):
            i = table + entry * (code - first)
            width = struct.unpack_from("<H", fnt, i)[0]
            offset = struct.unpack_from("<I" if entry == 6 else "<H", fnt, i + 2)[0]
            try:
                char = bytes([code]).decode("cp1252")
            except UnicodeDecodeError:
                continue
            columns = (width + 7) // 8
            rows = []
            for y in range(self.height):
                strip = bytes(fnt[offset + c * self.height + y] for c in range(columns))
                rows.append(int.from_bytes(strip, "big") >> (8 * columns - width))
            self.glyphs.append((ord(char), width, rows))

    def bdf(self, bold):
        glyphs = self.glyphs
        if bold:
            glyphs = [(c, w + 1, [r << 1 | r for r in rows]) for c, w, rows in glyphs]
        weight = "Bold" if bold else "Medium"
        descent = self.height - self.ascent
        out = [
            "STARTFONT 2.1",
            f"FONT -wine-{self.family.replace(' ', '')}-{weight.lower()}-r-normal--{self.em}"
            f"-{self.points * 10}-{self.hres}-{self.vres}-p-0-iso10646-1",
            f"SIZE {self.em} {self.hres} {self.vres}",
            f"FONTBOUNDINGBOX {max(w for _, w, _ in glyphs)} {self.height} 0 {-descent}",
            "STARTPROPERTIES 8",
            f'FAMILY_NAME "{self.family}"',
            f'WEIGHT_NAME "{weight}"',
            'SLANT "R"',
            f"PIXEL_SIZE {self.em}",
            f"FONT_ASCENT {self.ascent}",
            f"FONT_DESCENT {descent}",
            'CHARSET_REGISTRY "ISO10646"',
            'CHARSET_ENCODING "1"',
            "ENDPROPERTIES",
            f"CHARS {len(glyphs)}",
        ]
        for code, width, rows in glyphs:
            columns = max(1, (width + 7) // 8)
            out += [f"STARTCHAR U+{code:04X}", f"ENCODING {code}",
                    f"SWIDTH {round(width * 1000 / self.em)} 0", f"DWIDTH {width} 0",
                    f"BBX {width} {self.height} 0 {-descent}", "BITMAP"]
            out += [f"{r << (8 * columns - width):0{2 * columns}X}" for r in rows]
            out.append("ENDCHAR")
        out.append("ENDFONT")
        return "\n".join(out) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: fon2bdf.py FONT.fon DIR")
    name = os.path.splitext(os.path.basename(sys.argv[1]))[0]
    for fnt in resources(open(sys.argv[1], "rb").read()):
        face = Face(fnt)
        for bold in (False, True):
            path = os.path.join(sys.argv[2], f"{name}-{face.em}{'-bold' if bold else ''}.bdf")
            with open(path, "w") as f:
                f.write(face.bdf(bold))


if __name__ == "__main__":
    main()
