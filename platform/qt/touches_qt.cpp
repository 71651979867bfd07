#include "platform/qt/touches_qt.h"

#include <QKeyEvent>
#include <array>

#include "platform/clavier_azerty.h"

namespace tabrelle::clavierqt {

namespace {

struct Cle {
  int cle;
  ToucheNommee touche;
};

// Qt's names for the keys that the table names by the key itself, whatever the layout.
constexpr auto Cles = std::to_array<Cle>({
    {Qt::Key_Backspace, ToucheNommee::Retour},
    {Qt::Key_Return, ToucheNommee::Entree},
    {Qt::Key_Enter, ToucheNommee::Entree},
    {Qt::Key_Shift, ToucheNommee::Shift},
    {Qt::Key_Escape, ToucheNommee::Echap},
    {Qt::Key_PageUp, ToucheNommee::PageHaut},
    {Qt::Key_PageDown, ToucheNommee::PageBas},
    {Qt::Key_F1, ToucheNommee::F1},
    {Qt::Key_F2, ToucheNommee::F2},
    {Qt::Key_F3, ToucheNommee::F3},
    {Qt::Key_Tab, ToucheNommee::Tabulation},
    {Qt::Key_Control, ToucheNommee::Ctrl},
    {Qt::Key_Alt, ToucheNommee::Alt},
    {Qt::Key_Space, ToucheNommee::Espace},
    {Qt::Key_Left, ToucheNommee::Gauche},
    {Qt::Key_Up, ToucheNommee::Haut},
    {Qt::Key_Right, ToucheNommee::Droite},
    {Qt::Key_Down, ToucheNommee::Bas},
    {Qt::Key_Delete, ToucheNommee::Suppr},
});

std::optional<int> CodeNomme(int cle) {
  for (const Cle& l : Cles)
    if (l.cle == cle) return CodeToucheNommee(l.touche);
  return std::nullopt;
}

int Modificateurs(Qt::KeyboardModifiers m) {
  int bits = 0;
  if (m.testFlag(Qt::ShiftModifier)) bits |= BitShift;
  if (m.testFlag(Qt::ControlModifier)) bits |= BitCtrl;
  if (m.testFlag(Qt::AltModifier)) bits |= BitAlt;
  return bits;
}

// The character the key typed: the event's text when it is one printable character, else the
// key itself, which Qt names by its character (with Ctrl held the text is a control code).
std::optional<char16_t> CaractereTape(const QKeyEvent& e) {
  const QString texte = e.text();
  if (texte.size() == 1 && texte[0].unicode() >= 0x20 && texte[0].unicode() != 0x7F)
    return texte[0].unicode();
  if (e.key() >= 0x20 && e.key() <= 0xFF) return static_cast<char16_t>(e.key());
  return std::nullopt;
}

}  // namespace

std::optional<CodeTouche> Traduit(const QKeyEvent& evenement) {
  const int cle = evenement.key();
  const int bits = Modificateurs(evenement.modifiers());

  if (evenement.modifiers().testFlag(Qt::KeypadModifier)) {
    // Qt names the keypad's printed keys by their character.
    std::optional<int> code;
    if (cle >= 0x20 && cle < 0x7F)
      code = CodePaveNumerique(static_cast<char16_t>(cle));
    else if (cle == Qt::Key_Enter)
      code = CodeToucheNommee(ToucheNommee::Entree);
    return CodeTouche{code.value_or(CodeAutreTouche), bits};
  }
  if (const auto code = CodeNomme(cle)) return CodeTouche{*code, bits};
  // Letters by the key: with Ctrl the text is a control code, and Shift is as held.
  if (cle >= Qt::Key_A && cle <= Qt::Key_Z)
    return TraduitCaractere(static_cast<char16_t>(cle), bits);

  const auto c = CaractereTape(evenement);
  // Only the main block's characters from here: a letter of the text is no letter key.
  if (!c || (*c >= u'a' && *c <= u'z') || (*c >= u'A' && *c <= u'Z'))
    return CodeTouche{CodeAutreTouche, bits};
  return TraduitCaractere(*c, bits).value_or(CodeTouche{CodeAutreTouche, bits});
}

}  // namespace tabrelle::clavierqt
