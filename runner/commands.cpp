/*
 * Replays a script on a session, one command a line. Each line goes from ExecuteScript to
 * AnalyseLigne, which checks it against the Formes table and yields an action, a request for
 * output or nothing. ExecuteCommande then hands the action to the session or formats the JSON
 * line. SeanceScript carries the state from line to line: the session, and the announcements of
 * its last action, which a later `session` command prints. The first failure stops the replay, but
 * the commands before it have already acted and printed.
 */
#include "runner/commands.h"

#include <charconv>
#include <ostream>
#include <vector>

#include "platform/conversions.h"
#include "runner/dump.h"

namespace tabrelle {

namespace {

// The runner's blanks: vertical tab and form feed are not among them.
bool EstBlanc(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view SansBlancs(std::string_view s) {
  while (!s.empty() && EstBlanc(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && EstBlanc(s.back()))
    s.remove_suffix(1);
  return s;
}

// The words are views into `s` and live no longer than its bytes. A run of blanks separates like a
// single one, and a blank text gives an empty vector, so AnalyseLigne rules that out before it
// calls front().
std::vector<std::string_view> Mots(std::string_view s) {
  std::vector<std::string_view> mots;
  while (!s.empty()) {
    while (!s.empty() && EstBlanc(s.front()))
      s.remove_prefix(1);
    std::size_t n = 0;
    while (n < s.size() && !EstBlanc(s[n]))
      ++n;
    if (n > 0) mots.push_back(s.substr(0, n));
    s.remove_prefix(n);
  }
  return mots;
}

// A plain decimal number within [min, max]; no sign, no blanks.
bool LitEntier(std::string_view mot, int min, int max, int& valeur, std::string& raison,
               std::string_view quoi) {
  long long v = 0;
  const char* fin = mot.data() + mot.size();
  auto [p, ec] = std::from_chars(mot.data(), fin, v);
  // from_chars accepts a minus, so signs are refused by hand, "-0" included. In "12x" it stops at
  // the x, short of `fin`, and the word is no number. A number too long for long long is still
  // read to its last digit, and so falls to the range message below.
  if (mot.empty() || mot.front() == '-' || mot.front() == '+' ||
      ec == std::errc::invalid_argument || p != fin) {
    raison = std::string(quoi) + " is not a number";
    return false;
  }
  // `ec` has to be tested as well as the bounds: on overflow from_chars leaves `v` at 0, which
  // would pass for a valid value.
  if (ec == std::errc::result_out_of_range || v < min || v > max) {
    raison =
        std::string(quoi) + " out of range " + std::to_string(min) + " to " + std::to_string(max);
    return false;
  }
  valeur = static_cast<int>(v);
  return true;
}

// A whole UTF-8 character that shows as itself: not a control, nor an invisible mark that
// would hide or reorder what follows (zero widths, bidirectional controls, the byte order mark,
// the line separators).
bool Imprimable(char32_t u) {
  if (u < 0x80) return u >= 0x20 && u != 0x7F;
  return !(u < 0xA0 || (u >= 0x200B && u <= 0x200F) || (u >= 0x2028 && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069) || u == 0xFEFF);
}

// A row of the command table. `max1` and `max2` are the highest values of the first and second
// argument, the lowest being 0; they count only when `arguments` reaches them. A row without an
// action needs a `sortie`, or its command would do nothing.
struct Forme {
  std::string_view nom;
  int arguments;  // -1: the rest of the line, as it is
  int max1, max2;
  // The action of the command's arguments; none for a command that prints.
  ActionSession (*action)(int a, int b, std::string_view reste);
  Commande::Sortie sortie = Commande::Sortie::Rien;
};

// The keys of a script are named by their code: a release finds the press of the same code.
AppuiTouche Appui(int code, int shift) {
  // `shift` stays out of the name: `press 65 1` and `release 65 0` both carry "65".
  return {std::to_string(code), CodeTouche{code, shift}};
}
LacherTouche Lacher(int code, int shift) {
  return {std::to_string(code), CodeTouche{code, shift}};
}

// Names are compared as whole words, so `key` does not catch `keyup`, whatever the order of the
// rows. The lambdas capture nothing, which lets them become the plain function pointers of Forme.
constexpr Forme Formes[] = {
    {"key", 1, NombreTouches - 1, 0,
     [](int a, int, std::string_view) -> ActionSession { return Evenement(ClicTouche{a}); }},
    {"keyup", 2, 65535, 7,
     [](int a, int b, std::string_view) -> ActionSession {
       return Evenement(RelacheClavier{a, b});
     }},
    {"label", 1, 2, 0,
     [](int a, int, std::string_view) -> ActionSession { return Evenement(ClicLabel1{a}); }},
    {"picture", 1, 1, 0,
     [](int a, int, std::string_view) -> ActionSession { return Evenement(ClicPicture1{a}); }},
    {"aide", 0, 0, 0,
     [](int, int, std::string_view) -> ActionSession { return Evenement(ClicAide{}); }},
    {"dump", 0, 0, 0, nullptr, Commande::Sortie::Dump},
    {"press", 2, 65535, 7,
     [](int a, int b, std::string_view) -> ActionSession { return Appui(a, b); }},
    {"release", 2, 65535, 7,
     [](int a, int b, std::string_view) -> ActionSession { return Lacher(a, b); }},
    {"paste", -1, 0, 0,
     [](int, int, std::string_view reste) -> ActionSession {
       Texte texte;
       DepuisUtf8(reste, texte);  // the line was checked whole
       return CollageTexte{std::move(texte)};
     }},
    {"session", 0, 0, 0, nullptr, Commande::Sortie::Session},
    {"exact", 0, 0, 0, nullptr, Commande::Sortie::Exacte},
};

}  // namespace

// A blank line or a comment succeeds with an empty `commande`. `raison` is written only on
// failure, and `commande` keeps its former content when the line is not UTF-8.
bool AnalyseLigne(std::string_view ligne, Commande& commande, std::string& raison) {
  Texte texte;
  // The conversion serves only as a check. It comes first, so a bad byte is an error even in a
  // comment, and the `paste` row can ignore the result of its own conversion.
  if (!DepuisUtf8(ligne, texte)) {
    raison = "not valid UTF-8";
    return false;
  }
  ligne = SansBlancs(ligne);
  commande = {};
  // A # opens a comment only at the start: `key 3 # x` counts three arguments and is refused.
  if (ligne.empty() || ligne.front() == '#') return true;
  const auto mots = Mots(ligne);
  for (const Forme& f : Formes) {
    if (mots.front() != f.nom) continue;
    // `paste` alone is 5 characters long, so the cut at 6 is brought back to 5 and the text is
    // empty. Only one blank is skipped: further ones before the text belong to it.
    if (f.arguments < 0) {
      // The rest of the line after one blank, its outer blanks already gone.
      const std::string_view reste = ligne.substr(std::min(ligne.size(), f.nom.size() + 1));
      commande.action = f.action(0, 0, reste);
      return true;
    }
    if (static_cast<int>(mots.size()) - 1 != f.arguments) {
      raison = std::string(f.nom) + " takes " + std::to_string(f.arguments) + " argument" +
               (f.arguments == 1 ? "" : "s");
      return false;
    }
    int a = 0, b = 0;
    if (f.arguments >= 1 && !LitEntier(mots[1], 0, f.max1, a, raison, "argument")) return false;
    if (f.arguments >= 2 && !LitEntier(mots[2], 0, f.max2, b, raison, "modifiers")) return false;
    if (f.action) commande.action = f.action(a, b, {});
    commande.sortie = f.sortie;
    return true;
  }
  raison = "unknown command";
  return false;
}

// `sortie` is left untouched by a command that prints nothing, so the caller must empty it first.
// The announcements change only with an action: printing commands leave them for the next
// `session`.
void ExecuteCommande(SeanceScript& seance, const Commande& commande, std::string& sortie) {
  if (commande.action) {
    Rendu rendu = seance.session.Traite(*commande.action);
    // Ctrl+V pastes what the session last copied: a script has no other clipboard.
    if (rendu.collage && seance.session.PressePapiers())
      rendu = seance.session.Traite(CollageTexte{*seance.session.PressePapiers()});
    // After a paste, `rendu` is the paste's own, so its announcements replace those of the
    // keystroke that asked for it.
    seance.annonces = std::move(rendu.annonces);
  }
  switch (commande.sortie) {
    case Commande::Sortie::Rien:
      return;
    case Commande::Sortie::Dump:
      sortie = EtatJson(seance.session.Calcul());
      break;
    case Commande::Sortie::Session:
      sortie = SessionJson(seance.session, seance.annonces);
      break;
    case Commande::Sortie::Exacte:
      sortie = ExacteJson(seance.session.Exacte());
      break;
  }
  sortie += '\n';
}

void ExecuteCommande(SeanceScript& seance, const Commande& commande, std::ostream& sortie) {
  std::string ligne;
  ExecuteCommande(seance, commande, ligne);
  sortie << ligne;
}

// The limit counts characters of the input, not of the quote: U+200B counts once though it is
// written \xE2\x80\x8B.
std::string CiteLigne(std::string_view ligne) {
  constexpr std::size_t Max = 80;
  ligne = SansBlancs(ligne);
  std::string cite;
  std::size_t caracteres = 0;
  // The byte must be unsigned, or one above 0x7F could give a negative index into Hex.
  const auto echappe = [&](unsigned char octet) {
    constexpr char Hex[] = "0123456789ABCDEF";
    cite += "\\x";
    cite += Hex[octet >> 4];
    cite += Hex[octet & 15];
  };
  while (!ligne.empty() && caracteres < Max) {
    ++caracteres;
    char32_t point = 0;
    const std::size_t n = DecodeUtf8(ligne, 0, point);
    // No valid character starts here: a single byte is escaped and decoding resumes at the next,
    // so one bad byte does not swallow the good text after it.
    if (n == 0) {
      echappe(static_cast<unsigned char>(ligne.front()));
      ligne.remove_prefix(1);
      continue;
    }
    const std::string_view caractere = ligne.substr(0, n);
    ligne.remove_prefix(n);
    if (Imprimable(point)) {
      cite.append(caractere);
    } else {
      for (unsigned char octet : caractere)
        echappe(octet);
    }
  }
  // Something is left only when the limit stopped the loop; a line of exactly 80 characters gets
  // no dots.
  if (!ligne.empty()) cite += "...";
  return cite;
}

int ExecuteScript(SeanceScript& seance, Source& entree, Destination& sortie, Destination& erreurs) {
  LecteurLignes lecteur(entree);
  std::string ligne, dump;
  // Blank lines and comments are counted too, so that the number in an error matches the script's
  // line.
  for (long numero = 1;; ++numero) {
    const auto lu = lecteur.Suivante(ligne);
    if (lu == LecteurLignes::Resultat::Fin) return 0;
    // A read that fails (standard input closed, a folder, an I/O error) is not the end.
    if (lu == LecteurLignes::Resultat::Erreur) {
      erreurs.Ecrit("line " + std::to_string(numero) + ": cannot read the input\n");
      return 2;
    }
    Commande commande;
    std::string raison;
    if (!AnalyseLigne(ligne, commande, raison)) {
      erreurs.Ecrit("line " + std::to_string(numero) + ": " + raison + ": " + CiteLigne(ligne) +
                    "\n");
      return 2;
    }
    // Without this, a command that prints nothing would write the previous dump again.
    dump.clear();
    ExecuteCommande(seance, commande, dump);
    if (!dump.empty() && !sortie.Ecrit(dump)) {
      const std::string_view pourquoi = sortie.Pourquoi();
      erreurs.Ecrit("line " + std::to_string(numero) + ": cannot write the output" +
                    (pourquoi.empty() ? "" : ": " + std::string(pourquoi)) + "\n");
      return 2;
    }
  }
}

int ExecuteScript(SeanceScript& seance, std::istream& entree, std::ostream& sortie,
                  std::ostream& erreurs) {
  SourceFlux source(entree);
  DestinationFlux destination(sortie), messages(erreurs);
  return ExecuteScript(seance, source, destination, messages);
}

}  // namespace tabrelle
