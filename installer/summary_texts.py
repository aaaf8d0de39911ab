#!/usr/bin/env python3
"""The Russian texts of an installer's summary information, in its codepage.

wixl writes the summary's strings as UTF-8 whatever the codepage it states, and
msibuild only sets some of them. So the .wxs gets, for each text, an ASCII
placeholder exactly as long as the text in the codepage, and this replaces the
placeholder's bytes in the summary stream in place: the stream keeps its size
and layout, its strings their lengths.
    summary_texts.py placeholder CODEPAGE NAME TEXT   prints NAME's placeholder
    summary_texts.py write MSI NAME=TEXT...           writes the texts into MSI
The codepage of `write` is the one the summary states (its property 1)."""
import struct
import sys

SUMMARY = "\x05SummaryInformation"
FREE_SECTORS = 0xFFFFFFFA  # above this: end of chain, FAT and DIFAT marks


def placeholder(codepage, name, text):
    """`@NAME@` then underscores, as many bytes as TEXT in CODEPAGE."""
    size = len(text.encode(f"cp{codepage}"))
    mark = f"@{name}@"
    if size < len(mark):
        sys.exit(f"summary_texts.py: the text {name} is shorter than its placeholder")
    return mark.ljust(size, "_")


class CompoundFile:
    """Where each byte of a stream lies in a compound file (version 3 or 4)."""

    def __init__(self, data):
        if data[:8] != bytes.fromhex("d0cf11e0a1b11ae1"):
            sys.exit("summary_texts.py: not a compound file")
        self.data = data
        self.sector = 1 << struct.unpack_from("<H", data, 0x1E)[0]
        self.mini = 1 << struct.unpack_from("<H", data, 0x20)[0]
        (directory, self.cutoff, mini_fat, mini_fat_count, difat, difat_count) = struct.unpack_from(
            "<I4xIIIII", data, 0x30)
        fat_sectors = [s for s in struct.unpack_from("<109I", data, 0x4C) if s < FREE_SECTORS]
        per_sector = self.sector // 4
        for _ in range(difat_count):
            entries = struct.unpack_from(f"<{per_sector}I", data, self.offset(difat))
            fat_sectors += [s for s in entries[:-1] if s < FREE_SECTORS]
            difat = entries[-1]
        self.fat = []
        for s in fat_sectors:
            self.fat += struct.unpack_from(f"<{per_sector}I", data, self.offset(s))
        self.mini_fat = []
        for s in self.chain(mini_fat)[:mini_fat_count]:
            self.mini_fat += struct.unpack_from(f"<{per_sector}I", data, self.offset(s))
        self.entries = {}
        root = None
        for s in self.chain(directory):
            for at in range(self.offset(s), self.offset(s) + self.sector, 128):
                length, kind = struct.unpack_from("<HB", data, at + 64)
                if kind == 0:
                    continue
                name = data[at:at + max(length - 2, 0)].decode("utf-16-le")
                start, size = struct.unpack_from("<IQ", data, at + 116)
                if self.sector == 512:
                    size &= 0xFFFFFFFF
                self.entries[name] = (start, size)
                if kind == 5:
                    root = (start, size)
        self.mini_stream = self.sector_bytes(self.chain(root[0]))

    def offset(self, sector):
        return (sector + 1) * self.sector

    def chain(self, start, table=None):
        table = self.fat if table is None else table
        out = []
        while start < FREE_SECTORS:
            out.append(start)
            start = table[start]
        return out

    def sector_bytes(self, sectors):
        """The file offsets of the bytes of a chain of sectors."""
        return [self.offset(s) + i for s in sectors for i in range(self.sector)]

    def stream_bytes(self, name):
        """The file offsets of the stream NAME's bytes, in order."""
        start, size = self.entries[name]
        if size < self.cutoff:
            where = [self.mini_stream[m * self.mini + i]
                     for m in self.chain(start, self.mini_fat) for i in range(self.mini)]
        else:
            where = self.sector_bytes(self.chain(start))
        return where[:size]


def summary_codepage(stream):
    """Property 1 of the property set's first section (VT_I2)."""
    (section,) = struct.unpack_from("<I", stream, 44)
    size, count = struct.unpack_from("<II", stream, section)
    for i in range(count):
        pid, at = struct.unpack_from("<II", stream, section + 8 + 8 * i)
        if pid == 1:
            kind, value = struct.unpack_from("<Ih", stream, section + at)
            if kind == 2:
                return value & 0xFFFF
    sys.exit("summary_texts.py: the summary states no codepage")


def write(path, pairs):
    with open(path, "rb") as f:
        data = bytearray(f.read())
    where = CompoundFile(data).stream_bytes(SUMMARY)
    stream = bytes(data[i] for i in where)
    codepage = summary_codepage(stream)
    for pair in pairs:
        name, text = pair.split("=", 1)
        old = placeholder(codepage, name, text).encode("ascii")
        new = text.encode(f"cp{codepage}")
        at = stream.find(old)
        if at < 0 or stream.find(old, at + 1) >= 0:
            sys.exit(f"summary_texts.py: the placeholder of {name} is not once in the summary")
        stream = stream[:at] + new + stream[at + len(new):]
    for i, byte in zip(where, stream):
        data[i] = byte
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    if sys.argv[1:2] == ["placeholder"] and len(sys.argv) == 5:
        print(placeholder(int(sys.argv[2]), sys.argv[3], sys.argv[4]))
    elif sys.argv[1:2] == ["write"] and len(sys.argv) >= 4:
        write(sys.argv[2], sys.argv[3:])
    else:
        sys.exit(__doc__)
