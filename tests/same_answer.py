#!/usr/bin/env python3
"""Runs the same generated equations through several builds of the program
and checks that each build answers each one with the same bytes as the first.

Usage: same_answer.py [--count N] [--seed S] [--jobs J] PROGRAM PROGRAM...

The first program answers each equation twice: as it is, and with --steps
--graph, which shows the work behind the answer, its result lines within
it, and a sketch of the parabola. The others answer each with both options,
and every tenth one as it is too: most of
them run under qemu, where each run costs a start of the emulator, and the
work holds the result lines' values and outcome.

The builds are for different processors (x86_64, i386, ARM, the big-endian
s390x), most of them run by qemu. The program reads and rounds numbers, does
its exact arithmetic and prints with its own code, so its answer must not
depend on the processor's word size, byte order, floating point or the
signedness of char. The equations aim at the program's limits: ties at the
sixth digit, subnormal and huge coefficients, numbers of hundreds of digits,
runs of zeros and nines, fractions of every size, radicands near the
largest that the work factors, equations and lists as the textbook writes
them, and input it must refuse.
"""

import argparse
import collections
import concurrent.futures
import math
import random
import re
import struct
import subprocess
import sys
from fractions import Fraction

DOUBLE_MAX = "1.7976931348623157e308"
DOUBLE_MIN_NORMAL = "2.2250738585072014e-308"
DOUBLE_MIN_SUBNORMAL = "4.9406564584124654e-324"


def decimal(value: Fraction) -> str:
    """The exact decimal of VALUE, whose denominator divides a power of ten."""
    sign = "-" if value < 0 else ""
    value = abs(value)
    scale = 0
    while value.denominator != 1:
        value *= 10
        scale += 1
    digits = str(value.numerator).rjust(scale + 1, "0")
    if scale == 0:
        return sign + digits
    return sign + digits[:-scale] + "." + digits[-scale:]


def random_decimal(rng: random.Random, digits: int, max_scale: int) -> Fraction:
    scale = rng.randint(0, max_scale)
    return Fraction(rng.randint(-(10**digits), 10**digits), 10**scale)


def from_roots(rng: random.Random, r1: Fraction, r2: Fraction) -> str:
    """a(x - r1)(x - r2) with a power of ten for a: exact decimal coefficients."""
    a = Fraction(10) ** rng.randint(-3, 3) * rng.choice([1, -1])
    return " ".join(decimal(v) for v in (a, -a * (r1 + r2), a * r1 * r2))


def ties(rng: random.Random) -> str:
    # Roots whose seventh significant digit is a 5 and nothing after it: the
    # printed root rounds a tie, to even.
    def tie() -> Fraction:
        mantissa = rng.randint(10**5, 10**6 - 1) * 10 + 5
        return Fraction(mantissa * rng.choice([1, -1]), 10**6) * Fraction(10) ** rng.randint(-4, 7)

    r1 = tie()
    return from_roots(rng, r1, rng.choice([tie(), r1, Fraction(0)]))


def short_roots(rng: random.Random) -> str:
    r1 = random_decimal(rng, rng.randint(1, 9), 8)
    return from_roots(rng, r1, rng.choice([r1, random_decimal(rng, rng.randint(1, 9), 8)]))


def small_integers(rng: random.Random) -> str:
    return " ".join(str(rng.randint(-12, 12)) for _ in range(3))


def random_double(rng: random.Random) -> str:
    """Any finite double, each bit pattern alike, in the fewest digits that
    give it back."""
    while True:
        value = struct.unpack("<d", rng.getrandbits(64).to_bytes(8, "little"))[0]
        if math.isfinite(value):
            return repr(value)


def random_doubles(rng: random.Random) -> str:
    return " ".join(random_double(rng) for _ in range(3))


