#include "platform/qt/qt_mesure.h"
  #  include "qt/fenetre.h"
