#!/usr/bin/python3
"""The page in a real browser: Debian's headless Chromium, driven by Selenium
through chromedriver. Each line is typed into the page's field; what the
page shows must be, byte for byte, what the console program prints for the
same line after its prompt, converted from Windows-1250 to UTF-8 here: the
result lines, the work of --steps, and the sketch of --graph. The page is
opened from file:// and from a static server on the loopback address, its
address form and history are used, it must store nothing but the last
equation, load nothing from elsewhere and log no error, and its "O programie"
names the program's version. Without JavaScript it says what it needs;
printed, it gives the work and the graph. Screenshots at 360 and 1920
pixels, light and dark, go beside the page folder, for the eye.

Usage: page_test.py PAGE_DIR PROGRAM
"""
import functools
import http.server
import os
import random
import subprocess
import sys
import threading
import urllib.parse
from fractions import Fraction

import typeset_reader
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PROMPT = "podaj a,b,c"
PATIENCE_S = 20  # only ever reached when something is broken

# The outcome table's kinds of line, the README's examples and the limits'
# neighbours: three numbers, lists, decimal commas, fractions, equations in
# every form, UTF-8 signs, data errors and faults, and large values.
FIXED_LINES = [
    "2 -5 2", "1 -3 1", "1 -2 -4", "1/3 -1 -6", "3x^2 - 2x = 5", "(x - 2)(x + 3) = 0", "1 2 5",
    "1 -3 2", "-1 0 1", "3 -1 0", "1 0 -1e12", "1 2 1", "1 0 0", "1 0 1", "0 5 1", "-0 1 1",
    "1e-400 1 1", "1 1e-400 -1", "1e308 1e308 1e308", "1 0.7 0.1225", "0.5 -2 0.25",
    "1,-3,2", "1, -3, 2", "0,5 0,25 -1", "0,5; 0,25; -1", "1 ,2 ,3", "1,2,3",
    "2(x - 1)^2 - 8 = 0", "x(x + 5) = -6", "0,5x^2 - 2x = 0", "1/3x^2 - x - 6 = 0",
    "5 = x^2 + 4x", "t^2 - 5t + 6 = 0", "x\u00b2 \u2212 4 = 0", "-x^2 + 4 = 0", "x^2 - x - 2",
    "x^3 = 1", "x^2 + 3x = x^2 + 6", "2 = 2", "(x - 1", "x = = 1", "1 x 1", "1/0 1 1",
    "x^2 + y = 0", "1 2 x", "", "   ", "abc",
    "1/4 0 -999999866000004473", "1/4 0 -9223372036854775837", "9 6 1", "9 -12 4",
    "1e300 1e300 1e300", "1e-300 1 -1e300", "1 -2e10 100000000000000000001",
]


def decimal(rng):
    """A short decimal with a decimal point or comma, or an integer."""
    n = rng.randint(-999, 999)
    places = rng.choice([0, 0, 1, 2])
    if places == 0:
        return str(n)
    sign = "-" if n < 0 else ""
    digits = str(abs(n)).rjust(places + 1, "0")
    return sign + digits[:-places] + rng.choice([".", ","]) + digits[-places:]


def generated_lines(rng, count):
    """Lines of every kind from their own parts: three numbers, fractions,
    lists, and equations built from the roots or the vertex they have."""
    lines = []
    for i in range(count):
        kind = i % 5
        if kind == 0:
            lines.append(" ".join(decimal(rng) for _ in range(3)))
        elif kind == 1:
            parts = []
            for _ in range(3):
                f = Fraction(rng.randint(-40, 40), rng.randint(1, 12))
                parts.append(f"{f.numerator}/{f.denominator}" if f.denominator != 1 else str(f))
            lines.append(" ".join(parts))
        elif kind == 2:
            numbers = [decimal(rng) for _ in range(3)]
            lines.append("; ".join(n.replace(".", ",") for n in numbers))
        elif kind == 3:
            a, r, s = rng.randint(-5, 5) or 1, rng.randint(-9, 9), rng.randint(-9, 9)
            lines.append(f"{a}(x - {r})(x + {s}) = 0".replace("- -", "+ ").replace("+ -", "- "))
        else:
            a, p, q = rng.randint(1, 4), rng.randint(-6, 6), rng.randint(-20, 20)
            lines.append(f"{a}(x - {p})^2 = {q}".replace("- -", "+ "))
    return lines


