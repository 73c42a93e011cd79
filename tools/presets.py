#!/usr/bin/env python3
"""The platforms that CMakePresets.json builds for, for the shell tools.

Usage: tools/presets.py platforms
Prints each platform on a line: its name, its toolchain file relative to
the root, and the user-mode qemu that runs its programs where the build
machine cannot (its vendor field "qemu"), "-" for none. A platform is a
configure preset named linux-* or windows-*, or the page's, web: its name
is the one that the artifacts and the stages use.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def configure_presets():
    with open(os.path.join(ROOT, "CMakePresets.json"), encoding="utf-8") as presets:
        return {p["name"]: p for p in json.load(presets)["configurePresets"]}


def inherited(presets, name, field):
    """FIELD of preset NAME, or of the first preset it inherits that has it."""
    preset = presets[name]
    if field in preset:
        return preset[field]
    parents = preset.get("inherits", [])
    for parent in [parents] if isinstance(parents, str) else parents:
        value = inherited(presets, parent, field)
        if value is not None:
            return value
    return None


def main(arguments):
    presets = configure_presets()
    platforms = [name for name, preset in presets.items()
                 if not preset.get("hidden")
                 and (name.startswith(("linux-", "windows-")) or name == "web")]
    if arguments == ["platforms"]:
        for name in platforms:
            toolchain = inherited(presets, name, "toolchainFile") or "-"
            vendor = inherited(presets, name, "vendor") or {}
            qemu = vendor.get("quadratic_solver", {}).get("qemu", "-")
            print(name, toolchain.removeprefix("${sourceDir}/"), qemu)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