def extremes(rng: random.Random) -> str:
    pool = [
        DOUBLE_MAX, DOUBLE_MIN_NORMAL, DOUBLE_MIN_SUBNORMAL, "1e308", "9.999999e307", "1e-310",
        "2.4703282292062327e-324", "2.4703282292062328e-324", "1e-400", "1e400", "1e309",
        "1.7976931348623158e308", "1", "-1", "0", "-0", "2", "0.5", "1e-300", "1e300", "3e-320",
    ]
    values = []
    for _ in range(3):
        v = rng.choice(pool)
        if rng.random() < 0.5 and not v.startswith("-"):
            v = "-" + v
        values.append(v)
    if values[0].lstrip("-") in ("0", "1e-400"):
        values[0] = rng.choice(["1", DOUBLE_MIN_SUBNORMAL, DOUBLE_MAX])
    return " ".join(values)


def long_number(rng: random.Random) -> str:
    kind = rng.randrange(6)
    length = rng.choice([17, 18, 19, 20, 39, 40, 100, 255, 256, 257, 400, 768, 800])
    if kind == 0:  # a long integer
        return str(rng.randint(1, 9)) + "".join(rng.choice("0123456789") for _ in range(length))
    if kind == 1:  # a run of nines, rounding up across every digit
        return "9" * length + rng.choice(["", ".5", ".4999", "e-" + str(length)])
    if kind == 2:  # a run of zeros before the first digit
        return "0." + "0" * length + str(rng.randint(1, 9)) + rng.choice(["", "5", "49999"])
    if kind == 3:  # a one and a long run of zeros, and something far behind
        return "1" + "0" * length + rng.choice(["1", "0", ""]) + "e-" + str(length)
    if kind == 4:  # a long mantissa with a large exponent
        digits = "".join(rng.choice("0123456789") for _ in range(length))
        return "0." + digits + "e" + str(rng.randint(-330, 330))
    return "1." + "0" * length + "1"  # just above one, by less than any double


def long_numbers(rng: random.Random) -> str:
    values = [long_number(rng) if rng.random() < 0.7 else str(rng.randint(-9, 9)) for _ in range(3)]
    return " ".join(v if rng.random() < 0.7 else "-" + v for v in values)


def fraction(rng: random.Random) -> str:
    kind = rng.randrange(6)
    if kind == 0:  # a homework fraction
        return "%d/%d" % (rng.randint(-12, 12), rng.randint(1, 12))
    if kind == 1:  # parts up to a thousand, the documented limit of exact forms
        return "%d/%d" % (rng.randint(-1000, 1000), rng.choice([997, 991, 999, 1000, 960, 7]))
    if kind == 2:  # decimals over decimals, with exponents
        return "%s/%s" % (decimal(random_decimal(rng, 6, 4)),
                          decimal(abs(random_decimal(rng, 6, 4))) + rng.choice(["", "e3", "E-2"]))
    if kind == 3:  # a part of hundreds of digits
        return long_number(rng) + "/" + rng.choice(["3", long_number(rng)])
    if kind == 4:  # near the ends of the double range
        return rng.choice(["1e300/1e-8", "1e-300/1e10", "1e308/0.5", "5e-324/2", "1/1e-400", "2/1e400"])
    return "%d/%d" % (rng.randint(-10**6, 10**6), rng.randint(1, 10**6))


def fractions(rng: random.Random) -> str:
    if rng.randrange(10) == 0:
        # delta near 2^63, the largest radicand whose square factors are
        # found with certainty, and beyond it: Miller-Rabin and Pollard's
        # rho on 64-bit words, which every processor must do alike.
        return "1/4 %d -%d" % (rng.randint(0, 1), rng.choice([
            999999999999999989, 999999866000004473, 999999874000003969, 996966102288133,
            1000000016000000063, 9223372036854775783, 9223371873002223329, 9223371994482243049,
            9223372036854775837, rng.randint(10**17, 2**63 + 10**17)]))
    values = [fraction(rng) if rng.random() < 0.7 else random_decimal_text(rng) for _ in range(3)]
    return " ".join(values)


def random_decimal_text(rng: random.Random) -> str:
    return decimal(random_decimal(rng, rng.randint(1, 8), 4))


