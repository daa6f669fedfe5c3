# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads and writes PNG images with the standard library only: 8-bit RGB or
RGBA, not interlaced (what Qt writes), and RGB out."""

import struct
import zlib


class PngImage:
    def __init__(self, data: bytes):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG")
        chunks, at = {}, 8
        idat = b""
        while at < len(data):
            length, kind = struct.unpack(">I4s", data[at:at + 8])
            body = data[at + 8:at + 8 + length]
            if kind == b"IDAT":
                idat += body
            else:
                chunks.setdefault(kind, body)
            at += 12 + length
        self.width, self.height, depth, colour, _, _, interlace = struct.unpack(
            ">IIBBBBB", chunks[b"IHDR"])
        if depth != 8 or colour not in (2, 6) or interlace:
            raise ValueError(f"unsupported PNG: depth {depth}, colour type {colour}")
        self._step = 3 if colour == 2 else 4
        raw = zlib.decompress(idat)
        stride = self.width * self._step
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            start = y * (stride + 1)
            kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
            for i in range(stride):
                left = row[i - self._step] if i >= self._step else 0
                up = previous[i]
                corner = previous[i - self._step] if i >= self._step else 0
                if kind == 1:
                    row[i] = (row[i] + left) & 0xFF
                elif kind == 2:
                    row[i] = (row[i] + up) & 0xFF
                elif kind == 3:
                    row[i] = (row[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                    row[i] = (row[i] + pred) & 0xFF
            rows.append(bytes(row))
            previous = row
        self._rows = rows

    def pixel(self, x: int, y: int) -> tuple:
        """(red, green, blue) of the pixel at (x, y)."""
        start = x * self._step
        return tuple(self._rows[y][start:start + 3])


def write_png(path: str, width: int, height: int, pixel) -> None:
    """Writes an RGB PNG whose pixel (x, y) is pixel(x, y) = (r, g, b)."""
    raw = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y))
                   for y in range(height))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" +
                  chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))
