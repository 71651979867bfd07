#!/usr/bin/python3
"""Through the accessibility bus, as a screen reader would: the window's roles and French
names, and the announcements that carry each result, error and refusal within 1 s of the key.

    bus_test.py PATH/TO/tabrelle
"""

import subprocess
import sys
import time

import seance
from seance import Echec

# The 36 keys by their accessible names.
NOMS_TOUCHES = {
    "Mettre en mémoire", "Ajouter à la mémoire", "Rappel de la mémoire", "Correction",
    "Tout effacer", "Racine carrée", "Carré", "Cosinus", "Sinus", "Tangente", "Pi", "Cube",
    "Arc cosinus", "Arc sinus", "Arc tangente", "Sept", "Huit", "Neuf", "Parenthèse ouvrante",
    "Parenthèse fermante", "Quatre", "Cinq", "Six", "Multiplier", "Diviser", "Un", "Deux",
    "Trois", "Plus", "Moins", "Zéro", "Virgule", "Fois dix puissance", "Entrée, résultat",
    "Défiler vers la gauche", "Défiler vers la droite",
}

DESCRIPTIONS = {
    "Sept": "Écrit le chiffre 7",
    "Entrée, résultat": "Termine le calcul et affiche le résultat. Touche Entrée ou =",
    "Racine carrée": "Racine carrée de ce qui suit. Touche Page suivante",
}

# The classroom hint spoken after the message it explains; a refusal's hint is only shown.
INDICE_DIVISION = "Division par zéro : ← pour corriger, AC pour tout effacer"

# Each key pressed, and what the announcement that follows it says (None: nothing). Clicked,
# the digits are said: no key echo says them.
ETAPES = [
    ("Sept", "7"),
    ("Multiplier", "fois"),
    ("Six", "6"),
    ("Entrée, résultat", "42"),
    ("Tout effacer", "0"),
    ("Cinq", "5"),
    ("Entrée, résultat", "5"),
    ("Tout effacer", "0"),
    ("Un", "1"),
    ("Diviser", "divisé par"),
    ("Zéro", "0"),
    ("Entrée, résultat", "Division impossible. " + INDICE_DIVISION),
    ("Huit", "Division impossible. " + INDICE_DIVISION),
    ("Tout effacer", "0"),
    ("Deux", "2"),
    ("Multiplier", "fois"),
    ("Moins", "Une parenthèse d'abord : nombre négatif refusé"),
    ("Moins", "Une parenthèse d'abord : nombre négatif refusé"),
    ("Trois", "3"),
    ("Entrée, résultat", "6. Attention, touche moins refusée dans ce calcul"),
]


class Commence:
    """An announcement that starts with `debut`; more may follow."""

    def __init__(self, debut):
        self.debut = debut

    def __call__(self, entendu):
        return (entendu or "").startswith(self.debut)

    def __repr__(self):
        return repr(self.debut + "…")


# The keys by the characters the logic's tests type them with.
TOUCHES = {
    "0": "Zéro", "1": "Un", "2": "Deux", "3": "Trois", "4": "Quatre", "5": "Cinq", "6": "Six",
    "7": "Sept", "8": "Huit", "9": "Neuf", "=": "Entrée, résultat", "×": "Multiplier",
    "/": "Diviser", "+": "Plus", "–": "Moins", ",": "Virgule", "(": "Parenthèse ouvrante",
    ")": "Parenthèse fermante", "Ö": "Racine carrée", "²": "Carré", "³": "Cube",
    "X": "Fois dix puissance",
    "c": "Cosinus", "t": "Tangente", "C": "Arc cosinus", "m": "Mettre en mémoire",
    "r": "Rappel de la mémoire", "←": "Correction",
}

