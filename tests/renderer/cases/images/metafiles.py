#!/usr/bin/env python3
"""Writes the two metafile pictures of the trace cases, 40 x 20 pixels: a blue box with a red
box inside it as a placeable WMF, and with a red ellipse inside it as an EMF. Run from this
folder."""
import struct


def wmf(path):
    # Logical units: 600 x 300 at 1440 per inch, that is 40 x 20 pixels on a 96-dpi screen.
    records = [
        (0x020B, struct.pack('<hh', 0, 0)),                 # SETWINDOWORG y, x
        (0x020C, struct.pack('<hh', 300, 600)),             # SETWINDOWEXT height, width
        (0x02FC, struct.pack('<HIH', 0, 0x00800000, 0)),    # CREATEBRUSHINDIRECT blue
        (0x012D, struct.pack('<H', 0)),                     # SELECTOBJECT 0
        (0x041B, struct.pack('<hhhh', 300, 600, 0, 0)),     # RECTANGLE bottom right top left
        (0x02FC, struct.pack('<HIH', 0, 0x000000FF, 0)),    # CREATEBRUSHINDIRECT red
        (0x012D, struct.pack('<H', 1)),                     # SELECTOBJECT 1
        (0x041B, struct.pack('<hhhh', 250, 500, 50, 100)),  # RECTANGLE
        (0x0000, b''),                                      # EOF
    ]
    body = b''
    largest = 0
    for function, params in records:
        words = 3 + len(params) // 2
        largest = max(largest, words)
        body += struct.pack('<IH', words, function) + params
    header = struct.pack('<HHHIHIH', 1, 9, 0x0300, 9 + len(body) // 2, 2, largest, 0)
    placeable = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, 600, 300, 1440, 0)
    checksum = 0
    for (w,) in struct.iter_unpack('<H', placeable):
        checksum ^= w
    with open(path, 'wb') as f:
        f.write(placeable + struct.pack('<H', checksum) + header + body)


def emf(path):
    def record(kind, payload):
        return struct.pack('<II', kind, 8 + len(payload)) + payload

    body = [
        record(39, struct.pack('<IIIi', 1, 0, 0x00800000, 0)),  # CREATEBRUSHINDIRECT blue
        record(37, struct.pack('<I', 1)),                       # SELECTOBJECT
        record(43, struct.pack('<iiii', 0, 0, 39, 19)),         # RECTANGLE
        record(39, struct.pack('<IIIi', 2, 0, 0x000000FF, 0)),  # CREATEBRUSHINDIRECT red
        record(37, struct.pack('<I', 2)),                       # SELECTOBJECT
        record(42, struct.pack('<iiii', 7, 3, 33, 16)),         # ELLIPSE
        record(14, struct.pack('<III', 0, 16, 20)),             # EOF
    ]
    size = 88 + sum(len(r) for r in body)
    header = struct.pack('<II', 1, 88)
    header += struct.pack('<iiii', 0, 0, 39, 19)        # bounds, device pixels
    header += struct.pack('<iiii', 0, 0, 1058, 529)     # frame, 0.01 mm: 40 x 20 pixels
    header += struct.pack('<IIIIHHIII', 0x464D4520, 0x10000, size, len(body) + 1, 3, 0, 0, 0, 0)
    header += struct.pack('<iiii', 1024, 768, 271, 203)  # device pixels and millimetres
    with open(path, 'wb') as f:
        f.write(header + b''.join(body))


wmf('program/boite.wmf')
emf('program/boite.emf')
