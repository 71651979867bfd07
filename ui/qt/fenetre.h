// The calculator's window: builds its widgets from the layout table, hands every click and key
// release to the logic, and copies the logic's model of the controls onto the widgets.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <map>
#include <optional>

#include "core/calculatrice.h"
#include "platform/qt/qt_mesure.h"
#include "platform/qt/touches_qt.h"
#include "ui/evenement.h"

class QFrame;
class QLabel;

namespace tabrelle::fenetreqt {

class Annonceur;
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

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  // The controls as they were last copied onto the widgets.
  struct Controles {
    Fenetre Form1;
    std::array<Etiquette, 4> LblEcran;
    std::array<Etiquette, 3> Label1;
    Etiquette LblAutorise, Aide;
    std::array<Bouton, NombreTouches> Touche;
    std::array<bool, 2> PanneauVisible;  // the drawings are kept by the panels
    Cadre Frame1;
    unsigned EcrituresPressePapiers = 0;
    unsigned ToucheRefusees = 0;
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
  QString ValeurAffichee() const;

  // What each key held down was pressed as. A key acts when it is released, as what it typed
  // when pressed: letting go of Shift or Ctrl first does not change it.
  std::map<quint32, clavierqt::CodeTouche> enfoncees_;

  MesureQt mesure_;
  Calculatrice calcul_;
  QPoint origineEcran_;
  std::optional<Controles> applique_;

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
};

}  // namespace tabrelle::fenetreqt
