#!/usr/bin/python3
"""Orca itself, headless: real keys typed into the window, and what Orca says, read from the
`SPEECH OUTPUT: '...'` lines of its debug log (no audio device is needed).

    orca_test.py PATH/TO/tabrelle
"""

import datetime
import os
import re
import subprocess
import sys
import time

import seance
from seance import Echec

# The help's lines after its title, as said one at a time at each press of Shift.
LIGNES_AIDE = [
    "AC : Touche O", "Écriture : Touche E", "Min : Touche M", "M+ : Touche Alt+M", "RM : Touche R",
    "Racine carrée : Page suivante", "Carré : Touche Page précédente", "Cube : Touche U ou B",
    "Fois 10 puissance : Touche X", "Pi : P ; Ans : A", "cos : C ; Acs : Alt+C", "sin : S ; Asn : Alt+S",
    "tan : T ; Atn : Alt+T", "Q : quitter l'aide",
]
# Each key typed (an X key name), and what Orca must then say (None: nothing of the calculator's
# own; Orca echoes the key itself). Keys 0.4 s apart, a little slower than a pupil who knows the
# keyboard.
ETAPES = [
    ("2", None), ("plus", None), ("3", None), ("asterisk", "fois"),
    ("parenleft", "parenthèse"), ("4", None), ("minus", "moins"), ("1", None),
    ("parenright", "fermez la parenthèse"), ("equal", "11"),
    # A refused sign, then the result that it leaves surprising, recalled with it.
    ("2", None), ("asterisk", "fois"), ("minus", "Une parenthèse d'abord : nombre négatif refusé"),
    ("3", None), ("equal", "6. Attention, touche moins refusée dans ce calcul"),
    ("BackSpace", "effacé : égale"),
    # The classroom shortcut; the help as it opens, each of its lines at a press of Shift, its
    # title again after the last; the result as the help closes.
    ("ctrl+h", "historique affiché"),
    ("F1", "Utilisation du clavier. Maj : ligne suivante ; une autre touche ferme l'aide"),
    *(("shift", ligne) for ligne in LIGNES_AIDE), ("shift", "Utilisation du clavier"),
    ("Escape", "3"),
    # The exact value said by F3, then its panel shown and hidden by F.
    ("F3", "3 est un nombre premier"), ("f", "valeur exacte affichée : 3 est un nombre premier"),
    ("f", "valeur exacte fermée"),
]
# The keys whose word Orca's own echo says: the calculator must not say it again.
ECHOS = {**{c: c for c in "0123456789"}, "plus": "plus"}
PAS = 0.4
DELAI = 1.5  # seconds left for Orca's last words
# The utterance is followed by the voice's settings in braces, when there are any.
LIGNE = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(?:\{.*\})?\s*$")
# The words Orca puts before an object it presents by its role.
ROLES = ("notification", "alerte", "alert")


def dit(entendu, attendu):
    """Whether an utterance of the calculator's (Orca ends them with a full stop, its key echo
    with a blank) says the expected words first; more sentences may follow."""
    if not entendu.endswith("."):
        return False
    entendu = entendu[:-1]
    return entendu == attendu or entendu.startswith(attendu + ". ")


def heure_du_jour(instant):
    t = datetime.datetime.fromtimestamp(instant)
    return t.hour * 3600 + t.minute * 60 + t.second + t.microsecond / 1e6


def paroles(chemin):
    """(time of day in seconds, utterance) for every SPEECH OUTPUT line of Orca's log."""
    dites = []
    with open(chemin, encoding="utf-8", errors="replace") as f:
        for ligne in f:
            m = LIGNE.match(ligne)
            if m:
                h, mn, s, texte = m.groups()
                dites.append((int(h) * 3600 + int(mn) * 60 + float(s), texte))
    return dites


def apres(debut, t):
    """Seconds from `debut` to `t`, both times of day, across midnight too."""
    return (t - debut) % 86400


def tape(touche):
    subprocess.run(["xdotool", "key", "--clearmodifiers", touche], timeout=10, check=True)


def dedans(travail, args):
    import bus

    prefs = os.path.join(travail, "orca-prefs")
    os.makedirs(prefs)
    log = os.path.join(travail, "orca-debug.log")
    lanceur = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lance_orca.py")
    orca = seance.lance(["/usr/bin/python3", lanceur, "-u", prefs, "--debug-file=" + log],
                        travail, "orca")
    appli = None
    try:
        # Orca is ready once it listens for what it presents (it registers its events at once).
        voulus = {"Object:StateChanged:Showing", "Window:Activate:"}
        if not bus.attend(lambda: voulus <= {t for _, t in bus.evenements_ecoutes()}, 30, 0.2):
            raise Echec("Orca did not listen to the accessibility bus within 30 s\n" +
                        seance.journal(travail, "orca"))
        appli = seance.lance_tabrelle(args[0], travail)
        tabrelle = bus.application("Tabrelle", 20)
        cadre = bus.fenetre(tabrelle, "Tabrelle", 20)
        bus.active(cadre)
        bus.pompe(1.5)  # Orca presents the window first

        instants = []
        for touche, _ in ETAPES:
            instants.append(heure_du_jour(time.time()))
            tape(touche)
            bus.pompe(PAS)
        bus.pompe(DELAI)
        # Orca writes its log through a buffer: it is complete once Orca has ended.
        seance.termine(orca, 10)
        if orca.returncode is None:
            raise Echec("Orca did not end")
        if not os.path.exists(log):
            raise Echec("Orca wrote no debug log\n" + seance.journal(travail, "orca"))
        dites = paroles(log)
        print("Orca's speech:", flush=True)
        for t, texte in dites:
            print(f"  {datetime.timedelta(seconds=round(t, 3))}  SPEECH OUTPUT: '{texte}'")

        # No utterance of the calculator's begins with a role word.
        roles = [texte for _, texte in dites if texte.lower().startswith(ROLES)]
        if roles:
            raise Echec(f"Orca said a role word before a text: {roles}")
        # Each expected utterance, in order, at or after its key: Orca may lag on a busy
        # machine, but it must say every one of them.
        suivante = 0
        for i, (touche, attendu) in enumerate(ETAPES):
            if attendu is None:
                continue
            while suivante < len(dites) and not (
                    apres(instants[i], dites[suivante][0]) < 60 and dit(dites[suivante][1], attendu)):
                suivante += 1
            if suivante == len(dites):
                raise Echec(f"after key {i + 1} ({touche}) Orca did not say {attendu!r}")
            print(f"key {i + 1:2} {touche:10} -> {dites[suivante][1]!r} after "
                  f"{apres(instants[i], dites[suivante][0]):.2f} s", flush=True)
            suivante += 1
        # A digit or "+" typed is said once, by Orca's own echo ("2 ", "plus "), not again by
        # the calculator ("2.", "plus.").
        for i, (touche, attendu) in enumerate(ETAPES):
            mot = ECHOS.get(touche)
            if mot is None:
                continue
            fin = instants[i + 1] if i + 1 < len(instants) else instants[i] + PAS
            fois = sum(1 for t, texte in dites
                       if apres(instants[i], t) < apres(instants[i], fin)
                       and texte.rstrip(" .") == mot)
            if fois != 1:
                raise Echec(f"key {i + 1} ({touche}) was said {fois} times")
        attendus = sum(1 for _, a in ETAPES if a is not None)
        print(f"Orca said all {attendus} expected texts, in order, no role word before them, "
              "each digit and + once", flush=True)
    finally:
        seance.termine(appli)
        seance.termine(orca, 10)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(1)
    seance.principal(dedans, ["xdotool", "orca"])
