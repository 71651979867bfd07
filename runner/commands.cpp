#include "runner/commands.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <vector>

#include "platform/conversions.h"
#include "runner/dump.h"

namespace tabrelle {

namespace {

bool EstBlanc(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view SansBlancs(std::string_view s) {
  while (!s.empty() && EstBlanc(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && EstBlanc(s.back()))
    s.remove_suffix(1);
  return s;
}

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
  if (mot.empty() || mot.front() == '-' || mot.front() == '+' ||
      ec == std::errc::invalid_argument || p != fin) {
    raison = std::string(quoi) + " is not a number";
    return false;
  }
  if (ec == std::errc::result_out_of_range || v < min || v > max) {
    raison =
        std::string(quoi) + " out of range " + std::to_string(min) + " to " + std::to_string(max);
    return false;
  }
  valeur = static_cast<int>(v);
  return true;
}

struct Forme {
  std::string_view nom;
  int arguments;
  int max1, max2;
  // The event of the command's arguments; none for dump.
  Evenement (*evenement)(int a, int b);
};

constexpr Forme Formes[] = {
    {"key", 1, NombreTouches - 1, 0, [](int a, int) -> Evenement { return ClicTouche{a}; }},
    {"keyup", 2, 65535, 7,
     [](int a, int b) -> Evenement {
       return RelacheClavier{a, b};
     }},
    {"label", 1, 2, 0, [](int a, int) -> Evenement { return ClicLabel1{a}; }},
    {"picture", 1, 1, 0, [](int a, int) -> Evenement { return ClicPicture1{a}; }},
    {"aide", 0, 0, 0, [](int, int) -> Evenement { return ClicAide{}; }},
    {"dump", 0, 0, 0, nullptr},
};

}  // namespace

bool AnalyseLigne(std::string_view ligne, Commande& commande, std::string& raison) {
  Texte texte;
  if (!DepuisUtf8(ligne, texte)) {
    raison = "not valid UTF-8";
    return false;
  }
  ligne = SansBlancs(ligne);
  commande = {};
  if (ligne.empty() || ligne.front() == '#') return true;
  const auto mots = Mots(ligne);
  for (const Forme& f : Formes) {
    if (mots.front() != f.nom) continue;
    if (static_cast<int>(mots.size()) - 1 != f.arguments) {
      raison = std::string(f.nom) + " takes " + std::to_string(f.arguments) + " argument" +
               (f.arguments == 1 ? "" : "s");
      return false;
    }
    int a = 0, b = 0;
    if (f.arguments >= 1 && !LitEntier(mots[1], 0, f.max1, a, raison, "argument")) return false;
    if (f.arguments >= 2 && !LitEntier(mots[2], 0, f.max2, b, raison, "modifiers")) return false;
    if (f.evenement)
      commande.evenement = f.evenement(a, b);
    else
      commande.dump = true;
    return true;
  }
  raison = "unknown command";
  return false;
}

void ExecuteCommande(Calculatrice& calc, const Commande& commande, std::ostream& dump) {
  if (commande.evenement) Traite(calc, *commande.evenement);
  if (commande.dump) dump << EtatJson(calc) << '\n';
}

int ExecuteScript(Calculatrice& calc, std::istream& entree, std::ostream& sortie,
                  std::ostream& erreurs) {
  std::string ligne;
  long numero = 1;
  for (; std::getline(entree, ligne); ++numero) {
    Commande commande;
    std::string raison;
    if (!AnalyseLigne(ligne, commande, raison)) {
      sortie.flush();
      erreurs << "line " << numero << ": " << raison << ": " << SansBlancs(ligne) << '\n';
      return 2;
    }
    ExecuteCommande(calc, commande, sortie);
  }
  sortie.flush();
  // A read that fails (a folder given as FILE, an I/O error) is not the end of the script.
  if (entree.bad()) {
    erreurs << "line " << numero << ": cannot read the input\n";
    return 2;
  }
  return 0;
}

}  // namespace tabrelle
