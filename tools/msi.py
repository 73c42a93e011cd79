#!/usr/bin/env python3
"""What tools/package needs of Windows installers that no Debian tool says.

Usage: tools/msi.py code UPGRADE_CODE NAME
         the name-based (SHA-1) UUID of NAME under the product's UpgradeCode,
         in upper case, as an MSI writes its codes
       tools/msi.py shortcut-strings LNK
         the strings of a Windows shortcut, one a line: its target and its
         arguments are stored as UTF-16 or as 8-bit text
"""
import re
import sys
import uuid


def main(arguments):
    if len(arguments) == 3 and arguments[0] == "code":
        print(str(uuid.uuid5(uuid.UUID(arguments[1]), arguments[2])).upper())
        return 0
    if len(arguments) == 2 and arguments[0] == "shortcut-strings":
        with open(arguments[1], "rb") as lnk:
            data = lnk.read()
        for found in re.finditer(rb"(?:[\x20-\x7e]\x00){4,}", data):
            print(found.group().decode("utf-16-le"))
        for found in re.finditer(rb"[\x20-\x7e]{4,}", data):
            print(found.group().decode())
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
