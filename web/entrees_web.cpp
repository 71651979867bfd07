#include "web/entrees_web.h"

#include <algorithm>
#include <cstring>

#include "platform/conversions.h"
#include "runner/commands.h"
#include "runner/flux.h"
#include "ui/collage.h"

namespace tabrelle::web {

namespace {

// The script where the page put it: read in place, not copied.
class SourceVue : public Source {
 public:
  explicit SourceVue(std::string_view octets) : octets_(octets) {}
  long Lit(char* tampon, std::size_t n) override {
    const std::size_t k = std::min(n, octets_.size());
    std::memcpy(tampon, octets_.data(), k);
    octets_.remove_prefix(k);
    return static_cast<long>(k);
  }

 private:
  std::string_view octets_;
};

// Takes whole dumps up to `max` bytes in all, then refuses.
class SortieBornee : public Destination {
 public:
  explicit SortieBornee(std::size_t max) : max_(max) {}
  bool Ecrit(std::string_view octets) override {
    if (octets.size() > max_ - texte.size()) return false;
    texte.append(octets);
    return true;
  }
  std::string_view Pourquoi() const override { return pourquoi_; }
  std::string texte;

 private:
  std::size_t max_;
  std::string pourquoi_ = "the page answers at most " + std::to_string(max_) + " bytes";
};

}  // namespace

IssueRun Run(const MesureTexte& mesure, std::string_view script, std::size_t sortieMax) {
  SeanceScript seance(mesure);
  SourceVue source(script);
  SortieBornee sortie(sortieMax);
  DestinationTexte erreurs;
  IssueRun r;
  r.statut = ExecuteScript(seance, source, sortie, erreurs);
  r.sortie = std::move(sortie.texte);
  r.erreurs = std::move(erreurs.texte);
  return r;
}

Texte TexteDuCollage(std::string_view utf8) {
  // A UTF-8 character of 3 bytes or fewer is one UTF-16 unit, of 4 bytes two: these bytes
  // decode to more units than a paste holds, as the whole text would.
  return DepuisUtf8(utf8.substr(0, 4 * (LongueurMaxCollage + 1)));
}

}  // namespace tabrelle::web
