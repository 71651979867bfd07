#!/usr/bin/env python3
"""Writes the seed corpus of the fuzzers (fuzz/corpus/). The action bytes follow the encoding
documented in tests/reliability/actions.h, after an optional start near the sequence's limit
(fuzz/fuzz_actions.cpp)."""
import pathlib

ICI = pathlib.Path(__file__).resolve().parent


def key(*indices):
    return b"".join(bytes([0, i]) for i in indices)


def keyup(code, mods=0):
    if code > 255:
        raise ValueError(code)
    return bytes([9, code, mods])


def label(n):
    return bytes([12, n])


def repeat(fois, action):
    return bytes([15, fois - 2]) + action


def repeat_any(fois, action):
    """Any count, as a few repeats in a row."""
    octets = b""
    for morceau in (17,):
        while fois >= morceau:
            octets += repeat(morceau, action)
            fois -= morceau
    if fois >= 2:
        octets += repeat(fois, action)
    elif fois == 1:
        octets += action
    return octets


# Key indices.
MIN, MPLUS, RM, CORR, AC, RAC, CARRE, COS, SIN, TAN, PI, CUBE, ACS, ASN, ATN = range(15)
N7, N8, N9, OUV, FER, N4, N5, N6, FOIS, DIV, N1, N2, N3, PLUS, MOINS, N0, VIRG, EXP, ENT = (
    15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33)
ARRIERE, AVANT = 34, 35

ACTIONS = {
    "typical": key(N2, PLUS, N3, FOIS, N4, ENT, FOIS, N7, ENT, N1, VIRG, N5, MOINS, N0, VIRG,
                   N2, N5, ENT, CARRE, N9, CARRE, PLUS, N2, CUBE, ENT),
    "functions": key(RAC, N1, N6, PLUS, N2, COS, N6, N0, MOINS, SIN, MOINS, N3, N0, ENT, ACS,
                     N0, VIRG, N5, ENT, ATN, N1, ENT, TAN, N4, N5, FOIS, PI, ENT),
    "constant": key(N5, FOIS, FOIS, N3, ENT, N4, ENT, AC, N4, DIV, DIV, N1, N0, ENT, N2, ENT,
                    AC, N2, PLUS, PLUS, N3, ENT, N7, CORR, N8, ENT, PLUS, ENT),
    "parentheses": repeat(16, key(OUV)) + key(N2, PLUS, N3) + repeat(16, key(FER)) +
                   key(FOIS, N4, ENT, AC, OUV, MOINS, N4, FER, CARRE, ENT),
    "errors": key(N5, DIV, N0, N7, CORR, N2, ENT, AC, RAC, MOINS, N4, ENT, CORR, CORR, N4,
                  ENT, TAN, N9, N0, ENT, ACS, N2, ENT, AC) + label(0) +
              key(N9, EXP, N9, N9, FOIS, N9, EXP, N9, N9, ENT, AC, N1, EXP, MOINS, N9, N9,
                  DIV, N1, EXP, N9, N9, ENT, AC) + label(0),
    "memory": key(N5, MIN, N3, MPLUS, AC, RM, PLUS, RM, ENT, MIN, PLUS, N1, ENT, MPLUS, AC,
                  RM, CORR, RM),
    "scrolling": repeat(17, key(N1, N2)) + key(PLUS) + repeat(17, key(N3, N4)) +
                 key(ARRIERE, ARRIERE, ARRIERE, AVANT, AVANT) + keyup(71) + keyup(68) +
                 key(CORR, CORR, CORR, ENT),
    "keyboard": keyup(50, 1) + keyup(187, 1) + keyup(51, 1) + keyup(220) + keyup(52, 1) +
                keyup(13) + keyup(67, 2) + keyup(65) + keyup(54) + keyup(65) + keyup(187) +
                keyup(112) + keyup(16) + keyup(27) + keyup(188, 1) + bytes([14]) + keyup(69) +
                keyup(88) + keyup(103) + keyup(67, 4) + keyup(8) + keyup(79) + keyup(77) +
                keyup(77, 4) + keyup(82) + keyup(34) + keyup(33) + keyup(80) + keyup(190, 1),
    # Long calculations: the sequence panel scrolls far, numbers of hundreds of digits, the
    # 32 767-token limit, the fifteen levels of parentheses with a function waiting at each.
    "long_scrolling": b"".join(key(N1 + i % 3, PLUS) for i in range(150)) +
                      repeat_any(200, key(ARRIERE)) + repeat_any(120, key(AVANT)) +
                      key(CORR, CORR, ENT) + repeat_any(40, key(ARRIERE)) + key(FOIS, N2, ENT),
    # A number holds 100 digits at most.
    "long_number": repeat_any(90, key(N7)) + key(VIRG) + repeat_any(12, key(N3)) +
                   key(FOIS, N2, ENT, MIN, AC) + repeat_any(101, key(N9)) + key(DIV, RM, ENT),
    # From 1+1+...+1 of 32 767 - 6 tokens (the fuzzer's long start, 254 254 then the gap): a
    # few keys fill the sequence to its limit, are refused there, correct it and scroll. Each
    # key evaluates the whole sequence: a few only.
    "near_the_limit": bytes([254, 254, 6]) + key(PLUS, N4, N5, FOIS, N6, VIRG, N7, PLUS, CORR,
                                               CORR, ARRIERE, ARRIERE, AVANT, ENT, AC),
    "deep_parentheses": b"".join(key(f, OUV) for f in (RAC, COS, SIN, TAN, ACS, ASN, ATN) * 2) +
                        key(OUV, N4, N5) + repeat(17, key(OUV)) + repeat(16, key(FER)) +
                        key(ENT, CORR) + repeat(16, key(FER)) + key(ENT, CARRE, ENT),
    "long_constant": key(N2, VIRG) + repeat_any(99, key(N5)) + key(DIV, DIV) +
                     b"".join(key([N1, N2, N3, N4, N5, N6, N7, N8, N9][i % 9], ENT) for i in range(100)) +
                     repeat_any(101, key(N8)) + key(ENT, CORR, ENT),
    "many_scientific": bytes([12, 0]) + b"".join(
        key([N1, N2, N3, N4, N5, N6, N7, N8, N9][i % 9], EXP, [N1, N2, N3][i % 3],
            FOIS if i % 2 else DIV) for i in range(120)) + key(N2, ENT) +
        bytes([12, 0]) + key(CORR, ENT),
}

