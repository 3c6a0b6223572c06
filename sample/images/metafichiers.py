#!/usr/bin/env python3
"""Draws the sample course's two metafiles: a capacitor (WMF, in the program folder) and a
sine wave (EMF, on the disc). Arguments: the program-folder files and the disc folder.
The trace cases' metafiles.py writes its pictures with the wmf and emf functions here."""
import math
import struct
import sys


# The records that add an object to the WMF's object table.
CREATES = {0x00F7, 0x0142, 0x01F9, 0x02FA, 0x02FB, 0x02FC, 0x06FF}


def wmf(path, width, height, records):
    """A placeable WMF, 1440 logical units per inch: width and height in pixels at 96 dpi."""
    w, h = width * 15, height * 15
    objects = sum(1 for function, _ in records if function in CREATES)
    records = [(0x020B, struct.pack('<hh', 0, 0)), (0x020C, struct.pack('<hh', h, w))] + records
    records.append((0x0000, b''))
    body, largest = b'', 0
    for function, params in records:
        words = 3 + len(params) // 2
        largest = max(largest, words)
        body += struct.pack('<IH', words, function) + params
    header = struct.pack('<HHHIHIH', 1, 9, 0x0300, 9 + len(body) // 2, objects, largest, 0)
    placeable = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, w, h, 1440, 0)
    checksum = 0
    for (word,) in struct.iter_unpack('<H', placeable):
        checksum ^= word
    with open(path, 'wb') as f:
        f.write(placeable + struct.pack('<H', checksum) + header + body)


def brush(colour):
    return (0x02FC, struct.pack('<HIH', 0, colour, 0))


def select(index):
    return (0x012D, struct.pack('<H', index))


def rect(left, top, right, bottom):
    return (0x041B, struct.pack('<hhhh', bottom * 15, right * 15, top * 15, left * 15))


def capacitor(path):
    # Two plates, their leads and the charges on each side, 120 x 80 pixels.
    wmf(path, 120, 80, [
        brush(0x00FFFFFF), select(0), rect(0, 0, 120, 80),
        brush(0x00404040), select(1),
        rect(0, 38, 52, 42), rect(68, 38, 120, 42),
        rect(52, 12, 56, 68), rect(64, 12, 68, 68),
        brush(0x000000D0), select(2),
        rect(40, 16, 48, 18), rect(43, 13, 45, 21),
        brush(0x00D00000), select(3),
        rect(72, 16, 80, 18),
    ])


def emf(path, width, height, records):
    def record(kind, payload):
        return struct.pack('<II', kind, 8 + len(payload)) + payload

    body = [record(kind, payload) for kind, payload in records]
    body.append(record(14, struct.pack('<III', 0, 16, 20)))
    size = 88 + sum(len(r) for r in body)
    frame_w = round(width / 96 * 2540)
    frame_h = round(height / 96 * 2540)
    header = struct.pack('<II', 1, 88)
    header += struct.pack('<iiii', 0, 0, width - 1, height - 1)
    header += struct.pack('<iiii', 0, 0, frame_w, frame_h)
    header += struct.pack('<IIIIHHIII', 0x464D4520, 0x10000, size, len(body) + 1, 3, 0, 0, 0, 0)
    header += struct.pack('<iiii', 1024, 768, 271, 203)
    with open(path, 'wb') as f:
        f.write(header + b''.join(body))


def sine(path):
    # Two periods of a sine wave over its axes, 180 x 90 pixels.
    points = [(10 + i, 45 - round(35 * math.sin(i / 160 * 4 * math.pi))) for i in range(161)]
    poly = struct.pack('<iiiiI', 0, 0, 179, 89, len(points))
    poly += b''.join(struct.pack('<ii', x, y) for x, y in points)
    axes = struct.pack('<iiiiI', 0, 0, 179, 89, 2) + struct.pack('<iiii', 5, 45, 175, 45)
    upright = struct.pack('<iiiiI', 0, 0, 179, 89, 2) + struct.pack('<iiii', 10, 5, 10, 85)
    emf(path, 180, 90, [
        (38, struct.pack('<IIIII', 1, 0, 1, 0, 0x00808080)),  # CREATEPEN grey
        (37, struct.pack('<I', 1)),
        (4, axes),                                           # POLYLINE
        (4, upright),
        (38, struct.pack('<IIIII', 2, 0, 2, 0, 0x00C04000)),  # CREATEPEN blue, 2 wide
        (37, struct.pack('<I', 2)),
        (4, poly),
    ])


if __name__ == '__main__':
    capacitor(sys.argv[1] + '/condensateur.wmf')
    sine(sys.argv[2] + '/onde.emf')