def malformed(rng: random.Random) -> str:
    pieces = [
        "", "x", "1 2", "1 2 x", "1e", "1e+", "--1", "+-1", ".", "-.", "0x10", "inf", "nan",
        "1,5 2 3", "1 2 3 4", "\t1\n2\r\n3", "1.2.3 4 5", "1e5e5 1 1", "+.5 -.5 .5e1",
        "1 -2 1garbage", "1\x002 3", "1/ 2 1 1", "1 1/0 1", "1 -1// 2", "1/-2 3 1", "1 2 3/",
        "1/2e 1 1",
        "\xb91 2 3", "1\xa0-3\xa02", "1 -3 2\xff", "\x80", "  ", "\n\n\n", "1 2\n", "1e99999999999999999999 1 1",
    ]
    return rng.choice(pieces)


def textbook_equation(rng: random.Random) -> str:
    """An equation as the textbook writes it, or a list of three: products,
    squares of binomials, both sides, decimal commas, fractions, another
    letter, the UTF-8 square and minus; now and then a line that no form
    reads."""
    letter = rng.choice("xtyzab")
    minus = "\xe2\x88\x92" if rng.random() < 0.15 else "-"  # UTF-8, as latin-1 code points
    square = "\xc2\xb2" if rng.random() < 0.2 else "^2"

    def number() -> str:
        kind = rng.random()
        if kind < 0.4:
            return str(rng.randint(1, 12))
        if kind < 0.6:
            return decimal(abs(random_decimal(rng, 4, 3)) or Fraction(1)).replace(".", ",")
        if kind < 0.8:
            return "%d/%d" % (rng.randint(1, 30), rng.randint(1, 30))
        return long_number(rng).lstrip("-").replace("-", "") if rng.random() < 0.1 else str(rng.randint(13, 10**6))

    def sign() -> str:
        return rng.choice([" + ", " " + minus + " ", "+", minus])

    def term() -> str:
        shape = rng.randint(0, 5)
        if shape == 0:
            return number() + letter + square
        if shape == 1:
            return number() + letter
        if shape == 2:
            return number()
        if shape == 3:
            return "(%s%s%s)(%s%s%s)" % (letter, sign(), number(), letter, sign(), number())
        if shape == 4:
            return number() + "(" + letter + sign() + number() + ")" + square
        return letter + "(" + letter + sign() + number() + ")"

    def side() -> str:
        return "".join((sign() if i else rng.choice(["", minus])) + term()
                       for i in range(rng.randint(1, 3)))

    form = rng.random()
    if form < 0.1:
        return ",".join(decimal(random_decimal(rng, 3, 2)) for _ in range(3))
    if form < 0.2:
        return "; ".join(decimal(random_decimal(rng, 3, 2)).replace(".", ",") for _ in range(3))
    if form < 0.25:
        return rng.choice(["x^3 = 1", "x^2 + y = 1", "(x - 1 = 0", "1/x + x^2 = 0", "x^2 = 1 = 1",
                           "x^2 + 3x = x^2 + 6", "2^2x = 1", "1 ,2 ,3", "(" * 101 + "x" + ")" * 101])
    return side() + (" = " + side() if rng.random() < 0.7 else "")


GENERATORS = [
    (ties, 6), (short_roots, 5), (small_integers, 3), (random_doubles, 4), (extremes, 4),
    (long_numbers, 4), (fractions, 5), (malformed, 1), (textbook_equation, 5),
]


def equations(count: int, seed: int) -> list:
    rng = random.Random(seed)
    kinds = [g for g, weight in GENERATORS for _ in range(weight)]
    found = []
    while len(found) < count:
        found.append(rng.choice(kinds)(rng) + "\n")
    return found


def run(program: str, equation: str, options: list) -> tuple:
    try:
        done = subprocess.run([program] + options, input=equation.encode("latin-1", "replace"),
                              capture_output=True, timeout=60, check=False)
    except subprocess.TimeoutExpired:
        return "no answer in 60 s", b"", b""
    return done.returncode, done.stdout, done.stderr


