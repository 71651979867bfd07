#include "core/calculatrice.h"
#include "eval/balayage.h"
#include "ui/keyboard.h"
