/*
 * Lists finished calculations in a tool window and reports the row chosen or the closing through
 * two callbacks. Montre stores each entry's calculation, result and mark under separate roles,
 * which the delegate reads back to measure and paint them in two fonts. Rows follow the order of
 * Entrees(), so a row number passed to choisie_ is an index into the history last given to Montre.
 */
#include "qt/historique_qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>
#include <utility>

#include "qt/unites.h"
#include "ui/confort.h"
#include "ui/layout.h"

namespace tabrelle::fenetreqt {

namespace d = disposition;

namespace {

constexpr int RoleCalcul = Qt::UserRole;
constexpr int RoleResultat = Qt::UserRole + 1;
constexpr int RoleMarque = Qt::UserRole + 2;

QString Marque(const QModelIndex& index) {
  return index.data(RoleMarque).toString();
}

// The calculation in the sequence panel's font, then its result in the result panel's.
class DessinEntree final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // initStyleOption has just filled in the item's whole line; with it cleared, the style draws
    // only the row's background and selection, and the three parts are painted over them.
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, p, o.widget);
    const QFont calcul = PoliceEcran(PoliceDe(d::PoliceSequence), *o.widget);
    const QFont resultat = PoliceEcran(PoliceDe(d::EcranDecimal.Police), *o.widget);
    const QRect r = option.rect.adjusted(6, 0, -6, 0);
    // The view paints its rows with one painter, so the pen and fonts set here must not reach the
    // next row.
    p->save();
    p->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    p->setFont(calcul);
    const QString texteCalcul = index.data(RoleCalcul).toString() + QLatin1Char(' ');
    p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, texteCalcul);
    p->setFont(resultat);
    const int x = QFontMetrics(calcul).horizontalAdvance(texteCalcul);
    const QString texteResultat = index.data(RoleResultat).toString();
    p->drawText(r.adjusted(x, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, texteResultat);
    // The mark of a key refused on the way, after the result.
    if (const QString marque = Marque(index); !marque.isEmpty()) {
      p->setFont(calcul);
      const int apres = x + QFontMetrics(resultat).horizontalAdvance(texteResultat);
      p->drawText(r.adjusted(apres, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, marque);
    }
    p->restore();
  }

  // Measured in the fonts it is drawn in, so that a long line scrolls to its result.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFont calcul = PoliceEcran(PoliceDe(d::PoliceSequence), *option.widget);
    const QFont resultat = PoliceEcran(PoliceDe(d::EcranDecimal.Police), *option.widget);
    // Must agree with paint: the 12 is its two side insets of 6. With a calculation 80 pixels
    // wide, space included, a result of 50 and a mark of 10, paint starts the result at 80 and the
    // mark at 130, and the row needs 152.
    const int largeur =
        QFontMetrics(calcul).horizontalAdvance(index.data(RoleCalcul).toString() +
                                               QLatin1Char(' ') + Marque(index)) +
        QFontMetrics(resultat).horizontalAdvance(index.data(RoleResultat).toString()) + 12;
    const int hauteur =
        std::max(QFontMetrics(calcul).height(), QFontMetrics(resultat).height()) + 6;
    return {largeur, hauteur};
  }
};

}  // namespace

// Both callbacks are called without a test, so neither may be empty: an empty std::function
// throws.
FenetreHistorique::FenetreHistorique(QWidget* parent, std::function<void(int)> choisie,
                                     std::function<void()> fermee)
    : QListWidget(parent), choisie_(std::move(choisie)), fermee_(std::move(fermee)) {
  // With Qt::Tool the list is a window of its own, though its parent still owns it.
  setWindowFlags(Qt::Tool);
  setObjectName(QStringLiteral("Historique"));
  setWindowTitle(QStringLiteral("Historique — Tabrelle"));
  setAccessibleName(QStringLiteral("Historique"));
  setAccessibleDescription(
      QStringLiteral("Les calculs terminés, le plus récent en haut. Un clic copie la ligne ; "
                     "Ctrl+C copie la ligne choisie. Ctrl+H ferme."));
  // The view does not take ownership of its delegate; the parent given here frees it.
  setItemDelegate(new DessinEntree(this));
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // zoom_ starts at 0, so this first call gets past the equality test and sets the font.
  Zoome(1, {confort::LargeurHistorique, confort::HauteurHistorique});
  connect(this, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { choisie_(row(item)); });
}

void FenetreHistorique::Montre(const tabrelle::Historique& h) {
  // Deletes the old items, and the current row with them.
  clear();
  for (const EntreeHistorique& e : h.Entrees()) {
    auto* item = new QListWidgetItem(TexteQt(e.Ligne()), this);
    item->setData(RoleCalcul, TexteQt(e.Calcul));
    item->setData(RoleResultat, TexteQt(e.Resultat));
    item->setData(RoleMarque, TexteQt(e.Marque()));
    item->setToolTip(TexteQt(e.Ligne()));
  }
}

void FenetreHistorique::Zoome(double z, QSize taille) {
  // The size is handled before the zoom test, because it can change while the zoom stays the same.
  if (taille != size()) resize(taille);
  if (z == zoom_) return;
  zoom_ = z;
  setFont(PoliceApplication(z));
  // The rows are measured again in the fonts of the new zoom.
  doItemsLayout();
}

void FenetreHistorique::keyPressEvent(QKeyEvent* e) {
  if (e->matches(QKeySequence::Copy)) {
    // currentRow() is -1 when no row is current. The key is consumed even then, otherwise the base
    // class would do its own copy to the clipboard.
    if (currentRow() >= 0) choisie_(currentRow());
    return;
  }
  QListWidget::keyPressEvent(e);
}

void FenetreHistorique::closeEvent(QCloseEvent* e) {
  // Runs while the window is still visible; the base class then accepts the event and Qt hides the
  // window.
  fermee_();
  QListWidget::closeEvent(e);
}

}  // namespace tabrelle::fenetreqt