# The whole of an answer on a pipe: the prompt, then the lines of one
# outcome, in Windows-1250, with no pause and nothing on standard error.
NUMBER = rb"-?(inf|nan|\d+(\.\d*[1-9])?(e[+-]\d{2,})?)"
OUTCOMES = (
    ("two roots", re.compile(rb"podaj a,b,cx1 = " + NUMBER + rb"\nx2 = " + NUMBER + rb"\n")),
    ("double root", re.compile(rb"podaj a,b,cx0 = " + NUMBER + rb"\n")),
    ("no real roots", re.compile(rb"podaj a,b,cbrak pierwiastk\xf3w rzeczywistych\n")),
    ("data error", re.compile(rb"podaj a,b,cb\xb3\xb9d danych\n")),
)


def outcome(answer: tuple) -> str:
    """The outcome that ANSWER gives in full with exit status 0, or None."""
    status, out, err = answer
    if status != 0 or err:
        return None
    for name, pattern in OUTCOMES:
        if pattern.fullmatch(out):
            return name
    return None


# The lines that --steps may write, each with the outcome it belongs to.
STEP_LINES = re.compile(
    rb"(a = .*, b = .*, c = .*|delta = b\^2 - 4ac = .*|pierwiastek z delty = .*"
    rb"|x[12] = \(-b [-+] pierwiastek z delty\) / 2a = .*|x0 = -b / 2a = .*"
    rb"|brak pierwiastk\xf3w rzeczywistych|p = -b / 2a = .*|q = -delta / 4a = .*"
    rb"|W = \(p, q\) = \(.*, .*\)|posta\xe6 (og\xf3lna|kanoniczna|iloczynowa): .*)")


# The lines of the chapter after the forms, and a line that goes on with
# the rounded value of the one before it.
CHAPTER_LINES = re.compile(
    rb"(wzory Viete'a( \(x1 = x2 = x0\))?: x1 \+ x2 = -b/a = .*, x1\*x2 = c/a = .*"
    rb"|o\x9c symetrii: x = .*|punkt przeci\xeacia z osi\xb9 OY: \(0, .*\)"
    rb"|zbi\xf3r warto\x9cci: .*|funkcja (malej|rosn)\xb9ca w .*|y [<>] 0 dla x z .*"
    rb"|y [<>] 0 dla (ka\xbfdego|\xbfadnego) x|    = .*)")

# The sketch: its window, its grid in ASCII within 79 columns, its legend;
# or the one line that says the numbers are beyond it.
SKETCH_REFUSED = b"wykres: liczby tego r\xf3wnania s\xb9 zbyt r\xf3\xbfne, by je narysowa\xe6"
SKETCH_LINE = re.compile(rb"[ -~]{0,79}")
# The lines of an equation typed as one, before its coefficients, and the
# line that says what could not be read.
EQUATION_LINE = re.compile(rb"[ -~]+ = [ -~]+")
NOT_QUADRATIC = b"a = 0: r\xf3wnanie nie jest kwadratowe"
FAULT_LINE = re.compile(rb"(znak [1-9]\d*: )?[ a-z0-9=;,\x80-\xff]+")


def sketch_answer(lines: list) -> bool:
    """Whether LINES are a sketch as --graph draws it."""
    if lines == [SKETCH_REFUSED]:
        return True
    return (len(lines) >= 19 and lines[0].startswith(b"wykres: x od ")
            and lines[1].startswith(b"        y od ") and lines[-1].startswith(b"W = (")
            and all(SKETCH_LINE.fullmatch(line) for line in lines))


