/*
 * Moves bytes between the runner and descriptors, memory or streams, and cuts the input into
 * lines. LecteurLignes asks its source for blocks through Remplit and keeps the unread bytes
 * between calls. The sources share one convention, a count, 0 at the end or -1 on failure, which
 * it relies on to tell an end from an error.
 */
#include "runner/flux.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

namespace tabrelle {

long SourceDescripteur::Lit(char* tampon, std::size_t n) {
  for (;;) {
    const ssize_t lu = ::read(fd_, tampon, n);
    if (lu >= 0) return static_cast<long>(lu);
    if (errno != EINTR) return -1;
  }
}

bool DestinationDescripteur::Ecrit(std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t ecrit = ::write(fd_, octets.data(), octets.size());
    if (ecrit < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write may take only part: of 10 bytes with 4 accepted, the other 6 go next turn.
    octets.remove_prefix(static_cast<std::size_t>(ecrit));
  }
  return true;
}

long SourceTexte::Lit(char* tampon, std::size_t n) {
  const std::size_t k = std::min(n, texte_.size() - position_);
  std::memcpy(tampon, texte_.data() + position_, k);
  position_ += k;
  return static_cast<long>(k);
}

long SourceFlux::Lit(char* tampon, std::size_t n) {
  flux_.read(tampon, static_cast<std::streamsize>(n));
  // A short last block also sets the stream's fail bit, so only bad() means an error.
  if (flux_.bad()) return -1;
  return static_cast<long>(flux_.gcount());
}

bool DestinationFlux::Ecrit(std::string_view octets) {
  flux_.write(octets.data(), static_cast<std::streamsize>(octets.size()));
  return static_cast<bool>(flux_.flush());
}

bool LecteurLignes::Remplit() {
  constexpr std::size_t Bloc = 64 * 1024;
  // What was taken is dropped before the buffer grows, so that it holds one line at most.
  if (debut_ > 0) {
    tampon_.erase(0, debut_);
    debut_ = 0;
  }
  const std::size_t avant = tampon_.size();
  tampon_.resize(avant + Bloc);
  const long lu = source_.Lit(tampon_.data() + avant, Bloc);
  tampon_.resize(avant + static_cast<std::size_t>(std::max(lu, 0L)));
  if (lu < 0) erreur_ = true;
  if (lu == 0) fin_ = true;
  return lu > 0;
}

LecteurLignes::Resultat LecteurLignes::Suivante(std::string& ligne) {
  std::size_t cherche = debut_;
  for (;;) {
    const std::size_t nl = tampon_.find('\n', cherche);
    if (nl != std::string::npos) {
      ligne.assign(tampon_, debut_, nl - debut_);
      debut_ = nl + 1;
      return Resultat::Ligne;
    }
    // Complete lines already read are given out first; the unfinished one is dropped on an error,
    // but returned at a normal end.
    if (erreur_) return Resultat::Erreur;
    if (fin_) {
      if (debut_ == tampon_.size()) return Resultat::Fin;
      ligne.assign(tampon_, debut_);
      debut_ = tampon_.size();
      return Resultat::Ligne;
    }
    // Only the new bytes can hold the newline.
    cherche = tampon_.size() - debut_;
    // Remplit moves the unread bytes to the front, hence an offset counted from `debut_`: with 14
    // bytes and `debut_` at 10, the search resumes at 4.
    Remplit();
    cherche = std::min(cherche, tampon_.size());
  }
}

}  // namespace tabrelle
