#include "qt/valeur_exacte_qt.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

#include "qt/unites.h"
#include "ui/layout.h"

namespace tabrelle::fenetreqt {

namespace d = disposition;

namespace {

// A number of more digits than this is shown by its ends.
constexpr int ChiffresMontres = 60;

QString Abrege(const Texte& chiffres) {
  const QString t = TexteQt(chiffres);
  if (t.size() <= ChiffresMontres) return t;
  const int bout = ChiffresMontres / 2 - 2;
  return t.left(bout) + QStringLiteral("…") + t.right(bout) +
         QStringLiteral(" (%1 chiffres)").arg(t.size());
}

int Echelle(int pixels) {
  return static_cast<int>(std::lround(pixels * Zoom()));
}

}  // namespace

FenetreValeurExacte::FenetreValeurExacte(QWidget* parent, std::function<void()> fermee)
    : QWidget(parent, Qt::Tool), fermee_(std::move(fermee)) {
  setObjectName(QStringLiteral("ValeurExacte"));
  setWindowTitle(TexteQt(TitreValeurExacte));
  setAccessibleName(QStringLiteral("Valeur exacte"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  Montre(PanneauExact{}, 0);
}

void FenetreValeurExacte::Montre(const PanneauExact& p, int largeurMax) {
  panneau_ = p;
  largeurMax_ = largeurMax;
  const QString ecrit = TexteQt(p.Ecrit());
  if (ecrit != accessibleDescription()) {
    setAccessibleDescription(ecrit);
    QAccessibleEvent e(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
  }
  setFixedSize(Dispose(nullptr));
  update();
}

void FenetreValeurExacte::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The result panel's paper, framed.
  p.fillRect(rect(), CouleurQt(d::FondPanneau));
  p.setPen(QColor(0x76, 0x76, 0x76));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  Dispose(&p);
}

void FenetreValeurExacte::closeEvent(QCloseEvent* e) {
  fermee_();
  QWidget::closeEvent(e);
}

QSize FenetreValeurExacte::Dispose(QPainter* p) const {
  // The display's fonts: its digits, larger for the fraction, and the sequence's for the rest.
  Police fraction = PoliceDe(d::EcranDecimal.Police);
  fraction.Taille *= 1.5;
  const QFont grande = PoliceEcran(fraction, *this);
  const QFont moyenne = PoliceEcran(PoliceDe(d::EcranDecimal.Police), *this);
  const QFont petite = PoliceEcran(PoliceDe(d::PoliceSequence), *this);
  const QFontMetrics mg(grande), mm(moyenne), mp(petite);
  const int marge = Echelle(10), interligne = Echelle(6);
  const int epaisseur = std::max(1, Echelle(1));
  // What the lines may take, between the margins.
  const int utile = std::max(Echelle(160), largeurMax_) - 2 * marge;
  // The result panel's dark blue for the value, grey for the rest.
  const QColor encre = CouleurQt(0x400000), gris = QColor(0x40, 0x40, 0x40);
  int y = marge, pris = Echelle(160) - 2 * marge;

  // Characters in a row from the left margin, wrapped at the width, each under a line when
  // `surligne` says so.
  struct Morceau {
    QString texte;
    bool surligne = false;
  };
  const auto ecrit = [&](const std::vector<Morceau>& morceaux, const QFont& f, const QColor& c) {
    const QFontMetrics m(f);
    int x = 0;
    if (p) {
      p->setFont(f);
      p->setPen(c);
    }
    for (const Morceau& morceau : morceaux) {
      for (const QChar car : morceau.texte) {
        const int l = m.horizontalAdvance(car);
        if (x > 0 && x + l > utile) {
          x = 0;
          y += m.height() + epaisseur * 3;
        }
        if (p) {
          p->drawText(marge + x, y + m.ascent(), QString(car));
          if (morceau.surligne)
            p->fillRect(marge + x, y + m.ascent() - m.capHeight() - Echelle(3), l, epaisseur, c);
        }
        x += l;
        pris = std::max(pris, x);
      }
    }
    y += m.height() + interligne;
  };
  // Sentences wrapped at the blanks.
  const auto phrase = [&](const Texte& t) {
    const QRect boite(marge, y, utile, Echelle(1000));
    const QRect r = mp.boundingRect(boite, Qt::TextWordWrap, TexteQt(t));
    if (p) {
      p->setFont(petite);
      p->setPen(gris);
      p->drawText(boite, Qt::TextWordWrap, TexteQt(t));
    }
    pris = std::max(pris, r.width());
    y += r.height() + interligne;
  };
  // A number of the fraction, cut into centred lines that fit the width.
  const auto lignes = [&](const QString& nombre, int largeur) {
    QStringList l(QString{});
    for (const QChar car : nombre) {
      if (!l.back().isEmpty() && mg.horizontalAdvance(l.back() + car) > largeur)
        l.append(QString());
      l.back() += car;
    }
    return l;
  };

  // A heading, for the window's title is the desktop's to show.
  phrase(u"Valeur exacte");
  switch (panneau_.forme) {
    case PanneauExact::Forme::Vide:
      break;
    case PanneauExact::Forme::Phrase:
      phrase(panneau_.phrase);
      break;
    case PanneauExact::Forme::Fraction: {
      const QString signe = panneau_.negatif ? QStringLiteral("– ") : QString();
      const QString num = Abrege(panneau_.numerateur), den = Abrege(panneau_.denominateur);
      if (den.isEmpty()) {
        ecrit({{signe + num}}, grande, encre);
      } else {
        // The numerator over a bar over the denominator, the sign before the bar.
        const int ls = mg.horizontalAdvance(signe);
        const QStringList haut = lignes(num, utile - ls), bas = lignes(den, utile - ls);
        int barre = 0;
        for (const QStringList* l : {&haut, &bas})
          for (const QString& t : *l)
            barre = std::max(barre, mg.horizontalAdvance(t));
        barre += Echelle(6);
        const int milieu = y + static_cast<int>(haut.size()) * mg.height() + Echelle(3);
        if (p) {
          p->setFont(grande);
          p->setPen(encre);
          const int x = marge + ls;
          p->drawText(marge, milieu + mg.ascent() / 2 - epaisseur, signe);
          int yl = y;
          for (const QString& t : haut) {
            p->drawText(x + (barre - mg.horizontalAdvance(t)) / 2, yl + mg.ascent(), t);
            yl += mg.height();
          }
          p->fillRect(x, milieu, barre, epaisseur, encre);
          yl = milieu + Echelle(3) + epaisseur;
          for (const QString& t : bas) {
            p->drawText(x + (barre - mg.horizontalAdvance(t)) / 2, yl + mg.ascent(), t);
            yl += mg.height();
          }
        }
        pris = std::max(pris, ls + barre);
        y = milieu + Echelle(3) + epaisseur + static_cast<int>(bas.size()) * mg.height() +
            interligne * 2;
        // The decimal writing, the digits that repeat under a line.
        ecrit({{QStringLiteral("= ") + TexteQt(panneau_.decimale)},
               {TexteQt(panneau_.periode), true},
               {panneau_.suite ? QStringLiteral("…") : QString()}},
              moyenne, encre);
      }
      for (const Texte* t : {&panneau_.facteurs, &panneau_.division, &panneau_.simplification})
        if (!t->empty()) phrase(*t);
      break;
    }
  }
  return QSize(pris + 2 * marge, y + marge - interligne);
}

}  // namespace tabrelle::fenetreqt
