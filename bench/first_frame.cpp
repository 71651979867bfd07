#include "bench/first_frame.h"

#include <QEvent>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "bench/horloge.h"

namespace tabrelle::banc {
namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when absent. Read without a C++
// stream: the first stream of a process builds the standard locale and its facets, which
// would add their pages to the figure being read (the bare window makes no stream of its own).
long Statut(const char* champ) {
  const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  char texte[4096];
  const ssize_t n = read(fd, texte, sizeof texte - 1);
  close(fd);
  if (n <= 0) return -1;
  texte[n] = '\0';
  const std::size_t longueur = std::strlen(champ);
  for (const char* ligne = texte; *ligne != '\0';) {
    if (std::strncmp(ligne, champ, longueur) == 0 && ligne[longueur] == ':')
      return std::strtol(ligne + longueur + 1, nullptr, 10);
    const char* fin = std::strchr(ligne, '\n');
    if (fin == nullptr) break;
    ligne = fin + 1;
  }
  return -1;
}

class GuetteurDePeinture : public QObject {
 public:
  explicit GuetteurDePeinture(std::function<void()> premiere) : premiere_(std::move(premiere)) {}

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    if (premiere_ && e->type() == QEvent::Paint && objet->isWidgetType()) {
      // The whole window is painted and flushed in this same pass of the event loop: the
      // frame is done when the loop next comes round.
      QTimer::singleShot(0, premiere_);
      premiere_ = nullptr;
    }
    return false;
  }

 private:
  std::function<void()> premiere_;
};

// The resident kB of the program's own code (its executable mappings): the start-up functions
// lie side by side at its head (qt/ordre_demarrage.ld), and a list gone stale shows here.
// Never inlined: scripts/ordre-demarrage.sh ends its record of the start when it returns.
[[gnu::noinline]] long CodeResident() {
  char exe[4096];
  const ssize_t l = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (l <= 0) return -1;
  const std::string programme(exe, static_cast<std::size_t>(l));
  const int fd = open("/proc/self/smaps", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  std::string texte;
  char tampon[65536];
  for (ssize_t n; (n = read(fd, tampon, sizeof tampon)) > 0;)
    texte.append(tampon, static_cast<std::size_t>(n));
  close(fd);
  long total = 0;
  bool dedans = false;  // in the fields of an executable mapping of the program
  for (std::size_t debut = 0; debut < texte.size();) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string_view ligne(texte.data() + debut, fin - debut);
    // A mapping's first line: "start-end perms offset dev inode path".
    if (const std::size_t espace = ligne.find(' ');
        espace != std::string_view::npos && ligne.find('-') < espace) {
      dedans =
          ligne.size() > espace + 3 && ligne[espace + 3] == 'x' && ligne.ends_with(" " + programme);
    } else if (dedans && ligne.starts_with("Rss:")) {
      total += std::strtol(ligne.data() + 4, nullptr, 10);
    }
    debut = fin + 1;
  }
  return total;
}

}  // namespace

int ExecuteJusquALaPremiereImage(QApplication& app, std::function<void()> travail) {
  GuetteurDePeinture guetteur([&app, travail] {
    std::printf("image_ns=%lld\nimage_cpu_ns=%lld\n", static_cast<long long>(MaintenantNs()),
                static_cast<long long>(TempsProcesseurNs()));
    std::fflush(stdout);
    QTimer::singleShot(1000, &app, [&app, travail] {
      std::printf("rss_kio=%ld\n", Statut("VmRSS"));
      std::printf("code_kio=%ld\n", CodeResident());
      if (travail) {
        const std::int64_t debut = MaintenantNs(), debutCpu = TempsProcesseurNs();
        travail();
        std::printf("touches_ns=%lld\ntouches_cpu_ns=%lld\n",
                    static_cast<long long>(MaintenantNs() - debut),
                    static_cast<long long>(TempsProcesseurNs() - debutCpu));
      }
      std::printf("hwm_kio=%ld\n", Statut("VmHWM"));
      std::fflush(stdout);
      app.quit();
    });
  });
  app.installEventFilter(&guetteur);
  const int r = app.exec();
  app.removeEventFilter(&guetteur);
  return r;
}

void CliqueCommeLUtilisateur(QWidget* bouton) {
  QTest::mousePress(bouton, Qt::LeftButton);
  QCoreApplication::processEvents();
  QTest::mouseRelease(bouton, Qt::LeftButton);
  QCoreApplication::processEvents();
}

}  // namespace tabrelle::banc
