// A small JSON writer for what the page reads from the logic.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/toolkit.h"

namespace tabrelle::web {

class JsonWeb {
 public:
  JsonWeb& Objet();
  JsonWeb& FinObjet();
  JsonWeb& Tableau();
  JsonWeb& FinTableau();
  JsonWeb& Cle(std::string_view nom);
  JsonWeb& Brut(std::string_view json);  // an already written JSON value
  JsonWeb& Valeur(std::string_view utf8);
  JsonWeb& Valeur(const Texte& texte);
  JsonWeb& Valeur(std::u16string_view texte) { return Valeur(Texte(texte)); }
  JsonWeb& Valeur(const char* utf8) { return Valeur(std::string_view(utf8)); }
  JsonWeb& Valeur(double x);
  JsonWeb& Valeur(int x) { return Valeur(static_cast<double>(x)); }
  JsonWeb& Valeur(std::uint32_t x) { return Valeur(static_cast<double>(x)); }
  JsonWeb& Valeur(bool b);
  std::string Resultat() && { return std::move(texte_); }

 private:
  void Separe();
  std::string texte_;
  bool apresCle_ = false, premier_ = true;
};

}  // namespace tabrelle::web
