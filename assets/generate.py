#!/usr/bin/python3
"""Draw Virtual Tuvik's skin panels, i key picture, alert sound and icons.

Run from anywhere:  /usr/bin/python3 assets/generate.py
Every output is rewritten byte-for-byte identically on each run: nothing
random, no timestamps, PNGs saved without extra metadata.
"""
import math
import os
import struct
import wave

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))

ORANGE = (215, 100, 0)
BROWN = (105, 45, 8)
INK = (20, 14, 10)          # label letters
ARROW = (20, 35, 150)       # arrows
SS = 4                      # supersampling factor for the silhouette

FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def font(size):
    try:
        return ImageFont.truetype(FONT_PATH, size)
    except OSError:
        return ImageFont.load_default()


def save_png(img, *parts):
    path = os.path.join(HERE, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, "PNG", optimize=False, compress_level=9)


# --- Skin -----------------------------------------------------------------
# The skin is drawn once on a canvas in window client coordinates and each
# panel's image is cut from it, so the silhouette joins up across panels.
# The canvas starts at client y = -1 because the right panel does.
CANVAS_W, CANVAS_H, CANVAS_Y0 = 158, 151, -1
MID_X = 78                  # the silhouette is symmetric about this column

# name, client (left, top) of the image, image size
PANELS = [
    ("picture1.png", (0, 0), (50, 150)),
    ("picture2.png", (108, -1), (49, 150)),
    ("picture3.png", (48, 0), (60, 39)),
    ("picture4.png", (48, 95), (60, 54)),
]

# Four-lobed branching shape at the top left (client coordinates); the right
# panel gets its mirror image.  Branches are (from, to); lobes are circles.
BRANCHES = [((40, 30), (28, 19)), ((28, 19), (21, 9)), ((28, 19), (33, 5)),
            ((24, 16), (10, 19)), ((34, 25), (20, 31))]
LOBES = [((21, 8), 4.5), ((33, 4), 4.0), ((9, 19), 4.5), ((19, 31), 4.0)]
STEM_WIDTH = 4.0


def inside_body(x, y):
    """The big silhouette: a squarish upper part and a rounded lower end."""
    dx, dy = abs(x - MID_X) / 48.0, abs(y - 62) / 46.0
    if dx ** 3 + dy ** 3 <= 1.0:
        return True
    return ((x - MID_X) / 34.0) ** 2 + ((y - 100) / 32.0) ** 2 <= 1.0


def silhouette_mask():
    """Soft-edged coverage mask (L) of the whole silhouette on the canvas."""
    w, h = CANVAS_W * SS, CANVAS_H * SS
    big = Image.new("L", (w, h), 0)
    px = big.load()
    for j in range(h):
        y = (j + 0.5) / SS + CANVAS_Y0
        for i in range(w):
            if inside_body((i + 0.5) / SS, y):
                px[i, j] = 255
    d = ImageDraw.Draw(big)

    def to_big(x, y):
        return (x * SS, (y - CANVAS_Y0) * SS)

    for mirror in (False, True):
        def m(p):
            return (2 * MID_X - p[0] if mirror else p[0], p[1])
        for a, b in BRANCHES:
            d.line([to_big(*m(a)), to_big(*m(b))], fill=255,
                   width=int(STEM_WIDTH * SS))
            for p in (a, b):
                cx, cy = to_big(*m(p))
                r = STEM_WIDTH * SS / 2
                d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
        for c, r in LOBES:
            cx, cy = to_big(*m(c))
            d.ellipse([cx - r * SS, cy - r * SS, cx + r * SS, cy + r * SS],
                      fill=255)
    big = big.filter(ImageFilter.GaussianBlur(SS * 0.8))
    return big.resize((CANVAS_W, CANVAS_H), Image.LANCZOS)


def arrow(d, tail, tip, head=4):
    """A short dark-blue arrow from tail to tip with a filled head."""
    ang = math.atan2(tip[1] - tail[1], tip[0] - tail[0])
    d.line([tail, tip], fill=ARROW, width=2)
    left = (tip[0] - head * math.cos(ang - 0.6), tip[1] - head * math.sin(ang - 0.6))
    right = (tip[0] - head * math.cos(ang + 0.6), tip[1] - head * math.sin(ang + 0.6))
    d.polygon([tip, left, right], fill=ARROW)


def label(d, xy, text):
    """Bold near-black label."""
    d.text(xy, text, font=font(10), fill=INK)


