// Temporary: replaced by the runtime conversions.
#include "platform/conversions.h"
