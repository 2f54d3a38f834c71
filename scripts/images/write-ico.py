#!/usr/bin/env python3
"""Writes a Windows icon of 16-colour (4 bits per pixel) DIB images with AND masks, or one of
32-bit images with alpha.

ImageMagick only writes icons of 8 bits and more, and the windows want the classic
16-colour ones. Every image uses the standard 16-colour palette below; a pixel of any
other colour is an error, so a missed colour reduction cannot slip through.

  write-ico.py --palette OUT.ppm          the palette as a 16x1 picture, for "convert -remap"
  write-ico.py OUT.ico COLOUR.ppm MASK.pgm [COLOUR.ppm MASK.pgm ...]
      MASK is white where the icon is opaque; each pair becomes one image, in the given order.
  write-ico.py --alpha OUT.ico IMAGE [IMAGE ...]
      each IMAGE an 8-bit RGB_ALPHA .pam, stored as a 32-bit DIB, or a 256-pixel .png, stored
      as it is (the compressed form that Windows reads for that size); in the given order.
"""
import struct
import sys

PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]


def read_pnm(path, magic, channels):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    # Header: magic, width, height, maxval, separated by whitespace and comments.
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        start = pos
        while not data[pos:pos + 1].isspace():
            pos += 1
        fields.append(data[start:pos])
    pos += 1
    if fields[0] != magic or int(fields[3]) != 255:
        sys.exit(f"{path}: expected an 8-bit {magic.decode()} file")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos:pos + width * height * channels]
    if len(pixels) != width * height * channels:
        sys.exit(f"{path}: truncated")
    return width, height, pixels


def dib(colour_path, mask_path):
    width, height, rgb = read_pnm(colour_path, b"P6", 3)
    mwidth, mheight, mask = read_pnm(mask_path, b"P5", 1)
    if (width, height) != (mwidth, mheight) or width > 255:
        sys.exit(f"{colour_path}: size {width}x{height} does not fit a 4-bit icon with its mask")
    index = {colour: i for i, colour in enumerate(PALETTE)}
    xor_stride = (width * 4 + 31) // 32 * 4
    and_stride = (width + 31) // 32 * 4
    xor_rows, and_rows = [], []
    for y in range(height):
        nibbles, bits = [], bytearray(and_stride)
        for x in range(width):
            p = y * width + x
            if mask[p] >= 128:
                colour = tuple(rgb[3 * p:3 * p + 3])
                if colour not in index:
                    sys.exit(f"{colour_path}: pixel {x},{y} has colour {colour}, not in the palette")
                nibbles.append(index[colour])
            else:
                # Transparent: black in the colour bitmap, set in the mask, as Windows expects.
                nibbles.append(0)
                bits[x // 8] |= 0x80 >> (x % 8)
        row = bytearray(xor_stride)
        for x, n in enumerate(nibbles):
            row[x // 2] |= n << (4 if x % 2 == 0 else 0)
        xor_rows.append(bytes(row))
        and_rows.append(bytes(bits))
    # DIB rows run bottom-up.
    pixels = b"".join(reversed(xor_rows)) + b"".join(reversed(and_rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 4, 0, len(pixels), 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return width, height, header + palette + pixels


def read_pam(path):
    with open(path, "rb") as f:
        data = f.read()
    end = data.index(b"ENDHDR\n") + len(b"ENDHDR\n")
    fields = dict(line.split(b" ", 1) for line in data[:end].split(b"\n")[1:-2])
    if not data.startswith(b"P7\n") or fields.get(b"TUPLTYPE") != b"RGB_ALPHA" or \
            fields.get(b"MAXVAL") != b"255":
        sys.exit(f"{path}: expected an 8-bit RGB_ALPHA PAM file")
    width, height = int(fields[b"WIDTH"]), int(fields[b"HEIGHT"])
    pixels = data[end:end + width * height * 4]
    if len(pixels) != width * height * 4:
        sys.exit(f"{path}: truncated")
    return width, height, pixels


def alpha_dib(path):
    width, height, rgba = read_pam(path)
    if width != height or width >= 256:
        sys.exit(f"{path}: a 32-bit DIB image is square and under 256 pixels")
    and_stride = (width + 31) // 32 * 4
    xor_rows, and_rows = [], []
    for y in range(height):
        row, bits = bytearray(), bytearray(and_stride)
        for x in range(width):
            r, g, b, a = rgba[4 * (y * width + x):4 * (y * width + x) + 4]
            row += bytes((b, g, r, a))
            # The mask for systems that draw without alpha: set where fully transparent.
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor_rows.append(bytes(row))
        and_rows.append(bytes(bits))
    pixels = b"".join(reversed(xor_rows)) + b"".join(reversed(and_rows))
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    return width, height, 0, 32, header + pixels


def png_image(path):
    with open(path, "rb") as f:
        data = f.read()
    # IHDR comes first: width, height, bit depth, colour type (6, RGBA).
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    if data[:8] != b"\x89PNG\r\n\x1a\n" or (width, height, depth, colour) != (256, 256, 8, 6):
        sys.exit(f"{path}: expected a 256-pixel 8-bit RGBA PNG")
    return width, height, 0, 32, data


def write_images(out, images):
    offset = 6 + 16 * len(images)
    entries, blobs = b"", b""
    for width, height, colours, bits, blob in images:
        # A side of 256 is written as 0.
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0, 1, bits,
                               len(blob), offset)
        blobs += blob
        offset += len(blob)
    with open(out, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(images)) + entries + blobs)


def write_ico(out, pairs):
    write_images(out, [(w, h, 16, 4, blob) for w, h, blob in (dib(c, m) for c, m in pairs)])


def write_alpha_ico(out, paths):
    write_images(out, [png_image(p) if p.endswith(".png") else alpha_dib(p) for p in paths])


def main(argv):
    if len(argv) == 3 and argv[1] == "--palette":
        with open(argv[2], "wb") as f:
            f.write(b"P6\n16 1\n255\n" + b"".join(bytes(c) for c in PALETTE))
    elif len(argv) >= 4 and argv[1] == "--alpha":
        write_alpha_ico(argv[2], argv[3:])
    elif len(argv) >= 4 and len(argv) % 2 == 0:
        write_ico(argv[1], list(zip(argv[2::2], argv[3::2])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