def console_answer(program, line, args):
    """What PROGRAM prints after its prompt for LINE typed and Enter, in UTF-8."""
    r = subprocess.run([program, *args], input=(line + "\n").encode("utf-8"),
                       capture_output=True, check=True,
                       env={"PATH": "/usr/bin:/bin"})
    out = r.stdout.decode("cp1250")
    assert out.startswith(PROMPT), out
    return out[len(PROMPT):]


class Page:
    def __init__(self, driver):
        self.driver = driver
        self.solved = 0

    def open(self, address):
        self.driver.get(address)
        WebDriverWait(self.driver, PATIENCE_S).until(
            lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "yes")
        self.solved = int(self.body().get_attribute("data-solved") or 0)

    def body(self):
        return self.driver.find_element(By.TAG_NAME, "body")

    def wait_for_answer(self):
        want = str(self.solved + 1)
        WebDriverWait(self.driver, PATIENCE_S).until(
            lambda d: self.body().get_attribute("data-solved") == want)
        self.solved += 1

    def type_line(self, line):
        field = self.driver.find_element(By.ID, "equation")
        field.clear()
        field.send_keys(line + Keys.ENTER)
        self.wait_for_answer()

    def shown(self, box):
        return self.driver.find_element(By.ID, box).get_attribute("textContent")


# Every element of the page's picture within its view box, as the browser
# lays it out, text included; and the link saves the same picture.
PICTURE_CHECK = """
const svg = document.querySelector('#picture svg');
if (!svg) return {shown: false};
const box = svg.viewBox.baseVal;
const outside = [];
for (const e of svg.querySelectorAll('line, path, circle, text')) {
  const b = e.getBBox();
  if (b.x < box.x - 0.5 || b.y < box.y - 0.5 || b.x + b.width > box.x + box.width + 0.5 ||
      b.y + b.height > box.y + box.height + 0.5) outside.push(e.outerHTML);
}
const href = document.getElementById('save').href;
const saved = new DOMParser().parseFromString(
    decodeURIComponent(href.slice(href.indexOf(',') + 1)), 'image/svg+xml');
const xml = new XMLSerializer();
return {shown: !document.getElementById('graph').hidden, outside: outside,
        saved: xml.serializeToString(saved.documentElement) === xml.serializeToString(svg),
        pieces: svg.querySelectorAll('path.curve').length};
"""


def check_picture(page, line, sketch, failures):
    picture = page.driver.execute_script(PICTURE_CHECK)
    # A sketch beyond the scale is one line that says so, and has no picture.
    drawn = sketch.count("\n") > 1
    if picture["shown"] != drawn:
        failures.append(f"{line!r}: the picture is {'shown' if picture['shown'] else 'missing'} "
                        f"where the sketch is {sketch[:40]!r}")
        return
    if not drawn:
        return
    if picture["outside"]:
        failures.append(f"{line!r}: outside the picture: {picture['outside'][:3]}")
    if not picture["saved"]:
        failures.append(f"{line!r}: the link saves another picture")
    if picture["pieces"] == 0:
        failures.append(f"{line!r}: the picture has no curve")


# The typeset work: each paragraph's text and each <math>'s ASCII twin and
# MathML, in order.
TYPESET = """
return Array.from(document.querySelectorAll('#typeset p')).map(p =>
    Array.from(p.childNodes).map(n => n.nodeType === Node.TEXT_NODE
        ? [n.textContent] : [n.getAttribute('data-ascii'), n.innerHTML]));
"""


