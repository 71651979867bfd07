// The state of one calculation: the sequence, the number being typed, the memory and the
// answer, the levels of the evaluation and where the calculation started.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/toolkit.h"

namespace tabrelle {

inline constexpr int NiveauMax = 15;
inline constexpr int NombreNiveaux = NiveauMax + 1;
// Positions are kept within 16 bits: a key that would make the sequence longer is refused.
inline constexpr std::size_t LongueurMaxSequence = 32767;

using ParNiveau = std::array<double, NombreNiveaux>;
using PositionsParNiveau = std::array<int, NombreNiveaux>;

// The seven prefix functions, in the order the evaluation applies them.
namespace fonction {
enum Index : int { Racine, Cosinus, Sinus, Tangente, Acos, Asin, Atan, Nombre };
// Cosine, sine, tangent and their inverses: all but the square root.
constexpr bool Trigonometrique(int f) {
  return f != Racine;
}
}  // namespace fonction

// A function waiting at a level for its argument to end.
struct FonctionEnAttente {
  int Position = 0;    // 1-based position of its token; 0 when none waits
  double Facteur = 0;  // the number typed before it, which multiplies its result
  bool operator==(const FonctionEnAttente&) const = default;
};
using FonctionsEnAttente = std::array<FonctionEnAttente, fonction::Nombre>;

struct EtatCalcul {
  Texte Sequence;
  int DebutAffichage = 0;
  double Valeur = 0;
  Texte ChaineDecimale, ChaineMantisse, ChaineExposant;
  double Memoire = 0;
  Texte MemoireDecimale = u"0", MemoireMantisse = u"0", MemoireExposant;
  double Reponse = 0;
  double Pi = 0;
  Texte SaisieNombre;
  bool SaisieEnCours = false;
  bool ExposantAttendu = false;
  bool SaisieExposant = false;
  double MantisseSaisie = 0;
  bool Erreur = false;
  bool ModeConstant = false;
  double Constante = 0;
  int Niveau = 0;

  // Per level: the waiting operator ('\0' none, '+', '-', '*', '/'), the sum of the finished
  // terms, the term being built and the functions waiting, EnAttente[level][fonction::...].
  std::array<char, NombreNiveaux> OperateurNiveau{};
  ParNiveau SommeNiveau{};
  ParNiveau ProduitNiveau{};
  std::array<FonctionsEnAttente, NombreNiveaux> EnAttente{};

  // The memory (with its texts and indicator) and the answer as they stood when the present
  // calculation was started. Every evaluation starts from them, so that a sequence evaluated
  // again after each key applies its M+ and reads its Ans only once.
  struct Depart {
    double Memoire = 0;
    Texte MemoireDecimale = u"0", MemoireMantisse = u"0", MemoireExposant;
    bool IndicateurMemoire = false;
    double Reponse = 0;
    bool operator==(const Depart&) const = default;

    template <typename F>
    static void Champs(F&& f) {
      f("Memoire", &Depart::Memoire);
      f("MemoireDecimale", &Depart::MemoireDecimale);
      f("MemoireMantisse", &Depart::MemoireMantisse);
      f("MemoireExposant", &Depart::MemoireExposant);
      f("IndicateurMemoire", &Depart::IndicateurMemoire);
      f("Reponse", &Depart::Reponse);
    }
  } Depart;

  // How many times a start has been noted (NoteDepart): what follows the calculation from
  // outside, the exact value, learns from it when a new calculation starts.
  std::uint64_t DepartsNotes = 0;

  // Length of the constant prefix as it was formed, its operand and operator included; the
  // step after "=" brings a constant sequence back to it.
  std::size_t LongueurPrefixe = 0;

  // The values of the calculation a state dump shows, in its order, as f(name, &member).
  template <typename F>
  static void Champs(F&& f) {
    f("Sequence", &EtatCalcul::Sequence);
    f("DebutAffichage", &EtatCalcul::DebutAffichage);
    f("Valeur", &EtatCalcul::Valeur);
    f("ChaineDecimale", &EtatCalcul::ChaineDecimale);
    f("ChaineMantisse", &EtatCalcul::ChaineMantisse);
    f("ChaineExposant", &EtatCalcul::ChaineExposant);
    f("Memoire", &EtatCalcul::Memoire);
    f("MemoireDecimale", &EtatCalcul::MemoireDecimale);
    f("MemoireMantisse", &EtatCalcul::MemoireMantisse);
    f("MemoireExposant", &EtatCalcul::MemoireExposant);
    f("Reponse", &EtatCalcul::Reponse);
    f("Pi", &EtatCalcul::Pi);
    f("SaisieNombre", &EtatCalcul::SaisieNombre);
    f("SaisieEnCours", &EtatCalcul::SaisieEnCours);
    f("ExposantAttendu", &EtatCalcul::ExposantAttendu);
    f("SaisieExposant", &EtatCalcul::SaisieExposant);
    f("MantisseSaisie", &EtatCalcul::MantisseSaisie);
    f("Erreur", &EtatCalcul::Erreur);
    f("ModeConstant", &EtatCalcul::ModeConstant);
    f("Constante", &EtatCalcul::Constante);
    f("Niveau", &EtatCalcul::Niveau);
  }

  // What carries from one key to the next besides: the prefix length and, through
  // Depart::Champs, the start. The per-level scratch is rebuilt by every evaluation.
  template <typename F>
  static void ChampsDeSuite(F&& f) {
    f("LongueurPrefixe", &EtatCalcul::LongueurPrefixe);
  }
};

}  // namespace tabrelle
