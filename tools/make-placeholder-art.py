#!/usr/bin/env python3
"""Writes the pictures of empty save slots into content/art: a dark screen with a frame
and a diagonal cross, shown on slot and continue buttons that have no screenshot yet."""
import os
import struct
import zlib

W, H = 320, 180


def png(path, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(W)) for y in range(H))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as f:
        f.write(data)


def empty_slot(x, y):
    frame = x < 6 or y < 6 or x >= W - 6 or y >= H - 6
    on_cross = abs(x * H - y * W) < 2 * W or abs(x * H - (H - 1 - y) * W) < 2 * W
    if frame:
        return (92, 78, 64, 255)
    if on_cross:
        return (58, 50, 44, 255)
    return (34, 30, 28, 255)


def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "content", "art")
    os.makedirs(folder, exist_ok=True)
    for name in ("Slot_pusto", "Autosave_pusto"):
        png(os.path.join(folder, name + ".png"), empty_slot)


if __name__ == "__main__":
    main()
