#!/usr/bin/env python3
"""Runs the same scripts through two tabrelle-script binaries and reports how many give a
different output (standard output, standard error or exit status, byte for byte).

The scripts are every runner script the repository holds (fuzz/corpus/script, the fuzzers' other
corpora turned into scripts, the scripts written in the runner's tests and in the documents) and
random scripts of a fixed seed, short ones that use every command and long ones that scroll the
sequence.

    scripts/compare-runners.py BEFORE AFTER [--random 600] [--seed 14] [--jobs 4] [--keep DIR]
"""
import argparse
import concurrent.futures
import pathlib
import re
import subprocess
import sys

RACINE = pathlib.Path(__file__).resolve().parent.parent

# Key codes the keyboard table knows (ui/keyboard.cpp), and a few it does not.
CODES = [8, 13, 33, 34, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 65, 66, 67, 68, 69, 71, 77, 79, 80,
         82, 83, 84, 85, 88, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 109, 110, 111,
         112, 187, 188, 190, 191, 219, 220, 16, 17, 18, 27, 255]
# The keys a pupil types in a long calculation: digits, operators, parentheses, functions.
FRAPPE = [15, 16, 17, 20, 21, 22, 25, 26, 27, 30, 31, 28, 29, 23, 24, 18, 19, 7, 8, 9, 5, 10, 6,
          11, 12, 32, 1, 2]
REFUSEES = [b"key 36", b"keyup 13", b"bonjour", b"label -1", b"key \xff", b"key 1\x00",
            b"label \xc3", b"picture 2", b"keyup 65536 0", b"keyup 13 8"]


class Hasard:
    """mulberry32: small, and the same in the page's tests."""

    def __init__(self, graine):
        self.a = graine & 0xFFFFFFFF

    def __call__(self):
        self.a = (self.a + 0x6D2B79F5) & 0xFFFFFFFF
        t = self.a
        t = ((t ^ (t >> 15)) * (t | 1)) & 0xFFFFFFFF
        t ^= (t + (((t ^ (t >> 7)) * (t | 61)) & 0xFFFFFFFF)) & 0xFFFFFFFF
        return ((t ^ (t >> 14)) & 0xFFFFFFFF) / 4294967296

    def choix(self, liste):
        return liste[int(self() * len(liste))]

    def entier(self, n):
        return int(self() * n)


def script_court(r):
    lignes = []
    for i in range(5 + r.entier(80)):
        x = r()
        if x < 0.70:
            lignes.append(b"key %d" % r.entier(36))
        elif x < 0.85:
            lignes.append(b"keyup %d %d" % (r.choix(CODES), r.entier(8)))
        elif x < 0.89:
            lignes.append(b"label %d" % r.entier(3))
        elif x < 0.92:
            lignes.append(b"picture %d" % r.entier(2))
        elif x < 0.94:
            lignes.append(b"aide")
        elif x < 0.98:
            lignes.append(b"dump")
        else:
            lignes.append(b"  # note %d" % i)
    lignes.append(b"dump")
    if r() < 0.1:
        lignes += [r.choix(REFUSEES), b"dump"]
    return b"\n".join(lignes) + b"\n"


def script_long(r):
    lignes = []
    for i in range(60 + r.entier(200)):
        x = r()
        if x < 0.04:
            lignes.append(b"key 34")
        elif x < 0.08:
            lignes.append(b"key 35")
        elif x < 0.10:
            lignes.append(b"key 3")
        elif x < 0.12:
            lignes.append(b"keyup %d %d" % (r.choix([71, 68, 8, 13, 69]), r.entier(2)))
        elif x < 0.13:
            lignes.append(b"key 33")
        else:
            lignes.append(b"key %d" % r.choix(FRAPPE))
        if i % 5 == 4:
            lignes.append(b"dump")
    lignes += [b"key 33", b"dump"]
    return b"\n".join(lignes) + b"\n"


