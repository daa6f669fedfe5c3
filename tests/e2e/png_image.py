# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the pixels of a PNG file: 8 bits per channel, RGB, RGBA or a
palette, not interlaced (what the program writes), with the standard
library only."""

import struct
import zlib


class PngImage:
    def __init__(self, data: bytes):
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG file")
        position, idat, header, self._palette = 8, b"", None, None
        while position < len(data):
            length, kind = struct.unpack(">I4s", data[position:position + 8])
            body = data[position + 8:position + 8 + length]
            if zlib.crc32(kind + body) != struct.unpack(">I", data[position + 8 + length:
                                                                position + 12 + length])[0]:
                raise ValueError(f"bad CRC in chunk {kind!r}")
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"PLTE":
                self._palette = [tuple(body[i:i + 3]) for i in range(0, len(body), 3)]
            elif kind == b"IDAT":
                idat += body
            position += 12 + length
        self.width, self.height, depth, colour, _, _, interlace = header
        if depth != 8 or colour not in (2, 3, 6) or interlace:
            raise ValueError(f"unsupported PNG: depth {depth}, colour type {colour}")
        self._channels = {2: 3, 3: 1, 6: 4}[colour]
        self._rows = self._unfilter(zlib.decompress(idat))

    def _unfilter(self, raw):
        stride, step = self.width * self._channels, self._channels
        rows, previous = [], bytearray(stride)
        for y in range(self.height):
            start = y * (stride + 1)
            kind, row = raw[start], bytearray(raw[start + 1:start + 1 + stride])
            for i in range(stride):
                left = row[i - step] if i >= step else 0
                up, up_left = previous[i], previous[i - step] if i >= step else 0
                if kind == 1:
                    row[i] = (row[i] + left) & 0xFF
                elif kind == 2:
                    row[i] = (row[i] + up) & 0xFF
                elif kind == 3:
                    row[i] = (row[i] + (left + up) // 2) & 0xFF
                elif kind == 4:
                    p = left + up - up_left
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                    predictor = left if pa <= pb and pa <= pc else up if pb <= pc else up_left
                    row[i] = (row[i] + predictor) & 0xFF
            rows.append(bytes(row))
            previous = row
        return rows

    def pixel(self, x: int, y: int) -> tuple:
        """(red, green, blue) of the pixel at (x, y)."""
        if self._palette is not None and self._channels == 1:
            return self._palette[self._rows[y][x]]
        start = x * self._channels
        return tuple(self._rows[y][start:start + 3])

    def argb(self, x: int, y: int) -> int:
        """The pixel at (x, y) as 0xAARRGGBB (opaque without an alpha channel)."""
        red, green, blue = self.pixel(x, y)
        alpha = self._rows[y][x * 4 + 3] if self._channels == 4 else 0xFF
        return alpha << 24 | red << 16 | green << 8 | blue

    def rgb_rows(self):
        """Every row as bytes R, G, B, R, G, B, …"""
        if self._channels == 1:
            return [b"".join(bytes(self._palette[i]) for i in row) for row in self._rows]
        if self._channels == 3:
            return list(self._rows)
        return [bytes(b for i, b in enumerate(row) if i % 4 != 3) for row in self._rows]