def check_typeset(page, line, work, failures):
    """The typeset work says what the console's work says: its lines, with
    each <math> as its ASCII twin, are the console's lines, and each <math>
    read back and evaluated has its twin's value. Returns how many <math>
    were read."""
    paragraphs = page.driver.execute_script(TYPESET)
    told = "".join("".join(piece[0] for piece in p) + "\n" for p in paragraphs)
    if told != work:
        failures.append(f"{line!r}: the typeset work says\n{told}\nthe console prints\n{work}")
    read = 0
    for p in paragraphs:
        for piece in p:
            if len(piece) == 2:
                read += 1
                why = typeset_reader.disagreement(piece[1], piece[0])
                if why:
                    failures.append(f"{line!r}: the MathML of {piece[0]!r} differs: {why}")
    return read


def check_lines(page, program, lines, failures):
    """Returns how many <math> elements were read back."""
    read = 0
    for line in lines:
        page.type_line(line)
        plain = console_answer(program, line, [])
        check_picture(page, line, console_answer(program, line, ["--graph"])[len(plain):], failures)
        work = console_answer(program, line, ["--steps"])
        for box, want in (("answer", plain), ("work", work),
                          ("sketch", console_answer(program, line, ["--graph"])[len(plain):])):
            got = page.shown(box)
            if got != want:
                failures.append(f"{line!r}, {box}: the page shows\n{got}\nthe console prints\n{want}")
        read += check_typeset(page, line, work, failures)
    return read


def check_page(page, program, base, failures):
    """The address form, history, storage, requests and the console log, at BASE."""
    line = "2x^2-5x+2=0"
    page.driver.get("about:blank")
    page.open(base + "#" + urllib.parse.quote(line))
    if page.solved != 1 or page.shown("answer") != console_answer(program, line, []):
        failures.append(f"{base}: the address {line!r} was not solved on opening")
    page.type_line("1 -3 2")
    page.type_line("1 0 1")
    page.driver.back()
    page.wait_for_answer()
    if page.shown("answer") != console_answer(program, "1 -3 2", []):
        failures.append(f"{base}: back did not return to 1 -3 2")
    field = page.driver.find_element(By.ID, "equation").get_attribute("value")
    if field != "1 -3 2":
        failures.append(f"{base}: back left {field!r} in the field")
    page.driver.forward()
    page.wait_for_answer()
    if page.shown("answer") != console_answer(program, "1 0 1", []):
        failures.append(f"{base}: forward did not return to 1 0 1")
    # Opened again without an equation in its address: the last one typed.
    page.driver.get("about:blank")
    page.open(base)
    field = page.driver.find_element(By.ID, "equation").get_attribute("value")
    if field != "1 0 1":
        failures.append(f"{base}: the last equation was not kept: {field!r}")
    stored = page.driver.execute_script(
        "return Object.keys(localStorage).concat(Object.keys(sessionStorage));")
    if stored != ["equation"]:
        failures.append(f"{base}: stored {stored}")
    # "O programie" names the version that the program's --version gives.
    version = subprocess.run([program, "--version"], capture_output=True, check=True,
                             text=True).stdout.split()[-1]
    about = page.driver.find_element(By.TAG_NAME, "footer").get_attribute("textContent")
    if f"wersji {version}:" not in about or "MIT" not in about:
        failures.append(f"{base}: O programie does not give version {version} and the licence")
    if page.driver.get_cookies():
        failures.append(f"{base}: set cookies {page.driver.get_cookies()}")
    origin = base.rsplit("/", 1)[0]
    loaded = page.driver.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name);")
    foreign = [name for name in loaded if not (name.startswith(origin) or name.startswith("data:"))]
    if foreign:
        failures.append(f"{base}: loaded from elsewhere: {foreign}")


def check_without_javascript(folder, failures):
    """Without JavaScript the page says in Polish what it needs."""
    options = chrome_options()
    options.add_experimental_option(
        "prefs", {"profile.managed_default_content_settings.javascript": 2})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.get("file://" + folder.rstrip("/") + "/index.html#1%20-3%202")
        shown = driver.find_element(By.TAG_NAME, "body").text
        if "potrzebuje do tego JavaScriptu" not in shown:
            failures.append(f"without JavaScript the page shows {shown[:200]!r}")
    finally:
        driver.quit()