def depuis_actions(octets):
    """The action bytes of the fuzzers (tests/reliability/actions.h) as runner commands; the
    actions the runner has no command for are left out."""
    lignes = []
    i = 0

    def octet():
        nonlocal i
        if i >= len(octets):
            return None
        i += 1
        return octets[i - 1]

    def simple(genre):
        g = genre & 15
        if g <= 8:
            k = octet()
            if k is None:
                return None
            return b"key %d" % (k % 36) if k < 252 else b""
        if g <= 11:
            code, mod = octet(), octet()
            if code is None or mod is None:
                return None
            return b"" if mod & 0x80 else b"keyup %d %d" % (code, mod & 7)
        if g in (12, 13):
            n = octet()
            if n is None:
                return None
            return b"label %d" % (n % 3) if g == 12 else b"picture %d" % (n % 2)
        return b"aide"

    while True:
        genre = octet()
        if genre is None:
            break
        fois = 1
        if genre & 15 == 15:
            n, suivant = octet(), octet()
            if n is None or suivant is None:
                break
            fois = n % 16 + 2
            a = simple(suivant)
        else:
            a = simple(genre)
        if a is None:
            break
        if not a:
            continue
        for _ in range(fois):
            lignes.append(a)
        if len(lignes) % 7 == 0:
            lignes.append(b"dump")
    lignes.append(b"dump")
    return b"\n".join(lignes) + b"\n"


ECHAPPEMENTS = {b"n": b"\n", b"t": b"\t", b"r": b"\r", b"0": b"\0", b"\\": b"\\", b'"': b'"',
                b"'": b"'", b"v": b"\v", b"f": b"\f"}


def litteral_c(corps):
    """The bytes of a C++ string literal's body."""
    sortie = bytearray()
    i = 0
    while i < len(corps):
        c = corps[i:i + 1]
        if c != b"\\":
            sortie += c
            i += 1
            continue
        e = corps[i + 1:i + 2]
        if e == b"x":
            m = re.match(rb"[0-9A-Fa-f]{1,2}", corps[i + 2:])
            sortie.append(int(m.group(0), 16))
            i += 2 + len(m.group(0))
        else:
            sortie += ECHAPPEMENTS.get(e, e)
            i += 2
    return bytes(sortie)


COMMANDE = re.compile(rb"^\s*(key|keyup|label|picture|aide|dump)\b", re.M)


def scripts_des_tests():
    """The string literals of the runner's tests that hold a script (adjacent literals joined)."""
    trouves = []
    for fichier in sorted((RACINE / "tests").rglob("*.cpp")) + sorted((RACINE / "tests").rglob("*.h")):
        texte = fichier.read_bytes()
        # Raw strings aside, a run of adjacent literals separated by blanks only.
        for m in re.finditer(rb'(?:"(?:[^"\\\n]|\\.)*"\s*)+', texte):
            corps = b"".join(litteral_c(p[1:-1]) for p in
                             re.findall(rb'"(?:[^"\\\n]|\\.)*"', m.group(0)))
            if b"\n" in corps and COMMANDE.search(corps):
                nom = f"{fichier.relative_to(RACINE)}@{m.start()}"
                trouves.append((nom, corps))
                # Most tests add their own dump: the state after the script too.
                if not corps.endswith(b"dump\n"):
                    fin = b"" if corps.endswith(b"\n") else b"\n"
                    trouves.append((nom + "+dump", corps + fin + b"dump\n"))
    return trouves


def scripts_des_documents():
    trouves = []
    for fichier in sorted(RACINE.glob("*.md")) + sorted((RACINE / "docs").glob("*.md")):
        for m in re.finditer(rb"printf '([^']*)' \|", fichier.read_bytes()):
            trouves.append((f"{fichier.relative_to(RACINE)}@{m.start()}",
                            litteral_c(m.group(1))))
    return trouves


def fichiers(dossier):
    return sorted(p for p in (RACINE / dossier).rglob("*") if p.is_file())


