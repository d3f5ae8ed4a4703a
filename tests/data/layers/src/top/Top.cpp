// Includes a part that the part it names uses, but that it does not name
// itself, in both spellings.

#include "low/Low.h"
#include "mid/Mid.h"
#include <low/Low.h>
