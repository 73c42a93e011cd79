"""Reads back the page's typeset work and evaluates it exactly: the MathML of
each <math> and its ASCII twin (data-ascii), each parsed here on its own,
must have the same value, segment by segment of a chain A = B = C.

Values are exact: rationals, and sums of rational multiples of square roots
(each radicand with its square factors below 10^4 taken out, the same for
both sides). A value holding the unknown x is taken at two rational points.
Intervals and pairs keep their brackets; a union and "R \\ {a}" their
parts; inf its sign.
"""
import math
import re
import xml.etree.ElementTree as ET
from fractions import Fraction

X_POINTS = (Fraction(7, 3), Fraction(-5, 2))


def squarefree(n):
    """N as (S, F): N = F² · S, the square factors below 10^4 taken out."""
    f = 1
    for p in range(2, 10000):
        if p * p > n:
            break
        while n % (p * p) == 0:
            n //= p * p
            f *= p
    r = math.isqrt(n)
    if r * r == n:
        return 1, f * r
    return n, f


class Surd:
    """A sum of rational multiples of square roots: {radicand: coefficient}."""

    def __init__(self, terms):
        self.terms = {s: c for s, c in terms.items() if c != 0}

    @staticmethod
    def of(q):
        return Surd({1: Fraction(q)})

    def __add__(self, other):
        terms = dict(self.terms)
        for s, c in other.terms.items():
            terms[s] = terms.get(s, 0) + c
        return Surd(terms)

    def __neg__(self):
        return Surd({s: -c for s, c in self.terms.items()})

    def __sub__(self, other):
        return self + (-other)

    def __mul__(self, other):
        terms = {}
        for s, c in self.terms.items():
            for t, d in other.terms.items():
                r, f = squarefree(s * t)
                terms[r] = terms.get(r, 0) + c * d * f
        return Surd(terms)

    def rational(self):
        if any(s != 1 for s in self.terms):
            return None
        return self.terms.get(1, Fraction(0))

    def __truediv__(self, other):
        q = other.rational()
        if q is not None:
            return Surd({s: c / q for s, c in self.terms.items()})
        # One radicand: multiply by the conjugate.
        if len(other.terms) <= 2 and len([s for s in other.terms if s != 1]) == 1:
            s = next(s for s in other.terms if s != 1)
            a, b = other.terms.get(1, Fraction(0)), other.terms[s]
            conjugate = Surd({1: a, s: -b})
            return (self * conjugate) / Surd.of(a * a - b * b * s)
        raise ValueError(f"cannot divide by {other.terms}")

    def square_root(self):
        q = self.rational()
        if q is None or q < 0:
            raise ValueError(f"square root of {self.terms}")
        r, f = squarefree(q.numerator * q.denominator)
        return Surd({r: Fraction(f, q.denominator)})

    def power(self, n):
        out = Surd.of(1)
        for _ in range(n):
            out = out * self
        return out

    def __eq__(self, other):
        return isinstance(other, Surd) and self.terms == other.terms

    def __repr__(self):
        return " + ".join(f"{c}*sqrt({s})" if s != 1 else str(c) for s, c in sorted(self.terms.items())) or "0"


TOKEN = re.compile(r"\s*(\d+(?:\.\d+)?(?:e[+-]?\d+)?|sqrt|inf|delta|x\d|[A-Za-z]|[-+*/^(),<>\\{}])")

# The letters of the formulas that start the lines, each given a value here
# (delta one with a rational root), so that a formula's MathML and ASCII can
# be compared as values too; the console says the root of delta in words.
NAMES = {"a": Fraction(3, 7), "b": Fraction(-5, 11), "c": Fraction(2, 13), "delta": Fraction(9, 4),
         "p": Fraction(1, 3), "q": Fraction(-2, 9), "W": Fraction(17), "y": Fraction(19),
         "x0": Fraction(1, 8), "x1": Fraction(1, 5), "x2": Fraction(1, 6)}
SPOKEN = {"pierwiastek z delty": "sqrt(delta)"}


def tokens(text):
    for words, formula in SPOKEN.items():
        text = text.replace(words, formula)
    out = []
    position = 0
    text = text.strip()
    while position < len(text):
        m = TOKEN.match(text, position)
        if not m:
            raise ValueError(f"cannot read {text[position:]!r} in {text!r}")
        out.append(m.group(1))
        position = m.end()
    return out