def tous_les_scripts(aleatoires, graine):
    liste = [(str(p.relative_to(RACINE)), p.read_bytes()) for p in fichiers("fuzz/corpus/script")]
    # The input fuzzer's seeds: four bytes of set-up, then the script.
    liste += [(str(p.relative_to(RACINE)), p.read_bytes()[4:]) for p in fichiers("fuzz/corpus/io")]
    liste += [(str(p.relative_to(RACINE)), depuis_actions(p.read_bytes()))
              for p in fichiers("fuzz/corpus/actions")]
    liste += scripts_des_tests() + scripts_des_documents()
    r = Hasard(graine)
    longs = aleatoires // 5
    liste += [(f"random {i}", script_court(r)) for i in range(aleatoires - longs)]
    liste += [(f"long {i}", script_long(r)) for i in range(longs)]
    return liste


def lance(binaire, script):
    p = subprocess.run([binaire], input=script, capture_output=True, timeout=120)
    return p.stdout, p.stderr, p.returncode


ERREUR_COMMANDE = re.compile(rb"^line (\d+): unknown command: ")


def commande_nouvelle(avant, apres):
    """The reference refuses a line as an unknown command that the other runner accepts."""
    m = ERREUR_COMMANDE.match(avant[1])
    if not m:
        return False
    n = apres[1].split(b":", 1)[0] if apres[1] else b""
    return n != b"line " + m.group(1) or b"unknown command" not in apres[1]


def premiere_difference(a, b):
    for nom, x, y in (("stdout", a[0], b[0]), ("stderr", a[1], b[1]), ("status", a[2], b[2])):
        if x == y:
            continue
        if nom == "status":
            return f"status {x} != {y}"
        lx, ly = x.split(b"\n"), y.split(b"\n")
        for n, (u, v) in enumerate(zip(lx, ly), 1):
            if u != v:
                k = next(i for i in range(min(len(u), len(v)) + 1)
                         if i == min(len(u), len(v)) or u[i] != v[i])
                debut = max(0, k - 80)
                return (f"{nom} line {n}, byte {k}:\n  before: {u[debut:k + 120]!r}\n"
                        f"  after:  {v[debut:k + 120]!r}")
        return f"{nom}: {len(lx)} lines != {len(ly)} lines"
    return None


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("avant", help="the tabrelle-script of reference")
    arguments.add_argument("apres", help="the tabrelle-script to check")
    arguments.add_argument("--random", type=int, default=600, help="random scripts (600)")
    arguments.add_argument("--seed", type=int, default=14, help="their seed (14)")
    arguments.add_argument("--jobs", type=int, default=4, help="scripts run at once (4)")
    arguments.add_argument("--keep", type=pathlib.Path,
                           help="a folder where the scripts that differ are written")
    options = arguments.parse_args()

    liste = tous_les_scripts(options.random, options.seed)

    def compare(element):
        nom, script = element
        avant, apres = lance(options.avant, script), lance(options.apres, script)
        return nom, script, premiere_difference(avant, apres), commande_nouvelle(avant, apres)

    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        resultats = list(pool.map(compare, liste))
    nouvelles = sum(1 for *_, nouvelle in resultats if nouvelle)
    ecarts = [(nom, script, e) for nom, script, e, nouvelle in resultats if e and not nouvelle]
    dumps = sum(s.count(b"dump") for _, s, _, nouvelle in resultats if not nouvelle)
    print(f"{len(liste) - nouvelles} scripts ({len(liste) - options.random - nouvelles} from the "
          f"repository, {options.random} random of seed {options.seed}), about {dumps} dumps: "
          f"{len(ecarts)} different")
    if nouvelles:
        print(f"{nouvelles} scripts of the repository left out: they use a command that only "
              f"the second runner knows")
    if ecarts:
        nom, script, e = ecarts[0]
        print(f"first difference, in {nom}: {e}")
        if options.keep:
            options.keep.mkdir(parents=True, exist_ok=True)
            for nom, script, _ in ecarts:
                (options.keep / re.sub(r"[^\w.-]+", "_", nom)).write_bytes(script)
            print(f"the scripts that differ are in {options.keep}")
    return 1 if ecarts else 0


if __name__ == "__main__":
    sys.exit(main())
