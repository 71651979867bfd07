#include "ui/historique.h"

#include <string_view>

#include "core/sequence_format.h"
#include "platform/conversions.h"
#include "ui/indices.h"

namespace tabrelle {

namespace {

std::u16string_view NomJeton(char16_t t) {
  switch (t) {
    case jeton::Division:
      return u"÷";
    case jeton::Racine:
      return u"√";
    case jeton::Cosinus:
      return u"cos ";
    case jeton::Sinus:
      return u"sin ";
    case jeton::Tangente:
      return u"tan ";
    case jeton::Acos:
      return u"Acs ";
    case jeton::Asin:
      return u"Asn ";
    case jeton::Atan:
      return u"Atn ";
    case jeton::Exposant:
      return u"×10";
    case jeton::Pi:
      return u"π";
    case jeton::Ans:
      return u"Ans";
    case jeton::RM:
      return u"RM";
    case jeton::Min:
      return u" Min ";
    case jeton::MPlus:
      return u" M+ ";
    default:
      return {};
  }
}

// A digit or minus sign written as an exponent.
char16_t Exposant(char16_t c) {
  static constexpr std::u16string_view Hauts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  if (c >= u'0' && c <= u'9') return Hauts[static_cast<std::size_t>(c - u'0')];
  if (c == u'-' || c == u'–') return u'⁻';
  return c;
}

// The exponent caption ("12", "– 5") as raised characters.
Texte EnExposant(std::u16string_view exposant) {
  Texte t;
  for (char16_t c : exposant)
    if (c != u' ') t += Exposant(c);
  return t;
}

}  // namespace

Texte CalculLisible(const Texte& sequence) {
  std::u16string_view s = sequence;
  if (!s.empty() && s.back() == jeton::Egal) s.remove_suffix(1);
  Texte t;
  bool exposant = false;  // in the sign and digits that follow ×10
  for (char16_t c : s) {
    exposant = exposant && (c == jeton::Signe || EstChiffre(c));
    const auto nom = NomJeton(c);
    if (exposant)
      t += Exposant(c);
    else if (nom.empty())
      t += c;
    else
      t += nom;
    exposant = exposant || c == jeton::Exposant;
  }
  // One blank at most between words, none at the ends.
  Texte propre;
  for (char16_t c : t) {
    if (c == u' ' && (propre.empty() || propre.back() == u' ')) continue;
    propre += c;
  }
  while (!propre.empty() && propre.back() == u' ')
    propre.pop_back();
  return propre;
}

EntreeHistorique EntreeDe(const Calculatrice& c) {
  Texte valeur;
  if (c.Erreur) {
    valeur = c.ChaineMantisse;
  } else if (c.ModeScientifique()) {
    valeur = c.EcranMantisse().Caption;
    if (c.EcranExposant().Visible && !c.EcranExposant().Caption.empty())
      valeur += u"×10" + EnExposant(c.EcranExposant().Caption);
  } else {
    valeur = c.EcranDecimal().Caption;
  }
  // The captions are laid out with blanks of their own.
  const auto debut = valeur.find_first_not_of(u' ');
  valeur = debut == Texte::npos ? Texte() : valeur.substr(debut);
  // A message is no value the calculation equals.
  const std::u16string_view signe = c.Erreur ? u": " : c.ValeurApprochee() ? u"≈ " : u"= ";
  return {CalculLisible(c.Sequence), Texte(signe) + valeur, MarqueRefus(c)};
}

bool Historique::Observe(const Calculatrice& c) {
  const Texte& s = c.Sequence;
  // Only a finished calculation is kept, so only one is compared and copied: an unfinished
  // sequence, at every key of a long calculation, costs nothing here.
  if (s.empty() || s.back() != jeton::Egal) {
    vue_.clear();
    return false;
  }
  if (s == vue_) return false;
  vue_ = s;
  entrees_.push_front(EntreeDe(c));
  if (entrees_.size() > Taille) entrees_.pop_back();
  return true;
}

}  // namespace tabrelle
