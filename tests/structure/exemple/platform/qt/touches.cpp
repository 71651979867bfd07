#include "platform/toolkit.h"
#include "ui/keyboard.h"
#include "core/calculatrice.h"
