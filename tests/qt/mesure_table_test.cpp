// The widths from the font tables against Qt's, for every text the calculator measures: they
// must be equal to the bit, so that the sequence scrolls at the same tokens without Qt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/calculatrice.h"
#include "platform/mesure_table.h"
#include "platform/qt/qt_mesure.h"
#include "runner/commands.h"
#include "runner/dump.h"
#include "tests/reliability/actions.h"
#include "ui/help.h"
#include "ui/layout.h"

namespace tabrelle {
namespace {

namespace d = disposition;

// The fonts the sequence panel prints with.
const Police PolicesSequence[] = {
    {u"Arial", 9},           {u"Arial", 7.5}, {u"Arial", 8.25}, {u"Arial", 6.75},
    {u"Times New Roman", 9}, {u"Symbol", 12}, {u"Symbol", 10},
};

// The texts the sequence panel prints that are longer than one character.
const Texte TextesSequence[] = {u"Ans", u"Min", u"M+",  u"RM", u"×10",
                                u"cos", u"sin", u"tan", u"–1", u" "};

Police DeDessin(const d::PoliceDessin& p) {
  return Police{Texte(p.Nom), p.Taille, p.Gras, p.Italique};
}

// Every font the calculator draws or measures with: the sequence's and the layout's.
std::vector<Police> PolicesUtilisees() {
  std::vector<Police> polices(std::begin(PolicesSequence), std::end(PolicesSequence));
  const auto ajoute = [&](const Police& p) {
    for (const Police& q : polices)
      if (q == p) return;
    polices.push_back(p);
  };
  for (const auto& t : d::Touches)
    ajoute(DeDessin(t.Police));
  for (const auto& e : d::LblEcran)
    ajoute(DeDessin(e.Police));
  for (const auto* e :
       {&d::SigneApproximation, &d::IndicateurRefus, &d::IndicateurMemoire, &d::LibelleMode})
    ajoute(DeDessin(e->Police));
  ajoute(DeDessin(d::PoliceAide));
  return polices;
}

std::string Utf8(const Texte& t) {
  return QString::fromStdU16String(t).toStdString();
}

std::string Decrit(const Police& p) {
  std::ostringstream s;
  s << Utf8(p.Nom) << ' ' << p.Taille << (p.Gras ? " bold" : "") << (p.Italique ? " italic" : "");
  return s.str();
}

// The characters of a face, without the codes standing for its ligatures.
std::vector<char16_t> Caracteres(const FacePolice& f) {
  std::vector<char16_t> c;
  for (const ChasseCaractere& x : f.Chasses)
    if (std::none_of(f.Ligatures.begin(), f.Ligatures.end(),
                     [&](const LigatureFace& l) { return l.Code == x.Code; }))
      c.push_back(x.Code);
  return c;
}

class MesureTableTest : public ::testing::Test {
 protected:
  // Compares one width, keeping the first differences to show them.
  void Compare(const Police& p, const Texte& t) {
    ++comparees_;
    const double qt = qt_.Largeur(p, t), table = table_.Largeur(p, t);
    if (qt == table) return;
    if (differences_.size() < 20)
      differences_.push_back(Decrit(p) + " \"" + Utf8(t) + "\": Qt " + std::to_string(qt) +
                             ", table " + std::to_string(table));
    ++nombreDifferences_;
  }

  void Bilan(const char* quoi) {
    std::cout << quoi << ": " << comparees_ << " widths compared, " << nombreDifferences_
              << " different\n";
    EXPECT_GT(comparees_, 0u);
    EXPECT_EQ(nombreDifferences_, 0u) << [&] {
      std::string s;
      for (const std::string& l : differences_)
        s += l + "\n";
      return s;
    }();
  }

  const FacePolice& FaceDe(const Police& p) {
    const FacePolice* f = table_.Face(p);
    EXPECT_NE(f, nullptr) << Decrit(p);
    if (!f) std::abort();
    return *f;
  }

