// The one JSON writer: the runner's lines and the page's model. Values are separated by
// themselves: after a key, between the elements of an array or the members of an object.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/toolkit.h"

namespace tabrelle {

class Json {
 public:
  // What a double that is not finite is written as: the strings "nan", "inf" and "-inf", or
  // null.
  enum class NonFini { Texte, Nul };
  explicit Json(NonFini nonFini = NonFini::Texte) : nonFini_(nonFini) {}

  Json& Objet();
  Json& FinObjet();
  Json& Tableau();
  Json& FinTableau();
  Json& Cle(std::string_view nom);
  Json& Brut(std::string_view json);  // an already written JSON value
  Json& Valeur(std::string_view utf8);
  Json& Valeur(const char* utf8) { return Valeur(std::string_view(utf8)); }
  Json& Valeur(const Texte& texte);
  Json& Valeur(std::u16string_view texte) { return Valeur(Texte(texte)); }
  // null when there is no text.
  Json& Valeur(const std::optional<Texte>& texte) { return texte ? Valeur(*texte) : Nul(); }
  Json& Valeur(bool b);
  Json& Valeur(int n);
  Json& Valeur(unsigned n);
  // 17 significant digits, as printf's %.17g writes them in the C locale: they read back to
  // the same double.
  Json& Valeur(double x);
  // A single-precision value, written as the shortest text that reads back to it.
  Json& ValeurSimple(float x);
  Json& Nul();

  std::string Resultat() && { return std::move(texte_); }

 private:
  void Separe();
  std::string texte_;
  bool apresCle_ = false, premier_ = true;
  NonFini nonFini_;
};

}  // namespace tabrelle
