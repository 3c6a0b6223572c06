#!/usr/bin/env python3
"""Writes the metafile pictures of the trace cases. 40 x 20 pixels: a blue box with a red box
inside it as a placeable WMF, and with a red ellipse inside it as an EMF. 80 x 40 pixels, as
other programs write them: an EMF whose blue box is clipped to a region, one with text in named
faces (as characters, and as glyph numbers of the face, which makes the converter look the face
up), and one with both. Run from this folder; the writers are the sample course's
(sample/images/metafichiers.py)."""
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


def clip(left, top, right, bottom):
    return (30, struct.pack('<iiii', left, top, right, bottom))  # INTERSECTCLIPRECT


def font(index, height, face):
    # EXTCREATEFONTINDIRECTW: a LOGFONTW, the face name in UTF-16.
    logfont = struct.pack('<iiiiiBBBBBBBB', -height, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0)
    return (82, struct.pack('<I', index) + logfont + face.encode('utf-16-le').ljust(64, b'\0'))


def text(x, y, characters, glyphs=False):
    # EXTTEXTOUTW: the string (or glyph numbers) and one advance per character, 8 pixels.
    string = (struct.pack('<%dH' % len(characters), *characters) if glyphs
              else characters.encode('utf-16-le'))
    string = string.ljust((len(string) + 3) // 4 * 4, b'\0')
    options = 0x10 if glyphs else 0  # ETO_GLYPH_INDEX
    emrtext = struct.pack('<iiIIIiiiiI', x, y, len(characters), 76, options, 0, 0, -1, -1,
                          76 + len(string))
    return (84, struct.pack('<iiiiIff', 0, 0, -1, -1, 1, 0.0, 0.0) + emrtext + string +
            struct.pack('<I', 8) * len(characters))


blue_box = [
    (39, struct.pack('<IIIi', 1, 0, 0x00800000, 0)),  # CREATEBRUSHINDIRECT blue
    (37, struct.pack('<I', 1)),                       # SELECTOBJECT
    (43, struct.pack('<iiii', 0, 0, 79, 39)),         # RECTANGLE
]
# "Hi" as glyph numbers of the common Latin faces (their glyphs follow the Macintosh order).
legend = [
    font(2, 16, 'Times New Roman'), (37, struct.pack('<I', 2)), text(4, 2, 'Onde'),
    font(3, 16, 'Arial'), (37, struct.pack('<I', 3)), text(4, 20, [43, 76], glyphs=True),
]
emf('program/cadre.emf', 80, 40, [clip(10, 5, 70, 35)] + blue_box)
emf('program/legende.emf', 80, 40, legend)
emf('program/legende-cadre.emf', 80, 40, [clip(10, 5, 70, 35)] + blue_box + legend)