  MesureQt qt_;
  MesureTable table_;
  std::size_t comparees_ = 0, nombreDifferences_ = 0;
  std::vector<std::string> differences_;
};

TEST_F(MesureTableTest, EveryFontTheCalculatorUsesHasItsOwnFace) {
  // A face standing in for another style would measure wrong: each font has its exact face.
  for (const Police& p : PolicesUtilisees()) {
    SCOPED_TRACE(Decrit(p));
    const FacePolice& f = FaceDe(p);
    EXPECT_EQ(f.Gras, p.Gras);
    EXPECT_EQ(f.Italique, p.Italique);
    EXPECT_GT(f.Chasses.size(), 90u);
  }
}

TEST_F(MesureTableTest, EveryCharacterInEveryFontTheCalculatorUses) {
  for (const Police& p : PolicesUtilisees())
    for (const char16_t c : Caracteres(FaceDe(p)))
      Compare(p, Texte(1, c));
  Bilan("characters");
}

TEST_F(MesureTableTest, EveryTextInItsOwnFont) {
  for (const Police& p : PolicesSequence)
    for (const Texte& t : TextesSequence)
      Compare(p, t);
  for (const auto& t : d::Touches)
    Compare(DeDessin(t.Police), Texte(t.Caption));
  const Police entree = DeDessin(d::Touches[33].Police);
  Compare(entree, Texte(d::CaptionEntreeScientifique));
  for (const auto& e : d::LblEcran)
    Compare(DeDessin(e.Police), Texte(e.Caption));
  for (const auto* e :
       {&d::SigneApproximation, &d::IndicateurRefus, &d::IndicateurMemoire, &d::LibelleMode})
    Compare(DeDessin(e->Police), Texte(e->Caption));
  Compare(DeDessin(d::LibelleMode.Police), u"Écriture scientifique");
  // The help, line by line.
  Etiquette aide;
  ConstruitTexteAide(aide);
  std::size_t lignes = 0;
  for (std::size_t debut = 0; debut <= aide.Caption.size(); ++lignes) {
    std::size_t fin = aide.Caption.find(u'\r', debut);
    if (fin == Texte::npos) fin = aide.Caption.size();
    Compare(DeDessin(d::PoliceAide), aide.Caption.substr(debut, fin - debut));
    debut = fin + 1;
  }
  EXPECT_GT(lignes, 10u);
  Bilan("texts in their own font");
}

TEST_F(MesureTableTest, SignsAFaceLacksComeFromDejaVuSans) {
  // As fontconfig falls back, with no kerning across the change of font.
  for (const Police& p : PolicesUtilisees())
    for (const char16_t* t : {u"⇐", u"AV⇒VA", u"↵ ENT", u"1√2≈π", u"←T"})
      Compare(p, t);
  Bilan("fallback signs");
}

TEST_F(MesureTableTest, LigaturesOfLatinWordsOnly) {
  // DejaVu Sans joins ff, fi, fl, ffi and ffl in Latin runs, the first that fits from the left.
  const Texte textes[] = {u"ffi",  u"fff",  u"ffff",  u"office", u"ffl fi", u"fπi",
                          u"f-fi", u"(ff)", u"×ffl2", u"πfiπ",   u"éfflé",  u"F fi F"};
  for (const Police& p : {Police{u"Symbol", 12}, Police{u"Symbol", 14.25, true},
                          Police{u"Arial", 9}, Police{u"Comic Sans MS", 7.5}})
    for (const Texte& t : textes)
      Compare(p, t);
  Bilan("ligatures");
}

TEST_F(MesureTableTest, SlantedDejaVuSans) {
  // Its oblique faces where they are installed, else the upright ones that Qt slants.
  for (const Police& p : {Police{u"Symbol", 12, false, true}, Police{u"Symbol", 9, true, true}}) {
    for (const char16_t c : Caracteres(FaceDe(p)))
      Compare(p, Texte(1, c));
    Compare(p, u"ENT ↵ office");
  }
  Bilan("slanted DejaVu Sans");
}

TEST_F(MesureTableTest, EveryPairOfCharactersInTheSequenceFonts) {
  for (const Police& p : PolicesSequence) {
    const std::vector<char16_t> caracteres = Caracteres(FaceDe(p));
    for (const char16_t a : caracteres)
      for (const char16_t b : caracteres)
        Compare(p, Texte{a, b});
  }
  Bilan("pairs");
}

TEST_F(MesureTableTest, EveryFaceAtEveryPixelSize) {
  // Scaling and rounding at sizes the layout does not use yet, with every kerned pair.
  for (const FacePolice& f : FacesPolices()) {
    for (int pixels = 6; pixels <= 40; ++pixels) {
      const Police p{Texte(f.Famille), pixels * 0.75, f.Gras, f.Italique};
      for (const char16_t c : Caracteres(f))
        Compare(p, Texte(1, c));
      for (const PaireCrenage& k : f.Crenages) {
        // A pair with a ligature: the ligature's characters and the other one.
        Texte t;
        for (const char16_t c : {k.Gauche, k.Droite}) {
          const auto l = std::find_if(f.Ligatures.begin(), f.Ligatures.end(),
                                      [&](const LigatureFace& x) { return x.Code == c; });
          t += l == f.Ligatures.end() ? Texte(1, c) : Texte(l->Suite);
        }
        Compare(p, t);
      }
      for (const LigatureFace& l : f.Ligatures)
        Compare(p, Texte(l.Suite));
    }
  }
  Bilan("faces at every size");
}

TEST_F(MesureTableTest, RandomTexts) {
  // Long texts, past the measurer's store of short ones, mixing Latin, Greek and signs, so that
  // runs of one script split as Qt splits them, and DejaVu Sans forms its ligatures.
  std::mt19937 alea(20261231);
  for (const Police& p : PolicesUtilisees()) {
    const std::vector<char16_t> caracteres = Caracteres(FaceDe(p));
    std::uniform_int_distribution<std::size_t> caractere(0, caracteres.size() - 1);
    std::uniform_int_distribution<int> longueur(1, 40);
    for (int n = 0; n < 400; ++n) {
      Texte t;
      for (int k = longueur(alea); k > 0; --k)
        t += caracteres[caractere(alea)];
      Compare(p, t);
    }
  }
  Bilan("random texts");
}

// Two calculators, one measuring with Qt and one with the tables, driven alike: their whole
// states, the drawing of the sequence panel included, must stay equal after every action.
class Rejeu : public MesureTableTest {
 protected:
  Rejeu() { Recommence(); }

