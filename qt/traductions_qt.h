// Qt's own texts (standard dialogs, context menus, shortcuts' names) in the user's language,
// from the translations Qt installs (Debian: qt6-translations-l10n).
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <atomic>
#include <mutex>

namespace tabrelle::fenetreqt {

// Qt's translation for a language, sought and read on the first text asked of it. Hardly any
// of Qt's texts is asked before the window is idle (none of its texts is shown at start), so
// the user's languages, the file's pages and Qt's code that reads it are paid only when a menu
// or an assistive technology needs them.
class TraductionDifferee final : public QTranslator {
 public:
  TraductionDifferee(QLocale langue, QObject* parent);

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }

  bool EstLue() const { return etat_.load(std::memory_order_acquire) == Etat::Lue; }
  // The file read; empty before the first text and when the language has none.
  QString Fichier() const { return EstLue() ? interne_.filePath() : QString(); }

 private:
  enum class Etat { AttendUnTexte, EnLecture, Lue };
  // Null while the file is being read by this thread (its own error texts ask for one).
  const QTranslator* Lue() const;

  const QLocale langue_;
  const bool deGaucheADroite_;
  // Not installed itself: reading it then tells no widget that the language changed.
  mutable QTranslator interne_;
  mutable std::recursive_mutex verrou_;
  mutable std::atomic<Etat> etat_{Etat::AttendUnTexte};
};

// The file of qtbase's translation for `langue` in `dossier`, sought as QTranslator::load
// seeks it (the user's languages in turn, each shortened from its end); empty when none.
QString FichierTraductionQt(const QLocale& langue, const QString& dossier);

// Installs qtbase's translation for `langue` on `app`, which owns it. Where the language has
// none (or the translations are not installed), Qt's English texts stay.
TraductionDifferee* InstalleTraductionsQt(QCoreApplication& app, const QLocale& langue);

}  // namespace tabrelle::fenetreqt
