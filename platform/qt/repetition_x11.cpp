#include "platform/qt/repetition_x11.h"

#include <QGuiApplication>
// The XKB header names a field "explicit", a keyword in C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace tabrelle {

bool DemandeRepetitionDetectable() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connexion = x11 != nullptr ? x11->connection() : nullptr;
  if (connexion == nullptr) return false;
  // Asked without waiting for the answers: two round trips to a busy server would hold the
  // start-up back, and nothing is done differently when it says no. Qt has already opened XKB
  // on its connection; asking again is harmless and makes sure.
  xcb_discard_reply(connexion, xcb_xkb_use_extension_unchecked(connexion, XCB_XKB_MAJOR_VERSION,
                                                               XCB_XKB_MINOR_VERSION)
                                   .sequence);
  constexpr uint32_t drapeau = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  xcb_discard_reply(connexion, xcb_xkb_per_client_flags_unchecked(
                                   connexion, XCB_XKB_ID_USE_CORE_KBD, drapeau, drapeau, 0, 0, 0)
                                   .sequence);
  xcb_flush(connexion);
  return true;
}

}  // namespace tabrelle
