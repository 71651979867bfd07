// The window's logic never reaches up to the session around it.
#include "session/seance.h"
