#include "platform/qt/qt_mesure.h"
  #  include "ui/qt/fenetre.h"
