#!/usr/bin/python3
"""The installed menu entry, started as a desktop starts it, in a real X
session: an Xvfb server and xterm as the terminal emulator (the desktop
entry asks for a terminal; GLib picks it). For the entry and for its
--steps and --graph actions: the window opens, '1 -3 2' and Enter are typed
into it, the window shows the answer and the pause's Polish prompt, one key
closes it. What the window showed is read back from xterm's own log; a screenshot
of each window is kept as PNG for a person to look at.

Usage: /usr/bin/python3 tests/desktop_session.py DESKTOP_FILE OUTDIR
Debian's python3, for its GLib bindings (python3-gi). Needs Xvfb, xterm,
xdotool and gio (libglib2.0-bin). Exit status 0 when all three pass.
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio  # pylint: disable=wrong-import-position

PATIENCE = 60  # seconds; only reached when something is broken

# What the window must show, in UTF-8 as xterm logs it: the prompt and the
# answer as typed, then the pause's prompt with its Polish letters.
PLAIN = ["podaj a,b,c1 -3 2", "x1 = 1", "x2 = 2", "Naciśnij dowolny klawisz, aby kontynuować"]
STEPS = ["podaj a,b,c1 -3 2", "delta = b^2 - 4ac = (-3)^2 - 4*1*2 = 9 - 8 = 1",
         "x1 = (-b - pierwiastek z delty) / 2a = (3 - 1) / 2 = 1",
         "postać iloczynowa: y = (x - 1)(x - 2)", "y < 0 dla x z (1, 2)",
         "Naciśnij dowolny klawisz, aby kontynuować"]
GRAPH = ["podaj a,b,c1 -3 2", "x2 = 2", "wykres: x od -0.4 do 3.4",
         "--------+-----------------**o***-------------***o**-------------------------- x",
         "W = (1.5, -0.25), o: x1 = 1, x2 = 2", "Naciśnij dowolny klawisz, aby kontynuować"]


def fail(message):
    print(f"desktop_session: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, test):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        result = test()
        if result:
            return result
        time.sleep(0.1)
    fail(f"no {what} within {PATIENCE} s")
    return None


def xterm_windows(env):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "xterm"], env=env,
                           capture_output=True, text=True, check=False)
    return found.stdout.split()


def screenshot(framebuffer, png):
    """Xvfb's screen, which it keeps as an XWD file (-fbdir), as a PNG."""
    with open(framebuffer, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height = fields[0], fields[4], fields[5]
    bits_per_pixel, bytes_per_line, ncolors = fields[11], fields[12], fields[19]
    if bits_per_pixel != 32:
        fail(f"the screen has {bits_per_pixel} bits a pixel, not 32")
    pixels = data[header_size + 12 * ncolors:]
    rows = bytearray()
    for y in range(height):
        line = pixels[y * bytes_per_line:y * bytes_per_line + 4 * width]
        rows.append(0)
        for x in range(width):  # B, G, R, unused
            rows += bytes((line[4 * x + 2], line[4 * x + 1], line[4 * x]))

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(png, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        f.write(chunk(b"IEND", b""))


def session(name, launch, expected, env, work, framebuffer):
    """Starts the entry by LAUNCH, types the equation, reads the window
    back and closes it with a key."""
    log = os.path.join(work, f"{name}.log")
    with open(os.path.join(work, "resources"), "w", encoding="utf-8") as f:
        f.write(f"XTerm*logging: true\nXTerm*logFile: {log}\n")
    launch()
    window = wait_for("xterm window", lambda: xterm_windows(env))[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], env=env, check=True)
    shown = lambda: open(log, encoding="utf-8", errors="replace").read() if os.path.exists(log) else ""
    wait_for("prompt", lambda: "podaj a,b,c" in shown())
    subprocess.run(["xdotool", "type", "--delay", "30", "1 -3 2"], env=env, check=True)
    subprocess.run(["xdotool", "key", "Return"], env=env, check=True)
    wait_for("pause prompt", lambda: "kontynuowa" in shown())
    time.sleep(0.5)  # the screen catches up with the log
    png = os.path.join(sys.argv[2], f"desktop-{name}.png")
    screenshot(framebuffer, png)
    text = shown()
    for line in expected:
        if line not in text:
            fail(f"{name}: the window did not show '{line}'; it showed:\n{text}")
    # The sketch is meant for a window of xterm's and most terminals' 24
    # rows: all of it, from the prompt to the pause, without scrolling.
    if name == "graph" and text.count("\n") > 23:
        fail(f"{name}: {text.count(chr(10)) + 1} lines do not fit a window of 24 rows:\n{text}")
    subprocess.run(["xdotool", "key", "space"], env=env, check=True)
    wait_for("window to close after the key", lambda: not xterm_windows(env))
    print(f"desktop_session: {name}: the window showed {expected[1:-1]} and the pause, "
          f"and closed on a key; screenshot {png}")


def main():
    if len(sys.argv) != 3:
        fail("usage: desktop_session.py DESKTOP_FILE OUTDIR")
    entry = os.path.abspath(sys.argv[1])
    os.makedirs(sys.argv[2], exist_ok=True)
    work = tempfile.mkdtemp(prefix="desktop-session-")
    # Xvfb picks a free display itself and writes its number once it takes
    # connections: a display chosen here might be another server's.
    ready, told = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", "800x600x24",
                               "-fbdir", work, "-nolisten", "tcp"], pass_fds=(told,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(told)
    try:
        with os.fdopen(ready) as f:
            number = f.readline().strip()
        if not number.isdigit():
            fail("Xvfb did not start")
        display = f":{number}"
        env = dict(os.environ, DISPLAY=display, LANG="C.UTF-8", LC_ALL="C.UTF-8",
                   XENVIRONMENT=os.path.join(work, "resources"))
        env.pop("LANGUAGE", None)
        os.environ.update(env)
        framebuffer = os.path.join(work, "Xvfb_screen0")
        # As a menu starts an entry: gio reads the file and starts its Exec
        # line in the terminal that GLib finds.
        session("entry", lambda: subprocess.Popen(["gio", "launch", entry], env=env), PLAIN, env,
                work, framebuffer)
        # As a menu starts an entry's action: GLib's own call for it.
        app = Gio.DesktopAppInfo.new_from_filename(entry)
        for action, expected in (("steps", STEPS), ("graph", GRAPH)):
            if app is None or action not in app.list_actions():
                fail(f"{entry} has no action '{action}'")
            session(action, lambda a=action: app.launch_action(a, None), expected, env, work,
                    framebuffer)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
