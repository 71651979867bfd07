// The calculator's window: builds its widgets from the layout table, hands every click and key
// release to the logic, and copies the logic's model of the controls onto the widgets.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <map>
#include <optional>
#include <set>

#include "core/calculatrice.h"
#include "platform/qt/qt_mesure.h"
#include "platform/qt/touches_qt.h"
#include "ui/evenement.h"
#include "ui/historique.h"
#include "ui/indices.h"
#include "ui/parole.h"

class QFrame;
class QLabel;

namespace tabrelle::fenetreqt {

class Annonceur;
class FenetreHistorique;
class PanneauQt;
class ToucheQt;

// Names the program to the desktop: its name, and the desktop entry where its icon is looked up.
// Call it once the QApplication exists, before the window is shown.
void NommeApplication();

class FenetreTabrelle final : public QWidget {
 public:
  // `ecran` stands for the screen's size in twips; by default the primary screen's.
  explicit FenetreTabrelle(std::optional<EcranSysteme> ecran = std::nullopt,
                           QWidget* parent = nullptr);
  ~FenetreTabrelle() override;

  const Calculatrice& Calcul() const { return calcul_; }

  // Around the calculator (confort_qt.cpp): the zoom, remembered in the user's settings unless
  // `retenir` is false; it never goes past the largest step that fits the screen.
  void Zoome(double z, bool retenir = true);
  double ZoomMaximal() const;
  void GardeAuPremierPlan(bool oui);
  bool AuPremierPlan() const;
  // The window's own shortcut for a key, if it is one; taken before the keyboard table.
  bool Confort(const clavierqt::CodeTouche& code);
  FenetreHistorique* Historique() const { return historiqueVue_; }
  QLabel* Indice() const { return indice_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // The controls as they were last copied onto the widgets: the part of EtatControles the
  // widgets show, less the panels' drawings (each panel keeps its own) and the clipboard's
  // text (its count of writes is enough), which would cost a copy at every key.
  struct Controles {
    decltype(EtatControles::Form1) Form1;
    decltype(EtatControles::LblEcran) LblEcran;
    decltype(EtatControles::Label1) Label1;
    decltype(EtatControles::LblAutorise) LblAutorise;
    decltype(EtatControles::Aide) Aide;
    decltype(EtatControles::Touche) Touche;
    std::array<bool, std::tuple_size_v<decltype(EtatControles::Picture1)>> PanneauVisible;
    decltype(EtatControles::Frame1) Frame1;
    unsigned EcrituresPressePapiers = 0;
    QString ValeurAffichee;
  };

  void Construit();
  void ConstruitEtiquettes();
  void ConstruitTouches();
  // Whether `objet` is a clickable control; runs its click when `declenche`.
  bool Clic(QObject* objet, bool declenche);
  // Hands the event to the logic, then copies the controls onto the widgets.
  void Envoie(const Evenement& evenement);
  void Applique();
  void AppliqueEtiquettes(const Controles* avant);
  void AppliqueTouches(const Controles* avant);
  void AppliquePressePapiers(const Controles* avant);
  // Says what changed since the last copy, through the screen reader.
  void AppliqueParole();
  QString ValeurAffichee() const;
  void ConstruitConfort();
  // The hint beside the window, the tooltips and the history, after every event.
  void AppliqueConfort(const Controles* avant);
  void PlaceIndice();
  // Where a frame `largeur` wide goes beside the window, `ecart` away, `y` below its top.
  QPoint ACote(int largeur, int ecart, int y) const;
  void Redimensionne();
  QPoint PlaceFenetre() const;

  // What each key held down was pressed as. A key acts when it is released, as what it typed
  // when pressed: letting go of Shift or Ctrl first does not change it.
  std::map<quint32, clavierqt::CodeTouche> enfoncees_;

  MesureQt mesure_;
  Calculatrice calcul_;
  QPoint origineEcran_;
  std::optional<Controles> applique_;
  std::optional<parole::Releve> entendu_;  // what the screen reader was last told of

  std::array<PanneauQt*, 2> panneaux_{};
  QFrame* cadre_ = nullptr;
  std::array<QLabel*, 4> lblEcran_{};
  std::array<QLabel*, 3> label1_{};
  QLabel* lblAutorise_ = nullptr;
  QLabel* aide_ = nullptr;
  std::array<ToucheQt*, NombreTouches> touches_{};
  QWidget* pictFocus_ = nullptr;
  Annonceur* annonceur_ = nullptr;  // what the screen reader speaks
  bool doubleClic_ = false;

  std::set<quint32> confortEnfoncees_;  // keys whose release belongs to a window shortcut
  QLabel* indice_ = nullptr;            // the hint, a frame beside the window
  SuiviIndice suiviIndice_;
  tabrelle::Historique historique_;
  FenetreHistorique* historiqueVue_ = nullptr;
};

}  // namespace tabrelle::fenetreqt
