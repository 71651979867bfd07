#!/usr/bin/python3
"""Width tables and web fonts from the installed font files.

Writes a C++ source of constexpr tables (advances in font units, kerning pairs by script) for
platform/mesure_table.h, and, with --polices, woff2 subsets of the faces the page draws with
and a stylesheet declaring them. Run at build time with Debian's python3-fonttools.
"""

import argparse
import os
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Every character the calculator draws: its sequences, results, captions and help, and the
# French letters a caption or a hint may hold.
CARACTERES = (
    "".join(chr(c) for c in range(0x20, 0x7F))
    + "\u00a0àâäçéèêëîïôöùûüÿœæÀÂÄÇÉÈÊËÎÏÔÖÙÛÜŸŒÆ«»’…"
    + "²³×÷¨¯°±µ–—≈√↵π←⇐⇒"
)

# The faces the measure knows: family, bold, italic, Debian's file for it. The file fontconfig
# returns is used when it is this family and style (it is what Qt draws with).
FACES = [
    ("Liberation Sans", False, False, "truetype/liberation/LiberationSans-Regular.ttf"),
    ("Liberation Sans", True, False, "truetype/liberation/LiberationSans-Bold.ttf"),
    ("Liberation Sans", False, True, "truetype/liberation/LiberationSans-Italic.ttf"),
    ("Liberation Sans", True, True, "truetype/liberation/LiberationSans-BoldItalic.ttf"),
    ("Liberation Serif", False, False, "truetype/liberation/LiberationSerif-Regular.ttf"),
    ("Liberation Serif", True, False, "truetype/liberation/LiberationSerif-Bold.ttf"),
    ("Liberation Serif", False, True, "truetype/liberation/LiberationSerif-Italic.ttf"),
    ("Liberation Serif", True, True, "truetype/liberation/LiberationSerif-BoldItalic.ttf"),
    ("Comic Neue", False, False, "opentype/comic-neue/ComicNeue-Regular.otf"),
    ("Comic Neue", True, False, "opentype/comic-neue/ComicNeue-Bold.otf"),
    ("Comic Neue", False, True, "opentype/comic-neue/ComicNeue-Italic.otf"),
    ("Comic Neue", True, True, "opentype/comic-neue/ComicNeue-BoldItalic.otf"),
    ("DejaVu Sans", False, False, "truetype/dejavu/DejaVuSans.ttf"),
    ("DejaVu Sans", True, False, "truetype/dejavu/DejaVuSans-Bold.ttf"),
    # In fonts-dejavu-extra: where it is missing, Qt slants the upright faces.
    ("DejaVu Sans", False, True, "truetype/dejavu/DejaVuSans-Oblique.ttf"),
    ("DejaVu Sans", True, True, "truetype/dejavu/DejaVuSans-BoldOblique.ttf"),
]

# The faces the page draws with (the layout's fonts), shipped as web fonts.
FACES_WEB = {
    ("Liberation Sans", False, False),
    ("Liberation Sans", True, False),
    ("Liberation Serif", False, False),
    ("Liberation Serif", True, True),
    ("Comic Neue", False, False),
    ("DejaVu Sans", False, False),
    ("DejaVu Sans", True, False),
}

# The scripts a run of text can take, in the order of the generated values.
SCRIPTS = ["DFLT", "latn", "grek"]

# Features a shaper applies by default to horizontal text.
DEFAUT_GSUB = {"ccmp", "locl", "rlig", "rvrn", "calt", "clig", "liga", "rclt"}


def style_du_fichier(fichier):
    """(bold, italic) as the file itself says: fontconfig reports the style it asked for when it
    would slant or embolden another face."""
    police = TTFont(fichier, lazy=True)
    os2 = police["OS/2"]
    gras = bool(police["head"].macStyle & 1) or os2.usWeightClass >= 600
    italique = bool(police["head"].macStyle & 2) or bool(os2.fsSelection & 0x201)
    return gras, italique