SCRIPTS = {
    "example": "key 26\nkey 28\nkey 27\nkey 23\nkey 20\nkey 33\ndump\n",
    "all": "# every command\n  key 5 \nkey\t17\nkeyup 13 0\nlabel 0\npicture 1\naide\n"
           "keyup 112 0\nkeyup 65 7\ndump\n",
    "bad": "dump\nkey 36\n",
}

# The exact values: a first byte 0 and a sequence, one token a byte by its index in the
# alphabet of the sequences (core/sequence_format.h), or a first byte 1 and key indices.
ALPHABET = "0123456789,X-ArpmnÖ²³cstCST+–×/()=K "


def sequence(texte):
    return bytes([0]) + bytes(ALPHABET.index(c) for c in texte)


EXACT = {
    "huge_powers": sequence("9²²²²²²²²²²²²²=") + sequence("(((((((((1,000001²)²)²)²)²)²)²)²)²)²"),
    "huge_exponents": sequence("9X99³³³×1X99999999999=+3X-9999m"),
    "long_periods": sequence("1/9973+1/7919–22/7×r="),
    "deep_parentheses": sequence("(" * 15 + "1/3" + ")" * 15 + "=" + "(" * 17 + "2"),
    "constant": sequence("K/ 1/3×7="),
    "functions": sequence("Ö(9²+12²)+c60×s-30–t45+C0,5×S1+T1–p×0="),
    "answer_memory": sequence("A×3–r/A²=n"),
    "keys": bytes([1, N3, DIV, N4, PLUS, N5, DIV, N6, ENT, MIN, AC, RM, FOIS, N3, ENT,
                   N4, DIV, DIV, N1, N0, ENT, N9, N7, ENT, CORR, CORR, N1, DIV, N9, N7, ENT]),
}

# The runner's input and output: four bytes (the size of each read less one, the byte at
# which a read fails, high byte first, and the write that fails, 255 for none), then a script.
IO = {
    "whole": bytes([63, 255, 255, 255]) + SCRIPTS["all"].encode(),
    "byte_by_byte": bytes([0, 255, 255, 255]) + SCRIPTS["example"].encode(),
    "read_fails_in_a_line": bytes([2, 0, 20, 255]) + SCRIPTS["all"].encode(),
    "second_write_fails": bytes([7, 255, 255, 1]) + b"dump\nkey 26\ndump\ndump\n",
    "bad_bytes": bytes([5, 255, 255, 255]) + b"dump\n\x00key\xff\xc3 \xe2\x80\xae" + b"7" * 200 + b"\n",
    "crlf": bytes([3, 0, 30, 0]) + b"key 26\r\ndump\r\nkey 99\r\n",
}

# What the page hands to the module: a byte choosing the entry (0 the runner, 1 a paste, 2 a
# browser key), a byte (the runner's output bound in 96-byte steps, a key's modifier bits),
# then the text.
PAGE = {
    "run_fits": bytes([0, 255]) + SCRIPTS["example"].encode(),
    "run_past_the_bound": bytes([0, 60]) + b"key 26\ndump\ndump\ndump\ndump\n",
    "run_bad_line_after": bytes([0, 45]) + b"dump\ndump\nkey 99\n",
    "paste": bytes([1, 0]) + "2+3×(4–1)=".encode(),
    "paste_nul": bytes([1, 0]) + b"2+\x003",
    "paste_too_long": bytes([1, 0]) + b"1" * 1001,
    "paste_bytes_past_the_bound": bytes([1, 0]) + "\u00d7".encode() * 2100,
    "paste_emoji_and_invalid": bytes([1, 0]) + "1+\U0001F600".encode() + b"\xff\xc3",
    "key_letter": bytes([2, 0]) + b"a\xffKeyA",
    "key_keypad": bytes([2, 1]) + b"Enter\xffNumpadEnter",
    "key_invalid": bytes([2, 7]) + b"\xc3\xffNumpad",
}

(ICI / "corpus" / "page").mkdir(parents=True, exist_ok=True)
for nom, octets in PAGE.items():
    (ICI / "corpus" / "page" / nom).write_bytes(octets)
(ICI / "corpus" / "io").mkdir(parents=True, exist_ok=True)
for nom, octets in IO.items():
    (ICI / "corpus" / "io" / nom).write_bytes(octets)
for nom, octets in ACTIONS.items():
    (ICI / "corpus" / "actions" / nom).write_bytes(octets)
(ICI / "corpus" / "exact").mkdir(parents=True, exist_ok=True)
for nom, octets in EXACT.items():
    (ICI / "corpus" / "exact" / nom).write_bytes(octets)
for nom, texte in SCRIPTS.items():
    (ICI / "corpus" / "script" / nom).write_bytes(texte.encode())