def draw_skin():
    canvas = Image.composite(Image.new("RGB", (CANVAS_W, CANVAS_H), BROWN),
                             Image.new("RGB", (CANVAS_W, CANVAS_H), ORANGE),
                             silhouette_mask())
    images = {}
    for name, (left, top), (w, h) in PANELS:
        y = top - CANVAS_Y0
        images[name] = canvas.crop((left, y, left + w, y + h))

    # Labels and arrows, in each image's own coordinates.  Keys to keep
    # clear: bottom middle R (34,16) 15x16, L (12,16) 16x16, i (1,38) 13x13;
    # right column X (33,1) 15x19.
    d = ImageDraw.Draw(images["picture1.png"])
    label(d, (4, 128), "Stats")
    arrow(d, (35, 133), (44, 124))

    d = ImageDraw.Draw(images["picture2.png"])
    label(d, (3, 130), "Options")
    arrow(d, (10, 128), (2, 120))

    d = ImageDraw.Draw(images["picture4.png"])
    label(d, (24, 40), "Reset")

    for name, img in images.items():
        save_png(img, name)


# --- i key picture -------------------------------------------------------
def draw_ikey():
    img = Image.new("RGB", (10, 10), (230, 70, 20))
    ImageDraw.Draw(img).rectangle([1, 1, 8, 8], fill=(40, 220, 130))
    save_png(img, "ikey.png")


# --- Alert sound ---------------------------------------------------------
def draw_sound(rate=22050):
    """Two-tone beep (E6 then A6) with raised-cosine attack and release."""
    notes = [(1318.5, 0.0, 0.16), (1760.0, 0.15, 0.20)]   # Hz, start, length
    total = int(rate * 0.35)
    samples = [0.0] * total
    fade = int(rate * 0.012)
    for freq, start, length in notes:
        n0, n = int(rate * start), int(rate * length)
        for k in range(n):
            env = 1.0
            if k < fade:
                env = 0.5 - 0.5 * math.cos(math.pi * k / fade)
            tail = n - 1 - k
            if tail < 3 * fade:
                env *= 0.5 - 0.5 * math.cos(math.pi * tail / (3 * fade))
            t = k / rate
            tone = math.sin(2 * math.pi * freq * t) + 0.2 * math.sin(4 * math.pi * freq * t)
            if n0 + k < total:
                samples[n0 + k] += 0.45 * env * tone / 1.2
    data = b"".join(struct.pack("<h", int(round(32767 * max(-1.0, min(1.0, s)))))
                    for s in samples)
    with wave.open(os.path.join(HERE, "sound1.mus"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(data)


# --- Application icons ---------------------------------------------------
# The toy seen from the front: an orange rounded body, a dot-matrix screen
# with the pet on it, two keys below.  9 x 7 dots, '#' lit.
PET = ["......#.#",
       "......###",
       "#.....#.#",
       ".#######.",
       ".#######.",
       ".#.#..#.#",
       ".#.#..#.#"]
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256]


def draw_icon(n):
    big = Image.new("RGBA", (n * SS, n * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    s = n * SS / 16.0                   # one sixteenth of the icon
    outline = max(SS, round(0.35 * s))
    d.rounded_rectangle([1.5 * s, 0.2 * s, 14.5 * s - 1, 15.8 * s - 1],
                        radius=3.2 * s, fill=BROWN + (255,))
    d.rounded_rectangle([1.5 * s + outline, 0.2 * s + outline,
                         14.5 * s - 1 - outline, 15.8 * s - 1 - outline],
                        radius=3.2 * s - outline, fill=(235, 115, 10, 255))
    if n >= 22:                         # the keys under the screen
        for kx in (5.2, 10.8):
            r = 1.2 * s
            d.ellipse([kx * s - r, 12.6 * s - r, kx * s + r, 12.6 * s + r],
                      fill=(192, 64, 0, 255), outline=BROWN + (255,),
                      width=max(SS, round(0.2 * s)))
    img = big.resize((n, n), Image.LANCZOS)

    # The screen is drawn at the final size so its dots stay on whole pixels.
    cols, rows = len(PET[0]), len(PET)
    pitch = max(1, int((0.62 * n) / (cols + 1)))
    sw, sh = pitch * (cols + 1), pitch * (rows + 1)
    sx = (n - sw) // 2
    sy = max(2, round(n * 0.14)) if n >= 22 else 3
    d = ImageDraw.Draw(img)
    d.rectangle([sx - 1, sy - 1, sx + sw, sy + sh], fill=BROWN + (255,))
    d.rectangle([sx, sy, sx + sw - 1, sy + sh - 1], fill=(178, 196, 150, 255))
    gap = 0 if pitch < 3 else max(1, pitch // 6)
    ox, oy = sx + pitch // 2, sy + pitch // 2
    for r, row in enumerate(PET):
        for c, ch in enumerate(row):
            x0, y0 = ox + c * pitch, oy + r * pitch
            box = [x0, y0, x0 + pitch - 1 - gap, y0 + pitch - 1 - gap]
            if ch == "#":
                d.rectangle(box, fill=(28, 36, 24, 255))
            elif pitch >= 3:
                d.rectangle(box, fill=(160, 178, 134, 255))
    save_png(img, "icons", "hicolor", f"{n}x{n}", "apps", "virtual-tuvik.png")


if __name__ == "__main__":
    draw_skin()
    draw_ikey()
    draw_sound()
    for size in ICON_SIZES:
        draw_icon(size)
