#include "platform/qt/touches_qt.h"