# Every reason a key can be refused but the length limit (it takes 32 767 keys: the logic's
# tests have it), each with what is said of the last key: short, the fix first, the hint only
# shown.
REFUS = [
    ("=", "Un nombre d'abord : touche refusée"), ("←", "Rien à corriger"),
    ("2××(", "Un nombre puis Entrée, ou AC : touche refusée en calcul constant"), ("2××←", "AC pour en sortir : la constante ne se corrige pas"),
    ("2××", "Tapez un nombre puis Entrée : calcul constant formé"), ("5+3××", "Un seul nombre avant l'opération doublée : calcul constant refusé"),
    ("00", "Un seul zéro au début : refusé"), ("1,5,", "Une seule virgule par nombre : refusée"), (",", "Un chiffre d'abord : virgule refusée"),
    ("(2)3", "Une opération d'abord : nombre refusé"), ("(2)c", "Une opération d'abord : fonction refusée"),
    ("Öc", "Une parenthèse d'abord : une fonction attend déjà"), ("Ö+", "Le nombre de la fonction d'abord : touche refusée"),
    ("2+²", "Un nombre d'abord : puissance refusée"), ("2+×", "Un nombre d'abord, ou ← pour changer : deuxième opération refusée"),
    ("(×", "Un nombre d'abord : opération refusée après la parenthèse"), ("(" * 16, "Fermez-en une d'abord : 15 parenthèses ouvertes"),
    ("2(", "Une opération d'abord : parenthèse refusée"), (")", "Aucune parenthèse ouverte : refusé"),
    ("(2+)", "Un nombre d'abord : parenthèse fermante refusée"), ("(2=", "Fermez les parenthèses d'abord : Entrée refusée"),
    ("2+=", "Un nombre d'abord : Entrée refusée"), ("2+3×m", "Entrée d'abord : mémoire refusée"),
    ("2r", "Une opération d'abord : rappel refusé"),
]
# The power of ten's key shows in scientific writing: E on the keyboard switches to it.
REFUS_SCIENTIFIQUE = [
    ("X", "Un nombre non nul d'abord : puissance de dix refusée"), ("2Xc", "Les chiffres de l'exposant d'abord : touche refusée"),
    ("2X123", "Une opération ou Entrée : l'exposant a ses deux chiffres"), ("2X5X", "Une seule puissance de dix par nombre : refusée"),
    ("2X5,", "Exposant entier : virgule refusée"),
]
CLAVIER = "clavier "  # a step typed on the keyboard, by its X key name, rather than clicked

# Every message the keys can bring, said in words, then the start of its hint.
ERREURS = [
    ("Ö(–4)=", "Racine impossible. Pas de racine d'un nombre négatif"),
    ("t90=", "Tangente impossible. Pas de tangente de 90°"),
    ("C2=", "Angle impossible. Acs et Asn prennent un nombre entre –1 et 1"),
    ("99999999×9=", "Affichage impossible. Plus de huit chiffres"),
    ("((9999³)³)³=", "Affichage impossible. Nombre trop grand ou trop petit"),
]


def tape(touches, dernier):
    """The keys of `touches` from AC on, the last one expected to say `dernier`; what the
    others say is not checked (...)."""
    etapes = [("Tout effacer", ...)] + [(TOUCHES[c], ...) for c in touches[:-1]]
    return etapes + [(TOUCHES[touches[-1]], dernier)]


for touches, raison in REFUS:
    ETAPES += tape(touches, Commence(raison))
for touches, message in ERREURS:
    ETAPES += tape(touches, Commence(message))
ETAPES += [("Tout effacer", ...), (CLAVIER + "e", "Écriture scientifique")]
for touches, raison in REFUS_SCIENTIFIQUE:
    ETAPES += tape(touches, Commence(raison))
ETAPES += [("Tout effacer", ...), (CLAVIER + "e", "Écriture décimale")]

DELAI = 1.0  # seconds from the key to its announcement
SILENCE = 0.6  # how long a key that says nothing is listened to


def dit(entendu, attendu):
    """Whether the announcement says the expected words first; a classroom hint may follow."""
    if callable(attendu):
        return attendu(entendu)
    return entendu == attendu or (entendu or "").startswith(attendu + ". ")


