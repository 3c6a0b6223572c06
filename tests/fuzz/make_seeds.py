#!/usr/bin/env python3
"""Writes the seeds of the two database targets into corpus/ (and two findings into
reproducers/): framed answers of a reading child (database_stream) and values with the pages
they point at (database_values). Run from this folder; the results are kept in the tree."""
import os
import struct


def frame(kind, payload=b''):
    return kind + struct.pack('<I', len(payload)) + payload


def text(s):
    b = s.encode('utf-8') if isinstance(s, str) else s
    return struct.pack('<I', len(b)) + b


def columns(*names):
    return frame(b'C', struct.pack('<I', len(names)) + b''.join(text(n) for n in names))


def record(*fields):
    return frame(b'R', b''.join(text(f) for f in fields))


def failure(code, why):
    return frame(b'X', struct.pack('<I', code) + text(why))


streams = {
    'table': columns('titre', 'Numeropage', 'fpc') + record('Accueil', '1', '##SI14\r\nBonjour¶\r\n')
    + record('', '2', '') + frame(b'E'),
    'empty': columns('a') + frame(b'E'),
    'failure': failure(3, 'its catalog cannot be read'),
}
# What a child sends when a row fails half-way through (the partial record dropped).
found_stream = {
    'failure-inside-record': columns('titre') + record('Accueil') +
    failure(3, 'row 2 of table Cours (Numeropage) is damaged'),
}


def page(jet3, rows):
    """A data page holding `rows` (bytes each), the first row at the page's end."""
    size, count_at = (2048, 8) if jet3 else (4096, 12)
    p = bytearray(size)
    p[0] = 1
    struct.pack_into('<H', p, count_at, len(rows))
    end = size
    for i, r in enumerate(rows):
        start = end - len(r)
        p[start:end] = r
        struct.pack_into('<H', p, count_at + 2 + 2 * i, start)
        end = start
    return bytes(p)


def value(kind, jet3, field, pages=b''):
    return bytes([kind, 1 if jet3 else 0]) + struct.pack('<H', len(field)) + field + pages


memo_text = 'L\'énergie ¶\r\n'.encode('utf-16-le')
compressed = b'\xff\xfe' + 'Chimie'.encode('latin-1')
values = {
    'long': value(4, False, struct.pack('<i', -42)),
    'double': value(7, False, struct.pack('<d', 12.5)),
    'money': value(5, False, struct.pack('<q', 123456)),
    'text': value(10, False, compressed),
    'text-jet3': value(10, True, 'chaîne'.encode('cp1251', 'replace')),
    'memo-inline': value(12, False, struct.pack('<III', 0x80000000 | len(memo_text), 0, 0) + memo_text),
    'memo-page': value(12, False, struct.pack('<III', 0x40000000 | len(memo_text), 1 << 8, 0),
                       page(False, [memo_text])),
    'memo-chain': value(12, False, struct.pack('<III', 2 * len(memo_text), 1 << 8, 0),
                        page(False, [struct.pack('<I', 2 << 8) + memo_text]) +
                        page(False, [struct.pack('<I', 0) + memo_text])),
    'memo-jet3': value(12, True, struct.pack('<III', 0x40000000 | 5, 1 << 8, 0),
                       page(True, [b'\xc9t\xe9 \xa4'])),
}
# A memo with a NUL character inside.
found_values = {
    'memo-nul': value(12, False, struct.pack('<III', 0x80000000 | 6, 0, 0) + 'a\0b'.encode('utf-16-le')),
}

for folder, seeds in (('corpus/database_stream', streams), ('corpus/database_values', values),
                      ('reproducers/database_stream', found_stream),
                      ('reproducers/database_values', found_values)):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)