  void Verifie(const std::string& ou) {
    ++etats_;
    const Calculatrice& qt = avecQt_->session.Calcul();
    impressions_ += qt.Picture1[1].Dessin.size();
    if (qt.DebutAffichage > 1) ++defilees_;
    const std::string a = EtatJson(qt), b = EtatJson(avecTable_->session.Calcul());
    if (a == b) return;
    if (etatsDifferents_++ < 5) ADD_FAILURE() << ou << "\nQt:    " << a << "\ntable: " << b;
  }

  void Script(std::istream& entree, const std::string& nom) {
    std::string ligne, raison;
    for (int n = 1; std::getline(entree, ligne); ++n) {
      Commande c;
      if (!AnalyseLigne(ligne, c, raison)) break;
      std::ostringstream poubelle;
      ExecuteCommande(*avecQt_, c, poubelle);
      ExecuteCommande(*avecTable_, c, poubelle);
      Verifie(nom + " line " + std::to_string(n));
    }
  }

  void Actions(std::span<const std::uint8_t> octets, const std::string& nom) {
    fiabilite::LecteurActions lecteur(octets);
    int n = 0;
    while (const auto a = lecteur.Suivante()) {
      for (int r = 0; r < a->repetitions; ++r) {
        avecQt_->session.Traite(a->evenement);
        avecTable_->session.Traite(a->evenement);
      }
      Verifie(nom + " action " + std::to_string(++n));
    }
  }

  void Recommence() {
    avecQt_.emplace(qt_, EcranSysteme{});
    avecTable_.emplace(table_, EcranSysteme{});
  }

