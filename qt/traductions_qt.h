// Qt's own texts (standard dialogs, context menus, shortcuts' names) in the user's language,
// from the translations Qt installs (Debian: qt6-translations-l10n).
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace tabrelle::fenetreqt {

// Installs qtbase's translation for `langue` on `app`, which owns it; nothing when there is
// none (English, or the translations are not installed), and Qt's English texts stay.
QTranslator* InstalleTraductionsQt(QCoreApplication& app, const QLocale& langue);

}  // namespace tabrelle::fenetreqt
