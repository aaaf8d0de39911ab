#!/usr/bin/env python3
"""read_summary.py MSI: the package's summary information as Windows reads it,
one NAME=value a line: its codepage first, then each string property decoded in
that codepage (a string that is not text in it fails). msiinfo gives the stream."""
import struct
import subprocess
import sys

NAMES = {2: "Title", 3: "Subject", 4: "Author", 5: "Keywords", 6: "Comments", 7: "Template",
         8: "LastAuthor", 9: "RevisionNumber", 18: "ApplicationName"}
VT_I2, VT_LPSTR = 2, 30

stream = subprocess.run(["msiinfo", "extract", sys.argv[1], "\x05SummaryInformation"],
                        check=True, capture_output=True).stdout
# The property set's header, its one section's format identifier and offset.
byte_order, = struct.unpack_from("<H", stream, 0)
assert byte_order == 0xFFFE, "not a property set"
section, = struct.unpack_from("<I", stream, 44)
size, count = struct.unpack_from("<II", stream, section)
values = {}
for i in range(count):
    pid, at = struct.unpack_from("<II", stream, section + 8 + 8 * i)
    kind, = struct.unpack_from("<I", stream, section + at)
    if kind == VT_I2:
        values[pid] = struct.unpack_from("<h", stream, section + at + 4)[0] & 0xFFFF
    elif kind == VT_LPSTR:
        length, = struct.unpack_from("<I", stream, section + at + 4)
        values[pid] = stream[section + at + 8:section + at + 8 + length].rstrip(b"\0")
codepage = values[1]
print(f"Codepage={codepage}")
for pid, name in NAMES.items():
    if pid in values:
        print(f"{name}={values[pid].decode(f'cp{codepage}')}")
