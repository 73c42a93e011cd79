#!/usr/bin/env python3
"""A copy of a Windows program whose icon group Explorer cannot find, for
tools/check-the-checks: the group's type in the resource directory made
one that Windows does not define, so that every other resource stays.

Usage: tools/without-icon.py EXE COPY   (needs x86_64-w64-mingw32-objdump)
"""
import struct
import subprocess
import sys

RT_GROUP_ICON = 14
UNDEFINED_TYPE = 13


def main(arguments):
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with open(arguments[0], "rb") as exe:
        data = bytearray(exe.read())
    headers = subprocess.run(["x86_64-w64-mingw32-objdump", "-h", arguments[0]],
                             capture_output=True, text=True, check=True).stdout
    rsrc = next(int(fields[5], 16) for fields in (line.split() for line in headers.splitlines())
                if len(fields) > 5 and fields[1] == ".rsrc")
    named, numbered = struct.unpack_from("<HH", data, rsrc + 12)
    for i in range(named + numbered):
        entry = rsrc + 16 + 8 * i
        if struct.unpack_from("<I", data, entry)[0] == RT_GROUP_ICON:
            struct.pack_into("<I", data, entry, UNDEFINED_TYPE)
    with open(arguments[1], "wb") as copy:
        copy.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
