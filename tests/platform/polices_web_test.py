#!/usr/bin/python3
"""The web fonts: each woff2 holds every character its face has of the calculator's, with the
face's own advances and kerning, and together they stay small."""

import os
import sys

from fontTools.ttLib import TTFont

sys.path.insert(0, sys.argv[1])  # the generator's folder
import tables_polices as tp  # noqa: E402

dossier = sys.argv[2]
erreurs = []
total = 0
vues = 0
for famille, gras, italique, chemin in tp.FACES:
    if (famille, gras, italique) not in tp.FACES_WEB:
        continue
    source = tp.fichier_face(famille, gras, italique, chemin)
    nom = os.path.join(dossier, tp.nom_web(famille, gras, italique))
    if source is None or not os.path.exists(nom):
        erreurs.append(f"{nom}: missing")
        continue
    vues += 1
    total += os.path.getsize(nom)
    origine, web = TTFont(source), TTFont(nom)
    if web.flavor != "woff2":
        erreurs.append(f"{nom}: not woff2")
    if web["head"].unitsPerEm != origine["head"].unitsPerEm:
        erreurs.append(f"{nom}: units per em changed")
    co, cw = origine.getBestCmap(), web.getBestCmap()
    for c in tp.caracteres_de(origine):
        if ord(c) not in cw:
            erreurs.append(f"{nom}: lacks {c!r}")
        elif web["hmtx"][cw[ord(c)]][0] != origine["hmtx"][co[ord(c)]][0]:
            erreurs.append(f"{nom}: advance of {c!r} changed")
    # The kerning a browser applies is the one the tables hold.
    ko = tp.lookups_kern(origine["GPOS"] if "GPOS" in origine else None, "latn")
    kw = tp.lookups_kern(web["GPOS"] if "GPOS" in web else None, "latn")
    for a in "AVT1Ly":
        for b in "AVTaoy.,":
            if ord(a) not in co or ord(b) not in co:
                continue
            vo = tp.crenage_paire(origine["GPOS"], ko, co[ord(a)], co[ord(b)], set()) if ko else 0
            vw = tp.crenage_paire(web["GPOS"], kw, cw[ord(a)], cw[ord(b)], set()) if kw else 0
            if vo != vw:
                erreurs.append(f"{nom}: kerning of {a}{b} {vw} instead of {vo}")

print(f"{vues} web fonts, {total} bytes")
if vues != len(tp.FACES_WEB):
    erreurs.append(f"{vues} fonts instead of {len(tp.FACES_WEB)}")
if total > 150 * 1024:
    erreurs.append(f"{total} bytes: more than 150 KiB")
for e in erreurs:
    print(e)
sys.exit(1 if erreurs else 0)