def fichier_face(famille, gras, italique, chemin_debian):
    """The file fontconfig gives Qt for the face, if it is of this family and style; Debian's
    path where fontconfig is absent."""
    motif = famille + (":bold" if gras else "") + (":italic" if italique else "")
    try:
        sortie = subprocess.run(["fc-match", "-f", "%{file}\n%{family[0]}", motif],
                                check=True, capture_output=True, text=True).stdout.split("\n")
        fichier = sortie[0] if sortie[1:2] == [famille] else None
    except OSError:
        fichier = os.path.join("/usr/share/fonts", chemin_debian)
    if fichier and os.path.exists(fichier) and style_du_fichier(fichier) == (gras, italique):
        return fichier
    return None


def caracteres_de(police):
    cmap = police.getBestCmap()
    gardes = sorted((c for c in CARACTERES if ord(c) in cmap), key=ord)
    return gardes


def lookups_kern(gpos, script):
    """The kerning lookups a shaper applies to a run of the script (default language)."""
    if gpos is None:
        return []
    table = gpos.table
    enregistrements = {r.ScriptTag: r.Script for r in table.ScriptList.ScriptRecord}
    s = enregistrements.get(script) or enregistrements.get("DFLT") or enregistrements.get("latn")
    if s is None or s.DefaultLangSys is None:
        return []
    indices = set()
    for i in s.DefaultLangSys.FeatureIndex:
        f = table.FeatureList.FeatureRecord[i]
        if f.FeatureTag == "kern":
            indices.update(f.Feature.LookupListIndex)
    return sorted(indices)


def sous_tables(lookup):
    for st in lookup.SubTable:
        if lookup.LookupType == 9:
            yield st.ExtSubTable.LookupType, st.ExtSubTable
        else:
            yield lookup.LookupType, st


def avance_x(valeur):
    return getattr(valeur, "XAdvance", 0) or 0 if valeur is not None else 0


def crenage_paire(gpos, lookups, g1, g2, classes_marques):
    """The change of advance a pair of glyphs gets: the first pair subtable that takes the pair
    decides, in each lookup."""
    total = 0
    for li in lookups:
        lookup = gpos.table.LookupList.Lookup[li]
        if lookup.LookupFlag & 0x0E and (g1 in classes_marques or g2 in classes_marques):
            raise SystemExit(f"lookup {li} skips glyphs the calculator draws")
        for type_, st in sous_tables(lookup):
            if type_ != 2:
                continue
            if g1 not in st.Coverage.glyphs:
                continue
            if st.Format == 1:
                ensemble = st.PairSet[st.Coverage.glyphs.index(g1)]
                paire = next((p for p in ensemble.PairValueRecord if p.SecondGlyph == g2), None)
                if paire is None:
                    continue
                v1, v2 = paire.Value1, paire.Value2
            else:
                c1 = st.ClassDef1.classDefs.get(g1, 0)
                c2 = st.ClassDef2.classDefs.get(g2, 0)
                if c1 >= st.Class1Count or c2 >= st.Class2Count:
                    continue
                rec = st.Class1Record[c1].Class2Record[c2]
                v1, v2 = rec.Value1, rec.Value2
            if avance_x(v2):
                raise SystemExit("a pair moves its second glyph: not handled")
            total += avance_x(v1)
            break
    return total


def lookups_gsub(table, script):
    """The default substitution lookups a shaper applies to a run of the script."""
    enregistrements = {r.ScriptTag: r.Script for r in table.ScriptList.ScriptRecord}
    s = enregistrements.get(script) or enregistrements.get("DFLT") or enregistrements.get("latn")
    if s is None or s.DefaultLangSys is None:
        return set()
    indices = set()
    for i in s.DefaultLangSys.FeatureIndex:
        f = table.FeatureList.FeatureRecord[i]
        if f.FeatureTag in DEFAUT_GSUB:
            indices.update(f.Feature.LookupListIndex)
    return indices


