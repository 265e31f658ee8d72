"""Minimal PNG reading and writing (8-bit RGB/RGBA, no interlace) with the
standard library, enough to check and touch up rendered pictures."""

import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def read_png(path):
    """Returns (width, height, channels, rows) with rows as bytearrays."""
    data = open(path, "rb").read()
    if data[:8] != SIGNATURE:
        raise ValueError("%s is not a PNG" % path)
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError("%s: unsupported PNG format" % path)
    channels = 4 if colour_type == 6 else 3
    return width, height, channels, list(unfilter(width, height, channels, zlib.decompress(b"".join(idat))))


def png_size(path):
    with open(path, "rb") as f:
        data = f.read(24)
    return struct.unpack(">II", data[16:24])


def unfilter(width, height, channels, raw):
    stride = width * channels
    previous = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind = raw[pos]
        row = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 255
        elif kind == 2:
            for i in range(stride):
                row[i] = (row[i] + previous[i]) & 255
        elif kind == 3:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                row[i] = (row[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        yield row
        previous = row


def write_png(path, width, height, channels, rows):
    """Writes with the 'up' filter on every row: simple and compresses well."""
    raw = bytearray()
    previous = bytearray(width * channels)
    for row in rows:
        raw.append(2)
        raw.extend((row[i] - previous[i]) & 255 for i in range(len(row)))
        previous = row

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if channels == 4 else 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(SIGNATURE + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def visible_pixels_of(rows, channels, colours):
    """Positions of visible pixels whose RGB is one of colours."""
    found = []
    for y, row in enumerate(rows):
        for x in range(0, len(row), channels):
            if (channels == 3 or row[x + 3]) and (row[x], row[x + 1], row[x + 2]) in colours:
                found.append((x // channels, y))
    return found
