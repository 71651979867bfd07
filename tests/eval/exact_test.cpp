// The exact companion of the calculator: the examples of the collège lessons, the memory and
// the answer kept exact across calculations, the constant calculation, the functions, the
// bound, and random calculations checked against an evaluator written apart.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include <boost/multiprecision/cpp_int.hpp>

#include "eval/suivi_exact.h"
#include "eval/valeur_exacte.h"
#include "numbers/lit_valeur.h"
#include "tests/eval/calculette.h"

namespace tabrelle::test {
namespace {

// A calculator followed, key by key, by its exact companion.
class Suivie : public Calculette {
 public:
  // The companion takes in the state of the calculator before the first key, so that even an empty
  // calculation has an exact answer, 0.
  Suivie() { suivi.Suit(c); }
  // Suit runs after each key and not once at the end: an "=", a memory key or AC changes what
  // later keys start from, and the companion has to see the state between them.
  void Tape(const std::u16string& touches) {
    for (char16_t k : touches) {
      c.Touche_Click(Touche(k));
      suivi.Suit(c);
    }
  }
  TextesExacts Textes() { return TextesDe(suivi.Reponse(c)); }
  // Built after the base class, so the calculator already exists when the constructor above passes
  // it to Suit.
  SuiviExact suivi;
};

// A text left out of a row is expected to be empty, not ignored. 0,1+0,2= names no factors because
// 3/10 is not a whole number, and a row with exacte false expects no text at all.
struct Cas {
  const char* nom;
  std::u16string touches;  // '#' is AC, '←' the correction
  bool exacte;
  const char* numerateur = "";
  const char* denominateur = "";
  const char* decimale = "";
  const char* facteurs = "";
  const char* quotient = "";
  const char* reste = "";
  const char* pgcd = "";
};

// GoogleTest finds this by the type of its argument and prints the name and keys of a failing row
// instead of its raw bytes.
void PrintTo(const Cas& c, std::ostream* os) {
  *os << c.nom << " [" << Utf8(c.touches) << "]";
}

// The rows run under prefixed suite names such as Lecons/ExactTest, so the plain tests that also
// use the name ExactTest form a suite apart.
class ExactTest : public ::testing::TestWithParam<Cas> {};

// The eight texts and flags come from one reading of the companion, taken after the last key; the
// states in between are not checked here.
TEST_P(ExactTest, GivesTheExactCounterpartOfThePanel) {
  const Cas& cas = GetParam();
  Suivie s;
  s.Tape(cas.touches);
  const TextesExacts t = s.Textes();
  EXPECT_EQ(t.Exacte, cas.exacte);
  EXPECT_EQ(t.Numerateur, cas.numerateur);
  EXPECT_EQ(t.Denominateur, cas.denominateur);
  EXPECT_EQ(t.Decimale, cas.decimale);
  EXPECT_EQ(t.Facteurs, cas.facteurs);
  EXPECT_EQ(t.Quotient, cas.quotient);
  EXPECT_EQ(t.Reste, cas.reste);
  EXPECT_EQ(t.PGCD, cas.pgcd);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them distinct
// within a table, which binds the nom of each row.
auto Nom = [](const auto& info) { return std::string(info.param.nom); };

// Parentheses in a decimal mark its period: 19/12 is 1,58(3). Quotient, remainder and PGCD belong
// to a lone division and use the operands as typed: 84/126= leaves remainder 84 and PGCD 42
// although the fraction reduces to 2/3. The remainder is not negative: –17 is 5×(–4)+3, hence
// quotient -4 and remainder 3. Without "=", 17/5 still shows its divisor 5, with the division
// already worked out beside it. 0 and 1 have no factors to show.
INSTANTIATE_TEST_SUITE_P(
    Lecons, ExactTest,
    ::testing::Values(
        Cas{"somme_decimale", u"0,1+0,2=", true, "3", "10", "0,3"},
        Cas{"grand_produit", u"123456789×987654321=", true, "121932631112635269", "1",
            "121932631112635269", "3^4*17^2*3607*3803*379721"},
        Cas{"fractions", u"3/4+5/6=", true, "19", "12", "1,58(3)"},
        Cas{"decomposition", u"360=", true, "360", "1", "360", "2^3*3^2*5"},
        Cas{"premier_tape", u"97", true, "97", "1", "97", "97"},
        Cas{"negatif", u"–27=", true, "-27", "1", "-27", "-3^3"},
        Cas{"division_euclidienne", u"17/5=", true, "17", "5", "3,4", "", "3", "2", "1"},
        Cas{"division_sans_egal", u"17/5", true, "5", "1", "5", "5", "3", "2", "1"},
        Cas{"simplification", u"84/126=", true, "2", "3", "0,(6)", "", "0", "84", "42"},
        Cas{"division_negative", u"–17/5=", true, "-17", "5", "-3,4", "", "-4", "3", "1"},
        Cas{"zeros_en_tete", u"017/08=", true, "17", "8", "2,125", "", "2", "1", "1"},
        Cas{"zero_divise", u"0/8=", true, "0", "1", "0", "", "0", "0", "8"},
        Cas{"zero", u"", true, "0", "1", "0"}, Cas{"un", u"1", true, "1", "1", "1"},
        Cas{"periode", u"1/7=", true, "1", "7", "0,(142857)", "", "0", "1", "1"}),
    Nom);

// Before "=" the exact value is that of the operand on the panel, not of the whole calculation:
// 2+3× gives 3, and a parenthesis just opened gives 0. 3X is still 3 while its exponent is
// awaited. In the last row ← takes away the "=", so the panel returns to the operand 6 instead of
// 19/12.
INSTANTIATE_TEST_SUITE_P(
    Saisie, ExactTest,
    ::testing::Values(Cas{"nombre_tape", u"12,50", true, "25", "2", "12,5"},
                      Cas{"virgule_finale", u"12,", true, "12", "1", "12", "2^2*3"},
                      Cas{"terme_en_cours", u"2+3×", true, "3", "1", "3", "3"},
                      Cas{"parenthese_ouverte", u"2×(", true, "0", "1", "0"},
                      Cas{"exposant", u"2,5X3=", true, "2500", "1", "2500", "2^2*5^4"},
                      Cas{"exposant_negatif", u"4X–2=", true, "1", "25", "0,04"},
                      Cas{"exposant_en_cours", u"3X–1", true, "3", "10", "0,3"},
                      Cas{"exposant_attendu", u"3X", true, "3", "1", "3", "3"},
                      Cas{"affichage_trop_grand", u"123456789×1000=", true, "123456789000", "1",
                          "123456789000", "2^3*3^2*5^3*3607*3803"},
                      Cas{"correction", u"3/4+5/6=←", true, "6", "1", "6", "2*3"}),
    Nom);

// m stores, n adds to the memory and r recalls it; # clears the calculation but keeps the memory.
// Exactness has to survive these steps: 1/3 stored and multiplied by 3 is 1, and 1/3 then 1/6
// added is 1/2. In nrr#r the recalls after n must not add a second time, so the memory stays 1/3.
// rÖ9 multiplies without a sign: 1/3 by 3.
INSTANTIATE_TEST_SUITE_P(
    ReponseMemoire, ExactTest,
    ::testing::Values(Cas{"reponse_exacte", u"1/3=×3–1=", true, "0", "1", "0"},
                      Cas{"memoire_exacte", u"1/3=m#r×3=", true, "1", "1", "1"},
                      Cas{"memoire_ajoutee", u"1/3=m#1/6=n#r", true, "1", "2", "0,5"},
                      Cas{"mplus_une_fois", u"1/3=nrr#r", true, "1", "3", "0,(3)"},
                      Cas{"mplus_deux_fois", u"1/3=n#1/3=n#r", true, "2", "3", "0,(6)"},
                      Cas{"memoire_facteur", u"1/3=m#rÖ9=", true, "1", "1", "1"},
                      Cas{"reponse_reprise", u"1/3=+1/6=×2=", true, "1", "1", "1"}),
    Nom);

// A doubled operator makes the value before it the constant, applied to what is typed next: 3//1=
// is 1/3, and a following 2= is 2/3. After 1/3= the constant is the exact answer, so ++1=2= ends
// on 2+1/3, that is 7/3. The prefix alone already shows a value: 4// gives 1/4.
INSTANTIATE_TEST_SUITE_P(
    Constante, ExactTest,
    ::testing::Values(Cas{"produit", u"5××3=", true, "15", "1", "15", "3*5"},
                      Cas{"division", u"3//1=", true, "1", "3", "0,(3)"},
                      Cas{"division_suivante", u"3//1=2=", true, "2", "3", "0,(6)"},
                      Cas{"somme", u"1/3=++1=", true, "4", "3", "1,(3)"},
                      Cas{"somme_suivante", u"1/3=++1=2=", true, "7", "3", "2,(3)"},
                      Cas{"prefixe_seul", u"4//", true, "1", "4", "0,25"}),
    Nom);

// A result is exact when the function gives a rational known as such: Ö(1/4) is 1/2 and c60 is
// 1/2, while c10 is not. An irrational step is not recovered later: p–p and (Ö2)² have no exact
// value, although the first is 0 and the second 2 in mathematics. Ö2² is exact because the square
// is taken before the root. 0p is exact, since 0 times π is 0.
INSTANTIATE_TEST_SUITE_P(
    Fonctions, ExactTest,
    ::testing::Values(Cas{"racine_carre_parfait", u"Ö(9²+12²)=", true, "15", "1", "15", "3*5"},
                      Cas{"racine_fraction", u"Ö(1/4)=", true, "1", "2", "0,5"},
                      Cas{"racine_facteur", u"2Ö9=", true, "6", "1", "6", "2*3"},
                      Cas{"racine_irrationnelle", u"Ö2=", false}, Cas{"pi", u"p", false},
                      Cas{"zero_pi", u"0p=", true, "0", "1", "0"},
                      Cas{"pi_moins_pi", u"p–p=", false},
                      Cas{"cosinus_60", u"c60=", true, "1", "2", "0,5"},
                      Cas{"sinus_moins_30", u"s–30=", true, "-1", "2", "-0,5"},
                      Cas{"cosinus_10", u"c10=", false},
                      Cas{"tangente_45", u"t45=", true, "1", "1", "1"},
                      Cas{"arccosinus", u"C0,5=", true, "60", "1", "60", "2^2*3*5"},
                      Cas{"arcsinus_un", u"S1=", true, "90", "1", "90", "2*3^2*5"},
                      Cas{"arctangente", u"T2=", false},
                      Cas{"racine_du_carre", u"Ö2²=", true, "2", "1", "2", "2"},
                      Cas{"carre_de_racine", u"(Ö2)²=", false}),
    Nom);

// Exactness ends where the calculator reports an error, even for a number that could be held:
// 9X99×9X99 has only 200 digits but cannot be written on the panel. The last row goes past the
// bound on digits instead.
INSTANTIATE_TEST_SUITE_P(
    Limites, ExactTest,
    ::testing::Values(Cas{"division_par_zero", u"5/0=", false},
                      Cas{"racine_negative", u"Ö(0–4)=", false},
                      Cas{"hors_ecriture", u"9X99×9X99=", false},
                      // (1,000001)^512 is near 1, but its denominator has 3 072 digits.
                      Cas{"trop_grand", u"((((((((1,000001²)²)²)²)²)²)²)²)²=", false}),
    Nom);

// (1,000001)^256 keeps its 1 536 digits.
TEST(ExactTest, KeepsTheDigitsWithinTheBound) {
  Suivie s;
  // Eight squarings raise to the power 2^8 = 256, and six decimals each time make 6×256 = 1536
  // zeros in the denominator.
  s.Tape(u"(((((((1,000001²)²)²)²)²)²)²)²=");
  const TextesExacts t = s.Textes();
  ASSERT_TRUE(t.Exacte);
  EXPECT_EQ(t.Denominateur, "1" + std::string(1536, '0'));
  // The numerator is a power of 1000001, which shares no factor with 10, so nothing is reduced and
  // it keeps its 1537 digits.
  EXPECT_EQ(t.Numerateur.size(), 1537u);
  EXPECT_EQ(t.Decimale.substr(0, 10), "1,00025603");
}

// An exact value that the calculator's doubles lose: 0,1+0,2–0,3 is 0 exactly, and not a tiny
// double; dividing by it is undefined.
TEST(ExactTest, SeesWhatTheDoublesLose) {
  Suivie s;
  // In doubles the sum leaves about 5.6e-17, hence the value different from 0.
  s.Tape(u"0,1+0,2–0,3=");
  EXPECT_NE(s.c.Valeur, 0);
  EXPECT_EQ(s.Textes().Numerateur, "0");
  s.Tape(u"#1/(0,1+0,2–0,3)=");
  // The calculator divides by its tiny double without complaint, so the undefined state below
  // comes from the exact side alone.
  ASSERT_FALSE(s.c.Erreur);
  EXPECT_EQ(s.suivi.Reponse(s.c).etat, ReponseExacte::Etat::Indefinie);
}

// ---- Random calculations against an evaluator written apart ---------------------------------

using boost::multiprecision::cpp_rational;

// Recursive descent with the usual priorities over the tokens of a sequence, in Boost's
// rationals; nullopt on a division by 0 and on a value past ChiffresExactsMax digits, which the
// calculator no longer keeps.
class Independant {
 public:
  // Keeps a view of the sequence, not a copy: the string must outlive the evaluator. Answer and
  // memory are the values before this calculation.
  Independant(std::u16string_view s, cpp_rational reponse, cpp_rational memoire)
      : s_(s), reponse_(reponse), memoire_(memoire) {}
  // Reads up to the first "=" and leaves what follows, such as the m or n of a memory key.
  std::optional<cpp_rational> Calcule() {
    auto v = Expression();
    if (i_ < s_.size() && s_[i_] == u'=') ++i_;
    return v;
  }
  std::size_t Position() const { return i_; }

 private:
  // Applied to each sum, product, quotient and power, not just to the final result: a calculation
  // whose middle step is too long is given up even if its end would be short.
  static std::optional<cpp_rational> Garde(const cpp_rational& v) {
    const auto chiffres = [](const boost::multiprecision::cpp_int& n) {
      // The absolute value keeps the minus sign from being counted as a digit.
      return boost::multiprecision::cpp_int(abs(n)).str().size();
    };
    if (chiffres(numerator(v)) > ChiffresExactsMax || chiffres(denominator(v)) > ChiffresExactsMax)
      return std::nullopt;
    return v;
  }
  // Moves on only when the token matches, so callers can try one token after another at the same
  // place; at the end of the text it answers false.
  bool Lit(char16_t t) {
    if (i_ < s_.size() && s_[i_] == t) {
      ++i_;
      return true;
    }
    return false;
  }
  // The first "–" negates the whole first term: –2×3 is -(2×3). The loop then works from left to
  // right, so 10–4–2 is 4 and not 8.
  std::optional<cpp_rational> Expression() {
    const bool negatif = Lit(u'–');
    auto v = Terme();
    if (!v) return v;
    if (negatif) *v = -*v;
    for (;;) {
      if (Lit(u'+')) {
        auto t = Terme();
        if (!t) return t;
        v = Garde(*v + *t);
        if (!v) return v;
      } else if (Lit(u'–')) {
        auto t = Terme();
        if (!t) return t;
        v = Garde(*v - *t);
        if (!v) return v;
      } else {
        return v;
      }
    }
  }
  // Multiplies and divides from left to right with equal priority: 8/2/2 is 2.
  std::optional<cpp_rational> Terme() {
    auto v = Puissance();
    for (;;) {
      if (!v) return v;
      if (Lit(u'×')) {
        auto f = Puissance();
        if (!f) return f;
        v = Garde(*v * *f);
      } else if (Lit(u'/')) {
        auto f = Puissance();
        // Tested before the division, because Boost's rational throws on a zero divisor.
        if (!f || *f == 0) return std::nullopt;
        v = Garde(*v / *f);
      } else {
        return v;
      }
    }
  }
  // Takes one power at most, which is what the generator writes after a factor.
  std::optional<cpp_rational> Puissance() {
    auto v = Primaire();
    if (!v) return v;
    if (Lit(u'²')) return Garde(*v * *v);
    if (Lit(u'³')) return Garde(*v * *v * *v);
    return v;
  }
  // Reads a recalled value, a parenthesis or a number. With no digit at this place the number is
  // 0.
  std::optional<cpp_rational> Primaire() {
    if (Lit(u'A')) return reponse_;
    if (Lit(u'r')) return memoire_;
    if (Lit(u'(')) {
      auto v = Expression();
      // The result is ignored, so a parenthesis left open ends with the text.
      Lit(u')');
      return v;
    }
    // The digits are gathered as one whole number and the scale counts the decimals: 1,25 becomes
    // 125 over 100, reduced to 5/4 without rounding.
    cpp_rational n = 0, echelle = 1;
    bool virgule = false;
    while (i_ < s_.size() && (EstChiffre(s_[i_]) || s_[i_] == u',')) {
      if (s_[i_] == u',') {
        virgule = true;
      } else {
        n = n * 10 + (s_[i_] - u'0');
        if (virgule) echelle *= 10;
      }
      ++i_;
    }
    n /= echelle;
    if (Lit(u'X')) {
      // This is the short sign of an exponent, not the "–" of subtraction.
      const bool moins = Lit(u'-');
      int e = 0;
      while (i_ < s_.size() && EstChiffre(s_[i_]))
        e = e * 10 + (s_[i_++] - u'0');
      cpp_rational p = 1;
      for (int k = 0; k < e; ++k)
        p *= 10;
      // Both branches are converted by hand, since Boost's product and quotient may be expressions
      // of different types.
      n = moins ? cpp_rational(n / p) : cpp_rational(n * p);
    }
    return n;
  }

  std::u16string_view s_;
  // Index of the next token to read, shared by the mutually recursive methods.
  std::size_t i_ = 0;
  cpp_rational reponse_, memoire_;
};

// Random calculations that the keys accept, as sequences: the key – writes the sign "-" after
// ×10^.
class Generateur {
 public:
  // A fixed seed repeats the same draws from one run to the next.
  explicit Generateur(unsigned graine) : alea_(graine) {}
  // Writes one to three terms. The depth falls by one at each parenthesis, which ends the
  // recursion; rappel allows the memory token.
  std::u16string Expression(int profondeur, bool rappel) {
    std::u16string s;
    if (Tire(6) == 0) s += u'–';
    s += Terme(profondeur, rappel);
    for (int n = Tire(3); n > 0; --n) {
      s += Tire(2) ? u'+' : u'–';
      s += Terme(profondeur, rappel);
    }
    return s;
  }
  // Has no leading sign, because it comes straight after an operator.
  std::u16string Suite(int profondeur, bool rappel) {  // what follows Ans and an operator
    std::u16string s = Terme(profondeur, rappel);
    if (Tire(2)) {
      s += Tire(2) ? u'+' : u'–';  // drawn before the term, whatever the compiler's order
      s += Terme(profondeur, rappel);
    }
    return s;
  }
  // Draws from 0 to n - 1, so n must be at least 1. The standard leaves the distribution's method
  // to the library, so another library may draw other calculations from the same seed.
  int Tire(int n) { return std::uniform_int_distribution<int>(0, n - 1)(alea_); }

 private:
  std::u16string Terme(int profondeur, bool rappel) {
    std::u16string s = Facteur(profondeur, rappel);
    for (int n = Tire(3); n > 0; --n) {
      s += Tire(2) ? u'×' : u'/';
      s += Facteur(profondeur, rappel);
    }
    return s;
  }
  // Out of ten draws, 0 is a recall and 1 or 2 a parenthesis; the rest are numbers. A recall not
  // allowed falls through to the parenthesis, and a parenthesis at depth 0 to a number.
  std::u16string Facteur(int profondeur, bool rappel) {
    std::u16string s;
    const int choix = Tire(10);
    bool puissance = true;
    if (choix == 0 && rappel) {
      s = u"r";
    } else if (choix <= 2 && profondeur > 0) {
      s = u"(" + Expression(profondeur - 1, rappel) + u")";
    } else {
      s = Nombre();
      // A number with an exponent takes no power.
      puissance = s.find(u'X') == std::u16string::npos;
    }
    if (puissance && Tire(5) == 0) s += Tire(2) ? u'²' : u'³';
    return s;
  }
  std::u16string Nombre() {
    // The key 0 is refused after a leading 0.
    std::u16string s(1, static_cast<char16_t>(u'0' + Tire(10)));
    // After a leading 0 no digit is added before the comma.
    for (int n = s[0] == u'0' ? 0 : Tire(3); n > 0; --n)
      s += static_cast<char16_t>(u'0' + Tire(10));
    if (Tire(3) == 0) {
      s += u',';
      for (int n = 1 + Tire(3); n > 0; --n)
        s += static_cast<char16_t>(u'0' + Tire(10));
    }
    // ×10^ is refused after a mantissa of 0.
    if (Tire(6) == 0 && s.find_first_of(u"123456789") != std::u16string::npos) {
      s += u'X';
      if (Tire(2)) s += u'-';
      // One digit of exponent, with or without the sign, keeps the powers of ten small.
      s += static_cast<char16_t>(u'0' + Tire(10));
    }
    return s;
  }
  std::mt19937 alea_;
};

// The fraction is reduced and its sign is on the numerator, so equal texts mean equal values; a
// whole number ends in "/1", as in the companion's texts.
std::string Texte(const cpp_rational& q) {
  return numerator(q).str() + "/" + denominator(q).str();
}

// One calculator serves the whole run, so that answer and memory are carried from one calculation
// to the next; reponse and memoire follow them on the independent side and must be updated in
// step.
TEST(ExactTest, RandomCalculationsAgreeWithAnIndependentEvaluator) {
  Generateur g(2026);
  Suivie s;
  cpp_rational reponse = 0, memoire = 0;
  bool finiParEgal = false;  // × ÷ + then start from the answer
  int comparees = 0;
  for (int calcul = 0; calcul < 400; ++calcul) {
    std::u16string touches, sequence;
    // Continuing from the answer needs a calculation that ended on "=" without a memory key after
    // it.
    const bool depuisReponse = finiParEgal && g.Tire(3) == 0;
    if (depuisReponse) {
      const char16_t op = std::u16string_view(u"+×/")[static_cast<std::size_t>(g.Tire(3))];
      const std::u16string suite = g.Suite(2, true);
      touches = op + suite + u"=";
      // The calculator writes A by itself when an operator follows "=", so A belongs to the
      // expected sequence but not to the keys.
      sequence = u"A" + touches;
    } else {
      sequence = g.Expression(3, true) + u"=";
      touches = u"#" + sequence;
    }
    const int memoireApres = g.Tire(4);  // 1: Min, 2: M+
    finiParEgal = memoireApres == 0 || memoireApres == 3;
    // Memory keys are recorded in the sequence after "=", so they are added to both strings.
    if (memoireApres == 1) touches += u'm', sequence += u'm';
    if (memoireApres == 2) touches += u'n', sequence += u'n';
    // Changed in the keys alone: the keypad has a single minus, which the calculator writes as "-"
    // in an exponent, as the sequence already expects.
    for (char16_t& k : touches)
      if (k == u'-') k = u'–';
    SCOPED_TRACE(Utf8(sequence));
    s.Tape(touches);
    // An error locks the keypad: the keys after it are refused.
    if (!s.c.Erreur) {
      ASSERT_EQ(Utf8(s.c.Sequence), Utf8(sequence)) << "a key was refused";
    }

    // Memory is still the old one here, which is right: a recall inside the calculation comes
    // before the m or n at its end.
    Independant ind(sequence, reponse, memoire);
    const std::optional<cpp_rational> attendu = ind.Calcule();
    const TextesExacts t = s.Textes();
    // The calculator can fail where the evaluator does not, for example on a value too large to
    // write, and the companion must then follow the calculator.
    if (!attendu || s.c.Erreur) {
      EXPECT_FALSE(t.Exacte);
      // The calculator's answer after an error is not the mathematics' one: start again.
      s.Tape(u"#0=#");
      reponse = 0;
      finiParEgal = false;
      // The memory key may or may not have acted after the failure, so both memories are set to 0.
      if (memoireApres) s.Tape(u"0m#"), memoire = 0;
      continue;
    }
    ASSERT_TRUE(t.Exacte);
    EXPECT_EQ(t.Numerateur + "/" + t.Denominateur, Texte(*attendu));
    reponse = *attendu;
    if (memoireApres == 1) memoire = *attendu;
    if (memoireApres == 2) memoire += *attendu;
    ++comparees;
  }
  // Keeps the test from passing when nearly all the calculations ended in the error branch.
  EXPECT_GT(comparees, 200);
}

// Random keys, any of them: after each key the exact scan leaves the calculator's entry flags
// and level, and its value, where rational, is the value the panel shows to within the
// doubles' rounding.
TEST(ExactTest, RandomKeysFollowTheCalculatorsOwnEvaluation) {
  std::mt19937 alea(1903);
  // Digits and operators more often than the rest, so that calculations grow.
  const std::u16string touches = u"0123456789012345678901234,,+–×/+–×/+–×/()()²³ÖcstCSTpmnr=X←#";
  // Each copy of a character is one index, so repeats are weights: "+" stands three times in the
  // string and "=" once.
  std::uniform_int_distribution<std::size_t> tirage(0, touches.size() - 1);
  Suivie s;
  int rationnelles = 0;
  // The calculator is kept throughout; a refused key leaves it as it was, and the comparison is
  // simply made again.
  for (int i = 0; i < 20000; ++i) {
    const char16_t k = touches[tirage(alea)];
    s.Tape(std::u16string(1, k));
    const Calculatrice& c = s.c;
    SCOPED_TRACE(Utf8(c.Sequence));
    if (c.Erreur) {
      ASSERT_FALSE(s.Textes().Exacte);
      continue;
    }
    // Evaluates the whole sequence afresh from the companion's starting values, rather than
    // reading the state it has followed so far.
    const EvaluationExacte e = EvalueExact(c.Sequence, s.suivi.Depart());
    // A scan that stopped early has no final flags to compare, and an empty sequence is not
    // scanned.
    if (c.Sequence.empty() || e.Arretee()) continue;
    ASSERT_EQ(e.SaisieEnCours(), c.SaisieEnCours);
    ASSERT_EQ(e.SaisieExposant(), c.SaisieExposant);
    ASSERT_EQ(e.ExposantAttendu(), c.ExposantAttendu);
    ASSERT_EQ(e.Niveau(), c.Niveau);
    const ValeurExacte v = e.Affichee();
    if (!v.EstRationnelle()) continue;
    double montre = c.Valeur;
    // While an exponent is typed, Valeur holds the exponent and not the number. For 2,5X3 it is 3,
    // so the number is rebuilt as 2.5 times 10^3; while the exponent has not begun, the power is
    // 0.
    if (c.ExposantAttendu || c.SaisieExposant)
      montre = c.MantisseSaisie * std::pow(10.0, c.SaisieExposant ? LitValeur(c.SaisieNombre) : 0);
    else if (c.SaisieEnCours)
      montre = LitValeur(c.SaisieNombre);
    // Larger values are left out, as are infinite ones, for which a difference would mean nothing.
    if (!std::isfinite(montre) || std::fabs(montre) > 1e15) continue;
    const double exacte =
        static_cast<double>(cpp_rational(v.Valeur().Numerateur(), v.Valeur().Denominateur()));
    // The margin is absolute up to 1 and relative above it: 1e-6 near 0, but 0.0025 for 2500.
    ASSERT_NEAR(exacte, montre, 1e-6 * std::max(1.0, std::fabs(montre)));
    ++rationnelles;
  }
  // Most keys could lead to errors or irrational values; this makes sure enough of them reached
  // the comparison.
  EXPECT_GT(rationnelles, 5000);
}

}  // namespace
}  // namespace tabrelle::test
