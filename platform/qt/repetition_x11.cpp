#include "platform/qt/repetition_x11.h"

#include <QGuiApplication>
// The XKB header names a field "explicit", a keyword in C++.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#include <memory>

namespace tabrelle {

bool DemandeRepetitionDetectable() {
  const auto* x11 =
      qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connexion = x11 != nullptr ? x11->connection() : nullptr;
  if (connexion == nullptr) return false;
  struct Libere {
    void operator()(void* p) const { std::free(p); }
  };
  // Qt has already opened XKB on its connection; asking again is harmless and makes sure.
  const std::unique_ptr<xcb_xkb_use_extension_reply_t, Libere> xkb(xcb_xkb_use_extension_reply(
      connexion, xcb_xkb_use_extension(connexion, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
      nullptr));
  if (!xkb || !xkb->supported) return false;
  constexpr uint32_t drapeau = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  const std::unique_ptr<xcb_xkb_per_client_flags_reply_t, Libere> reponse(
      xcb_xkb_per_client_flags_reply(
          connexion,
          xcb_xkb_per_client_flags(connexion, XCB_XKB_ID_USE_CORE_KBD, drapeau, drapeau, 0, 0, 0),
          nullptr));
  return reponse && (reponse->value & drapeau) != 0;
}

}  // namespace tabrelle
