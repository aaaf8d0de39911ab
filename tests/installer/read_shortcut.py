#!/usr/bin/env python3
"""read_shortcut.py FILE.lnk: prints what a Windows shortcut (a shell link file)
holds, one NAME=value a line: target (the local path the link points at),
description, working_dir, icon and icon_index. Exits 1 when FILE is no shell link."""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, HAS_NAME, HAS_RELATIVE_PATH = 0x1, 0x2, 0x4, 0x8
HAS_WORKING_DIR, HAS_ARGUMENTS, HAS_ICON_LOCATION, IS_UNICODE = 0x10, 0x20, 0x40, 0x80
LINK_CLSID = bytes.fromhex("0114020000000000c000000000000046")


def read(data):
    if len(data) < 0x4C or struct.unpack_from("<I", data, 0)[0] != 0x4C or data[4:20] != LINK_CLSID:
        raise ValueError("not a shell link")
    flags, = struct.unpack_from("<I", data, 0x14)
    icon_index, = struct.unpack_from("<i", data, 0x38)
    fields = {"icon_index": str(icon_index)}
    at = 0x4C
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & HAS_LINK_INFO:
        size, header_size, info_flags = struct.unpack_from("<III", data, at)
        if info_flags & 1:  # VolumeIDAndLocalBasePath
            if header_size >= 0x24:
                offset, = struct.unpack_from("<I", data, at + 0x1C)
                end = data.index(b"\0\0", at + offset)
                end += (end - at - offset) % 2
                fields["target"] = data[at + offset:end].decode("utf-16-le")
            else:
                offset, = struct.unpack_from("<I", data, at + 0x10)
                end = data.index(b"\0", at + offset)
                fields["target"] = data[at + offset:end].decode("cp1251")
        at += size
    for flag, name in ((HAS_NAME, "description"), (HAS_RELATIVE_PATH, "relative_path"),
                       (HAS_WORKING_DIR, "working_dir"), (HAS_ARGUMENTS, "arguments"),
                       (HAS_ICON_LOCATION, "icon")):
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            at += 2
            width = 2 if flags & IS_UNICODE else 1
            raw = data[at:at + count * width]
            fields[name] = raw.decode("utf-16-le" if width == 2 else "cp1251").rstrip("\0")
            at += count * width
    return fields


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    try:
        fields = read(data)
    except (ValueError, struct.error) as error:
        print(f"read_shortcut.py: {sys.argv[1]}: {error}", file=sys.stderr)
        return 1
    for name, value in fields.items():
        print(f"{name}={value}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