class Parser:
    """The grammar of the work's values in ASCII, with x taken as X."""

    def __init__(self, text, x):
        self.items = tokens(text)
        self.at = 0
        self.x = x

    def peek(self):
        return self.items[self.at] if self.at < len(self.items) else None

    def take(self, expected=None):
        token = self.peek()
        if token is None or (expected is not None and token != expected):
            raise ValueError(f"expected {expected!r}, found {token!r} in {self.items}")
        self.at += 1
        return token

    def whole(self):
        value = self.union()
        if self.peek() is not None:
            raise ValueError(f"left over: {self.items[self.at:]}")
        return value

    def union(self):
        value = self.sum()
        while self.peek() == "u":
            self.take()
            value = ("union", value, self.sum())
        return value

    def sum(self):
        value = self.term()
        while self.peek() in ("+", "-"):
            op = self.take()
            right = self.term()
            value = value + right if op == "+" else value - right
        return value

    def starts_factor(self):
        token = self.peek()
        return token is not None and (token == "(" or token[0].isalpha()) and token != "u"

    def term(self):
        value = self.unary()
        while self.peek() in ("*", "/") or self.starts_factor():
            op = self.take() if self.peek() in ("*", "/") else "*"
            right = self.unary()
            value = value * right if op == "*" else value / right
        return value

    def unary(self):
        if self.peek() == "-":
            self.take()
            value = self.unary()
            return ("inf", -value[1]) if isinstance(value, tuple) and value[0] == "inf" else -value
        if self.peek() == "+":
            self.take()
            return self.unary()
        return self.power()

    def power(self):
        base = self.primary()
        if self.peek() == "^":
            self.take()
            exponent = self.primary().rational()
            if exponent is None or exponent.denominator != 1:
                raise ValueError(f"exponent {exponent}")
            if exponent < 0:
                return Surd.of(1) / base.power(int(-exponent))
            return base.power(int(exponent))
        return base

    def primary(self):
        token = self.take()
        if token[0].isdigit():
            return Surd.of(Fraction(token))
        if token == "sqrt":
            self.take("(")
            value = self.sum()
            self.take(")")
            return value.square_root()
        if token == "x":
            return Surd.of(self.x)
        if token in NAMES:
            return Surd.of(NAMES[token])
        if len(token) == 1 and token.islower() and token != "u":
            return Surd.of(self.x)  # the unknown the equation was typed in
        if token == "inf":
            return ("inf", 1)
        if token == "R":
            self.take("\\")
            self.take("{")
            value = self.sum()
            self.take("}")
            return ("all but", value)
        if token in ("(", "<"):
            first = self.unary_or_sum()
            if token == "(" and self.peek() == ")":
                self.take()
                return first
            self.take(",")
            second = self.unary_or_sum()
            close = self.take()
            if close not in (")", ">"):
                raise ValueError(f"no end of interval: {close!r}")
            return ("interval", token, first, second, close)
        raise ValueError(f"unexpected {token!r} in {self.items}")

    def unary_or_sum(self):
        """A sum, or an end of an interval: -inf, +inf or a root's name."""
        if self.peek() in ("-", "+") and self.at + 1 < len(self.items) and self.items[self.at + 1] == "inf":
            return self.unary()
        if self.peek() == "inf":
            return self.primary()
        return self.sum()


def split_top(text, separator):
    """TEXT split at SEPARATOR outside every bracket."""
    out, depth, start, i = [], 0, 0, 0
    while i < len(text):
        if text[i] in "({<":
            depth += 1
        elif text[i] in ")}>":
            depth -= 1
        if depth == 0 and text.startswith(separator, i):
            out.append(text[start:i])
            i += len(separator)
            start = i
            continue
        i += 1
    out.append(text[start:])
    return out


def segment_value(segment, x):
    """A segment's value; " / " divides by all that follows it, as the
    board writes (-b) / (2a): -b / 2a."""
    halves = split_top(segment, " / ")
    if len(halves) == 2:
        return Parser(halves[0], x).whole() / Parser(halves[1], x).whole()
    return Parser(segment, x).whole()


def values(text):
    """The value of each segment of the ASCII chain TEXT, at each of X_POINTS."""
    return [[segment_value(segment, x) for x in X_POINTS] for segment in split_top(text, " = ")]