def ligatures_de(police, caracteres, nom):
    """The ligatures of drawn characters, in the font's order, each with the scripts it is
    formed in; stops if any other default substitution would change a drawn glyph."""
    if "GSUB" not in police:
        return []
    cmap = police.getBestCmap()
    glyphes = {cmap[ord(c)]: c for c in caracteres}
    table = police["GSUB"].table
    ligatures = {}  # (characters, glyph) -> bits of the scripts, in the font's order
    for k, script in enumerate(SCRIPTS):
        for li in sorted(lookups_gsub(table, script)):
            lookup = table.LookupList.Lookup[li]
            for st in lookup.SubTable:
                type_ = lookup.LookupType
                if type_ == 7:
                    st, type_ = st.ExtSubTable, st.ExtSubTable.LookupType
                touches = set()
                if type_ in (1, 2):
                    touches = glyphes.keys() & set(st.mapping)
                elif type_ == 4:
                    for premier, liste in st.ligatures.items():
                        for lig in liste:
                            if premier in glyphes and all(c in glyphes for c in lig.Component):
                                suite = glyphes[premier] + "".join(glyphes[c] for c in lig.Component)
                                cle = (suite, lig.LigGlyph)
                                ligatures[cle] = ligatures.get(cle, 0) | (1 << k)
                if touches:
                    raise SystemExit(f"{nom}: lookup {li} substitutes {sorted(touches)}")
    return [(suite, glyphe, bits) for (suite, glyphe), bits in ligatures.items()]


def echappe(c):
    return f"0x{ord(c):04X}"


def chaine(texte):
    def un(c):
        if c in '"\\':
            return "\\" + c
        return f"\\u{ord(c):04X}" if ord(c) > 0x7E else c
    return 'u"' + "".join(un(c) for c in texte) + '"'


# Ligature glyphs get codes no text holds (noncharacters), so they take part in the tables.
PREMIER_CODE_LIGATURE = 0xFDD0


def ecrit_face(sortie, ident, famille, gras, italique, police, caracteres, ligatures):
    cmap = police.getBestCmap()
    hmtx = police["hmtx"]
    gpos = police["GPOS"] if "GPOS" in police else None
    marques = set()
    if "GDEF" in police and police["GDEF"].table.GlyphClassDef is not None:
        marques = {g for g, k in police["GDEF"].table.GlyphClassDef.classDefs.items() if k == 3}
    lookups = [lookups_kern(gpos, s) for s in SCRIPTS]
    symboles = [(c, cmap[ord(c)]) for c in caracteres]
    symboles += [(chr(PREMIER_CODE_LIGATURE + n), g) for n, (_, g, _) in enumerate(ligatures)]
    sortie.write(f"constexpr ChasseCaractere Chasses{ident}[] = {{\n")
    for c, g in symboles:
        sortie.write(f"    {{{echappe(c)}, {hmtx[g][0]}}},\n")
    sortie.write("};\n")
    paires = []
    for a, ga in symboles:
        for b, gb in symboles:
            valeurs = [crenage_paire(gpos, ls, ga, gb, marques) if gpos else 0 for ls in lookups]
            if any(valeurs):
                paires.append((a, b, valeurs))
    if paires:
        sortie.write(f"constexpr PaireCrenage Crenages{ident}[] = {{\n")
        for a, b, v in paires:
            sortie.write(f"    {{{echappe(a)}, {echappe(b)}, {{{v[0]}, {v[1]}, {v[2]}}}}},\n")
        sortie.write("};\n")
    if ligatures:
        sortie.write(f"constexpr LigatureFace Ligatures{ident}[] = {{\n")
        for n, (suite, _, bits) in enumerate(ligatures):
            code = echappe(chr(PREMIER_CODE_LIGATURE + n))
            sortie.write(f"    {{{chaine(suite)}, {code}, {bits}}},\n")
        sortie.write("};\n")
    sortie.write("\n")
    inconnue = hmtx[police.getGlyphOrder()[0]][0]
    return (f"    {{u\"{famille}\", {str(gras).lower()}, {str(italique).lower()}, "
            f"{police['head'].unitsPerEm}, {inconnue}, Chasses{ident}, "
            f"{f'Crenages{ident}' if paires else '{}'}, "
            f"{f'Ligatures{ident}' if ligatures else '{}'}}},\n")


