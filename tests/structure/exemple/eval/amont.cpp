#include "numbers/chiffres.h"
#include "entry/frappe.h"
#include <string>
#include "local.h"