SIGNS = {"\u2212": "-", "\u00b7": "*", "\u2062": "*", "\u27e8": "<", "\u27e9": ">",
         "\u222a": " u ", "\u2216": "\\", "=": " = "}
LETTERS = {"\u221e": "inf", "\u211d": "R", "\u0394": "delta"}


def linear(element):
    """A MathML element in the ASCII grammar above: a stacked fraction in
    parentheses of its own, a power's base as it stands, so that a base
    that lacks its parentheses in the MathML lacks them here too."""
    tag = element.tag.split("}")[-1]
    text = (element.text or "").strip()
    children = list(element)
    if tag == "mn":
        return text
    if tag == "mi":
        return LETTERS.get(text, text)
    if tag == "mo":
        return SIGNS.get(text, text)
    if tag in ("math", "mrow"):
        return "".join(linear(c) for c in children)
    if tag == "mfrac":
        return f"(({linear(children[0])})/({linear(children[1])}))"
    if tag == "msup":
        return f"{linear(children[0])}^({linear(children[1])})"
    if tag == "msqrt":
        return "sqrt(" + "".join(linear(c) for c in children) + ")"
    if tag == "msub":
        return linear(children[0]) + linear(children[1])
    raise ValueError(f"unknown MathML element {tag}")


def mathml_values(markup):
    """The value of each segment of the chain that the MathML MARKUP (the
    content of a <math>) holds."""
    return values(linear(ET.fromstring("<math>" + markup + "</math>")))


def disagreement(markup, ascii_text):
    """None where MARKUP and its ASCII twin have the same values; else why not."""
    try:
        ours = mathml_values(markup)
        theirs = values(ascii_text)
    except (ValueError, ZeroDivisionError, ET.ParseError) as e:
        return f"cannot evaluate: {e}"
    if ours != theirs:
        return f"MathML {ours} against ASCII {theirs}"
    return None


def self_test():
    """Pairs that must agree and pairs that must not, so that a reader that
    takes everything for equal is caught."""
    agree = [
        ("<mrow><mfrac><mrow><mn>3</mn><mo>\u2212</mo><msqrt><mn>5</mn></msqrt></mrow><mn>2</mn></mfrac></mrow>",
         "(3 - sqrt(5))/2"),
        ("<mrow><mo>\u2212</mo><mfrac><mn>1</mn><mn>3</mn></mfrac></mrow><mo>=</mo><mrow><mo>\u2212</mo><mn>0.333333</mn></mrow>",
         "-1/3 = -0.333333"),
        ("<mrow><mo>(</mo><mrow><mo>\u2212</mo><mi>\u221e</mi></mrow><mo>,</mo><mn>2</mn><mo>\u27e9</mo></mrow>",
         "(-inf, 2>"),
        ("<mrow><mfrac><mn>1</mn><mn>3</mn></mfrac><mo>\u2062</mo><msup><mi>x</mi><mrow><mn>2</mn></mrow></msup></mrow>",
         "(1/3)x^2"),
        ("<mrow><mn>2.5</mn><mo>\u00b7</mo><msup><mn>10</mn><mrow><mo>\u2212</mo><mn>5</mn></mrow></msup></mrow>",
         "2.5e-005"),
    ]
    disagree = [
        # a sum negated without its parentheses
        ("<mrow><mo>\u2212</mo><mn>1</mn><mo>+</mo><msqrt><mn>5</mn></msqrt></mrow>", "-(1 + sqrt(5))"),
        # a negative base without its parentheses
        ("<msup><mrow><mo>\u2212</mo><mn>3</mn></mrow><mrow><mn>2</mn></mrow></msup>", "(-3)^2"),
        # a fraction's parts swapped
        ("<mfrac><mn>3</mn><mn>2</mn></mfrac>", "2/3"),
        # a closed end written open
        ("<mrow><mo>(</mo><mn>1</mn><mo>,</mo><mi>\u221e</mi><mo>)</mo></mrow>", "<1, inf)"),
        # one segment of a chain changed
        ("<mn>4</mn><mo>=</mo><mn>5</mn>", "4 = 4"),
    ]
    wrong = []
    for markup, text in agree:
        why = disagreement(markup, text)
        if why:
            wrong.append(f"{text!r} should agree: {why}")
    for markup, text in disagree:
        if disagreement(markup, text) is None:
            wrong.append(f"{text!r} should disagree with {markup!r}")
    return wrong
