#include "bench/first_frame.h"

#include <QEvent>
#include <QObject>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/horloge.h"

namespace tabrelle::banc {
namespace {

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); -1 when absent.
long Statut(const std::string& champ) {
  std::ifstream status("/proc/self/status");
  for (std::string ligne; std::getline(status, ligne);)
    if (ligne.rfind(champ + ":", 0) == 0) return std::stol(ligne.substr(champ.size() + 1));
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

}  // namespace

int ExecuteJusquALaPremiereImage(QApplication& app, std::function<void()> travail) {
  GuetteurDePeinture guetteur([&app, travail] {
    std::printf("image_ns=%lld\nimage_cpu_ns=%lld\n", static_cast<long long>(MaintenantNs()),
                static_cast<long long>(TempsProcesseurNs()));
    std::fflush(stdout);
    QTimer::singleShot(1000, &app, [&app, travail] {
      std::printf("rss_kio=%ld\n", Statut("VmRSS"));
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
