# SPDX-FileCopyrightText: 2026 The Grafici maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the pixels of an XWD window dump (what `xwd` writes) - TrueColor,
ZPixmap, 24 or 32 bits per pixel, as Xvfb produces."""

import struct


class XwdImage:
    def __init__(self, data: bytes):
        fields = struct.unpack(">25I", data[:100])
        (header_size, _version, pixmap_format, _depth, self.width, self.height, _xoffset,
         byte_order, _unit, _bit_order, _pad, bits_per_pixel, bytes_per_line, _visual_class,
         red_mask, green_mask, blue_mask, _bits_per_rgb, _entries, ncolors) = fields[:20]
        if pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise ValueError(f"unsupported XWD: format {pixmap_format}, {bits_per_pixel} bpp")
        self._bytes_per_pixel = bits_per_pixel // 8
        self._byte_order = "little" if byte_order == 0 else "big"
        self._bytes_per_line = bytes_per_line
        self._masks = (red_mask, green_mask, blue_mask)
        self._pixels = data[header_size + 12 * ncolors:]
        if len(self._pixels) < bytes_per_line * self.height:
            raise ValueError("XWD pixel data is truncated")

    def pixel(self, x: int, y: int) -> tuple:
        """(red, green, blue) of the pixel at (x, y)."""
        start = y * self._bytes_per_line + x * self._bytes_per_pixel
        value = int.from_bytes(self._pixels[start:start + self._bytes_per_pixel], self._byte_order)
        return tuple(_channel(value, mask) for mask in self._masks)

    def region(self, left: int, top: int, width: int, height: int) -> bytes:
        """The colours of a rectangle's pixels, row by row, as bytes: equal
        for two dumps of one server exactly when the rectangle shows the same
        pixels (the unused byte of 32 bits per pixel left out)."""
        size = self._bytes_per_pixel
        rows = bytearray()
        for y in range(top, top + height):
            start = y * self._bytes_per_line + left * size
            rows += self._pixels[start:start + width * size]
        used = self._masks[0] | self._masks[1] | self._masks[2]
        for k in range(size):
            shift = 8 * (k if self._byte_order == "little" else size - 1 - k)
            if not used >> shift & 0xFF:
                del rows[k::size]
                break  # a 32-bit pixel has one unused byte at most
        return bytes(rows)


def _channel(value: int, mask: int) -> int:
    shift = (mask & -mask).bit_length() - 1
    bits = (mask >> shift).bit_length()
    return ((value & mask) >> shift) * 255 // ((1 << bits) - 1)