def ecrit_tables(chemin, faces):
    with open(chemin + ".tmp", "w", encoding="utf-8") as sortie:
        sortie.write("// Generated by platform/tables/tables_polices.py from the installed fonts: "
                     "do not edit.\n")
        sortie.write('#include "platform/mesure_table.h"\n\n')
        sortie.write("namespace tabrelle {\n\nnamespace {\n\n")
        lignes = []
        for n, (famille, gras, italique, fichier) in enumerate(faces):
            police = TTFont(fichier)
            caracteres = caracteres_de(police)
            ligatures = ligatures_de(police, caracteres, fichier)
            lignes.append(
                ecrit_face(sortie, n, famille, gras, italique, police, caracteres, ligatures))
        sortie.write(f"constexpr FacePolice Faces[] = {{\n{''.join(lignes)}}};\n\n")
        sortie.write("}  // namespace\n\n")
        sortie.write("std::span<const FacePolice> FacesPolices() {\n  return Faces;\n}\n\n")
        sortie.write("}  // namespace tabrelle\n")
    os.replace(chemin + ".tmp", chemin)


def nom_web(famille, gras, italique):
    style = ("Bold" if gras else "") + ("Italic" if italique else "")
    return famille.replace(" ", "") + "-" + (style or "Regular") + ".woff2"


def ecrit_polices(dossier, faces):
    os.makedirs(dossier, exist_ok=True)
    regles = []
    for famille, gras, italique, fichier in faces:
        if (famille, gras, italique) not in FACES_WEB:
            continue
        police = TTFont(fichier)
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["kern", "ccmp", "locl", "mark", "mkmk"]
        options.hinting = False
        options.desubroutinize = True
        options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]  # keep the licence
        options.notdef_outline = True
        options.drop_tables += ["FFTM"]
        cible = subset.Subsetter(options)
        cible.populate(unicodes=[ord(c) for c in caracteres_de(police)])
        cible.subset(police)
        nom = nom_web(famille, gras, italique)
        subset.save_font(police, os.path.join(dossier, nom + ".tmp"), options)
        os.replace(os.path.join(dossier, nom + ".tmp"), os.path.join(dossier, nom))
        regles.append(
            f"@font-face {{\n  font-family: \"{famille}\";\n  src: url(\"{nom}\") format(\"woff2\");\n"
            f"  font-weight: {700 if gras else 400};\n  font-style: {'italic' if italique else 'normal'};\n"
            f"  font-display: block;\n}}\n")
    with open(os.path.join(dossier, "polices.css"), "w", encoding="utf-8") as css:
        css.write("/* Generated by platform/tables/tables_polices.py: the subset web fonts. */\n")
        css.write("".join(regles))


def main():
    arguments = argparse.ArgumentParser(description=__doc__)
    arguments.add_argument("--tables", help="C++ source of the width tables to write")
    arguments.add_argument("--polices", help="folder for the woff2 fonts and polices.css")
    options = arguments.parse_args()
    faces = []
    for famille, gras, italique, chemin in FACES:
        fichier = fichier_face(famille, gras, italique, chemin)
        if fichier is None:
            print(f"tables_polices: no file for {famille} {gras} {italique}", file=sys.stderr)
            continue
        faces.append((famille, gras, italique, fichier))
    if not faces:
        raise SystemExit("tables_polices: none of the fonts is installed")
    if options.tables:
        ecrit_tables(options.tables, faces)
    if options.polices:
        ecrit_polices(options.polices, faces)


if __name__ == "__main__":
    main()
