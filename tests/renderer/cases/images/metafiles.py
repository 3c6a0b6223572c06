#!/usr/bin/env python3
"""Writes the two metafile pictures of the trace cases, 40 x 20 pixels: a blue box with a red
box inside it as a placeable WMF, and with a red ellipse inside it as an EMF. Run from this
folder; the writers are the sample course's (sample/images/metafichiers.py)."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                '../../../../sample/images'))
from metafichiers import brush, emf, select, wmf  # noqa: E402


def rectangle(left, top, right, bottom):
    # Logical units: 15 to the pixel.
    return (0x041B, struct.pack('<hhhh', bottom, right, top, left))


wmf('program/boite.wmf', 40, 20, [
    brush(0x00800000), select(0), rectangle(0, 0, 600, 300),      # blue
    brush(0x000000FF), select(1), rectangle(100, 50, 500, 250),   # red
])
emf('program/boite.emf', 40, 20, [
    (39, struct.pack('<IIIi', 1, 0, 0x00800000, 0)),  # CREATEBRUSHINDIRECT blue
    (37, struct.pack('<I', 1)),                       # SELECTOBJECT
    (43, struct.pack('<iiii', 0, 0, 39, 19)),         # RECTANGLE
    (39, struct.pack('<IIIi', 2, 0, 0x000000FF, 0)),  # CREATEBRUSHINDIRECT red
    (37, struct.pack('<I', 2)),                       # SELECTOBJECT
    (42, struct.pack('<iiii', 7, 3, 33, 16)),         # ELLIPSE
])
