/*
 * Fills the model of the controls from the design tables, so that captions, places and flags are
 * set before Form_Load runs. Labels pass through DepuisConception, while the help label and the
 * keys are copied field by field.
 */
#include "core/calculatrice.h"

#include "core/conception.h"

namespace tabrelle {

namespace {

// The design font is not carried over; other fields of the label keep their defaults.
Etiquette DepuisConception(const disposition::EtiquetteConception& c) {
  Etiquette e;
  e.Caption = Texte(c.Caption);
  e.Visible = c.Visible;
  e.Alignment = c.Alignment;
  e.ForeColor = c.ForeColor;
  e.Left = c.Place.Left;
  e.Top = c.Place.Top;
  e.Width = c.Place.Width;
  e.Height = c.Place.Height;
  return e;
}

}  // namespace

Calculatrice::Calculatrice(const MesureTexte& mesure, EcranSysteme ecran) : mesure_(&mesure) {
  namespace d = disposition;
  Screen = ecran;
  Form1.ScaleWidth = d::LargeurInterieure;
  Form1.ScaleHeight = d::HauteurInterieure;
  // The first label arrives with Alignment 1, which agrees with ResultatAffiche starting as true.
  for (std::size_t i = 0; i < LblEcran.size(); ++i)
    LblEcran[i] = DepuisConception(d::LblEcran[i]);
  LibelleMode() = DepuisConception(d::LibelleMode);
  // Must follow the assignment above, which replaces the whole label and would discard the Tag
  // written here.
  NoteModeScientifique(false);
  IndicateurMemoire() = DepuisConception(d::IndicateurMemoire);
  SigneApproximation() = DepuisConception(d::SigneApproximation);
  LblAutorise = DepuisConception(d::IndicateurRefus);

  Aide.Caption = u"      Utilisation du clavier";
  Aide.Visible = false;
  Aide.ForeColor = d::EncreAide;
  Aide.Left = d::AideConception.Left;
  Aide.Top = d::AideConception.Top;
  Aide.Width = d::AideConception.Width;
  Aide.Height = d::AideConception.Height;

  for (std::size_t i = 0; i < Touche.size(); ++i) {
    // The table and the keys share the order of touche::Index.
    const auto& t = d::Touches[i];
    Touche[i].Caption = Texte(t.Caption);
    Touche[i].Visible = t.Visible;
    Touche[i].Left = t.Place.Left;
    Touche[i].Top = t.Place.Top;
    Touche[i].Width = t.Place.Width;
    Touche[i].Height = t.Place.Height;
  }
  OublieDefilement();

  // One width serves both panels, as both are designed 2016 twips wide.
  for (auto& p : Picture1)
    p.ScaleWidth = d::PanneauSequence.Width;
  PanneauSequence().ForeColor = d::EncreSequence;
  Focus = u"PictFocus";
}

}  // namespace tabrelle
