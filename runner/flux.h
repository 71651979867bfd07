// The runner's input and output: bytes read from a file descriptor or a text, split into
// lines, and lines written out, with every read or write failure reported instead of being
// taken for the end.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace tabrelle {

// Where the script's bytes come from.
class Source {
 public:
  virtual ~Source() = default;
  // Up to `n` bytes into `tampon`: the count, 0 at the end, -1 when the bytes cannot be read.
  virtual long Lit(char* tampon, std::size_t n) = 0;
};

// Where the dumps and the errors go.
class Destination {
 public:
  virtual ~Destination() = default;
  // false when the bytes could not all be written.
  virtual bool Ecrit(std::string_view octets) = 0;
  // Why a write failed, when the destination knows; the error line quotes it.
  virtual std::string_view Pourquoi() const { return {}; }
};

// A file descriptor: standard input or output, or an opened file. Interrupted calls are
// retried; a descriptor that is closed or cannot be read or written fails.
class SourceDescripteur : public Source {
 public:
  explicit SourceDescripteur(int fd) : fd_(fd) {}
  long Lit(char* tampon, std::size_t n) override;

 private:
  int fd_;
};

class DestinationDescripteur : public Destination {
 public:
  explicit DestinationDescripteur(int fd) : fd_(fd) {}
  bool Ecrit(std::string_view octets) override;

 private:
  int fd_;
};

// Bytes held in memory, for the tests and the fuzzer.
class SourceTexte : public Source {
 public:
  explicit SourceTexte(std::string texte) : texte_(std::move(texte)) {}
  long Lit(char* tampon, std::size_t n) override;

 private:
  std::string texte_;
  std::size_t position_ = 0;
};

class DestinationTexte : public Destination {
 public:
  bool Ecrit(std::string_view octets) override {
    texte.append(octets);
    return true;
  }
  std::string texte;
};

// C++ streams; a stream gone bad fails.
class SourceFlux : public Source {
 public:
  explicit SourceFlux(std::istream& flux) : flux_(flux) {}
  long Lit(char* tampon, std::size_t n) override;

 private:
  std::istream& flux_;
};

class DestinationFlux : public Destination {
 public:
  explicit DestinationFlux(std::ostream& flux) : flux_(flux) {}
  bool Ecrit(std::string_view octets) override;

 private:
  std::ostream& flux_;
};

// Splits a source into lines ended by "\n"; the last line may lack it.
class LecteurLignes {
 public:
  enum class Resultat { Ligne, Fin, Erreur };

  explicit LecteurLignes(Source& source) : source_(source) {}
  // The next line, without its "\n"; Erreur when the source failed before the line ended.
  Resultat Suivante(std::string& ligne);

 private:
  bool Remplit();

  Source& source_;
  std::string tampon_;
  std::size_t debut_ = 0;  // of what is not yet taken
  bool fin_ = false, erreur_ = false;
};

}  // namespace tabrelle
