// The calculator's window: builds its widgets from the layout table, hands every click and key
// to the session, and draws what the session returns: the model of the controls, what is
// said, the hint, the clipboard, the history, the zoom and always on top.
#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

#include "core/calculatrice.h"
#include "platform/qt/qt_mesure.h"
#include "session/session.h"

class QFrame;
class QLabel;

namespace tabrelle::fenetreqt {

class Annonceur;
class EtiquetteQt;
class FenetreHistorique;
class FenetreValeurExacte;
class PanneauQt;
class ToucheQt;

// Names the program to the desktop: its name, and the desktop entry where its icon is looked up.
// Call it once the QApplication exists, before the window is shown.
void NommeApplication();

class FenetreTabrelle final : public QWidget, private QAccessible::ActivationObserver {
 public:
  // `ecran` stands for the screen's size in twips; by default the primary screen's.
  explicit FenetreTabrelle(std::optional<EcranSysteme> ecran = std::nullopt,
                           QWidget* parent = nullptr);
  ~FenetreTabrelle() override;

  const Calculatrice& Calcul() const { return session_.Calcul(); }

  // Around the calculator (confort_qt.cpp): the zoom, remembered in the user's settings unless
  // `retenir` is false; it never goes past the largest step that fits the screen.
  void Zoome(double z, bool retenir = true);
  void GardeAuPremierPlan(bool oui);
  bool AuPremierPlan() const;
  // The history's window and the hint, made when first asked for.
  FenetreHistorique* Historique();
  QLabel* Indice();
  // The exact value's window (valeur_exacte_fenetre.cpp), made when first asked for.
  FenetreValeurExacte* ValeurExacte();

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;
  void paintEvent(QPaintEvent* evenement) override;

 private:
  // The controls as they were last copied onto the widgets: the part of EtatControles the
  // widgets show, less the panels' drawings and the labels (each keeps its own), which would
  // cost a copy at every key.
  struct Controles {
    decltype(EtatControles::Form1) Form1;
    decltype(EtatControles::Touche) Touche;
    std::array<bool, std::tuple_size_v<decltype(EtatControles::Picture1)>> PanneauVisible;
    decltype(EtatControles::Frame1) Frame1;
    std::optional<QString> ValeurAffichee;  // none while no screen reader listens
    bool ModeScientifique;
  };

  void Construit();
  void ConstruitEtiquettes();
  void ConstruitTouches();
  // The keys' descriptions, which only a screen reader reads: given when one first listens.
  void DecritTouches();
  // Whether `objet` is a clickable control; runs its click when `declenche`.
  bool Clic(QObject* objet, bool declenche);
  // Hands the action to the session, then draws what it returns.
  void Envoie(const ActionSession& action);
  void Dessine(const Rendu& rendu);
  // Copies the calculator's controls onto the widgets.
  void Applique();
  void AppliqueEtiquettes(const Controles* avant);
  void AppliqueTouches(const Controles* avant);
  void FondsDesEtiquettes();
  QString ValeurAffichee() const;
  void ConstruitConfort();
  // A screen reader starts or stops listening.
  void accessibilityActiveChanged(bool actif) override;
  // Around the calculator (confort_qt.cpp), as the session asks.
  void MontreIndice(const Texte& indice);
  void PlaceIndice();
  void PressePapiers(const Texte& texte);
  void Colle();
  void MontreHistorique(bool oui);
  void MontreValeurExacte(bool oui);
  void RetientValeurExacte(bool oui);
  void PlaceValeurExacte();
  void AppliqueZoom(double z, bool retenir);
  void AppliquePremierPlan(bool oui);
  // Where a frame of `taille` goes beside the window on the screen's free side, `ecart` away,
  // `y` below its top; beyond the history too when `evitantHistorique`.
  QPoint ACote(QSize taille, int ecart, int y, bool evitantHistorique = false) const;
  // The history's size at the zoom, leaving the hint room beside it where the screen allows.
  QSize TailleHistorique() const;
  // The hint and the history follow the window when it moves or grows.
  void PlaceAides();
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void Redimensionne();
  QPoint PlaceFenetre() const;

  MesureQt mesure_;
  Session session_;
  QPoint origineEcran_;
  std::optional<Controles> applique_;

  std::array<PanneauQt*, 2> panneaux_{};
  QFrame* cadre_ = nullptr;
  std::array<EtiquetteQt*, 4> lblEcran_{};
  std::array<EtiquetteQt*, 3> label1_{};
  EtiquetteQt* lblAutorise_ = nullptr;
  EtiquetteQt* aide_ = nullptr;
  std::array<ToucheQt*, NombreTouches> touches_{};
  // The widgets by role, in the order of the model's control arrays.
  PanneauQt* panneauResultat() const { return panneaux_[0]; }
  PanneauQt* panneauSequence() const { return panneaux_[1]; }
  EtiquetteQt* libelleMode() const { return label1_[0]; }
  EtiquetteQt* indicateurMemoire() const { return label1_[1]; }
  EtiquetteQt* signeApproximation() const { return label1_[2]; }
  QWidget* pictFocus_ = nullptr;
  Annonceur* annonceur_ = nullptr;  // what the screen reader speaks
  bool doubleClic_ = false;
  bool touchesDecrites_ = false;

  QLabel* indice_ = nullptr;  // the hint, a frame beside the window
  FenetreHistorique* historiqueVue_ = nullptr;
  bool historiqueAJour_ = false;  // its lines are the session's
  FenetreValeurExacte* valeurExacte_ = nullptr;
  bool icone_ = false;  // the icon is set, or about to be
};

}  // namespace tabrelle::fenetreqt