def verifie_arbre(bus, cadre):
    objets = list(bus.parcourt(cadre))
    boutons = {o.get_name(): o for o in objets if o.get_role() == bus.Role.PUSH_BUTTON}
    if set(boutons) != NOMS_TOUCHES:
        raise Echec(f"push buttons differ: missing {sorted(NOMS_TOUCHES - set(boutons))}, "
                    f"unexpected {sorted(set(boutons) - NOMS_TOUCHES)}")
    for nom, description in DESCRIPTIONS.items():
        if boutons[nom].get_description() != description:
            raise Echec(f"{nom!r} is described {boutons[nom].get_description()!r}")
    notifications = [o for o in objets if o.get_role() == bus.Role.NOTIFICATION]
    if len(notifications) != 1:
        raise Echec(f"{len(notifications)} notification objects, one expected")
    if not any(o.get_name() == "Calcul" for o in objets):
        raise Echec("no object named 'Calcul' (the sequence panel)")
    print(f"tree: window 'Tabrelle', {len(boutons)} named keys, one notification", flush=True)
    return boutons


def donne_le_focus(bus, cadre):
    """Gives the window the keyboard focus; the object inside that holds it."""
    bus.active(cadre)
    focus = []
    bus.attend(lambda: focus.extend(o for o in bus.parcourt(cadre)
                                    if bus.a_l_etat(o, bus.Etat.FOCUSED)) or focus, 5)
    if not focus:
        raise Echec("nothing in the window has the focus")
    return focus[0]


def dedans(travail, args):
    import bus

    ecoute = bus.Ecoute(["object:state-changed:showing", "object:state-changed:focused"])
    appli = seance.lance_tabrelle(args[0], travail)
    try:
        tabrelle = bus.application("Tabrelle", 20)
        cadre = bus.fenetre(tabrelle, "Tabrelle", 20)
        boutons = verifie_arbre(bus, cadre)
        focus = donne_le_focus(bus, cadre)
        role_focus = focus.get_role()
        bus.pompe(0.3)
        debut = time.monotonic()
        fautes = []
        for numero, (touche, attendu) in enumerate(ETAPES, 1):
            avant = time.monotonic()
            if touche.startswith(CLAVIER):
                subprocess.run(["xdotool", "key", touche[len(CLAVIER):]], timeout=10, check=True)
            else:
                boutons[touche].do_action(0)

            def annonces():
                return [e for e in ecoute.depuis(avant)
                        if e.type == "object:state-changed:showing" and e.detail1 == 1
                        and e.role == bus.Role.NOTIFICATION]

            if attendu is ...:
                bus.pompe(0.15)
                continue
            if attendu is None:
                bus.pompe(SILENCE)
                entendu = [e.nom for e in annonces()]
                ligne = f"{numero:2} {touche}: {entendu or 'nothing'}"
                if entendu:
                    fautes.append(ligne + ", nothing expected")
            else:
                vu = bus.attend(lambda: any(dit(e.nom, attendu) for e in annonces()), DELAI, 0.01)
                entendu = [(e.nom, round(e.instant - avant, 3)) for e in annonces()]
                ligne = f"{numero:2} {touche}: {entendu}"
                if not vu:
                    fautes.append(ligne + f", expected {attendu!r} within {DELAI} s")
                bus.pompe(0.15)  # the press animation ends before the next key
            print(ligne, flush=True)
        deplace = [e for e in ecoute.depuis(debut)
                   if e.type == "object:state-changed:focused" and e.detail1 == 1]
        if deplace:
            fautes.append(f"the focus moved: {[(e.nom, str(e.role)) for e in deplace]}")
        if not bus.a_l_etat(focus, bus.Etat.FOCUSED) or focus.get_role() != role_focus:
            fautes.append("the focus holder lost the focus")
        if fautes:
            raise Echec("\n".join(fautes) + "\n-- tabrelle's output:\n" +
                        seance.journal(travail, "tabrelle"))
        print(f"{len(ETAPES)} keys, every announcement within {DELAI} s, focus kept", flush=True)
    finally:
        seance.termine(appli)


if __name__ == "__main__":
    if len(sys.argv) < 2 and "--dedans" not in sys.argv:
        print(__doc__)
        sys.exit(1)
    seance.principal(dedans, ["xdotool"])