def steps_answer(answer: tuple, plain: tuple) -> bool:
    """Whether ANSWER, with --steps --graph, shows the work for the outcome
    that PLAIN, the answer without it, gives: its result lines within the
    work, the chapter after it and the sketch; or the data error alone."""
    status, out, err = answer
    prompt = b"podaj a,b,c"
    if status != 0 or err or not out.startswith(prompt) or not out.endswith(b"\n"):
        return False
    plain_lines = plain[1][len(prompt):].split(b"\n")[:-1]
    lines = out[len(prompt):].split(b"\n")[:-1]
    if plain_lines == [b"b\xb3\xb9d danych"]:
        # The data error, then the equation's lines and a zero a, or the
        # one line that says what could not be read.
        if lines[:1] != plain_lines:
            return False
        rest = lines[1:]
        if not rest:
            return True
        if rest[-1] == NOT_QUADRATIC:
            return all(EQUATION_LINE.fullmatch(line) for line in rest[:-1])
        return len(rest) == 1 and FAULT_LINE.fullmatch(rest[0]) is not None
    # An equation's own lines come before the coefficients.
    start = next((i for i, line in enumerate(lines) if line.startswith(b"a = ")), 0)
    if not all(EQUATION_LINE.fullmatch(line) for line in lines[:start]):
        return False
    lines = lines[start:]
    sketch = next((i for i, line in enumerate(lines) if line.startswith(b"wykres: ")), len(lines))
    if not sketch_answer(lines[sketch:]):
        return False
    chapter = next((i for i, line in enumerate(lines) if CHAPTER_LINES.fullmatch(line)), sketch)
    if not all(CHAPTER_LINES.fullmatch(line) for line in lines[chapter:sketch]):
        return False
    lines = lines[:chapter]
    if not all(STEP_LINES.fullmatch(line) for line in lines):
        return False
    # From the coefficients to the canonical form, and the factored one if any.
    canonical = b"posta\xe6 kanoniczna: y = "
    if len(lines) < 7 or not lines[0].startswith(b"a = ") or \
            not any(line.startswith(canonical) for line in lines[-2:]):
        return False
    # Each result line stands in the work with the formula before its value.
    for result in plain_lines:
        label, _, value = result.partition(b" = ")
        if not any(line.startswith(label + b" = ") and line.endswith(b" = " + value)
                   for line in lines) and result not in lines:
            return False
    return True


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--count", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("programs", nargs="+")
    options = parser.parse_args()
    if len(options.programs) < 2:
        parser.error("give at least two programs to compare")
    cases = equations(options.count, options.seed)

    def answers(numbered: tuple) -> list:
        number, equation = numbered
        found = []
        for i, program in enumerate(options.programs):
            plain = run(program, equation, []) if i == 0 or number % 10 == 0 else None
            found.append((plain, run(program, equation, ["--steps", "--graph"])))
        return found

    differences = 0
    non_answers = 0
    outcomes = collections.Counter()
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for equation, found in zip(cases, pool.map(answers, enumerate(cases))):
            # Programs that all crash, or all print the same wrong thing,
            # agree; the first one's answer must be an answer.
            name = outcome(found[0][0])
            if name is None or not steps_answer(found[0][1], found[0][0]):
                non_answers += 1
                if non_answers <= 10:
                    print("%s gives no answer to %r:\n  %r" % (options.programs[0], equation, found[0]))
                continue
            outcomes[name] += 1
            for program, (plain, steps) in zip(options.programs[1:], found[1:]):
                for mode, answer, first in (("", plain, found[0][0]),
                                            (" with --steps --graph", steps, found[0][1])):
                    if answer is not None and answer != first:
                        differences += 1
                        if differences <= 10:
                            print("%s%s differs from %s on %r:\n  %r\n  %r" %
                                  (program, mode, options.programs[0], equation, answer, first))
    print("same_answer: %d equations, %d programs: %s" %
          (len(cases), len(options.programs), ", ".join("%s %d" % o for o in sorted(outcomes.items()))))
    if non_answers:
        print("same_answer: %d equations have no answer from %s" % (non_answers, options.programs[0]))
    if differences:
        print("same_answer: %d answers differ" % differences)
    if non_answers or differences:
        return 1
    print("same_answer: every program gave every answer in the same bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