  std::optional<SeanceScript> avecQt_, avecTable_;
  std::size_t etats_ = 0, impressions_ = 0, defilees_ = 0, etatsDifferents_ = 0;
};

std::vector<std::filesystem::path> Fichiers(const std::filesystem::path& dossier) {
  std::vector<std::filesystem::path> fichiers;
  for (const auto& e : std::filesystem::directory_iterator(dossier))
    if (e.is_regular_file()) fichiers.push_back(e.path());
  std::sort(fichiers.begin(), fichiers.end());
  return fichiers;
}

TEST_F(Rejeu, TheCorpusScriptsAndActions) {
  const std::filesystem::path corpus = TABRELLE_CORPUS;
  std::size_t fichiers = 0;
  for (const auto& f : Fichiers(corpus / "script")) {
    Recommence();
    std::ifstream entree(f, std::ios::binary);
    Script(entree, f.filename().string());
    ++fichiers;
  }
  for (const auto& f : Fichiers(corpus / "actions")) {
    Recommence();
    std::ifstream entree(f, std::ios::binary);
    const std::vector<std::uint8_t> octets(std::istreambuf_iterator<char>(entree), {});
    Actions(octets, f.filename().string());
    ++fichiers;
  }
  std::cout << fichiers << " corpus files: " << etats_ << " states compared (" << impressions_
            << " prints), " << etatsDifferents_ << " different\n";
  EXPECT_GE(fichiers, 10u);
  EXPECT_EQ(etatsDifferents_, 0u);
}

// The runner scripts the tests hold as C++ literals: each literal, or run of adjacent ones,
// whose text starts with a command.
std::vector<std::string> ScriptsDesTests(const std::filesystem::path& dossier) {
  std::vector<std::string> scripts;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dossier)) {
    if (e.path().extension() != ".cpp") continue;
    std::ifstream f(e.path(), std::ios::binary);
    const std::string source(std::istreambuf_iterator<char>(f), {});
    std::string courant;
    bool dansUnScript = false;
    std::size_t i = 0;
    while ((i = source.find('"', i)) != std::string::npos) {
      // A literal: its text with \n and \t read back.
      std::string texte;
      std::size_t j = i + 1;
      for (; j < source.size() && source[j] != '"' && source[j] != '\n'; ++j) {
        if (source[j] != '\\' || j + 1 == source.size()) {
          texte += source[j];
          continue;
        }
        const char c = source[++j];
        texte += c == 'n' ? '\n' : c == 't' ? '\t' : c;
      }
      // Right after another literal, with only blanks between: the same string.
      const std::size_t avant = i > 0 ? source.find_last_not_of(" \n", i - 1) : std::string::npos;
      const bool suite = dansUnScript && avant != std::string::npos && source[avant] == '"';
      if (suite) {
        courant += texte;
      } else {
        if (dansUnScript) scripts.push_back(courant);
        dansUnScript = texte.rfind("key ", 0) == 0 || texte.rfind("keyup ", 0) == 0;
        courant = texte;
      }
      i = j + 1;
    }
    if (dansUnScript) scripts.push_back(courant);
  }
  return scripts;
}

TEST_F(Rejeu, TheScriptsOfTheTests) {
  const auto scripts = ScriptsDesTests(TABRELLE_SOURCES_TESTS);
  for (const std::string& s : scripts) {
    Recommence();
    std::istringstream entree(s + "\n");
    Script(entree, "script of a test: " + s.substr(0, 60));
  }
  std::cout << scripts.size() << " scripts of the tests: " << etats_ << " states compared ("
            << impressions_ << " prints), " << etatsDifferents_ << " different\n";
  EXPECT_GE(scripts.size(), 20u);
  EXPECT_EQ(etatsDifferents_, 0u);
}

TEST_F(Rejeu, RandomScripts) {
  // Long calculations with every kind of token and the scroll keys, so that the sequence
  // scrolls often and at many widths.
  std::mt19937 alea(14);
  const std::vector<int> touches = {15, 16, 17, 20, 21, 22, 25, 26, 27, 30, 15, 16, 20, 26,
                                    30, 23, 24, 28, 29, 31, 18, 19, 5,  6,  7,  8,  9,  10,
                                    11, 12, 13, 14, 0,  1,  2,  3,  32, 34, 35, 34, 35};
  std::uniform_int_distribution<std::size_t> touche(0, touches.size() - 1);
  std::uniform_int_distribution<int> genre(0, 99), longueur(60, 240);
  for (int script = 0; script < 150; ++script) {
    Recommence();
    for (int k = longueur(alea); k > 0; --k) {
      const int g = genre(alea);
      std::string ligne;
      if (avecQt_->session.Calcul().Erreur && g < 30)
        ligne = "key 4";  // AC, the one way out of an error
      else if (g < 2)
        ligne = "keyup 69 0";  // E: the other writing
      else if (g < 4)
        ligne = "key 33";  // ENT
      else
        ligne = "key " + std::to_string(touches[touche(alea)]);
      std::istringstream entree(ligne);
      Script(entree, "random script " + std::to_string(script) + ", " + ligne);
    }
  }
  std::cout << "random scripts: " << etats_ << " states compared (" << impressions_ << " prints, "
            << defilees_ << " with the sequence scrolled), " << etatsDifferents_ << " different\n";
  // Many states must have the sequence scrolled, where the widths decide the start.
  EXPECT_GT(defilees_, etats_ / 4);
  EXPECT_EQ(etatsDifferents_, 0u);
}

}  // namespace
}  // namespace tabrelle
