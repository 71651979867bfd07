/*
 * Copies a model label onto a widget by comparing it with the last copy, then paints it by hand.
 * Applique passes the differences to QLabel's own text, alignment and geometry, while the colour
 * goes to encre_, which paintEvent hands to the style. montree_ must match what the widget holds,
 * since the next comparison relies on it.
 */
#include "qt/etiquette_qt.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

#include "qt/unites.h"

namespace tabrelle::fenetreqt {

namespace {

bool MemePlace(const Etiquette& a, const Etiquette& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

}  // namespace

EtiquetteQt::EtiquetteQt(QWidget* parent) : QLabel(parent), encre_(palette()) {}

void EtiquetteQt::Applique(const Etiquette& e, QPointF origine, bool tout) {
  const Etiquette* avant = montree_ && !tout ? &*montree_ : nullptr;
  // Hidden, a label only keeps its place; what it shows is set when it is shown again.
  const bool contenu = e.Visible || !montree_ || tout;
  if (contenu && (!avant || avant->Caption != e.Caption)) {
    // A carriage return starts a new line.
    setText(TexteQt(e.Caption).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  }
  if (contenu && (!avant || avant->Alignment != e.Alignment))
    setAlignment(Qt::AlignTop | (e.Alignment == 1 ? Qt::AlignRight : Qt::AlignLeft));
  if (contenu && (!avant || avant->ForeColor != e.ForeColor)) Colore(e.ForeColor);
  if (!avant || !MemePlace(*avant, e))
    setGeometry(PlacePixels(e.Left, e.Top, e.Width, e.Height, origine));
  if (!avant || avant->Visible != e.Visible) setVisible(e.Visible);

  if (contenu) {
    montree_ = e;
  } else {
    // The widget's text, alignment and colour are left as they were. If "12" is hidden while the
    // caption becomes "13", then "14", montree_ keeps "12" and the next showing sets "14" once.
    // montree_ holds a value here: without one, contenu is true.
    montree_->Visible = e.Visible;
    montree_->Left = e.Left;
    montree_->Top = e.Top;
    montree_->Width = e.Width;
    montree_->Height = e.Height;
  }
}

void EtiquetteQt::Colore(std::uint32_t couleur) {
  auto p = std::find_if(encres_.begin(), encres_.end(),
                        [couleur](const auto& e) { return e.first == couleur; });
  if (p == encres_.end()) {
    QPalette palette = encre_;
    palette.setColor(QPalette::WindowText, CouleurQt(couleur));
    encres_.emplace_back(couleur, palette);
    // emplace_back may move the vector's storage, so the iterator is taken again.
    p = encres_.end() - 1;
  }
  encre_ = p->second;
  // Qt does not watch encre_, so the repaint has to be requested.
  update();
}

void EtiquetteQt::PeintSonFond(std::optional<QColor> fond) {
  if (fond == fond_) return;
  fond_ = fond;
  setAttribute(Qt::WA_OpaquePaintEvent, fond_.has_value());
}

void EtiquetteQt::paintEvent(QPaintEvent*) {
  // What QLabel paints for a plain text without a frame, margin or indent.
  const QString& t = text();
  if (t.isEmpty() && !fond_) return;
  QPainter p(this);
  // WA_OpaquePaintEvent promises Qt that every pixel is painted, so the whole rect is filled even
  // when the text is empty.
  if (fond_) p.fillRect(rect(), *fond_);
  if (t.isEmpty()) return;
  const Qt::LayoutDirection sens = t.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  // visualAlignment swaps left and right for a right-to-left text: an Alignment of 1 is then drawn
  // at the left.
  int drapeaux = QStyle::visualAlignment(sens, alignment()) | Qt::TextExpandTabs |
                 (sens == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  if (wordWrap()) drapeaux |= Qt::TextWordWrap;
  style()->drawItemText(&p, contentsRect(), drapeaux, encre_, isEnabled(), t, foregroundRole());
}

}  // namespace tabrelle::fenetreqt
