// Why a key is refused and which message is shown, as the hints beside the window word them.
#include "ui/indices.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "platform/conversions.h"
#include "tests/core/banc.h"
#include "ui/collage.h"

namespace tabrelle::test {
namespace {

struct CasRefus {
  const char* touches;  // the last key is the one refused
  RaisonRefus raison;
};

void PrintTo(const CasRefus& cas, std::ostream* os) {
  *os << cas.touches;
}

class RaisonDuRefus : public ::testing::TestWithParam<CasRefus> {};

TEST_P(RaisonDuRefus, TheLastKeyIsRefusedForItsReasonAndHinted) {
  const CasRefus& cas = GetParam();
  Banc b;
  b.Tape(cas.touches);
  EXPECT_EQ(b.c.Refus, cas.raison) << "got reason " << static_cast<int>(b.c.Refus);
  EXPECT_TRUE(b.c.LblAutorise.Visible);
  EXPECT_EQ(IndiceCourant(b.c), IndiceRefus(cas.raison));
  EXPECT_FALSE(IndiceCourant(b.c).empty());
}

using enum RaisonRefus;

INSTANTIATE_TEST_SUITE_P(
    Touches, RaisonDuRefus,
    ::testing::Values(
        CasRefus{"=", SequenceVide}, CasRefus{"×", SequenceVide}, CasRefus{"²", SequenceVide},
        CasRefus{"←", RienACorriger}, CasRefus{"2××(", ModeConstant},
        CasRefus{"2××3,", ModeConstant}, CasRefus{"2××–", ModeConstant},
        CasRefus{"2××←", CorrectionConstante}, CasRefus{"2××", ConstanteFormee},
        CasRefus{"5+3××", ConstanteImpossible}, CasRefus{"2Xc", ExposantEnCours},
        CasRefus{"2X)", ExposantEnCours}, CasRefus{"2X=", ExposantEnCours},
        CasRefus{"2X–+", ExposantEnCours}, CasRefus{"2X––", ExposantEnCours},
        CasRefus{"2X5r", ExposantEnCours}, CasRefus{"2X123", ExposantComplet},
        CasRefus{"2X5X", ExposantEnTrop}, CasRefus{"X", ExposantSansMantisse},
        CasRefus{"0X", ExposantSansMantisse}, CasRefus{"00", DeuxZeros},
        CasRefus{"1,5,", VirguleEnTrop}, CasRefus{",", VirguleSansNombre},
        CasRefus{"2+,", VirguleSansNombre}, CasRefus{"2X5,", VirguleExposant},
        CasRefus{"(2)3", ChiffreApresValeur}, CasRefus{"p5", ChiffreApresValeur},
        CasRefus{"(2)p", ChiffreApresValeur}, CasRefus{"(2)c", FonctionApresValeur},
        CasRefus{"Öc", FonctionEnAttente}, CasRefus{"Ö+", FonctionSansArgument},
        CasRefus{"Ö–", FonctionSansArgument}, CasRefus{"Ö=", FonctionSansArgument},
        CasRefus{"(c)", FonctionSansArgument}, CasRefus{"2+cm", FonctionSansArgument},
        CasRefus{"2+²", PuissanceSansValeur}, CasRefus{"2×–", NegatifApresProduit},
        CasRefus{"2/–", NegatifApresProduit}, CasRefus{"2+×", OperateurApresOperateur},
        CasRefus{"2––", OperateurApresOperateur}, CasRefus{"(×", OperateurApresOuvrante},
        CasRefus{"((((((((((((((((", ParenthesesMaximum}, CasRefus{"2(", OuvranteApresValeur},
        CasRefus{")", FermanteSansOuvrante}, CasRefus{"(2+)", FermanteIncomplete},
        CasRefus{"(2=", ParenthesesOuvertes}, CasRefus{"2+=", CalculIncomplet},
        CasRefus{"2,=", CalculIncomplet}, CasRefus{"2+3×m", MemoireRefusee},
        CasRefus{"2,m", MemoireRefusee}, CasRefus{"2r", RappelApresValeur},
        CasRefus{"2+3==", CalculTermine}, CasRefus{"2+3=²", CalculTermine}));

TEST(RaisonDuRefus, TheLengthLimitIsItsOwnReason) {
  Banc b;
  // 1+1+...+1, as long as a sequence may be.
  for (std::size_t i = 0; i < LongueurMaxSequence; ++i)
    b.c.Sequence += i % 2 ? u'+' : u'1';
  ASSERT_EQ(b.c.Sequence.back(), u'1');
  b.c.ExécuteEtAffiche();
  for (const char* touche : {"+", "="}) {
    SCOPED_TRACE(touche);
    b.Tape(touche);
    EXPECT_EQ(b.c.Refus, LongueurMaximale);
    // No key goes in any more, ENT no more than the others.
    EXPECT_EQ(VersUtf8(Texte(IndiceCourant(b.c))).find("ENT"), std::string::npos);
  }
}

// ENT twice: the second finds the calculation over, and the hint says where its result went.
TEST(RaisonDuRefus, AKeyAfterAFinishedCalculationSaysWhereTheResultIs) {
  Banc b;
  b.Tape("=");
  EXPECT_EQ(b.c.Refus, SequenceVide);
  b.Tape("2+3==");
  EXPECT_EQ(b.c.Refus, CalculTermine);
  EXPECT_NE(VersUtf8(Texte(IndiceCourant(b.c))).find("dans Ans"), std::string::npos);
  // In constant mode ENT on the bare prefix keeps its own reason.
  b.Tape("#5××3==");
  EXPECT_EQ(b.c.Refus, CalculIncomplet);
}

// The hint goes at the next accepted key, and a key under the lock hints the message again.
TEST(RaisonDuRefus, TheNextAcceptedKeyClearsTheReason) {
  Banc b;
  b.Tape("2×–");
  EXPECT_EQ(IndiceCourant(b.c), u"Nombre négatif : ouvrez une parenthèse, 5×(–3)");
  b.Tape("3=");
  EXPECT_EQ(b.c.Refus, Aucune);
  EXPECT_TRUE(IndiceCourant(b.c).empty());
  EXPECT_EQ(b.c.Valeur, 6);
}

TEST(RaisonDuRefus, AKeyUnderTheLockRepeatsTheMessagesHint) {
  Banc b;
  b.Tape("5/0=");
  const auto indice = IndiceCourant(b.c);
  EXPECT_EQ(indice, u"Division par zéro : ← pour corriger, AC pour tout effacer");
  b.Tape("7");
  EXPECT_EQ(b.c.Refus, ClavierVerrouille);
  EXPECT_EQ(IndiceCourant(b.c), indice);
  b.Tape("←");
  EXPECT_EQ(b.c.Refus, Aucune);
  EXPECT_TRUE(IndiceCourant(b.c).empty()) << VersUtf8(Texte(IndiceCourant(b.c)));
}

struct CasReponse {
  const char* touches;
  RaisonRefus raison;
  const char* sequence;
};

// The A shortcut is no key of the keypad: it leaves the red dash alone, yet says why.
TEST(RaisonDuRefus, TheAnswerShortcutSaysWhyItAddsNothing) {
  const CasReponse cas[] = {
      {"2", RappelApresValeur, "2"},       {"2+", Aucune, "2+A"}, {"2=m", RappelApresValeur, "2=m"},
      {"2X", ExposantEnCours, "2X"},       {"5/0=", Aucune, "A"}, {"2××", ModeConstant, "K×  2×"},
      {"5/0+", ClavierVerrouille, "5/0+"},
  };
  for (const CasReponse& c : cas) {
    SCOPED_TRACE(c.touches);
    Banc b;
    b.Tape(c.touches);
    const bool tiret = b.c.LblAutorise.Visible;
    b.c.Form_KeyUp(65, 0);
    EXPECT_EQ(b.c.Refus, c.raison);
    EXPECT_EQ(b.Sequence(), c.sequence);
    EXPECT_EQ(b.c.LblAutorise.Visible, tiret);
  }
}

TEST(RaisonDuRefus, EveryReasonHasItsOwnHintAndName) {
  std::set<std::u16string_view> indices, noms;
  for (int r = static_cast<int>(LongueurMaximale); r <= static_cast<int>(CalculTermine); ++r) {
    const auto raison = static_cast<RaisonRefus>(r);
    SCOPED_TRACE(r);
    EXPECT_TRUE(indices.insert(IndiceRefus(raison)).second) << "hint shared or empty";
    EXPECT_TRUE(noms.insert(ParoleRefus(raison)).second) << "spoken words shared or empty";
    EXPECT_FALSE(IndiceRefus(raison).empty());
    EXPECT_FALSE(ParoleRefus(raison).empty());
  }
  EXPECT_TRUE(IndiceRefus(Aucune).empty());
  EXPECT_FALSE(ParoleRefus(ClavierVerrouille).empty());
}

struct CasErreur {
  const char* touches;
  bool scientifique;
  ErreurAffichee erreur;
  const char* debut;  // how the hint begins
};

TEST(ErreurMontree, EachMessageHasItsHint) {
  const CasErreur cas[] = {
      {"5/0=", false, ErreurAffichee::Division, "Division par zéro"},
      {"Ö(–4)=", false, ErreurAffichee::Racine, "Pas de racine"},
      {"t90=", false, ErreurAffichee::Tangente, "Pas de tangente"},
      {"C2=", false, ErreurAffichee::Angle, "Acs et Asn"},
      {"9X99×9X99=", true, ErreurAffichee::Affichage, "Nombre trop grand ou trop petit"},
      {"9X99×9X99=", false, ErreurAffichee::Affichage, "Nombre trop grand ou trop petit"},
      {"99999999×9=", false, ErreurAffichee::AffichageDecimal, "Plus de huit chiffres"},
      {"99999999×9=", true, ErreurAffichee::Aucune, ""},
      {"2+3=", false, ErreurAffichee::Aucune, ""},
  };
  for (const CasErreur& c : cas) {
    SCOPED_TRACE(::testing::Message()
                 << c.touches << (c.scientifique ? " scientific" : " decimal"));
    Banc b;
    if (c.scientifique) b.c.Label1_Click(0);
    b.Tape(c.touches);
    EXPECT_EQ(ErreurMontree(b.c), c.erreur);
    EXPECT_EQ(VersUtf8(Texte(IndiceCourant(b.c))).rfind(c.debut, 0), 0u)
        << VersUtf8(Texte(IndiceCourant(b.c)));
    EXPECT_EQ(IndiceCourant(b.c).empty(), c.erreur == ErreurAffichee::Aucune);
  }
}

// A sequence the levels cannot hold never comes from the keys; its message is hinted all the
// same.
TEST(ErreurMontree, TheParenthesisMessageHasItsHint) {
  Banc b;
  b.c.Sequence.assign(1, u')');
  b.c.ExécuteEtAffiche();
  ASSERT_TRUE(b.c.Erreur);
  EXPECT_EQ(ErreurMontree(b.c), ErreurAffichee::Parenthese);
  EXPECT_FALSE(IndiceErreur(ErreurAffichee::Parenthese).empty());
}

// A result the decimal writing rounds to "0" says so, unless it is only a rounding error away
// from zero.
TEST(ErreurMontree, AZeroThatIsNotZeroHasItsHint) {
  const struct {
    const char* touches;
    bool scientifique;
    bool indice;
  } cas[] = {
      {"1/100000000=", false, true},  {"–1/1000000000=", false, true},
      {"1X–15=", false, true},        {"1X–16=", false, false},
      {"c90=", false, false},         {"0=", false, false},
      {"2–2=", false, false},         {"1/100000000=", true, false},
      {"0,0000000001", false, false}, {"1/100000000+", false, true},
      {"1/2=", false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.touches << (c.scientifique ? " scientific" : ""));
    Banc b;
    if (c.scientifique) b.c.Label1_Click(0);
    b.Tape(c.touches);
    EXPECT_EQ(IndiceCourant(b.c) == IndiceZeroApparent, c.indice)
        << VersUtf8(Texte(IndiceCourant(b.c)));
  }
}

// Switching to scientific writing shows what the decimal one could not: the hint goes.
TEST(ErreurMontree, TheDecimalOverflowHintGoesWithScientificWriting) {
  Banc b;
  b.Tape("99999999×9=");
  ASSERT_EQ(ErreurMontree(b.c), ErreurAffichee::AffichageDecimal);
  b.c.Label1_Click(0);
  EXPECT_EQ(ErreurMontree(b.c), ErreurAffichee::Aucune);
}

// What a front end shows beside the window, event by event: a hint appears with a refusal (again
// for a second one in a row), a paste's own hint stands until something happens, and the next
// accepted key hides it.
TEST(SuiviIndice, ShowsAgainForEachRefusalAndKeepsAPastesHint) {
  const struct {
    const char* touches;  // typed before the step, or
    const char* colle;    // pasted
    const char* attendu;  // what the step shows; "" hides, nullptr leaves as it is
  } etapes[] = {
      {"", nullptr, nullptr},
      {"2×", nullptr, nullptr},
      {"–", nullptr, "Nombre négatif : ouvrez une parenthèse, 5×(–3)"},
      {"", nullptr, nullptr},
      {"–", nullptr, "Nombre négatif : ouvrez une parenthèse, 5×(–3)"},
      {"3", nullptr, ""},
      {"", "+x", "Collage arrêté : « x » n'est pas une touche de la calculatrice"},
      {"", nullptr, nullptr},
      {"4", nullptr, ""},
      {"", "/0=", "Division par zéro : ← pour corriger, AC pour tout effacer"},
      // A key under the lock shows the message's hint again, the same words.
      {"5", nullptr, "Division par zéro : ← pour corriger, AC pour tout effacer"},
      {"", nullptr, nullptr},
      {"←", nullptr, ""},
      // A refusal's hint goes at the next key and comes back with the calculation's result.
      {"#2×", nullptr, nullptr},
      {"–", nullptr, "Nombre négatif : ouvrez une parenthèse, 5×(–3)"},
      {"3", nullptr, ""},
      {"=", nullptr,
       "« – » a été refusé dans ce calcul. Nombre négatif : ouvrez une parenthèse, 5×(–3)"},
      {"5", nullptr, ""},
      {"=", nullptr, nullptr},
  };
  Banc b;
  SuiviIndice suivi;
  for (const auto& e : etapes) {
    SCOPED_TRACE(::testing::Message() << e.touches << (e.colle ? e.colle : ""));
    b.Tape(e.touches);
    if (e.colle) suivi.NoteCollage(IndiceCollage(Colle(b.c, DepuisUtf8(e.colle)), b.c), b.c);
    const std::optional<Texte> montre = suivi.Apres(b.c);
    if (e.attendu == nullptr)
      EXPECT_FALSE(montre.has_value()) << VersUtf8(*montre);
    else
      EXPECT_EQ(VersUtf8(montre.value_or(u"(nothing)")), e.attendu);
  }
}

}  // namespace
}  // namespace tabrelle::test
