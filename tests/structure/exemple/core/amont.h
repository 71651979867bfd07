#include "platform/toolkit.h"
#include "ui/layout.h"
