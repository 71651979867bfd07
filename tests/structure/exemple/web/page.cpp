#include "ui/evenement.h"
#include "qt/fenetre.h"
