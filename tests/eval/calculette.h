// A calculator for the evaluator's tests: a fixed-width measurer, loaded as the window loads,
// and keys written as the characters of their captions.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/calculatrice.h"
#include "platform/conversions.h"
#include "tests/support/mesure_fixe.h"

namespace tabrelle::test {

// The key of `k` in the shared alphabet (tests/support/alphabet_touches.h); a character with
// no key fails the test.
int Touche(char16_t k);

class Calculette : public CalculatriceChargee {
 public:
  void Touches(const std::u16string& touches) {
    for (char16_t k : touches)
      c.Touche_Click(Touche(k));
  }
  void Evalue(const std::u16string& sequence) {
    c.Sequence = sequence;
    c.ExécuteEtAffiche();
  }
  void Scientifique() { c.Label1_Click(0); }
};

inline std::string Utf8(const std::u16string& t) {
  return VersUtf8(t);
}

// Colours of the result panel.
inline constexpr std::uint32_t Bleu = 0xFF0000;
inline constexpr std::uint32_t RougeSombre = 0x80;
inline constexpr std::uint32_t BleuSombre = 0x400000;

enum class Par { Touches, Sequence };

// One row: keys pressed (or a sequence evaluated) on a fresh calculator, and the state the
// last evaluation leaves.
struct Cas {
  const char* nom;
  Par par;
  std::u16string entree;
  double valeur;
  double reponse;
  std::uint32_t couleur;
  const char16_t* erreur = nullptr;  // the message shown, or no error
  int niveau = 0;
  double memoire = 0;
  double ecart = 0;                    // 0: equal to within a few units in the last place
  const char16_t* sequence = nullptr;  // the sequence the keys build, when it matters
};

inline void PrintTo(const Cas& cas, std::ostream* os) {
  *os << cas.nom << " [" << Utf8(cas.entree) << "]";
}

inline void ExpectProche(double attendu, double obtenu, double ecart, const char* quoi) {
  if (ecart == 0) {
    EXPECT_DOUBLE_EQ(attendu, obtenu) << quoi;
  } else {
    EXPECT_NEAR(attendu, obtenu, ecart) << quoi;
  }
}

inline void Joue(Calculette& calc, const Cas& cas) {
  if (cas.par == Par::Touches)
    calc.Touches(cas.entree);
  else
    calc.Evalue(cas.entree);
}

inline void Verifie(const Calculatrice& c, const Cas& cas) {
  ExpectProche(cas.valeur, c.Valeur, cas.ecart, "Valeur");
  ExpectProche(cas.reponse, c.Reponse, cas.ecart, "Reponse");
  ExpectProche(cas.memoire, c.Memoire, cas.ecart, "Memoire");
  EXPECT_EQ(c.LblEcran[0].ForeColor, cas.couleur) << "colour";
  for (const Etiquette& e : c.LblEcran)
    EXPECT_EQ(e.ForeColor, c.LblEcran[0].ForeColor) << "all result labels take one colour";
  EXPECT_EQ(c.Niveau, cas.niveau) << "Niveau";
  EXPECT_EQ(c.Erreur, cas.erreur != nullptr) << "Erreur";
  if (cas.erreur) {
    EXPECT_EQ(Utf8(c.ChaineDecimale), Utf8(cas.erreur));
    EXPECT_EQ(Utf8(c.ChaineMantisse), Utf8(cas.erreur));
  }
  if (cas.sequence) {
    EXPECT_EQ(Utf8(c.Sequence), Utf8(cas.sequence));
  }
}

}  // namespace tabrelle::test