def check_print(page, failures):
    """Printed, the page gives the typeset work and the graph, not the field
    nor the work's text again."""
    page.type_line("2 -5 2")
    page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
    try:
        visible = page.driver.execute_script("""
            const shown = id => getComputedStyle(document.getElementById(id)).display !== 'none';
            return {form: shown('form'), typeset: shown('typeset'), ascii: shown('ascii'),
                    graph: shown('graph')};""")
    finally:
        page.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
    if visible != {"form": False, "typeset": True, "ascii": False, "graph": True}:
        failures.append(f"printed, the page shows {visible}")


# The examples that the screenshots show, and the names they go by.
SHOWN = [("2 -5 2", "2-5-2"), ("1 -3 1", "1-3-1"), ("1 -2 -4", "1-2-4"),
         ("1/3 -1 -6", "third-1-6"), ("3x^2 - 2x = 5", "3x2-2x5"),
         ("(x - 2)(x + 3) = 0", "factored"), ("1 2 5", "1-2-5")]


def save_screenshots(driver, base, folder):
    """The page at a phone's and a desktop's width for the eye, in FOLDER:
    each example in the light scheme, the first also in the dark one, named
    page-EXAMPLE-WIDTH-SCHEME.png."""
    os.makedirs(folder, exist_ok=True)
    names = []
    for scheme, examples in (("light", SHOWN), ("dark", SHOWN[:1])):
        driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                               {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
        for line, slug in examples:
            for width in (360, 1920):
                driver.set_window_size(width, 1400)
                driver.get("about:blank")
                driver.get(base + "#" + urllib.parse.quote(line))
                WebDriverWait(driver, PATIENCE_S).until(
                    lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready")
                    == "yes")
                # The whole page, however long the work.
                height = driver.execute_script("return document.documentElement.scrollHeight;")
                driver.set_window_size(width, height)
                name = os.path.join(folder, f"page-{slug}-{width}-{scheme}.png")
                driver.save_screenshot(name)
                names.append(os.path.basename(name))
    driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})
    return names


def serve(folder):
    """A static server for FOLDER on the loopback address; returns its address."""
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

    handler = functools.partial(Quiet, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return f"http://127.0.0.1:{server.server_address[1]}/index.html"


def chrome_options():
    options = webdriver.ChromeOptions()
    # Root in a container has no sandbox to drop into.
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--lang=pl", "--hide-scrollbars"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return options


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    # Absolute, as a file:// address must be.
    folder, program = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    failures = typeset_reader.self_test()
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=chrome_options())
    checked = 0
    read = 0
    try:
        lines = FIXED_LINES + generated_lines(random.Random(2027), 60)
        for base in ("file://" + folder.rstrip("/") + "/index.html", serve(folder)):
            page = Page(driver)
            page.open(base)
            read += check_lines(page, program, lines, failures)
            check_page(page, program, base, failures)
            checked += len(lines)
            check_print(page, failures)
            errors = [e for e in driver.get_log("browser") if e["level"] in ("SEVERE", "WARNING")]
            if errors:
                failures.append(f"{base}: the browser logged {errors}")
        shots = save_screenshots(driver, "file://" + folder.rstrip("/") + "/index.html",
                                 os.path.join(os.path.dirname(folder.rstrip("/")), "screenshots"))
        print(f"page_test: {len(shots)} screenshots: " + ", ".join(shots))
    finally:
        driver.quit()
    check_without_javascript(folder, failures)
    for f in failures[:20]:
        print(f, file=sys.stderr)
    print(f"page_test: {checked} lines in both modes and the sketch, {read} MathML chains "
          f"read back, {len(failures)} failures")
    if checked == 0 or read == 0:
        print("page_test: no line, or no MathML, was checked", file=sys.stderr)
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
