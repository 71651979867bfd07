#include "ui/evenement.h"
#include "ui/qt/fenetre.h"
