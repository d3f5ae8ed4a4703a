#pragma once
// Uses the part it names.

#include "low/Low.h"
